/*
 * Judges one more box against the truck's weighing, tare and capacity: it refuses when the
 * weighing or the tare is missing, and asks when the load would pass capacity plus tolerance
 * without a release.
 */
#include "carga_veiculo.h"

#include <QCoreApplication>

namespace station {

namespace {

struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(station::CargaVeiculo)
};

} // namespace

DecisaoCarga validaCapacidadeCarga(const SituacaoCarga &s)
{
    if (!s.possuiPesagem)
        return {ResultadoCarga::Recusa,
                {Textos::tr("ATENÇÃO! Pesagem Balanção não foi informado no Romaneio !") +
                     QLatin1Char('\r') + Textos::tr("Por favor verifique."),
                 28, true}};
    if (milesimos(s.taraKg) <= 0)
        return {ResultadoCarga::Recusa,
                {Textos::tr("ATENÇÃO! A Tara do Veículo está com valor igual a Zero!") +
                     QLatin1Char('\r') + Textos::tr("Por favor verifique."),
                 28, true}};
    // loaded + box > capacity × (1 + tolerance/100), in grams and hundredths of a percent
    const Milesimos carga = milesimos(s.carregadoCarga) + milesimos(s.pesoCaixa);
    const long long tolerancia = std::llround(s.percentualTolerancia * 100.0);
    // Both sides are scaled by 10000 and widened to 128 bits so the product cannot overflow. With
    // a capacity of 10000 kg and a 5% tolerance, a 10,500 kg load gives 105,000,000,000 on both
    // sides and passes; one gram more asks.
    const bool excede = static_cast<__int128>(carga) * 10000 >
                        static_cast<__int128>(milesimos(s.capacidadeCarga)) * (10000 + tolerancia);
    if (excede && !s.possuiLiberacao)
        return {ResultadoCarga::PerguntaCargaMaxima, {}};
    return {};
}

} // namespace station
