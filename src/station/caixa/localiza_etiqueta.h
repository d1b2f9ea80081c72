#pragma once

#include "database.h"
#include "etiqueta.h"

#include <QDate>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace station {

// What the station knows when a label arrives: the console's companies, the reading's mode
// flags and the station product. The window (or a test) fills it from its own state.
struct FatosLeitura
{
    int empresaConsole = 0; // the console's company list: where a box counts as shipped
    int empresaEstoque = 0; // the console's current company row: where stock is looked for
    bool utilizaArquivoArmazem = false; // warehouse-file mode of the module
    QDate hoje; // the server's date when known (two-digit years); else the clock's

    // the reading's own quantity and weight
    bool ExpedicaoManual = false, ExpedicaoPesando = false;
    double xquantidade = 1;      // kept when the reading is manual or weighed
    bool pesoDoChamador = false; // hook rack, multiple-label window, tendal pallet
    double peso = 0;             // the station's weight before the reading
    bool vExpedidoPesandoCapoteSemEtiqueta = false;
    int utiliza_quebra_frio = 0;
    double v_confirma_peso_expedicao = 0;
    double peso_liquido_estabilizado = 0;

    // the mode and the station product (Q_DetalhesProduto)
    bool modoBalanca = false;
    bool produtoSemEtiqueta = false;
    bool permiteTendal = false;
    QString codigoProdutoEstacao;
    QVariant diasValidadeEstacao;
    QString sexoProdutoEstacao;

    // the production-date field of the weighing panel
    bool campoDataProducaoVisivel = false;
    bool campoDataProducaoHabilitado = false;
    QDate campoDataProducao;
};

// One reading's outcome: the refusal that ends it, or the box with the state fields the
// station keeps for the rest of the reading.
struct LeituraCaixa
{
    labels::EtiquetaDecodificada etiqueta;
    std::optional<labels::Recusa> recusa;
    bool vErro = false; // refused as already shipped

    // station state, by its names
    QString CodBarra;
    int banda = 1;
    double xquantidade = 1;
    double peso = 0;           // net weight in kg, from pesoExato
    labels::Decimal pesoExato; // the same, exactly
    double vPesoBrutoLE = 0;
    QString v_sexo_produto;
    QString origemOp;

    QString numeroCaixa;
    bool emEstoque = false;
    QVariantMap loteEntrada;   // the Q_LoteEntrada row (upper-case names); empty: not in stock
    QVariantMap caixaExpedida; // the Q_NumeroCaixa row of a box already shipped
    QString codigoProduto;
    QVariant diasValidade;
    QVariant codigoAlmoxarifado;
    QString numeroLote;
    QVariant quartoTraseiro;
    QDate hoje;
    QDate dataProducao;
    QDate dataValidade;
    // What the production-date field shows after the stock row was read (Q_LoteEntradaAfterOpen).
    std::optional<QDate> campoDataProducao;
};

// What one round trip reads of a box: the already-shipped copy, the stock entry and the
// server's clock.
struct ConsultaCaixa
{
    data::Result numeroCaixa;
    data::Result loteEntrada;
    QDateTime agora;
};

// The station's label lookups: the layouts (read once when the station opens) and the
// named queries around the decoding. Refusals come back as results, never as exceptions;
// database errors propagate, except where the product identification turns them into its
// own refusal.
class LocalizaEtiqueta
{
public:
    explicit LocalizaEtiqueta(data::Database &db);

    // Reads every layout and the session company's box-number option: one round trip.
    void abrir();
    // The same two statements, for a caller that sends them with its own opening batch,
    // and the opening from their results (in that order).
    static std::vector<data::Statement> consultasAbertura();
    void abrirCom(const data::Result &campos, const data::Result &empresa);
    // Uses layouts the caller already has.
    void abrir(labels::LayoutsEtiqueta layouts, bool imprimeEmpresa);
    bool aberta() const { return m_aberta; }
    const labels::LayoutsEtiqueta &layouts() const { return m_layouts; }
    bool imprimeEmpresa() const { return m_imprimeEmpresa; }
    // Whether the session company has its box-number row (parametro_numero_etiqueta).
    bool possuiParametroEmpresa() const { return m_possuiParametroEmpresa; }
    int empresa() const { return m_empresa; }

    // Position and length of a field in the layout of a label length (0 and 0 when none).
    labels::CampoLayout LocalizaParametros(double campo_chave,
                                           const QString &coluna_relacionada) const;

    // The steps of a reading, in the order the box routine runs them.
    labels::EtiquetaDecodificada decodifica(const QString &CodBarra,
                                            const FatosLeitura &fatos) const;
    ConsultaCaixa consultaCaixa(const QString &numeroCaixa, const FatosLeitura &fatos);
    static double quantidadeDaEtiqueta(const labels::EtiquetaDecodificada &e);
    static std::optional<labels::Recusa> recusaJaExpedida(const data::Result &Q_NumeroCaixa);
    // Product of a box not in stock, by the label's EAN; then the reversal and the stock
    // checks. Fills codigoProduto, diasValidade and v_sexo_produto. One round trip.
    std::optional<labels::Recusa> identificaProduto(LeituraCaixa &l, const FatosLeitura &fatos);

    // The whole lookup of a label, step by step: decoding, quantity, already shipped,
    // stock, product, weight and dates.
    LeituraCaixa localizar(const QString &CodBarra, const FatosLeitura &fatos);

    // Statements a caller sends in the same round trip as the box lookup (given the box
    // number), and their results once it ran (empty when the label never got that far).
    std::function<std::vector<data::Statement>(const QString &numeroCaixa)> consultasJunto;
    std::vector<data::Result> resultadosJunto;

    // The production-date field's date when the operator can set it, else the given date.
    static QDate obterDataProducao(const QDate &data, const FatosLeitura &fatos);
    // What the production-date field shows after the stock entry was read.
    static std::optional<QDate> Q_LoteEntradaAfterOpen(const QVariantMap &loteEntrada,
                                                       const FatosLeitura &fatos);

private:
    data::Database &m_db;
    labels::LayoutsEtiqueta m_layouts;
    bool m_imprimeEmpresa = false;
    bool m_possuiParametroEmpresa = false;
    int m_empresa = 0;
    bool m_aberta = false;
};

namespace sql {
extern const char *const Q_ParametoCodigoBarras; // every layout field, all lengths
extern const char *const kParametroNumeroEtiqueta;
extern const char *const Q_NumeroCaixa;
extern const char *const Q_LoteEntrada;
extern const char *const Q_LocalizaProduto;
extern const char *const Q_VerificaEstorno;
extern const char *const Q_VerificaLoteEntrada;
} // namespace sql

// A date and time as the station writes them in messages: "dd/mm/yyyy hh:mm:ss", the time
// left out at midnight.
QString textoDataHora(const QDateTime &quando);
// The refusal of a box already shipped, with where and when it was.
QString textoJaExpedida(const QString &pedido, const QString &romaneio, const QDateTime &quando);
// The refusal of a box whose inspection service may not go to the order's customer.
QString textoSifRestrito(const QString &codigoSif, const QString &codigoCliente,
                         const QString &nomeCliente);

} // namespace station
