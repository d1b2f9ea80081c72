#pragma once

#include <QColor>
#include <QString>

namespace station {

// The figures of the totals boxes, formatted in the user's language.
struct Totais
{
    QString pedidoUnidade, pedidoPeso, pedidoPesadoUnidade, pedidoPesadoPeso, pedidoPesoTotal;
    QString placaTitulo, capacidade, carregado, restante;
    QString romaneioUnidade, romaneioLiquido, romaneioBruto;
};

// Display masks: weights, counts, the truck's figures.
inline constexpr const char *kFormatoPeso = ",0.000";
inline constexpr const char *kFormatoContagem = ",0";
inline constexpr const char *kFormatoVeiculo = ",0.0";
inline constexpr const char *kFormatoUnidades = ",0.00"; // ordered quantities of unit items

// Row colours (text), by the values of the row.
QColor corItem(bool restricao, qlonglong expedido, qlonglong liberado, qlonglong temItemLote);
QColor corPedido(bool restricao, qlonglong expedido, qlonglong liberado, qlonglong temItemLote);
QColor corComposicao(bool restricao, double quantidadePedido, double quantidadeExpedido);
// The kit items' background (the system's info-background colour).
QColor corFundoComposto();

} // namespace station
