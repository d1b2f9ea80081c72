#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace devices {

// Parity and flow control of a serial device, as the production parameters spell them.
enum TParidadePeriferico { ppNenhum, ppPar, ppImpar, ppMarca, ppEspaco };
enum TControleFluxo { cfNenhum, cfHardware, cfSoftware };

// "NENHUM", "PAR", "ÍMPAR", "MARCA" (compared in upper case); any other text is space
// parity. A parity that was never filled in (null) is read as none (the scale's is logged):
// a device set up without it talks without parity far more often than with space parity.
TParidadePeriferico paridadeDoTexto(const QVariant &texto);
// "NENHUM", "HARDWARE", "SOFTWARE"; anything else leaves the flow control as it was.
TControleFluxo controleFluxoDoTexto(const QVariant &texto, TControleFluxo atual = cfNenhum);

// The peripheral parameters of one workstation and one of its scales: the general row of
// the station (its readers, printers, classification equipment) with the scale item's own
// values over it. A value type: the station keeps a copy and replaces it on every load.
struct TParametrizacaoPeriferico
{
    bool Parametrizado = false;
    bool ArmazenaBuffer = false;
    QString Balanca;           // scale model, upper case ("TOLEDO", "LIDER", ...)
    QString TipoRotinaBalanca; // "G" frames read by the generic parser, "F" by the model's
    QString PortaComunicacao;
    int TempoEspera = 0;   // milliseconds before each text is read
    QString CaracterEstab; // the "stable" mark
    QString CaracterOsc;   // the oscillating / zero mark
    QString MascaraStringPeso;
    int UtilizaEstabilizacaoBalanca = 1;
    int UtilizaEstabilizacaoBalancao = 1;
    int TamanhoBuffer = 0;
    int TamanhoString = 0; // length of the weight field
    int NumeroDecimais = 0;
    int CaracterInicio = 0;      // character code of the frame start (0: none)
    int CaracterFim = 0;         // character code of the frame end (0: none)
    int PosicoesInicioPeso = 0;  // 1-based start of the weight field
    int PosicoesInicioEstab = 0; // 1-based position of the stability character
    int QuantidadeVerificacaoPeso = 0;
    double VariacaoVerificacaoPeso = 0;
    int BitsSegundos = 0;
    int BitsDados = 0;
    double BitsParada = 0;
    TParidadePeriferico Paridade = ppNenhum;
    TControleFluxo ControleFluxo = cfNenhum;
    int IntervaloPeso = 0;
    QString PortaComunicacaoLeitor, TipoLeitor, StringInicioLeitor, StringFimLeitor;
    int BitsSegundosLeitor = 0, BitsDadosLeitor = 0;
    double BitsParadaLeitor = 0;
    TParidadePeriferico ParidadeLeitor = ppNenhum;
    TControleFluxo ControleFluxoLeitor = cfNenhum;
    int EnviarFeedBackLeitorSerial = 0;
    int FormaEnvioPeso = 0;
    int PosicaoInicioIndicadorPesagem = 0;
    int TamanhoIndicadorPesagem = 0;
    int AtivaLeitor2 = 0;
    QString PortaComunicacaoLeitor2, TipoLeitor2, StringInicioLeitor2, StringFimLeitor2;
    int BitsSegundosLeitor2 = 0, BitsDadosLeitor2 = 0;
    double BitsParadaLeitor2 = 0;
    TParidadePeriferico ParidadeLeitor2 = ppNenhum;
    TControleFluxo ControleFluxoLeitor2 = cfNenhum;
    int EnviarFeedBackLeitorSerial2 = 0;
    QString PortaComunicacaoLeitorPH, TipoLeitorPH;
    int BitsSegundosLeitorPH = 0, BitsDadosLeitorPH = 0;
    double BitsParadaLeitorPH = 0;
    TParidadePeriferico ParidadeLeitorPH = ppNenhum;
    TControleFluxo ControleFluxoLeitorPH = cfNenhum;
    int TerminalPossuiLeitorPH = 0;
    QString StringInicioLeitorPH, StringFimLeitorPH;
    int TamanhoMedicaoPH = 0, PosicaoInicioMedicaoPH = 0, NumeroDecimaisMedicaoPH = 0;
    bool UsaSpoolImpressaoEtiqueta = false;
    int TerminalSemPortaSerial = 0; // 1: the station has no serial scale
    int utilizaRFID = 0;
    bool EquipClasConfirmacaoAuto = false;
    QString EquipClasCarcIniStr, EquipClasCarcFimStr, EquipClasPortaComunicacao;
    int EquipClasBitsSegundos = 0, EquipClasBitsDados = 0;
    double EquipClasBitsParada = 0;
    TParidadePeriferico EquipClasParidade = ppNenhum;
    TControleFluxo EquipClasControleFluxo = cfNenhum;
    short PosicaoInicialToucinho = 0, TamanhoToucinho = 0, PosicaoInicialLombo = 0,
          TamanhoLombo = 0, PosicaoCarneMagra = 0, TamanhoCarneMagra = 0;
    short ComandoLeituraPrix = 0;
    short protocoloBalancaPrix = 0, protocoloCapturaPeso = 0;
    short trocarProdBalancaZerada = 0;
    QString portaImpressora1, portaImpressora2;
    QString balancaComunicacao; // "S" serial scale, "I" network scale
    QString balancaIP;
    int balancaIpPorta = 0; // TCP port
    short terminalDIF = 0;
    short detectar_porta_serial = 0; // 1: look for the scale on the other serial ports
    QVariant id_parametro_balanca_item = 0;
    QVariant id_parametro_balanca = 0;
};

// The record from one row of the parameter query (column names in any case). Every
// conversion of the parameters lives here, so it is tested without a database.
TParametrizacaoPeriferico parametrizacaoDaLinha(const QVariantMap &linha);

// Sets one field by its name ("PosicoesInicioPeso", "CaracterEstab", "Paridade"...), the
// value given as text the way the parameter row would hold it. False with a reason when
// the name is unknown or the value is not of the field's kind.
bool defineCampo(TParametrizacaoPeriferico &p, const QString &campo, const QString &valor,
                 QString *erro = nullptr);

// Keeps only the characters "0" to "9".
QString SomenteNumeros(const QString &texto);
// Replaces every occurrence of one character by another.
QString SubstituiCaractere(const QString &texto, QChar procura, QChar troca);

} // namespace devices
