/*
 * Lets code that runs modal dialogs be driven by tests. While a ModalScript lives it is the
 * module's modal hook, so each dialog goes to run: run records the dialog's name, shows it active,
 * hands it to the next queued script and returns its result. The constructor saves the previous
 * script and hook and the destructor restores them, so lifetimes must nest. The key helpers send
 * input to the focused widget and drain events so the effects can be checked at once.
 */
#include "modal_script.h"

#include "qt_prompter.h"

#include <QApplication>
#include <QTest>

namespace testing_support {

namespace {
ModalScript *g_current = nullptr;
int hook(QDialog &d)
{
    // With no live script, a dialog is rejected without being shown.
    return g_current ? g_current->run(d) : QDialog::Rejected;
}
} // namespace

ModalScript::ModalScript() : m_previous(g_current)
{
    g_current = this;
    m_previousHook = ui::setModalHook(&hook);
}

ModalScript::~ModalScript()
{
    ui::setModalHook(m_previousHook);
    g_current = m_previous;
}

int ModalScript::run(QDialog &d)
{
    shown.append(d.objectName());
    d.setResult(0);
    showActive(d);
    if (!scripts.empty()) {
        Script s = std::move(scripts.front());
        scripts.pop_front();
        s(d);
    }
    if (d.isVisible())
        d.reject();
    QApplication::processEvents();
    return d.result();
}

void showActive(QWidget &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    QApplication::processEvents();
}

void press(int key, Qt::KeyboardModifiers mods)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, Qt::Key(key), mods);
    QApplication::processEvents();
}

void type(const QString &text)
{
    for (const QChar c : text) {
        QWidget *target = QApplication::focusWidget();
        if (c.unicode() < 128) {
            QTest::keyClicks(target, QString(c));
        } else { // letters beyond ASCII come as text without a key code, as from a layout
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
    QApplication::processEvents();
}

} // namespace testing_support
