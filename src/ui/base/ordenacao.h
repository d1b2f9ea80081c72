#pragma once

#include <QString>

class QAbstractItemView;

namespace data {
class Query;
}

namespace ui {

// The query and the field behind a column of a grid bound through ui::GridModel. The
// field is named as the query names it (the server's spelling), whatever the grid says.
struct ColunaGrade
{
    data::Query *query = nullptr;
    QString campo;
};
ColunaGrade colunaDaGrade(QAbstractItemView *grade, int coluna);

// Reopens a query with a new text under the wait cursor.
void reabreComTexto(data::Query &q, const QString &texto);

// Sorts a grid's query ascending by the clicked column (windows that are not entry lists,
// such as the console). When the query is what an entry list filters, the list remembers
// the ordering for its filter dialog.
void OrdenaPorColuna(QAbstractItemView *grade, int coluna);
// The same for record editors and query windows, which keep their markers.
void ordenaGradeAposMarcador(QAbstractItemView *grade, int coluna);

} // namespace ui
