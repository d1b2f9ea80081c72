-- Rights of employees, people who must type a password to log in, and what the
-- maximum-load release records and notifies.

alter table quarn_rh.funcionario
    add column liberar_expedicao              integer,
    add column permite_liberar_carga_exp      integer,
    add column encerrar_item_expedicao        integer,
    add column permite_estorno_expedicao      integer,
    add column permite_estorno_fech_expedicao integer,
    add column permite_encerrar_romaneio_exp  integer,
    add column permite_inf_qtde_ganchos_roman integer,
    add column permite_inf_qtde_pallet_roman  integer,
    add column codbar_manual_expedicao        integer;

-- Members of this group log in with a password; the access rules of the server require it
-- for them even on the local socket.
do $$
begin
    if not exists (select from pg_roles where rolname = 'quarn_senha') then
        create role quarn_senha nologin;
    end if;
end
$$;

create table quarn_ven.entidade_email (
    id_entidade integer not null references quarn_ven.entidade,
    email       varchar(200) not null,
    primary key (id_entidade, email)
);

create table quarn.processo_notificacao (
    id_processo_notificacao integer primary key,
    descricao               varchar(100) not null,
    remetente_default       varchar(200)
);
insert into quarn.processo_notificacao (id_processo_notificacao, descricao)
values (5, 'Divergências de carga na expedição');

create sequence quarn.sq_notificacao;
create table quarn.notificacao (
    id_notificacao          integer primary key,
    id_processo_notificacao integer not null references quarn.processo_notificacao,
    data_criacao            timestamp(0) not null,
    usuario_criacao         varchar(60),
    tipo                    varchar(1) not null,
    remetente               varchar(200),
    destinatario            varchar(400),
    assunto                 varchar(200),
    mensagem                text,
    enviado                 integer not null default 0,
    tabela                  varchar(60),
    chave                   varchar(100),
    codigo_empresa          integer references quarn_fis.empresa
);
create index notificacao_processo on quarn.notificacao (id_processo_notificacao);
create index notificacao_empresa on quarn.notificacao (codigo_empresa);
