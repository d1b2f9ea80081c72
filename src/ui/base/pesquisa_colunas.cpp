/*
 * Builds the column-search lookup dialogs: a search panel (column, operator, value, case rule)
 * above a grid bound to Query, two single-choice variants, and their shared instance pointers.
 * prepara opens the caller's statement, records its column names and kinds, fills the column box
 * and applies the defaults. Pesquisar rebuilds the statement text from trocaCondicao and binds the
 * typed value to ParametroPesquisa before reopening, and a header click rebuilds the ordering with
 * ordenaPesquisa. The Variante fixed at construction changes the operator order, the button label,
 * whether ROWID is offered, and whether Enter in the panel or a single hit accepts. Each Open runs
 * prepara, shows the dialog modally and closes Query on leaving through a scope guard.
 */
#include "pesquisa_colunas.h"

#include "db_error.h"
#include "grid_model.h"
#include "guard.h"
#include "keyboard.h"
#include "qt_prompter.h"
#include "sql_edit.h"

#include <QComboBox>
#include <QGridLayout>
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

// A QPointer turns null once its object is destroyed, so callers can test these before use.
QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

namespace {

// The operators of each generation, in their order (the default is given by position).
QStringList operadores(bool geracao2)
{
    // With operadorPadrao 1, Global2 starts on "Contendo", while Global5 and the multi-select
    // start on "Iniciado".
    if (geracao2)
        return {
            QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

// Case-insensitive, so "rowid" and "RowId" also match.
bool ehRowid(const QString &nome)
{
    return nome.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0;
}

} // namespace

PesquisaPorColuna::PesquisaPorColuna(data::Database &db, Variante variante, QWidget *parent)
    : JanelaBase(parent), Query(db), m_variante(variante)
{
    setWindowTitle(tr("Pesquisa"));
    setRegraEnter(false, false);
    setRedimensionavel(true);
    adicionaOkCancela(
        B_OK, B_Cancela, [this] { B_OKClick(); }, [this] { B_CancelaClick(); });

    // Only Global2 counts as the newer generation; the multi-select takes the Global5 operator
    // order, label and empty-box rule.
    const bool geracao2 = variante == Variante::Global2;
    Panel_Pesquisa = new QWidget(Panel_Client);
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    ComboBox1 = new QComboBox(Panel_Pesquisa);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(150);
    ComboBox2 = new QComboBox(Panel_Pesquisa);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Only the three word operators get translated display text; the item data is always the
    // untranslated operator, and that data is what Pesquisar passes to predicadoPesquisa, so
    // translation never changes the query.
    for (const QString &op : operadores(geracao2))
        ComboBox2->addItem(op == QLatin1String("Contendo")     ? tr("Contendo")
                           : op == QLatin1String("Iniciado")   ? tr("Iniciado")
                           : op == QLatin1String("Finalizado") ? tr("Finalizado")
                                                               : op,
                           op);
    Edit_Pesquisa = new QLineEdit(Panel_Pesquisa);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    RB_Maiusculas = new QRadioButton(tr("&Maiúsculas"), Panel_Pesquisa);
    RB_Maiusculas->setObjectName(QStringLiteral("RB_Maiusculas"));
    // Pesquisar also falls back to Maiusculas when neither other button is checked.
    RB_Maiusculas->setChecked(true);
    RB_Minusculas = new QRadioButton(tr("Mi&núsculas"), Panel_Pesquisa);
    RB_Minusculas->setObjectName(QStringLiteral("RB_Minusculas"));
    RB_Identico = new QRadioButton(tr("&Idêntico"), Panel_Pesquisa);
    RB_Identico->setObjectName(QStringLiteral("RB_Identico"));
    B_Pesquisar = new QPushButton(geracao2 ? tr("&Pesquisar") : tr("&Localizar"), Panel_Pesquisa);
    B_Pesquisar->setObjectName(QStringLiteral("B_Pesquisar"));
    B_Pesquisar->setAutoDefault(false);
    if (!geracao2)
        B_Pesquisar->setToolTip(tr("Localiza um registro"));
    connect(B_Pesquisar, &QPushButton::clicked, this, guarded([this] { Pesquisar(); }));
    if (!geracao2) {
        // nothing to look for while the box is empty
        B_Pesquisar->setEnabled(false);
        // F3 and Enter reach Pesquisar without this check; only the button follows the box.
        connect(Edit_Pesquisa, &QLineEdit::textChanged, this,
                [this](const QString &t) { B_Pesquisar->setEnabled(!t.isEmpty()); });
    }

    auto *grade = new QGridLayout(Panel_Pesquisa);
    grade->setContentsMargins(0, 0, 0, 6);
    grade->addWidget(new QLabel(tr("Campo"), Panel_Pesquisa), 0, 0);
    grade->addWidget(new QLabel(tr("Operador"), Panel_Pesquisa), 0, 1);
    grade->addWidget(new QLabel(tr("Valor"), Panel_Pesquisa), 0, 2);
    grade->addWidget(ComboBox1, 1, 0);
    grade->addWidget(ComboBox2, 1, 1);
    grade->addWidget(Edit_Pesquisa, 1, 2);
    grade->addWidget(B_Pesquisar, 1, 3);
    auto *caixas = new QHBoxLayout;
    caixas->addWidget(RB_Maiusculas);
    caixas->addWidget(RB_Minusculas);
    caixas->addWidget(RB_Identico);
    caixas->addStretch();
    grade->addLayout(caixas, 2, 0, 1, 4);
    grade->setColumnStretch(2, 1);

    DBGrid1 = new QTableView(Panel_Client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        // in the multi-select the first column is the tick box: clicking it ticks, not chooses
        if (m_variante == Variante::MultiplaSelecao && i.column() == 0)
            return;
        guard([this] { B_OKClick(); });
    });
    // The section number indexes the model's columns, which can differ from the query's fields, so
    // CliqueTitulo maps it back through the field name.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int secao) { guard([&] { CliqueTitulo(secao); }); });

    layoutCliente()->addWidget(Panel_Pesquisa);
    layoutCliente()->addWidget(DBGrid1, 1);

    auto *menu = new QMenu(this);
    Pesquisar1 = adicionaItem(menu, QStringLiteral("Pesquisar1"), tr("&Pesquisar"),
                              {QKeySequence(Qt::Key_F3)}, [this] { Pesquisar(); });
    setPopupMenu(this, menu);
    resize(640, 440);
}

PesquisaPorColuna::~PesquisaPorColuna()
{
    // Closes the statement left open by a lookup whose dialog never reached Open's scope guard.
    Query.close();
}

void PesquisaPorColuna::setModelo(ui::GridModel *modelo)
{
    m_modelo = modelo;
    // Must run before prepara, since mostraColunas dereferences m_modelo; each subclass
    // constructor calls it once.
    m_modelo->bindView(DBGrid1);
    preparaGrade(DBGrid1);
}

QStringList PesquisaPorColuna::colunasDoChamador() const
{
    return m_colunas;
}

// The base shows every statement column, with the field name as both field and title.
void PesquisaPorColuna::mostraColunas()
{
    QList<ui::GridColumn> colunas;
    for (const QString &nome : m_colunas)
        colunas.append({nome, nome, {}});
    m_modelo->setColumns(colunas);
}

void PesquisaPorColuna::prepara(const QString &comando, pgStyle estilo, int operadorPadrao,
                                int colunaPadrao, const QVariantMap &parametros)
{
    // Clears the previous run's dialog result, so previewKey's Accepted test after a search starts
    // from zero.
    setResult(0);
    Query.close();
    Query.setSql(comando);
    // a shared lookup keeps nothing of its previous caller
    for (data::Param &p : Query.params()) {
        p.value = QVariant();
        p.dataType = data::FieldType::Auto;
    }
    // Keys that name no parameter of the statement are skipped without error.
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        if (data::Param *p = Query.findParam(it.key()))
            p->value = it.value();
    Query.open();
    // m_colunas and m_tipos stay parallel by index; Pesquisar finds a column's kind through the
    // position of its name.
    m_colunas = Query.fieldNames();
    m_tipos.clear();
    for (int i = 0; i < Query.fieldCount(); ++i)
        m_tipos.append(Query.fieldType(i));
    mostraColunas();

    // With pgSingle, the panel and button are hidden, F3 is disabled and Pesquisar returns at
    // once.
    WordSearch = estilo == pgWordSearch;
    Panel_Pesquisa->setVisible(WordSearch);
    B_Pesquisar->setVisible(WordSearch);
    Pesquisar1->setEnabled(WordSearch);
    if (!WordSearch)
        return;
    const QStringList campos = colunasDoChamador();
    ComboBox1->clear();
    // ROWID is offered as a search column only in Global2.
    for (const QString &c : campos)
        if (!(m_variante != Variante::Global2 && ehRowid(c)))
            ComboBox1->addItem(c, c);
    // the default column counts the caller's columns, whatever the box leaves out
    const QString padrao = campos.value(colunaPadrao - 1);
    const int i = ComboBox1->findData(padrao);
    ComboBox1->setCurrentIndex(i >= 0 ? i : 0);
    // ComboBox2 is never cleared, so an out-of-range number keeps whatever operator the previous
    // open left selected.
    if (operadorPadrao >= 1 && operadorPadrao <= ComboBox2->count())
        ComboBox2->setCurrentIndex(operadorPadrao - 1);
}

void PesquisaPorColuna::Pesquisar()
{
    if (!WordSearch)
        return;
    const QString coluna = ComboBox1->currentData().toString();
    const int indice = int(m_colunas.indexOf(coluna));
    // Fails when the box is empty, for example when the statement has no columns or only ROWID
    // outside Global2, because currentData is then invalid and converts to an empty name.
    if (indice < 0)
        throw data::AppError(tr("Selecione o campo da pesquisa."));
    const Caixa caixa = RB_Minusculas->isChecked() ? Caixa::Minusculas
                        : RB_Identico->isChecked() ? Caixa::Identico
                                                   : Caixa::Maiusculas;
    const Predicado p =
        predicadoPesquisa(coluna, m_tipos.value(indice), ComboBox2->currentData().toString(), caixa,
                          Edit_Pesquisa->text());
    {
        // The wait cursor is scoped to the rewrite and reopen, so it is gone before a single hit
        // calls B_OKClick.
        CursorEspera espera;
        // The new text is built from the statement as it stands and the predicate's line; the
        // value itself travels only through the bound parameter.
        Query.setSql(trocaCondicao(Query.sql(), p.linha).join(u'\n'));
        data::Param &valor = Query.paramByName(ParametroPesquisa);
        valor.value = p.valor;
        valor.dataType = data::FieldType::Auto; // read by the server as the column needs
        Query.open();
    }
    // Global2 leaves the results for the user to pick. The others accept a single hit, move to the
    // first row on two or more, and stay open with an empty grid on none.
    if (m_variante == Variante::Global2)
        return;
    if (Query.recordCount() == 1)
        B_OKClick();
    else if (Query.recordCount() >= 2)
        Query.first();
}

void PesquisaPorColuna::CliqueTitulo(int coluna)
{
    const QList<ui::GridColumn> &colunas = m_modelo->columns();
    // Model columns with no field name are ignored.
    if (coluna < 0 || coluna >= colunas.size() || colunas[coluna].field.isEmpty())
        return;
    // Maps the model column to the query's field index, because the model may hide fields such as
    // ROWID.
    const int indice = Query.findField(colunas[coluna].field);
    if (indice < 0)
        return;
    CursorEspera espera;
    Query.setSql(ordenaPesquisa(Query.sql(), Query.fieldNames()[indice]).join(u'\n'));
    Query.open();
}

bool PesquisaPorColuna::previewKey(QWidget *foco, QKeyEvent *e)
{
    // Shortcuts such as F3 are tried before any key below.
    if (disparaAtalho(foco, e))
        return true;
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        B_CancelaClick();
        return true;
    }
    // Enter on the keypad counts; Enter with any other modifier falls to default handling.
    if (!ehEnter(e) || (e->modifiers() & ~Qt::KeypadModifier))
        return false;
    const bool noPainel = Panel_Pesquisa->isVisible() && Panel_Pesquisa->isAncestorOf(foco);
    // Global2 searches on Enter anywhere inside the visible panel; the others only from the value
    // box. Enter anywhere else accepts the current row.
    const bool buscaComEnter = m_variante == Variante::Global2 ? noPainel : foco == Edit_Pesquisa;
    if (buscaComEnter) {
        Pesquisar();
        // Moves focus to the grid unless the search already accepted a single hit and closed the
        // dialog.
        if (isVisible() && result() != QDialog::Accepted)
            DBGrid1->setFocus();
        return true;
    }
    B_OKClick();
    return true;
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(data::Database &db, QWidget *parent)
    : PesquisaPorColuna(db, Variante::Global2, parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    setModelo(new ui::GridModel(&Query, this));
}

QVariant TF_PesquisaGlobal2::Open(const QString &texto, int resultColumn, pgStyle estilo,
                                  int operadorPadrao, int colunaPadrao,
                                  const QVariantMap &parametros)
{
    // ResultField is 1-based over all statement columns, so Open reads currentValue(ResultField -
    // 1).
    ResultField = resultColumn;
    prepara(comandoPesquisa(texto), estilo, operadorPadrao, colunaPadrao, parametros);
    if (WordSearch)
        Edit_Pesquisa->setFocus();
    else
        DBGrid1->setFocus();
    // The return expression is evaluated before this guard runs, so the value is read from the
    // still-open query.
    const auto fecha = qScopeGuard([this] { Query.close(); });
    // Null when cancelled, when the query is not active, or when there is no current row.
    if (runModal(*this) != QDialog::Accepted || !Query.active() || Query.recNo() < 0)
        return {};
    return Query.currentValue(ResultField - 1);
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(data::Database &db, QWidget *parent)
    : PesquisaPorColuna(db, Variante::Global5, parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    setModelo(new ui::GridModel(&Query, this));
}

// m_colunas still holds ROWID, so ResultField, the default column and the search index keep
// counting it.
void TF_PesquisaGlobal5::mostraColunas()
{
    // a row identifier is for the program, not for the person
    QList<ui::GridColumn> colunas;
    for (const QString &nome : m_colunas)
        if (!ehRowid(nome))
            colunas.append({nome, nome, {}});
    m_modelo->setColumns(colunas);
}

QVariant TF_PesquisaGlobal5::Open(const QString &texto, int resultColumn,
                                  const QString &colunaOrdem, pgStyle estilo, int operadorPadrao,
                                  int colunaPadrao, const QVariantMap &parametros)
{
    ResultField = resultColumn;
    prepara(comandoPesquisa(texto, colunaOrdem), estilo, operadorPadrao, colunaPadrao, parametros);
    if (WordSearch) {
        Edit_Pesquisa->setFocus();
        // The box keeps the previous open's text, and selecting it lets new typing replace it.
        Edit_Pesquisa->selectAll();
    } else {
        DBGrid1->setFocus();
    }
    const auto fecha = qScopeGuard([this] { Query.close(); });
    if (runModal(*this) != QDialog::Accepted || !Query.active() || Query.recNo() < 0)
        return {};
    return Query.currentValue(ResultField - 1);
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(data::Database &db, QWidget *parent)
    : TF_PesquisaGlobal5(db, parent)
{
    // Differs from its base only in object name; the separate class backs its own shared instance.
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
}

} // namespace ui
