/*
 * Works out a scanned box label. The barcode is decoded with the layouts loaded by abrir or
 * abrirCom, which must run before localizar. One batch then asks whether the box was already
 * shipped in the company and finds its unshipped stock entry. Any extra queries from
 * consultasJunto ride in that batch, and their answers land in resultadosJunto. A box with a stock
 * entry takes its product, quantity, weight and dates from it. Otherwise identificaProduto finds
 * the product by EAN and checks reversals and stock, and the rest comes from the label. The
 * outcome is a LeituraCaixa, which holds a refusal when the box cannot ship.
 */
#include "localiza_etiqueta.h"

#include "db_error.h"

#include <QCoreApplication>

namespace station {

namespace sql {

// abrirCom reads these columns by position: key field, related column, position and digit count.
const char *const Q_ParametoCodigoBarras = R"(SELECT /*PRG #7843*/ P.CAMPO_CHAVE,
       I.COLUNA_RELACIONADA, I.POSICAO, I.QTD_DIGITOS
  FROM QUARN_PCP.ITEM_PARAMETRO_CODIGO_BARRAS I
  JOIN QUARN_PCP.PARAMETRO_CODIGO_BARRAS P
    ON P.ID_PARAMETRO_CODIGO_BARRAS = I.ID_PARAMETRO_CODIGO_BARRAS)";

// Always yields one row for the current company, because the left join starts from a one-row
// subquery. POSSUI tells whether the company has its own parameter row.
const char *const kParametroNumeroEtiqueta = R"(SELECT /*PRG #7843*/ E.EMPRESA,
       N.IMPRIME_EMPRESA, N.CODIGO_EMPRESA IS NOT NULL AS POSSUI
  FROM (SELECT QUARN.PKG_QUARN__GET_EMPRESA() AS EMPRESA) E
  LEFT JOIN QUARN_PCP.PARAMETRO_NUMERO_ETIQUETA N ON N.CODIGO_EMPRESA = E.EMPRESA)";

// A shipped copy of the box in the company. A box entered into stock again is shippable
// again; boxes of the warehouse file count as shipped only while the file option is off.
const char *const Q_NumeroCaixa = R"(SELECT /*PRG #7843*/ IPL.NUMERO_CAIXA,
       IPL.SEQUENCIAL_ITEM_PEDIDO, P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_ROMANEIO,
       LE.ID_LOTE_ENTRADA, IPL.DATA_MOVIMENTACAO,
       CASE WHEN QUARN.SYSDATE() - IPL.DATA_MOVIMENTACAO > INTERVAL '10 seconds'
            THEN 1 ELSE 0 END AS EXIBIR_MENSAGEM_ETQ_EXPEDIDA
  FROM QUARN_VEN.ITEM_PEDIDO_LOTE IPL
  JOIN QUARN_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
  JOIN QUARN_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                         AND P.CODIGO_EMPRESA = :EMPRESA
  JOIN QUARN_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE
                                AND LE.EXPEDIDO = 1
 WHERE IPL.NUMERO_CAIXA = :NUMERO_CAIXA
   AND IPL.ID_ITEM_RECEPCAO_PRODUTO IS NULL
   AND NOT EXISTS (SELECT 1 FROM QUARN_PCP.LOTE_ENTRADA L2
                    WHERE L2.NUMERO_CAIXA = IPL.NUMERO_CAIXA
                      AND L2.EXPEDIDO = 0 AND L2.CANCELADO = 0
                      AND (L2.ITEM_PEDIDO_LOTE_ARMAZENAGEM IS NULL
                           OR CAST(:UTILIZAARQUIVOARMAZEM AS INTEGER) = 0))
 ORDER BY LE.DATA_ETIQUETA DESC)";

// The unshipped stock entry of the box in a warehouse of the company, newest first. The
// weights also come as text, so the box's weight is taken exactly as stored.
const char *const Q_LoteEntrada = R"(SELECT /*PRG #7843*/ L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA,
       L.NUMERO_LOTE, L.PESO, L.PESO_EXPEDIDO, L.TARA_TOTAL, L.QUANTIDADE,
       COALESCE(L.DATA_IMPRESSA, L.DATA_PRODUCAO) AS DATA_IMPRESSA, L.DATA_PRODUCAO,
       L.DATA_VALIDADE, L.CODIGO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO, L.LIBERADO,
       L.ID_ITEM_LOTE_DEVOLUCAO, L.CANCELADO, COALESCE(L.BLOQUEADO, 0) AS BLOQUEADO,
       COALESCE(PL.SOBRA_PRODUCAO, L.SOBRA_PRODUCAO) AS SOBRA_PRODUCAO,
       COALESCE(PL.PERMITI_EXPEDIR_SOBRA, L.PERMITI_EXPEDIR_SOBRA) AS PERMITI_EXPEDIR_SOBRA,
       L.ID_PALLET,
       COALESCE(L.ID_ORDEM_VENDA, I.ID_ORDEM_VENDA, T.ID_ORDEM_VENDA) AS ID_ORDEM_VENDA,
       CASE WHEN IRP.SEQUENCIAL_PRODUTO_ORIGEM IS NOT NULL THEN 1 ELSE 0 END AS PRODUTO_COMPOSTO,
       P.CODIGO_PRODUTO, P.DESCRICAO, P.DIAS_VALIDADE, P.APURACAO_QUANTIDADE_EXPEDIDA,
       P.MULTIPLAS_ETQ_EXPEDICAO, P.EMITIR_ETIQUETA, P.QUARTO_TRASEIRO,
       CASE WHEN P.TIPO_CLASSIFICACAO = 'CCO' THEN 'T' ELSE T.ORIGEM END AS ORIGEM_OP,
       L.CODIGO_SIF, COALESCE(L.ORIGEM, 'X') AS ORIGEM_ETIQUETA,
       CASE WHEN P.MOVIMENTACAO_PRODUCAO = 'A' AND P.FORMA_MOVIMENTACAO = 'S'
            THEN 1 ELSE 0 END AS PRODUTO_SEM_ETIQUETA,
       LI.ORIGEM,
       CAST(L.PESO AS TEXT) AS PESO_TEXTO, CAST(L.PESO_EXPEDIDO AS TEXT) AS PESO_EXPEDIDO_TEXTO,
       CAST(L.TARA_TOTAL AS TEXT) AS TARA_TOTAL_TEXTO
  FROM QUARN_PCP.LOTE_ENTRADA L
  JOIN QUARN_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO
                               AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA
  JOIN QUARN_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  JOIN QUARN_VEN.LINHA LI ON LI.ID_LINHA = P.ID_LINHA
  LEFT JOIN QUARN_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = L.ID_TABELA_PCP
  LEFT JOIN QUARN_PCP.ITEM_TABELA_PCP I ON I.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP
  LEFT JOIN QUARN_VEN.ITEM_RECEPCAO_PRODUTO IRP
         ON IRP.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO
  LEFT JOIN QUARN_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE
 WHERE L.NUMERO_CAIXA = :NUMERO_CAIXA
   AND L.EXPEDIDO = 0
 ORDER BY L.EXPEDIDO, L.ID_LOTE_ENTRADA DESC)";

// The product of an EAN: the first pattern's match wins over the second's (a registered
// code that ends with the label's EAN before one that starts with it). The patterns are
// escaped text: a label never acts as a pattern.
const char *const Q_LocalizaProduto = R"(SELECT /*PRG #7843*/ P.CODIGO_PRODUTO, P.DIAS_VALIDADE,
       CASE WHEN P.SEXO = 'M' THEN 'MACHO' ELSE 'FEMEA' END AS SEXO, P.QUARTO_TRASEIRO
  FROM QUARN_VEN.PRODUTO P
  JOIN QUARN_VEN.PRODUTO_EAN E ON E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
 WHERE E.CODIGO_EAN LIKE :PADRAO1 ESCAPE '\'
    OR E.CODIGO_EAN LIKE :PADRAO2 ESCAPE '\'
 ORDER BY CASE WHEN E.CODIGO_EAN LIKE :PADRAO1 ESCAPE '\' THEN 0 ELSE 1 END, E.CODIGO_EAN
 LIMIT 1)";

// Reversals of the box, newest first. identificaProduto reads DATA_ESTORNO and USUARIO_ESTORNO
// from the first row only.
const char *const Q_VerificaEstorno = R"(SELECT /*PRG #7843*/ E.*
  FROM QUARN_PCP.LOTE_ENTRADA_ESTORNO E
 WHERE E.NUMERO_CAIXA = :NUMERO_CAIXA
 ORDER BY E.DATA_ESTORNO DESC, E.ID_LOTE_ENTRADA_ESTORNO DESC)";

// Whether the box has an unshipped, uncancelled entry in a warehouse of the stock company. It runs
// only when identificaProduto checks stock.
const char *const Q_VerificaLoteEntrada = R"(SELECT /*PRG #7843*/ 1
  FROM QUARN_PCP.LOTE_ENTRADA L
  JOIN QUARN_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO
                               AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE L.NUMERO_CAIXA = :NUMERO_CAIXA
   AND L.EXPEDIDO = 0 AND L.CANCELADO = 0
 LIMIT 1)";

} // namespace sql

namespace {

// Gives these free functions translations in the station::LocalizaEtiqueta context.
struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(station::LocalizaEtiqueta)
};

// Unreadable or empty text falls back to the default Decimal.
labels::Decimal decimalDe(const QVariant &texto)
{
    return labels::Decimal::ler(texto.toString()).value_or(labels::Decimal());
}

// The standard refusal for the motive, with its message replaced.
labels::Recusa recusaCom(labels::Motivo motivo, const QString &texto)
{
    labels::Recusa r = labels::recusa(motivo);
    r.mensagem = texto;
    return r;
}

} // namespace

// An invalid time gives empty text. An exact midnight shows the date alone, any other time the
// date and time.
QString textoDataHora(const QDateTime &quando)
{
    if (!quando.isValid())
        return {};
    if (quando.time() == QTime(0, 0))
        return quando.toString(QStringLiteral("dd/MM/yyyy"));
    return quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

// The JaExpedida refusal's message, followed by the order, the romaneio and when the box was
// recorded.
QString textoJaExpedida(const QString &pedido, const QString &romaneio, const QDateTime &quando)
{
    return labels::recusa(labels::Motivo::JaExpedida).mensagem + pedido +
           Textos::tr(", Romaneio: ") + romaneio + Textos::tr(" em: ") + textoDataHora(quando) +
           u'!';
}

// The client appears as "code - name".
QString textoSifRestrito(const QString &codigoSif, const QString &codigoCliente,
                         const QString &nomeCliente)
{
    return Textos::tr("Não é permitido enviar produtos do SIF %1 para o cliente %2!")
        .arg(codigoSif, codigoCliente + QStringLiteral(" - ") + nomeCliente);
}

LocalizaEtiqueta::LocalizaEtiqueta(data::Database &db) : m_db(db) {}

// abrirCom reads result 0 as the label fields and result 1 as the company, so the order of these
// two queries must stay.
std::vector<data::Statement> LocalizaEtiqueta::consultasAbertura()
{
    return {{QString::fromUtf8(sql::Q_ParametoCodigoBarras), {}},
            {QString::fromUtf8(sql::kParametroNumeroEtiqueta), {}}};
}

void LocalizaEtiqueta::abrir()
{
    const auto r = m_db.execBatch(consultasAbertura());
    abrirCom(r[0], r[1]);
}

// One layout field is added per row. Without a company row, the company is 0 and both flags are
// false.
void LocalizaEtiqueta::abrirCom(const data::Result &campos, const data::Result &empresa)
{
    labels::LayoutsEtiqueta layouts;
    for (int i = 0; i < campos.rowCount(); ++i)
        layouts.adiciona(campos.value(i, 0).toInt(), campos.value(i, 1).toString(),
                         campos.value(i, 2).toInt(), campos.value(i, 3).toInt());
    const bool linha = empresa.rowCount() > 0;
    m_empresa = linha ? empresa.value(0, 0).toInt() : 0;
    m_possuiParametroEmpresa = linha && empresa.value(0, 2).toBool();
    abrir(std::move(layouts), linha && empresa.value(0, 1).toInt() == 1);
}

void LocalizaEtiqueta::abrir(labels::LayoutsEtiqueta layouts, bool imprimeEmpresa)
{
    m_layouts = std::move(layouts);
    m_imprimeEmpresa = imprimeEmpresa;
    m_aberta = true;
}

// The key field is truncated to int. The related column is trimmed and uppercased before the
// lookup.
labels::CampoLayout LocalizaEtiqueta::LocalizaParametros(double campo_chave,
                                                         const QString &coluna_relacionada) const
{
    return m_layouts.campo(int(campo_chave), coluna_relacionada.trimmed().toUpper());
}

// When the reading brings no valid date, today is the machine's current date.
labels::EtiquetaDecodificada LocalizaEtiqueta::decodifica(const QString &CodBarra,
                                                          const FatosLeitura &fatos) const
{
    labels::FatosEstacao f;
    f.hoje = fatos.hoje.isValid() ? fatos.hoje : QDate::currentDate();
    return labels::decodificar(CodBarra, m_layouts, m_imprimeEmpresa, f);
}

// Results 0 to 2 are fixed: shipped copy, stock entry and server clock. Everything from index 3 on
// belongs to consultasJunto and is moved into resultadosJunto in order.
ConsultaCaixa LocalizaEtiqueta::consultaCaixa(const QString &numeroCaixa, const FatosLeitura &fatos)
{
    // an empty box number would match nothing here, but is refused before it gets here
    if (numeroCaixa.isEmpty())
        throw data::AppError(labels::recusa(labels::Motivo::CodigoInvalido).mensagem);
    const QVariantMap valores{
        {QStringLiteral("EMPRESA"), fatos.empresaConsole},
        {QStringLiteral("CODIGO_EMPRESA"), fatos.empresaEstoque},
        {QStringLiteral("NUMERO_CAIXA"), numeroCaixa},
        {QStringLiteral("UTILIZAARQUIVOARMAZEM"), fatos.utilizaArquivoArmazem ? 1 : 0},
    };
    std::vector<data::Statement> lote{
        data::namedStatement(QString::fromUtf8(sql::Q_NumeroCaixa), valores),
        data::namedStatement(QString::fromUtf8(sql::Q_LoteEntrada), valores),
        {QStringLiteral("SELECT /*PRG #7843*/ QUARN.SYSDATE()"), {}},
    };
    if (consultasJunto) {
        for (auto &st : consultasJunto(numeroCaixa))
            lote.push_back(std::move(st));
    }
    // read for every box: parsed and planned once per connection
    auto r = m_db.execBatch(data::preparadas(std::move(lote)));
    resultadosJunto.assign(std::make_move_iterator(r.begin() + 3),
                           std::make_move_iterator(r.end()));
    // The server clock, not the machine's, supplies the reading's today.
    return {r[0], r[1], r[2].value(0, 0).toDateTime()};
}

// A label without a printed quantity counts as 1.
double LocalizaEtiqueta::quantidadeDaEtiqueta(const labels::EtiquetaDecodificada &e)
{
    return e.quantidade ? e.quantidade->paraDouble() : 1.0;
}

// No row means the box was never shipped. A copy recorded no more than 10 seconds ago has
// EXIBIR_MENSAGEM_ETQ_EXPEDIDA = 0, so the refusal carries an empty message.
std::optional<labels::Recusa> LocalizaEtiqueta::recusaJaExpedida(const data::Result &r)
{
    if (r.rowCount() == 0)
        return std::nullopt;
    labels::Recusa recusa = labels::recusa(labels::Motivo::JaExpedida);
    // a second scan of the box just recorded is refused without a word
    if (r.value(0, QStringLiteral("EXIBIR_MENSAGEM_ETQ_EXPEDIDA")).toInt() != 1) {
        recusa.mensagem.clear();
        return recusa;
    }
    recusa.mensagem = textoJaExpedida(r.value(0, QStringLiteral("SEQUENCIAL_PEDIDO")).toString(),
                                      r.value(0, QStringLiteral("SEQUENCIAL_ROMANEIO")).toString(),
                                      r.value(0, QStringLiteral("DATA_MOVIMENTACAO")).toDateTime());
    return recusa;
}

std::optional<labels::Recusa> LocalizaEtiqueta::identificaProduto(LeituraCaixa &l,
                                                                  const FatosLeitura &fatos)
{
    using labels::Motivo;
    const labels::EtiquetaDecodificada &e = l.etiqueta;
    // no EAN on the label: nothing can be registered under it (an empty pattern would
    // match every product)
    const QString ean = e.ean.value_or(QString());
    if (ean.isEmpty())
        return labels::recusa(Motivo::EanNaoCadastrado);
    QString padrao1, padrao2;
    // A GS1 EAN of 14 digits with a leading 0 searches both the 14-digit text and its last 13
    // digits. Any other GS1 EAN searches the same exact text twice. Other origins search codes
    // ending with the EAN first, then codes starting with it.
    if (e.origem == labels::Origem::Gs1) {
        // a GTIN is exact: the GTIN-14 as registered, or its 13-digit form
        padrao1 = labels::escapaLike(ean);
        padrao2 =
            ean.size() == 14 && ean.startsWith(u'0') ? labels::escapaLike(ean.mid(1)) : padrao1;
    } else {
        padrao1 = u'%' + labels::escapaLike(ean);
        padrao2 = labels::escapaLike(ean) + u'%';
    }
    // Stock is not checked in scale mode, when tendal is allowed, or for a product shipped without
    // labels.
    const bool verificaEstoque =
        !fatos.modoBalanca && !fatos.permiteTendal && !fatos.produtoSemEtiqueta;
    const QVariantMap valores{
        {QStringLiteral("PADRAO1"), padrao1},
        {QStringLiteral("PADRAO2"), padrao2},
        {QStringLiteral("NUMERO_CAIXA"), l.numeroCaixa},
        {QStringLiteral("CODIGO_EMPRESA"), fatos.empresaEstoque},
    };
    std::vector<data::Statement> consultas{
        data::namedStatement(QString::fromUtf8(sql::Q_LocalizaProduto), valores),
        data::namedStatement(QString::fromUtf8(sql::Q_VerificaEstorno), valores),
    };
    if (verificaEstoque)
        consultas.push_back(
            data::namedStatement(QString::fromUtf8(sql::Q_VerificaLoteEntrada), valores));
    std::vector<data::Result> r;
    try {
        // Any database error in these lookups becomes a ProdutoInvalido refusal instead of an
        // exception.
        r = m_db.execBatch(consultas);
    } catch (const data::DbError &) {
        return labels::recusa(Motivo::ProdutoInvalido);
    }
    const data::Result &produto = r[0];
    if (produto.rowCount() == 0)
        return labels::recusa(Motivo::EanNaoCadastrado);
    // The product fields are filled before the reversal and stock checks, so a refused reading
    // still carries them.
    l.codigoProduto = produto.value(0, 0).toString();
    l.diasValidade = produto.value(0, 1);
    l.v_sexo_produto = produto.value(0, 2).toString();
    l.quartoTraseiro = produto.value(0, 3);
    const data::Result &estorno = r[1];
    if (estorno.rowCount() > 0)
        return recusaCom(
            Motivo::CaixaEstornada,
            Textos::tr("Caixa Estornada no dia ") +
                textoDataHora(estorno.value(0, QStringLiteral("DATA_ESTORNO")).toDateTime()) +
                Textos::tr(" por ") +
                estorno.value(0, QStringLiteral("USUARIO_ESTORNO")).toString());
    // The third result exists only when verificaEstoque is true, and that guard comes first.
    if (verificaEstoque && r[2].rowCount() == 0)
        return labels::recusa(Motivo::NaoLocalizadaNoEstoque);
    return std::nullopt;
}

// The station's production date field replaces the given date only when it is both visible and
// enabled.
QDate LocalizaEtiqueta::obterDataProducao(const QDate &data, const FatosLeitura &fatos)
{
    if (fatos.campoDataProducaoVisivel && fatos.campoDataProducaoHabilitado)
        return fatos.campoDataProducao;
    return data;
}

// Returns the stock entry's production date when there is an entry and the date field is not
// enabled. Otherwise it returns none.
std::optional<QDate> LocalizaEtiqueta::Q_LoteEntradaAfterOpen(const QVariantMap &loteEntrada,
                                                              const FatosLeitura &fatos)
{
    if (loteEntrada.isEmpty() || fatos.campoDataProducaoHabilitado)
        return std::nullopt;
    return loteEntrada.value(QStringLiteral("DATA_PRODUCAO")).toDateTime().date();
}

// Clears resultadosJunto first, so stale extra results never outlive a new scan. Each refusal
// returns at once with l filled only up to that step.
LeituraCaixa LocalizaEtiqueta::localizar(const QString &CodBarra, const FatosLeitura &fatos)
{
    using labels::Motivo;
    resultadosJunto.clear();
    LeituraCaixa l;
    l.CodBarra = CodBarra;
    l.peso = fatos.peso;
    l.xquantidade = fatos.xquantidade;

    // box number and side
    l.etiqueta = decodifica(CodBarra, fatos);
    const labels::EtiquetaDecodificada &e = l.etiqueta;
    l.numeroCaixa = e.numeroCaixa;
    l.banda = e.banda;
    // A refusal from the decoder ends the reading.
    if (e.recusa) {
        l.recusa = e.recusa;
        return l;
    }
    // a length without a layout gives no box number: such a reading can never ship
    if (l.numeroCaixa.isEmpty()) {
        l.recusa = labels::recusa(Motivo::CodigoInvalido);
        return l;
    }

    // quantity printed on the label, unless the reading brings its own
    const bool quantidadePropria = fatos.ExpedicaoManual || fatos.ExpedicaoPesando;
    // The label's quantity is used only when the reading is neither manual nor by weighing.
    if (!quantidadePropria)
        l.xquantidade = quantidadeDaEtiqueta(e);

    // already shipped in the company, and the stock entry: one round trip
    const ConsultaCaixa consulta = consultaCaixa(l.numeroCaixa, fatos);
    l.hoje = consulta.agora.date();
    // The shipped copy's row is kept in caixaExpedida, and vErro is set with the refusal.
    if (auto r = recusaJaExpedida(consulta.numeroCaixa)) {
        l.caixaExpedida = consulta.numeroCaixa.rowMap();
        l.recusa = r;
        l.vErro = true;
        return l;
    }

    // in stock: the stock decides
    l.loteEntrada = consulta.loteEntrada.rowMap();
    l.emEstoque = !l.loteEntrada.isEmpty();
    l.campoDataProducao = Q_LoteEntradaAfterOpen(l.loteEntrada, fatos);
    const QVariantMap &le = l.loteEntrada;
    if (l.emEstoque) {
        l.origemOp = le.value(QStringLiteral("ORIGEM_OP")).toString();
        if (!fatos.produtoSemEtiqueta) {
            if (!quantidadePropria) {
                // With APURACAO_QUANTIDADE_EXPEDIDA = 1, the quantity is the stock entry's
                // QUANTIDADE, otherwise 1. A value of 0 or less becomes 1.
                const double q =
                    le.value(QStringLiteral("APURACAO_QUANTIDADE_EXPEDIDA")).toInt() == 1
                        ? le.value(QStringLiteral("QUANTIDADE")).toDouble()
                        : 1.0;
                l.xquantidade = q > 0 ? q : 1.0;
            }
            l.codigoProduto = le.value(QStringLiteral("CODIGO_PRODUTO")).toString();
            l.diasValidade = le.value(QStringLiteral("DIAS_VALIDADE"));
            l.codigoAlmoxarifado = le.value(QStringLiteral("CODIGO_ALMOXARIFADO"));
            l.quartoTraseiro = le.value(QStringLiteral("QUARTO_TRASEIRO"));
        }
    }

    // A product shipped without labels names the product even when a stock entry was found.
    if (fatos.produtoSemEtiqueta) {
        // the station product ships without labels: it names the product
        l.codigoProduto = fatos.codigoProdutoEstacao;
        l.diasValidade = fatos.diasValidadeEstacao;
        l.v_sexo_produto = fatos.sexoProdutoEstacao;
    } else if (!l.emEstoque) {
        if (auto r = identificaProduto(l, fatos)) {
            l.recusa = r;
            return l;
        }
    }

    // net weight
    const bool quebraFrio = fatos.utiliza_quebra_frio != 0 && l.origemOp == u"T" &&
                            fatos.v_confirma_peso_expedicao != 0 && l.emEstoque &&
                            !le.value(QStringLiteral("NUMERO_CAIXA")).toString().contains(u'R');
    // The weight from the caller, or the cold-loss case, takes the current weight rounded to three
    // decimals. Cold loss needs the option on, OP origin "T", weight confirmation on, a stock
    // entry, and a box number without "R".
    if (fatos.pesoDoChamador || quebraFrio) {
        l.pesoExato =
            labels::Decimal::ler(QString::number(l.peso, 'f', 3)).value_or(labels::Decimal());
    } else {
        // PESO_EXPEDIDO is used when it is above the default Decimal and the capote-without-label
        // case is off; otherwise PESO is used. The gross weight adds the total tare, e.g. 20.000 +
        // 0.500 gives 20.5.
        if (l.emEstoque) {
            const labels::Decimal expedido =
                decimalDe(le.value(QStringLiteral("PESO_EXPEDIDO_TEXTO")));
            const bool usaExpedido =
                expedido > labels::Decimal() && !fatos.vExpedidoPesandoCapoteSemEtiqueta;
            l.pesoExato =
                usaExpedido ? expedido : decimalDe(le.value(QStringLiteral("PESO_TEXTO")));
            l.peso = l.pesoExato.paraDouble();
            l.vPesoBrutoLE =
                l.peso + decimalDe(le.value(QStringLiteral("TARA_TOTAL_TEXTO"))).paraDouble();
            // A stock net weight of zero is refused.
            if (l.pesoExato.zero()) {
                l.recusa = labels::recusa(Motivo::PesoZero);
                return l;
            }
        } else if (fatos.produtoSemEtiqueta) {
            l.peso = fatos.peso_liquido_estabilizado;
            l.pesoExato =
                labels::Decimal::ler(QString::number(l.peso, 'f', 3)).value_or(labels::Decimal());
        } else {
            // Weight printed on the label. The flag is true when no weight came with the reading.
            const labels::PesoDaEtiqueta p = labels::pesoDaEtiqueta(e, fatos.peso == 0);
            if (p.recusa) {
                l.recusa = p.recusa;
                return l;
            }
            l.pesoExato = *p.peso;
            l.peso = l.pesoExato.paraDouble();
        }
    }

    // production date, expiry and lot
    if (l.emEstoque) {
        // The printed date, or the production date when none was printed, may be replaced by the
        // station's date field.
        l.dataProducao =
            obterDataProducao(le.value(QStringLiteral("DATA_IMPRESSA")).toDateTime().date(), fatos);
    } else {
        // The label's production date is checked against the server's today.
        const labels::DataDaEtiqueta d = labels::dataProducaoDaEtiqueta(e, l.hoje);
        if (d.recusa) {
            l.recusa = d.recusa;
            return l;
        }
        l.dataProducao = d.data;
    }
    // le is empty when there is no stock entry, so this value is then invalid.
    const QVariant validade = le.value(QStringLiteral("DATA_VALIDADE"));
    // Expiry comes from the stock entry, then from the label of a box not in stock, and finally
    // from the production date plus the product's days of validity.
    if (l.emEstoque && !validade.isNull())
        l.dataValidade = validade.toDateTime().date();
    else if (!l.emEstoque && e.dataValidade.isValid())
        l.dataValidade = e.dataValidade; // a bought box's label gives its own expiry
    else if (l.dataProducao.isValid())
        l.dataValidade = l.dataProducao.addDays(l.diasValidade.toLongLong());
    // The lot comes from the stock entry when there is one, otherwise from the label.
    l.numeroLote = l.emEstoque ? le.value(QStringLiteral("NUMERO_LOTE")).toString() : e.lote;
    return l;
}

} // namespace station
