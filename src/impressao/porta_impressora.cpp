/*
 * Checks a configured printer port name and sends raw label bytes to the destination it names.
 * interpretaPorta turns the name into a Porta: the default CUPS queue (TSPRN), a named CUPS queue,
 * a device or file path, a host:port TCP address, or a refusal with its reason. Older LPT/COM/PRN
 * names are first turned into a path by dispositivoLegado. SaidaImpressora::envia then picks by
 * the stored type: a TCP socket, a non-blocking write to the device, or an lp child process
 * reading standard input. Every failure is raised as ErroImpressora, tagged with its stage and an
 * errno-style code.
 */
#include "porta_impressora.h"

#include "configuracao_portas.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

// The legacy-port warning, the queued-job line and the kept-open connection notice are logged
// under this category.
Q_LOGGING_CATEGORY(lcImpressao, "expedicao.impressao")

namespace impressao {

namespace {

struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(impressao::SaidaImpressora)
};

// The system's text for an errno value, in the local 8-bit encoding; it becomes the cause shown in
// ErroImpressora.
QString erroSistema(int erro)
{
    return QString::fromLocal8Bit(std::strerror(erro));
}

// The variable holds seconds. Unset, non-numeric, zero or negative values give the default in
// milliseconds. For example, EXPEDICAO_IMPRESSORA_ESCRITA=30 gives 30000, and =abc gives padraoMs.
int tempoAmbiente(const char *variavel, int padraoMs)
{
    bool ok = false;
    const int segundos = qEnvironmentVariableIntValue(variavel, &ok);
    return ok && segundos > 0 ? segundos * 1000 : padraoMs;
}

// "LPT1".."LPT9", "COM1".."COM99", "PRN"
bool nomeLegado(const QString &nome)
{
    // Case-insensitive, so "lpt1" and "com12" match, while "LPT0", "COM100" and "LPT10" do not.
    static const QRegularExpression re(QStringLiteral("^(LPT[1-9]|COM[1-9][0-9]?|PRN)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(nome).hasMatch();
}

// A CUPS queue name as lpadmin accepts it, never starting with "-" (it is passed to lp).
bool nomeFila(const QString &nome)
{
    // The first character can be neither "-" nor ".". The whole name is at most 127 characters and
    // has no ":" or "/", so such names never reach this test as queues.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.@-]{0,126}$"));
    return re.match(nome).hasMatch();
}

bool nomeHost(const QString &host)
{
    // The lookahead caps the name at 253 characters. Each dotted label has 1 to 63 letters, digits
    // or hyphens, and does not start or end with a hyphen. A dotted IPv4 address fits the same
    // rules, while underscores are refused.
    static const QRegularExpression re(
        QStringLiteral("^(?=.{1,253}$)[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9](["
                       "A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return re.match(host).hasMatch();
}

// Only the name and the reason are set. envia raises the reason at stage Nome for a port of type
// Recusada.
Porta recusada(const QString &nome, const QString &motivo)
{
    Porta p;
    p.nome = nome;
    p.motivo = motivo;
    return p;
}

Porta aceita(TipoPorta tipo, const QString &nome, const QString &destino, quint16 porta = 0)
{
    Porta p;
    p.tipo = tipo;
    p.nome = nome;
    p.destino = destino;
    p.porta = porta;
    return p;
}

// The folder is resolved to its canonical path and given a trailing slash, so "/dev" does not
// match "/devices/x". A missing folder gives false. The caller must pass a path that is already
// canonical.
bool dentroDe(const QString &caminho, const QString &pasta)
{
    QString base = QFileInfo(pasta).canonicalFilePath();
    if (base.isEmpty())
        return false;
    if (!base.endsWith(u'/'))
        base += u'/';
    return caminho.startsWith(base);
}

// The checks run in order: the path is absolute, it exists once links are resolved, and stat
// succeeds. The canonical path becomes the destination, so the later open with O_NOFOLLOW works on
// the resolved file itself.
Porta dispositivo(const QString &nome, const QString &caminho)
{
    const QFileInfo info(caminho);
    if (!info.isAbsolute())
        return recusada(nome, Textos::tr("o caminho do dispositivo deve ser absoluto"));
    const QString real = info.canonicalFilePath(); // links resolved; empty when missing
    if (real.isEmpty())
        return recusada(nome, Textos::tr("o dispositivo %1 não existe").arg(caminho));
    struct stat st
    {
    };
    if (::stat(real.toLocal8Bit().constData(), &st) != 0)
        return recusada(nome, erroSistema(errno));
    // under /dev only what a label printer is connected through: a USB or parallel printer,
    // a serial line (a pseudo-terminal stands for one)
    static const QRegularExpression impressora(QStringLiteral(
        "^/dev/(usb/lp[0-9]+|lp[0-9]+|tty(S|USB|ACM|AMA)[0-9]+|rfcomm[0-9]+|pts/[0-9]+)$"));
    bool aceito = false;
    // A resolved path under /dev is judged only by the /dev list, even when a configured folder
    // also holds it. Outside /dev, only the configured folders are considered; blank entries are
    // skipped.
    if (dentroDe(real, QStringLiteral("/dev")))
        aceito = S_ISCHR(st.st_mode) && impressora.match(real).hasMatch();
    else
        for (const QString &pasta : pastasDispositivos())
            if (!pasta.trimmed().isEmpty() && dentroDe(real, pasta.trimmed()))
                aceito = S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISREG(st.st_mode);
    if (!aceito)
        return recusada(nome, Textos::tr("%1 não é um dispositivo de impressora").arg(caminho));
    return aceita(TipoPorta::Dispositivo, nome, real);
}

} // namespace

// Numbers shift down by one. PRN gives /dev/usb/lp0, LPT2 gives /dev/usb/lp1, COM1 gives
// /dev/ttyS0 and COM10 gives /dev/ttyS9. Anything else gives an empty string.
QString dispositivoPadrao(const QString &nomeLegado)
{
    const QString n = nomeLegado.trimmed().toUpper();
    if (n == u"PRN")
        return QStringLiteral("/dev/usb/lp0");
    static const QRegularExpression re(QStringLiteral("^(LPT|COM)([1-9][0-9]?)$"));
    const auto m = re.match(n);
    if (!m.hasMatch())
        return {};
    const int numero = m.captured(2).toInt() - 1;
    return m.captured(1) == u"LPT" ? QStringLiteral("/dev/usb/lp%1").arg(numero)
                                   : QStringLiteral("/dev/ttyS%1").arg(numero);
}

// The order of the tests matters. "LPT1" would also pass nomeFila, so legacy names are checked
// before queues, and TSPRN is checked before both. A name starting with "/" is always a path.
Porta interpretaPorta(const QString &nomeConfigurado)
{
    const QString nome = nomeConfigurado.trimmed();
    if (nome.isEmpty())
        return recusada(nome, Textos::tr("nenhuma porta de impressora foi configurada"));
    if (nome.compare(u"TSPRN", Qt::CaseInsensitive) == 0)
        return aceita(TipoPorta::FilaPadrao, nome, {});
    if (nomeLegado(nome)) {
        // The legacy flag and the warning are set only when the device checks accept the path. A
        // refused legacy port keeps its refusal reason.
        Porta p = dispositivo(nome, dispositivoLegado(nome));
        if (p.tipo == TipoPorta::Dispositivo) {
            p.legado = true;
            qCWarning(lcImpressao).noquote()
                << "printer port" << nome << "of an older configuration is sent to" << p.destino;
        }
        return p;
    }
    if (nome.startsWith(u'/'))
        return dispositivo(nome, nome);
    // Splitting at the last colon keeps "[fe80::1]:9100" whole. doisPontos > 0 demands a non-empty
    // host, so ":9100" falls through to the queue test, which refuses it because of the colon.
    const qsizetype doisPontos = nome.lastIndexOf(u':');
    if (doisPontos > 0) {
        QString host = nome.left(doisPontos);
        const QString numero = nome.mid(doisPontos + 1);
        bool ok = false;
        const uint porta = numero.toUInt(&ok);
        static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,5}$"));
        // The digit pattern refuses a sign or spaces that toUInt might accept. "99999" has five
        // digits but is refused by the range test, and "0" is refused too.
        if (!digitos.match(numero).hasMatch() || !ok || porta == 0 || porta > 65535)
            return recusada(nome, Textos::tr("a porta TCP deve ser um número de 1 a 65535"));
        bool valido;
        // Brackets mark an IPv6 address, which must parse as IPv6. The destination is stored
        // without the brackets.
        if (host.startsWith(u'[') && host.endsWith(u']')) {
            host = host.mid(1, host.size() - 2);
            QHostAddress a;
            valido = a.setAddress(host) && a.protocol() == QAbstractSocket::IPv6Protocol;
        } else {
            valido = nomeHost(host); // names and IPv4 addresses
        }
        if (!valido)
            return recusada(nome,
                            Textos::tr("o endereço %1 não é um nome de máquina válido").arg(host));
        return aceita(TipoPorta::Rede, nome, host, quint16(porta));
    }
    if (nomeFila(nome))
        return aceita(TipoPorta::FilaCups, nome, nome);
    return recusada(nome,
                    Textos::tr("a porta %1 não é uma fila de impressão, um dispositivo nem um "
                               "endereço de rede aceito")
                        .arg(nome));
}

// The message is the fixed connection text, plus the cause on a new line when there is one. A code
// of 0 becomes EIO, so codigo is never zero.
ErroImpressora::ErroImpressora(Etapa etapa, const QString &porta, const QString &causa, int codigo)
    : data::AppError(textoConexao(porta) + (causa.isEmpty() ? QString() : u'\n' + causa)),
      m_etapa(etapa), m_porta(porta), m_causa(causa), m_codigo(codigo ? codigo : EIO)
{
}

QString ErroImpressora::textoConexao(const QString &porta)
{
    return Textos::tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta);
}

// Bounds the TCP connection and the start of lp. tempoEscritaMs bounds writing and finishing.
int SaidaImpressora::tempoConexaoMs()
{
    return tempoAmbiente("EXPEDICAO_IMPRESSORA_CONEXAO", 5000);
}
int SaidaImpressora::tempoEscritaMs()
{
    return tempoAmbiente("EXPEDICAO_IMPRESSORA_ESCRITA", 15000);
}

void SaidaImpressora::envia(const QByteArray &dados)
{
    switch (m_porta.tipo) {
    case TipoPorta::Recusada:
        throw ErroImpressora(ErroImpressora::Etapa::Nome, m_porta.nome, m_porta.motivo);
    case TipoPorta::Rede:
        enviaRede(dados);
        break;
    case TipoPorta::Dispositivo:
        enviaDispositivo(dados);
        break;
    case TipoPorta::FilaPadrao:
    case TipoPorta::FilaCups:
        enviaCups(dados);
        break;
    }
}

// The write loop only queues the bytes in the socket. One deadline then covers both flushing them
// and the disconnect, so a printer that is slow on both still ends within tempoEscritaMs.
void SaidaImpressora::enviaRede(const QByteArray &dados)
{
    using Etapa = ErroImpressora::Etapa;
    QTcpSocket s;
    s.connectToHost(m_porta.destino, m_porta.porta);
    if (!s.waitForConnected(tempoConexaoMs()))
        throw ErroImpressora(Etapa::Abertura, m_porta.nome, s.errorString());
    qint64 escrito = 0;
    while (escrito < dados.size()) {
        const qint64 n = s.write(dados.constData() + escrito, dados.size() - escrito);
        if (n < 0)
            throw ErroImpressora(Etapa::Escrita, m_porta.nome, s.errorString());
        escrito += n;
    }
    const QDeadlineTimer prazo(tempoEscritaMs());
    while (s.bytesToWrite() > 0) {
        // The remaining time is kept at 1 ms or more, because a wait of -1 would not time out.
        if (!s.waitForBytesWritten(int(std::max<qint64>(1, prazo.remainingTime()))) ||
            prazo.hasExpired()) {
            // A failed wait with nothing left pending counts as delivered.
            if (s.bytesToWrite() == 0)
                break;
            throw ErroImpressora(Etapa::Escrita, m_porta.nome,
                                 s.error() == QAbstractSocket::UnknownSocketError
                                     ? Textos::tr("a impressora não recebeu a etiqueta a tempo")
                                     : s.errorString());
        }
    }
    s.disconnectFromHost();
    if (s.state() != QAbstractSocket::UnconnectedState &&
        !s.waitForDisconnected(int(std::max<qint64>(1, prazo.remainingTime())))) {
        // every byte left this machine; the printer keeping the connection open is no failure
        qCInfo(lcImpressao).noquote() << "printer" << m_porta.nome << "kept the connection open";
    }
}

// O_NONBLOCK keeps a stuck printer from blocking open or write. A full buffer is waited on with
// poll until the deadline, and every exit path closes the descriptor.
void SaidaImpressora::enviaDispositivo(const QByteArray &dados)
{
    using Etapa = ErroImpressora::Etapa;
    const QByteArray caminho = m_porta.destino.toLocal8Bit();
    // never created, never followed through a link swapped in after the check
    const int fd = ::open(caminho.constData(),
                          O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | O_APPEND | O_NOFOLLOW);
    if (fd < 0) {
        const int erro = errno;
        throw ErroImpressora(Etapa::Abertura, m_porta.nome, erroSistema(erro), erro);
    }
    struct stat st
    {
    };
    // fstat checks the descriptor that was actually opened, so a directory at the destination is
    // refused here.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw ErroImpressora(
            Etapa::Abertura, m_porta.nome,
            Textos::tr("%1 não é um dispositivo de impressora").arg(m_porta.destino));
    }
    const QDeadlineTimer prazo(tempoEscritaMs());
    qint64 escrito = 0;
    while (escrito < dados.size()) {
        const ssize_t n = ::write(fd, dados.constData() + escrito, size_t(dados.size() - escrito));
        // Partial writes move the offset forward and try again. A return of 0 falls through to the
        // generic error with EIO.
        if (n > 0) {
            escrito += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            // Negative remaining time is clamped to 0. A poll that times out or fails raises the
            // same time-out message.
            const int espera = int(std::max<qint64>(0, prazo.remainingTime()));
            if (!prazo.hasExpired() && ::poll(&p, 1, espera) > 0)
                continue;
            ::close(fd);
            throw ErroImpressora(Etapa::Escrita, m_porta.nome,
                                 Textos::tr("a impressora não recebeu a etiqueta a tempo"));
        }
        const int erro = n < 0 ? errno : EIO;
        ::close(fd);
        throw ErroImpressora(Etapa::Escrita, m_porta.nome, erroSistema(erro), erro);
    }
    // A failing close is reported at stage Fechamento, since buffered bytes may not have reached
    // the device.
    if (::close(fd) != 0) {
        const int erro = errno;
        throw ErroImpressora(Etapa::Fechamento, m_porta.nome, erroSistema(erro), erro);
    }
}

void SaidaImpressora::enviaCups(const QByteArray &dados)
{
    using Etapa = ErroImpressora::Etapa;
    // CUPS's own client: the job goes raw (the printer reads ZPL itself); the queue accepted
    // it when lp ends well ("request id is ...")
    QString lp = qEnvironmentVariable("EXPEDICAO_LP");
    // EXPEDICAO_LP overrides the lp found on PATH. For TSPRN no -d is passed, so lp uses its
    // default destination, and "-" makes lp read the job from standard input.
    if (lp.isEmpty())
        lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty())
        throw ErroImpressora(Etapa::Abertura, m_porta.nome,
                             Textos::tr("o programa lp do CUPS não está instalado"));
    QStringList args{QStringLiteral("-o"), QStringLiteral("raw")};
    if (m_porta.tipo == TipoPorta::FilaCups)
        args << QStringLiteral("-d") << m_porta.destino;
    args << QStringLiteral("-");
    QProcess p;
    p.setProgram(lp);
    p.setArguments(args);
    p.start(QIODevice::ReadWrite);
    if (!p.waitForStarted(tempoConexaoMs()))
        throw ErroImpressora(Etapa::Abertura, m_porta.nome, p.errorString());
    qint64 escrito = 0;
    while (escrito < dados.size()) {
        const qint64 n = p.write(dados.constData() + escrito, dados.size() - escrito);
        if (n < 0)
            break;
        escrito += n;
    }
    // Waits while bytes remain queued, and stops when they are flushed or a wait fails. A short
    // write is caught later by the escrito test.
    while (p.bytesToWrite() > 0 && p.waitForBytesWritten(tempoEscritaMs())) {
    }
    // Closing standard input is what lets lp see the end of the job and exit.
    p.closeWriteChannel();
    // On time-out the process is killed and given one second to be reaped before the error is
    // raised.
    if (!p.waitForFinished(tempoEscritaMs())) {
        p.kill();
        p.waitForFinished(1000);
        throw ErroImpressora(Etapa::Escrita, m_porta.nome,
                             Textos::tr("a fila de impressão não respondeu a tempo"));
    }
    const QString resposta =
        QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput()).trimmed();
    // A short write, an abnormal exit or a non-zero exit code raises lp's own output, standard
    // error first, or a generic refusal when lp printed nothing.
    if (escrito < dados.size() || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw ErroImpressora(
            Etapa::Escrita, m_porta.nome,
            resposta.isEmpty() ? Textos::tr("a fila de impressão recusou a etiqueta") : resposta);
    qCInfo(lcImpressao).noquote() << "label queued on" << m_porta.nome << resposta;
}

// Blank or whitespace-only text sends nothing. Otherwise the UTF-8 bytes are sent with CRLF
// appended.
void SaidaImpressora::enviaTexto(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return;
    envia(texto.toUtf8() + "\r\n");
}

// Builds the output for the port name and sends the text once. Any ErroImpressora reaches the
// caller.
void EnviaTextoImpressora(const QString &texto, const QString &porta, bool unicode)
{
    Q_UNUSED(unicode);
    SaidaImpressora(porta).enviaTexto(texto);
}

} // namespace impressao
