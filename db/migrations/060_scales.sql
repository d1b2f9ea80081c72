-- Scales of the workstations: the scale models, the peripheral parameters of a station
-- (general row) and of each of its scales (item row, whose values override the station's),
-- the procedure that remembers where a scale was found, the product's empty-scale limit and
-- the production lots the weighing panel offers.
-- Columns are added only when missing: the scanner's settings share the general row.

alter table quarn_pcp.balanca
    add column if not exists nome_modelo_balanca        varchar(30),
    add column if not exists rotina                     varchar(1),
    add column if not exists forma_envio_peso           integer,
    add column if not exists posicao_inicio_seq_pesagem integer,
    add column if not exists tamanho_seq_pesagem        integer;

-- What a station and its scale items may both say (the item's value wins when set).
alter table quarn_pcp.parametro_balanca
    add column if not exists balanca                        varchar(30),
    add column if not exists armazena_buffer                integer,
    add column if not exists porta                          varchar(60),
    add column if not exists sleep                          integer,
    add column if not exists caracter_estab                 varchar(10),
    add column if not exists caracter_zerada                varchar(10),
    add column if not exists mascara_string_peso            varchar(60),
    add column if not exists utiliza_estabilizacao_balanca  integer,
    add column if not exists tamanho_string                 integer,
    add column if not exists numero_decimais                integer,
    add column if not exists inicio_string                  integer,
    add column if not exists fim_string                     integer,
    add column if not exists posicoes_peso                  integer,
    add column if not exists posicoes_estab                 integer,
    add column if not exists quantidade_verificacao_peso    integer,
    add column if not exists variacao_verificacao_peso      numeric(12,3),
    add column if not exists bits_segundos                  integer,
    add column if not exists bits_dados                     integer,
    add column if not exists bits_parada                    numeric(3,1),
    add column if not exists paridade                       varchar(20),
    add column if not exists controle_fluxo                 varchar(20),
    add column if not exists intervalo_peso                 integer,
    add column if not exists casas_decimais_arredonda_peso  integer,
    -- the station alone
    add column if not exists utiliza_estabilizacao_balancao integer,
    add column if not exists string_inicio_leitor           varchar(20),
    add column if not exists string_fim_leitor              varchar(20),
    add column if not exists bits_segundos_leitor           integer,
    add column if not exists bits_dados_leitor              integer,
    add column if not exists bits_parada_leitor             numeric(3,1),
    add column if not exists paridade_leitor                varchar(20),
    add column if not exists controle_fluxo_leitor          varchar(20),
    add column if not exists ativa_leitor_2                 integer,
    add column if not exists porta_leitor_2                 varchar(60),
    add column if not exists tipo_leitor_2                  varchar(1),
    add column if not exists string_inicio_leitor_2         varchar(20),
    add column if not exists string_fim_leitor_2            varchar(20),
    add column if not exists bits_segundos_leitor_2         integer,
    add column if not exists bits_dados_leitor_2            integer,
    add column if not exists bits_parada_leitor_2           numeric(3,1),
    add column if not exists paridade_leitor_2              varchar(20),
    add column if not exists controle_fluxo_leitor_2        varchar(20),
    add column if not exists env_feedback_leitor_serial_2   integer,
    add column if not exists tamanho_string_leitor_2        integer,
    add column if not exists porta_leitor_ph                varchar(60),
    add column if not exists tipo_leitor_ph                 varchar(1),
    add column if not exists bits_segundos_leitor_ph        integer,
    add column if not exists bits_dados_leitor_ph           integer,
    add column if not exists bits_parada_leitor_ph          numeric(3,1),
    add column if not exists paridade_leitor_ph             varchar(20),
    add column if not exists controle_fluxo_leitor_ph       varchar(20),
    add column if not exists utiliza_leitor_ph              integer,
    add column if not exists string_inicio_leitor_ph        varchar(20),
    add column if not exists string_fim_leitor_ph           varchar(20),
    add column if not exists tamanho_medicao_ph             integer,
    add column if not exists posicao_inicio_medicao_ph      integer,
    add column if not exists numero_decimais_medicao_ph     integer,
    add column if not exists tamanho_string_leitor_ph       integer,
    add column if not exists usa_spool_impressao_etiqueta   integer,
    add column if not exists terminal_sem_porta_serial      integer,
    add column if not exists utiliza_rfid                   integer,
    add column if not exists equip_clas_utiliza             integer,
    add column if not exists equip_clas_confirmacao_auto    integer,
    add column if not exists equip_clas_carc_ini_str        varchar(20),
    add column if not exists equip_clas_carc_fim_str        varchar(20),
    add column if not exists equip_clas_porta               varchar(60),
    add column if not exists equip_clas_bits_segundos       integer,
    add column if not exists equip_clas_bits_dados          integer,
    add column if not exists equip_clas_bits_parada         numeric(3,1),
    add column if not exists equip_clas_paridade            varchar(20),
    add column if not exists equip_clas_controle_fluxo      varchar(20),
    add column if not exists equip_clas_inicio_toucinho     integer,
    add column if not exists equip_clas_tamanho_toucinho    integer,
    add column if not exists equip_clas_inicio_lombo        integer,
    add column if not exists equip_clas_tamanho_lombo       integer,
    add column if not exists equip_clas_inicio_pcm          integer,
    add column if not exists equip_clas_tamanho_pcm         integer,
    add column if not exists trocar_prod_balanca_zerada     integer,
    add column if not exists porta_impressora_2             varchar(260),
    add column if not exists terminal_dif                   integer;

alter table quarn_pcp.parametro_balanca_item
    add column if not exists descricao_balanca             varchar(60),
    add column if not exists comunicacao                   varchar(1),
    add column if not exists detectar_porta_serial         integer,
    add column if not exists armazena_buffer               integer,
    add column if not exists sleep                         integer,
    add column if not exists caracter_estab                varchar(10),
    add column if not exists caracter_zerada               varchar(10),
    add column if not exists mascara_string_peso           varchar(60),
    add column if not exists utiliza_estabilizacao_balanca integer,
    add column if not exists tamanho_string                integer,
    add column if not exists numero_decimais               integer,
    add column if not exists inicio_string                 integer,
    add column if not exists fim_string                    integer,
    add column if not exists posicoes_peso                 integer,
    add column if not exists posicoes_estab                integer,
    add column if not exists quantidade_verificacao_peso   integer,
    add column if not exists variacao_verificacao_peso     numeric(12,3),
    add column if not exists bits_segundos                 integer,
    add column if not exists bits_dados                    integer,
    add column if not exists bits_parada                   numeric(3,1),
    add column if not exists paridade                      varchar(20),
    add column if not exists controle_fluxo                varchar(20),
    add column if not exists intervalo_peso                integer,
    add column if not exists casas_decimais_arredonda_peso integer,
    add column if not exists tamanho_buffer                integer,
    add column if not exists forma_envio_peso              integer,
    add column if not exists posicao_inicio_seq_pesagem    integer,
    add column if not exists tamanho_seq_pesagem           integer,
    add column if not exists comando_leitura_balanca       integer,
    add column if not exists protocolo_captura_peso        integer;

-- Where a scale was found by the port detection: the item remembers it.
create or replace procedure quarn_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(
    p_id_parametro_balanca_item numeric, p_porta text)
language plpgsql as $$
begin
    update quarn_pcp.parametro_balanca_item
       set porta = p_porta
     where id_parametro_balanca_item = p_id_parametro_balanca_item;
end
$$;

-- The weight below which the scale counts as unloaded for the product.
alter table quarn_ven.produto add column if not exists limite_peso numeric(12,3);

-- Production lots: the company's, with the origin and the operation they serve.
alter table quarn_pcp.parametro_lote
    add column if not exists codigo_empresa integer references quarn_fis.empresa,
    add column if not exists origem         varchar(1),
    add column if not exists operacao       varchar(2);
create index if not exists parametro_lote_empresa on quarn_pcp.parametro_lote (codigo_empresa);
