/*
 * Shows the module's errors and the list of accounting inconsistencies. Translate chooses one of
 * three paths. A message containing CTB_ONLINE opens the inconsistency list. A lost connection
 * shows the raw text with a reconnect button. Any other message is sent to a database function,
 * and the text it returns is shown. The raw message is kept in sMensagemTecnica and copied with
 * the displayed text from the context menu. processarContabilizacao records the inconsistencies
 * and shows them only when there are rows, and it clears them afterwards whether the window closed
 * normally or threw. TF_ProcessarContabilizacaoInconsistencia keeps its query and model in Private
 * and must be filled by abrir before it shows or prints anything.
 */
#include "error_dialog.h"

#include "database.h"
#include "db_error.h"
#include "global_library.h"
#include "grid_model.h"
#include "guard.h"
#include "qt_prompter.h"
#include "query.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

namespace ui {

// A frameless dialog, whose border and colours come from the style sheet. The reconnect button
// exists from the start but stays hidden until Translate finds the connection lost.
TF_Erro::TF_Erro(data::Database &db, QWidget *parent) : QDialog(parent), m_db(db)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(tr("Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    setStyleSheet(
        QStringLiteral("QDialog#F_Erro { background: white; border: 1px solid #8a9bb0; }"
                       "QLabel#titulo { color: #1d3c6e; font-size: 15px; font-weight: bold; }"
                       "QPlainTextEdit { border: none; background: white; font-size: 13px; }"
                       "QPushButton { min-width: 90px; min-height: 26px; }"));
    resize(460, 220);

    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    auto *titulo = new QLabel(tr("Mensagem"), this);
    titulo->setObjectName(QStringLiteral("titulo"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built again on each request. "Fechar" closes the dialog in the same way as the
    // OK button.
    connect(Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu menu(this);
        menu.addAction(tr("Copiar informações técnicas"), this,
                       guarded([this] { Copiarinformaestcnicas1Click(); }));
        menu.addAction(tr("Fechar"), QKeySequence(Qt::Key_Return), this,
                       [this] { SpeedButton1Click(); });
        menu.exec(Memo1->mapToGlobal(pos));
    });

    SpeedButton1 = new QPushButton(tr("&OK"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });

    B_Reconectar = new QPushButton(tr("&Reconectar"), this);
    B_Reconectar->setObjectName(QStringLiteral("B_Reconectar"));
    B_Reconectar->setCursor(Qt::PointingHandCursor);
    B_Reconectar->hide();
    connect(B_Reconectar, &QPushButton::clicked, this, [this] { B_ReconectarClick(); });

    auto *text = new QVBoxLayout;
    text->addWidget(titulo);
    text->addWidget(Memo1, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(B_Reconectar);
    buttons->addWidget(SpeedButton1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
}

QString TF_Erro::textoExibido() const
{
    return Memo1->toPlainText();
}

// Return, Enter and Escape all accept the dialog; Escape does not reject it here.
void TF_Erro::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The CTB_ONLINE path returns before sMensagemTecnica and Memo1 are set, so neither is changed by
// it.
void TF_Erro::Translate(const QString &m)
{
    if (m.contains(QLatin1String("CTB_ONLINE"))) {
        processarContabilizacao();
        return;
    }
    sMensagemTecnica = m;
    if (m_db.connectionLost()) {
        // the server is gone: no text can be asked of it, and the way on is to reconnect
        Memo1->setPlainText(m);
        // The button is hidden again after the modal run, so a later error on a live connection
        // does not offer it.
        B_Reconectar->show();
        B_Reconectar->setEnabled(true);
        runModal(*this);
        B_Reconectar->hide();
        return;
    }
    // The reply's first column of its first row is shown as the message. If the call throws, the
    // dialog is never shown and the exception leaves Translate.
    const data::Result r =
        m_db.exec(QStringLiteral("SELECT quarn.pkg_erro__mensagem_erro($1) AS mensagem"),
                  {{m, data::FieldType::String}});
    Memo1->setPlainText(r.value(0, 0).toString());
    runModal(*this);
}

// The inconsistencies are recorded on the server first, then listed. The window opens only when
// abrir finds at least one row. The two cleanup statements run on both the normal and the
// exception path, and the exception is rethrown after cleanup.
void TF_Erro::processarContabilizacao()
{
    m_db.exec(QStringLiteral("CALL quarn_fis.pkg_inconsistencia_contabil__grava_inconsistencia()"));
    auto cleanup = [this] {
        m_db.execBatch({
            {QStringLiteral("CALL quarn_fis.pkg_inconsistencia_contabil__zera_inconsistencia()"),
             {}},
            {QStringLiteral("DELETE FROM quarn_fis.inconsistencia_contabilizacao"), {}},
        });
    };
    try {
        // The list window takes the error dialog's parent, not the error dialog itself, as its
        // parent.
        TF_ProcessarContabilizacaoInconsistencia janela(m_db, parentWidget());
        if (janela.abrir() > 0)
            runModal(janela);
    } catch (...) {
        cleanup();
        throw;
    }
    cleanup();
}

// Only exceptions derived from std::exception are caught and shown, and the dialog stays open for
// another try; any other exception leaves the handler.
void TF_Erro::B_ReconectarClick()
{
    try {
        m_db.reconnect();
    } catch (const std::exception &e) {
        // still no server: say why, and let the person try again or close
        Memo1->setPlainText(data::exceptionText(e));
        return;
    }
    accept();
}

// Five lines, each ending in CR LF, blank separator included: the heading, the shown text, an
// empty line, the second heading and the raw message.
QString TF_Erro::informacoesTecnicas() const
{
    const QStringList lines{QStringLiteral("****** Mensagem Exibida ******"), textoExibido(),
                            QString(), QStringLiteral("****** Mensagem Técnica ******"),
                            sMensagemTecnica};
    QString out;
    for (const QString &l : lines)
        out += l + QStringLiteral("\r\n");
    return out;
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QApplication::clipboard()->setText(informacoesTecnicas());
}

// ---- accounting inconsistencies -------------------------------------------------------

class TF_ProcessarContabilizacaoInconsistencia::Private
{
public:
    // The query is a member held by value; the constructor below also makes the dialog its QObject
    // parent.
    explicit Private(data::Database &db) : db(db), Q_Inconsistencia(db) {}
    data::Database &db;
    data::Query Q_Inconsistencia;
    ui::GridModel *model = nullptr;
    QLabel *total = nullptr;
};

// The description is cut to its first 250 characters by the query itself. Model columns refer to
// the query's result columns by their upper-case names.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(
    data::Database &db, QWidget *parent)
    : QDialog(parent), d(new Private(db))
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    resize(820, 420);
    d->Q_Inconsistencia.setParent(this);
    d->Q_Inconsistencia.setSql(
        QStringLiteral("SELECT codigo_empresa, data, chave, especie, documento, "
                       "       substr(descricao_erro, 1, 250) AS descricao "
                       "  FROM quarn_fis.inconsistencia_contabilizacao ORDER BY data, especie"));
    d->model = new ui::GridModel(&d->Q_Inconsistencia, this);
    d->model->setColumns({{QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), {}},
                          {QStringLiteral("DATA"), tr("Data"), {}},
                          {QStringLiteral("CHAVE"), tr("Chave"), {}},
                          {QStringLiteral("ESPECIE"), tr("Espécie"), {}},
                          {QStringLiteral("DOCUMENTO"), tr("Documento"), {}},
                          {QStringLiteral("DESCRICAO"), tr("Descrição"), {}}});
    auto *grid = new QTableView(this);
    d->model->bindView(grid);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    d->total = new QLabel(this);
    auto *imprime = new QPushButton(tr("&Imprime"), this);
    imprime->setObjectName(QStringLiteral("B_Imprime"));
    imprime->setToolTip(tr("Imprimir o relatório"));
    connect(imprime, &QPushButton::clicked, this, guarded([this] { B_ImprimeClick(); }));
    auto *sair = new QPushButton(tr("&Sair"), this);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    auto *bar = new QHBoxLayout;
    bar->addWidget(imprime);
    bar->addStretch();
    bar->addWidget(sair);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(grid, 1);
    layout->addWidget(d->total);

    // The period runs from the server's current date to that same date, for example "05/03/2024 a
    // 05/03/2024", with the company name in upper case for the printout heading.
    const QDate hoje = data::RetornaDataServidor(db).date();
    sEmpresaContabil = data::RetornaNomeEmpresa(db, data::RetornaEmpresa(db)).toUpper();
    sPeriodoContabil = hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
                       hoje.toString(QStringLiteral("dd/MM/yyyy"));
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

// The query is closed before it is opened, so each call reads the table again. The count returned
// is also shown in the total label.
int TF_ProcessarContabilizacaoInconsistencia::abrir()
{
    d->Q_Inconsistencia.close();
    d->Q_Inconsistencia.open();
    const int n = d->Q_Inconsistencia.recordCount();
    d->total->setText(tr("Total: %1").arg(n));
    return n;
}

// The printout is HTML built from the model's own columns and rows, every text escaped, ending
// with the row count. It goes to a default-constructed QPrinter on A4 paper without a print
// dialog.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    QString html = QStringLiteral("<h3>%1</h3><p>%2</p><table border=1 cellspacing=0 "
                                  "cellpadding=3 width=100%><tr>")
                       .arg(sEmpresaContabil.toHtmlEscaped(), sPeriodoContabil.toHtmlEscaped());
    for (const auto &c : d->model->columns())
        html += QStringLiteral("<th>%1</th>").arg(c.title.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int row = 0; row < d->model->rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int col = 0; col < d->model->columnCount(); ++col)
            html += QStringLiteral("<td>%1</td>")
                        .arg(d->model->index(row, col).data().toString().toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>Total: %1</p>").arg(d->model->rowCount());
    QTextDocument doc;
    doc.setHtml(html);
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    doc.print(&printer);
}

} // namespace ui
