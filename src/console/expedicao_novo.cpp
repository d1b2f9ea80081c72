/*
 * Implements the expedition console window: a list of romaneios filtered by company, period and
 * situation, with tool-bar buttons and a matching pop-up menu that act on the current row.
 * FormShow runs once; it loads the settings and companies, sets the default filters and calls
 * AtualizaRomaneio. AtualizaRomaneio reopens the list, the company parameters and the scale
 * parameter in one batch. Each change of current row runs Q_RomaneioAfterScroll, which enables or
 * disables every command. The actual work is done by hooks in the console action table: an empty
 * hook only shows the unavailable message, and ReabreAoFim reloads the list after an action and
 * returns to the romaneio.
 */
#include "expedicao_novo.h"

#include "acoes_console.h"
#include "configuracao_portas.h"
#include "contexto_console.h"
#include "database.h"
#include "db_error.h"
#include "global_library.h"
#include "grid_model.h"
#include "guard.h"
#include "janela_base.h"
#include "ordenacao.h"
#include "prompter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace console {

// Guarded pointer to the open console; QPointer becomes null once the window is destroyed.
QPointer<TF_ExpedicaoNovo> F_ExpedicaoNovo;

namespace {
using data::AnswerOk;
using data::FieldType;
using data::MessageKind;

// Shows a message with a single OK answer through the shared prompter.
void avisa(MessageKind tipo, const QString &texto)
{
    data::prompter().message(tipo, texto, {AnswerOk});
}

} // namespace

// All four queries use the one connection. The list caches its edits and posts them through
// Upd_Romaneio.
TF_ExpedicaoNovo::TF_ExpedicaoNovo(data::Database &db, QWidget *parent)
    : ui::TF_Single_Form(parent), Q_Romaneio(db), Q_Empresa(db), Q_Parametros(db),
      Q_ParametroBalanca(db), m_db(db)
{
    setObjectName(QStringLiteral("F_ExpedicaoNovo"));
    setWindowTitle(tr("Expedição"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(1180, 700);

    Q_Romaneio.setSql(QString::fromUtf8(kSqlListaRomaneios));
    Q_Romaneio.setCachedUpdates(true);
    configuraUpdRomaneio(Upd_Romaneio);
    Q_Romaneio.setUpdateObject(&Upd_Romaneio);
    // The placa requirement is read from Q_Parametros again at each post, so it follows the
    // parameters of the last refresh. With no parameter row it is off.
    Q_Romaneio.beforePost = [this](data::Query &q) {
        contextoGravacao.solicitaPlacaExpedicao =
            !Q_Parametros.isEmpty() &&
            Q_Parametros.fieldByName(QStringLiteral("SOLICITA_PLACA_EXPEDICAO")).asInteger() == 1;
        Q_RomaneioBeforePost(m_db, q, contextoGravacao, data::prompter());
    };
    Q_Empresa.setSql(QString::fromUtf8(kSqlEmpresas));
    Q_Parametros.setSql(QString::fromUtf8(romaneio::kSqlParametros));
    Q_ParametroBalanca.setSql(QString::fromUtf8(kSqlParametroBalanca));

    montarTela();
    // Every change of current row recomputes which commands are enabled.
    connect(&Q_Romaneio, &data::Query::currentRowChanged, this,
            ui::guarded([this] { Q_RomaneioAfterScroll(); }));
}

TF_ExpedicaoNovo::~TF_ExpedicaoNovo() = default;

void TF_ExpedicaoNovo::montarTela()
{
    // tool bar, after the base's exit button
    auto *barra = Panel_ToolBar;
    // Adds a tool-bar button with its text under the icon and the same minimum size as the base's
    // exit button, which is styled below.
    auto botao = [barra](const char *nome, const QString &texto, const QString &dica,
                         QStyle::StandardPixmap icone) {
        QToolButton *b = barra->adicionaBotao(QLatin1String(nome), texto, dica, icone);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setMinimumSize(84, 48);
        return b;
    };
    b_contar = botao("b_contar", tr("&Detalhes"), tr("Abre a expedição do romaneio selecionado"),
                     QStyle::SP_FileDialogDetailedView);
    b_imprimir = botao("b_imprimir", tr("&Imprimir"), tr("Imprime os romaneios marcados"),
                       QStyle::SP_FileIcon);
    B_EncerrarRomaneio = botao("B_EncerrarRomaneio", tr("Encerrar &Romaneio"),
                               tr("Encerra o Romaneio Selecionado"), QStyle::SP_DialogApplyButton);
    b_fechamento = botao("b_fechamento", tr("&Fechamento"),
                         tr("Fecha a carga do romaneio selecionado"), QStyle::SP_DialogSaveButton);
    B_EstornarFechamento = botao("B_EstornarFechamento", tr("&Estornar Fechamento"),
                                 tr("Desfaz o fechamento da carga"), QStyle::SP_BrowserReload);
    B_LiberarCarga = botao("B_LiberarCarga", tr("&Liberar Carga"),
                           tr("Libera a carga acima da capacidade"), QStyle::SP_DialogYesButton);
    B_Sair->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    B_Sair->setMinimumSize(84, 48);

    // filters
    auto *filtros = new QFrame(Panel_Client);
    auto *filtrosLayout = new QHBoxLayout(filtros);
    filtrosLayout->setContentsMargins(10, 8, 10, 4);
    auto *empresaBox = new QVBoxLayout;
    empresaBox->addWidget(new QLabel(tr("Empresa"), filtros));
    combo_empresas = new QComboBox(filtros);
    combo_empresas->setMinimumWidth(320);
    empresaBox->addWidget(combo_empresas);
    filtrosLayout->addLayout(empresaBox);

    auto *periodoBox = new QVBoxLayout;
    periodoBox->addWidget(new QLabel(tr("Período"), filtros));
    auto *datas = new QHBoxLayout;
    AdrockDateTimeEdit1 = new QDateEdit(filtros);
    AdrockDateTimeEdit2 = new QDateEdit(filtros);
    for (QDateEdit *d : {AdrockDateTimeEdit1, AdrockDateTimeEdit2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    datas->addWidget(AdrockDateTimeEdit1);
    datas->addWidget(new QLabel(tr("a"), filtros));
    datas->addWidget(AdrockDateTimeEdit2);
    periodoBox->addLayout(datas);
    filtrosLayout->addLayout(periodoBox);

    auto *situacao = new QGroupBox(tr("Situação"), filtros);
    auto *situacaoLayout = new QHBoxLayout(situacao);
    cbPendente = new QCheckBox(tr("Pendente"), situacao);
    cbProcesso = new QCheckBox(tr("Em processo"), situacao);
    cbConcluido = new QCheckBox(tr("Concluído"), situacao);
    // Pendente and Em processo start checked and Concluído does not; at least one must stay
    // checked or AtualizaRomaneio refuses to load.
    cbPendente->setChecked(true);
    cbProcesso->setChecked(true);
    for (QCheckBox *c : {cbPendente, cbProcesso, cbConcluido})
        situacaoLayout->addWidget(c);
    filtrosLayout->addWidget(situacao);

    rdgEspecieEmbarque = new QGroupBox(tr("Espécie de Embarque"), filtros);
    auto *especieLayout = new QHBoxLayout(rdgEspecieEmbarque);
    rbMisto = new QRadioButton(tr("Misto"), rdgEspecieEmbarque);
    // Misto is the default. contextoConsole reports the position of the checked button, so the
    // creation order Misto, Caixas, Tendal gives 0, 1, 2.
    rbMisto->setChecked(true);
    especieLayout->addWidget(rbMisto);
    especieLayout->addWidget(new QRadioButton(tr("Caixas"), rdgEspecieEmbarque));
    especieLayout->addWidget(new QRadioButton(tr("Tendal"), rdgEspecieEmbarque));
    filtrosLayout->addWidget(rdgEspecieEmbarque);
    filtrosLayout->addStretch();

    // the list
    DBGrid1 = new QTableView(Panel_Client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    m_modelo = new ui::GridModel(&Q_Romaneio, this);
    // The column order fixes the widths in larguras and the stretched section 5 (Observação)
    // below.
    m_modelo->setColumns({
        {QStringLiteral("DATA"), tr("Data"), QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("SEQUENCIAL_ROMANEIO"), tr("Romaneio"), {}, Qt::AlignRight},
        {QStringLiteral("PLACA_VEICULO"), tr("Placa Veículo"), {}},
        {QStringLiteral("REGIAO_NOME"), tr("Região Venda"), {}},
        {QStringLiteral("FANTASIA_REPRESENTANTE"), tr("Vendedor"), {}},
        {QStringLiteral("OBSERVACAO"), tr("Observação"), {}},
        {QStringLiteral("PEDIDOS"), tr("Pedidos"), {}, Qt::AlignRight},
        {QStringLiteral("EXPEDIDOS"), tr("Expedidos"), {}, Qt::AlignRight},
    });
    // Only the text colour depends on the row; see corDaCelula.
    m_modelo->styleHook = [this](int row, int, int role) { return corDaCelula(row, role); };
    m_modelo->bindView(DBGrid1);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(24);
    DBGrid1->horizontalHeader()->setStretchLastSection(false);
    DBGrid1->horizontalHeader()->setHighlightSections(false);
    // One width per column, in setColumns order; the loop bound 8 must match the column list.
    const int larguras[] = {90, 80, 100, 160, 160, 360, 70, 80};
    for (int i = 0; i < 8; ++i)
        DBGrid1->setColumnWidth(i, larguras[i]);
    DBGrid1->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);

    m_resumo = new QLabel(Panel_Client);
    m_resumo->setContentsMargins(10, 2, 10, 4);

    QVBoxLayout *layout = layoutCliente();
    layout->setSpacing(0);
    layout->addWidget(filtros);
    auto *grade = new QVBoxLayout;
    grade->setContentsMargins(10, 6, 10, 0);
    grade->addWidget(DBGrid1);
    layout->addLayout(grade, 1);
    layout->addWidget(m_resumo);

    // the pop-up menu, in the tool bar's order after the base's "Sair"; each item runs the
    // same handler as its button and follows its button's state (aplicaEstado)
    QMenu *menu = PopupMenu3;
    auto item = [menu](const char *nome, const QString &texto, std::function<void()> acao) {
        return ui::adicionaItem(menu, QLatin1String(nome), texto, {}, std::move(acao));
    };
    using romaneio::AcoesConsole;
    // Turns a pointer to a member of the action table into a handler. The handler reads the hook
    // when it runs, not when the menu is built, so it sees a hook filled after the window was
    // created.
    auto acaoConsole = [this](std::function<void(const OrigemAcao &)> AcoesConsole::*hook) {
        return [this, hook] { executarAcao(romaneio::acoesConsole().*hook); };
    };
    menu->addSeparator();
    Detalhes1 = item("Detalhes1", tr("Detalhes"), [this] { b_contarClick(); });
    Imprimir1 = item("Imprimir1", tr("Imprimir"), [this] { b_imprimirClick(); });
    EncerrarRomaneio1 = item("EncerrarRomaneio1", tr("Encerrar Romaneio"),
                             acaoConsole(&AcoesConsole::encerrarRomaneio));
    Fechamento1 = item("Fechamento1", tr("Fechamento"), acaoConsole(&AcoesConsole::fechamento));
    menu->addSeparator();
    EstornarFechamento1 = item("EstornarFechamento1", tr("Estornar Fechamento"),
                               acaoConsole(&AcoesConsole::estornarFechamento));
    // Kept so that FormShow can hide this separator together with Liberar Carga.
    separadorLiberarCarga = menu->addSeparator();
    LiberarCarga1 =
        item("LiberarCarga1", tr("Liberar Carga"), acaoConsole(&AcoesConsole::liberarCarga));
    // The menu opens at the clicked point, mapped from the grid viewport to screen coordinates.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint &p) {
        ui::guard([this, menu, p] { menu->exec(DBGrid1->viewport()->mapToGlobal(p)); });
    });

    connect(b_contar, &QToolButton::clicked, this, ui::guarded([this] { b_contarClick(); }));
    // A double click does the same as Detalhes.
    connect(DBGrid1, &QTableView::doubleClicked, this, ui::guarded([this] { b_contarClick(); }));
    connect(b_imprimir, &QToolButton::clicked, this, ui::guarded([this] { b_imprimirClick(); }));
    connect(B_EncerrarRomaneio, &QToolButton::clicked, this,
            ui::guarded(acaoConsole(&AcoesConsole::encerrarRomaneio)));
    connect(b_fechamento, &QToolButton::clicked, this,
            ui::guarded(acaoConsole(&AcoesConsole::fechamento)));
    connect(B_EstornarFechamento, &QToolButton::clicked, this,
            ui::guarded(acaoConsole(&AcoesConsole::estornarFechamento)));
    connect(B_LiberarCarga, &QToolButton::clicked, this,
            ui::guarded(acaoConsole(&AcoesConsole::liberarCarga)));
    // a title click sorts the list by that column
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        ui::guard([this, coluna] { ui::OrdenaPorColuna(DBGrid1, coluna); });
    });

    // Every filter change reloads the list. QComboBox::activated and QDateEdit::editingFinished
    // fire only on user input, so the values FormShow sets do not trigger extra reloads.
    auto atualiza = ui::guarded([this] { AtualizaRomaneio(); });
    connect(combo_empresas, &QComboBox::activated, this, atualiza);
    connect(AdrockDateTimeEdit1, &QDateEdit::editingFinished, this, atualiza);
    connect(AdrockDateTimeEdit2, &QDateEdit::editingFinished, this, atualiza);
    for (QCheckBox *c : {cbPendente, cbProcesso, cbConcluido})
        connect(c, &QCheckBox::clicked, this, atualiza);
}

// Reads the global settings. With no row, the scale file and billing form are empty, validation is
// off and the stock version is 0.
void TF_ExpedicaoNovo::lerConfiguracao()
{
    const data::Result r = m_db.exec(QStringLiteral(
        "SELECT /*PRG #7842*/ ARQUIVO_BALANCA_EXPEDICAO, UTILIZA_VALIDACAO_CARGA_EXPED, "
        "       VERSAO_CONTROLE_ESTOQUE, FORMA_FATURAMENTO FROM QUARN.CONFIG_QUARN"));
    const bool temLinha = r.rowCount() > 0;
    arquivo_balanca = temLinha ? r.value(0, 0).toString() : QString();
    utilizaValidacaoCapacidadeCarga = temLinha && r.value(0, 1).toInt() == 1;
    versao_controle_estoque = temLinha ? r.value(0, 2).toInt() : 0;
    forma_faturamento = temLinha ? r.value(0, 3).toString() : QString();
}

void TF_ExpedicaoNovo::FormShow()
{
    // The setup runs only on the first show; later shows keep the filters and list as the operator
    // left them.
    if (m_mostrado)
        return;
    m_mostrado = true;
    lerConfiguracao();

    Q_Empresa.close();
    Q_Empresa.open();
    combo_empresas->clear();
    for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
        combo_empresas->addItem(Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(),
                                Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    // Preselects the station's company. If it is not in the combo, findData gives -1 and std::max
    // picks the first company.
    const int empresa = data::RetornaEmpresa(m_db);
    combo_empresas->setCurrentIndex(std::max(0, combo_empresas->findData(empresa)));

    porta_impressora = impressao::retornaPortaImpressora(m_db, data::RetornaNomeEstacao(), empresa);

    // With stock control version 2, the espécie choice is hidden and forced to Misto, so
    // contextoConsole sends 0.
    if (versao_controle_estoque == 2) {
        rbMisto->setChecked(true);
        rdgEspecieEmbarque->hide();
    } else {
        rdgEspecieEmbarque->show();
    }

    // The default period ends on the server's date, not the workstation's, and starts 15 days
    // earlier.
    const QDate hoje = data::RetornaDataServidor(m_db).date();
    AdrockDateTimeEdit1->setDate(hoje.addDays(-15));
    AdrockDateTimeEdit2->setDate(hoje);

    // Commands are shown or hidden after the list loads, and then the states are applied again.
    // The second call is needed because Q_RomaneioAfterScroll reads whether Liberar Carga is
    // visible.
    AtualizaRomaneio();
    // Fechamento is offered unless the billing form is "P".
    mostraComando(b_fechamento, Fechamento1, forma_faturamento != QLatin1String("P"));
    mostraComando(B_LiberarCarga, LiberarCarga1, utilizaValidacaoCapacidadeCarga);
    separadorLiberarCarga->setVisible(utilizaValidacaoCapacidadeCarga);
    Q_RomaneioAfterScroll();
}

int TF_ExpedicaoNovo::empresaSelecionada() const
{
    return combo_empresas->currentData().toInt();
}

// Returns 0 when the list is closed or has no current row; every caller treats 0 as "no romaneio".
qlonglong TF_ExpedicaoNovo::romaneioAtual() const
{
    auto &q = const_cast<data::Query &>(Q_Romaneio);
    if (!q.active() || q.recNo() < 0)
        return 0;
    return q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger();
}

// Checks the filters, then reloads. It returns false when no situation is ticked or the start date
// is after the end date; in both cases the list is closed, the summary is cleared and the commands
// are disabled.
bool TF_ExpedicaoNovo::AtualizaRomaneio()
{
    if (!cbPendente->isChecked() && !cbProcesso->isChecked() && !cbConcluido->isChecked()) {
        Q_Romaneio.close();
        m_resumo->clear();
        Q_RomaneioAfterScroll(); // no row: nothing to act on
        avisa(MessageKind::Error, tr("Selecione uma opção (Pendente,Em Processo,Concluído)!"));
        return false;
    }
    if (AdrockDateTimeEdit1->date() > AdrockDateTimeEdit2->date()) {
        avisa(MessageKind::Error, tr("Data inicial não pode ser maior que a final !"));
        AdrockDateTimeEdit1->setFocus();
        Q_Romaneio.close();
        m_resumo->clear();
        Q_RomaneioAfterScroll();
        return false;
    }
    // Restaura's destructor restores the cursor on every exit, including when the batch throws.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restaura
    {
        ~Restaura() { QApplication::restoreOverrideCursor(); }
    } restaura;

    Q_Romaneio.close();
    Q_Romaneio.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaSelecionada());
    Q_Romaneio.paramByName(QStringLiteral("DATA_INICIAL")).setValue(AdrockDateTimeEdit1->date());
    Q_Romaneio.paramByName(QStringLiteral("DATA_FINAL")).setValue(AdrockDateTimeEdit2->date());
    Q_Romaneio.paramByName(QStringLiteral("PENDENTE"))
        .setValue(palavraSituacao(QStringLiteral("PENDENTE"), cbPendente->isChecked()));
    Q_Romaneio.paramByName(QStringLiteral("PROCESSO"))
        .setValue(palavraSituacao(QStringLiteral("PROCESSO"), cbProcesso->isChecked()));
    Q_Romaneio.paramByName(QStringLiteral("CONCLUIDO"))
        .setValue(palavraSituacao(QStringLiteral("CONCLUIDO"), cbConcluido->isChecked()));
    // The company parameters and the scale parameter follow the company chosen in the combo, just
    // like the list.
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaSelecionada());
    Q_ParametroBalanca.close();
    Q_ParametroBalanca.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaSelecionada());
    Q_ParametroBalanca.paramByName(QStringLiteral("NOME_ESTACAO"))
        .setValue(data::RetornaNomeEstacao().toUpper());
    // the list and the company's parameters travel together: one round trip per refresh
    auto r = m_db.execBatch({Q_Romaneio.preparedStatement(), Q_Parametros.preparedStatement(),
                             Q_ParametroBalanca.preparedStatement()});
    // The parameters and scale are opened before the list, so the row-change handling that opening
    // the list may cause already sees this company's values.
    Q_Parametros.openWith(std::move(r[1]));
    Q_ParametroBalanca.openWith(std::move(r[2]));
    Q_Romaneio.openWith(std::move(r[0]));
    // %n selects the plural form of the translation from the row count.
    m_resumo->setText(tr("%n romaneio(s)", nullptr, Q_Romaneio.recordCount()));
    // The scale counts as set up for this station when its parameter query returns a row.
    BalancaParametrizada = !Q_ParametroBalanca.isEmpty();
    return true;
}

void TF_ExpedicaoNovo::reabrirRomaneios()
{
    // The current romaneio is taken before the reload, because the reload moves the cursor.
    const qlonglong atual = romaneioAtual();
    AtualizaRomaneio();
    if (atual != 0 && Q_Romaneio.active() && !Q_Romaneio.isEmpty())
        Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), atual);
}

// Derives the enabled commands from the current row. With no row it applies a default-constructed
// EstadoAcoes.
void TF_ExpedicaoNovo::Q_RomaneioAfterScroll()
{
    const bool temLinha = Q_Romaneio.active() && Q_Romaneio.recNo() >= 0;
    if (!temLinha) {
        aplicaEstado(EstadoAcoes{});
        return;
    }
    LinhaRomaneio linha;
    linha.pedidos = Q_Romaneio.fieldByName(QStringLiteral("PEDIDOS")).asInteger();
    linha.expedidos = Q_Romaneio.fieldByName(QStringLiteral("EXPEDIDOS")).asInteger();
    linha.localExpedicao = Q_Romaneio.fieldByName(QStringLiteral("LOCAL_EXPEDICAO")).asString();
    linha.possuiLiberacaoCarga =
        Q_Romaneio.fieldByName(QStringLiteral("POSSUI_LIBERACAO_CARGA")).asInteger() == 1;
    // Whether the romaneio is closed is asked of the database at each row change, not read from
    // the list.
    linha.encerrado = romaneioEncerrado(m_db, romaneioAtual());
    // Liberar Carga is taken into account only while its button is shown, and FormShow shows it
    // from the capacity-validation setting.
    aplicaEstado(estadoAcoes(linha, B_LiberarCarga->isVisibleTo(this)));
}

// Enables each command's button and menu item together. When the romaneio is already closed, the
// close command becomes its undo, on the button and in the menu.
void TF_ExpedicaoNovo::aplicaEstado(const EstadoAcoes &e)
{
    const struct
    {
        QToolButton *botao;
        QAction *item;
        bool habilitado;
    } comandos[] = {
        {b_contar, Detalhes1, e.detalhes},
        {b_imprimir, Imprimir1, e.imprimir},
        {B_EncerrarRomaneio, EncerrarRomaneio1, e.encerrarRomaneio},
        {b_fechamento, Fechamento1, e.fechamento},
        {B_EstornarFechamento, EstornarFechamento1, e.estornarFechamento},
        {B_LiberarCarga, LiberarCarga1, e.liberarCarga},
    };
    for (const auto &c : comandos) {
        c.botao->setEnabled(c.habilitado);
        c.item->setEnabled(c.habilitado);
    }
    if (e.encerrado) {
        B_EncerrarRomaneio->setText(tr("Desfazer Encerramento"));
        B_EncerrarRomaneio->setToolTip(
            tr("Desfaz o Encerramento da Expedição do Romaneio Selecionado"));
        EncerrarRomaneio1->setText(tr("Desfazer Encerramento"));
    } else {
        B_EncerrarRomaneio->setText(tr("Encerrar &Romaneio"));
        B_EncerrarRomaneio->setToolTip(tr("Encerra o Romaneio Selecionado"));
        EncerrarRomaneio1->setText(tr("Encerrar Romaneio"));
    }
}

void TF_ExpedicaoNovo::mostraComando(QToolButton *botao, QAction *item, bool visivel)
{
    botao->setVisible(visivel);
    item->setVisible(visivel);
}

// Only the text colour is styled. A field missing from the list counts as 0, so the colour rule
// always gets four numbers.
QVariant TF_ExpedicaoNovo::corDaCelula(int row, int role) const
{
    if (role != Qt::ForegroundRole)
        return {};
    auto valor = [this, row](const char *campo) {
        const int col = Q_Romaneio.findField(QLatin1String(campo));
        return col < 0 ? 0 : Q_Romaneio.value(row, col).toLongLong();
    };
    return corDaLinha(valor("PEDIDOS"), valor("EXPEDIDOS"), valor("FATURADOS"),
                      valor("TEM_ITEM_LOTE"));
}

// When the feature is missing, tells the operator and returns true; callers then stop.
bool TF_ExpedicaoNovo::indisponivel(bool disponivel)
{
    if (!disponivel)
        avisa(MessageKind::Information, romaneio::textoIndisponivel());
    return !disponivel;
}

namespace {
// Whatever an action did, the list is read again afterwards and comes back to the romaneio.
struct ReabreAoFim
{
    TF_ExpedicaoNovo *janela;
    // The destructor runs both on normal return and when the action throws, so the list is
    // reloaded either way. The reload runs inside ui::guard.
    ~ReabreAoFim()
    {
        ui::guard([this] { janela->reabrirRomaneios(); });
    }
};
} // namespace

// Does nothing without a current romaneio, and a missing hook only shows the unavailable message.
// The reload guard is created after these checks, so a refused action leaves the list untouched.
void TF_ExpedicaoNovo::executarAcao(const std::function<void(const OrigemAcao &)> &acao)
{
    if (romaneioAtual() == 0 || indisponivel(bool(acao)))
        return;
    ReabreAoFim reabre{this};
    acao(origemAcao());
}

// Packs the connection, this window, the current romaneio and the chosen company for a hook.
OrigemAcao TF_ExpedicaoNovo::origemAcao()
{
    return OrigemAcao{m_db, this, romaneioAtual(), empresaSelecionada()};
}

// Gathers what the station checks need from the current row, the settings and the company
// parameters. A parameter field that is missing, or an empty parameter query, gives 0.
PedidoAberturaEstacao TF_ExpedicaoNovo::pedidoAberturaEstacao()
{
    auto &q = Q_Romaneio;
    auto parametroVenda = [this](const char *campo) {
        const int col = Q_Parametros.findField(QLatin1String(campo));
        return (col < 0 || Q_Parametros.isEmpty()) ? 0 : int(Q_Parametros.field(col).asInteger());
    };
    PedidoAberturaEstacao p;
    p.romaneio = romaneioAtual();
    p.empresa = empresaSelecionada();
    p.expedido = int(q.fieldByName(QStringLiteral("EXPEDIDO")).asInteger());
    p.pedidos = q.fieldByName(QStringLiteral("CONSULTA_SEFAZ")).asInteger();
    p.idPesagem = q.fieldByName(QStringLiteral("ID_PESAGEM")).value();
    p.arquivoBalanca = arquivo_balanca;
    p.balancaParametrizada = BalancaParametrizada;
    p.versaoControleEstoque = versao_controle_estoque;
    p.nomeEstacao = data::RetornaNomeEstacao();
    p.solicitaPlacaExpedicao = parametroVenda("SOLICITA_PLACA_EXPEDICAO");
    p.confirmaPesoExpedicaoTendal = parametroVenda("CONFIRMA_PESO_EXPEDICAO_TENDAL");
    return p;
}

// Opens the station for the current romaneio. It runs the opening checks, records the start of the
// expedition and shows the station. A question is passed to the checks only when its hook is
// filled, so an empty hook leaves that question empty.
void TF_ExpedicaoNovo::b_contarClick()
{
    const qlonglong atual = romaneioAtual();
    if (atual == 0)
        return;
    // the checks ask people through the windows of other libraries, each on this console
    auto &acoes = romaneio::acoesConsole();
    // Each question gets an origin for the romaneio it asks about, which can differ from the
    // current one.
    const auto origem = [this](qlonglong r) {
        OrigemAcao o = origemAcao();
        o.romaneio = r;
        return o;
    };
    romaneio::PerguntasAberturaEstacao perguntas;
    if (acoes.loginOperador)
        perguntas.loginOperador = [&acoes, origem, atual] {
            return acoes.loginOperador(origem(atual));
        };
    if (acoes.escolherPesagem)
        perguntas.escolherPesagem = [&acoes, origem](qlonglong r, const QString &placa) {
            return acoes.escolherPesagem(origem(r), placa);
        };
    if (acoes.consultaSefaz)
        perguntas.consultaSefaz = [&acoes, origem](qlonglong r) {
            return acoes.consultaSefaz(origem(r));
        };
    romaneio::verificarAberturaEstacao(m_db, data::prompter(), pedidoAberturaEstacao(), perguntas);

    // A missing station hook aborts after the checks, before the start is recorded.
    if (indisponivel(bool(acoes.abrirEstacao)))
        throw data::Abort();
    // Created after the checks, so the list is reloaded once the station returns or throws.
    ReabreAoFim reabre{this};
    romaneio::registrarInicioExpedicao(m_db, atual);
    // the printer the operator chooses at the station is this console's next one, while this
    // console is still open
    acoes.abrirEstacao(origem(atual), contextoConsole(atual),
                       [console = QPointer<TF_ExpedicaoNovo>(this)](const QString &porta) {
                           // The QPointer is null if the console was destroyed meanwhile, and the
                           // chosen port is then dropped.
                           if (console)
                               console->porta_impressora = porta;
                       });
}

// Takes the romaneio's company, region and plate from the list row while the console still shows
// this romaneio; otherwise it reads them from the database. The company, parameters, settings,
// espécie, station name and printer port always come from the console's current state.
ContextoConsole TF_ExpedicaoNovo::contextoConsole(qlonglong romaneio)
{
    TF_ExpedicaoNovo &c = *this;
    ContextoConsole ctx;
    ctx.romaneio = romaneio;
    auto &q = c.Q_Romaneio;
    if (q.active() && q.recNo() >= 0 && c.romaneioAtual() == romaneio) {
        ctx.empresaRomaneio = int(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
        auto texto = [&q](const char *campo) {
            const int col = q.findField(QLatin1String(campo));
            return col < 0 ? QString() : q.field(col).asString();
        };
        ctx.regiaoVenda = texto("REGIAO_NOME");
        ctx.placa = texto("PLACA_VEICULO");
    } else {
        // the console moved on: read the romaneio itself
        const ContextoConsole lido = romaneio::lerContextoConsole(c.database(), romaneio, {});
        ctx.empresaRomaneio = lido.empresaRomaneio;
        ctx.regiaoVenda = lido.regiaoVenda;
        ctx.placa = lido.placa;
    }
    ctx.empresa = c.empresaSelecionada();
    // A closed or empty parameter query leaves parametros empty, as ContextoConsole documents.
    if (c.Q_Parametros.active() && !c.Q_Parametros.isEmpty())
        for (int i = 0; i < c.Q_Parametros.fieldCount(); ++i)
            ctx.parametros.insert(c.Q_Parametros.fieldNames()[i].toUpper(),
                                  c.Q_Parametros.field(i).value());
    ctx.utilizaValidacaoCapacidadeCarga = c.utilizaValidacaoCapacidadeCarga;
    ctx.versao_controle_estoque = c.versao_controle_estoque;
    ctx.arquivo_balanca = c.arquivo_balanca;
    // The espécie is the index of the checked radio button; it stays 0 when none is checked.
    const QList<QRadioButton *> especies = c.rdgEspecieEmbarque->findChildren<QRadioButton *>();
    for (int i = 0; i < especies.size(); ++i)
        if (especies[i]->isChecked())
            ctx.especieEmbarque = i;
    ctx.nomeEstacao = data::RetornaNomeEstacao();
    ctx.porta_impressora = c.porta_impressora;
    return ctx;
}

// Prints the selected rows. Their romaneio numbers, in grid order, become a comma-separated list
// such as 12,15,20. The list is kept in clausula_in and handed to the report hook.
void TF_ExpedicaoNovo::b_imprimirClick()
{
    const QModelIndexList marcadas = DBGrid1->selectionModel()->selectedRows();
    if (marcadas.isEmpty()) {
        avisa(MessageKind::Information, tr("ATENÇÃO: É necessário selecionar o(s) romaneio(s) !"));
        DBGrid1->setFocus();
        return;
    }
    QList<int> linhas;
    for (const QModelIndex &i : marcadas)
        linhas.append(i.row());
    // Selection order is not row order; sorting makes the list follow the grid.
    std::sort(linhas.begin(), linhas.end());
    const int col = Q_Romaneio.findField(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    QStringList numeros;
    for (int linha : linhas)
        numeros.append(QString::number(Q_Romaneio.value(linha, col).toLongLong()));
    clausula_in = numeros.join(u',');
    // clausula_in is already set even when no report hook exists.
    if (indisponivel(bool(romaneio::acoesConsole().abrirRelatorio)))
        return;
    romaneio::acoesConsole().abrirRelatorio(origemAcao(), clausula_in);
}

} // namespace console
