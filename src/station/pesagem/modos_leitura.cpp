// The reading modes: "Leitor" (boxes that carry labels are read) and "Balança" (goods are
// weighed at the station), the set-up the stock control version starts in, the reading
// panel of each mode and what the mode changes in the window.

#include "pesagem_estacao.h"

#include "aparencia.h"
#include "database.h"
#include "estacao.h"
#include "estacao_sql.h"
#include "formato.h"
#include "porta_balanca.h"
#include "rotinas.h"

#include <QLoggingCategory>

namespace station {

namespace {
Q_LOGGING_CATEGORY(lcModos, "expedicao.pesagem.modos")

const char *const kDataServidor = "SELECT /*PRG #7843*/ QUARN.SYSDATE() AS AGORA";

} // namespace

// Only the reader type "S" yields the serial port; any other type gives null, so every open,
// clear, discard or close of the scanner below does nothing for it.
PortaLeitor *PesagemEstacao::leitorSerial() const
{
    return m_e.estado.TIPO_LEITOR == QLatin1String("S") ? m_e.portaLeitor() : nullptr;
}

// Returns false when there is no serial scanner or it is already connected, and true whenever an
// open was tried, even a failed one (that only logs a warning); configuraPainelLeitura relies on
// that true to skip focusing the code field.
bool PesagemEstacao::abreLeitorSerial()
{
    PortaLeitor *leitor = leitorSerial();
    if (!leitor || leitor->conectada())
        return false;
    if (!leitor->abrir())
        qCWarning(lcModos) << "the serial scanner did not open";
    return true;
}

bool PesagemEstacao::portaLeitorConfigurada()
{
    const EstadoEstacao &s = m_e.estado;
    // A reader of type "L" needs no port, so it passes even with an empty port name.
    if (!s.porta_leitor.trimmed().isEmpty() || s.TIPO_LEITOR == QLatin1String("L"))
        return true;
    m_e.decisao().exibeMensagem(
        QStringLiteral("\r\n") +
            tr("É necessário configurar a porta do Leitor no Parâmetros de Produção! "),
        20, true);
    return false;
}

void PesagemEstacao::iniciaBalanca()
{
    // The scanner's nulls are discarded before the lot and date are read and the scale is
    // connected.
    if (PortaLeitor *leitor = leitorSerial())
        leitor->descartaNulos();
    buscaLoteEDataProducao();
    conectaPrimeiraBalanca();
}

void PesagemEstacao::recarregaPedidosMantendo()
{
    m_e.releOrdens();
    m_e.Q_PedidosAfterScroll();
}

void PesagemEstacao::buscaLoteEDataProducao()
{
    // the lots, the production parameters and the server's clock in one round trip
    auto r = m_e.database().execBatch(
        {data::namedStatement(QString::fromUtf8(kLotesPesagem),
                              {{QStringLiteral("CODIGO_EMPRESA"), m_e.console().empresa}}),
         m_e.consultaParametros(), data::namedStatement(QString::fromLatin1(kDataServidor), {})});
    // The results come back in the order the statements were given: 0 the lots, 1 the parameters,
    // 2 the server's clock.
    m_e.abreParametros(std::move(r[1]));
    const data::Query &parametros = m_e.Q_Parametros();
    if (r[0].rowCount() > 0) {
        // Only the first column of the first lot is kept, which is the lowest lot number given the
        // query's ordering.
        m_painel.lote = r[0].value(0, 0).toString();
    } else {
        m_painel.lote.clear();
        atualizaPainel();
        m_e.operador().mensagem(
            data::MessageKind::Error,
            tr("É necessário cadastrar os lotes antes de dar início à Pesagem! "),
            {data::AnswerOk});
        // With no lot the method still goes on to set the production date below.
        liga(false);
        emit foco(CampoPesagem::Lote);
    }
    // the production day starts at the plant's first shift: before it, it is still yesterday
    QDate dia = r[2].value(0, 0).toDateTime().date();
    const QString inicio = m_e.atual(parametros, "HORA_INICIO_DIA").toString();
    const QString agora = m_e.atual(parametros, "HORA_TRANSACAO").toString();
    // The times are compared as text, so both must share one zero-padded form: with a server date
    // of day 10, HORA_INICIO_DIA "05:00" and HORA_TRANSACAO "02:00", "02:00" < "05:00" and the
    // date becomes day 9; an empty start hour keeps the server's day.
    if (!inicio.isEmpty() && agora < inicio)
        dia = dia.addDays(-1);
    m_painel.dataProducao = dia;
    atualizaPainel();
}

void PesagemEstacao::conectaPrimeiraBalanca()
{
    // With a scale file, no port list is loaded and no scale is connected here.
    if (!m_e.console().arquivo_balanca.isEmpty()) {
        // the scale is read through a file: the switch starts and stops it
        m_painel.bLigaVisivel = true;
        return;
    }
    m_painel.bLigaVisivel = false;
    carregaListaBalancas();
    data::Query &q = m_e.listaBalancas();
    // The cursor is moved to the first scale only when the list is open and has rows;
    // conectaBalancaAtual is called either way.
    if (q.active() && !q.isEmpty())
        q.first();
    conectaBalancaAtual();
}

void PesagemEstacao::rbEmbarqueBalancaClick()
{
    EstadoEstacao &s = m_e.estado;
    m_e.setModoLeitor(false);
    const bool rastreabilidade =
        inteiro(m_e.atual(m_e.Q_Parametro_Venda(), "UTILIZA_ETIQUETA_RAST")) == 1;
    if (portaLeitorConfigurada()) {
        if (rastreabilidade) {
            // traceability labels are read at the scale: the scanner stays on
            m_painel.lerEtiquetaMarcada = true;
            // In reversal (Estorno) the field takes the label caption instead of the carcass one.
            m_painel.rotuloCarcaca = s.Estorno ? tr("Etiqueta") : tr("Carcaça");
            abreLeitorSerial();
        } else if (PortaLeitor *leitor = leitorSerial(); leitor && leitor->conectada()) {
            leitor->fechar();
        }
        m_e.recalculaAparencia();
        // The missing-line message is shown before the scale starts; the product, focus and order
        // steps below run only when a line exists.
        if (m_e.Q_LinhaProducao().isEmpty())
            m_e.decisao().exibeMensagem(
                QStringLiteral("\r\n") +
                    tr("Usuário sem permissão nas Linhas de Produção do Tipo Tendal! "),
                20, true);
        iniciaBalanca();
        if (!m_e.Q_LinhaProducao().isEmpty()) {
            m_estado.Nova_Pesagem = true;
            emit foco(CampoPesagem::Produto);
            recarregaPedidosMantendo();
            configuraImpressaoEtiqueta(m_e.produto);
        }
    }
    // This runs even when no reader port is configured, so the panel and the date flag are set in
    // every case.
    configuraPainelLeitura();
    // The slaughter date and lot are recorded in scale mode only; both reader set-ups clear this
    // flag.
    m_estado.gravarDataabateLoteEntrada = true;
    m_painel.lampada = false;
    m_painel.ultimaEtiqueta = -1;
    atualizaPainel();
    m_e.recalculaAparencia();
}

void PesagemEstacao::rbEmbarqueLeitorClick()
{
    m_e.setModoLeitor(true);
    m_estado.pesagemAtiva = false;
    m_painel.bLigaHabilitado = false;
    m_painel.bLigaLigado = false;
    abreLeitorSerial();
    if (PortaLeitor *leitor = leitorSerial())
        leitor->limpaBuffer();
    // Tare and pieces go back to zero and one, NumEdit4Exit turning "1" into the piece count of 1.
    m_painel.taraInformada = 0;
    m_estado.valorTara = 0;
    NumEdit4Exit(QStringLiteral("1"));
    m_painel.tara = data::formatar(0.0, QStringLiteral("0.0"));
    // no weighing to confirm while boxes are read
    m_painel.lampada = false;
    m_painel.ultimaEtiqueta = -1;
    recarregaPedidosMantendo();
    configuraPainelLeitura();
    m_estado.gravarDataabateLoteEntrada = false;
    atualizaPainel();
    m_e.recalculaAparencia();
}

// The panel, readings, label choice, the automatic-weighing override and the queued scale texts
// are all reset before the mode is chosen.
void PesagemEstacao::configuraModoEstoque()
{
    // a new opening: the panel as set-up leaves it
    m_painel = PainelPesagem{};
    zeraLeituras();
    m_painel.ultimaEtiqueta = -1;
    m_imprimirEtiqueta = {};
    m_pesaAutomaticoDefinido = false;
    m_espera.clear();
    // Version 2 keeps the current mode and starts the scale, and only when the reader port is
    // configured; every other version opens in reader mode.
    if (m_e.console().versao_controle_estoque == 2) {
        if (portaLeitorConfigurada()) {
            abreLeitorSerial();
            iniciaBalanca();
        }
        m_painel.lampada = false;
        atualizaPainel();
        m_e.recalculaAparencia();
        return;
    }
    // reader set-up, the orders as they were just read
    m_e.setModoLeitor(true);
    m_estado.pesagemAtiva = false;
    abreLeitorSerial();
    if (PortaLeitor *leitor = leitorSerial())
        leitor->limpaBuffer();
    NumEdit4Exit(QStringLiteral("1"));
    m_painel.tara = data::formatar(0.0, QStringLiteral("0.0"));
    // Passing true skips re-reading the terminal's reader, which the opening has just read.
    configuraPainelLeitura(true);
    m_estado.gravarDataabateLoteEntrada = false;
    atualizaPainel();
    m_e.recalculaAparencia();
}

void PesagemEstacao::configuraPainelLeitura(bool naAbertura)
{
    EstadoEstacao &s = m_e.estado;
    // the terminal's reader as it is set up now (at opening it was just read)
    if (!naAbertura)
        m_e.releLeitorTerminal();
    if (!modoBalanca()) {
        m_painel.lerEtiquetaMarcada = false;
        // When an open was just tried, the method returns before clearing CodBarra and re-applying
        // the product.
        if (abreLeitorSerial())
            return;
        emit foco(CampoPesagem::CodBarra);
    } else if (inteiro(m_e.atual(m_e.Q_Parametro_Venda(), "UTILIZA_ETIQUETA_RAST")) == 1 &&
               s.TIPO_LEITOR == QLatin1String("L")) {
        // carcass codes are read into the carcass field: hand entry, the field focused
        m_painel.manualCarcaca = true;
        emit foco(CampoPesagem::Carcaca);
    }
    s.CodBarra.clear();
    // The product already in the station is applied again so its details and label choice follow
    // the new panel.
    if (!m_e.produto.trimmed().isEmpty())
        produtoInformado(m_e.produto);
}

void PesagemEstacao::cbLeituraDePalletsClick()
{
    m_e.reabreParametros();
    configuraPainelLeitura();
    m_e.recalculaAparencia();
}

void PesagemEstacao::configuraImpressaoEtiqueta(const QString &codigoProduto)
{
    if (!modoBalanca()) {
        m_imprimirEtiqueta = {};
        m_e.recalculaAparencia();
        return;
    }
    const bool produtoLido = !codigoProduto.trimmed().isEmpty() && m_detalhesProduto.active() &&
                             !m_detalhesProduto.isEmpty();
    const bool semEtiqueta =
        produtoLido && inteiro(m_e.atual(m_detalhesProduto, "PRODUTO_SEM_ETIQUETA")) != 0;
    if (semEtiqueta) {
        const QString regra =
            m_e.atual(m_e.Q_Parametro_Venda(), "IMPRIME_ETQ_CLIENTE_EXPEDICAO").toString();
        // For products without labels the sale parameter decides: "N" disables and unchecks
        // printing, "U" enables and checks it, "P" disables it and follows the product's
        // EMITIR_ETIQUETA; any other value leaves the previous choice.
        if (regra == QLatin1String("N")) {
            m_imprimirEtiqueta = {false, false};
        } else if (regra == QLatin1String("U")) {
            m_imprimirEtiqueta = {true, true};
        } else if (regra == QLatin1String("P")) {
            m_imprimirEtiqueta.habilitada = false;
            m_imprimirEtiqueta.marcada =
                inteiro(m_e.atual(m_detalhesProduto, "EMITIR_ETIQUETA")) == 1;
        }
    } else {
        // A product with its own label, or none read yet, only re-enables the option and keeps
        // whether it was checked.
        m_imprimirEtiqueta.habilitada = true;
    }
    m_e.recalculaAparencia();
}

void PesagemEstacao::ajustaAparencia(Aparencia &a)
{
    // Until setPesaAutomatico is called, the window's checkbox is the source; afterwards the
    // stored choice overrides the window.
    if (!m_pesaAutomaticoDefinido)
        m_pesaAutomatico = a.pesagemAutomaticaMarcada;
    else
        a.pesagemAutomaticaMarcada = m_pesaAutomatico;
    a.confirmaHabilitado = m_painel.lampada;
    a.bLigaVisivel = m_painel.bLigaVisivel;
    const bool versao2 = m_e.console().versao_controle_estoque == 2;
    // Reader mode outside version 2 gets only the confirm button and switch; version 2 in reader
    // mode also gets the last-label and input states, but not printing or traceability.
    if (!modoBalanca() && !versao2)
        return;
    // A value of -1 means no frame has set it yet, so the window's own state is kept.
    if (m_painel.ultimaEtiqueta >= 0)
        a.ultimaEtiquetaHabilitada = m_painel.ultimaEtiqueta == 1;
    // the weighing inputs serve a user with a production line to weigh on
    a.entradasPesagemHabilitadas = !m_e.Q_LinhaProducao().isEmpty();
    if (!modoBalanca())
        return;
    a.imprimirEtiquetaHabilitada = m_imprimirEtiqueta.habilitada;
    a.imprimirEtiquetaMarcada = m_imprimirEtiqueta.marcada;
    // weighed goods are identified by the traceability strip, never by the code panel
    a.painelLeituraVisivel = false;
    a.rastreabilidadeVisivel =
        inteiro(m_e.atual(m_e.Q_Parametro_Venda(), "UTILIZA_ETIQUETA_RAST")) == 1;
}

void PesagemEstacao::NumEdit1Enter()
{
    // Entering the lot field enables the switch but leaves it off.
    m_painel.bLigaHabilitado = true;
    m_painel.bLigaLigado = false;
    atualizaPainel();
}

void PesagemEstacao::NumEdit3Enter()
{
    // With METODO_C the switch keeps its state when the tare field is entered.
    if (m_e.estado.metodo == QLatin1String("METODO_C"))
        return;
    m_painel.bLigaHabilitado = false;
    m_painel.bLigaLigado = false;
    atualizaPainel();
}

} // namespace station
