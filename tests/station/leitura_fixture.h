#pragma once

#include "station_fixture.h"

#include <QStringList>

namespace testing_support {
class FreshDatabase;
}

// On top of the station fixture (romaneio 700; order 71 with the weight item 711 of P1,
// 200 kg): the bare box-number layout (11 characters) and a full label of 20 characters
// whose box number is its first 11, the sales limits of the box routine's tests, twenty
// boxes of P1 in stock (1000000n101), and pallet 10 with boxes 11, 12 and 13.
class EntradaTest : public StationTest
{
protected:
    void SetUp() override;

    static QString caixa(int n);
    // The station on romaneio 700 with order 71 (item 711) current.
    station::Estacao &naOrdem71();
    QString v(const QString &sql) const { return fresh->adminValue(sql); }
    int caixasExpedidas() const; // on item 711
    bool expedida(const QString &numero) const;
    // Every text the decision dialog showed, in order.
    QStringList textos() const;
};

// The demo plant of db/demo in a fresh database, as scripts/run makes it. Its people are
// roles of the cluster, shared by the tests that run at the same time: whoever comes first
// makes them.
void carregaDemo(testing_support::FreshDatabase &banco);
// The oldest boxes in stock of a demo product, first in first out.
QStringList caixasMaisAntigas(testing_support::FreshDatabase &banco, int produto, int quantas);
