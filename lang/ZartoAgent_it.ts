<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Informazioni su ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) Gli sviluppatori di ZartoAgent. Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Backup in corso… Non scollegare il dispositivo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Impostazioni di base</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Disconnetti</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Ricerca aggiornamenti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Ricerca aggiornamenti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Ultima connessione</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Data di registrazione</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Annulla registrazione</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>L&apos;operazione può richiedere qualche minuto: attendere e non scollegare il dispositivo</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Aggiornamento dispositivo</translation>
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
        <translation>Aggiornamento mappa OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Aggiornamento mappa TA</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Aggiornamento mappa IGN</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>L&apos;indirizzo e-mail e la password non sono corretti. Riprovare.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Inserire un indirizzo e-mail valido.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Facendo clic sul pulsante, si accettano i &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;termini di utilizzo &lt;/a&gt;e&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; l&apos;informativa sulla privacy &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Password dimenticata?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Informazioni sulla mappa</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germania, Austria e Svizzera&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Aggiornamento mappe</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Aggiornamento disponibile]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>Codice data OSM</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>Codice data TA</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>Codice data IGN</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Nome mappa</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome gruppo</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Nome mappa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Spazio</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Memoria mappe (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Recupero mappe...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Recupera mappe</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Dati di registrazione</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>sincronizzazione</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Visualizza i miei dati</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sincronizza di nuovo</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>Versione ROM</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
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
        <translation>[Il software del dispositivo è aggiornato]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Nota di rilascio</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Nuovo aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Esegui il backup del dispositivo prima dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Backup dispositivo</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Backup completato</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Backup non riuscito. Assicurarsi che il dispositivo %1 sia ancora collegato al computer. Se il problema persiste, contattare l&apos;assistenza Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Ripristino dispositivo</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Ripristino completato</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Ripristino non riuscito. Assicurarsi che il dispositivo %1 sia ancora collegato al computer. Se il problema persiste, contattare l&apos;assistenza Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Ripristino non riuscito. Assicurarsi che il dispositivo %1 sia ancora collegato al computer. Se il problema persiste, contattare l&apos;assistenza Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Annullamento registrazione dispositivo</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>La registrazione del dispositivo è stata annullata.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Non è stato ancora possibile annullare la registrazione del dispositivo.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Connessione Internet</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Impossibile connettersi al server OrbistanZarto. Verificare la connessione Internet.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Impossibile connettersi al server VurShare. Verificare la connessione Internet.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Il software del dispositivo è aggiornato.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Aggiornamento non riuscito. Assicurarsi che il dispositivo %1 sia ancora collegato al computer. Se il problema persiste, contattare l&apos;assistenza %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Spazio di memoria insufficiente sul dispositivo collegato. Per completare gli aggiornamenti sono necessari %1 MB.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Spazio di memoria insufficiente sull&apos;unità %1. Per completare gli aggiornamenti sono necessari %2 MB.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Riparazione completata.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Il dispositivo dovrebbe essere stato riavviato. In caso contrario, scollegarlo ora per completare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Aggiornamento completato. Il dispositivo dovrebbe essere stato riavviato. In caso contrario, scollegarlo ora per completare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Dati danneggiati</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Elimina la cronologia danneggiata</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Impossibile elaborare questa registrazione perché il dispositivo contiene informazioni non valide. Per non visualizzare più questo messaggio, rimuovere il file dal dispositivo.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Spazio di memoria insufficiente sul dispositivo.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>La sincronizzazione non è completa. Eliminare alcuni elementi della cronologia o dei percorsi per liberare spazio.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Registrazione dispositivo</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Il dispositivo è stato registrato.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Nell&apos;ambito del nostro costante impegno per migliorare i servizi, stiamo aggiornando alcune delle nostre politiche. Dal 25 maggio 2018 l&apos;informativa sulla privacy aggiornata è pubblicata sul nostro sito web. Per continuare a usare ZartoAgent è necessario accettare l&apos;accordo. Seguire le istruzioni per visualizzare e accettare l&apos;accordo.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Informazioni su ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Apri il sito web OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Apri il sito web VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Apri ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Esegui all&apos;avvio</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Esci da ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Tutti i dati sono stati caricati su OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Tutti i dati sono stati caricati su VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Fare clic qui per verificare</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Nuovo aggiornamento disponibile. Fare clic qui per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>collegato</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Scollegare il dispositivo per annullarne la registrazione.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Annullare la registrazione del dispositivo?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Rimuovi il mio file di backup, se presente.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>L&apos;indirizzo e-mail e la password non sono corretti. Riprovare.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>è collegato</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Questo dispositivo non è registrato. Registrare il dispositivo per sincronizzare cronologia e percorsi con OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Questo dispositivo non è registrato. Registrare il dispositivo per sincronizzare cronologia e percorsi con VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Il dispositivo collegato non è associato all&apos;account corrente, ma è comunque possibile usare la funzione di aggiornamento.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Dati di registrazione</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Esegui il backup dei dati Zarto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>NESSUN DISPOSITIVO COLLEGATO</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Collegare il dispositivo</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Ripara il dispositivo</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Il dispositivo non funziona? Nessun problema: con il pulsante Ripara è possibile ripararlo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Salvataggio completato</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Sincronizzazione con OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>I percorsi su OrbistanZarto verranno sincronizzati automaticamente con il dispositivo.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sincronizzazione con VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>I percorsi su VurShare verranno sincronizzati automaticamente con il dispositivo.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Elimina cronologia</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Eliminare dal dispositivo tutti i dati della cronologia già caricati?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Uscire da questa pagina senza salvare le modifiche?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Il mio dispositivo</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Gestione mappe</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Servizio Premium</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Aggiornamento mappe</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>La mappa OSM fornisce dati su strade asfaltate e sterrate.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>La mappa HERE fornisce dati cartografici con indirizzi.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>La mappa TA fornisce dati cartografici con indirizzi.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Installa/Rimuovi</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Tutte le mappe</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Le mie mappe</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Memoria mappe</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Recupero mappe</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Recupera mappe</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Non è stato possibile caricare alcuni dati su OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Non è stato possibile caricare alcuni dati su VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Connettersi a Internet per caricare i dati su OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Connettersi a Internet per caricare i dati su VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Visualizza i miei dati</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sincronizza di nuovo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Caricamento degli elementi della cronologia: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Percorsi in download: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Segmenti in download</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Backup in corso... Non scollegare il dispositivo.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Ripristino in corso... Non scollegare il dispositivo.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Browser web</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Impossibile aprire un browser web. Aprire questo indirizzo nel browser:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Ricerca aggiornamenti</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Aggiornamento mappa OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Aggiornamento mappa TA</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Aggiornamento mappa dei paesi</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Aggiornamento mappa di base</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Aggiornamento mappa HERE</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Aggiornamento mappa IGN</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Aggiornamento dispositivo</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>L&apos;operazione può richiedere alcuni minuti: attendere e non scollegare il dispositivo.</translation>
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
        <translation>Installazione</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>Aggiornamento di ZartoAgent (versione: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>Aggiornamento ROM (versione: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Download da %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Download in corso (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Verifica file (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Installazione (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Aggiornamento disponibile]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Il software del dispositivo è aggiornato]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Installata</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Installate</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>non installate</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Download in corso (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Verifica file (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Ultima connessione: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Data di registrazione: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Ultimo backup: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Cerca aggiornamenti</translation>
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
        <translation>&lt;b&gt;Versione ROM&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Versione software&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>Versione ROM: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Dati di registrazione</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Tutta la cronologia caricata verrà conservata sul dispositivo.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Tutta la cronologia caricata verrà eliminata dal dispositivo.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>I percorsi su VurShare verranno sincronizzati automaticamente con il dispositivo.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sincronizzazione con VurShare</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Cerca aggiornamenti</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
