#pragma once

#include "janela_base.h"

class QToolButton;

namespace ui {

// The base of small modal dialogs whose callers read the dialog's own fields: OK and
// Cancel both just close it. Enter moves to the next control (a multi-line text keeps it);
// in a grid, to the next column.
class TFilter : public JanelaBase
{
    Q_OBJECT
public:
    explicit TFilter(QWidget *parent = nullptr);

    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;

    virtual void B_OKClick() { close(); }
    virtual void B_CancelaClick() { close(); }
};

// The same of the newer generation: OK and Cancel end the dialog with their result, after
// the current field has finished its exit handling.
class TFilter5 : public JanelaBase
{
    Q_OBJECT
public:
    explicit TFilter5(QWidget *parent = nullptr);

    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;

    virtual void B_OKClick();
    virtual void B_CancelaClick();

protected:
    // Takes the focus away from the current control, so that its exit handling runs.
    void encerraCampoAtual();
};

} // namespace ui
