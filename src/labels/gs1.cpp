/*
 * Parses GS1 element strings for label decoding, either with identifiers in parentheses or as bare
 * identifiers with separators, optionally behind the ]C1 prefix. lerElementosGs1 walks the code
 * one identifier at a time, sizes each value from the small table in definicao, checks its
 * characters and refuses repeats. It returns the identifier-value pairs, or a reason through erro.
 * The GTIN check-digit, two-digit-year and YYMMDD helpers are applied by the label decoder to
 * those values, and dataGs1 relies on anoDeDoisDigitos for the century.
 */
#include "gs1.h"

#include <QSet>

namespace labels {

namespace {

QStringView semPrefixo(QStringView c)
{
    // Drops the ]C1 symbology identifier that a scanner may send ahead of the data.
    return c.startsWith(u"]C1") ? c.mid(3) : c;
}

bool digitos(QStringView s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    // An empty string does not count as digits, so an empty identifier or value fails every check
    // that uses this.
    return !s.isEmpty();
}

// GS1's character set 82, the characters a lot or a serial may hold.
bool caractereGs1(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
        return true;
    // A blank is not in the set, so a lot or serial containing a space is refused.
    return QStringView(u"!\"%&'()*+,-./:;<=>?_").contains(c);
}

struct Definicao
{
    // Characters of the identifier itself: 2, or 4 for the 31nn weights.
    int tamanhoAi;
    int tamanhoFixo; // 0: variable, up to maximo
    int maximo;
};

// The identifiers understood, by their first two digits.
std::optional<Definicao> definicao(QStringView inicio)
{
    // Identifiers are sized by their first two digits only; any other pair refuses the whole code.
    if (inicio == u"01" || inicio == u"02")
        return Definicao{2, 14, 14};
    if (inicio == u"11" || inicio == u"13" || inicio == u"15" || inicio == u"17")
        return Definicao{2, 6, 6};
    if (inicio == u"10" || inicio == u"21")
        return Definicao{2, 0, 20};
    if (inicio == u"31")
        return Definicao{4, 6, 6}; // only 3100..3105 below
    return std::nullopt;
}

} // namespace

bool pareceGs1(QStringView codigo)
{
    // A code that starts with '(' or holds a separator anywhere is therefore decoded as GS1.
    return codigo.startsWith(u"]C1") || codigo.contains(kSeparadorGs1) || codigo.startsWith(u'(');
}

bool digitoVerificadorGtinValido(QStringView gtin)
{
    if (!digitos(gtin) ||
        (gtin.size() != 8 && gtin.size() != 12 && gtin.size() != 13 && gtin.size() != 14))
        return false;
    int soma = 0;
    // from the right, leaving out the check digit: weights 3, 1, 3, ...
    for (qsizetype i = gtin.size() - 2, peso = 3; i >= 0; --i, peso = 4 - peso)
        soma += (gtin[i].unicode() - u'0') * int(peso);
    return (10 - soma % 10) % 10 == gtin.back().unicode() - u'0';
}

int anoDeDoisDigitos(int yy, QDate hoje)
{
    // Without a valid hoje the system date is used, so the result then depends on when the code
    // runs.
    const int atual = hoje.isValid() ? hoje.year() : QDate::currentDate().year();
    const int seculo = atual / 100 * 100;
    const int diferenca = yy - atual % 100;
    // A year more than 50 ahead of the current one falls in the previous century, and one 50 or
    // more behind falls in the next. With hoje in 2025, 80 is 1980, 75 is 2075 and 24 is 2024.
    if (diferenca >= 51)
        return seculo - 100 + yy;
    if (diferenca <= -50)
        return seculo + 100 + yy;
    return seculo + yy;
}

QDate dataGs1(QStringView yymmdd, QDate hoje)
{
    if (yymmdd.size() != 6 || !digitos(yymmdd))
        return {};
    const int yy = yymmdd.mid(0, 2).toInt();
    const int mm = yymmdd.mid(2, 2).toInt();
    const int dd = yymmdd.mid(4, 2).toInt();
    if (mm < 1 || mm > 12)
        return {};
    const int ano = anoDeDoisDigitos(yy, hoje);
    // Example: 240200 with hoje in 2025 is 29 February 2024.
    if (dd == 0) // a date given to the month: its last day
        return QDate(ano, mm, 1).addMonths(1).addDays(-1);
    return QDate(ano, mm, dd); // invalid when the month has no such day
}

std::optional<QList<ElementoGs1>> lerElementosGs1(QStringView codigo, QString *erro)
{
    // Stores the reason when the caller asked for one, then gives the empty result.
    auto falha = [erro](const QString &porque) -> std::optional<QList<ElementoGs1>> {
        if (erro)
            *erro = porque;
        return std::nullopt;
    };
    QStringView c = semPrefixo(codigo);
    // The first character after the prefix fixes the form for the whole code, so parentheses and
    // bare identifiers never mix.
    const bool parenteses = c.startsWith(u'(');
    QList<ElementoGs1> elementos;
    QSet<QString> vistos;
    qsizetype i = 0;
    while (i < c.size()) {
        if (c[i] == kSeparadorGs1) { // a separator after a fixed field is allowed
            ++i;
            continue;
        }
        QString ai;
        std::optional<Definicao> def;
        // Example: (01)07891234567895(3102)001250(10)L7 yields identifiers 01, 3102 and 10, with
        // values 07891234567895, 001250 and L7.
        if (parenteses) {
            if (c[i] != u'(')
                return falha(
                    QStringLiteral("identificador sem parênteses na posição %1").arg(i + 1));
            const qsizetype fecha = c.indexOf(u')', i + 1);
            if (fecha < 0)
                return falha(QStringLiteral("parêntese sem fechamento"));
            ai = c.mid(i + 1, fecha - i - 1).toString();
            // The whole text between the parentheses must be the identifier, of exactly the length
            // definicao gives: (3102) passes, but (310) and (010) do not.
            def = ai.size() >= 2 ? definicao(QStringView(ai).left(2)) : std::nullopt;
            if (!def || ai.size() != def->tamanhoAi || !digitos(ai))
                return falha(QStringLiteral("identificador (%1) não reconhecido").arg(ai));
            i = fecha + 1;
        } else {
            if (i + 2 > c.size())
                return falha(QStringLiteral("identificador incompleto"));
            // Bare identifiers have no delimiter: the first two digits choose the table entry,
            // which says how many characters form the identifier.
            def = definicao(c.mid(i, 2));
            if (!def || i + def->tamanhoAi > c.size())
                return falha(
                    QStringLiteral("identificador %1 não reconhecido").arg(c.mid(i, 4).toString()));
            ai = c.mid(i, def->tamanhoAi).toString();
            if (!digitos(ai))
                return falha(QStringLiteral("identificador %1 não reconhecido").arg(ai));
            i += def->tamanhoAi;
        }
        // Of the 31nn identifiers only 3100..3105 are accepted, that is, a weight with 0 to 5
        // decimals.
        if (ai.startsWith(u"31") && !(ai.startsWith(u"310") && ai[3] >= u'0' && ai[3] <= u'5'))
            return falha(QStringLiteral("identificador %1 não reconhecido").arg(ai));
        // the value runs to its fixed length, or to a separator, parenthesis or the end
        qsizetype fim = i;
        while (fim < c.size() && c[fim] != kSeparadorGs1 && !(parenteses && c[fim] == u'('))
            ++fim;
        QString valor;
        if (def->tamanhoFixo > 0) {
            // Without parentheses a fixed value may be followed directly by the next identifier,
            // so 01 with 14 digits, then 3102001250, then 10L7 parse as three fields with no
            // separator.
            if (fim - i < def->tamanhoFixo)
                return falha(QStringLiteral("campo %1 curto").arg(ai));
            valor = c.mid(i, def->tamanhoFixo).toString();
            if (!digitos(valor))
                return falha(QStringLiteral("campo %1 não numérico").arg(ai));
            i += def->tamanhoFixo;
            // in parentheses every field is closed by the next identifier
            if (parenteses && i != fim)
                return falha(QStringLiteral("campo %1 longo").arg(ai));
        } else {
            // A variable value runs to a separator or the end, so without parentheses it needs a
            // separator after it unless it is the last field.
            valor = c.mid(i, fim - i).toString();
            if (valor.isEmpty() || valor.size() > def->maximo)
                return falha(QStringLiteral("campo %1 com tamanho inválido").arg(ai));
            for (QChar ch : valor)
                if (!caractereGs1(ch) || (parenteses && ch == u')'))
                    return falha(QStringLiteral("caractere inválido no campo %1").arg(ai));
            i = fim;
        }
        // one weight, one GTIN and one of each date: a repeated field makes the box ambiguous
        const QString chave = ai.startsWith(u"310") ? QStringLiteral("310") : ai;
        if (vistos.contains(chave))
            return falha(QStringLiteral("campo %1 repetido").arg(ai));
        vistos.insert(chave);
        elementos.append({ai, valor});
    }
    // A code that holds only separators, or nothing after the prefix, has no field and fails.
    if (elementos.isEmpty())
        return falha(QStringLiteral("nenhum campo"));
    // 01 and 02 each carry a GTIN, so a code holding both is refused.
    if (vistos.contains(QStringLiteral("01")) && vistos.contains(QStringLiteral("02")))
        return falha(QStringLiteral("campos 01 e 02 juntos"));
    return elementos;
}

} // namespace labels
