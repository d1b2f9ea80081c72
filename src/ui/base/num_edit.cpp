/*
 * Keeps a number only in the line edit's text and changes its format with the focus: fixed-point
 * with the locale's decimal separator while focused, and the locale's grouped form otherwise.
 * Value parses the text again on every call. keyPressEvent sends control keys to QLineEdit,
 * refuses unwanted ones with a beep and passes each printable character to tratarCaractere, which
 * inserts it, moves the caret, toggles the sign or beeps. Losing the focus reformats the text,
 * checks the range (bringing the focus back when it fails) and otherwise runs OnExit.
 */
#include "num_edit.h"

#include "guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>

#include <cmath>

namespace ui {

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent)
{
    QLineEdit::setAlignment(FAlignment | Qt::AlignVCenter);
    // Empty text parses as 0, so a new box shows zero in its display format, for example "0,00".
    mostraSemFoco();
}

QChar TNumEdit::separador() const
{
    const QString p = QLocale().decimalPoint();
    // Falls back to a comma when the locale gives no decimal point.
    return p.isEmpty() ? QChar(u',') : p.front();
}

void TNumEdit::beep()
{
    QApplication::beep();
    emit beeped();
}

double TNumEdit::Value() const
{
    // digits and the first decimal separator; a leading "-" makes it negative
    const QString t = text().trimmed();
    const QChar sep = separador();
    QString numero;
    bool temSeparador = false;
    // Group separators and any other character are ignored. In a comma-decimal locale "-1.234,56"
    // becomes "1234.56", read as -1234.56, and "1,2,3" becomes "1.23".
    for (const QChar c : t) {
        if (c.isDigit()) {
            numero += c;
        } else if (c == sep && !temSeparador) {
            numero += u'.';
            temSeparador = true;
        }
    }
    bool ok = false;
    const double v = numero.toDouble(&ok);
    if (!ok)
        return 0.0;
    // The sign comes only from the first character of the trimmed text.
    return t.startsWith(u'-') ? -v : v;
}

QString TNumEdit::textoFixo(double v) const
{
    // A negative decimal count is treated as 0.
    QString t = QString::number(v, 'f', std::max(FDecimals, 0));
    return t.replace(u'.', separador());
}

QString TNumEdit::textoExibido(double v) const
{
    if (!FShowSeparator)
        return textoFixo(v);
    QLocale l;
    // Group separators are switched on even when the default locale omits them.
    l.setNumberOptions(l.numberOptions() & ~QLocale::OmitGroupSeparator);
    return l.toString(v, 'f', std::max(FDecimals, 0));
}

void TNumEdit::setValue(double v)
{
    // The format follows the focus, so a value set while typing stays editable.
    setText(hasFocus() ? textoFixo(v) : textoExibido(v));
}

void TNumEdit::setDecimals(int decimals)
{
    // The value is read with the old format before FDecimals changes, then written again with the
    // new count of decimals.
    const double v = Value();
    FDecimals = std::max(decimals, 0);
    setValue(v);
}

void TNumEdit::setAlignment(Qt::Alignment a)
{
    FAlignment = a;
    QLineEdit::setAlignment(a | Qt::AlignVCenter);
}

void TNumEdit::mostraSemFoco()
{
    setText(textoExibido(Value()));
}

void TNumEdit::changeEvent(QEvent *e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        // a disabled box shows its value in grey
        QPalette p = palette();
        // Enabling the box again brings back the application palette's text colour.
        p.setColor(QPalette::Text,
                   isEnabled() ? QApplication::palette().color(QPalette::Text) : QColor(Qt::gray));
        setPalette(p);
    }
}

void TNumEdit::keyPressEvent(QKeyEvent *e)
{
    const QString t = e->text();
    const int key = e->key();
    // A read-only box gets every key unchanged, so selection and copying still work.
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // keys without a character (arrows, Home, Delete, Tab, Enter) keep their meaning
    if (t.isEmpty() || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
        key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // Copy, paste and cut go straight to QLineEdit.
    if (ctrl && (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (key == Qt::Key_Backspace) {
        if (text().startsWith(u'-') && cursorPosition() == 0 && !hasSelectedText()) {
            beep();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Any other Ctrl combination, and text of more than one character such as input-method
    // strings, is refused.
    if (ctrl || t.size() != 1) {
        beep();
        return;
    }
    tratarCaractere(t.front());
}

// Applies a typed character by the box's rules; returns whether it changed the text.
bool TNumEdit::tratarCaractere(QChar c)
{
    const QChar sep = separador();
    // Both "," and "." become the locale's separator.
    if (c == u',' || c == u'.')
        c = sep;
    if (!c.isDigit() && c != sep && c != u'-') {
        beep();
        return false;
    }
    const QString atual = text();
    const int pos = cursorPosition();
    const bool selecao = hasSelectedText();
    // Only a '-' may be typed in front of a leading minus sign.
    if (atual.startsWith(u'-') && pos == 0 && !selecao && c != u'-') {
        beep();
        return false;
    }
    if (c == sep) {
        // A box with no decimals takes no separator.
        if (FDecimals == 0) {
            beep();
            return false;
        }
        const qsizetype existente = atual.indexOf(sep);
        // A separator inside the selection is about to be replaced, so a new one may be typed.
        const bool substituiSeparador = selecao && existente >= selectionStart() &&
                                        existente < selectionStart() + selectedText().size();
        if (existente >= 0 && !substituiSeparador) {
            // The existing separator is kept and the caret jumps past it: in "12,50" with the
            // caret at 1, typing ',' puts the caret at 3.
            setCursorPosition(int(existente) + 1);
            return false;
        }
        insert(QString(sep));
        return true;
    }
    if (c == u'-') {
        // With the whole text selected, '-' replaces it and starts a negative number.
        if (selecao && selectedText() == atual) {
            insert(QStringLiteral("-"));
            return true;
        }
        // Toggles the sign and moves the caret by one so it stays beside the same digit.
        if (atual.startsWith(u'-')) {
            setText(atual.mid(1));
            setCursorPosition(std::max(pos - 1, 0));
        } else {
            setText(u'-' + atual);
            setCursorPosition(pos + 1);
        }
        return true;
    }
    // a digit
    const qsizetype s = atual.indexOf(sep);
    // When every decimal place is already filled, a digit overwrites. With 2 decimals and "3,14",
    // the caret at 2 selects '1', so typing 9 gives "3,94"; at the end of the text the digit is
    // refused.
    if (s >= 0 && pos > s && !selecao && atual.size() - s - 1 >= FDecimals) {
        if (pos >= atual.size()) {
            beep();
            return false;
        }
        // all decimals typed: the digit takes the place of the one after the caret
        setSelection(pos, 1);
        insert(QString(c));
        return true;
    }
    insert(QString(c));
    return true;
}

void TNumEdit::focusInEvent(QFocusEvent *e)
{
    // The value is read before the base handling and the text rewritten without group separators;
    // everything is selected, so typing replaces it.
    const double v = Value();
    QLineEdit::focusInEvent(e);
    setText(textoFixo(v));
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    const double v = Value();
    mostraSemFoco();
    // Switching windows or opening a pop-up only reformats; the range check and OnExit wait until
    // the focus really moves.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    // Both limits at zero turn the check off; with a range of 1 to 10, a value of 12 fails.
    if ((FMaxValue != 0 || FMinValue != 0) && (v > FMaxValue || v < FMinValue)) {
        if (FOnOutOfRange)
            guard(FOnOutOfRange);
        else
            beep();
        // the value must be corrected here before the person goes on
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Queued, so the focus returns only after the current focus change has finished.
                setFocus(Qt::OtherFocusReason);
                selectAll();
            },
            Qt::QueuedConnection);
        return;
    }
    if (OnExit) {
        const auto saida = OnExit;
        guard(saida);
    }
}

void TNumEdit::mousePressEvent(QMouseEvent *e)
{
    // A click that gives the box its focus selects everything on release, after the base has
    // placed the caret; a click in a box that already has the focus only moves the caret.
    m_selecionarTudo = !hasFocus();
    QLineEdit::mousePressEvent(e);
}

void TNumEdit::mouseReleaseEvent(QMouseEvent *e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (m_selecionarTudo)
        selectAll();
    m_selecionarTudo = false;
}

} // namespace ui
