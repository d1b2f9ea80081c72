/*
 * Reads the session's insert, update and delete prohibitions in one query; coalesce turns an SQL
 * null into 0, so a flag is true only when its function returns exactly 1.
 */
#include "restricoes.h"

#include "database.h"

namespace ui {

Restricoes lerRestricoes(data::Database &db)
{
    const data::Result r = db.exec(
        QStringLiteral("SELECT coalesce(quarn.pkg_quarn__get_no_insert(), 0) AS no_insert,"
                       "       coalesce(quarn.pkg_quarn__get_no_update(), 0) AS no_update,"
                       "       coalesce(quarn.pkg_quarn__get_no_delete(), 0) AS no_delete"));
    Restricoes out;
    out.NO_Insert = r.value(0, 0).toLongLong() == 1;
    out.NO_Update = r.value(0, 1).toLongLong() == 1;
    out.NO_Delete = r.value(0, 2).toLongLong() == 1;
    return out;
}

} // namespace ui
