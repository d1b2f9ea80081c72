#pragma once

#include "forms.h"
#include "impressao_grf.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QTableWidget;
class QTabWidget;
class QToolButton;

namespace data {
class Database;
}

namespace impressao {

// "Porta Impressão": the printer of the GRF image packages, remembered in its own section of
// PORT.INI (the station's label printer keeps its own).
class TF_PortaImpressao : public ui::TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_PortaImpressao(QWidget *parent = nullptr);
    void FormShow() override;
    void B_OKClick();

    QComboBox *ComboBox1 = nullptr;
    QToolButton *B_OK = nullptr;
    QLabel *lblSignificado = nullptr; // what the port name means on this machine
};

// "Impressão Etiquetas GRF": the image packages of the layouts in use (key 99), pre-selected
// when a layout needs them, sent to the GRF printer with a log row per file.
class TF_ImpressaoEtiquetaInternaGRF : public ui::TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaInternaGRF(data::Database &db, QWidget *parent = nullptr);
    void FormShow() override;
    void B_SairClick() override;
    void B_EnviarClick();
    void B_PortaClick();
    // Marks all, none, or the other ones.
    void marca(int como);
    QList<qlonglong> selecionados() const;

    QTabWidget *paginas = nullptr;
    QTableWidget *gradePacotes = nullptr, *gradeLayouts = nullptr, *gradeEnvios = nullptr;
    QToolButton *B_Enviar = nullptr, *B_Porta = nullptr, *B_MarcaTodos = nullptr,
                *B_DesmarcaTodos = nullptr, *B_Inverte = nullptr;

private:
    void carregaEnvios();
    data::Database &m_db;
};

// A plain description of a port for the port dialogs: "Fila de impressão padrão do CUPS",
// "Dispositivo /dev/usb/lp0", the refusal's reason ...
QString descricaoPorta(const QString &nome);

// The port group of the port dialogs, titled: an editable list of the older port names given
// (any other name may be typed) and, under it, what the chosen name means on this machine.
struct GrupoPorta
{
    QGroupBox *grupo = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLabel *lblSignificado = nullptr;
};
GrupoPorta grupoPorta(QWidget *pai, const QString &titulo, const QStringList &nomes);

} // namespace impressao
