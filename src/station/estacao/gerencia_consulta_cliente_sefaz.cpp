/*
 * One query sums, over the romaneio's orders, the category's customer-check flag, counting a
 * missing category or setting as 1.
 */
#include "gerencia_consulta_cliente_sefaz.h"

#include "database.h"

namespace station {

bool consultaClienteSefazNecessaria(data::Database &db, qlonglong romaneio)
{
    const data::Result r = db.execNamed(
        QStringLiteral(
            "SELECT /*PRG #9001*/ COALESCE(SUM(COALESCE(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)), 0) "
            "FROM QUARN_VEN.PEDIDO P LEFT JOIN QUARN_VEN.CATEGORIA_PEDIDO CP "
            "ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO "
            "WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO"),
        {{QStringLiteral("ROMANEIO"), romaneio}});
    // A romaneio with no orders sums to zero, so no check is needed.
    return r.value(0, 0).toLongLong() > 0;
}

} // namespace station
