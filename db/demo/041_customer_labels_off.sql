-- Customer labels in the demo plant: only customers with a label layout of their own print one
-- at the station (Distribuidora Alvorada, db/demo/070_label_printing.sql); company 1's rule is
-- "never" for the others, so the other demo customers' boxes ship without a customer label.
update quarn_ven.parametros set imprime_etq_cliente_expedicao = 'N' where codigo_empresa = 1;
