// A labelled box put on the scale in traceability mode gets a new label before it ships: the
// box label of its product's material, filled from its stock entry, printed once the box was
// recorded.

#include "entrada_leitura.h"

#include "arquivo_etiqueta.h"
#include "db_error.h"
#include "estacao.h"
#include "global_library.h"
#include "localiza_etiqueta.h"
#include "pesagem_estacao.h"
#include "prompter.h"
#include "sql_leitura.h"

namespace station {

namespace {

// ExpedicaoPesando while the box is shipped, whatever way the reading ends.
struct Pesando
{
    EstadoEstacao &s;
    explicit Pesando(EstadoEstacao &e) : s(e) { s.ExpedicaoPesando = true; }
    ~Pesando() { s.ExpedicaoPesando = false; }
};

} // namespace

void EntradaLeitura::reimprimeEtiquetaEExpede()
{
    EstadoEstacao &s = m_e.estado;
    if (m_e.modoLeitor() ||
        inteiro(m_e.atual(m_e.Q_Parametro_Venda(), "UTILIZA_ETIQUETA_RAST")) != 1) {
        emit carcaca(QString());
        return;
    }
    const QString codigo = s.CodBarra.trimmed();
    // the box number: its field in the layout of the code's length, with the factory code
    // when the romaneio's company counts it in
    LocalizaEtiqueta &l = m_e.localizaEtiqueta();
    const labels::CampoLayout caixa =
        l.LocalizaParametros(codigo.length(), QStringLiteral("NUMERO_CAIXA"));
    if (!l.aberta() || caixa.posicao < 1 || caixa.qtd_digitos < 1) {
        recusa(textoSemLayout(int(codigo.length()), QStringLiteral("NUMERO_CAIXA")), 19, true);
        return;
    }
    const int empresaRomaneio = m_e.console().empresaRomaneio;
    const bool imprimeEmpresa =
        empresaRomaneio == l.empresa()
            ? l.imprimeEmpresa()
            : inteiro(m_e.database()
                          .execNamed(QString::fromUtf8(sql::Q_ImprimeEmpresa),
                                     {{QStringLiteral("CODIGO_EMPRESA"), empresaRomaneio}})
                          .rowMap()
                          .value(QStringLiteral("IMPRIME_EMPRESA"))) == 1;
    int digitos = caixa.qtd_digitos;
    if (imprimeEmpresa)
        digitos +=
            l.LocalizaParametros(codigo.length(), QStringLiteral("CODIGO_FABRICA")).qtd_digitos;
    const QString numeroCaixa = codigo.mid(caixa.posicao - 1, digitos);
    if (numeroCaixa.length() < digitos) {
        recusa(labels::recusa(labels::Motivo::CodigoInvalido).mensagem, 28, false);
        return;
    }

    // the box in stock, and whether its product is among the order's items
    const QVariantMap lote =
        m_e.database()
            .execNamed(QString::fromUtf8(sql::Q_LoteEntradaReimpressao),
                       {{QStringLiteral("CODIGO_EMPRESA"), m_e.console().empresa},
                        {QStringLiteral("NUMERO_CAIXA"), numeroCaixa},
                        {QStringLiteral("SEQUENCIAL_PEDIDO"),
                         m_e.atual(m_e.Q_Pedidos(), "SEQUENCIAL_PEDIDO")}})
            .rowMap();
    if (lote.isEmpty()) {
        recusa(tr("Carcaça expedida, ou não foi passada pela Pesagem de Quarteio !"), 18, false);
        emit focaCarcaca();
        return;
    }
    const auto valor = [&lote](const char *campo) {
        return lote.value(QString::fromLatin1(campo));
    };
    s.origemOp = valor("ORIGEM_OP").toString();
    const bool noPedido = inteiro(valor("NO_PEDIDO")) == 1;

    // the new label, from the stock entry
    const QString numeroEtiqueta = valor("NUMERO_CAIXA").toString();
    const double peso = valor("PESO").toDouble();
    PedidoEtiquetaCaixa pedido;
    pedido.codigoProduto = valor("CODIGO_PRODUTO").toString();
    pedido.imprimirEtiqueta = m_e.pesagem().imprimeEtiqueta();
    pedido.numeroEtiqueta = numeroEtiqueta;
    pedido.valores = {
        {QStringLiteral("DATA_PRODUCAO"), valor("DATA_PRODUCAO")},
        {QStringLiteral("DATA_IMPRESSA"), valor("DATA_PRODUCAO")},
        {QStringLiteral("DATA_VALIDADE"), valor("DATA_VALIDADE")},
        {QStringLiteral("PESO"), peso},
        {QStringLiteral("PESO_LIQUIDO"), peso},
        {QStringLiteral("PESO_BRUTO"), peso + valor("TARA_TOTAL").toDouble()},
        {QStringLiteral("NUMERO_LOTE"), m_e.pesagem().painel().lote},
        {QStringLiteral("QUANTIDADE"), valor("QUANTIDADE").toDouble()},
        {QStringLiteral("SEQUENCIAL_PRODUTO"), valor("SEQUENCIAL_PRODUTO")},
        {QStringLiteral("TARA_EMBALAGEM"), valor("TARA_EMBALAGEM")},
        {QStringLiteral("TARA_CAIXA"), valor("TARA_CAIXA")},
        {QStringLiteral("CLIENTE"), m_e.atual(m_e.Q_Pedidos(), "CODIGO_CLIENTE")},
        {QStringLiteral("PRODUTO_SIMILAR"), noPedido ? 0 : 1},
        {QStringLiteral("SEQUENCIAL_PRODUTO_SIMILAR"),
         m_e.atual(m_e.Q_Itens(), "SEQUENCIAL_PRODUTO")},
        {QStringLiteral("SEQUENCIAL_PEDIDO"), m_e.atual(m_e.Q_Pedidos(), "SEQUENCIAL_PEDIDO")},
        {QStringLiteral("ORDEM_CARREGAMENTO"), m_e.atual(m_e.Q_Pedidos(), "ORDEM_CARREGAMENTO")},
    };
    const EtiquetaCaixa etiqueta = montaEtiquetaCaixa(m_e, pedido);
    if (!etiqueta.impressa) {
        // the layout's own problems were told; a material without a layout has no label to
        // print: either way the box does not leave without its new label
        if (etiqueta.idLayout == 0)
            mensagem(tr("O Material do produto %1 não tem Layout de etiqueta: a caixa %2 não foi "
                        "expedida.")
                         .arg(pedido.codigoProduto, numeroEtiqueta),
                     20, true);
        m_e.desligaBalanca();
        m_e.finalizarTransacao(false);
        return;
    }

    {
        Pesando pesando(s);
        try {
            m_e.processarEtiqueta();
            if (s.gravou && m_e.pesagem().imprimeEtiqueta())
                imprimeEtiquetaCaixa(m_e, etiqueta);
        } catch (const data::Abort &) {
            // refused, with its message shown where it was decided: nothing more to say
            m_e.finalizarTransacao(false);
            throw;
        } catch (const std::exception &x) {
            // a lost connection goes to the error dialog, which offers to reconnect
            if (const auto *erro = dynamic_cast<const data::DbError *>(&x);
                erro && erro->connectionLost())
                throw;
            mensagem(tr("Não foi possível ler o código de barras: %1").arg(codigo), 28, true);
            m_e.operador().mensagem(data::MessageKind::Error,
                                    tr("Mensagem Técnica: %1").arg(data::exceptionText(x)),
                                    {data::AnswerOk});
            m_e.finalizarTransacao(false);
            return;
        }
    }
    if (m_e.console().arquivo_balanca.isEmpty())
        m_e.pesagem().estado().ligou = true;
}

} // namespace station
