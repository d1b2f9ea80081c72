// The serial scanner's packets (and what is delivered as if the scanner had read it:
// Ctrl+Shift+E and the unattended station).

#include "entrada_leitura.h"

#include "db_error.h"
#include "estacao.h"

namespace station {

void EntradaLeitura::serial(const QString &pacote)
{
    EstadoEstacao &s = m_e.estado;
    // A blank packet (a scanner's empty read, a stray line end) is no code: it would only
    // bring the layout message of a label of no characters.
    const QString aparado = labels::aparaEtiqueta(pacote);
    if (aparado.isEmpty())
        return;
    s.vErro = false;
    s.CodBarra = aparado.toUpper();
    const bool pallet = s.CodBarra.startsWith(u'P');
    marcaPallets(pallet);
    if (!pallet)
        s.CodBarra = reduzCodigo(s.CodBarra);
    s.LendoMultiplasEtiquetas = false;
    s.vLendoPalletTendal = false;

    const Consulta c = consulta(s.CodBarra, true, !pallet);
    // the production block, checked as the reading field checks it: a box must not ship
    // from one scanner and be refused at the other
    if (recusaBloqueio(c))
        return;
    try {
        setaItem(c);
    } catch (const data::Abort &) {
        // the refusal was shown; it ends the reading when it refused the box itself
        if (s.vErro) {
            s.gravou = false;
            return;
        }
    }
    // A carcass code without quartering labels names a quarter of a slaughter record: the
    // quartering records come with the quartering feature; until then the code is read as
    // it is.

    if (m_e.leituraDePallets()) {
        if (!pallet) {
            mensagem(labels::recusa(labels::Motivo::CodigoInvalido).mensagem, 28);
            s.gravou = false;
            return;
        }
        ativaDescarteNulos();
        limpaBufferLeitor();
        ramoPallet();
        return;
    }
    if (pallet) {
        mensagem(tr("É necessário habilitar a opção \"Leitura de Pallets\" !"), 20);
        s.gravou = false;
        return;
    }
    segueFluxo(Origem::Serial, c);
}

} // namespace station
