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
    <name>Textos</name>
    <message>
        <source>Erro na impressão da Etiqueta Cliente.</source>
        <translation>Error al imprimir la Etiqueta del Cliente.</translation>
    </message>
</context>
<context>
    <name>console::RomaneioValidacao</name>
    <message>
        <source>É necessário digitar a Placa do Veículo !</source>
        <translation>¡Es necesario digitar la placa del vehículo!</translation>
    </message>
    <message>
        <source>É necessário digitar o Lacre !</source>
        <translation>¡Es necesario digitar el precinto!</translation>
    </message>
    <message>
        <source>É necessário selecionar a Transportadora !</source>
        <translation>¡Es necesario seleccionar la transportadora!</translation>
    </message>
    <message>
        <source>Atenção: Para Romaneio que possui Placa Veículo é necessário informar a UF! Por favor, verifique!</source>
        <translation>Atención: ¡Para un romaneo con placa de vehículo es necesario informar el estado! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>É necessário informar a UF da Placa do Veículo!</source>
        <translation>¡Es necesario informar el estado de la placa del vehículo!</translation>
    </message>
    <message>
        <source>É necessário informar a Marca do Veículo!</source>
        <translation>¡Es necesario informar la marca del vehículo!</translation>
    </message>
    <message>
        <source>É necessário informar uma pesagem para este romaneio.</source>
        <translation>Es necesario informar un pesaje para este romaneo.</translation>
    </message>
    <message>
        <source>Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não possue carregamento de carne com osso!</source>
        <translation>¡Operación no permitida! Se informó la cantidad de ganchos, ¡pero el romaneo no tiene carga de carne con hueso!</translation>
    </message>
    <message>
        <source>Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso (%1)!</source>
        <translation>¡Operación no permitida! ¡Cantidad de ganchos mayor que la carga de carne c/ hueso (%1)!</translation>
    </message>
    <message>
        <source>Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de Transporte.</source>
        <translation>¡Atención! La transportadora informada está parametrizada para generar Conocimiento de Transporte.</translation>
    </message>
    <message>
        <source>É necessário informar o Pedido CT-e. </source>
        <translation>Es necesario informar el Pedido CT-e. </translation>
    </message>
    <message>
        <source>Atenção! Pedido CT-e não cadastrado.</source>
        <translation>¡Atención! Pedido CT-e no registrado.</translation>
    </message>
    <message>
        <source>Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.</source>
        <translation>¡Atención! El emisor del Pedido CT-e es diferente de la transportadora informada.</translation>
    </message>
    <message>
        <source>Atenção! O Pedido CT-e informado já está Fechado.</source>
        <translation>¡Atención! El Pedido CT-e informado ya está cerrado.</translation>
    </message>
    <message>
        <source>Atenção! O Pedido CT-e informado foi Cancelado.</source>
        <translation>¡Atención! El Pedido CT-e informado fue cancelado.</translation>
    </message>
    <message>
        <source>Atenção! O Saldo do Pedido CT-e deve ser maior que zero.</source>
        <translation>¡Atención! El saldo del Pedido CT-e debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Esta transportadora está inactivada en el sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este conductor está inactivado en el sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este repartidor 1 está inactivado en el sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este repartidor 2 está inactivado en el sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Veículo não localizado. Verifique!</source>
        <translation>¡Atención! Vehículo no encontrado. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Veículo encontra-se Inativo no sistema. Verifique!</source>
        <translation>¡Atención! El vehículo está inactivo en el sistema. ¡Verifique!</translation>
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
        <translation>Abre la expedición del romaneo seleccionado</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprime os romaneios marcados</source>
        <translation>Imprime los romaneos marcados</translation>
    </message>
    <message>
        <source>Encerrar &amp;Romaneio</source>
        <translation>Cerrar &amp;Romaneo</translation>
    </message>
    <message>
        <source>Encerra o Romaneio Selecionado</source>
        <translation>Cierra el Romaneo Seleccionado</translation>
    </message>
    <message>
        <source>&amp;Fechamento</source>
        <translation>&amp;Cierre</translation>
    </message>
    <message>
        <source>Fecha a carga do romaneio selecionado</source>
        <translation>Cierra la carga del romaneo seleccionado</translation>
    </message>
    <message>
        <source>&amp;Estornar Fechamento</source>
        <translation>&amp;Revertir Cierre</translation>
    </message>
    <message>
        <source>Desfaz o fechamento da carga</source>
        <translation>Deshace el cierre de la carga</translation>
    </message>
    <message>
        <source>&amp;Liberar Carga</source>
        <translation>&amp;Liberar Carga</translation>
    </message>
    <message>
        <source>Libera a carga acima da capacidade</source>
        <translation>Libera la carga por encima de la capacidad</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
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
        <translation>Especie de Embarque</translation>
    </message>
    <message>
        <source>Misto</source>
        <translation>Mixto</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Tendal</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Romaneo</translation>
    </message>
    <message>
        <source>Placa Veículo</source>
        <translation>Placa Vehículo</translation>
    </message>
    <message>
        <source>Região Venda</source>
        <translation>Región de Venta</translation>
    </message>
    <message>
        <source>Vendedor</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Pedidos</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>Expedidos</source>
        <translation>Expedidos</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Encerrar Romaneio</source>
        <translation>Cerrar Romaneo</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Estornar Fechamento</source>
        <translation>Revertir Cierre</translation>
    </message>
    <message>
        <source>Liberar Carga</source>
        <translation>Liberar Carga</translation>
    </message>
    <message>
        <source>Selecione uma opção (Pendente,Em Processo,Concluído)!</source>
        <translation>¡Seleccione una opción (Pendiente, En Proceso, Concluido)!</translation>
    </message>
    <message>
        <source>Data inicial não pode ser maior que a final !</source>
        <translation>¡La fecha inicial no puede ser mayor que la final!</translation>
    </message>
    <message numerus="yes">
        <source>%n romaneio(s)</source>
        <translation><numerusform>%n romaneo(s)</numerusform><numerusform>%n romaneo(s)</numerusform></translation>
    </message>
    <message>
        <source>Desfazer Encerramento</source>
        <translation>Deshacer Cierre</translation>
    </message>
    <message>
        <source>Desfaz o Encerramento da Expedição do Romaneio Selecionado</source>
        <translation>Deshace el cierre de expedición del romaneo seleccionado</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) romaneio(s) !</source>
        <translation>ATENCIÓN: ¡Es necesario seleccionar el(los) romaneo(s)!</translation>
    </message>
</context>
<context>
    <name>data::Database</name>
    <message>
        <source>O texto contém um caractere nulo, que o banco de dados não aceita.</source>
        <translation>El texto contiene un carácter nulo, que la base de datos no acepta.</translation>
    </message>
    <message>
        <source>O valor '%1' da coluna %2 não é uma data que o módulo possa mostrar.</source>
        <translation>El valor '%1' de la columna %2 no es una fecha que el módulo pueda mostrar.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. O que não tinha sido gravado foi desfeito; reconecte para continuar.</source>
        <translation>Se perdió la conexión con la base de datos. Lo que no se había grabado fue deshecho; reconecte para continuar.</translation>
    </message>
    <message>
        <source>Falha ao comunicar com o banco de dados: %1</source>
        <translation>Error al comunicarse con la base de datos: %1</translation>
    </message>
    <message>
        <source>Outra estação está trabalhando neste registro. Aguarde um instante e tente novamente.</source>
        <translation>Otra estación está trabajando en este registro. Espere un momento e intente nuevamente.</translation>
    </message>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Campo %1 no encontrado.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados não aceita texto em UTF-8 com strings padrão: %1</source>
        <translation>La conexión con la base de datos no acepta texto en UTF-8 con cadenas estándar: %1</translation>
    </message>
    <message>
        <source>Banco de dados não conectado.</source>
        <translation>Base de datos no conectada.</translation>
    </message>
    <message>
        <source>Não foi possível reconectar ao banco de dados: %1</source>
        <translation>No fue posible reconectar a la base de datos: %1</translation>
    </message>
    <message>
        <source>Os parâmetros só podem ser trocados com a conexão fechada.</source>
        <translation>Los parámetros solo pueden cambiarse con la conexión cerrada.</translation>
    </message>
    <message>
        <source>Já existe uma transação em andamento.</source>
        <translation>Ya existe una transacción en curso.</translation>
    </message>
    <message>
        <source>A transação não pôde ser confirmada: ela já tinha sido desfeita e nada dela foi gravado.</source>
        <translation>No se pudo confirmar la transacción: ya había sido deshecha y nada de ella fue grabado.</translation>
    </message>
    <message>
        <source>A transação não pôde ser confirmada: um erro a interrompeu, ela foi desfeita e nada dela foi gravado.</source>
        <translation>No se pudo confirmar la transacción: un error la interrumpió, fue deshecha y nada de ella fue grabado.</translation>
    </message>
    <message>
        <source>A consulta demorou demais e foi interrompida. Restrinja a condição e tente novamente.</source>
        <translation>La consulta tardó demasiado y fue interrumpida. Restrinja la condición e intente nuevamente.</translation>
    </message>
</context>
<context>
    <name>data::EventGuard</name>
    <message>
        <source>Erro interno inesperado.</source>
        <translation>Error interno inesperado.</translation>
    </message>
</context>
<context>
    <name>data::GlobalLibrary</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>Configuração inválida: %1</source>
        <translation>Configuración inválida: %1</translation>
    </message>
    <message>
        <source>Tabela ou campo inválido: %1.%2 (%3)</source>
        <translation>Tabla o campo inválido: %1.%2 (%3)</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato inválido!</translation>
    </message>
    <message>
        <source>A Pesagem informada não está cadastrada!</source>
        <translation>¡El Pesaje informado no está registrado!</translation>
    </message>
    <message>
        <source>A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova pesagem!</source>
        <translation>¡El Pesaje informado fue creado hace más de 3 días y no puede utilizarse! ¡Efectúe un nuevo pesaje!</translation>
    </message>
    <message>
        <source>Esta Pesagem está cancelada!</source>
        <translation>¡Este Pesaje está cancelado!</translation>
    </message>
    <message>
        <source>A Pesagem informada já está relacionada ao Romaneio: %1. Verifique!</source>
        <translation>El Pesaje informado ya está relacionado al Romaneio: %1. ¡Verifique!</translation>
    </message>
    <message>
        <source>Esta Pesagem não possui a tara informada!</source>
        <translation>¡Este Pesaje no tiene la tara informada!</translation>
    </message>
    <message>
        <source>A categoria desta Pesagem não está configurada para estar disponível no Fechamento de Expedição! Verifique!</source>
        <translation>¡La categoría de este Pesaje no está configurada para estar disponible en el Cierre de Expedición! ¡Verifique!</translation>
    </message>
    <message>
        <source>Recurso (%1) não lozalizado no Console de Integração. Por favor verifique.</source>
        <translation>Recurso (%1) no localizado en la Consola de Integración. Por favor verifique.</translation>
    </message>
    <message>
        <source>Procedimento de integração inválido: %1</source>
        <translation>Procedimiento de integración inválido: %1</translation>
    </message>
    <message>
        <source>Procedimento de integração %1.%2 não existe.</source>
        <translation>El procedimiento de integración %1.%2 no existe.</translation>
    </message>
</context>
<context>
    <name>data::Query</name>
    <message>
        <source>'%1' não é um valor inteiro válido.</source>
        <translation>'%1' no es un valor entero válido.</translation>
    </message>
    <message>
        <source>'%1' não é um valor numérico válido.</source>
        <translation>'%1' no es un valor numérico válido.</translation>
    </message>
    <message>
        <source>Parâmetro '%1' não encontrado.</source>
        <translation>Parámetro '%1' no encontrado.</translation>
    </message>
    <message>
        <source>Consulta sem banco de dados.</source>
        <translation>Consulta sin base de datos.</translation>
    </message>
    <message>
        <source>Registro em edição: %1 não permitido.</source>
        <translation>Registro en edición: %1 no permitido.</translation>
    </message>
    <message>
        <source>A consulta não está aberta.</source>
        <translation>La consulta no está abierta.</translation>
    </message>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Campo %1 no encontrado.</translation>
    </message>
    <message>
        <source>A consulta não está em edição ou inclusão.</source>
        <translation>La consulta no está en edición o inclusión.</translation>
    </message>
    <message>
        <source>Campo inexistente.</source>
        <translation>Campo inexistente.</translation>
    </message>
    <message>
        <source>Não há registro para alterar.</source>
        <translation>No hay registro para modificar.</translation>
    </message>
    <message>
        <source>Não há registro para excluir.</source>
        <translation>No hay registro para eliminar.</translation>
    </message>
    <message>
        <source>Esta consulta não permite gravar alterações.</source>
        <translation>Esta consulta no permite grabar cambios.</translation>
    </message>
    <message>
        <source>Esta consulta não permite esta alteração.</source>
        <translation>Esta consulta no permite este cambio.</translation>
    </message>
    <message>
        <source>O registro foi alterado ou excluído por outra estação. Atualize os dados e tente novamente.</source>
        <translation>El registro fue modificado o eliminado por otra estación. Actualice los datos e intente nuevamente.</translation>
    </message>
    <message>
        <source>Nome de tabela ou campo inválido: %1</source>
        <translation>Nombre de tabla o campo inválido: %1</translation>
    </message>
    <message>
        <source>A tabela %1 não tem chave para gravar.</source>
        <translation>La tabla %1 no tiene clave para grabar.</translation>
    </message>
    <message>
        <source>Uma consulta somente leitura não pode ser enviada em lote.</source>
        <translation>Una consulta de solo lectura no puede enviarse en lote.</translation>
    </message>
</context>
<context>
    <name>devices::LeitorSerial</name>
    <message>
        <source>porta não configurada</source>
        <translation>puerto no configurado</translation>
    </message>
</context>
<context>
    <name>entry::Modulo</name>
    <message>
        <source>O módulo precisa de uma aplicação gráfica.</source>
        <translation>El módulo necesita una aplicación gráfica.</translation>
    </message>
</context>
<context>
    <name>impressao::EtiquetaZPL</name>
    <message>
        <source>O valor de &lt;&lt;%1&gt;&gt; contém caracteres de comando da impressora (^ ou ~) e está fora do texto de um campo da etiqueta: a etiqueta não foi impressa.</source>
        <translation>El valor de &lt;&lt;%1&gt;&gt; contiene caracteres de comando de la impresora (^ o ~) y está fuera del texto de un campo de la etiqueta: la etiqueta no se imprimió.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parámetro (%1) informado en el SQL del Layout de Etiqueta (%2) no previsto en la Rutina de Impresión</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Atención: problemas en el parámetro %1 con valor %2 y tipo de datos %3</translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Layout de Etiqueta (%1) no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Comando SQL del Layout de Etiqueta (%1) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Código ZPL %1 dpi do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL %1 dpi del Layout de Etiqueta (%2) está vacío. Por favor verifique.</translation>
    </message>
</context>
<context>
    <name>impressao::LayoutCampos</name>
    <message>
        <source>Um campo do layout de etiqueta contém um caractere nulo.</source>
        <translation>Un campo del layout de etiqueta contiene un carácter nulo.</translation>
    </message>
    <message>
        <source>O Tamanho (%1) do campo %2 do Layout de Etiqueta (%3) não é um número.</source>
        <translation>El Tamaño (%1) del campo %2 del Layout de Etiqueta (%3) no es un número.</translation>
    </message>
    <message>
        <source>O campo %1 do Layout de Etiqueta (%2) não existe no Comando SQL do layout.</source>
        <translation>El campo %1 del Layout de Etiqueta (%2) no existe en el Comando SQL del layout.</translation>
    </message>
</context>
<context>
    <name>impressao::SaidaImpressora</name>
    <message>
        <source>Não foi possível gravar a porta de impressão em %1.</source>
        <translation>No fue posible grabar el puerto de impresión en %1.</translation>
    </message>
    <message>
        <source>o caminho do dispositivo deve ser absoluto</source>
        <translation>la ruta del dispositivo debe ser absoluta</translation>
    </message>
    <message>
        <source>o dispositivo %1 não existe</source>
        <translation>el dispositivo %1 no existe</translation>
    </message>
    <message>
        <source>%1 não é um dispositivo de impressora</source>
        <translation>%1 no es un dispositivo de impresora</translation>
    </message>
    <message>
        <source>nenhuma porta de impressora foi configurada</source>
        <translation>no se configuró ningún puerto de impresora</translation>
    </message>
    <message>
        <source>a porta TCP deve ser um número de 1 a 65535</source>
        <translation>el puerto TCP debe ser un número de 1 a 65535</translation>
    </message>
    <message>
        <source>o endereço %1 não é um nome de máquina válido</source>
        <translation>la dirección %1 no es un nombre de máquina válido</translation>
    </message>
    <message>
        <source>a porta %1 não é uma fila de impressão, um dispositivo nem um endereço de rede aceito</source>
        <translation>el puerto %1 no es una cola de impresión, un dispositivo ni una dirección de red aceptada</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir la conexión con el puerto %1 de la impresora!</translation>
    </message>
    <message>
        <source>a impressora não recebeu a etiqueta a tempo</source>
        <translation>la impresora no recibió la etiqueta a tiempo</translation>
    </message>
    <message>
        <source>o programa lp do CUPS não está instalado</source>
        <translation>el programa lp de CUPS no está instalado</translation>
    </message>
    <message>
        <source>a fila de impressão não respondeu a tempo</source>
        <translation>la cola de impresión no respondió a tiempo</translation>
    </message>
    <message>
        <source>a fila de impressão recusou a etiqueta</source>
        <translation>la cola de impresión rechazó la etiqueta</translation>
    </message>
</context>
<context>
    <name>impressao::TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <source>Impressão Etiquetas GRF</source>
        <translation>Impresión de Etiquetas GRF</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Envia os arquivos dos pacotes marcados para a impressora</source>
        <translation>Envía los archivos de los paquetes marcados a la impresora</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Porta de impressão</source>
        <translation>Puerto de impresión</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Marcar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Selecionado</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Código Paquete</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Descripción Paquete</translation>
    </message>
    <message>
        <source>Código Layout</source>
        <translation>Código Layout</translation>
    </message>
    <message>
        <source>Descrição Layout</source>
        <translation>Descripción Layout</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts Utilizados</translation>
    </message>
    <message>
        <source>Arquivos Enviados</source>
        <translation>Archivos Enviados</translation>
    </message>
    <message>
        <source>Deseja enviar os arquivos selecionados para a impressora ?</source>
        <translation>¿Desea enviar los archivos seleccionados a la impresora?</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se seleccionó el puerto de impresión!</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un archivo!</translation>
    </message>
    <message>
        <source>Registros Enviados com Sucesso!</source>
        <translation>¡Registros Enviados con Éxito!</translation>
    </message>
</context>
<context>
    <name>impressao::TF_PortaImpressao</name>
    <message>
        <source>Fila de impressão padrão do CUPS (etiqueta sem conversão)</source>
        <translation>Cola de impresión predeterminada de CUPS (etiqueta sin conversión)</translation>
    </message>
    <message>
        <source>Fila de impressão %1 do CUPS (etiqueta sem conversão)</source>
        <translation>Cola de impresión %1 de CUPS (etiqueta sin conversión)</translation>
    </message>
    <message>
        <source>Dispositivo %1 (nome antigo %2)</source>
        <translation>Dispositivo %1 (nombre antiguo %2)</translation>
    </message>
    <message>
        <source>Dispositivo %1</source>
        <translation>Dispositivo %1</translation>
    </message>
    <message>
        <source>Impressora de rede %1, porta %2</source>
        <translation>Impresora de red %1, puerto %2</translation>
    </message>
    <message>
        <source>Porta não aceita: %1</source>
        <translation>Puerto no aceptado: %1</translation>
    </message>
    <message>
        <source>Porta Impressão</source>
        <translation>Puerto de Impresión</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirma el Puerto de Impresión</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se seleccionó el puerto de impresión!</translation>
    </message>
</context>
<context>
    <name>labels::Etiqueta</name>
    <message>
        <source>Código de barra inválido !</source>
        <translation>¡Código de barras inválido!</translation>
    </message>
    <message>
        <source>É necessário informar o Código EAN no Cadastro de Produtos !</source>
        <translation>¡Es necesario informar el Código EAN en el Registro de Productos!</translation>
    </message>
    <message>
        <source>Caixa Estornada no dia </source>
        <translation>Caja revertida el día </translation>
    </message>
    <message>
        <source>Etiqueta não Localizada no Estoque!</source>
        <translation>¡Etiqueta no encontrada en el Stock!</translation>
    </message>
    <message>
        <source>Código do produto inválido !</source>
        <translation>¡Código de producto inválido!</translation>
    </message>
    <message>
        <source>Peso do produto inválido !</source>
        <translation>¡Peso del producto inválido!</translation>
    </message>
    <message>
        <source>Peso do produto deve ser maior que zero !</source>
        <translation>¡El peso del producto debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>Data inválida !</source>
        <translation>¡Fecha inválida!</translation>
    </message>
    <message>
        <source>Este produto já foi expedido no Pedido: </source>
        <translation>Este producto ya fue expedido en el Pedido: </translation>
    </message>
</context>
<context>
    <name>romaneio::AberturaEstacao</name>
    <message>
        <source>Para expedir/estornar o Romaneio selecionado, é necessário cadastrar os parâmetros de produção para empresa selecionada!</source>
        <translation>¡Para expedir/revertir el romaneo seleccionado, es necesario registrar los parámetros de producción para la empresa seleccionada!</translation>
    </message>
    <message>
        <source>Para expedir/estornar o Romaneio selecionado, é necessário cadastrar o parâmetro "Saída" no cadastro de parâmetros produção, aba "Estoque" grupo "Expedição".</source>
        <translation>Para expedir/revertir el romaneo seleccionado, es necesario registrar el parámetro "Salida" en el registro de parámetros de producción, pestaña "Stock" grupo "Expedición".</translation>
    </message>
    <message>
        <source>Para expedir/estornar o Romaneio selecionado, é necessário cadastrar o parâmetro "Entrada/Estorno" no cadastro de parâmetros produção, aba "Estoque" grupo "Expedição".</source>
        <translation>Para expedir/revertir el romaneo seleccionado, es necesario registrar el parámetro "Entrada/Reversión" en el registro de parámetros de producción, pestaña "Stock" grupo "Expedición".</translation>
    </message>
    <message>
        <source>Não Existe espécie de Movimentação Cadastrada nos Parâmetros da Produção aba Estoque/Tipos de Movimento/Expedição para o controle de Quebra de Peso!</source>
        <translation>¡No existe tipo de movimiento registrado en los Parámetros de Producción pestaña Stock/Tipos de Movimiento/Expedición para el control de Merma de Peso!</translation>
    </message>
    <message>
        <source>A balança não está parametrizada para a estação "%1".</source>
        <translation>La balanza no está parametrizada para la estación "%1".</translation>
    </message>
    <message>
        <source>Acesse o programa "Parâmetros de Produção" e cadastre a balança dessa estação para continuar.</source>
        <translation>Acceda al programa "Parámetros de Producción" y registre la balanza de esta estación para continuar.</translation>
    </message>
    <message>
        <source>Este Romaneio não está liberado para começar a Expedir! Efeturar a liberação para Expedição na tela de Cadastro Romaneio ou no cadastro de Pedido botão "Gerar Romaneio"!</source>
        <translation>¡Este romaneo no está liberado para comenzar a expedir! Efectúe la liberación para expedición en la pantalla de Registro de Romaneo o en el registro de Pedido, botón "Generar Romaneo"!</translation>
    </message>
    <message>
        <source>Para expedir/estornar o Romaneio selecionado, é necessário digitar a senha!</source>
        <translation>¡Para expedir/revertir el romaneo seleccionado, es necesario digitar la contraseña!</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Romaneio (%1) possui Cliente(s) Bloqueado(s). </source>
        <translation>¡OPERACIÓN NO PERMITIDA! El romaneo (%1) tiene cliente(s) bloqueado(s). </translation>
    </message>
</context>
<context>
    <name>romaneio::AcoesConsole</name>
    <message>
        <source>Esta função ainda não está disponível nesta versão.</source>
        <translation>Esta función aún no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>romaneio::Autenticacao</name>
    <message>
        <source>Direito inválido: %1</source>
        <translation>Derecho inválido: %1</translation>
    </message>
</context>
<context>
    <name>romaneio::ContextoConsole</name>
    <message>
        <source>Romaneio %1 não encontrado.</source>
        <translation>Romaneio %1 no encontrado.</translation>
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
        <translation>&amp;Usuario</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>&amp;Senha</source>
        <translation>&amp;Contraseña</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Digite el nombre de usuario y la contraseña</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>¡Contraseña y usuario no coinciden!</translation>
    </message>
</context>
<context>
    <name>romaneio::LiberacaoCarga</name>
    <message>
        <source>ATENÇÃO! O Motivo da Liberação deverá conter no mínimo 20 caracteres. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El motivo de la liberación debe contener como mínimo 20 caracteres. Por favor verifique.</translation>
    </message>
    <message>
        <source>%1 - Data Saída: %2</source>
        <translation>%1 - Fecha Salida: %2</translation>
    </message>
    <message>
        <source>Liberação de carga registrada.</source>
        <translation>Liberación de carga registrada.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Romaneio não possui pesagem cadastrada. A Liberação de Carga Máxima é registrada para a pesagem do veículo: pese o caminhão antes de liberar a carga.</source>
        <translation>¡ATENCIÓN! El romaneo no tiene pesaje registrado. La Liberación de Carga Máxima se registra para el pesaje del vehículo: pese el camión antes de liberar la carga.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Usuário %1 não possui permissão para Liberação de Carga Máxima na Expedição. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El usuario %1 no tiene permiso para la Liberación de Carga Máxima en la Expedición. Por favor verifique.</translation>
    </message>
    <message>
        <source>A Liberação de Carga Máxima desta pesagem já foi registrada por %1 em %2, em outra estação. Esta justificativa não foi gravada.</source>
        <translation>La Liberación de Carga Máxima de este pesaje ya fue registrada por %1 el %2, en otra estación. Esta justificación no fue grabada.</translation>
    </message>
    <message>
        <source>Email do Remetente não configurado para envio das Divergências de Carga, verifique as configurações no "Notify"!</source>
        <translation>¡Email del remitente no configurado para el envío de las Divergencias de Carga, verifique la configuración en "Notify"!</translation>
    </message>
    <message>
        <source>Erro no Envio de Email!</source>
        <translation>¡Error en el envío de email!</translation>
    </message>
</context>
<context>
    <name>romaneio::TF_ExpedicaoNovoJustificativaLiberacaoCarga</name>
    <message>
        <source>Justificativa Liberação Carga Máxima</source>
        <translation>Justificación Liberación Carga Máxima</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Confirmar Liberação de Carga Máxia Expedição</source>
        <translation>Confirmar Liberación de Carga Máxima</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Romaneo</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Placa do Veículo</source>
        <translation>Placa del Vehículo</translation>
    </message>
    <message>
        <source>Tara Veículo</source>
        <translation>Tara Vehículo</translation>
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
        <translation>Describa el motivo de la liberación (mínimo 20 caracteres)</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>romaneio::TF_ExpedicaoPlaca</name>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Digite a Placa do Veículo:</source>
        <translation>Digite la Placa del Vehículo:</translation>
    </message>
</context>
<context>
    <name>romaneio::VerificarPesagem</name>
    <message>
        <source>Para expedir/estornar o Romaneio selecionado, é necessário pesar o Caminhão!</source>
        <translation>¡Para expedir/revertir el romaneo seleccionado, es necesario pesar el camión!</translation>
    </message>
    <message>
        <source>Esta pesagem já foi vinculada ao Romaneio %1 por outra estação. Para expedir este romaneio, pese o Caminhão novamente.</source>
        <translation>Este pesaje ya fue vinculado al romaneo %1 por otra estación. Para expedir este romaneo, pese el camión nuevamente.</translation>
    </message>
    <message>
        <source>Atenção! Para expedir é necessário pesar a Entrada do Caminhão!</source>
        <translation>¡Atención! ¡Para expedir es necesario pesar la entrada del camión!</translation>
    </message>
    <message>
        <source>Atenção! O Caminhão encontra-se com diferença de peso fora do limite de tolerância e necessita ser liberado para prosseguimento da expedição!</source>
        <translation>¡Atención! ¡El camión tiene una diferencia de peso fuera del límite de tolerancia y necesita ser liberado para continuar la expedición!</translation>
    </message>
</context>
<context>
    <name>station::Aparencia</name>
    <message>
        <source>Modo Embarque</source>
        <translation>Modo Embarque</translation>
    </message>
</context>
<context>
    <name>station::ArquivoEtiqueta</name>
    <message>
        <source>O Layout (%1) parametrizado no Material, encontra-se "Inativo", alterar o Layout no cadastro de Materiais!</source>
        <translation>¡El Layout (%1) configurado en el Material está "Inactivo", cambie el Layout en el registro de Materiales!</translation>
    </message>
    <message>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linha de Produção (Linha: %1)! </source>
        <translation>¡Es necesario configurar el Código de Fábrica en el Registro de Línea de Producción (Línea: %1)! </translation>
    </message>
    <message>
        <source>Erro ao formatar Etiqueta! Verifique Lay-Out de Exportação : %1 - %2!</source>
        <translation>¡Error al formatear la Etiqueta! Verifique el Layout de Exportación: %1 - %2!</translation>
    </message>
    <message>
        <source>Erro original : </source>
        <translation>Error original: </translation>
    </message>
    <message>
        <source>.::Advertência::.</source>
        <translation>.::Advertencia::.</translation>
    </message>
    <message>
        <source>Problemas ao acessar o arquivo de impressão "%1"!</source>
        <translation>¡Problemas al acceder al archivo de impresión "%1"!</translation>
    </message>
    <message>
        <source>Problemas ao ler o arquivo de impressão "%1"!</source>
        <translation>¡Problemas al leer el archivo de impresión "%1"!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir el puerto %1 de la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>¡Problemas al enviar datos a la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>¡Problemas al cerrar la conexión con la impresora!</translation>
    </message>
</context>
<context>
    <name>station::CargaVeiculo</name>
    <message>
        <source>ATENÇÃO! Pesagem Balanção não foi informado no Romaneio !</source>
        <translation>¡ATENCIÓN! ¡El pesaje de báscula no fue informado en el Romaneo!</translation>
    </message>
    <message>
        <source>Por favor verifique.</source>
        <translation>Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Tara do Veículo está com valor igual a Zero!</source>
        <translation>¡ATENCIÓN! ¡La tara del vehículo es igual a cero!</translation>
    </message>
</context>
<context>
    <name>station::CriterioExpedicao</name>
    <message>
        <source>Peso(</source>
        <translation>Peso(</translation>
    </message>
    <message>
        <source>) inferior ao Peso Mínimo(</source>
        <translation>) inferior al Peso Mínimo(</translation>
    </message>
    <message>
        <source>) especificado no Pedido!</source>
        <translation>) especificado en el Pedido!</translation>
    </message>
    <message>
        <source>Data de Produção(</source>
        <translation>Fecha de Producción(</translation>
    </message>
    <message>
        <source>) da Etiqueta não permitida !</source>
        <translation>) de la Etiqueta no permitida!</translation>
    </message>
    <message>
        <source>Foi fixado no Pedido datas à partir de </source>
        <translation>El Pedido fija fechas a partir de </translation>
    </message>
    <message>
        <source>Caixas excedidas na Data de Produção </source>
        <translation>Cajas excedidas en la Fecha de Producción </translation>
    </message>
    <message>
        <source>Caixas excedidas na Data de Validade </source>
        <translation>Cajas excedidas en la Fecha de Vencimiento </translation>
    </message>
    <message>
        <source>Caixas excedidas no Número de Lote </source>
        <translation>Cajas excedidas en el Número de Lote </translation>
    </message>
    <message>
        <source>Produto com Número de Lote fora da especificação dos critérios do pedido!</source>
        <translation>¡Producto con Número de Lote fuera de la especificación de los criterios del pedido!</translation>
    </message>
    <message>
        <source>Produto com Data de Validade fora da especificação dos critérios do pedido!</source>
        <translation>¡Producto con Fecha de Vencimiento fuera de la especificación de los criterios del pedido!</translation>
    </message>
    <message>
        <source>Produto com Data de Produção fora da especificação dos critérios do pedido!</source>
        <translation>¡Producto con Fecha de Producción fuera de la especificación de los criterios del pedido!</translation>
    </message>
    <message>
        <source>Data de Produção da caixa fora do "Critério de Expedição" e não está permitido carregar produtos produzidos hoje !</source>
        <translation>¡Fecha de Producción de la caja fuera del "Criterio de Despacho" y no está permitido cargar productos producidos hoy!</translation>
    </message>
    <message>
        <source>Não carregar produtos produzidos hoje !</source>
        <translation>¡No cargar productos producidos hoy!</translation>
    </message>
    <message>
        <source>Etiqueta com data de produção maior que a data do dia!</source>
        <translation>¡Etiqueta con fecha de producción posterior a la fecha del día!</translation>
    </message>
</context>
<context>
    <name>station::EntradaLeitura</name>
    <message>
        <source>É necessário habilitar a opção "Leitura de Pallets" !</source>
        <translation>¡Es necesario habilitar la opción "Leitura de Pallets"!</translation>
    </message>
    <message>
        <source>Para efetuar o Estorno é necessário informar o codigo de barras da etiqueta impressa na expedição !</source>
        <translation>¡Para efectuar la reversión es necesario informar el código de barras de la etiqueta impresa en el despacho!</translation>
    </message>
    <message>
        <source>A leitura de etiquetas de gancheira ainda não está disponível nesta versão: nada foi expedido nem estornado.</source>
        <translation>La lectura de etiquetas de gancho aún no está disponible en esta versión: no se despachó ni se revirtió nada.</translation>
    </message>
    <message>
        <source>Esta etiqueta não é permitida para o Modo de Embarque leitor , é necessário informar Leitor/Balança , pois foi feita uma recepção de terceiro com produto composto.</source>
        <translation>Esta etiqueta no está permitida para el Modo de Embarque lector, es necesario elegir Lector/Balanza, porque se hizo una recepción de tercero con producto compuesto.</translation>
    </message>
    <message>
        <source>É necessário parametrizar o Código de Barras no Parâmetros de Código de Barra !</source>
        <translation>¡Es necesario configurar el Código de Barras en los Parámetros de Código de Barras!</translation>
    </message>
    <message>
        <source>Chave: %1</source>
        <translation>Clave: %1</translation>
    </message>
    <message>
        <source>Campo: %1</source>
        <translation>Campo: %1</translation>
    </message>
    <message>
        <source>Esta etiqueta não pode ser expedida, pois está endereçada em uma câmara marcada como "Não disponível para venda". Verifique Cadastro de Camara!</source>
        <translation>¡Esta etiqueta no puede ser despachada, porque está ubicada en una cámara marcada como "No disponible para venta". Verifique el Registro de Cámaras!</translation>
    </message>
    <message>
        <source>Esta etiqueta não pode ser expedida, pois não atingiu o tempo de liberação para venda (Bloqueio Produção). Verifique o cadastro de produtos, aba Informações Complementares/Produção!</source>
        <translation>¡Esta etiqueta no puede ser despachada, porque no alcanzó el tiempo de liberación para venta (Bloqueo de Producción). Verifique el registro de productos, pestaña Informaciones Complementarias/Producción!</translation>
    </message>
    <message>
        <source>Existem Etiquetas Aguardando a Pesagem, Deseja Cancelar as mesmas e ler esta nova Etiqueta?</source>
        <translation>Hay etiquetas esperando el pesaje. ¿Desea cancelarlas y leer esta nueva etiqueta?</translation>
    </message>
    <message>
        <source>A leitura de várias etiquetas por caixa ainda não está disponível nesta versão: a caixa não foi expedida.</source>
        <translation>La lectura de varias etiquetas por caja aún no está disponible en esta versión: la caja no fue despachada.</translation>
    </message>
    <message>
        <source>Para ler Etiqueta de Gancheira é Necessário informar a Opção Balança!</source>
        <translation>¡Para leer una etiqueta de gancho es necesario elegir la opción Balanza!</translation>
    </message>
    <message>
        <source>O quarteio de carcaças na expedição ainda não está disponível nesta versão: a carcaça não foi expedida.</source>
        <translation>El cuarteo de canales en el despacho aún no está disponible en esta versión: la canal no fue despachada.</translation>
    </message>
    <message>
        <source>Etiqueta não localizada ou já Expedida!</source>
        <translation>¡Etiqueta no encontrada o ya despachada!</translation>
    </message>
    <message>
        <source>Atenção! O Usuário não tem permissão para informar Manualmente o Código de Barras</source>
        <translation>¡Atención! El usuario no tiene permiso para informar manualmente el código de barras</translation>
    </message>
    <message>
        <source>O estorno de produtos sem etiqueta ainda não está disponível nesta versão: nada foi estornado.</source>
        <translation>La reversión de productos sin etiqueta aún no está disponible en esta versión: no se revirtió nada.</translation>
    </message>
    <message>
        <source>Estorno Manual</source>
        <translation>Reversión Manual</translation>
    </message>
    <message>
        <source>Expedição Manual</source>
        <translation>Despacho Manual</translation>
    </message>
    <message>
        <source>Pallet inválido !</source>
        <translation>¡Pallet inválido!</translation>
    </message>
    <message>
        <source>Pallet Vazio !</source>
        <translation>¡Pallet Vacío!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste Pallet! Verifique!</source>
        <translation>¡Operación no permitida! ¡Este producto fue bloqueado por el proceso de Bloqueo de Producción dentro de este Pallet! ¡Verifique!</translation>
    </message>
    <message>
        <source>O produto %1 contido no Pallet esta parametrizado com Forma de Movimentação Sem Código de Barras, o Pallet não pode ser expedido.</source>
        <translation>El producto %1 contenido en el Pallet está configurado con Forma de Movimiento Sin Código de Barras, el Pallet no puede ser despachado.</translation>
    </message>
    <message>
        <source>Pallet %1: %2 de %3 caixas expedidas. Não foram expedidas: %4</source>
        <translation>Pallet %1: %2 de %3 cajas despachadas. No se despacharon: %4</translation>
    </message>
    <message>
        <source>Pallet não Encontrado ou Desmontado!</source>
        <translation>¡Pallet no encontrado o desarmado!</translation>
    </message>
    <message>
        <source>A pesagem de pallets tendal ainda não está disponível nesta versão: o pallet não foi expedido.</source>
        <translation>El pesaje de pallets tendal aún no está disponible en esta versión: el pallet no fue despachado.</translation>
    </message>
    <message>
        <source>Carcaça expedida, ou não foi passada pela Pesagem de Quarteio !</source>
        <translation>¡Canal expedido, o no pasó por el Pesaje de Cuarteo!</translation>
    </message>
    <message>
        <source>O Material do produto %1 não tem Layout de etiqueta: a caixa %2 não foi expedida.</source>
        <translation>El Material del producto %1 no tiene Layout de etiqueta: la caja %2 no fue expedida.</translation>
    </message>
    <message>
        <source>Não foi possível ler o código de barras: %1</source>
        <translation>No fue posible leer el código de barras: %1</translation>
    </message>
    <message>
        <source>Mensagem Técnica: %1</source>
        <translation>Mensaje Técnico: %1</translation>
    </message>
</context>
<context>
    <name>station::Estacao</name>
    <message>
        <source>Expedição Manual - Código de Barras</source>
        <translation>Expedición Manual - Código de Barras</translation>
    </message>
    <message>
        <source>Código de Barras:</source>
        <translation>Código de Barras:</translation>
    </message>
    <message>
        <source>Código de Barras não informado. Processo cancelado !</source>
        <translation>Código de barras no informado. ¡Proceso cancelado!</translation>
    </message>
    <message>
        <source>A categoria do pedido está marcada para gerar as consistências de entrada e não existe empresa </source>
        <translation>La categoría del pedido está marcada para generar las consistencias de entrada y no existe empresa </translation>
    </message>
    <message>
        <source>cadastrada para o cliente do pedido. </source>
        <translation>registrada para el cliente del pedido. </translation>
    </message>
    <message>
        <source>O pedido %1 não será expedido.</source>
        <translation>El pedido %1 no será expedido.</translation>
    </message>
    <message>
        <source>Placa </source>
        <translation>Placa </translation>
    </message>
    <message>
        <source>O produto %1 - %2 não Pertence a este Pedido</source>
        <translation>El producto %1 - %2 no pertenece a este Pedido</translation>
    </message>
</context>
<context>
    <name>station::EtiquetaCliente</name>
    <message>
        <source>O Layout de etiqueta (%1) parametrizado nos Parâmetros de Venda, está "Inativo"!</source>
        <translation>¡El Layout de etiqueta (%1) configurado en los Parámetros de Venta está "Inactivo"!</translation>
    </message>
    <message>
        <source>Falha na Impressão Etiqueta Cliente! Layout não encontrado. Verifique! </source>
        <translation>¡Falla en la Impresión de la Etiqueta del Cliente! Layout no encontrado. ¡Verifique! </translation>
    </message>
    <message>
        <source>Informe o NÚMERO DA ETIQUETA</source>
        <translation>Informe el NÚMERO DE LA ETIQUETA</translation>
    </message>
    <message>
        <source>Etiqueta não localizada! Não Foi expedida neste pedido. Verifique!</source>
        <translation>¡Etiqueta no encontrada! No fue expedida en este pedido. ¡Verifique!</translation>
    </message>
</context>
<context>
    <name>station::FaixaItem</name>
    <message>
        <source>Data produção deve ser igual ou maior que %1 !</source>
        <translation>¡La fecha de producción debe ser igual o posterior a %1!</translation>
    </message>
    <message>
        <source>Cliente com Restrição na Sefaz! Não é possível expedir este pedido!</source>
        <translation>¡Cliente con restricción en la Sefaz! ¡No es posible despachar este pedido!</translation>
    </message>
    <message>
        <source>Pedido Faturado. Impossível expedir !</source>
        <translation>Pedido facturado. ¡Imposible despachar!</translation>
    </message>
    <message>
        <source>O Pedido </source>
        <translation>El Pedido </translation>
    </message>
    <message>
        <source> foi liberado para faturamento.</source>
        <translation> fue liberado para facturación.</translation>
    </message>
    <message>
        <source>Será necessário voltar o pedido para expedição antes de expedir!</source>
        <translation>¡Será necesario devolver el pedido a despacho antes de despachar!</translation>
    </message>
</context>
<context>
    <name>station::GravarItemPedidoLote</name>
    <message>
        <source>A gravação da caixa não devolveu o item do pedido.</source>
        <translation>La grabación de la caja no devolvió el ítem del pedido.</translation>
    </message>
</context>
<context>
    <name>station::LimitesPeso</name>
    <message>
        <source>Verifique Cadastro de Produtos aba "Geral" - "Expedição", ou o Percentual de Tolerância nos Parâmetros de Vendas, aba "Expedição"</source>
        <translation>Verifique el Registro de Productos pestaña "General" - "Despacho", o el Porcentaje de Tolerancia en los Parámetros de Ventas, pestaña "Despacho"</translation>
    </message>
    <message>
        <source>O PESO MÍNIMO PARA ESTE PRODUTO É </source>
        <translation>EL PESO MÍNIMO PARA ESTE PRODUCTO ES </translation>
    </message>
    <message>
        <source> KG!</source>
        <translation> KG!</translation>
    </message>
    <message>
        <source>estipulado no cadastro de produtos!</source>
        <translation>¡estipulado en el registro de productos!</translation>
    </message>
    <message>
        <source>Produto com Peso Liquido abaixo do limite de </source>
        <translation>Producto con Peso Neto por debajo del límite de </translation>
    </message>
    <message>
        <source>Produto com Peso Bruto abaixo do limite de </source>
        <translation>Producto con Peso Bruto por debajo del límite de </translation>
    </message>
    <message>
        <source>Produto com Peso Liquido acima do limite de </source>
        <translation>Producto con Peso Neto por encima del límite de </translation>
    </message>
    <message>
        <source>Produto com Peso Bruto acima do limite de </source>
        <translation>Producto con Peso Bruto por encima del límite de </translation>
    </message>
    <message>
        <source>PESO INVÁLIDO !</source>
        <translation>¡PESO INVÁLIDO!</translation>
    </message>
    <message>
        <source>Acima do Limite de </source>
        <translation>Por encima del Límite de </translation>
    </message>
    <message>
        <source>Abaixo do Limite de </source>
        <translation>Por debajo del Límite de </translation>
    </message>
</context>
<context>
    <name>station::LocalizaEtiqueta</name>
    <message>
        <source>, Romaneio: </source>
        <translation>, Romaneo: </translation>
    </message>
    <message>
        <source> em: </source>
        <translation> el: </translation>
    </message>
    <message>
        <source>Caixa Estornada no dia </source>
        <translation>Caja revertida el día </translation>
    </message>
    <message>
        <source> por </source>
        <translation> por </translation>
    </message>
    <message>
        <source>Não é permitido enviar produtos do SIF %1 para o cliente %2!</source>
        <translation>¡No se permite enviar productos del SIF %1 al cliente %2!</translation>
    </message>
</context>
<context>
    <name>station::Peps</name>
    <message>
        <source>Etiqueta lida não atende o critério de PEPS.</source>
        <translation>La etiqueta leída no cumple el criterio PEPS.</translation>
    </message>
    <message>
        <source> Existem etiquetas produzidas com data de Validade mais antiga disponível no estoque.</source>
        <translation> Hay etiquetas con fecha de vencimiento más antigua disponibles en el stock.</translation>
    </message>
    <message>
        <source> Existem etiquetas produzidas com data de Produção mais antiga disponível no estoque.</source>
        <translation> Hay etiquetas con fecha de producción más antigua disponibles en el stock.</translation>
    </message>
    <message>
        <source>Alerta!</source>
        <translation>¡Alerta!</translation>
    </message>
    <message>
        <source>Esta etiqueta não pode ser expedida neste pedido!</source>
        <translation>¡Esta etiqueta no puede despacharse en este pedido!</translation>
    </message>
    <message>
        <source> A mesma encontra-se reservada para venda da campanha: </source>
        <translation> Está reservada para la venta de la campaña: </translation>
    </message>
</context>
<context>
    <name>station::PesagemEstacao</name>
    <message>
        <source>ATENÇÃO! Estação de Trabalho %1 não parametrizada. Verifique nos Parâmetros de Produção.</source>
        <translation>¡ATENCIÓN! Estación de Trabajo %1 no parametrizada. Verifique en los Parámetros de Producción.</translation>
    </message>
    <message>
        <source>A balança "%1" não tem uma porta serial na lista das balanças desta estação (posição %2 de %3). Verifique a porta da balança nos Parâmetros de Produção.</source>
        <translation>La balanza "%1" no tiene un puerto serie en la lista de balanzas de esta estación (posición %2 de %3). Verifique el puerto de la balanza en los Parámetros de Producción.</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada "%1" não existe ou está indisponível.</source>
        <translation>El puerto de comunicación parametrizado "%1" no existe o no está disponible.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação "%1</source>
        <translation>No fue posible abrir el puerto de comunicación "%1</translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>¡Atención! ¡Balanza no localizada! ¡Verifique que la Balanza esté encendida y conectada a la Estación de Trabajo!</translation>
    </message>
    <message>
        <source>Este terminal não está configurado para utilizar balança!</source>
        <translation>¡Este terminal no está configurado para usar balanza!</translation>
    </message>
    <message>
        <source>Este terminal está configurado para utilizar balança IP!</source>
        <translation>¡Este terminal está configurado para usar balanza IP!</translation>
    </message>
    <message>
        <source>Terminal não esta configurado para utilização de leitor !</source>
        <translation>¡Terminal no está configurado para usar lector!</translation>
    </message>
    <message>
        <source>É necessário cadastrar os lotes antes de dar início à Pesagem! </source>
        <translation>¡Es necesario registrar los lotes antes de iniciar el Pesaje! </translation>
    </message>
    <message>
        <source>É necessário configurar a porta do Leitor no Parâmetros de Produção! </source>
        <translation>¡Es necesario configurar el puerto del Lector en los Parámetros de Producción! </translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Carcaça</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Usuário sem permissão nas Linhas de Produção do Tipo Tendal! </source>
        <translation>¡Usuario sin permiso en las Líneas de Producción del Tipo Tendal! </translation>
    </message>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error en la Rutina de Pesaje Genérica. Error:</translation>
    </message>
    <message>
        <source>A expedição de caixas pesadas na balança ainda não está disponível nesta versão: nada foi gravado.</source>
        <translation>El despacho de cajas pesadas en la balanza aún no está disponible en esta versión: no se grabó nada.</translation>
    </message>
    <message>
        <source>Lote Inválido!</source>
        <translation>¡Lote Inválido!</translation>
    </message>
    <message>
        <source>Valor Tara (%1) não pode ser menor que zero!</source>
        <translation>¡El valor de la Tara (%1) no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>Produto Inexistente!</source>
        <translation>¡Producto Inexistente!</translation>
    </message>
</context>
<context>
    <name>station::ProcessarEtiqueta</name>
    <message>
        <source>Cliente com Restrição na Sefaz! Não é possível expedir este pedido!</source>
        <translation>¡Cliente con restricción en la Sefaz! ¡No es posible despachar este pedido!</translation>
    </message>
    <message>
        <source>Pedido Cancelado. Impossível expedir !</source>
        <translation>Pedido Cancelado. ¡Imposible despachar!</translation>
    </message>
    <message>
        <source>O Pedido %1 foi liberado para faturamento.</source>
        <translation>El Pedido %1 fue liberado para facturación.</translation>
    </message>
    <message>
        <source>Será necessário voltar o pedido para expedição antes de expedir!</source>
        <translation>¡Será necesario devolver el pedido a despacho antes de despachar!</translation>
    </message>
    <message>
        <source>É necessário habilitar a opção "Leitura de Pallets" !</source>
        <translation>¡Es necesario habilitar la opción "Leitura de Pallets"!</translation>
    </message>
    <message>
        <source>A expedição de produtos compostos e capotes pela leitura de etiquetas ainda não está disponível nesta versão: a caixa não foi expedida.</source>
        <translation>El despacho de productos compuestos y capotes por lectura de etiquetas aún no está disponible en esta versión: la caja no fue despachada.</translation>
    </message>
    <message>
        <source>A linha desse produto obriga a montagem de pallet!</source>
        <translation>¡La línea de este producto obliga a armar pallet!</translation>
    </message>
    <message>
        <source>Foi obtida a Etiqueta %1 porém ela não está Palletizada!</source>
        <translation>¡Se obtuvo la etiqueta %1 pero no está paletizada!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 não está Palletizada!</source>
        <translation>¡La etiqueta %1 no está paletizada!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 foi retirada do Pallet %2 e neste momento não está Palletizada!</source>
        <translation>¡La etiqueta %1 fue retirada del pallet %2 y en este momento no está paletizada!</translation>
    </message>
    <message>
        <source>A Etiqueta %1 pertence ao Pallet %2 desmontado!</source>
        <translation>¡La etiqueta %1 pertenece al pallet desmontado %2!</translation>
    </message>
    <message>
        <source>O estorno de caixas pela leitura de etiquetas ainda não está disponível nesta versão.</source>
        <translation>La reversión de cajas por lectura de etiquetas aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>A verificação do mercado de destino do item ainda não está disponível nesta versão: a caixa não foi expedida.</source>
        <translation>La verificación del mercado de destino del ítem aún no está disponible en esta versión: la caja no fue despachada.</translation>
    </message>
    <message>
        <source>Esta etiqueta não pertence a Recepção Física da Nota Entrada que está sendo devolvida!</source>
        <translation>¡Esta etiqueta no pertenece a la Recepción Física de la Nota de Entrada que se está devolviendo!</translation>
    </message>
    <message>
        <source>Atenção o pedido não esta fechado, varifique o Cadastro do Pedido!</source>
        <translation>Atención: el pedido no está cerrado, ¡verifique el registro del pedido!</translation>
    </message>
    <message>
        <source>O produto %1 - %2 não Pertence a este Pedido</source>
        <translation>El producto %1 - %2 no pertenece a este Pedido</translation>
    </message>
    <message>
        <source>Sistema de validação de Ordem de Venda está com problemas de parametrização!</source>
        <translation>¡El sistema de validación de Orden de Venta tiene problemas de parametrización!</translation>
    </message>
    <message>
        <source>Entre em contato com o suporte do sistema.</source>
        <translation>Contacte al soporte del sistema.</translation>
    </message>
    <message>
        <source>Parâmetro "Contrato Exportação" deve ser igual a "O"</source>
        <translation>El parámetro "Contrato Exportação" debe ser igual a "O"</translation>
    </message>
    <message>
        <source>Etiqueta não pode ser expedida pois pertence a Ordem de Venda %1</source>
        <translation>La etiqueta no puede ser despachada porque pertenece a la Orden de Venta %1</translation>
    </message>
    <message>
        <source>Etiqueta lida foi produzida SEM CONTRATO</source>
        <translation>Etiqueta leída fue producida SIN CONTRATO</translation>
    </message>
    <message>
        <source>Etiqueta lida foi produzida para a O.V. %1</source>
        <translation>Etiqueta leída fue producida para la O.V. %1</translation>
    </message>
    <message>
        <source>Etiqueta não pertence a Ordem Venda %1 - %2</source>
        <translation>La etiqueta no pertenece a la Orden de Venta %1 - %2</translation>
    </message>
    <message>
        <source>Critério de expedição usado no item é obsoleto! (Ordem de Produção)</source>
        <translation>¡El criterio de despacho usado en el ítem es obsoleto! (Orden de Producción)</translation>
    </message>
    <message>
        <source>Outras estações estão expedindo neste item ao mesmo tempo. Leia a caixa novamente.</source>
        <translation>Otras estaciones están despachando este ítem al mismo tiempo. Lea la caja nuevamente.</translation>
    </message>
    <message>
        <source>O item do pedido foi alterado por outra estação. Leia a caixa novamente.</source>
        <translation>El ítem del pedido fue modificado por otra estación. Lea la caja nuevamente.</translation>
    </message>
    <message>
        <source>Usuário não tem permissão para executar essa operação!</source>
        <translation>¡El usuario no tiene permiso para ejecutar esta operación!</translation>
    </message>
    <message>
        <source>Liberação de Carga Máxima</source>
        <translation>Liberación de Carga Máxima</translation>
    </message>
    <message>
        <source>Justificativa:</source>
        <translation>Justificación:</translation>
    </message>
    <message>
        <source>A caixa não pode ser expedida! A OP %1 está em processo de Análise Laboratorial [%2] para o destino %3 !</source>
        <translation>¡La caja no puede ser despachada! La OP %1 está en proceso de Análisis de Laboratorio [%2] para el destino %3 !</translation>
    </message>
    <message>
        <source>A caixa não pode ser expedida! A OP %1 não foi liberada na Análise Laboratorial [%2] para o destino %3 !</source>
        <translation>¡La caja no puede ser despachada! La OP %1 no fue liberada en el Análisis de Laboratorio [%2] para el destino %3 !</translation>
    </message>
    <message>
        <source>Este produto já foi expedido no Pedido: %1 !</source>
        <translation>¡Este producto ya fue despachado en el Pedido: %1 !</translation>
    </message>
    <message>
        <source>Atenção! Etiqueta pertence ao Almoxarifado de Terceiro %1 Utilize Categoria de Pedido configurada como "Retorno Beneficiamento para Terceiros"</source>
        <translation>¡Atención! La etiqueta pertenece al depósito de terceros %1. Utilice una categoría de pedido configurada como "Retorno Beneficiamento para Terceiros"</translation>
    </message>
    <message>
        <source>A caixa não pode ser expedida! Pertence ao Almoxarifado %1 da empresa %2 !</source>
        <translation>¡La caja no puede ser despachada! Pertenece al depósito %1 de la empresa %2 !</translation>
    </message>
    <message>
        <source>Não foi possivel expedir a caixa: %1. Pois existem caixas expedidas pelo arquivo de remessa armazenagem. Utilize a opção importação de caixas !</source>
        <translation>No fue posible despachar la caja: %1. Existen cajas despachadas por el archivo de remesa de almacenamiento. ¡Utilice la opción de importación de cajas!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida, o produto %1-%2 não está configurado para utilizar etiquetas!</source>
        <translation>¡Atención! Operación no permitida, ¡el producto %1-%2 no está configurado para utilizar etiquetas!</translation>
    </message>
    <message>
        <source>Para leitura de etiqueta de Rastreabilidade é necessário informar a opção Balança!</source>
        <translation>¡Para leer una etiqueta de Trazabilidad es necesario elegir la opción Balanza!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta etiqueta é de origem "Devolução" e a mesma encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!</source>
        <translation>¡Operación no permitida! ¡Esta etiqueta es de origen "Devolución" y está abierta! ¡Es necesario concluir la Devolución para dar salida a esta etiqueta!</translation>
    </message>
    <message>
        <source>Não é possível expedir este produto, ele foi produzido como "Sobra de Produção", só pode ser lido na Entrada da Desossa!</source>
        <translation>No es posible despachar este producto, fue producido como "Sobra de Producción", ¡solo puede ser leído en la Entrada del Deshuese!</translation>
    </message>
    <message>
        <source>Esta etiqueta está cancelada no sistema. Será necessário fazer o reprocessamento desta caixa!</source>
        <translation>Esta etiqueta está cancelada en el sistema. ¡Será necesario reprocesar esta caja!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: </source>
        <translation>¡Operación no permitida! La etiqueta se encuentra en el Depósito de Devolución: </translation>
    </message>
    <message>
        <source> É Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de Produção!</source>
        <translation> Es necesario finalizar el Control de Calidad para transferir esta etiqueta al Depósito de Producción!</translation>
    </message>
    <message>
        <source>Esta Etiqueta não pode ser expedida porque existe caixa com data de validade menor.</source>
        <translation>Esta etiqueta no puede ser despachada porque existe una caja con fecha de vencimiento menor.</translation>
    </message>
    <message>
        <source>Verifique a caixa %1 em %2 !</source>
        <translation>¡Verifique la caja %1 en %2 !</translation>
    </message>
    <message>
        <source>A caixa %1 em %2 foi produzida anteriormente. Verifique!</source>
        <translation>La caja %1 en %2 fue producida antes. ¡Verifique!</translation>
    </message>
    <message>
        <source>É Necessário informar o Modo de Embarque Balança, para Utilizar a Quebra Frio!</source>
        <translation>¡Es necesario elegir el Modo de Embarque Balanza para utilizar la Merma por Frío!</translation>
    </message>
    <message>
        <source>Produto não possui dias de validade!</source>
        <translation>¡El producto no tiene días de vencimiento!</translation>
    </message>
    <message>
        <source>Data Validade %1 atingiu o prazo de entrega %2 !</source>
        <translation>¡La fecha de vencimiento %1 alcanzó el plazo de entrega %2 !</translation>
    </message>
    <message>
        <source>Não é possível expedir esta etiqueta, pois a mesma não pertence ao </source>
        <translation>No es posible despachar esta etiqueta, porque no pertenece al </translation>
    </message>
    <message>
        <source>almoxarifado %1 do terceiro %2</source>
        <translation>depósito %1 del tercero %2</translation>
    </message>
    <message>
        <source>Esta etiqueta pertence a uma gancheira, desmonte a mesma ou informe a etiqueta da gancheira!</source>
        <translation>¡Esta etiqueta pertenece a una gancheira, desármela o informe la etiqueta de la gancheira!</translation>
    </message>
</context>
<context>
    <name>station::TF_ConfiguracaoPorta</name>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Velocidade (bits por segundo)</source>
        <translation>Velocidad (bits por segundo)</translation>
    </message>
    <message>
        <source>Bits de dados</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Bits de parada</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Paridade</source>
        <translation>Paridad</translation>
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
        <translation>Control de flujo</translation>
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
    <message>
        <source>Placa </source>
        <translation>Placa </translation>
    </message>
    <message>
        <source>Leitor serial: a porta %1 falhou (%2).</source>
        <translation>Lector serial: el puerto %1 falló (%2).</translation>
    </message>
    <message>
        <source>É necessário configurar a porta do Leitor no Parâmetros de Produção! </source>
        <translation>¡Es necesario configurar el puerto del Lector en los Parámetros de Producción! </translation>
    </message>
    <message>
        <source>Leitor serial: não foi possível abrir a porta %1 (%2).</source>
        <translation>Lector serial: no fue posible abrir el puerto %1 (%2).</translation>
    </message>
    <message>
        <source>Leitor serial na porta %1.</source>
        <translation>Lector serial en el puerto %1.</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>Enciende</translation>
    </message>
    <message>
        <source>Ativar - F6</source>
        <translation>Activar - F6</translation>
    </message>
    <message>
        <source>Pesagem Desativada</source>
        <translation>Pesaje Desactivado</translation>
    </message>
    <message>
        <source>Desliga</source>
        <translation>Apaga</translation>
    </message>
    <message>
        <source>Procurando a balança: %1</source>
        <translation>Buscando la balanza: %1</translation>
    </message>
    <message>
        <source>Porta da Balança</source>
        <translation>Puerto de la Balanza</translation>
    </message>
    <message>
        <source>Porta do Leitor</source>
        <translation>Puerto del Lector</translation>
    </message>
</context>
<context>
    <name>station::TF_ExpedicaoNovoDetalheImpressora</name>
    <message>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
</context>
<context>
    <name>station::TF_ExpedicaoNovoDetalheItens</name>
    <message>
        <source>Detalhes Itens Expedidos</source>
        <translation>Detalles de Ítems Despachados</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Número Caixa</source>
        <translation>Número Caja</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Código Barra</source>
        <translation>Código Barra</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Quantidade Total</source>
        <translation>Cantidad Total</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Peso Total</translation>
    </message>
    <message>
        <source>Peso Médio</source>
        <translation>Peso Medio</translation>
    </message>
    <message>
        <source>Peso Restante</source>
        <translation>Peso Restante</translation>
    </message>
    <message>
        <source>Quantidade Restante</source>
        <translation>Cantidad Restante</translation>
    </message>
</context>
<context>
    <name>station::TF_ExpedicaoNovoImprimeEtiquetaCliente</name>
    <message>
        <source>Impressão Etiquetas Cliente</source>
        <translation>Impresión de Etiquetas del Cliente</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Imprime a etiqueta do cliente</source>
        <translation>Imprime la etiqueta del cliente</translation>
    </message>
    <message>
        <source>&amp;Visualizar</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>Mostra a etiqueta como será impressa</source>
        <translation>Muestra la etiqueta como será impresa</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Cargar GRF</translation>
    </message>
    <message>
        <source>Envia imagens GRF para a impressora</source>
        <translation>Envía imágenes GRF a la impresora</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Número Etiqueta</source>
        <translation>Número Etiqueta</translation>
    </message>
    <message>
        <source>Qtde Etiqueta</source>
        <translation>Cant. Etiquetas</translation>
    </message>
    <message>
        <source>Prévia da etiqueta</source>
        <translation>Vista previa de la etiqueta</translation>
    </message>
    <message>
        <source>Informe o número da etiqueta para ver a etiqueta.</source>
        <translation>Informe el número de la etiqueta para ver la etiqueta.</translation>
    </message>
    <message>
        <source>A etiqueta do cliente não é impressa nesta leitura.</source>
        <translation>La etiqueta del cliente no se imprime en esta lectura.</translation>
    </message>
    <message>
        <source>O Comando SQL do layout %1 não retornou nenhuma etiqueta.</source>
        <translation>El Comando SQL del layout %1 no devolvió ninguna etiqueta.</translation>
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
    <name>ui::CondicaoFiltro</name>
    <message>
        <source>Funções não são permitidas no critério de seleção: %1</source>
        <translation>No se permiten funciones en el criterio de selección: %1</translation>
    </message>
    <message>
        <source>Campo desconhecido no critério de seleção: %1</source>
        <translation>Campo desconocido en el criterio de selección: %1</translation>
    </message>
    <message>
        <source>Comandos não são permitidos no critério de seleção: %1</source>
        <translation>No se permiten comandos en el criterio de selección: %1</translation>
    </message>
    <message>
        <source>Comentários não são permitidos no critério de seleção: %1</source>
        <translation>No se permiten comentarios en el criterio de selección: %1</translation>
    </message>
    <message>
        <source>O critério de seleção não pode conter ponto e vírgula.</source>
        <translation>El criterio de selección no puede contener punto y coma.</translation>
    </message>
    <message>
        <source>O critério de seleção não pode conter: %1</source>
        <translation>El criterio de selección no puede contener: %1</translation>
    </message>
    <message>
        <source>O critério de seleção está incompleto.</source>
        <translation>El criterio de selección está incompleto.</translation>
    </message>
    <message>
        <source>O critério de seleção está incompleto: %1</source>
        <translation>El criterio de selección está incompleto: %1</translation>
    </message>
    <message>
        <source>O critério de seleção não é válido perto de: %1</source>
        <translation>El criterio de selección no es válido cerca de: %1</translation>
    </message>
</context>
<context>
    <name>ui::DetailGridBase</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Não há registro para editar.</source>
        <translation>No hay registro para editar.</translation>
    </message>
    <message>
        <source>Usuário sem permissão para incluir registros.</source>
        <translation>Usuario sin permiso para incluir registros.</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
</context>
<context>
    <name>ui::JanelaBase</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Item de menu %1 não encontrado.</source>
        <translation>Elemento de menú %1 no encontrado.</translation>
    </message>
</context>
<context>
    <name>ui::Ordenacao</name>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Campo %1 no encontrado.</translation>
    </message>
    <message>
        <source>Esta coluna não pode ser ordenada.</source>
        <translation>Esta columna no se puede ordenar.</translation>
    </message>
</context>
<context>
    <name>ui::PesquisaPorColuna</name>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Selecione o campo da pesquisa.</source>
        <translation>Seleccione el campo de la búsqueda.</translation>
    </message>
</context>
<context>
    <name>ui::SqlEdit</name>
    <message>
        <source>Operador de pesquisa inválido: %1</source>
        <translation>Operador de búsqueda no válido: %1</translation>
    </message>
    <message>
        <source>O comando da pesquisa não tem os marcadores de condição.</source>
        <translation>El comando de búsqueda no tiene los marcadores de condición.</translation>
    </message>
</context>
<context>
    <name>ui::TF_DetailGrid2</name>
    <message>
        <source>Usuário sem permissão para excluir registros.</source>
        <translation>Usuario sin permiso para borrar registros.</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
</context>
<context>
    <name>ui::TF_DetailGrid5</name>
    <message>
        <source>Usuário sem permissão para excluir registros.</source>
        <translation>Usuario sin permiso para borrar registros.</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
</context>
<context>
    <name>ui::TF_EntryGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>Esta lista não tem dados para filtrar.</source>
        <translation>Esta lista no tiene datos para filtrar.</translation>
    </message>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Campo %1 no encontrado.</translation>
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
    <message>
        <source>&amp;Reconectar</source>
        <translation>&amp;Reconectar</translation>
    </message>
</context>
<context>
    <name>ui::TF_FiltroGlobal</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Diferente</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Menor o Igual</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Mayor o Igual</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Abre Paréntesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Cierra Paréntesis</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Agrega &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quita</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Clasificar por</translation>
    </message>
    <message>
        <source>Valor numérico inválido!</source>
        <translation>¡Valor numérico inválido!</translation>
    </message>
    <message>
        <source>Valor inválido!</source>
        <translation>¡Valor inválido!</translation>
    </message>
    <message>
        <source>Este campo não pode ser usado no filtro.</source>
        <translation>Este campo no puede usarse en el filtro.</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Valor igual a</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Diferente de</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Menor o igual a</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Mayor o igual a</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>¡Seleccione un campo disponible!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>¡Ningún campo fue seleccionado!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor Inicial</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor Final</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
    <message>
        <source>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.</source>
        <translation>Verifique si el CRITERIO DE SELECCIÓN no tiene errores.</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>¡Fecha Inválida!</translation>
    </message>
    <message>
        <source>Estilo válido : DD/MM/AAAA</source>
        <translation>Estilo válido : DD/MM/AAAA</translation>
    </message>
</context>
<context>
    <name>ui::TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para ejecutar la búsqueda</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>ui::TF_PesquisaMultiplaSelecao</name>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Coluna de resultado inválida: %1.</source>
        <translation>Columna de resultado inválida: %1.</translation>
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
<context>
    <name>ui::TF_Single_Form</name>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>ui::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>unattended</name>
    <message>
        <source>O peso desse produto ultrapassou o limite máximo! </source>
        <translation>¡El peso de este producto superó el límite máximo! </translation>
    </message>
    <message>
        <source>A quantidade desse produto ultrapassou o limite máximo! </source>
        <translation>¡La cantidad de este producto superó el límite máximo! </translation>
    </message>
    <message>
        <source>O peso desse produto atingiu o limite mínimo ! </source>
        <translation>¡El peso de este producto alcanzó el límite mínimo! </translation>
    </message>
    <message>
        <source>Este produto não pertence a este Pedido !</source>
        <translation>¡Este producto no pertenece a este Pedido!</translation>
    </message>
    <message>
        <source>A quantidade total desse produto já foi atingida !</source>
        <translation>¡La cantidad total de este producto ya fue alcanzada!</translation>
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
        <source>Peso da carga atingiu a Capacidade do veículo</source>
        <translation>El peso de la carga alcanzó la Capacidad del vehículo</translation>
    </message>
    <message>
        <source>O Arquivo importado possue erros !</source>
        <translation>¡El Archivo importado tiene errores!</translation>
    </message>
</context>
</TS>