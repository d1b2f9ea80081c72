#pragma once

// The statements of the loading station, in one place. Every one carries the station's tag.

namespace station::sql {

// Production parameters of the company; quartering only counts where a scale is set up.
extern const char *const Q_Parametros;
// Sales parameters of the company with its customer label layout and return warehouse.
extern const char *const Q_Parametro_Venda;
// Closing tolerances of export loads.
extern const char *const Q_ParametroExportacao;
// Orders of the romaneio; the station puts the loading order in place of the placeholder.
extern const char *const Q_Pedidos;
extern const char *const kFiltroOrdem; // "/*FILTRO*/"
// Items of one order that ship by reading, with the order's grand totals on every row.
extern const char *const Q_Itens;
// Components of a kit item.
extern const char *const Q_Composicao;
// One row: what the romaneio has shipped so far.
extern const char *const Q_Totalizacao_Romaneio;
// The truck of the romaneio (through its master romaneio) and its load.
extern const char *const Q_DadosVeiculo;
extern const char *const Q_LinhaProducao;
extern const char *const Q_LinhaPadrao;
// The scales set up for this terminal, default first.
extern const char *const qryBalanca;
// The terminal's reader kind and its feedback option.
extern const char *const kLeitorTerminal;
// The operator's rights at the station.
extern const char *const kOperador;
// The global configuration columns the station keeps.
extern const char *const kConfiguracao;
// Supervisor releases last only until the station is opened again.
extern const char *const kLimpaLiberacoes;
// Whether a hanging product is exempt from weighing at shipping.
extern const char *const kProdutoTendal;
// Boxes of the romaneio per kind of volume ("Informações").
extern const char *const kExpedidos;
// The product bar of the decision dialog: a pallet, or a box's stock entry.
extern const char *const kDescrevePallet;
extern const char *const kDescreveCaixa;

} // namespace station::sql
