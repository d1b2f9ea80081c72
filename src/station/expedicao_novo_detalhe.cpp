/*
 * Builds and runs the shipping detail window for one romaneio. The window lays out the toolbar,
 * the weighing panel, the orders, items and composition grids, and the totals. An Estacao holds
 * the queries and state; the window repaints when the Estacao signals a change. Toolbar and menu
 * commands go through one shared table of actions (AcoesEstacao) that is read at click time, and
 * an empty entry only shows the "unavailable" message. registrarEstacao installs the console hooks
 * that open this window. The window is used in this order: the constructor builds the widgets,
 * FormShow reads the console's context and opens the station, then fills the combos and applies
 * the station's appearance.
 */
#include "expedicao_novo_detalhe.h"

#include "acoes_console.h"
#include "database.h"
#include "db_error.h"
#include "estacao_sql.h"
#include "expedicao_novo.h"
#include "global_library.h"
#include "grid_model.h"
#include "guard.h"
#include "operador_qt.h"
#include "prompter.h"
#include "qt_prompter.h"

#include <QAction>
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
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace station {

namespace {
// A totals value: bold, right-aligned and at least 80 pixels wide, so the figures in each totals
// box line up in one column.
QLabel *valorTotal(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setMinimumWidth(80);
    return l;
}

// A read-only grid for one of the station's queries, with no row header, 22-pixel rows and the
// given object name, so the grid can be found by name.
QTableView *grade(QWidget *parent, const char *nome)
{
    auto *g = new QTableView(parent);
    g->setObjectName(QLatin1String(nome));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(22);
    g->horizontalHeader()->setHighlightSections(false);
    // a selected row keeps its own colours; the focused cell is drawn in white
    g->setStyleSheet(QStringLiteral("QTableView::item:selected { background: #0a246a; }"
                                    "QTableView::item:selected:focus { color: white; }"));
    return g;
}
} // namespace

// Every detail window shares one table of command callbacks, made on first use. Buttons read their
// entry each time they are clicked, so an entry filled in after the window was built still takes
// effect, and an entry left empty reaches executa's "unavailable" message.
AcoesEstacao &acoesEstacao()
{
    static AcoesEstacao acoes;
    return acoes;
}

// Collects what the station needs from the console for one romaneio. Company, region and plate
// come from the console's romaneio row only while that row is current and holds this romaneio;
// otherwise lerContextoConsole reads them from the database. The console's parameters, flags, the
// station name and the checked shipping kind are added in both cases.
ContextoConsole contextoDoConsole(console::TF_ExpedicaoNovo &c, qlonglong romaneio)
{
    ContextoConsole ctx;
    ctx.romaneio = romaneio;
    auto &q = c.Q_Romaneio;
    // A negative recNo counts as no current row, so an open but empty query also falls back to
    // reading the romaneio.
    if (q.active() && q.recNo() >= 0 && c.romaneioAtual() == romaneio) {
        ctx.empresaRomaneio = int(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
        // A missing column reads as an empty string instead of failing, so a console query without
        // REGIAO_NOME or PLACA_VEICULO still opens the station.
        auto texto = [&q](const char *campo) {
            const int col = q.findField(QLatin1String(campo));
            return col < 0 ? QString() : q.field(col).asString();
        };
        ctx.regiaoVenda = texto("REGIAO_NOME");
        ctx.placa = texto("PLACA_VEICULO");
    } else {
        // the console moved on: read the romaneio itself
        const ContextoConsole lido = lerContextoConsole(c.database(), romaneio, {});
        ctx.empresaRomaneio = lido.empresaRomaneio;
        ctx.regiaoVenda = lido.regiaoVenda;
        ctx.placa = lido.placa;
    }
    ctx.empresa = c.empresaSelecionada();
    // Parameters are copied only when the query is open and has a row; otherwise ctx.parametros
    // stays empty. Names are upper-cased so later lookups do not depend on the case the query
    // returned.
    if (c.Q_Parametros.active() && !c.Q_Parametros.isEmpty())
        for (int i = 0; i < c.Q_Parametros.fieldCount(); ++i)
            ctx.parametros.insert(c.Q_Parametros.fieldNames()[i].toUpper(),
                                  c.Q_Parametros.field(i).value());
    ctx.utilizaValidacaoCapacidadeCarga = c.utilizaValidacaoCapacidadeCarga;
    ctx.versao_controle_estoque = c.versao_controle_estoque;
    ctx.arquivo_balanca = c.arquivo_balanca;
    // The shipping kind is the position of the checked radio button among the group's buttons, in
    // findChildren order. When no button is checked, especieEmbarque keeps its default value.
    const QList<QRadioButton *> especies = c.rdgEspecieEmbarque->findChildren<QRadioButton *>();
    for (int i = 0; i < especies.size(); ++i)
        if (especies[i]->isChecked())
            ctx.especieEmbarque = i;
    ctx.nomeEstacao = data::RetornaNomeEstacao();
    return ctx;
}

// Installs the console hooks for this station. The Sefaz check is installed only when the console
// has none; the hook that opens the detail window is installed every time.
void registrarEstacao()
{
    auto &acoes = console::acoesConsole();
    if (!acoes.consultaSefaz) {
        // Until the taxpayer registry query is part of this build, a romaneio whose order
        // categories ask for it cannot be loaded; one whose categories do not opens.
        acoes.consultaSefaz = [](console::TF_ExpedicaoNovo &c, qlonglong romaneio) {
            // Each order of the romaneio counts its category's flag, and an order without a
            // category counts as 1 because the left join gives null. Example: one order whose
            // category is flagged 0 plus one order without a category sum to 1, which blocks the
            // opening. A romaneio with no orders sums to null, which is read as 0, so it opens.
            const data::Result r = c.database().execNamed(
                QStringLiteral("SELECT /*PRG #9001*/ COALESCE(SUM(COALESCE(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)), 0) "
                               "FROM QUARN_VEN.PEDIDO P LEFT JOIN QUARN_VEN.CATEGORIA_PEDIDO CP "
                               "ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO "
                               "WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                {{QStringLiteral("ROMANEIO"), romaneio}});
            if (r.value(0, 0).toLongLong() > 0) {
                data::prompter().message(data::MessageKind::Information,
                                         console::textoIndisponivel() + QStringLiteral("\n") +
                                             TF_ExpedicaoNovoDetalhe::tr(
                                                 "Consulta de clientes na Sefaz."),
                                         {data::AnswerOk});
                // data::Abort stops the console's opening after the operator has seen the message.
                throw data::Abort();
            }
            // An empty result lets the console go on opening the station.
            return console::ResultadoConsultaSefaz{};
        };
    }
    console::acoesConsole().abrirEstacao = [](console::TF_ExpedicaoNovo &c, qlonglong romaneio) {
        // No operator is passed, so the window makes its own. The window lives in this stack frame
        // and is destroyed when the modal run returns.
        TF_ExpedicaoNovoDetalhe estacao(c, romaneio, nullptr, &c);
        ui::runModal(estacao);
    };
}

TF_ExpedicaoNovoDetalhe::TF_ExpedicaoNovoDetalhe(console::TF_ExpedicaoNovo &console,
                                                 qlonglong romaneio, Operador *operador,
                                                 QWidget *parent)
    : ui::TF_Single_Form(parent), m_console(&console), m_romaneio(romaneio)
{
    // Without an operator, the window creates an OperadorQt and keeps it in m_operadorQt. The
    // station is then built on whichever operator is in use.
    if (!operador) {
        m_operadorQt = std::make_unique<OperadorQt>(console.database(), this);
        operador = m_operadorQt.get();
    }
    m_estacao = std::make_unique<Estacao>(console.database(), *operador);
    setObjectName(QStringLiteral("F_ExpedicaoNovoDetalhe"));
    setWindowTitle(tr("Detalhes da Expedição"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    B_Sair->setToolTip(tr("Fechar a janela"));
    // the suite's 833 x 608 was measured in its small dialog font; the same content at the
    // desktop's font needs more room, and the window can be resized
    setMinimumSize(833, 608);
    resize(1180, 760);

    // The layout runs top to bottom: toolbar, weighing panel, the red reversal banner (hidden
    // until aplicaAparencia shows it), orders above products sharing the spare height 2:3, then
    // the colour legend and the totals.
    auto *raiz = layoutCliente();
    raiz->setSpacing(2);
    montaBarra();
    raiz->addWidget(montaPesagem());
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
    meio->addWidget(montaPedidos(), 2);
    meio->addWidget(montaProdutos(), 3);
    raiz->addLayout(meio, 1);
    raiz->addWidget(montaLegenda());
    raiz->addWidget(montaTotais());

    // Once started, this timer hides the "Etiqueta Expedida" panel three seconds later. Typing
    // into the barcode field hides the panel sooner.
    TimerEtiquetaLida = new QTimer(this);
    TimerEtiquetaLida->setInterval(3000);
    TimerEtiquetaLida->setSingleShot(true);
    connect(TimerEtiquetaLida, &QTimer::timeout, pnlEtiquetaExpedida, &QWidget::hide);
    // The interval repeats, but the handler stops the timer at its first timeout. So each start
    // shows "Peso Confirmado!" for five seconds and then hides it.
    TmrPesoConfirmado = new QTimer(this);
    TmrPesoConfirmado->setInterval(5000);
    connect(TmrPesoConfirmado, &QTimer::timeout, this, [this] {
        LblPesoConfirmado->hide();
        TmrPesoConfirmado->stop();
    });

    Estacao *e = m_estacao.get();
    // Apart from FormShow, these signals are what refresh the appearance, the totals, the product
    // in the weighing panel and the current order's note.
    connect(e, &Estacao::aparenciaMudou, this, [this] { aplicaAparencia(); });
    connect(e, &Estacao::totaisMudaram, this, [this] { atualizaTotais(); });
    connect(e, &Estacao::produtoSelecionado, this, [this] { mostraProduto(); });
    connect(&e->Q_Pedidos, &data::Query::currentRowChanged, this, [this] { atualizaPedido(); });

    // whether the items grid has the focus decides what loads the weighing panel
    DBGrid1->installEventFilter(this);
}

TF_ExpedicaoNovoDetalhe::~TF_ExpedicaoNovoDetalhe()
{
    // the grids' models follow the station's queries: let them go first
    for (QTableView *g : {DBGrid1, DBGrid2, DBGrid3})
        g->setModel(nullptr);
    delete m_modeloPedidos;
    delete m_modeloItens;
    delete m_modeloComposicao;
}

// Builds the toolbar buttons, wires them to the action table and mirrors most of them in the base
// window's pop-up menu.
void TF_ExpedicaoNovoDetalhe::montaBarra()
{
    auto *barra = Panel_ToolBar;
    // fourteen commands: the text under the icon keeps each one as narrow as its words
    auto compacto = [](QToolButton *b) {
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(20, 20));
        b->setMinimumWidth(0);
        return b;
    };
    compacto(B_Sair);
    // Each button shows its text with the mnemonic and uses the same text without '&' as its
    // tooltip; for example, "E&stornar" gets the tooltip "Estornar".
    auto botao = [barra, compacto](const char *nome, const QString &texto,
                                   QStyle::StandardPixmap icone) {
        return compacto(barra->adicionaBotao(QLatin1String(nome), texto,
                                             QString(texto).remove(u'&'), icone));
    };
    b_detalhe = botao("b_detalhe", tr("&Detalhes"), QStyle::SP_FileDialogDetailedView);
    SpeedButton1 = botao("SpeedButton1", tr("&Informações"), QStyle::SP_MessageBoxInformation);
    b_impressora = botao("b_impressora", tr("I&mpressora"), QStyle::SP_FileIcon);
    B_EstoqueFisico = botao("B_EstoqueFisico", tr("Estoque &Físico"), QStyle::SP_DirIcon);
    B_Manual = botao("B_Manual", tr("&Manual"), QStyle::SP_FileDialogContentsView);
    B_Manual->setEnabled(false);
    B_Encerra = botao("B_Encerra", tr("&Encerra Item"), QStyle::SP_DialogApplyButton);
    B_Processo = botao("B_Processo", tr("E&stornar"), QStyle::SP_BrowserReload);
    btnPalletsGanchos = botao("btnPalletsGanchos", tr("Pallet's / Ganchos"), QStyle::SP_DriveHDIcon);
    btnEtiquetaCliente = botao("btnEtiquetaCliente", tr("E&tiqueta Cliente"), QStyle::SP_FileLinkIcon);
    B_Porta_Balanca = botao("B_Porta_Balanca", tr("&Balança"), QStyle::SP_ComputerIcon);
    B_Porta = botao("B_Porta", tr("&Leitor"), QStyle::SP_DriveNetIcon);
    B_Paralisacao = botao("B_Paralisacao", tr("&Paralização"), QStyle::SP_MediaPause);
    B_UltimaEtiqueta = botao("B_UltimaEtiqueta", tr("&Última Etiqueta"), QStyle::SP_ArrowBack);

    // liga stores a pointer to the AcoesEstacao member, not the member's current value, so the
    // callback is read when the button is clicked. The guarded wrapper reports whatever the action
    // raises instead of letting it escape the slot.
    auto liga = [this](QToolButton *b, std::function<void(TF_ExpedicaoNovoDetalhe &)> AcoesEstacao::*m) {
        connect(b, &QToolButton::clicked, this,
                ui::guarded([this, m] { executa(acoesEstacao().*m); }));
    };
    liga(b_detalhe, &AcoesEstacao::detalhe);
    liga(b_impressora, &AcoesEstacao::impressora);
    liga(B_EstoqueFisico, &AcoesEstacao::estoqueFisico);
    liga(B_Manual, &AcoesEstacao::manual);
    liga(B_Encerra, &AcoesEstacao::encerraItem);
    liga(B_Processo, &AcoesEstacao::estornar);
    liga(btnPalletsGanchos, &AcoesEstacao::palletsGanchos);
    liga(btnEtiquetaCliente, &AcoesEstacao::etiquetaCliente);
    liga(B_Porta_Balanca, &AcoesEstacao::portaBalanca);
    liga(B_Porta, &AcoesEstacao::portaLeitor);
    liga(B_Paralisacao, &AcoesEstacao::paralisacao);
    liga(B_UltimaEtiqueta, &AcoesEstacao::ultimaEtiqueta);
    // The information button is handled by the window itself, not by the action table.
    connect(SpeedButton1, &QToolButton::clicked, this, ui::guarded([this] { SpeedButton1Click(); }));

    // the same commands in the base window's pop-up menu, after its "Sair";
    // "Etiqueta Cliente" is item 10
    PopupMenu3->addSeparator();
    // Each menu item clicks its button, so the menu and the toolbar run the same guarded handler.
    // The copied object name lets the item be found by the button's name.
    for (QToolButton *b : {b_detalhe, SpeedButton1, b_impressora, B_EstoqueFisico, B_Manual, B_Encerra,
                           B_Processo, btnPalletsGanchos, btnEtiquetaCliente}) {
        QAction *acao = PopupMenu3->addAction(QString(b->text()).remove(u'&'), b, &QToolButton::click);
        acao->setObjectName(b->objectName());
    }
    // The base menu's "Sair" is at 0 and the separator added above is at 1, so this list starts at
    // 2 and index 9 is the pallets item. Its text is replaced with the menu's own spelling.
    PopupMenu3->actions()[9]->setText(tr("Pallet`s / Ganchos"));
}

// Builds the weighing panel: the romaneio, region and plate line; the weighing fields and
// read-outs; the order's note; the shipping-mode group; and the pallet reading switch. It returns
// the panel's frame for the window's layout.
QWidget *TF_ExpedicaoNovoDetalhe::montaPesagem()
{
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    auto *l = new QHBoxLayout(Panel2);
    l->setContentsMargins(6, 4, 6, 4);

    auto *esquerda = new QVBoxLayout;
    auto *romaneio = new QHBoxLayout;
    lblRomaneio = new QLabel(Panel2);
    lblRegiao = new QLabel(Panel2);
    lblPlaca = new QLabel(Panel2);
    for (QLabel *x : {lblRomaneio, lblRegiao, lblPlaca}) {
        QFont f = x->font();
        f.setBold(true);
        x->setFont(f);
        romaneio->addWidget(x);
    }
    romaneio->addStretch();
    esquerda->addLayout(romaneio);

    pesagemControles = new QWidget(Panel2);
    auto *g = new QGridLayout(pesagemControles);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    NumEdit3 = new QLineEdit(pesagemControles);
    SpeedButton3 = new QToolButton(pesagemControles);
    SpeedButton3->setText(QStringLiteral("..."));
    NumEdit1 = new QLineEdit(pesagemControles);
    SpeedButton2 = new QToolButton(pesagemControles);
    SpeedButton2->setText(QStringLiteral("..."));
    // The production date starts disabled; F2 (F2Click) turns it on only for a bone-in product.
    AdrockDateTimeEdit1 = new QDateEdit(pesagemControles);
    AdrockDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    AdrockDateTimeEdit1->setEnabled(false);
    NumEdit4 = new QLineEdit(QStringLiteral("1"), pesagemControles);
    // Tare is entered with one decimal, up to 99999.
    NumEdit2 = new QDoubleSpinBox(pesagemControles);
    NumEdit2->setDecimals(1);
    NumEdit2->setMaximum(99999);
    chktarafixa = new QCheckBox(tr("Fixar"), pesagemControles);
    nedtFatorPesagem = new QDoubleSpinBox(pesagemControles);
    nedtFatorPesagem->setValue(1);
    Label18 = new QLabel(pesagemControles);
    Label22 = new QLabel(QStringLiteral("0.0"), pesagemControles);
    Label23 = new QLabel(QStringLiteral("0.000"), pesagemControles);
    Label24 = new QLabel(QStringLiteral("0.0"), pesagemControles);
    B_Confirma = new QPushButton(tr("Confirmar - F5"), pesagemControles);
    B_Desativa = new QPushButton(tr("Desativar - F6"), pesagemControles);
    for (QPushButton *b : {B_Confirma, B_Desativa})
        b->setAutoDefault(false);
    LedConfirma = new QLabel(pesagemControles);
    LedConfirma->setFixedSize(14, 14);
    LedConfirma->setStyleSheet(QStringLiteral("background: #404040; border-radius: 7px;"));
    // F5 reads this "ligado" property to decide whether confirming is allowed. It starts off.
    LedConfirma->setProperty("ligado", false);
    LblPesoConfirmado = new QLabel(tr("Peso Confirmado!"), pesagemControles);
    LblPesoConfirmado->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
    label_pesagem_desativada = new QLabel(pesagemControles);
    lblF2 = new QLabel(tr("<F2>"), pesagemControles);
    // c counts grid columns. Each campo puts its title in row 0 and its editor, with an optional
    // companion widget, in row 1 of the next column, so the six fields take columns 0 to 5. Row 2
    // holds the product description over three columns, and row 3 holds the weight read-outs and
    // buttons across all six.
    int c = 0;
    auto campo = [&](const QString &titulo, QWidget *w, QWidget *extra = nullptr) {
        g->addWidget(new QLabel(titulo, pesagemControles), 0, c);
        auto *h = new QHBoxLayout;
        h->setSpacing(1);
        h->addWidget(w);
        if (extra)
            h->addWidget(extra);
        g->addLayout(h, 1, c++);
    };
    campo(tr("Produto"), NumEdit3, SpeedButton3);
    campo(tr("Lote"), NumEdit1, SpeedButton2);
    campo(tr("Produção"), AdrockDateTimeEdit1, lblF2);
    campo(tr("Peças"), NumEdit4);
    campo(tr("Tara"), NumEdit2, chktarafixa);
    campo(tr("Fator Tara"), nedtFatorPesagem);
    g->addWidget(Label18, 2, 0, 1, 3);
    auto *leituras = new QHBoxLayout;
    for (auto [titulo, valor] : {std::pair{tr("Peso Bruto"), Label22}, std::pair{tr("Tara"), Label23},
                                 std::pair{tr("Líquido"), Label24}}) {
        leituras->addWidget(new QLabel(titulo, pesagemControles));
        QFont f = valor->font();
        f.setPointSize(13);
        f.setBold(true);
        valor->setFont(f);
        leituras->addWidget(valor);
    }
    leituras->addWidget(LedConfirma);
    leituras->addWidget(B_Confirma);
    leituras->addWidget(B_Desativa);
    leituras->addWidget(LblPesoConfirmado);
    leituras->addWidget(label_pesagem_desativada);
    g->addLayout(leituras, 3, 0, 1, 6);
    esquerda->addWidget(pesagemControles);
    memoObservacao = new QPlainTextEdit(Panel2);
    memoObservacao->setObjectName(QStringLiteral("memoObservacao"));
    memoObservacao->setReadOnly(true);
    memoObservacao->setPlaceholderText(tr("Observação do pedido"));
    memoObservacao->setMaximumHeight(44);
    esquerda->addWidget(memoObservacao);
    l->addLayout(esquerda, 1);

    grpModoEmbarque = new QGroupBox(tr("Modo Embarque"), Panel2);
    auto *m = new QGridLayout(grpModoEmbarque);
    rbEmbarqueLeitor = new QRadioButton(tr("Leitor"), grpModoEmbarque);
    rbEmbarqueLeitor->setChecked(true);
    rbEmbarqueBalanca = new QRadioButton(tr("Balança"), grpModoEmbarque);
    cmbBalanca = new QComboBox(grpModoEmbarque);
    DBLookupLinhaProducao = new QComboBox(grpModoEmbarque);
    cbImprimeEtqAut = new QCheckBox(tr("Imprimir Etiqueta"), grpModoEmbarque);
    cbPesaAutomatico = new QCheckBox(tr("Pesagem Automática"), grpModoEmbarque);
    cbImprimeEtiquetaCliente = new QCheckBox(tr("Imprime Etq. Cliente"), grpModoEmbarque);
    m->addWidget(rbEmbarqueLeitor, 0, 0);
    m->addWidget(rbEmbarqueBalanca, 0, 1);
    m->addWidget(cmbBalanca, 1, 0, 1, 2);
    lblLinha = new QLabel(tr("Linha"), grpModoEmbarque);
    m->addWidget(lblLinha, 2, 0);
    m->addWidget(DBLookupLinhaProducao, 2, 1);
    m->addWidget(cbImprimeEtqAut, 3, 0);
    m->addWidget(cbPesaAutomatico, 3, 1);
    m->addWidget(cbImprimeEtiquetaCliente, 4, 0);
    l->addWidget(grpModoEmbarque);
    cbLeituraDePallets = new QCheckBox(tr("Leitura de Pallets"), Panel2);
    l->addWidget(cbLeituraDePallets, 0, Qt::AlignBottom);

    // Without a scale-mode action, the click is undone: reader mode is checked again and the
    // operator is told the feature is unavailable.
    connect(rbEmbarqueBalanca, &QRadioButton::clicked, this, ui::guarded([this] {
                if (!acoesEstacao().modoBalanca) {
                    rbEmbarqueLeitor->setChecked(true);
                    m_estacao->operador().mensagem(data::MessageKind::Information,
                                                   console::textoIndisponivel(), {data::AnswerOk});
                    return;
                }
                acoesEstacao().modoBalanca(*this);
            }));
    connect(B_Confirma, &QPushButton::clicked, this,
            ui::guarded([this] { executa(acoesEstacao().confirma); }));
    connect(B_Desativa, &QPushButton::clicked, this,
            ui::guarded([this] { executa(acoesEstacao().desativa); }));
    // Only copies the checkbox state into the station, so no guard is needed.
    connect(cbLeituraDePallets, &QCheckBox::toggled, this,
            [this](bool on) { m_estacao->leituraDePallets = on; });
    return Panel2;
}

// Builds the orders box: a grid on the station's order query and the buttons for releasing to
// invoicing and importing the warehouse file.
QWidget *TF_ExpedicaoNovoDetalhe::montaPedidos()
{
    GroupBox2 = new QGroupBox(tr("Pedidos "), this);
    auto *l = new QVBoxLayout(GroupBox2);
    l->setContentsMargins(4, 4, 4, 4);
    DBGrid2 = grade(GroupBox2, "DBGrid2");
    m_modeloPedidos = new data::GridModel(&m_estacao->Q_Pedidos);
    m_modeloPedidos->setColumns({
        {QStringLiteral("ORDEM_CARREGAMENTO"), tr("Ordem"), {}, Qt::AlignRight},
        {QStringLiteral("NUMERO_PEDIDO"), tr("Número Pedido"), {}, Qt::AlignRight},
        {QStringLiteral("CODIGO_CLIENTE"), tr("Código"), {}, Qt::AlignRight},
        {QStringLiteral("CLIENTE"), tr("Cliente"), {}},
        {QStringLiteral("REPRESENTANTE"), tr("Representante"), {}},
    });
    // Row colours and fonts come from the station, which knows each order's state and
    // restrictions.
    m_modeloPedidos->styleHook = [this](int row, int, int role) {
        return m_estacao->estiloPedido(row, role);
    };
    m_modeloPedidos->bindView(DBGrid2);
    // Column 3, the client name, takes the spare width.
    DBGrid2->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    l->addWidget(DBGrid2, 1);
    auto *botoes = new QHBoxLayout;
    panel_liberarfaturamento = new QFrame(GroupBox2);
    auto *pl = new QHBoxLayout(panel_liberarfaturamento);
    pl->setContentsMargins(0, 0, 0, 0);
    b_liberar_faturamento = new QPushButton(tr("Liberar p/ Faturamento"), panel_liberarfaturamento);
    pl->addWidget(b_liberar_faturamento);
    SpnArquivoArmazem = new QPushButton(tr("Importar Arquivo Armazem"), GroupBox2);
    for (QPushButton *b : {b_liberar_faturamento, SpnArquivoArmazem})
        b->setAutoDefault(false);
    botoes->addWidget(panel_liberarfaturamento);
    botoes->addWidget(SpnArquivoArmazem);
    botoes->addStretch();
    l->addLayout(botoes);
    connect(b_liberar_faturamento, &QPushButton::clicked, this,
            ui::guarded([this] { executa(acoesEstacao().liberarFaturamento); }));
    connect(SpnArquivoArmazem, &QPushButton::clicked, this,
            ui::guarded([this] { executa(acoesEstacao().arquivoArmazem); }));
    return GroupBox2;
}

// Builds the products area: the barcode reader line with its counter, the import progress bar, the
// traceability switches, the items grid and, beside it, the composition grid.
QWidget *TF_ExpedicaoNovoDetalhe::montaProdutos()
{
    auto *area = new QWidget(this);
    auto *al = new QHBoxLayout(area);
    al->setContentsMargins(0, 0, 0, 0);
    GroupBox3 = new QGroupBox(tr(" Produtos "), area);
    auto *l = new QVBoxLayout(GroupBox3);
    l->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    Panel5 = new QFrame(GroupBox3);
    auto *p5 = new QHBoxLayout(Panel5);
    p5->setContentsMargins(0, 0, 0, 0);
    lblCodBarra = new QLabel(tr("Código de Barra"), Panel5);
    EditCodBarra = new QLineEdit(Panel5);
    EditCodBarra->setObjectName(QStringLiteral("EditCodBarra"));
    EditCodBarra->setMinimumWidth(260);
    QFont fc = EditCodBarra->font();
    fc.setPointSize(12);
    EditCodBarra->setFont(fc);
    p5->addWidget(lblCodBarra);
    p5->addWidget(EditCodBarra, 1);
    topo->addWidget(Panel5, 1);
    pnlContador = new QFrame(GroupBox3);
    auto *pc = new QHBoxLayout(pnlContador);
    pc->setContentsMargins(0, 0, 0, 0);
    pc->addWidget(new QLabel(tr("Etiquetas Lidas "), pnlContador));
    txtContador = new QLabel(QStringLiteral("000000"), pnlContador);
    QFont ft = txtContador->font();
    ft.setBold(true);
    ft.setPointSize(12);
    txtContador->setFont(ft);
    pc->addWidget(txtContador);
    btnContador = new QPushButton(tr("&Zerar Contador"), pnlContador);
    btnContador->setAutoDefault(false);
    pc->addWidget(btnContador);
    topo->addWidget(pnlContador);
    l->addLayout(topo);
    pnlImportacao = new QProgressBar(GroupBox3);
    pnlImportacao->hide();
    l->addWidget(pnlImportacao);
    panel_rastreabilidade = new QFrame(GroupBox3);
    auto *pr = new QHBoxLayout(panel_rastreabilidade);
    pr->setContentsMargins(0, 0, 0, 0);
    panelManual = new QFrame(panel_rastreabilidade);
    auto *pm = new QHBoxLayout(panelManual);
    pm->setContentsMargins(0, 0, 0, 0);
    CheckBoxManual = new QCheckBox(tr("Manual <F10>"), panelManual);
    pm->addWidget(CheckBoxManual);
    pr->addWidget(panelManual);
    CheckBox_LerEtiqueta = new QCheckBox(tr("Leitura de Etiqueta <F4>"), panel_rastreabilidade);
    pr->addWidget(CheckBox_LerEtiqueta);
    pr->addWidget(new QLabel(tr("Carcaça"), panel_rastreabilidade));
    Edit_Carcaca = new QLineEdit(panel_rastreabilidade);
    Edit_Carcaca->setReadOnly(true);
    pr->addWidget(Edit_Carcaca, 1);
    panel_rastreabilidade->hide();
    l->addWidget(panel_rastreabilidade);

    DBGrid1 = grade(GroupBox3, "DBGrid1");
    m_modeloItens = new data::GridModel(&m_estacao->Q_Itens);
    m_modeloItens->setColumns({
        {QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), {}},
        {QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição"), {}},
        {QStringLiteral("TIPO_UNIDADE"), tr("Unid."), {}},
        {QStringLiteral("PESADO"), tr("Expedido"), {}, Qt::AlignRight},
        {QStringLiteral("QUANTIDADE_PEDIDO"), tr("Pedido"), {}, Qt::AlignRight},
        {QStringLiteral("RESTANTE"), tr("Restante"), {}, Qt::AlignRight},
        {QStringLiteral("QUANTIDADE_TOTAL"), tr("Qtde Total"), QStringLiteral(",0"), Qt::AlignRight},
        {QStringLiteral("PESO_TOTAL"), tr("Peso Total"), QStringLiteral(",0.000"), Qt::AlignRight},
    });
    // For display, columns 3 to 5 (Expedido, Pedido, Restante) show text the station formats for
    // the row. Every other role, including the non-display roles of those columns, comes from
    // estiloItem.
    m_modeloItens->styleHook = [this](int row, int col, int role) -> QVariant {
        if (role == Qt::DisplayRole && col >= 3 && col <= 5)
            return m_estacao->textoItem(row, m_modeloItens->columns()[col].field);
        return m_estacao->estiloItem(row, role);
    };
    m_modeloItens->bindView(DBGrid1);
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    l->addWidget(DBGrid1, 1);
    al->addWidget(GroupBox3, 3);

    GB_Composicao = new QGroupBox(tr(" Composição "), area);
    auto *cl = new QVBoxLayout(GB_Composicao);
    cl->setContentsMargins(4, 4, 4, 4);
    DBGrid3 = grade(GB_Composicao, "DBGrid3");
    m_modeloComposicao = new data::GridModel(&m_estacao->Q_Composicao);
    // Columns 3 and 5 both read QUANTIDADE_EXPEDIDO, so "Qtde Total" shows the same number as
    // "Expedido".
    m_modeloComposicao->setColumns({
        {QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), {}},
        {QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição"), {}},
        {QStringLiteral("QUANTIDADE_PEDIDO"), tr("Pedido"), QStringLiteral(",0"), Qt::AlignRight},
        {QStringLiteral("QUANTIDADE_EXPEDIDO"), tr("Expedido"), QStringLiteral(",0"), Qt::AlignRight},
        {QStringLiteral("QUANTIDADE_RESTANTE"), tr("Restante"), QStringLiteral(",0"), Qt::AlignRight},
        {QStringLiteral("QUANTIDADE_EXPEDIDO"), tr("Qtde Total"), QStringLiteral(",0"), Qt::AlignRight},
        {QStringLiteral("TOTAL_PESO"), tr("Peso Total"), QStringLiteral(",0.000"), Qt::AlignRight},
    });
    m_modeloComposicao->styleHook = [this](int row, int, int role) {
        return m_estacao->estiloComposicao(row, role);
    };
    m_modeloComposicao->bindView(DBGrid3);
    DBGrid3->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    cl->addWidget(DBGrid3);
    // Hidden until the station's appearance asks for the composition box.
    GB_Composicao->hide();
    al->addWidget(GB_Composicao, 2);

    // Upper-cases whatever is typed or scanned. setText raises textChanged again with text that is
    // already upper-case, which ends the loop. Example: "cx12a" becomes "CX12A", and the second
    // call leaves it alone.
    connect(EditCodBarra, &QLineEdit::textChanged, this, [this](const QString &t) {
        const QString maiusculo = t.toUpper();
        if (maiusculo != t)
            EditCodBarra->setText(maiusculo);
        if (!t.isEmpty())
            pnlEtiquetaExpedida->hide();
    });
    // The field is cleared before the code is handled, so it is empty for the next scan even when
    // recebeCodigo raises. Blank or whitespace-only input is dropped.
    connect(EditCodBarra, &QLineEdit::returnPressed, this, ui::guarded([this] {
                const QString codigo = EditCodBarra->text().trimmed();
                EditCodBarra->clear();
                if (!codigo.isEmpty())
                    m_estacao->recebeCodigo(codigo);
            }));
    connect(btnContador, &QPushButton::clicked, this, [this] { btnContadorClick(); });
    return area;
}

// The colour key for the row states, with each title in its own colour, followed by a stretch.
QWidget *TF_ExpedicaoNovoDetalhe::montaLegenda()
{
    auto *p = new QFrame(this);
    p->setObjectName(QStringLiteral("Panel4"));
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(8, 0, 8, 0);
    const QList<std::pair<QString, QString>> itens{
        {tr("Pendente"), QStringLiteral("color: palette(window-text);")},
        {tr("Em processo"), QStringLiteral("color: blue;")},
        {tr("Concluído"), QStringLiteral("color: green;")},
        {tr("Liberado"), QStringLiteral("color: maroon;")},
        {tr(" Compostos "), QStringLiteral("background: #ffffe1; border: 1px solid #c8c8a0;")},
        {tr("Com Restrição"), QStringLiteral("color: red;")}};
    for (const auto &[texto, estilo] : itens) {
        auto *x = new QLabel(texto, p);
        x->setStyleSheet(estilo + QStringLiteral(" font-weight: bold;"));
        l->addWidget(x);
    }
    l->addStretch();
    return p;
}

QWidget *TF_ExpedicaoNovoDetalhe::montaTotais()
{
    auto *p = new QFrame(this);
    p->setObjectName(QStringLiteral("Panel3"));
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(6, 0, 6, 4);
    // Puts a title and a value in row r. When rotulo is given, it receives the title label, so
    // aplicaAparencia can hide the "Carregado" title together with its value.
    auto linha = [](QGridLayout *g, int r, const QString &titulo, QLabel *valor, QLabel **rotulo = nullptr) {
        auto *t = new QLabel(titulo);
        g->addWidget(t, r, 0);
        g->addWidget(valor, r, 1);
        if (rotulo)
            *rotulo = t;
    };
    gbPedido = new QGroupBox(tr("Pedido"), p);
    auto *gp = new QGridLayout(gbPedido);
    // The five order values, filled by atualizaTotais. "Peso Total" has only an expedited figure,
    // in column 2.
    for (QLabel **x : {&lblPedidoUnidade, &lblPedidoPeso, &lblPedidoPesadoUnidade,
                       &lblPedidoPesadoPeso, &lblPedidoPesoTotal})
        *x = valorTotal(gbPedido);
    gp->addWidget(new QLabel(tr("Pedido"), gbPedido), 0, 1);
    gp->addWidget(new QLabel(tr("Expedido"), gbPedido), 0, 2);
    gp->addWidget(new QLabel(tr("Unidade"), gbPedido), 1, 0);
    gp->addWidget(lblPedidoUnidade, 1, 1);
    gp->addWidget(lblPedidoPesadoUnidade, 1, 2);
    gp->addWidget(new QLabel(tr("Peso Líquido"), gbPedido), 2, 0);
    gp->addWidget(lblPedidoPeso, 2, 1);
    gp->addWidget(lblPedidoPesadoPeso, 2, 2);
    gp->addWidget(new QLabel(tr("Peso Total"), gbPedido), 3, 0);
    gp->addWidget(lblPedidoPesoTotal, 3, 2);
    l->addWidget(gbPedido, 2);

    // The title is a placeholder; atualizaTotais replaces it with the station's plate title.
    gbPlaca = new QGroupBox(QStringLiteral("Placa "), p);
    auto *gv = new QGridLayout(gbPlaca);
    lblCapacidade = valorTotal(gbPlaca);
    lblCarregado = valorTotal(gbPlaca);
    lblRestante = valorTotal(gbPlaca);
    linha(gv, 0, tr("Capacidade"), lblCapacidade);
    linha(gv, 1, tr("Carregado"), lblCarregado, &lblCarregadoTitulo);
    linha(gv, 2, tr("Restante"), lblRestante);
    l->addWidget(gbPlaca, 1);

    gbRomaneio = new QGroupBox(tr("Romaneio (total)"), p);
    auto *gr = new QGridLayout(gbRomaneio);
    lblRomaneioUnidade = valorTotal(gbRomaneio);
    lblRomaneioLiquido = valorTotal(gbRomaneio);
    lblRomaneioBruto = valorTotal(gbRomaneio);
    linha(gr, 0, tr("Unidade"), lblRomaneioUnidade);
    linha(gr, 1, tr("Peso Líquido"), lblRomaneioLiquido);
    linha(gr, 2, tr("Peso Bruto"), lblRomaneioBruto);
    l->addWidget(gbRomaneio, 1);

    // Green banner shown after a label is shipped. TimerEtiquetaLida or new typing in the barcode
    // field hides it.
    pnlEtiquetaExpedida = new QFrame(p);
    pnlEtiquetaExpedida->setObjectName(QStringLiteral("pnlEtiquetaExpedida"));
    pnlEtiquetaExpedida->setStyleSheet(QStringLiteral("background: #20a020; color: white;"));
    auto *pe = new QVBoxLayout(pnlEtiquetaExpedida);
    auto *te = new QLabel(tr("Etiqueta Expedida"), pnlEtiquetaExpedida);
    QFont f = te->font();
    f.setBold(true);
    f.setPointSize(13);
    te->setFont(f);
    pe->addWidget(te, 0, Qt::AlignCenter);
    pnlEtiquetaExpedida->hide();
    l->addWidget(pnlEtiquetaExpedida, 1);
    return p;
}

// Opens the station when the window is shown. It fills the header from the console, loads the
// station under a guard, fills the scale and production-line choices from what the station read,
// then applies appearance, totals and order note.
void TF_ExpedicaoNovoDetalhe::FormShow()
{
    TF_Single_Form::FormShow();
    // Without the console there is no context to read, so nothing is loaded and the error is
    // raised.
    if (!m_console)
        throw data::AppError(tr("A janela de expedição que abriu esta estação foi fechada."));
    lblRomaneio->setText(tr("Romaneio: %1").arg(m_romaneio));
    const ContextoConsole ctx = contextoDoConsole(*m_console, m_romaneio);
    lblRegiao->setText(tr("Região Venda: %1").arg(ctx.regiaoVenda));
    lblPlaca->setText(tr("Placa: %1").arg(ctx.placa));
    // a failing step is reported and the window stays with what was loaded
    ui::guard([&] { m_estacao->abrir(ctx); });
    // the scale choice and the production lines the station read
    cmbBalanca->clear();
    // Each combo item shows the description and holds the record's id as its data, which findData
    // uses below.
    auto &b = m_estacao->qryBalanca;
    for (int i = 0; i < b.recordCount(); ++i)
        cmbBalanca->addItem(b.value(i, b.findField(QStringLiteral("DESCRICAO_BALANCA"))).toString(),
                            b.value(i, b.findField(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"))));
    DBLookupLinhaProducao->clear();
    auto &lp = m_estacao->Q_LinhaProducao;
    for (int i = 0; i < lp.recordCount(); ++i)
        DBLookupLinhaProducao->addItem(lp.value(i, lp.findField(QStringLiteral("DESCRICAO"))).toString(),
                                       lp.value(i, lp.findField(QStringLiteral("ID_LINHA_PRODUCAO"))));
    // The default line is selected only when it is among the lines read; otherwise the combo stays
    // on its first item.
    const int linha = DBLookupLinhaProducao->findData(m_estacao->aparencia().linhaPadrao);
    if (linha >= 0)
        DBLookupLinhaProducao->setCurrentIndex(linha);
    aplicaAparencia();
    atualizaTotais();
    atualizaPedido();
    // Focus goes to the barcode field only when the current appearance shows and enables it.
    if (EditCodBarra->isVisibleTo(this) && EditCodBarra->isEnabled())
        EditCodBarra->setFocus();
}

// Copies the station's Aparencia onto the widgets. It runs on every aparenciaMudou signal and once
// from FormShow.
void TF_ExpedicaoNovoDetalhe::aplicaAparencia()
{
    const Aparencia &a = m_estacao->aparencia();
    gbPlaca->setVisible(a.placaVisivel);
    // the box's width in the suite's dialog font (about 5 pixels a character), here scaled
    // to the window's font
    const double escala = std::max(1.0, fontMetrics().averageCharWidth() / 5.0);
    // Example: an average character width of 7 pixels gives a scale of 1.4, so a width of 150
    // becomes 210. A narrower font never shrinks the box below 150.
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
    for (QWidget *w : std::initializer_list<QWidget *>{NumEdit3, SpeedButton3, NumEdit1, SpeedButton2,
                                                       NumEdit4, NumEdit2, nedtFatorPesagem, Label22,
                                                       Label23, Label24})
        w->setEnabled(!a.leitorMarcado);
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
    // Index 10 of the pop-up is "Etiqueta Cliente" (see montaBarra), so the menu item follows the
    // button's visibility.
    PopupMenu3->actions()[10]->setVisible(a.etqClienteVisivel);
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
    // Any "Peso Confirmado!" still showing is removed whenever the appearance changes, and its
    // timer is stopped.
    LblPesoConfirmado->hide();
    TmrPesoConfirmado->stop();
}

// Totals arrive as text already formatted by the station; the window only copies them into the
// labels.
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

// Shows the current order's note. The note is empty when the query has no OBSERVACAO column or no
// current row.
void TF_ExpedicaoNovoDetalhe::atualizaPedido()
{
    auto &q = m_estacao->Q_Pedidos;
    const int col = q.findField(QStringLiteral("OBSERVACAO"));
    memoObservacao->setPlainText(col >= 0 && q.recNo() >= 0 ? q.value(q.recNo(), col).toString()
                                                            : QString());
    // a restriction on the current order paints every row of the three grids
    for (QTableView *g : {DBGrid1, DBGrid2, DBGrid3})
        g->viewport()->update();
}

// Shows the station's selected product, its description above the weights and its code in the
// product field.
void TF_ExpedicaoNovoDetalhe::mostraProduto()
{
    Label18->setText(m_estacao->descricaoProduto);
    NumEdit3->setText(m_estacao->produto);
}

// Runs a command from the action table. An empty std::function means the command is not available
// in this build, and the operator is told so instead.
void TF_ExpedicaoNovoDetalhe::executa(const std::function<void(TF_ExpedicaoNovoDetalhe &)> &acao)
{
    if (!acao) {
        m_estacao->operador().mensagem(data::MessageKind::Information, console::textoIndisponivel(),
                                       {data::AnswerOk});
        return;
    }
    acao(*this);
}

// Weighing is switched off before the window closes.
void TF_ExpedicaoNovoDetalhe::B_SairClick()
{
    m_estacao->estado.pesagemAtiva = false;
    close();
}

void TF_ExpedicaoNovoDetalhe::closeEvent(QCloseEvent *e)
{
    // closing is always allowed; what the readers left half-received goes with the window
    m_estacao->estado.BufferString.clear();
    // The reader port is detached from the station, so nothing read after closing reaches a window
    // that is gone.
    m_estacao->setPortaLeitor(nullptr);
    TF_Single_Form::closeEvent(e);
}

// Resets the station's box counter and shows it as six zeros, the counter's starting text.
void TF_ExpedicaoNovoDetalhe::btnContadorClick()
{
    m_estacao->estado.contador_caixas = 0;
    txtContador->setText(QStringLiteral("000000"));
}

// Shows a dialog listing the expedited quantity for each unit and the total, both taken from the
// station's expedidos call.
void TF_ExpedicaoNovoDetalhe::SpeedButton1Click()
{
    qlonglong total = 0;
    const auto linhas = m_estacao->expedidos(&total);
    // Labels made without a parent are reparented to janela when the layout is installed, so they
    // are destroyed with the dialog.
    QDialog janela(this);
    janela.setWindowTitle(tr("Expedidos"));
    auto *l = new QVBoxLayout(&janela);
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Unidade"))), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Quantidade"))), 0, 1);
    int r = 1;
    for (const auto &[unidade, quantidade] : linhas) {
        g->addWidget(new QLabel(unidade), r, 0);
        auto *q = new QLabel(data::GridModel::format(QVariant(double(quantidade)), QStringLiteral(",0")));
        q->setAlignment(Qt::AlignRight);
        g->addWidget(q, r++, 1);
    }
    g->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Total Expedido"))), r, 0);
    auto *t = new QLabel(QStringLiteral("<b>%1</b>").arg(
        data::GridModel::format(QVariant(double(total)), QStringLiteral(",0"))));
    t->setAlignment(Qt::AlignRight);
    g->addWidget(t, r, 1);
    l->addLayout(g);
    auto *fechar = new QPushButton(tr("&Fechar"), &janela);
    connect(fechar, &QPushButton::clicked, &janela, &QDialog::accept);
    l->addWidget(fechar, 0, Qt::AlignRight);
    ui::runModal(janela);
}

// F2 turns the production date field on or off. It does so only when the first sales-parameter row
// asks for the slaughter date (SOLICITA_DATA_ABATE = 1), the console's TIPO_EXPEDICAO is "B", and
// kProdutoTendal returns "CCO" in its first column for the product code in NumEdit3; any other
// case returns without changes.
void TF_ExpedicaoNovoDetalhe::F2Click()
{
    const ContextoConsole &c = m_estacao->console();
    const auto &pv = m_estacao->Q_Parametro_Venda;
    const int col = pv.findField(QStringLiteral("SOLICITA_DATA_ABATE"));
    if (col < 0 || pv.isEmpty() || pv.value(0, col).toInt() != 1 ||
        c.texto("TIPO_EXPEDICAO") != QLatin1String("B"))
        return;
    const data::Result r = m_estacao->database().execNamed(
        QString::fromUtf8(sql::kProdutoTendal),
        {{QStringLiteral("CODIGO_EMPRESA"), c.empresa},
         {QStringLiteral("CODIGO_PRODUTO"), NumEdit3->text().trimmed()}});
    if (r.rowCount() == 0 || r.value(0, 0).toString() != QLatin1String("CCO"))
        return;
    if (AdrockDateTimeEdit1->isEnabled()) {
        AdrockDateTimeEdit1->setEnabled(false);
    } else {
        AdrockDateTimeEdit1->setEnabled(true);
        // Turning the field on starts it at the server's date, not the workstation's.
        AdrockDateTimeEdit1->setDate(data::RetornaDataServidor(m_estacao->database()).date());
    }
}

// The window's shortcuts. Each key it owns returns true even when its conditions fail, so that key
// never reaches the focused widget.
bool TF_ExpedicaoNovoDetalhe::FormKeyDown(QKeyEvent *e)
{
    const Aparencia &a = m_estacao->aparencia();
    const bool ctrlShift = (e->modifiers() & Qt::ControlModifier) && (e->modifiers() & Qt::ShiftModifier);
    // Ctrl+Shift+E lets the station take a code manually; errors are reported by the guard.
    if (ctrlShift && e->key() == Qt::Key_E) {
        ui::guard([this] { m_estacao->expedicaoManualCodigo(); });
        return true;
    }
    switch (e->key()) {
    case Qt::Key_F5:
        // B_Desativa being visible means the weighing controls are shown. Confirming also needs
        // the button enabled and the LED's "ligado" property set.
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
        // F10 switches manual mode only while traceability and its manual panel are shown and the
        // checkbox is enabled.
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
        // While the reading panel and barcode field are usable, F12 focuses the field. Otherwise
        // it focuses the items grid and loads the current item's product into the weighing panel.
        if (a.painelLeituraVisivel && EditCodBarra->isVisibleTo(this) && EditCodBarra->isEnabled()) {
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

// Window shortcuts are checked before the focused widget sees the key. Only key presses are tried,
// and keys left unhandled go to the base form.
bool TF_ExpedicaoNovoDetalhe::previewKey(QWidget *foco, QKeyEvent *e)
{
    if (e->type() == QEvent::KeyPress && FormKeyDown(e))
        return true;
    return TF_Single_Form::previewKey(foco, e);
}

// Keeps the station told whether the items grid has focus, which decides what loads the weighing
// panel. The event is never consumed here.
bool TF_ExpedicaoNovoDetalhe::eventFilter(QObject *o, QEvent *e)
{
    if (o == DBGrid1 && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
        m_estacao->gradeItensComFoco = e->type() == QEvent::FocusIn;
    return TF_Single_Form::eventFilter(o, e);
}

} // namespace station
