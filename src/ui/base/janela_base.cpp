/*
 * Supplies the common window shell. BarraFerramentas is a white tool bar whose buttons sit in a
 * row ahead of a trailing stretch; JanelaBase is a dialog with that bar above a client area. Keys
 * pass through previewKey, which gives disparaAtalho the first chance and then turns Enter into
 * focus movement. The show step runs FormShow and FormActivate under guard and rejects the window
 * when FormShow fails. Free helpers prepare grids and menu items, with handlers wrapped in
 * guarded.
 */
#include "janela_base.h"

#include "db_error.h"
#include "guard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

BarraFerramentas::BarraFerramentas(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_ToolBar"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    Panel_TopToolBar = new QWidget(this);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    ToolBar1 = new QWidget(Panel_TopToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    m_botoes = new QHBoxLayout(ToolBar1);
    m_botoes->setContentsMargins(4, 3, 4, 3);
    m_botoes->setSpacing(2);
    auto *top = new QHBoxLayout(Panel_TopToolBar);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(ToolBar1, 1);

    Bevel_Panel = new QFrame(this);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_TopToolBar);
    layout->addWidget(Bevel_Panel);
    // Buttons and separators are inserted before the last item (count() - 1), so [OK, stretch]
    // becomes [OK, Cancela, stretch], in the order added.
    m_botoes->addStretch(1);
}

QToolButton *BarraFerramentas::adicionaBotao(const QString &nome, const QString &texto,
                                             const QString &dica, QStyle::StandardPixmap icone)
{
    auto *b = new QToolButton(ToolBar1);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    b->setStatusTip(dica);
    // No focus, so a click on the bar does not take the focus from the field being edited.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setMinimumSize(70, 26);
    b->setCursor(Qt::PointingHandCursor);
    if (icone != QStyle::SP_CustomBase) {
        b->setIcon(style()->standardIcon(icone));
        b->setIconSize(QSize(16, 16));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    } else {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    // before the stretch that closes the left group
    m_botoes->insertWidget(m_botoes->count() - 1, b);
    return b;
}

void BarraFerramentas::adicionaSeparador()
{
    auto *s = new QFrame(ToolBar1);
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Sunken);
    m_botoes->insertWidget(m_botoes->count() - 1, s);
}

// With [A, stretch] this gives [A, stretch, stretch0]; a later button B lands in [A, stretch, B,
// stretch0], on the right side.
void BarraFerramentas::adicionaEspacador()
{
    // the stretch stays the last item of the left group; a new one closes the right group
    m_botoes->addStretch(0);
}

JanelaBase::JanelaBase(QWidget *parent) : QDialog(parent)
{
    instalaKeyPreview();
    setWindowTitle(tr("<Inserir um Título>"));
    // No minimize or maximize buttons by default; setRedimensionavel adds both.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    Panel_ToolBar = new BarraFerramentas(this);
    Panel_Client = new QWidget(this);
    Panel_Client->setObjectName(QStringLiteral("Panel_Client"));
    m_cliente = new QVBoxLayout(Panel_Client);
    m_cliente->setContentsMargins(10, 10, 10, 10);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(Panel_Client, 1);
    setSizeGripEnabled(false);
}

void JanelaBase::adicionaOkCancela(QToolButton *&ok, QToolButton *&cancela,
                                   std::function<void()> aoOk, std::function<void()> aoCancelar)
{
    ok = Panel_ToolBar->adicionaBotao(QStringLiteral("B_OK"), tr("&OK"), {},
                                      QStyle::SP_DialogOkButton);
    cancela = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Cancela"), tr("&Cancela"), {},
                                           QStyle::SP_DialogCancelButton);
    // Both handlers run through guarded, so a failure in OK or Cancel shows the error dialog and
    // leaves the window open.
    connect(ok, &QToolButton::clicked, this, guarded(std::move(aoOk)));
    connect(cancela, &QToolButton::clicked, this, guarded(std::move(aoCancelar)));
}

void JanelaBase::adicionaSair(QToolButton *&sair, QMenu *&menu, QAction *&itemSair,
                              const QString &dica, const QString &textoItem,
                              std::function<void()> aoSair)
{
    sair = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Sair"), tr("&Sair"), dica,
                                        QStyle::SP_DialogCloseButton);
    connect(sair, &QToolButton::clicked, this, guarded(std::move(aoSair)));
    menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu3"));
    QToolButton *botao = sair;
    // The Esc item clicks the exit button instead of calling aoSair, so key and click share one
    // path.
    itemSair = adicionaItem(menu, QStringLiteral("Sair1"), textoItem,
                            {QKeySequence(Qt::Key_Escape)}, [botao] { botao->click(); });
    setPopupMenu(this, menu);
}

void JanelaBase::setRedimensionavel(bool on)
{
    m_redimensionavel = on;
    // Changing window flags hides a shown widget, so this belongs before show, as in the
    // constructors.
    Qt::WindowFlags f = windowFlags();
    f.setFlag(Qt::WindowMinimizeButtonHint, on);
    f.setFlag(Qt::WindowMaximizeButtonHint, on);
    setWindowFlags(f);
}

bool JanelaBase::previewKey(QWidget *foco, QKeyEvent *e)
{
    if (disparaAtalho(foco, e))
        return true;
    // Only Enter, alone or with the keypad modifier, is taken over; Shift+Enter and the like pass
    // through.
    if (!ehEnter(e) || !m_enterMoveFoco || e->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (m_memoMantemEnter && ehMemo(foco))
        return false;
    if (QAbstractItemView *grade = gradeDe(foco)) {
        proximaColuna(grade);
        return true;
    }
    proximoControle();
    return true;
}

void JanelaBase::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return; // shown again by the window system (restored from the task bar)
    semBotaoPadrao(this);
    if (m_processaMensagens)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    bool aberta = false;
    guard([&] {
        FormShow();
        aberta = true;
    });
    // If FormShow threw, guard has shown it; the reject is queued rather than run inside
    // showEvent, and activation and sizing are skipped.
    if (!aberta) {
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    guard([&] { FormActivate(); });
    // a window of fixed size gets what its controls need once the show step has arranged
    // them; it is centred the first time
    if (!m_redimensionavel)
        setFixedSize(size().expandedTo(sizeHint()));
    if (!m_jaCentralizada) {
        m_jaCentralizada = true;
        if (QScreen *tela = screen()) {
            QRect r = frameGeometry();
            r.moveCenter(tela->availableGeometry().center());
            move(r.topLeft());
        }
    }
}

void JanelaBase::keyPressEvent(QKeyEvent *e)
{
    if (ehEnter(e)) {
        e->accept(); // never a default button: Enter belongs to the focus rule
        return;
    }
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        guard([this] { close(); }); // the close step (questions about unsaved data) runs
        return;
    }
    // Enter and Esc never reach QDialog, so its default button and its reject on Esc never run;
    // Esc goes through close() instead.
    QDialog::keyPressEvent(e);
}

void preparaGrade(QTableView *grade)
{
    grade->setWordWrap(false);
    grade->setAlternatingRowColors(true);
    grade->verticalHeader()->hide();
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 8);
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->horizontalHeader()->setHighlightSections(false);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The width rule is connected only when the grid already has a model. With 4 columns, columns
    // 0 to 2 fit their contents and column 3 stretches.
    if (QAbstractItemModel *m = grade->model())
        QObject::connect(m, &QAbstractItemModel::modelReset, grade, [grade] {
            // the last column takes what is left of the width
            for (int c = 0; c + 1 < grade->model()->columnCount(); ++c)
                grade->resizeColumnToContents(c);
        });
}

QAction *adicionaItem(QMenu *menu, const QString &nome, const QString &texto,
                      const QList<QKeySequence> &atalhos, std::function<void()> acao)
{
    auto *a = new QAction(texto, menu);
    a->setObjectName(nome);
    a->setShortcuts(atalhos);
    a->setShortcutContext(Qt::WidgetShortcut); // the key preview runs it, nearest menu first
    a->setShortcutVisibleInContextMenu(true);
    if (acao)
        QObject::connect(a, &QAction::triggered, menu, guarded(std::move(acao)));
    menu->addAction(a);
    return a;
}

QAction *itemDoMenu(const QMenu *menu, const QString &nome)
{
    // A null menu or a missing name throws AppError, so callers never get a null item back.
    if (menu)
        for (QAction *a : menu->actions())
            if (a->objectName() == nome)
                return a;
    throw data::AppError(
        QCoreApplication::translate("ui::JanelaBase", "Item de menu %1 não encontrado.").arg(nome));
}

} // namespace ui
