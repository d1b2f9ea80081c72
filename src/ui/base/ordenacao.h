#pragma once

#include <QString>
#include <QStringList>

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

// Reopens a query with a new text (a new ordering) under the wait cursor. The record that
// was current stays current wherever the new order puts it: found by the key fields, or,
// without a key, by all of its values. When the new text fails, the query goes back to
// the text it had (and to its record) and the failure is raised.
void reabreComTexto(data::Query &q, const QString &texto, const QStringList &chave = {});

// A title click's reopening (reabreComTexto) that also shows on the grid's titles which
// column orders the rows and in which direction; when the new order fails, the titles show
// the order the rows still have.
void reordenaGrade(QAbstractItemView *grade, int coluna, data::Query &q, const QString &texto,
                   bool descendente, const QStringList &chave = {});

// Sorts a grid's query ascending by the clicked column (windows that are not entry lists,
// such as the console), keeping the current record and showing the sort indicator. When
// the query is what an entry list filters, the list remembers the ordering for its filter
// dialog.
void OrdenaPorColuna(QAbstractItemView *grade, int coluna, const QStringList &chave = {});
// The same for record editors and query windows, which keep their markers.
void ordenaGradeAposMarcador(QAbstractItemView *grade, int coluna);

} // namespace ui
