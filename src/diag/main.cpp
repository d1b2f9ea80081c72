// expedicao-diag: checks for installers, run against the suite database with libpq's usual
// settings (PG* environment or service file).
//
//   expedicao-diag decode-label [--company N] LABEL...
//     decodes each label with the database's layouts and prints one JSON object per line;
//     nothing is looked up in stock and nothing is written.
//     exit 0: every label decoded; 1: a label was refused; 2: no connection, or the company
//     has no box-number row (a one-line message on standard error).
//
//   expedicao-diag scale-frame (--item ID | --model GENERIC|LIDER|TOLEDO|DIGITRON
//                               [--set Campo=Valor]...) FRAME...
//     reads the frames in order with the scale item's parser (or a model's, configured by
//     the --set fields, without a database) and prints one JSON object per frame: frame,
//     gross, net, stable. exit 0; 2: it could not run (a one-line message on standard error).
//   expedicao-diag scale-listen --item ID
//     opens the item's serial port or network scale and prints the same line for each frame
//     until interrupted (exit 0); 2 when the port or the connection fails.
//   expedicao-diag print-label --layout ID --param NAME=VALUE... [--port PORT]
//     fills a label layout for the values given (see print_label.cpp).

#include "balanca_diag.h"
#include "datamodule.h"
#include "db_error.h"
#include "diag_json.h"
#include "global_library.h"
#include "localiza_etiqueta.h"
#include "print_label.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTextStream>

#include <libpq-fe.h>

#include <cstdio>

namespace {

using diag::falha;

constexpr int kDecodificou = 0;
constexpr int kRecusou = 1;

int uso()
{
    return falha(QStringLiteral("uso: expedicao-diag decode-label [--company N] ETIQUETA... | "
                                "scale-frame ... | scale-listen --item ID"));
}

int decodeLabel(const QStringList &args)
{
    std::optional<int> empresa;
    QStringList etiquetas;
    bool opcoes = true;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (opcoes && a == u"--") {
            opcoes = false;
        } else if (opcoes && (a == u"--company" || a.startsWith(u"--company="))) {
            const QString valor =
                a == u"--company" ? (i + 1 < args.size() ? args[++i] : QString()) : a.mid(10);
            bool ok = false;
            const int n = valor.toInt(&ok);
            if (!ok)
                return falha(QStringLiteral("--company precisa do código numérico da empresa"));
            empresa = n;
        } else if (opcoes && a.startsWith(u"--")) {
            return falha(QStringLiteral("opção desconhecida: ") + a);
        } else {
            etiquetas.append(a);
        }
    }
    if (etiquetas.isEmpty())
        return uso();

    QString erro;
    PGconn *conn = diag::conecta(erro);
    if (!conn)
        return falha(erro);
    int resultado = kDecodificou;
    try {
        // the module's own session steps, with the company asked for (1 as the module's)
        data::TDataModule_Library modulo;
        if (empresa)
            modulo.Database1.setParams({QStringLiteral("DEFAULT COMPANY=%1").arg(*empresa)});
        modulo.Database1.attach(conn);
        station::LocalizaEtiqueta localiza(modulo.Database1);
        localiza.abrir();
        if (!localiza.possuiParametroEmpresa()) {
            modulo.Database1.detach();
            PQfinish(conn);
            return falha(QStringLiteral("a empresa %1 não tem parâmetro de numeração de etiqueta "
                                        "(quarn_pcp.parametro_numero_etiqueta)")
                             .arg(localiza.empresa()));
        }
        station::FatosLeitura fatos;
        fatos.hoje = data::RetornaDataServidor(modulo.Database1).date();
        QTextStream out(stdout);
        for (const QString &etiqueta : etiquetas) {
            const labels::EtiquetaDecodificada e = localiza.decodifica(etiqueta, fatos);
            out << diag::linhaJson(e) << '\n';
            if (labels::recusaDaEtiqueta(e))
                resultado = kRecusou;
        }
        out.flush();
        modulo.Database1.detach();
    } catch (const std::exception &e) {
        PQfinish(conn);
        return falha(data::exceptionText(e));
    }
    PQfinish(conn);
    return resultado;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // standard error is for what stops a check, not for the module's notes
    QLoggingCategory::setFilterRules(QStringLiteral("expedicao.*.info=false"));
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return uso();
    const QString comando = args.takeFirst();
    if (comando == u"decode-label")
        return decodeLabel(args);
    if (comando == u"scale-frame")
        return diag::scaleFrame(args);
    if (comando == u"scale-listen")
        return diag::scaleListen(args);
    if (comando == u"print-label")
        return diag::printLabel(args);
    return falha(QStringLiteral("subcomando desconhecido: ") + comando);
}
