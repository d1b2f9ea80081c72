/*
 * Implements the modal record editor over a query's current record, in generations 2 and 5, which
 * differ in tip texts, in the Modifica shortcut and in when the focused field's exit step runs.
 * NovoRegistro, AlteraRegistro and ConsultaRegistro bind MainTable, set the mode and open the
 * window with runModal. The first two cancel any edit still open after it closes. Saving posts and
 * applies cached updates inside a Transaction and commits the cache only after it, and deleting
 * does the same through excluiConfirmado. desliga switches controls off and records their previous
 * state in SavedObjects, and restauraEstados puts those states back before each new use.
 */
#include "detail_grid.h"

#include "db_edit.h"
#include "db_error.h"
#include "global_library.h"
#include "guard.h"
#include "ordenacao.h"
#include "prompter.h"
#include "qt_prompter.h"
#include "restricoes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

namespace ui {

namespace {
Q_LOGGING_CATEGORY(lcEditor, "expedicao.editor")

// The user lacks the right: the message, then the action ends.
[[noreturn]] void semPermissao(const QString &texto)
{
    data::prompter().message(data::MessageKind::Warning, texto, {data::AnswerOk});
    throw data::Abort();
}

bool emEdicao(const data::Query *q)
{
    // Edit and Insert count as editing, and a null query does not.
    return q &&
           (q->state() == data::Query::State::Edit || q->state() == data::Query::State::Insert);
}
} // namespace

DetailGridBase::DetailGridBase(data::Database &db, int geracao, QWidget *parent)
    : JanelaBase(parent), m_db(db), m_geracao(geracao)
{
    setObjectName(geracao == 5 ? QStringLiteral("F_DetailGrid5") : QStringLiteral("F_DetailGrid2"));
    setRegraEnter(true, true);
    // Generation 5 uses the newer tip texts and plain Return, instead of Alt+Return, for
    // Modifica1.
    const bool nova = geracao == 5;
    auto *barra = Panel_ToolBar;
    B_Novo = barra->adicionaBotao(QStringLiteral("B_Novo"), tr("&Novo"),
                                  nova ? tr("Gravar e inserir um registro")
                                       : tr("Grava e insere um novo registro"),
                                  QStyle::SP_FileIcon);
    B_Grava = barra->adicionaBotao(QStringLiteral("B_Grava"), tr("&Grava"),
                                   nova ? tr("Gravar e fechar a tela") : tr("Grava e fecha a tela"),
                                   QStyle::SP_DialogSaveButton);
    barra->adicionaSeparador();
    B_Sair = barra->adicionaBotao(QStringLiteral("B_Sair"), tr("&Sair"),
                                  nova ? tr("Fechar a janela") : tr("Fechar a tela"),
                                  QStyle::SP_DialogCloseButton);
    connect(B_Novo, &QToolButton::clicked, this, guarded([this] { B_NovoClick(); }));
    connect(B_Grava, &QToolButton::clicked, this, guarded([this] { B_GravaClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, guarded([this] { B_SairClick(); }));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The menu items click the toolbar buttons, so shortcuts and buttons share one handler.
    Novo1 = adicionaItem(PopupMenu1, QStringLiteral("Novo1"), tr("&Novo"),
                         {QKeySequence(Qt::Key_Insert)}, [this] { B_Novo->click(); });
    Grava1 = adicionaItem(PopupMenu1, QStringLiteral("Grava1"), tr("&Grava"),
                          {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { B_Grava->click(); });
    Sair1 = adicionaItem(PopupMenu1, QStringLiteral("Sair1"), tr("&Sair"),
                         {QKeySequence(Qt::Key_Escape)}, [this] { B_Sair->click(); });
    setPopupMenu(this, PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // These items are created with an empty handler, and their actions are left to be connected
    // elsewhere.
    Adiciona1 = adicionaItem(PopupMenu2, QStringLiteral("Adiciona1"), tr("&Adiciona"),
                             {QKeySequence(Qt::Key_Insert)}, {});
    Modifica1 = adicionaItem(
        PopupMenu2, QStringLiteral("Modifica1"), tr("&Modifica"),
        {nova ? QKeySequence(Qt::Key_Return) : QKeySequence(Qt::ALT | Qt::Key_Return)}, {});
    Exclui1 = adicionaItem(PopupMenu2, QStringLiteral("Exclui1"), tr("&Exclui"),
                           {QKeySequence(Qt::CTRL | Qt::Key_Delete)}, {});
    resize(560, 360);
}

data::Query &DetailGridBase::tabela() const
{
    // Without a bound MainTable, every method that needs the record fails with an AppError instead
    // of dereferencing null.
    if (!MainTable)
        throw data::AppError(tr("Não há registro para editar."));
    return *MainTable;
}

void DetailGridBase::lerRestricoesDoUsuario()
{
    const Restricoes r = lerRestricoes(m_db);
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
}

void DetailGridBase::NovoRegistro(data::Query &MTable)
{
    // Rights are read again on every call.
    lerRestricoesDoUsuario();
    // Puts back controls that a previous consult or read-only use switched off.
    restauraEstados();
    m_somenteLeitura = false;
    m_consulta = false;
    MainTable = &MTable;
    SaveObjectsNow = false;
    // The insert right is checked before the record goes into insert, so a refusal leaves the
    // table untouched.
    if (NO_Insert)
        semPermissao(tr("Usuário sem permissão para incluir registros."));
    Novo();
    runModal(*this);
    // After the window closes, an insert left open (closed without saving) is discarded.
    if (emEdicao(MainTable))
        MainTable->cancel();
}

void DetailGridBase::AlteraRegistro(data::Query &MTable)
{
    MainTable = &MTable;
    lerRestricoesDoUsuario();
    restauraEstados();
    m_somenteLeitura = false;
    m_consulta = false;
    // Without the update right the record still opens, and FormActivate makes the window
    // read-only.
    SaveObjectsNow = NO_Update;
    // Without the insert right only Novo is switched off, and changing the record still works.
    if (NO_Insert) {
        desliga(B_Novo);
        desliga(Novo1);
    }
    Altera();
    runModal(*this);
    if (emEdicao(MainTable))
        MainTable->cancel();
}

void DetailGridBase::ConsultaRegistro(data::Query &MTable)
{
    MainTable = &MTable;
    restauraEstados();
    m_somenteLeitura = false;
    m_consulta = true;
    SaveObjectsNow = false;
    desliga(B_Grava);
    desliga(B_Novo);
    desliga(Grava1);
    desliga(Novo1);
    // consulting shows the record: nothing typed could be saved, so nothing can be typed
    for (QWidget *w : findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
            qobject_cast<QTextEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
            qobject_cast<QComboBox *>(w))
            desliga(w);
    }
    // The scope guard puts the controls back even when runModal throws, so a later NovoRegistro or
    // AlteraRegistro starts editable.
    const auto fim = qScopeGuard([this] {
        restauraEstados();
        m_consulta = false;
    });
    runModal(*this);
}

void DetailGridBase::Novo()
{
    tabela().insert();
}

void DetailGridBase::Altera()
{
    tabela().edit();
}

void DetailGridBase::Cancela()
{
    // Discards the cached changes first, then runs the OnCancel handler.
    tabela().cancelUpdates();
    if (OnCancel)
        OnCancel();
}

void DetailGridBase::Grava()
{
    // Generation 2 runs the focused field's exit step inside every save, including the one from
    // FormClose. Generation 5 runs it in B_NovoClick, B_GravaClick and FormClose instead.
    if (m_geracao == 2)
        ExecutaOnExit();
    data::Query &t = tabela();
    // Uses the query's own database when it has one, else the window's.
    data::Database &db = t.database() ? *t.database() : m_db;
    try {
        // a transaction of the caller's is joined under a savepoint of the save's own: a
        // failed save undoes only itself, and the caller's transaction is the caller's to end
        data::Transaction gravacao(db);
        // post runs only when a record is open in edit or insert, and applyUpdates then sends
        // every cached change.
        if (emEdicao(&t))
            t.post();
        t.applyUpdates();
        // OnCommit(false) runs inside the transaction, so a failure there undoes the save as well.
        if (OnCommit)
            OnCommit(false);
        gravacao.commit();
    } catch (...) {
        try {
            Altera(); // back into edit with what the user typed, to be corrected
        } catch (const std::exception &e) {
            // A failure to go back into edit is only logged, so the save's error is the one
            // rethrown.
            qCWarning(lcEditor) << "could not put the record back into edit:" << e.what();
        }
        throw;
    }
    // The cache is committed only after the transaction, and on failure the cached changes stay
    // for another try.
    t.commitUpdates();
}

void DetailGridBase::excluiConfirmado(data::Query &MTable)
{
    MainTable = &MTable;
    data::Database &db = MTable.database() ? *MTable.database() : m_db;
    try {
        data::Transaction exclusao(db);
        MTable.deleteRecord();
        MTable.applyUpdates();
        // OnCommit(true) marks this commit as a deletion.
        if (OnCommit)
            OnCommit(true);
        exclusao.commit();
    } catch (...) {
        try {
            // Discards the cached deletion and runs OnCancel.
            Cancela();
        } catch (const std::exception &e) {
            qCWarning(lcEditor) << "could not discard the cached changes:" << e.what();
        }
        throw;
    }
    MTable.commitUpdates();
}

void DetailGridBase::ExecutaOnExit()
{
    QWidget *w = focusWidget();
    auto *controle = dynamic_cast<ControleComSaida *>(w);
    // Only the focused widget's step runs, and only when it is a ControleComSaida with a handler.
    if (!controle || !controle->OnExit)
        return;
    // the handler runs once, here: leaving the field must not run it a second time
    std::function<void()> saida = std::move(controle->OnExit);
    controle->OnExit = nullptr;
    QPointer<QWidget> campo(w);
    // The handler is put back and the focus returned even when it throws, unless the field was
    // destroyed while it ran.
    const auto religa = qScopeGuard([&] {
        if (!campo)
            return;
        controle->OnExit = saida;
        if (campo->isEnabled() && campo->isVisible() && campo->focusPolicy() != Qt::NoFocus)
            campo->setFocus(Qt::OtherFocusReason);
    });
    // Clearing the focus makes the field lose it as on a real exit, and because OnExit was
    // emptied, focusOutEvent does not run the step again.
    w->clearFocus();
    saida();
}

void DetailGridBase::B_NovoClick()
{
    if (NO_Insert)
        semPermissao(tr("Usuário sem permissão para incluir registros."));
    if (m_geracao == 5)
        ExecutaOnExit();
    // If Grava throws, Novo is never reached and the record stays in edit.
    Grava();
    Novo();
    FormShow(); // the descendant prepares the blank record again
}

void DetailGridBase::B_GravaClick()
{
    if (m_geracao == 5)
        ExecutaOnExit();
    Grava();
    close();
}

void DetailGridBase::FormShow()
{
    QWidget *campo = FirstTabField;
    // The focus goes to FirstTabField only when that field can take it.
    if (campo && campo->isEnabled() && campo->isVisible() && campo->focusPolicy() != Qt::NoFocus)
        campo->setFocus(Qt::OtherFocusReason);
}

void DetailGridBase::FormActivate()
{
    // This runs once, because the flag that AlteraRegistro set is cleared after switching.
    if (!SaveObjectsNow)
        return;
    modoSomenteLeitura();
    SaveObjectsNow = false;
}

void DetailGridBase::modoSomenteLeitura()
{
    m_somenteLeitura = true;
    // Every button but Sair is switched off, and tab bar buttons stay so that pages can still be
    // changed.
    for (QAbstractButton *b : findChildren<QAbstractButton *>())
        if (b != B_Sair && !qobject_cast<QTabBar *>(b->parentWidget()))
            desliga(b);
    // Every menu action but Sair1 is switched off too, which also turns off its shortcut.
    for (QMenu *m : findChildren<QMenu *>())
        for (QAction *a : m->actions())
            if (a != Sair1 && !a->isSeparator())
                desliga(a);
    for (QWidget *w : findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractItemView *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
            qobject_cast<QTextEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
            qobject_cast<QComboBox *>(w))
            desliga(w);
        else if (qobject_cast<QLineEdit *>(w) &&
                 !qobject_cast<QAbstractSpinBox *>(w->parentWidget()) &&
                 !qobject_cast<QComboBox *>(w->parentWidget()))
            desliga(w);
    }
}

void DetailGridBase::desliga(QObject *objeto)
{
    if (!objeto)
        return;
    // An object that is already saved keeps its first state, so switching it off twice and
    // restoring it returns it to how it was before either.
    for (const EstadoSalvo &e : SavedObjects)
        if (e.objeto == objeto)
            return; // the first saved state is the one to put back
    EstadoSalvo s;
    s.objeto = objeto;
    s.classe = QString::fromLatin1(objeto->metaObject()->className());
    // The order of the tests picks the kind. Actions are disabled, item views keep enabled but
    // lose their edit triggers, text and spin boxes become read-only, and any other widget (a
    // combo box included) is disabled. An object of none of these kinds is not recorded.
    if (auto *a = qobject_cast<QAction *>(objeto)) {
        s.tipo = EstadoSalvo::Habilitado;
        s.valor = a->isEnabled();
        a->setEnabled(false);
    } else if (auto *v = qobject_cast<QAbstractItemView *>(objeto)) {
        s.tipo = EstadoSalvo::GatilhosEdicao;
        s.valor = int(v->editTriggers());
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else if (auto *l = qobject_cast<QLineEdit *>(objeto)) {
        s.tipo = EstadoSalvo::SomenteLeitura;
        s.valor = l->isReadOnly();
        l->setReadOnly(true);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(objeto)) {
        s.tipo = EstadoSalvo::SomenteLeitura;
        s.valor = p->isReadOnly();
        p->setReadOnly(true);
    } else if (auto *t = qobject_cast<QTextEdit *>(objeto)) {
        s.tipo = EstadoSalvo::SomenteLeitura;
        s.valor = t->isReadOnly();
        t->setReadOnly(true);
    } else if (auto *sp = qobject_cast<QAbstractSpinBox *>(objeto)) {
        s.tipo = EstadoSalvo::SomenteLeitura;
        s.valor = sp->isReadOnly();
        sp->setReadOnly(true);
    } else if (auto *w = qobject_cast<QWidget *>(objeto)) {
        s.tipo = EstadoSalvo::Habilitado;
        s.valor = w->isEnabled();
        w->setEnabled(false);
    } else {
        return;
    }
    SavedObjects.push_back(s);
}

void DetailGridBase::restauraEstados()
{
    // States are restored in reverse order of saving, and null entries are skipped.
    for (auto it = SavedObjects.rbegin(); it != SavedObjects.rend(); ++it) {
        QObject *o = it->objeto;
        if (!o)
            continue;
        switch (it->tipo) {
        case EstadoSalvo::Habilitado:
            if (auto *a = qobject_cast<QAction *>(o))
                a->setEnabled(it->valor);
            else if (auto *w = qobject_cast<QWidget *>(o))
                w->setEnabled(it->valor);
            break;
        case EstadoSalvo::GatilhosEdicao:
            // GatilhosEdicao is recorded only for item views, so this cast matches what desliga
            // saw.
            static_cast<QAbstractItemView *>(o)->setEditTriggers(
                QAbstractItemView::EditTriggers(it->valor));
            break;
        case EstadoSalvo::SomenteLeitura:
            if (auto *l = qobject_cast<QLineEdit *>(o))
                l->setReadOnly(it->valor);
            else if (auto *p = qobject_cast<QPlainTextEdit *>(o))
                p->setReadOnly(it->valor);
            else if (auto *t = qobject_cast<QTextEdit *>(o))
                t->setReadOnly(it->valor);
            else if (auto *sp = qobject_cast<QAbstractSpinBox *>(o))
                sp->setReadOnly(it->valor);
            break;
        }
    }
    SavedObjects.clear();
    m_somenteLeitura = false;
}

bool DetailGridBase::FormClose()
{
    if (m_geracao == 5 && emEdicao(MainTable))
        ExecutaOnExit();
    // There is nothing to ask without a table, in consult or in read-only mode.
    if (!MainTable || m_consulta || m_somenteLeitura)
        return true;
    data::Query &t = *MainTable;
    // a new record is the user's to save when inserting is allowed, a changed one when
    // changing is: either way typed data is never dropped without asking
    const bool pode = t.state() == data::Query::State::Insert ? !NO_Insert : !NO_Update;
    // Without the right, or without cached updates, closing never asks.
    if (!pode || !t.cachedUpdates())
        return true;
    if (!t.updatesPending() && !data::RegistroAlterado(&t))
        return true;
    switch (data::prompter().message(data::MessageKind::Confirmation,
                                     tr("Dados alterados. Deseja gravar o registro?"),
                                     {data::AnswerYes, data::AnswerNo, data::AnswerCancel})) {
    case data::AnswerYes:
        // If Grava throws, fecha in closeEvent stays false and the close is refused.
        Grava();
        return true;
    case data::AnswerNo:
        Cancela();
        return true;
    default:
        // Cancel, or any other answer, keeps the window open.
        return false;
    }
}

void DetailGridBase::closeEvent(QCloseEvent *e)
{
    bool fecha = false;
    guard([&] { fecha = FormClose(); });
    // A refused close, or one whose FormClose threw, leaves the window open.
    if (!fecha) {
        e->ignore();
        return;
    }
    JanelaBase::closeEvent(e);
}

TF_DetailGrid2::TF_DetailGrid2(data::Database &db, QWidget *parent) : DetailGridBase(db, 2, parent)
{
}

void TF_DetailGrid2::ExcluiRegistro(data::Query &MTable)
{
    lerRestricoesDoUsuario();
    if (NO_Delete)
        semPermissao(tr("Usuário sem permissão para excluir registros."));
    // Any answer but Yes ends without deleting.
    if (data::prompter().message(data::MessageKind::Confirmation, tr("Deseja excluir registro?"),
                                 {data::AnswerYes, data::AnswerNo}) != data::AnswerYes)
        return;
    excluiConfirmado(MTable);
}

TF_DetailGrid5::TF_DetailGrid5(data::Database &db, QWidget *parent) : DetailGridBase(db, 5, parent)
{
}

void TF_DetailGrid5::ExcluiRegistro(data::Query &MTable, bool Pergunta, int Retorno)
{
    lerRestricoesDoUsuario();
    if (NO_Delete)
        semPermissao(tr("Usuário sem permissão para excluir registros."));
    // With Pergunta false the caller's Retorno is taken as the answer, so data::AnswerYes deletes
    // without asking.
    const int resposta = Pergunta ? data::prompter().message(data::MessageKind::Confirmation,
                                                             tr("Deseja excluir registro?"),
                                                             {data::AnswerYes, data::AnswerNo})
                                  : Retorno;
    if (resposta != data::AnswerYes)
        return;
    excluiConfirmado(MTable);
}

void TF_DetailGrid5::CliqueTitulo(QAbstractItemView *grade, int coluna)
{
    ordenaGradeAposMarcador(grade, coluna);
}

} // namespace ui
