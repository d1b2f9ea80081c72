/*
 * Tests the module in its own process: DBSync reads the rows the host wrote into
 * quarn.quarn_session, deletes them, and takes over the company and language they carry. The
 * language then sets window titles, Qt's standard button texts, number formats and texts made
 * outside windows. A clock check decides whether the modal console may open, and LibExit tears
 * down the consoles, the shared lookups, the error display and the data module. Each test gets a
 * fresh database and its own connection. SetUp and TearDown install and restore the modal hook and
 * the clock, and every test ends with LibExit, so no module state passes from one test to the
 * next.
 */
#include "condicao_filtro.h"
#include "contexto_console.h"
#include "datamodule.h"
#include "db_error.h"
#include "error_dialog.h"
#include "etiqueta.h"
#include "expedicao_novo.h"
#include "formato.h"
#include "global_library.h"
#include "module.h"
#include "pesquisa_colunas.h"
#include "pesquisa_global.h"
#include "qt_prompter.h"
#include "test_db.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include <libpq-fe.h>

using namespace data;
using testing_support::FreshDatabase;
using testing_support::ScriptedPrompter;

namespace {
// Counts the consoles opened modally. SetUp resets it for each test.
int g_consolesShown = 0;
// Returns Accepted at once, so a modal exec never blocks the test. Only dialogs named
// F_ExpedicaoNovo are counted; any other modal dialog is accepted without counting.
int acceptConsole(QDialog &d)
{
    if (d.objectName() == QLatin1String("F_ExpedicaoNovo"))
        ++g_consolesShown;
    return QDialog::Accepted;
}
} // namespace

class ModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fresh = std::make_unique<FreshDatabase>();
        conn = fresh->connect();
        g_consolesShown = 0;
        // setModalHook hands back the hook it replaced, so TearDown can put it back.
        previousHook = ui::setModalHook(&acceptConsole);
    }
    void TearDown() override
    {
        // LibExit runs before PQfinish, because the module closes its consoles while the
        // connection is still open. An empty clock function afterwards means real local time
        // again.
        entry::LibExit();
        entry::setRelogioLocal({});
        ui::setModalHook(previousHook);
        PQfinish(conn);
        fresh.reset();
    }
    // values is pasted in as raw SQL and must be a comma-separated list of (name, n_value,
    // c_value) tuples. A failing ASSERT only leaves this helper; the test goes on running.
    void hostWrites(const QString &values)
    {
        PGresult *r = PQexec(
            conn, ("insert into quarn.quarn_session (name, n_value, c_value) values " + values)
                      .toUtf8()
                      .constData());
        ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
    }
    // Goes through the global DataModule_Library, which LibExit sets to null, so it can only be
    // used between start and end.
    Database &db() { return DataModule_Library->Database1; }

    std::unique_ptr<FreshDatabase> fresh;
    PGconn *conn = nullptr;
    ui::ModalHook previousHook = nullptr;
};

TEST_F(ModuleTest, dbSyncTakesOverTheHostsCompanyAndLanguage)
{
    struct Case
    {
        QString rows;
        int empresa, idioma;
    };
    // The cases run one after another on the same session. With no company row the company falls
    // back to 1. A language of 'x' or '7' also falls back to 1, while '2' is accepted. The count
    // check shows every sync deletes the rows it read.
    const Case cases[] = {
        {QStringLiteral("('*BDE*DEFAULT COMPANY', 1, '4'), ('*BDE*LANGUAGE', 2, '3')"), 4, 3},
        {QStringLiteral("('*BDE*SERVER NAME', 1, 'srv')"), 1, 1},
        {QStringLiteral("('*BDE*LANGUAGE', 1, 'x')"), 1, 1},
        {QStringLiteral("('*BDE*LANGUAGE', 1, '7')"), 1, 1},
        {QStringLiteral("('*BDE*LANGUAGE', 1, '2')"), 1, 2},
    };
    for (const auto &c : cases) {
        hostWrites(c.rows);
        entry::DBSync(conn);
        EXPECT_EQ(RetornaEmpresa(db()), c.empresa) << c.rows.toStdString();
        EXPECT_EQ(DataModule_Library->idioma(), c.idioma) << c.rows.toStdString();
        EXPECT_EQ(db().exec(QStringLiteral("select count(*) from quarn.quarn_session"))
                      .value(0, 0)
                      .toInt(),
                  0);
    }
}

TEST_F(ModuleTest, languageTranslatesTheModulesTexts)
{
    hostWrites(QStringLiteral("('*BDE*LANGUAGE', 1, '3')"));
    entry::DBSync(conn);
    // Each window is built after its sync: language 3 gives the English title, language 1 the
    // Portuguese one.
    console::TF_ExpedicaoNovo english(db());
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Shipping"));
    hostWrites(QStringLiteral("('*BDE*LANGUAGE', 1, '1')"));
    entry::DBSync(conn);
    console::TF_ExpedicaoNovo portuguese(db());
    EXPECT_EQ(portuguese.windowTitle(), QStringLiteral("Expedição"));
}

TEST_F(ModuleTest, languageSetsQtsOwnTextsAndTheNumbersOfEveryWindow)
{
    struct Caso
    {
        const char *idioma;
        const char *cancelar;
        const char *nao;
        const char *numero;
        const char *pesquisa;
    };
    // one after the other: each session's language replaces the previous one
    const Caso casos[] = {
        {"3", "Cancel", "&No", "1,234.500", "Search"},
        {"2", "Cancelar", "&No", "1.234,500", "Búsqueda"},
        {"1", "Cancelar", "&Não", "1.234,500", "Pesquisa"},
        {"3", "Cancel", "&No", "1,234.500", "Search"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.idioma);
        hostWrites(QStringLiteral("('*BDE*LANGUAGE', 1, '%1')").arg(QString::fromLatin1(c.idioma)));
        entry::DBSync(conn);
        QMessageBox caixa;
        caixa.setStandardButtons(QMessageBox::Cancel | QMessageBox::No);
        EXPECT_EQ(caixa.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancelar));
        EXPECT_EQ(caixa.button(QMessageBox::No)->text(), QString::fromUtf8(c.nao));
        // Comma grouping with three decimals: 1234.5 gives "1,234.500" in English and "1.234,500"
        // in Spanish or Portuguese.
        EXPECT_EQ(data::formatar(1234.5, QStringLiteral(",0.000")), QString::fromUtf8(c.numero));
        // dates keep the suite's order in every language
        EXPECT_EQ(data::formatar(QDate(2024, 3, 15)), QStringLiteral("15/03/2024"));
        // the shared windows, built before the language was known, speak it too
        ASSERT_FALSE(ui::F_PesquisaGlobal.isNull());
        EXPECT_EQ(ui::F_PesquisaGlobal->windowTitle(), QString::fromUtf8(c.pesquisa));
    }
    // the end gives the host its own language and conventions back
    entry::LibExit();
    // After LibExit the format goes back to "1.234,500" and the Cancel button to Qt's untranslated
    // "Cancel", whatever language the last session used.
    EXPECT_EQ(data::formatar(1234.5, QStringLiteral(",0.000")), QStringLiteral("1.234,500"));
    QMessageBox caixa;
    caixa.setStandardButtons(QMessageBox::Cancel);
    EXPECT_EQ(caixa.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
}

TEST_F(ModuleTest, messagesOfLogicWithoutWindowsFollowTheLanguage)
{
    // texts made outside any window class must be found in the catalogue under the
    // context they are asked for
    hostWrites(QStringLiteral("('*BDE*LANGUAGE', 1, '3')"));
    entry::DBSync(conn);
    // A code the decoder refuses. The check is that its refusal message comes from the catalogue
    // in English.
    const labels::EtiquetaDecodificada gs1 =
        labels::decodificar(QStringLiteral("]C1019"), {}, false, {});
    ASSERT_TRUE(gs1.recusa.has_value());
    EXPECT_EQ(gs1.recusa->mensagem, QStringLiteral("Invalid barcode!"));
    try {
        // A fresh database has no romaneio 987654, so the read must throw AppError with a
        // translated message.
        romaneio::lerContextoConsole(db(), 987654, {});
        ADD_FAILURE() << "a romaneio that does not exist was read";
    } catch (const data::AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Load manifest 987654 not found."));
    }
    // A condition that calls a function is refused, and the message names that function.
    const ui::RecusaCondicao funcao =
        ui::validaCondicaoFiltro(QStringLiteral("pg_sleep(5) is null"), {QStringLiteral("id")});
    EXPECT_EQ(ui::mensagemRecusa(funcao),
              QStringLiteral("Functions are not allowed in the selection criteria: pg_sleep"));
}

TEST(ClockCheck, threeHoursEitherWayIsTheLimit)
{
    // The server time is fixed and local time is server plus offset. The limit is inclusive:
    // exactly ±3 h is accepted, one second more is refused.
    const QDateTime servidor(QDate(2026, 12, 15), QTime(12, 0, 0));
    struct Case
    {
        qint64 offsetSecs;
        bool accepted;
    };
    const Case cases[] = {{2 * 3600 + 59 * 60, true}, {-(2 * 3600 + 59 * 60), true},
                          {3 * 3600, true},           {-3 * 3600, true},
                          {3 * 3600 + 1, false},      {-(3 * 3600 + 1), false},
                          {3 * 86400, false}};
    for (const auto &c : cases)
        EXPECT_EQ(entry::relogioAceitavel(servidor, servidor.addSecs(c.offsetSecs)), c.accepted)
            << c.offsetSecs;
}

TEST_F(ModuleTest, modalConsoleRefusedWhenClocksDifferAndModelessNeverCompares)
{
    ScriptedPrompter prompter;
    entry::DBSync(conn);
    // With no language row the session is Portuguese, so the refusal shows the Portuguese text. A
    // clock two days ahead is outside the 3 h window: the modal console is refused and none is
    // shown.
    entry::setRelogioLocal([] { return QDateTime::currentDateTime().addDays(2); });
    // the module installed its own prompter at start; the script answers from here on
    setPrompter(&prompter);
    entry::Ex_F_ExpedicaoNovo(true);
    EXPECT_EQ(g_consolesShown, 0);
    EXPECT_EQ(prompter.asked, QStringList{QStringLiteral(
                                  "Data/hora do servidor é muito diferente do computador local.")});

    entry::setRelogioLocal({});
    entry::Ex_F_ExpedicaoNovo(true);
    EXPECT_EQ(g_consolesShown, 1);
    EXPECT_TRUE(console::F_ExpedicaoNovo.isNull()); // the modal console is gone after closing

    entry::setRelogioLocal([] { return QDateTime::currentDateTime().addDays(-5); });
    // Opening without a modal never compares the clocks. A clock five days behind still opens the
    // console, and the prompter keeps its single question.
    entry::Ex_F_ExpedicaoNovo(false);
    // QPointer turns null when its object is destroyed, which lets the test see each console go.
    QPointer<console::TF_ExpedicaoNovo> first = console::F_ExpedicaoNovo;
    entry::Ex_F_ExpedicaoNovo(false);
    ASSERT_FALSE(first.isNull());
    EXPECT_NE(console::F_ExpedicaoNovo.data(), first.data()); // the global follows the newest
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(prompter.asked.size(), 1);

    // the end closes the consoles before the connection goes
    QPointer<console::TF_ExpedicaoNovo> second = console::F_ExpedicaoNovo;
    // LibExit destroys both modeless consoles and clears the data module and the error display.
    entry::LibExit();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(entry::F_Erro(), nullptr);
}

TEST_F(ModuleTest, sharedLookupsLiveFromStartAndGoFirstAtTheEnd)
{
    // iniciar builds the shared lookups without any DBSync. The report lookup is a separate object
    // from F_PesquisaGlobal5.
    entry::iniciar();
    ASSERT_FALSE(ui::F_PesquisaGlobal.isNull());
    ASSERT_FALSE(ui::F_PesquisaGlobal2.isNull());
    ASSERT_FALSE(ui::F_PesquisaGlobal5.isNull());
    ASSERT_FALSE(ui::F_PesquisaGlobal5Report.isNull());
    EXPECT_NE(static_cast<QObject *>(ui::F_PesquisaGlobal5Report.data()),
              static_cast<QObject *>(ui::F_PesquisaGlobal5.data()));

    // the order in which the module's objects go: each lookup, then the error display
    QStringList gone;
    const QList<QObject *> watched{ui::F_PesquisaGlobal.data(), ui::F_PesquisaGlobal2.data(),
                                   ui::F_PesquisaGlobal5.data(), ui::F_PesquisaGlobal5Report.data(),
                                   entry::F_Erro()};
    for (QObject *o : watched) {
        const QString name = o->objectName();
        // The name is copied at connect time, and gone records the order in which the destroyed
        // signals arrive.
        QObject::connect(o, &QObject::destroyed, [&gone, name] { gone.append(name); });
    }
    entry::LibExit();
    EXPECT_EQ(gone,
              (QStringList{QStringLiteral("F_PesquisaGlobal"), QStringLiteral("F_PesquisaGlobal2"),
                           QStringLiteral("F_PesquisaGlobal5"),
                           QStringLiteral("F_PesquisaGlobal5Report"), QStringLiteral("F_Erro")}));
    EXPECT_TRUE(ui::F_PesquisaGlobal.isNull());
    EXPECT_TRUE(ui::F_PesquisaGlobal5Report.isNull());
}

TEST_F(ModuleTest, dbSyncCanRunAgainWithNewSessionRows)
{
    // A second DBSync with new rows replaces company 2 with 5. The session parameter reports the
    // new company as the text "5".
    hostWrites(QStringLiteral("('*BDE*DEFAULT COMPANY', 1, '2')"));
    entry::DBSync(conn);
    EXPECT_EQ(RetornaEmpresa(db()), 2);
    hostWrites(QStringLiteral("('*BDE*DEFAULT COMPANY', 1, '5')"));
    entry::DBSync(conn);
    EXPECT_EQ(RetornaEmpresa(db()), 5);
    EXPECT_EQ(db().param(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("5"));
}
