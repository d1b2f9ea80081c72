-- One year of a mid-size plant for the console benchmark. Variables (psql -v):
--   n     romaneios (20000 at scale 1)
-- Every romaneio has 15 orders of 5 items; every item 12 boxes (900 boxes a romaneio).
-- Loads older than the last 16 days are done; recent ones are in every state.
\set ON_ERROR_STOP on
set maintenance_work_mem = '1GB';
set synchronous_commit = off;

insert into quarn.config_quarn (id_config_quarn, versao_controle_estoque, forma_faturamento)
values (1, 1, 'P');
insert into quarn_fis.empresa (codigo_empresa, razao_social) values (1, 'Frigorífico Benchmark'),
                                                                  (2, 'Filial Benchmark');
insert into quarn_ven.parametros (codigo_empresa) values (1), (2);
insert into quarn_fin.representante (codigo_representante, nome, nome_fantasia)
select g, 'Representante ' || g, 'Rep ' || g from generate_series(1, 40) g;
insert into quarn_fin.cliente (codigo_cliente, razao_social, nome_fantazia)
select g, 'Cliente ' || g, 'Cli ' || g from generate_series(1, 2000) g;
insert into quarn_ven.regiao_venda (sequencial_regiao_venda, nome)
select g, 'Região ' || g from generate_series(1, 20) g;
insert into quarn_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_classificacao)
select g, 'B' || g, 'Produto ' || g, case when g % 10 = 0 then 'CCO' else 'DES' end
  from generate_series(1, 300) g;

-- the item and box indexes are rebuilt after the load
drop index quarn_ven.item_pedido_pedido;
drop index quarn_ven.item_pedido_produto;
drop index quarn_ven.item_pedido_lote_item;
drop index quarn_ven.item_pedido_lote_caixa;
drop index quarn_ven.item_pedido_lote_produto;
alter table quarn_ven.item_pedido_lote drop constraint item_pedido_lote_sequencial_item_pedido_fkey;
alter table quarn_ven.item_pedido_lote drop constraint item_pedido_lote_sequencial_produto_fkey;
alter table quarn_ven.item_pedido drop constraint item_pedido_sequencial_pedido_fkey;
alter table quarn_ven.item_pedido drop constraint item_pedido_sequencial_produto_fkey;

-- the per-item shipping summary is built once after the boxes instead of box by box
alter table quarn_ven.item_pedido_lote disable trigger item_pedido_lote_resumo;

-- romaneio g is (n - g) * 365 / n days old; the newest 16 days are "recent"
insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa, data, expedido,
                                local_expedicao, placa_veiculo, sequencial_regiao_venda, observacoes)
select g, case when g % 10 = 0 then 2 else 1 end,
       date_trunc('day', localtimestamp) - ((:n - g) * 365 / :n) * interval '1 day'
           + (g % 14 + 5) * interval '1 hour',
       1, 'L', 'ABC' || lpad((g % 10000)::text, 4, '0'), 1 + g % 20,
       case when g % 3 = 0 then 'Observação do romaneio ' || g end
  from generate_series(1, :n) g;

insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente,
                              codigo_representante, situacao, expedido, numero_pedido)
select (r.g - 1) * 15 + o, r.codigo_empresa, r.g, 1 + (r.g * 15 + o) % 2000, 1 + (r.g + o) % 40,
       case when r.recente and r.g % 4 <> 3 then 'A' else 'F' end,
       case when not r.recente or r.g % 4 = 3 or (r.g % 4 = 2 and o <= 5) then 1 else 0 end,
       (r.g - 1) * 15 + o
  from (select sequencial_romaneio as g, codigo_empresa,
               data >= date_trunc('day', localtimestamp) - interval '16 days' as recente
          from quarn_ven.romaneio) r
  cross join generate_series(1, 15) o;

insert into quarn_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                   quantidade, peso, expedido, quantidade_expedido, peso_expedido)
select (p.sequencial_pedido - 1) * 5 + i, p.sequencial_pedido, 1 + (p.sequencial_pedido * 5 + i) % 300,
       12, 240, p.expedido, case when p.expedido = 1 then 12 else 0 end,
       case when p.expedido = 1 then 240 else 0 end
  from quarn_ven.pedido p
  cross join generate_series(1, 5) i;

-- boxes of shipped items, and a few of the first item of recent loads in process
insert into quarn_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote,
                                        numero_caixa, peso, sequencial_produto, data_movimentacao)
select (i.sequencial_item_pedido::bigint - 1) * 12 + b, i.sequencial_item_pedido,
       lpad(((i.sequencial_item_pedido::bigint - 1) * 12 + b)::text, 8, '0') || '101',
       lpad(((i.sequencial_item_pedido::bigint - 1) * 12 + b)::text, 8, '0') || '101',
       20, i.sequencial_produto, localtimestamp
  from quarn_ven.item_pedido i
  cross join generate_series(1, 12) b
 where i.expedido = 1 or (i.sequencial_item_pedido % 75 = 1 and b <= 3);

select setval('quarn_ven.sq_item_pedido_lote', (select max(id_item_pedido_lote) from quarn_ven.item_pedido_lote));

insert into quarn_ven.item_pedido_expedicao (sequencial_item_pedido, sequencial_produto, caixas,
                                             peso, quantidade)
select sequencial_item_pedido, coalesce(sequencial_produto, 0), count(*),
       coalesce(sum(peso), 0), coalesce(sum(quantidade), 0)
  from quarn_ven.item_pedido_lote
 group by sequencial_item_pedido, coalesce(sequencial_produto, 0);
alter table quarn_ven.item_pedido_lote enable trigger item_pedido_lote_resumo;

create index item_pedido_pedido on quarn_ven.item_pedido (sequencial_pedido, expedido);
create index item_pedido_produto on quarn_ven.item_pedido (sequencial_produto);
create index item_pedido_lote_item on quarn_ven.item_pedido_lote (sequencial_item_pedido);
create index item_pedido_lote_caixa on quarn_ven.item_pedido_lote (numero_caixa);
create index item_pedido_lote_produto on quarn_ven.item_pedido_lote (sequencial_produto);
alter table quarn_ven.item_pedido add foreign key (sequencial_pedido) references quarn_ven.pedido;
alter table quarn_ven.item_pedido add foreign key (sequencial_produto) references quarn_ven.produto;
alter table quarn_ven.item_pedido_lote add foreign key (sequencial_item_pedido) references quarn_ven.item_pedido;
alter table quarn_ven.item_pedido_lote add foreign key (sequencial_produto) references quarn_ven.produto;
vacuum analyze;
