// Sorting a list by a title keeps the record the person is on and shows the order on the
// titles; a sort the server refuses leaves the list as it was.

#include "db_error.h"
#include "entry_grid.h"
#include "forms.h"
#include "grid_model.h"
#include "guard.h"
#include "modal_script.h"
#include "ordenacao.h"
#include "query.h"
#include "test_db.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

using namespace testing_support;

// Builds a fresh table carga with four rows keyed 10 to 40. Sorted by plate, the keys come in the
// order 20, 30, 10, 40. A query reads the table, and a table view is bound to a GridModel with
// three titled columns.
class OrdenacaoTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The extra column is json, which the server cannot order by; the last part of the first
        // test relies on that.
        fresh->admin("create table quarn.carga (sequencial integer primary key, placa varchar(8), "
                     "extra json default '{}'); grant all on quarn.carga to quarn_user; "
                     "insert into quarn.carga (sequencial, placa) values "
                     "(10, 'CCC'), (20, 'AAA'), (30, 'BBB'), (40, 'DDD')");
        db->exec(QStringLiteral("CALL quarn.pkg_quarn__set_restricoes(0, 0, 0)"));
        q = std::make_unique<data::Query>(*db);
        q->setSql(
            QStringLiteral("select sequencial, placa, extra from quarn.carga order by sequencial"));
        grade = new QTableView;
        modelo = new ui::GridModel(q.get(), grade);
        modelo->setColumns({{QStringLiteral("SEQUENCIAL"), QStringLiteral("Romaneio"), {}},
                            {QStringLiteral("PLACA"), QStringLiteral("Placa"), {}},
                            {QStringLiteral("EXTRA"), QStringLiteral("Extra"), {}}});
        modelo->bindView(grade);
    }
    void TearDown() override
    {
        // The window goes first because, once the grid is in its layout, it owns the grid and
        // through it the model, and the model holds the query.
        janela.reset();
        q.reset();
        DbTest::TearDown();
    }
    qlonglong chaveAtual() const
    {
        // Key of the query's current record, the record a sort is expected to keep.
        return q->fieldByName(QStringLiteral("sequencial")).asInteger();
    }
    QList<qlonglong> chaves() const
    {
        QList<qlonglong> out;
        // Keys in the query's row order, read from column 0 (sequencial).
        for (int i = 0; i < q->recordCount(); ++i)
            out.append(q->value(i, 0).toLongLong());
        return out;
    }
    void clicaTitulo(int secao)
    {
        QHeaderView *h = grade->horizontalHeader();
        // Clicks 5 pixels inside the left edge of the section, at mid-height, so the click lands
        // on that title.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(secao) + 5, h->height() / 2));
    }
    void esperaIndicador(int secao, Qt::SortOrder ordem)
    {
        QHeaderView *h = grade->horizontalHeader();
        EXPECT_TRUE(h->isSortIndicatorShown());
        EXPECT_EQ(h->sortIndicatorSection(), secao);
        EXPECT_EQ(h->sortIndicatorOrder(), ordem);
    }

    std::unique_ptr<ui::JanelaBase> janela;
    std::unique_ptr<data::Query> q;
    QTableView *grade = nullptr;
    ui::GridModel *modelo = nullptr;
};

TEST_F(OrdenacaoTest, consoleTitleClickKeepsTheCurrentRecordAndShowsTheOrder)
{
    // the console's wiring: a title click sorts through the guard
    janela = std::make_unique<ui::TF_Single_Form>();
    janela->layoutCliente()->addWidget(grade);
    QStringList erros;
    // Errors raised in guarded slots are collected here instead of being shown. The scope guard
    // removes the handler even if an assertion returns early.
    ui::setExceptionHandler([&](const std::exception &e) { erros.append(data::exceptionText(e)); });
    const auto semTratador = qScopeGuard([] { ui::setExceptionHandler({}); });
    QObject::connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, janela.get(),
                     ui::guarded([this](int coluna) { ui::OrdenaPorColuna(grade, coluna); }));
    showActive(*janela);
    q->open();
    q->setRecNo(0); // romaneio 10

    struct Caso
    {
        int coluna;
        QList<qlonglong> ordem;
        int linha; // where romaneio 10 is now
    };
    // Sorting by Placa gives 20, 30, 10, 40, which puts record 10 on row 2; column 0 restores the
    // key order and row 0. Each click changes the column, so each one sorts ascending.
    const Caso casos[] = {
        {1, {20, 30, 10, 40}, 2},
        {0, {10, 20, 30, 40}, 0},
        {1, {20, 30, 10, 40}, 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.coluna);
        clicaTitulo(c.coluna);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        EXPECT_EQ(chaves(), c.ordem);
        EXPECT_EQ(chaveAtual(), 10);
        EXPECT_EQ(grade->currentIndex().row(), c.linha);
        esperaIndicador(c.coluna, Qt::AscendingOrder);
    }

    // a window that names its key: the record is found by it alone
    q->setRecNo(3); // romaneio 40
    // The record is found by sequencial alone, and 40 stays current at row 3.
    ui::OrdenaPorColuna(grade, 0, {QStringLiteral("sequencial")});
    EXPECT_EQ(chaveAtual(), 40);
    EXPECT_EQ(q->recNo(), 3);

    // the server cannot order that column: the list, its record and its order stay
    const QString antes = q->sqlText();
    clicaTitulo(2);
    // The guard reports exactly one error, the server's json complaint, and the window stays open.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("json"))) << erros[0].toStdString();
    EXPECT_EQ(q->sqlText(), antes);
    EXPECT_EQ(chaves(), (QList<qlonglong>{10, 20, 30, 40}));
    EXPECT_EQ(chaveAtual(), 40);
    EXPECT_EQ(grade->currentIndex().row(), 3);
    esperaIndicador(0, Qt::AscendingOrder);
    EXPECT_TRUE(janela->isVisible());
}

TEST_F(OrdenacaoTest, entryListTitleShowsAscendingThenDescendingAndKeepsTheRecord)
{
    // The entry list uses its own header handling, without the connect of the first test. Clicking
    // the same title alternates between ascending and descending.
    auto lista = std::make_unique<ui::TF_EntryGrid2>(*db);
    lista->MainTable = q.get();
    lista->layoutCliente()->addWidget(grade);
    lista->setGrid(grade);
    showActive(*lista);
    q->setRecNo(2); // romaneio 30, plate BBB
    const Qt::SortOrder ordens[] = {Qt::AscendingOrder, Qt::DescendingOrder, Qt::AscendingOrder};
    for (Qt::SortOrder ordem : ordens) {
        clicaTitulo(1);
        esperaIndicador(1, ordem);
        EXPECT_EQ(chaveAtual(), 30);
        EXPECT_EQ(q->value(q->recNo(), 1).toString(), QStringLiteral("BBB"));
        // Record 30 (BBB) is row 1 when the plates run ascending and row 2 when they run
        // descending (DDD, CCC, BBB, AAA).
        EXPECT_EQ(q->recNo(), ordem == Qt::AscendingOrder ? 1 : 2);
    }
    // Moving the list into janela makes TearDown destroy it before the query.
    janela = std::move(lista);
}
