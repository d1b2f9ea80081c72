// The manual shipping window's code (the window sets the quantity first) and its button.

#include "entrada_leitura.h"

#include "acoes_console.h"
#include "estacao.h"
#include "estacao_sql.h"
#include "global_library.h"
#include "pesagem_estacao.h"
#include "prompter.h"
#include "sql_leitura.h"

namespace station {

namespace {
// TIPO_LEITOR of the terminal now, the terminal's name bound (never spliced).
QString tipoLeitorTerminal(Estacao &e)
{
    QString terminal = e.console().nomeEstacao;
    if (terminal.trimmed().isEmpty())
        terminal = data::RetornaNomeEstacao();
    return e.database()
        .execNamed(QString::fromUtf8(sql::kLeitorTerminal),
                   {{QStringLiteral("NOME_ESTACAO"), terminal.trimmed().toUpper()},
                    {QStringLiteral("CODIGO_EMPRESA"), e.console().empresaRomaneio}})
        .rowMap()
        .value(QStringLiteral("TIPO_LEITOR"))
        .toString();
}
} // namespace

void EntradaLeitura::manual(const QString &codigo)
{
    EstadoEstacao &s = m_e.estado;
    m_e.pesagem().estado().peso_liquido_estabilizado = 0; // no scale weight goes with a typed code
    s.CodBarra = labels::aparaEtiqueta(codigo);
    if (s.CodBarra.isEmpty())
        return;
    const bool pallet = s.CodBarra.toUpper().startsWith(u'P');
    marcaPallets(pallet);
    if (pallet) {
        ramoPallet();
    } else if (temLayout(s.CodBarra)) {
        m_e.processarEtiqueta();
    } else if (!estornarProdutoSemEtiqueta(s.CodBarra)) {
        recusa(textoSemLayout(s.CodBarra.length()), 19, true);
    }
    s.CodBarra.clear();
}

bool EntradaLeitura::estornarProdutoSemEtiqueta(const QString &codigo)
{
    const data::Result r = m_e.database().execNamed(
        QString::fromUtf8(sql::Q_ItemPedidoLoteSemCodBarra), {{QStringLiteral("ID_LOTE"), codigo}});
    if (r.rowCount() == 0)
        return false;
    // the lot's label-less shipment exists; reversing it comes with the reversal feature
    indisponivel(tr("O estorno de produtos sem etiqueta ainda não está disponível nesta "
                    "versão: nada foi estornado."));
    return true;
}

bool EntradaLeitura::B_ManualClick()
{
    EstadoEstacao &s = m_e.estado;
    if (!m_e.podeDigitarCodigo())
        return false;
    if (m_pecas == 0) {
        m_pecas = 1;
        emit pecasMudaram(m_pecas);
    }
    if (tipoLeitorTerminal(m_e) == u"S")
        ativaDescarteNulos();
    s.ExpedicaoManual = true;
    // the manual shipping window comes with its own feature: nothing is recorded here
    m_e.operador().mensagem(data::MessageKind::Information,
                            romaneio::textoIndisponivel() + QStringLiteral("\n") +
                                (s.Estorno ? tr("Estorno Manual") : tr("Expedição Manual")),
                            {data::AnswerOk});
    s.ExpedicaoManual = false;
    if (tipoLeitorTerminal(m_e) == u"S")
        limpaBufferLeitor();
    return true;
}

void EntradaLeitura::ativaDescarteNulos()
{
    if (m_e.estado.TIPO_LEITOR == u"S" && m_e.portaLeitor())
        m_e.portaLeitor()->descartaNulos();
}

void EntradaLeitura::limpaBufferLeitor()
{
    if (m_e.estado.TIPO_LEITOR == u"S" && m_e.portaLeitor())
        m_e.portaLeitor()->limpaBuffer();
}

} // namespace station
