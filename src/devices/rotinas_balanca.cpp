// The scale models' frame parsers. Each step keeps the order in which the station has always
// read the frames; the weighing state is the station's (EstadoPesagem), and the panel shows
// what the DecisaoPesagem says.

#include "rotinas_balanca.h"

#include <QLocale>

#include <cmath>

namespace devices {

namespace {

// Weights are compared with the limits in whole grams, so a tare subtracted in binary
// floating point never decides a weighing (6.2 - 5.2 is exactly 1 kg here).
qint64 gramas(double kg)
{
    // Rounded to the nearest gram: 12.3456 kg gives 12346.
    return std::llround(kg * 1000.0);
}
bool acima(double a, double b)
{
    // Above by at least one whole gram: 1.0004 against 1 is 1000 g against 1000 g, so it is not
    // above.
    return gramas(a) > gramas(b);
}

double escala(double numero, int decimais)
{
    // Example: 12500 with 3 decimals gives 12.5.
    return numero / std::pow(10.0, decimais);
}

QString caractere(int codigo)
{
    // Only the low 16 bits are kept; code 0 gives the NUL character, a one-character string rather
    // than an empty one, so posicaoMarca still searches for it.
    return QString(QChar(char16_t(codigo & 0xFFFF)));
}

void mostra(DecisaoPesagem &d, double bruto, double tara,
            DecisaoPesagem::Formato f = DecisaoPesagem::Formato::Padrao)
{
    d.mostra = true;
    d.bruto = bruto;
    d.liquido = bruto - tara;
    d.formato = f;
}

// The last-label button is for an empty scale.
void regraUltimaEtiqueta(DecisaoPesagem &d, double peso)
{
    // A reading under half a gram counts as empty: 0.0004 kg gives 1.
    d.ultimaEtiqueta = gramas(peso) == 0 ? 1 : 0;
}

void arma(DecisaoPesagem &d, EstadoPesagem &e, double bruto, double liquido)
{
    // Arming stores both weights in the shared state and lights the lamp; Nova_Pesagem is left as
    // it is.
    e.peso_bruto_estabilizado = bruto;
    e.peso_liquido_estabilizado = liquido;
    d.lampada = DecisaoPesagem::Lampada::Acesa;
    d.armou = true;
}

void desarma(DecisaoPesagem &d)
{
    d.lampada = DecisaoPesagem::Lampada::Apagada;
    d.armou = false;
}

// An unloaded scale: the next box needs a fresh series of equal stable samples.
void reiniciaAmostras(EstadoPesagem &e, int &contador)
{
    contador = 0;
    // Three different values, so the equality test in contaAmostra fails until three new equal
    // samples replace them.
    e.nPeso1 = 1;
    e.nPeso2 = 2;
    e.nPeso3 = 3;
}

// The sample series of the Toledo and Digitron scales: three equal stable samples arm.
void contaAmostra(DecisaoPesagem &d, EstadoPesagem &e, int &contador, double peso,
                  const ContextoPesagem &c)
{
    regraUltimaEtiqueta(d, peso);
    // Zero or negative readings are not counted, but they still decide the lamp below, using the
    // samples already held.
    if (peso > 0) {
        ++contador;
        // The counter cycles 1, 2, 3 and back to 0, overwriting one slot each time: 12.5 read
        // three times fills all three and arms, and a following 12.6 replaces only nPeso1.
        if (contador == 1) {
            e.nPeso1 = peso;
        } else if (contador == 2) {
            e.nPeso2 = peso;
        } else if (contador == 3) {
            e.nPeso3 = peso;
            contador = 0;
        }
    }
    d.estavel = e.nPeso1 > 0 && e.nPeso1 == e.nPeso2 && e.nPeso2 == e.nPeso3;
    // Arms only when a new weighing is pending and the net weight is above 1 kg in whole grams;
    // with a tare of 0.5 and three samples of 1.5, the net is exactly 1000 g, not above, so the
    // lamp goes off.
    if (e.Nova_Pesagem && acima(peso - c.valorTara, 1) && d.estavel)
        arma(d, e, e.nPeso1, e.nPeso1 - c.valorTara);
    else
        desarma(d);
}

// What the Toledo and Digitron scales do at the end of a frame: a complete stable field is
// shown and counted as a sample; the oscillation mark anywhere in the frame disarms, whatever
// the samples said.
void fechaQuadro(const TParametrizacaoPeriferico &p, const QString &quadro, bool campoCompleto,
                 double peso, const ContextoPesagem &c, EstadoPesagem &e, int &contador,
                 DecisaoPesagem &d)
{
    if (campoCompleto) {
        mostra(d, peso, c.valorTara);
        contaAmostra(d, e, contador, peso, c);
    }
    // Checked after the samples, so an oscillation mark wins even over a series that has just
    // armed.
    if (marcaOcorre(p.CaracterOsc, quadro))
        desarma(d);
}

// The text between the start character (and the one after it) and the end character.
QString interno(const TParametrizacaoPeriferico &p, const QString &texto)
{
    // 1-based positions of the start and end characters, 0 when absent.
    const int i = posicaoMarca(caractere(p.CaracterInicio), texto);
    const int j = posicaoMarca(caractere(p.CaracterFim), texto);
    if (!(i < j))
        return {};
    // Skips the start character and the one after it, and stops before the end: a start at 1 and
    // an end at 10 give positions 3 to 9. A missing start (0) still passes when an end is found,
    // copying from position 2.
    return copia(texto, i + 2, j - 1 - (i + 2) + 1);
}

// The oscillating weight of a Toledo-style text: shown, and an unloaded scale re-arms.
void pesoOscilando(const TParametrizacaoPeriferico &p, const QString &dentro,
                   const ContextoPesagem &c, EstadoPesagem &e, DecisaoPesagem &d, double &peso)
{
    // The field starts two places after the mark and is six characters long, the same layout the
    // stable field uses.
    const int k = posicaoMarca(p.CaracterOsc, dentro);
    if (k <= 0)
        return;
    double n = 0;
    if (!converteReal(copia(dentro, k + 2, 6).trimmed(), n))
        return;
    peso = escala(n, p.NumeroDecimais);
    mostra(d, peso, c.valorTara);
    // A reading under the context's weight limit means the scale was unloaded, so a new weighing
    // may arm.
    if (acima(c.limitePeso, peso))
        e.Nova_Pesagem = true;
}

} // namespace

QString copia(const QString &s, int indice, int n)
{
    // Positions are 1-based, and a start below 1 is taken as 1: ABCDEF from 3 for 2 gives CD, from
    // 0 for 2 gives AB; a start past the end or a count of 0 gives empty text, and mid cuts an
    // overlong count.
    if (n <= 0)
        return {};
    const qsizetype inicio = std::max(indice, 1) - 1;
    if (inicio >= s.size())
        return {};
    return s.mid(inicio, n);
}

bool marcaIgual(const QString &caractere, const QString &marca)
{
    // An empty configured mark never matches, so a scale with no stable character set is never
    // read as stable through this test.
    return !marca.isEmpty() && caractere == marca;
}

bool marcaOcorre(const QString &marca, const QString &texto)
{
    return posicaoMarca(marca, texto) > 0;
}

int posicaoMarca(const QString &marca, const QString &texto)
{
    if (marca.isEmpty())
        return 0;
    // indexOf's -1 for not found becomes 0, so positions are 1-based and 0 means absent.
    return int(texto.indexOf(marca)) + 1;
}

bool converteReal(const QString &texto, double &valor)
{
    const QString t = texto.trimmed();
    QString normal;
    normal.reserve(t.size());
    int digitos = 0, separadores = 0;
    // Accepts digits, one leading sign and one decimal separator (point or comma, normalised to a
    // point): 0,250 gives 0.25, 1.234,5 fails at the second separator, and a lone sign fails for
    // having no digit.
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            ++digitos;
            normal.append(c);
        } else if ((c == u'-' || c == u'+') && i == 0) {
            normal.append(c);
        } else if ((c == u'.' || c == u',') && separadores == 0) {
            ++separadores;
            normal.append(u'.');
        } else {
            return false;
        }
    }
    if (digitos == 0)
        return false;
    bool ok = false;
    // The C locale makes the point the only decimal separator, whatever the machine's language.
    const double d = QLocale::c().toDouble(normal, &ok);
    // Infinite results are refused; on any failure valor is left untouched.
    if (!ok || !std::isfinite(d))
        return false;
    valor = d;
    return true;
}

bool TestaReal(const QString &Linha)
{
    double v = 0;
    return converteReal(Linha, v);
}

QString RetornaValor(const QString &cIni, const QString &cFim, const QString &sS)
{
    QString s = sS;
    QString resultado;
    // Keeps the last complete start-to-end pair, delimiters included, and ignores an unfinished
    // one: with [ and ], the text ]A[12]B[3 first loses the lone ], then yields [12], and stops at
    // [3, returning [12].
    for (;;) {
        const qsizetype a = s.indexOf(cIni);
        const qsizetype b = s.indexOf(cFim);
        if (a < 0 || b < 0)
            break;
        if (b >= a)
            resultado = s.mid(a, b - a + 1);
        s.remove(0, b + 1); // an end before the first start is dropped with what precedes it
    }
    return resultado;
}

DecisaoPesagem rotinaPesagemGenerica(TBalanca &balanca, const QString &texto,
                                     const ContextoPesagem &c, EstadoPesagem &e)
{
    DecisaoPesagem d;
    // With weighing off or no product loaded, nothing is shown, and the next reading may arm a new
    // weighing.
    if (!c.pesagemAtiva || !c.produtoCarregado) {
        e.Nova_Pesagem = true;
        return d;
    }
    // Weight and stability come from TBalanca's parse of the text, not from this model's
    // positions.
    balanca.processarString(texto);
    const double bruto = balanca.Peso();
    const double liquido = bruto - c.valorTara;
    d.estavel = balanca.PesoEstavel();
    if (d.estavel) {
        mostra(d, bruto, c.valorTara);
        if (gramas(bruto) <= 0)
            return d; // an empty scale neither arms nor disarms
        // Arms once per weighing: a net weight of 1 kg or less, or a weighing already taken, keeps
        // the lamp off.
        if (!e.Nova_Pesagem || !acima(liquido, 1)) {
            desarma(d);
        } else {
            arma(d, e, bruto, liquido);
            // For origin T, the net weight also becomes the state's current weight.
            if (c.origemOp == QLatin1String("T"))
                e.peso = e.peso_liquido_estabilizado;
        }
    } else {
        desarma(d);
        mostra(d, bruto, c.valorTara);
        regraUltimaEtiqueta(d, bruto);
        // While the reading is unstable, a new weighing is re-enabled only by an empty scale or a
        // gross weight under the limit.
        if (!e.Nova_Pesagem && (gramas(bruto) == 0 || acima(c.limitePeso, bruto)))
            e.Nova_Pesagem = true;
    }
    return d;
}

DecisaoPesagem rotinaBalancaLider(const TParametrizacaoPeriferico &p, const QString &texto,
                                  const ContextoPesagem &c, EstadoPesagem &e)
{
    DecisaoPesagem d;
    // Unlike the generic routine, inactive weighing leaves Nova_Pesagem as it was.
    if (!c.pesagemAtiva || !c.produtoCarregado)
        return d;
    const QString quadro =
        RetornaValor(caractere(p.CaracterInicio), caractere(p.CaracterFim), texto);
    if (quadro.isEmpty())
        return d;
    double peso = 0;
    if (!converteReal(copia(quadro, p.PosicoesInicioPeso, p.TamanhoString).trimmed(), peso))
        return d;
    mostra(d, peso, c.valorTara, DecisaoPesagem::Formato::Lider);
    regraUltimaEtiqueta(d, peso);
    // Checked before stability, so even an unstable light reading re-enables a new weighing.
    if (acima(c.limitePeso, peso))
        e.Nova_Pesagem = true;
    // A wrong character at the stable position, or no stable character configured, disarms without
    // touching the samples.
    if (!marcaIgual(copia(quadro, p.PosicoesInicioEstab, 1), p.CaracterEstab)) {
        desarma(d);
        return d;
    }
    // A stable reading under the limit means an unloaded scale: the samples restart, so the next
    // box needs two fresh equal readings.
    if (acima(c.limitePeso, peso)) {
        desarma(d);
        reiniciaAmostras(e, e.contadorLider);
    } else {
        ++e.contadorLider;
        // Two slots alternate: 20.0 followed by 20.0 arms on the second reading, with nPeso2 as
        // the weight.
        if (e.contadorLider == 1) {
            e.nPeso1 = peso;
        } else if (e.contadorLider == 2) {
            e.nPeso2 = peso;
            e.contadorLider = 0;
        }
    }
    // two equal stable samples; no minimum net weight for this model
    d.estavel = e.nPeso1 > 0 && e.nPeso1 == e.nPeso2;
    if (e.Nova_Pesagem && d.estavel)
        arma(d, e, e.nPeso2, e.nPeso2 - c.valorTara);
    else
        desarma(d);
    return d;
}

DecisaoPesagem rotinaBalancaToledo(const TParametrizacaoPeriferico &p, const QString &texto,
                                   const ContextoPesagem &c, EstadoPesagem &e)
{
    DecisaoPesagem d;
    if (!c.pesagemAtiva || !c.produtoCarregado) {
        // Zeroed samples fail the nPeso1 > 0 test, so resuming needs three new equal samples.
        e.nPeso1 = e.nPeso2 = e.nPeso3 = 0;
        return d;
    }
    const QString dentro = interno(p, texto);
    double peso = 0;
    pesoOscilando(p, dentro, c, e, d, peso);

    QString campoEstavel;
    bool legivel = false;
    // An empty inner text or a missing stable mark leaves the field empty, so fechaQuadro counts
    // no sample.
    if (const int k = posicaoMarca(p.CaracterEstab, dentro); !dentro.isEmpty() && k > 0) {
        // Example: with 3 decimals, the field 012500 gives 12.5 kg.
        campoEstavel = copia(dentro, k + 2, 6);
        double n = 0;
        if (converteReal(campoEstavel.trimmed(), n)) {
            legivel = true;
            peso = escala(n, p.NumeroDecimais);
            // Under the limit, the series restarts before fechaQuadro counts this reading as its
            // first sample.
            if (acima(c.limitePeso, peso)) {
                e.Nova_Pesagem = true;
                reiniciaAmostras(e, e.contadorToledo);
            }
        }
    }
    // a stable field that is not a weight is no sample
    fechaQuadro(p, dentro, campoEstavel.size() == 6 && legivel, peso, c, e, e.contadorToledo, d);
    return d;
}

DecisaoPesagem rotinaBalancaDigitron(const TParametrizacaoPeriferico &p, const QString &texto,
                                     const ContextoPesagem &c, EstadoPesagem &e)
{
    DecisaoPesagem d;
    if (!c.pesagemAtiva || !c.produtoCarregado) {
        e.nPeso1 = e.nPeso2 = e.nPeso3 = 0;
        return d;
    }
    const int i = posicaoMarca(caractere(p.CaracterInicio), texto);
    const int j = posicaoMarca(caractere(p.CaracterFim), texto);
    // Starts at the start character and is j - 1 characters long: a start at 1 and an end at 10
    // give positions 1 to 9. A missing start, or an end before it, gives no frame.
    const QString quadro = i > 0 && i < j ? copia(texto, i, j - 1) : QString();
    if (quadro.isEmpty())
        return d;

    double peso = 0;
    // Without the stable character at its position, the weight is shown but the lamp goes off;
    // SomenteNumeros drops the decimal point, so 12.50 with 2 decimals reads as 1250 and shows as
    // 12.5.
    if (!marcaIgual(copia(quadro, p.PosicoesInicioEstab, 1), p.CaracterEstab)) {
        const QString campo = SomenteNumeros(copia(quadro, p.PosicoesInicioPeso, p.TamanhoString));
        desarma(d);
        double n = 0;
        if (converteReal(campo, n)) {
            peso = escala(n, p.NumeroDecimais);
            mostra(d, peso, c.valorTara);
            if (acima(c.limitePeso, peso))
                e.Nova_Pesagem = true;
        }
    }
    QString bruto, digitos;
    // The stable mark found anywhere in the frame makes the field a sample candidate,
    // independently of the fixed-position check above.
    if (marcaOcorre(p.CaracterEstab, quadro)) {
        bruto = copia(quadro, p.PosicoesInicioPeso, p.TamanhoString);
        digitos = SomenteNumeros(bruto);
        double n = 0;
        if (converteReal(digitos, n)) {
            peso = escala(n, p.NumeroDecimais);
            // A zero or under-limit weight restarts the series and allows a new weighing.
            if (gramas(peso) == 0 || acima(c.limitePeso, peso)) {
                e.Nova_Pesagem = true;
                reiniciaAmostras(e, e.contadorDigitron);
            }
        }
    }
    // Counts as a sample only when the raw field has its full configured length and holds at least
    // one digit.
    fechaQuadro(p, quadro, !digitos.isEmpty() && bruto.size() == p.TamanhoString, peso, c, e,
                e.contadorDigitron, d);
    return d;
}

DecisaoPesagem rotinaPesagemManual(const TParametrizacaoPeriferico &p, const QString &texto,
                                   const ContextoPesagem &c, EstadoPesagem &e)
{
    DecisaoPesagem d;
    // Inactive weighing returns the default decision and leaves the state untouched.
    if (!c.pesagemAtiva || !c.produtoCarregado)
        return d;
    const QString dentro = interno(p, texto);
    double peso = 0;
    // The oscillating weight is shown first, and a readable stable field then overwrites it.
    pesoOscilando(p, dentro, c, e, d, peso);
    if (const int k = posicaoMarca(p.CaracterEstab, dentro); !dentro.isEmpty() && k > 0) {
        const QString campoEstavel = copia(dentro, k + 2, 6);
        double n = 0;
        if (converteReal(campoEstavel.trimmed(), n)) {
            peso = escala(n, p.NumeroDecimais);
            if (acima(c.limitePeso, peso))
                e.Nova_Pesagem = true;
            // A readable but shorter stable field still updates Nova_Pesagem, but it is neither
            // shown nor marked stable.
            if (campoEstavel.size() == 6) {
                mostra(d, peso, c.valorTara);
                regraUltimaEtiqueta(d, peso);
                d.estavel = true;
            }
        }
    }
    // the operator confirms by hand whatever the scale says
    d.lampada = DecisaoPesagem::Lampada::Acesa;
    return d;
}

Rotina rotinaDoModelo(const TParametrizacaoPeriferico &p)
{
    // Any routine other than F, including an empty one, uses the generic parser whatever the
    // model.
    if (p.TipoRotinaBalanca != QLatin1String("F"))
        return Rotina::Generica;
    if (p.Balanca == QLatin1String("LIDER"))
        return Rotina::Lider;
    if (p.Balanca == QLatin1String("TOLEDO"))
        return Rotina::Toledo;
    if (p.Balanca == QLatin1String("DIGITRON"))
        return Rotina::Digitron;
    // An F routine with an unlisted model gets no routine, and processa then returns an empty
    // decision.
    return Rotina::Nenhuma;
}

void configuraObjetoBalanca(TBalanca &b, const TParametrizacaoPeriferico &p)
{
    // Each value is narrowed from int to short.
    b.PosicaoCaracterEstabilizacao = short(p.PosicoesInicioEstab);
    b.CaracterPesoEstavel = p.CaracterEstab;
    b.PosicaoInicioPeso = short(p.PosicoesInicioPeso);
    b.TamanhoPeso = short(p.TamanhoString);
    b.CasasDecimaisPeso = short(p.NumeroDecimais);
    b.UtilizaEstabilizacaoBalanca = short(p.UtilizaEstabilizacaoBalanca);
    b.QuantidadeVerificacoesPeso = short(p.QuantidadeVerificacaoPeso);
}

void LeitorBalanca::configura(const TParametrizacaoPeriferico &p)
{
    // The parameters are copied, so later changes to the caller's record need another call to
    // configura.
    m_p = p;
    m_rotina = rotinaDoModelo(p);
}

DecisaoPesagem LeitorBalanca::processa(Rotina rotina, const QString &texto,
                                       const ContextoPesagem &c, EstadoPesagem &e)
{
    // The routine comes from the argument, not from m_rotina set by configura; Manual can only be
    // reached this way, since rotinaDoModelo never returns it.
    switch (rotina) {
    case Rotina::Generica:
        return rotinaPesagemGenerica(m_balanca, texto, c, e);
    case Rotina::Lider:
        return rotinaBalancaLider(m_p, texto, c, e);
    case Rotina::Toledo:
        return rotinaBalancaToledo(m_p, texto, c, e);
    case Rotina::Digitron:
        return rotinaBalancaDigitron(m_p, texto, c, e);
    case Rotina::Manual:
        return rotinaPesagemManual(m_p, texto, c, e);
    case Rotina::Nenhuma:
        break;
    }
    return {};
}

} // namespace devices
