#pragma once

#include "database.h"

namespace data {

// The module's data module: the one shared connection every window uses, the steps that
// run after each connect and the hand-over of the host's session parameters.
class TDataModule_Library
{
public:
    TDataModule_Library();
    TDataModule_Library(const TDataModule_Library &) = delete;
    TDataModule_Library &operator=(const TDataModule_Library &) = delete;

    Database Database1{QStringLiteral("Data_Base")};

    // Enables the application role, sets the session's formats and the current company
    // ("DEFAULT COMPANY", 1 when missing or not a number), and notes the user's rights the
    // host set on the session, to put them back after a reconnect. One round trip.
    void Database1AfterConnect(Database &db);
    // After a reconnect (a new server session): the role, the formats, the company in use
    // and the user's rights, as they were. One round trip.
    void Database1RestoreSession(Database &db);
    // Reads the host's "*BDE*" session rows of this database session as "NAME=value" lines
    // (in n_value order, the prefix removed wherever it appears) and deletes them.
    QStringList lerParametrosSessao();
    void SetEmpresa(double empresa);

    // The dispatcher's language: 1 Portuguese, 2 Spanish, 3 English.
    int idioma() const { return m_idioma; }
    void setIdioma(int idioma) { m_idioma = (idioma >= 1 && idioma <= 3) ? idioma : 1; }

    // What the module's database session consists of, kept to be restored.
    struct Sessao
    {
        double empresa = 1;
        QVariant noInsert, noUpdate, noDelete; // the session package's rights (NULL: unset)
    };
    const Sessao &sessao() const { return m_sessao; }

private:
    int m_idioma = 1;
    Sessao m_sessao;
};

// The global data module, alive from module start to module end.
extern TDataModule_Library *DataModule_Library;

// A connection parameter read as the suite reads it: a whole number, or the fallback.
int parametroInteiro(const QString &value, int fallback);

} // namespace data
