/*
 * Builds the two GRF printing dialogs. One chooses and stores the printer port. The other lists
 * the packages, the layouts of key 99 and the send log, and sends the checked packages.
 * descricaoPorta and grupoPorta give the port chooser an editable list and a line that explains
 * the typed name. The package dialog fills its three grids in FormShow, reads the stored port when
 * sending, and clears key 99 of QUARN.CLAUSULA_IN when closed through B_SairClick.
 */
#include "janelas_impressao.h"

#include "configuracao_portas.h"
#include "db_error.h"
#include "global_library.h"
#include "guard.h"
#include "porta_impressora.h"
#include "prompter.h"
#include "qt_prompter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace impressao {

// Describes the port as interpretaPorta reads it, so the user sees what a typed name will be taken
// as.
QString descricaoPorta(const QString &nome)
{
    const Porta p = interpretaPorta(nome);
    switch (p.tipo) {
    case TipoPorta::FilaPadrao:
        return TF_PortaImpressao::tr("Fila de impressão padrão do CUPS (etiqueta sem conversão)");
    case TipoPorta::FilaCups:
        return TF_PortaImpressao::tr("Fila de impressão %1 do CUPS (etiqueta sem conversão)")
            .arg(p.destino);
    case TipoPorta::Dispositivo:
        // A legacy name is shown together with the device it now stands for.
        return p.legado
                   ? TF_PortaImpressao::tr("Dispositivo %1 (nome antigo %2)").arg(p.destino, p.nome)
                   : TF_PortaImpressao::tr("Dispositivo %1").arg(p.destino);
    case TipoPorta::Rede:
        return TF_PortaImpressao::tr("Impressora de rede %1, porta %2").arg(p.destino).arg(p.porta);
    case TipoPorta::Recusada:
        break;
    }
    // Reached for Recusada and for any tipo without a case above; it shows the reason for refusal.
    return TF_PortaImpressao::tr("Porta não aceita: %1").arg(p.motivo);
}

// The combo box is editable, so names beyond the listed ones can be typed. The group is parented
// to pai, and the caller must still add it to a layout.
GrupoPorta grupoPorta(QWidget *pai, const QString &titulo, const QStringList &nomes)
{
    GrupoPorta g;
    g.grupo = new QGroupBox(titulo, pai);
    auto *l = new QVBoxLayout(g.grupo);
    g.ComboBox1 = new QComboBox(g.grupo);
    g.ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    g.ComboBox1->setEditable(true);
    g.ComboBox1->addItems(nomes);
    g.lblSignificado = new QLabel(g.grupo);
    g.lblSignificado->setWordWrap(true);
    l->addWidget(g.ComboBox1);
    l->addWidget(g.lblSignificado);
    return g;
}

TF_PortaImpressao::TF_PortaImpressao(QWidget *parent) : ui::TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_PortaImpressao"));
    setWindowTitle(tr("Porta Impressão"));
    B_OK = Panel_ToolBar->adicionaBotao(QStringLiteral("B_OK"), tr("&OK"),
                                        tr("Confirma a Porta de Impressão"),
                                        QStyle::SP_DialogOkButton);
    connect(B_OK, &QToolButton::clicked, this, ui::guarded([this] { B_OKClick(); }));
    const GrupoPorta g =
        grupoPorta(this, tr("Porta"),
                   {QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("LPT1"),
                    QStringLiteral("LPT2"), QStringLiteral("LPT3"), QStringLiteral("LPT4"),
                    QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                    QStringLiteral("COM4")});
    ComboBox1 = g.ComboBox1;
    lblSignificado = g.lblSignificado;
    // Cleared so no listed name looks chosen before FormShow loads the stored port.
    ComboBox1->setCurrentText(QString());
    layoutCliente()->addWidget(g.grupo);
    // The explanation follows every change of the text; blank text clears it.
    connect(ComboBox1, &QComboBox::currentTextChanged, this, ui::guarded([this](const QString &t) {
                lblSignificado->setText(t.trimmed().isEmpty() ? QString() : descricaoPorta(t));
            }));
    resize(420, 160);
}

void TF_PortaImpressao::FormShow()
{
    TF_Single_Form5::FormShow();
    // The stored port, or empty when none is stored.
    ComboBox1->setCurrentText(lePortaGrf().value_or(QString()));
}

void TF_PortaImpressao::B_OKClick()
{
    // A blank port is refused and the dialog stays open. Only a non-blank, trimmed name is stored.
    const QString porta = ComboBox1->currentText().trimmed();
    if (porta.isEmpty()) {
        data::prompter().message(data::MessageKind::Error,
                                 tr("A porta de impressão não foi selecionada!"), {data::AnswerOk});
        return;
    }
    gravaPortaGrf(porta);
    close();
}

namespace {
// A read-only table that selects whole rows, with one column per title. Its rows are set later.
QTableWidget *grade(QWidget *pai, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}
// A new item; the table takes ownership of it on setItem.
QTableWidgetItem *texto(const QString &t)
{
    return new QTableWidgetItem(t);
}
} // namespace

TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(data::Database &db, QWidget *parent)
    : ui::TF_Single_Form5(parent), m_db(db)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF"));
    setWindowTitle(tr("Impressão Etiquetas GRF"));
    auto *barra = Panel_ToolBar;
    B_Enviar = barra->adicionaBotao(QStringLiteral("B_Enviar"), tr("&Enviar"),
                                    tr("Envia os arquivos dos pacotes marcados para a impressora"),
                                    QStyle::SP_ArrowForward);
    B_Porta = barra->adicionaBotao(QStringLiteral("B_Porta"), tr("&Porta"),
                                   tr("Porta de impressão"), QStyle::SP_ComputerIcon);
    barra->adicionaSeparador();
    B_MarcaTodos = barra->adicionaBotao(QStringLiteral("B_MarcaTodos"), tr("Marcar Todos"), {},
                                        QStyle::SP_DialogYesButton);
    B_DesmarcaTodos = barra->adicionaBotao(QStringLiteral("B_DesmarcaTodos"), tr("Desmarcar Todos"),
                                           {}, QStyle::SP_DialogNoButton);
    B_Inverte = barra->adicionaBotao(QStringLiteral("B_Inverte"), tr("Inverter Seleção"), {},
                                     QStyle::SP_BrowserReload);
    connect(B_Enviar, &QToolButton::clicked, this, ui::guarded([this] { B_EnviarClick(); }));
    connect(B_Porta, &QToolButton::clicked, this, ui::guarded([this] { B_PortaClick(); }));
    connect(B_MarcaTodos, &QToolButton::clicked, this, ui::guarded([this] { marca(1); }));
    connect(B_DesmarcaTodos, &QToolButton::clicked, this, ui::guarded([this] { marca(0); }));
    connect(B_Inverte, &QToolButton::clicked, this, ui::guarded([this] { marca(-1); }));

    paginas = new QTabWidget(this);
    gradePacotes = grade(paginas, {tr("Selecionado"), tr("Código Pacote"), tr("Descrição Pacote")});
    gradePacotes->setObjectName(QStringLiteral("gradePacotes"));
    gradeLayouts = grade(paginas, {tr("Código Layout"), tr("Descrição Layout")});
    gradeEnvios = grade(paginas, {tr("Data"), tr("Pacote"), tr("Arquivo"), tr("Usuário"),
                                  tr("Estação"), tr("Porta")});
    paginas->addTab(gradePacotes, tr("Pacotes"));
    paginas->addTab(gradeLayouts, tr("Layouts Utilizados"));
    paginas->addTab(gradeEnvios, tr("Arquivos Enviados"));
    layoutCliente()->addWidget(paginas);
    resize(640, 420);
}

void TF_ImpressaoEtiquetaInternaGRF::FormShow()
{
    TF_Single_Form5::FormShow();
    // The grids are reloaded on every show, so the package selection reverts to the links of key
    // 99.
    const std::vector<PacoteGrf> pacotes = pacotesGrf(m_db);
    gradePacotes->setRowCount(int(pacotes.size()));
    for (int i = 0; i < int(pacotes.size()); ++i) {
        auto *marcado = new QTableWidgetItem;
        marcado->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        marcado->setCheckState(pacotes[size_t(i)].selecionado ? Qt::Checked : Qt::Unchecked);
        gradePacotes->setItem(i, 0, marcado);
        auto *codigo = texto(QString::number(pacotes[size_t(i)].id));
        // The id is kept in UserRole, and selecionados reads it from there rather than from the
        // shown text.
        codigo->setData(Qt::UserRole, pacotes[size_t(i)].id);
        gradePacotes->setItem(i, 1, codigo);
        gradePacotes->setItem(i, 2, texto(pacotes[size_t(i)].descricao));
    }
    // Sending is disabled when there are no packages.
    B_Enviar->setEnabled(!pacotes.empty());
    const std::vector<LayoutGrf> layouts = layoutsGrf(m_db);
    gradeLayouts->setRowCount(int(layouts.size()));
    for (int i = 0; i < int(layouts.size()); ++i) {
        gradeLayouts->setItem(i, 0, texto(QString::number(layouts[size_t(i)].id)));
        gradeLayouts->setItem(i, 1, texto(layouts[size_t(i)].descricao));
    }
    carregaEnvios();
    gradePacotes->resizeColumnsToContents();
    gradeLayouts->resizeColumnsToContents();
}

void TF_ImpressaoEtiquetaInternaGRF::carregaEnvios()
{
    // Uses envioGrf's default limit, so at most 200 sends are shown.
    const std::vector<EnvioGrf> envios = envioGrf(m_db);
    gradeEnvios->setRowCount(int(envios.size()));
    for (int i = 0; i < int(envios.size()); ++i) {
        const EnvioGrf &e = envios[size_t(i)];
        const QString campos[] = {e.data, e.pacote, e.arquivo, e.usuario, e.estacao, e.porta};
        // Six values, in the order of the grid's six titles.
        for (int c = 0; c < 6; ++c)
            gradeEnvios->setItem(i, c, texto(campos[c]));
    }
    gradeEnvios->resizeColumnsToContents();
}

// 1 checks every row, a negative value inverts each row, and any other value unchecks every row.
void TF_ImpressaoEtiquetaInternaGRF::marca(int como)
{
    for (int i = 0; i < gradePacotes->rowCount(); ++i) {
        QTableWidgetItem *m = gradePacotes->item(i, 0);
        const bool marcado = m->checkState() == Qt::Checked;
        m->setCheckState((como < 0 ? !marcado : como == 1) ? Qt::Checked : Qt::Unchecked);
    }
}

// The ids of the checked rows, in grid order.
QList<qlonglong> TF_ImpressaoEtiquetaInternaGRF::selecionados() const
{
    QList<qlonglong> out;
    for (int i = 0; i < gradePacotes->rowCount(); ++i)
        if (gradePacotes->item(i, 0)->checkState() == Qt::Checked)
            out.append(gradePacotes->item(i, 1)->data(Qt::UserRole).toLongLong());
    return out;
}

void TF_ImpressaoEtiquetaInternaGRF::B_EnviarClick()
{
    if (data::prompter().message(data::MessageKind::Confirmation,
                                 tr("Deseja enviar os arquivos selecionados para a impressora ?"),
                                 {data::AnswerYes, data::AnswerNo}) != data::AnswerYes)
        return;
    // Read after the confirmation, so a port stored in the meantime through B_Porta is used.
    const std::optional<QString> porta = lePortaGrf();
    if (!porta) {
        data::prompter().message(data::MessageKind::Error,
                                 tr("A porta de impressão não foi selecionada!"), {data::AnswerOk});
        return;
    }
    int enviados = 0;
    try {
        enviados = enviaPacotesGrf(m_db, selecionados(), *porta);
    } catch (...) {
        // Reloaded before the exception goes on, so the files sent before the failure show in the
        // log.
        carregaEnvios(); // the files sent before the failure are logged
        throw;
    }
    // Zero means no package was checked, or the checked packages have no files.
    if (enviados == 0) {
        data::prompter().message(data::MessageKind::Warning,
                                 tr("É Necessário selecionar ao menos um arquivo!"),
                                 {data::AnswerOk});
        return;
    }
    data::prompter().message(data::MessageKind::Information, tr("Registros Enviados com Sucesso!"),
                             {data::AnswerOk});
    close();
}

void TF_ImpressaoEtiquetaInternaGRF::B_PortaClick()
{
    TF_PortaImpressao porta(this);
    // Modal; the port it stores is read again at the next send.
    ui::runModal(porta);
}

void TF_ImpressaoEtiquetaInternaGRF::B_SairClick()
{
    // Key 99 is cleared before closing, so the layouts offered here do not remain for the next
    // reading.
    data::LimpaClausulaIn(m_db, 99);
    close();
}

} // namespace impressao
