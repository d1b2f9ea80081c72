#pragma once

#include <QString>
#include <QStringList>

namespace data {

// SQL text with ":name" parameters rewritten to PostgreSQL's "$n" placeholders.
struct PreparedText
{
    QByteArray text;   // UTF-8, ready for libpq
    QStringList names; // names[i] is bound to $(i+1); each name once, as first written
};

// Rewrites ":name" to "$n", leaving string literals, quoted identifiers, comments, "::"
// casts, ":=" and the colons of array slices ("a[1:2]", or any colon right after a word or
// a number) alone. The same name used twice binds the same placeholder.
PreparedText rewriteParams(const QString &sql);

// A plain SQL identifier (letters, digits, "_" and "$", not starting with a digit), and one
// optionally qualified by its schema ("quarn_ven.romaneio"): names that are written into a
// statement's text must be one of these, never a piece of SQL.
bool isIdentifier(const QString &name);
bool isQualifiedIdentifier(const QString &name);

// A name as an SQL identifier: in double quotes, embedded double quotes doubled.
QString aspasDuplas(const QString &nome);
// A text as an SQL literal: in single quotes, embedded single quotes doubled (standard
// strings, as the module's sessions always have).
QString aspasSimples(const QString &texto);

// The tag comment written right after the first keyword of a statement ("/*PRG #7842*/"),
// or an empty text.
QString statementTag(const QString &sql);

} // namespace data
