/*
 * Exercises the session layer of the library data module against a fresh PostgreSQL database. The
 * fixture creates a new database and a raw libpq connection for each test, and
 * TDataModule_Library's Database1 is attached to that connection rather than opening its own.
 * Tests that need several sessions open extra connections through the same FreshDatabase. They
 * read cross-session results through its admin helpers, which see every session's rows. Parameters
 * are set while detached and take effect at attach, and the lost-connection test runs the whole
 * path of terminating the backend, raising DbError, reconnecting and restoring session state.
 */
#include "datamodule.h"
#include "db_error.h"
#include "global_library.h"
#include "test_db.h"

#include <libpq-fe.h>

using namespace data;
using testing_support::FreshDatabase;

// Each test gets its own database and raw connection. dm is built at construction, before SetUp,
// and holds no connection until a test attaches one.
class SessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fresh = std::make_unique<FreshDatabase>();
        conn = fresh->connect();
    }
    void TearDown() override
    {
        // The data module is destroyed before PQfinish, so Database1 never outlives the connection
        // it may still point at. The fresh database is released last, once its connection is
        // closed.
        dm.reset();
        PQfinish(conn);
        fresh.reset();
    }
    // Inserts through a raw connection, as the host program would before handing over. values is
    // SQL text appended verbatim, so it must be a complete values list. A fatal ASSERT in this
    // void helper returns only from the helper, not from the test.
    void hostWrites(PGconn *c, const QString &values)
    {
        PGresult *r =
            PQexec(c, ("insert into quarn.quarn_session (name, n_value, c_value) values " + values)
                          .toUtf8()
                          .constData());
        ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
    }
    std::unique_ptr<FreshDatabase> fresh;
    PGconn *conn = nullptr;
    std::unique_ptr<TDataModule_Library> dm = std::make_unique<TDataModule_Library>();
};

TEST_F(SessionTest, handOverReadsInOrderStripsThePrefixAndDeletesOnlyItsRows)
{
    // A second connection stands for another session. Its row has the same name, so only session
    // ownership can keep it out of the result.
    PGconn *other = fresh->connect();
    hostWrites(other, QStringLiteral("('*BDE*LANGUAGE', 1, 'alheio')"));
    // The order comes from n_value, not from insertion: SERVER NAME (1), LANGUAGE (2), X*BDE*Y
    // (3). Each occurrence of the prefix is removed, so X*BDE*Y becomes XY. OUTRO has no prefix
    // and is not returned.
    hostWrites(conn, QStringLiteral("('*BDE*LANGUAGE', 2, '3'), ('*BDE*SERVER NAME', 1, 'srv'), "
                                    "('*BDE*X*BDE*Y', 3, 'v'), ('OUTRO', 4, 'fica')"));
    dm->Database1.attach(conn);
    const QStringList lines = dm->lerParametrosSessao();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("SERVER NAME=srv"), QStringLiteral("LANGUAGE=3"),
                                  QStringLiteral("XY=v")}));
    // The first read deleted the rows it returned, so a second read finds none.
    EXPECT_EQ(dm->lerParametrosSessao(), QStringList()); // consumed
    // the other session's row and the row without the prefix stay
    EXPECT_EQ(fresh->adminValue(QStringLiteral(
                  "select string_agg(name, ',' order by name) from quarn.quarn_session_dados")),
              QStringLiteral("*BDE*LANGUAGE,OUTRO"));
    dm->Database1.detach();
    PQfinish(other);
}

TEST_F(SessionTest, defaultCompanyComesFromTheParametersOrIsOne)
{
    struct Case
    {
        QStringList params;
        int empresa;
    };
    // With no parameter the company is 1, and a value that is not a number also gives 1, not 0.
    const Case cases[] = {{{}, 1},
                          {{QStringLiteral("DEFAULT COMPANY=7")}, 7},
                          {{QStringLiteral("DEFAULT COMPANY=abc")}, 1}};
    for (const auto &c : cases) {
        // Parameters may only change while detached, so each case detaches, replaces them and
        // attaches again. On the first pass Database1 has not been attached yet.
        dm->Database1.detach();
        dm->Database1.setParams(c.params);
        dm->Database1.attach(conn);
        EXPECT_EQ(RetornaEmpresa(dm->Database1), c.empresa) << c.params.join(u',').toStdString();
    }
    // Once called, SetEmpresa takes precedence over DEFAULT COMPANY.
    dm->SetEmpresa(3);
    EXPECT_EQ(RetornaEmpresa(dm->Database1), 3);
    dm->Database1.detach();
}

TEST_F(SessionTest, afterConnectEnablesTheApplicationRole)
{
    dm->Database1.attach(conn);
    // Attaching switches the connection's role, so current_user reports quarn_user even though the
    // login is the suite's own user.
    EXPECT_EQ(dm->Database1.exec(QStringLiteral("select current_user")).value(0, 0).toString(),
              QStringLiteral("quarn_user"));
    // the suite's user name stays the login, in upper case
    EXPECT_EQ(RetornaUsuario(dm->Database1), QString::fromUtf8(PQuser(conn)).toUpper());
    dm->Database1.detach();
}

TEST_F(SessionTest, parametersCanOnlyBeReplacedWhileDetached)
{
    dm->Database1.attach(conn);
    // Replacing parameters while attached throws. After detaching, the same call succeeds.
    EXPECT_ANY_THROW(dm->Database1.setParams({QStringLiteral("LANGUAGE=2")}));
    dm->Database1.detach();
    dm->Database1.setParams({QStringLiteral("LANGUAGE=2")});
    // Lookup ignores case: the parameter written as LANGUAGE is found as language.
    EXPECT_EQ(dm->Database1.param(QStringLiteral("language")), QStringLiteral("2"));
}

TEST_F(SessionTest, sessionPrivateTablesShowEachConnectionOnlyItsOwnRows)
{
    // Two data modules on two connections act as two sessions writing under the same key 8.
    PGconn *conn2 = fresh->connect();
    TDataModule_Library dm2;
    dm->Database1.attach(conn);
    dm2.Database1.attach(conn2);
    InsereClausulaIn(dm->Database1, 8, 1);
    InsereClausulaIn(dm->Database1, 8, 2);
    InsereClausulaIn(dm2.Database1, 8, 3);
    auto listed = [](Database &d) {
        return d
            .exec(QStringLiteral("select string_agg(numero::text, ',' order by numero) "
                                 "from quarn.clausula_in where chave = 8"))
            .value(0, 0)
            .toString();
    };
    EXPECT_EQ(listed(dm->Database1), QStringLiteral("1,2"));
    EXPECT_EQ(listed(dm2.Database1), QStringLiteral("3"));
    // Clearing key 8 in the second session removes only its row 3, and the first session still
    // lists 1,2.
    LimpaClausulaIn(dm2.Database1, 8);
    EXPECT_EQ(listed(dm->Database1), QStringLiteral("1,2"));
    dm2.Database1.detach();
    PQfinish(conn2);
    dm->Database1.detach();
}

TEST_F(SessionTest, rowsOfEndedSessionsLeaveEverySessionPrivateTableAtConnect)
{
    // a session that ended without cleaning up left a row in each private table
    const QString morta = QStringLiteral("'1.1'");
    // Each text is a table and its column list, with %1 for the session key. The table name is the
    // first word, which the checks below split off.
    const QString tabelas[] = {
        QStringLiteral("quarn.quarn_session_dados (sessao, name) values (%1, 'X')"),
        QStringLiteral("quarn.clausula_in_dados (sessao, chave) values (%1, 8)"),
        QStringLiteral("quarn_fis.contabilizacao_pendencia_dados (sessao, chave) values (%1, 'X')"),
        QStringLiteral(
            "quarn_fis.inconsistencia_contabilizacao_dados (sessao, chave) values (%1, 'X')"),
        QStringLiteral("quarn_ven.item_pedido_lote_quarteio_tmp_dados (sessao, id_registro_abate) "
                       "values (%1, 1)"),
    };
    // The rows are written through the admin connection before attach, so only the attach can have
    // removed them.
    for (const QString &t : tabelas)
        fresh->admin(QStringLiteral("insert into ") + t.arg(morta));
    dm->Database1.attach(conn);
    for (const QString &t : tabelas) {
        // For example, the first word gives quarn.clausula_in_dados.
        const QString tabela = t.section(u' ', 0, 0);
        SCOPED_TRACE(tabela.toStdString());
        EXPECT_EQ(
            fresh->adminValue(
                QStringLiteral("select count(*) from %1 where sessao = %2").arg(tabela, morta)),
            QStringLiteral("0"));
    }
    dm->Database1.detach();
}

TEST_F(SessionTest, aLostConnectionIsSaidOnceAndReconnectingRestoresTheSession)
{
    // The table is granted to quarn_user because the attached session works under that role.
    fresh->admin("create table quarn.lacre (id integer primary key, numero text); "
                 "grant all on quarn.lacre to quarn_user");
    // the host's session: company 7 and the user's rights
    PGresult *r = PQexec(conn, "CALL quarn.pkg_quarn__set_restricoes(1, 0, 1)");
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK);
    PQclear(r);
    Database &db = dm->Database1;
    // DEFAULT COMPANY=7 and a 2000 ms lock timeout are set before attach. Reconnect has to reapply
    // the timeout, which reads back as 2s.
    db.setParams({QStringLiteral("DEFAULT COMPANY=7")});
    db.setLockTimeoutMs(2000);
    db.attach(conn);
    dm->SetEmpresa(3); // the company in use is the one to come back

    // the ways a statement can meet the lost connection
    struct Case
    {
        const char *nome;
        std::function<void()> trabalho;
    };
    // Every case runs after the loop has terminated the backend. The transaction case also
    // terminates it again between its two inserts.
    const Case cases[] = {
        {"a statement on its own",
         [&] { db.exec(QStringLiteral("insert into quarn.lacre values (1, 'a')")); }},
        {"a transaction half done",
         [&] {
             db.startTransaction();
             db.exec(QStringLiteral("insert into quarn.lacre values (2, 'b')"));
             // the server goes away between two statements of the transaction
             FreshDatabase::adminServer(
                 QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(conn)));
             db.exec(QStringLiteral("insert into quarn.lacre values (3, 'c')"));
         }},
        {"a read-only statement",
         [&] { db.execReadOnly(QStringLiteral("select * from quarn.lacre")); }},
        {"a batch",
         [&] {
             db.execBatch({{QStringLiteral("select 1"), {}}, {QStringLiteral("select 2"), {}}});
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        // pg_terminate_backend runs on the server side, so conn only meets the loss at its next
        // use.
        FreshDatabase::adminServer(
            QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(conn)));
        try {
            c.trabalho();
            ADD_FAILURE() << "no error";
        } catch (const DbError &e) {
            // Each case must raise DbError flagged as a lost connection and carrying the
            // Portuguese message. Reaching ADD_FAILURE means the loss went unreported.
            EXPECT_TRUE(e.connectionLost())
                << e.sqlState().toStdString() << " " << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith(
                QStringLiteral("A conexão com o banco de dados foi perdida")));
        }
        // The lost state stays set after the exception until reconnect clears it.
        EXPECT_TRUE(db.connectionLost());
        // nothing reports success for the transaction that was going on
        if (db.inTransaction()) {
            EXPECT_THROW(db.commit(), DbError);
        }

        db.reconnect();
        EXPECT_FALSE(db.connectionLost());
        EXPECT_FALSE(db.inTransaction());
        // Whichever case ran, including the batch, the connection must be out of libpq pipeline
        // mode after reconnect.
        EXPECT_EQ(PQpipelineStatus(conn), PQ_PIPELINE_OFF);
        // Checks all the session state that reconnect must restore: the role, company 3 from
        // SetEmpresa rather than 7, the three restrictions, lock timeout, date style and encoding.
        const Result s = db.exec(
            QStringLiteral("select current_user, quarn.pkg_quarn__get_empresa(), "
                           "quarn.pkg_quarn__get_no_insert(), "
                           "quarn.pkg_quarn__get_no_update(), quarn.pkg_quarn__get_no_delete(), "
                           "current_setting('lock_timeout'), current_setting('DateStyle'), "
                           "current_setting('client_encoding')"));
        EXPECT_EQ(s.value(0, 0).toString(), QStringLiteral("quarn_user"));
        EXPECT_EQ(s.value(0, 1).toInt(), 3);
        EXPECT_EQ(s.value(0, 2).toInt(), 1);
        EXPECT_EQ(s.value(0, 3).toInt(), 0);
        EXPECT_EQ(s.value(0, 4).toInt(), 1);
        EXPECT_EQ(s.value(0, 5).toString(), QStringLiteral("2s"));
        EXPECT_EQ(s.value(0, 6).toString(), QStringLiteral("ISO, DMY"));
        EXPECT_EQ(s.value(0, 7).toString(), QStringLiteral("UTF8"));
        // the work goes on, in a transaction as well
        Transaction t(db);
        db.exec(QStringLiteral(
            "insert into quarn.lacre values (10, 'depois') on conflict (id) do nothing"));
        // Rows 1, 2 and 3 from the interrupted work must be absent from the final check, which
        // expects only 10.
        t.commit();
    }
    // nothing half-written: the transaction cut by the loss left none of its rows
    EXPECT_EQ(fresh->adminValue(
                  QStringLiteral("select string_agg(id::text, ',' order by id) from quarn.lacre")),
              QStringLiteral("10"));
    db.detach();
}
