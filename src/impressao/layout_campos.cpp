// Field-based layouts: records (lines) of fields with a type, a format and a width, turned
// into one SELECT over the layout's data statement whose columns are the label's text.

#include "layout_campos.h"

#include "db_error.h"
#include "sql_text.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace impressao {

namespace {
// Gives the free functions below tr() in the impressao::LayoutCampos context, so the errors they
// raise are translated there.
struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(impressao::LayoutCampos)
};

// Integer and Float columns go through TO_CHAR_NLS with the field's FORMATO.
bool numero(data::FieldType t)
{
    return t == data::FieldType::Integer || t == data::FieldType::Float;
}
// Date and DateTime columns both go through TO_CHAR, and may take a line name of their own.
bool data_(data::FieldType t)
{
    return t == data::FieldType::Date || t == data::FieldType::DateTime;
}
} // namespace

// The fields of the layout whose id the SQL expression gives.
#define SQL_CAMPOS_LAYOUT(LAYOUT)                                                                  \
    "SELECT /*PRG #7843*/ R.ORDEM AS ORDEM_REGISTRO, C.ID_LAYOUT_EXP_CAMPO,\n"                     \
    "       C.ID_LAYOUT_EXP_REGISTRO, C.ORDEM, C.TIPO, C.FORMATO, C.TAMANHO, C.CONTEUDO, C.NOME\n" \
    "  FROM QUARN_VEN.LAYOUT_EXP_REGISTRO R\n"                                                     \
    "  JOIN QUARN_VEN.LAYOUT_EXP_CAMPO C ON C.ID_LAYOUT_EXP_REGISTRO = R.ID_LAYOUT_EXP_REGISTRO\n" \
    " WHERE R.ID_LAYOUT_EXP = " LAYOUT "\n"                                                        \
    " ORDER BY R.ORDEM, C.ORDEM, C.ID_LAYOUT_EXP_CAMPO"

// The layout id is bound as :ID_LAYOUT_EXP. Both statements share one select list and one order,
// and differ only in how the WHERE clause finds the layout.
const char *const kSqlCampos = SQL_CAMPOS_LAYOUT(":ID_LAYOUT_EXP");
// the layout of the product's material (one at most: both codes are unique)
const char *const kSqlCamposProduto =
    SQL_CAMPOS_LAYOUT("(SELECT M.ID_LAYOUT_EXP FROM QUARN_VEN.PRODUTO P"
                      " JOIN QUARN_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
                      " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)");

#undef SQL_CAMPOS_LAYOUT

// One CampoLayout per row, read by column name, in the statement's record-then-field order. The id
// columns and the field's ORDEM are selected but not kept. An empty result gives an empty vector.
std::vector<CampoLayout> camposDoLayout(const data::Result &r)
{
    std::vector<CampoLayout> out;
    for (int i = 0; i < r.rowCount(); ++i) {
        const QVariantMap m = r.rowMap(i);
        CampoLayout c;
        c.ordemRegistro = m.value(QStringLiteral("ORDEM_REGISTRO")).toInt();
        c.tipo = m.value(QStringLiteral("TIPO")).toString();
        c.formato = m.value(QStringLiteral("FORMATO")).toString();
        c.tamanho = m.value(QStringLiteral("TAMANHO")).toString();
        c.conteudo = m.value(QStringLiteral("CONTEUDO")).toString();
        c.nome = m.value(QStringLiteral("NOME")).toString();
        out.push_back(c);
    }
    return out;
}

namespace {
// a NUL would end the statement's text at the server: such a field is refused
const QString &semNulo(const QString &texto)
{
    // The same reference is returned, so the check can wrap the quoting call directly and always
    // runs before it.
    if (texto.contains(QChar(0)))
        throw data::AppError(
            Textos::tr("Um campo do layout de etiqueta contém um caractere nulo."));
    return texto;
}
} // namespace

// Every constant text and every FORMATO reaches the statement through here.
QString literalSql(const QString &texto)
{
    return data::aspasSimples(semNulo(texto));
}

// Both the data statement's column names and the generated aliases (X1, X1_1, XD3 ...) are quoted
// here.
QString identificadorSql(const QString &nome)
{
    return data::aspasDuplas(semNulo(nome));
}

void montaCampoLayout(QString &TempSQL, QStringList &nomes, const CampoLayout &c, int campo,
                      const data::Result &dados, qlonglong idLayout)
{
    // One to four digits with optional spaces around them, so widths run from 0 to 9999. " 12 "
    // passes; "12a", "-3" and "" raise.
    static const QRegularExpression inteiro(QStringLiteral("^\\s*[0-9]{1,4}\\s*$"));
    if (!inteiro.match(c.tamanho).hasMatch())
        throw data::AppError(
            Textos::tr("O Tamanho (%1) do campo %2 do Layout de Etiqueta (%3) não é "
                       "um número.")
                .arg(c.tamanho, c.nome.isEmpty() ? c.conteudo : c.nome)
                .arg(idLayout));
    // " 012 " becomes "12" before it is pasted into RPAD.
    const QString tamanho = QString::number(c.tamanho.trimmed().toInt());
    // Only "V", in any case and ignoring spaces, reads a column. An empty or any other TIPO is
    // constant text.
    const bool constante = c.tipo.trimmed().compare(u"V", Qt::CaseInsensitive) != 0;
    QString expressao;
    bool dataHora = false;
    if (constante) {
        expressao = QStringLiteral("RPAD(%1, %2)").arg(literalSql(c.conteudo), tamanho);
    } else {
        const int col = dados.columnIndex(c.conteudo.trimmed());
        if (col < 0)
            throw data::AppError(Textos::tr("O campo %1 do Layout de Etiqueta (%2) não existe no "
                                            "Comando SQL do layout.")
                                     .arg(c.conteudo)
                                     .arg(idLayout));
        // The statement's own spelling of the column is used, not CONTEUDO, so a CONTEUDO in
        // another case still names the real column of DADOS.
        const QString coluna = identificadorSql(dados.columnNames().at(col));
        const data::FieldType tipo = dados.columnType(col);
        if (numero(tipo)) {
            // comma decimals and point grouping, whatever the server's own locale
            expressao = QStringLiteral("RPAD(TRIM(QUARN.TO_CHAR_NLS(%1::NUMERIC, %2)), %3)")
                            .arg(coluna, literalSql(c.formato), tamanho);
        } else if (data_(tipo)) {
            // An empty or blank FORMATO falls back to DD/MM/YYYY.
            expressao =
                QStringLiteral("RPAD(TO_CHAR(%1, %2), %3)")
                    .arg(coluna,
                         literalSql(c.formato.trimmed().isEmpty() ? QStringLiteral("DD/MM/YYYY")
                                                                  : c.formato),
                         tamanho);
            dataHora = true;
        } else if (tipo == data::FieldType::String) {
            expressao = QStringLiteral("RPAD(%1::TEXT, %2)").arg(coluna, tamanho);
        } else {
            // Returning before a name is taken means a skipped field reserves no name. The
            // caller's position counter still advances past it.
            return; // a column of any other kind adds nothing
        }
    }
    // a date after the label's first field makes a line of its own
    QString base = dataHora && campo > 0 ? QStringLiteral("XD%1").arg(campo)
                                         : QStringLiteral("X%1").arg(c.ordemRegistro);
    // Counts the names already taken whose part before "_" equals base. For example, three fields
    // of record 1 become X1, X1_1 and X1_2, and a date as the fourth field of a label (campo 3)
    // becomes XD3. linhasLayout groups the columns back by the same prefix.
    int repetidos = 0;
    for (const QString &n : nomes)
        if (n.section(u'_', 0, 0) == base)
            ++repetidos;
    const QString nome = repetidos ? QStringLiteral("%1_%2").arg(base).arg(repetidos) : base;
    nomes.append(nome);
    if (TempSQL.isEmpty())
        TempSQL = QStringLiteral("SELECT /*PRG #7843*/ ");
    else
        TempSQL += constante ? QStringLiteral("\n, ") : QStringLiteral(", ");
    TempSQL += expressao + QStringLiteral(" AS ") + identificadorSql(nome);
}

// Fields are appended in order, with a counter that starts at 0 for every label. The data
// statement becomes the subquery DADOS, so the column expressions read its columns.
QString montaSelectLayout(const std::vector<CampoLayout> &campos, const data::Result &dados,
                          const QString &sqlLayout, qlonglong idLayout, const QString &semCampos)
{
    QString TempSQL;
    QStringList nomes;
    int campo = 0; // counted from the label's first field, for every label alike
    for (const CampoLayout &c : campos)
        montaCampoLayout(TempSQL, nomes, c, campo++, dados, idLayout);
    // When no field added anything, for example when every column field is of an unsupported kind,
    // the result is "SELECT NULL LINHA FROM (...) DADOS", so the statement still runs.
    if (TempSQL.isEmpty())
        TempSQL = QStringLiteral("SELECT /*PRG #7843*/ ") + semCampos;
    return TempSQL + QStringLiteral("   FROM (") + sqlLayout + QStringLiteral("\n) DADOS");
}

// Columns X1, X1_1, XD3 and X2 give three lines: X1 with X1_1, then XD3, then X2. A group that
// comes back later starts a new line. ajuste sees the whole line built so far, not only the added
// text.
QStringList linhasLayout(const data::Result &r, int row,
                         const std::function<QString(const QString &linha)> &ajuste)
{
    QStringList out;
    QString linha, grupo;
    for (int c = 0; c < r.columnCount(); ++c) {
        const QString g = r.columnNames().at(c).section(u'_', 0, 0).toUpper();
        const QString texto = r.value(row, c).toString();
        if (c > 0 && g != grupo) {
            out.append(linha.trimmed());
            linha.clear();
        }
        grupo = g;
        linha += texto;
        if (ajuste)
            linha = ajuste(linha);
    }
    // With no columns, no line is produced. Otherwise the last pending line is flushed here.
    if (r.columnCount() > 0)
        out.append(linha.trimmed());
    return out;
}

// The data statement is opened first only to learn its column names and kinds, which
// montaSelectLayout needs. Each row of the line statement becomes one label's text, with CRLF
// after every line.
QStringList preencheLayoutCampos(data::Database &db, qlonglong idLayout, const QString &sqlLayout,
                                 const TParametrosEtiquetaList &valores, bool exigeTodos,
                                 const std::function<QString(const QString &linha)> &ajuste)
{
    const std::vector<CampoLayout> campos = camposDoLayout(
        db.execNamed(QString::fromUtf8(kSqlCampos), {{QStringLiteral("ID_LAYOUT_EXP"), idLayout}}));
    const data::Result dados = valores.abreDados(db, sqlLayout, idLayout, exigeTodos);
    const QString sql = montaSelectLayout(campos, dados, sqlLayout, idLayout);
    // The same values are bound again, because the data statement is embedded whole in the line
    // statement.
    const data::Result linhas = valores.abreDados(db, sql, idLayout, exigeTodos);
    QStringList textos;
    for (int row = 0; row < linhas.rowCount(); ++row) {
        QString texto;
        for (const QString &l : linhasLayout(linhas, row, ajuste))
            texto += l + QStringLiteral("\r\n");
        textos.append(texto);
    }
    return textos;
}

} // namespace impressao
