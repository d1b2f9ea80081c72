/*
 * Keeps the server session of the module's one connection the same across connects. The
 * constructor hooks two callbacks into Database1, and each sends its steps as one batch. After a
 * connect, the role, formats and company are set and the rights are read back into m_sessao. After
 * a reconnect, m_sessao is replayed, and SetEmpresa keeps its company current.
 */
#include "datamodule.h"

#include "db_error.h"

namespace data {

TDataModule_Library *DataModule_Library = nullptr;

// Whitespace around the number is ignored and anything else falls back: " 30 " gives 30, while "",
// "30s" and "2.5" give the fallback.
int parametroInteiro(const QString &value, int fallback)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    return ok ? n : fallback;
}

TDataModule_Library::TDataModule_Library()
{
    // The hooks capture this, so they are valid only while this module, which also owns Database1,
    // lives.
    Database1.afterConnect = [this](Database &db) { Database1AfterConnect(db); };
    Database1.restoreSession = [this](Database &db) { Database1RestoreSession(db); };
}

void TDataModule_Library::Database1AfterConnect(Database &db)
{
    // PostgreSQL roles carry no password of their own: membership in quarn_user is enough.
    bool ok = false;
    // A missing parameter reads as empty text, which fails the conversion, so company 1 is used.
    double empresa = db.param(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    if (!ok)
        empresa = 1;
    // SET ROLE goes first so the calls after it run under that role. The rights are read last,
    // after the company is set, so r.back() is that SELECT's one row.
    const auto r = db.execBatch({
        {QStringLiteral("SET ROLE quarn_user"), {}},
        {QStringLiteral("CALL quarn.set_nls_parameters()"), {}},
        {QStringLiteral("CALL quarn.pkg_quarn__set_empresa($1)"), {{empresa, FieldType::Float}}},
        {QStringLiteral(
             "SELECT quarn.pkg_quarn__get_no_insert(), quarn.pkg_quarn__get_no_update(), "
             "quarn.pkg_quarn__get_no_delete()"),
         {}},
    });
    // Recorded only after the batch succeeded: a failing batch throws first and leaves the
    // previous record.
    m_sessao.empresa = empresa;
    const Result &direitos = r.back();
    m_sessao.noInsert = direitos.value(0, 0);
    m_sessao.noUpdate = direitos.value(0, 1);
    m_sessao.noDelete = direitos.value(0, 2);
}

void TDataModule_Library::Database1RestoreSession(Database &db)
{
    std::vector<Statement> passos{
        {QStringLiteral("SET ROLE quarn_user"), {}},
        {QStringLiteral("CALL quarn.set_nls_parameters()"), {}},
        {QStringLiteral("CALL quarn.pkg_quarn__set_empresa($1)"),
         {{m_sessao.empresa, FieldType::Float}}},
    };
    // rights the host never set stay unset (the windows read them as allowed)
    if (!m_sessao.noInsert.isNull() || !m_sessao.noUpdate.isNull() || !m_sessao.noDelete.isNull())
        passos.push_back(
            {QStringLiteral(
                 "CALL quarn.pkg_quarn__set_restricoes($1::integer, $2::integer, $3::integer)"),
             {{m_sessao.noInsert, FieldType::Integer},
              {m_sessao.noUpdate, FieldType::Integer},
              {m_sessao.noDelete, FieldType::Integer}}});
    db.execBatch(passos);
}

QStringList TDataModule_Library::lerParametrosSessao()
{
    // remove() drops every occurrence of the prefix: name "*BDE*USER" with c_value "x" becomes
    // "USER=x".
    static const QString prefix = QStringLiteral("*BDE*");
    // read and delete together: one round trip, and no row is lost between the two
    const auto results = Database1.execBatch({
        {QStringLiteral("SELECT * FROM quarn.quarn_session WHERE name LIKE '*BDE*%' "
                        "ORDER BY n_value"),
         {}},
        {QStringLiteral("DELETE FROM quarn.quarn_session WHERE name LIKE '*BDE*%'"), {}},
    });
    // LIKE treats * as an ordinary character, so both statements touch only names starting with
    // *BDE*. Only the first result, the SELECT's, is read.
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
    // The server is set first, so if the call throws, m_sessao keeps the company the server still
    // has.
    Database1.exec(QStringLiteral("CALL quarn.pkg_quarn__set_empresa($1)"),
                   {{empresa, FieldType::Float}});
    m_sessao.empresa = empresa; // the company in use, restored after a reconnect
}

} // namespace data
