-- A loading day for the box benchmark: romaneio 1 on a weighed truck, ten orders of five
-- weight items, boxes already loaded on it, boxes in stock waiting to be read, and the
-- rest of the month's loads and stock around it. Variables (psql -v):
--   boxes     boxes in stock for the run (read by box_bench; ten more as a margin)
--   enviadas  boxes already shipped on romaneio 1, recorded through the recording function
--   outros    boxes shipped on the other romaneios (500 per romaneio), recorded in bulk
--
-- Box numbers are the bare 11-character label (layout 2): eight digits and "101".
--   1nnnnnnn101  shipped on the other romaneios
--   4nnnnnnn101  shipped on romaneio 1 before the run
--   5nnnnnnn101  in stock for the run, in runs of 25 boxes of one product
--   6nnnnnnn101  other stock of the cold store
-- Every box of the run is an ordinary one: reader mode, in stock in the company's own
-- warehouse, its product's item open with tons left, weight inside the limits, a truck big
-- enough for the load, no oldest-first rule, no criterion, campaign or block.
\set ON_ERROR_STOP on
set synchronous_commit = off;

insert into quarn.config_quarn (id_config_quarn, versao_controle_estoque, forma_faturamento,
                                ordem_carregamento_romaneio, utiliza_validacao_carga_exped,
                                contrato_exportacao, imprimir_etq_quarteio)
values (1, 1, 'R', '0', 1, 'O', '1');
insert into quarn_fis.empresa (codigo_empresa, razao_social, cnpj) values
    (1, 'Frigorífico Benchmark', '99.999.999/0001-99');
insert into quarn_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, codigo, descricao)
values (1, 1, 'EXP', 'Câmara de expedição');
insert into quarn_ven.parametros (codigo_empresa, tipo_expedicao, imprime_peso_bruto_romaneio,
                                  impressao_etiqueta_automatico, confirma_peso_expedicao_tendal,
                                  peso_minimo_expedicao, peso_maximo_expedicao,
                                  peso_limite_expedicao, almoxarifado_padrao)
values (1, 'B', 1, 0, 1, 10, 10, 20, 1);
insert into quarn_pcp.parametros (codigo_empresa, utiliza_quarteio_expedicao) values (1, 1);
insert into quarn_pcp.balanca (id_balanca, descricao) values (1, 'Plataforma');
insert into quarn_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, tipo_leitor)
values (1, 1, 'DOCA01', 'T');
insert into quarn_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,
                                              id_balanca, porta, padrao)
values (1, 1, 1, '/dev/ttyUSB0', 1);
insert into quarn_rh.funcionario (codigo_funcionario, nome, username, permite_expedicao_manual,
                                  encerrar_item_expedicao, codbar_manual_expedicao)
values (1, 'Operador', quarn.usuario(), 1, 1, 1);

-- the label layouts of the plant: the full box label and the bare box number
insert into quarn_pcp.parametro_codigo_barras (id_parametro_codigo_barras, descricao, campo_chave)
values (1, 'Etiqueta de caixa completa', 43), (2, 'Número da caixa', 11);
insert into quarn_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras,
        coluna_relacionada, posicao, qtd_digitos)
values (1, 'NUMERO_CAIXA', 1, 11), (1, 'CODIGO_FABRICA', 12, 2), (1, 'NUMERO_DECIMAIS', 14, 1),
       (1, 'QUANTIDADE', 16, 3), (1, 'EAN13', 19, 13), (1, 'PESO_LIQUIDO', 32, 6),
       (1, 'DATA_PRODUCAO', 38, 6),
       (2, 'NUMERO_CAIXA', 1, 11);
insert into quarn_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa) values (1, 0);

insert into quarn_ven.linha (id_linha, descricao, origem, local_embarque, habilita_peps)
values (1, 'Cortes resfriados', 'D', 1, 0);
insert into quarn_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_classificacao,
                               tipo_unidade_medida, peso_medio, peso_liquido, peso_bruto,
                               tara_embalagem, id_linha, especie_volume, dias_validade,
                               emitir_etiqueta)
select g, (3000 + g)::text, 'Corte ' || g || ' resfriado cx 20kg', 'DES', 'P', 20, 20, 20.8, 0.8,
       1, 'Caixa', 365, 1
  from generate_series(1, 10) g;
insert into quarn_ven.produto_ean (sequencial_produto, codigo_ean)
select g, '78912345' || lpad(g::text, 5, '0') from generate_series(1, 10) g;

insert into quarn_ven.categoria_pedido (sequencial_categoria_pedido, descricao,
                                        consulta_sit_cliente_sefaz)
values (1, 'Venda mercado interno', 0);
insert into quarn_fin.representante (codigo_representante, nome, nome_fantasia)
select g, 'Representante ' || g, 'Rep ' || g from generate_series(1, 20) g;
insert into quarn_fin.cliente (codigo_cliente, razao_social, nome_fantazia)
select g, 'Cliente ' || g, 'Cli ' || g from generate_series(1, 500) g;

-- the truck: weighed on arrival, and big enough for every box of the run (the capacity
-- question is not the ordinary path)
insert into quarn_pec.categoria_pesagem (id_categoria_pesagem, descricao) values (1, 'Expedição');
insert into quarn_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, placa, tara)
values (1, 1, 1, 'BEN1C23', 15000);
insert into quarn_fro.equipamento (codigo_equipamento, numero_placa, capacidade_carga)
values (1, 'BEN1C23', greatest(27000, (:enviadas + :boxes + 10) * 40));

-- romaneio 1 is the station's; the others are the rest of the month, already loaded
insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido, id_pesagem, placa_veiculo)
select g, 1, 1, case when g = 1 then 1 end, 'BEN1C23'
  from generate_series(1, 1 + greatest(1, :outros / 500)) g;

-- romaneio 1: ten orders of five items; the first order (loaded first) is the one read
insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio,
                              codigo_cliente, codigo_representante, sequencial_categoria_pedido,
                              situacao, expedido, ordem_carregamento)
select o, 1, 100000 + o, 1, o, 1 + o % 20, 1, 'A', 0, o
  from generate_series(1, 10) o;
insert into quarn_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                   quantidade, peso, expedido)
select o * 100 + i, o, 1 + (o + i - 2) % 10,
       case when o = 1 then 500000 else 50000 end, case when o = 1 then 500000 else 50000 end, 0
  from generate_series(1, 10) o cross join generate_series(1, 5) i;

-- the other romaneios: five invoiced orders of four closed items, 25 boxes each
insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio,
                              codigo_cliente, codigo_representante, sequencial_categoria_pedido,
                              situacao, expedido, ordem_carregamento)
select 1000 + (r - 2) * 5 + o, 1, 200000 + (r - 2) * 5 + o, r, 1 + (r * 5 + o) % 500,
       1 + (r + o) % 20, 1, 'F', 1, o
  from generate_series(2, 1 + greatest(1, :outros / 500)) r cross join generate_series(1, 5) o;
insert into quarn_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                   quantidade, peso, expedido)
select p.sequencial_pedido * 10 + i, p.sequencial_pedido, 1 + (p.sequencial_pedido + i) % 10,
       500, 500, 1
  from quarn_ven.pedido p cross join generate_series(1, 4) i
 where p.sequencial_romaneio <> 1;

-- Boxes shipped on the other romaneios, in bulk, as the recording leaves them: the
-- shipment row names its stock entry, the entry is shipped and points back at the row.
insert into quarn_pcp.lote_entrada (id_lote_entrada, codigo_empresa, numero_caixa,
        sequencial_produto, codigo_almoxarifado, peso, peso_bruto, quantidade, data_impressa,
        data_producao, data_validade, numero_lote, data_etiqueta)
select 10000000 + x.n, 1, '1' || lpad(x.n::text, 7, '0') || '101', i.sequencial_produto, 1,
       19.5 + (x.n % 11) / 10.0, 20.3 + (x.n % 11) / 10.0, 1, x.dia, x.dia,
       x.dia + interval '365 days', 'L' || to_char(x.dia, 'YYMMDD'), x.dia
  from quarn_ven.item_pedido i
  join quarn_ven.pedido p on p.sequencial_pedido = i.sequencial_pedido
 cross join lateral (select ((p.sequencial_pedido - 1001) * 4 + i.sequencial_item_pedido % 10 - 1)
                                * 25 + b as n,
                            date_trunc('day', localtimestamp) - (1 + (p.sequencial_romaneio % 30))
                                * interval '1 day' as dia
                       from generate_series(1, 25) b) x
 where p.sequencial_romaneio <> 1;
insert into quarn_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote,
        peso, numero_caixa, data_producao, sequencial_produto, quantidade, data_movimentacao,
        codigo_almoxarifado, nome_terminal, id_lote_entrada)
select le.id_lote_entrada, i.sequencial_item_pedido, le.numero_caixa, le.peso, le.numero_caixa,
       le.data_producao, le.sequencial_produto, 1, le.data_producao + interval '1 day', 1,
       'DOCA01', le.id_lote_entrada
  from quarn_pcp.lote_entrada le
  join quarn_ven.item_pedido i
    on i.sequencial_item_pedido = 10010 + (le.id_lote_entrada - 10000001) / 25 / 4 * 10
                                        + ((le.id_lote_entrada - 10000001) / 25) % 4 + 1
 where le.numero_caixa like '1%';
update quarn_pcp.lote_entrada le set expedido = 1, id_item_pedido_lote = le.id_lote_entrada
 where le.numero_caixa like '1%';
update quarn_ven.item_pedido i set quantidade_expedido = e.caixas, peso_expedido = e.peso
  from quarn_ven.item_pedido_expedicao e
 where e.sequencial_item_pedido = i.sequencial_item_pedido;
-- the sequences go on after the numbers given above
do $$
begin
    perform setval('quarn_pcp.sq_lote_entrada',
                   greatest(20000000, (select max(id_lote_entrada) from quarn_pcp.lote_entrada)));
    perform setval('quarn_ven.sq_item_pedido_lote',
                   greatest(20000000, (select max(id_item_pedido_lote) from quarn_ven.item_pedido_lote)));
end
$$;

-- the cold store's other boxes, of every product, from the last weeks
insert into quarn_pcp.lote_entrada (codigo_empresa, numero_caixa, sequencial_produto,
        codigo_almoxarifado, peso, peso_bruto, quantidade, data_impressa, data_producao,
        data_validade, numero_lote, data_etiqueta)
select 1, '6' || lpad(g::text, 7, '0') || '101', 1 + g % 10, 1, 19.5 + (g % 11) / 10.0,
       20.3 + (g % 11) / 10.0, 1, x.dia, x.dia, x.dia + interval '365 days',
       'L' || to_char(x.dia, 'YYMMDD'), x.dia
  from generate_series(1, 20000) g
 cross join lateral (select date_trunc('day', localtimestamp) - (1 + g % 20) * interval '1 day' as dia) x;

-- the boxes already loaded on romaneio 1 (spread over its fifty items) and the run's
-- boxes (the first order's five items, 25 boxes of one product after the other)
insert into quarn_pcp.lote_entrada (codigo_empresa, numero_caixa, sequencial_produto,
        codigo_almoxarifado, peso, peso_bruto, quantidade, data_impressa, data_producao,
        data_validade, numero_lote, data_etiqueta)
select 1, '4' || lpad(g::text, 7, '0') || '101', i.sequencial_produto, 1, 19.5 + (g % 11) / 10.0,
       20.3 + (g % 11) / 10.0, 1, x.dia, x.dia, x.dia + interval '365 days',
       'L' || to_char(x.dia, 'YYMMDD'), x.dia
  from generate_series(1, :enviadas) g
  join quarn_ven.item_pedido i
    on i.sequencial_item_pedido = (1 + (g - 1) % 50 / 5) * 100 + 1 + (g - 1) % 5
 cross join lateral (select date_trunc('day', localtimestamp) - interval '2 days' as dia) x;
insert into quarn_pcp.lote_entrada (codigo_empresa, numero_caixa, sequencial_produto,
        codigo_almoxarifado, peso, peso_bruto, quantidade, data_impressa, data_producao,
        data_validade, numero_lote, data_etiqueta)
select 1, '5' || lpad(g::text, 7, '0') || '101', 1 + (g - 1) / 25 % 5, 1, 19.5 + (g % 11) / 10.0,
       20.3 + (g % 11) / 10.0, 1, x.dia, x.dia, x.dia + interval '365 days',
       'L' || to_char(x.dia, 'YYMMDD'), x.dia
  from generate_series(1, :boxes + 10) g
 cross join lateral (select date_trunc('day', localtimestamp) - interval '1 day' as dia) x;
analyze;

-- Romaneio 1's boxes go through the station's recording function one by one, exactly as
-- the station records them (committed in groups, so the run keeps few locks at a time).
create temporary table preenvio as
select le.id_lote_entrada, le.numero_caixa, le.peso, le.data_producao, p.codigo_produto,
       (1 + (g - 1) % 50 / 5) * 100 + 1 + (g - 1) % 5 as item,
       localtimestamp - interval '1 day' + g * interval '1 second' as quando, g
  from generate_series(1, :enviadas) g
  join quarn_pcp.lote_entrada le on le.numero_caixa = '4' || lpad(g::text, 7, '0') || '101'
  join quarn_ven.produto p on p.sequencial_produto = le.sequencial_produto;
do $$
declare
    r record;
    n integer := 0;
begin
    for r in select * from preenvio order by g loop
        perform quarn_ven.grava_item_pedido_lote(
            p_aceita => 1, p_encerra => 0, p_sequencial_item_pedido => r.item,
            p_id_item_pedido_lote => null, p_id_lote => r.numero_caixa, p_peso => r.peso,
            p_numero_caixa => r.numero_caixa, p_data_producao => r.data_producao,
            p_codigo_produto => r.codigo_produto, p_quantidade => 1,
            p_data_movimentacao => r.quando, p_codigo_almoxarifado => 1, p_importado => 0,
            p_nome_terminal => 'DOCA01', p_id_item_pedido_lote_capote => null, p_tara => null,
            p_lendogancheira => 0, p_tara_total => null, p_id_lote_entrada => r.id_lote_entrada,
            p_pesado_lido => null, p_expedido_lido => null);
        n := n + 1;
        if n % 500 = 0 then
            commit;
        end if;
    end loop;
end
$$;

-- a tiny table for the bare insert-and-commit the run compares itself with
create table public.bench_insert (
    id     bigint generated always as identity primary key,
    valor  integer not null,
    criado timestamp(0) not null default localtimestamp
);
grant select, insert on public.bench_insert to quarn_user;
vacuum analyze;
