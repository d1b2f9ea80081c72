/*
 * Checks a box against its order item's demands and returns the first message it fails, or none.
 * Numbers and dates in the messages go through data::formatar, and weights and counts are compared
 * as thousandths.
 */
#include "criterio_expedicao.h"

#include "formato.h"

#include <QCoreApplication>

namespace station {

namespace {

struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(station::CriterioExpedicao)
};

QString numero(double valor)
{
    return data::formatar(QVariant(valor), QStringLiteral("0.000"));
}

QString dataTexto(const QDate &d)
{
    return data::formatar(QVariant(d));
}

} // namespace

std::optional<MensagemDecisao> validaCriterioItem(const SituacaoCriterio &s)
{
    // The weights are compared in thousandths: with a 25 kg minimum, a 24.999 kg box is refused
    // and a 25 kg box passes.
    if (s.pesoMinimoItem && milesimos(*s.pesoMinimoItem) > milesimos(s.pesoCaixa))
        return MensagemDecisao{
            Textos::tr("Peso(") + numero(s.pesoCaixa) + Textos::tr(") inferior ao Peso Mínimo(") +
                numero(*s.pesoMinimoItem) + Textos::tr(") especificado no Pedido!"),
            25, true};
    // dataValidadeItem acts as the earliest production date the item accepts; when either date is
    // invalid, this check is skipped.
    if (s.dataValidadeItem.isValid() && s.dataProducao.isValid() &&
        s.dataValidadeItem > s.dataProducao)
        return MensagemDecisao{Textos::tr("Data de Produção(") + dataTexto(s.dataProducao) +
                                   Textos::tr(") da Etiqueta não permitida !") + QLatin1Char('\r') +
                                   Textos::tr("Foi fixado no Pedido datas à partir de ") +
                                   dataTexto(s.dataValidadeItem),
                               25, true};

    // An invalid production date is never counted as today's, so it passes the day's-production
    // rules.
    const bool produzidaHoje = s.dataProducao.isValid() && s.dataProducao == s.hoje;
    if (s.possuiCriterio) {
        if (s.quantidadeJanela) {
            // the window allows no box beyond its quantity
            if (milesimos(*s.quantidadeJanela) < milesimos(s.quantidadeExpedido) + 1000) {
                if (s.criterio == QLatin1String("P"))
                    return MensagemDecisao{Textos::tr("Caixas excedidas na Data de Produção ") +
                                               dataTexto(s.dataProducao) + QLatin1Char('!'),
                                           20};
                if (s.criterio == QLatin1String("V"))
                    return MensagemDecisao{Textos::tr("Caixas excedidas na Data de Validade ") +
                                               dataTexto(s.dataValidade) + QLatin1Char('!'),
                                           20};
                if (s.criterio == QLatin1String("L"))
                    return MensagemDecisao{Textos::tr("Caixas excedidas no Número de Lote ") +
                                               s.numeroLote + QLatin1Char('!'),
                                           20};
            }
            // Room left in the window ends the checks here, so neither the day's-production rule
            // nor the future-date check applies.
            return std::nullopt;
        }
        // No window covers the box, so lot and expiry criteria refuse it at once.
        if (s.criterio == QLatin1String("L"))
            return MensagemDecisao{
                Textos::tr(
                    "Produto com Número de Lote fora da especificação dos critérios do pedido!"),
                15, true};
        if (s.criterio == QLatin1String("V"))
            return MensagemDecisao{
                Textos::tr(
                    "Produto com Data de Validade fora da especificação dos critérios do pedido!"),
                15, true};
        if (s.criterio == QLatin1String("P")) {
            // A production-date criterion without a window lets through only today's boxes. Those
            // pass only when loading the day's production is allowed or the product is an outside
            // party's.
            if (!produzidaHoje)
                return MensagemDecisao{Textos::tr("Produto com Data de Produção fora da "
                                                  "especificação dos critérios do pedido!"),
                                       15, true};
            if (!s.permiteCarregarProducaoDia && !s.produtoTerceiro)
                return MensagemDecisao{
                    Textos::tr("Data de Produção da caixa fora do \"Critério de Expedição\" e não "
                               "está permitido carregar produtos produzidos hoje !"),
                    26, true};
        }
    } else if (!s.permiteCarregarProducaoDia && produzidaHoje && !s.produtoTerceiro) {
        // This is reached only without a criterion: today's boxes are held back unless loading
        // them is allowed or the product is an outside party's.
        return MensagemDecisao{Textos::tr("Não carregar produtos produzidos hoje !"), 28};
    }

    // Both dates must be valid; a production date later than the server's date fails.
    if (s.validarProducaoExpedicao && s.dataProducao.isValid() && s.hoje.isValid() &&
        s.dataProducao > s.hoje)
        return MensagemDecisao{Textos::tr("Etiqueta com data de produção maior que a data do dia!"),
                               20};
    return std::nullopt;
}

} // namespace station
