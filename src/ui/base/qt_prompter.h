#pragma once

#include "prompter.h"

class QDialog;

namespace ui {

// The product's answers: real Qt message boxes and input dialogs.
class QtPrompter final : public data::Prompter
{
public:
    int message(data::MessageKind kind, const QString &text, const QList<int> &buttons,
                const QString &title = {}) override;
    bool inputText(const QString &title, const QString &label, QString &value,
                   bool password = false) override;
};

// Every modal window of the module is shown through here, so tests can answer it the way
// a person would (accept, reject, or act on it) without an event loop waiting for input.
int runModal(QDialog &dialog);
using ModalHook = int (*)(QDialog &);
ModalHook setModalHook(ModalHook hook); // returns the previous hook; null restores exec()

} // namespace ui
