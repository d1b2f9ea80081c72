#pragma once

#include "forms.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;

namespace station {

class Estacao;

// "Impressão Etiquetas Cliente": the customer label of the current order printed on demand,
// with a preview of the first label as it will print, and the GRF image packages.
class TF_ExpedicaoNovoImprimeEtiquetaCliente : public ui::TF_Single_Form5
{
    Q_OBJECT
public:
    TF_ExpedicaoNovoImprimeEtiquetaCliente(Estacao &estacao, QWidget *parent = nullptr);
    void FormShow() override;
    void B_OKClick();
    void btnCarregarGRFClick();
    // Fills the label again and shows its first label (or why it cannot be filled).
    void atualizaPrevia();

    QLabel *lblCliente = nullptr, *lblPedido = nullptr;
    QLabel *lbl_numEtiqueta = nullptr;
    QLineEdit *edtNumeroEtiqueta = nullptr;
    QSpinBox *snQuantidadeEtiqueta = nullptr;
    QPlainTextEdit *memoPrevia = nullptr;
    QToolButton *B_OK = nullptr, *btnCarregarGRF = nullptr, *B_Previa = nullptr;

private:
    Estacao &m_estacao;
};

// "Impressora": the station's label printer port. The choice holds at once for the next label
// (the station tells the console that opened it) and is remembered in PORT.INI when the window
// closes.
class TF_ExpedicaoNovoDetalheImpressora : public ui::TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ExpedicaoNovoDetalheImpressora(Estacao &estacao, QWidget *parent = nullptr);
    void FormShow() override;
    void ComboBox1Change(const QString &texto);

    QComboBox *ComboBox1 = nullptr;
    QLabel *lblSignificado = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    Estacao &m_estacao;
};

// Fills the station's printing commands: "Impressora" and "Etiqueta Cliente".
void registrarImpressaoEstacao();

class TF_ExpedicaoNovoDetalhe;
// The weighing panel's "Produção", "Peças" and "Tara" as the window shows them, for the
// labels the station's logic prints; the window calls it whenever they change.
void sincronizaCamposPesagem(TF_ExpedicaoNovoDetalhe &w);

} // namespace station
