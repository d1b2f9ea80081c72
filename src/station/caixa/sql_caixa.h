#pragma once

// Whether the inspection service of the stock entry ALIAS may not go to the order's customer
// (:CODIGO_CLIENTE, by the customer or its line) unless the order (:SEQUENCIAL_PEDIDO) was
// released for the product: 1 or 0. The box routine's check, also run on a pallet's boxes.
#define CAIXA_SIF_RESTRITO(ALIAS)                                                                  \
    "CASE WHEN " ALIAS ".CODIGO_SIF IS NOT NULL AND EXISTS (\n"                                    \
    "                SELECT 1 FROM QUARN_VEN.RESTRICAO_SIF_CLIENTE RS\n"                           \
    "                  JOIN QUARN_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"           \
    "                 WHERE RS.CODIGO_SIF = " ALIAS ".CODIGO_SIF\n"                                \
    "                   AND (RS.CODIGO_CLIENTE = C.CODIGO_CLIENTE OR RS.ID_LINHA_CLIENTE = "       \
    "C.ID_LINHA_CLIENTE)\n"                                                                        \
    "                   AND NOT EXISTS (SELECT 1 FROM QUARN_VEN.LIBERACAO_SIF LS\n"                \
    "                                    WHERE LS.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"        \
    "                                      AND LS.SEQUENCIAL_PRODUTO = " ALIAS                     \
    ".SEQUENCIAL_PRODUTO))\n"                                                                      \
    "            THEN 1 ELSE 0 END"

// The statements of the box routine (every value bound by name, never spliced).
namespace station::sql {

// What one reading needs to know about its order and box, read together with the stock
// lookup in one round trip (one row each, or the candidate rows).
extern const char *const Q_FatosPedido;
extern const char *const Q_FatosCaixa;
extern const char *const Q_ItensCandidatos;
extern const char *const Q_CriteriosCandidatos;
extern const char *const Q_CampanhaFIFO_Vigente;

// SetaItemPedido's look-ups in one statement.
extern const char *const Q_SetaItemPedido;
// Products the ordered product may be substituted by (the look-up window's rows).
extern const char *const Q_Substitutos;

// Writes that go in the recording's batch.
extern const char *const Q_LiberaParalisacao;
extern const char *const Q_AdicionaLog;
extern const char *const Q_ItemPrateleira;
extern const char *const Q_DesmontarPallet;
extern const char *const Q_EncerraItemPedido;
extern const char *const Q_SetarPesoExpedidoLoteEntrada;
extern const char *const Q_ModoReplicacao;
extern const char *const Q_FimModoReplicacao;

} // namespace station::sql
