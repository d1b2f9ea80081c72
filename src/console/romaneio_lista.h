#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace data {
class Database;
class Query;
struct UpdateSql;
} // namespace data

namespace console {

// The console's list of romaneios: one row per load of the company and period, with its
// order counters and shipping status.
extern const char *const kSqlListaRomaneios;
// Companies the user may see.
extern const char *const kSqlEmpresas;
// This station's scale set-up for the company.
extern const char *const kSqlParametroBalanca;

// Writes back only what an editor changed in a list row (columns of the romaneio itself).
void configuraUpdRomaneio(data::UpdateSql &upd);

// Status words bound for the status boxes; an unticked box binds "NADA".
QString palavraSituacao(const QString &situacao, bool marcado);

// Text colour of a list row (not selected): green when every order is shipped or invoiced,
// black while nothing is shipped and no box recorded, blue in between.
QColor corDaLinha(qlonglong pedidos, qlonglong expedidos, qlonglong faturados,
                  qlonglong temItemLote);

// What the tool bar and the pop-up menu allow for the current row; all off without a row.
struct EstadoAcoes
{
    bool detalhes = false;
    bool imprimir = false;
    bool fechamento = false;
    bool estornarFechamento = false;
    bool liberarCarga = false;
    bool encerrarRomaneio = false;
    bool encerrado = false; // the closing button then undoes the closing
};
struct LinhaRomaneio
{
    qlonglong pedidos = 0;
    qlonglong expedidos = 0;
    QString localExpedicao;
    bool possuiLiberacaoCarga = false;
    bool encerrado = false;
};
EstadoAcoes estadoAcoes(const LinhaRomaneio &linha, bool liberarCargaVisivel);

// True when no item of any order of the romaneio is still open for shipping.
bool romaneioEncerrado(data::Database &db, qlonglong romaneio);
// True when the carrier exists and is not one of the suite's own companies (by CNPJ).
bool transportadoraTerceira(data::Database &db, qlonglong transportadora);

} // namespace console
