#pragma once

#include "global_library.h"
#include "parametrizacao_periferico.h"

#include <QString>

class QSerialPort;

namespace devices {

enum class BitsParada { Um, UmEMeio, Dois };

// The settings of one serial port as the station sets and stores them.
struct ConfiguracaoPorta
{
    QString porta;
    qint32 velocidade = 9600;
    int bitsDados = 8;
    BitsParada bitsParada = BitsParada::Um;
    TParidadePeriferico paridade = ppNenhum;
    TControleFluxo fluxo = cfNenhum;

    bool operator==(const ConfiguracaoPorta &) const = default;
};

// Stop bits of the parameters: 1 is one, 1.5 one and a half, anything else two.
BitsParada bitsParadaDe(double valor);
// The parameters of a scale over the port's current settings (opening a serial scale): the
// port name; the rate when it is one the scales use, the data bits when 5 to 8 (else the
// port's stay); stop bits, parity and flow control always.
ConfiguracaoPorta configuracaoDoRegistro(const TParametrizacaoPeriferico &p,
                                         const ConfiguracaoPorta &atual);

// The device of a port name: a device path as written; a COMn name of the older stations is
// the n-th serial port of this system, /dev/ttyS(n-1) (logged).
QString dispositivoSerial(const QString &porta);

// Applies the settings to an open or closed port (the name too). One and a half stop bits
// do not exist on this system: two are used, and that is logged.
void aplicaConfiguracao(const ConfiguracaoPorta &c, QSerialPort &porta);

// The local settings file of the station's serial ports: one section per port (its
// component name: "ComPortBalanca", "ComPortLeitor") with the keys Port, BaudRate,
// CustomBaudRate (only for a rate outside the usual list), StopBits, DataBits, Parity and
// FlowControl. The folder is the user's configuration folder (RetornaPastaLocal).
void GravaConfiguracaoPorta(const ConfiguracaoPorta &c, const QString &secao,
                            const QString &pasta = {},
                            const QString &arquivo = QStringLiteral("PORT.INI"));
// The stored settings of a section; false when the file or section has none.
bool LeConfiguracaoPorta(ConfiguracaoPorta &c, const QString &secao, const QString &pasta = {},
                         const QString &arquivo = QStringLiteral("PORT.INI"));

// The station's local settings folder, ending in "/" (shared with the label printer's
// settings).
using data::RetornaPastaLocal;

// Spellings of the file and the settings dialog.
QString textoParidade(TParidadePeriferico p);
QString textoFluxo(TControleFluxo f);
QString textoBitsParada(BitsParada b);
// The rates the scales use (the others are kept as custom rates).
const QList<qint32> &velocidadesPadrao();

} // namespace devices
