#pragma once

#include <QStringList>

namespace diag {

// expedicao-diag print-label: see print_label.cpp. Returns the exit code.
int printLabel(const QStringList &args);

} // namespace diag
