/*
 * Builds the SQL that reads a workstation's scale parameters, and the calls that read or update
 * them through data::Database. The parameter statement joins the station's general row (P) with
 * its scale items (PBI) and their models (B). colunasParametrizacao decides, column by column,
 * whether the item, the model or the station supplies the value, and sqlParametrizacaoPeriferico
 * picks which item row comes back. CarregaParametrizacaoPeriferico runs that statement and hands
 * the first row to parametrizacaoDaLinha; AtualizaPortaSerialBalanca writes a detected port back
 * to the item through a stored procedure. The two constant statements list the station's serial
 * ports and read its general-row flag.
 */
#include "rotinas.h"

#include "database.h"

#include <QStringList>

namespace devices {

namespace {

// The item's value when it has one, the station's otherwise.
QString nvl(const char *coluna)
{
    // Example: nvl of PORTA gives COALESCE(PBI.PORTA, P.PORTA) AS PORTA, so a null item column
    // falls back to the station's, and the alias keeps the plain column name the row is read by.
    return QStringLiteral("COALESCE(PBI.%1, P.%1) AS %1").arg(QLatin1String(coluna));
}

QString colunasParametrizacao()
{
    QStringList c;
    // The model name comes from the item's scale model, or from the station's BALANCA when no
    // model joins; the routine defaults to G, the generic parser, in that case.
    c << QStringLiteral("COALESCE(B.NOME_MODELO_BALANCA, P.BALANCA) AS NOME_MODELO_BALANCA")
      << QStringLiteral("COALESCE(B.ROTINA, 'G') AS ROTINA");
    // Columns the item may override: each takes the item's value when it is not null, the
    // station's otherwise.
    for (const char *col : {"ARMAZENA_BUFFER",
                            "PORTA",
                            "SLEEP",
                            "CARACTER_ESTAB",
                            "CARACTER_ZERADA",
                            "MASCARA_STRING_PESO",
                            "UTILIZA_ESTABILIZACAO_BALANCA",
                            "TAMANHO_STRING",
                            "NUMERO_DECIMAIS",
                            "INICIO_STRING",
                            "FIM_STRING",
                            "POSICOES_PESO",
                            "POSICOES_ESTAB",
                            "QUANTIDADE_VERIFICACAO_PESO",
                            "VARIACAO_VERIFICACAO_PESO",
                            "BITS_SEGUNDOS",
                            "BITS_DADOS",
                            "BITS_PARADA",
                            "PARIDADE",
                            "CONTROLE_FLUXO",
                            "INTERVALO_PESO",
                            "CASAS_DECIMAIS_ARREDONDA_PESO"})
        c << nvl(col);
    // TAMANHO_BUFFER exists only on the item and becomes 0 without one; the weight sending form
    // and the weighing indicator's position and size fall back to the model, not the station.
    c << QStringLiteral("COALESCE(PBI.TAMANHO_BUFFER, 0) AS TAMANHO_BUFFER")
      << QStringLiteral("COALESCE(PBI.FORMA_ENVIO_PESO, B.FORMA_ENVIO_PESO) AS FORMA_ENVIO_PESO")
      << QStringLiteral("COALESCE(PBI.POSICAO_INICIO_SEQ_PESAGEM, B.POSICAO_INICIO_SEQ_PESAGEM) "
                        "AS POSICAO_INICIO_SEQ_PESAGEM")
      << QStringLiteral(
             "COALESCE(PBI.TAMANHO_SEQ_PESAGEM, B.TAMANHO_SEQ_PESAGEM) AS TAMANHO_SEQ_PESAGEM");
    // Station-only columns (readers, pH reader, classification equipment, printers and flags) are
    // read from the general row whichever item is chosen.
    for (const char *col : {"UTILIZA_ESTABILIZACAO_BALANCAO",
                            "PORTA_LEITOR",
                            "TIPO_LEITOR",
                            "STRING_INICIO_LEITOR",
                            "STRING_FIM_LEITOR",
                            "BITS_SEGUNDOS_LEITOR",
                            "BITS_DADOS_LEITOR",
                            "BITS_PARADA_LEITOR",
                            "PARIDADE_LEITOR",
                            "CONTROLE_FLUXO_LEITOR",
                            "ENVIAR_FEEDBACK_LEITOR_SERIAL",
                            "ATIVA_LEITOR_2",
                            "PORTA_LEITOR_2",
                            "TIPO_LEITOR_2",
                            "STRING_INICIO_LEITOR_2",
                            "STRING_FIM_LEITOR_2",
                            "BITS_SEGUNDOS_LEITOR_2",
                            "BITS_DADOS_LEITOR_2",
                            "BITS_PARADA_LEITOR_2",
                            "PARIDADE_LEITOR_2",
                            "CONTROLE_FLUXO_LEITOR_2",
                            "ENV_FEEDBACK_LEITOR_SERIAL_2",
                            "TAMANHO_STRING_LEITOR_2",
                            "PORTA_LEITOR_PH",
                            "TIPO_LEITOR_PH",
                            "BITS_SEGUNDOS_LEITOR_PH",
                            "BITS_DADOS_LEITOR_PH",
                            "BITS_PARADA_LEITOR_PH",
                            "PARIDADE_LEITOR_PH",
                            "CONTROLE_FLUXO_LEITOR_PH",
                            "UTILIZA_LEITOR_PH",
                            "STRING_INICIO_LEITOR_PH",
                            "STRING_FIM_LEITOR_PH",
                            "TAMANHO_MEDICAO_PH",
                            "POSICAO_INICIO_MEDICAO_PH",
                            "NUMERO_DECIMAIS_MEDICAO_PH",
                            "TAMANHO_STRING_LEITOR_PH",
                            "USA_SPOOL_IMPRESSAO_ETIQUETA",
                            "TERMINAL_SEM_PORTA_SERIAL",
                            "UTILIZA_RFID",
                            "EQUIP_CLAS_CONFIRMACAO_AUTO",
                            "EQUIP_CLAS_CARC_INI_STR",
                            "EQUIP_CLAS_CARC_FIM_STR",
                            "EQUIP_CLAS_PORTA",
                            "EQUIP_CLAS_BITS_SEGUNDOS",
                            "EQUIP_CLAS_BITS_DADOS",
                            "EQUIP_CLAS_BITS_PARADA",
                            "EQUIP_CLAS_PARIDADE",
                            "EQUIP_CLAS_CONTROLE_FLUXO",
                            "EQUIP_CLAS_INICIO_TOUCINHO",
                            "EQUIP_CLAS_TAMANHO_TOUCINHO",
                            "EQUIP_CLAS_INICIO_LOMBO",
                            "EQUIP_CLAS_TAMANHO_LOMBO",
                            "EQUIP_CLAS_INICIO_PCM",
                            "EQUIP_CLAS_TAMANHO_PCM",
                            "EQUIP_CLAS_UTILIZA",
                            "TROCAR_PROD_BALANCA_ZERADA",
                            "PORTA_IMPRESSORA_1",
                            "PORTA_IMPRESSORA_2",
                            "TERMINAL_DIF",
                            "ID_PARAMETRO_BALANCA"})
        c << QStringLiteral("P.%1").arg(QLatin1String(col));
    // Item-only columns come back null when no item joins, since the item table is left-joined.
    for (const char *col : {"COMANDO_LEITURA_BALANCA", "PROTOCOLO_CAPTURA_PESO", "COMUNICACAO",
                            "IP", "IP_PORTA", "DETECTAR_PORTA_SERIAL", "ID_PARAMETRO_BALANCA_ITEM"})
        c << QStringLiteral("PBI.%1").arg(QLatin1String(col));
    // The separator only lays out the statement; the values are looked up by column name, so the
    // order of the columns does not matter.
    return c.join(QStringLiteral(",\n       "));
}

} // namespace

// Inner join: a station with no scale item yields no rows here, which is why
// kTerminalSemPortaSerial reads the flag from the general row alone. Grouping by port merges items
// that share a port into one row carrying the lowest item id, and ROW_NUMBER minus one numbers the
// ports 0, 1, 2 in port order.
const char *const kListaBalancas = R"(SELECT /*PRG #7843*/ X.PORTA, X.ID_PARAMETRO_BALANCA_ITEM,
       X.TERMINAL_SEM_PORTA_SERIAL, ROW_NUMBER() OVER (ORDER BY X.PORTA) - 1 AS INDICE
  FROM (SELECT PBI.PORTA, MIN(PBI.ID_PARAMETRO_BALANCA_ITEM) AS ID_PARAMETRO_BALANCA_ITEM,
               PB.TERMINAL_SEM_PORTA_SERIAL
          FROM QUARN_PCP.PARAMETRO_BALANCA PB
          JOIN QUARN_PCP.PARAMETRO_BALANCA_ITEM PBI
            ON PBI.ID_PARAMETRO_BALANCA = PB.ID_PARAMETRO_BALANCA
         WHERE PB.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND UPPER(PB.ESTACAO) = UPPER(:NOME_ESTACAO)
         GROUP BY PBI.PORTA, PB.TERMINAL_SEM_PORTA_SERIAL) X
 ORDER BY X.PORTA)";

// Matches the station name case-insensitively, as the other statements do, and needs no item row.
const char *const kTerminalSemPortaSerial = R"(SELECT /*PRG #7843*/ TERMINAL_SEM_PORTA_SERIAL
  FROM QUARN_PCP.PARAMETRO_BALANCA
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND UPPER(ESTACAO) = UPPER(:NOME_ESTACAO))";

QString sqlParametrizacaoPeriferico(int itemBalanca)
{
    // with no item asked for: the default item, or the general row alone when the station
    // has no item (no item joins, so PADRAO reads as 1)
    const QString item = itemBalanca != 0
                             ? QStringLiteral("PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA")
                             : QStringLiteral("COALESCE(PBI.PADRAO, 1) = 1");
    // Example: for item 0 on a station whose items are 10 (PADRAO 0) and 11 (PADRAO 1), only item
    // 11 is kept; asking for item 10 keeps only item 10. Ordering by item id puts the lowest id
    // first when several default items match.
    return QStringLiteral("SELECT /*ROTINASBALANCA*/ %1\n"
                          "  FROM QUARN_PCP.PARAMETRO_BALANCA P\n"
                          "  LEFT JOIN QUARN_PCP.PARAMETRO_BALANCA_ITEM PBI\n"
                          "         ON PBI.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA\n"
                          "  LEFT JOIN QUARN_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA\n"
                          " WHERE UPPER(P.ESTACAO) = UPPER(:NOME_ESTACAO)\n"
                          "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                          "   AND %2\n"
                          " ORDER BY PBI.ID_PARAMETRO_BALANCA_ITEM")
        .arg(colunasParametrizacao(), item);
}

TParametrizacaoPeriferico CarregaParametrizacaoPeriferico(data::Database &db, int empresa,
                                                          const QString &estacao, int itemBalanca)
{
    // The station name is compared in upper case on both sides, so the caller's spelling of it
    // does not matter.
    const data::Result r = db.execNamed(sqlParametrizacaoPeriferico(itemBalanca),
                                        {{QStringLiteral("NOME_ESTACAO"), estacao},
                                         {QStringLiteral("CODIGO_EMPRESA"), empresa},
                                         {QStringLiteral("ITEM_BALANCA"), itemBalanca}});
    // No row for this station, company and item: a default-built record, whose Parametrizado stays
    // false.
    if (r.rowCount() == 0)
        return {};
    // Only the first row is read; any further matching items are ignored.
    return parametrizacaoDaLinha(r.rowMap(0));
}

void AtualizaPortaSerialBalanca(data::Database &db, const TParametrizacaoPeriferico &p,
                                const QString &porta)
{
    // A blank or whitespace-only name would otherwise overwrite the stored port with nothing.
    if (porta.trimmed().isEmpty())
        return;
    // The item is identified by the record's id_parametro_balanca_item, so the record must come
    // from a load that joined an item; the id is passed as a 64-bit integer.
    db.execNamed(
        QStringLiteral("CALL quarn_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca("
                       ":P_ID_PARAMETRO_BALANCA_ITEM, :P_PORTA)"),
        {{QStringLiteral("P_ID_PARAMETRO_BALANCA_ITEM"), p.id_parametro_balanca_item.toLongLong()},
         {QStringLiteral("P_PORTA"), porta}});
}

} // namespace devices
