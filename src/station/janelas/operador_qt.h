#pragma once

#include "decisao.h"

#include <QPointer>

#include <functional>
#include <memory>

class QSoundEffect;
class QWidget;

namespace data {
class Database;
}

namespace station {

// The product's answers: the decision dialog with its alarm, message boxes and input
// through the module's prompter, the supervisor login window and a file dialog.
class OperadorQt : public Operador
{
public:
    OperadorQt(data::Database &db, QWidget *janela);
    ~OperadorQt() override;

    int pergunta(const Pergunta &p) override;
    int mensagem(data::MessageKind tipo, const QString &texto, const QList<int> &botoes,
                 const QString &titulo = {}) override;
    bool entradaTexto(const QString &titulo, const QString &rotulo, QString &valor) override;
    std::optional<romaneio::Login> loginSupervisor() override;
    std::optional<QString> escolheArquivo(const QString &titulo, const QString &filtro) override;
    std::optional<QString> pesquisa(const QString &sql, const QVariantMap &valores) override;

    // The decision dialog's alarm: the error sound when its file exists, else a beep.
    void alarme();
    // One of the station's sounds, by file name, the same way.
    void toca(const QString &arquivo);
    static QString arquivoSom(const QString &nome);

private:
    data::Database &m_db;
    QPointer<QWidget> m_janela;
    std::unique_ptr<QSoundEffect> m_som;
};

} // namespace station
