#pragma once

#include "janela_base.h"
#include "query.h"

#include <QPointer>
#include <QVariantMap>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

namespace ui {

class GridModel;

// How a lookup opens: without the search panel, or with it.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// What the column-search lookups share: the caller's statement wrapped with the condition
// and ordering markers, a search on one of its columns by an operator and a case rule (the
// value always bound, never written into the text), sorting by a title click.
class PesquisaPorColuna : public JanelaBase
{
    Q_OBJECT
public:
    ~PesquisaPorColuna() override;

    data::Query Query;
    int ResultField = 1;
    bool WordSearch = false;

    // Replaces the condition by the one of the search panel and reopens; the lookups of the
    // newer generation accept a single row at once.
    void Pesquisar();
    void CliqueTitulo(int coluna);
    virtual void B_OKClick() { accept(); }
    void B_CancelaClick() { reject(); }

    bool previewKey(QWidget *foco, QKeyEvent *e) override;

    QWidget *Panel_Pesquisa = nullptr;
    QComboBox *ComboBox1 = nullptr; // the column searched
    QComboBox *ComboBox2 = nullptr; // the operator
    QLineEdit *Edit_Pesquisa = nullptr;
    QRadioButton *RB_Maiusculas = nullptr;
    QRadioButton *RB_Minusculas = nullptr;
    QRadioButton *RB_Identico = nullptr;
    QPushButton *B_Pesquisar = nullptr;
    QAction *Pesquisar1 = nullptr;
    QTableView *DBGrid1 = nullptr;
    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;

protected:
    enum class Variante { Global2, Global5, MultiplaSelecao };
    PesquisaPorColuna(data::Database &db, Variante variante, QWidget *parent);

    // Opens the statement and prepares the panel: style, default operator (1-based in the
    // operator list) and default search column (1-based among the caller's columns).
    void prepara(const QString &comando, pgStyle estilo, int operadorPadrao, int colunaPadrao,
                 const QVariantMap &parametros);
    // Columns the caller sees (the tick column and hidden ones left out).
    virtual QStringList colunasDoChamador() const;
    virtual void mostraColunas();
    void setModelo(ui::GridModel *modelo);

    Variante m_variante;
    ui::GridModel *m_modelo = nullptr;
    QStringList m_colunas;            // the statement's columns, as last opened
    QVector<data::FieldType> m_tipos; // and their kinds
};

// Single choice; the search panel's Enter searches and moves to the grid.
class TF_PesquisaGlobal2 : public PesquisaPorColuna
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(data::Database &db, QWidget *parent = nullptr);
    // On OK the value of the result column (1-based) of the chosen row, otherwise null.
    // The caller's own values for parameters of its statement go in parametros.
    QVariant Open(const QString &texto, int resultColumn, pgStyle estilo = pgWordSearch,
                  int operadorPadrao = 1, int colunaPadrao = 1, const QVariantMap &parametros = {});
};

// Single choice; a search that finds one row chooses it.
class TF_PesquisaGlobal5 : public PesquisaPorColuna
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(data::Database &db, QWidget *parent = nullptr);
    QVariant Open(const QString &texto, int resultColumn, const QString &colunaOrdem = {},
                  pgStyle estilo = pgWordSearch, int operadorPadrao = 1, int colunaPadrao = 1,
                  const QVariantMap &parametros = {});

protected:
    void mostraColunas() override;
};

// The report-parameter lookup: the same lookup, kept as a separate shared instance.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(data::Database &db, QWidget *parent = nullptr);
};

// The module's shared instances, alive from module start to module end.
extern QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
extern QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
extern QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

} // namespace ui
