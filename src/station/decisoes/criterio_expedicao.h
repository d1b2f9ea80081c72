#pragma once

#include "decisao_item.h"

#include <QDate>
#include <QString>

#include <optional>

namespace station {

// The order item's own demands on a box (minimum weight, earliest production date, shipping
// criterion, the day's production) and the box's figures they are checked against.
struct SituacaoCriterio
{
    // the item
    std::optional<double> pesoMinimoItem; // peso_minimo_expedicao, when set
    QDate dataValidadeItem;               // earliest production date the item accepts
    bool possuiCriterio = false;          // the item has a shipping criterion
    QString criterio;                     // "P" production date, "V" expiry date, "L" lot
    // The criterion window that covers the box and the boxes it allows, none when no window
    // covers it.
    std::optional<double> quantidadeJanela;
    double quantidadeExpedido = 0; // what the item has shipped
    bool permiteCarregarProducaoDia = false;
    // the box
    double pesoCaixa = 0;
    QDate dataProducao, dataValidade;
    QString numeroLote;
    bool produtoTerceiro = false; // the manual window marked the product as an outside party's
    // the station
    QDate hoje; // the server's date
    bool validarProducaoExpedicao = false;
};

// The first of the item's demands the box fails, or none. Checks in this order: the item's
// minimum weight, its earliest production date, the criterion window (full, or none covering
// the box), the day's production, a production date after today. A box inside a criterion
// window with room left goes straight on to the weight limits.
std::optional<MensagemDecisao> validaCriterioItem(const SituacaoCriterio &s);

} // namespace station
