#pragma once

#include <QString>

namespace devices {

// The generic scale frame parser: the weight from a fixed field of the text, and whether it
// is stable, either by the scale's own stability character or by the same weight read
// several times in a row. A plain object fed text; the station creates one and configures
// it from the scale's parameters (configuraObjetoBalanca).
class TBalanca
{
public:
    TBalanca() = default;

    // Reads one text as received from the scale (a serial packet or a network frame).
    void processarString(const QString &stringBalanca);

    short PosicaoCaracterEstabilizacao = 0; // 1-based, in the text as received
    QString CaracterPesoEstavel;
    short PosicaoInicioPeso = 0; // 1-based, in the text without CR and LF
    short TamanhoPeso = 0;
    short CasasDecimaisPeso = 0;
    short UtilizaEstabilizacaoBalanca = 0; // 1: the character decides; 0: repetitions
    short QuantidadeVerificacoesPeso = 0;

    double Peso() const { return m_peso; }
    bool PesoEstavel() const { return m_pesoEstavel; }
    // The last text held a readable weight. A text that did not is not counted as a
    // reading: the previous weight is shown again, never as stable.
    bool StringProcessada() const { return m_stringProcessada; }
    // Consecutive readings equal to the previous one.
    int QuantidadeVezesPesoVerificado() const { return m_quantidadeVezesPesoVerificado; }

private:
    // The weight field of the text, or nothing when it is not a weight.
    bool extraiPeso(const QString &texto, double &peso) const;

    double m_pesoAnterior = 0;
    double m_peso = 0;
    bool m_pesoEstavel = false;
    bool m_stringProcessada = false;
    int m_quantidadeVezesPesoVerificado = 0;
};

} // namespace devices
