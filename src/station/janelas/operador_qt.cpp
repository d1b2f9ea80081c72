/*
 * Implements the station's Operador interface with Qt windows. A decision question builds the
 * decision dialog, sounds the alarm, runs the dialog modally and returns the tag chosen. Message
 * boxes and text input are passed to the module's prompter. The supervisor login, the global
 * search and the file picker each open their own window over the stored main window. The sound
 * player is created on the first sound whose file exists and is reused for later sounds.
 */
#include "operador_qt.h"

#include "pesquisa_global.h"

#include "acoes_console.h"
#include "janelas_login.h"
#include "mensagem_expedicao.h"
#include "prompter.h"
#include "qt_prompter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QSoundEffect>
#include <QUrl>

namespace station {

OperadorQt::OperadorQt(data::Database &db, QWidget *janela) : m_db(db), m_janela(janela) {}

OperadorQt::~OperadorQt() = default;

QString OperadorQt::arquivoSom(const QString &nome)
{
    // the plant's sounds folder, else "sons" next to the program, else the package's
    // (share/expedicao/sons beside bin/, as cmake/packaging.cmake installs it)
    QString pasta = qEnvironmentVariable("EXPEDICAO_SONS");
    // EXPEDICAO_SONS wins whenever it is set, even if that folder does not exist. Otherwise "sons"
    // beside the program is kept unless it is missing and the installed folder exists. When both
    // are missing the path beside the program is returned, and toca then beeps.
    if (pasta.isEmpty()) {
        const QDir programa(QCoreApplication::applicationDirPath());
        pasta = programa.filePath(QStringLiteral("sons"));
        const QString instalada = programa.filePath(QStringLiteral("../share/expedicao/sons"));
        if (!QFileInfo::exists(pasta) && QFileInfo::exists(instalada))
            pasta = QDir::cleanPath(instalada);
    }
    return QDir(pasta).filePath(nome);
}

void OperadorQt::alarme()
{
    toca(QStringLiteral("Erro.wav"));
}

void OperadorQt::toca(const QString &nome)
{
    const QString arquivo = arquivoSom(nome);
    // A missing sound file falls back to the system beep, so the operator still hears something.
    if (!QFileInfo::exists(arquivo)) {
        QApplication::beep();
        return;
    }
    // A single QSoundEffect is kept; each call only changes its source before playing.
    if (!m_som)
        m_som = std::make_unique<QSoundEffect>();
    // a machine without audio reports it and carries on: the alarm is a courtesy
    m_som->setSource(QUrl::fromLocalFile(arquivo));
    m_som->play();
}

int OperadorQt::pergunta(const Pergunta &p)
{
    TF_MensagemExpedicaoNovo dialogo(p, &m_db, m_janela);
    // The alarm starts before the modal run, so it sounds while the dialog waits for the operator.
    alarme();
    ui::runModal(dialogo);
    // The tag is read after the modal loop ends; a dialog closed without a choice returns whatever
    // m_tag held, which starts at 0.
    return dialogo.tag();
}

int OperadorQt::mensagem(data::MessageKind tipo, const QString &texto, const QList<int> &botoes,
                         const QString &titulo)
{
    return data::prompter().message(tipo, texto, botoes, titulo);
}

bool OperadorQt::entradaTexto(const QString &titulo, const QString &rotulo, QString &valor)
{
    return data::prompter().inputText(titulo, rotulo, valor);
}

std::optional<romaneio::Login> OperadorQt::loginSupervisor()
{
    romaneio::TF_Verifica_Senha janela(m_db, m_janela);
    ui::runModal(janela);
    // A window closed without connecting gives no login.
    if (!janela.Conectou)
        return std::nullopt;
    return janela.login();
}

std::optional<QString> OperadorQt::pesquisa(const QString &sql, const QVariantMap &valores)
{
    ui::TF_PesquisaGlobal janela(m_db, m_janela);
    janela.Query.setSql(sql);
    // Each map key must name a parameter of the SQL just set, so the parameters are bound only
    // after setSql.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        janela.Query.paramByName(it.key()).setValue(it.value());
    janela.ResultField = 1;
    const QVariant v = janela.Open();
    // A null or blank result counts as no choice; any other result is returned trimmed.
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return std::nullopt;
    return v.toString().trimmed();
}

std::optional<QString> OperadorQt::escolheArquivo(const QString &titulo, const QString &filtro)
{
    const QString arquivo = QFileDialog::getOpenFileName(m_janela, titulo, {}, filtro);
    // A cancelled dialog returns an empty path, which becomes no file.
    if (arquivo.isEmpty())
        return std::nullopt;
    return arquivo;
}

} // namespace station
