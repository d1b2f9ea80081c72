/*
 * Builds the station tests' fixture on top of DbTest's fresh database in one admin call:
 * configuration, a company, five products (kit 3 made of one product 1 and two of product 2,
 * weight shares 70 and 30), a weighing and vehicle for romaneio 700, orders and items with boxes
 * already shipped, and supervisor releases. A station is opened on a romaneio from the console
 * context read back from the database. TearDown removes the station before the database goes, and
 * reinicia runs both to start over inside one test. valor and coluna read query results by field
 * name.
 */
#include "station_fixture.h"

void StationTest::SetUp()
{
    DbTest::SetUp();
    // The stored figures agree with the box rows. Item 721 has five boxes of 20.3, giving quantity
    // 5 and 101.5. Item 722 has three unit boxes of 4, giving quantity 3 and 12. Box numbers come
    // from the series: g=1 gives '00000001101'. The operator's username is quarn.usuario(), so the
    // row matches whichever login runs the tests.
    fresh->admin(QStringLiteral(R"(
        insert into quarn.config_quarn (id_config_quarn, versao_controle_estoque,
                                        ordem_carregamento_romaneio, forma_faturamento,
                                        utiliza_validacao_carga_exped)
            values (1, 1, '0', 'R', 1);
        insert into quarn_fis.empresa (codigo_empresa, razao_social, cnpj) values
            (1, 'Frigorífico Teste', '11.111.111/0001-11');
        insert into quarn_ven.parametros (codigo_empresa, tipo_expedicao, imprime_peso_bruto_romaneio,
                                          impressao_etiqueta_automatico, confirma_peso_expedicao_tendal)
            values (1, 'B', 1, 1, 1);
        insert into quarn_pcp.parametros (codigo_empresa, utiliza_quarteio_expedicao) values (1, 1);
        insert into quarn_rh.funcionario (codigo_funcionario, nome, username, permite_expedicao_manual,
                                          encerrar_item_expedicao)
            values (1, 'Operador', quarn.usuario(), 1, 1);
        insert into quarn_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao)
            values (1, 1, 'Expedição');
        insert into quarn_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_classificacao,
                                       tipo_unidade_medida, peso_liquido, peso_bruto, romaneio_composicao,
                                       tara_embalagem)
            values (1, 'P1', 'Picanha', 'DES', 'P', 20, 20, 0, 1),
                   (2, 'P2', 'Hambúrguer', 'IND', 'U', 4, 4, 0, 0),
                   (3, 'K3', 'Kit churrasco', 'DES', 'U', 28, 28, 1, 0),
                   (4, 'C4', 'Traseiro com osso', 'CCO', 'P', 100, 100, 0, 0),
                   (5, 'C5', 'Dianteiro com osso', 'CCO', 'P', 90, 90, 0, 0);
        insert into quarn_ven.composicao (sequencial_produto, sequencial_produto_filho,
                                          codigo_almoxarifado, quantidade, percentual_peso)
            values (3, 1, 1, 1, 70), (3, 2, 1, 2, 30);
        insert into quarn_ven.parametro_expedicao_tendal (codigo_empresa, codigo_produto) values (1, 'C5');
        insert into quarn_pec.categoria_pesagem (id_categoria_pesagem, descricao) values (1, 'Expedição');
        insert into quarn_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, placa, tara)
            values (1, 1, 1, 'ABC-1D23', 5000);
        insert into quarn_fro.equipamento (codigo_equipamento, numero_placa, capacidade_carga)
            values (1, 'ABC1D23', 12000);
        insert into quarn_fin.cliente (codigo_cliente, razao_social, nome_fantazia) values
            (1, 'Mercado Um Ltda', 'Mercado Um'), (2, 'Açougue Dois ME', 'Açougue Dois');
        insert into quarn_fin.representante (codigo_representante, nome, nome_fantasia)
            values (1, 'Representante', 'Rep');
        insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido, id_pesagem,
                                        placa_veiculo)
            values (700, 1, 1, 1, 'ABC1D23'), (701, 1, 1, null, null);
        insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio,
                                      codigo_cliente, codigo_representante, situacao, ordem_carregamento,
                                      reentrega, observacao)
            values (71, 1, 9071, 700, 1, 1, 'A', 2, null, 'Entregar cedo'),
                   (72, 1, 9072, 700, 2, 1, 'A', 1, 0, null),
                   (73, 1, 9073, 700, 1, 1, 'C', 0, 0, null),
                   (74, 1, 9074, 700, 1, 1, 'A', 3, 1, null),
                   (75, 1, 9075, 701, 1, 1, 'A', 1, 0, null);
        insert into quarn_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                           quantidade, expedido, quantidade_expedido, peso_expedido)
            values (721, 72, 1, 100, 1, 5, 101.5),
                   (722, 72, 2, 10, 0, 3, 12),
                   (723, 72, 3, 2, 0, 0, 0),
                   (711, 71, 1, 200, 0, 0, 0),
                   (741, 74, 1, 10, 0, 0, 0),
                   (751, 75, 1, 10, 0, 0, 0);
        insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, numero_caixa, peso, quantidade,
                                                sequencial_produto)
            select 721, '0000000' || g || '101', 20.3, 1, 1 from generate_series(1, 5) g;
        insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, numero_caixa, peso, quantidade,
                                                sequencial_produto)
            select 722, '0000010' || g || '101', 4, 1, 2 from generate_series(1, 3) g;
        insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, numero_caixa, peso, quantidade,
                                                sequencial_produto)
            values (723, '00000201101', 19.5, 1, 1), (751, '00000301101', 20, 1, 1);
        insert into quarn_ven.item_pedido_log (sequencial_item_pedido, username, descricao, liberacao)
            values (721, 'SUPERVISOR', '(LIBERACAO)', 1), (741, 'SUPERVISOR', '(LIBERACAO)', 1),
                   (751, 'SUPERVISOR', '(LIBERACAO)', 1);
    )"));
}

void StationTest::TearDown()
{
    // The station is built from *db, so it is destroyed before DbTest::TearDown resets db and
    // closes the connection.
    estacao.reset();
    DbTest::TearDown();
}

void StationTest::reinicia()
{
    // TearDown drops the database; SetUp creates one under a new name, because the counter
    // increases. Cases in a table therefore never see each other's changes.
    TearDown();
    SetUp();
}

station::ContextoConsole StationTest::contexto(qlonglong romaneio)
{
    // The context comes from the database for the fixed dock "DOCA01", so the station opens on
    // what the fixture rows hold.
    return station::lerContextoConsole(*db, romaneio, QStringLiteral("DOCA01"));
}

station::Estacao &StationTest::abrir(qlonglong romaneio)
{
    // A new station replaces any earlier one. It is given the shared operador, so tests script its
    // answers before calling.
    estacao = std::make_unique<station::Estacao>(*db, operador);
    estacao->abrir(contexto(romaneio));
    return *estacao;
}

QString StationTest::valor(const data::Query &q, int row, const char *campo) const
{
    // Finds the column by name for each value, so callers need not know the query's column order.
    return q.value(row, q.findField(QLatin1String(campo))).toString();
}

QStringList StationTest::coluna(const data::Query &q, const char *campo) const
{
    // One value per record in row order; an empty list when the query returned no records.
    QStringList out;
    for (int i = 0; i < q.recordCount(); ++i)
        out.append(valor(q, i, campo));
    return out;
}
