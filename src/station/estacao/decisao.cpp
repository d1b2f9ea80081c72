/*
 * Answers the operator seam from a script and builds the decision dialog's questions. Each
 * scripted answer pops the front of its own queue, and an empty queue stands for a closed window
 * or a cancel. Decisao::pergunta stamps every question with the kept message context and product
 * bar, tells the station and rings the scanner before asking. The panel routines then map the tag
 * that comes back to their own return codes through the resultado functions.
 */
#include "decisao.h"

namespace station {

// The question is recorded and duranteModal runs before a tag is taken, so a scan a test delivers
// meanwhile sees the question as pending.
int OperadorRoteiro::pergunta(const Pergunta &p)
{
    perguntas.push_back(p);
    if (duranteModal)
        duranteModal(p);
    if (tags.empty())
        return 0;
    const int t = tags.front();
    tags.pop_front();
    return t;
}

int OperadorRoteiro::mensagem(data::MessageKind, const QString &texto, const QList<int> &,
                              const QString &)
{
    mensagens.append(texto);
    if (respostas.empty())
        return data::AnswerOk;
    const int r = respostas.front();
    respostas.pop_front();
    return r;
}

bool OperadorRoteiro::entradaTexto(const QString &, const QString &rotulo, QString &valor)
{
    mensagens.append(rotulo);
    if (textos.empty())
        return false;
    valor = textos.front();
    textos.pop_front();
    return true;
}

// A nullopt entry still uses up one turn and answers none. A name gets the authorisation from
// autoriza, or an empty one when autoriza is unset.
std::optional<romaneio::Login> OperadorRoteiro::loginSupervisor()
{
    if (supervisores.empty())
        return std::nullopt;
    const bool respondeu = supervisores.front().has_value();
    const QString valor = respondeu ? *supervisores.front() : QString();
    supervisores.pop_front();
    if (!respondeu)
        return std::nullopt;
    return romaneio::Login{valor, autoriza ? autoriza(valor) : QString()};
}

// The statement is recorded even when no answer is scripted.
std::optional<QString> OperadorRoteiro::pesquisa(const QString &sql, const QVariantMap &)
{
    pesquisas.append(sql);
    if (escolhas.empty())
        return std::nullopt;
    const std::optional<QString> v = escolhas.front();
    escolhas.pop_front();
    return v;
}

std::optional<QString> OperadorRoteiro::escolheArquivo(const QString &, const QString &)
{
    if (arquivos.empty())
        return std::nullopt;
    const bool respondeu = arquivos.front().has_value();
    const QString valor = respondeu ? *arquivos.front() : QString();
    arquivos.pop_front();
    if (!respondeu)
        return std::nullopt;
    return valor;
}

void Decisao::defineContextoMensagem(const QString &codigo, const QString &formato, double pedida,
                                     double expedida, double minima, double maxima)
{
    m_contexto = ContextoMensagem{codigo, formato, pedida, expedida, minima, maxima};
}

// Order matters: the context and code are stamped first, so aoPerguntar sees the complete
// question. The bell rings only after that, right before the operator is asked.
int Decisao::pergunta(Pergunta p)
{
    p.contexto = m_contexto;
    // The bar keeps at least the label code when descreveLeitura is unset, the code is empty or
    // the panel has no bars.
    p.barra.codigo = m_contexto.codigo;
    if (p.comBarras && descreveLeitura && !m_contexto.codigo.isEmpty())
        p.barra = descreveLeitura(m_contexto.codigo);
    if (p.detalhes && detalheFifo)
        p.fifo = detalheFifo();
    if (aoPerguntar)
        aoPerguntar(p);
    if (sinalLeitor)
        sinalLeitor();
    return m_operador->pergunta(p);
}

void Decisao::exibeMensagem(const QString &texto, int tamanhoFonte, bool estiloLongo, bool detalhes)
{
    Pergunta p;
    p.painel = Painel::Mensagem;
    p.texto = texto;
    p.tamanhoFonte = tamanhoFonte;
    p.estiloLongo = estiloLongo;
    p.detalhes = detalhes;
    pergunta(p);
}

// Tag 2 maps to 1 (refuse and close) and tag 3 to 2 (accept and close). Any other tag, including 0
// for a closed window, means continue.
int resultadoLimiteExcedido(int tag)
{
    switch (tag) {
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return 0;
    }
}

// Tag 3 maps to 3 (accept and continue). Tag 2 gives 1 here, but perguntaOpcaoPeso filters it
// first.
int resultadoOpcaoPeso(int tag)
{
    switch (tag) {
    case 2:
        return 1;
    case 3:
        return 3;
    default:
        return 0;
    }
}

int resultadoCargaMaxima(int tag)
{
    return tag == 2 ? 3 : 0;
}

// Tag 1 maps to 3 (show the report) and tag 2 to 1 (cancel).
int resultadoArquivoComErros(int tag)
{
    switch (tag) {
    case 1:
        return 3;
    case 2:
        return 1;
    default:
        return 0;
    }
}

int Decisao::perguntaLimiteExcedido(bool peso)
{
    Pergunta p;
    p.painel = Painel::LimiteExcedido;
    p.peso = peso;
    return resultadoLimiteExcedido(pergunta(p));
}

// Only tag 1 counts as yes, so closing the window means no.
bool Decisao::perguntaEncerrarItem()
{
    Pergunta p;
    p.painel = Painel::EncerrarItem;
    return pergunta(p) == 1;
}

bool Decisao::perguntaTrocaProduto()
{
    Pergunta p;
    p.painel = Painel::TrocaProduto;
    return pergunta(p) == 1;
}

bool Decisao::perguntaLiberacao()
{
    Pergunta p;
    p.painel = Painel::Liberacao;
    return pergunta(p) == 1;
}

int Decisao::perguntaOpcaoPeso()
{
    Pergunta p;
    p.painel = Painel::OpcaoPeso;
    // With no callback set, the third choice is neither shown nor accepted.
    p.exibeNaoAceitaEncerra = exibeOpcaoNaoAceitaEncerra && exibeOpcaoNaoAceitaEncerra();
    const int tag = pergunta(p);
    // a choice the panel did not offer cannot count
    if (tag == 2 && !p.exibeNaoAceitaEncerra)
        return 0;
    return resultadoOpcaoPeso(tag);
}

bool Decisao::exibeDiferencaProduto()
{
    Pergunta p;
    p.painel = Painel::DiferencaProduto;
    return pergunta(p) == 1;
}

int Decisao::perguntaCargaMaxima()
{
    Pergunta p;
    p.painel = Painel::CargaMaxima;
    return resultadoCargaMaxima(pergunta(p));
}

int Decisao::perguntaArquivoComErros()
{
    Pergunta p;
    p.painel = Painel::ArquivoComErros;
    // The bars stay off, so descreveLeitura is not called for this question.
    p.comBarras = false;
    return resultadoArquivoComErros(pergunta(p));
}

} // namespace station
