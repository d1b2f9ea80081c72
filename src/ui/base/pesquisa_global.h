#pragma once

#include "janela_base.h"
#include "query.h"

#include <QPointer>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

namespace ui {

class GridModel;

// The word-search lookup: the caller sets the statement (with the parameter :WordSearch
// when word search is on), the result column and the search flag, then opens it. The
// typed word is always bound as a parameter.
class TF_PesquisaGlobal : public JanelaBase
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(data::Database &db, QWidget *parent = nullptr);
    ~TF_PesquisaGlobal() override;

    data::Query Query;
    int ResultField = 1; // 1-based column of the value returned
    bool WordSearch = false;
    QVariantList Results; // every column of the chosen row

    // Shows the lookup; on OK the value of the result column of the chosen row, otherwise
    // null.
    QVariant Open();
    // The chosen row's column at a 1-based index.
    QVariant GetResults(int index) const { return Results.value(index - 1); }

    void PesquisarClick();
    void OnCliqueTitulo(int coluna);
    void B_OKClick();
    void B_CancelaClick() { reject(); }

    bool previewKey(QWidget *foco, QKeyEvent *e) override;

    QWidget *Panel_Pesquisa = nullptr;
    QLineEdit *Word_Search = nullptr;
    QRadioButton *RB_Conteudo = nullptr;
    QRadioButton *RB_IniciadoPor = nullptr;
    QRadioButton *RB_FinalizadoPor = nullptr;
    QPushButton *B_Pesquisar = nullptr;
    QAction *Pesquisar1 = nullptr;
    QTableView *DBGrid1 = nullptr;
    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;

private:
    void ligaPalavra();
    void mostraColunas();

    ui::GridModel *m_modelo = nullptr;
};

// The module's shared instance, alive from module start to module end.
extern QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;

} // namespace ui
