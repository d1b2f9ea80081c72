// The suite's host for this module: opens the database connection, writes the session
// rows the module takes over, loads the module and opens the shipping console.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>

#include <libpq-fe.h>

#include <cstdio>

namespace {

using DBSyncFn = void (*)(void *, PGconn *, void *);
using OpenFn = void (*)(void *, int);
using ExitFn = void (*)();

// Always prints the text to stderr. A message box appears only when a QApplication exists and
// DISPLAY is set, so runs without a display never wait on a dialog. It returns 1 so that callers
// can write return fail(...) as the exit status.
int fail(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) &&
        qEnvironmentVariableIsSet("DISPLAY"))
        QMessageBox::critical(nullptr, QStringLiteral("Expedição"), text);
    return 1;
}

// Inserts four named rows into quarn.quarn_session, passing all values as text parameters. The
// server value is the host and database joined by a slash, and the user is upper-cased. For
// example, host db1, database plant and user shipper give db1/plant and SHIPPER.
bool writeSessionRows(PGconn *conn, int company, int language)
{
    const QByteArray companyText = QByteArray::number(company);
    const QByteArray languageText = QByteArray::number(language);
    const QByteArray server = QByteArray(PQhost(conn)) + '/' + PQdb(conn);
    const QByteArray user = QByteArray(PQuser(conn)).toUpper();
    const char *values[] = {companyText.constData(), languageText.constData(), server.constData(),
                            user.constData()};
    // the database password is never written here: the module reuses this connection
    PGresult *r = PQexecParams(conn,
                               "INSERT INTO quarn.quarn_session (name, n_value, c_value) VALUES "
                               "('*BDE*DEFAULT COMPANY', 1, $1), ('*BDE*LANGUAGE', 2, $2), "
                               "('*BDE*SERVER NAME', 3, $3), ('*BDE*USER NAME', 4, $4)",
                               4, nullptr, values, nullptr, nullptr, 0);
    // Only PGRES_COMMAND_OK counts as written. Any other status prints the connection's error.
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok)
        std::fprintf(stderr, "%s", PQerrorMessage(conn));
    PQclear(r);
    return ok;
}

// The user's insert, update and delete restrictions of the session package (1 = not
// allowed), which the module's windows read.
bool writeRestrictions(PGconn *conn, const QString &flags)
{
    // Exactly three parts are accepted, each 0 or 1 after trimming. So "0, 1,0" passes, while
    // "0,1" and "1,1,1,1" fail on their part count. A missing part reads as an empty string, which
    // fails the check too.
    const QStringList parts = flags.split(u',');
    QByteArray values[3];
    for (int i = 0; i < 3; ++i) {
        const QString v = parts.value(i).trimmed();
        if (parts.size() != 3 || (v != QLatin1String("0") && v != QLatin1String("1"))) {
            std::fprintf(stderr,
                         "--restrictions takes three flags, 0 or 1: insert,update,delete\n");
            return false;
        }
        values[i] = v.toLatin1();
    }
    const char *params[] = {values[0].constData(), values[1].constData(), values[2].constData()};
    // The three flags go to the procedure as text parameters for the server to convert.
    PGresult *r = PQexecParams(conn, "CALL quarn.pkg_quarn__set_restricoes($1, $2, $3)", 3, nullptr,
                               params, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok)
        std::fprintf(stderr, "%s", PQerrorMessage(conn));
    PQclear(r);
    return ok;
}

// The module: next to the host in a build folder, in lib/expedicao beside bin/ where the
// package installs it (cmake/packaging.cmake). Found from the host's own place, never from
// the working folder or the library search path.
QString defaultModule()
{
    // Paths are resolved from the executable's folder. The place beside the host is tried first,
    // then ../lib/expedicao. If neither exists, the path beside the host is returned anyway, so
    // the load error names a concrete file.
    const QDir bin(QCoreApplication::applicationDirPath());
    for (const auto &place :
         {QStringLiteral("libexpedicao.so"), QStringLiteral("../lib/expedicao/libexpedicao.so")}) {
        if (QFileInfo::exists(bin.filePath(place)))
            return QDir::cleanPath(bin.filePath(place));
    }
    return bin.filePath(QStringLiteral("libexpedicao.so"));
}

} // namespace

int main(int argc, char *argv[])
{
    // The QApplication is created first, because the parser, fail's message box and the module's
    // windows all need it.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("expedicao-host"));
    QApplication::setApplicationDisplayName(QStringLiteral("Expedição"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens the shipping console."));
    parser.addHelpOption();
    QCommandLineOption conninfo(QStringLiteral("conninfo"),
                                QStringLiteral("libpq connection string (no password: use "
                                               "PGPASSFILE or a service file)."),
                                QStringLiteral("conninfo"));
    // Company and language default to 1. A non-numeric value becomes 0 through toInt below and is
    // written as 0.
    QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Default company."),
                               QStringLiteral("code"), QStringLiteral("1"));
    QCommandLineOption language(QStringLiteral("language"),
                                QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                                QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption modeless(QStringLiteral("modeless"),
                                QStringLiteral("Open the console without blocking."));
    QCommandLineOption library(QStringLiteral("library"), QStringLiteral("Module to load."),
                               QStringLiteral("path"), defaultModule());
    QCommandLineOption restrictions(QStringLiteral("restrictions"),
                                    QStringLiteral("What the user may not do, as three flags "
                                                   "insert,update,delete (1 = not allowed)."),
                                    QStringLiteral("i,u,d"), QStringLiteral("0,0,0"));
    parser.addOptions({conninfo, company, language, modeless, library, restrictions});
    parser.process(app);

    const QByteArray info = parser.value(conninfo).toUtf8();
    // The connection string is parsed only to refuse a password. PQconninfoParse returns null on
    // bad syntax, and its option array ends at a null keyword. A password keyword with an empty
    // value is let through.
    PQconninfoOption *options = PQconninfoParse(info.constData(), nullptr);
    if (!options)
        return fail(QStringLiteral("Invalid connection string."));
    for (PQconninfoOption *o = options; o->keyword; ++o) {
        if (qstrcmp(o->keyword, "password") == 0 && o->val && *o->val) {
            PQconninfoFree(options);
            return fail(QStringLiteral("A password on the command line would be visible to "
                                       "other users: use PGPASSFILE or a service file."));
        }
    }
    PQconninfoFree(options);

    // When --conninfo is not given, the string is empty and libpq takes the PG* environment.
    PGconn *conn = PQconnectdb(info.constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        // The error text is copied before PQfinish, because the message belongs to the connection.
        // The connection is finished even though it failed, since PQconnectdb allocated it.
        const QString error = QString::fromUtf8(PQerrorMessage(conn));
        PQfinish(conn);
        return fail(QStringLiteral("Could not connect to the database: %1").arg(error));
    }
    // The session rows and restrictions are written before the module is loaded, which reads them.
    // Each failure closes the connection before exiting.
    if (!writeSessionRows(conn, parser.value(company).toInt(), parser.value(language).toInt())) {
        PQfinish(conn);
        return fail(QStringLiteral("Could not write the session rows."));
    }
    if (!writeRestrictions(conn, parser.value(restrictions))) {
        PQfinish(conn);
        return fail(QStringLiteral("Could not set the user's restrictions."));
    }

    QLibrary module(parser.value(library));
    // resolve() loads the library when it is not already loaded. A missing file or symbol gives
    // null, reported below through errorString.
    auto dbSync = reinterpret_cast<DBSyncFn>(module.resolve("DBSync"));
    auto open = reinterpret_cast<OpenFn>(module.resolve("Ex_F_ExpedicaoNovo"));
    auto libExit = reinterpret_cast<ExitFn>(module.resolve("LibExit"));
    if (!dbSync || !open || !libExit) {
        PQfinish(conn);
        return fail(QStringLiteral("Could not load the module: %1").arg(module.errorString()));
    }

    // The host's connection is handed to the module before the console opens. The first and third
    // arguments are passed as null.
    dbSync(nullptr, conn, nullptr);
    const bool isModeless = parser.isSet(modeless);
    // 1 opens the console blocking; 0 returns at once, and the host then runs the event loop
    // itself until the application quits.
    open(nullptr, isModeless ? 0 : 1);
    if (isModeless)
        app.exec();
    // LibExit runs while the module is still loaded. The connection is finished last, because the
    // module was using it.
    libExit();
    module.unload();
    PQfinish(conn);
    return 0;
}
