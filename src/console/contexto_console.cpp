/*
 * Builds a ContextoConsole from the database alone, in one batched round trip. The batch reads the
 * romaneio row, the global settings row and the company's sales parameter row. Only the first row
 * of each result is used; its columns are stored under upper-case names, so parametro and texto
 * upper-case the asked name before looking it up.
 */
#include "contexto_console.h"

#include "database.h"
#include "db_error.h"

#include <QCoreApplication>

namespace console {

namespace {

// Returns an empty map when the result has no rows; any later rows are ignored.
QVariantMap primeiraLinha(const data::Result &r)
{
    QVariantMap m;
    if (r.rowCount() == 0)
        return m;
    for (int c = 0; c < r.columnCount(); ++c)
        m.insert(r.columnNames()[c].toUpper(), r.value(0, c));
    return m;
}

// A null value reads as 0, so an absent column or a missing row gives 0.
int inteiro(const QVariant &v) { return v.isNull() ? 0 : v.toInt(); }

QString tr(const char *texto)
{
    return QCoreApplication::translate("console::ContextoConsole", texto);
}

} // namespace

int ContextoConsole::parametro(const char *coluna) const
{
    return inteiro(parametros.value(QString::fromLatin1(coluna).toUpper()));
}

QString ContextoConsole::texto(const char *coluna) const
{
    return parametros.value(QString::fromLatin1(coluna).toUpper()).toString();
}

ContextoConsole lerContextoConsole(data::Database &db, qlonglong romaneio,
                                   const QString &nomeEstacao)
{
    const auto r = db.execBatch({
        data::namedStatement(QStringLiteral(R"(SELECT /*PRG #7843*/ R.CODIGO_EMPRESA, R.PLACA_VEICULO, RV.NOME AS REGIAO_NOME
                     FROM QUARN_VEN.ROMANEIO R
                     LEFT JOIN QUARN_VEN.REGIAO_VENDA RV
                            ON RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA
                    WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO)"),
                {{QStringLiteral("ROMANEIO"), romaneio}}),
        data::namedStatement(QStringLiteral(R"(SELECT /*PRG #7843*/ ARQUIVO_BALANCA_EXPEDICAO, UTILIZA_VALIDACAO_CARGA_EXPED,
                          VERSAO_CONTROLE_ESTOQUE FROM QUARN.CONFIG_QUARN)"), {}),
        data::namedStatement(QStringLiteral(R"(SELECT /*PRG #7843*/ P.* FROM QUARN_VEN.PARAMETROS P
                     JOIN QUARN_VEN.ROMANEIO R ON R.CODIGO_EMPRESA = P.CODIGO_EMPRESA
                    WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO)"),
                {{QStringLiteral("ROMANEIO"), romaneio}}),
    });
    ContextoConsole c;
    c.romaneio = romaneio;
    c.nomeEstacao = nomeEstacao;
    // Only the romaneio row is required, and a missing one throws AppError with the number. A
    // missing settings row or parameter row leaves the defaults or empty values below.
    if (r[0].rowCount() == 0)
        throw data::AppError(tr("Romaneio %1 não encontrado.").arg(romaneio));
    c.empresaRomaneio = r[0].value(0, 0).toInt();
    // Without a console window, the chosen company is taken to be the romaneio's own.
    c.empresa = c.empresaRomaneio;
    c.placa = r[0].value(0, 1).toString();
    c.regiaoVenda = r[0].value(0, 2).toString();
    const QVariantMap config = primeiraLinha(r[1]);
    c.arquivo_balanca = config.value(QStringLiteral("ARQUIVO_BALANCA_EXPEDICAO")).toString();
    // Only the value 1 turns validation on; null or any other value leaves it off.
    c.utilizaValidacaoCapacidadeCarga =
        inteiro(config.value(QStringLiteral("UTILIZA_VALIDACAO_CARGA_EXPED"))) == 1;
    // A missing settings row gives 0 here, not the struct's default of 1.
    c.versao_controle_estoque = inteiro(config.value(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")));
    c.parametros = primeiraLinha(r[2]);
    return c;
}

} // namespace console
