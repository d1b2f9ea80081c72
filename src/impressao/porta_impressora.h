#pragma once

#include "db_error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace impressao {

// What a printer port name means on this machine. The station keeps one name per console
// (PORTA_IMPRESSORA_1 of the station's row, or the operator's last choice), in these forms:
//   "TSPRN"                 the default CUPS queue, as a raw job
//   a CUPS queue name       that queue, as a raw job ("zebra_doca1")
//   a device path           /dev/usb/lp0, /dev/ttyS0, /dev/ttyUSB0 ... (a character device);
//                           also a file that already exists in a folder the installer listed
//   "host:port"             a raw TCP connection ("192.168.10.50:9100", "[fe80::1]:9100")
//   "LPTn", "COMn", "PRN"   names of older configurations: the device the settings map them
//                           to (LPTn /dev/usb/lp(n-1), COMn /dev/ttyS(n-1), PRN /dev/usb/lp0
//                           unless PORT.INI says otherwise), with a warning in the log
// Anything else (a Windows share, a path elsewhere, a name with other characters) is refused:
// a label never writes to an arbitrary file.
enum class TipoPorta { Recusada, FilaPadrao, FilaCups, Dispositivo, Rede };

struct Porta
{
    TipoPorta tipo = TipoPorta::Recusada;
    QString nome;        // as configured
    QString destino;     // the CUPS queue, the device path or the host
    quint16 porta = 0;   // TCP port
    bool legado = false; // an older name mapped to a device
    QString motivo;      // why it was refused
};

// The default mapping of an older name ("LPT2" -> /dev/usb/lp1, "COM1" -> /dev/ttyS0,
// "PRN" -> /dev/usb/lp0); empty when the name is not one of them.
QString dispositivoPadrao(const QString &nomeLegado);

// Reads a port name, with the older names' devices and the device folders of PORT.INI.
// Device paths are checked on the file system: the path must exist and, with its links
// resolved, be a character device under /dev or a file in a listed folder.
Porta interpretaPorta(const QString &nome);

// A failure of the printer output, by the step where it happened. The message is the
// module's text for the step; the cause (the system's words) follows on its own line.
class ErroImpressora : public data::AppError
{
public:
    enum class Etapa { Nome, Abertura, Escrita, Fechamento };
    ErroImpressora(Etapa etapa, const QString &porta, const QString &causa, int codigo = 0);
    Etapa etapa() const { return m_etapa; }
    // the system's error number when the system said one, else EIO
    int codigoSistema() const { return m_codigo; }
    const QString &porta() const { return m_porta; }
    const QString &causa() const { return m_causa; }
    // "Problemas ao abrir conexão com a porta X da impressora !" and the cause.
    static QString textoConexao(const QString &porta);

private:
    Etapa m_etapa;
    QString m_porta;
    QString m_causa;
    int m_codigo;
};

// Sends bytes to a printer port and reports success only when every byte was written (for
// CUPS: when the queue accepted the job). Nothing waits for ever: connecting, writing and
// the CUPS submission each have a time limit. Failures raise ErroImpressora.
class SaidaImpressora
{
public:
    explicit SaidaImpressora(const Porta &porta) : m_porta(porta) {}
    explicit SaidaImpressora(const QString &nome) : m_porta(interpretaPorta(nome)) {}
    const Porta &porta() const { return m_porta; }
    void envia(const QByteArray &dados);
    // One text as EnviaTextoImpressora sends it.
    void enviaTexto(const QString &texto);

    // Time limits in milliseconds (a label printer answers in a few of them).
    static int tempoConexaoMs();
    static int tempoEscritaMs();

private:
    void enviaRede(const QByteArray &dados);
    void enviaDispositivo(const QByteArray &dados);
    void enviaCups(const QByteArray &dados);

    Porta m_porta;
};

// Sends one text to a printer port: nothing when it trims to empty; otherwise the text in
// UTF-8 and a line break. Any failure raises "Problemas ao abrir conexão com a porta ... da
// impressora !" (an ErroImpressora). The Unicode flag says a label carries decoded Unicode
// text; UTF-8 serves both.
void EnviaTextoImpressora(const QString &texto, const QString &porta, bool unicode);

} // namespace impressao
