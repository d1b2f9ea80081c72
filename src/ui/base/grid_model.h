#pragma once

#include <QAbstractTableModel>
#include <QPointer>

#include <functional>

class QTableView;

namespace data {
class Query;
}

namespace ui {

// A grid column: the field it shows, its title and an optional display format
// (",0.000" weights, ",0" counts, "dd/mm/yyyy" dates).
struct GridColumn
{
    QString field;
    QString title;
    QString format;
    Qt::Alignment alignment = {};
};

// A table model over a query. The query stays the owner of the rows and of the current
// row; the model only shows them and follows reloads.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridModel(data::Query *query, QObject *parent = nullptr);

    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const { return m_columns; }
    data::Query *query() const { return m_query; }

    // Per-cell look (colours, fonts) decided by the window: (row, column, role) -> value.
    // A failure in it is shown once (not from inside the painting) and the grid goes on
    // with plain values until the rows are read again.
    std::function<QVariant(int, int, int)> styleHook;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // Keeps a view's current row and the query's current row in step.
    void bindView(QTableView *view);

    static QString format(const QVariant &v, const QString &format);

private:
    int fieldIndex(int column) const;

    QPointer<data::Query> m_query;
    QList<GridColumn> m_columns;
    mutable QVector<int> m_fieldIndex;
    bool m_following = false;
    mutable bool m_estiloFalhou = false; // the window's look failed; plain until reloaded
};

} // namespace ui
