#pragma once

#include "balanca.h"
#include "parametrizacao_periferico.h"

#include <QString>

namespace devices {

// Text helpers of the scale frames, with the positions the parameters give (1-based).
// The characters from position `indice` (below 1 counts as 1), at most n of them.
QString copia(const QString &s, int indice, int n);
// A mark the parameters leave empty is not configured: it equals and occurs in nothing.
bool marcaIgual(const QString &caractere, const QString &marca);
bool marcaOcorre(const QString &marca, const QString &texto);
// 1-based position of the mark in the text; 0 when absent or empty.
int posicaoMarca(const QString &marca, const QString &texto);

// A number as scales print it: an optional sign, digits and at most one decimal point or
// comma, blanks around it allowed. The same on every workstation, whatever its language.
bool converteReal(const QString &texto, double &valor);
// Whether the text is such a number.
bool TestaReal(const QString &Linha);
// The last complete frame of a text: from a start character to the next end character,
// both included; empty when the text holds no complete frame.
QString RetornaValor(const QString &cIni, const QString &cFim, const QString &sS);

// What the station keeps between the frames of a weighing (its fields of the same names).
struct EstadoPesagem
{
    bool Nova_Pesagem = false; // a new weighing may be confirmed (the scale was unloaded)
    int contadorLider = 0, contadorToledo = 0, contadorDigitron = 0;
    double nPeso1 = 0, nPeso2 = 0, nPeso3 = 0;                         // the last stable samples
    double peso_bruto_estabilizado = 0, peso_liquido_estabilizado = 0; // what was armed
    double peso = 0;
};

// What the station knows when a frame arrives.
struct ContextoPesagem
{
    bool pesagemAtiva = false;     // weighing switched on
    bool produtoCarregado = false; // the weighing panel's product is known
    double limitePeso = 0;         // the product's weight below which the scale counts as empty
    double valorTara = 0;          // tare to subtract
    QString origemOp;
};

// What one frame decided for the weighing panel.
struct DecisaoPesagem
{
    enum class Lampada { Mantem, Acesa, Apagada };
    enum class Formato { Padrao, Lider }; // "###0.000" or "#000.000"

    bool mostra = false; // show bruto and liquido
    double bruto = 0;
    double liquido = 0;
    Formato formato = Formato::Padrao;
    int ultimaEtiqueta = -1;           // "Última Etiqueta": -1 unchanged, 0 disabled, 1 enabled
    Lampada lampada = Lampada::Mantem; // the lamp with the confirm button
    // The weighing was armed by this frame (bruto/liquido estabilizados set): with automatic
    // weighing the station confirms it.
    bool armou = false;
    // The weight is stable by the parser's own rule (repetitions, the stable mark, equal
    // stable samples), whether or not the station may confirm it now.
    bool estavel = false;
};

// The parsers of the scale models, as the station runs them on each text. They change the
// weighing state and say what to show; they never touch a window or a port.
DecisaoPesagem rotinaPesagemGenerica(TBalanca &balanca, const QString &texto,
                                     const ContextoPesagem &c, EstadoPesagem &e);
DecisaoPesagem rotinaBalancaLider(const TParametrizacaoPeriferico &p, const QString &texto,
                                  const ContextoPesagem &c, EstadoPesagem &e);
DecisaoPesagem rotinaBalancaToledo(const TParametrizacaoPeriferico &p, const QString &texto,
                                   const ContextoPesagem &c, EstadoPesagem &e);
DecisaoPesagem rotinaBalancaDigitron(const TParametrizacaoPeriferico &p, const QString &texto,
                                     const ContextoPesagem &c, EstadoPesagem &e);
// Manual confirmation: shows what the scale reads and always leaves the confirmation to
// the operator.
DecisaoPesagem rotinaPesagemManual(const TParametrizacaoPeriferico &p, const QString &texto,
                                   const ContextoPesagem &c, EstadoPesagem &e);

// Which parser reads a scale's frames.
enum class Rotina { Nenhuma, Generica, Lider, Toledo, Digitron, Manual };
// By the routine type of the parameters: anything but "F" is generic; "F" by the model.
Rotina rotinaDoModelo(const TParametrizacaoPeriferico &p);

// Copies the scale's parameters into the generic parser (configuraObjetoBalanca).
void configuraObjetoBalanca(TBalanca &b, const TParametrizacaoPeriferico &p);

// One scale's frames read in order, with the parser its parameters choose: what the
// diagnostics program and the station share.
class LeitorBalanca
{
public:
    // The parameters and the parser they choose; the generic parser's object keeps its
    // readings until configuraObjetoBalanca copies the new parameters into it.
    void configura(const TParametrizacaoPeriferico &p);
    void configuraObjetoBalanca() { devices::configuraObjetoBalanca(m_balanca, m_p); }
    const TParametrizacaoPeriferico &parametros() const { return m_p; }
    Rotina rotina() const { return m_rotina; }
    TBalanca &balanca() { return m_balanca; }

    DecisaoPesagem processa(Rotina rotina, const QString &texto, const ContextoPesagem &c,
                            EstadoPesagem &e);
    DecisaoPesagem processa(const QString &texto, const ContextoPesagem &c, EstadoPesagem &e)
    {
        return processa(m_rotina, texto, c, e);
    }

private:
    TParametrizacaoPeriferico m_p;
    Rotina m_rotina = Rotina::Generica;
    TBalanca m_balanca;
};

} // namespace devices
