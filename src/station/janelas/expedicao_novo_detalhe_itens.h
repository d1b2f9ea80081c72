#pragma once

#include "detalhe_itens.h"
#include "forms.h"

class QLabel;
class QTableView;

namespace ui {
class GridModel;
}

namespace station {

// "Detalhes Itens Expedidos": the boxes shipped on an order item, newest first, with the
// item's totals and what remains. Boxes that came back through a product reception are
// drawn in blue.
class TF_ExpedicaoNovoDetalheItens : public ui::TF_Single_Form
{
    Q_OBJECT
public:
    // restante and itemDeUnidades are the items grid's RESTANTE and unit kind.
    TF_ExpedicaoNovoDetalheItens(data::Database &db, qlonglong item, double restante,
                                 bool itemDeUnidades, QWidget *parent = nullptr);
    ~TF_ExpedicaoNovoDetalheItens() override;

    DetalheItens &detalhe() { return m_detalhe; }
    ui::GridModel *modelo() const { return m_modelo; }

    QTableView *DBGrid1 = nullptr;
    QLabel *lblQuantidadeTotal = nullptr, *lblPesoTotal = nullptr, *lblPesoMedio = nullptr,
           *lblPesoRestante = nullptr, *lblQuantidadeRestante = nullptr;

private:
    DetalheItens m_detalhe;
    ui::GridModel *m_modelo = nullptr;
};

} // namespace station
