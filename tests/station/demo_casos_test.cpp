// The demo plant's boxes for trying the loading station (db/demo/040_box_cases.sql), read
// on a fresh demo database the way the README's demo section tells a newcomer to: pick the
// order (and the item, where it says so), type the box, answer the questions, and see what
// the station does with it.

#include "estacao.h"
#include "test_db.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

using station::Estacao;
using station::Painel;

namespace {

// Builds the path from EXPEDICAO_SOURCE_DIR and reads the file as UTF-8. It throws
// std::runtime_error when the file cannot be opened, so a missing file fails the test rather than
// yielding empty text.
QString arquivo(const QString &relativo)
{
    QFile f(QStringLiteral(EXPEDICAO_SOURCE_DIR "/") + relativo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + relativo.toStdString());
    return QString::fromUtf8(f.readAll());
}

// The README's "Demo data" section, where the boxes are listed for people.
QString secaoDemo()
{
    const QString readme = arquivo(QStringLiteral("README.md"));
    // The search includes the leading newline, so only a heading at the start of a line matches.
    // An empty result means the section is absent, which the test asserts against before the cases
    // run.
    const qsizetype inicio = readme.indexOf(QStringLiteral("\n## Demo data"));
    if (inicio < 0)
        return {};
    // Searching from inicio + 1 skips the section's own heading and finds the next level-two
    // heading. For a section at 100 with the next heading at 400, mid(100, 300) is returned; with
    // no next heading, -1 takes the rest of the file.
    const qsizetype fim = readme.indexOf(QStringLiteral("\n## "), inicio + 1);
    return readme.mid(inicio, fim < 0 ? -1 : fim - inicio);
}

// Turns each panel the station asked about into the name the cases list in paineis, so expected
// panels can be written as plain strings.
QString nomePainel(Painel p)
{
    switch (p) {
    case Painel::Mensagem:
        return QStringLiteral("Mensagem");
    case Painel::LimiteExcedido:
        return QStringLiteral("LimiteExcedido");
    case Painel::EncerrarItem:
        return QStringLiteral("EncerrarItem");
    case Painel::TrocaProduto:
        return QStringLiteral("TrocaProduto");
    case Painel::Liberacao:
        return QStringLiteral("Liberacao");
    case Painel::OpcaoPeso:
        return QStringLiteral("OpcaoPeso");
    case Painel::DiferencaProduto:
        return QStringLiteral("DiferencaProduto");
    case Painel::CargaMaxima:
        return QStringLiteral("CargaMaxima");
    case Painel::ArquivoComErros:
        return QStringLiteral("ArquivoComErros");
    }
    // Reached only for a value outside the listed panels, which then fails the panel comparison
    // visibly.
    return QStringLiteral("?");
}

// One box of the README's table: where the newcomer stands, what they type and answer, and
// what the station promises to do.
struct Caso
{
    const char *nome;
    // The romaneio whose station is opened; cases on the same romaneio share one station.
    qlonglong romaneio;
    qlonglong pedido;        // the order picked in the orders grid
    qlonglong itemEscolhido; // the item picked before reading; 0: the one the order opens on
    const char *etiqueta;    // what is typed
    std::vector<int> opcoes; // the decision dialog's options chosen, in order
    std::vector<std::optional<QString>> supervisores; // who logs in when a supervisor is asked
    QStringList textos;                           // what is typed when the station asks for a text
    std::vector<std::optional<QString>> escolhas; // what is picked in a look-up window
    // the promise
    QStringList paineis;  // the decision dialog's panels shown, in order
    const char *mensagem; // part of a message shown (panel or message box); "" none expected
    // All the database checks use this item, which may differ from itemEscolhido. In "substitute
    // on another item", item 205031 is picked but item 205032 is checked.
    qlonglong item;       // the item the case is about
    bool gravou;          // the box is recorded on that item
    int itemFechado;      // the item's closed flag afterwards
    QStringList logs;     // kinds of the item's log rows written, as "(LIBERACAO)"
};

// Builds on DbTest's fresh database and loads the demo plant into it before each test.
class DemoCasosTest : public testing_support::DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        const QDir demo(QStringLiteral(EXPEDICAO_SOURCE_DIR "/db/demo"));
        // Scripts are applied in name order, so numbered files such as 040_box_cases.sql run after
        // the lower-numbered ones they build on.
        for (const QString &f : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            fresh->admin(arquivo(QStringLiteral("db/demo/") + f));
    }

    void TearDown() override
    {
        // Stations are dropped before the base tear-down. The second round relies on this when it
        // calls TearDown and SetUp by hand, so no station opened on the old database is reused on
        // the new one.
        estacoes.clear();
        DbTest::TearDown();
    }

    // The station of a romaneio at DOCA01, opened once as "Detalhes" opens it.
    Estacao &estacao(qlonglong romaneio)
    {
        // operator[] inserts an empty pointer the first time a romaneio is used. The station is
        // then opened once and reused, so later cases see the state earlier cases left on it.
        auto &e = estacoes[romaneio];
        if (!e) {
            e = std::make_unique<Estacao>(*db, operador);
            // The console context is read for this romaneio at dock DOCA01, the way the demo opens
            // it.
            e->abrir(station::lerContextoConsole(*db, romaneio, QStringLiteral("DOCA01")));
        }
        return *e;
    }

    // Linear scan for the first row whose field equals valor. It returns -1 when none matches,
    // which callers turn into a failed assertion.
    static int linha(const data::Query &q, const char *campo, qlonglong valor)
    {
        const int col = q.findField(QLatin1String(campo));
        for (int row = 0; row < q.recordCount(); ++row)
            if (q.value(row, col).toLongLong() == valor)
                return row;
        return -1;
    }

    // Returns one value as text, which is why counts are compared with "1" and "0" and flags with
    // QString::number.
    QString sql(const QString &consulta) const { return fresh->adminValue(consulta); }
    void le(const Caso &c);

    // le resets this object in place before each case and afterwards reads back what the station
    // recorded in it (messages, questions, look-ups). It is the same object every station was
    // constructed with.
    station::OperadorRoteiro operador;
    testing_support::ScriptedPrompter prompter;
    std::map<qlonglong, std::unique_ptr<Estacao>> estacoes;
};

} // namespace

// Picks the order and item, types the box with the case's answers scripted, and checks what
// the station asked, showed and recorded.
void DemoCasosTest::le(const Caso &c)
{
    SCOPED_TRACE(c.nome);
    const QString etiqueta = QLatin1String(c.etiqueta);
    // what the test reads is what the README tells people to type
    EXPECT_TRUE(secaoDemo().contains(etiqueta)) << c.etiqueta;

    // An ASSERT failure here returns from le only, so the remaining cases still run.
    Estacao &e = estacao(c.romaneio);
    const int pedido = linha(e.Q_Pedidos(), "SEQUENCIAL_PEDIDO", c.pedido);
    ASSERT_GE(pedido, 0);
    e.gradePedidos().setRecNo(pedido);
    // 0 keeps whatever item the order opens on.
    if (c.itemEscolhido != 0) {
        const int item = linha(e.Q_Itens(), "SEQUENCIAL_ITEM_PEDIDO", c.itemEscolhido);
        ASSERT_GE(item, 0);
        e.gradeItens().setRecNo(item);
    }

    // Replaces the previous case's script. Options, supervisors, texts and choices are handed out
    // in the order listed in the case.
    operador = station::OperadorRoteiro();
    operador.tags.assign(c.opcoes.begin(), c.opcoes.end());
    operador.supervisores.assign(c.supervisores.begin(), c.supervisores.end());
    // Supervisor log-ins are checked against the fresh database's authorisations, which is how
    // OPERADOR is refused while SUPERVISOR and CONFERENTE pass.
    operador.autoriza = [this](const QString &u) { return fresh->autorizacao(u); };
    operador.textos.assign(c.textos.begin(), c.textos.end());
    operador.escolhas.assign(c.escolhas.begin(), c.escolhas.end());
    // Highest log id before the reading. Only rows above it are counted later, so log rows written
    // by earlier cases on the same item are ignored.
    const QString ultimoLog = sql(QStringLiteral(
        "select coalesce(max(id_item_pedido_log), 0) from quarn_ven.item_pedido_log"));

    // The whole reading: everything the station asks while handling the label is answered from the
    // script set above.
    e.recebeCodigo(etiqueta);

    QStringList paineis;
    // Plain messages come first, then the text of each question, so a case's expected message can
    // come from either.
    QStringList textos = operador.mensagens;
    for (const station::Pergunta &p : operador.perguntas) {
        paineis.append(nomePainel(p.painel));
        textos.append(p.texto);
    }
    // On a mismatch, every text shown is printed joined by '|'.
    EXPECT_EQ(paineis, c.paineis) << textos.join(u'|').toStdString();
    // One look-up window is expected per scripted choice.
    EXPECT_EQ(operador.pesquisas.size(), qsizetype(c.escolhas.size())); // the look-ups shown
    // An empty mensagem skips the check, since only its first character is tested.
    if (*c.mensagem) {
        EXPECT_TRUE(textos.join(u'|').contains(QString::fromUtf8(c.mensagem)))
            << textos.join(u'|').toStdString();
    }

    // The box number is the label's first 11 characters; the full label
    // "0095100210101310017891234500021025100261213" gives "00951002101", the same length as the
    // short labels.
    const QString caixa = etiqueta.left(11);
    // Exactly one lot row for this box on the case's item means it was recorded, none means it was
    // not. This is why the two "limit exceeded" cases can read the same label one after the other.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from quarn_ven.item_pedido_lote "
                                 "where numero_caixa = '%1' and sequencial_item_pedido = %2")
                      .arg(caixa)
                      .arg(c.item)),
              c.gravou ? QStringLiteral("1") : QStringLiteral("0"));
    // Checked only when the station's last reading is this label, so the flag is compared for the
    // right reading.
    if (e.ultimaLeitura().codigo == etiqueta) {
        EXPECT_EQ(e.ultimaLeitura().gravou, c.gravou);
    }
    // The item's expedido flag, compared as text with the expected 0 or 1.
    EXPECT_EQ(sql(QStringLiteral("select expedido from quarn_ven.item_pedido "
                                 "where sequencial_item_pedido = %1")
                      .arg(c.item)),
              QString::number(c.itemFechado));
    // The pattern keeps each new log row's leading parenthesised upper-case tag, such as
    // "(LIBERACAO)". The tags are joined by '|' and split again, skipping empty parts, so no new
    // rows gives an empty list.
    QStringList logs =
        sql(QStringLiteral("select string_agg(substring(descricao from '^\\([A-Z ]+\\)'), '|') "
                           "from quarn_ven.item_pedido_log where id_item_pedido_log > %1 "
                           "and sequencial_item_pedido = %2")
                .arg(ultimoLog)
                .arg(c.item))
            .split(u'|', Qt::SkipEmptyParts);
    // Sorted because the rows' order is not fixed; expected lists are written sorted, with
    // "(LIBERACAO)" before "(TROCA PRODUTO)".
    logs.sort();
    EXPECT_EQ(logs, c.logs);
}

// Runs every box the demo section lists. Within a round the cases run in order on one database and
// shared stations, so later cases depend on earlier ones.
TEST_F(DemoCasosTest, EachCaseOfTheReadmeBehavesAsItSays)
{
    const QString supervisor = QStringLiteral("SUPERVISOR");
    // The text typed when a full truck is released; the case then expects "Justificativa:" among
    // the messages shown.
    const QString justificativa = QStringLiteral("Carga conferida com o motorista na doca 1");
    // Orders: 20501 Bom Preço (60101), 20502 Atacadão Cerrado (60102), 20503 Fogo de Chão
    // (60103, everything loaded), 20505 Santa Luzia (60105), 20506 Serra Azul (60106);
    // romaneio 2051's 20511 Nelore (60111).
    // Each round starts on a fresh demo database, as a newcomer's first try would; the
    // second round takes the answers that close an item the first round still needs open.
    const std::vector<Caso> rodadas[] = {
        {
            {"ordinary box",
             2050,
             20501,
             0,
             "00951001101",
             {},
             {},
             {},
             {},
             {},
             "",
             205012,
             true,
             0,
             {}},
            {"ordinary box, full label",
             2050,
             20501,
             0,
             "0095100210101310017891234500021025100261213",
             {},
             {},
             {},
             {},
             {},
             "",
             205012,
             true,
             0,
             {}},
            {"ordinary box, third",
             2050,
             20501,
             0,
             "00951003101",
             {},
             {},
             {},
             {},
             {},
             "",
             205012,
             true,
             0,
             {}},
            {"above the weight maximum, accepted",
             2050,
             20502,
             0,
             "00952001101",
             {3},
             {},
             {},
             {},
             {"OpcaoPeso"},
             "",
             205021,
             true,
             0,
             {"(PESO FORA DA FAIXA)"}},
            {"above the weight maximum, not accepted",
             2050,
             20502,
             0,
             "00952002101",
             {1},
             {},
             {},
             {},
             {"OpcaoPeso"},
             "",
             205021,
             false,
             0,
             {}},
            {"above the weight limit",
             2050,
             20502,
             0,
             "00952003101",
             {},
             {},
             {},
             {},
             {"Mensagem"},
             "PESO INVÁLIDO !",
             205021,
             false,
             0,
             {}},
            {"item reaching its minimum, kept open",
             2050,
             20506,
             0,
             "00953001101",
             {0},
             {},
             {},
             {},
             {"EncerrarItem"},
             "",
             205061,
             true,
             0,
             {}},
            {"item still below the ordered weight, closed",
             2050,
             20506,
             0,
             "00953002101",
             {1},
             {},
             {},
             {},
             {"EncerrarItem"},
             "",
             205061,
             true,
             1,
             {}},
            {"limit exceeded, not accepted",
             2050,
             20505,
             0,
             "00954001101",
             {1},
             {},
             {},
             {},
             {"LimiteExcedido"},
             "",
             205051,
             false,
             0,
             {}},
            {"limit exceeded, accepted and closed",
             2050,
             20505,
             0,
             "00954001101",
             {3},
             {},
             {},
             {},
             {"LimiteExcedido"},
             "",
             205051,
             true,
             1,
             {}},
            {"substitute on another item",
             2050,
             20503,
             205031,
             "00955001101",
             {},
             {},
             {},
             {},
             {"Mensagem"},
             "O produto 1012 - Fraldinha maturada cx 15kg não Pertence a este Pedido",
             205032,
             false,
             1,
             {}},
            {"substitute on the flank steak item",
             2050,
             20503,
             205032,
             "00955001101",
             {1, 1},
             {supervisor},
             {},
             {QStringLiteral("1012")},
             {"TrocaProduto", "Liberacao"},
             "",
             205032,
             true,
             1,
             {"(LIBERACAO)", "(TROCA PRODUTO)"}},
            {"closed item, operator without the right",
             2050,
             20503,
             0,
             "00956001101",
             {1},
             {QStringLiteral("OPERADOR")},
             {},
             {},
             {"Liberacao"},
             "Usuário não tem permissão para executar essa operação!",
             205031,
             false,
             1,
             {}},
            {"closed item, supervisor",
             2050,
             20503,
             0,
             "00956001101",
             {1},
             {supervisor},
             {},
             {},
             {"Liberacao"},
             "",
             205031,
             true,
             1,
             {"(LIBERACAO)"}},
            {"closed item, checker",
             2050,
             20503,
             0,
             "00956002101",
             {1},
             {QStringLiteral("CONFERENTE")},
             {},
             {},
             {"Liberacao"},
             "",
             205031,
             true,
             1,
             {"(LIBERACAO)"}},
            {"oldest offal",
             2050,
             20502,
             0,
             "00957001101",
             {},
             {},
             {},
             {},
             {},
             "",
             205023,
             true,
             0,
             {}},
            {"offal four days newer: alert",
             2050,
             20502,
             0,
             "00957003101",
             {},
             {},
             {},
             {},
             {"Mensagem"},
             "Alerta!",
             205023,
             true,
             0,
             {}},
            {"offal nine days newer: blocked",
             2050,
             20502,
             0,
             "00957004101",
             {},
             {},
             {},
             {},
             {"Mensagem"},
             "Etiqueta lida não atende o critério de PEPS.",
             205023,
             false,
             0,
             {}},
            {"full truck, back",
             2051,
             20511,
             0,
             "00958001101",
             {1},
             {},
             {},
             {},
             {"CargaMaxima"},
             "",
             205113,
             false,
             0,
             {}},
            {"full truck, released",
             2051,
             20511,
             0,
             "00958001101",
             {2},
             {supervisor},
             {justificativa},
             {},
             {"CargaMaxima"},
             "Justificativa:",
             205113,
             true,
             0,
             {}},
            {"released truck asks no more",
             2051,
             20511,
             0,
             "00958002101",
             {},
             {},
             {},
             {},
             {},
             "",
             205113,
             true,
             0,
             {}},
        },
        {
            {"item reaching its minimum, closed",
             2050,
             20506,
             0,
             "00953001101",
             {1},
             {},
             {},
             {},
             {"EncerrarItem"},
             "",
             205061,
             true,
             1,
             {}},
            {"limit exceeded, closed without the box",
             2050,
             20505,
             0,
             "00954001101",
             {2},
             {},
             {},
             {},
             {"LimiteExcedido"},
             "",
             205051,
             false,
             1,
             {"(ENCERRAMENTO)"}},
        }};

    // Without the section, every case's contains-check would fail, so the test stops here instead.
    ASSERT_FALSE(secaoDemo().isEmpty());
    bool primeira = true;
    for (const std::vector<Caso> &casos : rodadas) {
        // Each later round gets a freshly loaded demo. For example, 00953001101 can be closed in
        // round two after round one kept its item open.
        if (!primeira) { // a fresh demo database
            TearDown();
            SetUp();
        }
        primeira = false;
        // Order matters inside a round. "released truck asks no more" relies on "full truck,
        // released" just before it, and the second "limit exceeded" case reads the label the first
        // one left unrecorded.
        for (const Caso &c : casos)
            le(c);
    }
}
