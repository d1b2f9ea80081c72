#pragma once

#include "decisao.h"

#include <QString>

namespace data {
class Database;
}

namespace unattended {

// How a station without a person answers. Refuse: the choice that records nothing.
// Accept: the choice that records the box and keeps the item open where the dialog offers
// it, else the one that accepts it and closes the item. Nobody is there to log in as a
// supervisor, to type a justification or to choose a file: those are always refused.
enum class Politica { Recusa, Aceita };

// The option tag a policy chooses on a panel of the decision dialog.
int resposta(Politica p, station::Painel painel);
// The button a policy chooses in a message box offering these buttons.
int respostaMensagem(Politica p, const QList<int> &botoes);
// What the operator would read: a message's text, or the question a panel asks.
QString textoPergunta(const station::Pergunta &p);

// The operator of an unattended station: answers by its policy and keeps the last thing it
// was told or asked, for the reading's report.
class OperadorPolitica : public station::Operador
{
public:
    // The database lets "accept" answer the substitute look-up with the product the box
    // is, when the look-up offers it.
    OperadorPolitica(Politica politica, data::Database *db = nullptr);

    Politica politica() const { return m_politica; }
    // Forgets what was said: a new reading starts.
    void inicia() { m_ultimo.clear(); }
    // The last message or question since inicia(); empty when none.
    const QString &ultimoTexto() const { return m_ultimo; }

    int pergunta(const station::Pergunta &p) override;
    int mensagem(data::MessageKind tipo, const QString &texto, const QList<int> &botoes,
                 const QString &titulo = {}) override;
    bool entradaTexto(const QString &titulo, const QString &rotulo, QString &valor) override;
    std::optional<romaneio::Login> loginSupervisor() override;
    std::optional<QString> escolheArquivo(const QString &titulo, const QString &filtro) override;
    std::optional<QString> pesquisa(const QString &sql, const QVariantMap &valores) override;

private:
    Politica m_politica;
    data::Database *m_db;
    QString m_ultimo;
    QString m_produtoLido; // the product of the box the last question was about
};

} // namespace unattended
