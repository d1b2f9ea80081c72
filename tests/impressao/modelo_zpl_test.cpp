// Filling a label template with one row: which placeholders take part, Unicode columns, and
// values that hold the printer's command characters printed as text. The labels written here
// are rendered by an independent ZPL renderer (tests/impressao/renderiza).

#include "apoio_impressao.h"
#include "db_error.h"
#include "etiqueta_zpl.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

using impressao::EtiquetaPreenchida;
using impressao::preencheModelo;

namespace {
// "Açougue" as the database's hexadecimal dump of its UTF-16 text
QString hexUtf16(const QString &texto)
{
    QByteArray b;
    for (QChar c : texto) {
        b.append(char(c.unicode() & 0xff));
        b.append(char(c.unicode() >> 8));
    }
    return QString::fromLatin1(b.toHex().toUpper());
}
} // namespace

TEST(ModeloZpl, APlaceholderTakesPartWhenTheTemplateNamesItInTheColumnsCase)
{
    const QStringList colunas{"PESO", "CLIENTE"};
    const QStringList valores{"19,800", "Bom Preço"};
    struct Caso
    {
        const char *modelo, *esperado;
    } casos[] = {
        // exact case present: every occurrence is replaced, whatever its case
        {"^FD<<PESO>> kg^FS^FD<<Peso>>^FS^FD<<peso>>^FS",
         "^FD19,800 kg^FS^FD19,800^FS^FD19,800^FS"},
        // only another case: left as it is
        {"^FD<<peso>> kg^FS", "^FD<<peso>> kg^FS"},
        // a name no column has
        {"^FD<<LOTE>>^FS^FD<<CLIENTE>>^FS", "^FD<<LOTE>>^FS^FDBom Preço^FS"},
        // unbalanced marks stay
        {"^FD<<PESO^FS^FD<<<PESO>>^FS", "^FD<<PESO^FS^FD<19,800^FS"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modelo);
        EXPECT_EQ(preencheModelo(QString::fromUtf8(c.modelo), colunas, valores).texto,
                  QString::fromUtf8(c.esperado));
    }
}

TEST(ModeloZpl, AValueIsPrintedAsItIsNeverReadAsAnotherPlaceholder)
{
    // the customer's name looks like a placeholder of another column
    const EtiquetaPreenchida e = preencheModelo(QStringLiteral("^FD<<NOME>>|<<PESO>>^FS"),
                                                {"NOME", "PESO"}, {"<<PESO>>", "20"});
    EXPECT_EQ(e.texto, "^FD<<PESO>>|20^FS");
}

TEST(ModeloZpl, AUnicodeColumnIsDecodedFromItsHexadecimalDump)
{
    const QString nome = QStringLiteral("Açougue São João – 北京");
    const EtiquetaPreenchida e = preencheModelo(
        QStringLiteral("^XA^CI28^FO20,20^A0N,30,30^FD<<UNICODE NOME>>^FS^FO20,60^FD<<NOME>>^FS^XZ"),
        {"NOME"}, {hexUtf16(nome)});
    EXPECT_TRUE(e.unicode);
    EXPECT_EQ(e.texto, "^XA^CI28^FO20,20^A0N,30,30^FD" + nome + "^FS^FO20,60^FD" + hexUtf16(nome) +
                           "^FS^XZ");
    // the same column without the Unicode form does not mark the label
    EXPECT_FALSE(preencheModelo(QStringLiteral("^FD<<NOME>>^FS"), {"NOME"}, {"x"}).unicode);
    // "<<unicode nome>>" alone is not in the column's exact case
    EXPECT_EQ(preencheModelo(QStringLiteral("^FD<<unicode nome>>^FS"), {"NOME"}, {"41 00"}).texto,
              "^FD<<unicode nome>>^FS");
}

TEST(ModeloZpl, CommandCharactersOfAValuePrintAsTextThroughTheHexadecimalEscape)
{
    const QString modelo = QStringLiteral("^XA^CI28^PW600^LL300"
                                          "^FO20,20^A0N,40,40^FD<<CLIENTE>>^FS"
                                          "^FO20,80^A0N,30,30^FDLote_A <<LOTE>>^FS"
                                          "^FO20,140^A0N,30,30^FH\\^FDPeso\\20<<PESO>>^FS"
                                          "^XZ");
    const QStringList colunas{"CLIENTE", "LOTE", "PESO"};
    struct Caso
    {
        const char *nome;
        QStringList valores;
        QString esperado;
    } casos[] = {
        {"plain values are left alone",
         {"Bom Preço", "L_12", "19,8"},
         QStringLiteral("^XA^CI28^PW600^LL300^FO20,20^A0N,40,40^FDBom Preço^FS"
                        "^FO20,80^A0N,30,30^FDLote_A L_12^FS"
                        "^FO20,140^A0N,30,30^FH\\^FDPeso\\2019,8^FS^XZ")},
        {"a value that would end the label and start another",
         {"X^FS^XZ^XA^FO0,0^GB600,300,300^FS", "L_12", "19,8"},
         QStringLiteral("^XA^CI28^PW600^LL300^FO20,20^A0N,40,40^FH_^FDX_5EFS_5EXZ_5EXA_5EFO0,0_"
                        "5EGB600,300,300_5EFS^FS"
                        "^FO20,80^A0N,30,30^FDLote_A L_12^FS"
                        "^FO20,140^A0N,30,30^FH\\^FDPeso\\2019,8^FS^XZ")},
        {"a tilde command, and the field's own underscores kept",
         {"Bom Preço", "~JA_1", "19,8"},
         QStringLiteral("^XA^CI28^PW600^LL300^FO20,20^A0N,40,40^FDBom Preço^FS"
                        "^FO20,80^A0N,30,30^FH_^FDLote_5FA _7EJA_5F1^FS"
                        "^FO20,140^A0N,30,30^FH\\^FDPeso\\2019,8^FS^XZ")},
        {"a field that already reads escapes escapes its own indicator too",
         {"Bom Preço", "L_12", "1\\2^3"},
         QStringLiteral("^XA^CI28^PW600^LL300^FO20,20^A0N,40,40^FDBom Preço^FS"
                        "^FO20,80^A0N,30,30^FDLote_A L_12^FS"
                        "^FO20,140^A0N,30,30^FH\\^FDPeso\\201\\5C2\\5E3^FS^XZ")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(preencheModelo(modelo, colunas, c.valores).texto, c.esperado);
    }
    // the injection case and, beside it, the label that prints what it should: the same text
    // written by hand in a field, for the renderer to compare
    apoio::guardaAmostra(QStringLiteral("escape_valor"),
                         preencheModelo(modelo, colunas, casos[1].valores).texto.toUtf8());
    apoio::guardaAmostra(QStringLiteral("escape_valor.referencia"),
                         QStringLiteral("^XA^CI28^PW600^LL300^FO20,20^A0N,40,40^FH!^FDX!5EFS!5EXZ!"
                                        "5EXA!5EFO0,0!5EGB600,300,300!5EFS^FS"
                                        "^FO20,80^A0N,30,30^FDLote_A L_12^FS"
                                        "^FO20,140^A0N,30,30^FH\\^FDPeso\\2019,8^FS^XZ")
                             .toUtf8());
}

TEST(ModeloZpl, ACommandCharacterOutsideAFieldsTextRefusesTheLabel)
{
    // a value inside a command's parameters cannot be escaped: nothing is printed
    EXPECT_THROW(preencheModelo(QStringLiteral("^XA^FO<<X>>,20^FDok^FS^XZ"), {"X"}, {"10^XZ"}),
                 data::AppError);
    EXPECT_THROW(preencheModelo(QStringLiteral("^XA^BY<<X>>^FDok^FS^XZ"), {"X"}, {"2~JA"}),
                 data::AppError);
    // the same place with a plain value is what the template meant
    EXPECT_EQ(preencheModelo(QStringLiteral("^XA^FO<<X>>,20^FDok^FS^XZ"), {"X"}, {"10"}).texto,
              "^XA^FO10,20^FDok^FS^XZ");
}

TEST(ModeloZpl, ColumnsPrintAsTheLabelsShowThem)
{
    using T = data::FieldType;
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(impressao::textoCampo(19.8, T::Float), "19,8");
    EXPECT_EQ(impressao::textoCampo(1234.5, T::Float), "1234,5"); // no grouping
    EXPECT_EQ(impressao::textoCampo(qlonglong(42), T::Integer), "42");
    EXPECT_EQ(impressao::textoCampo(QDate(2026, 3, 7), T::Date), "07/03/2026");
    EXPECT_EQ(
        impressao::textoCampo(QDateTime(QDate(2026, 3, 7), QTime(0, 0), Qt::UTC), T::DateTime),
        "07/03/2026");
    EXPECT_EQ(
        impressao::textoCampo(QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9), Qt::UTC), T::DateTime),
        "07/03/2026 14:05:09");
    EXPECT_EQ(impressao::textoCampo(QVariant(), T::String), "");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(impressao::textoCampo(19.8, T::Float), "19.8");
    QLocale::setDefault(anterior);
}

TEST(ModeloZpl, TheDemoCustomersTemplatePrintsItsValuesEvenWithCommandCharacters)
{
    QFile f(QStringLiteral(EXPEDICAO_SOURCE_DIR "/db/demo/070_label_printing.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString sql = QString::fromUtf8(f.readAll());
    const qsizetype inicio = sql.indexOf(QStringLiteral("$zpl$")) + 5;
    const QString modelo = sql.mid(inicio, sql.indexOf(QStringLiteral("$zpl$"), inicio) - inicio);
    ASSERT_TRUE(modelo.startsWith("^XA")) << modelo.toStdString();
    const QStringList colunas{"CLIENTE", "NUMERO_PEDIDO", "CODIGO_PRODUTO", "PRODUTO",
                              "PESO",    "NUMERO_CAIXA",  "PRODUCAO",       "VALIDADE",
                              "COPIA",   "COPIAS"};
    const QStringList valores{"Alvorada ^FS~JA",
                              "60104",
                              "1002",
                              "Contrafilé bovino resfriado cx 25kg",
                              "24,850",
                              "00960001101",
                              "13/12/2026",
                              "11/02/2027",
                              "1",
                              "2"};
    const QString etiqueta = preencheModelo(modelo, colunas, valores).texto;
    apoio::guardaAmostra(QStringLiteral("demo_cliente"), etiqueta.toUtf8());
    // the same label filled by hand, the customer's name written with an escape of its own
    QString referencia = modelo;
    for (int i = 1; i < colunas.size(); ++i)
        referencia.replace(QStringLiteral("<<%1>>").arg(colunas[i]), valores[i]);
    referencia.replace(QStringLiteral("^FD<<CLIENTE>>"),
                       QStringLiteral("^FH#^FDAlvorada #5EFS#7EJA"));
    apoio::guardaAmostra(QStringLiteral("demo_cliente.referencia"), referencia.toUtf8());
    EXPECT_TRUE(etiqueta.contains("^FH_^FDAlvorada _5EFS_7EJA^FS")) << etiqueta.toStdString();
}
