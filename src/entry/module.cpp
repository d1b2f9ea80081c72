#include "module.h"

#include "datamodule.h"
#include "db_error.h"
#include "error_dialog.h"
#include "expedicao_novo.h"
#include "expedicao_novo_detalhe.h"
#include "global_library.h"
#include "guard.h"
#include "janelas_login.h"
#include "keyboard.h"
#include "pesquisa_colunas.h"
#include "pesquisa_global.h"
#include "prompter.h"
#include "qt_prompter.h"

#include <QApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QTranslator>

#include <memory>
#include <vector>

namespace entry {

namespace {
Q_LOGGING_CATEGORY(lcModule, "expedicao.module")

struct Module
{
    ui::QtPrompter prompter;
    // the shared lookups, reused by every window that picks a code
    std::unique_ptr<ui::TF_PesquisaGlobal> pesquisaGlobal;
    std::unique_ptr<ui::TF_PesquisaGlobal2> pesquisaGlobal2;
    std::unique_ptr<ui::TF_PesquisaGlobal5> pesquisaGlobal5;
    std::unique_ptr<ui::TF_PesquisaGlobal5Report> pesquisaGlobal5Report;
    std::unique_ptr<ui::TF_Erro> erro;
    std::unique_ptr<data::TDataModule_Library> dados;
    std::unique_ptr<QTranslator> tradutor;
    // consoles opened modelessly; closed before the connection goes
    std::vector<QPointer<console::TF_ExpedicaoNovo>> consoles;
};

std::unique_ptr<Module> g_module;
std::function<QDateTime()> g_relogio = [] { return QDateTime::currentDateTime(); };

void aplicarIdioma(int idioma)
{
    if (g_module->tradutor) {
        QCoreApplication::removeTranslator(g_module->tradutor.get());
        g_module->tradutor.reset();
    }
    static const char *const arquivos[] = {nullptr, nullptr, ":/i18n/expedicao_es.qm",
                                           ":/i18n/expedicao_en.qm"};
    if (idioma < 2 || idioma > 3)
        return; // Portuguese is the source language
    auto t = std::make_unique<QTranslator>();
    if (t->load(QString::fromLatin1(arquivos[idioma]))) {
        QCoreApplication::installTranslator(t.get());
        g_module->tradutor = std::move(t);
    } else {
        qCWarning(lcModule) << "translation not found for language" << idioma;
    }
}
} // namespace

bool iniciado() { return g_module != nullptr; }

void iniciar()
{
    if (g_module)
        return;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        throw data::AppError(QStringLiteral("O módulo precisa de uma aplicação gráfica."));
    g_module = std::make_unique<Module>();
    data::setPrompter(&g_module->prompter);
    g_module->dados = std::make_unique<data::TDataModule_Library>();
    data::DataModule_Library = g_module->dados.get();
    auto &db = g_module->dados->Database1;
    g_module->pesquisaGlobal = std::make_unique<ui::TF_PesquisaGlobal>(db);
    ui::F_PesquisaGlobal = g_module->pesquisaGlobal.get();
    g_module->pesquisaGlobal2 = std::make_unique<ui::TF_PesquisaGlobal2>(db);
    ui::F_PesquisaGlobal2 = g_module->pesquisaGlobal2.get();
    g_module->pesquisaGlobal5 = std::make_unique<ui::TF_PesquisaGlobal5>(db);
    ui::F_PesquisaGlobal5 = g_module->pesquisaGlobal5.get();
    g_module->pesquisaGlobal5Report = std::make_unique<ui::TF_PesquisaGlobal5Report>(db);
    ui::F_PesquisaGlobal5Report = g_module->pesquisaGlobal5Report.get();
    g_module->erro = std::make_unique<ui::TF_Erro>(db);
    console::registrarJanelasLogin();
    station::registrarEstacao();
    // every date the module formats without an explicit format reads dd/mm/yyyy
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

ui::TF_Erro *F_Erro() { return g_module ? g_module->erro.get() : nullptr; }

void DBSync(PGconn *handle)
{
    iniciar();
    auto &db = g_module->dados->Database1;
    ui::setExceptionHandler([](const std::exception &e) {
        if (auto *erro = F_Erro())
            erro->Translate(data::exceptionText(e));
    });
    db.detach();
    db.setParams({QStringLiteral("DEFAULT COMPANY=1")});
    db.attach(handle);
    const QStringList linhas = g_module->dados->lerParametrosSessao();
    db.detach();
    db.setParams(linhas);
    db.attach(handle);
    const int idioma = data::parametroInteiro(db.param(QStringLiteral("LANGUAGE")), 1);
    g_module->dados->setIdioma(idioma);
    aplicarIdioma(g_module->dados->idioma());
}

bool relogioAceitavel(const QDateTime &servidor, const QDateTime &local)
{
    constexpr qint64 tresHoras = 3 * 3600 * 1000;
    const qint64 diferenca = local.msecsTo(servidor);
    return diferenca <= tresHoras && diferenca >= -tresHoras;
}

void setRelogioLocal(std::function<QDateTime()> relogio)
{
    g_relogio = relogio ? std::move(relogio) : [] { return QDateTime::currentDateTime(); };
}

void Ex_F_ExpedicaoNovo(bool modal)
{
    iniciar();
    auto &db = g_module->dados->Database1;
    auto console = std::make_unique<console::TF_ExpedicaoNovo>(db);
    console::F_ExpedicaoNovo = console.get();
    if (!modal) {
        console->setAttribute(Qt::WA_DeleteOnClose, false);
        console->show();
        g_module->consoles.emplace_back(console.release());
        return;
    }
    const QDateTime servidor = data::RetornaDataServidor(db);
    if (!relogioAceitavel(servidor, g_relogio())) {
        data::prompter().message(data::MessageKind::Warning,
                                 QObject::tr("Data/hora do servidor é muito diferente do "
                                             "computador local."),
                                 {data::AnswerOk});
        return;
    }
    ui::runModal(*console);
}

void LibExit()
{
    if (!g_module)
        return;
    // no window may outlive the connection it works on
    for (auto &c : g_module->consoles)
        delete c.data();
    g_module->consoles.clear();
    // the lookups first, then the error display, then the connection they all use
    ui::F_PesquisaGlobal = nullptr;
    g_module->pesquisaGlobal.reset();
    ui::F_PesquisaGlobal2 = nullptr;
    g_module->pesquisaGlobal2.reset();
    ui::F_PesquisaGlobal5 = nullptr;
    g_module->pesquisaGlobal5.reset();
    ui::F_PesquisaGlobal5Report = nullptr;
    g_module->pesquisaGlobal5Report.reset();
    ui::setExceptionHandler({});
    g_module->erro.reset();
    ui::removeKeyPreview();
    g_module->dados->Database1.detach();
    data::DataModule_Library = nullptr;
    g_module->dados.reset();
    if (g_module->tradutor)
        QCoreApplication::removeTranslator(g_module->tradutor.get());
    data::setPrompter(nullptr);
    g_module.reset();
}

} // namespace entry
