/*
 * Holds the module-wide prompter behind prompter() and setPrompter(). A file-local logging
 * fallback answers until another prompter is installed, and installing null restores that
 * fallback, so prompter() always has an object to return.
 */
#include "prompter.h"

#include <QLoggingCategory>

namespace data {

namespace {
Q_LOGGING_CATEGORY(lcPrompt, "expedicao.prompt")

// Used only before a window layer installs its own: logs and declines.
class LoggingPrompter final : public Prompter
{
public:
    int message(MessageKind, const QString &text, const QList<int> &buttons,
                const QString &) override
    {
        qCWarning(lcPrompt) << "no one to ask:" << text;
        // A box offering only Ok gets Ok; a box with any other buttons is declined with
        // AnswerCancel.
        return buttons == QList<int>{AnswerOk} ? AnswerOk : AnswerCancel;
    }
    bool inputText(const QString &, const QString &label, QString &, bool) override
    {
        qCWarning(lcPrompt) << "no one to ask:" << label;
        return false;
    }
};

LoggingPrompter g_fallback;
Prompter *g_prompter = &g_fallback;
} // namespace

Prompter &prompter()
{
    return *g_prompter;
}

Prompter *setPrompter(Prompter *p)
{
    Prompter *old = g_prompter;
    g_prompter = p ? p : &g_fallback;
    return old;
}

} // namespace data
