#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace labels {

// GS1-128 element strings, as bought boxes carry them: a code led by the symbology
// identifier "]C1", or with the group separator (ASCII 29) between fields, or written with
// the Application Identifiers in parentheses, "(01)...(3102)...". A plain string of digits
// is never one: the plant's own positional labels are exactly that.
bool pareceGs1(QStringView codigo);

inline constexpr QChar kSeparadorGs1 = QChar(0x1D);

struct ElementoGs1
{
    QString ai;
    QString valor;
};

// The elements of a GS1 code with the identifiers this module understands: 01 and 02
// (GTIN, 14 digits), 310n (net weight in kg, n decimals, 6 digits), 11, 13, 15, 17 (dates
// YYMMDD), 10 (lot) and 21 (serial), the last two up to 20 characters, ending at a group
// separator, the next parenthesis or the end of the code. Anything else (an identifier
// it does not know, a field too short, a character outside GS1's set, the same identifier
// twice) makes the code invalid: nullopt, and why in *erro.
std::optional<QList<ElementoGs1>> lerElementosGs1(QStringView codigo, QString *erro = nullptr);

// Whether the last digit of a GTIN (8, 12, 13 or 14 digits) is its check digit.
bool digitoVerificadorGtinValido(QStringView gtin);

// A GS1 date YYMMDD: the century by GS1's sliding window around today's year, day 00 the
// last day of the month. Invalid month or day: an invalid QDate.
QDate dataGs1(QStringView yymmdd, QDate hoje);

// The year of a two-digit year by GS1's sliding window: up to 50 years ahead of today's
// year, otherwise in the past (so "24" read in 2026 is 2024, "80" is 1980).
int anoDeDoisDigitos(int yy, QDate hoje);

} // namespace labels
