/*
 * Extends the station fixture with barcode layouts, sales limits, twenty stock boxes and a pallet,
 * and gives the box tests small helpers that query through the admin connection. SetUp runs the
 * base fixture first and then loads the extra rows on top of what it made. The two free functions
 * serve other suites: carregaDemo builds the demo plant from the SQL scripts in db/demo, and
 * caixasMaisAntigas picks stock boxes of a product oldest first.
 */
#include "leitura_fixture.h"

#include <QDir>
#include <QFile>

namespace {

// Box ids run from 1 to 20, and each box number is built from its id the same way caixa() builds
// it, so id 11 is box 10000011101. Boxes 11, 12 and 13 go on pallet 10. Each box is printed two
// days ago and valid until 58 days ahead, a 60-day span that matches dias_validade.
const char *const kLeituras = R"SQL(
insert into quarn_pcp.parametro_codigo_barras (id_parametro_codigo_barras, descricao, campo_chave)
values (2, 'Número da caixa', 11), (3, 'Etiqueta completa', 20);
insert into quarn_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras,
        coluna_relacionada, posicao, qtd_digitos)
values (2, 'NUMERO_CAIXA', 1, 11), (3, 'NUMERO_CAIXA', 1, 11);
insert into quarn_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa) values (1, 0);
update quarn_ven.parametros set peso_maximo_expedicao = 10, peso_limite_expedicao = 30,
       peso_minimo_expedicao = 50, exibe_opcao_nao_aceita_encerra = 1;
update quarn_ven.produto set dias_validade = 60;
insert into quarn_ven.linha (id_linha, descricao) values (1, 'Cortes');
update quarn_ven.produto set id_linha = 1;
insert into quarn_pcp.lote_entrada (id_lote_entrada, codigo_empresa, numero_caixa,
       sequencial_produto, codigo_almoxarifado, peso, peso_bruto, quantidade, data_impressa,
       data_validade)
select g, 1, '1' || lpad(g::text, 7, '0') || '101', 1, 1, 19.8, 20.8, 1,
       date_trunc('day', localtimestamp) - interval '2 days',
       date_trunc('day', localtimestamp) + interval '58 days'
  from generate_series(1, 20) g;
insert into quarn_pcp.pallet (id_pallet, codigo_empresa, tipo, sequencial_produto) values (10, 1, 'N', 1);
update quarn_pcp.lote_entrada set id_pallet = 10 where id_lote_entrada in (11, 12, 13);
)SQL";

} // namespace

void EntradaTest::SetUp()
{
    // The base fixture runs first, so the script's updates find the rows it made.
    StationTest::SetUp();
    // The whole script is sent as one admin call, and the UTF-8 conversion keeps the accented
    // descriptions intact.
    fresh->admin(QString::fromUtf8(kLeituras));
}

QString EntradaTest::caixa(int n)
{
    // Pads n to seven digits between a leading 1 and a trailing 101. For example, caixa(5) gives 1
    // + 0000005 + 101 = 10000005101, eleven characters. rightJustified does not truncate, so any n
    // above 9999999 gives a longer number.
    return QLatin1Char('1') + QString::number(n).rightJustified(7, QLatin1Char('0')) +
           QStringLiteral("101");
}

station::Estacao &EntradaTest::naOrdem71()
{
    station::Estacao &e = abrir();
    e.gradePedidos().locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 71);
    return e;
}

int EntradaTest::caixasExpedidas() const
{
    // Counts shipment rows on item 711, not distinct boxes.
    return v("select count(*) from quarn_ven.item_pedido_lote where sequencial_item_pedido = 711")
        .toInt();
}

bool EntradaTest::expedida(const QString &numero) const
{
    // The count comes back as text, so the result is true only when exactly one shipment row has
    // this box number. Zero rows and two rows both give false.
    return v(QStringLiteral(
                 "select count(*) from quarn_ven.item_pedido_lote where numero_caixa = '%1'")
                 .arg(numero)) == "1";
}

QStringList EntradaTest::textos() const
{
    QStringList t;
    // Collects the texts of the scripted operator's questions, in the order they were asked.
    for (const station::Pergunta &p : operador.perguntas)
        t.append(p.texto);
    return t;
}

void carregaDemo(testing_support::FreshDatabase &banco)
{
    // Roles belong to the cluster, not to the fresh database, so they are made through the
    // server-wide connection. A duplicate made by a concurrent test is swallowed. DESPACHO gets no
    // password and only quarn_user; the other roles also join quarn_senha.
    testing_support::FreshDatabase::adminServer(QStringLiteral(R"(DO $$
        DECLARE
            p record;
        BEGIN
            FOR p IN SELECT * FROM (VALUES ('DESPACHO', NULL, false), ('OPERADOR', 'operador', true),
                                           ('SUPERVISOR', 'supervisor', true),
                                           ('CONFERENTE', 'conferente', true)) AS x(nome, senha, prova) LOOP
                BEGIN
                    IF p.prova THEN
                        EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE quarn_user, quarn_senha',
                                       p.nome, p.senha);
                    ELSE
                        EXECUTE format('CREATE ROLE %I LOGIN IN ROLE quarn_user', p.nome);
                    END IF;
                EXCEPTION WHEN duplicate_object OR unique_violation THEN
                    NULL; -- another test made it first
                END;
            END LOOP;
        END $$)"));
    QDir pasta(QStringLiteral(EXPEDICAO_SOURCE_DIR "/db/demo"));
    const QStringList arquivos =
        pasta.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    // An empty demo folder fails here instead of leaving an empty plant.
    ASSERT_FALSE(arquivos.isEmpty());
    for (const QString &nome : arquivos) {
        QFile f(pasta.filePath(nome));
        // A file that cannot be opened stops the loading, and its name appears in the failure
        // message.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        banco.admin(QString::fromUtf8(f.readAll()));
    }
}

QStringList caixasMaisAntigas(testing_support::FreshDatabase &banco, int produto, int quantas)
{
    QStringList out;
    // Each box takes its own query, and the i-th query skips i boxes, so quantas 3 runs at offsets
    // 0, 1 and 2.
    for (int i = 0; i < quantas; ++i)
        out.append(banco.adminValue(
            QStringLiteral(
                "select numero_caixa from quarn_pcp.lote_entrada where expedido = 0 "
                "and cancelado = 0 and sequencial_produto = %1 and length(numero_caixa) = 11 "
                "and id_pallet is null "
                "order by coalesce(data_impressa, data_producao), numero_caixa offset %2 limit 1")
                .arg(produto)
                .arg(i)));
    return out;
}
