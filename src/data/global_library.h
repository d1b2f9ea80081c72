#pragma once

#include "database.h"

#include <QByteArray>
#include <QDateTime>
#include <QVariant>

#include <optional>

namespace data {

class Query;
class Prompter;

// The suite's integration resources, in their declared order.
enum TRecursoIntegracaoProtheus {
    riGRUPO,
    riFAMILIA,
    riPRODUTO,
    riRECEBIMENTOANIMAIS,
    riACERTOPECUARISTA,
    riABATE,
    riQUARTEIO,
    riDESOSSA,
    riRECLASSIFICACAO,
    riREPROCESSO,
    riINVENTARIO,
    riROMANEIOEXPEDICAO,
    riDEVOLUCAOFISICA,
    riRECEPCAOPRODUTO
};
QString nomeRecursoIntegracao(TRecursoIntegracaoProtheus r); // without the leading "ri"

enum TLogEtiquetaProcesso { EXPEDICAO, RECEPCAO, DEVOLUCAO };
QString nomeProcessoLog(TLogEtiquetaProcesso p);

// Small routines the windows share. Each runs its own statement on the given connection.
QDateTime RetornaDataServidor(Database &db);
QString RetornaUsuario(Database &db);
qlonglong RetornaCodigoUsuario(Database &db);
int RetornaEmpresa(Database &db);
QString RetornaNomeEmpresa(Database &db, int empresa);
std::optional<QByteArray> RetornaLogotipoEmpresa(Database &db) noexcept;
QVariant RetornaConfiguracao(Database &db, const QString &coluna);
QVariant RetornaValorCampo(Database &db, const QString &tabela, const QString &campo,
                           const QString &campoChave, const QString &valorChave,
                           const QString &condicao = {});
double ProximoSequencial(Database &db, const QString &sequencia);
void LimpaClausulaIn(Database &db, int chave);
void InsereClausulaIn(Database &db, int chave, const QVariant &valor);
int EntidadeAtiva(Database &db, qlonglong idEntidade);
void AtualizaDataUtilizacaoLayout(Database &db, qlonglong idLayoutExp);
QString ValidaPesagem(Database &db, qlonglong romaneio, qlonglong idPesagem);
bool PossuiIntegracaoProtheus(Database &db);
bool PossuiRecursoIntegracao(Database &db, const QString &api, const QString &recurso);
bool ExecutaRecursoIntegracaoProtheus(Database &db, Prompter &prompter,
                                      TRecursoIntegracaoProtheus recurso, const QString &chave,
                                      int operacao, const QString &complemento = {});
void GravaLogLeituraEtiqueta(Database &db, const QString &chave, const QString &etiqueta,
                             const QString &terminal, TLogEtiquetaProcesso processo);
bool RegistroAlterado(const Query *q);
QString SubstituiTexto(const QString &texto, const QString &padrao, const QString &novo);
void SubstituiTextoSQL(Query &q, const QString &padrao, const QString &novo);
QString RetornaNomeEstacao();
QString RetornaPastaTemporaria();
// The station's local settings folder (PORT.INI and the reader's file), ending in "/": the
// user's configuration folder ($XDG_CONFIG_HOME or ~/.config) + "expedicao/", created when
// missing; under the temporary folder when the system names no configuration folder.
QString RetornaPastaLocal();
QString HexParaTexto(const QString &hex);

} // namespace data
