#pragma once

#include <QString>

#include <deque>
#include <functional>

namespace station {

// Readings delivered while one is in progress (a scanner packet arriving while a question
// waits for the operator) wait their turn: a reading is never entered a second time.
// Readers deliver from Qt's events (serial packets, keys, timers), so a reading that fails
// is shown through the event guard here and the next one waiting still runs.
class FilaLeituras
{
public:
    std::function<void(const QString &)> processa;
    void recebe(const QString &codigo);
    bool emLeitura() const { return m_emLeitura; }
    int pendentes() const { return int(m_fila.size()); }

private:
    bool m_emLeitura = false;
    std::deque<QString> m_fila;
};

} // namespace station
