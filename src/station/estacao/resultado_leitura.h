#pragma once

#include <QString>
#include <QVariant>

namespace station {

// How the last reading ended, for whoever delivered the code (the window's status, the
// unattended station's report, tests and benchmarks).
struct ResultadoLeitura
{
    QString codigo;      // the label as delivered
    bool gravou = false; // this reading recorded its box (never a row recorded by another)
    bool vErro = false;  // refused as already shipped, or as a product outside the order
    // The last refusal shown or question asked during the reading; empty when none.
    QString mensagem;
    int perguntas = 0;         // decision-dialog questions asked during the reading
    QVariant pedido;           // the order the box was read against
    QVariant item;             // the order item it was booked on (or located, when refused)
    QVariant idItemPedidoLote; // the recorded row
};

} // namespace station
