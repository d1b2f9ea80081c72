#pragma once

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
extern const char *const Q_AtualizaItemPedido;
extern const char *const Q_SetarPesoExpedidoLoteEntrada;
extern const char *const Q_ModoReplicacao;
extern const char *const Q_FimModoReplicacao;

} // namespace station::sql
