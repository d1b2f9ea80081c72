/*
 * Builds the database and window that every console test starts from. SetUp seeds two companies,
 * two products and romaneios 501 to 508, with their orders, items and boxes, all dated around
 * `fim` (yesterday), and creates the scripted prompter. `abrirConsole` must run before `listados`,
 * `seleciona` and `cor`, because all three read through `janela`. TearDown releases the window
 * first, then the prompter, then the database.
 */
#include "console_fixture.h"

#include "grid_model.h"

#include <QCheckBox>
#include <QDateEdit>

void ConsoleTest::SetUp()
{
    DbTest::SetUp();
    // `%1` in the script takes `fim` in ISO form. So 506 falls on the last second of `fim`, and
    // 507 falls on the following midnight, which is today.
    fim = QDate::currentDate().addDays(-1);
    const QString d = fim.toString(Qt::ISODate);
    fresh->admin(QStringLiteral(R"(
        insert into quarn.config_quarn (id_config_quarn, versao_controle_estoque) values (1, 1);
        insert into quarn_fis.empresa (codigo_empresa, razao_social, cnpj) values
            (1, 'Frigorífico Teste', '11.111.111/0001-11'), (2, 'Outra', '22.222.222/0001-22');
        insert into quarn_ven.parametros (codigo_empresa) values (1), (2);
        insert into quarn_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_classificacao)
            values (1, 'P1', 'Picanha', 'DES'), (2, 'P2', 'Traseiro com osso', 'CCO');
        insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa, data, expedido, numero_lacre,
                                        situacao_romaneio, local_expedicao) values
            (501, 1, '%1 08:00', 1, null, 'A', 'L'), (502, 1, '%1 09:00', 1, null, 'A', 'L'),
            (503, 1, '%1 10:00', 0, null, 'A', 'M'), (504, 1, '%1 11:00', 1, null, 'A', 'L'),
            (505, 1, '%1 12:00', 1, 'LAC9', 'A', 'L'), (506, 1, '%1 23:59:59', 1, null, 'A', 'L'),
            (507, 1, date '%1' + 1, 1, null, 'A', 'L'), (508, 1, '%1 07:00', 1, null, 'C', 'L');
        insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, situacao,
                                      situacao_sintegra, expedido) values
            (1, 1, 501, 'A', null, 1), (2, 1, 501, 'F', null, 1), (3, 1, 501, 'A', null, 1),
            (4, 1, 501, 'C', null, 0),
            (5, 1, 502, 'A', null, 0), (6, 1, 502, 'A', null, 0),
            (7, 1, 503, 'A', null, 0),
            (8, 1, 504, 'A', 'B', 0),
            (9, 1, 505, 'F', null, 1),
            (10, 1, 506, 'A', null, 0), (11, 1, 507, 'A', null, 0), (12, 1, 508, 'A', null, 0);
        insert into quarn_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                           expedido, quantidade_expedido) values
            (11, 1, 1, 1, 1), (21, 2, 1, 1, 1), (31, 3, 2, 1, 4), (41, 4, 1, 1, 0),
            (51, 5, 1, 0, 0), (61, 6, 1, 0, 0), (71, 7, 1, 0, 0), (81, 8, 1, 0, 0),
            (91, 9, 1, 1, 1), (101, 10, 1, 0, 0), (111, 11, 1, 0, 0), (121, 12, 1, 0, 0);
        insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, numero_caixa, peso) values
            (11, '00000001101', 20), (21, '00000002101', 20), (71, '00000003101', 19.5);
    )")
                     .arg(d));
    // Created after seeding, so prompts asked during SetUp cannot reach it; each test starts with
    // an empty `asked` list.
    prompter = std::make_unique<testing_support::ScriptedPrompter>();
}

void ConsoleTest::TearDown()
{
    // The window was built on `*db`. It is released before the base class tears the database down.
    janela.reset();
    prompter.reset();
    DbTest::TearDown();
}

console::TF_ExpedicaoNovo &ConsoleTest::abrirConsole()
{
    janela = std::make_unique<console::TF_ExpedicaoNovo>(*db);
    janela->FormShow();
    // The period runs from fim-3 to fim. This includes every romaneio dated on `fim` and leaves
    // out 507, which is dated fim+1.
    janela->AdrockDateTimeEdit1->setDate(fim.addDays(-3));
    janela->AdrockDateTimeEdit2->setDate(fim);
    janela->cbConcluido->setChecked(true);
    // The list is only queried here, after the dates and boxes are set, so the first listing
    // already reflects them.
    janela->AtualizaRomaneio();
    return *janela;
}

// Returns one "sequencial:situacao" entry per record, in the query's order, for example
// "501:CONCLUIDO". It returns an empty list when the query is closed, as after a refused refresh.
QStringList ConsoleTest::listados()
{
    QStringList out;
    auto &q = janela->Q_Romaneio;
    if (!q.active())
        return out;
    for (int i = 0; i < q.recordCount(); ++i)
        out.append(q.value(i, q.findField(QStringLiteral("SEQUENCIAL_ROMANEIO"))).toString() +
                   u':' + q.value(i, q.findField(QStringLiteral("SITUACAO"))).toString());
    return out;
}

bool ConsoleTest::seleciona(qlonglong romaneio)
{
    // Moves the current record to the given romaneio and returns false when that romaneio is not
    // listed.
    return janela->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio);
}

// Finds the record's position and reads that row's foreground colour from column 0 of the grid
// model. This assumes model rows follow record order. It returns an invalid QColor when the
// romaneio is not listed.
QColor ConsoleTest::cor(qlonglong romaneio)
{
    auto &q = janela->Q_Romaneio;
    const int col = q.findField(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    for (int i = 0; i < q.recordCount(); ++i)
        if (q.value(i, col).toLongLong() == romaneio)
            return janela->modelo()->index(i, 0).data(Qt::ForegroundRole).value<QColor>();
    return {};
}
