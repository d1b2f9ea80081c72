#pragma once

#include "autenticacao.h"
#include "prompter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <deque>
#include <functional>
#include <optional>

namespace station {

// The panels of the operator's decision dialog, by the number the dialog knows them.
enum class Painel {
    Mensagem = 1,
    LimiteExcedido = 2,
    EncerrarItem = 3,
    TrocaProduto = 4,
    Liberacao = 5,
    OpcaoPeso = 6,
    DiferencaProduto = 7,
    CargaMaxima = 8,
    ArquivoComErros = 9, // shares the dialog's number 8 with the load question
};

// What the dialog shows under its panel about the reading and the item being shipped.
struct ContextoMensagem
{
    QString codigo;  // the label read
    QString formato; // "0.00" for unit items, ",0.000" for weight items, "0" for components
    double pedida = 0;
    double expedida = 0;
    double minima = 0;
    double maxima = 0;
};

struct BarraProduto
{
    QString codigo;
    QString produto;
    double peso = 0;
    QDate data;
};

// Which older labels a first-in-first-out refusal refers to (the details button).
struct DetalheFifo
{
    QString codigoProduto;
    QDate dataBase; // the refused box's date
    int empresa = 0;
    qlonglong pedido = 0;
    int incluirDevolucaoPeps = 0;
};

// One question of the decision dialog.
struct Pergunta
{
    Painel painel = Painel::Mensagem;
    QString texto;         // the message (message panel)
    int tamanhoFonte = 12; // message panel font size
    bool estiloLongo = false;
    bool detalhes = false;              // "&Detalhes" button
    bool peso = true;                   // limit exceeded: weight or quantity wording
    bool exibeNaoAceitaEncerra = false; // weight option panel: the third choice
    bool comBarras = true;              // the import-error question shows no status bars
    ContextoMensagem contexto;
    BarraProduto barra;
    DetalheFifo fifo;
};

// The one seam through which the station asks a person anything: the decision dialog's
// panels, message boxes, text input, the supervisor login and file choice. The product
// answers with windows; tests and benchmarks answer from a script.
class Operador
{
public:
    virtual ~Operador() = default;
    // Shows the panel and returns the tag of the option chosen, 0 when the window was
    // closed without one.
    virtual int pergunta(const Pergunta &p) = 0;
    virtual int mensagem(data::MessageKind tipo, const QString &texto, const QList<int> &botoes,
                         const QString &titulo = {}) = 0;
    // False when the person cancels.
    virtual bool entradaTexto(const QString &titulo, const QString &rotulo, QString &valor) = 0;
    // A supervisor who logged in with their password (their name and the authorisation the
    // database handed them), or none.
    virtual std::optional<romaneio::Login> loginSupervisor() = 0;
    virtual std::optional<QString> escolheArquivo(const QString &titulo, const QString &filtro) = 0;
    // The word-search look-up window over a statement (values bound by name): the value of
    // the chosen row's first column, or none when the person chose nothing.
    virtual std::optional<QString> pesquisa(const QString &sql, const QVariantMap &valores) = 0;
};

// Message boxes and text input of code outside the seam (shared routines that ask through
// data::Prompter) put to the operator.
class PrompterOperador : public data::Prompter
{
public:
    explicit PrompterOperador(Operador &o) : m_o(o) {}
    int message(data::MessageKind kind, const QString &text, const QList<int> &buttons,
                const QString &title) override
    {
        return m_o.mensagem(kind, text, buttons, title);
    }
    bool inputText(const QString &title, const QString &label, QString &value, bool) override
    {
        return m_o.entradaTexto(title, label, value);
    }

private:
    Operador &m_o;
};

// Scripted answers, in order; records every question. When the script runs out the dialog
// is "closed" (tag 0), message boxes answer Ok, inputs, logins and files are cancelled.
class OperadorRoteiro : public Operador
{
public:
    std::deque<int> tags;
    std::deque<int> respostas;
    std::deque<QString> textos;
    std::deque<std::optional<QString>> supervisores;
    // The authorisation a supervisor of the script logs in with (none: an empty one, which
    // the database refuses wherever a right is spent).
    std::function<QString(const QString &usuario)> autoriza;
    std::deque<std::optional<QString>> arquivos;
    std::deque<std::optional<QString>> escolhas; // look-up answers
    QStringList pesquisas;                       // every look-up statement shown
    std::vector<Pergunta> perguntas;             // every decision-dialog question asked
    QStringList mensagens;                       // every message box text and input label
    // Runs while a question is "on screen" (a test can deliver a scan meanwhile).
    std::function<void(const Pergunta &)> duranteModal;

    int pergunta(const Pergunta &p) override;
    int mensagem(data::MessageKind tipo, const QString &texto, const QList<int> &botoes,
                 const QString &titulo = {}) override;
    bool entradaTexto(const QString &titulo, const QString &rotulo, QString &valor) override;
    std::optional<romaneio::Login> loginSupervisor() override;
    std::optional<QString> escolheArquivo(const QString &titulo, const QString &filtro) override;
    std::optional<QString> pesquisa(const QString &sql, const QVariantMap &valores) override;
};

// The decision routines the label pipeline calls. Each builds its question, sends the
// bell to the serial scanner when the station wants it, asks the operator and turns the
// chosen option into the routine's answer.
class Decisao
{
public:
    explicit Decisao(Operador &operador) : m_operador(&operador) {}

    Operador &operador() const { return *m_operador; }
    void setOperador(Operador &o) { m_operador = &o; }

    // Kept for the next dialogs; dialogs without a fresh context show the previous figures.
    void defineContextoMensagem(const QString &codigo, const QString &formato, double pedida,
                                double expedida, double minima, double maxima);
    const ContextoMensagem &contexto() const { return m_contexto; }

    // Fills the product bar for a label (the station's lookups); none leaves the code only.
    std::function<BarraProduto(const QString &codigo)> descreveLeitura;
    // The details of the last first-in-first-out refusal, for the details button.
    std::function<DetalheFifo()> detalheFifo;
    // Sounds the serial scanner's bell when the station is set up for it.
    std::function<void()> sinalLeitor;
    // Told of every question before it is asked (the station keeps the reading's outcome).
    std::function<void(const Pergunta &)> aoPerguntar;
    // Whether the sales parameter offers "Não aceita o produto e Encerra ?" for weights.
    std::function<bool()> exibeOpcaoNaoAceitaEncerra;

    void exibeMensagem(const QString &texto, int tamanhoFonte, bool estiloLongo = false,
                       bool detalhes = false);
    int perguntaLimiteExcedido(bool peso); // 0 continue, 1 refuse and close, 2 accept and close
    bool perguntaEncerrarItem();
    bool perguntaTrocaProduto();
    bool perguntaLiberacao();
    int perguntaOpcaoPeso(); // 0 refuse and continue, 1 refuse and close, 3 accept and continue
    bool exibeDiferencaProduto();
    int perguntaCargaMaxima();     // 0 back, 3 release
    int perguntaArquivoComErros(); // 0 closed, 1 cancel, 3 show the error report

private:
    int pergunta(Pergunta p);

    Operador *m_operador;
    ContextoMensagem m_contexto;
};

// The option tags of each panel mapped to the routine's answer.
int resultadoLimiteExcedido(int tag);
int resultadoOpcaoPeso(int tag);
int resultadoCargaMaxima(int tag);
int resultadoArquivoComErros(int tag);

} // namespace station
