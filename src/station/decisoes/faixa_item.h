#pragma once

#include "carga_veiculo.h"
#include "decisao_item.h"

#include <QDate>
#include <QString>

#include <optional>

namespace station {

// What the order item's row is made of: the ordered quantity, whether it is counted in
// units, the product's nominal box weight and whether the product ships at a fixed weight,
// and what was shipped so far.
struct EntradaFaixaItem
{
    double quantidadePedido = 0;
    bool unidade = false;        // TIPO_UNIDADE_MEDIDA = 'U'
    double pesoBrutoProduto = 0; // the product's nominal box weight
    bool permitePesoPadrao = false;
    double pesado = 0; // shipped so far (units or kg)
};

// The item's range: one nominal box either way of the ordered weight, none for unit items
// or products shipped at a fixed weight.
struct FaixaItem
{
    double faixaLimite = 0;
    double quantidadeMinima = 0;
    double quantidadeMaxima = 0;
    double restante = 0; // never negative
};

FaixaItem calculaFaixaItem(const EntradaFaixaItem &e);

// The located item row and the box, as the range decision sees them.
struct SituacaoFaixa
{
    // the item row
    bool expedido = false; // the item is closed
    bool unidade = false;
    double quantidadePedido = 0, quantidadeMinima = 0, quantidadeMaxima = 0;
    double pesado = 0, restante = 0;
    bool apuracaoQuantidadeExpedida = false; // the product counts units instead of boxes
    QDate dataValidadeItem;                  // earliest production date the item accepts
    // the box
    double pesoCaixa = 0;
    double xquantidade = 1;
    QDate dataProducao;
    bool arquivoImportacao = false; // the reading comes from the warehouse file
    // the truck, when the console checks capacity (its box weight is taken from pesoCaixa);
    // after a successful release the caller sets possuiLiberacao and decides again
    std::optional<SituacaoCarga> carga;
};

enum class PassoFaixa {
    Grava,                  // record with `gravacao`, no question
    Liberacao,              // the item is closed: release it (asked, or implied from the file)
    Recusa,                 // refuse with `mensagem`
    PerguntaCargaMaxima,    // the truck is full: perguntaCargaMaxima
    PerguntaEncerrarItem,   // the item reached its minimum: perguntaEncerrarItem
    PerguntaLimiteExcedido, // the item would pass its maximum: perguntaLimiteExcedido(pesoTexto)
};

struct DecisaoFaixa
{
    PassoFaixa passo = PassoFaixa::Grava;
    Gravacao gravacao;               // for Grava
    MensagemDecisao mensagem;        // for Recusa
    bool pesoTexto = true;           // for PerguntaLimiteExcedido: weight or quantity wording
    bool liberacaoImplicita = false; // for Liberacao: from the warehouse file nobody is asked
};

// Whether the box is recorded on the open item, and whether the item closes, or which
// question decides it, for a box within the weight limits' maximum (a heavier box goes to
// perguntaOpcaoPeso instead, see desfechoOpcaoPeso). Checks in this order: closed item, the
// item's earliest production date, the truck's capacity, then the item's range.
DecisaoFaixa decideFaixa(const SituacaoFaixa &s);

// What follows an operator's answer: whether the recording step runs and with what, which
// log row goes with it and whether the reading is committed or rolled back.
struct Desfecho
{
    bool grava = false; // run the recording step (it may still record no box: aceita false)
    Gravacao gravacao;
    bool logEncerramento = false; // "(ENCERRAMENTO)": item closed without the box
    bool logForaFaixa = false;    // "(PESO FORA DA FAIXA)": box accepted above the maximum
    bool confirma = false;        // commit the reading (else roll back)

    bool operator==(const Desfecho &) const = default;
};

// perguntaLimiteExcedido's answer: 0 continue, 1 refuse and close, 2 accept and close.
Desfecho desfechoLimiteExcedido(int resultado);
// perguntaEncerrarItem's answer.
Desfecho desfechoEncerrarItem(bool encerra);
// perguntaOpcaoPeso's answer (0 refuse and continue, 1 refuse and close, 3 accept and
// continue) for a box above the maximum. On an item a supervisor has just released the
// accepting answer closes the item; on an open item it closes it only when the box completes
// the ordered quantity.
Desfecho desfechoOpcaoPeso(int resultado, const SituacaoFaixa &s, bool itemLiberado);

// The released item's row, read again after "Liberar".
struct LinhaItemLiberado
{
    QString situacaoSefazExpedicao; // "B" blocked
    QString situacaoPedido;         // "F" invoiced
    QString formaFaturamento;       // the romaneio's invoicing form
    bool pedidoExpedido = false;
    QString numeroPedido;
};

// Why a released item still cannot take the box, or none.
std::optional<MensagemDecisao> validaItemLiberado(const LinhaItemLiberado &l);

} // namespace station
