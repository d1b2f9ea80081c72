#pragma once

#include <QStringList>

namespace diag {

// expedicao-diag scale-frame (--item ID | --model GENERIC|LIDER|TOLEDO|DIGITRON
//                             [--set Campo=Valor]...) FRAME...
int scaleFrame(const QStringList &args);
// expedicao-diag scale-listen --item ID
int scaleListen(const QStringList &args);

} // namespace diag
