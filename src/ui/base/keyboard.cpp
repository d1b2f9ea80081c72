/*
 * Sends each key press to the KeyPreviewHost of its window before the focused control sees it, and
 * supplies the helpers that a window's previewKey works with. A pop-up menu is stored as a dynamic
 * property on a control or window. disparaAtalho climbs from the focused control to its window and
 * fires the first enabled menu item whose shortcut matches the key, so the menu nearest the focus
 * wins. The grid helpers find the item view around the focus and step its current cell to the next
 * visible column. The filter lives from instalaKeyPreview until removeKeyPreview.
 */
#include "keyboard.h"

#include "guard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

namespace ui {

namespace {

// Name of the dynamic property in which setPopupMenu stores a widget's menu and from which
// popupMenu reads it back.
const char *const kPopupMenu = "ui_popupMenu";

class KeyPreviewFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || !obj->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(obj);
        // only the first delivery: a key the control ignores travels on to its parents
        QWidget *foco = QApplication::focusWidget();
        // With a focused widget, only the event aimed at that widget is previewed; with no focus,
        // only the one aimed at a top-level window. The copies that propagate to parents are
        // therefore not previewed a second time.
        if (foco ? w != foco : !w->isWindow())
            return false;
        // Windows that do not implement KeyPreviewHost get their keys unfiltered.
        auto *host = dynamic_cast<KeyPreviewHost *>(w->window());
        if (!host)
            return false;
        bool consumida = true; // a key whose handling failed is not passed on
        guard([&] { consumida = host->previewKey(w, static_cast<QKeyEvent *>(e)); });
        return consumida;
    }
};

// QPointer becomes null when the filter is deleted, either by removeKeyPreview or by qApp as its
// parent, so instalaKeyPreview can install it again.
QPointer<KeyPreviewFilter> g_filter;

// Keypad Enter becomes Return and the keypad modifier is dropped, so one shortcut matches from
// either keyboard: keypad Enter with Ctrl gives Ctrl+Return.
QKeySequence sequenciaDe(const QKeyEvent *e)
{
    int key = e->key();
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(mods, Qt::Key(key)));
}

} // namespace

void instalaKeyPreview()
{
    // Installs at most one filter; with no application object there is nothing to install on.
    if (g_filter || !qApp)
        return;
    g_filter = new KeyPreviewFilter(qApp);
    qApp->installEventFilter(g_filter);
}

void removeKeyPreview()
{
    if (!g_filter)
        return;
    if (qApp)
        qApp->removeEventFilter(g_filter);
    // Deleting through data() also clears g_filter, since QPointer tracks the object's
    // destruction.
    delete g_filter.data();
}

bool ehEnter(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// Steps round the columns, skipping hidden ones. With 4 columns, the current one 3 and column 0
// hidden, c goes to 0 (hidden) and then to 1. With no current index it starts from row 0 and lands
// on the first visible column.
void proximaColuna(QAbstractItemView *grade)
{
    QAbstractItemModel *m = grade->model();
    if (!m || m->columnCount() == 0)
        return;
    QModelIndex atual = grade->currentIndex();
    const int linha = atual.isValid() ? atual.row() : 0;
    if (m->rowCount() == 0)
        return;
    auto *tabela = qobject_cast<QTableView *>(grade);
    // Only a QTableView can hide columns; any other view counts every column as visible.
    auto visivel = [&](int c) { return !tabela || !tabela->isColumnHidden(c); };
    const int n = m->columnCount();
    int c = atual.isValid() ? atual.column() : -1;
    for (int passo = 0; passo < n; ++passo) {
        c = (c + 1) % n;
        if (visivel(c))
            break;
    }
    grade->setCurrentIndex(m->index(linha, c));
}

bool ehMemo(const QWidget *w)
{
    return qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

QAbstractItemView *gradeDe(QWidget *foco)
{
    for (QWidget *w = foco; w && !w->isWindow(); w = w->parentWidget())
        if (auto *v = qobject_cast<QAbstractItemView *>(w))
            return v;
    return nullptr;
}

void setPopupMenu(QWidget *w, QMenu *menu)
{
    w->setProperty(kPopupMenu, QVariant::fromValue<QObject *>(menu));
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    // Drops earlier handlers of this signal on w, so calling this again does not open the menu
    // twice.
    QObject::disconnect(w, &QWidget::customContextMenuRequested, nullptr, nullptr);
    // The menu is read from the property when the request comes, so the latest setPopupMenu call
    // decides which menu opens.
    QObject::connect(w, &QWidget::customContextMenuRequested, w, guarded([w](const QPoint &pos) {
                         if (QMenu *m = popupMenu(w))
                             m->exec(w->mapToGlobal(pos));
                     }));
}

QMenu *popupMenu(const QWidget *w)
{
    // Gives null when the widget has no such property or it holds no QMenu.
    return qobject_cast<QMenu *>(w->property(kPopupMenu).value<QObject *>());
}

bool disparaAtalho(QWidget *foco, QKeyEvent *e)
{
    const QKeySequence tecla = sequenciaDe(e);
    for (QWidget *w = foco; w; w = w->parentWidget()) {
        if (QMenu *menu = popupMenu(w)) {
            for (QAction *a : menu->actions()) {
                // A disabled item or separator is passed over, so its key can still reach a menu
                // further out.
                if (!a->isEnabled() || a->isSeparator())
                    continue;
                for (const QKeySequence &s : a->shortcuts()) {
                    // Only an exact match fires; a key that is just the first part of a multi-key
                    // shortcut does not.
                    if (s.matches(tecla) == QKeySequence::ExactMatch) {
                        a->trigger();
                        return true;
                    }
                }
            }
        }
        // Stops at the window, so menus of the windows that own this one are never searched.
        if (w->isWindow())
            break;
    }
    return false;
}

void semBotaoPadrao(QWidget *janela)
{
    // findChildren searches recursively, so buttons in nested panels are included.
    for (QPushButton *b : janela->findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

// Each instance pushes onto Qt's override cursor stack and its destructor pops, so nested
// instances restore in the right order.
CursorEspera::CursorEspera()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
CursorEspera::~CursorEspera()
{
    QApplication::restoreOverrideCursor();
}

} // namespace ui
