/*
 * Reorders a grid's query by reopening it with new SQL text while keeping the person's place.
 * registroAtual takes the current record's key values before the reopening, and voltaAoRegistro
 * scans the new rows for the same values. reabreComTexto puts the old text back and reopens it
 * when the new text fails, then raises the failure again. reordenaGrade wraps that and keeps the
 * header's sort indicator in step, remembering in a header property the order the rows really
 * have. OrdenaPorColuna and ordenaGradeAposMarcador turn a column into its query and field through
 * GridModel and build the new text.
 */
#include "ordenacao.h"

#include "db_error.h"
#include "entry_grid.h"
#include "grid_model.h"
#include "keyboard.h"
#include "query.h"
#include "sql_edit.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

namespace ui {

namespace {

// Header property holding QPoint(column, 1 when descending) for the order the rows really have; it
// is set only after a reopening succeeds.
const char *const kOrdemMostrada = "ui_ordemMostrada";

// What identifies the current record across a reopening.
struct Registro
{
    QStringList campos;
    QVariantList valores;
};

Registro registroAtual(const data::Query &q, const QStringList &chave)
{
    Registro r;
    // With no open query or no current record the result is empty, and voltaAoRegistro then does
    // nothing.
    if (!q.active() || q.recNo() < 0)
        return r;
    // An empty key means every field of the query identifies the record.
    const QStringList campos = chave.isEmpty() ? q.fieldNames() : chave;
    for (const QString &campo : campos) {
        const int col = q.findField(campo);
        if (col < 0)
            throw data::AppError(
                QCoreApplication::translate("ui::Ordenacao", "Campo %1 não encontrado.")
                    .arg(campo));
        // Stores the query's spelling of the name so the lookup after the reopening finds it.
        r.campos.append(q.fieldNames()[col]);
        r.valores.append(q.currentValue(col));
    }
    return r;
}

void voltaAoRegistro(data::Query &q, const Registro &r)
{
    if (r.campos.isEmpty())
        return;
    QList<int> colunas;
    for (const QString &campo : r.campos) {
        const int col = q.findField(campo);
        // A field missing from the reopened query leaves the query on whatever record opening
        // chose.
        if (col < 0)
            return;
        colunas.append(col);
    }
    // Linear scan in which the first row with all values equal wins, so among duplicates the
    // earliest one becomes current.
    for (int linha = 0; linha < q.recordCount(); ++linha) {
        bool igual = true;
        for (int i = 0; i < colunas.size() && igual; ++i)
            igual = q.value(linha, colunas[i]) == r.valores[i];
        if (igual) {
            q.setRecNo(linha);
            return;
        }
    }
}

} // namespace

ColunaGrade colunaDaGrade(QAbstractItemView *grade, int coluna)
{
    auto *modelo = qobject_cast<GridModel *>(grade ? grade->model() : nullptr);
    // A view whose model is not a GridModel, a model without a query, or a column out of range all
    // raise AppError.
    if (!modelo || !modelo->query() || coluna < 0 || coluna >= modelo->columns().size())
        throw data::AppError(
            QCoreApplication::translate("ui::Ordenacao", "Esta coluna não pode ser ordenada."));
    data::Query *q = modelo->query();
    const QString nome = modelo->columns()[coluna].field;
    const int indice = q->findField(nome);
    if (indice < 0)
        throw data::AppError(
            QCoreApplication::translate("ui::Ordenacao", "Campo %1 não encontrado.").arg(nome));
    return {q, q->fieldNames()[indice]};
}

void reabreComTexto(data::Query &q, const QString &texto, const QStringList &chave)
{
    // The wait cursor comes back to normal on return and on a throw alike.
    CursorEspera espera;
    // The record and the old text are taken before setSql replaces the text.
    const Registro atual = registroAtual(q, chave);
    const QString anterior = q.sqlText();
    const bool estavaAberta = q.active();
    q.setSql(texto);
    try {
        q.open();
    } catch (...) {
        // the list keeps showing what it showed; the person hears why the order failed
        q.setSql(anterior);
        // A query that was closed stays closed after the old text is put back.
        if (estavaAberta) {
            q.open();
            voltaAoRegistro(q, atual);
        }
        throw;
    }
    voltaAoRegistro(q, atual);
}

void reordenaGrade(QAbstractItemView *grade, int coluna, data::Query &q, const QString &texto,
                   bool descendente, const QStringList &chave)
{
    auto *tabela = qobject_cast<QTableView *>(grade);
    QHeaderView *titulos = tabela ? tabela->horizontalHeader() : nullptr;
    // the order the rows have now (a click on the title has already moved the indicator)
    const QVariant anterior = titulos ? titulos->property(kOrdemMostrada) : QVariant();
    try {
        reabreComTexto(q, texto, chave);
    } catch (...) {
        // A failure shows the previous real order again, or hides the indicator when none was
        // recorded.
        if (titulos && anterior.isValid()) {
            const QPoint o = anterior.toPoint();
            titulos->setSortIndicator(o.x(), o.y() ? Qt::DescendingOrder : Qt::AscendingOrder);
        } else if (titulos) {
            titulos->setSortIndicatorShown(false);
        }
        throw;
    }
    if (!titulos)
        return;
    titulos->setSortIndicatorShown(true);
    titulos->setSortIndicator(coluna, descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
    titulos->setProperty(kOrdemMostrada, QPoint(coluna, descendente ? 1 : 0));
}

void OrdenaPorColuna(QAbstractItemView *grade, int coluna, const QStringList &chave)
{
    const ColunaGrade c = colunaDaGrade(grade, coluna);
    const Ordenacao o = ordenaAscendente(c.query->sqlText(), c.campo);
    reordenaGrade(grade, coluna, *c.query, o.sql, false, chave);
    // Only an entry list whose filter query is the one just sorted remembers the cited column.
    if (auto *lista = qobject_cast<TF_EntryGrid2 *>(grade->window()))
        if (lista->MainTableFiltro == c.query)
            lista->ULTIMO_ORDER_BY_Filtro = o.colunaCitada;
}

void ordenaGradeAposMarcador(QAbstractItemView *grade, int coluna)
{
    const ColunaGrade c = colunaDaGrade(grade, coluna);
    // Always ascending and with no key, so the current record is found again by all of its values.
    reordenaGrade(grade, coluna, *c.query, ordenaAposMarcador(c.query->sql(), c.campo).join(u'\n'),
                  false);
}

} // namespace ui
