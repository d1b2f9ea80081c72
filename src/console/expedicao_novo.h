#pragma once

#include <QDialog>
#include <QPointer>

namespace data {
class Database;
}

namespace console {

// The shipping console: the romaneios of a company and period and every shipping action.
class TF_ExpedicaoNovo : public QDialog
{
    Q_OBJECT
public:
    explicit TF_ExpedicaoNovo(data::Database &db, QWidget *parent = nullptr);
    ~TF_ExpedicaoNovo() override;

    data::Database &database() const { return m_db; }

private:
    data::Database &m_db;
};

// The most recently opened console. Windows that need a console keep a guarded reference
// to the one that opened them; this one is for code that only needs "the" console.
extern QPointer<TF_ExpedicaoNovo> F_ExpedicaoNovo;

} // namespace console
