-- Label printing: export layouts with their data statement and label programs (one per
-- printer resolution), field-based layouts (records and fields), the printer resolution of a
-- station, the material's box label layout, the box label's data, GRF image packages and
-- the log of what was sent to a printer.

alter table quarn_ven.layout_exp
    add column if not exists prefixo                varchar(20),
    add column if not exists extensao               varchar(10),
    add column if not exists tipo                   varchar(1),
    add column if not exists sql                    text,
    add column if not exists layout_etiqueta        text,
    add column if not exists layout_etiqueta_300dpi text,
    add column if not exists layout_etiqueta_600dpi text;

-- A field-based layout: one record per printed line, its fields in order. The width is kept
-- as the layout editor stores it (text); the station checks it is a whole number.
create table quarn_ven.layout_exp_registro (
    id_layout_exp_registro integer primary key,
    id_layout_exp          integer not null references quarn_ven.layout_exp,
    ordem                  integer not null,
    descricao              varchar(60)
);
create index layout_exp_registro_layout on quarn_ven.layout_exp_registro (id_layout_exp, ordem);
create table quarn_ven.layout_exp_campo (
    id_layout_exp_campo    integer primary key,
    id_layout_exp_registro integer not null references quarn_ven.layout_exp_registro,
    ordem                  integer not null,
    nome                   varchar(60),
    tipo                   varchar(1) not null default 'C',
    formato                varchar(60),
    tamanho                varchar(10),
    conteudo               varchar(4000)
);
create index layout_exp_campo_registro on quarn_ven.layout_exp_campo (id_layout_exp_registro, ordem);

-- The label printer of a station: "1" 203 dpi, "2" 300 dpi, "3" 600 dpi.
alter table quarn_pcp.parametro_balanca
    add column if not exists resolucao_impressora_zebra varchar(1);

-- The box label layout of a product comes from its material.
create table if not exists quarn_mat.material (
    codigo_material varchar(20) primary key,
    descricao       varchar(120)
);
alter table quarn_mat.material
    add column if not exists id_layout_exp integer references quarn_ven.layout_exp;
create index if not exists material_layout on quarn_mat.material (id_layout_exp);

-- What a box label prints about the product and its packing.
create table if not exists quarn_mat.embalagem (
    id_embalagem         integer primary key,
    descricao            varchar(60) not null,
    quantidade_embalagem numeric(12,3),
    peso_embalagem       numeric(12,3)
);
alter table quarn_ven.produto
    add column if not exists codigo_barra         varchar(20),
    add column if not exists id_embalagem         integer references quarn_mat.embalagem,
    add column if not exists registro_rotulo      varchar(40),
    add column if not exists descricao_ministerio varchar(120);
create index if not exists produto_embalagem on quarn_ven.produto (id_embalagem);

-- The factory code a box label carries after the box number.
alter table quarn_pcp.linha_producao
    add column if not exists codigo_fabrica integer;
create sequence if not exists quarn_pcp.sq_numero_caixa;

-- GRF image packages: printer files (logos, fonts) a layout needs stored in the printer.
create table quarn_pcp.pacote_grf (
    id_pacote_grf integer primary key,
    descricao     varchar(120) not null
);
create table quarn_pcp.arquivos_grf (
    id_arquivos_grf integer primary key,
    id_pacote_grf   integer not null references quarn_pcp.pacote_grf,
    nome_arquivo    varchar(260) not null,
    arquivo         text not null
);
create index arquivos_grf_pacote on quarn_pcp.arquivos_grf (id_pacote_grf);
create table quarn_ven.layout_exp_grf (
    id_layout_exp integer not null references quarn_ven.layout_exp,
    id_pacote_grf integer not null references quarn_pcp.pacote_grf,
    primary key (id_layout_exp, id_pacote_grf)
);
create index layout_exp_grf_pacote on quarn_ven.layout_exp_grf (id_pacote_grf);
create sequence quarn_pcp.sq_arquivos_grf_impressao;
create table quarn_pcp.arquivos_grf_impressao (
    id_arquivos_grf_impressao numeric primary key,
    id_arquivos_grf           integer references quarn_pcp.arquivos_grf,
    descricao_pacote          varchar(120),
    nome_arquivo              varchar(260),
    data_impressao            timestamp(0) not null,
    usuario_impressao         varchar(60),
    estacao_trabalho          varchar(60),
    porta_impressao           varchar(260)
);
create index arquivos_grf_impressao_arquivo on quarn_pcp.arquivos_grf_impressao (id_arquivos_grf);

-- TO_CHAR of a number with comma decimals and point grouping (the suite's layouts ask for
-- NLS_NUMERIC_CHARACTERS ',.'), whatever the server's locale: under the C locale the
-- format's D and G give "." and ",", which are then swapped; a format written with "." and
-- "," keeps them. Without a format the number is written as it is, with a comma.
create or replace function quarn.to_char_nls(p_valor numeric, p_formato text) returns text
language plpgsql immutable
set lc_numeric to 'C'
as $$
declare
    v_texto text;
    v_marcas text;
begin
    if p_valor is null then
        return null;
    end if;
    if coalesce(p_formato, '') = '' then
        return replace(p_valor::text, '.', ',');
    end if;
    v_texto := to_char(p_valor, p_formato);
    -- the format's own letters, without its quoted literals
    v_marcas := replace(upper(regexp_replace(p_formato, '"[^"]*"', '', 'g')), 'SG', '');
    if position('D' in v_marcas) > 0 or position('G' in v_marcas) > 0 then
        v_texto := translate(v_texto, '.,', ',.');
    end if;
    return v_texto;
end
$$;
