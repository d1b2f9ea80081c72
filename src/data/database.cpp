#include "database.h"

#include "db_error.h"
#include "query.h"
#include "sql_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>

namespace data {

Q_LOGGING_CATEGORY(lcDb, "expedicao.data")

namespace {

// Named statements are numbered for the whole process: a data module built later on the
// host's same connection must never meet a name an earlier one left on the server.
std::atomic<quint64> proximaPreparada{0};

// PostgreSQL type oids used here.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
              kFloat4 = 700, kFloat8 = 701, kNumeric = 1700, kDate = 1082, kTimestamp = 1114,
              kTimestampTz = 1184;

struct ResultDeleter
{
    void operator()(PGresult *r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

struct Encoded
{
    std::vector<QByteArray> storage;
    std::vector<const char *> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;
};

int envSeconds(const char *name, int fallbackMs)
{
    bool ok = false;
    const int s = qEnvironmentVariableIntValue(name, &ok);
    return ok && s >= 0 ? s * 1000 : fallbackMs;
}

// "2018-11-04", with " BC" for years before Christ (PostgreSQL has no year 0: 1 BC is
// year -1 for QDate as well).
QByteArray dateText(const QDate &d)
{
    const int y = d.year();
    QByteArray s = QByteArray::number(std::abs(y)).rightJustified(4, '0') + '-' +
                   QByteArray::number(d.month()).rightJustified(2, '0') + '-' +
                   QByteArray::number(d.day()).rightJustified(2, '0');
    return s;
}

QByteArray bcSuffix(const QDate &d)
{
    return d.year() < 0 ? QByteArrayLiteral(" BC") : QByteArray();
}

QByteArray numberText(double d)
{
    if (std::isnan(d))
        return QByteArrayLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity");
    // the shortest text that reads back as the same double: 1234567.891, not ...8910000001
    return QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
}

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
            continue; // NULL, type left to the server
        const int id = v.metaType().id();
        bool chosenByValue = false;
        if (t == FieldType::Auto) {
            chosenByValue = true;
            switch (id) {
            case QMetaType::Bool:
                t = FieldType::Boolean;
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Char:
            case QMetaType::UChar:
            case QMetaType::SChar:
            case QMetaType::Long:
            case QMetaType::ULong:
                t = FieldType::Integer;
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                t = FieldType::Float;
                break;
            case QMetaType::QDate:
                t = FieldType::Date;
                break;
            case QMetaType::QDateTime:
                t = FieldType::DateTime;
                break;
            case QMetaType::QByteArray:
                t = FieldType::Blob;
                break;
            default:
                break;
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
            // a whole number chosen by its value goes as bigint so that integer keys keep
            // using their indexes; an explicit float type is always numeric
            if (chosenByValue && std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15) {
                s = QByteArray::number(qlonglong(d));
                e.types[i] = kInt8;
            } else {
                s = numberText(d);
                e.types[i] = kNumeric;
            }
            break;
        }
        case FieldType::Date: {
            const QDate d = id == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
            s = dateText(d) + bcSuffix(d);
            e.types[i] = kDate;
            break;
        }
        case FieldType::DateTime: {
            // the date and the clock time as they stand, with no zone conversion: a
            // timestamp without time zone is a plain date-time (midnight of a day that
            // daylight saving skipped included)
            const QDateTime dt =
                id == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
            const QDate d = dt.date();
            const QTime tm = dt.time().isValid() ? dt.time() : QTime(0, 0);
            s = dateText(d) + ' ' + tm.toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1() +
                bcSuffix(d);
            e.types[i] = kTimestamp;
            break;
        }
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
            // libpq sends text up to its first NUL: refuse rather than cut it silently
            if (str.contains(QChar(0)))
                throw DbError(QCoreApplication::translate(
                                  "data::Database",
                                  "O texto contém um caractere nulo, que o banco de dados não "
                                  "aceita."),
                              QLatin1String(sqlstate::CharacterNotInRepertoire));
            s = str.toUtf8();
            e.types[i] = t == FieldType::String ? kText : 0;
            break;
        }
        }
        e.values[i] = s.constData();
    }
    return e;
}

[[noreturn]] void notADate(const char *s, const PGresult *r, int col)
{
    throw DbError(QCoreApplication::translate("data::Database",
                                              "O valor '%1' da coluna %2 não é uma data que o "
                                              "módulo possa mostrar.")
                      .arg(QString::fromLatin1(s), QString::fromUtf8(PQfname(r, col))),
                  QLatin1String(sqlstate::DatetimeOverflow));
}

// Dates and times as the server writes them in ISO style: "2018-11-04",
// "2018-11-04 00:00:00.123456", "...-03" / "+05:30" with a zone, " BC" at the end.
QVariant decodeDateTime(const char *s, Oid type, const PGresult *r, int col)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{4,})-(\d\d)-(\d\d)(?: (\d\d):(\d\d):(\d\d)(?:\.(\d{1,6}))?)?)"
                       R"(([+-])?(?:(\d\d)(?::(\d\d))?(?::(\d\d))?)?( BC)?$)"));
    const auto m = re.match(QLatin1String(s));
    if (!m.hasMatch())
        notADate(s, r, col); // infinity, -infinity
    int year = m.capturedView(1).toInt();
    if (!m.capturedView(12).isEmpty())
        year = -year;
    const QDate date(year, m.capturedView(2).toInt(), m.capturedView(3).toInt());
    if (!date.isValid())
        notADate(s, r, col);
    if (type == kDate)
        return QVariant(date);
    const int ms =
        m.capturedView(7).isEmpty() ? 0 : m.captured(7).leftJustified(3, u'0').left(3).toInt();
    const QTime time(m.capturedView(4).toInt(), m.capturedView(5).toInt(),
                     m.capturedView(6).toInt(), ms);
    if (type == kTimestampTz) {
        const int sign = m.capturedView(8) == u"-" ? -1 : 1;
        const int offset = sign * (m.capturedView(9).toInt() * 3600 +
                                   m.capturedView(10).toInt() * 60 + m.capturedView(11).toInt());
        return QVariant(QDateTime(date, time, Qt::OffsetFromUTC, offset).toLocalTime());
    }
    // without a zone: the plain date-time, which Qt keeps in UTC (no daylight saving, so
    // every clock time of every day exists)
    return QVariant(QDateTime(date, time, Qt::UTC));
}

QVariant decodeNumber(const char *s)
{
    // C locale, whatever the process locale
    if (qstrcmp(s, "NaN") == 0)
        return QVariant(std::numeric_limits<double>::quiet_NaN());
    if (qstrcmp(s, "Infinity") == 0)
        return QVariant(std::numeric_limits<double>::infinity());
    if (qstrcmp(s, "-Infinity") == 0)
        return QVariant(-std::numeric_limits<double>::infinity());
    return QVariant(QByteArray(s).toDouble());
}

QVariant decode(const PGresult *r, int row, int col)
{
    if (PQgetisnull(r, row, col))
        return QVariant();
    const char *s = PQgetvalue(r, row, col);
    const Oid type = PQftype(r, col);
    switch (type) {
    case kBool:
        return QVariant(s[0] == 't');
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
        return QVariant(QByteArray(s).toLongLong());
    case kFloat4:
    case kFloat8:
    case kNumeric:
        return decodeNumber(s);
    case kDate:
    case kTimestamp:
    case kTimestampTz:
        return decodeDateTime(s, type, r, col);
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
    case kBool:
        return FieldType::Boolean;
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
        return FieldType::Integer;
    case kFloat4:
    case kFloat8:
    case kNumeric:
        return FieldType::Float;
    case kDate:
        return FieldType::Date;
    case kTimestamp:
    case kTimestampTz:
        return FieldType::DateTime;
    case kBytea:
        return FieldType::Blob;
    default:
        return FieldType::String;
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

bool lost(PGconn *conn)
{
    return !conn || PQstatus(conn) != CONNECTION_OK;
}

DbError connectionLostError(const QString &sql, const QString &detail)
{
    return DbError(QCoreApplication::translate(
                       "data::Database",
                       "A conexão com o banco de dados foi perdida. O que não tinha sido gravado "
                       "foi desfeito; reconecte para continuar."),
                   QLatin1String(sqlstate::ConnectionLost), statementTag(sql), detail);
}

// A failure on the client's side: libpq refused to send or read, the server never saw it.
DbError clientError(PGconn *conn, const QString &sql)
{
    const QString why = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    if (lost(conn))
        return connectionLostError(sql, why);
    return DbError(
        QCoreApplication::translate("data::Database", "Falha ao comunicar com o banco de dados: %1")
            .arg(why),
        QLatin1String(sqlstate::ClientFailure), statementTag(sql), why);
}

DbError errorOf(const PGresult *r, PGconn *conn, const QString &sql)
{
    const char *state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    const char *primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char *detail = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL) : nullptr;
    const QString serverText = primary ? QString::fromUtf8(primary) : QString();
    const QString st = state ? QString::fromLatin1(state) : QString();
    // the backend was terminated or the server shut down: one message, however it showed
    if (lost(conn) || st.startsWith(QLatin1String("57P0")))
        return connectionLostError(sql, serverText.isEmpty()
                                            ? QString::fromUtf8(PQerrorMessage(conn)).trimmed()
                                            : serverText);
    if (!state) {
        if (r && !serverText.isEmpty())
            return DbError(serverText, QLatin1String(sqlstate::ClientFailure), statementTag(sql));
        return clientError(conn, sql);
    }
    if (st == QLatin1String(sqlstate::LockTimeout))
        return DbError(QCoreApplication::translate(
                           "data::Database",
                           "Outra estação está trabalhando neste registro. Aguarde um instante e "
                           "tente novamente."),
                       st, statementTag(sql), serverText);
    return DbError(serverText, st, statementTag(sql),
                   detail ? QString::fromUtf8(detail) : QString());
}

const QByteArray kStatementSavepoint = QByteArrayLiteral("SAVEPOINT expedicao_stmt");
const QByteArray kReadSavepoint = QByteArrayLiteral("SAVEPOINT expedicao_leitura");

} // namespace

// One statement of a pipeline: the module's own (statement >= 0) or a control statement.
struct Database::Envio
{
    QByteArray text;
    Encoded values;
    int statement = -1;
    QByteArray nome;      // a named statement of the session: executed by its name
    bool prepara = false; // this send parses and plans the named statement
    QByteArray chave;     // the named statement's text and parameter types
};

// What came back for one statement of a pipeline (its first result).
struct Database::Resposta
{
    bool sent = false;
    ExecStatusType status = PGRES_PIPELINE_ABORTED;
    ResultPtr result;
    bool ok() const { return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK; }
    bool failed() const { return status == PGRES_FATAL_ERROR || status == PGRES_NONFATAL_ERROR; }
};

int Result::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariantMap Result::rowMap(int row) const
{
    QVariantMap m;
    if (row < 0 || row >= rowCount())
        return m;
    for (int c = 0; c < columnCount(); ++c)
        m.insert(m_names.at(c).toUpper(), m_rows[row][c]);
    return m;
}

QVariant Result::value(int row, const QString &name) const
{
    const int c = columnIndex(name);
    if (c < 0)
        throw DbError(
            QCoreApplication::translate("data::Database", "Campo %1 não encontrado.").arg(name));
    return m_rows[row][c];
}

Database::Database(QString databaseName) : m_name(std::move(databaseName))
{
    m_params = {QStringLiteral("DEFAULT COMPANY=1")};
    m_lockTimeoutMs = envSeconds("EXPEDICAO_LOCK_TIMEOUT", 5000);
    m_readOnlyTimeoutMs = envSeconds("EXPEDICAO_FILTER_TIMEOUT", 15000);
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
    forgetTransaction();
    m_preparadas.clear();
    try {
        applySessionSettings();
    } catch (...) {
        m_conn = nullptr; // a connection that cannot speak as the module needs is not adopted
        throw;
    }
    if (afterConnect)
        afterConnect(*this);
}

void Database::applySessionSettings()
{
    ensureConnected();
    // UTF8 text (every QString goes as UTF-8), standard strings (the filter's quoting relies
    // on backslashes being plain characters), a bounded wait for another station's lock, and
    // the plant's clock: the time zone comes from the database (the plant's setting, else the
    // server's), never from the station's environment (PGTZ, PGOPTIONS), so every station
    // writes and reads the same hour
    const QByteArray sql =
        "SET client_encoding = 'UTF8'; SET standard_conforming_strings = on; "
        "SET lock_timeout = " +
        QByteArray::number(m_lockTimeoutMs) +
        "; DO $$BEGIN IF pg_catalog.to_regprocedure('quarn.fuso_horario_planta()') IS NOT NULL "
        "THEN PERFORM pg_catalog.set_config('TimeZone', quarn.fuso_horario_planta(), false); "
        "END IF; END$$";
    QString error;
    const bool ok = control(sql.constData(), &error);
    if (!ok || qstrcmp(PQparameterStatus(m_conn, "client_encoding"), "UTF8") != 0 ||
        qstrcmp(PQparameterStatus(m_conn, "standard_conforming_strings"), "on") != 0) {
        if (lost(m_conn))
            throw connectionLostError(QString(), error);
        throw DbError(QCoreApplication::translate(
                          "data::Database",
                          "A conexão com o banco de dados não aceita texto em UTF-8 com strings "
                          "padrão: %1")
                          .arg(error),
                      QLatin1String(sqlstate::ClientFailure), {}, error);
    }
}

void Database::setLockTimeoutMs(int ms)
{
    m_lockTimeoutMs = std::max(0, ms);
    if (m_conn && !lost(m_conn)) {
        QString error;
        if (!control(("SET lock_timeout = " + QByteArray::number(m_lockTimeoutMs)).constData(),
                     &error))
            throw DbError(error, QLatin1String(sqlstate::ClientFailure));
    }
}

void Database::detach()
{
    closeDatasets();
    // the host keeps the connection and may hand it to another data module: the session's
    // named statements go with this one (one round trip; skipped when the connection is
    // gone or inside a transaction, where a failure would spoil the host's work, and then
    // harmless, as no other Database reuses a name)
    if (m_conn && !m_preparadas.isEmpty() && !lost(m_conn) &&
        PQtransactionStatus(m_conn) == PQTRANS_IDLE) {
        QByteArray sql;
        for (const QByteArray &nome : std::as_const(m_preparadas))
            sql += "DEALLOCATE " + nome + ';';
        QString error;
        if (!control(sql.constData(), &error))
            qCWarning(lcDb) << "could not release the named statements:" << error;
    }
    m_conn = nullptr;
    forgetTransaction();
    m_preparadas.clear();
}

bool Database::connectionLost() const
{
    return m_conn && lost(m_conn);
}

void Database::reconnect()
{
    if (!m_conn)
        throw DbError(
            QCoreApplication::translate("data::Database", "Banco de dados não conectado."),
            QStringLiteral("08003"));
    forgetTransaction();
    m_preparadas.clear(); // a new session has none
    PQreset(m_conn);
    ++m_roundTrips;
    if (lost(m_conn))
        throw DbError(QCoreApplication::translate(
                          "data::Database", "Não foi possível reconectar ao banco de dados: %1")
                          .arg(QString::fromUtf8(PQerrorMessage(m_conn)).trimmed()),
                      QLatin1String(sqlstate::ConnectionLost));
    applySessionSettings();
    if (restoreSession)
        restoreSession(*this);
    else if (afterConnect)
        afterConnect(*this);
}

void Database::forgetTransaction()
{
    m_inTransaction = false;
    m_pending.clear();
}

bool Database::control(const char *sql, QString *error)
{
    ResultPtr r(PQexec(m_conn, sql));
    ++m_roundTrips;
    const auto status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        return true;
    if (error)
        *error = errorOf(r.get(), m_conn, QString::fromUtf8(sql)).message();
    return false;
}

void Database::setParams(const QStringList &lines)
{
    if (m_conn)
        throw DbError(QCoreApplication::translate(
            "data::Database", "Os parâmetros só podem ser trocados com a conexão fechada."));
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
        throw DbError(
            QCoreApplication::translate("data::Database", "Banco de dados não conectado."),
            QStringLiteral("08003"));
    if (lost(m_conn))
        throw connectionLostError(QString(), QString::fromUtf8(PQerrorMessage(m_conn)).trimmed());
}

bool Database::inTransaction() const
{
    if (!m_conn)
        return false;
    if (m_inTransaction)
        return true;
    const auto s = PQtransactionStatus(m_conn);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR;
}

void Database::startTransaction()
{
    ensureConnected();
    if (inTransaction())
        throw DbError(
            QCoreApplication::translate("data::Database", "Já existe uma transação em andamento."),
            QStringLiteral("25001"));
    // BEGIN travels with the first statement of the transaction
    m_inTransaction = true;
    m_pending = {QByteArrayLiteral("BEGIN")};
}

void Database::commit()
{
    ensureConnected();
    const auto status = PQtransactionStatus(m_conn);
    if (m_inTransaction && status == PQTRANS_IDLE) {
        const bool nothingSent = std::find(m_pending.begin(), m_pending.end(),
                                           QByteArrayLiteral("BEGIN")) != m_pending.end();
        forgetTransaction();
        if (nothingSent)
            return; // the transaction never reached the server: nothing to commit
        // the server ended it already (a statement committed or rolled it back on its own)
        throw DbError(QCoreApplication::translate(
                          "data::Database",
                          "A transação não pôde ser confirmada: ela já tinha sido desfeita e nada "
                          "dela foi gravado."),
                      QLatin1String(sqlstate::NoActiveTransaction));
    }
    if (status == PQTRANS_INERROR) {
        // an error left the transaction unusable: its work is lost, and saying so is the
        // only honest answer (COMMIT would roll back and report success)
        forgetTransaction();
        control("ROLLBACK");
        throw DbError(QCoreApplication::translate(
                          "data::Database",
                          "A transação não pôde ser confirmada: um erro a interrompeu, ela foi "
                          "desfeita e nada dela foi gravado."),
                      QLatin1String(sqlstate::InFailedTransaction));
    }
    m_pending.clear(); // savepoint releases not sent yet: COMMIT releases them all
    m_inTransaction = false;
    if (status == PQTRANS_IDLE)
        return; // no transaction at all
    ResultPtr r(PQexec(m_conn, "COMMIT"));
    ++m_roundTrips;
    const auto st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK)
        throw errorOf(r.get(), m_conn, QStringLiteral("COMMIT"));
    // a COMMIT the server turned into ROLLBACK (deferred constraint) is a failure
    if (qstrcmp(PQcmdStatus(r.get()), "COMMIT") != 0)
        throw DbError(QCoreApplication::translate(
                          "data::Database",
                          "A transação não pôde ser confirmada: um erro a interrompeu, ela foi "
                          "desfeita e nada dela foi gravado."),
                      QLatin1String(sqlstate::InFailedTransaction));
}

void Database::rollback()
{
    if (!m_conn)
        return;
    forgetTransaction();
    if (lost(m_conn))
        return; // the server undid it when the connection dropped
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

QByteArray Database::savepoint()
{
    ensureConnected();
    const QByteArray name = "expedicao_tx_" + QByteArray::number(++m_savepoints);
    m_pending.push_back("SAVEPOINT " + name);
    return name;
}

void Database::releaseSavepoint(const QByteArray &name)
{
    const auto it = std::find(m_pending.begin(), m_pending.end(), "SAVEPOINT " + name);
    if (it != m_pending.end()) {
        m_pending.erase(it); // never sent: nothing to release
        return;
    }
    if (!m_conn || lost(m_conn) || PQtransactionStatus(m_conn) == PQTRANS_IDLE)
        return;
    m_pending.push_back("RELEASE SAVEPOINT " + name); // travels with the next statement
}

void Database::rollbackToSavepoint(const QByteArray &name)
{
    const auto it = std::find(m_pending.begin(), m_pending.end(), "SAVEPOINT " + name);
    if (it != m_pending.end()) {
        m_pending.erase(it, m_pending.end()); // never sent: nothing of it happened
        return;
    }
    if (!m_conn || lost(m_conn) || PQtransactionStatus(m_conn) == PQTRANS_IDLE)
        return;
    // releases still waiting belong to units of work nested inside this one: gone with it
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                   [](const QByteArray &c) { return c.startsWith("RELEASE "); }),
                    m_pending.end());
    QString error;
    const QByteArray sql = "ROLLBACK TO SAVEPOINT " + name + "; RELEASE SAVEPOINT " + name;
    if (!control(sql.constData(), &error))
        throw DbError(error, QLatin1String(sqlstate::InFailedTransaction));
}

Result Database::exec(const QString &sql, const std::vector<BoundValue> &params)
{
    return run({Statement{sql, params}}, true).front();
}

Statement namedStatementWith(const QString &sql,
                             const std::function<BoundValue(const QString &name)> &valueOf)
{
    const PreparedText p = rewriteParams(sql);
    Statement st{QString::fromUtf8(p.text), {}};
    st.params.reserve(p.names.size());
    for (const QString &name : p.names)
        st.params.push_back(valueOf(name));
    return st;
}

Statement namedStatement(const QString &sql, const QVariantMap &values)
{
    return namedStatementWith(sql, [&values](const QString &name) {
        BoundValue b;
        for (auto it = values.begin(); it != values.end(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                b.value = it.value();
        return b;
    });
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

std::vector<Database::Resposta> Database::pipeline(std::vector<Envio> &envios,
                                                   std::optional<DbError> &sendFailure)
{
    std::vector<Resposta> respostas(envios.size());
    if (PQenterPipelineMode(m_conn) != 1)
        throw clientError(m_conn, QString::fromUtf8(envios.front().text));

    // Everything goes out before the one sync. A statement libpq refuses to send is
    // followed by one that fails on the server, so that the server skips what remains and
    // undoes what was sent: the group takes effect as a whole or not at all.
    size_t sent = 0;
    for (; sent < envios.size(); ++sent) {
        Envio &e = envios[sent];
        int ok = 0;
        if (e.prepara)
            ok = PQsendPrepare(m_conn, e.nome.constData(), e.text.constData(),
                               int(e.values.types.size()), e.values.types.data());
        else if (!e.nome.isEmpty())
            ok = PQsendQueryPrepared(m_conn, e.nome.constData(), int(e.values.values.size()),
                                     e.values.values.data(), e.values.lengths.data(),
                                     e.values.formats.data(), 0);
        else
            ok = PQsendQueryParams(m_conn, e.text.constData(), int(e.values.values.size()),
                                   e.values.types.data(), e.values.values.data(),
                                   e.values.lengths.data(), e.values.formats.data(), 0);
        if (ok != 1) {
            sendFailure = clientError(m_conn, QString::fromUtf8(e.text));
            break;
        }
        respostas[sent].sent = true;
    }
    if (sendFailure && sent > 0 && !lost(m_conn) &&
        PQsendQueryParams(m_conn, "SELECT 1/0", 0, nullptr, nullptr, nullptr, nullptr, 0) != 1)
        qCWarning(lcDb) << "could not stop a pipeline that failed to send:"
                        << PQerrorMessage(m_conn);

    bool synced = sent == 0; // nothing sent: nothing to wait for
    if (sent > 0) {
        if (PQpipelineSync(m_conn) != 1)
            throw clientError(m_conn, QString::fromUtf8(envios[sent - 1].text));
        ++m_roundTrips;
        // Each statement's results end with a null; the sync's result closes the group.
        size_t k = 0;
        for (;;) {
            ResultPtr r(PQgetResult(m_conn));
            if (!r) {
                if (lost(m_conn) || k > envios.size() + 1)
                    break;
                ++k;
                continue;
            }
            const auto status = PQresultStatus(r.get());
            if (status == PGRES_PIPELINE_SYNC) {
                synced = true;
                break;
            }
            if (k < sent && !respostas[k].result) {
                respostas[k].status = status;
                respostas[k].result = std::move(r);
            }
        }
    }
    if (!synced)
        throw clientError(m_conn, QString::fromUtf8(envios.front().text));
    if (PQexitPipelineMode(m_conn) != 1)
        throw clientError(m_conn, QString::fromUtf8(envios.front().text));
    return respostas;
}

std::vector<Database::Resposta> Database::sendQueued(std::vector<Envio> &envios,
                                                     std::optional<DbError> &failure,
                                                     size_t pendingCount)
{
    std::vector<Resposta> respostas;
    try {
        respostas = pipeline(envios, failure);
    } catch (const DbError &) {
        forgetTransaction(); // the connection's state is unknown: nothing of it is trusted
        throw;
    }
    // a BEGIN or savepoint that never left still has to go with the next statement
    for (size_t k = 0; k < pendingCount && k < respostas.size(); ++k)
        if (!respostas[k].sent)
            m_pending.push_back(envios[k].text);
    return respostas;
}

std::vector<Result> Database::run(const std::vector<Statement> &statements, bool savepoint)
{
    ensureConnected();
    const bool inTx = inTransaction();
    const bool isTxControl =
        statements.size() == 1 &&
        QStringList{QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK")}.contains(
            statements.front().sql.trimmed().toUpper());
    const bool wrap = savepoint && inTx && !isTxControl;

    // Every value is checked before anything is sent.
    std::vector<Encoded> encoded;
    encoded.reserve(statements.size());
    for (const Statement &st : statements)
        encoded.push_back(encode(st.params));

    const bool algumaPreparada = std::any_of(statements.begin(), statements.end(),
                                             [](const Statement &st) { return st.preparada; });
    // One statement outside a transaction: the plain protocol, one round trip.
    if (!inTx && statements.size() == 1 && !algumaPreparada) {
        const auto &st = statements.front();
        Encoded &e = encoded.front();
        const QByteArray text = st.sql.toUtf8();
        ResultPtr r(PQexecParams(m_conn, text.constData(), int(e.values.size()), e.types.data(),
                                 e.values.data(), e.lengths.data(), e.formats.data(), 0));
        ++m_roundTrips;
        const auto status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw errorOf(r.get(), m_conn, st.sql);
        return {toResult(r.get())};
    }

    // Otherwise a pipeline: [BEGIN / savepoints waiting] [SAVEPOINT] statements [RELEASE].
    std::vector<Envio> envios;
    for (const QByteArray &c : m_pending)
        envios.push_back({c, {}, -1});
    const size_t pendingCount = m_pending.size();
    m_pending.clear();
    size_t savepointAt = envios.size();
    if (wrap)
        envios.push_back({kStatementSavepoint, {}, -1});
    for (size_t i = 0; i < statements.size(); ++i) {
        QByteArray text = statements[i].sql.toUtf8();
        if (!statements[i].preparada) {
            envios.push_back({std::move(text), std::move(encoded[i]), int(i)});
            continue;
        }
        // parsed and planned once per text and parameter types; the name follows the text
        QByteArray chave = text;
        chave.append('\0');
        chave.append(reinterpret_cast<const char *>(encoded[i].types.data()),
                     qsizetype(encoded[i].types.size() * sizeof(Oid)));
        QByteArray nome = m_preparadas.value(chave);
        if (nome.isEmpty()) {
            nome = "expedicao_p" + QByteArray::number(++proximaPreparada);
            Envio parse{text, {}, -1, nome, true, chave};
            parse.values.types = encoded[i].types;
            envios.push_back(std::move(parse));
        }
        envios.push_back({std::move(text), std::move(encoded[i]), int(i), nome});
    }
    if (wrap)
        envios.push_back({QByteArrayLiteral("RELEASE SAVEPOINT expedicao_stmt"), {}, -1});

    std::optional<DbError> failure;
    std::vector<Resposta> respostas = sendQueued(envios, failure, pendingCount);
    // a named statement lives with the session whatever becomes of the transaction
    for (size_t k = 0; k < envios.size() && k < respostas.size(); ++k)
        if (envios[k].prepara && respostas[k].ok())
            m_preparadas.insert(envios[k].chave, envios[k].nome);
    std::vector<Result> results(statements.size());
    for (size_t k = 0; k < envios.size() && !failure; ++k) {
        const int idx = envios[k].statement;
        if (respostas[k].failed())
            failure = errorOf(respostas[k].result.get(), m_conn,
                              idx >= 0 ? statements[idx].sql : QString::fromUtf8(envios[k].text));
        else if (idx >= 0 && respostas[k].ok())
            results[idx] = toResult(respostas[k].result.get());
    }

    if (failure) {
        if (failure->connectionLost()) {
            forgetTransaction();
            throw *failure;
        }
        if (wrap && respostas[savepointAt].ok()) {
            // undo the failed statement only; the transaction goes on
            QString error;
            if (!control("ROLLBACK TO SAVEPOINT expedicao_stmt; RELEASE SAVEPOINT expedicao_stmt",
                         &error))
                // the transaction stays unusable: commit() will refuse it
                qCWarning(lcDb) << "could not undo a failed statement:" << error;
        }
        throw *failure;
    }
    if (isTxControl)
        forgetTransaction();
    return results;
}

Result Database::execReadOnly(const QString &sql, const std::vector<BoundValue> &params)
{
    ensureConnected();
    const bool inTx = inTransaction();
    Encoded values = encode(params);
    const QByteArray timeout =
        "SET LOCAL statement_timeout = " + QByteArray::number(m_readOnlyTimeoutMs);

    std::vector<Envio> envios;
    for (const QByteArray &c : m_pending)
        envios.push_back({c, {}, -1});
    const size_t pendingCount = m_pending.size();
    m_pending.clear();
    const size_t guardAt = envios.size();
    if (inTx) {
        // a transaction can always be made read-only; the savepoint's end undoes the settings
        envios.push_back({kReadSavepoint, {}, -1});
        envios.push_back({QByteArrayLiteral("SET LOCAL transaction_read_only = on"), {}, -1});
    } else {
        envios.push_back({QByteArrayLiteral("BEGIN READ ONLY"), {}, -1});
    }
    envios.push_back({timeout, {}, -1});
    const size_t statementAt = envios.size();
    // the extended protocol takes exactly one statement: "; DELETE ..." cannot ride along
    envios.push_back({sql.toUtf8(), std::move(values), 0});
    if (inTx) {
        envios.push_back({QByteArrayLiteral("ROLLBACK TO SAVEPOINT expedicao_leitura"), {}, -1});
        envios.push_back({QByteArrayLiteral("RELEASE SAVEPOINT expedicao_leitura"), {}, -1});
    } else {
        envios.push_back({QByteArrayLiteral("ROLLBACK"), {}, -1});
    }

    std::optional<DbError> failure;
    std::vector<Resposta> respostas = sendQueued(envios, failure, pendingCount);
    Result result;
    for (size_t k = 0; k < envios.size() && !failure; ++k) {
        if (respostas[k].failed())
            failure = errorOf(respostas[k].result.get(), m_conn,
                              k == statementAt ? sql : QString::fromUtf8(envios[k].text));
        else if (k == statementAt && respostas[k].ok())
            result = toResult(respostas[k].result.get());
    }

    if (failure) {
        if (failure->connectionLost()) {
            forgetTransaction();
            throw *failure;
        }
        // the statement's failure left the (sub)transaction aborted: end what was opened here
        const char *undo = nullptr;
        if (inTx && respostas[guardAt].ok())
            undo = "ROLLBACK TO SAVEPOINT expedicao_leitura; RELEASE SAVEPOINT expedicao_leitura";
        else if (!inTx && PQtransactionStatus(m_conn) != PQTRANS_IDLE)
            undo = "ROLLBACK";
        QString error;
        if (undo && !control(undo, &error))
            qCWarning(lcDb) << "could not end a read-only statement:" << error;
        if (failure->is(sqlstate::QueryCanceled))
            throw DbError(QCoreApplication::translate(
                              "data::Database",
                              "A consulta demorou demais e foi interrompida. Restrinja a condição "
                              "e tente novamente."),
                          failure->sqlState(), failure->tag(), failure->message());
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

Transaction::Transaction(Database &db) : m_db(db)
{
    if (!db.inTransaction()) {
        db.startTransaction();
        m_owner = true;
    } else {
        m_savepoint = db.savepoint();
    }
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        if (m_owner)
            m_db.rollback();
        else
            m_db.rollbackToSavepoint(m_savepoint);
    } catch (const std::exception &e) {
        // the caller's transaction is left unusable: its commit() will refuse it
        qCWarning(lcDb) << "rollback failed:" << e.what();
    }
}

void Transaction::commit()
{
    if (m_done)
        return;
    if (m_owner)
        m_db.commit();
    else
        m_db.releaseSavepoint(m_savepoint);
    m_done = true;
}

} // namespace data
