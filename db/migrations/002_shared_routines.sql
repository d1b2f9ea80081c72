-- What the shared routines read and write: label-reading log, entities, export layouts,
-- weighbridge weighings and their categories, sales parameters, romaneios, integrations.

create sequence quarn.sq_log_leitura_etiqueta;
create table quarn.log_leitura_etiqueta (
    id_log_leitura_etiqueta numeric primary key,
    usuario  varchar(60),
    data     timestamp(0) not null,
    terminal varchar(60),
    codbar   varchar(400),
    chave    varchar(100),
    processo varchar(20)
);
create index log_leitura_etiqueta_chave on quarn.log_leitura_etiqueta (chave);

create table quarn_ven.entidade (
    id_entidade integer primary key,
    nome        varchar(120),
    ativa       integer not null default 1
);

create table quarn_ven.layout_exp (
    id_layout_exp    integer primary key,
    descricao        varchar(120),
    data_utilizacao  timestamp(0)
);

create or replace procedure quarn_ven.pkg_layout_exp__setar_data_utilizacao(p_id_layout_exp numeric)
language sql as $$
    update quarn_ven.layout_exp set data_utilizacao = quarn.sysdate()
     where id_layout_exp = p_id_layout_exp
$$;

create table quarn_ven.parametros (
    codigo_empresa                integer primary key references quarn_fis.empresa,
    desabilitar_pesagem_balancao  integer not null default 0,
    permite_pesagem_mult_romaneio integer not null default 0
);

create table quarn_pec.categoria_pesagem (
    id_categoria_pesagem integer primary key,
    descricao            varchar(60) not null,
    confere_faturamento  integer not null default 1
);

create sequence quarn_pec.sq_pesagem;
create table quarn_pec.pesagem (
    id_pesagem           integer primary key default nextval('quarn_pec.sq_pesagem'),
    codigo_empresa       integer not null references quarn_fis.empresa,
    id_categoria_pesagem integer not null references quarn_pec.categoria_pesagem,
    placa                varchar(8),
    tara                 numeric(12,3),
    peso_bruto           numeric(12,3),
    cancelado            integer not null default 0,
    data_criacao         timestamp(0) not null default quarn.sysdate()
);
create index pesagem_categoria on quarn_pec.pesagem (id_categoria_pesagem);
create index pesagem_empresa on quarn_pec.pesagem (codigo_empresa);
create index pesagem_placa_data on quarn_pec.pesagem (placa, data_criacao);

create table quarn_ven.romaneio (
    sequencial_romaneio        integer primary key,
    codigo_empresa             integer not null references quarn_fis.empresa,
    data                       timestamp(0) not null default quarn.sysdate(),
    id_pesagem                 integer references quarn_pec.pesagem,
    sequencial_romaneio_mestre integer references quarn_ven.romaneio
);
create index romaneio_pesagem on quarn_ven.romaneio (id_pesagem);
create index romaneio_mestre on quarn_ven.romaneio (sequencial_romaneio_mestre);
create index romaneio_empresa_data on quarn_ven.romaneio (codigo_empresa, data);

create table quarn_mat.integracao_api (
    id_integracao_api integer primary key,
    nome              varchar(100) not null,
    url               varchar(400)
);

create table quarn_mat.integracao_recurso (
    id_integracao_recurso integer primary key,
    id_integracao_api     integer not null references quarn_mat.integracao_api,
    nome_recurso          varchar(100) not null,
    stored_procedure      varchar(200)
);
create index integracao_recurso_api on quarn_mat.integracao_recurso (id_integracao_api);
