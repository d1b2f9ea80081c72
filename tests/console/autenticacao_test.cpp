/*
 * Tests credential checks, user rights, the plate's weighing look-up and the maximum-load release
 * against a real database, then the login, plate and justification windows. LoginTest creates two
 * cluster roles for each test process and drops them at the server after the database fixture is
 * torn down. PesagemPlacaTest inserts weighings whose ages are relative to the moment of the run.
 * LiberacaoCargaTest builds master romaneio 10 with weighing 5, its child 11 and romaneio 12
 * without a weighing, and counts supervisor logins through the prompts it hands out.
 * ScriptedPrompter collects each message shown in asked, which the tests compare with the expected
 * texts.
 */
#include "autenticacao.h"
#include "console_fixture.h"
#include "db_error.h"
#include "liberacao_carga.h"
#include "test_db.h"

#include <QCoreApplication>

#include <libpq-fe.h>

using namespace romaneio;
using testing_support::DbTest;
using testing_support::ScriptedPrompter;

// Real login roles of the cluster: one that must give its password, one that a trust rule
// of the server lets in without one. Roles belong to the whole cluster, so their names
// carry the process id.
class LoginTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        const QString pid = QString::number(QCoreApplication::applicationPid());
        operador = QStringLiteral("OPER_") + pid;
        confiado = QStringLiteral("CONFIA_") + pid;
        // Dropping first lets create succeed even if roles of the same name remain from an earlier
        // run. Employee 1 has the shipping release and the load release. Employee 2 has a null
        // shipping flag and the item-closing right. Employee 3, ABCXD, exists for the wildcard
        // check of rightsAreReadByTheExactUserName.
        fresh->admin(QStringLiteral(R"(
            drop role if exists "%1"; drop role if exists "%2";
            create role "%1" login password 'segredo' in role quarn_senha, quarn_user;
            create role "%2" login password 'segredo' in role quarn_user, quarn_teste_confianca;
            insert into quarn_rh.funcionario (codigo_funcionario, nome, username, liberar_expedicao,
                                              encerrar_item_expedicao, permite_liberar_carga_exp)
                values (1, 'Operador', '%1', 1, 0, 1), (2, 'Confiado', '%2', null, 1, 0),
                       (3, 'Outro', 'ABCXD', 1, 1, 1);
        )")
                         .arg(operador, confiado));
    }
    void TearDown() override
    {
        DbTest::TearDown();
        // Roles outlive the test database, so they are dropped through a server-level admin
        // connection, after DbTest::TearDown has run.
        testing_support::FreshDatabase::adminServer(
            QStringLiteral("drop role if exists \"%1\"; drop role if exists \"%2\"")
                .arg(operador, confiado));
    }
    // Works on a local QString because verificarCredenciais takes the password by reference and
    // must leave it empty. That expectation is checked on every call, whether the login is
    // accepted or refused.
    bool login(const QString &usuario, const QString &senhaDigitada)
    {
        QString senha = senhaDigitada;
        const bool ok = verificarCredenciais(conn, usuario, senha);
        EXPECT_TRUE(senha.isEmpty()) << "the password text is kept after the check";
        return ok;
    }
    QString operador, confiado;
};

TEST_F(LoginTest, theDatabaseServerDecidesWhoLogsIn)
{
    struct Case
    {
        QString usuario, senha;
        bool aceito;
        const char *porque;
    };
    // The lower-case name fails because the roles were created quoted in upper case. The trusted
    // role is expected to be refused even though the server would let it in. Names carrying
    // connection settings or quotes must stay one literal user name, so they match no role and
    // fail.
    const Case cases[] = {
        {operador, QStringLiteral("segredo"), true, "right password"},
        {operador.toLower(), QStringLiteral("segredo"), false, "roles are upper case"},
        {operador, QStringLiteral("errada"), false, "wrong password"},
        {operador, QString(), false, "empty password"},
        {confiado, QStringLiteral("qualquer"), false, "a trust rule asks for no password"},
        {QStringLiteral("%1 dbname=postgres").arg(operador), QStringLiteral("segredo"), false,
         "settings in the user name stay part of the name"},
        {QStringLiteral("postgres' user='postgres"), QStringLiteral("x"), false,
         "quotes stay in the name"},
        {QStringLiteral("NINGUEM"), QStringLiteral("segredo"), false, "unknown user"},
    };
    // After every attempt, pg_stat_activity must show no session under the checks' application
    // name, so each check closes its connection whatever the outcome.
    for (const auto &c : cases)
        EXPECT_EQ(login(c.usuario, c.senha), c.aceito) << c.porque;
    // nothing of the checks stays connected
    EXPECT_EQ(
        fresh->adminValue(QStringLiteral(
            "select count(*) from pg_stat_activity where application_name = 'expedicao-login'")),
        QStringLiteral("0"));
}

TEST_F(LoginTest, thePasswordsCharactersAreOverwrittenWhereverTheyAreShared)
{
    for (const QString &senha : {QStringLiteral("segredo"), QStringLiteral("errada!")}) {
        // fromUtf8 gives a heap buffer that can be written. The plain assignment below then shares
        // that buffer through Qt's implicit sharing instead of copying it.
        QString digitada = QString::fromUtf8(senha.toUtf8()); // characters of its own, as typed
        QString entregue = digitada;                          // shares them
        verificarCredenciais(conn, operador, entregue);
        EXPECT_TRUE(entregue.isEmpty());
        // digitada was never passed in, yet it now reads as blanks of the same length: the check
        // wrote over the shared buffer in place.
        EXPECT_EQ(digitada, QString(senha.size(), u' ')) << "only a copy was overwritten";
    }
    // a text built into the program has no characters of its own: it is only emptied
    QString embutida = QStringLiteral("segredo");
    // The check still succeeds with a literal. Only the clearing differs, since the literal's
    // characters cannot be overwritten.
    EXPECT_TRUE(verificarCredenciais(conn, operador, embutida));
    EXPECT_TRUE(embutida.isEmpty());
}

TEST_F(LoginTest, rightsAreReadByTheExactUserName)
{
    // The boolean picks the right that is read. With false, operador (flags 1, 0) is released and
    // confiado (null, 1) is not. With true, the results swap: operador is refused and confiado is
    // released.
    EXPECT_TRUE(usuarioLiberado(*db, operador, false));
    EXPECT_FALSE(usuarioLiberado(*db, operador, true));
    EXPECT_FALSE(usuarioLiberado(*db, confiado, false)); // null reads as no
    EXPECT_TRUE(usuarioLiberado(*db, confiado, true));
    EXPECT_FALSE(usuarioLiberado(*db, QStringLiteral("NINGUEM"), false));
    // "ABC_D" is not "ABCXD": a "_" in a name never matches another person's row
    EXPECT_FALSE(possuiDireito(*db, QStringLiteral("ABC_D"), QStringLiteral("LIBERAR_EXPEDICAO")));
    // Lower-case "abcxd" still finds ABCXD, so the name comparison ignores case, while the "_"
    // above is not treated as a wildcard.
    EXPECT_TRUE(possuiDireito(*db, QStringLiteral("abcxd"), QStringLiteral("LIBERAR_EXPEDICAO")));
    // A right name that is not a plain column name must be rejected with data::AppError.
    EXPECT_THROW(possuiDireito(*db, operador, QStringLiteral("1; drop table x")), data::AppError);
}

// Two romaneios of company 1 and one weighing category; each case then adds its own weighings.
class PesagemPlacaTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        fresh->admin(R"(
            insert into quarn_fis.empresa (codigo_empresa, razao_social) values (1, 'E');
            insert into quarn_pec.categoria_pesagem values (1, 'Exp', 1);
            insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa) values (10, 1), (20, 1);
        )");
    }
    // criada is an interval text subtracted from the current time, so "2 days" always means two
    // days before the run. bruto is raw SQL text and defaults to null. All arguments are spliced
    // into the statement as they are, so callers pass plain literals.
    void pesagem(int id, const char *placa, const char *criada, double tara,
                 const char *bruto = "null", int cancelado = 0)
    {
        fresh->admin(QStringLiteral(
                         "insert into quarn_pec.pesagem (id_pesagem, codigo_empresa, "
                         "id_categoria_pesagem, placa, tara, peso_bruto, cancelado, data_criacao) "
                         "values (%1, 1, 1, '%2', %3, %4, %5, localtimestamp(0) - interval '%6')")
                         .arg(id)
                         .arg(QLatin1String(placa))
                         .arg(tara)
                         .arg(QLatin1String(bruto))
                         .arg(cancelado)
                         .arg(QLatin1String(criada)));
    }
};

TEST_F(PesagemPlacaTest, theOldestOpenWeighingOfThePlateIsChosen)
{
    struct Case
    {
        const char *nome;
        std::function<void()> prepara;
        std::optional<qlonglong> esperada;
    };
    // Unbinds every romaneio before deleting, so weighings bound in an earlier case can be removed
    // and no binding carries over into the next case.
    auto limpa = [this] {
        fresh->admin(
            "update quarn_ven.romaneio set id_pesagem = null; delete from quarn_pec.pesagem");
    };
    // Together the cases define what buscarPesagem accepts for the plate. The weighing must not be
    // cancelled, must have a tare, and must have no gross weight or a gross weight of zero. Two
    // days old is accepted and four days old is not. It must not be bound to another romaneio. The
    // oldest accepted weighing is chosen, and a tie in creation time goes to the higher id.
    const Case cases[] = {
        {"oldest of two",
         [&] {
             pesagem(1, "ABC 1D23", "1 hour", 9000);
             pesagem(2, "ABC 1D23", "2 days", 9000);
         },
         2},
        {"same instant: higher id",
         [&] {
             pesagem(3, "ABC 1D23", "5 hours", 9000);
             pesagem(4, "ABC 1D23", "5 hours", 9000);
         },
         4},
        {"four days old", [&] { pesagem(5, "ABC 1D23", "4 days", 9000); }, std::nullopt},
        {"with gross weight", [&] { pesagem(6, "ABC 1D23", "1 hour", 9000, "25000"); },
         std::nullopt},
        {"zero gross weight counts as open", [&] { pesagem(7, "ABC 1D23", "1 hour", 9000, "0"); },
         7},
        {"cancelled", [&] { pesagem(8, "ABC 1D23", "1 hour", 9000, "null", 1); }, std::nullopt},
        {"no tare", [&] { pesagem(9, "ABC 1D23", "1 hour", 0); }, std::nullopt},
        {"other plate", [&] { pesagem(10, "XYZ 9K88", "1 hour", 9000); }, std::nullopt},
        {"bound to another romaneio",
         [&] {
             pesagem(11, "ABC 1D23", "1 hour", 9000);
             fresh->admin(
                 "update quarn_ven.romaneio set id_pesagem = 11 where sequencial_romaneio = 20");
         },
         std::nullopt},
        {"already bound to this romaneio",
         [&] {
             pesagem(12, "ABC 1D23", "1 hour", 9000);
             fresh->admin(
                 "update quarn_ven.romaneio set id_pesagem = 12 where sequencial_romaneio = 10");
         },
         12},
    };
    for (const auto &c : cases) {
        limpa();
        c.prepara();
        EXPECT_EQ(buscarPesagem(*db, 10, QStringLiteral("ABC 1D23")), c.esperada) << c.nome;
    }
    // A plate of blanks finds nothing, even with weighing 12 from the last case still present and
    // bound to romaneio 10.
    EXPECT_EQ(buscarPesagem(*db, 10, QStringLiteral("   ")), std::nullopt);
}

class LiberacaoCargaTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Weighing 5's plate "abc-1d23" is expected to lead to equipment "ABC1D23", whose capacity
        // is 100. Lot weights are 60 on the master's item and, on the child's item, 50.5 plus one
        // null.
        fresh->admin(R"(
            insert into quarn_fis.empresa (codigo_empresa, razao_social) values (1, 'E');
            insert into quarn.auto_texto values (1, 'x', 'Carga liberada',
                'Placa <placa_veiculo>: capacidade <CAPACIDADE_CARGA_VEICULO>, carregado <PESO_ROMANEIO>, motivo <MOTIVO_LIBERACAO>');
            insert into quarn_ven.parametros (codigo_empresa, id_auto_texto_exped_logistica, email_dest_exped_logistica)
                values (1, 1, 'logistica@x');
            update quarn.processo_notificacao set remetente_default = 'expedicao@x';
            insert into quarn_rh.funcionario (codigo_funcionario, nome, username, permite_liberar_carga_exp)
                values (1, 'Sup', 'SUP', 1), (2, 'Op', 'OP', 0);
            insert into quarn_pec.categoria_pesagem values (1, 'Exp', 1);
            insert into quarn_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, placa, tara)
                values (5, 1, 1, 'abc-1d23', 7000);
            insert into quarn_fro.equipamento (codigo_equipamento, numero_placa, capacidade_carga)
                values (1, 'ABC1D23', 100);
            insert into quarn_ven.produto (sequencial_produto, codigo_produto, descricao) values (1, 'P', 'P');
            insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa, id_pesagem) values (10, 1, 5);
            insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre)
                values (11, 1, 10), (12, 1, null);
            insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio)
                values (1, 1, 10), (2, 1, 11);
            insert into quarn_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
                values (1, 1, 1), (2, 2, 1);
            insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, peso)
                values (1, 60), (2, 50.5), (2, null);
        )");
    }
    PerguntasLiberacao perguntas(std::optional<QString> supervisor, std::optional<QString> motivo)
    {
        PerguntasLiberacao p;
        // the supervisor logs in with their password: the authorisation the database hands
        // out for it comes with the name
        p.loginSupervisor = [this, supervisor]() -> std::optional<Login> {
            // Counted before the cancel check, so logins also counts attempts the supervisor
            // cancelled.
            ++logins;
            if (!supervisor)
                return std::nullopt;
            return Login{*supervisor, fresh->autorizacao(*supervisor)};
        };
        // Keeps what the justification dialog was given for later checks. It then runs
        // enquantoJustifica, which lets a test change the database while the justification is
        // being asked.
        p.justificativa = [this, motivo](const DadosVeiculo &v, const LinhaLiberacao &l) {
            visto = v;
            linhaVista = l;
            if (enquantoJustifica)
                enquantoJustifica();
            return motivo;
        };
        return p;
    }
    // Each release as romaneio/weighing/user, joined by commas. string_agg yields null when there
    // are no rows, which the tests compare with an empty QString.
    QString releases()
    {
        return fresh->adminValue(QStringLiteral(
            "select string_agg(sequencial_romaneio || '/' || id_pesagem || '/' || usuario, ',') "
            "from quarn_ven.log_permissao_carga_exp"));
    }
    ScriptedPrompter prompter;
    int logins = 0;
    DadosVeiculo visto;
    LinhaLiberacao linhaVista;
    std::function<void()> enquantoJustifica; // what happens elsewhere while the dialog is open
};

TEST_F(LiberacaoCargaTest, aChildRomaneioIsReleasedOnItsMastersWeighing)
{
    const QString vinte = QStringLiteral("Cliente pediu carga a"); // 21 characters
    EXPECT_TRUE(
        liberacaoCargaMaxima(*db, prompter, 11, 1, perguntas(QStringLiteral("SUP"), vinte)));
    EXPECT_EQ(visto.sequencialRomaneio, 10);
    EXPECT_DOUBLE_EQ(visto.carregadoCarga, 110.5); // master and child, a box without weight as 0
    // Capacity 100 minus the 110.5 loaded; the negative remainder is the excess.
    EXPECT_DOUBLE_EQ(visto.restanteCarga, -10.5);
    EXPECT_EQ(visto.numeroPlaca, QStringLiteral("ABC1D23")); // found through the weighing's plate
    EXPECT_EQ(releases(), QStringLiteral("10/5/SUP"));
    EXPECT_EQ(prompter.asked, QStringList{textoLiberacaoRegistrada()}); // the release is said
    // The release log holds master 10, while the notification's key is 11, the romaneio the
    // release was asked for.
    EXPECT_EQ(
        fresh->adminValue(QStringLiteral("select destinatario || '|' || mensagem || '|' || chave "
                                         "from quarn.notificacao")),
        QStringLiteral("logistica@x|Placa ABC1D23: capacidade 100, carregado 110.5, motivo ") +
            vinte + QStringLiteral("|11"));

    // a second request for the same weighing needs no password
    EXPECT_TRUE(possuiLiberacaoCargaMaxima(*db, 10));
    // Romaneio 10 still carries weighing 5, so the earlier release is found and no login is asked:
    // logins stays at 1.
    EXPECT_TRUE(liberacaoCargaMaxima(*db, prompter, 10, 1, perguntas(std::nullopt, std::nullopt)));
    EXPECT_EQ(logins, 1);
    // a new weighing is a new question
    fresh->admin(
        "insert into quarn_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, tara) "
        "values (6, 1, 1, 7000); update quarn_ven.romaneio set id_pesagem = 6 where "
        "sequencial_romaneio = 10");
    // Rebinding master 10 to weighing 6 leaves child 11 unreleased, because a release belongs to a
    // weighing.
    EXPECT_FALSE(possuiLiberacaoCargaMaxima(*db, 11));
}

TEST_F(LiberacaoCargaTest, refusalsRecordNothing)
{
    struct Case
    {
        const char *nome;
        qlonglong romaneio;
        std::optional<QString> supervisor, motivo;
        QString mensagem;
    };
    // Each case stops at one step: no weighing, a cancelled login, a supervisor without the right,
    // a cancelled justification, or a justification under 20 characters once blanks at both ends
    // are trimmed. An empty expected message means the step ends without showing anything.
    const Case cases[] = {
        {"no weighing", 12, QStringLiteral("SUP"), QStringLiteral("12345678901234567890"),
         QStringLiteral("ATENÇÃO! O Romaneio não possui pesagem cadastrada.")},
        {"login cancelled", 10, std::nullopt, QStringLiteral("12345678901234567890"), {}},
        {"no right", 10, QStringLiteral("OP"), QStringLiteral("12345678901234567890"),
         QStringLiteral(
             "ATENÇÃO! O Usuário OP não possui permissão para Liberação de Carga Máxima na "
             "Expedição. Por favor verifique.")},
        {"justification cancelled", 10, QStringLiteral("SUP"), std::nullopt, {}},
        {"19 characters", 10, QStringLiteral("SUP"), QStringLiteral("1234567890123456789"),
         textoJustificativaCurta()},
        {"twenty blanks", 10, QStringLiteral("SUP"), QString(20, u' '), textoJustificativaCurta()},
        {"19 characters padded with blanks", 10, QStringLiteral("SUP"),
         QStringLiteral("  1234567890123456789\n \t"), textoJustificativaCurta()},
    };
    for (const auto &c : cases) {
        prompter.asked.clear();
        EXPECT_FALSE(
            liberacaoCargaMaxima(*db, prompter, c.romaneio, 1, perguntas(c.supervisor, c.motivo)))
            << c.nome;
        if (c.mensagem.isEmpty())
            EXPECT_TRUE(prompter.asked.isEmpty()) << c.nome;
        else
            EXPECT_TRUE(!prompter.asked.isEmpty() && prompter.asked.last().startsWith(c.mensagem))
                << c.nome;
    }
    // No case logged a release or queued a notification.
    EXPECT_EQ(releases(), QString());
    EXPECT_EQ(fresh->adminValue(QStringLiteral("select count(*) from quarn.notificacao")),
              QStringLiteral("0"));
    EXPECT_TRUE(justificativaValida(QStringLiteral("12345678901234567890")));
    EXPECT_TRUE(justificativaValida(QStringLiteral("  12345678901234567890  ")));
}

TEST_F(LiberacaoCargaTest, missingSenderWarnsButKeepsTheRelease)
{
    // Without a default sender the mail cannot be addressed, yet the call still returns true and
    // the log row stays.
    fresh->admin("update quarn.processo_notificacao set remetente_default = null");
    EXPECT_TRUE(liberacaoCargaMaxima(
        *db, prompter, 10, 1,
        perguntas(QStringLiteral("SUP"), QStringLiteral("12345678901234567890"))));
    EXPECT_EQ(releases(), QStringLiteral("10/5/SUP"));
    // first that the release is recorded, then the note about the e-mail
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked.first(), textoLiberacaoRegistrada());
    EXPECT_TRUE(
        prompter.asked.last().startsWith(QStringLiteral("Email do Remetente não configurado")));
}

TEST_F(LiberacaoCargaTest, aReleaseAnotherStationRecordedMeanwhileIsReportedAndNotMailed)
{
    // while this supervisor writes the justification, another station releases the weighing
    enquantoJustifica = [this] {
        fresh->admin(
            "insert into quarn_ven.log_permissao_carga_exp (sequencial_romaneio, id_pesagem, "
            "usuario, data_liberacao, motivo_liberacao) "
            "values (10, 5, 'OUTRO', '2024-03-05 14:30:00', 'Liberado na doca 2 pelo gerente')");
    };
    EXPECT_TRUE(liberacaoCargaMaxima(
        *db, prompter, 10, 1,
        perguntas(QStringLiteral("SUP"), QStringLiteral("Justificativa desta estacao"))));
    // The release another station recorded meanwhile wins. Its user and its date, as
    // day/month/year with time, are reported, and this station's justification is discarded.
    EXPECT_EQ(prompter.asked, QStringList{QStringLiteral(
                                  "A Liberação de Carga Máxima desta pesagem já foi registrada por "
                                  "OUTRO em 05/03/2024 14:30:00, em outra estação. Esta "
                                  "justificativa não foi gravada.")});
    EXPECT_EQ(releases(), QStringLiteral("10/5/OUTRO"));
    EXPECT_EQ(fresh->adminValue(
                  QStringLiteral("select motivo_liberacao from quarn_ven.log_permissao_carga_exp")),
              QStringLiteral("Liberado na doca 2 pelo gerente"));
    // No notification is queued for a release this station did not record.
    EXPECT_EQ(fresh->adminValue(QStringLiteral("select count(*) from quarn.notificacao")),
              QStringLiteral("0"));
}

TEST_F(LiberacaoCargaTest, everyReleaseMessageSpeaksTheUsersLanguage)
{
    TraducaoMarcada traducao;
    const QString motivo = QStringLiteral("Cliente pediu carga a mais");
    liberacaoCargaMaxima(*db, prompter, 12, 1,
                         perguntas(QStringLiteral("SUP"), motivo)); // no weighing
    liberacaoCargaMaxima(*db, prompter, 10, 1, perguntas(QStringLiteral("OP"), motivo)); // no right
    liberacaoCargaMaxima(*db, prompter, 10, 1,
                         perguntas(QStringLiteral("SUP"), QStringLiteral("curta")));
    // recorded, then the sender is missing; then the template's insert fails
    fresh->admin("update quarn.processo_notificacao set remetente_default = null");
    liberacaoCargaMaxima(*db, prompter, 10, 1, perguntas(QStringLiteral("SUP"), motivo));
    // Weighing 6 gets away from the release already recorded for weighing 5. Nulling the
    // destination while the column requires a value makes the notification insert fail after the
    // release is recorded.
    fresh->admin(
        "update quarn.processo_notificacao set remetente_default = 'expedicao@x';"
        "update quarn_ven.parametros set email_dest_exped_logistica = null;"
        "alter table quarn.notificacao alter column destinatario set not null;"
        "insert into quarn_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, tara) "
        "values (6, 1, 1, 7000); update quarn_ven.romaneio set id_pesagem = 6 where "
        "sequencial_romaneio = 10");
    liberacaoCargaMaxima(*db, prompter, 10, 1, perguntas(QStringLiteral("SUP"), motivo));
    // another station was quicker
    enquantoJustifica = [this] {
        fresh->admin("insert into quarn_ven.log_permissao_carga_exp (sequencial_romaneio, "
                     "id_pesagem, usuario) "
                     "values (10, 7, 'OUTRO')");
    };
    // Weighing 7 is fresh again, and enquantoJustifica records its release from "another station"
    // while the justification is asked.
    fresh->admin(
        "insert into quarn_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, tara) "
        "values (7, 1, 1, 7000); update quarn_ven.romaneio set id_pesagem = 7 where "
        "sequencial_romaneio = 10");
    liberacaoCargaMaxima(*db, prompter, 10, 1, perguntas(QStringLiteral("SUP"), motivo));

    // Eight messages: no weighing, no right, short justification, recorded plus missing sender,
    // recorded plus failed notification, and the other station's release.
    EXPECT_EQ(prompter.asked.size(), 8);
    QString crua;
    EXPECT_TRUE(TraducaoMarcada::traduzidas(prompter.asked, &crua)) << crua.toStdString();
}

TEST_F(LiberacaoCargaTest, theRomaneioShowsItsDepartureDateOrNothing)
{
    struct Case
    {
        const char *dataSaida;
        QString descricao;
    };
    // A date-time shows only its day; a null date leaves just the romaneio number.
    const Case cases[] = {
        {"'2024-03-05 00:00'", QStringLiteral("10 - Data Saída: 05/03/2024")},
        {"'2024-12-31 23:59:59'", QStringLiteral("10 - Data Saída: 31/12/2024")},
        {"null", QStringLiteral("10")},
    };
    for (const auto &c : cases) {
        fresh->admin(
            QStringLiteral(
                "update quarn_ven.romaneio set data_saida = %1 where sequencial_romaneio = 10")
                .arg(QLatin1String(c.dataSaida)));
        // The justification is cancelled, so each pass only fills the dialog's line and records
        // nothing.
        liberacaoCargaMaxima(*db, prompter, 10, 1, perguntas(QStringLiteral("SUP"), std::nullopt));
        EXPECT_EQ(linhaVista.descricaoRomaneio, c.descricao) << c.dataSaida;
    }
    EXPECT_EQ(releases(), QString());
}

// ---- the windows ----------------------------------------------------------------------

#include "janelas_login.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

TEST_F(LoginTest, operatorLoginLowersThePasswordAndRetriesAfterAFailure)
{
    ScriptedPrompter prompter;
    TF_ExpedicaoLogin janela(*db);
    EXPECT_EQ(janela.Usuario->text(),
              QString::fromUtf8(PQuser(conn)).toUpper()); // the session's user
    janela.Usuario->setText(operador);

    janela.SenhaExit(); // leaving an empty password box attempts nothing
    EXPECT_TRUE(prompter.asked.isEmpty());

    // Typed upper-case letters arrive in lower case, as the box lowers what is typed.
    QTest::keyClicks(janela.Senha, QStringLiteral("SEGREDX"));
    EXPECT_EQ(janela.Senha->text(), QStringLiteral("segredx"));
    janela.SenhaExit();
    EXPECT_FALSE(janela.Conectou);
    // A failure shows the mismatch message, keeps the dialog open and empties the password box for
    // the next try.
    EXPECT_EQ(prompter.asked, QStringList{QStringLiteral("Senha e usuário não combinam !")});
    EXPECT_EQ(janela.result(), 0); // still open for another attempt
    EXPECT_TRUE(janela.Senha->text().isEmpty());

    QTest::keyClicks(janela.Senha, QStringLiteral("SeGreDo"));
    janela.SenhaExit();
    EXPECT_TRUE(janela.Conectou);
    EXPECT_EQ(janela.result(), int(QDialog::Accepted));
}

TEST_F(LoginTest, thePasswordBoxKeepsNothingOfWhatWasTyped)
{
    ScriptedPrompter prompter;
    TF_ExpedicaoLogin janela(*db);
    janela.Usuario->setText(operador);
    for (const QString &digitada : {QStringLiteral("SeGreDX"), QStringLiteral("SeGreDo")}) {
        QTest::keyClicks(janela.Senha, digitada);
        // a look at the characters the box holds (it shares them with this text)
        const QString naCaixa = janela.Senha->text();
        ASSERT_EQ(naCaixa, digitada.toLower());
        janela.SenhaExit();
        EXPECT_TRUE(janela.Senha->text().isEmpty());
        // naCaixa shares the box's buffer, so blanks here prove the box overwrote its characters
        // and did not just drop them.
        EXPECT_EQ(naCaixa, QString(digitada.size(), u' '))
            << "the box's own characters stayed as typed";
    }
    EXPECT_TRUE(janela.Conectou);
}

TEST_F(LoginTest, keysOfTheApprovalAndSupervisorLogins)
{
    ScriptedPrompter prompter;
    {
        // Enter in the user box of the approval login tries at once
        TF_Login_Aprovacao janela(*db);
        janela.Usuario->setText(operador);
        janela.Senha->setText(QStringLiteral("segredo"));
        QTest::keyClick(&janela, Qt::Key_Return);
        EXPECT_TRUE(janela.Conectou);
    }
    {
        TF_Verifica_Senha janela(*db);
        // The window is shown and made active so key clicks reach the focused box.
        janela.show();
        QApplication::setActiveWindow(&janela);
        janela.Usuario->setFocus();
        janela.Usuario->setText(operador.toLower());
        // Return in the user box only upper-cases the name and moves on.
        QTest::keyClick(janela.Usuario, Qt::Key_Return); // moves on, no attempt
        EXPECT_EQ(janela.Usuario->text(), operador);
        EXPECT_TRUE(prompter.asked.isEmpty());
        QTest::keyClicks(janela.Senha, QStringLiteral("segredo"));
        QTest::keyClick(janela.Senha, Qt::Key_Return);
        EXPECT_TRUE(janela.Conectou);
        // Usuario_Liberado reads the shipping-release right by default and the item-closing right
        // once encerra_item is set; operador has only the first.
        EXPECT_TRUE(janela.Usuario_Liberado());
        janela.encerra_item = true;
        EXPECT_FALSE(janela.Usuario_Liberado());
    }
    {
        TF_Verifica_Senha janela(*db);
        janela.show();
        // Escape rejects the dialog without any login.
        QTest::keyClick(janela.Senha, Qt::Key_Escape);
        EXPECT_EQ(janela.result(), int(QDialog::Rejected));
        EXPECT_FALSE(janela.Conectou);
    }
}

TEST_F(PesagemPlacaTest, plateDialogReportsWhatItFound)
{
    pesagem(1, "ABC 1D23", "1 hour", 9000);
    TF_ExpedicaoPlaca janela(*db);
    janela.sequencial_romaneio = 10;
    janela.MaskEdit1->setText(QStringLiteral("abc1d23"));
    // The mask upper-cases the plate and inserts the blank, matching the stored "ABC 1D23".
    EXPECT_EQ(janela.MaskEdit1->text(), QStringLiteral("ABC 1D23"));
    QTest::keyClick(janela.MaskEdit1, Qt::Key_Return);
    EXPECT_TRUE(janela.pesagem_ok);
    EXPECT_EQ(janela.id_pesagem.toLongLong(), 1);

    TF_ExpedicaoPlaca outra(*db);
    outra.sequencial_romaneio = 10;
    outra.MaskEdit1->setText(QStringLiteral("XYZ9K88"));
    // No weighing exists for XYZ9K88. OK reports nothing found, not cancelled, and leaves
    // id_pesagem null; only Cancel sets cancelou.
    outra.B_OKClick();
    EXPECT_FALSE(outra.pesagem_ok);
    EXPECT_FALSE(outra.cancelou);
    EXPECT_TRUE(outra.id_pesagem.isNull());
    outra.B_CancelaClick();
    EXPECT_TRUE(outra.cancelou);
}

TEST(JustificativaLiberacao, twentyCharactersAtLeast)
{
    ScriptedPrompter prompter;
    TF_ExpedicaoNovoJustificativaLiberacaoCarga janela(DadosVeiculo{}, LinhaLiberacao{});
    // Confirm is refused with the short-justification message, leaving result 0, while the trimmed
    // text has fewer than 20 characters, blanks alone included; exactly 20 accepts the dialog.
    janela.mmMotivo->setPlainText(QStringLiteral("1234567890123456789"));
    janela.B_ConfirmarClick();
    EXPECT_EQ(janela.result(), 0);
    EXPECT_EQ(prompter.asked, QStringList{textoJustificativaCurta()});
    janela.mmMotivo->setPlainText(QString(25, u' '));
    janela.B_ConfirmarClick();
    EXPECT_EQ(janela.result(), 0);
    EXPECT_EQ(prompter.asked, QStringList(2, textoJustificativaCurta()));
    janela.mmMotivo->setPlainText(QStringLiteral("12345678901234567890"));
    janela.B_ConfirmarClick();
    EXPECT_EQ(janela.result(), int(QDialog::Accepted));
}
