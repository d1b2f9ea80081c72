// The weighing panel: what the scale's frames show and arm, the confirmation, and the panel's
// inputs (lot, pieces, tare, product).
//   pesagem_estacao.cpp  frames, confirmation, inputs
//   conecta_balanca.cpp  the workstation's scales, their ports and the scale search
//   modos_leitura.cpp    the reading modes and what they show

#include "pesagem_estacao.h"

#include "aparencia.h"
#include "database.h"
#include "db_error.h"
#include "estacao.h"
#include "event_guard.h"
#include "formato.h"
#include "porta_balanca.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QTimer>

#include <cmath>

namespace station {

const char *const kLotesPesagem = R"(SELECT /*PRG #7843*/ ID_PARAMETRO_LOTE AS "Número do Lote",
       DESCRICAO AS "Descrição"
  FROM QUARN_PCP.PARAMETRO_LOTE
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND ORIGEM = 'T'
   AND OPERACAO = 'PR'
 ORDER BY ID_PARAMETRO_LOTE)";

namespace {
Q_LOGGING_CATEGORY(lcPesagem, "expedicao.pesagem")

// The product in the weighing panel: what the weighing needs of it.
const char *const kDetalhesProduto = R"(SELECT /*PRG #7843*/ P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,
       P.DESCRICAO, P.TIPO_CLASSIFICACAO, COALESCE(P.LIMITE_PESO, 0) AS LIMITE_PESO,
       CASE WHEN P.MOVIMENTACAO_PRODUCAO = 'A' AND P.FORMA_MOVIMENTACAO = 'S'
            THEN 1 ELSE 0 END AS PRODUTO_SEM_ETIQUETA,
       COALESCE(P.EMITIR_ETIQUETA, 1) AS EMITIR_ETIQUETA, P.DIAS_VALIDADE, P.SEXO,
       L.ORIGEM AS ORIGEM_LINHA
  FROM QUARN_VEN.PRODUTO P
  LEFT JOIN QUARN_VEN.LINHA L ON L.ID_LINHA = P.ID_LINHA
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

const char *const kParametroLote = R"(SELECT /*PRG #7843*/ 1
  FROM QUARN_PCP.PARAMETRO_LOTE
 WHERE ID_PARAMETRO_LOTE = :NUMERO_LOTE
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA)";

const char *const kPesquisaProduto = R"(SELECT /*PRG #7843*/ P.CODIGO_PRODUTO AS "Código",
       P.DESCRICAO AS "Descrição"
  FROM QUARN_VEN.PRODUTO P
  JOIN QUARN_VEN.LINHA L ON L.ID_LINHA = P.ID_LINHA
 WHERE L.ORIGEM = 'T'
 ORDER BY P.CODIGO_PRODUTO)";

// "###0.000", or "#000.000" for the Lider scale, in the user's decimal separator.
QString textoPeso(double kg, bool lider)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    QString s = l.toString(std::abs(kg), 'f', 3);
    if (lider) {
        const qsizetype inteiros = s.indexOf(l.decimalPoint());
        if (inteiros >= 0 && inteiros < 3)
            s.prepend(QString(3 - inteiros, l.zeroDigit().at(0)));
    }
    // a negative weight (a scale below its zero) keeps its sign
    if (std::llround(kg * 1000) < 0)
        s.prepend(l.negativeSign());
    return s;
}
} // namespace

PesagemEstacao::PesagemEstacao(Estacao &estacao)
    : QObject(&estacao), m_e(estacao), m_detalhesProduto(estacao.database())
{
    m_detalhesProduto.setSql(QString::fromUtf8(kDetalhesProduto));
    m_porta = new devices::PortaBalanca(this);
    // Frames come from the port's events: through the guard, so a failing weighing is shown
    // and the next frame is read normally. Each is read from the event queue, outside the
    // port's own read event: a confirmation's questions then let the port go on reading, and
    // what it reads meanwhile is dropped, instead of piling up in the port and being read
    // as new weighings once the confirmation ends.
    connect(
        m_porta, &devices::PortaBalanca::quadro, this,
        [this](const QString &texto) { data::guard([&] { processaLeituraBalanca(texto); }); },
        Qt::QueuedConnection);
    connect(m_porta, &devices::PortaBalanca::progressoDeteccao, this,
            [this](int atual, int total, const QString &porta) {
                m_painel.deteccaoAtual = atual;
                m_painel.deteccaoTotal = total;
                m_painel.deteccaoPorta = porta;
                atualizaPainel();
            });
    connect(m_porta, &devices::PortaBalanca::deteccaoTerminou, this,
            [this](const QString &porta) { data::guard([&] { deteccaoTerminou(porta); }); });
    m_verificaConexao = new QTimer(this);
    m_verificaConexao->setSingleShot(true);
    connect(m_verificaConexao, &QTimer::timeout, this,
            data::guarded([this] { VerificaConexaoIP(); }));
    m_tempoEspera = new QTimer(this);
    m_tempoEspera->setSingleShot(true);
    connect(m_tempoEspera, &QTimer::timeout, this, data::guarded([this] {
                if (m_espera.empty())
                    return;
                const QString texto = m_espera.front();
                m_espera.pop_front();
                if (!m_espera.empty())
                    m_tempoEspera->start(std::max(0, m_parametro.TempoEspera));
                processaGenerica(texto);
            }));
    // a product loaded into the panel (the items grid, the reading modes) is the weighing's;
    // boxes read in reader mode need none of it (scale mode loads it when it starts)
    connect(&estacao, &Estacao::produtoSelecionado, this, data::guarded([this] {
        if (modoBalanca() || m_e.console().versao_controle_estoque == 2)
            abreDetalhesProduto(m_e.produto);
    }));
    zeraLeituras();
}

PesagemEstacao::~PesagemEstacao() = default;

bool PesagemEstacao::modoBalanca() const
{
    return !m_e.modoLeitor();
}

void PesagemEstacao::zeraLeituras()
{
    m_painel.bruto = data::formatar(0.0, QStringLiteral("0.0"));
    m_painel.tara = data::formatar(0.0, QStringLiteral("0.000"));
    m_painel.liquido = data::formatar(0.0, QStringLiteral("0.0"));
}

devices::ContextoPesagem PesagemEstacao::contexto() const
{
    devices::ContextoPesagem c;
    c.pesagemAtiva = m_estado.pesagemAtiva;
    c.produtoCarregado = m_detalhesProduto.active() && !m_detalhesProduto.isEmpty();
    c.limitePeso = c.produtoCarregado ? m_e.atual(m_detalhesProduto, "LIMITE_PESO").toDouble() : 0;
    c.valorTara = m_estado.valorTara;
    c.origemOp = m_e.estado.origemOp;
    return c;
}

void PesagemEstacao::processaLeituraBalanca(const QString &texto)
{
    // A confirmation in progress lets the window's events through (its questions): the
    // scale's frames wait outside it, so a stable weight is never confirmed twice and the
    // panel keeps the weight being confirmed.
    if (m_e.estado.Estorno || m_confirmando)
        return;
    const devices::TParametrizacaoPeriferico &p = m_parametro;
    if (m_e.Q_LinhaProducao().isEmpty() || !p.Parametrizado || p.TerminalSemPortaSerial != 0)
        return;
    const bool desabilitada =
        inteiro(m_e.atual(m_e.Q_Parametro_Venda(), "DESAB_ESTABILIZACAO_PESAGEM")) == 1;
    if (desabilitada && !m_pesaAutomatico) {
        aplica(m_leitor.processa(devices::Rotina::Manual, texto, contexto(), m_estado));
        return;
    }
    if (modoBalanca() &&
        inteiro(m_e.atual(m_e.Q_Parametro_Venda(), "UTILIZA_ETIQUETA_RAST")) == 1 &&
        m_e.produto.trimmed().isEmpty())
        return;
    const devices::Rotina rotina = m_leitor.rotina(); // the model's, set with the parameters
    if (rotina == devices::Rotina::Generica && p.TempoEspera > 0) {
        // the scale's configured pause before each text, without holding the window: texts
        // wait their turn and are read in the order they came
        constexpr size_t kMaximoEsperando = 64;
        if (m_espera.size() >= kMaximoEsperando) {
            qCWarning(lcPesagem) << "scale sends faster than its pause: oldest text dropped";
            m_espera.pop_front();
        }
        m_espera.push_back(texto);
        if (!m_tempoEspera->isActive())
            m_tempoEspera->start(p.TempoEspera);
        return;
    }
    if (rotina == devices::Rotina::Generica)
        processaGenerica(texto);
    else
        aplica(m_leitor.processa(rotina, texto, contexto(), m_estado));
}

void PesagemEstacao::processaGenerica(const QString &texto)
{
    if (m_confirmando || m_e.estado.Estorno)
        return; // its pause ended during a confirmation or in reversal mode
    try {
        aplica(m_leitor.processa(devices::Rotina::Generica, texto, contexto(), m_estado));
    } catch (const data::Abort &) {
        throw;
    } catch (const std::exception &e) {
        throw data::AppError(tr("Erro na Rotina de Pesagem Genérica. Erro:") +
                             data::exceptionText(e));
    }
}

void PesagemEstacao::aplica(const devices::DecisaoPesagem &d)
{
    using L = devices::DecisaoPesagem::Lampada;
    if (d.mostra) {
        const bool lider = d.formato == devices::DecisaoPesagem::Formato::Lider;
        m_painel.bruto = textoPeso(d.bruto, lider);
        m_painel.liquido = textoPeso(d.liquido, lider);
    }
    if (d.ultimaEtiqueta >= 0)
        m_painel.ultimaEtiqueta = d.ultimaEtiqueta;
    if (d.lampada != L::Mantem)
        m_painel.lampada = d.lampada == L::Acesa;
    atualizaPainel();
    if (!d.armou || !m_pesaAutomatico)
        return;
    m_estado.Nova_Pesagem = false;
    B_ConfirmaClick();
    if (m_e.estado.gravou)
        emit pesoConfirmado();
}

void PesagemEstacao::B_ConfirmaClick()
{
    if (m_confirmando)
        return;
    m_confirmando = true;
    struct Fim
    {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_confirmando};
    // The weighed box's recording (its stock entry, label and shipment) is not part of this
    // version: the operator is told so and nothing is written.
    m_e.estado.gravou = false;
    m_e.operador().mensagem(data::MessageKind::Information,
                            tr("A expedição de caixas pesadas na balança ainda não está disponível "
                               "nesta versão: nada foi gravado."),
                            {data::AnswerOk});
}

void PesagemEstacao::setPesaAutomatico(bool marcado)
{
    m_pesaAutomatico = marcado;
    m_pesaAutomaticoDefinido = true;
}

void PesagemEstacao::NumEdit1Exit(const QString &lote)
{
    m_painel.lote = lote.trimmed();
    if (m_painel.lote.isEmpty())
        return;
    bool ok = false;
    const qlonglong numero = m_painel.lote.toLongLong(&ok);
    if (ok && numero == 0)
        return; // no lot: nothing to check
    const bool existe =
        ok && m_e.database()
                      .execNamed(QString::fromUtf8(kParametroLote),
                                 {{QStringLiteral("NUMERO_LOTE"), numero},
                                  {QStringLiteral("CODIGO_EMPRESA"), m_e.console().empresa}})
                      .rowCount() > 0;
    if (existe)
        return;
    m_e.operador().mensagem(data::MessageKind::Error, tr("Lote Inválido!"), {data::AnswerOk});
    liga(false);
    emit foco(CampoPesagem::Lote);
}

void PesagemEstacao::NumEdit4Exit(const QString &pecas)
{
    bool ok = false;
    const double n = QLocale().toDouble(pecas.trimmed(), &ok);
    const double lidas = ok ? n : QLocale::c().toDouble(pecas.trimmed(), &ok);
    // no pieces is one piece
    const double quantidade = !ok || lidas == 0 ? 1 : lidas;
    m_painel.pecas = QLocale().toString(quantidade, 'g', 12);
    m_e.estado.xquantidade = quantidade;
    atualizaPainel();
}

void PesagemEstacao::calculaTara()
{
    m_estado.valorTara = m_painel.taraInformada * m_painel.fatorTara;
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    QString t = l.toString(std::abs(m_estado.valorTara), 'f', 1);
    const qsizetype inteiros = t.indexOf(l.decimalPoint());
    if (inteiros >= 0 && inteiros < 3)
        t.prepend(QString(3 - inteiros, l.zeroDigit().at(0)));
    if (m_estado.valorTara < 0)
        t.prepend(l.negativeSign());
    m_painel.tara = t;
    atualizaPainel();
    if (m_painel.taraInformada < 0)
        m_e.decisao().exibeMensagem(
            tr("Valor Tara (%1) não pode ser menor que zero!")
                .arg(data::formatar(m_painel.taraInformada, QStringLiteral("###,###,##0.00"))),
            18);
}

void PesagemEstacao::NumEdit2Exit(double tara)
{
    m_painel.taraInformada = tara;
    calculaTara();
}

void PesagemEstacao::nedtFatorPesagemExit(double fator)
{
    m_painel.fatorTara = fator == 0 ? 1 : fator;
    calculaTara();
}

void PesagemEstacao::abreDetalhesProduto(const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty()) {
        m_detalhesProduto.close();
        return;
    }
    if (m_detalhesProduto.active() &&
        m_detalhesProduto.paramByName(QStringLiteral("CODIGO_PRODUTO")).value.toString() == c)
        return; // the same product: nothing to read again
    m_detalhesProduto.close();
    m_detalhesProduto.paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(c);
    m_detalhesProduto.open();
}

void PesagemEstacao::produtoInformado(const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c == m_e.produto.trimmed() && (c.isEmpty() || !m_detalhesProduto.isEmpty()))
        return;
    m_e.produto = c;
    abreDetalhesProduto(c);
    if (!c.isEmpty() && m_detalhesProduto.isEmpty()) {
        m_e.descricaoProduto.clear();
        emit m_e.produtoSelecionado();
        m_e.operador().mensagem(data::MessageKind::Error, tr("Produto Inexistente!"),
                                {data::AnswerOk});
        liga(false);
        emit foco(CampoPesagem::Produto);
        return;
    }
    m_e.descricaoProduto =
        c.isEmpty() ? QString() : m_e.atual(m_detalhesProduto, "DESCRICAO").toString();
    emit m_e.produtoSelecionado();
    configuraImpressaoEtiqueta(c);
}

void PesagemEstacao::pesquisaLote()
{
    emit foco(CampoPesagem::Lote);
    const auto escolha =
        m_e.operador().pesquisa(QString::fromUtf8(kLotesPesagem),
                                {{QStringLiteral("CODIGO_EMPRESA"), m_e.console().empresa}});
    if (!escolha)
        return;
    m_painel.lote = *escolha;
    atualizaPainel();
    NumEdit1Exit(*escolha);
}

void PesagemEstacao::pesquisaProduto()
{
    emit foco(CampoPesagem::Produto);
    const auto escolha = m_e.operador().pesquisa(QString::fromUtf8(kPesquisaProduto), {});
    if (!escolha)
        return;
    produtoInformado(*escolha);
}

} // namespace station
