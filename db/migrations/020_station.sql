-- What the loading station reads when it opens: its parameter rows, the orders, items and
-- compositions of a romaneio, production lines, the terminal's reader, the operator's
-- rights, supervisor release logs, stock entries for the oldest-first details, and a
-- per-item summary of shipped boxes that keeps the station's totals cheap.

-- Global configuration read by the station.
alter table quarn.config_quarn
    add column calculo_faturamento            varchar(10),
    add column contrato_exportacao            varchar(1),
    add column imprimir_etq_quarteio          varchar(10),
    add column fixar_tara_expedicao           integer not null default 0,
    add column filtra_tipo_embarque_expedicao integer not null default 0;

-- Stock movement kinds and warehouses.
create table quarn_mat.tipo_movimentacao (
    codigo_tipo_movimentacao integer primary key,
    descricao                varchar(60) not null,
    especie_relacionada      varchar(3)
);

create table quarn_mat.almoxarifado (
    codigo_almoxarifado      integer primary key,
    codigo_empresa           integer not null references quarn_fis.empresa,
    codigo                   varchar(10),
    descricao                varchar(60) not null,
    devolucao                integer not null default 0,
    terceiros                integer not null default 0,
    ativo                    integer not null default 1,
    id_entidade              integer references quarn_ven.entidade,
    id_endereco_almoxarifado integer
);
create index almoxarifado_empresa on quarn_mat.almoxarifado (codigo_empresa);
create index almoxarifado_entidade on quarn_mat.almoxarifado (id_entidade);

alter table quarn_ven.layout_exp
    add column ativo       integer not null default 1,
    add column novo_layout integer not null default 0;

-- Production parameters the station switches on.
alter table quarn_pcp.parametros
    add column producao                      integer references quarn_mat.tipo_movimentacao,
    add column estorno_entrada               integer references quarn_mat.tipo_movimentacao,
    add column tipo_mov_quarteio_entrada     integer references quarn_mat.tipo_movimentacao,
    add column tipo_mov_quarteio_saida       integer references quarn_mat.tipo_movimentacao,
    add column layout_quarteio               integer references quarn_ven.layout_exp,
    add column layout_gancheira              integer references quarn_ven.layout_exp,
    add column tara_carretilha               numeric(12,3),
    add column tara_gancheira                numeric(12,3),
    add column utiliza_quarteio_expedicao    integer not null default 0,
    add column utiliza_quebra_frio_expedicao integer not null default 0,
    add column hora_inicio_dia               time(0),
    add column sql_carne_com_osso            text;
create index parametros_pcp_producao on quarn_pcp.parametros (producao);
create index parametros_pcp_estorno_entrada on quarn_pcp.parametros (estorno_entrada);
create index parametros_pcp_quarteio_entrada on quarn_pcp.parametros (tipo_mov_quarteio_entrada);
create index parametros_pcp_quarteio_saida on quarn_pcp.parametros (tipo_mov_quarteio_saida);
create index parametros_pcp_layout_quarteio on quarn_pcp.parametros (layout_quarteio);
create index parametros_pcp_layout_gancheira on quarn_pcp.parametros (layout_gancheira);

-- Sales parameters the station switches on.
alter table quarn_ven.parametros
    add column exibe_opcao_nao_aceita_encerra integer not null default 0,
    add column peso_minimo_expedicao          numeric(7,3) not null default 0,
    add column peso_maximo_expedicao          numeric(7,3) not null default 0,
    add column peso_limite_expedicao          numeric(7,3) not null default 0,
    add column trava_data_validade_expedicao  integer not null default 0,
    add column limite_dias_entrega            integer not null default 0,
    add column validar_producao_expedicao     integer not null default 0,
    add column utiliza_etiqueta_rast          integer not null default 0,
    add column validar_sexo_produto_expedicao integer not null default 0,
    add column desab_estabilizacao_pesagem    integer not null default 0,
    add column solicita_data_abate            integer not null default 0,
    add column layout_etq_cliente_expedicao   integer references quarn_ven.layout_exp,
    add column imprime_etq_cliente_expedicao  varchar(1) not null default 'N'
        check (imprime_etq_cliente_expedicao in ('N', 'U', 'P')),
    add column almoxarifado_devolucao         integer references quarn_mat.almoxarifado,
    add column almoxarifado_padrao            integer references quarn_mat.almoxarifado,
    add column manter_marcado_f4_expedicao    integer not null default 0,
    add column expedir_com_uma_dev_pendente   integer not null default 0,
    add column ativa_controle_log_etiqueta    integer not null default 0,
    add column layout_cliente_carne_osso      integer references quarn_ven.layout_exp,
    add column utiliza_layout_carne_osso_exp  integer not null default 0;
create index parametros_ven_layout_cliente on quarn_ven.parametros (layout_etq_cliente_expedicao);
create index parametros_ven_almox_devolucao on quarn_ven.parametros (almoxarifado_devolucao);
create index parametros_ven_almox_padrao on quarn_ven.parametros (almoxarifado_padrao);
create index parametros_ven_layout_carne_osso on quarn_ven.parametros (layout_cliente_carne_osso);

-- Closing tolerances of export loads.
create table quarn_ven.parametro_exportacao (
    codigo_empresa               integer primary key references quarn_fis.empresa,
    percent_tolerancia_expedicao numeric(7,3) not null default 0,
    peso_tolerancia_expedicao    numeric(12,3) not null default 0,
    tipo_tolerancia_expedicao    varchar(1)
);

-- Hanging products that need not be weighed at shipping.
create table quarn_ven.parametro_expedicao_tendal (
    codigo_empresa integer not null references quarn_fis.empresa,
    codigo_produto varchar(20) not null,
    primary key (codigo_empresa, codigo_produto)
);

-- The operator's manual-shipping right.
alter table quarn_rh.funcionario add column permite_expedicao_manual integer;

-- The terminal's reader and its feedback, the scale items' network addresses.
alter table quarn_pcp.parametro_balanca
    add column tipo_leitor                   varchar(1),
    add column porta_leitor                  varchar(60),
    add column enviar_feedback_leitor_serial integer not null default 0;
alter table quarn_pcp.parametro_balanca_item
    add column ip                        varchar(60),
    add column ip_porta                  integer,
    add column terminal_sem_porta_serial integer not null default 0;

-- Production lines of hanging products and who may use them.
create table quarn_pcp.linha_producao (
    id_linha_producao            integer primary key,
    codigo_empresa               integer not null references quarn_fis.empresa,
    descricao                    varchar(60) not null,
    tipo_processo                varchar(1) not null,
    ativa                        integer not null default 1,
    codigo_almoxarifado_mp       integer references quarn_mat.almoxarifado,
    codigo_almoxarifado_producao integer references quarn_mat.almoxarifado
);
create index linha_producao_empresa on quarn_pcp.linha_producao (codigo_empresa);
create index linha_producao_almox_mp on quarn_pcp.linha_producao (codigo_almoxarifado_mp);
create index linha_producao_almox_producao on quarn_pcp.linha_producao (codigo_almoxarifado_producao);
create table quarn_pcp.usuario_linha_producao (
    usuario           varchar(60) not null,
    id_linha_producao integer not null references quarn_pcp.linha_producao,
    primary key (usuario, id_linha_producao)
);
create index usuario_linha_producao_linha on quarn_pcp.usuario_linha_producao (id_linha_producao);

-- Product lines (where a product ships and whether oldest-first applies) and products.
create table quarn_ven.linha (
    id_linha       integer primary key,
    descricao      varchar(60) not null,
    origem         varchar(1),
    local_embarque integer,
    habilita_peps  integer not null default 0
);
alter table quarn_ven.produto
    add column id_linha                     integer references quarn_ven.linha,
    add column peso_liquido                 numeric(12,3),
    add column peso_bruto                   numeric(12,3),
    add column permite_peso_padrao          integer not null default 0,
    add column romaneio_composicao          integer not null default 0,
    add column apuracao_quantidade_expedida integer not null default 0,
    add column codigo_material              varchar(20),
    add column especie_volume               varchar(20),
    add column tara_embalagem               numeric(12,3) not null default 0;
create index produto_linha on quarn_ven.produto (id_linha);
update quarn_ven.produto set peso_liquido = peso_medio, peso_bruto = peso_medio;

create table quarn_ven.composicao (
    sequencial_produto       integer not null references quarn_ven.produto,
    sequencial_produto_filho integer not null references quarn_ven.produto,
    codigo_almoxarifado      integer not null references quarn_mat.almoxarifado,
    quantidade               numeric(12,3),
    percentual_peso          numeric(7,3),
    primary key (sequencial_produto, codigo_almoxarifado, sequencial_produto_filho)
);
create index composicao_filho on quarn_ven.composicao (sequencial_produto_filho);
create index composicao_almoxarifado on quarn_ven.composicao (codigo_almoxarifado);

create table quarn_ven.grupo_produto (
    sequencial_produto  integer not null references quarn_ven.produto,
    produto_substituido integer not null references quarn_ven.produto,
    primary key (sequencial_produto, produto_substituido)
);
create index grupo_produto_substituido on quarn_ven.grupo_produto (produto_substituido);

-- Sales orders and slaughter destinations behind export items.
create table quarn_pec.destino_abate (
    id_destino_abate integer primary key,
    sigla            varchar(10) not null,
    descricao        varchar(60)
);
create table quarn_ven.ordem_venda (
    id_ordem_venda   integer primary key,
    descricao        varchar(120),
    id_destino_abate integer references quarn_pec.destino_abate
);
create index ordem_venda_destino on quarn_ven.ordem_venda (id_destino_abate);

-- Order categories, clients and orders: what the station's order grid shows.
alter table quarn_ven.categoria_pedido
    add column remessa_armazenagem         integer not null default 0,
    add column retorno_benef_terceiro      integer not null default 0,
    add column almoxarifado_exp_carne_osso integer not null default 0,
    add column codigo_almoxarifado         integer references quarn_mat.almoxarifado,
    add column gera_consistencia_entrada   integer not null default 0;
create index categoria_pedido_almoxarifado on quarn_ven.categoria_pedido (codigo_almoxarifado);

alter table quarn_fin.cliente
    add column layout_etq_cliente_expedicao integer references quarn_ven.layout_exp;
create index cliente_layout_etq on quarn_fin.cliente (layout_etq_cliente_expedicao);

alter table quarn_ven.pedido
    add column reentrega       integer,
    add column local_expedicao varchar(1) not null default 'L',
    add column fechado         integer not null default 1;

-- Returns of supplier goods: the outgoing invoice an order returns.
create table quarn_mat.nota_devolucao (
    id_nota_devolucao     integer primary key,
    sequencial_pedido     integer not null references quarn_ven.pedido,
    sequencial_nota_saida integer not null
);
create index nota_devolucao_pedido on quarn_mat.nota_devolucao (sequencial_pedido);

-- Items: how they ship, what was cut, export contracts and oldest-first campaigns.
alter table quarn_ven.item_pedido
    add column modo_embarque         varchar(1) not null default 'L',
    add column quantidade_original   numeric(12,3),
    add column quantidade_corte      numeric(12,3) not null default 0,
    add column peso_minimo_expedicao numeric(12,3),
    add column data_validade         timestamp(0),
    add column id_contrato           integer,
    add column id_tabela_pcp         integer,
    add column id_ordem_venda        integer references quarn_ven.ordem_venda,
    add column id_campanha_fifo      integer;
create index item_pedido_ordem_venda on quarn_ven.item_pedido (id_ordem_venda);
-- the station walks an order's items for their shipping state and their boxes
create index item_pedido_pedido_estacao on quarn_ven.item_pedido (sequencial_pedido)
    include (sequencial_item_pedido, expedido);
update quarn_ven.item_pedido set quantidade_original = quantidade;

-- An item keeps the quantity first ordered, so a later cut shows against it.
create or replace function quarn_ven.item_pedido_quantidade_original() returns trigger
language plpgsql as $$
begin
    new.quantidade_original := coalesce(new.quantidade_original, new.quantidade);
    return new;
end
$$;
create trigger item_pedido_quantidade_original before insert on quarn_ven.item_pedido
    for each row execute function quarn_ven.item_pedido_quantidade_original();

-- Shipping criteria of an item (date windows the boxes must fall in).
create table quarn_ven.item_pedido_criterio (
    id_item_pedido_criterio integer primary key,
    sequencial_item_pedido  integer not null references quarn_ven.item_pedido,
    tipo_criterio           varchar(1) not null,
    data_inicial            timestamp(0),
    data_final              timestamp(0),
    quantidade              numeric(12,3)
);
create index item_pedido_criterio_item on quarn_ven.item_pedido_criterio (sequencial_item_pedido);

-- Operator decisions about an item; supervisor releases carry LIBERACAO = 1.
create sequence quarn_ven.sq_item_pedido_log;
create table quarn_ven.item_pedido_log (
    id_item_pedido_log     bigint primary key default nextval('quarn_ven.sq_item_pedido_log'),
    sequencial_item_pedido integer not null references quarn_ven.item_pedido,
    data                   timestamp(0) not null default quarn.sysdate(),
    username               varchar(60),
    descricao              varchar(400),
    liberacao              integer not null default 0
);
-- the station counts an item's releases and clears them when it opens
create index item_pedido_log_item on quarn_ven.item_pedido_log (sequencial_item_pedido, liberacao);
create index item_pedido_log_liberado on quarn_ven.item_pedido_log (sequencial_item_pedido)
    where liberacao = 1;

-- What has been shipped of each item, product by product (a substitute product ships
-- against the ordered one). Kept by the database as boxes are recorded, changed or
-- removed, so the station's totals and grids read one row per item and product instead
-- of every box of the romaneio.
create table quarn_ven.item_pedido_expedicao (
    sequencial_item_pedido integer not null references quarn_ven.item_pedido,
    sequencial_produto     integer not null, -- 0 when the box names no product
    caixas                 integer not null default 0,
    peso                   numeric(14,3) not null default 0,
    quantidade             numeric(14,3) not null default 0,
    primary key (sequencial_item_pedido, sequencial_produto)
) with (fillfactor = 70); -- every box rewrites its row: room for the new version on the page

create or replace function quarn_ven.item_pedido_expedicao_soma(p_item integer, p_produto integer,
                                                               p_caixas integer, p_peso numeric,
                                                               p_quantidade numeric)
returns void language sql as $$
    insert into quarn_ven.item_pedido_expedicao as e
           (sequencial_item_pedido, sequencial_produto, caixas, peso, quantidade)
    values (p_item, coalesce(p_produto, 0), p_caixas, coalesce(p_peso, 0), coalesce(p_quantidade, 0))
    on conflict (sequencial_item_pedido, sequencial_produto) do update
       set caixas = e.caixas + excluded.caixas,
           peso = e.peso + excluded.peso,
           quantidade = e.quantidade + excluded.quantidade
$$;

create or replace function quarn_ven.item_pedido_lote_resumo() returns trigger
language plpgsql as $$
begin
    if tg_op in ('UPDATE', 'DELETE') then
        perform quarn_ven.item_pedido_expedicao_soma(old.sequencial_item_pedido,
                    old.sequencial_produto, -1, -old.peso, -old.quantidade);
    end if;
    if tg_op in ('INSERT', 'UPDATE') then
        perform quarn_ven.item_pedido_expedicao_soma(new.sequencial_item_pedido,
                    new.sequencial_produto, 1, new.peso, new.quantidade);
    end if;
    return null;
end
$$;
create trigger item_pedido_lote_resumo
    after insert or delete or update of sequencial_item_pedido, sequencial_produto, peso, quantidade
    on quarn_ven.item_pedido_lote
    for each row execute function quarn_ven.item_pedido_lote_resumo();

insert into quarn_ven.item_pedido_expedicao (sequencial_item_pedido, sequencial_produto, caixas,
                                             peso, quantidade)
select sequencial_item_pedido, coalesce(sequencial_produto, 0), count(*),
       coalesce(sum(peso), 0), coalesce(sum(quantidade), 0)
  from quarn_ven.item_pedido_lote
 group by sequencial_item_pedido, coalesce(sequencial_produto, 0);

-- Gross weight shipped on an item: the boxes' net weight plus each box's packaging.
create or replace function quarn_ven.peso_bruto_produto_expedido(p_item numeric) returns numeric
language sql stable as $$
    select coalesce(sum(e.peso + e.caixas * coalesce(p.tara_embalagem, 0)), 0)
      from quarn_ven.item_pedido_expedicao e
      left join quarn_ven.produto p on p.sequencial_produto = e.sequencial_produto
     where e.sequencial_item_pedido = p_item::integer -- the key's own type keeps its index
$$;

-- Stock entries (one per labelled box) and pallets, as far as the station reads them.
create table quarn_pcp.pallet (
    id_pallet          integer primary key,
    codigo_empresa     integer not null references quarn_fis.empresa,
    tipo               varchar(1) not null default 'N',
    sequencial_produto integer references quarn_ven.produto
);
create index pallet_empresa on quarn_pcp.pallet (codigo_empresa);
create index pallet_produto on quarn_pcp.pallet (sequencial_produto);

create sequence quarn_pcp.sq_lote_entrada;
create table quarn_pcp.lote_entrada (
    id_lote_entrada        bigint primary key default nextval('quarn_pcp.sq_lote_entrada'),
    codigo_empresa         integer not null references quarn_fis.empresa,
    numero_caixa           varchar(20) not null,
    sequencial_produto     integer not null references quarn_ven.produto,
    codigo_almoxarifado    integer references quarn_mat.almoxarifado,
    peso                   numeric(12,3),
    peso_bruto             numeric(12,3),
    quantidade             numeric(12,3) not null default 1,
    data_impressa          timestamp(0),
    data_validade          timestamp(0),
    expedido               integer not null default 0,
    cancelado              integer not null default 0,
    bloqueado              integer not null default 0,
    sobra_producao         integer not null default 0,
    permiti_expedir_sobra  integer not null default 0,
    id_item_lote_devolucao integer,
    liberado               integer not null default 1,
    id_campanha_fifo       integer,
    id_pallet              integer references quarn_pcp.pallet,
    id_item_pedido_lote    bigint references quarn_ven.item_pedido_lote
);
create index lote_entrada_caixa on quarn_pcp.lote_entrada (numero_caixa);
create index lote_entrada_almoxarifado on quarn_pcp.lote_entrada (codigo_almoxarifado);
create index lote_entrada_pallet on quarn_pcp.lote_entrada (id_pallet);
create index lote_entrada_item_pedido_lote on quarn_pcp.lote_entrada (id_item_pedido_lote);
-- the oldest-first details list the company's boxes of one product in stock, by date
create index lote_entrada_estoque on quarn_pcp.lote_entrada
    (codigo_empresa, sequencial_produto, data_impressa)
    where expedido = 0 and cancelado = 0 and id_item_pedido_lote is null;
create index lote_entrada_produto on quarn_pcp.lote_entrada (sequencial_produto);

-- Piece kind of a product (5: the kit is ordered by pieces of its own).
alter table quarn_ven.produto add column tipo_peca integer;

-- The kind of shipping station is a letter ("L" reader only; "B" with the slaughter date
-- key; anything else a weighing station); the earlier whole-number column read 0 for a
-- station without scales.
alter table quarn_ven.parametros alter column tipo_expedicao drop default;
alter table quarn_ven.parametros alter column tipo_expedicao type varchar(1)
    using case tipo_expedicao when 0 then 'L' else 'B' end;
alter table quarn_ven.parametros alter column tipo_expedicao set default 'L';

-- Whether the customers of an order category are checked against the taxpayer registry
-- before loading (null counts as checked).
alter table quarn_ven.categoria_pedido add column consulta_sit_cliente_sefaz integer;
