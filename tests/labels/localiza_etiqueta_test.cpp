// The station's box lookups against the real server: the already-shipped rule and its ten
// seconds, the stock of the console's company, the product by EAN, reversed boxes, the
// weight and dates of a reading, and what a reading costs in round trips.

#include "db_error.h"
#include "localiza_etiqueta.h"
#include "test_db.h"

#include <gtest/gtest.h>

using namespace station;
using labels::Motivo;

namespace {

// Companies 1 and 2 with a warehouse each (10 and 20). A 37-character label: box (11),
// plant (2), decimals (1), side (15th), quantity (3), EAN (8), weight (5), date YYMMDD (6);
// and the bare box number (11).
//   product 1 "1001" EAN 00078912345 (ends with 78912345), 60 days
//   product 2 "1002" EAN 78912345999 (starts with 78912345), counts units per box
//   product 3 "1003" EAN 12345678
//   box 00000001101: company 1, product 1, 19.600 kg (shipped weight 19.450), tare 0.8
//   box 00000002101: company 2, product 2, 6 units
//   box 00000003101: shipped on romaneio 500, order 50 of company 1 (its stock entry shipped)
//   box 00000004101: reversed out of stock on 14/12/2026 16:40 by CONFERENTE
const char *const kFixture = R"SQL(
insert into quarn_fis.empresa (codigo_empresa, razao_social) values (1, 'Um'), (2, 'Dois');
insert into quarn_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao)
values (10, 1, 'Câmara 1'), (20, 2, 'Câmara 2');
insert into quarn_ven.linha (id_linha, descricao) values (1, 'Cortes');
insert into quarn_ven.produto (sequencial_produto, codigo_produto, descricao, id_linha,
                               dias_validade, apuracao_quantidade_expedida, sexo)
values (1, '1001', 'Picanha', 1, 60, 0, 'M'), (2, '1002', 'Hambúrguer', 1, 90, 1, null),
       (3, '1003', 'Costela', 1, 365, 0, 'F');
insert into quarn_ven.produto_ean (sequencial_produto, codigo_ean)
values (1, '00078912345'), (2, '78912345999'), (3, '12345678');
insert into quarn_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave)
values (1, 37), (2, 11);
insert into quarn_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras,
       coluna_relacionada, posicao, qtd_digitos)
values (1, 'NUMERO_CAIXA', 1, 11), (1, 'CODIGO_FABRICA', 12, 2), (1, 'NUMERO_DECIMAIS', 14, 1),
       (1, 'QUANTIDADE', 16, 3), (1, 'EAN13', 19, 8), (1, 'PESO_LIQUIDO', 27, 5),
       (1, 'DATA_PRODUCAO', 32, 6), (2, 'NUMERO_CAIXA', 1, 11);
insert into quarn_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa) values (1, 0);
insert into quarn_pcp.lote_entrada (id_lote_entrada, codigo_empresa, numero_caixa,
       sequencial_produto, codigo_almoxarifado, peso, peso_expedido, tara_total, quantidade,
       data_impressa, data_producao, data_validade, numero_lote)
values (1, 1, '00000001101', 1, 10, 19.6, 19.45, 0.8, 1, '2026-12-10', '2026-12-09', null, 'L1'),
       (2, 2, '00000002101', 2, 20, 4.32, null, 0, 6, '2026-12-11', '2026-12-11', '2027-03-01', 'L2');
insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa) values (500, 1);
insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio)
values (50, 1, 500);
insert into quarn_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
values (501, 50, 1);
insert into quarn_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido,
       numero_caixa, peso, data_movimentacao)
values (9001, 501, '00000003101', 20, '2026-12-01 08:30:15');
insert into quarn_pcp.lote_entrada (id_lote_entrada, codigo_empresa, numero_caixa,
       sequencial_produto, codigo_almoxarifado, peso, expedido, id_item_pedido_lote)
values (3, 1, '00000003101', 1, 10, 20, 1, 9001);
insert into quarn_pcp.lote_entrada_estorno (numero_caixa, data_estorno, usuario_estorno)
values ('00000004101', '2026-12-14 16:40:00', 'CONFERENTE');
)SQL";

// caixa(11) fabrica(2) decimais(1) banda(1) qtd(3) ean(8) peso(5) data(6)
QString rotulo(const char *caixa, const char *ean = "78912345", const char *peso = "12345",
               const char *qtd = "002", const char *data = "261201")
{
    return QLatin1String(caixa) + QStringLiteral("0131") + QLatin1String(qtd) + QLatin1String(ean) +
           QLatin1String(peso) + QLatin1String(data);
}

class LocalizaEtiquetaTest : public testing_support::DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        fresh->admin(QString::fromUtf8(kFixture));
        localiza = std::make_unique<LocalizaEtiqueta>(*db);
        localiza->abrir();
        fatos.empresaConsole = 1;
        fatos.empresaEstoque = 1;
        fatos.hoje = QDate(2026, 12, 15);
    }

    LeituraCaixa ler(const QString &codigo) { return localiza->localizar(codigo, fatos); }

    std::unique_ptr<LocalizaEtiqueta> localiza;
    FatosLeitura fatos;
};

} // namespace

TEST_F(LocalizaEtiquetaTest, LayoutsAreReadOnceAndReadingsCostAFixedNumberOfRoundTrips)
{
    const quint64 antes = db->roundTrips();
    LocalizaEtiqueta outra(*db);
    outra.abrir();
    EXPECT_EQ(db->roundTrips() - antes, 1u);
    EXPECT_EQ(outra.LocalizaParametros(37, QStringLiteral("PESO_LIQUIDO")),
              (labels::CampoLayout{27, 5}));
    EXPECT_EQ(outra.LocalizaParametros(37, QStringLiteral("CODIGO_FABRICA")),
              (labels::CampoLayout{12, 2}));
    EXPECT_EQ(outra.LocalizaParametros(11, QStringLiteral("PESO_LIQUIDO")),
              (labels::CampoLayout{0, 0}));
    EXPECT_EQ(outra.LocalizaParametros(12, QStringLiteral("NUMERO_CAIXA")),
              (labels::CampoLayout{0, 0}));
    EXPECT_TRUE(outra.possuiParametroEmpresa());
    EXPECT_FALSE(outra.imprimeEmpresa());

    struct Caso
    {
        const char *nome;
        QString codigo;
        quint64 idas;
    };
    const Caso casos[] = {
        {"in stock", rotulo("00000001101"), 1},
        {"bare box number in stock", QStringLiteral("00000001101"), 1},
        {"not in stock, by EAN", rotulo("00000009101"), 2},
        {"not in stock, no EAN on the label", QStringLiteral("00000009101"), 1},
        {"no layout", QStringLiteral("123"), 0},
    };
    for (const Caso &c : casos) {
        const quint64 inicio = db->roundTrips();
        ler(c.codigo);
        EXPECT_EQ(db->roundTrips() - inicio, c.idas) << c.nome;
    }
}

TEST_F(LocalizaEtiquetaTest, AlreadyShippedIsSilentForTenSecondsThenNamesOrderAndRomaneio)
{
    struct Caso
    {
        int segundos;
        bool mensagem;
    };
    const Caso casos[] = {{0, false}, {5, false}, {10, false}, {11, true}, {3600, true}};
    for (const Caso &c : casos) {
        fresh->admin(QStringLiteral("update quarn_ven.item_pedido_lote set data_movimentacao = "
                                    "quarn.sysdate() - interval '%1 seconds'")
                         .arg(c.segundos));
        const LeituraCaixa l = ler(rotulo("00000003101"));
        SCOPED_TRACE(c.segundos);
        ASSERT_TRUE(l.recusa.has_value());
        EXPECT_EQ(l.recusa->motivo, Motivo::JaExpedida);
        EXPECT_TRUE(l.vErro);
        EXPECT_EQ(l.recusa->mensagem.isEmpty(), !c.mensagem);
        if (c.mensagem) {
            const QDateTime quando =
                l.caixaExpedida.value(QStringLiteral("DATA_MOVIMENTACAO")).toDateTime();
            EXPECT_EQ(
                l.recusa->mensagem,
                QStringLiteral("Este produto já foi expedido no Pedido: 50, Romaneio: 500 em: ") +
                    quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + u'!');
            EXPECT_EQ(l.recusa->tamanhoFonte, 12);
        }
    }

    // shipped by another company of the group: not shipped here
    fatos.empresaConsole = 2;
    EXPECT_FALSE(ler(rotulo("00000003101")).vErro);
    fatos.empresaConsole = 1;

    // entered into stock again: shippable again, unless it came by the warehouse file and
    // the file mode is on
    fresh->admin(QStringLiteral(
        "insert into quarn_pcp.lote_entrada (id_lote_entrada, codigo_empresa, numero_caixa, "
        "sequencial_produto, codigo_almoxarifado, peso, item_pedido_lote_armazenagem) "
        "values (30, 1, '00000003101', 1, 10, 20, 9001)"));
    const LeituraCaixa reentrada = ler(rotulo("00000003101"));
    EXPECT_FALSE(reentrada.vErro);
    EXPECT_TRUE(reentrada.emEstoque);
    fatos.utilizaArquivoArmazem = true;
    EXPECT_TRUE(ler(rotulo("00000003101")).vErro);
}

TEST_F(LocalizaEtiquetaTest, StockIsLookedUpInTheConsolesCompanyOnly)
{
    // box of company 2 read at a console of company 1: not in stock here
    const LeituraCaixa aqui = ler(QStringLiteral("00000002101"));
    EXPECT_FALSE(aqui.emEstoque);
    ASSERT_TRUE(aqui.recusa.has_value());
    EXPECT_EQ(aqui.recusa->motivo, Motivo::EanNaoCadastrado); // a bare number has no EAN

    const LeituraCaixa nao = ler(rotulo("00000002101", "12345678"));
    ASSERT_TRUE(nao.recusa.has_value());
    EXPECT_EQ(nao.recusa->mensagem, QStringLiteral("Etiqueta não Localizada no Estoque!"));
    EXPECT_EQ(nao.recusa->tamanhoFonte, 21);

    fatos.empresaEstoque = 2;
    const LeituraCaixa la = ler(QStringLiteral("00000002101"));
    ASSERT_FALSE(la.recusa.has_value()) << la.recusa->mensagem.toStdString();
    EXPECT_TRUE(la.emEstoque);
    EXPECT_EQ(la.codigoProduto, QStringLiteral("1002"));
    EXPECT_EQ(la.xquantidade, 6.0); // the product counts the units of its boxes
    EXPECT_EQ(la.pesoExato.texto(), QStringLiteral("4.32"));
    EXPECT_EQ(la.dataValidade, QDate(2027, 3, 1));
    EXPECT_EQ(la.codigoAlmoxarifado.toInt(), 20);
}

TEST_F(LocalizaEtiquetaTest, BoxInStockTakesWeightDatesAndQuantityFromStock)
{
    const LeituraCaixa l = ler(rotulo("00000001101", "78912345", "99999", "005"));
    ASSERT_FALSE(l.recusa.has_value()) << l.recusa->mensagem.toStdString();
    EXPECT_TRUE(l.emEstoque);
    EXPECT_EQ(l.numeroCaixa, QStringLiteral("00000001101"));
    EXPECT_EQ(l.banda, 1);
    EXPECT_EQ(l.xquantidade, 1.0); // units are not counted for this product
    EXPECT_EQ(l.pesoExato.texto(), QStringLiteral("19.45")); // the weight set for shipping
    EXPECT_DOUBLE_EQ(l.vPesoBrutoLE, 19.45 + 0.8);
    EXPECT_EQ(l.dataProducao, QDate(2026, 12, 10)); // the printed date
    EXPECT_EQ(l.dataValidade, QDate(2026, 12, 10).addDays(60));
    EXPECT_EQ(l.numeroLote, QStringLiteral("L1"));
    EXPECT_EQ(l.codigoProduto, QStringLiteral("1001"));
    // the production-date field shows the stock's date when the operator cannot set it
    ASSERT_TRUE(l.campoDataProducao.has_value());
    EXPECT_EQ(*l.campoDataProducao, QDate(2026, 12, 9));

    // a capote weighed without label keeps the packing weight; the operator's date wins
    fatos.vExpedidoPesandoCapoteSemEtiqueta = true;
    fatos.campoDataProducaoVisivel = fatos.campoDataProducaoHabilitado = true;
    fatos.campoDataProducao = QDate(2026, 12, 12);
    const LeituraCaixa capote = ler(QStringLiteral("00000001101"));
    EXPECT_EQ(capote.pesoExato.texto(), QStringLiteral("19.6"));
    EXPECT_EQ(capote.dataProducao, QDate(2026, 12, 12));
    EXPECT_FALSE(capote.campoDataProducao.has_value());

    // a stock weight of zero is refused
    fresh->admin(QStringLiteral("update quarn_pcp.lote_entrada set peso = 0, peso_expedido = null "
                                "where id_lote_entrada = 1"));
    const LeituraCaixa zero = ler(QStringLiteral("00000001101"));
    ASSERT_TRUE(zero.recusa.has_value());
    EXPECT_EQ(zero.recusa->motivo, Motivo::PesoZero);
}

TEST_F(LocalizaEtiquetaTest, ProductByEanEndingBeforeStartingAndNeverByPattern)
{
    fatos.modoBalanca = true; // no stock check: the product alone decides
    struct Caso
    {
        const char *ean;
        const char *produto;
    };
    const Caso casos[] = {
        {"78912345", "1001"}, // 00078912345 ends with it, 78912345999 only starts with it
        {"12345999", "1002"}, // ends 78912345999
        {"00078912", "1001"}, // only the start of 00078912345
        {"7891%%%%", nullptr}, {"789_2345", nullptr},         {"%%%%%%%%", nullptr},
        {"________", nullptr}, {"\\\\\\\\\\\\\\\\", nullptr}, {"55555555", nullptr},
    };
    for (const Caso &c : casos) {
        const LeituraCaixa l = ler(rotulo("00000009101", c.ean));
        SCOPED_TRACE(c.ean);
        if (c.produto) {
            ASSERT_FALSE(l.recusa.has_value()) << l.recusa->mensagem.toStdString();
            EXPECT_EQ(l.codigoProduto, QLatin1String(c.produto));
        } else {
            ASSERT_TRUE(l.recusa.has_value());
            EXPECT_EQ(
                l.recusa->mensagem,
                QStringLiteral("É necessário informar o Código EAN no Cadastro de Produtos !"));
            EXPECT_EQ(l.recusa->tamanhoFonte, 18);
        }
    }
    // the label's own weight, date, quantity and the product's sex and shelf life
    const LeituraCaixa l = ler(rotulo("00000009101", "78912345", "01234", "003", "261130"));
    ASSERT_FALSE(l.recusa.has_value());
    EXPECT_EQ(l.pesoExato.texto(), QStringLiteral("1.234")); // three decimals printed
    EXPECT_EQ(l.xquantidade, 3.0);
    EXPECT_EQ(l.v_sexo_produto, QStringLiteral("MACHO"));
    EXPECT_EQ(l.dataProducao, QDate(2026, 11, 30));
    EXPECT_EQ(l.dataValidade, QDate(2026, 11, 30).addDays(60));
    EXPECT_TRUE(l.numeroLote.isEmpty());
    // the label's refusals come at their own step: weight before date
    const LeituraCaixa data = ler(rotulo("00000009101", "78912345", "01234", "001", "261331"));
    ASSERT_TRUE(data.recusa.has_value());
    EXPECT_EQ(data.recusa->motivo, Motivo::DataInvalida);
    const LeituraCaixa peso = ler(rotulo("00000009101", "78912345", "00000", "001", "261331"));
    ASSERT_TRUE(peso.recusa.has_value());
    EXPECT_EQ(peso.recusa->motivo, Motivo::PesoZero);
}

TEST_F(LocalizaEtiquetaTest, ReversedBoxIsRefusedWithDateAndUser)
{
    fatos.modoBalanca = true;
    const LeituraCaixa l = ler(rotulo("00000004101", "12345678"));
    ASSERT_TRUE(l.recusa.has_value());
    EXPECT_EQ(l.recusa->motivo, Motivo::CaixaEstornada);
    EXPECT_EQ(l.recusa->mensagem,
              QStringLiteral("Caixa Estornada no dia 14/12/2026 16:40:00 por CONFERENTE"));
    EXPECT_EQ(l.recusa->tamanhoFonte, 14);
    // an unknown EAN is refused first
    EXPECT_EQ(ler(rotulo("00000004101", "55555555")).recusa->motivo, Motivo::EanNaoCadastrado);
}

TEST_F(LocalizaEtiquetaTest, EmptyBoxNumberNeverReachesTheLookups)
{
    const quint64 antes = db->roundTrips();
    for (const char *codigo :
         {"", "1", "9999999999999999999999", "                                     "}) {
        const LeituraCaixa l = ler(QLatin1String(codigo));
        SCOPED_TRACE(codigo);
        ASSERT_TRUE(l.recusa.has_value());
        EXPECT_EQ(l.recusa->mensagem, QStringLiteral("Código de barra inválido !"));
        EXPECT_TRUE(l.numeroCaixa.isEmpty());
    }
    EXPECT_EQ(db->roundTrips(), antes);
    EXPECT_THROW(localiza->consultaCaixa(QString(), fatos), data::AppError);
}

TEST_F(LocalizaEtiquetaTest, LabelLessStationProductAndCallersOwnWeight)
{
    fatos.produtoSemEtiqueta = true;
    fatos.codigoProdutoEstacao = QStringLiteral("1003");
    fatos.diasValidadeEstacao = 365;
    fatos.sexoProdutoEstacao = QStringLiteral("FEMEA");
    fatos.peso_liquido_estabilizado = 31.25;
    const LeituraCaixa l = ler(QStringLiteral("00000009101"));
    ASSERT_FALSE(l.recusa.has_value()) << l.recusa->mensagem.toStdString();
    EXPECT_EQ(l.codigoProduto, QStringLiteral("1003"));
    EXPECT_DOUBLE_EQ(l.peso, 31.25);
    EXPECT_EQ(l.dataProducao, l.hoje); // no date on a bare number: today

    FatosLeitura gancheira;
    gancheira.empresaConsole = gancheira.empresaEstoque = 1;
    gancheira.pesoDoChamador = true;
    gancheira.peso = 88.5;
    gancheira.ExpedicaoPesando = true;
    gancheira.xquantidade = 4;
    const LeituraCaixa g = localiza->localizar(QStringLiteral("00000001101"), gancheira);
    EXPECT_DOUBLE_EQ(g.peso, 88.5);
    EXPECT_EQ(g.xquantidade, 4.0);
}

TEST_F(LocalizaEtiquetaTest, Gs1BoxFoundByItsGtinsThirteenDigitForm)
{
    fresh->admin(
        QStringLiteral("insert into quarn_ven.produto_ean (sequencial_produto, codigo_ean) "
                       "values (3, '7891234500014')"));
    fatos.modoBalanca = true;
    const LeituraCaixa l =
        ler(QStringLiteral("(01)07891234500014(3102)001995(11)261201(17)270101(10)LT9(21)B77"));
    ASSERT_FALSE(l.recusa.has_value()) << l.recusa->mensagem.toStdString();
    EXPECT_EQ(l.numeroCaixa, QStringLiteral("B77"));
    EXPECT_EQ(l.codigoProduto, QStringLiteral("1003"));
    EXPECT_EQ(l.pesoExato.texto(), QStringLiteral("19.95"));
    EXPECT_EQ(l.dataProducao, QDate(2026, 12, 1));
    EXPECT_EQ(l.dataValidade, QDate(2027, 1, 1));
    EXPECT_EQ(l.numeroLote, QStringLiteral("LT9"));
    // a GTIN registered nowhere, not even as a start or an end of a code
    const LeituraCaixa nenhum = ler(QStringLiteral("(01)00000078912342(21)B78"));
    ASSERT_TRUE(nenhum.recusa.has_value());
    EXPECT_EQ(nenhum.recusa->motivo, Motivo::EanNaoCadastrado);
}

TEST_F(LocalizaEtiquetaTest, DatabaseErrorWhileIdentifyingTheProductIsItsOwnRefusal)
{
    // the EAN register cannot be read: only the product identification depends on it
    fresh->admin(QStringLiteral("revoke select on quarn_ven.produto_ean from quarn_user"));
    fatos.modoBalanca = true;
    const LeituraCaixa l = ler(rotulo("00000009101"));
    ASSERT_TRUE(l.recusa.has_value());
    EXPECT_EQ(l.recusa->mensagem, QStringLiteral("Código do produto inválido !"));
    EXPECT_EQ(l.recusa->tamanhoFonte, 28);
    EXPECT_FALSE(ler(rotulo("00000001101")).recusa.has_value());
}

TEST_F(LocalizaEtiquetaTest, OpeningWithTheStationsOwnBatch)
{
    fresh->admin(
        QStringLiteral("update quarn_pcp.parametro_numero_etiqueta set imprime_empresa = 1"));
    const auto r = db->execBatch(LocalizaEtiqueta::consultasAbertura());
    LocalizaEtiqueta outra(*db);
    outra.abrirCom(r[0], r[1]);
    EXPECT_TRUE(outra.imprimeEmpresa());
    EXPECT_EQ(outra.empresa(), 1);
    // the company code (2 characters) now belongs to the box number
    EXPECT_EQ(outra.localizar(rotulo("00000001101"), fatos).numeroCaixa,
              QStringLiteral("0000000110101"));
}
