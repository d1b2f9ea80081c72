// The unattended station: how it answers in place of an operator, and the demo romaneio
// 2050 shipped end to end by a scanner on a pseudo-terminal and by expedicao-estacao.

#include "leitura_fixture.h"

#include "datamodule.h"
#include "decisao.h"
#include "entrada_leitura.h"
#include "estacao.h"
#include "leitor_serial.h"
#include "leitura_json.h"
#include "operador_politica.h"
#include "par_pty.h"
#include "porta_leitor_serial.h"
#include "prompter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <libpq-fe.h>

#include <gtest/gtest.h>

using station::Painel;
using unattended::Politica;

namespace {

// The demo plant in a fresh database, and runs of expedicao-estacao on it.
class DemoTest : public ::testing::Test
{
protected:
    // Each test gets its own new database with the demo loaded, so a recording made in one test
    // never reaches another.
    void SetUp() override
    {
        banco = std::make_unique<testing_support::FreshDatabase>();
        carregaDemo(*banco);
    }

    // Runs a query as administrator and returns its single value as text.
    QString v(const QString &sql) const { return banco->adminValue(sql); }
    int linhas(const QString &caixa) const
    {
        // Counts the order-lot rows that hold this box number: 1 after a recording, 0 after a
        // refusal.
        return v(QStringLiteral(
                     "select count(*) from quarn_ven.item_pedido_lote where numero_caixa = '%1'")
                     .arg(caixa))
            .toInt();
    }
    QString itemDe(const QString &caixa) const
    {
        return v(QStringLiteral("select sequencial_item_pedido from quarn_ven.item_pedido_lote "
                                "where numero_caixa = '%1'")
                     .arg(caixa));
    }

    // The dispatcher's session on this database, as the host opens it.
    QProcessEnvironment ambiente(const QString &host = {}) const
    {
        // Starts from this process's environment, so the server location comes from it unless a
        // host is given. A host directory that does not exist is how the no-connection case is
        // made.
        QProcessEnvironment a = QProcessEnvironment::systemEnvironment();
        a.insert(QStringLiteral("PGDATABASE"), banco->name());
        a.insert(QStringLiteral("PGUSER"), QStringLiteral("DESPACHO"));
        if (!host.isEmpty())
            a.insert(QStringLiteral("PGHOST"), host);
        return a;
    }

    struct Execucao
    {
        // Stays -1 unless the process ends normally, and then holds its exit code.
        int saida = -1;
        QList<QJsonObject> leituras;
        QStringList linhas; // standard output as it was written
        QString erros;
    };
    void inicia(QProcess &p, const QStringList &args, const QProcessEnvironment &a) const
    {
        p.setProcessEnvironment(a);
        // The binary's path comes from the EXPEDICAO_ESTACAO_PATH macro. An ASSERT inside this
        // void helper returns only from the helper, and the caller carries on.
        p.start(QStringLiteral(EXPEDICAO_ESTACAO_PATH), args);
        ASSERT_TRUE(p.waitForStarted(10000));
    }
    static Execucao termina(QProcess &p)
    {
        Execucao e;
        // Waits up to two minutes, and a crash counts as exit -1. Every nonblank line on stdout
        // must be one JSON object, and each is kept both as text and parsed.
        EXPECT_TRUE(p.waitForFinished(120000));
        e.saida = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        e.erros = QString::fromUtf8(p.readAllStandardError());
        for (const QByteArray &l : p.readAllStandardOutput().split('\n')) {
            if (l.isEmpty())
                continue;
            e.linhas.append(QString::fromUtf8(l));
            QJsonParseError erro;
            const QJsonDocument d = QJsonDocument::fromJson(l, &erro);
            EXPECT_EQ(erro.error, QJsonParseError::NoError) << l.toStdString();
            e.leituras.append(d.object());
        }
        return e;
    }
    Execucao estacao(const QStringList &codigos, const QStringList &extra = {},
                     const QString &host = {}) const
    {
        QProcess p;
        inicia(p, QStringList{"--romaneio", "2050", "--station", "DOCA01"} + extra, ambiente(host));
        // All codes are written at once and stdin is then closed; the station ends when its input
        // ends.
        p.write((codigos.join('\n') + '\n').toUtf8());
        p.closeWriteChannel();
        return termina(p);
    }

    std::unique_ptr<testing_support::FreshDatabase> banco;
};

} // namespace

TEST(OperadorPolitica, RefusingRecordsNothingAndAcceptingRecordsAndKeepsTheItemOpen)
{
    struct Caso
    {
        Painel painel;
        int recusa, aceita;
    };
    // In each row, the first number is the answer the Recusa policy gives and the second is
    // Aceita's. The decision routines below turn these into box outcomes: LimiteExcedido 3 becomes
    // 2, and OpcaoPeso 3 stays 3.
    const Caso casos[] = {
        {Painel::Mensagem, 0, 0},
        {Painel::LimiteExcedido, 1, 3}, // "Não aceita e Continua" / "Aceita e Encerra"
        {Painel::EncerrarItem, 0, 0},   // the box is recorded either way: the item stays open
        {Painel::TrocaProduto, 0, 1},   // "Deseja Cancelar" / substitute
        {Painel::Liberacao, 0, 0},      // a supervisor's release: nobody is there
        {Painel::OpcaoPeso, 1, 3},      // "Não aceita e Continua" / "Aceita e Continua"
        {Painel::DiferencaProduto, 0, 0},
        {Painel::CargaMaxima, 1, 1},     // "Voltar": releasing the load needs a supervisor
        {Painel::ArquivoComErros, 2, 2}, // cancel
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(int(c.painel));
        EXPECT_EQ(unattended::resposta(Politica::Recusa, c.painel), c.recusa);
        EXPECT_EQ(unattended::resposta(Politica::Aceita, c.painel), c.aceita);
    }
    // the decision routines turn those tags into what the box routine does
    EXPECT_EQ(station::resultadoLimiteExcedido(
                  unattended::resposta(Politica::Recusa, Painel::LimiteExcedido)),
              0);
    EXPECT_EQ(station::resultadoLimiteExcedido(
                  unattended::resposta(Politica::Aceita, Painel::LimiteExcedido)),
              2);
    EXPECT_EQ(
        station::resultadoOpcaoPeso(unattended::resposta(Politica::Recusa, Painel::OpcaoPeso)), 0);
    EXPECT_EQ(
        station::resultadoOpcaoPeso(unattended::resposta(Politica::Aceita, Painel::OpcaoPeso)), 3);
    EXPECT_EQ(
        station::resultadoCargaMaxima(unattended::resposta(Politica::Aceita, Painel::CargaMaxima)),
        0);

    using data::AnswerCancel, data::AnswerNo, data::AnswerOk, data::AnswerYes;
    // For message boxes, refusing picks No or Cancel when they are offered, and accepting picks
    // Yes or Ok. When only Ok is offered, refusing still answers Ok.
    EXPECT_EQ(unattended::respostaMensagem(Politica::Recusa, {AnswerYes, AnswerNo}), AnswerNo);
    EXPECT_EQ(unattended::respostaMensagem(Politica::Aceita, {AnswerYes, AnswerNo}), AnswerYes);
    EXPECT_EQ(unattended::respostaMensagem(Politica::Recusa, {AnswerOk, AnswerCancel}),
              AnswerCancel);
    EXPECT_EQ(unattended::respostaMensagem(Politica::Aceita, {AnswerOk, AnswerCancel}), AnswerOk);
    EXPECT_EQ(unattended::respostaMensagem(Politica::Recusa, {AnswerOk}), AnswerOk);

    // nobody logs in, types a justification or chooses a file; what was asked is kept
    unattended::OperadorPolitica o(Politica::Aceita);
    EXPECT_FALSE(o.loginSupervisor());
    QString justificativa;
    EXPECT_FALSE(o.entradaTexto("Liberação de Carga Máxima", "Justificativa:", justificativa));
    EXPECT_EQ(o.ultimoTexto(), "Justificativa:");
    station::Pergunta p;
    p.painel = Painel::LimiteExcedido;
    EXPECT_EQ(o.pergunta(p), 3);
    EXPECT_EQ(o.ultimoTexto(), "O peso desse produto ultrapassou o limite máximo!");
    p.peso = false;
    o.pergunta(p);
    EXPECT_EQ(o.ultimoTexto(), "A quantidade desse produto ultrapassou o limite máximo!");
    o.inicia();
    EXPECT_TRUE(o.ultimoTexto().isEmpty());
}

TEST(LeituraJson, OneObjectPerReadingWithItsKeysInOrder)
{
    unattended::LinhaLeitura l;
    // The code holds a quote and a backslash to exercise JSON escaping.
    l.codigo = "0090\"1\\";
    l.gravou = true;
    l.pedido = 20501;
    l.item = 205012;
    l.roundTrips = 3;
    l.ms = 1.25;
    // The keys come in a fixed order, ms is written with three decimals, and an absent message or
    // item is written as JSON null.
    EXPECT_EQ(unattended::linhaJson(l),
              R"({"code":"0090\"1\\","outcome":"recorded","message":null,"order":20501,)"
              R"("item":205012,"round_trips":3,"ms":1.250})");
    l.gravou = false;
    // The control character is escaped, and %1 is written as it stands, not filled in.
    l.mensagem = "Pallet Vazio !\r%1";
    l.item = QVariant();
    EXPECT_EQ(
        unattended::linhaJson(l),
        R"({"code":"0090\"1\\","outcome":"refused","message":"Pallet Vazio !\r%1","order":20501,)"
        R"("item":null,"round_trips":3,"ms":1.250})");
}

TEST_F(DemoTest, AScannerOnAPseudoTerminalShipsDemoBoxesAndPalletsOfRomaneio2050)
{
    // The station reads one end of this pseudo-terminal as its serial scanner, and the test writes
    // codes into the other end.
    ParPty pty;
    const QStringList caixas = caixasMaisAntigas(*banco, 2, 4);
    // Station DOCA01 is set to a serial scanner on the pseudo-terminal's port; the station reads
    // this back below as TIPO_LEITOR S and through leitorTerminal.
    banco->admin(QStringLiteral("update quarn_pcp.parametro_balanca set tipo_leitor = 'S', "
                                "porta_leitor = '%1' where estacao = 'DOCA01'")
                     .arg(pty.porta()));
    // the station as the dispatcher opens it, its scanner on the pseudo-terminal
    const QByteArray conninfo =
        QStringLiteral("dbname=%1 user=DESPACHO").arg(banco->name()).toUtf8();
    // The library module is given an already open connection as the dispatcher user. The module is
    // detached inside the block, and the connection is finished after the module is gone.
    PGconn *conn = PQconnectdb(conninfo.constData());
    ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);
    {
        data::TDataModule_Library modulo;
        modulo.Database1.attach(conn);
        // OperadorRoteiro collects the questions asked, which are checked after the readings.
        station::OperadorRoteiro operador;
        station::Estacao e(modulo.Database1, operador);
        e.abrir(romaneio::lerContextoConsole(modulo.Database1, 2050, QStringLiteral("DOCA01")));
        ASSERT_EQ(e.estado.TIPO_LEITOR, "S");
        ASSERT_EQ(e.atual(e.Q_Pedidos(), "SEQUENCIAL_PEDIDO").toInt(), 20501);
        // the operator unticks "Imprime Etq. Cliente" (the customer label is a later feature)
        e.setImprimeEtiquetaCliente(false);
        devices::LeitorSerial leitor;
        ASSERT_TRUE(leitor.abrir(devices::configuracaoDoTerminal(e.leitorTerminal())))
            << leitor.erro().toStdString();
        // the serial path clears the scanner's buffers after each box: codes already on the
        // line are not lost to it
        station::PortaLeitorSerial porta(leitor);
        e.setPortaLeitor(&porta);
        int leituras = 0;
        // Each complete packet from the scanner goes to the station's entry and is counted, so the
        // test can wait for all of them.
        QObject::connect(&leitor, &devices::LeitorSerial::pacote, [&](const QString &p) {
            e.entrada().ComDataPacket1Packet(p);
            ++leituras;
        });
        QByteArray dados;
        for (const QString &c : caixas)
            dados += c.toLatin1() + "\r\n";
        // After the boxes come pallet 7701, which is recorded, pallet 7702, refused for a blocked
        // label, and box 07703001101, refused for its chamber.
        dados += "P7701\r\nP7702\r\n07703001101\r\n";
        pty.escreve(dados);
        // Waits up to 20 s for one packet per code written.
        ASSERT_TRUE(esperaAte([&] { return leituras == caixas.size() + 3; }, 20000)) << leituras;
        QStringList textos;
        for (const station::Pergunta &p : operador.perguntas)
            textos.append(p.texto);
        // the blocked pallet and the box in the quarantine chamber said why
        ASSERT_EQ(textos.size(), 2) << textos.join(" | ").toStdString();
        EXPECT_TRUE(textos[0].contains("Existem etiquetas bloqueadas pelo Setor: CQ"));
        EXPECT_TRUE(textos[1].contains("Não disponível para venda"));
        modulo.Database1.detach();
    }
    PQfinish(conn);
    // Each box is recorded once, against item 205012, and is marked expedido in its lot.
    for (const QString &c : caixas) {
        EXPECT_EQ(linhas(c), 1) << c.toStdString();
        EXPECT_EQ(itemDe(c), "205012");
        EXPECT_EQ(v(QStringLiteral(
                        "select expedido from quarn_pcp.lote_entrada where numero_caixa = '%1'")
                        .arg(c)),
                  "1");
    }
    // The four box codes of pallet 7701 are built from their number, and each is recorded against
    // item 205013.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(itemDe(QStringLiteral("0770100") + QString::number(n) + QStringLiteral("101")),
                  "205013")
            << n;
    EXPECT_EQ(v("select count(*) from quarn_ven.item_pedido_lote where numero_caixa like '07702%'"),
              "0");
    EXPECT_EQ(linhas("07703001101"), 0);
}

TEST_F(DemoTest, TheUnattendedStationReportsEachReadingAndEndsWithItsInput)
{
    const QString caixa = caixasMaisAntigas(*banco, 2, 1).value(0);
    // The input holds a known box, an unconfigured code, a blank line, the box in quarantine, both
    // pallets and the first box again. Only six readings come back, so the blank line gives none.
    const Execucao e = estacao({caixa, "12345", "", "07703001101", "P7701", "P7702", caixa});
    EXPECT_EQ(e.saida, 0) << e.erros.toStdString();
    ASSERT_EQ(e.leituras.size(), 6) << e.linhas.join('\n').toStdString();
    // Every line must match this shape exactly, with its keys in this order.
    const QRegularExpression formato(
        R"re(^\{"code":.*,"outcome":"(recorded|refused)","message":.*,)re"
        R"re("order":.*,"item":.*,"round_trips":\d+,"ms":[0-9.]+\}$)re");
    for (const QString &l : e.linhas)
        EXPECT_TRUE(formato.match(l).hasMatch()) << l.toStdString();
    struct Esperado
    {
        QString codigo, resultado, mensagem;
        QVariant item;
    };
    const QList<Esperado> esperado{
        {caixa, "recorded", {}, 205012},
        {"12345",
         "refused",
         "É necessário parametrizar o Código de Barras no Parâmetros de Código de Barra !\rChave: "
         "5\rCampo:",
         {}},
        {"07703001101",
         "refused",
         "Esta etiqueta não pode ser expedida, pois está endereçada em uma câmara marcada como "
         "\"Não disponível para venda\". Verifique Cadastro de Camara!",
         {}},
        {"P7701", "recorded", {}, 205013},
        {"P7702",
         "refused",
         "Operação não permitida! Existem etiquetas bloqueadas pelo Setor: CQ-Controle de "
         "Qualidade! Pelo motivo: 12-Embalagem danificada dentro deste Pallet! Verifique!",
         {}},
        // the same box again at once: refused as shipped, without a word
        {caixa, "refused", {}, {}},
    };
    for (int i = 0; i < esperado.size(); ++i) {
        SCOPED_TRACE(e.linhas[i].toStdString());
        const QJsonObject &o = e.leituras[i];
        EXPECT_EQ(o["code"].toString(), esperado[i].codigo);
        EXPECT_EQ(o["outcome"].toString(), esperado[i].resultado);
        if (esperado[i].mensagem.isEmpty()) {
            EXPECT_TRUE(o["message"].isNull());
        } else {
            EXPECT_EQ(o["message"].toString(), esperado[i].mensagem);
        }
        EXPECT_EQ(o["order"].toInt(), 20501);
        if (esperado[i].item.isValid()) {
            EXPECT_EQ(o["item"].toInt(), esperado[i].item.toInt());
        }
        EXPECT_GE(o["round_trips"].toInt(), 1);
        EXPECT_GE(o["ms"].toDouble(), 0);
    }
    // an ordinary box: the reading's checks, the box lookup and the recording
    EXPECT_EQ(e.leituras[0]["round_trips"].toInt(), 3);
    EXPECT_EQ(linhas(caixa), 1);
    // Pallet 7701 leaves four recorded boxes.
    EXPECT_EQ(v("select count(*) from quarn_ven.item_pedido_lote where numero_caixa like '07701%'"),
              "4");

    // another order of the romaneio, asked for
    const Execucao outra = estacao({"12345"}, {"--order", "20502"});
    EXPECT_EQ(outra.saida, 0);
    ASSERT_EQ(outra.leituras.size(), 1);
    EXPECT_EQ(outra.leituras[0]["order"].toInt(), 20502);
}

TEST_F(DemoTest, TheUnattendedStationCannotStartWithoutItsDatabaseRomaneioOrStation)
{
    struct Caso
    {
        const char *nome;
        QStringList args;
        QString host;
        const char *erro;
    };
    const QStringList base{"--romaneio", "2050", "--station", "DOCA01"};
    const QList<Caso> casos{
        {"no connection", base, "/naoexiste", "sem conexão com o banco de dados"},
        {"no such romaneio",
         {"--romaneio", "999", "--station", "DOCA01"},
         {},
         "Romaneio 999 não encontrado."},
        {"no such station", {"--romaneio", "2050", "--station", "DOCA99"}, {}, "DOCA99"},
        {"no such order",
         base + QStringList{"--order", "99"},
         {},
         "o pedido 99 não está no romaneio 2050"},
        {"a station's name missing", {"--romaneio", "2050"}, {}, "--station"},
        {"an unknown option", base + QStringList{"--verbose", "1"}, {}, "--verbose"},
        {"an unknown policy", base + QStringList{"--answers", "maybe"}, {}, "--answers"},
    };
    // Each bad start exits with 2, writes nothing to stdout and writes one stderr line that
    // carries the program's prefix and names the cause.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QProcess p;
        inicia(p, c.args, ambiente(c.host));
        // Stdin is closed at once, so a station that did start does not wait for input.
        p.closeWriteChannel();
        const Execucao e = termina(p);
        EXPECT_EQ(e.saida, 2);
        EXPECT_TRUE(e.linhas.isEmpty());
        const QStringList erros = e.erros.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(erros.size(), 1) << e.erros.toStdString();
        EXPECT_TRUE(erros[0].startsWith("expedicao-estacao: "));
        EXPECT_TRUE(erros[0].contains(QString::fromUtf8(c.erro))) << erros[0].toStdString();
    }
}

TEST_F(DemoTest, TwoUnattendedStationsFedTheSameCodesRecordEachBoxOnce)
{
    // Six boxes, plus pallet 7701's four boxes read one by one, are fed at the same time to two
    // stations with the same station name and the accept policy.
    QStringList caixas = caixasMaisAntigas(*banco, 2, 6);
    for (int n = 1; n <= 4; ++n)
        caixas.append(QStringLiteral("0770100") + QString::number(n) +
                      QStringLiteral("101")); // hamburgers of pallet 7701, one by one
    QProcess a, b;
    inicia(a, {"--romaneio", "2050", "--station", "DOCA01", "--answers", "accept"}, ambiente());
    inicia(b, {"--romaneio", "2050", "--station", "DOCA01", "--answers", "accept"}, ambiente());
    const QByteArray entrada = (caixas.join('\n') + '\n').toUtf8();
    a.write(entrada);
    b.write(entrada);
    a.closeWriteChannel();
    b.closeWriteChannel();
    const Execucao ra = termina(a), rb = termina(b);
    EXPECT_EQ(ra.saida, 0) << ra.erros.toStdString();
    EXPECT_EQ(rb.saida, 0) << rb.erros.toStdString();
    ASSERT_EQ(ra.leituras.size(), caixas.size());
    ASSERT_EQ(rb.leituras.size(), caixas.size());
    int gravadas = 0;
    // For each code, exactly one of the two stations records it, and the box has one row in the
    // database whichever station won.
    for (int i = 0; i < caixas.size(); ++i) {
        const int aqui =
            (ra.leituras[i]["outcome"] == "recorded") + (rb.leituras[i]["outcome"] == "recorded");
        EXPECT_EQ(aqui, 1) << caixas[i].toStdString() << "\n"
                           << ra.linhas[i].toStdString() << "\n"
                           << rb.linhas[i].toStdString();
        gravadas += aqui;
        EXPECT_EQ(linhas(caixas[i]), 1) << caixas[i].toStdString();
    }
    EXPECT_EQ(gravadas, caixas.size());
    // The item's box total must equal its recorded lot rows, so no concurrent recording was
    // counted twice or lost.
    EXPECT_EQ(
        v("select sum(caixas) from quarn_ven.item_pedido_expedicao where sequencial_item_pedido = "
          "205013"),
        v("select count(*) from quarn_ven.item_pedido_lote where sequencial_item_pedido = 205013"));
}

TEST_F(DemoTest, TheUnattendedStationReadsItsSerialScannerUntilItIsUnplugged)
{
    ParPty pty;
    const QStringList caixas = caixasMaisAntigas(*banco, 2, 2);
    QProcess p;
    // --serial makes the station read the pseudo-terminal instead of stdin.
    inicia(p, {"--romaneio", "2050", "--station", "DOCA01", "--serial", pty.porta()}, ambiente());
    // the port is open when the station says so (opening a port flushes it)
    QByteArray erros;
    // Polls stderr in 20 ms steps, up to 1000 times, until the station says it is reading.
    for (int i = 0; i < 1000 && !erros.contains("lendo o leitor"); ++i) {
        p.waitForReadyRead(20);
        erros += p.readAllStandardError();
    }
    ASSERT_TRUE(erros.contains("lendo o leitor")) << erros.toStdString();
    // The empty line between the codes gives no reading, so three codes give three output lines.
    pty.escreve((caixas[0] + "\r\n\r\n" + caixas[1] + "\r\nP7702\r\n").toLatin1());
    QByteArray saida;
    // Waits for three output lines before closing the terminal, so no code is cut off by the
    // unplugging.
    for (int i = 0; i < 1000 && saida.count('\n') < 3; ++i) {
        p.waitForReadyRead(20);
        saida += p.readAllStandardOutput();
    }
    pty.encerra(); // the scanner is unplugged: the input has ended
    const Execucao e = termina(p);
    EXPECT_EQ(e.saida, 0) << e.erros.toStdString();
    // The lines are taken from saida because this loop has already read them, leaving termina only
    // what remained unread.
    const QList<QByteArray> linhasSaida = saida.trimmed().split('\n');
    ASSERT_EQ(linhasSaida.size(), 3) << saida.toStdString();
    EXPECT_TRUE(linhasSaida[0].contains("\"outcome\":\"recorded\""))
        << linhasSaida[0].toStdString();
    EXPECT_TRUE(linhasSaida[1].contains("\"outcome\":\"recorded\""))
        << linhasSaida[1].toStdString();
    // P7702 is refused here, as it is in the other tests.
    EXPECT_TRUE(linhasSaida[2].contains("\"code\":\"P7702\",\"outcome\":\"refused\""));
    for (const QString &c : caixas)
        EXPECT_EQ(linhas(c), 1) << c.toStdString();
}
