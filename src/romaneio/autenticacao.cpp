/*
 * Proves a typed user and password by opening a short second libpq connection to the shared
 * connection's server and, on success, asks on it for the person's authorisation token. Both the
 * QString password and its UTF-8 copy are wiped as early as the code allows. The rights check and
 * the weighing lookup run on the shared data::Database instead: possuiDireito splices a checked
 * column name into a query on the employee row, and buscarPesagem picks one weighing for a plate.
 */
#include "autenticacao.h"

#include "database.h"
#include "db_error.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <libpq-fe.h>

namespace romaneio {

namespace {
struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(romaneio::Autenticacao)
};
} // namespace

void apagarSenha(QString &senha)
{
    // QString shares its characters between copies and writing through the usual calls
    // would only change a private copy of them, leaving the password box's characters as
    // typed: the shared characters themselves are overwritten. Texts built into the program
    // have no characters of their own to overwrite.
    if (senha.data_ptr().isMutable()) {
        // volatile keeps the compiler from dropping writes to characters that are cleared right
        // after.
        volatile char16_t *c = senha.data_ptr().data();
        for (qsizetype i = 0; i < senha.size(); ++i)
            c[i] = u' ';
    }
    senha.clear();
}

bool verificarCredenciais(PGconn *compartilhada, const QString &usuario, QString &senha)
{
    return autenticar(compartilhada, usuario, senha).has_value();
}

std::optional<Login> autenticar(PGconn *compartilhada, const QString &usuario, QString &senha)
{
    QByteArray senhaBytes = senha.toUtf8();
    // The QString is blanked at once, so from here only senhaBytes holds the password, and limpar
    // zeroes it on every return path.
    apagarSenha(senha);
    auto limpar = [&senhaBytes] {
        senhaBytes.fill('\0');
        senhaBytes.clear();
    };
    // libpq would fall back to a password file or the environment for an empty password
    if (!compartilhada || senhaBytes.isEmpty() || usuario.trimmed().isEmpty()) {
        limpar();
        return std::nullopt;
    }
    // where the shared connection goes, and nothing else of it
    QByteArray host, hostaddr, port, dbname, sslmode = "prefer";
    // PQconninfo lists every option of the shared connection; only its location and TLS mode are
    // copied, never its user, password or other settings.
    PQconninfoOption *opcoes = PQconninfo(compartilhada);
    for (PQconninfoOption *o = opcoes; o && o->keyword; ++o) {
        const QByteArray valor = o->val ? QByteArray(o->val) : QByteArray();
        if (qstrcmp(o->keyword, "host") == 0)
            host = valor;
        else if (qstrcmp(o->keyword, "hostaddr") == 0)
            hostaddr = valor;
        else if (qstrcmp(o->keyword, "port") == 0)
            port = valor;
        else if (qstrcmp(o->keyword, "dbname") == 0)
            dbname = valor;
        else if (qstrcmp(o->keyword, "sslmode") == 0 && !valor.isEmpty())
            sslmode = valor;
    }
    PQconninfoFree(opcoes);
    const QByteArray user = usuario.trimmed().toUtf8();
    // keys and values are parallel null-terminated arrays: entry i of values goes with entry i of
    // keys.
    const char *keys[] = {"host",
                          "hostaddr",
                          "port",
                          "dbname",
                          "user",
                          "password",
                          "sslmode",
                          "connect_timeout",
                          "application_name",
                          nullptr};
    const char *values[] = {host.constData(),    hostaddr.constData(),
                            port.constData(),    dbname.constData(),
                            user.constData(),    senhaBytes.constData(),
                            sslmode.constData(), "5",
                            "expedicao-login",   nullptr};
    // The last argument 0 makes libpq take dbname as a plain name, not as a connection string.
    PGconn *c = PQconnectdbParams(keys, values, 0);
    // The password bytes are zeroed as soon as the connection attempt returns, before its outcome
    // is examined.
    limpar();
    std::optional<Login> login;
    // PQconnectionUsedPassword is false when the server let the user in without asking for a
    // password, which counts as a failed login.
    if (PQstatus(c) == CONNECTION_OK && PQconnectionUsedPassword(c)) {
        // the token is asked for as the person, on the connection their password opened
        PGresult *r = PQexec(c, "SELECT quarn.emite_autorizacao()");
        // Exactly one non-null value is required; an error or an empty result leaves login empty,
        // so a correct password alone does not log in.
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 && !PQgetisnull(r, 0, 0))
            login = Login{usuario.trimmed().toUpper(), QString::fromUtf8(PQgetvalue(r, 0, 0))};
        else
            qWarning("expedicao: the login was accepted but no authorisation was issued: %s",
                     PQresultErrorMessage(r));
        PQclear(r);
    }
    // The private connection is finished whatever happened, including a failed connection attempt.
    PQfinish(c);
    return login;
}

bool possuiDireito(data::Database &db, const QString &usuario, const QString &coluna)
{
    // The column name is spliced into the SQL text, so it must be a bare identifier; anything else
    // raises AppError before any query runs.
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identificador.match(coluna).hasMatch())
        throw data::AppError(Textos::tr("Direito inválido: %1").arg(coluna));
    const data::Result r = db.exec(
        QStringLiteral("SELECT /*PRG #4760*/ %1 FROM QUARN_RH.FUNCIONARIO WHERE USERNAME = $1")
            .arg(coluna),
        {{usuario.trimmed().toUpper(), data::FieldType::String}});
    // Only a value of exactly 1 grants the right: no employee row, NULL, 0 or any other number
    // refuses.
    return r.rowCount() > 0 && !r.value(0, 0).isNull() && r.value(0, 0).toInt() == 1;
}

bool usuarioLiberado(data::Database &db, const QString &usuario, bool encerraItem)
{
    return possuiDireito(db, usuario,
                         encerraItem ? QStringLiteral("ENCERRAR_ITEM_EXPEDICAO")
                                     : QStringLiteral("LIBERAR_EXPEDICAO"));
}

std::optional<qlonglong> buscarPesagem(data::Database &db, qlonglong romaneio, const QString &placa)
{
    // A blank plate returns none without a query; otherwise the plate goes to LIKE as given, so
    // any wildcard characters in it match as wildcards.
    if (placa.trimmed().isEmpty())
        return std::nullopt;
    const data::Result r =
        db.exec(QStringLiteral(R"(SELECT /*PRG #7842*/ P.ID_PESAGEM
  FROM QUARN_PEC.PESAGEM P
 WHERE COALESCE(P.PESO_BRUTO, 0) = 0
   AND COALESCE(P.CANCELADO, 0) = 0
   AND P.DATA_CRIACAO BETWEEN QUARN.SYSDATE() - INTERVAL '3 days' AND QUARN.SYSDATE()
   AND P.PLACA LIKE $1
   AND P.TARA > 0
   AND (NOT EXISTS (SELECT 1 FROM QUARN_VEN.ROMANEIO R WHERE R.ID_PESAGEM = P.ID_PESAGEM)
        OR EXISTS (SELECT 1 FROM QUARN_VEN.ROMANEIO R
                    WHERE R.ID_PESAGEM = P.ID_PESAGEM AND R.SEQUENCIAL_ROMANEIO = $2))
 ORDER BY P.DATA_CRIACAO, P.ID_PESAGEM DESC
 LIMIT 1)"),
                {{placa, data::FieldType::String}, {romaneio, data::FieldType::Integer}});
    if (r.rowCount() == 0)
        return std::nullopt;
    return r.value(0, 0).toLongLong();
}

} // namespace romaneio
