/*
 * Implements the word-search lookup dialog, a text box with three match modes above a grid bound
 * to Query, plus its shared instance pointer. The caller sets Query's statement, ResultField and
 * WordSearch, then calls Open. Open binds the WordSearch parameter from the text and mode through
 * padraoPalavra, opens the query, runs the dialog modally and, on OK, copies every column of the
 * current row into Results. PesquisarClick rebinds and reopens the same statement. A header click
 * rebuilds the ordering with ordenaPesquisaGlobal and, when that fails to open, reports it and
 * reopens the previous text. Open closes Query before it returns.
 */
#include "pesquisa_global.h"

#include "db_error.h"
#include "grid_model.h"
#include "guard.h"
#include "keyboard.h"
#include "prompter.h"
#include "qt_prompter.h"
#include "sql_edit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

namespace ui {

QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;

TF_PesquisaGlobal::TF_PesquisaGlobal(data::Database &db, QWidget *parent)
    : JanelaBase(parent), Query(db)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    setWindowTitle(tr("Pesquisa"));
    setRegraEnter(false, false);
    setRedimensionavel(true);
    adicionaOkCancela(
        B_OK, B_Cancela, [this] { B_OKClick(); }, [this] { B_CancelaClick(); });

    Panel_Pesquisa = new QWidget(Panel_Client);
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    Word_Search = new QLineEdit(Panel_Pesquisa);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RB_Conteudo = new QRadioButton(tr("Conteúdo"), Panel_Pesquisa);
    RB_Conteudo->setObjectName(QStringLiteral("RB_Conteudo"));
    RB_Conteudo->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RB_Conteudo->setChecked(true);
    RB_IniciadoPor = new QRadioButton(tr("Iniciado por"), Panel_Pesquisa);
    RB_IniciadoPor->setObjectName(QStringLiteral("RB_IniciadoPor"));
    RB_IniciadoPor->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RB_FinalizadoPor = new QRadioButton(tr("Finalizado por"), Panel_Pesquisa);
    RB_FinalizadoPor->setObjectName(QStringLiteral("RB_FinalizadoPor"));
    RB_FinalizadoPor->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
    B_Pesquisar = new QPushButton(tr("&Pesquisar"), Panel_Pesquisa);
    B_Pesquisar->setObjectName(QStringLiteral("B_Pesquisar"));
    B_Pesquisar->setAutoDefault(false);
    connect(B_Pesquisar, &QPushButton::clicked, this, guarded([this] { PesquisarClick(); }));

    auto *linha = new QHBoxLayout;
    linha->addWidget(Word_Search, 1);
    linha->addWidget(B_Pesquisar);
    auto *modos = new QHBoxLayout;
    modos->addWidget(RB_Conteudo);
    modos->addWidget(RB_IniciadoPor);
    modos->addWidget(RB_FinalizadoPor);
    modos->addStretch();
    auto *painel = new QVBoxLayout(Panel_Pesquisa);
    painel->setContentsMargins(0, 0, 0, 6);
    painel->addLayout(linha);
    painel->addLayout(modos);

    DBGrid1 = new QTableView(Panel_Client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The model is created here, so this class needs no setModelo step.
    m_modelo = new ui::GridModel(&Query, this);
    m_modelo->bindView(DBGrid1);
    preparaGrade(DBGrid1);
    // A double click accepts the current row, in any column.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, guarded([this] { B_OKClick(); }));
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int secao) { guard([&] { OnCliqueTitulo(secao); }); });

    layoutCliente()->addWidget(Panel_Pesquisa);
    layoutCliente()->addWidget(DBGrid1, 1);

    auto *menu = new QMenu(this);
    Pesquisar1 = adicionaItem(menu, QStringLiteral("Pesquisar1"), tr("&Pesquisar"),
                              {QKeySequence(Qt::Key_F3)}, [this] { PesquisarClick(); });
    setPopupMenu(this, menu);
    resize(600, 420);
}

TF_PesquisaGlobal::~TF_PesquisaGlobal()
{
    Query.close();
}

// Rebuilt after each open, so the grid follows the columns of whatever statement ran last.
void TF_PesquisaGlobal::mostraColunas()
{
    QList<ui::GridColumn> colunas;
    for (const QString &nome : Query.fieldNames())
        colunas.append({nome, nome, {}});
    m_modelo->setColumns(colunas);
}

void TF_PesquisaGlobal::ligaPalavra()
{
    // With no other button checked, the mode is Conteudo.
    const ModoPalavra modo = RB_IniciadoPor->isChecked()     ? ModoPalavra::IniciadoPor
                             : RB_FinalizadoPor->isChecked() ? ModoPalavra::FinalizadoPor
                                                             : ModoPalavra::Conteudo;
    data::Param &p = Query.paramByName(QStringLiteral("WordSearch"));
    // The word is always bound as a string, whatever the column's kind.
    p.dataType = data::FieldType::String;
    p.value = padraoPalavra(modo, Word_Search->text());
}

QVariant TF_PesquisaGlobal::Open()
{
    // Cleared first, so after a cancel GetResults returns null for every index.
    Results.clear();
    Pesquisar1->setEnabled(WordSearch);
    // Cleared on each open, so the first query binds the pattern padraoPalavra builds from an
    // empty word.
    Word_Search->clear();
    Panel_Pesquisa->setVisible(WordSearch);
    Query.close();
    // Only a word-search statement gets the parameter bound, so only such statements need
    // :WordSearch.
    if (WordSearch) {
        Word_Search->setFocus();
        ligaPalavra();
    } else {
        DBGrid1->setFocus();
    }
    Query.open();
    mostraColunas();
    const int r = runModal(*this);
    QVariant resultado;
    if (r == QDialog::Accepted && Query.active() && Query.recNo() >= 0) {
        for (int i = 0; i < Query.fieldCount(); ++i)
            Results.append(Query.currentValue(i));
        // An out-of-range ResultField yields a null value through value().
        resultado = Results.value(ResultField - 1);
    }
    Query.close();
    return resultado;
}

void TF_PesquisaGlobal::PesquisarClick()
{
    if (!WordSearch)
        return;
    CursorEspera espera;
    // Closed before rebinding, so the new value reaches the reopened query.
    Query.close();
    ligaPalavra();
    Query.open();
    mostraColunas();
}

void TF_PesquisaGlobal::OnCliqueTitulo(int coluna)
{
    if (coluna < 0 || coluna >= Query.fieldCount())
        return;
    // The text and parameter values are copied before the rewrite and put back after each setSql,
    // so the bound word survives both the new ordering and the fallback.
    const QString anterior = Query.sqlText();
    const QVector<data::Param> valores = Query.params();
    auto restauraValores = [&] {
        for (const data::Param &p : valores)
            if (data::Param *d = Query.findParam(p.name)) {
                d->value = p.value;
                d->dataType = p.dataType;
            }
    };
    CursorEspera espera;
    // Indexing fieldNames by the header section relies on mostraColunas showing every field in
    // order.
    Query.setSql(ordenaPesquisaGlobal(anterior, Query.fieldNames()[coluna]));
    restauraValores();
    // Only DbError is caught; if reopening the previous text also fails, that error leaves this
    // method.
    try {
        Query.open();
    } catch (const data::DbError &e) {
        qWarning("title click on the lookup failed: %s", e.what());
        data::prompter().message(data::MessageKind::Error, tr("Erro no filtro!"), {data::AnswerOk});
        Query.setSql(anterior);
        restauraValores();
        Query.open();
        return;
    }
    mostraColunas();
}

void TF_PesquisaGlobal::B_OKClick()
{
    accept();
}

bool TF_PesquisaGlobal::previewKey(QWidget *foco, QKeyEvent *e)
{
    // With the grid focused, Enter accepts and Escape cancels, whatever the modifiers.
    if (gradeDe(foco) == DBGrid1) {
        if (ehEnter(e)) {
            B_OKClick();
            return true;
        }
        if (e->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    } else if (ehEnter(e) && Panel_Pesquisa->isAncestorOf(foco)) {
        PesquisarClick();
        DBGrid1->setFocus();
        return true;
    }
    // Every other key goes to the base handling.
    return JanelaBase::previewKey(foco, e);
}

} // namespace ui
