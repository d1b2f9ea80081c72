// The station window weighing: "Balança" chosen with a scale on a pseudo-terminal, the
// read-outs and the lamp, F5, the port settings buttons and the look-ups.

#include "par_pty.h"
#include "pesagem_fixture.h"

#include "acoes_console.h"
#include "configuracao_leitor.h"
#include "configuracao_porta.h"
#include "dialogo_porta.h"
#include "expedicao_novo.h"
#include "expedicao_novo_detalhe.h"
#include "leitor_serial.h"
#include "porta_balanca.h"
#include "qt_prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using station::TF_ExpedicaoNovoDetalhe;

namespace {

// A key as the operator presses it: to the field that has the focus.
void tecla(QWidget &janela, Qt::Key k)
{
    QWidget *foco = QApplication::focusWidget();
    QTest::keyClick(foco ? foco : &janela, k);
}

QString g_velocidade;
int g_dialogos = 0;
int configuraPorta(QDialog &d)
{
    auto *c = qobject_cast<station::TF_ConfiguracaoPorta *>(&d);
    if (!c)
        return QDialog::Rejected;
    ++g_dialogos;
    c->cbVelocidade->setCurrentText(g_velocidade);
    return QDialog::Accepted;
}

class JanelaBalancaTest : public PesagemBalancaTest
{
protected:
    void SetUp() override
    {
        PesagemBalancaTest::SetUp();
        qputenv("ClientName", "DOCA01");
        fresh->admin(R"(
            insert into quarn_ven.categoria_pedido (sequencial_categoria_pedido, descricao,
                                                    consulta_sit_cliente_sefaz) values (1, 'Venda', 0);
            update quarn_ven.pedido set sequencial_categoria_pedido = 1;)");
    }
    void TearDown() override
    {
        janela.reset();
        console.reset();
        PesagemBalancaTest::TearDown();
    }
    TF_ExpedicaoNovoDetalhe &abreJanela()
    {
        console = std::make_unique<console::TF_ExpedicaoNovo>(*db);
        console->FormShow();
        EXPECT_TRUE(console->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 700));
        janela = std::make_unique<TF_ExpedicaoNovoDetalhe>(
            *db, console->contextoConsole(700), romaneio::PortaImpressoraEscolhida{}, &operador);
        janela->show();
        return *janela;
    }

    std::unique_ptr<console::TF_ExpedicaoNovo> console;
    std::unique_ptr<TF_ExpedicaoNovoDetalhe> janela;
};

} // namespace

TEST_F(JanelaBalancaTest, ScaleModeShowsTheWeightLightsTheLampAndF5Confirms)
{
    ParPty pty;
    ASSERT_TRUE(pty.pronto()) << "socat is needed (scripts/packages.txt)";
    balancaSerial(pty.porta());
    auto &w = abreJanela();
    ASSERT_TRUE(w.rbEmbarqueBalanca->isEnabled());
    w.cbPesaAutomatico->setChecked(false); // the operator confirms by hand
    w.rbEmbarqueBalanca->click();
    EXPECT_TRUE(w.rbEmbarqueBalanca->isChecked());
    EXPECT_TRUE(w.NumEdit3->isEnabled());
    EXPECT_FALSE(w.NumEdit3->text().isEmpty()); // the current item's product
    EXPECT_EQ(w.NumEdit1->text(), "10");
    EXPECT_FALSE(w.Panel5->isVisibleTo(&w));
    EXPECT_FALSE(w.B_Confirma->isEnabled());

    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(pty.escreve("\x02PS 012345\r"));
    ASSERT_TRUE(esperaAte([&] { return w.LedConfirma->property("ligado").toBool(); }));
    EXPECT_EQ(w.Label22->text(), "12,345");
    EXPECT_EQ(w.Label24->text(), "12,345");
    EXPECT_TRUE(w.B_Confirma->isEnabled());
    tecla(w, Qt::Key_F5);
    EXPECT_EQ(operador.mensagens.count(kNaoDisponivel), 1);

    // F6 switches the weighing off: the lamp goes out and the read-outs are blanked
    tecla(w, Qt::Key_F6);
    EXPECT_EQ(w.B_Desativa->text(), "Ativar - F6");
    EXPECT_FALSE(w.LedConfirma->property("ligado").toBool());
    EXPECT_FALSE(w.B_Confirma->isEnabled());
    EXPECT_TRUE(w.Label22->text().isEmpty());
    tecla(w, Qt::Key_F5);
    EXPECT_EQ(operador.mensagens.count(kNaoDisponivel), 1);
}

TEST_F(JanelaBalancaTest, PortButtonsEditTheSettingsFileOrSayWhyNot)
{
    ParPty pty;
    ASSERT_TRUE(pty.pronto());
    balancaSerial(pty.porta());
    auto &w = abreJanela();
    w.rbEmbarqueBalanca->click();
    const ui::ModalHook anterior = ui::setModalHook(&configuraPorta);
    g_velocidade = QStringLiteral("19200");
    g_dialogos = 0;
    w.B_Porta_Balanca->click();
    ui::setModalHook(anterior);
    EXPECT_EQ(g_dialogos, 1);
    QSettings ini(devices::RetornaPastaLocal() + QStringLiteral("PORT.INI"), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("ComPortBalanca/BaudRate")).toInt(), 19200);
    EXPECT_EQ(ini.value(QStringLiteral("ComPortBalanca/Port")).toString(), pty.porta());
    EXPECT_EQ(w.estacao().pesagem().porta().configuracaoSerial().velocidade, 19200);
    EXPECT_FALSE(w.estacao().pesagem().estado().Nova_Pesagem);

    // the terminal reads with a keyboard scanner: no serial port to set up
    w.B_Porta->click();
    EXPECT_TRUE(operador.mensagens.contains(
        QStringLiteral("Terminal não esta configurado para utilização de leitor !")));
}

TEST_F(JanelaBalancaTest, TheScannersDialogReachesTheOpenScannerAndTheModesOpenAndCloseIt)
{
    ParPty leitor, balanca;
    fresh->admin(QStringLiteral("update quarn_pcp.parametro_balanca set tipo_leitor = 'S', "
                                "porta_leitor = '%1', bits_segundos_leitor = 9600, "
                                "bits_dados_leitor = 8, bits_parada_leitor = 1, "
                                "paridade_leitor = 'Nenhum'")
                     .arg(leitor.porta()));
    balancaSerial(balanca.porta());
    auto &w = abreJanela();
    ASSERT_TRUE(w.ComPortLeitor->conectado()) << w.StatusBar1->currentMessage().toStdString();
    EXPECT_EQ(w.ComPortLeitor->configuracao().baudRate, 9600);

    // the "Leitor" dialog: the open scanner takes the settings at once, and they are kept
    // where the scanner reads its settings when it opens, as it spells them
    const ui::ModalHook anterior = ui::setModalHook(&configuraPorta);
    g_velocidade = QStringLiteral("19200");
    g_dialogos = 0;
    w.B_Porta->click();
    ui::setModalHook(anterior);
    EXPECT_EQ(g_dialogos, 1);
    EXPECT_TRUE(w.ComPortLeitor->conectado());
    EXPECT_EQ(w.ComPortLeitor->configuracao().baudRate, 19200);
    QSettings ini(devices::arquivoPortaLeitor(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("ComPortLeitor/BaudRate")).toInt(), 19200);
    EXPECT_EQ(ini.value(QStringLiteral("ComPortLeitor/Port")).toString(), leitor.porta());
    EXPECT_EQ(ini.value(QStringLiteral("ComPortLeitor/Parity")).toString(), "Nenhum");
    EXPECT_EQ(w.estacao().pesagem().configuracaoPortaLeitor().velocidade, 19200);

    // scale mode without traceability labels lets the scanner go; reader mode opens it
    // again, with the dialog's settings
    w.rbEmbarqueBalanca->click();
    EXPECT_FALSE(w.ComPortLeitor->conectado());
    w.rbEmbarqueLeitor->click();
    ASSERT_TRUE(w.ComPortLeitor->conectado());
    EXPECT_EQ(w.ComPortLeitor->configuracao().baudRate, 19200);
    QSignalSpy pacotes(w.ComPortLeitor, &devices::LeitorSerial::pacote);
    EXPECT_TRUE(leitor.escreve("ABC123\r\n"));
    ASSERT_TRUE(esperaAte([&] { return !pacotes.isEmpty(); }));
    EXPECT_EQ(pacotes[0][0].toString(), "ABC123");
}

TEST_F(JanelaBalancaTest, NetworkScaleHasNoSerialSettingsAndF3OpensTheLotLookUp)
{
    balancaRede(1, 2, QStringLiteral("127.0.0.1"));
    auto &w = abreJanela();
    w.estacao().pesagem().setEsperaConexaoMs(1);
    w.rbEmbarqueBalanca->click();
    // nothing listens on that port: said once, a moment later
    ASSERT_TRUE(esperaAte([&] { return !operador.mensagens.isEmpty(); }));
    operador.mensagens.clear();
    w.B_Porta_Balanca->click();
    EXPECT_EQ(operador.mensagens, QStringList{QStringLiteral(
                                      "Este terminal está configurado para utilizar balança IP!")});

    operador.escolhas = {QStringLiteral("10")};
    w.NumEdit1->setFocus();
    QTest::keyClick(w.NumEdit1, Qt::Key_F3);
    ASSERT_EQ(operador.pesquisas.size(), 1);
    EXPECT_TRUE(operador.pesquisas[0].contains(QStringLiteral("PARAMETRO_LOTE")));
    EXPECT_EQ(w.NumEdit1->text(), "10");
}

namespace {
// What the station opened from "Detalhes" showed of the scale file's switch: visible, and
// still off after the operator pressed it.
struct SwitchVisto
{
    bool aberta = false, visivel = false, ligado = true;
};
SwitchVisto g_switch;
int pressionaSwitch(QDialog &d)
{
    auto *e = qobject_cast<TF_ExpedicaoNovoDetalhe *>(&d);
    if (!e)
        return 0; // a question of the station: its first answer
    e->show();
    g_switch.aberta = true;
    e->rbEmbarqueBalanca->click();
    QApplication::processEvents();
    e->estacao().pesagem().NumEdit1Enter(); // the lot field entered: the switch may be pressed
    g_switch.visivel = e->b_Liga->isVisible() && e->b_Liga->isEnabled();
    e->b_Liga->click();
    QApplication::processEvents();
    g_switch.ligado = e->b_Liga->isChecked() || e->estacao().pesagem().painel().bLigaLigado;
    e->close();
    return 0;
}
} // namespace

TEST_F(JanelaBalancaTest, DetalhesWithAScaleFileOpensTheStationWhoseSwitchSaysItIsNotAvailable)
{
    // The station is linked here: "Detalhes" opens it. Weights read from the scale file come
    // with the scale-file link; until then its switch says so, leaves the file where it is and
    // records nothing.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("balanca.txt"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0012,345\r\n");
    }
    fresh->admin(QStringLiteral("update quarn.config_quarn set arquivo_balanca_expedicao = '%1'")
                     .arg(arquivo));
    testing_support::ScriptedPrompter prompter;
    // what the shipment rows, the stock entries and the items' totals say
    const auto registrado = [this] {
        return fresh->adminValue(QStringLiteral(
            "select (select count(*) from quarn_ven.item_pedido_lote) || '|' || "
            "(select string_agg(id_lote_entrada || ':' || expedido, ',' order by id_lote_entrada) "
            "   from quarn_pcp.lote_entrada) || '|' || "
            "(select string_agg(sequencial_item_pedido || ':' || quantidade_expedido || ':' || "
            "                   peso_expedido || ':' || expedido, ',' "
            "                   order by sequencial_item_pedido) from quarn_ven.item_pedido)"));
    };
    const QString antes = registrado();

    station::registrarEstacao();
    console = std::make_unique<console::TF_ExpedicaoNovo>(*db);
    console->FormShow();
    ASSERT_TRUE(console->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 700));
    g_switch = {};
    const ui::ModalHook anterior = ui::setModalHook(&pressionaSwitch);
    console->b_contarClick();
    ui::setModalHook(anterior);
    romaneio::acoesConsole() = romaneio::AcoesConsole{};

    EXPECT_TRUE(g_switch.aberta);
    EXPECT_TRUE(g_switch.visivel);
    EXPECT_FALSE(g_switch.ligado);
    EXPECT_TRUE(prompter.asked.contains(romaneio::textoIndisponivel()))
        << prompter.asked.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(QFileInfo::exists(arquivo)); // the file the weighing program wrote is kept
    EXPECT_EQ(registrado(), antes);
}
