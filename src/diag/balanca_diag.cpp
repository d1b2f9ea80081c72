// The scale checks of expedicao-diag: what the station's parser decides for frames typed on
// the command line, or for the frames a configured scale sends.

#include "balanca_diag.h"

#include "configuracao_porta.h"
#include "datamodule.h"
#include "db_error.h"
#include "diag_json.h"
#include "porta_balanca.h"
#include "rotinas.h"
#include "rotinas_balanca.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <libpq-fe.h>

#include <cstdio>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace diag {

namespace {

// Zero, negative zero included, prints as "0"; any other value prints in the shortest form that
// reads back to the same double, so 1.5 gives "1.5" rather than a fixed count of decimals.
QString numeroJson(double v)
{
    if (v == 0)
        return QStringLiteral("0");
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// What the station shows after each frame: the panel keeps its weights when a frame
// shows none.
class Leitura
{
public:
    // configura chooses the parser first; configuraObjetoBalanca then copies the parameters into
    // the generic parser's object, which otherwise keeps its old readings. limitePeso and
    // valorTara stay at their default of 0.
    explicit Leitura(const devices::TParametrizacaoPeriferico &p)
    {
        m_leitor.configura(p);
        m_leitor.configuraObjetoBalanca();
        // a station weighing a product on an empty scale, without tare
        m_contexto.pesagemAtiva = true;
        m_contexto.produtoCarregado = true;
    }
    devices::Rotina rotina() const { return m_leitor.rotina(); }
    // Runs the frame through the chosen parser with state that lives as long as this object, so
    // repetition counters and stable samples carry from one frame to the next. Gross and net are
    // replaced only when the parser decides to show them; otherwise the last shown pair is printed
    // again, and 0 before any frame showed weights.
    QString linha(const QString &quadro)
    {
        const devices::DecisaoPesagem d = m_leitor.processa(quadro, m_contexto, m_estado);
        if (d.mostra) {
            m_bruto = d.bruto;
            m_liquido = d.liquido;
        }
        return QStringLiteral("{\"frame\":%1,\"gross\":%2,\"net\":%3,\"stable\":%4}")
            .arg(textoJson(quadro), numeroJson(m_bruto), numeroJson(m_liquido),
                 d.estavel ? QStringLiteral("true") : QStringLiteral("false"));
    }

private:
    devices::LeitorBalanca m_leitor;
    devices::ContextoPesagem m_contexto;
    // Kept across frames: a parser that needs repeated or equal samples only decides "stable"
    // after several calls of linha.
    devices::EstadoPesagem m_estado;
    double m_bruto = 0, m_liquido = 0;
};

// Arguments as leOpcoes reads them: modelo trimmed and upper-cased, each --set kept as its raw
// "Campo=Valor" text, and every other argument taken as a frame.
struct Opcoes
{
    std::optional<qlonglong> item;
    QString modelo;
    QStringList ajustes;
    QStringList quadros;
};

// Each option is accepted as "--item 5" or "--item=5". A later --item or --model replaces an
// earlier one, while --set values accumulate in order. After "--" nothing counts as an option, so
// ["--model=lider", "--", "--x"] gives modelo "LIDER" and the single frame "--x". When
// aceitaQuadros is false, --model and --set are reported as unknown options, and any other
// non-option argument is rejected.
std::optional<Opcoes> leOpcoes(const QStringList &args, QString &erro, bool aceitaQuadros)
{
    Opcoes o;
    bool opcoes = true;
    // When the argument is the bare name, the value is the next argument and i moves past it; with
    // nothing left it is nullopt. Otherwise the value is whatever follows "name=".
    auto valor = [&](qsizetype &i, const QString &nome) -> std::optional<QString> {
        const QString &a = args[i];
        if (a == nome) {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        }
        return a.mid(nome.size() + 1);
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        auto opcao = [&](const char *nome) {
            const QString n = QLatin1String(nome);
            return opcoes && (a == n || a.startsWith(n + u'='));
        };
        if (opcoes && a == u"--") {
            opcoes = false;
        } else if (opcao("--item")) {
            const auto v = valor(i, QStringLiteral("--item"));
            bool ok = false;
            const qlonglong n = v ? v->toLongLong(&ok) : 0;
            // A missing value, text that is not a number, and 0 or negatives all end up here,
            // because ok stays false or n is not positive.
            if (!ok || n <= 0) {
                erro = QStringLiteral("--item precisa do número do item de balança");
                return std::nullopt;
            }
            o.item = n;
        } else if (aceitaQuadros && opcao("--model")) {
            const auto v = valor(i, QStringLiteral("--model"));
            if (!v) {
                erro = QStringLiteral("--model precisa de GENERIC, LIDER, TOLEDO ou DIGITRON");
                return std::nullopt;
            }
            o.modelo = v->trimmed().toUpper();
        } else if (aceitaQuadros && opcao("--set")) {
            const auto v = valor(i, QStringLiteral("--set"));
            if (!v || !v->contains(u'=')) {
                erro = QStringLiteral("--set precisa de Campo=Valor");
                return std::nullopt;
            }
            o.ajustes.append(*v);
        } else if (opcoes && a.startsWith(u"--")) {
            erro = QStringLiteral("opção desconhecida: ") + a;
            return std::nullopt;
        } else if (aceitaQuadros) {
            o.quadros.append(a);
        } else {
            erro = QStringLiteral("argumento inesperado: ") + a;
            return std::nullopt;
        }
    }
    return o;
}

// The parameters of a configured scale item, read with the module's own session.
std::optional<devices::TParametrizacaoPeriferico> parametrosDoItem(qlonglong item, QString &erro)
{
    // The item's company code and station come from the join; CarregaParametrizacaoPeriferico then
    // loads the parameters with them through the module attached to this connection. Both the
    // normal path and the exception path reach PQfinish, because the catch does not rethrow.
    PGconn *conn = conecta(erro);
    if (!conn)
        return std::nullopt;
    std::optional<devices::TParametrizacaoPeriferico> p;
    try {
        data::TDataModule_Library modulo;
        modulo.Database1.attach(conn);
        const data::Result r = modulo.Database1.execNamed(
            QStringLiteral("SELECT /*ROTINASBALANCA*/ P.CODIGO_EMPRESA, P.ESTACAO "
                           "FROM QUARN_PCP.PARAMETRO_BALANCA_ITEM PBI "
                           "JOIN QUARN_PCP.PARAMETRO_BALANCA P "
                           "ON P.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA "
                           "WHERE PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM"),
            {{QStringLiteral("ITEM"), item}});
        // With no row, p stays empty and the caller receives nullopt along with this message.
        if (r.rowCount() == 0)
            erro =
                QStringLiteral("o item de balança %1 não existe (quarn_pcp.parametro_balanca_item)")
                    .arg(item);
        else
            p = devices::CarregaParametrizacaoPeriferico(modulo.Database1, r.value(0, 0).toInt(),
                                                         r.value(0, 1).toString(), int(item));
        modulo.Database1.detach();
    } catch (const std::exception &e) {
        erro = data::exceptionText(e);
        p.reset();
    }
    PQfinish(conn);
    return p;
}

// Exactly one source is required: a stored item, or a model name that gets routine type "G" for
// GENERIC, or "F" with the model stored in Balanca. The --set adjustments are then applied in
// order on top of either source, so they also override values read from the database.
std::optional<devices::TParametrizacaoPeriferico> parametros(const Opcoes &o, QString &erro)
{
    if (o.item && !o.modelo.isEmpty()) {
        erro = QStringLiteral("use --item ou --model, não os dois");
        return std::nullopt;
    }
    devices::TParametrizacaoPeriferico p;
    if (o.item) {
        auto lido = parametrosDoItem(*o.item, erro);
        if (!lido)
            return std::nullopt;
        p = *lido;
    } else if (!o.modelo.isEmpty()) {
        if (o.modelo == u"GENERIC") {
            p.TipoRotinaBalanca = QStringLiteral("G");
        } else if (o.modelo == u"LIDER" || o.modelo == u"TOLEDO" || o.modelo == u"DIGITRON") {
            p.TipoRotinaBalanca = QStringLiteral("F");
            p.Balanca = o.modelo;
        } else {
            erro = QStringLiteral("modelo desconhecido: %1 (GENERIC, LIDER, TOLEDO, DIGITRON)")
                       .arg(o.modelo);
            return std::nullopt;
        }
        p.Parametrizado = true;
    } else {
        erro = QStringLiteral("informe --item ID ou --model MODELO");
        return std::nullopt;
    }
    for (const QString &a : o.ajustes) {
        const qsizetype igual = a.indexOf(u'=');
        // leOpcoes only accepts --set with an '=', so igual is never -1. The field name is trimmed
        // but the value is passed as typed.
        if (!devices::defineCampo(p, a.left(igual).trimmed(), a.mid(igual + 1), &erro))
            return std::nullopt;
    }
    // Even a stored item or a --set can name a model that has no parser; that is refused here,
    // before any frame is read.
    if (devices::rotinaDoModelo(p) == devices::Rotina::Nenhuma) {
        erro =
            QStringLiteral("o modelo de balança \"%1\" não tem rotina de leitura").arg(p.Balanca);
        return std::nullopt;
    }
    return p;
}

// The two ends of the socket pair, -1 until it is created. The signal handler writes to [1], and
// the event loop's notifier reads from [0].
int g_sinal[2] = {-1, -1};

// ::write may be called from a signal handler; its result is ignored because a lost wake-up byte
// leaves nothing else to do.
void aoSinal(int)
{
    const char c = 1;
    // the only thing a signal handler may do here: wake the event loop
    [[maybe_unused]] const auto n = ::write(g_sinal[1], &c, 1);
}

} // namespace

// All frames go through one Leitura in command-line order, so a weight can become stable only
// after the repeated frames its parser needs. One JSON line is printed per frame.
int scaleFrame(const QStringList &args)
{
    QString erro;
    const auto o = leOpcoes(args, erro, true);
    if (!o)
        return falha(erro);
    if (o->quadros.isEmpty())
        return falha(
            QStringLiteral("uso: expedicao-diag scale-frame (--item ID | --model "
                           "GENERIC|LIDER|TOLEDO|DIGITRON [--set Campo=Valor]...) QUADRO..."));
    const auto p = parametros(*o, erro);
    if (!p)
        return falha(erro);
    Leitura leitura(*p);
    QTextStream out(stdout);
    for (const QString &q : o->quadros)
        out << leitura.linha(q) << '\n';
    out.flush();
    return 0;
}

int scaleListen(const QStringList &args)
{
    QString erro;
    const auto o = leOpcoes(args, erro, false);
    if (!o)
        return falha(erro);
    if (!o->item)
        return falha(QStringLiteral("uso: expedicao-diag scale-listen --item ID"));
    const auto p = parametros(*o, erro);
    if (!p)
        return falha(erro);

    // The slot is connected before the port is opened, so frames that arrive early are still
    // printed.
    Leitura leitura(*p);
    devices::PortaBalanca porta;
    QTextStream out(stdout);
    QObject::connect(&porta, &devices::PortaBalanca::quadro, &porta, [&](const QString &q) {
        out << leitura.linha(q) << '\n';
        // Flushed for each frame, so a program reading the pipe sees every line as it arrives.
        out.flush();
    });
    int resultado = 0;
    porta.ligaLeitorQuadros(p->CaracterInicio, p->CaracterFim);
    // "I" selects the network address and port; any other value uses the serial port named in the
    // parameters.
    if (p->balancaComunicacao == u"I") {
        QObject::connect(&porta, &devices::PortaBalanca::redeFalhou, &porta, [&](const QString &e) {
            falha(QStringLiteral("balança %1:%2: %3")
                      .arg(p->balancaIP)
                      .arg(p->balancaIpPorta)
                      .arg(e));
            // Recorded as well as passed to exit, so the final return reports this failure rather
            // than whatever exec returns.
            resultado = kNaoExecutou;
            QCoreApplication::exit(kNaoExecutou);
        });
        porta.abreRede(p->balancaIP, quint16(p->balancaIpPorta));
    } else {
        if (p->PortaComunicacao.isEmpty())
            return falha(QStringLiteral("o item %1 não tem porta serial").arg(*o->item));
        // The serial path uses a single port, created and selected at index 0 before it is opened.
        porta.criaPortas(1);
        porta.selecionaSerial(0);
        QObject::connect(&porta, &devices::PortaBalanca::erroSerial, &porta, [&](const QString &e) {
            falha(QStringLiteral("porta %1: %2").arg(p->PortaComunicacao, e));
            resultado = kNaoExecutou;
            QCoreApplication::exit(kNaoExecutou);
        });
        // The item's parameters are merged into the port's current serial settings. If opening
        // fails, the command ends before the event loop starts.
        if (!porta.abreSerial(devices::configuracaoDoRegistro(*p, porta.configuracaoSerial()),
                              &erro))
            return falha(QStringLiteral("porta %1: %2").arg(p->PortaComunicacao, erro));
    }
    // until interrupted (Ctrl+C or a kill): then a clean end
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_sinal) == 0) {
        // Parented to porta, so the notifier is destroyed with it. If socketpair fails, no handler
        // is installed and SIGINT or SIGTERM end the process by their default action.
        auto *notificador = new QSocketNotifier(g_sinal[0], QSocketNotifier::Read, &porta);
        QObject::connect(notificador, &QSocketNotifier::activated, &porta, [] {
            char c = 0;
            [[maybe_unused]] const auto n = ::read(g_sinal[0], &c, 1);
            QCoreApplication::exit(0);
        });
        std::signal(SIGINT, aoSinal);
        std::signal(SIGTERM, aoSinal);
    }
    const int fim = QCoreApplication::exec();
    // A failure recorded by either error slot takes priority over the code that exec returns,
    // which is 0 after an interrupt.
    return resultado ? resultado : fim;
}

} // namespace diag
