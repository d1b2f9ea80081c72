/*
 * Keeps a query's result in memory as a navigable dataset with a cursor, an edit buffer and
 * Browse, Edit and Insert states; Field reads and writes one column of the current record through
 * its Query. open syncs named parameters with the text, binds them, runs the statement through the
 * Database, and carregar loads rows keeping each row's original values beside its current ones.
 * edit, insert and append fill m_buffer; post writes it at once through applyRow or, when
 * m_cached, only marks the row, for applyUpdates to write and commitUpdates or cancelUpdates to
 * settle. Each query registers with its Database while attached.
 */
#include "query.h"

#include "db_error.h"
#include "sql_text.h"

#include <QCoreApplication>

#include <cmath>

namespace data {

// ---- Field ----------------------------------------------------------------------------

QString Field::fieldName() const
{
    // A column index past the field names yields an empty name rather than an error.
    return m_q->fieldNames().value(m_col);
}
QVariant Field::value() const
{
    // Reads through currentValue, so in Edit or Insert a Field sees the edit buffer, not the
    // stored row.
    return m_q->currentValue(m_col);
}
QVariant Field::oldValue() const
{
    return m_q->oldValue(m_col);
}
bool Field::isNull() const
{
    return value().isNull();
}
void Field::setValue(const QVariant &v)
{
    m_q->setCurrentValue(m_col, v);
}

QString Field::asString() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::Double: {
        // Whole doubles below 1e15 in magnitude print without a decimal part (42.0 gives "42");
        // others print with up to 15 significant digits, so 0.1 gives "0.1" rather than a long
        // binary expansion.
        const double d = v.toDouble();
        if (d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(qlonglong(d));
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // A date-time at exactly midnight is shown as a bare date, the same as a QDate value.
        if (dt.time() == QTime(0, 0))
            return dt.toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::Bool:
        // Booleans read as "True"/"False" with a capital letter, unlike QVariant's own lowercase
        // text.
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

qlonglong Field::asInteger() const
{
    const QVariant v = value();
    // Null reads as 0, just as asFloat reads null as 0.0 and asString as an empty string.
    if (v.isNull())
        return 0;
    if (v.metaType().id() == QMetaType::Double)
        return qlonglong(std::llround(v.toDouble()));
    if (v.metaType().id() == QMetaType::QString) {
        bool ok = false;
        // Text is trimmed before parsing, so " 12 " gives 12; text that is not an integer throws
        // instead of reading as 0.
        const qlonglong n = v.toString().trimmed().toLongLong(&ok);
        if (!ok)
            throw AppError(
                QCoreApplication::translate("data::Query", "'%1' não é um valor inteiro válido.")
                    .arg(v.toString()));
        return n;
    }
    return v.toLongLong();
}

double Field::asFloat() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0.0;
    if (v.metaType().id() == QMetaType::QString) {
        bool ok = false;
        // A decimal comma is accepted: "3,5" reads as 3.5.
        const double d = v.toString().trimmed().replace(u',', u'.').toDouble(&ok);
        if (!ok)
            throw AppError(
                QCoreApplication::translate("data::Query", "'%1' não é um valor numérico válido.")
                    .arg(v.toString()));
        return d;
    }
    return v.toDouble();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    // a date is midnight of its day, as a plain date-time (no zone: every midnight exists)
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0), Qt::UTC);
    return v.toDateTime();
}

bool Field::asBoolean() const
{
    const QVariant v = value();
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    // Anything not a bool is true when its asInteger is nonzero, so text that is not an integer
    // throws here as well.
    return asInteger() != 0;
}

// ---- Query ----------------------------------------------------------------------------

Query::Query(Database &db, QObject *parent) : QObject(parent), m_db(&db)
{
    // Registration lets the Database reach this query; the destructor unregisters only while it is
    // still attached.
    m_db->registerDataset(this);
}

Query::~Query()
{
    if (m_db)
        m_db->unregisterDataset(this);
}

void Query::detachDatabase()
{
    // Once detached, open and execSql throw and the destructor no longer unregisters.
    m_db = nullptr;
    m_state = State::Inactive;
}

void Query::setSql(const QString &text)
{
    // Changing the text closes an open result first, sending the reload signals.
    if (active())
        close();
    m_sql = text.split(u'\n');
}

QVector<Param> &Query::params()
{
    syncParams();
    return m_params;
}

void Query::syncParams()
{
    const QString text = sqlText();
    // The list is rebuilt only when the text changed since the last sync; m_paramsFor holds the
    // text it was built from.
    if (text == m_paramsFor)
        return;
    const PreparedText p = rewriteParams(text);
    QVector<Param> fresh;
    for (const QString &name : p.names) {
        Param param;
        param.name = name;
        // Value and type carry over by case-insensitive name, so a parameter set before a text
        // change keeps its value when the new text still names it.
        for (const Param &old : std::as_const(m_params)) {
            if (old.name.compare(name, Qt::CaseInsensitive) == 0) {
                param.value = old.value;
                param.dataType = old.dataType;
            }
        }
        fresh.append(param);
    }
    m_params = fresh;
    m_paramsFor = text;
}

Param *Query::findParam(const QString &name)
{
    syncParams();
    for (Param &p : m_params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

Param &Query::paramByName(const QString &name)
{
    if (Param *p = findParam(name))
        return *p;
    throw DbError(
        QCoreApplication::translate("data::Query", "Parâmetro '%1' não encontrado.").arg(name), {},
        statementTag(sqlText()));
}

Statement Query::bound() const
{
    // Each name in the text binds to the value and type of the parameter of that name, ignoring
    // case; a name with no parameter gets a default BoundValue.
    return namedStatementWith(sqlText(), [this](const QString &name) {
        BoundValue b;
        for (const Param &p : m_params) {
            if (p.name.compare(name, Qt::CaseInsensitive) == 0) {
                b.value = p.value;
                b.type = p.dataType;
            }
        }
        return b;
    });
}

void Query::open()
{
    if (!m_db)
        throw DbError(QCoreApplication::translate("data::Query", "Consulta sem banco de dados."));
    // Opening an already active query does nothing; refresh rereads it.
    if (active())
        return;
    syncParams();
    const Statement st = bound();
    // aboutToReload comes before the statement runs; on failure the result is emptied and reloaded
    // is still emitted before the exception propagates, so listeners always see the pair.
    emit aboutToReload();
    Result r;
    try {
        r = m_readOnly ? m_db->execReadOnly(st.sql, st.params) : m_db->exec(st.sql, st.params);
    } catch (...) {
        m_rows.clear();
        m_fields.clear();
        m_types.clear();
        m_cur = -1;
        m_eof = m_bof = true;
        emit reloaded();
        throw;
    }
    carregar(std::move(r));
}

void Query::carregar(Result &&r)
{
    // Each row starts Unmodified with values and original equal; original is what ":OLD_" names
    // bind to when writing.
    m_fields = std::move(r.m_names);
    m_types = std::move(r.m_types);
    m_rows.clear();
    m_rows.reserve(r.m_rows.size());
    for (auto &values : r.m_rows)
        m_rows.append(Row{values, values, RowStatus::Unmodified});
    m_deleted.clear();
    m_state = State::Browse;
    // The cursor starts on the first row, or at -1 with eof set when the result is empty; bof
    // starts true either way.
    m_cur = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
    emit reloaded();
    emit currentRowChanged(m_cur);
}

void Query::close()
{
    // Already inactive with no rows: no reload signals are sent.
    if (!active() && m_rows.isEmpty())
        return;
    emit aboutToReload();
    m_rows.clear();
    m_deleted.clear();
    m_fields.clear();
    m_types.clear();
    m_state = State::Inactive;
    m_cur = -1;
    m_eof = m_bof = true;
    emit reloaded();
}

void Query::refresh()
{
    const int keep = m_cur;
    close();
    open();
    // The cursor position survives a refresh, clamped: at row 7 with 5 rows read back, it lands on
    // row 4.
    if (keep >= 0 && !m_rows.isEmpty())
        setCurrent(std::min(keep, int(m_rows.size()) - 1));
}

qlonglong Query::execSql()
{
    if (!m_db)
        throw DbError(QCoreApplication::translate("data::Query", "Consulta sem banco de dados."));
    syncParams();
    const Statement st = bound();
    // Runs the text as a command through exec even when m_readOnly is set, returning the rows
    // affected and leaving the loaded rows alone.
    return m_db->exec(st.sql, st.params).rowsAffected();
}

void Query::setCurrent(int row)
{
    // Moving to the same row sends no signal.
    if (row == m_cur)
        return;
    m_cur = row;
    emit currentRowChanged(m_cur);
}

void Query::requireBrowse(const char *what) const
{
    if (m_state == State::Edit || m_state == State::Insert)
        throw AppError(
            QCoreApplication::translate("data::Query", "Registro em edição: %1 não permitido.")
                .arg(QString::fromLatin1(what)));
}

void Query::requireActive() const
{
    if (!active())
        throw AppError(QCoreApplication::translate("data::Query", "A consulta não está aberta."));
}

void Query::first()
{
    // Moving the cursor while editing or inserting posts the pending record first, which can write
    // to the database and throw before the cursor moves.
    if (m_state == State::Edit || m_state == State::Insert)
        post();
    m_bof = true;
    m_eof = m_rows.isEmpty();
    setCurrent(m_rows.isEmpty() ? -1 : 0);
}

void Query::next()
{
    if (m_state == State::Edit || m_state == State::Insert)
        post();
    m_bof = false;
    // At the last row next only sets eof; the cursor stays on that row.
    if (m_cur + 1 >= m_rows.size()) {
        m_eof = true;
        return;
    }
    setCurrent(m_cur + 1);
}

void Query::prior()
{
    if (m_state == State::Edit || m_state == State::Insert)
        post();
    m_eof = false;
    // At the first row, or with no rows, prior only sets bof.
    if (m_cur <= 0) {
        m_bof = true;
        return;
    }
    setCurrent(m_cur - 1);
}

void Query::last()
{
    if (m_state == State::Edit || m_state == State::Insert)
        post();
    m_eof = true;
    m_bof = m_rows.isEmpty();
    // With no rows this makes the cursor -1.
    setCurrent(int(m_rows.size()) - 1);
}

void Query::setRecNo(int row)
{
    // A row out of range is ignored without posting or moving.
    if (row < 0 || row >= m_rows.size())
        return;
    if (m_state == State::Edit || m_state == State::Insert)
        post();
    m_eof = m_bof = false;
    setCurrent(row);
}

bool Query::locate(const QString &fieldName, const QVariant &value)
{
    const int col = findField(fieldName);
    if (col < 0)
        throw DbError(
            QCoreApplication::translate("data::Query", "Campo %1 não encontrado.").arg(fieldName));
    // Scans stored values, not the edit buffer: equal QVariants match; otherwise two non-null
    // values match numerically when both convert to double (5 matches "5.0"), else by text. The
    // first match becomes current through setRecNo, which posts pending edits.
    for (int i = 0; i < m_rows.size(); ++i) {
        const QVariant &v = m_rows[i].values[col];
        bool same = v == value;
        if (!same && !v.isNull() && !value.isNull()) {
            bool a = false, b = false;
            const double x = v.toDouble(&a), y = value.toDouble(&b);
            same = (a && b) ? x == y : v.toString() == value.toString();
        }
        if (same) {
            setRecNo(i);
            return true;
        }
    }
    return false;
}

int Query::findField(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Field Query::fieldByName(const QString &name)
{
    const int col = findField(name);
    if (col < 0)
        throw DbError(
            QCoreApplication::translate("data::Query", "Campo %1 não encontrado.").arg(name), {},
            statementTag(sqlText()));
    return Field(this, col);
}

QVariant Query::value(int row, int col) const
{
    // Only Edit shows the buffer on its row; a record being inserted is not in m_rows until post.
    if (row == m_cur && (m_state == State::Edit))
        return m_buffer.value(col);
    return m_rows.value(row).values.value(col);
}

QVariant Query::currentValue(int col) const
{
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer.value(col);
    if (m_cur < 0 || m_cur >= m_rows.size())
        return {};
    return m_rows[m_cur].values.value(col);
}

QVariant Query::oldValue(int col) const
{
    // A record being inserted has no old value.
    if (m_state == State::Insert || m_cur < 0 || m_cur >= m_rows.size())
        return {};
    return m_rows[m_cur].original.value(col);
}

bool Query::currentFieldModified(int col) const
{
    // A field counts as changed when its text or its nullness differs, so null against an empty
    // string is a change.
    if (m_state == State::Edit)
        return m_buffer.value(col).toString() != m_rows[m_cur].values.value(col).toString() ||
               m_buffer.value(col).isNull() != m_rows[m_cur].values.value(col).isNull();
    if (m_state == State::Insert)
        return !m_buffer.value(col).isNull();
    return false;
}

void Query::setCurrentValue(int col, const QVariant &v)
{
    if (m_state != State::Edit && m_state != State::Insert)
        throw AppError(QCoreApplication::translate("data::Query",
                                                   "A consulta não está em edição ou inclusão."));
    if (col < 0 || col >= m_buffer.size())
        throw AppError(QCoreApplication::translate("data::Query", "Campo inexistente."));
    m_buffer[col] = v;
    // Only Edit has a stored row to repaint; both states announce the record change.
    if (m_state == State::Edit)
        emit rowDataChanged(m_cur);
    emit recordChanged();
}

void Query::edit()
{
    requireActive();
    // Editing again keeps the current buffer.
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (m_cur < 0)
        throw AppError(QCoreApplication::translate("data::Query", "Não há registro para alterar."));
    // The buffer is a copy; the stored row is untouched until post.
    m_buffer = m_rows[m_cur].values;
    m_state = State::Edit;
    emit recordChanged();
}

void Query::insert()
{
    requireActive();
    if (m_state == State::Edit || m_state == State::Insert)
        post();
    // The new record starts with every field null, one slot per field.
    m_buffer = QVector<QVariant>(m_fields.size());
    // Insert places the record at the cursor, row 0 when there is none; append moves the target to
    // the end after this.
    m_insertAt = std::max(m_cur, 0);
    m_state = State::Insert;
    emit recordChanged();
}

void Query::append()
{
    insert();
    m_insertAt = int(m_rows.size());
}

void Query::post()
{
    // beforePost runs only when there is something to post and before any write, so it can still
    // change the buffer or throw to stop the post.
    if ((m_state == State::Edit || m_state == State::Insert) && beforePost)
        beforePost(*this);
    if (m_state == State::Edit) {
        Row &row = m_rows[m_cur];
        // Without caching the change is written now and becomes the row's original; if the write
        // throws, the row and the Edit state are left as they were.
        if (!m_cached) {
            Row changed = row;
            changed.values = m_buffer;
            applyRow(changed, RowStatus::Modified);
            row.values = m_buffer;
            row.original = m_buffer;
        } else {
            row.values = m_buffer;
            if (row.status == RowStatus::Unmodified)
                row.status = RowStatus::Modified;
        }
        m_state = State::Browse;
        emit rowDataChanged(m_cur);
    } else if (m_state == State::Insert) {
        // An inserted row's original is all null.
        Row row{m_buffer, QVector<QVariant>(m_fields.size()), RowStatus::Inserted};
        if (!m_cached) {
            applyRow(row, RowStatus::Inserted);
            row.status = RowStatus::Unmodified;
            row.original = row.values;
        }
        const int at = std::clamp(m_insertAt, 0, int(m_rows.size()));
        m_rows.insert(at, row);
        m_state = State::Browse;
        emit rowsInserted(at);
        // Resetting the cursor makes setCurrent signal even when the new row's index equals the
        // old one.
        m_cur = -1;
        setCurrent(at);
        m_eof = m_bof = false;
    } else {
        return;
    }
    emit recordChanged();
}

void Query::cancel()
{
    if (m_state == State::Edit || m_state == State::Insert) {
        const bool wasEdit = m_state == State::Edit;
        m_state = State::Browse;
        // Stored rows never changed, so discarding the buffer is enough; only Edit has a row to
        // repaint.
        m_buffer.clear();
        if (wasEdit)
            emit rowDataChanged(m_cur);
        emit recordChanged();
    }
}

void Query::deleteRecord()
{
    requireActive();
    // Deleting an unposted insert only discards it.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    // Pending edits are discarded, not posted, before the delete.
    cancel();
    if (m_cur < 0)
        throw AppError(QCoreApplication::translate("data::Query", "Não há registro para excluir."));
    Row row = m_rows[m_cur];
    // Without caching the delete is written now; cached, a row inserted since loading just
    // disappears, and others wait in m_deleted for applyUpdates.
    if (!m_cached) {
        applyRow(row, RowStatus::Deleted);
    } else if (row.status != RowStatus::Inserted) {
        row.status = RowStatus::Deleted;
        m_deleted.append(row);
    }
    const int at = m_cur;
    m_rows.removeAt(at);
    emit rowRemoved(at);
    m_cur = -1;
    // The cursor keeps its index, now the next row, or the new last row: deleting index 4 of five
    // rows makes index 3 current.
    setCurrent(m_rows.isEmpty() ? -1 : std::min(at, int(m_rows.size()) - 1));
    m_eof = m_rows.isEmpty();
    emit recordChanged();
}

bool Query::updatesPending() const
{
    if (!m_deleted.isEmpty())
        return true;
    for (const Row &r : m_rows)
        if (r.status != RowStatus::Unmodified)
            return true;
    return false;
}

void Query::applyRow(const Row &row, RowStatus status)
{
    if (!m_update)
        throw AppError(QCoreApplication::translate("data::Query",
                                                   "Esta consulta não permite gravar alterações."));
    QString text = status == RowStatus::Modified   ? m_update->modifySql
                   : status == RowStatus::Inserted ? m_update->insertSql
                                                   : m_update->deleteSql;
    // With no modify text but a table name, the UPDATE is built from the changed columns; when
    // none changed nothing runs.
    if (status == RowStatus::Modified && text.trimmed().isEmpty() && !m_update->table.isEmpty()) {
        text = changedFieldsUpdate(row);
        if (text.isEmpty())
            return; // nothing the user changed
    }
    if (text.trimmed().isEmpty())
        throw AppError(QCoreApplication::translate("data::Query",
                                                   "Esta consulta não permite esta alteração."));
    // ":FIELD" is the value now, ":OLD_FIELD" the value as read
    const Statement st = namedStatementWith(text, [&](const QString &name) {
        // A name not matching a field throws; every value binds with FieldType::Auto.
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const int col = findField(old ? name.mid(4) : name);
        if (col < 0)
            throw DbError(
                QCoreApplication::translate("data::Query", "Campo %1 não encontrado.").arg(name),
                {}, statementTag(text));
        return BoundValue{old ? row.original.value(col) : row.values.value(col), FieldType::Auto};
    });
    const Result r = m_db->exec(st.sql, st.params);
    // Exactly one row must be affected; zero or several rows are reported as a change by another
    // station.
    if (r.rowsAffected() != 1)
        throw DbError(QCoreApplication::translate(
                          "data::Query", "O registro foi alterado ou excluído por outra estação. "
                                         "Atualize os dados e tente novamente."),
                      QLatin1String(sqlstate::ChangedByAnotherStation), statementTag(text));
}

QString Query::changedFieldsUpdate(const Row &row) const
{
    // the names are written into the statement: they must be names, never SQL
    auto nome = [](const QString &n, bool qualified) {
        if (!(qualified ? isQualifiedIdentifier(n) : isIdentifier(n)))
            throw AppError(
                QCoreApplication::translate("data::Query", "Nome de tabela ou campo inválido: %1")
                    .arg(n));
        return n;
    };
    const QString table = nome(m_update->table, true);
    QStringList sets;
    QStringList checks;
    // Only writableFields are compared, each as changed when its nullness or text differs from the
    // value read.
    for (const QString &name : m_update->writableFields) {
        nome(name, false);
        const int col = findField(name);
        if (col < 0)
            throw DbError(
                QCoreApplication::translate("data::Query", "Campo %1 não encontrado.").arg(name));
        const QVariant &now = row.values.value(col);
        const QVariant &was = row.original.value(col);
        if (now.isNull() != was.isNull() || now.toString() != was.toString()) {
            sets.append(QStringLiteral("%1 = :%1").arg(name));
            // the column must still hold what this station read: another station's value
            // is never overwritten silently
            checks.append(QStringLiteral("%1 IS NOT DISTINCT FROM :OLD_%1").arg(name));
        }
    }
    if (sets.isEmpty())
        return {};
    QStringList keys;
    // Keys bind their values as read, so a row whose key changed is still found.
    for (const QString &k : m_update->keyFields)
        keys.append(QStringLiteral("%1 = :OLD_%1").arg(nome(k, false)));
    if (keys.isEmpty())
        throw AppError(
            QCoreApplication::translate("data::Query", "A tabela %1 não tem chave para gravar.")
                .arg(table));
    // With key ID and a changed PRECO this gives "UPDATE T SET PRECO = :PRECO WHERE ID = :OLD_ID
    // AND PRECO IS NOT DISTINCT FROM :OLD_PRECO".
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(table, sets.join(QStringLiteral(", ")), (keys + checks).join(QStringLiteral(" AND ")));
}

void Query::applyUpdates()
{
    if (m_state == State::Edit || m_state == State::Insert)
        post();
    // Deletes run first, then modified and inserted rows in row order. Nothing is marked as
    // written here: commitUpdates must follow, and a throw part-way leaves the earlier statements
    // executed and every status unchanged.
    for (const Row &r : std::as_const(m_deleted))
        applyRow(r, RowStatus::Deleted);
    for (const Row &r : std::as_const(m_rows))
        if (r.status == RowStatus::Modified || r.status == RowStatus::Inserted)
            applyRow(r, r.status);
}

void Query::commitUpdates()
{
    // Accepts the cached changes as written; no statement runs.
    m_deleted.clear();
    for (Row &r : m_rows) {
        r.status = RowStatus::Unmodified;
        r.original = r.values;
    }
}

void Query::cancelUpdates()
{
    cancel();
    bool changed = !m_deleted.isEmpty();
    // Walks backward so removeAt never shifts a row not yet visited.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        Row &r = m_rows[i];
        if (r.status == RowStatus::Inserted) {
            m_rows.removeAt(i);
            changed = true;
        } else if (r.status == RowStatus::Modified) {
            r.values = r.original;
            r.status = RowStatus::Unmodified;
            changed = true;
        }
    }
    for (Row &r : m_deleted) {
        // a row changed and then deleted comes back as it was read
        r.values = r.original;
        r.status = RowStatus::Unmodified;
        // Deleted rows return at the end, not at their old positions.
        m_rows.append(r);
    }
    m_deleted.clear();
    // Listeners get a full reload, and the cursor returns to the first row, only when something
    // changed.
    if (changed) {
        emit aboutToReload();
        emit reloaded();
        m_cur = -1;
        setCurrent(m_rows.isEmpty() ? -1 : 0);
    }
    emit recordChanged();
}

void Query::replaceCurrentRow(const QVector<QVariant> &values)
{
    // Refused while editing or inserting; the values become both current and original, so they no
    // longer count as a change, though the row's status is left as it was.
    requireBrowse("atualizar");
    if (m_cur < 0)
        return;
    Row &row = m_rows[m_cur];
    // Copies only the columns both have; extra values are ignored.
    for (int i = 0; i < row.values.size() && i < values.size(); ++i)
        row.values[i] = values[i];
    row.original = row.values;
    emit rowDataChanged(m_cur);
    emit recordChanged();
}

Statement Query::preparedStatement()
{
    // a read-only query holds text a person typed: it opens alone, under its own guard
    if (m_readOnly)
        throw AppError(QCoreApplication::translate(
            "data::Query", "Uma consulta somente leitura não pode ser enviada em lote."));
    syncParams();
    return bound();
}

void Query::openWith(Result r)
{
    // Loads a result run elsewhere as open would, without needing a database; refused while
    // editing or inserting.
    requireBrowse("abrir");
    emit aboutToReload();
    carregar(std::move(r));
}

} // namespace data
