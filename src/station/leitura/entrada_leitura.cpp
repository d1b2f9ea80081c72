// The rules the reading paths share (label log, the pallet box following the code, the
// box-number reduction, the received composite, multiple labels, the pending weighing),
// the one round trip that reads a code before its path decides, and the reader and
// traceability flows the reading field and the serial scanner both end in.

#include "entrada_leitura.h"

#include "db_error.h"
#include "estacao.h"
#include "global_library.h"
#include "localiza_etiqueta.h"
#include "pesagem_estacao.h"
#include "prompter.h"
#include "sql_leitura.h"

namespace station {

namespace {
// Returns an absent field as an empty string.
QString texto(const QVariantMap &m, const char *campo)
{
    return m.value(QString::fromLatin1(campo)).toString();
}
int numero(const QVariantMap &m, const char *campo)
{
    return inteiro(m.value(QString::fromLatin1(campo)));
}
bool comeca(const QString &codigo, char16_t c)
{
    // The code is trimmed and uppercased first, so " p123" counts as a pallet code.
    return codigo.trimmed().toUpper().startsWith(QChar(c));
}
} // namespace

EntradaLeitura::EntradaLeitura(Estacao &e) : m_e(e) {}

EntradaLeitura::~EntradaLeitura() = default;

// --- entry points -------------------------------------------------------------------------

void EntradaLeitura::EditCodBarraExit(const QString &texto)
{
    // Keyboard and manual readings wait in the station's queue, and le runs when the queue
    // delivers them. Serial packets are handed to the station's recebeCodigo, and leituraSerial
    // runs le directly.
    m_e.fila().recebe(texto, [this](const QString &t) { le(t, &EntradaLeitura::teclado); });
}

void EntradaLeitura::Edit_CarcacaExit(const QString &texto)
{
    m_e.fila().recebe(texto, [this](const QString &t) { le(t, &EntradaLeitura::carcacaLida); });
}

void EntradaLeitura::ComDataPacket1Packet(const QString &pacote)
{
    m_e.recebeCodigo(pacote);
}

void EntradaLeitura::leituraSerial(const QString &pacote)
{
    le(pacote, &EntradaLeitura::serial);
}

void EntradaLeitura::ExecutaLeituraManual(const QString &codigo)
{
    m_e.fila().recebe(codigo, [this](const QString &c) { le(c, &EntradaLeitura::manual); });
}

void EntradaLeitura::le(const QString &codigo, void (EntradaLeitura::*caminho)(const QString &))
{
    // Each reading starts from a fresh result holding the delivered code and the current order's
    // sequence, and pallet state from the previous reading is dropped.
    ResultadoLeitura &r = m_e.ultimaLeitura();
    r = ResultadoLeitura();
    r.codigo = codigo;
    r.pedido = m_e.atual(m_e.Q_Pedidos(), "SEQUENCIAL_PEDIDO");
    m_pallet.reset();
    // the outcome names the code as it was delivered, whatever the path read of it
    struct Codigo
    {
        // The destructor restores the delivered code after the path returns, and also when the
        // path leaves by exception, so a path that overwrote r.codigo still reports the code as it
        // arrived.
        ResultadoLeitura &r;
        const QString &c;
        ~Codigo() { r.codigo = c; }
    } codigoEntregue{r, codigo};
    (this->*caminho)(codigo);
}

// --- the refusals of a path ---------------------------------------------------------------

void EntradaLeitura::mensagem(const QString &t, int tamanho, bool longa)
{
    m_e.mensagemLeitura(t, tamanho, longa);
}

void EntradaLeitura::recusa(const QString &t, int tamanho, bool longa)
{
    // Unlike mensagem alone, a refusal also turns the scale off and ends the transaction as
    // failed.
    mensagem(t, tamanho, longa);
    m_e.desligaBalanca();
    m_e.finalizarTransacao(false);
}

void EntradaLeitura::indisponivel(const QString &t)
{
    mensagem(t, 14, true);
    m_e.estado.gravou = false;
}

void EntradaLeitura::limpaCampos()
{
    m_e.estado.CodBarra.clear();
    emit limpaCodBarra();
    emit focaCodBarra();
}

QString EntradaLeitura::textoSemLayout(int comprimento, const QString &campo)
{
    // Example: for a 22-character code with no layout, the message gains the lines "Chave: 22" and
    // "Campo: ..." separated by carriage returns.
    return TextosLeitura::tr("É necessário parametrizar o Código de Barras no Parâmetros de "
                             "Código de Barra !") +
           QStringLiteral("\r") + TextosLeitura::tr("Chave: %1").arg(comprimento) +
           QStringLiteral("\r") + TextosLeitura::tr("Campo: %1").arg(campo);
}

// --- the common rules ---------------------------------------------------------------------

void EntradaLeitura::gravaLog(const QString &t)
{
    // Labels are logged only when ATIVA_CONTROLE_LOG_ETIQUETA is 1, and the raw text is logged
    // before trimming.
    if (inteiro(m_e.atual(m_e.Q_Parametro_Venda(), "ATIVA_CONTROLE_LOG_ETIQUETA")) != 1)
        return;
    data::GravaLogLeituraEtiqueta(m_e.database(),
                                  m_e.atual(m_e.Q_Pedidos(), "SEQUENCIAL_PEDIDO").toString(), t,
                                  m_e.estado.nomeTerminal, data::EXPEDICAO);
}

void EntradaLeitura::marcaPallets(bool marcada)
{
    // The signal lets the pallet-reading control follow what the code says.
    m_e.setLeituraDePallets(marcada);
    emit leituraDePalletsMarcada(marcada);
}

QString EntradaLeitura::reduzCodigo(const QString &codigo) const
{
    LocalizaEtiqueta &l = m_e.localizaEtiqueta();
    // Pallet codes, and any code read while the locator is closed, are kept whole.
    if (comeca(codigo, u'P') || !l.aberta())
        return codigo;
    // a GS1 label carries its box number in a field of its own: the box routine finds it
    if (l.decodifica(codigo, m_e.fatosLeitura()).origem == labels::Origem::Gs1)
        return codigo;
    const labels::CampoLayout f =
        l.LocalizaParametros(codigo.length(), QStringLiteral("NUMERO_CAIXA"));
    // a length without a layout keeps its code, so the refusal can say which length it was
    if (f.posicao < 1 || f.qtd_digitos < 1)
        return codigo;
    // Positions are 1-based. Example: for a 30-character layout with NUMERO_CAIXA at position 5
    // and 10 digits, mid(4, 10) keeps characters 5 to 14.
    return codigo.mid(f.posicao - 1, f.qtd_digitos);
}

bool EntradaLeitura::temLayout(const QString &codigo) const
{
    LocalizaEtiqueta &l = m_e.localizaEtiqueta();
    if (!l.aberta())
        return false;
    if (l.decodifica(codigo, m_e.fatosLeitura()).origem == labels::Origem::Gs1)
        return true;
    // A GS1 code always counts as having a layout; any other code needs a layout for its exact
    // length.
    return l.layouts().possui(codigo.length());
}

EntradaLeitura::Consulta EntradaLeitura::consulta(const QString &codigo, bool setaItem,
                                                  bool bloqueio)
{
    Consulta c;
    // The box number is computed once and bound into every statement of the batch.
    c.numeroCaixa = m_e.numeroCaixaDe(codigo);
    // everything a path reads about the code travels together; the path then decides in
    // its own order, so which refusal wins does not depend on what was read with it
    const int empresa = m_e.console().empresa;
    std::vector<data::Statement> lote;
    // An index of -1 marks a statement that is not in the batch. The item statement can be missing
    // even when asked for, if consultaSetaItemPedido returns none.
    int iSeta = -1, iBloqueio = -1;
    if (setaItem) {
        if (std::optional<data::Statement> st = m_e.consultaSetaItemPedido(c.numeroCaixa)) {
            iSeta = int(lote.size());
            lote.push_back(std::move(*st));
        }
    }
    if (bloqueio) {
        iBloqueio = int(lote.size());
        lote.push_back(data::namedStatement(QString::fromUtf8(sql::Q_BloqueioProducao),
                                            {{QStringLiteral("CODIGO_EMPRESA"), empresa},
                                             {QStringLiteral("NUMERO_CAIXA"), c.numeroCaixa}}));
    }
    const int iComposto = int(lote.size());
    lote.push_back(data::namedStatement(QString::fromUtf8(sql::Q_CompostoRecebido),
                                        {{QStringLiteral("NUMERO_CAIXA"), c.numeroCaixa}}));
    const int iLote = int(lote.size());
    lote.push_back(data::namedStatement(QString::fromUtf8(sql::Q_LoteEntrada),
                                        {{QStringLiteral("CODIGO_EMPRESA"), empresa},
                                         {QStringLiteral("NUMERO_CAIXA"), c.numeroCaixa}}));
    // A single execBatch round trip runs them all. Results come back in push order, so the saved
    // indexes pick each one; the composite and stock-entry queries are always included.
    std::vector<data::Result> r = m_e.database().execBatch(lote);
    if (iSeta >= 0)
        c.setaItem = std::move(r[iSeta]);
    if (iBloqueio >= 0)
        c.bloqueio = std::move(r[iBloqueio]);
    // Downstream code reads an empty map as no row for the box.
    c.composto = r[iComposto].rowMap();
    c.loteEntrada = r[iLote].rowMap();
    return c;
}

bool EntradaLeitura::recusaBloqueio(const Consulta &c)
{
    // When the block was not queried (pallets, carcass field), nothing is refused.
    return c.bloqueio &&
           recusaBloqueio(inteiro(c.bloqueio->rowMap().value(QStringLiteral("BLOQUEIO"))));
}

bool EntradaLeitura::recusaBloqueio(int bloqueio)
{
    // Only 1 (chamber not for sale) and 2 (release time not reached) refuse; every other value
    // lets the code through. A refusal clears gravou and the reading field.
    if (bloqueio == 1)
        mensagem(tr("Esta etiqueta não pode ser expedida, pois está endereçada em uma câmara "
                    "marcada como \"Não disponível para venda\". Verifique Cadastro de Camara!"),
                 18, true);
    else if (bloqueio == 2)
        mensagem(tr("Esta etiqueta não pode ser expedida, pois não atingiu o tempo de liberação "
                    "para venda (Bloqueio Produção). Verifique o cadastro de produtos, aba "
                    "Informações Complementares/Produção!"),
                 18, true);
    else
        return false;
    m_e.estado.gravou = false;
    limpaCampos();
    return true;
}

int EntradaLeitura::validaBloqueioProducao(const QString &numeroCaixa)
{
    // A query of its own, outside the batch; the value is returned even when refused so the caller
    // can act on it.
    const int bloqueio =
        inteiro(m_e.database()
                    .execNamed(QString::fromUtf8(sql::Q_BloqueioProducao),
                               {{QStringLiteral("CODIGO_EMPRESA"), m_e.console().empresa},
                                {QStringLiteral("NUMERO_CAIXA"), numeroCaixa}})
                    .rowMap()
                    .value(QStringLiteral("BLOQUEIO")));
    recusaBloqueio(bloqueio);
    return bloqueio;
}

void EntradaLeitura::setaItem(const Consulta &c)
{
    // The item is set only when the batch included the item query.
    if (c.setaItem)
        m_e.SetaItemPedido(m_e.estado.CodBarra, *c.setaItem);
}

bool EntradaLeitura::compostoRecebido(const Consulta &c) const
{
    // A received composite needs a row whose ESTOQUE is 1.
    return !c.composto.isEmpty() && numero(c.composto, "ESTOQUE") == 1;
}

bool EntradaLeitura::regraMultiplasEtiquetas(const QVariantMap &produto)
{
    EstadoEstacao &s = m_e.estado;
    // Example: with MULTIPLAS_ETQ_EXPEDICAO = 1 and no reversal, m_pecas = 1 still gives false;
    // two or more pieces are needed.
    s.multiplas_etiquetas =
        numero(produto, "MULTIPLAS_ETQ_EXPEDICAO") == 1 && !s.Estorno && m_pecas > 1;
    return s.multiplas_etiquetas;
}

bool EntradaLeitura::perguntaPesagemPendente()
{
    EstadoEstacao &s = m_e.estado;
    // Pending means labels waiting in a multiple-label reading, or collected tendal codes while a
    // tendal pallet is being read.
    const bool pendente = (s.LendoMultiplasEtiquetas && m_etiquetasAguardando > 0) ||
                          (s.vLendoPalletTendal && !s.cdsPalletTendal.isEmpty());
    if (!pendente)
        return true;
    const QString pergunta = tr("Existem Etiquetas Aguardando a Pesagem, Deseja Cancelar as "
                                "mesmas e ler esta nova Etiqueta?");
    // The question is stored in the result so the outcome shows what was asked.
    m_e.ultimaLeitura().mensagem = pergunta;
    if (m_e.operador().mensagem(data::MessageKind::Confirmation, pergunta,
                                {data::AnswerYes, data::AnswerNo}) != data::AnswerYes)
        return false;
    // the labels that waited are let go: the new one is read instead
    m_etiquetasAguardando = 0;
    s.cdsPalletTendal.clear();
    s.vLendoPalletTendal = false;
    return true;
}

QVariantMap EntradaLeitura::detalhesProduto(bool soQuandoFechado)
{
    const QString produto = m_e.produto.trimmed();
    // With soQuandoFechado and the same product already loaded, the cached row is returned with no
    // query and no tendal check; with false the row is always re-read.
    if (soQuandoFechado && m_detalhesAbertos && m_produtoDetalhes == produto)
        return m_detalhesProduto;
    // An empty product gives an empty map without a query.
    m_detalhesProduto = produto.isEmpty()
                            ? QVariantMap()
                            : m_e.database()
                                  .execNamed(QString::fromUtf8(sql::Q_DetalhesProduto),
                                             {{QStringLiteral("CODIGO_PRODUTO"), produto}})
                                  .rowMap();
    m_produtoDetalhes = produto;
    m_detalhesAbertos = true;
    // the tendal confirmation follows the product just loaded
    m_e.verificaConfirmaPesoTendal(produto);
    return m_detalhesProduto;
}

void EntradaLeitura::carregaPainelPesagem(const QString &codigoProduto)
{
    const EstadoEstacao &s = m_e.estado;
    EstadoPesagemEstacao &p = m_e.pesagem().estado();
    m_e.setGradeItensComFoco(true);
    m_e.selecionaProdutoDoItem(true);
    bool ok = false;
    const double n = codigoProduto.trimmed().toDouble(&ok);
    // A non-numeric product code stores -1, which fluxoLeitor turns back into an empty product.
    p.old_produto = ok ? n : -1;
    // the weight band of a hanging carcass: open for the fixed-price methods, else around
    // the product's gross weight per piece
    if (s.metodo == u"METODO_E" || s.metodo == u"METODO_J") {
        p.peso_maximo = 99999999999.0;
        p.peso_minimo = 1;
    } else {
        const double bruto = detalhesProduto(false).value(QStringLiteral("PESO_BRUTO")).toDouble();
        // Example: 20 kg gross per piece and xquantidade 5 give a band from 40 to 160.
        p.peso_maximo = bruto * s.xquantidade * 1.6;
        p.peso_minimo = bruto * s.xquantidade * 0.4;
    }
}

bool EntradaLeitura::produtoParaPesagem(Origem o, const Consulta &c, const QString &codigo)
{
    EstadoEstacao &s = m_e.estado;
    // With neither cold loss nor multiple labels, an empty code or a G code, there is nothing to
    // prepare, and the caller goes on.
    if (!(s.utiliza_quebra_frio == 1 || s.multiplas_etiquetas) || codigo.isEmpty() ||
        codigo.startsWith(u'G'))
        return true;
    // Multiple labels are reported as unavailable, and false stops the caller.
    if (s.multiplas_etiquetas && !s.Estorno) {
        abreMultiplasEtiquetas();
        return false;
    }
    if (o != Origem::Carcaca)
        emit focaCodBarra();
    s.origemOp = texto(c.loteEntrada, "ORIGEM_OP");
    // a kit's component is weighed on its own composition row; a code from the serial scanner
    // takes the item's product, as it always has
    if (inteiro(m_e.atual(m_e.Q_Itens(), "COMPOSICAO")) > 0 && o != Origem::Serial)
        m_e.gradeComposicao().locate(QStringLiteral("CODIGO_PRODUTO"),
                                     c.loteEntrada.value(QStringLiteral("CODIGO_PRODUTO")));
    else
        m_e.selecionaProdutoDoItem(m_e.gradeItensComFoco());
    return true;
}

void EntradaLeitura::abreMultiplasEtiquetas()
{
    indisponivel(tr("A leitura de várias etiquetas por caixa ainda não está disponível nesta "
                    "versão: a caixa não foi expedida."));
    m_e.estado.CodBarra.clear();
    emit carcaca(QString());
}

// --- the pallet branch and the flows ------------------------------------------------------

bool EntradaLeitura::ramoPallet()
{
    EstadoEstacao &s = m_e.estado;
    // A code without the P prefix is refused as invalid.
    if (!comeca(s.CodBarra, u'P')) {
        mensagem(labels::recusa(labels::Motivo::CodigoInvalido).mensagem, 28);
        s.gravou = false;
        return false;
    }
    const bool tendal = lerPalletTendal();
    // a tendal pallet is being read while its pieces wait for their weighing
    s.vLendoPalletTendal = tendal && !s.cdsPalletTendal.isEmpty();
    // A tendal pallet returns false, so callers keep the fields for the waiting pieces; the flag
    // is on only if codes were collected.
    if (tendal)
        return false;
    lerPallet();
    return true;
}

bool EntradaLeitura::fluxoDeRastreabilidade()
{
    // Without traceability labels the reader flow is taken. Outside reader mode every code goes to
    // traceability. In reader mode it does so only with weight confirmation 1 and a product
    // classified CCO, using the cached details.
    if (inteiro(m_e.atual(m_e.Q_Parametro_Venda(), "UTILIZA_ETIQUETA_RAST")) != 1)
        return false;
    if (!m_e.modoLeitor())
        return true;
    if (m_e.estado.v_confirma_peso_expedicao != 1)
        return false;
    return texto(detalhesProduto(true), "TIPO_CLASSIFICACAO") == u"CCO";
}

void EntradaLeitura::segueFluxo(Origem o, const Consulta &c)
{
    m_e.estado.origemOp = texto(c.loteEntrada, "ORIGEM_OP");
    if (fluxoDeRastreabilidade())
        fluxoRastreabilidade(o, c);
    else
        fluxoLeitor(o, c);
}

void EntradaLeitura::fluxoLeitor(Origem o, const Consulta &c)
{
    EstadoEstacao &s = m_e.estado;
    const QString codigo = s.CodBarra.trimmed();
    const bool serial = o == Origem::Serial;
    // G codes are refused from the keyboard only; a serial G code goes on.
    if (comeca(codigo, u'G') && !serial) {
        recusa(tr("Para ler Etiqueta de Gancheira é Necessário informar a Opção Balança!"), 19,
               true);
        limpaCampos();
        return;
    }
    if (!temLayout(codigo)) {
        recusa(textoSemLayout(codigo.length()), 19, true);
        limpaCampos();
        return;
    }
    // For serial codes, processing is bracketed by the null discard and the buffer clearing.
    const auto rotina = [&] {
        if (serial)
            ativaDescarteNulos();
        m_e.processarEtiqueta();
        if (serial)
            limpaBufferLeitor();
        limpaCampos();
    };
    // Every stock control version other than 2 processes the label at once.
    if (m_e.console().versao_controle_estoque != 2) {
        rotina();
        return;
    }
    // a weighing station
    const QString produtoItem = m_e.atual(m_e.Q_Itens(), "CODIGO_PRODUTO").toString();
    // Codes not of origin T with weight confirmation are processed here, except R codes when
    // quartering is on.
    if (!(s.origemOp == u"T" && s.v_confirma_peso_expedicao == 1)) {
        if (comeca(codigo, u'R') &&
            inteiro(m_e.atual(m_e.Q_Parametros(), "UTILIZA_QUARTEIO_EXPEDICAO")) == 1) {
            indisponivel(tr("O quarteio de carcaças na expedição ainda não está disponível "
                            "nesta versão: a carcaça não foi expedida."));
            limpaCampos();
            return;
        }
        rotina();
        // a box the stock does not know, and the routine did not take or refuse as shipped
        if (c.loteEntrada.isEmpty() && !s.Estorno && !s.vErro && !m_e.ultimaLeitura().gravou) {
            mensagem(tr("Etiqueta não localizada ou já Expedida!"), 20);
            limpaCampos();
        }
        return;
    }
    // a hanging carcass is not shipped here: the weighing panel takes its product
    QString anterior = m_e.produto.trimmed();
    // A keyboard reading compares against old_produto without decimals, for example 1234 gives
    // "1234"; a serial reading compares against the station's product.
    if (!serial) {
        const double antigo = m_e.pesagem().estado().old_produto;
        anterior = antigo < 0 ? QString() : QString::number(antigo, 'f', 0);
    }
    // The panel is reloaded only when the item's product differs from the one already loaded.
    if (produtoItem.trimmed() != anterior)
        carregaPainelPesagem(produtoItem);
    emit focaCodBarra();
}

void EntradaLeitura::fluxoRastreabilidade(Origem o, const Consulta &c)
{
    EstadoEstacao &s = m_e.estado;
    const QString codigo = s.CodBarra.trimmed().toUpper();
    const bool ehR = codigo.startsWith(u'R'), ehG = codigo.startsWith(u'G');
    const bool serial = o == Origem::Serial;
    // A reversal is processed, or reported as unavailable for G codes, with the scanner buffer
    // cleared and the fields emptied.
    if (s.Estorno) {
        ativaDescarteNulos();
        if (ehG)
            indisponivel(tr("A leitura de etiquetas de gancheira ainda não está disponível "
                            "nesta versão: nada foi expedido nem estornado."));
        else
            m_e.processarEtiqueta();
        limpaBufferLeitor();
        limpaCampos();
        return;
    }
    // An unknown serial box is reported, but the reading continues toward the weighing.
    if (serial && c.loteEntrada.isEmpty()) {
        // said at once, and the reading goes on for the weighing
        mensagem(tr("Etiqueta não localizada ou já Expedida!"), 20);
        emit limpaCodBarra();
        emit carcaca(QString());
    }
    // Serial codes reuse the cached details; keyboard codes reload them.
    const QVariantMap produto = detalhesProduto(serial);
    regraMultiplasEtiquetas(ehR ? produto : c.loteEntrada);
    if (!perguntaPesagemPendente()) {
        s.gravou = false;
        return;
    }
    // Without cold loss, a plain single-label box with no received composite is reprinted and
    // shipped at once.
    if (!ehR && !ehG && !compostoRecebido(c) && s.utiliza_quebra_frio != 1 &&
        !s.multiplas_etiquetas) {
        ativaDescarteNulos();
        reimprimeEtiquetaEExpede();
        limpaBufferLeitor();
        limpaCampos();
        return;
    }
    // Multiple labels stop here, after their unavailable message.
    if (!produtoParaPesagem(o, c, codigo))
        return;
    // the weighed confirmation takes the code from the carcass field
    emit carcaca(codigo);
}

} // namespace station
