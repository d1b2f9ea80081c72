#pragma once

#include <QPointer>

class QAbstractItemView;
class QKeyEvent;
class QMenu;
class QWidget;

namespace ui {

// A window that sees every key pressed in it before the focused control does (the suite's
// "key preview"). The module's base windows implement it.
class KeyPreviewHost
{
public:
    virtual ~KeyPreviewHost() = default;
    // Called before the focused control gets the key; returning true consumes it.
    virtual bool previewKey(QWidget *foco, QKeyEvent *e) = 0;
};

// Installs the module's key preview on the application (once; safe to call again).
void instalaKeyPreview();
// Takes it away again (module end: the application outlives the module's code).
void removeKeyPreview();

// Enter and Return, from the main keyboard or the keypad.
bool ehEnter(const QKeyEvent *e);

// A grid's selected column moves one to the right, from the last visible column back to
// the first.
void proximaColuna(QAbstractItemView *grade);
// A multi-line text box, which may keep Enter for its line breaks.
bool ehMemo(const QWidget *w);
// The data grid that the focused control belongs to, if any.
QAbstractItemView *gradeDe(QWidget *foco);

// A pop-up menu of a control or of a window. Its shortcuts work while the focus is on the
// control (or anywhere in the window); the menu nearest to the focus wins, as the suite's
// windows expect (a sub-grid's Ins adds a line, the window's Ins a record).
void setPopupMenu(QWidget *w, QMenu *menu);
QMenu *popupMenu(const QWidget *w);
// Runs the enabled menu item whose shortcut is the key, looking from the focused control
// up to its window. Returns true when one ran.
bool disparaAtalho(QWidget *foco, QKeyEvent *e);

// No push button of the window is a default button, so Enter keeps its meaning of
// "next control" and never presses a button by surprise.
void semBotaoPadrao(QWidget *janela);

// The wait cursor while a statement runs; the normal cursor comes back on every path.
class CursorEspera
{
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera &) = delete;
    CursorEspera &operator=(const CursorEspera &) = delete;
};

} // namespace ui
