/*
 * Reads and writes the station's printer settings in the PORT.INI file of the local settings
 * folder. Each call opens the file anew through QSettings, so no state is kept between calls.
 * Writes are flushed at once and raise an AppError if they fail. retornaPortaImpressora queries
 * the database for the station's port and then lets the port remembered in the file override it.
 */
#include "configuracao_portas.h"

#include "database.h"
#include "global_library.h"
#include "porta_impressora.h"

#include <QCoreApplication>
#include <QSettings>

namespace impressao {

namespace {
const QString kSecaoEstacao = QStringLiteral("F_ExpedicaoNovo");
const QString kSecaoGrf = QStringLiteral("TF_PortaImpressao");
const QString kSecaoDispositivos = QStringLiteral("DispositivosImpressora");

// Syncs right away and turns any status other than NoError into an AppError naming the file, so a
// port that was not saved is never silently lost.
void grava(const QString &secao, const QString &chave, const QString &valor)
{
    QSettings s(arquivoPortas(), QSettings::IniFormat);
    s.beginGroup(secao);
    s.setValue(chave, valor);
    s.endGroup();
    s.sync();
    if (s.status() != QSettings::NoError)
        throw data::AppError(
            QCoreApplication::translate("impressao::SaidaImpressora",
                                        "Não foi possível gravar a porta de impressão em %1.")
                .arg(arquivoPortas()));
}

// Returns an invalid QVariant when the key is absent, which lets callers tell a missing setting
// apart from an empty one.
QVariant le(const QString &secao, const QString &chave)
{
    QSettings s(arquivoPortas(), QSettings::IniFormat);
    return s.value(secao + u'/' + chave);
}
} // namespace

const char *const kSqlPortaImpressora =
    R"(SELECT /*PRG #7842*/ PORTA_IMPRESSORA_1 FROM QUARN_PCP.PARAMETRO_BALANCA
 WHERE UPPER(ESTACAO) = UPPER(:ESTACAO) AND CODIGO_EMPRESA = :CODIGO_EMPRESA)";

QString arquivoPortas()
{
    return data::RetornaPastaLocal() + QStringLiteral("PORT.INI");
}

QString lePortaEstacao(const QString &padrao)
{
    const QVariant v = le(kSecaoEstacao, QStringLiteral("PORT"));
    // A PORT key that exists but is empty is returned as empty, not replaced by padrao.
    return v.isValid() ? v.toString() : padrao;
}

void gravaPortaEstacao(const QString &porta)
{
    grava(kSecaoEstacao, QStringLiteral("PORT"), porta);
}

std::optional<QString> lePortaGrf()
{
    const QVariant v = le(kSecaoGrf, QStringLiteral("PORTA"));
    // A value that is blank or only whitespace counts as no choice.
    if (!v.isValid() || v.toString().trimmed().isEmpty())
        return std::nullopt;
    return v.toString().trimmed();
}

void gravaPortaGrf(const QString &porta)
{
    grava(kSecaoGrf, QStringLiteral("PORTA"), porta.trimmed());
}

QString dispositivoLegado(const QString &nome)
{
    // The name is trimmed and uppercased before lookup, so " lpt1 " reads the key LPT1. An empty
    // setting falls back to dispositivoPadrao.
    const QString configurado =
        le(kSecaoDispositivos, nome.trimmed().toUpper()).toString().trimmed();
    return configurado.isEmpty() ? dispositivoPadrao(nome) : configurado;
}

QStringList pastasDispositivos()
{
    const QString pastas = le(kSecaoDispositivos, QStringLiteral("Pastas")).toString();
    QStringList out;
    // "/a: :/b" gives ["/a", "/b"], because empty and blank entries are dropped.
    for (const QString &p : pastas.split(u':', Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty())
            out.append(p.trimmed());
    return out;
}

QString retornaPortaImpressora(data::Database &db, const QString &estacao, int empresa)
{
    const data::Result r = db.execNamed(
        QString::fromUtf8(kSqlPortaImpressora),
        {{QStringLiteral("ESTACAO"), estacao}, {QStringLiteral("CODIGO_EMPRESA"), empresa}});
    // With no row the default is empty, and only the first column of the first row is used.
    const QString daEstacao = r.rowCount() ? r.value(0, 0).toString() : QString();
    return lePortaEstacao(daEstacao);
}

} // namespace impressao
