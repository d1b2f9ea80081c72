/*
 * Answers a station's questions for a station with nobody at it, following one fixed policy:
 * accept or refuse. Free functions turn a policy and a dialog panel into an option tag, choose a
 * message-box button by order of preference, and rebuild the text an operator would have read.
 * OperadorPolitica calls them from its overrides. It keeps the last text for the reading's report
 * and the product of the box last asked about. pesquisa compares against that product, so it can
 * only match after pergunta has recorded one. Typed text, supervisor logins and file choices are
 * always declined.
 */
#include "operador_politica.h"

#include "database.h"
#include "prompter.h"

#include <QCoreApplication>

namespace unattended {

using station::Painel;

// Mensagem, EncerrarItem, Liberacao, DiferencaProduto, CargaMaxima and ArquivoComErros give the
// same tag under both policies; only LimiteExcedido, TrocaProduto and OpcaoPeso depend on the
// policy. The final return covers a panel value outside the listed enumerators.
int resposta(Politica p, Painel painel)
{
    const bool aceita = p == Politica::Aceita;
    switch (painel) {
    case Painel::Mensagem:
        return 0;
    case Painel::LimiteExcedido:
        return aceita ? 3 : 1; // accept and close; refuse and continue
    case Painel::EncerrarItem:
        return 0; // the box is recorded either way: the item stays open
    case Painel::TrocaProduto:
        return aceita ? 1 : 0; // substitute (the look-up then decides); cancel
    case Painel::Liberacao:
        return 0; // a supervisor's release
    case Painel::OpcaoPeso:
        return aceita ? 3 : 1; // accept and continue; refuse and continue
    case Painel::DiferencaProduto:
        return 0;
    case Painel::CargaMaxima:
        return 1; // back: releasing the load needs a supervisor
    case Painel::ArquivoComErros:
        return 2; // cancel
    }
    return 0;
}

int respostaMensagem(Politica p, const QList<int> &botoes)
{
    // The first preferred button the box offers wins. Offered [Ok, Cancel], Aceita returns Ok and
    // Recusa returns Cancel. When no preferred button is offered, the first offered one is taken,
    // and an empty list falls back to OK.
    const QList<int> ordem = p == Politica::Aceita
                                 ? QList<int>{data::AnswerYes, data::AnswerOk}
                                 : QList<int>{data::AnswerNo, data::AnswerCancel, data::AnswerOk};
    for (int b : ordem)
        if (botoes.contains(b))
            return b;
    return botoes.isEmpty() ? int(data::AnswerOk) : botoes.first();
}

QString textoPergunta(const station::Pergunta &p)
{
    // the decision dialog's own captions, in its translation context
    const auto tr = [](const char *texto) {
        // trimmed() drops the blank that several captions end with, so the reported question
        // carries no trailing space.
        return QCoreApplication::translate("station::TF_MensagemExpedicaoNovo", texto).trimmed();
    };
    switch (p.painel) {
    case Painel::Mensagem:
        return p.texto;
    case Painel::LimiteExcedido:
        return p.peso ? tr("O peso desse produto ultrapassou o limite máximo! ")
                      : tr("A quantidade desse produto ultrapassou o limite máximo! ");
    case Painel::EncerrarItem:
        return tr("O peso desse produto atingiu o limite mínimo ! ");
    case Painel::TrocaProduto:
        return tr("Este produto não pertence a este Pedido !");
    case Painel::Liberacao:
        return tr("A quantidade total desse produto já foi atingida !");
    case Painel::OpcaoPeso:
        return tr("Peso menor que o mínimo ou maior que o máximo permitido! ");
    case Painel::DiferencaProduto:
        return tr("O produto lido na etiqueta é diferente do informado");
    case Painel::CargaMaxima:
        return tr("Peso da carga atingiu a Capacidade do veículo");
    case Painel::ArquivoComErros:
        return tr("O Arquivo importado possue erros !");
    }
    return p.texto;
}

OperadorPolitica::OperadorPolitica(Politica politica, data::Database *db)
    : m_politica(politica), m_db(db)
{
}

int OperadorPolitica::pergunta(const station::Pergunta &p)
{
    // Both fields are overwritten on every question, so a later pesquisa matches against the
    // product of the most recent question.
    m_ultimo = textoPergunta(p);
    m_produtoLido = p.barra.produto;
    return resposta(m_politica, p.painel);
}

int OperadorPolitica::mensagem(data::MessageKind, const QString &texto, const QList<int> &botoes,
                               const QString &)
{
    m_ultimo = texto;
    return respostaMensagem(m_politica, botoes);
}

bool OperadorPolitica::entradaTexto(const QString &, const QString &rotulo, QString &)
{
    m_ultimo = rotulo;
    return false;
}

std::optional<romaneio::Login> OperadorPolitica::loginSupervisor()
{
    return std::nullopt;
}

std::optional<QString> OperadorPolitica::escolheArquivo(const QString &, const QString &)
{
    return std::nullopt;
}

// Runs the look-up query itself. It returns the first row whose first column, ignoring surrounding
// blanks, equals the product last read, and gives that value as the row holds it. For example, a
// product read as " P1" matches a row "P1", and "P1" is returned.
std::optional<QString> OperadorPolitica::pesquisa(const QString &sql, const QVariantMap &valores)
{
    // a person accepting a substitute picks the product the box is, when it is offered
    if (m_politica != Politica::Aceita || !m_db || m_produtoLido.trimmed().isEmpty())
        return std::nullopt;
    const data::Result r = m_db->execNamed(sql, valores);
    for (int i = 0; i < r.rowCount(); ++i)
        if (r.value(i, 0).toString().trimmed() == m_produtoLido.trimmed())
            return r.value(i, 0).toString();
    return std::nullopt;
}

} // namespace unattended
