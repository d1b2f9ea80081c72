/*
 * Builds the list window's toolbar and popup menu, turns its actions on from the user's rights
 * each time it is shown, and drives filtering and title-click sorting on the filter query.
 * FormShow fixes which query is filtered and records its first statement; every later filter is
 * built on that statement, not on the last filtered one. filtra hands that base, the last typed
 * condition and the last ordering to TF_FiltroGlobal, swaps the returned statement into the query
 * and puts the old one back if opening fails. OnCliqueTitulo keeps the ordering it applies, so the
 * next filter dialog starts from it. AtualizaValueFields reads one row again by its key through
 * the same base statement.
 */
#include "entry_grid.h"

#include "db_error.h"
#include "filtro_global.h"
#include "guard.h"
#include "ordenacao.h"
#include "restricoes.h"
#include "sql_edit.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

namespace ui {

// Each menu item only calls click() on its toolbar button, so a button and its item run the same
// guarded handler, and a disabled button ignores the item as well.
TF_EntryGrid2::TF_EntryGrid2(data::Database &db, QWidget *parent) : JanelaBase(parent), m_db(db)
{
    setObjectName(QStringLiteral("F_EntryGrid2"));
    setRegraEnter(true, false);
    setRedimensionavel(true);
    auto *barra = Panel_ToolBar;
    B_Novo = barra->adicionaBotao(QStringLiteral("B_Novo"), tr("&Novo"),
                                  tr("Cria um novo registro"), QStyle::SP_FileIcon);
    B_Altera =
        barra->adicionaBotao(QStringLiteral("B_Altera"), tr("&Altera"),
                             tr("Altera o registro corrente"), QStyle::SP_FileDialogDetailedView);
    B_Exclui = barra->adicionaBotao(QStringLiteral("B_Exclui"), tr("&Exclui"),
                                    tr("Exclui o registro corrente"), QStyle::SP_TrashIcon);
    barra->adicionaSeparador();
    B_Filtro = barra->adicionaBotao(QStringLiteral("B_Filtro"), tr("&Filtro"),
                                    tr("Filtra os dados"), QStyle::SP_FileDialogContentsView);
    B_Print =
        barra->adicionaBotao(QStringLiteral("B_Print"), tr("&Imprime"),
                             tr("Imprime relatório de conferência"), QStyle::SP_FileDialogListView);
    barra->adicionaSeparador();
    B_Sair = barra->adicionaBotao(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a tela"),
                                  QStyle::SP_DialogCloseButton);
    // The handlers are virtual: descendants supply new, alter, delete and print, and the click
    // reaches them through guarded.
    connect(B_Novo, &QToolButton::clicked, this, guarded([this] { B_NovoClick(); }));
    connect(B_Altera, &QToolButton::clicked, this, guarded([this] { B_AlteraClick(); }));
    connect(B_Exclui, &QToolButton::clicked, this, guarded([this] { B_ExcluiClick(); }));
    connect(B_Filtro, &QToolButton::clicked, this, guarded([this] { B_FiltroClick(); }));
    connect(B_Print, &QToolButton::clicked, this, guarded([this] { B_PrintClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, guarded([this] { B_SairClick(); }));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = adicionaItem(PopupMenu1, QStringLiteral("Novo1"), tr("&Novo"),
                         {QKeySequence(Qt::Key_Insert)}, [this] { B_Novo->click(); });
    Altera1 = adicionaItem(PopupMenu1, QStringLiteral("Altera1"), tr("&Altera"),
                           {QKeySequence(Qt::ALT | Qt::Key_Return)}, [this] { B_Altera->click(); });
    Exclui1 =
        adicionaItem(PopupMenu1, QStringLiteral("Exclui1"), tr("&Exclui"),
                     {QKeySequence(Qt::CTRL | Qt::Key_Delete)}, [this] { B_Exclui->click(); });
    Filtro1 = adicionaItem(PopupMenu1, QStringLiteral("Filtro1"), tr("&Filtro"),
                           {QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] { B_Filtro->click(); });
    Imprime1 = adicionaItem(PopupMenu1, QStringLiteral("Imprime1"), tr("&Imprime"),
                            {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { B_Print->click(); });
    PopupMenu1->addSeparator();
    Sair1 = adicionaItem(PopupMenu1, QStringLiteral("Sair1"), tr("&Sair"),
                         {QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::Key_Escape)},
                         [this] { B_Sair->click(); });
    // kept for the suite's menu layout; rights are managed in the suite's own registers
    Permisses1 = adicionaItem(PopupMenu1, QStringLiteral("Permisses1"), tr("Permissões"), {}, {});
    Permisses1->setEnabled(false);
    // Everything that depends on rights starts disabled here; FormShow turns it on once the rights
    // are read.
    setPopupMenu(this, PopupMenu1);

    // nothing is offered until the user's rights have been read
    for (QToolButton *b : {B_Novo, B_Altera, B_Exclui, B_Print})
        b->setEnabled(false);
    for (QAction *a : {Novo1, Altera1, Exclui1, Imprime1})
        a->setEnabled(false);
    resize(720, 460);
}

// MainTable is a QPointer, so a query that was already destroyed is skipped rather than closed.
TF_EntryGrid2::~TF_EntryGrid2()
{
    if (MainTable)
        MainTable->close();
}

// Title clicks on this grid go to OnCliqueTitulo through guard, so each click toggles the sort of
// the column clicked.
void TF_EntryGrid2::setGrid(QTableView *grade)
{
    Grid = grade;
    preparaGrade(grade);
    grade->horizontalHeader()->setSectionsClickable(true);
    connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, grade](int secao) { guard([&] { OnCliqueTitulo(grade, secao); }); });
}

// Runs on every show, but SQL_INICIAL_Filtro is taken only while it is still empty, so showing
// again after a filter keeps the unfiltered statement as the base.
void TF_EntryGrid2::FormShow()
{
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    // the base of every filter is the statement as it was first shown
    if (MainTableFiltro && SQL_INICIAL_Filtro.isEmpty())
        SQL_INICIAL_Filtro = MainTableFiltro->sqlText();
    // Rights are read again on each show. Altera stays enabled even without the update right: its
    // text becomes "Visualiza", so the record can still be opened for viewing.
    const Restricoes r = lerRestricoes(m_db);
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    B_Altera->setEnabled(true);
    B_Altera->setText(NO_Update ? tr("&Visualiza") : tr("&Altera"));
    B_Exclui->setEnabled(!NO_Delete);
    // The menu items copy the buttons' state and text after the buttons are set, so both always
    // agree.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Altera1->setText(B_Altera->text());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    // B_Print is left as the constructor set it here; Imprime1 follows whatever state it has.
    Imprime1->setEnabled(B_Print->isEnabled());
    // Opens the main query only if it is not open yet, so a list a descendant already opened is
    // not read twice.
    if (MainTable && !MainTable->active())
        MainTable->open();
}

// alternaOrdenacao works on the clicked grid's statement, so a sub-grid sorts on its own query.
// Only a click on the filter query's grid is remembered for the next filter dialog.
void TF_EntryGrid2::OnCliqueTitulo(QAbstractItemView *grade, int coluna)
{
    const ColunaGrade c = colunaDaGrade(grade, coluna);
    const Ordenacao o = alternaOrdenacao(c.query->sqlText(), c.campo);
    reordenaGrade(grade, coluna, *c.query, o.sql, o.descendente);
    if (c.query == MainTableFiltro)
        ULTIMO_ORDER_BY_Filtro = o.colunaCitada;
}

// The last program condition is passed back in, so a filter the user builds keeps a condition
// imposed earlier by AplicaFiltro.
void TF_EntryGrid2::B_FiltroClick()
{
    filtra(ULTIMA_CONDICAO_EXTRA, false);
}

void TF_EntryGrid2::AplicaFiltro(const QString &Condicao)
{
    filtra(Condicao, true);
}

// When programa is true the dialog runs without being shown. If the returned text equals the
// current one, ignoring case (as on cancel), nothing is reopened and no criterion or ordering is
// remembered.
void TF_EntryGrid2::filtra(const QString &extra, bool programa)
{
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    if (!MainTableFiltro)
        throw data::AppError(tr("Esta lista não tem dados para filtrar."));
    if (SQL_INICIAL_Filtro.isEmpty())
        SQL_INICIAL_Filtro = MainTableFiltro->sqlText();
    data::Query &q = *MainTableFiltro;

    TF_FiltroGlobal filtro(m_db, this);
    filtro.SQL_MAINTABLE = SQL_INICIAL_Filtro;
    filtro.CONDICAO_EXTRA = extra;
    filtro.setCriterio(ULTIMO_CRITERIO_Filtro);
    filtro.setOrdenacao(leCommaText(ULTIMO_ORDER_BY_Filtro));
    // Filtro returns the query's current text when the dialog is cancelled or the condition is
    // refused, which the comparison below treats as no change.
    const QString novo = filtro.Filtro(q, programa);
    if (novo.toLower() == q.sqlText().toLower())
        return;

    // The statement, its parameters and the read-only flag are kept so that a failed open can put
    // the list back exactly as it was.
    const QString anterior = q.sqlText();
    const QVector<data::Param> parametrosAnteriores = q.params();
    const bool somenteLeituraAnterior = q.readOnly();
    {
        CursorEspera espera;
        // the statement now holds a condition a person may have typed: it may only read
        q.setReadOnly(true);
        q.setSql(novo);
        // The dialog's parameter values are copied by name onto the new statement; a name the new
        // statement no longer has is skipped.
        for (const data::Param &p : std::as_const(filtro.ParametersValues)) {
            if (data::Param *destino = q.findParam(p.name)) {
                destino->dataType = p.dataType;
                destino->value = p.value;
            }
        }
        try {
            q.open(); // read-only: under the read-only time limit
        } catch (...) {
            // the list goes back to what it showed; the error reaches the person
            q.setReadOnly(somenteLeituraAnterior);
            q.setSql(anterior);
            for (const data::Param &p : parametrosAnteriores)
                if (data::Param *destino = q.findParam(p.name)) {
                    destino->dataType = p.dataType;
                    destino->value = p.value;
                }
            // The old statement is reopened before the first error is rethrown; if this reopen
            // also throws, that second error is the one that leaves.
            q.open();
            throw;
        }
    }
    // The criterion and ordering are saved only after a successful open, so a failed filter leaves
    // the next dialog's defaults unchanged.
    ULTIMO_CRITERIO_Filtro = filtro.criterio();
    ULTIMO_ORDER_BY_Filtro = commaText(filtro.ordenacao());
    if (programa)
        ULTIMA_CONDICAO_EXTRA = extra;
}

// Returns without doing anything when there is no open query or no current row. For a key column
// "ID", the statement becomes SELECT * FROM ( base ) X WHERE "ID" = :pChaveUnica, with the current
// row's key value and type bound to it.
void TF_EntryGrid2::AtualizaValueFields(const QString &pChaveUnica)
{
    if (!MainTable || !MainTable->active() || MainTable->recNo() < 0)
        return;
    data::Query &principal = *MainTable;
    const int chave = principal.findField(pChaveUnica);
    if (chave < 0)
        throw data::DbError(tr("Campo %1 não encontrado.").arg(pChaveUnica));
    data::Query fresca(m_db);
    fresca.setReadOnly(principal.readOnly());
    fresca.setSql(QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro +
                  QStringLiteral("\n) X") + QStringLiteral("\nWHERE ") +
                  aspasDuplas(principal.fieldNames()[chave]) + QStringLiteral(" = :pChaveUnica"));
    // Any other parameter of the base statement takes its value from the same-named parameter of
    // the main query, so the base runs with the list's own arguments.
    for (data::Param &p : fresca.params()) {
        if (p.name.compare(QLatin1String("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            p.value = principal.currentValue(chave);
            p.dataType = principal.fieldType(chave);
        } else if (const data::Param *origem = principal.findParam(p.name)) {
            p.value = origem->value;
            p.dataType = origem->dataType;
        }
    }
    fresca.open();
    // If the row no longer matches the base statement, the list keeps the values it had.
    if (fresca.isEmpty())
        return;
    // The values are taken in the fresh query's column order and replace the current row in place,
    // without reopening the list or moving off the row.
    QVector<QVariant> valores;
    for (int i = 0; i < fresca.fieldCount(); ++i)
        valores.append(fresca.currentValue(i));
    principal.replaceCurrentRow(valores);
}

} // namespace ui
