-- The console list reads every order of every listed romaneio: let it do so from the
-- index alone, and find each romaneio's first order without sorting them.
drop index quarn_ven.pedido_romaneio;
create index pedido_romaneio on quarn_ven.pedido (sequencial_romaneio, sequencial_pedido)
    include (situacao, situacao_sintegra, expedido, codigo_representante);

-- Just-in-time compilation costs more than it saves on the module's statements (the list
-- over a year spent most of its time compiling): sessions of the module run without it.
create or replace procedure quarn.set_nls_parameters()
language plpgsql as $$
begin
    perform set_config('datestyle', 'ISO, DMY', false);
    perform set_config('jit', 'off', false);
    perform quarn.sessao_id();
    call quarn.limpa_sessoes_encerradas();
end
$$;
