-- The shipping core the console lists: romaneios with their carriers, crews, regions and
-- sectors, customers and representatives, orders, items and shipped boxes, the romaneio
-- log, load releases, the station's scale set-up, production parameters and vehicles.

alter table quarn.config_quarn
    add column arquivo_balanca_expedicao     varchar(260),
    add column utiliza_validacao_carga_exped integer not null default 0,
    add column forma_faturamento             varchar(1) not null default 'R'
        check (forma_faturamento in ('R', 'P')),
    add column estoque_on_line               integer not null default 0,
    add column solicita_senha_expedicao      integer not null default 0,
    add column ordem_carregamento_romaneio   varchar(4);

-- Companies the session's user may see. The suite keeps per-user company rights; a user
-- without rows of their own sees every company.
create table quarn.usuario_empresa (
    usuario        varchar(60) not null,
    codigo_empresa integer not null references quarn_fis.empresa,
    primary key (usuario, codigo_empresa)
);
create index usuario_empresa_empresa on quarn.usuario_empresa (codigo_empresa);

create or replace function quarn.permissao_empresa(p_empresa numeric) returns integer
language sql stable as $$
    select case
        when not exists (select 1 from quarn.usuario_empresa where usuario = quarn.usuario()) then 1
        when exists (select 1 from quarn.usuario_empresa
                      where usuario = quarn.usuario() and codigo_empresa = p_empresa) then 1
        else 0 end
$$;

create or replace function quarn.so_numero(p_texto text) returns text
language sql immutable as $$ select regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g') $$;

create table quarn.auto_texto (
    id_auto_texto integer primary key,
    descricao     varchar(100),
    assunto       varchar(200),
    mensagem      text
);

-- Sales parameters used by the console.
alter table quarn_ven.parametros
    add column tipo_expedicao                 integer not null default 0,
    add column utiliza_peso_minimo            integer not null default 0,
    add column tipo_balanca_expedicao         integer not null default 0,
    add column impressao_etiqueta_automatico  integer not null default 0,
    add column sleep_toledo                   integer not null default 0,
    add column imprime_peso_bruto_romaneio    integer not null default 0,
    add column solicita_placa_expedicao       integer not null default 0,
    add column diretorio_arquivo_armazenagem  varchar(260),
    add column utiliza_remessa_armazenagem    integer not null default 0,
    add column imprimir_data_abate_etiqueta   integer not null default 0,
    add column incluir_devolucao_peps         integer not null default 0,
    add column utiliza_selo_fiscal            integer not null default 0,
    add column confirma_peso_expedicao_tendal integer not null default 0,
    add column id_auto_texto_exped_logistica  integer references quarn.auto_texto,
    add column email_dest_exped_logistica     varchar(400),
    add column percentual_tolerancia_carga    numeric(7,3) not null default 0,
    add column peso_maximo_balancao           numeric(12,3) not null default 0,
    add column peso_minimo_balancao           numeric(12,3) not null default 0;
create index parametros_auto_texto on quarn_ven.parametros (id_auto_texto_exped_logistica);

-- Production parameters (stock movement kinds of shipping).
create table quarn_pcp.parametros (
    codigo_empresa                integer primary key references quarn_fis.empresa,
    expedicao                     integer,
    estorno_expedicao             integer,
    tp_mov_expedicao_ajuste_saida integer,
    tp_mov_expedicao_ajuste_entda integer
);

-- Scale and printer set-up of each station (terminal) of a company.
create table quarn_pcp.balanca (
    id_balanca integer primary key,
    descricao  varchar(60) not null,
    modelo     varchar(30)
);
create table quarn_pcp.parametro_balanca (
    id_parametro_balanca integer primary key,
    codigo_empresa       integer not null references quarn_fis.empresa,
    estacao              varchar(60) not null,
    porta_impressora_1   varchar(260),
    unique (codigo_empresa, estacao)
);
create table quarn_pcp.parametro_balanca_item (
    id_parametro_balanca_item integer primary key,
    id_parametro_balanca      integer not null references quarn_pcp.parametro_balanca,
    id_balanca                integer not null references quarn_pcp.balanca,
    porta                     varchar(60),
    padrao                    integer
);
create index parametro_balanca_item_pai on quarn_pcp.parametro_balanca_item (id_parametro_balanca);
create index parametro_balanca_item_balanca on quarn_pcp.parametro_balanca_item (id_balanca);

-- People, carriers, places.
create table quarn_rh.funcionario (
    codigo_funcionario integer primary key,
    nome               varchar(120) not null,
    username           varchar(60) unique,
    id_entidade        integer references quarn_ven.entidade,
    alterar_nota_saida integer not null default 0
);
create index funcionario_entidade on quarn_rh.funcionario (id_entidade);

create table quarn_ven.transportadora (
    sequencial_transportadora integer primary key,
    razao_social              varchar(120) not null,
    cnpj                      varchar(18),
    id_entidade               integer references quarn_ven.entidade
);
create index transportadora_entidade on quarn_ven.transportadora (id_entidade);

create table quarn_ven.regiao_venda (
    sequencial_regiao_venda integer primary key,
    nome                    varchar(60) not null
);

create table quarn_ven.setor_entrega (
    id_setor_entrega     integer primary key,
    codigo_setor_entrega varchar(10) not null unique,
    descricao            varchar(60) not null
);

create table quarn_fin.representante (
    codigo_representante integer primary key,
    nome                 varchar(120) not null,
    nome_fantasia        varchar(60)
);

create table quarn_fin.cliente (
    codigo_cliente integer primary key,
    razao_social   varchar(120) not null,
    nome_fantazia  varchar(60),
    cgc            varchar(18),
    uf             varchar(2),
    id_entidade    integer references quarn_ven.entidade
);
create index cliente_entidade on quarn_fin.cliente (id_entidade);

-- Vehicles.
create table quarn_fro.tipo_frota (
    id_tipo_frota              integer primary key,
    descricao                  varchar(60) not null,
    peso_maximo_frota_balancao numeric(12,3) not null default 0,
    peso_minimo_frota_balancao numeric(12,3) not null default 0
);
create table quarn_fro.equipamento (
    codigo_equipamento integer primary key,
    numero_placa       varchar(8) not null,
    descricao          varchar(60),
    marca              varchar(30),
    id_tipo_frota      integer references quarn_fro.tipo_frota,
    tara               numeric(12,3),
    capacidade_carga   numeric(12,3),
    ativo_inativo      varchar(1) not null default 'A'
);
create index equipamento_placa on quarn_fro.equipamento (numero_placa);
create index equipamento_tipo on quarn_fro.equipamento (id_tipo_frota);

create or replace function quarn_fro.descricao_equipamento(p_codigo numeric) returns text
language sql stable as $$
    select numero_placa || coalesce(' - ' || descricao, '')
      from quarn_fro.equipamento where codigo_equipamento = p_codigo
$$;

-- Weighbridge weighings: the truck's entry and exit readings.
alter table quarn_pec.pesagem add column data_peso_bruto timestamp(0);
create table quarn_pec.pesagem_item (
    id_pesagem_item       integer primary key,
    id_pesagem            integer not null references quarn_pec.pesagem,
    peso_entrada          numeric(12,3),
    peso_saida            numeric(12,3),
    justificativa         varchar(2000),
    usuario_justificativa varchar(60),
    data_justificativa    timestamp(0)
);
create index pesagem_item_pesagem on quarn_pec.pesagem_item (id_pesagem);

-- Freight documents ordered from outside carriers.
create table quarn_fis.cte_pedido (
    id_cte_pedido        integer primary key,
    id_entidade_emitente integer references quarn_ven.entidade,
    situacao             varchar(1) not null default 'A',
    valor_total          numeric(14,2) not null default 0,
    valor_utilizado      numeric(14,2) not null default 0
);
create index cte_pedido_emitente on quarn_fis.cte_pedido (id_entidade_emitente);

create or replace function quarn_fis.pkg_cte_pedido__saldo_pedido_cte(p_id numeric) returns numeric
language sql stable as $$
    select valor_total - valor_utilizado from quarn_fis.cte_pedido where id_cte_pedido = p_id
$$;

-- Romaneios: everything the console lists and the header editor writes.
alter table quarn_ven.romaneio
    add column data_saida                timestamp(0),
    add column situacao_romaneio         varchar(1) not null default 'A',
    add column expedido                  integer not null default 0,
    add column local_expedicao           varchar(1) not null default 'L',
    add column numero_lacre              varchar(60),
    add column observacoes               varchar(4000),
    add column placa_veiculo             varchar(8),
    add column uf_placa                  varchar(2),
    add column marca_veiculo             varchar(30),
    add column codigo_veiculo            integer references quarn_fro.equipamento,
    add column placa_carreta             varchar(8),
    add column placa_carreta2            varchar(8),
    add column sequencial_transportadora integer references quarn_ven.transportadora,
    add column codigo_motorista          integer references quarn_rh.funcionario,
    add column codigo_entregador         integer references quarn_rh.funcionario,
    add column codigo_entregador2        integer references quarn_rh.funcionario,
    add column codigo_modalidade_frete   integer,
    add column quantidade_gancho         integer not null default 0,
    add column quantidade_gancheira      integer not null default 0,
    add column quantidade_pallet         integer not null default 0,
    add column id_setor_entrega          integer references quarn_ven.setor_entrega,
    add column id_cte_pedido             integer references quarn_fis.cte_pedido,
    add column exportacao                integer not null default 0,
    add column frete                     numeric(14,2),
    add column embarcacao                varchar(60),
    add column data_remessa              timestamp(0),
    add column tipo_transporte           varchar(2),
    add column sequencial_regiao_venda   integer references quarn_ven.regiao_venda,
    add column numero_certificado        varchar(60),
    add column numero_container          varchar(30),
    add column numero_lacre_agencia      varchar(60),
    add column carregamento              varchar(60),
    add column selo_fiscal_numero        varchar(20),
    add column selo_fiscal_digito        varchar(2),
    add column selo_fiscal_serie         varchar(5),
    add column lacre_navio               varchar(60),
    add column lacre_inspecao            varchar(60);
create index romaneio_veiculo on quarn_ven.romaneio (codigo_veiculo);
create index romaneio_transportadora on quarn_ven.romaneio (sequencial_transportadora);
create index romaneio_motorista on quarn_ven.romaneio (codigo_motorista);
create index romaneio_entregador on quarn_ven.romaneio (codigo_entregador);
create index romaneio_entregador2 on quarn_ven.romaneio (codigo_entregador2);
create index romaneio_setor on quarn_ven.romaneio (id_setor_entrega);
create index romaneio_cte_pedido on quarn_ven.romaneio (id_cte_pedido);
create index romaneio_regiao on quarn_ven.romaneio (sequencial_regiao_venda);
create sequence quarn_ven.sq_romaneio start 100000;

create view quarn_ven.v_romaneio as
select r.*,
       t.razao_social  as razao_social_transportadora,
       m.nome          as motorista_nome,
       e1.nome         as entregador_nome,
       e2.nome         as entregador_nome2,
       rv.nome         as regiao_nome,
       s.codigo_setor_entrega,
       s.descricao     as descricao_setor_entrega
  from quarn_ven.romaneio r
  left join quarn_ven.transportadora t on t.sequencial_transportadora = r.sequencial_transportadora
  left join quarn_rh.funcionario m on m.codigo_funcionario = r.codigo_motorista
  left join quarn_rh.funcionario e1 on e1.codigo_funcionario = r.codigo_entregador
  left join quarn_rh.funcionario e2 on e2.codigo_funcionario = r.codigo_entregador2
  left join quarn_ven.regiao_venda rv on rv.sequencial_regiao_venda = r.sequencial_regiao_venda
  left join quarn_ven.setor_entrega s on s.id_setor_entrega = r.id_setor_entrega;

create table quarn_ven.romaneio_log (
    sequencial_romaneio      integer primary key references quarn_ven.romaneio,
    data_inicio              timestamp(0),
    usuario_inicio           varchar(60),
    data_termino             timestamp(0),
    usuario_termino          varchar(60),
    data_desfazer_termino    timestamp(0),
    usuario_desfazer_termino varchar(60)
);

-- Maximum-load releases, one per romaneio and weighing.
create sequence quarn_ven.sq_log_permissao_carga_exp;
create table quarn_ven.log_permissao_carga_exp (
    id_log_permissao_carga_exp integer primary key default nextval('quarn_ven.sq_log_permissao_carga_exp'),
    sequencial_romaneio        integer not null references quarn_ven.romaneio,
    id_pesagem                 integer not null references quarn_pec.pesagem,
    usuario                    varchar(60),
    data_liberacao             timestamp(0) not null default quarn.sysdate(),
    motivo_liberacao           varchar(4000),
    unique (sequencial_romaneio, id_pesagem)
);
create index log_permissao_carga_pesagem on quarn_ven.log_permissao_carga_exp (id_pesagem);

-- Products, orders, items and shipped boxes.
create table quarn_ven.produto (
    sequencial_produto  integer primary key,
    codigo_produto      varchar(20) not null unique,
    descricao           varchar(120) not null,
    tipo_classificacao  varchar(3),
    tipo_unidade_medida varchar(1) not null default 'P' check (tipo_unidade_medida in ('U', 'P')),
    peso_medio          numeric(12,3)
);

create table quarn_ven.categoria_pedido (
    sequencial_categoria_pedido integer primary key,
    descricao                   varchar(60) not null,
    obriga_conferencia_pesagem  integer not null default 0
);

create sequence quarn_ven.sq_pedido;
create table quarn_ven.pedido (
    sequencial_pedido           integer primary key default nextval('quarn_ven.sq_pedido'),
    codigo_empresa              integer not null references quarn_fis.empresa,
    numero_pedido               integer,
    sequencial_romaneio         integer references quarn_ven.romaneio,
    codigo_cliente              integer references quarn_fin.cliente,
    codigo_representante        integer references quarn_fin.representante,
    sequencial_categoria_pedido integer references quarn_ven.categoria_pedido,
    situacao                    varchar(1) not null default 'A',
    situacao_sintegra           varchar(1),
    expedido                    integer not null default 0,
    ordem_carregamento          integer,
    observacao                  varchar(2000),
    data_pedido                 timestamp(0) not null default quarn.sysdate()
);
create index pedido_romaneio on quarn_ven.pedido (sequencial_romaneio);
create index pedido_cliente on quarn_ven.pedido (codigo_cliente);
create index pedido_representante on quarn_ven.pedido (codigo_representante);
create index pedido_categoria on quarn_ven.pedido (sequencial_categoria_pedido);
create index pedido_empresa on quarn_ven.pedido (codigo_empresa);

create sequence quarn_ven.sq_item_pedido;
create table quarn_ven.item_pedido (
    sequencial_item_pedido integer primary key default nextval('quarn_ven.sq_item_pedido'),
    sequencial_pedido      integer not null references quarn_ven.pedido,
    sequencial_produto     integer not null references quarn_ven.produto,
    quantidade             numeric(12,3) not null default 0,
    peso                   numeric(12,3) not null default 0,
    expedido               integer not null default 0,
    rotulo                 varchar(30),
    quantidade_expedido    numeric(12,3) not null default 0,
    peso_expedido          numeric(12,3) not null default 0
);
-- the list asks per order whether any item is still open
create index item_pedido_pedido on quarn_ven.item_pedido (sequencial_pedido, expedido);
create index item_pedido_produto on quarn_ven.item_pedido (sequencial_produto);

create sequence quarn_ven.sq_item_pedido_lote;
create table quarn_ven.item_pedido_lote (
    id_item_pedido_lote    bigint primary key default nextval('quarn_ven.sq_item_pedido_lote'),
    sequencial_item_pedido integer not null references quarn_ven.item_pedido,
    id_lote                varchar(60),
    numero_caixa           varchar(20),
    peso                   numeric(12,3),
    quantidade             numeric(12,3) not null default 1,
    data_producao          timestamp(0),
    sequencial_produto     integer references quarn_ven.produto,
    data_movimentacao      timestamp(0) not null default quarn.sysdate(),
    nome_terminal          varchar(60),
    usuario_criacao        varchar(60) default quarn.usuario()
);
create index item_pedido_lote_item on quarn_ven.item_pedido_lote (sequencial_item_pedido);
create index item_pedido_lote_caixa on quarn_ven.item_pedido_lote (numero_caixa);
create index item_pedido_lote_produto on quarn_ven.item_pedido_lote (sequencial_produto);
