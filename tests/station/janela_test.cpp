// The station window on a console: opened from "Detalhes", what it shows, its keys.

#include "station_fixture.h"

#include "acoes_console.h"
#include "expedicao_novo.h"
#include "expedicao_novo_detalhe.h"
#include "grid_model.h"
#include "qt_prompter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using station::TF_ExpedicaoNovoDetalhe;

namespace {

class JanelaTest : public StationTest
{
protected:
    void SetUp() override
    {
        StationTest::SetUp();
        qputenv("ClientName", "DOCA01");
        fresh->admin(R"(
            insert into quarn_pcp.balanca (id_balanca, descricao) values (1, 'Plataforma');
            insert into quarn_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao)
                values (1, 1, 'DOCA01');
            insert into quarn_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,
                                                          id_balanca, porta, padrao)
                values (1, 1, 1, '/dev/ttyUSB0', 1);
            insert into quarn_ven.categoria_pedido (sequencial_categoria_pedido, descricao,
                                                    consulta_sit_cliente_sefaz) values (1, 'Venda', 0);
            update quarn_ven.pedido set sequencial_categoria_pedido = 1;)");
        prompter = std::make_unique<testing_support::ScriptedPrompter>();
    }
    void TearDown() override
    {
        janela.reset();
        console.reset();
        prompter.reset();
        StationTest::TearDown();
    }

    console::TF_ExpedicaoNovo &abreConsole()
    {
        console = std::make_unique<console::TF_ExpedicaoNovo>(*db);
        console->FormShow();
        EXPECT_TRUE(console->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 700));
        return *console;
    }

    TF_ExpedicaoNovoDetalhe &abreJanela()
    {
        abreConsole();
        janela = std::make_unique<TF_ExpedicaoNovoDetalhe>(*console, console->contextoConsole(700), &operador);
        janela->show();
        return *janela;
    }

    QColor cor(ui::GridModel *m, int row)
    {
        return m->index(row, 0).data(Qt::ForegroundRole).value<QColor>();
    }

    std::unique_ptr<testing_support::ScriptedPrompter> prompter;
    std::unique_ptr<console::TF_ExpedicaoNovo> console;
    std::unique_ptr<TF_ExpedicaoNovoDetalhe> janela;
};

QString g_titulo;
int g_pedidos = -1;
qlonglong g_romaneio = 0;
int capturaEstacao(QDialog &d)
{
    if (auto *e = qobject_cast<TF_ExpedicaoNovoDetalhe *>(&d)) {
        e->show();
        g_titulo = e->windowTitle();
        g_pedidos = e->DBGrid2->model()->rowCount();
        g_romaneio = e->estacao().console().romaneio;
        e->close();
    }
    return 0;
}

} // namespace

TEST_F(JanelaTest, DetalhesInTheConsoleOpensTheStationOnThatConsole)
{
    station::registrarEstacao();
    auto &c = abreConsole();
    const ui::ModalHook anterior = ui::setModalHook(&capturaEstacao);
    c.b_contarClick();
    ui::setModalHook(anterior);
    EXPECT_EQ(g_titulo, "Detalhes da Expedição");
    EXPECT_EQ(g_romaneio, 700);
    EXPECT_EQ(g_pedidos, 2);
    console::acoesConsole().abrirEstacao = {};
    console::acoesConsole().consultaSefaz = {};
}

TEST_F(JanelaTest, WindowShowsGridsColoursTotalsAndTheWeighingPanel)
{
    auto &w = abreJanela();
    EXPECT_EQ(w.DBGrid2->model()->rowCount(), 2);
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(w.modeloItens()->index(0, 3).data().toString(), "3,00"); // unit row, ",0.00"
    EXPECT_EQ(w.modeloItens()->index(2, 3).data().toString(), "101,500"); // weight row
    EXPECT_EQ(cor(w.modeloItens(), 0), QColor(Qt::blue));
    EXPECT_EQ(cor(w.modeloPedidos(), 1), QColor(Qt::black));
    EXPECT_EQ(w.modeloItens()->index(1, 1).data(Qt::BackgroundRole).value<QColor>(),
              station::corFundoComposto());
    EXPECT_EQ(w.gbPlaca->title(), "Placa ABC1D23");
    EXPECT_EQ(w.lblRomaneioLiquido->text(), "133,000");
    EXPECT_TRUE(w.gbPlaca->isVisible());
    EXPECT_EQ(w.estacao().aparencia().larguraRomaneioTotal, 175);
    EXPECT_GE(w.gbRomaneio->width(), 175);
    EXPECT_EQ(w.Panel2->height(), 153);
    EXPECT_TRUE(w.B_Desativa->isVisible());
    EXPECT_FALSE(w.NumEdit3->isEnabled()); // shown, not used in reader mode
    EXPECT_TRUE(w.rbEmbarqueLeitor->isChecked());
    EXPECT_TRUE(w.B_Manual->isEnabled());
    EXPECT_FALSE(w.panel_rastreabilidade->isVisible());
    EXPECT_TRUE(w.cbPesaAutomatico->isChecked());
    EXPECT_FALSE(w.cbPesaAutomatico->isVisible()); // reader mode hides it
    EXPECT_EQ(w.memoObservacao->toPlainText(), "");
    w.DBGrid2->setCurrentIndex(w.modeloPedidos()->index(1, 0));
    EXPECT_EQ(w.memoObservacao->toPlainText(), "Entregar cedo");
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(w.lblPedidoPeso->text(), "200,000");
    EXPECT_FALSE(w.GB_Composicao->isVisible());
}

TEST_F(JanelaTest, KitItemShowsTheCompositionGrid)
{
    auto &w = abreJanela();
    w.DBGrid1->setCurrentIndex(w.modeloItens()->index(1, 0));
    EXPECT_TRUE(w.GB_Composicao->isVisible());
    EXPECT_EQ(w.DBGrid3->model()->rowCount(), 2);
    EXPECT_EQ(cor(w.modeloComposicao(), 1), QColor(Qt::blue));
}

TEST_F(JanelaTest, ReaderOnlyStationHasNoWeighingAndItsKeysDoNothing)
{
    fresh->admin("update quarn_ven.parametros set tipo_expedicao = 'L'");
    auto &w = abreJanela();
    EXPECT_FALSE(w.B_Desativa->isVisibleTo(&w));
    EXPECT_FALSE(w.grpModoEmbarque->isVisibleTo(&w));
    EXPECT_EQ(w.Panel2->height(), 92);
    EXPECT_FALSE(w.lblLinha->isVisibleTo(&w));
    QTest::keyClick(w.DBGrid1, Qt::Key_F5);
    QTest::keyClick(w.DBGrid1, Qt::Key_F6);
    EXPECT_TRUE(operador.mensagens.isEmpty());
    EXPECT_TRUE(operador.perguntas.empty());
}

TEST_F(JanelaTest, KeysMoveFocusAndCommandsOfLaterFeaturesSaySo)
{
    auto &w = abreJanela();
    QTest::keyClick(w.DBGrid1, Qt::Key_F11);
    EXPECT_EQ(w.focusWidget(), w.DBGrid2);
    QTest::keyClick(w.DBGrid2, Qt::Key_F12);
    EXPECT_EQ(w.focusWidget(), w.EditCodBarra);
    QTest::keyClick(w.EditCodBarra, Qt::Key_F11);
    EXPECT_EQ(w.focusWidget(), w.DBGrid2);
    // F6 with the weighing panel shown: the weighing switch is a later feature
    QTest::keyClick(w.DBGrid1, Qt::Key_F6);
    ASSERT_EQ(operador.mensagens.size(), 1);
    EXPECT_EQ(operador.mensagens[0], console::textoIndisponivel());
    w.B_EstoqueFisico->click();
    EXPECT_EQ(operador.mensagens.size(), 2);
    // Ctrl+Shift+E with nothing typed cancels with the station's message
    operador.textos = {QStringLiteral(" ")};
    QTest::keyClick(w.DBGrid1, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_EQ(operador.perguntas[0].tamanhoFonte, 22);
    // a typed code goes to the reading (not in this build yet: the station says so)
    QTest::keyClicks(w.EditCodBarra, QStringLiteral("abc123"));
    EXPECT_EQ(w.EditCodBarra->text(), "ABC123");
    QTest::keyClick(w.EditCodBarra, Qt::Key_Return);
    EXPECT_EQ(w.estacao().estado.CodBarra, "ABC123");
    EXPECT_TRUE(w.EditCodBarra->text().isEmpty());
    EXPECT_EQ(operador.perguntas.size(), 2u);
}

TEST_F(JanelaTest, CounterResetsAndExitClosesTheWindow)
{
    auto &w = abreJanela();
    w.estacao().estado.contador_caixas = 12;
    w.btnContador->click();
    EXPECT_EQ(w.txtContador->text(), "000000");
    EXPECT_EQ(w.estacao().estado.contador_caixas, 0);
    w.estacao().estado.pesagemAtiva = true;
    w.B_Sair->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.estacao().estado.pesagemAtiva);
}

TEST_F(JanelaTest, WithoutCapacityCheckThePlateBoxGoesAndTheTotalsWiden)
{
    int comPlaca = 0;
    {
        auto &w = abreJanela();
        comPlaca = w.gbRomaneio->width();
    }
    janela.reset();
    fresh->admin("update quarn.config_quarn set utiliza_validacao_carga_exped = 0");
    auto &w = abreJanela();
    EXPECT_FALSE(w.gbPlaca->isVisibleTo(&w));
    EXPECT_EQ(w.gbRomaneio->width(), 2 * comPlaca);
}

TEST_F(JanelaTest, DatabaseErrorWhileOpeningIsShownAndTheWindowStays)
{
    fresh->admin("alter table quarn_ven.parametro_exportacao rename to parametro_exportacao_x");
    auto &w = abreJanela();
    EXPECT_TRUE(w.isVisible());
    ASSERT_FALSE(prompter->asked.isEmpty());
    EXPECT_TRUE(prompter->asked.last().contains(QStringLiteral("parametro_exportacao")));
    EXPECT_FALSE(w.estacao().Q_Pedidos.active()); // the sequence stopped at that step
}

namespace {
QStringList g_expedidos;
int leExpedidos(QDialog &d)
{
    for (QLabel *l : d.findChildren<QLabel *>())
        g_expedidos.append(l->text());
    return 0;
}
} // namespace

TEST_F(JanelaTest, InformationWindowCountsTheRomaneiosBoxes)
{
    fresh->admin("update quarn_ven.produto set especie_volume = 'Caixa'");
    auto &w = abreJanela();
    const ui::ModalHook anterior = ui::setModalHook(&leExpedidos);
    w.SpeedButton1->click();
    ui::setModalHook(anterior);
    EXPECT_TRUE(g_expedidos.contains("Caixa"));
    EXPECT_TRUE(g_expedidos.contains("<b>9</b>")); // "Total Expedido"
}
