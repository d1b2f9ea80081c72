#pragma once

#include "database.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace data {

class Query;

// A named parameter of a query.
class Param
{
public:
    QString name;
    QVariant value;
    FieldType dataType = FieldType::Auto;

    void setValue(const QVariant &v) { value = v; }
    void clear() { value = QVariant(); }
};

// A column of the current row.
class Field
{
public:
    Field(Query *q, int col) : m_q(q), m_col(col) {}
    QString fieldName() const;
    int index() const { return m_col; }
    QVariant value() const;
    QVariant oldValue() const;
    bool isNull() const;
    QString asString() const;
    qlonglong asInteger() const;
    double asFloat() const;
    QDateTime asDateTime() const;
    QDate asDate() const { return asDateTime().date(); }
    bool asBoolean() const;
    void setValue(const QVariant &v);
    void clear() { setValue(QVariant()); }

private:
    Query *m_q;
    int m_col;
};

// Statements that write back a query's cached changes. ":FIELD" takes the new value of a
// field, ":OLD_FIELD" the value it had when read.
struct UpdateSql
{
    QString modifySql;
    QString insertSql;
    QString deleteSql;
    // Without a modify statement but with a table, a changed row is written as
    // "UPDATE table SET <only the fields the user changed> WHERE <keys> = <keys as read>
    //  AND <each changed field> IS NOT DISTINCT FROM <its value as read>": columns another
    // station changed meanwhile are left as that station wrote them, and a field both
    // stations changed is refused as "changed by another station". The table, key and
    // field names must be plain identifiers (the table optionally schema-qualified).
    QString table;
    QStringList keyFields;
    QStringList writableFields;
};

// A dataset over one statement: parameters by name, rows held in memory with a current
// row, and optionally cached updates written back through an UpdateSql.
class Query : public QObject
{
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class RowStatus { Unmodified, Modified, Inserted, Deleted };

    explicit Query(Database &db, QObject *parent = nullptr);
    ~Query() override;

    Database *database() const { return m_db; }
    void detachDatabase();

    // SQL text, as lines (the windows edit it line by line).
    QStringList &sql() { return m_sql; }
    const QStringList &sql() const { return m_sql; }
    void setSql(const QString &text);
    QString sqlText() const { return m_sql.join(u'\n'); }

    // Parameters follow the SQL text: names found in it, values kept by name.
    QVector<Param> &params();
    Param &paramByName(const QString &name);
    Param *findParam(const QString &name);

    // A read-only query opens in a read-only transaction of its own: its text may hold a
    // condition typed by a person, which may select but never write.
    void setReadOnly(bool on) { m_readOnly = on; }
    bool readOnly() const { return m_readOnly; }

    void open();
    void close();
    void refresh(); // reopen keeping the current row where possible
    qlonglong execSql();
    // The statement open() would send, values bound, so a window can send several
    // independent queries in one round trip (Database::execBatch) and open each with
    // openWith() on its own rows.
    Statement preparedStatement();
    void openWith(Result rows);
    bool active() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    // Navigation over the rows read.
    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void first();
    void next();
    void prior();
    void last();
    int recNo() const { return m_cur; } // 0-based, -1 when empty
    void setRecNo(int row);
    bool locate(const QString &fieldName, const QVariant &value);

    int fieldCount() const { return int(m_fields.size()); }
    const QStringList &fieldNames() const { return m_fields; }
    int findField(const QString &name) const; // case-insensitive; -1 when absent
    FieldType fieldType(int col) const { return m_types.value(col, FieldType::String); }
    Field fieldByName(const QString &name);
    Field field(int col) { return Field(this, col); }
    QVariant value(int row, int col) const;

    // Editing.
    void setCachedUpdates(bool on) { m_cached = on; }
    bool cachedUpdates() const { return m_cached; }
    void setUpdateObject(UpdateSql *u) { m_update = u; }
    UpdateSql *updateObject() const { return m_update; }
    // Runs before a record in edit or insert is posted; raising keeps the record in edit.
    std::function<void(Query &)> beforePost;

    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void deleteRecord();
    bool updatesPending() const;
    // Writes every cached change; each statement must change exactly one row, so a row
    // changed or deleted by another station is never overwritten silently.
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();
    // Replaces the current row's values as read from the database (no write).
    void replaceCurrentRow(const QVector<QVariant> &values);

    QVariant currentValue(int col) const;
    QVariant oldValue(int col) const;
    void setCurrentValue(int col, const QVariant &v);
    bool currentFieldModified(int col) const;

signals:
    void aboutToReload();
    void reloaded();
    void currentRowChanged(int row);
    void rowDataChanged(int row);
    void rowsInserted(int row);
    void rowRemoved(int row);
    // The current record's values or its edit state changed (edit, insert, post, cancel,
    // a field written); data-aware controls follow it.
    void recordChanged();

private:
    struct Row
    {
        QVector<QVariant> values;
        QVector<QVariant> original;
        RowStatus status = RowStatus::Unmodified;
    };
    void syncParams();
    // The statement's text with its parameters bound from the query's values.
    Statement bound() const;
    void requireBrowse(const char *what) const;
    void requireActive() const;
    void applyRow(const Row &row, RowStatus status);
    // Takes a statement's rows as the query's own, from the first row (after aboutToReload).
    void carregar(Result &&r);
    QString changedFieldsUpdate(const Row &row) const;
    void setCurrent(int row);

    Database *m_db;
    QStringList m_sql;
    QVector<Param> m_params;
    QString m_paramsFor; // SQL text the parameter list was built from
    QStringList m_fields;
    QVector<FieldType> m_types;
    QVector<Row> m_rows;
    QVector<Row> m_deleted;
    QVector<QVariant> m_buffer; // the record being edited or inserted
    int m_insertAt = -1;
    int m_cur = -1;
    bool m_eof = true;
    bool m_bof = true;
    State m_state = State::Inactive;
    bool m_cached = false;
    bool m_readOnly = false;
    UpdateSql *m_update = nullptr;
};

} // namespace data
