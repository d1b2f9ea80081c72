#pragma once

// A linked pair of pseudo-terminals made by socat: a device opens one end as its serial
// port, the test writes to (and reads from) the other end as the scanner or the scale would.

#include "espera.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <cstring>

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
        m_pronto = QFileInfo::exists(m_porta) && QFileInfo::exists(m_outra);
        if (!m_pronto)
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

    // Both ends exist.
    bool pronto() const { return m_pronto; }
    // The end a device opens as its port.
    const QString &porta() const { return m_porta; }
    // The scanner's end.
    const QString &scanner() const { return m_outra; }

    // Writes as the scanner sends (opening its end on first use; the device's end must be
    // open first: opening a pseudo-terminal flushes what was waiting). False, and a failure
    // of the test, when it could not.
    bool escreve(const QByteArray &dados)
    {
        if (!abreScanner())
            return false;
        QDeadlineTimer prazo(5000);
        qsizetype feito = 0;
        while (feito < dados.size()) {
            const ssize_t n =
                ::write(m_fd, dados.constData() + feito, size_t(dados.size() - feito));
            if (n > 0) {
                feito += n;
            } else if (n < 0 && errno == EAGAIN && !prazo.hasExpired()) {
                QThread::msleep(1); // the line is full for a moment
            } else {
                ADD_FAILURE() << "cannot write to " << m_outra.toStdString() << ": "
                              << std::strerror(errno);
                return false;
            }
        }
        return true;
    }
    // What the device wrote to the scanner so far (the bell).
    QByteArray le()
    {
        QByteArray out;
        if (!abreScanner())
            return out;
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
    bool abreScanner()
    {
        if (m_fd < 0)
            m_fd = ::open(QFile::encodeName(m_outra).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0)
            ADD_FAILURE() << "cannot open " << m_outra.toStdString();
        return m_fd >= 0;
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
    bool m_pronto = false;
};
