#pragma once

#include <QString>
#include <QVariantMap>

namespace data {
class Database;
}

namespace romaneio {

// Sales parameters of the company, with the logistics e-mail template: the console's
// Q_Parametros and the station's snapshot of it.
extern const char *const kSqlParametros;

// The console's "Espécie de Embarque" choice, by its position in the group.
enum EspecieEmbarque { EspecieMisto = 0, EspecieCaixas = 1, EspecieTendal = 2 };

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
    int especieEmbarque = EspecieMisto; // "Espécie de Embarque" (EspecieEmbarque)
    QString nomeEstacao;                // the terminal
    QString porta_impressora;           // the label printer (retornaPortaImpressora)

    int parametro(const char *coluna) const;
    QString texto(const char *coluna) const;

    bool operator==(const ContextoConsole &) const = default;
};

// The same context read straight from the database (one round trip), so a station can open
// without any console window (benchmarks, tests, an unattended station):
// - the company is the romaneio's (a console lists only the romaneios of its company);
// - "Espécie de Embarque" is the operator's choice in the console and is stored nowhere, so
//   the caller says it (the console starts on "Misto"); with stock control version 2 the
//   console offers no choice and it is always "Misto";
// - an empty terminal name means this machine's (RetornaNomeEstacao), as the console uses.
ContextoConsole lerContextoConsole(data::Database &db, qlonglong romaneio,
                                   const QString &nomeEstacao = {},
                                   int especieEmbarque = EspecieMisto);

} // namespace romaneio
