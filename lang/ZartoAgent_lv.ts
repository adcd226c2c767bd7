<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Par ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Autortiesības (C) ZartoAgent izstrādātāji. Visas tiesības paturētas.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogs</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Notiek dublēšana… Lūdzu, neatvienojiet ierīci.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Pamatiestatījumi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Izrakstīties</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogs</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Notiek atjauninājumu meklēšana</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Apturēt</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogs</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Notiek atjauninājumu meklēšana</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Apturēt</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Pēdējoreiz pievienota</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Reģistrēta</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Atcelt reģistrāciju</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogs</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Tas var aizņemt kādu laiku. Lūdzu, uzgaidiet un neatvienojiet ierīci.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Notiek lejupielāde...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Ierīces atjauninājums</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programmatūra</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM kartes atjauninājums</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA kartes atjauninājums</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN kartes atjauninājums</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Pierakstīties</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-pasta adrese vai parole nav pareiza. Lūdzu, mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-pasta adrese</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Lūdzu, ievadiet derīgu e-pasta adresi.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Atcerēties mani</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Noklikšķinot uz pogas, jūs piekrītat &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;lietošanas noteikumiem &lt;/a&gt;un&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privātuma politikai &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Aizmirsāt paroli?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Kartes informācija</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vācija, Austrija un Šveice&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Kartes atjauninājums</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atjaunināt</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Pieejams atjauninājums]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>OSM datuma kods</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>TA datuma kods</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>IGN datuma kods</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Kartes nosaukums</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Grupas nosaukums</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Kartes nosaukums</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Izmērs</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Karšu krātuve (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Izgūst karšu datus...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Izgūt kartes</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Ierīce</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Teksta etiķete</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Reģistrācijas dati</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Dublēt</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atjaunot</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>sinhronizācija</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Skatīt manus datus</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sinhronizēt vēlreiz</translation>
    </message>
    <message>
        <source>test</source>
        <translation>tests</translation>
    </message>
</context>
<context>
    <name>MyDevVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versija</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Pārbaudīt
atjauninājumus</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Ierīce</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>ROM versija</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Programmatūras versija</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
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
        <translation>[Ierīces programmatūra ir aktuāla]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Laidiena piezīmes</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogs</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Pieejams jauns atjauninājums</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Laidiena piezīmes</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Pirms atjaunināšanas dublēt ierīci</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Vēlāk</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atjaunināt</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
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
        <translation>Ierīces dublēšana</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Dublēšana ir veiksmīgi pabeigta</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Dublēšana neizdevās. Lūdzu, pārliecinieties, vai ierīce %1 joprojām ir pievienota datoram. Ja problēma atkārtojas, sazinieties ar Vur atbalsta dienestu.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Ierīces atjaunošana</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Atjaunošana ir veiksmīgi pabeigta</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Atjaunošana neizdevās. Lūdzu, pārliecinieties, vai ierīce %1 joprojām ir pievienota datoram. Ja problēma atkārtojas, sazinieties ar Orbistan atbalsta dienestu.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Atjaunošana neizdevās. Lūdzu, pārliecinieties, vai ierīce %1 joprojām ir pievienota datoram. Ja problēma atkārtojas, sazinieties ar Vur atbalsta dienestu.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Ierīces reģistrācijas atcelšana</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Ierīces reģistrācija ir veiksmīgi atcelta.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Ierīces reģistrācija vēl nav atcelta.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Interneta savienojums</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Neizdevās izveidot savienojumu ar OrbistanZarto serveri. Lūdzu, pārbaudiet interneta savienojumu.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Neizdevās izveidot savienojumu ar VurShare serveri. Lūdzu, pārbaudiet interneta savienojumu.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atjauninājumi</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Ierīces programmatūra ir aktuāla.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Atjaunināšana neizdevās. Lūdzu, pārliecinieties, vai ierīce %1 joprojām ir pievienota datoram. Ja problēma atkārtojas, sazinieties ar %2 atbalsta dienestu.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Pievienotajā ierīcē nepietiek vietas. Lai pabeigtu atjaunināšanu, nepieciešami %1 MB.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Diskā %1 nepietiek vietas. Lai pabeigtu atjaunināšanu, nepieciešami %2 MB.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Atkopt</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Ierīce ir veiksmīgi atkopta.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Ierīcei vajadzēja restartēties. Ja tā nenotika, lūdzu, tagad atvienojiet ierīci, lai pabeigtu atjaunināšanu.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Atjaunināšana ir veiksmīga. Ierīcei vajadzēja restartēties. Ja tā nenotika, lūdzu, tagad atvienojiet ierīci, lai pabeigtu atjaunināšanu.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Bojāti dati</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Izdzēsiet bojāto vēsturi</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Šo ierakstu neizdevās apstrādāt, jo ierīcē ir nederīga informācija. Lai šis ziņojums vairs netiktu rādīts, izņemiet šo failu no ierīces.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Ierīcē nepietiek vietas.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Sinhronizācija nav pabeigta. Lūdzu, izdzēsiet daļu vēstures vai celiņu, lai atbrīvotu vietu.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Ierīces reģistrācija</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Ierīce ir veiksmīgi reģistrēta.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Pastāvīgi uzlabojot mūsu pakalpojumus, mēs atjauninām dažas no savām politikām. Sākot ar 2018. gada 25. maiju, mūsu tīmekļa vietnē ir publicēta pārskatītā privātuma politika. Lai turpinātu lietot ZartoAgent, jums ir jāpieņem līgums. Lai skatītu un pieņemtu līgumu, izpildiet norādījumus.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Par ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Izrakstīties</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Pierakstīties</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Atvērt OrbistanZarto vietni</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Atvērt VurShare vietni</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Atvērt ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Palaist startēšanas laikā</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Iziet no ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Visi dati ir veiksmīgi augšupielādēti pakalpojumā OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Visi dati ir veiksmīgi augšupielādēti pakalpojumā VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Noklikšķiniet šeit, lai pārbaudītu</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Pieejams jauns atjauninājums. Noklikšķiniet šeit, lai uzzinātu vairāk.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>pievienota</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Lai atceltu reģistrāciju, lūdzu, atvienojiet ierīci.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Vai tiešām vēlaties atcelt ierīces reģistrāciju?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Noņemt manu dublējumu, ja tāds ir.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-pasta adrese</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-pasta adrese vai parole nav pareiza. Lūdzu, mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Atcerēties mani</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>ir pievienota</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Reģistrēt</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Šī ierīce nav reģistrēta. Lūdzu, reģistrējiet ierīci, lai sinhronizētu vēsturi un celiņus ar OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Šī ierīce nav reģistrēta. Lūdzu, reģistrējiet ierīci, lai sinhronizētu vēsturi un celiņus ar VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Pievienotā ierīce nav saistīta ar pašreizējo kontu, taču jūs joprojām varat izmantot atjaunināšanas funkciju.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Reģistrācijas dati</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Dublējiet savus Zarto datus</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Ierīce</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Pieejams atjauninājums</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Laidiena piezīmes</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>NAV PIEVIENOTA NEVIENA IERĪCE</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Lūdzu, pievienojiet ierīci</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Atkopt ierīci</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Nevarat lietot ierīci? Neuztraucieties – noklikšķiniet uz pogas Atkopt, un mēs palīdzēsim to atkopt.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Veiksmīgi saglabāts</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>OrbistanZarto sinhronizācija</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>OrbistanZarto celiņi tiks automātiski sinhronizēti ar jūsu ierīci.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare sinhronizācija</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>VurShare celiņi tiks automātiski sinhronizēti ar jūsu ierīci.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Dzēst vēsturi</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Vai tiešām vēlaties dzēst no ierīces visus augšupielādētos vēstures datus?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Vai tiešām vēlaties pamest šo lapu, nesaglabājot izmaiņas?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Mana ierīce</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Karšu pārvaldība</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Maksas pakalpojums</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Kartes atjauninājums</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>OSM karte nodrošina datus par ceļiem ar segumu un bez tā.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>HERE karte nodrošina karšu datus ar adresēm.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>TA karte nodrošina karšu datus ar adresēm.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Instalēt/noņemt</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Visas kartes</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Manas kartes</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Karšu krātuve</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Izgūst karšu datus</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Notiek lejupielāde</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Izgūt kartes</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Dažus datus nevar augšupielādēt pakalpojumā OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Dažus datus nevar augšupielādēt pakalpojumā VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Izveidojiet savienojumu ar internetu, lai augšupielādētu savus datus pakalpojumā OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Izveidojiet savienojumu ar internetu, lai augšupielādētu savus datus pakalpojumā VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Skatīt manus datus</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Mēģināt vēlreiz</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sinhronizēt vēlreiz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Apturēt</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Notiek vēstures ierakstu augšupielāde: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Celiņu lejupielāde: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Segmentu lejupielāde</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Dublēt</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atjaunot</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Notiek dublēšana... Lūdzu, neatvienojiet ierīci.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Notiek atjaunošana... Lūdzu, neatvienojiet ierīci.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Tīmekļa pārlūks</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Neizdevās atvērt tīmekļa pārlūku. Lūdzu, atveriet šo adresi savā tīmekļa pārlūkā:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Notiek atjauninājumu meklēšana</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM kartes atjauninājums</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA kartes atjauninājums</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Valstu kartes atjauninājums</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Pamatkartes atjauninājums</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>HERE kartes atjauninājums</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN kartes atjauninājums</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Ierīces atjauninājums</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Tas var aizņemt dažas minūtes. Lūdzu, uzgaidiet un neatvienojiet ierīci.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programmatūra</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Notiek instalēšana</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>ZartoAgent atjauninājums (versija: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>ROM atjauninājums (versija: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Lejupielāde no pakalpojuma %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Notiek lejupielāde (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Notiek faila pārbaude (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Notiek instalēšana (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Pieejams atjauninājums]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Ierīces programmatūra ir aktuāla]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Instalēta</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Instalētās</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>neinstalētās</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Notiek lejupielāde (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Notiek faila pārbaude (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Pēdējoreiz pievienota: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Reģistrēta: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Pēdējais dublējums: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Pārbaudīt
atjauninājumus</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Pārbaudīt</translation>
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
        <translation>&lt;b&gt;ROM versija&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Programmatūras versija&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>ROM versija: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Reģistrācijas dati</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Vēsture</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Visa augšupielādētā vēsture tiks saglabāta ierīcē.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Visa augšupielādētā vēsture tiks dzēsta no ierīces.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Celiņi</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>VurShare celiņi tiks automātiski sinhronizēti ar jūsu ierīci.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare sinhronizācija</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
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
        <translation>Pārbaudīt atjauninājumus</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogs</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Laidiena piezīmes</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Vēlāk</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atjaunināt</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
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
