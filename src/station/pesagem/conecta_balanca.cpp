// The workstation's scales: the pool of their serial ports, connecting the chosen one on its
// port or socket, the scale search on the other serial ports, the weighing switch (F6) and
// the port settings of the "Balança" and "Leitor" buttons.

#include "pesagem_estacao.h"

#include "acoes_console.h"
#include "database.h"
#include "db_error.h"
#include "estacao.h"
#include "porta_balanca.h"
#include "porta_leitor_serial.h"
#include "rotinas.h"

#include <QLoggingCategory>
#include <QSerialPortInfo>
#include <QSettings>
#include <QTimer>

namespace station {

namespace {
// Connects the workstation's scale and keeps the serial settings of the scale and the scanner. The
// scale list's row flows from cmbBalancaClick to conectaBalancaAtual, which reloads the
// parametrization, and then to conectaBalanca, which opens the serial port from the pool or the
// network socket. It may also start a port search, whose result comes back in deteccaoTerminou.
// Serial settings live both in m_porta and in the "ComPortBalanca" section of the settings file:
// closing an open port writes them there, and an unparametrized station reads them back. A network
// connection is checked later by the m_verificaConexao timer rather than waited on.
Q_LOGGING_CATEGORY(lcConexao, "expedicao.balanca.conexao")

const char *const kSecaoBalanca = "ComPortBalanca";

QString advertencia()
{
    return QStringLiteral(".:: Advertência ::.");
}

// The scanner's settings as its dialog shows them.
devices::ConfiguracaoPorta configuracaoDoLeitor(const devices::ConfiguracaoLeitor &l)
{
    devices::ConfiguracaoPorta c;
    c.porta = l.porta;
    // Speed, data bits and flow control may be absent from the scanner's settings; value_or keeps
    // ConfiguracaoPorta's own defaults for them.
    c.velocidade = l.baudRate.value_or(c.velocidade);
    c.bitsDados = l.dataBits.value_or(QSerialPort::DataBits(c.bitsDados));
    // Any stop-bit value other than OneStop, OneAndHalfStop included, becomes Dois.
    c.bitsParada =
        l.stopBits == QSerialPort::OneStop ? devices::BitsParada::Um : devices::BitsParada::Dois;
    // NoParity and any unknown parity both fall to ppNenhum.
    switch (l.parity) {
    case QSerialPort::EvenParity:
        c.paridade = devices::ppPar;
        break;
    case QSerialPort::OddParity:
        c.paridade = devices::ppImpar;
        break;
    case QSerialPort::MarkParity:
        c.paridade = devices::ppMarca;
        break;
    case QSerialPort::SpaceParity:
        c.paridade = devices::ppEspaco;
        break;
    default:
        c.paridade = devices::ppNenhum;
        break;
    }
    switch (l.flowControl.value_or(QSerialPort::NoFlowControl)) {
    case QSerialPort::HardwareControl:
        c.fluxo = devices::cfHardware;
        break;
    case QSerialPort::SoftwareControl:
        c.fluxo = devices::cfSoftware;
        break;
    default:
        c.fluxo = devices::cfNenhum;
        break;
    }
    return c;
}

// The scanner's section of its settings file, spelled as the scanner reads it
// (devices::carregaArquivo: "Nenhum", "Par", "Ímpar"...).
void gravaArquivoLeitor(const devices::ConfiguracaoPorta &c)
{
    QSettings ini(devices::arquivoPortaLeitor(), QSettings::IniFormat);
    ini.beginGroup(QLatin1String(devices::kSecaoLeitor));
    ini.setValue(QStringLiteral("Port"), c.porta);
    ini.setValue(QStringLiteral("BaudRate"), c.velocidade);
    ini.setValue(QStringLiteral("DataBits"), c.bitsDados);
    ini.setValue(QStringLiteral("StopBits"), devices::textoBitsParada(c.bitsParada));
    // Starts as "Nenhum", so the ppNenhum case only has to break.
    const char *paridade = "Nenhum";
    switch (c.paridade) {
    case devices::ppNenhum:
        break;
    case devices::ppPar:
        paridade = "Par";
        break;
    case devices::ppImpar:
        paridade = "Ímpar";
        break;
    case devices::ppMarca:
        paridade = "Marca";
        break;
    case devices::ppEspaco:
        paridade = "Espaço";
        break;
    }
    // Parity goes through fromUtf8 because "Ímpar" and "Espaço" are not ASCII; the flow-control
    // texts below are plain ASCII and use QLatin1String.
    ini.setValue(QStringLiteral("Parity"), QString::fromUtf8(paridade));
    const char *fluxo = "Nenhum";
    switch (c.fluxo) {
    case devices::cfNenhum:
        break;
    case devices::cfHardware:
        fluxo = "Hardware";
        break;
    case devices::cfSoftware:
        fluxo = "Software";
        break;
    }
    ini.setValue(QStringLiteral("FlowControl"), QLatin1String(fluxo));
    ini.endGroup();
    ini.sync();
    // The status is read after sync, so a failed write is only logged and the operator is not
    // told.
    if (ini.status() != QSettings::NoError)
        qCWarning(lcConexao) << "cannot write the scanner's settings to" << ini.fileName();
}
} // namespace

void PesagemEstacao::carregaListaBalancas()
{
    // The pool is built once; later calls return at once, even if the station's scale list has
    // changed.
    if (m_porta->poolCriado())
        return;
    const QVariantMap valores{{QStringLiteral("CODIGO_EMPRESA"), m_e.console().empresa},
                              {QStringLiteral("NOME_ESTACAO"), m_e.console().nomeEstacao}};
    // Both statements are bound to the same company and station values and run in one batch. The
    // first lists the station's scales; the second returns rows when the terminal is set up
    // without a serial port.
    auto r = m_e.database().execBatch(
        {data::namedStatement(QString::fromUtf8(devices::kListaBalancas), valores),
         data::namedStatement(QString::fromUtf8(devices::kTerminalSemPortaSerial), valores)});
    // The pool gets one port per listed scale; zero scales gives an empty pool.
    m_porta->criaPortas(r[0].rowCount());
    // The warning needs both results empty. A terminal with no scales that is marked as having no
    // serial port is not warned.
    if (r[0].rowCount() == 0 && r[1].rowCount() == 0)
        m_e.operador().mensagem(data::MessageKind::Warning,
                                tr("ATENÇÃO! Estação de Trabalho %1 não parametrizada. Verifique "
                                   "nos Parâmetros de Produção.")
                                    .arg(m_e.console().nomeEstacao),
                                {data::AnswerOk});
}

void PesagemEstacao::configuraObjetoBalanca()
{
    m_leitor.configuraObjetoBalanca();
}

void PesagemEstacao::conectaBalanca(devices::TParametrizacaoPeriferico registro)
{
    // Only "S" (serial) and "I" (network) are handled; any other value connects nothing. The
    // network branch is also skipped while a connection is already active.
    const data::Query &q = m_e.qryBalanca();
    if (registro.balancaComunicacao == QLatin1String("S")) {
        FechaPortaPerifericoRede();
        const QVariant indice = m_e.atual(q, "INDICE");
        // A null INDICE becomes -1. The previous port is closed only when the index differs from
        // the pool's current selection.
        const int i = indice.isNull() ? -1 : indice.toInt();
        if (i != m_porta->serialSelecionada())
            FechaPortaPerifericoSerial(); // the previous scale's port is let go
        // The scale list and the pool of ports number the ports each in its own way (a null
        // or repeated port): an index the pool does not have is reported, never followed.
        if (!m_porta->selecionaSerial(i)) {
            // The position is shown 1-based. For example, INDICE 3 in a pool of 2 ports reads
            // "posição 4 de 2".
            m_e.operador().mensagem(
                data::MessageKind::Warning,
                tr("A balança \"%1\" não tem uma porta serial na lista das balanças desta estação "
                   "(posição %2 de %3). Verifique a porta da balança nos Parâmetros de Produção.")
                    .arg(m_e.atual(q, "DESCRICAO_BALANCA").toString())
                    .arg(i + 1)
                    .arg(m_porta->quantidadePortas()),
                {data::AnswerOk}, advertencia());
            return;
        }
        // Start and end characters are set up before the port opens.
        m_porta->ligaLeitorQuadros(registro.CaracterInicio, registro.CaracterFim);
        AbrePortaPerifericoSerial(registro);
        // The item id rides along in registro, so detection can update that item's stored port.
        registro.id_parametro_balanca_item = m_e.atual(q, "ID_PARAMETRO_BALANCA_ITEM");
        DetectaPortaSerialBalanca(registro);
    } else if (registro.balancaComunicacao == QLatin1String("I") && !m_porta->redeAtiva()) {
        FechaPortaPerifericoSerial();
        // the network scale's text is cut into frames by the same characters: TCP may split
        // a frame or join several
        m_porta->ligaLeitorQuadros(registro.CaracterInicio, registro.CaracterFim);
        AbrePortaPerifericoRede(registro);
    }
}

bool PesagemEstacao::AbrePortaPerifericoSerial(const devices::TParametrizacaoPeriferico &registro)
{
    // Closing first also saves the current port's settings to the file.
    FechaPortaPerifericoSerial();
    devices::ConfiguracaoPorta c = m_porta->configuracaoSerial();
    // A parametrized station lays its row over the current settings; otherwise the settings come
    // from the file section.
    if (registro.Parametrizado)
        c = devices::configuracaoDoRegistro(registro, c);
    else
        devices::LeConfiguracaoPorta(c, QLatin1String(kSecaoBalanca));
    // a station without parameters keeps the stored settings, its port stays closed
    if (registro.PortaComunicacao.isEmpty()) {
        // With no port name, the settings are only applied to the pool, and false comes back
        // without a message.
        m_porta->aplicaConfiguracaoSerial(c);
        return false;
    }
    QString erro;
    if (m_porta->abreSerial(c, &erro))
        return true;
    qCWarning(lcConexao) << "scale port" << registro.PortaComunicacao << "did not open:" << erro;
    m_e.operador().mensagem(data::MessageKind::Warning,
                            tr("Porta de Comunicação parametrizada \"%1\" não existe ou está "
                               "indisponível.")
                                .arg(registro.PortaComunicacao),
                            {data::AnswerOk}, advertencia());
    return false;
}

void PesagemEstacao::AbrePortaPerifericoRede(const devices::TParametrizacaoPeriferico &registro)
{
    FechaPortaPerifericoRede();
    // The timer fires after this call returns, so the "ip:port" text is kept for
    // VerificaConexaoIP's message.
    m_conexaoVerificada =
        QStringLiteral("%1:%2").arg(registro.balancaIP).arg(registro.balancaIpPorta);
    m_porta->abreRede(registro.balancaIP, quint16(registro.balancaIpPorta));
    // the connection is checked a moment later, without holding the window meanwhile
    m_verificaConexao->start(m_esperaConexaoMs);
}

// Does nothing when connected. Otherwise the message includes the socket's error text when there
// is one, and the generic "não existe" text when there is not.
void PesagemEstacao::VerificaConexaoIP()
{
    if (m_porta->redeAtiva())
        return;
    const QString erro = m_porta->erroRede();
    const QString texto =
        erro.isEmpty()
            ? tr("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.")
                  .arg(m_conexaoVerificada)
            : tr("Não foi possível abrir a porta de comunicação \"%1").arg(m_conexaoVerificada) +
                  QStringLiteral("\r") + erro;
    m_e.operador().mensagem(data::MessageKind::Warning, texto, {data::AnswerOk}, advertencia());
}

void PesagemEstacao::FechaPortaPerifericoSerial()
{
    // The settings are saved only when a port was actually open, so a closed pool never overwrites
    // the file.
    if (!m_porta->serialAberta())
        return;
    devices::GravaConfiguracaoPorta(m_porta->configuracaoSerial(), QLatin1String(kSecaoBalanca));
    m_porta->fechaSerial();
}

void PesagemEstacao::FechaPortaPerifericoRede()
{
    // The pending check is stopped so that a deliberately closed connection is not reported as
    // failed.
    m_verificaConexao->stop();
    m_porta->fechaRede();
}

QStringList PesagemEstacao::candidatosDeteccao(const QString &portaAtual) const
{
    // The current port is always tried first, and no port appears twice. With no candidates and
    // "/dev/ttyS2" current, the order is ttyS2, ttyS0, ttyS1, ttyS3 to ttyS19, then any other
    // available port such as a USB one.
    QStringList c{portaAtual};
    if (!m_candidatos.isEmpty()) {
        for (const QString &p : m_candidatos)
            if (!c.contains(p))
                c.append(p);
        return c;
    }
    // the first twenty serial ports (COM1 to COM20 of the older stations), then the USB ones
    for (int i = 0; i < 20; ++i) {
        const QString p = QStringLiteral("/dev/ttyS%1").arg(i);
        if (!c.contains(p))
            c.append(p);
    }
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        if (!c.contains(info.systemLocation()))
            c.append(info.systemLocation());
    return c;
}

void PesagemEstacao::DetectaPortaSerialBalanca(const devices::TParametrizacaoPeriferico &registro)
{
    // Searches only when detectar_porta_serial is 1. registro is kept because the result arrives
    // later in deteccaoTerminou.
    if (registro.detectar_porta_serial != 1)
        return;
    m_registroDeteccao = registro;
    const QString atual = registro.PortaComunicacao;
    m_porta->detecta(candidatosDeteccao(atual));
}

void PesagemEstacao::deteccaoTerminou(const QString &porta)
{
    // Progress is cleared first, so the panel stops showing the search whatever its result.
    m_painel.deteccaoAtual = m_painel.deteccaoTotal = 0;
    m_painel.deteccaoPorta.clear();
    atualizaPainel();
    const devices::TParametrizacaoPeriferico &r = m_registroDeteccao;
    // An empty port means no scale answered. The configured port, if any, is reopened (a failure
    // is only logged), and the operator is warned.
    if (porta.isEmpty()) {
        // the scale stays expected on its configured port
        devices::ConfiguracaoPorta c =
            devices::configuracaoDoRegistro(r, m_porta->configuracaoSerial());
        if (!r.PortaComunicacao.isEmpty() && !m_porta->abreSerial(c))
            qCWarning(lcConexao) << "configured scale port" << r.PortaComunicacao << "unavailable";
        m_e.operador().mensagem(data::MessageKind::Warning,
                                tr("Atenção! Balança não localizada! Verifique se a Balança está "
                                   "ligada e conectada na Estação de Trabalho!!"),
                                {data::AnswerOk});
        return;
    }
    qCInfo(lcConexao) << "scale found on" << porta;
    // found on its own port: nothing to remember
    if (porta == r.PortaComunicacao)
        return;
    // A scale found on a different port is stored for its parameter item and also in m_parametro,
    // so the next reconnection uses that port.
    devices::AtualizaPortaSerialBalanca(m_e.database(), r, porta);
    m_parametro.PortaComunicacao = porta;
}

void PesagemEstacao::cmbBalancaClick(int linha)
{
    data::Query &q = m_e.listaBalancas();
    // A row outside the list, such as -1 from an empty selection, is ignored.
    if (linha < 0 || linha >= q.recordCount())
        return;
    q.setRecNo(linha);
    conectaBalancaAtual();
    emit foco(CampoPesagem::Produto);
}

void PesagemEstacao::conectaBalancaAtual()
{
    // The frame reader is switched off before reparametrizing; conectaBalanca arms it again with
    // the new item's characters.
    m_porta->desligaLeitorQuadros();
    m_parametro = devices::CarregaParametrizacaoPeriferico(
        m_e.database(), m_e.console().empresa, m_e.console().nomeEstacao,
        m_e.atual(m_e.qryBalanca(), "ID_PARAMETRO_BALANCA_ITEM").toInt());
    m_leitor.configura(m_parametro);
    // A terminal without a serial port connects nothing, yet weighing is still marked active. A
    // "G" routine has its scale object configured before connecting.
    if (m_parametro.TerminalSemPortaSerial != 1) {
        if (m_parametro.TipoRotinaBalanca == QLatin1String("G"))
            configuraObjetoBalanca();
        conectaBalanca(m_parametro);
    }
    m_estado.pesagemAtiva = true;
}

void PesagemEstacao::B_DesativaClick()
{
    // Works as a toggle and is ignored when a scale file is configured. The first press switches
    // weighing off and blanks the readings; the next press turns it back on.
    if (!m_e.console().arquivo_balanca.isEmpty())
        return;
    if (!m_painel.desativada) {
        m_estado.pesagemAtiva = false;
        m_painel.lampada = false;
        m_painel.desativada = true;
        m_painel.bruto.clear();
        m_painel.tara.clear();
        m_painel.liquido.clear();
        atualizaPainel();
        return;
    }
    const devices::TParametrizacaoPeriferico &p = m_parametro;
    if (p.TerminalSemPortaSerial != 1) {
        // On the second press, a serial port is reopened only if the pool has one selected, and a
        // network scale only if its connection is down.
        if (p.balancaComunicacao == QLatin1String("S") && m_porta->serialSelecionada() >= 0 &&
            !m_porta->serialAberta())
            AbrePortaPerifericoSerial(p);
        else if (p.balancaComunicacao == QLatin1String("I") && !m_porta->redeAtiva())
            AbrePortaPerifericoRede(p);
    }
    m_painel.desativada = false;
    m_estado.pesagemAtiva = true;
    zeraLeituras();
    atualizaPainel();
    // Back on, the panel recomputes from the current product, or just the tare when there is none.
    if (!m_e.produto.trimmed().isEmpty())
        produtoInformado(m_e.produto);
    else
        calculaTara();
}

void PesagemEstacao::liga(bool ligado)
{
    // Switching on only says the feature is unavailable, and the switch stays off. Switching off
    // moves the focus to Produto for METODO_C and to Lote otherwise.
    if (ligado) {
        // Reading weights from the scale file comes with the scale-file link: until then the
        // switch says so and stays off, the file is left where it is and nothing is recorded.
        m_painel.bLigaLigado = false;
        atualizaPainel();
        m_e.operador().mensagem(data::MessageKind::Information, romaneio::textoIndisponivel(),
                                {data::AnswerOk});
        return;
    }
    m_painel.bLigaLigado = false;
    emit foco(m_e.estado.metodo == QLatin1String("METODO_C") ? CampoPesagem::Produto
                                                             : CampoPesagem::Lote);
    atualizaPainel();
}

bool PesagemEstacao::podeConfigurarPortaBalanca()
{
    // The scale-settings dialog is refused, with a message, for terminals without a serial port
    // and for network scales.
    if (m_parametro.TerminalSemPortaSerial == 1) {
        m_e.operador().mensagem(data::MessageKind::Confirmation,
                                tr("Este terminal não está configurado para utilizar balança!"),
                                {data::AnswerOk});
        return false;
    }
    if (m_parametro.balancaComunicacao == QLatin1String("I")) {
        m_e.operador().mensagem(data::MessageKind::Confirmation,
                                tr("Este terminal está configurado para utilizar balança IP!"),
                                {data::AnswerOk});
        return false;
    }
    return true;
}

devices::ConfiguracaoPorta PesagemEstacao::configuracaoPortaBalanca() const
{
    // With a selected port, the pool's live settings are returned. Otherwise the parametrized port
    // name is returned with the file's settings.
    if (m_porta->serialSelecionada() >= 0)
        return m_porta->configuracaoSerial();
    devices::ConfiguracaoPorta c;
    c.porta = m_parametro.PortaComunicacao;
    devices::LeConfiguracaoPorta(c, QLatin1String(kSecaoBalanca));
    return c;
}

void PesagemEstacao::gravaConfiguracaoPortaBalanca(const devices::ConfiguracaoPorta &c)
{
    // The settings reach the pool only when a port is selected, but they are always written to the
    // file. An open port's buffers are flushed so old bytes are not read with the new settings.
    if (m_porta->serialSelecionada() >= 0)
        m_porta->aplicaConfiguracaoSerial(c);
    devices::GravaConfiguracaoPorta(c, QLatin1String(kSecaoBalanca));
    if (m_porta->serialAberta())
        m_porta->limpaBuffers();
    // settings changed under a weighing: the next one starts from an empty scale
    m_estado.Nova_Pesagem = false;
}

bool PesagemEstacao::podeConfigurarPortaLeitor()
{
    // Only a serial reader ("S") has port settings to edit.
    if (m_e.estado.TIPO_LEITOR == QLatin1String("S"))
        return true;
    m_e.operador().mensagem(data::MessageKind::Information,
                            tr("Terminal não esta configurado para utilização de leitor !"),
                            {data::AnswerOk});
    return false;
}

devices::ConfiguracaoPorta PesagemEstacao::configuracaoPortaLeitor() const
{
    // what the scanner opens with
    return configuracaoDoLeitor(configuracaoLeitor(m_e.leitorTerminal()));
}

void PesagemEstacao::gravaConfiguracaoPortaLeitor(const devices::ConfiguracaoPorta &c)
{
    // kept where the scanner reads its settings when it opens, and taken by the open scanner
    // at once
    gravaArquivoLeitor(c);
    PortaLeitor *leitor = m_e.portaLeitor();
    // The scanner is reopened only when it exists and is connected; its abrir reloads the file
    // just written. The warning appears only when that reopening fails. An absent or disconnected
    // scanner just gets the file.
    if (!leitor || !leitor->conectada() || leitor->abrir())
        return;
    m_e.operador().mensagem(data::MessageKind::Warning,
                            tr("Porta de Comunicação parametrizada \"%1\" não existe ou está "
                               "indisponível.")
                                .arg(c.porta),
                            {data::AnswerOk}, advertencia());
}

} // namespace station
