-- The truck of a load, as the console's release and the station's totals both show it:
-- the master romaneio (the romaneio itself when it has none), its weighing and tare, the
-- vehicle whose plate is the weighing's (blanks and hyphens aside) with its capacity, and
-- the weight shipped on the master and every romaneio it is master of (read from the
-- per-item shipping summary, not from every box).
create or replace function quarn_ven.dados_veiculo(p_romaneio numeric)
returns table (sequencial_romaneio integer, id_pesagem integer, numero_placa varchar,
               tara_kg numeric, capacidade_carga numeric, carregado_carga numeric,
               restante_carga numeric, peso_expedido numeric)
language sql stable as $$
    select m.sequencial_romaneio, m.id_pesagem, eq.numero_placa, ps.tara,
           coalesce(eq.capacidade_carga, 0),
           coalesce(c.peso, 0),
           coalesce(eq.capacidade_carga, 0) - coalesce(c.peso, 0),
           coalesce(c.peso, 0)
      from quarn_ven.romaneio r0
      join quarn_ven.romaneio m
        on m.sequencial_romaneio = coalesce(r0.sequencial_romaneio_mestre, r0.sequencial_romaneio)
      left join quarn_pec.pesagem ps on ps.id_pesagem = m.id_pesagem
      left join lateral (select e.numero_placa, e.capacidade_carga from quarn_fro.equipamento e
                          where replace(replace(upper(trim(e.numero_placa)), ' ', ''), '-', '')
                              = replace(replace(upper(trim(ps.placa)), ' ', ''), '-', '')
                          order by e.codigo_equipamento limit 1) eq on true
      left join lateral (select sum(x.peso) as peso
                           from (select m.sequencial_romaneio
                                  union
                                 select f.sequencial_romaneio from quarn_ven.romaneio f
                                  where f.sequencial_romaneio_mestre = m.sequencial_romaneio) r
                           join quarn_ven.pedido p on p.sequencial_romaneio = r.sequencial_romaneio
                           join quarn_ven.item_pedido i on i.sequencial_pedido = p.sequencial_pedido
                           join quarn_ven.item_pedido_expedicao x
                             on x.sequencial_item_pedido = i.sequencial_item_pedido) c on true
     where r0.sequencial_romaneio = p_romaneio::integer -- the key's own type keeps its index
$$;
