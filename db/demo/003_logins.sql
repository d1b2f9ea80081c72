-- People of the demo plant who log in at the console and the station. Their passwords are
-- in the README's demo section; the suite keeps user names upper case and passwords lower.

do $$
declare
    pessoa record;
begin
    for pessoa in select * from (values ('OPERADOR', 'operador'), ('SUPERVISOR', 'supervisor'),
                                        ('CONFERENTE', 'conferente')) as p(nome, senha) loop
        if not exists (select from pg_roles where rolname = pessoa.nome) then
            execute format('create role %I login password %L in role quarn_user, quarn_senha',
                           pessoa.nome, pessoa.senha);
        end if;
    end loop;
end
$$;

insert into quarn_rh.funcionario (codigo_funcionario, nome, username, id_entidade, liberar_expedicao,
        permite_liberar_carga_exp, encerrar_item_expedicao, permite_estorno_expedicao,
        permite_encerrar_romaneio_exp, codbar_manual_expedicao)
values (101, 'Otávio Operador', 'OPERADOR', null, 0, 0, 0, 0, 0, 1),
       (102, 'Sílvia Supervisora', 'SUPERVISOR', null, 1, 1, 1, 1, 1, 1),
       (103, 'Caio Conferente', 'CONFERENTE', null, 1, 0, 0, 0, 0, 0);
update quarn_rh.funcionario set permite_encerrar_romaneio_exp = 1, permite_liberar_carga_exp = 0
 where username = 'DESPACHO';

-- operators confirm their password before shipping; the loads already have their trucks weighed
update quarn.config_quarn set solicita_senha_expedicao = 1;
update quarn_ven.romaneio r
   set id_pesagem = p.id_pesagem, placa_veiculo = p.placa
  from (select id_pesagem, placa, row_number() over (order by id_pesagem) as n
          from quarn_pec.pesagem where cancelado = 0 and peso_bruto is null and codigo_empresa = 1) p
 where r.sequencial_romaneio = 2000 + p.n * 3 and r.codigo_empresa = 1;
