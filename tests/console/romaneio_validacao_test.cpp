/*
 * Tests the checks that run before a romaneio row in the console is saved, and how the saving
 * itself behaves. SetUp seeds carriers, drivers, a sector, vehicles and CT-e orders, and fills
 * romaneio 501 so that it passes every check. It then opens the console and selects that row. The
 * grava helper edits the selected row, applies one change, runs console::Q_RomaneioBeforePost and
 * returns the message of the refusal, if there is one. Each test then changes only what its case
 * needs, so the first check that fails decides the message.
 */
#include "console_fixture.h"
#include "romaneio_validacao.h"

#include "db_error.h"

using console::CampoRomaneio;
using console::ContextoGravacaoRomaneio;

// Each case starts from a complete, valid romaneio row and changes what it needs.
class RomaneioPostTest : public ConsoleTest
{
protected:
    // Entity 2 is inactive. Carrier 3 and driver 2 point at entity 2, and equipment 2 is marked
    // 'I'. The inactive-carrier, inactive-driver and inactive-vehicle cases use exactly these
    // rows. CT-e order 1 belongs to carrier 1 and is open. Order 2 belongs to carrier 2, order 3
    // has status 'F', and order 4 is the one the no-balance case expects to be refused.
    void SetUp() override
    {
        ConsoleTest::SetUp();
        fresh->admin(R"(
            insert into quarn_ven.entidade (id_entidade, nome, ativa) values (1, 'Transp', 1), (2, 'Inativa', 0),
                                                                            (3, 'Motorista', 1);
            insert into quarn_ven.transportadora values (1, 'Transp Ltda', '33.333.333/0001-33', 1),
                                                        (2, 'Própria', '11.111.111/0001-11', 1),
                                                        (3, 'Inativa Ltda', '44.444.444/0001-44', 2);
            insert into quarn_rh.funcionario (codigo_funcionario, nome, id_entidade) values
                (1, 'Motorista Ativo', 3), (2, 'Motorista Inativo', 2);
            insert into quarn_ven.setor_entrega values (7, 'S07', 'Centro');
            insert into quarn_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo) values
                (1, 'ABC1D23', 'A'), (2, 'XYZ9K88', 'I');
            insert into quarn_fis.cte_pedido values (1, 1, 'A', 100, 0), (2, 2, 'A', 100, 0),
                                                    (3, 1, 'F', 100, 0), (4, 1, 'A', 100, 100);
            update quarn.config_quarn set forma_faturamento = 'P';
            update quarn_ven.romaneio set placa_veiculo = 'ABC1D23', uf_placa = 'GO', marca_veiculo = 'Volvo',
                   numero_lacre = 'L1', sequencial_transportadora = 1, codigo_veiculo = 1,
                   codigo_motorista = 1, id_setor_entrega = 7, codigo_modalidade_frete = 0
             where sequencial_romaneio = 501;
        )");
        abrirConsole();
        // If the seeded row cannot be selected, the failed assertion stops SetUp, and no case runs
        // against a missing row.
        ASSERT_TRUE(seleciona(501));
    }

    // Applies `alteracao` to the row in edit and runs the checks; returns the message shown
    // (empty when the row passed).
    QString grava(const std::function<void(data::Query &)> &alteracao,
                  ContextoGravacaoRomaneio ctx = {})
    {
        auto &q = janela->Q_Romaneio;
        // Updates cached by an earlier case are discarded, so every call starts again from the row
        // as stored in the database.
        q.cancelUpdates();
        ASSERT_TRUE_RET(seleciona(501));
        q.edit();
        alteracao(q);
        // The prompt count is taken before the checks run, so a message left over from an earlier
        // case is never mistaken for this one.
        const int antes = int(prompter->asked.size());
        try {
            console::Q_RomaneioBeforePost(*db, q, ctx, *prompter);
        } catch (const data::Abort &) {
            // The edit is cancelled on both paths, so grava never leaves a changed row for the
            // next case. Only the message is compared.
            q.cancel();
            // An Abort raised with no new prompt returns "?". That value matches no expected
            // message, so a silent refusal still fails the test.
            return prompter->asked.size() > antes ? prompter->asked.last() : QStringLiteral("?");
        }
        q.cancel();
        return {};
    }
    static void set(data::Query &q, const char *campo, const QVariant &v)
    {
        q.fieldByName(QLatin1String(campo)).setValue(v);
    }
    // gtest's ASSERT macros can only be used in functions that return void, so grava, which
    // returns QString, gets this non-fatal check that also hands the result back.
    bool ASSERT_TRUE_RET(bool ok)
    {
        EXPECT_TRUE(ok);
        return ok;
    }
};

// Each case changes one thing from the valid row, so the expected text is the message of the first
// check that fails. Modality 9 skips the plate, state and carrier checks. Modality 2 skips the
// plate check but still requires the seal.
TEST_F(RomaneioPostTest, checksRunInOrderAndStopAtTheFirstFailure)
{
    using Q = data::Query;
    struct Case
    {
        const char *nome;
        std::function<void(Q &)> alteracao;
        QString mensagem;
        // This flag is copied into ContextoGravacaoRomaneio::mostraPlaca. Only the "editor without
        // make" case sets it, and only that case expects the make to be required.
        bool mostraPlaca = false;
    };
    const Case cases[] = {
        {"valid", [](Q &) {}, {}},
        {"no plate", [](Q &q) { set(q, "PLACA_VEICULO", QString()); },
         "É necessário digitar a Placa do Veículo !"},
        {"dash plate", [](Q &q) { set(q, "PLACA_VEICULO", "-"); },
         "É necessário digitar a Placa do Veículo !"},
        {"no seal", [](Q &q) { set(q, "NUMERO_LACRE", " "); }, "É necessário digitar o Lacre !"},
        {"no carrier", [](Q &q) { set(q, "SEQUENCIAL_TRANSPORTADORA", QVariant()); },
         "É necessário selecionar a Transportadora !"},
        {"plate without state", [](Q &q) { set(q, "UF_PLACA", " "); },
         "Atenção: Para Romaneio que possui Placa Veículo é necessário informar a UF! Por favor, "
         "verifique!"},
        {"editor without make", [](Q &q) { set(q, "MARCA_VEICULO", QString()); },
         "É necessário informar a Marca do Veículo!", true},
        {"freight 9 needs no vehicle",
         [](Q &q) {
             set(q, "CODIGO_MODALIDADE_FRETE", 9);
             set(q, "PLACA_VEICULO", QString());
             set(q, "UF_PLACA", QString());
             set(q, "SEQUENCIAL_TRANSPORTADORA", QVariant());
         },
         {}},
        {"freight 2 still needs the seal",
         [](Q &q) {
             set(q, "CODIGO_MODALIDADE_FRETE", 2);
             set(q, "PLACA_VEICULO", QString());
             set(q, "NUMERO_LACRE", QString());
         },
         "É necessário digitar o Lacre !"},
        {"CT-e of another carrier", [](Q &q) { set(q, "ID_CTE_PEDIDO", 2); },
         "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada."},
        {"closed CT-e", [](Q &q) { set(q, "ID_CTE_PEDIDO", 3); },
         "Atenção! O Pedido CT-e informado já está Fechado."},
        {"CT-e without balance", [](Q &q) { set(q, "ID_CTE_PEDIDO", 4); },
         "Atenção! O Saldo do Pedido CT-e deve ser maior que zero."},
        {"unknown CT-e", [](Q &q) { set(q, "ID_CTE_PEDIDO", 99); },
         "Atenção! Pedido CT-e não cadastrado."},
        {"valid CT-e", [](Q &q) { set(q, "ID_CTE_PEDIDO", 1); }, {}},
        {"inactive carrier",
         [](Q &q) {
             set(q, "SEQUENCIAL_TRANSPORTADORA", 3);
             set(q, "RAZAO_SOCIAL_TRANSPORTADORA", "Inativa Ltda");
         },
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
         "Entidades! "},
        {"inactive driver",
         [](Q &q) {
             set(q, "CODIGO_MOTORISTA", 2);
             set(q, "MOTORISTA_NOME", "Motorista Inativo");
         },
         "Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de "
         "Entidades! "},
        {"unknown vehicle", [](Q &q) { set(q, "CODIGO_VEICULO", 77); },
         "Atenção! Veículo não localizado. Verifique!"},
        {"inactive vehicle", [](Q &q) { set(q, "CODIGO_VEICULO", 2); },
         "Atenção! Veículo encontra-se Inativo no sistema. Verifique!"},
    };
    for (const auto &c : cases) {
        // A fresh context for each case keeps a flag set for one case from leaking into the next.
        ContextoGravacaoRomaneio ctx;
        ctx.mostraPlaca = c.mostraPlaca;
        EXPECT_EQ(grava(c.alteracao, ctx), c.mensagem) << c.nome;
    }
}

// A hook count of -4 passes. A count of 5 is refused, and the message names the 4 pieces loaded.
TEST_F(RomaneioPostTest, hooksAreCheckedAgainstTheBoneInMeatShipped)
{
    // order 3 of romaneio 501 shipped 4 pieces of bone-in meat without boxes
    EXPECT_EQ(grava([](data::Query &q) { set(q, "QUANTIDADE_GANCHO", -4); }), QString());
    EXPECT_EQ(
        grava([](data::Query &q) { set(q, "QUANTIDADE_GANCHO", 5); }),
        QStringLiteral("Operação não permitida! Quantidade de ganchos maior que o carregamento "
                       "de carne c/ osso (4)!"));
    // Once every product has classification 'DES', the romaneio has no bone-in load left, so any
    // positive hook count is refused with a different message.
    fresh->admin("update quarn_ven.produto set tipo_classificacao = 'DES'");
    EXPECT_EQ(grava([](data::Query &q) { set(q, "QUANTIDADE_GANCHO", 2); }),
              QStringLiteral("Operação não permitida! Foi informado a quantidade de ganchos, mas o "
                             "romaneio não possue carregamento de carne com osso!"));
}

TEST_F(RomaneioPostTest, outsideCarrierNeedsACteOrderAndTheFieldGetsFocus)
{
    CampoRomaneio focado = CampoRomaneio::Nenhum;
    ContextoGravacaoRomaneio ctx;
    ctx.mostraCtePedido = true;
    // The callback records which field the check asks to focus, so the test can see that the
    // refusal points the user at the CT-e order.
    ctx.focar = [&](CampoRomaneio c) { focado = c; };
    EXPECT_TRUE(
        grava([](data::Query &) {}, ctx)
            .startsWith(QStringLiteral(
                "Atenção! A Transportadora informada está parametrizada para gerar Conhecimento")));
    EXPECT_EQ(focado, CampoRomaneio::CtePedido);
    // the plant's own fleet (same CNPJ as a company) needs none
    EXPECT_EQ(grava([](data::Query &q) { set(q, "SEQUENCIAL_TRANSPORTADORA", 2); }, ctx),
              QString());
}

TEST_F(RomaneioPostTest, sectorIdFollowsTheSectorCodeAndWeighingMayBeRequired)
{
    auto &q = janela->Q_Romaneio;
    q.edit();
    ContextoGravacaoRomaneio ctx;
    // The check is called directly, not through grava, so the test can read the row after it runs.
    // The sector id is expected to be 7, the id of sector S07.
    console::Q_RomaneioBeforePost(*db, q, ctx, *prompter);
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID_SETOR_ENTREGA")).asInteger(), 7);
    q.cancel();

    // With solicitaPlacaExpedicao set, the seeded row, which records no weighing, is refused.
    ctx.solicitaPlacaExpedicao = true;
    EXPECT_EQ(grava([](data::Query &) {}, ctx),
              QStringLiteral("É necessário informar uma pesagem para este romaneio."));
}

TEST_F(RomaneioPostTest, savingWritesOnlyWhatChanged)
{
    auto &q = janela->Q_Romaneio;
    q.edit();
    q.fieldByName(QStringLiteral("NUMERO_LACRE")).setValue(QStringLiteral("L2"));
    // post only caches the change. Nothing reaches the database until applyUpdates runs further
    // down.
    q.post();
    // meanwhile the station recorded a weighing on the same romaneio
    fresh->admin("insert into quarn_pec.categoria_pesagem values (1, 'x', 1); "
                 "insert into quarn_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem) "
                 "values (9, 1, 1); "
                 "update quarn_ven.romaneio set id_pesagem = 9 where sequencial_romaneio = 501");
    data::Transaction t(*db);
    // Only the changed seal is written. That is why the id_pesagem written meanwhile by the admin
    // connection survives and the row reads "L2|9".
    q.applyUpdates();
    t.commit();
    EXPECT_EQ(
        fresh->adminValue(QStringLiteral("select numero_lacre || '|' || id_pesagem from "
                                         "quarn_ven.romaneio where sequencial_romaneio = 501")),
        QStringLiteral("L2|9"));
}

TEST_F(RomaneioPostTest, aSealAnotherStationSavedIsNeverOverwritten)
{
    struct Case
    {
        const char *nome;
        std::function<void(data::Query &)> acao;
    };
    // Both ways of touching the row, an edit and a delete of the list row, have to detect that the
    // seal changed under them.
    const Case cases[] = {
        {"saving a new seal",
         [](data::Query &q) {
             q.edit();
             q.fieldByName(QStringLiteral("NUMERO_LACRE")).setValue(QStringLiteral("L2"));
             q.post();
         }},
        {"deleting the list row", [](data::Query &q) { q.deleteRecord(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        auto &q = janela->Q_Romaneio;
        // Pending updates from the previous case are dropped before the row is selected again.
        q.cancelUpdates();
        ASSERT_TRUE(seleciona(501));
        c.acao(q);
        // This write goes through the admin connection and plays the other station, changing the
        // row after the local action was cached and before it is applied.
        fresh->admin(
            "update quarn_ven.romaneio set numero_lacre = 'L9' where sequencial_romaneio = 501");
        try {
            data::Transaction t(*db);
            q.applyUpdates();
            t.commit();
            ADD_FAILURE() << "the other station's seal was overwritten";
        } catch (const data::DbError &e) {
            // The refusal has to come as a DbError with the ChangedByAnotherStation state. Any
            // other exception fails the test by escaping the loop.
            EXPECT_EQ(e.sqlState(), QLatin1String(data::sqlstate::ChangedByAnotherStation));
        }
        EXPECT_EQ(
            fresh->adminValue(QStringLiteral(
                "select numero_lacre from quarn_ven.romaneio where sequencial_romaneio = 501")),
            QStringLiteral("L9"));
        // The seal is put back to L1 so the next case starts from the seeded row.
        fresh->admin(
            "update quarn_ven.romaneio set numero_lacre = 'L1' where sequencial_romaneio = 501");
    }
    // with nobody else writing, deleting the list row leaves the romaneio as it is
    auto &q = janela->Q_Romaneio;
    q.cancelUpdates();
    ASSERT_TRUE(seleciona(501));
    // When no other station has written, deleting the list row still applies cleanly and leaves
    // the romaneio's seal at L1, so the romaneio row remains in the table.
    q.deleteRecord();
    data::Transaction t(*db);
    q.applyUpdates();
    t.commit();
    EXPECT_EQ(fresh->adminValue(QStringLiteral(
                  "select numero_lacre from quarn_ven.romaneio where sequencial_romaneio = 501")),
              QStringLiteral("L1"));
}

TEST_F(RomaneioPostTest, postingTheConsolesRowRunsTheChecks)
{
    auto &q = janela->Q_Romaneio;
    q.edit();
    q.fieldByName(QStringLiteral("NUMERO_LACRE")).setValue(QString());
    // The checks also run from post itself. A refusal throws Abort, leaves the row in Edit and
    // keeps the user's values.
    EXPECT_THROW(q.post(), data::Abort);
    EXPECT_EQ(q.state(), data::Query::State::Edit); // the user's input stays to be corrected
    EXPECT_EQ(prompter->asked.last(), QStringLiteral("É necessário digitar o Lacre !"));
    q.fieldByName(QStringLiteral("NUMERO_LACRE")).setValue(QStringLiteral("L7"));
    q.post();
    // The second post passes, but the change is only cached until applyUpdates runs.
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID_SETOR_ENTREGA")).asInteger(), 7);
}

TEST_F(RomaneioPostTest, refusalsSpeakTheUsersLanguage)
{
    // While this object lives, every refusal is expected to start with «. That shows each message
    // was passed through the translation in force, not shown as a literal.
    TraducaoMarcada traducao;
    using Q = data::Query;
    const std::function<void(Q &)> alteracoes[] = {
        [](Q &q) { set(q, "PLACA_VEICULO", QString()); },
        [](Q &q) { set(q, "NUMERO_LACRE", QString()); },
        [](Q &q) { set(q, "QUANTIDADE_GANCHO", 9); },
        [](Q &q) { set(q, "ID_CTE_PEDIDO", 3); },
        [](Q &q) {
            set(q, "CODIGO_MOTORISTA", 2);
            set(q, "MOTORISTA_NOME", "Motorista Inativo");
        },
        [](Q &q) { set(q, "CODIGO_VEICULO", 2); },
    };
    for (const auto &a : alteracoes) {
        const QString mensagem = grava(a);
        EXPECT_TRUE(mensagem.startsWith(u'«')) << mensagem.toStdString();
    }
}
