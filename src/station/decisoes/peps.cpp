/*
 * Decides the first-in-first-out rule for one box by comparing its production or expiry date with
 * the oldest date still in stock, and separately whether a campaign's reservation holds the box.
 * consultaMenorData applies exactly the conditions under which decidePeps reaches the date
 * comparison, so the caller can skip the stock query whenever the dates would not be compared.
 */
#include "peps.h"

#include <QCoreApplication>

namespace station {

namespace {

struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(station::Peps)
};

QString textoPeps(bool porValidade)
{
    return Textos::tr("Etiqueta lida não atende o critério de PEPS.") + QLatin1Char('\r') +
           (porValidade ? Textos::tr(" Existem etiquetas produzidas com data de Validade mais "
                                     "antiga disponível no estoque.")
                        : Textos::tr(" Existem etiquetas produzidas com data de Produção mais "
                                     "antiga disponível no estoque."));
}

// True only when nothing switches the date rule off: no outside party's warehouse, rule 1 or 2,
// not scale mode, customer not exempt, no release.
bool regraPorData(const SituacaoPeps &s)
{
    return !s.almoxarifadoTerceiro && (s.habilitaPeps == 1 || s.habilitaPeps == 2) &&
           !s.modoBalanca && !s.clienteIsento && !s.possuiLiberacao;
}

} // namespace

bool consultaMenorData(const SituacaoPeps &s)
{
    return regraPorData(s);
}

DecisaoPeps decidePeps(const SituacaoPeps &s)
{
    DecisaoPeps d;
    if (s.almoxarifadoTerceiro) {
        d.resultado = ResultadoPeps::Livre;
        return d;
    }
    // Returns the default result, Campanha, with dataBase invalid.
    if ((s.habilitaPeps != 1 && s.habilitaPeps != 2) || s.modoBalanca || s.clienteIsento)
        return d; // campaigns only
    if (s.possuiLiberacao) {
        d.resultado = ResultadoPeps::Livre;
        return d;
    }
    const bool porValidade = s.habilitaPeps == 2;
    const QDate dataCaixa = porValidade ? s.dataValidade : s.dataProducao;
    // With no oldest date, no date on the box, or a box that is itself the oldest, nothing is
    // compared beyond this point.
    if (!s.menorData.isValid() || !dataCaixa.isValid() || s.menorData >= dataCaixa)
        return d;
    d.dataBase = dataCaixa;
    // Days the box is newer than the oldest one. Oldest on day 1 and box on day 11 gives 10:
    // diasBloqueio 10 refuses, while diasAlerta 5 with diasBloqueio 15 only alerts. Since the
    // difference is at least 1 here, a diasBloqueio of 0 refuses any newer box.
    const qint64 diferenca = s.menorData.daysTo(dataCaixa);
    if (diferenca >= s.diasBloqueio) {
        d.resultado = ResultadoPeps::Recusa;
        d.recusa = {textoPeps(porValidade), 16, true, true};
    } else if (diferenca >= s.diasAlerta) {
        // The alert says so, whichever date the line compares: the box does ship.
        d.alerta =
            MensagemDecisao{textoPeps(porValidade) + QStringLiteral("\r\n") + Textos::tr("Alerta!"),
                            16, true, true};
    }
    return d;
}

std::optional<MensagemDecisao> validaCampanhaFIFO(const SituacaoCampanha &s)
{
    // An item that belongs to a campaign is never held back by another campaign's reservation.
    if (s.itemComCampanha)
        return std::nullopt;
    for (const CampanhaVigente &c : s.campanhas) {
        // The first campaign whose band holds the box and whose reserved quantity covers every box
        // in the band refuses. Both figures are compared in thousandths.
        if (c.caixaNaFaixa && milesimos(c.quantidadeReservada) >= milesimos(c.caixasNaFaixa))
            return MensagemDecisao{
                Textos::tr("Esta etiqueta não pode ser expedida neste pedido!") +
                    QLatin1Char('\r') +
                    Textos::tr(" A mesma encontra-se reservada para venda da campanha: ") +
                    QLatin1Char('\r') + QString::number(c.id) + QLatin1Char('-') + c.descricao +
                    QLatin1Char('\r'),
                16, true};
    }
    return std::nullopt;
}

} // namespace station
