// The box routine's item location: the order item a box is booked on, the first-in-first-out
// rules and the campaign reservations, and the pallet a line demands.

#include "processar_etiqueta.h"

#include "estacao.h"
#include "peps.h"

namespace station {

using namespace coluna;

// Chooses the order item the box is booked on from m_candidatos, which guardaFatos filled, and
// leaves that line's product code in m_codigoProdutoPedido. recusa throws, so a composed item or a
// capote ends the reading before any candidate is looked at.
void ProcessarEtiqueta::localizaItem()
{
    EstadoEstacao &s = m_e.estado;
    const data::Query &itens = m_e.Q_Itens();
    // kits and capotes are booked component by component, a feature of their own
    if (inteiro(m_e.atual(itens, "COMPOSICAO")) > 0 || s.vComposicaoCapote)
        recusa(tr("A expedição de produtos compostos e capotes pela leitura de etiquetas ainda "
                  "não está disponível nesta versão: a caixa não foi expedida."),
               14, true);

    // Candidates are split by ORIGEM. "S" rows can be chosen as the item, "D" rows serve only as a
    // fallback, and rows with any other origin are ignored.
    std::vector<const QVariantMap *> similares, projeto;
    for (const QVariantMap &c : m_candidatos) {
        const QString origem = c.value(QStringLiteral("ORIGEM")).toString();
        if (origem == u"S")
            similares.push_back(&c);
        else if (origem == u"D")
            projeto.push_back(&c);
    }
    // This reset means a reading with no usable candidate leaves the item empty and localizado
    // unset.
    m_item = {};
    if (!similares.empty()) {
        // the grid's current item when it is one of them and still has something to ship
        const QVariant atual = m_e.atual(itens, "SEQUENCIAL_ITEM_PEDIDO");
        // The first "S" row is the default. The grid's current item replaces it only while that
        // grid row has RESTANTE above zero: with RESTANTE 0 the first candidate stays, even when
        // the current item is among them.
        const QVariantMap *escolhido = similares.front();
        if (m_e.atual(itens, "RESTANTE").toDouble() > 0) {
            for (const QVariantMap *c : similares)
                if (c->value(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).toLongLong() ==
                    atual.toLongLong())
                    escolhido = c;
        }
        m_item.linha = *escolhido;
        m_item.localizado = true;
    } else if (!projeto.empty()) {
        // A "D" row fills the line but leaves localizado as the reset left it, so the message
        // context below is skipped for it.
        m_item.linha = *projeto.front();
    }
    if (m_item.localizado) {
        const QVariantMap &l = m_item.linha;
        // The decision's later messages take their context from this: the trimmed code, a zero
        // weight text, the ordered and weighed quantities, and the item's minimum and maximum.
        const FaixaItem faixa = faixaDoItem();
        m_e.decisao().defineContextoMensagem(s.CodBarra.trimmed(), QStringLiteral("0.00"),
                                             real(l, "QUANTIDADE_PEDIDO"), real(l, "PESADO"),
                                             faixa.quantidadeMinima, faixa.quantidadeMaxima);
    }
    // The code comes from whatever line was set, including a "D" fallback. It is empty when no
    // candidate was taken.
    m_codigoProdutoPedido = m_item.linha.value(QStringLiteral("CODIGO_PRODUTO")).toString();
}

// True only when the warehouse found is non-zero, equals the box facts' CODIGO_ALMOXARIFADO_CAIXA,
// and CAIXA_TERCEIRO is 1.
bool ProcessarEtiqueta::almoxarifadoTerceiro() const
{
    // the box's warehouse when it has one, else, at the scale, the production line's
    QVariant almox = m_l.codigoAlmoxarifado;
    if (inteiro(almox) == 0 && modoBalanca())
        almox = m_e.atual(m_e.Q_LinhaPadrao(), "CODIGO_ALMOXARIFADO_PRODUCAO");
    // Zero after both sources means there is no warehouse, so the box never counts as third-party.
    if (inteiro(almox) == 0)
        return false;
    return inteiro(almox) == numero(m_fatosCaixa, "CODIGO_ALMOXARIFADO_CAIXA") &&
           numero(m_fatosCaixa, "CAIXA_TERCEIRO") == 1;
}

// Builds the first-in-first-out situation from the box and order facts and lets decidePeps rule on
// it. A refusal throws. An alert is shown and the reading goes on. Only a result other than Livre
// reaches the campaign check.
void ProcessarEtiqueta::verificaPeps()
{
    EstadoEstacao &s = m_e.estado;
    SituacaoPeps p;
    p.almoxarifadoTerceiro = almoxarifadoTerceiro();
    p.habilitaPeps = numero(m_fatosCaixa, "HABILITA_PEPS");
    p.modoBalanca = modoBalanca();
    p.clienteIsento = numero(m_fatosPedido, "ISENTA_PEPS") != 0;
    p.possuiLiberacao = m_fatosCaixa.value(QStringLiteral("LIBERACAO_PEPS")).toBool();
    p.diasAlerta = numero(m_fatosCaixa, "DIAS_ALERTA_PEPS");
    p.diasBloqueio = numero(m_fatosCaixa, "DIAS_BLOQUEIO_PEPS");
    p.dataProducao = m_l.dataProducao;
    p.dataValidade = m_l.dataValidade;
    // read with the item's own criterion date; a box for no item compares with the oldest
    const QVariantMap &fonte =
        m_item.vazio() && !m_candidatos.empty() ? m_candidatos.front() : m_item.linha;
    p.menorData = fonte.value(QStringLiteral("MENOR_DATA")).toDate();

    const DecisaoPeps d = decidePeps(p);
    // The product and base date are stored before the message so the station's message context
    // names them.
    if (d.resultado == ResultadoPeps::Recusa) {
        s.codigo_produto_msg = m_l.codigoProduto;
        s.data_base_msg = d.dataBase;
        recusa(d.recusa.texto, d.recusa.tamanhoFonte, d.recusa.estiloLongo, d.recusa.detalhes);
    }
    if (d.alerta) {
        s.codigo_produto_msg = m_l.codigoProduto;
        s.data_base_msg = d.dataBase;
        mensagem(d.alerta->texto, d.alerta->tamanhoFonte, d.alerta->estiloLongo,
                 d.alerta->detalhes);
    }
    // A refusal has already thrown, so any result here other than Livre goes on to the campaign
    // reservations.
    if (d.resultado == ResultadoPeps::Livre)
        return;
    if (auto r = validaCampanhaFIFO())
        recusa(r->texto, r->tamanhoFonte, r->estiloLongo);
}

// Turns each current campaign row into a CampanhaVigente and leaves the ruling to the free
// function of the same name.
std::optional<MensagemDecisao> ProcessarEtiqueta::validaCampanhaFIFO() const
{
    SituacaoCampanha c;
    const QVariantMap *doProduto = itemDoProduto();
    c.itemComCampanha = doProduto && numero(*doProduto, "ID_CAMPANHA_FIFO") > 0;
    for (const QVariantMap &r : m_campanhas) {
        CampanhaVigente v;
        v.id = r.value(QStringLiteral("ID_CAMPANHA_FIFO")).toLongLong();
        v.descricao = r.value(QStringLiteral("DESCRICAO")).toString();
        v.quantidadeReservada = real(r, "QUANTIDADE_RESERVADA");
        // The box itself is counted when the product's item carries a campaign. For example, 4
        // boxes already in the range become 5.
        v.caixasNaFaixa = real(r, "CAIXAS_NA_FAIXA") + (c.itemComCampanha ? 1 : 0);
        v.caixaNaFaixa = r.value(QStringLiteral("CAIXA_NA_FAIXA")).toBool();
        c.campanhas.push_back(v);
    }
    return station::validaCampanhaFIFO(c);
}

// Refuses a box that a pallet-demanding line has not palletised. The code stays in the field, so
// the operator can read it again.
void ProcessarEtiqueta::verificaPalletizacao()
{
    // Any value other than 1 skips the whole check.
    if (numero(m_fatosCaixa, "VALIDA_PALLETIZACAO_EXPEDICAO") != 1)
        return;
    const QString caixa = m_l.numeroCaixa;
    const QString ultimaLinha =
        QStringLiteral("\r") + tr("A linha desse produto obriga a montagem de pallet!");
    const QVariant operacao = m_fatosCaixa.value(QStringLiteral("PALLET_OPERACAO"));
    const QString pallet = m_fatosCaixa.value(QStringLiteral("PALLET_LOG")).toString();
    QString texto;
    // The checks run in order. A box not in stock is refused first, whatever its pallet operation.
    // After that, a null operation, 2 and 3 each refuse with their own text. Any other operation
    // lets the box pass.
    if (!m_l.emEstoque)
        texto = tr("Foi obtida a Etiqueta %1 porém ela não está Palletizada!").arg(caixa);
    else if (operacao.isNull())
        texto = tr("A Etiqueta %1 não está Palletizada!").arg(caixa);
    else if (inteiro(operacao) == 2)
        texto = tr("A Etiqueta %1 foi retirada do Pallet %2 e neste momento não está "
                   "Palletizada!")
                    .arg(caixa, pallet);
    else if (inteiro(operacao) == 3)
        texto = tr("A Etiqueta %1 pertence ao Pallet %2 desmontado!").arg(caixa, pallet);
    else
        return;
    // the code stays in the field: the operator palletises the box and reads it again
    recusa(texto + ultimaLinha, 20, true, false, FimRecusa::MantemCodigo);
}

} // namespace station
