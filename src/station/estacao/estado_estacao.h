#pragma once

#include "rotinas_balanca.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace station {

// One new box of a traceability weighing: its product, box number, share of the weight and
// net weight.
struct TProdutoGancheira
{
    QString produto;
    QString numeroCaixa;
    double percentualPeso = 0;
    double pesoLiquido = 0;
};

// The state the station keeps between readings, by the names the label pipeline uses.
// Opening a station puts every field back as set-up leaves it (reversal mode excepted);
// the reading, weighing and reversal routines change them. The weighing's own fields
// (Nova_Pesagem, the sample slots and counters, the armed weights) are the scale parsers'.
struct EstadoEstacao : devices::EstadoPesagem
{
    bool Estorno = false;
    bool ExpedicaoManual = false, ExpedicaoPesando = false;
    bool LendoMultiplasEtiquetas = false, multiplas_etiquetas = false;
    bool vLendoPalletTendal = false;
    bool vExpedidoPesandoCapoteSemEtiqueta = false, vNaoImprimirEtiqueta = false,
         LeuProdutoCompostoBalanca = false, pesandoGancheira = false, vComposicaoCapote = false;
    bool etiqueta_lida = false, gravou = false, vErro = false, imprimiuEtiqueta = false;
    bool ArquivoImportacao = false;
    bool pesagemAtiva = false, ligou = false;
    int habilita_botao = 0;
    bool gravarDataabateLoteEntrada = false;
    bool terminal_utiliza_rfid = false, produto_utiliza_rfid = false, LeuTag = false;
    QVariant UltimaTag;
    bool EtiquetaClienteUnica = false;
    bool vPermiteLiberarProdutoVencido = false;
    bool gerou_quarteio = false, v_expediu_quarteio = false;
    QString CodBarra, BufferString;
    double xquantidade = 1.0;
    double old_produto = -1;
    int contador_caixas = 0;
    double contador = 0, nPeso4 = 0, nPeso5 = 0, peso_anterior = 0;
    double peso_minimo = 0, peso_maximo = 0;
    double valorTara = 0, taraCaixa = 0, taraEmbalagem = 0, tara_produto = 0, p_pesoCarretilha = 0,
           p_pesoGancheira = 0;
    double v_confirma_peso_expedicao = 0;
    int utiliza_quebra_frio = 0;
    QVariant id_registro_abate, banda, tipo_peca, id_carcaca_pesagem;
    QDate v_dataAbateEtiqueta;
    QString v_sexo_produto, numero_caixa_rastreabilidade;
    QVariant tipo_movimento_entrada, tipo_movimento_saida, id_endereco_almox, codigo_almox;
    QString origemOp, historico_estoque;
    int quantidadeEstorno = 0, quantidadeEstornada = 0, codigoMotivoEstorno = 0;
    QString UsuarioEstorno;
    QString metodo, contrato_exportacao, v_forma_faturamento;
    bool ProcessoEtiqueta = false;
    bool fixarTara = false;
    QString ordem_carregamento_romaneio;
    int V_ENCERRAR_ITEM_EXPEDICAO = 0;
    QString nomeTerminal;
    QString SQL_Localiza;
    // traceability labels read for the current box
    QList<TProdutoGancheira> ListaEtiquetaRastreabilidade;
    // carcass pieces of a tendal pallet (one map per piece)
    QList<QVariantMap> cdsPalletTendal;
    // stock entry of a received composite read at the scale
    QVariant V_ID_LOTE_ENTRADA_COMPOSTO, V_PESO_COMPOSICAO, V_TIPO_MOVIMENTO_COMPOSTO,
        V_NUMERO_CAIXA_COMPOSICAO, V_ID_PARAMETRO_LOTE_COMPOSICAO, V_QUANTIDADE_COMPOSICAO,
        V_CODIGO_ALMOXARIFADO_COMPOSICAO, V_ESPECIE_MOVIMENRO_COMPOSICAO;
    QString vProdutoGancheira;
    TProdutoGancheira vPProdutoGancheira;
    QString CodigoComposicao;
    // label building from a layout
    QString SQL_LayOut, TempSQL;
    int campo = 0;
    double numero_etiqueta = 0;
    QString codigo_barra;
    QString numero_pallet;
    double vPesoBrutoLE = 0;
    QString codigo_produto_msg;
    QDate data_base_msg;
    int FeedBackLeitorSerial = 0;
    // the operator's rights read at opening
    int CODBAR_MANUAL_EXPEDICAO = 0;
    int PERMITE_INF_QTDE_GANCHOS_ROMAN = 0, PERMITE_INF_QTDE_PALLET_ROMAN = 0;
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
