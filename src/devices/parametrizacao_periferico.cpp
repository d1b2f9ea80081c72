/*
 * Builds the scale and reader parameters (TParametrizacaoPeriferico) in two ways.
 * parametrizacaoDaLinha fills every field from a database row keyed by upper-case column names,
 * while defineCampo sets one field from text, found by its field name, through a table of parsers.
 * Small readers turn row values into numbers and text so that a missing or null column reads as 0
 * or empty. Both paths share the text-to-parity and text-to-flow-control conversions, and two
 * string helpers keep only digits or swap one character.
 */
#include "parametrizacao_periferico.h"

#include <QLoggingCategory>

#include <cmath>
#include <functional>
#include <map>

namespace devices {

namespace {
Q_LOGGING_CATEGORY(lcPeriferico, "expedicao.periferico")

QVariant coluna(const QVariantMap &linha, const char *nome)
{
    // An exact key is tried first; otherwise the first key equal without regard to case, in the
    // map's key order, is used. A column the row lacks yields an invalid QVariant, which the
    // readers below treat as null.
    const auto i = linha.constFind(QLatin1String(nome));
    if (i != linha.constEnd())
        return i.value();
    for (auto j = linha.constBegin(); j != linha.constEnd(); ++j)
        if (j.key().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return j.value();
    return {};
}

// A number column read as a whole number; null reads as 0, as the parameter row always did.
int inteiro(const QVariant &v)
{
    if (v.isNull())
        return 0;
    bool ok = false;
    // The value is read through double, so a column holding 2.6 or "2.6" gives 3 (lround rounds
    // halves away from zero), and text that is not a number gives 0.
    const double d = v.toDouble(&ok);
    return ok ? int(std::lround(d)) : 0;
}

double real(const QVariant &v)
{
    // Null and non-numeric values both give 0, so an unset BITS_PARADA reads as 0, which
    // bitsParadaDe turns into two stop bits.
    if (v.isNull())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

QString texto(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// Port names of the older Windows stations (COM3) are upper-cased as they were; a device
// path of this system (/dev/ttyUSB0) is case-sensitive and kept as written.
QString nomePorta(const QVariant &v)
{
    // The value is trimmed first, so " com3 " becomes "COM3" while "/dev/ttyUSB0" keeps its case.
    const QString s = texto(v).trimmed();
    return s.startsWith(u'/') ? s : s.toUpper();
}

QString primeiroCaractere(const QVariant &v)
{
    // Only the first character is kept; an empty or null value gives an empty string.
    return texto(v).left(1);
}

QVariant numero(const QVariant &v)
{
    // Null gives 0. A whole number keeps an integer type as qlonglong, anything else becomes a
    // double, and text that is not a number becomes 0.0.
    if (v.isNull())
        return 0;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(v.toDouble());
}

struct Campo
{
    // Parses the text into its own field of the parameters and returns false when the text is
    // rejected; every parser below assigns only on success, so a rejected value leaves the field
    // unchanged.
    std::function<bool(TParametrizacaoPeriferico &, const QString &)> define;
};

bool leInteiro(const QString &s, int &destino)
{
    bool ok = false;
    // Surrounding spaces are allowed, but any other non-digit text or a number outside int's range
    // fails and leaves the destination as it was.
    const int n = s.trimmed().toInt(&ok);
    if (ok)
        destino = n;
    return ok;
}

bool leReal(const QString &s, double &destino)
{
    bool ok = false;
    // A decimal comma is read as a point, so "0,5" gives 0.5; infinity and NaN are refused.
    const double d = QString(s.trimmed()).replace(u',', u'.').toDouble(&ok);
    if (ok && std::isfinite(d))
        destino = d;
    return ok && std::isfinite(d);
}

// The table is built once on first call. Each entry captures a pointer to one member, so one
// parser kind serves many fields. Keys are the field names as the struct spells them, not the
// row's column names.
const std::map<QString, Campo> &campos()
{
    using P = TParametrizacaoPeriferico;
    auto inteiroDe = [](int P::*m) {
        return Campo{[m](P &p, const QString &s) { return leInteiro(s, p.*m); }};
    };
    auto curtoDe = [](short P::*m) {
        return Campo{[m](P &p, const QString &s) {
            int n = 0;
            // Values outside short's range are refused rather than narrowed: "40000" fails and
            // "-5" gives -5.
            if (!leInteiro(s, n) || n < -32768 || n > 32767)
                return false;
            p.*m = short(n);
            return true;
        }};
    };
    auto realDe = [](double P::*m) {
        return Campo{[m](P &p, const QString &s) { return leReal(s, p.*m); }};
    };
    auto textoDe = [](QString P::*m) {
        return Campo{[m](P &p, const QString &s) {
            p.*m = s;
            return true;
        }};
    };
    auto marcaDe = [](QString P::*m) {
        return Campo{[m](P &p, const QString &s) {
            p.*m = s.left(1);
            return true;
        }};
    };
    auto logicoDe = [](bool P::*m) {
        return Campo{[m](P &p, const QString &s) {
            int n = 0;
            if (!leInteiro(s, n))
                return false;
            // Only 1 is true; any other number, such as 0 or 2, gives false, and text that is not
            // a number is refused.
            p.*m = n == 1;
            return true;
        }};
    };
    auto paridadeDe = [](TParidadePeriferico P::*m) {
        return Campo{[m](P &p, const QString &s) {
            // This parser never fails, because paridadeDoTexto turns any text that is not a known
            // name into space parity.
            p.*m = paridadeDoTexto(s);
            return true;
        }};
    };
    auto fluxoDe = [](TControleFluxo P::*m) {
        return Campo{[m](P &p, const QString &s) {
            // The field's current value is passed as the fallback, so unknown text keeps the flow
            // control the field already had.
            p.*m = controleFluxoDoTexto(s, p.*m);
            return true;
        }};
    };
    static const std::map<QString, Campo> mapa{
        {QStringLiteral("Parametrizado"), logicoDe(&P::Parametrizado)},
        {QStringLiteral("ArmazenaBuffer"), logicoDe(&P::ArmazenaBuffer)},
        {QStringLiteral("Balanca"), Campo{[](P &p, const QString &s) {
             p.Balanca = s.trimmed().toUpper();
             return true;
         }}},
        {QStringLiteral("TipoRotinaBalanca"), Campo{[](P &p, const QString &s) {
             p.TipoRotinaBalanca = s.trimmed().toUpper();
             return true;
         }}},
        {QStringLiteral("PortaComunicacao"), Campo{[](P &p, const QString &s) {
             // Same normalisation as the row's PORTA column: a COM name is upper-cased and a
             // device path is kept as written.
             p.PortaComunicacao = nomePorta(s);
             return true;
         }}},
        {QStringLiteral("TempoEspera"), inteiroDe(&P::TempoEspera)},
        {QStringLiteral("CaracterEstab"), marcaDe(&P::CaracterEstab)},
        {QStringLiteral("CaracterOsc"), marcaDe(&P::CaracterOsc)},
        {QStringLiteral("MascaraStringPeso"), textoDe(&P::MascaraStringPeso)},
        {QStringLiteral("UtilizaEstabilizacaoBalanca"), inteiroDe(&P::UtilizaEstabilizacaoBalanca)},
        {QStringLiteral("UtilizaEstabilizacaoBalancao"),
         inteiroDe(&P::UtilizaEstabilizacaoBalancao)},
        {QStringLiteral("TamanhoBuffer"), inteiroDe(&P::TamanhoBuffer)},
        {QStringLiteral("TamanhoString"), inteiroDe(&P::TamanhoString)},
        {QStringLiteral("NumeroDecimais"), inteiroDe(&P::NumeroDecimais)},
        {QStringLiteral("CaracterInicio"), inteiroDe(&P::CaracterInicio)},
        {QStringLiteral("CaracterFim"), inteiroDe(&P::CaracterFim)},
        {QStringLiteral("PosicoesInicioPeso"), inteiroDe(&P::PosicoesInicioPeso)},
        {QStringLiteral("PosicoesInicioEstab"), inteiroDe(&P::PosicoesInicioEstab)},
        {QStringLiteral("QuantidadeVerificacaoPeso"), inteiroDe(&P::QuantidadeVerificacaoPeso)},
        {QStringLiteral("VariacaoVerificacaoPeso"), realDe(&P::VariacaoVerificacaoPeso)},
        {QStringLiteral("BitsSegundos"), inteiroDe(&P::BitsSegundos)},
        {QStringLiteral("BitsDados"), inteiroDe(&P::BitsDados)},
        {QStringLiteral("BitsParada"), realDe(&P::BitsParada)},
        {QStringLiteral("Paridade"), paridadeDe(&P::Paridade)},
        {QStringLiteral("ControleFluxo"), fluxoDe(&P::ControleFluxo)},
        {QStringLiteral("IntervaloPeso"), inteiroDe(&P::IntervaloPeso)},
        {QStringLiteral("FormaEnvioPeso"), inteiroDe(&P::FormaEnvioPeso)},
        {QStringLiteral("PosicaoInicioIndicadorPesagem"),
         inteiroDe(&P::PosicaoInicioIndicadorPesagem)},
        {QStringLiteral("TamanhoIndicadorPesagem"), inteiroDe(&P::TamanhoIndicadorPesagem)},
        {QStringLiteral("TerminalSemPortaSerial"), inteiroDe(&P::TerminalSemPortaSerial)},
        {QStringLiteral("ComandoLeituraPrix"), curtoDe(&P::ComandoLeituraPrix)},
        {QStringLiteral("protocoloCapturaPeso"), curtoDe(&P::protocoloCapturaPeso)},
        {QStringLiteral("balancaComunicacao"), Campo{[](P &p, const QString &s) {
             p.balancaComunicacao = s.trimmed().toUpper();
             return true;
         }}},
        {QStringLiteral("balancaIP"), textoDe(&P::balancaIP)},
        {QStringLiteral("balancaIpPorta"), inteiroDe(&P::balancaIpPorta)},
        {QStringLiteral("detectar_porta_serial"), curtoDe(&P::detectar_porta_serial)},
    };
    return mapa;
}

} // namespace

TParidadePeriferico paridadeDoTexto(const QVariant &valor)
{
    // Null means no parity. Other text is compared upper-cased, so "ímpar" and "Ímpar" both become
    // odd, and any text that matches no name becomes space parity.
    if (valor.isNull())
        return ppNenhum;
    const QString t = valor.toString().toUpper();
    if (t == QLatin1String("NENHUM"))
        return ppNenhum;
    if (t == QLatin1String("PAR"))
        return ppPar;
    if (t == QStringLiteral("ÍMPAR"))
        return ppImpar;
    if (t == QLatin1String("MARCA"))
        return ppMarca;
    return ppEspaco;
}

TControleFluxo controleFluxoDoTexto(const QVariant &valor, TControleFluxo atual)
{
    const QString t = valor.toString().toUpper();
    if (t == QLatin1String("NENHUM"))
        return cfNenhum;
    if (t == QLatin1String("HARDWARE"))
        return cfHardware;
    if (t == QLatin1String("SOFTWARE"))
        return cfSoftware;
    // Unknown text returns the caller's value unchanged rather than a fixed default.
    return atual;
}

TParametrizacaoPeriferico parametrizacaoDaLinha(const QVariantMap &l)
{
    TParametrizacaoPeriferico p;
    // A parameters object built from a row is always marked as parametrized, and each column the
    // row lacks reads as 0, false or empty through the readers above.
    p.Parametrizado = true;
    auto c = [&l](const char *nome) { return coluna(l, nome); };
    p.ArmazenaBuffer = inteiro(c("ARMAZENA_BUFFER")) == 1;
    p.Balanca = texto(c("NOME_MODELO_BALANCA")).trimmed().toUpper();
    p.TipoRotinaBalanca = texto(c("ROTINA")).trimmed().toUpper();
    p.PortaComunicacao = nomePorta(c("PORTA"));
    p.TempoEspera = inteiro(c("SLEEP"));
    p.CaracterEstab = primeiroCaractere(c("CARACTER_ESTAB"));
    p.CaracterOsc = primeiroCaractere(c("CARACTER_ZERADA"));
    p.MascaraStringPeso = texto(c("MASCARA_STRING_PESO"));
    p.UtilizaEstabilizacaoBalanca = inteiro(c("UTILIZA_ESTABILIZACAO_BALANCA"));
    p.UtilizaEstabilizacaoBalancao = inteiro(c("UTILIZA_ESTABILIZACAO_BALANCAO"));
    p.TamanhoBuffer = inteiro(c("TAMANHO_BUFFER"));
    p.TamanhoString = inteiro(c("TAMANHO_STRING"));
    p.NumeroDecimais = inteiro(c("NUMERO_DECIMAIS"));
    p.CaracterInicio = inteiro(c("INICIO_STRING"));
    p.CaracterFim = inteiro(c("FIM_STRING"));
    p.PosicoesInicioPeso = inteiro(c("POSICOES_PESO"));
    p.PosicoesInicioEstab = inteiro(c("POSICOES_ESTAB"));
    p.QuantidadeVerificacaoPeso = inteiro(c("QUANTIDADE_VERIFICACAO_PESO"));
    p.VariacaoVerificacaoPeso = inteiro(c("VARIACAO_VERIFICACAO_PESO"));
    p.BitsSegundos = inteiro(c("BITS_SEGUNDOS"));
    p.BitsDados = inteiro(c("BITS_DADOS"));
    p.BitsParada = real(c("BITS_PARADA"));
    p.Paridade = paridadeDoTexto(c("PARIDADE"));
    // A null parity column becomes no parity with nothing else to show it, so the substitution is
    // logged at info level.
    if (c("PARIDADE").isNull())
        qCInfo(lcPeriferico) << "scale parity not set in the parameters: read as none";
    p.ControleFluxo = controleFluxoDoTexto(c("CONTROLE_FLUXO"));
    p.IntervaloPeso = inteiro(c("INTERVALO_PESO"));

    // The first reader, the second reader and the PH reader repeat the scale's conversions, each
    // using its own column suffix.
    p.PortaComunicacaoLeitor = nomePorta(c("PORTA_LEITOR"));
    p.TipoLeitor = texto(c("TIPO_LEITOR"));
    p.StringInicioLeitor = texto(c("STRING_INICIO_LEITOR"));
    p.StringFimLeitor = texto(c("STRING_FIM_LEITOR"));
    p.BitsSegundosLeitor = inteiro(c("BITS_SEGUNDOS_LEITOR"));
    p.BitsDadosLeitor = inteiro(c("BITS_DADOS_LEITOR"));
    p.BitsParadaLeitor = real(c("BITS_PARADA_LEITOR"));
    p.ParidadeLeitor = paridadeDoTexto(c("PARIDADE_LEITOR"));
    p.ControleFluxoLeitor = controleFluxoDoTexto(c("CONTROLE_FLUXO_LEITOR"));
    p.EnviarFeedBackLeitorSerial = inteiro(c("ENVIAR_FEEDBACK_LEITOR_SERIAL"));
    p.FormaEnvioPeso = inteiro(c("FORMA_ENVIO_PESO"));
    p.PosicaoInicioIndicadorPesagem = inteiro(c("POSICAO_INICIO_SEQ_PESAGEM"));
    p.TamanhoIndicadorPesagem = inteiro(c("TAMANHO_SEQ_PESAGEM"));

    p.AtivaLeitor2 = inteiro(c("ATIVA_LEITOR_2"));
    p.PortaComunicacaoLeitor2 = nomePorta(c("PORTA_LEITOR_2"));
    p.TipoLeitor2 = texto(c("TIPO_LEITOR_2"));
    p.StringInicioLeitor2 = texto(c("STRING_INICIO_LEITOR_2"));
    p.StringFimLeitor2 = texto(c("STRING_FIM_LEITOR_2"));
    p.BitsSegundosLeitor2 = inteiro(c("BITS_SEGUNDOS_LEITOR_2"));
    p.BitsDadosLeitor2 = inteiro(c("BITS_DADOS_LEITOR_2"));
    p.BitsParadaLeitor2 = real(c("BITS_PARADA_LEITOR_2"));
    p.ParidadeLeitor2 = paridadeDoTexto(c("PARIDADE_LEITOR_2"));
    p.ControleFluxoLeitor2 = controleFluxoDoTexto(c("CONTROLE_FLUXO_LEITOR_2"));
    p.EnviarFeedBackLeitorSerial2 = inteiro(c("ENV_FEEDBACK_LEITOR_SERIAL_2"));

    p.PortaComunicacaoLeitorPH = nomePorta(c("PORTA_LEITOR_PH"));
    p.TipoLeitorPH = texto(c("TIPO_LEITOR_PH"));
    p.BitsSegundosLeitorPH = inteiro(c("BITS_SEGUNDOS_LEITOR_PH"));
    p.BitsDadosLeitorPH = inteiro(c("BITS_DADOS_LEITOR_PH"));
    p.BitsParadaLeitorPH = real(c("BITS_PARADA_LEITOR_PH"));
    p.ParidadeLeitorPH = paridadeDoTexto(c("PARIDADE_LEITOR_PH"));
    p.ControleFluxoLeitorPH = controleFluxoDoTexto(c("CONTROLE_FLUXO_LEITOR_PH"));
    p.TerminalPossuiLeitorPH = inteiro(c("UTILIZA_LEITOR_PH"));
    p.StringInicioLeitorPH = texto(c("STRING_INICIO_LEITOR_PH"));
    p.StringFimLeitorPH = texto(c("STRING_FIM_LEITOR_PH"));
    p.TamanhoMedicaoPH = inteiro(c("TAMANHO_MEDICAO_PH"));
    p.PosicaoInicioMedicaoPH = inteiro(c("POSICAO_INICIO_MEDICAO_PH"));
    p.NumeroDecimaisMedicaoPH = inteiro(c("NUMERO_DECIMAIS_MEDICAO_PH"));

    // Flags compared with 1 become bools, while the other integer flags keep the column's number
    // as it is.
    p.UsaSpoolImpressaoEtiqueta = inteiro(c("USA_SPOOL_IMPRESSAO_ETIQUETA")) == 1;
    p.TerminalSemPortaSerial = inteiro(c("TERMINAL_SEM_PORTA_SERIAL"));
    p.utilizaRFID = inteiro(c("UTILIZA_RFID"));
    p.EquipClasConfirmacaoAuto = inteiro(c("EQUIP_CLAS_CONFIRMACAO_AUTO")) == 1;
    p.EquipClasCarcIniStr = texto(c("EQUIP_CLAS_CARC_INI_STR"));
    p.EquipClasCarcFimStr = texto(c("EQUIP_CLAS_CARC_FIM_STR"));
    p.EquipClasPortaComunicacao = nomePorta(c("EQUIP_CLAS_PORTA"));
    p.EquipClasBitsSegundos = inteiro(c("EQUIP_CLAS_BITS_SEGUNDOS"));
    p.EquipClasBitsDados = inteiro(c("EQUIP_CLAS_BITS_DADOS"));
    p.EquipClasBitsParada = inteiro(c("EQUIP_CLAS_BITS_PARADA"));
    p.EquipClasParidade = paridadeDoTexto(c("EQUIP_CLAS_PARIDADE"));
    p.EquipClasControleFluxo = controleFluxoDoTexto(c("EQUIP_CLAS_CONTROLE_FLUXO"));
    p.PosicaoInicialToucinho = short(inteiro(c("EQUIP_CLAS_INICIO_TOUCINHO")));
    p.TamanhoToucinho = short(inteiro(c("EQUIP_CLAS_TAMANHO_TOUCINHO")));
    p.PosicaoInicialLombo = short(inteiro(c("EQUIP_CLAS_INICIO_LOMBO")));
    p.TamanhoLombo = short(inteiro(c("EQUIP_CLAS_TAMANHO_LOMBO")));
    p.PosicaoCarneMagra = short(inteiro(c("EQUIP_CLAS_INICIO_PCM")));
    p.TamanhoCarneMagra = short(inteiro(c("EQUIP_CLAS_TAMANHO_PCM")));
    p.ComandoLeituraPrix = short(inteiro(c("COMANDO_LEITURA_BALANCA")));
    p.protocoloBalancaPrix = short(inteiro(c("PROTOCOLO_CAPTURA_PESO")));
    // protocoloCapturaPeso mirrors protocoloBalancaPrix, both taken from PROTOCOLO_CAPTURA_PESO;
    // setting protocoloCapturaPeso later through defineCampo changes only that field.
    p.protocoloCapturaPeso = p.protocoloBalancaPrix;
    p.trocarProdBalancaZerada = short(inteiro(c("TROCAR_PROD_BALANCA_ZERADA")));
    p.portaImpressora1 = texto(c("PORTA_IMPRESSORA_1"));
    p.portaImpressora2 = texto(c("PORTA_IMPRESSORA_2"));
    p.balancaComunicacao = texto(c("COMUNICACAO")).trimmed().toUpper();
    p.balancaIP = texto(c("IP")).trimmed();
    p.balancaIpPorta = inteiro(c("IP_PORTA"));
    p.terminalDIF = short(inteiro(c("TERMINAL_DIF")));
    p.detectar_porta_serial = short(inteiro(c("DETECTAR_PORTA_SERIAL")));
    // Ids keep their integer type through numero, and an absent id reads as 0.
    p.id_parametro_balanca_item = numero(c("ID_PARAMETRO_BALANCA_ITEM"));
    p.id_parametro_balanca = numero(c("ID_PARAMETRO_BALANCA"));
    return p;
}

bool defineCampo(TParametrizacaoPeriferico &p, const QString &campo, const QString &valor,
                 QString *erro)
{
    const auto &mapa = campos();
    // The exact field name is tried first; failing that, a name equal without regard to case is
    // used, so "bitsdados" finds BitsDados.
    auto i = mapa.find(campo);
    if (i == mapa.end()) {
        for (auto j = mapa.begin(); j != mapa.end(); ++j)
            if (j->first.compare(campo, Qt::CaseInsensitive) == 0)
                i = j;
    }
    if (i == mapa.end()) {
        if (erro)
            *erro = QStringLiteral("campo desconhecido: %1").arg(campo);
        return false;
    }
    // An unknown field and a refused value give different messages. Both leave p unchanged,
    // because the parsers assign only on success.
    if (!i->second.define(p, valor)) {
        if (erro)
            *erro = QStringLiteral("valor inválido para %1: %2").arg(i->first, valor);
        return false;
    }
    return true;
}

QString SomenteNumeros(const QString &texto)
{
    // Only ASCII digits are kept: "12-3a4" gives "1234", and digits from other scripts are dropped
    // too.
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9')
            r.append(c);
    return r;
}

QString SubstituiCaractere(const QString &texto, QChar procura, QChar troca)
{
    QString r = texto;
    // Every occurrence is replaced in a copy, so the caller's text stays unchanged.
    r.replace(procura, troca);
    return r;
}

} // namespace devices
