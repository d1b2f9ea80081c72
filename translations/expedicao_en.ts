<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server's date/time is very different from this computer's.</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Textos</name>
    <message>
        <source>Erro na impressão da Etiqueta Cliente.</source>
        <translation>Error printing the Customer Label.</translation>
    </message>
</context>
<context>
    <name>console::RomaneioValidacao</name>
    <message>
        <source>É necessário digitar a Placa do Veículo !</source>
        <translation>The vehicle plate must be typed!</translation>
    </message>
    <message>
        <source>É necessário digitar o Lacre !</source>
        <translation>The seal must be typed!</translation>
    </message>
    <message>
        <source>É necessário selecionar a Transportadora !</source>
        <translation>The carrier must be selected!</translation>
    </message>
    <message>
        <source>Atenção: Para Romaneio que possui Placa Veículo é necessário informar a UF! Por favor, verifique!</source>
        <translation>Attention: a load with a vehicle plate needs the plate's state! Please check!</translation>
    </message>
    <message>
        <source>É necessário informar a UF da Placa do Veículo!</source>
        <translation>The state of the vehicle plate must be given!</translation>
    </message>
    <message>
        <source>É necessário informar a Marca do Veículo!</source>
        <translation>The vehicle make must be given!</translation>
    </message>
    <message>
        <source>É necessário informar uma pesagem para este romaneio.</source>
        <translation>A weighing must be given for this load.</translation>
    </message>
    <message>
        <source>Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não possue carregamento de carne com osso!</source>
        <translation>Operation not allowed! A hook count was given, but the load carries no bone-in meat!</translation>
    </message>
    <message>
        <source>Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso (%1)!</source>
        <translation>Operation not allowed! More hooks than the bone-in meat loaded (%1)!</translation>
    </message>
    <message>
        <source>Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de Transporte.</source>
        <translation>Attention! The given carrier is set up to issue a transport document.</translation>
    </message>
    <message>
        <source>É necessário informar o Pedido CT-e. </source>
        <translation>The CT-e order must be given. </translation>
    </message>
    <message>
        <source>Atenção! Pedido CT-e não cadastrado.</source>
        <translation>Attention! CT-e order not registered.</translation>
    </message>
    <message>
        <source>Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.</source>
        <translation>Attention! The issuer of the CT-e order is not the given carrier.</translation>
    </message>
    <message>
        <source>Atenção! O Pedido CT-e informado já está Fechado.</source>
        <translation>Attention! The given CT-e order is already closed.</translation>
    </message>
    <message>
        <source>Atenção! O Pedido CT-e informado foi Cancelado.</source>
        <translation>Attention! The given CT-e order was cancelled.</translation>
    </message>
    <message>
        <source>Atenção! O Saldo do Pedido CT-e deve ser maior que zero.</source>
        <translation>Attention! The balance of the CT-e order must be above zero.</translation>
    </message>
    <message>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This carrier is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This driver is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! Delivery person 1 is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! Delivery person 2 is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Veículo não localizado. Verifique!</source>
        <translation>Attention! Vehicle not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Veículo encontra-se Inativo no sistema. Verifique!</source>
        <translation>Attention! The vehicle is inactive in the system. Please check!</translation>
    </message>
</context>
<context>
    <name>console::TF_ExpedicaoNovo</name>
    <message>
        <source>Expedição</source>
        <translation>Shipping</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Abre a expedição do romaneio selecionado</source>
        <translation>Opens the shipping of the selected load</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime os romaneios marcados</source>
        <translation>Prints the marked loads</translation>
    </message>
    <message>
        <source>Encerrar &amp;Romaneio</source>
        <translation>Close &amp;Load</translation>
    </message>
    <message>
        <source>Encerra o Romaneio Selecionado</source>
        <translation>Closes the selected load</translation>
    </message>
    <message>
        <source>&amp;Fechamento</source>
        <translation>&amp;Closing</translation>
    </message>
    <message>
        <source>Fecha a carga do romaneio selecionado</source>
        <translation>Closes the load of the selected romaneio</translation>
    </message>
    <message>
        <source>&amp;Estornar Fechamento</source>
        <translation>&amp;Reverse Closing</translation>
    </message>
    <message>
        <source>Desfaz o fechamento da carga</source>
        <translation>Undoes the load closing</translation>
    </message>
    <message>
        <source>&amp;Liberar Carga</source>
        <translation>&amp;Release Load</translation>
    </message>
    <message>
        <source>Libera a carga acima da capacidade</source>
        <translation>Releases the load above capacity</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Em processo</source>
        <translation>In process</translation>
    </message>
    <message>
        <source>Concluído</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Espécie de Embarque</source>
        <translation>Shipping Kind</translation>
    </message>
    <message>
        <source>Misto</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Hanging</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Placa Veículo</source>
        <translation>Vehicle Plate</translation>
    </message>
    <message>
        <source>Região Venda</source>
        <translation>Sales Region</translation>
    </message>
    <message>
        <source>Vendedor</source>
        <translation>Salesperson</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Pedidos</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Expedidos</source>
        <translation>Shipped</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Encerrar Romaneio</source>
        <translation>Close Load</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Estornar Fechamento</source>
        <translation>Reverse Closing</translation>
    </message>
    <message>
        <source>Liberar Carga</source>
        <translation>Release Load</translation>
    </message>
    <message>
        <source>Selecione uma opção (Pendente,Em Processo,Concluído)!</source>
        <translation>Select an option (Pending, In process, Done)!</translation>
    </message>
    <message>
        <source>Data inicial não pode ser maior que a final !</source>
        <translation>The start date cannot be after the end date!</translation>
    </message>
    <message numerus="yes">
        <source>%n romaneio(s)</source>
        <translation><numerusform>%n load(s)</numerusform><numerusform>%n load(s)</numerusform></translation>
    </message>
    <message>
        <source>Desfazer Encerramento</source>
        <translation>Undo Closing</translation>
    </message>
    <message>
        <source>Desfaz o Encerramento da Expedição do Romaneio Selecionado</source>
        <translation>Undoes the shipping closing of the selected load</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) romaneio(s) !</source>
        <translation>ATTENTION: select the load(s) first!</translation>
    </message>
</context>
<context>
    <name>data::Database</name>
    <message>
        <source>O texto contém um caractere nulo, que o banco de dados não aceita.</source>
        <translation>The text contains a null character, which the database does not accept.</translation>
    </message>
    <message>
        <source>O valor '%1' da coluna %2 não é uma data que o módulo possa mostrar.</source>
        <translation>The value '%1' of column %2 is not a date the module can show.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. O que não tinha sido gravado foi desfeito; reconecte para continuar.</source>
        <translation>The connection to the database was lost. Whatever had not been saved was undone; reconnect to continue.</translation>
    </message>
    <message>
        <source>Falha ao comunicar com o banco de dados: %1</source>
        <translation>Failed to communicate with the database: %1</translation>
    </message>
    <message>
        <source>Outra estação está trabalhando neste registro. Aguarde um instante e tente novamente.</source>
        <translation>Another station is working on this record. Wait a moment and try again.</translation>
    </message>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Field %1 not found.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados não aceita texto em UTF-8 com strings padrão: %1</source>
        <translation>The database connection does not accept UTF-8 text with standard strings: %1</translation>
    </message>
    <message>
        <source>Banco de dados não conectado.</source>
        <translation>Database not connected.</translation>
    </message>
    <message>
        <source>Não foi possível reconectar ao banco de dados: %1</source>
        <translation>Could not reconnect to the database: %1</translation>
    </message>
    <message>
        <source>Os parâmetros só podem ser trocados com a conexão fechada.</source>
        <translation>The parameters can only be changed while the connection is closed.</translation>
    </message>
    <message>
        <source>Já existe uma transação em andamento.</source>
        <translation>A transaction is already in progress.</translation>
    </message>
    <message>
        <source>A transação não pôde ser confirmada: ela já tinha sido desfeita e nada dela foi gravado.</source>
        <translation>The transaction could not be committed: it had already been undone and nothing of it was saved.</translation>
    </message>
    <message>
        <source>A transação não pôde ser confirmada: um erro a interrompeu, ela foi desfeita e nada dela foi gravado.</source>
        <translation>The transaction could not be committed: an error interrupted it, it was undone and nothing of it was saved.</translation>
    </message>
    <message>
        <source>A consulta demorou demais e foi interrompida. Restrinja a condição e tente novamente.</source>
        <translation>The query took too long and was stopped. Narrow the condition and try again.</translation>
    </message>
</context>
<context>
    <name>data::EventGuard</name>
    <message>
        <source>Erro interno inesperado.</source>
        <translation>Unexpected internal error.</translation>
    </message>
</context>
<context>
    <name>data::GlobalLibrary</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Configuração inválida: %1</source>
        <translation>Invalid setting: %1</translation>
    </message>
    <message>
        <source>Tabela ou campo inválido: %1.%2 (%3)</source>
        <translation>Invalid table or field: %1.%2 (%3)</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
    <message>
        <source>A Pesagem informada não está cadastrada!</source>
        <translation>The weighing entered is not registered!</translation>
    </message>
    <message>
        <source>A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova pesagem!</source>
        <translation>The weighing entered was created more than 3 days ago and cannot be used! Make a new weighing!</translation>
    </message>
    <message>
        <source>Esta Pesagem está cancelada!</source>
        <translation>This weighing is cancelled!</translation>
    </message>
    <message>
        <source>A Pesagem informada já está relacionada ao Romaneio: %1. Verifique!</source>
        <translation>The weighing entered is already linked to Romaneio: %1. Please check!</translation>
    </message>
    <message>
        <source>Esta Pesagem não possui a tara informada!</source>
        <translation>This weighing has no tare entered!</translation>
    </message>
    <message>
        <source>A categoria desta Pesagem não está configurada para estar disponível no Fechamento de Expedição! Verifique!</source>
        <translation>This weighing's category is not set up to be available in the Shipping Closing! Please check!</translation>
    </message>
    <message>
        <source>Recurso (%1) não lozalizado no Console de Integração. Por favor verifique.</source>
        <translation>Resource (%1) not found in the Integration Console. Please check.</translation>
    </message>
    <message>
        <source>Procedimento de integração inválido: %1</source>
        <translation>Invalid integration procedure: %1</translation>
    </message>
    <message>
        <source>Procedimento de integração %1.%2 não existe.</source>
        <translation>Integration procedure %1.%2 does not exist.</translation>
    </message>
</context>
<context>
    <name>data::Query</name>
    <message>
        <source>'%1' não é um valor inteiro válido.</source>
        <translation>'%1' is not a valid whole number.</translation>
    </message>
    <message>
        <source>'%1' não é um valor numérico válido.</source>
        <translation>'%1' is not a valid number.</translation>
    </message>
    <message>
        <source>Parâmetro '%1' não encontrado.</source>
        <translation>Parameter '%1' not found.</translation>
    </message>
    <message>
        <source>Consulta sem banco de dados.</source>
        <translation>Query without a database.</translation>
    </message>
    <message>
        <source>Registro em edição: %1 não permitido.</source>
        <translation>Record being edited: %1 not allowed.</translation>
    </message>
    <message>
        <source>A consulta não está aberta.</source>
        <translation>The query is not open.</translation>
    </message>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Field %1 not found.</translation>
    </message>
    <message>
        <source>A consulta não está em edição ou inclusão.</source>
        <translation>The query is not being edited or inserted.</translation>
    </message>
    <message>
        <source>Campo inexistente.</source>
        <translation>Field does not exist.</translation>
    </message>
    <message>
        <source>Não há registro para alterar.</source>
        <translation>There is no record to change.</translation>
    </message>
    <message>
        <source>Não há registro para excluir.</source>
        <translation>There is no record to delete.</translation>
    </message>
    <message>
        <source>Esta consulta não permite gravar alterações.</source>
        <translation>This query does not allow saving changes.</translation>
    </message>
    <message>
        <source>Esta consulta não permite esta alteração.</source>
        <translation>This query does not allow this change.</translation>
    </message>
    <message>
        <source>O registro foi alterado ou excluído por outra estação. Atualize os dados e tente novamente.</source>
        <translation>The record was changed or deleted by another station. Refresh the data and try again.</translation>
    </message>
    <message>
        <source>Nome de tabela ou campo inválido: %1</source>
        <translation>Invalid table or field name: %1</translation>
    </message>
    <message>
        <source>A tabela %1 não tem chave para gravar.</source>
        <translation>Table %1 has no key to save by.</translation>
    </message>
    <message>
        <source>Uma consulta somente leitura não pode ser enviada em lote.</source>
        <translation>A read-only query cannot be sent in a batch.</translation>
    </message>
</context>
<context>
    <name>devices::LeitorSerial</name>
    <message>
        <source>porta não configurada</source>
        <translation>port not configured</translation>
    </message>
</context>
<context>
    <name>entry::Modulo</name>
    <message>
        <source>O módulo precisa de uma aplicação gráfica.</source>
        <translation>The module needs a graphical application.</translation>
    </message>
</context>
<context>
    <name>impressao::EtiquetaZPL</name>
    <message>
        <source>O valor de &lt;&lt;%1&gt;&gt; contém caracteres de comando da impressora (^ ou ~) e está fora do texto de um campo da etiqueta: a etiqueta não foi impressa.</source>
        <translation>The value of &lt;&lt;%1&gt;&gt; holds printer command characters (^ or ~) outside the text of a label field: the label was not printed.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parameter (%1) in the SQL of Label Layout (%2) is not provided by the Printing Routine</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Attention: problems with parameter %1, value %2, data type %3</translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Label Layout (%1) not found. Please check.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The SQL Command field of Label Layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <source>O campo Código ZPL %1 dpi do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code %1 dpi field of Label Layout (%2) is empty. Please check.</translation>
    </message>
</context>
<context>
    <name>impressao::LayoutCampos</name>
    <message>
        <source>Um campo do layout de etiqueta contém um caractere nulo.</source>
        <translation>A field of the label layout holds a null character.</translation>
    </message>
    <message>
        <source>O Tamanho (%1) do campo %2 do Layout de Etiqueta (%3) não é um número.</source>
        <translation>The Size (%1) of field %2 of Label Layout (%3) is not a number.</translation>
    </message>
    <message>
        <source>O campo %1 do Layout de Etiqueta (%2) não existe no Comando SQL do layout.</source>
        <translation>Field %1 of Label Layout (%2) is not in the layout's SQL Command.</translation>
    </message>
</context>
<context>
    <name>impressao::SaidaImpressora</name>
    <message>
        <source>Não foi possível gravar a porta de impressão em %1.</source>
        <translation>Could not save the printer port in %1.</translation>
    </message>
    <message>
        <source>o caminho do dispositivo deve ser absoluto</source>
        <translation>the device path must be absolute</translation>
    </message>
    <message>
        <source>o dispositivo %1 não existe</source>
        <translation>device %1 does not exist</translation>
    </message>
    <message>
        <source>%1 não é um dispositivo de impressora</source>
        <translation>%1 is not a printer device</translation>
    </message>
    <message>
        <source>nenhuma porta de impressora foi configurada</source>
        <translation>no printer port is configured</translation>
    </message>
    <message>
        <source>a porta TCP deve ser um número de 1 a 65535</source>
        <translation>the TCP port must be a number from 1 to 65535</translation>
    </message>
    <message>
        <source>o endereço %1 não é um nome de máquina válido</source>
        <translation>address %1 is not a valid host name</translation>
    </message>
    <message>
        <source>a porta %1 não é uma fila de impressão, um dispositivo nem um endereço de rede aceito</source>
        <translation>port %1 is not an accepted print queue, device or network address</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>Problems opening the connection to printer port %1!</translation>
    </message>
    <message>
        <source>a impressora não recebeu a etiqueta a tempo</source>
        <translation>the printer did not take the label in time</translation>
    </message>
    <message>
        <source>o programa lp do CUPS não está instalado</source>
        <translation>CUPS's lp program is not installed</translation>
    </message>
    <message>
        <source>a fila de impressão não respondeu a tempo</source>
        <translation>the print queue did not answer in time</translation>
    </message>
    <message>
        <source>a fila de impressão recusou a etiqueta</source>
        <translation>the print queue refused the label</translation>
    </message>
</context>
<context>
    <name>impressao::TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <source>Impressão Etiquetas GRF</source>
        <translation>GRF Label Printing</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Envia os arquivos dos pacotes marcados para a impressora</source>
        <translation>Sends the files of the ticked packages to the printer</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Porta de impressão</source>
        <translation>Printer port</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Tick All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Selecionado</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Package Code</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Package Description</translation>
    </message>
    <message>
        <source>Código Layout</source>
        <translation>Layout Code</translation>
    </message>
    <message>
        <source>Descrição Layout</source>
        <translation>Layout Description</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts in Use</translation>
    </message>
    <message>
        <source>Arquivos Enviados</source>
        <translation>Files Sent</translation>
    </message>
    <message>
        <source>Deseja enviar os arquivos selecionados para a impressora ?</source>
        <translation>Send the selected files to the printer?</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printer port has not been chosen!</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>At least one file must be selected!</translation>
    </message>
    <message>
        <source>Registros Enviados com Sucesso!</source>
        <translation>Records Sent Successfully!</translation>
    </message>
</context>
<context>
    <name>impressao::TF_PortaImpressao</name>
    <message>
        <source>Fila de impressão padrão do CUPS (etiqueta sem conversão)</source>
        <translation>CUPS default print queue (label sent raw)</translation>
    </message>
    <message>
        <source>Fila de impressão %1 do CUPS (etiqueta sem conversão)</source>
        <translation>CUPS print queue %1 (label sent raw)</translation>
    </message>
    <message>
        <source>Dispositivo %1 (nome antigo %2)</source>
        <translation>Device %1 (older name %2)</translation>
    </message>
    <message>
        <source>Dispositivo %1</source>
        <translation>Device %1</translation>
    </message>
    <message>
        <source>Impressora de rede %1, porta %2</source>
        <translation>Network printer %1, port %2</translation>
    </message>
    <message>
        <source>Porta não aceita: %1</source>
        <translation>Port not accepted: %1</translation>
    </message>
    <message>
        <source>Porta Impressão</source>
        <translation>Printing Port</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirms the Printing Port</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printer port has not been chosen!</translation>
    </message>
</context>
<context>
    <name>labels::Etiqueta</name>
    <message>
        <source>Código de barra inválido !</source>
        <translation>Invalid barcode!</translation>
    </message>
    <message>
        <source>É necessário informar o Código EAN no Cadastro de Produtos !</source>
        <translation>The EAN code must be entered in the Product Register!</translation>
    </message>
    <message>
        <source>Caixa Estornada no dia </source>
        <translation>Box reversed on </translation>
    </message>
    <message>
        <source>Etiqueta não Localizada no Estoque!</source>
        <translation>Label not found in stock!</translation>
    </message>
    <message>
        <source>Código do produto inválido !</source>
        <translation>Invalid product code!</translation>
    </message>
    <message>
        <source>Peso do produto inválido !</source>
        <translation>Invalid product weight!</translation>
    </message>
    <message>
        <source>Peso do produto deve ser maior que zero !</source>
        <translation>Product weight must be greater than zero!</translation>
    </message>
    <message>
        <source>Data inválida !</source>
        <translation>Invalid date!</translation>
    </message>
    <message>
        <source>Este produto já foi expedido no Pedido: </source>
        <translation>This product has already been shipped on Order: </translation>
    </message>
</context>
<context>
    <name>romaneio::AberturaEstacao</name>
    <message>
        <source>Para expedir/estornar o Romaneio selecionado, é necessário cadastrar os parâmetros de produção para empresa selecionada!</source>
        <translation>To ship or reverse the selected load, the production parameters of the selected company must be registered!</translation>
    </message>
    <message>
        <source>Para expedir/estornar o Romaneio selecionado, é necessário cadastrar o parâmetro "Saída" no cadastro de parâmetros produção, aba "Estoque" grupo "Expedição".</source>
        <translation>To ship or reverse the selected load, the parameter "Output" must be registered in the production parameters, tab "Stock", group "Shipping".</translation>
    </message>
    <message>
        <source>Para expedir/estornar o Romaneio selecionado, é necessário cadastrar o parâmetro "Entrada/Estorno" no cadastro de parâmetros produção, aba "Estoque" grupo "Expedição".</source>
        <translation>To ship or reverse the selected load, the parameter "Input/Reversal" must be registered in the production parameters, tab "Stock", group "Shipping".</translation>
    </message>
    <message>
        <source>Não Existe espécie de Movimentação Cadastrada nos Parâmetros da Produção aba Estoque/Tipos de Movimento/Expedição para o controle de Quebra de Peso!</source>
        <translation>No movement type is registered in the Production Parameters, tab Stock/Movement Types/Shipping, for the weight loss control!</translation>
    </message>
    <message>
        <source>A balança não está parametrizada para a estação "%1".</source>
        <translation>No scale is set up for the station "%1".</translation>
    </message>
    <message>
        <source>Acesse o programa "Parâmetros de Produção" e cadastre a balança dessa estação para continuar.</source>
        <translation>Open the "Production Parameters" program and register this station's scale to go on.</translation>
    </message>
    <message>
        <source>Este Romaneio não está liberado para começar a Expedir! Efeturar a liberação para Expedição na tela de Cadastro Romaneio ou no cadastro de Pedido botão "Gerar Romaneio"!</source>
        <translation>This load is not released for shipping yet! Release it for shipping in the Load register or in the Order register, button "Generate Load"!</translation>
    </message>
    <message>
        <source>Para expedir/estornar o Romaneio selecionado, é necessário digitar a senha!</source>
        <translation>To ship or reverse the selected load, the password must be typed!</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Romaneio (%1) possui Cliente(s) Bloqueado(s). </source>
        <translation>OPERATION NOT ALLOWED! Load (%1) has blocked customer(s). </translation>
    </message>
</context>
<context>
    <name>romaneio::AcoesConsole</name>
    <message>
        <source>Esta função ainda não está disponível nesta versão.</source>
        <translation>This function is not available in this version yet.</translation>
    </message>
</context>
<context>
    <name>romaneio::Autenticacao</name>
    <message>
        <source>Direito inválido: %1</source>
        <translation>Invalid right: %1</translation>
    </message>
</context>
<context>
    <name>romaneio::ContextoConsole</name>
    <message>
        <source>Romaneio %1 não encontrado.</source>
        <translation>Load manifest %1 not found.</translation>
    </message>
</context>
<context>
    <name>romaneio::JanelaLogin</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>&amp;Usuário</source>
        <translation>&amp;User</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>&amp;Senha</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Type the user name and password</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>User and password do not match!</translation>
    </message>
</context>
<context>
    <name>romaneio::LiberacaoCarga</name>
    <message>
        <source>ATENÇÃO! O Motivo da Liberação deverá conter no mínimo 20 caracteres. Por favor verifique.</source>
        <translation>ATTENTION! The release reason must have at least 20 characters. Please check.</translation>
    </message>
    <message>
        <source>%1 - Data Saída: %2</source>
        <translation>%1 - Departure Date: %2</translation>
    </message>
    <message>
        <source>Liberação de carga registrada.</source>
        <translation>Load release recorded.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Romaneio não possui pesagem cadastrada. A Liberação de Carga Máxima é registrada para a pesagem do veículo: pese o caminhão antes de liberar a carga.</source>
        <translation>ATTENTION! The load has no weighing. A maximum load release is recorded for the vehicle's weighing: weigh the truck before releasing the load.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Usuário %1 não possui permissão para Liberação de Carga Máxima na Expedição. Por favor verifique.</source>
        <translation>ATTENTION! User %1 is not allowed to release maximum loads in Shipping. Please check.</translation>
    </message>
    <message>
        <source>A Liberação de Carga Máxima desta pesagem já foi registrada por %1 em %2, em outra estação. Esta justificativa não foi gravada.</source>
        <translation>The maximum load release of this weighing was already recorded by %1 on %2, at another station. This justification was not saved.</translation>
    </message>
    <message>
        <source>Email do Remetente não configurado para envio das Divergências de Carga, verifique as configurações no "Notify"!</source>
        <translation>The sender e-mail for load divergences is not set up, check the settings in "Notify"!</translation>
    </message>
    <message>
        <source>Erro no Envio de Email!</source>
        <translation>Error sending the e-mail!</translation>
    </message>
</context>
<context>
    <name>romaneio::TF_ExpedicaoNovoJustificativaLiberacaoCarga</name>
    <message>
        <source>Justificativa Liberação Carga Máxima</source>
        <translation>Maximum Load Release Justification</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Confirmar Liberação de Carga Máxia Expedição</source>
        <translation>Confirm maximum load release</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Placa do Veículo</source>
        <translation>Vehicle Plate</translation>
    </message>
    <message>
        <source>Tara Veículo</source>
        <translation>Vehicle Tare</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Carregado</source>
        <translation>Loaded</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Descreva o motivo da liberação (mínimo de 20 caracteres)</source>
        <translation>Describe the reason for the release (at least 20 characters)</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>romaneio::TF_ExpedicaoPlaca</name>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Digite a Placa do Veículo:</source>
        <translation>Type the vehicle plate:</translation>
    </message>
</context>
<context>
    <name>romaneio::VerificarPesagem</name>
    <message>
        <source>Para expedir/estornar o Romaneio selecionado, é necessário pesar o Caminhão!</source>
        <translation>To ship or reverse the selected load, the truck must be weighed!</translation>
    </message>
    <message>
        <source>Esta pesagem já foi vinculada ao Romaneio %1 por outra estação. Para expedir este romaneio, pese o Caminhão novamente.</source>
        <translation>This weighing was already bound to load %1 by another station. To ship this load, weigh the truck again.</translation>
    </message>
    <message>
        <source>Atenção! Para expedir é necessário pesar a Entrada do Caminhão!</source>
        <translation>Attention! The truck's entry must be weighed before shipping!</translation>
    </message>
    <message>
        <source>Atenção! O Caminhão encontra-se com diferença de peso fora do limite de tolerância e necessita ser liberado para prosseguimento da expedição!</source>
        <translation>Attention! The truck's weight difference is outside the tolerance: it must be released before shipping goes on!</translation>
    </message>
</context>
<context>
    <name>station::Aparencia</name>
    <message>
        <source>Modo Embarque</source>
        <translation>Loading Mode</translation>
    </message>
</context>
<context>
    <name>station::ArquivoEtiqueta</name>
    <message>
        <source>O Layout (%1) parametrizado no Material, encontra-se "Inativo", alterar o Layout no cadastro de Materiais!</source>
        <translation>Layout (%1) set on the Material is "Inactive": change the Layout in the Materials register!</translation>
    </message>
    <message>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linha de Produção (Linha: %1)! </source>
        <translation>The Factory Code must be set in the Production Line register (Line: %1)! </translation>
    </message>
    <message>
        <source>Erro ao formatar Etiqueta! Verifique Lay-Out de Exportação : %1 - %2!</source>
        <translation>Error formatting the Label! Check Export Layout: %1 - %2!</translation>
    </message>
    <message>
        <source>Erro original : </source>
        <translation>Original error: </translation>
    </message>
    <message>
        <source>.::Advertência::.</source>
        <translation>.::Warning::.</translation>
    </message>
    <message>
        <source>Problemas ao acessar o arquivo de impressão "%1"!</source>
        <translation>Problems accessing print file "%1"!</translation>
    </message>
    <message>
        <source>Problemas ao ler o arquivo de impressão "%1"!</source>
        <translation>Problems reading print file "%1"!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>Problems opening printer port %1!</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>Problems sending data to the printer!</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>Problems closing the connection to the printer!</translation>
    </message>
</context>
<context>
    <name>station::CargaVeiculo</name>
    <message>
        <source>ATENÇÃO! Pesagem Balanção não foi informado no Romaneio !</source>
        <translation>ATTENTION! The truck-scale weighing was not entered on the load!</translation>
    </message>
    <message>
        <source>Por favor verifique.</source>
        <translation>Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Tara do Veículo está com valor igual a Zero!</source>
        <translation>ATTENTION! The vehicle's tare is zero!</translation>
    </message>
</context>
<context>
    <name>station::CriterioExpedicao</name>
    <message>
        <source>Peso(</source>
        <translation>Weight(</translation>
    </message>
    <message>
        <source>) inferior ao Peso Mínimo(</source>
        <translation>) below the Minimum Weight(</translation>
    </message>
    <message>
        <source>) especificado no Pedido!</source>
        <translation>) set on the Order!</translation>
    </message>
    <message>
        <source>Data de Produção(</source>
        <translation>Production Date(</translation>
    </message>
    <message>
        <source>) da Etiqueta não permitida !</source>
        <translation>) of the Label not allowed!</translation>
    </message>
    <message>
        <source>Foi fixado no Pedido datas à partir de </source>
        <translation>The Order sets dates from </translation>
    </message>
    <message>
        <source>Caixas excedidas na Data de Produção </source>
        <translation>Boxes exceeded on the Production Date </translation>
    </message>
    <message>
        <source>Caixas excedidas na Data de Validade </source>
        <translation>Boxes exceeded on the Expiry Date </translation>
    </message>
    <message>
        <source>Caixas excedidas no Número de Lote </source>
        <translation>Boxes exceeded on the Lot Number </translation>
    </message>
    <message>
        <source>Produto com Número de Lote fora da especificação dos critérios do pedido!</source>
        <translation>Product with a Lot Number outside the order's criteria!</translation>
    </message>
    <message>
        <source>Produto com Data de Validade fora da especificação dos critérios do pedido!</source>
        <translation>Product with an Expiry Date outside the order's criteria!</translation>
    </message>
    <message>
        <source>Produto com Data de Produção fora da especificação dos critérios do pedido!</source>
        <translation>Product with a Production Date outside the order's criteria!</translation>
    </message>
    <message>
        <source>Data de Produção da caixa fora do "Critério de Expedição" e não está permitido carregar produtos produzidos hoje !</source>
        <translation>The box's Production Date is outside the "Shipping Criterion" and loading products made today is not allowed!</translation>
    </message>
    <message>
        <source>Não carregar produtos produzidos hoje !</source>
        <translation>Do not load products made today!</translation>
    </message>
    <message>
        <source>Etiqueta com data de produção maior que a data do dia!</source>
        <translation>Label with a production date after today!</translation>
    </message>
</context>
<context>
    <name>station::EntradaLeitura</name>
    <message>
        <source>É necessário habilitar a opção "Leitura de Pallets" !</source>
        <translation>The "Leitura de Pallets" option must be ticked!</translation>
    </message>
    <message>
        <source>Para efetuar o Estorno é necessário informar o codigo de barras da etiqueta impressa na expedição !</source>
        <translation>To reverse, read the barcode of the label printed at shipping!</translation>
    </message>
    <message>
        <source>A leitura de etiquetas de gancheira ainda não está disponível nesta versão: nada foi expedido nem estornado.</source>
        <translation>Reading hook-rack labels is not available in this version yet: nothing was shipped or reversed.</translation>
    </message>
    <message>
        <source>Esta etiqueta não é permitida para o Modo de Embarque leitor , é necessário informar Leitor/Balança , pois foi feita uma recepção de terceiro com produto composto.</source>
        <translation>This label is not allowed in the reader loading mode; choose Reader/Scale, because it came from an outside party's reception of a composite product.</translation>
    </message>
    <message>
        <source>É necessário parametrizar o Código de Barras no Parâmetros de Código de Barra !</source>
        <translation>The barcode must be set up in the Barcode Parameters!</translation>
    </message>
    <message>
        <source>Chave: %1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>Campo: %1</source>
        <translation>Field: %1</translation>
    </message>
    <message>
        <source>Esta etiqueta não pode ser expedida, pois está endereçada em uma câmara marcada como "Não disponível para venda". Verifique Cadastro de Camara!</source>
        <translation>This label cannot be shipped: it is stored in a chamber marked "Not available for sale". Check the Chamber register!</translation>
    </message>
    <message>
        <source>Esta etiqueta não pode ser expedida, pois não atingiu o tempo de liberação para venda (Bloqueio Produção). Verifique o cadastro de produtos, aba Informações Complementares/Produção!</source>
        <translation>This label cannot be shipped: its release time for sale has not passed (Production Block). Check the product register, tab Additional Information/Production!</translation>
    </message>
    <message>
        <source>Existem Etiquetas Aguardando a Pesagem, Deseja Cancelar as mesmas e ler esta nova Etiqueta?</source>
        <translation>Labels are waiting to be weighed. Cancel them and read this new label?</translation>
    </message>
    <message>
        <source>A leitura de várias etiquetas por caixa ainda não está disponível nesta versão: a caixa não foi expedida.</source>
        <translation>Reading several labels per box is not available in this version yet: the box was not shipped.</translation>
    </message>
    <message>
        <source>Para ler Etiqueta de Gancheira é Necessário informar a Opção Balança!</source>
        <translation>To read a hook-rack label choose the Scale option!</translation>
    </message>
    <message>
        <source>O quarteio de carcaças na expedição ainda não está disponível nesta versão: a carcaça não foi expedida.</source>
        <translation>Quartering carcasses at shipping is not available in this version yet: the carcass was not shipped.</translation>
    </message>
    <message>
        <source>Etiqueta não localizada ou já Expedida!</source>
        <translation>Label not found or already shipped!</translation>
    </message>
    <message>
        <source>Atenção! O Usuário não tem permissão para informar Manualmente o Código de Barras</source>
        <translation>Attention! The user is not allowed to enter the barcode by hand</translation>
    </message>
    <message>
        <source>O estorno de produtos sem etiqueta ainda não está disponível nesta versão: nada foi estornado.</source>
        <translation>Reversing products without labels is not available in this version yet: nothing was reversed.</translation>
    </message>
    <message>
        <source>Estorno Manual</source>
        <translation>Manual Reversal</translation>
    </message>
    <message>
        <source>Expedição Manual</source>
        <translation>Manual Shipping</translation>
    </message>
    <message>
        <source>Pallet inválido !</source>
        <translation>Invalid pallet!</translation>
    </message>
    <message>
        <source>Pallet Vazio !</source>
        <translation>Empty pallet!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste Pallet! Verifique!</source>
        <translation>Operation not allowed! A product on this pallet was blocked by the Production Block process! Check it!</translation>
    </message>
    <message>
        <source>O produto %1 contido no Pallet esta parametrizado com Forma de Movimentação Sem Código de Barras, o Pallet não pode ser expedido.</source>
        <translation>Product %1 on the pallet is set up to move without barcodes: the pallet cannot be shipped.</translation>
    </message>
    <message>
        <source>Pallet %1: %2 de %3 caixas expedidas. Não foram expedidas: %4</source>
        <translation>Pallet %1: %2 of %3 boxes shipped. Not shipped: %4</translation>
    </message>
    <message>
        <source>Pallet não Encontrado ou Desmontado!</source>
        <translation>Pallet not found or dismantled!</translation>
    </message>
    <message>
        <source>A pesagem de pallets tendal ainda não está disponível nesta versão: o pallet não foi expedido.</source>
        <translation>Weighing tendal pallets is not available in this version yet: the pallet was not shipped.</translation>
    </message>
    <message>
        <source>Carcaça expedida, ou não foi passada pela Pesagem de Quarteio !</source>
        <translation>Carcass already shipped, or not weighed at Quartering!</translation>
    </message>
    <message>
        <source>O Material do produto %1 não tem Layout de etiqueta: a caixa %2 não foi expedida.</source>
        <translation>Product %1's material has no label layout: box %2 was not shipped.</translation>
    </message>
    <message>
        <source>Não foi possível ler o código de barras: %1</source>
        <translation>The barcode could not be read: %1</translation>
    </message>
    <message>
        <source>Mensagem Técnica: %1</source>
        <translation>Technical message: %1</translation>
    </message>
</context>
<context>
    <name>station::Estacao</name>
    <message>
        <source>Expedição Manual - Código de Barras</source>
        <translation>Manual Shipping - Barcode</translation>
    </message>
    <message>
        <source>Código de Barras:</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <source>Código de Barras não informado. Processo cancelado !</source>
        <translation>Barcode not entered. Process cancelled!</translation>
    </message>
    <message>
        <source>A categoria do pedido está marcada para gerar as consistências de entrada e não existe empresa </source>
        <translation>The order's category is set to generate entry consistency records and there is no company </translation>
    </message>
    <message>
        <source>cadastrada para o cliente do pedido. </source>
        <translation>registered for the order's customer. </translation>
    </message>
    <message>
        <source>O pedido %1 não será expedido.</source>
        <translation>Order %1 will not be shipped.</translation>
    </message>
    <message>
        <source>Placa </source>
        <translation>Plate </translation>
    </message>
    <message>
        <source>O produto %1 - %2 não Pertence a este Pedido</source>
        <translation>Product %1 - %2 does not belong to this Order</translation>
    </message>
</context>
<context>
    <name>station::EtiquetaCliente</name>
    <message>
        <source>O Layout de etiqueta (%1) parametrizado nos Parâmetros de Venda, está "Inativo"!</source>
        <translation>Label Layout (%1) set in the Sales Parameters is "Inactive"!</translation>
    </message>
    <message>
        <source>Falha na Impressão Etiqueta Cliente! Layout não encontrado. Verifique! </source>
        <translation>Customer Label Printing failed! Layout not found. Please check! </translation>
    </message>
    <message>
        <source>Informe o NÚMERO DA ETIQUETA</source>
        <translation>Enter the LABEL NUMBER</translation>
    </message>
    <message>
        <source>Etiqueta não localizada! Não Foi expedida neste pedido. Verifique!</source>
        <translation>Label not found! It was not shipped in this order. Please check!</translation>
    </message>
</context>
<context>
    <name>station::FaixaItem</name>
    <message>
        <source>Data produção deve ser igual ou maior que %1 !</source>
        <translation>The production date must be on or after %1!</translation>
    </message>
    <message>
        <source>Cliente com Restrição na Sefaz! Não é possível expedir este pedido!</source>
        <translation>Customer restricted by the tax authority! This order cannot be shipped!</translation>
    </message>
    <message>
        <source>Pedido Faturado. Impossível expedir !</source>
        <translation>Order invoiced. It cannot be shipped!</translation>
    </message>
    <message>
        <source>O Pedido </source>
        <translation>Order </translation>
    </message>
    <message>
        <source> foi liberado para faturamento.</source>
        <translation> was released for invoicing.</translation>
    </message>
    <message>
        <source>Será necessário voltar o pedido para expedição antes de expedir!</source>
        <translation>The order must be returned to shipping before shipping!</translation>
    </message>
</context>
<context>
    <name>station::GravarItemPedidoLote</name>
    <message>
        <source>A gravação da caixa não devolveu o item do pedido.</source>
        <translation>Recording the box did not return the order item.</translation>
    </message>
</context>
<context>
    <name>station::LimitesPeso</name>
    <message>
        <source>Verifique Cadastro de Produtos aba "Geral" - "Expedição", ou o Percentual de Tolerância nos Parâmetros de Vendas, aba "Expedição"</source>
        <translation>Check the Product Register tab "General" - "Shipping", or the Tolerance Percentage in the Sales Parameters, tab "Shipping"</translation>
    </message>
    <message>
        <source>O PESO MÍNIMO PARA ESTE PRODUTO É </source>
        <translation>THE MINIMUM WEIGHT FOR THIS PRODUCT IS </translation>
    </message>
    <message>
        <source> KG!</source>
        <translation> KG!</translation>
    </message>
    <message>
        <source>estipulado no cadastro de produtos!</source>
        <translation>set in the product register!</translation>
    </message>
    <message>
        <source>Produto com Peso Liquido abaixo do limite de </source>
        <translation>Product with Net Weight below the limit of </translation>
    </message>
    <message>
        <source>Produto com Peso Bruto abaixo do limite de </source>
        <translation>Product with Gross Weight below the limit of </translation>
    </message>
    <message>
        <source>Produto com Peso Liquido acima do limite de </source>
        <translation>Product with Net Weight above the limit of </translation>
    </message>
    <message>
        <source>Produto com Peso Bruto acima do limite de </source>
        <translation>Product with Gross Weight above the limit of </translation>
    </message>
    <message>
        <source>PESO INVÁLIDO !</source>
        <translation>INVALID WEIGHT!</translation>
    </message>
    <message>
        <source>Acima do Limite de </source>
        <translation>Above the Limit of </translation>
    </message>
    <message>
        <source>Abaixo do Limite de </source>
        <translation>Below the Limit of </translation>
    </message>
</context>
<context>
    <name>station::LocalizaEtiqueta</name>
    <message>
        <source>, Romaneio: </source>
        <translation>, Load manifest: </translation>
    </message>
    <message>
        <source> em: </source>
        <translation> on: </translation>
    </message>
    <message>
        <source>Caixa Estornada no dia </source>
        <translation>Box reversed on </translation>
    </message>
    <message>
        <source> por </source>
        <translation> by </translation>
    </message>
    <message>
        <source>Não é permitido enviar produtos do SIF %1 para o cliente %2!</source>
        <translation>Products of inspection service %1 may not be sent to customer %2!</translation>
    </message>
</context>
<context>
    <name>station::Peps</name>
    <message>
        <source>Etiqueta lida não atende o critério de PEPS.</source>
        <translation>The label read does not meet the first-in-first-out rule.</translation>
    </message>
    <message>
        <source> Existem etiquetas produzidas com data de Validade mais antiga disponível no estoque.</source>
        <translation> There are labels with an older expiry date available in stock.</translation>
    </message>
    <message>
        <source> Existem etiquetas produzidas com data de Produção mais antiga disponível no estoque.</source>
        <translation> There are labels with an older production date available in stock.</translation>
    </message>
    <message>
        <source>Alerta!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Esta etiqueta não pode ser expedida neste pedido!</source>
        <translation>This label cannot be shipped on this order!</translation>
    </message>
    <message>
        <source> A mesma encontra-se reservada para venda da campanha: </source>
        <translation> It is reserved for the sale of the campaign: </translation>
    </message>
</context>
<context>
    <name>station::PesagemEstacao</name>
    <message>
        <source>ATENÇÃO! Estação de Trabalho %1 não parametrizada. Verifique nos Parâmetros de Produção.</source>
        <translation>ATTENTION! Workstation %1 is not set up. Check the Production Parameters.</translation>
    </message>
    <message>
        <source>A balança "%1" não tem uma porta serial na lista das balanças desta estação (posição %2 de %3). Verifique a porta da balança nos Parâmetros de Produção.</source>
        <translation>Scale "%1" has no serial port in this station's list of scales (position %2 of %3). Check the scale's port in the Production Parameters.</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada "%1" não existe ou está indisponível.</source>
        <translation>The configured communication port "%1" does not exist or is unavailable.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação "%1</source>
        <translation>Could not open the communication port "%1</translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>Attention! Scale not found! Check that the Scale is switched on and connected to the Workstation!</translation>
    </message>
    <message>
        <source>Este terminal não está configurado para utilizar balança!</source>
        <translation>This terminal is not set up to use a scale!</translation>
    </message>
    <message>
        <source>Este terminal está configurado para utilizar balança IP!</source>
        <translation>This terminal is set up to use a network (IP) scale!</translation>
    </message>
    <message>
        <source>Terminal não esta configurado para utilização de leitor !</source>
        <translation>This terminal is not set up to use a serial scanner!</translation>
    </message>
    <message>
        <source>É necessário cadastrar os lotes antes de dar início à Pesagem! </source>
        <translation>The lots must be registered before Weighing starts! </translation>
    </message>
    <message>
        <source>É necessário configurar a porta do Leitor no Parâmetros de Produção! </source>
        <translation>The scanner's port must be set up in the Production Parameters! </translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Carcaça</source>
        <translation>Carcass</translation>
    </message>
    <message>
        <source>Usuário sem permissão nas Linhas de Produção do Tipo Tendal! </source>
        <translation>User without permission on the Tendal Production Lines! </translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error in the Generic Weighing Routine. Error:</translation>
    </message>
    <message>
        <source>A expedição de caixas pesadas na balança ainda não está disponível nesta versão: nada foi gravado.</source>
        <translation>Shipping boxes weighed on the scale is not available in this version yet: nothing was recorded.</translation>
    </message>
    <message>
        <source>Lote Inválido!</source>
        <translation>Invalid Lot!</translation>
    </message>
    <message>
        <source>Valor Tara (%1) não pode ser menor que zero!</source>
        <translation>Tare value (%1) cannot be less than zero!</translation>
    </message>
    <message>
        <source>Produto Inexistente!</source>
        <translation>Product does not exist!</translation>
    </message>
</context>
<context>
    <name>station::ProcessarEtiqueta</name>
    <message>
        <source>Cliente com Restrição na Sefaz! Não é possível expedir este pedido!</source>
        <translation>Customer restricted by the tax authority! This order cannot be shipped!</translation>
    </message>
    <message>
        <source>Pedido Cancelado. Impossível expedir !</source>
        <translation>Order Cancelled. Cannot ship!</translation>
    </message>
    <message>
        <source>O Pedido %1 foi liberado para faturamento.</source>
        <translation>Order %1 was released for invoicing.</translation>
    </message>
    <message>
        <source>Será necessário voltar o pedido para expedição antes de expedir!</source>
        <translation>The order must be returned to shipping before shipping!</translation>
    </message>
    <message>
        <source>É necessário habilitar a opção "Leitura de Pallets" !</source>
        <translation>The "Leitura de Pallets" option must be ticked!</translation>
    </message>
    <message>
        <source>A expedição de produtos compostos e capotes pela leitura de etiquetas ainda não está disponível nesta versão: a caixa não foi expedida.</source>
        <translation>Shipping kits and capotes by reading labels is not available in this version yet: the box was not shipped.</translation>
    </message>
    <message>
        <source>A linha desse produto obriga a montagem de pallet!</source>
        <translation>This product's line requires a pallet!</translation>
    </message>
    <message>
        <source>Foi obtida a Etiqueta %1 porém ela não está Palletizada!</source>
        <translation>Label %1 was read but it is not on a pallet!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 não está Palletizada!</source>
        <translation>Label %1 is not on a pallet!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 foi retirada do Pallet %2 e neste momento não está Palletizada!</source>
        <translation>Label %1 was taken off pallet %2 and is not on a pallet now!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 pertence ao Pallet %2 desmontado!</source>
        <translation>Label %1 belongs to the dismantled pallet %2!</translation>
    </message>
    <message>
        <source>O estorno de caixas pela leitura de etiquetas ainda não está disponível nesta versão.</source>
        <translation>Reversing boxes by reading labels is not available in this version yet.</translation>
    </message>
    <message>
        <source>A verificação do mercado de destino do item ainda não está disponível nesta versão: a caixa não foi expedida.</source>
        <translation>Checking the item's destination market is not available in this version yet: the box was not shipped.</translation>
    </message>
    <message>
        <source>Esta etiqueta não pertence a Recepção Física da Nota Entrada que está sendo devolvida!</source>
        <translation>This label does not belong to the physical reception of the entry invoice being returned!</translation>
    </message>
    <message>
        <source>Atenção o pedido não esta fechado, varifique o Cadastro do Pedido!</source>
        <translation>Attention: the order is not closed, check the order's record!</translation>
    </message>
    <message>
        <source>O produto %1 - %2 não Pertence a este Pedido</source>
        <translation>Product %1 - %2 does not belong to this Order</translation>
    </message>
    <message>
        <source>Sistema de validação de Ordem de Venda está com problemas de parametrização!</source>
        <translation>The Sales Order validation system is misconfigured!</translation>
    </message>
    <message>
        <source>Entre em contato com o suporte do sistema.</source>
        <translation>Contact the system's support.</translation>
    </message>
    <message>
        <source>Parâmetro "Contrato Exportação" deve ser igual a "O"</source>
        <translation>Parameter "Contrato Exportação" must be "O"</translation>
    </message>
    <message>
        <source>Etiqueta não pode ser expedida pois pertence a Ordem de Venda %1</source>
        <translation>The label cannot be shipped because it belongs to Sales Order %1</translation>
    </message>
    <message>
        <source>Etiqueta lida foi produzida SEM CONTRATO</source>
        <translation>The label read was produced WITHOUT A CONTRACT</translation>
    </message>
    <message>
        <source>Etiqueta lida foi produzida para a O.V. %1</source>
        <translation>The label read was produced for sales order %1</translation>
    </message>
    <message>
        <source>Etiqueta não pertence a Ordem Venda %1 - %2</source>
        <translation>The label does not belong to Sales Order %1 - %2</translation>
    </message>
    <message>
        <source>Critério de expedição usado no item é obsoleto! (Ordem de Produção)</source>
        <translation>The item's shipping criterion is obsolete! (Production Order)</translation>
    </message>
    <message>
        <source>Outras estações estão expedindo neste item ao mesmo tempo. Leia a caixa novamente.</source>
        <translation>Other stations are shipping on this item at the same time. Read the box again.</translation>
    </message>
    <message>
        <source>O item do pedido foi alterado por outra estação. Leia a caixa novamente.</source>
        <translation>The order item was changed by another station. Read the box again.</translation>
    </message>
    <message>
        <source>Usuário não tem permissão para executar essa operação!</source>
        <translation>The user is not allowed to perform this operation!</translation>
    </message>
    <message>
        <source>Liberação de Carga Máxima</source>
        <translation>Maximum Load Release</translation>
    </message>
    <message>
        <source>Justificativa:</source>
        <translation>Justification:</translation>
    </message>
    <message>
        <source>A caixa não pode ser expedida! A OP %1 está em processo de Análise Laboratorial [%2] para o destino %3 !</source>
        <translation>The box cannot be shipped! Production order %1 is under Laboratory Analysis [%2] for destination %3!</translation>
    </message>
    <message>
        <source>A caixa não pode ser expedida! A OP %1 não foi liberada na Análise Laboratorial [%2] para o destino %3 !</source>
        <translation>The box cannot be shipped! Production order %1 was not released by Laboratory Analysis [%2] for destination %3!</translation>
    </message>
    <message>
        <source>Este produto já foi expedido no Pedido: %1 !</source>
        <translation>This product was already shipped on Order: %1!</translation>
    </message>
    <message>
        <source>Atenção! Etiqueta pertence ao Almoxarifado de Terceiro %1 Utilize Categoria de Pedido configurada como "Retorno Beneficiamento para Terceiros"</source>
        <translation>Attention! The label belongs to the outside party's warehouse %1. Use an order category set as "Retorno Beneficiamento para Terceiros"</translation>
    </message>
    <message>
        <source>A caixa não pode ser expedida! Pertence ao Almoxarifado %1 da empresa %2 !</source>
        <translation>The box cannot be shipped! It belongs to warehouse %1 of company %2!</translation>
    </message>
    <message>
        <source>Não foi possivel expedir a caixa: %1. Pois existem caixas expedidas pelo arquivo de remessa armazenagem. Utilize a opção importação de caixas !</source>
        <translation>Box %1 could not be shipped: boxes were shipped from the storage shipment file. Use the box import option!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida, o produto %1-%2 não está configurado para utilizar etiquetas!</source>
        <translation>Attention! Operation not allowed, product %1-%2 is not set up to use labels!</translation>
    </message>
    <message>
        <source>Para leitura de etiqueta de Rastreabilidade é necessário informar a opção Balança!</source>
        <translation>To read a Traceability label choose the Scale option!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta etiqueta é de origem "Devolução" e a mesma encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!</source>
        <translation>Operation not allowed! This label comes from a "Return" that is still open! The Return must be finished before this label can leave!</translation>
    </message>
    <message>
        <source>Não é possível expedir este produto, ele foi produzido como "Sobra de Produção", só pode ser lido na Entrada da Desossa!</source>
        <translation>This product cannot be shipped: it was produced as "Production Surplus" and can only be read at the Deboning Entry!</translation>
    </message>
    <message>
        <source>Esta etiqueta está cancelada no sistema. Será necessário fazer o reprocessamento desta caixa!</source>
        <translation>This label is cancelled in the system. The box must be reprocessed!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: </source>
        <translation>Operation not allowed! The label is in the Returns warehouse: </translation>
    </message>
    <message>
        <source> É Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de Produção!</source>
        <translation> Quality Control must be finished to transfer this label to the Production warehouse!</translation>
    </message>
    <message>
        <source>Esta Etiqueta não pode ser expedida porque existe caixa com data de validade menor.</source>
        <translation>This label cannot be shipped because a box with an earlier expiry date exists.</translation>
    </message>
    <message>
        <source>Verifique a caixa %1 em %2 !</source>
        <translation>Check box %1 at %2!</translation>
    </message>
    <message>
        <source>A caixa %1 em %2 foi produzida anteriormente. Verifique!</source>
        <translation>Box %1 at %2 was produced earlier. Check it!</translation>
    </message>
    <message>
        <source>É Necessário informar o Modo de Embarque Balança, para Utilizar a Quebra Frio!</source>
        <translation>Choose the Scale loading mode to use Cold Shrink!</translation>
    </message>
    <message>
        <source>Produto não possui dias de validade!</source>
        <translation>The product has no shelf-life days!</translation>
    </message>
    <message>
        <source>Data Validade %1 atingiu o prazo de entrega %2 !</source>
        <translation>Expiry date %1 has reached the delivery limit %2!</translation>
    </message>
    <message>
        <source>Não é possível expedir esta etiqueta, pois a mesma não pertence ao </source>
        <translation>This label cannot be shipped, because it does not belong to </translation>
    </message>
    <message>
        <source>almoxarifado %1 do terceiro %2</source>
        <translation>warehouse %1 of outside party %2</translation>
    </message>
    <message>
        <source>Esta etiqueta pertence a uma gancheira, desmonte a mesma ou informe a etiqueta da gancheira!</source>
        <translation>This label belongs to a hook rack: dismantle the rack or read the rack's label!</translation>
    </message>
</context>
<context>
    <name>station::TF_ConfiguracaoPorta</name>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Velocidade (bits por segundo)</source>
        <translation>Speed (bits per second)</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Controle de fluxo</source>
        <translation>Flow control</translation>
    </message>
</context>
<context>
    <name>station::TF_ExpedicaoNovoDetalhe</name>
    <message>
        <source>Consulta de clientes na Sefaz.</source>
        <translation>Customer check with the tax authority.</translation>
    </message>
    <message>
        <source>Detalhes da Expedição</source>
        <translation>Shipping Details</translation>
    </message>
    <message>
        <source>Modo Estorno</source>
        <translation>Reversal Mode</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Informações</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>I&amp;mpressora</source>
        <translation>&amp;Printer</translation>
    </message>
    <message>
        <source>Estoque &amp;Físico</source>
        <translation>&amp;Physical Stock</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;Encerra Item</source>
        <translation>&amp;Close Item</translation>
    </message>
    <message>
        <source>E&amp;stornar</source>
        <translation>Re&amp;verse</translation>
    </message>
    <message>
        <source>Pallet's / Ganchos</source>
        <translation>Pallets / Hooks</translation>
    </message>
    <message>
        <source>E&amp;tiqueta Cliente</source>
        <translation>Customer &amp;Label</translation>
    </message>
    <message>
        <source>&amp;Balança</source>
        <translation>&amp;Scale</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>&amp;Reader</translation>
    </message>
    <message>
        <source>&amp;Paralização</source>
        <translation>&amp;Stoppage</translation>
    </message>
    <message>
        <source>&amp;Última Etiqueta</source>
        <translation>&amp;Last Label</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Pallet`s / Ganchos</source>
        <translation>Pallets / Hooks</translation>
    </message>
    <message>
        <source>Fixar</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Confirmar - F5</source>
        <translation>Confirm - F5</translation>
    </message>
    <message>
        <source>Desativar - F6</source>
        <translation>Switch off - F6</translation>
    </message>
    <message>
        <source>Peso Confirmado!</source>
        <translation>Weight Confirmed!</translation>
    </message>
    <message>
        <source>&lt;F2&gt;</source>
        <translation>&lt;F2&gt;</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Fator Tara</source>
        <translation>Tare Factor</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Observação do pedido</source>
        <translation>Order note</translation>
    </message>
    <message>
        <source>Modo Embarque</source>
        <translation>Loading Mode</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Imprimir Etiqueta</source>
        <translation>Print Label</translation>
    </message>
    <message>
        <source>Pesagem Automática</source>
        <translation>Automatic Weighing</translation>
    </message>
    <message>
        <source>Imprime Etq. Cliente</source>
        <translation>Print Customer Label</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Leitura de Pallets</source>
        <translation>Pallet Reading</translation>
    </message>
    <message>
        <source>Pedidos </source>
        <translation>Orders </translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Número Pedido</source>
        <translation>Order Number</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Representante</source>
        <translation>Representative</translation>
    </message>
    <message>
        <source>Liberar p/ Faturamento</source>
        <translation>Release for Invoicing</translation>
    </message>
    <message>
        <source>Importar Arquivo Armazem</source>
        <translation>Import Warehouse File</translation>
    </message>
    <message>
        <source> Produtos </source>
        <translation> Products </translation>
    </message>
    <message>
        <source>Código de Barra</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Etiquetas Lidas </source>
        <translation>Labels Read </translation>
    </message>
    <message>
        <source>&amp;Zerar Contador</source>
        <translation>&amp;Reset Counter</translation>
    </message>
    <message>
        <source>Manual &lt;F10&gt;</source>
        <translation>Manual &lt;F10&gt;</translation>
    </message>
    <message>
        <source>Leitura de Etiqueta &lt;F4&gt;</source>
        <translation>Label Reading &lt;F4&gt;</translation>
    </message>
    <message>
        <source>Carcaça</source>
        <translation>Carcass</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Unid.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Expedido</source>
        <translation>Shipped</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Qtde Total</source>
        <translation>Total Qty</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Total Weight</translation>
    </message>
    <message>
        <source> Composição </source>
        <translation> Composition </translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Em processo</source>
        <translation>In process</translation>
    </message>
    <message>
        <source>Concluído</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Liberado</source>
        <translation>Released</translation>
    </message>
    <message>
        <source> Compostos </source>
        <translation> Composites </translation>
    </message>
    <message>
        <source>Com Restrição</source>
        <translation>Restricted</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Carregado</source>
        <translation>Loaded</translation>
    </message>
    <message>
        <source>Romaneio (total)</source>
        <translation>Load manifest (total)</translation>
    </message>
    <message>
        <source>Etiqueta Expedida</source>
        <translation>Label Shipped</translation>
    </message>
    <message>
        <source>Romaneio: %1</source>
        <translation>Load manifest: %1</translation>
    </message>
    <message>
        <source>Região Venda: %1</source>
        <translation>Sales Region: %1</translation>
    </message>
    <message>
        <source>Placa: %1</source>
        <translation>Plate: %1</translation>
    </message>
    <message>
        <source>Expedidos</source>
        <translation>Shipped</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Total Expedido</source>
        <translation>Total Shipped</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Placa </source>
        <translation>Plate </translation>
    </message>
    <message>
        <source>Leitor serial: a porta %1 falhou (%2).</source>
        <translation>Serial scanner: port %1 failed (%2).</translation>
    </message>
    <message>
        <source>É necessário configurar a porta do Leitor no Parâmetros de Produção! </source>
        <translation>The scanner's port must be set up in the Production Parameters! </translation>
    </message>
    <message>
        <source>Leitor serial: não foi possível abrir a porta %1 (%2).</source>
        <translation>Serial scanner: port %1 could not be opened (%2).</translation>
    </message>
    <message>
        <source>Leitor serial na porta %1.</source>
        <translation>Serial scanner on port %1.</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Ativar - F6</source>
        <translation>Activate - F6</translation>
    </message>
    <message>
        <source>Pesagem Desativada</source>
        <translation>Weighing Off</translation>
    </message>
    <message>
        <source>Desliga</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Procurando a balança: %1</source>
        <translation>Looking for the scale: %1</translation>
    </message>
    <message>
        <source>Porta da Balança</source>
        <translation>Scale Port</translation>
    </message>
    <message>
        <source>Porta do Leitor</source>
        <translation>Scanner Port</translation>
    </message>
</context>
<context>
    <name>station::TF_ExpedicaoNovoDetalheImpressora</name>
    <message>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
</context>
<context>
    <name>station::TF_ExpedicaoNovoDetalheItens</name>
    <message>
        <source>Detalhes Itens Expedidos</source>
        <translation>Shipped Items Details</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Número Caixa</source>
        <translation>Box Number</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Código Barra</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Quantidade Total</source>
        <translation>Total Quantity</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Total Weight</translation>
    </message>
    <message>
        <source>Peso Médio</source>
        <translation>Average Weight</translation>
    </message>
    <message>
        <source>Peso Restante</source>
        <translation>Remaining Weight</translation>
    </message>
    <message>
        <source>Quantidade Restante</source>
        <translation>Remaining Quantity</translation>
    </message>
</context>
<context>
    <name>station::TF_ExpedicaoNovoImprimeEtiquetaCliente</name>
    <message>
        <source>Impressão Etiquetas Cliente</source>
        <translation>Customer Label Printing</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Imprime a etiqueta do cliente</source>
        <translation>Prints the customer's label</translation>
    </message>
    <message>
        <source>&amp;Visualizar</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>Mostra a etiqueta como será impressa</source>
        <translation>Shows the label as it will print</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Load GRF</translation>
    </message>
    <message>
        <source>Envia imagens GRF para a impressora</source>
        <translation>Sends GRF images to the printer</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Número Etiqueta</source>
        <translation>Label Number</translation>
    </message>
    <message>
        <source>Qtde Etiqueta</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Prévia da etiqueta</source>
        <translation>Label preview</translation>
    </message>
    <message>
        <source>Informe o número da etiqueta para ver a etiqueta.</source>
        <translation>Enter the label number to see the label.</translation>
    </message>
    <message>
        <source>A etiqueta do cliente não é impressa nesta leitura.</source>
        <translation>The customer label is not printed in this reading.</translation>
    </message>
    <message>
        <source>O Comando SQL do layout %1 não retornou nenhuma etiqueta.</source>
        <translation>The SQL Command of layout %1 returned no label.</translation>
    </message>
</context>
<context>
    <name>station::TF_MensagemExpedicaoNovo</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>O peso desse produto ultrapassou o limite máximo! </source>
        <translation>This product's weight went over the maximum limit! </translation>
    </message>
    <message>
        <source>A quantidade desse produto ultrapassou o limite máximo! </source>
        <translation>This product's quantity went over the maximum limit! </translation>
    </message>
    <message>
        <source>Não aceita o produto e Continua ?</source>
        <translation>Refuse the product and Continue?</translation>
    </message>
    <message>
        <source>Não aceita o produto e Encerra ?</source>
        <translation>Refuse the product and Close?</translation>
    </message>
    <message>
        <source>Aceita o produto e Encerra ?</source>
        <translation>Accept the product and Close?</translation>
    </message>
    <message>
        <source>Opções :</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>O peso desse produto atingiu o limite mínimo ! </source>
        <translation>This product's weight reached the minimum limit! </translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>Deseja Encerrar ?</source>
        <translation>Close the item?</translation>
    </message>
    <message>
        <source>Este produto não pertence a este Pedido !</source>
        <translation>This product does not belong to this Order!</translation>
    </message>
    <message>
        <source>Deseja Cancelar ?</source>
        <translation>Cancel?</translation>
    </message>
    <message>
        <source>Deseja substituir este produto por outro ?</source>
        <translation>Replace this product with another?</translation>
    </message>
    <message>
        <source>A quantidade total desse produto já foi atingida !</source>
        <translation>This product's total quantity has already been reached!</translation>
    </message>
    <message>
        <source>Deseja liberar expedição deste produto ?</source>
        <translation>Release shipping of this product?</translation>
    </message>
    <message>
        <source>Aceita o produto e Continua ?</source>
        <translation>Accept the product and Continue?</translation>
    </message>
    <message>
        <source>Peso menor que o mínimo ou maior que o máximo permitido! </source>
        <translation>Weight below the minimum or above the maximum allowed! </translation>
    </message>
    <message>
        <source>O produto lido na etiqueta é diferente do informado</source>
        <translation>The product read on the label differs from the one given</translation>
    </message>
    <message>
        <source>Retorna</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Peso da carga atingiu a Capacidade do veículo</source>
        <translation>The load's weight reached the vehicle's capacity</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Liberar carga</source>
        <translation>Release the load</translation>
    </message>
    <message>
        <source>O Arquivo importado possue erros !</source>
        <translation>The imported file has errors!</translation>
    </message>
    <message>
        <source>Exibir relatório de erros ?</source>
        <translation>Show the error report?</translation>
    </message>
    <message>
        <source>Cancelar operação ?</source>
        <translation>Cancel the operation?</translation>
    </message>
    <message>
        <source> Código : </source>
        <translation> Code : </translation>
    </message>
    <message>
        <source> Produto : </source>
        <translation> Product : </translation>
    </message>
    <message>
        <source> Peso : </source>
        <translation> Weight : </translation>
    </message>
    <message>
        <source> Data : </source>
        <translation> Date : </translation>
    </message>
    <message>
        <source> Quantia Pedida : </source>
        <translation> Quantity Ordered : </translation>
    </message>
    <message>
        <source> Quantia Expedida : </source>
        <translation> Quantity Shipped : </translation>
    </message>
    <message>
        <source> Quantia Mínima : </source>
        <translation> Minimum Quantity : </translation>
    </message>
    <message>
        <source> Quantia Máxima : </source>
        <translation> Maximum Quantity : </translation>
    </message>
</context>
<context>
    <name>station::TF_MensagemExpedicaoNovoDetalheEtiqueta</name>
    <message>
        <source>Detalhes das Etiquetas</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Qtde Etiqueta</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Total Weight</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>*Não estão sendo consideradas etiquetas com Data Validade vencida</source>
        <translation>*Labels past their expiry date are not counted</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>ui::CondicaoFiltro</name>
    <message>
        <source>Funções não são permitidas no critério de seleção: %1</source>
        <translation>Functions are not allowed in the selection criteria: %1</translation>
    </message>
    <message>
        <source>Campo desconhecido no critério de seleção: %1</source>
        <translation>Unknown field in the selection criteria: %1</translation>
    </message>
    <message>
        <source>Comandos não são permitidos no critério de seleção: %1</source>
        <translation>Commands are not allowed in the selection criteria: %1</translation>
    </message>
    <message>
        <source>Comentários não são permitidos no critério de seleção: %1</source>
        <translation>Comments are not allowed in the selection criteria: %1</translation>
    </message>
    <message>
        <source>O critério de seleção não pode conter ponto e vírgula.</source>
        <translation>The selection criteria cannot contain a semicolon.</translation>
    </message>
    <message>
        <source>O critério de seleção não pode conter: %1</source>
        <translation>The selection criteria cannot contain: %1</translation>
    </message>
    <message>
        <source>O critério de seleção está incompleto.</source>
        <translation>The selection criteria are incomplete.</translation>
    </message>
    <message>
        <source>O critério de seleção está incompleto: %1</source>
        <translation>The selection criteria are incomplete: %1</translation>
    </message>
    <message>
        <source>O critério de seleção não é válido perto de: %1</source>
        <translation>The selection criteria are not valid near: %1</translation>
    </message>
</context>
<context>
    <name>ui::DetailGridBase</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Save and insert a new record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the window</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Save and close the window</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Não há registro para editar.</source>
        <translation>There is no record to edit.</translation>
    </message>
    <message>
        <source>Usuário sem permissão para incluir registros.</source>
        <translation>The user may not insert records.</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
</context>
<context>
    <name>ui::JanelaBase</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Item de menu %1 não encontrado.</source>
        <translation>Menu item %1 not found.</translation>
    </message>
</context>
<context>
    <name>ui::Ordenacao</name>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Field %1 not found.</translation>
    </message>
    <message>
        <source>Esta coluna não pode ser ordenada.</source>
        <translation>This column cannot be sorted.</translation>
    </message>
</context>
<context>
    <name>ui::PesquisaPorColuna</name>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Find a record</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Selecione o campo da pesquisa.</source>
        <translation>Choose the field to search.</translation>
    </message>
</context>
<context>
    <name>ui::SqlEdit</name>
    <message>
        <source>Operador de pesquisa inválido: %1</source>
        <translation>Invalid search operator: %1</translation>
    </message>
    <message>
        <source>O comando da pesquisa não tem os marcadores de condição.</source>
        <translation>The search statement has no condition markers.</translation>
    </message>
</context>
<context>
    <name>ui::TF_DetailGrid2</name>
    <message>
        <source>Usuário sem permissão para excluir registros.</source>
        <translation>The user may not delete records.</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
</context>
<context>
    <name>ui::TF_DetailGrid5</name>
    <message>
        <source>Usuário sem permissão para excluir registros.</source>
        <translation>The user may not delete records.</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
</context>
<context>
    <name>ui::TF_EntryGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Create a new record</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Change the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Delete the current record</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filter the data</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Print the checking report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Esta lista não tem dados para filtrar.</source>
        <translation>This list has no data to filter.</translation>
    </message>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Field %1 not found.</translation>
    </message>
</context>
<context>
    <name>ui::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Reconectar</source>
        <translation>&amp;Reconnect</translation>
    </message>
</context>
<context>
    <name>ui::TF_FiltroGlobal</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Different</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Greater</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Less or Equal</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Greater or Equal</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Open Parenthesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Close Parenthesis</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Remove</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Valor numérico inválido!</source>
        <translation>Invalid number!</translation>
    </message>
    <message>
        <source>Valor inválido!</source>
        <translation>Invalid value!</translation>
    </message>
    <message>
        <source>Este campo não pode ser usado no filtro.</source>
        <translation>This field cannot be used in the filter.</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Value equal to</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Different from</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>Choose an available field!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>No field was selected!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Initial Value</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Final Value</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
    <message>
        <source>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.</source>
        <translation>Check the SELECTION CRITERIA for errors.</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>Invalid Date!</translation>
    </message>
    <message>
        <source>Estilo válido : DD/MM/AAAA</source>
        <translation>Valid style: DD/MM/YYYY</translation>
    </message>
</context>
<context>
    <name>ui::TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches anywhere in the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>ui::TF_PesquisaMultiplaSelecao</name>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Coluna de resultado inválida: %1.</source>
        <translation>Invalid result column: %1.</translation>
    </message>
</context>
<context>
    <name>ui::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
</context>
<context>
    <name>ui::TF_Single_Form</name>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>ui::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>unattended</name>
    <message>
        <source>O peso desse produto ultrapassou o limite máximo! </source>
        <translation>This product's weight went over the maximum limit! </translation>
    </message>
    <message>
        <source>A quantidade desse produto ultrapassou o limite máximo! </source>
        <translation>This product's quantity went over the maximum limit! </translation>
    </message>
    <message>
        <source>O peso desse produto atingiu o limite mínimo ! </source>
        <translation>This product's weight reached the minimum limit! </translation>
    </message>
    <message>
        <source>Este produto não pertence a este Pedido !</source>
        <translation>This product does not belong to this Order!</translation>
    </message>
    <message>
        <source>A quantidade total desse produto já foi atingida !</source>
        <translation>This product's total quantity has already been reached!</translation>
    </message>
    <message>
        <source>Peso menor que o mínimo ou maior que o máximo permitido! </source>
        <translation>Weight below the minimum or above the maximum allowed! </translation>
    </message>
    <message>
        <source>O produto lido na etiqueta é diferente do informado</source>
        <translation>The product read on the label differs from the one given</translation>
    </message>
    <message>
        <source>Peso da carga atingiu a Capacidade do veículo</source>
        <translation>The load's weight reached the vehicle's capacity</translation>
    </message>
    <message>
        <source>O Arquivo importado possue erros !</source>
        <translation>The imported file has errors!</translation>
    </message>
</context>
</TS>