/*
 * Opens a DetalheItens for one order item and shows its rows in a read-only grid, with a row of
 * bold total labels underneath. The constructor calls abrir before it builds the model and the
 * labels, so the grid, the blue foreground hook and the totals text all read data that is already
 * loaded. The GridModel is parented to the window, and the destructor detaches it from the view
 * before teardown.
 */
#include "expedicao_novo_detalhe_itens.h"

#include "grid_model.h"
#include "janela_base.h"

#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

namespace station {

TF_ExpedicaoNovoDetalheItens::TF_ExpedicaoNovoDetalheItens(data::Database &db, qlonglong item,
                                                           double restante, bool itemDeUnidades,
                                                           QWidget *parent)
    : ui::TF_Single_Form(parent), m_detalhe(db)
{
    setObjectName(QStringLiteral("F_ExpedicaoNovoDetalheItens"));
    setWindowTitle(tr("Detalhes Itens Expedidos"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    resize(720, 460);

    // This must run before the model and the labels read Q_Item_Pedido_Lote and totais(). The
    // total labels take their text once, here, and nothing in this file refreshes them.
    m_detalhe.abrir(item, restante, itemDeUnidades);

    auto *raiz = layoutCliente();
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    // the selected row of the focused grid in white
    DBGrid1->setStyleSheet(QStringLiteral("QTableView::item:selected:focus { color: white; }"));
    m_modelo = new ui::GridModel(&m_detalhe.Q_Item_Pedido_Lote(), this);
    m_modelo->setColumns({
        {QStringLiteral("QUANTIDADE"), tr("Qtde"), QStringLiteral("0"), Qt::AlignRight},
        {QStringLiteral("PESO"), tr("Peso"), QStringLiteral(",0.000"), Qt::AlignRight},
        {QStringLiteral("NUMERO_CAIXA"), tr("Número Caixa"), {}},
        {QStringLiteral("DATA_PRODUCAO"), tr("Data Produção"), QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("ID_LOTE"), tr("Código Barra"), {}},
        {QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), {}},
    });
    // Only the foreground role of rows where daRecepcao is true gets a colour. Every other role
    // and column returns an empty QVariant, which leaves the model's default in place.
    m_modelo->styleHook = [this](int row, int, int role) -> QVariant {
        if (role == Qt::ForegroundRole && m_detalhe.daRecepcao(row))
            return QColor(Qt::blue);
        return {};
    };
    m_modelo->bindView(DBGrid1);
    ui::preparaGrade(DBGrid1);
    raiz->addWidget(DBGrid1, 1);

    auto *totais = new QGroupBox(this);
    auto *g = new QGridLayout(totais);
    auto valor = [totais](const QString &texto) {
        auto *l = new QLabel(texto, totais);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setMinimumWidth(90);
        return l;
    };
    const TotaisItensExpedidos &t = m_detalhe.totais();
    lblQuantidadeTotal = valor(t.textoQuantidade);
    lblPesoTotal = valor(t.textoPesoTotal);
    lblPesoMedio = valor(t.textoPesoMedio);
    lblPesoRestante = valor(t.textoPesoRestante);
    lblQuantidadeRestante = valor(t.textoQuantidadeRestante);
    // Each title goes in row 0 and its value in row 1 of the same column, so the five totals sit
    // side by side in columns 0 to 4.
    int c = 0;
    for (const auto &[titulo, l] :
         {std::pair{tr("Quantidade Total"), lblQuantidadeTotal},
          std::pair{tr("Peso Total"), lblPesoTotal}, std::pair{tr("Peso Médio"), lblPesoMedio},
          std::pair{tr("Peso Restante"), lblPesoRestante},
          std::pair{tr("Quantidade Restante"), lblQuantidadeRestante}}) {
        g->addWidget(new QLabel(titulo, totais), 0, c);
        g->addWidget(l, 1, c++);
    }
    raiz->addWidget(totais);
}

TF_ExpedicaoNovoDetalheItens::~TF_ExpedicaoNovoDetalheItens()
{
    // Members are destroyed before the QWidget base deletes the children, so m_detalhe is gone
    // while the view and model still exist. Detaching the model here keeps the view from reading
    // it during that gap.
    DBGrid1->setModel(nullptr);
}

} // namespace station
