-- Online accounting: the problems of a failed posting wait in a session-private staging
-- table until the error dialog records them for display and clears them.

create table quarn_fis.contabilizacao_pendencia_dados (
    sessao         text not null default quarn.sessao_id(),
    codigo_empresa integer,
    data           timestamp(0),
    chave          varchar(100),
    especie        varchar(20),
    documento      varchar(60),
    descricao_erro varchar(4000)
);
create index contabilizacao_pendencia_sessao on quarn_fis.contabilizacao_pendencia_dados (sessao);
create view quarn_fis.contabilizacao_pendencia as
    select codigo_empresa, data, chave, especie, documento, descricao_erro
      from quarn_fis.contabilizacao_pendencia_dados where sessao = quarn.sessao_id();

create table quarn_fis.inconsistencia_contabilizacao_dados (
    sessao         text not null default quarn.sessao_id(),
    codigo_empresa integer,
    data           timestamp(0),
    chave          varchar(100),
    especie        varchar(20),
    documento      varchar(60),
    descricao_erro varchar(4000)
);
create index inconsistencia_contabilizacao_sessao
    on quarn_fis.inconsistencia_contabilizacao_dados (sessao);
create view quarn_fis.inconsistencia_contabilizacao as
    select codigo_empresa, data, chave, especie, documento, descricao_erro
      from quarn_fis.inconsistencia_contabilizacao_dados where sessao = quarn.sessao_id();

create or replace procedure quarn_fis.pkg_inconsistencia_contabil__grava_inconsistencia()
language sql as $$
    insert into quarn_fis.inconsistencia_contabilizacao
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    select codigo_empresa, data, chave, especie, documento, descricao_erro
      from quarn_fis.contabilizacao_pendencia
$$;

create or replace procedure quarn_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
language sql as $$
    delete from quarn_fis.contabilizacao_pendencia
$$;

create or replace procedure quarn.limpa_sessoes_encerradas()
language plpgsql security definer set search_path = pg_catalog as $$
declare
    t text;
begin
    foreach t in array array['quarn.quarn_session_dados', 'quarn.clausula_in_dados',
                             'quarn_fis.contabilizacao_pendencia_dados',
                             'quarn_fis.inconsistencia_contabilizacao_dados'] loop
        execute format(
            'delete from %s d where not exists (select 1 from pg_stat_activity a
               where d.sessao = a.pid::text || ''.'' ||
                     floor(extract(epoch from a.backend_start) * 1000000)::bigint::text)', t);
    end loop;
end
$$;

create or replace procedure quarn.set_nls_parameters()
language plpgsql as $$
begin
    perform set_config('datestyle', 'ISO, DMY', false);
    perform quarn.sessao_id();
    call quarn.limpa_sessoes_encerradas();
end
$$;
