#include "apoio_impressao.h"

#include "porta_impressora.h"
#include "test_db.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace apoio {

ImpressoraTcp::ImpressoraTcp()
{
    m_servidor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets bind take any free loopback port; getsockname below reads back which one, so
    // tests need no fixed number.
    a.sin_port = 0;
    // A throw here leaves no thread started, and a destructor does not run for an object whose
    // constructor threw.
    if (m_servidor < 0 || ::bind(m_servidor, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
        ::listen(m_servidor, 16) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    socklen_t n = sizeof a;
    ::getsockname(m_servidor, reinterpret_cast<sockaddr *>(&a), &n);
    m_porta = ntohs(a.sin_port);
    // The thread starts last, once m_servidor and m_porta are set, since atende uses the listener
    // as soon as it runs.
    m_thread = std::thread([this] { atende(); });
}

ImpressoraTcp::~ImpressoraTcp()
{
    ::shutdown(m_servidor, SHUT_RDWR); // ends the accept the thread waits in
    // Joined before close, so the thread has left accept before the descriptor is released.
    m_thread.join();
    ::close(m_servidor);
}

void ImpressoraTcp::atende()
{
    // The thread keeps this copy and does not read m_servidor again.
    const int servidor = m_servidor;
    for (;;) {
        // Connections are served one at a time, in the order accept yields them; a later sender
        // waits in the backlog of 16 while an earlier one is read.
        const int c = ::accept(servidor, nullptr, nullptr);
        if (c < 0)
            return; // the listener was shut down
        QByteArray dados;
        char buf[4096];
        // Reads until the sender closes (read returns 0) or fails, so one entry holds everything
        // one connection sent.
        for (ssize_t n; (n = ::read(c, buf, sizeof buf)) > 0;)
            dados.append(buf, n);
        ::close(c);
        // Stored only after the connection closed, under the lock recebidos waits on; notify_all
        // wakes every waiter to recheck its count.
        std::lock_guard l(m_mutex);
        m_recebidos.push_back(dados);
        m_cv.notify_all();
    }
}

std::vector<QByteArray> ImpressoraTcp::recebidos(size_t quantas)
{
    std::unique_lock l(m_mutex);
    // Waits at most 20 seconds; on timeout whatever arrived so far comes back, so callers must
    // check the size. The result copies every entry, including ones already seen.
    m_cv.wait_for(l, std::chrono::seconds(20), [&] { return m_recebidos.size() >= quantas; });
    return m_recebidos;
}

std::vector<QByteArray> ImpressoraTcp::impressas(size_t esperadas)
{
    // The closing text goes through the same sending code as the labels, to the listener's own
    // address.
    impressao::EnviaTextoImpressora(QStringLiteral("FIM"), endereco(), false);
    // With 2 entries already seen and 1 label expected, this waits for 2 + 1 + 1 = 4 entries: the
    // old two, the label and the closing text.
    std::vector<QByteArray> r = recebidos(m_vistas + esperadas + 1);
    // min keeps the erase in range when the wait timed out with fewer entries than were already
    // seen.
    r.erase(r.begin(), r.begin() + qsizetype(std::min(m_vistas, r.size())));
    // Counts the closing text too, so the next call skips it along with the labels.
    m_vistas += r.size();
    EXPECT_EQ(r.size(), esperadas + 1);
    // The closing text arrives with a CR LF added by the sending code; only after this check is it
    // dropped from the result.
    EXPECT_EQ(r.empty() ? QByteArray() : r.back(), "FIM\r\n");
    if (!r.empty())
        r.pop_back();
    return r;
}

PortaFechada::PortaFechada()
{
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // sin_port stays 0, so bind takes any free loopback port.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&a), &n) != 0)
        throw std::runtime_error("cannot take a local port");
    m_porta = ntohs(a.sin_port); // bound, never listening: connections to it are refused
}

PortaFechada::~PortaFechada()
{
    ::close(m_socket);
}

Pty::Pty()
{
    char nome[256];
    termios t{};
    // Raw mode turns off echo and line translation, so the master reads exactly the bytes written
    // to the device path.
    cfmakeraw(&t);
    // Both ends stay open until the destructor; nome receives the device path that the printing
    // code opens.
    if (::openpty(&m_mestre, &m_escravo, nome, &t, nullptr) != 0)
        throw std::runtime_error("cannot open a pseudo-terminal");
    m_nome = QString::fromLocal8Bit(nome);
}

Pty::~Pty()
{
    ::close(m_mestre);
    ::close(m_escravo);
}

QByteArray Pty::le(qsizetype esperado)
{
    QByteArray dados;
    char buf[4096];
    while (dados.size() < esperado) {
        // Each wait allows 5 seconds; a timeout, an error or end of data ends the loop with what
        // came so far, which may fall short of esperado, and one read of up to 4096 bytes can also
        // go past it.
        pollfd p{m_mestre, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            break;
        const ssize_t n = ::read(m_mestre, buf, sizeof buf);
        if (n <= 0)
            break;
        dados.append(buf, n);
    }
    return dados;
}

PastasUsuario::PastasUsuario()
    : m_config(qgetenv("XDG_CONFIG_HOME")), m_cache(qgetenv("XDG_CACHE_HOME"))
{
    // m_config and m_cache were read in the initializer list before these lines overwrite them;
    // QStandardPaths then resolves config and cache under the temporary folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/cache")));
}

PastasUsuario::~PastasUsuario()
{
    // qgetenv gives a null array for an unset variable, so null means unset it again, while an
    // empty value is put back as empty.
    if (m_config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", m_config);
    if (m_cache.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", m_cache);
}

void PastasUsuario::permitePasta(const QString &pasta) const
{
    // The same file the redirected config home holds: <temp>/config/expedicao/PORT.INI.
    const QString ini = m_dir.path() + QStringLiteral("/config/expedicao/PORT.INI");
    QDir().mkpath(QFileInfo(ini).absolutePath());
    QSettings s(ini, QSettings::IniFormat);
    // Stored as key Pastas in the [DispositivosImpressora] section; QSettings writes it out when s
    // is destroyed at return.
    s.setValue(QStringLiteral("DispositivosImpressora/Pastas"), pasta);
}

LpFalso::LpFalso(int aceita) : m_anterior(qgetenv("EXPEDICAO_LP"))
{
    const QString lp = m_dir.path() + QStringLiteral("/lp");
    QFile f(lp);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the fake lp");
    const QByteArray pasta = QFile::encodeName(m_dir.path());
    // On each run the script overwrites argumentos with one argument per line, appends its
    // standard input to recebido and adds a line to trabalhos, then compares that count with
    // aceita. With aceita 1 the first job counts 1 and succeeds; the second counts 2, prints the
    // error and exits 1, its input already appended to recebido.
    f.write("#!/bin/sh\n"
            "printf '%s\\n' \"$@\" > '" +
            pasta +
            "/argumentos'\n"
            "cat >> '" +
            pasta +
            "/recebido'\n"
            "echo x >> '" +
            pasta +
            "/trabalhos'\n"
            "if [ \"$(wc -l < '" +
            pasta + "/trabalhos')\" -gt " + QByteArray::number(aceita) +
            " ]; then\n"
            "  echo 'lp: The printer or class does not exist.' >&2; exit 1\n"
            "fi\n"
            "echo 'request id is fila-7 (1 file(s))'\n");
    f.close();
    // Owner read, write and execute, so the script can be run directly by its path.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Set only once the script is complete on disk.
    qputenv("EXPEDICAO_LP", QFile::encodeName(lp));
}

LpFalso::~LpFalso()
{
    if (m_anterior.isNull())
        qunsetenv("EXPEDICAO_LP");
    else
        qputenv("EXPEDICAO_LP", m_anterior);
}

QStringList LpFalso::argumentos() const
{
    QFile f(m_dir.path() + QStringLiteral("/argumentos"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Empty parts are skipped, so an empty argument does not show; a missing file (lp never ran)
    // gives an empty list.
    return QString::fromLocal8Bit(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QByteArray LpFalso::recebido() const
{
    QFile f(m_dir.path() + QStringLiteral("/recebido"));
    // Empty when lp never ran.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void contaMarcasUso(const testing_support::FreshDatabase &db)
{
    // Runs as administrator: creates the counting table, grants it and its sequence to quarn_user
    // so the application's connection can insert, and replaces the marking procedure with one that
    // inserts a row with the layout per call.
    db.admin(QStringLiteral(R"SQL(
create table public.marcas (id serial primary key, layout integer);
grant all on public.marcas, public.marcas_id_seq to quarn_user;
create or replace procedure quarn_ven.pkg_layout_exp__setar_data_utilizacao(p_id_layout_exp numeric)
language sql as $$ insert into public.marcas (layout) values (p_id_layout_exp) $$;
)SQL"));
}

int marcasUso(const testing_support::FreshDatabase &db)
{
    // One row per call of the replaced procedure.
    return db.adminValue(QStringLiteral("select count(*) from public.marcas")).toInt();
}

void guardaAmostra(const QString &nome, const QByteArray &zpl)
{
    // EXPEDICAO_AMOSTRAS_ZPL is set by the build; a file that cannot be opened is skipped without
    // failing the test.
    const QString pasta = QStringLiteral(EXPEDICAO_AMOSTRAS_ZPL);
    QDir().mkpath(pasta);
    QFile f(pasta + u'/' + nome + QStringLiteral(".zpl"));
    if (f.open(QIODevice::WriteOnly))
        f.write(zpl);
}

} // namespace apoio
