/*
 * A modal question dialog for the shipping station. A Pergunta chooses which of nine panels is
 * current in a stacked layout; clicking an option button stores that button's tag in m_tag and
 * accepts. All panels are built every time, and ID, the window height and the first-focused button
 * follow from the chosen panel. Two bars below the panels can show the product and the ordered,
 * shipped, minimum and maximum quantities. The Detalhes button opens a second dialog with two
 * grids over a DetalheEtiquetas, which is opened the first time that dialog is shown.
 */
#include "mensagem_expedicao.h"

#include "database.h"
#include "detalhe_etiqueta.h"
#include "formato.h"
#include "grid_model.h"
#include "guard.h"
#include "qt_prompter.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableView>
#include <QVBoxLayout>

namespace station {

namespace {
constexpr int kLarguraJanela = 760;
constexpr int kLarguraPainelBarra = 180;

// An empty format falls back to "0", so a context without a format still yields a number.
QString numero(double v, const QString &formato)
{
    return data::formatar(QVariant(v), formato.isEmpty() ? QStringLiteral("0") : formato);
}

// Fills all four slots of rotulos with sunken labels 180 wide; with 2 spacing and margins they
// take 4*180+3*2+4 = 730 of the 760 window width, and the stretch keeps them at the left.
QFrame *barra(QWidget *parent, QLabel *(&rotulos)[4], const QString &nome)
{
    auto *f = new QFrame(parent);
    f->setObjectName(nome);
    f->setFrameShape(QFrame::StyledPanel);
    auto *l = new QHBoxLayout(f);
    l->setContentsMargins(2, 1, 2, 1);
    l->setSpacing(2);
    for (auto &r : rotulos) {
        r = new QLabel(f);
        r->setFixedWidth(kLarguraPainelBarra);
        r->setFrameShape(QFrame::Panel);
        r->setFrameShadow(QFrame::Sunken);
        l->addWidget(r);
    }
    l->addStretch();
    return f;
}
} // namespace

// The plain message is 180 high, or 250 when it uses the long style or shows the Detalhes button;
// the final return covers a value outside the listed panels.
int TF_MensagemExpedicaoNovo::altura(const Pergunta &p)
{
    switch (p.painel) {
    case Painel::Mensagem:
        return (p.estiloLongo || p.detalhes) ? 250 : 180;
    case Painel::LimiteExcedido:
        return 320;
    case Painel::EncerrarItem:
        return 250;
    case Painel::TrocaProduto:
        return 280;
    case Painel::Liberacao:
        return 280;
    case Painel::OpcaoPeso:
        return 320;
    case Painel::DiferencaProduto:
        return 240;
    case Painel::CargaMaxima:
        return 320;
    case Painel::ArquivoComErros:
        return 320;
    }
    return 250;
}

TF_MensagemExpedicaoNovo::TF_MensagemExpedicaoNovo(const Pergunta &pergunta, data::Database *db,
                                                   QWidget *parent)
    : QDialog(parent), m_p(pergunta), m_db(db)
{
    setObjectName(QStringLiteral("F_MensagemExpedicaoNovo"));
    setWindowTitle(tr("Mensagem"));
    // a dialog without border icons: the operator answers with an option
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // ID is the panel's enum value, except that ArquivoComErros is forced to 8.
    ID = m_p.painel == Painel::ArquivoComErros ? 8 : int(m_p.painel);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    m_pilha = new QStackedLayout;
    raiz->addLayout(m_pilha, 1);

    // message panel
    PanelMsg = new QFrame(this);
    PanelMsg->setObjectName(QStringLiteral("PanelMsg"));
    PanelMsg->setFocusPolicy(Qt::StrongFocus);
    auto *msg = new QVBoxLayout(PanelMsg);
    CaptionMsg = new QLabel(PanelMsg);
    CaptionMsg->setObjectName(QStringLiteral("CaptionMsg"));
    CaptionMsg->setAlignment(Qt::AlignCenter);
    CaptionMsg->setWordWrap(true);
    Label14 = new QLabel(PanelMsg);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setWordWrap(true);
    Label14->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel *l : {CaptionMsg, Label14}) {
        QFont f = l->font();
        // A non-positive tamanhoFonte, such as 0, falls back to 12 points for both labels.
        f.setPointSize(m_p.tamanhoFonte > 0 ? m_p.tamanhoFonte : 12);
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: #c00000;"));
    }
    msg->addWidget(CaptionMsg, 1);
    msg->addWidget(Label14, 1);
    pnlDetalhes = new QFrame(PanelMsg);
    pnlDetalhes->setObjectName(QStringLiteral("pnlDetalhes"));
    auto *det = new QHBoxLayout(pnlDetalhes);
    det->setContentsMargins(0, 0, 0, 0);
    det->addStretch();
    btnDetalhesEtiqueta = new QPushButton(tr("&Detalhes"), pnlDetalhes);
    btnDetalhesEtiqueta->setObjectName(QStringLiteral("btnDetalhesEtiqueta"));
    btnDetalhesEtiqueta->setAutoDefault(false);
    det->addWidget(btnDetalhesEtiqueta);
    msg->addWidget(pnlDetalhes);
    connect(btnDetalhesEtiqueta, &QPushButton::clicked, this,
            ui::guarded([this] { btnDetalhesEtiquetaClick(); }));
    // Only one of the two labels is ever shown: the long style uses the left-aligned Label14, and
    // otherwise the centered caption holds the text.
    if (m_p.estiloLongo) {
        CaptionMsg->clear();
        CaptionMsg->hide();
        Label14->setText(m_p.texto);
    } else {
        CaptionMsg->setText(m_p.texto);
        Label14->hide();
    }
    // The Detalhes row appears only when the question carries details, which also makes altura
    // return 250.
    pnlDetalhes->setVisible(m_p.detalhes);
    m_pilha->addWidget(PanelMsg);

    // The limit panel's title names weight or quantity according to peso, while its three tags
    // stay 1, 2 and 3.
    const bool peso = m_p.peso;
    PanelMsgOpcao =
        painelOpcoes(peso ? tr("O peso desse produto ultrapassou o limite máximo! ")
                          : tr("A quantidade desse produto ultrapassou o limite máximo! "),
                     {{tr("Não aceita o produto e Continua ?"), 1},
                      {tr("Não aceita o produto e Encerra ?"), 2},
                      {tr("Aceita o produto e Encerra ?"), 3}},
                     tr("Opções :"));
    PanelMsgEncerrar = painelOpcoes(tr("O peso desse produto atingiu o limite mínimo ! "),
                                    {{tr("Deseja Continuar ?"), 0}, {tr("Deseja Encerrar ?"), 1}});
    PanelMsgTroca = painelOpcoes(
        tr("Este produto não pertence a este Pedido !"),
        {{tr("Deseja Cancelar ?"), 0}, {tr("Deseja substituir este produto por outro ?"), 1}});
    PanelMsgLiberacao = painelOpcoes(
        tr("A quantidade total desse produto já foi atingida !"),
        {{tr("Deseja Cancelar ?"), 0}, {tr("Deseja liberar expedição deste produto ?"), 1}});
    // Tags are fixed, not positions: without exibeNaoAceitaEncerra the panel offers tags 1 and 3,
    // and "Aceita" still answers 3.
    QList<QPair<QString, int>> opcoesPeso{{tr("Não aceita o produto e Continua ?"), 1}};
    if (m_p.exibeNaoAceitaEncerra)
        opcoesPeso.append({tr("Não aceita o produto e Encerra ?"), 2});
    opcoesPeso.append({tr("Aceita o produto e Continua ?"), 3});
    PanelOpcaoPeso =
        painelOpcoes(tr("Peso menor que o mínimo ou maior que o máximo permitido! "), opcoesPeso);
    PanelMsgDiferenca = painelOpcoes(tr("O produto lido na etiqueta é diferente do informado"),
                                     {{tr("Retorna"), 0}});
    PanelOpcaoCargaMaxima = painelOpcoes(tr("Peso da carga atingiu a Capacidade do veículo"),
                                         {{tr("Voltar"), 1}, {tr("Liberar carga"), 2}});
    pnlPanelMsgImportaArquivo =
        painelOpcoes(tr("O Arquivo importado possue erros !"),
                     {{tr("Exibir relatório de erros ?"), 1}, {tr("Cancelar operação ?"), 2}});
    // The option panels get their object names here because painelOpcoes leaves them unnamed.
    const QList<QPair<QFrame *, const char *>> nomes{
        {PanelMsgOpcao, "PanelMsgOpcao"},
        {PanelMsgEncerrar, "PanelMsgEncerrar"},
        {PanelMsgTroca, "PanelMsgTroca"},
        {PanelMsgLiberacao, "PanelMsgLiberacao"},
        {PanelOpcaoPeso, "PanelOpcaoPeso"},
        {PanelMsgDiferenca, "PanelMsgDiferenca"},
        {PanelOpcaoCargaMaxima, "PanelOpcaoCargaMaxima"},
        {pnlPanelMsgImportaArquivo, "pnlPanelMsgImportaArquivo"}};
    for (const auto &n : nomes)
        n.first->setObjectName(QLatin1String(n.second));

    // This starts at the plain message, so a panel value that is not listed still shows PanelMsg.
    QWidget *visivel = PanelMsg;
    switch (m_p.painel) {
    case Painel::Mensagem:
        visivel = PanelMsg;
        break;
    case Painel::LimiteExcedido:
        visivel = PanelMsgOpcao;
        break;
    case Painel::EncerrarItem:
        visivel = PanelMsgEncerrar;
        break;
    case Painel::TrocaProduto:
        visivel = PanelMsgTroca;
        break;
    case Painel::Liberacao:
        visivel = PanelMsgLiberacao;
        break;
    case Painel::OpcaoPeso:
        visivel = PanelOpcaoPeso;
        break;
    case Painel::DiferencaProduto:
        visivel = PanelMsgDiferenca;
        break;
    case Painel::CargaMaxima:
        visivel = PanelOpcaoCargaMaxima;
        break;
    case Painel::ArquivoComErros:
        visivel = pnlPanelMsgImportaArquivo;
        break;
    }
    m_pilha->setCurrentWidget(visivel);
    // the option each panel offers first is the one that records nothing
    const QList<QPushButton *> botoes = visivel->findChildren<QPushButton *>();
    // PanelMsg gets no initial button even though it holds btnDetalhesEtiqueta, so showEvent
    // focuses the panel frame itself.
    m_inicial = (visivel == PanelMsg || botoes.isEmpty()) ? nullptr : botoes.first();

    BarProduto = barra(this, barraProduto, QStringLiteral("BarProduto"));
    BarQuantidade = barra(this, barraQuantidade, QStringLiteral("BarQuantidade"));
    raiz->addWidget(BarProduto);
    raiz->addWidget(BarQuantidade);
    // The bars are always created and laid out; without comBarras their labels stay empty.
    if (m_p.comBarras)
        preencheBarras();

    // The size is fixed, for example 760 by 320 for the weight-option panel.
    setFixedSize(kLarguraJanela, altura(m_p));
}

// Needs m_pilha to exist, because each panel is added to it here; only the limit panel passes a
// subtitle.
QFrame *TF_MensagemExpedicaoNovo::painelOpcoes(const QString &titulo,
                                               const QList<QPair<QString, int>> &opcoes,
                                               const QString &subtitulo)
{
    auto *p = new QFrame(this);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(24, 12, 24, 12);
    auto *t = new QLabel(titulo, p);
    t->setWordWrap(true);
    t->setAlignment(Qt::AlignCenter);
    QFont f = t->font();
    f.setPointSize(16);
    f.setBold(true);
    t->setFont(f);
    t->setStyleSheet(QStringLiteral("color: #c00000;"));
    l->addWidget(t);
    if (!subtitulo.isEmpty()) {
        auto *s = new QLabel(subtitulo, p);
        QFont fs = s->font();
        fs.setPointSize(12);
        fs.setBold(true);
        s->setFont(fs);
        l->addWidget(s);
    }
    for (const auto &o : opcoes) {
        auto *b = new QPushButton(o.first, p);
        // The tag is kept as a dynamic property so that opcao can find a button by the answer it
        // records.
        b->setProperty("tag", o.second);
        // Enter (a scanner's end of code) must never choose an option
        b->setAutoDefault(false);
        b->setDefault(false);
        QFont fb = b->font();
        fb.setPointSize(13);
        b->setFont(fb);
        b->setMinimumHeight(34);
        l->addWidget(b);
        // The tag is captured by value, so each button writes its own answer to m_tag before the
        // dialog is accepted.
        connect(b, &QPushButton::clicked, this, ui::guarded([this, tag = o.second] {
                    m_tag = tag;
                    accept();
                }));
    }
    l->addStretch();
    m_pilha->addWidget(p);
    return p;
}

// Searches only the current panel and skips buttons without a tag, such as Detalhes; for example,
// it returns null for tag 2 on the weight panel when exibeNaoAceitaEncerra is off.
QPushButton *TF_MensagemExpedicaoNovo::opcao(int tag) const
{
    for (QPushButton *b : painelVisivel()->findChildren<QPushButton *>())
        if (b->property("tag").isValid() && b->property("tag").toInt() == tag)
            return b;
    return nullptr;
}

QWidget *TF_MensagemExpedicaoNovo::painelVisivel() const
{
    return m_pilha->currentWidget();
}

void TF_MensagemExpedicaoNovo::preencheBarras()
{
    const BarraProduto &b = m_p.barra;
    barraProduto[0]->setText(tr(" Código : ") + b.codigo);
    barraProduto[1]->setText(tr(" Produto : ") + b.produto);
    // Weight always uses ",0.000", while the quantity bar uses the context's own format.
    barraProduto[2]->setText(tr(" Peso : ") + numero(b.peso, QStringLiteral(",0.000")));
    // An invalid date leaves only the caption, with no text after it.
    barraProduto[3]->setText(tr(" Data : ") + (b.data.isValid()
                                                   ? b.data.toString(QStringLiteral("dd/MM/yyyy"))
                                                   : QString()));
    const ContextoMensagem &c = m_p.contexto;
    barraQuantidade[0]->setText(tr(" Quantia Pedida : ") + numero(c.pedida, c.formato));
    barraQuantidade[1]->setText(tr(" Quantia Expedida : ") + numero(c.expedida, c.formato));
    barraQuantidade[2]->setText(tr(" Quantia Mínima : ") + numero(c.minima, c.formato));
    barraQuantidade[3]->setText(tr(" Quantia Máxima : ") + numero(c.maxima, c.formato));
}

void TF_MensagemExpedicaoNovo::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Focus is set after the base show handling, so it lands on the option that records nothing,
    // or on the message frame.
    if (m_inicial)
        m_inicial->setFocus();
    else
        PanelMsg->setFocus();
}

void TF_MensagemExpedicaoNovo::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // only a plain message and the product-change question close on Enter (the
        // latter with its safe choice); elsewhere a scanner's Enter is ignored
        if (m_p.painel == Painel::Mensagem || m_p.painel == Painel::TrocaProduto)
            reject();
        // The key is accepted on every panel and the base handler is skipped, so QDialog's own
        // Enter handling never presses a button.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TF_MensagemExpedicaoNovo::btnDetalhesEtiquetaClick()
{
    // Without a database the Detalhes button does nothing.
    if (!m_db)
        return;
    TF_MensagemExpedicaoNovoDetalheEtiqueta detalhe(*m_db, m_p.fifo, this);
    ui::runModal(detalhe);
    // Whatever holds focus is cleared once the details dialog closes.
    if (QWidget *f = focusWidget())
        f->clearFocus();
}

// ---- details of the older labels ------------------------------------------------------------

TF_MensagemExpedicaoNovoDetalheEtiqueta::TF_MensagemExpedicaoNovoDetalheEtiqueta(
    data::Database &db, const DetalheFifo &fifo, QWidget *parent)
    : QDialog(parent), m_detalhe(new DetalheEtiquetas(db, fifo, this))
{
    setObjectName(QStringLiteral("F_MensagemExpedicaoNovoDetalheEtiqueta"));
    setWindowTitle(tr("Detalhes das Etiquetas"));
    resize(640, 420);
    auto *l = new QVBoxLayout(this);
    auto *grades = new QHBoxLayout;
    gradeDatas = new QTableView(this);
    gradeEtiquetas = new QTableView(this);
    // Each grid reads one of the detail's queries: dates with their label count and total weight
    // on the left, and single labels with their weight on the right.
    auto *modeloDatas = new ui::GridModel(&m_detalhe->qryEtiqueta, this);
    modeloDatas->setColumns(
        {{QStringLiteral("DATA"), tr("Data"), QStringLiteral("dd/mm/yyyy")},
         {QStringLiteral("QTDE_ETIQUETA"), tr("Qtde Etiqueta"), QStringLiteral(",0")},
         {QStringLiteral("PESO_TOTAL"), tr("Peso Total"), QStringLiteral(",0.000")}});
    modeloDatas->bindView(gradeDatas);
    auto *modeloEtiquetas = new ui::GridModel(&m_detalhe->qryEtiquetaDetalhe, this);
    modeloEtiquetas->setColumns({{QStringLiteral("ETIQUETA"), tr("Etiqueta"), {}},
                                 {QStringLiteral("PESO"), tr("Peso"), QStringLiteral(",0.000")}});
    modeloEtiquetas->bindView(gradeEtiquetas);
    for (QTableView *g : {gradeDatas, gradeEtiquetas}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->verticalHeader()->hide();
        g->horizontalHeader()->setStretchLastSection(true);
        grades->addWidget(g);
    }
    l->addLayout(grades, 1);
    auto *rodape =
        new QLabel(tr("*Não estão sendo consideradas etiquetas com Data Validade vencida"), this);
    rodape->setStyleSheet(QStringLiteral("color: #c00000;"));
    l->addWidget(rodape);
    auto *fechar = new QPushButton(tr("&Fechar"), this);
    fechar->setAutoDefault(false);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(fechar, 0, Qt::AlignRight);
}

TF_MensagemExpedicaoNovoDetalheEtiqueta::~TF_MensagemExpedicaoNovoDetalheEtiqueta() = default;

void TF_MensagemExpedicaoNovoDetalheEtiqueta::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The m_aberto flag makes only the first show open the queries; later show events, such as
    // after a minimize, leave them as they are.
    if (!m_aberto) {
        m_aberto = true;
        ui::guard([this] { m_detalhe->abrir(); });
    }
}

} // namespace station
