<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Quant a ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>© Els desenvolupadors de ZartoAgent. Tots els drets reservats.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Diàleg</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>S&apos;està fent la còpia de seguretat… No desconnecteu el dispositiu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Configuració bàsica</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Llengua</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Tanca la sessió</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diàleg</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>S&apos;estan cercant actualitzacions</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Atura</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diàleg</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>S&apos;estan cercant actualitzacions</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Atura</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Última connexió</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Data de registre</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Anul·la el registre</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diàleg</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Pot trigar una estona. Espereu i no desconnecteu el dispositiu</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>S&apos;està baixant...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Actualització del dispositiu</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programari</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Actualització del mapa OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Actualització del mapa TA</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Actualització del mapa IGN</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inicia la sessió</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>L&apos;adreça electrònica i la contrasenya no són correctes. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Adreça electrònica</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Introduïu una adreça electrònica vàlida.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contrasenya</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recorda&apos;m</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>En fer clic al botó, accepteu les &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;condicions d&apos;ús &lt;/a&gt;i&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; la política de privadesa &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Heu oblidat la contrasenya?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Informació del mapa</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alemanya, Àustria i Suïssa&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Actualització de mapes</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualitza</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Actualització disponible]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>Codi de data OSM</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>Codi de data TA</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>Codi de data IGN</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Nom del mapa</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom del grup</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Nom del mapa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Mida</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Emmagatzematge de mapes (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Obtenció de mapes...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Obtén els mapes</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositiu</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informació del registre</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Còpia de seguretat</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaura</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>sincronització</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Mostra les meves dades</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Torna a sincronitzar</translation>
    </message>
    <message>
        <source>test</source>
        <translation>Prova</translation>
    </message>
</context>
<context>
    <name>MyDevVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versió</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca
actualitzacions</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositiu</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>Versió de la ROM</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versió del programari</translation>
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
        <translation>[El programari del dispositiu està actualitzat]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Nota de la versió</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diàleg</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Hi ha una actualització nova</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de la versió</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Fes una còpia de seguretat del dispositiu abans d&apos;actualitzar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Més tard</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualitza</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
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
        <translation>Còpia de seguretat del dispositiu</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>La còpia de seguretat s&apos;ha completat correctament</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Ha fallat la còpia de seguretat. Assegureu-vos que el vostre %1 encara està connectat a l&apos;ordinador. Si el problema continua, contacteu amb el servei d&apos;assistència de Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Restauració del dispositiu</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>S&apos;ha restaurat correctament</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Ha fallat la restauració. Assegureu-vos que el vostre %1 encara està connectat a l&apos;ordinador. Si el problema continua, contacteu amb el servei d&apos;assistència d&apos;Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Ha fallat la restauració. Assegureu-vos que el vostre %1 encara està connectat a l&apos;ordinador. Si el problema continua, contacteu amb el servei d&apos;assistència de Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Anul·lació del registre del dispositiu</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>S&apos;ha anul·lat correctament el registre del dispositiu.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Encara no s&apos;ha pogut anul·lar el registre del dispositiu.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Connexió a Internet</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>No s&apos;ha pogut connectar al servidor d&apos;OrbistanZarto. Comproveu la connexió a Internet.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>No s&apos;ha pogut connectar al servidor de VurShare. Comproveu la connexió a Internet.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualitzacions</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>El programari del dispositiu està actualitzat.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Ha fallat l&apos;actualització. Assegureu-vos que el vostre %1 encara està connectat a l&apos;ordinador. Si el problema continua, contacteu amb el servei d&apos;assistència de %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>No hi ha prou espai de memòria al dispositiu connectat. Calen %1 MB per completar les actualitzacions.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>No hi ha prou espai de memòria a la unitat %1. Calen %2 MB per completar les actualitzacions.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Repara</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>S&apos;ha reparat correctament.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>El dispositiu s&apos;hauria d&apos;haver reiniciat. Si no és així, desconnecteu-lo ara per completar l&apos;actualització.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>L&apos;actualització s&apos;ha fet correctament. El dispositiu s&apos;hauria d&apos;haver reiniciat. Si no és així, desconnecteu-lo ara per completar l&apos;actualització.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Dades malmeses</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Suprimeix l&apos;historial malmès</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>No s&apos;ha pogut processar aquest enregistrament perquè el dispositiu conté informació no vàlida. Per evitar aquest missatge, suprimiu aquest fitxer del dispositiu.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>No hi ha prou espai de memòria al dispositiu.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>La sincronització no s&apos;ha completat. Suprimiu elements de l&apos;historial o recorreguts per alliberar espai de memòria.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Registre del dispositiu</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>El dispositiu s&apos;ha registrat correctament.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Com a part del nostre esforç continu per millorar els nostres serveis, estem actualitzant algunes de les nostres polítiques. Amb efecte a partir del 25 de maig de 2018, la política de privadesa revisada està publicada al nostre lloc web. Heu d&apos;acceptar l&apos;acord per continuar utilitzant ZartoAgent. Seguiu les indicacions per veure i acceptar l&apos;acord.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Quant a ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Tanca la sessió</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inicia la sessió</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Obre el lloc web d&apos;OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Obre el lloc web de VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Obre ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Executa en iniciar el sistema</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Surt de ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Totes les dades s&apos;han pujat correctament a OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Totes les dades s&apos;han pujat correctament a VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Feu clic aquí per comprovar-ho</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Hi ha una actualització nova. Feu clic aquí per obtenir més informació.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connectat</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Desconnecteu el dispositiu per anul·lar-ne el registre.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Segur que voleu anul·lar el registre del dispositiu?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Suprimeix el meu fitxer de còpia de seguretat, si n&apos;hi ha.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Adreça electrònica</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contrasenya</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>L&apos;adreça electrònica i la contrasenya no són correctes. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recorda&apos;m</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>està connectat</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Aquest dispositiu no està registrat. Registreu el dispositiu per sincronitzar l&apos;historial i els recorreguts amb OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Aquest dispositiu no està registrat. Registreu el dispositiu per sincronitzar l&apos;historial i els recorreguts amb VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>El dispositiu connectat no està vinculat al compte actual, però podeu continuar utilitzant la funció d&apos;actualització.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informació del registre</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Feu una còpia de seguretat de les dades de Zarto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositiu</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualització disponible</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de la versió</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>NO HI HA CAP DISPOSITIU CONNECTAT</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Connecteu el dispositiu</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Repara el dispositiu</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>No podeu utilitzar el dispositiu? No us preocupeu: feu clic al botó Repara i us ajudarem a reparar-lo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>S&apos;ha desat correctament</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Sincronització amb OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Els recorreguts d&apos;OrbistanZarto se sincronitzaran automàticament amb el dispositiu.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sincronització amb VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Els recorreguts de VurShare se sincronitzaran automàticament amb el dispositiu.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Suprimeix l&apos;historial</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Segur que voleu suprimir del dispositiu totes les dades de l&apos;historial ja pujades?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Segur que voleu sortir d&apos;aquesta pàgina sense desar els canvis?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>El meu dispositiu</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Gestió de mapes</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Servei prèmium</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Actualització de mapes</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>El mapa OSM ofereix dades de carreteres asfaltades i sense asfaltar.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>El mapa HERE ofereix dades cartogràfiques amb adreces.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>El mapa TA ofereix dades cartogràfiques amb adreces.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Instal·la/Suprimeix</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Tots els mapes</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Els meus mapes</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Emmagatzematge de mapes</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Obtenció de mapes</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>S&apos;està baixant</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Obtén els mapes</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>No s&apos;han pogut pujar algunes dades a OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>No s&apos;han pogut pujar algunes dades a VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Connecteu-vos a Internet per pujar les dades a OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Connecteu-vos a Internet per pujar les dades a VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Mostra les meves dades</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Torna-ho a provar</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Torna a sincronitzar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Atura</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>S&apos;estan pujant elements de l&apos;historial: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Baixada de recorreguts: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Baixada de segments</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Còpia de seguretat</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaura</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>S&apos;està fent la còpia de seguretat... No desconnecteu el dispositiu.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>S&apos;està restaurant... No desconnecteu el dispositiu.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Navegador web</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>No s&apos;ha pogut obrir cap navegador web. Obriu aquesta adreça al navegador:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>S&apos;estan cercant actualitzacions</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Actualització del mapa OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Actualització del mapa TA</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Actualització del mapa de països</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Actualització del mapa base</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Actualització del mapa HERE</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Actualització del mapa IGN</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Actualització del dispositiu</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Pot trigar uns minuts. Espereu i no desconnecteu el dispositiu.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programari</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>S&apos;està instal·lant</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>Actualització de ZartoAgent (versió: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>Actualització de la ROM (versió: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Baixada des de %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>S&apos;està baixant (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>S&apos;està comprovant el fitxer (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>S&apos;està instal·lant (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Actualització disponible]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[El programari del dispositiu està actualitzat]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Instal·lat</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Instal·lat</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>no instal·lat</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>S&apos;està baixant (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>S&apos;està comprovant el fitxer (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Última connexió: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Data de registre: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Última còpia de seguretat: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Cerca
actualitzacions</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Cerca</translation>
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
        <translation>&lt;b&gt;Versió de la ROM&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Versió del programari&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>Versió de la ROM: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informació del registre</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Tot l&apos;historial pujat es conservarà al meu dispositiu.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Tot l&apos;historial pujat se suprimirà del meu dispositiu.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Recorreguts</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Els recorreguts de VurShare se sincronitzaran automàticament amb el dispositiu.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sincronització amb VurShare</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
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
        <translation>Cerca actualitzacions</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diàleg</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de la versió</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Més tard</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualitza</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulari</translation>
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
