-- Rows of ended database sessions are removed from every session-private table: the tables
-- are found by their "sessao" column that defaults to the session's id, so a table added by
-- a later change is cleaned without the list being written again (a hand-kept list had
-- already lost the accounting inconsistencies once).
create or replace procedure quarn.limpa_sessoes_encerradas()
language plpgsql security definer set search_path = pg_catalog as $$
declare
    t regclass;
begin
    for t in
        select c.oid::regclass
          from pg_class c
          join pg_namespace n on n.oid = c.relnamespace
          join pg_attribute a on a.attrelid = c.oid and a.attname = 'sessao' and not a.attisdropped
          join pg_attrdef d on d.adrelid = c.oid and d.adnum = a.attnum
         where c.relkind = 'r'
           and n.nspname like 'quarn%'
           and pg_get_expr(d.adbin, d.adrelid) like '%sessao_id()%'
    loop
        execute format(
            'delete from %s d where not exists (select 1 from pg_stat_activity a
               where d.sessao = a.pid::text || ''.'' ||
                     floor(extract(epoch from a.backend_start) * 1000000)::bigint::text)', t);
    end loop;
end
$$;
