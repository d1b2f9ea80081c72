#pragma once

#include <QList>
#include <QString>

#include <vector>

namespace data {
class Database;
}

namespace impressao {

// GRF image packages: printer files (logos, fonts) that a layout needs stored in the label
// printer. The customer-label dialog offers them for the layouts of key 99 of
// QUARN.CLAUSULA_IN (preparaLayoutsGrf of the station).
struct PacoteGrf
{
    qlonglong id = 0;
    QString descricao;
    bool selecionado = false; // linked to one of the layouts offered
};
struct LayoutGrf
{
    qlonglong id = 0;
    QString descricao;
};

// Every package in id order, those linked to the layouts of key 99 selected.
std::vector<PacoteGrf> pacotesGrf(data::Database &db);
// The layouts of key 99.
std::vector<LayoutGrf> layoutsGrf(data::Database &db);

// One row of the log of files sent to printers.
struct EnvioGrf
{
    QString data, pacote, arquivo, usuario, estacao, porta;
};
// The latest sends, newest first.
std::vector<EnvioGrf> envioGrf(data::Database &db, int limite = 200);

// Sends every file of the packages to the printer port, one after the other, each followed
// by a line break; each file sent is logged (QUARN_PCP.ARQUIVOS_GRF_IMPRESSAO) through the
// module's commit point: a unit of work of its own, or a savepoint of the caller's open
// transaction, so a group reading is never ended by it. A failing file stops the loop and is
// raised; the files sent before it stay logged. Returns the number of files sent.
int enviaPacotesGrf(data::Database &db, const QList<qlonglong> &pacotes, const QString &porta);

} // namespace impressao
