/*
 * Checks one box's weight against the product's own limits and against the bounds that the sales
 * parameters give as percentages of the nominal weight. The first failing check returns a refusal,
 * and passing all of them returns Segue or AcimaDoMaximo. The three bounds are worked out exactly
 * in integers before any check runs, so their kg figures are filled in on every returned decision,
 * refusals included.
 */
#include "limites_peso.h"

#include "formato.h"

#include <QCoreApplication>

namespace station {

namespace {

// Gives the message texts the station::LimitesPeso translation context.
struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(station::LimitesPeso)
};

// Weights in messages are shown through the "######0.00" format.
QString kg(double valor)
{
    return data::formatar(QVariant(valor), QStringLiteral("######0.00"));
}

QString verifiqueCadastro()
{
    return Textos::tr("Verifique Cadastro de Produtos aba \"Geral\" - \"Expedição\", ou o "
                      "Percentual de Tolerância nos Parâmetros de Vendas, aba \"Expedição\"");
}

// A bound of the sales parameters, nominal × quantity × percent, kept exact: grams ×
// thousandths of a unit × hundredths of a percent, that is grams × 10^7.
struct Limite
{
    // Product of the three scaled factors. It can pass 64 bits, for example with 10^4 hundredths
    // of a percent times two factors of 10^6 thousandths, so it is kept in 128 bits.
    __int128 escalado = 0;

    // Example: percent 110 (the maximum of 10 plus 100), nominal 20 kg and quantity 1 give 11000 ×
    // 20000 × 1000 = 2.2e11, that is 22 kg.
    static Limite de(double percentual, double nominal, double quantidade)
    {
        return {__int128(std::llround(percentual * 100.0)) * milesimos(nominal) *
                milesimos(quantidade)};
    }
    // The box weight is in thousandths, so multiplying it by 10^7 brings it to the same scale. A
    // 22.5 kg box gives 2.25e11, which is above the 22 kg bound of 2.2e11.
    bool abaixoDe(Milesimos peso) const { return escalado < __int128(peso) * 10'000'000; }
    bool acimaDe(Milesimos peso) const { return escalado > __int128(peso) * 10'000'000; }
    // Dividing by 1e10 undoes the percent (/100) and the two thousandths (/10^6 each) at once.
    double kg() const { return double(escalado) / 1e10; }
};

} // namespace

DecisaoLimitesPeso validaLimitesPeso(const SituacaoLimitesPeso &s)
{
    // A quantity of 0 or less counts as 1, so the bounds never collapse to zero.
    const double q = s.xquantidade > 0 ? s.xquantidade : 1.0;
    // The maximum and the limit are percentages over the nominal weight, hence the added 100. The
    // minimum is a percentage of the nominal weight as it stands.
    const Limite maximo = Limite::de(s.percentualMaximo + 100.0, s.pesoNominal, q);
    const Limite minimo = Limite::de(s.percentualMinimo, s.pesoNominal, q);
    const Limite limite = Limite::de(s.percentualLimite + 100.0, s.pesoNominal, q);
    const Milesimos peso = milesimos(s.pesoCaixa);

    DecisaoLimitesPeso d;
    d.maximo = maximo.kg();
    d.minimo = minimo.kg();
    d.limite = limite.kg();
    // Every refusal returns a copy of d that already carries the three bound figures.
    auto recusa = [&d](const QString &texto, int tamanho, bool longo) {
        d.resultado = ResultadoLimitesPeso::Recusa;
        d.mensagem = {texto, tamanho, longo};
        return d;
    };

    // Without the product's own limits, only the item's minimum weight is checked, and only when
    // the console uses it and it is above zero.
    if (!s.validarLimitePeso) {
        const Milesimos minimoItem = milesimos(s.pesoMinimoItem);
        if (s.utilizaPesoMinimo && minimoItem > 0 && minimoItem > peso)
            return recusa(Textos::tr("O PESO MÍNIMO PARA ESTE PRODUTO É ") + kg(s.pesoMinimoItem) +
                              Textos::tr(" KG!"),
                          18, false);
    } else {
        // A limit of zero is a limit nobody entered: it would refuse every box.
        const bool liquido = s.tipoLimitePeso == QLatin1String("L");
        // Type "L" compares the box's net weight; any other type compares the stock entry's gross
        // weight.
        const Milesimos comparado = milesimos(liquido ? s.pesoCaixa : s.pesoBrutoLE);
        const bool temMinimo = s.pesoExpedMinimo && milesimos(*s.pesoExpedMinimo) > 0;
        const bool temMaximo = s.pesoExpedMaximo && milesimos(*s.pesoExpedMaximo) > 0;
        const QString rodape =
            QStringLiteral(" KG \r\n") + Textos::tr("estipulado no cadastro de produtos!");
        if (temMinimo && comparado < milesimos(*s.pesoExpedMinimo))
            return recusa((liquido ? Textos::tr("Produto com Peso Liquido abaixo do limite de ")
                                   : Textos::tr("Produto com Peso Bruto abaixo do limite de ")) +
                              kg(*s.pesoExpedMinimo) + rodape,
                          18, true);
        if (temMaximo && comparado > milesimos(*s.pesoExpedMaximo))
            return recusa((liquido ? Textos::tr("Produto com Peso Liquido acima do limite de ")
                                   : Textos::tr("Produto com Peso Bruto acima do limite de ")) +
                              kg(*s.pesoExpedMaximo) + rodape,
                          18, true);
    }

    // Passing the limit refuses before the minimum is looked at. Passing only the maximum is left
    // to the last check.
    if (limite.abaixoDe(peso))
        return recusa(Textos::tr("PESO INVÁLIDO !") + QLatin1Char('\r') +
                          Textos::tr("Acima do Limite de ") + kg(d.limite) + QStringLiteral(".\r") +
                          verifiqueCadastro(),
                      19, true);
    // A lot that may ship surplus skips the minimum, so a light box still goes on.
    if (minimo.acimaDe(peso) && !s.permiteExpedirSobra)
        return recusa(Textos::tr("PESO INVÁLIDO !") + QLatin1Char('\r') +
                          Textos::tr("Abaixo do Limite de ") + kg(d.minimo) +
                          QStringLiteral(".\r") + verifiqueCadastro(),
                      19, true);
    // Between the maximum and the limit the box is not refused; the result only asks for the
    // operator's choice.
    if (maximo.abaixoDe(peso))
        d.resultado = ResultadoLimitesPeso::AcimaDoMaximo;
    return d;
}

} // namespace station
