/*
 * Implements the multi-select lookup on the column-search base. The statement from
 * comandoMultiplaSelecao carries a leading tick column, and ModeloSelecao shows that column as a
 * check box. Ticks are written into the query's rows with cached updates, so they stay in memory.
 * marca and marcado write and read field 0 of a row, and the three buttons sweep every row through
 * percorre. Open always shows the search panel, runs the dialog, collects the result column of the
 * ticked rows (or of the only row) as strings and closes Query through a scope guard.
 */
#include "pesquisa_multipla.h"

#include "db_error.h"
#include "grid_model.h"
#include "guard.h"
#include "qt_prompter.h"
#include "sql_edit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace ui {

namespace {

// Applied in mostraColunas; fields past the tenth stay in the query but get no grid column.
constexpr int kMaximoColunas = 10; // the tick column and nine of the caller's

// The grid's model with the first column as a tick box bound to SEL.
class ModeloSelecao : public ui::GridModel
{
public:
    ModeloSelecao(TF_PesquisaMultiplaSelecao *janela, data::Query *q)
        : ui::GridModel(q, janela), m_janela(janela)
    {
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Column 0 shows only its check state and no text.
        if (index.isValid() && index.column() == 0) {
            if (role == Qt::CheckStateRole)
                return m_janela->marcado(index.row()) ? Qt::Checked : Qt::Unchecked;
            return {};
        }
        return ui::GridModel::data(index, role);
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = ui::GridModel::flags(index);
        if (index.isValid() && index.column() == 0)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        // Only a check-state change on column 0 is accepted; other edits are refused.
        if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
            return false;
        // Stays false when the guarded call does not complete, telling the view the tick did not
        // change.
        bool feito = false;
        guard([&] {
            m_janela->marca(index.row(), value.toInt() == Qt::Checked);
            feito = true;
        });
        return feito;
    }

private:
    TF_PesquisaMultiplaSelecao *m_janela;
};

} // namespace

TF_PesquisaMultiplaSelecao::TF_PesquisaMultiplaSelecao(data::Database &db, QWidget *parent)
    : PesquisaPorColuna(db, Variante::MultiplaSelecao, parent)
{
    setObjectName(QStringLiteral("F_PesquisaMultiplaSelecao"));
    Query.setCachedUpdates(true); // ticks stay in memory
    setModelo(new ModeloSelecao(this, &Query));

    B_SelecionarTodos = new QPushButton(tr("Selecionar Todos"), Panel_Client);
    B_SelecionarTodos->setObjectName(QStringLiteral("B_SelecionarTodos"));
    B_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    B_DesmarcarTodos = new QPushButton(tr("Desmarcar Todos"), Panel_Client);
    B_DesmarcarTodos->setObjectName(QStringLiteral("B_DesmarcarTodos"));
    B_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    B_InverterSelecao = new QPushButton(tr("Inverter Seleção"), Panel_Client);
    B_InverterSelecao->setObjectName(QStringLiteral("B_InverterSelecao"));
    B_InverterSelecao->setToolTip(tr("Inverter Seleção"));
    for (QPushButton *b : {B_SelecionarTodos, B_DesmarcarTodos, B_InverterSelecao})
        b->setAutoDefault(false);
    connect(B_SelecionarTodos, &QPushButton::clicked, this,
            guarded([this] { SelecionarTodosClick(); }));
    connect(B_DesmarcarTodos, &QPushButton::clicked, this,
            guarded([this] { DesmarcarTodosClick(); }));
    connect(B_InverterSelecao, &QPushButton::clicked, this,
            guarded([this] { InverterSelecaoClick(); }));
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(B_SelecionarTodos);
    botoes->addWidget(B_DesmarcarTodos);
    botoes->addWidget(B_InverterSelecao);
    botoes->addStretch();
    layoutCliente()->addLayout(botoes);
}

QStringList TF_PesquisaMultiplaSelecao::colunasDoChamador() const
{
    // Drops the tick column, so the column box and colunaPadrao count the caller's columns:
    // colunaPadrao 1 selects statement field 1.
    return m_colunas.mid(1);
}

void TF_PesquisaMultiplaSelecao::mostraColunas()
{
    QList<ui::GridColumn> colunas;
    for (int i = 0; i < m_colunas.size() && i < kMaximoColunas; ++i)
        colunas.append({m_colunas[i], i == 0 ? QString() : m_colunas[i], {}});
    m_modelo->setColumns(colunas);
    DBGrid1->setColumnWidth(0, 28);
}

bool TF_PesquisaMultiplaSelecao::marcado(int linha) const
{
    // A row counts as ticked only when field 0 is exactly 1; null or any other value reads as
    // unticked.
    return Query.value(linha, 0).toLongLong() == 1;
}

void TF_PesquisaMultiplaSelecao::marca(int linha, bool valor)
{
    // Out-of-range rows and an inactive query are ignored without error.
    if (!Query.active() || linha < 0 || linha >= Query.recordCount())
        return;
    // Moves the current row; each tick is its own edit and post.
    Query.setRecNo(linha);
    Query.edit();
    Query.setCurrentValue(0, valor ? 1 : 0);
    Query.post();
}

template <typename F> void TF_PesquisaMultiplaSelecao::percorre(F novoValor)
{
    if (!Query.active())
        return;
    // The current row is restored after the sweep, since marca moves it on every row.
    const int atual = Query.recNo();
    for (int i = 0; i < Query.recordCount(); ++i)
        marca(i, novoValor(marcado(i)));
    Query.setRecNo(atual);
}

void TF_PesquisaMultiplaSelecao::SelecionarTodosClick()
{
    percorre([](bool) { return true; });
}
void TF_PesquisaMultiplaSelecao::DesmarcarTodosClick()
{
    percorre([](bool) { return false; });
}
void TF_PesquisaMultiplaSelecao::InverterSelecaoClick()
{
    percorre([](bool m) { return !m; });
}

std::optional<QStringList> TF_PesquisaMultiplaSelecao::Open(const QString &texto, int resultColumn,
                                                            const QString &colunaOrdem,
                                                            int operadorPadrao, int colunaPadrao,
                                                            const QVariantMap &parametros)
{
    ResultField = resultColumn;
    // The search panel is always shown here.
    prepara(comandoMultiplaSelecao(texto, colunaOrdem), pgWordSearch, operadorPadrao, colunaPadrao,
            parametros);
    Edit_Pesquisa->setFocus();
    Edit_Pesquisa->selectAll();
    const auto fecha = qScopeGuard([this] { Query.close(); });
    if (runModal(*this) != QDialog::Accepted || !Query.active())
        return std::nullopt;
    QStringList escolhidos;
    // Example: ResultField 2 reads field 2, the caller's second column, because the tick column is
    // field 0.
    const int coluna = ResultField; // the tick column comes first
    // Valid values run from 1 to fieldCount - 1; the check happens only after the dialog has
    // closed with OK.
    if (coluna < 1 || coluna >= Query.fieldCount())
        throw data::AppError(tr("Coluna de resultado inválida: %1.").arg(ResultField));
    // Posts any pending edit before the rows are read.
    if (Query.state() != data::Query::State::Browse)
        Query.post();
    // A single row is returned whether it is ticked or not.
    if (Query.recordCount() == 1) {
        Query.setRecNo(0);
        escolhidos.append(Query.field(coluna).asString());
        return escolhidos;
    }
    // When no row is ticked, the result is an empty list, unlike the nullopt of a cancel.
    for (int i = 0; i < Query.recordCount(); ++i) {
        if (!marcado(i))
            continue;
        Query.setRecNo(i);
        escolhidos.append(Query.field(coluna).asString());
    }
    return escolhidos;
}

} // namespace ui
