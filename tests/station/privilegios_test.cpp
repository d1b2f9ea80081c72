// Least privilege: an operator who logs in with psql and their password can write none of the
// rights, stock, shipments or shipping logs, neither directly nor by calling the recording
// function with what the station would refuse, while the station itself (the dispatcher's
// and the operator's) still ships, releases with a supervisor's password and logs.

#include "leitura_fixture.h"

#include "autenticacao.h"
#include "b_contar.h"
#include "datamodule.h"
#include "global_library.h"

#include <libpq-fe.h>

namespace {

using station::Estacao;

// Runs the box fixture with two real people, an operator without rights and a supervisor with all
// three. It also opens a raw libpq connection as the operator with their password. Tests either
// use that connection the way a person at psql would, or run a station on it through
// abreComoOperador.
class PrivilegiosTest : public EntradaTest
{
protected:
    void SetUp() override
    {
        EntradaTest::SetUp();
        // people of the plant: login roles of the cluster (shared by the tests running at the
        // same time: whoever comes first makes them) and their employee rows
        testing_support::FreshDatabase::adminServer(QStringLiteral(R"(DO $$
            DECLARE
                p record;
            BEGIN
                FOR p IN SELECT * FROM (VALUES ('OPERADOR', 'operador'),
                                               ('SUPERVISOR', 'supervisor')) AS x(nome, senha) LOOP
                    BEGIN
                        EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE quarn_user, quarn_senha',
                                       p.nome, p.senha);
                    EXCEPTION WHEN duplicate_object OR unique_violation THEN
                        NULL;
                    END;
                END LOOP;
            END $$)"));
        // Employee 101 has none of the rights and 102 has all three; username ties each row to its
        // login role.
        fresh->admin(
            QStringLiteral("insert into quarn_rh.funcionario (codigo_funcionario, nome, username, "
                           "liberar_expedicao, permite_liberar_carga_exp, encerrar_item_expedicao) "
                           "values (101, 'Otávio Operador', 'OPERADOR', 0, 0, 0), "
                           "       (102, 'Sílvia Supervisora', 'SUPERVISOR', 1, 1, 1)"));
        // The operator's raw connection lives for the whole test and is finished in TearDown.
        oper = conecta(QStringLiteral("OPERADOR"), QStringLiteral("operador"));
    }
    void TearDown() override
    {
        // The station goes first, then its Database, and only after both is the connection under
        // them finished.
        estacaoOperador.reset();
        dbOperador.reset();
        if (oper)
            PQfinish(oper);
        EntradaTest::TearDown();
    }

    // A connection as a person, over the cluster's socket, with their password.
    PGconn *conecta(const QString &usuario, const QString &senha) const
    {
        // No host is given, so libpq uses its default socket. The values are not quoted, so they
        // must contain no spaces.
        const QByteArray info = QStringLiteral("dbname=%1 user=%2 password=%3")
                                    .arg(fresh->name(), usuario, senha)
                                    .toUtf8();
        PGconn *c = PQconnectdb(info.constData());
        // EXPECT rather than ASSERT, so the connection is returned even on failure and TearDown
        // still finishes it.
        EXPECT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
        // The tests are about what a person can do with their password, so a login that asked for
        // no password fails here.
        EXPECT_TRUE(PQconnectionUsedPassword(c)) << "the server let the person in unasked";
        return c;
    }

    // The SQLSTATE of a statement on a connection ("" when it succeeded).
    static QString sqlstate(PGconn *c, const QString &sql, QString *mensagem = nullptr)
    {
        PGresult *r = PQexec(c, sql.toUtf8().constData());
        const auto status = PQresultStatus(r);
        QString estado;
        // A command and a query that returns rows both count as success and leave estado empty.
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            estado = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE));
            if (mensagem)
                *mensagem = QString::fromUtf8(PQresultErrorMessage(r));
        }
        PQclear(r);
        return estado;
    }

    // Everything an operator must not be able to change, in one digest.
    QString protegido() const
    {
        // Each row is turned into text with a one-letter table prefix and sorted before hashing.
        // The digest therefore does not depend on scan order, and any insert, update or delete in
        // these eight tables changes it.
        return v(QStringLiteral(R"(
            select md5(string_agg(x, '|' order by x)) from (
                select 'f' || row(f.*)::text from quarn_rh.funcionario f
                union all select 'l' || row(l.*)::text from quarn_pcp.lote_entrada l
                union all select 'i' || row(i.*)::text from quarn_ven.item_pedido i
                union all select 'p' || row(p.*)::text from quarn_ven.item_pedido_lote p
                union all select 'g' || row(g.*)::text from quarn_ven.item_pedido_log g
                union all select 'r' || row(r.*)::text from quarn_ven.romaneio_log r
                union all select 'c' || row(c.*)::text from quarn_ven.log_permissao_carga_exp c
                union all select 'e' || row(e.*)::text from quarn.log_leitura_etiqueta e) t(x))"));
    }

    // The recording function called by hand: a box of item 711 (open) or 721 (closed).
    static QString grava(int item, int caixaN, const QString &peso, const QString &loteEntrada,
                         const QString &autorizacao = QStringLiteral("null"))
    {
        // %2 is the box number and appears twice. loteEntrada and autorizacao are pasted as SQL,
        // so callers pass null or an already quoted string.
        return QStringLiteral("select * from quarn_ven.grava_item_pedido_lote(1, 0, %1, null, "
                              "'%2', %3, '%2', null, 'P1', 1, null, 1, 0, 'DOCA01', null, null, "
                              "0, null, %4, null, null, %5, '(LIBERACAO)')")
            .arg(item)
            .arg(caixa(caixaN), peso, loteEntrada, autorizacao);
    }

    // The station as the operator runs it: the module's session on the operator's connection.
    Estacao &abreComoOperador()
    {
        // The old station goes before the Database it was built on.
        estacaoOperador.reset();
        dbOperador.reset();
        dbOperador = std::make_unique<data::Database>();
        data::TDataModule_Library passos;
        // The library's after-connect step runs while the raw connection is attached.
        dbOperador->afterConnect = [&passos](data::Database &d) {
            passos.Database1AfterConnect(d);
        };
        dbOperador->attach(oper);
        // Cleared at once, because the lambda refers to passos, a local that dies when this method
        // returns.
        dbOperador->afterConnect = {};
        estacaoOperador = std::make_unique<Estacao>(*dbOperador, operador);
        // The station opens on romaneio 700 at DOCA01 and is moved to order 71.
        estacaoOperador->abrir(station::lerContextoConsole(*dbOperador, 700, "DOCA01"));
        estacaoOperador->gradePedidos().locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 71);
        return *estacaoOperador;
    }

    PGconn *oper = nullptr;
    std::unique_ptr<data::Database> dbOperador;
    std::unique_ptr<Estacao> estacaoOperador;
};

TEST_F(PrivilegiosTest, AnOperatorAtTheDatabaseCannotWriteRightsStockShipmentsOrLogs)
{
    // the operator's own token proves who they are, not a right they lack
    const QString propria = [this] {
        // The operator's own token, taken on their connection. Some cases below try to spend it
        // where that must be refused.
        PGresult *r = PQexec(oper, "select quarn.emite_autorizacao()");
        const QString t = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        return t;
    }();
    ASSERT_FALSE(propria.isEmpty());

    struct Caso
    {
        const char *nome;
        QString sql;
        const char *sqlstate;
    };
    // 42501 is PostgreSQL's insufficient_privilege. The forged weights are refused with the
    // function's own EXP12 instead, and item 721, which is closed, refuses a missing, made-up or
    // self-issued release.
    const Caso casos[] = {
        {"giving oneself supervisor rights",
         "update quarn_rh.funcionario set liberar_expedicao = 1, permite_liberar_carga_exp = 1 "
         "where username = 'OPERADOR'",
         "42501"},
        {"a new employee row with every right",
         "insert into quarn_rh.funcionario (codigo_funcionario, nome, username, liberar_expedicao)"
         " values (900, 'Eu', 'OPERADOR2', 1)",
         "42501"},
        {"a stock entry's weight by hand",
         "update quarn_pcp.lote_entrada set peso = 0.001 where id_lote_entrada = 1", "42501"},
        {"a stock entry out of nowhere",
         "insert into quarn_pcp.lote_entrada (codigo_empresa, numero_caixa, sequencial_produto, "
         "peso) values (1, '99999999101', 1, 20)",
         "42501"},
        {"a box taken out of stock by hand",
         "update quarn_pcp.lote_entrada set expedido = 1 where id_lote_entrada = 1", "42501"},
        {"a shipment row by hand",
         "insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, numero_caixa, peso) "
         "values (711, 'X', 0.001)",
         "42501"},
        {"shipment rows rewritten", "update quarn_ven.item_pedido_lote set peso = 0.001", "42501"},
        {"an item's shipped totals by hand",
         "update quarn_ven.item_pedido set peso_expedido = 0, quantidade_expedido = 0, "
         "expedido = 0 where sequencial_item_pedido = 721",
         "42501"},
        {"an item's totals through the suite's routine",
         "call quarn_ven.pkg_item_pedido_lote__atualiza_item_pedido(711, 1)", "42501"},
        {"a release log row by hand",
         "insert into quarn_ven.item_pedido_log (id_item_pedido_log, sequencial_item_pedido, "
         "username, descricao, liberacao) values (9999, 711, 'SUPERVISOR', '(LIBERACAO)', 1)",
         "42501"},
        {"the romaneio's log by hand",
         "insert into quarn_ven.romaneio_log (sequencial_romaneio, usuario_inicio) values (700, "
         "'SUPERVISOR')",
         "42501"},
        {"a load release by hand",
         "insert into quarn_ven.log_permissao_carga_exp (sequencial_romaneio, id_pesagem, usuario,"
         " motivo_liberacao) select 700, id_pesagem, 'SUPERVISOR', 'x' from quarn_ven.romaneio "
         "where sequencial_romaneio = 700",
         "42501"},
        {"a label-reading log row by hand",
         "insert into quarn.log_leitura_etiqueta (id_log_leitura_etiqueta, usuario, data) "
         "values (1, 'SUPERVISOR', localtimestamp)",
         "42501"},
        {"reading the authorisations handed out", "select * from quarn.autorizacao", "42501"},
        {"spending a token without the recording",
         QStringLiteral("select quarn.consome_autorizacao('%1', null, null, null)").arg(propria),
         "42501"},
        {"becoming the functions' owner", "set role quarn_dono", "42501"},
        {"a carcass weight on a box that is no carcass",
         "select quarn_pcp.setar_peso_expedido_lote_entrada(1, 0.001)", "42501"},
        {"a forged weight through the recording function", grava(711, 1, "0.001", "1"), "EXP12"},
        {"a forged weight, the stock entry found by its box number", grava(711, 1, "0.001", "null"),
         "EXP12"},
        {"a box on a closed item without a release", grava(721, 2, "19.8", "2"), "42501"},
        {"a box on a closed item with a made-up release",
         grava(721, 2, "19.8", "2", "'feito-a-mao'"), "42501"},
        {"a box on a closed item released by the operator themself",
         grava(721, 2, "19.8", "2", QStringLiteral("'%1'").arg(propria)), "42501"},
    };
    // The digest is taken once, before all cases, so a write by any case shows up in every check
    // after it.
    const QString antes = protegido();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QString mensagem;
        // The server's message is printed on a mismatch, so a wrong SQLSTATE shows its reason.
        EXPECT_EQ(sqlstate(oper, c.sql, &mensagem), QString::fromLatin1(c.sqlstate))
            << mensagem.toStdString();
        EXPECT_EQ(protegido(), antes) << "something was written";
    }
}

TEST_F(PrivilegiosTest, TheStationStillShipsReleasesAndLogsAsTheDispatcherAndAsTheOperator)
{
    // the dispatcher's station
    Estacao &despacho = naOrdem71();
    // The dispatcher's station runs on the fixture's own connection.
    despacho.recebeCodigo(caixa(1));
    EXPECT_TRUE(despacho.ultimaLeitura().gravou) << despacho.ultimaLeitura().mensagem.toStdString();

    // the operator's station: a box, the romaneio's log and a label-reading log in their name
    Estacao &e = abreComoOperador();
    // Box 2 goes through the operator's connection under the same rules.
    e.recebeCodigo(caixa(2));
    EXPECT_TRUE(e.ultimaLeitura().gravou) << e.ultimaLeitura().mensagem.toStdString();
    EXPECT_EQ(caixasExpedidas(), 2);
    // a box leaving its shelf slot, and one of a pallet that comes apart when a box ships
    fresh->admin("insert into quarn_pcp.item_prateleira (id_item_prateleira, codigo_empresa, rua,"
                 " prateleira, nivel, posicao, id_lote_entrada) values (7, 1, 'A', 1, 1, 1, 5);"
                 "update quarn_pcp.pallet set desmontar_automatico = 1 where id_pallet = 10");
    // Box 5 is in shelf slot 7, and box 11 is on pallet 10 with boxes 12 and 13, which is now set
    // to come apart when a box ships.
    for (int n : {5, 11}) {
        e.recebeCodigo(caixa(n));
        EXPECT_TRUE(e.ultimaLeitura().gravou) << n << e.ultimaLeitura().mensagem.toStdString();
    }
    // Shipping box 5 empties the slot while its shipment row keeps slot 7, so the query gives
    // "livre 7".
    EXPECT_EQ(v("select coalesce(p.id_lote_entrada::text, 'livre') || ' ' || l.id_item_prateleira"
                " from quarn_pcp.item_prateleira p join quarn_ven.item_pedido_lote l"
                " on l.id_lote_entrada = 5 where p.id_item_prateleira = 7"),
              "livre 7");
    // Shipping box 11 marks pallet 10 as taken apart and frees all three of its boxes, so the
    // query gives "1 0".
    EXPECT_EQ(v("select desmontado || ' ' || (select count(*) from quarn_pcp.lote_entrada"
                " where id_pallet = 10) from quarn_pcp.pallet where id_pallet = 10"),
              "1 0");
    EXPECT_EQ(caixasExpedidas(), 4);
    // Both logs are written through the operator's Database, so both rows carry OPERADOR.
    romaneio::registrarInicioExpedicao(*dbOperador, 700);
    data::GravaLogLeituraEtiqueta(*dbOperador, QStringLiteral("700"), caixa(2),
                                  QStringLiteral("DOCA01"), data::EXPEDICAO);
    EXPECT_EQ(
        v("select usuario_inicio from quarn_ven.romaneio_log where sequencial_romaneio = 700"),
        "OPERADOR");
    EXPECT_EQ(v("select usuario || ' ' || codbar from quarn.log_leitura_etiqueta"),
              "OPERADOR " + caixa(2));

    // the item is closed: the supervisor types their password at the operator's station and
    // the release is recorded in the supervisor's name
    fresh->admin(
        "update quarn_ven.item_pedido set expedido = 1 where sequencial_item_pedido = 711");
    QString autorizacao;
    // A new script: the operator answers tag 1, and the supervisor's name is offered for the
    // password.
    operador = station::OperadorRoteiro();
    operador.tags = {1};
    operador.supervisores = {QStringLiteral("SUPERVISOR")};
    operador.autoriza = [this, &autorizacao](const QString &usuario) {
        QString senha = QStringLiteral("supervisor");
        // Authentication runs on the operator's connection but with the supervisor's name and
        // password, so the release is recorded as the supervisor's.
        const std::optional<romaneio::Login> login = romaneio::autenticar(oper, usuario, senha);
        EXPECT_TRUE(login.has_value());
        autorizacao = login ? login->autorizacao : QString();
        return autorizacao;
    };
    // A new station on the operator's connection, opened after item 711 was closed.
    Estacao &f = abreComoOperador();
    f.recebeCodigo(caixa(3));
    EXPECT_TRUE(f.ultimaLeitura().gravou) << f.ultimaLeitura().mensagem.toStdString();
    EXPECT_EQ(caixasExpedidas(), 5);
    EXPECT_EQ(
        v("select username || ' ' || liberacao || ' ' || descricao from quarn_ven.item_pedido_log"
          " where sequencial_item_pedido = 711 and liberacao = 1"),
        "SUPERVISOR 1 (LIBERACAO) - PRODUTO : P1 - PEDIDO : 9071");

    // the release was spent on that box: played again by hand, it releases nothing
    ASSERT_FALSE(autorizacao.isEmpty());
    QString mensagem;
    // Replaying the spent token on box 4 is refused, and the count stays at five.
    EXPECT_EQ(sqlstate(oper, grava(711, 4, "19.8", "4", "'" + autorizacao + "'"), &mensagem),
              "42501")
        << mensagem.toStdString();
    EXPECT_EQ(caixasExpedidas(), 5);
}

} // namespace

namespace {

TEST_F(PrivilegiosTest, TheOperatorsLoginBindsThemToTheStationsSessionOnly)
{
    // the operator proves their password at "Detalhes": the token comes from their own
    // connection, and the station's shared connection (the dispatcher's) spends it
    QString senha = QStringLiteral("operador");
    // The token is issued on the operator's own connection, not on the station's.
    const std::optional<romaneio::Login> login =
        romaneio::autenticar(oper, QStringLiteral("OPERADOR"), senha);
    ASSERT_TRUE(login.has_value());
    // The operator of the dispatcher's session, read before the token is spent.
    const QString despacho =
        db->exec(QStringLiteral("SELECT quarn.operador()")).value(0, 0).toString();
    // Spending the token on the station's shared connection makes that session act as OPERADOR.
    EXPECT_EQ(db->exec(QStringLiteral("SELECT quarn.assume_operador($1)"),
                       {{login->autorizacao, data::FieldType::String}})
                  .value(0, 0)
                  .toString(),
              "OPERADOR");
    EXPECT_EQ(db->exec(QStringLiteral("SELECT quarn.operador()")).value(0, 0).toString(),
              "OPERADOR");

    // another session is not the operator's, not even by borrowing the station's key
    PGconn *outra = fresh->connect();
    // The station's session key is set on another connection. Setting it succeeds, yet that
    // session still does not act as the operator.
    const QString chave =
        db->exec(QStringLiteral("SELECT quarn.sessao_id()")).value(0, 0).toString();
    EXPECT_EQ(sqlstate(outra, QStringLiteral("set quarn.sessao = '%1'").arg(chave)), "");
    PGresult *r = PQexec(outra, "select quarn.operador()");
    EXPECT_NE(QString::fromUtf8(PQgetvalue(r, 0, 0)), "OPERADOR");
    PQclear(r);
    // nor by spending the same login again
    EXPECT_EQ(
        sqlstate(outra,
                 QStringLiteral("select quarn.assume_operador('%1')").arg(login->autorizacao)),
        "42501");
    PQfinish(outra);
    // Before the token was spent, the dispatcher's session already had an operator of its own, and
    // it was not OPERADOR.
    EXPECT_FALSE(despacho.isEmpty());
    EXPECT_NE(despacho, "OPERADOR");
}

} // namespace
