/*
 * Two modal windows for the station's printing: one previews and prints the customer label of the
 * current order, the other picks the label printer port. When the label window is shown, it reads
 * the client and order from the station's current order row. It shows the box number field only
 * when layoutPedeNumeroCaixa asks for it. The preview is rebuilt from the same
 * PedidoDialogoEtiqueta that OK hands to imprimeEtiquetaClienteDialogo. The printer window applies
 * each port choice to the station at once and writes the chosen port when it closes, and
 * registrarImpressaoEstacao installs both windows as station actions.
 */
#include "janelas_etiqueta_cliente.h"

#include "configuracao_portas.h"
#include "db_error.h"
#include "estacao.h"
#include "etiqueta_cliente.h"
#include "expedicao_novo_detalhe.h"
#include "guard.h"
#include "janelas_impressao.h"
#include "qt_prompter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace station {

TF_ExpedicaoNovoImprimeEtiquetaCliente::TF_ExpedicaoNovoImprimeEtiquetaCliente(Estacao &estacao,
                                                                               QWidget *parent)
    : ui::TF_Single_Form5(parent), m_estacao(estacao)
{
    setObjectName(QStringLiteral("F_ExpedicaoNovoImprimeEtiquetaCliente"));
    setWindowTitle(tr("Impressão Etiquetas Cliente"));
    auto *barra = Panel_ToolBar;
    B_OK = barra->adicionaBotao(QStringLiteral("B_OK"), tr("&OK"),
                                tr("Imprime a etiqueta do cliente"), QStyle::SP_DialogOkButton);
    B_Previa = barra->adicionaBotao(QStringLiteral("B_Previa"), tr("&Visualizar"),
                                    tr("Mostra a etiqueta como será impressa"),
                                    QStyle::SP_FileDialogContentsView);
    btnCarregarGRF =
        barra->adicionaBotao(QStringLiteral("btnCarregarGRF"), tr("&Carregar GRF"),
                             tr("Envia imagens GRF para a impressora"), QStyle::SP_DriveHDIcon);
    connect(B_OK, &QToolButton::clicked, this, ui::guarded([this] { B_OKClick(); }));
    connect(B_Previa, &QToolButton::clicked, this, ui::guarded([this] { atualizaPrevia(); }));
    connect(btnCarregarGRF, &QToolButton::clicked, this,
            ui::guarded([this] { btnCarregarGRFClick(); }));

    auto *dados = new QGroupBox(this);
    auto *form = new QFormLayout(dados);
    lblCliente = new QLabel(dados);
    lblPedido = new QLabel(dados);
    form->addRow(tr("Cliente"), lblCliente);
    form->addRow(tr("Pedido"), lblPedido);
    lbl_numEtiqueta = new QLabel(tr("Número Etiqueta"), dados);
    edtNumeroEtiqueta = new QLineEdit(dados);
    edtNumeroEtiqueta->setObjectName(QStringLiteral("edtNumeroEtiqueta"));
    form->addRow(lbl_numEtiqueta, edtNumeroEtiqueta);
    snQuantidadeEtiqueta = new QSpinBox(dados);
    snQuantidadeEtiqueta->setObjectName(QStringLiteral("snQuantidadeEtiqueta"));
    // The range starts at 1, so a request always asks for at least one label, and 9999 caps what
    // can be typed.
    snQuantidadeEtiqueta->setRange(1, 9999);
    snQuantidadeEtiqueta->setValue(1);
    form->addRow(tr("Qtde Etiqueta"), snQuantidadeEtiqueta);
    layoutCliente()->addWidget(dados);

    auto *previa = new QGroupBox(tr("Prévia da etiqueta"), this);
    auto *lp = new QVBoxLayout(previa);
    memoPrevia = new QPlainTextEdit(previa);
    memoPrevia->setObjectName(QStringLiteral("memoPrevia"));
    memoPrevia->setReadOnly(true);
    memoPrevia->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memoPrevia->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lp->addWidget(memoPrevia);
    layoutCliente()->addWidget(previa, 1);
    // This uses editingFinished rather than textChanged, so the preview is built once per typed
    // number instead of on every keystroke.
    connect(edtNumeroEtiqueta, &QLineEdit::editingFinished, this,
            ui::guarded([this] { atualizaPrevia(); }));
    // A spin box emits valueChanged on every step, so each arrow click rebuilds the preview.
    connect(snQuantidadeEtiqueta, &QSpinBox::valueChanged, this,
            ui::guarded([this] { atualizaPrevia(); }));
    resize(640, 520);
}

void TF_ExpedicaoNovoImprimeEtiquetaCliente::FormShow()
{
    TF_Single_Form5::FormShow();
    const Estacao &e = m_estacao;
    lblCliente->setText(
        QStringLiteral("%1 - %2").arg(e.atual(e.Q_Pedidos(), "CODIGO_CLIENTE").toString(),
                                      e.atual(e.Q_Pedidos(), "CLIENTE").toString()));
    lblPedido->setText(e.atual(e.Q_Pedidos(), "NUMERO_PEDIDO").toString());
    // Visibility is decided again on every show from the station's layout; atualizaPrevia and
    // B_OKClick read it back through isVisibleTo to know whether the number counts.
    const bool numero = layoutPedeNumeroCaixa(m_estacao);
    lbl_numEtiqueta->setVisible(numero);
    edtNumeroEtiqueta->setVisible(numero);
    if (numero)
        edtNumeroEtiqueta->setFocus();
    // This runs last because the preview depends on the labels and the number field's visibility
    // set just above.
    atualizaPrevia();
}

void TF_ExpedicaoNovoImprimeEtiquetaCliente::atualizaPrevia()
{
    // isVisibleTo(this) reports the field as visible relative to the window even before the window
    // itself is on screen, which is the case when FormShow calls this.
    PedidoDialogoEtiqueta pedido{edtNumeroEtiqueta->isVisibleTo(this), edtNumeroEtiqueta->text(),
                                 snQuantidadeEtiqueta->value()};
    // A whitespace-only number such as "  " counts as empty, so nothing is built until a real
    // number is typed.
    if (pedido.numeroVisivel && pedido.numeroCaixa.trimmed().isEmpty()) {
        memoPrevia->setPlainText(tr("Informe o número da etiqueta para ver a etiqueta."));
        return;
    }
    // a preview that cannot be filled says why, in its place; nothing is printed
    try {
        const EtiquetaClienteMontada m =
            montaEtiquetaCliente(m_estacao, parametrosDialogoEtiqueta(m_estacao, pedido));
        // The station state takes precedence over the built result: even when montaEtiquetaCliente
        // returned labels, the preview only says none is printed in this reading.
        if (m_estacao.estado.EtiquetaClienteUnica)
            memoPrevia->setPlainText(tr("A etiqueta do cliente não é impressa nesta leitura."));
        else if (m.etiquetas.empty())
            memoPrevia->setPlainText(
                tr("O Comando SQL do layout %1 não retornou nenhuma etiqueta.").arg(m.idLayout));
        else
            memoPrevia->setPlainText(m.etiquetas.front().texto);
    } catch (const data::DbError &d) {
        // A lost connection goes up to the caller, while any other database error is shown as text
        // in the preview.
        if (d.connectionLost())
            throw;
        memoPrevia->setPlainText(data::exceptionText(d));
    } catch (const data::Abort &) {
        // An abort leaves the preview empty, with no message.
        memoPrevia->clear();
    } catch (const std::exception &x) {
        memoPrevia->setPlainText(data::exceptionText(x));
    }
}

void TF_ExpedicaoNovoImprimeEtiquetaCliente::B_OKClick()
{
    PedidoDialogoEtiqueta pedido{edtNumeroEtiqueta->isVisibleTo(this), edtNumeroEtiqueta->text(),
                                 snQuantidadeEtiqueta->value()};
    // The window closes only when printing returns normally; any exception keeps it open with the
    // operator's input.
    try {
        imprimeEtiquetaClienteDialogo(m_estacao, pedido);
    } catch (...) {
        edtNumeroEtiqueta->setText(pedido.numeroCaixa); // cleared when the box was not found
        throw;
    }
    close();
}

void TF_ExpedicaoNovoImprimeEtiquetaCliente::btnCarregarGRFClick()
{
    // The layouts are prepared before the GRF window opens on the station's database.
    preparaLayoutsGrf(m_estacao);
    impressao::TF_ImpressaoEtiquetaInternaGRF grf(m_estacao.database(), this);
    ui::runModal(grf);
}

TF_ExpedicaoNovoDetalheImpressora::TF_ExpedicaoNovoDetalheImpressora(Estacao &estacao,
                                                                     QWidget *parent)
    : ui::TF_Single_Form5(parent), m_estacao(estacao)
{
    setObjectName(QStringLiteral("F_ExpedicaoNovoDetalheImpressora"));
    setWindowTitle(tr("Impressora"));
    const impressao::GrupoPorta g = impressao::grupoPorta(
        this, tr("Porta Impressora"),
        {QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("LPT1"),
         QStringLiteral("LPT2"), QStringLiteral("LPT3"), QStringLiteral("COM1"),
         QStringLiteral("COM2"), QStringLiteral("COM3")});
    ComboBox1 = g.ComboBox1;
    lblSignificado = g.lblSignificado;
    layoutCliente()->addWidget(g.grupo);
    connect(ComboBox1, &QComboBox::currentTextChanged, this,
            ui::guarded([this](const QString &t) { ComboBox1Change(t); }));
    resize(420, 160);
}

void TF_ExpedicaoNovoDetalheImpressora::FormShow()
{
    TF_Single_Form5::FormShow();
    const QString porta = m_estacao.estado.porta_impressora;
    // If the stored port differs from the current text and matches an item, this emits
    // currentTextChanged, so ComboBox1Change also runs with the same port; the next line sets the
    // meaning for the case where it does not.
    ComboBox1->setCurrentText(porta);
    lblSignificado->setText(impressao::descricaoPorta(porta));
}

void TF_ExpedicaoNovoDetalheImpressora::ComboBox1Change(const QString &texto)
{
    // the next label goes there, from this station and from the console that opened it
    m_estacao.escolhePortaImpressora(texto);
    lblSignificado->setText(impressao::descricaoPorta(texto));
}

void TF_ExpedicaoNovoDetalheImpressora::closeEvent(QCloseEvent *e)
{
    // The port written is whatever the station holds at closing, which is the last choice made in
    // the combo.
    ui::guard([this] { impressao::gravaPortaEstacao(m_estacao.estado.porta_impressora); });
    TF_Single_Form5::closeEvent(e);
}

void registrarImpressaoEstacao()
{
    AcoesEstacao &acoes = acoesEstacao();
    acoes.impressora = [](TF_ExpedicaoNovoDetalhe &w) {
        TF_ExpedicaoNovoDetalheImpressora janela(w.estacao(), &w);
        ui::runModal(janela);
    };
    acoes.etiquetaCliente = [](TF_ExpedicaoNovoDetalhe &w) {
        // The action does nothing while the detail window's customer-label button is hidden.
        if (!w.btnEtiquetaCliente->isVisibleTo(&w))
            return;
        TF_ExpedicaoNovoImprimeEtiquetaCliente janela(w.estacao(), &w);
        ui::runModal(janela);
    };
}

void sincronizaCamposPesagem(TF_ExpedicaoNovoDetalhe &w)
{
    bool ok = false;
    // The pieces count is parsed with the current locale; text that does not parse, including an
    // empty field, leaves ok false and sends 0 pieces.
    const double pecas = QLocale().toDouble(w.NumEdit4->text(), &ok);
    // The date goes with its visible and enabled flags, so the station receives both the date and
    // whether the window offers it.
    w.estacao().defineCamposPesagem(
        w.AdrockDateTimeEdit1->date(), w.AdrockDateTimeEdit1->isVisibleTo(&w),
        w.AdrockDateTimeEdit1->isEnabled(), ok ? pecas : 0, w.NumEdit2->value());
}

} // namespace station
