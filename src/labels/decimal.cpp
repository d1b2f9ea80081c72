#include "decimal.h"

#include <QLocale>

#include <algorithm>

namespace labels {

namespace {

bool branco(QChar c)
{
    return c.unicode() <= u' ';
}

} // namespace

std::optional<Decimal> Decimal::ler(QStringView texto)
{
    qsizetype i = 0, fim = texto.size();
    while (i < fim && branco(texto[i]))
        ++i;
    while (fim > i && branco(texto[fim - 1]))
        --fim;
    if (i == fim)
        return std::nullopt;
    bool negativo = false;
    if (texto[i] == u'+' || texto[i] == u'-') {
        negativo = texto[i] == u'-';
        ++i;
    }
    qint64 mantissa = 0;
    int escala = 0, digitos = 0;
    bool separador = false;
    for (; i < fim; ++i) {
        const QChar c = texto[i];
        if (c == u',' || c == u'.') {
            if (separador)
                return std::nullopt;
            separador = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (mantissa == 0 && c == u'0') {
            // leading zeros take no room in the mantissa
        } else if (++digitos > kMaxEscala) {
            return std::nullopt;
        }
        mantissa = mantissa * 10 + (c.unicode() - u'0');
        if (separador) {
            if (++escala > kMaxEscala)
                return std::nullopt;
        }
    }
    // at least one digit: "+", "," and "-." are not numbers
    bool temDigito = false;
    for (QChar c : texto)
        temDigito = temDigito || (c >= u'0' && c <= u'9');
    if (!temDigito)
        return std::nullopt;
    return Decimal(negativo ? -mantissa : mantissa, escala);
}

std::optional<Decimal> Decimal::dividePorPotenciaDeDez(int casas) const
{
    if (casas < 0) {
        // multiply: only while it stays exact
        qint64 m = m_mantissa;
        int e = m_escala;
        for (int k = casas; k < 0; ++k) {
            if (e > 0) {
                --e;
                continue;
            }
            // at most 18 digits, like any number read: what is held can always be written
            // and read back
            constexpr qint64 kMaximo = 999999999999999999;
            if (m > kMaximo / 10 || m < -(kMaximo / 10))
                return std::nullopt;
            m *= 10;
        }
        return Decimal(m, e);
    }
    if (m_escala + casas > kMaxEscala)
        return std::nullopt;
    return Decimal(m_mantissa, m_escala + casas);
}

QString Decimal::texto() const
{
    qint64 m = m_mantissa;
    int e = m_escala;
    while (e > 0 && m % 10 == 0) {
        m /= 10;
        --e;
    }
    const bool neg = m < 0;
    // the magnitude of a qint64 fits in quint64
    const quint64 abs = neg ? quint64(0) - quint64(m) : quint64(m);
    QString digitos = QString::number(abs);
    if (e > 0) {
        if (digitos.size() <= e)
            digitos.prepend(QString(e - digitos.size() + 1, u'0'));
        digitos.insert(digitos.size() - e, u'.');
    }
    return neg ? u'-' + digitos : digitos;
}

double Decimal::paraDouble() const
{
    // through the exact text: the nearest double to the decimal, not a product of roundings
    return QLocale::c().toDouble(texto());
}

std::strong_ordering Decimal::operator<=>(const Decimal &outro) const
{
    // bring both to the larger scale; compare in 128 bits so nothing overflows
    const int e = std::max(m_escala, outro.m_escala);
    __int128 a = m_mantissa, b = outro.m_mantissa;
    for (int k = m_escala; k < e; ++k)
        a *= 10;
    for (int k = outro.m_escala; k < e; ++k)
        b *= 10;
    return a <=> b;
}

} // namespace labels
