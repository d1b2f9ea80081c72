#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace labels {

// An exact decimal number: mantissa × 10^-escala. Weights and quantities printed on labels
// are read into it digit by digit, so "01234" with three decimals is exactly 1.234 and
// never 1.2339999; a double is made only where a caller needs one.
class Decimal
{
public:
    static constexpr int kMaxEscala = 18;

    Decimal() = default;
    Decimal(qint64 mantissa, int escala) : m_mantissa(mantissa), m_escala(escala) {}

    // A number as a label or a person writes it: blanks around it, an optional sign,
    // digits with at most one decimal separator ("," as the module writes numbers, or
    // "."). Nothing else; too many digits to hold exactly is no number either.
    static std::optional<Decimal> ler(QStringView texto);

    qint64 mantissa() const { return m_mantissa; }
    int escala() const { return m_escala; }
    bool zero() const { return m_mantissa == 0; }
    bool negativo() const { return m_mantissa < 0; }

    // The same number divided by 10^casas (exact; nullopt when it cannot be held in 18
    // digits and 18 decimals).
    std::optional<Decimal> dividePorPotenciaDeDez(int casas) const;

    // Shortest exact text with "." as separator ("123.4", "1.234", "0", "-2.5").
    QString texto() const;
    double paraDouble() const; // for callers that compute in doubles; decoding never does

    std::strong_ordering operator<=>(const Decimal &outro) const;
    bool operator==(const Decimal &outro) const { return (*this <=> outro) == 0; }

private:
    qint64 m_mantissa = 0;
    int m_escala = 0;
};

} // namespace labels
