#pragma once

#include "configuracao_leitor.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

namespace devices {

// A serial barcode scanner: owns its port, cuts what arrives into packets that end with
// carriage return and line feed, and emits one signal per packet. It never shows anything
// and never blocks: whoever owns it decides what a packet or a failure means.
class LeitorSerial : public QObject
{
    Q_OBJECT
public:
    explicit LeitorSerial(QObject *parent = nullptr);
    ~LeitorSerial() override;

    // Applies the settings and opens the port (closing it first when open), then clears
    // both buffers. False when it cannot open; erro() says why.
    bool abrir(const ConfiguracaoLeitor &c);
    void fechar();
    bool conectado() const;
    QString porta() const { return m_nome; }
    QString erro() const { return m_erro; }
    const ConfiguracaoLeitor &configuracao() const { return m_configuracao; }

    // Drops NUL characters from what arrives (scanners that pad their codes with them).
    void setDescartaNulos(bool descarta) { m_descartaNulos = descarta; }
    bool descartaNulos() const { return m_descartaNulos; }
    // After a reading: codes completed meanwhile are handed over (signal pacote), what is
    // half received is thrown away.
    void limpaBuffer();
    // Writes to the scanner (the bell of the decision dialog); false when it could not.
    bool escreve(const QByteArray &dados);

    // A packet longer than this without its end is garbage on the line: it is dropped.
    static constexpr int kTamanhoMaximo = 4096;

signals:
    // One code, without its carriage return and line feed, exactly as it arrived.
    void pacote(const QString &codigo);
    // The port failed while open (the device went away, a read error): it is closed.
    void falhou(const QString &mensagem);

private:
    void leDados();
    void recebe(QByteArray dados);
    void erroPorta(QSerialPort::SerialPortError e);

    QSerialPort m_porta;
    QString m_nome;
    QString m_erro;
    QByteArray m_recebido;
    bool m_descartaNulos = false;
    ConfiguracaoLeitor m_configuracao;
};

} // namespace devices
