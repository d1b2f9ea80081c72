/*
 * Window of the shipping station: it builds the widgets and hands all the work to an Estacao,
 * which holds the state and queries, then redraws itself from the Estacao's signals (appearance,
 * totals, product, order). Toolbar commands either call a handler here or look up a std::function
 * in the shared acoesEstacao() table, which registrarEstacao() fills along with the console's own
 * actions. FormShow opens the station with the console context and then fills the scale and line
 * choices and applies the appearance. Keys go first to the function-key handling, then to the
 * reading handling, then to the base form. Handlers are wrapped by ui::guarded, so a failing one
 * is reported and the window goes on.
 */
#include "expedicao_novo_detalhe.h"

#include "database.h"
#include "db_error.h"
#include "f2_click.h"
#include "formato.h"
#include "gerencia_consulta_cliente_sefaz.h"
#include "global_library.h"
#include "grid_model.h"
#include "guard.h"
#include "janelas_etiqueta_cliente.h"
#include "leitor_serial.h"
#include "operador_qt.h"
#include "porta_leitor_serial.h"
#include "prompter.h"
#include "qt_prompter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace station {

// A function-local static, created on first use and shared by every station window. An entry left
// empty makes executa() show the unavailable message.
AcoesEstacao &acoesEstacao()
{
    static AcoesEstacao acoes;
    return acoes;
}

// Fills the console's action table. It must run before a console opens a station, because
// abrirEstacao is only set here.
void registrarEstacao()
{
    auto &acoes = romaneio::acoesConsole();
    // The fallback is installed only when nothing has set consultaSefaz already.
    if (!acoes.consultaSefaz) {
        // Until the taxpayer registry query is part of this build, a romaneio whose order
        // categories ask for it cannot be loaded; one whose categories do not opens.
        acoes.consultaSefaz = [](const romaneio::OrigemAcao &o) {
            // Throwing data::Abort after the message stops the romaneio from loading; an empty
            // result lets it open.
            if (consultaClienteSefazNecessaria(o.db, o.romaneio)) {
                data::prompter().message(
                    data::MessageKind::Information,
                    romaneio::textoIndisponivel() + QStringLiteral("\n") +
                        TF_ExpedicaoNovoDetalhe::tr("Consulta de clientes na Sefaz."),
                    {data::AnswerOk});
                throw data::Abort();
            }
            return romaneio::ResultadoConsultaSefaz{};
        };
    }
    registrarImpressaoEstacao();
    // Each opening builds a new window on the stack and runs it modally, so it is destroyed when
    // runModal returns. The null operator makes the window create its own OperadorQt.
    acoes.abrirEstacao = [](const romaneio::OrigemAcao &o, const ContextoConsole &contexto,
                            const romaneio::PortaImpressoraEscolhida &portaEscolhida) {
        TF_ExpedicaoNovoDetalhe estacao(o.db, contexto, portaEscolhida, nullptr, o.janela);
        ui::runModal(estacao);
    };
}

TF_ExpedicaoNovoDetalhe::TF_ExpedicaoNovoDetalhe(data::Database &db,
                                                 const ContextoConsole &contexto,
                                                 romaneio::PortaImpressoraEscolhida portaEscolhida,
                                                 Operador *operador, QWidget *parent)
    : ui::TF_Single_Form(parent), m_contexto(contexto), m_romaneio(contexto.romaneio)
{
    // With no operator from the caller the window owns an OperadorQt. A non-null m_operadorQt also
    // decides that tocaSom plays a file rather than beeps.
    if (!operador) {
        m_operadorQt = std::make_unique<OperadorQt>(db, this);
        operador = m_operadorQt.get();
    }
    m_estacao = std::make_unique<Estacao>(db, *operador);
    // Connected only when the caller passed a callback; it receives each printer port the station
    // reports as chosen.
    if (portaEscolhida)
        connect(m_estacao.get(), &Estacao::portaImpressoraEscolhida, this,
                ui::guarded([portaEscolhida](const QString &porta) { portaEscolhida(porta); }));
    // The sound file is played only through the window's own operator; with an operator from the
    // caller the station gets a system beep instead.
    m_estacao->tocaSom = [this](const QString &arquivo) {
        if (m_operadorQt)
            m_operadorQt->toca(arquivo);
        else
            QApplication::beep();
    };
    setObjectName(QStringLiteral("F_ExpedicaoNovoDetalhe"));
    setWindowTitle(tr("Detalhes da Expedição"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    B_Sair->setToolTip(tr("Fechar a janela"));
    // the suite's 833 x 608 was measured in its small dialog font; the same content at the
    // desktop's font needs more room, and the window can be resized
    setMinimumSize(833, 608);
    resize(1180, 760);

    // Widgets go in from top to bottom: toolbar, weighing panel, red reversal banner, orders and
    // products, legend, totals, status bar.
    auto *raiz = layoutCliente();
    raiz->setSpacing(2);
    montaBarra();
    raiz->addWidget(montaPesagem());
    // The banner stays hidden until aplicaAparencia() shows it from estornoVisivel.
    pnlEstorno = new QFrame(this);
    pnlEstorno->setObjectName(QStringLiteral("pnlEstorno"));
    pnlEstorno->setStyleSheet(QStringLiteral("background: #d00000; color: white;"));
    auto *estornoLayout = new QHBoxLayout(pnlEstorno);
    auto *estornoTexto = new QLabel(tr("Modo Estorno"), pnlEstorno);
    QFont fe = estornoTexto->font();
    fe.setPointSize(14);
    fe.setBold(true);
    estornoTexto->setFont(fe);
    estornoLayout->addWidget(estornoTexto, 0, Qt::AlignCenter);
    pnlEstorno->hide();
    raiz->addWidget(pnlEstorno);
    auto *meio = new QVBoxLayout;
    meio->setContentsMargins(6, 0, 6, 0);
    // Stretch 2 to 3 splits the middle's spare height: 500 spare pixels give 200 to orders and 300
    // to products.
    meio->addWidget(montaPedidos(), 2);
    meio->addWidget(montaProdutos(), 3);
    raiz->addLayout(meio, 1);
    raiz->addWidget(montaLegenda());
    raiz->addWidget(montaTotais());
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    raiz->addWidget(StatusBar1);

    // Single-shot 3 s. Each new label restarts it, so the panel hides 3 s after the last label.
    TimerEtiquetaLida = new QTimer(this);
    TimerEtiquetaLida->setInterval(3000);
    TimerEtiquetaLida->setSingleShot(true);
    connect(TimerEtiquetaLida, &QTimer::timeout, this,
            ui::guarded([this] { pnlEtiquetaExpedida->hide(); }));
    // A repeating timer that stops itself on its first timeout, so the label hides 5 s after it
    // starts. aplicaAparencia() also stops it.
    TmrPesoConfirmado = new QTimer(this);
    TmrPesoConfirmado->setInterval(5000);
    connect(TmrPesoConfirmado, &QTimer::timeout, this, ui::guarded([this] {
                LblPesoConfirmado->hide();
                TmrPesoConfirmado->stop();
            }));

    Estacao *e = m_estacao.get();
    connect(e, &Estacao::aparenciaMudou, this, ui::guarded([this] { aplicaAparencia(); }));
    // the operator's choice of printing the customer label, while the box is shown
    connect(cbImprimeEtiquetaCliente, &QCheckBox::toggled, this, ui::guarded([this](bool marcada) {
                // Ticking counts only while the box is visible. isVisibleTo(this) judges against
                // the window, so this holds before the window is shown.
                m_estacao->setImprimeEtiquetaCliente(marcada &&
                                                     cbImprimeEtiquetaCliente->isVisibleTo(this));
            }));
    connect(e, &Estacao::etiquetaExpedida, this, ui::guarded([this] {
                // The counter is padded to six digits, so 42 shows as "000042", the same width as
                // btnContadorClick's "000000".
                txtContador->setText(QStringLiteral("%1").arg(m_estacao->estado.contador_caixas, 6,
                                                              10, QLatin1Char('0')));
                pnlEtiquetaExpedida->setVisible(true);
                TimerEtiquetaLida->start();
            }));
    connect(e, &Estacao::totaisMudaram, this, ui::guarded([this] { atualizaTotais(); }));
    connect(e, &Estacao::produtoSelecionado, this, ui::guarded([this] { mostraProduto(); }));
    connect(e, &Estacao::pedidoMudou, this, ui::guarded([this] { atualizaPedido(); }));
    montaBalanca();

    // whether the items grid has the focus decides what loads the weighing panel
    DBGrid1->installEventFilter(this);
    ligaLeitura();
    // the weighing panel's fields the customer label prints
    const auto campos = [this] { sincronizaCamposPesagem(*this); };
    connect(AdrockDateTimeEdit1, &QDateEdit::dateChanged, this, ui::guarded(campos));
    connect(NumEdit4, &QLineEdit::textChanged, this, ui::guarded(campos));
    connect(NumEdit2, &QDoubleSpinBox::valueChanged, this, ui::guarded(campos));
}

// The views drop their models before the three models are deleted, so no view is left pointing at
// a deleted model.
TF_ExpedicaoNovoDetalhe::~TF_ExpedicaoNovoDetalhe()
{
    // the grids' models follow the station's queries: let them go first
    for (QTableView *g : {DBGrid1, DBGrid2, DBGrid3})
        g->setModel(nullptr);
    delete m_modeloPedidos;
    delete m_modeloItens;
    delete m_modeloComposicao;
}

void TF_ExpedicaoNovoDetalhe::montaBarra()
{
    // Each command button is created by the toolbar panel's adicionaBotao.
    auto *barra = Panel_ToolBar;
    // fourteen commands: the text under the icon keeps each one as narrow as its words
    auto compacto = [](QToolButton *b) {
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(20, 20));
        b->setMinimumWidth(0);
        return b;
    };
    compacto(B_Sair);
    auto botao = [barra, compacto](const char *nome, const QString &texto,
                                   QStyle::StandardPixmap icone) {
        // The third argument is the text without the '&' mnemonic mark, so "&Detalhes" gives
        // "Detalhes".
        return compacto(
            barra->adicionaBotao(QLatin1String(nome), texto, QString(texto).remove(u'&'), icone));
    };
    b_detalhe = botao("b_detalhe", tr("&Detalhes"), QStyle::SP_FileDialogDetailedView);
    SpeedButton1 = botao("SpeedButton1", tr("&Informações"), QStyle::SP_MessageBoxInformation);
    b_impressora = botao("b_impressora", tr("I&mpressora"), QStyle::SP_FileIcon);
    B_EstoqueFisico = botao("B_EstoqueFisico", tr("Estoque &Físico"), QStyle::SP_DirIcon);
    B_Manual = botao("B_Manual", tr("&Manual"), QStyle::SP_FileDialogContentsView);
    // Stays disabled until aplicaAparencia() enables it from manualHabilitado.
    B_Manual->setEnabled(false);
    B_Encerra = botao("B_Encerra", tr("&Encerra Item"), QStyle::SP_DialogApplyButton);
    B_Processo = botao("B_Processo", tr("E&stornar"), QStyle::SP_BrowserReload);
    btnPalletsGanchos =
        botao("btnPalletsGanchos", tr("Pallet's / Ganchos"), QStyle::SP_DriveHDIcon);
    btnEtiquetaCliente =
        botao("btnEtiquetaCliente", tr("E&tiqueta Cliente"), QStyle::SP_FileLinkIcon);
    B_Porta_Balanca = botao("B_Porta_Balanca", tr("&Balança"), QStyle::SP_ComputerIcon);
    B_Porta = botao("B_Porta", tr("&Leitor"), QStyle::SP_DriveNetIcon);
    B_Paralisacao = botao("B_Paralisacao", tr("&Paralização"), QStyle::SP_MediaPause);
    B_UltimaEtiqueta = botao("B_UltimaEtiqueta", tr("&Última Etiqueta"), QStyle::SP_ArrowBack);

    // Connects a button to a member of AcoesEstacao. The table is read at click time, so an action
    // registered after the window was built still runs, and an empty one reaches executa()'s
    // message.
    auto liga = [this](QToolButton *b,
                       std::function<void(TF_ExpedicaoNovoDetalhe &)> AcoesEstacao::*m) {
        connect(b, &QToolButton::clicked, this,
                ui::guarded([this, m] { executa(acoesEstacao().*m); }));
    };
    connect(b_detalhe, &QToolButton::clicked, this, ui::guarded([this] { b_detalheClick(); }));
    liga(b_impressora, &AcoesEstacao::impressora);
    liga(B_EstoqueFisico, &AcoesEstacao::estoqueFisico);
    connect(B_Manual, &QToolButton::clicked, this, ui::guarded([this] { B_ManualClick(); }));
    liga(B_Encerra, &AcoesEstacao::encerraItem);
    liga(B_Processo, &AcoesEstacao::estornar);
    liga(btnPalletsGanchos, &AcoesEstacao::palletsGanchos);
    liga(btnEtiquetaCliente, &AcoesEstacao::etiquetaCliente);
    connect(B_Porta_Balanca, &QToolButton::clicked, this,
            ui::guarded([this] { B_Porta_BalancaClick(); }));
    connect(B_Porta, &QToolButton::clicked, this, ui::guarded([this] { B_PortaClick(); }));
    liga(B_Paralisacao, &AcoesEstacao::paralisacao);
    liga(B_UltimaEtiqueta, &AcoesEstacao::ultimaEtiqueta);
    connect(SpeedButton1, &QToolButton::clicked, this,
            ui::guarded([this] { SpeedButton1Click(); }));

    // the same commands in the base window's pop-up menu, after its "Sair"; each item is
    // named after its button, so the rules find it whatever else the menu holds
    PopupMenu3->addSeparator();
    // Nine buttons are mirrored. Scale port, reader port, stoppage and last label stay
    // toolbar-only. QAbstractButton::click does nothing on a disabled button, so a disabled
    // button's menu item does nothing either.
    for (QToolButton *b : {b_detalhe, SpeedButton1, b_impressora, B_EstoqueFisico, B_Manual,
                           B_Encerra, B_Processo, btnPalletsGanchos, btnEtiquetaCliente}) {
        QAction *acao =
            PopupMenu3->addAction(QString(b->text()).remove(u'&'), b, &QToolButton::click);
        acao->setObjectName(b->objectName());
    }
    // The menu item's text differs from its button's text, which uses an apostrophe.
    if (QAction *a = acaoMenu("btnPalletsGanchos"))
        a->setText(tr("Pallet`s / Ganchos"));
}

// A linear search by object name. It returns the first match, or null when no item has that name.
QAction *TF_ExpedicaoNovoDetalhe::acaoMenu(const char *nome) const
{
    for (QAction *a : PopupMenu3->actions())
        if (a->objectName() == QLatin1String(nome))
            return a;
    return nullptr;
}

// The base form's show runs first, then the headers. The station is opened under a guard, so a
// failed step leaves whatever was loaded.
void TF_ExpedicaoNovoDetalhe::FormShow()
{
    TF_Single_Form::FormShow();
    lblRomaneio->setText(tr("Romaneio: %1").arg(m_romaneio));
    const ContextoConsole &ctx = m_contexto;
    lblRegiao->setText(tr("Região Venda: %1").arg(ctx.regiaoVenda));
    lblPlaca->setText(tr("Placa: %1").arg(ctx.placa));
    // a failing step is reported and the window stays with what was loaded
    ui::guard([&] { m_estacao->abrir(ctx); });
    // the scale choice and the production lines the station read
    cmbBalanca->clear();
    // Columns are found by name. Each item shows the description and carries the row's id as data.
    const auto &b = m_estacao->qryBalanca();
    for (int i = 0; i < b.recordCount(); ++i)
        cmbBalanca->addItem(b.value(i, b.findField(QStringLiteral("DESCRICAO_BALANCA"))).toString(),
                            b.value(i, b.findField(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"))));
    DBLookupLinhaProducao->clear();
    const auto &lp = m_estacao->Q_LinhaProducao();
    for (int i = 0; i < lp.recordCount(); ++i)
        DBLookupLinhaProducao->addItem(
            lp.value(i, lp.findField(QStringLiteral("DESCRICAO"))).toString(),
            lp.value(i, lp.findField(QStringLiteral("ID_LINHA_PRODUCAO"))));
    // The default line is selected only when it is in the list. Otherwise the box keeps the first
    // item, which became current when it was added.
    const int linha = DBLookupLinhaProducao->findData(m_estacao->aparencia().linhaPadrao);
    if (linha >= 0)
        DBLookupLinhaProducao->setCurrentIndex(linha);
    // Appearance, totals and order are refreshed after abrir() so they show the loaded data.
    aplicaAparencia();
    atualizaTotais();
    atualizaPedido();
    // a terminal with a serial scanner reads from it instead of the reading field
    if (m_estacao->estado.TIPO_LEITOR == u"S")
        abrirConexaoLeitor();
    else if (EditCodBarra->isVisibleTo(this) && EditCodBarra->isEnabled())
        EditCodBarra->setFocus();
}

// Copies each Aparencia flag into its widgets. Runs on show and on every aparenciaMudou, and each
// run cancels the confirmed-weight label.
void TF_ExpedicaoNovoDetalhe::aplicaAparencia()
{
    const Aparencia &a = m_estacao->aparencia();
    gbPlaca->setVisible(a.placaVisivel);
    // the box's width in the suite's dialog font (about 5 pixels a character), here scaled
    // to the window's font
    const double escala = std::max(1.0, fontMetrics().averageCharWidth() / 5.0);
    gbRomaneio->setFixedWidth(int(a.larguraRomaneioTotal * escala));
    lblCarregado->setVisible(a.carregadoVisivel);
    lblCarregadoTitulo->setVisible(a.carregadoVisivel);
    B_Manual->setEnabled(a.manualHabilitado);
    B_Encerra->setEnabled(a.encerraHabilitado);
    B_UltimaEtiqueta->setEnabled(a.ultimaEtiquetaHabilitada);
    b_detalhe->setEnabled(a.detalheHabilitado);
    pesagemControles->setVisible(a.pesagemVisivel);
    Panel2->setFixedHeight(a.alturaPainelPesagem);
    grpModoEmbarque->setVisible(a.grupoModoVisivel);
    grpModoEmbarque->setTitle(a.tituloGrupoModo);
    rbEmbarqueLeitor->setVisible(a.botoesModoVisiveis);
    rbEmbarqueBalanca->setVisible(a.botoesModoVisiveis);
    rbEmbarqueLeitor->setEnabled(a.botoesModoHabilitados);
    rbEmbarqueBalanca->setEnabled(a.botoesModoHabilitados);
    rbEmbarqueLeitor->setChecked(a.leitorMarcado);
    // in reader mode the weighing inputs and read-outs are shown but not used
    for (QWidget *w :
         std::initializer_list<QWidget *>{NumEdit3, SpeedButton3, NumEdit1, SpeedButton2, NumEdit4,
                                          NumEdit2, nedtFatorPesagem, Label22, Label23, Label24})
        w->setEnabled(a.entradasPesagemHabilitadas);
    lblF2->setVisible(a.rotuloF2Visivel);
    chktarafixa->setVisible(a.fixarTaraVisivel);
    chktarafixa->setChecked(a.fixarTaraMarcada);
    cbImprimeEtqAut->setVisible(a.imprimirEtiquetaVisivel);
    cbImprimeEtqAut->setEnabled(a.imprimirEtiquetaHabilitada);
    cbImprimeEtqAut->setChecked(a.imprimirEtiquetaMarcada);
    cbPesaAutomatico->setVisible(a.pesagemAutomaticaVisivel);
    cbPesaAutomatico->setChecked(a.pesagemAutomaticaMarcada);
    cbImprimeEtiquetaCliente->setVisible(a.etqClienteVisivel);
    cbImprimeEtiquetaCliente->setChecked(a.etqClienteMarcada);
    cbImprimeEtiquetaCliente->setEnabled(a.etqClienteHabilitada);
    btnEtiquetaCliente->setVisible(a.etqClienteVisivel);
    // The mirrored menu item is shown or hidden together with its button.
    if (QAction *acao = acaoMenu("btnEtiquetaCliente"))
        acao->setVisible(a.etqClienteVisivel);
    cbLeituraDePallets->setVisible(a.leituraPalletsVisivel);
    cbLeituraDePallets->setEnabled(a.leituraPalletsHabilitada);
    DBLookupLinhaProducao->setVisible(a.linhaVisivel);
    lblLinha->setVisible(a.linhaVisivel);
    panel_liberarfaturamento->setVisible(a.liberarFaturamentoVisivel);
    b_liberar_faturamento->setEnabled(a.liberarFaturamentoHabilitado);
    SpnArquivoArmazem->setVisible(a.arquivoArmazemVisivel);
    B_Confirma->setEnabled(a.confirmaHabilitado);
    cmbBalanca->setVisible(a.escolhaBalancaVisivel);
    cmbBalanca->setEnabled(a.escolhaBalancaHabilitada);
    pnlEstorno->setVisible(a.estornoVisivel);
    panel_rastreabilidade->setVisible(a.rastreabilidadeVisivel);
    Panel5->setVisible(a.painelLeituraVisivel);
    lblCodBarra->setVisible(a.codBarraVisivel);
    EditCodBarra->setVisible(a.codBarraVisivel);
    EditCodBarra->setEnabled(a.codBarraHabilitado);
    GB_Composicao->setVisible(a.composicaoVisivel);
    LblPesoConfirmado->hide();
    TmrPesoConfirmado->stop();
    sincronizaCamposPesagem(*this);
}

// Each label takes a text the station has already formatted.
void TF_ExpedicaoNovoDetalhe::atualizaTotais()
{
    const Totais t = m_estacao->totais();
    lblPedidoUnidade->setText(t.pedidoUnidade);
    lblPedidoPeso->setText(t.pedidoPeso);
    lblPedidoPesadoUnidade->setText(t.pedidoPesadoUnidade);
    lblPedidoPesadoPeso->setText(t.pedidoPesadoPeso);
    lblPedidoPesoTotal->setText(t.pedidoPesoTotal);
    gbPlaca->setTitle(t.placaTitulo);
    lblCapacidade->setText(t.capacidade);
    lblCarregado->setText(t.carregado);
    lblRestante->setText(t.restante);
    lblRomaneioUnidade->setText(t.romaneioUnidade);
    lblRomaneioLiquido->setText(t.romaneioLiquido);
    lblRomaneioBruto->setText(t.romaneioBruto);
}

void TF_ExpedicaoNovoDetalhe::atualizaPedido()
{
    // Observation of the current order. It is empty when the column is missing or there is no
    // current record (recNo below 0).
    const auto &q = m_estacao->Q_Pedidos();
    const int col = q.findField(QStringLiteral("OBSERVACAO"));
    memoObservacao->setPlainText(col >= 0 && q.recNo() >= 0 ? q.value(q.recNo(), col).toString()
                                                            : QString());
    // a restriction on the current order paints every row of the three grids
    for (QTableView *g : {DBGrid1, DBGrid2, DBGrid3})
        g->viewport()->update();
}

void TF_ExpedicaoNovoDetalhe::mostraProduto()
{
    Label18->setText(m_estacao->descricaoProduto);
    NumEdit3->setText(m_estacao->produto);
}

// A null action shows textoIndisponivel through the station's operator instead of running.
void TF_ExpedicaoNovoDetalhe::executa(const std::function<void(TF_ExpedicaoNovoDetalhe &)> &acao)
{
    if (!acao) {
        m_estacao->operador().mensagem(data::MessageKind::Information,
                                       romaneio::textoIndisponivel(), {data::AnswerOk});
        return;
    }
    acao(*this);
}

void TF_ExpedicaoNovoDetalhe::B_SairClick()
{
    // Weighing is stopped before closing; closeEvent then lets go of the reader.
    m_estacao->pesagem().paraPesagem();
    close();
}

void TF_ExpedicaoNovoDetalhe::closeEvent(QCloseEvent *e)
{
    // closing is always allowed; what the readers left half-received goes with the window
    m_estacao->setPortaLeitor(nullptr);
    ComPortLeitor->fechar();
    TimerLeitorUSB->stop();
    TF_Single_Form::closeEvent(e);
}

void TF_ExpedicaoNovoDetalhe::btnContadorClick()
{
    // The station's counter is zeroed and shown as six zeros, the width etiquetaExpedida uses.
    m_estacao->zeraContadorCaixas();
    txtContador->setText(QStringLiteral("000000"));
}

void TF_ExpedicaoNovoDetalhe::SpeedButton1Click()
{
    // expedidos() returns unit and quantity pairs and writes the total through the pointer. The
    // grid has the header on row 0, one row per unit and the total last: two units put the total
    // on row 3.
    qlonglong total = 0;
    const auto linhas = m_estacao->expedidos(&total);
    // A dialog on the stack. Its labels become its children through the layout, so they go with
    // it.
    QDialog janela(this);
    janela.setWindowTitle(tr("Expedidos"));
    auto *l = new QVBoxLayout(&janela);
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Unidade"))), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Quantidade"))), 0, 1);
    int r = 1;
    for (const auto &[unidade, quantidade] : linhas) {
        g->addWidget(new QLabel(unidade), r, 0);
        auto *q = new QLabel(
            data::formatar(QVariant(double(quantidade)), QLatin1String(kFormatoContagem)));
        q->setAlignment(Qt::AlignRight);
        g->addWidget(q, r++, 1);
    }
    g->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Total Expedido"))), r, 0);
    auto *t = new QLabel(
        QStringLiteral("<b>%1</b>")
            .arg(data::formatar(QVariant(double(total)), QLatin1String(kFormatoContagem))));
    t->setAlignment(Qt::AlignRight);
    g->addWidget(t, r, 1);
    l->addLayout(g);
    auto *fechar = new QPushButton(tr("&Fechar"), &janela);
    connect(fechar, &QPushButton::clicked, &janela, &QDialog::accept);
    l->addWidget(fechar, 0, Qt::AlignRight);
    ui::runModal(janela);
}

void TF_ExpedicaoNovoDetalhe::F2Click()
{
    // The station's F2 logic gets the product code and whether the date is editable. An empty
    // result means nothing changes.
    const auto nova =
        station::F2Click(*m_estacao, NumEdit3->text(), AdrockDateTimeEdit1->isEnabled());
    if (!nova)
        return;
    AdrockDateTimeEdit1->setEnabled(nova->habilitada);
    if (nova->habilitada)
        AdrockDateTimeEdit1->setDate(nova->data);
    sincronizaCamposPesagem(*this);
}

// Returns true when the key was consumed. Ctrl+Shift+E and F2, F4, F5, F6 and F8 to F12 are always
// consumed, even when their conditions do nothing.
bool TF_ExpedicaoNovoDetalhe::FormKeyDown(QKeyEvent *e)
{
    const Aparencia &a = m_estacao->aparencia();
    const bool ctrlShift =
        (e->modifiers() & Qt::ControlModifier) && (e->modifiers() & Qt::ShiftModifier);
    if (ctrlShift && e->key() == Qt::Key_E) {
        ui::guard([this] { m_estacao->expedicaoManualCodigo(); });
        return true;
    }
    switch (e->key()) {
    case Qt::Key_F5:
        // F5 confirms only when Desativa is shown, Confirma is enabled and the LED's "ligado"
        // property is true.
        if (B_Desativa->isVisibleTo(this) && B_Confirma->isEnabled() &&
            LedConfirma->property("ligado").toBool())
            B_Confirma->click();
        return true;
    case Qt::Key_F6:
        if (B_Desativa->isVisibleTo(this))
            B_Desativa->click();
        return true;
    case Qt::Key_F8:
        NumEdit4->setFocus();
        return true;
    case Qt::Key_F9:
        NumEdit2->setFocus();
        return true;
    case Qt::Key_F10:
        if (panel_rastreabilidade->isVisibleTo(this) && CheckBoxManual->isEnabled() &&
            panelManual->isVisibleTo(this)) {
            CheckBoxManual->toggle();
            CheckBoxManual->setFocus();
        }
        return true;
    case Qt::Key_F4:
        if (panel_rastreabilidade->isVisibleTo(this) && CheckBox_LerEtiqueta->isEnabled()) {
            CheckBox_LerEtiqueta->toggle();
            CheckBox_LerEtiqueta->setFocus();
        }
        return true;
    case Qt::Key_F11:
        DBGrid2->setFocus();
        return true;
    case Qt::Key_F12:
        // F12 goes to the reading field when it is usable. Otherwise it focuses the items grid and
        // loads the product from the selected item.
        if (a.painelLeituraVisivel && EditCodBarra->isVisibleTo(this) &&
            EditCodBarra->isEnabled()) {
            EditCodBarra->setFocus();
        } else {
            DBGrid1->setFocus();
            ui::guard([this] { m_estacao->selecionaProdutoDoItem(true); });
        }
        return true;
    case Qt::Key_F2:
        ui::guard([this] { F2Click(); });
        return true;
    default:
        return false;
    }
}

// Order: window keys first, then reading keys, then the base form. The first one that consumes the
// key stops the rest.
bool TF_ExpedicaoNovoDetalhe::previewKey(QWidget *foco, QKeyEvent *e)
{
    if (e->type() == QEvent::KeyPress && FormKeyDown(e))
        return true;
    if (e->type() == QEvent::KeyPress && teclaLeitura(foco, e))
        return true;
    return TF_Single_Form::previewKey(foco, e);
}

// Focus entering or leaving the items grid is passed to the station. Then the reading filter and
// the weighing filter each get the event, and the first one that consumes it stops it.
bool TF_ExpedicaoNovoDetalhe::eventFilter(QObject *o, QEvent *e)
{
    if (o == DBGrid1 && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
        m_estacao->setGradeItensComFoco(e->type() == QEvent::FocusIn);
    if (eventoLeitura(o, e) || filtroPesagem(o, e))
        return true;
    return TF_Single_Form::eventFilter(o, e);
}

} // namespace station
