/*
 * Converts a reader's serial-port settings, taken from a terminal's database row or from an INI
 * file section, into QSerialPort values collected in a ConfiguracaoLeitor. Each setting passes
 * through its own converter. Unusable rate, data bits or flow control become an empty optional,
 * while stop bits and parity always fall back to a value and may produce a warning.
 * configuracaoDoTerminal fills every field from the row. carregaArquivo overwrites only the fields
 * whose keys the section contains, so it can be layered over a configuration that is already
 * filled. Warnings accumulate in avisos.
 */
#include "configuracao_leitor.h"

#include "configuracao_porta.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace devices {

namespace {
QString texto(const QVariant &v)
{
    // Trimming lets " 9600 " parse as a number.
    return v.isNull() ? QString() : v.toString().trimmed();
}

bool igual(const QString &a, const char *b)
{
    // The literal is decoded as UTF-8 so that an accented word such as "Ímpar" compares correctly.
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}
} // namespace

QString nomePortaLinux(const QString &porta, QString *aviso)
{
    const QString nome = porta.trimmed();
    static const QRegularExpression com(QStringLiteral("^COM([0-9]{1,3})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(nome);
    // Anything not of the form COM followed by one to three digits, and also COM0, is returned
    // trimmed but otherwise unchanged.
    if (!m.hasMatch() || m.captured(1).toInt() < 1)
        return nome;
    // COM ports count from 1 and ttyS devices from 0, so "COM1" becomes "/dev/ttyS0" and "com12"
    // becomes "/dev/ttyS11".
    const QString dispositivo = QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    if (aviso)
        *aviso = QStringLiteral("porta \"%1\" configurada com nome do Windows: usando %2")
                     .arg(nome, dispositivo);
    return dispositivo;
}

std::optional<qint32> velocidade(const QVariant &bitsSegundos)
{
    bool ok = false;
    const int v = texto(bitsSegundos).toInt(&ok);
    if (!ok)
        return std::nullopt;
    // Only these rates are accepted; 115200, or text that is not a number, gives an empty
    // optional.
    switch (v) {
    case 2400:
    case 4800:
    case 9600:
    case 14400:
    case 19200:
    case 38400:
        return v;
    default:
        return std::nullopt;
    }
}

std::optional<QSerialPort::DataBits> bitsDados(const QVariant &bits)
{
    bool ok = false;
    const int v = texto(bits).toInt(&ok);
    // Values 5 to 8 map directly onto the DataBits enumerators.
    if (!ok || v < 5 || v > 8)
        return std::nullopt;
    return QSerialPort::DataBits(v);
}

QSerialPort::StopBits bitsParada(const QVariant &bits, QString *aviso)
{
    bool ok = false;
    // A decimal comma is accepted, so "1,5" reads as 1.5.
    const double v = texto(bits).replace(u',', u'.').toDouble(&ok);
    if (ok && v == 1.0)
        return QSerialPort::OneStop;
    if (ok && v == 1.5 && aviso)
        *aviso = QStringLiteral("1,5 bits de parada não existem em portas POSIX: usando 2");
    // Anything other than exactly 1 gives two stop bits, including empty or unreadable text; only
    // 1.5 adds a warning.
    return QSerialPort::TwoStop;
}

QSerialPort::Parity paridade(const QVariant &t, QString *aviso)
{
    const QString p = texto(t);
    // An empty or null value gives no parity and adds a warning.
    if (p.isEmpty()) {
        if (aviso)
            *aviso = QStringLiteral("paridade não configurada: usando nenhuma");
        return QSerialPort::NoParity;
    }
    if (igual(p, "Nenhum"))
        return QSerialPort::NoParity;
    if (igual(p, "Par"))
        return QSerialPort::EvenParity;
    if (igual(p, "Ímpar"))
        return QSerialPort::OddParity;
    if (igual(p, "Marca"))
        return QSerialPort::MarkParity;
    // Any text not recognised above, including a misspelling, becomes space parity with no
    // warning.
    return QSerialPort::SpaceParity;
}

std::optional<QSerialPort::FlowControl> controleFluxo(const QVariant &t)
{
    const QString f = texto(t);
    if (igual(f, "Nenhum"))
        return QSerialPort::NoFlowControl;
    if (igual(f, "Hardware"))
        return QSerialPort::HardwareControl;
    if (igual(f, "Software"))
        return QSerialPort::SoftwareControl;
    // Empty text also yields an empty optional here, unlike parity.
    return std::nullopt;
}

ConfiguracaoLeitor configuracaoDoTerminal(const QVariantMap &linha)
{
    ConfiguracaoLeitor c;
    // Only non-empty warnings are kept.
    auto aviso = [&c](const QString &a) {
        if (!a.isEmpty())
            c.avisos.append(a);
    };
    QString a;
    c.porta = nomePortaLinux(texto(linha.value(QStringLiteral("PORTA_LEITOR"))), &a);
    aviso(a);
    c.baudRate = velocidade(linha.value(QStringLiteral("BITS_SEGUNDOS_LEITOR")));
    c.dataBits = bitsDados(linha.value(QStringLiteral("BITS_DADOS_LEITOR")));
    // The converters write the warning only when there is one, so it is cleared between calls;
    // otherwise the previous warning would be appended again.
    a.clear();
    c.stopBits = bitsParada(linha.value(QStringLiteral("BITS_PARADA_LEITOR")), &a);
    aviso(a);
    a.clear();
    c.parity = paridade(linha.value(QStringLiteral("PARIDADE_LEITOR")), &a);
    aviso(a);
    c.flowControl = controleFluxo(linha.value(QStringLiteral("CONTROLE_FLUXO_LEITOR")));
    return c;
}

QString arquivoPortaLeitor()
{
    // The file name is appended directly, with no separator added here.
    return RetornaPastaLocal() + QStringLiteral("PORTLEITOR.INI");
}

bool carregaArquivo(ConfiguracaoLeitor &c, const QString &arquivo, const QString &secao)
{
    // A missing file or a missing section returns false and leaves c untouched.
    if (!QFileInfo::exists(arquivo))
        return false;
    QSettings ini(arquivo, QSettings::IniFormat);
    if (!ini.childGroups().contains(secao))
        return false;
    ini.beginGroup(secao);
    auto valor = [&ini](const char *chave) { return ini.value(QLatin1String(chave)); };
    QString a;
    // A key that is present replaces the field even when its value is invalid; for example, an
    // unusable BaudRate resets the rate to an empty optional.
    if (ini.contains(QStringLiteral("Port"))) {
        c.porta = nomePortaLinux(valor("Port").toString(), &a);
        if (!a.isEmpty())
            c.avisos.append(a);
    }
    if (ini.contains(QStringLiteral("BaudRate")))
        c.baudRate = velocidade(valor("BaudRate"));
    if (ini.contains(QStringLiteral("DataBits")))
        c.dataBits = bitsDados(valor("DataBits"));
    if (ini.contains(QStringLiteral("StopBits"))) {
        a.clear();
        c.stopBits = bitsParada(valor("StopBits"), &a);
        if (!a.isEmpty())
            c.avisos.append(a);
    }
    if (ini.contains(QStringLiteral("Parity"))) {
        a.clear();
        c.parity = paridade(valor("Parity"), &a);
        if (!a.isEmpty())
            c.avisos.append(a);
    }
    if (ini.contains(QStringLiteral("FlowControl")))
        c.flowControl = controleFluxo(valor("FlowControl"));
    ini.endGroup();
    return true;
}

} // namespace devices
