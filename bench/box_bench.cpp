// Ships boxes through the loading station without its window, on the ordinary path (reader
// mode, box in stock, its item open with plenty left, no question), and measures each box:
// round trips and milliseconds. After each box it times a bare one-row insert and commit on
// the same connection, as the yardstick of the server's own speed. Two copies of one plant,
// with 100 and with 5,000 boxes already shipped on the romaneio, read their boxes in turn,
// to show whether a box costs more as the load grows.
//   box_bench <boxes> <database with 100 shipped> <database with 5,000 shipped>
// (host, port and user from the PG* environment). Exits 1 when a box is not recorded or
// the station asks anything: a run that measures refusals measures nothing.

#include "database.h"
#include "datamodule.h"
#include "db_error.h"
#include "decisao.h"
#include "estacao.h"
#include "event_guard.h"
#include "prompter.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <libpq-fe.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr qlonglong kRomaneio = 1;
constexpr int kAquecimento = 5; // first boxes of each state: read, recorded, not counted

struct Amostras
{
    std::vector<double> ms;
    std::vector<quint64> idas;

    double mediana() const
    {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v.empty()      ? 0
               : v.size() % 2 ? v[v.size() / 2]
                              : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
    double minimo() const { return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
    double maximo() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    double mediaIdas() const
    {
        return idas.empty()
                   ? 0
                   : double(std::accumulate(idas.begin(), idas.end(), quint64(0))) / idas.size();
    }
    quint64 minIdas() const
    {
        return idas.empty() ? 0 : *std::min_element(idas.begin(), idas.end());
    }
    quint64 maxIdas() const
    {
        return idas.empty() ? 0 : *std::max_element(idas.begin(), idas.end());
    }
};

struct Figuras
{
    QString banco;
    qlonglong enviadasAntes = 0;
    qlonglong enviadasDepois = 0;
    double abrirMs = 0;
    quint64 abrirIdas = 0;
    quint64 primeiraIdas = 0; // the first box after opening
    Amostras caixa;
    Amostras insercao;
};

// Messages nobody should see on the ordinary path: any of them fails the run.
class PrompterRegistro final : public data::Prompter
{
public:
    QStringList textos;
    int message(data::MessageKind, const QString &text, const QList<int> &buttons,
                const QString &) override
    {
        textos.append(text);
        return buttons == QList<int>{data::AnswerOk} ? data::AnswerOk : data::AnswerCancel;
    }
    bool inputText(const QString &, const QString &label, QString &, bool) override
    {
        textos.append(label);
        return false;
    }
};

QStringList g_erros;         // what the reading's guard caught
PrompterRegistro g_prompter; // message boxes outside the station's operator

[[noreturn]] void falha(const QString &texto)
{
    std::fprintf(stderr, "box_bench: %s\n", qPrintable(texto));
    std::exit(1);
}

qlonglong caixasNoRomaneio(data::Database &db)
{
    return db
        .exec(QStringLiteral("select count(*) from quarn_ven.item_pedido_lote l "
                             "join quarn_ven.item_pedido i on i.sequencial_item_pedido = "
                             "l.sequencial_item_pedido "
                             "join quarn_ven.pedido p on p.sequencial_pedido = i.sequencial_pedido "
                             "where p.sequencial_romaneio = $1"),
              {{kRomaneio}})
        .value(0, 0)
        .toLongLong();
}

// One plant with its own connection and station, open for the whole run.
struct Planta
{
    Figuras f;
    PGconn *conn = nullptr;
    std::unique_ptr<data::TDataModule_Library> dm;
    station::OperadorRoteiro operador; // answers nothing: the ordinary path asks nothing
    std::unique_ptr<station::Estacao> estacao;
    QStringList etiquetas;

    data::Database &db() { return dm->Database1; }

    Planta(const QString &banco, int caixas)
    {
        f.banco = banco;
        const QByteArray conninfo = "dbname=" + banco.toUtf8();
        conn = PQconnectdb(conninfo.constData());
        if (PQstatus(conn) != CONNECTION_OK)
            falha(QString::fromUtf8(PQerrorMessage(conn)));
        dm = std::make_unique<data::TDataModule_Library>();
        db().attach(conn);

        // the run's boxes: in stock, in the order they were put there
        const data::Result r = db().exec(
            QStringLiteral("select numero_caixa from quarn_pcp.lote_entrada "
                           "where numero_caixa like '5%' and expedido = 0 and cancelado = 0 "
                           "order by id_lote_entrada"));
        for (int i = 0; i < r.rowCount(); ++i)
            etiquetas.append(r.value(i, 0).toString());
        if (etiquetas.size() < caixas + kAquecimento)
            falha(banco +
                  QStringLiteral(" has too few boxes in stock for this run (regenerate it)"));
        f.enviadasAntes = caixasNoRomaneio(db());

        estacao = std::make_unique<station::Estacao>(db(), operador);
        const station::ContextoConsole ctx =
            station::lerContextoConsole(db(), kRomaneio, QStringLiteral("DOCA01"));
        const quint64 antes = db().roundTrips();
        QElapsedTimer t;
        t.start();
        estacao->abrir(ctx);
        f.abrirMs = t.nsecsElapsed() / 1e6;
        f.abrirIdas = db().roundTrips() - antes;
    }

    ~Planta()
    {
        estacao.reset();
        if (dm)
            db().detach();
        dm.reset();
        PQfinish(conn);
    }

    // Reads box i, checks it was recorded on the ordinary path, then times the yardstick.
    void envia(int i)
    {
        const QString &etiqueta = etiquetas[i];
        const std::size_t perguntasAntes = operador.perguntas.size();
        const int mensagensAntes = int(operador.mensagens.size());
        g_erros.clear();
        g_prompter.textos.clear();

        const quint64 antes = db().roundTrips();
        QElapsedTimer t;
        t.start();
        estacao->recebeCodigo(etiqueta);
        const double ms = t.nsecsElapsed() / 1e6;
        const quint64 idas = db().roundTrips() - antes;

        const station::ResultadoLeitura &lida = estacao->ultimaLeitura();
        if (!g_erros.isEmpty())
            falha(QStringLiteral("box %1 failed: %2")
                      .arg(etiqueta, g_erros.join(QStringLiteral(" | "))));
        if (!lida.gravou)
            falha(QStringLiteral("box %1 was not recorded: %2")
                      .arg(etiqueta, lida.mensagem.isEmpty() ? QStringLiteral("(no message)")
                                                             : lida.mensagem));
        if (operador.perguntas.size() != perguntasAntes || lida.perguntas != 0)
            falha(QStringLiteral("box %1: the station asked something on the ordinary path: %2")
                      .arg(etiqueta, operador.perguntas.empty() ? lida.mensagem
                                                                : operador.perguntas.back().texto));
        if (!g_prompter.textos.isEmpty())
            falha(QStringLiteral("box %1: the station showed a message on the ordinary path: %2")
                      .arg(etiqueta, g_prompter.textos.join(QStringLiteral(" | "))));
        if (int(operador.mensagens.size()) != mensagensAntes)
            falha(QStringLiteral("box %1: the station showed a message on the ordinary path: %2")
                      .arg(etiqueta, operador.mensagens.back()));

        // the yardstick: one row, one commit, same connection, same moment
        const quint64 antesInsercao = db().roundTrips();
        QElapsedTimer ti;
        ti.start();
        db().exec(QStringLiteral("insert into public.bench_insert (valor) values ($1)"), {{i}});
        const double msInsercao = ti.nsecsElapsed() / 1e6;
        const quint64 idasInsercao = db().roundTrips() - antesInsercao;

        if (i == 0)
            f.primeiraIdas = idas;
        if (i < kAquecimento)
            return;
        f.caixa.ms.push_back(ms);
        f.caixa.idas.push_back(idas);
        f.insercao.ms.push_back(msInsercao);
        f.insercao.idas.push_back(idasInsercao);
    }

    // Every box read is one more row on the romaneio, no more, no less.
    void confere(int lidas)
    {
        f.enviadasDepois = caixasNoRomaneio(db());
        if (f.enviadasDepois - f.enviadasAntes != lidas)
            falha(QStringLiteral(
                      "%1: %2 boxes read and recorded, but the romaneio went from %3 to %4 rows")
                      .arg(f.banco)
                      .arg(lidas)
                      .arg(f.enviadasAntes)
                      .arg(f.enviadasDepois));
    }
};

void imprime(const Figuras &f)
{
    std::printf("-- %s: %lld boxes on the romaneio before, %lld after\n", qPrintable(f.banco),
                f.enviadasAntes, f.enviadasDepois);
    std::printf("   opening the station            %8.2f ms, %llu round trip(s)\n", f.abrirMs,
                (unsigned long long)f.abrirIdas);
    std::printf("   first box after opening        %llu round trip(s) (not counted)\n",
                (unsigned long long)f.primeiraIdas);
    const QByteArray porCaixa =
        QStringLiteral("per box (%1 boxes)").arg(f.caixa.ms.size()).toUtf8();
    std::printf("   %-30s median %7.3f ms, min %7.3f, max %8.3f; "
                "round trips %.2f (min %llu, max %llu)\n",
                porCaixa.constData(), f.caixa.mediana(), f.caixa.minimo(), f.caixa.maximo(),
                f.caixa.mediaIdas(), (unsigned long long)f.caixa.minIdas(),
                (unsigned long long)f.caixa.maxIdas());
    std::printf("   insert+commit, between boxes   median %7.3f ms, min %7.3f, max %8.3f; "
                "round trips %.2f\n",
                f.insercao.mediana(), f.insercao.minimo(), f.insercao.maximo(),
                f.insercao.mediaIdas());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // the figures are read by scripts: a decimal point whatever the environment's locale
    std::setlocale(LC_NUMERIC, "C");
    if (argc != 4) {
        std::fprintf(stderr, "usage: box_bench <boxes> <database with 100 shipped> "
                             "<database with 5000 shipped>\n");
        return 2;
    }
    const int caixas = std::max(1, std::atoi(argv[1]));
    data::setPrompter(&g_prompter);
    data::setExceptionHandler(
        [](const std::exception &e) { g_erros.append(QString::fromUtf8(e.what())); });

    // Both plants are open together and read their boxes in turn (each taking the lead
    // every other box), so the load of the machine weighs on both alike and the flatness
    // compares the load's size, not the moment.
    Planta poucasCaixas(QString::fromLocal8Bit(argv[2]), caixas);
    Planta muitasCaixas(QString::fromLocal8Bit(argv[3]), caixas);
    for (int i = 0; i < caixas + kAquecimento; ++i) {
        Planta &primeira = i % 2 ? muitasCaixas : poucasCaixas;
        Planta &segunda = i % 2 ? poucasCaixas : muitasCaixas;
        primeira.envia(i);
        segunda.envia(i);
    }
    poucasCaixas.confere(caixas + kAquecimento);
    muitasCaixas.confere(caixas + kAquecimento);
    const Figuras &poucas = poucasCaixas.f;
    const Figuras &muitas = muitasCaixas.f;
    imprime(poucas);
    imprime(muitas);
    if (poucas.caixa.maxIdas() != muitas.caixa.maxIdas() ||
        poucas.caixa.minIdas() != muitas.caixa.minIdas())
        std::printf("   note: the round trips per box differ with the boxes already shipped\n");

    const double m = poucas.caixa.mediana();
    const double ins = poucas.insercao.mediana();
    std::printf(
        "per box: %.1f round trips, %.2f ms; insert+commit %.3f ms; ratio %.1f; flatness %.2f\n",
        poucas.caixa.mediaIdas(), m, ins, ins > 0 ? m / ins : 0.0,
        m > 0 ? muitas.caixa.mediana() / m : 0.0);
    return 0;
}
