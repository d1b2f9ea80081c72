/*
 * Opens the station against the fixture's data and checks what it shows: which orders and items
 * are listed and in what order, the romaneio and order totals, row colours, which parts are
 * visible and enabled, and how many database round trips each step costs. Most tests call abrir
 * and then read the station's queries cell by cell through coluna and valor. Data is changed
 * through fresh->admin before opening or between refreshes. Table-driven tests call reinicia
 * before each case's change. The last test compares item_pedido_expedicao with the boxes in
 * item_pedido_lote after inserts, updates and deletes.
 */
#include "station_fixture.h"

#include "database.h"
#include "grid_model.h"

#include <QColor>

using station::Aparencia;
using station::Estacao;

namespace {
// Green is what the item, order and kit colour rules return for closed rows in the cases below.
const QColor kVerde(0, 0x80, 0);
// Brown is what corItem returns for the (false, 1, 2, 5) case.
const QColor kMarrom(0x80, 0, 0);
} // namespace

// Opening costs three round trips and leaves the kit query inactive until a kit row is chosen.
// Order 72 is listed before 71. Items are listed 722, 723, 721, with the shipped item last. The
// weight item's remainder is clamped at 0, and its band runs from 80 to 120. The unit item keeps a
// maximum of 10, its ordered amount with no band, and the kit row is flagged in COMPOSICAO.
TEST_F(StationTest, OpeningListsLiveOrdersInLoadingOrderWithTheFirstOrdersItems)
{
    const station::ContextoConsole ctx = contexto();
    // The Estacao is built here rather than through abrir, so that the round-trip window below
    // covers abrir(ctx) alone.
    estacao = std::make_unique<Estacao>(*db, operador);
    Estacao &e = *estacao;
    const quint64 antes = db->roundTrips();
    e.abrir(ctx);
    // three batches: what depends on the console only; parameters, releases and orders;
    // the first order's items with the totals. A kit's components wait for its row.
    EXPECT_EQ(db->roundTrips() - antes, 3u);
    EXPECT_FALSE(e.Q_Composicao().active());

    EXPECT_EQ(coluna(e.Q_Pedidos(), "SEQUENCIAL_PEDIDO"), (QStringList{"72", "71"}));
    EXPECT_EQ(valor(e.Q_Pedidos(), 0, "TEM_ITEM_LOTE"), "9");
    EXPECT_EQ(valor(e.Q_Pedidos(), 0, "CLIENTE"), "Açougue Dois");
    // items of the current order, shipped ones last
    EXPECT_EQ(coluna(e.Q_Itens(), "SEQUENCIAL_ITEM_PEDIDO"), (QStringList{"722", "723", "721"}));
    // Row 2 is item 721, the weight item.
    const int peso = 2;
    EXPECT_EQ(valor(e.Q_Itens(), peso, "TIPO_UNIDADE"), "Peso");
    EXPECT_DOUBLE_EQ(valor(e.Q_Itens(), peso, "QUANTIDADE_MINIMA").toDouble(), 80);
    EXPECT_DOUBLE_EQ(valor(e.Q_Itens(), peso, "QUANTIDADE_MAXIMA").toDouble(), 120);
    EXPECT_DOUBLE_EQ(valor(e.Q_Itens(), peso, "RESTANTE").toDouble(), 0); // never below zero
    EXPECT_EQ(valor(e.Q_Itens(), 0, "TIPO_UNIDADE"), "Und");
    EXPECT_DOUBLE_EQ(valor(e.Q_Itens(), 0, "RESTANTE").toDouble(), 7);
    EXPECT_DOUBLE_EQ(valor(e.Q_Itens(), 0, "QUANTIDADE_MAXIMA").toDouble(), 10); // no band on units
    EXPECT_EQ(valor(e.Q_Itens(), 1, "COMPOSICAO"), "1");
}

// The whole romaneio comes back as one aggregate row. Net weight is 5 × 20.3 + 3 × 4 + 19.5 =
// 101.5 + 12 + 19.5 = 133. Gross adds 6 × 1 kg of packaging, giving 139. The remaining capacity is
// 12000 − 133 = 11867. Weights use three decimals, while the capacity figures use one decimal and
// a dot for thousands.
TEST_F(StationTest, TotalsAreOneAggregateRowOfTheWholeRomaneio)
{
    Estacao &e = abrir();
    ASSERT_EQ(e.Q_Totalizacao_Romaneio().recordCount(), 1);
    const station::Totais t = e.totais();
    // 9 boxes on romaneio 700: 5 x 20.3 + 3 x 4 + 19.5; order 74's item has none
    EXPECT_EQ(t.romaneioUnidade, "9");
    EXPECT_EQ(t.romaneioLiquido, "133,000");
    // gross adds the packaging of the weight product's six boxes (1 kg each)
    EXPECT_EQ(t.romaneioBruto, "139,000");
    // the current order: 100 kg ordered by weight, 12 units ordered (10 + 2 kits)
    EXPECT_EQ(t.pedidoUnidade, "12");
    EXPECT_EQ(t.pedidoPeso, "100,000");
    EXPECT_EQ(t.pedidoPesadoPeso, "101,500");
    EXPECT_EQ(t.placaTitulo, "Placa ABC1D23");
    EXPECT_EQ(t.capacidade, "12.000,0");
    EXPECT_EQ(t.carregado, "133,0");
    EXPECT_EQ(t.restante, "11.867,0");

    // a box recorded elsewhere shows at the next refresh
    fresh->admin(QStringLiteral("insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, "
                                "numero_caixa, peso, quantidade, sequencial_produto) "
                                "values (711, '00000999101', 21, 1, 1)"));
    const quint64 antes = db->roundTrips();
    // The refresh costs a single round trip and picks up a 21 kg box inserted directly: 133 + 21 =
    // 154.
    e.atualizaTotalizacao();
    EXPECT_EQ(db->roundTrips() - antes, 1u);
    EXPECT_EQ(e.totais().romaneioLiquido, "154,000");
    EXPECT_EQ(e.totais().carregado, "154,0");
}

// Among the configured values, only '1' puts order 71 first. '0', null and the unknown '7' all
// list 72 then 71.
TEST_F(StationTest, LoadingOrderFollowsTheConfigurationAndDefaultsToAscending)
{
    struct Caso
    {
        const char *valor;
        QStringList pedidos;
    };
    const Caso casos[] = {{"'0'", {"72", "71"}},
                          {"'1'", {"71", "72"}},
                          {"null", {"72", "71"}}, // unset: ascending, not a broken statement
                          {"'7'", {"72", "71"}}};
    for (const Caso &c : casos) {
        fresh->admin(
            QStringLiteral("update quarn.config_quarn set ordem_carregamento_romaneio = %1")
                .arg(QLatin1String(c.valor)));
        Estacao &e = abrir();
        EXPECT_EQ(coluna(e.Q_Pedidos(), "SEQUENCIAL_PEDIDO"), c.pedidos) << c.valor;
    }
}

// Opening clears release flags only on this romaneio's items, so 741 and 751 keep theirs. A
// release inserted while the station is open shows as LIBERADO 1 after recarregaItensPedido, and
// the next abrir clears it again.
TEST_F(StationTest, OpeningClearsTheReleasesOfThisRomaneioOnly)
{
    abrir();
    EXPECT_EQ(fresh->adminValue("select string_agg(sequencial_item_pedido::text, ',' order by 1) "
                                "from quarn_ven.item_pedido_log where liberacao = 1"),
              "741,751"); // the re-delivery and the other romaneio keep theirs
    // a release granted while the station is open lasts until it opens again
    fresh->admin("insert into quarn_ven.item_pedido_log (sequencial_item_pedido, liberacao) values "
                 "(722, 1)");
    estacao->recarregaItensPedido();
    EXPECT_EQ(valor(estacao->Q_Itens(), 0, "LIBERADO"), "1");
    abrir();
    EXPECT_EQ(valor(estacao->Q_Itens(), 0, "LIBERADO"), "0");
}

// On the opened station, item 722 is blue, closed item 721 is green, and only the kit row has a
// background. Order row 0 is blue and row 1 black. The free functions are then checked directly
// with fixed arguments. After order 72's customer gets situacao_sintegra 'B', every item row, that
// order's row and the kit's components turn red.
TEST_F(StationTest, RowColoursFollowShippingReleaseAndRestriction)
{
    Estacao &e = abrir();
    // items: open without boxes black... open with boxes blue, closed green, kit background
    auto corItem = [&](int row) { return e.estiloItem(row, Qt::ForegroundRole).value<QColor>(); };
    EXPECT_EQ(corItem(0), QColor(Qt::blue)); // 722: open, boxes
    EXPECT_EQ(corItem(2), kVerde);           // 721: closed, the release was cleared at opening
    EXPECT_EQ(e.estiloItem(1, Qt::BackgroundRole).value<QColor>(), station::corFundoComposto());
    EXPECT_FALSE(e.estiloItem(0, Qt::BackgroundRole).isValid());
    EXPECT_EQ(e.estiloPedido(0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(e.estiloPedido(1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));

    // the rules themselves, case by case
    EXPECT_EQ(station::corItem(false, 1, 2, 5), kMarrom);
    EXPECT_EQ(station::corItem(false, 0, 0, 0), QColor(Qt::black));
    EXPECT_EQ(station::corPedido(false, 1, 0, 3), kVerde);
    // An invalid colour means the grid keeps its own foreground.
    EXPECT_FALSE(station::corPedido(false, 1, 1, 3).isValid()); // the grid's own colour
    EXPECT_EQ(station::corComposicao(false, 2, 1), QColor(Qt::blue));
    EXPECT_EQ(station::corComposicao(false, 2, 2), kVerde);
    EXPECT_EQ(station::corComposicao(false, 2, 0), QColor(Qt::black));

    // a customer restricted by the registry paints every grid red, whatever was shipped
    fresh->admin(
        "update quarn_ven.pedido set situacao_sintegra = 'B' where sequencial_pedido = 72");
    abrir();
    for (int row = 0; row < estacao->Q_Itens().recordCount(); ++row)
        EXPECT_EQ(estacao->estiloItem(row, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(estacao->estiloPedido(1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // Choosing row 1 selects the kit, which loads Q_Composicao; the assertion guards the read of
    // row 0.
    estacao->gradeItens().setRecNo(1);
    ASSERT_GT(estacao->Q_Composicao().recordCount(), 0);
    EXPECT_EQ(estacao->estiloComposicao(0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

// Selecting the kit loads its components in one round trip and shows the panel. Each kit holds 2
// of P2 and 1 of P1, so two kits give 4 and 2. One P1 has shipped, leaving 1, and that row is
// blue. Selecting a non-kit row hides the panel again.
TEST_F(StationTest, KitItemShowsItsComponentsWithWhatWasShippedOfEach)
{
    Estacao &e = abrir();
    const quint64 antes = db->roundTrips();
    e.gradeItens().setRecNo(1); // the kit
    EXPECT_EQ(db->roundTrips() - antes, 1u);
    EXPECT_TRUE(e.aparencia().composicaoVisivel);
    ASSERT_EQ(e.Q_Composicao().recordCount(), 2);
    // two kits: 2 x 1 picanha (one shipped) and 2 x 2 hamburgers (none)
    EXPECT_EQ(coluna(e.Q_Composicao(), "CODIGO_PRODUTO"), (QStringList{"P2", "P1"}));
    EXPECT_DOUBLE_EQ(valor(e.Q_Composicao(), 0, "QUANTIDADE_PEDIDO").toDouble(), 4);
    EXPECT_DOUBLE_EQ(valor(e.Q_Composicao(), 1, "QUANTIDADE_PEDIDO").toDouble(), 2);
    EXPECT_DOUBLE_EQ(valor(e.Q_Composicao(), 1, "QUANTIDADE_EXPEDIDO").toDouble(), 1);
    EXPECT_DOUBLE_EQ(valor(e.Q_Composicao(), 1, "QUANTIDADE_RESTANTE").toDouble(), 1);
    EXPECT_EQ(e.estiloComposicao(1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    e.gradeItens().setRecNo(0);
    EXPECT_FALSE(e.aparencia().composicaoVisivel);
}

// The reloaded signals are counted to prove that a change of order reloads items and totals
// exactly once each. Both reloads share a single round trip. Order 71 has only item 711, and 200
// kg ordered by weight.
TEST_F(StationTest, ChangingOrderRefreshesItemsAndTotalsOnceInOneRoundTrip)
{
    Estacao &e = abrir();
    int recargasItens = 0, recargasTotais = 0;
    QObject::connect(&e.Q_Itens(), &data::Query::reloaded, [&] { ++recargasItens; });
    QObject::connect(&e.Q_Totalizacao_Romaneio(), &data::Query::reloaded,
                     [&] { ++recargasTotais; });
    const quint64 antes = db->roundTrips();
    e.gradePedidos().setRecNo(1);
    EXPECT_EQ(db->roundTrips() - antes, 1u);
    EXPECT_EQ(recargasItens, 1);
    EXPECT_EQ(recargasTotais, 1);
    EXPECT_EQ(coluna(e.Q_Itens(), "SEQUENCIAL_ITEM_PEDIDO"), QStringList{"711"});
    EXPECT_EQ(e.totais().pedidoPeso, "200,000");
}

// For each case the data is reset, at most one SQL change is applied, and the station is opened.
// The case's lambda then checks the resulting Aparencia and EstadoEstacao. The first case, with no
// change, fixes the defaults that the other cases vary from.
TEST_F(StationTest, ParametersDecideWhatTheStationShows)
{
    struct Caso
    {
        const char *nome;
        const char *sql;
        std::function<void(const Aparencia &, const station::EstadoEstacao &)> confere;
    };
    const Caso casos[] = {
        {"weighing station", "",
         [](const Aparencia &a, const station::EstadoEstacao &) {
             EXPECT_TRUE(a.pesagemVisivel);
             EXPECT_EQ(a.alturaPainelPesagem, 153);
             EXPECT_TRUE(a.botoesModoVisiveis);
             EXPECT_TRUE(a.rotuloF2Visivel);
             EXPECT_TRUE(a.placaVisivel);
             EXPECT_EQ(a.larguraRomaneioTotal, 175);
             EXPECT_TRUE(a.carregadoVisivel);
             EXPECT_TRUE(a.pesagemAutomaticaMarcada);
             EXPECT_TRUE(a.manualHabilitado);
             EXPECT_TRUE(a.encerraHabilitado);
             EXPECT_FALSE(a.confirmaHabilitado);
             EXPECT_FALSE(a.liberarFaturamentoVisivel);
         }},
        {"reader-only station",
         "update quarn_ven.parametros set tipo_expedicao = 'L', imprime_peso_bruto_romaneio = 0",
         [](const Aparencia &a, const station::EstadoEstacao &) {
             EXPECT_FALSE(a.pesagemVisivel);
             EXPECT_FALSE(a.grupoModoVisivel);
             // Without weighing, the panel shrinks from 153 to 92.
             EXPECT_EQ(a.alturaPainelPesagem, 92);
             EXPECT_FALSE(a.carregadoVisivel);
         }},
        {"no capacity check", "update quarn.config_quarn set utiliza_validacao_carga_exped = 0",
         [](const Aparencia &a, const station::EstadoEstacao &) {
             EXPECT_FALSE(a.placaVisivel);
             EXPECT_EQ(a.larguraRomaneioTotal, 350);
         }},
        {"automatic weighing off",
         "update quarn_ven.parametros set impressao_etiqueta_automatico = 0",
         [](const Aparencia &a, const station::EstadoEstacao &) {
             EXPECT_FALSE(a.pesagemAutomaticaMarcada);
         }},
        {"no console parameter row", "delete from quarn_ven.parametros",
         [](const Aparencia &a, const station::EstadoEstacao &) {
             // With no parameter row at all, automatic weighing defaults to ticked.
             EXPECT_TRUE(a.pesagemAutomaticaMarcada);
         }},
        {"operator without rights",
         "update quarn_rh.funcionario set permite_expedicao_manual = 0, encerrar_item_expedicao = "
         "0",
         [](const Aparencia &a, const station::EstadoEstacao &e) {
             EXPECT_FALSE(a.manualHabilitado);
             EXPECT_FALSE(a.encerraHabilitado);
             EXPECT_EQ(e.V_ENCERRAR_ITEM_EXPEDICAO, 0);
         }},
        {"no employee row", "delete from quarn_rh.funcionario",
         [](const Aparencia &a, const station::EstadoEstacao &) {
             // With no employee row, the manual button is disabled, as it is without the right.
             EXPECT_FALSE(a.manualHabilitado);
         }},
        {"closed order", "update quarn_ven.pedido set situacao = 'F' where sequencial_pedido = 72",
         [](const Aparencia &a, const station::EstadoEstacao &) {
             EXPECT_FALSE(a.manualHabilitado); // the right is not enough on a closed order
             EXPECT_FALSE(a.encerraHabilitado);
             EXPECT_FALSE(a.codBarraHabilitado);
         }},
        {"invoicing by order", "update quarn.config_quarn set forma_faturamento = 'P'",
         [](const Aparencia &a, const station::EstadoEstacao &e) {
             EXPECT_TRUE(a.liberarFaturamentoVisivel);
             EXPECT_EQ(e.v_forma_faturamento, "P");
         }},
        {"fixed tare and quartering labels",
         "update quarn.config_quarn set fixar_tara_expedicao = 1, imprimir_etq_quarteio = '0'",
         [](const Aparencia &a, const station::EstadoEstacao &e) {
             EXPECT_TRUE(a.fixarTaraVisivel);
             EXPECT_TRUE(e.fixarTara);
             EXPECT_FALSE(e.ProcessoEtiqueta);
         }},
        {"weighing station version", "update quarn.config_quarn set versao_controle_estoque = 2",
         [](const Aparencia &a, const station::EstadoEstacao &) {
             EXPECT_FALSE(a.botoesModoVisiveis);
             EXPECT_TRUE(a.tituloGrupoModo.isEmpty());
             EXPECT_TRUE(a.leitorMarcado);
             EXPECT_TRUE(a.ultimaEtiquetaHabilitada);
         }},
    };
    // reinicia keeps a change made by one case from reaching the next.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        if (*c.sql)
            fresh->admin(QString::fromUtf8(c.sql));
        abrir();
        c.confere(estacao->aparencia(), estacao->estado);
    }
}

// The quartering parameter reads 0 until DOCA01 has a scale parameter whose item is marked as the
// default scale. After the next opening it reads 1, and qryBalanca lists that one scale.
TEST_F(StationTest, QuarteringCountsOnlyWhereAScaleIsSetUp)
{
    Estacao &e = abrir();
    EXPECT_EQ(valor(e.Q_Parametros(), 0, "UTILIZA_QUARTEIO_EXPEDICAO"), "0");
    fresh->admin(R"(
        insert into quarn_pcp.balanca (id_balanca, descricao) values (1, 'Plataforma');
        insert into quarn_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao)
            values (1, 1, 'DOCA01');
        insert into quarn_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,
                                                      id_balanca, porta, padrao)
            values (1, 1, 1, '/dev/ttyUSB0', 1);)");
    abrir();
    // the production parameters are read once the scale list is known
    EXPECT_EQ(valor(estacao->Q_Parametros(), 0, "UTILIZA_QUARTEIO_EXPEDICAO"), "1");
    EXPECT_EQ(estacao->qryBalanca().recordCount(), 1);
}

// The weight-confirmation value is 1 only for C4, with a scale configured and
// confirma_peso_expedicao_tendal set to 1. Products C5 and P1, an empty product code, a missing
// scale, or the parameter at 0 each leave it at 0.
TEST_F(StationTest, HangingProductMustBeWeighedUnlessExemptOrWithoutScale)
{
    struct Caso
    {
        const char *produto;
        bool comBalanca;
        int confirmaTendal;
        double esperado;
    };
    const Caso casos[] = {{"C4", true, 1, 1},  {"C5", true, 1, 0}, {"P1", true, 1, 0},
                          {"C4", false, 1, 0}, {"C4", true, 0, 0}, {"", true, 1, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.produto);
        reinicia();
        fresh->admin(
            QStringLiteral("update quarn_ven.parametros set confirma_peso_expedicao_tendal = %1")
                .arg(c.confirmaTendal));
        if (c.comBalanca)
            fresh->admin(R"(
                insert into quarn_pcp.balanca (id_balanca, descricao) values (1, 'Plataforma');
                insert into quarn_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao)
                    values (1, 1, 'DOCA01');
                insert into quarn_pcp.parametro_balanca_item (id_parametro_balanca_item,
                    id_parametro_balanca, id_balanca, porta, padrao) values (1, 1, 1, 'COM1', 1);)");
        Estacao &e = abrir();
        e.verificaConfirmaPesoTendal(QString::fromLatin1(c.produto));
        EXPECT_EQ(e.estado.v_confirma_peso_expedicao, c.esperado);
    }
}

// Every order on romaneio 700 except re-deliveries is cancelled. The grids open empty and the
// order's weight is "0,000", but the romaneio still gets its one totals row.
TEST_F(StationTest, EmptyRomaneioOpensWithEmptyGridsAndZeroTotals)
{
    fresh->admin("update quarn_ven.pedido set situacao = 'C' where sequencial_romaneio = 700 "
                 "and coalesce(reentrega, 0) = 0");
    Estacao &e = abrir();
    EXPECT_EQ(e.Q_Pedidos().recordCount(), 0);
    EXPECT_EQ(e.Q_Itens().recordCount(), 0);
    EXPECT_EQ(e.totais().pedidoPeso, "0,000");
    // the romaneio's total still counts what its cancelled orders had shipped
    EXPECT_EQ(e.Q_Totalizacao_Romaneio().recordCount(), 1);
}

// The first scripted text is only blanks, so it is cancelled with a font-22 question and nothing
// reaches processa. The second text, "  A ", arrives as "A". While "A" is being processed, packet
// "B" comes in from the scanner. It is queued rather than run inside the handler: the list still
// holds one code at that point, and the maximum depth stays 1. "B" runs after "A", and the queue
// is idle at the end.
TEST_F(StationTest, ManualCodeEntryIsCancelledWhenBlankAndQueuedWhileAReadingRuns)
{
    // an operator who may type codes
    fresh->admin("update quarn_rh.funcionario set codbar_manual_expedicao = 1");
    Estacao &e = abrir();
    QStringList processados;
    int profundidade = 0, maxima = 0;
    e.fila().processa = [&](const QString &codigo) {
        ++profundidade;
        maxima = std::max(maxima, profundidade);
        processados.append(codigo);
        if (codigo == QLatin1String("A")) {
            // a scanner packet while a question waits for the operator
            e.recebeCodigo(QStringLiteral("B"));
            EXPECT_EQ(processados.size(), 1);
        }
        --profundidade;
    };
    operador.textos = {QStringLiteral("   "), QStringLiteral("  A ")};
    e.expedicaoManualCodigo();
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_EQ(operador.perguntas[0].texto, "Código de Barras não informado. Processo cancelado !");
    EXPECT_EQ(operador.perguntas[0].tamanhoFonte, 22);
    EXPECT_TRUE(processados.isEmpty());
    e.expedicaoManualCodigo();
    EXPECT_EQ(processados, (QStringList{"A", "B"}));
    EXPECT_EQ(maxima, 1);
    EXPECT_FALSE(e.fila().emLeitura());
}

// expedidos returns (kind, count) pairs and writes the grand total through its pointer. Here 6
// boxes are of the "Caixa" kind and 3 of the other, matching the 9 boxes on the romaneio.
TEST_F(StationTest, InformationCountsBoxesByKindOfVolume)
{
    fresh->admin("update quarn_ven.produto set especie_volume = case tipo_unidade_medida "
                 "when 'U' then 'Unidade' else 'Caixa' end");
    Estacao &e = abrir();
    qlonglong total = 0;
    const auto linhas = e.expedidos(&total);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].first, "Caixa");
    EXPECT_EQ(linhas[0].second, 6);
    EXPECT_EQ(linhas[1].second, 3);
    EXPECT_EQ(total, 9);
}

// A box code is described by its product, weight and print date. With pallet reading on, "P55" is
// described by the number without its P, the pallet's product, and the sum of its boxes' weights:
// 19.75 + 20.25 = 40.
TEST_F(StationTest, DecisionBarDescribesTheBoxOrThePallet)
{
    fresh->admin(R"(
        insert into quarn_pcp.pallet (id_pallet, codigo_empresa, tipo, sequencial_produto) values (55, 1, 'N', 1);
        insert into quarn_pcp.lote_entrada (codigo_empresa, numero_caixa, sequencial_produto, peso,
                                            data_impressa, data_validade, id_pallet)
            values (1, '12345678101', 1, 19.75, '2026-03-02', '2026-05-01', 55),
                   (1, '12345679101', 1, 20.25, '2026-03-02', '2026-05-01', 55);)");
    Estacao &e = abrir();
    station::BarraProduto b = e.descreveLeitura(QStringLiteral("12345678101"));
    EXPECT_EQ(b.produto, "P1");
    EXPECT_DOUBLE_EQ(b.peso, 19.75);
    EXPECT_EQ(b.data, QDate(2026, 3, 2));
    e.setLeituraDePallets(true);
    b = e.descreveLeitura(QStringLiteral("P55"));
    EXPECT_EQ(b.codigo, "55");
    EXPECT_EQ(b.produto, "P1");
    EXPECT_DOUBLE_EQ(b.peso, 40);
}

TEST_F(StationTest, BoxAndOrderSoundsAskForTheirFiles)
{
    Estacao &e = abrir();
    QStringList tocados;
    // The sound hook is replaced, so the test records file names instead of playing anything.
    e.tocaSom = [&](const QString &arquivo) { tocados.append(arquivo); };
    e.SomOK();
    e.SomPedido();
    EXPECT_EQ(tocados, (QStringList{"ok.wav", "chimes.wav"}));
}

// The expedition summary is checked against item_pedido_lote after each kind of change. The new
// boxes give 711/1 at 20.5 kg and 711/5 at 19.5 kg with 2 units. N1 is then re-weighed to 21. N2
// moves to 722/2, bringing it to 4 boxes, 31.5 kg and 5 units. Deleting box 00000101101 leaves 3
// boxes, 27.5 kg and 4 units. The emptied 711/5 row stays, with zeros.
TEST_F(StationTest, ItemSummaryFollowsEveryChangeOfShippedBoxes)
{
    auto resumo = [&] {
        return fresh->adminValue("select string_agg(sequencial_item_pedido || '/' || "
                                 "sequencial_produto || ':' || caixas "
                                 "|| ':' || peso || ':' || quantidade, ' ' order by "
                                 "sequencial_item_pedido, sequencial_produto) "
                                 "from quarn_ven.item_pedido_expedicao "
                                 "where sequencial_item_pedido in (711, 722)");
    };
    EXPECT_EQ(resumo(), "722/2:3:12.000:3.000");
    fresh->admin(
        "insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, numero_caixa, peso, "
        "quantidade, sequencial_produto) values (711, 'N1', 20.5, 1, 1), (711, 'N2', 19.5, 2, 5)");
    EXPECT_EQ(resumo(), "711/1:1:20.500:1.000 711/5:1:19.500:2.000 722/2:3:12.000:3.000");
    // a box weighed again, a box moved to another item, a box reversed
    fresh->admin("update quarn_ven.item_pedido_lote set peso = 21 where numero_caixa = 'N1'");
    fresh->admin("update quarn_ven.item_pedido_lote set sequencial_item_pedido = 722, "
                 "sequencial_produto = 2 "
                 "where numero_caixa = 'N2'");
    fresh->admin("delete from quarn_ven.item_pedido_lote where numero_caixa = '00000101101'");
    EXPECT_EQ(resumo(), "711/1:1:21.000:1.000 711/5:0:0.000:0.000 722/2:3:27.500:4.000");
    // and it always equals the boxes themselves
    EXPECT_EQ(fresh->adminValue(
                  "select count(*) from (select sequencial_item_pedido, "
                  "coalesce(sequencial_produto, 0) p, "
                  "count(*) c, sum(peso) w from quarn_ven.item_pedido_lote group by 1, 2) b "
                  "full join quarn_ven.item_pedido_expedicao e on e.sequencial_item_pedido = "
                  "b.sequencial_item_pedido "
                  "and e.sequencial_produto = b.p where coalesce(e.caixas, 0) <> coalesce(b.c, 0) "
                  "or coalesce(e.peso, 0) <> coalesce(b.w, 0)"),
              "0");
}
