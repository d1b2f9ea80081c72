/*
 * Tests the detail editors against a reason table. SetUp creates quarn.motivo with rows 1 and 2,
 * opens a cached-updates query on it whose UpdateSql matches rows by their old values, and clears
 * the user's restrictions. Each test binds an Editor to that query and queues a ModalScript that
 * types, clicks and closes while the editor is open. It then calls NovoRegistro, AlteraRegistro,
 * ConsultaRegistro or ExcluiRegistro and checks the admin connection's view of the table, the
 * query's state and the questions ScriptedPrompter recorded.
 */
#include "db_edit.h"
#include "db_error.h"
#include "detail_grid.h"
#include "grid_model.h"
#include "modal_script.h"
#include "test_db.h"

#include <QApplication>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace data;
using namespace testing_support;

namespace {

// A reason editor as a list window would build it: two data edit boxes and a sub-grid.
template <typename Base> class Editor : public Base
{
public:
    // The widgets join the base's client layout, so the window owns them. FirstTabField is what
    // takes focus when the editor opens, which the first save test checks.
    explicit Editor(Database &db) : Base(db)
    {
        descricao = new ui::TDBEdit;
        observacao = new ui::TDBEdit;
        sub = new QTableView;
        sub->setModel(new QStandardItemModel(1, 1, sub));
        // A non-default trigger, so the tests can see it turn into NoEditTriggers without the
        // update right and come back afterwards.
        sub->setEditTriggers(QAbstractItemView::DoubleClicked);
        this->layoutCliente()->addWidget(descricao);
        this->layoutCliente()->addWidget(observacao);
        this->layoutCliente()->addWidget(sub);
        this->FirstTabField = descricao;
    }
    // Binds both boxes to the same query, so typing writes straight into its current record.
    void vincula(Query &q)
    {
        descricao->setDataField(&q, QStringLiteral("DESCRICAO"));
        observacao->setDataField(&q, QStringLiteral("OBSERVACAO"));
    }
    // Codes handed to new records: the first gets 100, the next 101.
    qlonglong proximoId = 100;
    ui::TDBEdit *descricao;
    ui::TDBEdit *observacao;
    QTableView *sub;

protected:
    // The code is given only when the query is inserting and ID is still null, so an edited record
    // or a code already set is left as it is.
    void FormShow() override
    {
        Base::FormShow();
        // a new reason gets its code when the editor shows
        if (this->MainTable && this->MainTable->state() == Query::State::Insert &&
            this->MainTable->fieldByName(QStringLiteral("ID")).isNull())
            this->MainTable->fieldByName(QStringLiteral("ID")).setValue(proximoId++);
    }
};

} // namespace

class DetailGridTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The description is varchar(20) and not null, so the 38-character description in the
        // failing-save test is refused by the server.
        fresh->admin(
            "create table quarn.motivo (id integer primary key, "
            "descricao varchar(20) not null, observacao varchar(40)); "
            "grant all on quarn.motivo to quarn_user; "
            "insert into quarn.motivo values (1, 'Falta de caixa', 'x'), (2, 'Chuva', null)");
        // The update matches on the old values as well. If another connection changed the row, no
        // row matches and the save is refused instead of overwriting. "is not distinct from" lets
        // a null observacao match.
        upd.modifySql = QStringLiteral(
            "update quarn.motivo set descricao = :descricao, observacao = :observacao "
            "where id = :OLD_id and descricao = :OLD_descricao "
            "and observacao is not distinct from :OLD_observacao");
        upd.insertSql = QStringLiteral("insert into quarn.motivo (id, descricao, observacao) "
                                       "values (:id, :descricao, :observacao)");
        upd.deleteSql = QStringLiteral("delete from quarn.motivo where id = :OLD_id");
        lista = std::make_unique<Query>(*db);
        lista->setSql(
            QStringLiteral("select id, descricao, observacao from quarn.motivo order by id"));
        // Cached updates keep edits in the query until the editor applies them.
        lista->setCachedUpdates(true);
        lista->setUpdateObject(&upd);
        lista->open();
        restricoes(0, 0, 0);
    }
    void TearDown() override
    {
        // Releases the query before the base fixture takes the database down.
        lista.reset();
        DbTest::TearDown();
    }
    void restricoes(int ins, int upd, int del)
    {
        db->exec(QStringLiteral("CALL quarn.pkg_quarn__set_restricoes(%1, %2, %3)")
                     .arg(ins)
                     .arg(upd)
                     .arg(del));
    }
    // Read through the admin connection, outside the module's session, so only committed rows are
    // seen. A missing row gives an empty string.
    QString descricaoNoBanco(int id)
    {
        return fresh->adminValue(
            QStringLiteral("select descricao from quarn.motivo where id = %1").arg(id));
    }
    int linhasNoBanco()
    {
        return fresh->adminValue(QStringLiteral("select count(*) from quarn.motivo")).toInt();
    }
    // Types into a box as the person would (the box takes the focus first).
    static void digita(QLineEdit *caixa, const QString &texto)
    {
        // Selecting all first makes the typed text replace what the box already showed.
        caixa->setFocus();
        caixa->selectAll();
        type(texto);
    }

    UpdateSql upd;
    std::unique_ptr<Query> lista;
};

TEST_F(DetailGridTest, aNewRecordIsSavedInItsOwnTransaction)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    Editor<ui::TF_DetailGrid2> editor(*db);
    editor.vincula(*lista);
    bool dentroDaTransacao = false;
    // Records whether the commit hook runs inside the transaction. For a save it must be told it
    // is not deleting.
    editor.OnCommit = [&](bool deletando) {
        EXPECT_FALSE(deletando);
        dentroDaTransacao = db->inTransaction();
    };
    modal.scripts.push_back([&](QDialog &) {
        EXPECT_EQ(QApplication::focusWidget(), editor.descricao); // the first field
        type(QStringLiteral("Quebra"));
        editor.B_Grava->click();
    });
    // Returns once the editor has closed. The new row got code 100 in FormShow.
    editor.NovoRegistro(*lista);
    EXPECT_TRUE(dentroDaTransacao);
    EXPECT_EQ(descricaoNoBanco(100), QStringLiteral("Quebra"));
    EXPECT_FALSE(db->inTransaction());
    EXPECT_FALSE(lista->updatesPending());
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(DetailGridTest, aFailingSaveRollsBackAndKeepsWhatTheUserTyped)
{
    struct Case
    {
        const char *nome;
        const char *descricao;
        bool hookFalha;
    };
    // the server refuses the row / the commit hook (a webhook, say) fails after the apply
    const Case cases[] = {{"server", "Descrição longa demais para a coluna", false},
                          {"hook", "Quebra", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        ScriptedPrompter prompter;
        ModalScript modal;
        Editor<ui::TF_DetailGrid2> editor(*db);
        editor.vincula(*lista);
        // Captured by reference, so the script can clear it before the second save.
        bool falha = c.hookFalha;
        editor.OnCommit = [&](bool) {
            if (falha)
                throw AppError(QStringLiteral("Erro ao comunicar com o WebHooks"));
        };
        modal.scripts.push_back([&](QDialog &) {
            type(QString::fromUtf8(c.descricao));
            editor.B_Grava->click();
            // Exactly one message, the error. The editor stays open in Edit, still holding what
            // was typed, with no transaction left and the table unchanged at 2 rows.
            EXPECT_EQ(prompter.asked.size(), 1); // the error was shown
            EXPECT_TRUE(editor.isVisible());
            EXPECT_EQ(lista->state(), Query::State::Edit);
            EXPECT_EQ(editor.descricao->text(), QString::fromUtf8(c.descricao));
            EXPECT_EQ(lista->fieldByName(QStringLiteral("DESCRICAO")).asString(),
                      QString::fromUtf8(c.descricao));
            EXPECT_FALSE(db->inTransaction());
            EXPECT_EQ(linhasNoBanco(), 2);
            // corrected, it saves once
            falha = false;
            digita(editor.descricao, QStringLiteral("Corrigido"));
            editor.B_Grava->click();
        });
        editor.NovoRegistro(*lista);
        EXPECT_EQ(descricaoNoBanco(100), QStringLiteral("Corrigido"));
        EXPECT_EQ(linhasNoBanco(), 3);
        // Removes row 100 and reopens the query so the next case starts from the same two rows. A
        // new Editor starts again at code 100.
        fresh->admin("delete from quarn.motivo where id = 100");
        lista->close();
        lista->open();
    }
}

TEST_F(DetailGridTest, aFailedSaveInsideTheCallersTransactionUndoesOnlyItself)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    Editor<ui::TF_DetailGrid2> editor(*db);
    editor.vincula(*lista);
    bool falha = true;
    editor.OnCommit = [&](bool) {
        if (falha)
            throw AppError(QStringLiteral("Erro ao comunicar com o WebHooks"));
    };
    // the caller has work of its own in an open transaction
    db->startTransaction();
    db->exec(QStringLiteral("insert into quarn.motivo values (50, 'Do chamador', null)"));
    modal.scripts.push_back([&](QDialog &) {
        type(QStringLiteral("Quebra"));
        editor.B_Grava->click(); // the row is written, then the hook fails
        EXPECT_EQ(prompter.asked.size(), 1);
        EXPECT_TRUE(db->inTransaction()); // the caller's transaction goes on
        // Seen from the module's own connection inside the transaction: 50 is there and 100 is
        // gone, so only the editor's part was undone.
        EXPECT_EQ(db->exec(QStringLiteral(
                               "select string_agg(id::text, ',' order by id) from quarn.motivo"))
                      .value(0, 0)
                      .toString(),
                  QStringLiteral("1,2,50"));
        // Answers the question about unsaved changes when closing, leaving without saving.
        prompter.answers.push_back(AnswerNo);
        editor.close();
    });
    editor.NovoRegistro(*lista);
    db->commit(); // commits the caller's work, and only it
    EXPECT_EQ(descricaoNoBanco(50), QStringLiteral("Do chamador"));
    // Row 100 was never committed, so the admin view finds nothing.
    EXPECT_EQ(descricaoNoBanco(100), QString());
    EXPECT_EQ(linhasNoBanco(), 3);

    // joined and successful: written when the caller commits
    falha = false;
    db->startTransaction();
    modal.scripts.push_back([&](QDialog &) {
        type(QStringLiteral("Chuva forte"));
        editor.B_Grava->click();
    });
    editor.NovoRegistro(*lista);
    EXPECT_TRUE(db->inTransaction());
    EXPECT_EQ(linhasNoBanco(), 3);
    db->commit();
    EXPECT_EQ(linhasNoBanco(), 4);
}

TEST_F(DetailGridTest, anotherStationsChangeIsNeverOverwritten)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    Editor<ui::TF_DetailGrid2> editor(*db);
    editor.vincula(*lista);
    lista->first();
    modal.scripts.push_back([&](QDialog &) {
        digita(editor.descricao, QStringLiteral("Minha mudança"));
        // Committed by the admin connection between typing and saving, so the update's old-value
        // check finds no row.
        fresh->admin("update quarn.motivo set descricao = 'Da outra estação' where id = 1");
        editor.B_Grava->click();
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_TRUE(prompter.asked[0].contains(QStringLiteral("outra estação")));
        EXPECT_EQ(editor.descricao->text(), QStringLiteral("Minha mudança"));
        EXPECT_EQ(lista->state(), Query::State::Edit);
        prompter.answers.push_back(AnswerNo); // leave without saving
        editor.close();
    });
    editor.AlteraRegistro(*lista);
    EXPECT_EQ(descricaoNoBanco(1), QStringLiteral("Da outra estação"));
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(DetailGridTest, withoutTheRightToChangeNothingCanBeEdited)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    Editor<ui::TF_DetailGrid2> editor(*db);
    editor.vincula(*lista);
    lista->first();
    // Set after binding but before the editor opens, so the opening sees it.
    restricoes(0, 1, 0);
    modal.scripts.push_back([&](QDialog &) {
        for (QToolButton *b : {editor.B_Novo, editor.B_Grava})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(editor.B_Sair->isEnabled());
        EXPECT_FALSE(editor.Novo1->isEnabled());
        EXPECT_FALSE(editor.Grava1->isEnabled());
        EXPECT_FALSE(editor.Adiciona1->isEnabled());
        EXPECT_TRUE(editor.Sair1->isEnabled());
        EXPECT_EQ(editor.sub->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_TRUE(editor.descricao->isReadOnly());
        editor.descricao->setFocus();
        // The box is read-only and Ctrl+S is disabled, so the field keeps its stored value.
        type(QStringLiteral("zzz"));
        press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(lista->fieldByName(QStringLiteral("DESCRICAO")).asString(),
                  QStringLiteral("Falta de caixa"));
        editor.close();
    });
    editor.AlteraRegistro(*lista);
    // Nothing changed, so closing asks nothing.
    EXPECT_TRUE(prompter.asked.isEmpty()); // nothing changed, nothing asked
    EXPECT_EQ(descricaoNoBanco(1), QStringLiteral("Falta de caixa"));

    // the next opening with the right puts every control back
    restricoes(0, 0, 0);
    modal.scripts.push_back([&](QDialog &) {
        EXPECT_TRUE(editor.B_Grava->isEnabled());
        EXPECT_TRUE(editor.B_Novo->isEnabled());
        EXPECT_TRUE(editor.Grava1->isEnabled());
        EXPECT_FALSE(editor.descricao->isReadOnly());
        EXPECT_EQ(editor.sub->editTriggers(), QAbstractItemView::DoubleClicked);
        editor.close();
    });
    editor.AlteraRegistro(*lista);
    // Both queued scripts ran, one per opening.
    EXPECT_TRUE(modal.scripts.empty());
}

TEST_F(DetailGridTest, withoutTheRightToInsertNoNewRecordStarts)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    Editor<ui::TF_DetailGrid2> editor(*db);
    editor.vincula(*lista);
    restricoes(1, 0, 0);
    // Without the insert right, the refusal is shown as a message and Abort is thrown before any
    // window opens.
    EXPECT_THROW(editor.NovoRegistro(*lista), Abort);
    EXPECT_EQ(prompter.asked,
              QStringList{QStringLiteral("Usuário sem permissão para incluir registros.")});
    EXPECT_TRUE(modal.shown.isEmpty());

    // Editing an existing record is still allowed: only Novo is off.
    lista->first();
    modal.scripts.push_back([&](QDialog &) {
        EXPECT_FALSE(editor.B_Novo->isEnabled());
        EXPECT_FALSE(editor.Novo1->isEnabled());
        EXPECT_TRUE(editor.B_Grava->isEnabled());
        editor.close();
    });
    editor.AlteraRegistro(*lista);
    EXPECT_EQ(linhasNoBanco(), 2);
}

TEST_F(DetailGridTest, closingWithUnsavedChangesAsks)
{
    struct Case
    {
        int resposta;
        bool abertaDepois;
        const char *noBanco;
    };
    // Yes saves and closes. No discards and closes. Cancel keeps the editor open in Edit with the
    // typed text.
    const Case cases[] = {{AnswerYes, false, "Nova descrição"},
                          {AnswerNo, false, "Falta de caixa"},
                          {AnswerCancel, true, "Falta de caixa"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.resposta);
        ScriptedPrompter prompter;
        ModalScript modal;
        Editor<ui::TF_DetailGrid2> editor(*db);
        editor.vincula(*lista);
        lista->first();
        modal.scripts.push_back([&](QDialog &) {
            digita(editor.descricao, QStringLiteral("Nova descrição"));
            prompter.answers.push_back(c.resposta);
            press(Qt::Key_Escape);
            EXPECT_EQ(prompter.asked,
                      QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
            EXPECT_EQ(editor.isVisible(), c.abertaDepois);
            if (c.abertaDepois) {
                EXPECT_EQ(editor.descricao->text(), QStringLiteral("Nova descrição"));
                EXPECT_EQ(lista->state(), Query::State::Edit);
            }
        });
        editor.AlteraRegistro(*lista);
        EXPECT_EQ(descricaoNoBanco(1), QString::fromUtf8(c.noBanco));
        // Restores row 1, drops any pending change and reopens, so each answer starts from the
        // same data.
        fresh->admin("update quarn.motivo set descricao = 'Falta de caixa' where id = 1");
        lista->cancelUpdates();
        lista->close();
        lista->open();
    }
}

TEST_F(DetailGridTest, theCurrentFieldsExitStepRunsOnceBeforeSavingAndCanStopIt)
{
    for (bool veta : {false, true}) {
        SCOPED_TRACE(veta);
        ScriptedPrompter prompter;
        ModalScript modal;
        Editor<ui::TF_DetailGrid2> editor(*db);
        editor.vincula(*lista);
        int saidas = 0;
        editor.descricao->OnExit = [&] {
            ++saidas;
            if (veta) {
                data::prompter().message(MessageKind::Warning, QStringLiteral("Descrição inválida"),
                                         {AnswerOk});
                throw Abort();
            }
        };
        modal.scripts.push_back([&](QDialog &) {
            type(QStringLiteral("Quebra"));
            // Ctrl+S saves without moving focus, so the field's exit step is run by the save
            // itself, once.
            press(Qt::Key_S, Qt::ControlModifier); // the tool bar does not take the focus
            EXPECT_EQ(saidas, 1);
            // With the veto, the Abort stops the save: the editor stays open and focus returns to
            // descricao, with OnExit still set.
            EXPECT_EQ(editor.isVisible(), veta);
            if (veta) {
                EXPECT_EQ(QApplication::focusWidget(), editor.descricao);
                EXPECT_TRUE(static_cast<bool>(editor.descricao->OnExit));
                prompter.answers.push_back(AnswerNo);
                editor.descricao->OnExit = nullptr;
                editor.close();
            }
        });
        editor.NovoRegistro(*lista);
        // A veto leaves the 2 original rows. Otherwise row 100 is added, making 3.
        EXPECT_EQ(linhasNoBanco(), veta ? 2 : 3);
        fresh->admin("delete from quarn.motivo where id = 100");
        lista->close();
        lista->open();
    }
}

TEST_F(DetailGridTest, deletingAsksAndRespectsTheRight)
{
    ScriptedPrompter prompter;
    Editor<ui::TF_DetailGrid2> editor(*db);
    lista->first();
    // ExcluiRegistro asks without opening the editor. Answering No leaves both rows.
    prompter.answers = {AnswerNo};
    editor.ExcluiRegistro(*lista);
    EXPECT_EQ(linhasNoBanco(), 2);
    EXPECT_EQ(prompter.asked, QStringList{QStringLiteral("Deseja excluir registro?")});

    int ganchos = 0;
    // The hook must be told it is deleting and run inside the transaction. It is called once per
    // delete.
    editor.OnCommit = [&](bool deletando) {
        EXPECT_TRUE(deletando);
        EXPECT_TRUE(db->inTransaction());
        ++ganchos;
    };
    prompter.answers = {AnswerYes};
    editor.ExcluiRegistro(*lista);
    EXPECT_EQ(ganchos, 1);
    EXPECT_EQ(linhasNoBanco(), 1);
    EXPECT_EQ(lista->recordCount(), 1);
    EXPECT_FALSE(lista->updatesPending());

    // a delete the server refuses is rolled back and the row comes back to the list
    fresh->admin("create table quarn.uso (motivo integer references quarn.motivo(id)); "
                 "insert into quarn.uso values (2)");
    prompter.answers = {AnswerYes};
    // The DbError reaches the caller. The transaction is rolled back and the row stays in the
    // list.
    EXPECT_THROW(editor.ExcluiRegistro(*lista), DbError);
    EXPECT_EQ(linhasNoBanco(), 1);
    EXPECT_EQ(lista->recordCount(), 1);
    EXPECT_FALSE(db->inTransaction());

    restricoes(0, 0, 1);
    // Cleared so only the refusal message is compared.
    prompter.asked.clear();
    EXPECT_THROW(editor.ExcluiRegistro(*lista), Abort);
    EXPECT_EQ(prompter.asked,
              QStringList{QStringLiteral("Usuário sem permissão para excluir registros.")});
}

TEST_F(DetailGridTest, newerEditorsTakeTheDeleteAnswerFromTheCaller)
{
    ScriptedPrompter prompter;
    Editor<ui::TF_DetailGrid5> editor(*db);
    lista->first();
    // The answer comes as an argument, so no question is recorded.
    editor.ExcluiRegistro(*lista, false, AnswerNo);
    EXPECT_EQ(linhasNoBanco(), 2);
    editor.ExcluiRegistro(*lista, false, AnswerYes);
    EXPECT_EQ(linhasNoBanco(), 1);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(DetailGridTest, consultingShowsTheRecordOnly)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    Editor<ui::TF_DetailGrid2> editor(*db);
    editor.vincula(*lista);
    lista->first();
    modal.scripts.push_back([&](QDialog &) {
        EXPECT_FALSE(editor.B_Grava->isEnabled());
        EXPECT_FALSE(editor.B_Novo->isEnabled());
        EXPECT_FALSE(editor.Grava1->isEnabled());
        EXPECT_TRUE(editor.descricao->isReadOnly());
        editor.close();
    });
    // While consulting, saving and inserting are off and the box is read-only. Closing restores
    // every control.
    editor.ConsultaRegistro(*lista);
    EXPECT_TRUE(editor.B_Grava->isEnabled());
    EXPECT_TRUE(editor.Novo1->isEnabled());
    EXPECT_FALSE(editor.descricao->isReadOnly());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(DetailGridTest, newButtonSavesAndStartsTheNextRecord)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    Editor<ui::TF_DetailGrid5> editor(*db);
    editor.vincula(*lista);
    modal.scripts.push_back([&](QDialog &) {
        type(QStringLiteral("Primeiro"));
        // Novo saves the first record as 100 and leaves the query inserting the next, which gets
        // 101 and an empty box.
        editor.B_Novo->click();
        EXPECT_EQ(descricaoNoBanco(100), QStringLiteral("Primeiro"));
        EXPECT_EQ(lista->state(), Query::State::Insert);
        EXPECT_EQ(lista->fieldByName(QStringLiteral("ID")).asInteger(), 101);
        EXPECT_TRUE(editor.descricao->text().isEmpty());
        digita(editor.descricao, QStringLiteral("Segundo"));
        editor.B_Grava->click();
    });
    editor.NovoRegistro(*lista);
    EXPECT_EQ(descricaoNoBanco(101), QStringLiteral("Segundo"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}
