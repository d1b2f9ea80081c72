/*
 * Resets the last reading, then keeps only the station state's scanned code.
 */
#include "estacao.h"

namespace station {

void Estacao::SetaItemPedido(const QString &) {}

void Estacao::processarEtiqueta()
{
    m_ultimaLeitura = ResultadoLeitura();
    m_ultimaLeitura.codigo = estado.CodBarra;
}

} // namespace station
