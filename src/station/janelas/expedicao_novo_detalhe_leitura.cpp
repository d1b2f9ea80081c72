// The station window's reading: the reading field and the carcass field handed to the
// station's entry paths, the hand-typing lock, the serial scanner, the manual buttons and
// the shipped boxes of an item. Wiring only: the paths' rules are EntradaLeitura's.

#include "expedicao_novo_detalhe.h"

#include "configuracao_leitor.h"
#include "entrada_leitura.h"
#include "expedicao_novo_detalhe_itens.h"
#include "guard.h"
#include "keyboard.h"
#include "leitor_serial.h"
#include "porta_leitor_serial.h"
#include "qt_prompter.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace station {

namespace {
Q_LOGGING_CATEGORY(lcLeitura, "expedicao.estacao.leitura")

// A keyboard-wedge scanner ends each code with Enter (or Tab).
bool fimDeCodigo(const QKeyEvent *e)
{
    if (e->modifiers() & ~Qt::KeypadModifier)
        return false;
    return ui::ehEnter(e) || e->key() == Qt::Key_Tab;
}

// Leaving a field by a click or the keyboard hands its code over; a dialog or another
// window taking the focus does not.
bool saidaDoCampo(const QEvent *e)
{
    const auto motivo = static_cast<const QFocusEvent *>(e)->reason();
    return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason &&
           motivo != Qt::MenuBarFocusReason;
}
} // namespace

void TF_ExpedicaoNovoDetalhe::ligaLeitura()
{
    EntradaLeitura &entrada = m_estacao->entrada();

    TimerLeitorUSB = new QTimer(this);
    TimerLeitorUSB->setObjectName(QStringLiteral("TimerLeitorUSB"));
    TimerLeitorUSB->setInterval(620);
    TimerLeitorUSB->setSingleShot(true);
    connect(TimerLeitorUSB, &QTimer::timeout, this, ui::guarded([this] { TimerLeitorUSBTimer(); }));
    EditCodBarra->installEventFilter(this);
    // every change the operator makes (a key, a paste, a drop) counts as typing
    connect(EditCodBarra, &QLineEdit::textEdited, this,
            ui::guarded([this] { EditCodBarraKeyPress(); }));
    Edit_Carcaca->installEventFilter(this);
    connect(Edit_Carcaca, &QLineEdit::textEdited, this, [this] { m_carcacaEditada = true; });

    // the station's serial scanner, and its bell for the decision dialog
    ComPortLeitor = new devices::LeitorSerial(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    m_portaLeitor = std::make_unique<PortaLeitorSerial>(*ComPortLeitor, m_estacao.get());
    m_estacao->setPortaLeitor(m_portaLeitor.get());
    connect(
        ComPortLeitor, &devices::LeitorSerial::pacote, this,
        ui::guarded([this](const QString &p) { m_estacao->entrada().ComDataPacket1Packet(p); }));
    connect(
        ComPortLeitor, &devices::LeitorSerial::falhou, this,
        ui::guarded([this](const QString &motivo) {
            StatusBar1->showMessage(
                tr("Leitor serial: a porta %1 falhou (%2).").arg(ComPortLeitor->porta(), motivo));
        }));

    // what the entry paths leave in the fields
    connect(&entrada, &EntradaLeitura::limpaCodBarra, this, ui::guarded([this] {
        TimerLeitorUSB->stop();
        EditCodBarra->clear();
    }));
    connect(&entrada, &EntradaLeitura::focaCodBarra, this, ui::guarded([this] {
        if (EditCodBarra->isVisibleTo(this) && EditCodBarra->isEnabled())
            EditCodBarra->setFocus();
    }));
    connect(&entrada, &EntradaLeitura::carcaca, this, ui::guarded([this](const QString &t) {
        Edit_Carcaca->setText(t);
        m_carcacaEditada = false;
    }));
    connect(&entrada, &EntradaLeitura::focaCarcaca, this, ui::guarded([this] {
        if (Edit_Carcaca->isVisibleTo(this) && Edit_Carcaca->isEnabled())
            Edit_Carcaca->setFocus();
    }));
    connect(&entrada, &EntradaLeitura::leituraDePalletsMarcada, this,
            ui::guarded([this](bool marcada) {
                const QSignalBlocker bloqueio(cbLeituraDePallets);
                cbLeituraDePallets->setChecked(marcada);
            }));
    connect(&entrada, &EntradaLeitura::pecasMudaram, this, ui::guarded([this](double pecas) {
        NumEdit4->setText(QString::number(pecas, 'f', 0));
    }));
    connect(NumEdit4, &QLineEdit::textChanged, this, [this](const QString &t) {
        bool ok = false;
        const double pecas = t.trimmed().toDouble(&ok);
        m_estacao->entrada().setPecas(ok ? pecas : 0);
    });
    connect(CheckBoxManual, &QCheckBox::clicked, this,
            ui::guarded([this] { CheckBoxManualClick(); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, ui::guarded([this] { DBGrid1DblClick(); }));
}

bool TF_ExpedicaoNovoDetalhe::teclaLeitura(QWidget *foco, QKeyEvent *e)
{
    if (!fimDeCodigo(e))
        return false;
    if (foco == EditCodBarra) {
        ui::guard([this] { EditCodBarraExit(); });
        if (EditCodBarra->isVisibleTo(this) && EditCodBarra->isEnabled())
            EditCodBarra->setFocus();
        return true;
    }
    if (foco == Edit_Carcaca && !Edit_Carcaca->isReadOnly()) {
        ui::guard([this] { Edit_CarcacaExit(); });
        return true;
    }
    return false;
}

bool TF_ExpedicaoNovoDetalhe::eventoLeitura(QObject *o, QEvent *e)
{
    // Enter and Tab reach the fields here when no key preview took them first
    if ((o == EditCodBarra || o == Edit_Carcaca) && e->type() == QEvent::KeyPress &&
        teclaLeitura(static_cast<QWidget *>(o), static_cast<QKeyEvent *>(e)))
        return true;
    if (o == EditCodBarra) {
        if (e->type() == QEvent::FocusOut && saidaDoCampo(e))
            ui::guard([this] { EditCodBarraExit(); });
    } else if (o == Edit_Carcaca && e->type() == QEvent::FocusOut && saidaDoCampo(e) &&
               m_carcacaEditada) {
        ui::guard([this] { Edit_CarcacaExit(); });
    }
    return false;
}

void TF_ExpedicaoNovoDetalhe::EditCodBarraExit()
{
    // the code is taken: the lock has nothing left to erase
    TimerLeitorUSB->stop();
    const QString texto = EditCodBarra->text();
    EditCodBarra->clear();
    if (texto.trimmed().isEmpty())
        return;
    m_estacao->entrada().EditCodBarraExit(texto);
}

void TF_ExpedicaoNovoDetalhe::Edit_CarcacaExit()
{
    m_carcacaEditada = false;
    EntradaLeitura &entrada = m_estacao->entrada();
    entrada.setTiraRastreabilidade(panel_rastreabilidade->isVisibleTo(this),
                                   CheckBoxManual->isChecked(), !panelManual->isVisibleTo(this));
    entrada.Edit_CarcacaExit(Edit_Carcaca->text());
}

void TF_ExpedicaoNovoDetalhe::EditCodBarraKeyPress()
{
    if (m_estacao->estado.CODBAR_MANUAL_EXPEDICAO == 1)
        return;
    // a scanner delivers the whole code and its Enter well within the lock; a person does not
    if (!TimerLeitorUSB->isActive())
        TimerLeitorUSB->start();
}

void TF_ExpedicaoNovoDetalhe::TimerLeitorUSBTimer()
{
    TimerLeitorUSB->stop();
    EditCodBarra->clear();
}

void TF_ExpedicaoNovoDetalhe::CheckBoxManualClick()
{
    const bool manual = CheckBoxManual->isChecked();
    const bool serial = m_estacao->estado.TIPO_LEITOR == u"S";
    m_estacao->entrada().setManualCarcaca(manual);
    Edit_Carcaca->setReadOnly(!manual);
    Edit_Carcaca->setBackgroundRole(manual ? QPalette::Base : QPalette::Button);
    Edit_Carcaca->setAutoFillBackground(true);
    if (manual) {
        Edit_Carcaca->clear();
        m_carcacaEditada = false;
        // typed codes only: the scanner rests while the operator types
        if (serial && ComPortLeitor->conectado())
            ComPortLeitor->fechar();
    } else if (serial && !ComPortLeitor->conectado()) {
        abrirConexaoLeitor();
    }
    Edit_Carcaca->setFocus();
}

void TF_ExpedicaoNovoDetalhe::abrirConexaoLeitor()
{
    if (ComPortLeitor->conectado())
        return;
    const QVariantMap &terminal = m_estacao->leitorTerminal();
    if (terminal.value(QStringLiteral("PORTA_LEITOR")).toString().trimmed().isEmpty()) {
        m_estacao->decisao().exibeMensagem(
            QStringLiteral("\r\n") +
                tr("É necessário configurar a porta do Leitor no Parâmetros de Produção! "),
            20, true);
        return;
    }
    // the installer's settings file, when it has the scanner's section, has the last word
    const devices::ConfiguracaoLeitor c = configuracaoLeitor(terminal);
    if (!ComPortLeitor->abrir(c)) {
        // the station stays usable without its scanner; the operator sees which port failed
        StatusBar1->showMessage(tr("Leitor serial: não foi possível abrir a porta %1 (%2).")
                                    .arg(c.porta, ComPortLeitor->erro()));
        qCWarning(lcLeitura) << "scanner port" << c.porta
                             << "did not open:" << ComPortLeitor->erro();
        return;
    }
    StatusBar1->showMessage(tr("Leitor serial na porta %1.").arg(c.porta));
}

void TF_ExpedicaoNovoDetalhe::B_ManualClick()
{
    bool ok = false;
    const double pecas = NumEdit4->text().trimmed().toDouble(&ok);
    m_estacao->entrada().setPecas(ok ? pecas : 0);
    m_estacao->entrada().B_ManualClick();
}

void TF_ExpedicaoNovoDetalhe::b_detalheClick()
{
    if (!b_detalhe->isEnabled())
        return;
    const QVariant item = m_estacao->atual(m_estacao->Q_Itens(), "SEQUENCIAL_ITEM_PEDIDO");
    if (item.isNull())
        return;
    m_estacao->entrada().ativaDescarteNulos();
    {
        TF_ExpedicaoNovoDetalheItens janela(
            m_estacao->database(), item.toLongLong(),
            m_estacao->atual(m_estacao->Q_Itens(), "RESTANTE").toDouble(),
            m_estacao->atual(m_estacao->Q_Itens(), "TIPO_UNIDADE_MEDIDA").toString() == u"U", this);
        ui::runModal(janela);
    }
    if (ComPortLeitor->conectado())
        m_estacao->entrada().limpaBufferLeitor();
}

void TF_ExpedicaoNovoDetalhe::DBGrid1DblClick()
{
    if (b_detalhe->isEnabled())
        b_detalhe->click();
}

} // namespace station
