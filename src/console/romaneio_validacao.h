#pragma once

#include <functional>

namespace data {
class Database;
class Query;
class Prompter;
} // namespace data

namespace console {

// Controls of the romaneio header editor that a failed check sends the person back to.
enum class CampoRomaneio { Nenhum, CtePedido };

// What the window saving the romaneio row shows and offers.
struct ContextoGravacaoRomaneio
{
    bool mostraPlaca = false;     // the editor shows its plate box (state and make required)
    bool mostraCtePedido = false; // the editor shows its CT-e order box
    bool solicitaPlacaExpedicao = false;
    std::function<void(CampoRomaneio)> focar; // may be empty
};

// The checks run whenever a romaneio row of the console's list is saved. The row must be
// in edit state. A failed check shows its message and raises data::Abort; a passed one may
// fill ID_SETOR_ENTREGA from the sector code.
void Q_RomaneioBeforePost(data::Database &db, data::Query &romaneio,
                          const ContextoGravacaoRomaneio &ctx, data::Prompter &prompter);

} // namespace console
