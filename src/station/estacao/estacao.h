#pragma once

#include "aparencia.h"
#include "contexto_console.h"
#include "decisao.h"
#include "estado_estacao.h"
#include "fila_leituras.h"
#include "localiza_etiqueta.h"
#include "query.h"
#include "resultado_leitura.h"
#include "totais.h"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace data {
class Database;
} // namespace data

namespace station {

class PesagemEstacao;

using romaneio::ContextoConsole;
using romaneio::lerContextoConsole;

// A serial scanner as the station needs it: the decision dialog's bell, and the entry
// paths' care of its buffers (a port that has neither does nothing).
class PortaLeitor
{
public:
    virtual ~PortaLeitor() = default;
    virtual bool conectada() const = 0;
    virtual void escreve(const QByteArray &dados) = 0;
    // ativaDescarteNulos: NUL characters the scanner sends are dropped.
    virtual void descartaNulos() {}
    // limpaBufferLeitor: a code half received is thrown away; codes the scanner completed
    // meanwhile are not (they wait their turn in the reading queue).
    virtual void limpaBuffer() {}
    // The reading modes open the scanner (again, with its settings as stored now) and let it
    // go; abrir is false when it could not open.
    virtual bool abrir() { return false; }
    virtual void fechar() {}
};

class EntradaLeitura;

// The loading station without its window: parameters, state, grids' queries, totals and
// the refresh helpers the label pipeline calls. The window shows it and forwards events.
//   estacao.cpp         opening and parameters, readings, sounds
//   estacao_grades.cpp  grids and their refresh
//   totais.cpp          totals and colours
//   aparencia.cpp       what the parameters make visible (no database)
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
    // The label layouts and box lookups, read when the station opens.
    LocalizaEtiqueta &localizaEtiqueta() { return m_localizaEtiqueta; }
    // What the station knows that a label's lookup depends on.
    FatosLeitura fatosLeitura() const;
    // The box number a code names: the one the layouts find in a label, else the code
    // itself (trimmed).
    QString numeroCaixaDe(const QString &codigo) const;

    EstadoEstacao estado;

    // The station's queries, to read. Opening, reloading and their parameters belong to
    // the station; windows and the station's parts read them through these accessors.
    const data::Query &Q_Parametros() const { return m_parametros; }
    const data::Query &Q_Parametro_Venda() const { return m_parametroVenda; }
    const data::Query &Q_ParametroExportacao() const { return m_parametroExportacao; }
    const data::Query &Q_Pedidos() const { return m_pedidos; }
    const data::Query &Q_Itens() const { return m_itens; }
    const data::Query &Q_Composicao() const { return m_composicao; }
    const data::Query &Q_Totalizacao_Romaneio() const { return m_totalizacao; }
    const data::Query &Q_DadosVeiculo() const { return m_dadosVeiculo; }
    const data::Query &Q_LinhaProducao() const { return m_linhaProducao; }
    const data::Query &Q_LinhaPadrao() const { return m_linhaPadrao; }
    const data::Query &qryBalanca() const { return m_balancas; }
    // The three grids' queries, for a grid to show them and move their current row (the
    // station follows: changing order reloads the items, changing item its components).
    data::Query &gradePedidos() { return m_pedidos; }
    data::Query &gradeItens() { return m_itens; }
    data::Query &gradeComposicao() { return m_composicao; }
    // The workstation's scales, whose current row is the scale the weighing uses.
    data::Query &listaBalancas() { return m_balancas; }

    // A column of the current row of a query; null when there is none.
    QVariant atual(const data::Query &q, const char *campo) const;
    QVariant valor(const data::Query &q, int row, const char *campo) const;

    // The opening sequence. Stops at the first database error (which propagates); what
    // was loaded until then stays.
    void abrir(const ContextoConsole &console);
    bool aberta() const { return m_aberta; }

    const Aparencia &aparencia() const { return m_aparencia; }
    // What the appearance depends on now (parameters, mode, current order and item).
    ParametrosAparencia parametrosAparencia() const;
    Totais totais() const;

    // Refresh helpers of the label pipeline.
    void atualizaTotalizacao();
    void recarregaItensPedido();
    void verificaConfirmaPesoTendal(const QString &codigoProduto);
    // Loads the current item's product into the weighing panel when the mode asks for it.
    void selecionaProdutoDoItem(bool gradeItensComFoco);
    // Reopens the production parameters with what is known of the scales now; or, for a
    // caller that sends them with statements of its own, their statement and then its rows.
    void reabreParametros();
    data::Statement consultaParametros();
    void abreParametros(data::Result r);
    // Reads the orders again in the configured loading order, the current one kept.
    void releOrdens();
    // Reads the terminal's reader row again (the reading modes follow a change of set-up).
    void releLeitorTerminal();

    // The grids after a reading, sent with the reading's last batch: the statements (the
    // orders when asked, the items of the current order, the totals and the truck), then
    // their rows taken back from r[inicio...], the order and the item located again.
    std::vector<data::Statement> consultasGrades(bool pedidos);
    void abreGrades(std::vector<data::Result> &r, size_t inicio, bool pedidos,
                    const QVariant &pedido, const QVariant &item);
    bool modoLeitor() const { return m_modoLeitor; }
    // "Leitor" or "Balança": the reading mode the weighing sets.
    void setModoLeitor(bool leitor) { m_modoLeitor = leitor; }
    // What the window shows and enables again, after a change of parameters or mode.
    void recalculaAparencia();
    // "Imprime Etiqueta Cliente" ticked and visible.
    bool imprimeEtiquetaCliente() const { return m_imprimeEtiquetaCliente; }
    void setImprimeEtiquetaCliente(bool marcada) { m_imprimeEtiquetaCliente = marcada; }

    // Scroll handlers of the orders and items grids (do nothing while a grid reloads).
    void Q_PedidosAfterScroll();
    void Q_ItensAfterScroll();

    // A code delivered as the serial scanner delivers it (the scanner, Ctrl+Shift+E, the
    // unattended station): queued behind the reading in progress, then the serial path of
    // entrada() (ComDataPacket1Packet).
    void recebeCodigo(const QString &codigo);
    // The reading field, the carcass field, the serial scanner and the manual window: the
    // paths a code takes into the station, and the pallet readers.
    EntradaLeitura &entrada() { return *m_entrada; }
    // Ctrl+Shift+E: a code typed in an input box, processed as the serial scanner's. Only
    // for an operator who may type codes (CODBAR_MANUAL_EXPEDICAO).
    void expedicaoManualCodigo();
    // Whether the operator may type codes (CODBAR_MANUAL_EXPEDICAO); false with the refusal
    // shown.
    bool podeDigitarCodigo();
    // Moves the items grid to the item that suits the box, or refuses it: the refusal is
    // shown and data::Abort raised, so the calling path stops too.
    void SetaItemPedido(const QString &CodBarra);
    // The same in two steps, for a caller that sends the lookup with statements of its own:
    // the statement (none when there is nothing to look up) and what follows its rows.
    // The statement takes the box number (numeroCaixaDe) of the code.
    std::optional<data::Statement> consultaSetaItemPedido(const QString &numeroCaixa);
    void SetaItemPedido(const QString &CodBarra, const data::Result &r);
    // The box routine on estado.CodBarra: one box shipped against the current order, or
    // refused. Database errors propagate after the reading's clean-up.
    void processarEtiqueta();
    // How a reading ends, the same for the box routine and the entry paths: its message
    // (kept in the reading's outcome and shown), the scale switch and the transaction.
    void mensagemLeitura(const QString &texto, int tamanho, bool longa = false,
                         bool detalhes = false);
    // A station fed by a scale file stops taking weights until the operator switches it on.
    void desligaBalanca();
    // A group reading (hanging pieces, multiple labels, a tendal pallet) keeps its caller's
    // transaction open until the group ends.
    bool leituraEmGrupo() const;
    // Records whether the reading was recorded and, outside a group, commits or rolls back.
    void finalizarTransacao(bool gravou);
    const ResultadoLeitura &ultimaLeitura() const { return m_ultimaLeitura; }
    ResultadoLeitura &ultimaLeitura() { return m_ultimaLeitura; }
    FilaLeituras &fila() { return m_fila; }

    // The box recorded and the order completed: the station's two sounds ("ok.wav",
    // "chimes.wav"). The window plays them (a beep when the file is missing); a sound that
    // cannot play never stops the reading.
    std::function<void(const QString &arquivo)> tocaSom;
    void SomOK();
    void SomPedido();

    // The serial scanner, once connected (reading modes); the bell of the decision dialog.
    void setPortaLeitor(PortaLeitor *porta) { m_portaLeitor = porta; }
    PortaLeitor *portaLeitor() const { return m_portaLeitor; }
    void enviaSinalLeitor();
    // The terminal's reader row read at opening (TIPO_LEITOR, PORTA_LEITOR and the serial
    // settings of the scanner, upper-case names); empty when the terminal has none.
    const QVariantMap &leitorTerminal() const { return m_leitorTerminal; }

    // The items grid has the focus (the window says so as it changes).
    bool gradeItensComFoco() const { return m_gradeItensComFoco; }
    void setGradeItensComFoco(bool foco) { m_gradeItensComFoco = foco; }

    // The box counter the window shows; "Zerar" starts it again.
    void zeraContadorCaixas() { estado.contador_caixas = 0; }
    // The operator chose the label printer: the next label goes there, and the console that
    // opened the station hears of it (portaImpressoraEscolhida).
    void escolhePortaImpressora(const QString &porta);
    // The weighing panel's "Produção" (its day, whether it is shown and may be set), "Peças"
    // and "Tara" as the window shows them, for the labels the station prints.
    void defineCamposPesagem(const QDate &dataProducao, bool visivel, bool habilitada, double pecas,
                             double tara);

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

    // The reading modes, the scales and the weighing panel.
    PesagemEstacao &pesagem() { return *m_pesagem; }
    const PesagemEstacao &pesagem() const { return *m_pesagem; }
    // "Leitura de Pallets" ticked.
    bool leituraDePallets() const { return m_leituraDePallets; }
    void setLeituraDePallets(bool marcada) { m_leituraDePallets = marcada; }

signals:
    void aparenciaMudou();
    void produtoSelecionado();
    void totaisMudaram();
    // Another order became current (the window shows its observation).
    void pedidoMudou();
    // A box was shipped: the window shows "Etiqueta Expedida" for a moment.
    void etiquetaExpedida();
    // The reading ended: the window empties the code and carcass fields.
    void leituraTerminada();
    // The operator chose another label printer (escolhePortaImpressora).
    void portaImpressoraEscolhida(const QString &porta);

private:
    QString ordemPedidos() const;
    QString SubstituiFiltro() const;
    // The romaneio's totals and the truck's figures: their statements bound and appended to
    // lote, then their rows taken back from r[i...] (returns the index past them).
    void consultasTotais(std::vector<data::Statement> &lote);
    size_t abreTotais(std::vector<data::Result> &r, size_t i);
    // abreGrades without the signals that follow it.
    void carregaGrades(std::vector<data::Result> &r, size_t i, bool pedidos, const QVariant &pedido,
                       const QVariant &item);
    // The production parameters' statement bound to the company and to whether it has scales.
    void ligaParametros();
    // TIPO_LEITOR, PORTA_LEITOR and the bell's setting from the terminal's reader row.
    void aplicaLeitorTerminal();

    data::Database &m_db;
    data::Query m_parametros, m_parametroVenda, m_parametroExportacao, m_pedidos, m_itens,
        m_composicao, m_totalizacao, m_dadosVeiculo, m_linhaProducao, m_linhaPadrao, m_balancas;
    Decisao m_decisao;
    LocalizaEtiqueta m_localizaEtiqueta;
    ContextoConsole m_console;
    Aparencia m_aparencia;
    bool m_modoLeitor = true; // "Leitor" checked; the scale mode comes with weighing
    FilaLeituras m_fila;
    PortaLeitor *m_portaLeitor = nullptr;
    QVariantMap m_operadorLinha; // the operator's row; empty when none
    QVariantMap m_configuracao;
    QVariantMap m_leitorTerminal;
    int m_recarregando = 0; // grids reloading: scroll handlers wait
    ResultadoLeitura m_ultimaLeitura;
    bool m_etqClienteDefinida = false;
    bool m_etqClienteCalculada = false;
    bool m_aberta = false;
    bool m_imprimeEtiquetaCliente = false;
    bool m_gradeItensComFoco = false;
    bool m_leituraDePallets = false;
    std::unique_ptr<EntradaLeitura> m_entrada;
    std::unique_ptr<PesagemEstacao> m_pesagem;
};

// Order clause of the orders grid for the configured loading order.
QString clausulaOrdem(const QVariant &ordemCarregamentoRomaneio);

// A whole number of a query's value, null read as 0.
int inteiro(const QVariant &v);

} // namespace station
