// The reading field: a keyboard-wedge scanner (or a person allowed to type) leaves a code in
// "Código de Barra" and ends it with Enter or Tab.

#include "entrada_leitura.h"

#include "db_error.h"
#include "estacao.h"

namespace station {

void EntradaLeitura::teclado(const QString &t)
{
    EstadoEstacao &s = m_e.estado;
    s.vErro = false;
    if (labels::aparaEtiqueta(t).isEmpty())
        return;
    try {
        gravaLog(t);
        s.CodBarra = labels::aparaEtiqueta(t);
        const bool pallet = s.CodBarra.toUpper().startsWith(u'P');
        marcaPallets(pallet);
        if (!pallet)
            s.CodBarra = reduzCodigo(s.CodBarra);
        // the production block, the item, the received composite and the stock entry
        const Consulta c = consulta(s.CodBarra, true, !pallet);
        if (recusaBloqueio(c))
            return;
        // a refused box ends the reading here (data::Abort after its message)
        setaItem(c);
        const QString codigo = s.CodBarra.trimmed().toUpper();
        if (m_e.console().versao_controle_estoque == 1 && !codigo.startsWith(u'R') &&
            !codigo.startsWith(u'G') && !c.composto.isEmpty()) {
            mensagem(tr("Esta etiqueta não é permitida para o Modo de Embarque leitor , é "
                        "necessário informar Leitor/Balança , pois foi feita uma recepção de "
                        "terceiro com produto composto."),
                     19, true);
            s.gravou = false;
            limpaCampos();
            return;
        }
        if (m_e.leituraDePallets()) {
            if (ramoPallet())
                limpaCampos();
            emit focaCodBarra();
            return;
        }
        if (codigo.startsWith(u'P')) {
            mensagem(tr("É necessário habilitar a opção \"Leitura de Pallets\" !"), 20);
            s.gravou = false;
            return;
        }
        segueFluxo(Origem::Teclado, c);
    } catch (...) {
        emit focaCodBarra();
        throw;
    }
}

} // namespace station
