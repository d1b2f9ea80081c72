#pragma once

#include "pesquisa_colunas.h"

#include <QStringList>

#include <optional>

namespace ui {

// The multi-select lookup: the caller's rows with a tick box each. The ticks live only in
// memory; nothing is written to the database.
class TF_PesquisaMultiplaSelecao : public PesquisaPorColuna
{
    Q_OBJECT
public:
    explicit TF_PesquisaMultiplaSelecao(data::Database &db, QWidget *parent = nullptr);

    // On OK the result column (1-based, counting the caller's columns) of every ticked row,
    // in the grid's order; a list of one row returns that row, ticked or not. Cancel: none.
    std::optional<QStringList> Open(const QString &texto, int resultColumn,
                                    const QString &colunaOrdem = {}, int operadorPadrao = 1,
                                    int colunaPadrao = 1, const QVariantMap &parametros = {});

    void SelecionarTodosClick();
    void DesmarcarTodosClick();
    void InverterSelecaoClick();
    // Ticks or unticks a row.
    void marca(int linha, bool marcado);
    bool marcado(int linha) const;

    QPushButton *B_SelecionarTodos = nullptr;
    QPushButton *B_DesmarcarTodos = nullptr;
    QPushButton *B_InverterSelecao = nullptr;

protected:
    QStringList colunasDoChamador() const override;
    void mostraColunas() override;

private:
    template <typename F> void percorre(F novoValor);
};

} // namespace ui
