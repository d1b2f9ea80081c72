#include "filter_dialogs.h"

#include "guard.h"

#include <QToolButton>

namespace ui {

TFilter::TFilter(QWidget *parent) : JanelaBase(parent)
{
    setObjectName(QStringLiteral("Filter"));
    setRegraEnter(true, true);
    adicionaOkCancela(
        B_OK, B_Cancela, [this] { B_OKClick(); }, [this] { B_CancelaClick(); });
    resize(340, 1); // as wide as a small dialog, as tall as its controls
}

TFilter5::TFilter5(QWidget *parent) : JanelaBase(parent)
{
    setObjectName(QStringLiteral("Filter5"));
    setRegraEnter(true, false);
    adicionaOkCancela(
        B_OK, B_Cancela, [this] { B_OKClick(); }, [this] { B_CancelaClick(); });
    resize(340, 1); // as wide as a small dialog, as tall as its controls
}

void TFilter5::encerraCampoAtual()
{
    if (QWidget *w = focusWidget())
        w->clearFocus();
}

void TFilter5::B_OKClick()
{
    encerraCampoAtual();
    accept();
}

void TFilter5::B_CancelaClick()
{
    encerraCampoAtual();
    reject();
}

} // namespace ui
