#pragma once

#include "database.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace station {

class Estacao;

// The ways a code reaches the loading station, each with the checks of its own, and the
// pallet readers:
//   edit_cod_barra_exit.cpp    the reading field (a keyboard-wedge scanner or the keyboard)
//   com_data_packet.cpp        the serial scanner (and Ctrl+Shift+E, the unattended station)
//   edit_carcaca_exit.cpp      the carcass field of the traceability strip
//   executa_leitura_manual.cpp the manual shipping window's code, and its button
//   ler_pallet.cpp             ordinary and tendal pallets
//   entrada_leitura.cpp        the rules they share and the reader and traceability flows
// Every path runs inside the station's reading queue: a code that arrives while another is
// read (a scanner packet during a question) waits its turn. The window shows the fields as
// the signals say; no port is ever touched here (the scanner is the station's PortaLeitor).
class EntradaLeitura : public QObject
{
    Q_OBJECT
public:
    explicit EntradaLeitura(Estacao &e);
    ~EntradaLeitura() override;

    // The entry points: each queues the code and runs its path in turn.
    void EditCodBarraExit(const QString &texto);
    void Edit_CarcacaExit(const QString &texto);
    void ComDataPacket1Packet(const QString &pacote);
    void ExecutaLeituraManual(const QString &codigo);

    // The serial path itself, for the reading queue (see Estacao::recebeCodigo).
    void leituraSerial(const QString &pacote);

    // The manual shipping window's button: false, with the refusal shown, when the operator
    // may not type codes; otherwise the window opens (not in this version: it says so).
    bool B_ManualClick();

    // Ordinary pallet in estado.CodBarra: its boxes checked together, then shipped one by
    // one. The reading's outcome says which boxes were not shipped.
    void lerPallet();
    // Tendal pallet in estado.CodBarra: true when the code is one (and was dealt with).
    bool lerPalletTendal();
    // The box's production block: 0 none, 1 a chamber not available for sale, 2 the
    // product's release time not reached (each with its message shown).
    int validaBloqueioProducao(const QString &numeroCaixa);
    // Re-labelling a labelled box at the scale before shipping it.
    void reimprimeEtiquetaEExpede();
    // A manual code of a label-less product reverses its shipment: true when there was one.
    bool estornarProdutoSemEtiqueta(const QString &codigo);
    // The serial scanner's buffers (only when the terminal's reader is serial).
    void ativaDescarteNulos();
    void limpaBufferLeitor();

    // What the window shows that the paths read, told by the window as it changes: "Peças"
    // (NumEdit4), and the traceability strip (shown, "Manual <F10>" ticked, its panel hidden).
    double pecas() const { return m_pecas; }
    void setPecas(double pecas) { m_pecas = pecas; }
    bool manualCarcaca() const { return m_manualCarcaca; }
    void setManualCarcaca(bool manual) { m_manualCarcaca = manual; }
    void setTiraRastreabilidade(bool visivel, bool manual, bool painelManualOculto)
    {
        m_rastreabilidadeVisivel = visivel;
        m_manualCarcaca = manual;
        m_painelManualOculto = painelManualOculto;
    }

    // The "Etiqueta não localizada..." family: the layout message of a code's length.
    static QString textoSemLayout(int comprimento, const QString &campo = {});

signals:
    // The reading field is emptied, and gets the focus back.
    void limpaCodBarra();
    void focaCodBarra();
    // The carcass field shows this text; gets the focus.
    void carcaca(const QString &texto);
    void focaCarcaca();
    // "Leitura de Pallets" follows the code read.
    void leituraDePalletsMarcada(bool marcada);
    // "Peças" takes this value.
    void pecasMudaram(double pecas);

private:
    enum class Origem { Teclado, Serial, Carcaca };

    // What one round trip reads about a code before its path decides: the item lookup, the
    // production block, the received composite and the stock entry.
    struct Consulta
    {
        QString numeroCaixa;
        std::optional<data::Result> setaItem;
        std::optional<data::Result> bloqueio;
        QVariantMap composto;    // Q_CompostoRecebido row; empty: none
        QVariantMap loteEntrada; // Q_LoteEntrada row; empty: not in stock
    };

    // One reading: its outcome starts afresh, then the path runs.
    void le(const QString &codigo, void (EntradaLeitura::*caminho)(const QString &));
    void teclado(const QString &texto);
    void serial(const QString &pacote);
    void carcacaLida(const QString &texto);
    void manual(const QString &codigo);

    Consulta consulta(const QString &codigo, bool setaItem, bool bloqueio);
    // The production block's refusal (1 or 2), shown; true when the box was refused.
    bool recusaBloqueio(const Consulta &c);
    bool recusaBloqueio(int bloqueio);
    // SetaItemPedido on the row read (a refused box raises data::Abort after its message).
    void setaItem(const Consulta &c);
    // Traceability labels (sales parameter) at the scale, or for a hanging carcass whose
    // weight the station confirms: the flow that leaves the code for the weighing.
    bool fluxoDeRastreabilidade();
    // Where the reading field and the serial scanner both end: the box's origin, then the
    // traceability or the reader flow.
    void segueFluxo(Origem o, const Consulta &c);
    void fluxoLeitor(Origem o, const Consulta &c);
    void fluxoRastreabilidade(Origem o, const Consulta &c);
    // The pallet branch: true when it ended in lerPallet.
    bool ramoPallet();
    // A pallet's row, its boxes and its count of hanging pieces, read once per reading.
    struct PalletLido
    {
        qlonglong id = 0;
        data::Result pallet, etiquetas, tendal;
    };
    const PalletLido &consultaPallet(qlonglong id);

    // the common rules
    void gravaLog(const QString &texto);
    void marcaPallets(bool marcada);
    QString reduzCodigo(const QString &codigo) const;
    bool temLayout(const QString &codigo) const;
    bool compostoRecebido(const Consulta &c) const;
    bool regraMultiplasEtiquetas(const QVariantMap &produto);
    bool perguntaPesagemPendente();
    QVariantMap detalhesProduto(bool soQuandoFechado);
    void carregaPainelPesagem(const QString &codigoProduto);
    // Cold shrink or multiple labels (a code that is not a hook rack's): the weighing takes the
    // box's product, on a kit's composition row or as the item's product. False when the
    // reading ended at the multiple-label window.
    bool produtoParaPesagem(Origem o, const Consulta &c, const QString &codigo);
    void abreMultiplasEtiquetas();

    // the message of a path, kept in the reading's outcome
    void mensagem(const QString &texto, int tamanho, bool longa = false);
    // a refused reading: its message, the scale switched off, nothing recorded
    void recusa(const QString &texto, int tamanho, bool longa = false);
    // A feature of a later version: says so; nothing is recorded.
    void indisponivel(const QString &texto);
    void limpaCampos();

    Estacao &m_e;
    double m_pecas = 1;
    bool m_rastreabilidadeVisivel = false;
    bool m_manualCarcaca = false;
    bool m_painelManualOculto = false;
    int m_etiquetasAguardando = 0; // labels the multiple-label window still lists
    QVariantMap m_detalhesProduto;
    QString m_produtoDetalhes;
    bool m_detalhesAbertos = false;
    std::optional<PalletLido> m_pallet; // the pallet of the reading in progress
};

// The texts of the reading paths, for the paths and their windows.
struct TextosLeitura
{
    Q_DECLARE_TR_FUNCTIONS(station::EntradaLeitura)
};

} // namespace station
