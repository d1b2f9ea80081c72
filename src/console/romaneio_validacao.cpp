/*
 * Runs the checks made before a romaneio row of the console's list is posted. Q_RomaneioBeforePost
 * builds a Checker for one call, and run() goes through the checks in a fixed order. Each check
 * reads fields of the row being edited and may query the database. When one fails, recusa shows
 * its message, asks the editor to focus a control where one applies, and throws data::Abort, so
 * the first failure stops both the remaining checks and the post. Along the way setorEntrega
 * writes ID_SETOR_ENTREGA into the row. No check writes to the database.
 */
#include "romaneio_validacao.h"

#include "database.h"
#include "db_error.h"
#include "global_library.h"
#include "prompter.h"
#include "query.h"
#include "romaneio_lista.h"

#include <QCoreApplication>

#include <cmath>

namespace console {

namespace {

using data::FieldType;
using data::MessageKind;

// Holds only references to the caller's objects, so it lives for a single Q_RomaneioBeforePost
// call. Its messages are translated under the console::RomaneioValidacao context.
class Checker
{
    Q_DECLARE_TR_FUNCTIONS(console::RomaneioValidacao)

public:
    Checker(data::Database &db, data::Query &q, const ContextoGravacaoRomaneio &ctx,
            data::Prompter &prompter)
        : db(db), q(q), ctx(ctx), prompter(prompter)
    {
    }

    QString texto(const char *campo) { return q.fieldByName(QLatin1String(campo)).asString(); }
    QVariant valor(const char *campo) { return q.fieldByName(QLatin1String(campo)).value(); }
    // Blank-only text counts as empty here, whereas texto(...).isEmpty() treats "  " as filled;
    // the checks below use each form deliberately.
    bool vazio(const char *campo) { return texto(campo).trimmed().isEmpty(); }
    qlonglong inteiro(const char *campo) { return q.fieldByName(QLatin1String(campo)).asInteger(); }

    // Never returns, and the checks rely on that: after a zero-row refusal they go straight to
    // reading row 0. The focus request is made only when a control is named and ctx.focar is set.
    [[noreturn]] void recusa(const QString &mensagem, MessageKind tipo = MessageKind::Error,
                             CampoRomaneio foco = CampoRomaneio::Nenhum)
    {
        prompter.message(tipo, mensagem, {data::AnswerOk});
        if (foco != CampoRomaneio::Nenhum && ctx.focar)
            ctx.focar(foco);
        throw data::Abort();
    }

    // The order of these checks decides which message is shown first, and setorEntrega runs only
    // when every check above it has passed.
    void run()
    {
        const qlonglong modalidade = inteiro("CODIGO_MODALIDADE_FRETE");
        // Modalities 2 and 9 skip the plate, carrier, plate-state and make checks. Example: with
        // modality 9 and no plate, the row still needs a seal.
        const bool exigeVeiculo = modalidade != 2 && modalidade != 9;
        const QString placa = texto("PLACA_VEICULO");

        // A plate of "-" counts as no plate.
        if (exigeVeiculo && (placa.isEmpty() || placa == QLatin1String("-")))
            recusa(tr("É necessário digitar a Placa do Veículo !"));
        // The seal is required whatever the modality.
        if (vazio("NUMERO_LACRE"))
            recusa(tr("É necessário digitar o Lacre !"));
        if (exigeVeiculo && vazio("SEQUENCIAL_TRANSPORTADORA"))
            recusa(tr("É necessário selecionar a Transportadora !"));
        // The plate's state is required only when the plate has text after trimming.
        if (exigeVeiculo && !placa.trimmed().isEmpty() && vazio("UF_PLACA"))
            recusa(tr("Atenção: Para Romaneio que possui Placa Veículo é necessário "
                      "informar a UF! Por favor, verifique!"));
        // When the editor shows its plate box, the state and the make must both be non-empty; here
        // blank text is not trimmed.
        if (exigeVeiculo && ctx.mostraPlaca) {
            if (texto("UF_PLACA").isEmpty())
                recusa(tr("É necessário informar a UF da Placa do Veículo!"));
            if (texto("MARCA_VEICULO").isEmpty())
                recusa(tr("É necessário informar a Marca do Veículo!"));
        }

        setorEntrega();
        ganchos();
        cte();

        if (ctx.solicitaPlacaExpedicao && valor("ID_PESAGEM").isNull())
            recusa(tr("É necessário informar uma pesagem para este romaneio."),
                   MessageKind::Warning);

        entidades();
        veiculo();
    }

    // A missing CODIGO_SETOR_ENTREGA column or a null code becomes empty text, which the database
    // layer binds as NULL. The WHERE then matches nothing, and ID_SETOR_ENTREGA is set to null. An
    // unknown code clears the field in the same way.
    void setorEntrega()
    {
        const int col = q.findField(QStringLiteral("CODIGO_SETOR_ENTREGA"));
        const QVariant codigo = col >= 0 ? q.field(col).value() : QVariant();
        const data::Result r = db.exec(
            QStringLiteral("SELECT /*PRG #7842*/ ID_SETOR_ENTREGA FROM QUARN_VEN.SETOR_ENTREGA "
                           "WHERE CODIGO_SETOR_ENTREGA = $1"),
            {{codigo.toString(), FieldType::String}});
        q.fieldByName(QStringLiteral("ID_SETOR_ENTREGA"))
            .setValue(r.rowCount() ? r.value(0, 0) : QVariant());
    }

    // A hook count of 0 skips this check.
    void ganchos()
    {
        const qlonglong ganchos = inteiro("QUANTIDADE_GANCHO");
        if (ganchos == 0)
            return;
        // bone-in meat shipped on the load: pieces shipped without boxes, else box count
        const data::Result r = db.exec(QStringLiteral(R"(SELECT /*PRG # 4405*/ QTDE FROM (
  SELECT 1 AS ORDEM, SUM(IP.QUANTIDADE_EXPEDIDO) AS QTDE
    FROM QUARN_VEN.ITEM_PEDIDO IP
    JOIN QUARN_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
    JOIN QUARN_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   WHERE PD.SEQUENCIAL_ROMANEIO = $1 AND IP.EXPEDIDO = 1 AND PD.EXPEDIDO = 1
     AND PR.TIPO_CLASSIFICACAO = 'CCO'
     AND NOT EXISTS (SELECT 1 FROM QUARN_VEN.ITEM_PEDIDO_LOTE L
                      WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)
  HAVING SUM(IP.QUANTIDADE_EXPEDIDO) > 0
  UNION ALL
  SELECT 2, COUNT(*)
    FROM QUARN_VEN.ITEM_PEDIDO IP
    JOIN QUARN_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
    JOIN QUARN_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
    JOIN QUARN_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
   WHERE PD.SEQUENCIAL_ROMANEIO = $1 AND IP.EXPEDIDO = 1 AND PD.EXPEDIDO = 1
     AND PR.TIPO_CLASSIFICACAO = 'CCO'
  HAVING COUNT(*) > 0) X
 ORDER BY ORDEM)"),
                                       {{inteiro("SEQUENCIAL_ROMANEIO"), FieldType::Integer}});
        // Each branch of the UNION is dropped by its HAVING when it comes to zero, so no row means
        // the load carries no shipped item of class CCO. When both branches remain, ORDEM puts the
        // piece sum in row 0.
        if (r.rowCount() == 0)
            recusa(tr("Operação não permitida! Foi informado a quantidade de ganchos, "
                      "mas o romaneio não possue carregamento de carne com osso!"));
        const double carregado = r.value(0, 0).toDouble();
        // The hook count is compared as an absolute value, so -12 is checked as 12. Example: 12
        // hooks against 10 loaded is refused with "(10)", since the 'g' format drops trailing
        // zeros.
        if (std::fabs(double(ganchos)) > carregado)
            recusa(tr("Operação não permitida! Quantidade de ganchos maior que o "
                      "carregamento de carne c/ osso (%1)!")
                       .arg(QString::number(std::fabs(carregado), 'g', 15)));
    }

    // A carrier that is not one of the suite's own companies needs a CT-e order whenever the
    // editor shows the CT-e box. The refusal sends focus to that box.
    void cte()
    {
        const QVariant transportadora = valor("SEQUENCIAL_TRANSPORTADORA");
        const QVariant idCte = valor("ID_CTE_PEDIDO");
        if (!transportadora.isNull() && ctx.mostraCtePedido && idCte.isNull() &&
            transportadoraTerceira(db, transportadora.toLongLong()))
            recusa(tr("Atenção! A Transportadora informada está parametrizada para gerar "
                      "Conhecimento de Transporte.") +
                       QStringLiteral("\n") + tr("É necessário informar o Pedido CT-e. "),
                   MessageKind::Information, CampoRomaneio::CtePedido);
        // With no CT-e order there is nothing more to check.
        if (idCte.isNull())
            return;
        const data::Result r = db.exec(
            QStringLiteral(
                "SELECT /*PRG #7842*/ C.SITUACAO, T.SEQUENCIAL_TRANSPORTADORA, "
                "       QUARN_FIS.PKG_CTE_PEDIDO__SALDO_PEDIDO_CTE(C.ID_CTE_PEDIDO) AS SALDO "
                "  FROM QUARN_FIS.CTE_PEDIDO C "
                "  LEFT JOIN QUARN_VEN.TRANSPORTADORA T "
                "    ON T.ID_ENTIDADE = C.ID_ENTIDADE_EMITENTE "
                " WHERE C.ID_CTE_PEDIDO = $1"),
            {{idCte, FieldType::Integer}});
        const auto foco = CampoRomaneio::CtePedido;
        if (r.rowCount() == 0)
            recusa(tr("Atenção! Pedido CT-e não cadastrado."), MessageKind::Information, foco);
        // The comparison is made as text. A CT-e whose emitter matches no carrier gives empty
        // text, so it passes only when no carrier is set on the row.
        if (r.value(0, 1).toString() != transportadora.toString())
            recusa(tr("Atenção! O emitente do Pedido CT-e é diferente da "
                      "transportadora informada."),
                   MessageKind::Confirmation, foco);
        const QString situacao = r.value(0, 0).toString();
        if (situacao == QLatin1String("F"))
            recusa(tr("Atenção! O Pedido CT-e informado já está Fechado."), MessageKind::Error,
                   foco);
        if (situacao == QLatin1String("C"))
            recusa(tr("Atenção! O Pedido CT-e informado foi Cancelado."), MessageKind::Error, foco);
        // The balance comes from QUARN_FIS.PKG_CTE_PEDIDO__SALDO_PEDIDO_CTE, and a balance of 0 is
        // refused.
        if (r.value(0, 2).toDouble() <= 0)
            recusa(tr("Atenção! O Saldo do Pedido CT-e deve ser maior que zero."),
                   MessageKind::Information, foco);
    }

    // The check is skipped when the code is null or 0, or when the name column is absent or blank.
    // If the lookup finds no row, id 0 is passed to data::EntidadeAtiva, and the row is refused
    // when that returns 0.
    void entidade(const char *codigo, const char *nome, const QString &sqlEntidade,
                  const QString &mensagem)
    {
        const int col = q.findField(QLatin1String(nome));
        if (valor(codigo).isNull() || inteiro(codigo) == 0 || col < 0 ||
            q.field(col).asString().trimmed().isEmpty())
            return;
        const data::Result r = db.exec(sqlEntidade, {{inteiro(codigo), FieldType::Integer}});
        const qlonglong id = r.rowCount() ? r.value(0, 0).toLongLong() : 0;
        if (data::EntidadeAtiva(db, id) == 0)
            recusa(mensagem);
    }

    // The carrier is checked first, then the driver and the two deliverers, which share one
    // employee lookup. Only the first inactive entity is reported.
    void entidades()
    {
        const QString transportadora =
            QStringLiteral("SELECT /*PRG #7842*/ ID_ENTIDADE FROM QUARN_VEN.TRANSPORTADORA "
                           "WHERE SEQUENCIAL_TRANSPORTADORA = $1");
        const QString funcionario =
            QStringLiteral("SELECT /*PRG #7842*/ ID_ENTIDADE FROM QUARN_RH.FUNCIONARIO WHERE "
                           "CODIGO_FUNCIONARIO = $1");
        entidade("SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA", transportadora,
                 tr("Atenção! Essa Transportadora encontra-se inativada no Sistema. "
                    "Verificar o Cadastro de Entidades! "));
        entidade("CODIGO_MOTORISTA", "MOTORISTA_NOME", funcionario,
                 tr("Atenção! Esse Mototrista encontra-se inativada no Sistema. "
                    "Verificar o Cadastro de Entidades! "));
        entidade("CODIGO_ENTREGADOR", "ENTREGADOR_NOME", funcionario,
                 tr("Atenção! Esse Entregador 1 encontra-se inativada no Sistema. "
                    "Verificar o Cadastro de Entidades! "));
        entidade("CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2", funcionario,
                 tr("Atenção! Esse Entregador 2 encontra-se inativada no Sistema. "
                    "Verificar o Cadastro de Entidades! "));
    }

    // With no vehicle code there is nothing to check. An unknown equipment and any ATIVO_INATIVO
    // other than exactly "A" are both refused as warnings.
    void veiculo()
    {
        const QVariant codigo = valor("CODIGO_VEICULO");
        if (codigo.isNull())
            return;
        const data::Result r =
            db.exec(QStringLiteral("SELECT /*PRG #7842*/ ATIVO_INATIVO FROM QUARN_FRO.EQUIPAMENTO "
                                   "WHERE CODIGO_EQUIPAMENTO = $1"),
                    {{codigo, FieldType::Integer}});
        if (r.rowCount() == 0)
            recusa(tr("Atenção! Veículo não localizado. Verifique!"), MessageKind::Warning);
        if (r.value(0, 0).toString() != QLatin1String("A"))
            recusa(tr("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"),
                   MessageKind::Warning);
    }

    data::Database &db;
    data::Query &q;
    const ContextoGravacaoRomaneio &ctx;
    data::Prompter &prompter;
};

} // namespace

// Each save builds a fresh Checker, so no state carries over between saves.
void Q_RomaneioBeforePost(data::Database &db, data::Query &romaneio,
                          const ContextoGravacaoRomaneio &ctx, data::Prompter &prompter)
{
    Checker(db, romaneio, ctx, prompter).run();
}

} // namespace console
