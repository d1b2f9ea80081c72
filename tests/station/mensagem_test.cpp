// The decision routines and their dialog: panels, answers, keys, sizes, bars and the bell.

#include "station_fixture.h"

#include "decisao.h"
#include "detalhe_etiqueta.h"
#include "mensagem_expedicao.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "qt_prompter.h"

using station::Painel;
using station::Pergunta;
using station::TF_MensagemExpedicaoNovo;

namespace {

// One decision routine: how to call it, the panel it must show, and the answer it must return for
// each option tag.
struct CasoRotina
{
    const char *nome;
    std::function<int(station::Decisao &)> chama;
    Painel painel;
    QList<QPair<int, int>> tagResultado; // option tag -> routine's answer (0: window closed)
};

// Records what the station writes to the scanner port instead of sending it; ligada decides what
// conectada reports.
class PortaFalsa : public station::PortaLeitor
{
public:
    bool ligada = true;
    QByteArrayList escritos;
    bool conectada() const override { return ligada; }
    void escreve(const QByteArray &d) override { escritos.append(d); }
};

// A question on panel p with a fixed text that the tests compare against.
Pergunta pergunta(Painel p)
{
    Pergunta q;
    q.painel = p;
    q.texto = QStringLiteral("Mensagem de teste");
    return q;
}

} // namespace

TEST(Decisao, EachRoutineAsksItsPanelAndMapsTheChosenOption)
{
    // The pairs read as tag -> answer, and the answer is not the tag itself. For the weight limit,
    // tags 0 and 1 both give 0, tag 2 gives 1 and tag 3 gives 2.
    const CasoRotina casos[] = {
        {"limite peso",
         [](station::Decisao &d) { return d.perguntaLimiteExcedido(true); },
         Painel::LimiteExcedido,
         {{0, 0}, {1, 0}, {2, 1}, {3, 2}}},
        {"encerrar",
         [](station::Decisao &d) { return int(d.perguntaEncerrarItem()); },
         Painel::EncerrarItem,
         {{0, 0}, {1, 1}}},
        {"troca",
         [](station::Decisao &d) { return int(d.perguntaTrocaProduto()); },
         Painel::TrocaProduto,
         {{0, 0}, {1, 1}}},
        {"liberacao",
         [](station::Decisao &d) { return int(d.perguntaLiberacao()); },
         Painel::Liberacao,
         {{0, 0}, {1, 1}}},
        {"opcao peso",
         [](station::Decisao &d) { return d.perguntaOpcaoPeso(); },
         Painel::OpcaoPeso,
         {{0, 0}, {1, 0}, {2, 1}, {3, 3}}},
        {"diferenca",
         [](station::Decisao &d) { return int(d.exibeDiferencaProduto()); },
         Painel::DiferencaProduto,
         {{0, 0}}},
        {"carga",
         [](station::Decisao &d) { return d.perguntaCargaMaxima(); },
         Painel::CargaMaxima,
         {{0, 0}, {1, 0}, {2, 3}}},
        {"arquivo",
         [](station::Decisao &d) { return d.perguntaArquivoComErros(); },
         Painel::ArquivoComErros,
         {{0, 0}, {1, 3}, {2, 1}}},
    };
    for (const CasoRotina &c : casos) {
        for (const auto &[tag, esperado] : c.tagResultado) {
            SCOPED_TRACE(std::string(c.nome) + " tag " + std::to_string(tag));
            // A new scripted operator for each tag, so exactly one question is recorded each time
            // and no earlier tag carries over.
            station::OperadorRoteiro op;
            station::Decisao d(op);
            // The close choice is offered here. With it off, OpcaoPeso answers tag 2 with 0
            // instead of 1, as the next test checks.
            d.exibeOpcaoNaoAceitaEncerra = [] { return true; };
            op.tags = {tag};
            EXPECT_EQ(c.chama(d), esperado);
            ASSERT_EQ(op.perguntas.size(), 1u);
            EXPECT_EQ(op.perguntas[0].painel, c.painel);
        }
    }
}

TEST(Decisao, WeightOptionWithoutTheCloseChoiceCannotAnswerIt)
{
    station::OperadorRoteiro op;
    station::Decisao d(op);
    d.exibeOpcaoNaoAceitaEncerra = [] { return false; };
    op.tags = {2};
    EXPECT_EQ(d.perguntaOpcaoPeso(), 0);
    EXPECT_FALSE(op.perguntas[0].exibeNaoAceitaEncerra);
}

TEST(Decisao, ContextStaysForTheNextQuestionsAndMessagesCarryTheirStyle)
{
    station::OperadorRoteiro op;
    station::Decisao d(op);
    // The context is given once, and both the message and the later closing question carry it.
    d.defineContextoMensagem(QStringLiteral("00000001101"), QStringLiteral(",0.000"), 100, 50, 80,
                             120);
    // Font size, long style and details are checked on the message only.
    d.exibeMensagem(QStringLiteral("Texto"), 18, true, true);
    d.perguntaEncerrarItem();
    ASSERT_EQ(op.perguntas.size(), 2u);
    EXPECT_EQ(op.perguntas[0].tamanhoFonte, 18);
    EXPECT_TRUE(op.perguntas[0].estiloLongo);
    EXPECT_TRUE(op.perguntas[0].detalhes);
    for (const Pergunta &p : op.perguntas) {
        EXPECT_EQ(p.contexto.codigo, "00000001101");
        EXPECT_DOUBLE_EQ(p.contexto.maxima, 120);
    }
}

TEST_F(StationTest, SerialScannerRingsFiveTimesPerQuestionWhenFeedbackIsOn)
{
    // A serial scanner ('S') for DOCA01 with feedback on.
    fresh->admin(R"(insert into quarn_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa,
                        estacao, tipo_leitor, enviar_feedback_leitor_serial)
                    values (1, 1, 'DOCA01', 'S', 1))");
    station::Estacao &e = abrir();
    PortaFalsa porta;
    e.setPortaLeitor(&porta);
    e.decisao().exibeMensagem(QStringLiteral("x"), 12);
    // A message and a question make two dialogs at five bell bytes each, ten writes in all.
    e.decisao().perguntaCargaMaxima();
    EXPECT_EQ(porta.escritos.size(), 10);
    // Each write is a single BEL byte, ASCII 7.
    EXPECT_EQ(porta.escritos.front(), QByteArray(1, '\x07'));
    // With the port disconnected nothing is written, so the count stays at ten.
    porta.ligada = false;
    e.decisao().exibeMensagem(QStringLiteral("x"), 12);
    EXPECT_EQ(porta.escritos.size(), 10);
    // feedback off: no bell
    e.estado.FeedBackLeitorSerial = 0;
    porta.ligada = true;
    e.decisao().exibeMensagem(QStringLiteral("x"), 12);
    EXPECT_EQ(porta.escritos.size(), 10);
}

TEST(MensagemExpedicao, EachPanelHasItsHeightOptionsAndSafeFirstChoice)
{
    struct Caso
    {
        Painel painel;
        int altura;
        int id;
        QStringList opcoes;
    };
    // The error-file panel shares ID 8 with the load panel. Without the close choice, OpcaoPeso
    // lists two options; with it, option 2 exists, as checked after the loop.
    const Caso casos[] = {
        {Painel::LimiteExcedido,
         320,
         2,
         {"Não aceita o produto e Continua ?", "Não aceita o produto e Encerra ?",
          "Aceita o produto e Encerra ?"}},
        {Painel::EncerrarItem, 250, 3, {"Deseja Continuar ?", "Deseja Encerrar ?"}},
        {Painel::TrocaProduto,
         280,
         4,
         {"Deseja Cancelar ?", "Deseja substituir este produto por outro ?"}},
        {Painel::Liberacao,
         280,
         5,
         {"Deseja Cancelar ?", "Deseja liberar expedição deste produto ?"}},
        {Painel::OpcaoPeso,
         320,
         6,
         {"Não aceita o produto e Continua ?", "Aceita o produto e Continua ?"}},
        {Painel::DiferencaProduto, 240, 7, {"Retorna"}},
        {Painel::CargaMaxima, 320, 8, {"Voltar", "Liberar carga"}},
        {Painel::ArquivoComErros, 320, 8, {"Exibir relatório de erros ?", "Cancelar operação ?"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.id);
        TF_MensagemExpedicaoNovo d(pergunta(c.painel), nullptr);
        d.show();
        EXPECT_EQ(d.height(), c.altura);
        EXPECT_EQ(d.ID, c.id);
        QStringList textos;
        // Only buttons visible within the dialog are counted, in the order findChildren returns
        // them.
        for (QPushButton *b : d.painelVisivel()->findChildren<QPushButton *>())
            if (b->isVisibleTo(&d))
                textos.append(b->text());
        EXPECT_EQ(textos, c.opcoes);
        // Each panel's initial option is the first text it lists.
        ASSERT_NE(d.opcaoInicial(), nullptr);
        EXPECT_EQ(d.opcaoInicial()->text(), c.opcoes.front());
        // Focus can only be checked when the window got focus at all; with no focus widget this
        // check passes.
        EXPECT_TRUE(d.opcaoInicial()->hasFocus() || QApplication::focusWidget() == nullptr);
        // Panels that ask a question keep the message panel hidden.
        EXPECT_FALSE(d.PanelMsg->isVisible());
    }
    Pergunta comEncerra = pergunta(Painel::OpcaoPeso);
    comEncerra.exibeNaoAceitaEncerra = true;
    TF_MensagemExpedicaoNovo d(comEncerra, nullptr);
    EXPECT_NE(d.opcao(2), nullptr);
}

TEST(MensagemExpedicao, ClickingAnOptionReturnsItsTagAndClosingReturnsZero)
{
    TF_MensagemExpedicaoNovo d(pergunta(Painel::LimiteExcedido), nullptr);
    d.show();
    // Clicking option 3 accepts the dialog and keeps 3 as the tag.
    d.opcao(3)->click();
    EXPECT_EQ(d.tag(), 3);
    EXPECT_EQ(d.result(), QDialog::Accepted);

    TF_MensagemExpedicaoNovo fechada(pergunta(Painel::LimiteExcedido), nullptr);
    fechada.show();
    // Closing without a choice leaves tag 0, which the weight-limit routine maps to 0.
    fechada.close();
    EXPECT_EQ(fechada.tag(), 0);
    EXPECT_EQ(station::resultadoLimiteExcedido(fechada.tag()), 0);
}

TEST(MensagemExpedicao, EnterClosesOnlyTheMessageAndTheProductChangeQuestion)
{
    for (Painel p : {Painel::Mensagem, Painel::LimiteExcedido, Painel::EncerrarItem,
                     Painel::TrocaProduto, Painel::Liberacao, Painel::OpcaoPeso,
                     Painel::DiferencaProduto, Painel::CargaMaxima, Painel::ArquivoComErros}) {
        SCOPED_TRACE(int(p));
        TF_MensagemExpedicaoNovo d(pergunta(p), nullptr);
        d.show();
        // Enter goes to the panel's initial option, or to the message panel when the panel has no
        // options.
        QWidget *alvo = d.opcaoInicial() ? static_cast<QWidget *>(d.opcaoInicial()) : d.PanelMsg;
        QTest::keyClick(alvo, Qt::Key_Return);
        // Only the message and the product-change question close on Enter; every other panel stays
        // open.
        const bool fecha = p == Painel::Mensagem || p == Painel::TrocaProduto;
        EXPECT_EQ(d.isVisible(), !fecha);
        EXPECT_EQ(d.tag(), 0); // Enter never chooses an option
    }
}

TEST(MensagemExpedicao, MessagePanelFontStyleAndDetails)
{
    struct Caso
    {
        bool longo, detalhes;
        int altura;
    };
    // Plain style without details is 180 high. Long style or details each make it 250, and both
    // together still give 250.
    for (const Caso c : {Caso{false, false, 180}, Caso{false, true, 250}, Caso{true, false, 250},
                         Caso{true, true, 250}}) {
        SCOPED_TRACE(std::to_string(c.longo) + std::to_string(c.detalhes));
        Pergunta p = pergunta(Painel::Mensagem);
        p.tamanhoFonte = 22;
        p.estiloLongo = c.longo;
        p.detalhes = c.detalhes;
        TF_MensagemExpedicaoNovo d(p, nullptr);
        d.show();
        EXPECT_EQ(d.height(), c.altura);
        // Long style shows the text in Label14 and plain style in CaptionMsg; whichever one shows
        // carries the text and the 22-point font.
        EXPECT_EQ(d.Label14->isVisible(), c.longo);
        EXPECT_EQ(d.CaptionMsg->isVisible(), !c.longo);
        EXPECT_EQ((c.longo ? d.Label14 : d.CaptionMsg)->text(), "Mensagem de teste");
        EXPECT_EQ((c.longo ? d.Label14 : d.CaptionMsg)->font().pointSize(), 22);
        EXPECT_EQ(d.btnDetalhesEtiqueta->isVisible(), c.detalhes);
        EXPECT_EQ(d.windowTitle(), "Mensagem");
    }
}

TEST(MensagemExpedicao, StatusBarsShowTheReadingAndTheItem)
{
    Pergunta p = pergunta(Painel::EncerrarItem);
    p.barra = {QStringLiteral("00000001"), QStringLiteral("P1"), 1234.5, QDate(2026, 3, 2)};
    // The fields are code, number format, asked, shipped, another value, and maximum, which is the
    // last value shown by the quantity bar.
    p.contexto = {QStringLiteral("x"), QStringLiteral(",0.000"), 1000, 990.25, 980, 1020};
    TF_MensagemExpedicaoNovo d(p, nullptr);
    EXPECT_EQ(d.barraProduto[0]->text(), " Código : 00000001");
    EXPECT_EQ(d.barraProduto[1]->text(), " Produto : P1");
    // The format ,0.000 groups thousands and keeps three decimals with Brazilian separators, so
    // 1234.5 shows as 1.234,500.
    EXPECT_EQ(d.barraProduto[2]->text(), " Peso : 1.234,500");
    EXPECT_EQ(d.barraProduto[3]->text(), " Data : 02/03/2026");
    EXPECT_EQ(d.barraQuantidade[0]->text(), " Quantia Pedida : 1.000,000");
    EXPECT_EQ(d.barraQuantidade[1]->text(), " Quantia Expedida : 990,250");
    EXPECT_EQ(d.barraQuantidade[3]->text(), " Quantia Máxima : 1.020,000");
    // The format 0.00 has no grouping and two decimals, so 1000 shows as 1000,00.
    p.contexto.formato = QStringLiteral("0.00");
    TF_MensagemExpedicaoNovo unidades(p, nullptr);
    EXPECT_EQ(unidades.barraQuantidade[0]->text(), " Quantia Pedida : 1000,00");
    EXPECT_EQ(d.barraProduto[0]->width(), 180);
}

namespace {
// Filled in by the modal hook: the last dialog opened and what its two queries held.
QDialog *g_aberto = nullptr;
QString g_datas, g_caixas;
// Called through the modal hook with the dialog that is about to open; 0 is returned as the
// dialog's result.
int registraDetalhe(QDialog &d)
{
    g_aberto = &d;
    auto *det = qobject_cast<station::TF_MensagemExpedicaoNovoDetalheEtiqueta *>(&d);
    // Any dialog other than the label detail is recorded but not inspected.
    if (!det)
        return 0;
    d.show(); // opening runs the window's show step
    auto &q = det->detalhe().qryEtiqueta;
    QStringList datas;
    // Each row gives its date, then =, then the second column, which in the test below is the
    // number of boxes with that date.
    for (int i = 0; i < q.recordCount(); ++i)
        datas.append(q.value(i, 0).toDate().toString(Qt::ISODate) + u'=' +
                     q.value(i, 1).toString());
    g_datas = datas.join(u' ');
    auto &c = det->detalhe().qryEtiquetaDetalhe;
    QStringList caixas;
    // The box numbers from the detail query's first column.
    for (int i = 0; i < c.recordCount(); ++i)
        caixas.append(c.value(i, 0).toString());
    g_caixas = caixas.join(u' ');
    d.close();
    return 0;
}
} // namespace

TEST_F(StationTest, DetailsButtonListsTheOlderLabelsOfTheRefusedProduct)
{
    const QDate hoje = QDate::currentDate();
    auto dia = [&](int n) { return hoje.addDays(n).toString(Qt::ISODate); };
    // A1, A2 and B1 are older boxes in stock. S1 is surplus, X1 is shipped, V1 expired yesterday,
    // and N1 was printed on the refused box's date, so none of those four is counted.
    fresh->admin(QStringLiteral(R"(
        insert into quarn_ven.linha (id_linha, descricao, habilita_peps) values (1, 'Cortes', 1);
        update quarn_ven.produto set id_linha = 1 where sequencial_produto = 1;
        insert into quarn_pcp.lote_entrada (codigo_empresa, numero_caixa, sequencial_produto, peso,
                                            data_impressa, data_validade, expedido, cancelado, sobra_producao)
        values (1, 'A1', 1, 20, '%1', '%5', 0, 0, 0),  -- older, in stock
               (1, 'A2', 1, 21, '%1', '%5', 0, 0, 0),
               (1, 'B1', 1, 19, '%2', '%5', 0, 0, 0),
               (1, 'S1', 1, 19, '%2', '%5', 0, 0, 1),  -- surplus: not counted
               (1, 'X1', 1, 19, '%2', '%5', 1, 0, 0),  -- shipped
               (1, 'V1', 1, 19, '%2', '%4', 0, 0, 0),  -- expired
               (1, 'N1', 1, 19, '%3', '%5', 0, 0, 0);  -- as new as the refused box
    )")
                     .arg(dia(-6), dia(-4), dia(-2), dia(-1), dia(30)));
    station::Estacao &e = abrir();
    e.estado.codigo_produto_msg = QStringLiteral("P1");
    // The refused box was printed two days ago, so only dates before that are listed.
    e.estado.data_base_msg = hoje.addDays(-2);
    Pergunta p = pergunta(Painel::Mensagem);
    p.detalhes = true;
    p.fifo = e.decisao().detalheFifo();
    p.fifo.incluirDevolucaoPeps = 0;
    TF_MensagemExpedicaoNovo d(p, db.get());
    // The previous hook is kept and put back right after the click, so other tests open dialogs as
    // before.
    const ui::ModalHook anterior = ui::setModalHook(&registraDetalhe);
    d.btnDetalhesEtiqueta->click();
    ui::setModalHook(anterior);
    ASSERT_NE(g_aberto, nullptr);
    // the line ships oldest production first: boxes produced before the refused one
    EXPECT_EQ(g_datas, dia(-6) + "=2 " + dia(-4) + "=1");
    EXPECT_EQ(g_caixas, "A1 A2"); // the first date's boxes
}
