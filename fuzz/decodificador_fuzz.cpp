// libFuzzer target for label decoding: any bytes as a label, under layouts that include
// the awkward ones (fields past the end, overlapping, position 0 with a length, huge
// lengths), with and without the company option. Besides the sanitizers, it checks what
// must always hold of a decoded label.

#include "decimal.h"
#include "diag_json.h"
#include "etiqueta.h"
#include "gs1.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace labels;

namespace {

const LayoutsEtiqueta &layouts()
{
    static const LayoutsEtiqueta l = [] {
        LayoutsEtiqueta x;
        const char *campos[] = {"NUMERO_CAIXA", "CODIGO_FABRICA", "NUMERO_DECIMAIS", "QUANTIDADE",
                                "EAN13",        "PESO_LIQUIDO",   "DATA_PRODUCAO"};
        // the demo's full label and bare box number
        x.adiciona(43, QStringLiteral("NUMERO_CAIXA"), 1, 11);
        x.adiciona(43, QStringLiteral("CODIGO_FABRICA"), 12, 2);
        x.adiciona(43, QStringLiteral("NUMERO_DECIMAIS"), 14, 1);
        x.adiciona(43, QStringLiteral("QUANTIDADE"), 16, 3);
        x.adiciona(43, QStringLiteral("EAN13"), 19, 13);
        x.adiciona(43, QStringLiteral("PESO_LIQUIDO"), 32, 6);
        x.adiciona(43, QStringLiteral("DATA_PRODUCAO"), 38, 6);
        x.adiciona(11, QStringLiteral("NUMERO_CAIXA"), 1, 11);
        // every length up to 40: fields placed by a fixed scramble, some past the end
        for (int n = 1; n <= 40; ++n) {
            if (n == 11)
                continue;
            for (int c = 0; c < 7; ++c) {
                const int posicao = (n * 7 + c * 13) % (n + 6);           // 0 and past the end too
                const int qtd = (n * 3 + c * 5) % 25 + (c == 5 ? 30 : 0); // weights too long
                x.adiciona(n, QString::fromLatin1(campos[c]), posicao, qtd);
            }
        }
        x.adiciona(50, QStringLiteral("NUMERO_CAIXA"), 2147483000, 2147483000);
        x.adiciona(51, QStringLiteral("PESO_LIQUIDO"), 1, 2147483647);
        return x;
    }();
    return l;
}

#define verifica(condicao) verificaEm(condicao, #condicao)

void verificaEm(bool condicao, const char *texto)
{
    if (!condicao) {
        std::fprintf(stderr, "invariant broken: %s\n", texto);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool imprimeEmpresa = data[0] & 1;
    const QDate hoje = QDate(2000, 1, 1).addDays(data[0] * 211);
    const QString codigo =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const EtiquetaDecodificada e = decodificar(codigo, layouts(), imprimeEmpresa, {hoje});
    const auto recusa = recusaDaEtiqueta(e);
    (void)pesoDaEtiqueta(e, true);
    (void)pesoDaEtiqueta(e, false);
    (void)dataProducaoDaEtiqueta(e, hoje);
    (void)diag::linhaJson(e);

    // a plain string of digits is never GS1
    bool soDigitos = !codigo.isEmpty();
    for (QChar c : codigo)
        soDigitos = soDigitos && c >= u'0' && c <= u'9';
    if (soDigitos)
        verifica(e.origem == Origem::Layout);
    // what is accepted has a box number; a refusal always says why
    if (!recusa)
        verifica(!e.numeroCaixa.isEmpty());
    else
        verifica(!recusa->mensagem.isEmpty() && recusa->tamanhoFonte > 0);
    // a positional box number is exactly as long as its field, or refused
    if (e.origem == Origem::Layout && !e.recusa) {
        const CampoLayout caixa = layouts().campo(int(codigo.size()), u"NUMERO_CAIXA");
        const CampoLayout fabrica = layouts().campo(int(codigo.size()), u"CODIGO_FABRICA");
        const qint64 qtd = qint64(caixa.qtd_digitos) + (imprimeEmpresa ? fabrica.qtd_digitos : 0);
        verifica(e.numeroCaixa.size() == qtd ||
                 (e.numeroCaixa.isEmpty() && caixa.posicao < 1 && qtd <= 0));
        verifica(e.banda >= 0 && e.banda <= 9);
    }
    // exact numbers read back as themselves
    for (const auto &d : {e.pesoLiquido, e.quantidade}) {
        if (d) {
            const auto de_novo = Decimal::ler(d->texto());
            verifica(de_novo.has_value() && *de_novo == *d);
        }
    }
    if (e.quantidade)
        verifica(*e.quantidade > Decimal(0, 0));
    if (e.leituraData == Leitura::Valido)
        verifica(e.dataProducao.isValid());
    // the same bytes read as a decimal never crash, and round-trip when they are one
    if (const auto d = Decimal::ler(codigo)) {
        const auto de_novo = Decimal::ler(d->texto());
        verifica(de_novo && *de_novo == *d);
    }
    return 0;
}
