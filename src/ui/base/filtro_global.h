#pragma once

#include "filter_dialogs.h"
#include "query.h"

#include <QHash>

#include <chrono>
#include <functional>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ui {

// The filter dialog of the entry lists: a condition and an ordering over the list's own
// columns. The condition may also be typed by hand, within the rules of condicao_filtro.h
// (what the buttons write, combined); the statements built from it run read-only and
// under a time limit, so it can select but never write nor hold the window.
class TF_FiltroGlobal : public TFilter5
{
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(data::Database &db, QWidget *parent = nullptr);

    QString SQL_MAINTABLE;  // the list's initial statement
    QString CONDICAO_EXTRA; // the program's own condition, never shown
    QString StrWhere;       // the condition the dialog opened with
    QString ResultCommand;  // the statement produced
    int ParametersCount = 0;
    QVector<data::Param> ParametersValues;
    data::Query *MTable = nullptr;

    // The condition and ordering to start from (the list's last ones).
    void setCriterio(const QString &criterio);
    QString criterio() const;
    void setOrdenacao(const QStringList &entradas);
    QStringList ordenacao() const;

    // The statement the list should run: with the hidden flag the OK step runs at once
    // (the program applies a condition of its own); otherwise the dialog is shown. Cancel,
    // or a condition that does not pass, leaves the list's statement as it is.
    QString Filtro(data::Query &lista, bool oculto);

    // The OK step: builds and checks the statement; false (with a message) when it fails.
    bool executaOK();
    void B_OKClick() override;

    // The condition buttons.
    void operadorClick(const QString &operador);
    void likeClick(int modo);
    void periodoClick();
    void adicionaTexto(const QString &texto);
    // The ordering buttons.
    void adicionaOrdemClick();
    void removeOrdemClick();

    QTabWidget *PageControl1 = nullptr;
    QListWidget *ListFieldWhere = nullptr;
    QPlainTextEdit *MemoWhere = nullptr;
    QPushButton *B_Limpar = nullptr;
    QPushButton *B_Restaurar = nullptr;
    QListWidget *ListFieldOrder = nullptr;
    QListWidget *ListFieldOrderSelect = nullptr;
    QCheckBox *CheckBoxDecrescente = nullptr;
    QPushButton *B_Adiciona = nullptr;
    QPushButton *B_Remove = nullptr;

private:
    QWidget *criaPaginaCriterio();
    QWidget *criaPaginaClassificacao();
    void leColunas(data::Query &lista);
    QString colunaSelecionada() const;
    QString mensagem(int falha) const;
    void erro(const QString &texto);

    data::Database &m_db;
    QStringList m_colunas;
    QHash<QString, data::FieldType> m_tipos;
};

} // namespace ui
