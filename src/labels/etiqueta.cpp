/*
 * Turns the text a scanner read into an EtiquetaDecodificada and judges it without any lookup.
 * decodificar trims the code and picks its class by the first character. It then hands the code
 * either to decodificarGs1, which reads identifiers through lerElementosGs1, or to
 * decodificarLayout, which cuts fields at the positions LayoutsEtiqueta holds for the untrimmed
 * code's length. Both only fill fields and record at most one early refusal; pesoDaEtiqueta,
 * dataProducaoDaEtiqueta and recusaDaEtiqueta then turn the recorded Leitura states into a value
 * or a Recusa. Layouts must be filled with adiciona before decoding, since a length with no layout
 * reads as every field absent.
 */
#include "etiqueta.h"

#include "gs1.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace labels {

namespace {

// Gives these free functions tr() with the labels::Etiqueta context, so every refusal text is
// translated under that one context.
struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(labels::Etiqueta)
};

// The characters of a field: none when the layout does not place it; fewer when the label
// ends first.
QString trecho(const QString &s, int posicao, int qtd)
{
    // Example: trecho("ABCDE", 4, 5) gives "DE". A zero position or count, or a position past the
    // end, gives an empty string, which callers read as a field that is absent or too short.
    if (posicao < 1 || qtd < 1 || posicao > s.size())
        return {};
    return s.mid(posicao - 1, qtd);
}

// A whole number as the suite converts one: blanks before it, a sign, digits, nothing else.
std::optional<int> inteiro(QStringView s)
{
    // Only leading blanks are skipped: " 12" is 12, but "12 " and "" are no number.
    qsizetype i = 0;
    while (i < s.size() && s[i].unicode() <= u' ')
        ++i;
    bool negativo = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        negativo = s[i++] == u'-';
    // A lone sign, or nothing after the blanks, is no number.
    if (i == s.size())
        return std::nullopt;
    qint64 v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < u'0' || s[i] > u'9')
            return std::nullopt;
        v = v * 10 + (s[i].unicode() - u'0');
        // Checked after each digit, so a long field is refused instead of wrapping; the limit is
        // on the magnitude, so it also bounds negatives.
        if (v > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return int(negativo ? -v : v);
}

Classe classeDe(const QString &aparada)
{
    // An empty label has no first character and counts as a box.
    const QChar c = aparada.isEmpty() ? QChar() : aparada.front().toUpper();
    if (c == u'P')
        return Classe::Pallet;
    if (c == u'R')
        return Classe::Rastreabilidade;
    if (c == u'G')
        return Classe::Gancheira;
    return Classe::Caixa;
}

void decodificarGs1(EtiquetaDecodificada &e, const FatosEstacao &fatos)
{
    e.origem = Origem::Gs1;
    // A GS1 code is always a box, whatever classeDe chose from its first character.
    e.classe = Classe::Caixa;
    const auto elementos = lerElementosGs1(e.aparada);
    // Any structural fault found by lerElementosGs1 refuses the whole code; its reason text is not
    // asked for here.
    if (!elementos) {
        e.recusa = recusa(Motivo::CodigoInvalido);
        return;
    }
    QDate producao, embalagem, validade, consumo;
    for (const ElementoGs1 &el : *elementos) {
        const QString &ai = el.ai;
        if (ai == u"01" || ai == u"02") {
            // A GTIN with a wrong check digit refuses the code even when the other fields are
            // sound.
            if (!digitoVerificadorGtinValido(el.valor)) {
                e.recusa = recusa(Motivo::CodigoInvalido);
                return;
            }
            e.ean = el.valor;
        } else if (ai.startsWith(u"310")) {
            // The fourth digit of 3100..3105 is the number of decimals: (3102)001250 becomes
            // mantissa 1250 at scale 2, that is 12.50 kg. lerElementosGs1 has already required six
            // digits, so toLongLong always has a number to read.
            const int casas = ai[3].unicode() - u'0';
            e.decimais = casas;
            e.leituraPeso = Leitura::Valido;
            e.pesoLiquido = Decimal(el.valor.toLongLong(), casas);
        } else if (ai == u"11" || ai == u"13" || ai == u"15" || ai == u"17") {
            // A date that is no real day refuses the code; a day of 00 arrives here already turned
            // into the month's last day.
            const QDate d = dataGs1(el.valor, fatos.hoje);
            if (!d.isValid()) {
                e.recusa = recusa(Motivo::CodigoInvalido);
                return;
            }
            (ai == u"11"   ? producao
             : ai == u"13" ? embalagem
             : ai == u"15" ? consumo
                           : validade) = d;
        } else if (ai == u"10") {
            // Lot and serial are kept as read. AI 21 is the box number, so a code without it is
            // refused later by recusaDaEtiqueta.
            e.lote = el.valor;
        } else if (ai == u"21") {
            e.numeroCaixa = el.valor;
        }
    }
    // the packing date stands in for a production date the label does not give
    e.dataProducao = producao.isValid() ? producao : embalagem;
    // With neither AI 11 nor AI 13 the date counts as not printed, so dataProducaoDaEtiqueta then
    // uses today.
    e.leituraData = e.dataProducao.isValid() ? Leitura::Valido : Leitura::NaoImpresso;
    // Expiry (17) is preferred, and best-before (15) is used only when 17 is absent.
    e.dataValidade = validade.isValid() ? validade : consumo;
}

void decodificarLayout(EtiquetaDecodificada &e, const LayoutsEtiqueta &layouts, bool imprimeEmpresa,
                       const FatosEstacao &fatos)
{
    // The raw length, blanks included, selects the layout, while the fields are cut from the
    // trimmed text. With no layout for this length every field reads as 0,0 and layout stays
    // unset.
    const int n = int(e.codigo.size());
    if (layouts.possui(n))
        e.layout = n;
    const QString &s = e.aparada;

    // box number, extended by the printed company code when the company says so
    const CampoLayout caixa = layouts.campo(n, campo::NUMERO_CAIXA);
    const CampoLayout fabrica = layouts.campo(n, campo::CODIGO_FABRICA);
    // The plant code's characters are counted as if they follow the box number: a 10-character box
    // field and a 3-character plant field read 13 characters from the box position.
    int qtd = caixa.qtd_digitos;
    if (imprimeEmpresa)
        qtd += fabrica.qtd_digitos;
    e.numeroCaixa = trecho(s, caixa.posicao, qtd);
    // A label that ends before those characters is refused, but decoding goes on, so the other
    // fields are still filled.
    if (e.numeroCaixa.size() < qtd)
        e.recusa = recusa(Motivo::CodigoInvalido);

    // the carcass side is the 15th character
    if (s.size() >= 15 && s[14] >= u'0' && s[14] <= u'9')
        e.banda = s[14].unicode() - u'0';

    const CampoLayout quantidade = layouts.campo(n, campo::QUANTIDADE);
    // Quantity is set only when the layout carries it; an unreadable, zero or negative value
    // becomes 1.
    if (quantidade.posicao > 0 && quantidade.qtd_digitos > 0) {
        const auto q = Decimal::ler(trecho(s, quantidade.posicao, quantidade.qtd_digitos));
        e.quantidade = q && *q > Decimal(0, 0) ? *q : Decimal(1, 0);
    }

    // The EAN is taken as printed, with no check-digit test, unlike on the GS1 path.
    const CampoLayout ean = layouts.campo(n, campo::EAN13);
    if (ean.posicao > 0 && ean.qtd_digitos > 0)
        e.ean = trecho(s, ean.posicao, ean.qtd_digitos);

    // The plant code is read before the weight because the tenths rule below depends on it.
    if (fabrica.posicao > 0)
        e.codigoFabrica = inteiro(trecho(s, fabrica.posicao, fabrica.qtd_digitos)).value_or(0);

    // net weight: the printed digits divided by 10^decimals, exactly
    const CampoLayout peso = layouts.campo(n, campo::PESO_LIQUIDO);
    if (peso.posicao > 0) {
        // A weight the layout carries stays Invalido until one is actually computed, so any
        // failure below leaves a state that gets refused.
        e.leituraPeso = Leitura::Invalido;
        const CampoLayout decimais = layouts.campo(n, campo::NUMERO_DECIMAIS);
        // Without a decimals field two decimals are assumed. A decimals field that is no integer
        // leaves d empty and the weight Invalido.
        std::optional<int> d = 2;
        if (decimais.posicao != 0)
            d = inteiro(trecho(s, decimais.posicao, decimais.qtd_digitos));
        const auto valor = Decimal::ler(trecho(s, peso.posicao, peso.qtd_digitos));
        if (d && valor) {
            // The printed decimals are recorded even when the division below fails.
            e.decimais = d;
            // plant 90 prints one or two decimals but means its weight in tenths
            const bool tenths = e.codigoFabrica.value_or(0) == 90 && (*d == 1 || *d == 2);
            // Example: plant 90 printing 012345 with 2 decimals gives 1234.5 kg, not 123.45. A
            // negative d multiplies instead, and a scale beyond 18 gives nullopt, which keeps the
            // weight Invalido.
            const auto kg = valor->dividePorPotenciaDeDez(tenths ? 1 : *d);
            if (kg) {
                e.pesoLiquido = kg;
                e.leituraPeso = Leitura::Valido;
            }
        }
    }

    // production date YYMMDD; a part that is no number reads as 1
    const CampoLayout data = layouts.campo(n, campo::DATA_PRODUCAO);
    if (data.posicao != 0) {
        const int p = data.posicao;
        // A part cut off by the end of the label is an empty string, so it also reads as 1, as
        // does a part with a trailing blank.
        const int yy = inteiro(trecho(s, p, 2)).value_or(1);
        const int mm = inteiro(trecho(s, p + 2, 2)).value_or(1);
        const int dd = inteiro(trecho(s, p + 4, 2)).value_or(1);
        // a day or month out of range is a wrong date, never one rolled over
        const QDate d = yy >= 0 ? QDate(anoDeDoisDigitos(yy, fatos.hoje), mm, dd) : QDate();
        // Example: 240230 is 30 February and reads Invalido, while 24AB15 reads as 15 January of
        // the year that anoDeDoisDigitos gives for 24.
        e.leituraData = d.isValid() ? Leitura::Valido : Leitura::Invalido;
        e.dataProducao = d;
    }
}

} // namespace

void LayoutsEtiqueta::adiciona(int campoChave, const QString &coluna, int posicao, int qtdDigitos)
{
    // campoChave is the label length that campo and possui look up, and the column is stored
    // trimmed and upper-cased. Adding the same column for the same length again replaces the
    // earlier position.
    m_layouts[campoChave].insert(coluna.trimmed().toUpper(), CampoLayout{posicao, qtdDigitos});
}

CampoLayout LayoutsEtiqueta::campo(int comprimento, QStringView coluna) const
{
    const auto layout = m_layouts.constFind(comprimento);
    if (layout == m_layouts.cend())
        return {};
    // The column is matched exactly as given, with no upper-casing; an unknown length or column
    // gives {0, 0}.
    return layout->value(coluna.toString());
}

QList<int> LayoutsEtiqueta::comprimentos() const
{
    // Sorted because QHash gives its keys in no fixed order.
    QList<int> c = m_layouts.keys();
    std::sort(c.begin(), c.end());
    return c;
}

Recusa recusa(Motivo motivo)
{
    // Each reason has a fixed text and font size. The trailing return gives an empty, silent
    // refusal only for a value outside the enum.
    switch (motivo) {
    case Motivo::CodigoInvalido:
        return {motivo, Textos::tr("Código de barra inválido !"), 28};
    case Motivo::EanNaoCadastrado:
        return {motivo, Textos::tr("É necessário informar o Código EAN no Cadastro de Produtos !"),
                18};
    case Motivo::CaixaEstornada:
        return {motivo, Textos::tr("Caixa Estornada no dia "), 14};
    case Motivo::NaoLocalizadaNoEstoque:
        return {motivo, Textos::tr("Etiqueta não Localizada no Estoque!"), 21};
    case Motivo::ProdutoInvalido:
        return {motivo, Textos::tr("Código do produto inválido !"), 28};
    case Motivo::PesoInvalido:
        return {motivo, Textos::tr("Peso do produto inválido !"), 28};
    case Motivo::PesoZero:
        return {motivo, Textos::tr("Peso do produto deve ser maior que zero !"), 26};
    case Motivo::DataInvalida:
        return {motivo, Textos::tr("Data inválida !"), 28};
    case Motivo::JaExpedida:
        return {motivo, Textos::tr("Este produto já foi expedido no Pedido: "), 12};
    }
    return {motivo, {}, 0};
}

QString aparaEtiqueta(const QString &codigo)
{
    // Cuts every code unit up to U+0020 from both ends, spaces and control characters alike;
    // blanks inside the code stay.
    qsizetype i = 0, fim = codigo.size();
    while (i < fim && codigo[i].unicode() <= u' ')
        ++i;
    while (fim > i && codigo[fim - 1].unicode() <= u' ')
        --fim;
    return codigo.mid(i, fim - i);
}

EtiquetaDecodificada decodificar(const QString &codigo, const LayoutsEtiqueta &layouts,
                                 bool imprimeEmpresa, const FatosEstacao &fatos)
{
    EtiquetaDecodificada e;
    e.codigo = codigo;
    e.aparada = aparaEtiqueta(codigo);
    e.classe = classeDe(e.aparada);
    // Both the raw and the trimmed text are tested, so a GS1 code is still recognised when blanks
    // come before its ]C1 prefix or its parenthesis.
    if (pareceGs1(codigo) || pareceGs1(e.aparada))
        decodificarGs1(e, fatos);
    else
        decodificarLayout(e, layouts, imprimeEmpresa, fatos);
    return e;
}

PesoDaEtiqueta pesoDaEtiqueta(const EtiquetaDecodificada &e, bool pesoAnteriorZero)
{
    // An unread weight gets the message matching the station's previous weight: PesoZero when that
    // was 0, otherwise PesoInvalido.
    if (e.leituraPeso != Leitura::Valido || !e.pesoLiquido)
        return {std::nullopt, recusa(pesoAnteriorZero ? Motivo::PesoZero : Motivo::PesoInvalido)};
    // a negative weight is no weight either: it would take weight off the load
    if (*e.pesoLiquido <= Decimal(0, 0))
        return {std::nullopt, recusa(Motivo::PesoZero)};
    return {e.pesoLiquido, std::nullopt};
}

DataDaEtiqueta dataProducaoDaEtiqueta(const EtiquetaDecodificada &e, QDate hoje)
{
    // NaoImpresso falls back to today, while Invalido drops to the refusal with an invalid date.
    switch (e.leituraData) {
    case Leitura::NaoImpresso:
        return {hoje, std::nullopt};
    case Leitura::Valido:
        return {e.dataProducao, std::nullopt};
    case Leitura::Invalido:
        break;
    }
    return {QDate(), recusa(Motivo::DataInvalida)};
}

std::optional<Recusa> recusaDaEtiqueta(const EtiquetaDecodificada &e)
{
    // Order matters: the decoding refusal comes first, then the box number, the weight and the
    // date, as the station meets them.
    if (e.recusa)
        return e.recusa;
    // a label without a box number could only ever ship as nothing
    if (e.numeroCaixa.isEmpty())
        return recusa(Motivo::CodigoInvalido);
    // a reading starts with no weight, so a printed weight fails as the station says then
    if (e.leituraPeso != Leitura::NaoImpresso) {
        // Passing true makes an unreadable printed weight report PesoZero, as for a reading that
        // starts with weight 0.
        if (auto p = pesoDaEtiqueta(e, true); p.recusa)
            return p.recusa;
    }
    if (e.leituraData == Leitura::Invalido)
        return recusa(Motivo::DataInvalida);
    return std::nullopt;
}

QString escapaLike(const QString &texto)
{
    // Example: 78_9% becomes 78\_9\%. The backslash itself is escaped too, so a label's own
    // backslash never starts an escape.
    QString out;
    out.reserve(texto.size());
    for (QChar c : texto) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out.append(u'\\');
        out.append(c);
    }
    return out;
}

} // namespace labels
