/*
 * Turns SQL text written with ":name" parameters into PostgreSQL text with "$n" placeholders, and
 * supplies helpers for writing names and literals into statement text. rewriteParams walks the
 * text once. It copies quoted strings, quoted identifiers, comments and dollar-quoted bodies
 * whole, so a colon inside them is never taken for a parameter, and it records each distinct name
 * in the order first seen. isIdentifier and isQualifiedIdentifier check names before they go into
 * a statement, aspasDuplas and aspasSimples quote them, and statementTag extracts a comment placed
 * after the first keyword.
 */
#include "sql_text.h"

#include <QRegularExpression>

#include <algorithm>

namespace data {

namespace {
bool isIdentStart(QChar c)
{
    return c.isLetter() || c == u'_';
}
bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}
} // namespace

PreparedText rewriteParams(const QString &sql)
{
    PreparedText out;
    QString text;
    text.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto copyUntil = [&](qsizetype end) {
        text += QStringView(sql).mid(i, end - i);
        i = end;
    };
    int brackets = 0; // inside an array subscript a colon separates the bounds of a slice
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'[' || c == u']') {
            // The depth is clamped at zero, so a stray "]" cannot leave it negative and suppress
            // every parameter that follows.
            brackets = std::max(0, brackets + (c == u'[' ? 1 : -1));
            text += c;
            ++i;
        } else if (c == u'\'' || c == u'"') {
            // literal or quoted identifier; a doubled quote stays inside
            qsizetype j = i + 1;
            // A doubled quote ("it''s") is stepped over as two characters. With no closing quote j
            // reaches n, and the rest of the text is copied unchanged.
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            copyUntil(std::min(j + 1, n));
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            // The comment runs up to the newline; the newline itself is copied by the
            // plain-character branch.
            qsizetype j = sql.indexOf(u'\n', i);
            copyUntil(j < 0 ? n : j);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            // An unterminated block comment takes the rest of the text.
            qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            copyUntil(j < 0 ? n : j + 2);
        } else if (c == u'$' && i + 1 < n && (sql[i + 1] == u'$' || isIdentStart(sql[i + 1]))) {
            // dollar-quoted body ($$...$$ or $tag$...$tag$)
            qsizetype close = sql.indexOf(u'$', i + 1);
            if (close < 0) {
                copyUntil(n);
                continue;
            }
            // The delimiter includes both dollars: "$fn$" for "$fn$ body $fn$", or "$$" when close
            // is i + 1.
            const QString delim = sql.mid(i, close - i + 1);
            bool validTag = true;
            for (qsizetype k = i + 1; k < close; ++k)
                validTag = validTag && isIdentChar(sql[k]) && sql[k] != u'$';
            // For text such as "$a b$" the space makes the tag invalid, so only the "$" is emitted
            // and scanning resumes at the next character.
            if (!validTag) {
                text += c;
                ++i;
                continue;
            }
            // An unclosed body copies the rest of the text.
            qsizetype end = sql.indexOf(delim, close + 1);
            copyUntil(end < 0 ? n : end + delim.size());
        } else if (c == u':') {
            // a colon right after a word or a number ("a[1:2]", "10:15") is never a parameter
            const bool afterWord = i > 0 && isIdentChar(sql[i - 1]);
            // "::" casts and ":=" are copied in one step, so their second character is never read
            // as the start of a parameter.
            if (i + 1 < n && (sql[i + 1] == u':' || sql[i + 1] == u'=')) {
                copyUntil(i + 2);
            } else if (brackets == 0 && !afterWord && i + 1 < n &&
                       (isIdentStart(sql[i + 1]) || sql[i + 1].isDigit())) {
                // The name stops at "$", and it may begin with a digit (":1" gives the name "1").
                qsizetype j = i + 1;
                while (j < n && isIdentChar(sql[j]) && sql[j] != u'$')
                    ++j;
                const QString name = sql.mid(i + 1, j - i - 1);
                qsizetype idx = -1;
                // The lookup ignores case, so ":Id" and ":ID" share one placeholder; names keeps
                // the spelling of the first occurrence.
                for (qsizetype k = 0; k < out.names.size(); ++k) {
                    if (out.names[k].compare(name, Qt::CaseInsensitive) == 0) {
                        idx = k;
                        break;
                    }
                }
                if (idx < 0) {
                    out.names.append(name);
                    idx = out.names.size() - 1;
                }
                // For example "a = :x AND b = :y OR c = :X" becomes "a = $1 AND b = $2 OR c = $1",
                // with names ["x", "y"].
                text += u'$' + QString::number(idx + 1);
                i = j;
            } else {
                text += c;
                ++i;
            }
        } else {
            text += c;
            ++i;
        }
    }
    out.text = text.toUtf8();
    return out;
}

bool isIdentifier(const QString &name)
{
    // The pattern is anchored and ASCII-only, so it is stricter than isIdentChar in the scanner,
    // which accepts any letter.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return re.match(name).hasMatch();
}

bool isQualifiedIdentifier(const QString &name)
{
    // More than two parts is rejected, and an empty part ("a." or ".b") fails isIdentifier.
    const QStringList parts = name.split(u'.');
    if (parts.size() > 2)
        return false;
    for (const QString &p : parts)
        if (!isIdentifier(p))
            return false;
    return true;
}

QString aspasDuplas(const QString &nome)
{
    QString n = nome;
    // For example, a"b becomes "a""b".
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

QString aspasSimples(const QString &texto)
{
    QString t = texto;
    // For example, it's becomes 'it''s'.
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

QString statementTag(const QString &sql)
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*[A-Za-z]+\s*(/\*.*?\*/))"),
                                       QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace data
