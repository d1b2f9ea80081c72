// The serial scanner: the terminal's settings as the port takes them, the reader settings
// file, and packets through a pseudo-terminal pair.

#include "configuracao_leitor.h"
#include "leitor_serial.h"
#include "par_pty.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using devices::ConfiguracaoLeitor;
using devices::LeitorSerial;

namespace {

QVariantMap linha(const QVariant &porta, const QVariant &baud, const QVariant &dados,
                  const QVariant &parada, const QVariant &paridade, const QVariant &fluxo)
{
    return {{QStringLiteral("PORTA_LEITOR"), porta},
            {QStringLiteral("BITS_SEGUNDOS_LEITOR"), baud},
            {QStringLiteral("BITS_DADOS_LEITOR"), dados},
            {QStringLiteral("BITS_PARADA_LEITOR"), parada},
            {QStringLiteral("PARIDADE_LEITOR"), paridade},
            {QStringLiteral("CONTROLE_FLUXO_LEITOR"), fluxo}};
}

} // namespace

TEST(ConfiguracaoLeitor, TheTerminalsRowBecomesPortSettings)
{
    struct Caso
    {
        QVariantMap linha;
        QString porta;
        std::optional<qint32> baud;
        std::optional<QSerialPort::DataBits> dados;
        QSerialPort::StopBits parada;
        QSerialPort::Parity paridade;
        std::optional<QSerialPort::FlowControl> fluxo;
        int avisos;
    };
    const QVariant nulo;
    const Caso casos[] = {
        {linha("/dev/ttyUSB0", 9600, 8, 1, "Nenhum", "Nenhum"), "/dev/ttyUSB0", 9600,
         QSerialPort::Data8, QSerialPort::OneStop, QSerialPort::NoParity,
         QSerialPort::NoFlowControl, 0},
        // a Windows name is the PC's serial port counted from zero, with a warning
        {linha("COM3", 19200, 7, 2, "Par", "Hardware"), "/dev/ttyS2", 19200, QSerialPort::Data7,
         QSerialPort::TwoStop, QSerialPort::EvenParity, QSerialPort::HardwareControl, 1},
        {linha("com1", 14400, 5, "1.5", "Ímpar", "Software"), "/dev/ttyS0", 14400,
         QSerialPort::Data5, QSerialPort::TwoStop, QSerialPort::OddParity,
         QSerialPort::SoftwareControl, 2}, // the name and the 1.5 stop bits
        // unknown values leave the port's own; any other stop bits are two
        {linha("/dev/ttyACM0", 115200, 9, 3, "Marca", "RTS"), "/dev/ttyACM0", std::nullopt,
         std::nullopt, QSerialPort::TwoStop, QSerialPort::MarkParity, std::nullopt, 0},
        {linha("/dev/ttyS1", 2400, 6, 0, "ímpar", "software"), "/dev/ttyS1", 2400,
         QSerialPort::Data6, QSerialPort::TwoStop, QSerialPort::OddParity,
         QSerialPort::SoftwareControl, 0},
        // a parity word the mapping does not know is space; an empty one is none, warned
        {linha("/dev/ttyS1", 38400, 8, 1, "impar", nulo), "/dev/ttyS1", 38400, QSerialPort::Data8,
         QSerialPort::OneStop, QSerialPort::SpaceParity, std::nullopt, 0},
        {linha("/dev/ttyS1", 4800, 8, nulo, nulo, nulo), "/dev/ttyS1", 4800, QSerialPort::Data8,
         QSerialPort::TwoStop, QSerialPort::NoParity, std::nullopt, 1},
        {linha(nulo, nulo, nulo, 1, "Nenhum", nulo), "", std::nullopt, std::nullopt,
         QSerialPort::OneStop, QSerialPort::NoParity, std::nullopt, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linha.value("PORTA_LEITOR").toString().toStdString() + " " +
                     c.linha.value("PARIDADE_LEITOR").toString().toStdString());
        const ConfiguracaoLeitor r = devices::configuracaoDoTerminal(c.linha);
        EXPECT_EQ(r.porta, c.porta);
        EXPECT_EQ(r.baudRate, c.baud);
        EXPECT_EQ(r.dataBits, c.dados);
        EXPECT_EQ(r.stopBits, c.parada);
        EXPECT_EQ(r.parity, c.paridade);
        EXPECT_EQ(r.flowControl, c.fluxo);
        EXPECT_EQ(r.avisos.size(), c.avisos) << r.avisos.join(" | ").toStdString();
    }
    // COM0 is no Windows port: the name stays as configured
    EXPECT_EQ(devices::nomePortaLinux("COM0"), "COM0");
}

TEST(ConfiguracaoLeitor, TheSettingsFileOverridesOnlyWhatItHolds)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("PORTLEITOR.INI");
    ConfiguracaoLeitor c =
        devices::configuracaoDoTerminal(linha("/dev/ttyUSB0", 9600, 8, 1, "Nenhum", "Nenhum"));
    EXPECT_FALSE(devices::carregaArquivo(c, arquivo)); // no file yet
    {
        QSettings ini(arquivo, QSettings::IniFormat);
        ini.setValue("Outro/Port", "/dev/ttyS9");
    }
    EXPECT_FALSE(devices::carregaArquivo(c, arquivo)); // no scanner section
    EXPECT_EQ(c.porta, "/dev/ttyUSB0");
    {
        QSettings ini(arquivo, QSettings::IniFormat);
        ini.setValue("ComPortLeitor/Port", "COM2");
        ini.setValue("ComPortLeitor/BaudRate", "19200");
        ini.setValue("ComPortLeitor/Parity", "Par");
    }
    ASSERT_TRUE(devices::carregaArquivo(c, arquivo));
    EXPECT_EQ(c.porta, "/dev/ttyS1");
    EXPECT_EQ(c.baudRate, 19200);
    EXPECT_EQ(c.parity, QSerialPort::EvenParity);
    // what the file does not hold stays as the terminal's row said
    EXPECT_EQ(c.dataBits, QSerialPort::Data8);
    EXPECT_EQ(c.stopBits, QSerialPort::OneStop);
    EXPECT_EQ(c.flowControl, QSerialPort::NoFlowControl);
    // the file lives in the user's configuration folder
    EXPECT_TRUE(devices::arquivoPortaLeitor().endsWith("/expedicao/PORTLEITOR.INI"));
}

TEST(LeitorSerial, PacketsEndWithCarriageReturnAndLineFeedHoweverTheyArrive)
{
    ParPty pty;
    LeitorSerial leitor;
    ConfiguracaoLeitor c;
    c.porta = pty.porta();
    c.baudRate = 9600;
    c.stopBits = QSerialPort::OneStop;
    ASSERT_TRUE(leitor.abrir(c)) << leitor.erro().toStdString();
    QSignalSpy pacotes(&leitor, &LeitorSerial::pacote);

    // one code split over three writes, then two codes in one write
    pty.escreve("0090100");
    pty.escreve("1101\r");
    QTest::qWait(50);
    EXPECT_EQ(pacotes.size(), 0); // a CR alone ends nothing
    pty.escreve("\n00902001101\r\nP7701\r\n");
    ASSERT_TRUE(esperaAte([&] { return pacotes.size() == 3; }, 5000)) << pacotes.size();
    EXPECT_EQ(pacotes[0][0].toString(), "00901001101");
    EXPECT_EQ(pacotes[1][0].toString(), "00902001101");
    EXPECT_EQ(pacotes[2][0].toString(), "P7701");

    // NUL padding: kept until the station asks to drop it
    pty.escreve(QByteArray("A1\0\r\n", 5));
    ASSERT_TRUE(esperaAte([&] { return pacotes.size() == 4; }, 5000)) << pacotes.size();
    EXPECT_EQ(pacotes[3][0].toString(), QString(QStringLiteral("A1") + QChar(0)));
    leitor.setDescartaNulos(true);
    pty.escreve(QByteArray("\0B2\0\0\r\n", 7));
    ASSERT_TRUE(esperaAte([&] { return pacotes.size() == 5; }, 5000)) << pacotes.size();
    EXPECT_EQ(pacotes[4][0].toString(), "B2");

    // a half-received code is thrown away with the buffers
    pty.escreve("99999");
    QTest::qWait(100);
    leitor.limpaBuffer();
    pty.escreve("00903001101\r\n");
    ASSERT_TRUE(esperaAte([&] { return pacotes.size() == 6; }, 5000)) << pacotes.size();
    EXPECT_EQ(pacotes[5][0].toString(), "00903001101");

    // the decision dialog's bell reaches the scanner
    ASSERT_TRUE(leitor.escreve(QByteArray(5, '\x07')));
    QByteArray sino;
    for (int i = 0; i < 100 && sino.size() < 5; ++i) {
        QTest::qWait(10);
        sino += pty.le();
    }
    EXPECT_EQ(sino, QByteArray(5, '\x07'));
}

TEST(LeitorSerial, APortThatCannotOpenSaysWhyAndAnUnpluggedOneSaysItFailed)
{
    LeitorSerial leitor;
    ConfiguracaoLeitor c;
    EXPECT_FALSE(leitor.abrir(c)); // no port configured
    EXPECT_FALSE(leitor.erro().isEmpty());
    c.porta = "/dev/naoexiste-leitor";
    EXPECT_FALSE(leitor.abrir(c));
    EXPECT_FALSE(leitor.conectado());
    EXPECT_FALSE(leitor.erro().isEmpty());
    EXPECT_FALSE(leitor.escreve("x"));

    ParPty pty;
    c.porta = pty.porta();
    ASSERT_TRUE(leitor.abrir(c)) << leitor.erro().toStdString();
    QSignalSpy falhas(&leitor, &LeitorSerial::falhou);
    pty.escreve("1\r\n");
    pty.encerra();
    ASSERT_TRUE(esperaAte([&] { return falhas.size() == 1; }, 5000)) << falhas.size();
    EXPECT_FALSE(leitor.conectado());
}
