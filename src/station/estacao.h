#pragma once

#include "contexto_console.h"
#include "decisao.h"
#include "query.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QVariantMap>

#include <functional>

namespace data {
class Database;
class GridModel;
} // namespace data

namespace station {

using console::ContextoConsole;
using console::lerContextoConsole;

// A serial scanner as the station needs it for the decision dialog's bell.
class PortaLeitor
{
public:
    virtual ~PortaLeitor() = default;
    virtual bool conectada() const = 0;
    virtual void escreve(const QByteArray &dados) = 0;
};

// The state the station keeps between readings, by the names the label pipeline uses.
struct EstadoEstacao
{
    bool Estorno = false;
    bool ExpedicaoManual = false, ExpedicaoPesando = false;
    bool LendoMultiplasEtiquetas = false, multiplas_etiquetas = false;
    bool vLendoPalletTendal = false;
    bool vExpedidoPesandoCapoteSemEtiqueta = false, vNaoImprimirEtiqueta = false,
         LeuProdutoCompostoBalanca = false, pesandoGancheira = false, vComposicaoCapote = false;
    bool etiqueta_lida = false, gravou = false, vErro = false, imprimiuEtiqueta = false,
         Nova_Pesagem = false;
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
    double contador = 0, nPeso1 = 0, nPeso2 = 0, nPeso3 = 0, nPeso4 = 0, nPeso5 = 0,
           peso_anterior = 0, peso_bruto_estabilizado = 0, peso_liquido_estabilizado = 0, peso = 0;
    double peso_minimo = 0, peso_maximo = 0;
    double valorTara = 0, taraCaixa = 0, taraEmbalagem = 0, tara_produto = 0,
           p_pesoCarretilha = 0, p_pesoGancheira = 0;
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
    QString CodigoComposicao;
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
};

// What the window shows and enables, decided by the parameters.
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
    bool pesagemVisivel = false; // every weighing control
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
};

// The formatted figures of the totals boxes.
struct Totais
{
    QString pedidoUnidade, pedidoPeso, pedidoPesadoUnidade, pedidoPesadoPeso, pedidoPesoTotal;
    QString placaTitulo, capacidade, carregado, restante;
    QString romaneioUnidade, romaneioLiquido, romaneioBruto;
};

// Readings delivered while one is in progress (a scanner packet arriving while a question
// waits for the operator) wait their turn: a reading is never entered a second time.
class FilaLeituras
{
public:
    std::function<void(const QString &)> processa;
    void recebe(const QString &codigo);
    bool emLeitura() const { return m_emLeitura; }
    int pendentes() const { return int(m_fila.size()); }

private:
    bool m_emLeitura = false;
    std::deque<QString> m_fila;
};

// The loading station without its window: parameters, state, grids' queries, totals and
// the refresh helpers the label pipeline calls. The window shows it and forwards events.
class Estacao : public QObject
{
    Q_OBJECT
public:
    Estacao(data::Database &db, Operador &operador, QObject *parent = nullptr);
    ~Estacao() override;

    data::Database &database() const { return m_db; }
    Decisao &decisao() { return m_decisao; }
    Operador &operador() const { return m_decisao.operador(); }
    const ContextoConsole &console() const { return m_console; }

    EstadoEstacao estado;

    data::Query Q_Parametros;
    data::Query Q_Parametro_Venda;
    data::Query Q_ParametroExportacao;
    data::Query Q_Pedidos;
    data::Query Q_Itens;
    data::Query Q_Composicao;
    data::Query Q_Totalizacao_Romaneio;
    data::Query Q_DadosVeiculo;
    data::Query Q_LinhaProducao;
    data::Query Q_LinhaPadrao;
    data::Query qryBalanca;

    // The opening sequence. Stops at the first database error (which propagates); what
    // was loaded until then stays.
    void abrir(const ContextoConsole &console);
    bool aberta() const { return m_aberta; }

    const Aparencia &aparencia() const { return m_aparencia; }
    Totais totais();

    // Refresh helpers of the label pipeline.
    void atualizaTotalizacao();
    void recarregaItensPedido();
    void verificaConfirmaPesoTendal(const QString &codigoProduto);
    // Loads the current item's product into the weighing panel when the mode asks for it.
    void selecionaProdutoDoItem(bool gradeItensComFoco);
    // Reopens the production parameters with what is known of the scales now.
    void reabreParametros();

    // Scroll handlers of the orders and items grids (do nothing while a grid reloads).
    void Q_PedidosAfterScroll();
    void Q_ItensAfterScroll();

    // A code delivered by a reader (serial scanner, Ctrl+Shift+E, keyboard field).
    void recebeCodigo(const QString &codigo);
    // Ctrl+Shift+E: a code typed in an input box, processed as the serial scanner's.
    void expedicaoManualCodigo();
    // The per-box routine; filled by the label pipeline. Empty: the station says so.
    std::function<void()> processarEtiqueta;
    FilaLeituras &fila() { return m_fila; }

    // The box recorded and the order completed: the station's two sounds ("ok.wav",
    // "chimes.wav"). The window plays them (a beep when the file is missing); a sound that
    // cannot play never stops the reading.
    std::function<void(const QString &arquivo)> tocaSom;
    void SomOK();
    void SomPedido();

    // The serial scanner, once connected (reading modes); the bell of the decision dialog.
    void setPortaLeitor(PortaLeitor *porta) { m_portaLeitor = porta; }
    void enviaSinalLeitor();

    // The items grid has the focus (the window keeps it up to date).
    bool gradeItensComFoco = false;

    // Product shown in the weighing panel ("Produto" and its description).
    QString produto;
    QString descricaoProduto;

    // Colours of the grids (text colour, and the kit items' background).
    QVariant estiloItem(int row, int role) const;
    QVariant estiloPedido(int row, int role) const;
    QVariant estiloComposicao(int row, int role) const;
    // Display text of an items-grid cell with its row's format (unit or weight rows).
    QString textoItem(int row, const QString &campo) const;
    bool pedidoComRestricao() const;

    // Boxes of the romaneio by kind of volume ("Informações"): (kind, count) and the total.
    QList<QPair<QString, qlonglong>> expedidos(qlonglong *total = nullptr);

    // The product bar of the decision dialog for a label.
    BarraProduto descreveLeitura(const QString &codigo);
    bool leituraDePallets = false; // "Leitura de Pallets" ticked

signals:
    void aparenciaMudou();
    void produtoSelecionado();
    void totaisMudaram();

private:
    void lerParametrosIniciais();
    void abrirPedidos();
    void calculaAparenciaModo();
    void aplicaPedidoAtual();
    QString ordemPedidos() const;
    QString SubstituiFiltro() const;
    QVariant valor(const data::Query &q, int row, const char *campo) const;
    QVariant atual(const data::Query &q, const char *campo) const;

    data::Database &m_db;
    Decisao m_decisao;
    ContextoConsole m_console;
    Aparencia m_aparencia;
    FilaLeituras m_fila;
    PortaLeitor *m_portaLeitor = nullptr;
    QVariantMap m_operadorLinha; // the operator's row; empty when none
    QVariantMap m_configuracao;
    QVariantMap m_leitorTerminal;
    int m_recarregando = 0; // grids reloading: scroll handlers wait
    bool m_aberta = false;
};

// Order clause of the orders grid for the configured loading order.
QString clausulaOrdem(const QVariant &ordemCarregamentoRomaneio);

// Row colours (text), by the values of the row.
QColor corItem(bool restricao, qlonglong expedido, qlonglong liberado, qlonglong temItemLote);
QColor corPedido(bool restricao, qlonglong expedido, qlonglong liberado, qlonglong temItemLote);
QColor corComposicao(bool restricao, double quantidadePedido, double quantidadeExpedido);
// The kit items' background (the system's info-background colour).
QColor corFundoComposto();

} // namespace station
