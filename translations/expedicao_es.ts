<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la computadora local.</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>console::AcoesConsole</name>
    <message>
        <source>Esta função ainda não está disponível nesta versão.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>console::DialogoOkCancela</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>console::JanelaLogin</name>
    <message>
        <source>Login</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Usuário</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Usuário</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Senha</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Senha</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Digite o nome do usuário e a senha</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>console::TF_ExpedicaoNovo</name>
    <message>
        <source>Expedição</source>
        <translation>Expedición</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Abre a expedição do romaneio selecionado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Imprime os romaneios marcados</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encerrar &amp;Romaneio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encerra o Romaneio Selecionado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Fechamento</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fecha a carga do romaneio selecionado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Estornar Fechamento</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Desfaz o fechamento da carga</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Liberar Carga</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Libera a carga acima da capacidade</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Período</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Situação</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Em processo</source>
        <translation>En proceso</translation>
    </message>
    <message>
        <source>Concluído</source>
        <translation>Concluido</translation>
    </message>
    <message>
        <source>Espécie de Embarque</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Misto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Caixas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tendal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Placa Veículo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Região Venda</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vendedor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Observação</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pedidos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Expedidos</source>
        <translation>Expedidos</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Imprimir</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encerrar Romaneio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fechamento</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Estornar Fechamento</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Liberar Carga</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Selecione uma opção (Pendente,Em Processo,Concluído)!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data inicial não pode ser maior que a final !</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>%n romaneio(s)</source>
        <translation type="unfinished">
            <numerusform />
            <numerusform />
        </translation>
    </message>
    <message>
        <source>Desfazer Encerramento</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Desfaz o Encerramento da Expedição do Romaneio Selecionado</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) romaneio(s) !</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>console::TF_ExpedicaoNovoJustificativaLiberacaoCarga</name>
    <message>
        <source>Justificativa Liberação Carga Máxima</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Confirmar Liberação de Carga Máxia Expedição</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Usuário</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Placa do Veículo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tara Veículo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Carregado</source>
        <translation>Cargado</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Descreva o motivo da liberação (mínimo de 20 caracteres)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Motivo</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>console::TF_ExpedicaoPlaca</name>
    <message>
        <source>Placa</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Digite a Placa do Veículo:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>station</name>
    <message>
        <source>Romaneio %1 não encontrado.</source>
        <translation>Romaneio %1 no encontrado.</translation>
    </message>
</context>
<context>
    <name>station::Estacao</name>
    <message>
        <source>A expedição de caixas pela leitura de etiquetas ainda não está disponível nesta versão.</source>
        <translation>La expedición de cajas por lectura de etiquetas aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Modo Embarque</source>
        <translation>Modo Embarque</translation>
    </message>
    <message>
        <source>Expedição Manual - Código de Barras</source>
        <translation>Expedición Manual - Código de Barras</translation>
    </message>
    <message>
        <source>Código de Barras:</source>
        <translation>Código de Barras:</translation>
    </message>
</context>
<context>
    <name>station::TF_ExpedicaoNovoDetalhe</name>
    <message>
        <source>Consulta de clientes na Sefaz.</source>
        <translation>Consulta de clientes en la Sefaz.</translation>
    </message>
    <message>
        <source>Detalhes da Expedição</source>
        <translation>Detalles de la Expedición</translation>
    </message>
    <message>
        <source>Modo Estorno</source>
        <translation>Modo Reversión</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>&amp;Informações</source>
        <translation>&amp;Informaciones</translation>
    </message>
    <message>
        <source>I&amp;mpressora</source>
        <translation>I&amp;mpresora</translation>
    </message>
    <message>
        <source>Estoque &amp;Físico</source>
        <translation>Stock &amp;Físico</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;Encerra Item</source>
        <translation>&amp;Cierra Ítem</translation>
    </message>
    <message>
        <source>E&amp;stornar</source>
        <translation>&amp;Revertir</translation>
    </message>
    <message>
        <source>Pallet's / Ganchos</source>
        <translation>Pallets / Ganchos</translation>
    </message>
    <message>
        <source>E&amp;tiqueta Cliente</source>
        <translation>E&amp;tiqueta Cliente</translation>
    </message>
    <message>
        <source>&amp;Balança</source>
        <translation>&amp;Balanza</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>&amp;Lector</translation>
    </message>
    <message>
        <source>&amp;Paralização</source>
        <translation>&amp;Paralización</translation>
    </message>
    <message>
        <source>&amp;Última Etiqueta</source>
        <translation>Ú&amp;ltima Etiqueta</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Pallet`s / Ganchos</source>
        <translation>Pallets / Ganchos</translation>
    </message>
    <message>
        <source>Fixar</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Confirmar - F5</source>
        <translation>Confirmar - F5</translation>
    </message>
    <message>
        <source>Desativar - F6</source>
        <translation>Desactivar - F6</translation>
    </message>
    <message>
        <source>Peso Confirmado!</source>
        <translation>¡Peso Confirmado!</translation>
    </message>
    <message>
        <source>&lt;F2&gt;</source>
        <translation>&lt;F2&gt;</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Fator Tara</source>
        <translation>Factor Tara</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Observação do pedido</source>
        <translation>Observación del pedido</translation>
    </message>
    <message>
        <source>Modo Embarque</source>
        <translation>Modo Embarque</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Imprimir Etiqueta</source>
        <translation>Imprimir Etiqueta</translation>
    </message>
    <message>
        <source>Pesagem Automática</source>
        <translation>Pesaje Automático</translation>
    </message>
    <message>
        <source>Imprime Etq. Cliente</source>
        <translation>Imprime Etq. Cliente</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Leitura de Pallets</source>
        <translation>Lectura de Pallets</translation>
    </message>
    <message>
        <source>Pedidos </source>
        <translation>Pedidos </translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Número Pedido</source>
        <translation>Número Pedido</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Representante</source>
        <translation>Representante</translation>
    </message>
    <message>
        <source>Liberar p/ Faturamento</source>
        <translation>Liberar p/ Facturación</translation>
    </message>
    <message>
        <source>Importar Arquivo Armazem</source>
        <translation>Importar Archivo Almacén</translation>
    </message>
    <message>
        <source> Produtos </source>
        <translation> Productos </translation>
    </message>
    <message>
        <source>Código de Barra</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Etiquetas Lidas </source>
        <translation>Etiquetas Leídas </translation>
    </message>
    <message>
        <source>&amp;Zerar Contador</source>
        <translation>&amp;Poner Contador a Cero</translation>
    </message>
    <message>
        <source>Manual &lt;F10&gt;</source>
        <translation>Manual &lt;F10&gt;</translation>
    </message>
    <message>
        <source>Leitura de Etiqueta &lt;F4&gt;</source>
        <translation>Lectura de Etiqueta &lt;F4&gt;</translation>
    </message>
    <message>
        <source>Carcaça</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Unid.</source>
        <translation>Unid.</translation>
    </message>
    <message>
        <source>Expedido</source>
        <translation>Expedido</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Qtde Total</source>
        <translation>Cant. Total</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Peso Total</translation>
    </message>
    <message>
        <source> Composição </source>
        <translation> Composición </translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Em processo</source>
        <translation>En proceso</translation>
    </message>
    <message>
        <source>Concluído</source>
        <translation>Concluido</translation>
    </message>
    <message>
        <source>Liberado</source>
        <translation>Liberado</translation>
    </message>
    <message>
        <source> Compostos </source>
        <translation> Compuestos </translation>
    </message>
    <message>
        <source>Com Restrição</source>
        <translation>Con Restricción</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Carregado</source>
        <translation>Cargado</translation>
    </message>
    <message>
        <source>Romaneio (total)</source>
        <translation>Romaneio (total)</translation>
    </message>
    <message>
        <source>Etiqueta Expedida</source>
        <translation>Etiqueta Expedida</translation>
    </message>
    <message>
        <source>A janela de expedição que abriu esta estação foi fechada.</source>
        <translation>La ventana de expedición que abrió esta estación fue cerrada.</translation>
    </message>
    <message>
        <source>Romaneio: %1</source>
        <translation>Romaneio: %1</translation>
    </message>
    <message>
        <source>Região Venda: %1</source>
        <translation>Región Venta: %1</translation>
    </message>
    <message>
        <source>Placa: %1</source>
        <translation>Placa: %1</translation>
    </message>
    <message>
        <source>Expedidos</source>
        <translation>Expedidos</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Total Expedido</source>
        <translation>Total Expedido</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>station::TF_MensagemExpedicaoNovo</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>O peso desse produto ultrapassou o limite máximo! </source>
        <translation>¡El peso de este producto superó el límite máximo! </translation>
    </message>
    <message>
        <source>A quantidade desse produto ultrapassou o limite máximo! </source>
        <translation>¡La cantidad de este producto superó el límite máximo! </translation>
    </message>
    <message>
        <source>Não aceita o produto e Continua ?</source>
        <translation>¿No acepta el producto y Continúa?</translation>
    </message>
    <message>
        <source>Não aceita o produto e Encerra ?</source>
        <translation>¿No acepta el producto y Cierra?</translation>
    </message>
    <message>
        <source>Aceita o produto e Encerra ?</source>
        <translation>¿Acepta el producto y Cierra?</translation>
    </message>
    <message>
        <source>Opções :</source>
        <translation>Opciones :</translation>
    </message>
    <message>
        <source>O peso desse produto atingiu o limite mínimo ! </source>
        <translation>¡El peso de este producto alcanzó el límite mínimo! </translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>¿Desea Continuar?</translation>
    </message>
    <message>
        <source>Deseja Encerrar ?</source>
        <translation>¿Desea Cerrar?</translation>
    </message>
    <message>
        <source>Este produto não pertence a este Pedido !</source>
        <translation>¡Este producto no pertenece a este Pedido!</translation>
    </message>
    <message>
        <source>Deseja Cancelar ?</source>
        <translation>¿Desea Cancelar?</translation>
    </message>
    <message>
        <source>Deseja substituir este produto por outro ?</source>
        <translation>¿Desea sustituir este producto por otro?</translation>
    </message>
    <message>
        <source>A quantidade total desse produto já foi atingida !</source>
        <translation>¡La cantidad total de este producto ya fue alcanzada!</translation>
    </message>
    <message>
        <source>Deseja liberar expedição deste produto ?</source>
        <translation>¿Desea liberar la expedición de este producto?</translation>
    </message>
    <message>
        <source>Aceita o produto e Continua ?</source>
        <translation>¿Acepta el producto y Continúa?</translation>
    </message>
    <message>
        <source>Peso menor que o mínimo ou maior que o máximo permitido! </source>
        <translation>¡Peso menor que el mínimo o mayor que el máximo permitido! </translation>
    </message>
    <message>
        <source>O produto lido na etiqueta é diferente do informado</source>
        <translation>El producto leído en la etiqueta es diferente del informado</translation>
    </message>
    <message>
        <source>Retorna</source>
        <translation>Vuelve</translation>
    </message>
    <message>
        <source>Peso da carga atingiu a Capacidade do veículo</source>
        <translation>El peso de la carga alcanzó la Capacidad del vehículo</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Liberar carga</source>
        <translation>Liberar carga</translation>
    </message>
    <message>
        <source>O Arquivo importado possue erros !</source>
        <translation>¡El Archivo importado tiene errores!</translation>
    </message>
    <message>
        <source>Exibir relatório de erros ?</source>
        <translation>¿Mostrar informe de errores?</translation>
    </message>
    <message>
        <source>Cancelar operação ?</source>
        <translation>¿Cancelar operación?</translation>
    </message>
    <message>
        <source> Código : </source>
        <translation> Código : </translation>
    </message>
    <message>
        <source> Produto : </source>
        <translation> Producto : </translation>
    </message>
    <message>
        <source> Peso : </source>
        <translation> Peso : </translation>
    </message>
    <message>
        <source> Data : </source>
        <translation> Fecha : </translation>
    </message>
    <message>
        <source> Quantia Pedida : </source>
        <translation> Cantidad Pedida : </translation>
    </message>
    <message>
        <source> Quantia Expedida : </source>
        <translation> Cantidad Expedida : </translation>
    </message>
    <message>
        <source> Quantia Mínima : </source>
        <translation> Cantidad Mínima : </translation>
    </message>
    <message>
        <source> Quantia Máxima : </source>
        <translation> Cantidad Máxima : </translation>
    </message>
</context>
<context>
    <name>station::TF_MensagemExpedicaoNovoDetalheEtiqueta</name>
    <message>
        <source>Detalhes das Etiquetas</source>
        <translation>Detalles de las Etiquetas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Qtde Etiqueta</source>
        <translation>Cant. Etiquetas</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Peso Total</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>*Não estão sendo consideradas etiquetas com Data Validade vencida</source>
        <translation>*No se consideran etiquetas con Fecha de Vencimiento expirada</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>ui::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>ui::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
</context>
</TS>