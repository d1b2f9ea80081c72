// The station's rules without a window: the reading queue under failures, the production-date key,
// the taxpayer check and its texts.

#include "station_fixture.h"

#include "db_error.h"
#include "event_guard.h"
#include "f2_click.h"
#include "fila_leituras.h"
#include "gerencia_consulta_cliente_sefaz.h"
#include "global_library.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Shows errors into a list instead of a dialog while it lives.
struct ErrosMostrados
{
    // Error texts, in the order the handler received them.
    QStringList textos;
    ErrosMostrados()
    {
        // The handler captures this, so the object must stay where it was built until its
        // destructor runs.
        data::setExceptionHandler(
            [this](const std::exception &e) { textos.append(data::exceptionText(e)); });
    }
    // Putting an empty handler back makes later tests show errors the normal way again.
    ~ErrosMostrados() { data::setExceptionHandler({}); }
};

} // namespace

TEST(FilaLeituras, AFailingReadingIsShownAndTheOnesWaitingStillRun)
{
    // Made before the queue, so the reading's AppError lands in textos instead of a dialog.
    ErrosMostrados erros;
    station::FilaLeituras fila;
    QStringList lidos;
    fila.processa = [&](const QString &codigo) {
        lidos.append(codigo);
        if (codigo == QLatin1String("A")) {
            // a scanner packet arrives while the reading fails
            fila.recebe(QStringLiteral("B"));
            throw data::AppError(QStringLiteral("caixa inexistente"));
        }
        if (codigo == QLatin1String("B"))
            throw data::Abort(); // a refusal already told to the operator
    };
    // recebe swallows both failures and drains the queue before it returns.
    EXPECT_NO_THROW(fila.recebe(QStringLiteral("A")));
    EXPECT_EQ(lidos, (QStringList{"A", "B"}));
    EXPECT_EQ(erros.textos, QStringList{"caixa inexistente"});
    EXPECT_FALSE(fila.emLeitura());
    EXPECT_EQ(fila.pendentes(), 0);
    // A later reading still runs at once, so the failures leave the queue usable.
    fila.recebe(QStringLiteral("C"));
    EXPECT_EQ(lidos.last(), "C");
}

TEST_F(StationTest, F2OpensTheProductionDateOnlyForHangingProductsAtAWeighingDock)
{
    // Nada means F2 does nothing, Desabilita means it turns the date field off, and HabilitaHoje
    // means it turns the field on with the server's date.
    enum Esperado { Nada, Desabilita, HabilitaHoje };
    struct Caso
    {
        int solicitaDataAbate;
        const char *tipoExpedicao;
        const char *produto;
        bool habilitada;
        Esperado esperado;
    };
    // The first row is the reference case, and each other row changes one thing: the field is
    // already on, the code is padded with spaces, another hanging product, a product that is not
    // hanging, no product, the parameter off, or dock type L.
    const Caso casos[] = {
        {1, "B", "C4", false, HabilitaHoje},
        {1, "B", "C4", true, Desabilita},
        {1, "B", " C4 ", false, HabilitaHoje},
        {1, "B", "C5", false, HabilitaHoje}, // exempt from weighing, still hanging
        {1, "B", "P1", false, Nada},
        {1, "B", "", false, Nada},
        {0, "B", "C4", false, Nada},
        {1, "L", "C4", false, Nada},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.produto) + " " + c.tipoExpedicao + " " +
                     std::to_string(c.solicitaDataAbate) + (c.habilitada ? " on" : " off"));
        // Each case updates the parameters before abrir(), so the station opened in this pass
        // works with that case's values.
        fresh->admin(QStringLiteral("update quarn_ven.parametros set solicita_data_abate = %1, "
                                    "tipo_expedicao = '%2'")
                         .arg(c.solicitaDataAbate)
                         .arg(QLatin1String(c.tipoExpedicao)));
        station::Estacao &e = abrir();
        const auto r = station::F2Click(e, QString::fromLatin1(c.produto), c.habilitada);
        switch (c.esperado) {
        case Nada:
            EXPECT_FALSE(r.has_value());
            break;
        case Desabilita:
            ASSERT_TRUE(r.has_value());
            EXPECT_FALSE(r->habilitada);
            break;
        case HabilitaHoje:
            ASSERT_TRUE(r.has_value());
            EXPECT_TRUE(r->habilitada);
            // The expected date is the server's day, not the test machine's.
            EXPECT_EQ(r->data, data::RetornaDataServidor(*db).date());
            break;
        }
    }
}

TEST_F(StationTest, TaxpayerCheckIsNeededWhenAnOrdersCategoryAsksForIt)
{
    // Category 1 asks for the check, category 2 turns it off, and category 3 leaves the flag null.
    fresh->admin(R"(insert into quarn_ven.categoria_pedido (sequencial_categoria_pedido, descricao,
                                                            consulta_sit_cliente_sefaz)
                    values (1, 'Consulta', 1), (2, 'Sem consulta', 0), (3, 'Sem ajuste', null))");
    struct Caso
    {
        const char *categorias; // of orders 71, 72, 73, 74
        bool necessaria;
    };
    const Caso casos[] = {
        {"null", true}, // no category: checked
        {"2", false},
        {"3", true},
        {"case sequencial_pedido when 72 then 1 else 2 end", true}}; // one order is enough
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.categorias);
        fresh->admin(QStringLiteral("update quarn_ven.pedido set sequencial_categoria_pedido = %1 "
                                    "where sequencial_romaneio = 700")
                         .arg(QLatin1String(c.categorias)));
        EXPECT_EQ(station::consultaClienteSefazNecessaria(*db, 700), c.necessaria);
    }
    // a romaneio without orders has nobody to check
    fresh->admin(
        "insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa) values (702, 1)");
    // With no orders there is no category to ask, so the answer is false even though a null
    // category counts as checked.
    EXPECT_FALSE(station::consultaClienteSefazNecessaria(*db, 702));
}

namespace {
// Marks every translated text, so a test sees which texts went through translation.
class TradutorMarcador : public QTranslator
{
public:
    // Ignores context and disambiguation and returns the source text wrapped in « ». Any text that
    // went through translation shows the marks, and any text that did not shows none.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("«%1»").arg(QString::fromUtf8(source));
    }
    // A QTranslator with nothing loaded reports itself empty; this one reports that it is not.
    bool isEmpty() const override { return false; }
};
} // namespace

TEST_F(StationTest, OperatorMessagesAndCaptionsGoThroughTranslation)
{
    // the first order's category needs a company its client does not have
    fresh->admin(R"(insert into quarn_ven.categoria_pedido (sequencial_categoria_pedido, descricao,
                                                            gera_consistencia_entrada)
                    values (1, 'Transferência', 1);
                    update quarn_ven.pedido set sequencial_categoria_pedido = 1 where sequencial_pedido = 72;)");
    // Turns on manual barcode entry for every employee before the station opens.
    fresh->admin("update quarn_rh.funcionario set codbar_manual_expedicao = 1");
    TradutorMarcador tradutor;
    // Installed before the station opens, so texts built while it opens go through the translator
    // too.
    QCoreApplication::installTranslator(&tradutor);
    station::Estacao &e = abrir();
    // A blank typed code, which the manual entry refuses as not informed.
    operador.textos = {QStringLiteral(" ")};
    e.expedicaoManualCodigo();
    // This fixture has no barcode layouts, so the reading is refused with the key and an empty
    // field in the text.
    e.recebeCodigo(QStringLiteral("00000001101"));
    const station::Totais t = e.totais();
    const QString titulo = e.aparencia().tituloGrupoModo;
    QString semRomaneio;
    try {
        // Romaneio 999 does not exist; only the error text is kept.
        station::lerContextoConsole(*db, 999);
    } catch (const std::exception &x) {
        semRomaneio = data::exceptionText(x);
    }
    // Removed before any assertion can end the test early, because the translator lives on the
    // stack and must not stay installed after it is destroyed.
    QCoreApplication::removeTranslator(&tradutor);

    ASSERT_EQ(operador.mensagens.size(), 2); // the order that will not ship, the input's label
    EXPECT_TRUE(operador.mensagens[0].startsWith(QStringLiteral("«A categoria do pedido")));
    EXPECT_TRUE(operador.mensagens[0].contains(QStringLiteral("9072")));
    EXPECT_EQ(operador.mensagens[1], "«Código de Barras:»");
    ASSERT_EQ(operador.perguntas.size(), 2u);
    EXPECT_EQ(operador.perguntas[0].texto,
              "«Código de Barras não informado. Processo cancelado !»");
    // the station has no label layouts: the reading is refused in the operator's language
    EXPECT_EQ(operador.perguntas[1].texto,
              "«É necessário parametrizar o Código de Barras no Parâmetros de Código de Barra !»"
              "\r«Chave: 11»\r«Campo: »");
    // Only the caption goes through translation; the plate is appended after it unmarked.
    EXPECT_EQ(t.placaTitulo, "«Placa »ABC1D23");
    EXPECT_EQ(titulo, "«Modo Embarque»");
    EXPECT_EQ(semRomaneio, "«Romaneio 999 não encontrado.»");
}
