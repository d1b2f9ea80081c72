/*
 * Tests the behaviour shared by the module's window bases against a test database. Each case
 * builds a window of one base through cria, fills its client layout through monta, shows it and
 * drives it with key presses and clicks, then checks focus, visibility, button state or the query
 * behind a list. The user's insert, update and delete restrictions are stored on the server
 * through restricoes. Each test that depends on them sets them before the window is shown.
 */
#include "db_edit.h"
#include "db_error.h"
#include "detail_grid.h"
#include "entry_grid.h"
#include "filter_dialogs.h"
#include "forms.h"
#include "grid_model.h"
#include "modal_script.h"
#include "test_db.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace testing_support;

namespace {

// A window of each base with a line edit, a memo, a grid of three columns (the middle one
// hidden) and a last line edit, in that tab order.
struct Janela
{
    // Owns the window. The other pointers are widgets the window's layout takes over in monta, so
    // they live exactly as long as the window does.
    std::unique_ptr<ui::JanelaBase> w;
    QLineEdit *primeiro = nullptr;
    QPlainTextEdit *memo = nullptr;
    QTableView *grade = nullptr;
    QLineEdit *ultimo = nullptr;
    QPushButton *padrao = nullptr;
    int cliquesPadrao = 0;
};

// The order in which the widgets are added to the client layout is the tab order the Enter tests
// walk: primeiro, memo, grade, ultimo, padrao.
void monta(Janela &j)
{
    QVBoxLayout *l = j.w->layoutCliente();
    j.primeiro = new QLineEdit;
    j.memo = new QPlainTextEdit;
    j.grade = new QTableView;
    // Two rows and three columns, parented to the grid, so the model is destroyed with the window.
    auto *modelo = new QStandardItemModel(2, 3, j.grade);
    j.grade->setModel(modelo);
    // With column 1 hidden, Enter from column 0 must jump straight to column 2, which the grid
    // checks rely on.
    j.grade->setColumnHidden(1, true);
    j.ultimo = new QLineEdit;
    // a button Qt would make the default one: it must not take Enter
    j.padrao = new QPushButton(QStringLiteral("Confirmar"));
    j.padrao->setDefault(true);
    // Captures j by reference, so a Janela must outlive its window. It does, since the window is
    // owned by j.w.
    QObject::connect(j.padrao, &QPushButton::clicked, [&j] { ++j.cliquesPadrao; });
    for (QWidget *c :
         std::initializer_list<QWidget *>{j.primeiro, j.memo, j.grade, j.ultimo, j.padrao})
        l->addWidget(c);
}

} // namespace

class BaseFormsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Sets the default locale back to Portuguese, since the strings this fixture checks are in
        // that language.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    // Each flag of 1 withdraws one right. As the tests show, ins=1 disables Novo, upd=1 turns
    // Altera into Visualiza and del=1 disables Exclui.
    void restricoes(int ins, int upd, int del)
    {
        db->exec(QStringLiteral("CALL quarn.pkg_quarn__set_restricoes(%1, %2, %3)")
                     .arg(ins)
                     .arg(upd)
                     .arg(del));
    }
    // Any name not matched below falls through to TFilter5. Only the grid bases need the database.
    std::unique_ptr<ui::JanelaBase> cria(const QString &tipo)
    {
        if (tipo == QLatin1String("Single"))
            return std::make_unique<ui::TF_Single_Form>();
        if (tipo == QLatin1String("Single5"))
            return std::make_unique<ui::TF_Single_Form5>();
        if (tipo == QLatin1String("EntryGrid2"))
            return std::make_unique<ui::TF_EntryGrid2>(*db);
        if (tipo == QLatin1String("DetailGrid2"))
            return std::make_unique<ui::TF_DetailGrid2>(*db);
        if (tipo == QLatin1String("DetailGrid5"))
            return std::make_unique<ui::TF_DetailGrid5>(*db);
        if (tipo == QLatin1String("Filter"))
            return std::make_unique<ui::TFilter>();
        return std::make_unique<ui::TFilter5>();
    }
};

TEST_F(BaseFormsTest, enterMovesToTheNextControlAndAcrossGridColumnsInEveryBase)
{
    struct Case
    {
        // True when the base lets a memo keep Enter as a line break instead of moving on.
        const char *tipo;
        bool memoMantemEnter;
    };
    const Case cases[] = {{"Single", false},     {"Single5", true},     {"EntryGrid2", false},
                          {"DetailGrid2", true}, {"DetailGrid5", true}, {"Filter", true},
                          {"Filter5", false}};
    // Each iteration builds a fresh window. j.w->reject() closes it before the next base is tried.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tipo);
        Janela j;
        j.w = cria(QString::fromLatin1(c.tipo));
        monta(j);
        showActive(*j.w);
        j.primeiro->setFocus();
        press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), j.memo);

        // The cursor is put at the end, so a kept Enter appends a newline and gives exactly
        // "linha\n".
        j.memo->setPlainText(QStringLiteral("linha"));
        j.memo->moveCursor(QTextCursor::End);
        press(Qt::Key_Return);
        if (c.memoMantemEnter) {
            EXPECT_EQ(QApplication::focusWidget(), j.memo);
            EXPECT_EQ(j.memo->toPlainText(), QStringLiteral("linha\n"));
        } else {
            EXPECT_EQ(QApplication::focusWidget(), j.grade);
            EXPECT_EQ(j.memo->toPlainText(), QStringLiteral("linha"));
        }

        // in a grid Enter walks the visible columns, wrapping, and stays in the grid
        j.grade->setFocus();
        // Starting at row 1, column 0: Return skips hidden column 1 and lands on 2. Keypad Enter
        // then wraps back to column 0 on the same row 1 instead of leaving the grid.
        j.grade->setCurrentIndex(j.grade->model()->index(1, 0));
        press(Qt::Key_Return);
        EXPECT_EQ(j.grade->currentIndex().column(), 2);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(j.grade->currentIndex().column(), 0);
        EXPECT_EQ(j.grade->currentIndex().row(), 1);
        EXPECT_EQ(QApplication::focusWidget(), j.grade);

        // the last edit box: Enter goes on to the next control, never to a default button
        j.ultimo->setFocus();
        // Enter in the last edit box must not click padrao, even though setDefault made it the
        // default button. Focus still has to move away from ultimo.
        press(Qt::Key_Return);
        EXPECT_EQ(j.cliquesPadrao, 0);
        EXPECT_NE(QApplication::focusWidget(), j.ultimo);
        j.w->reject();
    }
}

TEST_F(BaseFormsTest, escapeClosesEveryBaseThroughItsExitButton)
{
    for (const char *tipo :
         {"Single", "Single5", "EntryGrid2", "DetailGrid2", "DetailGrid5", "Filter", "Filter5"}) {
        SCOPED_TRACE(tipo);
        Janela j;
        j.w = cria(QString::fromLatin1(tipo));
        monta(j);
        showActive(*j.w);
        j.primeiro->setFocus();
        // Escape is pressed while a line edit has focus, and every base is expected to end hidden.
        press(Qt::Key_Escape);
        EXPECT_FALSE(j.w->isVisible());
    }
}

TEST_F(BaseFormsTest, toolBarsCarryTheTextsOfTheBases)
{
    ui::TF_Single_Form single;
    // The exact strings, mnemonic ampersands included, are pinned: TF_Single_Form carries
    // different texts from TF_Single_Form5 for the same buttons.
    EXPECT_EQ(single.B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(single.B_Sair->toolTip(), QStringLiteral("Cerra la pantalla"));
    EXPECT_EQ(single.Sair1->text(), QStringLiteral("&Salir"));
    ui::TF_Single_Form5 single5;
    EXPECT_EQ(single5.B_Sair->toolTip(), QStringLiteral("Fechar a tela"));
    EXPECT_EQ(single5.Sair1->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(single5.windowTitle(), QStringLiteral("<Inserir um Título>"));

    ui::TF_DetailGrid2 d2(*db);
    ui::TF_DetailGrid5 d5(*db);
    EXPECT_EQ(d2.B_Novo->toolTip(), QStringLiteral("Grava e insere um novo registro"));
    EXPECT_EQ(d5.B_Novo->toolTip(), QStringLiteral("Gravar e inserir um registro"));
    EXPECT_EQ(d2.B_Grava->toolTip(), QStringLiteral("Grava e fecha a tela"));
    EXPECT_EQ(d5.B_Sair->toolTip(), QStringLiteral("Fechar a janela"));
    // The two detail bases differ in their Modifica1 shortcut: Alt+Return in version 2, plain
    // Return in version 5.
    EXPECT_EQ(d2.Modifica1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
    EXPECT_EQ(d5.Modifica1->shortcut(), QKeySequence(Qt::Key_Return));

    ui::TF_EntryGrid2 lista(*db);
    EXPECT_EQ(lista.B_Print->toolTip(), QStringLiteral("Imprime relatório de conferência"));
    // The print button of the entry list starts disabled.
    EXPECT_FALSE(lista.B_Print->isEnabled());
    EXPECT_EQ(lista.Filtro1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
}

TEST_F(BaseFormsTest, entryListOffersWhatTheUsersRightsAllow)
{
    struct Case
    {
        int ins, upd, del;
        bool novo;
        const char *altera;
        bool exclui;
    };
    // Columns are ins, upd, del, then the expected Novo state, Altera caption and Exclui state.
    // With no update right, Altera stays enabled but reads "&Visualiza".
    const Case cases[] = {{0, 0, 0, true, "&Altera", true},
                          {1, 0, 0, false, "&Altera", true},
                          {0, 1, 0, true, "&Visualiza", true},
                          {0, 0, 1, true, "&Altera", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ins << c.upd << c.del);
        // The restrictions are stored before the list is built and shown, so the list sees them.
        restricoes(c.ins, c.upd, c.del);
        ui::TF_EntryGrid2 lista(*db);
        showActive(lista);
        // NO_Update follows the update restriction flag.
        EXPECT_EQ(lista.NO_Update, c.upd == 1);
        EXPECT_EQ(lista.B_Novo->isEnabled(), c.novo);
        EXPECT_EQ(lista.Novo1->isEnabled(), c.novo);
        EXPECT_EQ(lista.B_Altera->text(), QString::fromLatin1(c.altera));
        EXPECT_TRUE(lista.B_Altera->isEnabled());
        EXPECT_EQ(lista.B_Exclui->isEnabled(), c.exclui);
        EXPECT_EQ(lista.Exclui1->isEnabled(), c.exclui);
        lista.reject();
    }
}

TEST_F(BaseFormsTest, menuShortcutsRunTheirButtonsAndTheNearestMenuWins)
{
    restricoes(0, 0, 0);
    // Overrides the three click handlers to record which one a shortcut reached, so nothing runs
    // against the database.
    struct Lista : ui::TF_EntryGrid2
    {
        using TF_EntryGrid2::TF_EntryGrid2;
        QStringList cliques;
        void B_NovoClick() override { cliques << QStringLiteral("novo"); }
        void B_AlteraClick() override { cliques << QStringLiteral("altera"); }
        void B_ExcluiClick() override { cliques << QStringLiteral("exclui"); }
    } lista(*db);
    auto *campo = new QLineEdit;
    auto *sub = new QTableView;
    lista.layoutCliente()->addWidget(campo);
    lista.layoutCliente()->addWidget(sub);
    // a sub-grid with its own menu: its Ins adds a line instead of a record
    QMenu menuGrade;
    int linhas = 0;
    // The sub-grid's own item takes Insert as its shortcut, competing with the list's Novo.
    ui::adicionaItem(&menuGrade, QStringLiteral("Adiciona1"), QStringLiteral("Adiciona"),
                     {QKeySequence(Qt::Key_Insert)}, [&] { ++linhas; });
    ui::setPopupMenu(sub, &menuGrade);
    showActive(lista);
    campo->setFocus();
    // Insert, Alt+Return and Ctrl+Delete must reach Novo, Altera and Exclui, in that order.
    press(Qt::Key_Insert);
    press(Qt::Key_Return, Qt::AltModifier);
    press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(lista.cliques, (QStringList{QStringLiteral("novo"), QStringLiteral("altera"),
                                          QStringLiteral("exclui")}));
    // With the sub-grid focused, its nearer menu wins: Insert adds a line and the list's clicks
    // stay at 3.
    sub->setFocus();
    press(Qt::Key_Insert);
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(lista.cliques.size(), 3);

    // a right the user lacks also takes the shortcut away
    restricoes(1, 0, 0);
    lista.hide();
    showActive(lista);
    campo->setFocus();
    press(Qt::Key_Insert);
    EXPECT_EQ(lista.cliques.size(), 3);
    lista.reject();
}

TEST_F(BaseFormsTest, entryListTitleClickSortsAscendingThenDescending)
{
    // Rows are (1,B), (2,C), (3,A), so the id order gives away which column and direction a sort
    // used.
    fresh->admin("create table quarn.motivo (id integer primary key, descricao varchar(40)); "
                 "grant all on quarn.motivo to quarn_user; "
                 "insert into quarn.motivo values (1, 'B'), (2, 'C'), (3, 'A')");
    restricoes(0, 0, 0);
    ui::TF_EntryGrid2 lista(*db);
    data::Query q(*db);
    q.setSql(QStringLiteral("select id, descricao from quarn.motivo"));
    // A raw pointer to the local query, which outlives the window within this test.
    lista.MainTable = &q;
    auto *grade = new QTableView;
    ui::GridModel modelo(&q);
    modelo.setColumns({{QStringLiteral("ID"), QStringLiteral("Código"), {}},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}}});
    modelo.bindView(grade);
    lista.layoutCliente()->addWidget(grade);
    lista.setGrid(grade);
    showActive(lista);
    // Showing the list opens its query.
    ASSERT_TRUE(q.active());

    auto ids = [&] {
        QList<qlonglong> out;
        for (int i = 0; i < q.recordCount(); ++i)
            out.append(q.value(i, 0).toLongLong());
        return out;
    };
    auto clica = [&](int secao) {
        QHeaderView *h = grade->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(secao) + 5, h->height() / 2));
    };
    // First click on Descrição sorts ascending (A, B, C gives ids 3, 1, 2) and stores the column,
    // quoted and in lower case, as the last ordering.
    clica(1);
    EXPECT_EQ(ids(), (QList<qlonglong>{3, 1, 2}));
    EXPECT_EQ(lista.ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"descricao\""));
    // A second click on the same column sorts descending (C, B, A gives 2, 1, 3). A third click
    // goes back to ascending.
    clica(1);
    EXPECT_EQ(ids(), (QList<qlonglong>{2, 1, 3}));
    clica(1);
    EXPECT_EQ(ids(), (QList<qlonglong>{3, 1, 2}));
    // wrapped once: later clicks only replace the ordering
    EXPECT_EQ(q.sqlText().count(QStringLiteral("SELECT * FROM (")), 1);
    // The statement as first set is kept apart from the wrapped one.
    EXPECT_EQ(lista.SQL_INICIAL_Filtro, QStringLiteral("select id, descricao from quarn.motivo"));

    // the current row is read again without reopening the list
    q.setRecNo(1); // id 1
    fresh->admin("update quarn.motivo set descricao = 'B2' where id = 1");
    // Rereads the current row by its ID field after the admin connection changed it. The position
    // is kept and no update is left pending.
    lista.AtualizaValueFields(QStringLiteral("ID"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("descricao")).asString(), QStringLiteral("B2"));
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_FALSE(q.updatesPending());
    lista.reject();
}

// TFilter5's OK must first end editing in the focused TDBEdit, running its OnExit once, and then
// accept and hide.
TEST_F(BaseFormsTest, filterFiveEndsTheCurrentFieldBeforeItsResult)
{
    ui::TFilter5 f;
    auto *campo = new ui::TDBEdit;
    auto *outro = new QLineEdit;
    int saidas = 0;
    campo->OnExit = [&] { ++saidas; };
    f.layoutCliente()->addWidget(campo);
    f.layoutCliente()->addWidget(outro);
    showActive(f);
    campo->setFocus();
    f.B_OK->click();
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());

    // The base TFilter is only checked to hide on OK. The accepted result is not examined.
    ui::TFilter base;
    showActive(base);
    base.B_OK->click();
    EXPECT_FALSE(base.isVisible()); // callers read its fields; the button only closes it
}

TEST_F(BaseFormsTest, aDataBoxWithoutARecordRefusesTypingQuietly)
{
    ScriptedPrompter prompter;
    data::Query vazia(*db);
    // "where false" makes the query open with no rows, so the bound box has no record to write to.
    vazia.setSql(QStringLiteral("select 1 as codigo, 'a'::text as nome where false"));
    vazia.open();
    ui::TF_Single_Form5 janela;
    auto *nome = new ui::TDBEdit;
    nome->setDataField(&vazia, QStringLiteral("NOME"));
    janela.layoutCliente()->addWidget(nome);
    showActive(janela);
    nome->setFocus();
    // Typing into the box is dropped with no question asked, and the query stays in Browse.
    type(QStringLiteral("abc"));
    EXPECT_TRUE(nome->text().isEmpty());
    EXPECT_EQ(vazia.state(), data::Query::State::Browse);
    EXPECT_TRUE(prompter.asked.isEmpty());

    // once a record is being inserted, typing writes the field
    vazia.insert();
    type(QStringLiteral("abc"));
    EXPECT_EQ(vazia.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("abc"));
    janela.reject();
}

// Extra items and separators are put before and between the base's own items. itemDoMenu must
// still find each item by its object name, and it throws AppError for an unknown name or a null
// menu.
TEST_F(BaseFormsTest, menuItemsAreFoundByNameWhereverTheyMove)
{
    ui::TF_EntryGrid2 lista(*db);
    ui::TF_Single_Form simples;
    // a window that adds items of its own before and between the base's ones
    lista.PopupMenu1->insertAction(lista.Novo1,
                                   new QAction(QStringLiteral("Antes"), lista.PopupMenu1));
    lista.PopupMenu1->insertSeparator(lista.Filtro1);
    simples.PopupMenu3->insertSeparator(simples.Sair1);
    struct Caso
    {
        QMenu *menu;
        const char *nome;
        QAction *item;
    };
    const Caso casos[] = {
        {lista.PopupMenu1, "Novo1", lista.Novo1},
        {lista.PopupMenu1, "Filtro1", lista.Filtro1},
        {lista.PopupMenu1, "Permisses1", lista.Permisses1},
        {simples.PopupMenu3, "Sair1", simples.Sair1},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ui::itemDoMenu(c.menu, QString::fromLatin1(c.nome)), c.item) << c.nome;
    EXPECT_THROW(ui::itemDoMenu(lista.PopupMenu1, QStringLiteral("Sair2")), data::AppError);
    EXPECT_THROW(ui::itemDoMenu(nullptr, QStringLiteral("Sair1")), data::AppError);
}
