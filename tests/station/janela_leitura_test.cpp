// The station window's reading: a keyboard-wedge scanner's Enter or Tab in "Código de
// Barra", the hand-typing lock, the serial scanner on a pseudo-terminal, the carcass field,
// the manual button and the shipped boxes of an item.

#include "janela_fixture.h"
#include "leitura_fixture.h"

#include "entrada_leitura.h"
#include "expedicao_novo.h"
#include "expedicao_novo_detalhe.h"
#include "expedicao_novo_detalhe_itens.h"
#include "grid_model.h"
#include "keyboard.h"
#include "leitor_serial.h"
#include "par_pty.h"
#include "qt_prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using station::TF_ExpedicaoNovoDetalhe;

namespace {

class JanelaLeituraTest : public JanelaFixture<EntradaTest>
{
protected:
    // The window on romaneio 700, order 71 current, the reading field focused.
    TF_ExpedicaoNovoDetalhe &abreJanela()
    {
        mostraJanela();
        janela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        janela->estacao().gradePedidos().locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 71);
        janela->EditCodBarra->setFocus();
        return *janela;
    }
};

} // namespace

TEST_F(JanelaLeituraTest, EnterOrTabEndsAScannedCodeAndTheFieldTakesTheNext)
{
    fresh->admin("update quarn_rh.funcionario set codbar_manual_expedicao = 1");
    auto &w = abreJanela();
    struct Caso
    {
        const char *nome;
        bool previa; // the module's key preview, which moves Enter to the next control
        Qt::Key tecla;
        int caixa;
    };
    const Caso casos[] = {
        {"Enter", false, Qt::Key_Return, 1},
        {"Tab", false, Qt::Key_Tab, 2},
        {"Enter with the module's key preview", true, Qt::Key_Return, 3},
        {"keypad Enter with the module's key preview", true, Qt::Key_Enter, 4},
        {"Tab with the module's key preview", true, Qt::Key_Tab, 5},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.previa)
            ui::instalaKeyPreview();
        QTest::keyClicks(w.EditCodBarra, caixa(c.caixa));
        QTest::keyClick(w.EditCodBarra, c.tecla);
        if (c.previa)
            ui::removeKeyPreview();
        EXPECT_TRUE(expedida(caixa(c.caixa))) << textos().join(" | ").toStdString();
        EXPECT_TRUE(w.EditCodBarra->text().isEmpty());
        EXPECT_EQ(w.focusWidget(), w.EditCodBarra);
    }
    // leaving the field with the mouse hands its code over too
    QTest::keyClicks(w.EditCodBarra, caixa(6));
    w.DBGrid2->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(expedida(caixa(6))) << textos().join(" | ").toStdString();
    EXPECT_EQ(caixasExpedidas(), 6);
    EXPECT_TRUE(operador.perguntas.empty()) << textos().join(" | ").toStdString();
}

TEST_F(JanelaLeituraTest, TheHandTypingLockKeepsAScannersCodeAndErasesATypedOne)
{
    // the fixture's operator may not type codes
    auto &w = abreJanela();
    // a scanner: the whole code and its Enter before the lock can run
    QTest::keyClicks(w.EditCodBarra, caixa(1));
    EXPECT_TRUE(w.TimerLeitorUSB->isActive());
    QTest::keyClick(w.EditCodBarra, Qt::Key_Return);
    EXPECT_TRUE(expedida(caixa(1))) << textos().join(" | ").toStdString();
    // the code was taken: nothing is left for the lock to erase later
    EXPECT_FALSE(w.TimerLeitorUSB->isActive());

    // a person: the first keys start the lock, which empties the field when it runs out
    QTest::keyClicks(w.EditCodBarra, QStringLiteral("1000000"));
    EXPECT_TRUE(w.TimerLeitorUSB->isActive());
    ASSERT_TRUE(esperaAte([&] { return w.EditCodBarra->text().isEmpty(); }, 5000));
    EXPECT_FALSE(w.TimerLeitorUSB->isActive());
    // what follows is all that is read: never the code typed
    QTest::keyClicks(w.EditCodBarra, QStringLiteral("2101"));
    QTest::keyClick(w.EditCodBarra, Qt::Key_Return);
    EXPECT_EQ(w.estacao().ultimaLeitura().codigo, "2101");
    EXPECT_FALSE(expedida(caixa(2)));
    EXPECT_EQ(caixasExpedidas(), 1);

    // pasting is typing too
    w.EditCodBarra->clear();
    QApplication::clipboard()->setText(caixa(3));
    QTest::keyClick(w.EditCodBarra, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.EditCodBarra->text(), caixa(3));
    EXPECT_TRUE(w.TimerLeitorUSB->isActive());
    ASSERT_TRUE(esperaAte([&] { return w.EditCodBarra->text().isEmpty(); }, 5000));
    EXPECT_FALSE(expedida(caixa(3)));

    // an operator who may type: no lock
    janela.reset();
    fresh->admin("update quarn_rh.funcionario set codbar_manual_expedicao = 1");
    auto &w2 = abreJanela();
    QTest::keyClicks(w2.EditCodBarra, QStringLiteral("100"));
    EXPECT_FALSE(w2.TimerLeitorUSB->isActive());
}

TEST_F(JanelaLeituraTest, TheDetailsOfAnItemListItsShippedBoxesAndWhatRemains)
{
    fresh->admin(R"(update quarn_pcp.lote_entrada set peso = 19.5 where id_lote_entrada = 2;
                    insert into quarn_ven.item_recepcao_produto (id_item_recepcao_produto, numero_caixa,
                           sequencial_produto) values (9, 'R9', 1);)");
    auto &w = abreJanela();
    w.estacao().recebeCodigo(caixa(1));
    w.estacao().recebeCodigo(caixa(2));
    ASSERT_EQ(caixasExpedidas(), 2) << textos().join(" | ").toStdString();
    fresh->admin("update quarn_ven.item_pedido_lote set id_item_recepcao_produto = 9 "
                 "where numero_caixa = '10000001101'");
    ASSERT_EQ(w.estacao().atual(w.estacao().Q_Itens(), "SEQUENCIAL_ITEM_PEDIDO").toInt(), 711);
    ASSERT_TRUE(w.b_detalhe->isEnabled());

    static QStringList visto;
    visto.clear();
    const ui::ModalHook anterior = ui::setModalHook([](QDialog &d) {
        auto *j = qobject_cast<station::TF_ExpedicaoNovoDetalheItens *>(&d);
        if (!j)
            return 0;
        visto << j->windowTitle() << QString::number(j->modelo()->rowCount())
              << j->modelo()->index(0, 2).data().toString()
              << j->modelo()->index(1, 2).data().toString()
              << j->modelo()->index(1, 1).data().toString()
              << (j->modelo()->index(1, 0).data(Qt::ForegroundRole).value<QColor>() ==
                          QColor(Qt::blue)
                      ? "blue"
                      : "plain")
              << j->lblQuantidadeTotal->text() << j->lblPesoTotal->text() << j->lblPesoMedio->text()
              << j->lblPesoRestante->text() << j->lblQuantidadeRestante->text();
        return 0;
    });
    w.DBGrid1DblClick();
    ui::setModalHook(anterior);
    // newest first; the box that came back through a reception in blue; 200 kg ordered
    EXPECT_EQ(visto, (QStringList{"Detalhes Itens Expedidos", "2", caixa(2), caixa(1), "19,800",
                                  "blue", "2", "39,300", "19,650", "160,700", "8"}));
}

TEST_F(JanelaLeituraTest, ASerialScannerThatCannotOpenLeavesTheStationUsableAndSaysWhichPort)
{
    fresh->admin("update quarn_pcp.parametro_balanca set tipo_leitor = 'S', "
                 "porta_leitor = '/dev/naoexiste-leitor'");
    auto &w = abreJanela();
    EXPECT_FALSE(w.ComPortLeitor->conectado());
    EXPECT_TRUE(w.StatusBar1->currentMessage().contains("/dev/naoexiste-leitor"))
        << w.StatusBar1->currentMessage().toStdString();
    // a serial terminal reads from its scanner, not from the field
    EXPECT_FALSE(w.EditCodBarra->isVisibleTo(&w));
    // the station still ships what reaches it
    w.estacao().recebeCodigo(caixa(1));
    EXPECT_TRUE(expedida(caixa(1)));

    // a serial terminal without its port says so when the window opens
    janela.reset();
    fresh->admin("update quarn_pcp.parametro_balanca set porta_leitor = null");
    operador = station::OperadorRoteiro();
    abreJanela();
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_EQ(operador.perguntas[0].texto,
              "\r\nÉ necessário configurar a porta do Leitor no Parâmetros de Produção! ");
    EXPECT_EQ(operador.perguntas[0].tamanhoFonte, 20);
}

TEST_F(JanelaLeituraTest, AScannerOnAPseudoTerminalShipsBoxesAndHearsTheBell)
{
    ParPty pty;
    fresh->admin(QStringLiteral("update quarn_pcp.parametro_balanca set tipo_leitor = 'S', "
                                "porta_leitor = '%1', bits_segundos_leitor = 9600, "
                                "bits_dados_leitor = 8, bits_parada_leitor = 1, "
                                "paridade_leitor = 'Nenhum', enviar_feedback_leitor_serial = 1")
                     .arg(pty.porta()));
    auto &w = abreJanela();
    ASSERT_TRUE(w.ComPortLeitor->conectado()) << w.StatusBar1->currentMessage().toStdString();
    // two codes in one write, one split over two
    pty.escreve((caixa(1) + "\r\n" + caixa(2) + "\r\n" + caixa(3).left(5)).toLatin1());
    pty.escreve((caixa(3).mid(5) + "\r\n").toLatin1());
    ASSERT_TRUE(esperaAte([&] { return caixasExpedidas() == 3; }, 10000))
        << caixasExpedidas() << textos().join(" | ").toStdString()
        << w.StatusBar1->currentMessage().toStdString();
    EXPECT_TRUE(operador.perguntas.empty()) << textos().join(" | ").toStdString();
    // a refused box: the decision dialog rings the scanner's bell five times
    pty.le();
    pty.escreve("99999999101\r\n");
    ASSERT_TRUE(esperaAte([&] { return !operador.perguntas.empty(); }, 10000));
    QByteArray sino;
    for (int i = 0; i < 200 && sino.size() < 5; ++i) {
        QTest::qWait(10);
        sino += pty.le();
    }
    EXPECT_EQ(sino, QByteArray(5, '\x07'));
    // closing the window lets the port go
    w.close();
    EXPECT_FALSE(w.ComPortLeitor->conectado());
}

TEST_F(JanelaLeituraTest, TheCarcassFieldTakesTypedCodesOnlyInManualMode)
{
    auto &w = abreJanela();
    EXPECT_TRUE(w.Edit_Carcaca->isReadOnly());
    w.CheckBoxManual->setChecked(true);
    w.CheckBoxManualClick();
    EXPECT_FALSE(w.Edit_Carcaca->isReadOnly());
    EXPECT_TRUE(w.estacao().entrada().manualCarcaca());
    // a carcass label whose 15th character is no side is refused; the field empties
    w.Edit_Carcaca->setFocus();
    QTest::keyClicks(w.Edit_Carcaca, QStringLiteral("R00000000001234X"));
    QTest::keyClick(w.Edit_Carcaca, Qt::Key_Return);
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_EQ(operador.perguntas[0].texto, "Código de barra inválido !");
    EXPECT_EQ(operador.perguntas[0].tamanhoFonte, 28);
    EXPECT_TRUE(w.Edit_Carcaca->text().isEmpty());
    // a box code at the reader: nothing to re-label, the field empties, nothing ships
    QTest::keyClicks(w.Edit_Carcaca, caixa(1));
    QTest::keyClick(w.Edit_Carcaca, Qt::Key_Return);
    EXPECT_TRUE(w.Edit_Carcaca->text().isEmpty());
    EXPECT_EQ(caixasExpedidas(), 0);
    w.CheckBoxManual->setChecked(false);
    w.CheckBoxManualClick();
    EXPECT_TRUE(w.Edit_Carcaca->isReadOnly());
}

TEST_F(JanelaLeituraTest, TheManualButtonAsksForTheRightAndSaysTheWindowIsNotInThisVersion)
{
    auto &w = abreJanela();
    w.B_ManualClick();
    EXPECT_EQ(
        operador.mensagens,
        QStringList{
            "Atenção! O Usuário não tem permissão para informar Manualmente o Código de Barras"});
    janela.reset();
    fresh->admin("update quarn_rh.funcionario set codbar_manual_expedicao = 1");
    operador = station::OperadorRoteiro();
    auto &w2 = abreJanela();
    w2.NumEdit4->setText(QStringLiteral("0"));
    w2.B_ManualClick();
    ASSERT_EQ(operador.mensagens.size(), 1);
    EXPECT_TRUE(operador.mensagens[0].contains("não está disponível"));
    EXPECT_EQ(w2.NumEdit4->text(), "1");
    EXPECT_EQ(caixasExpedidas(), 0);
}
