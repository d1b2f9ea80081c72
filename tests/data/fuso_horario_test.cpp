// One clock for every station: whatever time zone a station's environment asks for (PGTZ,
// PGOPTIONS), the module's session runs in the plant's, so what two stations record at the
// same moment reads the same hour.

#include "test_db.h"

#include "datamodule.h"
#include "global_library.h"

#include <QDateTime>

#include <libpq-fe.h>

namespace {

using testing_support::DbTest;

// Each test here opens one module session per station environment and checks which time zone that
// session ends up in.
class FusoHorarioTest : public DbTest
{
protected:
    // A module session opened under a station's environment.
    struct Estacao
    {
        PGconn *conn = nullptr;
        std::unique_ptr<data::Database> db;
        // The Database is destroyed first, while the libpq connection it was attached to is still
        // open, and only then is that connection closed.
        ~Estacao()
        {
            db.reset();
            PQfinish(conn);
        }
    };
    // libpq reads PGTZ and PGOPTIONS when a connection starts, so the variables are set just
    // around fresh->connect() and unset right after. They are unset rather than restored, so later
    // admin connections see neither.
    std::unique_ptr<Estacao> abre(const char *pgtz, const char *pgoptions)
    {
        // A null value unsets the variable, so the "nothing set" station really connects with no
        // zone request at all.
        const auto troca = [](const char *nome, const char *valor) {
            if (valor)
                qputenv(nome, valor);
            else
                qunsetenv(nome);
        };
        troca("PGTZ", pgtz);
        troca("PGOPTIONS", pgoptions);
        auto e = std::make_unique<Estacao>();
        e->conn = fresh->connect();
        troca("PGTZ", nullptr);
        troca("PGOPTIONS", nullptr);
        e->db = std::make_unique<data::Database>();
        // The after-connect hook captures this local by reference, so it is installed only for
        // attach and cleared before the function returns and the local is destroyed.
        data::TDataModule_Library passos;
        e->db->afterConnect = [&passos](data::Database &d) { passos.Database1AfterConnect(d); };
        e->db->attach(e->conn);
        e->db->afterConnect = {};
        return e;
    }
};

TEST_F(FusoHorarioTest, StationsUnderDifferentZonesRecordOnePlantClock)
{
    // The last applied timezone line of the server's configuration files is the zone sessions fall
    // back to. A plant with no zone, or an unknown one, must end up here.
    const QString servidor = fresh->adminValue(QStringLiteral(
        "select setting from pg_file_settings where lower(name) = 'timezone' and applied "
        "order by seqno desc limit 1"));
    // An empty value would let the fallback cases compare against an empty zone and pass for the
    // wrong reason.
    ASSERT_FALSE(servidor.isEmpty());

    struct Ambiente
    {
        const char *nome, *pgtz, *pgoptions;
    };
    const Ambiente ambientes[] = {
        {"nothing set", nullptr, nullptr},
        {"PGTZ", "Asia/Tokyo", nullptr},
        {"PGOPTIONS", nullptr, "-c TimeZone=America/New_York"},
        {"both", "Pacific/Auckland", "-c timezone=Europe/Lisbon"},
    };
    struct Planta
    {
        const char *nome;
        QString fuso;     // the configuration row's zone ("" none)
        QString esperado; // the zone every session must run in
    };
    const Planta plantas[] = {
        {"the server's configured zone", QString(), servidor},
        {"the plant's zone set by the installer", QStringLiteral("America/Cuiaba"),
         QStringLiteral("America/Cuiaba")},
        {"a zone that does not exist falls back to the server's", QStringLiteral("Marte/Olimpo"),
         servidor},
    };
    for (const Planta &p : plantas) {
        SCOPED_TRACE(p.nome);
        // The log is emptied for each plant so the final count covers only this plant's four
        // stations. nullif turns the first plant's empty fuso into a NULL config column.
        fresh->admin(QStringLiteral("delete from quarn.log_leitura_etiqueta;"
                                    "insert into quarn.config_quarn (id_config_quarn, fuso_horario)"
                                    " values (1, nullif('%1', '')) on conflict (id_config_quarn)"
                                    " do update set fuso_horario = excluded.fuso_horario")
                         .arg(p.fuso));
        for (const Ambiente &a : ambientes) {
            SCOPED_TRACE(a.nome);
            auto e = abre(a.pgtz, a.pgoptions);
            // The second column is true when the module's sysdate() lies within 5 seconds of the
            // current instant read as wall time in the expected zone.
            const data::Result r = e->db->exec(
                QStringLiteral(
                    "SELECT current_setting('TimeZone'), "
                    "abs(extract(epoch from quarn.sysdate() - (now() AT TIME ZONE $1))) < 5"),
                {{p.esperado, data::FieldType::String}});
            EXPECT_EQ(r.value(0, 0).toString(), p.esperado);
            EXPECT_TRUE(r.value(0, 1).toBool()) << "the server's clock is not the plant's";
            // Each environment writes one log row with its own name as the bar code, so four rows
            // are expected per plant.
            data::GravaLogLeituraEtiqueta(*e->db, QStringLiteral("700"),
                                          QString::fromLatin1(a.nome), QStringLiteral("DOCA01"),
                                          data::EXPEDICAO);
        }
        // what every station wrote reads one hour, the plant's
        EXPECT_EQ(
            fresh->adminValue(
                QStringLiteral(
                    "select count(*) filter (where abs(extract(epoch from data - (now() at time "
                    "zone '%1'))) < 5) || '/' || count(*) from quarn.log_leitura_etiqueta")
                    .arg(p.esperado)),
            QStringLiteral("4/4"));
    }
}

} // namespace
