/*
 * Tests Query, the parameterised dataset over the session, against a three-row quarn.caixa table
 * created in SetUp. One group covers opening with named parameters, moving through rows, locate
 * and field lookup. Another covers cached updates: edits, deletes and appends are held in the
 * query until applyUpdates writes them, commitUpdates drops them, and cancelUpdates restores the
 * rows as read. Writing goes through an UpdateSql, either the hand-written statements set in SetUp
 * or one built from a table, key fields and writable fields. The tests check how each kind treats
 * a row that another station changed meanwhile.
 */
#include "db_error.h"
#include "global_library.h"
#include "query.h"
#include "test_db.h"

#include <libpq-fe.h>

using namespace data;
using testing_support::DbTest;

class QueryTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // peso is numeric(12,3), so stored weights read back with three decimals, as in 20.000.
        // Row 3 starts with a null obs.
        fresh->admin("create table quarn.caixa (id integer primary key, peso numeric(12,3), "
                     "obs varchar(40)); grant all on quarn.caixa to quarn_user; "
                     "insert into quarn.caixa values (1, 10.5, 'a'), (2, 20, 'b'), (3, 30, null)");
        // The :OLD_ parameters take the values as read. Matching on the old weight as well means a
        // row whose weight was changed elsewhere is not matched by this update.
        upd.modifySql = QStringLiteral("update quarn.caixa set peso = :peso, obs = :obs "
                                       "where id = :OLD_ID and peso = :OLD_PESO");
        upd.insertSql =
            QStringLiteral("insert into quarn.caixa (id, peso, obs) values (:id, :peso, :obs)");
        upd.deleteSql = QStringLiteral("delete from quarn.caixa where id = :OLD_ID");
    }
    UpdateSql upd;
};

TEST_F(QueryTest, opensWithParametersAndNavigates)
{
    Query q(*db);
    q.setSql(QStringLiteral(
        "select id, peso, obs from quarn.caixa\nwhere peso >= :minimo\norder by id"));
    // Parameter and field names are matched ignoring case. With 15 as the minimum, rows 2 and 3
    // are returned.
    q.paramByName(QStringLiteral("MINIMO")).setValue(15);
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), 2);
    q.next();
    EXPECT_EQ(q.fieldByName(QStringLiteral("id")).asInteger(), 3);
    EXPECT_TRUE(q.fieldByName(QStringLiteral("obs")).isNull());
    q.next();
    EXPECT_TRUE(q.eof());
    // locate moves to the matching row when one is found, and returns false for a value no row
    // holds.
    EXPECT_TRUE(q.locate(QStringLiteral("ID"), 2));
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("peso")).asFloat(), 20.0);
    EXPECT_FALSE(q.locate(QStringLiteral("ID"), 9));
    // An unknown field name throws rather than returning an empty field.
    EXPECT_THROW(q.fieldByName(QStringLiteral("nada")), DbError);
}

TEST_F(QueryTest, parameterValuesSurviveSqlEdits)
{
    Query q(*db);
    q.setSql(QStringLiteral("select id from quarn.caixa where id = :id"));
    q.paramByName(QStringLiteral("id")).setValue(3);
    // The value set for :id before the SQL was extended is still bound when the query opens.
    q.sql().append(QStringLiteral("and peso > :peso"));
    q.paramByName(QStringLiteral("peso")).setValue(1);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("id")).asInteger(), 3);
}

TEST_F(QueryTest, cachedUpdatesApplyInsideATransaction)
{
    Query q(*db);
    q.setSql(QStringLiteral("select id, peso, obs from quarn.caixa order by id"));
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.open();
    // Row 1's weight is edited, row 3 is deleted and row 4 is appended with obs left unset. All
    // three stay pending until applied.
    q.edit();
    q.fieldByName(QStringLiteral("PESO")).setValue(11.25);
    EXPECT_TRUE(RegistroAlterado(&q));
    q.post();
    q.last();
    q.deleteRecord();
    q.append();
    q.fieldByName(QStringLiteral("id")).setValue(4);
    q.fieldByName(QStringLiteral("peso")).setValue(40);
    q.post();
    EXPECT_TRUE(q.updatesPending());

    // The updates are applied inside an explicit transaction. commitUpdates is called only after
    // the commit and clears the pending state.
    Transaction t(*db);
    q.applyUpdates();
    t.commit();
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(
        fresh->adminValue(QStringLiteral("select string_agg(id || ':' || peso, ',' order by id) "
                                         "from quarn.caixa")),
        QStringLiteral("1:11.250,2:20.000,4:40.000"));
}

TEST_F(QueryTest, applyRefusesToOverwriteAnotherStationsChange)
{
    Query q(*db);
    q.setSql(QStringLiteral("select id, peso, obs from quarn.caixa where id = 1"));
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.open();
    q.edit();
    q.fieldByName(QStringLiteral("obs")).setValue(QStringLiteral("minha"));
    q.post();
    // The weight changes after it was read, so the update's OLD_PESO condition no longer matches
    // any row.
    fresh->admin("update quarn.caixa set peso = 99 where id = 1"); // another station

    db->startTransaction();
    try {
        q.applyUpdates();
        FAIL() << "apply should fail";
    } catch (const DbError &e) {
        // 40001 is the standard serialization-failure state.
        EXPECT_EQ(e.sqlState(), QStringLiteral("40001"));
    }
    db->rollback();
    EXPECT_TRUE(q.updatesPending()); // the user's change is still there to retry or cancel
    EXPECT_EQ(q.fieldByName(QStringLiteral("obs")).asString(), QStringLiteral("minha"));
    EXPECT_EQ(fresh->adminValue(QStringLiteral("select peso from quarn.caixa where id = 1")),
              QStringLiteral("99.000"));
    // cancelUpdates drops the pending edit and shows the value as read, 'a'.
    q.cancelUpdates();
    EXPECT_EQ(q.fieldByName(QStringLiteral("obs")).asString(), QStringLiteral("a"));
}

TEST_F(QueryTest, registroAlteradoFollowsTheEditState)
{
    Query q(*db);
    // A null query and a closed one count as unchanged, and so does setting a field to the value
    // it already holds.
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q)); // closed
    q.setSql(QStringLiteral("select id, peso, obs from quarn.caixa where id = 1"));
    q.open();
    EXPECT_FALSE(RegistroAlterado(&q)); // browse
    q.edit();
    q.fieldByName(QStringLiteral("obs")).setValue(QStringLiteral("a"));
    EXPECT_FALSE(RegistroAlterado(&q)); // same text
    q.fieldByName(QStringLiteral("obs")).setValue(QStringLiteral("b"));
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();
    // A freshly inserted row counts as unchanged until a field is given a value.
    q.insert();
    EXPECT_FALSE(RegistroAlterado(&q)); // nothing typed yet
    q.fieldByName(QStringLiteral("id")).setValue(9);
    EXPECT_TRUE(RegistroAlterado(&q));
}

TEST_F(QueryTest, detachingTheConnectionClosesItsQueries)
{
    Query q(*db);
    q.setSql(QStringLiteral("select id from quarn.caixa"));
    q.open();
    db->detach();
    EXPECT_FALSE(q.active());
}

TEST_F(QueryTest, writesOnlyTheFieldsTheUserChanged)
{
    // Built from the table, key and writable fields, this UpdateSql writes only the fields whose
    // values changed, with rows matched by id.
    UpdateSql byTable;
    byTable.table = QStringLiteral("quarn.caixa");
    byTable.keyFields = {QStringLiteral("id")};
    byTable.writableFields = {QStringLiteral("peso"), QStringLiteral("obs")};
    Query q(*db);
    q.setSql(
        QStringLiteral("select id, peso, obs from quarn.caixa where id in (1, 2) order by id"));
    q.setCachedUpdates(true);
    q.setUpdateObject(&byTable);
    q.open();
    q.edit();
    q.fieldByName(QStringLiteral("obs")).setValue(QStringLiteral("lacrado"));
    q.post();
    q.next();
    q.edit(); // edited but left as it was: nothing to write
    q.post();
    fresh->admin(
        "update quarn.caixa set peso = 77 where id = 1; delete from quarn.caixa where id = 2");

    // There is one round trip: row 1 writes only obs, and row 2, edited but left equal, sends
    // nothing, so its deletion elsewhere goes unnoticed.
    const auto before = db->roundTrips();
    q.applyUpdates();
    EXPECT_EQ(db->roundTrips() - before, 1u);
    q.commitUpdates();
    // the other station's weight stays; this station's note is written
    EXPECT_EQ(fresh->adminValue(
                  QStringLiteral("select peso || '|' || obs from quarn.caixa where id = 1")),
              QStringLiteral("77.000|lacrado"));

    // Row 1 is deleted elsewhere before the next edit, so this update finds no row and fails.
    q.first();
    fresh->admin("delete from quarn.caixa where id = 1");
    q.edit();
    q.fieldByName(QStringLiteral("obs")).setValue(QStringLiteral("outra"));
    q.post();
    EXPECT_THROW(q.applyUpdates(), DbError); // the row is gone: said, not silently skipped
}

TEST_F(QueryTest, aFieldBothStationsChangedIsRefusedNotOverwritten)
{
    UpdateSql byTable;
    byTable.table = QStringLiteral("quarn.caixa");
    byTable.keyFields = {QStringLiteral("id")};
    byTable.writableFields = {QStringLiteral("peso"), QStringLiteral("obs")};
    struct Case
    {
        int id;
        const char *outraEstacao; // what another station saves meanwhile
        const char *esperado;     // what the row holds afterwards
    };
    // Each case changes obs elsewhere, including a change from null and a change to null. In every
    // case apply reports ChangedByAnotherStation and the row keeps the other station's value.
    const Case cases[] = {
        {1, "obs = 'lacre da outra'", "10.500|lacre da outra"},
        {3, "obs = 'lacre da outra'", "30.000|lacre da outra"}, // it was empty when read
        {2, "obs = null", "20.000|"},                           // and emptied meanwhile
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        Query q(*db);
        q.setSql(QStringLiteral("select id, peso, obs from quarn.caixa where id = %1").arg(c.id));
        q.setCachedUpdates(true);
        q.setUpdateObject(&byTable);
        q.open();
        q.edit();
        q.fieldByName(QStringLiteral("obs")).setValue(QStringLiteral("meu lacre"));
        q.post();
        fresh->admin(QStringLiteral("update quarn.caixa set %1 where id = %2")
                         .arg(QLatin1String(c.outraEstacao))
                         .arg(c.id));
        try {
            q.applyUpdates();
            ADD_FAILURE() << "overwritten";
        } catch (const DbError &e) {
            EXPECT_EQ(e.sqlState(), QLatin1String(sqlstate::ChangedByAnotherStation));
        }
        EXPECT_EQ(fresh->adminValue(
                      QStringLiteral("select peso || '|' || coalesce(obs, '') from quarn.caixa "
                                     "where id = %1")
                          .arg(c.id)),
                  QString::fromUtf8(c.esperado));
    }
}

TEST_F(QueryTest, namesWrittenIntoTheChangedFieldsUpdateMustBeNames)
{
    struct Case
    {
        const char *table, *key, *field;
    };
    // Each case puts SQL text where a table, key or field name belongs. The select has an obs
    // alias spelled exactly like the third case, so that field is found and the refusal comes from
    // the name check.
    const Case cases[] = {{"quarn.caixa; delete from quarn.caixa", "id", "obs"},
                          {"quarn.caixa", "id = id or true --", "obs"},
                          {"quarn.caixa", "id", "obs = 'x', peso"}};
    for (const Case &c : cases) {
        UpdateSql u;
        u.table = QString::fromUtf8(c.table);
        u.keyFields = {QString::fromUtf8(c.key)};
        u.writableFields = {QString::fromUtf8(c.field), QStringLiteral("obs")};
        Query q(*db);
        q.setSql(QStringLiteral(
            "select id, peso, obs as \"obs = 'x', peso\", obs from quarn.caixa where id = 1"));
        q.setCachedUpdates(true);
        q.setUpdateObject(&u);
        q.open();
        q.edit();
        q.fieldByName(QStringLiteral("obs")).setValue(QStringLiteral("z"));
        q.post();
        EXPECT_THROW(q.applyUpdates(), AppError) << c.table << " " << c.key << " " << c.field;
    }
    // Nothing was written: all three rows and their obs values are as seeded.
    EXPECT_EQ(fresh->adminValue(QStringLiteral(
                  "select count(*) || '|' || string_agg(coalesce(obs, ''), ',' order by id) "
                  "from quarn.caixa")),
              QStringLiteral("3|a,b,"));
}

TEST_F(QueryTest, cancellingBringsADeletedRowBackAsItWasRead)
{
    Query q(*db);
    q.setSql(QStringLiteral("select id, peso, obs from quarn.caixa where id = 1"));
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.open();
    q.edit();
    q.fieldByName(QStringLiteral("obs")).setValue(QStringLiteral("digitado"));
    q.post();
    // The row is edited, posted and then deleted. Cancelling brings it back with the value read,
    // not the edited one.
    q.deleteRecord();
    q.cancelUpdates();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("obs")).asString(), QStringLiteral("a"));
    EXPECT_FALSE(q.updatesPending());
}
