#pragma once

#include "contexto_console.h"

#include <QString>

#include <functional>
#include <optional>

namespace console {

class TF_ExpedicaoNovo;

// What the taxpayer registry said about the customers of a romaneio.
struct ResultadoConsultaSefaz
{
    bool bloqueado = false;
    QString mensagem;
};

// Windows of other features that the console opens. Each library that provides one fills
// its entry when the module starts; an empty entry is a feature this build does not have,
// and the console says so instead of pretending.
struct AcoesConsole
{
    // Operator login before the station opens; true when someone logged in.
    std::function<bool(TF_ExpedicaoNovo &)> loginOperador;
    // The truck weighing of the romaneio, chosen by plate; the weighing id, or none.
    std::function<std::optional<qlonglong>(TF_ExpedicaoNovo &, qlonglong romaneio,
                                           const QString &placa)>
        escolherPesagem;
    std::function<ResultadoConsultaSefaz(TF_ExpedicaoNovo &, qlonglong romaneio)> consultaSefaz;
    // Shows the loading station modally for the romaneio of the context the console took.
    std::function<void(TF_ExpedicaoNovo &, const ContextoConsole &)> abrirEstacao;
    std::function<void(TF_ExpedicaoNovo &, const QString &clausulaIn)> abrirRelatorio;
    std::function<void(TF_ExpedicaoNovo &)> encerrarRomaneio;
    std::function<void(TF_ExpedicaoNovo &)> fechamento;
    std::function<void(TF_ExpedicaoNovo &)> estornarFechamento;
    std::function<void(TF_ExpedicaoNovo &)> liberarCarga;
};

AcoesConsole &acoesConsole();

// The text shown for a feature this build does not have yet.
QString textoIndisponivel();

} // namespace console
