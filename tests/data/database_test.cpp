/*
 * Tests data::Database, the module's layer over libpq, against a real server. The fixture creates
 * quarn.teste through the admin connection for each test, and count reads it back through db. The
 * tests cover transactions and the savepoints that let a transaction survive a failed statement,
 * error states and tags, parameter binding and result types, and independence from the C locale
 * and time zone. They also cover single-round-trip batches, read-only statements with their own
 * time limit, lock timeouts, named prepared statements, and attaching to a connection owned by a
 * host program. Round-trip counts from roundTrips pin down how many server exchanges each
 * operation costs.
 */
#include "database.h"
#include "db_error.h"
#include "test_db.h"

#include <QDate>
#include <QScopeGuard>

#include <libpq-fe.h>

#include <clocale>
#include <cstdlib>
#include <ctime>

using namespace data;
using testing_support::DbTest;

class DatabaseTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The columns cover integer, text, numeric and timestamp values. The table is created by
        // the admin session and granted to quarn_user, the role named there.
        fresh->admin("create table quarn.teste (id integer primary key, nome varchar(20), "
                     "valor numeric(12,3), quando timestamp(0)); "
                     "grant all on quarn.teste to quarn_user");
    }
    // count runs through db, so it sees db's own uncommitted rows. fresh->adminValue is another
    // session and does not see them.
    qlonglong count(const QString &where = QStringLiteral("true"))
    {
        return db->exec(QStringLiteral("select count(*) from quarn.teste where ") + where)
            .value(0, 0)
            .toLongLong();
    }
};

TEST_F(DatabaseTest, failedStatementInsideTransactionLeavesItUsable)
{
    db->startTransaction();
    db->exec(QStringLiteral("insert into quarn.teste (id) values (1)"));
    // The duplicate key is refused but the transaction is not aborted. The insert of 2 still runs,
    // and both rows 1 and 2 are committed.
    EXPECT_THROW(db->exec(QStringLiteral("insert into quarn.teste (id) values (1)")), DbError);
    // the transaction goes on: the next statement works and the first insert survives
    db->exec(QStringLiteral("insert into quarn.teste (id) values (2)"));
    EXPECT_TRUE(db->inTransaction());
    db->commit();
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(count(), 2);
}

TEST_F(DatabaseTest, rollbackUndoesEverythingSinceStart)
{
    db->startTransaction();
    db->exec(QStringLiteral("insert into quarn.teste (id) values (1)"));
    db->rollback();
    EXPECT_EQ(count(), 0);
}

TEST_F(DatabaseTest, serverErrorCarriesStateMessageAndTag)
{
    try {
        // The leading comment is returned as the error's tag. 42P01 is PostgreSQL's state for an
        // undefined table.
        db->exec(QStringLiteral("SELECT /*PRG #7842*/ * FROM quarn.nao_existe"));
        FAIL() << "no error raised";
    } catch (const DbError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("42P01"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("nao_existe")));
        EXPECT_EQ(e.tag(), QStringLiteral("/*PRG #7842*/"));
    }
}

TEST_F(DatabaseTest, emptyTextIsStoredAsNull)
{
    // The second pair's key is "NOME" while the placeholder is :nome, so named parameters are
    // matched regardless of case.
    db->execNamed(QStringLiteral("insert into quarn.teste (id, nome) values (:id, :nome)"),
                  {{QStringLiteral("id"), 1}, {QStringLiteral("NOME"), QString()}});
    db->execNamed(QStringLiteral("insert into quarn.teste (id, nome) values (:id, :nome)"),
                  {{QStringLiteral("id"), 2}, {QStringLiteral("nome"), QStringLiteral("")}});
    // Both a null QString and an empty one are expected to be stored as NULL.
    EXPECT_EQ(count(QStringLiteral("nome is null")), 2);
}

TEST_F(DatabaseTest, valuesRoundTripWithTheirTypesWhateverTheLocale)
{
    // a comma-decimal locale for the C library: number conversion must not follow it
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // The test stops if the comma-decimal locale is not installed, since without it nothing here
    // would be shown.
    ASSERT_NE(std::setlocale(LC_ALL, "pt_BR.UTF-8"), nullptr) << "pt_BR.UTF-8 is not installed";
    // The guard puts the C locale back even when an assertion returns early.
    const auto restore = qScopeGuard([&] { std::setlocale(LC_ALL, before.c_str()); });
    // the locale really is in force: the C library now stops reading at the point
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // strtod reads "0.5" as 0 because it stops at the point, which proves the C library now
    // expects a comma.
    ASSERT_EQ(std::strtod("0.5", nullptr), 0.0);

    const QDateTime quando(QDate(2026, 12, 15), QTime(23, 59, 59));
    // Each value is bound with FieldType::Auto, so its server type comes from the QVariant's type.
    db->exec(QStringLiteral("insert into quarn.teste values ($1, $2, $3, $4)"),
             {{7, FieldType::Auto},
              {QStringLiteral("Ação"), FieldType::Auto},
              {1234.567, FieldType::Auto},
              {quando, FieldType::Auto}});
    // The column names are spelled in mixed case, and later lookups use yet other spellings, so
    // result column lookup ignores case too.
    const Result r =
        db->exec(QStringLiteral("select ID, Nome, VALOR, quando, valor::text as texto, "
                                "$1::numeric as enviado from quarn.teste"),
                 {{0.125, FieldType::Float}});
    EXPECT_EQ(r.value(0, QStringLiteral("id")).toLongLong(), 7);
    EXPECT_EQ(r.value(0, QStringLiteral("NOME")).toString(), QStringLiteral("Ação"));
    EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("Valor")).toDouble(), 1234.567);
    // The server's own text for the stored numeric has a point, so the value was sent as a number
    // and not formatted through the locale.
    EXPECT_EQ(r.value(0, QStringLiteral("texto")).toString(), QStringLiteral("1234.567"));
    EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("enviado")).toDouble(), 0.125);
    const QDateTime lido = r.value(0, QStringLiteral("QUANDO")).toDateTime();
    EXPECT_EQ(lido.date(), quando.date());
    EXPECT_EQ(lido.time(), quando.time());
    // An unknown column name yields -1, not an error.
    EXPECT_EQ(r.columnIndex(QStringLiteral("nao_tem")), -1);
}

namespace {
// Runs the test body in another time zone of the C library and Qt, and puts it back.
class TimeZoneScope
{
public:
    // The constructor records whether TZ was set, and its value, so the destructor can restore the
    // exact prior state. Unsetting TZ differs from setting it empty.
    explicit TimeZoneScope(const char *tz)
        : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        // tzset makes the C library reread TZ. Without it, the new zone would not be used for
        // local-time conversions.
        tzset();
    }
    ~TimeZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};
} // namespace

TEST_F(DatabaseTest, timestampsWithoutZoneArePlainDateTimesEvenWhereDaylightSavingSkipsMidnight)
{
    // In this zone, a local midnight on the day clocks move forward is skipped. The first
    // assertion confirms that a local QDateTime for that moment is invalid.
    TimeZoneScope saoPaulo("America/Sao_Paulo");
    // 2018-11-04 00:00 did not exist in São Paulo: clocks went from 23:59:59 to 01:00
    ASSERT_FALSE(QDateTime(QDate(2018, 11, 4), QTime(0, 0)).isValid());
    fresh->admin("insert into quarn.teste (id, quando) values (1, '2018-11-04 00:00'), "
                 "(2, '2018-11-03 23:30'), (3, '2018-02-17 23:30')");
    const Result r = db->exec(QStringLiteral("select id, quando from quarn.teste order by id"));
    // The expected values are built as UTC so they are valid. A timestamp without a zone has to
    // come back as that plain date and time, whatever the local clock skipped.
    const QDateTime esperado[] = {{QDate(2018, 11, 4), QTime(0, 0), Qt::UTC},
                                  {QDate(2018, 11, 3), QTime(23, 30), Qt::UTC},
                                  {QDate(2018, 2, 17), QTime(23, 30), Qt::UTC}};
    ASSERT_EQ(r.rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const QDateTime lido = r.value(i, 1).toDateTime();
        ASSERT_TRUE(lido.isValid()) << i;
        EXPECT_EQ(lido.date(), esperado[i].date()) << i;
        EXPECT_EQ(lido.time(), esperado[i].time()) << i;
        // and it binds back as the same value: the row is found by it
        EXPECT_EQ(db->exec(QStringLiteral("select id from quarn.teste where quando = $1"),
                           {{lido, FieldType::Auto}})
                      .value(0, 0)
                      .toInt(),
                  i + 1);
    }
    // a date, or a midnight written by the station itself, is that day's midnight
    struct Bound
    {
        QVariant valor;
        FieldType tipo;
    };
    // A bare date, a local midnight built by the station, and a UTC midnight all have to bind as
    // the same text, midnight of that day.
    const Bound meiaNoite[] = {
        {QDate(2018, 11, 4), FieldType::DateTime},
        {QDateTime(QDate(2018, 11, 4), QTime(0, 0)), FieldType::Auto},
        {QDateTime(QDate(2018, 11, 4), QTime(0, 0), Qt::UTC), FieldType::DateTime}};
    for (const auto &b : meiaNoite)
        EXPECT_EQ(db->exec(QStringLiteral("select $1::timestamp::text"), {{b.valor, b.tipo}})
                      .value(0, 0)
                      .toString(),
                  QStringLiteral("2018-11-04 00:00:00"))
            << b.valor.toString().toStdString();
}

TEST_F(DatabaseTest, anExplicitTypeWinsOverTheWholeNumberRule)
{
    struct Case
    {
        FieldType tipo;
        double esperado;
    };
    // chosen by the value, whole numbers stay bigint (integer keys keep their indexes)
    const Case cases[] = {{FieldType::Float, 1.5}, {FieldType::Auto, 1}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(db->exec(QStringLiteral("select $1 / $2"), {{3.0, c.tipo}, {2.0, c.tipo}})
                             .value(0, 0)
                             .toDouble(),
                         c.esperado);
}

TEST_F(DatabaseTest, valuesAreReadAndWrittenFaithfullyOrRefusedClearly)
{
    // values that round-trip: read, bound back, and the server finds them equal
    struct RoundTrip
    {
        const char *literal;
    };
    // Each literal is read, bound back with Auto, and compared with the same literal on the
    // server. Special numeric and float values, BC dates and a BC timestamp all have to survive
    // the round trip.
    const RoundTrip iguais[] = {{"'NaN'::numeric"},
                                {"'Infinity'::numeric"},
                                {"'-Infinity'::numeric"},
                                {"'NaN'::float8"},
                                {"'-Infinity'::float8"},
                                {"1234567.891::numeric"},
                                {"'0044-03-15 BC'::date"},
                                {"'0001-01-01 BC'::date"},
                                {"'0044-03-15 10:30:00 BC'::timestamp"},
                                {"'2018-11-04'::date"}};
    for (const auto &c : iguais) {
        const QString literal = QString::fromLatin1(c.literal);
        const QVariant lido = db->exec(QStringLiteral("select ") + literal).value(0, 0);
        EXPECT_TRUE(
            db->execFlag(QStringLiteral("select $1 = %1").arg(literal), {{lido, FieldType::Auto}}))
            << c.literal << " read as " << lido.toString().toStdString();
    }
    const QDate bc = db->exec(QStringLiteral("select '0044-03-15 BC'::date")).value(0, 0).toDate();
    // The BC year comes back as a negative year. With no year zero, 44 BC becomes -44.
    EXPECT_EQ(bc.year(), -44);

    // values the module cannot hold: a clear error, never a silent substitute
    struct Refused
    {
        const char *sql;
        QVariant bound;
        const char *state;
    };
    // Infinite timestamps and dates have no QDateTime or QDate form, so they are refused with
    // DatetimeOverflow. Text containing a NUL character is refused with CharacterNotInRepertoire
    // rather than being cut short.
    const Refused recusados[] = {
        {"select 'infinity'::timestamp", {}, sqlstate::DatetimeOverflow},
        {"select '-infinity'::date", {}, sqlstate::DatetimeOverflow},
        {"insert into quarn.teste (id, nome) values (9, $1)",
         QStringLiteral("lacre") + QChar(0) + QStringLiteral("123"),
         sqlstate::CharacterNotInRepertoire},
    };
    for (const auto &c : recusados) {
        std::vector<BoundValue> params;
        // Only the cases with a valid bound value send a parameter. The reads send none.
        if (c.bound.isValid())
            params.push_back({c.bound, FieldType::Auto});
        try {
            db->exec(QString::fromLatin1(c.sql), params);
            ADD_FAILURE() << c.sql << ": no error";
        } catch (const DbError &e) {
            EXPECT_EQ(e.sqlState(), QLatin1String(c.state)) << c.sql;
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
    // The NUL case was an insert. A count of 0 shows the refused text never reached the table.
    EXPECT_EQ(count(), 0); // the text cut at its NUL was never written
}

TEST_F(DatabaseTest, batchIsOneRoundTripAndFailsAsAWhole)
{
    const auto before = db->roundTrips();
    // Two statements go in one exchange, and a result comes back for each, in order. Result 1
    // counts the row the first statement inserted.
    const auto results =
        db->execBatch({{QStringLiteral("insert into quarn.teste (id) values (1)"), {}},
                       {QStringLiteral("select count(*) from quarn.teste"), {}}});
    EXPECT_EQ(db->roundTrips() - before, 1u);
    EXPECT_EQ(results[1].value(0, 0).toLongLong(), 1);

    db->startTransaction();
    // Inside the transaction, the second insert repeats id 1. The whole group is undone, including
    // id 2, and the transaction goes on.
    EXPECT_THROW(db->execBatch({{QStringLiteral("insert into quarn.teste (id) values (2)"), {}},
                                {QStringLiteral("insert into quarn.teste (id) values (1)"), {}}}),
                 DbError);
    db->exec(QStringLiteral("insert into quarn.teste (id) values (3)"));
    db->commit();
    EXPECT_EQ(count(), 2); // 1 and 3; the failed group left nothing
}

TEST_F(DatabaseTest, statementInTransactionCostsOneRoundTrip)
{
    db->startTransaction();
    const auto before = db->roundTrips();
    db->exec(QStringLiteral("insert into quarn.teste (id) values (1)"));
    db->exec(QStringLiteral("insert into quarn.teste (id) values (2)"));
    db->commit();
    // Whatever protects each statement inside a transaction travels in the statement's own
    // exchange. Two inserts plus the commit give 3.
    EXPECT_EQ(db->roundTrips() - before, 3u); // two statements and the commit
}

TEST_F(DatabaseTest, commitPointEndsTheOpenTransaction)
{
    db->startTransaction();
    db->exec(QStringLiteral("insert into quarn.teste (id) values (1)"));
    // commitPoint commits the open transaction. The row becomes visible to the admin session and
    // the transaction state is cleared.
    db->commitPoint();
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(fresh->adminValue(QStringLiteral("select count(*) from quarn.teste")),
              QStringLiteral("1"));
}

TEST_F(DatabaseTest, transactionGuardRollsBackUnlessCommitted)
{
    {
        // The guard opens a transaction. Leaving its scope without commit rolls back the insert.
        Transaction t(*db);
        db->exec(QStringLiteral("insert into quarn.teste (id) values (1)"));
    }
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(count(), 0);
    {
        Transaction t(*db);
        db->exec(QStringLiteral("insert into quarn.teste (id) values (1)"));
        t.commit();
    }
    EXPECT_EQ(count(), 1);
}

TEST_F(DatabaseTest, unattachedConnectionRaises)
{
    // A default-constructed Database has no connection attached, and a statement on it throws
    // DbError.
    Database other;
    EXPECT_THROW(other.exec(QStringLiteral("select 1")), DbError);
}

TEST_F(DatabaseTest, readOnlyStatementsReadButNeverWriteAndLeaveTheTransactionAlone)
{
    db->exec(QStringLiteral("insert into quarn.teste (id, nome) values (1, 'a')"));
    const quint64 before = db->roundTrips();
    const Result r = db->execReadOnly(
        QStringLiteral("select id, nome from quarn.teste where id = $1"), {{1, FieldType::Auto}});
    // A read-only statement costs the same single exchange as exec.
    EXPECT_EQ(db->roundTrips() - before, 1u); // one round trip, like any statement
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("a"));

    // The second text smuggles a delete after a select. It is refused whole, so the "a" row is
    // still there.
    const char *writes[] = {"insert into quarn.teste (id) values (2)",
                            "select 1; delete from quarn.teste",
                            "update quarn.teste set nome = 'b'"};
    for (const char *w : writes)
        EXPECT_THROW(db->execReadOnly(QString::fromLatin1(w)), DbError) << w;
    // Outside a transaction, the read-only calls leave none open behind them.
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(count(QStringLiteral("nome = 'a'")), 1);

    // inside a transaction: the write is refused, the transaction goes on and stays writable
    db->startTransaction();
    db->exec(QStringLiteral("insert into quarn.teste (id) values (3)"));
    EXPECT_THROW(db->execReadOnly(QStringLiteral("delete from quarn.teste")), DbError);
    // The read-only count sees this transaction's own uncommitted insert, 2 rows, ids 1 and 3. The
    // refused delete neither aborted the transaction nor made it read-only, so insert 4 still
    // runs.
    EXPECT_EQ(db->execReadOnly(QStringLiteral("select count(*) from quarn.teste"))
                  .value(0, 0)
                  .toLongLong(),
              2);
    db->exec(QStringLiteral("insert into quarn.teste (id) values (4)"));
    db->commit();
    EXPECT_EQ(count(), 3);
}

TEST_F(DatabaseTest, resultsTellTheKindOfEachColumn)
{
    const Result r = db->exec(
        QStringLiteral("select 1::integer a, 2.5::numeric b, 'x'::varchar c, current_date d, "
                       "localtimestamp e, true f, '{}'::json g"));
    // numeric maps to Float and json to String. localtimestamp maps to DateTime and current_date
    // to Date.
    const FieldType expected[] = {FieldType::Integer, FieldType::Float,    FieldType::String,
                                  FieldType::Date,    FieldType::DateTime, FieldType::Boolean,
                                  FieldType::String};
    ASSERT_EQ(r.columnCount(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(r.columnType(i), expected[i]) << i;
}

TEST_F(DatabaseTest, adoptingAConnectionSetsTheSessionTheModuleRelies)
{
    // the host's connection may come with any of these
    PGconn *host = fresh->connect();
    // The host's connection is set up with a Latin-1 encoding, backslash escapes in plain
    // literals, and no lock limit. attach is expected to replace all three.
    PGresult *r =
        PQexec(host, "SET client_encoding = 'LATIN1'; SET standard_conforming_strings = off; "
                     "SET lock_timeout = 0");
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK);
    PQclear(r);
    Database adotada;
    // The limit is set before attach and shows up on the server as "3s", so attach applies the
    // configured lock timeout to the session.
    adotada.setLockTimeoutMs(3000);
    adotada.attach(host);
    const Result s = adotada.exec(
        QStringLiteral("select current_setting('client_encoding'), "
                       "current_setting('standard_conforming_strings'), "
                       "current_setting('lock_timeout'), 'Ação'::text, length(E'\\\\' || '\\')"));
    EXPECT_EQ(s.value(0, 0).toString(), QStringLiteral("UTF8"));
    EXPECT_EQ(s.value(0, 1).toString(), QStringLiteral("on"));
    EXPECT_EQ(s.value(0, 2).toString(), QStringLiteral("3s"));
    EXPECT_EQ(s.value(0, 3).toString(), QStringLiteral("Ação"));
    EXPECT_EQ(s.value(0, 4).toInt(), 2); // a backslash in a plain literal is a plain character
    // detach comes before PQfinish because the host owns the connection and closes it.
    adotada.detach();
    PQfinish(host);
}

TEST_F(DatabaseTest, aRowAnotherStationHoldsEndsInAClearMessageNotAFrozenWindow)
{
    fresh->admin("insert into quarn.teste (id, nome) values (1, 'a')");
    PGconn *outra = fresh->connect();
    // The other session holds a row lock on id 1 until PQfinish ends it.
    PGresult *r = PQexec(outra, "begin; select * from quarn.teste where id = 1 for update");
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    PQclear(r);
    db->setLockTimeoutMs(100);
    for (bool emTransacao : {false, true}) {
        SCOPED_TRACE(emTransacao);
        if (emTransacao) {
            db->startTransaction();
            db->exec(QStringLiteral("insert into quarn.teste (id) values (2)"));
        }
        try {
            // With a 100 ms limit, the blocked update fails with LockTimeout instead of waiting.
            // The message is the station-facing text.
            db->exec(QStringLiteral("update quarn.teste set nome = 'b' where id = 1"));
            ADD_FAILURE() << "the update waited and went through";
        } catch (const DbError &e) {
            EXPECT_EQ(e.sqlState(), QLatin1String(sqlstate::LockTimeout));
            EXPECT_TRUE(e.message().contains(QStringLiteral("Outra estação")))
                << e.message().toStdString();
        }
        if (emTransacao) {
            // In the transaction pass, the earlier insert of id 2 survives the lock failure and is
            // committed.
            db->commit(); // the transaction went on: what it did before is kept
            EXPECT_EQ(count(QStringLiteral("id = 2")), 1);
        }
    }
    PQfinish(outra);
    // The row the other session held was never changed.
    EXPECT_EQ(count(QStringLiteral("nome = 'a'")), 1);
}

TEST_F(DatabaseTest, aReadOnlyStatementRunsNoLongerThanItsLimit)
{
    db->setReadOnlyTimeoutMs(50);
    for (bool emTransacao : {false, true}) {
        SCOPED_TRACE(emTransacao);
        if (emTransacao) {
            db->startTransaction();
            db->exec(QStringLiteral("insert into quarn.teste (id) values (1)"));
        }
        try {
            // The sleep exceeds the 50 ms read-only limit and is cancelled with QueryCanceled,
            // both outside and inside a transaction.
            db->execReadOnly(QStringLiteral("select pg_sleep(30)"));
            ADD_FAILURE() << "no limit";
        } catch (const DbError &e) {
            EXPECT_EQ(e.sqlState(), QLatin1String(sqlstate::QueryCanceled));
            EXPECT_TRUE(e.message().contains(QStringLiteral("demorou demais")))
                << e.message().toStdString();
        }
        // the limit was the read-only statement's only: others run as long as they need
        EXPECT_EQ(db->exec(QStringLiteral("select current_setting('statement_timeout')"))
                      .value(0, 0)
                      .toString(),
                  QStringLiteral("0"));
        if (emTransacao)
            db->commit();
    }
    // Only the insert of id 1 from the transaction pass is in the table.
    EXPECT_EQ(count(), 1);
}

TEST_F(DatabaseTest, aStatementTheClientCannotSendLeavesTheConnectionUsableAndNothingHalfDone)
{
    // more parameters than the protocol carries: libpq refuses to send it
    std::vector<BoundValue> demais(70000, BoundValue{1, FieldType::Auto});
    const QString grande = QStringLiteral("select $70000");
    auto recusa = [&](const std::function<void()> &fn) {
        try {
            fn();
            ADD_FAILURE() << "sent";
        } catch (const DbError &e) {
            // A refusal on the client side has its own state, ClientFailure, distinct from server
            // states.
            EXPECT_EQ(e.sqlState(), QLatin1String(sqlstate::ClientFailure))
                << e.message().toStdString();
        }
        // After each refusal the connection is out of pipeline mode, and the next statement gets
        // its own answer, not one left over from the refused group.
        EXPECT_EQ(PQpipelineStatus(conn), PQ_PIPELINE_OFF);
        // the connection is in step: the next statement gets its own answer
        EXPECT_EQ(db->exec(QStringLiteral("select 42")).value(0, 0).toInt(), 42);
    };
    recusa([&] { db->exec(grande, demais); });
    recusa([&] {
        db->execBatch(
            {{QStringLiteral("insert into quarn.teste (id) values (1)"), {}}, {grande, demais}});
    });
    recusa([&] { db->execReadOnly(grande, demais); });
    // The batch's first insert was sent together with the refused statement, yet it left no row.
    EXPECT_EQ(count(), 0); // the batch's first insert did not take effect

    db->startTransaction();
    db->exec(QStringLiteral("insert into quarn.teste (id) values (2)"));
    recusa([&] {
        db->execBatch(
            {{QStringLiteral("insert into quarn.teste (id) values (3)"), {}}, {grande, demais}});
    });
    recusa([&] { db->execReadOnly(grande, demais); });
    db->exec(QStringLiteral("insert into quarn.teste (id) values (4)"));
    db->commit();
    // Inside the transaction, the refused batch's insert of 3 is undone while 2 and 4 remain.
    EXPECT_EQ(count(), 2); // 2 and 4: the transaction went on without the refused group
    EXPECT_EQ(count(QStringLiteral("id = 3")), 0);
}

TEST_F(DatabaseTest, aTransactionAnErrorLeftUnusableIsRefusedNotReportedAsCommitted)
{
    struct Case
    {
        const char *nome;
        std::function<void()> estraga;
    };
    // Both cases break the transaction with raw libpq calls on conn, which bypass the module.
    const Case cases[] = {
        // a failure the savepoint could not undo leaves the server's transaction aborted
        {"aborted", [&] { PQclear(PQexec(conn, "select 1/0")); }},
        // the server ended the transaction behind the module's back
        {"ended", [&] { PQclear(PQexec(conn, "rollback")); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        {
            Transaction t(*db);
            db->exec(QStringLiteral("insert into quarn.teste (id) values (1)"));
            c.estraga();
            // commit throws instead of reporting success. The guard then ends the transaction and
            // the insert of 1 is gone.
            EXPECT_THROW(t.commit(), DbError);
        }
        EXPECT_FALSE(db->inTransaction());
        EXPECT_EQ(count(), 0);
        // Afterwards db is out of the transaction, and new statements run and persist.
        db->exec(QStringLiteral("insert into quarn.teste (id) values (5)")); // and work goes on
        EXPECT_EQ(count(), 1);
        // The table is emptied so the next case starts from zero rows.
        db->exec(QStringLiteral("delete from quarn.teste"));
    }
}

TEST_F(DatabaseTest, aUnitOfWorkInsideTheCallersTransactionUndoesOnlyItself)
{
    db->startTransaction();
    db->exec(QStringLiteral("insert into quarn.teste (id) values (1)"));
    {
        // Inside the caller's transaction, a Transaction guard works through a savepoint. Leaving
        // it without commit undoes only id 2.
        Transaction propria(*db); // joins: a savepoint of its own
        db->exec(QStringLiteral("insert into quarn.teste (id) values (2)"));
        // fails before committing
    }
    EXPECT_TRUE(db->inTransaction());
    // From here the count covers insert 3 with its savepoint, the release of that savepoint, the
    // empty guard, and insert 4. The expected total is 2, one per statement.
    const auto antes = db->roundTrips();
    {
        Transaction propria(*db);
        db->exec(QStringLiteral("insert into quarn.teste (id) values (3)"));
        // Committing the inner guard only releases its savepoint. Nothing is visible to other
        // sessions until the outer commit.
        propria.commit(); // the caller's transaction decides
    }
    {
        Transaction semNada(*db); // nothing ran: costs nothing either way
    }
    db->exec(QStringLiteral("insert into quarn.teste (id) values (4)"));
    // the savepoint and its release travel with the statements
    EXPECT_EQ(db->roundTrips() - antes, 2u);
    {
        // The outer guard is not committed, so ids 5 and 6 both go, even though the inner guard
        // committed.
        Transaction fora(*db);
        db->exec(QStringLiteral("insert into quarn.teste (id) values (5)"));
        {
            Transaction dentro(*db); // nested, and done
            db->exec(QStringLiteral("insert into quarn.teste (id) values (6)"));
            dentro.commit();
        }
        // the outer one fails: both go, the caller's work stays
    }
    db->exec(QStringLiteral("insert into quarn.teste (id) values (7)"));
    // The admin session still sees no rows while the caller's transaction is open.
    EXPECT_EQ(fresh->adminValue(QStringLiteral("select count(*) from quarn.teste")),
              QStringLiteral("0"));
    db->commit();
    EXPECT_EQ(fresh->adminValue(
                  QStringLiteral("select string_agg(id::text, ',' order by id) from quarn.teste")),
              QStringLiteral("1,3,4,7"));
}

TEST_F(DatabaseTest, namedStatementsAreParsedOnceAndSurviveFailuresAndReconnects)
{
    const auto insere = [](int id, const QVariant &nome) {
        Statement st{QStringLiteral("insert into quarn.teste (id, nome) values ($1, $2)"),
                     {{id, FieldType::Integer}, {nome, FieldType::Auto}}};
        // preparada makes execBatch run the text as a named prepared statement.
        st.preparada = true;
        return st;
    };
    // The helper counts the named statements in db's own session.
    const auto prepared = [this] {
        return db->exec(QStringLiteral("select count(*) from pg_prepared_statements"))
            .value(0, 0)
            .toInt();
    };
    db->execBatch({insere(1, QStringLiteral("um"))});
    db->execBatch({insere(2, QStringLiteral("dois")), insere(3, QStringLiteral("três"))});
    EXPECT_EQ(count(), 3);
    // Three executions with the same text and the same parameter types leave exactly 1 named
    // statement.
    EXPECT_EQ(prepared(), 1); // one text, one set of types: parsed once
    // a null travels with other types: its own named statement
    db->execBatch({insere(4, QVariant())});
    EXPECT_EQ(count(QStringLiteral("nome is null")), 1);

    // a failing execution leaves the named statement usable, and the batch undone whole
    EXPECT_THROW(
        db->execBatch({insere(5, QStringLiteral("cinco")), insere(1, QStringLiteral("repetido"))}),
        DbError);
    EXPECT_EQ(count(), 4);
    db->execBatch({insere(5, QStringLiteral("cinco"))});
    EXPECT_EQ(count(), 5);
    // a text the server cannot parse is an error, and is not remembered as named
    Statement ruim{QStringLiteral("selec 1"), {}};
    ruim.preparada = true;
    EXPECT_THROW(db->execBatch({ruim}), DbError);
    EXPECT_THROW(db->execBatch({ruim}), DbError);

    // inside a transaction, and after its rollback, the names still work
    db->startTransaction();
    db->execBatch({insere(6, QStringLiteral("seis"))});
    // After the rollback, the names created inside the transaction still work and id 6 is inserted
    // again.
    db->rollback();
    db->execBatch({insere(6, QStringLiteral("seis"))});
    EXPECT_EQ(count(), 6);

    // a new session knows none of them: they are parsed again
    db->reconnect();
    db->execBatch({insere(7, QStringLiteral("sete"))});
    EXPECT_EQ(count(), 7);
}

TEST_F(DatabaseTest, aDataModuleBuiltLaterOnTheHostsConnectionPreparesItsStatementsAgain)
{
    // the host keeps its connection across the module's exit and hands it to a new module
    const Statement conta{QStringLiteral("select count(*) from quarn.teste where id > $1"),
                          {{0, FieldType::Integer}},
                          true};
    PGconn *host = fresh->connect();
    const auto naSessao = [host] {
        PGresult *r = PQexec(host, "select count(*) from pg_prepared_statements");
        const int n = atoi(PQgetvalue(r, 0, 0));
        PQclear(r);
        return n;
    };
    {
        Database primeira;
        primeira.attach(host);
        EXPECT_EQ(primeira.execBatch({conta}).front().value(0, 0).toInt(), 0);
        // A clean detach releases the module's statements, so the host session shows 0 afterwards.
        primeira.detach();
    }
    EXPECT_EQ(naSessao(), 0); // the module that left took its statements along
    {
        // one that could not release them (gone inside the host's transaction)
        Database segunda;
        segunda.attach(host);
        EXPECT_EQ(segunda.execBatch({conta}).front().value(0, 0).toInt(), 0);
        // The host opens its own transaction before this module detaches. The detach then leaves
        // its statement behind, as the count of 1 below shows.
        PQclear(PQexec(host, "begin"));
        segunda.detach();
        PQclear(PQexec(host, "commit"));
    }
    EXPECT_EQ(naSessao(), 1);
    Database terceira;
    terceira.attach(host);
    // The insert goes through db, a separate session. The host's session sees it once it is
    // committed, so conta returns 1.
    db->exec(QStringLiteral("insert into quarn.teste (id) values (1)"));
    // The third module runs the same statement twice on a session that already holds one left
    // over, and gets correct results both times.
    EXPECT_EQ(terceira.execBatch({conta}).front().value(0, 0).toInt(), 1);
    EXPECT_EQ(terceira.execBatch({conta}).front().value(0, 0).toInt(), 1);
    terceira.detach();
    PQfinish(host);
}
