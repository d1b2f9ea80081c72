#pragma once

#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace devices {

// How a serial scanner is opened: the Linux device and the port settings. A setting left
// empty keeps what the port has (the suite leaves unknown values unchanged).
struct ConfiguracaoLeitor
{
    QString porta; // as Linux knows it: /dev/ttyS0, /dev/ttyUSB0, /dev/ttyACM0
    std::optional<qint32> baudRate;
    std::optional<QSerialPort::DataBits> dataBits;
    QSerialPort::StopBits stopBits = QSerialPort::TwoStop;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    std::optional<QSerialPort::FlowControl> flowControl;
    // What had to be changed to fit this machine (a Windows port name, 1.5 stop bits, a
    // parity left empty): written to the log by whoever opens the port.
    QStringList avisos;
};

// The scanner's settings of the terminal's reader row (upper-case column names:
// PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR,
// PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR). An empty port stays empty: the caller says the
// port is not configured.
ConfiguracaoLeitor configuracaoDoTerminal(const QVariantMap &linha);

// A Windows name "COMn" is the n-th serial port of a PC: /dev/ttyS(n-1). Anything else is
// taken as the device's own name. *aviso says when the name was changed.
QString nomePortaLinux(const QString &porta, QString *aviso = nullptr);

// 2400, 4800, 9600, 14400, 19200 and 38400 baud; any other value leaves the rate unchanged.
std::optional<qint32> velocidade(const QVariant &bitsSegundos);
// 5 to 8 data bits; anything else unchanged.
std::optional<QSerialPort::DataBits> bitsDados(const QVariant &bits);
// 1 is one stop bit; 1.5 would be one and a half, which POSIX ports do not have, so two
// (with *aviso); anything else two.
QSerialPort::StopBits bitsParada(const QVariant &bits, QString *aviso = nullptr);
// "Nenhum" none, "Par" even, "Ímpar" odd, "Marca" mark (without regard to case), anything
// else space. An empty value is no parity (with *aviso): a setting never filled in must not
// garble every code.
QSerialPort::Parity paridade(const QVariant &texto, QString *aviso = nullptr);
// "Nenhum" none, "Hardware", "Software"; anything else unchanged.
std::optional<QSerialPort::FlowControl> controleFluxo(const QVariant &texto);

// The reader settings file "PORTLEITOR.INI" in the user's configuration folder
// ($XDG_CONFIG_HOME/expedicao, ~/.config/expedicao by default).
QString arquivoPortaLeitor();
// The section of the file that holds the station's scanner.
inline constexpr char kSecaoLeitor[] = "ComPortLeitor";
// Overrides the settings with what the file's section holds (keys Port, BaudRate, DataBits,
// StopBits, Parity, FlowControl, spelled as the terminal's row spells them). Keys the file
// lacks keep their value; false when the file has no such section.
bool carregaArquivo(ConfiguracaoLeitor &c, const QString &arquivo,
                    const QString &secao = QString::fromLatin1(kSecaoLeitor));

} // namespace devices
