// Shows each base window and lookup with sample content and saves a picture of it, to
// check by eye that they look like tidy desktop dialogs:
//   ui_gallery OUTPUT_FOLDER   (needs the test cluster's PG* environment)
#include "db_edit.h"
#include "detail_grid.h"
#include "entry_grid.h"
#include "filter_dialogs.h"
#include "filtro_global.h"
#include "forms.h"
#include "grid_model.h"
#include "label3d.h"
#include "num_edit.h"
#include "pesquisa_colunas.h"
#include "pesquisa_global.h"
#include "pesquisa_multipla.h"
#include "qt_prompter.h"
#include "test_db.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <libpq-fe.h>

namespace {
QString g_pasta;

// Makes the widget visible and active, then runs ten rounds of pending events so its show, layout
// and paint work is handled before grab() copies its pixels. The picture goes to g_pasta as nome
// plus ".png", so nome "Filter" is saved as g_pasta/Filter.png.
void salva(QWidget &w, const QString &nome)
{
    w.show();
    w.raise();
    w.activateWindow();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    w.grab().save(g_pasta + u'/' + nome + QStringLiteral(".png"));
}

// Given to ui::setModalHook in main. It saves the dialog under its objectName, and for a
// TF_FiltroGlobal it also saves the second tab page with the suffix "_classificacao". It then
// hides the dialog and returns QDialog::Rejected, the result of a cancelled dialog.
int fotografa(QDialog &d)
{
    salva(d, d.objectName());
    if (auto *f = qobject_cast<ui::TF_FiltroGlobal *>(&d)) {
        f->PageControl1->setCurrentIndex(1);
        salva(d, d.objectName() + QStringLiteral("_classificacao"));
    }
    // Hiding the dialog here keeps it from staying on screen over the windows captured after it.
    d.hide();
    return QDialog::Rejected;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Sets the default locale to Brazilian Portuguese, so widgets that format numbers with the
    // default locale use its separators in the pictures.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The first argument names the output folder, and the current folder is used when it is
    // absent. mkpath creates any missing parents and also succeeds when the folder already exists.
    g_pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(g_pasta);

    testing_support::FreshDatabase fresh;
    // Creates the sample table with four active vehicles and grants quarn_user access to it, which
    // the SET ROLE below relies on.
    fresh.admin("create table quarn.veiculo (placa varchar(8) primary key, modelo varchar(30), "
                "capacidade integer, ativo integer); grant all on quarn.veiculo to quarn_user; "
                "insert into quarn.veiculo values ('ABC1234', 'Truck Frigorífico', 14000, 1), "
                "('DEF5678', 'Toco Frigorífico', 8000, 1), ('GHI9012', 'Carreta', 27000, 1), "
                "('JKL3456', 'Truck Baú', 12000, 1)");
    PGconn *conn = fresh.connect();
    data::Database db;
    db.attach(conn);
    // From here on, statements run as quarn_user, the role the table was granted to.
    db.exec(QStringLiteral("SET ROLE quarn_user"));
    // Set before any dialog below is opened, so each modal dialog goes through fotografa and is
    // saved under its objectName.
    ui::setModalHook(&fotografa);
    // The quoted aliases become the column titles the lookups at the end show.
    const QString veiculos = QStringLiteral("select placa as \"Placa\", modelo as \"Modelo\", "
                                            "capacidade as \"Capacidade\" from quarn.veiculo");

    {
        // Each block scopes its window, so the window is destroyed after its picture is taken.
        ui::TF_Single_Form f;
        f.setWindowTitle(QStringLiteral("Expedição - Carregamento"));
        auto *form = new QFormLayout;
        auto *peso = new ui::TNumEdit;
        // Three decimals, so the sample weight 18250.5 is shown with three decimal places.
        peso->FDecimals = 3;
        peso->setValue(18250.5);
        form->addRow(QStringLiteral("Peso líquido"), peso);
        form->addRow(QStringLiteral("Código de barras"), new QLineEdit);
        auto *dicas = new QHBoxLayout;
        for (const char *d : {"<F2>", "<F8>", "<F9>", "<F11>", "<F12>"})
            dicas->addWidget(new ui::TLabel3D(QString::fromLatin1(d)));
        dicas->addStretch();
        f.layoutCliente()->addLayout(form);
        f.layoutCliente()->addLayout(dicas);
        f.layoutCliente()->addStretch();
        f.resize(520, 240);
        salva(f, QStringLiteral("F_Single_Form"));
    }

    // One query serves the list, the filter and the detail editor, so it lives outside their
    // blocks.
    data::Query q(db);
    q.setSql(QStringLiteral("select placa, modelo, capacidade from quarn.veiculo order by placa"));
    ui::GridModel modelo(&q);
    modelo.setColumns(
        {{QStringLiteral("PLACA"), QStringLiteral("Placa"), {}},
         {QStringLiteral("MODELO"), QStringLiteral("Modelo"), {}},
         {QStringLiteral("CAPACIDADE"), QStringLiteral("Capacidade"), QStringLiteral(",0")}});
    {
        ui::TF_EntryGrid2 lista(db);
        lista.setWindowTitle(QStringLiteral("Veículos"));
        lista.MainTable = &q;
        auto *grade = new QTableView;
        modelo.bindView(grade);
        grade->verticalHeader()->hide();
        grade->horizontalHeader()->setStretchLastSection(true);
        lista.layoutCliente()->addWidget(grade);
        lista.setGrid(grade);
        salva(lista, QStringLiteral("F_EntryGrid2"));

        ui::TF_FiltroGlobal filtro(db);
        // The filter starts from the list's SQL and gets a criterion and an ordering first, so
        // both pages that fotografa saves show sample content.
        filtro.SQL_MAINTABLE = q.sqlText();
        filtro.setCriterio(QStringLiteral(" \"modelo\" like 'Truck%'"));
        filtro.setOrdenacao({QStringLiteral("capacidade desc")});
        filtro.Filtro(q, false);
    }
    {
        // Cached updates are switched on before the query is opened, so the bound edits below show
        // the first vehicle's plate and model.
        q.setCachedUpdates(true);
        q.open();
        ui::TF_DetailGrid2 editor(db);
        editor.setWindowTitle(QStringLiteral("Motivo Paralisação Detalhe"));
        auto *form = new QFormLayout;
        auto *placa = new ui::TDBEdit;
        placa->setDataField(&q, QStringLiteral("PLACA"));
        auto *modeloEdit = new ui::TDBEdit;
        modeloEdit->setDataField(&q, QStringLiteral("MODELO"));
        form->addRow(QStringLiteral("Placa"), placa);
        form->addRow(QStringLiteral("Modelo"), modeloEdit);
        editor.layoutCliente()->addLayout(form);
        editor.layoutCliente()->addStretch();
        editor.resize(460, 200);
        salva(editor, QStringLiteral("F_DetailGrid2"));
    }
    {
        ui::TFilter login;
        login.setWindowTitle(QStringLiteral("Login do Operador"));
        auto *form = new QFormLayout;
        form->addRow(QStringLiteral("Usuário"), new QLineEdit);
        auto *senha = new QLineEdit;
        senha->setEchoMode(QLineEdit::Password);
        form->addRow(QStringLiteral("Senha"), senha);
        login.layoutCliente()->addLayout(form);
        salva(login, QStringLiteral("Filter"));
        ui::TFilter5 f5;
        f5.setWindowTitle(QStringLiteral("Quantidade a estornar"));
        auto *qtde = new ui::TNumEdit;
        qtde->FDecimals = 0;
        auto *form5 = new QFormLayout;
        form5->addRow(QStringLiteral("Quantidade"), qtde);
        f5.layoutCliente()->addLayout(form5);
        salva(f5, QStringLiteral("Filter5"));
    }
    {
        ui::TF_PesquisaGlobal pg(db);
        pg.Query.setSql(QStringLiteral("select placa, modelo from quarn.veiculo "
                                       "where upper(modelo) like :WordSearch order by placa"));
        pg.WordSearch = true;
        pg.Open();
        ui::TF_PesquisaGlobal2 pg2(db);
        pg2.Open(veiculos, 1, ui::pgWordSearch, 1, 2);
        ui::TF_PesquisaGlobal5 pg5(db);
        pg5.Open(veiculos, 1, QStringLiteral("Placa"), ui::pgWordSearch, 3, 2);
        ui::TF_PesquisaMultiplaSelecao multi(db);
        multi.Open(veiculos, 1, QStringLiteral("Placa"), 3, 2);
    }
    // The query is closed first, then the database object lets go of the connection, and only then
    // is the connection freed.
    q.close();
    db.detach();
    PQfinish(conn);
    return 0;
}
