-- The writes of stock, shipments and the shipping logs that the station makes, each as a
-- function that runs as quarn_dono (see 080_privileges.sql) and checks, under its own
-- locks, what a direct call could otherwise get wrong. Login roles hold no INSERT, UPDATE
-- or DELETE on these tables.

-- The station's recording of one box (see 040_box_recording.sql), now also what a direct
-- call must not get past:
--   * a box goes onto a closed item only with a supervisor's release: p_autorizacao, a
--     token the supervisor obtained on their own connection with their password
--     (quarn.emite_autorizacao), spent here on the item for the release right, and the
--     release's log row (p_log_liberacao) written in the supervisor's name; otherwise
--     SQLSTATE 42501 and nothing recorded;
--   * a box with a stock entry ships with the entry's weight (the confirmed weight, or the
--     label's): another weight is SQLSTATE EXP12 and nothing recorded.
drop function if exists quarn_ven.grava_item_pedido_lote(integer, integer, bigint, bigint, text,
    numeric, text, timestamp, text, numeric, timestamp, bigint, integer, text, bigint, numeric,
    integer, numeric, bigint, numeric, integer);
create or replace function quarn_ven.grava_item_pedido_lote(
    p_aceita                     integer,
    p_encerra                    integer,
    p_sequencial_item_pedido     bigint,
    p_id_item_pedido_lote        bigint,
    p_id_lote                    text,
    p_peso                       numeric,
    p_numero_caixa               text,
    p_data_producao              timestamp,
    p_codigo_produto             text,
    p_quantidade                 numeric,
    p_data_movimentacao          timestamp,
    p_codigo_almoxarifado        bigint,
    p_importado                  integer,
    p_nome_terminal              text,
    p_id_item_pedido_lote_capote bigint,
    p_tara                       numeric,
    p_lendogancheira             integer,
    p_tara_total                 numeric,
    p_id_lote_entrada            bigint,
    p_pesado_lido                numeric,
    p_expedido_lido              integer,
    p_autorizacao                text default null,
    p_log_liberacao              text default null)
returns table (id_item_pedido_lote bigint, quantidade_expedido numeric, peso_expedido numeric,
               pesado numeric, restante numeric, expedido integer)
language plpgsql security definer set search_path = pg_catalog as $$
#variable_conflict use_column
declare
    v_item      quarn_ven.item_pedido%rowtype;
    v_unidade   boolean;
    v_empresa   integer;
    v_lote      quarn_pcp.lote_entrada%rowtype;
    v_produto   integer;
    v_abate     integer;
    v_qtde      numeric;
    v_id        bigint;
    v_pedido    integer;
    v_romaneio  integer;
    v_data      timestamp(0);
    v_pesado    numeric;
    v_liberador text;
begin
    if coalesce(p_aceita, 0) = 1 then
        if nullif(btrim(p_numero_caixa), '') is null then
            raise exception 'Número da caixa não informado.' using errcode = '22004';
        end if;
        perform pg_advisory_xact_lock(hashtext('quarn.caixa'), hashtext(btrim(p_numero_caixa)));

        -- the box's stock entry: the one named, else the newest one still in stock
        if p_id_lote_entrada is not null then
            select * into v_lote from quarn_pcp.lote_entrada le
             where le.id_lote_entrada = p_id_lote_entrada for update;
        else
            select * into v_lote from quarn_pcp.lote_entrada le
             where le.numero_caixa = p_numero_caixa and le.expedido = 0 and le.cancelado = 0
             order by le.id_lote_entrada desc limit 1 for update;
        end if;
    end if;

    select * into v_item from quarn_ven.item_pedido i
     where i.sequencial_item_pedido = p_sequencial_item_pedido for update;
    if not found then
        raise exception 'Item do pedido % não encontrado.', p_sequencial_item_pedido
              using errcode = 'P0002';
    end if;
    select p.tipo_unidade_medida = 'U' into v_unidade
      from quarn_ven.produto p where p.sequencial_produto = v_item.sequencial_produto;
    select pe.codigo_empresa into v_empresa
      from quarn_ven.pedido pe where pe.sequencial_pedido = v_item.sequencial_pedido;

    if coalesce(p_aceita, 0) = 1 then
        -- shipped meanwhile: by its stock entry, or, for a box without one in stock, by a
        -- live shipment row of the box number in the company
        if v_lote.id_lote_entrada is not null
           and (v_lote.expedido <> 0 or v_lote.id_item_pedido_lote is not null) then
            select pe.sequencial_pedido, pe.sequencial_romaneio, l.data_movimentacao
              into v_pedido, v_romaneio, v_data
              from quarn_ven.item_pedido_lote l
              join quarn_ven.item_pedido i on i.sequencial_item_pedido = l.sequencial_item_pedido
              join quarn_ven.pedido pe on pe.sequencial_pedido = i.sequencial_pedido
             where l.id_item_pedido_lote = v_lote.id_item_pedido_lote
                or (v_lote.id_item_pedido_lote is null and l.numero_caixa = v_lote.numero_caixa
                    and l.id_item_recepcao_produto is null)
             order by l.data_movimentacao desc, l.id_item_pedido_lote desc
             limit 1;
            raise exception 'Este produto já foi expedido no Pedido: %', coalesce(v_pedido::text, '')
                  using errcode = 'EXP10',
                        detail = concat_ws(';', v_pedido, v_romaneio,
                                           to_char(v_data, 'YYYY-MM-DD HH24:MI:SS'));
        elsif v_lote.id_lote_entrada is null then
            select pe.sequencial_pedido, pe.sequencial_romaneio, l.data_movimentacao
              into v_pedido, v_romaneio, v_data
              from quarn_ven.item_pedido_lote l
              join quarn_ven.item_pedido i on i.sequencial_item_pedido = l.sequencial_item_pedido
              join quarn_ven.pedido pe on pe.sequencial_pedido = i.sequencial_pedido
                                      and pe.codigo_empresa = v_empresa
             where l.numero_caixa = p_numero_caixa
               and l.id_item_recepcao_produto is null
             order by l.data_movimentacao desc, l.id_item_pedido_lote desc
             limit 1;
            if found then
                raise exception 'Este produto já foi expedido no Pedido: %', v_pedido
                      using errcode = 'EXP10',
                            detail = concat_ws(';', v_pedido, v_romaneio,
                                               to_char(v_data, 'YYYY-MM-DD HH24:MI:SS'));
            end if;
        end if;
    end if;

    v_pesado := case when v_unidade then v_item.quantidade_expedido else v_item.peso_expedido end;
    if (p_pesado_lido is not null and p_pesado_lido <> v_pesado)
       or (p_expedido_lido is not null and p_expedido_lido <> v_item.expedido) then
        raise exception 'O item % foi alterado por outra estação.', p_sequencial_item_pedido
              using errcode = 'EXP11',
                    detail = concat_ws(';', v_pesado, v_item.expedido);
    end if;

    -- a supervisor's release: spent here, whatever the item's state, and logged in their name
    if p_autorizacao is not null then
        v_liberador := quarn.consome_autorizacao(p_autorizacao, 'liberar_expedicao',
                                                 null, p_sequencial_item_pedido);
        insert into quarn_ven.item_pedido_log
               (id_item_pedido_log, sequencial_item_pedido, data, username, descricao, liberacao)
        values (nextval('quarn_ven.sq_item_pedido_log'), p_sequencial_item_pedido, quarn.sysdate(),
                v_liberador, coalesce(p_log_liberacao, '(LIBERACAO)'), 1);
    end if;

    if coalesce(p_aceita, 0) = 1 then
        -- a closed item takes a box only with a supervisor's release
        if v_item.expedido = 1 and v_liberador is null then
            raise exception 'O item % está encerrado: só um supervisor pode liberar mais caixas.',
                  p_sequencial_item_pedido using errcode = '42501';
        end if;
        -- a box in stock ships with the weight of its stock entry (the confirmed one, or the
        -- label's), never a weight the caller makes up
        if v_lote.id_lote_entrada is not null then
            if p_peso is distinct from v_lote.peso_expedido and p_peso is distinct from v_lote.peso then
                raise exception 'O peso % não é o peso da caixa % no estoque (%).', p_peso,
                      v_lote.numero_caixa, coalesce(nullif(v_lote.peso_expedido, 0), v_lote.peso)
                      using errcode = 'EXP12';
            end if;
        end if;

        select p.sequencial_produto into v_produto
          from quarn_ven.produto p where p.codigo_produto = p_codigo_produto;
        select t.id_registro_abate into v_abate
          from quarn_ven.item_pedido_lote_quarteio_tmp t
         group by t.id_registro_abate order by t.id_registro_abate limit 1;
        if v_lote.id_lote_entrada is not null then
            select case when p.apuracao_quantidade_expedida = 1 then v_lote.quantidade else 1 end
              into v_qtde
              from quarn_ven.produto p where p.sequencial_produto = v_lote.sequencial_produto;
        end if;

        v_id := coalesce(p_id_item_pedido_lote, nextval('quarn_ven.sq_item_pedido_lote'));
        insert into quarn_ven.item_pedido_lote as l
               (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa,
                data_producao, sequencial_produto, quantidade, data_movimentacao,
                codigo_almoxarifado, importado, id_registro_abate_capote, nome_terminal,
                id_item_pedido_lote_capote, tara, id_lote_entrada, estoque_pendente)
        values (v_id, p_sequencial_item_pedido, p_id_lote, p_peso, p_numero_caixa,
                p_data_producao, v_produto, coalesce(v_qtde, p_quantidade, 1),
                coalesce(p_data_movimentacao, quarn.sysdate()),
                nullif(p_codigo_almoxarifado, 0), coalesce(p_importado, 0), v_abate,
                p_nome_terminal, p_id_item_pedido_lote_capote, p_tara,
                v_lote.id_lote_entrada, v_lote.id_lote_entrada is not null);

        call quarn_ven.pkg_item_pedido_lote__atualiza_item_pedido(p_sequencial_item_pedido, 1);
    end if;

    if coalesce(p_encerra, 0) = 1 then
        update quarn_ven.item_pedido i set expedido = 1
         where i.sequencial_item_pedido = p_sequencial_item_pedido;
        if exists (select 1
                     from quarn_ven.container_produto c
                     join quarn_ven.recepcao_produto r
                       on r.sequencial_pedido_export_local = v_item.sequencial_pedido
                      and r.tipo = 'X'
                    where c.sequencial_item_pedido = p_sequencial_item_pedido) then
            call quarn_ven.pkg_item_pedido_lote__set_recepcao_triangular(p_sequencial_item_pedido, 1);
        end if;
    end if;

    if coalesce(p_lendogancheira, 0) <> 0 and p_id_lote_entrada is not null then
        update quarn_pcp.lote_entrada le set tara_total = coalesce(p_tara_total, 0)
         where le.id_lote_entrada = p_id_lote_entrada;
    end if;

    return query
    select v_id, i.quantidade_expedido, i.peso_expedido,
           case when p.tipo_unidade_medida = 'U' then i.quantidade_expedido else i.peso_expedido end,
           greatest(i.quantidade - case when p.tipo_unidade_medida = 'U' then i.quantidade_expedido
                                        else i.peso_expedido end, 0),
           i.expedido
      from quarn_ven.item_pedido i
      join quarn_ven.produto p on p.sequencial_produto = i.sequencial_produto
     where i.sequencial_item_pedido = p_sequencial_item_pedido;
end
$$;

-- The item's log, in the name of the session's user; a release row is written only by the
-- recording above, with the supervisor's token.
create or replace function quarn_ven.grava_log_item_pedido(p_sequencial_item_pedido bigint,
                                                           p_descricao text)
returns void
language sql volatile security definer set search_path = pg_catalog as $$
    insert into quarn_ven.item_pedido_log
           (id_item_pedido_log, sequencial_item_pedido, data, username, descricao, liberacao)
    values (nextval('quarn_ven.sq_item_pedido_log'), p_sequencial_item_pedido::integer,
            quarn.sysdate(), quarn.usuario(), p_descricao, 0)
$$;

-- The station, opening on a romaneio, starts its items' release count again.
create or replace function quarn_ven.limpa_liberacoes_romaneio(p_sequencial_romaneio bigint)
returns void
language sql volatile security definer set search_path = pg_catalog as $$
    update quarn_ven.item_pedido_log l
       set liberacao = 0
     where l.liberacao = 1
       and l.sequencial_item_pedido in (select i.sequencial_item_pedido
                                          from quarn_ven.pedido p
                                          join quarn_ven.item_pedido i
                                            on i.sequencial_pedido = p.sequencial_pedido
                                         where p.sequencial_romaneio = p_sequencial_romaneio
                                           and coalesce(p.reentrega, 0) <> 1)
$$;

-- The romaneio's shipping started: the first station to open it signs the log.
create or replace function quarn_ven.registra_inicio_expedicao(p_sequencial_romaneio bigint)
returns void
language sql volatile security definer set search_path = pg_catalog as $$
    insert into quarn_ven.romaneio_log (sequencial_romaneio, data_inicio, usuario_inicio)
    values (p_sequencial_romaneio::integer, quarn.sysdate(), quarn.usuario())
    on conflict (sequencial_romaneio) do nothing
$$;

-- An item with nothing left to ship is closed (its figures brought up to date first, under
-- the item's lock, so an item another station reopened or reversed stays open). Returns
-- whether it closed.
create or replace function quarn_ven.encerra_item_pedido_completo(p_sequencial_item_pedido bigint)
returns boolean
language plpgsql volatile security definer set search_path = pg_catalog as $$
declare
    v_restante numeric;
begin
    perform 1 from quarn_ven.item_pedido i
     where i.sequencial_item_pedido = p_sequencial_item_pedido for update;
    call quarn_ven.pkg_item_pedido_lote__atualiza_item_pedido(p_sequencial_item_pedido, 0);
    select greatest(i.quantidade - case when p.tipo_unidade_medida = 'U'
                                        then i.quantidade_expedido else i.peso_expedido end, 0)
      into v_restante
      from quarn_ven.item_pedido i
      join quarn_ven.produto p on p.sequencial_produto = i.sequencial_produto
     where i.sequencial_item_pedido = p_sequencial_item_pedido;
    if v_restante is null or v_restante > 0 then
        return false;
    end if;
    update quarn_ven.item_pedido i set expedido = 1
     where i.sequencial_item_pedido = p_sequencial_item_pedido;
    return true;
end
$$;

-- A box just shipped leaves its shelf slot: the slot is freed only when it holds that box
-- and the box is shipped, and the box's shipment row of today names the slot.
create or replace function quarn_pcp.libera_prateleira_expedida(p_id_item_prateleira bigint,
                                                               p_id_lote_entrada bigint)
returns void
language sql volatile security definer set search_path = pg_catalog as $$
    with s as (
        update quarn_pcp.item_prateleira p set id_lote_entrada = null
         where p.id_item_prateleira = p_id_item_prateleira
           and p.id_lote_entrada = p_id_lote_entrada
           and exists (select 1 from quarn_pcp.lote_entrada le
                        where le.id_lote_entrada = p_id_lote_entrada and le.expedido = 1)
        returning p.id_item_prateleira)
    update quarn_ven.item_pedido_lote l set id_item_prateleira = s.id_item_prateleira
      from s
     where l.id_lote_entrada = p_id_lote_entrada
       and l.data_movimentacao >= date_trunc('day', quarn.sysdate())
$$;

-- A pallet marked to be dismantled automatically comes apart once one of its boxes ships.
create or replace function quarn_pcp.desmonta_pallet_expedido(p_id_pallet bigint)
returns void
language plpgsql volatile security definer set search_path = pg_catalog as $$
begin
    if exists (select 1 from quarn_pcp.pallet p
                where p.id_pallet = p_id_pallet and p.desmontar_automatico = 1
                  and p.desmontado = 0)
       and exists (select 1 from quarn_pcp.lote_entrada le
                    where le.id_pallet = p_id_pallet and le.expedido = 1) then
        call quarn_pcp.pkg_pallet__desmontar_pallet(p_id_pallet, 1);
    end if;
end
$$;

-- A hanging carcass in stock ships with the weight its scale confirmed: written into its
-- stock entry before it is recorded (the recording then takes it from there).
create or replace function quarn_pcp.setar_peso_expedido_lote_entrada(p_id_lote_entrada bigint,
                                                                     p_peso numeric)
returns void
language plpgsql volatile security definer set search_path = pg_catalog as $$
begin
    if p_peso is null or p_peso <= 0 then
        raise exception 'Peso inválido para a carcaça: %', p_peso using errcode = '22023';
    end if;
    update quarn_pcp.lote_entrada le
       set peso_expedido = p_peso, peso_base_quebra = p_peso
     where le.id_lote_entrada = p_id_lote_entrada
       and le.expedido = 0 and le.cancelado = 0 and le.id_item_pedido_lote is null
       and exists (select 1 from quarn_ven.produto p
                     left join quarn_pcp.tabela_pcp t on t.id_tabela_pcp = le.id_tabela_pcp
                    where p.sequencial_produto = le.sequencial_produto
                      and (p.tipo_classificacao = 'CCO' or t.origem = 'T'));
    if not found then
        raise exception 'A caixa % não é uma carcaça em estoque.', p_id_lote_entrada
              using errcode = '42501';
    end if;
end
$$;

-- A maximum-load release: the supervisor's token is spent on the romaneio for the release
-- right, and the row carries the supervisor's name and the server's clock. Returns the row's
-- id, or null when another station released the same weighing first.
create or replace function quarn_ven.grava_liberacao_carga(p_autorizacao text,
                                                           p_id_log_permissao_carga_exp bigint,
                                                           p_sequencial_romaneio bigint,
                                                           p_id_pesagem bigint,
                                                           p_motivo text)
returns bigint
language plpgsql volatile security definer set search_path = pg_catalog as $$
declare
    v_usuario text;
    v_id      bigint;
begin
    -- twenty characters once the blanks around them are gone, as the window counts them
    if length(regexp_replace(coalesce(p_motivo, ''), '^\s+|\s+$', '', 'g')) < 20 then
        raise exception 'A justificativa precisa de vinte caracteres.' using errcode = '22023';
    end if;
    v_usuario := quarn.consome_autorizacao(p_autorizacao, 'permite_liberar_carga_exp',
                                           p_sequencial_romaneio, null);
    insert into quarn_ven.log_permissao_carga_exp
           (id_log_permissao_carga_exp, id_pesagem, sequencial_romaneio, usuario, data_liberacao,
            motivo_liberacao)
    values (coalesce(p_id_log_permissao_carga_exp,
                     nextval('quarn_ven.sq_log_permissao_carga_exp')),
            p_id_pesagem::integer, p_sequencial_romaneio::integer, v_usuario, quarn.sysdate(),
            p_motivo)
    on conflict (sequencial_romaneio, id_pesagem) do nothing
    returning id_log_permissao_carga_exp into v_id;
    return v_id;
end
$$;

-- The label-reading log, in the name of the session's user.
create or replace function quarn.grava_log_leitura_etiqueta(p_terminal text, p_codbar text,
                                                            p_chave text, p_processo text)
returns void
language sql volatile security definer set search_path = pg_catalog as $$
    insert into quarn.log_leitura_etiqueta
           (id_log_leitura_etiqueta, usuario, data, terminal, codbar, chave, processo)
    values (nextval('quarn.sq_log_leitura_etiqueta'), btrim(quarn.usuario()), quarn.sysdate(),
            p_terminal, p_codbar, p_chave, p_processo)
$$;

-- Binding a weighing to a romaneio locks the weighing (a lock login roles cannot take on a
-- table they do not write) and writes the romaneio's weighing, nothing else.
alter function quarn_ven.vincular_pesagem_romaneio(numeric, numeric)
    security definer set search_path = pg_catalog;
