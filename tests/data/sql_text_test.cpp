/*
 * Checks the SQL text helpers: rewriting named :parameters into PostgreSQL $n placeholders,
 * validating plain and schema-qualified identifiers, and finding a statement's tag comment. The
 * parameter cases run as a value-parameterized suite in which each RewriteCase pairs input SQL
 * with the expected text and name list. Identifiers are checked from a table, and tags by direct
 * assertions.
 */
#include "sql_text.h"

#include "qt_print.h"

#include <gtest/gtest.h>

using data::rewriteParams;

struct RewriteCase
{
    const char *sql;
    const char *text;
    QStringList names;
};

// gtest calls this to print a failing case. Only the input SQL is shown, which is enough to find
// the case.
void PrintTo(const RewriteCase &c, std::ostream *os)
{
    *os << c.sql;
}

class RewriteParams : public ::testing::TestWithParam<RewriteCase>
{
};

TEST_P(RewriteParams, rewritesOnlyRealParameters)
{
    const auto &c = GetParam();
    const auto p = rewriteParams(QString::fromUtf8(c.sql));
    EXPECT_EQ(QString::fromUtf8(p.text), QString::fromUtf8(c.text));
    EXPECT_EQ(p.names, c.names);
}

// Names are numbered in order of first appearance and matched without case, so :X reuses $1 and
// the list keeps the first spelling, x. Colons inside quotes, comments, dollar quoting, :: casts
// and := are left alone. Digits alone form a name: :1 becomes $2. Inside brackets and in 10:15 a
// colon is not a parameter, but one right after =, ( or a comma is.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewriteParams,
    ::testing::Values(
        RewriteCase{"select * from t where a = :a and b = :B",
                    "select * from t where a = $1 and b = $2",
                    {"a", "B"}},
        RewriteCase{"select :x, :X, :y", "select $1, $1, $2", {"x", "y"}},
        RewriteCase{"select ':lit', \"a:b\" from t where c = :c",
                    "select ':lit', \"a:b\" from t where c = $1",
                    {"c"}},
        RewriteCase{
            "select 'it''s :no' where x = :yes", "select 'it''s :no' where x = $1", {"yes"}},
        RewriteCase{"select a::numeric, b := 1", "select a::numeric, b := 1", {}},
        RewriteCase{"select 1 -- :comment\n, :p /* :also */",
                    "select 1 -- :comment\n, $1 /* :also */",
                    {"p"}},
        RewriteCase{"do $$ begin x := :no; end $$ ; select :p",
                    "do $$ begin x := :no; end $$ ; select $1",
                    {"p"}},
        RewriteCase{"select :OLD_PESO, :1", "select $1, $2", {"OLD_PESO", "1"}},
        // array slices and times are not parameters; a parameter may still be a subscript's
        // neighbour
        RewriteCase{"select a[1:2], b[lo:hi], c[:n], d[ :n ], 10:15 from t where e = :e",
                    "select a[1:2], b[lo:hi], c[:n], d[ :n ], 10:15 from t where e = $1",
                    {"e"}},
        RewriteCase{"select x[1:2] from t where y =:p and z = (:q) and w in (:a,:b)",
                    "select x[1:2] from t where y =$1 and z = ($2) and w in ($3,$4)",
                    {"p", "q", "a", "b"}}));

// A plain name starts with a letter or underscore and may contain digits and $ after that. A
// qualified name allows one dot with a name on each side, so a.b.c and a. fail. Quoted names,
// spaces, operators and empty text fail both checks.
TEST(Identifiers, onlyPlainNamesAndSchemaQualifiedTables)
{
    struct Case
    {
        const char *name;
        bool plain, qualified;
    };
    const Case cases[] = {{"numero_lacre", true, true},  {"QUARN_VEN.ROMANEIO", false, true},
                          {"_x$1", true, true},          {"1abc", false, false},
                          {"a.b.c", false, false},       {"a b", false, false},
                          {"id = 1 or 1", false, false}, {"\"Id\"", false, false},
                          {"x;drop", false, false},      {"", false, false},
                          {"a.", false, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(data::isIdentifier(QString::fromUtf8(c.name)), c.plain) << c.name;
        EXPECT_EQ(data::isQualifiedIdentifier(QString::fromUtf8(c.name)), c.qualified) << c.name;
    }
}

// Only a block comment right after the first keyword counts, even past leading spaces and a
// newline. A comment later in the statement yields an empty string.
TEST(StatementTag, isTheCommentAfterTheFirstKeyword)
{
    EXPECT_EQ(data::statementTag(QStringLiteral("SELECT /*PRG #7842*/ * FROM x")),
              QStringLiteral("/*PRG #7842*/"));
    EXPECT_EQ(data::statementTag(QStringLiteral("  update\n/*PRG #7843*/ t set a = 1")),
              QStringLiteral("/*PRG #7843*/"));
    EXPECT_EQ(data::statementTag(QStringLiteral("SELECT * FROM x /*late*/")), QString());
}
