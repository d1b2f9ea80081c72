-- The demo plant's labels: the layout of its full box label (43 characters) and of the bare
-- box number (11), the EAN codes and shelf lives of its products, the printed data of a
-- few boxes in stock for romaneio 2050, a box bought from another packer with a GS1-128
-- label, the stock entries of the boxes already loaded, and one box reversed out of stock.
-- db/demo/etiquetas_demo.tsv lists labels of these boxes and what each should give.

-- full label: box number (sequence and line), plant, decimals, side, quantity, EAN,
-- net weight and production date YYMMDD
insert into quarn_pcp.parametro_codigo_barras (id_parametro_codigo_barras, descricao, campo_chave)
values (1, 'Etiqueta de caixa completa', 43), (2, 'Número da caixa', 11);
insert into quarn_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras,
        coluna_relacionada, posicao, qtd_digitos)
values (1, 'NUMERO_CAIXA', 1, 11), (1, 'CODIGO_FABRICA', 12, 2), (1, 'NUMERO_DECIMAIS', 14, 1),
       (1, 'QUANTIDADE', 16, 3), (1, 'EAN13', 19, 13), (1, 'PESO_LIQUIDO', 32, 6),
       (1, 'DATA_PRODUCAO', 38, 6),
       (2, 'NUMERO_CAIXA', 1, 11);

-- the distributor prints its company code after the box number and counts it in
insert into quarn_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa)
values (1, 0), (2, 1);

update quarn_ven.produto
   set dias_validade = case when descricao ilike '%congelad%' then 365
                            when tipo_classificacao = 'IND' then 90 else 60 end,
       sexo = case when tipo_classificacao = 'CCO' then 'M' end,
       emitir_etiqueta = 1;
insert into quarn_ven.produto_ean (sequencial_produto, codigo_ean) values
    (1, '7891234500014'), (2, '7891234500021'), (3, '7891234500038'), (4, '7891234500045'),
    (5, '7891234500052'), (6, '7891234500069'), (7, '7891234500076'), (8, '7891234500083'),
    (9, '7891234500090'), (10, '7891234500106'), (11, '7891234500113');

-- the boxes whose labels the demo file lists, as their labels say
update quarn_pcp.lote_entrada l
   set peso = v.peso, data_impressa = v.data, data_producao = v.data,
       data_validade = v.data + interval '60 days', numero_lote = v.lote
  from (values ('00901001101', 19.600, timestamp '2026-12-10', 'L2612A'),
               ('00902001101', 24.800, timestamp '2026-12-11', 'L2612B'),
               ('00903001101', 21.450, timestamp '2026-12-11', 'L2612B'),
               ('00904001101', 17.920, timestamp '2026-01-05', 'L2601C'))
       v(caixa, peso, data, lote)
 where l.numero_caixa = v.caixa;

-- a box bought from another packer, received into the cold store by its GS1 serial
insert into quarn_ven.item_recepcao_produto (id_item_recepcao_produto, numero_caixa,
                                             sequencial_produto)
values (1, '77000123', 1);
insert into quarn_pcp.lote_entrada (codigo_empresa, numero_caixa, sequencial_produto,
        codigo_almoxarifado, peso, peso_bruto, quantidade, data_impressa, data_producao,
        data_validade, numero_lote, origem, id_item_recepcao_produto)
values (1, '77000123', 1, 1, 19.834, 20.634, 1, '2026-12-08', '2026-12-08', '2027-02-07',
        'L4471', 'R', 1);

-- the boxes already loaded on romaneio 2050 left stock when they were recorded
insert into quarn_pcp.lote_entrada (codigo_empresa, numero_caixa, sequencial_produto,
        codigo_almoxarifado, peso, quantidade, data_impressa, data_producao, expedido,
        id_item_pedido_lote, data_etiqueta)
select 1, ipl.numero_caixa, ipl.sequencial_produto, 1, ipl.peso, ipl.quantidade,
       ipl.data_producao, ipl.data_producao, 1, ipl.id_item_pedido_lote, ipl.data_producao
  from quarn_ven.item_pedido_lote ipl
  join quarn_ven.item_pedido i on i.sequencial_item_pedido = ipl.sequencial_item_pedido
 where i.sequencial_pedido between 20501 and 20506;

-- a box of sausage taken out of stock by a reversal yesterday afternoon
insert into quarn_pcp.lote_entrada_estorno (numero_caixa, data_estorno, usuario_estorno, motivo)
values ('00909999101', date_trunc('day', localtimestamp) - interval '1 day' + interval '16 hours 40 minutes',
        'CONFERENTE', 'Embalagem violada');
