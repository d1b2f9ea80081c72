#pragma once

#include <QString>

#include <stdexcept>

namespace data {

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
