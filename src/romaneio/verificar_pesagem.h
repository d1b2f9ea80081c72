#pragma once

#include "prompter.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace data {
class Database;
} // namespace data

namespace romaneio {

// A refusal of the checks before the station opens: its message, then the action ends
// silently (data::Abort).
[[noreturn]] void recusaAbertura(data::Prompter &prompter, data::MessageKind tipo,
                                 const QString &texto);

// The dispatcher picks the truck's open weighbridge weighing by its plate (the plate of the
// weighing bound so far comes filled in); the weighing id, or none when nothing was found or
// the dialog was cancelled.
using EscolhaPesagem =
    std::function<std::optional<qlonglong>(qlonglong romaneio, const QString &placa)>;

// Before a romaneio that needs a weighbridge check is loaded: the weighing is chosen, bound
// to the romaneio, and its readings must show the truck's entry and, where the difference
// is outside the tolerance, a justification. `idPesagemAtual` is the weighing bound so far
// (null when none). A weighing another romaneio took meanwhile is refused. Each refusal shows
// its message and raises data::Abort; an empty `escolher` is a feature this build lacks.
void verificarPesagem(data::Database &db, data::Prompter &prompter, qlonglong romaneio,
                      const QVariant &idPesagemAtual, const EscolhaPesagem &escolher);

// Binds the weighing to the romaneio unless another romaneio holds it; that romaneio, or
// none when the weighing is now this romaneio's. One statement: the weighing is locked first.
std::optional<qlonglong> vincularPesagem(data::Database &db, qlonglong romaneio, qlonglong pesagem);

// True when an order of the romaneio belongs to a category that requires a weighbridge check.
bool exigeConferenciaPesagem(data::Database &db, qlonglong romaneio);

} // namespace romaneio
