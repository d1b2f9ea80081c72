#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace station {

class Estacao;

// The production date of the weighing panel.
struct DataProducao
{
    bool habilitada = false;
    QDate data; // set when it becomes enabled
};

// F2 at the weighing panel. Only where the company asks for the slaughter date
// ("solicita_data_abate") and the station weighs ("TIPO_EXPEDICAO" "B"), and only for a
// hanging product (classification "CCO"): an enabled production date becomes disabled, a
// disabled one becomes enabled with the server's date. None: the key does nothing.
std::optional<DataProducao> F2Click(Estacao &estacao, const QString &codigoProduto,
                                    bool dataHabilitada);

} // namespace station
