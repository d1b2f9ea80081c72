#pragma once

#include "expedicao_novo.h"
#include "test_db.h"

#include <QCoreApplication>
#include <QTranslator>

// A language in which every text that went through translation reads «like this», while it
// is installed: a message built from a text that skipped translation shows up without marks.
class TraducaoMarcada : public QTranslator
{
public:
    TraducaoMarcada() { QCoreApplication::installTranslator(this); }
    ~TraducaoMarcada() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("«") + QString::fromUtf8(source) + QStringLiteral("»");
    }
    // Whether every message in the list starts with translated text.
    static bool traduzidas(const QStringList &mensagens, QString *primeira = nullptr)
    {
        for (const QString &m : mensagens)
            if (!m.startsWith(u'«')) {
                if (primeira)
                    *primeira = m;
                return false;
            }
        return true;
    }
};

// A company with a handful of romaneios, one per situation the console must tell apart.
//   501 three orders, all shipped                 -> CONCLUIDO, green
//   502 two orders, nothing shipped, no box       -> PENDENTE, black
//   503 one order, nothing shipped, one box       -> PROCESSO, blue
//   504 an order blocked by the tax registry      -> never listed
//   505 everything shipped and sealed             -> listed only when invoicing by order
//   506 dated the last day of the period 23:59:59 -> listed
//   507 dated the day after, 00:00:00             -> not listed
//   508 cancelled                                 -> never listed
class ConsoleTest : public testing_support::DbTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens the console as the dispatcher sees it, with the period ending on `fim`.
    console::TF_ExpedicaoNovo &abrirConsole();
    QStringList listados();
    QColor cor(qlonglong romaneio);
    bool seleciona(qlonglong romaneio);

    QDate fim;
    std::unique_ptr<testing_support::ScriptedPrompter> prompter;
    std::unique_ptr<console::TF_ExpedicaoNovo> janela;
};
