#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace station {

class Estacao;

// The box label of a box made at the station (weighed, or a carcass printed again): the
// export layout of the product's material, filled from the label-data statement and written,
// one layout record a line, into the label file "etiqueta.txt" of the user's cache folder
// ($XDG_CACHE_HOME/expedicao, usually ~/.cache/expedicao), which is then sent to the printer.
struct PedidoEtiquetaCaixa
{
    QString codigoProduto;        // "Produto": its material names the layout
    bool imprimirEtiqueta = true; // "Imprimir Etiqueta": unticked, no file is written
    // The box number as printed, when the caller has it whole (a box printed again); else
    // numeroCaixa (the given number or none: a new one) with the line's factory code.
    QString numeroEtiqueta;
    QString numeroCaixa;
    QVariant idLinhaProducao; // the line whose factory code the label carries; null: the
                              // station's default line
    // The label data's parameters (DATA_PRODUCAO, PESO, NUMERO_LOTE ...): NUMERO_CAIXA,
    // CODIGO_EMPRESA and CODIGO_FABRICA are added when missing.
    QVariantMap valores;
};

struct EtiquetaCaixa
{
    bool impressa =
        false;           // the label was built (or counts as printed: "Imprimir Etiqueta" unticked)
    QString arquivo;     // the label file; empty when none was written
    QString codigoBarra; // the label's barcode (codigo_barra of the label data), trimmed
    QString numeroEtiqueta; // the box number printed
    qlonglong idLayout = 0;
    bool semDados = false; // the label data had no row: the file was deleted
};

// The label file's path.
QString arquivoEtiqueta();

// Builds the box label. An inactive layout, a line without a factory code and any error while
// building are told through the station's message dialog and leave the label unprinted;
// nothing is raised. With the scale file in use the scale switch is turned off after an error.
EtiquetaCaixa montaEtiquetaCaixa(Estacao &e, const PedidoEtiquetaCaixa &pedido);

// The station's box number for a new label: the traceability number when a traceability
// weighing wrote a new stock entry, else the given number (or a new one of
// QUARN_PCP.SQ_NUMERO_CAIXA) as eight digits followed by the factory code as three.
QString numeroEtiquetaCaixa(Estacao &e, const QString &numeroDado, const QVariant &codigoFabrica);

// Sends a prepared label file to a printer port: its lines joined (the printer's language
// needs no separators) and a line break. Nothing while vNaoImprimirEtiqueta is set. Problems
// are told through the station's message dialog and never stop the caller; the result is 0,
// or the system's error code of the failure.
int enviaArquivoImpressora(Estacao &e, const QString &arquivo, const QString &porta);

// The box label to the station's printer after the box was shipped (or at once during a
// group reading), and the layout marked as used. Problems are told, never raised.
void imprimeEtiquetaCaixa(Estacao &e, const EtiquetaCaixa &etiqueta);

} // namespace station
