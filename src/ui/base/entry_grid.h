#pragma once

#include "janela_base.h"
#include "query.h"

#include <QPointer>

class QAbstractItemView;
class QMenu;
class QTableView;
class QToolButton;

namespace ui {

// The base of list windows: a grid over a query with new, alter, delete, filter and print.
// The user's rights decide which actions are offered; sorting by a title click and the
// filter dialog act on the filter query (the main query unless a descendant sets another).
class TF_EntryGrid2 : public JanelaBase
{
    Q_OBJECT
public:
    explicit TF_EntryGrid2(data::Database &db, QWidget *parent = nullptr);
    ~TF_EntryGrid2() override;

    QToolButton *B_Novo = nullptr;
    QToolButton *B_Altera = nullptr;
    QToolButton *B_Exclui = nullptr;
    QToolButton *B_Filtro = nullptr;
    QToolButton *B_Print = nullptr;
    QToolButton *B_Sair = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Novo1 = nullptr;
    QAction *Altera1 = nullptr;
    QAction *Exclui1 = nullptr;
    QAction *Filtro1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *Sair1 = nullptr;
    QAction *Permisses1 = nullptr;

    QString SQL_INICIAL_Filtro;     // the filter query's text when the window was shown
    QString ULTIMO_CRITERIO_Filtro; // the last condition typed by the user
    QString ULTIMO_ORDER_BY_Filtro; // the last ordering (list of columns, or a title click's)
    QString ULTIMA_CONDICAO_EXTRA;  // the last condition imposed by the program
    bool NO_Insert = true;
    bool NO_Update = true;
    bool NO_Delete = true;
    QPointer<data::Query> MainTableFiltro;
    QPointer<data::Query> MainTable;
    QTableView *Grid = nullptr;

    // The grid whose title clicks sort the list.
    void setGrid(QTableView *grade);
    void SetMaintableFiltro(data::Query *q) { MainTableFiltro = q; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }

    // Filters the list by a condition of the program's own, kept with the user's.
    void AplicaFiltro(const QString &Condicao);
    // Reads the current row again from the database without reopening the list.
    void AtualizaValueFields(const QString &pChaveUnica);
    // Title click: ascending, then descending, and so on.
    void OnCliqueTitulo(QAbstractItemView *grade, int coluna);

    // Descendants implement new, alter, delete and print.
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick();
    virtual void B_PrintClick() {}
    virtual void B_SairClick() { close(); }

protected:
    void FormShow() override;

private:
    void filtra(const QString &extra, bool programa);
    data::Database &m_db;
};

} // namespace ui
