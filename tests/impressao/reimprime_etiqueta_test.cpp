// A labelled box put on the scale in traceability mode: it gets the box label of its material
// again, filled from its stock entry, and the label reaches the printer only after the box was
// recorded; a box whose label cannot be built does not ship.

#include "apoio_impressao.h"
#include "entrada_leitura.h"
#include "leitura_fixture.h"
#include "pesagem_estacao.h"
#include "porta_impressora.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace station;

namespace {

// On top of the reading fixture (order 71, item 711 of P1, boxes 1000000n101 of P1 in stock):
// traceability labels, the station's row with its printer, a tendal line with its factory
// code for the operator, the box label of P1's material (a field-based layout printing the
// box number, the weight and the barcode of the label data) and usage marks counted.
const char *const kReimpressao = R"SQL(
update quarn_ven.parametros set utiliza_etiqueta_rast = 1;
insert into quarn_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo,
                                      ativa, codigo_fabrica)
values (1, 1, 'Tendal', 'T', 1, 7);
insert into quarn_pcp.usuario_linha_producao (usuario, id_linha_producao) values (quarn.usuario(), 1);
insert into quarn_pcp.parametro_lote (id_parametro_lote, descricao, codigo_empresa, origem, operacao)
values (10, 'Lote tendal', 1, 'T', 'PR');
update quarn_pcp.lote_entrada set tara_embalagem = 0.4, tara_caixa = 0.6, tara_total = 1,
       data_producao = timestamp '2026-03-05 00:00:00' where id_lote_entrada = 1;
insert into quarn_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout) values (30, 'Caixa', 1, 0);
insert into quarn_mat.material (codigo_material, descricao, id_layout_exp) values ('M1', 'Picanha', 30);
update quarn_ven.produto set codigo_material = 'M1', codigo_barra = '0101' where sequencial_produto = 1;
insert into quarn_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem)
values (301, 30, 1), (302, 30, 2);
insert into quarn_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,
                                        conteudo, tamanho, formato)
values (31, 301, 1, 'C', '^XA^FO20,20^A0N,30,30^FD', '24', null),
       (32, 301, 2, 'V', 'NUMERO_CAIXA', '11', null),
       (33, 301, 3, 'C', ' ', '1', null),
       (34, 301, 4, 'V', 'PESO_BRUTO', '4', 'FM990D0'),
       (35, 301, 5, 'C', '^FS', '3', null),
       (36, 302, 1, 'C', '^FO20,70^BCN,80,Y,N,N^FD', '24', null),
       (37, 302, 2, 'V', 'CODIGO_BARRA', '31', null),
       (38, 302, 3, 'C', '^FS^XZ', '6', null);
)SQL";

class ReimpressaoTest : public EntradaTest
{
protected:
    void SetUp() override
    {
        EntradaTest::SetUp();
        fresh->admin(QString::fromUtf8(kReimpressao));
        apoio::contaMarcasUso(*fresh);
        fresh->admin(
            QStringLiteral(
                "insert into quarn_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa,"
                " estacao, tipo_leitor, porta_leitor, porta_impressora_1)"
                " values (1, 1, 'DOCA01', 'T', 'USB', '%1')")
                .arg(impressora.endereco()));
    }
    // The station on order 71 in scale mode, "Imprimir Etiqueta" as asked.
    Estacao &naBalanca(bool imprimir = true)
    {
        Estacao &e = naOrdem71();
        e.pesagem().rbEmbarqueBalancaClick();
        e.pesagem().setImprimeEtiqueta(imprimir);
        operador.perguntas.clear();
        operador.mensagens.clear();
        return e;
    }
    int marcas() const { return apoio::marcasUso(*fresh); }
    std::vector<QByteArray> impressas(size_t esperadas) { return impressora.impressas(esperadas); }

    apoio::PastasUsuario pastas;
    apoio::ImpressoraTcp impressora;
};

} // namespace

TEST_F(ReimpressaoTest, TheBoxShipsAndItsNewLabelPrintsAfterIt)
{
    Estacao &e = naBalanca();
    ASSERT_FALSE(e.modoLeitor());
    e.entrada().EditCodBarraExit(caixa(1));
    EXPECT_TRUE(e.ultimaLeitura().gravou) << textos().join(" | ").toStdString();
    EXPECT_TRUE(expedida(caixa(1)));
    EXPECT_TRUE(operador.perguntas.empty()) << textos().join(" | ").toStdString();
    EXPECT_FALSE(e.estado.ExpedicaoPesando);
    EXPECT_TRUE(e.pesagem().estado().ligou); // no scale file: the weighing switch stays on
    // the box's own number, gross weight (19.8 + 1 of tares) and the label data's barcode:
    // box number's first eight digits, factory code 007, product barcode, net grams, 3, date
    const std::vector<QByteArray> r = impressas(1);
    ASSERT_EQ(r.size(), 1u);
    const QByteArray esperado = "^XA^FO20,20^A0N,30,30^FD10000001101 20,8^FS"
                                "^FO20,70^BCN,80,Y,N,N^FD10000001"
                                "007"
                                "0101"
                                "0019800"
                                "3"
                                "260305"
                                "00"
                                "^FS^XZ\r\n";
    EXPECT_EQ(r[0].toStdString(), esperado.toStdString());
    apoio::guardaAmostra(QStringLiteral("reimpressao_caixa"), r[0]);
    EXPECT_EQ(marcas(), 1);

    // a full label scanned into the carcass field is cut to its box number; "Imprimir
    // Etiqueta" unticked: the box ships, nothing is printed
    e.pesagem().setImprimeEtiqueta(false);
    e.entrada().Edit_CarcacaExit(caixa(2) + QStringLiteral("123456789"));
    EXPECT_TRUE(expedida(caixa(2))) << textos().join(" | ").toStdString();
    EXPECT_TRUE(impressas(0).empty());
    EXPECT_EQ(marcas(), 1);
}

TEST_F(ReimpressaoTest, ABoxTheRoutineRefusesPrintsNothing)
{
    fresh->admin("update quarn_pcp.lote_entrada set bloqueado = 1 where id_lote_entrada = 3");
    Estacao &e = naBalanca();
    e.entrada().EditCodBarraExit(caixa(3));
    EXPECT_FALSE(e.ultimaLeitura().gravou);
    EXPECT_FALSE(expedida(caixa(3)));
    EXPECT_FALSE(operador.perguntas.empty()); // the routine's own refusal
    EXPECT_TRUE(impressas(0).empty());
    EXPECT_EQ(marcas(), 0);
    EXPECT_FALSE(e.estado.ExpedicaoPesando);
}

TEST_F(ReimpressaoTest, ABoxWhoseLabelCannotBeBuiltDoesNotShip)
{
    struct Caso
    {
        const char *nome, *preparo, *mensagem;
    } casos[] = {
        {"an inactive layout", "update quarn_ven.layout_exp set ativo = 0 where id_layout_exp = 30",
         "O Layout (30) parametrizado no Material, encontra-se \"Inativo\", alterar o Layout no "
         "cadastro de Materiais!"},
        {"a line without its factory code",
         "update quarn_ven.layout_exp set ativo = 1; update quarn_pcp.linha_producao set "
         "codigo_fabrica = null",
         "\r\nÉ necessário parametrizar o Código de Fábrica no Cadastro de Linha de Produção "
         "(Linha: Tendal)! "},
        {"a field that does not format",
         "update quarn_pcp.linha_producao set codigo_fabrica = 7;"
         "update quarn_ven.layout_exp_campo set tamanho = 'x' where id_layout_exp_campo = 32",
         "Erro ao formatar Etiqueta! Verifique Lay-Out de Exportação : 30 - Caixa!"},
        {"a material without a layout", "update quarn_mat.material set id_layout_exp = null",
         "O Material do produto P1 não tem Layout de etiqueta: a caixa 10000004101 não foi "
         "expedida."},
    };
    Estacao &e = naBalanca();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        fresh->admin(QString::fromUtf8(c.preparo));
        operador.perguntas.clear();
        e.entrada().EditCodBarraExit(caixa(4));
        EXPECT_FALSE(e.ultimaLeitura().gravou);
        EXPECT_FALSE(expedida(caixa(4)));
        ASSERT_FALSE(operador.perguntas.empty());
        EXPECT_EQ(operador.perguntas[0].texto, QString::fromUtf8(c.mensagem));
        EXPECT_FALSE(e.database().inTransaction());
    }
    EXPECT_TRUE(impressas(0).empty());
    EXPECT_EQ(marcas(), 0);
}

TEST_F(ReimpressaoTest, TheBoxNumberAndItsStockEntryComeFirst)
{
    Estacao &e = naBalanca();
    struct Caso
    {
        const char *nome, *codigo, *mensagem;
    } casos[] = {
        // a length without a layout
        {"no layout for the length", "123456789",
         "É necessário parametrizar o Código de Barras no Parâmetros de Código de Barra !\rChave: "
         "9\rCampo: "
         "NUMERO_CAIXA"},
        // a number the stock does not hold unshipped
        {"not in stock", "99999999101",
         "Carcaça expedida, ou não foi passada pela Pesagem de Quarteio !"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        operador.perguntas.clear();
        e.entrada().EditCodBarraExit(QString::fromUtf8(c.codigo));
        EXPECT_FALSE(e.ultimaLeitura().gravou);
        ASSERT_FALSE(operador.perguntas.empty());
        EXPECT_EQ(operador.perguntas.back().texto, QString::fromUtf8(c.mensagem))
            << textos().join(" | ").toStdString();
    }
    EXPECT_EQ(caixasExpedidas(), 0);
    EXPECT_TRUE(impressas(0).empty());
}

TEST_F(ReimpressaoTest, ARefusalTheRoutineShowedEndsTheReadingWithoutAnotherMessage)
{
    // the box's newest stock entry lies in a warehouse of another company
    fresh->admin(
        "insert into quarn_fis.empresa (codigo_empresa, razao_social, nome_fantasia) values (2, "
        "'Outra', 'Outra');"
        "insert into quarn_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) "
        "values (2, 2, 'Câmara B');"
        "insert into quarn_pcp.lote_entrada (id_lote_entrada, codigo_empresa, numero_caixa, "
        "sequencial_produto,"
        "       codigo_almoxarifado, peso, peso_bruto, quantidade, data_impressa, data_validade)"
        " select 100, 2, numero_caixa, sequencial_produto, 2, peso, peso_bruto, quantidade, "
        "data_impressa,"
        "        data_validade from quarn_pcp.lote_entrada where id_lote_entrada = 5");
    Estacao &e = naBalanca();
    e.entrada().EditCodBarraExit(caixa(5));
    EXPECT_FALSE(e.ultimaLeitura().gravou);
    EXPECT_FALSE(expedida(caixa(5)));
    ASSERT_EQ(operador.perguntas.size(), 1u) << textos().join(" | ").toStdString();
    EXPECT_EQ(
        operador.perguntas[0].texto,
        "A caixa não pode ser expedida! Pertence ao Almoxarifado 2-Câmara B da empresa Outra !");
    EXPECT_TRUE(operador.mensagens.empty()) << operador.mensagens.join(" | ").toStdString();
    EXPECT_FALSE(e.estado.ExpedicaoPesando);
    EXPECT_FALSE(e.database().inTransaction());
    EXPECT_TRUE(impressas(0).empty());
    EXPECT_EQ(marcas(), 0);
}
