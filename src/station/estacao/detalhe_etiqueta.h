#pragma once

#include "decisao.h"
#include "query.h"

#include <QObject>

namespace station {

// The older labels a first-in-first-out refusal refers to: per date, how many boxes of
// the product are still in stock and their weight, and the boxes of the chosen date.
class DetalheEtiquetas : public QObject
{
    Q_OBJECT
public:
    DetalheEtiquetas(data::Database &db, const DetalheFifo &fifo, QObject *parent = nullptr);

    data::Query qryEtiqueta;        // DATA, QTDE_ETIQUETA, PESO_TOTAL
    data::Query qryEtiquetaDetalhe; // ETIQUETA, PESO

    // Finds the order's item of the product, its campaign and criterion, and lists the dates.
    void abrir();
    // The boxes of the date under the cursor.
    void abrirDetalhe();

private:
    data::Database &m_db;
    DetalheFifo m_fifo;
    bool m_aberto = false;
};

} // namespace station
