-- The scales of the demo station DOCA01: a Toledo-style platform scale on a serial port and
-- a floor scale on the network, both played by scripts/balanca-demo (see the README); the
-- tendal lots the weighing panel offers, and the weight below which each product counts as
-- taken off the scale.

update quarn_pcp.balanca set nome_modelo_balanca = 'TOLEDO', rotina = 'F' where id_balanca = 1;
update quarn_pcp.balanca set rotina = 'G' where id_balanca = 2;

-- the keyboard scanner of the dock counts as its reader port
update quarn_pcp.parametro_balanca set porta_leitor = coalesce(porta_leitor, 'USB')
 where codigo_empresa = 1 and estacao = 'DOCA01';

-- Toledo-style frames: STX, a status character, "S 012345" (stable) or "M 012345" (moving),
-- CR; three implied decimals. The player makes the serial port at this path.
update quarn_pcp.parametro_balanca_item
   set porta = '/tmp/expedicao-balanca-doca01', descricao_balanca = 'Plataforma (serial)',
       comunicacao = 'S', inicio_string = 2, fim_string = 13, caracter_estab = 'S',
       caracter_zerada = 'M', numero_decimais = 3, bits_segundos = 9600, bits_dados = 8,
       bits_parada = 1, paridade = 'Nenhum', controle_fluxo = 'Nenhum'
 where id_parametro_balanca_item = 1;

-- Generic frames "012,345S" + CR: the weight in the first seven characters with three
-- decimals, the stable mark in the eighth.
insert into quarn_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,
        id_balanca, porta, padrao, descricao_balanca, comunicacao, ip, ip_porta, fim_string,
        posicoes_peso, tamanho_string, numero_decimais, posicoes_estab, caracter_estab,
        caracter_zerada, utiliza_estabilizacao_balanca)
values (3, 1, 2, null, 0, 'Piso (rede 127.0.0.1:4001)', 'I', '127.0.0.1', 4001, 13,
        1, 7, 3, 8, 'S', 'M', 1);

insert into quarn_pcp.parametro_lote (id_parametro_lote, descricao, codigo_empresa, origem, operacao)
values (501, 'Tendal - abate do dia', 1, 'T', 'PR'), (502, 'Tendal - reprocesso', 1, 'T', 'PR');

update quarn_ven.produto set limite_peso = 2;
