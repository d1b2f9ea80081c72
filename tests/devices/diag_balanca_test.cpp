// expedicao-diag's scale checks as installers run them: the built program, its JSON lines and
// exit codes, with a model configured on the command line, with a scale item of a database,
// and listening to a network scale.

#include "pesagem_fixture.h"
#include "processo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

using Saida = testing_support::SaidaProcesso;

// Runs the built diagnostic program at EXPEDICAO_DIAG_PATH and returns its exit code (codigo), its
// standard error (erro) and its standard output as parsed JSON objects (linhas). Tests that need
// the fresh database pass their own environment; the rest use the system's.
Saida executa(const QStringList &args,
              const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    return testing_support::executaProcesso(QStringLiteral(EXPEDICAO_DIAG_PATH), args, env);
}

// gross, net and stable of each line
QList<std::tuple<double, double, bool>> valores(const Saida &s)
{
    // Reduces each JSON line to a tuple so a whole run can be checked with one EXPECT_EQ. A
    // missing key reads as 0 or false, because that is what QJsonValue returns by default.
    QList<std::tuple<double, double, bool>> out;
    for (const QJsonObject &o : s.linhas)
        out.append({o.value(QStringLiteral("gross")).toDouble(),
                    o.value(QStringLiteral("net")).toDouble(),
                    o.value(QStringLiteral("stable")).toBool()});
    return out;
}

// Puts "--set" before each field, so {"A=1", "B=2"} becomes --set A=1 --set B=2. The strings are
// read as Latin-1.
QStringList ajustes(std::initializer_list<const char *> campos)
{
    QStringList a;
    for (const char *c : campos)
        a << QStringLiteral("--set") << QString::fromLatin1(c);
    return a;
}

using V = std::tuple<double, double, bool>;

} // namespace

TEST(DiagBalancaTest, ScaleFrameWithAModelGivesTheParsersResultsPerFrame)
{
    struct Caso
    {
        const char *nome;
        QStringList args;
        QList<V> esperado;
    };
    // With the weight taken from position 1 over 7 characters and 3 decimals, the frame 001,234
    // reads as 1.234. The expected results tie QuantidadeVerificacaoPeso=3 to stability only on
    // the fourth equal reading.
    const QStringList generica =
        QStringList{QStringLiteral("--model"), QStringLiteral("generic")} +
        ajustes({"PosicoesInicioPeso=1", "TamanhoString=7", "NumeroDecimais=3",
                 "UtilizaEstabilizacaoBalanca=0", "QuantidadeVerificacaoPeso=3"});
    // The start and end characters are the ASCII codes 2 (STX) and 13 (CR), which wrap the frames
    // below. S marks a stable frame and M a moving one, so 001001 with 3 decimals gives 1.001 and
    // PM 001500 gives an unstable 1.5.
    const QStringList toledo = QStringList{QStringLiteral("--model"), QStringLiteral("TOLEDO")} +
                               ajustes({"CaracterInicio=2", "CaracterFim=13", "CaracterEstab=S",
                                        "CaracterOsc=M", "NumeroDecimais=3"});
    const Caso casos[] = {
        {"generic: 001,234 with 3 decimals, stable on the fourth equal reading",
         generica + QStringList{"001,234", "001,234", "001,234", "001,234"},
         {V{1.234, 1.234, false}, V{1.234, 1.234, false}, V{1.234, 1.234, false},
          V{1.234, 1.234, true}}},
        {"generic: a signed field repeats the previous weight, never counted",
         generica + QStringList{"002,000", "002,000", "-02000", "002,000", "002,000"},
         {V{2, 2, false}, V{2, 2, false}, V{2, 2, false}, V{2, 2, false}, V{2, 2, true}}},
        {"toledo: three equal stable samples, the moving mark",
         toledo + QStringList{"\x02PS 001001\r", "\x02PS 001001\r", "\x02PS 001001\r",
                              "\x02PM 001500\r"},
         {V{1.001, 1.001, false}, V{1.001, 1.001, false}, V{1.001, 1.001, true},
          V{1.5, 1.5, false}}},
        {"lider: the last complete frame of x]1[A]2[B] and two samples",
         QStringList{QStringLiteral("--model"), QStringLiteral("LIDER")} +
             ajustes({"CaracterInicio=91", "CaracterFim=93", "PosicoesInicioPeso=2",
                      "TamanhoString=3", "PosicoesInicioEstab=5", "CaracterEstab=B"}) +
             QStringList{"x]1[A]2[007B]", "x[007B]"},
         {V{7, 7, false}, V{7, 7, true}}},
    };
    // SCOPED_TRACE names the failing case, since every case runs the same checks.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const Saida s = executa(QStringList{QStringLiteral("scale-frame")} + c.args);
        EXPECT_EQ(s.codigo, 0) << s.erro.toStdString();
        EXPECT_EQ(valores(s), c.esperado);
        // Asserts that there is output before linhas[0] is indexed, so empty output fails the test
        // instead of crashing it.
        ASSERT_FALSE(s.linhas.isEmpty());
        // QJsonObject returns its keys sorted, so this pins the exact set of four keys in each
        // line.
        EXPECT_EQ(s.linhas[0].keys(), (QStringList{"frame", "gross", "net", "stable"}));
    }
    // the frame comes back as given, control characters included
    const Saida s = executa(QStringList{QStringLiteral("scale-frame")} + toledo +
                            QStringList{"\x02PS 012345\r"});
    // The frame string comes back with its STX and CR intact, and 012345 with 3 decimals gives
    // 12.345.
    EXPECT_EQ(s.linhas[0].value(QStringLiteral("frame")).toString(),
              QStringLiteral("\x02PS 012345\r"));
    EXPECT_DOUBLE_EQ(s.linhas[0].value(QStringLiteral("gross")).toDouble(), 12.345);
}

TEST(DiagBalancaTest, ScaleFrameRefusesWhatItCannotRunWithExitCodeTwo)
{
    // Each call lacks something the program needs: a model, a known model, a known parameter, a
    // numeric value, a frame, an item, or a numeric item.
    const QList<QStringList> casos{
        {QStringLiteral("scale-frame"), QStringLiteral("001,000")},
        {QStringLiteral("scale-frame"), QStringLiteral("--model"), QStringLiteral("FILIZOLA"),
         QStringLiteral("x")},
        {QStringLiteral("scale-frame"), QStringLiteral("--model"), QStringLiteral("GENERIC"),
         QStringLiteral("--set"), QStringLiteral("Inexistente=1"), QStringLiteral("x")},
        {QStringLiteral("scale-frame"), QStringLiteral("--model"), QStringLiteral("GENERIC"),
         QStringLiteral("--set"), QStringLiteral("TamanhoString=sete"), QStringLiteral("x")},
        {QStringLiteral("scale-frame"), QStringLiteral("--model"), QStringLiteral("GENERIC")},
        {QStringLiteral("scale-listen")},
        {QStringLiteral("scale-listen"), QStringLiteral("--item"), QStringLiteral("abc")},
    };
    for (const QStringList &args : casos) {
        const Saida s = executa(args);
        // A refusal means exit code 2, nothing on standard output and exactly one line on standard
        // error. The joined arguments identify the case that failed.
        EXPECT_EQ(s.codigo, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(s.linhas.isEmpty());
        EXPECT_EQ(s.erro.count(u'\n'), 1) << s.erro.toStdString();
    }
}

class DiagBalancaDbTest : public PesagemBalancaTest
{
protected:
    QProcessEnvironment ambiente() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // PGDATABASE is the libpq variable that picks the database, so the child process connects
        // to this test's fresh database.
        env.insert(QStringLiteral("PGDATABASE"), fresh->name());
        return env;
    }
};

TEST_F(DiagBalancaDbTest, ScaleFrameReadsTheItemsParametersFromTheDatabase)
{
    // The serial scale set up here is the one that --item 1 resolves to; its stored parameters
    // parse the three frames below as 4, stable on the third.
    balancaSerial(QStringLiteral("/dev/ttyUSB0"));
    const Saida s = executa({QStringLiteral("scale-frame"), QStringLiteral("--item"),
                             QStringLiteral("1"), QStringLiteral("\x02PS 004000\r"),
                             QStringLiteral("\x02PS 004000\r"), QStringLiteral("\x02PS 004000\r")},
                            ambiente());
    EXPECT_EQ(s.codigo, 0) << s.erro.toStdString();
    EXPECT_EQ(valores(s), (QList<V>{V{4, 4, false}, V{4, 4, false}, V{4, 4, true}}));
    // set on top of the item's parameters
    const Saida d =
        executa({QStringLiteral("scale-frame"), QStringLiteral("--item=1"), QStringLiteral("--set"),
                 QStringLiteral("NumeroDecimais=2"), QStringLiteral("\x02PS 004000\r")},
                ambiente());
    // The --item=1 spelling is accepted too, and --set overrides the stored parameters: with
    // NumeroDecimais=2, 004000 reads as 40.00.
    EXPECT_EQ(valores(d), (QList<V>{V{40, 40, false}}));
    const Saida nenhum = executa({QStringLiteral("scale-frame"), QStringLiteral("--item"),
                                  QStringLiteral("99"), QStringLiteral("x")},
                                 ambiente());
    // An item with no scale is refused with code 2, and the message names the item.
    EXPECT_EQ(nenhum.codigo, 2);
    EXPECT_TRUE(nenhum.erro.contains(QStringLiteral("99")));
}

TEST_F(DiagBalancaDbTest, ScaleListenPrintsEachFrameOfANetworkScaleUntilInterrupted)
{
    QTcpServer servidor;
    // Listens on a free local port, and balancaRede stores that port as the network scale that
    // --item 2 reads.
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    balancaRede(servidor.serverPort());
    QProcess p;
    p.setProcessEnvironment(ambiente());
    p.start(QStringLiteral(EXPEDICAO_DIAG_PATH),
            {QStringLiteral("scale-listen"), QStringLiteral("--item"), QStringLiteral("2")});
    // If the program never connects within 20 s, its standard error is shown to explain why.
    ASSERT_TRUE(servidor.waitForNewConnection(20000)) << p.readAllStandardError().toStdString();
    QTcpSocket *balanca = servidor.nextPendingConnection();
    // The second frame is cut across two writes, so the program has to join 002, and 250S before
    // it prints that frame.
    balanca->write("001,500M\r002,");
    balanca->flush();
    balanca->write("250S\r");
    balanca->flush();
    QByteArray saida;
    // Collects output until two complete lines have arrived, waiting at most 20 s.
    ASSERT_TRUE(esperaAte(
        [&] {
            saida += p.readAllStandardOutput();
            return saida.count('\n') >= 2;
        },
        20000))
        << saida.toStdString();
    // On Unix, terminate() sends SIGTERM; a normal exit with code 0 shows that the program handles
    // it.
    p.terminate(); // as Ctrl+C or a service stop would
    ASSERT_TRUE(p.waitForFinished(20000));
    // Reads again after the exit to pick up anything still buffered.
    saida += p.readAllStandardOutput();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QList<QByteArray> linhas = saida.trimmed().split('\n');
    ASSERT_EQ(linhas.size(), 2);
    const QJsonObject segunda = QJsonDocument::fromJson(linhas[1]).object();
    // The frame keeps its CR, and 002,250 gives 2.25, marked stable by its S.
    EXPECT_EQ(segunda.value(QStringLiteral("frame")).toString(), "002,250S\r");
    EXPECT_DOUBLE_EQ(segunda.value(QStringLiteral("gross")).toDouble(), 2.25);
    EXPECT_TRUE(segunda.value(QStringLiteral("stable")).toBool());
}

TEST_F(DiagBalancaDbTest, ScaleListenOnAPortThatDoesNotOpenEndsWithTwo)
{
    // A device path that does not exist makes the listener end with code 2, and the error names
    // the path.
    balancaSerial(QStringLiteral("/dev/nao-existe-balanca"));
    const Saida s =
        executa({QStringLiteral("scale-listen"), QStringLiteral("--item"), QStringLiteral("1")},
                ambiente());
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.erro.contains(QStringLiteral("/dev/nao-existe-balanca")));
}
