// The station's rules without a window: what the parameters make visible, the reading
// queue under failures, the production-date key, the taxpayer check and its texts.

#include "station_fixture.h"

#include "aparencia.h"
#include "db_error.h"
#include "event_guard.h"
#include "f2_click.h"
#include "fila_leituras.h"
#include "gerencia_consulta_cliente_sefaz.h"
#include "global_library.h"

#include <QCoreApplication>
#include <QTranslator>

using station::Aparencia;
using station::ParametrosAparencia;

namespace {

// Shows errors into a list instead of a dialog while it lives.
struct ErrosMostrados
{
    QStringList textos;
    ErrosMostrados()
    {
        data::setExceptionHandler(
            [this](const std::exception &e) { textos.append(data::exceptionText(e)); });
    }
    ~ErrosMostrados() { data::setExceptionHandler({}); }
};

// A reading station on a weighing dock, reading mode, an open order.
ParametrosAparencia doca()
{
    ParametrosAparencia p;
    p.tipoExpedicao = QStringLiteral("B");
    p.situacaoPedido = QStringLiteral("A");
    p.permiteExpedicaoManual = true;
    p.encerrarItemExpedicao = true;
    p.impressaoEtiquetaAutomatico = true;
    return p;
}

} // namespace

TEST(Aparencia, FollowsTheParametersTheModeAndTheCurrentOrder)
{
    struct Caso
    {
        const char *nome;
        std::function<void(ParametrosAparencia &)> muda;
        std::function<void(const Aparencia &)> confere;
    };
    const Caso casos[] = {
        {"reading at a weighing dock", [](ParametrosAparencia &) {},
         [](const Aparencia &a) {
             EXPECT_TRUE(a.pesagemVisivel);
             EXPECT_EQ(a.alturaPainelPesagem, 153);
             EXPECT_TRUE(a.botoesModoVisiveis);
             EXPECT_TRUE(a.botoesModoHabilitados);
             EXPECT_EQ(a.tituloGrupoModo, "Modo Embarque");
             EXPECT_TRUE(a.rotuloF2Visivel);
             EXPECT_TRUE(a.manualHabilitado);
             EXPECT_TRUE(a.encerraHabilitado);
             EXPECT_TRUE(a.codBarraVisivel);
             EXPECT_TRUE(a.codBarraHabilitado);
             EXPECT_FALSE(a.ultimaEtiquetaHabilitada);
             EXPECT_FALSE(a.pesagemAutomaticaVisivel);
             EXPECT_TRUE(a.pesagemAutomaticaMarcada);
             EXPECT_FALSE(a.linhaVisivel);
             EXPECT_FALSE(a.confirmaHabilitado);
             EXPECT_FALSE(a.placaVisivel);
             EXPECT_EQ(a.larguraRomaneioTotal, 350);
         }},
        {"reader-only station with a fixed tare",
         [](ParametrosAparencia &p) {
             p.tipoExpedicao = QStringLiteral("L");
             p.fixarTara = true;
         },
         [](const Aparencia &a) {
             EXPECT_FALSE(a.pesagemVisivel);
             EXPECT_FALSE(a.grupoModoVisivel);
             EXPECT_EQ(a.alturaPainelPesagem, 92);
             EXPECT_FALSE(a.rotuloF2Visivel);
             EXPECT_FALSE(a.fixarTaraVisivel); // nothing to fix it on
         }},
        {"fixed tare at a weighing dock", [](ParametrosAparencia &p) { p.fixarTara = true; },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.fixarTaraVisivel);
             EXPECT_FALSE(a.fixarTaraMarcada);
         }},
        {"weighing station with two scales",
         [](ParametrosAparencia &p) {
             p.versaoControleEstoque = 2;
             p.balancas = 2;
         },
         [](const Aparencia &a) {
             EXPECT_FALSE(a.botoesModoVisiveis);
             EXPECT_TRUE(a.tituloGrupoModo.isEmpty());
             EXPECT_TRUE(a.ultimaEtiquetaHabilitada);
             EXPECT_TRUE(a.linhaVisivel);
             EXPECT_TRUE(a.escolhaBalancaVisivel);
             EXPECT_TRUE(a.escolhaBalancaHabilitada);
         }},
        {"weighing station with one scale",
         [](ParametrosAparencia &p) {
             p.versaoControleEstoque = 2;
             p.balancas = 1;
         },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.escolhaBalancaVisivel);
             EXPECT_FALSE(a.escolhaBalancaHabilitada); // shown, nothing to choose
         }},
        {"scale mode", [](ParametrosAparencia &p) { p.leitorMarcado = false; },
         [](const Aparencia &a) {
             EXPECT_FALSE(a.leitorMarcado);
             EXPECT_TRUE(a.ultimaEtiquetaHabilitada);
             EXPECT_TRUE(a.imprimirEtiquetaVisivel);
             EXPECT_FALSE(a.imprimirEtiquetaHabilitada);
             EXPECT_TRUE(a.pesagemAutomaticaVisivel);
             EXPECT_FALSE(a.leituraPalletsVisivel);
             EXPECT_TRUE(a.linhaVisivel);
             EXPECT_FALSE(a.etqClienteVisivel);
             EXPECT_FALSE(a.confirmaHabilitado); // a stable weight enables it
         }},
        {"serial scanner", [](ParametrosAparencia &p) { p.tipoLeitor = QStringLiteral("S"); },
         [](const Aparencia &a) { EXPECT_FALSE(a.codBarraVisivel); }},
        {"closed order", [](ParametrosAparencia &p) { p.situacaoPedido = QStringLiteral("F"); },
         [](const Aparencia &a) {
             EXPECT_FALSE(a.manualHabilitado);
             EXPECT_FALSE(a.encerraHabilitado);
             EXPECT_FALSE(a.codBarraHabilitado);
             EXPECT_FALSE(a.botoesModoHabilitados);
             EXPECT_FALSE(a.leituraPalletsHabilitada);
         }},
        {"no order at all", [](ParametrosAparencia &p) { p.situacaoPedido.clear(); },
         [](const Aparencia &a) {
             EXPECT_FALSE(a.codBarraHabilitado);
             EXPECT_FALSE(a.manualHabilitado);
         }},
        {"operator without rights",
         [](ParametrosAparencia &p) {
             p.permiteExpedicaoManual = false;
             p.encerrarItemExpedicao = false;
         },
         [](const Aparencia &a) {
             EXPECT_FALSE(a.manualHabilitado);
             EXPECT_FALSE(a.encerraHabilitado);
             EXPECT_TRUE(a.codBarraHabilitado);
         }},
        {"order whose client has no company", [](ParametrosAparencia &p) { p.pedidoSemEmpresa = true; },
         [](const Aparencia &a) { EXPECT_FALSE(a.botoesModoHabilitados); }},
        {"the same order in reversal mode",
         [](ParametrosAparencia &p) {
             p.pedidoSemEmpresa = true;
             p.estorno = true;
         },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.botoesModoHabilitados);
             EXPECT_TRUE(a.estornoVisivel);
         }},
        {"company label at the operator's choice",
         [](ParametrosAparencia &p) {
             p.layoutEtqClienteEmpresa = true;
             p.imprimeEtqClienteExpedicao = QStringLiteral("U");
         },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.etqClienteVisivel);
             EXPECT_TRUE(a.etqClienteMarcada);
             EXPECT_TRUE(a.etqClienteHabilitada);
         }},
        {"company label never printed",
         [](ParametrosAparencia &p) {
             p.layoutEtqClienteEmpresa = true;
             p.imprimeEtqClienteExpedicao = QStringLiteral("N");
         },
         [](const Aparencia &a) { EXPECT_FALSE(a.etqClienteVisivel); }},
        {"the client's own label",
         [](ParametrosAparencia &p) {
             p.layoutEtqCliente = true;
             p.imprimeEtqClienteExpedicao = QStringLiteral("N");
         },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.etqClienteVisivel);
             EXPECT_TRUE(a.etqClienteMarcada);
             EXPECT_FALSE(a.etqClienteHabilitada);
         }},
        {"invoicing by order, order shipped in part",
         [](ParametrosAparencia &p) {
             p.formaFaturamento = QStringLiteral("P");
             p.itensExpedido = 2;
         },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.liberarFaturamentoVisivel);
             EXPECT_TRUE(a.liberarFaturamentoHabilitado);
         }},
        {"invoicing by order, order already shipped",
         [](ParametrosAparencia &p) {
             p.formaFaturamento = QStringLiteral("P");
             p.itensExpedido = 2;
             p.pedidoExpedido = true;
         },
         [](const Aparencia &a) { EXPECT_FALSE(a.liberarFaturamentoHabilitado); }},
        {"invoicing by order in reversal mode",
         [](ParametrosAparencia &p) {
             p.formaFaturamento = QStringLiteral("P");
             p.itensExpedido = 2;
             p.estorno = true;
         },
         [](const Aparencia &a) {
             EXPECT_FALSE(a.liberarFaturamentoVisivel);
             EXPECT_FALSE(a.liberarFaturamentoHabilitado);
         }},
        {"no console parameter row",
         [](ParametrosAparencia &p) {
             p.parametrosConsole = false;
             p.impressaoEtiquetaAutomatico = false;
         },
         [](const Aparencia &a) { EXPECT_TRUE(a.pesagemAutomaticaMarcada); }},
        {"automatic weighing off", [](ParametrosAparencia &p) { p.impressaoEtiquetaAutomatico = false; },
         [](const Aparencia &a) { EXPECT_FALSE(a.pesagemAutomaticaMarcada); }},
        {"capacity check with gross weight",
         [](ParametrosAparencia &p) {
             p.utilizaValidacaoCapacidadeCarga = true;
             p.imprimePesoBrutoRomaneio = true;
         },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.placaVisivel);
             EXPECT_EQ(a.larguraRomaneioTotal, 175);
             EXPECT_TRUE(a.carregadoVisivel);
         }},
        {"kit item with boxes",
         [](ParametrosAparencia &p) {
             p.itemComposto = true;
             p.itemComCaixas = true;
         },
         [](const Aparencia &a) {
             EXPECT_TRUE(a.composicaoVisivel);
             EXPECT_TRUE(a.detalheHabilitado);
         }},
        {"warehouse shipments for an order that is not one",
         [](ParametrosAparencia &p) { p.utilizaRemessaArmazenagem = true; },
         [](const Aparencia &a) { EXPECT_TRUE(a.arquivoArmazemVisivel); }},
        {"warehouse shipments for a warehouse order",
         [](ParametrosAparencia &p) {
             p.utilizaRemessaArmazenagem = true;
             p.remessaArmazenagem = true;
         },
         [](const Aparencia &a) { EXPECT_FALSE(a.arquivoArmazemVisivel); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ParametrosAparencia p = doca();
        c.muda(p);
        c.confere(station::calculaAparencia(p));
    }
}

TEST(FilaLeituras, AFailingReadingIsShownAndTheOnesWaitingStillRun)
{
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
    EXPECT_NO_THROW(fila.recebe(QStringLiteral("A")));
    EXPECT_EQ(lidos, (QStringList{"A", "B"}));
    EXPECT_EQ(erros.textos, QStringList{"caixa inexistente"});
    EXPECT_FALSE(fila.emLeitura());
    EXPECT_EQ(fila.pendentes(), 0);
    fila.recebe(QStringLiteral("C"));
    EXPECT_EQ(lidos.last(), "C");
}

TEST_F(StationTest, F2OpensTheProductionDateOnlyForHangingProductsAtAWeighingDock)
{
    enum Esperado { Nada, Desabilita, HabilitaHoje };
    struct Caso
    {
        int solicitaDataAbate;
        const char *tipoExpedicao;
        const char *produto;
        bool habilitada;
        Esperado esperado;
    };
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
            EXPECT_EQ(r->data, data::RetornaDataServidor(*db).date());
            break;
        }
    }
}

TEST_F(StationTest, TaxpayerCheckIsNeededWhenAnOrdersCategoryAsksForIt)
{
    fresh->admin(R"(insert into quarn_ven.categoria_pedido (sequencial_categoria_pedido, descricao,
                                                            consulta_sit_cliente_sefaz)
                    values (1, 'Consulta', 1), (2, 'Sem consulta', 0), (3, 'Sem ajuste', null))");
    struct Caso
    {
        const char *categorias; // of orders 71, 72, 73, 74
        bool necessaria;
    };
    const Caso casos[] = {{"null", true}, // no category: checked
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
    fresh->admin("insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa) values (702, 1)");
    EXPECT_FALSE(station::consultaClienteSefazNecessaria(*db, 702));
}

namespace {
// Marks every translated text, so a test sees which texts went through translation.
class TradutorMarcador : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("«%1»").arg(QString::fromUtf8(source));
    }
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
    fresh->admin("update quarn_rh.funcionario set codbar_manual_expedicao = 1");
    TradutorMarcador tradutor;
    QCoreApplication::installTranslator(&tradutor);
    station::Estacao &e = abrir();
    operador.textos = {QStringLiteral(" ")};
    e.expedicaoManualCodigo();
    e.recebeCodigo(QStringLiteral("00000001101"));
    const station::Totais t = e.totais();
    const QString titulo = e.aparencia().tituloGrupoModo;
    QString semRomaneio;
    try {
        station::lerContextoConsole(*db, 999);
    } catch (const std::exception &x) {
        semRomaneio = data::exceptionText(x);
    }
    QCoreApplication::removeTranslator(&tradutor);

    ASSERT_EQ(operador.mensagens.size(), 2); // the order that will not ship, the input's label
    EXPECT_TRUE(operador.mensagens[0].startsWith(QStringLiteral("«A categoria do pedido")));
    EXPECT_TRUE(operador.mensagens[0].contains(QStringLiteral("9072")));
    EXPECT_EQ(operador.mensagens[1], "«Código de Barras:»");
    ASSERT_EQ(operador.perguntas.size(), 2u);
    EXPECT_EQ(operador.perguntas[0].texto, "«Código de Barras não informado. Processo cancelado !»");
    // the station has no label layouts: the reading is refused in the operator's language
    EXPECT_EQ(operador.perguntas[1].texto,
              "«É necessário parametrizar o Código de Barras no Parâmetros de Código de Barra !»"
              "\r«Chave: 11»\r«Campo: »");
    EXPECT_EQ(t.placaTitulo, "«Placa »ABC1D23");
    EXPECT_EQ(titulo, "«Modo Embarque»");
    EXPECT_EQ(semRomaneio, "«Romaneio 999 não encontrado.»");
}
