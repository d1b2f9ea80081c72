// expedicao-diag as installers and scripts run it: the built program against a database
// of the test cluster, its JSON lines and its exit codes; and the demo labels file.

#include "processo.h"
#include "test_db.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Saida = testing_support::SaidaProcesso;

// Runs the built expedicao-diag with the given arguments and environment. The result carries the
// exit code in codigo, standard error in erro, the parsed JSON lines in linhas and their raw text
// in textoLinhas.
Saida executa(const QStringList &args, const QProcessEnvironment &env)
{
    return testing_support::executaProcesso(QStringLiteral(EXPEDICAO_DIAG_PATH), args, env);
}

// Reads a file under the source tree as UTF-8. A failed open is recorded as a nonfatal expectation
// naming the path, and the test goes on with whatever readAll returns.
QString arquivo(const QString &caminho)
{
    QFile f(QStringLiteral(EXPEDICAO_SOURCE_DIR) + u'/' + caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The JSON keys of one decoded label, in the order the program must print them. The first test
// checks this order in the raw text, and the demo test requires the TSV header's columns 1 to 15
// to equal this list.
const QStringList kChaves{
    QStringLiteral("label"),       QStringLiteral("kind"),       QStringLiteral("source"),
    QStringLiteral("layout"),      QStringLiteral("box_number"), QStringLiteral("banda"),
    QStringLiteral("quantity"),    QStringLiteral("ean"),        QStringLiteral("plant_code"),
    QStringLiteral("decimals"),    QStringLiteral("net_weight"), QStringLiteral("production_date"),
    QStringLiteral("expiry_date"), QStringLiteral("lot"),        QStringLiteral("refusal"),
};

// Fixture on a fresh test database. SetUp runs the base SetUp before reading fresh->name(). It
// points PGDATABASE at that database, so the child process connects there while inheriting the
// rest of the environment.
class DiagTest : public testing_support::DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGDATABASE"), fresh->name());
    }
    QProcessEnvironment env;
};

} // namespace

TEST_F(DiagTest, DecodesWithTheDatabasesLayoutsAndExitsByOutcome)
{
    // Layout 20 is keyed by a 20-character label. The box is at 1-8, the plant at 9-10, decimals
    // at 11, quantity at 12-14 and weight at 16-20; position 15 carries the side. Company 1 does
    // not print the company, company 2 does, and company 3 has no parametro_numero_etiqueta row.
    fresh->admin(QStringLiteral(R"SQL(
insert into quarn_fis.empresa (codigo_empresa, razao_social) values (1, 'Um'), (2, 'Dois'), (3, 'Três');
insert into quarn_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa) values (1, 0), (2, 1);
insert into quarn_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) values (1, 20);
insert into quarn_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras,
       coluna_relacionada, posicao, qtd_digitos)
values (1, 'NUMERO_CAIXA', 1, 8), (1, 'CODIGO_FABRICA', 9, 2), (1, 'NUMERO_DECIMAIS', 11, 1),
       (1, 'QUANTIDADE', 12, 3), (1, 'PESO_LIQUIDO', 16, 5);
)SQL"));
    // box 12345678, plant 90, 2 decimals, quantity 004, side 2, weight 01234
    const QString etiqueta = QStringLiteral("12345678902004201234");

    Saida s = executa({QStringLiteral("decode-label"), etiqueta}, env);
    EXPECT_EQ(s.codigo, 0) << s.erro.toStdString();
    ASSERT_EQ(s.linhas.size(), 1);
    // every key, in the documented order, nothing else
    EXPECT_EQ(s.linhas[0].keys().size(), kChaves.size());
    qsizetype anterior = -1;
    for (const QString &k : kChaves) {
        // Order is checked on the raw line because QJsonObject keeps its keys sorted. Each key
        // must appear after the previous one, and a missing key gives -1 and fails.
        const qsizetype at = s.textoLinhas[0].indexOf(u'"' + k + QStringLiteral("\":"));
        EXPECT_GT(at, anterior) << k.toStdString();
        anterior = at;
    }
    const QJsonObject o = s.linhas[0];
    EXPECT_EQ(o[QStringLiteral("kind")].toString(), QStringLiteral("box"));
    EXPECT_EQ(o[QStringLiteral("source")].toString(), QStringLiteral("layout"));
    EXPECT_EQ(o[QStringLiteral("layout")].toInt(), 20);
    EXPECT_EQ(o[QStringLiteral("box_number")].toString(), QStringLiteral("12345678"));
    EXPECT_EQ(o[QStringLiteral("banda")].toInt(), 2);
    EXPECT_EQ(o[QStringLiteral("quantity")].toInt(), 4);
    EXPECT_TRUE(o[QStringLiteral("ean")].isNull());
    EXPECT_EQ(o[QStringLiteral("plant_code")].toInt(), 90);
    EXPECT_EQ(o[QStringLiteral("decimals")].toInt(), 2);
    // Checked on the raw text so the printed form of the number is pinned, not just its double
    // value.
    EXPECT_TRUE(s.textoLinhas[0].contains(QStringLiteral("\"net_weight\":123.4,")));
    EXPECT_TRUE(o[QStringLiteral("production_date")].isNull());
    EXPECT_TRUE(o[QStringLiteral("refusal")].isNull());

    // the company option of company 2 extends the box number by the plant code
    s = executa({QStringLiteral("decode-label"), QStringLiteral("--company"), QStringLiteral("2"),
                 etiqueta},
                env);
    EXPECT_EQ(s.codigo, 0);
    ASSERT_EQ(s.linhas.size(), 1);
    EXPECT_EQ(s.linhas[0][QStringLiteral("box_number")].toString(), QStringLiteral("1234567890"));

    // one refused label among good ones: 1, and a line for every label
    s = executa({QStringLiteral("decode-label"), etiqueta, QStringLiteral("123"),
                 QStringLiteral("(01)07891234500015(21)1")},
                env);
    // Exit code 1 means at least one label was refused, yet every label still gets its line. "123"
    // fits no layout, so its layout is null. The GS1 code is recognized as gs1 but still refused.
    EXPECT_EQ(s.codigo, 1);
    ASSERT_EQ(s.linhas.size(), 3);
    EXPECT_TRUE(s.linhas[1][QStringLiteral("layout")].isNull());
    EXPECT_EQ(s.linhas[1][QStringLiteral("refusal")].toString(),
              QStringLiteral("Código de barra inválido !"));
    EXPECT_EQ(s.linhas[2][QStringLiteral("source")].toString(), QStringLiteral("gs1"));
    EXPECT_EQ(s.linhas[2][QStringLiteral("refusal")].toString(),
              QStringLiteral("Código de barra inválido !"));

    // a company without its row, or no server: 2 and one line on standard error
    struct Falha
    {
        QStringList args;
        bool semServidor;
    };
    // Each case must exit with 2, print no JSON and write exactly one non-empty line to standard
    // error. Company 3 lacks its parameter row and company 99 does not exist. The third case
    // points PGHOST at a nonexistent socket directory so the connection fails.
    const Falha falhas[] = {
        {{QStringLiteral("decode-label"), QStringLiteral("--company"), QStringLiteral("3"),
          etiqueta},
         false},
        {{QStringLiteral("decode-label"), QStringLiteral("--company=99"), etiqueta}, false},
        {{QStringLiteral("decode-label"), etiqueta}, true},
    };
    for (const Falha &f : falhas) {
        QProcessEnvironment e = env;
        if (f.semServidor)
            e.insert(QStringLiteral("PGHOST"), QDir::tempPath() + QStringLiteral("/sem-servidor"));
        const Saida r = executa(f.args, e);
        SCOPED_TRACE(f.args.join(u' ').toStdString());
        EXPECT_EQ(r.codigo, 2);
        EXPECT_TRUE(r.linhas.isEmpty());
        // trimmed drops the trailing newline, so a single message line has zero newlines left.
        EXPECT_EQ(r.erro.trimmed().count(u'\n'), 0) << r.erro.toStdString();
        EXPECT_FALSE(r.erro.trimmed().isEmpty());
    }
}

TEST_F(DiagTest, DemoLabelsDecodeAsTheDemoFileSays)
{
    const QDir demo(QStringLiteral(EXPEDICAO_SOURCE_DIR "/db/demo"));
    // Demo SQL scripts are applied in file-name order, so the load sequence is fixed.
    for (const QString &f : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        fresh->admin(arquivo(QStringLiteral("db/demo/") + f));

    const QStringList linhas = arquivo(QStringLiteral("db/demo/etiquetas_demo.tsv")).split(u'\n');
    QStringList cabecalho;
    int verificadas = 0;
    // Empty lines and lines starting with # are skipped. The first remaining line is the header:
    // column 0 is the company passed to --company and columns 1 to 15 are the kChaves keys. Each
    // later row is a label and its expected values.
    for (const QString &linha : linhas) {
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        const QStringList colunas = linha.split(u'\t');
        if (cabecalho.isEmpty()) {
            cabecalho = colunas;
            ASSERT_EQ(cabecalho.mid(1, kChaves.size()), kChaves);
            continue;
        }
        ASSERT_EQ(colunas.size(), cabecalho.size()) << linha.toStdString();
        // The file writes the group separator (0x1D) as "<GS>". It is restored before the label is
        // passed, and converted back in the label column before comparing.
        const QString etiqueta =
            QString(colunas[1]).replace(QStringLiteral("<GS>"), QString(QChar(0x1D)));
        const Saida s = executa(
            {QStringLiteral("decode-label"), QStringLiteral("--company"), colunas[0], etiqueta},
            env);
        SCOPED_TRACE(linha.toStdString());
        ASSERT_EQ(s.linhas.size(), 1) << s.erro.toStdString();
        const QJsonObject o = s.linhas[0];
        for (int i = 1; i <= kChaves.size(); ++i) {
            const QJsonValue v = o[cabecalho[i]];
            // Null is expected as "null" and strings as they are. Numbers are cut from the raw
            // JSON text up to the next comma or brace, so the file's digits must match exactly as
            // printed.
            QString texto = v.isNull() ? QStringLiteral("null") : v.toString();
            if (v.isDouble()) { // numbers as written, digit for digit
                const QRegularExpression numero(u'"' + cabecalho[i] +
                                                QStringLiteral("\":([^,}]*)"));
                texto = numero.match(s.textoLinhas[0]).captured(1);
            }
            if (cabecalho[i] == u"label")
                texto.replace(QString(QChar(0x1D)), QStringLiteral("<GS>"));
            EXPECT_EQ(texto, colunas[i]) << cabecalho[i].toStdString();
        }
        // Column 15 is refusal: "null" means the label was accepted and the program exits 0, while
        // any refusal text means exit 1.
        EXPECT_EQ(s.codigo, colunas[kChaves.size()] == u"null" ? 0 : 1);
        ++verificadas;
    }
    // Requires at least ten checked rows, so a file that yields few or no rows cannot pass by
    // default.
    EXPECT_GE(verificadas, 10);
}
