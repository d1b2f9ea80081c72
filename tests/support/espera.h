#pragma once

#include <QDeadlineTimer>
#include <QTest>

#include <functional>

// Lets Qt's events run until the condition holds: false when it never did within the time.
// (Qt's own QTRY_ macros report to Qt's test runner, which these GoogleTest tests do not use.)
inline bool esperaAte(const std::function<bool()> &condicao, int ms = 10000)
{
    QDeadlineTimer prazo(ms);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}
