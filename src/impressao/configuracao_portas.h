#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace data {
class Database;
}

namespace impressao {

// The station's printer settings live in one file of the station's local settings folder
// (data::RetornaPastaLocal), PORT.INI in $XDG_CONFIG_HOME/expedicao (usually
// ~/.config/expedicao), never in the current folder. Separate sections keep the two choices apart,
// and other sections of the same file (the serial ports) are left as they are:
//   [F_ExpedicaoNovo]         PORT=   the station's label printer, the operator's last choice
//   [TF_PortaImpressao]       PORTA=  the printer of the GRF image packages
//   [DispositivosImpressora]  LPT1=/dev/usb/lp0, COM1=/dev/ttyS0, PRN=... the devices older
//                             port names stand for; Pastas= folders (besides /dev) whose
//                             existing files may be written as printer devices, separated
//                             by ":"
QString arquivoPortas();

// The station's remembered port, or the given default when none was chosen.
QString lePortaEstacao(const QString &padrao);
void gravaPortaEstacao(const QString &porta);
// The GRF dialog's port; nothing when none was chosen.
std::optional<QString> lePortaGrf();
void gravaPortaGrf(const QString &porta);

// The device an older name ("LPT1", "COM2", "PRN") stands for: the setting, else the default.
QString dispositivoLegado(const QString &nome);
QStringList pastasDispositivos();

// The console's printer port when it shows: PORTA_IMPRESSORA_1 of the station's row of
// QUARN_PCP.PARAMETRO_BALANCA (empty when there is no row), then the port remembered in
// PORT.INI wins. One round trip.
QString retornaPortaImpressora(data::Database &db, const QString &estacao, int empresa);
// The statement that reads PORTA_IMPRESSORA_1 (":ESTACAO", ":CODIGO_EMPRESA"), for callers
// that send it with others.
extern const char *const kSqlPortaImpressora;

} // namespace impressao
