-- The demo plant does not print customer labels at the station: boxes whose customer label
-- would print are not shipped without it, so company 1's rule is "never" for now.
update quarn_ven.parametros set imprime_etq_cliente_expedicao = 'N' where codigo_empresa = 1;
