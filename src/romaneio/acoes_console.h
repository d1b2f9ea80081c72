#pragma once

#include "contexto_console.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace data {
class Database;
}

namespace romaneio {

// What the taxpayer registry said about the customers of a romaneio.
struct ResultadoConsultaSefaz
{
    bool bloqueado = false;
    QString mensagem;
};

// Where a command of the console acts: the shared connection, the window its dialogs belong
// to, and the console's current romaneio and company. A second console passes its own, so a
// command never works on another console's romaneio.
struct OrigemAcao
{
    data::Database &db;
    QWidget *janela = nullptr;
    qlonglong romaneio = 0;
    int empresa = 0;
};

// The printer port the operator chose at the station, told to the console that opened it so
// its next station starts on that port. The console keeps it only while it is still open.
using PortaImpressoraEscolhida = std::function<void(const QString &porta)>;

// Windows of other features that the console opens. Each library that provides one fills
// its entry when the module starts; an empty entry is a feature this build does not have,
// and the console says so instead of pretending.
struct AcoesConsole
{
    // Operator login before the station opens; true when someone logged in.
    std::function<bool(const OrigemAcao &)> loginOperador;
    // The truck weighing of the romaneio, chosen by plate; the weighing id, or none.
    std::function<std::optional<qlonglong>(const OrigemAcao &, const QString &placa)>
        escolherPesagem;
    std::function<ResultadoConsultaSefaz(const OrigemAcao &)> consultaSefaz;
    // Shows the loading station modally for the romaneio of the context the console took.
    std::function<void(const OrigemAcao &, const ContextoConsole &,
                       const PortaImpressoraEscolhida &)>
        abrirEstacao;
    std::function<void(const OrigemAcao &, const QString &clausulaIn)> abrirRelatorio;
    std::function<void(const OrigemAcao &)> encerrarRomaneio;
    std::function<void(const OrigemAcao &)> fechamento;
    std::function<void(const OrigemAcao &)> estornarFechamento;
    std::function<void(const OrigemAcao &)> liberarCarga;
};

AcoesConsole &acoesConsole();

// The text shown for a feature this build does not have yet.
QString textoIndisponivel();

} // namespace romaneio
