/*
 * Routes every exception from an event handler to one display. guard() runs the handler and hands
 * errors to showException, which logs first and then calls the installed handler. When no handler
 * is set, or when it throws, a plain error box is shown.
 */
#include "event_guard.h"

#include "db_error.h"
#include "prompter.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace data {

namespace {
Q_LOGGING_CATEGORY(lcGuard, "expedicao.errors")
ExceptionHandler g_handler;

void plainDisplay(const std::exception &e)
{
    prompter().message(MessageKind::Error, exceptionText(e), {AnswerOk});
}
} // namespace

void setExceptionHandler(ExceptionHandler handler)
{
    g_handler = std::move(handler);
}

void showException(const std::exception &e)
{
    qCWarning(lcGuard) << "error:" << e.what();
    if (!g_handler) {
        plainDisplay(e);
        return;
    }
    try {
        g_handler(e);
    } catch (const std::exception &inner) {
        // the error dialog itself failed (lost connection): the plain display takes over
        qCWarning(lcGuard) << "error dialog failed:" << inner.what();
        // The original error is shown here, not the dialog's own failure.
        plainDisplay(e);
    }
}

void guard(const std::function<void()> &fn)
{
    // Abort derives from std::exception, so it must be caught first, or a silent abort would show
    // a second message.
    try {
        fn();
    } catch (const Abort &) {
        // the message has been shown already
    } catch (const std::exception &e) {
        showException(e);
    } catch (...) {
        qCCritical(lcGuard) << "unknown exception in an event handler";
        prompter().message(
            MessageKind::Error,
            QCoreApplication::translate("data::EventGuard", "Erro interno inesperado."),
            {AnswerOk});
    }
}

} // namespace data
