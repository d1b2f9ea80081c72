#pragma once

#include "database.h"
#include "query.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace impressao {

// One filled label, ready for the printer.
struct EtiquetaPreenchida
{
    QString texto;
    bool unicode = false; // it carries text decoded from a <<UNICODE ...>> placeholder
};

// One named value for a label's data statement. tipoDados is data::FieldType; its ordinal
// (the enumeration's order) is the number the messages show.
struct TParametrosEtiqueta
{
    QString nome;
    QVariant valor;
    data::FieldType tipoDados = data::FieldType::Auto;
};

// The values a caller has for a layout's data statement, and the template printing.
class TParametrosEtiquetaList
{
public:
    void Add(const TParametrosEtiqueta &p) { m_itens.push_back(p); }
    const TParametrosEtiqueta &Get(int indice) const { return m_itens.at(size_t(indice)); }
    // The first value of that name, names compared without regard to case; null when none.
    const TParametrosEtiqueta *GetParam(const QString &nome) const;
    int Count() const { return int(m_itens.size()); }

    // Prints one label per row of the layout's data statement to the port, and marks the
    // layout as used after each label. The resolution is the override when given, else the
    // station's (RESOLUCAO_IMPRESSORA_ZEBRA; "1" without a row); the data statement is the
    // override when given, else the layout's. Every parameter of the statement must have a
    // value in the list. Errors are raised; labels already sent stay sent.
    bool ImprimirEtiqueta(data::Database &db, const QString &porta, const QString &sqlDados,
                          const QString &resolucao, qlonglong idLayout) const;
    // The labels ImprimirEtiqueta would send, without sending anything or marking the layout.
    std::vector<EtiquetaPreenchida> PreencherEtiquetas(data::Database &db, const QString &sqlDados,
                                                       const QString &resolucao,
                                                       qlonglong idLayout) const;
    // The same from the layout's row (SQL and the LAYOUT_ETIQUETA* columns of kSqlLayoutModelo)
    // and the resolution, for callers that read them with their own statements.
    std::vector<EtiquetaPreenchida> PreencherEtiquetasDoLayout(data::Database &db,
                                                               const QVariantMap &layout,
                                                               const QString &resolucao,
                                                               const QString &sqlDados,
                                                               qlonglong idLayout) const;
    // Sends filled labels to the port (its name read once for them all) and marks the layout
    // as used after each one.
    static void EnviaEtiquetas(data::Database &db, const QString &porta,
                               const std::vector<EtiquetaPreenchida> &etiquetas,
                               qlonglong idLayout);

    // Runs a layout's data statement with these values: read-only, under the statement time
    // limit, values bound by name. With exigeTodos, a parameter without a value stops it
    // ("Parâmetro (...) informado no SQL do Layout de Etiqueta (...) não previsto ..."), else
    // it is bound as null.
    data::Result abreDados(data::Database &db, const QString &sql, qlonglong idLayout,
                           bool exigeTodos) const;

private:
    std::vector<TParametrosEtiqueta> m_itens;
};

// Fills a template with one row: "<<NAME>>" is replaced (every occurrence, without regard to
// case) by the column's text when the template holds it in the column's exact case, and
// "<<UNICODE NAME>>" likewise by the column's value read as hexadecimal UTF-16. A value is
// always printed as text: inside a field's data a value holding ZPL's command characters (^ or
// ~) is sent with the hexadecimal field escape (^FH); such a value anywhere else refuses the
// label. Columns are named as the suite's database names them (upper case).
EtiquetaPreenchida preencheModelo(const QString &modelo, const QStringList &colunas,
                                  const QStringList &valores);

// A column's value as a label prints it: numbers without grouping and with the user's decimal
// separator, dates dd/mm/yyyy, date-times with the time unless it is midnight.
QString textoCampo(const QVariant &valor, data::FieldType tipo);

// The template of a layout for a printer resolution ("1" 203 dpi, "2" 300 dpi, "3" 600 dpi).
extern const char *const kSqlLayoutModelo;
extern const char *const kSqlResolucaoEstacao;
// The station's resolution from kSqlResolucaoEstacao's result: "1" (203 dpi) without a row or
// when the row says nothing.
QString resolucaoEstacao(const data::Result &r);

} // namespace impressao
