#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

namespace testing_support {

// What a command-line program said: its exit code (-1 when it crashed), its standard error
// and its output, whole and by lines, as text and as the JSON objects they hold.
struct SaidaProcesso
{
    int codigo = -1;
    QByteArray saida;
    QList<QJsonObject> linhas;
    QStringList textoLinhas;
    QString erro;
};

// Runs a built program as an installer or a script would, and waits for its end.
inline SaidaProcesso
executaProcesso(const QString &programa, const QStringList &args,
                const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programa, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
    SaidaProcesso s;
    s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.erro = QString::fromUtf8(p.readAllStandardError());
    s.saida = p.readAllStandardOutput();
    for (const QByteArray &l : s.saida.split('\n')) {
        if (l.isEmpty())
            continue;
        s.textoLinhas.append(QString::fromUtf8(l));
        s.linhas.append(QJsonDocument::fromJson(l).object());
    }
    return s;
}

} // namespace testing_support
