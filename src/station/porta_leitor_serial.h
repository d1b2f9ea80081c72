#pragma once

#include "estacao.h"
#include "leitor_serial.h"

namespace station {

// The station's serial scanner: the device's port as the station's logic sees it (the
// decision dialog's bell and the entry paths' buffers). Owned by whoever owns the device.
class PortaLeitorSerial : public PortaLeitor
{
public:
    explicit PortaLeitorSerial(devices::LeitorSerial &leitor) : m_leitor(leitor) {}
    bool conectada() const override { return m_leitor.conectado(); }
    void escreve(const QByteArray &dados) override { m_leitor.escreve(dados); }
    void descartaNulos() override { m_leitor.setDescartaNulos(true); }
    void limpaBuffer() override { m_leitor.limpaBuffer(); }

private:
    devices::LeitorSerial &m_leitor;
};

} // namespace station
