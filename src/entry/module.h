#pragma once

#include <QDateTime>

#include <functional>

typedef struct pg_conn PGconn;

namespace data {
class TDataModule_Library;
}
namespace ui {
class TF_Erro;
}

namespace entry {

// The module's life: start (the shared windows and the data module), attaching to the
// host's connection, opening consoles, and the end. The exported C functions call these.
void iniciar();              // idempotent; needs the host's QApplication
void DBSync(PGconn *handle); // errors propagate
void Ex_F_ExpedicaoNovo(bool modal);
void LibExit();
bool iniciado();

ui::TF_Erro *F_Erro();

// Whether a modal console may open: the server's clock may differ from the station's by
// three hours at most, either way.
bool relogioAceitavel(const QDateTime &servidor, const QDateTime &local);

// The station's clock, replaceable for tests.
void setRelogioLocal(std::function<QDateTime()> relogio);

} // namespace entry
