/*
 * Rewrites SQL text for title-click sorting, lookup searches and the filter dialog, using the two
 * marker lines to find where the condition and the ordering sit. Sorting either wraps a statement
 * in an outer select on its first use or cuts it at an ORDER BY marker and appends a new ordering.
 * Lookup statements are built as lists of lines with both markers, and trocaCondicao and
 * ordenaPesquisa later replace what lies between or after them. Search values travel as a bound
 * parameter, while filter values become literals checked against the column type, and commaText
 * and leCommaText keep a string list as one line of text.
 */
#include "sql_edit.h"

#include "db_error.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

namespace ui {

namespace {

// Only trailing whitespace, newlines included, is removed; leading blanks stay.
QString semFimDeLinha(QString texto)
{
    while (!texto.isEmpty() && texto.back().isSpace())
        texto.chop(1);
    return texto;
}

// The statement without its ordering, or wrapped in an outer select the first time.
QString baseOrdenacao(const QString &sql)
{
    // Text before the first marker is the wrapped statement from an earlier call, so cutting there
    // drops only the old ordering. For example, "SELECT a FROM t" is wrapped the first time, and
    // on later calls the marker is found and the same wrapped text comes back.
    const qsizetype marcador = sql.indexOf(MarcadorOrderBy);
    if (marcador >= 0)
        return semFimDeLinha(sql.left(marcador));
    return QStringLiteral("SELECT * FROM (\n") + sql + QStringLiteral("\n) X");
}

bool ehTexto(data::FieldType tipo)
{
    return tipo == data::FieldType::String || tipo == data::FieldType::Auto;
}

// A column compared as text: text columns as they are, others converted, as the suite's
// database did by itself under LIKE and the case functions.
QString comoTexto(const QString &colunaCitada, data::FieldType tipo)
{
    // A non-text column is cast, so LIKE and Upper/Lower receive text.
    return ehTexto(tipo) ? colunaCitada : QStringLiteral("CAST(%1 AS TEXT)").arg(colunaCitada);
}

const QStringList &comparacoes()
{
    static const QStringList ops{QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                 QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    return ops;
}

QString operadorValido(const QString &operador)
{
    // The operator is written into the statement text, so only the six comparisons pass, matched
    // after trimming; anything else throws with the text as given.
    const QString op = operador.trimmed();
    if (!comparacoes().contains(op))
        throw data::AppError(
            QCoreApplication::translate("ui::SqlEdit", "Operador de pesquisa inválido: %1")
                .arg(operador));
    return op;
}

} // namespace

Ordenacao alternaOrdenacao(const QString &sql, const QString &campo)
{
    const QString citada = aspasDuplas(campo);
    // The direction is read from the statement itself: if this column's ascending suffix is
    // present, the new order is descending, and otherwise it is ascending. The first click gives
    // ASC, the second finds ASC and gives DESC, and the third finds no ASC and gives ASC again.
    const bool descendente = sql.contains(QStringLiteral("ORDER BY ") + citada + OrdemAsc);
    // A fresh marker always precedes the new ordering, so the next call's baseOrdenacao cuts
    // exactly here.
    return {baseOrdenacao(sql) + u'\n' + MarcadorOrderBy + QStringLiteral("\nORDER BY ") + citada +
                (descendente ? OrdemDesc : OrdemAsc),
            citada, descendente};
}

Ordenacao ordenaAscendente(const QString &sql, const QString &campo)
{
    const QString citada = aspasDuplas(campo);
    // No direction suffix is written, so a later alternaOrdenacao on this text finds no ASC and
    // starts ascending.
    return {baseOrdenacao(sql) + u'\n' + MarcadorOrderBy + QStringLiteral("\nORDER BY ") + citada,
            citada};
}

QStringList ordenaAposMarcador(QStringList linhas, const QString &campo)
{
    qsizetype ultimo = -1;
    // Searches backwards for the last line that contains the marker, which need not equal it.
    for (qsizetype i = linhas.size() - 1; i >= 0; --i) {
        if (linhas[i].contains(MarcadorOrderBy)) {
            ultimo = i;
            break;
        }
    }
    // A marker found after the first line is cut together with the old ordering; with no marker at
    // all, the WHERE marker is added so the statement ends up with both.
    if (ultimo > 0)
        linhas.erase(linhas.begin() + ultimo, linhas.end());
    else if (ultimo < 0)
        linhas.append(MarcadorWhere);
    linhas.append(MarcadorOrderBy);
    linhas.append(QStringLiteral("ORDER BY ") + aspasDuplas(campo));
    return linhas;
}

QString comandoPesquisa(const QString &texto, const QString &colunaOrdem)
{
    // The condition slot between the two markers starts empty, and the ordering line follows the
    // ORDER BY marker only when a column is given.
    QStringList linhas{QStringLiteral("SELECT * FROM ("), texto, QStringLiteral(") X"),
                       MarcadorWhere, MarcadorOrderBy};
    if (!colunaOrdem.trimmed().isEmpty())
        linhas.append(QStringLiteral("ORDER BY ") + aspasDuplas(colunaOrdem.trimmed()));
    return linhas.join(u'\n');
}

QString comandoMultiplaSelecao(const QString &texto, const QString &colunaOrdem)
{
    // The outer alias is V, so the ordering column is qualified as V.<column> next to the added
    // SEL column.
    QStringList linhas{QStringLiteral("SELECT 0 SEL, V.* FROM ("),
                       QStringLiteral("SELECT * FROM ("),
                       texto,
                       QStringLiteral(") X) V"),
                       MarcadorWhere,
                       MarcadorOrderBy};
    if (!colunaOrdem.trimmed().isEmpty())
        linhas.append(QStringLiteral("ORDER BY V.") + aspasDuplas(colunaOrdem.trimmed()));
    return linhas.join(u'\n');
}

Predicado predicadoPesquisa(const QString &coluna, data::FieldType tipo, const QString &operador,
                            Caixa caixa, const QString &valorDigitado)
{
    const QString citada = aspasDuplas(coluna);
    const QString op = operador.trimmed();
    // The three LIKE operators are recognised by exact, case-sensitive names after trimming.
    const bool like = op == QLatin1String("Contendo") || op == QLatin1String("Iniciado") ||
                      op == QLatin1String("Finalizado");
    QString valor = valorDigitado;
    QString expressao;
    // The upper and lower modes change the value's case and wrap the column in the matching
    // function; the identical mode keeps the value as typed and casts the column only under LIKE,
    // so comparisons keep the column's own type.
    switch (caixa) {
    case Caixa::Maiusculas:
        valor = valor.toUpper();
        expressao = QStringLiteral("Upper(%1)").arg(comoTexto(citada, tipo));
        break;
    case Caixa::Minusculas:
        valor = valor.toLower();
        expressao = QStringLiteral("Lower(%1)").arg(comoTexto(citada, tipo));
        break;
    case Caixa::Identico:
        expressao = like ? comoTexto(citada, tipo) : citada;
        break;
    }
    valor = valor.trimmed();
    const QString parametro = u':' + ParametroPesquisa;
    QString predicado;
    // For example, column NOME with Maiusculas, Contendo and " ab " gives WHERE Upper(<quoted
    // NOME>) LIKE :pValorPesquisa, with valor "%AB%".
    if (op == QLatin1String("Contendo")) {
        predicado = QStringLiteral("LIKE ") + parametro;
        valor = u'%' + valor + u'%';
    } else if (op == QLatin1String("Iniciado")) {
        predicado = QStringLiteral("LIKE ") + parametro;
        valor = valor + u'%';
    } else if (op == QLatin1String("Finalizado")) {
        predicado = QStringLiteral("LIKE ") + parametro;
        valor = u'%' + valor;
    } else {
        // Any other operator must be one of the six comparisons, or it throws.
        predicado = operadorValido(op) + u' ' + parametro;
    }
    return {QStringLiteral("WHERE ") + expressao + u' ' + predicado, valor};
}

QStringList trocaCondicao(QStringList linhas, const QString &linhaWhere)
{
    // The WHERE marker must equal a whole line, and the ORDER BY marker is looked for only after
    // it.
    const qsizetype where = linhas.indexOf(MarcadorWhere);
    qsizetype order = -1;
    for (qsizetype i = where + 1; where >= 0 && i < linhas.size(); ++i) {
        if (linhas[i] == MarcadorOrderBy) {
            order = i;
            break;
        }
    }
    // If either marker is missing, this throws before the list is changed.
    if (where < 0 || order < 0)
        throw data::AppError(QCoreApplication::translate(
            "ui::SqlEdit", "O comando da pesquisa não tem os marcadores de condição."));
    // Everything from the WHERE marker up to, but not including, the ORDER BY marker is erased,
    // and then the marker and the new line go back in. For example, [W, old, O] becomes [W, new,
    // O].
    linhas.erase(linhas.begin() + where, linhas.begin() + order);
    linhas.insert(where, MarcadorWhere);
    linhas.insert(where + 1, linhaWhere);
    return linhas;
}

QStringList ordenaPesquisa(QStringList linhas, const QString &coluna)
{
    // Exact line match on the last marker; without one, the marker and the ordering are simply
    // appended and no WHERE marker is added.
    const qsizetype ultimo = linhas.lastIndexOf(MarcadorOrderBy);
    if (ultimo >= 0)
        linhas.erase(linhas.begin() + ultimo, linhas.end());
    linhas.append(MarcadorOrderBy);
    linhas.append(QStringLiteral("ORDER BY ") + aspasDuplas(coluna));
    return linhas;
}

QString padraoPalavra(ModoPalavra modo, const QString &texto)
{
    // The text is uppercased and trimmed, and Conteudo falls through to wildcards on both sides.
    const QString t = texto.toUpper().trimmed();
    switch (modo) {
    case ModoPalavra::IniciadoPor:
        return t + u'%';
    case ModoPalavra::FinalizadoPor:
        return u'%' + t;
    case ModoPalavra::Conteudo:
        break;
    }
    return u'%' + t + u'%';
}

QString ordenaPesquisaGlobal(const QString &sql, const QString &coluna)
{
    static const QRegularExpression where(QStringLiteral("\\bwhere\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression orderBy(QStringLiteral("\\border\\s+by\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch w = where.match(sql);
    const QRegularExpressionMatch o = orderBy.match(sql);
    const qsizetype iw = w.hasMatch() ? w.capturedStart() : -1;
    const qsizetype io = o.hasMatch() ? o.capturedStart() : -1;

    QString cabeca = sql;
    QString condicao;
    // The head is the text before the first "where", or before the first "order by" when there is
    // no "where". The condition runs from after "where" to a following "order by", or to the end
    // of the text. For example, "select * from t where a=1 order by b" gives the head "select *
    // from t " and the condition "a=1".
    if (iw >= 0) {
        cabeca = sql.left(iw);
        const qsizetype fim = io > iw ? io : sql.size();
        condicao = sql.mid(w.capturedEnd(), fim - w.capturedEnd()).trimmed();
    } else if (io >= 0) {
        cabeca = sql.left(io);
    }
    const QString citada = aspasDuplas(coluna);
    // This function writes a lowercase " order by ", so finding the column with the ascending
    // suffix means this click sorts descending and the next one ascending again.
    const QString direcao =
        sql.contains(QStringLiteral(" order by ") + citada + OrdemAsc) ? OrdemDesc : OrdemAsc;
    QString out = semFimDeLinha(cabeca);
    if (!condicao.isEmpty())
        out += QStringLiteral(" where ") + condicao;
    return out + QStringLiteral(" order by ") + citada + direcao;
}

Literal literalFiltro(const QString &valor, data::FieldType tipo)
{
    using data::FieldType;
    switch (tipo) {
    case FieldType::Date:
    case FieldType::DateTime: {
        const QString t = valor.trimmed();
        // Zero-padded and unpadded day and month are both accepted, and the date is written back
        // zero-padded.
        QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
        if (!d.isValid())
            return {Literal::DataInvalida, {}};
        return {Literal::Nenhuma, QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')")
                                      .arg(d.toString(QStringLiteral("dd/MM/yyyy")))};
    }
    case FieldType::Integer:
    case FieldType::Float: {
        QString t = valor.trimmed();
        // For example, "1.234,5" drops its dots and becomes "1234.5"; a value without a comma,
        // such as "1.5", is kept as it is.
        if (t.contains(u',')) { // "1.234,5": the suite's own way of writing numbers
            t.remove(u'.');
            t.replace(u',', u'.');
        }
        // Only an optional minus, digits and an optional fraction pass, so "+2", ".5" and "1e3"
        // are refused; the number is then written unquoted.
        static const QRegularExpression numero(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
        if (!numero.match(t).hasMatch())
            return {Literal::NumeroInvalido, {}};
        return {Literal::Nenhuma, t};
    }
    case FieldType::Boolean: {
        // The value is compared trimmed and lowercased; any other spelling gives ValorInvalido.
        const QString t = valor.trimmed().toLower();
        if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("sim"))
            return {Literal::Nenhuma, QStringLiteral("TRUE")};
        if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("não") ||
            t == QLatin1String("nao"))
            return {Literal::Nenhuma, QStringLiteral("FALSE")};
        return {Literal::ValorInvalido, {}};
    }
    case FieldType::Blob:
        return {Literal::NaoFiltravel, {}};
    case FieldType::String:
    case FieldType::Auto:
        break;
    }
    // Text and Auto columns get the value quoted as typed, without trimming.
    return {Literal::Nenhuma, aspasSimples(valor)};
}

QString condicaoComparacao(const QString &coluna, const QString &operador, const QString &literal)
{
    // The operator is checked here; the literal is inserted unchanged, as literalFiltro produced
    // it.
    return u' ' + aspasDuplas(coluna) + u' ' + operadorValido(operador) + u' ' + literal;
}

QString condicaoLike(const QString &coluna, data::FieldType tipo, ModoLike modo,
                     const QString &valor)
{
    const QString v = valor.trimmed();
    QString padrao;
    switch (modo) {
    case ModoLike::IniciadoPor:
        padrao = v + u'%';
        break;
    case ModoLike::Contendo:
        padrao = u'%' + v + u'%';
        break;
    case ModoLike::FinalizadoPor:
        padrao = u'%' + v;
        break;
    }
    // Non-text columns are always cast. The trimmed value keeps its case and is quoted as one
    // literal with its wildcards.
    return u' ' + comoTexto(aspasDuplas(coluna), tipo) + QStringLiteral(" like ") +
           aspasSimples(padrao);
}

QString condicaoPeriodo(const QString &coluna, const QString &inicial, const QString &final)
{
    // Both bounds are inserted unchanged, and BETWEEN includes both of them.
    return u' ' + aspasDuplas(coluna) + QStringLiteral(" BETWEEN ") + inicial +
           QStringLiteral(" AND ") + final;
}

QString condicaoFiltro(const QString &digitada, const QString &extra)
{
    const QString a = digitada.trimmed();
    const QString b = extra.trimmed();
    // Each side is parenthesised so that an OR inside one cannot bind across the AND: "a=1 or b=2"
    // and "c=3" give "(a=1 or b=2) AND (c=3)". When both are blank, the result is empty and
    // comandoFiltro adds no where.
    if (!a.isEmpty() && !b.isEmpty())
        return u'(' + a + QStringLiteral(") AND (") + b + u')';
    if (!a.isEmpty())
        return u'(' + a + u')';
    if (!b.isEmpty())
        return u'(' + b + u')';
    return {};
}

QString ordenacaoFiltro(const QStringList &entradas)
{
    static const QString desc = QStringLiteral(" desc");
    QStringList partes;
    for (const QString &e : entradas) {
        if (e.trimmed().isEmpty())
            continue;
        // A trailing " desc" in any case is cut off, the name is quoted and a lowercase " desc" is
        // added back; for example, "NOME DESC" gives the quoted NOME followed by " desc".
        if (e.endsWith(desc, Qt::CaseInsensitive))
            partes.append(aspasDuplas(e.chopped(desc.size())) + desc);
        else
            partes.append(aspasDuplas(e));
    }
    return partes.join(QStringLiteral(", "));
}

QString comandoFiltro(const QString &sqlPrincipal, const QString &condicao,
                      const QString &ordenacao, bool verificacao)
{
    QString out = QStringLiteral("SELECT * FROM ( ") + sqlPrincipal + QStringLiteral("\n) X");
    // "1 = 0" makes the statement return no row while the database still parses the condition,
    // which comes from condicaoFiltro already in parentheses.
    if (verificacao)
        out += condicao.isEmpty()
                   ? QStringLiteral(" where 1 = 0")
                   : QStringLiteral(" where ") + condicao + QStringLiteral(" and 1 = 0");
    else if (!condicao.isEmpty())
        out += QStringLiteral(" where ") + condicao;
    if (!ordenacao.isEmpty())
        out += u'\n' + MarcadorOrderBy + QStringLiteral("\norder by ") + ordenacao;
    return out;
}

QString commaText(const QStringList &itens)
{
    QStringList partes;
    for (const QString &item : itens) {
        // An item is quoted when it is empty or holds a character at or below a blank, a double
        // quote or a comma. For example, [ab, c d, x"y] gives ab,"c d","x""y".
        bool citar = item.isEmpty();
        for (const QChar c : item)
            if (c.unicode() <= u' ' || c == u'"' || c == u',')
                citar = true;
        if (citar) {
            QString t = item;
            t.replace(u'"', QStringLiteral("\"\""));
            partes.append(u'"' + t + u'"');
        } else {
            partes.append(item);
        }
    }
    return partes.join(u',');
}

// Quoted items turn doubled quotes back into one, unquoted items end at a blank or a comma, blanks
// around commas are skipped and empty items are not kept. For example, ` a , "b ""c"" "` gives a
// and `b "c" `.
QStringList leCommaText(const QString &texto)
{
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    auto pulaBrancos = [&] {
        while (i < n && texto[i].unicode() <= u' ')
            ++i;
    };
    pulaBrancos();
    while (i < n) {
        QString item;
        if (texto[i] == u'"') {
            ++i;
            while (i < n) {
                if (texto[i] == u'"') {
                    // A doubled quote adds one quote and continues; a single quote ends the item,
                    // and an unclosed quote runs to the end of the text.
                    if (i + 1 < n && texto[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += texto[i++];
            }
        } else {
            // An unquoted item stops at a blank, so an unquoted "a b" reads as the two items a and
            // b.
            while (i < n && texto[i].unicode() > u' ' && texto[i] != u',')
                item += texto[i++];
        }
        if (!item.isEmpty())
            out.append(item);
        pulaBrancos();
        if (i < n && texto[i] == u',') {
            ++i;
            pulaBrancos();
        }
    }
    return out;
}

} // namespace ui
