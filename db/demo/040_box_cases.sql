-- Boxes to try the loading station with, one group per kind of reading: an ordinary box,
-- a box above the weight maximum, an item reaching its minimum, an item passing its
-- maximum, a product outside the order with a substitute, a closed item a supervisor must
-- release, first-in-first-out alert and block, and a truck at its capacity (romaneio 2051,
-- a load of its own, so the other loads keep their room on the truck). The README's demo
-- section lists the boxes and what each gives.
--
-- Case boxes are numbered 0095 + case + sequence + 101 (00951001101 is the first box of the
-- first case); boxes loaded earlier are numbered after their item, as on romaneio 2050.
-- All dates count back from the day the demo is loaded.

-- Nominal box weights: an item's range is one box either way of the ordered weight, and the
-- weight limits are percentages of this weight (gross: the net weight plus the packaging).
update quarn_ven.produto
   set peso_liquido = peso_medio, peso_bruto = peso_medio + tara_embalagem
 where sequencial_produto between 1 and 10;

-- The lighter products' boxes were put in stock at twenty kilograms, above their weight
-- limit: they weigh what one of their boxes holds.
update quarn_pcp.lote_entrada l
   set peso = round(p.peso_liquido * (0.97 + (substr(l.numero_caixa, 6, 3)::integer % 7) / 100.0), 3),
       peso_bruto = round(p.peso_liquido * (0.97 + (substr(l.numero_caixa, 6, 3)::integer % 7) / 100.0), 3)
                    + p.tara_embalagem
  from quarn_ven.produto p
 where p.sequencial_produto = l.sequencial_produto
   and l.sequencial_produto in (7, 8, 9)
   and l.expedido = 0
   and l.numero_caixa ~ '^009(07|08|09)[0-9]{3}101$';

-- First in, first out is the frozen offal's rule (alert three days, block seven days after
-- the oldest box in stock); the chilled cuts ship in the order they are picked.
update quarn_ven.linha set habilita_peps = 0 where id_linha = 1;
insert into quarn_ven.linha (id_linha, descricao, origem, local_embarque, habilita_peps,
                             dias_alerta_peps, dias_bloqueio_peps)
values (4, 'Miúdos congelados', 'D', 1, 1, 3, 7);
update quarn_ven.produto set id_linha = 4 where sequencial_produto = 10;

-- A dry-aged flank steak that may go in place of the ordered flank steak. A box of it is
-- asked about only on an item with nothing left to ship: an item with room takes it as a
-- product of its own.
insert into quarn_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_classificacao,
                               tipo_unidade_medida, peso_medio, peso_liquido, peso_bruto,
                               id_linha, especie_volume, tara_embalagem, dias_validade,
                               emitir_etiqueta)
values (12, '1012', 'Fraldinha maturada cx 15kg', 'DES', 'P', 15, 15, 15.8, 1, 'Caixa',
        0.8, 60, 1);
insert into quarn_ven.produto_ean (sequencial_produto, codigo_ean) values (12, '7891234500120');
insert into quarn_ven.grupo_produto (sequencial_produto, produto_substituido) values (7, 12);

-- What was loaded on romaneio 2050 before the cases: one picanha box for the hotel (order
-- 60106) and ten boxes of alcatra for Santa Luzia (order 60105), whose item was kept open at
-- 219 kg of 220. Their stock entries, shipped, come at the end of this file.
insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, id_lote, numero_caixa, peso,
        quantidade, data_producao, sequencial_produto, codigo_almoxarifado, nome_terminal,
        usuario_criacao, data_movimentacao)
select b.item, lpad((b.item * 100 + g)::text, 8, '0') || '101',
       lpad((b.item * 100 + g)::text, 8, '0') || '101', b.peso, 1,
       date_trunc('day', localtimestamp) - interval '3 days', b.produto, 1, 'DOCA01', 'DESPACHO',
       date_trunc('hour', localtimestamp) - interval '1 hour'
  from (values (205061, 1, 1, 20.1), (205051, 3, 10, 21.9)) b(item, produto, caixas, peso)
 cross join lateral generate_series(1, b.caixas) g;
call quarn_ven.pkg_item_pedido_lote__atualiza_item_pedido(205061, 0);
call quarn_ven.pkg_item_pedido_lote__atualiza_item_pedido(205051, 0);

-- The case boxes in the cold store: (box, product, net weight, days since production).
insert into quarn_pcp.lote_entrada (codigo_empresa, numero_caixa, sequencial_produto,
        codigo_almoxarifado, peso, peso_bruto, quantidade, data_impressa, data_producao,
        data_validade, numero_lote)
select 1, c.caixa, c.produto, 1, c.peso, c.peso + p.tara_embalagem, 1,
       date_trunc('day', localtimestamp) - c.dias * interval '1 day',
       date_trunc('day', localtimestamp) - c.dias * interval '1 day',
       date_trunc('day', localtimestamp) + (coalesce(p.dias_validade, 60) - c.dias) * interval '1 day',
       'L' || to_char(localtimestamp - c.dias * interval '1 day', 'YYMMDD')
  from (values
        -- 1 ordinary boxes of contrafilé
        ('00951001101', 2, 24.600, 2), ('00951002101', 2, 25.100, 2), ('00951003101', 2, 25.400, 2),
        -- 2 alcatra heavier than 110% of its 22.8 kg box (25.08 kg), one above 120% (27.36 kg)
        ('00952001101', 3, 26.100, 2), ('00952002101', 3, 26.400, 2), ('00952003101', 3, 27.900, 2),
        -- 3 picanha that brings the hotel's item past its minimum (40.4 kg), and one more that
        --   keeps it below the ordered weight (59.8 kg)
        ('00953001101', 1, 20.300, 2), ('00953002101', 1, 19.400, 2),
        -- 4 alcatra that passes the item's maximum
        ('00954001101', 3, 24.600, 2),
        -- 5 dry-aged flank steak, the ordered flank steak's substitute
        ('00955001101', 12, 15.200, 4), ('00955002101', 12, 14.900, 4),
        -- 6 picanha for the closed item
        ('00956001101', 1, 20.000, 2), ('00956002101', 1, 19.700, 2),
        -- 7 frozen offal: the two oldest, one four days newer, one nine days newer
        ('00957001101', 10, 20.200, 12), ('00957002101', 10, 19.900, 12),
        ('00957003101', 10, 20.400, 8), ('00957004101', 10, 20.100, 3),
        -- 8 picanha for the full truck
        ('00958001101', 1, 20.200, 2), ('00958002101', 1, 19.800, 2))
       c(caixa, produto, peso, dias)
  join quarn_ven.produto p on p.sequencial_produto = c.produto;

-- Romaneio 2051: today's toco truck QAF1A23 (8,000 kg, tolerance 5%) for Casa de Carnes
-- Nelore, weighed on arrival and already holding 8,390 kg of carcasses; the picanha item is
-- still open, and any box of it passes 8,400 kg.
insert into quarn_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, placa, tara,
                               data_criacao)
values (9051, 1, 1, 'QAF1A23', 6810, date_trunc('hour', localtimestamp) - interval '1 hour');
insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa, data, expedido,
        local_expedicao, situacao_romaneio, observacoes, placa_veiculo, uf_placa, marca_veiculo,
        codigo_veiculo, sequencial_transportadora, codigo_motorista, codigo_entregador,
        sequencial_regiao_venda, id_setor_entrega, id_pesagem)
values (2051, 1, date_trunc('hour', localtimestamp) - interval '2 hours', 1, 'L', 'A',
        'Toco no limite da capacidade', 'QAF1A23', 'GO', 'Volkswagen', 1, 3, 2, 3, 1, 1, 9051);
insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio,
        codigo_cliente, codigo_representante, sequencial_categoria_pedido, situacao, expedido,
        ordem_carregamento, observacao, data_pedido)
values (20511, 1, 60111, 2051, 3, 3, 1, 'A', 0, 1, 'Carcaças e picanha para a casa de carnes.',
        localtimestamp - interval '1 day');
insert into quarn_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
        quantidade, peso, expedido)
values (205111, 20511, 6, 4400, 4400, 1), (205112, 20511, 5, 3990, 3990, 1),
       (205113, 20511, 1, 100, 100, 0);
insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, id_lote, numero_caixa, peso,
        quantidade, data_producao, sequencial_produto, codigo_almoxarifado, nome_terminal,
        usuario_criacao, data_movimentacao)
select b.item, lpad((b.item * 100 + g)::text, 8, '0') || '101',
       lpad((b.item * 100 + g)::text, 8, '0') || '101', b.peso, 1,
       date_trunc('day', localtimestamp) - interval '1 day', b.produto, 1, 'DOCA01', 'DESPACHO',
       date_trunc('hour', localtimestamp) - interval '30 minutes'
  from (values (205111, 6, 40, 110.0), (205112, 5, 42, 95.0)) b(item, produto, caixas, peso)
 cross join lateral generate_series(1, b.caixas) g;
call quarn_ven.pkg_item_pedido_lote__atualiza_item_pedido(205111, 0);
call quarn_ven.pkg_item_pedido_lote__atualiza_item_pedido(205112, 0);

-- The boxes loaded above left stock when they were recorded: each has its stock entry,
-- shipped and linked both ways.
insert into quarn_pcp.lote_entrada (codigo_empresa, numero_caixa, sequencial_produto,
        codigo_almoxarifado, peso, peso_bruto, quantidade, data_impressa, data_producao,
        data_validade, expedido, id_item_pedido_lote, data_etiqueta)
select 1, l.numero_caixa, l.sequencial_produto, 1, l.peso, l.peso + p.tara_embalagem, 1,
       l.data_producao, l.data_producao,
       l.data_producao + coalesce(p.dias_validade, 60) * interval '1 day', 1,
       l.id_item_pedido_lote, l.data_producao
  from quarn_ven.item_pedido_lote l
  join quarn_ven.produto p on p.sequencial_produto = l.sequencial_produto
 where l.sequencial_item_pedido in (205061, 205051, 205111, 205112);
update quarn_ven.item_pedido_lote l
   set id_lote_entrada = e.id_lote_entrada
  from quarn_pcp.lote_entrada e
 where e.id_item_pedido_lote = l.id_item_pedido_lote
   and l.sequencial_item_pedido in (205061, 205051, 205111, 205112);
