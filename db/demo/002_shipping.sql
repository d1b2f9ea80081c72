-- The demo plant's shipping: carriers, crews, customers, products, vehicles, and forty
-- romaneios over the last fifteen days in every state, with their orders, items and boxes.

update quarn.config_quarn
   set utiliza_validacao_carga_exped = 1, forma_faturamento = 'R', versao_controle_estoque = 1;

insert into quarn.auto_texto (id_auto_texto, descricao, assunto, mensagem) values
    (1, 'Liberação de carga', 'Carga liberada acima da capacidade',
     'O romaneio #ROMANEIO# foi liberado acima da capacidade do veículo.');
update quarn_ven.parametros set id_auto_texto_exped_logistica = 1,
       email_dest_exped_logistica = 'logistica@valeverde.example', percentual_tolerancia_carga = 5,
       peso_maximo_balancao = 150, peso_minimo_balancao = 150;

insert into quarn_pcp.parametros (codigo_empresa, expedicao, estorno_expedicao,
                                  tp_mov_expedicao_ajuste_saida, tp_mov_expedicao_ajuste_entda)
values (1, 51, 52, 53, 54), (2, 51, 52, null, null);

insert into quarn_pcp.balanca (id_balanca, descricao, modelo) values
    (1, 'Balança plataforma doca 1', 'TOLEDO 9091'), (2, 'Balança de piso doca 2', 'FILIZOLA');
insert into quarn_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, porta_impressora_1)
values (1, 1, 'DOCA01', '/dev/usb/lp0'), (2, 2, 'DOCA01', '/dev/usb/lp0');
insert into quarn_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,
                                              id_balanca, porta, padrao)
values (1, 1, 1, '/dev/ttyUSB0', 1), (2, 2, 2, '192.168.10.40:4001', 1);

insert into quarn_ven.entidade (id_entidade, nome, ativa) values
    (10, 'Transportes Rodomeat Ltda', 1), (11, 'Frio Sul Logística', 1),
    (12, 'TransVale Frota Própria', 1), (13, 'Expresso Antigo', 0),
    (20, 'João Batista Ferreira', 1), (21, 'Carlos Eduardo Lima', 1),
    (22, 'Marcos Paulo Souza', 1), (23, 'Rafael Gomes', 1), (24, 'Pedro Henrique Alves', 0);

insert into quarn_ven.transportadora (sequencial_transportadora, razao_social, cnpj, id_entidade) values
    (1, 'Transportes Rodomeat Ltda', '45.987.321/0001-10', 10),
    (2, 'Frio Sul Logística S/A', '33.112.908/0001-44', 11),
    (3, 'Vale Verde (frota própria)', '12.345.678/0001-90', 12),
    (4, 'Expresso Antigo Ltda', '09.876.543/0001-21', 13);

insert into quarn_rh.funcionario (codigo_funcionario, nome, username, id_entidade) values
    (1, 'João Batista Ferreira', null, 20), (2, 'Carlos Eduardo Lima', null, 21),
    (3, 'Marcos Paulo Souza', null, 22), (4, 'Rafael Gomes', null, 23),
    (5, 'Pedro Henrique Alves', null, 24), (100, 'Ana Despachante', 'DESPACHO', null);

insert into quarn_ven.regiao_venda (sequencial_regiao_venda, nome) values
    (1, 'Goiânia Capital'), (2, 'Entorno DF'), (3, 'Triângulo Mineiro'), (4, 'Interior SP'),
    (5, 'Sul de Goiás');
insert into quarn_ven.setor_entrega (id_setor_entrega, codigo_setor_entrega, descricao) values
    (1, 'S01', 'Centro'), (2, 'S02', 'Setor Industrial'), (3, 'S03', 'Rodovia BR-153');

insert into quarn_fin.representante (codigo_representante, nome, nome_fantasia) values
    (1, 'Luiz Fernando Rocha', 'Luiz Rocha'), (2, 'Mariana Teixeira', 'Mariana'),
    (3, 'Representações Centro-Oeste Ltda', 'RCO'), (4, 'Paulo Sérgio Dias', 'Paulão');

insert into quarn_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, uf, id_entidade)
select g, (array['Supermercado Bom Preço Ltda','Açougue Central ME','Casa de Carnes Nelore',
                 'Atacadão do Cerrado S/A','Restaurante Fogo de Chão','Mercado Popular',
                 'Churrascaria Gaúcha','Distribuidora Alvorada','Empório Santa Luzia',
                 'Rede Econômica Supermercados','Frigobar Comércio de Carnes','Hotel Serra Azul'])[g],
       (array['Bom Preço','Açougue Central','Nelore','Atacadão Cerrado','Fogo de Chão',
              'Mercado Popular','Gaúcha','Alvorada','Santa Luzia','Rede Econômica',
              'Frigobar','Serra Azul'])[g],
       lpad((g * 7919)::text, 2, '0') || '.' || lpad((g * 104729 % 1000)::text, 3, '0')
           || '.' || lpad((g * 31 % 1000)::text, 3, '0') || '/0001-' || lpad((g * 13 % 100)::text, 2, '0'),
       (array['GO','DF','MG','SP'])[1 + g % 4], null
  from generate_series(1, 12) g;

insert into quarn_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_classificacao,
                               tipo_unidade_medida, peso_medio) values
    (1, '1001', 'Picanha bovina resfriada cx 20kg', 'DES', 'P', 20),
    (2, '1002', 'Contrafilé bovino resfriado cx 25kg', 'DES', 'P', 25),
    (3, '1003', 'Alcatra completa resfriada cx 22kg', 'DES', 'P', 22),
    (4, '1004', 'Costela bovina congelada cx 18kg', 'DES', 'P', 18),
    (5, '1005', 'Dianteiro bovino com osso', 'CCO', 'P', 95),
    (6, '1006', 'Traseiro bovino com osso', 'CCO', 'P', 110),
    (7, '1007', 'Fraldinha resfriada cx 15kg', 'DES', 'P', 15),
    (8, '1008', 'Hambúrguer bovino cx 36 un', 'IND', 'U', 4.32),
    (9, '1009', 'Linguiça toscana cx 10 pct', 'IND', 'U', 5),
    (10, '1010', 'Miúdos bovinos congelados cx 20kg', 'MIU', 'P', 20);

insert into quarn_ven.categoria_pedido (sequencial_categoria_pedido, descricao, obriga_conferencia_pesagem)
values (1, 'Venda mercado interno', 0), (2, 'Venda com conferência de balança', 1),
       (3, 'Transferência entre filiais', 0);

insert into quarn_fro.tipo_frota (id_tipo_frota, descricao, peso_maximo_frota_balancao,
                                  peso_minimo_frota_balancao) values
    (1, 'Caminhão toco refrigerado', 120, 120), (2, 'Carreta frigorífica', 300, 300),
    (3, 'Truck refrigerado', 0, 0);
insert into quarn_fro.equipamento (codigo_equipamento, numero_placa, descricao, marca,
                                   id_tipo_frota, tara, capacidade_carga, ativo_inativo) values
    (1, 'QAF1A23', 'Toco baú frigorífico', 'Volkswagen', 1, 6800, 8000, 'A'),
    (2, 'RBT2C45', 'Carreta frigorífica 3 eixos', 'Scania', 2, 15500, 27000, 'A'),
    (3, 'PXE3D67', 'Truck baú frigorífico', 'Mercedes-Benz', 3, 8900, 14000, 'A'),
    (4, 'OKL4E89', 'Truck baú frigorífico', 'Volvo', 3, 9100, 14000, 'A'),
    (5, 'MNB5F01', 'Toco baú isotérmico', 'Ford', 1, 6200, 7000, 'I'),
    (6, 'JHG6G23', 'Carreta frigorífica 2 eixos', 'DAF', 2, 14800, 24000, 'A');

-- Forty romaneios: state s = g % 8 decides what has happened to each.
--   0,1 pending   2,3 in process   4 done   5 sealed (hidden when invoicing by romaneio)
--   6 cancelled (never listed)   7 an order blocked by the tax registry (never listed)
insert into quarn_ven.romaneio (sequencial_romaneio, codigo_empresa, data, expedido,
        local_expedicao, situacao_romaneio, numero_lacre, observacoes, placa_veiculo, uf_placa,
        marca_veiculo, codigo_veiculo, sequencial_transportadora, codigo_motorista,
        codigo_entregador, codigo_modalidade_frete, sequencial_regiao_venda, id_setor_entrega,
        quantidade_gancho, quantidade_pallet)
select 2000 + g,
       case when g % 5 = 0 then 2 else 1 end,
       date_trunc('day', localtimestamp) - ((g * 7) % 15) * interval '1 day'
           + (5 + g % 12) * interval '1 hour',
       case when g % 13 = 0 then 0 else 1 end,
       case when g % 9 = 0 then 'M' else 'L' end,
       case when g % 8 = 6 then 'C' else 'A' end,
       case when g % 8 = 5 then 'LAC' || (70000 + g) end,
       (array['Entregar até 10h, doca 3', 'Cliente exige temperatura de -18°C na chegada',
              null, 'Conferir lacres na saída', null, 'Carga mista resfriado/congelado'])[1 + g % 6],
       (array['QAF1A23','RBT2C45','PXE3D67','OKL4E89','MNB5F01','JHG6G23'])[1 + g % 6],
       'GO',
       (array['Volkswagen','Scania','Mercedes-Benz','Volvo','Ford','DAF'])[1 + g % 6],
       1 + g % 6,
       1 + g % 3,
       1 + g % 4,
       1 + (g + 1) % 4,
       case when g % 10 = 3 then 9 else 0 end,
       1 + g % 5,
       1 + g % 3,
       0, g % 4
  from generate_series(1, 40) g;

-- two to five orders per romaneio, two to four items per order
insert into quarn_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio,
        codigo_cliente, codigo_representante, sequencial_categoria_pedido, situacao,
        situacao_sintegra, expedido, ordem_carregamento, data_pedido)
select 10 * r.g + o, r.codigo_empresa, 50000 + 10 * r.g + o, r.sequencial_romaneio,
       1 + (r.g + o) % 12, 1 + (r.g + o) % 4, case when (r.g + o) % 7 = 0 then 2 else 1 end,
       case when r.s in (4, 5) and o % 2 = 0 then 'F' else 'A' end,
       case when r.s = 7 and o = 1 then 'B' else 'N' end,
       case when r.s in (4, 5) or (r.s = 3 and o = 1) then 1 else 0 end,
       o, r.data - interval '1 day'
  from (select sequencial_romaneio - 2000 as g, (sequencial_romaneio - 2000) % 8 as s,
               sequencial_romaneio, codigo_empresa, data
          from quarn_ven.romaneio where sequencial_romaneio between 2001 and 2040) r
  cross join lateral generate_series(1, 2 + r.g % 4) o;
-- the registry flag only blocks the romaneio that carries it
update quarn_ven.pedido set situacao_sintegra = null where situacao_sintegra = 'N';

insert into quarn_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
        quantidade, peso, expedido, quantidade_expedido, peso_expedido)
select 10 * p.sequencial_pedido + i, p.sequencial_pedido, 1 + (p.sequencial_pedido + i * 3) % 10,
       5 + (p.sequencial_pedido * i) % 20, (5 + (p.sequencial_pedido * i) % 20) * 20,
       case when p.expedido = 1 then 1 else 0 end,
       case when p.expedido = 1 then 5 + (p.sequencial_pedido * i) % 20 else 0 end,
       case when p.expedido = 1 then (5 + (p.sequencial_pedido * i) % 20) * 20 else 0 end
  from quarn_ven.pedido p
  cross join lateral generate_series(1, 2 + p.sequencial_pedido % 3) i
 where p.sequencial_romaneio between 2001 and 2040;

-- boxes: every box of shipped items; a few boxes of the first item for loads in process
insert into quarn_ven.item_pedido_lote (sequencial_item_pedido, id_lote, numero_caixa, peso,
        quantidade, data_producao, sequencial_produto, nome_terminal, usuario_criacao)
select i.sequencial_item_pedido,
       lpad((i.sequencial_item_pedido * 100 + b)::text, 8, '0') || '101',
       lpad((i.sequencial_item_pedido * 100 + b)::text, 8, '0') || '101',
       round((18 + ((i.sequencial_item_pedido + b) % 50) / 10.0)::numeric, 3), 1,
       date_trunc('day', localtimestamp) - interval '3 days', i.sequencial_produto, 'DOCA01', 'DESPACHO'
  from quarn_ven.item_pedido i
  join quarn_ven.pedido p on p.sequencial_pedido = i.sequencial_pedido
  join quarn_ven.romaneio r on r.sequencial_romaneio = p.sequencial_romaneio
  cross join lateral generate_series(1, case when i.expedido = 1 then i.quantidade::int
                                             when (r.sequencial_romaneio - 2000) % 8 = 2
                                                  and i.sequencial_item_pedido % 10 = 1 then 3
                                             else 0 end) b
 where r.sequencial_romaneio between 2001 and 2040;

insert into quarn_ven.romaneio_log (sequencial_romaneio, data_inicio, usuario_inicio)
select r.sequencial_romaneio, r.data, 'DESPACHO'
  from quarn_ven.romaneio r
 where r.sequencial_romaneio between 2001 and 2040 and (r.sequencial_romaneio - 2000) % 8 between 2 and 5;
