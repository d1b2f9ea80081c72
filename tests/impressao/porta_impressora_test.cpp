// Printer ports as this machine has them: what each configured name means, which names are
// refused, and labels sent through each form to something the test can read (a TCP listener,
// a pseudo-terminal, a device file in a listed folder, a stand-in for CUPS's lp). The port
// settings file keeps the station's and the GRF dialog's ports apart.

#include "apoio_impressao.h"
#include "configuracao_portas.h"
#include "porta_impressora.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

using namespace impressao;

namespace {

class PortaTest : public ::testing::Test
{
protected:
    apoio::PastasUsuario pastas;
    QString pastaDispositivos() const
    {
        const QString p = pastas.caminho() + QStringLiteral("/dispositivos");
        QDir().mkpath(p);
        return p;
    }
    QString arquivoDispositivo(const QString &nome) const
    {
        const QString f = pastaDispositivos() + u'/' + nome;
        QFile arquivo(f);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        return f;
    }
    static QByteArray conteudo(const QString &f)
    {
        QFile a(f);
        return a.open(QIODevice::ReadOnly) ? a.readAll() : QByteArray("<missing>");
    }
};

} // namespace

TEST_F(PortaTest, EachFormOfAPortNameMeansOneKindOfOutput)
{
    apoio::Pty pty;
    pastas.permitePasta(pastaDispositivos());
    const QString arquivo = arquivoDispositivo(QStringLiteral("zebra"));
    struct Caso
    {
        QString nome;
        TipoPorta tipo;
        QString destino;
        quint16 porta;
    };
    const Caso casos[] = {
        {QStringLiteral("TSPRN"), TipoPorta::FilaPadrao, {}, 0},
        {QStringLiteral("tsprn"), TipoPorta::FilaPadrao, {}, 0},
        {QStringLiteral("zebra_doca1"), TipoPorta::FilaCups, QStringLiteral("zebra_doca1"), 0},
        {QStringLiteral("Zebra-ZT230.doca"), TipoPorta::FilaCups,
         QStringLiteral("Zebra-ZT230.doca"), 0},
        {QStringLiteral("192.168.10.50:9100"), TipoPorta::Rede, QStringLiteral("192.168.10.50"),
         9100},
        {QStringLiteral("etiquetas.frigorifico.local:6101"), TipoPorta::Rede,
         QStringLiteral("etiquetas.frigorifico.local"), 6101},
        {QStringLiteral("[::1]:9100"), TipoPorta::Rede, QStringLiteral("::1"), 9100},
        {QStringLiteral(" localhost:9100 "), TipoPorta::Rede, QStringLiteral("localhost"), 9100},
        {pty.dispositivo(), TipoPorta::Dispositivo, pty.dispositivo(), 0},
        {arquivo, TipoPorta::Dispositivo, arquivo, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        const Porta p = interpretaPorta(c.nome);
        EXPECT_EQ(p.tipo, c.tipo) << p.motivo.toStdString();
        EXPECT_EQ(p.destino, c.destino);
        EXPECT_EQ(p.porta, c.porta);
        EXPECT_FALSE(p.legado);
    }
}

TEST_F(PortaTest, NamesThatCouldWriteAnywhereElseAreRefused)
{
    pastas.permitePasta(pastaDispositivos());
    // a link inside the listed folder that leads out of it
    const QString link = pastaDispositivos() + QStringLiteral("/saida");
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc/hostname"), link));
    const QString foraDaPasta = pastas.caminho() + QStringLiteral("/fora");
    QFile(foraDaPasta).open(QIODevice::WriteOnly);
    const QString recusados[] = {
        QString(),
        QStringLiteral("   "),
        QStringLiteral("\\\\servidor\\zebra"),            // a Windows share
        QStringLiteral("/etc/passwd"),                    // a file, not a device
        QStringLiteral("/tmp/etiqueta.txt"),              // does not exist, and never created
        foraDaPasta,                                      // exists, outside the listed folders
        pastaDispositivos() + QStringLiteral("/../fora"), // climbs out of the listed folder
        link,
        pastaDispositivos(),         // the folder itself
        QStringLiteral("/dev/null"), // a device, but no printer's
        QStringLiteral("/dev/zero"),
        QStringLiteral("/dev/../etc/passwd"),
        QStringLiteral("relativo/lp0"),
        QStringLiteral("-d"), // would be read as an option of lp
        QStringLiteral("fila com espaço"),
        QStringLiteral("fila;rm -rf ~"),
        QStringLiteral("impressora:0"),
        QStringLiteral("impressora:65536"),
        QStringLiteral("impressora:91a0"),
        QStringLiteral("impressora:"),
        QStringLiteral("impres sora:9100"),
        QStringLiteral("-impressora:9100"),
        QStringLiteral("[zz::1]:9100"),
    };
    for (const QString &nome : recusados) {
        SCOPED_TRACE(nome.toStdString());
        const Porta p = interpretaPorta(nome);
        EXPECT_EQ(p.tipo, TipoPorta::Recusada) << p.destino.toStdString();
        EXPECT_FALSE(p.motivo.isEmpty());
        // sending to it fails with the port message before anything is opened
        try {
            SaidaImpressora(nome).envia("^XA^XZ");
            ADD_FAILURE() << "sent";
        } catch (const ErroImpressora &e) {
            EXPECT_EQ(e.etapa(), ErroImpressora::Etapa::Nome);
            EXPECT_TRUE(e.message().startsWith(
                QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !")
                    .arg(nome.trimmed())))
                << e.message().toStdString();
        }
    }
    EXPECT_EQ(conteudo(QStringLiteral("/etc/hostname")).contains("^XA"), false);
}

TEST_F(PortaTest, OlderNamesGoToTheDeviceTheSettingsMapThemTo)
{
    EXPECT_EQ(dispositivoPadrao(QStringLiteral("LPT1")), "/dev/usb/lp0");
    EXPECT_EQ(dispositivoPadrao(QStringLiteral("lpt3")), "/dev/usb/lp2");
    EXPECT_EQ(dispositivoPadrao(QStringLiteral("COM2")), "/dev/ttyS1");
    EXPECT_EQ(dispositivoPadrao(QStringLiteral("PRN")), "/dev/usb/lp0");
    EXPECT_EQ(dispositivoPadrao(QStringLiteral("LPT0")), "");

    apoio::Pty pty;
    pastas.permitePasta(pastaDispositivos());
    const QString arquivo = arquivoDispositivo(QStringLiteral("lp-doca"));
    {
        QSettings s(arquivoPortas(), QSettings::IniFormat);
        s.setValue(QStringLiteral("DispositivosImpressora/PRN"), arquivo);
        s.setValue(QStringLiteral("DispositivosImpressora/COM1"), pty.dispositivo());
    }
    const Porta prn = interpretaPorta(QStringLiteral("prn"));
    EXPECT_EQ(prn.tipo, TipoPorta::Dispositivo) << prn.motivo.toStdString();
    EXPECT_EQ(prn.destino, arquivo);
    EXPECT_TRUE(prn.legado);
    SaidaImpressora(QStringLiteral("PRN")).envia("^XA^FDprn^FS^XZ");
    EXPECT_EQ(conteudo(arquivo), "^XA^FDprn^FS^XZ");

    SaidaImpressora(QStringLiteral("COM1")).envia("^XA^FDcom1^FS^XZ");
    EXPECT_EQ(pty.le(15), "^XA^FDcom1^FS^XZ");

    // mapped to something that is not a printer device: refused like the name itself
    {
        QSettings s(arquivoPortas(), QSettings::IniFormat);
        s.setValue(QStringLiteral("DispositivosImpressora/LPT2"), QStringLiteral("/etc/passwd"));
    }
    EXPECT_EQ(interpretaPorta(QStringLiteral("LPT2")).tipo, TipoPorta::Recusada);
}

TEST_F(PortaTest, ALabelReachesEachKindOfPortByteForByte)
{
    const QByteArray etiqueta =
        QByteArray("^XA^CI28^FO20,20^A0N,30,30^FDAçougue São João^FS^XZ\r\n") +
        QByteArray(20000, 'x'); // more than one write of the socket
    // the network
    apoio::ImpressoraTcp rede;
    SaidaImpressora(rede.endereco()).envia(etiqueta);
    std::vector<QByteArray> r = rede.recebidos(1);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], etiqueta);

    // a serial line
    apoio::Pty pty;
    SaidaImpressora(pty.dispositivo()).envia(etiqueta.left(200));
    EXPECT_EQ(pty.le(200), etiqueta.left(200));

    // a device file the installer listed: written after what it held, never truncated
    pastas.permitePasta(pastaDispositivos());
    const QString arquivo = arquivoDispositivo(QStringLiteral("impressora"));
    SaidaImpressora(arquivo).envia("primeira");
    SaidaImpressora(arquivo).envia(etiqueta);
    EXPECT_EQ(conteudo(arquivo), "primeira" + etiqueta);

    // CUPS: a raw job on the queue named, or on the default queue
    {
        apoio::LpFalso lp;
        SaidaImpressora(QStringLiteral("zebra_doca1")).envia(etiqueta);
        EXPECT_EQ(lp.argumentos(), (QStringList{"-o", "raw", "-d", "zebra_doca1", "-"}));
        EXPECT_EQ(lp.recebido(), etiqueta);
        SaidaImpressora(QStringLiteral("TSPRN")).envia("^XA^XZ");
        EXPECT_EQ(lp.argumentos(), (QStringList{"-o", "raw", "-"}));
        EXPECT_EQ(lp.recebido(), etiqueta + "^XA^XZ");
    }
}

TEST_F(PortaTest, APrinterThatDoesNotTakeTheLabelIsAFailureNeverASuccess)
{
    // nobody listens
    const apoio::PortaFechada fechada;
    const QString endereco = fechada.endereco();
    try {
        SaidaImpressora(endereco).envia("^XA^XZ");
        ADD_FAILURE() << "no printer, yet sent";
    } catch (const ErroImpressora &e) {
        EXPECT_EQ(e.etapa(), ErroImpressora::Etapa::Abertura);
        EXPECT_TRUE(e.message().startsWith("Problemas ao abrir conexão com a porta " + endereco));
    }
    // the queue refuses the job
    apoio::LpFalso lp(0);
    try {
        SaidaImpressora(QStringLiteral("zebra_doca1")).envia("^XA^XZ");
        ADD_FAILURE() << "refused job reported as sent";
    } catch (const ErroImpressora &e) {
        EXPECT_EQ(e.etapa(), ErroImpressora::Etapa::Escrita);
        EXPECT_TRUE(e.message().contains("The printer or class does not exist"))
            << e.message().toStdString();
    }
    // a device that went away between the choice and the label
    pastas.permitePasta(pastaDispositivos());
    const QString arquivo = arquivoDispositivo(QStringLiteral("sumiu"));
    const Porta p = interpretaPorta(arquivo);
    ASSERT_EQ(p.tipo, TipoPorta::Dispositivo);
    QFile::remove(arquivo);
    EXPECT_THROW(SaidaImpressora(p).envia("^XA^XZ"), ErroImpressora);
    EXPECT_FALSE(QFile::exists(arquivo)); // never created
}

TEST_F(PortaTest, ABlankTextSendsNothingAndATextGoesWithALineBreak)
{
    apoio::ImpressoraTcp rede;
    EnviaTextoImpressora(QStringLiteral("  \r\n "), rede.endereco(), false);
    EnviaTextoImpressora(QStringLiteral("^XA^FDÉ^FS^XZ"), rede.endereco(), true);
    const std::vector<QByteArray> r = rede.recebidos(1);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], QStringLiteral("^XA^FDÉ^FS^XZ\r\n").toUtf8());
}

TEST_F(PortaTest, TheStationsAndTheGrfPortsAreRememberedApartInTheUsersFolder)
{
    EXPECT_TRUE(arquivoPortas().startsWith(pastas.caminho())) << arquivoPortas().toStdString();
    EXPECT_EQ(lePortaEstacao(QStringLiteral("da-estacao")), "da-estacao");
    EXPECT_FALSE(lePortaGrf().has_value());
    // another section of the same file (the serial ports' settings) stays as it was
    {
        QSettings s(arquivoPortas(), QSettings::IniFormat);
        s.setValue(QStringLiteral("ComPortLeitor/Port"), QStringLiteral("/dev/ttyUSB0"));
    }
    gravaPortaEstacao(QStringLiteral("192.168.0.9:9100"));
    gravaPortaGrf(QStringLiteral("COM2"));
    gravaPortaEstacao(QStringLiteral("zebra_doca1"));
    EXPECT_EQ(lePortaEstacao({}), "zebra_doca1");
    EXPECT_EQ(lePortaGrf().value_or(QString()), "COM2");
    QSettings s(arquivoPortas(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("ComPortLeitor/Port")).toString(), "/dev/ttyUSB0");
    EXPECT_EQ(s.value(QStringLiteral("F_ExpedicaoNovo/PORT")).toString(), "zebra_doca1");
    EXPECT_EQ(s.value(QStringLiteral("TF_PortaImpressao/PORTA")).toString(), "COM2");
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + QStringLiteral("/PORT.INI")));
}
