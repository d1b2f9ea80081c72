/*
 * Tests the global filter dialog `ui::TF_FiltroGlobal`, which `ui::TF_EntryGrid2` opens from
 * `B_Filtro` over its main `Query`. The condition and ordering are built in the dialog, and the
 * list's statement is wrapped as "SELECT * FROM ( … ) X where (…) order by …". The filtered query
 * then runs read-only and under a time limit. `ModalScript` runs one queued script per dialog
 * shown, and `ScriptedPrompter` answers input prompts in order while recording every question and
 * message it is given. The tests cover the exact statement built, cancel and restore, value
 * quoting and type checks, and refusal of semicolons, functions and commands. They also check that
 * a condition which writes or runs too long leaves the list as it was, and that criterion and
 * ordering carry over to the next filter.
 */
#include "db_error.h"
#include "entry_grid.h"
#include "filtro_global.h"
#include "grid_model.h"
#include "guard.h"
#include "modal_script.h"
#include "sql_edit.h"
#include "test_db.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

using namespace data;
using namespace testing_support;

namespace {
// The list's base statement; `:minimo` is set to 0 so all four rows show, and tests compare
// `sqlText()` with it to see that the list went back.
const QString kLista =
    QStringLiteral("select id, descricao, criado, peso from quarn.motivo where id > :minimo");

// Selects the single item whose text matches exactly; fails the test when there is none or more
// than one.
void escolhe(QListWidget *l, const QString &texto)
{
    const auto itens = l->findItems(texto, Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1) << texto.toStdString();
    l->setCurrentItem(itens.front());
}
} // namespace

class FilterTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Four rows, one holding an apostrophe for the quoting test; `grava_marca` inserts into
        // `marca`, so `marcas()` reveals whether any condition managed to write.
        fresh->admin("create table quarn.motivo (id integer primary key, descricao varchar(30), "
                     "criado date, peso numeric(12,3)); "
                     "create table quarn.marca (quando timestamp default now()); "
                     "create function quarn.grava_marca() returns integer language sql as "
                     "$$ insert into quarn.marca default values; select 1 $$; "
                     "grant all on quarn.motivo, quarn.marca to quarn_user; "
                     "insert into quarn.motivo values (1, 'Falta de caixa', '2024-03-01', 10.5), "
                     "(2, 'Chuva', '2024-03-15', 20), (3, 'Chuva forte', '2024-04-02', 30), "
                     "(4, 'O''Brien', '2024-05-01', 40)");
        db->exec(QStringLiteral("CALL quarn.pkg_quarn__set_restricoes(0, 0, 0)"));
        q = std::make_unique<Query>(*db);
        q->setSql(kLista);
        q->paramByName(QStringLiteral("minimo")).setValue(0);
        lista = std::make_unique<ui::TF_EntryGrid2>(*db);
        lista->MainTable = q.get();
        grade = new QTableView;
        // Columns 0 and 1 of the view are ID and DESCRICAO, so a title click on column 1 orders by
        // "descricao".
        modelo = new ui::GridModel(q.get(), grade);
        modelo->setColumns({{QStringLiteral("ID"), QStringLiteral("Código"), {}},
                            {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}}});
        modelo->bindView(grade);
        lista->layoutCliente()->addWidget(grade);
        // Gives the list the view whose title clicks `OnCliqueTitulo` handles.
        lista->setGrid(grade);
        showActive(*lista);
    }
    void TearDown() override
    {
        // The list goes first since `MainTable` points into `q`.
        lista.reset();
        q.reset();
        DbTest::TearDown();
    }
    // Reads the id column of every fetched row, in the order the query returned them.
    QList<qlonglong> ids()
    {
        QList<qlonglong> out;
        for (int i = 0; i < q->recordCount(); ++i)
            out.append(q->value(i, 0).toLongLong());
        return out;
    }
    QString marcas()
    {
        // Counts through the admin connection, outside the station's session and its transactions.
        return fresh->adminValue(QStringLiteral("select count(*) from quarn.marca"));
    }

    std::unique_ptr<Query> q;
    std::unique_ptr<ui::TF_EntryGrid2> lista;
    QTableView *grade = nullptr;
    ui::GridModel *modelo = nullptr;
};

TEST_F(FilterTest, conditionAndDescendingOrderMakeTheExactStatement)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    prompter.inputs = {QStringLiteral("Chuva")};
    // "=" on descricao asks "Valor igual a" and takes "Chuva"; " OR " is appended; ">=" on id asks
    // "Maior ou igual a" and takes the "4" pushed just before. Each operator adds a leading space,
    // which gives the double space after OR.
    modal.scripts.push_back([&](QDialog &d) {
        auto &f = static_cast<ui::TF_FiltroGlobal &>(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Filtro"));
        escolhe(f.ListFieldWhere, QStringLiteral("descricao"));
        f.operadorClick(QStringLiteral("="));
        f.adicionaTexto(QStringLiteral(" OR "));
        escolhe(f.ListFieldWhere, QStringLiteral("id"));
        prompter.inputs.push_back(QStringLiteral("4"));
        f.operadorClick(QStringLiteral(">="));
        escolhe(f.ListFieldOrder, QStringLiteral("id"));
        f.CheckBoxDecrescente->setChecked(true);
        f.adicionaOrdemClick();
        f.B_OK->click();
    });
    lista->B_Filtro->click();
    EXPECT_EQ(prompter.asked,
              (QStringList{QStringLiteral("Valor igual a"), QStringLiteral("Maior ou igual a")}));
    EXPECT_EQ(
        q->sqlText(),
        QStringLiteral("SELECT * FROM ( select id, descricao, criado, peso from quarn.motivo "
                       "where id > :minimo\n) X where (\"descricao\" = 'Chuva' OR  \"id\" >= 4)\n"
                       "/* Clausula ORDER BY */\norder by \"id\" desc"));
    // Row 2 matches 'Chuva' and row 4 matches id >= 4; descending order gives 4 then 2, while
    // 'Chuva forte' does not equal 'Chuva'.
    EXPECT_EQ(ids(), (QList<qlonglong>{4, 2}));
    EXPECT_EQ(lista->GetCriterioFiltro(),
              QStringLiteral(" \"descricao\" = 'Chuva' OR  \"id\" >= 4"));
    // Kept with the direction inside the quotes, as `"id desc"`.
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"id desc\""));
    // The base statement is unchanged, so the next filter wraps it again instead of nesting on the
    // filtered one.
    EXPECT_EQ(lista->GetSQLPrincipal(), kLista);
    EXPECT_TRUE(q->readOnly());

    // the next filter starts from the first statement with the last condition and ordering
    modal.scripts.push_back([&](QDialog &d) {
        auto &f = static_cast<ui::TF_FiltroGlobal &>(d);
        EXPECT_EQ(f.MemoWhere->toPlainText(), lista->GetCriterioFiltro());
        EXPECT_EQ(f.ordenacao(), QStringList{QStringLiteral("id desc")});
        // A column in the ordering is taken out of the available list and comes back only when
        // removed from the ordering.
        EXPECT_TRUE(f.ListFieldOrder->findItems(QStringLiteral("id"), Qt::MatchExactly).isEmpty());
        f.removeOrdemClick(); // nothing selected: nothing moves
        f.ListFieldOrderSelect->setCurrentRow(0);
        f.removeOrdemClick();
        EXPECT_EQ(f.ListFieldOrder->findItems(QStringLiteral("id"), Qt::MatchExactly).size(), 1);
        // Clearing removes both condition and ordering, leaving only the wrapper with no where.
        f.B_Limpar->click();
        f.B_OK->click();
    });
    lista->B_Filtro->click();
    EXPECT_EQ(q->sqlText(), QStringLiteral("SELECT * FROM ( select id, descricao, criado, peso "
                                           "from quarn.motivo where id > :minimo\n) X"));
    EXPECT_EQ(ids(), (QList<qlonglong>{1, 2, 3, 4}));
}

TEST_F(FilterTest, cancelLeavesTheListAsItWas)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    // Preset as the condition the dialog opens with; Restaurar brings this text back.
    lista->ULTIMO_CRITERIO_Filtro = QStringLiteral(" \"id\" > 1");
    const QString antes = q->sqlText();
    modal.scripts.push_back([&](QDialog &d) {
        auto &f = static_cast<ui::TF_FiltroGlobal &>(d);
        f.MemoWhere->setPlainText(QStringLiteral("\"id\" = 3"));
        f.B_Restaurar->click(); // back to what it opened with
        EXPECT_EQ(f.MemoWhere->toPlainText(), QStringLiteral(" \"id\" > 1"));
        f.MemoWhere->setPlainText(QStringLiteral("\"id\" = 3"));
        f.B_Cancela->click();
    });
    lista->B_Filtro->click();
    EXPECT_EQ(q->sqlText(), antes);
    EXPECT_EQ(ids(), (QList<qlonglong>{1, 2, 3, 4}));
    EXPECT_EQ(lista->GetCriterioFiltro(), QStringLiteral(" \"id\" > 1"));
    // Only an applied filter makes the query read-only; cancelling leaves it writable.
    EXPECT_FALSE(q->readOnly());
}

TEST_F(FilterTest, aTypedQuoteStaysAValue)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    struct Case
    {
        const char *valor;
        QList<qlonglong> ids;
    };
    // The first answer tries to close the quote and must match nothing; the second must match row
    // 4 through a doubled quote.
    const Case cases[] = {{"x' or '1'='1", {}}, {"O'Brien", {4}}};
    for (const Case &c : cases) {
        prompter.inputs = {QString::fromUtf8(c.valor)};
        modal.scripts.push_back([&](QDialog &d) {
            auto &f = static_cast<ui::TF_FiltroGlobal &>(d);
            f.B_Limpar->click();
            escolhe(f.ListFieldWhere, QStringLiteral("descricao"));
            f.operadorClick(QStringLiteral("="));
            f.B_OK->click();
        });
        // Each click consumes the one script queued in this pass, so the reference to `c` is still
        // valid when the script runs.
        lista->B_Filtro->click();
        EXPECT_EQ(ids(), c.ids) << c.valor;
    }
    EXPECT_TRUE(q->sqlText().contains(QStringLiteral("\"descricao\" = 'O''Brien'")));
    // The table still has its four rows, so neither answer ran as a command.
    EXPECT_EQ(fresh->adminValue(QStringLiteral("select count(*) from quarn.motivo")),
              QStringLiteral("4"));
}

TEST_F(FilterTest, aHandTypedConditionMaySelectButNeverWrite)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    modal.scripts.push_back([&](QDialog &d) {
        auto &f = static_cast<ui::TF_FiltroGlobal &>(d);
        struct Caso
        {
            const char *digitado;
            const char *mensagem;
        };
        // Each case is refused before running, with its own message, and the dialog stays open for
        // correction.
        const Caso casos[] = {
            // a second statement cannot ride along
            {"1=1); delete from quarn.motivo; select (1",
             "Erro no filtro!\rO critério de seleção não pode conter ponto e vírgula."},
            // nor a function, which could write, lock, wait or end another session
            {"quarn.grava_marca() = 1", "Erro no filtro!\rFunções não são permitidas no critério "
                                        "de seleção: quarn.grava_marca"},
            {"\"id\" = 1 union select 1, 'x', null, null",
             "Erro no filtro!\rComandos não são permitidos no critério de seleção: union"},
        };
        for (const Caso &c : casos) {
            prompter.asked.clear();
            f.MemoWhere->setPlainText(QString::fromUtf8(c.digitado));
            f.B_OK->click();
            EXPECT_EQ(prompter.asked, QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_TRUE(d.isVisible()); // the dialog stays open to be corrected
        }
        // what the server itself refuses is still reported as the filter's error
        prompter.asked.clear();
        // The server refuses comparing varchar with an integer, and the dialog reports this under
        // the general filter error prefix.
        f.MemoWhere->setPlainText(QStringLiteral("\"descricao\" > 1"));
        f.B_OK->click();
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_TRUE(prompter.asked[0].startsWith(QStringLiteral(
            "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r")));
        f.B_Cancela->click();
    });
    lista->B_Filtro->click();
    // An empty queue shows the dialog was opened and its script run.
    EXPECT_TRUE(modal.scripts.empty());

    // behind the rules the list still opens read-only: a condition that got past them (here
    // one of the program's own) selects, never writes, and the list goes back to what it showed
    try {
        // `AplicaFiltro` skips the dialog's rules, but the read-only run makes the write fail;
        // afterwards the statement, rows and criterion are back as before.
        lista->AplicaFiltro(QStringLiteral("quarn.grava_marca() = 1"));
        ADD_FAILURE() << "a writing condition was run";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("read-only"))) << e.message().toStdString();
    }
    EXPECT_EQ(marcas(), QStringLiteral("0"));
    EXPECT_EQ(fresh->adminValue(QStringLiteral("select count(*) from quarn.motivo")),
              QStringLiteral("4"));
    EXPECT_EQ(q->sqlText(), kLista);
    EXPECT_EQ(ids(), (QList<qlonglong>{1, 2, 3, 4}));
    EXPECT_TRUE(lista->GetCriterioFiltro().isEmpty());

    // inside a transaction of the station's own the condition still only reads, and the
    // transaction goes on
    db->startTransaction();
    db->exec(QStringLiteral("insert into quarn.motivo values (9, 'Nova', null, null)"));
    EXPECT_THROW(db->execReadOnly(QStringLiteral("select quarn.grava_marca()")), DbError);
    db->commit();
    EXPECT_EQ(fresh->adminValue(QStringLiteral("select count(*) from quarn.motivo")),
              QStringLiteral("5"));
    EXPECT_EQ(marcas(), QStringLiteral("0"));
}

TEST_F(FilterTest, aConditionThatRunsTooLongIsCancelledAndTheListStays)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    // statements a hand-typed condition builds run read-only, under the read-only limit
    const int limiteAnterior = db->readOnlyTimeoutMs();
    // A 200 ms limit; the scope guard restores the earlier value however the test ends.
    db->setReadOnlyTimeoutMs(200);
    const auto volta = qScopeGuard([&] { db->setReadOnlyTimeoutMs(limiteAnterior); });
    QStringList sqlStates;
    ui::setExceptionHandler([&](const std::exception &e) {
        const auto *d = dynamic_cast<const DbError *>(&e);
        // Records the SQLSTATE of database errors, or the plain text of others, so the single
        // cancellation can be checked.
        sqlStates.append(d ? d->sqlState() : QString::fromUtf8(e.what()));
    });
    const auto semTratador = qScopeGuard([] { ui::setExceptionHandler({}); });

    // a list that shows little until filtered, over a base where this condition must look
    // at hundreds of millions of rows
    Query pesada(*db);
    pesada.setSql(QStringLiteral("select 1 as id"));
    ui::TF_EntryGrid2 grande(*db);
    grande.MainTable = &pesada;
    // The filter wraps this statement instead of pesada's: 20000 × 20000 gives 400 million rows,
    // and "id" = -1 matches none, so the whole set is scanned until the limit cancels it.
    grande.SQL_INICIAL_Filtro = QStringLiteral("select a.n + b.n as id from generate_series(1, "
                                               "20000) a(n), generate_series(1, 20000) b(n)");
    showActive(grande);
    modal.scripts.push_back([&](QDialog &d) {
        auto &f = static_cast<ui::TF_FiltroGlobal &>(d);
        f.MemoWhere->setPlainText(QStringLiteral("\"id\" = -1"));
        f.B_OK->click();
    });
    grande.B_Filtro->click();
    // 57014 is PostgreSQL's query_canceled state.
    EXPECT_EQ(sqlStates, QStringList{QStringLiteral("57014")});
    EXPECT_TRUE(grande.isVisible());
    // After the cancel the list keeps its old statement and its single row.
    EXPECT_EQ(pesada.sqlText(), QStringLiteral("select 1 as id"));
    EXPECT_EQ(pesada.recordCount(), 1);
    // the limit was the filter's only: the session runs without it again
    EXPECT_EQ(db->exec(QStringLiteral("select current_setting('statement_timeout')"))
                  .value(0, 0)
                  .toString(),
              QStringLiteral("0"));

    // inside a transaction of the caller, the caller's own limit comes back
    db->startTransaction();
    // `set local` lasts only for this transaction; the read-only call is cut short by its own
    // limit, and afterwards the caller's 5min is back.
    db->exec(QStringLiteral("set local statement_timeout = '5min'"));
    EXPECT_THROW(db->execReadOnly(QStringLiteral("select pg_sleep(10)")), DbError);
    EXPECT_EQ(db->exec(QStringLiteral("select current_setting('statement_timeout')"))
                  .value(0, 0)
                  .toString(),
              QStringLiteral("5min"));
    db->rollback();
}

TEST_F(FilterTest, whatTheWindowWritesWhenTheFilteredRowsArriveIsKept)
{
    // the list's window reacts to its new current row with a write of its own (as the
    // console records the romaneio being looked at); the filter's time limit must not wrap
    // that write in a transaction that goes away
    ScriptedPrompter prompter;
    ModalScript modal;
    // Writes one row each time the query reloads while active.
    QObject::connect(q.get(), &Query::reloaded, lista.get(), [this] {
        if (q->active())
            db->exec(QStringLiteral("insert into quarn.marca default values"));
    });
    modal.scripts.push_back([&](QDialog &d) {
        auto &f = static_cast<ui::TF_FiltroGlobal &>(d);
        f.MemoWhere->setPlainText(QStringLiteral("\"id\" <> 2"));
        f.B_OK->click();
    });
    lista->B_Filtro->click();
    EXPECT_EQ(ids(), (QList<qlonglong>{1, 3, 4}));
    // Exactly one write after the filter, and it is kept: no transaction is left open and the
    // limit is 0 again.
    EXPECT_EQ(marcas(), QStringLiteral("1"));
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(db->exec(QStringLiteral("select current_setting('statement_timeout')"))
                  .value(0, 0)
                  .toString(),
              QStringLiteral("0"));
}

TEST_F(FilterTest, theProgramsConditionIsAppliedWithoutTheDialogAndKeptForTheNextOne)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    // The program's condition goes in unquoted, in parentheses, with no dialog shown, and is kept
    // in `ULTIMA_CONDICAO_EXTRA`.
    lista->AplicaFiltro(QStringLiteral("id <> 1"));
    EXPECT_TRUE(modal.shown.isEmpty());
    EXPECT_EQ(q->sqlText(),
              QStringLiteral("SELECT * FROM ( select id, descricao, criado, peso from "
                             "quarn.motivo where id > :minimo\n) X where (id <> 1)"));
    EXPECT_EQ(ids(), (QList<qlonglong>{2, 3, 4}));
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, QStringLiteral("id <> 1"));

    prompter.inputs = {QStringLiteral("chuva")};
    modal.scripts.push_back([&](QDialog &d) {
        auto &f = static_cast<ui::TF_FiltroGlobal &>(d);
        escolhe(f.ListFieldWhere, QStringLiteral("descricao"));
        // Contendo wraps the answer as '%chuva%'; the dialog's condition comes first, joined with
        // AND to the kept one.
        f.likeClick(int(ui::ModoLike::Contendo));
        f.B_OK->click();
    });
    lista->B_Filtro->click();
    EXPECT_TRUE(q->sqlText().endsWith(
        QStringLiteral("X where (\"descricao\" like '%chuva%') AND (id <> 1)")));
    EXPECT_TRUE(ids().isEmpty()); // like is case-sensitive

    // a title click keeps the filter and hands its ordering to the next filter
    lista->OnCliqueTitulo(grade, 1);
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"descricao\""));
    modal.scripts.push_back([&](QDialog &d) {
        auto &f = static_cast<ui::TF_FiltroGlobal &>(d);
        EXPECT_EQ(f.ordenacao(), QStringList{QStringLiteral("descricao")});
        f.B_Cancela->click();
    });
    lista->B_Filtro->click();
    EXPECT_TRUE(modal.scripts.empty());
}

TEST_F(FilterTest, conditionButtonsCheckTheValueByTheColumnsType)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    struct Case
    {
        const char *coluna; // empty: none selected
        const char *botao;
        QStringList valores;
        const char *mensagem; // empty: accepted
        const char *acrescimo;
    };
    // The first case rejects the 31st of February. The second turns a date into TO_DATE. The third
    // rejects a non-number. The fourth reads "10,5" as 10.5. The fifth and sixth cover periodo,
    // which asks twice and adds nothing when either date is bad. The seventh trims " forte " into
    // '%forte'. The eighth casts an integer to text for like. The next three give the different
    // messages shown when no column is selected. The last shows that an empty answer adds nothing.
    const Case cases[] = {
        {"criado", ">", {"31/02/2024"}, "Data Inválida!\n\rEstilo válido : DD/MM/AAAA", ""},
        {"criado", "<", {"15/03/2024"}, "", " \"criado\" < TO_DATE('15/03/2024', 'DD-MM-YYYY')"},
        {"peso", "=", {"1 or 1=1"}, "Valor numérico inválido!", ""},
        {"peso", "<>", {"10,5"}, "", " \"peso\" <> 10.5"},
        {"peso", "periodo", {"1", "20"}, "", " \"peso\" BETWEEN 1 AND 20"},
        {"criado",
         "periodo",
         {"01/03/2024", "x"},
         "Data Inválida!\n\rEstilo válido : DD/MM/AAAA",
         ""},
        {"descricao", "finalizado", {" forte "}, "", " \"descricao\" like '%forte'"},
        {"id", "iniciado", {"1"}, "", " CAST(\"id\" AS TEXT) like '1%'"},
        {"", "=", {}, "Selecione um campo disponível!", ""},
        {"", "periodo", {}, "Selecione um campo disponível!", ""},
        {"", "contendo", {}, "Nenhum campo foi selecionado !", ""},
        {"descricao", "=", {""}, "", ""}, // an empty answer adds nothing
    };
    modal.scripts.push_back([&](QDialog &d) {
        auto &f = static_cast<ui::TF_FiltroGlobal &>(d);
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.coluna << " " << c.botao);
            // Memo and selection are reset so each case's expected text is only what its own
            // button added.
            f.MemoWhere->clear();
            f.ListFieldWhere->clearSelection();
            f.ListFieldWhere->setCurrentItem(nullptr);
            if (*c.coluna)
                escolhe(f.ListFieldWhere, QString::fromLatin1(c.coluna));
            prompter.asked.clear();
            prompter.inputs.clear();
            for (const QString &v : c.valores)
                prompter.inputs.push_back(v);
            const QString botao = QString::fromLatin1(c.botao);
            if (botao == QLatin1String("periodo"))
                f.periodoClick();
            else if (botao == QLatin1String("iniciado"))
                f.likeClick(int(ui::ModoLike::IniciadoPor));
            else if (botao == QLatin1String("contendo"))
                f.likeClick(int(ui::ModoLike::Contendo));
            else if (botao == QLatin1String("finalizado"))
                f.likeClick(int(ui::ModoLike::FinalizadoPor));
            else
                f.operadorClick(botao);
            if (*c.mensagem) {
                // Checked with `contains` because a case may ask several questions before its
                // message.
                EXPECT_TRUE(prompter.asked.contains(QString::fromUtf8(c.mensagem)));
            }
            EXPECT_EQ(f.MemoWhere->toPlainText(), QString::fromUtf8(c.acrescimo));
        }
        f.B_Cancela->click();
    });
    lista->B_Filtro->click();
}
