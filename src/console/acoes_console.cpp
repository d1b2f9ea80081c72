/*
 * Holds the one process-wide table of console actions, created on first use, and the translated
 * text for missing features.
 */
#include "acoes_console.h"

#include <QCoreApplication>

namespace console {

AcoesConsole &acoesConsole()
{
    static AcoesConsole acoes;
    return acoes;
}

QString textoIndisponivel()
{
    return QCoreApplication::translate("console::AcoesConsole",
                                       "Esta função ainda não está disponível nesta versão.");
}

} // namespace console
