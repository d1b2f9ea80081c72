// Reads one code per line from standard input and prints the decoding of each as
// expedicao-diag would (without layouts: only GS1 codes decode). For the cross-check.

#include "diag_json.h"
#include "etiqueta.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    const labels::LayoutsEtiqueta semLayouts;
    const labels::FatosEstacao fatos{QDate::currentDate()};
    QString linha;
    while (in.readLineInto(&linha))
        out << diag::linhaJson(labels::decodificar(linha, semLayouts, false, fatos)) << '\n';
    return 0;
}
