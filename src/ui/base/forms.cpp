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
    B_Sair = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Sair"), tr("&Sair"),
                                          tr("Cerra la pantalla"), QStyle::SP_DialogCloseButton);
    connect(B_Sair, &QToolButton::clicked, this, guarded([this] { B_SairClick(); }));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = adicionaItem(PopupMenu3, QStringLiteral("Sair1"), tr("&Salir"),
                         {QKeySequence(Qt::Key_Escape)}, [this] { B_Sair->click(); });
    setPopupMenu(this, PopupMenu3);
}

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : TF_Global_Form(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
}

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setRegraEnter(true, true);
    setRedimensionavel(true);
    setProcessaMensagensAoAbrir(true);
    B_Sair = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Sair"), tr("&Sair"),
                                          tr("Fechar a tela"), QStyle::SP_DialogCloseButton);
    connect(B_Sair, &QToolButton::clicked, this, guarded([this] { B_SairClick(); }));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = adicionaItem(PopupMenu3, QStringLiteral("Sair1"), tr("&Sair"),
                         {QKeySequence(Qt::Key_Escape)}, [this] { B_Sair->click(); });
    setPopupMenu(this, PopupMenu3);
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
    if (QWidget *w = focusWidget())
        w->clearFocus();
}

} // namespace ui
