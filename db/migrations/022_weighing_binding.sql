-- A weighbridge weighing belongs to one romaneio. Two consoles may offer the same open
-- weighing of a truck for two romaneios at once: each found it free when its dispatcher typed
-- the plate. Binding locks the weighing first and only then looks for another romaneio
-- holding it, so the second binding waits for the first and sees it (each statement of a
-- function reads what was committed before it started). Returns the romaneio that already
-- holds the weighing, or null when the weighing is now this romaneio's.
create or replace function quarn_ven.vincular_pesagem_romaneio(p_romaneio numeric, p_pesagem numeric)
returns integer
language plpgsql volatile as $$
declare
    v_outro integer;
begin
    perform 1 from quarn_pec.pesagem where id_pesagem = p_pesagem for update;
    select r.sequencial_romaneio into v_outro
      from quarn_ven.romaneio r
     where r.id_pesagem = p_pesagem
       and r.sequencial_romaneio <> p_romaneio
     order by r.sequencial_romaneio
     limit 1;
    if found then
        return v_outro;
    end if;
    update quarn_ven.romaneio set id_pesagem = p_pesagem where sequencial_romaneio = p_romaneio;
    return null;
end
$$;
