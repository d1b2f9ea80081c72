/*
 * Shared helpers for the expedicao-diag checks: reporting a failure as one line on standard error
 * with an exit code, opening a libpq connection from the default settings, and writing a decoded
 * label as one JSON line. linhaJson builds each key/value pair as text. Strings go through
 * textoJson, absent optionals become the bare null through ou, and the label class is mapped to an
 * English kind. Decimal values are written with their own texto.
 */
#include "diag_json.h"

#include <QStringList>
#include <QTextStream>

#include <libpq-fe.h>

#include <cstdio>

namespace diag {

namespace {

// The bare, unquoted JSON null, used for every value that is absent or not valid.
const QString kNull = QStringLiteral("null");

// Caixa, and any value the switch does not list, falls through to "box".
QString classe(labels::Classe c)
{
    switch (c) {
    case labels::Classe::Pallet:
        return QStringLiteral("pallet");
    case labels::Classe::Rastreabilidade:
        return QStringLiteral("traceability");
    case labels::Classe::Gancheira:
        return QStringLiteral("rack");
    case labels::Classe::Caixa:
        break;
    }
    return QStringLiteral("box");
}

// An invalid QDate gives null rather than an empty string; a valid one gives a quoted yyyy-MM-dd
// string.
QString data(const QDate &d)
{
    return d.isValid() ? textoJson(d.toString(Qt::ISODate)) : kNull;
}

// The caller's f decides whether the value is written as a number or as a quoted string; an empty
// optional gives null.
template <typename T, typename F> QString ou(const std::optional<T> &v, F f)
{
    return v ? f(*v) : kNull;
}

} // namespace

int falha(const QString &mensagem, int codigo)
{
    QTextStream err(stderr);
    // Newlines become spaces and the ends are trimmed, so "a\nb\n" is written as "a b" and the
    // message stays on one line.
    err << "expedicao-diag: " << QString(mensagem).replace(u'\n', u' ').trimmed() << '\n';
    return codigo;
}

PGconn *conecta(QString &erro)
{
    // An empty conninfo makes libpq take every setting from the PG* environment or the service
    // file.
    PGconn *conn = PQconnectdb("");
    if (PQstatus(conn) == CONNECTION_OK)
        return conn;
    erro = QStringLiteral("sem conexão com o banco de dados: ") +
           QString::fromLocal8Bit(PQerrorMessage(conn));
    // libpq returns a connection object even when the connection fails, and it must still be
    // freed.
    PQfinish(conn);
    return nullptr;
}

QString textoJson(const QString &s)
{
    QString out;
    out.reserve(s.size() + 2);
    out.append(u'"');
    for (QChar c : s) {
        switch (c.unicode()) {
        case u'"':
            out.append(QStringLiteral("\\\""));
            break;
        case u'\\':
            out.append(QStringLiteral("\\\\"));
            break;
        case u'\n':
            out.append(QStringLiteral("\\n"));
            break;
        case u'\r':
            out.append(QStringLiteral("\\r"));
            break;
        case u'\t':
            out.append(QStringLiteral("\\t"));
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                out.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0')));
            else
                out.append(c);
        }
    }
    out.append(u'"');
    return out;
}

QString linhaJson(const labels::EtiquetaDecodificada &e)
{
    using labels::Decimal;
    const auto recusa = labels::recusaDaEtiqueta(e);
    // The weight is written only when it was read as valid and is present, and the same rule is
    // applied to the production date. expiry_date is written without any validity check.
    const bool pesoValido = e.leituraPeso == labels::Leitura::Valido && e.pesoLiquido;
    const bool dataValida = e.leituraData == labels::Leitura::Valido;
    QStringList campos{
        QStringLiteral("\"label\":") + textoJson(e.codigo),
        QStringLiteral("\"kind\":") + textoJson(classe(e.classe)),
        QStringLiteral("\"source\":") + textoJson(e.origem == labels::Origem::Gs1
                                                      ? QStringLiteral("gs1")
                                                      : QStringLiteral("layout")),
        QStringLiteral("\"layout\":") + ou(e.layout, [](int n) { return QString::number(n); }),
        QStringLiteral("\"box_number\":") +
            (e.numeroCaixa.isEmpty() ? kNull : textoJson(e.numeroCaixa)),
        QStringLiteral("\"banda\":") + QString::number(e.banda),
        QStringLiteral("\"quantity\":") +
            ou(e.quantidade, [](const Decimal &q) { return q.texto(); }),
        QStringLiteral("\"ean\":") + ou(e.ean, [](const QString &s) { return textoJson(s); }),
        QStringLiteral("\"plant_code\":") +
            ou(e.codigoFabrica, [](int n) { return QString::number(n); }),
        QStringLiteral("\"decimals\":") + ou(e.decimais, [](int n) { return QString::number(n); }),
        QStringLiteral("\"net_weight\":") + (pesoValido ? e.pesoLiquido->texto() : kNull),
        QStringLiteral("\"production_date\":") + (dataValida ? data(e.dataProducao) : kNull),
        QStringLiteral("\"expiry_date\":") + data(e.dataValidade),
        QStringLiteral("\"lot\":") + (e.lote.isEmpty() ? kNull : textoJson(e.lote)),
        QStringLiteral("\"refusal\":") + (recusa ? textoJson(recusa->mensagem) : kNull),
    };
    // The keys are joined in list order, which fixes the key order of every line.
    return u'{' + campos.join(u',') + u'}';
}

} // namespace diag
