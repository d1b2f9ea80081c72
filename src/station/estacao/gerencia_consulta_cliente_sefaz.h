#pragma once

#include <QtGlobal>

namespace data {
class Database;
}

namespace station {

// Whether the customers of a romaneio must be checked against the taxpayer registry before
// it is loaded: some order belongs to a category that asks for it (a category without the
// setting, or an order without a category, asks for it).
bool consultaClienteSefazNecessaria(data::Database &db, qlonglong romaneio);

} // namespace station
