-- Least privilege. Login roles (members of quarn_user) read the suite's tables and write
-- only what the module's windows write by hand; rights, stock, shipments and the shipping
-- logs change only through the module's stored functions, which run as quarn_dono (a role
-- nobody logs in as) and check the right that the action needs.
--
-- Who is acting: the shared connection is the dispatcher's (quarn.usuario()). A supervisor
-- who releases something, or an operator who logs in at "Detalhes", proves it on a private
-- connection with their own password, and there asks quarn.emite_autorizacao() for a
-- single-use token. A protected function called on the shared connection consumes the
-- token (quarn.consome_autorizacao) and acts for the person who proved it; a name passed
-- as a parameter is never trusted.

do $$
begin
    if not exists (select from pg_roles where rolname = 'quarn_dono') then
        create role quarn_dono nologin;
    end if;
end
$$;
-- the owner reads the backends' start times, which key the session-private rows
grant pg_read_all_stats to quarn_dono;

-- One row per token handed out. Only a digest of the token is kept: the token itself
-- travels once, from the private connection to the station that uses it.
create table quarn.autorizacao (
    digest                 text primary key,
    usuario                varchar(60) not null,
    emitida_em             timestamptz not null default clock_timestamp(),
    expira_em              timestamptz not null,
    usada_em               timestamptz,
    usada_por              varchar(60),
    direito                varchar(60),
    sequencial_romaneio    bigint,
    sequencial_item_pedido bigint
);
create index autorizacao_expira on quarn.autorizacao (expira_em);

-- The operator who logged in at "Detalhes", bound to the station's own database session.
create table quarn.operador_sessao_dados (
    sessao  text primary key default quarn.sessao_id(),
    usuario varchar(60) not null,
    desde   timestamptz not null default clock_timestamp()
);

-- The current backend's key, worked out afresh: the cached one (quarn.sessao_id) lives in
-- a setting the session itself could change, so it can say where a row belongs, never who
-- is acting.
create or replace function quarn.sessao_verificada() returns text
language sql stable security definer set search_path = pg_catalog as $$
    select pg_backend_pid()::text || '.'
           || floor(extract(epoch from a.backend_start) * 1000000)::bigint::text
      from pg_catalog.pg_stat_activity a
     where a.pid = pg_backend_pid()
$$;

-- Rights a token can be spent on: the permission columns of the employee row.
create or replace function quarn.direito_do_usuario(p_usuario text, p_direito text)
returns boolean
language plpgsql stable security definer set search_path = pg_catalog as $$
declare
    v integer;
begin
    if lower(p_direito) not in ('liberar_expedicao', 'permite_liberar_carga_exp',
                                'encerrar_item_expedicao', 'permite_estorno_expedicao',
                                'permite_estorno_fech_expedicao', 'permite_encerrar_romaneio_exp',
                                'permite_inf_qtde_ganchos_roman', 'permite_inf_qtde_pallet_roman',
                                'codbar_manual_expedicao') then
        raise exception 'Direito desconhecido: %', p_direito using errcode = '22023';
    end if;
    execute format('select %I from quarn_rh.funcionario where username = $1', lower(p_direito))
       into v using upper(btrim(p_usuario));
    return coalesce(v, 0) = 1;
end
$$;

-- Called on the private connection of a person who just typed their password: a token
-- that proves, for ten minutes and once, that this person is acting.
create or replace function quarn.emite_autorizacao() returns text
language plpgsql volatile security definer set search_path = pg_catalog as $$
declare
    v_token text := replace(gen_random_uuid()::text, '-', '') || replace(gen_random_uuid()::text, '-', '');
begin
    delete from quarn.autorizacao where expira_em < clock_timestamp() - interval '1 day';
    insert into quarn.autorizacao (digest, usuario, expira_em)
    values (encode(sha256(convert_to(v_token, 'UTF8')), 'hex'), upper(session_user::text),
            clock_timestamp() + interval '10 minutes');
    return v_token;
end
$$;

-- Spends a token on one action: the right it needs (null: none, only who is acting), and
-- the romaneio or order item it is for. Returns the person who proved it. Only the
-- module's protected functions call it.
create or replace function quarn.consome_autorizacao(p_token text, p_direito text,
                                                     p_romaneio bigint, p_item bigint)
returns text
language plpgsql volatile security definer set search_path = pg_catalog as $$
declare
    a quarn.autorizacao%rowtype;
begin
    select * into a from quarn.autorizacao
     where digest = encode(sha256(convert_to(coalesce(p_token, ''), 'UTF8')), 'hex')
       for update;
    if not found or a.usada_em is not null or a.expira_em < clock_timestamp() then
        raise exception 'A autorização do supervisor não vale mais: peça que ele entre de novo.'
              using errcode = '42501';
    end if;
    if p_direito is not null and not quarn.direito_do_usuario(a.usuario, p_direito) then
        raise exception 'O usuário % não tem permissão para esta operação.', a.usuario
              using errcode = '42501';
    end if;
    update quarn.autorizacao
       set usada_em = clock_timestamp(), usada_por = upper(session_user::text),
           direito = p_direito, sequencial_romaneio = p_romaneio, sequencial_item_pedido = p_item
     where digest = a.digest;
    return a.usuario;
end
$$;

-- The operator's login at "Detalhes" binds the operator to the station's session: the
-- station spends the token of that login here, on its shared connection.
create or replace function quarn.assume_operador(p_token text) returns text
language plpgsql volatile security definer set search_path = pg_catalog as $$
declare
    v_usuario text := quarn.consome_autorizacao(p_token, null, null, null);
begin
    insert into quarn.operador_sessao_dados (sessao, usuario)
    values (quarn.sessao_verificada(), v_usuario)
    on conflict (sessao) do update set usuario = excluded.usuario, desde = excluded.desde;
    return v_usuario;
end
$$;

-- Who is shipping at this session: the operator bound by quarn.assume_operador, else the
-- session's own user.
create or replace function quarn.operador() returns text
language sql stable security definer set search_path = pg_catalog as $$
    select coalesce((select o.usuario from quarn.operador_sessao_dados o
                      where o.sessao = quarn.sessao_verificada()),
                    upper(session_user::text))
$$;

-- Grants the application role what the module does, and nothing more. Run by the migration
-- runner after every upgrade, so new objects are covered; it starts from nothing each time,
-- so what an earlier version granted does not linger.
create or replace function quarn.conceder_permissoes() returns void
language plpgsql as $$
declare
    esquemas constant text[] := array['quarn','quarn_ven','quarn_pcp','quarn_pec','quarn_mat',
                                      'quarn_fin','quarn_fis','quarn_rh','quarn_fro','quarn_nfe'];
    s text;
    r record;
begin
    foreach s in array esquemas loop
        execute format('grant usage on schema %I to quarn_user, quarn_dono', s);
        -- (a table-wide revoke takes the column grants with it)
        execute format('revoke all on all tables in schema %I from public, quarn_user', s);
        execute format('revoke all on all sequences in schema %I from public, quarn_user', s);
        execute format('revoke all on all functions in schema %I from public, quarn_user', s);
        execute format('revoke all on all procedures in schema %I from public, quarn_user', s);
        -- the module reads the suite
        execute format('grant select on all tables in schema %I to quarn_user', s);
        execute format('grant usage, select on all sequences in schema %I to quarn_user', s);
        execute format('grant execute on all functions in schema %I to quarn_user', s);
        execute format('grant execute on all procedures in schema %I to quarn_user', s);

        -- the owner of the protected functions writes what they write
        execute format('grant select, insert, update, delete on all tables in schema %I to quarn_dono', s);
        execute format('grant usage, select, update on all sequences in schema %I to quarn_dono', s);
        execute format('grant execute on all functions in schema %I to quarn_dono', s);
        execute format('grant execute on all procedures in schema %I to quarn_dono', s);
    end loop;

    -- tokens and the operators bound to sessions are nobody's to read
    revoke all on quarn.autorizacao, quarn.operador_sessao_dados from quarn_user;

    -- what the windows write by hand: the session's own rows (through the views that show
    -- only them), the console's romaneio row, the end of a stoppage, the e-mail of a load
    -- release, the layout's last use, a scale's port, the label-package log
    grant select, insert, update, delete on quarn.quarn_session, quarn.clausula_in to quarn_user;
    grant select, insert, delete on quarn_fis.contabilizacao_pendencia,
                                    quarn_fis.inconsistencia_contabilizacao,
                                    quarn_ven.item_pedido_lote_quarteio_tmp to quarn_user;
    grant update (codigo_empresa, quantidade_pallet, id_setor_entrega, id_cte_pedido, exportacao,
                  frete, embarcacao, data_remessa, tipo_transporte, sequencial_regiao_venda,
                  numero_certificado, numero_container, numero_lacre_agencia, carregamento,
                  selo_fiscal_numero, selo_fiscal_digito, selo_fiscal_serie, lacre_navio,
                  lacre_inspecao, codigo_modalidade_frete, numero_lacre)
        on quarn_ven.romaneio to quarn_user;
    grant update (data_final) on quarn_pcp.paralisacao to quarn_user;
    grant insert on quarn.notificacao to quarn_user;
    grant update (data_utilizacao) on quarn_ven.layout_exp to quarn_user;
    grant update (porta) on quarn_pcp.parametro_balanca_item to quarn_user;
    grant insert on quarn_pcp.arquivos_grf_impressao to quarn_user;

    -- routines that only the protected functions call
    revoke execute on function quarn.consome_autorizacao(text, text, bigint, bigint) from quarn_user;
    revoke execute on function quarn.direito_do_usuario(text, text) from quarn_user;

    -- every function that runs with its owner's rights belongs to quarn_dono, never to the
    -- administrator who ran the migrations
    for r in select p.oid::regprocedure as rotina, p.prokind
               from pg_proc p join pg_namespace n on n.oid = p.pronamespace
              where n.nspname = any (esquemas) and p.prosecdef
    loop
        execute format('alter %s %s owner to quarn_dono',
                       case r.prokind when 'p' then 'procedure' else 'function' end, r.rotina);
    end loop;
end
$$;
