#include "balanca.h"

#include "parametrizacao_periferico.h"
#include "rotinas_balanca.h"

#include <cmath>

namespace devices {

bool TBalanca::extraiPeso(const QString &texto, double &peso) const
{
    QString semQuebras = texto;
    semQuebras.remove(u'\r').remove(u'\n');
    QString campo = copia(semQuebras, PosicaoInicioPeso, TamanhoPeso);
    // a decimal comma, then a thousands or decimal point the scale may print
    if (const qsizetype v = campo.indexOf(u','); v >= 0)
        campo.remove(v, 1);
    if (const qsizetype p = campo.indexOf(u'.'); p >= 0)
        campo.remove(p, 1);
    QString conferencia = campo;
    if (const qsizetype p = conferencia.indexOf(u'.'); p >= 0)
        conferencia.remove(p, 1);
    conferencia.remove(u' ');
    // a sign or a letter in the field: not a weight
    if (conferencia != SomenteNumeros(conferencia))
        return false;
    double numero = 0;
    if (!converteReal(campo, numero))
        return false;
    // the scale's implied decimals, as the parameters have always been read
    const float potencia = std::pow(10.0f, float(CasasDecimaisPeso));
    peso = numero / double(potencia);
    return std::isfinite(peso);
}

void TBalanca::processarString(const QString &stringBalanca)
{
    m_stringProcessada = false;
    double lido = 0;
    if (!extraiPeso(stringBalanca, lido)) {
        // A text that is not a weight (noise, a half frame) shows the previous weight but is
        // no reading of it: it neither counts toward the repetitions nor makes it stable.
        m_peso = m_pesoAnterior;
        m_pesoEstavel = false;
        return;
    }
    m_peso = lido;
    if (m_peso == m_pesoAnterior)
        ++m_quantidadeVezesPesoVerificado;
    else
        m_quantidadeVezesPesoVerificado = 0;

    // the stability character counts in the text as received, CR and LF included
    const QString caractere = copia(stringBalanca, PosicaoCaracterEstabilizacao, 1);
    if (UtilizaEstabilizacaoBalanca == 1 && marcaIgual(caractere, CaracterPesoEstavel))
        m_pesoEstavel = true;
    else
        m_pesoEstavel = UtilizaEstabilizacaoBalanca == 0 &&
                        m_quantidadeVezesPesoVerificado >= QuantidadeVerificacoesPeso;
    if (QuantidadeVerificacoesPeso == 0 && UtilizaEstabilizacaoBalanca == 0)
        m_pesoEstavel = false;

    m_pesoAnterior = m_peso;
    m_stringProcessada = true;
}

} // namespace devices
