#pragma once

#include "configuracao_porta.h"

#include <QDialog>

class QComboBox;

namespace station {

// The settings of one serial port (a scale's or the scanner's): the port, rate, data bits,
// stop bits, parity and flow control. Edits a copy; the caller stores what it gives back.
class TF_ConfiguracaoPorta : public QDialog
{
    Q_OBJECT
public:
    TF_ConfiguracaoPorta(const QString &titulo, const devices::ConfiguracaoPorta &atual,
                         QWidget *parent = nullptr);

    devices::ConfiguracaoPorta configuracao() const;

    QComboBox *cbPorta = nullptr, *cbVelocidade = nullptr, *cbBitsDados = nullptr,
              *cbBitsParada = nullptr, *cbParidade = nullptr, *cbFluxo = nullptr;

private:
    devices::ConfiguracaoPorta m_atual;
};

} // namespace station
