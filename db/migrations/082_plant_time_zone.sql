-- One clock for every station: the session's time zone is the plant's, never the one a
-- station's environment asks for (PGTZ, PGOPTIONS), so shipment times, stoppage ends, logs
-- and "today" read alike wherever they are written from.

-- The plant's zone, set by the installer (a name of pg_timezone_names, "America/Cuiaba").
-- Empty: the zone the server is configured with.
alter table quarn.config_quarn add column if not exists fuso_horario varchar(60);

-- the owner of the clock function reads the server's configuration files, for the zone only
grant execute on function pg_catalog.pg_show_all_file_settings() to quarn_dono;

-- The plant's zone: the configuration row's, else this database's own setting (ALTER
-- DATABASE ... SET TimeZone), else the server's configuration file, else the zone the
-- server logs in. None of them can be changed by a connecting station.
create or replace function quarn.fuso_horario_planta() returns text
language plpgsql stable security definer set search_path = pg_catalog as $$
declare
    v text;
begin
    select nullif(btrim(c.fuso_horario), '') into v from quarn.config_quarn c limit 1;
    if v is not null and exists (select 1 from pg_catalog.pg_timezone_names z where z.name = v) then
        return v;
    end if;
    select substr(s.cfg, length('timezone=') + 1) into v
      from pg_catalog.pg_db_role_setting d
      join pg_catalog.pg_database b on b.oid = d.setdatabase and b.datname = current_database()
      cross join lateral unnest(d.setconfig) as s(cfg)
     where d.setrole = 0 and lower(s.cfg) like 'timezone=%'
     limit 1;
    if v is not null then
        return v;
    end if;
    select f.setting into v
      from pg_catalog.pg_show_all_file_settings() f
     where lower(f.name) = 'timezone' and f.applied
     order by f.seqno desc
     limit 1;
    return coalesce(v, current_setting('log_timezone'));
end
$$;
