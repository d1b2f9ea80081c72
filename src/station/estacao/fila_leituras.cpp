/*
 * Queued readings are drained, in arrival order, only by the outermost call; a call made while a
 * reading runs, even from inside a routine, only appends.
 */
#include "fila_leituras.h"

#include "event_guard.h"

namespace station {

void FilaLeituras::recebe(const QString &codigo)
{
    recebe(codigo, Rotina());
}

void FilaLeituras::recebe(const QString &codigo, Rotina rotina)
{
    m_fila.emplace_back(codigo, std::move(rotina));
    if (m_emLeitura)
        return; // the reading in progress takes it when it ends
    // Fim clears the busy flag however the call leaves, so a later reading can start the loop
    // again.
    struct Fim
    {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_emLeitura};
    m_emLeitura = true;
    while (!m_fila.empty()) {
        const std::pair<QString, Rotina> proximo = std::move(m_fila.front());
        m_fila.pop_front();
        // A code queued with an empty routine falls back to processa; if that is empty too, the
        // code is dropped.
        const Rotina r = proximo.second ? proximo.second : processa;
        if (r)
            data::guard([&] { r(proximo.first); });
    }
}

} // namespace station
