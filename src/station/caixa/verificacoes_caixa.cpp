// The box routine's stock checks, in the order the station runs them: the stoppage, the
// laboratory analysis, already shipped, the warehouses of outside parties and of other
// companies, the warehouse file, label-less products, returns, the inspection service,
// production surplus, cancelled and blocked entries, the return warehouse, shelves, the
// box's product, weight and dates, and the expiry lock.

#include "processar_etiqueta.h"

#include "database.h"
#include "db_error.h"
#include "estacao.h"
#include "pesagem_estacao.h"
#include "sql_caixa.h"

namespace station {

using namespace coluna;

namespace {
// True only when the reading carries a refusal whose reason is one of those listed. A reading
// without a refusal, or an empty list, gives false.
bool recusaDeEstagio(const LeituraCaixa &l, std::initializer_list<labels::Motivo> motivos)
{
    if (!l.recusa)
        return false;
    for (labels::Motivo m : motivos)
        if (l.recusa->motivo == m)
            return true;
    return false;
}
} // namespace

// An empty LAB_RESULTADO means no analysis holds the order. "P" reports the analysis as still in
// progress, and any other result as not released.
bool ProcessarEtiqueta::verificaAnaliseLaboratorial()
{
    const QString resultado = texto(m_fatosPedido, "LAB_RESULTADO");
    if (resultado.isEmpty())
        return false;
    const QString op = texto(m_fatosPedido, "LAB_OP");
    const QString analise = texto(m_fatosPedido, "LAB_ANALISE");
    const QString destino = texto(m_fatosPedido, "LAB_DESTINO");
    if (resultado == QLatin1String("P"))
        mensagem(tr("A caixa não pode ser expedida! A OP %1 está em processo de Análise "
                    "Laboratorial [%2] para o destino %3 !")
                     .arg(op, analise, destino),
                 14, true);
    else
        mensagem(tr("A caixa não pode ser expedida! A OP %1 não foi liberada na Análise "
                    "Laboratorial [%2] para o destino %3 !")
                     .arg(op, analise, destino),
                 14, true);
    // The message is already shown here. This is why verificaEstoque follows a true result with a
    // refusal of empty text.
    return true;
}

// False only when all three hold: the box is in stock, its label did not originate as "E", and its
// product is set to ship without labels.
bool ProcessarEtiqueta::validaProdutoSemEtiqueta() const
{
    const QVariantMap &le = m_l.loteEntrada;
    return !(m_l.emEstoque && texto(le, "ORIGEM_ETIQUETA") != QLatin1String("E") &&
             numero(le, "PRODUTO_SEM_ETIQUETA") == 1);
}

// Runs the stock checks in a fixed order. recusa and recusaSemTransacao never return, so the first
// failing check ends the reading and later ones never run. Some steps only record what the later
// stages read: the stoppage, origemOp, the shelf flag, the re-read facts, the confirmed weight and
// the product read.
void ProcessarEtiqueta::verificaEstoque()
{
    using labels::Motivo;
    EstadoEstacao &s = m_e.estado;
    const ContextoConsole &c = m_e.console();
    const QVariantMap &le = m_l.loteEntrada;
    const QVariantMap &fc = m_fatosCaixa;

    // 1. the romaneio's open stoppage ends with this reading (closed with its last batch)
    m_paralisacao = m_fatosPedido.value(QStringLiteral("ID_PARALISACAO"));

    // 2. laboratory analysis for the order's destination
    if (verificaAnaliseLaboratorial())
        recusa({}, 0);

    // 4. already shipped in the company (a second scan within ten seconds says nothing)
    if (recusaDeEstagio(m_l, {Motivo::JaExpedida})) {
        // vErro is set before the refusal, so the station still sees the error after the reading
        // unwinds.
        s.vErro = true;
        recusa(m_l.recusa->mensagem, m_l.recusa->tamanhoFonte, m_l.recusa->longa);
    }
    // 5. already in this order
    if (numero(m_fatosPedido, "CAIXAS_NO_PEDIDO") >= 1) {
        s.vErro = true;
        recusa(tr("Este produto já foi expedido no Pedido: %1 !")
                   .arg(pedidoAtual("SEQUENCIAL_PEDIDO").toString()),
               12);
    }

    // 6. warehouses of outside parties and of other companies
    const bool caixaEncontrada = !fc.value(QStringLiteral("CODIGO_ALMOXARIFADO_CAIXA")).isNull();
    // The order's category decides which test applies. With 0, a box from an outside party's
    // warehouse is refused. With 1, the box must be in the order's own outside-party warehouse.
    const int retornoTerceiro = inteiro(pedidoAtual("RETORNO_BENEF_TERCEIRO"));
    const auto recusaTerceiro = [&](const QString &t) { recusaSemTransacao(t, 16, true); };
    // Both warehouse tests need the box's warehouse in the facts. Without it, step 6 passes.
    if (caixaEncontrada && numero(fc, "CAIXA_TERCEIRO") == 1 && retornoTerceiro == 0)
        recusaTerceiro(QStringLiteral("\r\r") +
                       tr("Atenção! Etiqueta pertence ao Almoxarifado de Terceiro %1 Utilize "
                          "Categoria de Pedido configurada como \"Retorno Beneficiamento para "
                          "Terceiros\"")
                           .arg(texto(fc, "ALMOXARIFADO")));
    if (caixaEncontrada && retornoTerceiro == 1 &&
        pedidoAtual("CODIGO_ALMOXARIFADO_TERCEIRO").toString() !=
            texto(fc, "CODIGO_ALMOXARIFADO_CAIXA")) {
        // When the box's warehouse has no entity name, the order's customer code and name stand
        // for the outside party.
        QString terceiro = texto(fc, "ENTIDADE");
        if (terceiro.trimmed().isEmpty())
            terceiro = pedidoAtual("CODIGO_CLIENTE").toString() + QStringLiteral(" - ") +
                       pedidoAtual("CLIENTE").toString();
        recusaTerceiro(QStringLiteral("\r\r") +
                       tr("Não é possível expedir esta etiqueta, pois a mesma não pertence ao ") +
                       QStringLiteral("\r") +
                       tr("almoxarifado %1 do terceiro %2")
                           .arg(pedidoAtual("CODIGO_ALMOXARIFADO_TERCEIRO").toString(), terceiro));
    }
    // A box of another company is the one refusal here that also stops the calling path.
    if (caixaEncontrada && numero(fc, "CODIGO_EMPRESA_CAIXA") != c.empresa)
        // the calling path stops too
        recusa(tr("A caixa não pode ser expedida! Pertence ao Almoxarifado %1 da empresa %2 !")
                   .arg(texto(fc, "ALMOXARIFADO"), texto(fc, "EMPRESA_CAIXA")),
               10, false, false, FimRecusa::Aborta);

    // 7. boxes of the warehouse file
    if (c.parametro("UTILIZA_REMESSA_ARMAZENAGEM") == 1 && !s.ArquivoImportacao &&
        numero(m_fatosPedido, "CONTEM_CAIXAS_LIDAS_PEDIDO") > 0)
        recusa(tr("Não foi possivel expedir a caixa: %1. Pois existem caixas expedidas pelo "
                  "arquivo de remessa armazenagem. Utilize a opção importação de caixas !")
                   .arg(m_l.numeroCaixa),
               18, true);

    // 9. products that ship without labels
    if (!validaProdutoSemEtiqueta()) {
        s.vErro = true;
        recusa(tr("Atenção! Operação não permitida, o produto %1-%2 não está configurado para "
                  "utilizar etiquetas!")
                   .arg(texto(le, "CODIGO_PRODUTO"), texto(le, "DESCRICAO")),
               18, true);
    }
    // 10. traceability labels need the scale
    const QString aparada = s.CodBarra.trimmed();
    // Applies only to a label read with no stock row whose trimmed code starts with "R", under
    // stock-control version 1 and outside scale mode.
    if (c.versao_controle_estoque == 1 && !m_l.emEstoque && aparada.startsWith(u'R') &&
        !modoBalanca())
        recusa(tr("Para leitura de etiqueta de Rastreabilidade é necessário informar a opção "
                  "Balança!"),
               14);
    // 11.
    s.origemOp = m_l.origemOp;
    // 12. a customer return still open
    if (m_l.emEstoque && !le.value(QStringLiteral("ID_ITEM_LOTE_DEVOLUCAO")).isNull() &&
        numero(le, "LIBERADO") == 0) {
        // With the parameter at 0 any open return refuses the box. Otherwise exactly one open
        // return is tolerated: one passes, two are refused.
        const int umaPendente =
            inteiro(m_e.atual(m_e.Q_Parametro_Venda(), "EXPEDIR_COM_UMA_DEV_PENDENTE"));
        if (umaPendente == 0 || numero(fc, "DEVOLUCOES_ABERTAS") > 1)
            recusaSemTransacao(tr("Operação não permitida! Esta etiqueta é de origem "
                                  "\"Devolução\" e a mesma encontra-se em aberto! É necessário "
                                  "concluir a Devolução para efetuar a saida desta etiqueta!"),
                               20, true);
    }
    // 13. the inspection service's restrictions for the customer
    if (numero(fc, "SIF_RESTRITO") == 1)
        recusaSemTransacao(textoSifRestrito(texto(fc, "CODIGO_SIF"),
                                            texto(m_fatosPedido, "CODIGO_CLIENTE"),
                                            texto(m_fatosPedido, "NOME_CLIENTE")),
                           20, true);
    // 14. production surplus
    if (m_l.emEstoque && numero(le, "SOBRA_PRODUCAO") == 1 &&
        numero(le, "PERMITI_EXPEDIR_SOBRA") == 0)
        recusa(tr("Não é possível expedir este produto, ele foi produzido como \"Sobra de "
                  "Produção\", só pode ser lido na Entrada da Desossa!"),
               20, true);
    // 16. the stock entry itself
    if (!m_e.fatosLeitura().produtoSemEtiqueta && m_l.emEstoque) {
        // These tests need a stock row and do not apply to the label-less product reading.
        if (numero(le, "CANCELADO") == 1)
            recusa(tr("Esta etiqueta está cancelada no sistema. Será necessário fazer o "
                      "reprocessamento desta caixa!"),
                   20, true);
        const data::Query &pv = m_e.Q_Parametro_Venda();
        const int almoxDevolucao = inteiro(m_e.atual(pv, "ALMOXARIFADO_DEVOLUCAO"));
        const int almoxCaixa = inteiro(m_l.codigoAlmoxarifado);
        // A zero on either warehouse skips the test, so an unset return warehouse never matches a
        // box.
        if (almoxDevolucao != 0 && almoxCaixa != 0 && almoxCaixa == almoxDevolucao &&
            inteiro(m_e.atual(pv, "DEVOLUCAO")) == 1)
            recusaSemTransacao(
                tr("Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: ") +
                    QStringLiteral("\"%1\".\r").arg(m_e.atual(pv, "DESCRICAO").toString()) +
                    tr(" É Necessário Finalizar o Controle de Qualidade para Transferir esta "
                       "Etiqueta para o Almoxarifado de Produção!"),
                18, true);
        // The blocking text comes from the facts as it is.
        if (numero(fc, "BLOQUEADO") == 1)
            recusa(texto(fc, "MENSAGEM_BLOQUEIO"), 20, true);
        // shelves: the box with the earliest expiry leaves first
        if (!fc.value(QStringLiteral("ID_ITEM_PRATELEIRA")).isNull()) {
            // The facts carry the shelf's earliest expiry, the box that has it and its address. A
            // strictly earlier expiry refuses this box. An equal date or an invalid date on either
            // side lets it pass.
            const QDate menor = fc.value(QStringLiteral("VALIDADE_PRATELEIRA")).toDate();
            const QString primeira = texto(fc, "CAIXA_PRATELEIRA");
            const QString endereco = texto(fc, "ENDERECO_PRATELEIRA");
            if (menor.isValid() && m_l.dataValidade.isValid() && menor < m_l.dataValidade)
                recusa(tr("Esta Etiqueta não pode ser expedida porque existe caixa com data de "
                          "validade menor.") +
                           QStringLiteral("\r\n\r\n") +
                           tr("Verifique a caixa %1 em %2 !").arg(primeira, endereco),
                       20, true);
            // The box is marked as a shelf box once it passes the expiry test, for the recording
            // step.
            m_caixaPrateleira = true;
            // mensagem only informs. When another box on the shelf is named, the reading goes on
            // after the notice.
            if (!primeira.isEmpty() && primeira != m_l.numeroCaixa)
                mensagem(tr("A caixa %1 em %2 foi produzida anteriormente. Verifique!")
                             .arg(primeira, endereco),
                         14);
        }
    }

    // 17. a box not in stock: its product by the label's EAN
    if (recusaDeEstagio(m_l, {Motivo::EanNaoCadastrado, Motivo::NaoLocalizadaNoEstoque,
                              Motivo::ProdutoInvalido, Motivo::CaixaEstornada}))
        recusa(m_l.recusa->mensagem, m_l.recusa->tamanhoFonte, m_l.recusa->longa);
    // The checks that follow read the facts again, now for the product identified by the label.
    if (!m_l.emEstoque && !m_l.codigoProduto.isEmpty())
        fatos(m_l.codigoProduto); // what the checks read, now for the identified product

    // 18. a hanging carcass ships with the weight the scale confirmed
    if (m_l.origemOp == u"T" && s.v_confirma_peso_expedicao == 1 && !m_e.leituraDePallets() &&
        !s.vLendoPalletTendal && m_l.emEstoque) {
        // The scale's stabilised net weight is written to the stock entry even when it is zero.
        // Only a positive weight replaces the label's weight for the later limits.
        const double pesado = m_e.pesagem().estado().peso_liquido_estabilizado;
        setarPesoExpedidoLoteEntrada(le.value(QStringLiteral("ID_LOTE_ENTRADA")), pesado);
        if (pesado > 0)
            m_l.peso = pesado;
    }
    // 19. the net weight
    if (recusaDeEstagio(m_l, {Motivo::PesoInvalido, Motivo::PesoZero}))
        recusa(m_l.recusa->mensagem, m_l.recusa->tamanhoFonte, m_l.recusa->longa);
    // 20. cold shrink needs the scale
    if (s.utiliza_quebra_frio == 1 && c.versao_controle_estoque == 1 && !modoBalanca() &&
        m_l.origemOp == u"T" && aparada.startsWith(u'R'))
        recusa(tr("É Necessário informar o Modo de Embarque Balança, para Utilizar a Quebra "
                  "Frio!"),
               14);
    // 21. the dates
    if (m_l.recusa)
        recusa(m_l.recusa->mensagem, m_l.recusa->tamanhoFonte, m_l.recusa->longa);
    // 22. the expiry lock
    verificaValidade();
    // The product read is kept here, after every check passed. m_codigoProdutoPedido may differ
    // from it if a substitution happens.
    m_codigoProdutoLido = m_l.codigoProduto;
}

// Only active when the sales parameter locks expiry. A product without expiry days is refused.
// With limit 10, 30 expiry days and expiry five days from today, expiry minus 10 falls before
// today, so the box is refused. The exception is an order allowing expired products together with
// a box whose expiry release is set.
void ProcessarEtiqueta::verificaValidade()
{
    const data::Query &pv = m_e.Q_Parametro_Venda();
    if (inteiro(m_e.atual(pv, "TRAVA_DATA_VALIDADE_EXPEDICAO")) != 1)
        return;
    const int dias = inteiro(m_l.diasValidade);
    if (dias < 1)
        recusa(tr("Produto não possui dias de validade!"), 25);
    const int limite = inteiro(m_e.atual(pv, "LIMITE_DIAS_ENTREGA"));
    // A product whose expiry days are fewer than the limit skips the lock entirely.
    if (dias >= limite && m_l.dataValidade.isValid() &&
        m_l.dataValidade.addDays(-limite) < m_l.hoje) {
        if (numero(m_fatosPedido, "PERMITE_EXPEDIR_PROD_VENCIDO") == 1 &&
            m_fatosCaixa.value(QStringLiteral("LIBERACAO_VENCIDOS")).toBool())
            return;
        recusa(tr("Data Validade %1 atingiu o prazo de entrega %2 !")
                   .arg(textoData(m_l.dataValidade), textoData(m_l.hoje.addDays(limite))),
               17);
    }
}

void ProcessarEtiqueta::setarPesoExpedidoLoteEntrada(const QVariant &idLoteEntrada, double peso)
{
    // one batch: the replication mode is local to its transaction, so a failure leaves it off
    const QVariantMap v{{QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada},
                        {QStringLiteral("PESO_EXPEDIDO"), peso}};
    // The three statements run in this order: replication mode on, the weight update with the
    // named values, replication mode off.
    m_db.execBatch({data::namedStatement(QString::fromUtf8(sql::Q_ModoReplicacao), {}),
                    data::namedStatement(QString::fromUtf8(sql::Q_SetarPesoExpedidoLoteEntrada), v),
                    data::namedStatement(QString::fromUtf8(sql::Q_FimModoReplicacao), {})});
}

} // namespace station
