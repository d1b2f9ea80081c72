// libFuzzer targets for the scale frame parsers, one per parser (ROTINA_FUZZ picks it when
// scripts/fuzz builds it): the first bytes set the scale's parameters (positions, sizes,
// decimals, marks, delimiters, the product's limit and the tare), the rest is what the
// scale sends, cut into frames by the frame reader in pieces of the fuzzer's choosing.
// Besides the sanitizers, it checks what must always hold of a weighing.

#include "balanca.h"
#include "rotinas_balanca.h"
#include "separador_quadros.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace devices;

namespace {

enum { Generica = 1, Lider, Toledo, Digitron, Manual, Quadros };

[[noreturn]] void falha(const char *o_que, const QString &texto)
{
    std::fprintf(stderr, "violated: %s for %s\n", o_que, texto.toUtf8().toHex().constData());
    std::abort();
}

QString marca(uint8_t b)
{
    // 0: not configured; otherwise a printable mark
    return b == 0 ? QString() : QString(QChar(char16_t(0x20 + b % 0x5F)));
}

bool finito(const DecisaoPesagem &d)
{
    return std::isfinite(d.bruto) && std::isfinite(d.liquido);
}

void confere(int rotina, const DecisaoPesagem &d, const ContextoPesagem &c, const EstadoPesagem &e,
             const QString &q)
{
    if (!finito(d) || !std::isfinite(e.peso_bruto_estabilizado))
        falha("finite weights", q);
    if (d.armou && d.lampada != DecisaoPesagem::Lampada::Acesa)
        falha("armed means the lamp lit", q);
    if (d.armou && !d.estavel)
        falha("armed means stable", q);
    if (rotina == Manual && d.armou)
        falha("manual never arms", q);
    if (d.armou && rotina != Lider && std::llround((e.peso_liquido_estabilizado) * 1000) <= 1000)
        falha("armed above one kilogram of net", q);
    if (d.armou &&
        std::abs(e.peso_bruto_estabilizado - c.valorTara - e.peso_liquido_estabilizado) > 1e-6)
        falha("net is gross minus tare", q);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    if (tamanho < 14)
        return 0;
    const uint8_t *p = dados;
    TParametrizacaoPeriferico par;
    par.PosicoesInicioPeso = p[0] % 24;
    par.TamanhoString = p[1] % 14;
    par.NumeroDecimais = p[2] % 7;
    par.PosicoesInicioEstab = p[3] % 24;
    par.UtilizaEstabilizacaoBalanca = p[4] % 3;
    par.QuantidadeVerificacaoPeso = p[5] % 5;
    par.CaracterInicio = p[6] % 4 == 0 ? 0 : p[6];
    par.CaracterFim = p[7] % 4 == 0 ? 0 : p[7];
    par.CaracterEstab = marca(p[8]);
    par.CaracterOsc = marca(p[9]);
    ContextoPesagem c;
    c.pesagemAtiva = p[10] % 8 != 0;
    c.produtoCarregado = true;
    c.limitePeso = p[11] / 10.0;
    c.valorTara = p[12] / 10.0;
    const uint8_t pedacos = p[13];
    const QString resto =
        QString::fromLatin1(reinterpret_cast<const char *>(dados + 14), qsizetype(tamanho - 14));

    TBalanca balanca;
    configuraObjetoBalanca(balanca, par);
    EstadoPesagem e;
    e.Nova_Pesagem = p[10] & 1;
    SeparadorQuadros separador;
    separador.configura(par.CaracterInicio, par.CaracterFim);

    // the text arrives in pieces of a size the input chooses
    const qsizetype passo = 1 + pedacos % 17;
    for (qsizetype i = 0; i < resto.size(); i += passo) {
        const QString pedaco = resto.mid(i, passo);
        const QStringList quadros = separador.recebe(pedaco);
        if (ROTINA_FUZZ == Quadros) {
            const QString inicio =
                par.CaracterInicio ? QString(QChar(char16_t(par.CaracterInicio))) : QString();
            const QString fim =
                par.CaracterFim ? QString(QChar(char16_t(par.CaracterFim))) : QString();
            for (const QString &q : quadros) {
                if (q.isEmpty())
                    falha("no empty frame", pedaco);
                if (!inicio.isEmpty() && !q.startsWith(inicio))
                    falha("a frame begins with its start", q);
                if (!fim.isEmpty() && !q.endsWith(fim))
                    falha("a frame ends with its end", q);
                // the end is looked for after the start (a scale may use one character for both)
                if (!fim.isEmpty() && q.indexOf(fim, inicio.size()) != q.size() - fim.size())
                    falha("one end per frame", q);
            }
            if (separador.pendente().size() > SeparadorQuadros::kTamanhoMaximo)
                falha("the reader's buffer stays bounded", pedaco);
            const QString v = RetornaValor(inicio.isEmpty() ? QStringLiteral("[") : inicio,
                                           fim.isEmpty() ? QStringLiteral("]") : fim, pedaco);
            if (!v.isEmpty() && !(v.startsWith(inicio.isEmpty() ? QStringLiteral("[") : inicio) &&
                                  v.endsWith(fim.isEmpty() ? QStringLiteral("]") : fim)))
                falha("RetornaValor gives a delimited frame", pedaco);
            continue;
        }
        for (const QString &q : quadros) {
            DecisaoPesagem d;
            switch (ROTINA_FUZZ) {
            case Generica:
                d = rotinaPesagemGenerica(balanca, q, c, e);
                if (c.pesagemAtiva && !balanca.StringProcessada() && balanca.PesoEstavel())
                    falha("a text that is no weight is never stable", q);
                break;
            case Lider:
                d = rotinaBalancaLider(par, q, c, e);
                break;
            case Toledo:
                d = rotinaBalancaToledo(par, q, c, e);
                break;
            case Digitron:
                d = rotinaBalancaDigitron(par, q, c, e);
                break;
            case Manual:
                d = rotinaPesagemManual(par, q, c, e);
                break;
            }
            confere(ROTINA_FUZZ, d, c, e, q);
            // automatic weighing clears it when it confirms
            if (d.armou)
                e.Nova_Pesagem = false;
        }
    }
    return 0;
}
