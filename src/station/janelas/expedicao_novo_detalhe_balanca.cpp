// The station window's weighing: the reading modes, the scale choice, the read-outs and the
// stable-weight lamp, the weighing switch, the panel's inputs and the port settings buttons.
// The window shows PesagemEstacao and forwards its events there.

#include "expedicao_novo_detalhe.h"

#include "dialogo_porta.h"
#include "guard.h"
#include "pesagem_estacao.h"
#include "qt_prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace station {

namespace {
// Writing only when the text differs leaves a field that already shows the panel's value
// untouched, so reapplying the panel does not move the caret of an operator typing in it
// (QLineEdit::setText puts the caret at the end).
void textoSeDiferente(QLineEdit *e, const QString &t)
{
    if (e->text() != t)
        e->setText(t);
}
} // namespace

// Must run after the weighing panel's widgets exist. It assumes that the cell at row 3, column 0
// of pesagemControles' grid holds the read-outs' layout. The switch and the search bar go into
// that cell hidden, and aplicaPainelPesagem decides when they appear.
void TF_ExpedicaoNovoDetalhe::montaBalanca()
{
    PesagemEstacao &p = m_estacao->pesagem();
    // the switch of a scale read through a file, and the scale search's progress, next to
    // the read-outs
    auto *grade = qobject_cast<QGridLayout *>(pesagemControles->layout());
    QLayout *leituras = grade ? grade->itemAtPosition(3, 0)->layout() : nullptr;
    b_Liga = new QPushButton(tr("Liga"), pesagemControles);
    b_Liga->setObjectName(QStringLiteral("b_Liga"));
    b_Liga->setCheckable(true);
    b_Liga->setAutoDefault(false);
    b_Liga->hide();
    pbDeteccao = new QProgressBar(pesagemControles);
    pbDeteccao->setObjectName(QStringLiteral("pbDeteccao"));
    pbDeteccao->setMaximumWidth(260);
    pbDeteccao->hide();
    if (leituras) {
        // the read-outs' captions, which switching the weighing off blanks
        for (int i = 0; i < leituras->count(); ++i) {
            // The value labels, the lamp and the disabled notice are skipped, so only the captions
            // are remembered with their original text. aplicaPainelPesagem blanks these captions
            // while the weighing is off and puts the remembered text back when it is on.
            auto *l = qobject_cast<QLabel *>(leituras->itemAt(i)->widget());
            if (l && l != Label22 && l != Label23 && l != Label24 && l != LedConfirma &&
                l != LblPesoConfirmado && l != label_pesagem_desativada)
                m_titulosLeituras.append({l, l->text()});
        }
        leituras->addWidget(b_Liga);
        leituras->addWidget(pbDeteccao);
    }
    // The carcass caption is the label with no buddy whose text is "Carcaça"; if several match,
    // the last one found is kept. The panel may later give it another text.
    for (QLabel *l : panel_rastreabilidade->findChildren<QLabel *>())
        if (l->buddy() == nullptr && l->text() == tr("Carcaça"))
            m_rotuloCarcaca = l;
    LblPesoConfirmado->hide();

    // These three connections carry the station's news to the window, so their context is the
    // window; the inputs below use the weighing object as context instead.
    connect(&p, &PesagemEstacao::painelMudou, this, ui::guarded([this] { aplicaPainelPesagem(); }));
    connect(&p, &PesagemEstacao::foco, this, ui::guarded([this](CampoPesagem c) { focaCampo(c); }));
    connect(&p, &PesagemEstacao::pesoConfirmado, this, ui::guarded([this] {
        LblPesoConfirmado->show();
        TmrPesoConfirmado->start();
    }));
    // The inputs speak to the station's weighing: when the station goes with the window, they
    // fall silent (leaving a field while the window closes must not reach it).
    connect(rbEmbarqueLeitor, &QRadioButton::clicked, &p,
            ui::guarded([this] { m_estacao->pesagem().rbEmbarqueLeitorClick(); }));
    connect(cmbBalanca, &QComboBox::activated, &p,
            ui::guarded([this](int linha) { m_estacao->pesagem().cmbBalancaClick(linha); }));
    connect(b_Liga, &QPushButton::clicked, &p,
            ui::guarded([this](bool ligado) { m_estacao->pesagem().liga(ligado); }));
    connect(cbPesaAutomatico, &QCheckBox::toggled, &p,
            ui::guarded([this](bool m) { m_estacao->pesagem().setPesaAutomatico(m); }));
    connect(cbImprimeEtqAut, &QCheckBox::toggled, &p,
            ui::guarded([this](bool m) { m_estacao->pesagem().setImprimeEtiqueta(m); }));
    // A click on any of the four boxes calls the same station handler. A click on the first two
    // also reaches the toggled connections above, so one click on them makes two calls into the
    // weighing.
    for (QCheckBox *caixa :
         {cbImprimeEtqAut, cbPesaAutomatico, cbImprimeEtiquetaCliente, cbLeituraDePallets})
        connect(caixa, &QCheckBox::clicked, &p,
                ui::guarded([this] { m_estacao->pesagem().cbLeituraDePalletsClick(); }));
    connect(NumEdit1, &QLineEdit::editingFinished, &p,
            ui::guarded([this] { m_estacao->pesagem().NumEdit1Exit(NumEdit1->text()); }));
    connect(NumEdit4, &QLineEdit::editingFinished, &p,
            ui::guarded([this] { m_estacao->pesagem().NumEdit4Exit(NumEdit4->text()); }));
    connect(NumEdit3, &QLineEdit::editingFinished, &p,
            ui::guarded([this] { m_estacao->pesagem().produtoInformado(NumEdit3->text()); }));
    connect(NumEdit2, &QDoubleSpinBox::editingFinished, &p,
            ui::guarded([this] { m_estacao->pesagem().NumEdit2Exit(NumEdit2->value()); }));
    connect(nedtFatorPesagem, &QDoubleSpinBox::editingFinished, &p, ui::guarded([this] {
                m_estacao->pesagem().nedtFatorPesagemExit(nedtFatorPesagem->value());
            }));
    connect(SpeedButton2, &QToolButton::clicked, &p,
            ui::guarded([this] { m_estacao->pesagem().pesquisaLote(); }));
    connect(SpeedButton3, &QToolButton::clicked, &p,
            ui::guarded([this] { m_estacao->pesagem().pesquisaProduto(); }));
    // The lot and product fields are filtered so filtroPesagem can report when they gain focus and
    // can turn F3 into a search.
    for (QWidget *w : {static_cast<QWidget *>(NumEdit1), static_cast<QWidget *>(NumEdit3)})
        w->installEventFilter(this);
    // The panel is drawn once here, so it shows the weighing's state before the first painelMudou
    // arrives.
    aplicaPainelPesagem();
}

// Objects other than the two fields return false, so their events go on untouched.
bool TF_ExpedicaoNovoDetalhe::filtroPesagem(QObject *o, QEvent *e)
{
    if (o != NumEdit1 && o != NumEdit3)
        return false;
    PesagemEstacao &p = m_estacao->pesagem();
    if (e->type() == QEvent::FocusIn) {
        ui::guard([&] {
            if (o == NumEdit1)
                p.NumEdit1Enter();
            else
                p.NumEdit3Enter();
        });
        // Focus-in is only reported, not consumed, so the field still takes the focus.
        return false;
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F3) {
        ui::guard([&] {
            if (o == NumEdit1)
                p.pesquisaLote();
            else
                p.pesquisaProduto();
        });
        // F3 is consumed, so the field never sees the key.
        return true;
    }
    return false;
}

// Redraws the whole weighing panel from the station's current PainelPesagem. It is safe to call
// repeatedly, because fields that already hold the value are not rewritten.
void TF_ExpedicaoNovoDetalhe::aplicaPainelPesagem()
{
    const PainelPesagem &pp = m_estacao->pesagem().painel();
    Label22->setText(pp.bruto);
    Label23->setText(pp.tara);
    Label24->setText(pp.liquido);
    LedConfirma->setProperty("ligado", pp.lampada);
    LedConfirma->setStyleSheet(pp.lampada
                                   ? QStringLiteral("background: #20d020; border-radius: 7px;")
                                   : QStringLiteral("background: #404040; border-radius: 7px;"));
    B_Confirma->setEnabled(pp.lampada);
    B_Desativa->setText(pp.desativada ? tr("Ativar - F6") : tr("Desativar - F6"));
    B_Desativa->setStyleSheet(pp.desativada ? QStringLiteral("color: blue;")
                                            : QStringLiteral("color: red;"));
    B_Desativa->setIcon(
        style()->standardIcon(pp.desativada ? QStyle::SP_MediaPlay : QStyle::SP_MediaStop));
    label_pesagem_desativada->setText(pp.desativada ? tr("Pesagem Desativada") : QString());
    for (const auto &[rotulo, texto] : m_titulosLeituras)
        rotulo->setText(pp.desativada ? QString() : texto);
    // A negative ultimaEtiqueta leaves the button as it is. A value of 1 enables it, and 0 (or
    // anything above 1) disables it. For example, -1 keeps the button's current state and 0 greys
    // it out.
    if (pp.ultimaEtiqueta >= 0)
        B_UltimaEtiqueta->setEnabled(pp.ultimaEtiqueta == 1);
    textoSeDiferente(NumEdit1, pp.lote);
    textoSeDiferente(NumEdit4, pp.pecas);
    if (NumEdit2->value() != pp.taraInformada)
        NumEdit2->setValue(pp.taraInformada);
    // An invalid production date leaves the editor's date alone rather than clearing it.
    if (pp.dataProducao.isValid() && AdrockDateTimeEdit1->date() != pp.dataProducao)
        AdrockDateTimeEdit1->setDate(pp.dataProducao);
    // The switch shows only when the station's appearance and the panel both allow it.
    b_Liga->setVisible(m_estacao->aparencia().bLigaVisivel && pp.bLigaVisivel);
    b_Liga->setEnabled(pp.bLigaHabilitado);
    b_Liga->setChecked(pp.bLigaLigado);
    b_Liga->setText(pp.bLigaLigado ? tr("Desliga") : tr("Liga"));
    // A total of zero hides the bar. With a total of 4 and a current value of 1, the bar shows a
    // quarter filled, with the port being tried in its text.
    pbDeteccao->setVisible(pp.deteccaoTotal > 0);
    if (pp.deteccaoTotal > 0) {
        pbDeteccao->setRange(0, pp.deteccaoTotal);
        pbDeteccao->setValue(pp.deteccaoAtual);
        pbDeteccao->setFormat(tr("Procurando a balança: %1").arg(pp.deteccaoPorta));
    }
    // In scale mode the panel can only tick these boxes and hide the manual panel. Nothing here
    // unticks them or shows the panel again, so a later panel without these flags leaves them as
    // they were.
    if (!m_estacao->modoLeitor()) {
        rbEmbarqueBalanca->setChecked(true);
        if (pp.lerEtiquetaMarcada)
            CheckBox_LerEtiqueta->setChecked(true);
        if (m_rotuloCarcaca && !pp.rotuloCarcaca.isEmpty())
            m_rotuloCarcaca->setText(pp.rotuloCarcaca);
        if (pp.manualCarcaca) {
            CheckBoxManual->setChecked(true);
            panelManual->hide();
        }
    }
}

// A hidden or disabled target is ignored, so the focus stays where it is rather than landing on a
// widget the operator cannot use.
void TF_ExpedicaoNovoDetalhe::focaCampo(CampoPesagem c)
{
    QWidget *w = nullptr;
    switch (c) {
    case CampoPesagem::Produto:
        w = NumEdit3;
        break;
    case CampoPesagem::Lote:
        w = NumEdit1;
        break;
    case CampoPesagem::CodBarra:
        w = EditCodBarra;
        break;
    case CampoPesagem::Carcaca:
        w = Edit_Carcaca;
        break;
    }
    if (w && w->isVisibleTo(this) && w->isEnabled())
        w->setFocus();
}

// Does nothing when the weighing refuses port changes. The new settings are stored only when the
// dialog is accepted, so a cancel keeps the old port.
void TF_ExpedicaoNovoDetalhe::B_Porta_BalancaClick()
{
    PesagemEstacao &p = m_estacao->pesagem();
    if (!p.podeConfigurarPortaBalanca())
        return;
    TF_ConfiguracaoPorta dialogo(tr("Porta da Balança"), p.configuracaoPortaBalanca(), this);
    if (ui::runModal(dialogo) == QDialog::Accepted)
        p.gravaConfiguracaoPortaBalanca(dialogo.configuracao());
}

// Works the same way as the scale button, but for the serial scanner's port.
void TF_ExpedicaoNovoDetalhe::B_PortaClick()
{
    PesagemEstacao &p = m_estacao->pesagem();
    if (!p.podeConfigurarPortaLeitor())
        return;
    TF_ConfiguracaoPorta dialogo(tr("Porta do Leitor"), p.configuracaoPortaLeitor(), this);
    if (ui::runModal(dialogo) == QDialog::Accepted)
        p.gravaConfiguracaoPortaLeitor(dialogo.configuracao());
}

} // namespace station
