#include "leitor_serial.h"

#include <QLoggingCategory>

namespace devices {

namespace {
Q_LOGGING_CATEGORY(lcLeitor, "expedicao.leitor")
const QByteArray kFimPacote("\r\n");
} // namespace

LeitorSerial::LeitorSerial(QObject *parent) : QObject(parent)
{
    connect(&m_porta, &QSerialPort::readyRead, this, &LeitorSerial::leDados);
    connect(&m_porta, &QSerialPort::errorOccurred, this, &LeitorSerial::erroPorta);
}

LeitorSerial::~LeitorSerial() = default;

bool LeitorSerial::abrir(const ConfiguracaoLeitor &c)
{
    fechar();
    m_configuracao = c;
    m_erro.clear();
    m_nome = c.porta;
    for (const QString &a : c.avisos)
        qCWarning(lcLeitor) << "leitor serial:" << a;
    if (c.porta.isEmpty()) {
        m_erro = tr("porta não configurada");
        return false;
    }
    m_porta.setPortName(c.porta);
    if (!m_porta.open(QIODevice::ReadWrite)) {
        m_erro = m_porta.errorString();
        qCWarning(lcLeitor) << "leitor serial: não abriu" << c.porta << m_erro;
        return false;
    }
    // settings after opening: a pseudo-terminal takes them too, and nothing is read before
    bool ok = true;
    if (c.baudRate)
        ok = m_porta.setBaudRate(*c.baudRate) && ok;
    if (c.dataBits)
        ok = m_porta.setDataBits(*c.dataBits) && ok;
    ok = m_porta.setStopBits(c.stopBits) && ok;
    ok = m_porta.setParity(c.parity) && ok;
    if (c.flowControl)
        ok = m_porta.setFlowControl(*c.flowControl) && ok;
    if (!ok)
        qCWarning(lcLeitor) << "leitor serial: configuração recusada pela porta" << c.porta
                            << m_porta.errorString();
    // what waited on the line before the station opened the port is nobody's reading
    m_porta.clear(QSerialPort::AllDirections);
    m_porta.readAll();
    m_recebido.clear();
    return true;
}

void LeitorSerial::fechar()
{
    if (m_porta.isOpen())
        m_porta.close();
    m_recebido.clear();
}

bool LeitorSerial::conectado() const
{
    return m_porta.isOpen();
}

void LeitorSerial::limpaBuffer()
{
    // Codes the scanner completed while the station was busy are readings like any other:
    // they are handed over (the station queues them behind the reading in progress) rather
    // than lost. What is left half received is noise on the line and goes.
    if (m_porta.isOpen())
        recebe(m_porta.readAll());
    m_recebido.clear();
}

bool LeitorSerial::escreve(const QByteArray &dados)
{
    if (!m_porta.isOpen())
        return false;
    const qint64 n = m_porta.write(dados);
    if (n != dados.size())
        return false;
    m_porta.flush();
    return true;
}

void LeitorSerial::leDados()
{
    // Qt does not signal again while a slot of this signal runs (a reading that waits for
    // the operator): what arrived meanwhile is taken here once that slot returns.
    while (m_porta.isOpen() && m_porta.bytesAvailable() > 0)
        recebe(m_porta.readAll());
}

void LeitorSerial::recebe(QByteArray dados)
{
    if (m_descartaNulos)
        dados.replace(QByteArray(1, '\0'), QByteArray());
    m_recebido += dados;
    for (;;) {
        const qsizetype fim = m_recebido.indexOf(kFimPacote);
        if (fim < 0)
            break;
        const QByteArray p = m_recebido.left(fim);
        m_recebido.remove(0, fim + kFimPacote.size());
        // scanners speak ASCII; Latin-1 keeps every byte one character (GS1's separator too)
        emit pacote(QString::fromLatin1(p));
    }
    if (m_recebido.size() > kTamanhoMaximo) {
        qCWarning(lcLeitor) << "leitor serial: descartados" << m_recebido.size()
                            << "bytes sem fim de pacote";
        m_recebido.clear();
    }
}

void LeitorSerial::erroPorta(QSerialPort::SerialPortError e)
{
    if (e == QSerialPort::NoError || !m_porta.isOpen())
        return;
    // a timeout is no failure: nothing arrived
    if (e == QSerialPort::TimeoutError)
        return;
    const QString mensagem = m_porta.errorString();
    qCWarning(lcLeitor) << "leitor serial:" << m_nome << mensagem;
    if (e == QSerialPort::ResourceError || e == QSerialPort::ReadError ||
        e == QSerialPort::PermissionError) {
        m_porta.close();
        m_recebido.clear();
        m_erro = mensagem;
        emit falhou(mensagem);
    }
}

} // namespace devices
