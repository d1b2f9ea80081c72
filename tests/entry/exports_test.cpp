// Loads the module the way the host does and drives it through its C entry points.

#include "test_db.h"

#include <QLibrary>

#include <libpq-fe.h>

using testing_support::FreshDatabase;

TEST(HostBoundary, moduleExportsTheThreeEntryPointsAndConsumesTheSessionRows)
{
    FreshDatabase fresh;
    PGconn *conn = fresh.connect();
    PGresult *r = PQexec(conn, "insert into quarn.quarn_session (name, n_value, c_value) values "
                               "('*BDE*DEFAULT COMPANY', 1, '3')");
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK);
    PQclear(r);

    QLibrary module(QStringLiteral(EXPEDICAO_MODULE_PATH));
    auto dbSync = reinterpret_cast<void (*)(void *, PGconn *, void *)>(module.resolve("DBSync"));
    auto open = reinterpret_cast<void (*)(void *, int)>(module.resolve("Ex_F_ExpedicaoNovo"));
    auto libExit = reinterpret_cast<void (*)()>(module.resolve("LibExit"));
    ASSERT_TRUE(dbSync && open && libExit) << module.errorString().toStdString();

    dbSync(nullptr, conn, nullptr);
    // the module's session now works on company 3, under the application role
    r = PQexec(conn, "select quarn.pkg_quarn__get_empresa(), current_user, "
                     "(select count(*) from quarn.quarn_session)");
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "3");
    EXPECT_STREQ(PQgetvalue(r, 0, 1), "quarn_user");
    EXPECT_STREQ(PQgetvalue(r, 0, 2), "0");
    PQclear(r);

    libExit();
    // the host's connection is still its own and still open
    EXPECT_EQ(PQstatus(conn), CONNECTION_OK);
    EXPECT_TRUE(module.unload());
    PQfinish(conn);
}
