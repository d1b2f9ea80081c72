/*
 * The filter dialog: one tab builds a condition from the list's columns with operator buttons, and
 * another chooses the ordering. The caller sets SQL_MAINTABLE, CONDICAO_EXTRA, the criterion and
 * the ordering, then calls Filtro with the list's query. Filtro reads that query's parameters and
 * columns, fills both field lists, and either runs the OK step directly (hidden) or shows the
 * dialog modally. It returns the new statement only when the OK step accepted it, and otherwise
 * the query's current text. The operator, like and period buttons only append text to the
 * criterion, and executaOK is the single place where that text is checked and turned into a
 * statement.
 */
#include "filtro_global.h"

#include "condicao_filtro.h"
#include "db_error.h"
#include "guard.h"
#include "prompter.h"
#include "qt_prompter.h"
#include "sql_edit.h"
#include "sql_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// autoDefault is off so Enter never presses one of these buttons; the click handler runs through
// guarded.
QPushButton *botao(QWidget *pai, const QString &nome, const QString &texto, const QString &dica,
                   std::function<void()> acao)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setToolTip(dica);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, pai, guarded(std::move(acao)));
    return b;
}

// Single selection throughout. The caller chooses sorting: the chosen-ordering list stays unsorted
// because its order is the ordering.
QListWidget *lista(QWidget *pai, const QString &nome, bool ordenada)
{
    auto *l = new QListWidget(pai);
    l->setObjectName(nome);
    l->setSortingEnabled(ordenada);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

// The suffix, leading space included, marks a descending entry in the ordering list, as in "NOME
// desc".
const QString kDesc = QStringLiteral(" desc");

} // namespace

TF_FiltroGlobal::TF_FiltroGlobal(data::Database &db, QWidget *parent) : TFilter5(parent), m_db(db)
{
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    setWindowTitle(tr("Filtro"));
    PageControl1 = new QTabWidget(Panel_Client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(criaPaginaCriterio(), tr("Critério de Seleção"));
    PageControl1->addTab(criaPaginaClassificacao(), tr("Classificação"));
    layoutCliente()->addWidget(PageControl1);
    resize(640, 420);
}

QWidget *TF_FiltroGlobal::criaPaginaCriterio()
{
    auto *pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("TabCriterio"));
    ListFieldWhere = lista(pagina, QStringLiteral("ListFieldWhere"), true);
    MemoWhere = new QPlainTextEdit(pagina);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    // Limpar empties the criterion. Restaurar brings back StrWhere, the criterion as it stood when
    // Filtro opened the dialog.
    B_Limpar = botao(pagina, QStringLiteral("B_Limpar"), tr("&Limpar"), {},
                     [this] { MemoWhere->clear(); });
    B_Restaurar = botao(pagina, QStringLiteral("B_Restaurar"), tr("&Restaurar"), {},
                        [this] { MemoWhere->setPlainText(StrWhere); });

    auto *operadores = new QGroupBox(tr("Operadores"), pagina);
    operadores->setObjectName(QStringLiteral("GroupOperadores"));
    auto *grade = new QGridLayout(operadores);
    struct Op
    {
        QString nome, texto, dica;
        std::function<void()> acao;
    };
    const QList<Op> ops{
        {QStringLiteral("B_Igual"), QStringLiteral("="), tr("Igual"),
         [this] { operadorClick(QStringLiteral("=")); }},
        {QStringLiteral("B_Diferente"), QStringLiteral("<>"), tr("Diferente"),
         [this] { operadorClick(QStringLiteral("<>")); }},
        {QStringLiteral("B_Menor"), QStringLiteral("<"), tr("Menor"),
         [this] { operadorClick(QStringLiteral("<")); }},
        {QStringLiteral("B_Maior"), QStringLiteral(">"), tr("Maior"),
         [this] { operadorClick(QStringLiteral(">")); }},
        {QStringLiteral("B_MenorIgual"), QStringLiteral("<="), tr("Menor ou Igual"),
         [this] { operadorClick(QStringLiteral("<=")); }},
        {QStringLiteral("B_MaiorIgual"), QStringLiteral(">="), tr("Maior ou Igual"),
         [this] { operadorClick(QStringLiteral(">=")); }},
        {QStringLiteral("B_AbreParenteses"), QStringLiteral("("), tr("Abre Parênteses"),
         [this] { adicionaTexto(QStringLiteral(" ( ")); }},
        {QStringLiteral("B_FechaParenteses"), QStringLiteral(")"), tr("Fecha Parênteses"),
         [this] { adicionaTexto(QStringLiteral(" ) ")); }},
        {QStringLiteral("B_E"), tr("E"), {}, [this] { adicionaTexto(QStringLiteral(" AND ")); }},
        {QStringLiteral("B_Ou"), tr("OU"), {}, [this] { adicionaTexto(QStringLiteral(" OR ")); }},
    };
    // The ten operator buttons fill the grid two per row: for example i = 7 goes to row 3, column
    // 1, so rows 0 to 4 are used.
    for (int i = 0; i < ops.size(); ++i) {
        QPushButton *b = botao(operadores, ops[i].nome, ops[i].texto, ops[i].dica, ops[i].acao);
        b->setMinimumWidth(44);
        grade->addWidget(b, i / 2, i % 2);
    }
    const QList<Op> textos{
        {QStringLiteral("B_IniciadoPor"),
         tr("Iniciado por"),
         {},
         [this] { likeClick(int(ModoLike::IniciadoPor)); }},
        {QStringLiteral("B_Contendo"),
         tr("Contendo"),
         {},
         [this] { likeClick(int(ModoLike::Contendo)); }},
        {QStringLiteral("B_FinalizadoPor"),
         tr("Finalizado por"),
         {},
         [this] { likeClick(int(ModoLike::FinalizadoPor)); }},
        {QStringLiteral("B_Periodo"), tr("Período"), {}, [this] { periodoClick(); }},
    };
    // The like and period buttons start at row ops.size() / 2 = 5, below the operators, each
    // spanning both columns.
    for (int i = 0; i < textos.size(); ++i)
        grade->addWidget(botao(operadores, textos[i].nome, textos[i].texto, {}, textos[i].acao),
                         int(ops.size() / 2) + i, 0, 1, 2);

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(tr("Campos disponíveis"), pagina));
    esquerda->addWidget(ListFieldWhere, 1);
    auto *botoesMemo = new QHBoxLayout;
    botoesMemo->addStretch();
    botoesMemo->addWidget(B_Limpar);
    botoesMemo->addWidget(B_Restaurar);
    auto *centro = new QVBoxLayout;
    centro->addWidget(new QLabel(tr("Critério"), pagina));
    centro->addWidget(MemoWhere, 1);
    centro->addLayout(botoesMemo);
    auto *layout = new QHBoxLayout(pagina);
    layout->addLayout(esquerda, 2);
    layout->addLayout(centro, 3);
    layout->addWidget(operadores);
    return pagina;
}

QWidget *TF_FiltroGlobal::criaPaginaClassificacao()
{
    auto *pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("TabClassificacao"));
    ListFieldOrder = lista(pagina, QStringLiteral("ListFieldOrder"), true);
    ListFieldOrderSelect = lista(pagina, QStringLiteral("ListFieldOrderSelect"), false);
    CheckBoxDecrescente = new QCheckBox(tr("Decrescente"), pagina);
    CheckBoxDecrescente->setObjectName(QStringLiteral("CheckBoxDecrescente"));
    B_Adiciona = botao(pagina, QStringLiteral("B_Adiciona"), tr("&Adiciona >>"), {},
                       [this] { adicionaOrdemClick(); });
    B_Remove = botao(pagina, QStringLiteral("B_Remove"), tr("<< &Remove"), {},
                     [this] { removeOrdemClick(); });
    // A double-click does the same as the Adiciona or Remove button.
    connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this,
            guarded([this] { adicionaOrdemClick(); }));
    connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
            guarded([this] { removeOrdemClick(); }));

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(tr("Campos disponíveis"), pagina));
    esquerda->addWidget(ListFieldOrder, 1);
    auto *meio = new QVBoxLayout;
    meio->addStretch();
    meio->addWidget(B_Adiciona);
    meio->addWidget(B_Remove);
    meio->addWidget(CheckBoxDecrescente);
    meio->addStretch();
    auto *direita = new QVBoxLayout;
    direita->addWidget(new QLabel(tr("Classificar por"), pagina));
    direita->addWidget(ListFieldOrderSelect, 1);
    auto *layout = new QHBoxLayout(pagina);
    layout->addLayout(esquerda, 1);
    layout->addLayout(meio);
    layout->addLayout(direita, 1);
    return pagina;
}

// The setters must run before Filtro: Filtro reads the chosen ordering to decide which columns
// stay available, and it snapshots the criterion for Restaurar.
void TF_FiltroGlobal::setCriterio(const QString &criterio)
{
    MemoWhere->setPlainText(criterio);
}

QString TF_FiltroGlobal::criterio() const
{
    return MemoWhere->toPlainText();
}

void TF_FiltroGlobal::setOrdenacao(const QStringList &entradas)
{
    ListFieldOrderSelect->clear();
    ListFieldOrderSelect->addItems(entradas);
}

QStringList TF_FiltroGlobal::ordenacao() const
{
    QStringList out;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        out.append(ListFieldOrderSelect->item(i)->text());
    return out;
}

// An open query gives its columns directly. Otherwise the statement is wrapped with WHERE 1 = 0
// and run read-only, so the server returns the column names and types with no rows.
void TF_FiltroGlobal::leColunas(data::Query &lista)
{
    m_colunas.clear();
    m_tipos.clear();
    if (lista.active()) {
        for (int i = 0; i < lista.fieldCount(); ++i) {
            m_colunas.append(lista.fieldNames()[i]);
            m_tipos.insert(lista.fieldNames()[i], lista.fieldType(i));
        }
        return;
    }
    // a list not yet open: its columns as the server describes them, without reading rows
    const data::PreparedText p = data::rewriteParams(
        QStringLiteral("SELECT * FROM ( ") + lista.sqlText() + QStringLiteral("\n) X WHERE 1 = 0"));
    std::vector<data::BoundValue> valores;
    // Each parameter name that rewriteParams reports is bound by a case-insensitive match against
    // the list's parameters. There is no break, so the last match wins, and a name with no match
    // keeps a default BoundValue.
    for (const QString &nome : p.names) {
        data::BoundValue b;
        for (const data::Param &par : std::as_const(ParametersValues))
            if (par.name.compare(nome, Qt::CaseInsensitive) == 0)
                b = {par.value, par.dataType};
        valores.push_back(b);
    }
    const data::Result r = m_db.execReadOnly(QString::fromUtf8(p.text), valores);
    for (int i = 0; i < r.columnCount(); ++i) {
        m_colunas.append(r.columnNames()[i]);
        m_tipos.insert(r.columnNames()[i], r.columnType(i));
    }
}

// The list's parameters are copied, so later changes to the query do not reach the dialog. A
// column already chosen, plain or with " desc", is left out of the available list: a chosen "DATA
// desc" keeps DATA off it.
QString TF_FiltroGlobal::Filtro(data::Query &lista, bool oculto)
{
    MTable = &lista;
    ParametersValues = lista.params();
    ParametersCount = int(ParametersValues.size());
    leColunas(lista);

    ListFieldWhere->clear();
    ListFieldWhere->addItems(m_colunas);
    const QStringList escolhidas = ordenacao();
    ListFieldOrder->clear();
    for (const QString &c : std::as_const(m_colunas))
        if (!escolhidas.contains(c) && !escolhidas.contains(c + kDesc))
            ListFieldOrder->addItem(c);
    StrWhere = criterio();

    // Hidden mode shows no dialog; a refused condition gives back the query's current text, which
    // the caller reads as no change.
    if (oculto)
        return executaOK() ? ResultCommand : lista.sqlText();
    return runModal(*this) == QDialog::Accepted ? ResultCommand : lista.sqlText();
}

// The criterion may only name known columns. The statement built with the last argument true is
// run read-only as a check, and only a DbError is turned into a message. ResultCommand is stored,
// from the build without that argument, only after the check passes.
bool TF_FiltroGlobal::executaOK()
{
    // what a person typed may only be what the dialog's buttons write, combined
    const RecusaCondicao recusa = validaCondicaoFiltro(criterio(), m_colunas);
    if (!recusa.aceita()) {
        erro(tr("Erro no filtro!") + u'\r' + mensagemRecusa(recusa));
        return false;
    }
    const QString condicao = condicaoFiltro(criterio(), CONDICAO_EXTRA);
    const QString ordem = ordenacaoFiltro(ordenacao());
    const data::PreparedText p =
        data::rewriteParams(comandoFiltro(SQL_MAINTABLE, condicao, ordem, true));
    std::vector<data::BoundValue> valores;
    for (const QString &nome : p.names) {
        data::BoundValue b;
        for (const data::Param &par : std::as_const(ParametersValues))
            if (par.name.compare(nome, Qt::CaseInsensitive) == 0)
                b = {par.value, par.dataType};
        valores.push_back(b);
    }
    try {
        m_db.execReadOnly(QString::fromUtf8(p.text), valores);
    } catch (const data::DbError &e) {
        erro(tr("Erro no filtro!") + u'\r' +
             tr("Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.") + u'\r' + e.message());
        return false;
    }
    ResultCommand = comandoFiltro(SQL_MAINTABLE, condicao, ordem);
    return true;
}

// Focus is cleared first so the current field's exit handling runs before the criterion is read.
// On a refusal the dialog stays open for correction.
void TF_FiltroGlobal::B_OKClick()
{
    encerraCampoAtual();
    if (executaOK())
        accept();
}

// Maps a Literal failure code to its message; Nenhuma, meaning no failure, gives an empty string.
QString TF_FiltroGlobal::mensagem(int falha) const
{
    switch (Literal::Falha(falha)) {
    case Literal::DataInvalida:
        return tr("Data Inválida!") + QStringLiteral("\n\r") + tr("Estilo válido : DD/MM/AAAA");
    case Literal::NumeroInvalido:
        return tr("Valor numérico inválido!");
    case Literal::ValorInvalido:
        return tr("Valor inválido!");
    case Literal::NaoFiltravel:
        return tr("Este campo não pode ser usado no filtro.");
    case Literal::Nenhuma:
        break;
    }
    return {};
}

// A current item counts only while it is selected; a current but deselected column gives an empty
// name, which the buttons report as no field chosen.
QString TF_FiltroGlobal::colunaSelecionada() const
{
    const QListWidgetItem *item = ListFieldWhere->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void TF_FiltroGlobal::erro(const QString &texto)
{
    data::prompter().message(data::MessageKind::Error, texto, {data::AnswerOk});
}

// Text is always appended at the end, wherever the cursor was, and the cursor is then moved to the
// end.
void TF_FiltroGlobal::adicionaTexto(const QString &texto)
{
    MemoWhere->setPlainText(MemoWhere->toPlainText() + texto);
    MemoWhere->moveCursor(QTextCursor::End);
}

// Cancelling the prompt, or leaving it empty, adds nothing. A column missing from m_tipos is
// treated as a string. The value is turned into a literal for the column's type before it is
// appended, and a refused value shows the reason instead.
void TF_FiltroGlobal::operadorClick(const QString &operador)
{
    static const QHash<QString, const char *> titulos{
        {QStringLiteral("="), QT_TR_NOOP("Valor igual a")},
        {QStringLiteral("<>"), QT_TR_NOOP("Diferente de")},
        {QStringLiteral("<"), QT_TR_NOOP("Menor que")},
        {QStringLiteral(">"), QT_TR_NOOP("Maior que")},
        {QStringLiteral("<="), QT_TR_NOOP("Menor ou igual a")},
        {QStringLiteral(">="), QT_TR_NOOP("Maior ou igual a")},
    };
    const QString coluna = colunaSelecionada();
    if (coluna.isEmpty()) {
        erro(tr("Selecione um campo disponível!"));
        return;
    }
    const QString titulo = tr(titulos.value(operador, ""));
    QString valor;
    if (!data::prompter().inputText(titulo, titulo, valor) || valor.isEmpty())
        return;
    const Literal l = literalFiltro(valor, m_tipos.value(coluna, data::FieldType::String));
    if (!l.ok()) {
        erro(mensagem(l.falha));
        return;
    }
    adicionaTexto(condicaoComparacao(coluna, operador, l.texto));
}

// Unlike the comparison and period buttons, the value is not checked as a literal here;
// condicaoLike receives it raw with the column's type and the mode.
void TF_FiltroGlobal::likeClick(int modo)
{
    const QString coluna = colunaSelecionada();
    if (coluna.isEmpty()) {
        erro(tr("Nenhum campo foi selecionado !"));
        return;
    }
    const auto m = ModoLike(modo);
    const QString titulo = m == ModoLike::IniciadoPor ? tr("Iniciado por")
                           : m == ModoLike::Contendo  ? tr("Contendo")
                                                      : tr("Finalizado por");
    QString valor;
    if (!data::prompter().inputText(titulo, titulo, valor) || valor.isEmpty())
        return;
    adicionaTexto(condicaoLike(coluna, m_tipos.value(coluna, data::FieldType::String), m, valor));
}

// Both ends are asked in turn. A cancel, an empty value or an invalid literal at either step ends
// without appending anything. The first literal is the start and the second is the end.
void TF_FiltroGlobal::periodoClick()
{
    const QString coluna = colunaSelecionada();
    if (coluna.isEmpty()) {
        erro(tr("Selecione um campo disponível!"));
        return;
    }
    const data::FieldType tipo = m_tipos.value(coluna, data::FieldType::String);
    QStringList literais;
    for (const QString &titulo : {tr("Valor Inicial"), tr("Valor Final")}) {
        QString valor;
        if (!data::prompter().inputText(titulo, titulo, valor) || valor.isEmpty())
            return;
        const Literal l = literalFiltro(valor, tipo);
        if (!l.ok()) {
            erro(mensagem(l.falha));
            return;
        }
        literais.append(l.texto);
    }
    adicionaTexto(condicaoPeriodo(coluna, literais[0], literais[1]));
}

// The column moves from the available list to the chosen list. The checkbox state at the moment of
// adding decides the suffix, so NOME with Decrescente checked becomes "NOME desc".
void TF_FiltroGlobal::adicionaOrdemClick()
{
    QListWidgetItem *item = ListFieldOrder->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString nome = item->text();
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
    ListFieldOrderSelect->addItem(CheckBoxDecrescente->isChecked() ? nome + kDesc : nome);
}

// The " desc" suffix is removed before the column goes back, so the sorted available list always
// holds plain names.
void TF_FiltroGlobal::removeOrdemClick()
{
    QListWidgetItem *item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected())
        return;
    QString nome = item->text();
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
    if (nome.endsWith(kDesc))
        nome.chop(kDesc.size());
    ListFieldOrder->addItem(nome);
}

} // namespace ui
