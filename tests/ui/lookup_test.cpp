/*
 * Drives the lookup dialogs against a vehicle table of four rows, where one row has ativo = 0.
 * Each test queues a script on ModalScript, and when a lookup opens as a modal dialog the queued
 * script runs with it open: it fills the search fields, presses keys or clicks, and records what
 * the dialog shows. The test then checks the value that Open returned. Searches that take the
 * :ativo parameter get it from the fixture's ativos map, so they see only the three active rows.
 */
#include "modal_script.h"
#include "pesquisa_colunas.h"
#include "pesquisa_global.h"
#include "pesquisa_multipla.h"
#include "test_db.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>

using namespace data;
using namespace testing_support;

namespace {
// The quoted aliases are both the choices in the search-column combo and the grid titles. The
// :ativo placeholder needs a value from the caller, and without one it matches no row, as the last
// test shows.
const QString kVeiculos =
    QStringLiteral("select placa as \"Placa\", modelo as \"Modelo\", capacidade as \"Capacidade\" "
                   "from quarn.veiculo where ativo = :ativo");

// Chooses the search column and operator by their texts and types the value.
void preenche(ui::PesquisaPorColuna &p, const QString &coluna, const QString &operador,
              const QString &valor)
{
    // The column is found by its visible text, while the operator is found by the item data
    // ComboBox2 stores, such as "Contendo" or ">". A text that is not found gives index -1, which
    // leaves the combo with no selection.
    p.ComboBox1->setCurrentIndex(p.ComboBox1->findText(coluna));
    p.ComboBox2->setCurrentIndex(p.ComboBox2->findData(operador));
    p.Edit_Pesquisa->setText(valor);
}
} // namespace

class LookupTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The row JKL3456 is the only one with ativo = 0, and its json column extra exists so that
        // a sort on it can fail.
        fresh->admin(
            "create table quarn.veiculo (placa varchar(8) primary key, modelo varchar(30), "
            "capacidade integer, ativo integer, extra json); "
            "grant all on quarn.veiculo to quarn_user; "
            "insert into quarn.veiculo values "
            "('ABC1234', 'Truck Frigorifico', 14000, 1, '{}'), "
            "('DEF5678', 'Toco frigorífico', 8000, 1, '{}'), "
            "('GHI9012', 'Carreta', 27000, 1, '{}'), "
            "('JKL3456', 'Truck Baú', 12000, 0, '{}')");
    }
    const QVariantMap ativos{{QStringLiteral("ativo"), 1}};
};

TEST_F(LookupTest, gridLookupAcceptsASingleMatchAtOnceAndStaysOnTheFirstOfMany)
{
    ModalScript modal;
    ui::TF_PesquisaGlobal5 pesquisa(*db);
    int linhasVistas = -1;
    modal.scripts.push_back([&](QDialog &) {
        EXPECT_EQ(QApplication::focusWidget(), pesquisa.Edit_Pesquisa);
        EXPECT_EQ(pesquisa.ComboBox1->currentText(), QStringLiteral("Modelo")); // default column 2
        EXPECT_EQ(pesquisa.ComboBox2->currentData().toString(), QStringLiteral("Contendo"));
        EXPECT_FALSE(pesquisa.B_Pesquisar->isEnabled()); // nothing typed yet
        preenche(pesquisa, QStringLiteral("Modelo"), QStringLiteral("Contendo"),
                 QStringLiteral("truck"));
        EXPECT_TRUE(pesquisa.B_Pesquisar->isEnabled());
        pesquisa.B_Pesquisar->click(); // one active truck
    });
    // "truck" under "Contendo" matches only ABC1234 among the active rows, because the Truck Baú
    // row is inactive, so the single match is taken without waiting for a choice.
    EXPECT_EQ(pesquisa.Open(kVeiculos, 1, QStringLiteral("Placa"), ui::pgWordSearch, 3, 2, ativos),
              QVariant(QStringLiteral("ABC1234")));

    // "frigo" matches 'Truck Frigorifico' and 'Toco frigorífico', two rows, so the dialog stays
    // open with focus in the grid on row 0. Moving to row 1 and pressing Enter returns DEF5678.
    modal.scripts.push_back([&](QDialog &d) {
        // lower-case text under upper case matches every upper-case holder of it
        preenche(pesquisa, QStringLiteral("Modelo"), QStringLiteral("Contendo"),
                 QStringLiteral("frigo"));
        press(Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        linhasVistas = pesquisa.Query.recordCount();
        EXPECT_EQ(pesquisa.Query.recNo(), 0);
        EXPECT_EQ(QApplication::focusWidget(), pesquisa.DBGrid1);
        pesquisa.Query.setRecNo(1);
        press(Qt::Key_Return); // Enter in the grid is OK
    });
    EXPECT_EQ(pesquisa.Open(kVeiculos, 1, QStringLiteral("Placa"), ui::pgWordSearch, 3, 2, ativos),
              QVariant(QStringLiteral("DEF5678")));
    EXPECT_EQ(linhasVistas, 2);
    // After Open returns, the lookup's query has been closed.
    EXPECT_FALSE(pesquisa.Query.active());
}

TEST_F(LookupTest, aSecondSearchReplacesTheFirstCondition)
{
    ModalScript modal;
    ui::TF_PesquisaGlobal2 pesquisa(*db);
    QStringList placas;
    modal.scripts.push_back([&](QDialog &) {
        preenche(pesquisa, QStringLiteral("Capacidade"), QStringLiteral(">"),
                 QStringLiteral("10000"));
        pesquisa.RB_Identico->setChecked(true);
        pesquisa.Pesquisar();
        // Among the active rows, capacity above 10000 leaves ABC1234 (14000) and GHI9012 (27000).
        EXPECT_EQ(pesquisa.Query.recordCount(), 2);
        preenche(pesquisa, QStringLiteral("Placa"), QStringLiteral("Iniciado"),
                 QStringLiteral("g"));
        pesquisa.RB_Maiusculas->setChecked(true);
        pesquisa.Pesquisar();
        for (int i = 0; i < pesquisa.Query.recordCount(); ++i)
            placas.append(pesquisa.Query.value(i, 0).toString());
        // The second search must replace the first condition, so the SQL holds a single line
        // starting with "WHERE " and a single WHERE marker.
        EXPECT_EQ(pesquisa.Query.sql().filter(QRegularExpression(QStringLiteral("^WHERE "))).size(),
                  1);
        EXPECT_EQ(pesquisa.Query.sqlText().count(QStringLiteral("/* Clausula WHERE */")), 1);
    });
    // The script never accepts a row, so Open returns an invalid QVariant.
    EXPECT_FALSE(pesquisa.Open(kVeiculos, 1, ui::pgWordSearch, 1, 2, ativos).isValid());
    EXPECT_EQ(placas, QStringList{QStringLiteral("GHI9012")});
}

TEST_F(LookupTest, aTypedQuoteIsOnlyEverASearchValue)
{
    ModalScript modal;
    ui::TF_PesquisaGlobal2 pesquisa(*db);
    int linhas = -1;
    modal.scripts.push_back([&](QDialog &) {
        preenche(pesquisa, QStringLiteral("Placa"), QStringLiteral("="),
                 QStringLiteral("x' or '1'='1"));
        pesquisa.Pesquisar();
        linhas = pesquisa.Query.recordCount();
    });
    pesquisa.Open(kVeiculos, 1, ui::pgWordSearch, 1, 1, ativos);
    EXPECT_EQ(linhas, 0);
    EXPECT_EQ(fresh->adminValue(QStringLiteral("select count(*) from quarn.veiculo")),
              QStringLiteral("4"));
}

TEST_F(LookupTest, titleClickSortsByTheColumnAndCancelReturnsNothing)
{
    ModalScript modal;
    ui::TF_PesquisaGlobal2 pesquisa(*db);
    QStringList ordem;
    modal.scripts.push_back([&](QDialog &) {
        // Sorting by the third column orders the active rows by capacity: DEF5678 (8000), ABC1234
        // (14000), GHI9012 (27000).
        pesquisa.CliqueTitulo(2); // Capacidade
        for (int i = 0; i < pesquisa.Query.recordCount(); ++i)
            ordem.append(pesquisa.Query.value(i, 0).toString());
        press(Qt::Key_Escape);
    });
    EXPECT_TRUE(pesquisa.Open(kVeiculos, 1, ui::pgSingle, 1, 1, ativos).isNull());
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("DEF5678"), QStringLiteral("ABC1234"),
                                  QStringLiteral("GHI9012")}));
    // With pgSingle the search panel stays hidden.
    EXPECT_TRUE(pesquisa.Panel_Pesquisa->isHidden());
}

TEST_F(LookupTest, aRowIdentifierIsNeitherSearchedNorShown)
{
    ModalScript modal;
    ui::TF_PesquisaGlobal5 pesquisa(*db);
    QStringList campos, titulos;
    modal.scripts.push_back([&](QDialog &) {
        for (int i = 0; i < pesquisa.ComboBox1->count(); ++i)
            campos.append(pesquisa.ComboBox1->itemText(i));
        for (int i = 0; i < pesquisa.DBGrid1->model()->columnCount(); ++i)
            titulos.append(pesquisa.DBGrid1->model()->headerData(i, Qt::Horizontal).toString());
    });
    // the default search column counts the caller's columns, ROWID included
    pesquisa.Open(
        QStringLiteral("select ctid::text as rowid, placa as \"Placa\" from quarn.veiculo"), 2, {},
        ui::pgWordSearch, 1, 2);
    EXPECT_EQ(campos, QStringList{QStringLiteral("Placa")});
    EXPECT_EQ(titulos, QStringList{QStringLiteral("Placa")});
}

TEST_F(LookupTest, multiSelectReturnsTickedRowsAndASingleRowEvenUnticked)
{
    ModalScript modal;
    const QString familias = QStringLiteral("select placa as \"Placa\", modelo as \"Modelo\" "
                                            "from quarn.veiculo where ativo = :ativo");
    {
        ui::TF_PesquisaMultiplaSelecao multi(*db);
        // A result with only one row returns that row on OK even though it was never ticked.
        modal.scripts.push_back([&](QDialog &) {
            EXPECT_FALSE(multi.marcado(0));
            multi.B_OK->click();
        });
        const auto um = multi.Open(QStringLiteral("select placa as \"Placa\" from quarn.veiculo "
                                                  "where placa = 'GHI9012'"),
                                   1);
        ASSERT_TRUE(um.has_value());
        EXPECT_EQ(*um, QStringList{QStringLiteral("GHI9012")});
    }
    {
        ui::TF_PesquisaMultiplaSelecao multi(*db);
        modal.scripts.push_back([&](QDialog &) {
            // Selecting all ticks rows 0, 1 and 2. Unticking row 1 leaves 0 and 2, and inverting
            // leaves only 1. Ticking row 2 then gives DEF5678 and GHI9012.
            multi.SelecionarTodosClick();
            multi.marca(1, false);
            multi.InverterSelecaoClick();      // only row 1 ticked now
            EXPECT_EQ(multi.Query.recNo(), 1); // back on the row that was current
            multi.marca(2, true);
            multi.B_OK->click();
        });
        const auto varios = multi.Open(familias, 1, QStringLiteral("Placa"), 3, 2, ativos);
        ASSERT_TRUE(varios.has_value());
        EXPECT_EQ(*varios, (QStringList{QStringLiteral("DEF5678"), QStringLiteral("GHI9012")}));
    }
    {
        ui::TF_PesquisaMultiplaSelecao multi(*db);
        modal.scripts.push_back([&](QDialog &) {
            // a search that finds one row takes it at once
            preenche(multi, QStringLiteral("Modelo"), QStringLiteral("Iniciado"),
                     QStringLiteral("carr"));
            press(Qt::Key_Return);
        });
        // "carr" under "Iniciado" finds only Carreta, so Enter returns it at once.
        const auto achado = multi.Open(familias, 1, {}, 3, 2, ativos);
        ASSERT_TRUE(achado.has_value());
        EXPECT_EQ(*achado, QStringList{QStringLiteral("GHI9012")});
    }
    {
        ui::TF_PesquisaMultiplaSelecao multi(*db);
        modal.scripts.push_back([&](QDialog &) { multi.B_Cancela->click(); });
        EXPECT_FALSE(multi.Open(familias, 1, {}, 3, 2, ativos).has_value());
    }
    // None of the lookups changed the table.
    EXPECT_EQ(fresh->adminValue(QStringLiteral("select count(*) from quarn.veiculo")),
              QStringLiteral("4"));
}

TEST_F(LookupTest, wordLookupBindsThePatternAndRestoresAFailedSort)
{
    ScriptedPrompter prompter;
    ModalScript modal;
    ui::TF_PesquisaGlobal pesquisa(*db);
    pesquisa.Query.setSql(QStringLiteral(
        "select placa, modelo, extra from quarn.veiculo where upper(modelo) like :WordSearch"));
    // Field numbers count from 1 here: ResultField 2 returns the model, and GetResults(1) returns
    // the plate.
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    QStringList vistos;
    modal.scripts.push_back([&](QDialog &) {
        EXPECT_EQ(pesquisa.Query.recordCount(), 4); // an empty box lists everything
        // The spaces around the word do not stop both models that start with "Truck" from
        // matching.
        pesquisa.Word_Search->setText(QStringLiteral(" truck "));
        pesquisa.RB_IniciadoPor->setChecked(true);
        press(Qt::Key_Return); // Enter in the search panel searches
        EXPECT_EQ(QApplication::focusWidget(), pesquisa.DBGrid1);
        EXPECT_EQ(pesquisa.Query.recordCount(), 2);
        // The first click sorts by plate ascending and the second one descending, which gives
        // JKL3456 and then ABC1234.
        pesquisa.OnCliqueTitulo(0);
        pesquisa.OnCliqueTitulo(0); // descending
        for (int i = 0; i < pesquisa.Query.recordCount(); ++i)
            vistos.append(pesquisa.Query.value(i, 0).toString());
        const QString antes = pesquisa.Query.sqlText();
        // The server refuses to order by a json column. The prompter shows "Erro no filtro!", the
        // previous SQL is restored and the two rows stay.
        pesquisa.OnCliqueTitulo(2); // json cannot be ordered
        EXPECT_EQ(prompter.asked, QStringList{QStringLiteral("Erro no filtro!")});
        EXPECT_EQ(pesquisa.Query.sqlText(), antes);
        EXPECT_EQ(pesquisa.Query.recordCount(), 2);
        pesquisa.DBGrid1->setFocus();
        // Row 1 of the descending list is ABC1234, so Open returns its model, 'Truck Frigorifico'.
        pesquisa.Query.setRecNo(1);
        press(Qt::Key_Return);
    });
    EXPECT_EQ(pesquisa.Open(), QVariant(QStringLiteral("Truck Frigorifico")));
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("JKL3456"), QStringLiteral("ABC1234")}));
    EXPECT_EQ(pesquisa.GetResults(1), QVariant(QStringLiteral("ABC1234")));
}

TEST_F(LookupTest, aSharedLookupKeepsNoValueOfItsPreviousCaller)
{
    ModalScript modal;
    ui::TF_PesquisaGlobal2 pesquisa(*db);
    QList<int> linhas;
    auto conta = [&](QDialog &) { linhas.append(pesquisa.Query.recordCount()); };
    modal.scripts.push_back(conta);
    pesquisa.Open(kVeiculos, 1, ui::pgSingle, 1, 1, ativos);
    modal.scripts.push_back(conta);
    // The second Open passes no parameter map, so :ativo gets no value and no row is listed. This
    // shows the value from the first call is not reused.
    pesquisa.Open(kVeiculos, 1, ui::pgSingle); // no value for :ativo this time
    EXPECT_EQ(linhas, (QList<int>{3, 0}));
}
