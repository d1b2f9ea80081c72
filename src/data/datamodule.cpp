#include "datamodule.h"

#include "db_error.h"

namespace data {

TDataModule_Library *DataModule_Library = nullptr;

int parametroInteiro(const QString &value, int fallback)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    return ok ? n : fallback;
}

TDataModule_Library::TDataModule_Library()
{
    Database1.afterConnect = [this](Database &db) { Database1AfterConnect(db); };
}

void TDataModule_Library::Database1AfterConnect(Database &db)
{
    // PostgreSQL roles carry no password of their own: membership in quarn_user is enough.
    bool ok = false;
    double empresa = db.param(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    if (!ok)
        empresa = 1;
    db.execBatch({
        {QStringLiteral("SET ROLE quarn_user"), {}},
        {QStringLiteral("CALL quarn.set_nls_parameters()"), {}},
        {QStringLiteral("CALL quarn.pkg_quarn__set_empresa($1)"), {{empresa, FieldType::Float}}},
    });
}

QStringList TDataModule_Library::lerParametrosSessao()
{
    static const QString prefix = QStringLiteral("*BDE*");
    // read and delete together: one round trip, and no row is lost between the two
    const auto results = Database1.execBatch({
        {QStringLiteral("SELECT * FROM quarn.quarn_session WHERE name LIKE '*BDE*%' "
                        "ORDER BY n_value"),
         {}},
        {QStringLiteral("DELETE FROM quarn.quarn_session WHERE name LIKE '*BDE*%'"), {}},
    });
    const Result &r = results.front();
    const int name = r.columnIndex(QStringLiteral("name"));
    const int value = r.columnIndex(QStringLiteral("c_value"));
    QStringList lines;
    for (int i = 0; i < r.rowCount(); ++i)
        lines.append(r.value(i, name).toString().remove(prefix) + u'=' +
                     r.value(i, value).toString());
    return lines;
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    Database1.execNamed(QStringLiteral("CALL quarn.pkg_quarn__set_empresa(:empresa)"),
                        {{QStringLiteral("empresa"), empresa}});
}

} // namespace data
