-- The demo plant's pallets and cold-store chambers for the station's readings: pallet 7701
-- holds four boxes of hamburgers for romaneio 2050 ("P7701" ships them all), pallet 7702
-- holds three more of which one is blocked by quality control ("P7702" ships none), and
-- box 07703001101 lies in a chamber closed for sale (the reading field refuses it).

insert into quarn_pcp.pallet (id_pallet, codigo_empresa, tipo, sequencial_produto)
values (7701, 1, 'N', 8), (7702, 1, 'N', 8);

insert into quarn_pcp.lote_entrada (codigo_empresa, numero_caixa, sequencial_produto,
        codigo_almoxarifado, peso, peso_bruto, quantidade, data_impressa, data_validade, id_pallet)
select 1, lpad((7700000 + p * 1000 + g)::text, 8, '0') || '101', 8, 1, 4.32 + g * 0.01,
       5.12 + g * 0.01, 1, date_trunc('day', localtimestamp) - interval '2 days',
       date_trunc('day', localtimestamp) + interval '88 days', 7700 + p
  from (values (1, 4), (2, 3)) v(p, caixas)
 cross join lateral generate_series(1, v.caixas) g;

insert into quarn_pcp.setor_bloqueio (id_setor_bloqueio, codigo, descricao)
values (77, 'CQ', 'Controle de Qualidade');
insert into quarn_pcp.motivo_bloqueio (id_motivo_bloqueio, codigo, descricao)
values (77, '12', 'Embalagem danificada');
update quarn_pcp.lote_entrada set bloqueado = 1 where numero_caixa = '07702002101';
insert into quarn_pcp.hist_bloqueio_lote_entrada (id_lote_entrada, bloqueado, id_setor_bloqueio,
                                                  id_motivo_bloqueio)
select id_lote_entrada, 1, 77, 77 from quarn_pcp.lote_entrada where numero_caixa = '07702002101';

insert into quarn_mat.camara (id_camara, codigo_empresa, descricao, disponivel_venda)
values (1, 1, 'Câmara 1 - expedição', 1), (2, 1, 'Câmara 4 - quarentena', 0);
insert into quarn_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado,
                                             descricao, id_camara)
values (1, 1, 'Rua A', 1), (2, 1, 'Quarentena', 2);
insert into quarn_pcp.lote_entrada (codigo_empresa, numero_caixa, sequencial_produto,
        codigo_almoxarifado, peso, peso_bruto, quantidade, data_impressa, data_validade,
        id_endereco_almoxarifado)
values (1, '07703001101', 8, 1, 4.33, 5.13, 1, date_trunc('day', localtimestamp) - interval '2 days',
        date_trunc('day', localtimestamp) + interval '88 days', 2);
