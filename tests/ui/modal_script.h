#pragma once

#include "qt_prompter.h"

#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>

namespace testing_support {

// Answers the module's modal windows the way a person would: the window is shown (so its
// show step runs), the next script acts on it, and its result goes back to the caller. A
// window left open by its script is cancelled.
class ModalScript
{
public:
    using Script = std::function<void(QDialog &)>;
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript &) = delete;
    ModalScript &operator=(const ModalScript &) = delete;

    std::deque<Script> scripts;
    QStringList shown; // object names of the windows shown, in order

    int run(QDialog &d);

private:
    ModalScript *m_previous;
    ui::ModalHook m_previousHook;
};

// Shows a window and makes it the active one, so that focus and keys work offscreen.
void showActive(QWidget &w);
// Sends a key to the focused control, as the keyboard would.
void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Types text into the focused control.
void type(const QString &text);

} // namespace testing_support
