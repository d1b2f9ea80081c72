// The database routines the box routine calls, against the real server: the item's
// figures after a reversal-like removal, pallet dismantling, campaign reservations under
// key 97, a product's components, the nominal gross weight, the block history's current
// row and the replication switch.

#include "db_error.h"
#include "test_db.h"

#include <gtest/gtest.h>

namespace {

// The shared rows: one company with warehouses 10 and 11, four products whose warehouse-10
// compositions loop (3 holds 4 and 4 holds 3), a second composition of product 2 in warehouse 11,
// items 901 (product 1) and 902 (product 2) on order 90, and five boxes: C1 and C2 on pallet 5, C3
// on pallet 6, C4 and C5 loose, with staggered print and expiry dates so the campaign cases can
// tell them apart.
const char *const kFixture = R"SQL(
insert into quarn_fis.empresa (codigo_empresa, razao_social) values (1, 'Um');
insert into quarn_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao)
values (10, 1, 'Câmara 1'), (11, 1, 'Câmara 2');
insert into quarn_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_unidade_medida,
                               peso_bruto, peso_liquido, tara_embalagem, apuracao_quantidade_expedida)
values (1, '3001', 'Costela', 'P', 20, 19, 0.5, 0), (2, '3002', 'Kit', 'U', null, 9, 0.5, 1),
       (3, '3003', 'Peça', 'U', null, null, 0, 0), (4, '3004', 'Parte', 'U', 2, 2, 0, 0);
insert into quarn_ven.composicao (sequencial_produto, sequencial_produto_filho, codigo_almoxarifado, quantidade)
values (2, 3, 10, 1), (3, 4, 10, 2), (4, 3, 10, 1), (2, 4, 11, 5);
insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa) values (900, 1);
insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio) values (90, 1, 900);
insert into quarn_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)
values (901, 90, 1, 100), (902, 90, 2, 50);
insert into quarn_pcp.pallet (id_pallet, codigo_empresa) values (5, 1), (6, 1);
insert into quarn_pcp.lote_entrada (id_lote_entrada, codigo_empresa, numero_caixa, sequencial_produto,
       codigo_almoxarifado, peso, quantidade, data_impressa, data_validade, id_pallet)
values (1, 1, 'C1', 1, 10, 20, 1, localtimestamp - interval '5 days', localtimestamp + interval '30 days', 5),
       (2, 1, 'C2', 1, 10, 20, 1, localtimestamp - interval '4 days', localtimestamp + interval '31 days', 5),
       (3, 1, 'C3', 1, 10, 20, 1, localtimestamp - interval '3 days', localtimestamp + interval '32 days', 6),
       (4, 1, 'C4', 1, 10, 20, 1, localtimestamp - interval '2 days', localtimestamp + interval '90 days', null),
       (5, 1, 'C5', 2, 10, 9, 4, localtimestamp - interval '2 days', localtimestamp + interval '90 days', null);
)SQL";

class RotinasBancoTest : public testing_support::DbTest
{
protected:
    // Each test gets a new database copied from the template, so the fixture's fixed keys never
    // meet rows left by an earlier test.
    void SetUp() override
    {
        DbTest::SetUp();
        // The fixture goes through the admin connection, not db; with no explicit transaction its
        // statements are committed when the call returns, so the station's connection sees them.
        fresh->admin(QString::fromUtf8(kFixture));
    }
    // First column of the first row over the admin connection; a null QString when there is no row
    // or the value is NULL.
    QString v(const QString &sql) const { return fresh->adminValue(sql); }
    // Reads over db, the session the routines ran in, so session-bound state such as the key 97
    // rows and the replication switch is visible, which v would not see.
    QString um(const QString &sql) { return db->exec(sql).value(0, 0).toString(); }
};

TEST_F(RotinasBancoTest, ItemFiguresFollowItsRowsWhateverChangedThem)
{
    // rows written directly (as a reversal or an older writer would), then recounted
    fresh->admin(QStringLiteral(
        "insert into quarn_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, "
        "numero_caixa, peso, quantidade, sequencial_produto) "
        "values (1, 901, 'C1', 20.5, 1, 1), (2, 901, 'C2', 19.5, 1, 1), (3, 902, 'C5', 9, 4, 2), "
        "(4, 902, 'X9', 9, 3, 2);"));
    // One case: SQL that changes the item's rows, then the recount of that item and its expected
    // figures.
    struct Caso
    {
        const char *nome;
        const char *antes; // SQL run first
        int item;
        const char *figuras; // quantidade_expedido|peso_expedido
    };
    // Cases run in order on the same rows. Item 901 has C1 20.5 and C2 19.5, giving 2 boxes and
    // 40. Item 902 sums quantities 4+3=7 and weights 9+9=18. Deleting row 2 leaves C1 only,
    // 1|20.5. Deleting both 902 rows must give 0|0, not NULL.
    const Caso casos[] = {
        {"boxes counted, weights summed", "select 1", 901, "2|40"},
        {"units summed for a product counted by units", "select 1", 902, "7|18"},
        {"a removed row leaves the count",
         "delete from quarn_ven.item_pedido_lote where id_item_pedido_lote = 2", 901, "1|20.5"},
        {"no rows left: zero",
         "delete from quarn_ven.item_pedido_lote where sequencial_item_pedido = 902", 902, "0|0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // the suite's own routine, as its other writers (reversals) call it: login roles
        // reach it only through the module's recording functions
        fresh->admin(QString::fromLatin1(c.antes));
        fresh->admin(QStringLiteral("call quarn_ven.pkg_item_pedido_lote__atualiza_item_pedido(%1)")
                         .arg(c.item));
        // The float8 casts make whole numbers print without decimals, so the total 40 compares
        // equal to "40".
        EXPECT_EQ(
            v(QStringLiteral("select quantidade_expedido::float8 || '|' || peso_expedido::float8 "
                             "from quarn_ven.item_pedido where sequencial_item_pedido = %1")
                  .arg(c.item)),
            QString::fromLatin1(c.figuras));
    }
}

// Pallet 5 holds boxes 1 and 2; dismantling must clear their pallet, log operation 3 once per box,
// mark the pallet dismantled and leave pallet 6's box alone.
TEST_F(RotinasBancoTest, DismantledPalletNoLongerHoldsItsBoxes)
{
    // the suite's routine; the station dismantles through quarn_pcp.desmonta_pallet_expedido
    fresh->admin(QStringLiteral("call quarn_pcp.pkg_pallet__desmontar_pallet(5, 1)"));
    EXPECT_EQ(v(QStringLiteral("select count(*) from quarn_pcp.lote_entrada where id_pallet = 5")),
              QStringLiteral("0"));
    // Ordered by box id, each log row becomes one "box:operation" entry, so a missing or
    // duplicated log row changes the text.
    EXPECT_EQ(
        v(QStringLiteral(
            "select string_agg(id_lote_entrada || ':' || operacao, ',' order by id_lote_entrada) "
            "from quarn_pcp.pallet_log where id_pallet = 5")),
        QStringLiteral("1:3,2:3"));
    EXPECT_EQ(v(QStringLiteral("select desmontado from quarn_pcp.pallet where id_pallet = 5")),
              QStringLiteral("1"));
    // the other pallet keeps its box
    EXPECT_EQ(
        v(QStringLiteral("select id_pallet from quarn_pcp.lote_entrada where id_lote_entrada = 3")),
        QStringLiteral("6"));
    // run() puts the server's error text in the exception, so the check can require that the
    // message names the unknown pallet.
    try {
        fresh->admin(QStringLiteral("call quarn_pcp.pkg_pallet__desmontar_pallet(77, 1)"));
        FAIL() << "an unknown pallet was dismantled";
    } catch (const std::exception &e) {
        EXPECT_NE(std::string(e.what()).find("Pallet 77"), std::string::npos) << e.what();
    }
}

// Campaign 1 is in force with a count band ('C') of 2; campaign 2 ended ten days ago; campaign 3
// is in force with an 'F' band of expiries 60 to 120 days ahead. Product 3001's boxes are C1 to
// C4: campaign 1 takes C1 and C2, and campaign 3's band holds only C4 (expiry +90). So 0 (every
// campaign) gives 1,2,4.
TEST_F(RotinasBancoTest, CampaignReservationsUnderKey97)
{
    fresh->admin(
        QStringLiteral("insert into quarn_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, "
                       "descricao, data_vigencia_final) "
                       "values (1, 1, 'Natal', localtimestamp + interval '10 days'), (2, 1, "
                       "'Antiga', localtimestamp - interval '10 days'),"
                       "       (3, 1, 'Validade', localtimestamp + interval '10 days');"
                       "insert into quarn_ven.item_campanha_fifo (id_item_campanha_fifo, "
                       "id_campanha_fifo, sequencial_produto, tipo_faixa, "
                       "       data_inicial, data_final, quantidade_disponivel) "
                       "values (1, 1, 1, 'C', null, null, 2), (2, 2, 1, 'C', null, null, 5), "
                       "       (3, 3, 1, 'F', localtimestamp + interval '60 days', localtimestamp "
                       "+ interval '120 days', 9);"));
    struct Caso
    {
        const char *nome;
        int campanha;
        const char *reservadas;
    };
    const Caso casos[] = {
        {"every campaign in force: the two oldest of one, the expiry band of the other", 0,
         "1,2,4"},
        {"one campaign", 1, "1,2"},
        {"a campaign out of force reserves nothing", 2, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Called over db because the key 97 rows belong to the calling session. The expected lists
        // show each call replaces that session's earlier rows: "1,2" follows "1,2,4" with nothing
        // left over.
        db->exec(QStringLiteral(
                     "call quarn_pcp.pkg_lote_entrada__etiquetas_campanha_fifo(1, '3001', %1)")
                     .arg(c.campanha));
        // coalesce turns the no-row result of the expired campaign into an empty text instead of
        // NULL.
        EXPECT_EQ(
            um(QStringLiteral("select coalesce(string_agg(numero::text, ',' order by numero), '') "
                              "from quarn.clausula_in where chave = 97")),
            QString::fromLatin1(c.reservadas));
    }
    // the key belongs to the session that filled it
    EXPECT_EQ(v(QStringLiteral("select count(*) from quarn.clausula_in where chave = 97")),
              QStringLiteral("0"));
}

TEST_F(RotinasBancoTest, ComponentsOfAProductInAWarehouse)
{
    struct Caso
    {
        const char *nome;
        int produto, almoxarifado, recursivo;
        const char *componentes; // principal>component per row
    };
    // In warehouse 10, product 2 holds 3, 3 holds 4, and 4 holds 3 again. The recursive walk gives
    // 2>3 at the first level and 3>4 at the next, and adds no row for 4>3, so the loop ends.
    // Warehouse 11 has only 2>4. Product 1 has no composition at all.
    const Caso casos[] = {
        {"with the components' components, the loop back to a part cut", 2, 10, 1, "2>3,3>4"},
        {"first level only", 2, 10, 0, "2>3"},
        {"another warehouse, another composition", 2, 11, 1, "2>4"},
        {"no composition", 1, 10, 1, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Ordering by level and then by parent keeps the text stable when one level has several
        // rows.
        EXPECT_EQ(um(QStringLiteral("select coalesce(string_agg(sequencial_produto_principal || "
                                    "'>' || sequencial_produto, ',' "
                                    "order by nivel, sequencial_produto_principal), '') "
                                    "from quarn_ven.pkg_produto__ppl_composicao(%1, %2, %3)")
                         .arg(c.produto)
                         .arg(c.almoxarifado)
                         .arg(c.recursivo)),
                  QString::fromLatin1(c.componentes));
    }
}

// Product 1 has a gross weight of 20. Product 2 has none, so net 9 plus packaging 0.5 gives 9.5.
// Product 3 has neither, giving 0.
TEST_F(RotinasBancoTest, NominalWeightBlockHistoryAndReplicationSwitch)
{
    // registered gross weight; else net plus packaging; else nothing known
    EXPECT_EQ(um(QStringLiteral("select quarn_ven.peso_bruto_produto(1)::float8 || '|' || "
                                "quarn_ven.peso_bruto_produto(2)::float8 || '|' || "
                                "quarn_ven.peso_bruto_produto(3)::float8")),
              QStringLiteral("20|9.5|0"));

    // Box 1 is blocked twice: for temperature two days ago and for packaging yesterday. The view's
    // ordem 1 row is the newer block, so its message names motive E and sector QL.
    fresh->admin(
        QStringLiteral("insert into quarn_pcp.setor_bloqueio values (1, 'QL', 'Qualidade');"
                       "insert into quarn_pcp.motivo_bloqueio values (1, 'T', 'Temperatura'), (2, "
                       "'E', 'Embalagem');"
                       "insert into quarn_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, "
                       "id_setor_bloqueio, id_motivo_bloqueio, data) "
                       "values (1, 1, 1, localtimestamp - interval '2 days'), (1, 1, 2, "
                       "localtimestamp - interval '1 day');"));
    EXPECT_EQ(um(QStringLiteral("select mensagem_erro from quarn_pcp.v_hist_bloqueio_lote_entrada "
                                "where id_lote_entrada = 1 and ordem = 1")),
              QStringLiteral(
                  "Operação não permitida! Esse produto foi bloqueado pelo Setor: QL-Qualidade! "
                  "Pelo motivo: E-Embalagem! Verifique!"));

    // on only inside the transaction that switched it on
    db->startTransaction();
    // Switched on inside the transaction, the mode must read 1 in the same session, then 0 after
    // the explicit disable.
    db->exec(QStringLiteral("call quarn.pkg_rpl__enable_replication_mode()"));
    EXPECT_EQ(um(QStringLiteral("select quarn.pkg_rpl__replication_mode()")), QStringLiteral("1"));
    db->exec(QStringLiteral("call quarn.pkg_rpl__disable_replication_mode()"));
    EXPECT_EQ(um(QStringLiteral("select quarn.pkg_rpl__replication_mode()")), QStringLiteral("0"));
    db->exec(QStringLiteral("call quarn.pkg_rpl__enable_replication_mode()"));
    // It is rolled back while on; the next read shows the switch does not outlive its transaction.
    db->rollback();
    EXPECT_EQ(um(QStringLiteral("select quarn.pkg_rpl__replication_mode()")), QStringLiteral("0"));
}

} // namespace
