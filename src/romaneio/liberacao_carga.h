#pragma once

#include "autenticacao.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace data {
class Database;
class Prompter;
} // namespace data

namespace romaneio {

// The truck of a load: its master romaneio, weighing, capacity and what is on it so far.
struct DadosVeiculo
{
    qlonglong sequencialRomaneio = 0; // the master romaneio
    QVariant idPesagem;
    QString numeroPlaca;
    double taraKg = 0;
    double capacidadeCarga = 0;
    double carregadoCarga = 0;
    double restanteCarga = 0;
};

// Figures for the master of the romaneio and every romaneio it is master of.
DadosVeiculo dadosVeiculo(data::Database &db, qlonglong romaneio);
// A release exists for the master romaneio and its current weighing.
bool possuiLiberacaoCargaMaxima(data::Database &db, qlonglong romaneio);
// The master romaneio has a weighing.
bool possuiPesagemCadastrada(data::Database &db, qlonglong romaneio);

// A justification must say at least twenty characters, blanks around it aside.
bool justificativaValida(const QString &motivo);
QString textoJustificativaCurta();
// "number - Data Saída: date", or the number alone while the romaneio has no departure date.
QString descricaoRomaneio(qlonglong romaneio, const QString &dataSaida);
// What the supervisor is told once the release is recorded (the e-mail notes come after).
QString textoLiberacaoRegistrada();

// The release row as the justification dialog shows it before it is recorded.
struct LinhaLiberacao
{
    qlonglong idLogPermissaoCargaExp = 0;
    QString descricaoRomaneio; // number + " - Data Saída: " + departure date
    QString usuario;
    QDateTime dataLiberacao;
};

// The people a release needs: a supervisor who logs in (their user name, or none), and
// the justification for the figures shown (the text, or none when cancelled).
struct PerguntasLiberacao
{
    // the supervisor who logged in, with the authorisation the release is recorded with
    std::function<std::optional<Login>()> loginSupervisor;
    std::function<std::optional<QString>(const DadosVeiculo &, const LinhaLiberacao &)>
        justificativa;
};

// True when the load may go above capacity: a release existed, or a supervisor with the
// right has just recorded one with a justification (then said, and the logistics e-mail
// queued), or another station recorded it meanwhile (then who and when is said, and this
// justification is neither recorded nor e-mailed).
bool liberacaoCargaMaxima(data::Database &db, data::Prompter &prompter, qlonglong romaneio,
                          int empresa, const PerguntasLiberacao &perguntas);

// Queues the logistics e-mail about a release, when the company has a template for it.
void notificarLiberacaoCarga(data::Database &db, data::Prompter &prompter, int empresa,
                             qlonglong romaneio, const QString &motivo, const DadosVeiculo &v);

} // namespace romaneio
