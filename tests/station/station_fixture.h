#pragma once

#include "estacao.h"
#include "test_db.h"

// One romaneio on a weighed carreta, as the station sees it:
//   romaneio 700 (company 1, weighing with tare 5,000 kg on ABC1D23, capacity 12,000 kg)
//     order 72  loading position 1  weight item 721 (product 1, 100 kg, closed, released)
//                                   unit item 722 (product 2, 10 units, 3 boxes shipped)
//                                   kit item 723 (product 3: 1 x product 1 + 2 x product 2)
//     order 71  loading position 2  weight item 711 (product 1, 200 kg, nothing shipped)
//     order 73  cancelled; order 74 a re-delivery (never listed; its release is kept)
//   romaneio 701 another load with a supervisor release that must survive
class StationTest : public testing_support::DbTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh database with the fixture again (for a table of cases).
    void reinicia();
    // The station's view of the console for romaneio 700, read from the database.
    station::ContextoConsole contexto(qlonglong romaneio = 700);
    // Opens a station on romaneio 700 with scripted answers.
    station::Estacao &abrir(qlonglong romaneio = 700);
    QString valor(const data::Query &q, int row, const char *campo) const;
    QStringList coluna(const data::Query &q, const char *campo) const;

    station::OperadorRoteiro operador;
    std::unique_ptr<station::Estacao> estacao;
};
