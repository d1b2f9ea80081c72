-- The loading station of the demo plant: parameters of company 1, its production lines,
-- warehouses, a kit product, stock on the shelves, and romaneio 2050 on today's carreta
-- RBT2C45: six customers' orders of boxed and unit products and a barbecue kit, part of
-- them already loaded.

update quarn.config_quarn
   set calculo_faturamento = 'METODO_E', ordem_carregamento_romaneio = '0',
       contrato_exportacao = 'O', imprimir_etq_quarteio = '1', fixar_tara_expedicao = 1,
       filtra_tipo_embarque_expedicao = 0;

-- the plant has no electronic-document manager: no category asks the taxpayer registry
update quarn_ven.categoria_pedido set consulta_sit_cliente_sefaz = 0;

insert into quarn_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, especie_relacionada)
values (51, 'Saída por expedição', 'EXP'), (52, 'Estorno de expedição', 'EST'),
       (61, 'Entrada de produção', 'PRD'), (62, 'Estorno de entrada', 'EST'),
       (71, 'Entrada de quarteio', 'QUA'), (72, 'Saída de quarteio', 'QUA');

insert into quarn_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, codigo, descricao,
                                    devolucao, terceiros, ativo) values
    (1, 1, 'EXP', 'Câmara de expedição', 0, 0, 1),
    (2, 1, 'PRD', 'Produção', 0, 0, 1),
    (3, 1, 'DEV', 'Devoluções', 1, 0, 1),
    (4, 2, 'EXP', 'Câmara de expedição SP', 0, 0, 1);

update quarn_pcp.parametros
   set producao = 61, estorno_entrada = 62, tipo_mov_quarteio_entrada = 71,
       tipo_mov_quarteio_saida = 72, tara_carretilha = 2.5, tara_gancheira = 18,
       utiliza_quarteio_expedicao = 1, hora_inicio_dia = '05:00'
 where codigo_empresa = 1;

update quarn_ven.parametros
   set tipo_expedicao = 'B', impressao_etiqueta_automatico = 1, imprime_peso_bruto_romaneio = 1,
       confirma_peso_expedicao_tendal = 1, peso_minimo_expedicao = 10, peso_maximo_expedicao = 10,
       peso_limite_expedicao = 20, exibe_opcao_nao_aceita_encerra = 1,
       layout_etq_cliente_expedicao = 1, imprime_etq_cliente_expedicao = 'U',
       almoxarifado_devolucao = 3, almoxarifado_padrao = 1
 where codigo_empresa = 1;
insert into quarn_ven.parametro_exportacao (codigo_empresa, percent_tolerancia_expedicao,
                                            peso_tolerancia_expedicao, tipo_tolerancia_expedicao)
values (1, 2, 50, 'P');
insert into quarn_ven.parametro_expedicao_tendal (codigo_empresa, codigo_produto) values (1, '1005');

update quarn_pcp.parametro_balanca set tipo_leitor = 'T', enviar_feedback_leitor_serial = 0
 where estacao = 'DOCA01';

update quarn_rh.funcionario
   set permite_expedicao_manual = 1, encerrar_item_expedicao = 1, codbar_manual_expedicao = 1
 where username = 'DESPACHO';

insert into quarn_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo,
                                      ativa, codigo_almoxarifado_mp, codigo_almoxarifado_producao)
values (1, 1, 'Tendal - câmara 1', 'T', 1, 2, 1), (2, 1, 'Tendal - câmara 2', 'T', 1, 2, 1),
       (3, 1, 'Desossa', 'D', 1, 2, 1);
insert into quarn_pcp.usuario_linha_producao (usuario, id_linha_producao)
values ('DESPACHO', 1), ('DESPACHO', 2);

insert into quarn_ven.linha (id_linha, descricao, origem, local_embarque, habilita_peps) values
    (1, 'Cortes resfriados', 'D', 1, 1), (2, 'Carcaças', 'T', 2, 0), (3, 'Industrializados', 'I', 1, 0);
update quarn_ven.produto set id_linha = case tipo_classificacao when 'CCO' then 2
                                                                when 'IND' then 3 else 1 end,
       especie_volume = case tipo_unidade_medida when 'U' then 'Unidade' else 'Caixa' end,
       tara_embalagem = case tipo_unidade_medida when 'U' then 0.25 else 0.8 end;
update quarn_ven.produto set apuracao_quantidade_expedida = 1 where codigo_produto = '1008';

insert into quarn_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_classificacao,
                               tipo_unidade_medida, peso_medio, peso_liquido, peso_bruto,
                               romaneio_composicao, id_linha, especie_volume, tara_embalagem)
values (11, '1011', 'Kit churrasco (picanha, fraldinha, linguiça)', 'DES', 'U', 40, 40, 41, 1, 1,
        'Kit', 0);
insert into quarn_ven.composicao (sequencial_produto, sequencial_produto_filho, codigo_almoxarifado,
                                  quantidade, percentual_peso)
values (11, 1, 1, 1, 50), (11, 7, 1, 1, 37.5), (11, 9, 1, 2, 12.5);

-- the carreta of romaneio 2050, weighed on arrival this morning
insert into quarn_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, placa, tara,
                               data_criacao)
values (9050, 1, 1, 'RBT2C45', 15620, date_trunc('hour', localtimestamp) - interval '2 hours');

insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa, data, expedido,
        local_expedicao, situacao_romaneio, observacoes, placa_veiculo, uf_placa, marca_veiculo,
        codigo_veiculo, sequencial_transportadora, codigo_motorista, codigo_entregador,
        sequencial_regiao_venda, id_setor_entrega, id_pesagem)
values (2050, 1, date_trunc('hour', localtimestamp) - interval '3 hours', 1, 'L', 'A',
        'Carga da rota Goiânia - entregar até 14h', 'RBT2C45', 'GO', 'Scania', 2, 1, 1, 2, 1, 2, 9050);

insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio,
        codigo_cliente, codigo_representante, sequencial_categoria_pedido, situacao, expedido,
        ordem_carregamento, observacao, data_pedido)
values
    (20501, 1, 60101, 2050, 1, 1, 1, 'A', 0, 1, 'Descarregar pela doca lateral.', localtimestamp - interval '1 day'),
    (20502, 1, 60102, 2050, 4, 2, 1, 'A', 0, 2, null, localtimestamp - interval '1 day'),
    (20503, 1, 60103, 2050, 5, 3, 1, 'A', 0, 3, 'Restaurante: conferir temperatura na entrega.', localtimestamp - interval '1 day'),
    (20504, 1, 60104, 2050, 8, 1, 1, 'A', 0, 4, null, localtimestamp - interval '1 day'),
    (20505, 1, 60105, 2050, 9, 4, 1, 'A', 0, 5, null, localtimestamp - interval '1 day'),
    (20506, 1, 60106, 2050, 12, 2, 1, 'A', 0, 6, 'Hotel: recebimento das 7h às 11h.', localtimestamp - interval '1 day');

-- items: weight items in kilograms, unit items in units; the kit by kits
insert into quarn_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
        quantidade, peso, expedido)
values
    (205011, 20501, 1, 400, 400, 0), (205012, 20501, 2, 250, 250, 0), (205013, 20501, 8, 30, 130, 0),
    (205014, 20501, 11, 6, 240, 0),
    (205021, 20502, 3, 440, 440, 0), (205022, 20502, 4, 360, 360, 0), (205023, 20502, 10, 200, 200, 0),
    (205031, 20503, 1, 100, 100, 0), (205032, 20503, 7, 150, 150, 0), (205033, 20503, 9, 24, 120, 0),
    (205041, 20504, 2, 500, 500, 0), (205042, 20504, 8, 60, 260, 0),
    (205051, 20505, 3, 220, 220, 0), (205052, 20505, 9, 40, 200, 0),
    (205061, 20506, 1, 60, 60, 0), (205062, 20506, 7, 45, 45, 0);

-- what was loaded so far: the first customer's picanha and hamburgers, the kit in part,
-- and every box of the third customer's order
insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, id_lote, numero_caixa, peso,
        quantidade, data_producao, sequencial_produto, nome_terminal, usuario_criacao)
select b.item, lpad((b.item * 100 + g)::text, 8, '0') || '101', lpad((b.item * 100 + g)::text, 8, '0') || '101',
       b.peso + (g % 5) * 0.15, b.quantidade, date_trunc('day', localtimestamp) - interval '2 days',
       b.produto, 'DOCA01', 'DESPACHO'
  from (values (205011, 1, 12, 19.8, 1), (205013, 8, 18, 4.32, 1), (205014, 1, 3, 19.9, 1),
               (205014, 7, 3, 14.8, 1), (205014, 9, 6, 5.0, 1),
               (205031, 1, 5, 20.1, 1), (205032, 7, 10, 15.0, 1), (205033, 9, 24, 5.0, 1))
       b(item, produto, caixas, peso, quantidade)
 cross join lateral generate_series(1, b.caixas) g;

-- the item columns the order grid reads follow the boxes recorded
update quarn_ven.item_pedido i
   set quantidade_expedido = s.quantidade, peso_expedido = s.peso
  from (select sequencial_item_pedido, sum(quantidade) as quantidade, sum(peso) as peso
          from quarn_ven.item_pedido_lote group by sequencial_item_pedido) s
 where s.sequencial_item_pedido = i.sequencial_item_pedido
   and i.sequencial_item_pedido between 205011 and 205062;
update quarn_ven.item_pedido set expedido = 1
 where sequencial_item_pedido in (205031, 205032, 205033);
update quarn_ven.pedido set expedido = 1 where sequencial_pedido = 20503;

-- the cold store's boxes still in stock, oldest first
insert into quarn_pcp.lote_entrada (codigo_empresa, numero_caixa, sequencial_produto,
        codigo_almoxarifado, peso, peso_bruto, quantidade, data_impressa, data_validade)
select 1, lpad((900000 + p.sequencial_produto * 1000 + g)::text, 8, '0') || '101', p.sequencial_produto, 1,
       round((coalesce(p.peso_liquido, 20) * (0.97 + (g % 7) / 100.0))::numeric, 3),
       round((coalesce(p.peso_bruto, 20) * (0.97 + (g % 7) / 100.0) + 0.8)::numeric, 3), 1,
       date_trunc('day', localtimestamp) - (1 + g % 9) * interval '1 day',
       date_trunc('day', localtimestamp) + (60 - g % 9) * interval '1 day'
  from quarn_ven.produto p
 cross join generate_series(1, 24) g
 where p.sequencial_produto in (1, 2, 3, 4, 7, 8, 9, 10);
-- the kit counts whole kits: three complete sets of parts went on the truck
update quarn_ven.item_pedido set quantidade_expedido = 3 where sequencial_item_pedido = 205014;
