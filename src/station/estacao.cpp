/*
 * Drives the shipping console for one romaneio. abrir loads parameters, operator, terminal and
 * orders in batched round trips and fills EstadoEstacao and Aparencia, which says what the window
 * shows and enables. Moving the order grid reloads its items and totals, and moving the item grid
 * reloads the composition, but both scroll handlers run only once the window is open and while no
 * reload is under way. Barcode readings enter through FilaLeituras and reach processarEtiqueta one
 * at a time. Colours, cell texts and totals for the grids are derived from the current rows of the
 * same queries.
 */
#include "estacao.h"

#include "database.h"
#include "db_error.h"
#include "estacao_sql.h"
#include "global_library.h"
#include "formato.h"
#include "sql_text.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace station {

namespace {
Q_LOGGING_CATEGORY(lcEstacao, "expedicao.estacao")

using data::FieldType;

data::Statement nomeado(const char *sql, const QVariantMap &valores)
{
    return data::namedStatement(QString::fromUtf8(sql), valores);
}

// Column names are upper-cased for lookup. With no rows the map is empty, so every value read from
// it is null and inteiro turns it into 0.
QVariantMap primeiraLinha(const data::Result &r)
{
    QVariantMap m;
    if (r.rowCount() == 0)
        return m;
    for (int c = 0; c < r.columnCount(); ++c)
        m.insert(r.columnNames()[c].toUpper(), r.value(0, c));
    return m;
}

// Null counts as 0; QVariant::toInt also gives 0 for text that is not a number.
int inteiro(const QVariant &v) { return v.isNull() ? 0 : v.toInt(); }

QString tr(const char *texto) { return QCoreApplication::translate("station::Estacao", texto); }

// Grids reload their queries while the handlers that follow them wait.
struct Recarga
{
    int &n;
    explicit Recarga(int &c) : n(c) { ++n; }
    ~Recarga() { --n; }
};

// The formats handed to data::formatar for weights, counts and the vehicle figures.
const QString kPeso = QStringLiteral(",0.000");
const QString kContagem = QStringLiteral(",0");
const QString kVeiculo = QStringLiteral(",0.0");
} // namespace

// ---- console context --------------------------------------------------------------------

// ---- reading queue ----------------------------------------------------------------------

void FilaLeituras::recebe(const QString &codigo)
{
    // Codes are queued before anything else, so one that arrives while processa is running is not
    // lost.
    m_fila.push_back(codigo);
    // A nested call, for example from a dialog shown while a code is being processed, only queues
    // its code; the running loop takes it next.
    if (m_emLeitura)
        return; // the reading in progress takes it when it ends
    // Clears m_emLeitura on every exit, including when processa throws.
    struct Fim
    {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_emLeitura};
    m_emLeitura = true;
    while (!m_fila.empty()) {
        // Copied before pop_front, which would invalidate a reference to the front. Codes are
        // handled in arrival order.
        const QString proximo = m_fila.front();
        m_fila.pop_front();
        // With no processa set, the queue is still drained and its codes are dropped.
        if (processa)
            processa(proximo);
    }
}

// ---- the station ------------------------------------------------------------------------

Estacao::Estacao(data::Database &db, Operador &operador, QObject *parent)
    : QObject(parent), Q_Parametros(db), Q_Parametro_Venda(db), Q_ParametroExportacao(db),
      Q_Pedidos(db), Q_Itens(db), Q_Composicao(db), Q_Totalizacao_Romaneio(db),
      Q_DadosVeiculo(db), Q_LinhaProducao(db), Q_LinhaPadrao(db), qryBalanca(db), m_db(db),
      m_decisao(operador)
{
    Q_Parametros.setSql(QString::fromUtf8(sql::Q_Parametros));
    Q_Parametro_Venda.setSql(QString::fromUtf8(sql::Q_Parametro_Venda));
    Q_ParametroExportacao.setSql(QString::fromUtf8(sql::Q_ParametroExportacao));
    Q_Pedidos.setSql(QString::fromUtf8(sql::Q_Pedidos));
    Q_Itens.setSql(QString::fromUtf8(sql::Q_Itens));
    Q_Composicao.setSql(QString::fromUtf8(sql::Q_Composicao));
    Q_Totalizacao_Romaneio.setSql(QString::fromUtf8(sql::Q_Totalizacao_Romaneio));
    Q_DadosVeiculo.setSql(QString::fromUtf8(sql::Q_DadosVeiculo));
    Q_LinhaProducao.setSql(QString::fromUtf8(sql::Q_LinhaProducao));
    Q_LinhaPadrao.setSql(QString::fromUtf8(sql::Q_LinhaPadrao));
    qryBalanca.setSql(QString::fromUtf8(sql::qryBalanca));

    // Guarded so that opening or reloading the queries does not fire a cascade of reloads; the
    // callers run the handlers themselves afterwards.
    connect(&Q_Pedidos, &data::Query::currentRowChanged, this, [this] {
        if (m_recarregando == 0 && m_aberta)
            Q_PedidosAfterScroll();
    });
    connect(&Q_Itens, &data::Query::currentRowChanged, this, [this] {
        if (m_recarregando == 0 && m_aberta)
            Q_ItensAfterScroll();
    });

    // The decision logic reaches the database, the scanner and the parameters only through these
    // callbacks.
    m_decisao.descreveLeitura = [this](const QString &c) { return descreveLeitura(c); };
    m_decisao.sinalLeitor = [this] { enviaSinalLeitor(); };
    m_decisao.exibeOpcaoNaoAceitaEncerra = [this] {
        return inteiro(atual(Q_Parametro_Venda, "EXIBE_OPCAO_NAO_ACEITA_ENCERRA")) == 1;
    };
    m_decisao.detalheFifo = [this] {
        DetalheFifo d;
        d.codigoProduto = estado.codigo_produto_msg;
        d.dataBase = estado.data_base_msg;
        d.empresa = m_console.empresaRomaneio;
        d.pedido = atual(Q_Pedidos, "SEQUENCIAL_PEDIDO").toLongLong();
        d.incluirDevolucaoPeps = m_console.parametro("INCLUIR_DEVOLUCAO_PEPS");
        return d;
    };
    // The code is stored in estado.CodBarra before processarEtiqueta runs, which reads it from
    // there.
    m_fila.processa = [this](const QString &codigo) {
        estado.CodBarra = codigo;
        if (!processarEtiqueta) {
            m_decisao.exibeMensagem(tr("A expedição de caixas pela leitura de etiquetas ainda "
                                       "não está disponível nesta versão."),
                                    14, true);
            return;
        }
        processarEtiqueta();
    };
}

Estacao::~Estacao() = default;

// A field the query does not have gives a null QVariant instead of failing.
QVariant Estacao::valor(const data::Query &q, int row, const char *campo) const
{
    const int col = q.findField(QLatin1String(campo));
    return col < 0 ? QVariant() : q.value(row, col);
}

// A closed query or one with no current row also gives null.
QVariant Estacao::atual(const data::Query &q, const char *campo) const
{
    if (!q.active() || q.recNo() < 0)
        return {};
    return valor(q, q.recNo(), campo);
}

// Only "1", after trimming, loads in descending order; "1 " counts as "1".
QString clausulaOrdem(const QVariant &ordemCarregamentoRomaneio)
{
    // the tie-break keeps orders with the same loading position in a stable order
    if (ordemCarregamentoRomaneio.toString().trimmed() == QLatin1String("1"))
        return QStringLiteral("PE.ORDEM_CARREGAMENTO DESC, PE.SEQUENCIAL_PEDIDO");
    // 0 and anything unset load ascending (an unresolved placeholder would not run at all)
    return QStringLiteral("PE.ORDEM_CARREGAMENTO, PE.SEQUENCIAL_PEDIDO");
}

QString Estacao::ordemPedidos() const
{
    return clausulaOrdem(estado.ordem_carregamento_romaneio);
}

// Sets up the whole window for the console's romaneio. It must run before any handler, because the
// scroll handlers stay off until m_aberta is set at the end.
void Estacao::abrir(const ContextoConsole &console)
{
    m_console = console;
    m_aberta = false;
    EstadoEstacao &e = estado;
    // Estorno is the one field carried over into the fresh state.
    const bool estorno = e.Estorno;
    e = EstadoEstacao{}; // a new window: every field as set-up leaves it
    e.Estorno = estorno;
    m_aparencia = Aparencia{};
    produto.clear();
    descricaoProduto.clear();

    const int empresa = m_console.empresa;
    const qlonglong romaneio = m_console.romaneio;

    // Everything that depends only on the console, in one round trip.
    Q_Parametro_Venda.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    Q_ParametroExportacao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    qryBalanca.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    qryBalanca.paramByName(QStringLiteral("NOME_ESTACAO")).setValue(m_console.nomeEstacao);
    Q_LinhaPadrao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(m_console.empresaRomaneio);
    Q_DadosVeiculo.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio);
    // The indexes read from r below follow this order. The vehicle statement is last and present
    // only with the capacity check, so r[8] exists only then.
    std::vector<data::Statement> lote{
        nomeado(sql::kOperador, {}),
        nomeado(sql::kConfiguracao, {}),
        nomeado(sql::kLeitorTerminal, {{QStringLiteral("NOME_ESTACAO"), m_console.nomeEstacao},
                                       {QStringLiteral("CODIGO_EMPRESA"), m_console.empresaRomaneio}}),
        Q_Parametro_Venda.preparedStatement(),
        Q_ParametroExportacao.preparedStatement(),
        qryBalanca.preparedStatement(),
        Q_LinhaProducao.preparedStatement(),
        Q_LinhaPadrao.preparedStatement(),
    };
    if (m_console.utilizaValidacaoCapacidadeCarga)
        lote.push_back(Q_DadosVeiculo.preparedStatement());
    auto r = m_db.execBatch(lote);

    m_operadorLinha = primeiraLinha(r[0]);
    m_configuracao = primeiraLinha(r[1]);
    m_leitorTerminal = primeiraLinha(r[2]);
    {
        // Opening the queries fires no scroll handler while this scope is alive.
        Recarga recarga(m_recarregando);
        Q_Parametro_Venda.openWith(std::move(r[3]));
        Q_ParametroExportacao.openWith(std::move(r[4]));
        qryBalanca.openWith(std::move(r[5]));
        Q_LinhaProducao.openWith(std::move(r[6]));
        Q_LinhaPadrao.openWith(std::move(r[7]));
        if (m_console.utilizaValidacaoCapacidadeCarga)
            Q_DadosVeiculo.openWith(std::move(r[8]));
        else
            Q_DadosVeiculo.close();
    }

    // operator
    e.CODBAR_MANUAL_EXPEDICAO = inteiro(m_operadorLinha.value(QStringLiteral("CODBAR_MANUAL_EXPEDICAO")));
    // Each operator right reads as 0 when the employee row is missing.
    e.PERMITE_INF_QTDE_GANCHOS_ROMAN =
        inteiro(m_operadorLinha.value(QStringLiteral("PERMITE_INF_QTDE_GANCHOS_ROMAN")));
    e.PERMITE_INF_QTDE_PALLET_ROMAN =
        inteiro(m_operadorLinha.value(QStringLiteral("PERMITE_INF_QTDE_PALLET_ROMAN")));
    // no employee row leaves the button as designed: disabled
    m_aparencia.manualHabilitado =
        inteiro(m_operadorLinha.value(QStringLiteral("PERMITE_EXPEDICAO_MANUAL"))) == 1;
    e.V_ENCERRAR_ITEM_EXPEDICAO = inteiro(m_operadorLinha.value(QStringLiteral("ENCERRAR_ITEM_EXPEDICAO")));

    // vehicle box
    m_aparencia.placaVisivel = m_console.utilizaValidacaoCapacidadeCarga;
    m_aparencia.larguraRomaneioTotal = m_aparencia.placaVisivel ? 175 : 350;
    m_aparencia.carregadoVisivel = m_console.parametro("IMPRIME_PESO_BRUTO_ROMANEIO") == 1;

    e.old_produto = 0;
    e.xquantidade = 1.0;

    // global configuration
    e.metodo = m_configuracao.value(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    e.ordem_carregamento_romaneio =
        m_configuracao.value(QStringLiteral("ORDEM_CARREGAMENTO_ROMANEIO")).toString();
    e.contrato_exportacao = m_configuracao.value(QStringLiteral("CONTRATO_EXPORTACAO")).toString();
    e.v_forma_faturamento = m_configuracao.value(QStringLiteral("FORMA_FATURAMENTO")).toString();
    // Every value except "0", including an absent one, turns on the label process.
    e.ProcessoEtiqueta =
        m_configuracao.value(QStringLiteral("IMPRIMIR_ETQ_QUARTEIO")).toString().trimmed() !=
        QLatin1String("0");
    e.fixarTara = inteiro(m_configuracao.value(QStringLiteral("FIXAR_TARA_EXPEDICAO"))) == 1;
    m_aparencia.fixarTaraMarcada = false;

    // the terminal's reader
    e.TIPO_LEITOR = m_leitorTerminal.value(QStringLiteral("TIPO_LEITOR")).toString();
    e.porta_leitor = m_leitorTerminal.value(QStringLiteral("PORTA_LEITOR")).toString();
    e.FeedBackLeitorSerial = inteiro(m_leitorTerminal.value(QStringLiteral("ENVIAR_FEEDBACK_LEITOR_SERIAL")));

    // Production parameters once, with the scale list already known (quartering at
    // shipping counts only where a scale is set up), then the supervisor releases are
    // cleared and the orders read, all in one round trip.
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    // Depends on qryBalanca from the first batch, which is why this second batch cannot join it.
    Q_Parametros.paramByName(QStringLiteral("POSSUIBALANCA")).setValue(qryBalanca.isEmpty() ? 0 : 1);
    // The orders' SQL is rebuilt with the ordering read from the configuration above.
    Q_Pedidos.setSql(SubstituiFiltro());
    Q_Pedidos.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio);
    // The releases are cleared in the same round trip, before the orders are read. Its result
    // r2[1] is not used.
    auto r2 = m_db.execBatch({
        Q_Parametros.preparedStatement(),
        nomeado(sql::kLimpaLiberacoes, {{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio}}),
        Q_Pedidos.preparedStatement(),
    });
    {
        Recarga recarga(m_recarregando);
        Q_Parametros.openWith(std::move(r2[0]));
        Q_Pedidos.openWith(std::move(r2[2]));
    }

    // weighing panel by the kind of station
    const QString tipoExpedicao = m_console.texto("TIPO_EXPEDICAO");
    // Any station type other than "L" weighs. Stock control 2 fixes the reader mode and hides the
    // mode buttons.
    if (tipoExpedicao != QLatin1String("L")) {
        m_aparencia.pesagemVisivel = true;
        m_aparencia.grupoModoVisivel = true;
        m_aparencia.tituloGrupoModo = tr("Modo Embarque");
        if (m_console.versao_controle_estoque == 2) {
            m_aparencia.leitorMarcado = true;
            m_aparencia.botoesModoVisiveis = false;
            m_aparencia.tituloGrupoModo.clear();
        } else {
            m_aparencia.botoesModoVisiveis = true;
        }
        m_aparencia.alturaPainelPesagem = 153;
        m_aparencia.rotuloF2Visivel = true;
    } else {
        m_aparencia.pesagemVisivel = false;
        m_aparencia.grupoModoVisivel = false;
        m_aparencia.botoesModoVisiveis = false;
        m_aparencia.alturaPainelPesagem = 92;
    }
    m_aparencia.fixarTaraVisivel = m_aparencia.pesagemVisivel && e.fixarTara;
    m_aparencia.bLigaVisivel = false;

    // Species 0 with stock control 1 opens in reader mode.
    if (m_console.especieEmbarque == 0 && m_console.versao_controle_estoque == 1) {
        m_aparencia.botoesModoHabilitados = true;
        m_aparencia.leitorMarcado = true;
        m_aparencia.rastreabilidadeVisivel = false;
    }
    e.old_produto = -1;

    // Runs after leitorMarcado and pesagemVisivel are final, because it branches on them.
    calculaAparenciaModo();

    m_aparencia.pesagemAutomaticaMarcada =
        m_console.parametros.isEmpty() || m_console.parametro("IMPRESSAO_ETIQUETA_AUTOMATICO") == 1;
    m_aparencia.liberarFaturamentoVisivel = !e.Estorno && e.v_forma_faturamento == QLatin1String("P");
    // Reader mode never leaves the confirm button enabled.
    m_aparencia.confirmaHabilitado = !m_aparencia.leitorMarcado && m_aparencia.confirmaHabilitado;
    e.gravarDataabateLoteEntrada = !m_aparencia.leitorMarcado;
    if (!Q_LinhaPadrao.isEmpty())
        m_aparencia.linhaPadrao = valor(Q_LinhaPadrao, 0, "ID_LINHA_PRODUCAO");

    // produto was cleared above, so at this point the call only resets v_confirma_peso_expedicao
    // to 0.
    verificaConfirmaPesoTendal(produto);
    m_aparencia.estornoVisivel = e.Estorno;
    e.utiliza_quebra_frio =
        (inteiro(atual(Q_Parametros, "UTILIZA_QUEBRA_FRIO_EXPEDICAO")) == 1 ||
         (m_console.versao_controle_estoque == 2 && e.v_confirma_peso_expedicao == 1))
            ? 1
            : 0;
    e.nomeTerminal = m_console.nomeEstacao;
    // reader set-up: no tare, one piece, no traceability strip; a weighing station
    // (stock control 2) keeps its weighing options (calculaAparenciaModo)
    m_aparencia.rastreabilidadeVisivel = false;

    // The queries were opened with the handlers off, so the first order's items and totals are
    // loaded explicitly here.
    m_aberta = true;
    // the first order's items and the totals, once
    Q_PedidosAfterScroll();
    emit aparenciaMudou();
}

// Starts from the raw SQL text each time, so calling it again replaces the placeholder afresh
// instead of stacking clauses.
QString Estacao::SubstituiFiltro() const
{
    return QString::fromUtf8(sql::Q_Pedidos)
        .replace(QString::fromLatin1(sql::kFiltroOrdem), ordemPedidos());
}

// Stock control 2 takes precedence over the reader flag. In scale mode, other than stock control
// 2, the weighing fields keep whatever was set before.
void Estacao::calculaAparenciaModo()
{
    Aparencia &a = m_aparencia;
    if (m_console.versao_controle_estoque == 2) {
        // the weighing station: reader checked, weighing options at hand
        a.ultimaEtiquetaHabilitada = true;
        a.pesagemAutomaticaVisivel = a.pesagemVisivel;
        a.linhaVisivel = a.pesagemVisivel;
        a.confirmaHabilitado = false;
        a.escolhaBalancaVisivel = a.pesagemVisivel;
        a.escolhaBalancaHabilitada = qryBalanca.recordCount() > 1;
        a.codBarraVisivel = estado.TIPO_LEITOR != QLatin1String("S");
        a.painelLeituraVisivel = true;
    } else if (a.leitorMarcado) {
        a.ultimaEtiquetaHabilitada = false;
        a.imprimirEtiquetaVisivel = false;
        a.imprimirEtiquetaHabilitada = false;
        a.imprimirEtiquetaMarcada = false;
        a.pesagemAutomaticaVisivel = false;
        a.linhaVisivel = false;
        a.escolhaBalancaVisivel = false;
        a.painelLeituraVisivel = true;
        a.codBarraVisivel = estado.TIPO_LEITOR != QLatin1String("S");
        a.rastreabilidadeVisivel = false;
        a.leituraPalletsVisivel = true;
    }
    // customer labels: the company's layout (unless its rule is "N") or the client's
    const bool layoutEmpresa = !atual(Q_Parametro_Venda, "LAYOUT_ETQ_CLIENTE_EXPEDICAO").isNull();
    const QString regra = atual(Q_Parametro_Venda, "IMPRIME_ETQ_CLIENTE_EXPEDICAO").toString();
    const bool layoutCliente = !atual(Q_Pedidos, "LAYOUT_ETQ_CLIENTE_EXPEDICAO").isNull();
    if (a.leitorMarcado) {
        a.etqClienteVisivel = (layoutEmpresa && regra != QLatin1String("N")) || layoutCliente;
        a.etqClienteMarcada = (layoutEmpresa && regra == QLatin1String("U")) || layoutCliente;
        a.etqClienteHabilitada = regra == QLatin1String("U");
    } else {
        a.etqClienteVisivel = false;
    }
}

// Unlike abrir, a closed scale query also counts as having no scale.
void Estacao::reabreParametros()
{
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(m_console.empresa);
    Q_Parametros.paramByName(QStringLiteral("POSSUIBALANCA"))
        .setValue(qryBalanca.active() && !qryBalanca.isEmpty() ? 1 : 0);
    Q_Parametros.open();
}

// Refreshes the totals and, with the capacity check, the vehicle figures in one round trip. The
// vehicle result exists only when its statement was added.
void Estacao::atualizaTotalizacao()
{
    Q_Totalizacao_Romaneio.close();
    Q_Totalizacao_Romaneio.paramByName(QStringLiteral("IMPRIME_PESO_BRUTO_ROMANEIO"))
        .setValue(m_console.parametro("IMPRIME_PESO_BRUTO_ROMANEIO"));
    Q_Totalizacao_Romaneio.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .setValue(m_console.romaneio);
    std::vector<data::Statement> lote{Q_Totalizacao_Romaneio.preparedStatement()};
    if (m_console.utilizaValidacaoCapacidadeCarga)
        lote.push_back(Q_DadosVeiculo.preparedStatement());
    auto r = m_db.execBatch(lote);
    Q_Totalizacao_Romaneio.openWith(std::move(r[0]));
    if (m_console.utilizaValidacaoCapacidadeCarga)
        Q_DadosVeiculo.openWith(std::move(r[1]));
    emit totaisMudaram();
}

void Estacao::recarregaItensPedido()
{
    // Leaves the grids as they are while a multiple-label or tendal-pallet reading is under way.
    if (estado.LendoMultiplasEtiquetas || estado.vLendoPalletTendal)
        return;
    // With the type-of-loading filter off, localItens keeps its previous value. With the filter
    // on, scale mode uses 2, stock control 2 null, and reader mode 1.
    if (inteiro(m_configuracao.value(QStringLiteral("FILTRA_TIPO_EMBARQUE_EXPEDICAO"))) == 1) {
        if (!m_aparencia.leitorMarcado)
            estado.localItens = 2;
        else if (m_console.versao_controle_estoque == 2)
            estado.localItens = QVariant();
        else
            estado.localItens = 1;
    }
    Q_Itens.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(atual(Q_Pedidos, "SEQUENCIAL_PEDIDO"));
    Q_Itens.paramByName(QStringLiteral("LOCAL")).setValue(estado.localItens);
    Q_Itens.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(m_console.empresa);
    // The totals' parameters are set here because its statement travels in the same batch as the
    // items.
    Q_Totalizacao_Romaneio.paramByName(QStringLiteral("IMPRIME_PESO_BRUTO_ROMANEIO"))
        .setValue(m_console.parametro("IMPRIME_PESO_BRUTO_ROMANEIO"));
    Q_Totalizacao_Romaneio.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .setValue(m_console.romaneio);
    // the items and the romaneio's totals travel together
    std::vector<data::Statement> lote{Q_Itens.preparedStatement(),
                                      Q_Totalizacao_Romaneio.preparedStatement()};
    if (m_console.utilizaValidacaoCapacidadeCarga)
        lote.push_back(Q_DadosVeiculo.preparedStatement());
    auto r = m_db.execBatch(lote);
    {
        Recarga recarga(m_recarregando);
        Q_Itens.openWith(std::move(r[0]));
        Q_Totalizacao_Romaneio.openWith(std::move(r[1]));
        if (m_console.utilizaValidacaoCapacidadeCarga)
            Q_DadosVeiculo.openWith(std::move(r[2]));
    }
    emit totaisMudaram();
    // Called explicitly because the items were opened with the handler off.
    Q_ItensAfterScroll();
}

void Estacao::Q_PedidosAfterScroll()
{
    Aparencia &a = m_aparencia;
    a.composicaoVisivel = false;
    const bool temPedido = Q_Pedidos.active() && Q_Pedidos.recNo() >= 0;
    // A reversal skips this check. Otherwise an order whose customer has no company gets no items,
    // its mode buttons are disabled, and the operator sees the error.
    if (!estado.Estorno && temPedido && inteiro(atual(Q_Pedidos, "CLIENTE_SEM_EMPRESA")) == 1) {
        {
            Recarga recarga(m_recarregando);
            Q_Itens.close();
            Q_Composicao.close();
        }
        a.botoesModoHabilitados = false;
        atualizaTotalizacao();
        operador().mensagem(
            data::MessageKind::Error,
            QStringLiteral("A categoria do pedido está marcada para gerar as consistências de "
                           "entrada e não existe empresa \r\ncadastrada para o cliente do pedido. "
                           "\r\nO pedido ") +
                atual(Q_Pedidos, "NUMERO_PEDIDO").toString() + QStringLiteral(" não será expedido."),
            {data::AnswerOk});
    } else {
        recarregaItensPedido();
        a.botoesModoHabilitados = true;
    }
    // Runs in both branches; the label options depend on the current order's layout.
    aplicaPedidoAtual();
    calculaAparenciaModo();
    emit aparenciaMudou();
}

void Estacao::aplicaPedidoAtual()
{
    Aparencia &a = m_aparencia;
    // Only an order in situation "A" can be read, edited manually or have items closed.
    const bool aberto = atual(Q_Pedidos, "SITUACAO").toString() == QLatin1String("A");
    a.leituraPalletsHabilitada = aberto;
    a.codBarraHabilitado = aberto;
    // the manual window still needs the operator's own right
    a.manualHabilitado =
        aberto && inteiro(m_operadorLinha.value(QStringLiteral("PERMITE_EXPEDICAO_MANUAL"))) == 1;
    a.encerraHabilitado = aberto && estado.V_ENCERRAR_ITEM_EXPEDICAO != 0;
    // confirming a weighing belongs to scale mode; reading never confirms
    if (a.leitorMarcado || !aberto)
        a.confirmaHabilitado = false;
    if (!aberto)
        a.botoesModoHabilitados = false;
    a.arquivoArmazemVisivel = m_console.parametro("UTILIZA_REMESSA_ARMAZENAGEM") == 1 &&
                              inteiro(atual(Q_Pedidos, "REMESSA_ARMAZENAGEM")) == 0;
    // Billing can be released only outside a reversal, when at least one item has shipped and the
    // order itself has not.
    a.liberarFaturamentoHabilitado = !estado.Estorno && a.liberarFaturamentoVisivel &&
                                     inteiro(atual(Q_Pedidos, "ITENS_EXPEDIDO")) > 0 &&
                                     inteiro(atual(Q_Pedidos, "EXPEDIDO")) == 0;
}

void Estacao::Q_ItensAfterScroll()
{
    Aparencia &a = m_aparencia;
    selecionaProdutoDoItem(gradeItensComFoco);
    // These flags are read from the current item even when the item grid is closed, in which case
    // they read as 0.
    a.detalheHabilitado = inteiro(atual(Q_Itens, "TEM_ITEM_LOTE")) > 0;
    a.composicaoVisivel = inteiro(atual(Q_Itens, "COMPOSICAO")) > 0;
    estado.vComposicaoCapote = inteiro(atual(Q_Itens, "CAPOTE")) > 0;
    // During a multiple-label or tendal-pallet reading the composition grid is left as it was,
    // even on a composed item.
    if (a.composicaoVisivel && !estado.LendoMultiplasEtiquetas && !estado.vLendoPalletTendal) {
        Recarga recarga(m_recarregando);
        Q_Composicao.close();
        Q_Composicao.paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))
            .setValue(atual(Q_Itens, "SEQUENCIAL_ITEM_PEDIDO"));
        Q_Composicao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(m_console.empresaRomaneio);
        Q_Composicao.open();
        // Returns to the last composition product read, or to the first row when it is not found.
        if (!estado.CodigoComposicao.isEmpty() &&
            !Q_Composicao.locate(QStringLiteral("CODIGO_PRODUTO"), estado.CodigoComposicao))
            Q_Composicao.first();
    } else if (!a.composicaoVisivel) {
        Recarga recarga(m_recarregando);
        Q_Composicao.close();
    }
    emit aparenciaMudou();
}

// Changes the station's product only in scale mode or with stock control 2, and only when the grid
// has focus or no product is set yet. An item with a blank description leaves the product
// unchanged.
void Estacao::selecionaProdutoDoItem(bool gradeComFoco)
{
    const bool modoBalanca = !m_aparencia.leitorMarcado;
    if (!(modoBalanca || m_console.versao_controle_estoque == 2))
        return;
    if (!(gradeComFoco || produto.isEmpty()))
        return;
    const QString descricao = atual(Q_Itens, "DESCRICAO_PRODUTO").toString();
    if (descricao.trimmed().isEmpty())
        return;
    descricaoProduto = descricao;
    produto = atual(Q_Itens, "CODIGO_PRODUTO").toString();
    // what leaving the product field decides for the station
    verificaConfirmaPesoTendal(produto);
    emit produtoSelecionado();
}

void Estacao::verificaConfirmaPesoTendal(const QString &codigoProduto)
{
    // Reset first, so every early return leaves the confirmation off.
    estado.v_confirma_peso_expedicao = 0;
    if (m_console.parametro("CONFIRMA_PESO_EXPEDICAO_TENDAL") == 0 || !qryBalanca.active() ||
        qryBalanca.isEmpty() || codigoProduto.trimmed().isEmpty())
        return;
    const data::Result r = m_db.execNamed(
        QString::fromUtf8(sql::kProdutoTendal),
        {{QStringLiteral("CODIGO_EMPRESA"), m_console.empresa},
         {QStringLiteral("CODIGO_PRODUTO"), codigoProduto.trimmed()}});
    if (r.rowCount() == 0)
        return;
    // Turns on only when the query's first column is "CCO" and its second is false.
    if (r.value(0, 0).toString() == QLatin1String("CCO") && !r.value(0, 1).toBool())
        estado.v_confirma_peso_expedicao = 1;
}

void Estacao::recebeCodigo(const QString &codigo) { m_fila.recebe(codigo); }

// Manual codes take the same queue as scanned ones. A cancelled or blank entry shows a message and
// queues nothing.
void Estacao::expedicaoManualCodigo()
{
    QString codigo;
    const bool ok = operador().entradaTexto(tr("Expedição Manual - Código de Barras"),
                                            tr("Código de Barras:"), codigo);
    codigo = codigo.trimmed();
    if (!ok || codigo.isEmpty()) {
        m_decisao.exibeMensagem(
            QStringLiteral("Código de Barras não informado. Processo cancelado !"), 22);
        return;
    }
    recebeCodigo(codigo);
}

void Estacao::SomOK()
{
    if (tocaSom)
        tocaSom(QStringLiteral("ok.wav"));
}

void Estacao::SomPedido()
{
    if (tocaSom)
        tocaSom(QStringLiteral("chimes.wav"));
}

void Estacao::enviaSinalLeitor()
{
    // Only a serial reader with feedback 1 and a connected port gets the signal.
    if (estado.TIPO_LEITOR != QLatin1String("S") || estado.FeedBackLeitorSerial != 1 ||
        !m_portaLeitor || !m_portaLeitor->conectada())
        return;
    // the bell is a courtesy to the operator: a failing port must not stop the question
    try {
        // Five ASCII BEL bytes.
        for (int i = 0; i < 5; ++i)
            m_portaLeitor->escreve(QByteArray(1, '\x07'));
    } catch (const std::exception &e) {
        qCWarning(lcEstacao) << "scanner bell failed:" << e.what();
    }
}

// ---- colours ----------------------------------------------------------------------------

QColor corItem(bool restricao, qlonglong expedido, qlonglong liberado, qlonglong temItemLote)
{
    // Checked before everything else: an order under restriction shows every row in red.
    if (restricao)
        return Qt::red;
    // A shipped item is dark red when it was released and dark green otherwise.
    if (expedido == 1)
        return liberado != 0 ? QColor(0x80, 0, 0) : QColor(0, 0x80, 0);
    return temItemLote != 0 ? QColor(Qt::blue) : QColor(Qt::black);
}

QColor corPedido(bool restricao, qlonglong expedido, qlonglong liberado, qlonglong temItemLote)
{
    if (restricao)
        return Qt::red;
    // A shipped and released order gets an invalid colour, which estiloPedido turns into a null
    // QVariant so the view keeps its default text colour.
    if (expedido == 1)
        return liberado == 0 ? QColor(0, 0x80, 0) : QColor(); // the grid's own text colour
    return temItemLote != 0 ? QColor(Qt::blue) : QColor(Qt::black);
}

QColor corComposicao(bool restricao, double quantidadePedido, double quantidadeExpedido)
{
    if (restricao)
        return Qt::red;
    // Partly shipped shows blue; shipped up to or past the ordered quantity shows green; nothing
    // shipped shows black.
    if (quantidadeExpedido != 0)
        return quantidadePedido > quantidadeExpedido ? QColor(Qt::blue) : QColor(0, 0x80, 0);
    return Qt::black;
}

QColor corFundoComposto() { return QColor(0xFF, 0xFF, 0xE1); }

// Reads the current order, so every row of each grid takes the same restriction.
bool Estacao::pedidoComRestricao() const
{
    return atual(Q_Pedidos, "SITUACAO_SEFAZ_EXPEDICAO").toString() == QLatin1String("B");
}

QVariant Estacao::estiloItem(int row, int role) const
{
    if (role == Qt::ForegroundRole) {
        const QColor c = corItem(pedidoComRestricao(), valor(Q_Itens, row, "EXPEDIDO").toLongLong(),
                                 valor(Q_Itens, row, "LIBERADO").toLongLong(),
                                 valor(Q_Itens, row, "TEM_ITEM_LOTE").toLongLong());
        return c.isValid() ? QVariant(c) : QVariant();
    }
    if (role == Qt::BackgroundRole && valor(Q_Itens, row, "COMPOSICAO").toLongLong() > 0)
        return corFundoComposto();
    return {};
}

QVariant Estacao::estiloPedido(int row, int role) const
{
    if (role != Qt::ForegroundRole)
        return {};
    const QColor c = corPedido(pedidoComRestricao(), valor(Q_Pedidos, row, "EXPEDIDO").toLongLong(),
                               valor(Q_Pedidos, row, "LIBERADO").toLongLong(),
                               valor(Q_Pedidos, row, "TEM_ITEM_LOTE").toLongLong());
    return c.isValid() ? QVariant(c) : QVariant();
}

QVariant Estacao::estiloComposicao(int row, int role) const
{
    if (role != Qt::ForegroundRole)
        return {};
    return corComposicao(pedidoComRestricao(), valor(Q_Composicao, row, "QUANTIDADE_PEDIDO").toDouble(),
                         valor(Q_Composicao, row, "QUANTIDADE_EXPEDIDO").toDouble());
}

// campo is looked up as given, but the type check compares it upper-cased. Quantity fields use the
// weight format when the row's TIPO_UNIDADE is "Peso" and ",0.00" otherwise.
QString Estacao::textoItem(int row, const QString &campo) const
{
    const int col = Q_Itens.findField(campo);
    if (col < 0)
        return {};
    const QVariant v = Q_Itens.value(row, col);
    static const QStringList porTipo{QStringLiteral("QUANTIDADE_PEDIDO"),
                                     QStringLiteral("QUANTIDADE_ORIGINAL"),
                                     QStringLiteral("PESADO"), QStringLiteral("RESTANTE")};
    if (porTipo.contains(campo.toUpper())) {
        const bool pesoLinha = valor(Q_Itens, row, "TIPO_UNIDADE").toString() == QLatin1String("Peso");
        return data::formatar(v, pesoLinha ? kPeso : QStringLiteral(",0.00"));
    }
    if (campo.compare(QLatin1String("PESO_TOTAL"), Qt::CaseInsensitive) == 0)
        return data::formatar(v, kPeso);
    return data::formatar(v, {});
}

// ---- totals -----------------------------------------------------------------------------

Totais Estacao::totais()
{
    Totais t;
    // Reads the first row of each query. A closed or empty query, or a null value, is shown as 0
    // in the field's format.
    auto fmt = [this](const data::Query &q, const char *campo, const QString &formato) {
        QVariant v = (q.active() && !q.isEmpty()) ? valor(q, 0, campo) : QVariant();
        if (v.isNull())
            v = 0.0;
        return data::formatar(QVariant(v.toDouble()), formato);
    };
    t.pedidoUnidade = fmt(Q_Itens, "QUANTIDADE_GERAL_UNIDADE", kContagem);
    t.pedidoPeso = fmt(Q_Itens, "QUANTIDADE_GERAL_PESO", kPeso);
    t.pedidoPesadoUnidade = fmt(Q_Itens, "TOTAL_PESADO_UND", kContagem);
    t.pedidoPesadoPeso = fmt(Q_Itens, "TOTAL_PESADO_PESO", kPeso);
    t.pedidoPesoTotal = fmt(Q_Itens, "PESO_TOTAL_GERAL", kPeso);
    // With no vehicle row the title is just "Placa ".
    t.placaTitulo = QStringLiteral("Placa ") +
                    (Q_DadosVeiculo.active() && !Q_DadosVeiculo.isEmpty()
                         ? valor(Q_DadosVeiculo, 0, "NUMERO_PLACA").toString()
                         : QString());
    t.capacidade = fmt(Q_DadosVeiculo, "CAPACIDADE_CARGA", kVeiculo);
    t.carregado = fmt(Q_DadosVeiculo, "CARREGADO_CARGA", kVeiculo);
    t.restante = fmt(Q_DadosVeiculo, "RESTANTE_CARGA", kVeiculo);
    t.romaneioUnidade = fmt(Q_Totalizacao_Romaneio, "QUANTIDADE_TOTAL_ROMANEIO", kContagem);
    t.romaneioLiquido = fmt(Q_Totalizacao_Romaneio, "PESO_LIQUIDO_TOTAL_ROMANEIO", kPeso);
    t.romaneioBruto = fmt(Q_Totalizacao_Romaneio, "PESO_BRUTO_TOTAL_ROMANEIO", kPeso);
    return t;
}

QList<QPair<QString, qlonglong>> Estacao::expedidos(qlonglong *total)
{
    // Pairs of the first two columns. total, when given, receives the sum of the second column.
    const data::Result r = m_db.execNamed(QString::fromUtf8(sql::kExpedidos),
                                          {{QStringLiteral("SEQUENCIAL_ROMANEIO"), m_console.romaneio}});
    QList<QPair<QString, qlonglong>> out;
    qlonglong soma = 0;
    for (int i = 0; i < r.rowCount(); ++i) {
        out.append({r.value(i, 0).toString(), r.value(i, 1).toLongLong()});
        soma += r.value(i, 1).toLongLong();
    }
    if (total)
        *total = soma;
    return out;
}

BarraProduto Estacao::descreveLeitura(const QString &codigo)
{
    BarraProduto b;
    if (leituraDePallets) {
        // A pallet label may carry a leading 'P', which is dropped before the lookup.
        const QString id = codigo.startsWith(u'P') ? codigo.mid(1) : codigo;
        b.codigo = id;
        const data::Result r = m_db.execNamed(QString::fromUtf8(sql::kDescrevePallet),
                                              {{QStringLiteral("ID_PALLET"), id}});
        if (r.rowCount()) {
            b.produto = r.value(0, 1).toString();
            b.peso = r.value(0, 2).toDouble();
            b.data = r.value(0, 3).toDateTime().date();
        } else {
            // An unknown pallet keeps only its code, with the server's date.
            b.data = data::RetornaDataServidor(m_db).date();
        }
        return b;
    }
    // the box number is the label itself until the label layouts decode it
    b.codigo = codigo.trimmed();
    const data::Result r = m_db.execNamed(QString::fromUtf8(sql::kDescreveCaixa),
                                          {{QStringLiteral("NUMERO_CAIXA"), b.codigo}});
    b.produto = r.value(0, 0).toString();
    b.peso = r.value(0, 1).toDouble();
    // The date comes from the third column, or from the fourth when the third is null.
    b.data = r.value(0, 2).isNull() ? r.value(0, 3).toDateTime().date()
                                     : r.value(0, 2).toDateTime().date();
    return b;
}

} // namespace station
