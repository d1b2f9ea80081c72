// The carcass field of the traceability strip: carcass and box codes for the weighing at
// the scale, typed by hand ("Manual <F10>") or scanned.

#include "entrada_leitura.h"

#include "db_error.h"
#include "estacao.h"
#include "sql_leitura.h"

namespace station {

// Blank input is ignored. Every step sits inside the try, so a data::Abort raised by a refusal or
// a helper ends the reading with focus back on the carcass field.
void EntradaLeitura::carcacaLida(const QString &t)
{
    EstadoEstacao &s = m_e.estado;
    const QString aparado = labels::aparaEtiqueta(t);
    if (aparado.isEmpty())
        return;
    try {
        gravaLog(t);
        s.CodBarra = aparado.toUpper();
        s.LendoMultiplasEtiquetas = false;
        const QString codigo = s.CodBarra;
        const bool ehR = codigo.startsWith(u'R'), ehG = codigo.startsWith(u'G');
        const int versao = m_e.console().versao_controle_estoque;
        const Consulta c = consulta(codigo, false, false);
        // An empty stock-entry map leaves origemOp empty.
        s.origemOp = c.loteEntrada.value(QStringLiteral("ORIGEM_OP")).toString();

        // recusa shows the message, turns the scale off and ends the transaction as failed. The
        // field is then emptied and refocused for the next code.
        const auto recusaCarcaca = [&](const QString &texto, int tamanho) {
            recusa(texto, tamanho);
            s.CodBarra.clear();
            emit carcaca(QString());
            emit focaCarcaca();
        };
        if (s.Estorno) {
            const bool expedida =
                m_e.database()
                    .execNamed(QString::fromUtf8(sql::Q_EtiquetaExpedidaRastreabilidade),
                               {{QStringLiteral("CODIGO_EMPRESA"), m_e.console().empresa},
                                {QStringLiteral("NUMERO_CAIXA"), c.numeroCaixa}})
                    .rowCount() > 0;
            // During a reversal, an R code is refused unless the stock control version is 2 or the
            // traceability query finds the box already shipped.
            if (ehR && versao != 2 && !expedida) {
                recusaCarcaca(
                    tr("Para efetuar o Estorno é necessário informar o codigo de barras da "
                       "etiqueta impressa na expedição !"),
                    12);
                return;
            }
            // G codes are reported as unavailable; any other code goes to the station's label
            // processing.
            if (ehG)
                indisponivel(tr("A leitura de etiquetas de gancheira ainda não está disponível "
                                "nesta versão: nada foi expedido nem estornado."));
            else
                m_e.processarEtiqueta();
        } else {
            // a carcass label says its side in the 15th character
            if (ehR && versao != 2) {
                // Example: in a code of 15 or more characters, index 14 must be A, B, 1 or 2. A
                // shorter code yields a null character, and the isNull test refuses it.
                const QChar lado = codigo.size() >= 15 ? codigo.at(14) : QChar();
                if (!QStringLiteral("AB12").contains(lado) || lado.isNull()) {
                    recusaCarcaca(labels::recusa(labels::Motivo::CodigoInvalido).mensagem, 28);
                    return;
                }
            }
            const QVariantMap produto = detalhesProduto(false);
            regraMultiplasEtiquetas(ehR ? produto : c.loteEntrada);
            // A plain box (neither R nor G) with no received composite, no weight confirmation and
            // a single label is reprinted and shipped at once, then the field is cleared.
            if (!ehR && !ehG && !compostoRecebido(c) && s.v_confirma_peso_expedicao == 0 &&
                !s.multiplas_etiquetas) {
                s.vComposicaoCapote = false;
                reimprimeEtiquetaEExpede();
                emit carcaca(QString());
                emit focaCarcaca();
            }
        }
        // codes scanned into the carcass field by a traceability reader
        if (m_rastreabilidadeVisivel && m_manualCarcaca && m_painelManualOculto &&
            s.TIPO_LEITOR == u"L") {
            // The operator kept the labels awaiting weighing, so this code is not recorded.
            if (!perguntaPesagemPendente()) {
                s.gravou = false;
                return;
            }
            if (lerPalletTendal())
                emit carcaca(QString());
            // A false return means the multiple-label reading took the code, and focus is left as
            // it was set.
            if (!produtoParaPesagem(Origem::Carcaca, c, codigo))
                return;
            if (!s.multiplas_etiquetas)
                emit focaCarcaca();
        }
    } catch (const data::Abort &) {
        // the refusal was shown: the carcass field takes the next code
        emit focaCarcaca();
    }
}

} // namespace station
