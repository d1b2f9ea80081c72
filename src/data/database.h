#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

typedef struct pg_conn PGconn;

namespace data {

// How a parameter is sent. Auto chooses by the value: whole numbers as bigint, other
// numbers as numeric, dates and times as such, text untyped so the server reads it in the
// type its context needs (as the suite's statements expect).
enum class FieldType { Auto, String, Integer, Float, Date, DateTime, Boolean, Blob };

struct BoundValue
{
    QVariant value;
    FieldType type = FieldType::Auto;
};

// The rows of one statement, already converted to Qt values.
class Result
{
public:
    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return int(m_names.size()); }
    const QStringList &columnNames() const { return m_names; } // as the server sent them
    FieldType columnType(int col) const { return m_types.value(col, FieldType::String); }
    int columnIndex(const QString &name) const;                 // case-insensitive, -1 if none
    const QVariant &value(int row, int col) const { return m_rows[row][col]; }
    QVariant value(int row, const QString &name) const;
    qlonglong rowsAffected() const { return m_affected; }

    QStringList m_names;
    QVector<FieldType> m_types; // the kind of each column, from the server's type
    QVector<QVector<QVariant>> m_rows;
    qlonglong m_affected = 0;
};

struct Statement
{
    QString sql;
    std::vector<BoundValue> params; // in the order of the "$n" placeholders
};

// A statement written with ":name" parameters, bound from values found by name without
// regard to case (a name without a value binds NULL).
Statement namedStatement(const QString &sql, const QVariantMap &values);

class Query;

// The shared connection. Adopts a libpq handle that its owner (the host) keeps open.
// Statements commit at once unless an explicit transaction is open; inside one, every
// statement runs under its own savepoint, so a failing statement undoes only itself and
// the transaction stays usable.
class Database
{
public:
    explicit Database(QString databaseName = QStringLiteral("Data_Base"));
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    const QString &databaseName() const { return m_name; }

    // Attaching runs the after-connect steps; their errors propagate.
    void attach(PGconn *handle);
    // Closes the open datasets and lets go of the handle (never closes it).
    void detach();
    bool connected() const { return m_conn != nullptr; }
    PGconn *handle() const { return m_conn; }

    // "NAME=value" lines; replaced only while detached.
    const QStringList &params() const { return m_params; }
    void setParams(const QStringList &lines);
    QString param(const QString &name) const;

    std::function<void(Database &)> afterConnect;

    Result exec(const QString &sql, const std::vector<BoundValue> &params = {});
    // The first column of the first row as a yes/no answer (false when there is no row).
    bool execFlag(const QString &sql, const std::vector<BoundValue> &params = {});
    // SQL with ":name" parameters, values by name (case-insensitive).
    Result execNamed(const QString &sql, const QVariantMap &params = {});
    // Runs one statement that may read but never write: a read-only transaction of its own,
    // or, inside an open transaction, a read-only savepoint that is rolled back afterwards.
    // For statements whose text a person has typed (filter conditions).
    Result execReadOnly(const QString &sql, const std::vector<BoundValue> &params = {});
    // Sends independent statements together: one round trip for all of them. Inside a
    // transaction they share one savepoint, so a failure undoes the whole group.
    std::vector<Result> execBatch(const std::vector<Statement> &statements);

    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;
    // Ends the open transaction as a block of the suite that commits by itself would.
    void commitPoint();

    // Server round trips since the connection was created; tests and benchmarks read it.
    quint64 roundTrips() const { return m_roundTrips; }

    // Datasets on this connection, closed when the connection is detached.
    void registerDataset(Query *q);
    void unregisterDataset(Query *q);
    void closeDatasets();

private:
    std::vector<Result> run(const std::vector<Statement> &statements, bool savepoint);
    void ensureConnected() const;

    QString m_name;
    PGconn *m_conn = nullptr;
    QStringList m_params;
    quint64 m_roundTrips = 0;
    bool m_pendingBegin = false;
    std::vector<Query *> m_datasets;
};

// Rolls back in its destructor unless committed; nothing can leave a transaction open.
class Transaction
{
public:
    explicit Transaction(Database &db) : m_db(db)
    {
        if (!db.inTransaction()) {
            db.startTransaction();
            m_owner = true;
        }
    }
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Database &m_db;
    bool m_owner = false;
};

} // namespace data
