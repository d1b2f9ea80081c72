// The decisions that follow a box's figures, without a database: the order item's range,
// first-in-first-out and campaign reservations, the item's own demands, the weight limits and
// the truck's capacity. Each table walks a threshold at, just below and just above it, and
// cases where several refusals apply show which one wins.

#include "carga_veiculo.h"
#include "criterio_expedicao.h"
#include "faixa_item.h"
#include "formato.h"
#include "limites_peso.h"
#include "peps.h"

#include <gtest/gtest.h>

using namespace station;

namespace {

// Formats a weight with two decimals through the same formatter the code under test uses, so the
// expected messages match its text exactly.
QString kg2(double v)
{
    return data::formatar(QVariant(v), QStringLiteral("######0.00"));
}

// Formats a date with the formatter's default date pattern, the form the refusal messages show.
QString dia(const QDate &d)
{
    return data::formatar(QVariant(d));
}

// A fixed "today" keeps every date case independent of the clock; all production, expiry and
// earliest dates are built as offsets from it.
const QDate kHoje(2026, 3, 10);

// An open weight item of 1000 kg whose product's nominal box weighs 20 kg.
SituacaoFaixa itemPeso(double pesado, double caixa, double pedido = 1000, double faixa = 20)
{
    // The range is the order plus or minus the tolerance, and what remains never goes below zero.
    // For example, itemPeso(990, 25) gives a minimum of 980, a maximum of 1020 and 10 remaining,
    // with a 25 kg box about to be added.
    SituacaoFaixa s;
    s.quantidadePedido = pedido;
    s.quantidadeMinima = pedido - faixa;
    s.quantidadeMaxima = pedido + faixa;
    s.pesado = pesado;
    s.restante = std::max(0.0, pedido - pesado);
    s.pesoCaixa = caixa;
    s.dataProducao = kHoje;
    return s;
}

SituacaoFaixa itemUnidade(double pedido, double pesado, double xquantidade = 1,
                          bool apuracao = false)
{
    // A unit item has no tolerance, so minimum, maximum and order are the same figure. The label's
    // units per box go in xquantidade, and the last flag chooses whether those units or the boxes
    // themselves are counted against the order.
    SituacaoFaixa s;
    s.unidade = true;
    s.quantidadePedido = s.quantidadeMinima = s.quantidadeMaxima = pedido;
    s.pesado = pesado;
    s.restante = std::max(0.0, pedido - pesado);
    s.xquantidade = xquantidade;
    s.apuracaoQuantidadeExpedida = apuracao;
    s.pesoCaixa = 18.5;
    s.dataProducao = kHoje;
    return s;
}

} // namespace

// As the cases read, the input holds the ordered quantity, whether it is a unit item, the box
// weight used as tolerance, whether the product has a fixed weight, and what was already shipped.
TEST(FaixaItem, RangeOfTheItemRow)
{
    struct Caso
    {
        const char *nome;
        EntradaFaixaItem e;
        double faixa, minima, maxima, restante;
    } casos[] = {
        {"weight item: one nominal box either way",
         {1000, false, 20, false, 950},
         20,
         980,
         1020,
         50},
        {"fixed-weight product: no tolerance", {1000, false, 20, true, 950}, 0, 1000, 1000, 50},
        {"unit item: no tolerance", {10, true, 20, false, 9}, 0, 10, 10, 1},
        {"shipped beyond the order: nothing remains",
         {1000, false, 20, false, 1015},
         20,
         980,
         1020,
         0},
        {"three-decimal figures stay exact", {0.3, false, 0.1, false, 0.1 + 0.2}, 0.1, 0.2, 0.4, 0},
    };
    // SCOPED_TRACE tags any failing expectation with the case name, since all cases share these
    // four checks.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const FaixaItem f = calculaFaixaItem(c.e);
        EXPECT_DOUBLE_EQ(f.faixaLimite, c.faixa);
        EXPECT_DOUBLE_EQ(f.quantidadeMinima, c.minima);
        EXPECT_DOUBLE_EQ(f.quantidadeMaxima, c.maxima);
        EXPECT_DOUBLE_EQ(f.restante, c.restante);
    }
}

// decideFaixa either records the box (Grava, carrying whether the item closes) or asks the
// operator a question. Weight items ask with the weight text; unit items ask with the quantity
// text.
TEST(FaixaItem, RangeDecisionOfAnOpenItem)
{
    // Expected decision that records the box; the second flag of gravacao says whether the item
    // closes with it.
    const auto grava = [](bool encerra) {
        DecisaoFaixa d;
        d.gravacao = {true, encerra};
        return d;
    };
    // Expected decision that stops at a question; pesoTexto only matters for the limit-exceeded
    // question and is false for unit items.
    const auto passo = [](PassoFaixa p, bool pesoTexto = true) {
        DecisaoFaixa d;
        d.passo = p;
        d.pesoTexto = pesoTexto;
        return d;
    };
    // Cases cover the four zones of a 980 to 1020 range around a 1000 kg order. Below the minimum
    // the box is recorded and the item stays open. From the minimum up to just below the order,
    // the operator is asked whether to close. From the order up to the maximum, the item closes.
    // Above the maximum, the operator is asked about the excess. Each zone boundary is tested at,
    // just below and just above it.
    struct Caso
    {
        const char *nome;
        SituacaoFaixa s;
        DecisaoFaixa esperada;
    } casos[] = {
        {"990 + 25 = 1015 closes without a question", itemPeso(990, 25), grava(true)},
        {"990 + 35 = 1025 passes the maximum", itemPeso(990, 35),
         passo(PassoFaixa::PerguntaLimiteExcedido)},
        {"950 + 20 = 970 stays open", itemPeso(950, 20), grava(false)},
        {"960 + 25 = 985 asks whether to close", itemPeso(960, 25),
         passo(PassoFaixa::PerguntaEncerrarItem)},
        {"just below the minimum", itemPeso(960, 19.999), grava(false)},
        {"at the minimum", itemPeso(960, 20), passo(PassoFaixa::PerguntaEncerrarItem)},
        {"just below the ordered weight", itemPeso(960, 39.999),
         passo(PassoFaixa::PerguntaEncerrarItem)},
        {"at the ordered weight", itemPeso(960, 40), grava(true)},
        {"at the maximum", itemPeso(1000, 20), grava(true)},
        {"just above the maximum", itemPeso(1000, 20.001),
         passo(PassoFaixa::PerguntaLimiteExcedido)},
        // 990.7 + 29.6 is 1020.3000000000001 in binary floating point
        {"a sum landing exactly on the maximum closes", itemPeso(990.7, 29.6, 1000.3), grava(true)},
        {"fixed weight: just below the order", itemPeso(999, 0.999, 1000, 0), grava(false)},
        {"fixed weight: at the order", itemPeso(999, 1, 1000, 0), grava(true)},
        {"fixed weight: just above the order", itemPeso(999, 1.001, 1000, 0),
         passo(PassoFaixa::PerguntaLimiteExcedido)},
        {"unit item of 10: the tenth box closes", itemUnidade(10, 9), grava(true)},
        {"unit item of 10: the ninth box stays open", itemUnidade(10, 8), grava(false)},
        {"unit item of 10: the eleventh asks with the quantity text", itemUnidade(10, 10),
         passo(PassoFaixa::PerguntaLimiteExcedido, false)},
        {"boxes counted, not the label's units", itemUnidade(10, 9, 3, false), grava(true)},
        {"units counted: 7 + 3 closes", itemUnidade(10, 7, 3, true), grava(true)},
        {"units counted: 8 + 3 asks", itemUnidade(10, 8, 3, true),
         passo(PassoFaixa::PerguntaLimiteExcedido, false)},
        // a label of less than one unit on a counted-by-box item of 10.5 with 10 shipped:
        // the box would pass the order and is asked about, never silently dropped
        {"a box passing the order is always asked about", itemUnidade(10.5, 10, 0.5, false),
         passo(PassoFaixa::PerguntaLimiteExcedido, false)},
    };
    // Only the fields that matter for the chosen step are compared, so the unused fields of the
    // decision are left unchecked.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const DecisaoFaixa d = decideFaixa(c.s);
        EXPECT_EQ(d.passo, c.esperada.passo);
        if (d.passo == PassoFaixa::Grava) {
            EXPECT_EQ(d.gravacao, c.esperada.gravacao);
        }
        if (d.passo == PassoFaixa::PerguntaLimiteExcedido) {
            EXPECT_EQ(d.pesoTexto, c.esperada.pesoTexto);
        }
    }
}

// The checks run in a fixed order. An item that is already closed goes to release. Then the item's
// earliest date is checked, then the truck's load, and only then the item's range.
TEST(FaixaItem, ClosedItemEarliestDateAndTruckComeFirstInThatOrder)
{
    // A weighed truck whose 1000 kg load is already at its capacity, so any further box would pass
    // it.
    SituacaoCarga cheio;
    cheio.possuiPesagem = true;
    cheio.taraKg = 9000;
    cheio.capacidadeCarga = 1000;
    cheio.carregadoCarga = 1000;
    // Same truck without a weighing, which is refused outright rather than asked about.
    SituacaoCarga semPesagem = cheio;
    semPesagem.possuiPesagem = false;

    // closed item: released, before the date and the truck are looked at
    SituacaoFaixa s = itemPeso(990, 35);
    s.expedido = true;
    s.dataValidadeItem = kHoje.addDays(1);
    s.carga = cheio;
    DecisaoFaixa d = decideFaixa(s);
    EXPECT_EQ(d.passo, PassoFaixa::Liberacao);
    EXPECT_FALSE(d.liberacaoImplicita);
    // A load coming from an import file turns the release into an implicit one; the step itself
    // stays Liberacao.
    s.arquivoImportacao = true;
    EXPECT_TRUE(decideFaixa(s).liberacaoImplicita);

    // open item produced before the item's earliest date: refused, the truck not asked
    s.expedido = false;
    d = decideFaixa(s);
    ASSERT_EQ(d.passo, PassoFaixa::Recusa);
    // The refusal names the earliest accepted date and uses font size 20.
    EXPECT_EQ(d.mensagem,
              (MensagemDecisao{QStringLiteral("Data produção deve ser igual ou maior que ") +
                                   dia(kHoje.addDays(1)) + QStringLiteral(" !"),
                               20}));
    // the earliest date itself is accepted; then the full truck asks before the range does
    s.dataValidadeItem = kHoje;
    EXPECT_EQ(decideFaixa(s).passo, PassoFaixa::PerguntaCargaMaxima);
    s.carga = semPesagem;
    d = decideFaixa(s);
    EXPECT_EQ(d.passo, PassoFaixa::Recusa);
    // The missing weighing is refused with font size 28.
    EXPECT_EQ(d.mensagem.tamanhoFonte, 28);
    // after a release of the load the range decides
    s.carga = cheio;
    // carga is optional. Here a release on the load lets the range decide; after reset there is no
    // truck to check at all, and the range decides the same way.
    s.carga->possuiLiberacao = true;
    EXPECT_EQ(decideFaixa(s).passo, PassoFaixa::PerguntaLimiteExcedido);
    s.carga.reset();
    EXPECT_EQ(decideFaixa(s).passo, PassoFaixa::PerguntaLimiteExcedido);
}

// Each answer to a question maps to a Desfecho that says whether something is recorded, the
// recording and closing flags, and further flags that differ between refusals and acceptances. A
// default Desfecho means nothing happens at all.
TEST(FaixaItem, WhatEachAnswerRecordsLogsAndCommits)
{
    struct Caso
    {
        const char *nome;
        Desfecho obtido, esperado;
    };
    // Ranges of 980 to 1020 around a 1000 kg order. 970 + 35 reaches the order, while 900 + 35
    // stays below it.
    const SituacaoFaixa aberto = itemPeso(970, 35); // 1005 completes the 1000 kg
    const SituacaoFaixa longe = itemPeso(900, 35);  // 935 does not
    // Both unit items have 7 of 10 shipped and labels of 3 units. Counting units gives 7 + 3 = 10
    // and completes the order; counting boxes gives 7 + 1 = 8 and does not.
    const SituacaoFaixa unidades = itemUnidade(10, 7, 3, true);
    const SituacaoFaixa caixas = itemUnidade(10, 7, 3, false);
    // The integer argument is the index of the operator's choice. For the limit question, 0, 1 and
    // 2 are refuse and continue, refuse and close, and accept and close. For the weight option,
    // the tested indexes are 0, 1 and 3. The last argument marks an item that is already released,
    // on which both refusing and accepting close the item.
    const Caso casos[] = {
        {"limit: refuse and continue",
         desfechoLimiteExcedido(0),
         {true, {false, false}, false, false, false}},
        {"limit: refuse and close",
         desfechoLimiteExcedido(1),
         {true, {false, true}, true, false, false}},
        {"limit: accept and close",
         desfechoLimiteExcedido(2),
         {true, {true, true}, false, false, true}},
        {"close item: yes", desfechoEncerrarItem(true), {true, {true, true}, false, false, true}},
        {"close item: no", desfechoEncerrarItem(false), {true, {true, false}, false, false, true}},
        {"weight option: refuse and continue records nothing",
         desfechoOpcaoPeso(0, aberto, false),
         {}},
        {"weight option: refuse and close",
         desfechoOpcaoPeso(1, aberto, false),
         {true, {false, true}, true, false, false}},
        {"weight option: accept, the box completes the order",
         desfechoOpcaoPeso(3, aberto, false),
         {true, {true, true}, false, true, true}},
        {"weight option: accept, the order is not complete",
         desfechoOpcaoPeso(3, longe, false),
         {true, {true, false}, false, true, true}},
        {"weight option: accept, units counted 7 + 3",
         desfechoOpcaoPeso(3, unidades, false),
         {true, {true, true}, false, true, true}},
        {"weight option: accept, one box counted 7 + 1",
         desfechoOpcaoPeso(3, caixas, false),
         {true, {true, false}, false, true, true}},
        {"weight option on a released item: accept closes",
         desfechoOpcaoPeso(3, longe, true),
         {true, {true, true}, false, true, true}},
        {"weight option on a released item: refuse closes",
         desfechoOpcaoPeso(1, longe, true),
         {true, {false, true}, true, false, false}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.obtido, c.esperado);
    }
}

// validaItemLiberado returns the first refusal that applies, or nothing when the released item may
// still be shipped.
TEST(FaixaItem, ReleasedItemRefusalsFirstOneWins)
{
    // The expected release message embeds the order number taken from the last field of the row.
    const QString pedidoLiberado =
        QStringLiteral("O Pedido 4711 foi liberado para faturamento.\r\nSerá necessário voltar o "
                       "pedido para expedição antes de expedir!");
    // As the cases read, the row holds a customer block code, the order's status, the invoicing
    // form, a flag, and the order number. A "B" block wins over an "F" status. "F" alone refuses.
    // "A" refuses only with form "P" and the flag set.
    struct Caso
    {
        const char *nome;
        LinhaItemLiberado l;
        std::optional<MensagemDecisao> esperada;
    } casos[] = {
        {"blocked customer wins",
         {"B", "F", "P", true, "4711"},
         MensagemDecisao{
             QStringLiteral("Cliente com Restrição na Sefaz! Não é possível expedir este pedido!"),
             14}},
        {"invoiced order",
         {"", "F", "P", true, "4711"},
         MensagemDecisao{QStringLiteral("Pedido Faturado. Impossível expedir !"), 28}},
        {"released for invoicing",
         {"", "A", "P", true, "4711"},
         MensagemDecisao{pedidoLiberado, 20, true}},
        {"invoicing by order, not yet shipped", {"", "A", "P", false, "4711"}, std::nullopt},
        {"other invoicing form", {"", "A", "R", true, "4711"}, std::nullopt},
    };
    // Refusals are compared whole, including font size and the optional third flag, and an absent
    // result must stay absent.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(validaItemLiberado(c.l), c.esperada);
    }
}

// The allowed load is the capacity raised by its percentage tolerance. 10000 kg at 10 % allows
// 11000 kg, so 10980 plus a 20 kg box just fits.
TEST(CargaVeiculo, CapacityWithToleranceAndRelease)
{
    // 10000 kg with 10 % tolerance: 11000 kg may go on the truck
    const auto carga = [](double carregado, double caixa, bool liberada = false,
                          double tolerancia = 10, double capacidade = 10000) {
        SituacaoCarga s;
        s.possuiPesagem = true;
        s.taraKg = 8500;
        s.capacidadeCarga = capacidade;
        s.percentualTolerancia = tolerancia;
        s.carregadoCarga = carregado;
        s.pesoCaixa = caixa;
        s.possuiLiberacao = liberada;
        return s;
    };
    // Passing the limit asks the operator (PerguntaCargaMaxima) instead of refusing, and a release
    // on the load lets the box through without asking.
    struct Caso
    {
        const char *nome;
        SituacaoCarga s;
        ResultadoCarga esperado;
    } casos[] = {
        {"just below", carga(10980, 19.999), ResultadoCarga::Segue},
        {"at capacity plus tolerance", carga(10980, 20), ResultadoCarga::Segue},
        {"just above", carga(10980, 20.001), ResultadoCarga::PerguntaCargaMaxima},
        {"just above, load released", carga(10980, 20.001, true), ResultadoCarga::Segue},
        {"fractional tolerance: at 1025", carga(1000, 25, false, 2.5, 1000), ResultadoCarga::Segue},
        {"fractional tolerance: above 1025", carga(1000, 25.001, false, 2.5, 1000),
         ResultadoCarga::PerguntaCargaMaxima},
        // 10989.7 + 10.3 is 11000.000000000002 in binary floating point
        {"a sum landing on the limit fits", carga(10989.7, 10.3), ResultadoCarga::Segue},
    };
    // Only the result is compared here; the refusal messages are checked below.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(validaCapacidadeCarga(c.s).resultado, c.esperado);
    }

    // without a weighing nothing else is judged; then a zero tare
    SituacaoCarga s = carga(20000, 20, true);
    s.possuiPesagem = false;
    s.taraKg = 0;
    DecisaoCarga d = validaCapacidadeCarga(s);
    ASSERT_EQ(d.resultado, ResultadoCarga::Recusa);
    EXPECT_EQ(d.mensagem,
              (MensagemDecisao{QStringLiteral("ATENÇÃO! Pesagem Balanção não foi informado no "
                                              "Romaneio !\rPor favor verifique."),
                               28, true}));
    // With the weighing present, the zero tare is refused next. The negative tare below is refused
    // as well, so any tare that is not positive stops the load.
    s.possuiPesagem = true;
    d = validaCapacidadeCarga(s);
    ASSERT_EQ(d.resultado, ResultadoCarga::Recusa);
    EXPECT_EQ(d.mensagem,
              (MensagemDecisao{QStringLiteral("ATENÇÃO! A Tara do Veículo está com valor igual "
                                              "a Zero!\rPor favor verifique."),
                               28, true}));
    s.taraKg = -1;
    EXPECT_EQ(validaCapacidadeCarga(s).resultado, ResultadoCarga::Recusa);
}

// decidePeps compares the box's date with the oldest date of other boxes in stock. A gap at or
// above diasAlerta adds an alert; a gap at or above diasBloqueio refuses. Campanha lets the box go
// on to the campaign check, and Livre skips every rule.
TEST(Peps, AlertAndBlockByDateAndWhatSwitchesThemOff)
{
    const QString producao = QStringLiteral(
        "Etiqueta lida não atende o critério de PEPS.\r Existem etiquetas produzidas com data de "
        "Produção mais antiga disponível no estoque.");
    const QString validade = QStringLiteral(
        "Etiqueta lida não atende o critério de PEPS.\r Existem etiquetas produzidas com data de "
        "Validade mais antiga disponível no estoque.");
    // Suffix appended to the refusal text when the gap only reaches the alert.
    const QString alerta = QStringLiteral("\r\nAlerta!");
    // a box produced today and expiring in 30 days; the oldest other box `dias` older
    const auto peps = [](int habilita, int dias, int alerta = 2, int bloqueio = 5) {
        SituacaoPeps s;
        s.habilitaPeps = habilita;
        s.diasAlerta = alerta;
        s.diasBloqueio = bloqueio;
        s.dataProducao = kHoje;
        s.dataValidade = kHoje.addDays(30);
        const QDate base = habilita == 2 ? s.dataValidade : s.dataProducao;
        s.menorData = dias == INT_MIN ? QDate() : base.addDays(-dias);
        return s;
    };
    // Copies the situation, applies the given change, and returns the copy, so a case can tweak
    // one field of a preset.
    const auto com = [](SituacaoPeps s, auto muda) {
        muda(s);
        return s;
    };
    // Cases pin the precedence of the switches. An outside party's warehouse frees the box even in
    // scale mode. An exempt customer keeps only the campaign check, even when a release is
    // present. A release alone frees the box. Scale mode and a rule turned off on the line skip
    // the dates but keep the campaigns.
    struct Caso
    {
        const char *nome;
        SituacaoPeps s;
        ResultadoPeps resultado;
        QString texto; // refusal or alert, empty when none
    } casos[] = {
        {"no other box in stock", peps(1, INT_MIN), ResultadoPeps::Campanha, {}},
        {"the oldest is as new as the box", peps(1, 0), ResultadoPeps::Campanha, {}},
        {"the oldest is newer than the box", peps(1, -3), ResultadoPeps::Campanha, {}},
        {"one day, below the alert", peps(1, 1), ResultadoPeps::Campanha, {}},
        {"at the alert", peps(1, 2), ResultadoPeps::Campanha, producao + alerta},
        {"3 days with alert 2 and block 5", peps(1, 3), ResultadoPeps::Campanha, producao + alerta},
        {"just below the block", peps(1, 4), ResultadoPeps::Campanha, producao + alerta},
        {"at the block", peps(1, 5), ResultadoPeps::Recusa, producao},
        {"above the block", peps(1, 6), ResultadoPeps::Recusa, producao},
        {"block 0 refuses any newer box", peps(1, 1, 0, 0), ResultadoPeps::Recusa, producao},
        {"by expiry: alert", peps(2, 2), ResultadoPeps::Campanha, validade + alerta},
        {"by expiry: block", peps(2, 5), ResultadoPeps::Recusa, validade},
        {"by expiry: the production date does not count",
         com(peps(2, 0), [](SituacaoPeps &s) { s.dataProducao = kHoje.addDays(10); }),
         ResultadoPeps::Campanha,
         {}},
        {"rule off on the line", peps(0, 9), ResultadoPeps::Campanha, {}},
        {"scale mode compares no dates",
         com(peps(1, 9), [](SituacaoPeps &s) { s.modoBalanca = true; }),
         ResultadoPeps::Campanha,
         {}},
        {"exempt customer: campaigns only",
         com(peps(1, 9), [](SituacaoPeps &s) { s.clienteIsento = true; }),
         ResultadoPeps::Campanha,
         {}},
        {"release: no rule",
         com(peps(1, 9), [](SituacaoPeps &s) { s.possuiLiberacao = true; }),
         ResultadoPeps::Livre,
         {}},
        {"exemption wins over the release",
         com(peps(1, 9), [](SituacaoPeps &s) { s.possuiLiberacao = s.clienteIsento = true; }),
         ResultadoPeps::Campanha,
         {}},
        {"outside party's warehouse: no rule, even at the scale",
         com(peps(1, 9), [](SituacaoPeps &s) { s.almoxarifadoTerceiro = s.modoBalanca = true; }),
         ResultadoPeps::Livre,
         {}},
    };
    // Besides the result, the loop checks that the stock is queried for the oldest date exactly
    // when the dates are compared. It also checks that every refusal or alert uses font size 16,
    // the long style and details, and names the date the comparison used.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const DecisaoPeps d = decidePeps(c.s);
        EXPECT_EQ(d.resultado, c.resultado);
        // the stock is searched for older boxes exactly when the dates can matter
        if (d.dataBase.isValid()) {
            EXPECT_TRUE(consultaMenorData(c.s));
        }
        if (d.resultado == ResultadoPeps::Livre || c.s.modoBalanca || c.s.clienteIsento ||
            c.s.habilitaPeps == 0) {
            EXPECT_FALSE(consultaMenorData(c.s));
        }
        // The text to compare comes from the refusal when refused, otherwise from the optional
        // alert, otherwise empty.
        const QString texto = d.resultado == ResultadoPeps::Recusa ? d.recusa.texto
                              : d.alerta                           ? d.alerta->texto
                                                                   : QString();
        EXPECT_EQ(texto, c.texto);
        if (!texto.isEmpty()) {
            const MensagemDecisao &m = d.resultado == ResultadoPeps::Recusa ? d.recusa : *d.alerta;
            EXPECT_EQ(m.tamanhoFonte, 16);
            EXPECT_TRUE(m.estiloLongo);
            EXPECT_TRUE(m.detalhes);
            EXPECT_EQ(d.dataBase, c.s.habilitaPeps == 2 ? c.s.dataValidade : c.s.dataProducao);
        }
    }
}

// A campaign in force refuses the box when the box falls in its band and its reservation covers
// every box in that band. If the order's item itself belongs to a campaign, nothing is refused.
TEST(Peps, CampaignReservations)
{
    // The campaign's fields in order: id, name, reserved quantity, boxes in the band, and whether
    // this box is in the band. The name "Natal <id>" shows up in the refusal as "<id>-<name>".
    const auto campanha = [](qlonglong id, double reservada, double naFaixa, bool caixaNaFaixa) {
        return CampanhaVigente{id, QStringLiteral("Natal %1").arg(id), reservada, naFaixa,
                               caixaNaFaixa};
    };
    const QString recusa7 = QStringLiteral(
        "Esta etiqueta não pode ser expedida neste pedido!\r A mesma encontra-se reservada para "
        "venda da campanha: \r7-Natal 7\r");
    // With 10 boxes in the band, a reservation of 10 or 11 holds this box, while 9 leaves one box
    // free to ship. In the two-campaign case, the first campaign reserves only 1 of 10, so the
    // refusal comes from the second and names campaign 7.
    struct Caso
    {
        const char *nome;
        SituacaoCampanha s;
        QString recusa;
    } casos[] = {
        {"no campaign in force", {false, {}}, {}},
        {"reservation covers every box in the band", {false, {campanha(7, 10, 10, true)}}, recusa7},
        {"reservation above the boxes in the band", {false, {campanha(7, 11, 10, true)}}, recusa7},
        {"more boxes than reserved: this one may go", {false, {campanha(7, 9, 10, true)}}, {}},
        {"the box is outside the band", {false, {campanha(7, 10, 10, false)}}, {}},
        {"the order's item belongs to a campaign", {true, {campanha(7, 10, 10, true)}}, {}},
        {"the second campaign holds the box",
         {false, {campanha(3, 1, 10, true), campanha(7, 10, 10, true)}},
         recusa7},
    };
    // The refusal is checked for presence, then compared whole with font size 16 and the third
    // flag set.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const std::optional<MensagemDecisao> m = validaCampanhaFIFO(c.s);
        EXPECT_EQ(m.has_value(), !c.recusa.isEmpty());
        if (m) {
            EXPECT_EQ(*m, (MensagemDecisao{c.recusa, 16, true}));
        }
    }
}

// validaCriterioItem returns the first of the item's demands the box fails. The item's minimum
// weight comes first, then its earliest date, then the order's window by production date, expiry
// date or lot ("P", "V", "L"). After that come today's production and a production date in the
// future.
TEST(CriterioItem, ItemDemandsFirstRefusalWins)
{
    // a box of 18.5 kg produced yesterday, lot "L42", on an item with no demands
    const auto base = [] {
        SituacaoCriterio s;
        s.pesoCaixa = 18.5;
        s.dataProducao = kHoje.addDays(-1);
        s.dataValidade = kHoje.addDays(29);
        s.numeroLote = QStringLiteral("L42");
        s.hoje = kHoje;
        s.permiteCarregarProducaoDia = true;
        return s;
    };
    const auto com = [&base](auto muda) {
        SituacaoCriterio s = base();
        muda(s);
        return s;
    };
    // Marks the item as having a window of the given kind. The window is full when what was
    // shipped reaches its quantity: 10 of 10, or 10.5 of 10. Resetting quantidadeJanela afterwards
    // means no window covers the box.
    const auto janela = [](SituacaoCriterio &s, const char *criterio, double quantidade,
                           double expedido) {
        s.possuiCriterio = true;
        s.criterio = QLatin1String(criterio);
        s.quantidadeJanela = quantidade;
        s.quantidadeExpedido = expedido;
    };
    // The minimum-weight message shows both weights with three decimals, so 18.501 against 18.5 is
    // visible in it.
    const QString minimo = QStringLiteral("Peso(") + data::formatar(18.5, QStringLiteral("0.000")) +
                           QStringLiteral(") inferior ao Peso Mínimo(") +
                           data::formatar(18.501, QStringLiteral("0.000")) +
                           QStringLiteral(") especificado no Pedido!");
    // The earliest-date message shows the box's production day and the item's earliest allowed
    // day.
    const QString dataItem = QStringLiteral("Data de Produção(") + dia(kHoje.addDays(-1)) +
                             QStringLiteral(") da Etiqueta não permitida !\rFoi fixado no Pedido "
                                            "datas à partir de ") +
                             dia(kHoje);
    const QString hojeNao = QStringLiteral("Data de Produção da caixa fora do \"Critério de "
                                           "Expedição\" e não está permitido carregar produtos "
                                           "produzidos hoje !");
    const QString futura = QStringLiteral("Etiqueta com data de produção maior que a data do dia!");
    // A window with room ends the checks, so a future production date with the check on still
    // passes. With no window covering the box, the refusal uses font size 15. The exception is a
    // production window for a box made today, which falls back to the day's-production rule, and
    // an outside party's product passes that rule.
    struct Caso
    {
        const char *nome;
        SituacaoCriterio s;
        std::optional<MensagemDecisao> esperada;
    } casos[] = {
        {"no demands", base(), std::nullopt},
        {"item minimum at the box weight", com([](auto &s) { s.pesoMinimoItem = 18.5; }),
         std::nullopt},
        {"item minimum just above the box weight, wins over the date", com([](auto &s) {
             s.pesoMinimoItem = 18.501;
             s.dataValidadeItem = kHoje;
         }),
         MensagemDecisao{minimo, 25, true}},
        {"item's earliest date after the production",
         com([](auto &s) { s.dataValidadeItem = kHoje; }), MensagemDecisao{dataItem, 25, true}},
        {"item's earliest date on the production day",
         com([](auto &s) { s.dataValidadeItem = kHoje.addDays(-1); }), std::nullopt},
        {"production window with room", com([&](auto &s) { janela(s, "P", 10, 9); }), std::nullopt},
        {"production window full", com([&](auto &s) { janela(s, "P", 10, 10); }),
         MensagemDecisao{QStringLiteral("Caixas excedidas na Data de Produção ") +
                             dia(kHoje.addDays(-1)) + QStringLiteral("!"),
                         20}},
        {"expiry window full", com([&](auto &s) { janela(s, "V", 10, 10); }),
         MensagemDecisao{QStringLiteral("Caixas excedidas na Data de Validade ") +
                             dia(kHoje.addDays(29)) + QStringLiteral("!"),
                         20}},
        {"lot window full", com([&](auto &s) { janela(s, "L", 10, 10.5); }),
         MensagemDecisao{QStringLiteral("Caixas excedidas no Número de Lote L42!"), 20}},
        {"a window with room goes straight to the weights", com([&](auto &s) {
             janela(s, "V", 10, 0);
             s.validarProducaoExpedicao = true;
             s.dataProducao = kHoje.addDays(1);
         }),
         std::nullopt},
        {"no lot window covers the box", com([&](auto &s) {
             janela(s, "L", 0, 0);
             s.quantidadeJanela.reset();
         }),
         MensagemDecisao{
             QStringLiteral(
                 "Produto com Número de Lote fora da especificação dos critérios do pedido!"),
             15, true}},
        {"no expiry window covers the box", com([&](auto &s) {
             janela(s, "V", 0, 0);
             s.quantidadeJanela.reset();
         }),
         MensagemDecisao{
             QStringLiteral(
                 "Produto com Data de Validade fora da especificação dos critérios do pedido!"),
             15, true}},
        {"no production window covers an older box", com([&](auto &s) {
             janela(s, "P", 0, 0);
             s.quantidadeJanela.reset();
         }),
         MensagemDecisao{
             QStringLiteral(
                 "Produto com Data de Produção fora da especificação dos critérios do pedido!"),
             15, true}},
        {"no production window, produced today, day's production allowed", com([&](auto &s) {
             janela(s, "P", 0, 0);
             s.quantidadeJanela.reset();
             s.dataProducao = kHoje;
         }),
         std::nullopt},
        {"no production window, produced today, not allowed", com([&](auto &s) {
             janela(s, "P", 0, 0);
             s.quantidadeJanela.reset();
             s.dataProducao = kHoje;
             s.permiteCarregarProducaoDia = false;
         }),
         MensagemDecisao{hojeNao, 26, true}},
        {"no production window, produced today, an outside party's product", com([&](auto &s) {
             janela(s, "P", 0, 0);
             s.quantidadeJanela.reset();
             s.dataProducao = kHoje;
             s.permiteCarregarProducaoDia = false;
             s.produtoTerceiro = true;
         }),
         std::nullopt},
        {"without criterion: today's production not allowed", com([](auto &s) {
             s.dataProducao = kHoje;
             s.permiteCarregarProducaoDia = false;
         }),
         MensagemDecisao{QStringLiteral("Não carregar produtos produzidos hoje !"), 28}},
        {"without criterion: yesterday's production",
         com([](auto &s) { s.permiteCarregarProducaoDia = false; }), std::nullopt},
        {"without criterion: an outside party's product of today", com([](auto &s) {
             s.dataProducao = kHoje;
             s.permiteCarregarProducaoDia = false;
             s.produtoTerceiro = true;
         }),
         std::nullopt},
        {"produced tomorrow", com([](auto &s) {
             s.validarProducaoExpedicao = true;
             s.dataProducao = kHoje.addDays(1);
         }),
         MensagemDecisao{futura, 20}},
        {"produced today is not in the future", com([](auto &s) {
             s.validarProducaoExpedicao = true;
             s.dataProducao = kHoje;
         }),
         std::nullopt},
        {"produced tomorrow, check off", com([](auto &s) { s.dataProducao = kHoje.addDays(1); }),
         std::nullopt},
        {"another criterion kind without window goes on to the future check", com([&](auto &s) {
             janela(s, "X", 0, 0);
             s.quantidadeJanela.reset();
             s.validarProducaoExpedicao = true;
             s.dataProducao = kHoje.addDays(1);
         }),
         MensagemDecisao{futura, 20}},
    };
    // Each case compares the whole optional refusal, text and font size included.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(validaCriterioItem(c.s), c.esperada);
    }
}

// validaLimitesPeso measures the box against figures derived from the nominal weight. Up to the
// maximum the box passes. Above it, up to the limit, the operator decides (AcimaDoMaximo). Above
// the limit, or below the minimum, the box is refused, unless a surplus lot may be shipped.
TEST(LimitesPeso, ParametersAndProductLimits)
{
    // nominal 20 kg; maximum +10 % (22), minimum 80 % (16), limit +20 % (24)
    const auto caixa = [](double peso) {
        SituacaoLimitesPeso s;
        s.pesoCaixa = peso;
        // The gross weight is set half a kilo above the net weight, so the product-limit cases can
        // tell which of the two was compared.
        s.pesoBrutoLE = peso + 0.5;
        s.pesoNominal = 20;
        s.percentualMaximo = 10;
        s.percentualMinimo = 80;
        s.percentualLimite = 20;
        return s;
    };
    const auto com = [&caixa](double peso, auto muda) {
        SituacaoLimitesPeso s = caixa(peso);
        muda(s);
        return s;
    };
    // Closing text shared by both parameter refusals.
    const QString verifique = QStringLiteral(
        "Verifique Cadastro de Produtos aba \"Geral\" - \"Expedição\", ou o Percentual de "
        "Tolerância nos Parâmetros de Vendas, aba \"Expedição\"");
    // Builders for the parameter refusals, which show the crossed figure with two decimals and use
    // font size 19 with the long style.
    const auto acimaLimite = [&](double v) {
        return MensagemDecisao{QStringLiteral("PESO INVÁLIDO !\rAcima do Limite de ") + kg2(v) +
                                   QStringLiteral(".\r") + verifique,
                               19, true};
    };
    const auto abaixoMinimo = [&](double v) {
        return MensagemDecisao{QStringLiteral("PESO INVÁLIDO !\rAbaixo do Limite de ") + kg2(v) +
                                   QStringLiteral(".\r") + verifique,
                               19, true};
    };
    // Builder for the product-limit refusals, which prefix the given text to the crossed figure.
    const auto produto = [](const char *texto, double v) {
        return MensagemDecisao{QLatin1String(texto) + kg2(v) +
                                   QStringLiteral(" KG \r\nestipulado no cadastro de produtos!"),
                               18, true};
    };
    using R = ResultadoLimitesPeso;
    // xquantidade multiplies every figure, so with 2 units the maximum is 44, and a quantity of 0
    // counts as 1. The exact-figures case needs 12.7 × 1.05 to count as 13.335 despite binary
    // rounding. The item's minimum applies only when utilizaPesoMinimo is set, and then it wins
    // over the parameters.
    struct Caso
    {
        const char *nome;
        SituacaoLimitesPeso s;
        R resultado;
        MensagemDecisao mensagem;
    } casos[] = {
        {"nominal weight", caixa(20), R::Segue, {}},
        {"at the maximum", caixa(22), R::Segue, {}},
        {"just above the maximum: the operator decides", caixa(22.001), R::AcimaDoMaximo, {}},
        {"at the limit", caixa(24), R::AcimaDoMaximo, {}},
        {"just above the limit", caixa(24.001), R::Recusa, acimaLimite(24)},
        {"at the minimum", caixa(16), R::Segue, {}},
        {"just below the minimum", caixa(15.999), R::Recusa, abaixoMinimo(16)},
        {"below the minimum, surplus lot",
         com(15.999, [](auto &s) { s.permiteExpedirSobra = true; }),
         R::Segue,
         {}},
        {"two units: every figure doubles",
         com(44, [](auto &s) { s.xquantidade = 2; }),
         R::Segue,
         {}},
        {"two units: above twice the maximum",
         com(44.001, [](auto &s) { s.xquantidade = 2; }),
         R::AcimaDoMaximo,
         {}},
        {"no quantity counts as one",
         com(22.001, [](auto &s) { s.xquantidade = 0; }),
         R::AcimaDoMaximo,
         {}},
        // 1.05 × 12.7 is 13.334999999999999 in binary floating point
        {"a maximum of exact figures",
         com(13.335,
             [](auto &s) {
                 s.pesoNominal = 12.7;
                 s.percentualMaximo = 5;
                 s.percentualMinimo = 0;
             }),
         R::Segue,
         {}},
        {"item minimum, console uses it: at it",
         com(20,
             [](auto &s) {
                 s.utilizaPesoMinimo = true;
                 s.pesoMinimoItem = 20;
             }),
         R::Segue,
         {}},
        {"item minimum, console uses it: above the box, wins over the parameters",
         com(15,
             [](auto &s) {
                 s.utilizaPesoMinimo = true;
                 s.pesoMinimoItem = 20;
             }),
         R::Recusa,
         {QStringLiteral("O PESO MÍNIMO PARA ESTE PRODUTO É ") + kg2(20) + QStringLiteral(" KG!"),
          18}},
        {"item minimum, console does not use it",
         com(19, [](auto &s) { s.pesoMinimoItem = 20; }),
         R::Segue,
         {}},
        {"product limits: gross weight above its maximum, wins over the parameters",
         com(30,
             [](auto &s) {
                 s.validarLimitePeso = true;
                 s.pesoExpedMaximo = 30.4;
                 s.pesoExpedMinimo = 10;
                 s.utilizaPesoMinimo = true;
                 s.pesoMinimoItem = 40;
             }),
         R::Recusa, produto("Produto com Peso Bruto acima do limite de ", 30.4)},
        {"product limits: gross weight at its maximum, then the parameters' limit",
         com(29.9,
             [](auto &s) {
                 s.validarLimitePeso = true;
                 s.pesoExpedMaximo = 30.4;
             }),
         R::Recusa, acimaLimite(24)},
        {"product limits: net weight below its minimum",
         com(17,
             [](auto &s) {
                 s.validarLimitePeso = true;
                 s.tipoLimitePeso = QStringLiteral("L");
                 s.pesoExpedMinimo = 17.001;
             }),
         R::Recusa, produto("Produto com Peso Liquido abaixo do limite de ", 17.001)},
        {"product limits: both apply, the minimum is told",
         com(20,
             [](auto &s) {
                 s.validarLimitePeso = true;
                 s.pesoExpedMinimo = 21;
                 s.pesoExpedMaximo = 19;
             }),
         R::Recusa, produto("Produto com Peso Bruto abaixo do limite de ", 21)},
        {"product limits left empty or zero",
         com(20,
             [](auto &s) {
                 s.validarLimitePeso = true;
                 s.pesoExpedMaximo = 0.0;
             }),
         R::Segue,
         {}},
    };
    // The message is compared only for refusals; the other results carry none worth checking.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const DecisaoLimitesPeso d = validaLimitesPeso(c.s);
        EXPECT_EQ(d.resultado, c.resultado);
        if (c.resultado == R::Recusa) {
            EXPECT_EQ(d.mensagem, c.mensagem);
        }
    }
    // The decision also exposes the derived figures: 20 kg nominal gives a maximum of 22, a
    // minimum of 16 and a limit of 24.
    const DecisaoLimitesPeso d = validaLimitesPeso(caixa(20));
    EXPECT_DOUBLE_EQ(d.maximo, 22);
    EXPECT_DOUBLE_EQ(d.minimo, 16);
    EXPECT_DOUBLE_EQ(d.limite, 24);
}
