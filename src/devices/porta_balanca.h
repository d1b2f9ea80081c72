#pragma once

#include "configuracao_porta.h"
#include "separador_quadros.h"

#include <QObject>
#include <QStringList>

#include <vector>

class QSerialPort;
class QTcpSocket;
class QTimer;

namespace devices {

// The station's scale connection: the pool of serial ports of its scales (one per distinct
// port), the network scale's socket, and the frame reader cutting what arrives into frames.
// Everything is asynchronous: frames, connection and detection results come as signals on
// the thread that owns it; nothing here waits or asks anyone anything.
class PortaBalanca : public QObject
{
    Q_OBJECT
public:
    explicit PortaBalanca(QObject *parent = nullptr);
    ~PortaBalanca() override;

    // The pool, built once per station: `quantidade` serial ports.
    void criaPortas(int quantidade);
    int quantidadePortas() const { return int(m_portas.size()); }
    bool poolCriado() const { return m_poolCriado; }

    // The frame reader: attached with the frame's start and end characters (0: none), or
    // detached (nothing reaches quadro() until it is attached again).
    void ligaLeitorQuadros(int inicio, int fim);
    void desligaLeitorQuadros();

    // Serial scale. The selected port is the pool's entry at `indice`; false when the pool
    // has no such entry.
    bool selecionaSerial(int indice);
    int serialSelecionada() const { return m_selecionada; }
    bool abreSerial(const ConfiguracaoPorta &c, QString *erro = nullptr);
    void fechaSerial();
    bool serialAberta() const;
    ConfiguracaoPorta configuracaoSerial() const;
    // Settings changed by the operator: applied to the selected port at once.
    void aplicaConfiguracaoSerial(const ConfiguracaoPorta &c);
    void limpaBuffers();

    // Network scale: connects in the background; redeConectada or redeFalhou tell.
    void abreRede(const QString &host, quint16 porta);
    void fechaRede();
    bool redeAtiva() const;
    QString erroRede() const { return m_erroRede; }

    // Looks for the scale: the selected port tried on each candidate name in turn (opened,
    // then given `esperaMs` to send something), stopping at the first that sends. The port
    // stays open on it; frames flow again once detection ends.
    void detecta(const QStringList &candidatos, int esperaMs = 124);
    bool detectando() const { return m_detectando; }

signals:
    void quadro(const QString &texto);
    void redeConectada();
    void redeFalhou(const QString &erro);
    void erroSerial(const QString &erro);
    void progressoDeteccao(int atual, int total, const QString &porta);
    // The port the scale was found on; empty when none answered.
    void deteccaoTerminou(const QString &porta);

private:
    QSerialPort *selecionada() const;
    void recebeSerial(QSerialPort *p);
    void recebeTexto(const QByteArray &dados);
    void proximoCandidato();
    void terminaDeteccao(const QString &porta);

    std::vector<QSerialPort *> m_portas;
    bool m_poolCriado = false;
    int m_selecionada = -1;
    QTcpSocket *m_socket = nullptr;
    QString m_erroRede;
    SeparadorQuadros m_separador;
    bool m_leitorLigado = false;

    bool m_detectando = false;
    QStringList m_candidatos;
    int m_candidato = -1;
    int m_esperaMs = 124;
    QTimer *m_espera = nullptr;
};

} // namespace devices
