#pragma once

#include <QString>
#include <QVariant>

namespace unattended {

// One reading of the unattended station as one line of JSON, keys in this order:
// code, outcome ("recorded", "refused"), message (text or null), order, item (numbers or
// null), round_trips, ms.
struct LinhaLeitura
{
    QString codigo;
    bool gravou = false;
    QString mensagem; // empty: null
    QVariant pedido;  // null: null
    QVariant item;
    quint64 roundTrips = 0;
    double ms = 0;
};

QString linhaJson(const LinhaLeitura &l);

} // namespace unattended
