/*
 * Decides whether a romaneio's load may go above the truck's capacity, and records and announces
 * the supervisor's release when it may. Every query resolves the romaneio to its master (the
 * master number, or its own when it has none) and the master's weighing, so a release belongs to
 * that pair. liberacaoCargaMaxima runs the steps in order: it looks for an existing release,
 * checks the weighing, asks for the supervisor's login through the PerguntasLiberacao callbacks,
 * checks the right, prepares the figures and the preview row, asks for the justification, and
 * records through a database function. Only a row this station recorded leads on to
 * notificarLiberacaoCarga, which queues the logistics e-mail.
 */
#include "liberacao_carga.h"

#include "autenticacao.h"
#include "database.h"
#include "db_error.h"
#include "global_library.h"
#include "prompter.h"

#include <QCoreApplication>

namespace romaneio {

namespace {
using data::FieldType;

// Gives this file's texts tr() under the romaneio::LiberacaoCarga context without needing a
// QObject.
struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(romaneio::LiberacaoCarga)
};

const char *const kSqlDadosVeiculo = "SELECT /*PRG #7842*/ V.* FROM QUARN_VEN.DADOS_VEICULO($1) V";

// The 'g' format with 15 significant digits drops a zero fraction: 12500.0 prints as "12500" and
// 12500.5 as "12500.5".
QString numero(double v)
{
    return QString::number(v, 'g', 15);
}
} // namespace

// Reads only the first row, by column name. An unknown romaneio yields the default struct: zeros,
// a null weighing and an empty plate.
DadosVeiculo dadosVeiculo(data::Database &db, qlonglong romaneio)
{
    const data::Result r =
        db.exec(QString::fromUtf8(kSqlDadosVeiculo), {{romaneio, FieldType::Integer}});
    DadosVeiculo v;
    if (r.rowCount() == 0)
        return v;
    v.sequencialRomaneio = r.value(0, QStringLiteral("SEQUENCIAL_ROMANEIO")).toLongLong();
    v.idPesagem = r.value(0, QStringLiteral("ID_PESAGEM"));
    v.numeroPlaca = r.value(0, QStringLiteral("NUMERO_PLACA")).toString();
    v.taraKg = r.value(0, QStringLiteral("TARA_KG")).toDouble();
    v.capacidadeCarga = r.value(0, QStringLiteral("CAPACIDADE_CARGA")).toDouble();
    v.carregadoCarga = r.value(0, QStringLiteral("CARREGADO_CARGA")).toDouble();
    // The figure is negative once the truck is over capacity: capacity 30000 with 32000 loaded
    // gives -2000.
    v.restanteCarga = v.capacidadeCarga - v.carregadoCarga;
    return v;
}

// The log row must match both the master and its current ID_PESAGEM. A release made for an earlier
// weighing no longer counts once the master is weighed again, and a master with no weighing never
// matches.
bool possuiLiberacaoCargaMaxima(data::Database &db, qlonglong romaneio)
{
    return db.execFlag(
        QStringLiteral(
            "SELECT /*PRG #7842*/ EXISTS (SELECT 1 FROM QUARN_VEN.ROMANEIO R "
            "  JOIN QUARN_VEN.ROMANEIO M "
            "    ON M.SEQUENCIAL_ROMANEIO = COALESCE(R.SEQUENCIAL_ROMANEIO_MESTRE, "
            "R.SEQUENCIAL_ROMANEIO) "
            "  JOIN QUARN_VEN.LOG_PERMISSAO_CARGA_EXP L "
            "    ON L.SEQUENCIAL_ROMANEIO = M.SEQUENCIAL_ROMANEIO AND L.ID_PESAGEM = M.ID_PESAGEM "
            " WHERE R.SEQUENCIAL_ROMANEIO = $1)"),
        {{romaneio, FieldType::Integer}});
}

// False both for an unknown romaneio and for a master whose ID_PESAGEM is null.
bool possuiPesagemCadastrada(data::Database &db, qlonglong romaneio)
{
    return db.execFlag(
        QStringLiteral("SELECT /*PRG #7842*/ EXISTS (SELECT 1 FROM QUARN_VEN.ROMANEIO R "
                       "  JOIN QUARN_VEN.ROMANEIO M "
                       "    ON M.SEQUENCIAL_ROMANEIO = COALESCE(R.SEQUENCIAL_ROMANEIO_MESTRE, "
                       "R.SEQUENCIAL_ROMANEIO) "
                       " WHERE R.SEQUENCIAL_ROMANEIO = $1 AND M.ID_PESAGEM IS NOT NULL)"),
        {{romaneio, FieldType::Integer}});
}

bool justificativaValida(const QString &motivo)
{
    // blanks say nothing: only what is written counts
    return motivo.trimmed().size() >= 20;
}

QString textoJustificativaCurta()
{
    return Textos::tr("ATENÇÃO! O Motivo da Liberação deverá conter no mínimo 20 caracteres. "
                      "Por favor verifique.");
}

// With no departure date, romaneio 1234 gives just "1234".
QString descricaoRomaneio(qlonglong romaneio, const QString &dataSaida)
{
    if (dataSaida.isEmpty())
        return QString::number(romaneio);
    return Textos::tr("%1 - Data Saída: %2").arg(romaneio).arg(dataSaida);
}

QString textoLiberacaoRegistrada()
{
    return Textos::tr("Liberação de carga registrada.");
}

bool liberacaoCargaMaxima(data::Database &db, data::Prompter &prompter, qlonglong romaneio,
                          int empresa, const PerguntasLiberacao &perguntas)
{
    // An existing release ends the flow before anyone is asked anything.
    if (possuiLiberacaoCargaMaxima(db, romaneio))
        return true;
    // a release belongs to a weighing: without one it could never be found again
    if (!possuiPesagemCadastrada(db, romaneio)) {
        prompter.message(data::MessageKind::Warning,
                         Textos::tr("ATENÇÃO! O Romaneio não possui pesagem cadastrada. A "
                                    "Liberação de Carga Máxima é registrada para a pesagem do "
                                    "veículo: pese o caminhão antes de liberar a carga."),
                         {data::AnswerOk});
        return false;
    }
    // A cancelled login returns false without a message.
    const std::optional<Login> supervisor = perguntas.loginSupervisor();
    if (!supervisor)
        return false;
    if (!possuiDireito(db, supervisor->usuario, QStringLiteral("PERMITE_LIBERAR_CARGA_EXP"))) {
        prompter.message(data::MessageKind::Error,
                         Textos::tr("ATENÇÃO! O Usuário %1 não possui permissão para Liberação de "
                                    "Carga Máxima na Expedição. Por favor verifique.")
                             .arg(supervisor->usuario),
                         {data::AnswerOk});
        return false;
    }
    // The figures are read before the justification is asked for, because the dialog shows them
    // next to the text.
    const DadosVeiculo veiculo = dadosVeiculo(db, romaneio);
    LinhaLiberacao linha;
    linha.idLogPermissaoCargaExp = qlonglong(
        data::ProximoSequencial(db, QStringLiteral("QUARN_VEN.SQ_LOG_PERMISSAO_CARGA_EXP")));
    // The preview shows the name trimmed and in capitals, so " op1 " becomes "OP1". The recorded
    // row takes its user from the authorisation, not from this field.
    linha.usuario = supervisor->usuario.trimmed().toUpper();
    // The date comes from the server, not from the station's clock.
    linha.dataLiberacao = data::RetornaDataServidor(db);
    // the departure date as the day it is, whatever the station's time zone
    const data::Result saida = db.exec(
        QStringLiteral(
            "SELECT /*PRG #7842*/ TO_CHAR(DATA_SAIDA, 'DD/MM/YYYY') FROM QUARN_VEN.ROMANEIO "
            "WHERE SEQUENCIAL_ROMANEIO = $1"),
        {{romaneio, FieldType::Integer}});
    linha.descricaoRomaneio =
        descricaoRomaneio(romaneio, saida.rowCount() ? saida.value(0, 0).toString() : QString());
    // A cancelled justification returns false without a message. Nothing has been recorded yet, so
    // the whole flow starts again next time.
    const std::optional<QString> resposta = perguntas.justificativa(veiculo, linha);
    if (!resposta)
        return false;
    // Trimmed here so that the recorded and e-mailed text carries no surrounding blanks.
    const QString motivo = resposta->trimmed();
    // Too short a text warns and returns false; the supervisor must log in again to retry.
    if (!justificativaValida(motivo)) {
        prompter.message(data::MessageKind::Warning, textoJustificativaCurta(), {data::AnswerOk});
        return false;
    }
    // another station may have released the same weighing while this justification was
    // being written: one row either way, and only the station that recorded it notifies.
    // The database records it in the name of whoever the supervisor's authorisation proves,
    // at the server's clock.
    const data::Result gravada = db.exec(
        QStringLiteral("SELECT /*PRG #7842*/ QUARN_VEN.GRAVA_LIBERACAO_CARGA($1, $2, $3, $4, $5)"),
        {{supervisor->autorizacao, FieldType::String},
         {linha.idLogPermissaoCargaExp, FieldType::Integer},
         {veiculo.sequencialRomaneio, FieldType::Integer},
         {veiculo.idPesagem, FieldType::Integer},
         {motivo, FieldType::String}});
    // The load is released either way, so the caller still gets true. This path sends no e-mail.
    if (gravada.rowCount() == 0 || gravada.value(0, 0).isNull()) {
        // a statement of its own, so it reads the other station's row once committed
        const data::Result outra = db.exec(
            QStringLiteral(
                "SELECT /*PRG #7842*/ USUARIO, TO_CHAR(DATA_LIBERACAO, 'DD/MM/YYYY HH24:MI:SS') "
                "FROM QUARN_VEN.LOG_PERMISSAO_CARGA_EXP "
                "WHERE SEQUENCIAL_ROMANEIO = $1 AND ID_PESAGEM = $2"),
            {{veiculo.sequencialRomaneio, FieldType::Integer},
             {veiculo.idPesagem, FieldType::Integer}});
        // If the other row cannot be read, both placeholders are shown empty.
        prompter.message(data::MessageKind::Information,
                         Textos::tr("A Liberação de Carga Máxima desta pesagem já foi registrada "
                                    "por %1 em %2, em outra estação. Esta justificativa não foi "
                                    "gravada.")
                             .arg(outra.rowCount() ? outra.value(0, 0).toString() : QString(),
                                  outra.rowCount() ? outra.value(0, 1).toString() : QString()),
                         {data::AnswerOk});
        return true;
    }
    prompter.message(data::MessageKind::Information, textoLiberacaoRegistrada(), {data::AnswerOk});
    // The e-mail goes out only after this station's own row has been recorded.
    notificarLiberacaoCarga(db, prompter, empresa, romaneio, motivo, veiculo);
    return true;
}

// Looks up the company's template, picks a sender, fills the template's placeholders with the
// truck's figures and the reason, then inserts an unsent e-mail row.
void notificarLiberacaoCarga(data::Database &db, data::Prompter &prompter, int empresa,
                             qlonglong romaneio, const QString &motivo, const DadosVeiculo &v)
{
    const data::Result modelo = db.exec(
        QStringLiteral(
            "SELECT /*PRG #7842*/ P.ID_AUTO_TEXTO_EXPED_LOGISTICA, P.EMAIL_DEST_EXPED_LOGISTICA, "
            "       T.ASSUNTO, T.MENSAGEM "
            "  FROM QUARN_VEN.PARAMETROS P "
            "  LEFT JOIN QUARN.AUTO_TEXTO T ON T.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_EXPED_LOGISTICA "
            " WHERE P.CODIGO_EMPRESA = $1"),
        {{empresa, FieldType::Integer}});
    // A company with no parameters row, or with a null or zero template id, gets no e-mail and no
    // message.
    if (modelo.rowCount() == 0 || modelo.value(0, 0).toLongLong() == 0)
        return;
    // The first sender found wins: the process's default sender when one is set, otherwise the
    // e-mail of the employee whose username matches the current database user.
    const data::Result remetente = db.exec(QStringLiteral(R"(SELECT /*PRG #7842*/ REMETENTE FROM (
  SELECT 1 AS ORDEM, PN.REMETENTE_DEFAULT AS REMETENTE FROM QUARN.PROCESSO_NOTIFICACAO PN
   WHERE PN.ID_PROCESSO_NOTIFICACAO = 5 AND PN.REMETENTE_DEFAULT IS NOT NULL
  UNION ALL
  SELECT 2, EE.EMAIL FROM QUARN_RH.FUNCIONARIO F
    JOIN QUARN_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = F.ID_ENTIDADE
   WHERE F.USERNAME = TRIM(QUARN.USUARIO())) X
 ORDER BY ORDEM LIMIT 1)"));
    // Without a sender nothing is queued; the release itself still stands.
    if (remetente.rowCount() == 0) {
        prompter.message(data::MessageKind::Warning,
                         Textos::tr("Email do Remetente não configurado para envio das "
                                    "Divergências de Carga, verifique as configurações no "
                                    "\"Notify\"!"),
                         {data::AnswerOk});
        return;
    }
    // A template id with no template row leaves the subject and body null, because the join is a
    // LEFT JOIN. The body then becomes an empty string.
    QString mensagem = modelo.value(0, 3).toString();
    // Placeholders are matched without regard to case. <DIFERENCA_PESO_ROMANEIO> carries
    // restanteCarga, so it is negative for an overloaded truck.
    const std::pair<const char *, QString> trocas[] = {
        {"<DIFERENCA_PESO_ROMANEIO>", numero(v.restanteCarga)},
        {"<CAPACIDADE_CARGA_VEICULO>", numero(v.capacidadeCarga)},
        {"<PESO_ROMANEIO>", numero(v.carregadoCarga)},
        {"<TARA_VEICULO>", numero(v.taraKg)},
        {"<PLACA_VEICULO>", v.numeroPlaca},
        {"<MOTIVO_LIBERACAO>", motivo},
    };
    for (const auto &[marca, valor] : trocas)
        mensagem.replace(QString::fromLatin1(marca), valor, Qt::CaseInsensitive);
    // The row is queued unsent (ENVIADO 0), with the romaneio number as text for its key. A
    // DbError from the insert or from commitPoint becomes a warning, and liberacaoCargaMaxima
    // still returns true.
    try {
        db.exec(
            QStringLiteral(
                "INSERT /*PRG #7842*/ INTO QUARN.NOTIFICACAO (ID_NOTIFICACAO, "
                "ID_PROCESSO_NOTIFICACAO, "
                " DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, "
                " ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) "
                "VALUES (NEXTVAL('QUARN.SQ_NOTIFICACAO'), 5, DATE_TRUNC('day', QUARN.SYSDATE()), "
                " TRIM(QUARN.USUARIO()), 'E', $1, $2, $3, $4, 0, NULL, $5, $6)"),
            {{remetente.value(0, 0), FieldType::String},
             {modelo.value(0, 1), FieldType::String},
             {modelo.value(0, 2), FieldType::String},
             {mensagem, FieldType::String},
             {QString::number(romaneio), FieldType::String},
             {empresa, FieldType::Integer}});
        db.commitPoint();
    } catch (const data::DbError &) {
        prompter.message(data::MessageKind::Warning, Textos::tr("Erro no Envio de Email!"),
                         {data::AnswerOk});
    }
}

} // namespace romaneio
