#pragma once

#include <QString>

#include <optional>

typedef struct pg_conn PGconn;

namespace data {
class Database;
}

namespace romaneio {

// Proves that a person holds a database account: a short private connection to the same
// server and database as the shared one, with the typed user and password. Only the
// shared connection's host, port, database and TLS mode are reused; the typed user name
// is taken as a name only, never as connection settings. The connection is accepted only
// when the server really asked for the password (a trust rule does not log anyone in), and
// it is closed at once. The password's characters are overwritten before returning (see
// apagarSenha).
bool verificarCredenciais(PGconn *compartilhada, const QString &usuario, QString &senha);

// A person who proved their password, and what the database handed them for it: a token
// that the module's protected functions (a release, a maximum-load release, the operator of
// a session) spend once, within minutes, to act in this person's name. Names passed alone
// are never trusted by the database.
struct Login
{
    QString usuario;
    QString autorizacao;
};

// verificarCredenciais, and on the same private connection the person's authorisation
// token (quarn.emite_autorizacao). None when the password is not accepted.
std::optional<Login> autenticar(PGconn *compartilhada, const QString &usuario, QString &senha);

// Overwrites the characters of a password where they are stored, so every text that shares
// them (the box it was typed in, too) reads blanks afterwards, then empties the text.
void apagarSenha(QString &senha);

// Whether the employee who logged in holds the right asked for: the item-closing right
// (ENCERRAR_ITEM_EXPEDICAO) or else the release right (LIBERAR_EXPEDICAO).
bool usuarioLiberado(data::Database &db, const QString &usuario, bool encerraItem);

// A right column of the employee row of a user (1 = allowed; no row or null = not).
bool possuiDireito(data::Database &db, const QString &usuario, const QString &coluna);

// The open weighbridge weighing of a plate for a romaneio: within the last three days,
// without gross weight, not cancelled, with a tare, bound to no romaneio or to this one;
// the oldest first (and the highest id among simultaneous ones).
std::optional<qlonglong> buscarPesagem(data::Database &db, qlonglong romaneio,
                                       const QString &placa);

} // namespace romaneio
