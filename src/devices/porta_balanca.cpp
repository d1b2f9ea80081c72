/*
 * Drives one station's scale link over Qt's asynchronous I/O: a pool of serial ports of which one
 * is selected, plus one TCP socket for a network scale. Bytes from the selected port or the socket
 * go through recebeTexto into the shared SeparadorQuadros, which emits whole frames as quadro()
 * only while the frame reader is attached. Detection borrows the selected port: detecta walks the
 * candidate names with a single-shot timer, and while m_detectando is set, incoming bytes end the
 * search instead of becoming frames, and serial errors are not reported. The pool must be built
 * and a port selected before opening, configuring or detecting.
 */
#include "porta_balanca.h"

#include <QLoggingCategory>
#include <QSerialPort>
#include <QTcpSocket>
#include <QTimer>

namespace devices {

namespace {
Q_LOGGING_CATEGORY(lcBalanca, "expedicao.balanca")
}

PortaBalanca::PortaBalanca(QObject *parent) : QObject(parent)
{
    m_socket = new QTcpSocket(this);
    // Socket bytes skip the selection check: whatever the network scale sends goes straight to the
    // frame reader.
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { recebeTexto(m_socket->readAll()); });
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        // A new connection starts with no stale error and no half frame left from the previous
        // one.
        m_erroRede.clear();
        m_separador.limpa();
        emit redeConectada();
    });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        // the scale's network errors stop nothing: they are told and logged
        m_erroRede = m_socket->errorString();
        qCWarning(lcBalanca) << "network scale" << m_socket->peerName() << m_socket->peerPort()
                             << m_erroRede;
        emit redeFalhou(m_erroRede);
    });
    m_espera = new QTimer(this);
    // Single-shot, so each candidate gets exactly one wait, and its timeout moves on to the next
    // name.
    m_espera->setSingleShot(true);
    connect(m_espera, &QTimer::timeout, this, [this] { proximoCandidato(); });
}

PortaBalanca::~PortaBalanca() = default;

void PortaBalanca::criaPortas(int quantidade)
{
    for (int i = 0; i < quantidade; ++i) {
        // Each port is parented to this object and deleted with it; a second call adds ports
        // rather than replacing the pool.
        auto *p = new QSerialPort(this);
        connect(p, &QSerialPort::readyRead, this, [this, p] { recebeSerial(p); });
        connect(p, &QSerialPort::errorOccurred, this, [this, p](QSerialPort::SerialPortError e) {
            // While detecting, wrong candidate names are expected to fail to open, so those errors
            // are silenced.
            if (e == QSerialPort::NoError || m_detectando)
                return;
            qCWarning(lcBalanca) << "serial scale" << p->portName() << p->errorString();
            emit erroSerial(p->errorString());
        });
        m_portas.push_back(p);
    }
    m_poolCriado = true;
}

void PortaBalanca::ligaLeitorQuadros(int inicio, int fim)
{
    m_separador.configura(inicio, fim);
    m_leitorLigado = true;
}

void PortaBalanca::desligaLeitorQuadros()
{
    m_leitorLigado = false;
    m_separador.limpa();
}

QSerialPort *PortaBalanca::selecionada() const
{
    // Null while nothing is selected (-1) or when the index lies outside the pool.
    return m_selecionada >= 0 && m_selecionada < int(m_portas.size()) ? m_portas[m_selecionada]
                                                                      : nullptr;
}

bool PortaBalanca::selecionaSerial(int indice)
{
    if (indice < 0 || indice >= int(m_portas.size()))
        return false;
    m_selecionada = indice;
    return true;
}

bool PortaBalanca::abreSerial(const ConfiguracaoPorta &c, QString *erro)
{
    QSerialPort *p = selecionada();
    if (!p)
        return false;
    // An open port is closed first, so the settings and name are applied before the new open.
    if (p->isOpen())
        p->close();
    aplicaConfiguracao(c, *p);
    if (!p->open(QIODevice::ReadWrite)) {
        if (erro)
            *erro = p->errorString();
        qCWarning(lcBalanca) << "cannot open the scale's port" << p->portName() << p->errorString();
        return false;
    }
    // Bytes queued before this open, or a half frame, would otherwise be read as the start of a
    // new weight.
    p->clear();
    m_separador.limpa();
    return true;
}

void PortaBalanca::fechaSerial()
{
    if (QSerialPort *p = selecionada(); p && p->isOpen()) {
        p->clear();
        p->close();
    }
}

bool PortaBalanca::serialAberta() const
{
    const QSerialPort *p = selecionada();
    return p && p->isOpen();
}

ConfiguracaoPorta PortaBalanca::configuracaoSerial() const
{
    ConfiguracaoPorta c;
    const QSerialPort *p = selecionada();
    if (!p)
        return c;
    // Qt gives the name of a port under /dev without the folder
    c.porta = p->portName();
    // For example, a port named ttyUSB0 is reported as /dev/ttyUSB0; a name already starting with
    // a slash is kept as it is.
    if (!c.porta.isEmpty() && !c.porta.startsWith(u'/'))
        c.porta = QStringLiteral("/dev/") + c.porta;
    c.velocidade = p->baudRate();
    c.bitsDados = int(p->dataBits());
    // Any stop-bit setting other than one, including one and a half, is reported as two.
    c.bitsParada = p->stopBits() == QSerialPort::OneStop ? BitsParada::Um : BitsParada::Dois;
    switch (p->parity()) {
    case QSerialPort::EvenParity:
        c.paridade = ppPar;
        break;
    case QSerialPort::OddParity:
        c.paridade = ppImpar;
        break;
    case QSerialPort::MarkParity:
        c.paridade = ppMarca;
        break;
    case QSerialPort::SpaceParity:
        c.paridade = ppEspaco;
        break;
    default:
        c.paridade = ppNenhum;
        break;
    }
    switch (p->flowControl()) {
    case QSerialPort::HardwareControl:
        c.fluxo = cfHardware;
        break;
    case QSerialPort::SoftwareControl:
        c.fluxo = cfSoftware;
        break;
    default:
        c.fluxo = cfNenhum;
        break;
    }
    return c;
}

void PortaBalanca::aplicaConfiguracaoSerial(const ConfiguracaoPorta &c)
{
    QSerialPort *p = selecionada();
    if (!p)
        return;
    const bool aberta = p->isOpen();
    const bool outroNome = dispositivoSerial(c.porta) != configuracaoSerial().porta;
    // Only an open port moved to another device is reopened; a closed port, or a change to speed
    // or framing alone, gets the settings applied directly.
    if (aberta && outroNome) {
        abreSerial(c);
        return;
    }
    aplicaConfiguracao(c, *p);
}

void PortaBalanca::limpaBuffers()
{
    if (QSerialPort *p = selecionada(); p && p->isOpen())
        p->clear();
    m_separador.limpa();
}

void PortaBalanca::recebeSerial(QSerialPort *p)
{
    const QByteArray dados = p->readAll();
    if (m_detectando) {
        // Any byte on the selected port while a candidate is open means the scale answered there;
        // bytes from other pool ports are discarded.
        if (p == selecionada() && !dados.isEmpty() && m_candidato >= 0)
            terminaDeteccao(m_candidatos.value(m_candidato));
        return; // what answered the detection is not a reading
    }
    if (p != selecionada())
        return; // another scale's port: its frames go nowhere until it is chosen
    recebeTexto(dados);
}

void PortaBalanca::recebeTexto(const QByteArray &dados)
{
    // With the reader detached or an empty read, the bytes are dropped, not kept for later.
    if (!m_leitorLigado || dados.isEmpty())
        return;
    // the scales send single-byte text
    for (const QString &q : m_separador.recebe(QString::fromLatin1(dados)))
        emit quadro(q);
}

void PortaBalanca::abreRede(const QString &host, quint16 porta)
{
    // Aborting first drops any earlier connection and its unread bytes at once, so the new host's
    // frames start clean.
    m_socket->abort();
    m_erroRede.clear();
    m_separador.limpa();
    m_socket->connectToHost(host, porta);
}

void PortaBalanca::fechaRede()
{
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        // disconnectFromHost may linger for pending writes; if the socket is still not unconnected
        // right after, it is aborted so closing never waits.
        m_socket->disconnectFromHost();
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->abort();
    }
}

bool PortaBalanca::redeAtiva() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void PortaBalanca::detecta(const QStringList &candidatos, int esperaMs)
{
    // Ignored while a search is running or with no port selected, which is why proximoCandidato
    // uses the selected port without a null check.
    if (m_detectando || !selecionada())
        return;
    m_detectando = true;
    m_candidatos = candidatos;
    m_candidato = -1;
    m_esperaMs = esperaMs;
    // one candidate at a time from the event loop: the window stays usable meanwhile
    QTimer::singleShot(0, this, [this] { proximoCandidato(); });
}

void PortaBalanca::proximoCandidato()
{
    if (!m_detectando)
        return;
    QSerialPort *p = selecionada();
    // Candidates that fail to open are skipped within the same call; the first one that opens
    // waits esperaMs, and the timer's timeout re-enters here for the next.
    while (++m_candidato < m_candidatos.size()) {
        const QString nome = m_candidatos[m_candidato];
        emit progressoDeteccao(m_candidato + 1, int(m_candidatos.size()), nome);
        if (p->isOpen())
            p->close();
        p->setPortName(dispositivoSerial(nome));
        if (!p->open(QIODevice::ReadWrite))
            continue; // no such port, or another program holds it
        p->clear();
        // Example: with the default 124 ms and four candidates that open but stay silent, the
        // search ends after about half a second with an empty name.
        m_espera->start(m_esperaMs);
        return;
    }
    // No candidate answered: the port is left closed and an empty name reports the failure.
    if (p->isOpen())
        p->close();
    terminaDeteccao({});
}

void PortaBalanca::terminaDeteccao(const QString &porta)
{
    // Stopping the timer keeps a pending timeout from opening the next candidate after an answer
    // has arrived.
    m_espera->stop();
    m_detectando = false;
    // The bytes that answered the detection are not a frame start; frames flow again once
    // m_detectando is false.
    m_separador.limpa();
    emit deteccaoTerminou(porta);
}

} // namespace devices
