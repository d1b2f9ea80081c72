// What the station window shows and enables, as a function of the parameters, the reading
// mode and the current order: no database, no window.

#include "aparencia.h"

#include <gtest/gtest.h>

using station::Aparencia;
using station::ParametrosAparencia;

namespace {

// A reading station on a weighing dock, reading mode, an open order.
ParametrosAparencia doca()
{
    // Baseline for every case. Fields not set here keep their default values; the scale-mode and
    // no-console cases show that leitorMarcado and parametrosConsole start out true, because those
    // cases set them to false.
    ParametrosAparencia p;
    // "B" is the dock type that shows the weighing panel. The reader-only case switches to "L" and
    // expects weighing hidden and the panel shrunk from 153 to 92.
    p.tipoExpedicao = QStringLiteral("B");
    // "A" keeps the order-dependent controls enabled. The closed-order case sets "F" and the
    // no-order case sets an empty string, and both expect reading and manual entry disabled.
    p.situacaoPedido = QStringLiteral("A");
    // Together with encerrarItemExpedicao, these are the operator rights behind manualHabilitado
    // and encerraHabilitado. The operator-without-rights case clears both and expects only those
    // two buttons to go off.
    p.permiteExpedicaoManual = true;
    p.encerrarItemExpedicao = true;
    // Keeps the automatic-weighing box checked in the baseline. The automatic-weighing-off case
    // clears it and expects the box unchecked, but without a console row the box stays checked
    // anyway.
    p.impressaoEtiquetaAutomatico = true;
    return p;
}

} // namespace

// Each case starts from the dock baseline, changes only the fields it is about through muda, and
// checks only the fields it asserts through confere, so every expectation reads as the effect of
// that one change against the dock.
TEST(Aparencia, FollowsTheParametersTheModeAndTheCurrentOrder)
{
    // One table row: a label for SCOPED_TRACE, a mutation of the parameters, and the checks on the
    // computed Aparencia.
    struct Caso
    {
        const char *nome;
        std::function<void(ParametrosAparencia &)> muda;
        // Receives calculaAparencia's result for the mutated parameters. Fields it does not assert
        // are left unchecked for that case.
        std::function<void(const Aparencia &)> confere;
    };
    const Caso casos[] = {
        {"reading at a weighing dock", [](ParametrosAparencia &) {},
         [](const Aparencia &a) {
             EXPECT_TRUE(a.pesagemVisivel);
             // With weighing shown the panel is 153 high; the reader-only case expects 92.
             EXPECT_EQ(a.alturaPainelPesagem, 153);
             EXPECT_TRUE(a.botoesModoVisiveis);
             EXPECT_TRUE(a.botoesModoHabilitados);
             EXPECT_EQ(a.tituloGrupoModo, "Modo Embarque");
             EXPECT_TRUE(a.rotuloF2Visivel);
             EXPECT_TRUE(a.manualHabilitado);
             EXPECT_TRUE(a.encerraHabilitado);
             EXPECT_TRUE(a.codBarraVisivel);
             EXPECT_TRUE(a.codBarraHabilitado);
             // In reading mode on the baseline the last-label button is off. Scale mode or
             // stock-control version 2 turns it on.
             EXPECT_FALSE(a.ultimaEtiquetaHabilitada);
             // Hidden in reading mode yet still checked, because the baseline sets
             // impressaoEtiquetaAutomatico. The checked state follows that parameter, not the
             // visibility.
             EXPECT_FALSE(a.pesagemAutomaticaVisivel);
             EXPECT_TRUE(a.pesagemAutomaticaMarcada);
             EXPECT_FALSE(a.linhaVisivel);
             EXPECT_FALSE(a.confirmaHabilitado);
             EXPECT_FALSE(a.placaVisivel);
             // 350 while the capacity check is off. The capacity case expects 175, half the width,
             // to make room for the plate.
             EXPECT_EQ(a.larguraRomaneioTotal, 350);
         }},
        {"reader-only station with a fixed tare",
         [](ParametrosAparencia &p) {
             p.tipoExpedicao = QStringLiteral("L");
             // Asking for a fixed tare has no effect here: the box stays hidden, as the comment
             // below says.
             p.fixarTara = true;
         },
         [](const Aparencia &a) {
             EXPECT_FALSE(a.pesagemVisivel);
             EXPECT_FALSE(a.grupoModoVisivel);
             EXPECT_EQ(a.alturaPainelPesagem, 92);
             EXPECT_FALSE(a.rotuloF2Visivel);
             EXPECT_FALSE(a.fixarTaraVisivel); // nothing to fix it on
         }},
        {"fixed tare at a weighing dock", [](ParametrosAparencia &p) { p.fixarTara = true; },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.fixarTaraVisivel);
             // The fixarTara parameter only shows the box; it does not check it.
             EXPECT_FALSE(a.fixarTaraMarcada);
         }},
        {"weighing station with two scales",
         [](ParametrosAparencia &p) {
             // Stock-control version 2 turns the station into a weighing station, so the mode
             // buttons disappear and the title is empty.
             p.versaoControleEstoque = 2;
             p.balancas = 2;
         },
         [](const Aparencia &a) {
             EXPECT_FALSE(a.botoesModoVisiveis);
             EXPECT_TRUE(a.tituloGrupoModo.isEmpty());
             EXPECT_TRUE(a.ultimaEtiquetaHabilitada);
             EXPECT_TRUE(a.linhaVisivel);
             EXPECT_TRUE(a.escolhaBalancaVisivel);
             // Enabled because there is more than one scale; the one-scale case keeps the choice
             // shown but disabled.
             EXPECT_TRUE(a.escolhaBalancaHabilitada);
         }},
        {"weighing station with one scale",
         [](ParametrosAparencia &p) {
             p.versaoControleEstoque = 2;
             p.balancas = 1;
         },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.escolhaBalancaVisivel);
             EXPECT_FALSE(a.escolhaBalancaHabilitada); // shown, nothing to choose
         }},
        {"scale mode", [](ParametrosAparencia &p) { p.leitorMarcado = false; },
         [](const Aparencia &a) {
             // leitorMarcado passes straight through to the window.
             EXPECT_FALSE(a.leitorMarcado);
             EXPECT_TRUE(a.ultimaEtiquetaHabilitada);
             EXPECT_TRUE(a.imprimirEtiquetaVisivel);
             // The print-label box is shown in scale mode but stays disabled.
             EXPECT_FALSE(a.imprimirEtiquetaHabilitada);
             EXPECT_TRUE(a.pesagemAutomaticaVisivel);
             EXPECT_FALSE(a.leituraPalletsVisivel);
             EXPECT_TRUE(a.linhaVisivel);
             EXPECT_FALSE(a.etqClienteVisivel);
             EXPECT_FALSE(a.confirmaHabilitado); // a stable weight enables it
         }},
        {"serial scanner", [](ParametrosAparencia &p) { p.tipoLeitor = QStringLiteral("S"); },
         [](const Aparencia &a) { EXPECT_FALSE(a.codBarraVisivel); }},
        {"closed order", [](ParametrosAparencia &p) { p.situacaoPedido = QStringLiteral("F"); },
         [](const Aparencia &a) {
             // A closed order ("F") disables every control that acts on the order, including the
             // mode buttons and pallet reading.
             EXPECT_FALSE(a.manualHabilitado);
             EXPECT_FALSE(a.encerraHabilitado);
             EXPECT_FALSE(a.codBarraHabilitado);
             EXPECT_FALSE(a.botoesModoHabilitados);
             EXPECT_FALSE(a.leituraPalletsHabilitada);
         }},
        {"no order at all", [](ParametrosAparencia &p) { p.situacaoPedido.clear(); },
         [](const Aparencia &a) {
             // An empty order state is treated like a closed order for reading and manual entry.
             EXPECT_FALSE(a.codBarraHabilitado);
             EXPECT_FALSE(a.manualHabilitado);
         }},
        {"operator without rights",
         [](ParametrosAparencia &p) {
             p.permiteExpedicaoManual = false;
             p.encerrarItemExpedicao = false;
         },
         [](const Aparencia &a) {
             EXPECT_FALSE(a.manualHabilitado);
             EXPECT_FALSE(a.encerraHabilitado);
             // The rights gate only manual entry and closing an item; reading barcodes stays
             // enabled.
             EXPECT_TRUE(a.codBarraHabilitado);
         }},
        {"order whose client has no company",
         [](ParametrosAparencia &p) { p.pedidoSemEmpresa = true; },
         [](const Aparencia &a) { EXPECT_FALSE(a.botoesModoHabilitados); }},
        {"the same order in reversal mode",
         [](ParametrosAparencia &p) {
             // The reversal case repeats the no-company order. It shows that estorno overrides the
             // block that pedidoSemEmpresa puts on the mode buttons.
             p.pedidoSemEmpresa = true;
             p.estorno = true;
         },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.botoesModoHabilitados);
             EXPECT_TRUE(a.estornoVisivel);
         }},
        {"company label at the operator's choice",
         [](ParametrosAparencia &p) {
             p.layoutEtqClienteEmpresa = true;
             // "U" leaves the choice to the operator: the box is shown, checked and enabled. The
             // next case shows that "N" hides it.
             p.imprimeEtqClienteExpedicao = QStringLiteral("U");
         },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.etqClienteVisivel);
             EXPECT_TRUE(a.etqClienteMarcada);
             EXPECT_TRUE(a.etqClienteHabilitada);
         }},
        {"company label never printed",
         [](ParametrosAparencia &p) {
             p.layoutEtqClienteEmpresa = true;
             p.imprimeEtqClienteExpedicao = QStringLiteral("N");
         },
         [](const Aparencia &a) { EXPECT_FALSE(a.etqClienteVisivel); }},
        {"the client's own label",
         [](ParametrosAparencia &p) {
             p.layoutEtqCliente = true;
             // Even with "N", the client's own layout keeps the box shown and checked but
             // disabled, so the operator cannot drop that label.
             p.imprimeEtqClienteExpedicao = QStringLiteral("N");
         },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.etqClienteVisivel);
             EXPECT_TRUE(a.etqClienteMarcada);
             EXPECT_FALSE(a.etqClienteHabilitada);
         }},
        {"invoicing by order, order shipped in part",
         [](ParametrosAparencia &p) {
             // Invoicing "P" with items already shipped shows the release button. The next two
             // cases disable it once the order is shipped, and hide it in reversal mode.
             p.formaFaturamento = QStringLiteral("P");
             p.itensExpedido = 2;
         },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.liberarFaturamentoVisivel);
             EXPECT_TRUE(a.liberarFaturamentoHabilitado);
         }},
        {"invoicing by order, order already shipped",
         [](ParametrosAparencia &p) {
             p.formaFaturamento = QStringLiteral("P");
             p.itensExpedido = 2;
             // Only enablement is asserted here; visibility is left to the previous case.
             p.pedidoExpedido = true;
         },
         [](const Aparencia &a) { EXPECT_FALSE(a.liberarFaturamentoHabilitado); }},
        {"invoicing by order in reversal mode",
         [](ParametrosAparencia &p) {
             p.formaFaturamento = QStringLiteral("P");
             p.itensExpedido = 2;
             // Reversal both hides and disables the release, even though the shipped-items
             // condition holds.
             p.estorno = true;
         },
         [](const Aparencia &a) {
             EXPECT_FALSE(a.liberarFaturamentoVisivel);
             EXPECT_FALSE(a.liberarFaturamentoHabilitado);
         }},
        {"no console parameter row",
         [](ParametrosAparencia &p) {
             // Without a console row the box is checked even though impressaoEtiquetaAutomatico is
             // false. Compare the next case, where the same flag with a console row unchecks it.
             p.parametrosConsole = false;
             p.impressaoEtiquetaAutomatico = false;
         },
         [](const Aparencia &a) { EXPECT_TRUE(a.pesagemAutomaticaMarcada); }},
        {"automatic weighing off",
         [](ParametrosAparencia &p) { p.impressaoEtiquetaAutomatico = false; },
         [](const Aparencia &a) { EXPECT_FALSE(a.pesagemAutomaticaMarcada); }},
        {"capacity check with gross weight",
         [](ParametrosAparencia &p) {
             p.utilizaValidacaoCapacidadeCarga = true;
             // Both flags are set together, so this case does not separate which one shows the
             // plate and which one shows the loaded figure.
             p.imprimePesoBrutoRomaneio = true;
         },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.placaVisivel);
             // Half of the 350 the baseline expects.
             EXPECT_EQ(a.larguraRomaneioTotal, 175);
             EXPECT_TRUE(a.carregadoVisivel);
         }},
        {"kit item with boxes",
         [](ParametrosAparencia &p) {
             p.itemComposto = true;
             // The kit flag shows the composition; having boxes enables the detail button.
             p.itemComCaixas = true;
         },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.composicaoVisivel);
             EXPECT_TRUE(a.detalheHabilitado);
         }},
        {"warehouse shipments for an order that is not one",
         [](ParametrosAparencia &p) { p.utilizaRemessaArmazenagem = true; },
         [](const Aparencia &a) { EXPECT_TRUE(a.arquivoArmazemVisivel); }},
        {"warehouse shipments for a warehouse order",
         [](ParametrosAparencia &p) {
             p.utilizaRemessaArmazenagem = true;
             // Marking the order itself as a warehouse shipment hides the warehouse-file button
             // that utilizaRemessaArmazenagem alone shows.
             p.remessaArmazenagem = true;
         },
         [](const Aparencia &a) { EXPECT_FALSE(a.arquivoArmazemVisivel); }},
    };
    for (const Caso &c : casos) {
        // Failures inside confere are labelled with the case name, so a broken row can be found in
        // the table.
        SCOPED_TRACE(c.nome);
        // A fresh baseline for each case, so one case's mutation never leaks into the next.
        ParametrosAparencia p = doca();
        c.muda(p);
        c.confere(station::calculaAparencia(p));
    }
}
