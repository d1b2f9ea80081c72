-- A box hanging on a hook rack ships with its rack, not on its own: the rack a stock entry
-- hangs on (the racks themselves come with the hook-rack weighing).
alter table quarn_pcp.lote_entrada add column id_gancheira integer;
create index lote_entrada_gancheira on quarn_pcp.lote_entrada (id_gancheira)
    where id_gancheira is not null;
