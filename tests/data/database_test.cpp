#include "database.h"
#include "db_error.h"
#include "test_db.h"

#include <QDate>

#include <clocale>

using namespace data;
using testing_support::DbTest;

class DatabaseTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        fresh->admin("create table quarn.teste (id integer primary key, nome varchar(20), "
                     "valor numeric(12,3), quando timestamp(0)); "
                     "grant all on quarn.teste to quarn_user");
    }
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
    db->execNamed(QStringLiteral("insert into quarn.teste (id, nome) values (:id, :nome)"),
                  {{QStringLiteral("id"), 1}, {QStringLiteral("NOME"), QString()}});
    db->execNamed(QStringLiteral("insert into quarn.teste (id, nome) values (:id, :nome)"),
                  {{QStringLiteral("id"), 2}, {QStringLiteral("nome"), QStringLiteral("")}});
    EXPECT_EQ(count(QStringLiteral("nome is null")), 2);
}

TEST_F(DatabaseTest, valuesRoundTripWithTheirTypesWhateverTheLocale)
{
    // Qt takes the locale from the environment; numbers must not follow it
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const QDateTime quando(QDate(2026, 12, 15), QTime(23, 59, 59));
    db->exec(QStringLiteral("insert into quarn.teste values ($1, $2, $3, $4)"),
             {{7, FieldType::Auto}, {QStringLiteral("Ação"), FieldType::Auto},
              {1234.567, FieldType::Auto}, {quando, FieldType::Auto}});
    const Result r = db->exec(QStringLiteral("select ID, Nome, VALOR, quando from quarn.teste"));
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(r.value(0, QStringLiteral("id")).toLongLong(), 7);
    EXPECT_EQ(r.value(0, QStringLiteral("NOME")).toString(), QStringLiteral("Ação"));
    EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("Valor")).toDouble(), 1234.567);
    EXPECT_EQ(r.value(0, QStringLiteral("QUANDO")).toDateTime(), quando);
    EXPECT_EQ(r.columnIndex(QStringLiteral("nao_tem")), -1);
}

TEST_F(DatabaseTest, batchIsOneRoundTripAndFailsAsAWhole)
{
    const auto before = db->roundTrips();
    const auto results = db->execBatch({{QStringLiteral("insert into quarn.teste (id) values (1)"), {}},
                                        {QStringLiteral("select count(*) from quarn.teste"), {}}});
    EXPECT_EQ(db->roundTrips() - before, 1u);
    EXPECT_EQ(results[1].value(0, 0).toLongLong(), 1);

    db->startTransaction();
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
    EXPECT_EQ(db->roundTrips() - before, 3u); // two statements and the commit
}

TEST_F(DatabaseTest, commitPointEndsTheOpenTransaction)
{
    db->startTransaction();
    db->exec(QStringLiteral("insert into quarn.teste (id) values (1)"));
    db->commitPoint();
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(fresh->adminValue(QStringLiteral("select count(*) from quarn.teste")), QStringLiteral("1"));
}

TEST_F(DatabaseTest, transactionGuardRollsBackUnlessCommitted)
{
    {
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
    Database other;
    EXPECT_THROW(other.exec(QStringLiteral("select 1")), DbError);
}

TEST_F(DatabaseTest, readOnlyStatementsReadButNeverWriteAndLeaveTheTransactionAlone)
{
    db->exec(QStringLiteral("insert into quarn.teste (id, nome) values (1, 'a')"));
    const quint64 before = db->roundTrips();
    const Result r = db->execReadOnly(QStringLiteral("select id, nome from quarn.teste where id = $1"),
                                      {{1, FieldType::Auto}});
    EXPECT_EQ(db->roundTrips() - before, 1u); // one round trip, like any statement
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("a"));

    const char *writes[] = {"insert into quarn.teste (id) values (2)",
                            "select 1; delete from quarn.teste",
                            "update quarn.teste set nome = 'b'"};
    for (const char *w : writes)
        EXPECT_THROW(db->execReadOnly(QString::fromLatin1(w)), DbError) << w;
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(count(QStringLiteral("nome = 'a'")), 1);

    // inside a transaction: the write is refused, the transaction goes on and stays writable
    db->startTransaction();
    db->exec(QStringLiteral("insert into quarn.teste (id) values (3)"));
    EXPECT_THROW(db->execReadOnly(QStringLiteral("delete from quarn.teste")), DbError);
    EXPECT_EQ(db->execReadOnly(QStringLiteral("select count(*) from quarn.teste")).value(0, 0).toLongLong(), 2);
    db->exec(QStringLiteral("insert into quarn.teste (id) values (4)"));
    db->commit();
    EXPECT_EQ(count(), 3);
}

TEST_F(DatabaseTest, resultsTellTheKindOfEachColumn)
{
    const Result r = db->exec(QStringLiteral(
        "select 1::integer a, 2.5::numeric b, 'x'::varchar c, current_date d, "
        "localtimestamp e, true f, '{}'::json g"));
    const FieldType expected[] = {FieldType::Integer, FieldType::Float, FieldType::String,
                                  FieldType::Date,    FieldType::DateTime, FieldType::Boolean,
                                  FieldType::String};
    ASSERT_EQ(r.columnCount(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(r.columnType(i), expected[i]) << i;
}
