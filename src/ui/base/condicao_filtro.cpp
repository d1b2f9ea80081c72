/*
 * Checks a filter condition typed in a selection dialog against a small grammar and reports the
 * first thing refused. Leitor first splits the whole text into pieces, refusing comments,
 * semicolons, parameters, casts, dollar quotes, prefixed strings and operators other than the
 * allowed comparisons and signs; Regras then walks those pieces by recursive descent. Each refusal
 * is thrown as Recusa and caught only in validaCondicaoFiltro, which returns it, and
 * mensagemRecusa turns it into a translated sentence. Because reading ends before the rules start,
 * a forbidden symbol anywhere is reported ahead of a grammar mistake earlier in the text.
 */
#include "condicao_filtro.h"

#include <QCoreApplication>
#include <QSet>

#include <optional>
#include <vector>

namespace ui {

namespace {

// ---- pieces of the text ---------------------------------------------------------------

struct Peca
{
    // Kinds of piece; Fim marks the end of the text and is always the last piece Leitor::pecas
    // returns.
    enum Tipo {
        Nome,
        NomeCitado,
        Texto,
        Numero,
        Operador,
        AbreParenteses,
        FechaParenteses,
        Virgula,
        Fim
    };
    Tipo tipo = Fim;
    QString texto;            // as typed
    QString valor;            // the name without quotes, for names
    bool qualificado = false; // schema.name or table.column
};

// Thrown inside the reading; turned into the refusal by validaCondicaoFiltro.
struct Recusa
{
    RecusaCondicao r;
};

// Never returns: the thrown Recusa unwinds the whole reading, so no code after a call runs, which
// proxima relies on when every other case has failed.
[[noreturn]] void recusa(RecusaCondicao::Motivo motivo, const QString &trecho)
{
    throw Recusa{{motivo, trecho}};
}

bool inicioDeNome(QChar c)
{
    // Characters at or above 0x80 count as letters, so any non-ASCII character may start or
    // continue a name.
    return c.isLetter() || c == u'_' || c.unicode() >= 0x80;
}
bool parteDeNome(QChar c)
{
    // The dollar sign is let into a bare name only so that nome can catch it and refuse the whole
    // word.
    return inicioDeNome(c) || c.isDigit() || c == u'$';
}
bool caractereDeOperador(QChar c)
{
    // Only these characters can build an operator; which combinations pass is decided in operador.
    return QStringLiteral("+-*/<>=~!@#%^&|`?").contains(c);
}

// Turns the text into pieces from left to right; it keeps a reference to the text, which must
// outlive the reader, and m_i is the position of the next unread character.
class Leitor
{
public:
    explicit Leitor(const QString &t) : m_t(t) {}

    std::vector<Peca> pecas()
    {
        // Reads until the text ends; a refusal anywhere stops the whole reading, so a returned
        // list is complete and ends with exactly one Fim piece, which Regras needs.
        std::vector<Peca> out;
        for (;;) {
            pulaBrancos();
            if (m_i >= m_t.size()) {
                out.push_back({Peca::Fim, {}, {}, false});
                return out;
            }
            out.push_back(proxima());
        }
    }

private:
    // Past the end this gives a null character, so look-ahead such as em(m_i + 1) needs no bounds
    // check and matches none of the tested characters.
    QChar em(qsizetype i) const { return i < m_t.size() ? m_t[i] : QChar(); }

    void pulaBrancos()
    {
        // Any character QChar::isSpace accepts separates pieces, tabs and line breaks included.
        while (m_i < m_t.size() && m_t[m_i].isSpace())
            ++m_i;
    }

    Peca proxima()
    {
        const QChar c = m_t[m_i];
        const qsizetype inicio = m_i;
        if ((c == u'-' && em(m_i + 1) == u'-') || (c == u'/' && em(m_i + 1) == u'*'))
            recusa(RecusaCondicao::Comentario, m_t.mid(m_i, 2));
        if (c == u';')
            recusa(RecusaCondicao::PontoEVirgula, QStringLiteral(";"));
        if (c == u'(' || c == u')' || c == u',') {
            ++m_i;
            return {c == u'('   ? Peca::AbreParenteses
                    : c == u')' ? Peca::FechaParenteses
                                : Peca::Virgula,
                    QString(c),
                    {},
                    false};
        }
        // The piece keeps its quotes and any doubled quotes as typed.
        if (c == u'\'')
            return {Peca::Texto, textoCitado(u'\''), {}, false};
        // A double quote opens a quoted name, never a text.
        if (c == u'"' || inicioDeNome(c))
            return nome();
        // ".5" is a number, while a lone dot followed by anything else falls through to the final
        // refusal of the single character.
        if (c.isDigit() || (c == u'.' && em(m_i + 1).isDigit()))
            return numero();
        if (caractereDeOperador(c))
            return operador();
        if (c == u':') {
            // a parameter (":nome") or a cast ("::tipo")
            qsizetype fim = m_i + 1;
            // The whole run of name characters and colons is reported, so in x::int the message
            // shows "::int" rather than one colon.
            while (fim < m_t.size() && (parteDeNome(m_t[fim]) || m_t[fim] == u':'))
                ++fim;
            recusa(RecusaCondicao::Simbolo, m_t.mid(inicio, fim - inicio));
        }
        if (c == u'$') {
            // a dollar-quoted text or a positional parameter
            qsizetype fim = m_i + 1;
            // Stops just after the next dollar sign, so "$tag$" and "$1" are reported whole.
            while (fim < m_t.size() && (parteDeNome(m_t[fim]) || m_t[fim] == u'$')) {
                ++fim;
                if (m_t[fim - 1] == u'$')
                    break;
            }
            recusa(RecusaCondicao::Simbolo, m_t.mid(inicio, fim - inicio));
        }
        // Anything else, such as a bracket or a backslash, is refused as a single character.
        recusa(RecusaCondicao::Simbolo, QString(c));
    }

    // A text in single quotes or a name in double quotes, the quote doubled inside.
    QString textoCitado(QChar aspa)
    {
        const qsizetype inicio = m_i;
        ++m_i;
        for (;;) {
            // Running out of text before the closing quote refuses everything from the opening
            // quote on: "'abc" gives Incompleta with "'abc".
            if (m_i >= m_t.size())
                recusa(RecusaCondicao::Incompleta, m_t.mid(inicio));
            if (m_t[m_i] == aspa) {
                // A doubled quote stands for one quote character and does not close, so 'it''s' is
                // a single piece.
                if (em(m_i + 1) == aspa) {
                    m_i += 2;
                    continue;
                }
                ++m_i;
                // Returns the quoted text with both outer quotes and the doubled quotes still in
                // it; semAspas strips them for names.
                return m_t.mid(inicio, m_i - inicio);
            }
            ++m_i;
        }
    }

    static QString semAspas(const QString &citado)
    {
        // Drops the outer quotes and undoes doubling: "a""b" gives a"b. Only double quotes are
        // undone, so this fits names alone.
        QString v = citado.mid(1, citado.size() - 2);
        v.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        return v;
    }

    // Reads a name made of parts joined by dots, each bare or double-quoted; valor joins the
    // unquoted parts, so sch."Tab" gives valor sch.Tab with qualificado set.
    Peca nome()
    {
        const qsizetype inicio = m_i;
        Peca p{Peca::Nome, {}, {}, false};
        for (;;) {
            QString parte;
            if (m_t[m_i] == u'"') {
                const QString citado = textoCitado(u'"');
                // An empty quoted name, two quotes and nothing between, is refused.
                if (citado.size() <= 2)
                    recusa(RecusaCondicao::Inesperado, citado);
                parte = semAspas(citado);
                p.tipo = Peca::NomeCitado;
            } else {
                // The first character is already known to start a name, so this part is never
                // empty.
                const qsizetype a = m_i;
                while (m_i < m_t.size() && parteDeNome(m_t[m_i]))
                    ++m_i;
                parte = m_t.mid(a, m_i - a);
                // E'..', B'..', X'..', N'..': texts the server reads with rules of their own
                if (em(m_i) == u'\'')
                    recusa(RecusaCondicao::Simbolo, m_t.mid(inicio, m_i - inicio + 1));
                // A word directly followed by an ampersand and a quote is refused with both
                // characters, as in U&'..'.
                if (em(m_i) == u'&' && (em(m_i + 1) == u'\'' || em(m_i + 1) == u'"'))
                    recusa(RecusaCondicao::Simbolo, m_t.mid(inicio, m_i - inicio + 2));
                // A dollar inside a bare word is refused here, with the whole word shown in the
                // message.
                if (parte.contains(u'$'))
                    recusa(RecusaCondicao::Simbolo, parte);
            }
            p.valor += parte;
            // A dot continues the name only when a name part follows it; otherwise the dot is left
            // to be read as the next piece.
            if (em(m_i) == u'.' && (em(m_i + 1) == u'"' || inicioDeNome(em(m_i + 1)))) {
                p.qualificado = true;
                p.valor += u'.';
                ++m_i;
                continue;
            }
            break;
        }
        p.texto = m_t.mid(inicio, m_i - inicio);
        // Any dotted name becomes Nome even with quoted parts, and ehColuna never accepts a
        // qualified one, so table.column is always refused by the rules.
        if (p.qualificado)
            p.tipo = Peca::Nome;
        return p;
    }

    // Reads digits, an optional fraction and an optional exponent whose sign must be followed by a
    // digit: 1.5e-3 is one number, while in 1e+ the e is not an exponent and the check below
    // refuses "1e".
    Peca numero()
    {
        const qsizetype inicio = m_i;
        while (m_i < m_t.size() && m_t[m_i].isDigit())
            ++m_i;
        if (em(m_i) == u'.') {
            ++m_i;
            while (m_i < m_t.size() && m_t[m_i].isDigit())
                ++m_i;
        }
        if ((em(m_i) == u'e' || em(m_i) == u'E') &&
            (em(m_i + 1).isDigit() ||
             ((em(m_i + 1) == u'+' || em(m_i + 1) == u'-') && em(m_i + 2).isDigit()))) {
            // Skips the e and the sign or first digit; the loop then takes the remaining digits.
            m_i += 2;
            while (m_i < m_t.size() && m_t[m_i].isDigit())
                ++m_i;
        }
        // "1abc", "0x1F", "1.2.3": not a number as the dialog writes them
        if (m_i < m_t.size() && (parteDeNome(m_t[m_i]) || m_t[m_i] == u'.')) {
            // Reports the whole run, so the message shows 0x1F rather than only 0.
            qsizetype fim = m_i;
            while (fim < m_t.size() && (parteDeNome(m_t[fim]) || m_t[fim] == u'.'))
                ++fim;
            recusa(RecusaCondicao::Inesperado, m_t.mid(inicio, fim - inicio));
        }
        // The number is kept as typed; its value is never computed.
        return {Peca::Numero, m_t.mid(inicio, m_i - inicio), {}, false};
    }

    // Operators are read as the server reads them: the longest run of operator characters,
    // ending before a comment, without trailing + or - unless the run holds a character
    // only other operators use.
    Peca operador()
    {
        const qsizetype inicio = m_i;
        qsizetype fim = m_i;
        while (fim < m_t.size() && caractereDeOperador(m_t[fim])) {
            if (fim > inicio && ((m_t[fim] == u'-' && em(fim + 1) == u'-') ||
                                 (m_t[fim] == u'/' && em(fim + 1) == u'*')))
                break;
            ++fim;
        }
        QString op = m_t.mid(inicio, fim - inicio);
        // With only comparison characters and signs, trailing signs are dropped: <>- becomes <>
        // and the - is read again, so a<>-1 compares a with -1. A run holding ~ such as =~ keeps
        // its signs and is then refused whole.
        if (op.size() > 1) {
            bool outros = false;
            for (const QChar c : op)
                if (QStringLiteral("~!@#%^&|`?").contains(c))
                    outros = true;
            while (!outros && op.size() > 1 && (op.endsWith(u'+') || op.endsWith(u'-')))
                op.chop(1);
        }
        // Only comparisons and the two signs pass; + and - get through here so literal can read a
        // signed number, while predicado never takes them as comparisons.
        static const QSet<QString> permitidos{
            QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("<"), QStringLiteral(">"),
            QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("-"), QStringLiteral("+")};
        if (!permitidos.contains(op))
            recusa(RecusaCondicao::Simbolo, op);
        // Restarts right after the kept operator, so dropped signs are read again as pieces of
        // their own.
        m_i = inicio + op.size();
        return {Peca::Operador, op, {}, false};
    }

    const QString &m_t;
    qsizetype m_i = 0;
};

// ---- the rules ------------------------------------------------------------------------

// Words of the server's language that never belong in a condition of the dialog.
const QSet<QString> &palavrasReservadas()
{
    // Compared with upper-cased bare names only; a column spelled like one of these words is still
    // reached by quoting it exactly, since quoted names skip this list.
    static const QSet<QString> p{
        QStringLiteral("ALL"),
        QStringLiteral("ANALYSE"),
        QStringLiteral("ANALYZE"),
        QStringLiteral("ANY"),
        QStringLiteral("ARRAY"),
        QStringLiteral("ASC"),
        QStringLiteral("ASYMMETRIC"),
        QStringLiteral("BOTH"),
        QStringLiteral("CASE"),
        QStringLiteral("CALL"),
        QStringLiteral("CHECK"),
        QStringLiteral("COLLATE"),
        QStringLiteral("COLUMN"),
        QStringLiteral("CONSTRAINT"),
        QStringLiteral("COPY"),
        QStringLiteral("CREATE"),
        QStringLiteral("CROSS"),
        QStringLiteral("CURRENT_CATALOG"),
        QStringLiteral("CURRENT_DATE"),
        QStringLiteral("CURRENT_ROLE"),
        QStringLiteral("CURRENT_SCHEMA"),
        QStringLiteral("CURRENT_TIME"),
        QStringLiteral("CURRENT_TIMESTAMP"),
        QStringLiteral("CURRENT_USER"),
        QStringLiteral("DATE"),
        QStringLiteral("DEFAULT"),
        QStringLiteral("DELETE"),
        QStringLiteral("DESC"),
        QStringLiteral("DISTINCT"),
        QStringLiteral("DO"),
        QStringLiteral("DROP"),
        QStringLiteral("ELSE"),
        QStringLiteral("END"),
        QStringLiteral("ESCAPE"),
        QStringLiteral("EXCEPT"),
        QStringLiteral("EXECUTE"),
        QStringLiteral("EXISTS"),
        QStringLiteral("FETCH"),
        QStringLiteral("FILTER"),
        QStringLiteral("FOR"),
        QStringLiteral("FROM"),
        QStringLiteral("FULL"),
        QStringLiteral("GRANT"),
        QStringLiteral("GROUP"),
        QStringLiteral("HAVING"),
        QStringLiteral("ILIKE"),
        QStringLiteral("INNER"),
        QStringLiteral("INSERT"),
        QStringLiteral("INTERSECT"),
        QStringLiteral("INTERVAL"),
        QStringLiteral("INTO"),
        QStringLiteral("JOIN"),
        QStringLiteral("LATERAL"),
        QStringLiteral("LEFT"),
        QStringLiteral("LIMIT"),
        QStringLiteral("LOCALTIME"),
        QStringLiteral("LOCALTIMESTAMP"),
        QStringLiteral("NATURAL"),
        QStringLiteral("OFFSET"),
        QStringLiteral("ON"),
        QStringLiteral("ONLY"),
        QStringLiteral("ORDER"),
        QStringLiteral("OUTER"),
        QStringLiteral("OVER"),
        QStringLiteral("OVERLAPS"),
        QStringLiteral("PLACING"),
        QStringLiteral("REFERENCES"),
        QStringLiteral("RETURNING"),
        QStringLiteral("RIGHT"),
        QStringLiteral("ROW"),
        QStringLiteral("SELECT"),
        QStringLiteral("SESSION_USER"),
        QStringLiteral("SET"),
        QStringLiteral("SIMILAR"),
        QStringLiteral("SOME"),
        QStringLiteral("SYMMETRIC"),
        QStringLiteral("TABLE"),
        QStringLiteral("TABLESAMPLE"),
        QStringLiteral("THEN"),
        QStringLiteral("TIME"),
        QStringLiteral("TIMESTAMP"),
        QStringLiteral("TRUNCATE"),
        QStringLiteral("UNION"),
        QStringLiteral("UNIQUE"),
        QStringLiteral("UPDATE"),
        QStringLiteral("USER"),
        QStringLiteral("USING"),
        QStringLiteral("VALUES"),
        QStringLiteral("VARIADIC"),
        QStringLiteral("WHEN"),
        QStringLiteral("WHERE"),
        QStringLiteral("WINDOW"),
        QStringLiteral("WITH"),
        QStringLiteral("WITHIN"),
    };
    return p;
}

// The words the rules themselves use.
const QSet<QString> &palavrasDasRegras()
{
    // These words are read by the rules themselves, so bare they are never columns; misplaced,
    // they are reported as unexpected rather than unknown.
    static const QSet<QString> p{
        QStringLiteral("AND"),     QStringLiteral("OR"),      QStringLiteral("NOT"),
        QStringLiteral("IS"),      QStringLiteral("NULL"),    QStringLiteral("TRUE"),
        QStringLiteral("FALSE"),   QStringLiteral("IN"),      QStringLiteral("LIKE"),
        QStringLiteral("BETWEEN"), QStringLiteral("CAST"),    QStringLiteral("AS"),
        QStringLiteral("TEXT"),    QStringLiteral("TO_DATE"),
    };
    return p;
}

// Walks the pieces by recursive descent, one method per level from ou down to literal; m_i only
// moves forward, and each method either consumes its construct or throws.
class Regras
{
public:
    Regras(std::vector<Peca> pecas, const QStringList &colunas)
        : m_p(std::move(pecas)), m_colunas(colunas)
    {
    }

    // The whole list must be used up: a valid condition followed by anything, as in a = 1 b, is
    // refused at the first extra piece.
    void condicao()
    {
        ou();
        if (atual().tipo != Peca::Fim)
            inesperado();
    }

private:
    // Relies on the last piece being Fim: seguinte never reads past it and avanca stops on it, so
    // past the end atual keeps returning Fim.
    const Peca &atual() const { return m_p[m_i]; }
    const Peca &seguinte() const { return m_p[std::min(m_i + 1, m_p.size() - 1)]; }
    void avanca()
    {
        if (m_i + 1 < m_p.size())
            ++m_i;
    }

    // A bare word of the rules (AND, LIKE, ...), never a quoted name.
    bool palavra(const char *p) const
    {
        // Keywords match without case and only as bare words, so a quoted "AND" is a name, not the
        // operator.
        return atual().tipo == Peca::Nome && !atual().qualificado &&
               atual().valor.compare(QLatin1String(p), Qt::CaseInsensitive) == 0;
    }
    bool aceitaPalavra(const char *p)
    {
        if (!palavra(p))
            return false;
        avanca();
        return true;
    }
    void exigePalavra(const char *p)
    {
        if (!aceitaPalavra(p))
            inesperado();
    }
    void exige(Peca::Tipo tipo)
    {
        if (atual().tipo != tipo)
            inesperado();
        avanca();
    }

    // Refuses the current piece, telling the person what it is.
    [[noreturn]] void inesperado() const
    {
        const Peca &p = atual();
        // Running out of pieces is reported as incomplete with no fragment, which mensagemRecusa
        // words without %1.
        if (p.tipo == Peca::Fim)
            recusa(RecusaCondicao::Incompleta, {});
        if (p.tipo == Peca::Nome || p.tipo == Peca::NomeCitado)
            recusaNome(p);
        // "(SELECT ...": a query inside the condition is named by its first word
        const Peca &s = seguinte();
        if (p.tipo == Peca::AbreParenteses && s.tipo == Peca::Nome && !s.qualificado &&
            palavrasReservadas().contains(s.valor.toUpper()))
            recusa(RecusaCondicao::PalavraReservada, s.texto);
        // Otherwise the piece is shown as typed, as the second = in a = = 1.
        recusa(RecusaCondicao::Inesperado, p.texto);
    }

    // Order matters: a reserved word counts as a command even before a parenthesis, so SELECT(
    // reports a command and lower( a function; a known column or rule word in the wrong place is
    // unexpected, and any other name an unknown column.
    [[noreturn]] void recusaNome(const Peca &p) const
    {
        const bool simples = p.tipo == Peca::Nome && !p.qualificado;
        if (simples && palavrasReservadas().contains(p.valor.toUpper()))
            recusa(RecusaCondicao::PalavraReservada, p.texto);
        if (seguinte().tipo == Peca::AbreParenteses)
            recusa(RecusaCondicao::Funcao, p.texto);
        if ((simples && palavrasDasRegras().contains(p.valor.toUpper())) || ehColuna(p))
            recusa(RecusaCondicao::Inesperado, p.texto);
        recusa(RecusaCondicao::ColunaDesconhecida, p.texto);
    }

    // Quoted names match exactly; bare names as the server folds them, without case (a
    // bare word the server reads as something else is never a column).
    bool ehColuna(const Peca &p) const
    {
        // Dotted names are never columns, whatever the list holds.
        if (p.qualificado)
            return false;
        if (p.tipo == Peca::NomeCitado)
            return m_colunas.contains(p.valor, Qt::CaseSensitive);
        return !palavrasReservadas().contains(p.valor.toUpper()) &&
               !palavrasDasRegras().contains(p.valor.toUpper()) &&
               m_colunas.contains(p.valor, Qt::CaseInsensitive);
    }

    // OR binds loosest, then AND, then NOT: a OR b AND NOT c reads as a OR (b AND (NOT c)).
    void ou()
    {
        e();
        while (aceitaPalavra("OR"))
            e();
    }

    void e()
    {
        nao();
        while (aceitaPalavra("AND"))
            nao();
    }

    void nao()
    {
        // NOT may repeat and applies to a grouped condition or to a single predicate.
        if (aceitaPalavra("NOT")) {
            nao();
            return;
        }
        // A parenthesis here always opens a grouped condition; an operand cannot be parenthesised,
        // so (a) = 1 is refused at the =.
        if (atual().tipo == Peca::AbreParenteses) {
            avanca();
            ou();
            exige(Peca::FechaParenteses);
            return;
        }
        predicado();
    }

    void predicado()
    {
        operando();
        // + and - are no comparisons, so arithmetic such as a - 1 ends the predicate here and
        // condicao refuses the - as unexpected.
        if (atual().tipo == Peca::Operador && atual().texto != QLatin1String("-") &&
            atual().texto != QLatin1String("+")) {
            avanca();
            operando();
            return;
        }
        if (aceitaPalavra("IS")) {
            // IS takes only NULL, with an optional NOT; IS TRUE is refused at TRUE.
            aceitaPalavra("NOT");
            exigePalavra("NULL");
            return;
        }
        // A NOT here belongs to NOT LIKE, NOT BETWEEN or NOT IN; with none of them it is refused.
        const bool negado = aceitaPalavra("NOT");
        if (aceitaPalavra("LIKE")) {
            operando();
        } else if (aceitaPalavra("BETWEEN")) {
            operando();
            // The AND of BETWEEN is consumed here, so in a BETWEEN 1 AND 2 AND b only the second
            // AND joins conditions.
            exigePalavra("AND");
            operando();
        } else if (aceitaPalavra("IN")) {
            exige(Peca::AbreParenteses);
            // The IN list takes literals only, at least one; a column or a subquery inside is
            // refused.
            literal();
            while (atual().tipo == Peca::Virgula) {
                avanca();
                literal();
            }
            exige(Peca::FechaParenteses);
        } else if (negado) {
            inesperado();
        }
        // otherwise the operand stands alone (a yes/no column)
    }

    void operando()
    {
        const Peca &p = atual();
        // A column followed by ( is left to literal, which refuses it as a function.
        if ((p.tipo == Peca::Nome || p.tipo == Peca::NomeCitado) && ehColuna(p) &&
            seguinte().tipo != Peca::AbreParenteses) {
            avanca();
            return;
        }
        if (palavra("CAST") && seguinte().tipo == Peca::AbreParenteses) {
            // a column compared as text, as the LIKE buttons write it for other columns
            avanca();
            avanca();
            // Only a column may be cast; any other piece is refused by inesperado with its own
            // reason.
            if (!((atual().tipo == Peca::Nome || atual().tipo == Peca::NomeCitado) &&
                  ehColuna(atual())))
                inesperado();
            avanca();
            exigePalavra("AS");
            if (!aceitaPalavra("TEXT")) {
                // A missing type at the end is incomplete; any other type name is shown as
                // unexpected.
                if (atual().tipo == Peca::Fim)
                    inesperado();
                recusa(RecusaCondicao::Inesperado, atual().texto); // text is the only type
            }
            exige(Peca::FechaParenteses);
            return;
        }
        literal();
    }

    void literal()
    {
        const Peca &p = atual();
        if (p.tipo == Peca::Texto || p.tipo == Peca::Numero) {
            avanca();
            return;
        }
        // A sign is a separate piece, so -5 and - 5 both read as a signed number, while a sign
        // before a column is refused.
        if (p.tipo == Peca::Operador &&
            (p.texto == QLatin1String("-") || p.texto == QLatin1String("+")) &&
            seguinte().tipo == Peca::Numero) {
            avanca();
            avanca();
            return;
        }
        // NULL is accepted as a plain literal, on either side of a comparison or inside an IN
        // list.
        if (aceitaPalavra("TRUE") || aceitaPalavra("FALSE") || aceitaPalavra("NULL"))
            return;
        if (palavra("TO_DATE") && seguinte().tipo == Peca::AbreParenteses) {
            // a date as the dialog writes it
            avanca();
            avanca();
            // Takes exactly two texts, the date and its format; no other function is accepted
            // anywhere.
            exige(Peca::Texto);
            exige(Peca::Virgula);
            exige(Peca::Texto);
            exige(Peca::FechaParenteses);
            return;
        }
        inesperado();
    }

    std::vector<Peca> m_p;
    // A reference: the column list must outlive these rules.
    const QStringList &m_colunas;
    size_t m_i = 0;
};

} // namespace

RecusaCondicao validaCondicaoFiltro(const QString &condicao, const QStringList &colunas)
{
    // A blank or whitespace-only condition is accepted without reading, as an empty refusal value.
    if (condicao.trimmed().isEmpty())
        return {};
    try {
        // Both stages run inside the try; the Leitor temporary lives to the end of this statement,
        // long enough for pecas to copy every piece out of the text.
        Regras regras(Leitor(condicao).pecas(), colunas);
        regras.condicao();
    } catch (const Recusa &r) {
        // Only the first refusal is returned, since the throw ends the reading.
        return r.r;
    }
    return {};
}

// Turns a refusal into the translated sentence with the refused fragment in place of %1; Nenhum
// gives an empty text.
QString mensagemRecusa(const RecusaCondicao &r)
{
    switch (r.motivo) {
    case RecusaCondicao::Nenhum:
        return {};
    case RecusaCondicao::Funcao:
        return QCoreApplication::translate("ui::CondicaoFiltro",
                                           "Funções não são permitidas no critério de seleção: %1")
            .arg(r.trecho);
    case RecusaCondicao::ColunaDesconhecida:
        return QCoreApplication::translate("ui::CondicaoFiltro",
                                           "Campo desconhecido no critério de seleção: %1")
            .arg(r.trecho);
    case RecusaCondicao::PalavraReservada:
        return QCoreApplication::translate("ui::CondicaoFiltro",
                                           "Comandos não são permitidos no critério de seleção: %1")
            .arg(r.trecho);
    case RecusaCondicao::Comentario:
        return QCoreApplication::translate(
                   "ui::CondicaoFiltro",
                   "Comentários não são permitidos no critério de seleção: %1")
            .arg(r.trecho);
    case RecusaCondicao::PontoEVirgula:
        return QCoreApplication::translate(
            "ui::CondicaoFiltro", "O critério de seleção não pode conter ponto e vírgula.");
    case RecusaCondicao::Simbolo:
        return QCoreApplication::translate("ui::CondicaoFiltro",
                                           "O critério de seleção não pode conter: %1")
            .arg(r.trecho);
    case RecusaCondicao::Incompleta:
        // An unclosed quote carries the rest of the text, while running out of pieces carries
        // none, so both sentences are needed.
        return r.trecho.isEmpty()
                   ? QCoreApplication::translate("ui::CondicaoFiltro",
                                                 "O critério de seleção está incompleto.")
                   : QCoreApplication::translate("ui::CondicaoFiltro",
                                                 "O critério de seleção está incompleto: %1")
                         .arg(r.trecho);
    case RecusaCondicao::Inesperado:
        return QCoreApplication::translate("ui::CondicaoFiltro",
                                           "O critério de seleção não é válido perto de: %1")
            .arg(r.trecho);
    }
    // Reached only for a motivo outside the cases above; the text is then empty.
    return {};
}

} // namespace ui
