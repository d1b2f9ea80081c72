#pragma once

#include "keyboard.h"

#include <QDialog>
#include <QFrame>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

class QHBoxLayout;
class QMenu;
class QAction;
class QTableView;
class QToolButton;
class QVBoxLayout;

namespace ui {

// The white tool bar at the top of the module's windows: the buttons (70 x 26 at least)
// on the left, a line under it.
class BarraFerramentas : public QFrame
{
    Q_OBJECT
public:
    explicit BarraFerramentas(QWidget *parent = nullptr);

    // A tool bar button; it takes no focus, like the suite's speed buttons, so a click
    // does not run the exit handling of the current field by itself.
    QToolButton *adicionaBotao(const QString &nome, const QString &texto, const QString &dica,
                               QStyle::StandardPixmap icone = QStyle::SP_CustomBase);
    void adicionaSeparador();
    // Everything added after this goes to the right end of the bar.
    void adicionaEspacador();

    QWidget *Panel_TopToolBar = nullptr;
    QWidget *ToolBar1 = nullptr;
    QFrame *Bevel_Panel = nullptr;

private:
    QHBoxLayout *m_botoes = nullptr;
};

// What every window of the module shares: the tool bar frame, a client area for the
// window's own controls, centring on the screen, key preview (menu shortcuts, Enter moving
// to the next control, Esc closing) and a show step that descendants extend.
class JanelaBase : public QDialog, public KeyPreviewHost
{
    Q_OBJECT
public:
    explicit JanelaBase(QWidget *parent = nullptr);

    BarraFerramentas *Panel_ToolBar = nullptr;
    // The window's own controls go here; it has a vertical layout to fill.
    QWidget *Panel_Client = nullptr;
    QVBoxLayout *layoutCliente() const { return m_cliente; }

    bool previewKey(QWidget *foco, QKeyEvent *e) override;

protected:
    // How Enter behaves: moves to the next control (in a grid, to the next column), and
    // whether a multi-line text keeps it for its line breaks.
    void setRegraEnter(bool moveFoco, bool memoMantemEnter)
    {
        m_enterMoveFoco = moveFoco;
        m_memoMantemEnter = memoMantemEnter;
    }
    void setRedimensionavel(bool on);
    // Lets pending window messages run before the window opens.
    void setProcessaMensagensAoAbrir(bool on) { m_processaMensagens = on; }
    // Moves to the next control in tab order (failures are the caller's to ignore).
    void proximoControle() { focusNextChild(); }
    // The "&OK" and "&Cancela" buttons of the small dialogs, each running its handler guarded.
    void adicionaOkCancela(QToolButton *&ok, QToolButton *&cancela, std::function<void()> aoOk,
                           std::function<void()> aoCancelar);
    // The exit button with its hint and the pop-up menu with the exit item bound to Esc.
    void adicionaSair(QToolButton *&sair, QMenu *&menu, QAction *&itemSair, const QString &dica,
                      const QString &textoItem, std::function<void()> aoSair);

    // The show step: descendants override it and call the base first. A failure is shown
    // and the window does not open.
    virtual void FormShow() {}
    // Runs after the show step, when the window is on screen.
    virtual void FormActivate() {}

    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QVBoxLayout *m_cliente = nullptr;
    bool m_enterMoveFoco = true;
    bool m_memoMantemEnter = false;
    bool m_redimensionavel = false;
    bool m_processaMensagens = false;
    bool m_jaCentralizada = false;
};

// A read-only data grid of the module: one line per row, compact rows, columns fitted to
// their contents each time the rows are read again (call it once the model is set).
void preparaGrade(QTableView *grade);

// A pop-up menu item with its shortcuts, bound to a handler that runs guarded.
QAction *adicionaItem(QMenu *menu, const QString &nome, const QString &texto,
                      const QList<QKeySequence> &atalhos, std::function<void()> acao);
// A pop-up menu item by its name, wherever later items or separators put it; a name the
// menu does not have is a fault of the window and raises.
QAction *itemDoMenu(const QMenu *menu, const QString &nome);

} // namespace ui
