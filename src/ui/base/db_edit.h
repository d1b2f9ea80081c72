#pragma once

#include "query.h"

#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace ui {

// A control with an exit step: the field's own check that runs when the focus leaves it.
// The record editor runs it before saving, so a value typed last is checked too.
class ControleComSaida
{
public:
    virtual ~ControleComSaida() = default;
    std::function<void()> OnExit;
};

// An edit box bound to a field of the current record of a query: it shows the field,
// puts the record into edit when the person types, and writes the typed value to it.
class TDBEdit : public QLineEdit, public ControleComSaida
{
    Q_OBJECT
public:
    explicit TDBEdit(QWidget *parent = nullptr);

    void setDataField(data::Query *query, const QString &campo);
    data::Query *dataSet() const { return m_query; }
    const QString &dataField() const { return m_campo; }

protected:
    void focusOutEvent(QFocusEvent *e) override;

private:
    void carrega();
    void grava(const QString &texto);
    int coluna() const;

    QPointer<data::Query> m_query;
    QString m_campo;
    bool m_gravando = false;
    QList<QMetaObject::Connection> m_ligacoes;
};

// The text a field shows in an edit box, and the value a typed text gives it.
QString textoDoCampo(const QVariant &valor);
QVariant valorDoTexto(const QString &texto, int tipoDoCampo);

} // namespace ui
