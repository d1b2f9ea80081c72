/*
 * Gives the single process-wide hook registry, created on first call, and the translated text
 * shown for absent features.
 */
#include "acoes_console.h"

#include <QCoreApplication>

namespace romaneio {

AcoesConsole &acoesConsole()
{
    static AcoesConsole acoes;
    return acoes;
}

QString textoIndisponivel()
{
    return QCoreApplication::translate("romaneio::AcoesConsole",
                                       "Esta função ainda não está disponível nesta versão.");
}

} // namespace romaneio
