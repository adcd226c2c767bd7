<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>ZartoAgenti teave</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Autoriõigus (C) ZartoAgenti arendajad. Kõik õigused kaitstud.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Varundamine on pooleli… Ärge ühendage seadet lahti.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Põhiseaded</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logi välja</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Uuenduste otsimine</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Peata</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Uuenduste otsimine</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Peata</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Viimati ühendatud</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Registreeritud</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Tühista registreering</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>See võib veidi aega võtta. Palun oodake ja ärge ühendage seadet lahti.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Allalaadimine...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Seadme uuendus</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Tarkvara</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM-kaardi uuendus</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA-kaardi uuendus</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN-kaardi uuendus</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logi sisse</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-posti aadress või parool on vale. Proovige uuesti.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-posti aadress</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Sisestage kehtiv e-posti aadress.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Jäta mind meelde</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Nupul klõpsates nõustute &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;kasutustingimuste &lt;/a&gt;ja&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privaatsuspoliitikaga &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Unustasite parooli?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Kaarditeave</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saksamaa, Austria ja Šveits&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Kaardi uuendus</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uuenda</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Uuendus saadaval]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>OSM-i kuupäevakood</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>TA kuupäevakood</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>IGN-i kuupäevakood</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Kaardi nimi</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Rühma nimi</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Kaardi nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Suurus</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Kaartide ruum (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Kaardiandmete toomine...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Too kaardid</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Seade</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstisilt</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registreerimisteave</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Varunda</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Taasta</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>sünkroonimine</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Kuva minu andmed</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sünkrooni uuesti</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
</context>
<context>
    <name>MyDevVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versioon</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Otsi uuendusi</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Seade</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>ROM-i versioon</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Tarkvara versioon</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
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
        <translation>[Seadme tarkvara on ajakohane]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Väljalaskemärkmed</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Uus uuendus saadaval</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Väljalaskemärkmed</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Varunda seade enne uuendamist</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Hiljem</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uuenda</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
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
        <translation>Seadme varundamine</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Varundamine õnnestus</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Varundamine nurjus. Veenduge, et %1 on endiselt arvutiga ühendatud. Kui probleem püsib, võtke ühendust Vuri klienditoega.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Seadme taastamine</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Taastamine õnnestus</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Taastamine nurjus. Veenduge, et %1 on endiselt arvutiga ühendatud. Kui probleem püsib, võtke ühendust Orbistani klienditoega.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Taastamine nurjus. Veenduge, et %1 on endiselt arvutiga ühendatud. Kui probleem püsib, võtke ühendust Vuri klienditoega.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Seadme registreerimise tühistamine</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Seadme registreerimine on tühistatud.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Seadme registreerimist pole veel tühistatud.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Internetiühendus</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>OrbistanZarto serveriga ei saanud ühendust. Kontrollige internetiühendust.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>VurShare&apos;i serveriga ei saanud ühendust. Kontrollige internetiühendust.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uuendused</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Seadme tarkvara on ajakohane.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Uuendamine nurjus. Veenduge, et %1 on endiselt arvutiga ühendatud. Kui probleem püsib, võtke ühendust ettevõtte %2 klienditoega.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Ühendatud seadmes pole piisavalt ruumi. Uuenduste lõpetamiseks on vaja %1 MB.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Kettal %1 pole piisavalt ruumi. Uuenduste lõpetamiseks on vaja %2 MB.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Paranda</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Seade on parandatud.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Seade peaks olema taaskäivitunud. Kui mitte, ühendage seade nüüd lahti, et uuendamine lõpule viia.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Uuendamine õnnestus. Seade peaks olema taaskäivitunud. Kui mitte, ühendage seade nüüd lahti, et uuendamine lõpule viia.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Rikutud andmed</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Kustuta rikutud ajalugu</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Salvestist ei saanud töödelda, sest seadmes on vigast teavet. Selle teate vältimiseks eemaldage fail seadmest.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Seadmes pole piisavalt ruumi.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Sünkroonimine pole lõpetatud. Ruumi vabastamiseks kustutage osa ajaloost või radadest.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Seadme registreerimine</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Seade on registreeritud.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Teenuste pideva täiustamise raames uuendame mõningaid oma põhimõtteid. Alates 25. maist 2018 on meie veebisaidil avaldatud uuendatud privaatsuspoliitika. ZartoAgenti kasutamise jätkamiseks peate lepinguga nõustuma. Lepingu vaatamiseks ja sellega nõustumiseks järgige juhiseid.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>ZartoAgenti teave</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logi välja</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logi sisse</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Ava OrbistanZarto veebisait</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Ava VurShare&apos;i veebisait</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Ava ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Käivita süsteemi käivitumisel</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Välju ZartoAgentist</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Kõik andmed on OrbistanZartosse üles laaditud.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Kõik andmed on VurShare&apos;i üles laaditud.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Kontrollimiseks klõpsake siin</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Uus uuendus saadaval. Lisateabe saamiseks klõpsake siin.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>ühendatud</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Registreerimise tühistamiseks ühendage seade lahti.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Kas soovite kindlasti seadme registreerimise tühistada?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Eemalda minu varukoopia, kui see on olemas.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-posti aadress</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-posti aadress või parool on vale. Proovige uuesti.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Jäta mind meelde</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>on ühendatud</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registreeri</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Seade pole registreeritud. Registreerige seade, et sünkroonida oma ajalugu ja rajad OrbistanZartoga.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Seade pole registreeritud. Registreerige seade, et sünkroonida oma ajalugu ja rajad VurShare&apos;iga.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Ühendatud seade pole praeguse kontoga seotud, kuid saate siiski kasutada uuendusfunktsiooni.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registreerimisteave</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Varundage oma Zarto andmed</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Seade</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Uuendus saadaval</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Väljalaskemärkmed</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>ÜHTKI SEADET POLE ÜHENDATUD</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Ühendage seade</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Parandage seade</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Seade ei tööta? Pole muret – klõpsake nuppu Paranda ja me aitame selle korda teha.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Salvestatud</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>OrbistanZarto sünkroonimine</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>OrbistanZarto rajad sünkroonitakse seadmega automaatselt.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare&apos;i sünkroonimine</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>VurShare&apos;i rajad sünkroonitakse seadmega automaatselt.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Kustuta ajalugu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Kas soovite kindlasti kustutada seadmest kõik üles laaditud ajaloo andmed?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Kas soovite kindlasti lahkuda lehelt muudatusi salvestamata?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Minu seade</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Kaartide haldus</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Lisatasuline teenus</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Kaardi uuendus</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>OSM-kaart sisaldab sillutatud ja sillutamata teede andmeid.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>HERE-kaart sisaldab aadressidega kaardiandmeid.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>TA-kaart sisaldab aadressidega kaardiandmeid.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Installi/eemalda</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Kõik kaardid</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Minu kaardid</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Kaartide ruum</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Kaardiandmete toomine</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Allalaadimine</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Too kaardid</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Osa andmeid ei saa OrbistanZartosse üles laadida.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Osa andmeid ei saa VurShare&apos;i üles laadida.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Andmete OrbistanZartosse üleslaadimiseks looge internetiühendus.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Andmete VurShare&apos;i üleslaadimiseks looge internetiühendus.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Kuva minu andmed</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sünkrooni uuesti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Peata</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Ajalookirjete üleslaadimine: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Radade allalaadimine: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Segmentide allalaadimine</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Varunda</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Taasta</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Varundamine on pooleli... Ärge ühendage seadet lahti.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Taastamine... Ärge ühendage seadet lahti.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Veebibrauser</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Veebibrauserit ei saanud avada. Avage see aadress oma veebibrauseris:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Uuenduste otsimine</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM-kaardi uuendus</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA-kaardi uuendus</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Riikide kaardi uuendus</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Baaskaardi uuendus</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>HERE-kaardi uuendus</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN-kaardi uuendus</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Seadme uuendus</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>See võib võtta mõne minuti. Palun oodake ja ärge ühendage seadet lahti.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Tarkvara</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installimine</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>ZartoAgenti uuendus (versioon: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>ROM-i uuendus (versioon: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Allalaadimine teenusest %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Allalaadimine (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Faili kontrollimine (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Installimine (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Uuendus saadaval]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Seadme tarkvara on ajakohane]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Installitud</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Installitud</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>pole installitud</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Allalaadimine (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Faili kontrollimine (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Viimati ühendatud: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Registreeritud: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Viimane varukoopia: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Otsi uuendusi</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Otsi uuendusi</translation>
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
        <translation>&lt;b&gt;ROM-i versioon&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Tarkvara versioon&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>ROM-i versioon: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registreerimisteave</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ajalugu</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Kogu üles laaditud ajalugu jäetakse seadmesse.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Kogu üles laaditud ajalugu kustutatakse seadmest.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Rajad</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>VurShare&apos;i rajad sünkroonitakse seadmega automaatselt.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare&apos;i sünkroonimine</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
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
        <translation>Otsi uuendusi</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Väljalaskemärkmed</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Hiljem</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uuenda</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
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
