#pragma once

#include "acoes_console.h"
#include "estacao.h"
#include "forms.h"
#include "pesagem_estacao.h"

#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;
class QTimer;
class QToolButton;

namespace devices {
class LeitorSerial;
}

namespace ui {
class GridModel;
}

namespace station {

class OperadorQt;
class PortaLeitorSerial;

// Station commands of later features; an empty entry says plainly it is not available yet.
struct AcoesEstacao
{
    std::function<void(class TF_ExpedicaoNovoDetalhe &)> impressora, estoqueFisico, encerraItem,
        estornar, palletsGanchos, etiquetaCliente, paralisacao, ultimaEtiqueta, liberarFaturamento,
        arquivoArmazem;
};
AcoesEstacao &acoesEstacao();

// Fills the console's hooks so "Detalhes" opens the station on the console that asks (and,
// until the taxpayer query is part of this build, refuses a romaneio that needs it).
void registrarEstacao();

// The loading station window: shows the station's logic and forwards its events to it.
class TF_ExpedicaoNovoDetalhe : public ui::TF_Single_Form
{
    Q_OBJECT
public:
    // The station on the shared connection for the romaneio of the console's snapshot;
    // portaEscolhida hears of the printer port the operator chooses here (the console that
    // opened the station keeps it). The operator seam defaults to the product's windows;
    // tests pass their own.
    TF_ExpedicaoNovoDetalhe(data::Database &db, const ContextoConsole &contexto,
                            romaneio::PortaImpressoraEscolhida portaEscolhida = {},
                            Operador *operador = nullptr, QWidget *parent = nullptr);
    ~TF_ExpedicaoNovoDetalhe() override;

    Estacao &estacao() { return *m_estacao; }

    // Runs the opening sequence (on show). A database error is shown and the window stays
    // open with what was loaded.
    void FormShow() override;
    // Handles the station's keys; true when the key was the station's.
    bool FormKeyDown(QKeyEvent *e);
    bool previewKey(QWidget *foco, QKeyEvent *e) override;
    void B_SairClick() override;
    void SpeedButton1Click();
    // The port settings of the scale ("&Balança") and of the serial scanner ("&Leitor").
    void B_Porta_BalancaClick();
    void B_PortaClick();
    void btnContadorClick();

    // Reading (expedicao_novo_detalhe_leitura.cpp): the reading field and the carcass field
    // handed to the station's entry paths when they are left (Enter or Tab keep the focus
    // for the next code), the hand-typing lock, the serial scanner, the manual buttons and
    // the shipped boxes of an item.
    void EditCodBarraExit();
    void Edit_CarcacaExit();
    // A key typed (or a paste) into the reading field by an operator who may not type codes
    // starts the 620 ms lock (TimerLeitorUSB), after which the field is emptied.
    void EditCodBarraKeyPress();
    void TimerLeitorUSBTimer();
    void CheckBoxManualClick();
    // Opens the terminal's serial scanner when it is closed; a port that cannot open leaves
    // the station usable and the status bar says which port failed.
    void abrirConexaoLeitor();
    void B_ManualClick();
    void b_detalheClick();
    void DBGrid1DblClick();

    // tool bar (B_Sair and the pop-up menu come with the base window)
    QToolButton *b_detalhe = nullptr, *SpeedButton1 = nullptr, *b_impressora = nullptr,
                *B_EstoqueFisico = nullptr, *B_Manual = nullptr, *B_Encerra = nullptr,
                *B_Processo = nullptr, *btnPalletsGanchos = nullptr, *btnEtiquetaCliente = nullptr,
                *B_Porta_Balanca = nullptr, *B_Porta = nullptr, *B_Paralisacao = nullptr,
                *B_UltimaEtiqueta = nullptr;
    // weighing panel
    QFrame *Panel2 = nullptr;
    QLabel *lblRomaneio = nullptr, *lblRegiao = nullptr, *lblPlaca = nullptr;
    QLineEdit *NumEdit3 = nullptr, *NumEdit1 = nullptr, *NumEdit4 = nullptr;
    QToolButton *SpeedButton3 = nullptr, *SpeedButton2 = nullptr;
    QDateEdit *AdrockDateTimeEdit1 = nullptr;
    QDoubleSpinBox *NumEdit2 = nullptr, *nedtFatorPesagem = nullptr;
    QCheckBox *chktarafixa = nullptr;
    QLabel *Label18 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr;
    QLabel *LedConfirma = nullptr, *LblPesoConfirmado = nullptr,
           *label_pesagem_desativada = nullptr;
    QLabel *lblF2 = nullptr;
    QPushButton *B_Confirma = nullptr, *B_Desativa = nullptr;
    QGroupBox *grpModoEmbarque = nullptr;
    QRadioButton *rbEmbarqueLeitor = nullptr, *rbEmbarqueBalanca = nullptr;
    QComboBox *cmbBalanca = nullptr, *DBLookupLinhaProducao = nullptr;
    QLabel *lblLinha = nullptr;
    QCheckBox *cbImprimeEtqAut = nullptr, *cbPesaAutomatico = nullptr,
              *cbImprimeEtiquetaCliente = nullptr, *cbLeituraDePallets = nullptr;
    QPlainTextEdit *memoObservacao = nullptr;
    QWidget *pesagemControles = nullptr;
    // reversal bar, orders, products, composition
    QFrame *pnlEstorno = nullptr;
    QGroupBox *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GB_Composicao = nullptr;
    QTableView *DBGrid2 = nullptr, *DBGrid1 = nullptr, *DBGrid3 = nullptr;
    QFrame *panel_liberarfaturamento = nullptr;
    QPushButton *b_liberar_faturamento = nullptr, *SpnArquivoArmazem = nullptr;
    QFrame *Panel5 = nullptr;
    QLabel *lblCodBarra = nullptr;
    QLineEdit *EditCodBarra = nullptr;
    QFrame *pnlContador = nullptr;
    QLabel *txtContador = nullptr;
    QPushButton *btnContador = nullptr;
    QProgressBar *pnlImportacao = nullptr;
    QFrame *panel_rastreabilidade = nullptr, *panelManual = nullptr;
    QCheckBox *CheckBoxManual = nullptr, *CheckBox_LerEtiqueta = nullptr;
    QLineEdit *Edit_Carcaca = nullptr;
    // totals
    QGroupBox *gbPedido = nullptr, *gbPlaca = nullptr, *gbRomaneio = nullptr;
    QLabel *lblPedidoUnidade = nullptr, *lblPedidoPeso = nullptr, *lblPedidoPesadoUnidade = nullptr,
           *lblPedidoPesadoPeso = nullptr, *lblPedidoPesoTotal = nullptr;
    QLabel *lblCapacidade = nullptr, *lblCarregado = nullptr, *lblCarregadoTitulo = nullptr,
           *lblRestante = nullptr;
    QLabel *lblRomaneioUnidade = nullptr, *lblRomaneioLiquido = nullptr,
           *lblRomaneioBruto = nullptr;
    QFrame *pnlEtiquetaExpedida = nullptr;
    QTimer *TimerEtiquetaLida = nullptr, *TmrPesoConfirmado = nullptr;
    QTimer *TimerLeitorUSB = nullptr;
    devices::LeitorSerial *ComPortLeitor = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    // the weighing switch of a scale read through a file, and the scale search's progress
    QPushButton *b_Liga = nullptr;
    QProgressBar *pbDeteccao = nullptr;

    ui::GridModel *modeloPedidos() const { return m_modeloPedidos; }
    ui::GridModel *modeloItens() const { return m_modeloItens; }
    ui::GridModel *modeloComposicao() const { return m_modeloComposicao; }

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void montaBarra();
    QWidget *montaPesagem();
    QWidget *montaPedidos();
    QWidget *montaProdutos();
    QWidget *montaLegenda();
    QWidget *montaTotais();
    void aplicaAparencia();
    void atualizaTotais();
    void atualizaPedido();
    void mostraProduto();
    void executa(const std::function<void(TF_ExpedicaoNovoDetalhe &)> &acao);
    void F2Click();
    void ligaLeitura();
    bool teclaLeitura(QWidget *foco, QKeyEvent *e);
    bool eventoLeitura(QObject *o, QEvent *e);
    // The weighing (expedicao_novo_detalhe_balanca.cpp).
    void montaBalanca();
    void aplicaPainelPesagem();
    void focaCampo(CampoPesagem c);
    bool filtroPesagem(QObject *o, QEvent *e);
    // An item of the pop-up menu by its name (the name of its button); none when absent.
    QAction *acaoMenu(const char *nome) const;

    ContextoConsole m_contexto; // what the console gave when it opened the station
    qlonglong m_romaneio;
    std::unique_ptr<OperadorQt> m_operadorQt;
    std::unique_ptr<Estacao> m_estacao;
    ui::GridModel *m_modeloPedidos = nullptr;
    ui::GridModel *m_modeloItens = nullptr;
    ui::GridModel *m_modeloComposicao = nullptr;
    std::unique_ptr<PortaLeitorSerial> m_portaLeitor;
    bool m_carcacaEditada = false; // the carcass field holds a code not handed over yet
    QList<QPair<QLabel *, QString>> m_titulosLeituras; // "Peso Bruto", "Tara", "Líquido"
    QLabel *m_rotuloCarcaca = nullptr;
};

} // namespace station
