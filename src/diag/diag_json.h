#pragma once

#include "etiqueta.h"

#include <QString>

typedef struct pg_conn PGconn; // as libpq-fe.h declares it

namespace diag {

// What every check of expedicao-diag shares: the exit code of a check that could not run,
// the one-line message on standard error and the connection with libpq's usual settings
// (PG* environment or service file).
constexpr int kNaoExecutou = 2;

// Writes "expedicao-diag: " and the message on one line of standard error; returns the code.
int falha(const QString &mensagem, int codigo = kNaoExecutou);

// The database connection, or nullptr with "sem conexão com o banco de dados: " and libpq's
// reason in erro.
PGconn *conecta(QString &erro);

// One decoded label as one line of JSON, keys in a fixed order:
// label, kind, source, layout, box_number, banda, quantity, ean, plant_code, decimals,
// net_weight, production_date, expiry_date, lot, refusal. Numbers are written exactly as
// decoded (a weight of 1.234 kg is 1.234, never 1.2339999).
QString linhaJson(const labels::EtiquetaDecodificada &e);

QString textoJson(const QString &s); // a JSON string literal

} // namespace diag
