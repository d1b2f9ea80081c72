#pragma once

#include "database.h"
#include "etiqueta_zpl.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace impressao {

// One field of a field-based layout (QUARN_VEN.LAYOUT_EXP_CAMPO), with its record's order.
struct CampoLayout
{
    int ordemRegistro = 0;
    QString tipo;     // "V": a column of the data statement; anything else: constant text
    QString formato;  // TO_CHAR format of numbers and dates
    QString tamanho;  // width, as the layout stores it; must be a whole number
    QString conteudo; // the column's name, or the constant text
    QString nome;
};

// The fields of a layout, ordered by record then field (":ID_LAYOUT_EXP"); the same for the
// layout of a product's material (":CODIGO_PRODUTO").
extern const char *const kSqlCampos;
extern const char *const kSqlCamposProduto;
std::vector<CampoLayout> camposDoLayout(const data::Result &r);

// A text as an SQL literal and a name as an SQL identifier (standard strings, as the module's
// sessions always have). A crafted layout row can only ever be a value or a name.
QString literalSql(const QString &texto);
QString identificadorSql(const QString &nome);

// Appends one field to the select list of a label (TempSQL), as the line writer groups them:
// every field of a record gets the record's name (X1, then X1_1, X1_2 ...), so one record is
// one line; a date after the label's first field gets a name of its own, so it prints on a
// line of its own. `campo` is the field's position in the label (the counter starts again
// with every label). `dados` is the opened data statement: a column field takes the
// statement's own column (matched without regard to case) and its kind: numbers through
// TO_CHAR with FORMATO and comma decimals, dates through TO_CHAR with FORMATO, text as it is,
// each padded to TAMANHO; a column of any other kind adds nothing. Raises when TAMANHO is
// not a whole number or the column is not in the statement.
void montaCampoLayout(QString &TempSQL, QStringList &nomes, const CampoLayout &c, int campo,
                      const data::Result &dados, qlonglong idLayout);

// The line statement of a label: the fields over the layout's data statement, or
// `semCampos` (the select list of a layout without fields) over it.
QString montaSelectLayout(const std::vector<CampoLayout> &campos, const data::Result &dados,
                          const QString &sqlLayout, qlonglong idLayout,
                          const QString &semCampos = QStringLiteral("NULL LINHA"));

// The lines of one row of a line statement: columns join the current line while their name
// up to the first "_" stays the same; each line is trimmed. `ajuste`, when given, may change
// the current line after each column is added.
QStringList linhasLayout(const data::Result &r, int row,
                         const std::function<QString(const QString &linha)> &ajuste = {});

// A field-based layout filled for these values: the data statement run (read-only, values
// bound), the line statement built and run the same way, and the text of each row: its lines,
// each ending with a line break. With exigeTodos every parameter of the statement needs a
// value (else null). Nothing is sent.
QStringList preencheLayoutCampos(data::Database &db, qlonglong idLayout, const QString &sqlLayout,
                                 const TParametrosEtiquetaList &valores, bool exigeTodos,
                                 const std::function<QString(const QString &linha)> &ajuste = {});

} // namespace impressao
