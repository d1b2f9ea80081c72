#pragma once

#include "parametrizacao_periferico.h"

#include <QString>

namespace data {
class Database;
}

namespace devices {

// The peripheral parameters of a workstation's scale item (0: its default item, or the
// general row when it has no item). No row: the defaults, Parametrizado false. One round
// trip, statement tagged "/*ROTINASBALANCA*/".
TParametrizacaoPeriferico CarregaParametrizacaoPeriferico(data::Database &db, int empresa,
                                                          const QString &estacao, int itemBalanca);
// The statement itself, with :CODIGO_EMPRESA, :NOME_ESTACAO and :ITEM_BALANCA, for callers
// that batch it.
QString sqlParametrizacaoPeriferico(int itemBalanca);

// The scale found on another serial port is remembered for its item, so the next load
// returns that port. Nothing when the port name is blank.
void AtualizaPortaSerialBalanca(data::Database &db, const TParametrizacaoPeriferico &p,
                                const QString &porta);

// The distinct serial ports of the station's scale items (one port object each), ordered
// by port, with the lowest item of each and the station's TERMINAL_SEM_PORTA_SERIAL; INDICE
// numbers them from 0. Parameters :CODIGO_EMPRESA and :NOME_ESTACAO.
extern const char *const kListaBalancas;
// The station's general row flag, when it has no scale item.
extern const char *const kTerminalSemPortaSerial;

} // namespace devices
