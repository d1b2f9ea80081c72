/*
 * Checks that a romaneio about to be shipped or reversed is bound to a usable weighing, and stops
 * the opening when it is not. verificarPesagem passes the plate of the current weighing to the
 * chooser, then binds the chosen weighing through a database function that reports any romaneio
 * already holding it. It then checks the readings: the newest one may not have an exit without an
 * entry, and no divergent reading may lack a justification. Every refusal goes through
 * recusaAbertura, which throws data::Abort, so callers unwind instead of testing a result.
 * exigeConferenciaPesagem tells whether the romaneio's orders require this check.
 */
#include "verificar_pesagem.h"

#include "acoes_console.h"
#include "database.h"
#include "db_error.h"
#include "prompter.h"

#include <QCoreApplication>

namespace romaneio {

namespace {

using data::FieldType;
using data::MessageKind;

// Gives this file's texts tr() under the romaneio::VerificarPesagem context.
struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(romaneio::VerificarPesagem)
};

// The truck's entry and exit readings, newest first, with whether each difference lies
// outside the tolerance of the vehicle's fleet type (or else of the company's parameters).
const char *const kSqlItensPesagem = R"(SELECT /*PRG #7842*/ PI.PESO_SAIDA,
       PI.PESO_ENTRADA, SUBSTR(PI.JUSTIFICATIVA, 1, 200) AS JUSTIFICATIVA,
       PI.USUARIO_JUSTIFICATIVA, PI.DATA_JUSTIFICATIVA,
       COALESCE(PI.PESO_SAIDA, 0) - COALESCE(PI.PESO_ENTRADA, 0) AS DIFERENCA,
       CASE WHEN COALESCE(PI.PESO_ENTRADA, 0) <> 0
             AND (COALESCE(PI.PESO_SAIDA, 0) - COALESCE(PI.PESO_ENTRADA, 0)
                      > CASE WHEN TF.PESO_MAXIMO_FROTA_BALANCAO > 0 THEN TF.PESO_MAXIMO_FROTA_BALANCAO
                             ELSE VP.PESO_MAXIMO_BALANCAO END
                  OR COALESCE(PI.PESO_SAIDA, 0) - COALESCE(PI.PESO_ENTRADA, 0)
                      < -CASE WHEN TF.PESO_MINIMO_FROTA_BALANCAO > 0 THEN TF.PESO_MINIMO_FROTA_BALANCAO
                              ELSE VP.PESO_MINIMO_BALANCAO END)
            THEN 1 ELSE 0 END AS DIVERGENTE
  FROM QUARN_PEC.PESAGEM_ITEM PI
  JOIN QUARN_PEC.PESAGEM PE ON PE.ID_PESAGEM = PI.ID_PESAGEM
  LEFT JOIN QUARN_VEN.PARAMETROS VP ON VP.CODIGO_EMPRESA = PE.CODIGO_EMPRESA
  LEFT JOIN LATERAL (SELECT T.* FROM QUARN_FRO.EQUIPAMENTO EQ
                       JOIN QUARN_FRO.TIPO_FROTA T ON T.ID_TIPO_FROTA = EQ.ID_TIPO_FROTA
                      WHERE EQ.NUMERO_PLACA = PE.PLACA
                      ORDER BY EQ.CODIGO_EQUIPAMENTO LIMIT 1) TF ON TRUE
 WHERE PI.ID_PESAGEM = $1
 ORDER BY PI.ID_PESAGEM_ITEM DESC)";

} // namespace

// Never returns: it throws once the message has been acknowledged.
void recusaAbertura(data::Prompter &prompter, data::MessageKind tipo, const QString &texto)
{
    prompter.message(tipo, texto, {data::AnswerOk});
    throw data::Abort();
}

// A non-null result is the romaneio that already holds the weighing. A null result or no row means
// the binding went through.
std::optional<qlonglong> vincularPesagem(data::Database &db, qlonglong romaneio, qlonglong pesagem)
{
    const data::Result r =
        db.exec(QStringLiteral("SELECT /*PRG #7842*/ QUARN_VEN.VINCULAR_PESAGEM_ROMANEIO($1, $2)"),
                {{romaneio, FieldType::Integer}, {pesagem, FieldType::Integer}});
    if (r.rowCount() == 0 || r.value(0, 0).isNull())
        return std::nullopt;
    return r.value(0, 0).toLongLong();
}

void verificarPesagem(data::Database &db, data::Prompter &prompter, qlonglong romaneio,
                      const QVariant &idPesagemAtual, const EscolhaPesagem &escolher)
{
    // Refuses before any query when there is no chooser.
    if (!escolher)
        recusaAbertura(prompter, MessageKind::Information, textoIndisponivel());
    QString placa;
    // With no current weighing, or an id that has no row, the chooser gets an empty plate.
    if (!idPesagemAtual.isNull()) {
        const data::Result r =
            db.exec(QStringLiteral(
                        "SELECT /*PRG #7842*/ PLACA FROM QUARN_PEC.PESAGEM WHERE ID_PESAGEM = $1"),
                    {{idPesagemAtual, FieldType::Integer}});
        placa = r.rowCount() ? r.value(0, 0).toString() : QString();
    }
    // Because recusaAbertura throws, the dereferences below are reached only when a weighing was
    // chosen.
    const std::optional<qlonglong> pesagem = escolher(romaneio, placa);
    if (!pesagem)
        recusaAbertura(
            prompter, MessageKind::Information,
            Textos::tr("Para expedir/estornar o Romaneio selecionado, é necessário pesar o "
                       "Caminhão!"));
    // the dialog found the weighing free; another console may have bound it since
    if (const std::optional<qlonglong> outro = vincularPesagem(db, romaneio, *pesagem))
        recusaAbertura(
            prompter, MessageKind::Warning,
            Textos::tr("Esta pesagem já foi vinculada ao Romaneio %1 por outra estação. Para "
                       "expedir este romaneio, pese o Caminhão novamente.")
                .arg(*outro));

    const data::Result itens =
        db.exec(QString::fromUtf8(kSqlItensPesagem), {{*pesagem, FieldType::Integer}});
    // Only the first row is checked here, which is the newest item since the query orders by
    // ID_PESAGEM_ITEM descending. A null entry reads as 0, so it counts as missing.
    if (itens.rowCount() > 0 && itens.value(0, QStringLiteral("PESO_SAIDA")).toDouble() != 0 &&
        itens.value(0, QStringLiteral("PESO_ENTRADA")).toDouble() == 0)
        recusaAbertura(
            prompter, MessageKind::Warning,
            Textos::tr("Atenção! Para expedir é necessário pesar a Entrada do Caminhão!"));
    // A reading is divergent only when its entry is nonzero and the difference leaves the
    // tolerance. The fleet type's limit applies when positive, otherwise the company's: with a
    // company maximum of 500, an entry of 20000 and an exit of 20600 differ by 600 and are refused
    // unless justified.
    for (int i = 0; i < itens.rowCount(); ++i) {
        if (itens.value(i, QStringLiteral("DIVERGENTE")).toInt() == 1 &&
            itens.value(i, QStringLiteral("JUSTIFICATIVA")).toString().trimmed().isEmpty())
            recusaAbertura(
                prompter, MessageKind::Warning,
                Textos::tr("Atenção! O Caminhão encontra-se com diferença de peso fora do "
                           "limite de tolerância e necessita ser liberado para "
                           "prosseguimento da expedição!"));
    }
}

// True when at least one order of the romaneio is in a category flagged 1. A romaneio without
// orders gives false.
bool exigeConferenciaPesagem(data::Database &db, qlonglong romaneio)
{
    return db.execFlag(
        QStringLiteral("SELECT /*PRG #7842*/ EXISTS (SELECT 1 FROM QUARN_VEN.PEDIDO P "
                       "  JOIN QUARN_VEN.CATEGORIA_PEDIDO C "
                       "    ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO "
                       " WHERE P.SEQUENCIAL_ROMANEIO = $1 AND C.OBRIGA_CONFERENCIA_PESAGEM = 1)"),
        {{romaneio, data::FieldType::Integer}});
}

} // namespace romaneio
