/*
 * Exercises the shared library routines against a seeded test database: weighing validation,
 * sequences, the IN-clause helper table, company and configuration lookups, the label-reading log,
 * integration resources, and a few text and environment helpers. Database tests derive from DbTest
 * and call each routine through *db, the session under test. They then read back through
 * fresh->adminValue on the admin side, so what is checked is what was actually stored. Tests that
 * need no database use plain TEST.
 */
#include "db_error.h"
#include "global_library.h"
#include "test_db.h"

#include <QDate>
#include <QSysInfo>

using namespace data;
using testing_support::DbTest;
using testing_support::ScriptedPrompter;

class GlobalLibraryTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Weighing 10 is from today, 11 is four days old and cancelled, 12 is cancelled with no
        // tare, 13 is held by load 100, 14 is in the category flagged 0, and 15 is three days old
        // at 08:00. Load 101 has 100 as its master, and 200 stands alone.
        fresh->admin(R"(
            insert into quarn_fis.empresa (codigo_empresa, razao_social) values
                (1, 'Frigorífico Demonstração Ltda'), (2, 'Filial Sul');
            insert into quarn_ven.parametros (codigo_empresa) values (1);
            insert into quarn_pec.categoria_pesagem values (1, 'Expedição', 1), (2, 'Avulsa', 0);
            insert into quarn_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem,
                                           tara, cancelado, data_criacao) values
                (10, 1, 1, 5000, 0, date_trunc('day', localtimestamp) + interval '1 minute'),
                (11, 1, 1, 5000, 1, date_trunc('day', localtimestamp) - interval '4 days'),
                (12, 1, 1, 0,    1, localtimestamp),
                (13, 1, 1, 0,    0, localtimestamp),
                (14, 1, 2, 5000, 0, localtimestamp),
                (15, 1, 1, 5000, 0, date_trunc('day', localtimestamp) - interval '3 days' + interval '8 hours');
            insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa, id_pesagem,
                                            sequencial_romaneio_mestre) values
                (100, 1, 13, null), (101, 1, null, 100), (200, 1, null, null);
        )");
    }
};

// The cases fix the order of the checks. A missing weighing or an old one stops at one message,
// cancellation is reported before a missing tare, and a weighing held by another load reports only
// that. Weighing 15 is expected to pass at any hour, so the three-day rule goes by date rather
// than a 72-hour span.
TEST_F(GlobalLibraryTest, validaPesagemReportsTheRulesInOrder)
{
    // Every message is followed by CRLF except the category one, which is the last case's whole
    // result.
    const QString crlf = QStringLiteral("\r\n");
    struct Case
    {
        int romaneio, pesagem;
        QString expected;
    };
    const Case cases[] = {
        {200, 10, {}},
        {200, 15, {}},
        {200, 99, QStringLiteral("A Pesagem informada não está cadastrada!") + crlf},
        {200, 11,
         QStringLiteral("A Pesagem informada foi criada a mais de 3 dias e não pode ser "
                        "utilizada! Efetue uma nova pesagem!") +
             crlf},
        {200, 12,
         QStringLiteral("Esta Pesagem está cancelada!") + crlf +
             QStringLiteral("Esta Pesagem não possui a tara informada!") + crlf},
        // bound to another load: reported, and neither tare nor category is checked
        {200, 13,
         QStringLiteral("A Pesagem informada já está relacionada ao Romaneio: 100. "
                        "Verifique!") +
             crlf},
        // the child of the load holding it may share the weighing
        {101, 13, QStringLiteral("Esta Pesagem não possui a tara informada!") + crlf},
        {200, 14,
         QStringLiteral("A categoria desta Pesagem não está configurada para estar "
                        "disponível no Fechamento de Expedição! Verifique!")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ValidaPesagem(*db, c.romaneio, c.pesagem), c.expected)
            << "romaneio " << c.romaneio << " pesagem " << c.pesagem;

    // With both parameters set, weighing 13 is no longer reported as held by load 100 and only its
    // tare is missing, and weighing 14's category is no longer refused.
    fresh->admin("update quarn_ven.parametros set permite_pesagem_mult_romaneio = 1, "
                 "desabilitar_pesagem_balancao = 1");
    EXPECT_EQ(ValidaPesagem(*db, 200, 13),
              QStringLiteral("Esta Pesagem não possui a tara informada!") + crlf);
    EXPECT_EQ(ValidaPesagem(*db, 200, 14), QString());
}

// The name is trimmed and matched ignoring case: the padded upper-case call and the lower-case one
// draw from the same sequence, so the second value is the first plus one. The missing-sequence
// message carries the trimmed name.
TEST_F(GlobalLibraryTest, proximoSequencialTrimsTheNameAndNamesAMissingSequence)
{
    const double a = ProximoSequencial(*db, QStringLiteral("  QUARN.SQ_LOG_LEITURA_ETIQUETA  "));
    EXPECT_EQ(ProximoSequencial(*db, QStringLiteral("quarn.sq_log_leitura_etiqueta")), a + 1);
    try {
        ProximoSequencial(*db, QStringLiteral(" quarn.sq_nada "));
        FAIL() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sequence quarn.sq_nada não existe!"));
    }
}

// Key 8 groups the rows. Integers and doubles land in numero, a date in data and a string in
// caracter, while a boolean has no column and is refused.
TEST_F(GlobalLibraryTest, insereClausulaInChoosesTheColumnByType)
{
    InsereClausulaIn(*db, 8, 42);
    InsereClausulaIn(*db, 8, 2.5);
    InsereClausulaIn(*db, 8, QDate(2026, 12, 5));
    InsereClausulaIn(*db, 8, QStringLiteral("O'Brien"));
    EXPECT_THROW(InsereClausulaIn(*db, 8, true), AppError);
    // Sorting nulls last puts 2.5 and 42 first, then the date row, whose numero is null, then the
    // string row, whose numero and data are both null.
    const Result r = db->exec(QStringLiteral("select numero, data, caracter from quarn.clausula_in "
                                             "order by numero nulls last, data nulls last"));
    ASSERT_EQ(r.rowCount(), 4); // the boolean inserted nothing
    EXPECT_DOUBLE_EQ(r.value(0, 0).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(r.value(1, 0).toDouble(), 42);
    EXPECT_EQ(r.value(2, 1).toDateTime().date(), QDate(2026, 12, 5)); // dd/mm/yyyy read day first
    // The apostrophe comes back exactly as typed.
    EXPECT_EQ(r.value(3, 2).toString(), QStringLiteral("O'Brien"));
    // All four rows carry key 8, so clearing that key leaves the table empty.
    LimpaClausulaIn(*db, 8);
    EXPECT_EQ(
        db->exec(QStringLiteral("select count(*) from quarn.clausula_in")).value(0, 0).toInt(), 0);
}

TEST_F(GlobalLibraryTest, companyNameAndLookups)
{
    const auto before = db->roundTrips();
    EXPECT_EQ(RetornaNomeEmpresa(*db, 0), QStringLiteral("<Todas>"));
    EXPECT_EQ(db->roundTrips(), before); // no statement for "all companies"
    // The company name comes back upper-cased, and an unknown code gives an empty string rather
    // than an error.
    EXPECT_EQ(RetornaNomeEmpresa(*db, 1), QStringLiteral("FRIGORÍFICO DEMONSTRAÇÃO LTDA"));
    EXPECT_EQ(RetornaNomeEmpresa(*db, 9), QString());
    EXPECT_EQ(RetornaValorCampo(*db, QStringLiteral("quarn_fis.empresa"),
                                QStringLiteral("razao_social"), QStringLiteral("codigo_empresa"),
                                QStringLiteral("2"))
                  .toString(),
              QStringLiteral("Filial Sul"));
    // The extra condition is added to the key match. Company 2 does not satisfy uf = 'SP', so the
    // result is a null variant.
    EXPECT_TRUE(RetornaValorCampo(*db, QStringLiteral("quarn_fis.empresa"),
                                  QStringLiteral("razao_social"), QStringLiteral("codigo_empresa"),
                                  QStringLiteral("2"), QStringLiteral("uf = 'SP'"))
                    .isNull());
    EXPECT_FALSE(RetornaLogotipoEmpresa(*db).has_value());
    // Before any config row exists the setting reads null; after a default row is inserted it
    // reads 2, the column's default.
    EXPECT_TRUE(RetornaConfiguracao(*db, QStringLiteral("versao_controle_estoque")).isNull());
    fresh->admin("insert into quarn.config_quarn default values");
    EXPECT_EQ(RetornaConfiguracao(*db, QStringLiteral("versao_controle_estoque")).toInt(), 2);
    // A setting name that is not a plain column name is refused with AppError instead of being
    // run.
    EXPECT_THROW(RetornaConfiguracao(*db, QStringLiteral("1; drop table x")), AppError);
    const QDateTime agora = RetornaDataServidor(*db);
    // The server time is cut to whole seconds and must lie within 5 seconds of the local clock.
    EXPECT_EQ(agora.time().msec(), 0);
    EXPECT_LT(std::abs(agora.secsTo(QDateTime::currentDateTime())), 5);
}

// The log write commits whatever transaction the session has open and records the session user
// upper-cased. The first string argument is stored as chave, the second as codbar and the third as
// terminal.
TEST_F(GlobalLibraryTest, gravaLogLeituraEtiquetaCommitsTheOpenTransaction)
{
    db->startTransaction();
    GravaLogLeituraEtiqueta(*db, QStringLiteral("123"), QStringLiteral("0000012300145"),
                            QStringLiteral("DOCA1"), EXPEDICAO);
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(fresh->adminValue(QStringLiteral(
                  "select terminal || '|' || codbar || '|' || chave || '|' || processo || '|' || "
                  "(usuario = upper(current_user)) from quarn.log_leitura_etiqueta")),
              QStringLiteral("DOCA1|0000012300145|123|EXPEDICAO|true"));
}

TEST_F(GlobalLibraryTest, integrationResourceRunsOnlyAnExistingQualifiedRoutine)
{
    ScriptedPrompter prompter;
    // The procedure records each call in chamada. Resource 1 names it in dotted upper-case form,
    // resource 2 holds a statement rather than a name, and resource 3 names a routine that does
    // not exist.
    fresh->admin(R"(
        create table quarn_mat.chamada (chave text, operacao text, complemento text);
        grant all on quarn_mat.chamada to quarn_user;
        create procedure quarn_mat.pkg_int__romaneio(p_chave text, p_op text)
            language sql as $$ insert into quarn_mat.chamada values (p_chave, p_op, null) $$;
        grant execute on procedure quarn_mat.pkg_int__romaneio to quarn_user;
        insert into quarn_mat.integracao_api values (1, 'Protheus ERP', 'https://erp.example');
        insert into quarn_mat.integracao_recurso values
            (1, 1, 'ROMANEIOEXPEDICAO', 'QUARN_MAT.PKG_INT.ROMANEIO'),
            (2, 1, 'ABATE', 'quarn_mat.x(1); drop table quarn_mat.chamada; --'),
            (3, 1, 'DESOSSA', 'quarn_mat.nao_existe');
    )");
    EXPECT_TRUE(PossuiIntegracaoProtheus(*db));
    // The API name matches though it is given in lower case and is only part of the stored name,
    // and the resource name is matched ignoring case too.
    EXPECT_TRUE(PossuiRecursoIntegracao(*db, QStringLiteral("protheus"), QStringLiteral("abate")));
    EXPECT_FALSE(PossuiRecursoIntegracao(*db, QStringLiteral("outro"), QStringLiteral("abate")));

    // The dotted upper-case resource name reaches quarn_mat.pkg_int__romaneio. The key arrives
    // verbatim with its quote and semicolon, and operation 1 is passed as 'U'.
    EXPECT_TRUE(ExecutaRecursoIntegracaoProtheus(*db, prompter, riROMANEIOEXPEDICAO,
                                                 QStringLiteral("5'; x"), 1));
    EXPECT_EQ(
        fresh->adminValue(QStringLiteral("select chave || '|' || operacao from quarn_mat.chamada")),
        QStringLiteral("5'; x|U"));
    EXPECT_TRUE(prompter.asked.isEmpty());

    // Each failure returns false and shows exactly one message: the malformed name is refused
    // before running, the missing routine is reported as not existing, and a resource with no row
    // gets the fixed text.
    EXPECT_FALSE(ExecutaRecursoIntegracaoProtheus(*db, prompter, riABATE, QStringLiteral("1"), 0));
    EXPECT_FALSE(
        ExecutaRecursoIntegracaoProtheus(*db, prompter, riDESOSSA, QStringLiteral("1"), 0));
    EXPECT_FALSE(
        ExecutaRecursoIntegracaoProtheus(*db, prompter, riQUARTEIO, QStringLiteral("1"), 0));
    ASSERT_EQ(prompter.asked.size(), 3);
    EXPECT_TRUE(prompter.asked[0].contains(QStringLiteral("inválido")));
    EXPECT_TRUE(prompter.asked[1].contains(QStringLiteral("não existe")));
    EXPECT_EQ(prompter.asked[2], QStringLiteral("Recurso (QUARTEIO) não lozalizado no Console de "
                                                "Integração. Por favor verifique."));
    // Only the first call reached the procedure, so none of the failing resources ran a statement.
    EXPECT_EQ(fresh->adminValue(QStringLiteral("select count(*) from quarn_mat.chamada")),
              QStringLiteral("1"));
}

// Every occurrence is replaced, an empty pattern leaves the text unchanged and matching is
// case-sensitive. Inserted text is not scanned again, so replacing a with aa turns aaa into six
// letters.
TEST(TextRoutines, substituiTexto)
{
    EXPECT_EQ(SubstituiTexto(QStringLiteral("a/*F*/b/*F*/"), QStringLiteral("/*F*/"),
                             QStringLiteral("x")),
              QStringLiteral("axbx"));
    EXPECT_EQ(SubstituiTexto(QStringLiteral("abc"), QString(), QStringLiteral("x")),
              QStringLiteral("abc"));
    EXPECT_EQ(SubstituiTexto(QStringLiteral("aAa"), QStringLiteral("A"), QStringLiteral("-")),
              QStringLiteral("a-a"));
    EXPECT_EQ(SubstituiTexto(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa")),
              QStringLiteral("aaaaaa"));
}

TEST(TextRoutines, hexParaTextoReadsUtf16LittleEndian)
{
    // Each character takes four hex digits with the low byte first, so twelve digits give three
    // characters.
    EXPECT_EQ(HexParaTexto(QStringLiteral("41004300E700")), QStringLiteral("ACç"));
}

TEST(TextRoutines, retornaNomeEstacaoFallsBackToTheComputerName)
{
    // The fallback is the host name cut to 15 characters and upper-cased.
    const QString computador = QSysInfo::machineHostName().left(15).toUpper();
    struct Case
    {
        const char *client;
        QString expected;
    };
    // A usable ClientName comes back upper-cased. The short name, Console, blanks and a name with
    // a question mark all fall back to the computer name.
    const Case cases[] = {{"doca07", QStringLiteral("DOCA07")},
                          {"abc", computador},
                          {"Console", computador},
                          {"  ", computador},
                          {"doca?1", computador}};
    for (const auto &c : cases) {
        qputenv("ClientName", c.client);
        EXPECT_EQ(RetornaNomeEstacao(), c.expected) << c.client;
    }
    // The variable is removed so later tests do not see the last case's value.
    qunsetenv("ClientName");
    EXPECT_EQ(RetornaNomeEstacao(), computador);
}

TEST_F(GlobalLibraryTest, onlyAMissingSequenceIsReportedAsMissing)
{
    // The sequence exists but the test role has no right to it, so using it is a permission
    // failure, not a missing object.
    fresh->admin("create sequence quarn.sq_restrita; revoke all on quarn.sq_restrita from public");
    struct Case
    {
        const char *nome;
        const char *estado; // nullptr: the "does not exist" message
    };
    const Case cases[] = {{"quarn.sq_nada", nullptr},
                          {"quarn.sq_restrita", "42501"},  // no right to it
                          {"quarn_fis.empresa", "42809"}}; // a table, not a sequence
    // Only a missing sequence becomes the AppError message; other database errors pass through as
    // DbError with their SQLSTATE.
    for (const Case &c : cases) {
        try {
            ProximoSequencial(*db, QString::fromLatin1(c.nome));
            ADD_FAILURE() << c.nome << ": no error";
        } catch (const AppError &e) {
            EXPECT_EQ(c.estado, nullptr) << c.nome;
            EXPECT_EQ(e.message(),
                      QStringLiteral("Sequence %1 não existe!").arg(QLatin1String(c.nome)));
        } catch (const DbError &e) {
            ASSERT_NE(c.estado, nullptr) << c.nome << ": " << e.message().toStdString();
            EXPECT_EQ(e.sqlState(), QLatin1String(c.estado)) << c.nome;
        }
    }
}

TEST_F(GlobalLibraryTest, retornaValorCampoTakesOnlyNamesForTableAndColumns)
{
    struct Case
    {
        const char *tabela, *campo, *chave;
    };
    // Each case puts a statement, a subquery or an expression where a name belongs.
    const Case cases[] = {
        {"quarn_fis.empresa; delete from quarn_fis.empresa", "razao_social", "codigo_empresa"},
        {"quarn_fis.empresa", "(select string_agg(rolname, ',') from pg_roles)", "codigo_empresa"},
        {"quarn_fis.empresa", "razao_social", "codigo_empresa = 1 or 1"}};
    for (const Case &c : cases)
        EXPECT_THROW(RetornaValorCampo(*db, QString::fromUtf8(c.tabela), QString::fromUtf8(c.campo),
                                       QString::fromUtf8(c.chave), QStringLiteral("1")),
                     AppError)
            << c.tabela << " " << c.campo << " " << c.chave;
    // A plain column name is accepted whatever its case.
    EXPECT_EQ(RetornaValorCampo(*db, QStringLiteral("quarn_fis.empresa"),
                                QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("codigo_empresa"),
                                QStringLiteral("1"))
                  .toString(),
              QStringLiteral("Frigorífico Demonstração Ltda"));
    // The company count is unchanged, so the rejected calls ran nothing.
    EXPECT_EQ(fresh->adminValue(QStringLiteral("select count(*) from quarn_fis.empresa")),
              QStringLiteral("2"));
}
