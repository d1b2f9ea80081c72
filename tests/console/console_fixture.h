#pragma once

#include "expedicao_novo.h"
#include "test_db.h"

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
