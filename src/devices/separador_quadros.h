#pragma once

#include <QString>
#include <QStringList>

namespace devices {

// Cuts what a scale sends into frames by its start and end characters, delimiters kept,
// whatever pieces the bytes arrive in (a serial driver or TCP may split a frame or join
// several). With an end character a frame ends at it; with only a start character a frame
// runs to the next start; with neither, each piece is taken as it came. Text before the
// first start character is dropped.
class SeparadorQuadros
{
public:
    // Character codes; 0 means none.
    void configura(int inicio, int fim);
    // The frames completed by this piece, in order.
    QStringList recebe(const QString &pedaco);
    void limpa() { m_buffer.clear(); }
    const QString &pendente() const { return m_buffer; }

    // A frame never grows past this: a line that never sends its end character must not
    // fill the memory.
    static constexpr qsizetype kTamanhoMaximo = 4096;

private:
    QString m_inicio, m_fim;
    QString m_buffer;
};

} // namespace devices
