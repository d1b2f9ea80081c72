/*
 * Builds the window frames by layering settings on JanelaBase. Each constructor sets its object
 * name, then the Enter rule, resizing and the exit button; the query frame adds sorting by a title
 * click and a search step that first drops the focus.
 */
#include "forms.h"

#include "guard.h"
#include "ordenacao.h"

#include <QMenu>
#include <QToolButton>

namespace ui {

TF_Global_Form::TF_Global_Form(QWidget *parent) : JanelaBase(parent)
{
    setObjectName(QStringLiteral("F_Global_Form"));
    setRegraEnter(true, false);
}

TF_Single_Form::TF_Single_Form(QWidget *parent) : TF_Global_Form(parent)
{
    setObjectName(QStringLiteral("F_Single_Form"));
    setRedimensionavel(true);
    setProcessaMensagensAoAbrir(true);
    // The exit button's click and the Esc item of the popup both end in B_SairClick, which
    // descendants may override.
    adicionaSair(B_Sair, PopupMenu3, Sair1, tr("Cerra la pantalla"), tr("&Salir"),
                 [this] { B_SairClick(); });
}

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : TF_Global_Form(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
}

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    // Unlike TF_Single_Form, the second flag is on, which previewKey reads as letting a multi-line
    // text keep its Enter.
    setRegraEnter(true, true);
    setRedimensionavel(true);
    setProcessaMensagensAoAbrir(true);
    adicionaSair(B_Sair, PopupMenu3, Sair1, tr("Fechar a tela"), tr("&Sair"),
                 [this] { B_SairClick(); });
}

TF_Consult_Form5::TF_Consult_Form5(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
}

void TF_Consult_Form5::CliqueTitulo(QAbstractItemView *grade, int coluna)
{
    ordenaGradeAposMarcador(grade, coluna);
}

void TF_Consult_Form5::B_LocalizaClick()
{
    // Dropping the focus makes the active control run its exit handling before a descendant's
    // search reads the values; with no focused widget nothing happens.
    if (QWidget *w = focusWidget())
        w->clearFocus();
}

} // namespace ui
