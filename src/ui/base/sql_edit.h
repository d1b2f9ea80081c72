#pragma once

#include "database.h"
#include "sql_text.h"

#include <QString>
#include <QStringList>

// The text editing behind sorting, searching and filtering of lists and lookups. Plain
// functions over SQL text, so they can be checked without a window or a database.
//
// Lists and lookups keep two marker lines in their statements: everything between the
// WHERE marker and the ORDER BY marker is the current search condition, everything after
// the ORDER BY marker is the current ordering.
namespace ui {

inline const QString MarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString MarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");
inline const QString OrdemAsc = QStringLiteral(" ASC /* ORDER ASC */");
inline const QString OrdemDesc = QStringLiteral(" DESC /* ORDER DESC */");

// A column name as an SQL identifier and a text as an SQL literal (of the data layer).
using data::aspasDuplas;
using data::aspasSimples;

// ---- sorting by a title click ---------------------------------------------------------

struct Ordenacao
{
    QString sql;          // the new statement
    QString colunaCitada; // the column in double quotes (what an entry list remembers)
    bool descendente = false;
};

// Entry lists: the first click on a column sorts ascending, the next one descending, and
// so on. The first sort wraps the statement in an outer select; later ones replace the
// ordering after the ORDER BY marker.
Ordenacao alternaOrdenacao(const QString &sql, const QString &campo);
// Windows that are not entry lists (the console): always ascending, same wrapping.
Ordenacao ordenaAscendente(const QString &sql, const QString &campo);
// Record editors and query windows: always ascending; the ordering after the last ORDER BY
// marker is replaced; a statement without one gets the WHERE marker first.
QStringList ordenaAposMarcador(QStringList linhas, const QString &campo);

// ---- lookups --------------------------------------------------------------------------

// The statement of a single-choice lookup over the caller's text, with both markers and,
// when given, the order column.
QString comandoPesquisa(const QString &texto, const QString &colunaOrdem = {});
// The statement of the multi-select lookup: the caller's text with a tick column SEL (0).
QString comandoMultiplaSelecao(const QString &texto, const QString &colunaOrdem = {});

enum class Caixa { Maiusculas, Minusculas, Identico };

// The value of a search is always bound under this name, never written into the text.
inline const QString ParametroPesquisa = QStringLiteral("pValorPesquisa");

struct Predicado
{
    QString linha; // "WHERE <column expression> <predicate>" with :pValorPesquisa
    QString valor; // the text bound to :pValorPesquisa
};

// The condition of a lookup search on one of the statement's columns: the case buttons
// choose the column expression and the value's case, the operator ("Contendo",
// "Iniciado", "Finalizado" or a comparison) the predicate. Columns that are not text are
// compared as text under LIKE and the case functions.
Predicado predicadoPesquisa(const QString &coluna, data::FieldType tipo, const QString &operador,
                            Caixa caixa, const QString &valorDigitado);
// Replaces the condition between the markers by the given line (the old one never stays).
QStringList trocaCondicao(QStringList linhas, const QString &linhaWhere);
// Lookup title click: ascending by the column, replacing the previous ordering.
QStringList ordenaPesquisa(QStringList linhas, const QString &coluna);

// The pattern of the word-search lookup for its three modes.
enum class ModoPalavra { Conteudo, IniciadoPor, FinalizadoPor };
QString padraoPalavra(ModoPalavra modo, const QString &texto);
// Word-search lookup title click: the statement split at its first "where" and
// "order by" and rebuilt with the column's ordering, ascending then descending.
QString ordenaPesquisaGlobal(const QString &sql, const QString &coluna);

// ---- filter dialog --------------------------------------------------------------------

// A value typed for a condition, as an SQL literal for a column of the given type: text is
// quoted, numbers must be numbers, dates must be dates ("dd/mm/yyyy"). A typed value can
// never change the shape of the statement.
struct Literal
{
    enum Falha { Nenhuma, DataInvalida, NumeroInvalido, ValorInvalido, NaoFiltravel };
    Falha falha = Nenhuma;
    QString texto; // the literal
    bool ok() const { return falha == Nenhuma; }
};
Literal literalFiltro(const QString &valor, data::FieldType tipo);

// The pieces the condition buttons append (each starts with a blank).
QString condicaoComparacao(const QString &coluna, const QString &operador, const QString &literal);
enum class ModoLike { IniciadoPor, Contendo, FinalizadoPor };
QString condicaoLike(const QString &coluna, data::FieldType tipo, ModoLike modo,
                     const QString &valor);
QString condicaoPeriodo(const QString &coluna, const QString &inicial, const QString &final);

// The typed condition and the program's extra condition, each in parentheses.
QString condicaoFiltro(const QString &digitada, const QString &extra);
// The ordering of the "Classificar por" entries ("name" or "name desc").
QString ordenacaoFiltro(const QStringList &entradas);
// The filtered statement; the check statement selects no row and only proves that the
// condition and the ordering are valid.
QString comandoFiltro(const QString &sqlPrincipal, const QString &condicao,
                      const QString &ordenacao, bool verificacao = false);

// Lists kept as one line of text: items separated by commas, an item with blanks, commas
// or quotes written in double quotes (embedded quotes doubled).
QString commaText(const QStringList &itens);
QStringList leCommaText(const QString &texto);

} // namespace ui
