/*
 * Gives each test its own PostgreSQL database. FreshDatabase copies a template into a uniquely
 * named database, keeps an admin libpq connection for setup SQL, and drops the copy with FORCE
 * when destroyed. DbTest opens a second connection and wraps it in data::Database, running the
 * module's after-connect steps once; TearDown closes it before the copy is dropped.
 * ScriptedPrompter takes over the global prompter for its lifetime and answers from queues the
 * test fills.
 */
#include "test_db.h"

#include "datamodule.h"

#include <QCoreApplication>

#include <libpq-fe.h>

#include <atomic>
#include <stdexcept>

namespace testing_support {

namespace {
// Combined with the process id, this makes database names differ between concurrent test processes
// and between tests within one process.
std::atomic<int> g_counter{0};

QByteArray conninfo(const QString &db)
{
    // host, port and user come from the PG* environment the test command sets
    return QStringLiteral("dbname=%1").arg(db).toUtf8();
}

PGconn *open(const QString &db)
{
    PGconn *c = PQconnectdb(conninfo(db).constData());
    if (PQstatus(c) != CONNECTION_OK) {
        const std::string error = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("cannot connect to " + db.toStdString() + ": " + error);
    }
    return c;
}

void run(PGconn *c, const QString &sql)
{
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    const auto status = PQresultStatus(r);
    const std::string error = PQresultErrorMessage(r);
    PQclear(r);
    // The message is copied and the result freed before the status is checked, so a failure does
    // not leak the PGresult; the exception carries both the server's message and the SQL.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error("admin SQL failed: " + error + "\n" + sql.toStdString());
}
} // namespace

FreshDatabase::FreshDatabase()
{
    const QString tmpl =
        qEnvironmentVariable("QUARN_TEST_TEMPLATE", QStringLiteral("quarn_template"));
    // For example, process 4321 creating its third database gets the name t_4321_3.
    m_name = QStringLiteral("t_%1_%2").arg(QCoreApplication::applicationPid()).arg(++g_counter);
    PGconn *server = open(QStringLiteral("postgres"));
    try {
        run(server, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_name));
        run(server, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_name, tmpl));
    } catch (...) {
        PQfinish(server);
        throw;
    }
    PQfinish(server);
    m_admin = open(m_name);
}

FreshDatabase::~FreshDatabase()
{
    PQfinish(m_admin);
    PGconn *server = open(QStringLiteral("postgres"));
    try {
        // FORCE ends sessions still on the copy. A failure is recorded as a test failure instead
        // of thrown, because this runs in a destructor.
        run(server, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
    PQfinish(server);
}

void FreshDatabase::adminServer(const QString &sql)
{
    PGconn *server = open(QStringLiteral("postgres"));
    try {
        run(server, sql);
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
    PQfinish(server);
}

PGconn *FreshDatabase::connect() const
{
    return open(m_name);
}

void FreshDatabase::admin(const QString &sql) const
{
    run(m_admin, sql);
}

QString FreshDatabase::adminValue(const QString &sql) const
{
    PGresult *r = PQexec(m_admin, sql.toUtf8().constData());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const std::string error = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error("admin query failed: " + error);
    }
    // No rows or a NULL first value both give a null QString.
    QString v =
        PQntuples(r) && !PQgetisnull(r, 0, 0) ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    PQclear(r);
    return v;
}

QString FreshDatabase::autorizacao(const QString &usuario) const
{
    QString nome = usuario.trimmed().toUpper();
    // The name is upper-cased and its quotes are doubled before it goes into the SQL literal. The
    // caller gets the token, while only its SHA-256 hex digest is stored, expiring in 10 minutes.
    nome.replace(u'\'', QStringLiteral("''"));
    return adminValue(QStringLiteral(R"(
        WITH t AS (SELECT replace(gen_random_uuid()::text, '-', '') AS token),
             i AS (INSERT INTO quarn.autorizacao (digest, usuario, expira_em)
                   SELECT encode(sha256(convert_to(token, 'UTF8')), 'hex'), '%1',
                          clock_timestamp() + interval '10 minutes' FROM t)
        SELECT token FROM t)")
                          .arg(nome));
}

ScriptedPrompter::ScriptedPrompter() : m_previous(data::setPrompter(this)) {}
ScriptedPrompter::~ScriptedPrompter()
{
    data::setPrompter(m_previous);
}

int ScriptedPrompter::message(data::MessageKind, const QString &text, const QList<int> &,
                              const QString &)
{
    asked.append(text);
    // Each text is recorded in asked; with no scripted answers left, the prompt is answered with
    // AnswerOk.
    if (answers.empty())
        return data::AnswerOk;
    const int a = answers.front();
    answers.pop_front();
    return a;
}

bool ScriptedPrompter::inputText(const QString &, const QString &label, QString &value, bool)
{
    asked.append(label);
    // With no scripted input left, it returns false and value stays unchanged.
    if (inputs.empty())
        return false;
    value = inputs.front();
    inputs.pop_front();
    return true;
}

void DbTest::SetUp()
{
    fresh = std::make_unique<FreshDatabase>();
    conn = fresh->connect();
    db = std::make_unique<data::Database>();
    // steps is local and the lambda captures it by reference, so afterConnect is cleared right
    // after attach, before steps goes out of scope.
    data::TDataModule_Library steps; // the module's after-connect steps, without the module
    db->afterConnect = [&steps](data::Database &d) { steps.Database1AfterConnect(d); };
    db->attach(conn);
    db->afterConnect = {};
}

void DbTest::TearDown()
{
    db.reset();
    // Order matters: the wrapper goes first, then its connection, then the copy, whose drop would
    // otherwise end this still-open session.
    PQfinish(conn);
    fresh.reset();
}

} // namespace testing_support
