// The box routine against the real server: a label read at the station becomes a shipped
// box on the right item, or a refusal that records nothing; the range decision and each
// answer of its questions, first-in-first-out, criteria, capacity, closed items released by
// a supervisor, substitutes, the stoppage, and two stations racing for one box.

#include "db_error.h"
#include "entrada_leitura.h"
#include "leitura_fixture.h"

#include <libpq-fe.h>

#include <functional>

#include <gtest/gtest.h>

using namespace station;

namespace {

// The reading fixture (romaneio 700, order 71 with the weight item 711 of P1, 200 kg, nominal
// box 20 kg; the bare box-number layout, the sales tolerances: maximum 10 %, limit 30 %,
// minimum 50 % of the nominal box; boxes of P1 in stock).
class CaixaTest : public EntradaTest
{
protected:
    // Counts the shipment rows of one order item, item 711 by default. The count comes back as
    // text, so callers compare it with strings such as "0" or "1".
    QString linhas(int item = 711) const
    {
        return v(QStringLiteral("select count(*) from quarn_ven.item_pedido_lote where "
                                "sequencial_item_pedido = %1")
                     .arg(item));
    }
    // Ships boxes on item 711 through the recording function until it holds `kg`.
    void jaExpedido(double kg)
    {
        // The ordered quantity is raised to 1000 first, so that every range case works against
        // 1000 kg. A single row carrying all of `kg` stands for the earlier boxes. The procedure
        // call then refreshes the item's shipped totals from its rows, and the station reads those
        // totals as already shipped.
        fresh->admin(
            QStringLiteral("update quarn_ven.item_pedido set quantidade = 1000 where "
                           "sequencial_item_pedido = 711;"
                           "insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, "
                           "numero_caixa, peso,"
                           " quantidade, sequencial_produto) values (711, '99999999101', %1, 1, 1);"
                           "call quarn_ven.pkg_item_pedido_lote__atualiza_item_pedido(711, 0);")
                .arg(kg));
    }
};

// A first box on an open item with room left must record one row and link the stock entry to it.
// The item's shipped weight and the grids must move with it. Reading the same label again must
// then add nothing.
TEST_F(CaixaTest, AnOrdinaryBoxIsRecordedOnceWithItsStockAndTheGridsFollow)
{
    Estacao &e = naOrdem71();
    // Server round trips are counted around this one reading only, so the opening of the station
    // is not included in the bound checked below.
    const quint64 antes = db->roundTrips();
    e.recebeCodigo(caixa(1));
    const quint64 gastos = db->roundTrips() - antes;
    const ResultadoLeitura &r = e.ultimaLeitura();
    EXPECT_TRUE(r.gravou) << r.mensagem.toStdString();
    EXPECT_TRUE(e.estado.gravou);
    EXPECT_EQ(r.perguntas, 0);
    EXPECT_EQ(linhas(), "1");
    // The stock entry must be marked as shipped and must point at the exact shipment row the
    // reading reports, not just at some row.
    EXPECT_EQ(v("select expedido || '/' || id_item_pedido_lote from quarn_pcp.lote_entrada where "
                "id_lote_entrada = 1"),
              "1/" + r.idItemPedidoLote.toString());
    // The item's shipped weight now equals the one box of 19.8 kg, since nothing was shipped on
    // 711 before.
    EXPECT_EQ(
        v("select peso_expedido from quarn_ven.item_pedido where sequencial_item_pedido = 711"),
        "19.800");
    // the grids and totals show the box
    EXPECT_EQ(e.atual(e.Q_Itens(), "SEQUENCIAL_ITEM_PEDIDO").toInt(), 711);
    EXPECT_DOUBLE_EQ(e.atual(e.Q_Itens(), "PESADO").toDouble(), 19.8);
    EXPECT_EQ(e.estado.contador_caixas, 1);
    EXPECT_LE(gastos, 4u);

    // the same box again at once: refused without a word, nothing more recorded
    operador.perguntas.clear();
    // Read again straight away, the label counts as a duplicate within the short window. The
    // reading ends with the error flag set and asks no question, so a double scan makes no noise.
    e.recebeCodigo(caixa(1));
    EXPECT_FALSE(e.ultimaLeitura().gravou);
    EXPECT_TRUE(e.ultimaLeitura().vErro);
    EXPECT_TRUE(operador.perguntas.empty());
    EXPECT_EQ(linhas(), "1");
    // the same box once the ten seconds passed: refused with where it went
    fresh->admin("update quarn_ven.item_pedido_lote set data_movimentacao = data_movimentacao - "
                 "interval '1 minute'");
    e.recebeCodigo(caixa(1));
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_TRUE(operador.perguntas[0].texto.startsWith(
        "Este produto já foi expedido no Pedido: 71, Romaneio: 700"))
        << operador.perguntas[0].texto.toStdString();
}

// The count of round trips per box must stay flat however many rows the romaneio already holds, so
// a growing load never slows the station.
TEST_F(CaixaTest, TheCostOfABoxDoesNotGrowWithTheBoxesAlreadyShipped)
{
    Estacao &e = naOrdem71();
    e.recebeCodigo(caixa(1));
    const quint64 antes = db->roundTrips();
    e.recebeCodigo(caixa(2));
    // Measured on the second box rather than the first, so both measured readings start with a box
    // already on the item.
    const quint64 segunda = db->roundTrips() - antes;
    ASSERT_TRUE(e.ultimaLeitura().gravou) << e.ultimaLeitura().mensagem.toStdString();
    // a few hundred boxes more on the romaneio change nothing in the count
    fresh->admin(
        "insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, numero_caixa, peso,"
        " quantidade, sequencial_produto) select 722, 'X' || g, 4, 1, 2 from generate_series(1, "
        "300) g");
    // The 300 extra rows sit on item 722 of the same romaneio. The next reading must cost exactly
    // as much as the one before them.
    const quint64 antes2 = db->roundTrips();
    e.recebeCodigo(caixa(3));
    ASSERT_TRUE(e.ultimaLeitura().gravou) << e.ultimaLeitura().mensagem.toStdString();
    EXPECT_EQ(db->roundTrips() - antes2, segunda);
    EXPECT_LE(segunda, 4u);
}

// 1000 kg ordered, nominal box 20 kg: minimum 980, maximum 1020.
TEST_F(CaixaTest, TheRangeDecisionClosesKeepsOpenOrAsks)
{
    // One row per case. It holds the weight already shipped, the new box's weight, the dialog
    // expected (if any), the scripted answer, and whether the box is recorded and the item closed.
    struct Caso
    {
        double expedido, peso;
        Painel pergunta; // Mensagem: no question
        int resposta;    // the option's tag
        bool gravou, encerrado;
    };
    // The table traces each total against 980, 1000 and 1020. 950+20=970 is below the minimum and
    // stays open. 960+25=985 falls between the minimum and the ordered 1000, so the close question
    // comes. 1011 and 1015 are past the order but within the maximum, so the item closes at once.
    // 999.5+21=1020.5 passes 1020 and opens the limit dialog.
    const Caso casos[] = {
        {990, 25, Painel::Mensagem, 0, true, true},           // 1015: closes without a question
        {950, 20, Painel::Mensagem, 0, true, false},          // 970: stays open
        {960, 25, Painel::EncerrarItem, 1, true, true},       // 985: "Deseja Encerrar ?" yes
        {960, 25, Painel::EncerrarItem, 0, true, false},      //      no: recorded, open
        {990, 21, Painel::Mensagem, 0, true, true},           // 1011
        {999.5, 21, Painel::LimiteExcedido, 3, true, true},   // 1020.5: accept and close
        {999.5, 21, Painel::LimiteExcedido, 2, false, true},  // refuse and close
        {999.5, 21, Painel::LimiteExcedido, 1, false, false}, // refuse and continue
        {999.5, 21, Painel::LimiteExcedido, 0, false, false}, // closed the dialog
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 + %2, answer %3")
                         .arg(c.expedido)
                         .arg(c.peso)
                         .arg(c.resposta)
                         .toStdString());
        reinicia();
        jaExpedido(c.expedido);
        // boxes of any of these weights are within the product's own limits
        fresh->admin(
            QStringLiteral("update quarn_ven.parametros set peso_maximo_expedicao = 100,"
                           " peso_limite_expedicao = 200;"
                           "update quarn_pcp.lote_entrada set peso = %1 where id_lote_entrada = 1")
                .arg(c.peso));
        // A fresh operator per case, so questions and scripted answers from the previous case
        // cannot leak into this one.
        operador = OperadorRoteiro();
        // The single scripted answer is taken as the tag of the option the operator picks. A tag
        // of 0 stands for closing the dialog without a choice.
        operador.tags = {c.resposta};
        Estacao &e = naOrdem71();
        e.recebeCodigo(caixa(1));
        if (c.pergunta == Painel::Mensagem) {
            EXPECT_TRUE(operador.perguntas.empty()) << operador.perguntas[0].texto.toStdString();
        } else {
            ASSERT_EQ(operador.perguntas.size(), 1u);
            EXPECT_EQ(operador.perguntas[0].painel, c.pergunta);
        }
        EXPECT_EQ(e.ultimaLeitura().gravou, c.gravou);
        // "2" means the one row written by jaExpedido plus the new box. "1" means only that
        // earlier row.
        EXPECT_EQ(linhas(), c.gravou ? "2" : "1");
        // Closing the item and recording the box are independent. Refuse-and-close (tag 2 at
        // 1020.5) closes item 711 while the box stays unrecorded.
        EXPECT_EQ(
            v("select expedido from quarn_ven.item_pedido where sequencial_item_pedido = 711"),
            c.encerrado ? "1" : "0");
        // The stock entry is flagged as shipped exactly when the box was recorded. A refusal
        // leaves it available in stock.
        EXPECT_EQ(v("select expedido from quarn_pcp.lote_entrada where id_lote_entrada = 1"),
                  c.gravou ? "1" : "0");
    }
}

TEST_F(CaixaTest, AUnitItemClosesOnItsLastUnitAndAsksForOneMore)
{
    // Two P2 entries of one unit each are added, and item 722 is set to expect four units. The
    // final count of four rows shows the fixture already holds three units on it, so the first box
    // is the last unit.
    fresh->admin(
        "insert into quarn_pcp.lote_entrada (id_lote_entrada, codigo_empresa, numero_caixa,"
        " sequencial_produto, codigo_almoxarifado, peso, quantidade, data_impressa, data_validade)"
        " values (101, 1, '20000101101', 2, 1, 4, 1, localtimestamp, localtimestamp + interval '60 "
        "days'),"
        "        (102, 1, '20000102101', 2, 1, 4, 1, localtimestamp, localtimestamp + interval '60 "
        "days');"
        "update quarn_ven.item_pedido set quantidade = 4 where sequencial_item_pedido = 722");
    Estacao &e = abrir();
    // Selecting order 72 in the orders grid decides which order's items the P2 label is matched
    // against.
    e.gradePedidos().locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 72);
    e.recebeCodigo(QStringLiteral("20000101101"));
    EXPECT_TRUE(e.ultimaLeitura().gravou) << e.ultimaLeitura().mensagem.toStdString();
    EXPECT_TRUE(operador.perguntas.empty());
    EXPECT_EQ(v("select expedido from quarn_ven.item_pedido where sequencial_item_pedido = 722"),
              "1");
    // a fifth unit on the closed item asks for a release; nobody releases it
    e.gradeItens().locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 722);
    // Answer 0 means nobody releases. The closed item stays closed and the fifth unit is refused
    // after the single release dialog.
    operador.tags = {0};
    e.recebeCodigo(QStringLiteral("20000102101"));
    EXPECT_FALSE(e.ultimaLeitura().gravou);
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_EQ(operador.perguntas[0].painel, Painel::Liberacao)
        << operador.perguntas[0].texto.toStdString();
    // The fixture's three units plus the first box. The refused fifth unit added no row.
    EXPECT_EQ(linhas(722), "4");
}

TEST_F(CaixaTest, AClosedItemIsReleasedOnlyByASupervisorWithTheRight)
{
    // Item 711 is closed before the read. Of the two new employees, only CHEFE has the release
    // right (liberar_expedicao = 1).
    fresh->admin(
        "update quarn_ven.item_pedido set expedido = 1 where sequencial_item_pedido = 711;"
        "insert into quarn_rh.funcionario (codigo_funcionario, nome, username, liberar_expedicao)"
        " values (2, 'Chefe', 'CHEFE', 1), (3, 'Ajudante', 'AJUDANTE', 0)");
    Estacao &e = naOrdem71();
    // a user without the right
    operador.tags = {1};
    // The scripted login names the employee who tries to release. Their right is then checked on
    // the server through the fixture's authorization call, so the employee rows above decide the
    // outcome.
    operador.supervisores = {QStringLiteral("AJUDANTE")};
    operador.autoriza = [this](const QString &u) { return fresh->autorizacao(u); };
    e.recebeCodigo(caixa(1));
    EXPECT_FALSE(e.ultimaLeitura().gravou);
    EXPECT_TRUE(
        operador.mensagens.contains("Usuário não tem permissão para executar essa operação!"));
    // A denied release must neither record the box nor write a release log.
    EXPECT_EQ(linhas(), "0");
    EXPECT_EQ(
        v("select count(*) from quarn_ven.item_pedido_log where sequencial_item_pedido = 711"),
        "0");
    // the supervisor: released, logged with their name, recorded
    operador.tags = {1};
    operador.supervisores = {QStringLiteral("CHEFE")};
    operador.autoriza = [this](const QString &u) { return fresh->autorizacao(u); };
    e.recebeCodigo(caixa(1));
    EXPECT_TRUE(e.ultimaLeitura().gravou) << e.ultimaLeitura().mensagem.toStdString();
    EXPECT_EQ(linhas(), "1");
    // The release log carries the supervisor's username, the release flag 1 and the product and
    // order in its description.
    EXPECT_EQ(
        v("select username || ' ' || liberacao || ' ' || descricao from quarn_ven.item_pedido_log"
          " where sequencial_item_pedido = 711"),
        "CHEFE 1 (LIBERACAO) - PRODUTO : P1 - PEDIDO : 9071");
}

// With a nominal box of 20 kg and tolerances of 10 % and 30 %, 23 kg lies between the maximum of
// 22 and the limit of 26. That band triggers the weight-option question rather than a refusal.
TEST_F(CaixaTest, AHeavyBoxIsAskedAboutAndEachAnswerRecordsAndLogsItsOwnWay)
{
    // 19.8 kg boxes on a 20 kg product: 23 kg is above the maximum (22) below the limit (26)
    struct Caso
    {
        int tag;
        bool gravou, encerrado;
        const char *log;
    };
    // Tag 3 records the box and logs it as out of range, with the nominal and actual weights. Tag
    // 2 closes the item without recording and logs only the closing. Tag 1 refuses and leaves no
    // trace.
    const Caso casos[] = {
        {3, true, false,
         "(PESO FORA DA FAIXA) - PRODUTO : P1 - PEDIDO : 9071 - PESO_MEDIO : 20.000 - PESO : "
         "23.000"},
        {2, false, true, "(ENCERRAMENTO) - PRODUTO : P1 - PEDIDO : 9071"},
        {1, false, false, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tag);
        reinicia();
        fresh->admin("update quarn_pcp.lote_entrada set peso = 23 where id_lote_entrada = 1");
        operador = OperadorRoteiro();
        operador.tags = {c.tag};
        Estacao &e = naOrdem71();
        e.recebeCodigo(caixa(1));
        ASSERT_EQ(operador.perguntas.size(), 1u);
        EXPECT_EQ(operador.perguntas[0].painel, Painel::OpcaoPeso);
        EXPECT_EQ(e.ultimaLeitura().gravou, c.gravou);
        EXPECT_EQ(linhas(), c.gravou ? "1" : "0");
        EXPECT_EQ(
            v("select expedido from quarn_ven.item_pedido where sequencial_item_pedido = 711"),
            c.encerrado ? "1" : "0");
        // The log descriptions are joined with '|' and coalesced, so a case with no log rows
        // compares as an empty string.
        EXPECT_EQ(v("select coalesce(string_agg(descricao, '|'), '') from quarn_ven.item_pedido_log"
                    " where sequencial_item_pedido = 711"),
                  QString::fromUtf8(c.log));
    }
}

TEST_F(CaixaTest, RefusalsRecordNothingLogNothingAndSayWhy)
{
    struct Caso
    {
        const char *nome;
        const char *sql;
        const char *mensagem;
    };
    // The limits follow from the 20 kg nominal box: 30 % above gives 26, which 27 exceeds, and the
    // 50 % minimum gives 10, which 9 misses. The first-in-first-out case prints entry 2 three days
    // earlier against a block at 2 days. The criterion case opens a window allowing zero boxes.
    const Caso casos[] = {
        {"weight above the limit",
         "update quarn_pcp.lote_entrada set peso = 27 where id_lote_entrada = 1",
         "PESO INVÁLIDO !\rAcima do Limite de 26"},
        {"weight below the minimum",
         "update quarn_pcp.lote_entrada set peso = 9 where id_lote_entrada = 1",
         "PESO INVÁLIDO !\rAbaixo do Limite de 10"},
        {"cancelled label",
         "update quarn_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 1",
         "Esta etiqueta está cancelada no sistema."},
        {"production surplus",
         "update quarn_pcp.lote_entrada set sobra_producao = 1 where id_lote_entrada = 1",
         "Não é possível expedir este produto, ele foi produzido como \"Sobra de Produção\""},
        {"a box on a hook rack",
         "update quarn_pcp.lote_entrada set id_gancheira = 7 where id_lote_entrada = 1",
         "Esta etiqueta pertence a uma gancheira, desmonte a mesma ou informe a etiqueta da "
         "gancheira!"},
        {"order not closed", "update quarn_ven.pedido set fechado = 0 where sequencial_pedido = 71",
         "Atenção o pedido não esta fechado"},
        {"criterion window full",
         "insert into quarn_ven.criterio_expedicao (sequencial_item_pedido, criterio, "
         "data_inicial, data_final, quantidade)"
         " values (711, 'P', localtimestamp - interval '5 days', localtimestamp, 0)",
         "Caixas excedidas na Data de Produção "},
        {"production order criterion",
         "update quarn_ven.item_pedido set id_tabela_pcp = 1 where sequencial_item_pedido = 711;"
         "insert into quarn_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa) values (1, 1)",
         "Critério de expedição usado no item é obsoleto! (Ordem de Produção)"},
        {"blocked by production",
         "update quarn_pcp.lote_entrada set bloqueado = 1 where id_lote_entrada = 1",
         "Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção! "
         "Verifique!"},
        {"already in this order, though back in stock",
         "insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, numero_caixa, peso, "
         "quantidade,"
         " sequencial_produto) values (711, '10000001101', 19.8, 1, 1)",
         "Este produto já foi expedido no Pedido: 71 !"},
        {"first-in-first-out block",
         "update quarn_ven.linha set habilita_peps = 1, dias_alerta_peps = 1, dias_bloqueio_peps = "
         "2;"
         "update quarn_pcp.lote_entrada set data_impressa = data_impressa - interval '3 days' "
         "where id_lote_entrada = 2",
         "Etiqueta lida não atende o critério de PEPS.\r Existem etiquetas produzidas com data de "
         "Produção mais antiga"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        fresh->admin(QString::fromUtf8(c.sql));
        operador = OperadorRoteiro();
        Estacao &e = naOrdem71();
        e.recebeCodigo(caixa(1));
        EXPECT_FALSE(e.ultimaLeitura().gravou);
        // Refusals must always reach the operator, and the explaining message is the last dialog
        // shown.
        ASSERT_FALSE(operador.perguntas.empty());
        EXPECT_TRUE(operador.perguntas.back().texto.startsWith(QString::fromUtf8(c.mensagem)))
            << operador.perguntas.back().texto.toStdString();
        // Only rows linked to a stock entry are counted, so the unlinked row inserted by the
        // "already in this order" case does not hide a recording.
        EXPECT_EQ(
            v("select count(*) from quarn_ven.item_pedido_lote where id_lote_entrada is not null"),
            "0");
        EXPECT_EQ(v("select count(*) from quarn_ven.item_pedido_log"), "3"); // the fixture's own
        // After every refusal, the stock entry must still be unshipped and the station's current
        // code must be cleared, so the next read starts clean.
        EXPECT_EQ(v("select expedido from quarn_pcp.lote_entrada where id_lote_entrada = 1"), "0");
        EXPECT_TRUE(e.estado.CodBarra.isEmpty());
    }
}

TEST_F(CaixaTest, FeaturesNotBuiltYetSaySoAndRecordNothing)
{
    // what the shipment rows, the stock entries and the items' totals say
    const auto registrado = [this] {
        return v(QStringLiteral(
            "select (select count(*) from quarn_ven.item_pedido_lote) || '|' || "
            "(select string_agg(id_lote_entrada || ':' || expedido || ':' || "
            "                   coalesce(id_item_pedido_lote::text, '-') || ':' || "
            "                   coalesce(peso_expedido::text, '-'), ',' order by id_lote_entrada) "
            "   from quarn_pcp.lote_entrada) || '|' || "
            "(select string_agg(sequencial_item_pedido || ':' || quantidade_expedido || ':' || "
            "                   peso_expedido || ':' || expedido, ',' "
            "                   order by sequencial_item_pedido) from quarn_ven.item_pedido)"));
    };
    struct Caso
    {
        const char *nome;
        const char *sql;
        // `antes` prepares the state, such as first shipping the box that the reversal case then
        // tries to undo. The operator is replaced after it, so only the messages of the measured
        // reading are searched.
        std::function<void(Estacao &)> antes; // what the station did before (then measured)
        std::function<void(Estacao &)> leitura;
        const char *mensagem;
    };
    // For cases that need no preparation before the measured reading.
    const auto nada = [](Estacao &) {};
    const Caso casos[] = {
        {"reversal of a shipped box", "", [](Estacao &e) { e.recebeCodigo(caixa(1)); },
         [](Estacao &e) {
             // The reversal flag turns the next read of the already shipped box into an attempt to
             // undo it.
             e.estado.Estorno = true;
             e.recebeCodigo(caixa(1));
         },
         "O estorno de caixas pela leitura de etiquetas ainda não está disponível"},
        {"an item bound for a destination market",
         "insert into quarn_pec.destino_abate (id_destino_abate, sigla) values (1, 'UE');"
         "insert into quarn_ven.ordem_venda (id_ordem_venda, id_destino_abate) values (1, 1);"
         "update quarn_ven.item_pedido set id_ordem_venda = 1 where sequencial_item_pedido = 711",
         nada, [](Estacao &e) { e.recebeCodigo(caixa(1)); },
         "A verificação do mercado de destino do item ainda não está disponível"},
        {"a kit item",
         "update quarn_ven.produto set romaneio_composicao = 1 where sequencial_produto = 1", nada,
         [](Estacao &e) { e.recebeCodigo(caixa(1)); },
         "A expedição de produtos compostos e capotes pela leitura de etiquetas ainda não"},
        {"a capote item",
         "insert into quarn_ven.composicao (sequencial_produto, sequencial_produto_filho,"
         " codigo_almoxarifado, quantidade, percentual_peso) values (1, 2, 1, 1, 100)",
         nada, [](Estacao &e) { e.recebeCodigo(caixa(1)); },
         "A expedição de produtos compostos e capotes pela leitura de etiquetas ainda não"},
        {"a tendal pallet", "update quarn_ven.linha set origem = 'T'", nada,
         [](Estacao &e) {
             e.estado.v_confirma_peso_expedicao = 1; // the station confirms hanging weights
             e.entrada().ExecutaLeituraManual(QStringLiteral("P10"));
         },
         "A pesagem de pallets tendal ainda não está disponível"},
        {"a hook rack's code in reversal", "", nada,
         [](Estacao &e) {
             e.estado.Estorno = true;
             // A code read at the carcass field while in reversal, which the station routes to the
             // hook-rack path.
             e.entrada().Edit_CarcacaExit(QStringLiteral("G123"));
         },
         "A leitura de etiquetas de gancheira ainda não está disponível"},
        {"a carcass to quarter at a weighing station",
         // quartering at shipping counts where the terminal has a scale
         "update quarn.config_quarn set versao_controle_estoque = 2;"
         "insert into quarn_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao,"
         " porta_leitor) values (90, 1, 'DOCA01', 'USB');"
         "insert into quarn_pcp.balanca (id_balanca, descricao, rotina) values (1, 'Piso', 'G');"
         "insert into quarn_pcp.parametro_balanca_item (id_parametro_balanca_item,"
         " id_parametro_balanca, id_balanca, porta, padrao, comunicacao, detectar_porta_serial)"
         " values (1, 90, 1, '/dev/ttyNAOEXISTE', 1, 'S', 0)",
         nada, [](Estacao &e) { e.recebeCodigo(QStringLiteral("R0000000001")); },
         "O quarteio de carcaças na expedição ainda não está disponível"},
        {"a box of several labels at the carcass field",
         "update quarn_ven.produto set multiplas_etq_expedicao = 1 where sequencial_produto = 1",
         nada,
         [](Estacao &e) {
             e.estado.TIPO_LEITOR = QStringLiteral("L"); // a traceability reader, typed by hand
             // The traceability strip is switched on with two pieces per box, so the label read at
             // the carcass field goes down the multiple-labels path.
             e.entrada().setTiraRastreabilidade(true, true, true);
             e.entrada().setPecas(2);
             e.entrada().Edit_CarcacaExit(caixa(1));
         },
         "A leitura de várias etiquetas por caixa ainda não está disponível"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        // Cases without setup give an empty string, so this checks its first character and skips
        // the admin call.
        if (*c.sql)
            fresh->admin(QString::fromUtf8(c.sql));
        operador = OperadorRoteiro();
        Estacao &e = naOrdem71();
        c.antes(e);
        operador = OperadorRoteiro();
        const QString antes = registrado();
        c.leitura(e);
        EXPECT_FALSE(e.ultimaLeitura().gravou);
        // The notice may come in any dialog, so all texts of the reading are joined and searched,
        // not only the last question.
        EXPECT_TRUE(textos().join(u'|').contains(QString::fromUtf8(c.mensagem)))
            << textos().join(u'|').toStdString();
        EXPECT_EQ(registrado(), antes);
    }
}

TEST_F(CaixaTest, FirstInFirstOutAlertsAndGoesOnButNotAtTheScaleOrForAnExemptCustomer)
{
    // An alert at 2 days and a block at 5: entry 2, printed three days earlier than box 1, falls
    // in the alert band only.
    fresh->admin("update quarn_ven.linha set habilita_peps = 1, dias_alerta_peps = 2, "
                 "dias_bloqueio_peps = 5;"
                 "update quarn_pcp.lote_entrada set data_impressa = data_impressa - interval '3 "
                 "days' where id_lote_entrada = 2");
    Estacao &e = naOrdem71();
    // The alert is a question with details, and the reading continues to record the box. The
    // product code is kept on the station for the message.
    e.recebeCodigo(caixa(1));
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_TRUE(operador.perguntas[0].texto.endsWith("Alerta!"));
    EXPECT_TRUE(operador.perguntas[0].detalhes);
    EXPECT_TRUE(e.ultimaLeitura().gravou);
    EXPECT_EQ(e.estado.codigo_produto_msg, "P1");

    // the customer is exempt: no question
    fresh->admin("update quarn_fin.cliente set isenta_peps = 1");
    operador.perguntas.clear();
    // Box 3 is used because box 1 is already shipped. With the customer exempt, the older stock
    // raises no question at all.
    e.recebeCodigo(caixa(3));
    EXPECT_TRUE(operador.perguntas.empty());
    EXPECT_TRUE(e.ultimaLeitura().gravou);
}

TEST_F(CaixaTest, AStoppageEndsWithTheFirstReadingEvenARefusedOneAtTheServersClock)
{
    // An open stoppage began an hour earlier by the server clock. The label is cancelled, so the
    // reading itself is refused.
    fresh->admin("insert into quarn_pcp.motivo_paralisacao (id_motivo_paralisacao, "
                 "descricao_motivo) values (1, 'Chuva');"
                 "insert into quarn_pcp.paralisacao (sequencial_romaneio, id_motivo_paralisacao, "
                 "data_inicial)"
                 " values (700, 1, quarn.sysdate() - interval '1 hour');"
                 "update quarn_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 1");
    Estacao &e = naOrdem71();
    e.recebeCodigo(caixa(1));
    EXPECT_FALSE(e.ultimaLeitura().gravou);
    // The refused reading must still close the stoppage. Its end time must fall within a minute of
    // the server's own clock, not the station's.
    EXPECT_EQ(v("select count(*) from quarn_pcp.paralisacao where data_final is null"), "0");
    EXPECT_EQ(v("select abs(extract(epoch from data_final - quarn.sysdate())) < 60 from "
                "quarn_pcp.paralisacao"),
              "t");
}

TEST_F(CaixaTest, AWarehouseOfAnotherCompanyStopsTheReadingSilently)
{
    fresh->admin("insert into quarn_fis.empresa (codigo_empresa, razao_social, nome_fantasia) "
                 "values (2, 'Outra', 'Outra');"
                 "insert into quarn_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, "
                 "descricao) values (2, 2, 'Câmara B');"
                 "update quarn_pcp.lote_entrada set codigo_almoxarifado = 2, codigo_empresa = 2 "
                 "where id_lote_entrada = 1");
    Estacao &e = naOrdem71();
    // The code is set on the state and the routine is called directly, so the data::Abort it
    // raises reaches the test.
    e.estado.CodBarra = caixa(1);
    EXPECT_THROW(e.processarEtiqueta(), data::Abort);
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_EQ(
        operador.perguntas[0].texto,
        "A caixa não pode ser expedida! Pertence ao Almoxarifado 2-Câmara B da empresa Outra !");
    // The reading stops after one message but does not count as an error reading.
    EXPECT_FALSE(e.estado.vErro);
    EXPECT_EQ(linhas(), "0");
}

TEST_F(CaixaTest, AProductOutsideTheOrderIsRefusedBeforeTheRoutine)
{
    // Entry 201 is of product 5, which is on no item of order 71, so the reading ends before the
    // box routine with the product's code and name.
    fresh->admin(
        "insert into quarn_pcp.lote_entrada (id_lote_entrada, codigo_empresa, numero_caixa,"
        " sequencial_produto, codigo_almoxarifado, peso, quantidade, data_impressa, data_validade)"
        " values (201, 1, '30000201101', 5, 1, 90, 1, localtimestamp, localtimestamp + interval "
        "'60 days')");
    Estacao &e = naOrdem71();
    e.recebeCodigo(QStringLiteral("30000201101"));
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_EQ(operador.perguntas[0].texto,
              "O produto C5 - Dianteiro com osso não Pertence a este Pedido");
    EXPECT_TRUE(e.ultimaLeitura().vErro);
    EXPECT_EQ(linhas(), "0");
}

TEST_F(CaixaTest, ASubstituteIsShippedOnTheOrderedItemAndLoggedAsAProductChange)
{
    // P2 may go for P1; item 711 has its 1000 kg, so the box is not booked on it by itself:
    // the operator substitutes it, and the item closes at 1020 kg (its maximum)
    fresh->admin(
        "insert into quarn_ven.grupo_produto (sequencial_produto, produto_substituido) values (1, "
        "2);"
        "update quarn_ven.produto set tipo_unidade_medida = 'P', peso_bruto = 20 where "
        "sequencial_produto = 2;"
        "insert into quarn_pcp.lote_entrada (id_lote_entrada, codigo_empresa, numero_caixa,"
        " sequencial_produto, codigo_almoxarifado, peso, quantidade, data_impressa, data_validade)"
        " values (101, 1, '20000101101', 2, 1, 20, 1, localtimestamp, localtimestamp + interval "
        "'60 days')");
    // Item 711 already holds its 1000 kg, so the P2 box is not booked on it automatically. The
    // operator is asked to substitute, and 1000+20=1020 reaches the maximum, so the item closes.
    jaExpedido(1000);
    Estacao &e = naOrdem71();
    // Tag 1 accepts the product change, and P2 is typed into the product look-up, matching the
    // box's own product.
    operador.tags = {1};
    operador.escolhas = {QStringLiteral("P2")};
    e.recebeCodigo(QStringLiteral("20000101101"));
    ASSERT_GE(operador.perguntas.size(), 1u);
    EXPECT_EQ(operador.perguntas[0].painel, Painel::TrocaProduto);
    EXPECT_TRUE(e.ultimaLeitura().gravou) << e.ultimaLeitura().mensagem.toStdString();
    EXPECT_EQ(v("select descricao from quarn_ven.item_pedido_log where descricao like '(TROCA%'"),
              "(TROCA PRODUTO) - PRODUTO PEDIDO : P1 - PRODUTO EXPEDIDO : P2 - PEDIDO : 9071");
    EXPECT_EQ(v("select expedido from quarn_ven.item_pedido where sequencial_item_pedido = 711"),
              "1");

    // a look-up answer that is not the box's product records nothing
    fresh->admin(
        "insert into quarn_pcp.lote_entrada (id_lote_entrada, codigo_empresa, numero_caixa,"
        " sequencial_produto, codigo_almoxarifado, peso, quantidade, data_impressa, data_validade)"
        " values (102, 1, '20000102101', 2, 1, 20, 1, localtimestamp, localtimestamp + interval "
        "'60 days')");
    operador.perguntas.clear();
    operador.tags = {1};
    // P9 does not match the box's product. The reading shows the product-difference dialog and
    // records nothing, leaving jaExpedido's row and the substitute at two.
    operador.escolhas = {QStringLiteral("P9")};
    e.gradeItens().locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 711);
    e.recebeCodigo(QStringLiteral("20000102101"));
    EXPECT_FALSE(e.ultimaLeitura().gravou);
    EXPECT_EQ(operador.perguntas.back().painel, Painel::DiferencaProduto);
    EXPECT_EQ(linhas(), "2");
}

TEST_F(CaixaTest, AboveTheTrucksCapacityOnlyAReleaseLetsTheBoxOn)
{
    // A capacity of 10 is below a single 19.8 kg box, so the first box already overloads the
    // truck.
    fresh->admin("update quarn_fro.equipamento set capacidade_carga = 10");
    Estacao &e = naOrdem71();
    operador.tags = {0}; // "Voltar"
    e.recebeCodigo(caixa(1));
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_EQ(operador.perguntas[0].painel, Painel::CargaMaxima);
    EXPECT_FALSE(e.ultimaLeitura().gravou);
    EXPECT_EQ(linhas(), "0");
    // once a release exists the box goes on without a question
    fresh->admin("insert into quarn_ven.log_permissao_carga_exp (sequencial_romaneio, id_pesagem, "
                 "usuario, motivo_liberacao)"
                 " values (700, 1, 'SUPERVISOR', 'Carga liberada pela logística do cliente')");
    operador.perguntas.clear();
    // Re-reading box 1 works because the refused reading left it unshipped. The release row for
    // romaneio 700 alone lets it through, with no dialog.
    e.recebeCodigo(caixa(1));
    EXPECT_TRUE(operador.perguntas.empty());
    EXPECT_TRUE(e.ultimaLeitura().gravou) << e.ultimaLeitura().mensagem.toStdString();
}

TEST_F(CaixaTest, TwoStationsReadingOneBoxRecordItOnce)
{
    // the other station records the box between this one's checks and its recording
    Estacao &e = naOrdem71();
    // A second connection stands for another station, writing to the server outside this station's
    // transaction.
    PGconn *outra = fresh->connect();
    bool feito = false;
    // deliver the competing recording right before this station's recording batch
    fresh->admin("update quarn_pcp.lote_entrada set peso = 23 where id_lote_entrada = 1"); // asks
    operador.tags = {3};
    // Runs while each dialog is open. `feito` makes the competing recording happen only once, at
    // the first dialog.
    operador.duranteModal = [&](const Pergunta &) {
        if (feito)
            return;
        feito = true;
        // Records the same box number on item 711 from the other connection, under terminal
        // DOCA02.
        PGresult *r = PQexec(
            outra,
            "select id_item_pedido_lote from quarn_ven.grava_item_pedido_lote(1, 0, 711, null,"
            " '10000001101', 23, '10000001101', null, 'P1', 1, null, 1, 0, 'DOCA02', null,"
            " null, 0, null, 1, null, null)");
        EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
        PQclear(r);
    };
    e.recebeCodigo(caixa(1));
    PQfinish(outra);
    EXPECT_TRUE(feito);
    // Tag 3 accepted the weight, yet the station must refuse at recording time. Only one row
    // exists, and it belongs to DOCA02.
    EXPECT_FALSE(e.ultimaLeitura().gravou);
    EXPECT_TRUE(e.ultimaLeitura().vErro);
    EXPECT_EQ(linhas(), "1");
    EXPECT_EQ(v("select nome_terminal from quarn_ven.item_pedido_lote where sequencial_item_pedido "
                "= 711"),
              "DOCA02");
    EXPECT_TRUE(operador.perguntas.back().texto.startsWith(
        "Este produto já foi expedido no Pedido: 71, Romaneio: 700"))
        << operador.perguntas.back().texto.toStdString();
    // the out-of-range log of the refused reading was not written either
    EXPECT_EQ(
        v("select count(*) from quarn_ven.item_pedido_log where sequencial_item_pedido = 711"),
        "0");
}

TEST_F(CaixaTest, AnItemShippedMeanwhileIsDecidedAgainOnFreshFigures)
{
    // 1000 kg, 990 shipped: the box of 19.8 kg would close it without a question; another
    // station ships 5 kg meanwhile (at the laboratory read), so 1014.8 still closes; with
    // 40 kg more the new total passes the maximum and the question is asked
    jaExpedido(960);
    Estacao &e = naOrdem71();
    PGconn *outra = fresh->connect();
    bool feito = false;
    // the first question of the reading is the "close?" question at 979.8; meanwhile the
    // other station ships 40 kg, so the recording sees another total and decides again
    operador.tags = {1, 3};
    operador.duranteModal = [&](const Pergunta &) {
        if (feito)
            return;
        feito = true;
        PGresult *r = PQexec(
            outra, "select 1 from quarn_ven.grava_item_pedido_lote(1, 0, 711, null, 'Y', 40, 'Y',"
                   " null, 'P1', 1, null, 1, 0, 'DOCA02', null, null, 0, null, null, null, null)");
        EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
        PQclear(r);
    };
    // The box weight is set before the read, so the first question comes from the range decision,
    // not from the weight band.
    fresh->admin("update quarn_pcp.lote_entrada set peso = 21 where id_lote_entrada = 1");
    e.recebeCodigo(caixa(1));
    PQfinish(outra);
    ASSERT_EQ(operador.perguntas.size(), 2u);
    EXPECT_EQ(operador.perguntas[0].painel, Painel::EncerrarItem);
    EXPECT_EQ(operador.perguntas[1].painel, Painel::LimiteExcedido);
    EXPECT_TRUE(e.ultimaLeitura().gravou);
    // 960 from jaExpedido, plus 40 from the other station, plus this 21 kg box.
    EXPECT_EQ(
        v("select peso_expedido from quarn_ven.item_pedido where sequencial_item_pedido = 711"),
        "1021.000");
}

TEST_F(CaixaTest, ACodeReadDuringAQuestionWaitsForTheReadingToEnd)
{
    fresh->admin("update quarn_pcp.lote_entrada set peso = 23 where id_lote_entrada = 1");
    Estacao &e = naOrdem71();
    QStringList ordem;
    operador.tags = {3};
    // Delivers the second code while the first reading's question is open. No row exists yet at
    // that point, so the first box is not recorded before its answer.
    operador.duranteModal = [&](const Pergunta &) {
        // the scanner delivers the next box while the operator is being asked
        e.recebeCodigo(caixa(2));
        ordem.append(QStringLiteral("pergunta"));
        EXPECT_EQ(linhas(), "0");
    };
    e.recebeCodigo(caixa(1));
    // both recorded, the second after the first
    EXPECT_EQ(ordem, QStringList{"pergunta"});
    EXPECT_EQ(linhas(), "2");
    EXPECT_EQ(e.ultimaLeitura().codigo, caixa(2));
    // The rows are ordered by their ids, so box 1 was recorded before the queued box 2.
    EXPECT_EQ(v("select string_agg(numero_caixa, ',' order by id_item_pedido_lote) from "
                "quarn_ven.item_pedido_lote"
                " where sequencial_item_pedido = 711"),
              caixa(1) + "," + caixa(2));
}

TEST_F(CaixaTest, ASupervisorReleasesTheLoadAboveCapacityWithAJustification)
{
    // A capacity of 10 blocks the first box. CHEFE has the right to release a load above capacity.
    fresh->admin("update quarn_fro.equipamento set capacidade_carga = 10;"
                 "insert into quarn_rh.funcionario (codigo_funcionario, nome, username, "
                 "permite_liberar_carga_exp)"
                 " values (2, 'Chefe', 'CHEFE', 1)");
    Estacao &e = naOrdem71();
    // Tag 2 chooses the load release. The login, the server authorization and the typed
    // justification then let the box on.
    operador.tags = {2}; // "Liberar carga"
    operador.supervisores = {QStringLiteral("CHEFE")};
    operador.autoriza = [this](const QString &u) { return fresh->autorizacao(u); };
    operador.textos = {QStringLiteral("Cliente autorizou o excesso por telefone")};
    e.recebeCodigo(caixa(1));
    EXPECT_TRUE(e.ultimaLeitura().gravou) << e.ultimaLeitura().mensagem.toStdString();
    // The release is logged on romaneio 700 under the supervisor who authorized it.
    EXPECT_EQ(
        v("select usuario from quarn_ven.log_permissao_carga_exp where sequencial_romaneio = 700"),
        "CHEFE");
    EXPECT_EQ(linhas(), "1");
}

} // namespace
