#pragma once

#include <QString>

#include <cmath>

namespace station {

// A message the station shows the operator through the decision dialog: a refusal, or an
// alert after which the reading goes on.
struct MensagemDecisao
{
    QString texto;
    int tamanhoFonte = 12;
    bool estiloLongo = false;
    bool detalhes = false; // the details button (older labels of a first-in-first-out refusal)

    bool operator==(const MensagemDecisao &) const = default;
};

// What the recording step is told: record the box or not, close the item or not.
struct Gravacao
{
    bool aceita = false;
    bool encerra = false;

    bool operator==(const Gravacao &) const = default;
};

// Weights are kept in kilograms with three decimals and unit counts with at most three, so
// the rules compare thousandths as whole numbers: a sum such as 990.1 + 25.2 must land on
// the same side of the item's maximum as the figures written on the order say, never one
// binary fraction off.
using Milesimos = long long;

inline Milesimos milesimos(double valor)
{
    return std::llround(valor * 1000.0);
}

} // namespace station
