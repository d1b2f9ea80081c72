#pragma once

#include "etiqueta.h"

#include <QString>

namespace diag {

// One decoded label as one line of JSON, keys in a fixed order:
// label, kind, source, layout, box_number, banda, quantity, ean, plant_code, decimals,
// net_weight, production_date, expiry_date, lot, refusal. Numbers are written exactly as
// decoded (a weight of 1.234 kg is 1.234, never 1.2339999).
QString linhaJson(const labels::EtiquetaDecodificada &e);

QString textoJson(const QString &s); // a JSON string literal

} // namespace diag
