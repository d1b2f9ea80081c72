// The rules of a condition typed in the filter dialog: what the dialog's buttons write
// (combined and edited by hand) passes; anything that could make the statement do more
// than select rows of the list is refused, naming what was refused.

#include "condicao_filtro.h"
#include "sql_edit.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using ui::RecusaCondicao;

namespace {
// The list's own columns. Quoted names in a condition must match these exactly, while bare ones
// pass in another case (DESCRICAO is accepted, "ID" is refused). One name holds quotes and one a
// non-ASCII letter, to test quoting and Unicode.
const QStringList kColunas{
    QStringLiteral("id"),   QStringLiteral("descricao"),      QStringLiteral("criado"),
    QStringLiteral("peso"), QStringLiteral("Nome \"Curto\""), QStringLiteral("situação")};
} // namespace

// The text "a';drop table x;--" given to condicaoLike is accepted, so the builders must turn the
// typed quote into part of a literal rather than an end of it.
TEST(CondicaoFiltro, whatTheDialogWritesPasses)
{
    using data::FieldType;
    // the pieces the buttons append, exactly as they write them
    const QString pecas[] = {
        ui::condicaoComparacao(
            QStringLiteral("descricao"), QStringLiteral("="),
            ui::literalFiltro(QStringLiteral("O'Brien"), FieldType::String).texto),
        ui::condicaoComparacao(
            QStringLiteral("criado"), QStringLiteral("<"),
            ui::literalFiltro(QStringLiteral("15/03/2024"), FieldType::Date).texto),
        ui::condicaoComparacao(
            QStringLiteral("peso"), QStringLiteral("<>"),
            ui::literalFiltro(QStringLiteral("-1.234,5"), FieldType::Float).texto),
        ui::condicaoComparacao(QStringLiteral("id"), QStringLiteral(">="),
                               ui::literalFiltro(QStringLiteral("sim"), FieldType::Boolean).texto),
        ui::condicaoLike(QStringLiteral("descricao"), FieldType::String, ui::ModoLike::Contendo,
                         QStringLiteral("a';drop table x;--")),
        ui::condicaoLike(QStringLiteral("id"), FieldType::Integer, ui::ModoLike::IniciadoPor,
                         QStringLiteral("1")),
        ui::condicaoPeriodo(QStringLiteral("peso"), QStringLiteral("1"), QStringLiteral("20")),
        ui::condicaoComparacao(QStringLiteral("Nome \"Curto\""), QStringLiteral("<="),
                               QStringLiteral("'x'")),
    };
    // On failure, the message prints the piece and the trecho the validator objected to.
    for (const QString &p : pecas) {
        const RecusaCondicao r = ui::validaCondicaoFiltro(p, kColunas);
        EXPECT_TRUE(r.aceita()) << p.toStdString() << " -> " << r.trecho.toStdString();
    }
    // and what a person makes of them by hand
    const char *const combinadas[] = {
        "",
        "   ",
        " \"descricao\" = 'Chuva' OR  \"id\" >= 4",
        " ( \"id\" = 1 OR \"id\" = 2 )  AND NOT (\"peso\" < 10)",
        "id = 3 and DESCRICAO like 'Chu%'",
        "situação = 'A'",
        "\"id\" in (1, 2, -3) or \"descricao\" not in ('a', 'b''c')",
        "\"criado\" not between TO_DATE('01/03/2024', 'DD-MM-YYYY') and to_date('31/03/2024', "
        "'DD-MM-YYYY')",
        "\"criado\" is null or \"peso\" is not null",
        "\"peso\" > .5 and \"peso\" < 1e3 and \"peso\" <> -2.5",
        "\"descricao\" not like '%--%' and \"descricao\" <> '/* x */;'",
        "cast(\"peso\" as text) like '1%'",
        "\"id\"=1",
        "\"id\"<>-1",
        "\"Nome \"\"Curto\"\"\" = 'y'",
        "\"id\" = 1 or true",
    };
    // Accepted forms include empty and blank text, to_date with literal arguments only, cast to
    // text, unary minus (<>-1), a quote doubled inside a quoted name, and a bare true after or.
    for (const char *c : combinadas) {
        const RecusaCondicao r = ui::validaCondicaoFiltro(QString::fromUtf8(c), kColunas);
        EXPECT_TRUE(r.aceita()) << c << " -> " << r.motivo << " " << r.trecho.toStdString();
    }
}

// Each case gives the exact motivo and the exact trecho reported. Where a condition simply stops,
// the trecho is empty, but an unclosed literal is reported from its opening quote.
TEST(CondicaoFiltro, anythingElseIsRefusedByName)
{
    struct Caso
    {
        const char *condicao;
        RecusaCondicao::Motivo motivo;
        const char *trecho;
    };
    // Calls are refused even when quoted or qualified, upper included. to_date passes only with
    // literals, so a column argument is Inesperado. Binary minus is Inesperado while the unary
    // form above passes, and "is true" is refused although "or true" is accepted.
    const Caso casos[] = {
        // functions, however they are written
        {"set_config('statement_timeout', '0', false) = ''", RecusaCondicao::Funcao, "set_config"},
        {"pg_terminate_backend(1234)", RecusaCondicao::Funcao, "pg_terminate_backend"},
        {"\"id\" = 1 and pg_advisory_lock(1) is null", RecusaCondicao::Funcao, "pg_advisory_lock"},
        {"pg_sleep (30) is null", RecusaCondicao::Funcao, "pg_sleep"},
        {"\"id\" = pg_catalog.pg_sleep(30)", RecusaCondicao::Funcao, "pg_catalog.pg_sleep"},
        {"quarn.grava_marca() = 1", RecusaCondicao::Funcao, "quarn.grava_marca"},
        {"\"pg_sleep\"(1) is null", RecusaCondicao::Funcao, "\"pg_sleep\""},
        {"upper(\"descricao\") = 'A'", RecusaCondicao::Funcao, "upper"},
        {"to_date('01/01/2024', 'DD-MM-YYYY') = current_date", RecusaCondicao::PalavraReservada,
         "current_date"},
        {"\"criado\" = to_date(\"descricao\", 'DD-MM-YYYY')", RecusaCondicao::Inesperado,
         "\"descricao\""},
        // other statements and queries inside the condition
        {"\"id\" = 1 UNION SELECT usename FROM pg_user", RecusaCondicao::PalavraReservada, "UNION"},
        {"\"id\" in (select id from quarn.usuario)", RecusaCondicao::PalavraReservada, "select"},
        {"\"id\" = (select 1)", RecusaCondicao::PalavraReservada, "select"},
        {"exists (select 1)", RecusaCondicao::PalavraReservada, "exists"},
        {"\"id\" = 1 intersect select 1", RecusaCondicao::PalavraReservada, "intersect"},
        {"\"id\" = 1 order by 1", RecusaCondicao::PalavraReservada, "order"},
        {"\"id\" = any('{1}')", RecusaCondicao::PalavraReservada, "any"},
        {"1=1); delete from quarn.motivo; select (1", RecusaCondicao::PontoEVirgula, ";"},
        {"\"id\" = 1;", RecusaCondicao::PontoEVirgula, ";"},
        // comments
        {"\"id\" = 1 -- and the rest", RecusaCondicao::Comentario, "--"},
        {"\"id\" = 1 /* x */", RecusaCondicao::Comentario, "/*"},
        {"\"id\" =-- x\n 1", RecusaCondicao::Comentario, "--"},
        // columns that are not the list's own
        {"senha = 'x'", RecusaCondicao::ColunaDesconhecida, "senha"},
        {"\"ID\" = 1", RecusaCondicao::ColunaDesconhecida, "\"ID\""},
        {"X.\"id\" = 1", RecusaCondicao::ColunaDesconhecida, "X.\"id\""},
        {"user = 'x'", RecusaCondicao::PalavraReservada, "user"},
        // texts the server reads by rules of their own, casts, parameters, operators
        {"\"descricao\" = $$x$$", RecusaCondicao::Simbolo, "$$"},
        {"\"descricao\" = $tag$x$tag$", RecusaCondicao::Simbolo, "$tag$"},
        {"\"id\" = $1", RecusaCondicao::Simbolo, "$1"},
        {"\"descricao\" = E'\\x41'", RecusaCondicao::Simbolo, "E'"},
        {"\"descricao\" = U&'\\0041'", RecusaCondicao::Simbolo, "U&'"},
        {"\"descricao\" = x'41'", RecusaCondicao::Simbolo, "x'"},
        {"\"id\"::text = '1'", RecusaCondicao::Simbolo, "::text"},
        {"\"id\" = :minimo", RecusaCondicao::Simbolo, ":minimo"},
        {"cast(\"id\" as regclass) = 1", RecusaCondicao::Inesperado, "regclass"},
        {"cast('pg_class' as text) = 'x'", RecusaCondicao::Inesperado, "'pg_class'"},
        {"\"descricao\" || 'x' = 'ax'", RecusaCondicao::Simbolo, "||"},
        {"\"descricao\" ~ 'x'", RecusaCondicao::Simbolo, "~"},
        {"\"id\" * 2 = 4", RecusaCondicao::Simbolo, "*"},
        {"\"id\" - 1 = 0", RecusaCondicao::Inesperado, "-"},
        {"\"id\" != 1", RecusaCondicao::Simbolo, "!="},
        {"\"descricao\" ilike 'a%'", RecusaCondicao::PalavraReservada, "ilike"},
        {"\"descricao\" similar to 'a%'", RecusaCondicao::PalavraReservada, "similar"},
        {"\"descricao\" like 'a%' escape '!'", RecusaCondicao::PalavraReservada, "escape"},
        {"\"id\" = array[1]", RecusaCondicao::Simbolo, "["},
        {"\"criado\" > date '2024-01-01'", RecusaCondicao::PalavraReservada, "date"},
        {"\"id\" = 0x1F", RecusaCondicao::Inesperado, "0x1F"},
        // conditions that do not end
        {"\"id\" = 1 and", RecusaCondicao::Incompleta, ""},
        {"\"descricao\" = 'aberto", RecusaCondicao::Incompleta, "'aberto"},
        {"(\"id\" = 1", RecusaCondicao::Incompleta, ""},
        {"\"id\" = 1)", RecusaCondicao::Inesperado, ")"},
        {"\"id\" is true", RecusaCondicao::Inesperado, "true"},
    };
    // All three checks are made per case, so a right refusal that names the wrong trecho still
    // fails.
    for (const Caso &c : casos) {
        const RecusaCondicao r = ui::validaCondicaoFiltro(QString::fromUtf8(c.condicao), kColunas);
        EXPECT_EQ(r.motivo, c.motivo) << c.condicao << " -> " << r.trecho.toStdString();
        EXPECT_EQ(r.trecho, QString::fromUtf8(c.trecho)) << c.condicao;
        EXPECT_FALSE(r.aceita()) << c.condicao;
    }
}

// mensagemRecusa turns a refusal into a sentence. Most messages end with the trecho, but those for
// a semicolon and for an incomplete condition do not name it.
TEST(CondicaoFiltro, theMessageNamesWhatWasRefused)
{
    struct Caso
    {
        const char *condicao;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"pg_sleep(5) is null", "Funções não são permitidas no critério de seleção: pg_sleep"},
        {"senha = 'x'", "Campo desconhecido no critério de seleção: senha"},
        {"\"id\" = 1 union select 1", "Comandos não são permitidos no critério de seleção: union"},
        {"\"id\" = 1 -- x", "Comentários não são permitidos no critério de seleção: --"},
        {"\"id\" = 1; select 1", "O critério de seleção não pode conter ponto e vírgula."},
        {"\"id\" = $$1$$", "O critério de seleção não pode conter: $$"},
        {"\"id\" =", "O critério de seleção está incompleto."},
        {"\"id\" = 1 1", "O critério de seleção não é válido perto de: 1"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(
            ui::mensagemRecusa(ui::validaCondicaoFiltro(QString::fromUtf8(c.condicao), kColunas)),
            QString::fromUtf8(c.mensagem));
    // A default-built RecusaCondicao gives an empty message.
    EXPECT_TRUE(ui::mensagemRecusa({}).isEmpty());
}
