<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Acerca do ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>© Os programadores do ZartoAgent. Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Cópia de segurança em curso… Não desligue o dispositivo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Definições básicas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Terminar sessão</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>A procurar atualizações</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>A procurar atualizações</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Última ligação</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Registado em</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Anular registo</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Esta operação pode demorar algum tempo. Aguarde e não desligue o dispositivo</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>A transferir...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Atualização do dispositivo</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Atualização do mapa OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Atualização do mapa TA</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Atualização do mapa IGN</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>O endereço de e-mail e a palavra-passe estão incorretos. Tente novamente.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Introduza um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Lembrar-me</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Ao clicar no botão, aceita os &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;termos de utilização &lt;/a&gt;e&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; a política de privacidade &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Esqueceu-se da palavra-passe?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Informações do mapa</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alemanha, Áustria e Suíça&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Atualização de mapas</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Atualização disponível]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>Código de data OSM</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>Código de data TA</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>Código de data IGN</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Nome do mapa</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome do grupo</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Nome do mapa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Armazenamento de mapas (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>A obter mapas...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Obter mapas</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Dados de registo</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cópia de segurança</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>sincronização</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Ver os meus dados</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sincronizar novamente</translation>
    </message>
    <message>
        <source>test</source>
        <translation>Teste</translation>
    </message>
</context>
<context>
    <name>MyDevVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>Versão da ROM</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>[The software of device is up-to-date]</source>
        <translation>[O software do dispositivo está atualizado]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Nota de versão</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Nova atualização disponível</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notas de versão</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Fazer cópia de segurança do dispositivo antes de atualizar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Device backup</source>
        <translation>Cópia de segurança do dispositivo</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Cópia de segurança concluída com êxito</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>A cópia de segurança falhou. Certifique-se de que o seu %1 continua ligado ao computador. Se o problema persistir, contacte o suporte da Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Restauro do dispositivo</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Restaurado com êxito</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>O restauro falhou. Certifique-se de que o seu %1 continua ligado ao computador. Se o problema persistir, contacte o suporte da Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>O restauro falhou. Certifique-se de que o seu %1 continua ligado ao computador. Se o problema persistir, contacte o suporte da Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Anulação do registo do dispositivo</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>O registo do seu dispositivo foi anulado com êxito.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Ainda não foi possível anular o registo do seu dispositivo.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Ligação à Internet</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Não foi possível ligar ao servidor OrbistanZarto. Verifique a sua ligação à Internet.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Não foi possível ligar ao servidor VurShare. Verifique a sua ligação à Internet.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>O software do dispositivo está atualizado.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>A atualização falhou. Certifique-se de que o seu %1 continua ligado ao computador. Se o problema persistir, contacte o suporte da %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Espaço de memória insuficiente no dispositivo ligado. São necessários %1 MB para concluir as atualizações.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Espaço de memória insuficiente na unidade %1. São necessários %2 MB para concluir as atualizações.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Reparação concluída.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>O dispositivo já deve ter sido reiniciado. Caso contrário, desligue-o agora para concluir a atualização.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Atualização concluída. O dispositivo já deve ter sido reiniciado. Caso contrário, desligue-o agora para concluir a atualização.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Dados danificados</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Elimine o histórico danificado</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Não foi possível processar esta gravação porque o dispositivo contém informações inválidas. Para evitar esta mensagem, remova este ficheiro do dispositivo.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Espaço de memória insuficiente no dispositivo.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>A sincronização não está concluída. Elimine alguns itens do histórico ou percursos para libertar espaço de memória.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Registo do dispositivo</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>O seu dispositivo foi registado com êxito.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>No âmbito do nosso esforço contínuo para melhorar os nossos serviços, estamos a atualizar algumas das nossas políticas. Com efeitos a partir de 25 de maio de 2018, a Política de Privacidade revista está publicada no nosso website. Tem de aceitar o acordo para continuar a utilizar o ZartoAgent. Siga as instruções para ver e aceitar o acordo.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Acerca do ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Abrir o website OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Abrir o website VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Abrir o ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Executar no arranque</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Sair do ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Todos os dados foram carregados para o OrbistanZarto com êxito.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Todos os dados foram carregados para o VurShare com êxito.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Clique aqui para verificar</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Nova atualização disponível. Clique aqui para obter mais informações.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>ligado</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Desligue o dispositivo para anular o registo.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Tem a certeza de que pretende anular o registo do dispositivo?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Remover o meu ficheiro de cópia de segurança, se existir.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>O endereço de e-mail e a palavra-passe estão incorretos. Tente novamente.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Lembrar-me</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>está ligado</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registar</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Este dispositivo não está registado. Registe o dispositivo para sincronizar o histórico e os percursos com o OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Este dispositivo não está registado. Registe o dispositivo para sincronizar o histórico e os percursos com o VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>O dispositivo ligado não está associado à conta atual, mas pode continuar a utilizar a função de atualização.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Dados de registo</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Faça uma cópia de segurança dos seus dados Zarto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notas de versão</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>NENHUM DISPOSITIVO LIGADO</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Ligue o seu dispositivo</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Reparar o dispositivo</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Não consegue utilizar o dispositivo? Não se preocupe: clique no botão Reparar e ajudamos a repará-lo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Guardado com êxito</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Sincronização com o OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Os percursos do OrbistanZarto serão sincronizados automaticamente com o dispositivo.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sincronização com o VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Os percursos do VurShare serão sincronizados automaticamente com o dispositivo.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Eliminar histórico</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Tem a certeza de que pretende eliminar do dispositivo todos os dados do histórico já carregados?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Tem a certeza de que pretende sair desta página sem guardar as alterações?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>O meu dispositivo</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Gestão de mapas</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Serviço Premium</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Atualização de mapas</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>O mapa OSM fornece dados de estradas pavimentadas e não pavimentadas.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>O mapa HERE fornece dados cartográficos com moradas.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>O mapa TA fornece dados cartográficos com moradas.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Instalar/Remover</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Todos os mapas</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Os meus mapas</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Armazenamento de mapas</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>A obter mapas</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>A transferir</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Obter mapas</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Não foi possível carregar alguns dados para o OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Não foi possível carregar alguns dados para o VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Ligue-se à Internet para carregar os seus dados para o OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Ligue-se à Internet para carregar os seus dados para o VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Ver os meus dados</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sincronizar novamente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>A carregar itens do histórico: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>A transferir percursos: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>A transferir segmentos</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cópia de segurança</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Cópia de segurança em curso... Não desligue o dispositivo.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>A restaurar... Não desligue o dispositivo.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Navegador web</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Não foi possível abrir um navegador web. Abra este endereço no seu navegador:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>A procurar atualizações</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Atualização do mapa OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Atualização do mapa TA</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Atualização do mapa de países</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Atualização do mapa base</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Atualização do mapa HERE</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Atualização do mapa IGN</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Atualização do dispositivo</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Esta operação pode demorar alguns minutos. Aguarde e não desligue o dispositivo.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>A instalar</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>Atualização do ZartoAgent (versão: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>Atualização da ROM (versão: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>A transferir de %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>A transferir (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>A verificar o ficheiro (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>A instalar (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Atualização disponível]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[O software do dispositivo está atualizado]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Instalados</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>não instalados</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>A transferir (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>A verificar o ficheiro (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Última ligação: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Registado em: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Última cópia de segurança: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>%1%2/%3%2</source>
        <comment>a size done of a size in all: number, unit, number</comment>
        <translation>%1&#xa0;%2/%3&#xa0;%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;:%2</source>
        <comment>a map vendor and its date code</comment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a size: number and unit</comment>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;ROM version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Versão da ROM&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Versão do software&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>Versão da ROM: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Dados de registo</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Todo o histórico carregado será mantido no meu dispositivo.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Todo o histórico carregado será eliminado do meu dispositivo.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Percursos</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Os percursos do VurShare serão sincronizados automaticamente com o dispositivo.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sincronização com o VurShare</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>V10.10.10.10</source>
        <translation>V10.10.10.10</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notas de versão</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>VurAgentMainDialog</name>
    <message>
        <source> ZartoAgent </source>
        <translation> ZartoAgent </translation>
    </message>
</context>
</TS>
