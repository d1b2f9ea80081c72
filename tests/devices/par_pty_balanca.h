#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// Two linked pseudo-terminals made by socat: a program opens one end as its serial port and
// the test plays the device on the other. Gone with the object.
class ParPtyBalanca
{
public:
    ParPtyBalanca();
    ~ParPtyBalanca();
    bool pronto() const { return m_pronto; }
    // The end the program opens and the end the device writes to.
    QString porta() const { return m_a; }
    QString dispositivo() const { return m_b; }
    // Writes on the device's end (it must be open on the program's side first: opening a
    // pseudo-terminal flushes what was waiting).
    bool escreve(const QByteArray &dados);

private:
    QTemporaryDir m_pasta;
    QProcess m_socat;
    QString m_a, m_b;
    int m_fd = -1;
    bool m_pronto = false;
};

} // namespace testing_support
