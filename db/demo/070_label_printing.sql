-- Label printing in the demo plant: Distribuidora Alvorada (customer 8, order 60104 of
-- romaneio 2050) wants its own label on every box, a template layout for 203 dpi printers;
-- the plant's box label is a field-based layout of the products' materials; two GRF image
-- packages; two boxes in stock for Alvorada's order; and the station DOCA01 prints to the
-- demo printer of scripts/impressora-demo (a listener on localhost:9100).

-- 3: Alvorada's customer label, one label per copy asked for ("Qtde Etiqueta").
insert into quarn_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, tipo, sql, layout_etiqueta)
values (3, 'Etiqueta cliente Alvorada (ZPL 203 dpi)', 1, 1, 'E',
$sql$SELECT C.NOME_FANTAZIA AS CLIENTE, PE.NUMERO_PEDIDO, P.CODIGO_PRODUTO, P.DESCRICAO AS PRODUTO,
       QUARN.TO_CHAR_NLS(IPL.PESO, 'FM99990D000') AS PESO, IPL.NUMERO_CAIXA,
       TO_CHAR(COALESCE(L.DATA_PRODUCAO, IPL.DATA_PRODUCAO), 'DD/MM/YYYY') AS PRODUCAO,
       TO_CHAR(L.DATA_VALIDADE, 'DD/MM/YYYY') AS VALIDADE,
       S.N AS COPIA, COUNT(*) OVER () AS COPIAS
  FROM QUARN_VEN.ITEM_PEDIDO_LOTE IPL
  JOIN QUARN_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
  JOIN QUARN_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
  JOIN QUARN_FIN.CLIENTE C ON C.CODIGO_CLIENTE = PE.CODIGO_CLIENTE
  JOIN QUARN_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IPL.SEQUENCIAL_PRODUTO
  LEFT JOIN QUARN_PCP.LOTE_ENTRADA L ON L.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE
 CROSS JOIN GENERATE_SERIES(1, GREATEST(COALESCE(CAST(:QUANTIDADE_ETIQUETA AS INTEGER), 1), 1)) S(N)
 WHERE IPL.NUMERO_CAIXA = :NUMERO_CAIXA
   AND PE.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY S.N$sql$,
$zpl$^XA
^CI28
^PW812
^LL609
^FO30,25^A0N,44,44^FD<<CLIENTE>>^FS
^FO30,80^A0N,26,26^FDPedido <<NUMERO_PEDIDO>> - etiqueta <<COPIA>> de <<COPIAS>>^FS
^FO30,118^GB752,3,3^FS
^FO30,138^A0N,32,32^FB752,2,0,L^FD<<CODIGO_PRODUTO>> - <<PRODUTO>>^FS
^FO30,215^A0N,72,72^FD<<PESO>> kg^FS
^FO30,300^A0N,28,28^FDProdução: <<PRODUCAO>>    Validade: <<VALIDADE>>^FS
^FO80,350^BY3^BCN,150,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$);

-- 1: the plant's box label, one record a line of ZPL; the layout's own statement reads a box
-- by its number (what expedicao-diag print-label fills it with).
update quarn_ven.layout_exp
   set descricao = 'Etiqueta caixa padrão (campos)', ativo = 1, novo_layout = 0, tipo = 'E',
       sql = $sql$SELECT L.NUMERO_CAIXA, P.CODIGO_PRODUTO, P.DESCRICAO, L.PESO, L.DATA_PRODUCAO,
       L.DATA_VALIDADE, L.NUMERO_LOTE
  FROM QUARN_PCP.LOTE_ENTRADA L
  JOIN QUARN_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
 WHERE L.NUMERO_CAIXA = :NUMERO_CAIXA AND L.CANCELADO = 0$sql$
 where id_layout_exp = 1;
insert into quarn_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, descricao)
values (11, 1, 1, 'Início'), (12, 1, 2, 'Produto'), (13, 1, 3, 'Peso'), (14, 1, 4, 'Lote'),
       (15, 1, 5, 'Datas'), (16, 1, 6, 'Código de barras'), (17, 1, 7, 'Fim');
insert into quarn_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, nome,
                                        tipo, formato, tamanho, conteudo)
select row_number() over (order by c.registro, c.ordem) + 100, c.registro, c.ordem, c.nome, c.tipo,
       c.formato, coalesce(c.tamanho, length(c.conteudo)::text), c.conteudo
  from (values
        (11, 1, 'inicio', 'C', null, null, '^XA^CI28^PW812^LL406'),
        (12, 1, 'abre', 'C', null, null, '^FO30,30^A0N,34,34^FD'),
        (12, 2, 'codigo', 'V', null, '7', 'CODIGO_PRODUTO'),
        (12, 3, 'descricao', 'V', null, '40', 'DESCRICAO'),
        (12, 4, 'fecha', 'C', null, null, '^FS'),
        (13, 1, 'abre', 'C', null, null, '^FO30,80^A0N,64,64^FD'),
        (13, 2, 'peso', 'V', 'FM99990D000', '7', 'PESO'),
        (13, 3, 'fecha', 'C', null, null, 'kg^FS'),
        (14, 1, 'abre', 'C', null, null, '^FO30,160^A0N,28,28^FDLote '),
        (14, 2, 'lote', 'V', null, '12', 'NUMERO_LOTE'),
        (14, 3, 'fecha', 'C', null, null, '^FS'),
        (15, 1, 'abre', 'C', null, null, '^FO30,200^A0N,28,28^FD'),
        (15, 2, 'producao', 'V', 'DD/MM/YYYY', '10', 'DATA_PRODUCAO'),
        (15, 3, 'fecha', 'C', null, null, '^FS'),
        (16, 1, 'abre', 'C', null, null, '^FO60,245^BY3^BCN,110,Y,N,N^FD'),
        (16, 2, 'caixa', 'V', null, '11', 'NUMERO_CAIXA'),
        (16, 3, 'fecha', 'C', null, null, '^FS'),
        (17, 1, 'fim', 'C', null, null, '^XZ'))
       c(registro, ordem, nome, tipo, formato, tamanho, conteudo);

-- the products' materials carry the plant's box label
insert into quarn_mat.material (codigo_material, descricao, id_layout_exp)
select 'MAT' || p.codigo_produto, p.descricao, 1 from quarn_ven.produto p;
update quarn_ven.produto set codigo_material = 'MAT' || codigo_produto, codigo_barra = '0' || codigo_produto;
update quarn_pcp.linha_producao set codigo_fabrica = id_linha_producao;

-- Alvorada's orders get its own label
update quarn_fin.cliente set layout_etq_cliente_expedicao = 3 where codigo_cliente = 8;

-- GRF packages: Alvorada's logo (a small framed square stored as LOGO.GRF) and the plant's
insert into quarn_pcp.pacote_grf (id_pacote_grf, descricao)
values (1, 'Logotipo Alvorada'), (2, 'Logotipo do frigorífico');
insert into quarn_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo)
values (1, 1, 'LOGO.GRF',
        '~DGR:LOGO.GRF,32,2,FFFF8001800180018001800180018001800180018001800180018001FFFF'),
       (2, 2, 'FRIGO.GRF',
        '~DGR:FRIGO.GRF,32,2,FFFFFFFFC003C003C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C3C003C003FFFFFFFF');
insert into quarn_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) values (3, 1), (1, 2);

-- two boxes of contrafilé in the cold store for Alvorada's order 60104
insert into quarn_pcp.lote_entrada (codigo_empresa, numero_caixa, sequencial_produto,
        codigo_almoxarifado, peso, peso_bruto, quantidade, data_impressa, data_producao,
        data_validade, numero_lote)
select 1, c.caixa, 2, 1, c.peso, c.peso + p.tara_embalagem, 1,
       date_trunc('day', localtimestamp) - interval '2 days',
       date_trunc('day', localtimestamp) - interval '2 days',
       date_trunc('day', localtimestamp) + (coalesce(p.dias_validade, 60) - 2) * interval '1 day',
       'L' || to_char(localtimestamp - interval '2 days', 'YYMMDD')
  from (values ('00960001101', 24.850), ('00960002101', 25.300)) c(caixa, peso)
  join quarn_ven.produto p on p.sequencial_produto = 2;

-- the station prints to the demo printer
update quarn_pcp.parametro_balanca set porta_impressora_1 = 'localhost:9100'
 where estacao = 'DOCA01' and codigo_empresa = 1;
