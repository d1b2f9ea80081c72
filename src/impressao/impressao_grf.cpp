/*
 * Reads the GRF packages, the layouts under key 99 and the send log for the printing dialog, and
 * sends package files to a printer port. pacotesGrf and layoutsGrf depend on layout ids that were
 * placed under key 99 of QUARN.CLAUSULA_IN beforehand. enviaPacotesGrf instead fills key 1 itself
 * with the chosen package ids, reads their files through that key, then sends each file and logs
 * it in a transaction of its own.
 */
#include "impressao_grf.h"

#include "database.h"
#include "global_library.h"
#include "porta_impressora.h"

namespace impressao {

namespace {

// SELECIONADO is 1 when the package is linked to any layout id placed under key 99.
const char *const Q_Pacotes = R"(SELECT /*PRG #7843*/ P.ID_PACOTE_GRF, P.DESCRICAO,
       CASE WHEN EXISTS (SELECT 1 FROM QUARN_VEN.LAYOUT_EXP_GRF G
                          JOIN QUARN.CLAUSULA_IN C ON C.CHAVE = 99 AND C.NUMERO = G.ID_LAYOUT_EXP
                         WHERE G.ID_PACOTE_GRF = P.ID_PACOTE_GRF) THEN 1 ELSE 0 END AS SELECIONADO
  FROM QUARN_PCP.PACOTE_GRF P
 ORDER BY P.ID_PACOTE_GRF)";

const char *const Q_Layouts = R"(SELECT /*PRG #7843*/ L.ID_LAYOUT_EXP, L.DESCRICAO
  FROM QUARN_VEN.LAYOUT_EXP L
 WHERE L.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM QUARN.CLAUSULA_IN C WHERE C.CHAVE = 99)
 ORDER BY L.ID_LAYOUT_EXP)";

// Files of the packages placed under key 1, ordered by package and then by file. The package's
// description is carried along for the log.
const char *const Q_Arquivos = R"(SELECT /*PRG #7843*/ A.ID_ARQUIVOS_GRF, A.NOME_ARQUIVO, A.ARQUIVO,
       P.DESCRICAO AS DESCRICAO_PACOTE
  FROM QUARN_PCP.ARQUIVOS_GRF A
  JOIN QUARN_PCP.PACOTE_GRF P ON P.ID_PACOTE_GRF = A.ID_PACOTE_GRF
 WHERE A.ID_PACOTE_GRF IN (SELECT C.NUMERO FROM QUARN.CLAUSULA_IN C WHERE C.CHAVE = 1)
 ORDER BY A.ID_PACOTE_GRF, A.ID_ARQUIVOS_GRF)";

// The row id comes from the sequence, and the date and user from the database. Station and port
// come from the caller.
const char *const Q_Log = R"(INSERT /*PRG #7843*/ INTO QUARN_PCP.ARQUIVOS_GRF_IMPRESSAO
       (ID_ARQUIVOS_GRF_IMPRESSAO, ID_ARQUIVOS_GRF, DESCRICAO_PACOTE, NOME_ARQUIVO, DATA_IMPRESSAO,
        USUARIO_IMPRESSAO, ESTACAO_TRABALHO, PORTA_IMPRESSAO)
VALUES (NEXTVAL('QUARN_PCP.SQ_ARQUIVOS_GRF_IMPRESSAO'), :ID_ARQUIVOS_GRF, :DESCRICAO_PACOTE,
        TRIM(:NOME_ARQUIVO), QUARN.SYSDATE(), TRIM(QUARN.USUARIO()), :ESTACAO, :PORTA))";

// Newest first by log id, capped at the bound limit.
const char *const Q_Envios =
    R"(SELECT /*PRG #7843*/ TO_CHAR(G.DATA_IMPRESSAO, 'DD/MM/YYYY HH24:MI:SS') AS DATA,
       G.DESCRICAO_PACOTE, G.NOME_ARQUIVO, G.USUARIO_IMPRESSAO, G.ESTACAO_TRABALHO, G.PORTA_IMPRESSAO
  FROM QUARN_PCP.ARQUIVOS_GRF_IMPRESSAO G
 ORDER BY G.ID_ARQUIVOS_GRF_IMPRESSAO DESC
 LIMIT :LIMITE)";

} // namespace

std::vector<PacoteGrf> pacotesGrf(data::Database &db)
{
    const data::Result r = db.exec(QString::fromUtf8(Q_Pacotes));
    std::vector<PacoteGrf> out;
    for (int i = 0; i < r.rowCount(); ++i)
        out.push_back(
            {r.value(i, 0).toLongLong(), r.value(i, 1).toString(), r.value(i, 2).toInt() == 1});
    return out;
}

std::vector<LayoutGrf> layoutsGrf(data::Database &db)
{
    const data::Result r = db.exec(QString::fromUtf8(Q_Layouts));
    std::vector<LayoutGrf> out;
    for (int i = 0; i < r.rowCount(); ++i)
        out.push_back({r.value(i, 0).toLongLong(), r.value(i, 1).toString()});
    return out;
}

std::vector<EnvioGrf> envioGrf(data::Database &db, int limite)
{
    const data::Result r =
        db.execNamed(QString::fromUtf8(Q_Envios), {{QStringLiteral("LIMITE"), limite}});
    std::vector<EnvioGrf> out;
    for (int i = 0; i < r.rowCount(); ++i)
        out.push_back({r.value(i, 0).toString(), r.value(i, 1).toString(), r.value(i, 2).toString(),
                       r.value(i, 3).toString(), r.value(i, 4).toString(),
                       r.value(i, 5).toString()});
    return out;
}

int enviaPacotesGrf(data::Database &db, const QList<qlonglong> &pacotes, const QString &porta)
{
    // Key 1 is cleared first so ids from an earlier call do not carry over. An empty list yields
    // no files and returns 0.
    data::LimpaClausulaIn(db, 1);
    for (qlonglong id : pacotes)
        data::InsereClausulaIn(db, 1, id);
    const data::Result arquivos = db.exec(QString::fromUtf8(Q_Arquivos));
    SaidaImpressora saida(porta);
    const QString estacao = data::RetornaNomeEstacao();
    int enviados = 0;
    for (int i = 0; i < arquivos.rowCount(); ++i) {
        const QVariantMap a = arquivos.rowMap(i);
        // Each file's content goes out as UTF-8 followed by CR LF.
        saida.envia(a.value(QStringLiteral("ARQUIVO")).toString().toUtf8() + "\r\n");
        // Opened after the file is sent, so a file is logged only once it is out. A failing send
        // leaves the earlier files' logs committed.
        data::Transaction t(db);
        db.execNamed(
            QString::fromUtf8(Q_Log),
            {{QStringLiteral("ID_ARQUIVOS_GRF"), a.value(QStringLiteral("ID_ARQUIVOS_GRF"))},
             {QStringLiteral("DESCRICAO_PACOTE"), a.value(QStringLiteral("DESCRICAO_PACOTE"))},
             {QStringLiteral("NOME_ARQUIVO"), a.value(QStringLiteral("NOME_ARQUIVO"))},
             {QStringLiteral("ESTACAO"), estacao},
             {QStringLiteral("PORTA"), porta}});
        t.commit();
        ++enviados;
    }
    return enviados;
}

} // namespace impressao
