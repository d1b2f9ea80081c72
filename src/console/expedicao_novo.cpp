#include "expedicao_novo.h"

#include "acoes_console.h"
#include "contexto_console.h"
#include "database.h"
#include "db_error.h"
#include "global_library.h"
#include "grid_model.h"
#include "guard.h"
#include "prompter.h"
#include "ordenacao.h"
#include "romaneio_lista.h"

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

QPointer<TF_ExpedicaoNovo> F_ExpedicaoNovo;

namespace {
using data::AnswerOk;
using data::FieldType;
using data::MessageKind;

void avisa(MessageKind tipo, const QString &texto)
{
    data::prompter().message(tipo, texto, {AnswerOk});
}

[[noreturn]] void recusa(MessageKind tipo, const QString &texto)
{
    avisa(tipo, texto);
    throw data::Abort();
}

} // namespace

TF_ExpedicaoNovo::TF_ExpedicaoNovo(data::Database &db, QWidget *parent)
    : ui::TF_Single_Form(parent), Q_Romaneio(db), Q_Empresa(db), Q_Parametros(db), Q_ParametroBalanca(db),
      m_db(db)
{
    setObjectName(QStringLiteral("F_ExpedicaoNovo"));
    setWindowTitle(tr("Expedição"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(1180, 700);

    Q_Romaneio.setSql(QString::fromUtf8(kSqlListaRomaneios));
    Q_Romaneio.setCachedUpdates(true);
    configuraUpdRomaneio(Upd_Romaneio);
    Q_Romaneio.setUpdateObject(&Upd_Romaneio);
    Q_Romaneio.beforePost = [this](data::Query &q) {
        contextoGravacao.solicitaPlacaExpedicao =
            !Q_Parametros.isEmpty() &&
            Q_Parametros.fieldByName(QStringLiteral("SOLICITA_PLACA_EXPEDICAO")).asInteger() == 1;
        Q_RomaneioBeforePost(m_db, q, contextoGravacao, data::prompter());
    };
    Q_Empresa.setSql(QString::fromUtf8(kSqlEmpresas));
    Q_Parametros.setSql(QString::fromUtf8(kSqlParametros));
    Q_ParametroBalanca.setSql(QString::fromUtf8(kSqlParametroBalanca));

    montarTela();
    connect(&Q_Romaneio, &data::Query::currentRowChanged, this,
            ui::guarded([this] { Q_RomaneioAfterScroll(); }));
}

TF_ExpedicaoNovo::~TF_ExpedicaoNovo() = default;

void TF_ExpedicaoNovo::montarTela()
{
    // tool bar, after the base's exit button
    auto *barra = Panel_ToolBar;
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
    cbPendente->setChecked(true);
    cbProcesso->setChecked(true);
    for (QCheckBox *c : {cbPendente, cbProcesso, cbConcluido})
        situacaoLayout->addWidget(c);
    filtrosLayout->addWidget(situacao);

    rdgEspecieEmbarque = new QGroupBox(tr("Espécie de Embarque"), filtros);
    auto *especieLayout = new QHBoxLayout(rdgEspecieEmbarque);
    rbMisto = new QRadioButton(tr("Misto"), rdgEspecieEmbarque);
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
    m_modelo->styleHook = [this](int row, int, int role) { return corDaCelula(row, role); };
    m_modelo->bindView(DBGrid1);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(24);
    DBGrid1->horizontalHeader()->setStretchLastSection(false);
    DBGrid1->horizontalHeader()->setHighlightSections(false);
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

    // pop-up menu, in the tool bar's order, after the base's "Sair"
    QMenu *menu = PopupMenu3;
    menu->addSeparator();
    menu->addAction(tr("Detalhes"), this, ui::guarded([this] { b_contarClick(); }));
    menu->addAction(tr("Imprimir"), this, ui::guarded([this] { b_imprimirClick(); }));
    menu->addAction(tr("Encerrar Romaneio"), B_EncerrarRomaneio, &QToolButton::click);
    menu->addAction(tr("Fechamento"), b_fechamento, &QToolButton::click);
    menu->addSeparator();
    menu->addAction(tr("Estornar Fechamento"), B_EstornarFechamento, &QToolButton::click);
    separadorLiberarCarga = menu->addSeparator();
    acaoLiberarCarga = menu->addAction(tr("Liberar Carga"), B_LiberarCarga, &QToolButton::click);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &p) { menu->exec(DBGrid1->viewport()->mapToGlobal(p)); });

    connect(b_contar, &QToolButton::clicked, this, ui::guarded([this] { b_contarClick(); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, ui::guarded([this] { b_contarClick(); }));
    connect(b_imprimir, &QToolButton::clicked, this, ui::guarded([this] { b_imprimirClick(); }));
    connect(B_EncerrarRomaneio, &QToolButton::clicked, this,
            ui::guarded([this] { executarAcao(acoesConsole().encerrarRomaneio); }));
    connect(b_fechamento, &QToolButton::clicked, this,
            ui::guarded([this] { executarAcao(acoesConsole().fechamento); }));
    connect(B_EstornarFechamento, &QToolButton::clicked, this,
            ui::guarded([this] { executarAcao(acoesConsole().estornarFechamento); }));
    connect(B_LiberarCarga, &QToolButton::clicked, this,
            ui::guarded([this] { executarAcao(acoesConsole().liberarCarga); }));
    // a title click sorts the list by that column
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        ui::guard([this, coluna] { ui::OrdenaPorColuna(DBGrid1, coluna); });
    });

    auto atualiza = ui::guarded([this] { AtualizaRomaneio(); });
    connect(combo_empresas, &QComboBox::activated, this, atualiza);
    connect(AdrockDateTimeEdit1, &QDateEdit::editingFinished, this, atualiza);
    connect(AdrockDateTimeEdit2, &QDateEdit::editingFinished, this, atualiza);
    for (QCheckBox *c : {cbPendente, cbProcesso, cbConcluido})
        connect(c, &QCheckBox::clicked, this, atualiza);
}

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
    const int empresa = data::RetornaEmpresa(m_db);
    combo_empresas->setCurrentIndex(std::max(0, combo_empresas->findData(empresa)));

    const data::Result porta = m_db.exec(
        QStringLiteral("SELECT /*PRG #7842*/ PORTA_IMPRESSORA_1 FROM QUARN_PCP.PARAMETRO_BALANCA "
                       "WHERE UPPER(ESTACAO) = $1 AND CODIGO_EMPRESA = $2"),
        {{data::RetornaNomeEstacao(), FieldType::String}, {empresa, FieldType::Integer}});
    porta_impressora = porta.rowCount() ? porta.value(0, 0).toString() : QString();

    if (versao_controle_estoque == 2) {
        rbMisto->setChecked(true);
        rdgEspecieEmbarque->hide();
    } else {
        rdgEspecieEmbarque->show();
    }

    const QDate hoje = data::RetornaDataServidor(m_db).date();
    AdrockDateTimeEdit1->setDate(hoje.addDays(-15));
    AdrockDateTimeEdit2->setDate(hoje);

    AtualizaRomaneio();
    b_fechamento->setVisible(forma_faturamento != QLatin1String("P"));
    B_LiberarCarga->setVisible(utilizaValidacaoCapacidadeCarga);
    acaoLiberarCarga->setVisible(utilizaValidacaoCapacidadeCarga);
    separadorLiberarCarga->setVisible(utilizaValidacaoCapacidadeCarga);
    Q_RomaneioAfterScroll();
}

int TF_ExpedicaoNovo::empresaSelecionada() const
{
    return combo_empresas->currentData().toInt();
}

qlonglong TF_ExpedicaoNovo::romaneioAtual() const
{
    auto &q = const_cast<data::Query &>(Q_Romaneio);
    if (!q.active() || q.recNo() < 0)
        return 0;
    return q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger();
}

bool TF_ExpedicaoNovo::AtualizaRomaneio()
{
    if (!cbPendente->isChecked() && !cbProcesso->isChecked() && !cbConcluido->isChecked()) {
        Q_Romaneio.close();
        m_resumo->clear();
        avisa(MessageKind::Error, tr("Selecione uma opção (Pendente,Em Processo,Concluído)!"));
        return false;
    }
    if (AdrockDateTimeEdit1->date() > AdrockDateTimeEdit2->date()) {
        avisa(MessageKind::Error, tr("Data inicial não pode ser maior que a final !"));
        AdrockDateTimeEdit1->setFocus();
        Q_Romaneio.close();
        m_resumo->clear();
        return false;
    }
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
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaSelecionada());
    Q_ParametroBalanca.close();
    Q_ParametroBalanca.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaSelecionada());
    Q_ParametroBalanca.paramByName(QStringLiteral("NOME_ESTACAO"))
        .setValue(data::RetornaNomeEstacao().toUpper());
    // the list and the company's parameters travel together: one round trip per refresh
    auto r = m_db.execBatch({Q_Romaneio.preparedStatement(), Q_Parametros.preparedStatement(),
                             Q_ParametroBalanca.preparedStatement()});
    Q_Parametros.openWith(std::move(r[1]));
    Q_ParametroBalanca.openWith(std::move(r[2]));
    Q_Romaneio.openWith(std::move(r[0]));
    m_resumo->setText(tr("%n romaneio(s)", nullptr, Q_Romaneio.recordCount()));
    BalancaParametrizada = !Q_ParametroBalanca.isEmpty();
    return true;
}

void TF_ExpedicaoNovo::reabrirRomaneios()
{
    const qlonglong atual = romaneioAtual();
    AtualizaRomaneio();
    if (atual != 0 && Q_Romaneio.active() && !Q_Romaneio.isEmpty())
        Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), atual);
}

void TF_ExpedicaoNovo::Q_RomaneioAfterScroll()
{
    const bool temLinha = Q_Romaneio.active() && Q_Romaneio.recNo() >= 0;
    for (QToolButton *b : {b_contar, b_imprimir, B_EncerrarRomaneio, b_fechamento,
                           B_EstornarFechamento, B_LiberarCarga})
        b->setEnabled(temLinha);
    if (!temLinha)
        return;
    LinhaRomaneio linha;
    linha.pedidos = Q_Romaneio.fieldByName(QStringLiteral("PEDIDOS")).asInteger();
    linha.expedidos = Q_Romaneio.fieldByName(QStringLiteral("EXPEDIDOS")).asInteger();
    linha.localExpedicao = Q_Romaneio.fieldByName(QStringLiteral("LOCAL_EXPEDICAO")).asString();
    linha.possuiLiberacaoCarga =
        Q_Romaneio.fieldByName(QStringLiteral("POSSUI_LIBERACAO_CARGA")).asInteger() == 1;
    linha.encerrado = romaneioEncerrado(m_db, romaneioAtual());
    const EstadoAcoes e = estadoAcoes(linha, B_LiberarCarga->isVisibleTo(this));
    b_fechamento->setEnabled(e.fechamento);
    if (B_LiberarCarga->isVisibleTo(this))
        B_LiberarCarga->setEnabled(e.liberarCarga);
    if (e.encerrado) {
        B_EncerrarRomaneio->setText(tr("Desfazer Encerramento"));
        B_EncerrarRomaneio->setToolTip(tr("Desfaz o Encerramento da Expedição do Romaneio Selecionado"));
    } else {
        B_EncerrarRomaneio->setText(tr("Encerrar &Romaneio"));
        B_EncerrarRomaneio->setToolTip(tr("Encerra o Romaneio Selecionado"));
    }
    B_EncerrarRomaneio->setEnabled(e.encerrarRomaneio);
}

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

bool TF_ExpedicaoNovo::PossuiBalancaParametrizada()
{
    if (arquivo_balanca.isEmpty() && !BalancaParametrizada) {
        avisa(MessageKind::Warning,
              QStringLiteral("A balança não está parametrizada para a estação \"") +
                  data::RetornaNomeEstacao() + QStringLiteral("\".\r") +
                  QStringLiteral("Acesse o programa \"Parâmetros de Produção\" e cadastre a "
                                 "balança dessa estação para continuar."));
        return false;
    }
    return true;
}

bool TF_ExpedicaoNovo::indisponivel(bool disponivel)
{
    if (!disponivel)
        avisa(MessageKind::Information, textoIndisponivel());
    return !disponivel;
}

void TF_ExpedicaoNovo::executarAcao(const std::function<void(TF_ExpedicaoNovo &)> &acao)
{
    if (romaneioAtual() == 0 || indisponivel(bool(acao)))
        return;
    struct Reabre
    {
        TF_ExpedicaoNovo *janela;
        ~Reabre()
        {
            ui::guard([this] { janela->reabrirRomaneios(); });
        }
    } reabre{this};
    acao(*this);
}

void TF_ExpedicaoNovo::verificarPesagem(qlonglong romaneio)
{
    auto &acoes = acoesConsole();
    if (indisponivel(bool(acoes.escolherPesagem)))
        throw data::Abort();
    const QVariant idAtual = Q_Romaneio.fieldByName(QStringLiteral("ID_PESAGEM")).value();
    QString placa;
    if (!idAtual.isNull()) {
        const data::Result r = m_db.exec(
            QStringLiteral("SELECT /*PRG #7842*/ PLACA FROM QUARN_PEC.PESAGEM WHERE ID_PESAGEM = $1"),
            {{idAtual, FieldType::Integer}});
        placa = r.rowCount() ? r.value(0, 0).toString() : QString();
    }
    const std::optional<qlonglong> pesagem = acoes.escolherPesagem(*this, romaneio, placa);
    if (!pesagem)
        recusa(MessageKind::Information,
               QStringLiteral("Para expedir/estornar o Romaneio selecionado, é necessário pesar o "
                              "Caminhão!"));
    m_db.exec(QStringLiteral("UPDATE /*PRG #7842*/ QUARN_VEN.ROMANEIO SET ID_PESAGEM = $1 "
                             "WHERE SEQUENCIAL_ROMANEIO = $2"),
              {{*pesagem, FieldType::Integer}, {romaneio, FieldType::Integer}});

    // the truck's entry and exit readings, newest first
    const data::Result itens = m_db.exec(QStringLiteral(R"(SELECT /*PRG #7842*/ PI.PESO_SAIDA,
       PI.PESO_ENTRADA, SUBSTR(PI.JUSTIFICATIVA, 1, 200) AS JUSTIFICATIVA,
       PI.USUARIO_JUSTIFICATIVA, PI.DATA_JUSTIFICATIVA,
       COALESCE(PI.PESO_SAIDA, 0) - COALESCE(PI.PESO_ENTRADA, 0) AS DIFERENCA,
       CASE WHEN COALESCE(PI.PESO_ENTRADA, 0) <> 0
             AND (COALESCE(PI.PESO_SAIDA, 0) - COALESCE(PI.PESO_ENTRADA, 0)
                      > CASE WHEN TF.PESO_MAXIMO_FROTA_BALANCAO > 0 THEN TF.PESO_MAXIMO_FROTA_BALANCAO
                             ELSE VP.PESO_MAXIMO_BALANCAO END
                  OR COALESCE(PI.PESO_SAIDA, 0) - COALESCE(PI.PESO_ENTRADA, 0)
                      < -CASE WHEN TF.PESO_MINIMO_FROTA_BALANCAO > 0 THEN TF.PESO_MINIMO_FROTA_BALANCAO
                              ELSE VP.PESO_MINIMO_BALANCAO END)
            THEN 1 ELSE 0 END AS DIVERGENTE
  FROM QUARN_PEC.PESAGEM_ITEM PI
  JOIN QUARN_PEC.PESAGEM PE ON PE.ID_PESAGEM = PI.ID_PESAGEM
  LEFT JOIN QUARN_VEN.PARAMETROS VP ON VP.CODIGO_EMPRESA = PE.CODIGO_EMPRESA
  LEFT JOIN LATERAL (SELECT T.* FROM QUARN_FRO.EQUIPAMENTO EQ
                       JOIN QUARN_FRO.TIPO_FROTA T ON T.ID_TIPO_FROTA = EQ.ID_TIPO_FROTA
                      WHERE EQ.NUMERO_PLACA = PE.PLACA
                      ORDER BY EQ.CODIGO_EQUIPAMENTO LIMIT 1) TF ON TRUE
 WHERE PI.ID_PESAGEM = $1
 ORDER BY PI.ID_PESAGEM_ITEM DESC)"),
                                         {{*pesagem, FieldType::Integer}});
    if (itens.rowCount() > 0 && itens.value(0, QStringLiteral("PESO_SAIDA")).toDouble() != 0 &&
        itens.value(0, QStringLiteral("PESO_ENTRADA")).toDouble() == 0)
        recusa(MessageKind::Warning,
               QStringLiteral("Atenção! Para expedir é necessário pesar a Entrada do Caminhão!"));
    for (int i = 0; i < itens.rowCount(); ++i) {
        if (itens.value(i, QStringLiteral("DIVERGENTE")).toInt() == 1 &&
            itens.value(i, QStringLiteral("JUSTIFICATIVA")).toString().trimmed().isEmpty())
            recusa(MessageKind::Warning,
                   QStringLiteral("Atenção! O Caminhão encontra-se com diferença de peso fora do "
                                  "limite de tolerância e necessita ser liberado para "
                                  "prosseguimento da expedição!"));
    }
}

void TF_ExpedicaoNovo::b_contarClick()
{
    const qlonglong romaneio = romaneioAtual();
    if (romaneio == 0)
        return;
    if (Q_Romaneio.fieldByName(QStringLiteral("EXPEDIDO")).asInteger() == 0)
        recusa(MessageKind::Information,
               QStringLiteral("Este Romaneio não está liberado para começar a Expedir! Efeturar a "
                              "liberação para Expedição na tela de Cadastro Romaneio ou no "
                              "cadastro de Pedido botão \"Gerar Romaneio\"!"));
    if (!PossuiBalancaParametrizada())
        throw data::Abort();

    const data::Result config = m_db.exec(QStringLiteral(
        "SELECT /*PRG #7842*/ ESTOQUE_ON_LINE, SOLICITA_SENHA_EXPEDICAO FROM QUARN.CONFIG_QUARN"));
    const int estoqueOnLine = config.rowCount() ? config.value(0, 0).toInt() : 0;
    const int solicitaSenha = config.rowCount() ? config.value(0, 1).toInt() : 0;
    auto parametroVenda = [this](const char *campo) {
        const int col = Q_Parametros.findField(QLatin1String(campo));
        return (col < 0 || Q_Parametros.isEmpty()) ? 0 : Q_Parametros.field(col).asInteger();
    };

    if (estoqueOnLine == 1 || versao_controle_estoque == 2) {
        const data::Result p = m_db.exec(
            QStringLiteral("SELECT /*PRG #7842*/ EXPEDICAO, ESTORNO_EXPEDICAO, "
                           "TP_MOV_EXPEDICAO_AJUSTE_SAIDA, TP_MOV_EXPEDICAO_AJUSTE_ENTDA "
                           "FROM QUARN_PCP.PARAMETROS WHERE CODIGO_EMPRESA = $1"),
            {{empresaSelecionada(), FieldType::Integer}});
        if (p.rowCount() == 0)
            recusa(MessageKind::Warning,
                   QStringLiteral("Para expedir/estornar o Romaneio selecionado, é necessário "
                                  "cadastrar os parâmetros de produção para empresa selecionada!"));
        if (p.value(0, 0).isNull())
            recusa(MessageKind::Warning,
                   QStringLiteral("Para expedir/estornar o Romaneio selecionado, é necessário "
                                  "cadastrar o parâmetro \"Saída\" no cadastro de parâmetros "
                                  "produção, aba \"Estoque\" grupo \"Expedição\"."));
        if (p.value(0, 1).isNull())
            recusa(MessageKind::Warning,
                   QStringLiteral("Para expedir/estornar o Romaneio selecionado, é necessário "
                                  "cadastrar o parâmetro \"Entrada/Estorno\" no cadastro de "
                                  "parâmetros produção, aba \"Estoque\" grupo \"Expedição\"."));
        if ((p.value(0, 2).isNull() || p.value(0, 3).isNull()) &&
            parametroVenda("CONFIRMA_PESO_EXPEDICAO_TENDAL") == 1)
            recusa(MessageKind::Information,
                   QStringLiteral("Não Existe espécie de Movimentação Cadastrada nos Parâmetros da "
                                  "Produção aba Estoque/Tipos de Movimento/Expedição para o "
                                  "controle de Quebra de Peso!"));
    }

    auto &acoes = acoesConsole();
    if (solicitaSenha == 1) {
        if (indisponivel(bool(acoes.loginOperador)))
            throw data::Abort();
        if (!acoes.loginOperador(*this))
            recusa(MessageKind::Information,
                   QStringLiteral("Para expedir/estornar o Romaneio selecionado, é necessário "
                                  "digitar a senha!"));
    }

    if (parametroVenda("SOLICITA_PLACA_EXPEDICAO") == 1 && exigeConferenciaPesagem(m_db, romaneio))
        verificarPesagem(romaneio);

    if (Q_Romaneio.fieldByName(QStringLiteral("CONSULTA_SEFAZ")).asInteger() > 0) {
        if (indisponivel(bool(acoes.consultaSefaz)))
            throw data::Abort();
        const ResultadoConsultaSefaz sefaz = acoes.consultaSefaz(*this, romaneio);
        if (sefaz.bloqueado)
            recusa(MessageKind::Error, QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") +
                                           QString::number(romaneio) +
                                           QStringLiteral(") possui Cliente(s) Bloqueado(s). \r") +
                                           sefaz.mensagem);
    }

    if (indisponivel(bool(acoes.abrirEstacao)))
        throw data::Abort();
    struct Reabre
    {
        TF_ExpedicaoNovo *janela;
        ~Reabre()
        {
            ui::guard([this] { janela->reabrirRomaneios(); });
        }
    } reabre{this};
    // the first opening of the station starts the romaneio's log; two stations may race here
    m_db.exec(QStringLiteral("INSERT /*PRG #7842*/ INTO QUARN_VEN.ROMANEIO_LOG "
                             "(SEQUENCIAL_ROMANEIO, DATA_INICIO, USUARIO_INICIO) "
                             "VALUES ($1, QUARN.SYSDATE(), QUARN.USUARIO()) "
                             "ON CONFLICT (SEQUENCIAL_ROMANEIO) DO NOTHING"),
              {{romaneio, FieldType::Integer}});
    acoes.abrirEstacao(*this, contextoConsole(romaneio));
}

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
        const ContextoConsole lido = lerContextoConsole(c.database(), romaneio, {});
        ctx.empresaRomaneio = lido.empresaRomaneio;
        ctx.regiaoVenda = lido.regiaoVenda;
        ctx.placa = lido.placa;
    }
    ctx.empresa = c.empresaSelecionada();
    if (c.Q_Parametros.active() && !c.Q_Parametros.isEmpty())
        for (int i = 0; i < c.Q_Parametros.fieldCount(); ++i)
            ctx.parametros.insert(c.Q_Parametros.fieldNames()[i].toUpper(),
                                  c.Q_Parametros.field(i).value());
    ctx.utilizaValidacaoCapacidadeCarga = c.utilizaValidacaoCapacidadeCarga;
    ctx.versao_controle_estoque = c.versao_controle_estoque;
    ctx.arquivo_balanca = c.arquivo_balanca;
    const QList<QRadioButton *> especies = c.rdgEspecieEmbarque->findChildren<QRadioButton *>();
    for (int i = 0; i < especies.size(); ++i)
        if (especies[i]->isChecked())
            ctx.especieEmbarque = i;
    ctx.nomeEstacao = data::RetornaNomeEstacao();
    return ctx;
}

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
    std::sort(linhas.begin(), linhas.end());
    const int col = Q_Romaneio.findField(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    QStringList numeros;
    for (int linha : linhas)
        numeros.append(QString::number(Q_Romaneio.value(linha, col).toLongLong()));
    clausula_in = numeros.join(u',');
    if (indisponivel(bool(acoesConsole().abrirRelatorio)))
        return;
    acoesConsole().abrirRelatorio(*this, clausula_in);
}

} // namespace console
