#pragma once

#include "estacao.h"
#include "leitor_serial.h"

namespace station {

// What the station's serial scanner opens with: the terminal's reader row, over which the
// settings file PORTLEITOR.INI has the last word (the "Leitor" button's dialog keeps the
// operator's settings there).
inline devices::ConfiguracaoLeitor configuracaoLeitor(const QVariantMap &terminal)
{
    devices::ConfiguracaoLeitor c = devices::configuracaoDoTerminal(terminal);
    devices::carregaArquivo(c, devices::arquivoPortaLeitor());
    return c;
}

// The station's serial scanner: the device's port as the station's logic sees it (the
// decision dialog's bell, the entry paths' buffers, the reading modes' opening and closing).
// Owned by whoever owns the device. With the station, the scanner opens with the station's
// terminal settings; without it, as it was last opened.
class PortaLeitorSerial : public PortaLeitor
{
public:
    explicit PortaLeitorSerial(devices::LeitorSerial &leitor, const Estacao *estacao = nullptr)
        : m_leitor(leitor), m_estacao(estacao)
    {
    }
    bool conectada() const override { return m_leitor.conectado(); }
    void escreve(const QByteArray &dados) override { m_leitor.escreve(dados); }
    void descartaNulos() override { m_leitor.setDescartaNulos(true); }
    void limpaBuffer() override { m_leitor.limpaBuffer(); }
    bool abrir() override
    {
        const devices::ConfiguracaoLeitor c =
            m_estacao ? configuracaoLeitor(m_estacao->leitorTerminal()) : m_leitor.configuracao();
        return m_leitor.abrir(c);
    }
    void fechar() override { m_leitor.fechar(); }

private:
    devices::LeitorSerial &m_leitor;
    const Estacao *m_estacao;
};

} // namespace station
