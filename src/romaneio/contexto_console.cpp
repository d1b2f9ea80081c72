/*
 * Builds the ContextoConsole a loading station runs with, straight from the database.
 * lerContextoConsole sends four queries in one batch: the romaneio row, the global configuration,
 * the company's sales parameters and the station's printer, the last two finding the company
 * through a subquery on the romaneio so no earlier round trip is needed. The results are read by
 * position, r[0] to r[3], in that order. parametro and texto then look up the sales parameter row
 * by upper-cased column name.
 */
#include "contexto_console.h"

#include "configuracao_portas.h"
#include "database.h"
#include "db_error.h"
#include "global_library.h"

#include <QCoreApplication>

namespace romaneio {

namespace {

// NULL and missing values both read as 0, since an invalid QVariant is also null.
int inteiro(const QVariant &v)
{
    return v.isNull() ? 0 : v.toInt();
}

struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(romaneio::ContextoConsole)
};

} // namespace

// The :CODIGO_EMPRESA placeholder is textual here: lerContextoConsole swaps it for a subquery,
// leaving only :ROMANEIO to bind.
const char *const kSqlParametros = R"(SELECT /*PRG #7842*/ P.TIPO_EXPEDICAO, P.UTILIZA_PESO_MINIMO,
       P.TIPO_BALANCA_EXPEDICAO, P.IMPRESSAO_ETIQUETA_AUTOMATICO, P.SLEEP_TOLEDO,
       P.IMPRIME_PESO_BRUTO_ROMANEIO, P.SOLICITA_PLACA_EXPEDICAO, P.DIRETORIO_ARQUIVO_ARMAZENAGEM,
       P.UTILIZA_REMESSA_ARMAZENAGEM, P.IMPRIMIR_DATA_ABATE_ETIQUETA, P.INCLUIR_DEVOLUCAO_PEPS,
       P.UTILIZA_SELO_FISCAL, P.CONFIRMA_PESO_EXPEDICAO_TENDAL, P.ID_AUTO_TEXTO_EXPED_LOGISTICA,
       P.DESABILITAR_PESAGEM_BALANCAO, P.EMAIL_DEST_EXPED_LOGISTICA, P.PERCENTUAL_TOLERANCIA_CARGA,
       T.ASSUNTO, T.MENSAGEM
  FROM QUARN_VEN.PARAMETROS P
  LEFT JOIN QUARN.AUTO_TEXTO T ON T.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_EXPED_LOGISTICA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

int ContextoConsole::parametro(const char *coluna) const
{
    // Keys of the row map are upper case, so the column may be given in any case: "sleep_toledo"
    // finds SLEEP_TOLEDO, and an absent column gives 0.
    return inteiro(parametros.value(QString::fromLatin1(coluna).toUpper()));
}

QString ContextoConsole::texto(const char *coluna) const
{
    return parametros.value(QString::fromLatin1(coluna).toUpper()).toString();
}

ContextoConsole lerContextoConsole(data::Database &db, qlonglong romaneio,
                                   const QString &nomeEstacao, int especieEmbarque)
{
    const QVariantMap doRomaneio{{QStringLiteral("ROMANEIO"), romaneio}};
    const auto r = db.execBatch({
        data::namedStatement(
            QStringLiteral(
                R"(SELECT /*PRG #7843*/ R.CODIGO_EMPRESA, R.PLACA_VEICULO, RV.NOME AS REGIAO_NOME
                     FROM QUARN_VEN.ROMANEIO R
                     LEFT JOIN QUARN_VEN.REGIAO_VENDA RV
                            ON RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA
                    WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO)"),
            doRomaneio),
        data::namedStatement(
            QStringLiteral(
                R"(SELECT /*PRG #7843*/ ARQUIVO_BALANCA_EXPEDICAO, UTILIZA_VALIDACAO_CARGA_EXPED,
                          VERSAO_CONTROLE_ESTOQUE FROM QUARN.CONFIG_QUARN)"),
            {}),
        // the romaneio's company, in the same round trip
        data::namedStatement(
            QString::fromUtf8(kSqlParametros)
                .replace(QLatin1String(":CODIGO_EMPRESA"),
                         QLatin1String("(SELECT R.CODIGO_EMPRESA FROM QUARN_VEN.ROMANEIO R "
                                       "WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO)")),
            doRomaneio),
        // the station's label printer, as the console reads it when it shows
        data::namedStatement(
            QString::fromUtf8(impressao::kSqlPortaImpressora)
                .replace(QLatin1String(":CODIGO_EMPRESA"),
                         QLatin1String("(SELECT R.CODIGO_EMPRESA FROM QUARN_VEN.ROMANEIO R "
                                       "WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO)")),
            {{QStringLiteral("ROMANEIO"), romaneio},
             {QStringLiteral("ESTACAO"),
              nomeEstacao.isEmpty() ? data::RetornaNomeEstacao() : nomeEstacao}}),
    });
    ContextoConsole c;
    c.romaneio = romaneio;
    // The same fallback as the printer query uses, so the stored name matches the station whose
    // printer was read.
    c.nomeEstacao = nomeEstacao.isEmpty() ? data::RetornaNomeEstacao() : nomeEstacao;
    // The printer is read before the romaneio is known to exist; with no printer row an empty port
    // goes to lePortaEstacao.
    c.porta_impressora =
        impressao::lePortaEstacao(r[3].rowCount() ? r[3].value(0, 0).toString() : QString());
    // An unknown romaneio raises AppError, so a context is never returned without a company.
    if (r[0].rowCount() == 0)
        throw data::AppError(Textos::tr("Romaneio %1 não encontrado.").arg(romaneio));
    c.empresaRomaneio = r[0].value(0, 0).toInt();
    // Without a console, the chosen company starts as the romaneio's own.
    c.empresa = c.empresaRomaneio;
    c.placa = r[0].value(0, 1).toString();
    c.regiaoVenda = r[0].value(0, 2).toString();
    const QVariantMap config = r[1].rowMap();
    c.arquivo_balanca = config.value(QStringLiteral("ARQUIVO_BALANCA_EXPEDICAO")).toString();
    c.utilizaValidacaoCapacidadeCarga =
        inteiro(config.value(QStringLiteral("UTILIZA_VALIDACAO_CARGA_EXPED"))) == 1;
    c.versao_controle_estoque = inteiro(config.value(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")));
    // the weighing station (version 2) hides the choice and always ships "Misto"
    c.especieEmbarque = c.versao_controle_estoque == 2 ? EspecieMisto : especieEmbarque;
    c.parametros = r[2].rowMap();
    return c;
}

} // namespace romaneio
