/*
 * Provides the modal windows the console needs around a romaneio: the login box with three
 * variants, the plate prompt that finds the truck's weighing, and the form for justifying a
 * maximum-load release; registrarJanelasLogin wires them into the console's hook registry.
 * JanelaLogin holds the shared login logic: mostrar resets the result and prefills the session
 * user, and B_OKClick clears the password box and calls autenticar, leaving Conectou and m_login
 * for the caller to read after the dialog closes. The variants differ in which box gets focus and
 * how Enter, Escape or leaving the password box trigger a login.
 */
#include "janelas_login.h"

#include "acoes_console.h"
#include "autenticacao.h"
#include "database.h"
#include "formato.h"
#include "global_library.h"
#include "guard.h"
#include "keyboard.h"
#include "prompter.h"
#include "qt_prompter.h"

#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace romaneio {

using ui::ehEnter;

namespace {
// Lower-cases a password key by key as it is typed: rewriting the whole box at every key
// would leave behind a copy of what was typed so far each time.
class TeclasMinusculas : public QObject
{
public:
    using QObject::QObject;

protected:
    // Each key press whose text changes when lower-cased is swallowed and resent to the same box
    // as a new event with the lowered text; Shift+A arrives as "A" and is replayed as "a".
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const QString minuscula = k->text().toLower();
        // Already lower-case text passes through; this also ends the recursion, since the resent
        // event comes back through this filter with text that no longer changes.
        if (minuscula == k->text())
            return false;
        QKeyEvent trocada(QEvent::KeyPress, k->key(), k->modifiers(), minuscula, k->isAutoRepeat(),
                          quint16(k->count()));
        QCoreApplication::sendEvent(o, &trocada);
        return true;
    }
};

// Keeps the case the suite stores: user names upper case, passwords lower case. Text that
// does not come from keys (pasted) is rewritten as a whole.
void forcarCaixa(QLineEdit *edit, bool maiusculas)
{
    // Only password boxes get the key filter; user names are upper-cased through textEdited alone.
    if (!maiusculas)
        edit->installEventFilter(new TeclasMinusculas(edit));
    // textEdited fires only for the user's own edits, so the setText below does not trigger this
    // handler again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, maiusculas](const QString &t) {
        ui::guard([edit, maiusculas, &t] {
            const QString trocado = maiusculas ? t.toUpper() : t.toLower();
            if (trocado == t)
                return;
            // The cursor is put back where it was, since setText moves it to the end.
            const int pos = edit->cursorPosition();
            edit->setText(trocado);
            edit->setCursorPosition(pos);
        });
    });
}
} // namespace

// rotulosComAtalho chooses labels with & mnemonics, so Alt+U and Alt+S jump to the boxes through
// their buddies.
JanelaLogin::JanelaLogin(data::Database &db, bool rotulosComAtalho, QWidget *parent)
    : ui::TFilter(parent), m_db(db)
{
    setWindowTitle(tr("Login"));
    auto *figura = new QLabel(Panel_Client);
    figura->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(48, 48));
    figura->setAlignment(Qt::AlignTop);
    Usuario = new QLineEdit(Panel_Client);
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Senha = new QLineEdit(Panel_Client);
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    forcarCaixa(Usuario, true);
    forcarCaixa(Senha, false);
    auto *form = new QFormLayout;
    auto *rotuloUsuario =
        new QLabel(rotulosComAtalho ? tr("&Usuário") : tr("Usuário"), Panel_Client);
    auto *rotuloSenha = new QLabel(rotulosComAtalho ? tr("&Senha") : tr("Senha"), Panel_Client);
    rotuloUsuario->setBuddy(Usuario);
    rotuloSenha->setBuddy(Senha);
    form->addRow(rotuloUsuario, Usuario);
    form->addRow(rotuloSenha, Senha);
    auto *texto = new QVBoxLayout;
    texto->addWidget(new QLabel(tr("Digite o nome do usuário e a senha"), Panel_Client));
    texto->addLayout(form);
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addWidget(figura);
    layout->addLayout(texto, 1);
    layoutCliente()->addLayout(layout);
    Usuario->setMinimumWidth(200);
    // Leaving the user box upper-cases its whole text once more.
    connect(Usuario, &QLineEdit::editingFinished, this, ui::guarded([this] { UsuarioExit(); }));
}

void JanelaLogin::mostrar(QWidget *foco)
{
    // The user box starts with the session's user name, and the last result is cleared so a reused
    // window never reports an earlier login.
    Usuario->setText(data::RetornaUsuario(m_db));
    Conectou = false;
    m_login = {};
    foco->setFocus();
}

void JanelaLogin::UsuarioExit()
{
    Usuario->setText(Usuario->text().toUpper());
}

void JanelaLogin::B_OKClick()
{
    // The result is reset first, so a failed attempt leaves Conectou false and m_login empty.
    Conectou = false;
    m_login = {};
    // The password is not kept, whatever the outcome. The box lets go of its characters
    // (blanks replace them and its undo history, whose slots the blanks' removal overwrites
    // again), and the check overwrites the characters themselves.
    QString senha = Senha->text();
    // The local copy senha still holds the password after the box is cleared, until autenticar
    // blanks it.
    Senha->setText(QString(senha.size(), u' '));
    Senha->clear();
    // The shared connection's handle only tells where to connect; the check itself runs on a
    // connection of its own.
    const std::optional<Login> login = autenticar(m_db.handle(), Usuario->text(), senha);
    Conectou = login.has_value();
    if (Conectou) {
        m_login = *login;
        // On success the dialog closes with the login kept for login(); on failure it stays open
        // with focus back on the password.
        accept();
        return;
    }
    data::prompter().message(data::MessageKind::Error, tr("Senha e usuário não combinam !"),
                             {data::AnswerOk});
    Senha->setFocus();
}

// ---- operator login -------------------------------------------------------------------

TF_ExpedicaoLogin::TF_ExpedicaoLogin(data::Database &db, QWidget *parent)
    : JanelaLogin(db, true, parent)
{
    setObjectName(QStringLiteral("F_ExpedicaoLogin"));
    // The window filters the password box's own events so that leaving the box can try the login.
    Senha->installEventFilter(this);
    FormShow();
}

void TF_ExpedicaoLogin::FormShow()
{
    mostrar(Senha);
}

void TF_ExpedicaoLogin::SenhaExit()
{
    // An empty password never starts an attempt, so tabbing through an empty box does nothing.
    if (!Senha->text().isEmpty())
        B_OKClick();
}

bool TF_ExpedicaoLogin::eventFilter(QObject *o, QEvent *e)
{
    if (o == Senha && e->type() == QEvent::FocusOut) {
        // leaving the box by the keyboard or the mouse, not a message box taking the focus
        const auto reason = static_cast<QFocusEvent *>(e)->reason();
        // Focus reasons such as ActiveWindowFocusReason and PopupFocusReason are left out, so the
        // error box that takes focus after a failed login does not trigger another attempt.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::MouseFocusReason || reason == Qt::OtherFocusReason)
            ui::guard([this] { SenhaExit(); });
    }
    return JanelaLogin::eventFilter(o, e);
}

// ---- approver login -------------------------------------------------------------------

TF_Login_Aprovacao::TF_Login_Aprovacao(data::Database &db, QWidget *parent)
    : JanelaLogin(db, false, parent)
{
    setObjectName(QStringLiteral("F_Login_Aprovacao"));
    FormShow();
}

void TF_Login_Aprovacao::FormShow()
{
    mostrar(Senha);
}

bool TF_Login_Aprovacao::previewKey(QWidget *foco, QKeyEvent *e)
{
    if (ehEnter(e)) { // Enter anywhere tries the login; it never moves between the boxes
        // UsuarioExit runs first so the name sent is upper case even when Enter comes from the
        // user box.
        ui::guard([this] {
            UsuarioExit();
            B_OKClick();
        });
        return true;
    }
    return JanelaLogin::previewKey(foco, e);
}

// ---- supervisor check -----------------------------------------------------------------

TF_Verifica_Senha::TF_Verifica_Senha(data::Database &db, QWidget *parent)
    : JanelaLogin(db, false, parent)
{
    setObjectName(QStringLiteral("F_Verifica_Senha"));
    // Both boxes are filtered here, so Enter and Escape are handled per box instead of at form
    // level.
    Usuario->installEventFilter(this);
    Senha->installEventFilter(this);
    FormShow();
}

void TF_Verifica_Senha::FormShow()
{
    mostrar(Usuario);
}

bool TF_Verifica_Senha::Usuario_Liberado()
{
    // encerra_item picks which right is checked, item closing or release, for the name in the user
    // box.
    return usuarioLiberado(m_db, Usuario->text(), encerra_item);
}

bool TF_Verifica_Senha::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && (o == Usuario || o == Senha)) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Escape in either box cancels the dialog and the key goes no further.
        if (k->key() == Qt::Key_Escape) {
            ui::guard([this] { reject(); });
            return true;
        }
        if (ehEnter(k)) {
            ui::guard([this, o] {
                // Enter in the user box only moves to the password; Enter in the password box
                // tries the login.
                if (o == Usuario) {
                    UsuarioExit();
                    Senha->setFocus();
                } else {
                    B_OKClick();
                }
            });
            return true;
        }
    }
    return JanelaLogin::eventFilter(o, e);
}

bool TF_Verifica_Senha::previewKey(QWidget *foco, QKeyEvent *e)
{
    if (ehEnter(e) || e->key() == Qt::Key_Escape)
        return false; // no form-level keys: the boxes decide
    return JanelaLogin::previewKey(foco, e);
}

// ---- plate ----------------------------------------------------------------------------

TF_ExpedicaoPlaca::TF_ExpedicaoPlaca(data::Database &db, QWidget *parent)
    : ui::TFilter(parent), m_db(db)
{
    setObjectName(QStringLiteral("F_ExpedicaoPlaca"));
    setWindowTitle(tr("Placa"));
    MaskEdit1 = new QLineEdit(Panel_Client);
    // In the input mask set below, > upper-cases what follows, A takes a letter, 9 a digit, N a
    // letter or digit, and _ shows the free places.
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    // both plate forms: "ABC 1234" and "ABC 1D23"
    MaskEdit1->setInputMask(QStringLiteral(">AAA 9N99;_"));
    QFont f = MaskEdit1->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    MaskEdit1->setFont(f);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addWidget(new QLabel(tr("Digite a Placa do Veículo:"), Panel_Client));
    layout->addWidget(MaskEdit1);
    layoutCliente()->addLayout(layout);
    connect(MaskEdit1, &QLineEdit::returnPressed, this, ui::guarded([this] { B_OKClick(); }));
    MaskEdit1->setFocus();
}

void TF_ExpedicaoPlaca::B_OKClick()
{
    // The dialog is accepted before the search, so it closes after one attempt and the flags below
    // hold its outcome.
    accept(); // one attempt per opening, whatever is found
    id_pesagem = QVariant();
    pesagem_ok = false;
    cancelou = false;
    const QString placa = MaskEdit1->text();
    // Nothing typed leaves pesagem_ok false and id_pesagem null without a query.
    if (placa.trimmed().isEmpty())
        return;
    // sequencial_romaneio must be set by the opener before the dialog runs; registrarJanelasLogin
    // sets it from the origin.
    const std::optional<qlonglong> id =
        buscarPesagem(m_db, sequencial_romaneio.toLongLong(), placa);
    if (id) {
        pesagem_ok = true;
        id_pesagem = *id;
    }
}

void TF_ExpedicaoPlaca::B_CancelaClick()
{
    // Cancelling sets cancelou, which tells it apart from a plate without a weighing, where
    // pesagem_ok is also false.
    reject();
    pesagem_ok = false;
    cancelou = true;
}

bool TF_ExpedicaoPlaca::previewKey(QWidget *foco, QKeyEvent *e)
{
    if (ehEnter(e))
        return false; // only the plate box's own Enter confirms; nothing moves
    // Escape goes through B_CancelaClick so the cancel flags are set, not only the dialog closed.
    if (e->key() == Qt::Key_Escape) {
        B_CancelaClick();
        return true;
    }
    return ui::TFilter::previewKey(foco, e);
}

// ---- justification of a maximum-load release ------------------------------------------

TF_ExpedicaoNovoJustificativaLiberacaoCarga::TF_ExpedicaoNovoJustificativaLiberacaoCarga(
    const DadosVeiculo &v, const LinhaLiberacao &linha, QWidget *parent)
    : ui::TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ExpedicaoNovoJustificativaLiberacaoCarga"));
    setWindowTitle(tr("Justificativa Liberação Carga Máxima"));
    B_Confirmar = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Confirmar"), tr("&Confirmar"),
                                               tr("Confirmar Liberação de Carga Máxia Expedição"),
                                               QStyle::SP_DialogApplyButton);

    // weights as the release's figures are read, in the user's language
    auto peso = [](double kg) { return data::formatar(kg, QStringLiteral(",0.0")); };
    // Each figure is a read-only box: selectable, but not editable.
    auto leitura = [this](const QString &texto) {
        auto *e = new QLineEdit(texto, Panel_Client);
        e->setReadOnly(true);
        return e;
    };
    auto *liberacao = new QGridLayout;
    liberacao->addWidget(new QLabel(tr("Código"), Panel_Client), 0, 0);
    liberacao->addWidget(leitura(QString::number(linha.idLogPermissaoCargaExp)), 1, 0);
    liberacao->addWidget(new QLabel(tr("Romaneio"), Panel_Client), 0, 1);
    liberacao->addWidget(leitura(linha.descricaoRomaneio), 1, 1);
    liberacao->addWidget(new QLabel(tr("Usuário"), Panel_Client), 0, 2);
    liberacao->addWidget(leitura(linha.usuario), 1, 2);
    liberacao->addWidget(new QLabel(tr("Data"), Panel_Client), 0, 3);
    liberacao->addWidget(
        leitura(linha.dataLiberacao.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))), 1, 3);
    liberacao->setColumnStretch(1, 2);
    liberacao->setColumnStretch(3, 1);

    auto *veiculo = new QGridLayout;
    const std::pair<QString, QString> figuras[] = {{tr("Placa do Veículo"), v.numeroPlaca},
                                                   {tr("Tara Veículo"), peso(v.taraKg)},
                                                   {tr("Capacidade"), peso(v.capacidadeCarga)},
                                                   {tr("Carregado"), peso(v.carregadoCarga)},
                                                   {tr("Restante"), peso(v.restanteCarga)}};
    int col = 0;
    for (const auto &[rotulo, valor] : figuras) {
        veiculo->addWidget(new QLabel(rotulo, Panel_Client), 0, col);
        auto *e = leitura(valor);
        // Every column after the plate holds a weight and is right-aligned.
        if (col > 0)
            e->setAlignment(Qt::AlignRight);
        // Column 4 is Restante; a negative remaining capacity, an overloaded truck, is shown in
        // bold red.
        if (col == 4 && v.restanteCarga < 0)
            e->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
        veiculo->addWidget(e, 1, col++);
    }

    mmMotivo = new QPlainTextEdit(Panel_Client);
    mmMotivo->setObjectName(QStringLiteral("mmMotivo"));
    mmMotivo->setPlaceholderText(tr("Descreva o motivo da liberação (mínimo de 20 caracteres)"));

    auto *conteudo = layoutCliente();
    conteudo->setContentsMargins(12, 10, 12, 12);
    conteudo->addLayout(liberacao);
    conteudo->addSpacing(8);
    conteudo->addLayout(veiculo);
    conteudo->addSpacing(8);
    conteudo->addWidget(new QLabel(tr("Motivo"), Panel_Client));
    conteudo->addWidget(mmMotivo, 1);
    resize(700, 380);

    connect(B_Confirmar, &QToolButton::clicked, this, ui::guarded([this] { B_ConfirmarClick(); }));
    mmMotivo->setFocus();
}

void TF_ExpedicaoNovoJustificativaLiberacaoCarga::B_ConfirmarClick()
{
    // A text that justificativaValida rejects keeps the dialog open with a warning; only a valid
    // one accepts.
    if (!justificativaValida(mmMotivo->toPlainText())) {
        data::prompter().message(data::MessageKind::Warning, textoJustificativaCurta(),
                                 {data::AnswerOk});
        return;
    }
    accept();
}

// ---- the console's hooks --------------------------------------------------------------

void registrarJanelasLogin()
{
    auto &acoes = acoesConsole();
    // Each hook builds its dialog on the stack with the origin's connection and window, runs it
    // modally and reads its result after it closes.
    acoes.loginOperador = [](const OrigemAcao &o) {
        TF_ExpedicaoLogin janela(o.db, o.janela);
        ui::runModal(janela);
        return janela.Conectou;
    };
    acoes.escolherPesagem = [](const OrigemAcao &o,
                               const QString &placa) -> std::optional<qlonglong> {
        TF_ExpedicaoPlaca janela(o.db, o.janela);
        janela.sequencial_romaneio = o.romaneio;
        janela.MaskEdit1->setText(placa);
        ui::runModal(janela);
        // No weighing found and a cancel both give none; the caller cannot tell the two apart
        // through this hook.
        if (!janela.pesagem_ok)
            return std::nullopt;
        return janela.id_pesagem.toLongLong();
    };
    acoes.liberarCarga = [](const OrigemAcao &o) {
        PerguntasLiberacao perguntas;
        // The inner hooks capture o by reference; perguntas, which holds them, is a local
        // destroyed when this hook returns.
        perguntas.loginSupervisor = [&o]() -> std::optional<Login> {
            TF_Verifica_Senha janela(o.db, o.janela);
            ui::runModal(janela);
            if (!janela.Conectou)
                return std::nullopt;
            return janela.login();
        };
        perguntas.justificativa = [&o](const DadosVeiculo &v,
                                       const LinhaLiberacao &linha) -> std::optional<QString> {
            TF_ExpedicaoNovoJustificativaLiberacaoCarga janela(v, linha, o.janela);
            // Anything but an accepted dialog gives none, so no reason is returned.
            if (ui::runModal(janela) != QDialog::Accepted)
                return std::nullopt;
            return janela.mmMotivo->toPlainText();
        };
        liberacaoCargaMaxima(o.db, data::prompter(), o.romaneio, o.empresa, perguntas);
    };
}

} // namespace romaneio
