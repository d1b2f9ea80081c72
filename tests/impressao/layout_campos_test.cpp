// Field-based layouts without a database: the SELECT a layout's fields become (constants as
// literals, columns as identifiers, widths checked) and the lines a row of it prints.

#include "db_error.h"
#include "layout_campos.h"

#include <gtest/gtest.h>

using impressao::CampoLayout;

namespace {

data::Result dados(const QStringList &nomes, const QVector<data::FieldType> &tipos,
                   const QVector<QVector<QVariant>> &linhas = {})
{
    data::Result r;
    r.m_names = nomes;
    r.m_types = tipos;
    r.m_rows = linhas;
    return r;
}

CampoLayout campo(int registro, const char *tipo, const char *conteudo, const char *tamanho,
                  const char *formato = "")
{
    CampoLayout c;
    c.ordemRegistro = registro;
    c.tipo = QString::fromUtf8(tipo);
    c.conteudo = QString::fromUtf8(conteudo);
    c.tamanho = QString::fromUtf8(tamanho);
    c.formato = QString::fromUtf8(formato);
    return c;
}

} // namespace

TEST(LayoutCampos, FieldsBecomeOneSelectOverTheLayoutsStatement)
{
    using T = data::FieldType;
    const data::Result d = dados({"cliente", "peso", "data_producao", "ativo"},
                                 {T::String, T::Float, T::DateTime, T::Boolean});
    const std::vector<CampoLayout> campos{
        campo(1, "C", "^XA", "3"),
        campo(2, "V", "CLIENTE", "20"),
        campo(2, "V", "Peso", "9", "FM9990D000"),
        campo(2, "V", "DATA_PRODUCAO", "10", "DD/MM/YYYY"),
        campo(2, "V", "ATIVO", "1"), // a kind the label cannot print: adds nothing
        campo(3, "C", "^XZ", " 3 "),
    };
    const QString sql = impressao::montaSelectLayout(campos, d, QStringLiteral("SELECT 1"), 7);
    EXPECT_EQ(
        sql,
        "SELECT /*PRG #7843*/ RPAD('^XA', 3) AS \"X1\", RPAD(\"cliente\"::TEXT, 20) AS \"X2\", "
        "RPAD(TRIM(QUARN.TO_CHAR_NLS(\"peso\"::NUMERIC, 'FM9990D000')), 9) AS \"X2_1\", "
        "RPAD(TO_CHAR(\"data_producao\", 'DD/MM/YYYY'), 10) AS \"XD3\"\n"
        ", RPAD('^XZ', 3) AS \"X3\"   FROM (SELECT 1\n) DADOS");
    // without fields
    EXPECT_EQ(impressao::montaSelectLayout({}, d, QStringLiteral("SELECT 1"), 7),
              "SELECT /*PRG #7843*/ NULL LINHA   FROM (SELECT 1\n) DADOS");
}

TEST(LayoutCampos, ACraftedLayoutRowIsOnlyEverAValueOrAName)
{
    using T = data::FieldType;
    const data::Result d = dados({"nome\"; DROP TABLE x; --"}, {T::String});
    // a constant with quotes stays one literal
    QString sql = impressao::montaSelectLayout(
        {campo(1, "C", "'), 1); DELETE FROM quarn_ven.pedido; --", "60")}, d,
        QStringLiteral("SELECT 1"), 7);
    EXPECT_TRUE(sql.contains("RPAD('''), 1); DELETE FROM quarn_ven.pedido; --', 60)"))
        << sql.toStdString();
    // a format with quotes too
    sql = impressao::montaSelectLayout({campo(1, "V", "nome\"; DROP TABLE x; --", "5", "x')--")}, d,
                                       QStringLiteral("SELECT 1"), 7);
    EXPECT_TRUE(sql.contains("RPAD(\"nome\"\"; DROP TABLE x; --\"::TEXT, 5)")) << sql.toStdString();
    // a width that is not a whole number is refused before anything is built
    for (const char *tamanho : {"10) || (SELECT 1", "", "-1", "2.5", "1e3", "99999", "abc"}) {
        SCOPED_TRACE(tamanho);
        try {
            impressao::montaSelectLayout({campo(1, "C", "x", tamanho)}, d,
                                         QStringLiteral("SELECT 1"), 7);
            ADD_FAILURE() << "built";
        } catch (const data::AppError &e) {
            EXPECT_TRUE(e.message().contains("não é um número")) << e.message().toStdString();
        }
    }
    // a column the statement does not have is refused, never written as SQL
    EXPECT_THROW(impressao::montaSelectLayout({campo(1, "V", "(SELECT senha FROM x)", "5")}, d,
                                              QStringLiteral("SELECT 1"), 7),
                 data::AppError);
}

TEST(LayoutCampos, ColumnsOfOneRecordMakeOneLineAndEachLineIsTrimmed)
{
    using T = data::FieldType;
    // the line statement's row: record 1 twice, a date of its own, record 1 again, record 2
    const data::Result r =
        dados({"X1", "X1_1", "XD2", "X1_2", "X2", "X2_1"},
              {T::String, T::String, T::String, T::String, T::String, T::String},
              {{"  ^FD", "Bom Preço  ", "07/03/2026", "^FS  ", "Lote ", QVariant()}});
    EXPECT_EQ(impressao::linhasLayout(r, 0),
              (QStringList{"^FDBom Preço", "07/03/2026", "^FS", "Lote"}));
    // the adjustment sees the line after each column is added
    QStringList vistas;
    impressao::linhasLayout(r, 0, [&vistas](const QString &l) {
        vistas.append(l);
        return l == "07/03/2026" ? QStringLiteral("08/03/2026") : l;
    });
    EXPECT_EQ(vistas.size(), 6);
    EXPECT_EQ(impressao::linhasLayout(r, 0,
                                      [](const QString &l) {
                                          return l == "07/03/2026" ? QStringLiteral("08/03/2026")
                                                                   : l;
                                      })[1],
              "08/03/2026");
}
