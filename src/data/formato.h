#pragma once

#include <QString>
#include <QVariant>

namespace data {

// Formats a value the way the module's windows show it, with the suite's format masks:
// ",0.000" (thousands separators and three decimals), "0.00", "dd/mm/yyyy hh:nn". Numbers
// follow the default locale, which the module sets to the user's language; dates always
// read day first. Plain Qt Core, so logic without windows formats like the grids do.
QString formatar(const QVariant &value, const QString &mask = {});

} // namespace data
