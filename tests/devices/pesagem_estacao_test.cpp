// The station's weighing on a database: scale mode with a serial scale on a pseudo-terminal
// and a network scale on a local TCP server, up to an armed confirmation; the scale list and
// its ports, the scale search, the lots and the reading modes.

#include "leitura_fixture.h"
#include "par_pty.h"
#include "pesagem_fixture.h"

#include "porta_balanca.h"
#include "rotinas.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

using station::PesagemEstacao;

namespace {

// Runs `durante` while a message is on screen (once it was recorded).
struct OperadorComMensagem : station::OperadorRoteiro
{
    std::function<void()> durante;
    int mensagem(data::MessageKind tipo, const QString &texto, const QList<int> &botoes,
                 const QString &titulo) override
    {
        // The base call records the message first, so `durante` already sees it counted. The
        // answer it chose is returned unchanged after `durante` runs.
        const int r = OperadorRoteiro::mensagem(tipo, texto, botoes, titulo);
        if (durante)
            durante();
        return r;
    }
};

} // namespace

// Traces the serial path end to end. Scale mode opens the pseudo-terminal, moving and stable
// frames fill the panel, and the third equal stable sample lights the lamp. Confirming then shows
// the not-available message while both tables keep their row counts.
TEST_F(PesagemBalancaTest, SerialScaleOnAPseudoTerminalArmsTheConfirmationWhichRecordsNothing)
{
    ParPty pty;
    ASSERT_TRUE(pty.pronto()) << "socat is needed (scripts/packages.txt)";
    balancaSerial(pty.porta());
    station::Estacao &e = abrir();
    PesagemEstacao &p = pesagem();
    // Automatic weighing is turned off so the armed lamp does not confirm by itself, leaving the
    // click to the test.
    p.setPesaAutomatico(false);
    p.rbEmbarqueBalancaClick();
    EXPECT_FALSE(e.modoLeitor());
    EXPECT_TRUE(e.pesagem().estado().pesagemAtiva);
    EXPECT_TRUE(e.pesagem().estado().Nova_Pesagem);
    EXPECT_TRUE(p.porta().serialAberta());
    EXPECT_EQ(p.painel().lote, "10");
    EXPECT_TRUE(p.painel().dataProducao.isValid());
    EXPECT_FALSE(p.Q_DetalhesProduto().isEmpty()); // the current item's product
    EXPECT_FALSE(e.aparencia().painelLeituraVisivel);
    EXPECT_TRUE(e.aparencia().entradasPesagemHabilitadas);

    // a moving weight, then three equal stable samples
    ASSERT_TRUE(pty.escreve("\x02PM 008100\r\x02PS 0123"));
    ASSERT_TRUE(pty.escreve("45\r\x02PS 012345\r"));
    // After two stable samples of 012345 (12,345 with the item's three decimals), the panel shows
    // the weight but the lamp stays off. The third equal sample is what arms it.
    ASSERT_TRUE(esperaAte([&] { return p.painel().bruto == QStringLiteral("12,345"); }));
    EXPECT_FALSE(p.painel().lampada);
    ASSERT_TRUE(pty.escreve("\x02PS 012345\r"));
    ASSERT_TRUE(esperaAte([&] { return p.painel().lampada; }));
    EXPECT_DOUBLE_EQ(e.pesagem().estado().peso_bruto_estabilizado, 12.345);
    EXPECT_EQ(p.painel().liquido, "12,345");

    // Row counts are taken before confirming, since the confirmation must change neither table.
    const int caixas = contagem("quarn_ven.item_pedido_lote");
    const int estoque = contagem("quarn_pcp.lote_entrada");
    p.B_ConfirmaClick();
    // Exactly one kNaoDisponivel message, with the gravou flag false and unchanged counts, shows
    // the confirmation ran but wrote nothing.
    EXPECT_EQ(mensagens(kNaoDisponivel), 1);
    EXPECT_FALSE(e.estado.gravou);
    EXPECT_EQ(contagem("quarn_ven.item_pedido_lote"), caixas);
    EXPECT_EQ(contagem("quarn_pcp.lote_entrada"), estoque);

    // the moving mark disarms at once
    ASSERT_TRUE(pty.escreve("\x02PM 011000\r"));
    ASSERT_TRUE(esperaAte([&] { return !p.painel().lampada; }));
}

TEST_F(PesagemBalancaTest,
       NetworkScaleWithSplitFramesConfirmsAutomaticallyOnceEvenWhenFramesArriveMeanwhile)
{
    // A local TCP server plays the network scale. balancaRede stores its port in the item row, and
    // the station connects to it as a client.
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    balancaRede(servidor.serverPort());
    // frames that arrive while the confirmation's message is on screen
    OperadorComMensagem operadorBalanca;
    // The station is built here rather than through abrir() so that its messages reach this
    // operator, whose `durante` runs during the confirmation.
    estacao = std::make_unique<station::Estacao>(*db, operadorBalanca);
    estacao->abrir(contexto());
    station::Estacao &e = *estacao;
    PesagemEstacao &p = e.pesagem();
    // Automatic weighing comes from the parameter, so a stable reading confirms without a click.
    ASSERT_TRUE(p.pesaAutomatico()); // the console's parameter
    p.rbEmbarqueBalancaClick();
    ASSERT_TRUE(servidor.waitForNewConnection(5000));
    QTcpSocket *balanca = servidor.nextPendingConnection();
    // Frames are sent only once the port reports the network active, so none are written before
    // the reader is attached.
    ASSERT_TRUE(esperaAte([&] { return p.porta().redeAtiva(); }));

    QString brutoDurante;
    // Runs while the confirmation's message is up. It records what the panel showed then and feeds
    // an unloaded and a reloaded reading straight to the parser, which must ignore both.
    operadorBalanca.durante = [&] {
        brutoDurante = p.painel().bruto;
        // the scale is unloaded and loaded again while the operator reads the message
        p.processaLeituraBalanca(QStringLiteral("000,100M\r"));
        p.processaLeituraBalanca(QStringLiteral("018,000S\r"));
    };
    // After a zero moving frame, one frame, 012,345S, is sent in three TCP pieces with 20 ms
    // between writes so they arrive separately. Weight positions 1 to 7, the stable mark at
    // position 8 and 3 decimals give 12,345.
    for (const char *pedaco : {"000,000M\r01", "2,3", "45S\r"}) {
        balanca->write(pedaco);
        balanca->flush();
        QTest::qWait(20);
    }
    // Waits for the first confirmation, then 100 ms more so that a second confirmation, if the
    // frames fed during the message caused one, would show up.
    ASSERT_TRUE(esperaAte([&] { return operadorBalanca.mensagens.count(kNaoDisponivel) > 0; }));
    QTest::qWait(100);
    EXPECT_EQ(operadorBalanca.mensagens.count(kNaoDisponivel), 1);
    EXPECT_EQ(brutoDurante, "12,345");
    EXPECT_EQ(p.painel().bruto, "12,345"); // frames during the confirmation are not read
    EXPECT_FALSE(
        e.pesagem().estado().Nova_Pesagem); // the confirmed weighing needs an unloaded scale
    EXPECT_DOUBLE_EQ(e.pesagem().estado().peso_bruto_estabilizado, 12.345);
}

TEST_F(PesagemBalancaTest, AutomaticWeighingConfirmsABoxOnceWhileItStaysOnTheScale)
{
    ParPty pty;
    ASSERT_TRUE(pty.pronto());
    balancaSerial(pty.porta());
    station::Estacao &e = abrir();
    PesagemEstacao &p = pesagem();
    ASSERT_TRUE(p.pesaAutomatico());
    p.rbEmbarqueBalancaClick();
    // Three equal stable samples arm the weighing, and with automatic weighing they confirm it
    // once.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(pty.escreve("\x02PS 012345\r"));
    ASSERT_TRUE(esperaAte([&] { return mensagens(kNaoDisponivel) == 1; }));
    EXPECT_FALSE(e.pesagem().estado().Nova_Pesagem);
    // the box stays on the scale: more equal stable samples confirm nothing more
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(pty.escreve("\x02PS 012345\r"));
    // A moving 12,000 reaching the panel proves the parser kept reading after the six extra
    // samples. The single message is therefore not explained by reading having stopped.
    ASSERT_TRUE(pty.escreve("\x02PM 012000\r"));
    ASSERT_TRUE(esperaAte([&] { return p.painel().bruto == QStringLiteral("12,000"); }));
    EXPECT_EQ(mensagens(kNaoDisponivel), 1);
    // taken off and the next box put on: confirmed again
    ASSERT_TRUE(pty.escreve("\x02PM 000000\r"));
    // After the zero moving frame unloads the scale, three stable samples of 8,000 make a new
    // weighing and a second confirmation.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(pty.escreve("\x02PS 008000\r"));
    ASSERT_TRUE(esperaAte([&] { return mensagens(kNaoDisponivel) == 2; }));
}

TEST_F(PesagemBalancaTest, WhatTheScaleSentDuringTheConfirmationIsNotReadAfterIt)
{
    ParPty pty;
    ASSERT_TRUE(pty.pronto());
    balancaSerial(pty.porta());
    // the operator reads the message while the scale goes on sending: the box is taken off
    // and put on again meanwhile, and the window's events run all that time
    OperadorComMensagem lento;
    estacao = std::make_unique<station::Estacao>(*db, lento);
    estacao->abrir(contexto());
    PesagemEstacao &p = estacao->pesagem();
    p.rbEmbarqueBalancaClick();
    // Writes an unload and three stable samples while the message is up, then lets events run for
    // 300 ms so the port has those bytes waiting. None of them may arm a second confirmation.
    lento.durante = [&] {
        pty.escreve("\x02PM 000000\r\x02PS 012345\r\x02PS 012345\r\x02PS 012345\r");
        QTest::qWait(300);
    };
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(pty.escreve("\x02PS 012345\r"));
    ASSERT_TRUE(esperaAte([&] { return lento.mensagens.count(kNaoDisponivel) == 1; }));
    // Cleared so that any later message does not write those frames again.
    lento.durante = nullptr;
    // the scale goes on sending after the message: only that is read
    ASSERT_TRUE(pty.escreve("\x02PM 012000\r"));
    // 12,000 on the panel proves reading resumed after the message. The count still at one proves
    // the frames written during the message were dropped, not read late.
    ASSERT_TRUE(esperaAte([&] { return p.painel().bruto == QStringLiteral("12,000"); }));
    EXPECT_EQ(lento.mensagens.count(kNaoDisponivel), 1);
    // Nova_Pesagem stays false because the unload written during the message was never seen, so
    // the scale still counts as loaded.
    EXPECT_FALSE(estacao->pesagem().estado().Nova_Pesagem);
}

TEST_F(PesagemBalancaTest, NetworkScaleThatDoesNotConnectIsReportedOnce)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    // Takes a port the system just handed out and then closes the server, so a connection there is
    // refused.
    const quint16 livre = servidor.serverPort();
    servidor.close();
    balancaRede(livre);
    abrir();
    // A 300 ms connection wait keeps the failure quick to arrive.
    pesagem().setEsperaConexaoMs(300);
    pesagem().rbEmbarqueBalancaClick();
    const QString prefixo =
        QStringLiteral("Não foi possível abrir a porta de comunicação \"127.0.0.1:%1").arg(livre);
    // The message is matched by its start, which includes the address and port.
    ASSERT_TRUE(esperaAte([&] {
        return std::any_of(operador.mensagens.begin(), operador.mensagens.end(),
                           [&](const QString &m) { return m.startsWith(prefixo); });
    }));
    // 400 ms outlasts another whole connection wait, so a repeated report would be counted here.
    QTest::qWait(400);
    EXPECT_EQ(std::count_if(operador.mensagens.begin(), operador.mensagens.end(),
                            [&](const QString &m) { return m.startsWith(prefixo); }),
              1);
}

TEST_F(PesagemBalancaTest, TextIsIgnoredInReversalModeAndWithoutAProductionLine)
{
    ParPty pty;
    ASSERT_TRUE(pty.pronto());
    balancaSerial(pty.porta());
    station::Estacao &e = abrir();
    PesagemEstacao &p = pesagem();
    p.rbEmbarqueBalancaClick();
    const QString antes = p.painel().bruto;
    // With Estorno set, four stable samples fed straight to the parser leave the gross weight and
    // the lamp as they were.
    e.estado.Estorno = true;
    for (int i = 0; i < 4; ++i)
        p.processaLeituraBalanca(QStringLiteral("\x02PS 012345\r"));
    EXPECT_EQ(p.painel().bruto, antes);
    EXPECT_FALSE(p.painel().lampada);
    e.estado.Estorno = false;
    // Once Estorno is cleared, a single sample shows 12,345. The earlier readings were therefore
    // dropped, not just still unstable.
    p.processaLeituraBalanca(QStringLiteral("\x02PS 012345\r"));
    EXPECT_EQ(p.painel().bruto, "12,345");

    // an operator without a tendal line does not weigh
    fresh->admin("delete from quarn_pcp.usuario_linha_producao");
    // The station is reopened after the delete so that it starts from the operator's changed
    // lines.
    abrir();
    estacao->pesagem().rbEmbarqueBalancaClick();
    // The refusal comes as a question, not a message, and the weighing inputs stay disabled.
    EXPECT_TRUE(operador.mensagens.isEmpty());
    ASSERT_FALSE(operador.perguntas.empty());
    EXPECT_TRUE(operador.perguntas.back().texto.contains(
        QStringLiteral("Usuário sem permissão nas Linhas de Produção do Tipo Tendal!")));
    EXPECT_FALSE(estacao->aparencia().entradasPesagemHabilitadas);
    const QString zero = estacao->pesagem().painel().bruto;
    // Without a tendal line the parser ignores readings too, so the panel keeps the value it had.
    estacao->pesagem().processaLeituraBalanca(QStringLiteral("\x02PS 012345\r"));
    EXPECT_EQ(estacao->pesagem().painel().bruto, zero);
}

TEST_F(PesagemBalancaTest, ScaleListPoolOnePortPerDistinctPortAndAnIndexOutsideItIsReported)
{
    ParPty pty;
    ASSERT_TRUE(pty.pronto());
    // two scales on one port: one port object, both in the choice
    balancaSerial(pty.porta(), 1, 1);
    balancaSerial(pty.porta(), 3, 0);
    station::Estacao &e = abrir();
    PesagemEstacao &p = pesagem();
    p.rbEmbarqueBalancaClick();
    // The shared path gives one port object but two entries in the scale choice.
    EXPECT_EQ(p.porta().quantidadePortas(), 1);
    EXPECT_EQ(e.qryBalanca().recordCount(), 2);
    EXPECT_TRUE(e.aparencia().escolhaBalancaHabilitada);
    // Choosing the second entry loads item 3's parameters and leaves the serial port open.
    p.cmbBalancaClick(1);
    EXPECT_EQ(p.parametroPeriferico().id_parametro_balanca_item.toInt(), 3);
    EXPECT_TRUE(p.porta().serialAberta());

    // Two network scales and a serial one: the choice numbers the serial port 2 (after the
    // two addresses), the pool has the serial port and the one without a port.
    reinicia();
    // Item 5 is the serial default on COM9, and items 6 and 7 are network scales. Scale mode
    // selects the serial port by the index the choice gives it. That index lies outside the pool,
    // so the station reports it and opens no serial port.
    fresh->admin(R"(
        insert into quarn_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,
            id_balanca, porta, padrao, comunicacao, ip, ip_porta)
        values (5, 1, 1, 'COM9', 1, 'S', null, null), (6, 1, 2, null, 0, 'I', '10.0.0.1', 4001),
               (7, 1, 2, null, 0, 'I', '10.0.0.2', 4001);)");
    abrir();
    estacao->pesagem().rbEmbarqueBalancaClick();
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_TRUE(
        operador.mensagens.last().contains(QStringLiteral("não tem uma porta serial na lista")))
        << operador.mensagens.last().toStdString();
    EXPECT_FALSE(estacao->pesagem().porta().serialAberta());
}

TEST_F(PesagemBalancaTest, SearchFindsTheScaleOnAnotherPortAndTheItemRemembersIt)
{
    ParPty configurada, outra;
    ASSERT_TRUE(configurada.pronto() && outra.pronto());
    // The fourth argument sets detectar_porta_serial on item 1, so scale mode searches the
    // candidates for the scale.
    balancaSerial(configurada.porta(), 1, 1, 1);
    QTimer balanca; // the scale sends on the other port
    // Sends a stable frame every 20 ms on the other pseudo-terminal, so the candidate that hears
    // frames is the scale's port.
    QObject::connect(&balanca, &QTimer::timeout, [&] { outra.escreve("\x02PS 001000\r"); });
    balanca.start(20);
    abrir();
    PesagemEstacao &p = pesagem();
    // The candidates are a missing path first, then the terminal where the scale sends.
    p.setCandidatosDeteccao({QStringLiteral("/dev/nao-existe-balanca"), outra.porta()});
    p.rbEmbarqueBalancaClick();
    // The search runs on its own: the click returns while detection is still going.
    EXPECT_TRUE(p.porta().detectando()); // the window is free meanwhile
    ASSERT_TRUE(esperaAte([&] { return !p.porta().detectando(); }));
    // The port found is saved to the item row and to the loaded parameters.
    EXPECT_EQ(fresh->adminValue("select porta from quarn_pcp.parametro_balanca_item "
                                "where id_parametro_balanca_item = 1"),
              outra.porta());
    EXPECT_EQ(p.parametroPeriferico().PortaComunicacao, outra.porta());
    EXPECT_TRUE(p.painel().deteccaoTotal == 0);
    // 1,000, from 001000 with three decimals, shows frames from the found port reach the parser.
    ASSERT_TRUE(esperaAte([&] { return p.painel().bruto == QStringLiteral("1,000"); }));

    // found on its own port: nothing is written
    balanca.stop();
    reinicia();
    balancaSerial(configurada.porta(), 1, 1, 1);
    // Replaces the procedure that saves the found port with one that inserts into a table the test
    // can count. A count of zero then proves no save was called.
    fresh->admin(R"(create table public.porta_gravada (porta text);
        grant all on public.porta_gravada to public;
        create or replace procedure quarn_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(
            p_id_parametro_balanca_item numeric, p_porta text)
        language sql as $$ insert into public.porta_gravada values (p_porta) $$;)");
    QTimer naPropria;
    // This time the scale sends on the configured port while the only candidate is the other
    // terminal.
    QObject::connect(&naPropria, &QTimer::timeout, [&] { configurada.escreve("\x02PS 001000\r"); });
    naPropria.start(20);
    abrir();
    estacao->pesagem().setCandidatosDeteccao({outra.porta()});
    estacao->pesagem().rbEmbarqueBalancaClick();
    ASSERT_TRUE(esperaAte([&] { return !estacao->pesagem().porta().detectando(); }));
    EXPECT_EQ(fresh->adminValue("select count(*) from public.porta_gravada").toInt(), 0);
    EXPECT_TRUE(operador.mensagens.isEmpty());
}

TEST_F(PesagemBalancaTest, SearchWithoutAScaleWarnsOnceAndKeepsTheConfiguredPort)
{
    ParPty configurada;
    ASSERT_TRUE(configurada.pronto());
    balancaSerial(configurada.porta(), 1, 1, 1);
    abrir();
    PesagemEstacao &p = pesagem();
    // Both candidates are missing paths, and the configured terminal has no scale sending.
    p.setCandidatosDeteccao(
        {QStringLiteral("/dev/nao-existe-1"), QStringLiteral("/dev/nao-existe-2")});
    p.rbEmbarqueBalancaClick();
    ASSERT_TRUE(esperaAte([&] { return !p.porta().detectando(); }));
    // The warning appears exactly once, the stored port is unchanged, and the configured port is
    // open after the search.
    EXPECT_EQ(operador.mensagens.count(QStringLiteral(
                  "Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada "
                  "na Estação de Trabalho!!")),
              1);
    EXPECT_EQ(fresh->adminValue("select porta from quarn_pcp.parametro_balanca_item"),
              configurada.porta());
    EXPECT_TRUE(p.porta().serialAberta());
}

TEST_F(PesagemBalancaTest, GenericScalesPauseDelaysEachTextWithoutHoldingTheWindow)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    // Item 2 is given a sleep of 40, so the generic scale waits before each reading is applied.
    balancaRede(servidor.serverPort(), 2, QStringLiteral("127.0.0.1"), 40);
    abrir();
    PesagemEstacao &p = pesagem();
    p.rbEmbarqueBalancaClick();
    const QString antes = p.painel().bruto;
    // Two readings are fed straight in. The panel must not change during the calls, and only the
    // later one, 4,500, is awaited.
    p.processaLeituraBalanca(QStringLiteral("003,000M\r"));
    p.processaLeituraBalanca(QStringLiteral("004,500M\r"));
    EXPECT_EQ(p.painel().bruto, antes); // returned at once: the pause runs on a timer
    ASSERT_TRUE(esperaAte([&] { return p.painel().bruto == QStringLiteral("4,500"); }));
}

TEST_F(PesagemBalancaTest, LotsOfTheWeighing)
{
    // The port is a missing path, since these cases only need an item row and its lots.
    balancaSerial(QStringLiteral("/dev/nao-existe-balanca"));
    abrir();
    PesagemEstacao &p = pesagem();
    struct Caso
    {
        const char *lote;
        bool recusado;
    };
    // 10 is one of the fixture's lots. 999 is not one of them, and 1x is not a number.
    for (const Caso &c : {Caso{"0", false}, Caso{"", false}, Caso{"10", false}, Caso{"999", true},
                          Caso{"1x", true}}) {
        // Cleared for each case so that every check sees only its own messages.
        operador.mensagens.clear();
        p.NumEdit1Exit(QString::fromLatin1(c.lote));
        EXPECT_EQ(operador.mensagens.contains(QStringLiteral("Lote Inválido!")), c.recusado)
            << c.lote;
    }
    // no lot to weigh on: said when the scale mode starts
    fresh->admin("delete from quarn_pcp.parametro_lote");
    abrir();
    operador.mensagens.clear();
    estacao->pesagem().rbEmbarqueBalancaClick();
    EXPECT_TRUE(operador.mensagens.contains(
        QStringLiteral("É necessário cadastrar os lotes antes de dar início à Pesagem! ")));
    // With no lots left, the panel's lot stays empty.
    EXPECT_TRUE(estacao->pesagem().painel().lote.isEmpty());
}

TEST_F(PesagemBalancaTest, BackToReaderModeKeepsTheOrderAndResetsTareAndPieces)
{
    ParPty pty;
    ASSERT_TRUE(pty.pronto());
    balancaSerial(pty.porta());
    station::Estacao &e = abrir();
    PesagemEstacao &p = pesagem();
    // Selects record 1 of the orders grid and keeps its key, which must survive both mode
    // switches.
    e.gradePedidos().setRecNo(1);
    const QVariant pedido = e.atual(e.Q_Pedidos(), "SEQUENCIAL_PEDIDO");
    p.rbEmbarqueBalancaClick();
    // A tare of 2.5 and 4 pieces are set through the edits, giving the switch back something to
    // reset.
    p.NumEdit2Exit(2.5);
    p.NumEdit4Exit(QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(e.pesagem().estado().valorTara, 2.5);
    EXPECT_DOUBLE_EQ(e.estado.xquantidade, 4);
    EXPECT_EQ(e.atual(e.Q_Pedidos(), "SEQUENCIAL_PEDIDO"), pedido);
    p.rbEmbarqueLeitorClick();
    EXPECT_TRUE(e.modoLeitor());
    EXPECT_FALSE(e.pesagem().estado().pesagemAtiva);
    EXPECT_EQ(e.atual(e.Q_Pedidos(), "SEQUENCIAL_PEDIDO"), pedido);
    // Back in reader mode, pieces return to 1, the typed tare to 0 and the tare text to 0,0.
    EXPECT_EQ(p.painel().pecas, "1");
    EXPECT_DOUBLE_EQ(p.painel().taraInformada, 0);
    EXPECT_EQ(p.painel().tara, "0,0");
    EXPECT_TRUE(e.aparencia().painelLeituraVisivel);
    EXPECT_FALSE(e.aparencia().entradasPesagemHabilitadas);
    EXPECT_FALSE(e.pesagem().estado().gravarDataabateLoteEntrada);
}

TEST_F(PesagemBalancaTest, WeighingOffAndOnWithF6)
{
    ParPty pty;
    ASSERT_TRUE(pty.pronto());
    balancaSerial(pty.porta());
    station::Estacao &e = abrir();
    PesagemEstacao &p = pesagem();
    p.rbEmbarqueBalancaClick();
    // The first click turns the weighing off: the panel is marked off and its gross weight is
    // emptied.
    p.B_DesativaClick();
    EXPECT_TRUE(p.painel().desativada);
    EXPECT_FALSE(e.pesagem().estado().pesagemAtiva);
    EXPECT_TRUE(p.painel().bruto.isEmpty());
    // The port is closed by hand so that the second click has to reopen it.
    p.porta().fechaSerial();
    p.B_DesativaClick();
    EXPECT_FALSE(p.painel().desativada);
    EXPECT_TRUE(e.pesagem().estado().pesagemAtiva);
    EXPECT_TRUE(p.porta().serialAberta()); // the scale's port opened again
    EXPECT_EQ(p.painel().bruto, "0,0");
}

TEST_F(PesagemBalancaTest, WorkstationWithoutParametersIsToldSo)
{
    // Deleting the general row leaves DOCA01 without parameters, and loading the scale list says
    // so exactly once.
    fresh->admin("delete from quarn_pcp.parametro_balanca");
    abrir();
    pesagem().carregaListaBalancas();
    EXPECT_EQ(
        operador.mensagens.count(QStringLiteral(
            "ATENÇÃO! Estação de Trabalho DOCA01 não parametrizada. Verifique nos Parâmetros de "
            "Produção.")),
        1);
    // scale mode without a reader port: the station says so and connects nothing
    abrir();
    estacao->pesagem().rbEmbarqueBalancaClick();
    ASSERT_FALSE(operador.perguntas.empty());
    EXPECT_TRUE(operador.perguntas.back().texto.contains(
        QStringLiteral("É necessário configurar a porta do Leitor no Parâmetros de Produção!")));
    EXPECT_EQ(estacao->pesagem().porta().quantidadePortas(), 0);
}

TEST_F(PesagemBalancaTest, ParametersOfTheItemOverTheStationsGeneralRow)
{
    // The general row gets values the item will override (port, stable character, decimals) and
    // values the item leaves empty (sleep, stop bits).
    fresh->admin(R"(
        update quarn_pcp.parametro_balanca set porta = 'COM1', sleep = 30, caracter_estab = 'E',
               numero_decimais = 2, paridade = null, bits_parada = 1.5, controle_fluxo = 'Hardware',
               terminal_sem_porta_serial = 0;)");
    // no item: the general row, as the default item
    devices::TParametrizacaoPeriferico p =
        devices::CarregaParametrizacaoPeriferico(*db, 1, QStringLiteral("doca01"), 0);
    // The station is given in lower case and still finds the row stored as DOCA01, with item 0
    // meaning the general row.
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.PortaComunicacao, "COM1");
    EXPECT_EQ(p.TipoRotinaBalanca, "G"); // no scale model joins
    // A null paridade maps to ppNenhum, and 'Hardware' maps to cfHardware.
    EXPECT_EQ(p.Paridade, devices::ppNenhum);
    EXPECT_EQ(p.ControleFluxo, devices::cfHardware);
    EXPECT_EQ(p.TempoEspera, 30);

    balancaSerial(QStringLiteral("/dev/ttyUSB3"));
    // Once item 1 exists as the default row, item 0 returns it.
    p = devices::CarregaParametrizacaoPeriferico(*db, 1, QStringLiteral("DOCA01"), 0);
    EXPECT_EQ(p.PortaComunicacao, "/dev/ttyUSB3"); // the item's value wins
    EXPECT_EQ(p.CaracterEstab, "S");
    EXPECT_EQ(p.NumeroDecimais, 3);
    EXPECT_EQ(p.TempoEspera, 30); // the station's, where the item says nothing
    EXPECT_DOUBLE_EQ(p.BitsParada, 1.5);
    // Balanca and TipoRotinaBalanca come from the model joined by id_balanca 1 (TOLEDO, rotina F).
    EXPECT_EQ(p.Balanca, "TOLEDO");
    EXPECT_EQ(p.TipoRotinaBalanca, "F");
    EXPECT_EQ(p.id_parametro_balanca_item.toInt(), 1);
    EXPECT_EQ(p.id_parametro_balanca.toInt(), 1);
    p = devices::CarregaParametrizacaoPeriferico(*db, 1, QStringLiteral("DOCA01"), 1);
    EXPECT_EQ(p.PortaComunicacao, "/dev/ttyUSB3");

    // another company or station: the defaults
    p = devices::CarregaParametrizacaoPeriferico(*db, 2, QStringLiteral("DOCA01"), 0);
    // Company 2 has no row, so Parametrizado is false and the defaults apply, such as
    // stabilization on.
    EXPECT_FALSE(p.Parametrizado);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
    // An item id with no row is also unconfigured, even with the right company and station.
    p = devices::CarregaParametrizacaoPeriferico(*db, 1, QStringLiteral("DOCA01"), 99);
    EXPECT_FALSE(p.Parametrizado);
}

// Reader mode ships labelled boxes: the weighing's product is not read for them, so a box of
// another product than the previous box costs the same round trips as one of the same.
TEST_F(EntradaTest, InReaderModeABoxOfAnotherProductCostsNoMoreRoundTrips)
{
    // order 71 also asks for P90, a copy of P1, with boxes 21 and 22 in stock
    fresh->admin(R"(
        create temporary table p90 as select * from quarn_ven.produto where sequencial_produto = 1;
        update p90 set sequencial_produto = 90, codigo_produto = 'P90', descricao = 'Alcatra';
        insert into quarn_ven.produto select * from p90;
        insert into quarn_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,
                                           sequencial_produto, quantidade, expedido,
                                           quantidade_expedido, peso_expedido)
            values (712, 71, 90, 200, 0, 0, 0);
        insert into quarn_pcp.lote_entrada (id_lote_entrada, codigo_empresa, numero_caixa,
               sequencial_produto, codigo_almoxarifado, peso, peso_bruto, quantidade,
               data_impressa, data_validade)
        select g, 1, '1' || lpad(g::text, 7, '0') || '101', 90, 1, 19.8, 20.8, 1,
               date_trunc('day', localtimestamp) - interval '2 days',
               date_trunc('day', localtimestamp) + interval '58 days'
          from generate_series(21, 22) g;)");
    station::Estacao &e = naOrdem71();
    ASSERT_TRUE(e.modoLeitor());
    // both items once, so the measured boxes read only what every box reads
    e.recebeCodigo(caixa(21));
    e.recebeCodigo(caixa(1));
    // Counts the database round trips spent reading one box code.
    auto custo = [&](int n) {
        const quint64 antes = db->roundTrips();
        e.recebeCodigo(caixa(n));
        return db->roundTrips() - antes;
    };
    // P1 after P1 is the baseline, and a change of product in either direction must cost exactly
    // the same.
    const quint64 mesmoProduto = custo(2);  // P1 after P1
    const quint64 outroProduto = custo(22); // P90 after P1
    const quint64 deVolta = custo(3);       // P1 after P90
    // All five boxes, the warm-up ones included, must be shipped, so the counts are of successful
    // reads.
    for (int n : {1, 2, 3, 21, 22})
        EXPECT_TRUE(expedida(caixa(n))) << n << ": " << textos().join(" | ").toStdString();
    EXPECT_EQ(outroProduto, mesmoProduto);
    EXPECT_EQ(deVolta, mesmoProduto);
}
