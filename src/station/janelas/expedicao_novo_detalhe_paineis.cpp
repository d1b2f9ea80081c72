// The areas of the station window: weighing panel, orders, products, legend and totals.

#include "expedicao_novo_detalhe.h"

#include "database.h"
#include "db_error.h"
#include "formato.h"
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
// Makes the bold, right-aligned value label used by every totals box in montaTotais. It starts
// empty and is filled elsewhere, and its 80-pixel minimum width gives short and long figures the
// same room.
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

// Makes a read-only, named table view for the orders, products and composition grids. It has no
// row numbers, 22-pixel rows and headers that do not highlight, and the caller binds a model to
// it.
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

// Builds the weighing panel and returns it for the window's layout. The left side holds the header
// labels, a grid of entry fields titled above each one, the weight read-outs with the confirm and
// deactivate buttons, and the order note. The shipping mode box and the pallet check sit on the
// right. Only the four connections at the end link these widgets to the station's weighing and
// pallet paths.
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
    // The shipment list, region and plate labels share one bold line, and the stretch after them
    // pushes them to the left.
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
    AdrockDateTimeEdit1 = new QDateEdit(pesagemControles);
    AdrockDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The production date is shown in day/month/year form but cannot be edited from this field.
    AdrockDateTimeEdit1->setEnabled(false);
    NumEdit4 = new QLineEdit(QStringLiteral("1"), pesagemControles);
    NumEdit2 = new QDoubleSpinBox(pesagemControles);
    NumEdit2->setDecimals(1);
    NumEdit2->setMaximum(99999);
    chktarafixa = new QCheckBox(tr("Fixar"), pesagemControles);
    nedtFatorPesagem = new QDoubleSpinBox(pesagemControles);
    // The tare factor starts at 1.
    nedtFatorPesagem->setValue(1);
    Label18 = new QLabel(pesagemControles);
    // the read-outs start at zero, in the user's number format like the totals
    Label22 = new QLabel(data::formatar(0.0, QStringLiteral("0.0")), pesagemControles);
    Label23 = new QLabel(data::formatar(0.0, QStringLiteral("0.000")), pesagemControles);
    Label24 = new QLabel(data::formatar(0.0, QStringLiteral("0.0")), pesagemControles);
    B_Confirma = new QPushButton(tr("Confirmar - F5"), pesagemControles);
    B_Desativa = new QPushButton(tr("Desativar - F6"), pesagemControles);
    // With autoDefault off, Enter does not press these buttons when they have focus in a dialog.
    for (QPushButton *b : {B_Confirma, B_Desativa})
        b->setAutoDefault(false);
    LedConfirma = new QLabel(pesagemControles);
    LedConfirma->setFixedSize(14, 14);
    // A 14-pixel square with a 7-pixel radius is drawn as a dark round lamp. Its ligado property
    // starts false.
    LedConfirma->setStyleSheet(QStringLiteral("background: #404040; border-radius: 7px;"));
    LedConfirma->setProperty("ligado", false);
    LblPesoConfirmado = new QLabel(tr("Peso Confirmado!"), pesagemControles);
    LblPesoConfirmado->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
    label_pesagem_desativada = new QLabel(pesagemControles);
    lblF2 = new QLabel(tr("<F2>"), pesagemControles);
    int c = 0;
    // Each call uses the next column c: the title goes in row 0, and the widget with its optional
    // companion goes in row 1. The six calls fill columns 0 to 5, so the read-out row below spans
    // six columns.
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
    // Label18 takes row 2 under the product, lot and production fields.
    g->addWidget(Label18, 2, 0, 1, 3);
    auto *leituras = new QHBoxLayout;
    // The loop copies each pair, but the pointer still names the member label, so the 13-point
    // bold font reaches the real read-out.
    for (auto [titulo, valor] :
         {std::pair{tr("Peso Bruto"), Label22}, std::pair{tr("Tara"), Label23},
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
    // The read-outs, lamp, buttons and status labels share row 3 across all six field columns.
    g->addLayout(leituras, 3, 0, 1, 6);
    esquerda->addWidget(pesagemControles);
    memoObservacao = new QPlainTextEdit(Panel2);
    memoObservacao->setObjectName(QStringLiteral("memoObservacao"));
    memoObservacao->setReadOnly(true);
    memoObservacao->setPlaceholderText(tr("Observação do pedido"));
    // The order note is read-only and kept to about two lines so the panel stays short.
    memoObservacao->setMaximumHeight(44);
    esquerda->addWidget(memoObservacao);
    l->addLayout(esquerda, 1);

    grpModoEmbarque = new QGroupBox(tr("Modo Embarque"), Panel2);
    auto *m = new QGridLayout(grpModoEmbarque);
    rbEmbarqueLeitor = new QRadioButton(tr("Leitor"), grpModoEmbarque);
    // The panel opens in scanner mode.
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

    // clicked fires only on a user action, not on setChecked, and only the scale option is
    // connected. Choosing the scanner option starts nothing here.
    connect(rbEmbarqueBalanca, &QRadioButton::clicked, this,
            ui::guarded([this] { m_estacao->pesagem().rbEmbarqueBalancaClick(); }));
    connect(B_Confirma, &QPushButton::clicked, this,
            ui::guarded([this] { m_estacao->pesagem().B_ConfirmaClick(); }));
    connect(B_Desativa, &QPushButton::clicked, this,
            ui::guarded([this] { m_estacao->pesagem().B_DesativaClick(); }));
    // toggled also fires on changes made in code. When EntradaLeitura reports the pallet state,
    // ligaLeitura sets this box under a QSignalBlocker, so that report does not come back through
    // here.
    connect(cbLeituraDePallets, &QCheckBox::toggled, this, ui::guarded([this] {
                m_estacao->setLeituraDePallets(cbLeituraDePallets->isChecked());
            }));
    return Panel2;
}

// Builds the orders box. Its grid shows the station's order data, with every role supplied by
// estiloPedido, and its two buttons run the station's release-for-billing and warehouse-file
// actions.
QWidget *TF_ExpedicaoNovoDetalhe::montaPedidos()
{
    GroupBox2 = new QGroupBox(tr("Pedidos "), this);
    auto *l = new QVBoxLayout(GroupBox2);
    l->setContentsMargins(4, 4, 4, 4);
    DBGrid2 = grade(GroupBox2, "DBGrid2");
    m_modeloPedidos = new ui::GridModel(&m_estacao->gradePedidos());
    m_modeloPedidos->setColumns({
        {QStringLiteral("ORDEM_CARREGAMENTO"), tr("Ordem"), {}, Qt::AlignRight},
        {QStringLiteral("NUMERO_PEDIDO"), tr("Número Pedido"), {}, Qt::AlignRight},
        {QStringLiteral("CODIGO_CLIENTE"), tr("Código"), {}, Qt::AlignRight},
        {QStringLiteral("CLIENTE"), tr("Cliente"), {}},
        {QStringLiteral("REPRESENTANTE"), tr("Representante"), {}},
    });
    m_modeloPedidos->styleHook = [this](int row, int, int role) {
        return m_estacao->estiloPedido(row, role);
    };
    m_modeloPedidos->bindView(DBGrid2);
    // Column 3, the customer name, takes up any spare width.
    DBGrid2->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    l->addWidget(DBGrid2, 1);
    auto *botoes = new QHBoxLayout;
    // The release button sits in its own frame, panel_liberarfaturamento, so that frame can be
    // shown or hidden apart from the import button.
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
    // Both buttons go through executa with an entry from acoesEstacao rather than calling the
    // station directly.
    connect(b_liberar_faturamento, &QPushButton::clicked, this,
            ui::guarded([this] { executa(acoesEstacao().liberarFaturamento); }));
    connect(SpnArquivoArmazem, &QPushButton::clicked, this,
            ui::guarded([this] { executa(acoesEstacao().arquivoArmazem); }));
    return GroupBox2;
}

// Builds the products area. It holds the barcode field and read counter, a hidden import progress
// bar, and the hidden traceability row with the manual and label-reading checks and the carcass
// field. Below these is the item grid, with a hidden composition box beside it. The products box
// gets three parts of the width and the composition box two once it is shown.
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
    // The counter starts with six zeros.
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
    // Edit_CarcacaExit reads this row's visibility, and panelManual's, through isVisibleTo to set
    // the traceability flags. Hiding or showing these frames therefore changes how a carcass code
    // is handled.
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
    // The carcass field stays read-only until CheckBoxManualClick unlocks it for typing.
    Edit_Carcaca->setReadOnly(true);
    pr->addWidget(Edit_Carcaca, 1);
    panel_rastreabilidade->hide();
    l->addWidget(panel_rastreabilidade);

    DBGrid1 = grade(GroupBox3, "DBGrid1");
    m_modeloItens = new ui::GridModel(&m_estacao->gradeItens());
    m_modeloItens->setColumns({
        {QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), {}},
        {QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição"), {}},
        {QStringLiteral("TIPO_UNIDADE"), tr("Unid."), {}},
        {QStringLiteral("PESADO"), tr("Expedido"), {}, Qt::AlignRight},
        {QStringLiteral("QUANTIDADE_PEDIDO"), tr("Pedido"), {}, Qt::AlignRight},
        {QStringLiteral("RESTANTE"), tr("Restante"), {}, Qt::AlignRight},
        {QStringLiteral("QUANTIDADE_TOTAL"), tr("Qtde Total"), QLatin1String(kFormatoContagem),
         Qt::AlignRight},
        {QStringLiteral("PESO_TOTAL"), tr("Peso Total"), QLatin1String(kFormatoPeso),
         Qt::AlignRight},
    });
    // Columns 3 to 5 (Expedido, Pedido and Restante) take their display text from textoItem,
    // looked up by that column's field. For example, column 4 asks textoItem(row,
    // "QUANTIDADE_PEDIDO"). Every other role of those columns, including colours, and every role
    // of the other columns comes from estiloItem.
    m_modeloItens->styleHook = [this](int row, int col, int role) -> QVariant {
        if (role == Qt::DisplayRole && col >= 3 && col <= 5)
            return m_estacao->textoItem(row, m_modeloItens->columns()[col].field);
        return m_estacao->estiloItem(row, role);
    };
    m_modeloItens->bindView(DBGrid1);
    // The description column takes up any spare width.
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    l->addWidget(DBGrid1, 1);
    al->addWidget(GroupBox3, 3);

    GB_Composicao = new QGroupBox(tr(" Composição "), area);
    auto *cl = new QVBoxLayout(GB_Composicao);
    cl->setContentsMargins(4, 4, 4, 4);
    DBGrid3 = grade(GB_Composicao, "DBGrid3");
    m_modeloComposicao = new ui::GridModel(&m_estacao->gradeComposicao());
    // QUANTIDADE_EXPEDIDO is bound twice, under Expedido and under Qtde Total, so both columns
    // show the same value.
    m_modeloComposicao->setColumns({
        {QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), {}},
        {QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição"), {}},
        {QStringLiteral("QUANTIDADE_PEDIDO"), tr("Pedido"), QStringLiteral(",0"), Qt::AlignRight},
        {QStringLiteral("QUANTIDADE_EXPEDIDO"), tr("Expedido"), QStringLiteral(",0"),
         Qt::AlignRight},
        {QStringLiteral("QUANTIDADE_RESTANTE"), tr("Restante"), QStringLiteral(",0"),
         Qt::AlignRight},
        {QStringLiteral("QUANTIDADE_EXPEDIDO"), tr("Qtde Total"), QStringLiteral(",0"),
         Qt::AlignRight},
        {QStringLiteral("TOTAL_PESO"), tr("Peso Total"), QStringLiteral(",0.000"), Qt::AlignRight},
    });
    m_modeloComposicao->styleHook = [this](int row, int, int role) {
        return m_estacao->estiloComposicao(row, role);
    };
    m_modeloComposicao->bindView(DBGrid3);
    DBGrid3->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    cl->addWidget(DBGrid3);
    // The composition box starts hidden and takes no space until it is shown.
    GB_Composicao->hide();
    al->addWidget(GB_Composicao, 2);

    // Uppercases whatever is typed, pasted or scanned. The setText call raises textChanged again,
    // but the second pass finds the text already uppercase and stops there. setText does not raise
    // textEdited, so the typing lock in ligaLeitura is not restarted. Any non-empty text hides the
    // Etiqueta Expedida banner built in montaTotais.
    connect(EditCodBarra, &QLineEdit::textChanged, this, ui::guarded([this] {
                const QString t = EditCodBarra->text();
                const QString maiusculo = t.toUpper();
                if (maiusculo != t)
                    EditCodBarra->setText(maiusculo);
                if (!t.isEmpty())
                    pnlEtiquetaExpedida->hide();
            }));
    connect(btnContador, &QPushButton::clicked, this, ui::guarded([this] { btnContadorClick(); }));
    return area;
}

// Builds the colour key for the grid states: one bold label per state, styled like the rows it
// describes.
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
        // Every entry adds bold to its own style, so each style string must end with a semicolon.
        x->setStyleSheet(estilo + QStringLiteral(" font-weight: bold;"));
        l->addWidget(x);
    }
    l->addStretch();
    return p;
}

// Builds the totals strip. It holds an order box with ordered and shipped columns, a vehicle box
// with capacity, loaded and remaining, a shipment-list total box, and a hidden green Etiqueta
// Expedida banner. All value labels start empty.
QWidget *TF_ExpedicaoNovoDetalhe::montaTotais()
{
    auto *p = new QFrame(this);
    p->setObjectName(QStringLiteral("Panel3"));
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(6, 0, 6, 4);
    // Puts the title in column 0 and the value in column 1 of row r. The title label has no parent
    // until addWidget places it in the layout's widget. When rotulo is given, it receives that
    // title label.
    auto linha = [](QGridLayout *g, int r, const QString &titulo, QLabel *valor,
                    QLabel **rotulo = nullptr) {
        auto *t = new QLabel(titulo);
        g->addWidget(t, r, 0);
        g->addWidget(valor, r, 1);
        if (rotulo)
            *rotulo = t;
    };
    gbPedido = new QGroupBox(tr("Pedido"), p);
    auto *gp = new QGridLayout(gbPedido);
    // The loop writes through pointers to the members, so each of the five order labels is created
    // in place.
    for (QLabel **x : {&lblPedidoUnidade, &lblPedidoPeso, &lblPedidoPesadoUnidade,
                       &lblPedidoPesadoPeso, &lblPedidoPesoTotal})
        *x = valorTotal(gbPedido);
    // Row 0 holds the column headers. Rows 1 and 2 pair the ordered and shipped figures for units
    // and net weight.
    gp->addWidget(new QLabel(tr("Pedido"), gbPedido), 0, 1);
    gp->addWidget(new QLabel(tr("Expedido"), gbPedido), 0, 2);
    gp->addWidget(new QLabel(tr("Unidade"), gbPedido), 1, 0);
    gp->addWidget(lblPedidoUnidade, 1, 1);
    gp->addWidget(lblPedidoPesadoUnidade, 1, 2);
    gp->addWidget(new QLabel(tr("Peso Líquido"), gbPedido), 2, 0);
    gp->addWidget(lblPedidoPeso, 2, 1);
    gp->addWidget(lblPedidoPesadoPeso, 2, 2);
    gp->addWidget(new QLabel(tr("Peso Total"), gbPedido), 3, 0);
    // Peso Total has a value only under Expedido, so its Pedido cell stays empty.
    gp->addWidget(lblPedidoPesoTotal, 3, 2);
    l->addWidget(gbPedido, 2);

    gbPlaca = new QGroupBox(tr("Placa "), p);
    auto *gv = new QGridLayout(gbPlaca);
    lblCapacidade = valorTotal(gbPlaca);
    lblCarregado = valorTotal(gbPlaca);
    lblRestante = valorTotal(gbPlaca);
    linha(gv, 0, tr("Capacidade"), lblCapacidade);
    // Only the Carregado title is kept, in lblCarregadoTitulo, so its text can be changed later.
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
    // The banner starts hidden. The barcode field's change handler hides it again whenever new
    // text arrives.
    pnlEtiquetaExpedida->hide();
    l->addWidget(pnlEtiquetaExpedida, 1);
    return p;
}

} // namespace station
