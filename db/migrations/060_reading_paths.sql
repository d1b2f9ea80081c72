-- The station's reading paths: the pallet a box was shipped on, the cold-store chambers
-- that may not sell, the products' release time after production, the production block
-- check, and the pallet's wording of a box's block. (The terminal's serial scanner
-- settings come with the scale columns of 060_scales.sql.)

-- A box keeps the pallet it was shipped on after the pallet was dismantled.
alter table quarn_pcp.lote_entrada
    add column if not exists id_pallet_expedicao integer references quarn_pcp.pallet;
create index if not exists lote_entrada_pallet_expedicao
    on quarn_pcp.lote_entrada (id_pallet_expedicao);

-- Chambers of the cold store and the addresses in them; a chamber may be closed for sale.
create table if not exists quarn_mat.camara (
    id_camara        integer primary key,
    codigo_empresa   integer not null references quarn_fis.empresa,
    descricao        varchar(60) not null,
    disponivel_venda integer not null default 1
);
create index if not exists camara_empresa on quarn_mat.camara (codigo_empresa);
create table if not exists quarn_mat.endereco_almoxarifado (
    id_endereco_almoxarifado integer primary key,
    codigo_almoxarifado      integer not null references quarn_mat.almoxarifado,
    descricao                varchar(60) not null,
    id_camara                integer references quarn_mat.camara
);
create index if not exists endereco_almoxarifado_almoxarifado
    on quarn_mat.endereco_almoxarifado (codigo_almoxarifado);
create index if not exists endereco_almoxarifado_camara
    on quarn_mat.endereco_almoxarifado (id_camara);
create index if not exists lote_entrada_endereco
    on quarn_pcp.lote_entrada (id_endereco_almoxarifado);

-- Hours after production before a product may be sold (null or 0: at once).
alter table quarn_ven.produto add column if not exists tempo_liberacao_venda integer;

-- Whether a box may leave for sale: 0 yes; 1 its address lies in a chamber not available for
-- sale; 2 its product's release time after production has not passed. The box is its newest
-- stock entry in stock in a warehouse of the company; a box not in stock is not blocked here
-- (the box routine refuses it for that).
create or replace function quarn_mat.pkg_saldo_estoque__valida_bloqueio_producao(
    p_codigo_empresa numeric, p_codigo_material text, p_numero_caixa text) returns integer
language plpgsql stable as $$
declare
    v_endereco   integer;
    v_produzido  timestamp;
    v_horas      integer;
begin
    select le.id_endereco_almoxarifado, coalesce(le.data_producao, le.data_impressa),
           p.tempo_liberacao_venda
      into v_endereco, v_produzido, v_horas
      from quarn_pcp.lote_entrada le
      join quarn_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado
                                   and a.codigo_empresa = p_codigo_empresa::integer
      join quarn_ven.produto p on p.sequencial_produto = le.sequencial_produto
     where le.numero_caixa = p_numero_caixa
       and le.expedido = 0 and le.cancelado = 0
     order by le.id_lote_entrada desc
     limit 1;
    if not found then
        return 0;
    end if;
    if v_endereco is not null and exists (
           select 1 from quarn_mat.endereco_almoxarifado e
             join quarn_mat.camara c on c.id_camara = e.id_camara
            where e.id_endereco_almoxarifado = v_endereco and c.disponivel_venda = 0) then
        return 1;
    end if;
    if coalesce(v_horas, 0) > 0 and v_produzido is not null
       and v_produzido + make_interval(hours => v_horas) > quarn.sysdate() then
        return 2;
    end if;
    return 0;
end
$$;

-- The block history with the wording a pallet reading uses.
create or replace view quarn_pcp.v_hist_bloqueio_lote_entrada as
select h.id_hist_bloqueio_lote_entrada, h.id_lote_entrada, h.bloqueado, h.data, h.usuario,
       s.codigo as codigo_setor, s.descricao as setor, m.codigo as codigo_motivo,
       m.descricao as motivo,
       'Operação não permitida! Esse produto foi bloqueado pelo Setor: ' || coalesce(s.codigo, '')
           || '-' || coalesce(s.descricao, '') || '! Pelo motivo: ' || coalesce(m.codigo, '')
           || '-' || coalesce(m.descricao, '') || '! Verifique!' as mensagem_erro,
       row_number() over (partition by h.id_lote_entrada
                          order by h.data desc, h.id_hist_bloqueio_lote_entrada desc) as ordem,
       'Operação não permitida! Existem etiquetas bloqueadas pelo Setor: ' || coalesce(s.codigo, '')
           || '-' || coalesce(s.descricao, '') || '! Pelo motivo: ' || coalesce(m.codigo, '')
           || '-' || coalesce(m.descricao, '') || ' dentro deste Pallet! Verifique!'
           as mensagem_erro_pallet
  from quarn_pcp.hist_bloqueio_lote_entrada h
  left join quarn_pcp.setor_bloqueio s on s.id_setor_bloqueio = h.id_setor_bloqueio
  left join quarn_pcp.motivo_bloqueio m on m.id_motivo_bloqueio = h.id_motivo_bloqueio;
