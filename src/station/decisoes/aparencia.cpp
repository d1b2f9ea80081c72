#include "aparencia.h"

#include <QCoreApplication>

namespace station {

Aparencia calculaAparencia(const ParametrosAparencia &p)
{
    Aparencia a;
    const bool versao2 = p.versaoControleEstoque == 2;

    // totals: the truck's box only when the load's capacity is checked
    a.placaVisivel = p.utilizaValidacaoCapacidadeCarga;
    a.larguraRomaneioTotal = a.placaVisivel ? 175 : 350;
    a.carregadoVisivel = p.imprimePesoBrutoRomaneio;

    // weighing panel by the kind of station: a reader-only station has none
    if (p.tipoExpedicao != QLatin1String("L")) {
        a.pesagemVisivel = true;
        a.grupoModoVisivel = true;
        a.alturaPainelPesagem = 153;
        a.rotuloF2Visivel = true;
        // the weighing station (version 2) reads only: no mode to choose
        a.botoesModoVisiveis = !versao2;
        if (!versao2)
            a.tituloGrupoModo = QCoreApplication::translate("station::Aparencia", "Modo Embarque");
    }
    a.fixarTaraVisivel = a.pesagemVisivel && p.fixarTara;
    a.leitorMarcado = p.leitorMarcado;
    // in reader mode the weighing inputs are shown but not used
    a.entradasPesagemHabilitadas = !p.leitorMarcado;

    // what the mode offers
    if (versao2) {
        a.ultimaEtiquetaHabilitada = true;
        a.pesagemAutomaticaVisivel = a.pesagemVisivel;
        a.linhaVisivel = a.pesagemVisivel;
        a.escolhaBalancaVisivel = a.pesagemVisivel;
        a.escolhaBalancaHabilitada = p.balancas > 1;
    } else if (!p.leitorMarcado) {
        // scale mode: the label is printed by the weighing, pallets are not read
        a.ultimaEtiquetaHabilitada = true;
        a.imprimirEtiquetaVisivel = true;
        a.pesagemAutomaticaVisivel = true;
        a.leituraPalletsVisivel = false;
        a.linhaVisivel = true;
        a.escolhaBalancaVisivel = true;
        a.escolhaBalancaHabilitada = p.balancas > 1;
    }
    // a serial scanner delivers by itself: no typing field while reading
    if (versao2 || p.leitorMarcado)
        a.codBarraVisivel = p.tipoLeitor != QLatin1String("S");

    // customer labels: the company's layout (unless its rule is "N") or the client's own
    if (p.leitorMarcado) {
        const QString &regra = p.imprimeEtqClienteExpedicao;
        a.etqClienteVisivel =
            (p.layoutEtqClienteEmpresa && regra != QLatin1String("N")) || p.layoutEtqCliente;
        a.etqClienteMarcada =
            (p.layoutEtqClienteEmpresa && regra == QLatin1String("U")) || p.layoutEtqCliente;
        a.etqClienteHabilitada = regra == QLatin1String("U");
    }

    // an unreadable console parameter row leaves automatic weighing on
    a.pesagemAutomaticaMarcada = !p.parametrosConsole || p.impressaoEtiquetaAutomatico;
    a.liberarFaturamentoVisivel = !p.estorno && p.formaFaturamento == QLatin1String("P");
    a.estornoVisivel = p.estorno;
    a.linhaPadrao = p.linhaPadrao;

    // the current order: only an open one is worked on
    const bool aberto = p.situacaoPedido == QLatin1String("A");
    const bool naoSeraExpedido = !p.estorno && p.pedidoSemEmpresa;
    a.botoesModoHabilitados = aberto && !naoSeraExpedido;
    a.leituraPalletsHabilitada = aberto;
    a.codBarraHabilitado = aberto;
    // the manual window still needs the operator's own right
    a.manualHabilitado = aberto && p.permiteExpedicaoManual;
    a.encerraHabilitado = aberto && p.encerrarItemExpedicao;
    a.arquivoArmazemVisivel = p.utilizaRemessaArmazenagem && !p.remessaArmazenagem;
    a.liberarFaturamentoHabilitado =
        a.liberarFaturamentoVisivel && p.itensExpedido > 0 && !p.pedidoExpedido;
    // a stable weight enables confirming, never the parameters
    a.confirmaHabilitado = false;

    // the current item
    a.detalheHabilitado = p.itemComCaixas;
    a.composicaoVisivel = p.itemComposto;
    return a;
}

} // namespace station
