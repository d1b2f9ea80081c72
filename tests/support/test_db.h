#pragma once

#include "database.h"
#include "prompter.h"
#include "qt_print.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>

typedef struct pg_conn PGconn;

namespace testing_support {

// A fresh suite database copied from the template the test command builds once per run.
// Dropped when the object goes.
class FreshDatabase
{
public:
    FreshDatabase();
    ~FreshDatabase();
    const QString &name() const { return m_name; }
    // A new connection to this database, as the host would open it. Caller owns it.
    PGconn *connect() const;
    // Runs SQL as the cluster's administrator, outside any module session (fixtures).
    void admin(const QString &sql) const;
    QString adminValue(const QString &sql) const;
    // An authorisation token of a user, as a login with their password would have obtained
    // (quarn.emite_autorizacao), for people of the fixtures who are no login roles.
    QString autorizacao(const QString &usuario) const;
    // Runs SQL on the cluster's maintenance database (roles, which belong to the cluster).
    static void adminServer(const QString &sql);

private:
    QString m_name;
    PGconn *m_admin = nullptr;
};

// Answers questions from a script, in order, and records every question asked.
class ScriptedPrompter : public data::Prompter
{
public:
    ScriptedPrompter();
    ~ScriptedPrompter() override;
    std::deque<int> answers;    // message answers; AnswerOk when the script runs out
    std::deque<QString> inputs; // input texts; cancelled when the script runs out
    QStringList asked;          // every message and input label, in order

    int message(data::MessageKind kind, const QString &text, const QList<int> &buttons,
                const QString &title) override;
    bool inputText(const QString &title, const QString &label, QString &value,
                   bool password) override;

private:
    data::Prompter *m_previous;
};

// A test with its own database and a module-style connection attached to it.
class DbTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<FreshDatabase> fresh;
    PGconn *conn = nullptr;
    std::unique_ptr<data::Database> db;
};

} // namespace testing_support
