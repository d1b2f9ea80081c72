#pragma once

#include "autenticacao.h"
#include "decisao_item.h"
#include "faixa_item.h"
#include "gravar_item_pedido_lote.h"
#include "localiza_etiqueta.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace station {

class Estacao;

// A column of a row the routine read (upper-case names), as the checks compare it.
namespace coluna {
inline QVariant valor(const QVariantMap &m, const char *campo)
{
    return m.value(QString::fromLatin1(campo));
}
inline QString texto(const QVariantMap &m, const char *campo)
{
    return valor(m, campo).toString();
}
inline int numero(const QVariantMap &m, const char *campo)
{
    const QVariant v = valor(m, campo);
    return v.isNull() ? 0 : v.toInt();
}
inline double real(const QVariantMap &m, const char *campo)
{
    return valor(m, campo).toDouble();
}
inline std::optional<double> opcional(const QVariantMap &m, const char *campo)
{
    const QVariant v = valor(m, campo);
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return v.toDouble();
}
} // namespace coluna

// The box routine, one reading at a time, split by stage. The station holds the state; this
// holds what one reading learns on its way (the routine's locals) and runs its stages:
//   processar_etiqueta.cpp   start, order checks, the common exit, finalizarTransacao,
//                            adicionaLog, what follows the decision
//   verificacoes_caixa.cpp   stock checks: stoppage, laboratory, already shipped, warehouses,
//                            returns, inspection service, blocks, shelves, expiry
//   localiza_item.cpp        item location, first-in-first-out and campaigns, pallets
//   regras_item.cpp          product substitution, contract, item rules, weight limits,
//                            vehicle capacity and the range decision
//   gravacao_caixa.cpp       the recording step and what the station does after it
//   seta_item_pedido.cpp     the item for a box before the routine (SetaItemPedido)
class ProcessarEtiqueta
{
    Q_DECLARE_TR_FUNCTIONS(station::ProcessarEtiqueta)
public:
    explicit ProcessarEtiqueta(Estacao &e);
    // Runs the routine on estado.CodBarra. Refusals are shown and end the reading; the silent
    // abort and database errors leave after the clean-up.
    void executar();

    // The located order item's row and what the station knows of it.
    struct ItemLocalizado
    {
        QVariantMap linha; // Q_ItensCandidatos row (upper-case names); empty: none
        bool localizado = false;
        qlonglong id() const
        {
            return linha.value(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).toLongLong();
        }
        bool vazio() const { return linha.isEmpty(); }
    };

private:
    // A refusal or an ending without a message: the reading stops at the common exit.
    struct Fim
    {
    };
    // The item's figures changed under another station's recording: decide again.
    struct Redecidir
    {
    };

    // start and order checks
    void verificaPedido();
    bool verificaEtiquetaGancheira() const;
    // stock checks, in order
    void verificaEstoque();
    bool verificaAnaliseLaboratorial();
    bool validaProdutoSemEtiqueta() const;
    void verificaValidade();
    // item location and first-in-first-out
    void localizaItem();
    void verificaPeps();
    bool almoxarifadoTerceiro() const;
    std::optional<MensagemDecisao> validaCampanhaFIFO() const;
    void verificaPalletizacao();
    // item rules, limits and decision
    void verificaTrocaProduto();
    void verificaContrato();
    void verificaRegrasItem();
    void decide();
    void decideItem();
    void aplica(const Desfecho &d);
    bool liberaCarga();
    void decideAcimaDoMaximo(const SituacaoFaixa &s);
    bool liberaItem(bool implicita);
    SituacaoFaixa situacaoFaixa() const;
    // The statement that ends the open stoppage, when there is one this reading did not end.
    std::optional<data::Statement> fechaParalisacao() const;
    // The located item's range, from its row.
    FaixaItem faixaDoItem() const;
    // The first item of the box's own product that still ships (the first "D" candidate),
    // whatever it has left; none when the order has no such item.
    const QVariantMap *itemDoProduto() const;
    // recording and after
    void gravar(bool aceita, bool encerra, bool logEncerramento = false, bool logForaFaixa = false);
    void aposDecisao();
    void avancaPedidoExpedido(qlonglong pedido);
    void encerraItemPedido(qlonglong item);
    void setarPesoExpedidoLoteEntrada(const QVariant &idLoteEntrada, double peso);
    void calculaEtiquetaCliente();

    // What a refusal leaves: the code field emptied, the code kept for the operator to read
    // the box again as it is, or the calling path stopped too (data::Abort).
    enum class FimRecusa { LimpaCodigo, MantemCodigo, Aborta };
    // the refusal pattern: message, the scale switch, finalizarTransacao(false), CodBarra
    [[noreturn]] void recusa(const QString &texto, int tamanho, bool longa = false,
                             bool detalhes = false, FimRecusa fim = FimRecusa::LimpaCodigo);
    // a refusal that only says gravou := false
    [[noreturn]] void recusaSemTransacao(const QString &texto, int tamanho, bool longa = false);
    void mensagem(const QString &texto, int tamanho, bool longa = false, bool detalhes = false);
    void finalizarTransacao(bool gravou);
    void desligaBalanca();
    void fatos(const QVariant &codigoProduto);
    void guardaFatos(const std::vector<data::Result> &r);
    // The located item's row read again (with every fact); false when it is gone.
    bool releItem();
    std::vector<data::Statement> consultasFatos(const QString &numeroCaixa,
                                                const QVariant &codigoProduto) const;
    data::Statement adicionaLog(const QString &descricao, qlonglong item) const;
    bool modoBalanca() const;
    bool grupo() const;
    QVariant pedidoAtual(const char *campo) const;
    QString numeroPedido() const;
    QString textoData(const QDate &d) const;

    Estacao &m_e;
    data::Database &m_db;

    // the reading's locals
    LeituraCaixa m_l;
    QVariantMap m_fatosPedido, m_fatosCaixa;
    std::vector<QVariantMap> m_candidatos, m_criterios, m_campanhas;
    ItemLocalizado m_item;
    QString m_codigoProdutoPedido; // the located item's product
    QString m_codigoProdutoLido;   // the product read (possibly a substitute)
    bool m_trocaProduto = false;
    bool m_caixaPrateleira = false;
    bool m_liberadoAgora = false; // a supervisor released the closed item in this reading
    romaneio::Login m_liberacao;  // who released it, with the authorisation the recording spends
    QVariant m_paralisacao;       // the open stoppage, closed with the first recording batch
    bool m_paralisacaoFechada = false;
    bool m_gravouEsta = false; // this reading recorded its row
    QVariant m_itemExtra;      // the ordered item a substitute product is read for
};

} // namespace station
