/*
 * Turns a scale's parameter row into serial port settings, applies such settings to a QSerialPort,
 * and stores them per section in a local INI file. configuracaoDoRegistro and LeConfiguracaoPorta
 * both start from settings already held and change only what they accept. aplicaConfiguracao then
 * pushes the result to the port. GravaConfiguracaoPorta and LeConfiguracaoPorta agree through the
 * text spellings of parity, flow control and stop bits, and through velocidadesPadrao, which
 * decides whether a rate is stored as a number or as a custom rate.
 */
#include "configuracao_porta.h"

#include "configuracao_leitor.h"

#include <QDir>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSettings>
#include <QStandardPaths>

namespace devices {

namespace {
Q_LOGGING_CATEGORY(lcPorta, "expedicao.porta")

QString pastaOuPadrao(const QString &pasta)
{
    // A blank or whitespace-only folder means the station's local folder. The slash is added so a
    // file name can be appended directly: "/tmp" becomes "/tmp/".
    QString p = pasta.trimmed().isEmpty() ? RetornaPastaLocal() : pasta;
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}
} // namespace

const QList<qint32> &velocidadesPadrao()
{
    // Built once on first use and shared by two callers: configuracaoDoRegistro accepts only these
    // rates, and GravaConfiguracaoPorta stores any other rate as custom.
    static const QList<qint32> lista{110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                     19200, 38400, 56000, 57600, 115200, 128000, 256000};
    return lista;
}

BitsParada bitsParadaDe(double valor)
{
    // Exact comparisons are enough because 1.0 and 1.5 are exactly representable. A column read as
    // 0 because it is unset, or holding 2, gives two stop bits.
    if (valor == 1.0)
        return BitsParada::Um;
    if (valor == 1.5)
        return BitsParada::UmEMeio;
    return BitsParada::Dois;
}

ConfiguracaoPorta configuracaoDoRegistro(const TParametrizacaoPeriferico &p,
                                         const ConfiguracaoPorta &atual)
{
    // Starts from the port's current settings so a rejected rate or data-bit count keeps what the
    // port already had; for example, a BitsSegundos of 0 from an empty column leaves 9600 in
    // place.
    ConfiguracaoPorta c = atual;
    c.porta = p.PortaComunicacao;
    if (velocidadesPadrao().contains(p.BitsSegundos))
        c.velocidade = p.BitsSegundos;
    if (p.BitsDados >= 5 && p.BitsDados <= 8)
        c.bitsDados = p.BitsDados;
    c.bitsParada = bitsParadaDe(p.BitsParada);
    c.paridade = p.Paridade;
    c.fluxo = p.ControleFluxo;
    return c;
}

QString dispositivoSerial(const QString &porta)
{
    QString aviso;
    const QString dispositivo = nomePortaLinux(porta, &aviso);
    // nomePortaLinux fills the warning only when it rewrote the name, so device paths pass through
    // without a log line.
    if (!aviso.isEmpty())
        qCWarning(lcPorta) << "port" << porta.trimmed() << "is a Windows name: using"
                           << dispositivo;
    return dispositivo;
}

void aplicaConfiguracao(const ConfiguracaoPorta &c, QSerialPort &porta)
{
    // The name is set only while the port is closed, so an open port keeps its device and receives
    // only the line settings below.
    if (!porta.isOpen())
        porta.setPortName(dispositivoSerial(c.porta));
    // The setters' results are not checked, so a value the port refuses shows only through the
    // port's own error state.
    porta.setBaudRate(c.velocidade);
    porta.setDataBits(QSerialPort::DataBits(c.bitsDados));
    switch (c.bitsParada) {
    case BitsParada::Um:
        porta.setStopBits(QSerialPort::OneStop);
        break;
    case BitsParada::UmEMeio:
        qCWarning(lcPorta) << "one and a half stop bits do not exist here: using two on" << c.porta;
        porta.setStopBits(QSerialPort::TwoStop);
        break;
    case BitsParada::Dois:
        porta.setStopBits(QSerialPort::TwoStop);
        break;
    }
    switch (c.paridade) {
    case ppNenhum:
        porta.setParity(QSerialPort::NoParity);
        break;
    case ppPar:
        porta.setParity(QSerialPort::EvenParity);
        break;
    case ppImpar:
        porta.setParity(QSerialPort::OddParity);
        break;
    case ppMarca:
        porta.setParity(QSerialPort::MarkParity);
        break;
    case ppEspaco:
        porta.setParity(QSerialPort::SpaceParity);
        break;
    }
    switch (c.fluxo) {
    case cfNenhum:
        porta.setFlowControl(QSerialPort::NoFlowControl);
        break;
    case cfHardware:
        porta.setFlowControl(QSerialPort::HardwareControl);
        break;
    case cfSoftware:
        porta.setFlowControl(QSerialPort::SoftwareControl);
        break;
    }
}

QString textoParidade(TParidadePeriferico p)
{
    switch (p) {
    case ppNenhum:
        return QStringLiteral("None");
    case ppPar:
        return QStringLiteral("Even");
    case ppImpar:
        return QStringLiteral("Odd");
    case ppMarca:
        return QStringLiteral("Mark");
    case ppEspaco:
        return QStringLiteral("Space");
    }
    // Reached only for a value outside the enumeration, which gets the same spelling as ppNenhum;
    // the other two text functions below fall back the same way.
    return QStringLiteral("None");
}

QString textoFluxo(TControleFluxo f)
{
    switch (f) {
    case cfNenhum:
        return QStringLiteral("None");
    case cfHardware:
        return QStringLiteral("Hardware");
    case cfSoftware:
        return QStringLiteral("Software");
    }
    return QStringLiteral("None");
}

QString textoBitsParada(BitsParada b)
{
    switch (b) {
    case BitsParada::Um:
        return QStringLiteral("1");
    case BitsParada::UmEMeio:
        return QStringLiteral("1.5");
    case BitsParada::Dois:
        return QStringLiteral("2");
    }
    return QStringLiteral("1");
}

void GravaConfiguracaoPorta(const ConfiguracaoPorta &c, const QString &secao, const QString &pasta,
                            const QString &arquivo)
{
    QSettings ini(pastaOuPadrao(pasta) + arquivo, QSettings::IniFormat);
    ini.beginGroup(secao);
    ini.setValue(QStringLiteral("Port"), c.porta);
    // A listed rate is stored as a number, and any CustomBaudRate left by an earlier custom rate
    // is removed. 250000 is not listed, so it becomes BaudRate=Custom with CustomBaudRate=250000.
    if (velocidadesPadrao().contains(c.velocidade)) {
        ini.setValue(QStringLiteral("BaudRate"), c.velocidade);
        ini.remove(QStringLiteral("CustomBaudRate"));
    } else {
        ini.setValue(QStringLiteral("BaudRate"), QStringLiteral("Custom"));
        ini.setValue(QStringLiteral("CustomBaudRate"), c.velocidade);
    }
    ini.setValue(QStringLiteral("StopBits"), textoBitsParada(c.bitsParada));
    ini.setValue(QStringLiteral("DataBits"), c.bitsDados);
    ini.setValue(QStringLiteral("Parity"), textoParidade(c.paridade));
    ini.setValue(QStringLiteral("FlowControl"), textoFluxo(c.fluxo));
    ini.endGroup();
    ini.sync();
    // a settings file that cannot be written costs the next start its settings, nothing more
    if (ini.status() != QSettings::NoError)
        qCWarning(lcPorta) << "cannot write the port settings to" << ini.fileName();
}

bool LeConfiguracaoPorta(ConfiguracaoPorta &c, const QString &secao, const QString &pasta,
                         const QString &arquivo)
{
    QSettings ini(pastaOuPadrao(pasta) + arquivo, QSettings::IniFormat);
    // Checked before beginGroup so that a missing file or section returns false and leaves c
    // untouched; all changes go to the copy lida and reach c only at the end.
    if (!ini.childGroups().contains(secao))
        return false;
    ini.beginGroup(secao);
    ConfiguracaoPorta lida = c;
    lida.porta = ini.value(QStringLiteral("Port"), c.porta).toString();
    const QString velocidade = ini.value(QStringLiteral("BaudRate")).toString();
    bool ok = false;
    // "Custom" redirects to CustomBaudRate. Any positive number is accepted, not only the listed
    // rates, and text that is not a number leaves the rate as it was.
    const int v = (velocidade == QLatin1String("Custom")
                       ? ini.value(QStringLiteral("CustomBaudRate")).toString()
                       : velocidade)
                      .toInt(&ok);
    if (ok && v > 0)
        lida.velocidade = v;
    const QString parada = ini.value(QStringLiteral("StopBits")).toString();
    // Only the exact spellings written by textoBitsParada match ("1", "1.5", "2"); anything else
    // keeps the current value, and parity and flow control below are read the same way.
    for (BitsParada b : {BitsParada::Um, BitsParada::UmEMeio, BitsParada::Dois})
        if (parada == textoBitsParada(b))
            lida.bitsParada = b;
    const int dados = ini.value(QStringLiteral("DataBits")).toInt(&ok);
    if (ok && dados >= 5 && dados <= 8)
        lida.bitsDados = dados;
    const QString paridade = ini.value(QStringLiteral("Parity")).toString();
    for (TParidadePeriferico p : {ppNenhum, ppPar, ppImpar, ppMarca, ppEspaco})
        if (paridade == textoParidade(p))
            lida.paridade = p;
    const QString fluxo = ini.value(QStringLiteral("FlowControl")).toString();
    for (TControleFluxo f : {cfNenhum, cfHardware, cfSoftware})
        if (fluxo == textoFluxo(f))
            lida.fluxo = f;
    ini.endGroup();
    c = lida;
    return true;
}

} // namespace devices
