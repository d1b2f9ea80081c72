#pragma once

#include "janela_base.h"
#include "query.h"

#include <QPointer>

#include <functional>
#include <vector>

class QAbstractItemView;
class QMenu;
class QToolButton;

namespace ui {

// What a read-only opening switched off, to be put back at the next opening.
struct EstadoSalvo
{
    enum Tipo { Habilitado, SomenteLeitura, GatilhosEdicao };
    QPointer<QObject> objeto;
    QString classe;
    Tipo tipo = Habilitado;
    int valor = 0;
};

// The record editor: opened by a list window on the list's own query to insert, alter,
// delete or consult one record. Changes wait in the query's cache and are written in one
// transaction when saved (under a savepoint of their own when the caller has a transaction
// open); a failed save is rolled back, only itself, and the record stays in edit with
// what the user typed. The user's rights decide what the editor allows.
//
// The two generations of editors differ in details (see TF_DetailGrid2, TF_DetailGrid5).
class DetailGridBase : public JanelaBase
{
    Q_OBJECT
public:
    QToolButton *B_Novo = nullptr;
    QToolButton *B_Grava = nullptr;
    QToolButton *B_Sair = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Novo1 = nullptr;
    QAction *Grava1 = nullptr;
    QAction *Sair1 = nullptr;
    // For descendants' sub-grids (setPopupMenu(grid, PopupMenu2)).
    QMenu *PopupMenu2 = nullptr;
    QAction *Adiciona1 = nullptr;
    QAction *Modifica1 = nullptr;
    QAction *Exclui1 = nullptr;

    QPointer<QWidget> CurrentComponent; // descendants' use
    std::vector<EstadoSalvo> SavedObjects;
    int SavedObjectsCount() const { return int(SavedObjects.size()); }
    bool SaveObjectsNow = false; // the next activation puts the window into read-only mode
    int ButtonResult = 0;        // descendants' use
    QPointer<data::Query> MainTable;
    QPointer<QWidget> FirstTabField;
    bool NO_Insert = true;
    bool NO_Update = true;
    bool NO_Delete = true;
    // Runs inside the save's transaction after the changes are applied (true when
    // deleting); an error in it rolls the save back.
    std::function<void(bool deletando)> OnCommit;
    // Runs after the cached changes are discarded.
    std::function<void()> OnCancel;

    // The opening cycles, on the list window's query.
    void NovoRegistro(data::Query &MTable);
    void AlteraRegistro(data::Query &MTable);
    void ConsultaRegistro(data::Query &MTable);

    // The overridable steps.
    virtual void Novo();
    virtual void Altera();
    virtual void Grava();
    virtual void Cancela();
    // Runs the exit step of the current field (its own check) before saving.
    void ExecutaOnExit();

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick() { close(); }

    // Whether the editor is showing a record only (consult or read-only opening).
    bool somenteLeitura() const { return m_somenteLeitura; }

protected:
    DetailGridBase(data::Database &db, int geracao, QWidget *parent);

    void FormShow() override;
    void FormActivate() override;
    // The close step: false keeps the window open.
    virtual bool FormClose();
    void closeEvent(QCloseEvent *e) override;

    // Deletes the current record of MTable in its own transaction (already confirmed).
    void excluiConfirmado(data::Query &MTable);
    void lerRestricoesDoUsuario();
    // Switches a control, menu item or grid off, remembering how it was.
    void desliga(QObject *objeto);
    void restauraEstados();
    void modoSomenteLeitura();
    data::Query &tabela() const;

    data::Database &m_db;
    const int m_geracao;

private:
    bool m_somenteLeitura = false;
    bool m_consulta = false;
};

// Record editors of the older generation.
class TF_DetailGrid2 : public DetailGridBase
{
    Q_OBJECT
public:
    explicit TF_DetailGrid2(data::Database &db, QWidget *parent = nullptr);
    // Asks, then deletes the list's current record.
    void ExcluiRegistro(data::Query &MTable);
};

// Record editors of the newer generation: the question before deleting may be answered by
// the caller, and the exit step of the current field runs from the buttons.
class TF_DetailGrid5 : public DetailGridBase
{
    Q_OBJECT
public:
    explicit TF_DetailGrid5(data::Database &db, QWidget *parent = nullptr);
    // With Pergunta false, Retorno is the answer (data::AnswerYes deletes).
    void ExcluiRegistro(data::Query &MTable, bool Pergunta = true, int Retorno = 0);
    // Sorts a sub-grid ascending by the clicked column.
    void CliqueTitulo(QAbstractItemView *grade, int coluna);
};

} // namespace ui
