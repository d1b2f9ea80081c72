/*
 * Reads the shipped boxes of an order item through one query and reduces each row to its quantity
 * and weight. calculaTotaisItens derives the item's totals and remainders from those rows, and the
 * result is kept until the next abrir.
 */
#include "detalhe_itens.h"

#include "formato.h"
#include "sql_leitura.h"

namespace station {

TotaisItensExpedidos calculaTotaisItens(const std::vector<LinhaItemExpedido> &linhas,
                                        double restante, bool itemDeUnidades)
{
    TotaisItensExpedidos t;
    for (const LinhaItemExpedido &l : linhas) {
        t.quantidade += l.quantidade;
        t.pesoTotal += l.peso;
    }
    // Example: boxes of 4 and 6 units weighing 10 and 14 give 10 units, a total of 24 and a mean
    // of 2.4. A unit item with restante 5 then has 12 of weight left, and a weight item with
    // restante 12 has 5 units left.
    t.pesoMedio = t.quantidade == 0 ? 0 : t.pesoTotal / t.quantidade;
    if (itemDeUnidades) {
        t.pesoRestante = t.pesoMedio * restante;
        t.quantidadeRestante = restante;
    } else {
        // A zero mean passes restante through as the unit count unchanged.
        t.quantidadeRestante = t.pesoMedio == 0 ? restante : restante / t.pesoMedio;
        t.pesoRestante = restante;
    }
    const QString peso = QStringLiteral(",0.000"), unidades = QStringLiteral("0");
    t.textoQuantidade = data::formatar(t.quantidade, unidades);
    t.textoPesoTotal = data::formatar(t.pesoTotal, peso);
    t.textoPesoMedio = data::formatar(t.pesoMedio, peso);
    t.textoPesoRestante = data::formatar(t.pesoRestante, peso);
    t.textoQuantidadeRestante = data::formatar(t.quantidadeRestante, unidades);
    return t;
}

DetalheItens::DetalheItens(data::Database &db) : m_itens(db)
{
    m_itens.setSql(QString::fromUtf8(sql::Q_Item_Pedido_Lote));
}

void DetalheItens::abrir(qlonglong item, double restante, bool itemDeUnidades)
{
    m_itens.close();
    m_itens.paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(item);
    m_itens.open();
    std::vector<LinhaItemExpedido> linhas;
    const int q = m_itens.findField(QStringLiteral("QUANTIDADE"));
    const int p = m_itens.findField(QStringLiteral("PESO"));
    for (int i = 0; i < m_itens.recordCount(); ++i)
        linhas.push_back({m_itens.value(i, q).toDouble(), m_itens.value(i, p).toDouble()});
    m_totais = calculaTotaisItens(linhas, restante, itemDeUnidades);
}

bool DetalheItens::daRecepcao(int row) const
{
    const int c = m_itens.findField(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO"));
    // A row out of range, or a missing column, reads as not coming from a reception.
    return c >= 0 && row >= 0 && row < m_itens.recordCount() && !m_itens.value(row, c).isNull();
}

} // namespace station
