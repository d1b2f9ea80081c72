#pragma once

#include "autenticacao.h"
#include "filter_dialogs.h"
#include "forms.h"
#include "liberacao_carga.h"

#include <QDialog>
#include <QVariant>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace data {
class Database;
}

namespace romaneio {

// What the three login windows share: the user and password boxes and the check against the
// database server. A failed attempt keeps the window open for another one.
class JanelaLogin : public ui::TFilter
{
    Q_OBJECT
public:
    JanelaLogin(data::Database &db, bool rotulosComAtalho, QWidget *parent = nullptr);

    bool Conectou = false;
    QLineEdit *Usuario = nullptr;
    QLineEdit *Senha = nullptr;

    void B_OKClick() override;
    void UsuarioExit();
    // Who logged in, with the authorisation the database handed them (valid once Conectou).
    const Login &login() const { return m_login; }

protected:
    // The opening state: the session's user in the user box, not connected.
    void mostrar(QWidget *foco);
    data::Database &m_db;

private:
    Login m_login;
};

// The operator confirms their password before a romaneio is shipped or reversed.
class TF_ExpedicaoLogin : public JanelaLogin
{
    Q_OBJECT
public:
    explicit TF_ExpedicaoLogin(data::Database &db, QWidget *parent = nullptr);
    void FormShow() override;
    void SenhaExit();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};

// An approver logs in for the load closing and its reversal.
class TF_Login_Aprovacao : public JanelaLogin
{
    Q_OBJECT
public:
    explicit TF_Login_Aprovacao(data::Database &db, QWidget *parent = nullptr);
    void FormShow() override;
    bool previewKey(QWidget *foco, QKeyEvent *e) override;
};

// A supervisor logs in; the caller then asks whether they hold the release right (or, with
// encerra_item, the item-closing right).
class TF_Verifica_Senha : public JanelaLogin
{
    Q_OBJECT
public:
    explicit TF_Verifica_Senha(data::Database &db, QWidget *parent = nullptr);
    void FormShow() override;
    bool Usuario_Liberado();
    bool encerra_item = false;
    bool previewKey(QWidget *foco, QKeyEvent *e) override;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};

// The operator types the truck's plate; the dialog finds its open weighbridge weighing.
class TF_ExpedicaoPlaca : public ui::TFilter
{
    Q_OBJECT
public:
    explicit TF_ExpedicaoPlaca(data::Database &db, QWidget *parent = nullptr);

    QLineEdit *MaskEdit1 = nullptr;
    QVariant sequencial_romaneio;
    QVariant id_pesagem;
    bool pesagem_ok = false;
    bool cancelou = false;

    void B_OKClick() override;
    void B_CancelaClick() override;
    bool previewKey(QWidget *foco, QKeyEvent *e) override;

private:
    data::Database &m_db;
};

// The justification of a maximum-load release, with the truck's figures.
class TF_ExpedicaoNovoJustificativaLiberacaoCarga : public ui::TF_Single_Form5
{
    Q_OBJECT
public:
    TF_ExpedicaoNovoJustificativaLiberacaoCarga(const DadosVeiculo &veiculo,
                                                const LinhaLiberacao &linha,
                                                QWidget *parent = nullptr);
    QPlainTextEdit *mmMotivo = nullptr;
    QToolButton *B_Confirmar = nullptr;
    void B_ConfirmarClick();
};

// Fills the console's hooks with these windows (operator login, weighing by plate and the
// maximum-load release).
void registrarJanelasLogin();

} // namespace romaneio
