// Decoding labels without a database: positional layouts, the company option, exact
// weights, dates, and GS1-128 codes.

#include "decimal.h"
#include "etiqueta.h"
#include "gs1.h"
#include "qt_print.h"

#include <gtest/gtest.h>

using namespace labels;

namespace {

// A fixed "today" passed in FatosEstacao, so every run reads dates the same way. It sets the
// century of two-digit years (77 gives 1977, 76 gives 2076). It is also the date a dateless label
// gets.
const QDate kHoje(2026, 12, 15);

// A 42-character label: box (11), plant (2), decimals (1), side (15th), quantity (3),
// weight (5), date YYMMDD (6), EAN (13). Length 11: the bare box number. Length 20: a
// layout whose box number runs past the end of the label.
LayoutsEtiqueta layouts()
{
    // Each adiciona takes a label length, a field name, a start and a size, counted from 1. A
    // label is matched to its layout only by its length. The side has no entry here, yet the tests
    // below read it from the 15th character of a 42-character label.
    LayoutsEtiqueta l;
    l.adiciona(42, QStringLiteral("NUMERO_CAIXA"), 1, 11);
    l.adiciona(42, QStringLiteral("CODIGO_FABRICA"), 12, 2);
    l.adiciona(42, QStringLiteral("NUMERO_DECIMAIS"), 14, 1);
    l.adiciona(42, QStringLiteral("QUANTIDADE"), 16, 3);
    l.adiciona(42, QStringLiteral("PESO_LIQUIDO"), 19, 5);
    l.adiciona(42, QStringLiteral("DATA_PRODUCAO"), 24, 6);
    l.adiciona(42, QStringLiteral("EAN13"), 30, 13);
    l.adiciona(11, QStringLiteral("NUMERO_CAIXA"), 1, 11);
    // Start 15 and size 8 need characters up to 22 on a 20-character label. For
    // "ABCDEFGHIJKLMNOPQR  " this leaves "OPQR" after the trailing blanks are trimmed, and the
    // label is refused as an invalid barcode.
    l.adiciona(20, QStringLiteral("NUMERO_CAIXA"), 15, 8);
    return l;
}

// caixa(11) fabrica(2) decimais(1) banda(1) qtd(3) peso(5) data(6) ean(13)
QString rotulo(const char *fabrica, const char *decimais, const char *banda, const char *qtd,
               const char *peso, const char *data)
{
    // Pieces of 11+2+1+1+3+5+6+13 characters make exactly 42, the length of the full layout. The
    // box and the EAN are fixed here, so only the middle fields change from case to case.
    return QStringLiteral("00901001101") + QLatin1String(fabrica) + QLatin1String(decimais) +
           QLatin1String(banda) + QLatin1String(qtd) + QLatin1String(peso) + QLatin1String(data) +
           QStringLiteral("7891234500014");
}

// Rebuilds the layouts on every call and always decodes against kHoje. The company option is off
// unless a case asks for it.
EtiquetaDecodificada decodifica(const QString &codigo, bool imprimeEmpresa = false)
{
    return decodificar(codigo, layouts(), imprimeEmpresa, FatosEstacao{kHoje});
}

// Turns an empty optional into "-", so the tables can compare present and absent values as plain
// strings.
QString texto(const std::optional<Decimal> &d)
{
    return d ? d->texto() : QStringLiteral("-");
}

} // namespace

TEST(DecimalTest, ReadsExactlyAndRefusesWhatIsNoNumber)
{
    struct Caso
    {
        const char *entrada;
        const char *esperado;
    };
    // A null expected value means ler must refuse the text. Eighteen nines are accepted and
    // nineteen are refused, so at most 18 digits are held.
    const Caso casos[] = {
        {"01234", "1234"},
        {" 12,5 ", "12.5"},
        {"-0003.100", "-3.1"},
        {"+7", "7"},
        {"0,000", "0"},
        {"999999999999999999", "999999999999999999"},
        {"", nullptr},
        {"  ", nullptr},
        {"1,2,3", nullptr},
        {"12a", nullptr},
        {"-", nullptr},
        {",", nullptr},
        {"1e3", nullptr},
        {"1 2", nullptr},
        {"9999999999999999999", nullptr}, // more digits than can be held exactly
    };
    for (const Caso &c : casos) {
        const auto d = Decimal::ler(QString::fromLatin1(c.entrada));
        if (!c.esperado) {
            EXPECT_FALSE(d.has_value()) << c.entrada;
            continue;
        }
        ASSERT_TRUE(d.has_value()) << c.entrada;
        EXPECT_EQ(d->texto(), QLatin1String(c.esperado)) << c.entrada;
    }
    // the double made at the edge is the nearest one to the decimal, not a sum of errors
    EXPECT_EQ(Decimal(1234, 3).paraDouble(), 1.234);
    EXPECT_EQ(Decimal(1, 1).paraDouble(), 0.1);
    // Equality compares values, not representations: 1234 at scale 3 equals 12340 at scale 4.
    EXPECT_TRUE(Decimal(1234, 3) == Decimal(12340, 4));
    EXPECT_TRUE(Decimal(-1, 0) < Decimal(0, 5));
    // dividing by a negative power multiplies: only while the result keeps 18 digits, so
    // whatever is held can be written and read back
    EXPECT_EQ(Decimal(12, 0).dividePorPotenciaDeDez(-2)->texto(), QStringLiteral("1200"));
    // Eighteen nines times ten would need 19 digits, so the result is empty rather than wrapped or
    // rounded.
    EXPECT_FALSE(Decimal(999999999999999999, 0).dividePorPotenciaDeDez(-1).has_value());
    // Dividing at scale 18 would need scale 19, and that is refused the same way.
    EXPECT_FALSE(Decimal(1, 18).dividePorPotenciaDeDez(1).has_value());
}

TEST(DecodificacaoTest, BoxNumberSideAndQuantity)
{
    struct Caso
    {
        const char *nome;
        QString codigo;
        bool imprimeEmpresa;
        const char *caixa;
        bool invalido;
        int banda;
        const char *quantidade; // "-": the label carries none
    };
    // With the company option, the two plant digits are appended to the box: "00901001101" plus
    // "01". A side that is not a digit reads as 1. A quantity that is zero, negative or not a
    // number reads as 1. A length with no quantity field gives none.
    const Caso casos[] = {
        {"full label", rotulo("01", "3", "2", "012", "01234", "240131"), false, "00901001101",
         false, 2, "12"},
        {"company code counted in", rotulo("01", "3", "1", "001", "01234", "240131"), true,
         "0090100110101", false, 1, "1"},
        {"bare box number", QStringLiteral("00901001101"), false, "00901001101", false, 1, "-"},
        {"box number past the end of the label", QStringLiteral("ABCDEFGHIJKLMNOPQR  "), false,
         "OPQR", true, 1, "-"},
        {"no layout for the length", QStringLiteral("123456"), false, "", false, 1, "-"},
        {"side not a digit", rotulo("01", "3", "X", "001", "01234", "240131"), false, "00901001101",
         false, 1, "1"},
        {"quantity zero", rotulo("01", "3", "1", "000", "01234", "240131"), false, "00901001101",
         false, 1, "1"},
        {"quantity negative", rotulo("01", "3", "1", "-05", "01234", "240131"), false,
         "00901001101", false, 1, "1"},
        {"quantity no number", rotulo("01", "3", "1", "0A1", "01234", "240131"), false,
         "00901001101", false, 1, "1"},
    };
    for (const Caso &c : casos) {
        const EtiquetaDecodificada e = decodifica(c.codigo, c.imprimeEmpresa);
        SCOPED_TRACE(c.nome);
        // The origin is Layout even for a refused label or a length with no layout. A length with
        // no layout gives an empty box number but no refusal.
        EXPECT_EQ(e.origem, Origem::Layout);
        EXPECT_EQ(e.numeroCaixa, QLatin1String(c.caixa));
        EXPECT_EQ(e.recusa.has_value(), c.invalido);
        if (c.invalido) {
            EXPECT_EQ(e.recusa->mensagem, QStringLiteral("Código de barra inválido !"));
        }
        EXPECT_EQ(e.banda, c.banda);
        EXPECT_EQ(texto(e.quantidade), QLatin1String(c.quantidade));
    }
    // the company option on a length whose layout has no company code changes nothing
    EXPECT_EQ(decodifica(QStringLiteral("00901001101"), true).numeroCaixa,
              QStringLiteral("00901001101"));
    // the box number comes from the trimmed label; the length from the label as read
    LayoutsEtiqueta l;
    // Keyed to length 13 because the read text " 00901001101\r" counts its space and carriage
    // return, while the box number is cut from the trimmed text.
    l.adiciona(13, QStringLiteral("NUMERO_CAIXA"), 1, 11);
    const auto e = decodificar(QStringLiteral(" 00901001101\r"), l, false, {kHoje});
    EXPECT_EQ(e.numeroCaixa, QStringLiteral("00901001101"));
    EXPECT_EQ(e.layout, 13);
}

TEST(DecodificacaoTest, WeightIsThePrintedDigitsOverTenToTheDecimals)
{
    struct Caso
    {
        const char *fabrica;
        const char *decimais;
        const char *peso;
        const char *kg;
    };
    // The printed weight 01234 is 1234 over ten to the decimals: 3 gives 1.234 and 0 gives 1234.
    // With plant 90, 2 decimals read like 1 (123.4). Plant "AB" follows the other plants (12.34).
    const Caso casos[] = {
        {"90", "1", "01234", "123.4"}, {"90", "2", "01234", "123.4"},
        {"90", "3", "01234", "1.234"}, {"01", "1", "01234", "123.4"},
        {"01", "2", "01234", "12.34"}, {"01", "3", "01234", "1.234"},
        {"AB", "2", "01234", "12.34"}, // a plant code that is no number is plant 0
        {"90", "0", "01234", "1234"},  {"01", "4", "00001", "0.0001"},
    };
    for (const Caso &c : casos) {
        const auto e = decodifica(rotulo(c.fabrica, c.decimais, "1", "001", c.peso, "240131"));
        SCOPED_TRACE(std::string(c.fabrica) + " " + c.decimais);
        EXPECT_EQ(e.leituraPeso, Leitura::Valido);
        EXPECT_EQ(texto(e.pesoLiquido), QLatin1String(c.kg));
        // For a valid weight, pesoDaEtiqueta hands back the same decimal the decoder read, with no
        // double conversion in between.
        const PesoDaEtiqueta p = pesoDaEtiqueta(e, true);
        ASSERT_TRUE(p.peso.has_value());
        EXPECT_EQ(p.peso->texto(), QLatin1String(c.kg));
    }
    // 1.234 kg is exactly the double nearest to 1.234, never 1.2339999
    const auto e = decodifica(rotulo("01", "3", "1", "001", "01234", "240131"));
    EXPECT_EQ(e.pesoLiquido->paraDouble(), 1.234);

    // refusals of a box not in stock
    struct Recusado
    {
        const char *decimais;
        const char *peso;
        bool anteriorZero;
        Motivo motivo;
    };
    // The third flag picks the message when the weight is not a number: true gives PesoZero and
    // false gives PesoInvalido. Zero and negative weights give PesoZero either way. A decimals
    // digit that is not a number gives PesoInvalido.
    const Recusado recusados[] = {
        {"3", "00000", true, Motivo::PesoZero},
        {"3", "00000", false, Motivo::PesoZero},
        {"3", "-0012", true, Motivo::PesoZero}, // no negative weight ever ships
        {"3", "12A45", true, Motivo::PesoZero}, // no number: the message for a weight of 0
        {"3", "12A45", false, Motivo::PesoInvalido},
        {"X", "01234", false, Motivo::PesoInvalido}, // decimals no number
    };
    for (const Recusado &r : recusados) {
        const auto d = decodifica(rotulo("01", r.decimais, "1", "001", r.peso, "240131"));
        const PesoDaEtiqueta p = pesoDaEtiqueta(d, r.anteriorZero);
        SCOPED_TRACE(std::string(r.peso) + " " + r.decimais);
        ASSERT_TRUE(p.recusa.has_value());
        EXPECT_EQ(p.recusa->motivo, r.motivo);
        EXPECT_FALSE(p.peso.has_value());
    }
    // The two weight refusals differ in font size as well as reason, 26 against 28.
    EXPECT_EQ(recusa(Motivo::PesoZero).tamanhoFonte, 26);
    EXPECT_EQ(recusa(Motivo::PesoInvalido).tamanhoFonte, 28);
    // a label length without a weight field: nothing to read
    const auto caixa = decodifica(QStringLiteral("00901001101"));
    // With no weight field the weight is NaoImpresso. Asking for a weight anyway is refused as a
    // zero weight.
    EXPECT_EQ(caixa.leituraPeso, Leitura::NaoImpresso);
    EXPECT_EQ(pesoDaEtiqueta(caixa, true).recusa->motivo, Motivo::PesoZero);
}

TEST(DecodificacaoTest, ProductionDateDayMonthYearAndImpossibleDatesRefused)
{
    struct Caso
    {
        const char *data;
        QDate esperada;
    };
    // Each non-digit counts as 1, so "24AB31" is 31 January 2024 and "XXAB29" is 29 January 2001.
    // That same rule makes "XX0229" fall in 2001, which has no 29 February. Impossible days,
    // months or years are refused with "Data inválida !" at font 28.
    const Caso casos[] = {
        {"240131", QDate(2024, 1, 31)},
        {"24AB31", QDate(2024, 1, 31)}, // letters in the month read as month 1
        {"XXAB29", QDate(2001, 1, 29)}, // letters read as 1: year 01, month 1
        {"XX0229", QDate()},            // 29 February of 2001
        {"280229", QDate(2028, 2, 29)},
        {"781205", QDate(1978, 12, 5)}, // two-digit years around today's year
        {"240132", QDate()},
        {"241301", QDate()},
        {"240100", QDate()},
        {"240001", QDate()},
        {"250229", QDate()},
        {"24-101", QDate()},
    };
    for (const Caso &c : casos) {
        const auto e = decodifica(rotulo("01", "3", "1", "001", "01234", c.data));
        const DataDaEtiqueta d = dataProducaoDaEtiqueta(e, kHoje);
        SCOPED_TRACE(c.data);
        if (c.esperada.isValid()) {
            EXPECT_FALSE(d.recusa.has_value());
            EXPECT_EQ(d.data, c.esperada);
        } else {
            ASSERT_TRUE(d.recusa.has_value());
            EXPECT_EQ(d.recusa->mensagem, QStringLiteral("Data inválida !"));
            EXPECT_EQ(d.recusa->tamanhoFonte, 28);
        }
    }
    // a label without a date: today
    EXPECT_EQ(dataProducaoDaEtiqueta(decodifica(QStringLiteral("00901001101")), kHoje).data, kHoje);
}

TEST(DecodificacaoTest, LabelClassByFirstCharacter)
{
    // The class comes from the first character after leading blanks are dropped, so " R123" is a
    // traceability label. A leading digit means a box.
    EXPECT_EQ(decodifica(QStringLiteral("P123")).classe, Classe::Pallet);
    EXPECT_EQ(decodifica(QStringLiteral(" R123")).classe, Classe::Rastreabilidade);
    EXPECT_EQ(decodifica(QStringLiteral("G123")).classe, Classe::Gancheira);
    EXPECT_EQ(decodifica(QStringLiteral("123")).classe, Classe::Caixa);
}

TEST(EscapaLikeTest, LabelTextNeverActsAsAPattern)
{
    // Percent, underscore and the backslash itself each get a backslash in front, so a scanned
    // code matches only literally in a LIKE. Plain digits pass unchanged.
    EXPECT_EQ(escapaLike(QStringLiteral("78%9_1\\")), QStringLiteral("78\\%9\\_1\\\\"));
    EXPECT_EQ(escapaLike(QStringLiteral("7891234500014")), QStringLiteral("7891234500014"));
}

// --- GS1-128 -----------------------------------------------------------------------

TEST(Gs1Test, ForgedFormsDecodeByTheirIdentifiers)
{
    // Character 0x1D is the group separator that ends a variable-length GS1 field when no
    // parentheses are used.
    const QString gs = QString(QChar(0x1D));
    struct Caso
    {
        const char *nome;
        QString codigo;
        const char *caixa, *ean, *peso, *lote;
        QDate producao, validade;
        int decimais;
    };
    // The serial (21) becomes the box number. In 310n, n is the number of decimals: (3102)001234
    // is 12.34 and (3100) is 1234. A packing date (13) stands in for a missing production date
    // (11), and expiry (17) wins over best-before (15). Day 00 is the month's last day, so 240200
    // is 29 February 2024.
    const Caso casos[] = {
        {"parentheses",
         QStringLiteral("(01)07891234500014(3102)001234(11)240131(17)240430(10)L1(21)ABC"), "ABC",
         "07891234500014", "12.34", "L1", QDate(2024, 1, 31), QDate(2024, 4, 30), 2},
        {"symbology prefix and separator",
         QStringLiteral("]C1010789123450001431030012341124013110L1") + gs + QStringLiteral("21ABC"),
         "ABC", "07891234500014", "1.234", "L1", QDate(2024, 1, 31), QDate(), 3},
        {"separator only, serial first",
         QStringLiteral("21X9") + gs + QStringLiteral("0207891234500014310000123413240102"), "X9",
         "07891234500014", "1234", "", QDate(2024, 1, 2), QDate(), 0},
        {"packing date when no production date; expiry over best-before",
         QStringLiteral("(01)07891234500014(13)240102(15)240301(17)240201(21)1"), "1",
         "07891234500014", "-", "", QDate(2024, 1, 2), QDate(2024, 2, 1), -1},
        {"best-before alone, day 00 is the month's last day",
         QStringLiteral("(02)07891234500014(3105)123456(15)240200(21)7"), "7", "07891234500014",
         "1.23456", "", QDate(), QDate(2024, 2, 29), 5},
        {"separator after a fixed field is tolerated",
         QStringLiteral("]C1") + QStringLiteral("0107891234500014") + gs + QStringLiteral("2155"),
         "55", "07891234500014", "-", "", QDate(), QDate(), -1},
    };
    for (const Caso &c : casos) {
        const EtiquetaDecodificada e = decodifica(c.codigo);
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(e.origem, Origem::Gs1);
        ASSERT_FALSE(e.recusa.has_value()) << e.recusa->mensagem.toStdString();
        EXPECT_EQ(e.numeroCaixa, QLatin1String(c.caixa));
        EXPECT_EQ(e.ean.value_or(QString()), QLatin1String(c.ean));
        EXPECT_EQ(texto(e.pesoLiquido), QLatin1String(c.peso));
        // -1 marks a code without a weight, where no decimals were read.
        EXPECT_EQ(e.decimais.value_or(-1), c.decimais);
        EXPECT_EQ(e.lote, QLatin1String(c.lote));
        EXPECT_EQ(e.dataProducao, c.producao);
        EXPECT_EQ(e.dataValidade, c.validade);
        EXPECT_FALSE(recusaDaEtiqueta(e).has_value());
    }
}

TEST(Gs1Test, MalformedCodesAreRefused)
{
    const QString gs = QString(QChar(0x1D));
    // Each code here is refused, and all with the same message. "]C1019" starts an (01) field that
    // needs 14 digits but has one.
    const QString malformados[] = {
        QStringLiteral("(01)07891234500015(21)1"),       // wrong check digit
        QStringLiteral("(99)123(21)1"),                  // identifier not understood
        QStringLiteral("(3106)001234(21)1"),             // 310n has n up to 5
        QStringLiteral("(11)2401(21)1"),                 // fixed field too short
        QStringLiteral("(11)2401311(21)1"),              // fixed field too long
        QStringLiteral("(11)241301(21)1"),               // month 13
        QStringLiteral("(11)240230(21)1"),               // 30 February
        QStringLiteral("(3102)00A234(21)1"),             // weight not digits
        QStringLiteral("(10)(21)1"),                     // empty lot
        QStringLiteral("(21)123456789012345678901"),     // serial over 20 characters
        QStringLiteral("(21)AB#1"),                      // outside GS1's characters
        QStringLiteral("(21)1(21)2"),                    // the same identifier twice
        QStringLiteral("(3102)001234(3103)001234(21)1"), // two weights
        QStringLiteral("(01)07891234500014(02)07891234500014(21)1"),
        QStringLiteral("(01)07891234500014(21"),    // unclosed parenthesis
        QStringLiteral("(01)07891234500014 (21)1"), // text between fields
        QStringLiteral("]C1"),                      // nothing after the prefix
        QStringLiteral("]C10107891234500014") + gs + gs + QStringLiteral("21"), // empty serial
        QStringLiteral("]C1019"),
        QStringLiteral("(01)07891234500014(3102)001000"), // no serial: no box number
    };
    for (const QString &m : malformados) {
        const EtiquetaDecodificada e = decodifica(m);
        SCOPED_TRACE(m.toStdString());
        // The origin stays Gs1 for a malformed code. Recognising the form and accepting its
        // contents are separate steps.
        EXPECT_EQ(e.origem, Origem::Gs1);
        const auto r = recusaDaEtiqueta(e);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->mensagem, QStringLiteral("Código de barra inválido !"));
        EXPECT_EQ(r->tamanhoFonte, 28);
    }
}

TEST(Gs1Test, APlainStringOfDigitsIsNeverGs1)
{
    // reads like (01)(3102)(21) but is the plant's own positional label of 42 digits
    const QString digitos = QStringLiteral("010789123450001431020012342100000000000001");
    ASSERT_EQ(digitos.size(), 42);
    const EtiquetaDecodificada e = decodifica(digitos);
    EXPECT_EQ(e.origem, Origem::Layout);
    EXPECT_EQ(e.numeroCaixa, QStringLiteral("01078912345"));
    EXPECT_FALSE(pareceGs1(QStringLiteral("0107891234500014")));
    EXPECT_TRUE(pareceGs1(QStringLiteral("]C1")));
}

TEST(Gs1Test, CheckDigitAndCenturyWindow)
{
    // The check digit is verified on 14-, 13- and 8-digit GTINs. "7891234500015" and
    // "789123450001" are refused.
    EXPECT_TRUE(digitoVerificadorGtinValido(QStringLiteral("07891234500014")));
    EXPECT_TRUE(digitoVerificadorGtinValido(QStringLiteral("7891234500014")));
    EXPECT_TRUE(digitoVerificadorGtinValido(QStringLiteral("96385074")));
    EXPECT_FALSE(digitoVerificadorGtinValido(QStringLiteral("7891234500015")));
    EXPECT_FALSE(digitoVerificadorGtinValido(QStringLiteral("789123450001")));
    // GS1's window around 2026: up to 2076 ahead, from 1977 back
    EXPECT_EQ(anoDeDoisDigitos(76, kHoje), 2076);
    EXPECT_EQ(anoDeDoisDigitos(77, kHoje), 1977);
    EXPECT_EQ(anoDeDoisDigitos(0, kHoje), 2000);
    EXPECT_EQ(anoDeDoisDigitos(10, QDate(2095, 1, 1)), 2110);
}
