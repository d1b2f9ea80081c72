-- What the box routine asks the server about a box, in the forms it sends them in one
-- batch: the oldest date a first-in-first-out rule compares a box with.

-- The oldest production date (p_modo 1) or expiry date (p_modo 2) among the company's
-- other boxes of a product that may still ship: unshipped, uncancelled, not linked to a
-- shipment, not expired, printed on or after p_data_criterio, of a lot that is not surplus
-- or may ship its surplus, not of a customer return unless p_incluir_devolucao = 1, not
-- blocked by their newest block-history row, and, by production date, only the boxes a
-- campaign reserves when the item belongs to campaign p_campanha, else only the others
-- (by expiry date always the others). Null when there is none.
create or replace function quarn_pcp.menor_data_peps(
    p_empresa numeric, p_codigo_produto text, p_modo numeric, p_campanha numeric,
    p_data_criterio timestamp, p_incluir_devolucao numeric, p_numero_caixa text)
returns timestamp
language plpgsql volatile as $$
declare
    v_campanha integer := case when p_modo = 1 then coalesce(p_campanha, 0)::integer else 0 end;
    v_data timestamp;
begin
    call quarn_pcp.pkg_lote_entrada__etiquetas_campanha_fifo(p_empresa, p_codigo_produto, v_campanha);
    select min(case when p_modo = 1 then coalesce(le.data_impressa, le.data_producao)
                    else le.data_validade end)
      into v_data
      from quarn_pcp.lote_entrada le
      join quarn_ven.produto p on p.sequencial_produto = le.sequencial_produto
                              and p.codigo_produto = p_codigo_produto
      join quarn_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado
                                   and a.codigo_empresa = p_empresa::integer
      left join quarn_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
     where le.expedido = 0
       and le.cancelado = 0
       and le.id_item_pedido_lote is null
       and le.numero_caixa <> coalesce(p_numero_caixa, '')
       and le.data_validade >= date_trunc('day', quarn.sysdate())
       and coalesce(le.data_impressa, le.data_producao) >= coalesce(p_data_criterio, timestamp '1899-01-01')
       and (coalesce(pl.sobra_producao, le.sobra_producao, 0) = 0
            or coalesce(pl.permiti_expedir_sobra, 1) <> 0)
       and (coalesce(p_incluir_devolucao, 0) = 1 or le.id_item_lote_devolucao is null)
       and not exists (select 1 from quarn_pcp.v_hist_bloqueio_lote_entrada h
                        where h.id_lote_entrada = le.id_lote_entrada and h.ordem = 1
                          and h.bloqueado = 1)
       and (case when v_campanha > 0
                 then exists (select 1 from quarn.clausula_in c
                               where c.chave = 97 and c.numero = le.id_lote_entrada)
                 else not exists (select 1 from quarn.clausula_in c
                                   where c.chave = 97 and c.numero = le.id_lote_entrada) end);
    return v_data;
end
$$;
