#pragma once

#include "query.h"

#include <QString>

#include <vector>

namespace data {
class Database;
}

namespace station {

// The totals under the shipped boxes of an order item.
struct TotaisItensExpedidos
{
    double quantidade = 0; // QUANTIDADE_UNIDADE: the boxes' quantities summed
    double pesoTotal = 0;  // PESO_TOTAL
    double pesoMedio = 0;  // MEDIA_PESO_UNIDADE: weight per unit, 0 without units
    double pesoRestante = 0;
    double quantidadeRestante = 0;
    // as the window shows them: quantities "0", weights ",0.000"
    QString textoQuantidade, textoPesoTotal, textoPesoMedio, textoPesoRestante,
        textoQuantidadeRestante;
};

// One shipped box: its quantity and weight.
struct LinhaItemExpedido
{
    double quantidade = 0;
    double peso = 0;
};

// What remains of the item in weight and in units, from the mean weight of the boxes
// shipped: a weight item's remainder is weight (units are that over the mean), a unit
// item's is units (weight is the mean times them). A pure function of the figures.
TotaisItensExpedidos calculaTotaisItens(const std::vector<LinhaItemExpedido> &linhas,
                                        double restante, bool itemDeUnidades);

// The shipped boxes of an order item ("Detalhes Itens Expedidos"), newest first.
class DetalheItens
{
public:
    explicit DetalheItens(data::Database &db);
    // Reads the item's boxes (one round trip) and their totals; restante and the item's
    // unit kind are the items grid's.
    void abrir(qlonglong item, double restante, bool itemDeUnidades);
    data::Query &Q_Item_Pedido_Lote() { return m_itens; }
    const TotaisItensExpedidos &totais() const { return m_totais; }
    // A box that came back through a product reception (drawn in blue).
    bool daRecepcao(int row) const;

private:
    data::Query m_itens;
    TotaisItensExpedidos m_totais;
};

} // namespace station
