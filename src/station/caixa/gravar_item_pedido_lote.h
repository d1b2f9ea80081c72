#pragma once

#include "database.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace data {
class DbError;
}

namespace station {

// What the station records for one box (the recording block's parameters). Empty QVariants
// travel as NULL.
struct ParametrosGravacao
{
    bool aceita = true;   // ACEITA: the box is shipped
    bool encerra = false; // ENCERRA: the item is closed
    qlonglong sequencialItemPedido = 0;
    QVariant idItemPedidoLote; // null: the server takes the next number of its sequence
    QString idLote;            // the label as read
    double peso = 0;
    QString numeroCaixa;
    QVariant dataProducao; // QDateTime or QDate
    QString codigoProduto; // the product read (possibly a substitute)
    double quantidade = 1;
    QVariant dataMovimentacao;   // null: the server's clock
    QVariant codigoAlmoxarifado; // null or 0: none
    bool importado = false;      // from the warehouse file
    QString nomeTerminal;
    QVariant idItemPedidoLoteCapote;
    QVariant tara;
    bool lendoGancheira = false; // a group reading: sets the stock entry's total tare
    QVariant taraTotal;
    QVariant idLoteEntrada; // the stock entry; null: the box's newest entry in stock
    // What the range decision was taken on: the item's shipped total (PESADO) and its
    // closed flag as the station read them. Null skips the comparison.
    QVariant pesadoLido;
    QVariant expedidoLido;
    // A supervisor's release of a closed item: the authorisation the database spends on the
    // item, and the text of the release's log row it writes in the supervisor's name.
    QString autorizacao;
    QString logLiberacao;
};

// How a recording ended.
enum class SituacaoGravacao {
    Gravado,    // recorded (or, without ACEITA, the item closed as asked)
    JaExpedido, // the box was shipped meanwhile: nothing recorded
    TotalMudou, // another station shipped to the item meanwhile: decide again
};

struct ResultadoGravacao
{
    SituacaoGravacao situacao = SituacaoGravacao::Gravado;
    // recorded: the new row and the item's figures after it
    QVariant idItemPedidoLote; // null when the box was not accepted
    double quantidadeExpedido = 0;
    double pesoExpedido = 0;
    double pesado = 0; // the item's shipped total as the range decision counts it
    double restante = 0;
    int expedido = 0;
    // already shipped: where (empty when unknown)
    QString pedido;
    QString romaneio;
    QDateTime dataMovimentacao; // the stored digits, Qt::UTC as the data layer reads them
    // total changed: the item's figures under the lock
    QVariant pesadoAtual;
    QVariant expedidoAtual;
};

// The SQLSTATEs the recording function raises.
namespace sqlstate_gravacao {
inline constexpr char JaExpedido[] = "EXP10";
inline constexpr char TotalMudou[] = "EXP11";
} // namespace sqlstate_gravacao

// Records one box with one call to the server (one round trip). Never commits by itself:
// outside a transaction the statement commits at once; inside the caller's open transaction
// (group readings) it becomes part of it. The two refusals come back as values; any other
// failure is raised as data::DbError.
ResultadoGravacao gravarItemPedidoLote(data::Database &db, const ParametrosGravacao &p);

// The same call as a statement, for a caller that sends it in a batch with other work, and
// the reading of its answer: the recorded figures, or, from the error the batch raised,
// one of the two refusals (none for any other failure, which the caller raises again).
data::Statement comandoGravacao(const ParametrosGravacao &p);
ResultadoGravacao lerGravacao(const data::Result &r);
std::optional<ResultadoGravacao> recusaGravacao(const data::DbError &e);

} // namespace station
