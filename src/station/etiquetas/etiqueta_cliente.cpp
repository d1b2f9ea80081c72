// The customer label: some customers want their own label on every box they receive. The
// station prints it right after a box was recorded for their order, or on demand from the
// customer-label dialog, with the layout of the order's customer or of the sales parameters.

#include "etiqueta_cliente.h"

#include "database.h"
#include "db_error.h"
#include "estacao.h"
#include "global_library.h"
#include "layout_campos.h"
#include "pesagem_estacao.h"
#include "porta_impressora.h"
#include "sql_text.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

namespace station {

namespace {

// Gives the helpers here tr() under the EtiquetaCliente context.
struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(station::EtiquetaCliente)
};

// Supplies the product's classification, which decides whether the carcass layout may replace the
// common one.
const char *const Q_Produto = R"(SELECT /*PRG #7843*/ P.TIPO_CLASSIFICACAO
  FROM QUARN_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// Q_Arquivos and the layout's own row (active or not) for the layouts the label may use, with
// a template layout's templates.
const char *const Q_Layouts =
    R"(SELECT /*PRG #7843*/ L.ID_LAYOUT_EXP, L.DESCRICAO, L.ATIVO, L.NOVO_LAYOUT,
       L.SQL, L.PREFIXO, L.EXTENSAO, L.TIPO, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300DPI,
       L.LAYOUT_ETIQUETA_600DPI
  FROM QUARN_VEN.LAYOUT_EXP L
 WHERE L.ID_LAYOUT_EXP IN (:LAYOUT, :LAYOUT_CARNE_OSSO))";

// Q_NumCaixa: the box of that number shipped in the order.
const char *const Q_NumCaixa =
    R"(SELECT /*PRG #7843*/ P.SEQUENCIAL_PEDIDO, L.ID_LOTE_ENTRADA, IPL.TARA,
       COALESCE(L.DATA_PRODUCAO, IPL.DATA_PRODUCAO) AS DATA_PRODUCAO
  FROM QUARN_VEN.ITEM_PEDIDO_LOTE IPL
  JOIN QUARN_PCP.LOTE_ENTRADA L ON L.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE
  JOIN QUARN_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
  JOIN QUARN_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
 WHERE P.NUMERO_PEDIDO = :NUMERO_PEDIDO
   AND IPL.NUMERO_CAIXA = :NUMERO_CAIXA)";

// Only an active layout's statement comes back, so an inactive layout counts as not asking for a
// box number.
const char *const Q_SqlLayoutAtivo = R"(SELECT /*PRG #7843*/ L.SQL FROM QUARN_VEN.LAYOUT_EXP L
 WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP AND L.ATIVO = 1)";

// Material layouts only where one is set.
const char *const Q_LayoutMaterial = R"(SELECT /*PRG #7843*/ M.ID_LAYOUT_EXP
  FROM QUARN_VEN.PRODUTO P
  JOIN QUARN_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND M.ID_LAYOUT_EXP IS NOT NULL)";

// Read lazily by the date adjustment, at most once per prepared layout.
const char *const Q_DataProducaoLote = R"(SELECT /*PRG #7843*/ L.DATA_PRODUCAO
  FROM QUARN_PCP.LOTE_ENTRADA L WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA)";

// The layout a label uses, with its statement and how to bind it.
struct LayoutCliente
{
    qlonglong id = 0;
    // NOVO_LAYOUT = 1: filled as template labels rather than line by line.
    bool modelo = false;
    // The layout's own statement; the parameters it names are bound from valores.
    QString sql;
    QVariantMap linha; // the layout's row
    QString resolucao; // the station's printer resolution, for a template layout
    // One entry per parameter name found in sql.
    impressao::TParametrosEtiquetaList valores;
    // Applied to each filled line on the line-by-line path; left empty unless the production-date
    // rule holds.
    std::function<QString(const QString &)> ajuste;
};

// Raises AppError when the chosen layout is inactive or not found. Callers convert that through
// erroEtiquetaCliente.
LayoutCliente preparaLayout(Estacao &e, const ParametrosEtiquetaCliente &p)
{
    data::Database &db = e.database();
    const QVariant carneOsso = e.atual(e.Q_Parametro_Venda(), "LAYOUT_CLIENTE_CARNE_OSSO");
    // Taken without the carcass rule, so both candidate rows are fetched before the classification
    // is known.
    const QVariant comum = layoutEtiquetaCliente(e, {}, false);
    const auto r = db.execBatch({
        data::namedStatement(QString::fromUtf8(Q_Produto),
                             {{QStringLiteral("CODIGO_PRODUTO"), p.pCodigoProduto}}),
        data::namedStatement(
            QString::fromUtf8(Q_Layouts),
            {{QStringLiteral("LAYOUT"), comum}, {QStringLiteral("LAYOUT_CARNE_OSSO"), carneOsso}}),
        data::namedStatement(QString::fromUtf8(impressao::kSqlResolucaoEstacao),
                             {{QStringLiteral("ESTACAO"), data::RetornaNomeEstacao()}}),
    });
    const QString classificacao =
        r[0].rowCount() ? r[0].value(0, 0).toString().trimmed() : QString();
    // With the classification known, the final id may switch to the carcass layout.
    const QVariant id = layoutEtiquetaCliente(e, classificacao, true);
    QVariantMap layout;
    // Keeps the fetched row whose id matches; a null id leaves the layout empty and leads to the
    // not-found error.
    for (int i = 0; i < r[1].rowCount(); ++i)
        if (!id.isNull() && r[1].value(i, 0).toLongLong() == id.toLongLong())
            layout = r[1].rowMap(i);
    // Inactivity is checked before absence, so an inactive layout gets its own message.
    if (!layout.isEmpty() && inteiro(layout.value(QStringLiteral("ATIVO"))) != 1)
        throw data::AppError(Textos::tr("O Layout de etiqueta (%1) parametrizado nos Parâmetros de "
                                        "Venda, está \"Inativo\"!")
                                 .arg(id.toLongLong()));
    if (layout.isEmpty())
        throw data::AppError(
            Textos::tr("Falha na Impressão Etiqueta Cliente! Layout não encontrado. Verifique! "));

    LayoutCliente l;
    l.id = id.toLongLong();
    l.modelo = inteiro(layout.value(QStringLiteral("NOVO_LAYOUT"))) == 1;
    l.sql = layout.value(QStringLiteral("SQL")).toString();
    l.linha = layout;
    l.resolucao = impressao::resolucaoEstacao(r[2]);

    // whichever of these the statement names; the others it names stay null
    using T = data::FieldType;
    // Matching below ignores case, so :codigo_cliente takes CODIGO_CLIENTE. A parameter outside
    // this table binds as null with Auto. PESO is the scale's stabilised net weight.
    // QUANTIDADE_PECAS is rounded to an integer, e.g. 2.6 becomes 3.
    const struct
    {
        const char *nome;
        QVariant valor;
        T tipo;
    } conhecidos[] = {
        {"CODIGO_CLIENTE", p.pCodigoCliente, T::String},
        {"NOME_FANTASIA", p.pNomeFantasia, T::String},
        {"QUANTIDADE_ETIQUETA", p.pQuantidadeEtiqueta, T::String},
        {"SEQUENCIAL_PEDIDO", p.pSequencialPedido, T::Float},
        {"CODIGO_PRODUTO", p.pCodigoProduto.isEmpty() ? QVariant() : QVariant(p.pCodigoProduto),
         T::String},
        {"NUMERO_CAIXA", p.pNumeroCaixa, T::String},
        {"DATA_PRODUCAO", p.pDataProducao.isValid() ? QVariant(p.pDataProducao) : QVariant(),
         T::DateTime},
        {"TARA", p.pTara, T::Float},
        {"PESO", e.pesagem().estado().peso_liquido_estabilizado, T::Float},
        {"ID_LOTE_ENTRADA", p.pIdLoteEntrada, T::Integer},
        {"QUANTIDADE_PECAS", qlonglong(qRound64(p.pQuantidadePecas)), T::Integer},
    };
    for (const QString &nome : data::rewriteParams(l.sql).names) {
        impressao::TParametrosEtiqueta v{nome, QVariant(), T::Auto};
        for (const auto &c : conhecidos)
            if (nome.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0)
                v = {nome, c.valor, c.tipo};
        l.valores.Add(v);
    }

    // A layout that prints the production date on a line of its own shows the day the
    // operator chose at the scale instead of the lot's (a slaughter date asked for).
    const bool ajustaData = p.pIdLoteEntrada != 0 &&
                            inteiro(e.atual(e.Q_Parametro_Venda(), "SOLICITA_DATA_ABATE")) == 1 &&
                            e.estado.campoDataProducaoHabilitado;
    // Template layouts never get the adjustment.
    if (!l.modelo && ajustaData) {
        // The shared slot is empty until the first line with a slash triggers the lot query; the
        // result, possibly an empty string, is then kept for later lines.
        auto dataLote = std::make_shared<std::optional<QString>>();
        const qlonglong lote = p.pIdLoteEntrada;
        // Captures the station by reference, so the callback must not be used after the station is
        // gone.
        l.ajuste = [&e, dataLote, lote](const QString &linha) {
            // Lines without a slash are returned without touching the database.
            if (!linha.contains(u'/'))
                return linha;
            if (!dataLote->has_value()) {
                const data::Result d =
                    e.database().execNamed(QString::fromUtf8(Q_DataProducaoLote),
                                           {{QStringLiteral("ID_LOTE_ENTRADA"), lote}});
                *dataLote = d.rowCount() && !d.value(0, 0).isNull()
                                ? impressao::textoCampo(d.value(0, 0), data::FieldType::DateTime)
                                : QString();
            }
            // Only a line exactly equal to the lot's formatted date is replaced; a lot without a
            // date never matches.
            if (dataLote->value().isEmpty() || linha != dataLote->value())
                return linha;
            // ajustaDataProducao: the day of the date box when it is shown and enabled
            const EstadoEstacao &s = e.estado;
            // The date is replaced only when the box is visible, enabled and holds a valid day.
            // That day, taken at UTC midnight, is formatted the same way as the lot's date.
            if (s.campoDataProducaoVisivel && s.campoDataProducaoHabilitado &&
                s.campoDataProducao.isValid())
                return impressao::textoCampo(s.campoDataProducao.startOfDay(Qt::UTC),
                                             data::FieldType::DateTime);
            return linha;
        };
    }
    return l;
}

} // namespace

// The order's layout wins over the sales parameters'. The carcass layout replaces either only when
// all of these hold: the rule is asked for, the classification is CCO, the switch is 1 and a
// carcass layout is set. Example: order null, parameters 12, CCO, switch 1, carcass 30 gives 30.
QVariant layoutEtiquetaCliente(const Estacao &e, const QString &tipoClassificacao,
                               bool regraCarneOsso)
{
    QVariant id = e.atual(e.Q_Pedidos(), "LAYOUT_ETQ_CLIENTE_EXPEDICAO");
    if (id.isNull())
        id = e.atual(e.Q_Parametro_Venda(), "LAYOUT_ETQ_CLIENTE_EXPEDICAO");
    const QVariant carneOsso = e.atual(e.Q_Parametro_Venda(), "LAYOUT_CLIENTE_CARNE_OSSO");
    if (regraCarneOsso && tipoClassificacao == u"CCO" &&
        inteiro(e.atual(e.Q_Parametro_Venda(), "UTILIZA_LAYOUT_CARNE_OSSO_EXP")) == 1 &&
        !carneOsso.isNull())
        id = carneOsso;
    return id;
}

EtiquetaClienteMontada montaEtiquetaCliente(Estacao &e, const ParametrosEtiquetaCliente &p)
{
    EtiquetaClienteMontada m;
    // With EtiquetaClienteUnica set, an empty result comes back and no layout is prepared.
    if (e.estado.EtiquetaClienteUnica)
        return m;
    LayoutCliente l = preparaLayout(e, p);
    m.idLayout = l.id;
    m.modelo = l.modelo;
    // Template layouts yield filled labels directly; line layouts yield one text per line, each
    // added with the flag false.
    if (l.modelo) {
        m.etiquetas =
            l.valores.PreencherEtiquetasDoLayout(e.database(), l.linha, l.resolucao, {}, l.id);
    } else {
        for (const QString &texto :
             impressao::preencheLayoutCampos(e.database(), l.id, l.sql, l.valores, false, l.ajuste))
            m.etiquetas.push_back({texto, false});
    }
    return m;
}

void ImprimirEtiquetaCliente(Estacao &e, const ParametrosEtiquetaCliente &p)
{
    if (e.estado.EtiquetaClienteUnica)
        return;
    // Errors from preparing or filling propagate; the callers below convert them.
    LayoutCliente l = preparaLayout(e, p);
    const QString porta = e.estado.porta_impressora;
    if (l.modelo) {
        // every label is filled before the first one is sent
        impressao::TParametrosEtiquetaList::EnviaEtiquetas(
            e.database(), porta,
            l.valores.PreencherEtiquetasDoLayout(e.database(), l.linha, l.resolucao, {}, l.id),
            l.id);
        return;
    }
    // the lines of every row go out as one job, once they are all written
    const QString texto =
        impressao::preencheLayoutCampos(e.database(), l.id, l.sql, l.valores, false, l.ajuste)
            .join(QString());
    // An empty text sends nothing, yet the layout is still marked as used.
    if (!texto.isEmpty())
        impressao::SaidaImpressora(porta).envia(texto.toUtf8());
    data::AtualizaDataUtilizacaoLayout(e.database(), l.id);
}

// A null pointer passes through. A lost connection comes back unchanged, so callers still see it
// as such. Other database errors and std exceptions become AppError with the label notice
// appended; an Abort becomes the notice alone.
std::exception_ptr erroEtiquetaCliente(std::exception_ptr erro)
{
    if (!erro)
        return erro;
    const QString aviso = Textos::tr("Erro na impressão da Etiqueta Cliente.");
    try {
        std::rethrow_exception(erro);
    } catch (const data::DbError &d) {
        if (d.connectionLost())
            return erro;
        return std::make_exception_ptr(data::AppError(data::exceptionText(d) + u'\n' + aviso));
    } catch (const data::Abort &) {
        return std::make_exception_ptr(data::AppError(aviso));
    } catch (const std::exception &x) {
        return std::make_exception_ptr(data::AppError(data::exceptionText(x) + u'\n' + aviso));
    }
}

// Prints one label for a just-recorded box, from the current order and the scale's fields.
std::exception_ptr imprimeEtiquetaClienteDaCaixa(Estacao &e, const CaixaEtiquetaCliente &caixa)
{
    const EstadoEstacao &s = e.estado;
    ParametrosEtiquetaCliente p;
    p.pCodigoCliente = e.atual(e.Q_Pedidos(), "CODIGO_CLIENTE").toString();
    p.pNomeFantasia = e.atual(e.Q_Pedidos(), "CLIENTE").toString();
    p.pQuantidadeEtiqueta = QStringLiteral("1");
    p.pSequencialPedido = e.atual(e.Q_Pedidos(), "SEQUENCIAL_PEDIDO");
    p.pCodigoProduto = caixa.codigoProduto;
    p.pNumeroCaixa = caixa.numeroCaixa;
    p.pTara = s.campoTara;
    p.pIdLoteEntrada = caixa.idLoteEntrada;
    p.pQuantidadePecas = s.campoPecas;
    // the day the operator set at the scale; a read box's own production date otherwise
    const QDate dia = s.campoDataProducaoHabilitado && s.campoDataProducao.isValid()
                          ? s.campoDataProducao
                          : caixa.dataProducao;
    // When neither day is valid, pDataProducao is left unset, so DATA_PRODUCAO binds as null.
    if (dia.isValid())
        p.pDataProducao = dia.startOfDay(Qt::UTC);
    // Failures come back as a converted exception pointer instead of being raised; an empty
    // pointer means success.
    try {
        ImprimirEtiquetaCliente(e, p);
    } catch (...) {
        return erroEtiquetaCliente(std::current_exception());
    }
    return {};
}

// Uses the layout without the carcass rule. A null id or an inactive or missing layout gives
// false; otherwise the answer is whether its statement names NUMERO_CAIXA, in any case.
bool layoutPedeNumeroCaixa(Estacao &e)
{
    const QVariant id = layoutEtiquetaCliente(e, {}, false);
    if (id.isNull())
        return false;
    const data::Result r = e.database().execNamed(QString::fromUtf8(Q_SqlLayoutAtivo),
                                                  {{QStringLiteral("ID_LAYOUT_EXP"), id}});
    if (r.rowCount() == 0)
        return false;
    for (const QString &nome : data::rewriteParams(r.value(0, 0).toString()).names)
        if (nome.compare(u"NUMERO_CAIXA", Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ParametrosEtiquetaCliente parametrosDialogoEtiqueta(Estacao &e, PedidoDialogoEtiqueta &pedido)
{
    ParametrosEtiquetaCliente p;
    QDate dataCaixa;
    // With the number field shown, the typed number must match a box shipped in the current order;
    // that box's lot, tare and production date then feed the label.
    if (pedido.numeroVisivel) {
        pedido.numeroCaixa = pedido.numeroCaixa.trimmed();
        if (pedido.numeroCaixa.isEmpty())
            throw data::AppError(Textos::tr("Informe o NÚMERO DA ETIQUETA"));
        const data::Result r = e.database().execNamed(
            QString::fromUtf8(Q_NumCaixa),
            {{QStringLiteral("NUMERO_PEDIDO"), e.atual(e.Q_Pedidos(), "NUMERO_PEDIDO")},
             {QStringLiteral("NUMERO_CAIXA"), pedido.numeroCaixa}});
        if (r.rowCount() == 0) {
            // The field is cleared on a miss, through the caller's request, before the error is
            // raised.
            pedido.numeroCaixa.clear();
            throw data::AppError(
                Textos::tr("Etiqueta não localizada! Não Foi expedida neste pedido. Verifique!"));
        }
        const QVariantMap caixa = r.rowMap();
        p.pIdLoteEntrada = caixa.value(QStringLiteral("ID_LOTE_ENTRADA")).toLongLong();
        p.pTara = caixa.value(QStringLiteral("TARA")).toDouble();
        dataCaixa = caixa.value(QStringLiteral("DATA_PRODUCAO")).toDateTime().date();
        p.pNumeroCaixa = pedido.numeroCaixa;
    }
    p.pCodigoCliente = e.atual(e.Q_Pedidos(), "CODIGO_CLIENTE").toString();
    p.pNomeFantasia = e.atual(e.Q_Pedidos(), "CLIENTE").toString();
    p.pQuantidadePecas = 0;
    // The product is the current kit row's when the composition grid is shown, else the current
    // item's.
    p.pCodigoProduto =
        (e.aparencia().composicaoVisivel ? e.atual(e.Q_Composicao(), "CODIGO_PRODUTO")
                                         : e.atual(e.Q_Itens(), "CODIGO_PRODUTO"))
            .toString();
    const EstadoEstacao &s = e.estado;
    // The day is taken from the first valid source: the enabled date box, then the box's own
    // production date, then the server's date. So the dialog always sends a valid date.
    QDate dia = s.campoDataProducaoHabilitado && s.campoDataProducao.isValid() ? s.campoDataProducao
                                                                               : dataCaixa;
    if (!dia.isValid())
        dia = data::RetornaDataServidor(e.database()).date();
    p.pDataProducao = dia.startOfDay(Qt::UTC);
    p.pSequencialPedido = e.atual(e.Q_Pedidos(), "SEQUENCIAL_PEDIDO");
    // The requested label count is bound as text.
    p.pQuantidadeEtiqueta = QString::number(pedido.quantidade);
    return p;
}

void imprimeEtiquetaClienteDialogo(Estacao &e, PedidoDialogoEtiqueta &pedido)
{
    try {
        ImprimirEtiquetaCliente(e, parametrosDialogoEtiqueta(e, pedido));
    } catch (...) {
        // Every error, from the checks or the printing, is converted and raised again; a lost
        // connection is rethrown as it came.
        std::rethrow_exception(erroEtiquetaCliente(std::current_exception()));
    }
}

// Fills IN list 99 with the layouts the station may print: the material's, then the order's and
// the parameters' customer layouts, skipping nulls.
void preparaLayoutsGrf(Estacao &e)
{
    data::Database &db = e.database();
    // The station's product wins; a blank one falls back to the current item.
    QString produto = e.produto.trimmed();
    if (produto.isEmpty())
        produto = e.atual(e.Q_Itens(), "CODIGO_PRODUTO").toString();
    // The list is emptied first, so ids from a previous product do not remain.
    data::LimpaClausulaIn(db, 99);
    const data::Result m = db.execNamed(QString::fromUtf8(Q_LayoutMaterial),
                                        {{QStringLiteral("CODIGO_PRODUTO"), produto}});
    QList<QVariant> ids;
    for (int i = 0; i < m.rowCount(); ++i)
        ids.append(m.value(i, 0));
    ids.append(e.atual(e.Q_Pedidos(), "LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
    ids.append(e.atual(e.Q_Parametro_Venda(), "LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
    for (const QVariant &id : ids)
        if (!id.isNull())
            data::InsereClausulaIn(db, 99, id);
}

} // namespace station
