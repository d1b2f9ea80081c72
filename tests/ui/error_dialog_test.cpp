/*
 * Exercises the error dialog `ui::TF_Erro` against a test database: which dialog `Translate` opens
 * for a message, what text it shows and copies, and how it clears the accounting staging tables.
 * Each test runs with a modal hook installed in `SetUp` and restored in `TearDown`. That hook
 * records the object name of every dialog run instead of waiting for a person. Tests that route
 * exceptions through `ui::guard` install an exception handler that calls `erro.Translate` and
 * reset it at the end, because the handler refers to a dialog that lives only inside that test.
 */
#include "db_error.h"
#include "error_dialog.h"
#include "guard.h"
#include "qt_prompter.h"
#include "test_db.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

#include <libpq-fe.h>

#include <functional>

using namespace data;
using testing_support::DbTest;

namespace {
// Shared by the hooks and the assertions; cleared in `SetUp` so each test sees only the dialogs it
// caused.
QStringList g_shown; // object names of the dialogs shown, in order

// Runs in place of the modal loop: it records the dialog and answers Accepted at once, so no test
// blocks waiting for a click.
int recordAndAccept(QDialog &d)
{
    g_shown.append(d.objectName());
    return QDialog::Accepted;
}
} // namespace

class ErrorDialogTest : public DbTest
{
protected:
    void SetUp() override
    {
        // Comes first because the insert below and the `staged()` helper use the database it
        // prepares.
        DbTest::SetUp();
        g_shown.clear();
        // The earlier hook is kept so `TearDown` can put it back.
        previous = ui::setModalHook(&recordAndAccept);
        fresh->admin(
            "insert into quarn_fis.empresa (codigo_empresa, razao_social) values (1, 'Demo')");
    }
    void TearDown() override
    {
        ui::setModalHook(previous);
        DbTest::TearDown();
    }
    // Adds the row counts of both staging tables, so 0 means both are empty.
    qlonglong staged()
    {
        return db
            ->exec(
                QStringLiteral("select (select count(*) from quarn_fis.contabilizacao_pendencia) "
                               "+ (select count(*) from quarn_fis.inconsistencia_contabilizacao)"))
            .value(0, 0)
            .toLongLong();
    }
    ui::ModalHook previous = nullptr;
};

TEST_F(ErrorDialogTest, showsTheTranslatedTextAndKeepsTheRawOne)
{
    ui::TF_Erro erro(*db);
    const QString raw =
        QStringLiteral("duplicate key value violates unique constraint \"romaneio_pkey\"");
    erro.Translate(raw);
    EXPECT_EQ(g_shown, QStringList{QStringLiteral("F_Erro")});
    EXPECT_EQ(erro.textoExibido(),
              QStringLiteral("Registro já existente. Verifique os dados informados."));
    EXPECT_EQ(erro.sMensagemTecnica, raw);

    erro.Copiarinformaestcnicas1Click();
    const QString copied = QApplication::clipboard()->text();
    const QStringList lines = copied.split(QStringLiteral("\r\n"));
    // Five lines, each ended by "\r\n", split into six parts, the sixth being empty.
    ASSERT_EQ(lines.size(), 6); // five lines, each ended
    EXPECT_EQ(lines[0], QStringLiteral("****** Mensagem Exibida ******"));
    EXPECT_EQ(lines[1], erro.textoExibido());
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[3], QStringLiteral("****** Mensagem Técnica ******"));
    EXPECT_EQ(lines[4], raw);
    EXPECT_EQ(lines[5], QString());
}

TEST_F(ErrorDialogTest, accountingErrorListsInconsistenciesAndCleansUp)
{
    db->exec(QStringLiteral(
        "insert into quarn_fis.contabilizacao_pendencia "
        "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
        "values (1, localtimestamp, '55', 'NF', '123', 'Conta sem centro de custo')"));
    ui::TF_Erro erro(*db);
    // A message containing CTB_ONLINE opens the inconsistency list instead of `F_Erro`, and the
    // staged rows are gone afterwards.
    erro.Translate(QStringLiteral("ORA-20001: falha CTB_ONLINE na contabilização"));
    EXPECT_EQ(g_shown, QStringList{QStringLiteral("F_ProcessarContabilizacaoInconsistencia")});
    EXPECT_EQ(staged(), 0);
}

TEST_F(ErrorDialogTest, accountingErrorWithNothingRecordedShowsNothingButStillCleansUp)
{
    ui::TF_Erro erro(*db);
    db->exec(QStringLiteral(
        "insert into quarn_fis.inconsistencia_contabilizacao (chave) values ('velha')"));
    // The replaced procedure only deletes, so nothing is recorded: no dialog appears, yet the old
    // 'velha' row is still cleared.
    fresh->admin(
        "create or replace procedure quarn_fis.pkg_inconsistencia_contabil__grava_inconsistencia() "
        "language sql as $$ delete from quarn_fis.inconsistencia_contabilizacao $$");
    erro.Translate(QStringLiteral("CTB_ONLINE"));
    EXPECT_TRUE(g_shown.isEmpty());
    EXPECT_EQ(staged(), 0);
}

TEST_F(ErrorDialogTest, guardShowsErrorsThroughTheInstalledHandlerAndPassesAborts)
{
    testing_support::ScriptedPrompter prompter;
    ui::TF_Erro erro(*db);
    ui::setExceptionHandler([&](const std::exception &e) { erro.Translate(exceptionText(e)); });
    // An `Abort` reaches neither the dialog nor the prompter.
    ui::guard([] { throw Abort(); });
    EXPECT_TRUE(g_shown.isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());

    ui::guard([] { throw AppError(QStringLiteral("Peso acima do limite")); });
    EXPECT_EQ(g_shown, QStringList{QStringLiteral("F_Erro")});
    EXPECT_EQ(erro.textoExibido(), QStringLiteral("Peso acima do limite"));

    // when the error dialog itself cannot reach the database, a plain box still tells
    db->detach();
    ui::guard([] { throw AppError(QStringLiteral("Falha na leitura")); });
    EXPECT_EQ(prompter.asked, QStringList{QStringLiteral("Falha na leitura")});
    // Reset so later code cannot call into this test's `erro` after it is destroyed.
    ui::setExceptionHandler({});
}

TEST_F(ErrorDialogTest, aLostConnectionIsSaidPlainlyAndTheDialogReconnects)
{
    ui::TF_Erro erro(*db);
    ui::setExceptionHandler([&](const std::exception &e) { erro.Translate(exceptionText(e)); });
    bool ofereceu = false;
    QString mostrado;
    // the person presses "Reconectar"
    static std::function<void(QDialog &)> pessoa;
    pessoa = [&](QDialog &d) {
        auto *botao = d.findChild<QPushButton *>(QStringLiteral("B_Reconectar"));
        ASSERT_NE(botao, nullptr);
        ofereceu = !botao->isHidden();
        mostrado = erro.textoExibido();
        if (ofereceu)
            botao->click();
    };
    ui::setModalHook([](QDialog &d) -> int {
        g_shown.append(d.objectName());
        pessoa(d);
        // Returns the dialog's own result, so clicking Reconectar is what makes `erro.result()`
        // Accepted.
        return d.result();
    });

    // Ends this session's server backend, found by the PID of `conn`, so the next statement meets
    // a dropped connection.
    testing_support::FreshDatabase::adminServer(
        QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(conn)));
    ui::guard([&] { db->exec(QStringLiteral("select 1")); });  // a click that meets the loss
    EXPECT_EQ(g_shown, QStringList{QStringLiteral("F_Erro")}); // one message, no second box
    EXPECT_TRUE(ofereceu);
    EXPECT_TRUE(mostrado.startsWith(QStringLiteral("A conexão com o banco de dados foi perdida")))
        << mostrado.toStdString();
    EXPECT_EQ(erro.result(), QDialog::Accepted);
    EXPECT_FALSE(db->connectionLost());
    EXPECT_EQ(db->exec(QStringLiteral("select 42")).value(0, 0).toInt(), 42); // work goes on

    // an ordinary error does not offer to reconnect
    g_shown.clear();
    // Starts at true so the assertion below proves the hook saw a hidden button.
    ofereceu = true;
    ui::guard([] { throw AppError(QStringLiteral("Peso acima do limite")); });
    EXPECT_FALSE(ofereceu);
    ui::setExceptionHandler({});
    // Cleared because the function captures locals of this test by reference.
    pessoa = nullptr;
}
