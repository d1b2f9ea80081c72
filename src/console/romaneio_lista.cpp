/*
 * Holds the SQL texts for the shipping console's romaneio list, its company picker and this
 * station's scale set-up, the write-back set-up for a list row, and small helpers that turn a
 * row's counters into a colour and command states, plus two existence checks against the database.
 * The list query counts each romaneio's orders, shipped, invoiced and blocked orders, then derives
 * a status word that the outer WHERE compares with three bound status parameters, which
 * palavraSituacao supplies. corDaLinha repeats the status CASE as colours: green for CONCLUIDO,
 * blue for PROCESSO, black for PENDENTE. estadoAcoes then decides from the current row what the
 * tool bar and the pop-up menu allow.
 */
#include "romaneio_lista.h"

#include "database.h"
#include "query.h"

namespace console {

// The order counters are computed per romaneio in one pass over its orders; whether any box
// was recorded is only ever compared with zero, so it is an existence test, asked once per
// romaneio ("OFFSET 0" keeps the planner from copying it into every place that reads it).
const char *const kSqlListaRomaneios = R"(SELECT /*PRG #7842*/ X.*
  FROM (SELECT R.*,
               SUBSTR(R.OBSERVACOES, 1, 250) AS OBSERVACAO,
               C.PEDIDOS, C.EXPEDIDOS, C.FATURADOS, C.CONSULTA_SEFAZ,
               T.TEM_ITEM_LOTE,
               (SELECT RP.NOME_FANTASIA
                  FROM QUARN_VEN.PEDIDO P1
                  JOIN QUARN_FIN.REPRESENTANTE RP
                    ON RP.CODIGO_REPRESENTANTE = P1.CODIGO_REPRESENTANTE
                 WHERE P1.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
                 ORDER BY P1.SEQUENCIAL_PEDIDO
                 LIMIT 1) AS FANTASIA_REPRESENTANTE,
               CASE WHEN EXISTS (SELECT 1 FROM QUARN_VEN.LOG_PERMISSAO_CARGA_EXP LP
                                  WHERE LP.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
                                    AND LP.ID_PESAGEM = R.ID_PESAGEM)
                    THEN 1 ELSE 0 END AS POSSUI_LIBERACAO_CARGA,
               CASE WHEN C.EXPEDIDOS = C.PEDIDOS OR C.FATURADOS = C.PEDIDOS THEN 'CONCLUIDO'
                    WHEN C.EXPEDIDOS = 0 AND T.TEM_ITEM_LOTE > 0 THEN 'PROCESSO'
                    WHEN C.EXPEDIDOS > 0 THEN 'PROCESSO'
                    ELSE 'PENDENTE' END AS SITUACAO
          FROM QUARN_VEN.V_ROMANEIO R
         CROSS JOIN LATERAL (
               SELECT COUNT(*) FILTER (WHERE P.SITUACAO <> 'C') AS PEDIDOS,
                      COUNT(*) FILTER (WHERE P.SITUACAO <> 'C' AND NOT EXISTS (
                                           SELECT 1 FROM QUARN_VEN.ITEM_PEDIDO I
                                            WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                                              AND I.EXPEDIDO = 0)) AS EXPEDIDOS,
                      COUNT(*) FILTER (WHERE P.SITUACAO = 'F' AND P.EXPEDIDO = 1) AS FATURADOS,
                      COUNT(*) AS CONSULTA_SEFAZ,
                      COUNT(*) FILTER (WHERE P.SITUACAO = 'E'
                                          OR P.SITUACAO_SINTEGRA IN ('N', 'B')) AS BLOQUEADOS
                 FROM QUARN_VEN.PEDIDO P
                WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) C
         CROSS JOIN LATERAL (
               SELECT CASE WHEN EXISTS (
                          SELECT 1
                            FROM QUARN_VEN.PEDIDO PL
                            JOIN QUARN_VEN.ITEM_PEDIDO IL
                              ON IL.SEQUENCIAL_PEDIDO = PL.SEQUENCIAL_PEDIDO
                            JOIN QUARN_VEN.ITEM_PEDIDO_LOTE L
                              ON L.SEQUENCIAL_ITEM_PEDIDO = IL.SEQUENCIAL_ITEM_PEDIDO
                           WHERE PL.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)
                      THEN 1 ELSE 0 END AS TEM_ITEM_LOTE
               OFFSET 0) T
         WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND R.SITUACAO_ROMANEIO <> 'C'
           AND R.DATA >= CAST(:DATA_INICIAL AS DATE)
           AND R.DATA <= CAST(:DATA_FINAL AS DATE) + INTERVAL '23:59:59'
           AND R.LOCAL_EXPEDICAO IN ('L', 'M')
           AND (R.NUMERO_LACRE IS NULL
                OR (SELECT CQ.FORMA_FATURAMENTO FROM QUARN.CONFIG_QUARN CQ LIMIT 1) IS DISTINCT FROM 'R')
           AND C.BLOQUEADOS = 0) X
 WHERE X.SITUACAO IN (:PENDENTE, :PROCESSO, :CONCLUIDO)
 ORDER BY X.SEQUENCIAL_ROMANEIO DESC)";

// The label pads the code to two digits, so company 3 shows as "(03) " followed by its name.
// Ordering by column 2 sorts by that label, which puts codes below 100 in numeric order. Only
// companies for which QUARN.PERMISSAO_EMPRESA returns 1 are listed.
const char *const kSqlEmpresas = R"(SELECT /*PRG #7842*/ E.CODIGO_EMPRESA,
       '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL AS RAZAO_SOCIAL
  FROM QUARN_FIS.EMPRESA E
 WHERE QUARN.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
 ORDER BY 2)";

// ESTACAO is upper-cased before it is compared, so :NOME_ESTACAO must be bound already in upper
// case or no row matches. An item with a null PADRAO counts as a default item. The query returns
// one row per default scale item of the station's set-up.
const char *const kSqlParametroBalanca =
    R"(SELECT /*PRG #7842*/ PB.ID_PARAMETRO_BALANCA, PB.ESTACAO,
       PB.PORTA_IMPRESSORA_1, PBI.ID_PARAMETRO_BALANCA_ITEM, PBI.PORTA, PBI.ID_BALANCA,
       B.DESCRICAO AS DESCRICAO_BALANCA, B.MODELO
  FROM QUARN_PCP.PARAMETRO_BALANCA PB
  JOIN QUARN_PCP.PARAMETRO_BALANCA_ITEM PBI ON PBI.ID_PARAMETRO_BALANCA = PB.ID_PARAMETRO_BALANCA
  JOIN QUARN_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA
 WHERE PB.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND UPPER(PB.ESTACAO) = :NOME_ESTACAO
   AND COALESCE(PBI.PADRAO, 1) = 1)";

// Rows are located by SEQUENCIAL_ROMANEIO alone.
void configuraUpdRomaneio(data::UpdateSql &upd)
{
    upd.table = QStringLiteral("QUARN_VEN.ROMANEIO");
    upd.keyFields = {QStringLiteral("SEQUENCIAL_ROMANEIO")};
    // The list query's computed columns are absent from this list: PEDIDOS, EXPEDIDOS, SITUACAO,
    // POSSUI_LIBERACAO_CARGA and the 250-character OBSERVACAO. An edit of the notes must therefore
    // go to OBSERVACOES.
    upd.writableFields = {QStringLiteral("CODIGO_EMPRESA"),
                          QStringLiteral("DATA"),
                          QStringLiteral("DATA_SAIDA"),
                          QStringLiteral("SITUACAO_ROMANEIO"),
                          QStringLiteral("EXPEDIDO"),
                          QStringLiteral("LOCAL_EXPEDICAO"),
                          QStringLiteral("NUMERO_LACRE"),
                          QStringLiteral("ID_PESAGEM"),
                          QStringLiteral("SEQUENCIAL_ROMANEIO_MESTRE"),
                          QStringLiteral("OBSERVACOES"),
                          QStringLiteral("PLACA_VEICULO"),
                          QStringLiteral("UF_PLACA"),
                          QStringLiteral("MARCA_VEICULO"),
                          QStringLiteral("CODIGO_VEICULO"),
                          QStringLiteral("PLACA_CARRETA"),
                          QStringLiteral("PLACA_CARRETA2"),
                          QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
                          QStringLiteral("CODIGO_MOTORISTA"),
                          QStringLiteral("CODIGO_ENTREGADOR"),
                          QStringLiteral("CODIGO_ENTREGADOR2"),
                          QStringLiteral("QUANTIDADE_GANCHO"),
                          QStringLiteral("QUANTIDADE_GANCHEIRA"),
                          QStringLiteral("QUANTIDADE_PALLET"),
                          QStringLiteral("ID_SETOR_ENTREGA"),
                          QStringLiteral("ID_CTE_PEDIDO"),
                          QStringLiteral("EXPORTACAO"),
                          QStringLiteral("FRETE"),
                          QStringLiteral("EMBARCACAO"),
                          QStringLiteral("DATA_REMESSA"),
                          QStringLiteral("TIPO_TRANSPORTE"),
                          QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                          QStringLiteral("NUMERO_CERTIFICADO"),
                          QStringLiteral("NUMERO_CONTAINER"),
                          QStringLiteral("NUMERO_LACRE_AGENCIA"),
                          QStringLiteral("CARREGAMENTO"),
                          QStringLiteral("SELO_FISCAL_NUMERO"),
                          QStringLiteral("SELO_FISCAL_DIGITO"),
                          QStringLiteral("SELO_FISCAL_SERIE"),
                          QStringLiteral("LACRE_NAVIO"),
                          QStringLiteral("LACRE_INSPECAO"),
                          QStringLiteral("CODIGO_MODALIDADE_FRETE")};
    // deleting a list row never deletes a romaneio: it only puts the seal back as it was,
    // and never over a seal another station saved meanwhile (then no row matches, and the
    // save says the romaneio was changed by another station)
    upd.deleteSql = QStringLiteral("UPDATE /*PRG #7842*/ QUARN_VEN.ROMANEIO "
                                   "SET NUMERO_LACRE = :OLD_NUMERO_LACRE "
                                   "WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO "
                                   "AND NUMERO_LACRE IS NOT DISTINCT FROM :OLD_NUMERO_LACRE");
}

// A ticked box binds its status word. An unticked box binds "NADA", a word the list's CASE never
// produces, so that status drops out of the IN list. With all three boxes unticked, no row is
// listed.
QString palavraSituacao(const QString &situacao, bool marcado)
{
    return marcado ? situacao : QStringLiteral("NADA");
}

// The checks run in the same order as the list's SITUACAO CASE. TEM_ITEM_LOTE is 0 or 1.
QColor corDaLinha(qlonglong pedidos, qlonglong expedidos, qlonglong faturados,
                  qlonglong temItemLote)
{
    // Completion is tested first, so a romaneio whose orders are all cancelled (0 orders, 0
    // shipped) is green rather than black. Example: 4 orders with 4 invoiced is green.
    if (expedidos == pedidos || faturados == pedidos)
        return QColor(0, 128, 0);
    // Example: 4 orders, 0 shipped and no box recorded is black; the same romaneio with one box
    // recorded falls through to blue.
    if (expedidos == 0 && temItemLote <= 0)
        return QColor(Qt::black);
    return QColor(Qt::blue);
}

// With a row, details, print and undoing the closing are always allowed.
EstadoAcoes estadoAcoes(const LinhaRomaneio &linha, bool liberarCargaVisivel)
{
    EstadoAcoes e;
    e.detalhes = true;
    e.imprimir = true;
    e.estornarFechamento = true;
    // Closing needs every non-cancelled order shipped, as counted by the list: 3 of 3 allows it, 2
    // of 3 does not.
    e.fechamento = linha.expedidos == linha.pedidos;
    // Releasing the load needs the command to be shown and no release logged yet for the
    // romaneio's current weighing.
    e.liberarCarga = liberarCargaVisivel && !linha.possuiLiberacaoCarga;
    e.encerrado = linha.encerrado;
    // Only a romaneio with local 'M' loses the closing command.
    e.encerrarRomaneio = linha.localExpedicao != QLatin1String("M");
    return e;
}

// This negates "some item is still unshipped", so a romaneio with no orders or no items counts as
// closed. Items of cancelled orders count here as well, unlike in the list's counters.
bool romaneioEncerrado(data::Database &db, qlonglong romaneio)
{
    return !db.execFlag(
        QStringLiteral(
            "SELECT /*PRG #7842*/ EXISTS (SELECT 1 FROM QUARN_VEN.PEDIDO P "
            "  JOIN QUARN_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
            " WHERE P.SEQUENCIAL_ROMANEIO = $1 AND I.EXPEDIDO = 0)"),
        {{romaneio, data::FieldType::Integer}});
}

// An unknown carrier gives false, because EXISTS finds no row. Both CNPJs pass through
// QUARN.SO_NUMERO before they are compared.
bool transportadoraTerceira(data::Database &db, qlonglong transportadora)
{
    return db.execFlag(
        QStringLiteral(
            "SELECT /*PRG #7842*/ EXISTS (SELECT 1 FROM QUARN_VEN.TRANSPORTADORA T "
            " WHERE T.SEQUENCIAL_TRANSPORTADORA = $1 "
            "   AND NOT EXISTS (SELECT 1 FROM QUARN_FIS.EMPRESA E "
            "                    WHERE QUARN.SO_NUMERO(E.CNPJ) = QUARN.SO_NUMERO(T.CNPJ)))"),
        {{transportadora, data::FieldType::Integer}});
}

} // namespace console
