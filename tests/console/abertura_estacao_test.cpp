#include "acoes_console.h"
#include "b_contar.h"
#include "console_fixture.h"
#include "datamodule.h"
#include "db_error.h"
#include "test_db.h"
#include "verificar_pesagem.h"

#include <QThread>

#include <libpq-fe.h>

#include <thread>

using namespace romaneio;
using testing_support::DbTest;
using testing_support::ScriptedPrompter;

// One truck weighed in: weighing 5 of plate ABC1D23, whose fleet type tolerates 50 kg above
// the entry; below it, the company's 100 kg apply. Romaneios 10 and 20 wait for it; orders of
// romaneio 10 belong to a category that requires the weighbridge check.
class PesagemTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        fresh->admin(R"(
            insert into quarn_fis.empresa (codigo_empresa, razao_social) values (1, 'E');
            insert into quarn_ven.parametros (codigo_empresa, peso_maximo_balancao, peso_minimo_balancao)
                values (1, 100, 100);
            insert into quarn_pec.categoria_pesagem values (1, 'Exp', 1);
            insert into quarn_fro.tipo_frota (id_tipo_frota, descricao, peso_maximo_frota_balancao)
                values (1, 'Truck', 50);
            insert into quarn_fro.equipamento (codigo_equipamento, numero_placa, id_tipo_frota)
                values (1, 'ABC1D23', 1);
            insert into quarn_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, placa, tara)
                values (5, 1, 1, 'ABC1D23', 9000), (6, 1, 1, 'XYZ9K88', 9000);
            insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido)
                values (10, 1, 1), (20, 1, 1);
            insert into quarn_ven.categoria_pedido (sequencial_categoria_pedido, descricao,
                                                    obriga_conferencia_pesagem)
                values (1, 'Balança', 1), (2, 'Livre', 0);
            insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio,
                                          sequencial_categoria_pedido)
                values (1, 1, 10, 1), (2, 1, 20, 2);
        )");
    }

    // The weighing the romaneio holds now, or "null".
    QString pesagemDo(qlonglong romaneio)
    {
        return fresh->adminValue(
            QStringLiteral("select coalesce(id_pesagem::text, 'null') from quarn_ven.romaneio "
                           "where sequencial_romaneio = %1")
                .arg(romaneio));
    }

    // Runs the weighing check as a console whose dispatcher picks `escolhida`; the message
    // that stopped it, or empty when the romaneio may be loaded.
    QString verifica(data::Database &banco, qlonglong romaneio, qlonglong escolhida,
                     ScriptedPrompter &p, const QVariant &atual = {})
    {
        const int antes = int(p.asked.size());
        try {
            verificarPesagem(banco, p, romaneio, atual,
                             [escolhida](qlonglong, const QString &) -> std::optional<qlonglong> {
                                 return escolhida;
                             });
        } catch (const data::Abort &) {
            return p.asked.size() > antes ? p.asked.last() : QStringLiteral("?");
        }
        return {};
    }

    ScriptedPrompter prompter;
};

TEST_F(PesagemTest, theTrucksReadingsDecideWhetherLoadingMayStart)
{
    const QString semEntrada =
        QStringLiteral("Atenção! Para expedir é necessário pesar a Entrada do Caminhão!");
    const QString divergente = QStringLiteral(
        "Atenção! O Caminhão encontra-se com diferença de peso fora do limite de tolerância e "
        "necessita ser liberado para prosseguimento da expedição!");
    struct Case
    {
        const char *nome;
        const char *itens; // (id, entrada, saida, justificativa)
        QString mensagem;
    };
    const Case cases[] = {
        {"no readings yet", "", {}},
        {"newest reading has no entry", "(1, 9000, 9100, null), (2, 0, 9100, null)", semEntrada},
        {"within the fleet's tolerance", "(1, 9000, 9050, null)", {}},
        {"above the fleet's tolerance", "(1, 9000, 9051, null)", divergente},
        {"a blank justification is none", "(1, 9000, 9051, '   ')", divergente},
        {"justified", "(1, 9000, 9051, 'Paletes extras do cliente')", {}},
        {"below: the company's tolerance", "(1, 9000, 8900, null)", {}},
        {"below the company's tolerance", "(1, 9000, 8899, null)", divergente},
        {"an older divergent reading counts too", "(1, 9000, 9500, null), (2, 9000, 9000, null)",
         divergente},
    };
    for (const auto &c : cases) {
        fresh->admin(QStringLiteral("delete from quarn_pec.pesagem_item"));
        if (*c.itens)
            fresh->admin(
                QStringLiteral("insert into quarn_pec.pesagem_item (id_pesagem_item, peso_entrada, "
                               "peso_saida, justificativa, id_pesagem) "
                               "select v.*, 5 from (values %1) v")
                    .arg(QLatin1String(c.itens)));
        EXPECT_EQ(verifica(*db, 10, 5, prompter), c.mensagem) << c.nome;
        EXPECT_EQ(pesagemDo(10), QStringLiteral("5")) << c.nome; // chosen and bound either way
    }
}

TEST_F(PesagemTest, theDialogStartsFromTheBoundWeighingsPlateAndItsAnswerCounts)
{
    QString placaOferecida;
    auto escolhe = [&](std::optional<qlonglong> resposta) {
        return [&placaOferecida, resposta](qlonglong, const QString &placa) {
            placaOferecida = placa;
            return resposta;
        };
    };
    // nothing found (or cancelled): refused, nothing bound
    EXPECT_THROW(verificarPesagem(*db, prompter, 10, QVariant(), escolhe(std::nullopt)),
                 data::Abort);
    EXPECT_EQ(prompter.asked.last(),
              QStringLiteral(
                  "Para expedir/estornar o Romaneio selecionado, é necessário pesar o Caminhão!"));
    EXPECT_EQ(placaOferecida, QString());
    EXPECT_EQ(pesagemDo(10), QStringLiteral("null"));

    // the weighing bound so far gives the plate; choosing again its own weighing is fine
    fresh->admin("update quarn_ven.romaneio set id_pesagem = 5 where sequencial_romaneio = 10");
    verificarPesagem(*db, prompter, 10, 5, escolhe(5));
    EXPECT_EQ(placaOferecida, QStringLiteral("ABC1D23"));
    EXPECT_EQ(pesagemDo(10), QStringLiteral("5"));

    // a build without the plate dialog says so
    EXPECT_THROW(verificarPesagem(*db, prompter, 10, 5, {}), data::Abort);
    EXPECT_EQ(prompter.asked.last(), textoIndisponivel());
}

// Two consoles, two connections: each dispatcher's dialog found weighing 5 free.
TEST_F(PesagemTest, aWeighingIsBoundToOneRomaneioEvenWhenTwoConsolesChooseItAtOnce)
{
    PGconn *outraConexao = fresh->connect();
    data::Database outra;
    {
        data::TDataModule_Library passos;
        outra.afterConnect = [&passos](data::Database &d) { passos.Database1AfterConnect(d); };
        outra.attach(outraConexao);
        outra.afterConnect = {};
    }
    const QString jaVinculada = QStringLiteral(
        "Esta pesagem já foi vinculada ao Romaneio 10 por outra estação. Para expedir este "
        "romaneio, pese o Caminhão novamente.");

    // one after the other: the second console's choice is refused, the first keeps it
    EXPECT_EQ(verifica(outra, 10, 5, prompter), QString());
    EXPECT_EQ(verifica(*db, 20, 5, prompter), jaVinculada);
    EXPECT_EQ(pesagemDo(10), QStringLiteral("5"));
    EXPECT_EQ(pesagemDo(20), QStringLiteral("null"));

    // at the same instant: the first binding is not committed yet when the second runs; the
    // second waits for it and then sees it
    fresh->admin("update quarn_ven.romaneio set id_pesagem = null");
    PGresult *r = PQexec(outraConexao, "begin; select quarn_ven.vincular_pesagem_romaneio(10, 5)");
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQerrorMessage(outraConexao);
    PQclear(r);
    QString recusa;
    std::thread segunda([&] { recusa = verifica(*db, 20, 5, prompter); });
    const int pid = PQbackendPID(conn);
    bool esperando = false;
    for (int i = 0; i < 1000 && !esperando; ++i) {
        esperando =
            fresh->adminValue(QStringLiteral("select count(*) from pg_stat_activity where pid = %1 "
                                             "and wait_event_type = 'Lock'")
                                  .arg(pid)) == QLatin1String("1");
        if (!esperando)
            QThread::msleep(10);
    }
    r = PQexec(outraConexao, "commit");
    PQclear(r);
    segunda.join();
    EXPECT_TRUE(esperando) << "the second binding did not wait for the first";
    EXPECT_EQ(recusa, jaVinculada);
    EXPECT_EQ(pesagemDo(10), QStringLiteral("5"));
    EXPECT_EQ(pesagemDo(20), QStringLiteral("null"));

    outra.detach();
    PQfinish(outraConexao);
}

TEST_F(PesagemTest, stationOpeningAsksForTheWeighingOnlyWhereTheOrdersRequireIt)
{
    fresh->admin("update quarn_ven.romaneio set id_pesagem = 5 where sequencial_romaneio = 10");
    int escolhas = 0;
    PerguntasAberturaEstacao perguntas;
    perguntas.escolherPesagem = [&](qlonglong, const QString &) -> std::optional<qlonglong> {
        ++escolhas;
        return 5;
    };
    PedidoAberturaEstacao pedido;
    pedido.empresa = 1;
    pedido.expedido = 1;
    pedido.arquivoBalanca = QStringLiteral("/tmp/balanca.txt");
    struct Case
    {
        qlonglong romaneio;
        int solicitaPlaca;
        int escolhas;
    };
    const Case cases[] = {
        {10, 0, 0}, // the sales parameters do not ask for the plate
        {20, 1, 0}, // no order of a category that requires the check
        {10, 1, 1},
    };
    for (const auto &c : cases) {
        escolhas = 0;
        pedido.romaneio = c.romaneio;
        pedido.solicitaPlacaExpedicao = c.solicitaPlaca;
        verificarAberturaEstacao(*db, prompter, pedido, perguntas);
        EXPECT_EQ(escolhas, c.escolhas) << c.romaneio << " " << c.solicitaPlaca;
    }
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(PesagemTest, stationOpeningRefusalsComeInTheDispatchersOrder)
{
    PedidoAberturaEstacao pedido;
    pedido.romaneio = 10;
    pedido.empresa = 1;
    pedido.expedido = 1;
    pedido.nomeEstacao = QStringLiteral("DOCA3");
    pedido.pedidos = 1;
    PerguntasAberturaEstacao perguntas;
    int logins = 0;
    auto refusal = [&]() -> QString {
        try {
            verificarAberturaEstacao(*db, prompter, pedido, perguntas);
        } catch (const data::Abort &) {
            return prompter.asked.last();
        }
        return {};
    };
    // no scale for this station: its name is quoted, the hint on a line of its own
    EXPECT_EQ(refusal(),
              QStringLiteral("A balança não está parametrizada para a estação \"DOCA3\".\r"
                             "Acesse o programa \"Parâmetros de Produção\" e cadastre a "
                             "balança dessa estação para continuar."));
    pedido.balancaParametrizada = true;
    // the operator's password, asked before the registry
    fresh->admin(
        "insert into quarn.config_quarn (id_config_quarn, solicita_senha_expedicao) values (1, 1)");
    perguntas.loginOperador = [&] { return ++logins > 1; };
    EXPECT_EQ(refusal(),
              QStringLiteral(
                  "Para expedir/estornar o Romaneio selecionado, é necessário digitar a senha!"));
    // a build without the registry query says so instead of loading unchecked customers
    EXPECT_EQ(refusal(), textoIndisponivel());
    perguntas.consultaSefaz = [](qlonglong) {
        return ResultadoConsultaSefaz{true, QStringLiteral("Cliente 9")};
    };
    EXPECT_EQ(refusal(), QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (10) possui Cliente(s) "
                                        "Bloqueado(s). \rCliente 9"));
    perguntas.consultaSefaz = [](qlonglong) { return ResultadoConsultaSefaz{}; };
    EXPECT_EQ(refusal(), QString());
    EXPECT_EQ(logins, 4);
}

TEST_F(PesagemTest, everyRefusalBeforeTheStationOpensSpeaksTheUsersLanguage)
{
    TraducaoMarcada traducao;
    PedidoAberturaEstacao pedido;
    pedido.romaneio = 10;
    pedido.empresa = 1;
    pedido.pedidos = 1;
    PerguntasAberturaEstacao perguntas;
    perguntas.loginOperador = [] { return false; };
    perguntas.consultaSefaz = [](qlonglong) {
        return ResultadoConsultaSefaz{true, QStringLiteral("x")};
    };
    // each step mends the previous refusal and meets the next one
    const std::function<void()> passos[] = {
        [] {},                        // not released for shipping
        [&] { pedido.expedido = 1; }, // no scale for this station
        [&] {                         // stock on line without parameters
            pedido.balancaParametrizada = true;
            fresh->admin("insert into quarn.config_quarn (id_config_quarn, estoque_on_line, "
                         "solicita_senha_expedicao) values (1, 1, 1)");
        },
        [&] { fresh->admin("insert into quarn_pcp.parametros (codigo_empresa) values (1)"); },
        [&] { fresh->admin("update quarn_pcp.parametros set expedicao = 1"); },
        [&] {
            fresh->admin("update quarn_pcp.parametros set estorno_expedicao = 2");
            pedido.confirmaPesoExpedicaoTendal = 1;
        },
        [&] { pedido.confirmaPesoExpedicaoTendal = 0; },        // the operator's password
        [&] { perguntas.loginOperador = [] { return true; }; }, // a blocked customer
    };
    for (const auto &passo : passos) {
        passo();
        EXPECT_THROW(verificarAberturaEstacao(*db, prompter, pedido, perguntas), data::Abort);
    }
    // and the truck's weighing
    fresh->admin("update quarn_ven.romaneio set id_pesagem = 5 where sequencial_romaneio = 20");
    verifica(*db, 10, 5, prompter); // bound elsewhere
    fresh->admin("update quarn_ven.romaneio set id_pesagem = null where sequencial_romaneio = 20");
    EXPECT_THROW(
        verificarPesagem(*db, prompter, 10, {},
                         [](qlonglong, const QString &) { return std::optional<qlonglong>(); }),
        data::Abort); // nothing found
    fresh->admin("insert into quarn_pec.pesagem_item (id_pesagem_item, id_pesagem, peso_entrada, "
                 "peso_saida) "
                 "values (1, 5, 0, 9100)");
    verifica(*db, 10, 5, prompter); // no entry reading
    fresh->admin("update quarn_pec.pesagem_item set peso_entrada = 9000, peso_saida = 9500");
    verifica(*db, 10, 5, prompter); // outside tolerance

    EXPECT_EQ(prompter.asked.size(), 12);
    QString crua;
    EXPECT_TRUE(TraducaoMarcada::traduzidas(prompter.asked, &crua)) << crua.toStdString();
}
