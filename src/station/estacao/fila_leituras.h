#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <utility>

namespace station {

// Readings delivered while one is in progress (a scanner packet arriving while a question
// waits for the operator) wait their turn: a reading is never entered a second time.
// Readers deliver from Qt's events (serial packets, keys, timers), so a reading that fails
// is shown through the event guard here and the next one waiting still runs.
class FilaLeituras
{
public:
    using Rotina = std::function<void(const QString &)>;
    // What a code delivered without a routine of its own runs.
    Rotina processa;
    void recebe(const QString &codigo);
    // A code that takes its own path (the reading field, the carcass field, the manual
    // window's code), queued with the others all the same.
    void recebe(const QString &codigo, Rotina rotina);
    bool emLeitura() const { return m_emLeitura; }
    int pendentes() const { return int(m_fila.size()); }

private:
    bool m_emLeitura = false;
    std::deque<std::pair<QString, Rotina>> m_fila;
};

} // namespace station
