// Times the console's romaneio list on a generated year of data: the default window of
// the last sixteen days and the whole year with every status ticked.
//   console_list_bench [repetitions]      (connection from the PG* environment)

#include "database.h"
#include "datamodule.h"
#include "query.h"
#include "romaneio_lista.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Figures
{
    double medianMs = 0;
    double minMs = 0;
    int rows = 0;
    quint64 roundTrips = 0;
};

// Runs the romaneio list query reps times with the same parameters and times only open(). The
// median is the upper middle value: with reps 4 and sorted times a, b, c, d it is c. It needs reps
// of at least 1, because times[0] and times.front() are read from the sorted vector; main
// guarantees this.
Figures measure(data::Database &db, const QDate &from, const QDate &to, bool concluido, int reps)
{
    data::Query q(db);
    q.setSql(QString::fromUtf8(console::kSqlListaRomaneios));
    std::vector<double> times;
    Figures f;
    for (int i = 0; i < reps; ++i) {
        // Each repetition starts from a closed query, so the open timed below runs the list again.
        q.close();
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
        q.paramByName(QStringLiteral("DATA_INICIAL")).setValue(from);
        q.paramByName(QStringLiteral("DATA_FINAL")).setValue(to);
        // PENDENTE and PROCESSO are always ticked. Only CONCLUIDO follows the caller: the default
        // window leaves it unticked, and the year ticks every status.
        q.paramByName(QStringLiteral("PENDENTE")).setValue(QStringLiteral("PENDENTE"));
        q.paramByName(QStringLiteral("PROCESSO")).setValue(QStringLiteral("PROCESSO"));
        q.paramByName(QStringLiteral("CONCLUIDO"))
            .setValue(console::palavraSituacao(QStringLiteral("CONCLUIDO"), concluido));
        // The round trips are counted around open() alone, so setting the parameters is not
        // counted.
        const quint64 before = db.roundTrips();
        QElapsedTimer t;
        t.start();
        q.open();
        times.push_back(t.nsecsElapsed() / 1e6);
        // Rows and round trips are overwritten on each pass, so the figures report the last
        // repetition.
        f.roundTrips = db.roundTrips() - before;
        f.rows = q.recordCount();
    }
    std::sort(times.begin(), times.end());
    f.medianMs = times[times.size() / 2];
    f.minMs = times.front();
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric or zero argument gives 0 from atoi and becomes 1. With no argument there are 7
    // repetitions.
    const int reps = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    // An empty conninfo leaves libpq to take every setting from the PG* environment and its
    // defaults.
    PGconn *conn = PQconnectdb("");
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(conn));
        return 1;
    }
    data::TDataModule_Library dm;
    dm.Database1.attach(conn);
    const QDate today = QDate::currentDate();
    // From today minus 15 to today is sixteen days, counting both ends.
    const Figures window = measure(dm.Database1, today.addDays(-15), today, false, reps);
    const Figures year = measure(dm.Database1, today.addDays(-365), today, true, reps);
    std::printf("console list, default 16-day window: median %.1f ms (min %.1f), %d rows, %llu "
                "round trip(s)\n",
                window.medianMs, window.minMs, window.rows, (unsigned long long)window.roundTrips);
    std::printf("console list, whole year, every status: median %.1f ms (min %.1f), %d rows, %llu "
                "round trip(s)\n",
                year.medianMs, year.minMs, year.rows, (unsigned long long)year.roundTrips);
    // The data module is detached before PQfinish, so it no longer holds the connection when the
    // connection is freed.
    dm.Database1.detach();
    PQfinish(conn);
    return 0;
}
