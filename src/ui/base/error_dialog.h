#pragma once

#include <QDialog>

#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace data {
class Database;
}

namespace ui {

// The module's error display. It never shows the raw message: it asks the database for
// the user-facing text and keeps the raw one as technical information to copy. Errors of
// the online accounting open the list of accounting inconsistencies instead. When the
// connection to the server is lost, it says so and offers to reconnect ("Reconectar"),
// which opens the same connection again and restores the module's session.
class TF_Erro : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Erro(data::Database &db, QWidget *parent = nullptr);

    // The application-wide handler: shows the error with message m.
    void Translate(const QString &m);

    QString sMensagemTecnica;
    QString textoExibido() const;
    // The five lines put on the clipboard by "Copiar informações técnicas".
    QString informacoesTecnicas() const;
    void Copiarinformaestcnicas1Click();
    void SpeedButton1Click() { accept(); }
    // Reconnects; on success the dialog closes, otherwise it shows why and stays.
    void B_ReconectarClick();

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *B_Reconectar = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void processarContabilizacao();
    data::Database &m_db;
};

// The accounting inconsistencies recorded for this session, with a printout.
class TF_ProcessarContabilizacaoInconsistencia : public QDialog
{
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(data::Database &db,
                                                      QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;
    // Opens the grid query; returns the number of rows.
    int abrir();
    void B_ImprimeClick();

    QString sEmpresaContabil;
    QString sPeriodoContabil;

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace ui
