-- A box weighed at the station keeps the tares its label printed: the packaging's and the
-- box's. A box labelled again at the scale prints them again.
alter table quarn_pcp.lote_entrada
    add column if not exists tara_embalagem numeric(12,3),
    add column if not exists tara_caixa     numeric(12,3);
