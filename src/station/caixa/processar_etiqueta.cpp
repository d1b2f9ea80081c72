// The box routine's driver: the start, the order checks, the common exit and what follows
// the decision. The stages between them live in their own files (see processar_etiqueta.h).

#include "processar_etiqueta.h"

#include "database.h"
#include "db_error.h"
#include "estacao.h"
#include "etiqueta_cliente.h"
#include "pesagem_estacao.h"
#include "sql_caixa.h"

namespace station {

// Each reading runs on a new ProcessarEtiqueta, so its members start from their initial values
// every time.
void Estacao::processarEtiqueta()
{
    ProcessarEtiqueta(*this).executar();
}

ProcessarEtiqueta::ProcessarEtiqueta(Estacao &e) : m_e(e), m_db(e.database()) {}

// Scale mode is simply the station not being in reader mode.
bool ProcessarEtiqueta::modoBalanca() const
{
    return !m_e.modoLeitor();
}

bool ProcessarEtiqueta::grupo() const
{
    return m_e.leituraEmGrupo();
}

QVariant ProcessarEtiqueta::pedidoAtual(const char *campo) const
{
    return m_e.atual(m_e.Q_Pedidos(), campo);
}

// The chosen item's order number comes first. A null or missing value falls back to the current
// order's number.
QString ProcessarEtiqueta::numeroPedido() const
{
    const QVariant n = m_item.linha.value(QStringLiteral("NUMERO_PEDIDO"));
    return (n.isNull() ? pedidoAtual("NUMERO_PEDIDO") : n).toString();
}

QString ProcessarEtiqueta::textoData(const QDate &d) const
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

void ProcessarEtiqueta::finalizarTransacao(bool gravou)
{
    m_e.finalizarTransacao(gravou);
}

void ProcessarEtiqueta::desligaBalanca()
{
    m_e.desligaBalanca();
}

void ProcessarEtiqueta::mensagem(const QString &texto, int tamanho, bool longa, bool detalhes)
{
    m_e.mensagemLeitura(texto, tamanho, longa, detalhes);
}

// This never returns. It shows the text (skipped when empty), turns the scale off and finishes the
// transaction with false, then throws. CodBarra is kept only for MantemCodigo and cleared
// otherwise. Aborta also clears vErro and throws data::Abort, which executar rethrows after its
// exit. Every other ending throws Fim, which executar swallows.
void ProcessarEtiqueta::recusa(const QString &texto, int tamanho, bool longa, bool detalhes,
                               FimRecusa fim)
{
    // The code is saved first so MantemCodigo can put it back after the calls below.
    const QString codigo = m_e.estado.CodBarra;
    if (!texto.isEmpty())
        mensagem(texto, tamanho, longa, detalhes);
    desligaBalanca();
    finalizarTransacao(false);
    m_e.estado.CodBarra = fim == FimRecusa::MantemCodigo ? codigo : QString();
    if (fim == FimRecusa::Aborta) {
        m_e.estado.vErro = false;
        throw data::Abort();
    }
    throw Fim{};
}

// There is no statement when the stoppage id is invalid or null, or when this object has already
// closed it.
std::optional<data::Statement> ProcessarEtiqueta::fechaParalisacao() const
{
    if (!m_paralisacao.isValid() || m_paralisacao.isNull() || m_paralisacaoFechada)
        return std::nullopt;
    return data::namedStatement(QString::fromUtf8(sql::Q_LiberaParalisacao),
                                {{QStringLiteral("ID_PARALISACAO"), m_paralisacao}});
}

// Ends the reading without touching the scale, the transaction or CodBarra. It only marks that
// nothing was recorded.
void ProcessarEtiqueta::recusaSemTransacao(const QString &texto, int tamanho, bool longa)
{
    m_e.estado.gravou = false;
    if (!texto.isEmpty())
        mensagem(texto, tamanho, longa);
    throw Fim{};
}

// This only builds the statement; the caller sends it in its own batch.
data::Statement ProcessarEtiqueta::adicionaLog(const QString &descricao, qlonglong item) const
{
    return data::namedStatement(QString::fromUtf8(sql::Q_AdicionaLog),
                                {{QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item},
                                 {QStringLiteral("DESCRICAO"), descricao}});
}

// Runs the stages in a fixed order, since each one reads what the earlier ones stored (m_l, the
// facts, m_item). Fim ends a reading normally. Abort is rethrown after the exit. Any other
// exception skips the stoppage closing but still runs the exit.
void ProcessarEtiqueta::executar()
{
    EstadoEstacao &s = m_e.estado;
    ResultadoLeitura &res = m_e.ultimaLeitura();
    res.codigo = s.CodBarra;
    res.pedido = pedidoAtual("SEQUENCIAL_PEDIDO");
    // Counts every question the decision asks and keeps the last non-empty text. The hook captures
    // res by reference, which is why saida removes it.
    m_e.decisao().aoPerguntar = [&res](const Pergunta &p) {
        ++res.perguntas;
        if (!p.texto.isEmpty())
            res.mensagem = p.texto;
    };
    s.vErro = false;
    bool abortar = false;

    // The common exit: what every reading leaves behind, whichever way it ends.
    const auto saida = [&] {
        m_e.decisao().aoPerguntar = nullptr;
        // The weight goes back to zero so the next reading does not inherit it.
        m_e.pesagem().estado().peso = 0;
        res.gravou = m_gravouEsta;
        res.vErro = s.vErro;
        if (!m_item.vazio())
            res.item = m_item.id();
        emit m_e.leituraTerminada();
    };

    try {
        // The transaction is finished with true before anything is read. The refusals below finish
        // it with false.
        finalizarTransacao(true);
        // An empty code ends here: nothing is shown and no stoppage is closed.
        if (s.CodBarra.trimmed().isEmpty()) {
            saida();
            return;
        }
        verificaPedido();
        // Reversals are turned away only after verificaPedido, so the order checks and the one
        // round trip still run for them.
        if (s.Estorno) {
            // the reversal of shipped boxes comes with its own feature
            mensagem(tr("O estorno de caixas pela leitura de etiquetas ainda não está "
                        "disponível nesta versão."),
                     14, true);
            finalizarTransacao(false);
            throw Fim{};
        }
        verificaEstoque();
        localizaItem();
        verificaPeps();
        verificaPalletizacao();
        // An item with a slaughter destination is refused before the product, contract and item
        // rules are checked.
        if (!m_item.vazio() && !m_item.linha.value(QStringLiteral("ID_DESTINO_ABATE")).isNull())
            recusa(tr("A verificação do mercado de destino do item ainda não está disponível "
                      "nesta versão: a caixa não foi expedida."),
                   14, true);
        verificaTrocaProduto();
        verificaContrato();
        verificaRegrasItem();
        decide();
        aposDecisao();
    } catch (const Fim &) {
        // refused or ended: the message, if any, was shown
    } catch (const data::Abort &) {
        abortar = true;
    } catch (...) {
        saida();
        throw;
    }
    // a stoppage ends with the first reading that got past the order checks, even when
    // the box was then refused
    if (const auto fecha = fechaParalisacao()) {
        m_db.exec(fecha->sql, fecha->params);
        m_paralisacaoFechada = true;
    }
    saida();
    // data::Abort is rethrown after leituraTerminada has been emitted.
    if (abortar)
        throw data::Abort();
}

// Locates the label with the checks' five queries riding along, then stores their results and runs
// the order-level refusals.
void ProcessarEtiqueta::verificaPedido()
{
    EstadoEstacao &s = m_e.estado;
    // the box lookup and everything the checks read travel in one round trip
    m_e.localizaEtiqueta().consultasJunto = [this](const QString &numeroCaixa) {
        return consultasFatos(numeroCaixa, QVariant());
    };
    m_l = m_e.localizaEtiqueta().localizar(s.CodBarra, m_e.fatosLeitura());
    // The hook is cleared right away so other calls to localizar send only their own queries.
    m_e.localizaEtiqueta().consultasJunto = nullptr;
    auto &junto = m_e.localizaEtiqueta().resultadosJunto;
    // Empty results mean the lookup stopped before it had a box number. The refusal falls back to
    // CodigoInvalido when the lookup gave none.
    if (junto.empty()) {
        // refused while decoding: no box number
        const labels::Recusa r =
            m_l.recusa ? *m_l.recusa : labels::recusa(labels::Motivo::CodigoInvalido);
        recusa(r.mensagem, r.tamanhoFonte, r.longa);
    }
    // guardaFatos is reached only with results, because recusa above throws.
    guardaFatos(junto);

    // When the order returns an incoming invoice, the box must belong to that invoice's physical
    // reception (CAIXA_NA_RECEPCAO non-zero).
    if (!pedidoAtual("SQ_NOTA_SAIDA_DEVOLUCAO").isNull() &&
        m_fatosPedido.value(QStringLiteral("CAIXA_NA_RECEPCAO")).toInt() == 0)
        recusa(tr("Esta etiqueta não pertence a Recepção Física da Nota Entrada que está "
                  "sendo devolvida!"),
               12);
    if (inteiro(pedidoAtual("FECHADO")) == 0)
        recusa(tr("Atenção o pedido não esta fechado, varifique o Cadastro do Pedido!"), 14);
    // The rack check is skipped while the station is weighing a rack itself.
    if (!s.pesandoGancheira && verificaEtiquetaGancheira())
        recusa(tr("Esta etiqueta pertence a uma gancheira, desmonte a mesma ou informe a "
                  "etiqueta da gancheira!"),
               12);
}

bool ProcessarEtiqueta::verificaEtiquetaGancheira() const
{
    // the box's newest uncancelled stock entry of the company hangs on a rack
    return inteiro(m_fatosCaixa.value(QStringLiteral("ID_GANCHEIRA"))) != 0;
}

// Re-reads the same five queries in a round trip of their own, this time filtered by a product
// code.
void ProcessarEtiqueta::fatos(const QVariant &codigoProduto)
{
    const auto r = m_db.execBatch(consultasFatos(m_l.numeroCaixa, codigoProduto));
    guardaFatos(r);
}

// The positions follow consultasFatos. Results 0 and 1 each become a single map: the order facts
// and the box facts. Results 2 to 4 keep every row: candidates, criteria and campaigns.
void ProcessarEtiqueta::guardaFatos(const std::vector<data::Result> &r)
{
    const auto linhas = [](const data::Result &res) {
        std::vector<QVariantMap> v;
        for (int i = 0; i < res.rowCount(); ++i)
            v.push_back(res.rowMap(i));
        return v;
    };
    m_fatosPedido = r[0].rowMap();
    m_fatosCaixa = r[1].rowMap();
    m_candidatos = linhas(r[2]);
    m_criterios = linhas(r[3]);
    m_campanhas = linhas(r[4]);
}

// Re-reads the facts (with the label's product only when the box is not in stock) and looks for
// the current item among the new candidates. It returns false when the item is gone, and the old
// line then stays in m_item.
bool ProcessarEtiqueta::releItem()
{
    const qlonglong id = m_item.id();
    fatos(m_l.emEstoque ? QVariant() : QVariant(m_l.codigoProduto));
    for (const QVariantMap &c : m_candidatos)
        if (c.value(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).toLongLong() == id) {
            m_item.linha = c;
            return true;
        }
    return false;
}

// All five statements share one parameter map. CONSULTA_PEPS is 1 in reader mode and 0 at the
// scale. The order of the list is the order guardaFatos expects.
std::vector<data::Statement> ProcessarEtiqueta::consultasFatos(const QString &numeroCaixa,
                                                               const QVariant &codigoProduto) const
{
    const ContextoConsole &c = m_e.console();
    const FatosLeitura f = m_e.fatosLeitura();
    QVariantMap v{
        {QStringLiteral("NUMERO_CAIXA"), numeroCaixa},
        {QStringLiteral("CODIGO_PRODUTO"), codigoProduto},
        {QStringLiteral("SEQUENCIAL_PEDIDO"), pedidoAtual("SEQUENCIAL_PEDIDO")},
        {QStringLiteral("SEQUENCIAL_ROMANEIO"), c.romaneio},
        {QStringLiteral("SQ_NOTA_SAIDA_DEVOLUCAO"), pedidoAtual("SQ_NOTA_SAIDA_DEVOLUCAO")},
        {QStringLiteral("CODIGO_CLIENTE"), pedidoAtual("CODIGO_CLIENTE")},
        {QStringLiteral("EMPRESA"), c.empresa},
        {QStringLiteral("CODIGO_EMPRESA"), f.empresaEstoque},
        {QStringLiteral("CODIGO_EMPRESA_ROMANEIO"), c.empresaRomaneio},
        {QStringLiteral("UTILIZA_REMESSA_ARMAZENAGEM"), c.parametro("UTILIZA_REMESSA_ARMAZENAGEM")},
        {QStringLiteral("INCLUIR_DEVOLUCAO_PEPS"), c.parametro("INCLUIR_DEVOLUCAO_PEPS")},
        {QStringLiteral("CONSULTA_PEPS"), modoBalanca() ? 0 : 1},
        {QStringLiteral("ITEM_EXTRA"), m_itemExtra},
    };
    const auto st = [&v](const char *sql) {
        return data::namedStatement(QString::fromUtf8(sql), v);
    };
    return data::preparadas({st(sql::Q_FatosPedido), st(sql::Q_FatosCaixa),
                             st(sql::Q_ItensCandidatos), st(sql::Q_CriteriosCandidatos),
                             st(sql::Q_CampanhaFIFO_Vigente)});
}

// After the decision, this prints the customer label and moves the grids on. Readings of multiple
// labels or a tendal pallet skip all the navigation.
void ProcessarEtiqueta::aposDecisao()
{
    EstadoEstacao &s = m_e.estado;
    const QVariant pedido = pedidoAtual("SEQUENCIAL_PEDIDO");
    calculaEtiquetaCliente();
    // gravou tells the callers whether this reading recorded its box
    s.gravou = m_gravouEsta;

    // The customer label of the box just recorded. A printing error is told once the
    // station has moved on (next order, item closed): the box stays shipped either way.
    std::exception_ptr erroEtiqueta;
    // A label is printed only for a box this reading recorded, and only when the station prints
    // customer labels and the field is visible.
    if (s.gravou && m_e.imprimeEtiquetaCliente() && m_e.aparencia().etqClienteVisivel) {
        // For a composed item, the component's product code goes on the label instead of the order
        // item's.
        const bool composicao = inteiro(m_e.atual(m_e.Q_Itens(), "COMPOSICAO")) != 0;
        erroEtiqueta = imprimeEtiquetaClienteDaCaixa(
            m_e,
            {m_l.numeroCaixa, m_l.loteEntrada.value(QStringLiteral("ID_LOTE_ENTRADA")).toLongLong(),
             composicao ? m_e.atual(m_e.Q_Composicao(), "CODIGO_PRODUTO").toString()
                        : m_codigoProdutoPedido,
             m_l.dataProducao});
    }

    // the order completed moves on to the next one
    if (!s.LendoMultiplasEtiquetas && !s.vLendoPalletTendal &&
        inteiro(m_e.atual(m_e.Q_Itens(), "COMPOSICAO")) == 0)
        avancaPedidoExpedido(pedido.toLongLong());

    if (s.LendoMultiplasEtiquetas || s.vLendoPalletTendal) {
        if (erroEtiqueta)
            std::rethrow_exception(erroEtiqueta);
        return;
    }
    // the item just shipped: closed when nothing remains, or the grid back to its top
    const data::Query &itens = m_e.Q_Itens();
    // This is the shipped item still under the cursor. With nothing remaining and not yet marked
    // shipped, the item is closed. With it marked shipped, the grid goes back to its first row.
    // Any other state leaves the grid as it is.
    if (!m_item.vazio() && m_e.atual(itens, "SEQUENCIAL_ITEM_PEDIDO").toLongLong() == m_item.id()) {
        if (m_e.atual(itens, "RESTANTE").toDouble() <= 0 &&
            inteiro(m_e.atual(itens, "EXPEDIDO")) == 0)
            encerraItemPedido(m_item.id());
        else if (inteiro(m_e.atual(itens, "EXPEDIDO")) == 1) {
            m_e.setGradeItensComFoco(true);
            m_e.gradeItens().first();
        }
    } else {
        m_e.setGradeItensComFoco(true);
        m_e.Q_ItensAfterScroll();
    }
    if (erroEtiqueta)
        std::rethrow_exception(erroEtiqueta);
}

// The order is found by moving to it if needed. It is left alone when it cannot be found or when
// neither EXPEDIDO nor EXPEDIDOS is 1.
void ProcessarEtiqueta::avancaPedidoExpedido(qlonglong pedido)
{
    data::Query &pedidos = m_e.gradePedidos();
    if (m_e.atual(pedidos, "SEQUENCIAL_PEDIDO").toLongLong() != pedido &&
        !pedidos.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido))
        return;
    if (inteiro(m_e.atual(pedidos, "EXPEDIDO")) != 1 &&
        inteiro(m_e.atual(pedidos, "EXPEDIDOS")) != 1)
        return;
    // the next order becomes current (its items follow through the scroll handler)
    if (pedidos.recNo() + 1 < pedidos.recordCount()) {
        pedidos.next();
        m_e.SomPedido();
    }
}

// The closing statement goes first, and the grid queries follow it in the same batch.
void ProcessarEtiqueta::encerraItemPedido(qlonglong item)
{
    const QVariantMap v{{QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item}};
    std::vector<data::Statement> lote{
        data::namedStatement(QString::fromUtf8(sql::Q_EncerraItemPedido), v)};
    // inicio is 1, which tells abreGrades that the grid results start after the closing
    // statement's result.
    const size_t inicio = lote.size();
    for (auto &st : m_e.consultasGrades(false))
        lote.push_back(std::move(st));
    auto r = m_db.execBatch(data::preparadas(std::move(lote)));
    m_e.abreGrades(r, inicio, false, {}, item);
}

} // namespace station
