// The customer label at the station: the layout chosen for the order, the label printed after
// a recorded box with the values of the box and the order, a printing error that leaves the box
// shipped, the customer-label dialog (box number, copies, preview), the printer port the
// console hands over, and the box label file of a box made at the station.

#include "apoio_impressao.h"
#include "arquivo_etiqueta.h"
#include "configuracao_portas.h"
#include "db_error.h"
#include "etiqueta_cliente.h"
#include "event_guard.h"
#include "janelas_etiqueta_cliente.h"
#include "porta_impressora.h"
#include "station_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace station;

namespace {

// On top of the station fixture (romaneio 700; order 71 of customer 1, "Mercado Um", weight
// item 711 of P1): boxes of P1 in stock read by their bare number, the customer's template
// layout 20 (every value it is given, one label per copy), 21 the same without a box number,
// 22 a field-based one, 23 for bone-in meat; usage marks counted in public.marcas.
const char *const kEtiquetas = R"SQL(
insert into quarn_pcp.parametro_codigo_barras (id_parametro_codigo_barras, descricao, campo_chave)
values (2, 'Número da caixa', 11);
insert into quarn_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras,
        coluna_relacionada, posicao, qtd_digitos)
values (2, 'NUMERO_CAIXA', 1, 11);
insert into quarn_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa) values (1, 0);
update quarn_ven.parametros set peso_maximo_expedicao = 10, peso_limite_expedicao = 30,
       peso_minimo_expedicao = 50;
update quarn_ven.produto set dias_validade = 60, emitir_etiqueta = 1;
insert into quarn_ven.linha (id_linha, descricao) values (1, 'Cortes');
update quarn_ven.produto set id_linha = 1;
insert into quarn_pcp.lote_entrada (id_lote_entrada, codigo_empresa, numero_caixa,
       sequencial_produto, codigo_almoxarifado, peso, peso_bruto, quantidade, data_impressa,
       data_producao, data_validade)
select g, 1, '1' || lpad(g::text, 7, '0') || '101', 1, 1, 19.8, 20.8, 1,
       timestamp '2026-03-05 00:00:00', timestamp '2026-03-05 00:00:00', timestamp '2026-05-04 00:00:00'
  from generate_series(1, 20) g;
insert into quarn_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta)
values (20, 'Cliente com caixa', 1, 1,
        'SELECT :NOME_FANTASIA AS NOME, :CODIGO_CLIENTE AS CODIGO, :NUMERO_CAIXA AS CAIXA,
                COALESCE(:CODIGO_PRODUTO, ''nulo'') AS PRODUTO, :SEQUENCIAL_PEDIDO AS PEDIDO,
                :QUANTIDADE_ETIQUETA AS QTD, :ID_LOTE_ENTRADA AS LOTE, :TARA AS TARA,
                :QUANTIDADE_PECAS AS PECAS, TO_CHAR(CAST(:DATA_PRODUCAO AS TIMESTAMP), ''DD/MM/YYYY'') AS DATA,
                G AS COPIA
           FROM GENERATE_SERIES(1, CAST(:QUANTIDADE_ETIQUETA AS INTEGER)) G',
        '^XA^CI28^PW600^LL200^FO10,10^A0N,24,24^FD<<NOME>>|<<CODIGO>>|<<CAIXA>>|<<PRODUTO>>|<<PEDIDO>>|<<QTD>>^FS'
        '^FO10,50^A0N,24,24^FD<<LOTE>>|<<TARA>>|<<PECAS>>|<<DATA>>|<<COPIA>>^FS^XZ'),
       (21, 'Cliente sem caixa', 1, 1,
        'SELECT :NOME_FANTASIA AS NOME, :ID_LOTE_ENTRADA AS LOTE, :TARA AS TARA',
        '^XA^FD<<NOME>>|<<LOTE>>|<<TARA>>^FS^XZ'),
       (23, 'Carne com osso', 1, 1, 'SELECT 1 AS N', '^XA^FDosso^FS^XZ');
insert into quarn_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql)
values (22, 'Cliente em linhas', 1, 0,
        'SELECT :NOME_FANTASIA AS NOME, G AS N FROM GENERATE_SERIES(1, 2) G');
insert into quarn_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem)
values (221, 22, 1), (222, 22, 2);
insert into quarn_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,
                                        conteudo, tamanho, formato)
values (1, 221, 1, 'C', '^XA^FD', '6', null), (2, 221, 2, 'V', 'NOME', '10', null),
       (3, 221, 3, 'C', '^FS', '3', null), (4, 222, 1, 'V', 'N', '1', 'FM0'),
       (5, 222, 2, 'C', '^XZ', '3', null);
update quarn_fin.cliente set layout_etq_cliente_expedicao = 20 where codigo_cliente = 1;
)SQL";

// Every test starts from the station fixture plus kEtiquetas, with the station's printer pointing
// at the in-process TCP listener and application exceptions collected into erros instead of shown.
class EtiquetaClienteTest : public StationTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first, since the statements below use fresh.
        StationTest::SetUp();
        fresh->admin(QString::fromUtf8(kEtiquetas));
        // Installed after the layouts, so every usage mark from here on adds a row to
        // public.marcas.
        apoio::contaMarcasUso(*fresh);
        // the station's printer, as the console hands it over
        fresh->admin(
            QStringLiteral(
                "insert into quarn_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa,"
                " estacao, porta_impressora_1) values (1, 1, 'DOCA01', '%1')")
                .arg(impressora.endereco()));
        // Errors raised while printing end up in erros as their text, so tests can read the
        // messages after the station has moved on.
        data::setExceptionHandler(
            [this](const std::exception &e) { erros.append(data::exceptionText(e)); });
    }
    void TearDown() override
    {
        // Cleared before the base teardown, since the handler's lambda captures this.
        data::setExceptionHandler({});
        StationTest::TearDown();
    }
    // Opens a station with abrir and places its orders grid on order 71, the order the box
    // readings ship into.
    Estacao &naOrdem71()
    {
        Estacao &e = abrir();
        e.gradePedidos().locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 71);
        return e;
    }
    // Builds the number kEtiquetas gave box n: caixa(5) is "1" + "0000005" + "101" = 10000005101,
    // matching '1' || lpad(g, 7, '0') || '101' for g = 5.
    static QString caixa(int n)
    {
        return QLatin1Char('1') + QString::number(n).rightJustified(7, QLatin1Char('0')) +
               QStringLiteral("101");
    }
    QString v(const QString &sql) const { return fresh->adminValue(sql); }
    int marcas() const { return apoio::marcasUso(*fresh); }
    std::vector<QByteArray> impressas(size_t esperadas) { return impressora.impressas(esperadas); }

    // Members are built with the fixture, before SetUp, so the XDG folders are redirected before
    // the station starts.
    apoio::PastasUsuario pastas;
    // Already listening when SetUp writes its address into parametro_balanca.
    apoio::ImpressoraTcp impressora;
    QStringList erros;
};

} // namespace

TEST_F(EtiquetaClienteTest,
       TheLayoutComesFromTheOrdersCustomerElseTheSalesParametersAndBoneInHasItsOwn)
{
    // Each case sets the customer's layout, the sales parameter's layout, the bone-in layout with
    // its rule, and the item classification; "null" is spliced into the SQL as the literal NULL.
    struct Caso
    {
        const char *nome;
        const char *cliente, *venda, *carneOsso;
        int regraCarneOsso;
        const char *classificacao;
        QVariant esperado;
    } casos[] = {
        {"the customer's own wins", "20", "21", "null", 0, "DES", 20},
        {"none of the customer's: the sales parameter's", "null", "21", "null", 0, "DES", 21},
        {"none at all", "null", "null", "null", 0, "DES", QVariant()},
        {"bone-in product, rule on", "20", "21", "23", 1, "CCO", 23},
        {"bone-in product, rule off", "20", "21", "23", 0, "CCO", 20},
        {"bone-in rule on, another product", "20", "21", "23", 1, "DES", 20},
        {"bone-in rule on, no bone-in layout", "null", "21", "null", 1, "CCO", 21},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The first arg fills %1 to %3, the second fills %4 with the rule's number.
        fresh->admin(
            QStringLiteral("update quarn_fin.cliente set layout_etq_cliente_expedicao = %1 where "
                           "codigo_cliente = 1;"
                           "update quarn_ven.parametros set layout_etq_cliente_expedicao = %2,"
                           " layout_cliente_carne_osso = %3, utiliza_layout_carne_osso_exp = %4")
                .arg(QLatin1String(c.cliente), QLatin1String(c.venda), QLatin1String(c.carneOsso))
                .arg(c.regraCarneOsso));
        Estacao &e = naOrdem71();
        // The bone-in layout wins only when the rule is 1, the classification is CCO and a bone-in
        // layout is set; otherwise the customer's layout, then the sales parameter's, and a null
        // QVariant when neither is set.
        EXPECT_EQ(layoutEtiquetaCliente(e, QLatin1String(c.classificacao)), c.esperado);
        // the dialog's choice leaves bone-in aside
        EXPECT_EQ(layoutEtiquetaCliente(e, QLatin1String(c.classificacao), false).toString(),
                  QString::fromLatin1(c.cliente) != u"null" ? QString::fromLatin1(c.cliente)
                  : QString::fromLatin1(c.venda) != u"null" ? QString::fromLatin1(c.venda)
                                                            : QString());
    }
}

TEST_F(EtiquetaClienteTest, ARecordedBoxPrintsItsCustomersLabelWithTheBoxAndTheOrder)
{
    Estacao &e = naOrdem71();
    // With layout 20 on the customer the station prints customer labels, on the port taken from
    // parametro_balanca.
    ASSERT_TRUE(e.imprimeEtiquetaCliente());
    EXPECT_EQ(e.estado.porta_impressora, impressora.endereco());
    // Reading box 5 records it and prints its label within the same reading.
    e.recebeCodigo(caixa(5));
    EXPECT_TRUE(e.ultimaLeitura().gravou) << e.ultimaLeitura().mensagem.toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
    const std::vector<QByteArray> r = impressas(1);
    ASSERT_EQ(r.size(), 1u);
    // Traced through layout 20: name Mercado Um, customer 1, box 10000005101, product P1, order
    // 71, one copy; then lot 5 (the g of that box), tare 0, 1 piece, production date 05/03/2026
    // and copy 1; the CR LF comes from the sending code.
    EXPECT_EQ(
        r[0],
        QByteArray("^XA^CI28^PW600^LL200^FO10,10^A0N,24,24^FDMercado Um|1|10000005101|P1|71|1^FS"
                   "^FO10,50^A0N,24,24^FD5|0|1|05/03/2026|1^FS^XZ\r\n"));
    apoio::guardaAmostra(QStringLiteral("cliente_automatica"), r[0]);
    // One printed label, one usage mark.
    EXPECT_EQ(marcas(), 1);

    // a box of a customer without a label: nothing more printed
    fresh->admin("update quarn_fin.cliente set layout_etq_cliente_expedicao = null");
    Estacao &outra = naOrdem71();
    EXPECT_FALSE(outra.imprimeEtiquetaCliente());
    outra.recebeCodigo(caixa(6));
    EXPECT_TRUE(outra.ultimaLeitura().gravou);
    // Only the closing text arrived, so box 6 sent no label.
    EXPECT_EQ(impressas(0).size(), 0u);
}

TEST_F(EtiquetaClienteTest, ABoxsTemplateLabelReadsItsLayoutOnceAndAsksNothingPerLabelButItsMark)
{
    Estacao &e = naOrdem71();
    CaixaEtiquetaCliente c;
    c.numeroCaixa = caixa(5);
    c.idLoteEntrada = 5;
    c.codigoProduto = QStringLiteral("P1");
    // Counted from right before the call, so only the label's own trips are measured.
    const quint64 antes = e.database().roundTrips();
    EXPECT_FALSE(imprimeEtiquetaClienteDaCaixa(e, c));
    // the product with the layouts and the station's resolution, the data statement, the mark
    EXPECT_EQ(e.database().roundTrips() - antes, 3u);
    EXPECT_EQ(impressas(1).size(), 1u);
    EXPECT_EQ(marcas(), 1);
}

TEST_F(EtiquetaClienteTest, APrintingErrorLeavesTheBoxShippedAndSaysSoAfterTheStationMovedOn)
{
    // Held for the whole test, so the port stays bound and refuses connections.
    const apoio::PortaFechada fechada;
    fresh->admin(QStringLiteral("update quarn_pcp.parametro_balanca set porta_impressora_1 = '%1'")
                     .arg(fechada.endereco()));
    Estacao &e = naOrdem71();
    // The refused connection reaches the test through the exception handler; recebeCodigo itself
    // does not throw.
    e.recebeCodigo(caixa(1));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith("Problemas ao abrir conexão com a porta 127.0.0.1:"))
        << erros[0].toStdString();
    EXPECT_TRUE(erros[0].endsWith("\nErro na impressão da Etiqueta Cliente."))
        << erros[0].toStdString();
    // the box stays shipped and the station goes on with the next one
    EXPECT_EQ(
        v("select count(*) from quarn_ven.item_pedido_lote where sequencial_item_pedido = 711"),
        "1");
    // The box counts although its label failed.
    EXPECT_EQ(e.estado.contador_caixas, 1);
    e.recebeCodigo(caixa(2));
    EXPECT_EQ(
        v("select count(*) from quarn_ven.item_pedido_lote where sequencial_item_pedido = 711"),
        "2");
    // The second refused print adds a second message, and with nothing printed no usage mark
    // exists.
    EXPECT_EQ(erros.size(), 2);
    EXPECT_EQ(marcas(), 0);

    // an inactive layout is a printing error too, said with the layout's own words
    fresh->admin(
        QStringLiteral("update quarn_ven.layout_exp set ativo = 0 where id_layout_exp = 20;"
                       "update quarn_pcp.parametro_balanca set porta_impressora_1 = '%1'")
            .arg(impressora.endereco()));
    // A new station takes the port that points back at the listener.
    Estacao &f = naOrdem71();
    f.recebeCodigo(caixa(3));
    ASSERT_EQ(erros.size(), 3);
    EXPECT_EQ(erros[2],
              "O Layout de etiqueta (20) parametrizado nos Parâmetros de Venda, está \"Inativo\"!\n"
              "Erro na impressão da Etiqueta Cliente.");
    EXPECT_EQ(
        v("select count(*) from quarn_ven.item_pedido_lote where sequencial_item_pedido = 711"),
        "3");
    // Only the closing text arrived: the inactive layout stopped the print before anything was
    // sent.
    EXPECT_EQ(impressas(0).size(), 0u);
}

TEST_F(EtiquetaClienteTest, OnlyTheFirstBoxOfAMultipleLabelReadingPrintsTheLabel)
{
    Estacao &e = naOrdem71();
    // Set after opening, so it applies to this reading and the dialog request below.
    e.estado.EtiquetaClienteUnica = true;
    e.recebeCodigo(caixa(7));
    EXPECT_TRUE(e.ultimaLeitura().gravou);
    // Box 7 again, through the dialog, two copies.
    PedidoDialogoEtiqueta pedido{true, caixa(7), 2};
    imprimeEtiquetaClienteDialogo(e, pedido);
    // Building from the same request also yields no label.
    EXPECT_TRUE(montaEtiquetaCliente(e, parametrosDialogoEtiqueta(e, pedido)).etiquetas.empty());
    EXPECT_EQ(impressas(0).size(), 0u);
    EXPECT_EQ(marcas(), 0);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

TEST_F(EtiquetaClienteTest, TheDialogFindsTheBoxInTheOrderAndPrintsTheCopiesAskedFor)
{
    fresh->admin("update quarn_fin.cliente set layout_etq_cliente_expedicao = null where "
                 "codigo_cliente = 1");
    Estacao &e = naOrdem71();
    e.estado.EtiquetaClienteUnica = false;
    e.recebeCodigo(caixa(8)); // shipped without a label: the customer had none yet
    ASSERT_TRUE(e.ultimaLeitura().gravou);
    // The layout is set and the tare changed only after the box shipped, so the dialog must take
    // these from the recorded box.
    fresh->admin(
        "update quarn_fin.cliente set layout_etq_cliente_expedicao = 20 where codigo_cliente = 1;"
        "update quarn_ven.item_pedido_lote set tara = 1.5 where numero_caixa = '10000008101'");
    Estacao &d = naOrdem71();
    // Layout 20 uses :NUMERO_CAIXA, so the dialog asks for a box.
    EXPECT_TRUE(layoutPedeNumeroCaixa(d));

    // A number of spaces only counts as none.
    PedidoDialogoEtiqueta vazio{true, QStringLiteral("  "), 1};
    try {
        imprimeEtiquetaClienteDialogo(d, vazio);
        ADD_FAILURE() << "printed without a number";
    } catch (const data::AppError &x) {
        EXPECT_EQ(x.message(),
                  "Informe o NÚMERO DA ETIQUETA\nErro na impressão da Etiqueta Cliente.");
    }
    PedidoDialogoEtiqueta outra{true, caixa(9), 1}; // in stock, not shipped in this order
    try {
        imprimeEtiquetaClienteDialogo(d, outra);
        ADD_FAILURE() << "printed a box of no order";
    } catch (const data::AppError &x) {
        EXPECT_EQ(x.message(),
                  "Etiqueta não localizada! Não Foi expedida neste pedido. Verifique!\n"
                  "Erro na impressão da Etiqueta Cliente.");
        // The failed lookup also clears the request's box number.
        EXPECT_EQ(outra.numeroCaixa, "");
    }

    // the preview is the first label as it will print, and sends nothing
    PedidoDialogoEtiqueta pedido{true, caixa(8), 3};
    // Building the parameters and the labels alone prints nothing and sets no mark.
    const EtiquetaClienteMontada previa =
        montaEtiquetaCliente(d, parametrosDialogoEtiqueta(d, pedido));
    ASSERT_EQ(previa.etiquetas.size(), 3u);
    EXPECT_EQ(marcas(), 0);
    imprimeEtiquetaClienteDialogo(d, pedido);
    const std::vector<QByteArray> r = impressas(3);
    ASSERT_EQ(r.size(), 3u);
    // One label per copy: QTD is 3, tare 1.5 prints as 1,5, pieces 0, and COPIA runs 1 to 3 from
    // GENERATE_SERIES.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r[size_t(i)],
                  QStringLiteral(
                      "^XA^CI28^PW600^LL200^FO10,10^A0N,24,24^FDMercado Um|1|10000008101|P1|71|3^FS"
                      "^FO10,50^A0N,24,24^FD8|1,5|0|05/03/2026|%1^FS^XZ\r\n")
                      .arg(i + 1)
                      .toUtf8());
    // The preview text plus the sender's CR LF equals the first printed label.
    EXPECT_EQ(previa.etiquetas[0].texto.toUtf8() + "\r\n", r[0]);
    // Three usage marks for the three printed labels.
    EXPECT_EQ(marcas(), 3);

    // a layout that does not ask for the box: no box is looked for, and it prints
    fresh->admin(
        "update quarn_fin.cliente set layout_etq_cliente_expedicao = 21 where codigo_cliente = 1");
    Estacao &s = naOrdem71();
    EXPECT_FALSE(layoutPedeNumeroCaixa(s));
    // Layout 21 takes only name, lot and tare, so a request without a box number is accepted.
    PedidoDialogoEtiqueta semCaixa{false, {}, 1};
    imprimeEtiquetaClienteDialogo(s, semCaixa);
    EXPECT_EQ(impressas(1).size(), 1u);
}

TEST_F(EtiquetaClienteTest, AnEmptyProductCodeIsBoundAsNull)
{
    Estacao &e = naOrdem71();
    ParametrosEtiquetaCliente p;
    p.pNomeFantasia = QStringLiteral("X");
    p.pQuantidadeEtiqueta = QStringLiteral("1");
    // Only name and quantity are set, so customer and box come out empty and the empty product
    // code reaches COALESCE as null: the text holds X|||nulo|.
    EXPECT_TRUE(montaEtiquetaCliente(e, p).etiquetas.at(0).texto.contains("||nulo|"));
    p.pCodigoProduto = QStringLiteral("P2");
    // A product code passes through unchanged: X|||P2|.
    EXPECT_TRUE(montaEtiquetaCliente(e, p).etiquetas.at(0).texto.contains("||P2|"));
}

TEST_F(EtiquetaClienteTest, AFieldBasedCustomerLayoutGoesOutAsOneJob)
{
    fresh->admin(
        "update quarn_fin.cliente set layout_etq_cliente_expedicao = 22 where codigo_cliente = 1");
    Estacao &e = naOrdem71();
    e.recebeCodigo(caixa(10));
    EXPECT_TRUE(e.ultimaLeitura().gravou);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
    const std::vector<QByteArray> r = impressas(1);
    ASSERT_EQ(r.size(), 1u);
    // Layout 22's query gives two rows. For each row, record 221 writes ^XA^FD, the name (10
    // characters, its field's size) and ^FS, and record 222 writes the row's N formatted FM0 then
    // ^XZ; each record ends in CR LF and both rows go out over one connection.
    EXPECT_EQ(r[0], "^XA^FDMercado Um^FS\r\n1^XZ\r\n^XA^FDMercado Um^FS\r\n2^XZ\r\n");
    // One job, one usage mark.
    EXPECT_EQ(marcas(), 1);
}

TEST_F(EtiquetaClienteTest, TheConsolesPortIsTheStationsUnlessTheOperatorChoseAnother)
{
    // With no operator choice the console's port is the one in parametro_balanca.
    EXPECT_EQ(contexto().porta_impressora, impressora.endereco());
    // The operator's choice overrides the station row, both for the console and for a station
    // opened afterwards.
    impressao::gravaPortaEstacao(QStringLiteral("zebra_doca1"));
    EXPECT_EQ(contexto().porta_impressora, "zebra_doca1");
    EXPECT_EQ(abrir().estado.porta_impressora, "zebra_doca1");
    // The port reads empty only once both the station row and the F_ExpedicaoNovo group of the
    // ports file are gone.
    fresh->admin("delete from quarn_pcp.parametro_balanca");
    QSettings(impressao::arquivoPortas(), QSettings::IniFormat)
        .remove(QStringLiteral("F_ExpedicaoNovo"));
    EXPECT_EQ(contexto().porta_impressora, "");
}

TEST_F(EtiquetaClienteTest, TheDialogShowsThePreviewAndThePrinterDialogRemembersThePort)
{
    fresh->admin(
        "update quarn_fin.cliente set layout_etq_cliente_expedicao = 21 where codigo_cliente = 1");
    Estacao &e = naOrdem71();
    {
        // Each window lives in its own block and is destroyed before the next opens; layout 21 has
        // no box field, so the number edit stays hidden.
        TF_ExpedicaoNovoImprimeEtiquetaCliente janela(e);
        janela.show();
        QApplication::processEvents();
        EXPECT_FALSE(janela.edtNumeroEtiqueta->isVisibleTo(&janela));
        // Layout 21's preview with lot and tare 0; showing it sets no mark.
        EXPECT_EQ(janela.memoPrevia->toPlainText(), "^XA^FDMercado Um|0|0^FS^XZ");
        EXPECT_EQ(marcas(), 0);
        // OK prints exactly one label.
        janela.B_OKClick();
        EXPECT_EQ(impressas(1).size(), 1u);
    }
    {
        TF_ExpedicaoNovoDetalheImpressora janela(e, nullptr);
        janela.show();
        QApplication::processEvents();
        EXPECT_EQ(janela.ComboBox1->currentText(), impressora.endereco());
        // The station's port changes as soon as the combo text does, while the remembered port is
        // written only on close.
        janela.ComboBox1->setCurrentText(QStringLiteral("zebra_doca2"));
        EXPECT_EQ(e.estado.porta_impressora, "zebra_doca2"); // the next label goes there
        EXPECT_EQ(impressao::lePortaEstacao({}), "");        // remembered when it closes
        janela.close();
        EXPECT_EQ(impressao::lePortaEstacao({}), "zebra_doca2");
    }
}

namespace {
// The plant's box label layout (30) on P1's material: two records of three constants and the
// label's barcode; the station's line with its factory code.
const char *const kEtiquetaCaixa = R"SQL(
insert into quarn_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout)
values (30, 'Caixa', 1, 0);
insert into quarn_mat.material (codigo_material, descricao, id_layout_exp) values ('M1', 'Picanha', 30);
update quarn_ven.produto set codigo_material = 'M1', codigo_barra = '0101' where sequencial_produto = 1;
insert into quarn_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem)
values (301, 30, 1), (302, 30, 2);
insert into quarn_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,
                                        conteudo, tamanho)
values (31, 301, 1, 'C', '^XA', '3'), (32, 301, 2, 'C', '^FO9,9', '6'), (33, 301, 3, 'C', '^FDa', '4'),
       (34, 302, 1, 'C', '^FS', '3'), (35, 302, 2, 'C', '^FDb^FS', '7'), (36, 302, 3, 'C', '^XZ', '5');
insert into quarn_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo,
                                      codigo_fabrica)
values (1, 1, 'Tendal 1', 'T', 7), (2, 1, 'Tendal 2', 'T', null);
)SQL";
} // namespace

TEST_F(EtiquetaClienteTest, TheBoxLabelFileFollowsTheMaterialsLayoutAndCarriesTheBoxsBarcode)
{
    // Adds layout 30, material M1, the product's barcode and two production lines on top of the
    // customer labels.
    fresh->admin(QString::fromUtf8(kEtiquetaCaixa));
    Estacao &e = naOrdem71();
    PedidoEtiquetaCaixa pedido;
    pedido.codigoProduto = QStringLiteral("P1");
    pedido.numeroCaixa = QStringLiteral("123");
    pedido.idLinhaProducao = 1;
    pedido.valores = {
        {QStringLiteral("PESO"), 12.345},
        {QStringLiteral("DATA_PRODUCAO"), QDateTime(QDate(2026, 3, 7), QTime(0, 0), Qt::UTC)}};
    EtiquetaCaixa r = montaEtiquetaCaixa(e, pedido);
    ASSERT_TRUE(r.impressa) << operador.mensagens.join(u'|').toStdString();
    EXPECT_EQ(r.numeroEtiqueta, "00000123007");
    // After the label number come the product's barcode 0101, the weight 12.345 as 0012345 and the
    // production date 2026-03-07 as 260307.
    EXPECT_EQ(r.codigoBarra, "00000123"
                             "007"
                             "0101"
                             "0012345"
                             "3"
                             "260307"
                             "00");
    // The label file lands under the test's user folders.
    EXPECT_TRUE(r.arquivo.startsWith(pastas.caminho())) << r.arquivo.toStdString();
    QFile f(r.arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One file line per layout record, each ending in CR LF: ^XA ^FO9,9 ^FDa, then ^FS ^FDb^FS
    // ^XZ.
    EXPECT_EQ(f.readAll(), "^XA^FO9,9^FDa\r\n^FS^FDb^FS^XZ\r\n");
    f.close();

    // to the printer: the lines joined, one line break
    pastas.permitePasta(pastas.caminho() + QStringLiteral("/dev"));
    QDir().mkpath(pastas.caminho() + QStringLiteral("/dev"));
    const QString dispositivo = pastas.caminho() + QStringLiteral("/dev/lp");
    QFile(dispositivo).open(QIODevice::WriteOnly);
    e.estado.porta_impressora = dispositivo;
    imprimeEtiquetaCaixa(e, r);
    QFile saida(dispositivo);
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    // Sent to the printer, the record lines are joined and a single CR LF closes them.
    EXPECT_EQ(saida.readAll(), "^XA^FO9,9^FDa^FS^FDb^FS^XZ\r\n");
    // Printing the box label marks its layout once.
    EXPECT_EQ(marcas(), 1);
    apoio::guardaAmostra(QStringLiteral("arquivo_caixa"), "^XA^FO9,9^FDa^FS^FDb^FS^XZ");
    // nothing while the station says so
    e.estado.vNaoImprimirEtiqueta = true;
    // With vNaoImprimirEtiqueta set, nothing is written and the call returns 0.
    EXPECT_EQ(enviaArquivoImpressora(e, r.arquivo, dispositivo), 0);
    e.estado.vNaoImprimirEtiqueta = false;
    saida.seek(0);
    // Still 28 bytes, 26 of label plus CR LF, so the skipped send appended nothing.
    EXPECT_EQ(saida.readAll().size(), 28);
    // a port that takes nothing: told, never raised
    operador.perguntas.clear();
    // operador.perguntas was cleared just before, so the count holds only this call's question.
    EXPECT_NE(enviaArquivoImpressora(e, r.arquivo, QStringLiteral("/etc/passwd")), 0);
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_TRUE(operador.perguntas[0].texto.startsWith(
        "Problemas ao abrir conexão com a porta /etc/passwd"));

    // "Imprimir Etiqueta" unticked: no file, the code still comes from the label data
    pedido.imprimirEtiqueta = false;
    // With no file built, the number given here replaces the one built from box and factory code:
    // 00000124007 leads the barcode.
    pedido.numeroEtiqueta = QStringLiteral("00000124007");
    r = montaEtiquetaCaixa(e, pedido);
    EXPECT_TRUE(r.impressa);
    EXPECT_TRUE(r.arquivo.isEmpty());
    EXPECT_EQ(r.codigoBarra, "00000124"
                             "007"
                             "0101"
                             "0012345"
                             "3"
                             "260307"
                             "00");
}

TEST_F(EtiquetaClienteTest, ABoxLabelThatCannotBeBuiltIsToldAndNotPrinted)
{
    fresh->admin(QString::fromUtf8(kEtiquetaCaixa));
    Estacao &e = naOrdem71();
    PedidoEtiquetaCaixa pedido;
    pedido.codigoProduto = QStringLiteral("P1");
    pedido.numeroCaixa = QStringLiteral("1");
    pedido.valores = {{QStringLiteral("PESO"), 1.0}};
    // The cases run in order on one database: the second deactivates layout 30 and the third
    // reactivates it before breaking field 32's size.
    struct Caso
    {
        const char *nome, *preparo;
        QVariant linha;
        const char *mensagem;
    } casos[] = {
        {"a line without its factory code", "", 2,
         "\r\nÉ necessário parametrizar o Código de Fábrica no Cadastro de Linha de Produção "
         "(Linha: Tendal 2)! "},
        {"an inactive layout", "update quarn_ven.layout_exp set ativo = 0 where id_layout_exp = 30",
         1,
         "O Layout (30) parametrizado no Material, encontra-se \"Inativo\", alterar o Layout no "
         "cadastro de Materiais!"},
        {"a field that cannot be built",
         "update quarn_ven.layout_exp set ativo = 1 where id_layout_exp = 30;"
         "update quarn_ven.layout_exp_campo set tamanho = 'x' where id_layout_exp_campo = 32",
         1, "Erro ao formatar Etiqueta! Verifique Lay-Out de Exportação : 30 - Caixa!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // An empty preparo runs nothing.
        if (*c.preparo)
            fresh->admin(QString::fromUtf8(c.preparo));
        operador.perguntas.clear();
        pedido.idLinhaProducao = c.linha;
        const EtiquetaCaixa r = montaEtiquetaCaixa(e, pedido);
        // Each failure leaves no printed label, no file and exactly one question carrying the
        // case's message.
        EXPECT_FALSE(r.impressa);
        EXPECT_TRUE(r.arquivo.isEmpty());
        ASSERT_EQ(operador.perguntas.size(), 1u);
        EXPECT_EQ(operador.perguntas[0].texto, QString::fromUtf8(c.mensagem));
    }
    // with the original error in a box of its own
    EXPECT_TRUE(operador.mensagens.last().startsWith("Erro original : "))
        << operador.mensagens.join(u'|').toStdString();
}
