// The station: its queries, the opening sequence and the parameters it reads, readings,
// sounds and the scanner's bell.

#include "estacao.h"

#include "database.h"
#include "db_error.h"
#include "entrada_leitura.h"
#include "estacao_sql.h"
#include "event_guard.h"
#include "global_library.h"
#include "pesagem_estacao.h"
#include "sql_text.h"

#include <QLoggingCategory>

namespace station {

namespace {
Q_LOGGING_CATEGORY(lcEstacao, "expedicao.estacao")

data::Statement nomeado(const char *sql, const QVariantMap &valores)
{
    return data::namedStatement(QString::fromUtf8(sql), valores);
}

// Grids reload their queries while the handlers that follow them wait.
struct Recarga
{
    int &n;
    explicit Recarga(int &c) : n(c) { ++n; }
    ~Recarga() { --n; }
};
} // namespace

int inteiro(const QVariant &v)
{
    return v.isNull() ? 0 : v.toInt();
}

Estacao::Estacao(data::Database &db, Operador &operador, QObject *parent)
    : QObject(parent), m_db(db), m_parametros(db), m_parametroVenda(db), m_parametroExportacao(db),
      m_pedidos(db), m_itens(db), m_composicao(db), m_totalizacao(db), m_dadosVeiculo(db),
      m_linhaProducao(db), m_linhaPadrao(db), m_balancas(db), m_decisao(operador),
      m_localizaEtiqueta(db)
{
    m_parametros.setSql(QString::fromUtf8(sql::Q_Parametros));
    m_parametroVenda.setSql(QString::fromUtf8(sql::Q_Parametro_Venda));
    m_parametroExportacao.setSql(QString::fromUtf8(sql::Q_ParametroExportacao));
    m_pedidos.setSql(QString::fromUtf8(sql::Q_Pedidos));
    m_itens.setSql(QString::fromUtf8(sql::Q_Itens));
    m_composicao.setSql(QString::fromUtf8(sql::Q_Composicao));
    m_totalizacao.setSql(QString::fromUtf8(sql::Q_Totalizacao_Romaneio));
    m_dadosVeiculo.setSql(QString::fromUtf8(sql::Q_DadosVeiculo));
    m_linhaProducao.setSql(QString::fromUtf8(sql::Q_LinhaProducao));
    m_linhaPadrao.setSql(QString::fromUtf8(sql::Q_LinhaPadrao));
    m_balancas.setSql(QString::fromUtf8(sql::qryBalanca));

    // A grid click moves the current row from inside Qt's event dispatch: the reloads
    // these handlers run go through the event guard, so a failing statement is shown and
    // the station stays.
    connect(&m_pedidos, &data::Query::currentRowChanged, this, data::guarded([this] {
        if (m_recarregando == 0 && m_aberta)
            Q_PedidosAfterScroll();
    }));
    connect(&m_itens, &data::Query::currentRowChanged, this, data::guarded([this] {
        if (m_recarregando == 0 && m_aberta)
            Q_ItensAfterScroll();
    }));

    m_decisao.descreveLeitura = [this](const QString &c) { return descreveLeitura(c); };
    m_decisao.sinalLeitor = [this] { enviaSinalLeitor(); };
    m_decisao.exibeOpcaoNaoAceitaEncerra = [this] {
        return inteiro(atual(m_parametroVenda, "EXIBE_OPCAO_NAO_ACEITA_ENCERRA")) == 1;
    };
    m_decisao.detalheFifo = [this] {
        DetalheFifo d;
        d.codigoProduto = estado.codigo_produto_msg;
        d.dataBase = estado.data_base_msg;
        d.empresa = m_console.empresaRomaneio;
        d.pedido = atual(m_pedidos, "SEQUENCIAL_PEDIDO").toLongLong();
        d.incluirDevolucaoPeps = m_console.parametro("INCLUIR_DEVOLUCAO_PEPS");
        return d;
    };
    // a code delivered as the serial scanner delivers it takes the scanner's path
    m_entrada = std::make_unique<EntradaLeitura>(*this);
    m_fila.processa = [this](const QString &codigo) { m_entrada->leituraSerial(codigo); };
    m_pesagem = std::make_unique<PesagemEstacao>(*this);
}

Estacao::~Estacao() = default;

QVariant Estacao::valor(const data::Query &q, int row, const char *campo) const
{
    const int col = q.findField(QLatin1String(campo));
    return col < 0 || row < 0 || row >= q.recordCount() ? QVariant() : q.value(row, col);
}

QVariant Estacao::atual(const data::Query &q, const char *campo) const
{
    if (!q.active() || q.recNo() < 0)
        return {};
    return valor(q, q.recNo(), campo);
}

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

QString Estacao::SubstituiFiltro() const
{
    return QString::fromUtf8(sql::Q_Pedidos)
        .replace(QString::fromLatin1(sql::kFiltroOrdem), ordemPedidos());
}

void Estacao::abrir(const ContextoConsole &console)
{
    m_console = console;
    m_aberta = false;
    EstadoEstacao &e = estado;
    const bool estorno = e.Estorno;
    e = EstadoEstacao{}; // a new window: every field as set-up leaves it
    e.Estorno = estorno;
    m_pesagem->reinicia();
    m_modoLeitor = true; // "Leitor" is checked at opening
    produto.clear();
    descricaoProduto.clear();

    const int empresa = m_console.empresa;
    const qlonglong romaneio = m_console.romaneio;

    // Everything that depends only on the console, in one round trip.
    m_parametroVenda.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    m_parametroExportacao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    m_balancas.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    m_balancas.paramByName(QStringLiteral("NOME_ESTACAO")).setValue(m_console.nomeEstacao);
    m_linhaPadrao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(m_console.empresaRomaneio);
    m_dadosVeiculo.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio);
    std::vector<data::Statement> lote{
        nomeado(sql::kOperador, {}),
        nomeado(sql::kConfiguracao, {}),
        nomeado(sql::kLeitorTerminal,
                {{QStringLiteral("NOME_ESTACAO"), m_console.nomeEstacao},
                 {QStringLiteral("CODIGO_EMPRESA"), m_console.empresaRomaneio}}),
        m_parametroVenda.preparedStatement(),
        m_parametroExportacao.preparedStatement(),
        m_balancas.preparedStatement(),
        m_linhaProducao.preparedStatement(),
        m_linhaPadrao.preparedStatement(),
    };
    // the label layouts, read once for every reading of this opening
    const std::size_t etiquetas = lote.size();
    for (data::Statement &st : LocalizaEtiqueta::consultasAbertura())
        lote.push_back(std::move(st));
    if (m_console.utilizaValidacaoCapacidadeCarga)
        lote.push_back(m_dadosVeiculo.preparedStatement());
    auto r = m_db.execBatch(lote);
    m_localizaEtiqueta.abrirCom(r[etiquetas], r[etiquetas + 1]);

    m_operadorLinha = r[0].rowMap();
    m_configuracao = r[1].rowMap();
    m_leitorTerminal = r[2].rowMap();
    {
        Recarga recarga(m_recarregando);
        m_parametroVenda.openWith(std::move(r[3]));
        m_parametroExportacao.openWith(std::move(r[4]));
        m_balancas.openWith(std::move(r[5]));
        m_linhaProducao.openWith(std::move(r[6]));
        m_linhaPadrao.openWith(std::move(r[7]));
        if (m_console.utilizaValidacaoCapacidadeCarga)
            m_dadosVeiculo.openWith(std::move(r[etiquetas + 2]));
        else
            m_dadosVeiculo.close();
    }

    // the operator
    auto doOperador = [this](const char *campo) {
        return inteiro(m_operadorLinha.value(QLatin1String(campo)));
    };
    e.CODBAR_MANUAL_EXPEDICAO = doOperador("CODBAR_MANUAL_EXPEDICAO");
    e.V_ENCERRAR_ITEM_EXPEDICAO = doOperador("ENCERRAR_ITEM_EXPEDICAO");

    // the global configuration
    auto configuracao = [this](const char *campo) {
        return m_configuracao.value(QLatin1String(campo));
    };
    e.metodo = configuracao("CALCULO_FATURAMENTO").toString();
    e.ordem_carregamento_romaneio = configuracao("ORDEM_CARREGAMENTO_ROMANEIO").toString();
    e.contrato_exportacao = configuracao("CONTRATO_EXPORTACAO").toString();
    e.v_forma_faturamento = configuracao("FORMA_FATURAMENTO").toString();
    // anything but 0 (an empty value too) leaves carcass codes to the label layouts
    e.ProcessoEtiqueta =
        configuracao("IMPRIMIR_ETQ_QUARTEIO").toString().trimmed() != QLatin1String("0");
    e.fixarTara = inteiro(configuracao("FIXAR_TARA_EXPEDICAO")) == 1;

    // the terminal's reader
    aplicaLeitorTerminal();
    e.porta_impressora = m_console.porta_impressora;

    // Production parameters once, with the scale list already known (quartering at
    // shipping counts only where a scale is set up), then the supervisor releases are
    // cleared and the orders read, all in one round trip.
    ligaParametros();
    m_pedidos.setSql(SubstituiFiltro());
    m_pedidos.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio);
    auto r2 = m_db.execBatch({
        m_parametros.preparedStatement(),
        nomeado(sql::kLimpaLiberacoes, {{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio}}),
        m_pedidos.preparedStatement(),
    });
    {
        Recarga recarga(m_recarregando);
        m_parametros.openWith(std::move(r2[0]));
        m_pedidos.openWith(std::move(r2[2]));
    }

    m_pesagem->estado().gravarDataabateLoteEntrada = !m_modoLeitor;
    verificaConfirmaPesoTendal(produto);
    e.utiliza_quebra_frio =
        (inteiro(atual(m_parametros, "UTILIZA_QUEBRA_FRIO_EXPEDICAO")) == 1 ||
         (m_console.versao_controle_estoque == 2 && e.v_confirma_peso_expedicao == 1))
            ? 1
            : 0;
    e.nomeTerminal = m_console.nomeEstacao;

    m_aberta = true;
    // the first order's items and the totals, once
    Q_PedidosAfterScroll();
    // last: the reading mode the stock control version starts in
    m_pesagem->configuraModoEstoque();
}

ParametrosAparencia Estacao::parametrosAparencia() const
{
    ParametrosAparencia p;
    const ContextoConsole &c = m_console;
    p.tipoExpedicao = c.texto("TIPO_EXPEDICAO");
    p.versaoControleEstoque = c.versao_controle_estoque;
    p.utilizaValidacaoCapacidadeCarga = c.utilizaValidacaoCapacidadeCarga;
    p.imprimePesoBrutoRomaneio = c.parametro("IMPRIME_PESO_BRUTO_ROMANEIO") == 1;
    p.parametrosConsole = !c.parametros.isEmpty();
    p.impressaoEtiquetaAutomatico = c.parametro("IMPRESSAO_ETIQUETA_AUTOMATICO") == 1;
    p.utilizaRemessaArmazenagem = c.parametro("UTILIZA_REMESSA_ARMAZENAGEM") == 1;
    // no employee row leaves the buttons as designed: disabled
    p.permiteExpedicaoManual =
        inteiro(m_operadorLinha.value(QStringLiteral("PERMITE_EXPEDICAO_MANUAL"))) == 1;
    p.encerrarItemExpedicao = estado.V_ENCERRAR_ITEM_EXPEDICAO != 0;
    p.formaFaturamento = estado.v_forma_faturamento;
    p.fixarTara = estado.fixarTara;
    p.tipoLeitor = estado.TIPO_LEITOR;
    p.balancas = m_balancas.active() ? m_balancas.recordCount() : 0;
    p.layoutEtqClienteEmpresa = !atual(m_parametroVenda, "LAYOUT_ETQ_CLIENTE_EXPEDICAO").isNull();
    p.imprimeEtqClienteExpedicao =
        atual(m_parametroVenda, "IMPRIME_ETQ_CLIENTE_EXPEDICAO").toString();
    p.linhaPadrao = valor(m_linhaPadrao, 0, "ID_LINHA_PRODUCAO");
    p.estorno = estado.Estorno;
    p.leitorMarcado = m_modoLeitor;
    p.pedidoSemEmpresa = inteiro(atual(m_pedidos, "CLIENTE_SEM_EMPRESA")) == 1;
    p.situacaoPedido = atual(m_pedidos, "SITUACAO").toString();
    p.layoutEtqCliente = !atual(m_pedidos, "LAYOUT_ETQ_CLIENTE_EXPEDICAO").isNull();
    p.remessaArmazenagem = inteiro(atual(m_pedidos, "REMESSA_ARMAZENAGEM")) != 0;
    p.itensExpedido = inteiro(atual(m_pedidos, "ITENS_EXPEDIDO"));
    p.pedidoExpedido = inteiro(atual(m_pedidos, "EXPEDIDO")) != 0;
    p.itemComCaixas = inteiro(atual(m_itens, "TEM_ITEM_LOTE")) > 0;
    p.itemComposto = inteiro(atual(m_itens, "COMPOSICAO")) > 0;
    return p;
}

void Estacao::recalculaAparencia()
{
    const Aparencia anterior = m_aparencia;
    m_aparencia = calculaAparencia(parametrosAparencia());
    // the customer-label box follows the parameters when they change, else the operator
    if (anterior.etqClienteVisivel != m_aparencia.etqClienteVisivel ||
        m_etqClienteCalculada != m_aparencia.etqClienteMarcada || !m_etqClienteDefinida) {
        m_imprimeEtiquetaCliente = m_aparencia.etqClienteVisivel && m_aparencia.etqClienteMarcada;
        m_etqClienteDefinida = true;
    }
    m_etqClienteCalculada = m_aparencia.etqClienteMarcada;
    m_aparencia.etqClienteMarcada = m_imprimeEtiquetaCliente;
    m_pesagem->ajustaAparencia(m_aparencia);
    emit aparenciaMudou();
}

void Estacao::recebeCodigo(const QString &codigo)
{
    m_fila.recebe(codigo);
}

QString Estacao::numeroCaixaDe(const QString &codigo) const
{
    if (m_localizaEtiqueta.aberta()) {
        const labels::EtiquetaDecodificada e =
            m_localizaEtiqueta.decodifica(codigo, fatosLeitura());
        if (!e.recusa && !e.numeroCaixa.isEmpty())
            return e.numeroCaixa;
    }
    return codigo.trimmed();
}

void Estacao::mensagemLeitura(const QString &texto, int tamanho, bool longa, bool detalhes)
{
    m_ultimaLeitura.mensagem = texto;
    m_decisao.exibeMensagem(texto, tamanho, longa, detalhes);
}

void Estacao::desligaBalanca()
{
    if (!m_console.arquivo_balanca.isEmpty())
        m_pesagem->estado().ligou = false;
}

bool Estacao::leituraEmGrupo() const
{
    return estado.pesandoGancheira || estado.multiplas_etiquetas || estado.vLendoPalletTendal ||
           estado.vExpedidoPesandoCapoteSemEtiqueta;
}

void Estacao::finalizarTransacao(bool gravou)
{
    estado.gravou = gravou;
    // Nothing in the station opens a transaction yet, and no group flag is ever set: this
    // branch is kept for the readings that will open one on the shared connection (the
    // weighed confirmation, and the group readings: hook rack, multiple labels, tendal pallet,
    // capote without label), whose transaction a group keeps open until its caller ends it.
    if (m_db.inTransaction() && !leituraEmGrupo()) {
        if (gravou)
            m_db.commit();
        else
            m_db.rollback();
    }
}

void Estacao::aplicaLeitorTerminal()
{
    estado.TIPO_LEITOR = m_leitorTerminal.value(QStringLiteral("TIPO_LEITOR")).toString();
    estado.porta_leitor = m_leitorTerminal.value(QStringLiteral("PORTA_LEITOR")).toString();
    estado.FeedBackLeitorSerial =
        inteiro(m_leitorTerminal.value(QStringLiteral("ENVIAR_FEEDBACK_LEITOR_SERIAL")));
}

void Estacao::releLeitorTerminal()
{
    m_leitorTerminal =
        m_db.execNamed(QString::fromUtf8(sql::kLeitorTerminal),
                       {{QStringLiteral("NOME_ESTACAO"), m_console.nomeEstacao},
                        {QStringLiteral("CODIGO_EMPRESA"), m_console.empresaRomaneio}})
            .rowMap();
    aplicaLeitorTerminal();
}

void Estacao::escolhePortaImpressora(const QString &porta)
{
    estado.porta_impressora = porta;
    emit portaImpressoraEscolhida(porta);
}

void Estacao::defineCamposPesagem(const QDate &dataProducao, bool visivel, bool habilitada,
                                  double pecas, double tara)
{
    estado.campoDataProducao = dataProducao;
    estado.campoDataProducaoVisivel = visivel;
    estado.campoDataProducaoHabilitado = habilitada;
    estado.campoPecas = pecas;
    estado.campoTara = tara;
}

bool Estacao::podeDigitarCodigo()
{
    if (estado.CODBAR_MANUAL_EXPEDICAO == 1)
        return true;
    operador().mensagem(data::MessageKind::Information,
                        TextosLeitura::tr("Atenção! O Usuário não tem permissão para "
                                          "informar Manualmente o Código de Barras"),
                        {data::AnswerOk});
    return false;
}

void Estacao::expedicaoManualCodigo()
{
    // typing a code is the same right whether in the reading field or in this box
    if (!podeDigitarCodigo())
        return;
    QString codigo;
    const bool ok = operador().entradaTexto(tr("Expedição Manual - Código de Barras"),
                                            tr("Código de Barras:"), codigo);
    codigo = codigo.trimmed();
    if (!ok || codigo.isEmpty()) {
        m_decisao.exibeMensagem(tr("Código de Barras não informado. Processo cancelado !"), 22);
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
    if (estado.TIPO_LEITOR != QLatin1String("S") || estado.FeedBackLeitorSerial != 1 ||
        !m_portaLeitor || !m_portaLeitor->conectada())
        return;
    // the bell is a courtesy to the operator: a failing port must not stop the question
    try {
        for (int i = 0; i < 5; ++i)
            m_portaLeitor->escreve(QByteArray(1, '\x07'));
    } catch (const std::exception &e) {
        qCWarning(lcEstacao) << "scanner bell failed:" << e.what();
    }
}

QList<QPair<QString, qlonglong>> Estacao::expedidos(qlonglong *total)
{
    const data::Result r =
        m_db.execNamed(QString::fromUtf8(sql::kExpedidos),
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

FatosLeitura Estacao::fatosLeitura() const
{
    FatosLeitura f;
    f.empresaConsole = m_console.empresa;
    f.empresaEstoque = m_console.empresa;
    f.modoBalanca = !m_modoLeitor;
    return f;
}

BarraProduto Estacao::descreveLeitura(const QString &codigo)
{
    BarraProduto b;
    if (m_leituraDePallets) {
        const QString id = codigo.startsWith(u'P') ? codigo.mid(1) : codigo;
        b.codigo = id;
        const data::Result r = m_db.execNamed(QString::fromUtf8(sql::kDescrevePallet),
                                              {{QStringLiteral("ID_PALLET"), id}});
        if (r.rowCount()) {
            b.produto = r.value(0, 1).toString();
            b.peso = r.value(0, 2).toDouble();
            b.data = r.value(0, 3).toDateTime().date();
        } else {
            b.data = data::RetornaDataServidor(m_db).date();
        }
        return b;
    }
    // the box number the layouts find in the label; the label itself when none does
    const QString numero = m_localizaEtiqueta.aberta()
                               ? m_localizaEtiqueta.decodifica(codigo, fatosLeitura()).numeroCaixa
                               : QString();
    b.codigo = numero.isEmpty() ? codigo.trimmed() : numero;
    const data::Result r = m_db.execNamed(QString::fromUtf8(sql::kDescreveCaixa),
                                          {{QStringLiteral("NUMERO_CAIXA"), b.codigo}});
    b.produto = r.value(0, 0).toString();
    b.peso = r.value(0, 1).toDouble();
    b.data = r.value(0, 2).isNull() ? r.value(0, 3).toDateTime().date()
                                    : r.value(0, 2).toDateTime().date();
    return b;
}

} // namespace station
