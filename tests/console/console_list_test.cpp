/*
 * Exercises the expedition console end to end against the seeded database. The tests cover which
 * romaneios are listed, with which status and colour, and how the status boxes, the period and a
 * title click change the list. They also check which actions the current row enables, how the
 * pop-up menu mirrors the tool bar, and what printing and "Detalhes" check before handing off.
 * Handing off goes through the hooks in `romaneio::acoesConsole()`: tests replace these with
 * lambdas to observe calls, and must restore them at the end, since the hooks outlive the test. A
 * separate plain test checks the pure rule functions `corDaLinha` and `estadoAcoes` without a
 * database.
 */
#include "acoes_console.h"
#include "console_fixture.h"
#include "romaneio_lista.h"

#include "db_error.h"
#include "grid_model.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

using console::corDaLinha;

// In the expected list, 504, 505, 507 and 508 are absent with the default configuration.
TEST_F(ConsoleTest, listShowsStatusAndColourOfEachRomaneio)
{
    abrirConsole();
    // newest first; blocked, sealed (invoicing by romaneio), cancelled and next-day ones hidden
    EXPECT_EQ(listados(),
              (QStringList{"506:PENDENTE", "503:PROCESSO", "502:PENDENTE", "501:CONCLUIDO"}));
    EXPECT_EQ(cor(501), QColor(0, 128, 0));
    EXPECT_EQ(cor(502), QColor(Qt::black));
    EXPECT_EQ(cor(503), QColor(Qt::blue));
    auto &q = janela->Q_Romaneio;
    ASSERT_TRUE(seleciona(501));
    // 501 holds orders 1 to 4, and order 4 has situation 'C', so it counts 3. Orders 1 to 3 are
    // shipped, which gives EXPEDIDOS 3, and only order 2 has situation 'F', which gives FATURADOS
    // 1.
    EXPECT_EQ(q.fieldByName(QStringLiteral("PEDIDOS")).asInteger(),
              3); // the cancelled order is not counted
    EXPECT_EQ(q.fieldByName(QStringLiteral("EXPEDIDOS")).asInteger(), 3);
    EXPECT_EQ(q.fieldByName(QStringLiteral("FATURADOS")).asInteger(), 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("CONSULTA_SEFAZ")).asInteger(), 4);
}

TEST_F(ConsoleTest, invoicingByOrderKeepsSealedRomaneiosAndHidesTheLoadClosing)
{
    // Invoicing by order ('P') is the one mode in which the sealed romaneio 505 stays in the list.
    fresh->admin("update quarn.config_quarn set forma_faturamento = 'P'");
    abrirConsole();
    EXPECT_TRUE(listados().contains(QStringLiteral("505:CONCLUIDO")));
    EXPECT_FALSE(janela->b_fechamento->isVisibleTo(janela.get()));
}

TEST_F(ConsoleTest, statusBoxesFilterTheListAndNoneTicksIsRefused)
{
    auto &j = abrirConsole();
    // Unticking Pendente drops 502 and 506, leaving the romaneios in process and concluded.
    j.cbPendente->setChecked(false);
    j.AtualizaRomaneio();
    EXPECT_EQ(listados(), (QStringList{"503:PROCESSO", "501:CONCLUIDO"}));

    j.cbProcesso->setChecked(false);
    j.cbConcluido->setChecked(false);
    // With no box ticked, the refresh is refused before querying. The query is left closed, and
    // the prompter records the warning.
    EXPECT_FALSE(j.AtualizaRomaneio());
    EXPECT_FALSE(j.Q_Romaneio.active());
    EXPECT_EQ(prompter->asked,
              QStringList{"Selecione uma opção (Pendente,Em Processo,Concluído)!"});

    j.cbConcluido->setChecked(true);
    // A start date of fim+1 lies after the end date `fim`, so the refresh is refused again with a
    // different message.
    j.AdrockDateTimeEdit1->setDate(fim.addDays(1));
    EXPECT_FALSE(j.AtualizaRomaneio());
    EXPECT_FALSE(j.Q_Romaneio.active());
    EXPECT_EQ(prompter->asked.last(),
              QStringLiteral("Data inicial não pode ser maior que a final !"));
}

TEST_F(ConsoleTest, actionsFollowTheCurrentRow)
{
    // Turning on load validation is what lets `B_LiberarCarga` be enabled on every row below.
    fresh->admin("update quarn.config_quarn set utiliza_validacao_carga_exped = 1");
    auto &j = abrirConsole();
    struct Case
    {
        qlonglong romaneio;
        bool fechamento, encerrar;
        QString textoEncerrar;
    };
    // For each row, the table gives whether load closing and "Encerrar" are enabled and what the
    // "Encerrar" button reads. On 501 the button becomes an undo.
    const Case cases[] = {
        {501, true, true, QStringLiteral("Desfazer Encerramento")}, // every item finished
        {502, false, true, QStringLiteral("Encerrar &Romaneio")},
        {503, false, false, QStringLiteral("Encerrar &Romaneio")}, // shipped from place "M"
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(seleciona(c.romaneio));
        EXPECT_EQ(j.b_fechamento->isEnabled(), c.fechamento) << c.romaneio;
        EXPECT_EQ(j.B_EncerrarRomaneio->isEnabled(), c.encerrar) << c.romaneio;
        EXPECT_EQ(j.B_EncerrarRomaneio->text(), c.textoEncerrar) << c.romaneio;
        EXPECT_TRUE(j.B_LiberarCarga->isEnabled()) << c.romaneio;
    }
}

TEST(ConsoleRules, colourAndActionsTable)
{
    // The first argument is 3 in every case, so only the other three decide between green, black
    // and blue here.
    EXPECT_EQ(corDaLinha(3, 3, 0, 1), QColor(0, 128, 0));
    EXPECT_EQ(corDaLinha(3, 1, 3, 1), QColor(0, 128, 0)); // all invoiced
    EXPECT_EQ(corDaLinha(3, 0, 0, 0), QColor(Qt::black));
    EXPECT_EQ(corDaLinha(3, 0, 0, 1), QColor(Qt::blue));
    EXPECT_EQ(corDaLinha(3, 1, 0, 0), QColor(Qt::blue));

    console::LinhaRomaneio linha{2, 2, QStringLiteral("L"), true, false};
    // Load release is offered only when the row has no release yet and the second argument is
    // true, as the next three checks show.
    auto e = console::estadoAcoes(linha, true);
    EXPECT_TRUE(e.fechamento);
    EXPECT_FALSE(e.liberarCarga); // a release exists already
    linha.possuiLiberacaoCarga = false;
    EXPECT_TRUE(console::estadoAcoes(linha, true).liberarCarga);
    EXPECT_FALSE(console::estadoAcoes(linha, false).liberarCarga);
}

TEST_F(ConsoleTest, printingCollectsTheMarkedRomaneiosInListOrder)
{
    auto &j = abrirConsole();
    QString recebido;
    // The hook captures the comma-separated list that would go to the report, so nothing is
    // actually printed.
    romaneio::acoesConsole().abrirRelatorio = [&](const romaneio::OrigemAcao &, const QString &c) {
        recebido = c;
    };
    auto *sel = j.DBGrid1->selectionModel();
    sel->clearSelection();
    // With nothing selected, printing only warns.
    j.b_imprimirClick();
    EXPECT_EQ(prompter->asked, QStringList{"ATENÇÃO: É necessário selecionar o(s) romaneio(s) !"});
    // In newest-first order, row 3 is 501 and row 1 is 503. The result "503,501" follows list
    // order, not the order of selection.
    sel->select(j.modelo()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    sel->select(j.modelo()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    j.b_imprimirClick();
    EXPECT_EQ(recebido, QStringLiteral("503,501"));
    EXPECT_EQ(j.clausula_in, QStringLiteral("503,501"));
    // Clears the hook so later tests do not write into this test's local `recebido`.
    romaneio::acoesConsole().abrirRelatorio = {};
}

TEST_F(ConsoleTest, detailsChecksBeforeTheStationOpens)
{
    auto &j = abrirConsole();
    int aberturas = 0;
    romaneio::ContextoConsole aberto;
    qlonglong romaneioDaAcao = 0;
    auto &acoes = romaneio::acoesConsole();
    // A default-built result stands for a customer check that blocks nothing.
    const auto liberado = [](const romaneio::OrigemAcao &) {
        return romaneio::ResultadoConsultaSefaz{};
    };

    // not released for shipping
    ASSERT_TRUE(seleciona(503));
    // 503 has a box but nothing shipped. It fails the release check before the scale is looked at.
    EXPECT_THROW(j.b_contarClick(), data::Abort);
    EXPECT_TRUE(
        prompter->asked.last().startsWith(QStringLiteral("Este Romaneio não está liberado")));

    // no scale for this station
    ASSERT_TRUE(seleciona(502));
    EXPECT_THROW(j.b_contarClick(), data::Abort);
    EXPECT_TRUE(
        prompter->asked.last().startsWith(QStringLiteral("A balança não está parametrizada")));

    // a scale file configured stands for the station's scale; a build without the station
    // says so and starts nothing
    j.arquivo_balanca = QStringLiteral("/tmp/balanca.txt");
    acoes.consultaSefaz = liberado;
    EXPECT_THROW(j.b_contarClick(), data::Abort);
    // The `abrirEstacao` hook is still empty at this point. So the console reports that the
    // station is unavailable, and it must not start the romaneio log.
    EXPECT_EQ(prompter->asked.last(), romaneio::textoIndisponivel());
    EXPECT_EQ(fresh->adminValue(QStringLiteral("select count(*) from quarn_ven.romaneio_log")),
              QStringLiteral("0"));

    // a blocked customer stops it
    acoes.consultaSefaz = [](const romaneio::OrigemAcao &) {
        return romaneio::ResultadoConsultaSefaz{true, QStringLiteral("Cliente 9 inapto")};
    };
    acoes.abrirEstacao = [&](const romaneio::OrigemAcao &o, const romaneio::ContextoConsole &c,
                             const romaneio::PortaImpressoraEscolhida &) {
        ++aberturas;
        aberto = c;
        romaneioDaAcao = o.romaneio;
    };
    EXPECT_THROW(j.b_contarClick(), data::Abort);
    // The message carries the romaneio number and the reason returned by the check.
    EXPECT_EQ(prompter->asked.last(),
              QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (502) possui "
                             "Cliente(s) Bloqueado(s). \rCliente 9 inapto"));

    // everything in order: the station opens on the console's snapshot of the romaneio, the
    // scale file with it; the log starts once and the list comes back on the same romaneio
    acoes.consultaSefaz = liberado;
    // Two clicks open the station twice but add only one log row for 502. The list is refreshed
    // back onto 502.
    j.b_contarClick();
    j.b_contarClick();
    EXPECT_EQ(aberturas, 2);
    EXPECT_EQ(romaneioDaAcao, 502);
    EXPECT_EQ(aberto.romaneio, 502);
    EXPECT_EQ(aberto.arquivo_balanca, QStringLiteral("/tmp/balanca.txt"));
    EXPECT_EQ(
        fresh->adminValue(QStringLiteral(
            "select count(*) || ':' || min(sequencial_romaneio) from quarn_ven.romaneio_log")),
        QStringLiteral("1:502"));
    EXPECT_EQ(j.romaneioAtual(), 502);
    // Restores all hooks at once so the lambdas, which capture locals, do not outlive the test.
    acoes = romaneio::AcoesConsole{};
}

TEST_F(ConsoleTest, productionParametersAreRequiredWithOnlineStock)
{
    // Online stock makes the production parameters mandatory before "Detalhes" can go on.
    fresh->admin("update quarn.config_quarn set estoque_on_line = 1");
    auto &j = abrirConsole();
    j.arquivo_balanca = QStringLiteral("/tmp/balanca.txt");
    ASSERT_TRUE(seleciona(502));
    const struct
    {
        const char *sql;
        const char *inicio;
    } cases[] = {
        {"", "Para expedir/estornar o Romaneio selecionado, é necessário cadastrar os parâmetros"},
        {"insert into quarn_pcp.parametros (codigo_empresa) values (1)",
         "Para expedir/estornar o Romaneio selecionado, é necessário cadastrar o parâmetro "
         "\"Saída\""},
        {"update quarn_pcp.parametros set expedicao = 1",
         "Para expedir/estornar o Romaneio selecionado, é necessário cadastrar o parâmetro "
         "\"Entrada/Estorno\""},
        {"update quarn_pcp.parametros set estorno_expedicao = 2; "
         "update quarn_ven.parametros set confirma_peso_expedicao_tendal = 1",
         "Não Existe espécie de Movimentação Cadastrada"},
    };
    // Each case adds one more piece of configuration, so the refusal moves on to the next missing
    // item. An empty `sql` leaves the database as seeded for the first case.
    for (const auto &c : cases) {
        if (*c.sql)
            fresh->admin(QString::fromUtf8(c.sql));
        // The list is refreshed so the console rereads the parameters changed just above.
        j.AtualizaRomaneio();
        ASSERT_TRUE(seleciona(502));
        EXPECT_THROW(j.b_contarClick(), data::Abort);
        EXPECT_TRUE(prompter->asked.last().startsWith(QString::fromUtf8(c.inicio)))
            << prompter->asked.last().toStdString();
    }
}

TEST_F(ConsoleTest, aTitleClickSortsTheListAndFiltersKeepTheOrder)
{
    auto &j = abrirConsole();
    // Section 1 is the romaneio number column. One click sorts it ascending, reversing the default
    // newest-first order.
    j.DBGrid1->horizontalHeader()->sectionClicked(1); // "Romaneio"
    EXPECT_EQ(listados(),
              (QStringList{"501:CONCLUIDO", "502:PENDENTE", "503:PROCESSO", "506:PENDENTE"}));
    j.cbConcluido->setChecked(false);
    j.AtualizaRomaneio();
    // The refresh that applies the filter keeps the ascending order chosen by the title click.
    EXPECT_EQ(listados(), (QStringList{"502:PENDENTE", "503:PROCESSO", "506:PENDENTE"}));
}

TEST_F(ConsoleTest, aRefreshIsOneRoundTripForTheListAndOneForTheCurrentRow)
{
    auto &j = abrirConsole();
    const auto antes = db->roundTrips();
    ASSERT_TRUE(j.AtualizaRomaneio());
    // the list with the company's parameters, then whether the current romaneio is closed
    EXPECT_EQ(db->roundTrips() - antes, 2u);
    EXPECT_FALSE(j.Q_Parametros.isEmpty());
    EXPECT_EQ(listados().size(), 4);
}

TEST_F(ConsoleTest, thePopUpMenuFollowsTheToolBar)
{
    fresh->admin("update quarn.config_quarn set utiliza_validacao_carga_exped = 1");
    auto &j = abrirConsole();
    int fechamentos = 0;
    // Counts load closings so the menu item can be shown to run the same action as the button.
    romaneio::acoesConsole().fechamento = [&](const romaneio::OrigemAcao &) { ++fechamentos; };
    auto item = [&j](const char *nome) {
        return j.PopupMenu3->findChild<QAction *>(QLatin1String(nome));
    };
    const struct
    {
        const char *item;
        QToolButton *botao;
    } pares[] = {
        {"Detalhes1", j.b_contar},
        {"Imprimir1", j.b_imprimir},
        {"EncerrarRomaneio1", j.B_EncerrarRomaneio},
        {"Fechamento1", j.b_fechamento},
        {"EstornarFechamento1", j.B_EstornarFechamento},
        {"LiberarCarga1", j.B_LiberarCarga},
    };
    // For every menu item, checks that enabled and visible state match its tool-bar button.
    // `isVisibleTo` is used because the window itself is not shown.
    auto confere = [&](const QString &onde) {
        for (const auto &p : pares) {
            QAction *a = item(p.item);
            ASSERT_TRUE(a) << p.item;
            EXPECT_EQ(a->isEnabled(), p.botao->isEnabled()) << p.item << " " << onde.toStdString();
            EXPECT_EQ(a->isVisible(), p.botao->isVisibleTo(&j))
                << p.item << " " << onde.toStdString();
        }
    };
    for (qlonglong romaneio : {501, 502, 503}) {
        ASSERT_TRUE(seleciona(romaneio));
        confere(QString::number(romaneio));
    }
    ASSERT_TRUE(seleciona(501));
    EXPECT_EQ(item("EncerrarRomaneio1")->text(), QStringLiteral("Desfazer Encerramento"));

    // 502 has orders still to ship: no load closing from the menu either
    ASSERT_TRUE(seleciona(502));
    EXPECT_FALSE(item("Fechamento1")->isEnabled());
    // where it is allowed, the menu item runs the closing itself
    ASSERT_TRUE(seleciona(501));
    item("Fechamento1")->trigger();
    EXPECT_EQ(fechamentos, 1);

    // no row: nothing to act on, in the menu neither
    j.cbPendente->setChecked(false);
    j.cbProcesso->setChecked(false);
    j.cbConcluido->setChecked(false);
    j.AtualizaRomaneio();
    confere(QStringLiteral("no row"));
    EXPECT_FALSE(item("Detalhes1")->isEnabled());
    // Resets the hooks so the `fechamentos` counter captured above is not used after the test.
    romaneio::acoesConsole() = romaneio::AcoesConsole{};
}

TEST_F(ConsoleTest, invoicingByOrderHidesTheLoadClosingInTheMenuToo)
{
    fresh->admin("update quarn.config_quarn set forma_faturamento = 'P'");
    auto &j = abrirConsole();
    EXPECT_FALSE(j.PopupMenu3->findChild<QAction *>(QStringLiteral("Fechamento1"))->isVisible());
    EXPECT_FALSE(j.PopupMenu3->findChild<QAction *>(QStringLiteral("LiberarCarga1"))->isVisible());
}

TEST_F(ConsoleTest, aStatementFailingInAnEventIsShownAndTheConsoleStays)
{
    auto &j = abrirConsole();
    j.arquivo_balanca = QStringLiteral("/tmp/balanca.txt");
    // what the current row's state and the checks of "Detalhes" read is taken away
    fresh->admin("revoke select on quarn_ven.item_pedido, quarn.config_quarn from quarn_user");
    const struct
    {
        const char *evento;
        std::function<void()> dispara;
    } eventos[] = {
        {"grid click",
         [&] {
             // Row 2 in newest-first order is 502, which is why the current romaneio stays 502
             // after every event.
             j.DBGrid1->selectionModel()->setCurrentIndex(j.modelo()->index(2, 0),
                                                          QItemSelectionModel::ClearAndSelect |
                                                              QItemSelectionModel::Rows);
         }},
        {"double click", [&] { emit j.DBGrid1->doubleClicked(j.modelo()->index(2, 0)); }},
        {"menu item",
         [&] { j.PopupMenu3->findChild<QAction *>(QStringLiteral("Detalhes1"))->trigger(); }},
        {"tool bar", [&] { j.b_contar->click(); }},
    };
    for (const auto &e : eventos) {
        const auto antes = prompter->asked.size();
        EXPECT_NO_THROW(e.dispara()) << e.evento;
        ASSERT_GT(prompter->asked.size(), antes) << e.evento;
        EXPECT_TRUE(prompter->asked.last().contains(QStringLiteral("permission denied")))
            << e.evento;
    }
    EXPECT_EQ(j.romaneioAtual(), 502);
}
