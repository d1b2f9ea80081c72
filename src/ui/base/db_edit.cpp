/*
 * Converts between field values and the text an edit box shows, and keeps a TDBEdit line edit in
 * step with one field of a query's current record. Loading runs from the query's recordChanged,
 * currentRowChanged and reloaded signals through carrega and textoDoCampo into the box. Typing
 * runs from textEdited through grava and valorDoTexto into the record, putting it into edit first.
 * The m_gravando flag is shared by both paths and stops the query's own change signals from
 * reloading the box while a typed value is being written.
 */
#include "db_edit.h"

#include "guard.h"
#include "query.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLocale>

namespace ui {

QString textoDoCampo(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    switch (valor.metaType().id()) {
    case QMetaType::Double: {
        // Six decimals, then trailing zeros and a bare point are dropped: 2.5 gives "2.500000" and
        // then "2.5", and 3.0 gives "3".
        QString t = QString::number(valor.toDouble(), 'f', 6);
        if (t.contains(u'.')) {
            while (t.endsWith(u'0'))
                t.chop(1);
            if (t.endsWith(u'.'))
                t.chop(1);
        }
        // the decimal separator of the person's language, no thousands separators
        return t.replace(u'.', QLocale().decimalPoint());
    }
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        // A date-time at midnight shows as a date alone, so a date kept in a timestamp field reads
        // like one in a date field.
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        return valor.toString();
    }
}

QVariant valorDoTexto(const QString &texto, int tipoDoCampo)
{
    const QString t = texto.trimmed();
    // Blank or whitespace-only text clears the field to a null value.
    if (t.isEmpty())
        return {};
    const auto tipo = data::FieldType(tipoDoCampo);
    switch (tipo) {
    case data::FieldType::Integer: {
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        return ok ? QVariant(n) : QVariant(texto); // the server's message tells what is wrong
    }
    case data::FieldType::Float: {
        // written in the person's language: "1.234,5" in Portuguese and Spanish (a text
        // without a comma is read as typed), "1,234.5" in English
        const QLocale l;
        QString n = t;
        if (l.decimalPoint() == QLatin1String(",")) {
            if (n.contains(u',')) {
                n.remove(u'.');
                n.replace(u',', u'.');
            }
        } else {
            // With a point decimal, only the group separator is removed: "1,234.5" becomes
            // "1234.5".
            n.remove(l.groupSeparator());
        }
        bool ok = false;
        const double d = n.toDouble(&ok);
        return ok ? QVariant(d) : QVariant(texto);
    }
    case data::FieldType::Date:
    case data::FieldType::DateTime: {
        // Only the date format is accepted, so a text with a time part fails here and is passed on
        // as typed.
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            return QVariant(texto);
        // A date-time field gets midnight of the typed day.
        return tipo == data::FieldType::Date ? QVariant(d) : QVariant(d.startOfDay());
    }
    default:
        return QVariant(texto);
    }
}

TDBEdit::TDBEdit(QWidget *parent) : QLineEdit(parent)
{
    // textEdited fires only on typing, not on the setText in carrega, so showing a record never
    // writes it back.
    connect(this, &QLineEdit::textEdited, this, guarded([this](const QString &t) { grava(t); }));
}

void TDBEdit::setDataField(data::Query *query, const QString &campo)
{
    // The connections of a previous binding are dropped, so a rebound box stops following the old
    // query.
    for (const auto &c : std::as_const(m_ligacoes))
        disconnect(c);
    m_ligacoes.clear();
    m_query = query;
    m_campo = campo;
    if (query) {
        const auto carrega = guarded([this] { this->carrega(); });
        m_ligacoes << connect(query, &data::Query::recordChanged, this, carrega)
                   << connect(query, &data::Query::currentRowChanged, this, carrega)
                   << connect(query, &data::Query::reloaded, this, carrega);
    }
    // Shows the new field's value at once, or empties the box when query is null.
    carrega();
}

int TDBEdit::coluna() const
{
    // A null or inactive query gives -1, and carrega and grava treat any negative column as no
    // field.
    return m_query && m_query->active() ? m_query->findField(m_campo) : -1;
}

void TDBEdit::carrega()
{
    // This is skipped while grava writes, so the change signals from edit and setCurrentValue
    // can't replace the text being typed.
    if (m_gravando)
        return;
    const int col = coluna();
    const QString t = col >= 0 ? textoDoCampo(m_query->currentValue(col)) : QString();
    // setText runs only on a difference, which keeps the cursor and selection when the value is
    // unchanged.
    if (t != text())
        setText(t);
}

void TDBEdit::grava(const QString &texto)
{
    const int col = coluna();
    // A query in browse with no current record (recNo below zero) has nothing to edit.
    if (col < 0 || (m_query->state() == data::Query::State::Browse && m_query->recNo() < 0)) {
        // no record to write to: the typing is refused, as by a box without data
        QApplication::beep();
        // Puts back the field's text, undoing the keystroke.
        carrega();
        return;
    }
    m_gravando = true;
    // The flag is cleared on every way out, including when edit or setCurrentValue throws.
    const auto fim = qScopeGuard([this] { m_gravando = false; });
    if (m_query->state() == data::Query::State::Browse)
        m_query->edit();
    m_query->setCurrentValue(col, valorDoTexto(texto, int(m_query->fieldType(col))));
}

void TDBEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    // leaving the window or opening a menu is not leaving the field
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    if (OnExit) {
        // The handler is copied first, so it may replace or clear OnExit without destroying the
        // function that is running.
        const auto saida = OnExit;
        guard(saida);
    }
}

} // namespace ui
