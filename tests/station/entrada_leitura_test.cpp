// The ways a code reaches the station against the real server: the reading field, the
// serial scanner's path (which Ctrl+Shift+E and the unattended station take), the manual
// reading and the pallets, each with its own checks before the box routine.

#include "db_error.h"
#include "detalhe_itens.h"
#include "entrada_leitura.h"
#include "leitura_fixture.h"
#include "pesagem_estacao.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace station;

// Checks that a label longer than a box code still ships its box on both input paths. The field's
// reading keeps the full text as its code, but the box shipped is the one named by the label's
// start. The serial path also accepts lower-case letters, surrounding blanks and a trailing
// carriage return. Neither path may put a question to the operator.
TEST_F(EntradaTest, AFullLabelIsCutToItsBoxNumberBeforeTheItemAndTheRoutine)
{
    Estacao &e = naOrdem71();
    // the reading field
    e.entrada().EditCodBarraExit(caixa(1) + QStringLiteral("123456789"));
    // The operator's question texts are joined into the failure output, so a refused box shows why
    // it did not ship.
    EXPECT_TRUE(e.ultimaLeitura().gravou) << textos().join(" | ").toStdString();
    EXPECT_TRUE(expedida(caixa(1)));
    // The recorded code is the text exactly as read, nine extra characters included, not the box
    // number it was cut to.
    EXPECT_EQ(e.ultimaLeitura().codigo, caixa(1) + QStringLiteral("123456789"));
    // the serial scanner's path, read in lower case and with blanks around it
    e.recebeCodigo(QStringLiteral("  ") + caixa(2) + QStringLiteral("abcdefghi \r"));
    EXPECT_TRUE(e.ultimaLeitura().gravou) << textos().join(" | ").toStdString();
    EXPECT_TRUE(expedida(caixa(2)));
    // Two distinct boxes give two shipments, so the second reading neither repeated nor replaced
    // the first.
    EXPECT_EQ(caixasExpedidas(), 2);
    EXPECT_TRUE(operador.perguntas.empty()) << textos().join(" | ").toStdString();
}

// Counts database round trips for one ordinary box on the serial path and on the reading field,
// and requires the same cost of three on each. The counters are differenced around each call, so
// only that call's trips count.
TEST_F(EntradaTest, AnOrdinaryBoxCostsTheSameRoundTripsOnEveryPath)
{
    Estacao &e = naOrdem71();
    e.recebeCodigo(caixa(1)); // warm: the first reading reads the same as the others
    // The first reading has already run, so any one-time loading it does falls outside the
    // measured window.
    quint64 antes = db->roundTrips();
    e.recebeCodigo(caixa(2));
    const quint64 serial = db->roundTrips() - antes;
    antes = db->roundTrips();
    e.entrada().EditCodBarraExit(caixa(3));
    const quint64 teclado = db->roundTrips() - antes;
    // This is asserted before the counts are compared, because a refused box may cost fewer trips
    // and would look like a cheap reading.
    ASSERT_EQ(caixasExpedidas(), 3) << textos().join(" | ").toStdString();
    // the entry path's checks travel in one round trip with the item's lookup
    EXPECT_EQ(serial, 3u);
    EXPECT_EQ(teclado, 3u);
}

// A code starting with a lower-case 'p' ticks the pallet box and is read as a pallet. This holds
// even when the pallet is refused, as p999 is here, with "Pallet inválido !" in font 28. The spy
// records every emission of leituraDePalletsMarcada in order, so two marks, true then false, show
// the box was toggled exactly twice.
TEST_F(EntradaTest, ThePalletBoxFollowsTheCode)
{
    Estacao &e = naOrdem71();
    QSignalSpy marcas(&e.entrada(), &EntradaLeitura::leituraDePalletsMarcada);
    e.recebeCodigo(QStringLiteral("p999"));
    EXPECT_TRUE(e.leituraDePallets());
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_EQ(operador.perguntas[0].texto, "Pallet inválido !");
    EXPECT_EQ(operador.perguntas[0].tamanhoFonte, 28);
    // a box code while the box is ticked unticks it and is read as a box
    e.recebeCodigo(caixa(1));
    EXPECT_FALSE(e.leituraDePallets());
    EXPECT_TRUE(expedida(caixa(1)));
    // Two emissions only: one for ticking on the pallet code and one for unticking on the box
    // code.
    ASSERT_EQ(marcas.size(), 2);
    EXPECT_TRUE(marcas[0][0].toBool());
    EXPECT_FALSE(marcas[1][0].toBool());
}

// A pallet read through the field ships all three of its boxes (11, 12 and 13) and records "P10"
// itself as the reading's code.
TEST_F(EntradaTest, APalletShipsEveryBoxOnceTheyAllPassTheCheck)
{
    Estacao &e = naOrdem71();
    const quint64 antes = db->roundTrips();
    e.entrada().EditCodBarraExit(QStringLiteral("P10"));
    const quint64 gastos = db->roundTrips() - antes;
    EXPECT_TRUE(e.ultimaLeitura().gravou);
    EXPECT_EQ(e.ultimaLeitura().codigo, "P10");
    for (int n : {11, 12, 13})
        EXPECT_TRUE(expedida(caixa(n))) << n;
    EXPECT_EQ(caixasExpedidas(), 3);
    EXPECT_TRUE(operador.perguntas.empty()) << textos().join(" | ").toStdString();
    // a fixed cost per box: the check and the box routine, nothing per box of the romaneio
    EXPECT_LE(gastos, 2u + 3u * 4u);
}

// Blocks box 12 of pallet 10 and reads the pallet through the serial path, in two cases. When
// block-history rows exist, the message names the sector and reason taken from them (CQ-Qualidade,
// 7-Embalagem). Without history, the message speaks of the production block instead. Both messages
// use font 20 in the long style.
TEST_F(EntradaTest, ABlockedBoxStopsThePalletBeforeAnythingShips)
{
    struct Caso
    {
        bool historico;
        const char *mensagem;
    };
    const Caso casos[] = {
        {true, "Operação não permitida! Existem etiquetas bloqueadas pelo Setor: CQ-Qualidade! "
               "Pelo motivo: 7-Embalagem dentro deste Pallet! Verifique!"},
        {false, "Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio "
                "Produção dentro deste Pallet! Verifique!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.historico ? "with its block history" : "without history");
        // The data is reset before the block is applied, so the history rows of the first case
        // cannot reach the second.
        reinicia();
        fresh->admin("update quarn_pcp.lote_entrada set bloqueado = 1 where id_lote_entrada = 12");
        if (c.historico)
            fresh->admin(R"(insert into quarn_pcp.setor_bloqueio values (1, 'CQ', 'Qualidade');
                            insert into quarn_pcp.motivo_bloqueio values (1, '7', 'Embalagem');
                            insert into quarn_pcp.hist_bloqueio_lote_entrada (id_lote_entrada,
                                   bloqueado, id_setor_bloqueio, id_motivo_bloqueio)
                            values (12, 1, 1, 1);)");
        // A fresh operator script drops the questions recorded in the previous case before the
        // station is opened again.
        operador = OperadorRoteiro();
        Estacao &e = naOrdem71();
        e.recebeCodigo(QStringLiteral("P10"));
        EXPECT_FALSE(e.ultimaLeitura().gravou);
        // No box shipped, although only box 12 is blocked: the check covers the whole pallet
        // before any box routine runs.
        EXPECT_EQ(caixasExpedidas(), 0);
        ASSERT_EQ(operador.perguntas.size(), 1u) << textos().join(" | ").toStdString();
        EXPECT_EQ(operador.perguntas[0].texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(operador.perguntas[0].tamanhoFonte, 20);
        EXPECT_TRUE(operador.perguntas[0].estiloLongo);
    }
}

// Box 12 is cancelled. This passes the pallet's check but not the box routine, so boxes 11 and 13
// still ship and the reading counts as recorded. The operator first sees the routine's own refusal
// for box 12, then a summary: "2 de 3" shipped, naming the box left behind. That summary also
// becomes the reading's message.
TEST_F(EntradaTest, APalletBoxTheRoutineRefusesIsReportedAndTheOthersShip)
{
    // the check pass does not look at cancelled boxes; the box routine does
    fresh->admin("update quarn_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 12");
    Estacao &e = naOrdem71();
    e.recebeCodigo(QStringLiteral("P10"));
    EXPECT_TRUE(expedida(caixa(11)));
    EXPECT_FALSE(expedida(caixa(12)));
    EXPECT_TRUE(expedida(caixa(13)));
    EXPECT_TRUE(e.ultimaLeitura().gravou);
    ASSERT_EQ(operador.perguntas.size(), 2u) << textos().join(" | ").toStdString();
    EXPECT_TRUE(operador.perguntas[0].texto.startsWith("Esta etiqueta está cancelada"));
    EXPECT_EQ(operador.perguntas[1].texto,
              "Pallet 10: 2 de 3 caixas expedidas. Não foram expedidas: " + caixa(12));
    EXPECT_EQ(e.ultimaLeitura().mensagem, operador.perguntas[1].texto);
}

// Each case makes at most one change to the data, reads a code through the field, and expects a
// refusal with nothing shipped and exactly the listed messages. The cases cover: a non-numeric
// number, a pallet that does not exist, a pallet inserted bare with no boxes, a product configured
// to move without labels, a box whose product is not on the order, and an inspection-service
// number restricted for customer 1.
TEST_F(EntradaTest, ThePalletCheckPassRefusesWithoutShippingAnything)
{
    struct Caso
    {
        const char *nome;
        const char *sql;
        const char *codigo;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"a code that is no pallet number", "", "PABC", {"Pallet inválido !"}},
        {"a pallet that does not exist", "", "P77", {"Pallet inválido !"}},
        {"a pallet without boxes",
         "insert into quarn_pcp.pallet (id_pallet, codigo_empresa) values (11, 1)",
         "P11",
         {"Pallet Vazio !"}},
        {"a product shipped without labels",
         "update quarn_ven.produto set movimentacao_producao = 'A', forma_movimentacao = 'S' "
         "where sequencial_produto = 1",
         "P10",
         {"O produto P1 contido no Pallet esta parametrizado com Forma de Movimentação Sem "
          "Código de Barras, o Pallet não pode ser expedido."}},
        {"a box of a product outside the order",
         "update quarn_pcp.lote_entrada set sequencial_produto = 4 where id_lote_entrada = 13",
         "P10",
         {"O produto C4 - Traseiro com osso não Pertence a este Pedido"}},
        {"a box the inspection service may not send to this customer",
         "update quarn_pcp.lote_entrada set codigo_sif = '4507' where id_lote_entrada = 11;"
         "insert into quarn_ven.restricao_sif_cliente (codigo_sif, codigo_cliente) values ('4507', "
         "1)",
         "P10",
         {"Não é permitido enviar produtos do SIF 4507 para o cliente 1 - Mercado Um!"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        // An empty SQL string means the case needs no change; only its first character is tested.
        if (*c.sql)
            fresh->admin(QString::fromUtf8(c.sql));
        operador = OperadorRoteiro();
        Estacao &e = naOrdem71();
        e.entrada().EditCodBarraExit(QString::fromUtf8(c.codigo));
        EXPECT_FALSE(e.ultimaLeitura().gravou);
        EXPECT_EQ(caixasExpedidas(), 0);
        // Comparing the whole list also proves that each refusal produces one message and no more.
        EXPECT_EQ(textos(), c.mensagens);
    }
}

// Box 1 sits at an address in chamber 1, and box 3 at one in chamber 2. Product 1 needs 24 hours
// before sale, but box 2 was printed only 2 hours ago. Box 1 therefore meets the chamber refusal
// and box 2 the release-time refusal, through the field and the scanner alike. Box 3 is in the
// other chamber and was printed long enough ago, so it ships.
TEST_F(EntradaTest, TheProductionBlockRefusesAtTheFieldAndAtTheScanner)
{
    fresh->admin(
        R"(insert into quarn_mat.camara values (1, 1, 'Quarentena', 0), (2, 1, 'Expedição', 1);
                    insert into quarn_mat.endereco_almoxarifado values (1, 1, 'Q1', 1), (2, 1, 'E1', 2);
                    update quarn_pcp.lote_entrada set id_endereco_almoxarifado = 1 where id_lote_entrada = 1;
                    update quarn_pcp.lote_entrada set id_endereco_almoxarifado = 2 where id_lote_entrada = 3;
                    update quarn_ven.produto set tempo_liberacao_venda = 24 where sequencial_produto = 1;
                    update quarn_pcp.lote_entrada set data_impressa = localtimestamp - interval '2 hours'
                     where id_lote_entrada = 2;)");
    const QString camara =
        "Esta etiqueta não pode ser expedida, pois está endereçada em uma câmara "
        "marcada como \"Não disponível para venda\". Verifique Cadastro de Camara!";
    const QString tempo = "Esta etiqueta não pode ser expedida, pois não atingiu o tempo de "
                          "liberação para venda (Bloqueio Produção). Verifique o cadastro de "
                          "produtos, aba Informações Complementares/Produção!";
    Estacao &e = naOrdem71();
    // The station is opened once. Only the recorded questions are cleared between the field pass
    // and the scanner pass, so each pass must produce both refusals on its own.
    for (bool teclado : {true, false}) {
        SCOPED_TRACE(teclado ? "reading field" : "serial scanner");
        operador.perguntas.clear();
        const auto le = [&](const QString &c) {
            if (teclado)
                e.entrada().EditCodBarraExit(c);
            else
                e.recebeCodigo(c);
        };
        le(caixa(1));
        le(caixa(2) + QStringLiteral("XXXXXXXXX")); // cut to its box number first
        // Both refusals, in reading order, use font 18 in the long style.
        EXPECT_EQ(textos(), (QStringList{camara, tempo}));
        for (const Pergunta &p : operador.perguntas) {
            EXPECT_EQ(p.tamanhoFonte, 18);
            EXPECT_TRUE(p.estiloLongo);
        }
        // Neither pass shipped a box.
        EXPECT_EQ(caixasExpedidas(), 0);
    }
    // a box in a chamber open for sale, long produced, ships
    e.recebeCodigo(caixa(3));
    EXPECT_TRUE(expedida(caixa(3))) << textos().join(" | ").toStdString();
    // validaBloqueioProducao returns 1 for the chamber refusal (box 1), 2 for the release time
    // (box 2), and 0 when neither applies (box 4).
    EXPECT_EQ(e.entrada().validaBloqueioProducao(caixa(1)), 1);
    EXPECT_EQ(e.entrada().validaBloqueioProducao(caixa(2)), 2);
    EXPECT_EQ(e.entrada().validaBloqueioProducao(caixa(4)), 0);
}

// A "G" code typed into the field is refused as a rack label that needs the scale option. The
// serial path treats the same code as a length without a barcode layout. Lengths with no layout
// are refused with the code's length after "Chave:". For example, "G123" read by the scanner gives
// "Chave: 4", and the 15-digit code gives "Chave: 15".
TEST_F(EntradaTest, TheReaderFlowRefusesRacksAndLengthsWithoutLayout)
{
    Estacao &e = naOrdem71();
    struct Caso
    {
        bool teclado;
        const char *codigo;
        QStringList mensagens;
    };
    // The %1 is filled with the code's character count, and "Campo:" stays empty.
    const QString semLayout = "É necessário parametrizar o Código de Barras no Parâmetros de "
                              "Código de Barra !\rChave: %1\rCampo: ";
    const Caso casos[] = {
        {true, "G123", {"Para ler Etiqueta de Gancheira é Necessário informar a Opção Balança!"}},
        // the serial path has no word of its own for a rack: its length has no layout
        {false, "G123", {semLayout.arg(4)}},
        {true, "12345", {semLayout.arg(5)}},
        {false, "123456789012345", {semLayout.arg(15)}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.teclado ? "field " : "scanner ") + c.codigo);
        // Only the questions are cleared between cases. The station stays open across all four
        // codes.
        operador.perguntas.clear();
        if (c.teclado)
            e.entrada().EditCodBarraExit(QString::fromUtf8(c.codigo));
        else
            e.recebeCodigo(QString::fromUtf8(c.codigo));
        EXPECT_EQ(textos(), c.mensagens);
        // Every one of these refusals uses font 19 in the long style.
        EXPECT_EQ(operador.perguntas[0].tamanhoFonte, 19);
        EXPECT_TRUE(operador.perguntas[0].estiloLongo);
        EXPECT_FALSE(e.ultimaLeitura().gravou);
    }
    // Checked once after all cases: no refusal shipped a box along the way.
    EXPECT_EQ(caixasExpedidas(), 0);
}

// A null string, spaces, a lone carriage return, and a NUL followed by tab and space are all
// treated as no reading. The round-trip counter is unchanged, so none of them reached the
// database, and none produced the layout refusal for a length of zero.
TEST_F(EntradaTest, ABlankPacketIsNoReading)
{
    Estacao &e = naOrdem71();
    const quint64 antes = db->roundTrips();
    for (const QString &p : {QString(), QStringLiteral("   "), QStringLiteral("\r"),
                             QString(QChar(0)) + QStringLiteral("\t ")})
        e.recebeCodigo(p);
    // no "Chave: 0", nothing read
    EXPECT_TRUE(operador.perguntas.empty()) << textos().join(" | ").toStdString();
    EXPECT_EQ(db->roundTrips(), antes);
}

TEST_F(EntradaTest, TheManualReadingShipsRefusesOrLeavesTheLabelLessShipment)
{
    // a label-less product's shipment recorded by its lot id
    fresh->admin(
        R"(update quarn_ven.produto set movimentacao_producao = 'A', forma_movimentacao = 'S'
                     where sequencial_produto = 2;
                    insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, id_lote, numero_caixa,
                           peso, quantidade, sequencial_produto)
                    values (722, 'L77', 'L77', 4, 1, 2);)");
    Estacao &e = naOrdem71();
    // a code whose length has no layout and no label-less shipment
    e.entrada().ExecutaLeituraManual(QStringLiteral("ABC"));
    // "ABC" is refused with the layout message for length 3, the same one the field and scanner
    // give.
    EXPECT_EQ(textos(), (QStringList{"É necessário parametrizar o Código de Barras no Parâmetros "
                                     "de Código de Barra !\rChave: 3\rCampo: "}));
    // the label-less shipment's lot: reversing it is not in this version, nothing changes
    operador.perguntas.clear();
    // The lot id of a label-less shipment is recognised, but only answered with a "not available"
    // message; the lot's row in item_pedido_lote is still there afterwards.
    e.entrada().ExecutaLeituraManual(QStringLiteral("L77"));
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_TRUE(operador.perguntas[0].texto.contains("não está disponível"));
    EXPECT_EQ(v("select count(*) from quarn_ven.item_pedido_lote where id_lote = 'L77'"), "1");
    // a box code with its layout goes straight to the box routine
    operador.perguntas.clear();
    e.entrada().ExecutaLeituraManual(caixa(5));
    EXPECT_TRUE(expedida(caixa(5))) << textos().join(" | ").toStdString();
    // After a manual box reading, CodBarra is left empty and the stabilised net weight stays 0, so
    // no weighing was involved.
    EXPECT_TRUE(e.estado.CodBarra.isEmpty());
    EXPECT_EQ(e.pesagem().estado().peso_liquido_estabilizado, 0);
    // and a pallet code reads the pallet
    e.entrada().ExecutaLeituraManual(QStringLiteral("P10"));
    // Four shipped in all: box 5 plus the pallet's three boxes.
    EXPECT_EQ(caixasExpedidas(), 4);
}

// Without codbar_manual_expedicao, the Ctrl+Shift+E path (expedicaoManualCodigo) only shows the
// refusal, and the scripted box does not ship. B_ManualClick then returns false and shows the same
// refusal again. Once the right is granted and the station reopened, the same scripted code ships
// box 1.
TEST_F(EntradaTest, TypingACodeByHandNeedsTheRightAlsoWithCtrlShiftE)
{
    const QString semDireito =
        "Atenção! O Usuário não tem permissão para informar Manualmente o Código de Barras";
    {
        Estacao &e = naOrdem71();
        operador.textos = {caixa(1)};
        e.expedicaoManualCodigo();
        EXPECT_EQ(operador.mensagens, QStringList{semDireito}); // no input box was shown
        EXPECT_FALSE(expedida(caixa(1)));
        EXPECT_FALSE(e.entrada().B_ManualClick());
        EXPECT_EQ(operador.mensagens.size(), 2);
        EXPECT_EQ(operador.mensagens[1], semDireito);
    }
    fresh->admin("update quarn_rh.funcionario set codbar_manual_expedicao = 1");
    // The operator script is replaced so the earlier refusal messages do not count in the checks
    // below.
    operador = OperadorRoteiro();
    Estacao &e = naOrdem71();
    operador.textos = {caixa(1)};
    e.expedicaoManualCodigo();
    EXPECT_TRUE(expedida(caixa(1))) << textos().join(" | ").toStdString();
    // the manual window is a later feature: it says so and nothing is recorded
    operador.mensagens.clear();
    // Zero pieces is set before the click, to show that B_ManualClick raises the count to 1.
    e.entrada().setPecas(0);
    EXPECT_TRUE(e.entrada().B_ManualClick());
    ASSERT_EQ(operador.mensagens.size(), 1);
    EXPECT_TRUE(operador.mensagens[0].contains("não está disponível"));
    EXPECT_TRUE(operador.mensagens[0].endsWith("Expedição Manual"));
    // The manual mode is not switched on, and the box count stays at the single box shipped above.
    EXPECT_FALSE(e.estado.ExpedicaoManual);
    EXPECT_EQ(e.entrada().pecas(), 1); // "Peças" 0 becomes 1
    EXPECT_EQ(caixasExpedidas(), 1);
}

// With ativa_controle_log_etiqueta off, a field reading leaves the label log empty. With it on,
// one row is written whose columns, joined by '|', are: the field's text with its blanks, 71,
// DOCA01 and EXPEDICAO. A later scanner reading adds no row, so the count stays at 1.
TEST_F(EntradaTest, TheLabelLogKeepsTheFieldsTextWhenTheParameterAsks)
{
    const QString linhas = "select count(*) from quarn.log_leitura_etiqueta";
    {
        Estacao &e = naOrdem71();
        e.entrada().EditCodBarraExit(caixa(1));
        EXPECT_EQ(v(linhas), "0");
    }
    fresh->admin("update quarn_ven.parametros set ativa_controle_log_etiqueta = 1");
    Estacao &e = naOrdem71();
    // The surrounding blanks survive into the log even though the box itself ships.
    e.entrada().EditCodBarraExit(QStringLiteral(" ") + caixa(2) + QStringLiteral(" "));
    EXPECT_EQ(v("select codbar || '|' || chave || '|' || terminal || '|' || processo "
                "from quarn.log_leitura_etiqueta"),
              " " + caixa(2) + " |71|DOCA01|EXPEDICAO");
    EXPECT_TRUE(expedida(caixa(2)));
    // the serial scanner's packets are not the field's text: they are not logged
    e.recebeCodigo(caixa(3));
    EXPECT_EQ(v(linhas), "1");
}

// Box 4's lot points at a received item whose origin product is 4. In reader mode it is refused
// with font 19 before the box routine can ship it.
TEST_F(EntradaTest, AReceivedCompositeIsNotReadInReaderModeOfStockControl1)
{
    fresh->admin(
        R"(insert into quarn_ven.item_recepcao_produto (id_item_recepcao_produto, numero_caixa,
                           sequencial_produto, sequencial_produto_origem) values (5, '10000004101', 1, 4);
                    update quarn_pcp.lote_entrada set id_item_recepcao_produto = 5 where id_lote_entrada = 4;)");
    Estacao &e = naOrdem71();
    e.entrada().EditCodBarraExit(caixa(4));
    ASSERT_EQ(operador.perguntas.size(), 1u);
    EXPECT_TRUE(operador.perguntas[0].texto.startsWith(
        "Esta etiqueta não é permitida para o Modo de Embarque leitor"));
    EXPECT_EQ(operador.perguntas[0].tamanhoFonte, 19);
    EXPECT_FALSE(expedida(caixa(4)));
}

// Stock control version 2, with a reader port configured for DOCA01, makes this a weighing
// station.
TEST_F(EntradaTest, AWeighingStationSaysALabelIsUnknownButNotAfterItShipped)
{
    // a weighing station needs its reader's port set up
    fresh->admin(
        "update quarn.config_quarn set versao_controle_estoque = 2;"
        "insert into quarn_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao,"
        " porta_leitor) values (90, 1, 'DOCA01', 'USB')");
    Estacao &e = naOrdem71();
    // Asserted first, because every later check depends on the version having loaded.
    ASSERT_EQ(e.console().versao_controle_estoque, 2);
    e.recebeCodigo(caixa(1));
    EXPECT_TRUE(expedida(caixa(1)));
    EXPECT_TRUE(operador.perguntas.empty()) << textos().join(" | ").toStdString();
    // a box the stock does not know: the routine's refusal, then the station's word
    e.recebeCodigo(QStringLiteral("99999999101"));
    ASSERT_FALSE(operador.perguntas.empty());
    EXPECT_EQ(operador.perguntas.back().texto, "Etiqueta não localizada ou já Expedida!");
    EXPECT_EQ(operador.perguntas.back().tamanhoFonte, 20);
    // the same box again at once: refused as shipped (silently), not as unknown
    operador.perguntas.clear();
    // Box 1 shipped moments earlier, so this second reading must raise no question at all.
    e.recebeCodigo(caixa(1));
    EXPECT_TRUE(operador.perguntas.empty()) << textos().join(" | ").toStdString();
}

// calculaTotaisItens takes {quantity, weight} rows, the remainder, and whether the item counts
// units. It formats five texts with a comma decimal and three places, quantities excepted. In the
// weight case: 1 + 1 + 2 = 4 units, 80 kg in all, a mean of 80 / 4 = 20, and 100 / 20 = 5 boxes
// left. Without a mean, a weight item's remainder stands as the quantity left, so 37.5 shows as
// 38. A zero-unit row adds 10 kg to the total while the mean stays 0.
TEST(TotaisItensExpedidos, WhatRemainsFollowsTheItemsUnitAndTheBoxesMeanWeight)
{
    struct Caso
    {
        const char *nome;
        std::vector<LinhaItemExpedido> linhas;
        double restante;
        bool unidades;
        QStringList textos; // quantity, total, mean, weight left, quantity left
    };
    const Caso casos[] = {
        // 100 kg left of a weight item whose boxes weigh 20 kg on average: five boxes
        {"weight item",
         {{1, 19.5}, {1, 20.5}, {2, 40}},
         100,
         false,
         {"4", "80,000", "20,000", "100,000", "5"}},
        // 3 units left of a unit item whose units weigh 4.25 kg: 12.75 kg
        {"unit item", {{1, 4}, {1, 4.5}}, 3, true, {"2", "8,500", "4,250", "12,750", "3"}},
        // nothing shipped yet: no mean, the remainder stands for itself
        {"weight item without boxes", {}, 37.5, false, {"0", "0,000", "0,000", "37,500", "38"}},
        {"unit item without boxes", {}, 6, true, {"0", "0,000", "0,000", "0,000", "6"}},
        // boxes without units (a mean of nothing) never divide by zero
        {"boxes without units", {{0, 10}}, 10, false, {"0", "10,000", "0,000", "10,000", "10"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const TotaisItensExpedidos t = calculaTotaisItens(c.linhas, c.restante, c.unidades);
        EXPECT_EQ((QStringList{t.textoQuantidade, t.textoPesoTotal, t.textoPesoMedio,
                               t.textoPesoRestante, t.textoQuantidadeRestante}),
                  c.textos);
    }
}
