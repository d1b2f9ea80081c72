#pragma once

#include "etiqueta_zpl.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <exception>
#include <vector>

namespace station {

class Estacao;

// What a customer label is printed with (the names of its data statement's parameters).
struct ParametrosEtiquetaCliente
{
    QString pCodigoCliente;
    QString pNomeFantasia;
    QString pQuantidadeEtiqueta = QStringLiteral("1");
    QVariant pSequencialPedido;
    QDateTime pDataProducao;
    QString pCodigoProduto; // empty: CODIGO_PRODUTO is bound as null
    QString pNumeroCaixa;
    double pTara = 0;
    qlonglong pIdLoteEntrada = 0;
    double pQuantidadePecas = 0;
};

// A customer label filled and not yet sent: the layout it used and its text (one label per
// row of the layout's statement for a template layout; the lines of every row for a
// field-based one).
struct EtiquetaClienteMontada
{
    qlonglong idLayout = 0;
    bool modelo = false;
    std::vector<impressao::EtiquetaPreenchida> etiquetas;
};

// The customer label layout of the current order: the order's customer's own, else the sales
// parameter's; a bone-in product ("CCO") takes the bone-in layout when the sales parameters
// ask for it. Null when there is none.
QVariant layoutEtiquetaCliente(const Estacao &e, const QString &tipoClassificacao,
                               bool regraCarneOsso = true);

// Prints the customer label of a shipped box to the station's printer port: the layout chosen
// as above; a template layout prints one label per row of its statement, a field-based
// layout its lines; the layout is marked as used. Nothing happens while EtiquetaClienteUnica
// is set (the later boxes of one multiple-label reading). Errors are raised.
void ImprimirEtiquetaCliente(Estacao &e, const ParametrosEtiquetaCliente &p);
// The same label filled for a preview: nothing sent, nothing marked.
EtiquetaClienteMontada montaEtiquetaCliente(Estacao &e, const ParametrosEtiquetaCliente &p);

// An error of customer label printing as the station reports it: its text and, on a line of
// its own, "Erro na impressão da Etiqueta Cliente.". A lost connection stays what it is, so
// the error dialog can offer to reconnect.
std::exception_ptr erroEtiquetaCliente(std::exception_ptr erro);

// The box routine's customer label, after a box was recorded: the order's customer, the
// weighing panel's pieces, tare and production day (the box's own production date when the
// operator cannot set the day), the box and the product given. Any error comes back as
// erroEtiquetaCliente made it, for the routine to raise once the station has moved on.
struct CaixaEtiquetaCliente
{
    QString numeroCaixa;
    qlonglong idLoteEntrada = 0;
    QString codigoProduto;
    QDate dataProducao;
};
std::exception_ptr imprimeEtiquetaClienteDaCaixa(Estacao &e, const CaixaEtiquetaCliente &caixa);

// The customer-label dialog ("Etiqueta Cliente"): the layout of the current order (without
// the bone-in rule) asks for a box number when its statement has a NUMERO_CAIXA parameter.
bool layoutPedeNumeroCaixa(Estacao &e);

// What the operator gave in the dialog.
struct PedidoDialogoEtiqueta
{
    bool numeroVisivel = false;
    QString numeroCaixa;
    int quantidade = 1; // "Qtde Etiqueta", passed to the statement as text
};
// The label's values for the dialog: the order's customer, the product of the current
// composition row when the composition panel shows, else of the current item, the box found
// in the order by its number (its entry and tare; without a box-number field there is no box
// and both are 0). Raises "Informe o NÚMERO DA ETIQUETA" or "Etiqueta não localizada! ..."
// (the number is then cleared).
ParametrosEtiquetaCliente parametrosDialogoEtiqueta(Estacao &e, PedidoDialogoEtiqueta &pedido);
// The dialog's "OK": prints, any error raised with "Erro na impressão da Etiqueta Cliente.".
void imprimeEtiquetaClienteDialogo(Estacao &e, PedidoDialogoEtiqueta &pedido);

// "Carregar GRF": the layouts whose image packages the GRF dialog offers (key 99 of
// QUARN.CLAUSULA_IN): the current product's material layout, the order's and the sales
// parameter's customer layouts.
void preparaLayoutsGrf(Estacao &e);

} // namespace station
