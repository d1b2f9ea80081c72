#include "fila_leituras.h"

#include "event_guard.h"

namespace station {

void FilaLeituras::recebe(const QString &codigo)
{
    m_fila.push_back(codigo);
    if (m_emLeitura)
        return; // the reading in progress takes it when it ends
    struct Fim
    {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_emLeitura};
    m_emLeitura = true;
    while (!m_fila.empty()) {
        const QString proximo = m_fila.front();
        m_fila.pop_front();
        if (processa)
            data::guard([&] { processa(proximo); });
    }
}

} // namespace station
