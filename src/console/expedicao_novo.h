#pragma once

#include "acoes_console.h"
#include "b_contar.h"
#include "contexto_console.h"
#include "forms.h"
#include "query.h"
#include "romaneio_lista.h"
#include "romaneio_validacao.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QRadioButton;
class QTableView;
class QToolButton;
class QAction;
class QLabel;

namespace data {
class Database;
} // namespace data
namespace ui {
class GridModel;
}

namespace console {

using romaneio::ContextoConsole;
using romaneio::OrigemAcao;
using romaneio::PedidoAberturaEstacao;

// The shipping console: the romaneios of a company and period, coloured by shipping
// progress, and the starting point of every shipping action.
class TF_ExpedicaoNovo : public ui::TF_Single_Form
{
    Q_OBJECT
public:
    explicit TF_ExpedicaoNovo(data::Database &db, QWidget *parent = nullptr);
    ~TF_ExpedicaoNovo() override;

    data::Database &database() const { return m_db; }

    // The console's settings, read when it shows; the station's snapshot takes them.
    QString arquivo_balanca;
    QString porta_impressora;
    QString clausula_in;
    bool BalancaParametrizada = false;
    bool utilizaValidacaoCapacidadeCarga = false;
    int versao_controle_estoque = 0;
    QString forma_faturamento;

    data::Query Q_Romaneio;
    data::Query Q_Empresa;
    data::Query Q_Parametros;
    data::Query Q_ParametroBalanca;
    data::UpdateSql Upd_Romaneio;
    // What the window saving a romaneio row shows (the header editor sets it while it is
    // open); the row's checks run on every post of Q_Romaneio.
    ContextoGravacaoRomaneio contextoGravacao;

    // Runs the show steps once (also on the first show event).
    void FormShow() override;
    // Reloads the list from the filters; false when a filter was refused.
    bool AtualizaRomaneio();
    void b_contarClick();
    void b_imprimirClick();
    // What "Detalhes" checks, taken from the current row and the console's settings.
    PedidoAberturaEstacao pedidoAberturaEstacao();
    // Reopens the list and comes back to the same romaneio when it is still listed.
    void reabrirRomaneios();
    qlonglong romaneioAtual() const;
    int empresaSelecionada() const;
    // What the station opened for this romaneio takes from the console, taken now.
    ContextoConsole contextoConsole(qlonglong romaneio);
    // What a command of the console acts on: this console's connection, window, romaneio and
    // company.
    OrigemAcao origemAcao();

    // Controls, named as the window's users know them.
    QComboBox *combo_empresas = nullptr;
    QDateEdit *AdrockDateTimeEdit1 = nullptr;
    QDateEdit *AdrockDateTimeEdit2 = nullptr;
    QCheckBox *cbPendente = nullptr;
    QCheckBox *cbProcesso = nullptr;
    QCheckBox *cbConcluido = nullptr;
    QGroupBox *rdgEspecieEmbarque = nullptr;
    QRadioButton *rbMisto = nullptr;
    QTableView *DBGrid1 = nullptr;
    QToolButton *b_contar = nullptr;
    QToolButton *b_imprimir = nullptr;
    QToolButton *B_EncerrarRomaneio = nullptr;
    QToolButton *b_fechamento = nullptr;
    QToolButton *B_EstornarFechamento = nullptr;
    QToolButton *B_LiberarCarga = nullptr;
    // The pop-up menu's items (PopupMenu3), each beside its tool bar button and enabled,
    // shown and hidden with it.
    QAction *Detalhes1 = nullptr;
    QAction *Imprimir1 = nullptr;
    QAction *EncerrarRomaneio1 = nullptr;
    QAction *Fechamento1 = nullptr;
    QAction *EstornarFechamento1 = nullptr;
    QAction *LiberarCarga1 = nullptr;
    QAction *separadorLiberarCarga = nullptr;
    ui::GridModel *modelo() const { return m_modelo; }

private:
    void montarTela();
    void Q_RomaneioAfterScroll();
    // Enables each command's button and menu item together.
    void aplicaEstado(const EstadoAcoes &e);
    // Shows or hides a command's button and menu item together.
    void mostraComando(QToolButton *botao, QAction *item, bool visivel);
    void lerConfiguracao();
    bool indisponivel(bool disponivel);
    void executarAcao(const std::function<void(const OrigemAcao &)> &acao);
    QVariant corDaCelula(int row, int role) const;

    data::Database &m_db;
    ui::GridModel *m_modelo = nullptr;
    QLabel *m_resumo = nullptr;
    bool m_mostrado = false;
};

// The most recently opened console, for code that only needs "the" console. Other windows
// hold none: what they need of the console that called them comes through its hooks.
extern QPointer<TF_ExpedicaoNovo> F_ExpedicaoNovo;

} // namespace console
