#pragma once

#include "decisao_item.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace station {

// What the first-in-first-out rule of a box depends on: where the box is, how its product
// line wants the oldest stock shipped first, the customer and an existing release, and the
// oldest date among the other boxes that may still ship.
struct SituacaoPeps
{
    bool almoxarifadoTerceiro = false; // the box is in a warehouse held for an outside party
    int habilitaPeps = 0;              // 1 by production date, 2 by expiry date, else off
    bool modoBalanca = false;          // the station weighs boxes at a scale
    bool clienteIsento = false;        // the customer's isenta_peps is not 0
    bool possuiLiberacao = false;      // a first-in-first-out release of the order and product
    int diasAlerta = 0;
    int diasBloqueio = 0;
    QDate dataProducao; // the box's
    QDate dataValidade; // the box's
    // The oldest production date (rule 1) or expiry date (rule 2) among the other boxes that
    // may still ship; invalid when there is none.
    QDate menorData;
};

enum class ResultadoPeps {
    Livre,    // no rule applies, not even the campaign reservations
    Campanha, // the dates do not stop the box: the campaign reservations decide
    Recusa,   // an older box must ship first
};

struct DecisaoPeps
{
    ResultadoPeps resultado = ResultadoPeps::Campanha;
    MensagemDecisao recusa;                // for Recusa
    std::optional<MensagemDecisao> alerta; // shown before going on to the campaign rule
    // The refused or alerted box's date, for the details button's list of older boxes;
    // invalid when the dates were not compared.
    QDate dataBase;
};

// Whether the oldest date has to be looked up at all (the caller skips the stock query
// otherwise).
bool consultaMenorData(const SituacaoPeps &s);

// The first-in-first-out rule of one box. A release, an exempt customer, the scale mode and
// an outside party's warehouse each switch part of it off, in that order of precedence:
// outside party first (nothing applies), then scale mode or rule off, exemption (campaigns
// only), release (nothing applies).
DecisaoPeps decidePeps(const SituacaoPeps &s);

// One campaign in force for the product, with the figures of its reservation.
struct CampanhaVigente
{
    qlonglong id = 0;
    QString descricao;
    double quantidadeReservada = 0; // still reserved: available minus shipped to campaign items
    double caixasNaFaixa = 0;       // unshipped, unexpired boxes in the campaign's band
    bool caixaNaFaixa = false;      // the box read is one of them
};

struct SituacaoCampanha
{
    bool itemComCampanha = false; // the order's item of the product belongs to a campaign
    std::vector<CampanhaVigente> campanhas;
};

// The refusal when the box is held for a campaign other orders may not take, or none.
std::optional<MensagemDecisao> validaCampanhaFIFO(const SituacaoCampanha &s);

} // namespace station
