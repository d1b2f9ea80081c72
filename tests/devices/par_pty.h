#pragma once

// A linked pair of pseudo-terminals made by socat: a device opens one end as its serial
// port, the test writes to (and reads from) the other end as the scanner would.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QDeadlineTimer>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

class ParPty
{
public:
    ParPty()
    {
        m_porta = m_pasta.filePath(QStringLiteral("leitor"));
        m_outra = m_pasta.filePath(QStringLiteral("scanner"));
        const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
        if (socat.isEmpty()) {
            ADD_FAILURE() << "socat is not installed (scripts/packages.txt lists it)";
            return;
        }
        m_socat.start(socat, {QStringLiteral("pty,raw,echo=0,link=") + m_porta,
                              QStringLiteral("pty,raw,echo=0,link=") + m_outra});
        // the links appear once socat has both ends
        for (int i = 0; i < 500 && !(QFileInfo::exists(m_porta) && QFileInfo::exists(m_outra)); ++i)
            QTest::qWait(10);
        if (!QFileInfo::exists(m_porta) || !QFileInfo::exists(m_outra))
            ADD_FAILURE() << "socat made no pseudo-terminals: "
                          << m_socat.readAllStandardError().toStdString();
    }
    ~ParPty()
    {
        fechaScanner();
        encerra();
    }
    ParPty(const ParPty &) = delete;
    ParPty &operator=(const ParPty &) = delete;

    // The end a device opens as its port.
    const QString &porta() const { return m_porta; }
    // The scanner's end.
    const QString &scanner() const { return m_outra; }

    // Writes as the scanner sends (opening its end on first use).
    void escreve(const QByteArray &dados)
    {
        abreScanner();
        ASSERT_EQ(::write(m_fd, dados.constData(), size_t(dados.size())), dados.size());
    }
    // What the device wrote to the scanner so far (the bell).
    QByteArray le()
    {
        abreScanner();
        QByteArray out;
        char buf[256];
        ssize_t n;
        while ((n = ::read(m_fd, buf, sizeof buf)) > 0)
            out.append(buf, n);
        return out;
    }
    // The scanner is unplugged: socat ends and both ends go away.
    void encerra()
    {
        if (m_socat.state() != QProcess::NotRunning) {
            m_socat.terminate();
            m_socat.waitForFinished(5000);
        }
    }

private:
    void abreScanner()
    {
        if (m_fd < 0)
            m_fd = ::open(QFile::encodeName(m_outra).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(m_fd, 0) << "cannot open " << m_outra.toStdString();
    }
    void fechaScanner()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    QTemporaryDir m_pasta;
    QString m_porta, m_outra;
    QProcess m_socat;
    int m_fd = -1;
};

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
