/*
 * Writes one reading as a single JSON object whose keys always come in the same order. Text is
 * escaped by diag::textoJson, an empty message becomes null and ms is written with three decimals.
 */
#include "leitura_json.h"

#include "diag_json.h"

namespace unattended {

namespace {
QString numero(const QVariant &v)
{
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // Yields null when the variant is null or does not convert to an integer.
    return v.isNull() || !ok ? QStringLiteral("null") : QString::number(n);
}
} // namespace

QString linhaJson(const LinhaLeitura &l)
{
    return QStringLiteral("{\"code\":%1,\"outcome\":%2,\"message\":%3,\"order\":%4,\"item\":%5,"
                          "\"round_trips\":%6,\"ms\":%7}")
        .arg(diag::textoJson(l.codigo),
             l.gravou ? QStringLiteral("\"recorded\"") : QStringLiteral("\"refused\""),
             l.mensagem.isEmpty() ? QStringLiteral("null") : diag::textoJson(l.mensagem),
             numero(l.pedido), numero(l.item), QString::number(l.roundTrips),
             QString::number(l.ms, 'f', 3));
}

} // namespace unattended
