#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace station {

// The state the station keeps between readings, by the names the label pipeline uses.
// Opening a station puts every field back as set-up leaves it (reversal mode excepted);
// the reading routines change them. Windows read it and change it only through the station's
// methods. Each feature keeps its own state beside it: the weighing's is PesagemEstacao's
// (EstadoPesagemEstacao).
struct EstadoEstacao
{
    bool Estorno = false;
    // the reading brings its own quantity: the manual window, a box labelled again at the scale
    bool ExpedicaoManual = false, ExpedicaoPesando = false;
    // the group readings, which keep a caller's transaction open until the group ends
    bool LendoMultiplasEtiquetas = false, multiplas_etiquetas = false;
    bool vLendoPalletTendal = false;
    bool vExpedidoPesandoCapoteSemEtiqueta = false, pesandoGancheira = false;
    bool vNaoImprimirEtiqueta = false, vComposicaoCapote = false;
    bool gravou = false, vErro = false;
    bool ArquivoImportacao = false;
    bool EtiquetaClienteUnica = false;
    bool gerou_quarteio = false;
    QString CodBarra;
    double xquantidade = 1.0;
    int contador_caixas = 0;
    double v_confirma_peso_expedicao = 0;
    int utiliza_quebra_frio = 0;
    QString origemOp;
    // the global configuration read at opening
    QString metodo, contrato_exportacao, v_forma_faturamento;
    bool ProcessoEtiqueta = false;
    bool fixarTara = false;
    QString ordem_carregamento_romaneio;
    QString nomeTerminal;
    // carcass pieces of a tendal pallet (one map per piece)
    QList<QVariantMap> cdsPalletTendal;
    QString CodigoComposicao;
    QString numero_pallet;
    QString numero_caixa_rastreabilidade;
    // the first-in-first-out refusal's product and base date, for its details
    QString codigo_produto_msg;
    QDate data_base_msg;
    // the terminal's reader and the operator's rights read at opening
    int FeedBackLeitorSerial = 0;
    int CODBAR_MANUAL_EXPEDICAO = 0;
    int V_ENCERRAR_ITEM_EXPEDICAO = 0;
    QString TIPO_LEITOR; // the terminal's reader kind ("S" serial)
    QString porta_leitor;
    QVariant localItens; // ":LOCAL" of the items grid; null admits every line
    // the label printer: the console's port when the station opened, or the operator's choice
    QString porta_impressora;
    // the weighing panel's "Produção" (its day; whether it is shown and the operator may set
    // it), "Peças" and "Tara", as the window shows them
    QDate campoDataProducao;
    bool campoDataProducaoVisivel = false, campoDataProducaoHabilitado = false;
    double campoPecas = 1, campoTara = 0;
};

} // namespace station
