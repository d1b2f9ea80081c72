// The peripheral parameters as the station reads them, the serial settings they give, the
// local settings file, and the frame reader's cutting of what arrives.

#include "configuracao_porta.h"
#include "parametrizacao_periferico.h"
#include "separador_quadros.h"

#include <QSerialPort>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace devices;

// A default-built record is not marked as parameterized, has UtilizaEstabilizacaoBalanca set to 1
// and no parity.
TEST(ParametrizacaoTest, ColumnsConvertAsTheStationReadsThem)
{
    const TParametrizacaoPeriferico vazio;
    EXPECT_FALSE(vazio.Parametrizado);
    EXPECT_EQ(vazio.UtilizaEstabilizacaoBalanca, 1);
    EXPECT_EQ(vazio.Paridade, ppNenhum);

    // Column names match without regard to case, as the lowercase nome_modelo_balanca shows, and
    // texts are upper-cased. VARIACAO_VERIFICACAO_PESO and EQUIP_CLAS_BITS_PARADA keep only 2 and
    // 1 of 2.4 and 1.4, while BITS_PARADA keeps 1.5.
    const TParametrizacaoPeriferico p = parametrizacaoDaLinha({
        {QStringLiteral("nome_modelo_balanca"), QStringLiteral("toledo")},
        {QStringLiteral("ROTINA"), QStringLiteral("f")},
        {QStringLiteral("PORTA"), QStringLiteral("com3")},
        {QStringLiteral("PORTA_LEITOR"), QStringLiteral("/dev/ttyUSB0")},
        {QStringLiteral("CARACTER_ESTAB"), QStringLiteral("ST")},
        {QStringLiteral("CARACTER_ZERADA"), QVariant()},
        {QStringLiteral("UTILIZA_ESTABILIZACAO_BALANCA"), QVariant()},
        {QStringLiteral("VARIACAO_VERIFICACAO_PESO"), 2.4},
        {QStringLiteral("BITS_PARADA"), 1.5},
        {QStringLiteral("EQUIP_CLAS_BITS_PARADA"), 1.4},
        {QStringLiteral("ARMAZENA_BUFFER"), 1},
        {QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"), 17},
        {QStringLiteral("COMUNICACAO"), QStringLiteral("s")},
    });
    // A record read from a row is marked as parameterized.
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.Balanca, "TOLEDO");
    EXPECT_EQ(p.TipoRotinaBalanca, "F");
    EXPECT_EQ(p.PortaComunicacao, "COM3");
    EXPECT_EQ(p.PortaComunicacaoLeitor, "/dev/ttyUSB0"); // a device path keeps its case
    EXPECT_EQ(p.CaracterEstab, "S");                     // only the first character marks
    EXPECT_EQ(p.CaracterOsc, "");
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 0); // a null column of a row read as 0
    EXPECT_DOUBLE_EQ(p.VariacaoVerificacaoPeso, 2);
    EXPECT_DOUBLE_EQ(p.BitsParada, 1.5);
    EXPECT_DOUBLE_EQ(p.EquipClasBitsParada, 1);
    // ARMAZENA_BUFFER 1 becomes true, and COMUNICACAO s is upper-cased to S.
    EXPECT_TRUE(p.ArmazenaBuffer);
    EXPECT_EQ(p.id_parametro_balanca_item.toInt(), 17);
    EXPECT_EQ(p.balancaComunicacao, "S");
}

TEST(ParametrizacaoTest, ParityAndFlowControlTexts)
{
    struct Caso
    {
        QVariant texto;
        TParidadePeriferico paridade;
    };
    // Matching ignores case but not accents: ímpar gives odd, while impar, like the empty string,
    // falls to space. A null value gives none rather than space.
    const Caso paridades[] = {
        {QStringLiteral("Nenhum"), ppNenhum},
        {QStringLiteral("PAR"), ppPar},
        {QStringLiteral("ímpar"), ppImpar},
        {QStringLiteral("impar"), ppEspaco},
        {QStringLiteral("Marca"), ppMarca},
        {QStringLiteral("Espaço"), ppEspaco},
        {QString(), ppEspaco},
        {QVariant(), ppNenhum}, // null: none, logged
    };
    for (const Caso &c : paridades)
        EXPECT_EQ(paridadeDoTexto(c.texto), c.paridade) << c.texto.toString().toStdString();
    // Flow control also matches without case. An unknown text returns the second argument, and
    // null gives none.
    EXPECT_EQ(controleFluxoDoTexto(QStringLiteral("hardware")), cfHardware);
    EXPECT_EQ(controleFluxoDoTexto(QStringLiteral("Software")), cfSoftware);
    EXPECT_EQ(controleFluxoDoTexto(QStringLiteral("xon"), cfHardware), cfHardware);
    EXPECT_EQ(controleFluxoDoTexto(QVariant()), cfNenhum);
}

TEST(ParametrizacaoTest, FieldsSetByName)
{
    TParametrizacaoPeriferico p;
    QString erro;
    // Field names ignore case, CaracterEstab keeps only the first character of SX, and the number
    // accepts a comma as its decimal separator.
    EXPECT_TRUE(defineCampo(p, QStringLiteral("PosicoesInicioPeso"), QStringLiteral("3"), &erro));
    EXPECT_TRUE(defineCampo(p, QStringLiteral("caracterestab"), QStringLiteral("SX"), &erro));
    EXPECT_TRUE(defineCampo(p, QStringLiteral("Paridade"), QStringLiteral("Par"), &erro));
    EXPECT_TRUE(defineCampo(p, QStringLiteral("BitsParada"), QStringLiteral("1,5"), &erro));
    EXPECT_EQ(p.PosicoesInicioPeso, 3);
    EXPECT_EQ(p.CaracterEstab, "S");
    EXPECT_EQ(p.Paridade, ppPar);
    EXPECT_DOUBLE_EQ(p.BitsParada, 1.5);
    // A value that does not convert returns false, names the field in erro and leaves the old 3 in
    // place. An unknown field also returns false.
    EXPECT_FALSE(
        defineCampo(p, QStringLiteral("PosicoesInicioPeso"), QStringLiteral("três"), &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("PosicoesInicioPeso")));
    EXPECT_FALSE(defineCampo(p, QStringLiteral("Inexistente"), QStringLiteral("1"), &erro));
    EXPECT_EQ(p.PosicoesInicioPeso, 3);
}

TEST(ConfiguracaoPortaTest, SettingsFromTheParametersOverThePortsOwn)
{
    struct Caso
    {
        double bitsParada;
        BitsParada esperado;
    };
    // Only 1 and 1.5 have values of their own. Any other count, 3 and 0 included, maps to two stop
    // bits.
    for (const Caso &c :
         {Caso{1, BitsParada::Um}, Caso{1.5, BitsParada::UmEMeio}, Caso{2, BitsParada::Dois},
          Caso{3, BitsParada::Dois}, Caso{0, BitsParada::Dois}})
        EXPECT_EQ(bitsParadaDe(c.bitsParada), c.esperado) << c.bitsParada;

    ConfiguracaoPorta atual;
    atual.velocidade = 4800;
    atual.bitsDados = 7;
    TParametrizacaoPeriferico p;
    p.PortaComunicacao = QStringLiteral("/dev/ttyUSB1");
    p.BitsSegundos = 12345; // not a rate the scales use: the port's stays
    p.BitsDados = 9;        // nor a data size
    p.BitsParada = 1;
    p.Paridade = ppImpar;
    p.ControleFluxo = cfSoftware;
    ConfiguracaoPorta c = configuracaoDoRegistro(p, atual);
    EXPECT_EQ(c.porta, "/dev/ttyUSB1");
    EXPECT_EQ(c.velocidade, 4800);
    EXPECT_EQ(c.bitsDados, 7);
    EXPECT_EQ(c.bitsParada, BitsParada::Um);
    EXPECT_EQ(c.paridade, ppImpar);
    EXPECT_EQ(c.fluxo, cfSoftware);
    // 19200 and 8 are accepted values, so this time they replace the port's own 4800 and 7.
    p.BitsSegundos = 19200;
    p.BitsDados = 8;
    c = configuracaoDoRegistro(p, atual);
    EXPECT_EQ(c.velocidade, 19200);
    EXPECT_EQ(c.bitsDados, 8);
}

TEST(ConfiguracaoPortaTest, AppliedToASerialPort)
{
    struct Caso
    {
        BitsParada parada;
        QSerialPort::StopBits qt;
        TParidadePeriferico paridade;
        QSerialPort::Parity qtParidade;
        TControleFluxo fluxo;
        QSerialPort::FlowControl qtFluxo;
    };
    // Each case pairs the module's stop bits, parity and flow with the QSerialPort value it must
    // set.
    const Caso casos[] = {
        {BitsParada::Um, QSerialPort::OneStop, ppNenhum, QSerialPort::NoParity, cfNenhum,
         QSerialPort::NoFlowControl},
        // one and a half stop bits do not exist here: two
        {BitsParada::UmEMeio, QSerialPort::TwoStop, ppPar, QSerialPort::EvenParity, cfHardware,
         QSerialPort::HardwareControl},
        {BitsParada::Dois, QSerialPort::TwoStop, ppImpar, QSerialPort::OddParity, cfSoftware,
         QSerialPort::SoftwareControl},
        {BitsParada::Dois, QSerialPort::TwoStop, ppMarca, QSerialPort::MarkParity, cfNenhum,
         QSerialPort::NoFlowControl},
        {BitsParada::Um, QSerialPort::OneStop, ppEspaco, QSerialPort::SpaceParity, cfNenhum,
         QSerialPort::NoFlowControl},
    };
    for (const Caso &c : casos) {
        QSerialPort porta;
        ConfiguracaoPorta cfg;
        cfg.porta = QStringLiteral("COM4");
        cfg.velocidade = 2400;
        cfg.bitsDados = 7;
        cfg.bitsParada = c.parada;
        cfg.paridade = c.paridade;
        cfg.fluxo = c.fluxo;
        // COM names map to the Linux device one number lower, so COM4 sets ttyS3.
        aplicaConfiguracao(cfg, porta);
        EXPECT_EQ(porta.portName(), "ttyS3"); // COM4 of the older stations
        EXPECT_EQ(porta.baudRate(), 2400);
        EXPECT_EQ(porta.dataBits(), QSerialPort::Data7);
        EXPECT_EQ(porta.stopBits(), c.qt);
        EXPECT_EQ(porta.parity(), c.qtParidade);
        EXPECT_EQ(porta.flowControl(), c.qtFluxo);
    }
    // com1 maps to /dev/ttyS0 regardless of case. A device path passes unchanged, and COM0 is
    // returned as written.
    EXPECT_EQ(dispositivoSerial(QStringLiteral("com1")), "/dev/ttyS0");
    EXPECT_EQ(dispositivoSerial(QStringLiteral("/dev/ttyACM0")), "/dev/ttyACM0");
    EXPECT_EQ(dispositivoSerial(QStringLiteral("COM0")), "COM0");
}

TEST(ConfiguracaoPortaTest, LocalSettingsFileKeepsEachPortInItsSection)
{
    QTemporaryDir pasta;
    ConfiguracaoPorta balanca;
    balanca.porta = QStringLiteral("/dev/ttyUSB0");
    balanca.velocidade = 31250; // a custom rate
    balanca.bitsParada = BitsParada::UmEMeio;
    balanca.paridade = ppMarca;
    balanca.fluxo = cfHardware;
    ConfiguracaoPorta leitor;
    leitor.porta = QStringLiteral("/dev/ttyACM0");
    leitor.velocidade = 9600;
    // Both ports are written to one PORT.INI in the given folder, each under the section named by
    // the second argument.
    GravaConfiguracaoPorta(balanca, QStringLiteral("ComPortBalanca"), pasta.path());
    GravaConfiguracaoPorta(leitor, QStringLiteral("ComPortLeitor"), pasta.path());

    QSettings ini(pasta.filePath(QStringLiteral("PORT.INI")), QSettings::IniFormat);
    // A rate written as Custom keeps its number in CustomBaudRate. A standard rate such as 9600 is
    // stored directly, with no CustomBaudRate key, and 1.5 stop bits are stored as text.
    EXPECT_EQ(ini.value(QStringLiteral("ComPortBalanca/BaudRate")).toString(), "Custom");
    EXPECT_EQ(ini.value(QStringLiteral("ComPortBalanca/CustomBaudRate")).toInt(), 31250);
    EXPECT_EQ(ini.value(QStringLiteral("ComPortBalanca/StopBits")).toString(), "1.5");
    EXPECT_EQ(ini.value(QStringLiteral("ComPortLeitor/BaudRate")).toInt(), 9600);
    EXPECT_FALSE(ini.contains(QStringLiteral("ComPortLeitor/CustomBaudRate")));

    ConfiguracaoPorta lida;
    // Reading back restores every field, so the result compares equal to what was written.
    ASSERT_TRUE(LeConfiguracaoPorta(lida, QStringLiteral("ComPortBalanca"), pasta.path()));
    EXPECT_EQ(lida, balanca);
    ASSERT_TRUE(LeConfiguracaoPorta(lida, QStringLiteral("ComPortLeitor"), pasta.path()));
    EXPECT_EQ(lida, leitor);
    ConfiguracaoPorta intacta;
    // A missing section returns false and leaves the target untouched.
    EXPECT_FALSE(LeConfiguracaoPorta(intacta, QStringLiteral("Impressora"), pasta.path()));
    EXPECT_EQ(intacta, ConfiguracaoPorta{});
}

TEST(ConfiguracaoPortaTest, SettingsFolderIsTheUsersConfigurationFolder)
{
    QTemporaryDir casa;
    // The variable is restored right after the call, before any check, so the suite-wide temporary
    // folder stays in place for later tests.
    const QByteArray antes = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.path()));
    const QString pasta = RetornaPastaLocal();
    if (antes.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", antes);
    // The folder is XDG_CONFIG_HOME plus expedicao with a trailing slash, and it exists as a
    // directory after the call.
    EXPECT_EQ(pasta, casa.path() + QStringLiteral("/expedicao/"));
    EXPECT_TRUE(QFileInfo(pasta).isDir());
}

TEST(SeparadorQuadrosTest, FramesWhateverPiecesTheyArriveIn)
{
    struct Caso
    {
        const char *nome;
        int inicio, fim;
        QStringList pedacos;
        QStringList quadros;
    };
    // Start and end are character codes, with 0 meaning none. With both set, text before a start
    // is dropped, and a frame runs from its start to its end inclusive across pieces. The
    // unfinished PM frame stays pending and is not returned.
    const Caso casos[] = {
        {"start and end, split and joined",
         2,
         13,
         {QStringLiteral("lixo\x02PS 01"), QStringLiteral("2345\r\x02PS 0"),
          QStringLiteral("12345\r\x02PM")},
         {QStringLiteral("\x02PS 012345\r"), QStringLiteral("\x02PS 012345\r")}},
        {"end only",
         0,
         10,
         {QStringLiteral("001,234S\n001,2"), QStringLiteral("35S\n")},
         {QStringLiteral("001,234S\n"), QStringLiteral("001,235S\n")}},
        {"start only: the next start closes",
         '[',
         0,
         {QStringLiteral("[A"), QStringLiteral("1[B2[")},
         {QStringLiteral("[A1"), QStringLiteral("[B2")}},
        {"neither: pieces as they come",
         0,
         0,
         {QStringLiteral("abc"), QString(), QStringLiteral("def")},
         {QStringLiteral("abc"), QStringLiteral("def")}},
        {"an end before any start is dropped",
         2,
         3,
         {QStringLiteral("\x03xx\x02"
                         "E0\x03")},
         {QStringLiteral("\x02"
                         "E0\x03")}},
    };
    // With only an end, each frame stops after it. With only a start, the next start closes the
    // frame and opens another, leaving the final [ pending. With neither, each non-empty piece is
    // a frame. An end before any start is dropped, along with the text before the next start.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SeparadorQuadros s;
        // configura comes before the first recebe. Each recebe returns the frames it completed,
        // possibly none, so its results are appended.
        s.configura(c.inicio, c.fim);
        QStringList saida;
        for (const QString &p : c.pedacos)
            saida += s.recebe(p);
        EXPECT_EQ(saida, c.quadros);
    }
}

TEST(SeparadorQuadrosTest, ALineThatNeverEndsAFrameIsDropped)
{
    SeparadorQuadros s;
    s.configura(2, 13);
    // A start followed by kTamanhoMaximo + 10 characters and no end exceeds the limit, so the
    // pending text is discarded rather than kept growing. The next complete frame is still
    // returned whole.
    s.recebe(QStringLiteral("\x02") + QString(SeparadorQuadros::kTamanhoMaximo + 10, u'9'));
    EXPECT_TRUE(s.pendente().isEmpty());
    EXPECT_EQ(s.recebe(QStringLiteral("\x02PS 000100\r")),
              QStringList{QStringLiteral("\x02PS 000100\r")});
}
