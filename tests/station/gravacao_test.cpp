// Recording a shipped box against the real server: what one call writes, the refusals
// under the lock (box shipped meanwhile, item total changed), the rule that a stock entry
// leaves stock once whoever writes, two stations racing for one box, a station killed in
// the middle of a group reading, and a recording inside the caller's open transaction.

#include "db_error.h"
#include "gravar_item_pedido_lote.h"
#include "test_db.h"

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <thread>

using namespace station;

namespace {

// Company 1, warehouse 10, romaneio 800 with order 80:
//   item 801: product 1 "2001" by weight, 1,000 kg ordered, box 20 kg nominal
//   item 802: product 2 "2002" by units, 10 ordered, counts boxes
//   item 803: product 3 "2003" by units, 30 ordered, counts the units in each box
//   item 804: product 1 again (another order line of the same product)
// Stock: 00000011101 (product 1, 19.8 kg), 00000012101 (product 1, 21.4 kg),
//        00000021101 (product 2), 00000031101 (product 3, 6 units per box).
const char *const kFixture = R"SQL(
insert into quarn_fis.empresa (codigo_empresa, razao_social) values (1, 'Um');
insert into quarn_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao)
values (10, 1, 'Câmara 1');
insert into quarn_ven.produto (sequencial_produto, codigo_produto, descricao,
                               tipo_unidade_medida, peso_bruto, apuracao_quantidade_expedida)
values (1, '2001', 'Alcatra', 'P', 20, 0), (2, '2002', 'Kit churrasco', 'U', 5, 0),
       (3, '2003', 'Hambúrguer', 'U', 4, 1);
insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa) values (800, 1);
insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio)
values (80, 1, 800);
insert into quarn_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,
                                   sequencial_produto, quantidade)
values (801, 80, 1, 1000), (802, 80, 2, 10), (803, 80, 3, 30), (804, 80, 1, 500);
insert into quarn_pcp.lote_entrada (id_lote_entrada, codigo_empresa, numero_caixa,
       sequencial_produto, codigo_almoxarifado, peso, quantidade)
values (11, 1, '00000011101', 1, 10, 19.8, 1), (12, 1, '00000012101', 1, 10, 21.4, 1),
       (21, 1, '00000021101', 2, 10, 5.1, 1), (31, 1, '00000031101', 3, 10, 4.2, 6);
)SQL";

class GravacaoTest : public testing_support::DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        fresh->admin(QString::fromUtf8(kFixture));
    }

    static ParametrosGravacao caixa(qlonglong item, const char *numero, const char *produto,
                                    double peso)
    {
        ParametrosGravacao p;
        p.sequencialItemPedido = item;
        p.numeroCaixa = QString::fromLatin1(numero);
        p.idLote = p.numeroCaixa;
        p.codigoProduto = QString::fromLatin1(produto);
        p.peso = peso;
        p.codigoAlmoxarifado = 10;
        p.nomeTerminal = QStringLiteral("DOCA01");
        p.dataProducao = QDateTime(QDate(2026, 12, 10), QTime(0, 0), Qt::UTC);
        return p;
    }

    QString v(const QString &sql) const { return fresh->adminValue(sql); }
    QString linhas() const
    {
        return v(QStringLiteral("select count(*) from quarn_ven.item_pedido_lote"));
    }

    // A second station: its own connection to the same database.
    struct Estacao2
    {
        PGconn *conn = nullptr;
        std::unique_ptr<data::Database> db;
        explicit Estacao2(const testing_support::FreshDatabase &f) : conn(f.connect())
        {
            db = std::make_unique<data::Database>();
            db->attach(conn);
        }
        ~Estacao2()
        {
            db.reset();
            PQfinish(conn);
        }
    };

    // Waits until the backend is blocked on a lock (no clock involved: it asks the server
    // until the server says so).
    void esperaBloqueado(int pid) const
    {
        for (int i = 0; i < 100000; ++i) {
            if (v(QStringLiteral("select count(*) from pg_stat_activity where pid = %1 "
                                 "and wait_event_type = 'Lock'")
                      .arg(pid)) == QLatin1String("1"))
                return;
            std::this_thread::yield();
        }
        FAIL() << "the second station never waited for the lock";
    }
};

TEST_F(GravacaoTest, OneCallRecordsTheBoxTheItemAndTheStockEntry)
{
    struct Caso
    {
        const char *nome;
        qlonglong item;
        const char *numero;
        const char *produto;
        double peso;
        qlonglong lote;
        double quantidadeLinha; // the row's quantity
        double pesado;          // the item's shipped total afterwards
        double restante;
    };
    const Caso casos[] = {
        {"weight item", 801, "00000011101", "2001", 19.8, 11, 1, 19.8, 980.2},
        {"unit item counting boxes", 802, "00000021101", "2002", 5.1, 21, 1, 1, 9},
        {"unit item counting units", 803, "00000031101", "2003", 4.2, 31, 6, 6, 24},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ParametrosGravacao p = caixa(c.item, c.numero, c.produto, c.peso);
        p.quantidade = 1;
        p.pesadoLido = 0;
        p.expedidoLido = 0;
        p.tara = 0.8;
        const quint64 antes = db->roundTrips();
        const ResultadoGravacao r = gravarItemPedidoLote(*db, p);
        EXPECT_EQ(db->roundTrips() - antes, 1u);
        ASSERT_EQ(r.situacao, SituacaoGravacao::Gravado);
        ASSERT_FALSE(r.idItemPedidoLote.isNull());
        EXPECT_DOUBLE_EQ(r.pesado, c.pesado);
        EXPECT_DOUBLE_EQ(r.restante, c.restante);
        EXPECT_DOUBLE_EQ(r.pesoExpedido, c.peso);
        EXPECT_EQ(r.expedido, 0);

        const QString id = r.idItemPedidoLote.toString();
        EXPECT_EQ(
            v(QStringLiteral("select concat_ws('|', sequencial_item_pedido, numero_caixa, "
                             "id_lote, peso, quantidade, sequencial_produto, codigo_almoxarifado, "
                             "nome_terminal, tara, id_lote_entrada, importado, estoque_pendente) "
                             "from quarn_ven.item_pedido_lote where id_item_pedido_lote = %1")
                  .arg(id)),
            QStringLiteral("%1|%2|%2|%3|%4|%5|10|DOCA01|0.800|%6|0|f")
                .arg(c.item)
                .arg(QString::fromLatin1(c.numero))
                .arg(QString::number(c.peso, 'f', 3))
                .arg(QString::number(c.quantidadeLinha, 'f', 3))
                .arg(c.lote == 11   ? 1
                     : c.lote == 21 ? 2
                                    : 3)
                .arg(c.lote));
        // the stock entry left stock and names its shipment row
        EXPECT_EQ(v(QStringLiteral("select expedido || '|' || id_item_pedido_lote from "
                                   "quarn_pcp.lote_entrada where id_lote_entrada = %1")
                        .arg(c.lote)),
                  QStringLiteral("1|%1").arg(id));
        // the item's columns the grids read
        EXPECT_EQ(
            v(QStringLiteral("select quantidade_expedido::float8 || '|' || peso_expedido::float8 "
                             "from quarn_ven.item_pedido where sequencial_item_pedido = %1")
                  .arg(c.item)),
            QStringLiteral("%1|%2").arg(c.quantidadeLinha).arg(c.peso));
    }

    // a second box on the weight item adds up, and the sequence gives the row's number
    ParametrosGravacao p = caixa(801, "00000012101", "2001", 21.4);
    p.pesadoLido = 19.8;
    const ResultadoGravacao r = gravarItemPedidoLote(*db, p);
    ASSERT_EQ(r.situacao, SituacaoGravacao::Gravado);
    EXPECT_DOUBLE_EQ(r.pesado, 41.2);
    EXPECT_DOUBLE_EQ(r.quantidadeExpedido, 2);
    EXPECT_EQ(v(QStringLiteral("select count(*) from quarn_pcp.lote_entrada "
                               "where expedido = 1 and id_item_pedido_lote is not null")),
              QStringLiteral("4"));
}

TEST_F(GravacaoTest, ClosingTheItemWithOrWithoutTheBox)
{
    // a triangular operation: the order is the local export of a reception of type X
    fresh->admin(QStringLiteral(
        "insert into quarn_ven.recepcao_produto (id_recepcao_produto, tipo, "
        "sequencial_pedido_export_local) "
        "values (1, 'X', 80), (2, 'N', 80);"
        "insert into quarn_ven.container_produto (sequencial_item_pedido) values (802);"));

    struct Caso
    {
        const char *nome;
        bool aceita;
        qlonglong item;
        const char *numero;
        const char *linhas;     // shipment rows afterwards
        const char *triangular; // reception 1's flag afterwards
    };
    const Caso casos[] = {
        {"refused and closed: nothing recorded, the item closes", false, 801, "00000011101", "0",
         "0"},
        {"accepted and closed, container of a triangular reception", true, 802, "00000021101", "1",
         "1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ParametrosGravacao p = caixa(c.item, c.numero, "2001", 5.1); // its stock weight
        p.aceita = c.aceita;
        p.encerra = true;
        const ResultadoGravacao r = gravarItemPedidoLote(*db, p);
        ASSERT_EQ(r.situacao, SituacaoGravacao::Gravado);
        EXPECT_EQ(r.expedido, 1);
        EXPECT_EQ(r.idItemPedidoLote.isNull(), !c.aceita);
        EXPECT_EQ(
            v(QStringLiteral(
                  "select expedido from quarn_ven.item_pedido where sequencial_item_pedido = %1")
                  .arg(c.item)),
            QStringLiteral("1"));
        EXPECT_EQ(v(QStringLiteral("select count(*) from quarn_ven.item_pedido_lote where "
                                   "sequencial_item_pedido = %1")
                        .arg(c.item)),
                  QString::fromLatin1(c.linhas));
        EXPECT_EQ(v(QStringLiteral("select triangular_expedida from quarn_ven.recepcao_produto "
                                   "where id_recepcao_produto = 1")),
                  QString::fromLatin1(c.triangular));
    }
    // a reception that is not triangular is never touched, and the box refused stays in stock
    EXPECT_EQ(v(QStringLiteral("select triangular_expedida from quarn_ven.recepcao_produto where "
                               "id_recepcao_produto = 2")),
              QStringLiteral("0"));
    EXPECT_EQ(
        v(QStringLiteral("select expedido from quarn_pcp.lote_entrada where id_lote_entrada = 11")),
        QStringLiteral("0"));
}

TEST_F(GravacaoTest, BoxShippedMeanwhileIsRefusedAndNothingIsRecorded)
{
    ASSERT_EQ(gravarItemPedidoLote(*db, caixa(801, "00000011101", "2001", 19.8)).situacao,
              SituacaoGravacao::Gravado);

    struct Caso
    {
        const char *nome;
        QVariant lote; // the stock entry the station names
    };
    const Caso casos[] = {
        {"the station names the shipped stock entry", 11},
        {"the station names none: found by the box number", QVariant()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ParametrosGravacao p = caixa(804, "00000011101", "2001", 19.8);
        p.idLoteEntrada = c.lote;
        p.encerra = true;
        const ResultadoGravacao r = gravarItemPedidoLote(*db, p);
        ASSERT_EQ(r.situacao, SituacaoGravacao::JaExpedido);
        EXPECT_EQ(r.pedido, QStringLiteral("80"));
        EXPECT_EQ(r.romaneio, QStringLiteral("800"));
        EXPECT_TRUE(r.dataMovimentacao.isValid());
        EXPECT_EQ(linhas(), QStringLiteral("1"));
        // not even the closing asked with it
        EXPECT_EQ(
            v(QStringLiteral("select expedido || '|' || peso_expedido from quarn_ven.item_pedido "
                             "where sequencial_item_pedido = 804")),
            QStringLiteral("0|0.000"));
    }

    // the raw refusal carries its own SQLSTATE
    try {
        db->exec(QStringLiteral("select * from quarn_ven.grava_item_pedido_lote(1, 0, 804, null, "
                                "'00000011101', 19.8, '00000011101', null, '2001', 1, null, 10, 0, "
                                "null, null, null, 0, null, 11, null, null)"));
        FAIL() << "a shipped stock entry was recorded again";
    } catch (const data::DbError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("EXP10"));
        EXPECT_TRUE(e.detail().startsWith(QStringLiteral("80;800;"))) << e.detail().toStdString();
    }
}

TEST_F(GravacaoTest, ItemChangedSinceTheDecisionIsRefused)
{
    ASSERT_EQ(gravarItemPedidoLote(*db, caixa(801, "00000011101", "2001", 19.8)).situacao,
              SituacaoGravacao::Gravado);

    struct Caso
    {
        const char *nome;
        QVariant pesado, expedido;
        SituacaoGravacao esperado;
    };
    const Caso casos[] = {
        {"the station saw nothing shipped", 0, 0, SituacaoGravacao::TotalMudou},
        {"the station saw the item closed", 19.8, 1, SituacaoGravacao::TotalMudou},
        {"the station saw the figures as they are", 19.8, 0, SituacaoGravacao::Gravado},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString antes = linhas();
        ParametrosGravacao p = caixa(801, "00000012101", "2001", 21.4);
        p.pesadoLido = c.pesado;
        p.expedidoLido = c.expedido;
        p.encerra = true;
        const ResultadoGravacao r = gravarItemPedidoLote(*db, p);
        ASSERT_EQ(r.situacao, c.esperado);
        if (c.esperado == SituacaoGravacao::TotalMudou) {
            EXPECT_DOUBLE_EQ(r.pesadoAtual.toDouble(), 19.8);
            EXPECT_EQ(r.expedidoAtual.toInt(), 0);
            EXPECT_EQ(linhas(), antes);
            EXPECT_EQ(
                v(QStringLiteral(
                    "select expedido from quarn_pcp.lote_entrada where id_lote_entrada = 12")),
                QStringLiteral("0"));
            EXPECT_EQ(v(QStringLiteral("select expedido from quarn_ven.item_pedido where "
                                       "sequencial_item_pedido = 801")),
                      QStringLiteral("0"));
        } else {
            EXPECT_DOUBLE_EQ(r.pesado, 41.2);
            EXPECT_EQ(r.expedido, 1);
        }
    }
}

TEST_F(GravacaoTest, DatabaseRefusesASecondLiveShipmentOfOneStockEntry)
{
    ASSERT_EQ(gravarItemPedidoLote(*db, caixa(801, "00000011101", "2001", 19.8)).situacao,
              SituacaoGravacao::Gravado);
    // another writer, bypassing the function: a login role may not write the table at all,
    // and whoever may (the suite's administrator) meets the unique index
    const QString segunda = QStringLiteral(
        "insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, "
        "numero_caixa, peso, id_lote_entrada) values (804, '00000011101', 19.8, 11)");
    try {
        db->exec(segunda);
        FAIL() << "a login role wrote a shipment row directly";
    } catch (const data::DbError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("42501"));
    }
    try {
        fresh->admin(segunda);
        FAIL() << "a second live shipment of one stock entry was accepted";
    } catch (const std::exception &e) {
        EXPECT_NE(std::string(e.what()).find("item_pedido_lote_uma_saida"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(linhas(), QStringLiteral("1"));
    // a shipment whose box came back through a reception no longer counts as live
    fresh->admin(
        QStringLiteral("insert into quarn_ven.item_recepcao_produto (id_item_recepcao_produto, "
                       "numero_caixa) values (1, '00000011101');"
                       "update quarn_ven.item_pedido_lote set id_item_recepcao_produto = 1;"));
    fresh->admin(segunda);
    EXPECT_EQ(linhas(), QStringLiteral("2"));
}

TEST_F(GravacaoTest, TwoStationsRacingForOneBoxRecordItOnce)
{
    struct Caso
    {
        const char *nome;
        bool primeiraConfirma; // the first station commits (or its reading is rolled back)
        SituacaoGravacao segunda;
    };
    const Caso casos[] = {
        {"the first commits: the second is told the box is shipped", true,
         SituacaoGravacao::JaExpedido},
        {"the first rolls back: the second records it", false, SituacaoGravacao::Gravado},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        fresh->admin(QStringLiteral(
            "update quarn_pcp.lote_entrada set expedido = 0, id_item_pedido_lote = null where "
            "id_lote_entrada = 12;"
            "delete from quarn_ven.item_pedido_lote where numero_caixa = '00000012101';"
            "update quarn_ven.item_pedido_expedicao set caixas = 0, peso = 0, quantidade = 0;"
            "update quarn_ven.item_pedido set quantidade_expedido = 0, peso_expedido = 0;"));
        Estacao2 outra(*fresh);
        const int pidOutra = PQbackendPID(outra.conn);

        // the first station holds the box inside its open transaction
        db->startTransaction();
        ASSERT_EQ(gravarItemPedidoLote(*db, caixa(801, "00000012101", "2001", 21.4)).situacao,
                  SituacaoGravacao::Gravado);

        ResultadoGravacao daOutra;
        std::string erro;
        std::thread t([&] {
            try {
                daOutra = gravarItemPedidoLote(*outra.db, caixa(804, "00000012101", "2001", 21.4));
            } catch (const std::exception &e) {
                erro = e.what();
            }
        });
        esperaBloqueado(pidOutra);
        if (c.primeiraConfirma)
            db->commit();
        else
            db->rollback();
        t.join();

        ASSERT_EQ(erro, std::string());
        EXPECT_EQ(daOutra.situacao, c.segunda);
        EXPECT_EQ(v(QStringLiteral("select count(*) from quarn_ven.item_pedido_lote where "
                                   "numero_caixa = '00000012101'")),
                  QStringLiteral("1"));
        EXPECT_EQ(
            v(QStringLiteral(
                "select l.sequencial_item_pedido from quarn_ven.item_pedido_lote l "
                "join quarn_pcp.lote_entrada e on e.id_item_pedido_lote = l.id_item_pedido_lote "
                "where e.id_lote_entrada = 12 and e.expedido = 1")),
            c.primeiraConfirma ? QStringLiteral("801") : QStringLiteral("804"));
    }
}

TEST_F(GravacaoTest, KilledStationLeavesNothingOfItsOpenGroupReading)
{
    const int pid = PQbackendPID(conn);
    db->startTransaction(); // a hook rack: several boxes, one transaction
    ParametrosGravacao p = caixa(801, "00000011101", "2001", 19.8);
    p.lendoGancheira = true;
    p.idLoteEntrada = 11;
    p.taraTotal = 0;
    ASSERT_EQ(gravarItemPedidoLote(*db, p).situacao, SituacaoGravacao::Gravado);
    ASSERT_EQ(gravarItemPedidoLote(*db, caixa(801, "00000012101", "2001", 21.4)).situacao,
              SituacaoGravacao::Gravado);

    fresh->admin(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
    EXPECT_THROW(db->commit(), data::DbError);

    EXPECT_EQ(linhas(), QStringLiteral("0"));
    EXPECT_EQ(v(QStringLiteral("select count(*) from quarn_pcp.lote_entrada where expedido = 1 "
                               "or id_item_pedido_lote is not null")),
              QStringLiteral("0"));
    EXPECT_EQ(v(QStringLiteral(
                  "select quantidade_expedido || '|' || peso_expedido from quarn_ven.item_pedido "
                  "where sequencial_item_pedido = 801")),
              QStringLiteral("0.000|0.000"));
    EXPECT_EQ(
        v(QStringLiteral("select count(*) from quarn_ven.item_pedido_expedicao where caixas <> 0")),
        QStringLiteral("0"));
}

TEST_F(GravacaoTest, InsideTheCallersTransactionNothingShowsUntilItCommits)
{
    struct Caso
    {
        const char *nome;
        bool confirma;
        const char *linhasDepois;
    };
    const Caso casos[] = {{"the caller commits", true, "2"}, {"the caller rolls back", false, "0"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        fresh->admin(QStringLiteral(
            "update quarn_pcp.lote_entrada set expedido = 0, id_item_pedido_lote = null, "
            "tara_total = 0;"
            "delete from quarn_ven.item_pedido_lote;"
            "update quarn_ven.item_pedido_expedicao set caixas = 0, peso = 0, quantidade = 0;"
            "update quarn_ven.item_pedido set quantidade_expedido = 0, peso_expedido = 0;"));
        db->startTransaction();
        ParametrosGravacao p = caixa(801, "00000011101", "2001", 19.8);
        p.lendoGancheira = true;
        p.idLoteEntrada = 11;
        p.taraTotal = 3.5;
        ASSERT_EQ(gravarItemPedidoLote(*db, p).situacao, SituacaoGravacao::Gravado);
        const ResultadoGravacao r =
            gravarItemPedidoLote(*db, caixa(801, "00000012101", "2001", 21.4));
        ASSERT_EQ(r.situacao, SituacaoGravacao::Gravado);
        EXPECT_DOUBLE_EQ(r.pesado, 41.2); // the caller's own transaction sees its boxes
        EXPECT_TRUE(db->inTransaction());
        // another session sees none of it yet
        EXPECT_EQ(linhas(), QStringLiteral("0"));
        EXPECT_EQ(v(QStringLiteral(
                      "select tara_total from quarn_pcp.lote_entrada where id_lote_entrada = 11")),
                  QStringLiteral("0.000"));
        if (c.confirma)
            db->commit();
        else
            db->rollback();
        EXPECT_EQ(linhas(), QString::fromLatin1(c.linhasDepois));
        EXPECT_EQ(v(QStringLiteral(
                      "select tara_total from quarn_pcp.lote_entrada where id_lote_entrada = 11")),
                  c.confirma ? QStringLiteral("3.500") : QStringLiteral("0.000"));
    }
}

} // namespace
