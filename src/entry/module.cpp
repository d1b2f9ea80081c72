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
#include <QLibraryInfo>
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
    std::unique_ptr<QTranslator> tradutor;   // the module's own texts
    std::unique_ptr<QTranslator> tradutorQt; // Qt's own (dialog buttons, context menus)
    QLocale localeDoHost;                    // given back at the end
    int idiomaDasJanelas = 1;                // the language the shared windows were built in
    // consoles opened modelessly; closed before the connection goes
    std::vector<QPointer<console::TF_ExpedicaoNovo>> consoles;
};

std::unique_ptr<Module> g_module;
std::function<QDateTime()> g_relogio = [] { return QDateTime::currentDateTime(); };

// What each language of the suite sets: the module's texts, Qt's own texts and the
// conventions of numbers. Spanish follows Argentina's conventions (1.234,5), as the
// plants of the region write them; dates are always written day first by the module.
struct Idioma
{
    const char *modulo; // compiled into the module; none for Portuguese, the source
    const char *qt;     // Qt's translation file
    QLocale::Language lingua;
    QLocale::Territory pais;
};

Idioma idiomaDe(int idioma)
{
    switch (idioma) {
    case 2:
        return {":/i18n/expedicao_es.qm", "qtbase_es", QLocale::Spanish, QLocale::Argentina};
    case 3:
        return {":/i18n/expedicao_en.qm", "qtbase_en", QLocale::English, QLocale::UnitedStates};
    default:
        return {nullptr, "qtbase_pt_BR", QLocale::Portuguese, QLocale::Brazil};
    }
}

void tiraTradutores()
{
    for (auto *t : {&g_module->tradutor, &g_module->tradutorQt}) {
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    }
}

void aplicarIdioma(int idioma)
{
    tiraTradutores();
    const Idioma i = idiomaDe(idioma);
    QLocale::setDefault(QLocale(i.lingua, i.pais));
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QString::fromLatin1(i.qt), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        g_module->tradutorQt = std::move(qt);
    } else if (idioma != 3) { // Qt's own texts are English already
        qCWarning(lcModule) << "Qt's translation not found:" << i.qt;
    }
    if (!i.modulo)
        return;
    auto t = std::make_unique<QTranslator>();
    if (t->load(QString::fromLatin1(i.modulo))) {
        QCoreApplication::installTranslator(t.get());
        g_module->tradutor = std::move(t);
    } else {
        qCWarning(lcModule) << "translation not found for language" << idioma;
    }
}

// The windows every console shares, built in the current language.
void criaJanelasCompartilhadas()
{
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
    g_module->idiomaDasJanelas = g_module->dados->idioma();
}

// The lookups first (each global cleared before its window goes), then the error display.
void destroiJanelasCompartilhadas()
{
    ui::F_PesquisaGlobal = nullptr;
    g_module->pesquisaGlobal.reset();
    ui::F_PesquisaGlobal2 = nullptr;
    g_module->pesquisaGlobal2.reset();
    ui::F_PesquisaGlobal5 = nullptr;
    g_module->pesquisaGlobal5.reset();
    ui::F_PesquisaGlobal5Report = nullptr;
    g_module->pesquisaGlobal5Report.reset();
    g_module->erro.reset();
}

bool algumaAberta()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             g_module->pesquisaGlobal.get(), g_module->pesquisaGlobal2.get(),
             g_module->pesquisaGlobal5.get(), g_module->pesquisaGlobal5Report.get(),
             g_module->erro.get()})
        if (w && w->isVisible())
            return true;
    return false;
}
} // namespace

bool iniciado()
{
    return g_module != nullptr;
}

void iniciar()
{
    if (g_module)
        return;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        throw data::AppError(QCoreApplication::translate(
            "entry::Modulo", "O módulo precisa de uma aplicação gráfica."));
    g_module = std::make_unique<Module>();
    g_module->localeDoHost = QLocale();
    data::setPrompter(&g_module->prompter);
    g_module->dados = std::make_unique<data::TDataModule_Library>();
    data::DataModule_Library = g_module->dados.get();
    // Portuguese until the host's session says otherwise
    aplicarIdioma(1);
    criaJanelasCompartilhadas();
    romaneio::registrarJanelasLogin();
    station::registrarEstacao();
}

ui::TF_Erro *F_Erro()
{
    return g_module ? g_module->erro.get() : nullptr;
}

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
    // the shared windows took their texts when they were built: built again in the new
    // language, unless one of them is open right now
    if (g_module->idiomaDasJanelas != g_module->dados->idioma() && !algumaAberta()) {
        destroiJanelasCompartilhadas();
        criaJanelasCompartilhadas();
    }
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
    ui::setExceptionHandler({});
    destroiJanelasCompartilhadas();
    ui::removeKeyPreview();
    g_module->dados->Database1.detach();
    data::DataModule_Library = nullptr;
    g_module->dados.reset();
    // the host's application outlives the module: its language and conventions come back
    tiraTradutores();
    QLocale::setDefault(g_module->localeDoHost);
    data::setPrompter(nullptr);
    g_module.reset();
}

} // namespace entry
