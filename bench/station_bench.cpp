// Times the loading station without its window on a generated romaneio of 100 orders and
// 2,000 items: opening, changing order (items and totals) and the totals alone, in
// milliseconds and round trips; then again after 50,000 more boxes on the romaneio.
//   station_bench [repetitions]      (connection from the PG* environment)

#include "database.h"
#include "datamodule.h"
#include "decisao.h"
#include "estacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Figures
{
    double medianMs = 0;
    double minMs = 0;
    quint64 roundTrips = 0;
};

// Runs step reps times and passes the repetition index, so a step can act differently each time.
// Only step is timed. The median is the upper middle value and round trips are those of the last
// repetition. reps must be at least 1, because the sorted times are indexed directly.
Figures measure(data::Database &db, int reps, const std::function<void(int)> &step)
{
    std::vector<double> times;
    Figures f;
    for (int i = 0; i < reps; ++i) {
        const quint64 before = db.roundTrips();
        QElapsedTimer t;
        t.start();
        step(i);
        times.push_back(t.nsecsElapsed() / 1e6);
        f.roundTrips = db.roundTrips() - before;
    }
    std::sort(times.begin(), times.end());
    f.medianMs = times[times.size() / 2];
    f.minMs = times.front();
    return f;
}

void print(const char *what, const Figures &f)
{
    std::printf("%-44s median %7.1f ms (min %7.1f), %llu round trip(s)\n", what, f.medianMs,
                f.minMs, (unsigned long long)f.roundTrips);
}

// Runs SQL on a raw libpq connection, outside the data layer, so the measured connection's
// round-trip counter does not move. A string of several statements runs as one PQexec, whose
// result is the last statement's or the error that stopped it. Both command and row results count
// as success.
bool admin(PGconn *c, const char *sql)
{
    PGresult *r = PQexec(c, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok)
        std::fprintf(stderr, "%s", PQresultErrorMessage(r));
    PQclear(r);
    return ok;
}

// The context is read once, before opening, because abrir takes it. The order count is read after
// opening, because it comes from the opened Q_Pedidos. The order changes and the totals are then
// timed on that open station.
void run(data::Database &db, int reps, const char *etapa)
{
    station::ContextoConsole ctx;
    const Figures contexto = measure(
        db, 1, [&](int) { ctx = station::lerContextoConsole(db, 1, QStringLiteral("DOCA01")); });
    station::OperadorRoteiro operador;
    station::Estacao estacao(db, operador);
    const Figures abre = measure(db, reps, [&](int) { estacao.abrir(ctx); });
    const int pedidos = estacao.Q_Pedidos().recordCount();
    const Figures troca =
        measure(db, reps, [&](int i) { estacao.gradePedidos().setRecNo((i * 37 + 1) % pedidos); });
    const Figures totais = measure(db, reps, [&](int) { estacao.atualizaTotalizacao(); });
    std::printf("-- %s: %d orders, %d items on the first, %s boxes on the romaneio\n", etapa,
                pedidos, estacao.Q_Itens().recordCount(),
                qPrintable(estacao.totais().romaneioUnidade));
    print("console context read without a console", contexto);
    print("opening the station (logic, no window)", abre);
    print("refresh: another order (items + totals)", troca);
    print("refresh: totals of the romaneio", totais);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The default is 9 repetitions, and any argument below 1 is raised to 1.
    const int reps = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    PGconn *conn = PQconnectdb("");
    // The boxes are inserted and deleted on a second session, so that work never shows in the
    // measured connection's timings or round trips.
    PGconn *outra = PQconnectdb("");
    if (PQstatus(conn) != CONNECTION_OK || PQstatus(outra) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(conn));
        return 1;
    }
    data::TDataModule_Library dm;
    dm.Database1.attach(conn);
    run(dm.Database1, reps, "as generated");
    // the same romaneio with five times more boxes: the refresh must not notice
    if (!admin(outra,
               "insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, numero_caixa, "
               "peso, quantidade, sequencial_produto) "
               "select i.sequencial_item_pedido, 'X' || g, 20, 1, i.sequencial_produto "
               "from quarn_ven.item_pedido i join quarn_ven.pedido p "
               "on p.sequencial_pedido = i.sequencial_pedido "
               "cross join generate_series(1, 50) g "
               "where p.sequencial_romaneio = 1 and i.expedido = 1; analyze"))
        return 1;
    // The insert gave every shipped item of romaneio 1 fifty more rows, numbered X1 to X50. The
    // analyze refreshed the planner's statistics, so this run plans against the larger table.
    run(dm.Database1, reps, "after 50,000 more boxes");
    // Removes the X-numbered rows, so the romaneio returns to its generated size for the next run.
    // The result is not checked.
    admin(outra, "delete from quarn_ven.item_pedido_lote where numero_caixa like 'X%'");
    dm.Database1.detach();
    PQfinish(conn);
    PQfinish(outra);
    return 0;
}
