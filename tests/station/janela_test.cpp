// The station window on a console: opened from "Detalhes", what it shows, its keys.

#include "janela_fixture.h"
#include "station_fixture.h"

#include "acoes_console.h"
#include "db_error.h"
#include "event_guard.h"
#include "expedicao_novo.h"
#include "expedicao_novo_detalhe.h"
#include "grid_model.h"
#include "qt_prompter.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using station::TF_ExpedicaoNovoDetalhe;

namespace {

// Here `abreJanela` only shows the window, with no activation or focus. `cor` reads column 0's
// foreground role; an unset role gives an invalid `QColor`, which equals neither blue nor black.
class JanelaTest : public JanelaFixture<StationTest>
{
protected:
    TF_ExpedicaoNovoDetalhe &abreJanela() { return mostraJanela(); }

    QColor cor(ui::GridModel *m, int row)
    {
        return m->index(row, 0).data(Qt::ForegroundRole).value<QColor>();
    }
};

// A `ModalHook` here is a plain function, so what it sees goes into these namespace globals.
// `g_pedidos` starts at -1, so a hook that never matched fails the row-count check.
QString g_titulo;
int g_pedidos = -1;
qlonglong g_romaneio = 0;
// Runs for every modal dialog. Only the station window is shown, read and closed; every dialog
// gets 0 back.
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
    // The registration lives in the process-wide `acoesConsole()` slots, and the test empties them
    // at the end. EXPECT is used throughout so that reset is always reached.
    station::registrarEstacao();
    auto &c = abreConsole();
    const ui::ModalHook anterior = ui::setModalHook(&capturaEstacao);
    c.b_contarClick();
    ui::setModalHook(anterior);
    EXPECT_EQ(g_titulo, "Detalhes da Expedição");
    EXPECT_EQ(g_romaneio, 700);
    EXPECT_EQ(g_pedidos, 2);
    romaneio::acoesConsole().abrirEstacao = {};
    romaneio::acoesConsole().consultaSefaz = {};
}

namespace {
// Picks a printer from inside the open station so the test can see it flow back to the console
// that opened it.
int escolheImpressora(QDialog &d)
{
    if (auto *e = qobject_cast<TF_ExpedicaoNovoDetalhe *>(&d))
        e->estacao().escolhePortaImpressora(QStringLiteral("zebra_doca9"));
    return 0;
}
} // namespace

TEST_F(JanelaTest, ThePrinterChosenAtTheStationIsTheNextOneOfTheConsoleThatOpenedIt)
{
    station::registrarEstacao();
    auto &c = abreConsole();
    // Taken before the station opens, to prove the port really changed rather than already being
    // `zebra_doca9`.
    const QString antes = c.porta_impressora;
    const ui::ModalHook anterior = ui::setModalHook(&escolheImpressora);
    c.b_contarClick();
    ui::setModalHook(anterior);
    romaneio::acoesConsole().abrirEstacao = {};
    romaneio::acoesConsole().consultaSefaz = {};
    EXPECT_NE(antes, "zebra_doca9");
    EXPECT_EQ(c.porta_impressora, "zebra_doca9");
    // the next station of this console starts on it
    EXPECT_EQ(c.contextoConsole(700).porta_impressora, "zebra_doca9");
}

TEST_F(JanelaTest, WindowShowsGridsColoursTotalsAndTheWeighingPanel)
{
    auto &w = abreJanela();
    EXPECT_EQ(w.DBGrid2->model()->rowCount(), 2);
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), 3);
    // Under the default pt_BR locale the unit row uses two decimals ("3,00") and the weight row
    // three ("101,500").
    EXPECT_EQ(w.modeloItens()->index(0, 3).data().toString(), "3,00");    // unit row, ",0.00"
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
    // 153 is the panel height with the weighing controls; the reader-only station shrinks it to
    // 92.
    EXPECT_EQ(w.Panel2->height(), 153);
    EXPECT_TRUE(w.B_Desativa->isVisible());
    EXPECT_FALSE(w.NumEdit3->isEnabled()); // shown, not used in reader mode
    EXPECT_TRUE(w.rbEmbarqueLeitor->isChecked());
    EXPECT_TRUE(w.B_Manual->isEnabled());
    EXPECT_FALSE(w.panel_rastreabilidade->isVisible());
    EXPECT_TRUE(w.cbPesaAutomatico->isChecked());
    EXPECT_FALSE(w.cbPesaAutomatico->isVisible()); // reader mode hides it
    EXPECT_EQ(w.memoObservacao->toPlainText(), "");
    // Selecting the second order reloads its items (one row), its observation and its ordered
    // weight.
    w.DBGrid2->setCurrentIndex(w.modeloPedidos()->index(1, 0));
    EXPECT_EQ(w.memoObservacao->toPlainText(), "Entregar cedo");
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(w.lblPedidoPeso->text(), "200,000");
    EXPECT_FALSE(w.GB_Composicao->isVisible());
}

TEST_F(JanelaTest, KitItemShowsTheCompositionGrid)
{
    auto &w = abreJanela();
    // Row 1 is a kit item: making it current shows the composition grid, with its own row colours.
    w.DBGrid1->setCurrentIndex(w.modeloItens()->index(1, 0));
    EXPECT_TRUE(w.GB_Composicao->isVisible());
    EXPECT_EQ(w.DBGrid3->model()->rowCount(), 2);
    EXPECT_EQ(cor(w.modeloComposicao(), 1), QColor(Qt::blue));
}

TEST_F(JanelaTest, ReaderOnlyStationHasNoWeighingAndItsKeysDoNothing)
{
    // `tipo_expedicao` 'L' makes a reader-only station. F5 and F6 must then produce neither a
    // message nor a question.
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
    // an operator who may type codes (Ctrl+Shift+E, and no hand-typing lock)
    fresh->admin("update quarn_rh.funcionario set codbar_manual_expedicao = 1");
    auto &w = abreJanela();
    // F11 and F12 move focus between the order grid and the code field.
    QTest::keyClick(w.DBGrid1, Qt::Key_F11);
    EXPECT_EQ(w.focusWidget(), w.DBGrid2);
    QTest::keyClick(w.DBGrid2, Qt::Key_F12);
    EXPECT_EQ(w.focusWidget(), w.EditCodBarra);
    QTest::keyClick(w.EditCodBarra, Qt::Key_F11);
    EXPECT_EQ(w.focusWidget(), w.DBGrid2);
    // F6 with the weighing panel shown switches the weighing off and on again
    QTest::keyClick(w.DBGrid1, Qt::Key_F6);
    EXPECT_EQ(w.B_Desativa->text(), "Ativar - F6");
    EXPECT_FALSE(w.estacao().pesagem().estado().pesagemAtiva);
    QTest::keyClick(w.DBGrid1, Qt::Key_F6);
    EXPECT_EQ(w.B_Desativa->text(), "Desativar - F6");
    EXPECT_TRUE(operador.mensagens.isEmpty());
    w.B_EstoqueFisico->click();
    ASSERT_EQ(operador.mensagens.size(), 1);
    EXPECT_EQ(operador.mensagens[0], romaneio::textoIndisponivel());
    // Ctrl+Shift+E with nothing typed cancels with the station's message
    operador.textos = {QStringLiteral(" ")};
    QTest::keyClick(w.DBGrid1, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_EQ(operador.perguntas[0].tamanhoFonte, 22);
    // a typed code goes to the reading (refused here: the fixture has no label layouts)
    QTest::keyClicks(w.EditCodBarra, QStringLiteral("abc123"));
    // Typed letters are shown in upper case, and that upper-case code is what the reading records.
    EXPECT_EQ(w.EditCodBarra->text(), "ABC123");
    QTest::keyClick(w.EditCodBarra, Qt::Key_Return);
    EXPECT_EQ(w.estacao().ultimaLeitura().codigo, "ABC123");
    EXPECT_FALSE(w.estacao().ultimaLeitura().gravou);
    EXPECT_TRUE(w.EditCodBarra->text().isEmpty());
    EXPECT_EQ(operador.perguntas.size(), 2u);
}

TEST_F(JanelaTest, CounterResetsAndExitClosesTheWindow)
{
    auto &w = abreJanela();
    // The counter is forced to 12 so that the reset to "000000" and 0 is visible.
    w.estacao().estado.contador_caixas = 12;
    w.btnContador->click();
    EXPECT_EQ(w.txtContador->text(), "000000");
    EXPECT_EQ(w.estacao().estado.contador_caixas, 0);
    // Exit must switch active weighing off as well as hiding the window.
    w.estacao().pesagem().estado().pesagemAtiva = true;
    w.B_Sair->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.estacao().pesagem().estado().pesagemAtiva);
}

TEST_F(JanelaTest, WithoutCapacityCheckThePlateBoxGoesAndTheTotalsWiden)
{
    // Measured in an inner scope because the second `w` below names a different window.
    // `janela.reset()` destroys the first one before the config change.
    int comPlaca = 0;
    {
        auto &w = abreJanela();
        comPlaca = w.gbRomaneio->width();
    }
    janela.reset();
    fresh->admin("update quarn.config_quarn set utiliza_validacao_carga_exped = 0");
    auto &w = abreJanela();
    EXPECT_FALSE(w.gbPlaca->isVisibleTo(&w));
    // Without capacity validation the plate box disappears and the totals box takes its width:
    // exactly twice the width measured with the plate.
    EXPECT_EQ(w.gbRomaneio->width(), 2 * comPlaca);
}

TEST_F(JanelaTest, DatabaseErrorWhileOpeningIsShownAndTheWindowStays)
{
    // Renaming the table makes one step of the opening sequence fail. The prompter records the
    // message naming it, and `Q_Pedidos` shows that the following steps did not run.
    fresh->admin("alter table quarn_ven.parametro_exportacao rename to parametro_exportacao_x");
    auto &w = abreJanela();
    EXPECT_TRUE(w.isVisible());
    ASSERT_FALSE(prompter->asked.isEmpty());
    EXPECT_TRUE(prompter->asked.last().contains(QStringLiteral("parametro_exportacao")));
    EXPECT_FALSE(w.estacao().Q_Pedidos().active()); // the sequence stopped at that step
}

namespace {
// Every `QLabel` text of any dialog the hook sees is appended and never cleared, so the checks use
// `contains`.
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
    // Nine boxes are counted for the romaneio, shown under "Total Expedido".
    EXPECT_TRUE(g_expedidos.contains("<b>9</b>")); // "Total Expedido"
}

namespace {
// Builds a readable dump of a context for the failure message. Each parameter is written as
// key=value(type). The two-string `arg` overloads fill %4/%5 and %10/%11 in one call.
QString descreve(const station::ContextoConsole &c)
{
    QStringList p;
    for (auto i = c.parametros.cbegin(); i != c.parametros.cend(); ++i)
        p.append(i.key() + u'=' + i.value().toString() + u'(' +
                 QLatin1String(i.value().typeName()) + u')');
    return QStringLiteral(
               "romaneio %1 empresas %2/%3 regiao '%4' placa '%5' capacidade %6 versao %7 "
               "arquivo '%8' especie %9 estacao '%10' parametros {%11}")
        .arg(c.romaneio)
        .arg(c.empresaRomaneio)
        .arg(c.empresa)
        .arg(c.regiaoVenda, c.placa)
        .arg(c.utilizaValidacaoCapacidadeCarga)
        .arg(c.versao_controle_estoque)
        .arg(c.arquivo_balanca)
        .arg(c.especieEmbarque)
        .arg(c.nomeEstacao, p.join(u' '));
}
} // namespace

TEST_F(JanelaTest, ContextReadWithoutAConsoleEqualsTheOneTheConsoleBuilds)
{
    fresh->admin(
        R"(insert into quarn_ven.regiao_venda (sequencial_regiao_venda, nome) values (5, 'Serra');
                    update quarn_ven.romaneio set sequencial_regiao_venda = 5 where sequencial_romaneio = 700;
                    update quarn.config_quarn set arquivo_balanca_expedicao = '/tmp/peso.txt';)");
    // Each case opens a fresh console at a given stock-control version, picks a species if the
    // console offers the choice, and checks that the context read directly from the database
    // equals the one the console builds.
    struct Caso
    {
        int versao;
        int escolhida; // the console's "Espécie de Embarque"
        int lida;      // what the station gets
    };
    // the weighing station (version 2) offers no choice: always "Misto"
    const Caso casos[] = {{1, romaneio::EspecieMisto, romaneio::EspecieMisto},
                          {1, romaneio::EspecieTendal, romaneio::EspecieTendal},
                          {1, romaneio::EspecieCaixas, romaneio::EspecieCaixas},
                          {2, romaneio::EspecieTendal, romaneio::EspecieMisto}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.versao) + "/" + std::to_string(c.escolhida));
        fresh->admin(QStringLiteral("update quarn.config_quarn set versao_controle_estoque = %1")
                         .arg(c.versao));
        auto &janelaConsole = abreConsole();
        const QList<QRadioButton *> especies =
            janelaConsole.rdgEspecieEmbarque->findChildren<QRadioButton *>();
        // The species constants are used as positions among exactly three buttons. When the group
        // is hidden (version 2), no button is touched.
        ASSERT_EQ(especies.size(), 3);
        if (janelaConsole.rdgEspecieEmbarque->isVisibleTo(&janelaConsole))
            especies[c.escolhida]->setChecked(true);
        const station::ContextoConsole daConsole = janelaConsole.contextoConsole(700);
        // For {2, Tendal, Misto}, Tendal is passed in, yet the read context must still say Misto.
        const station::ContextoConsole lido =
            station::lerContextoConsole(*db, 700, {}, c.escolhida);
        // `operator==` prints no difference on failure, so both sides are dumped with `descreve`.
        EXPECT_TRUE(daConsole == lido) << "console: " << qPrintable(descreve(daConsole))
                                       << "\nread:    " << qPrintable(descreve(lido));
        EXPECT_EQ(lido.especieEmbarque, c.lida);
        EXPECT_EQ(lido.nomeEstacao, "DOCA01");
        EXPECT_EQ(lido.regiaoVenda, "Serra");
        EXPECT_FALSE(lido.parametros.isEmpty());
        // Destroyed each round so the next `abreConsole` starts from the updated
        // `versao_controle_estoque`.
        console.reset();
    }
}

TEST_F(JanelaTest, FailingStatementWhenTheOrderChangesIsShownAndTheWindowStays)
{
    auto &w = abreJanela();
    QStringList erros;
    // Every database exception is collected into `erros` instead of being shown, until the handler
    // is cleared below.
    data::setExceptionHandler(
        [&](const std::exception &e) { erros.append(data::exceptionText(e)); });
    fresh->admin(
        "alter function quarn_ven.dados_veiculo(numeric) rename to dados_veiculo_em_manutencao");
    // a click on the second order reloads its items with the totals and the truck's load
    w.DBGrid2->setCurrentIndex(w.modeloPedidos()->index(1, 0));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("dados_veiculo"))) << qPrintable(erros[0]);
    EXPECT_TRUE(w.isVisible());
    // the statement runs again: so does the station
    fresh->admin(
        "alter function quarn_ven.dados_veiculo_em_manutencao(numeric) rename to dados_veiculo");
    // Row 0 is selected first because setting the current index to the one already current emits
    // no change, and so would not reload.
    w.DBGrid2->setCurrentIndex(w.modeloPedidos()->index(0, 0));
    w.DBGrid2->setCurrentIndex(w.modeloPedidos()->index(1, 0));
    data::setExceptionHandler({});
    // Still one error: the reload after the rename back succeeded.
    EXPECT_EQ(erros.size(), 1);
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(w.memoObservacao->toPlainText(), "Entregar cedo");
}

TEST_F(JanelaTest, NumbersFollowTheUsersLanguageEverywhereInTheWindow)
{
    // a heavy load: 241,050 kg on the romaneio
    fresh->admin(
        "insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, numero_caixa, peso, "
        "quantidade, sequencial_produto) values (711, '00000999101', 240917, 1, 1)");
    struct Caso
    {
        QLocale idioma;
        const char *liquido, *capacidade, *leitura, *tara, *unidades;
    };
    const Caso casos[] = {
        // the reader set-up shows the tare read-out as "0,0"
        {QLocale(QLocale::English, QLocale::UnitedStates), "241,050.000", "12,000.0", "0.0", "0.0",
         "3.00"},
        {QLocale(QLocale::Spanish, QLocale::Spain), "241.050,000", "12.000,0", "0,0", "0,0",
         "3,00"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "241.050,000", "12.000,0", "0,0", "0,0",
         "3,00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.idioma.name().toStdString());
        QLocale::setDefault(c.idioma);
        auto &w = abreJanela();
        EXPECT_EQ(w.lblRomaneioLiquido->text(), c.liquido);
        EXPECT_EQ(w.lblCapacidade->text(), c.capacidade);
        EXPECT_EQ(w.Label22->text(), c.leitura);
        EXPECT_EQ(w.Label23->text(), c.tara);
        EXPECT_EQ(w.Label24->text(), c.leitura);
        EXPECT_EQ(w.modeloItens()->index(0, 3).data().toString(), c.unidades);
        // The window and console are destroyed each round so the next one is built under the new
        // default locale.
        janela.reset();
        console.reset();
    }
    // The default is put back to pt_BR because the other tests expect its formats, for example
    // "3,00".
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

TEST_F(JanelaTest, MenuItemsAreFoundByNameWhateverElseTheMenuHolds)
{
    // the second order's client has a customer label of its own
    fresh->admin(
        R"(insert into quarn_ven.layout_exp (id_layout_exp, descricao) values (1, 'Cliente');
                    update quarn_fin.cliente set layout_etq_cliente_expedicao = 1 where codigo_cliente = 1;)");
    auto &w = abreJanela();
    // Actions are looked up by object name, so the "Outro" action inserted at the front cannot
    // shift what is found.
    auto acao = [&w](const char *nome) -> QAction * {
        for (QAction *a : w.PopupMenu3->actions())
            if (a->objectName() == QLatin1String(nome))
                return a;
        return nullptr;
    };
    ASSERT_NE(acao("btnPalletsGanchos"), nullptr);
    ASSERT_NE(acao("btnEtiquetaCliente"), nullptr);
    EXPECT_EQ(acao("btnPalletsGanchos")->text(), "Pallet`s / Ganchos");
    EXPECT_FALSE(acao("btnEtiquetaCliente")->isVisible());
    // another command ahead of the station's; then the second order becomes current
    w.PopupMenu3->insertAction(w.PopupMenu3->actions().first(),
                               new QAction(QStringLiteral("Outro"), w.PopupMenu3));
    w.DBGrid2->setCurrentIndex(w.modeloPedidos()->index(1, 0));
    EXPECT_TRUE(acao("btnEtiquetaCliente")->isVisible());
    EXPECT_TRUE(acao("btnPalletsGanchos")->isVisible());
    EXPECT_TRUE(w.btnEtiquetaCliente->isVisibleTo(&w));
    // Going back to the first order, whose client has no label, hides the client-label command
    // again, while pallets/hooks stays visible.
    w.DBGrid2->setCurrentIndex(w.modeloPedidos()->index(0, 0));
    EXPECT_FALSE(acao("btnEtiquetaCliente")->isVisible());
    EXPECT_TRUE(acao("btnPalletsGanchos")->isVisible());
}
