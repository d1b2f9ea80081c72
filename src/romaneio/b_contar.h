#pragma once

#include "acoes_console.h"
#include "verificar_pesagem.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace data {
class Database;
class Prompter;
} // namespace data

namespace romaneio {

// What "Detalhes" knows about the romaneio and the console when the dispatcher asks for the
// loading station: the list row and the settings the console read.
struct PedidoAberturaEstacao
{
    qlonglong romaneio = 0;
    int empresa = 0;                   // the company chosen in the console
    int expedido = 0;                  // EXPEDIDO: released for shipping
    qlonglong pedidos = 0;             // CONSULTA_SEFAZ: orders whose customers the registry checks
    QVariant idPesagem;                // ID_PESAGEM bound so far
    QString arquivoBalanca;            // the scale file of the configuration
    bool balancaParametrizada = false; // this station has a scale row for the company
    int versaoControleEstoque = 0;
    QString nomeEstacao;            // the terminal, as the scale rows name it
    int solicitaPlacaExpedicao = 0; // sales parameters of the company
    int confirmaPesoExpedicaoTendal = 0;
};

// The people and features the checks may need. An empty entry is a feature this build does
// not have: the checks say so and stop.
struct PerguntasAberturaEstacao
{
    std::function<bool()> loginOperador; // true when the operator logged in
    EscolhaPesagem escolherPesagem;
    std::function<ResultadoConsultaSefaz(qlonglong romaneio)> consultaSefaz;
};

// The checks of "Detalhes" before the loading station opens, in the order the dispatcher
// meets them: released for shipping, a scale for this station, the production parameters
// stock control needs, the operator's password, the truck's weighing, the customers'
// registry. A refusal shows its message and raises data::Abort; nothing is written but the
// weighing chosen for the romaneio.
void verificarAberturaEstacao(data::Database &db, data::Prompter &prompter,
                              const PedidoAberturaEstacao &pedido,
                              const PerguntasAberturaEstacao &perguntas);

// The message for a station without a scale (its name quoted).
QString textoBalancaNaoParametrizada(const QString &nomeEstacao);

// The first opening of a station starts the romaneio's log; two stations may race here and
// one row is kept either way.
void registrarInicioExpedicao(data::Database &db, qlonglong romaneio);

} // namespace romaneio
