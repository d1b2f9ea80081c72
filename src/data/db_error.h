#pragma once

#include <QString>

#include <stdexcept>

namespace data {

// The SQLSTATEs the module tells apart (the server's own, and one of the module's for
// failures that never reached the server).
namespace sqlstate {
inline constexpr char ConnectionLost[] = "08006";
// libpq refused to send or read a statement while the connection itself is fine.
inline constexpr char ClientFailure[] = "EXP01";
inline constexpr char LockTimeout[] = "55P03";
inline constexpr char QueryCanceled[] = "57014";
inline constexpr char NoActiveTransaction[] = "25P01";
inline constexpr char InFailedTransaction[] = "25P02";
inline constexpr char ChangedByAnotherStation[] = "40001";
inline constexpr char UndefinedTable[] = "42P01";
inline constexpr char CharacterNotInRepertoire[] = "22021";
inline constexpr char DatetimeOverflow[] = "22008";
} // namespace sqlstate

// Every failure reported by the server (or by the data layer on its behalf) is raised as
// this one type, carrying the SQLSTATE, the server's message and the tag comment of the
// statement that failed ("/*PRG #7843*/"), so a message can be traced to its window.
class DbError : public std::runtime_error
{
public:
    DbError(const QString &message, QString sqlState = {}, QString tag = {}, QString detail = {});

    const QString &message() const { return m_message; }
    const QString &sqlState() const { return m_sqlState; }
    const QString &tag() const { return m_tag; }
    const QString &detail() const { return m_detail; }
    bool is(const char *state) const { return m_sqlState == QLatin1String(state); }
    // The connection to the server is gone (server restart, backend terminated).
    bool connectionLost() const { return is(sqlstate::ConnectionLost); }

private:
    QString m_message;
    QString m_sqlState;
    QString m_tag;
    QString m_detail;
};

// A validation message has already been shown; the action ends without a further message.
class Abort : public std::exception
{
public:
    const char *what() const noexcept override { return "operação cancelada"; }
};

// An error raised by the module's own rules (not by the server), with a text for the user.
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The text of any exception, for the error dialog.
QString exceptionText(const std::exception &e);

} // namespace data
