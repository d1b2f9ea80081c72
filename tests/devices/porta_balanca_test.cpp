// The scale's connection with real peers: a serial scale on a pseudo-terminal (socat), a
// network scale on a local TCP server, and the scale search across ports.

#include "par_pty.h"
#include "porta_balanca.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using devices::PortaBalanca;

namespace {

// Collects the first argument of each quadro signal as text, in arrival order.
QStringList quadros(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &a : spy)
        out.append(a.at(0).toString());
    return out;
}

// Waits until `n` frames arrived (or the spy gives up).
bool espera(QSignalSpy &spy, int n)
{
    // Each wait allows 5 s for the next signal. A single timeout ends with false even if some
    // frames already came.
    while (spy.size() < n)
        if (!spy.wait(5000))
            return false;
    return true;
}

devices::ConfiguracaoPorta configuracao(const QString &porta)
{
    // Only the path is set; every other setting keeps ConfiguracaoPorta's defaults.
    devices::ConfiguracaoPorta c;
    c.porta = porta;
    return c;
}

} // namespace

TEST(PortaBalancaTest, SerialScaleOnAPseudoTerminalSendsWholeFrames)
{
    ParPty pty;
    ASSERT_TRUE(pty.pronto()) << "socat is needed (scripts/packages.txt)";
    PortaBalanca porta;
    // The pool gets one slot, so index 0 can be selected and index 1 cannot.
    porta.criaPortas(1);
    ASSERT_TRUE(porta.selecionaSerial(0));
    EXPECT_FALSE(porta.selecionaSerial(1)); // the pool has one port
    // Frames start at byte 2 and end at byte 13, so bytes before a start, such as "ruido", are
    // dropped.
    porta.ligaLeitorQuadros(2, 13);
    QString erro;
    ASSERT_TRUE(porta.abreSerial(configuracao(pty.porta()), &erro)) << erro.toStdString();
    QSignalSpy spy(&porta, &PortaBalanca::quadro);
    // The splits fall inside the digits, so whole frames come out only if the reader buffers
    // between reads.
    ASSERT_TRUE(pty.escreve("ruido\x02PS 0123"));
    ASSERT_TRUE(pty.escreve("45\r\x02PM 000"));
    ASSERT_TRUE(pty.escreve("100\r"));
    ASSERT_TRUE(espera(spy, 2));
    EXPECT_EQ(quadros(spy),
              (QStringList{QStringLiteral("\x02PS 012345\r"), QStringLiteral("\x02PM 000100\r")}));

    // detached, nothing reaches the parser; attached again, frames flow
    porta.desligaLeitorQuadros();
    // Written while detached, so the spy made right after it must see no frame within 300 ms.
    ASSERT_TRUE(pty.escreve("\x02PS 000200\r"));
    QSignalSpy nada(&porta, &PortaBalanca::quadro);
    EXPECT_FALSE(nada.wait(300));
    porta.ligaLeitorQuadros(2, 13);
    ASSERT_TRUE(pty.escreve("\x02PS 000300\r"));
    // spy has counted since before detaching, so its third frame is the one written after
    // reattaching.
    ASSERT_TRUE(espera(spy, 3));
    EXPECT_EQ(quadros(spy).last(), QStringLiteral("\x02PS 000300\r"));
    porta.fechaSerial();
    EXPECT_FALSE(porta.serialAberta());
}

TEST(PortaBalancaTest, MissingSerialPortSaysWhy)
{
    PortaBalanca porta;
    porta.criaPortas(1);
    porta.selecionaSerial(0);
    QString erro;
    EXPECT_FALSE(porta.abreSerial(configuracao(QStringLiteral("/dev/nao-existe-balanca")), &erro));
    EXPECT_FALSE(erro.isEmpty());
}

TEST(PortaBalancaTest, NetworkScaleFramesAreReassembledFromTheirPieces)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    PortaBalanca porta;
    // With start 0 there is no start byte, and frames run up to each CR.
    porta.ligaLeitorQuadros(0, 13);
    QSignalSpy conectou(&porta, &PortaBalanca::redeConectada);
    QSignalSpy spy(&porta, &PortaBalanca::quadro);
    porta.abreRede(QStringLiteral("127.0.0.1"), servidor.serverPort());
    ASSERT_TRUE(servidor.waitForNewConnection(5000));
    QTcpSocket *balanca = servidor.nextPendingConnection();
    // The signal may already have fired before the wait, so the count is checked first.
    ASSERT_TRUE(conectou.size() > 0 || conectou.wait(5000));
    EXPECT_TRUE(porta.redeAtiva());

    // a frame split over three writes, then two frames in one write
    for (const char *pedaco : {"00", "1,2", "34S\r", "002,000S\r003,000M\r"}) {
        balanca->write(pedaco);
        balanca->flush();
        QTest::qWait(30); // separate TCP segments, as a slow scale sends them
    }
    // Four writes yield three frames: the first three pieces join into one, and the last write
    // splits into two.
    ASSERT_TRUE(espera(spy, 3));
    EXPECT_EQ(quadros(spy), (QStringList{QStringLiteral("001,234S\r"), QStringLiteral("002,000S\r"),
                                         QStringLiteral("003,000M\r")}));

    // the scale going away is told, never raised
    QSignalSpy falhou(&porta, &PortaBalanca::redeFalhou);
    balanca->close();
    EXPECT_TRUE(falhou.size() > 0 || falhou.wait(5000));
    EXPECT_FALSE(porta.redeAtiva());
}

TEST(PortaBalancaTest, NetworkScaleThatDoesNotAnswerIsTold)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    const quint16 livre = servidor.serverPort();
    servidor.close(); // nobody listens there now
    PortaBalanca porta;
    QSignalSpy falhou(&porta, &PortaBalanca::redeFalhou);
    porta.abreRede(QStringLiteral("127.0.0.1"), livre);
    // A refused connection is reported through redeFalhou and leaves a non-empty error text.
    ASSERT_TRUE(falhou.wait(5000));
    EXPECT_FALSE(porta.erroRede().isEmpty());
}

TEST(PortaBalancaTest, SearchFindsTheScaleOnAnotherPort)
{
    ParPty silenciosa, comBalanca;
    ASSERT_TRUE(silenciosa.pronto() && comBalanca.pronto());
    PortaBalanca porta;
    porta.criaPortas(1);
    porta.selecionaSerial(0);
    // Start 0 and a CR end match the plain frames the timer sends.
    porta.ligaLeitorQuadros(0, 13);
    // the scale keeps sending, as scales do, whoever listens
    QTimer balanca;
    QObject::connect(&balanca, &QTimer::timeout, [&] { comBalanca.escreve("001,000S\r"); });
    balanca.start(20);

    QSignalSpy progresso(&porta, &PortaBalanca::progressoDeteccao);
    QSignalSpy terminou(&porta, &PortaBalanca::deteccaoTerminou);
    QSignalSpy spy(&porta, &PortaBalanca::quadro);
    // Three candidates get 150 ms each: a missing path, a silent terminal, then the one that hears
    // frames.
    porta.detecta(
        {QStringLiteral("/dev/nao-existe-balanca"), silenciosa.porta(), comBalanca.porta()}, 150);
    EXPECT_TRUE(porta.detectando());
    ASSERT_TRUE(terminou.wait(10000));
    EXPECT_EQ(terminou.at(0).at(0).toString(), comBalanca.porta());
    // There is one progress signal per candidate tried, and the third carries the port being tried
    // in its third argument.
    EXPECT_EQ(progresso.size(), 3);
    EXPECT_EQ(progresso.at(2).at(2).toString(), comBalanca.porta());
    EXPECT_TRUE(porta.serialAberta());
    EXPECT_FALSE(porta.detectando());
    // the port stays open on it and its frames reach the parser
    ASSERT_TRUE(espera(spy, 1));
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("001,000S\r"));
}

TEST(PortaBalancaTest, SearchWithoutAScaleTriesEveryPortAndEndsEmpty)
{
    ParPty silenciosa;
    ASSERT_TRUE(silenciosa.pronto());
    PortaBalanca porta;
    porta.criaPortas(1);
    porta.selecionaSerial(0);
    QSignalSpy progresso(&porta, &PortaBalanca::progressoDeteccao);
    QSignalSpy terminou(&porta, &PortaBalanca::deteccaoTerminou);
    // The silent terminal comes first, then two missing paths, each given 50 ms.
    porta.detecta({silenciosa.porta(), QStringLiteral("/dev/nao-existe-1"),
                   QStringLiteral("/dev/nao-existe-2")},
                  50);
    ASSERT_TRUE(terminou.wait(10000));
    // An empty port in deteccaoTerminou means no scale was found, and the serial port is left
    // closed.
    EXPECT_TRUE(terminou.at(0).at(0).toString().isEmpty());
    EXPECT_EQ(progresso.size(), 3);
    EXPECT_FALSE(porta.serialAberta());
}
