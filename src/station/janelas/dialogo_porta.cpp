/*
 * Builds a form of six combo boxes from one serial port configuration and reads them back into a
 * copy of it. The constructor fills each box with its choices and selects the current value by
 * text or by item data. configuracao() starts from the stored original, so any field the form does
 * not show keeps its value, and overwrites only what the boxes hold. The port and rate boxes are
 * editable, so their typed text is what gets read, not the selected item.
 */
#include "dialogo_porta.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QVBoxLayout>

namespace station {

TF_ConfiguracaoPorta::TF_ConfiguracaoPorta(const QString &titulo,
                                           const devices::ConfiguracaoPorta &atual, QWidget *parent)
    : QDialog(parent), m_atual(atual)
{
    setObjectName(QStringLiteral("TF_ConfiguracaoPorta"));
    setWindowTitle(titulo);
    auto *l = new QVBoxLayout(this);
    auto *f = new QFormLayout;

    cbPorta = new QComboBox(this);
    cbPorta->setEditable(true);
    QStringList portas;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        portas.append(info.systemLocation());
    // The configured port stays among the choices even when the system no longer lists it, and it
    // goes first so it is easy to find.
    if (!atual.porta.isEmpty() && !portas.contains(atual.porta))
        portas.prepend(atual.porta);
    cbPorta->addItems(portas);
    // On an editable box setCurrentText shows the text even when no item matches it.
    cbPorta->setCurrentText(atual.porta);
    f->addRow(tr("Porta"), cbPorta);

    cbVelocidade = new QComboBox(this);
    cbVelocidade->setEditable(true);
    // Typed rates are limited to 1..4000000. Each item also stores its rate as data, but
    // configuracao() reads the text.
    cbVelocidade->setValidator(new QIntValidator(1, 4000000, cbVelocidade));
    for (qint32 v : devices::velocidadesPadrao())
        cbVelocidade->addItem(QString::number(v), v);
    cbVelocidade->setCurrentText(QString::number(atual.velocidade));
    f->addRow(tr("Velocidade (bits por segundo)"), cbVelocidade);

    cbBitsDados = new QComboBox(this);
    for (int b = 5; b <= 8; ++b)
        cbBitsDados->addItem(QString::number(b), b);
    // findData matches the stored value against each item's data, not against its text.
    cbBitsDados->setCurrentIndex(cbBitsDados->findData(atual.bitsDados));
    f->addRow(tr("Bits de dados"), cbBitsDados);

    cbBitsParada = new QComboBox(this);
    cbBitsParada->addItem(QStringLiteral("1"), int(devices::BitsParada::Um));
    // 1.5 is written in the user's locale, so it shows as "1,5" where the comma is the decimal
    // separator. The item data still carries the enum.
    cbBitsParada->addItem(QLocale().toString(1.5), int(devices::BitsParada::UmEMeio));
    cbBitsParada->addItem(QStringLiteral("2"), int(devices::BitsParada::Dois));
    cbBitsParada->setCurrentIndex(cbBitsParada->findData(int(atual.bitsParada)));
    f->addRow(tr("Bits de parada"), cbBitsParada);

    cbParidade = new QComboBox(this);
    cbParidade->addItem(tr("Nenhum"), int(devices::ppNenhum));
    cbParidade->addItem(tr("Par"), int(devices::ppPar));
    cbParidade->addItem(tr("Ímpar"), int(devices::ppImpar));
    cbParidade->addItem(tr("Marca"), int(devices::ppMarca));
    cbParidade->addItem(tr("Espaço"), int(devices::ppEspaco));
    cbParidade->setCurrentIndex(cbParidade->findData(int(atual.paridade)));
    f->addRow(tr("Paridade"), cbParidade);

    cbFluxo = new QComboBox(this);
    cbFluxo->addItem(tr("Nenhum"), int(devices::cfNenhum));
    cbFluxo->addItem(tr("Hardware"), int(devices::cfHardware));
    cbFluxo->addItem(tr("Software"), int(devices::cfSoftware));
    cbFluxo->setCurrentIndex(cbFluxo->findData(int(atual.fluxo)));
    f->addRow(tr("Controle de fluxo"), cbFluxo);
    l->addLayout(f);

    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(botoes);
}

devices::ConfiguracaoPorta TF_ConfiguracaoPorta::configuracao() const
{
    // Starting from the copy keeps every field that the form has no box for.
    devices::ConfiguracaoPorta c = m_atual;
    c.porta = cbPorta->currentText().trimmed();
    bool ok = false;
    // The rate comes from the text, trimmed. "9600 " becomes 9600, while an empty, non-numeric or
    // non-positive text leaves the original rate.
    const int v = cbVelocidade->currentText().trimmed().toInt(&ok);
    if (ok && v > 0)
        c.velocidade = v;
    // The enums are rebuilt from the int that each item was given when the box was filled.
    c.bitsDados = cbBitsDados->currentData().toInt();
    c.bitsParada = devices::BitsParada(cbBitsParada->currentData().toInt());
    c.paridade = devices::TParidadePeriferico(cbParidade->currentData().toInt());
    c.fluxo = devices::TControleFluxo(cbFluxo->currentData().toInt());
    return c;
}

} // namespace station
