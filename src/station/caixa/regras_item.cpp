// The box routine's item rules and decision: a product outside the order and its substitute,
// the sales-order contract, the item's own demands, the weight limits, the truck's capacity
// and the range decision that ends in the recording step or in a refusal.

#include "processar_etiqueta.h"

#include "autenticacao.h"
#include "criterio_expedicao.h"
#include "database.h"
#include "estacao.h"
#include "faixa_item.h"
#include "liberacao_carga.h"
#include "limites_peso.h"
#include "prompter.h"
#include "sql_caixa.h"

namespace station {

using namespace coluna;

// Runs only when no item was located and the order has no item of the box's own product. It offers
// the ordered item's substitutes, and when the operator picks exactly the product read, it
// re-reads the facts and locates the order's "G" candidate as the item the box goes to. Every
// other outcome closes the transaction unrecorded and unwinds with Fim, so no later check runs.
void ProcessarEtiqueta::verificaTrocaProduto()
{
    EstadoEstacao &s = m_e.estado;
    // itemDoProduto looks only for a "D" candidate. A box whose product the order ships needs no
    // substitution even when its item was not located.
    if (m_item.localizado || itemDoProduto())
        return;
    // When the decision object declines the question, or a multi-label or hanging-pallet reading
    // is under way, the reading ends without a message. The code field is cleared and the
    // transaction closed unrecorded before Fim reaches the common exit.
    if (!m_e.decisao().perguntaTrocaProduto() || s.LendoMultiplasEtiquetas ||
        s.vLendoPalletTendal) {
        s.CodBarra.clear();
        finalizarTransacao(false);
        throw Fim{};
    }
    // the products the ordered item's product may be substituted by
    const QString pedido = m_e.atual(m_e.Q_Itens(), "CODIGO_PRODUTO").toString();
    // The look-up is bound to the product of the grid's current item. An empty optional means the
    // operator closed the window without choosing, which ends the reading like a refusal without a
    // message.
    const std::optional<QString> escolha = m_e.operador().pesquisa(
        QString::fromUtf8(sql::Q_Substitutos), {{QStringLiteral("CODIGO_PRODUTO"), pedido}});
    if (!escolha) {
        finalizarTransacao(false);
        throw Fim{};
    }
    // Both sides are trimmed, so padding in either code does not matter. The chosen substitute
    // must be the product on the label. Otherwise the difference is shown and nothing is recorded.
    if (escolha->trimmed() != m_l.codigoProduto.trimmed()) {
        m_e.decisao().exibeDiferencaProduto();
        finalizarTransacao(false);
        throw Fim{};
    }
    // the box goes to the ordered item, logged as a product change when recorded
    m_trocaProduto = true;
    // The grid's current item is remembered as the ordered item the substitute is read for. It is
    // read before fatos refreshes the candidates.
    m_itemExtra = m_e.atual(m_e.Q_Itens(), "SEQUENCIAL_ITEM_PEDIDO");
    // The product code is passed only for a box not found in stock, as step 17 of verificaEstoque
    // does. A box in stock passes a null value.
    fatos(m_l.emEstoque ? QVariant() : QVariant(m_l.codigoProduto));
    // The loop has no break, so when several candidates carry ORIGEM "G" the last one wins. With
    // none, m_item.linha keeps what it held and localizado follows its emptiness.
    for (const QVariantMap &c : m_candidatos)
        if (c.value(QStringLiteral("ORIGEM")).toString() == u"G")
            m_item.linha = c;
    m_item.localizado = !m_item.vazio();
    // From here the located item's product can differ from m_l.codigoProduto. The recording logs
    // that as a product change because m_trocaProduto is set.
    m_codigoProdutoPedido = texto(m_item.linha, "CODIGO_PRODUTO");
}

// Refuses a box with no located item, then compares the sales order (ordem de venda) of the item
// with that of the box's stock entry. An item row flagged DESATIVAR_CONTRATO skips every contract
// check. recusa never returns, so each failing test ends the reading at once.
void ProcessarEtiqueta::verificaContrato()
{
    // An empty row means neither location nor substitution found an item for the box.
    if (m_item.vazio())
        recusa(tr("O produto %1 - %2 não Pertence a este Pedido")
                   .arg(m_l.codigoProduto, texto(m_fatosCaixa, "DESCRICAO_PRODUTO")),
               19, true);
    const QVariantMap &i = m_item.linha;
    if (numero(i, "DESATIVAR_CONTRATO") != 0)
        return;
    // A "C" setting is treated as broken parametrisation, whatever the orders hold. The message
    // names SUPORTE_SISTEMA's text, or a generic contact line when it is empty, and says the
    // parameter must be "O".
    if (m_e.estado.contrato_exportacao == QLatin1String("C")) {
        const QString suporte = m_db.param(QStringLiteral("SUPORTE_SISTEMA"));
        recusa(
            tr("Sistema de validação de Ordem de Venda está com problemas de "
               "parametrização!") +
                QStringLiteral("\r") +
                (suporte.isEmpty() ? tr("Entre em contato com o suporte do sistema.") : suporte) +
                QStringLiteral("\r") +
                tr("Parâmetro \"Contrato Exportação\" deve ser igual a \"O\""),
            20, true);
    }
    // The two ids are compared as strings. With item 12 and box null the detail says the box was
    // made without a contract. With item null and box 12 the box is refused at the next test. Two
    // nulls, or 12 and 12, pass.
    const QVariant ovItem = i.value(QStringLiteral("ID_ORDEM_VENDA"));
    const QVariant ovCaixa = m_l.loteEntrada.value(QStringLiteral("ID_ORDEM_VENDA"));
    if (ovItem.isNull() && !ovCaixa.isNull())
        recusa(tr("Etiqueta não pode ser expedida pois pertence a Ordem de Venda %1")
                   .arg(ovCaixa.toString()),
               20, true);
    if (!ovItem.isNull() && ovItem.toString() != ovCaixa.toString()) {
        const QString detalhe =
            ovCaixa.isNull()
                ? tr("Etiqueta lida foi produzida SEM CONTRATO")
                : tr("Etiqueta lida foi produzida para a O.V. %1").arg(ovCaixa.toString());
        // The detail is cut to 60 characters before it is appended below the order and its
        // destination.
        recusa(tr("Etiqueta não pertence a Ordem Venda %1 - %2")
                       .arg(ovItem.toString(), texto(i, "DESCRICAO_DESTINO")) +
                   QStringLiteral("\r\r") + detalhe.left(60),
               20, true);
    }
}

// Refuses items still tied to a production table. It then fills SituacaoCriterio from the item
// row, the reading and the sales parameter and lets validaCriterioItem decide. That call's
// message, when present, becomes the refusal with its font size, style and details.
void ProcessarEtiqueta::verificaRegrasItem()
{
    const QVariantMap &i = m_item.linha;
    if (!i.value(QStringLiteral("ID_TABELA_PCP")).isNull())
        recusa(tr("Critério de expedição usado no item é obsoleto! (Ordem de Produção)"), 26, true);
    SituacaoCriterio c;
    c.pesoMinimoItem = opcional(i, "PESO_MINIMO_EXPEDICAO");
    c.dataValidadeItem = i.value(QStringLiteral("DATA_VALIDADE")).toDate();
    // The item has a shipping criterion only when its criterion id is set. The letter in CRITERIO
    // is read separately.
    c.possuiCriterio = !i.value(QStringLiteral("ID_CRITERIO_EXPEDICAO")).isNull();
    c.criterio = texto(i, "CRITERIO");
    c.quantidadeExpedido = real(i, "QUANTIDADE_EXPEDIDO");
    c.permiteCarregarProducaoDia = numero(i, "PERMITE_CARREGAR_PRODUCAO_DIA") != 0;
    c.pesoCaixa = m_l.peso;
    c.dataProducao = m_l.dataProducao;
    c.dataValidade = m_l.dataValidade;
    c.numeroLote = m_l.numeroLote;
    c.hoje = m_l.hoje;
    c.validarProducaoExpedicao =
        inteiro(m_e.atual(m_e.Q_Parametro_Venda(), "VALIDAR_PRODUCAO_EXPEDICAO")) == 1;
    // the window of the item's criterion that covers the box
    for (const QVariantMap &r : m_criterios) {
        // Only windows of the located item with the same criterion letter are considered. The
        // first one that covers the box supplies quantidadeJanela. When none covers it, that field
        // keeps its default.
        if (r.value(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).toLongLong() != m_item.id() ||
            texto(r, "CRITERIO") != c.criterio)
            continue;
        const QDate ini = r.value(QStringLiteral("DATA_INICIAL")).toDate();
        const QDate fim = r.value(QStringLiteral("DATA_FINAL")).toDate();
        // An invalid box date is never inside. A missing bound leaves that side open: with only
        // ini set, any valid date on or after ini counts.
        const auto dentro = [&](const QDate &d) {
            return d.isValid() && (!ini.isValid() || d >= ini) && (!fim.isValid() || d <= fim);
        };
        // "P" tests the production date and "V" tests the expiry date against the window. "L"
        // ignores the dates and needs the window's lot number to equal the box's exactly. Any
        // other letter never covers.
        const bool cobre = (c.criterio == u"P" && dentro(c.dataProducao)) ||
                           (c.criterio == u"V" && dentro(c.dataValidade)) ||
                           (c.criterio == u"L" && texto(r, "NUMERO_LOTE") == c.numeroLote);
        if (cobre) {
            c.quantidadeJanela = real(r, "QUANTIDADE");
            break;
        }
    }
    if (auto m = validaCriterioItem(c))
        recusa(m->texto, m->tamanhoFonte, m->estiloLongo, m->detalhes);
}

// Converts the item row into EntradaFaixaItem and returns calculaFaixaItem's range.
// TIPO_UNIDADE_MEDIDA "U" marks an item counted in units.
FaixaItem ProcessarEtiqueta::faixaDoItem() const
{
    const QVariantMap &i = m_item.linha;
    EntradaFaixaItem e;
    e.quantidadePedido = real(i, "QUANTIDADE_PEDIDO");
    e.unidade = texto(i, "TIPO_UNIDADE_MEDIDA") == u"U";
    e.pesoBrutoProduto = real(i, "PESO_BRUTO");
    e.permitePesoPadrao = numero(i, "PERMITE_PESO_PADRAO") == 1;
    e.pesado = real(i, "PESADO");
    return calculaFaixaItem(e);
}

// Returns a pointer into m_candidatos, valid only while that vector is not modified. Callers read
// it at once and do not keep it.
const QVariantMap *ProcessarEtiqueta::itemDoProduto() const
{
    for (const QVariantMap &c : m_candidatos)
        if (c.value(QStringLiteral("ORIGEM")).toString() == u"D")
            return &c;
    return nullptr;
}

SituacaoFaixa ProcessarEtiqueta::situacaoFaixa() const
{
    const QVariantMap &i = m_item.linha;
    const EstadoEstacao &s = m_e.estado;
    const FaixaItem faixa = faixaDoItem();
    SituacaoFaixa f;
    f.expedido = numero(i, "EXPEDIDO") != 0;
    f.unidade = texto(i, "TIPO_UNIDADE_MEDIDA") == u"U";
    f.quantidadePedido = real(i, "QUANTIDADE_PEDIDO");
    f.quantidadeMinima = faixa.quantidadeMinima;
    f.quantidadeMaxima = faixa.quantidadeMaxima;
    f.pesado = real(i, "PESADO");
    f.restante = faixa.restante;
    f.apuracaoQuantidadeExpedida = numero(i, "APURACAO_QUANTIDADE_EXPEDIDA") != 0;
    f.dataValidadeItem = i.value(QStringLiteral("DATA_VALIDADE")).toDate();
    f.pesoCaixa = m_l.peso;
    f.xquantidade = m_l.xquantidade;
    f.dataProducao = m_l.dataProducao;
    f.arquivoImportacao = s.ArquivoImportacao;
    const ContextoConsole &c = m_e.console();
    if (c.utilizaValidacaoCapacidadeCarga) {
        const data::Query &v = m_e.Q_DadosVeiculo();
        SituacaoCarga carga;
        // Whether the order was already weighed or already had a load release comes from the order
        // facts, not from the vehicle query.
        carga.possuiPesagem = m_fatosPedido.value(QStringLiteral("POSSUI_PESAGEM")).toBool();
        carga.possuiLiberacao =
            m_fatosPedido.value(QStringLiteral("POSSUI_LIBERACAO_CARGA")).toBool();
        carga.taraKg = m_e.atual(v, "TARA_KG").toDouble();
        carga.capacidadeCarga = m_e.atual(v, "CAPACIDADE_CARGA").toDouble();
        carga.carregadoCarga = m_e.atual(v, "CARREGADO_CARGA").toDouble();
        carga.percentualTolerancia =
            c.parametros.value(QStringLiteral("PERCENTUAL_TOLERANCIA_CARGA")).toDouble();
        carga.pesoCaixa = m_l.peso;
        f.carga = carga;
    }
    return f;
}

void ProcessarEtiqueta::decide()
{
    // Another station may ship to the same item between this reading's figures and its
    // recording: the recording then refuses and the decision is taken again on fresh ones.
    for (int tentativa = 0;; ++tentativa) {
        try {
            // Redecidir is caught here, but Fim thrown by recusa inside the loop passes straight
            // through to the common exit.
            decideItem();
            return;
        } catch (const Redecidir &) {
            // Attempts are numbered 0 to 4, so the fifth Redecidir in a row ends the reading with
            // this refusal instead of a sixth decision.
            if (tentativa >= 4)
                recusa(tr("Outras estações estão expedindo neste item ao mesmo tempo. Leia a "
                          "caixa novamente."),
                       14);
            // The retry uses the row read again. When the item has disappeared, deciding again is
            // pointless and the box is refused.
            if (!releItem())
                recusa(tr("O item do pedido foi alterado por outra estação. Leia a caixa "
                          "novamente."),
                       14);
        }
    }
}

// Checks the weight limits first. A refusal stops there, and a weight above the maximum goes to
// its own question path. Otherwise the range decision runs, and each step records, refuses, asks
// for a release or asks the operator a question.
void ProcessarEtiqueta::decideItem()
{
    EstadoEstacao &s = m_e.estado;
    const QVariantMap &fc = m_fatosCaixa;
    const data::Query &pv = m_e.Q_Parametro_Venda();
    SituacaoLimitesPeso lp;
    lp.pesoCaixa = m_l.peso;
    lp.pesoBrutoLE = m_l.vPesoBrutoLE;
    lp.pesoNominal = real(fc, "PESO_NOMINAL");
    // A zero or negative quantity is taken as 1 for the limits.
    lp.xquantidade = m_l.xquantidade > 0 ? m_l.xquantidade : 1;
    lp.percentualMinimo = m_e.atual(pv, "PESO_MINIMO_EXPEDICAO").toDouble();
    lp.percentualMaximo = m_e.atual(pv, "PESO_MAXIMO_EXPEDICAO").toDouble();
    lp.percentualLimite = m_e.atual(pv, "PESO_LIMITE_EXPEDICAO").toDouble();
    lp.validarLimitePeso = numero(fc, "VALIDAR_LIMITE_PESO") == 1;
    lp.tipoLimitePeso = texto(fc, "TIPO_LIMITE_PESO");
    lp.pesoExpedMinimo = opcional(fc, "PESO_EXPED_MINIMO");
    lp.pesoExpedMaximo = opcional(fc, "PESO_EXPED_MAXIMO");
    lp.utilizaPesoMinimo = m_e.console().parametro("UTILIZA_PESO_MINIMO") == 1;
    const QVariantMap *doProduto = itemDoProduto();
    // The minimum weight comes from the item of the box's own product ("D"), not from the located
    // item, which after a substitution is the "G" row. It is 0 when the order has no such item.
    lp.pesoMinimoItem = doProduto ? real(*doProduto, "PESO_MINIMO_EXPEDICAO") : 0;
    lp.permiteExpedirSobra = numero(m_l.loteEntrada, "PERMITI_EXPEDIR_SOBRA") != 0;
    const DecisaoLimitesPeso limites = validaLimitesPeso(lp);
    if (limites.resultado == ResultadoLimitesPeso::Recusa)
        recusa(limites.mensagem.texto, limites.mensagem.tamanhoFonte, limites.mensagem.estiloLongo);

    SituacaoFaixa f = situacaoFaixa();
    if (limites.resultado == ResultadoLimitesPeso::AcimaDoMaximo) {
        decideAcimaDoMaximo(f);
        return;
    }
    // The loop repeats only after a granted maximum-load release. Every other step returns or
    // throws on its first pass.
    for (;;) {
        const DecisaoFaixa d = decideFaixa(f);
        switch (d.passo) {
        case PassoFaixa::Grava:
            gravar(d.gravacao.aceita, d.gravacao.encerra);
            return;
        // recusa is [[noreturn]], so this case never falls into the release case below.
        case PassoFaixa::Recusa:
            recusa(d.mensagem.texto, d.mensagem.tamanhoFonte, d.mensagem.estiloLongo);
        case PassoFaixa::Liberacao:
            // When the release is declined, the reading leaves with gravou false and no recording.
            if (!liberaItem(d.liberacaoImplicita)) {
                s.gravou = false;
                return;
            }
            // A granted release records the box as accepted and closing the item, then confirms
            // the transaction.
            gravar(true, true);
            finalizarTransacao(true);
            return;
        case PassoFaixa::PerguntaCargaMaxima:
            // Only answer 3 followed by a granted release marks the load released and decides
            // again on the same figures. Any other outcome clears the code and ends silently.
            if (m_e.decisao().perguntaCargaMaxima() == 3 && liberaCarga()) {
                f.carga->possuiLiberacao = true;
                continue;
            }
            s.CodBarra.clear();
            finalizarTransacao(false);
            throw Fim{};
        // The operator's answers are mapped to a Desfecho and applied, so recording, clearing and
        // confirming follow the same rule as the over-maximum path.
        case PassoFaixa::PerguntaEncerrarItem:
            aplica(desfechoEncerrarItem(m_e.decisao().perguntaEncerrarItem()));
            return;
        case PassoFaixa::PerguntaLimiteExcedido:
            aplica(desfechoLimiteExcedido(m_e.decisao().perguntaLimiteExcedido(d.pesoTexto)));
            return;
        }
    }
}

// An item not yet shipped is asked the weight option directly. A shipped item needs a release
// first, and an import from file makes it implicit. The same question then runs with the flag
// saying the item was shipped.
void ProcessarEtiqueta::decideAcimaDoMaximo(const SituacaoFaixa &f)
{
    EstadoEstacao &s = m_e.estado;
    if (!f.expedido) {
        aplica(desfechoOpcaoPeso(m_e.decisao().perguntaOpcaoPeso(), f, false));
        return;
    }
    if (!liberaItem(s.ArquivoImportacao)) {
        s.gravou = false;
        return;
    }
    aplica(desfechoOpcaoPeso(m_e.decisao().perguntaOpcaoPeso(), f, true));
}

// Records only when the outcome asks to and at least one of accept or close is set. Otherwise the
// code field is cleared. The transaction is then finished with d.confirma in both cases.
void ProcessarEtiqueta::aplica(const Desfecho &d)
{
    if (d.grava && (d.gravacao.aceita || d.gravacao.encerra))
        gravar(d.gravacao.aceita, d.gravacao.encerra, d.logEncerramento, d.logForaFaixa);
    else
        m_e.estado.CodBarra.clear();
    finalizarTransacao(d.confirma);
}

// An implicit release skips the question and the supervisor, but not the re-read or the validation
// of the item's order state. An explicit one also needs a supervisor login whose user passes
// usuarioLiberado. Without one, the reading ends with nothing recorded.
bool ProcessarEtiqueta::liberaItem(bool implicita)
{
    if (!implicita && !m_e.decisao().perguntaLiberacao())
        return false;
    // the item as it is now: the order may have changed meanwhile
    releItem();
    const QVariantMap &i = m_item.linha;
    LinhaItemLiberado l;
    l.situacaoSefazExpedicao = texto(i, "SITUACAO_SEFAZ_EXPEDICAO");
    l.situacaoPedido = texto(i, "SITUACAO_PEDIDO");
    l.formaFaturamento = m_e.estado.v_forma_faturamento;
    l.pedidoExpedido = numero(i, "PEDIDO_EXPEDIDO") == 1;
    l.numeroPedido = texto(i, "NUMERO_PEDIDO");
    // validaItemLiberado's message, when present, refuses the release with its own font size and
    // style.
    if (auto m = validaItemLiberado(l))
        recusa(m->texto, m->tamanhoFonte, m->estiloLongo);
    if (implicita)
        return true;
    const std::optional<romaneio::Login> supervisor = m_e.operador().loginSupervisor();
    if (!supervisor) {
        finalizarTransacao(false);
        throw Fim{};
    }
    if (!romaneio::usuarioLiberado(m_db, supervisor->usuario, false)) {
        m_e.operador().mensagem(data::MessageKind::Error,
                                tr("Usuário não tem permissão para executar essa operação!"),
                                {data::AnswerOk});
        // The same text is stored on the last reading, so the station can show why the reading
        // failed after the dialog is closed.
        m_e.ultimaLeitura().mensagem = tr("Usuário não tem permissão para executar essa operação!");
        finalizarTransacao(false);
        throw Fim{};
    }
    // the recording spends the supervisor's authorisation and logs the release in their name
    m_liberacao = *supervisor;
    m_liberadoAgora = true;
    return true;
}

// Asks for a maximum-load release through the operator. The supervisor login and the justification
// come from the callbacks below, and the result is liberacaoCargaMaxima's answer for the console's
// romaneio and company.
bool ProcessarEtiqueta::liberaCarga()
{
    Operador &o = m_e.operador();
    // the maximum-load release asks through the station's operator
    PrompterOperador prompter(o);
    romaneio::PerguntasLiberacao perguntas;
    perguntas.loginSupervisor = [&o] { return o.loginSupervisor(); };
    // This justification ignores the vehicle and release row it is given. Cancelling the text
    // entry returns an empty optional.
    perguntas.justificativa = [&o](const romaneio::DadosVeiculo &,
                                   const romaneio::LinhaLiberacao &) -> std::optional<QString> {
        QString motivo;
        if (!o.entradaTexto(tr("Liberação de Carga Máxima"), tr("Justificativa:"), motivo))
            return std::nullopt;
        return motivo;
    };
    return romaneio::liberacaoCargaMaxima(m_db, prompter, m_e.console().romaneio,
                                          m_e.console().empresaRomaneio, perguntas);
}

} // namespace station
