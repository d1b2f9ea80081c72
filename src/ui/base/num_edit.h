#pragma once

#include "db_edit.h"

#include <QLineEdit>

#include <functional>

namespace ui {

// A numeric entry box. It takes only what makes a number ("," and "." both mean the
// decimal separator), shows the number with thousands separators when it does not have
// the focus, and checks a range when the focus leaves it.
class TNumEdit : public QLineEdit, public ControleComSaida
{
    Q_OBJECT
public:
    explicit TNumEdit(QWidget *parent = nullptr);

    Qt::Alignment FAlignment = Qt::AlignRight;
    int FDecimals = 2;
    double FMaxValue = 0; // both 0: no range
    double FMinValue = 0;
    bool FShowSeparator = true;
    // Runs when the value leaves the range; without it the box beeps.
    std::function<void()> FOnOutOfRange;

    double Value() const;
    void setValue(double v);
    void setDecimals(int decimals);
    void setAlignment(Qt::Alignment a);

    // The text of a value in fixed-point form (what the box shows while typing).
    QString textoFixo(double v) const;
    // The text of a value as shown without the focus.
    QString textoExibido(double v) const;

signals:
    // A key was refused (the box beeps).
    void beeped();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void beep();
    QChar separador() const;
    bool tratarCaractere(QChar c);
    void mostraSemFoco();

    bool m_selecionarTudo = false;
};

} // namespace ui
