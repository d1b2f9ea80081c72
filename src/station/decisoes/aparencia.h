#pragma once

#include <QString>
#include <QVariant>

namespace station {

// What the window shows and enables.
struct Aparencia
{
    // totals
    bool placaVisivel = false;
    int larguraRomaneioTotal = 350;
    bool carregadoVisivel = false;
    // tool bar
    bool manualHabilitado = false;
    bool encerraHabilitado = false;
    bool ultimaEtiquetaHabilitada = false;
    bool detalheHabilitado = false;
    // weighing panel
    bool pesagemVisivel = false;             // every weighing control
    bool entradasPesagemHabilitadas = false; // product, lot, pieces, tare and the read-outs
    int alturaPainelPesagem = 92;
    bool grupoModoVisivel = false;
    bool botoesModoVisiveis = false;
    QString tituloGrupoModo;
    bool botoesModoHabilitados = true;
    bool leitorMarcado = true;
    bool rotuloF2Visivel = false;
    bool imprimirEtiquetaVisivel = false, imprimirEtiquetaHabilitada = false,
         imprimirEtiquetaMarcada = false;
    bool pesagemAutomaticaVisivel = false, pesagemAutomaticaMarcada = true;
    bool etqClienteVisivel = false, etqClienteMarcada = false, etqClienteHabilitada = false;
    bool leituraPalletsVisivel = true, leituraPalletsHabilitada = true;
    bool linhaVisivel = false;
    bool liberarFaturamentoVisivel = false, liberarFaturamentoHabilitado = false;
    bool confirmaHabilitado = false;
    bool escolhaBalancaVisivel = false, escolhaBalancaHabilitada = false;
    bool fixarTaraVisivel = false, fixarTaraMarcada = false;
    bool bLigaVisivel = false;
    // reading panel
    bool estornoVisivel = false;
    bool rastreabilidadeVisivel = false;
    bool painelLeituraVisivel = true;
    bool codBarraVisivel = true, codBarraHabilitado = true;
    bool composicaoVisivel = false;
    QVariant linhaPadrao; // id_linha_producao preselected in "Linha"
    bool arquivoArmazemVisivel = false;

    bool operator==(const Aparencia &) const = default;
};

// Everything the appearance depends on: the parameters read at opening, the reading mode,
// and the current order and item.
struct ParametrosAparencia
{
    // the console
    QString tipoExpedicao; // TIPO_EXPEDICAO: "L" a reader-only station
    int versaoControleEstoque = 1;
    bool utilizaValidacaoCapacidadeCarga = false;
    bool imprimePesoBrutoRomaneio = false;
    bool parametrosConsole = true; // the console had its parameter row
    bool impressaoEtiquetaAutomatico = false;
    bool utilizaRemessaArmazenagem = false;
    // the operator's rights
    bool permiteExpedicaoManual = false;
    bool encerrarItemExpedicao = false;
    // global configuration
    QString formaFaturamento;
    bool fixarTara = false;
    // the terminal
    QString tipoLeitor; // "S": a serial scanner, no typing field
    int balancas = 0;   // scales set up for the terminal
    // customer labels of the company (sales parameters)
    bool layoutEtqClienteEmpresa = false;
    QString imprimeEtqClienteExpedicao; // "N" never, "U" operator's choice, "P" per product
    QVariant linhaPadrao;
    // the station's state
    bool estorno = false;
    bool leitorMarcado = true; // reading mode; false: scale mode
    // the current order (none: every field as it stands)
    bool pedidoSemEmpresa = false; // its category needs a company the client does not have
    QString situacaoPedido;
    bool layoutEtqCliente = false; // the order's client has a customer label of its own
    bool remessaArmazenagem = false;
    int itensExpedido = 0;
    bool pedidoExpedido = false;
    // the current item
    bool itemComCaixas = false;
    bool itemComposto = false;
};

// What the window shows for these parameters. No database, no window: the station
// recomputes it whenever one of them changes.
Aparencia calculaAparencia(const ParametrosAparencia &p);

} // namespace station
