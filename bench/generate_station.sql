-- A loading station's worst day for the station benchmark. Variables (psql -v):
--   n   scale (1: romaneio 1 has 100 orders of 20 items, 2,000 items, half of them loaded
--       with ten boxes each; 400 other romaneios of 15 orders carry 900 boxes each)
\set ON_ERROR_STOP on
set synchronous_commit = off;

insert into quarn.config_quarn (id_config_quarn, versao_controle_estoque, forma_faturamento,
                                ordem_carregamento_romaneio, utiliza_validacao_carga_exped)
values (1, 1, 'P', '0', 1);
insert into quarn_fis.empresa (codigo_empresa, razao_social, cnpj) values
    (1, 'Frigorífico Benchmark', '99.999.999/0001-99');
insert into quarn_ven.parametros (codigo_empresa, tipo_expedicao, imprime_peso_bruto_romaneio,
                                  impressao_etiqueta_automatico, confirma_peso_expedicao_tendal)
values (1, 'B', 1, 1, 1);
insert into quarn_pcp.parametros (codigo_empresa, utiliza_quarteio_expedicao) values (1, 1);
insert into quarn_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao)
values (1, 1, 'Expedição');
insert into quarn_pcp.balanca (id_balanca, descricao) values (1, 'Plataforma');
insert into quarn_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao)
values (1, 1, 'DOCA01');
insert into quarn_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,
                                              id_balanca, porta, padrao)
values (1, 1, 1, '/dev/ttyUSB0', 1);
insert into quarn_rh.funcionario (codigo_funcionario, nome, username, permite_expedicao_manual,
                                  encerrar_item_expedicao)
values (1, 'Operador', quarn.usuario(), 1, 1);
insert into quarn_fin.representante (codigo_representante, nome, nome_fantasia)
select g, 'Representante ' || g, 'Rep ' || g from generate_series(1, 40) g;
insert into quarn_fin.cliente (codigo_cliente, razao_social, nome_fantazia)
select g, 'Cliente ' || g, 'Cli ' || g from generate_series(1, 2000) g;
insert into quarn_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_classificacao,
                               tipo_unidade_medida, peso_liquido, peso_bruto, romaneio_composicao)
select g, 'B' || g, 'Produto ' || g, case when g % 10 = 0 then 'CCO' else 'DES' end,
       case when g % 4 = 0 then 'U' else 'P' end, 20, 20, case when g = 7 then 1 else 0 end
  from generate_series(1, 300) g;
insert into quarn_ven.composicao (sequencial_produto, sequencial_produto_filho, codigo_almoxarifado,
                                  quantidade, percentual_peso)
values (7, 1, 1, 1, 50), (7, 2, 1, 2, 50);
insert into quarn_pec.categoria_pesagem (id_categoria_pesagem, descricao) values (1, 'Expedição');
insert into quarn_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, placa, tara)
values (1, 1, 1, 'BEN1C23', 15000);
insert into quarn_fro.equipamento (codigo_equipamento, numero_placa, capacidade_carga)
values (1, 'BEN1C23', 27000);

-- romaneio 1 is the station's; 2 .. 401 are the rest of the month
insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido, id_pesagem, placa_veiculo)
select g, 1, 1, case when g = 1 then 1 end, 'BEN1C23'
  from generate_series(1, 1 + (400 * :n)::int) g;

insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio,
                              codigo_cliente, codigo_representante, situacao, ordem_carregamento)
select o, 1, 100000 + o, 1, 1 + o % 2000, 1 + o % 40, 'A', o
  from generate_series(1, (100 * :n)::int) o;
insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio,
                              codigo_cliente, codigo_representante, situacao, ordem_carregamento)
select 1000000 + (r - 2) * 15 + o, 1, 200000 + (r - 2) * 15 + o, r, 1 + (r * 15 + o) % 2000,
       1 + (r + o) % 40, 'F', o
  from generate_series(2, 1 + (400 * :n)::int) r cross join generate_series(1, 15) o;

insert into quarn_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                   quantidade, expedido, quantidade_expedido, peso_expedido)
select p.sequencial_pedido * 100 + i, p.sequencial_pedido, 1 + (p.sequencial_pedido * 20 + i) % 300,
       case when p.sequencial_romaneio = 1 then 240 else 12 end,
       case when p.sequencial_romaneio = 1 and i > 10 then 0 else 1 end,
       case when p.sequencial_romaneio = 1 and i > 10 then 0 else 10 end,
       case when p.sequencial_romaneio = 1 and i > 10 then 0 else 200 end
  from quarn_ven.pedido p
 cross join lateral generate_series(1, case when p.sequencial_romaneio = 1 then 20 else 5 end) i;

-- ten boxes of each loaded item of romaneio 1, twelve of every item elsewhere
insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, id_lote, numero_caixa, peso,
                                        quantidade, sequencial_produto)
select i.sequencial_item_pedido, null, lpad((i.sequencial_item_pedido::bigint * 20 + b)::text, 11, '0'),
       20, 1, i.sequencial_produto
  from quarn_ven.item_pedido i
  join quarn_ven.pedido p on p.sequencial_pedido = i.sequencial_pedido
 cross join lateral generate_series(1, case when p.sequencial_romaneio = 1 then
                                               case when i.expedido = 1 then 10 else 0 end
                                          else 12 end) b;
insert into quarn_ven.item_pedido_log (sequencial_item_pedido, username, descricao, liberacao)
select sequencial_item_pedido, 'SUPERVISOR', '(LIBERACAO)', 1
  from quarn_ven.item_pedido where sequencial_item_pedido % 97 = 0;
vacuum analyze;
