/*
 * Tests the pure text functions that build and rewrite SQL for title-click sorting, lookups,
 * searches and filters, with no database. Statements are wrapped as a subquery aliased X and carry
 * comment markers for their WHERE and ORDER BY parts, which later rewrites find and replace. A
 * title click that toggles the order is recognised by the ASC or DESC comment it leaves. Column
 * names are double-quoted as identifiers, and typed values become either bound parameters or
 * escaped literals. Operators outside the known set and values that are not a valid number, date
 * or boolean are refused.
 */
#include "sql_edit.h"

#include <gtest/gtest.h>

using namespace ui;
using data::FieldType;

namespace {
// Joins the given lines with newlines, the separator the builders put between statement parts.
QString lines(std::initializer_list<const char *> l)
{
    QStringList out;
    for (const char *s : l)
        out.append(QString::fromUtf8(s));
    return out.join(u'\n');
}
} // namespace

TEST(SqlEditTest, titleClickTogglesAscendingAndDescendingAndWrapsOnlyOnce)
{
    const QString base = QStringLiteral("select codigo, nome from quarn.motivo");
    // The first click wraps the statement once and orders ascending. The ASC comment is what lets
    // the next click recognise the current order.
    const Ordenacao first = alternaOrdenacao(base, QStringLiteral("nome"));
    EXPECT_EQ(first.sql,
              lines({"SELECT * FROM (", "select codigo, nome from quarn.motivo", ") X",
                     "/* Clausula ORDER BY */", "ORDER BY \"nome\" ASC /* ORDER ASC */"}));
    EXPECT_EQ(first.colunaCitada, QStringLiteral("\"nome\""));

    // The same column again switches to DESC without wrapping a second time, and a third click
    // gives back the first text exactly.
    const Ordenacao second = alternaOrdenacao(first.sql, QStringLiteral("nome"));
    EXPECT_EQ(second.sql,
              lines({"SELECT * FROM (", "select codigo, nome from quarn.motivo", ") X",
                     "/* Clausula ORDER BY */", "ORDER BY \"nome\" DESC /* ORDER DESC */"}));
    const Ordenacao third = alternaOrdenacao(second.sql, QStringLiteral("nome"));
    EXPECT_EQ(third.sql, first.sql);
    // another column starts ascending again
    EXPECT_TRUE(alternaOrdenacao(second.sql, QStringLiteral("codigo"))
                    .sql.endsWith(QStringLiteral("ORDER BY \"codigo\" ASC /* ORDER ASC */")));
}

TEST(SqlEditTest, ascendingSortKeepsAFilteredStatementUpToItsMarker)
{
    // The filtered statement is kept up to its ORDER BY marker, and only what follows is replaced,
    // so the old descending order on b is dropped.
    const QString filtrado =
        QStringLiteral("SELECT * FROM ( select * from t\n) X where (\"a\" = 1)\n"
                       "/* Clausula ORDER BY */\norder by \"b\" desc");
    EXPECT_EQ(ordenaAscendente(filtrado, QStringLiteral("a")).sql,
              QStringLiteral("SELECT * FROM ( select * from t\n) X where (\"a\" = 1)\n"
                             "/* Clausula ORDER BY */\nORDER BY \"a\""));
    // repeated clicks never sort descending
    const QString once = ordenaAscendente(QStringLiteral("select 1 a"), QStringLiteral("a")).sql;
    EXPECT_EQ(ordenaAscendente(once, QStringLiteral("a")).sql, once);
}

TEST(SqlEditTest, editorTitleClickReplacesAfterTheLastMarker)
{
    struct Case
    {
        QStringList in;
        QStringList out;
    };
    // With no marker, both markers are appended. Otherwise only the last ORDER BY marker line and
    // what follows it are replaced, so an earlier marker and its clause stay. A marker that shares
    // the first line with code is kept, and the new marker and ordering follow it without a WHERE
    // marker.
    const Case cases[] = {
        // no marker: the WHERE marker comes first
        {{"select * from t"},
         {"select * from t", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"x\""}},
        // the last marker and everything after it go
        {{"select * from t", "/* Clausula ORDER BY */", "order by a", "/* Clausula ORDER BY */",
          "order by b"},
         {"select * from t", "/* Clausula ORDER BY */", "order by a", "/* Clausula ORDER BY */",
          "ORDER BY \"x\""}},
        // a marker on the first line stays
        {{"/* Clausula ORDER BY */ select 1"},
         {"/* Clausula ORDER BY */ select 1", "/* Clausula ORDER BY */", "ORDER BY \"x\""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ordenaAposMarcador(c.in, QStringLiteral("x")), c.out)
            << c.in.join(u'|').toStdString();
}

TEST(SqlEditTest, lookupStatementsCarryMarkersAndAnAliasOnEverySubquery)
{
    // The order column is trimmed and quoted. With no column given, the ORDER BY marker still ends
    // the statement.
    EXPECT_EQ(comandoPesquisa(QStringLiteral("select * from v"), QStringLiteral(" Placa ")),
              lines({"SELECT * FROM (", "select * from v", ") X", "/* Clausula WHERE */",
                     "/* Clausula ORDER BY */", "ORDER BY \"Placa\""}));
    EXPECT_EQ(comandoPesquisa(QStringLiteral("select 1")),
              lines({"SELECT * FROM (", "select 1", ") X", "/* Clausula WHERE */",
                     "/* Clausula ORDER BY */"}));
    // Multiple selection puts a SEL column of 0 in front of each row and adds a second alias V,
    // and the ordering names V's column.
    EXPECT_EQ(comandoMultiplaSelecao(QStringLiteral("select * from f"), QStringLiteral("nome")),
              lines({"SELECT 0 SEL, V.* FROM (", "SELECT * FROM (", "select * from f", ") X) V",
                     "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY V.\"nome\""}));
}

TEST(SqlEditTest, searchPredicateBindsTheValueByCaseAndOperator)
{
    struct Case
    {
        const char *op;
        Caixa caixa;
        FieldType tipo;
        const char *linha;
        const char *valor;
    };
    // The value "  aBc d " is trimmed and converted to the case of the column's case function, and
    // the LIKE operators wrap it in %; the comparison operators bind it as it is. A column that is
    // not text is cast to TEXT only when LIKE or a case function applies to it, so "<" on an
    // integer compares the column directly.
    const Case cases[] = {
        {"Contendo", Caixa::Maiusculas, FieldType::String,
         "WHERE Upper(\"nome\") LIKE :pValorPesquisa", "%ABC D%"},
        {"Iniciado", Caixa::Minusculas, FieldType::String,
         "WHERE Lower(\"nome\") LIKE :pValorPesquisa", "abc d%"},
        {"Finalizado", Caixa::Identico, FieldType::String, "WHERE \"nome\" LIKE :pValorPesquisa",
         "%aBc d"},
        {"=", Caixa::Identico, FieldType::String, "WHERE \"nome\" = :pValorPesquisa", "aBc d"},
        {">=", Caixa::Maiusculas, FieldType::String, "WHERE Upper(\"nome\") >= :pValorPesquisa",
         "ABC D"},
        // columns that are not text are compared as text under LIKE and the case functions
        {"Contendo", Caixa::Identico, FieldType::Integer,
         "WHERE CAST(\"nome\" AS TEXT) LIKE :pValorPesquisa", "%aBc d%"},
        {"<>", Caixa::Maiusculas, FieldType::Float,
         "WHERE Upper(CAST(\"nome\" AS TEXT)) <> :pValorPesquisa", "ABC D"},
        {"<", Caixa::Identico, FieldType::Integer, "WHERE \"nome\" < :pValorPesquisa", "aBc d"},
    };
    for (const Case &c : cases) {
        const Predicado p =
            predicadoPesquisa(QStringLiteral("nome"), c.tipo, QString::fromUtf8(c.op), c.caixa,
                              QStringLiteral("  aBc d "));
        EXPECT_EQ(p.linha, QString::fromUtf8(c.linha)) << c.op;
        EXPECT_EQ(p.valor, QString::fromUtf8(c.valor)) << c.op;
    }
    // a typed quote is only ever a value
    const Predicado q =
        predicadoPesquisa(QStringLiteral("nome"), FieldType::String, QStringLiteral("="),
                          Caixa::Identico, QStringLiteral("x' or '1'='1"));
    EXPECT_EQ(q.linha, QStringLiteral("WHERE \"nome\" = :pValorPesquisa"));
    EXPECT_EQ(q.valor, QStringLiteral("x' or '1'='1"));
    // only the known operators reach the text
    EXPECT_THROW(predicadoPesquisa(QStringLiteral("nome"), FieldType::String,
                                   QStringLiteral("= 1 or 1 ="), Caixa::Identico,
                                   QStringLiteral("x")),
                 std::exception);
}

TEST(SqlEditTest, secondSearchReplacesTheFirstCondition)
{
    // Starts from a lookup that has both markers and an ORDER BY on b.
    const QStringList base =
        comandoPesquisa(QStringLiteral("select * from t"), QStringLiteral("b")).split(u'\n');
    const QStringList once = trocaCondicao(base, QStringLiteral("WHERE \"a\" = :pValorPesquisa"));
    // A second condition replaces the line after the WHERE marker instead of adding another. A
    // statement with no WHERE marker throws.
    const QStringList twice =
        trocaCondicao(once, QStringLiteral("WHERE \"b\" LIKE :pValorPesquisa"));
    EXPECT_EQ(twice.join(u'\n'), lines({"SELECT * FROM (", "select * from t", ") X",
                                        "/* Clausula WHERE */", "WHERE \"b\" LIKE :pValorPesquisa",
                                        "/* Clausula ORDER BY */", "ORDER BY \"b\""}));
    EXPECT_THROW(trocaCondicao({QStringLiteral("select 1")}, QStringLiteral("WHERE 1 = 1")),
                 std::exception);

    // a lookup's title click replaces the ordering and keeps the condition
    EXPECT_EQ(
        ordenaPesquisa(twice, QStringLiteral("a")).join(u'\n'),
        lines({"SELECT * FROM (", "select * from t", ") X", "/* Clausula WHERE */",
               "WHERE \"b\" LIKE :pValorPesquisa", "/* Clausula ORDER BY */", "ORDER BY \"a\""}));
}

TEST(SqlEditTest, wordSearchPatternsAndTitleClickOfTheWordLookup)
{
    // The word is trimmed and upper-cased. An empty word gives %%, which under LIKE matches any
    // non-null text.
    EXPECT_EQ(padraoPalavra(ModoPalavra::Conteudo, QStringLiteral(" frigo ")),
              QStringLiteral("%FRIGO%"));
    EXPECT_EQ(padraoPalavra(ModoPalavra::IniciadoPor, QStringLiteral("frigo")),
              QStringLiteral("FRIGO%"));
    EXPECT_EQ(padraoPalavra(ModoPalavra::FinalizadoPor, QStringLiteral("frigo")),
              QStringLiteral("%FRIGO"));
    EXPECT_EQ(padraoPalavra(ModoPalavra::Conteudo, {}), QStringLiteral("%%"));

    const QString sql =
        QStringLiteral("select codigo, nome from t WHERE upper(nome) like :WordSearch "
                       "ORDER BY nome");
    // The old ORDER BY is replaced, and the WHERE and ORDER BY keywords come out lower-cased.
    // Repeated clicks toggle between ASC and DESC by their comments, and a statement without ORDER
    // BY gets one appended.
    const QString asc = ordenaPesquisaGlobal(sql, QStringLiteral("codigo"));
    EXPECT_EQ(asc, QStringLiteral("select codigo, nome from t where upper(nome) like :WordSearch "
                                  "order by \"codigo\" ASC /* ORDER ASC */"));
    const QString desc = ordenaPesquisaGlobal(asc, QStringLiteral("codigo"));
    EXPECT_EQ(desc, QStringLiteral("select codigo, nome from t where upper(nome) like :WordSearch "
                                   "order by \"codigo\" DESC /* ORDER DESC */"));
    EXPECT_EQ(ordenaPesquisaGlobal(desc, QStringLiteral("codigo")), asc);
    EXPECT_EQ(ordenaPesquisaGlobal(QStringLiteral("select * from t"), QStringLiteral("x")),
              QStringLiteral("select * from t order by \"x\" ASC /* ORDER ASC */"));
}

TEST(SqlEditTest, filterValuesBecomeLiteralsThatCannotChangeTheStatement)
{
    struct Case
    {
        const char *valor;
        FieldType tipo;
        Literal::Falha falha;
        const char *literal;
    };
    // Strings are quoted, with inner quotes doubled. Numbers are trimmed; when a comma is present,
    // dots group and the comma is the decimal mark, otherwise a dot is the decimal mark.
    // Day/month/year dates are zero-padded into TO_DATE, and impossible dates fail. "sim" becomes
    // TRUE, and an unknown word fails as an invalid value.
    const Case cases[] = {
        {"O'Brien", FieldType::String, Literal::Nenhuma, "'O''Brien'"},
        {"x' or '1'='1", FieldType::String, Literal::Nenhuma, "'x'' or ''1''=''1'"},
        {" 12 ", FieldType::Integer, Literal::Nenhuma, "12"},
        {"-1.234,5", FieldType::Float, Literal::Nenhuma, "-1234.5"},
        {"3.5", FieldType::Float, Literal::Nenhuma, "3.5"},
        {"1 or 1=1", FieldType::Integer, Literal::NumeroInvalido, ""},
        {"1; delete from t", FieldType::Float, Literal::NumeroInvalido, ""},
        {"15/03/2024", FieldType::Date, Literal::Nenhuma, "TO_DATE('15/03/2024', 'DD-MM-YYYY')"},
        {"5/3/2024", FieldType::DateTime, Literal::Nenhuma, "TO_DATE('05/03/2024', 'DD-MM-YYYY')"},
        {"31/02/2024", FieldType::Date, Literal::DataInvalida, ""},
        {"2024-03-15') or (1=1", FieldType::Date, Literal::DataInvalida, ""},
        {"sim", FieldType::Boolean, Literal::Nenhuma, "TRUE"},
        {"talvez", FieldType::Boolean, Literal::ValorInvalido, ""},
    };
    for (const Case &c : cases) {
        const Literal l = literalFiltro(QString::fromUtf8(c.valor), c.tipo);
        EXPECT_EQ(l.falha, c.falha) << c.valor;
        // The text is compared only when ok(), since the failing rows carry no literal.
        if (l.ok()) {
            EXPECT_EQ(l.texto, QString::fromUtf8(c.literal)) << c.valor;
        }
    }
}

TEST(SqlEditTest, filterConditionPiecesQuoteColumnsAndValues)
{
    // Each piece starts with a space so the pieces can be concatenated, and the operator is
    // checked here too.
    EXPECT_EQ(
        condicaoComparacao(QStringLiteral("nome"), QStringLiteral("="), QStringLiteral("'a'")),
        QStringLiteral(" \"nome\" = 'a'"));
    EXPECT_THROW(
        condicaoComparacao(QStringLiteral("nome"), QStringLiteral("= 1 or"), QStringLiteral("1")),
        std::exception);
    // LIKE values are trimmed, have their quotes escaped and get % according to the mode; columns
    // that are not text are cast to TEXT.
    EXPECT_EQ(condicaoLike(QStringLiteral("nome"), FieldType::String, ModoLike::IniciadoPor,
                           QStringLiteral(" ab ")),
              QStringLiteral(" \"nome\" like 'ab%'"));
    EXPECT_EQ(condicaoLike(QStringLiteral("nome"), FieldType::String, ModoLike::Contendo,
                           QStringLiteral("d'a")),
              QStringLiteral(" \"nome\" like '%d''a%'"));
    EXPECT_EQ(condicaoLike(QStringLiteral("codigo"), FieldType::Integer, ModoLike::FinalizadoPor,
                           QStringLiteral("7")),
              QStringLiteral(" CAST(\"codigo\" AS TEXT) like '%7'"));
    // The bounds of a period are inserted exactly as given.
    EXPECT_EQ(condicaoPeriodo(QStringLiteral("data"), QStringLiteral("A"), QStringLiteral("B")),
              QStringLiteral(" \"data\" BETWEEN A AND B"));
    // a column name is an identifier, whatever it holds
    EXPECT_EQ(aspasDuplas(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
}

TEST(SqlEditTest, filterStatementJoinsConditionsAndQuotesTheOrdering)
{
    // Each condition is trimmed and parenthesised, the conditions are joined with AND, and blank
    // ones are dropped, so two blanks give an empty string.
    EXPECT_EQ(condicaoFiltro(QStringLiteral(" \"a\" = 1"), QStringLiteral("b = 2")),
              QStringLiteral("(\"a\" = 1) AND (b = 2)"));
    EXPECT_EQ(condicaoFiltro({}, QStringLiteral("b = 2")), QStringLiteral("(b = 2)"));
    EXPECT_EQ(condicaoFiltro(QStringLiteral("a = 1"), QStringLiteral("  ")),
              QStringLiteral("(a = 1)"));
    EXPECT_EQ(condicaoFiltro(QStringLiteral(" "), {}), QString());

    // The first word of each entry is quoted as a column, and the direction after it is kept.
    EXPECT_EQ(ordenacaoFiltro({QStringLiteral("nome"), QStringLiteral("codigo desc")}),
              QStringLiteral("\"nome\", \"codigo\" desc"));

    const QString sql = QStringLiteral("select * from t");
    // A condition goes after where on the wrapper, and an ordering adds the marker and order by.
    // The last flag appends 1 = 0, which no row meets, so the statement returns its columns with
    // no rows.
    EXPECT_EQ(comandoFiltro(sql, QStringLiteral("(b = 2)"), {}),
              QStringLiteral("SELECT * FROM ( select * from t\n) X where (b = 2)"));
    EXPECT_EQ(comandoFiltro(sql, {}, QStringLiteral("\"a\" desc")),
              QStringLiteral("SELECT * FROM ( select * from t\n) X\n/* Clausula ORDER BY */\n"
                             "order by \"a\" desc"));
    EXPECT_EQ(comandoFiltro(sql, QStringLiteral("(b = 2)"), QStringLiteral("\"a\""), true),
              QStringLiteral("SELECT * FROM ( select * from t\n) X where (b = 2) and 1 = 0\n"
                             "/* Clausula ORDER BY */\norder by \"a\""));
    EXPECT_EQ(comandoFiltro(sql, {}, {}, true),
              QStringLiteral("SELECT * FROM ( select * from t\n) X where 1 = 0"));
}

TEST(SqlEditTest, commaTextRoundTripsOrderingEntries)
{
    const QStringList itens{QStringLiteral("nome"), QStringLiteral("codigo desc"),
                            QStringLiteral("a\"b"), QStringLiteral("x,y")};
    // Entries with spaces, commas or quotes are double-quoted with their inner quotes doubled, and
    // leCommaText reverses this exactly.
    const QString texto = commaText(itens);
    EXPECT_EQ(texto, QStringLiteral("nome,\"codigo desc\",\"a\"\"b\",\"x,y\""));
    EXPECT_EQ(leCommaText(texto), itens);
    // a title click's quoted column reads back as the plain column
    EXPECT_EQ(leCommaText(QStringLiteral("\"nome\"")), QStringList{QStringLiteral("nome")});
    EXPECT_EQ(leCommaText(QStringLiteral(" a , b ")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(leCommaText({}).isEmpty());
}
