#include "ordenacao.h"

#include "db_error.h"
#include "entry_grid.h"
#include "grid_model.h"
#include "keyboard.h"
#include "query.h"
#include "sql_edit.h"

#include <QAbstractItemView>
#include <QSortFilterProxyModel>

namespace ui {

ColunaGrade colunaDaGrade(QAbstractItemView *grade, int coluna)
{
    auto *modelo = qobject_cast<ui::GridModel *>(grade ? grade->model() : nullptr);
    if (!modelo || !modelo->query() || coluna < 0 || coluna >= modelo->columns().size())
        throw data::AppError(QStringLiteral("Esta coluna não pode ser ordenada."));
    data::Query *q = modelo->query();
    const QString nome = modelo->columns()[coluna].field;
    const int indice = q->findField(nome);
    if (indice < 0)
        throw data::AppError(QStringLiteral("Campo %1 não encontrado.").arg(nome));
    return {q, q->fieldNames()[indice]};
}

void reabreComTexto(data::Query &q, const QString &texto)
{
    CursorEspera espera;
    q.setSql(texto);
    q.open();
}

void OrdenaPorColuna(QAbstractItemView *grade, int coluna)
{
    const ColunaGrade c = colunaDaGrade(grade, coluna);
    const Ordenacao o = ordenaAscendente(c.query->sqlText(), c.campo);
    reabreComTexto(*c.query, o.sql);
    if (auto *lista = qobject_cast<TF_EntryGrid2 *>(grade->window()))
        if (lista->MainTableFiltro == c.query)
            lista->ULTIMO_ORDER_BY_Filtro = o.colunaCitada;
}

void ordenaGradeAposMarcador(QAbstractItemView *grade, int coluna)
{
    const ColunaGrade c = colunaDaGrade(grade, coluna);
    reabreComTexto(*c.query, ordenaAposMarcador(c.query->sql(), c.campo).join(u'\n'));
}

} // namespace ui
