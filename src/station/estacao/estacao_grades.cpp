// The station's grids and their refresh: orders, items of the current order, components of
// a kit item, and the totals that travel with them.

#include "estacao.h"

#include "database.h"
#include "estacao_sql.h"
#include "formato.h"

namespace station {

namespace {
// Grids reload their queries while the handlers that follow them wait.
struct Recarga
{
    int &n;
    // Recarga raises the station's reload counter for as long as it lives; nested guards stack
    // (two open guards leave it at 2), and the destructor lowers it again even when a database
    // error unwinds the reload, so the scroll handlers never stay blocked.
    explicit Recarga(int &c) : n(c) { ++n; }
    ~Recarga() { --n; }
};
} // namespace

// Appends one statement for the totals, plus one for the truck when load-capacity validation is
// on, so lote grows by 1 or 2; abreTotais must read them back in the same order.
void Estacao::consultasTotais(std::vector<data::Statement> &lote)
{
    m_totalizacao.paramByName(QStringLiteral("IMPRIME_PESO_BRUTO_ROMANEIO"))
        .setValue(m_console.parametro("IMPRIME_PESO_BRUTO_ROMANEIO"));
    m_totalizacao.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(m_console.romaneio);
    lote.push_back(m_totalizacao.preparedStatement());
    if (m_console.utilizaValidacaoCapacidadeCarga)
        lote.push_back(m_dadosVeiculo.preparedStatement());
}

size_t Estacao::abreTotais(std::vector<data::Result> &r, size_t i)
{
    // Takes the results in the order consultasTotais appended them. The capacity flag must be the
    // same as when the batch was built, or the truck's rows would come from the wrong slot or past
    // the end.
    m_totalizacao.openWith(std::move(r[i++]));
    if (m_console.utilizaValidacaoCapacidadeCarga)
        m_dadosVeiculo.openWith(std::move(r[i++]));
    return i;
}

void Estacao::atualizaTotalizacao()
{
    m_totalizacao.close();
    std::vector<data::Statement> lote;
    consultasTotais(lote);
    // The totals go as a batch of their own; the window hears of them only once they are open
    // again.
    auto r = m_db.execBatch(lote);
    abreTotais(r, 0);
    emit totaisMudaram();
}

std::vector<data::Statement> Estacao::consultasGrades(bool pedidos)
{
    std::vector<data::Statement> lote;
    if (pedidos)
        lote.push_back(m_pedidos.preparedStatement());
    // The items are bound to the order that is current now, before any orders rows from this same
    // batch are opened.
    m_itens.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .setValue(atual(m_pedidos, "SEQUENCIAL_PEDIDO"));
    m_itens.paramByName(QStringLiteral("LOCAL")).setValue(estado.localItens);
    m_itens.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(m_console.empresa);
    lote.push_back(m_itens.preparedStatement());
    consultasTotais(lote);
    return lote;
}

// r from index i follows consultasGrades' layout. With pedidos true and capacity validation on:
// r[i] orders, r[i+1] items, r[i+2] totals, r[i+3] truck.
void Estacao::carregaGrades(std::vector<data::Result> &r, size_t i, bool pedidos,
                            const QVariant &pedido, const QVariant &item)
{
    Recarga recarga(m_recarregando);
    if (pedidos) {
        m_pedidos.openWith(std::move(r[i++]));
        // An order that has left the romaneio falls back to the first row.
        if (!m_pedidos.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido))
            m_pedidos.first();
    }
    m_itens.openWith(std::move(r[i++]));
    // A null item skips the lookup and goes straight to the first row, as does an item no longer
    // in the order.
    if (item.isNull() || !m_itens.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item))
        m_itens.first();
    abreTotais(r, i);
}

void Estacao::abreGrades(std::vector<data::Result> &r, size_t i, bool pedidos,
                         const QVariant &pedido, const QVariant &item)
{
    carregaGrades(r, i, pedidos, pedido, item);
    emit totaisMudaram();
    recalculaAparencia();
}

void Estacao::recarregaItensPedido()
{
    // A group reading keeps the items grid as the group found it.
    if (estado.LendoMultiplasEtiquetas || estado.vLendoPalletTendal)
        return;
    // Only with this filter on is localItens changed. In scale mode it becomes 2; in reader mode
    // it is null under stock version 2 (every line) and 1 otherwise.
    if (inteiro(m_configuracao.value(QStringLiteral("FILTRA_TIPO_EMBARQUE_EXPEDICAO"))) == 1) {
        if (!m_modoLeitor)
            estado.localItens = 2;
        else if (m_console.versao_controle_estoque == 2)
            estado.localItens = QVariant();
        else
            estado.localItens = 1;
    }
    // the items and the romaneio's totals travel together
    auto r = m_db.execBatch(consultasGrades(false));
    // No order and no item to keep, so the items start at their first row.
    carregaGrades(r, 0, false, {}, {});
    emit totaisMudaram();
    // The product and components then follow that new current item.
    Q_ItensAfterScroll();
}

void Estacao::Q_PedidosAfterScroll()
{
    const bool temPedido = m_pedidos.active() && m_pedidos.recNo() >= 0;
    // Outside reversal, an order whose customer has no company is not shipped. Its items and
    // components are closed rather than reloaded, and the guard ends before the totals are
    // refreshed.
    if (!estado.Estorno && temPedido && inteiro(atual(m_pedidos, "CLIENTE_SEM_EMPRESA")) == 1) {
        {
            Recarga recarga(m_recarregando);
            m_itens.close();
            m_composicao.close();
        }
        atualizaTotalizacao();
        recalculaAparencia();
        emit pedidoMudou();
        operador().mensagem(
            data::MessageKind::Error,
            // one text per line: the translations are kept line by line
            tr("A categoria do pedido está marcada para gerar as consistências de entrada e não "
               "existe empresa ") +
                QStringLiteral("\r\n") + tr("cadastrada para o cliente do pedido. ") +
                QStringLiteral("\r\n") +
                tr("O pedido %1 não será expedido.")
                    .arg(atual(m_pedidos, "NUMERO_PEDIDO").toString()),
            {data::AnswerOk});
        return;
    }
    recarregaItensPedido();
    recalculaAparencia();
    emit pedidoMudou();
}

void Estacao::Q_ItensAfterScroll()
{
    selecionaProdutoDoItem(m_gradeItensComFoco);
    // Any positive CAPOTE marks the item for the composition flag.
    estado.vComposicaoCapote = inteiro(atual(m_itens, "CAPOTE")) > 0;
    const bool composto = inteiro(atual(m_itens, "COMPOSICAO")) > 0;
    // A kit item during a group reading keeps its components as they are; only a non-kit item
    // closes them.
    if (composto && !estado.LendoMultiplasEtiquetas && !estado.vLendoPalletTendal) {
        Recarga recarga(m_recarregando);
        m_composicao.close();
        m_composicao.paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))
            .setValue(atual(m_itens, "SEQUENCIAL_ITEM_PEDIDO"));
        m_composicao.paramByName(QStringLiteral("CODIGO_EMPRESA"))
            .setValue(m_console.empresaRomaneio);
        m_composicao.open();
        // With no CodigoComposicao the components keep the row open() left; a code not found goes
        // to the first row.
        if (!estado.CodigoComposicao.isEmpty() &&
            !m_composicao.locate(QStringLiteral("CODIGO_PRODUTO"), estado.CodigoComposicao))
            m_composicao.first();
    } else if (!composto) {
        Recarga recarga(m_recarregando);
        m_composicao.close();
    }
    recalculaAparencia();
}

void Estacao::selecionaProdutoDoItem(bool gradeComFoco)
{
    // Only in scale mode, or under stock version 2.
    if (!(!m_modoLeitor || m_console.versao_controle_estoque == 2))
        return;
    // The item overrides a product already chosen only while the items grid has the focus.
    if (!(gradeComFoco || produto.isEmpty()))
        return;
    const QString descricao = atual(m_itens, "DESCRICAO_PRODUTO").toString();
    // An item with a blank description leaves the panel's product unchanged.
    if (descricao.trimmed().isEmpty())
        return;
    descricaoProduto = descricao;
    produto = atual(m_itens, "CODIGO_PRODUTO").toString();
    // what leaving the product field decides for the station
    verificaConfirmaPesoTendal(produto);
    emit produtoSelecionado();
}

void Estacao::verificaConfirmaPesoTendal(const QString &codigoProduto)
{
    // Reset first, so every early return leaves no weight confirmation pending.
    estado.v_confirma_peso_expedicao = 0;
    if (m_console.parametro("CONFIRMA_PESO_EXPEDICAO_TENDAL") == 0 || !m_balancas.active() ||
        m_balancas.isEmpty() || codigoProduto.trimmed().isEmpty())
        return;
    const data::Result r =
        m_db.execNamed(QString::fromUtf8(sql::kProdutoTendal),
                       {{QStringLiteral("CODIGO_EMPRESA"), m_console.empresa},
                        {QStringLiteral("CODIGO_PRODUTO"), codigoProduto.trimmed()}});
    if (r.rowCount() == 0)
        return;
    // Confirmation is asked only when the first column is "CCO" and the second is false.
    if (r.value(0, 0).toString() == QLatin1String("CCO") && !r.value(0, 1).toBool())
        estado.v_confirma_peso_expedicao = 1;
}

void Estacao::ligaParametros()
{
    m_parametros.close();
    m_parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(m_console.empresa);
    // POSSUIBALANCA is 1 only when the scale list is open and has at least one row.
    m_parametros.paramByName(QStringLiteral("POSSUIBALANCA"))
        .setValue(m_balancas.active() && !m_balancas.isEmpty() ? 1 : 0);
}

void Estacao::reabreParametros()
{
    ligaParametros();
    m_parametros.open();
}

data::Statement Estacao::consultaParametros()
{
    // The query stays closed until the caller hands the result to abreParametros.
    ligaParametros();
    return m_parametros.preparedStatement();
}

void Estacao::abreParametros(data::Result r)
{
    m_parametros.openWith(std::move(r));
}

void Estacao::releOrdens()
{
    // Read before close(), which drops the current row.
    const QVariant pedido = atual(m_pedidos, "SEQUENCIAL_PEDIDO");
    Recarga recarga(m_recarregando);
    m_pedidos.close();
    m_pedidos.setSql(SubstituiFiltro());
    m_pedidos.open();
    if (pedido.isNull() || !m_pedidos.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido))
        m_pedidos.first();
}

QString Estacao::textoItem(int row, const QString &campo) const
{
    // A column the items query does not have shows as empty text.
    const int col = m_itens.findField(campo);
    if (col < 0)
        return {};
    const QVariant v = m_itens.value(row, col);
    static const QStringList porTipo{QStringLiteral("QUANTIDADE_PEDIDO"),
                                     QStringLiteral("QUANTIDADE_ORIGINAL"),
                                     QStringLiteral("PESADO"), QStringLiteral("RESTANTE")};
    // The quantity columns match case-insensitively and take the row's format: "Peso" rows use the
    // weight format, all others the unit format. PESO_TOTAL always uses the weight format, and any
    // other column uses the default.
    if (porTipo.contains(campo.toUpper())) {
        const bool pesoLinha =
            valor(m_itens, row, "TIPO_UNIDADE").toString() == QLatin1String("Peso");
        return data::formatar(v, QLatin1String(pesoLinha ? kFormatoPeso : kFormatoUnidades));
    }
    if (campo.compare(QLatin1String("PESO_TOTAL"), Qt::CaseInsensitive) == 0)
        return data::formatar(v, QLatin1String(kFormatoPeso));
    return data::formatar(v, {});
}

} // namespace station
