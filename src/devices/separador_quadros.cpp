/*
 * Collects pieces of scale text in m_buffer and returns each frame as soon as its closing point
 * arrives; configura must run first, because it sets the delimiters and empties the buffer. recebe
 * drops everything before a start character, then cuts frames one after another until no closing
 * point is found, keeping the unfinished rest for the next call. With start '[' and end ']', the
 * pieces "x[12" and then "3][" give no frame, then "[123]", leaving "[" pending.
 */
#include "separador_quadros.h"

#include <QLoggingCategory>

namespace devices {

namespace {
Q_LOGGING_CATEGORY(lcQuadros, "expedicao.balanca.quadros")
}

void SeparadorQuadros::configura(int inicio, int fim)
{
    // Only the low 16 bits of a code are kept, as one UTF-16 character; a code of 0 leaves the
    // delimiter empty, which recebe treats as not configured.
    m_inicio = inicio ? QString(QChar(char16_t(inicio & 0xFFFF))) : QString();
    m_fim = fim ? QString(QChar(char16_t(fim & 0xFFFF))) : QString();
    m_buffer.clear();
}

QStringList SeparadorQuadros::recebe(const QString &pedaco)
{
    QStringList quadros;
    if (m_inicio.isEmpty() && m_fim.isEmpty()) {
        if (!pedaco.isEmpty())
            quadros.append(pedaco);
        return quadros;
    }
    m_buffer += pedaco;
    for (;;) {
        if (!m_inicio.isEmpty()) {
            const qsizetype i = m_buffer.indexOf(m_inicio);
            if (i < 0) {
                // nothing of a frame yet: keep nothing but a possible start to come
                m_buffer.clear();
                break;
            }
            m_buffer.remove(0, i);
        }
        const qsizetype depois = m_inicio.size();
        qsizetype fim = -1;
        if (!m_fim.isEmpty()) {
            const qsizetype f = m_buffer.indexOf(m_fim, depois);
            fim = f < 0 ? -1 : f + m_fim.size();
        } else {
            fim = m_buffer.indexOf(m_inicio, depois); // the next start closes this frame
        }
        if (fim < 0)
            break;
        quadros.append(m_buffer.left(fim));
        m_buffer.remove(0, fim);
    }
    // The limit is checked after cutting, so it measures only the unfinished rest left over.
    if (m_buffer.size() > kTamanhoMaximo) {
        qCWarning(lcQuadros) << "scale text without a frame end, dropped:" << m_buffer.size()
                             << "characters";
        m_buffer.clear();
    }
    return quadros;
}

} // namespace devices
