-- Schemas, the application role, the clock and user helpers, the session package and
-- the tables that each database session sees only for itself.

do $$
begin
    if not exists (select from pg_roles where rolname = 'quarn_user') then
        create role quarn_user nologin;
    end if;
end
$$;

create schema if not exists quarn;
create schema if not exists quarn_ven;
create schema if not exists quarn_pcp;
create schema if not exists quarn_pec;
create schema if not exists quarn_mat;
create schema if not exists quarn_fin;
create schema if not exists quarn_fis;
create schema if not exists quarn_rh;
create schema if not exists quarn_fro;
create schema if not exists quarn_nfe;

-- Grants the application role what it needs on everything in the suite schemas. Run by
-- the migration runner after every upgrade, so new objects are covered.
create or replace function quarn.conceder_permissoes() returns void
language plpgsql as $$
declare
    s text;
begin
    foreach s in array array['quarn','quarn_ven','quarn_pcp','quarn_pec','quarn_mat',
                             'quarn_fin','quarn_fis','quarn_rh','quarn_fro','quarn_nfe'] loop
        execute format('grant usage on schema %I to quarn_user', s);
        execute format('grant select, insert, update, delete on all tables in schema %I to quarn_user', s);
        execute format('grant usage, select, update on all sequences in schema %I to quarn_user', s);
        execute format('grant execute on all functions in schema %I to quarn_user', s);
        execute format('grant execute on all procedures in schema %I to quarn_user', s);
    end loop;
end
$$;

-- The server's clock in whole seconds, taken once per statement.
create or replace function quarn.sysdate() returns timestamp(0)
language sql stable as $$ select date_trunc('second', statement_timestamp())::timestamp(0) $$;

create or replace function quarn.usuario() returns text
language sql stable as $$ select upper(session_user::text) $$;

-- A key of the current backend that is never reused by a later one (the process id alone
-- can come back). Cached in a session setting. Runs as its owner: after SET ROLE the
-- session may no longer see its own start time.
create or replace function quarn.sessao_id() returns text
language plpgsql stable security definer set search_path = pg_catalog as $$
declare
    k text := current_setting('quarn.sessao', true);
begin
    if k is null or k = '' then
        select pg_backend_pid()::text || '.'
               || floor(extract(epoch from a.backend_start) * 1000000)::bigint::text
          into k
          from pg_stat_activity a
         where a.pid = pg_backend_pid();
        perform set_config('quarn.sessao', k, false);
    end if;
    return k;
end
$$;

-- Session package: current company and the user's insert/update/delete restrictions.
create or replace procedure quarn.pkg_quarn__set_empresa(p_empresa numeric)
language plpgsql as $$
begin
    perform set_config('quarn.empresa', coalesce(p_empresa, 1)::bigint::text, false);
end
$$;

create or replace function quarn.pkg_quarn__get_empresa() returns integer
language sql stable as $$ select nullif(current_setting('quarn.empresa', true), '')::integer $$;

create or replace procedure quarn.pkg_quarn__set_restricoes(p_no_insert integer,
                                                            p_no_update integer,
                                                            p_no_delete integer)
language plpgsql as $$
begin
    perform set_config('quarn.no_insert', coalesce(p_no_insert, 0)::text, false);
    perform set_config('quarn.no_update', coalesce(p_no_update, 0)::text, false);
    perform set_config('quarn.no_delete', coalesce(p_no_delete, 0)::text, false);
end
$$;

create or replace function quarn.pkg_quarn__get_no_insert() returns integer
language sql stable as $$ select nullif(current_setting('quarn.no_insert', true), '')::integer $$;
create or replace function quarn.pkg_quarn__get_no_update() returns integer
language sql stable as $$ select nullif(current_setting('quarn.no_update', true), '')::integer $$;
create or replace function quarn.pkg_quarn__get_no_delete() returns integer
language sql stable as $$ select nullif(current_setting('quarn.no_delete', true), '')::integer $$;

-- Session-private tables: a base table keyed by the backend, seen through a view of the
-- suite's name that shows and changes only the current backend's rows.
create table quarn.quarn_session_dados (
    sessao  text not null default quarn.sessao_id(),
    name    varchar(200) not null,
    n_value numeric,
    c_value varchar(4000)
);
create index quarn_session_dados_sessao on quarn.quarn_session_dados (sessao);
create view quarn.quarn_session as
    select name, n_value, c_value from quarn.quarn_session_dados where sessao = quarn.sessao_id();

create table quarn.clausula_in_dados (
    sessao   text not null default quarn.sessao_id(),
    chave    integer not null,
    numero   numeric,
    data     timestamp(0),
    caracter varchar(4000)
);
create index clausula_in_dados_sessao on quarn.clausula_in_dados (sessao, chave);
create view quarn.clausula_in as
    select chave, numero, data, caracter from quarn.clausula_in_dados where sessao = quarn.sessao_id();

-- Removes what backends that have gone left in the session-private tables.
create or replace procedure quarn.limpa_sessoes_encerradas()
language plpgsql security definer set search_path = pg_catalog as $$
declare
    t text;
begin
    foreach t in array array['quarn.quarn_session_dados', 'quarn.clausula_in_dados'] loop
        execute format(
            'delete from %s d where not exists (select 1 from pg_stat_activity a
               where d.sessao = a.pid::text || ''.'' ||
                     floor(extract(epoch from a.backend_start) * 1000000)::bigint::text)', t);
    end loop;
end
$$;

-- Session language and formats: dates are written in ISO form and typed ones are read
-- day first, as the dispatchers write them.
create or replace procedure quarn.set_nls_parameters()
language plpgsql as $$
begin
    perform set_config('datestyle', 'ISO, DMY', false);
    perform quarn.sessao_id();
end
$$;

-- The user-facing text of a raw server or program message.
create or replace function quarn.pkg_erro__mensagem_erro(p_mensagem text) returns text
language plpgsql stable as $$
declare
    m text := coalesce(p_mensagem, '');
begin
    m := regexp_replace(m, '^\s*(ERROR|ERRO|FATAL):\s*', '', 'i');
    if m ~* 'duplicate key|unique constraint|23505' then
        return 'Registro já existente. Verifique os dados informados.';
    elsif m ~* 'violates foreign key|23503' then
        return 'Registro relacionado a outros dados do sistema. Operação não permitida.';
    elsif m ~* 'violates not-null|23502' then
        return 'Campo obrigatório não informado.';
    elsif m ~* 'violates check constraint|23514' then
        return 'Valor informado não é permitido.';
    elsif m ~* 'permission denied|42501' then
        return 'Usuário sem permissão para esta operação.';
    elsif m ~* 'could not serialize|deadlock|40001|40P01' then
        return 'Registro em uso por outra estação. Tente novamente.';
    elsif m ~* 'server closed the connection|no connection|connection' then
        return 'Conexão com o banco de dados perdida. Feche a tela e entre novamente.';
    end if;
    return split_part(m, E'\n', 1);
end
$$;

create table quarn.config_quarn (
    id_config_quarn integer primary key default 1 check (id_config_quarn = 1),
    versao_controle_estoque integer not null default 2
);

create table quarn_fis.empresa (
    codigo_empresa integer primary key,
    razao_social   varchar(120) not null,
    nome_fantasia  varchar(60),
    cnpj           varchar(18),
    uf             varchar(2),
    logotipo       bytea
);
