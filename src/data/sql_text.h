#pragma once

#include <QString>
#include <QStringList>

namespace data {

// SQL text with ":name" parameters rewritten to PostgreSQL's "$n" placeholders.
struct PreparedText
{
    QByteArray text;      // UTF-8, ready for libpq
    QStringList names;    // names[i] is bound to $(i+1); each name once, as first written
};

// Rewrites ":name" to "$n", leaving string literals, quoted identifiers, comments, "::"
// casts and ":=" alone. The same name used twice binds the same placeholder.
PreparedText rewriteParams(const QString &sql);

// The tag comment written right after the first keyword of a statement ("/*PRG #7842*/"),
// or an empty text.
QString statementTag(const QString &sql);

} // namespace data
