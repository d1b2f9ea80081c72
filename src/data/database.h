#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

typedef struct pg_conn PGconn;

namespace data {

// How a parameter is sent. Auto chooses by the value: whole numbers as bigint (so integer
// keys keep their indexes), other numbers as numeric, dates and times as such, text untyped
// so the server reads it in the type its context needs (as the suite's statements expect).
// An explicit type always wins: Float is sent as numeric even when the value is whole.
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
    int columnIndex(const QString &name) const; // case-insensitive, -1 if none
    const QVariant &value(int row, int col) const { return m_rows[row][col]; }
    QVariant value(int row, const QString &name) const;
    // A row by upper-case column names; empty when there is no such row.
    QVariantMap rowMap(int row = 0) const;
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
    // Sent as a named statement of the session: parsed and planned once per connection (and
    // set of parameter types), then only executed. For statements a station sends again and
    // again (each box); never for texts a person typed.
    bool preparada = false;
};

// The same statements, each to be sent as a named statement of the session.
inline std::vector<Statement> preparadas(std::vector<Statement> statements)
{
    for (Statement &st : statements)
        st.preparada = true;
    return statements;
}

// A statement written with ":name" parameters, bound from values found by name without
// regard to case (a name without a value binds NULL). The one place that binds named
// parameters: the lookup gives the value (and its type) of each name in the text.
Statement namedStatement(const QString &sql, const QVariantMap &values);
Statement namedStatementWith(const QString &sql,
                             const std::function<BoundValue(const QString &name)> &valueOf);

class Query;
class DbError;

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

    // Attaching sets the session (UTF8 text, standard strings, the lock wait; a connection
    // that cannot take them is refused) and runs the after-connect steps; their errors
    // propagate.
    void attach(PGconn *handle);
    // Closes the open datasets and lets go of the handle (never closes it).
    void detach();
    bool connected() const { return m_conn != nullptr; }
    PGconn *handle() const { return m_conn; }
    // The server went away (restart, backend terminated): statements fail until reconnect().
    bool connectionLost() const;
    // Opens the same handle again (PQreset) and restores the session: the settings of
    // attach(), then restoreSession (or, without it, afterConnect). Whatever an open
    // transaction had done is gone: the server undid it when the connection dropped.
    void reconnect();

    // "NAME=value" lines; replaced only while detached.
    const QStringList &params() const { return m_params; }
    void setParams(const QStringList &lines);
    QString param(const QString &name) const;

    std::function<void(Database &)> afterConnect;
    // Puts back what the module's session holds after a reconnect (role, company, rights).
    std::function<void(Database &)> restoreSession;

    // How long a statement waits for a row another station holds before it gives up with
    // "another station is working on this record" (milliseconds; 0 waits for ever). From
    // EXPEDICAO_LOCK_TIMEOUT (seconds) when set, otherwise 5 s. Applied at attach and at
    // once when connected.
    int lockTimeoutMs() const { return m_lockTimeoutMs; }
    void setLockTimeoutMs(int ms);
    // How long execReadOnly lets a statement run (milliseconds; a condition typed by a
    // person must not freeze the window). From EXPEDICAO_FILTER_TIMEOUT (seconds) when set,
    // otherwise 15 s.
    int readOnlyTimeoutMs() const { return m_readOnlyTimeoutMs; }
    void setReadOnlyTimeoutMs(int ms) { m_readOnlyTimeoutMs = std::max(0, ms); }

    Result exec(const QString &sql, const std::vector<BoundValue> &params = {});
    // The first column of the first row as a yes/no answer (false when there is no row).
    bool execFlag(const QString &sql, const std::vector<BoundValue> &params = {});
    // SQL with ":name" parameters, values by name (case-insensitive).
    Result execNamed(const QString &sql, const QVariantMap &params = {});
    // Runs one statement that may read but never write, and never for longer than
    // readOnlyTimeoutMs(): a read-only transaction of its own, or, inside an open
    // transaction, a read-only savepoint that is rolled back afterwards. For statements
    // whose text a person has typed (filter conditions). Still one round trip.
    Result execReadOnly(const QString &sql, const std::vector<BoundValue> &params = {});
    // Sends independent statements together: one round trip for all of them. Inside a
    // transaction they share one savepoint, so a failure undoes the whole group; outside,
    // the group commits as a whole or not at all.
    std::vector<Result> execBatch(const std::vector<Statement> &statements);

    void startTransaction();
    // Commits the open transaction. A transaction that an error left unusable, or that is
    // gone (the connection dropped), is rolled back and refused with an error: nothing
    // reports success for work that was not recorded.
    void commit();
    void rollback();
    bool inTransaction() const;
    // Ends the open transaction as a block of the suite that commits by itself would.
    void commitPoint();

    // Savepoints for a unit of work that joins an open transaction (Transaction does this).
    // The savepoint travels with the next statement; releasing or rolling back one that was
    // never sent costs nothing.
    QByteArray savepoint();
    void releaseSavepoint(const QByteArray &name);
    void rollbackToSavepoint(const QByteArray &name);

    // Server round trips since the connection was created; tests and benchmarks read it.
    quint64 roundTrips() const { return m_roundTrips; }

    // Datasets on this connection, closed when the connection is detached.
    void registerDataset(Query *q);
    void unregisterDataset(Query *q);
    void closeDatasets();

private:
    struct Envio;
    struct Resposta;
    std::vector<Result> run(const std::vector<Statement> &statements, bool savepoint);
    // Sends the statements in one pipeline; a statement libpq refused to send is reported in
    // sendFailure. Raises only when the connection could not be brought out of pipeline mode.
    std::vector<Resposta> pipeline(std::vector<Envio> &envios, std::optional<DbError> &sendFailure);
    // pipeline() for a statement's own sends after the pendingCount queued control
    // statements; those that never left are queued again for the next statement.
    std::vector<Resposta> sendQueued(std::vector<Envio> &envios, std::optional<DbError> &failure,
                                     size_t pendingCount);
    void applySessionSettings();
    void ensureConnected() const;
    void forgetTransaction();
    // Runs a control statement on its own (one round trip); false when it failed.
    bool control(const char *sql, QString *error = nullptr);

    QString m_name;
    PGconn *m_conn = nullptr;
    QStringList m_params;
    quint64 m_roundTrips = 0;
    // The session's named statements, by text and parameter types.
    QHash<QByteArray, QByteArray> m_preparadas;
    bool m_inTransaction = false;      // a transaction this module started is open
    std::vector<QByteArray> m_pending; // BEGIN / SAVEPOINT / RELEASE not sent yet
    quint64 m_savepoints = 0;
    int m_lockTimeoutMs = 5000;
    int m_readOnlyTimeoutMs = 15000;
    std::vector<Query *> m_datasets;
};

// A unit of work: rolls back in its destructor unless committed, so nothing can leave a
// transaction open. Started inside a transaction that is already open (a caller's), it
// takes a savepoint of its own: its failure undoes only its own work, and the caller's
// transaction goes on to be committed or rolled back by the caller.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Database &m_db;
    bool m_owner = false;
    bool m_done = false;
    QByteArray m_savepoint;
};

} // namespace data
