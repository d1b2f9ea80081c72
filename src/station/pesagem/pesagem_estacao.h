#pragma once

#include "configuracao_porta.h"
#include "parametrizacao_periferico.h"
#include "query.h"
#include "rotinas_balanca.h"

#include <QDate>
#include <QObject>
#include <QStringList>

#include <deque>

class QTimer;

namespace devices {
class PortaBalanca;
}

namespace station {

class Estacao;
class PortaLeitor;
struct Aparencia;

// The lots a weighing is made on: the company's tendal production lots, in order (the first
// is the panel's lot when scale mode starts; F3 on "Lote" chooses among them).
extern const char *const kLotesPesagem;

// What the weighing panel shows besides the appearance: the read-outs, the stable-weight
// lamp with the confirm button, the weighing switch, the inputs the station fills in and
// the scale search.
struct PainelPesagem
{
    QString bruto, tara, liquido; // read-outs (gross, tare, net)
    bool lampada = false;         // stable weight armed: lamp on, "Confirmar" enabled
    int ultimaEtiqueta = -1;      // "Última Etiqueta" by the frames; -1: as the appearance says
    bool desativada = false;      // weighing switched off: "Ativar - F6"
    QString lote;                 // "Lote"
    QString pecas = QStringLiteral("1"); // "Peças"
    double taraInformada = 0;            // "Tara"
    double fatorTara = 1;                // "Fator Tara"
    QDate dataProducao;                  // "Produção"
    bool bLigaVisivel = false, bLigaLigado = false, bLigaHabilitado = false;
    // the scale search: the port tried and how many there are (0: not searching)
    int deteccaoAtual = 0, deteccaoTotal = 0;
    QString deteccaoPorta;
    // the traceability strip in scale mode
    bool lerEtiquetaMarcada = false;
    QString rotuloCarcaca;
    bool manualCarcaca = false; // carcass codes typed: "Manual <F10>" checked, its panel hidden
};

// What the weighing keeps between frames and readings: the scale parsers' own fields (a new
// weighing allowed, the sample slots and counters, the armed weights) and the station's.
// A new opening of the station starts it afresh.
struct EstadoPesagemEstacao : devices::EstadoPesagem
{
    bool pesagemAtiva = false; // weighing switched on: frames are read
    bool ligou = false;        // the switch of a scale read through a file
    double valorTara = 0;      // the tare subtracted from the scale's weight
    // scale mode: the weighed box's stock entry keeps the slaughter date
    bool gravarDataabateLoteEntrada = false;
    // the hanging carcass's product last loaded into the panel, and its weight band
    double old_produto = -1;
    double peso_minimo = 0, peso_maximo = 0;
};

// Fields of the weighing panel the station may ask the window to focus.
enum class CampoPesagem { Produto, Lote, CodBarra, Carcaca };

// The station's weighing: the reading modes ("Leitor" and "Balança"), the scales of the
// workstation and their connection, the frames they send turned into the panel's weights,
// the stable-weight lamp and the confirmation it arms. Logic without windows: the window
// shows painel() and forwards its events here; every question goes through the operator.
class PesagemEstacao : public QObject
{
    Q_OBJECT
public:
    explicit PesagemEstacao(Estacao &estacao);
    ~PesagemEstacao() override;

    const PainelPesagem &painel() const { return m_painel; }
    // The weighing's state: its own routines change it; the box routine reads the armed
    // weight and the tare it records, and a typed code clears the weight.
    EstadoPesagemEstacao &estado() { return m_estado; }
    const EstadoPesagemEstacao &estado() const { return m_estado; }
    // A new opening of the station: the weighing as set-up leaves it.
    void reinicia() { m_estado = EstadoPesagemEstacao{}; }
    // The station window closes: no frame is read any more.
    void paraPesagem() { m_estado.pesagemAtiva = false; }
    const devices::TParametrizacaoPeriferico &parametroPeriferico() const { return m_parametro; }
    devices::PortaBalanca &porta() { return *m_porta; }

    // Reading modes.
    void rbEmbarqueLeitorClick();
    void rbEmbarqueBalancaClick();
    // The mode set-up at the end of the station's opening.
    void configuraModoEstoque();
    void configuraPainelLeitura(bool naAbertura = false);
    void configuraImpressaoEtiqueta(const QString &codigoProduto);
    // "Imprimir Etiqueta", "Pesagem Automática", "Imprime Etq. Cliente" and "Leitura de
    // Pallets" clicked: the production parameters again and the reading panel.
    void cbLeituraDePalletsClick();

    // The workstation's scales.
    void carregaListaBalancas();
    void conectaBalanca(devices::TParametrizacaoPeriferico registro);
    void configuraObjetoBalanca();
    // Another scale chosen (the row of qryBalanca).
    void cmbBalancaClick(int linha);
    // Weighing off and on (F6).
    void B_DesativaClick();
    // The weighing switch of a scale read through a file.
    void liga(bool ligado);

    // The weighing panel's inputs.
    void NumEdit1Enter();
    void NumEdit3Enter();
    void NumEdit1Exit(const QString &lote);
    void NumEdit4Exit(const QString &pecas);
    void NumEdit2Exit(double tara);
    void nedtFatorPesagemExit(double fator);
    // Leaving "Produto": the product's details for the weighing (unknown: "Produto
    // Inexistente!").
    void produtoInformado(const QString &codigo);
    // F3 and the look-up buttons of "Lote" and "Produto".
    void pesquisaLote();
    void pesquisaProduto();

    // "Pesagem Automática" and "Imprimir Etiqueta" as the operator leaves them.
    void setPesaAutomatico(bool marcado);
    bool pesaAutomatico() const { return m_pesaAutomatico; }
    void setImprimeEtiqueta(bool marcado) { m_imprimirEtiqueta.marcada = marcado; }
    bool imprimeEtiqueta() const { return m_imprimirEtiqueta.marcada; }

    // The settings of the scale's serial port (the "Balança" button's dialog) and of the
    // scanner's (the "Leitor" button's), with what each button says first.
    bool podeConfigurarPortaBalanca();
    devices::ConfiguracaoPorta configuracaoPortaBalanca() const;
    void gravaConfiguracaoPortaBalanca(const devices::ConfiguracaoPorta &c);
    bool podeConfigurarPortaLeitor();
    devices::ConfiguracaoPorta configuracaoPortaLeitor() const;
    void gravaConfiguracaoPortaLeitor(const devices::ConfiguracaoPorta &c);

    // A text from the scale (a serial packet or a network frame).
    void processaLeituraBalanca(const QString &texto);
    // The confirm button (F5), by hand or by automatic weighing.
    void B_ConfirmaClick();

    // The ports tried when a scale is looked for; by default the configured port, then the
    // system's first twenty serial ports and its USB serial ports.
    void setCandidatosDeteccao(const QStringList &portas) { m_candidatos = portas; }
    QStringList candidatosDeteccao(const QString &portaAtual) const;
    // How long an opened network scale has to connect before the station says it could not.
    void setEsperaConexaoMs(int ms) { m_esperaConexaoMs = ms; }

    // What the weighing changes in the window's appearance.
    void ajustaAparencia(Aparencia &a);
    // The weighing panel's product (Q_DetalhesProduto); empty when none is loaded.
    const data::Query &Q_DetalhesProduto() const { return m_detalhesProduto; }

signals:
    void painelMudou();
    void foco(station::CampoPesagem campo);
    // "Peso Confirmado!" for a moment.
    void pesoConfirmado();

private:
    bool modoBalanca() const;
    devices::ContextoPesagem contexto() const;
    void aplica(const devices::DecisaoPesagem &d);
    void processaGenerica(const QString &texto);
    void atualizaPainel() { emit painelMudou(); }
    void zeraLeituras();

    // Opening and closing the scale's port or socket.
    bool AbrePortaPerifericoSerial(const devices::TParametrizacaoPeriferico &registro);
    void AbrePortaPerifericoRede(const devices::TParametrizacaoPeriferico &registro);
    void FechaPortaPerifericoSerial();
    void FechaPortaPerifericoRede();
    void VerificaConexaoIP();
    void DetectaPortaSerialBalanca(const devices::TParametrizacaoPeriferico &registro);
    void deteccaoTerminou(const QString &porta);
    void conectaBalancaAtual();

    // The terminal's serial scanner (null: a keyboard scanner, or no port given to the
    // station); abreLeitorSerial opens it when closed and says whether it tried.
    PortaLeitor *leitorSerial() const;
    bool abreLeitorSerial();
    // Scale mode needs the reader's port configured: false, said, when it is not.
    bool portaLeitorConfigurada();
    // Scale-mode steps shared with the weighing station's opening.
    void iniciaBalanca();
    void buscaLoteEDataProducao();
    void conectaPrimeiraBalanca();
    void recarregaPedidosMantendo();
    void releOrdens();
    void leLeitorTerminal();
    void calculaTara();
    void abreDetalhesProduto(const QString &codigo);

    Estacao &m_e;
    EstadoPesagemEstacao m_estado;
    devices::TParametrizacaoPeriferico m_parametro; // parametroPeriferico
    devices::TParametrizacaoPeriferico m_registroDeteccao;
    devices::LeitorBalanca m_leitor; // objBalanca with the model parsers
    devices::PortaBalanca *m_porta = nullptr;
    data::Query m_detalhesProduto;
    PainelPesagem m_painel;
    bool m_pesaAutomatico = true;
    bool m_pesaAutomaticoDefinido = false;
    struct
    {
        bool habilitada = false, marcada = false;
    } m_imprimirEtiqueta;
    bool m_confirmando = false;
    QStringList m_candidatos;
    int m_esperaConexaoMs = 600;
    QTimer *m_verificaConexao = nullptr;
    QString m_conexaoVerificada; // host:port being verified
    // texts waiting for the generic parser's configured pause
    std::deque<QString> m_espera;
    QTimer *m_tempoEspera = nullptr;
};

} // namespace station
