// What a person does in a window (a click in a grid, a title, a key, a timer the window
// started) may run statements that fail. The failure must reach the error display and the
// window must stay open; nothing may leave through Qt's event dispatch.

#include "db_error.h"
#include "entry_grid.h"
#include "grid_model.h"
#include "guard.h"
#include "janela_base.h"
#include "modal_script.h"
#include "query.h"
#include "test_db.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace testing_support;

namespace {

// The error display of the module, replaced by a record of what it was asked to show.
class ErrosMostrados
{
public:
    ErrosMostrados()
    {
        ui::setExceptionHandler([this](const std::exception &e) {
            textos.append(data::exceptionText(e));
            sqlStates.append(dynamic_cast<const data::DbError *>(&e)
                                 ? static_cast<const data::DbError &>(e).sqlState()
                                 : QString());
        });
    }
    ~ErrosMostrados() { ui::setExceptionHandler({}); }
    QStringList textos;
    QStringList sqlStates;
};

void esperaAte(const std::function<bool()> &condicao)
{
    for (int i = 0; i < 200 && !condicao(); ++i)
        QTest::qWait(5);
}

} // namespace

class GuardTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        q = std::make_unique<data::Query>(*db);
        q->setSql(QStringLiteral("select n, 'linha ' || n as texto, '{}'::json as extra "
                                 "from generate_series(1, 4) n"));
        janela = new ui::TF_EntryGrid2(*db);
        janela->MainTable = q.get();
        grade = new QTableView;
        modelo = new ui::GridModel(q.get(), grade);
        modelo->setColumns({{QStringLiteral("n"), QStringLiteral("N"), {}},
                            {QStringLiteral("texto"), QStringLiteral("Texto"), {}},
                            {QStringLiteral("extra"), QStringLiteral("Extra"), {}}});
        modelo->bindView(grade);
        janela->layoutCliente()->addWidget(grade);
        janela->setGrid(grade);
        showActive(*janela);
    }
    void TearDown() override
    {
        delete janela.data();
        q.reset();
        DbTest::TearDown();
    }
    void clicaLinha(int linha)
    {
        const QRect r = grade->visualRect(modelo->index(linha, 0));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    }
    void clicaTitulo(int coluna)
    {
        QHeaderView *h = grade->horizontalHeader();
        const int x = h->sectionViewportPosition(coluna) + h->sectionSize(coluna) / 2;
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    }

    std::unique_ptr<data::Query> q;
    QPointer<ui::TF_EntryGrid2> janela;
    QTableView *grade = nullptr;
    ui::GridModel *modelo = nullptr;
};

TEST_F(GuardTest, aFailingStatementBehindAGridClickShowsTheErrorAndKeepsTheWindow)
{
    ErrosMostrados erros;
    // as the station's windows do: the new current row reads the database
    QList<int> linhasLidas;
    QObject::connect(q.get(), &data::Query::currentRowChanged, [&](int linha) {
        linhasLidas.append(linha);
        if (linha == 2)
            db->exec(QStringLiteral("select 1 / 0"));
    });
    clicaLinha(1);
    EXPECT_TRUE(erros.textos.isEmpty());
    clicaLinha(2);
    EXPECT_EQ(linhasLidas, (QList<int>{1, 2}));
    ASSERT_EQ(erros.sqlStates, QStringList{QStringLiteral("22012")})
        << erros.textos.join(u'\n').toStdString();
    ASSERT_FALSE(janela.isNull());
    EXPECT_TRUE(janela->isVisible());
    // the grid and the query stay on the row the person chose, and the next click works
    EXPECT_EQ(q->recNo(), 2);
    EXPECT_EQ(grade->currentIndex().row(), 2);
    clicaLinha(3);
    EXPECT_EQ(q->recNo(), 3);
    EXPECT_EQ(erros.textos.size(), 1);
    // the session is still usable after the failure
    EXPECT_EQ(db->exec(QStringLiteral("select 7")).value(0, 0).toInt(), 7);
}

TEST_F(GuardTest, timersSignalsAndKeysOfAWindowRunGuarded)
{
    ErrosMostrados erros;
    struct Caso
    {
        const char *via;
        std::function<void()> provoca;
        const char *sqlState;
    };
    int secaoRecebida = -1;
    // a title whose column cannot be ordered: the server refuses the sort
    const Caso casos[] = {
        {"timer",
         [&] {
             QTimer::singleShot(
                 0, janela.data(), ui::guarded([&] {
                     db->exec(QStringLiteral("select * from quarn.tabela_que_nao_existe"));
                 }));
         },
         "42P01"},
        {"signal with its argument",
         [&] {
             QObject::connect(grade->horizontalHeader(), &QHeaderView::sectionPressed,
                              janela.data(), ui::guarded([&](int secao) {
                                  secaoRecebida = secao;
                                  db->exec(QStringLiteral("select 1 / 0"));
                              }),
                              Qt::SingleShotConnection);
             clicaTitulo(1);
         },
         "22012"},
        {"title click", [&] { clicaTitulo(2); }, "42883"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.via);
        erros.textos.clear();
        erros.sqlStates.clear();
        c.provoca();
        esperaAte([&] { return !erros.textos.isEmpty(); });
        EXPECT_EQ(erros.sqlStates, QStringList{QString::fromLatin1(c.sqlState)})
            << erros.textos.join(u'\n').toStdString();
        ASSERT_FALSE(janela.isNull());
        EXPECT_TRUE(janela->isVisible());
    }
    EXPECT_EQ(secaoRecebida, 1);
    // the list still shows its rows after the refused sort
    EXPECT_EQ(q->recordCount(), 4);
}

namespace {
// A window whose close step fails (a question it asks reads the database).
class JanelaQueFalhaAoFechar : public ui::JanelaBase
{
public:
    data::Database *db = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        e->ignore();
        db->exec(QStringLiteral("select 1 / 0"));
    }
};
} // namespace

TEST_F(GuardTest, escapeOnAWindowWhoseCloseStepFailsShowsTheError)
{
    ErrosMostrados erros;
    JanelaQueFalhaAoFechar w;
    w.db = db.get();
    showActive(w);
    press(Qt::Key_Escape);
    EXPECT_EQ(erros.sqlStates, QStringList{QStringLiteral("22012")});
    EXPECT_TRUE(w.isVisible());
}

TEST_F(GuardTest, aFailingLookOfTheGridIsShownOnceAndTheValuesStay)
{
    ErrosMostrados erros;
    int perguntas = 0;
    modelo->styleHook = [&](int, int, int role) -> QVariant {
        if (role != Qt::BackgroundRole)
            return {};
        ++perguntas;
        throw data::AppError(QStringLiteral("cor indisponível"));
    };
    grade->viewport()->repaint();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(modelo->data(modelo->index(i, 0), Qt::BackgroundRole));
        EXPECT_EQ(modelo->data(modelo->index(i, 1), Qt::DisplayRole).toString(),
                  QStringLiteral("linha %1").arg(i + 1));
    }
    // not from inside the painting: after it, once
    EXPECT_TRUE(erros.textos.isEmpty());
    esperaAte([&] { return !erros.textos.isEmpty(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(erros.textos, QStringList{QStringLiteral("cor indisponível")});
    EXPECT_EQ(perguntas, 1);
    // reading the rows again asks the window again
    q->refresh();
    modelo->data(modelo->index(0, 0), Qt::BackgroundRole);
    EXPECT_EQ(perguntas, 2);
}
