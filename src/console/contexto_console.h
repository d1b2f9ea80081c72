#pragma once

#include <QString>
#include <QVariantMap>

namespace data {
class Database;
}

namespace console {

// What the station takes from the console that opened it: the romaneio, the companies,
// the console's sales parameter row and its settings. Taken when the station opens.
struct ContextoConsole
{
    qlonglong romaneio = 0;
    int empresaRomaneio = 0; // CODIGO_EMPRESA of the romaneio
    int empresa = 0;         // the company chosen in the console
    QString regiaoVenda;
    QString placa;
    QVariantMap parametros; // the console's Q_Parametros row (upper-case names); empty when none
    bool utilizaValidacaoCapacidadeCarga = false;
    int versao_controle_estoque = 1;
    QString arquivo_balanca;
    int especieEmbarque = 0; // "Espécie de Embarque": 0 Misto, 1 Caixas, 2 Tendal
    QString nomeEstacao;     // the terminal

    int parametro(const char *coluna) const;
    QString texto(const char *coluna) const;
};

// The same figures read straight from the database, for work without a console window
// (benchmarks, tests of the label pipeline).
ContextoConsole lerContextoConsole(data::Database &db, qlonglong romaneio,
                                   const QString &nomeEstacao);

} // namespace console
