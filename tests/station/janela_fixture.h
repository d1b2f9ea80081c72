/*
 * A test fixture template that adds the station window to any `Base` fixture providing `fresh`,
 * `db` and `operador`. `SetUp` runs the base setup first. It then names the terminal DOCA01 and
 * seeds that terminal's scale rows, plus one order category that every order is moved into.
 * `abreConsole` and `mostraJanela` build their widgets on demand, and each new call replaces the
 * previous console or window. `TearDown` destroys the window, then the console, then the prompter,
 * and only then hands over to `Base`, so no widget outlives the base fixture's database.
 */
#pragma once

// The station window on a console at terminal DOCA01 (its scale row, an order category for
// every order), over either station fixture: the console on romaneio 700 and the window it
// opens, closed in order at the end.

#include "test_db.h"

#include "expedicao_novo.h"
#include "expedicao_novo_detalhe.h"
#include "qt_prompter.h"
#include "test_db.h"

#include <gtest/gtest.h>

#include <memory>

template <class Base> class JanelaFixture : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        // The `ClientName` value must match the `estacao` column seeded below; the tests expect
        // the context's `nomeEstacao` to read "DOCA01".
        qputenv("ClientName", "DOCA01");
        this->fresh->admin(R"(
            insert into quarn_pcp.balanca (id_balanca, descricao) values (1, 'Plataforma');
            insert into quarn_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao)
                values (1, 1, 'DOCA01');
            insert into quarn_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,
                                                          id_balanca, porta, padrao)
                values (1, 1, 1, '/dev/ttyUSB0', 1);
            insert into quarn_ven.categoria_pedido (sequencial_categoria_pedido, descricao,
                                                    consulta_sit_cliente_sefaz) values (1, 'Venda', 0);
            update quarn_ven.pedido set sequencial_categoria_pedido = 1;)");
        prompter = std::make_unique<testing_support::ScriptedPrompter>();
    }
    void TearDown() override
    {
        janela.reset();
        console.reset();
        prompter.reset();
        Base::TearDown();
    }

    console::TF_ExpedicaoNovo &abreConsole()
    {
        console = std::make_unique<console::TF_ExpedicaoNovo>(*this->db);
        console->FormShow();
        // EXPECT, not ASSERT: if romaneio 700 is not found, the failure is recorded but the
        // console is still returned, positioned wherever `locate` left it.
        EXPECT_TRUE(console->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 700));
        return *console;
    }

    // The window of romaneio 700, shown.
    station::TF_ExpedicaoNovoDetalhe &mostraJanela()
    {
        abreConsole();
        // The window starts with a default-constructed printer choice and reports to the base
        // fixture's `operador`, whose messages and questions the tests inspect.
        janela = std::make_unique<station::TF_ExpedicaoNovoDetalhe>(
            *this->db, console->contextoConsole(700), romaneio::PortaImpressoraEscolhida{},
            &this->operador);
        janela->show();
        return *janela;
    }

    std::unique_ptr<testing_support::ScriptedPrompter> prompter;
    std::unique_ptr<console::TF_ExpedicaoNovo> console;
    std::unique_ptr<station::TF_ExpedicaoNovoDetalhe> janela;
};
