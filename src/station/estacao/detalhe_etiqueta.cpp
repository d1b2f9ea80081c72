/*
 * Lists, per day, the product's stock boxes that an oldest-first refusal could point to, and the
 * boxes of the selected day. abrir looks up the product and its order item, binds the same filter
 * values into both queries built on kFiltroFifo, and opens the per-day query. abrirDetalhe then
 * binds the current row's DATA and opens the box query. The row-change connection keeps the boxes
 * following the day cursor, but only while m_aberto is set.
 */
#include "detalhe_etiqueta.h"

#include "database.h"
#include "event_guard.h"

namespace station {

namespace {
// The left joins keep the product's row even when the order has no item of it, leaving the item
// columns null. ORDER BY with LIMIT 1 takes the lowest item sequence when several items of the
// order carry the product.
const char *const kItemDoProduto = R"(SELECT /*PRG #9161*/ P.SEQUENCIAL_PRODUTO,
       COALESCE(LI.HABILITA_PEPS, 0) AS HABILITA_PEPS, I.SEQUENCIAL_ITEM_PEDIDO,
       COALESCE(I.ID_CAMPANHA_FIFO, 0) AS ID_CAMPANHA_FIFO,
       (SELECT MIN(C.DATA_INICIAL) FROM QUARN_VEN.ITEM_PEDIDO_CRITERIO C
         WHERE C.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) AS DATA_CRITERIO
  FROM QUARN_VEN.PRODUTO P
  LEFT JOIN QUARN_VEN.LINHA LI ON LI.ID_LINHA = P.ID_LINHA
  LEFT JOIN QUARN_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                                   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO
 LIMIT 1)";

// Boxes of the product still available in the company, older than the refused one and
// from the criterion's first day, that were not expired today. Campaign-reserved entries
// (key 97) count only for an item of that campaign; surplus and open returns only when
// the console counts them for oldest-first.
const char *const kFiltroFifo = R"( FROM QUARN_PCP.LOTE_ENTRADA LE
 CROSS JOIN LATERAL (SELECT DATE_TRUNC('day', CASE WHEN :TIPO_DATA = 'P' THEN LE.DATA_IMPRESSA
                                                   ELSE LE.DATA_VALIDADE END) AS DATA) D
 WHERE LE.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND LE.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND LE.EXPEDIDO = 0 AND LE.CANCELADO = 0 AND LE.ID_ITEM_PEDIDO_LOTE IS NULL
   AND LE.DATA_VALIDADE >= DATE_TRUNC('day', QUARN.SYSDATE())
   AND D.DATA >= :DATA_CRITERIO
   AND D.DATA < :DATA_PRODUCAO_VENCIMENTO
   AND CASE WHEN CAST(:ID_CAMPANHA_FIFO AS INTEGER) > 0
            THEN LE.ID_LOTE_ENTRADA IN (SELECT K.NUMERO FROM QUARN.CLAUSULA_IN K WHERE K.CHAVE = 97)
            ELSE LE.ID_LOTE_ENTRADA NOT IN (SELECT K.NUMERO FROM QUARN.CLAUSULA_IN K
                                             WHERE K.CHAVE = 97 AND K.NUMERO IS NOT NULL) END
   AND LE.BLOQUEADO = 0
   AND (CAST(:INCLUIR_DEVOLUCAO_PEPS AS INTEGER) = 1
        OR (LE.SOBRA_PRODUCAO = 0 AND NOT (LE.ID_ITEM_LOTE_DEVOLUCAO IS NOT NULL AND LE.LIBERADO = 0))))";

// Count and weight of the boxes per day, one row per day in ascending order. PESO_TOTAL is 0
// rather than null when every weight is null.
QString sqlEtiqueta()
{
    return QStringLiteral("SELECT /*PRG #9161*/ D.DATA, COUNT(*) AS QTDE_ETIQUETA,"
                          " COALESCE(SUM(LE.PESO), 0) AS PESO_TOTAL") +
           QString::fromUtf8(kFiltroFifo) + QStringLiteral(" GROUP BY D.DATA ORDER BY D.DATA");
}

// The same filter narrowed to one day by :DATA, which only abrirDetalhe binds.
QString sqlEtiquetaDetalhe()
{
    return QStringLiteral("SELECT /*PRG #9161*/ LE.NUMERO_CAIXA AS ETIQUETA, LE.PESO") +
           QString::fromUtf8(kFiltroFifo) +
           QStringLiteral(" AND D.DATA = :DATA ORDER BY LE.NUMERO_CAIXA");
}
} // namespace

DetalheEtiquetas::DetalheEtiquetas(data::Database &db, const DetalheFifo &fifo, QObject *parent)
    : QObject(parent), qryEtiqueta(db), qryEtiquetaDetalhe(db), m_db(db), m_fifo(fifo)
{
    qryEtiqueta.setSql(sqlEtiqueta());
    qryEtiquetaDetalhe.setSql(sqlEtiquetaDetalhe());
    // moving through the dates' grid reads the boxes of the date: guarded like any handler
    connect(&qryEtiqueta, &data::Query::currentRowChanged, this, data::guarded([this] {
        if (m_aberto)
            abrirDetalhe();
    }));
}

void DetalheEtiquetas::abrir()
{
    const data::Result item =
        m_db.execNamed(QString::fromUtf8(kItemDoProduto),
                       {{QStringLiteral("SEQUENCIAL_PEDIDO"), m_fifo.pedido},
                        {QStringLiteral("CODIGO_PRODUTO"), m_fifo.codigoProduto}});
    const bool tem = item.rowCount() > 0;
    const QVariant criterio = tem ? item.value(0, 4) : QVariant();
    // HABILITA_PEPS of 1 groups boxes by print date ('P'), and anything else by expiry date. With
    // no product row, the product sequence and campaign are 0. A null criterion becomes
    // 1899-01-01, so the lower bound admits every day after it.
    const QVariantMap valores{
        {QStringLiteral("CODIGO_EMPRESA"), m_fifo.empresa},
        {QStringLiteral("SEQUENCIAL_PRODUTO"), tem ? item.value(0, 0) : QVariant(0)},
        {QStringLiteral("TIPO_DATA"),
         tem && item.value(0, 1).toInt() == 1 ? QStringLiteral("P") : QStringLiteral("V")},
        {QStringLiteral("INCLUIR_DEVOLUCAO_PEPS"), m_fifo.incluirDevolucaoPeps},
        {QStringLiteral("DATA_PRODUCAO_VENCIMENTO"), m_fifo.dataBase},
        {QStringLiteral("ID_CAMPANHA_FIFO"), tem ? item.value(0, 3) : QVariant(0)},
        {QStringLiteral("DATA_CRITERIO"),
         criterio.isNull() ? QDate(1899, 1, 1) : criterio.toDateTime().date()},
    };
    // Both queries share every filter parameter, so the day list and its boxes are selected by the
    // same rules.
    for (data::Query *q : {&qryEtiqueta, &qryEtiquetaDetalhe})
        for (auto it = valores.begin(); it != valores.end(); ++it)
            q->paramByName(it.key()).setValue(it.value());
    // While m_aberto is false, the row change that reopening fires does not load boxes; they are
    // read once, explicitly, after the days are open.
    m_aberto = false;
    qryEtiqueta.close();
    qryEtiqueta.open();
    m_aberto = true;
    abrirDetalhe();
}

void DetalheEtiquetas::abrirDetalhe()
{
    // Closed first, so that with no day row or no DATA column the grid shows no boxes instead of
    // the previous day's.
    qryEtiquetaDetalhe.close();
    const int col = qryEtiqueta.findField(QStringLiteral("DATA"));
    if (col < 0 || qryEtiqueta.recNo() < 0)
        return;
    qryEtiquetaDetalhe.paramByName(QStringLiteral("DATA"))
        .setValue(qryEtiqueta.value(qryEtiqueta.recNo(), col));
    qryEtiquetaDetalhe.open();
}

} // namespace station
