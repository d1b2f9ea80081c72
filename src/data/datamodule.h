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
    // ("DEFAULT COMPANY", 1 when missing or not a number).
    void Database1AfterConnect(Database &db);
    // Reads the host's "*BDE*" session rows of this database session as "NAME=value" lines
    // (in n_value order, the prefix removed wherever it appears) and deletes them.
    QStringList lerParametrosSessao();
    void SetEmpresa(double empresa);

    // The dispatcher's language: 1 Portuguese, 2 Spanish, 3 English.
    int idioma() const { return m_idioma; }
    void setIdioma(int idioma) { m_idioma = (idioma >= 1 && idioma <= 3) ? idioma : 1; }

private:
    int m_idioma = 1;
};

// The global data module, alive from module start to module end.
extern TDataModule_Library *DataModule_Library;

// A connection parameter read as the suite reads it: a whole number, or the fallback.
int parametroInteiro(const QString &value, int fallback);

} // namespace data
