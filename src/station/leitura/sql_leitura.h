#pragma once

// The statements of the reading paths (entrada_leitura.h) and of the shipped-boxes window.
namespace station::sql {

// The material of the box's product and its production block (0 none, 1 a chamber not
// available for sale, 2 the product's release time not reached).
extern const char *const Q_BloqueioProducao;
// A received composite of the code: its newest stock entry from a reception of a
// composite product (shipped or cancelled ones too; ESTOQUE says whether it is in stock).
extern const char *const Q_CompostoRecebido;
// A shipped stock entry of the box number in the company (reversal at the carcass field).
extern const char *const Q_EtiquetaExpedidaRastreabilidade;
// The product in the weighing panel ("Produto").
extern const char *const Q_DetalhesProduto;
// The pallet row and its stock entries, with what the check pass needs of each.
extern const char *const Q_Pallet;
extern const char *const Q_EtiquetasPallet;
// Entries of the pallet whose product hangs in the tendal.
extern const char *const Q_ValidaPalletTendal;
// A shipment row of a label-less product by its lot id.
extern const char *const Q_ItemPedidoLoteSemCodBarra;
// The shipped boxes of an order item, newest first.
extern const char *const Q_Item_Pedido_Lote;
// A box labelled again at the scale: its unshipped stock entry in the company with what the
// new label prints, and whether its product is among the order's items (NO_PEDIDO).
extern const char *const Q_LoteEntradaReimpressao;
// The box-number option of a company (imprime_empresa).
extern const char *const Q_ImprimeEmpresa;

} // namespace station::sql
