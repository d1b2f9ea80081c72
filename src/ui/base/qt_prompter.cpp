/*
 * Shows the data layer's prompts as Qt dialogs over the active window and runs modal dialogs
 * through one replaceable hook. message turns a kind into an icon and each recognised answer code
 * into a button, keeping a map from each button back to its code; inputText wraps QInputDialog.
 * runModal and setModalHook share one file-wide hook pointer.
 */
#include "qt_prompter.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {
// Null until setModalHook installs a hook; while it is null, runModal falls back to the dialog's
// own exec().
ModalHook g_modalHook = nullptr;
}

int QtPrompter::message(data::MessageKind kind, const QString &text, const QList<int> &buttons,
                        const QString &title)
{
    QMessageBox box(QApplication::activeWindow());
    switch (kind) {
    case data::MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case data::MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case data::MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case data::MessageKind::Confirmation:
        box.setIcon(QMessageBox::Question);
        break;
    }
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationDisplayName() : title);
    box.setText(text);
    // Each added button remembers its answer code, so the clicked button can be turned back into
    // that code after exec().
    QMap<QAbstractButton *, int> answers;
    for (int b : buttons) {
        QPushButton *button = nullptr;
        switch (b) {
        case data::AnswerOk:
            button = box.addButton(QMessageBox::Ok);
            break;
        case data::AnswerCancel:
            button = box.addButton(QMessageBox::Cancel);
            break;
        case data::AnswerYes:
            button = box.addButton(QObject::tr("&Sim"), QMessageBox::YesRole);
            break;
        case data::AnswerNo:
            button = box.addButton(QObject::tr("&Não"), QMessageBox::NoRole);
            break;
        default:
            break;
        }
        if (button)
            answers.insert(button, b);
    }
    // An empty list, or one holding only unrecognised codes, still gets an Ok button, so the box
    // can always be closed.
    if (answers.isEmpty())
        answers.insert(box.addButton(QMessageBox::Ok), data::AnswerOk);
    box.exec();
    // When clickedButton is null or not in the map, value's default makes the answer AnswerCancel.
    return answers.value(box.clickedButton(), data::AnswerCancel);
}

bool QtPrompter::inputText(const QString &title, const QString &label, QString &value,
                           bool password)
{
    bool ok = false;
    const QString typed =
        QInputDialog::getText(QApplication::activeWindow(), title, label,
                              password ? QLineEdit::Password : QLineEdit::Normal, value, &ok);
    // On cancel the caller's value stays as it was.
    if (ok)
        value = typed;
    return ok;
}

int runModal(QDialog &dialog)
{
    if (g_modalHook)
        return g_modalHook(dialog);
    return dialog.exec();
}

ModalHook setModalHook(ModalHook hook)
{
    ModalHook old = g_modalHook;
    g_modalHook = hook;
    return old;
}

} // namespace ui
