#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace testing_support {
class FreshDatabase;
}

namespace apoio {

// A label printer on the network as the tests see it: a TCP listener on 127.0.0.1 that keeps
// what each connection sent.
class ImpressoraTcp
{
public:
    ImpressoraTcp();
    ~ImpressoraTcp();
    quint16 porta() const { return m_porta; }
    QString endereco() const { return QStringLiteral("127.0.0.1:%1").arg(m_porta); }
    // What the connections sent, once `quantas` of them have ended (or after a generous
    // safety limit, in which case fewer come back).
    std::vector<QByteArray> recebidos(size_t quantas);
    // What arrived since the last look: `esperadas` labels are expected (checked). A closing
    // text is sent last, so nothing still on its way is missed.
    std::vector<QByteArray> impressas(size_t esperadas);

private:
    void atende();
    size_t m_vistas = 0;
    int m_servidor = -1;
    quint16 m_porta = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<QByteArray> m_recebidos;
};

// A local TCP port nobody listens on, held (bound, never listening) while the object lives,
// so no other listener can take it meanwhile.
class PortaFechada
{
public:
    PortaFechada();
    ~PortaFechada();
    QString endereco() const { return QStringLiteral("127.0.0.1:%1").arg(m_porta); }

private:
    int m_socket = -1;
    quint16 m_porta = 0;
};

// A serial line as a label printer sees it: a raw pseudo-terminal whose device path takes the
// label and whose other side the test reads.
class Pty
{
public:
    Pty();
    ~Pty();
    QString dispositivo() const { return m_nome; }
    QByteArray le(qsizetype esperado); // what arrived, up to `esperado` bytes

private:
    int m_mestre = -1, m_escravo = -1;
    QString m_nome;
};

// The user's folders of a test: PORT.INI and the label file go here, never to the real home.
class PastasUsuario
{
public:
    PastasUsuario();
    ~PastasUsuario();
    QString caminho() const { return m_dir.path(); }
    // Writes PORT.INI's device section: the folders a device file may live in.
    void permitePasta(const QString &pasta) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_config, m_cache;
};

// A stand-in for CUPS's lp in a temporary folder: it records its arguments and what it read,
// answers as lp does, and refuses the jobs after the first `aceita` ones (EXPEDICAO_LP points
// at it).
class LpFalso
{
public:
    explicit LpFalso(int aceita = 1000);
    ~LpFalso();
    QStringList argumentos() const;
    QByteArray recebido() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_anterior;
};

// Usage marks counted: the layouts' routine that marks a layout used replaced by one that adds
// a row to public.marcas (run as the administrator on the test's database).
void contaMarcasUso(const testing_support::FreshDatabase &db);
// The usage marks counted so far.
int marcasUso(const testing_support::FreshDatabase &db);

// Keeps a label the tests produced for the rendering check (tests/impressao/renderiza), in the
// build's tests/amostras_zpl.
void guardaAmostra(const QString &nome, const QByteArray &zpl);

} // namespace apoio
