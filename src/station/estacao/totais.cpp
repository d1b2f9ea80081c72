// The totals boxes and the grids' colours.

#include "totais.h"

#include "estacao.h"
#include "formato.h"

namespace station {

// Every figure comes from row 0 of three queries: the items' totals, the vehicle's load and the
// romaneio's totals.
Totais Estacao::totais() const
{
    Totais t;
    // an empty query reads as zero, in the user's number format like every figure
    auto fmt = [this](const data::Query &q, const char *campo, const char *formato) {
        // A closed query counts as empty as well, and a null field becomes 0.0 before formatting.
        const QVariant v = (q.active() && !q.isEmpty()) ? valor(q, 0, campo) : QVariant();
        return data::formatar(QVariant(v.isNull() ? 0.0 : v.toDouble()), QLatin1String(formato));
    };
    t.pedidoUnidade = fmt(m_itens, "QUANTIDADE_GERAL_UNIDADE", kFormatoContagem);
    t.pedidoPeso = fmt(m_itens, "QUANTIDADE_GERAL_PESO", kFormatoPeso);
    t.pedidoPesadoUnidade = fmt(m_itens, "TOTAL_PESADO_UND", kFormatoContagem);
    t.pedidoPesadoPeso = fmt(m_itens, "TOTAL_PESADO_PESO", kFormatoPeso);
    t.pedidoPesoTotal = fmt(m_itens, "PESO_TOTAL_GERAL", kFormatoPeso);
    t.placaTitulo = tr("Placa ") + valor(m_dadosVeiculo, 0, "NUMERO_PLACA").toString();
    t.capacidade = fmt(m_dadosVeiculo, "CAPACIDADE_CARGA", kFormatoVeiculo);
    t.carregado = fmt(m_dadosVeiculo, "CARREGADO_CARGA", kFormatoVeiculo);
    t.restante = fmt(m_dadosVeiculo, "RESTANTE_CARGA", kFormatoVeiculo);
    t.romaneioUnidade = fmt(m_totalizacao, "QUANTIDADE_TOTAL_ROMANEIO", kFormatoContagem);
    t.romaneioLiquido = fmt(m_totalizacao, "PESO_LIQUIDO_TOTAL_ROMANEIO", kFormatoPeso);
    t.romaneioBruto = fmt(m_totalizacao, "PESO_BRUTO_TOTAL_ROMANEIO", kFormatoPeso);
    return t;
}

// Restriction wins over everything. A row with expedido 1 is dark red when liberado is nonzero and
// dark green otherwise. Any other row is blue once temItemLote is nonzero, black before. Example:
// restricao false, expedido 1, liberado 0 gives (0, 0x80, 0).
QColor corItem(bool restricao, qlonglong expedido, qlonglong liberado, qlonglong temItemLote)
{
    if (restricao)
        return Qt::red;
    if (expedido == 1)
        return liberado != 0 ? QColor(0x80, 0, 0) : QColor(0, 0x80, 0);
    return temItemLote != 0 ? QColor(Qt::blue) : QColor(Qt::black);
}

// Same order of checks as corItem. The one difference: an expedited order with liberado nonzero
// returns an invalid QColor, which estiloPedido turns into an empty QVariant.
QColor corPedido(bool restricao, qlonglong expedido, qlonglong liberado, qlonglong temItemLote)
{
    if (restricao)
        return Qt::red;
    if (expedido == 1)
        return liberado == 0 ? QColor(0, 0x80, 0) : QColor(); // the grid's own text colour
    return temItemLote != 0 ? QColor(Qt::blue) : QColor(Qt::black);
}

// Nothing shipped is black; shipped less than ordered is blue; equal or more is green. Example: 10
// ordered and 4 shipped gives blue, 10 and 10 gives green.
QColor corComposicao(bool restricao, double quantidadePedido, double quantidadeExpedido)
{
    if (restricao)
        return Qt::red;
    if (quantidadeExpedido != 0)
        return quantidadePedido > quantidadeExpedido ? QColor(Qt::blue) : QColor(0, 0x80, 0);
    return Qt::black;
}

QColor corFundoComposto()
{
    return QColor(0xFF, 0xFF, 0xE1);
}

// Reads the current order row of m_pedidos, not the row being styled, so a restricted order turns
// every row of all three grids red.
bool Estacao::pedidoComRestricao() const
{
    return atual(m_pedidos, "SITUACAO_SEFAZ_EXPEDICAO").toString() == QLatin1String("B");
}

// Only the foreground and background roles get a value. Kit rows, with COMPOSICAO above zero, get
// the pale background.
QVariant Estacao::estiloItem(int row, int role) const
{
    if (role == Qt::ForegroundRole) {
        const QColor c = corItem(pedidoComRestricao(), valor(m_itens, row, "EXPEDIDO").toLongLong(),
                                 valor(m_itens, row, "LIBERADO").toLongLong(),
                                 valor(m_itens, row, "TEM_ITEM_LOTE").toLongLong());
        return c.isValid() ? QVariant(c) : QVariant();
    }
    if (role == Qt::BackgroundRole && valor(m_itens, row, "COMPOSICAO").toLongLong() > 0)
        return corFundoComposto();
    return {};
}

QVariant Estacao::estiloPedido(int row, int role) const
{
    if (role != Qt::ForegroundRole)
        return {};
    const QColor c = corPedido(pedidoComRestricao(), valor(m_pedidos, row, "EXPEDIDO").toLongLong(),
                               valor(m_pedidos, row, "LIBERADO").toLongLong(),
                               valor(m_pedidos, row, "TEM_ITEM_LOTE").toLongLong());
    // An invalid colour becomes an empty QVariant so the view keeps its own text colour.
    return c.isValid() ? QVariant(c) : QVariant();
}

QVariant Estacao::estiloComposicao(int row, int role) const
{
    if (role != Qt::ForegroundRole)
        return {};
    // Returned without a validity check, since every branch of corComposicao yields a valid
    // colour.
    return corComposicao(pedidoComRestricao(),
                         valor(m_composicao, row, "QUANTIDADE_PEDIDO").toDouble(),
                         valor(m_composicao, row, "QUANTIDADE_EXPEDIDO").toDouble());
}

} // namespace station
