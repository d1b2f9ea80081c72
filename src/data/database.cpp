#include "database.h"

#include "db_error.h"
#include "query.h"
#include "sql_text.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QTimeZone>

#include <libpq-fe.h>

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <cmath>

namespace data {

Q_LOGGING_CATEGORY(lcDb, "expedicao.data")

namespace {

// PostgreSQL type oids used here.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25,
              kOid = 26, kFloat4 = 700, kFloat8 = 701, kNumeric = 1700, kDate = 1082,
              kTimestamp = 1114, kTimestampTz = 1184;

struct Encoded
{
    std::vector<QByteArray> storage;
    std::vector<const char *> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;
};

Encoded encode(const std::vector<BoundValue> &params)
{
    Encoded e;
    const size_t n = params.size();
    e.storage.resize(n);
    e.values.resize(n, nullptr);
    e.lengths.resize(n, 0);
    e.formats.resize(n, 0);
    e.types.resize(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const QVariant &v = params[i].value;
        FieldType t = params[i].type;
        if (v.isNull() || !v.isValid())
            continue; // NULL, type left to the server unless forced below
        const int id = v.metaType().id();
        if (t == FieldType::Auto) {
            switch (id) {
            case QMetaType::Bool: t = FieldType::Boolean; break;
            case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
            case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort:
            case QMetaType::Char: case QMetaType::UChar: case QMetaType::SChar:
            case QMetaType::Long: case QMetaType::ULong:
                t = FieldType::Integer; break;
            case QMetaType::Double: case QMetaType::Float: t = FieldType::Float; break;
            case QMetaType::QDate: t = FieldType::Date; break;
            case QMetaType::QDateTime: t = FieldType::DateTime; break;
            case QMetaType::QByteArray: t = FieldType::Blob; break;
            default: break;
            }
        }
        QByteArray &s = e.storage[i];
        switch (t) {
        case FieldType::Boolean:
            s = v.toBool() ? "t" : "f";
            e.types[i] = kBool;
            break;
        case FieldType::Integer:
            s = QByteArray::number(v.toLongLong());
            e.types[i] = kInt8;
            break;
        case FieldType::Float: {
            const double d = v.toDouble();
            // whole numbers go as bigint so that integer keys keep using their indexes
            if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15) {
                s = QByteArray::number(qlonglong(d));
                e.types[i] = kInt8;
            } else {
                s = QByteArray::number(d, 'g', 17);
                e.types[i] = kNumeric;
            }
            break;
        }
        case FieldType::Date:
            s = (id == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate())
                    .toString(Qt::ISODate).toLatin1();
            e.types[i] = kDate;
            break;
        case FieldType::DateTime:
            s = (id == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime())
                    .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
            e.types[i] = kTimestamp;
            break;
        case FieldType::Blob:
            s = v.toByteArray();
            e.formats[i] = 1;
            e.lengths[i] = int(s.size());
            e.types[i] = kBytea;
            break;
        case FieldType::String:
        case FieldType::Auto: {
            const QString str = v.toString();
            if (str.isEmpty())
                continue; // empty text is NULL, as the suite's statements expect
            s = str.toUtf8();
            e.types[i] = t == FieldType::String ? kText : 0;
            break;
        }
        }
        e.values[i] = s.constData();
    }
    return e;
}

QDateTime parseTimestamp(const char *s, bool withZone)
{
    QString text = QString::fromLatin1(s);
    QDateTime dt;
    if (withZone) {
        // "2026-12-15 10:11:12.123+00" -> ISO with a full offset
        static const QRegularExpression zone(QStringLiteral("([+-]\\d\\d)$"));
        text.replace(zone, QStringLiteral("\\1:00"));
        text.replace(u' ', u'T');
        dt = QDateTime::fromString(text, Qt::ISODateWithMs).toLocalTime();
    } else {
        text.replace(u' ', u'T');
        dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    }
    return dt;
}

QVariant decode(const PGresult *r, int row, int col)
{
    if (PQgetisnull(r, row, col))
        return QVariant();
    const char *s = PQgetvalue(r, row, col);
    switch (PQftype(r, col)) {
    case kBool:
        return QVariant(s[0] == 't');
    case kInt2: case kInt4: case kInt8: case kOid:
        return QVariant(QByteArray(s).toLongLong());
    case kFloat4: case kFloat8: case kNumeric:
        return QVariant(QByteArray(s).toDouble()); // C locale, whatever the process locale
    case kDate:
        return QVariant(QDate::fromString(QString::fromLatin1(s), Qt::ISODate));
    case kTimestamp:
        return QVariant(parseTimestamp(s, false));
    case kTimestampTz:
        return QVariant(parseTimestamp(s, true));
    case kBytea: {
        size_t len = 0;
        unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(s), &len);
        QByteArray bytes(reinterpret_cast<const char *>(raw), qsizetype(len));
        PQfreemem(raw);
        return QVariant(bytes);
    }
    default:
        return QVariant(QString::fromUtf8(s, PQgetlength(r, row, col)));
    }
}

FieldType typeOf(Oid oid)
{
    switch (oid) {
    case kBool: return FieldType::Boolean;
    case kInt2: case kInt4: case kInt8: case kOid: return FieldType::Integer;
    case kFloat4: case kFloat8: case kNumeric: return FieldType::Float;
    case kDate: return FieldType::Date;
    case kTimestamp: case kTimestampTz: return FieldType::DateTime;
    case kBytea: return FieldType::Blob;
    default: return FieldType::String;
    }
}

Result toResult(const PGresult *r)
{
    Result out;
    const int cols = PQnfields(r);
    const int rows = PQntuples(r);
    out.m_names.reserve(cols);
    out.m_types.reserve(cols);
    for (int c = 0; c < cols; ++c) {
        out.m_names.append(QString::fromUtf8(PQfname(r, c)));
        out.m_types.append(typeOf(PQftype(r, c)));
    }
    out.m_rows.resize(rows);
    for (int i = 0; i < rows; ++i) {
        auto &row = out.m_rows[i];
        row.resize(cols);
        for (int c = 0; c < cols; ++c)
            row[c] = decode(r, i, c);
    }
    const char *affected = PQcmdTuples(const_cast<PGresult *>(r));
    out.m_affected = (affected && *affected) ? QByteArray(affected).toLongLong() : 0;
    return out;
}

DbError errorOf(const PGresult *r, PGconn *conn, const QString &sql)
{
    const char *state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    const char *primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char *detail = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL) : nullptr;
    QString message = primary ? QString::fromUtf8(primary)
                              : QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    if (message.isEmpty())
        message = QStringLiteral("Falha de comunicação com o banco de dados.");
    return DbError(message, state ? QString::fromLatin1(state) : QStringLiteral("08006"),
                   statementTag(sql), detail ? QString::fromUtf8(detail) : QString());
}

struct ResultDeleter
{
    void operator()(PGresult *r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

} // namespace

int Result::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Result::value(int row, const QString &name) const
{
    const int c = columnIndex(name);
    if (c < 0)
        throw DbError(QStringLiteral("Campo %1 não encontrado.").arg(name));
    return m_rows[row][c];
}

Database::Database(QString databaseName) : m_name(std::move(databaseName))
{
    m_params = {QStringLiteral("DEFAULT COMPANY=1")};
}

Database::~Database()
{
    for (Query *q : m_datasets)
        q->detachDatabase();
}

void Database::attach(PGconn *handle)
{
    if (m_conn)
        detach();
    m_conn = handle;
    m_pendingBegin = false;
    if (afterConnect)
        afterConnect(*this);
}

void Database::detach()
{
    closeDatasets();
    m_conn = nullptr;
    m_pendingBegin = false;
}

void Database::setParams(const QStringList &lines)
{
    if (m_conn)
        throw DbError(QStringLiteral("Os parâmetros só podem ser trocados com a conexão fechada."));
    m_params = lines;
}

QString Database::param(const QString &name) const
{
    for (const QString &line : m_params) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void Database::ensureConnected() const
{
    if (!m_conn)
        throw DbError(QStringLiteral("Banco de dados não conectado."), QStringLiteral("08003"));
    if (PQstatus(m_conn) != CONNECTION_OK)
        throw DbError(QStringLiteral("Conexão com o banco de dados perdida."),
                      QStringLiteral("08006"));
}

bool Database::inTransaction() const
{
    if (!m_conn)
        return false;
    if (m_pendingBegin)
        return true;
    const auto s = PQtransactionStatus(m_conn);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR;
}

void Database::startTransaction()
{
    ensureConnected();
    if (inTransaction())
        throw DbError(QStringLiteral("Já existe uma transação em andamento."), QStringLiteral("25001"));
    // BEGIN travels with the first statement of the transaction
    m_pendingBegin = true;
}

void Database::commit()
{
    ensureConnected();
    if (m_pendingBegin) {
        m_pendingBegin = false;
        return;
    }
    exec(QStringLiteral("COMMIT"));
}

void Database::rollback()
{
    if (!m_conn)
        return;
    if (m_pendingBegin) {
        m_pendingBegin = false;
        return;
    }
    if (PQtransactionStatus(m_conn) == PQTRANS_IDLE)
        return;
    ResultPtr r(PQexec(m_conn, "ROLLBACK"));
    ++m_roundTrips;
    if (!r || PQresultStatus(r.get()) != PGRES_COMMAND_OK)
        throw errorOf(r.get(), m_conn, QStringLiteral("ROLLBACK"));
}

void Database::commitPoint()
{
    if (inTransaction())
        commit();
}

Result Database::exec(const QString &sql, const std::vector<BoundValue> &params)
{
    return run({Statement{sql, params}}, true).front();
}

Statement namedStatement(const QString &sql, const QVariantMap &values)
{
    const PreparedText p = rewriteParams(sql);
    Statement st{QString::fromUtf8(p.text), {}};
    st.params.reserve(p.names.size());
    for (const QString &name : p.names) {
        QVariant v;
        for (auto it = values.begin(); it != values.end(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                v = it.value();
        st.params.push_back({v, FieldType::Auto});
    }
    return st;
}

bool Database::execFlag(const QString &sql, const std::vector<BoundValue> &params)
{
    const Result r = exec(sql, params);
    return r.rowCount() > 0 && r.columnCount() > 0 && r.value(0, 0).toBool();
}

Result Database::execNamed(const QString &sql, const QVariantMap &params)
{
    const Statement st = namedStatement(sql, params);
    return exec(st.sql, st.params);
}

std::vector<Result> Database::execBatch(const std::vector<Statement> &statements)
{
    if (statements.empty())
        return {};
    return run(statements, true);
}

std::vector<Result> Database::run(const std::vector<Statement> &statements, bool savepoint)
{
    ensureConnected();
    const bool begin = m_pendingBegin;
    const bool inTx = begin || inTransaction();
    const bool isTxControl =
        statements.size() == 1 &&
        QStringList{QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK")}.contains(
            statements.front().sql.trimmed().toUpper());
    const bool wrap = savepoint && inTx && !isTxControl;

    // One statement outside a transaction: the plain protocol, one round trip.
    if (!inTx && statements.size() == 1) {
        const auto &st = statements.front();
        Encoded e = encode(st.params);
        const QByteArray text = st.sql.toUtf8();
        ResultPtr r(PQexecParams(m_conn, text.constData(), int(e.values.size()), e.types.data(),
                                 e.values.data(), e.lengths.data(), e.formats.data(), 0));
        ++m_roundTrips;
        const auto status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw errorOf(r.get(), m_conn, st.sql);
        return {toResult(r.get())};
    }

    // Otherwise a pipeline: [BEGIN] [SAVEPOINT] statements [RELEASE], one sync.
    if (PQenterPipelineMode(m_conn) != 1)
        throw errorOf(nullptr, m_conn, statements.front().sql);
    struct Sent
    {
        int statement; // -1 for the control statements around them
    };
    std::vector<Sent> sent;
    std::vector<Encoded> encoded;
    encoded.reserve(statements.size());
    auto sendControl = [&](const char *text) {
        PQsendQueryParams(m_conn, text, 0, nullptr, nullptr, nullptr, nullptr, 0);
        sent.push_back({-1});
    };
    if (begin)
        sendControl("BEGIN");
    if (wrap)
        sendControl("SAVEPOINT expedicao_stmt");
    for (size_t i = 0; i < statements.size(); ++i) {
        encoded.push_back(encode(statements[i].params));
        Encoded &e = encoded.back();
        const QByteArray text = statements[i].sql.toUtf8();
        PQsendQueryParams(m_conn, text.constData(), int(e.values.size()), e.types.data(),
                          e.values.data(), e.lengths.data(), e.formats.data(), 0);
        sent.push_back({int(i)});
    }
    if (wrap)
        sendControl("RELEASE SAVEPOINT expedicao_stmt");
    PQpipelineSync(m_conn);
    ++m_roundTrips;
    m_pendingBegin = false;

    std::vector<Result> results(statements.size());
    std::optional<DbError> failure;
    bool beginFailed = false;
    for (size_t k = 0; k < sent.size(); ++k) {
        ResultPtr r(PQgetResult(m_conn));
        const auto status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
        if (status == PGRES_FATAL_ERROR || status == PGRES_NONFATAL_ERROR) {
            if (!failure) {
                const int idx = sent[k].statement;
                failure = errorOf(r.get(), m_conn, idx >= 0 ? statements[idx].sql : QString());
                beginFailed = (k == 0 && begin);
            }
        } else if (status != PGRES_PIPELINE_ABORTED && sent[k].statement >= 0) {
            results[sent[k].statement] = toResult(r.get());
        }
        // each command's results end with a null
        while (r) {
            r.reset(PQgetResult(m_conn));
        }
    }
    ResultPtr sync(PQgetResult(m_conn));
    PQexitPipelineMode(m_conn);

    if (failure) {
        if (wrap && !beginFailed && PQstatus(m_conn) == CONNECTION_OK) {
            // undo the failed statement only; the transaction goes on
            ResultPtr r(PQexec(m_conn, "ROLLBACK TO SAVEPOINT expedicao_stmt; "
                                       "RELEASE SAVEPOINT expedicao_stmt"));
            ++m_roundTrips;
            if (!r || PQresultStatus(r.get()) != PGRES_COMMAND_OK)
                qCWarning(lcDb) << "could not undo a failed statement:"
                                << PQerrorMessage(m_conn);
        }
        throw *failure;
    }
    return results;
}

Result Database::execReadOnly(const QString &sql, const std::vector<BoundValue> &params)
{
    ensureConnected();
    const bool begin = m_pendingBegin;
    const bool inTx = begin || inTransaction();
    if (PQenterPipelineMode(m_conn) != 1)
        throw errorOf(nullptr, m_conn, sql);
    std::vector<const char *> before, after;
    if (begin)
        before.push_back("BEGIN");
    if (inTx) {
        // a transaction can always be made read-only; the savepoint's end undoes the setting
        before.push_back("SAVEPOINT expedicao_leitura");
        before.push_back("SET LOCAL transaction_read_only = on");
        after = {"ROLLBACK TO SAVEPOINT expedicao_leitura", "RELEASE SAVEPOINT expedicao_leitura"};
    } else {
        before.push_back("BEGIN READ ONLY");
        after = {"ROLLBACK"};
    }
    for (const char *text : before)
        PQsendQueryParams(m_conn, text, 0, nullptr, nullptr, nullptr, nullptr, 0);
    Encoded e = encode(params);
    const QByteArray text = sql.toUtf8();
    // the extended protocol takes exactly one statement: "; DELETE ..." cannot ride along
    PQsendQueryParams(m_conn, text.constData(), int(e.values.size()), e.types.data(),
                      e.values.data(), e.lengths.data(), e.formats.data(), 0);
    for (const char *control : after)
        PQsendQueryParams(m_conn, control, 0, nullptr, nullptr, nullptr, nullptr, 0);
    PQpipelineSync(m_conn);
    ++m_roundTrips;
    m_pendingBegin = false;

    const size_t statementAt = before.size();
    const size_t sent = before.size() + 1 + after.size();
    Result result;
    std::optional<DbError> failure;
    for (size_t k = 0; k < sent; ++k) {
        ResultPtr r(PQgetResult(m_conn));
        const auto status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
        if (status == PGRES_FATAL_ERROR || status == PGRES_NONFATAL_ERROR) {
            if (!failure)
                failure = errorOf(r.get(), m_conn, k == statementAt ? sql : QString());
        } else if (status != PGRES_PIPELINE_ABORTED && k == statementAt) {
            result = toResult(r.get());
        }
        while (r)
            r.reset(PQgetResult(m_conn));
    }
    ResultPtr sync(PQgetResult(m_conn));
    PQexitPipelineMode(m_conn);

    if (failure) {
        // the statement's failure left the (sub)transaction aborted: end what was opened here
        const char *undo = inTx ? "ROLLBACK TO SAVEPOINT expedicao_leitura; "
                                  "RELEASE SAVEPOINT expedicao_leitura"
                                : "ROLLBACK";
        if (PQstatus(m_conn) == CONNECTION_OK && PQtransactionStatus(m_conn) != PQTRANS_IDLE) {
            ResultPtr r(PQexec(m_conn, undo));
            ++m_roundTrips;
            if (!r || PQresultStatus(r.get()) != PGRES_COMMAND_OK)
                qCWarning(lcDb) << "could not end a read-only statement:" << PQerrorMessage(m_conn);
        }
        throw *failure;
    }
    return result;
}

void Database::registerDataset(Query *q)
{
    if (std::find(m_datasets.begin(), m_datasets.end(), q) == m_datasets.end())
        m_datasets.push_back(q);
}

void Database::unregisterDataset(Query *q)
{
    m_datasets.erase(std::remove(m_datasets.begin(), m_datasets.end(), q), m_datasets.end());
}

void Database::closeDatasets()
{
    const auto copy = m_datasets;
    for (Query *q : copy)
        q->close();
}

Transaction::~Transaction()
{
    if (m_owner && m_db.inTransaction()) {
        try {
            m_db.rollback();
        } catch (const std::exception &e) {
            qCWarning(lcDb) << "rollback failed:" << e.what();
        }
    }
}

void Transaction::commit()
{
    if (m_owner)
        m_db.commit();
    m_owner = false;
}

} // namespace data
