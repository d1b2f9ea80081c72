// The scale frame parsers fed text, without ports or windows: weights, stability, the
// arming of the confirmation and the sample series of each model.

#include "balanca.h"
#include "rotinas_balanca.h"

#include <QString>

#include <gtest/gtest.h>

using namespace devices;

namespace {

// A generic scale "ww,www" at position 1, three decimals, the stable mark at position 8.
TBalanca generica(short utiliza, short repeticoes)
{
    TBalanca b;
    b.PosicaoInicioPeso = 1;
    b.TamanhoPeso = 7;
    b.CasasDecimaisPeso = 3;
    b.PosicaoCaracterEstabilizacao = 8;
    b.CaracterPesoEstavel = QStringLiteral("S");
    b.UtilizaEstabilizacaoBalanca = utiliza;
    b.QuantidadeVerificacoesPeso = repeticoes;
    return b;
}

ContextoPesagem ativo(double limite = 0.5, double tara = 0)
{
    ContextoPesagem c;
    c.pesagemAtiva = true;
    c.produtoCarregado = true;
    c.limitePeso = limite;
    c.valorTara = tara;
    return c;
}

using L = DecisaoPesagem::Lampada;

} // namespace

TEST(TBalancaTest, WeightFieldIsReadWithItsImpliedDecimalsOrRepeatsThePrevious)
{
    struct Caso
    {
        const char *texto;
        double peso;
        bool processada;
    };
    // one sequence: a field that is not a weight shows the previous weight again
    const Caso casos[] = {
        {"001,234", 1.234, true}, {"01.234 ", 1.234, true},   {"-01234", 1.234, false},
        {"0012a4", 1.234, false}, {"002,500\r\n", 2.5, true}, {"", 2.5, false},
        {"1 2345", 2.5, false},   {"   7000", 7.0, true},     {"1.2.345", 0.012345, true},
    };
    TBalanca b = generica(1, 0);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        b.processarString(QString::fromLatin1(c.texto));
        EXPECT_DOUBLE_EQ(b.Peso(), c.peso);
        EXPECT_EQ(b.StringProcessada(), c.processada);
    }
}

TEST(TBalancaTest, StableOnTheFourthEqualReadingAndABadFrameNeverCounts)
{
    TBalanca b = generica(0, 3);
    std::vector<bool> estavel;
    for (const char *t : {"001,234", "001,234", "001,234", "001,234", "001,234"}) {
        b.processarString(QString::fromLatin1(t));
        estavel.push_back(b.PesoEstavel());
    }
    EXPECT_EQ(estavel, (std::vector<bool>{false, false, false, true, true}));

    // frames that do not parse in the run: neither stable nor counted as a repetition
    TBalanca r = generica(0, 3);
    estavel.clear();
    for (const char *t : {"002,000", "002,000", "-02000", "xx", "002,000", "002,000"}) {
        r.processarString(QString::fromLatin1(t));
        estavel.push_back(r.PesoEstavel());
    }
    EXPECT_EQ(estavel, (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(r.QuantidadeVezesPesoVerificado(), 3);
}

TEST(TBalancaTest, StabilityCharacterCountsCrAndLfTheWeightFieldDoesNot)
{
    TBalanca b = generica(1, 0);
    b.PosicaoInicioPeso = 2;
    b.PosicaoCaracterEstabilizacao = 2;
    // the weight field starts at 2 of the text without the LF, the mark at 2 of it with the LF
    b.processarString(QStringLiteral("\nS001,234"));
    EXPECT_DOUBLE_EQ(b.Peso(), 1.234);
    EXPECT_TRUE(b.PesoEstavel());
    b.processarString(QStringLiteral("\nM001,234"));
    EXPECT_FALSE(b.PesoEstavel());
    // a bad weight with the stable mark is still not stable
    b.processarString(QStringLiteral("\nS0a1,234"));
    EXPECT_FALSE(b.PesoEstavel());
}

TEST(TBalancaTest, StabilityModesAndAnUnsetMark)
{
    struct Caso
    {
        const char *nome;
        short utiliza, repeticoes;
        const char *marca;
        bool estavelNoSegundo;
    };
    const Caso casos[] = {
        {"mark decides", 1, 0, "S", true},
        {"mark not set matches nothing", 1, 0, "", false},
        {"repetitions, one needed", 0, 1, "S", true},
        {"neither mark nor repetitions", 0, 0, "S", false},
        {"any other mode never", 2, 1, "S", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TBalanca b = generica(c.utiliza, c.repeticoes);
        b.CaracterPesoEstavel = QString::fromLatin1(c.marca);
        // the mark position is past the end of this text: an empty mark must not match it
        b.PosicaoCaracterEstabilizacao = c.marca[0] ? 8 : 20;
        b.processarString(QStringLiteral("003,000S"));
        b.processarString(QStringLiteral("003,000S"));
        EXPECT_EQ(b.PesoEstavel(), c.estavelNoSegundo);
    }
}

TEST(RotinaGenericaTest, ArmsAStableLoadAboveOneKilogramOfNetOnly)
{
    struct Caso
    {
        const char *nome;
        const char *texto;
        double tara;
        bool novaPesagem;
        L lampada;
        bool armou;
    };
    const Caso casos[] = {
        {"net exactly 1.000", "001,000S", 0, true, L::Apagada, false},
        {"net 1.001", "001,001S", 0, true, L::Acesa, true},
        {"6.2 - 5.2 is 1 kg, not more", "006,200S", 5.2, true, L::Apagada, false},
        {"no new weighing allowed", "020,000S", 0, false, L::Apagada, false},
        {"stable zero neither arms nor disarms", "000,000S", 0, true, L::Mantem, false},
        {"unstable", "020,000M", 0, true, L::Apagada, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TBalanca b = generica(1, 0);
        EstadoPesagem e;
        e.Nova_Pesagem = c.novaPesagem;
        const DecisaoPesagem d =
            rotinaPesagemGenerica(b, QString::fromLatin1(c.texto), ativo(0.5, c.tara), e);
        EXPECT_TRUE(d.mostra);
        EXPECT_EQ(d.lampada, c.lampada);
        EXPECT_EQ(d.armou, c.armou);
        if (c.armou) {
            EXPECT_DOUBLE_EQ(e.peso_bruto_estabilizado, 1.001);
            EXPECT_DOUBLE_EQ(e.peso_liquido_estabilizado, 1.001);
        }
    }
}

TEST(RotinaGenericaTest, UnloadedScaleAllowsTheNextWeighingAndPreconditionsStopReading)
{
    TBalanca b = generica(1, 0);
    EstadoPesagem e;
    // unstable and below the product's limit: the scale was unloaded
    DecisaoPesagem d = rotinaPesagemGenerica(b, QStringLiteral("000,300M"), ativo(0.5), e);
    EXPECT_TRUE(e.Nova_Pesagem);
    EXPECT_EQ(d.ultimaEtiqueta, 0);
    d = rotinaPesagemGenerica(b, QStringLiteral("000,000M"), ativo(0.5), e);
    EXPECT_EQ(d.ultimaEtiqueta, 1); // an empty scale enables "Última Etiqueta"
    d = rotinaPesagemGenerica(b, QStringLiteral("025,000S"), ativo(0.5), e);
    EXPECT_TRUE(d.armou);
    // automatic weighing clears it; a heavy unstable weight does not allow the next one
    e.Nova_Pesagem = false;
    rotinaPesagemGenerica(b, QStringLiteral("024,000M"), ativo(0.5), e);
    EXPECT_FALSE(e.Nova_Pesagem);

    // weighing off or no product: nothing is read, the next weighing is allowed
    EstadoPesagem f;
    ContextoPesagem semProduto = ativo();
    semProduto.produtoCarregado = false;
    d = rotinaPesagemGenerica(b, QStringLiteral("025,000S"), semProduto, f);
    EXPECT_FALSE(d.mostra);
    EXPECT_TRUE(f.Nova_Pesagem);
}

namespace {
// "[0020.50 E]" between '[' and ']': weight at 2 (7 characters, no implied decimals),
// stability mark E at 10.
TParametrizacaoPeriferico lider()
{
    TParametrizacaoPeriferico p;
    p.TipoRotinaBalanca = QStringLiteral("F");
    p.Balanca = QStringLiteral("LIDER");
    p.CaracterInicio = '[';
    p.CaracterFim = ']';
    p.PosicoesInicioPeso = 2;
    p.TamanhoString = 7;
    p.PosicoesInicioEstab = 10;
    p.CaracterEstab = QStringLiteral("E");
    return p;
}

// STX, a status character, then "S 012345" or "M 012345", ended by CR: three decimals.
TParametrizacaoPeriferico toledo()
{
    TParametrizacaoPeriferico p;
    p.TipoRotinaBalanca = QStringLiteral("F");
    p.Balanca = QStringLiteral("TOLEDO");
    p.CaracterInicio = 2;
    p.CaracterFim = 13;
    p.CaracterEstab = QStringLiteral("S");
    p.CaracterOsc = QStringLiteral("M");
    p.NumeroDecimais = 3;
    return p;
}

QString quadroToledo(const char *marca, const char *peso)
{
    return QStringLiteral("\x02P%1 %2\r").arg(QLatin1String(marca), QLatin1String(peso));
}

// STX, "E" or "O" at 2, six digits from 3, ETX.
TParametrizacaoPeriferico digitron()
{
    TParametrizacaoPeriferico p;
    p.TipoRotinaBalanca = QStringLiteral("F");
    p.Balanca = QStringLiteral("DIGITRON");
    p.CaracterInicio = 2;
    p.CaracterFim = 3;
    p.PosicoesInicioEstab = 2;
    p.CaracterEstab = QStringLiteral("E");
    p.CaracterOsc = QStringLiteral("O");
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 6;
    p.NumeroDecimais = 3;
    return p;
}

QString quadroDigitron(const char *marca, const char *peso)
{
    return QStringLiteral("\x02%1%2\x03").arg(QLatin1String(marca), QLatin1String(peso));
}
} // namespace

TEST(RotinaLiderTest, TwoEqualStableSamplesArmAndAnUnloadedScaleResetsThem)
{
    const TParametrizacaoPeriferico p = lider();
    EstadoPesagem e;
    e.Nova_Pesagem = true;
    struct Passo
    {
        const char *texto;
        L lampada;
        bool estavel;
    };
    const Passo passos[] = {
        {"lixo[0020.50 E]", L::Apagada, false}, // first stable sample
        {"[0020.50 E]", L::Acesa, true},        // the second equal one arms
        {"[0020.50 M]", L::Apagada, false},     // not stable: disarmed
        {"[0000.10 E]", L::Apagada, false},     // below the limit: slots reset
        {"[0020.50 E]", L::Apagada, false},     // a new series is needed
        {"[0020.50 E]", L::Acesa, true},
    };
    for (const Passo &s : passos) {
        SCOPED_TRACE(s.texto);
        const DecisaoPesagem d =
            rotinaBalancaLider(p, QString::fromLatin1(s.texto), ativo(0.5, 0.5), e);
        EXPECT_TRUE(d.mostra);
        EXPECT_EQ(d.formato, DecisaoPesagem::Formato::Lider);
        EXPECT_EQ(d.lampada, s.lampada);
        EXPECT_EQ(d.estavel, s.estavel);
    }
    EXPECT_DOUBLE_EQ(e.peso_bruto_estabilizado, 20.5);
    EXPECT_DOUBLE_EQ(e.peso_liquido_estabilizado, 20.0);
    // the last complete frame of a text is read; a text without one changes nothing
    const DecisaoPesagem d = rotinaBalancaLider(p, QStringLiteral("0020.50 E]"), ativo(), e);
    EXPECT_FALSE(d.mostra);
    EXPECT_EQ(d.lampada, L::Mantem);
}

TEST(RotinaToledoTest, ThreeEqualStableSamplesArmOnlyAboveOneKilogramOfNet)
{
    struct Caso
    {
        const char *nome;
        const char *peso;
        double tara;
        bool arma;
    };
    const Caso casos[] = {{"12.345 kg", "012345", 0, true},
                          {"net exactly 1 kg", "001000", 0, false},
                          {"net 1.001 kg", "006001", 5, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoPesagem e;
        e.Nova_Pesagem = true;
        std::vector<L> lampadas;
        for (int i = 0; i < 3; ++i)
            lampadas.push_back(
                rotinaBalancaToledo(toledo(), quadroToledo("S", c.peso), ativo(0.5, c.tara), e)
                    .lampada);
        EXPECT_EQ(lampadas,
                  (std::vector<L>{L::Apagada, L::Apagada, c.arma ? L::Acesa : L::Apagada}));
    }
}

TEST(RotinaToledoTest, OscillationMarkDisarmsAndShowsTheMovingWeight)
{
    EstadoPesagem e;
    e.Nova_Pesagem = true;
    for (int i = 0; i < 3; ++i)
        rotinaBalancaToledo(toledo(), quadroToledo("S", "020000"), ativo(), e);
    DecisaoPesagem d = rotinaBalancaToledo(toledo(), quadroToledo("M", "019500"), ativo(), e);
    EXPECT_EQ(d.lampada, L::Apagada);
    EXPECT_DOUBLE_EQ(d.bruto, 19.5);
    // both marks in one text: the oscillation disarms even a full series
    d = rotinaBalancaToledo(toledo(), QStringLiteral("\x02PS 020000 M\r"), ativo(), e);
    EXPECT_FALSE(d.armou);
    // an unloaded scale resets the series and allows the next weighing
    e.Nova_Pesagem = false;
    rotinaBalancaToledo(toledo(), quadroToledo("S", "000200"), ativo(0.5), e);
    EXPECT_TRUE(e.Nova_Pesagem);
    EXPECT_DOUBLE_EQ(e.nPeso3, 3);
    // a stable field that is not a weight is no sample
    const EstadoPesagem antes = e;
    d = rotinaBalancaToledo(toledo(), quadroToledo("S", "0A0000"), ativo(), e);
    EXPECT_FALSE(d.mostra);
    EXPECT_EQ(e.contadorToledo, antes.contadorToledo);
    // a scale without an oscillation mark configured: nothing counts as moving
    TParametrizacaoPeriferico semMarca = toledo();
    semMarca.CaracterOsc.clear();
    EstadoPesagem s;
    s.Nova_Pesagem = true;
    L ultima = L::Mantem;
    for (int i = 0; i < 3; ++i)
        ultima = rotinaBalancaToledo(semMarca, quadroToledo("S", "020000"), ativo(), s).lampada;
    EXPECT_EQ(ultima, L::Acesa);
    // weighing off: the samples are cleared and nothing shown
    ContextoPesagem parada = ativo();
    parada.pesagemAtiva = false;
    d = rotinaBalancaToledo(toledo(), quadroToledo("S", "020000"), parada, e);
    EXPECT_FALSE(d.mostra);
    EXPECT_DOUBLE_EQ(e.nPeso1 + e.nPeso2 + e.nPeso3, 0);
}

TEST(RotinaDigitronTest, ThreeEqualStableSamplesArmAndTheOscillationMarkDisarms)
{
    const TParametrizacaoPeriferico p = digitron();
    EstadoPesagem e;
    e.Nova_Pesagem = true;
    struct Passo
    {
        QString texto;
        L lampada;
    };
    const Passo passos[] = {
        {quadroDigitron("O", "015200"), L::Apagada},
        {quadroDigitron("E", "015250"), L::Apagada},
        {quadroDigitron("E", "015250"), L::Apagada},
        {quadroDigitron("E", "015250"), L::Acesa},
        {quadroDigitron("E", "015250") + QStringLiteral("O"),
         L::Acesa}, // after the end: not in the frame
        {QStringLiteral("\x02"
                        "E015250O\x03"),
         L::Apagada},                                // in the frame
        {quadroDigitron("E", "000000"), L::Apagada}, // zero: series reset
    };
    for (const Passo &s : passos) {
        SCOPED_TRACE(s.texto.toStdString());
        EXPECT_EQ(rotinaBalancaDigitron(p, s.texto, ativo(0.5), e).lampada, s.lampada);
    }
    EXPECT_DOUBLE_EQ(e.peso_bruto_estabilizado, 15.25);
    EXPECT_DOUBLE_EQ(e.nPeso1, 1);
    // a text with the end before the start is no frame
    const DecisaoPesagem d = rotinaBalancaDigitron(p,
                                                   QStringLiteral("\x03\x02"
                                                                  "E015250"),
                                                   ativo(), e);
    EXPECT_FALSE(d.mostra);
}

TEST(RotinaManualTest, ShowsTheStableWeightAndAlwaysLeavesTheConfirmationToTheOperator)
{
    EstadoPesagem e;
    DecisaoPesagem d = rotinaPesagemManual(toledo(), quadroToledo("S", "031400"), ativo(), e);
    EXPECT_DOUBLE_EQ(d.bruto, 31.4);
    EXPECT_EQ(d.lampada, L::Acesa);
    EXPECT_FALSE(d.armou);
    d = rotinaPesagemManual(toledo(), QStringLiteral("nothing"), ativo(), e);
    EXPECT_FALSE(d.mostra);
    EXPECT_EQ(d.lampada, L::Acesa);
    EXPECT_EQ(e.contadorToledo, 0);
}

TEST(RotinaTest, ModelChoosesTheParser)
{
    TParametrizacaoPeriferico p;
    p.TipoRotinaBalanca = QStringLiteral("G");
    EXPECT_EQ(rotinaDoModelo(p), Rotina::Generica);
    p.TipoRotinaBalanca = QStringLiteral("X");
    EXPECT_EQ(rotinaDoModelo(p), Rotina::Generica);
    p.TipoRotinaBalanca = QStringLiteral("F");
    for (auto [modelo, rotina] :
         {std::pair{"LIDER", Rotina::Lider}, std::pair{"TOLEDO", Rotina::Toledo},
          std::pair{"DIGITRON", Rotina::Digitron}, std::pair{"FILIZOLA", Rotina::Nenhuma}}) {
        p.Balanca = QString::fromLatin1(modelo);
        EXPECT_EQ(rotinaDoModelo(p), rotina) << modelo;
    }
}

TEST(TextoBalancaTest, RetornaValorGivesTheLastCompleteFrame)
{
    struct Caso
    {
        const char *texto, *esperado;
    };
    const Caso casos[] = {
        {"x]1[A]2[B]", "[B]"}, {"[A]", "[A]"}, {"[A][B", "[A]"}, {"]]", ""},
        {"[[A]", "[[A]"},      {"", ""},       {"abc", ""},      {"[A]x[B]y", "[B]"}};
    for (const Caso &c : casos)
        EXPECT_EQ(
            RetornaValor(QStringLiteral("["), QStringLiteral("]"), QString::fromLatin1(c.texto)),
            QString::fromLatin1(c.esperado))
            << c.texto;
}

TEST(TextoBalancaTest, NumbersAsScalesPrintThem)
{
    struct Caso
    {
        const char *texto;
        bool numero;
        double valor;
    };
    const Caso casos[] = {{"012345", true, 12345}, {" 12.5 ", true, 12.5}, {"12,5", true, 12.5},
                          {"-0.5", true, -0.5},    {"1.2.3", false, 0},    {"", false, 0},
                          {"  ", false, 0},        {"1e3", false, 0},      {"inf", false, 0},
                          {"nan", false, 0},       {"12 3", false, 0},     {"+7", true, 7},
                          {"-", false, 0},         {"0x10", false, 0}};
    for (const Caso &c : casos) {
        double v = 0;
        EXPECT_EQ(converteReal(QString::fromLatin1(c.texto), v), c.numero) << c.texto;
        if (c.numero) {
            EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
        }
        EXPECT_EQ(TestaReal(QString::fromLatin1(c.texto)), c.numero) << c.texto;
    }
}

TEST(TextoBalancaTest, PositionsAndMarks)
{
    EXPECT_EQ(copia(QStringLiteral("abcdef"), 0, 2), "ab"); // below 1 counts as 1
    EXPECT_EQ(copia(QStringLiteral("abcdef"), 5, 9), "ef");
    EXPECT_EQ(copia(QStringLiteral("abcdef"), 7, 1), "");
    EXPECT_EQ(copia(QStringLiteral("abcdef"), 2, -1), "");
    EXPECT_FALSE(marcaOcorre(QString(), QStringLiteral("abc")));
    EXPECT_FALSE(marcaIgual(QString(), QString()));
    EXPECT_EQ(posicaoMarca(QStringLiteral("c"), QStringLiteral("abc")), 3);
}
