// expedicao-diag print-label --layout ID --param NAME=VALUE... [--port PORT]
//   fills a label layout of the database for the values given, as the station fills it for
//   a box, and prints the label text on standard output (a template layout: one label per row
//   of its data statement, each followed by an empty line; a field-based layout: its lines)
//   or sends it to the printer port. The data statement runs read-only and nothing is
//   written to the database (the layout is not marked as used).
//   exit 0: filled (and sent); 1: the layout could not be filled or the printer refused it;
//   2: no connection or a wrong command line (a one-line message on standard error).

#include "print_label.h"

#include "datamodule.h"
#include "db_error.h"
#include "diag_json.h"
#include "etiqueta_zpl.h"
#include "layout_campos.h"
#include "porta_impressora.h"

#include <QTextStream>

#include <libpq-fe.h>

#include <cstdio>
#include <optional>

namespace diag {

namespace {

constexpr int kImprimiu = 0;
constexpr int kFalhou = 1;

int uso()
{
    return falha(QStringLiteral("uso: expedicao-diag print-label --layout ID --param NOME=VALOR... "
                                "[--port PORTA]"));
}

const char *const kSqlLayout = R"(SELECT /*PRG #7843*/ L.ATIVO, L.NOVO_LAYOUT, L.SQL
  FROM QUARN_VEN.LAYOUT_EXP L WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP)";

} // namespace

int printLabel(const QStringList &args)
{
    std::optional<qlonglong> layout;
    std::optional<QString> porta;
    impressao::TParametrosEtiquetaList valores;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        auto valor = [&](const QString &opcao) -> std::optional<QString> {
            if (a == opcao)
                return i + 1 < args.size() ? std::optional(args[++i]) : std::nullopt;
            return a.mid(opcao.size() + 1);
        };
        auto eh = [&a](const char *opcao) {
            const QString o = QLatin1String(opcao);
            return a == o || a.startsWith(o + u'=');
        };
        if (eh("--layout")) {
            bool ok = false;
            const std::optional<QString> v = valor(QStringLiteral("--layout"));
            const qlonglong id = v ? v->toLongLong(&ok) : 0;
            if (!ok)
                return falha(QStringLiteral("--layout precisa do número do layout"));
            layout = id;
        } else if (eh("--param")) {
            const std::optional<QString> v = valor(QStringLiteral("--param"));
            const qsizetype igual = v ? v->indexOf(u'=') : -1;
            if (igual <= 0)
                return falha(QStringLiteral("--param precisa de NOME=VALOR"));
            // text, as typed: the server reads it in the type its statement needs
            valores.Add({v->left(igual).trimmed(), v->mid(igual + 1), data::FieldType::Auto});
        } else if (eh("--port")) {
            porta = valor(QStringLiteral("--port"));
            if (!porta || porta->trimmed().isEmpty())
                return falha(QStringLiteral("--port precisa da porta da impressora"));
        } else {
            return falha(QStringLiteral("opção desconhecida: ") + a);
        }
    }
    if (!layout)
        return uso();

    QString erro;
    PGconn *conn = conecta(erro);
    if (!conn)
        return falha(erro);
    int resultado = kImprimiu;
    try {
        data::TDataModule_Library modulo;
        data::Database &db = modulo.Database1;
        db.attach(conn);
        const data::Result r = db.execNamed(QString::fromUtf8(kSqlLayout),
                                            {{QStringLiteral("ID_LAYOUT_EXP"), *layout}});
        if (r.rowCount() == 0)
            throw data::AppError(
                QStringLiteral("Layout Etiqueta (%1) não localizado. Por favor verifique.")
                    .arg(*layout));
        const QVariantMap l = r.rowMap();
        if (l.value(QStringLiteral("ATIVO")).toInt() != 1)
            falha(QStringLiteral("o layout %1 está inativo: a estação não o imprime").arg(*layout),
                  0);
        QStringList etiquetas;
        if (l.value(QStringLiteral("NOVO_LAYOUT")).toInt() == 1) {
            for (const impressao::EtiquetaPreenchida &e :
                 valores.PreencherEtiquetas(db, {}, {}, *layout))
                etiquetas.append(e.texto);
        } else {
            etiquetas.append(
                impressao::preencheLayoutCampos(
                    db, *layout, l.value(QStringLiteral("SQL")).toString(), valores, true)
                    .join(QString()));
        }
        db.detach();
        if (porta) {
            for (const QString &e : etiquetas)
                impressao::EnviaTextoImpressora(e, *porta, true);
        } else {
            QTextStream out(stdout);
            for (QString e : etiquetas) {
                e.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                out << e << (e.endsWith(u'\n') ? "" : "\n") << '\n';
            }
        }
    } catch (const std::exception &e) {
        resultado = falha(data::exceptionText(e), kFalhou);
    }
    PQfinish(conn);
    return resultado;
}

} // namespace diag
