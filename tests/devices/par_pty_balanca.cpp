/*
 * Starts socat to join two pseudo-terminals through symlinks in a temporary folder, waits for both
 * links, and opens the device end for read and write. The destructor closes that descriptor and
 * kills socat.
 */
#include "par_pty_balanca.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

namespace testing_support {

ParPtyBalanca::ParPtyBalanca()
{
    m_a = m_pasta.filePath(QStringLiteral("balanca"));
    m_b = m_pasta.filePath(QStringLiteral("dispositivo"));
    m_socat.setProgram(QStringLiteral("socat"));
    m_socat.setArguments({QStringLiteral("pty,raw,echo=0,link=%1").arg(m_a),
                          QStringLiteral("pty,raw,echo=0,link=%1").arg(m_b)});
    m_socat.start();
    if (!m_socat.waitForStarted(10000))
        return;
    // socat makes the links once both terminals exist
    QDeadlineTimer prazo(10000);
    // Polls every 10 ms for up to 10 s. If time runs out and the device link is still missing, the
    // object stays not ready.
    while (!(QFileInfo::exists(m_a) && QFileInfo::exists(m_b)) && !prazo.hasExpired())
        QThread::msleep(10);
    if (!QFileInfo::exists(m_b))
        return;
    m_fd = ::open(QFile::encodeName(m_b).constData(), O_RDWR | O_NOCTTY);
    m_pronto = m_fd >= 0;
}

ParPtyBalanca::~ParPtyBalanca()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_socat.kill();
    m_socat.waitForFinished(5000);
}

bool ParPtyBalanca::escreve(const QByteArray &dados)
{
    if (m_fd < 0)
        return false;
    qsizetype feito = 0;
    while (feito < dados.size()) {
        // write may take only part of the buffer, so the loop resumes from the offset until every
        // byte is out. A zero or negative return ends the call with false.
        const ssize_t n = ::write(m_fd, dados.constData() + feito, size_t(dados.size() - feito));
        if (n <= 0)
            return false;
        feito += n;
    }
    return true;
}

} // namespace testing_support
