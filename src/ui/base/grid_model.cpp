/*
 * Adapts a data::Query to a Qt table model. The query's signals drive resets, row changes,
 * insertions and removals, and columns find their fields through a cache built on first use and
 * dropped on each reload or column change. data() asks the window's style hook first, then falls
 * back to formatted values and alignment by type. bindView keeps the view's current row and the
 * query's in step both ways, with m_following stopping each side from echoing the other.
 */
#include "grid_model.h"

#include "formato.h"
#include "guard.h"
#include "query.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QTableView>

namespace ui {

GridModel::GridModel(data::Query *query, QObject *parent)
    : QAbstractTableModel(parent), m_query(query)
{
    // beginResetModel pairs with endResetModel on reloaded, so views read nothing while the rows
    // are being replaced.
    connect(query, &data::Query::aboutToReload, this, [this] { beginResetModel(); });
    connect(query, &data::Query::reloaded, this, [this] {
        // Field positions may differ after a reload, so the cache is rebuilt on next access and a
        // failed style hook gets another chance.
        m_fieldIndex.clear();
        m_estiloFalhou = false;
        endResetModel();
    });
    connect(query, &data::Query::rowDataChanged, this, [this](int row) {
        if (row >= 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    connect(query, &data::Query::rowsInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
        endInsertRows();
    });
    connect(query, &data::Query::rowRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
        endRemoveRows();
    });
}

void GridModel::setColumns(const QList<GridColumn> &columns)
{
    beginResetModel();
    m_columns = columns;
    m_fieldIndex.clear();
    endResetModel();
}

int GridModel::fieldIndex(int column) const
{
    // One entry per column, holding findField's position for its field; a column past the cache
    // gives -1, which data() shows as empty.
    if (m_fieldIndex.isEmpty() && m_query) {
        m_fieldIndex.resize(m_columns.size());
        for (int i = 0; i < m_columns.size(); ++i)
            m_fieldIndex[i] = m_query->findField(m_columns[i].field);
    }
    return m_fieldIndex.value(column, -1);
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return (parent.isValid() || !m_query) ? 0 : m_query->recordCount();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString GridModel::format(const QVariant &v, const QString &format)
{
    return data::formatar(v, format);
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_query)
        return {};
    // An invalid QVariant from the hook means no opinion, and the plain values below apply for
    // that role.
    if (styleHook && !m_estiloFalhou) {
        try {
            const QVariant styled = styleHook(index.row(), index.column(), role);
            if (styled.isValid())
                return styled;
        } catch (...) {
            // asked while painting: the grid shows the plain values and the person hears of it
            // once, after the painting, instead of once per cell
            m_estiloFalhou = true;
            // The call runs during painting and is const, so the exception is captured and
            // re-thrown later from the event loop inside guard; the flag makes every later cell
            // skip the hook until a reload.
            QMetaObject::invokeMethod(
                const_cast<GridModel *>(this),
                [falha = std::current_exception()] {
                    guard([&] { std::rethrow_exception(falha); });
                },
                Qt::QueuedConnection);
        }
    }
    const int col = fieldIndex(index.column());
    if (col < 0)
        return {};
    const QVariant v = m_query->value(index.row(), col);
    switch (role) {
    case Qt::DisplayRole:
        return format(v, m_columns[index.column()].format);
    case Qt::EditRole:
        return v;
    case Qt::TextAlignmentRole: {
        if (m_columns[index.column()].alignment)
            return int(m_columns[index.column()].alignment | Qt::AlignVCenter);
        // Without a fixed alignment, Double and LongLong values align right and all else left; a
        // weight held as Double goes right.
        const int id = v.metaType().id();
        if (id == QMetaType::Double || id == QMetaType::LongLong)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section < m_columns.size())
        return m_columns[section].title;
    return QAbstractTableModel::headerData(section, o, role);
}

void GridModel::bindView(QTableView *view)
{
    view->setModel(this);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    auto select = [this, view](int row) {
        // While the view's own click is setting the query's row, the query's currentRowChanged
        // arrives with the flag set and is dropped here.
        if (m_following || row < 0)
            return;
        const QScopedValueRollback seguindo(m_following, true);
        // the program moved the query: its caller's guard answers for what follows
        const QModelIndex current = view->currentIndex();
        // Keeps the column the person was on; with no current index the first column is used.
        view->setCurrentIndex(index(row, current.isValid() ? current.column() : 0));
    };
    connect(m_query, &data::Query::currentRowChanged, view, select);
    connect(this, &QAbstractItemModel::modelReset, view, [this, select] {
        if (m_query)
            select(m_query->recNo());
    });
    // A click or a key in the grid makes its row the query's current one; the windows'
    // handlers of that change read the database, so a failure there shows the error dialog
    // and the grid stays on the row the person chose.
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (m_following || !current.isValid() || !m_query)
                    return;
                const QScopedValueRollback seguindo(m_following, true);
                // The flag keeps the query's currentRowChanged from moving the view back while
                // this runs.
                guard([&] { m_query->setRecNo(current.row()); });
            });
}

} // namespace ui
