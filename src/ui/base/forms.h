#pragma once

#include "janela_base.h"

class QAbstractItemView;
class QMenu;
class QToolButton;

namespace ui {

// The tool bar frame every simple window stands on; fixed size, centred on the screen.
class TF_Global_Form : public JanelaBase
{
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget *parent = nullptr);
};

// Simple windows (the console, the loading station): an exit button, Esc to leave,
// resizable. Enter moves to the next control; in a grid, to the next column.
class TF_Single_Form : public TF_Global_Form
{
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget *parent = nullptr);

    QToolButton *B_Sair = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QAction *Sair1 = nullptr;

    virtual void B_SairClick() { close(); }
};

// The same frame, of the newer generation of windows.
class TF_Global_Form5 : public TF_Global_Form
{
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);
};

// Small dialogs of the newer generation: as TF_Single_Form, but a multi-line text keeps
// its Enter.
class TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);

    QToolButton *B_Sair = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QAction *Sair1 = nullptr;

    virtual void B_SairClick() { close(); }
};

// Query windows: sorting by a title click and a search button that first lets the
// current field finish its exit handling.
class TF_Consult_Form5 : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget *parent = nullptr);

    // Sorts the grid's query ascending by the clicked column.
    void CliqueTitulo(QAbstractItemView *grade, int coluna);
    // Clears the active control (its exit handling runs); descendants search after it.
    virtual void B_LocalizaClick();
};

} // namespace ui
