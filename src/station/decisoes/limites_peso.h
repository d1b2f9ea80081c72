#pragma once

#include "decisao_item.h"

#include <QString>

#include <optional>

namespace station {

// The box's weights and the limits the product and the sales parameters put on them.
struct SituacaoLimitesPeso
{
    double pesoCaixa = 0;   // net weight of the box
    double pesoBrutoLE = 0; // gross weight of the stock entry
    double pesoNominal = 0; // PESO_BRUTO of the product (the ordered one for capotes)
    double xquantidade = 1; // 1 when 0 or less
    // the sales parameters, in percent of the nominal weight
    double percentualMinimo = 0; // peso_minimo_expedicao
    double percentualMaximo = 0; // peso_maximo_expedicao
    double percentualLimite = 0; // peso_limite_expedicao
    // the product's own limits
    bool validarLimitePeso = false; // VALIDAR_LIMITE_PESO = 1
    QString tipoLimitePeso;         // "L" compares the net weight, else the gross
    std::optional<double> pesoExpedMinimo, pesoExpedMaximo;
    // the item's minimum weight, when the console uses it
    bool utilizaPesoMinimo = false;
    double pesoMinimoItem = 0;
    bool permiteExpedirSobra = false; // the stock entry's lot may ship surplus
};

enum class ResultadoLimitesPeso {
    Segue,         // within the limits
    Recusa,        // refuse with the message
    AcimaDoMaximo, // above the maximum but within the limit: perguntaOpcaoPeso decides
};

struct DecisaoLimitesPeso
{
    ResultadoLimitesPeso resultado = ResultadoLimitesPeso::Segue;
    MensagemDecisao mensagem;
    // the figures the sales parameters give for this box (kg)
    double maximo = 0, minimo = 0, limite = 0;
};

// The weight limits of one box, first refusal wins: the item's minimum weight (products
// without limits of their own) or the product's limits, then above the parameters' limit,
// below their minimum (unless the lot may ship surplus), and last above their maximum,
// which is a question and not a refusal.
DecisaoLimitesPeso validaLimitesPeso(const SituacaoLimitesPeso &s);

} // namespace station
