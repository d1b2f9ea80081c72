#pragma once

#include "decisao_item.h"

namespace station {

// The truck's figures as the romaneio's weighing and vehicle give them, and the box about to
// be loaded.
struct SituacaoCarga
{
    bool possuiPesagem = false;      // a weighing is registered for the romaneio
    double taraKg = 0;               // the truck's tare on that weighing
    double capacidadeCarga = 0;      // kg the vehicle may carry
    double carregadoCarga = 0;       // kg already shipped on the master romaneio and its children
    double percentualTolerancia = 0; // the console's tolerance over the capacity, in percent
    double pesoCaixa = 0;            // kg of the box being read
    bool possuiLiberacao = false;    // a supervisor already released this load above capacity
};

enum class ResultadoCarga {
    Segue,               // the box fits (or the load was released): go on
    Recusa,              // the truck's figures are missing: refuse with the message
    PerguntaCargaMaxima, // above capacity: ask; "Liberar carga" goes on only after a release
};

struct DecisaoCarga
{
    ResultadoCarga resultado = ResultadoCarga::Segue;
    MensagemDecisao mensagem; // for Recusa
};

// Whether one more box may go on the truck. Without a weighing or with no tare the load
// cannot be judged and the box is refused; above the capacity plus the tolerance the
// operator is asked unless a release exists. Called only when the console checks capacity.
DecisaoCarga validaCapacidadeCarga(const SituacaoCarga &s);

} // namespace station
