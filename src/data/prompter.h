#pragma once

#include <QList>
#include <QString>

namespace data {

// Answers of a person, with the values the suite's windows compare them against.
enum Answer { NoAnswer = 0, AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

enum class MessageKind { Information, Warning, Error, Confirmation };

// The one seam through which logic asks a person something. The product answers with
// Qt dialogs; tests and benchmarks answer from a script, so no logic waits for a person.
class Prompter
{
public:
    virtual ~Prompter() = default;
    // Shows a message box with the given buttons (AnswerOk, AnswerYes, ...) and returns the
    // button chosen, or AnswerCancel when the box was closed.
    virtual int message(MessageKind kind, const QString &text, const QList<int> &buttons,
                        const QString &title = {}) = 0;
    // Asks for a line of text; returns false when the person cancels.
    virtual bool inputText(const QString &title, const QString &label, QString &value,
                           bool password = false) = 0;
};

// The module's prompter; never null once the module is loaded.
Prompter &prompter();
// Installs another prompter (tests); returns the previous one. Not owned.
Prompter *setPrompter(Prompter *p);

} // namespace data
