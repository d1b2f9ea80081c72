// expedicao-estacao: a loading station without a person (a conveyor's scan tunnel), on
// libpq's usual settings (PG* environment or service file).
//
//   expedicao-estacao --romaneio N --station NAME [--order N] [--serial DEVICE]
//                     [--answers refuse|accept]
//
// Opens the station's logic on the romaneio for the terminal NAME, on the given order (its
// SEQUENCIAL_PEDIDO; by default the first open order in loading order; a completed order
// moves on as at the station), reads codes one per line from standard input, or packets
// from the serial scanner on DEVICE, and hands each to the path the serial scanner takes.
// Every question is answered by the policy (refuse by default). One JSON object per
// reading: code, outcome, message, order, item, round_trips, ms.
// Exit 0 at the end of the input (or when the scanner's port closes); 2 with a one-line
// message when it cannot start.

#include "configuracao_leitor.h"
#include "contexto_console.h"
#include "datamodule.h"
#include "db_error.h"
#include "entrada_leitura.h"
#include "estacao.h"
#include "estacao_sql.h"
#include "event_guard.h"
#include "leitor_serial.h"
#include "leitura_json.h"
#include "operador_politica.h"
#include "porta_leitor_serial.h"
#include "prompter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTextStream>

#include <libpq-fe.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr int kFim = 0;
constexpr int kNaoIniciou = 2;

int falha(const QString &mensagem)
{
    QTextStream err(stderr);
    err << "expedicao-estacao: "
        << QString(mensagem).replace(u'\r', u' ').replace(u'\n', u' ').simplified() << '\n';
    return kNaoIniciou;
}

struct Opcoes
{
    qlonglong romaneio = 0;
    QString estacao;
    std::optional<qlonglong> pedido;
    QString serial;
    unattended::Politica politica = unattended::Politica::Recusa;
};

// The options installers and scripts rely on; a message when they are wrong.
std::optional<QString> leOpcoes(const QStringList &args, Opcoes &o)
{
    bool temRomaneio = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString nome = args[i];
        QString valor;
        const qsizetype igual = nome.indexOf(u'=');
        if (nome.startsWith(QStringLiteral("--")) && igual > 0) {
            valor = nome.mid(igual + 1);
            nome = nome.left(igual);
        } else if (nome.startsWith(QStringLiteral("--"))) {
            if (i + 1 >= args.size())
                return QStringLiteral("%1 precisa de um valor").arg(nome);
            valor = args[++i];
        } else {
            return QStringLiteral("argumento inesperado: ") + nome;
        }
        bool ok = false;
        if (nome == u"--romaneio") {
            o.romaneio = valor.toLongLong(&ok);
            if (!ok || o.romaneio <= 0)
                return QStringLiteral("--romaneio precisa do número do romaneio");
            temRomaneio = true;
        } else if (nome == u"--station") {
            o.estacao = valor.trimmed();
            if (o.estacao.isEmpty())
                return QStringLiteral("--station precisa do nome da estação");
        } else if (nome == u"--order") {
            o.pedido = valor.toLongLong(&ok);
            if (!ok)
                return QStringLiteral("--order precisa do número (sequencial) do pedido");
        } else if (nome == u"--serial") {
            o.serial = valor.trimmed();
            if (o.serial.isEmpty())
                return QStringLiteral("--serial precisa do dispositivo do leitor");
        } else if (nome == u"--answers") {
            if (valor == u"refuse")
                o.politica = unattended::Politica::Recusa;
            else if (valor == u"accept")
                o.politica = unattended::Politica::Aceita;
            else
                return QStringLiteral("--answers aceita refuse ou accept");
        } else {
            return QStringLiteral("opção desconhecida: ") + nome;
        }
    }
    if (!temRomaneio || o.estacao.isEmpty())
        return QStringLiteral("--romaneio e --station são obrigatórios");
    return std::nullopt;
}

// The station on its romaneio, and the report of each reading.
class EstacaoAutomatica
{
public:
    EstacaoAutomatica(data::Database &db, station::Estacao &e, unattended::OperadorPolitica &o)
        : m_db(db), m_e(e), m_o(o)
    {
        data::setExceptionHandler([this](const std::exception &x) {
            m_erro = data::exceptionText(x);
            std::cerr << "expedicao-estacao: " << m_erro.simplified().toStdString() << '\n';
        });
    }
    ~EstacaoAutomatica() { data::setExceptionHandler({}); }

    void le(const QString &codigo)
    {
        if (labels::aparaEtiqueta(codigo).isEmpty())
            return; // an empty line is no reading
        m_o.inicia();
        m_erro.clear();
        // Nobody at a scan tunnel takes a customer label off a printer: where the parameters
        // leave printing it to the operator ("Imprime Etq. Cliente" enabled), the box ships
        // without; where they demand it, the box is refused as at the station.
        if (m_e.aparencia().etqClienteHabilitada)
            m_e.setImprimeEtiquetaCliente(false);
        const quint64 antes = m_db.roundTrips();
        QElapsedTimer relogio;
        relogio.start();
        m_e.recebeCodigo(codigo);
        const qint64 ns = relogio.nsecsElapsed();
        const station::ResultadoLeitura &r = m_e.ultimaLeitura();
        unattended::LinhaLeitura l;
        l.codigo = codigo;
        l.gravou = r.gravou && m_erro.isEmpty();
        l.mensagem = !m_erro.isEmpty()              ? m_erro
                     : !m_o.ultimoTexto().isEmpty() ? m_o.ultimoTexto()
                                                    : r.mensagem;
        l.mensagem = l.mensagem.trimmed();
        l.pedido = r.pedido;
        l.item = r.item;
        l.roundTrips = m_db.roundTrips() - antes;
        l.ms = double(ns) / 1e6;
        std::cout << unattended::linhaJson(l).toStdString() << std::endl;
    }

private:
    data::Database &m_db;
    station::Estacao &m_e;
    unattended::OperadorPolitica &m_o;
    QString m_erro;
};

int executa(const Opcoes &o, QCoreApplication &app)
{
    PGconn *conn = PQconnectdb("");
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString erro = QString::fromLocal8Bit(PQerrorMessage(conn));
        PQfinish(conn);
        return falha(QStringLiteral("sem conexão com o banco de dados: ") + erro);
    }
    struct Conexao
    {
        PGconn *c;
        ~Conexao() { PQfinish(c); }
    } conexao{conn};

    data::TDataModule_Library modulo;
    unattended::OperadorPolitica operador(o.politica, &modulo.Database1);
    // message boxes of the logic outside the operator seam answer by the same policy
    station::PrompterOperador prompter(operador);
    data::Prompter *anterior = data::setPrompter(&prompter);
    struct Restaura
    {
        data::Prompter *p;
        ~Restaura() { data::setPrompter(p); }
    } restaura{anterior};

    std::unique_ptr<station::Estacao> estacao;
    devices::LeitorSerial leitor;
    station::PortaLeitorSerial porta(leitor);
    try {
        data::Database &db = modulo.Database1;
        db.attach(conn);
        const romaneio::ContextoConsole contexto =
            romaneio::lerContextoConsole(db, o.romaneio, o.estacao);
        // the romaneio's company is the session's, as at the console that lists it
        if (contexto.empresaRomaneio != int(modulo.sessao().empresa))
            modulo.SetEmpresa(contexto.empresaRomaneio);
        const data::Result terminal =
            db.execNamed(QString::fromUtf8(station::sql::kLeitorTerminal),
                         {{QStringLiteral("NOME_ESTACAO"), o.estacao.toUpper()},
                          {QStringLiteral("CODIGO_EMPRESA"), contexto.empresaRomaneio}});
        if (terminal.rowCount() == 0)
            return falha(QStringLiteral("a estação %1 não está parametrizada para a empresa %2 "
                                        "(quarn_pcp.parametro_balanca)")
                             .arg(o.estacao)
                             .arg(contexto.empresaRomaneio));
        estacao = std::make_unique<station::Estacao>(db, operador);
        estacao->abrir(contexto);
        data::Query &pedidos = estacao->gradePedidos();
        if (o.pedido) {
            if (!pedidos.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), *o.pedido))
                return falha(QStringLiteral("o pedido %1 não está no romaneio %2")
                                 .arg(*o.pedido)
                                 .arg(o.romaneio));
        } else {
            // the first open order in loading order, as the operator would start
            for (int i = 0; i < pedidos.recordCount(); ++i)
                if (station::inteiro(estacao->valor(pedidos, i, "EXPEDIDO")) == 0) {
                    if (i != pedidos.recNo())
                        pedidos.setRecNo(i);
                    break;
                }
        }
        if (pedidos.recordCount() == 0)
            return falha(QStringLiteral("o romaneio %1 não tem pedidos a expedir").arg(o.romaneio));
    } catch (const std::exception &x) {
        return falha(data::exceptionText(x));
    }

    EstacaoAutomatica automatica(modulo.Database1, *estacao, operador);
    if (o.serial.isEmpty()) {
        std::string linha;
        while (std::getline(std::cin, linha)) {
            if (!linha.empty() && linha.back() == '\r')
                linha.pop_back();
            automatica.le(QString::fromUtf8(linha));
        }
        return kFim;
    }

    // the scanner on a serial port: its settings are the terminal's, on the given device
    devices::ConfiguracaoLeitor c = devices::configuracaoDoTerminal(estacao->leitorTerminal());
    c.porta = devices::nomePortaLinux(o.serial);
    if (!leitor.abrir(c))
        return falha(QStringLiteral("o leitor em %1 não abriu: %2").arg(c.porta, leitor.erro()));
    // said on the diagnostics' channel, so whoever feeds the scanner knows it may start
    std::cerr << "expedicao-estacao: lendo o leitor em " << c.porta.toStdString() << std::endl;
    estacao->setPortaLeitor(&porta);
    QObject::connect(&leitor, &devices::LeitorSerial::pacote, &app,
                     [&automatica](const QString &p) { data::guard([&] { automatica.le(p); }); });
    // the scanner went away (its line hung up): the input has ended
    QObject::connect(&leitor, &devices::LeitorSerial::falhou, &app, [&app] { app.exit(kFim); });
    const int fim = app.exec();
    estacao->setPortaLeitor(nullptr);
    return fim;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // diagnostics go to standard error; standard output carries only the readings
    qSetMessagePattern(QStringLiteral("expedicao-estacao: %{message}"));
    Opcoes o;
    if (const std::optional<QString> erro = leOpcoes(app.arguments().mid(1), o))
        return falha(*erro + QStringLiteral(" (uso: expedicao-estacao --romaneio N --station NOME "
                                            "[--order N] [--serial DISPOSITIVO] "
                                            "[--answers refuse|accept])"));
    return executa(o, app);
}
