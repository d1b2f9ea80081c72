#pragma once

#include <QString>
#include <QStringList>

// The rules for a condition typed by hand in the filter dialog. A person may combine and
// edit what the dialog's buttons write, and nothing else: the list's own columns (in
// double quotes, or bare), the comparisons = <> < > <= >=, LIKE, BETWEEN ... AND ...,
// IN (values), IS [NOT] NULL, AND, OR, NOT and parentheses, over values written as the
// dialog writes them (text in single quotes with quotes doubled, numbers, TRUE/FALSE/NULL,
// dates as TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY'), a column compared as text as
// CAST("column" AS TEXT)). Anything else (a function, a query inside the condition, a
// second statement, a comment, a parameter, a cast, another operator) is refused with a
// message that names it. Plain functions, so the rules are checked without a window.
namespace ui {

struct RecusaCondicao
{
    enum Motivo {
        Nenhum,
        Funcao,             // a function call: pg_sleep(5), quarn.grava_marca()
        ColunaDesconhecida, // a name that is not one of the list's columns
        PalavraReservada,   // SELECT, UNION, EXISTS, ...
        Comentario,         // -- or /* */
        PontoEVirgula,      // a second statement
        Simbolo,            // an operator, a cast, a parameter, a dollar quote, E'' text, ...
        Incompleta,         // the condition ends where something else was expected
        Inesperado,         // a piece in a place the rules do not allow
    };
    Motivo motivo = Nenhum;
    QString trecho; // what was refused, as typed
    bool aceita() const { return motivo == Nenhum; }
};

// Checks a typed condition against the rules, with the list's column names as the server
// gives them. An empty condition is accepted.
RecusaCondicao validaCondicaoFiltro(const QString &condicao, const QStringList &colunas);

// The message for the person (translated), naming what was refused.
QString mensagemRecusa(const RecusaCondicao &recusa);

} // namespace ui
