/*
 * Builds, sends and reads the server function call that records one box. comandoGravacao maps
 * ParametrosGravacao onto the function's named parameters. lerGravacao reads the single row the
 * call returns. recusaGravacao turns the function's two refusal SQLSTATEs and their ';'-separated
 * detail into a ResultadoGravacao. gravarItemPedidoLote chains the three for a lone statement,
 * while batch callers use them one by one around execBatch.
 */
#include "gravar_item_pedido_lote.h"

#include "db_error.h"

#include <QCoreApplication>

namespace station {

namespace sql {

// Every value is bound and cast to the routine's own types, so a null of any parameter
// still finds the one function.
const char *const Q_Item_Lote = R"(SELECT /*PRG #7843*/ R.ID_ITEM_PEDIDO_LOTE,
       R.QUANTIDADE_EXPEDIDO, R.PESO_EXPEDIDO, R.PESADO, R.RESTANTE, R.EXPEDIDO
  FROM QUARN_VEN.GRAVA_ITEM_PEDIDO_LOTE(
       CAST(:ACEITA AS INTEGER), CAST(:ENCERRA AS INTEGER),
       CAST(:SEQUENCIAL_ITEM_PEDIDO AS BIGINT), CAST(:ID_ITEM_PEDIDO_LOTE AS BIGINT),
       CAST(:ID_LOTE AS TEXT), CAST(:PESO AS NUMERIC), CAST(:NUMERO_CAIXA AS TEXT),
       CAST(:DATA_PRODUCAO AS TIMESTAMP), CAST(:CODIGO_PRODUTO AS TEXT),
       CAST(:QUANTIDADE AS NUMERIC), CAST(:DATA_MOVIMENTACAO AS TIMESTAMP),
       CAST(:CODIGO_ALMOXARIFADO AS BIGINT), CAST(:IMPORTADO AS INTEGER),
       CAST(:NOME_TERMINAL AS TEXT), CAST(:ID_ITEM_PEDIDO_LOTE_CAPOTE AS BIGINT),
       CAST(:TARA AS NUMERIC), CAST(:LENDOGANCHEIRA AS INTEGER), CAST(:TARA_TOTAL AS NUMERIC),
       CAST(:ID_LOTE_ENTRADA AS BIGINT), CAST(:PESADO_LIDO AS NUMERIC),
       CAST(:EXPEDIDO_LIDO AS INTEGER), CAST(:AUTORIZACAO AS TEXT),
       CAST(:LOG_LIBERACAO AS TEXT)) R)";

} // namespace sql

namespace {

// Both an invalid and a null QVariant become a default QVariant, so the parameter is bound as
// NULL.
QVariant nuloSeVazio(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? v : QVariant();
}

// Reads the named column of the first row as a double. A null there converts to 0.
double numero(const data::Result &r, const char *coluna)
{
    return r.value(0, QString::fromLatin1(coluna)).toDouble();
}

} // namespace

// Bools go as 1 or 0 to match the INTEGER casts. Every QVariant field passes through nuloSeVazio,
// and the plain numbers and strings are bound as they are.
data::Statement comandoGravacao(const ParametrosGravacao &p)
{
    QVariantMap v;
    v.insert(QStringLiteral("ACEITA"), p.aceita ? 1 : 0);
    v.insert(QStringLiteral("ENCERRA"), p.encerra ? 1 : 0);
    v.insert(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), p.sequencialItemPedido);
    v.insert(QStringLiteral("ID_ITEM_PEDIDO_LOTE"), nuloSeVazio(p.idItemPedidoLote));
    v.insert(QStringLiteral("ID_LOTE"), p.idLote);
    v.insert(QStringLiteral("PESO"), p.peso);
    v.insert(QStringLiteral("NUMERO_CAIXA"), p.numeroCaixa);
    v.insert(QStringLiteral("DATA_PRODUCAO"), nuloSeVazio(p.dataProducao));
    v.insert(QStringLiteral("CODIGO_PRODUTO"), p.codigoProduto);
    v.insert(QStringLiteral("QUANTIDADE"), p.quantidade);
    v.insert(QStringLiteral("DATA_MOVIMENTACAO"), nuloSeVazio(p.dataMovimentacao));
    v.insert(QStringLiteral("CODIGO_ALMOXARIFADO"), nuloSeVazio(p.codigoAlmoxarifado));
    v.insert(QStringLiteral("IMPORTADO"), p.importado ? 1 : 0);
    v.insert(QStringLiteral("NOME_TERMINAL"), p.nomeTerminal);
    v.insert(QStringLiteral("ID_ITEM_PEDIDO_LOTE_CAPOTE"), nuloSeVazio(p.idItemPedidoLoteCapote));
    v.insert(QStringLiteral("TARA"), nuloSeVazio(p.tara));
    v.insert(QStringLiteral("LENDOGANCHEIRA"), p.lendoGancheira ? 1 : 0);
    v.insert(QStringLiteral("TARA_TOTAL"), nuloSeVazio(p.taraTotal));
    v.insert(QStringLiteral("ID_LOTE_ENTRADA"), nuloSeVazio(p.idLoteEntrada));
    v.insert(QStringLiteral("PESADO_LIDO"), nuloSeVazio(p.pesadoLido));
    v.insert(QStringLiteral("EXPEDIDO_LIDO"), nuloSeVazio(p.expedidoLido));
    v.insert(QStringLiteral("AUTORIZACAO"), p.autorizacao);
    v.insert(QStringLiteral("LOG_LIBERACAO"), p.logLiberacao);
    return data::namedStatement(QString::fromUtf8(sql::Q_Item_Lote), v);
}

// An answer without rows is raised as a DbError carrying the client-failure SQLSTATE. It is never
// returned as a Gravado result.
ResultadoGravacao lerGravacao(const data::Result &res)
{
    if (res.rowCount() == 0)
        throw data::DbError(
            QCoreApplication::translate("station::GravarItemPedidoLote",
                                        "A gravação da caixa não devolveu o item do pedido."),
            QString::fromLatin1(data::sqlstate::ClientFailure));
    ResultadoGravacao r;
    r.situacao = SituacaoGravacao::Gravado;
    r.idItemPedidoLote = res.value(0, QStringLiteral("ID_ITEM_PEDIDO_LOTE"));
    r.quantidadeExpedido = numero(res, "QUANTIDADE_EXPEDIDO");
    r.pesoExpedido = numero(res, "PESO_EXPEDIDO");
    r.pesado = numero(res, "PESADO");
    r.restante = numero(res, "RESTANTE");
    r.expedido = res.value(0, QStringLiteral("EXPEDIDO")).toInt();
    return r;
}

// Only the two SQLSTATEs of the recording function are recognised. Missing detail parts read as
// empty strings, which leave the matching fields empty, null or invalid. For example, a TotalMudou
// detail "1500.5;1" gives pesadoAtual 1500.5 and expedidoAtual 1, while ";" leaves both null.
std::optional<ResultadoGravacao> recusaGravacao(const data::DbError &e)
{
    // detail: "order;romaneio;date-time" (already shipped) or "total;closed" (changed)
    const QStringList partes = e.detail().split(QLatin1Char(';'));
    ResultadoGravacao r;
    if (e.is(sqlstate_gravacao::JaExpedido)) {
        r.situacao = SituacaoGravacao::JaExpedido;
        r.pedido = partes.value(0);
        r.romaneio = partes.value(1);
        const QDateTime lida =
            QDateTime::fromString(partes.value(2), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // The parsed digits are kept and tagged UTC, the same way the data layer reads stored
        // times. An unparsable text leaves the date invalid.
        if (lida.isValid())
            r.dataMovimentacao = QDateTime(lida.date(), lida.time(), Qt::UTC);
        return r;
    }
    if (e.is(sqlstate_gravacao::TotalMudou)) {
        r.situacao = SituacaoGravacao::TotalMudou;
        if (!partes.value(0).isEmpty())
            r.pesadoAtual = partes.value(0).toDouble();
        if (!partes.value(1).isEmpty())
            r.expedidoAtual = partes.value(1).toInt();
        return r;
    }
    return std::nullopt;
}

// Sends the statement alone. Both refusals come back as values; every other DbError is raised
// again.
ResultadoGravacao gravarItemPedidoLote(data::Database &db, const ParametrosGravacao &p)
{
    const data::Statement st = comandoGravacao(p);
    try {
        return lerGravacao(db.exec(st.sql, st.params));
    } catch (const data::DbError &e) {
        if (auto r = recusaGravacao(e))
            return *r;
        throw;
    }
}

} // namespace station
