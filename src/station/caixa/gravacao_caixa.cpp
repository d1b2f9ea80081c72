// The box routine's recording step: the order checked again, the box recorded once with its
// log rows, shelf slot and pallet in one batch with the grids' refresh, and what the station
// shows afterwards.

#include "processar_etiqueta.h"

#include "database.h"
#include "db_error.h"
#include "estacao.h"
#include "pesagem_estacao.h"
#include "sql_caixa.h"

namespace station {

using namespace coluna;

namespace {
// Fixed three-decimal text for the out-of-range log row: 12.5 gives "12.500".
QString decimal(double v)
{
    return QString::number(v, 'f', 3);
}
} // namespace

// The customer-label flag follows the stock entry's EMITIR_ETIQUETA (1 prints) in two cases: the
// sales parameters have a layout and printing set to "P", or the order has its own layout. With
// printing "N" and neither case, the flag is switched off. In every other case the station's
// current setting is left untouched.
void ProcessarEtiqueta::calculaEtiquetaCliente()
{
    const data::Query &pv = m_e.Q_Parametro_Venda();
    const QString imprime = m_e.atual(pv, "IMPRIME_ETQ_CLIENTE_EXPEDICAO").toString();
    const bool layoutParametro = !m_e.atual(pv, "LAYOUT_ETQ_CLIENTE_EXPEDICAO").isNull();
    const bool layoutPedido = !pedidoAtual("LAYOUT_ETQ_CLIENTE_EXPEDICAO").isNull();
    if ((layoutParametro && imprime == u"P") || layoutPedido)
        m_e.setImprimeEtiquetaCliente(numero(m_l.loteEntrada, "EMITIR_ETIQUETA") == 1);
    else if (imprime == u"N")
        m_e.setImprimeEtiquetaCliente(false);
}

// Checks the order again, then builds one batch in a set order: the stoppage close (if any), the
// recording call, log rows, the shelf and pallet statements, and the grid queries last. On a
// database error, a changed total raises Redecidir so the caller decides again. A box shipped
// meanwhile sets vErro and refuses. Any other error is raised again unchanged.
void ProcessarEtiqueta::gravar(bool aceita, bool encerra, bool logEncerramento, bool logForaFaixa)
{
    EstadoEstacao &s = m_e.estado;
    const QVariantMap &i = m_item.linha;
    const qlonglong item = m_item.id();

    // the order as this reading found it
    if (texto(i, "SITUACAO_SEFAZ_EXPEDICAO") == u"B")
        recusa(tr("Cliente com Restrição na Sefaz! Não é possível expedir este pedido!"), 14);
    if (texto(i, "SITUACAO_PEDIDO") == u"C")
        recusa(tr("Pedido Cancelado. Impossível expedir !"), 28);
    // Under billing form "P", an order already released for billing takes no box unless the
    // reading comes from the import file.
    if (s.v_forma_faturamento == u"P" && numero(i, "PEDIDO_EXPEDIDO") == 1 && !s.ArquivoImportacao)
        recusa(tr("O Pedido %1 foi liberado para faturamento.").arg(texto(i, "NUMERO_PEDIDO")) +
                   QStringLiteral("\r\n") +
                   tr("Será necessário voltar o pedido para expedição antes de expedir!"),
               20, true);

    const QString pedido = numeroPedido();
    const QVariant idLoteEntrada = m_l.loteEntrada.value(QStringLiteral("ID_LOTE_ENTRADA"));
    std::vector<data::Statement> lote;
    // The stoppage close travels in the same batch as the recording. m_paralisacaoFechada is set
    // only after the batch has succeeded.
    if (auto fecha = fechaParalisacao())
        lote.push_back(std::move(*fecha));

    ParametrosGravacao p;
    p.aceita = aceita;
    p.encerra = encerra;
    p.sequencialItemPedido = item;
    p.idLote = s.CodBarra;
    p.peso = m_l.peso;
    p.numeroCaixa = m_l.numeroCaixa;
    // The production date is sent as midnight UTC of the label's date. An invalid date leaves the
    // field empty, which goes as NULL.
    if (m_l.dataProducao.isValid())
        p.dataProducao = m_l.dataProducao.startOfDay(Qt::UTC);
    p.codigoProduto = m_codigoProdutoLido;
    p.quantidade = m_l.xquantidade;
    p.importado = s.ArquivoImportacao;
    // The warehouse is the box's own when it is non-zero. Otherwise, in scale mode, it is the
    // default line's production warehouse. In any other case it stays empty and goes as NULL.
    if (inteiro(m_l.codigoAlmoxarifado) != 0)
        p.codigoAlmoxarifado = m_l.codigoAlmoxarifado;
    else if (modoBalanca())
        p.codigoAlmoxarifado = m_e.atual(m_e.Q_LinhaPadrao(), "CODIGO_ALMOXARIFADO_PRODUCAO");
    p.nomeTerminal = s.nomeTerminal;
    p.tara = m_e.pesagem().estado().valorTara;
    p.lendoGancheira = grupo();
    // A group (hook) reading sends a total tare of 0.
    if (p.lendoGancheira)
        p.taraTotal = 0;
    p.idLoteEntrada = idLoteEntrada;
    // The item's PESADO and EXPEDIDO as this reading saw them let the server refuse with
    // TotalMudou if another station changed the item since the decision.
    p.pesadoLido = i.value(QStringLiteral("PESADO"));
    p.expedidoLido = i.value(QStringLiteral("EXPEDIDO"));
    if (m_liberadoAgora) {
        p.autorizacao = m_liberacao.autorizacao;
        p.logLiberacao = QStringLiteral("(LIBERACAO) - PRODUTO : %1 - PEDIDO : %2")
                             .arg(m_codigoProdutoPedido, pedido);
    }
    // Position of the recording's answer in the batch results, read back after execBatch. It must
    // be taken before the push.
    const size_t iGrava = lote.size();
    lote.push_back(comandoGravacao(p));

    // The log rows come after the recording in the batch, so they are written in the same round
    // trip.
    if (logEncerramento)
        lote.push_back(adicionaLog(QStringLiteral("(ENCERRAMENTO) - PRODUTO : %1 - PEDIDO : %2")
                                       .arg(m_codigoProdutoPedido, pedido),
                                   item));
    if (logForaFaixa)
        lote.push_back(adicionaLog(
            QStringLiteral(
                "(PESO FORA DA FAIXA) - PRODUTO : %1 - PEDIDO : %2 - PESO_MEDIO : %3 - PESO : %4")
                .arg(m_codigoProdutoLido, pedido,
                     decimal(m_fatosCaixa.value(QStringLiteral("PESO_NOMINAL")).toDouble()),
                     decimal(m_l.peso)),
            item));
    // what follows a shipped box: nothing of it for a box that was not accepted
    const bool mensagemPallet =
        aceita && !m_e.leituraDePallets() && s.CodBarra.trimmed().toUpper().startsWith(u'P');
    if (aceita) {
        if (m_trocaProduto)
            lote.push_back(adicionaLog(
                QStringLiteral(
                    "(TROCA PRODUTO) - PRODUTO PEDIDO : %1 - PRODUTO EXPEDIDO : %2 - PEDIDO : %3")
                    .arg(m_codigoProdutoPedido, m_codigoProdutoLido, pedido),
                item));
        // The shelf slot statement is bound to the same stock entry the recording used.
        if (m_caixaPrateleira)
            lote.push_back(
                data::namedStatement(QString::fromUtf8(sql::Q_ItemPrateleira),
                                     {{QStringLiteral("ID_ITEM_PRATELEIRA"),
                                       m_fatosCaixa.value(QStringLiteral("ID_ITEM_PRATELEIRA"))},
                                      {QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada}}));
        const QVariant pallet = m_l.loteEntrada.value(QStringLiteral("ID_PALLET"));
        // The pallet is dismantled automatically only for an accepted box with a pallet and
        // DESMONTAR_AUTOMATICO = 1. It is never done when the pallet warning will be shown
        // instead.
        if (!mensagemPallet && !pallet.isNull() &&
            numero(m_fatosCaixa, "DESMONTAR_AUTOMATICO") == 1)
            lote.push_back(data::namedStatement(QString::fromUtf8(sql::Q_DesmontarPallet),
                                                {{QStringLiteral("ID_PALLET"), pallet}}));
    }
    // The grid queries go last, so every result from this index on belongs to abreGrades.
    const size_t iGrades = lote.size();
    for (auto &st : m_e.consultasGrades(true))
        lote.push_back(std::move(st));

    std::vector<data::Result> r;
    try {
        r = m_db.execBatch(data::preparadas(std::move(lote)));
    } catch (const data::DbError &e) {
        // recusaGravacao returns none for an unrelated error, which the bare throw raises again as
        // it came.
        const std::optional<ResultadoGravacao> g = recusaGravacao(e);
        if (!g)
            throw;
        if (g->situacao == SituacaoGravacao::TotalMudou)
            throw Redecidir{};
        // shipped meanwhile by another station: nothing of this reading was recorded
        s.vErro = true;
        recusa(textoJaExpedida(g->pedido, g->romaneio, g->dataMovimentacao), 12);
    }
    // Reached only when the batch ran, since both refusals leave by an exception.
    m_paralisacaoFechada = true;
    const ResultadoGravacao g = lerGravacao(r[iGrava]);
    if (aceita) {
        m_gravouEsta = true;
        m_e.ultimaLeitura().idItemPedidoLote = g.idItemPedidoLote;
        ++s.contador_caixas;
    }
    // The quantity is reset, and the grids refreshed, for a rejected box too, before the early
    // return.
    s.xquantidade = 0;
    m_e.abreGrades(r, iGrades, true, pedidoAtual("SEQUENCIAL_PEDIDO"), item);
    if (!aceita)
        return;
    // A box labelled as a pallet while pallet reading is off is still recorded. The warning
    // replaces the OK sound and the shipped signal.
    if (mensagemPallet) {
        mensagem(tr("É necessário habilitar a opção \"Leitura de Pallets\" !"), 20);
        return;
    }
    m_e.SomOK();
    emit m_e.etiquetaExpedida();
}

} // namespace station
