// Label layouts against the real server: template layouts (one label per row, usage marks,
// resolutions, the data statement's parameters and what it may do), field-based layouts
// (lines, dates, numbers with comma decimals, crafted rows), the GRF packages and their log,
// and expedicao-diag print-label.

#include "apoio_impressao.h"
#include "configuracao_portas.h"
#include "db_error.h"
#include "etiqueta_zpl.h"
#include "global_library.h"
#include "impressao_grf.h"
#include "layout_campos.h"
#include "porta_impressora.h"
#include "processo.h"
#include "test_db.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace impressao;

namespace {

// Layouts: 5 a template with a data statement of three rows and templates for 203 and 300
// dpi; 6 the field-based layout of the tests below; usage marks counted in public.marcas.
const char *const kLayouts = R"SQL(
insert into quarn_fis.empresa (codigo_empresa, razao_social, cnpj) values (1, 'Frigorífico Teste', '1');
insert into quarn_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta,
                                  layout_etiqueta_300dpi)
values (5, 'Três etiquetas', 1, 1,
        'SELECT G AS N, :CLIENTE AS CLIENTE FROM GENERATE_SERIES(1, 3) G',
        '^XA^CI28^PW400^LL200^FO20,20^A0N,30,30^FD<<CLIENTE>> <<N>>/3^FS^FO20,80^BY2^BCN,60,Y,N,N^FD<<N>>^FS^XZ',
        '^XA^FD300 dpi <<N>>^FS^XZ');
insert into quarn_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql)
values (6, 'Campos', 1, 0,
        'SELECT ''Bom Preço'' AS CLIENTE, 12.345 AS PESO, 1234.5 AS VALOR, '
        'TIMESTAMP ''2026-03-07 00:00:00'' AS DATA_PRODUCAO, ''L_7'' AS LOTE, N '
        'FROM GENERATE_SERIES(1, CAST(:QUANTIDADE AS INTEGER)) N');
)SQL";

// Fixture for label printing against the server: setup writes go through fresh->admin, while the
// code under test always gets *db, so the tests can see from one connection what the other has or
// has not committed.
class ImpressaoBancoTest : public testing_support::DbTest
{
protected:
    // The base setup runs first, then layouts 5 and 6 are written, and usage marks start being
    // counted only after that. So marcas() starts at zero in every test, which
    // ALayoutThatCannotPrintSaysWhyAndPrintsNothing relies on.
    void SetUp() override
    {
        DbTest::SetUp();
        fresh->admin(QString::fromUtf8(kLayouts));
        apoio::contaMarcasUso(*fresh);
    }
    // Returns one admin query result as text, so counts compare as strings such as "2".
    QString v(const QString &sql) const { return fresh->adminValue(sql); }
    // Counts the usage marks recorded since SetUp. A print of layout 5's three rows adds 3.
    int marcas() const { return apoio::marcasUso(*fresh); }
    // Fields of layout 6: (record order, field order, type, content, width, format).
    void
    campos(const QList<std::tuple<int, int, const char *, const char *, const char *, const char *>>
               &c)
    {
        // Every call replaces all field and record rows, so a test can call campos again to swap
        // layout 6's fields.
        fresh->admin(
            "delete from quarn_ven.layout_exp_campo; delete from quarn_ven.layout_exp_registro;");
        // Field keys run 1..n in list order, so they are unique within one call.
        int id = 0;
        QSet<int> registros;
        for (const auto &[registro, ordem, tipo, conteudo, tamanho, formato] : c) {
            // A record row is written the first time its number appears. Its key and its ordem are
            // both that number, so a record listed second with number 1 still prints first.
            if (!registros.contains(registro)) {
                registros.insert(registro);
                fresh->admin(
                    QStringLiteral(
                        "insert into quarn_ven.layout_exp_registro (id_layout_exp_registro,"
                        " id_layout_exp, ordem) values (%1, 6, %1)")
                        .arg(registro));
            }
            // Every text column goes through data_literal, so a null format becomes SQL NULL and
            // crafted text stays one quoted literal. Only the int record and order numbers go in
            // bare.
            fresh->admin(
                QStringLiteral("insert into quarn_ven.layout_exp_campo (id_layout_exp_campo, "
                               "id_layout_exp_registro, ordem, tipo, conteudo, tamanho, formato) "
                               "values (%1, %2, %3, %4, %5, %6, %7)")
                    .arg(++id)
                    .arg(registro)
                    .arg(ordem)
                    .arg(data_literal(tipo), data_literal(conteudo), data_literal(tamanho),
                         data_literal(formato)));
        }
    }
    static QString data_literal(const char *t)
    {
        // A null pointer means the column is absent, and it is written as NULL rather than an
        // empty string.
        return t ? literalSql(QString::fromUtf8(t)) : QStringLiteral("NULL");
    }
    // Fills layout 6 with QUANTIDADE bound as an Integer and returns one string per label. The
    // layout's statement makes one row per unit, so linhas(3) gives three labels. exigeTodos is
    // passed through unchanged.
    QStringList linhas(int quantidade = 1, bool exigeTodos = true)
    {
        TParametrosEtiquetaList p;
        p.Add({QStringLiteral("QUANTIDADE"), quantidade, data::FieldType::Integer});
        return preencheLayoutCampos(
            *db, 6, v("select sql from quarn_ven.layout_exp where id_layout_exp = 6"), p,
            exigeTodos);
    }
    // The parameter is named "Cliente" while the statements use :CLIENTE. The tests pass only
    // because names are matched without regard to case.
    static TParametrosEtiquetaList cliente(const QString &nome)
    {
        TParametrosEtiquetaList p;
        p.Add({QStringLiteral("Cliente"), nome, data::FieldType::String});
        return p;
    }
};

} // namespace

// Three generated rows (N = 1..3) give three labels. Each label carries N in its text and barcode
// and ends with \r\n. The three marks all name layout 5.
TEST_F(ImpressaoBancoTest, EachRowOfTheDataStatementPrintsOneLabelAndMarksTheLayout)
{
    apoio::ImpressoraTcp impressora;
    EXPECT_TRUE(cliente(QStringLiteral("Açougue Dois"))
                    .ImprimirEtiqueta(*db, impressora.endereco(), {}, {}, 5));
    const std::vector<QByteArray> r = impressora.recebidos(3);
    ASSERT_EQ(r.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[size_t(i)],
                  QStringLiteral("^XA^CI28^PW400^LL200^FO20,20^A0N,30,30^FDAçougue Dois %1/3^FS"
                                 "^FO20,80^BY2^BCN,60,Y,N,N^FD%1^FS^XZ\r\n")
                      .arg(i + 1)
                      .toUtf8());
        // Each label is kept as a sample named tres_linhas_1 to tres_linhas_3.
        apoio::guardaAmostra(QStringLiteral("tres_linhas_%1").arg(i + 1), r[size_t(i)]);
    }
    EXPECT_EQ(marcas(), 3);
    EXPECT_EQ(v("select string_agg(distinct layout::text, ',') from public.marcas"), "5");
}

// The station's parametro_balanca row picks the template: "2" picks the 300 dpi template, a
// caller's "1" overrides it, "4" prints nothing, "3" fails, and null or no row falls back to 203
// dpi.
TEST_F(ImpressaoBancoTest, TheStationsResolutionChoosesTheTemplate)
{
    apoio::ImpressoraTcp impressora;
    const QString estacao = data::RetornaNomeEstacao();
    // Replaces the station's single row. A null pointer writes SQL null, not a quoted string.
    auto resolucao = [&](const char *r) {
        fresh->admin(
            QStringLiteral(
                "delete from quarn_pcp.parametro_balanca;"
                "insert into quarn_pcp.parametro_balanca (id_parametro_balanca, "
                "codigo_empresa, estacao, resolucao_impressora_zebra) values (1, 1, '%1', %2)")
                .arg(estacao,
                     r ? QStringLiteral("'%1'").arg(QLatin1String(r)) : QStringLiteral("null")));
    };
    // 300 dpi
    resolucao("2");
    cliente(QStringLiteral("A")).ImprimirEtiqueta(*db, impressora.endereco(), {}, {}, 5);
    EXPECT_EQ(impressora.recebidos(3).at(0), "^XA^FD300 dpi 1^FS^XZ\r\n");
    // the caller's resolution wins
    cliente(QStringLiteral("A"))
        .ImprimirEtiqueta(*db, impressora.endereco(), {}, QStringLiteral("1"), 5);
    // What the printer receives accumulates across calls, so index 3 is the first label of the
    // second call.
    EXPECT_TRUE(impressora.recebidos(6).at(3).startsWith("^XA^CI28"));
    // a resolution without a template: nothing goes to the printer, the rows still count
    resolucao("4");
    const int antes = marcas();
    cliente(QStringLiteral("A")).ImprimirEtiqueta(*db, impressora.endereco(), {}, {}, 5);
    // FIM is sent after the "4" call so the count can show that call sent nothing: 3 + 3 + 0
    // labels + FIM = 7, with FIM last. The marks still rise by 3.
    EnviaTextoImpressora(QStringLiteral("FIM"), impressora.endereco(), false);
    const std::vector<QByteArray> r = impressora.recebidos(7);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r.back(), "FIM\r\n");
    EXPECT_EQ(marcas() - antes, 3);
    // 600 dpi asked for, none written
    resolucao("3");
    try {
        cliente(QStringLiteral("A")).ImprimirEtiqueta(*db, impressora.endereco(), {}, {}, 5);
        ADD_FAILURE() << "printed";
    } catch (const data::AppError &e) {
        EXPECT_EQ(
            e.message(),
            "O campo Código ZPL 600 dpi do Layout Etiqueta (5) está vazio. Por favor verifique.");
    }
    // a row that says nothing, or no row for the station: 203 dpi
    resolucao(nullptr);
    // With a null resolution, and then with no row at all, filling falls back to the 203 dpi
    // template.
    EXPECT_EQ(cliente(QStringLiteral("B")).PreencherEtiquetas(*db, {}, {}, 5).at(0).texto.left(8),
              "^XA^CI28");
    fresh->admin("delete from quarn_pcp.parametro_balanca");
    EXPECT_EQ(cliente(QStringLiteral("B")).PreencherEtiquetas(*db, {}, {}, 5).at(0).texto.left(8),
              "^XA^CI28");
}

TEST_F(ImpressaoBancoTest, ALayoutThatCannotPrintSaysWhyAndPrintsNothing)
{
    apoio::ImpressoraTcp impressora;
    struct Caso
    {
        const char *nome;
        QString preparo;
        qlonglong layout;
        TParametrosEtiquetaList valores;
        QString mensagem;
    };
    // The value "dez" is declared Integer. The expected message ends with the enum's numeric
    // value, not its name.
    TParametrosEtiquetaList tipoErrado;
    tipoErrado.Add({QStringLiteral("CLIENTE"), QStringLiteral("dez"), data::FieldType::Integer});
    // The first case asks layout 6, which exists but is field-based; as a template layout it is
    // reported not found.
    const Caso casos[] = {
        {"no such template layout",
         {},
         6,
         cliente("A"),
         "Layout Etiqueta (6) não localizado. Por favor verifique."},
        {"no data statement", "update quarn_ven.layout_exp set sql = '  ' where id_layout_exp = 5",
         5, cliente("A"),
         "O campo Comando SQL do Layout Etiqueta (5) está vazio. Por favor verifique."},
        {"no 203 dpi template",
         "update quarn_ven.layout_exp set layout_etiqueta = null where id_layout_exp = 5", 5,
         cliente("A"),
         "O campo Código ZPL 203 dpi do Layout Etiqueta (5) está vazio. Por favor verifique."},
        {"a parameter the caller did not give",
         "update quarn_ven.layout_exp set sql = 'SELECT :CLIENTE AS CLIENTE, :pedido AS N' where "
         "id_layout_exp = 5",
         5, cliente("A"),
         "Parâmetro (PEDIDO) informado no SQL do Layout de Etiqueta (5) não previsto na Rotina de "
         "Impressão"},
        {"a value of the wrong type",
         {},
         5,
         tipoErrado,
         QStringLiteral("Atenção Problemas no parâmetro CLIENTE com valor dez e tipo de dados %1")
             .arg(int(data::FieldType::Integer))},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.preparo.isEmpty())
            fresh->admin(c.preparo);
        try {
            c.valores.ImprimirEtiqueta(*db, impressora.endereco(), {}, {}, c.layout);
            ADD_FAILURE() << "printed";
        } catch (const data::AppError &e) {
            EXPECT_EQ(e.message(), c.mensagem);
        }
        // After each case, layout 5 gets back a statement and template that would print. Each
        // later case then fails only on its own preparation.
        fresh->admin(QStringLiteral(
            "update quarn_ven.layout_exp set sql = 'SELECT G AS N, :CLIENTE AS CLIENTE "
            "FROM GENERATE_SERIES(1, 3) G', layout_etiqueta = '^XA^FD<<N>>^FS^XZ' "
            "where id_layout_exp = 5"));
    }
    // FIM being the only thing received, with zero marks, shows that none of the five failures
    // sent or marked anything.
    EnviaTextoImpressora(QStringLiteral("FIM"), impressora.endereco(), false);
    const std::vector<QByteArray> r = impressora.recebidos(1);
    ASSERT_EQ(r.size(), 1u); // only the closing text came out of the printer
    EXPECT_EQ(r[0], "FIM\r\n");
    EXPECT_EQ(marcas(), 0);
}

TEST_F(ImpressaoBancoTest, TheLayoutsStatementReadsAndNothingElse)
{
    const struct
    {
        const char *nome, *sql;
    } casos[] = {
        {"a writing statement",
         "WITH X AS (DELETE FROM QUARN_VEN.LAYOUT_EXP RETURNING 1) SELECT 1 AS N FROM X"},
        {"a second statement", "SELECT 1 AS N; DELETE FROM QUARN_VEN.LAYOUT_EXP"},
        {"a function that writes", "SELECT NEXTVAL('QUARN_PCP.SQ_NUMERO_CAIXA') AS N"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        fresh->admin(
            QStringLiteral("update quarn_ven.layout_exp set sql = %1 where id_layout_exp = 5")
                .arg(literalSql(QString::fromUtf8(c.sql))));
        // The refusal comes from the server as DbError, not as an AppError raised by the code
        // before running the statement.
        EXPECT_THROW(cliente("A").PreencherEtiquetas(*db, {}, {}, 5), data::DbError);
    }
    // Both layouts survive and the sequence is untouched (last_value 1, is_called false), so
    // nothing written by the three statements persisted.
    EXPECT_EQ(v("select count(*) from quarn_ven.layout_exp"), "2");
    EXPECT_EQ(v("select last_value from quarn_pcp.sq_numero_caixa"), "1");
    EXPECT_EQ(v("select is_called::text from quarn_pcp.sq_numero_caixa"), "false");
    // a statement that runs too long is stopped by the server
    db->setReadOnlyTimeoutMs(200);
    fresh->admin("update quarn_ven.layout_exp set sql = 'SELECT 1 AS N FROM PG_SLEEP(30)' where "
                 "id_layout_exp = 5");
    try {
        cliente("A").PreencherEtiquetas(*db, {}, {}, 5);
        ADD_FAILURE() << "ran to the end";
    } catch (const data::DbError &e) {
        EXPECT_TRUE(e.is(data::sqlstate::QueryCanceled)) << e.sqlState().toStdString();
    }
    // the values are bound: a value made of SQL is only a value
    fresh->admin("update quarn_ven.layout_exp set sql = 'SELECT 1 AS N, :CLIENTE AS CLIENTE' where "
                 "id_layout_exp = 5");
    // The crafted name is bound as :CLIENTE's value. The label still carries N (FD1) and the
    // layout count stays 2.
    const auto e = cliente(QStringLiteral("'); DELETE FROM QUARN_VEN.LAYOUT_EXP; --"))
                       .PreencherEtiquetas(*db, {}, {}, 5);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_TRUE(e[0].texto.contains("FD1")) << e[0].texto.toStdString();
    EXPECT_EQ(v("select count(*) from quarn_ven.layout_exp"), "2");
}

// Record 1 prints before record 2 although written last. Each constant is padded to its width and
// only the line ends are trimmed: "^FS" at width 5 becomes "^FS  " and then "^FS". Both labels of
// linhas(2) are identical.
TEST_F(ImpressaoBancoTest, FieldLayoutsPrintOneLinePerRecordInRecordOrder)
{
    // two records of three constants each, written in reverse order
    campos({{2, 1, "C", "^FO20,60", "8", nullptr},
            {2, 2, "C", "^FDdois", "7", nullptr},
            {2, 3, "C", "^FS", "3", nullptr},
            {1, 1, "C", "^XA^FO20,20", "11", nullptr},
            {1, 2, "C", "^FDum", "5", nullptr},
            {1, 3, "C", "^FS", "5", nullptr}});
    EXPECT_EQ(linhas(2), (QStringList{"^XA^FO20,20^FDum^FS\r\n^FO20,60^FDdois^FS\r\n",
                                      "^XA^FO20,20^FDum^FS\r\n^FO20,60^FDdois^FS\r\n"}));
}

TEST_F(ImpressaoBancoTest, ADateBetweenTwoTextsPrintsOnALineOfItsOwnOnEveryLabel)
{
    campos({{1, 1, "V", "CLIENTE", "12", nullptr},
            {1, 2, "V", "DATA_PRODUCAO", "10", "DD/MM/YYYY"},
            {1, 3, "V", "LOTE", "5", nullptr}});
    // "Bom Preço" (9 chars) is padded to 12, and the padding is trimmed from its line's end. The
    // date sits between two texts, so it gets its own line.
    const QString esperado = QStringLiteral("Bom Preço\r\n07/03/2026\r\nL_7\r\n");
    // three labels in one statement, and a label printed later: each prints the same lines
    EXPECT_EQ(linhas(3), (QStringList{esperado, esperado, esperado}));
    // A later single label prints the same three lines, so no line state is carried between fills.
    EXPECT_EQ(linhas(1), QStringList{esperado});
    // a date as the label's first field opens its record's line
    campos({{1, 1, "V", "DATA_PRODUCAO", "10", "DD/MM/YYYY"}, {1, 2, "V", "LOTE", "5", nullptr}});
    // When the date is the record's first field, LOTE joins its line: "07/03/2026" + "L_7".
    EXPECT_EQ(linhas(1), QStringList{QStringLiteral("07/03/2026L_7\r\n")});
}

TEST_F(ImpressaoBancoTest, NumbersPrintWithCommaDecimalsWhateverTheServersLocale)
{
    // Worked values: 12.345 with FM99990D000 gives 12,345; 1234.5 with 999G990D00 gives 1.234,50;
    // 12.345 with 0000000 rounds to 0000012; N = 1 with FM0000 gives 0001; unformatted PESO gives
    // 12,345.
    campos({{1, 1, "V", "PESO", "10", "FM99990D000"},
            {2, 1, "V", "VALOR", "12", "999G990D00"},
            {3, 1, "V", "PESO", "10", "0000000"},
            {4, 1, "V", "N", "4", "FM0000"},
            {5, 1, "V", "PESO", "8", nullptr}});
    const QString esperado = QStringLiteral("12,345\r\n1.234,50\r\n0000012\r\n0001\r\n12,345\r\n");
    EXPECT_EQ(linhas(1), QStringList{esperado});
    // a session whose numbers read the Brazilian way prints the same
    db->exec(QStringLiteral("SET lc_numeric TO 'pt_BR.UTF-8'"));
    EXPECT_EQ(linhas(1), QStringList{esperado});
}

TEST_F(ImpressaoBancoTest, ACraftedLayoutRowRunsNothingElse)
{
    // a constant made to close the literal, a column made to be a subquery, a width made of SQL
    campos({{1, 1, "C", "x'), 1) AS X1 FROM (SELECT 1) Z; DELETE FROM QUARN_VEN.LAYOUT_EXP; --",
             "90", nullptr}});
    EXPECT_EQ(
        linhas(1),
        QStringList{"x'), 1) AS X1 FROM (SELECT 1) Z; DELETE FROM QUARN_VEN.LAYOUT_EXP; --\r\n"});
    // A column name that is a subquery is not a column of the statement, so it is refused with
    // AppError.
    campos({{1, 1, "V", "(SELECT COUNT(*) FROM QUARN_VEN.LAYOUT_EXP)", "5", nullptr}});
    EXPECT_THROW(linhas(1), data::AppError);
    // Widths with SQL, a space or a hex prefix are each refused before any statement runs.
    for (const char *tamanho : {"1);--", "9 9", "0x10"}) {
        campos({{1, 1, "C", "x", tamanho, nullptr}});
        EXPECT_THROW(linhas(1), data::AppError);
    }
    EXPECT_EQ(v("select count(*) from quarn_ven.layout_exp"), "2");
}

TEST_F(ImpressaoBancoTest, GrfPackagesGoToThePrinterAndEachFileSentIsLogged)
{
    fresh->admin(R"(
        insert into quarn_pcp.pacote_grf (id_pacote_grf, descricao) values (1, 'Logo'), (2, 'Fontes'), (3, 'Outro');
        insert into quarn_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo)
        values (10, 1, ' LOGO.GRF ', '~DGR:LOGO.GRF,2,1,FF'), (20, 2, 'A.FNT', '~DYE:A.FNT,B,T,3,,ABC'),
               (21, 2, 'B.FNT', '~DYE:B.FNT,B,T,3,,DEF'), (30, 3, 'X.GRF', 'xx');
        insert into quarn_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) values (5, 2), (6, 3);)");
    // the packages a layout of key 99 needs come selected
    data::LimpaClausulaIn(*db, 99);
    data::InsereClausulaIn(*db, 99, 5);
    const std::vector<PacoteGrf> pacotes = pacotesGrf(*db);
    ASSERT_EQ(pacotes.size(), 3u);
    EXPECT_FALSE(pacotes[0].selecionado);
    EXPECT_TRUE(pacotes[1].selecionado);
    EXPECT_FALSE(pacotes[2].selecionado);
    ASSERT_EQ(layoutsGrf(*db).size(), 1u);

    apoio::ImpressoraTcp impressora;
    // Packages are listed as {2, 1}, yet LOGO.GRF of package 1 arrives first, then package 2's two
    // files. The return value counts files, not packages.
    EXPECT_EQ(enviaPacotesGrf(*db, {2, 1}, impressora.endereco()), 3);
    const std::vector<QByteArray> r = impressora.recebidos(3);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], "~DGR:LOGO.GRF,2,1,FF\r\n");
    EXPECT_EQ(r[1], "~DYE:A.FNT,B,T,3,,ABC\r\n");
    EXPECT_EQ(r[2], "~DYE:B.FNT,B,T,3,,DEF\r\n");
    // committed at once, with who, where and to which port
    EXPECT_EQ(
        v("select string_agg(id_arquivos_grf || ' ' || descricao_pacote || ' ' || nome_arquivo || "
          "' ' || "
          "usuario_impressao || ' ' || estacao_trabalho || ' ' || porta_impressao, '|' order by "
          "id_arquivos_grf_impressao) from quarn_pcp.arquivos_grf_impressao"),
        QStringLiteral(
            "10 Logo LOGO.GRF %1 %2 %3|20 Fontes A.FNT %1 %2 %3|21 Fontes B.FNT %1 %2 %3")
            .arg(v("select upper(session_user)"), data::RetornaNomeEstacao(),
                 impressora.endereco()));
    EXPECT_EQ(envioGrf(*db).size(), 3u);
}

TEST_F(ImpressaoBancoTest, AFailingGrfFileStopsTheSendAndTheFilesSentStayLogged)
{
    fresh->admin(R"(
        insert into quarn_pcp.pacote_grf (id_pacote_grf, descricao) values (1, 'Logo');
        insert into quarn_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo)
        values (10, 1, 'A.GRF', 'a'), (11, 1, 'B.GRF', 'b'), (12, 1, 'C.GRF', 'c');)");
    // The fake queue takes one file, then refuses. The send throws ErroImpressora at B.GRF and
    // never offers C.GRF.
    apoio::LpFalso fila(1); // the queue takes the first file, then refuses
    EXPECT_THROW(enviaPacotesGrf(*db, {1}, QStringLiteral("zebra_doca1")), ErroImpressora);
    EXPECT_EQ(fila.recebido(), "a\r\nb\r\n"); // the second was offered and refused
    // Only the file that went through is in the log.
    EXPECT_EQ(v("select string_agg(nome_arquivo, ',') from quarn_pcp.arquivos_grf_impressao"),
              "A.GRF");
}

TEST_F(ImpressaoBancoTest, AGrfSendInsideAGroupReadingLeavesTheGroupsTransactionOpen)
{
    fresh->admin(R"(
        insert into quarn_pcp.pacote_grf (id_pacote_grf, descricao) values (1, 'Logo');
        insert into quarn_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo)
        values (10, 1, 'A.GRF', 'a');)");
    apoio::ImpressoraTcp impressora;
    // The group's transaction is opened before the send, on the same connection the send uses.
    db->startTransaction();
    // the group's own work: a write a station makes (a layout's last use)
    db->exec(QStringLiteral("UPDATE QUARN_VEN.LAYOUT_EXP SET DATA_UTILIZACAO = "
                            "TIMESTAMP '2001-02-03 04:05:06' WHERE ID_LAYOUT_EXP = 5"));
    EXPECT_EQ(enviaPacotesGrf(*db, {1}, impressora.endereco()), 1);
    // the group goes on: its work is not committed by the log
    EXPECT_TRUE(db->inTransaction());
    const char *uso = "select coalesce(data_utilizacao::text, '') from quarn_ven.layout_exp "
                      "where id_layout_exp = 5";
    // fresh reads on another connection, so the uncommitted update is invisible until db commits.
    // After the commit, the update and one log row are both visible.
    EXPECT_NE(v(uso), "2001-02-03 04:05:06");
    db->commit();
    EXPECT_EQ(v(uso), "2001-02-03 04:05:06");
    EXPECT_EQ(v("select count(*) from quarn_pcp.arquivos_grf_impressao"), "1");
}

namespace {
struct Diag
{
    // -1 is the default exit code. saida is stdout as UTF-8; erro is taken as the helper returns
    // it.
    int codigo = -1;
    QString saida, erro;
};
// Runs the built expedicao-diag with print-label first, pointed at the named database through
// PGDATABASE.
Diag diag(const QStringList &args, const QString &banco)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGDATABASE"), banco);
    const testing_support::SaidaProcesso d =
        testing_support::executaProcesso(QStringLiteral(EXPEDICAO_DIAG_PATH),
                                         QStringList{QStringLiteral("print-label")} + args, env);
    return {d.codigo, QString::fromUtf8(d.saida), d.erro};
}
} // namespace

TEST_F(ImpressaoBancoTest, DiagFillsALayoutForAnInstallerAndChangesNothing)
{
    campos({{1, 1, "C", "^XA^FD", "6", nullptr},
            {1, 2, "V", "CLIENTE", "10", nullptr},
            {1, 3, "C", "^FS^XZ", "6", nullptr}});
    // Each of layout 5's three labels is followed by a blank line on stdout.
    Diag d = diag({"--layout", "5", "--param", "CLIENTE=Açougue Dois"}, fresh->name());
    EXPECT_EQ(d.codigo, 0) << d.erro.toStdString();
    EXPECT_EQ(d.saida,
              QStringLiteral("^XA^CI28^PW400^LL200^FO20,20^A0N,30,30^FDAçougue Dois %1/3^FS"
                             "^FO20,80^BY2^BCN,60,Y,N,N^FD%1^FS^XZ\n\n")
                      .arg(1) +
                  QStringLiteral("^XA^CI28^PW400^LL200^FO20,20^A0N,30,30^FDAçougue Dois %1/3^FS"
                                 "^FO20,80^BY2^BCN,60,Y,N,N^FD%1^FS^XZ\n\n")
                      .arg(2) +
                  QStringLiteral("^XA^CI28^PW400^LL200^FO20,20^A0N,30,30^FDAçougue Dois %1/3^FS"
                                 "^FO20,80^BY2^BCN,60,Y,N,N^FD%1^FS^XZ\n\n")
                      .arg(3));
    // The --name=value forms work too. CLIENTE at width 10 keeps its inner space ("Bom Preço ")
    // because only line ends are trimmed. Two labels are joined by \n and closed by a blank line.
    d = diag({"--layout=6", "--param=QUANTIDADE=2"}, fresh->name());
    EXPECT_EQ(d.codigo, 0) << d.erro.toStdString();
    EXPECT_EQ(d.saida, "^XA^FDBom Preço ^FS^XZ\n^XA^FDBom Preço ^FS^XZ\n\n");
    // to a printer port
    apoio::ImpressoraTcp impressora;
    // With --port the label goes to the printer with \r\n endings, stdout stays empty, and no
    // usage mark is recorded.
    d = diag({"--layout", "6", "--param", "QUANTIDADE=1", "--port", impressora.endereco()},
             fresh->name());
    EXPECT_EQ(d.codigo, 0) << d.erro.toStdString();
    EXPECT_EQ(impressora.recebidos(1).at(0), "^XA^FDBom Preço ^FS^XZ\r\n\r\n");
    EXPECT_EQ(d.saida, "");
    EXPECT_EQ(marcas(), 0);

    // what cannot be filled or sent: 1, with the reason on one line
    struct Falha
    {
        QStringList args;
        int codigo;
        const char *mensagem;
    } falhas[] = {
        {{"--layout", "5"},
         1,
         "Parâmetro (CLIENTE) informado no SQL do Layout de Etiqueta (5) não previsto"},
        {{"--layout", "9"}, 1, "Layout Etiqueta (9) não localizado"},
        {{"--layout", "6", "--param", "QUANTIDADE=1", "--port", "/etc/passwd"},
         1,
         "Problemas ao abrir conexão com a porta /etc/passwd da impressora !"},
        {{"--layout", "x"}, 2, "--layout"},
        {{"--param", "A=1"}, 2, "uso: expedicao-diag print-label"},
        {{"--layout", "5", "--param", "SEMIGUAL"}, 2, "--param"},
        {{"--layout", "5", "--cor", "azul"}, 2, "opção desconhecida: --cor"},
    };
    for (const Falha &f : falhas) {
        SCOPED_TRACE(f.args.join(u' ').toStdString());
        d = diag(f.args, fresh->name());
        EXPECT_EQ(d.codigo, f.codigo);
        EXPECT_TRUE(d.erro.startsWith("expedicao-diag: ")) << d.erro.toStdString();
        EXPECT_TRUE(d.erro.contains(QString::fromUtf8(f.mensagem))) << d.erro.toStdString();
        EXPECT_EQ(d.erro.count(u'\n'), 1);
    }
    // A database that does not exist exits with 2, like an argument error, not 1.
    d = diag({"--layout", "5"}, QStringLiteral("banco_que_nao_existe"));
    EXPECT_EQ(d.codigo, 2);
}
