// The item for a box before the box routine runs: the items grid moves to the item of the
// box's product, or the box is refused as a product outside the order.

#include "database.h"
#include "db_error.h"
#include "estacao.h"
#include "sql_caixa.h"

namespace station {

void Estacao::SetaItemPedido(const QString &CodBarra)
{
    const std::optional<data::Statement> st = consultaSetaItemPedido(numeroCaixaDe(CodBarra));
    if (!st)
        return;
    SetaItemPedido(CodBarra, m_db.execBatch({*st}).front());
}

std::optional<data::Statement> Estacao::consultaSetaItemPedido(const QString &numeroCaixa)
{
    if (numeroCaixa.isEmpty() || !m_itens.active())
        return std::nullopt;
    // LocalizaCodigoBarras and the item's composition and substitutes, in one statement
    data::Statement st = data::namedStatement(
        QString::fromUtf8(sql::Q_SetaItemPedido),
        {{QStringLiteral("NUMERO_CAIXA"), numeroCaixa},
         {QStringLiteral("EMPRESA"), m_console.empresa},
         {QStringLiteral("SEQUENCIAL_PRODUTO_ITEM"), atual(m_itens, "SEQUENCIAL_PRODUTO")}});
    st.preparada = true; // read for every box
    return st;
}

void Estacao::SetaItemPedido(const QString &CodBarra, const data::Result &r)
{
    const QString aparada = CodBarra.trimmed();
    const QVariantMap caixa = r.rowMap();
    // no stock row, or a box already shipped: the routine itself says why
    if (caixa.value(QStringLiteral("CODIGO_PRODUTO")).isNull() ||
        inteiro(caixa.value(QStringLiteral("EXPEDIDO"))) == 1)
        return;
    if (caixa.value(QStringLiteral("COMPONENTE_DO_ITEM")).toBool() ||
        caixa.value(QStringLiteral("SUBSTITUI_ITEM")).toBool())
        return;
    const QString produtoCaixa = caixa.value(QStringLiteral("CODIGO_PRODUTO")).toString();
    bool okItem = false, okCaixa = false;
    const double nItem = atual(m_itens, "CODIGO_PRODUTO").toString().trimmed().toDouble(&okItem);
    const double nCaixa = produtoCaixa.trimmed().toDouble(&okCaixa);
    if (okItem && okCaixa
            ? nItem == nCaixa
            : atual(m_itens, "CODIGO_PRODUTO").toString().trimmed() == produtoCaixa.trimmed())
        return;

    int linha = -1;
    for (int i = 0; i < m_itens.recordCount(); ++i) {
        if (valor(m_itens, i, "CODIGO_PRODUTO").toString().trimmed() == produtoCaixa.trimmed()) {
            linha = i;
            break;
        }
    }
    if (linha < 0) {
        m_decisao.defineContextoMensagem(aparada, m_decisao.contexto().formato,
                                         m_decisao.contexto().pedida, m_decisao.contexto().expedida,
                                         m_decisao.contexto().minima, m_decisao.contexto().maxima);
        const QString texto =
            tr("O produto %1 - %2 não Pertence a este Pedido")
                .arg(produtoCaixa, caixa.value(QStringLiteral("DESCRICAO")).toString());
        m_ultimaLeitura.mensagem = texto;
        m_ultimaLeitura.vErro = true;
        m_decisao.exibeMensagem(texto, 19, true);
        estado.vErro = true;
        throw data::Abort();
    }
    m_gradeItensComFoco = true;
    m_itens.setRecNo(linha);
    produto = produtoCaixa;
    descricaoProduto = caixa.value(QStringLiteral("DESCRICAO")).toString();
    emit produtoSelecionado();
}

} // namespace station
