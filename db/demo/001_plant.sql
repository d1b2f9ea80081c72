-- A small demo plant: two companies, their sales parameters, weighbridge categories and
-- the week's truck weighings, an integration API and the dispatcher's login.

do $$
begin
    if not exists (select from pg_roles where rolname = 'DESPACHO') then
        create role "DESPACHO" login in role quarn_user;
    end if;
end
$$;

insert into quarn.config_quarn (id_config_quarn, versao_controle_estoque) values (1, 2);

insert into quarn_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, uf) values
    (1, 'Frigorífico Vale Verde Ltda', 'Vale Verde', '12.345.678/0001-90', 'GO'),
    (2, 'Vale Verde Distribuidora de Alimentos Ltda', 'VV Distribuidora', '12.345.678/0002-71', 'SP');

insert into quarn_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao,
                                  permite_pesagem_mult_romaneio) values (1, 0, 0), (2, 1, 1);

insert into quarn_pec.categoria_pesagem (id_categoria_pesagem, descricao, confere_faturamento) values
    (1, 'Expedição de produtos', 1),
    (2, 'Recebimento de gado', 0),
    (3, 'Avulsa', 0);

insert into quarn_pec.pesagem (codigo_empresa, id_categoria_pesagem, placa, tara, peso_bruto,
                               cancelado, data_criacao)
select case when g % 4 = 0 then 2 else 1 end,
       case when g % 7 = 0 then 3 else 1 end,
       (array['QAF1A23','RBT2C45','PXE3D67','OKL4E89','MNB5F01','JHG6G23'])[1 + g % 6],
       14000 + (g * 137) % 4000,
       case when g % 3 = 0 then 14000 + (g * 137) % 4000 + 18000 end,
       case when g % 11 = 0 then 1 else 0 end,
       date_trunc('hour', localtimestamp) - (g * interval '5 hours')
  from generate_series(1, 30) g;

insert into quarn_ven.entidade (id_entidade, nome, ativa) values
    (1, 'Supermercado Bom Preço', 1), (2, 'Açougue Central', 1), (3, 'Mercado Antigo', 0);

insert into quarn_ven.layout_exp (id_layout_exp, descricao) values
    (1, 'Etiqueta caixa padrão'), (2, 'Etiqueta exportação');

insert into quarn_mat.integracao_api (id_integracao_api, nome, url) values
    (1, 'Webhook Expedição', null);
