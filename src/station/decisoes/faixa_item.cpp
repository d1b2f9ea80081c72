/*
 * Works out an order item's accepted range and decides what happens to a box read against it: a
 * refusal, a question to the operator, or an immediate record with or without closing the item.
 * The desfecho functions turn the operator's answer to each question into the final outcome. All
 * quantities are compared as thousandths.
 */
#include "faixa_item.h"

#include "formato.h"

#include <QCoreApplication>

#include <algorithm>

namespace station {

namespace {

struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(station::FaixaItem)
};

double emUnidades(Milesimos m)
{
    return double(m) / 1000.0;
}

} // namespace

FaixaItem calculaFaixaItem(const EntradaFaixaItem &e)
{
    const Milesimos pedido = milesimos(e.quantidadePedido);
    // Unit items, and items that allow the standard weight, get no tolerance; otherwise the
    // tolerance is the product's gross weight. For example, 1000 kg ordered with a gross weight of
    // 25 kg gives a range of 975 to 1025, and 990 weighed leaves 10. The remainder never drops
    // below zero.
    const Milesimos faixa = (e.unidade || e.permitePesoPadrao) ? 0 : milesimos(e.pesoBrutoProduto);
    FaixaItem f;
    f.faixaLimite = emUnidades(faixa);
    f.quantidadeMinima = emUnidades(pedido - faixa);
    f.quantidadeMaxima = emUnidades(pedido + faixa);
    f.restante = emUnidades(std::max<Milesimos>(0, pedido - milesimos(e.pesado)));
    return f;
}

DecisaoFaixa decideFaixa(const SituacaoFaixa &s)
{
    DecisaoFaixa d;
    // An item that is already shipped skips every other check.
    if (s.expedido) {
        d.passo = PassoFaixa::Liberacao;
        d.liberacaoImplicita = s.arquivoImportacao;
        return d;
    }
    if (s.dataValidadeItem.isValid() && s.dataProducao.isValid() &&
        s.dataValidadeItem > s.dataProducao) {
        d.passo = PassoFaixa::Recusa;
        d.mensagem = {Textos::tr("Data produção deve ser igual ou maior que %1 !")
                          .arg(data::formatar(s.dataValidadeItem)),
                      20};
        return d;
    }
    // The capacity check runs on a copy, before the range check, so the caller's figures stay
    // untouched and a Segue falls through.
    if (s.carga) {
        SituacaoCarga carga = *s.carga;
        carga.pesoCaixa = s.pesoCaixa; // the truck takes the box being decided on
        const DecisaoCarga c = validaCapacidadeCarga(carga);
        if (c.resultado == ResultadoCarga::Recusa) {
            d.passo = PassoFaixa::Recusa;
            d.mensagem = c.mensagem;
            return d;
        }
        if (c.resultado == ResultadoCarga::PerguntaCargaMaxima) {
            d.passo = PassoFaixa::PerguntaCargaMaxima;
            return d;
        }
    }

    const Milesimos pedido = milesimos(s.quantidadePedido);
    if (!s.unidade) {
        const Milesimos total = milesimos(s.pesado) + milesimos(s.pesoCaixa);
        const Milesimos minima = milesimos(s.quantidadeMinima);
        const Milesimos maxima = milesimos(s.quantidadeMaxima);
        // With 1000 ordered and 975 to 1025 accepted: 990 + 25.2 records and closes the item; 960
        // + 20 asks whether to close it; 960 + 10 records and leaves it open; 1010 + 20 passes the
        // maximum and asks.
        if (total > maxima) {
            d.passo = PassoFaixa::PerguntaLimiteExcedido;
            d.pesoTexto = true;
        } else if (total >= pedido) {
            d.gravacao = {true, true};
        } else if (total >= minima) {
            d.passo = PassoFaixa::PerguntaEncerrarItem;
        } else {
            d.gravacao = {true, false};
        }
        return d;
    }

    // A unit item counts one unit per box unless the shipped quantity is taken from the label.
    // Only the ordered count bounds unit items.
    const Milesimos quantidade = s.apuracaoQuantidadeExpedida ? milesimos(s.xquantidade) : 1000;
    const Milesimos total = milesimos(s.pesado) + quantidade;
    // Reaching the order exactly closes the item: 9 shipped of 10, plus one box, gives 10000 ==
    // 10000.
    if (total <= pedido) {
        d.gravacao = {true, total == pedido};
        return d;
    }
    // Above the ordered count the operator decides, whatever the label's quantity: a box
    // that would pass the order is never dropped without a word.
    d.passo = PassoFaixa::PerguntaLimiteExcedido;
    d.pesoTexto = false;
    return d;
}

Desfecho desfechoLimiteExcedido(int resultado)
{
    switch (resultado) {
    case 1: // refuse the box, close the item
        return {true, {false, true}, true, false, false};
    case 2: // accept the box, close the item
        return {true, {true, true}, false, false, true};
    default: // refuse the box, keep the item open
        return {true, {false, false}, false, false, false};
    }
}

Desfecho desfechoEncerrarItem(bool encerra)
{
    return {true, {true, encerra}, false, false, true};
}

Desfecho desfechoOpcaoPeso(int resultado, const SituacaoFaixa &s, bool itemLiberado)
{
    if (resultado == 1)
        return {true, {false, true}, true, false, false};
    if (resultado != 3)
        return {}; // the box is not recorded and the item stays as it is
    bool encerra = true;
    // A released item closes with any accepted box. Otherwise it closes only when this box,
    // counted as in decideFaixa, reaches the ordered quantity.
    if (!itemLiberado) {
        Milesimos quantidade = 1000;
        if (!s.unidade)
            quantidade = milesimos(s.pesoCaixa);
        else if (s.apuracaoQuantidadeExpedida)
            quantidade = milesimos(s.xquantidade);
        encerra = milesimos(s.quantidadePedido) <= milesimos(s.pesado) + quantidade;
    }
    return {true, {true, encerra}, false, true, true};
}

std::optional<MensagemDecisao> validaItemLiberado(const LinhaItemLiberado &l)
{
    // These are checked in order and the first match wins: a Sefaz restriction, an invoiced order,
    // then an order already released for billing.
    if (l.situacaoSefazExpedicao == QLatin1String("B"))
        return MensagemDecisao{
            Textos::tr("Cliente com Restrição na Sefaz! Não é possível expedir este pedido!"), 14};
    if (l.situacaoPedido == QLatin1String("F"))
        return MensagemDecisao{Textos::tr("Pedido Faturado. Impossível expedir !"), 28};
    if (l.formaFaturamento == QLatin1String("P") && l.pedidoExpedido)
        return MensagemDecisao{
            Textos::tr("O Pedido ") + l.numeroPedido +
                Textos::tr(" foi liberado para faturamento.") + QStringLiteral("\r\n") +
                Textos::tr("Será necessário voltar o pedido para expedição antes de expedir!"),
            20, true};
    return std::nullopt;
}

} // namespace station
