#pragma once

// Runs expedicao-diag (EXPEDICAO_DIAG_PATH, defined by each test target that starts it) with
// the given arguments and environment, and keeps what it said.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace testing_support {

struct SaidaDiag
{
    int codigo = -1; // the exit code; -1 when it did not end normally
    QByteArray saida;
    QString erro;
};

inline SaidaDiag executaDiag(const QStringList &args, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(EXPEDICAO_DIAG_PATH), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace testing_support
