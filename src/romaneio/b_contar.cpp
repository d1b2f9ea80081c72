/*
 * Runs the checks that must pass before a romaneio's loading station opens, and records the start
 * of shipping. verificarAberturaEstacao walks the checks in a fixed order; each failure goes
 * through recusaAbertura, which shows the message and raises data::Abort, so the first failing
 * check ends the whole call. Checks that need other features call the hooks in
 * PerguntasAberturaEstacao, and an empty hook stops the opening with the unavailable-feature text.
 */
#include "b_contar.h"

#include "database.h"
#include "db_error.h"
#include "prompter.h"

#include <QCoreApplication>

namespace romaneio {

namespace {

using data::FieldType;
using data::MessageKind;

struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(romaneio::AberturaEstacao)
};

// An empty hook is reported as a feature this build lacks, which stops the opening before the hook
// would be called.
void exigeDisponivel(data::Prompter &prompter, bool disponivel)
{
    if (!disponivel)
        recusaAbertura(prompter, MessageKind::Information, textoIndisponivel());
}

// Stock control on line moves stock at every box: the production parameters must name the
// movement kinds of shipping and of its reversal (and of weight loss at the tendal check).
void verificarParametrosProducao(data::Database &db, data::Prompter &prompter,
                                 const PedidoAberturaEstacao &pedido)
{
    // Columns 0 and 1 are always required; columns 2 and 3 only when the tendal weight check is
    // on.
    const data::Result p =
        db.exec(QStringLiteral("SELECT /*PRG #7842*/ EXPEDICAO, ESTORNO_EXPEDICAO, "
                               "TP_MOV_EXPEDICAO_AJUSTE_SAIDA, TP_MOV_EXPEDICAO_AJUSTE_ENTDA "
                               "FROM QUARN_PCP.PARAMETROS WHERE CODIGO_EMPRESA = $1"),
                {{pedido.empresa, FieldType::Integer}});
    // Since a refusal raises, the reads of row 0 below only run when the company has a parameter
    // row.
    if (p.rowCount() == 0)
        recusaAbertura(prompter, MessageKind::Warning,
                       Textos::tr("Para expedir/estornar o Romaneio selecionado, é necessário "
                                  "cadastrar os parâmetros de produção para empresa selecionada!"));
    if (p.value(0, 0).isNull())
        recusaAbertura(prompter, MessageKind::Warning,
                       Textos::tr("Para expedir/estornar o Romaneio selecionado, é necessário "
                                  "cadastrar o parâmetro \"Saída\" no cadastro de parâmetros "
                                  "produção, aba \"Estoque\" grupo \"Expedição\"."));
    if (p.value(0, 1).isNull())
        recusaAbertura(prompter, MessageKind::Warning,
                       Textos::tr("Para expedir/estornar o Romaneio selecionado, é necessário "
                                  "cadastrar o parâmetro \"Entrada/Estorno\" no cadastro de "
                                  "parâmetros produção, aba \"Estoque\" grupo \"Expedição\"."));
    // Example: with confirmaPesoExpedicaoTendal 1 and only one of the two adjustment kinds set,
    // the opening is refused; with 0 the missing kinds are ignored.
    if ((p.value(0, 2).isNull() || p.value(0, 3).isNull()) &&
        pedido.confirmaPesoExpedicaoTendal == 1)
        recusaAbertura(prompter, MessageKind::Information,
                       Textos::tr("Não Existe espécie de Movimentação Cadastrada nos Parâmetros da "
                                  "Produção aba Estoque/Tipos de Movimento/Expedição para o "
                                  "controle de Quebra de Peso!"));
}

} // namespace

QString textoBalancaNaoParametrizada(const QString &nomeEstacao)
{
    // The two sentences are joined with a carriage return between them.
    return Textos::tr("A balança não está parametrizada para a estação \"%1\".").arg(nomeEstacao) +
           QStringLiteral("\r") +
           Textos::tr("Acesse o programa \"Parâmetros de Produção\" e cadastre a balança dessa "
                      "estação para continuar.");
}

void verificarAberturaEstacao(data::Database &db, data::Prompter &prompter,
                              const PedidoAberturaEstacao &pedido,
                              const PerguntasAberturaEstacao &perguntas)
{
    // A romaneio not released for shipping is refused before any query runs.
    if (pedido.expedido == 0)
        recusaAbertura(
            prompter, MessageKind::Information,
            Textos::tr("Este Romaneio não está liberado para começar a Expedir! Efeturar a "
                       "liberação para Expedição na tela de Cadastro Romaneio ou no "
                       "cadastro de Pedido botão \"Gerar Romaneio\"!"));
    // A scale is accepted either through the configured scale file or through this station's scale
    // row; only with neither is the opening refused.
    if (pedido.arquivoBalanca.isEmpty() && !pedido.balancaParametrizada)
        recusaAbertura(prompter, MessageKind::Warning,
                       textoBalancaNaoParametrizada(pedido.nomeEstacao));

    const data::Result config = db.exec(QStringLiteral(
        "SELECT /*PRG #7842*/ ESTOQUE_ON_LINE, SOLICITA_SENHA_EXPEDICAO FROM QUARN.CONFIG_QUARN"));
    // A missing configuration row counts as both settings off.
    const int estoqueOnLine = config.rowCount() ? config.value(0, 0).toInt() : 0;
    const int solicitaSenha = config.rowCount() ? config.value(0, 1).toInt() : 0;
    // Production parameters are checked when stock moves on line or when the stock control version
    // is 2.
    if (estoqueOnLine == 1 || pedido.versaoControleEstoque == 2)
        verificarParametrosProducao(db, prompter, pedido);

    if (solicitaSenha == 1) {
        // The hook is checked before the call, so an empty loginOperador stops with the
        // unavailable text instead of throwing bad_function_call.
        exigeDisponivel(prompter, bool(perguntas.loginOperador));
        if (!perguntas.loginOperador())
            recusaAbertura(prompter, MessageKind::Information,
                           Textos::tr("Para expedir/estornar o Romaneio selecionado, é necessário "
                                      "digitar a senha!"));
    }

    // The weighing is checked only when the company asks for the plate and exigeConferenciaPesagem
    // says this romaneio needs it; verificarPesagem gets the weighing bound so far and the plate
    // hook.
    if (pedido.solicitaPlacaExpedicao == 1 && exigeConferenciaPesagem(db, pedido.romaneio))
        verificarPesagem(db, prompter, pedido.romaneio, pedido.idPesagem,
                         perguntas.escolherPesagem);

    // The registry is consulted only when the romaneio has orders to check; a blocked result
    // refuses with the registry's own message appended.
    if (pedido.pedidos > 0) {
        exigeDisponivel(prompter, bool(perguntas.consultaSefaz));
        const ResultadoConsultaSefaz sefaz = perguntas.consultaSefaz(pedido.romaneio);
        if (sefaz.bloqueado)
            recusaAbertura(prompter, MessageKind::Error,
                           Textos::tr("OPERAÇÃO NÃO PERMITIDA! O Romaneio (%1) possui Cliente(s) "
                                      "Bloqueado(s). ")
                                   .arg(pedido.romaneio) +
                               QStringLiteral("\r") + sefaz.mensagem);
    }
}

void registrarInicioExpedicao(data::Database &db, qlonglong romaneio)
{
    // the database signs the romaneio's log in the session's user's name
    db.exec(QStringLiteral("SELECT /*PRG #7842*/ QUARN_VEN.REGISTRA_INICIO_EXPEDICAO($1)"),
            {{romaneio, FieldType::Integer}});
}

} // namespace romaneio
