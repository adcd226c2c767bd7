<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>O programu ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) Razvijalci programa ZartoAgent. Vse pravice pridržane.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Pogovorno okno</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Varnostno kopiranje poteka … Ne odklopite naprave.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Osnovne nastavitve</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odjava</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Pogovorno okno</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Iskanje posodobitev</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Pogovorno okno</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Iskanje posodobitev</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Nazadnje povezano</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Registrirano</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Prekliči registracijo</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Pogovorno okno</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>To lahko traja nekaj časa. Počakajte in ne odklopite naprave.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Prenašanje ...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Posodobitev naprave</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programska oprema</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Posodobitev zemljevida OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Posodobitev zemljevida TA</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Posodobitev zemljevida IGN</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-poštni naslov ali geslo ni pravilno. Poskusite znova.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-poštni naslov</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Vnesite veljaven e-poštni naslov.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapomni si me</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>S klikom na gumb se strinjate s &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;pogoji uporabe &lt;/a&gt;in&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; pravilnikom o zasebnosti &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Ste pozabili geslo?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Podatki o zemljevidu</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nemčija, Avstrija in Švica&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Posodobitev zemljevida</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Posodobi</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Na voljo je posodobitev]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>Datumska koda OSM</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>Datumska koda TA</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>Datumska koda IGN</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Ime zemljevida</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Ime skupine</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Ime zemljevida</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Prostor za zemljevide (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Pridobivanje podatkov ...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Pridobi zemljevide</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Naprava</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Besedilna oznaka</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Podatki o registraciji</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Varnostno kopiraj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>sinhronizacija</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Prikaži moje podatke</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Znova sinhroniziraj</translation>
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
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Različica</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Poišči posodobitve</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Naprava</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>Različica ROM</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Različica programske opreme</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Zemljevid</translation>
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
        <translation>[V napravi je najnovejša programska oprema]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Opombe ob izdaji</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Pogovorno okno</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Na voljo je nova posodobitev</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Opombe ob izdaji</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Pred posodobitvijo varnostno kopiraj napravo</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Pozneje</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Posodobi</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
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
        <translation>Varnostna kopija naprave</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Varnostno kopiranje je uspešno končano</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Varnostno kopiranje ni uspelo. Preverite, ali je naprava %1 še vedno povezana z računalnikom. Če se težava ponavlja, se obrnite na podporo Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Obnovitev naprave</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Obnovitev je uspela</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Obnovitev ni uspela. Preverite, ali je naprava %1 še vedno povezana z računalnikom. Če se težava ponavlja, se obrnite na podporo Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Obnovitev ni uspela. Preverite, ali je naprava %1 še vedno povezana z računalnikom. Če se težava ponavlja, se obrnite na podporo Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Preklic registracije naprave</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Registracija naprave je uspešno preklicana.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Registracija naprave še ni preklicana.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Internetna povezava</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Povezava s strežnikom OrbistanZarto ni uspela. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Povezava s strežnikom VurShare ni uspela. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Posodobitve</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>V napravi je najnovejša programska oprema.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Posodobitev ni uspela. Preverite, ali je naprava %1 še vedno povezana z računalnikom. Če se težava ponavlja, se obrnite na podporo %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>V povezani napravi ni dovolj prostora. Za dokončanje posodobitev je potrebnih %1 MB.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Na pogonu %1 ni dovolj prostora. Za dokončanje posodobitev je potrebnih %2 MB.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Popravi</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Naprava je uspešno popravljena.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Naprava bi se morala znova zagnati. Če se ni, zdaj odklopite napravo, da dokončate posodobitev.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Posodobitev je uspela. Naprava bi se morala znova zagnati. Če se ni, zdaj odklopite napravo, da dokončate posodobitev.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Poškodovani podatki</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Izbrišite poškodovano zgodovino</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Tega posnetka ni mogoče obdelati, ker naprava vsebuje neveljavne podatke. Če se želite izogniti temu sporočilu, odstranite datoteko iz naprave.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>V napravi ni dovolj prostora.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Sinhronizacija ni dokončana. Izbrišite nekaj zgodovine ali sledi, da sprostite prostor.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Registracija naprave</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Naprava je uspešno registrirana.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>V okviru stalnega izboljševanja naših storitev posodabljamo nekatere pravilnike. Od 25. maja 2018 je na našem spletnem mestu objavljen prenovljen pravilnik o zasebnosti. Če želite še naprej uporabljati ZartoAgent, morate sprejeti pogodbo. Sledite navodilom, da si pogodbo ogledate in jo sprejmete.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>O programu ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Odpri spletno mesto OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Odpri spletno mesto VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Odpri ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Zaženi ob zagonu</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Zapri ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Vsi podatki so bili uspešno naloženi v OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Vsi podatki so bili uspešno naloženi v VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Kliknite tukaj za preverjanje</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Na voljo je nova posodobitev. Za več informacij kliknite tukaj.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>(povezana)</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Za preklic registracije odklopite napravo.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Ali res želite preklicati registracijo naprave?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Odstrani mojo varnostno kopijo, če obstaja.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-poštni naslov</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-poštni naslov ali geslo ni pravilno. Poskusite znova.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapomni si me</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>je povezana</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registriraj</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Ta naprava ni registrirana. Registrirajte napravo, da se bodo zgodovina in sledi sinhronizirale z OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Ta naprava ni registrirana. Registrirajte napravo, da se bodo zgodovina in sledi sinhronizirale z VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Povezana naprava ni vezana na trenutni račun, vendar lahko še vedno uporabljate funkcijo posodabljanja.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Podatki o registraciji</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Varnostno kopirajte svoje podatke Zarto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Naprava</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Na voljo je posodobitev</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Opombe ob izdaji</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>NOBENA NAPRAVA NI POVEZANA</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Povežite napravo</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Popravilo naprave</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Naprave ne morete uporabljati? Brez skrbi – kliknite gumb Popravi in pomagali vam jo bomo popraviti.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Uspešno shranjeno</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Sinhronizacija z OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Sledi v OrbistanZarto se bodo samodejno sinhronizirale z vašo napravo.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sinhronizacija z VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Sledi v VurShare se bodo samodejno sinhronizirale z vašo napravo.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Izbriši zgodovino</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Ali res želite iz naprave izbrisati vse naložene podatke zgodovine?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Ali res želite zapustiti to stran, ne da bi shranili spremembe?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Moja naprava</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Upravljanje zemljevidov</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Plačljiva storitev</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Posodobitev zemljevida</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>Zemljevid OSM vsebuje podatke o asfaltiranih in neasfaltiranih cestah.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>Zemljevid HERE vsebuje podatke zemljevida z naslovi.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>Zemljevid TA vsebuje podatke zemljevida z naslovi.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Namesti/odstrani</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Vsi zemljevidi</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Zemljevid</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Moji zemljevidi</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Prostor za zemljevide</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Pridobivanje podatkov</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Prenašanje</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Pridobi zemljevide</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Nekaterih podatkov ni mogoče naložiti v OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Nekaterih podatkov ni mogoče naložiti v VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Povežite se z internetom, da naložite svoje podatke v OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Povežite se z internetom, da naložite svoje podatke v VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Prikaži moje podatke</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Poskusi znova</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Znova sinhroniziraj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Nalaganje zapisov zgodovine: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Prenašanje sledi: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Prenašanje segmentov</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Varnostno kopiraj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Varnostno kopiranje poteka ... Ne odklopite naprave.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Obnavljanje ... Ne odklopite naprave.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Spletni brskalnik</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Spletnega brskalnika ni bilo mogoče odpreti. Odprite ta naslov v spletnem brskalniku:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Iskanje posodobitev</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Posodobitev zemljevida OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Posodobitev zemljevida TA</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Posodobitev zemljevida držav</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Posodobitev osnovnega zemljevida</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Posodobitev zemljevida HERE</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Posodobitev zemljevida IGN</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Posodobitev naprave</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>To lahko traja nekaj minut. Počakajte in ne odklopite naprave.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programska oprema</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Nameščanje</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>Posodobitev za ZartoAgent (različica: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>Posodobitev za ROM (različica: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Prenašanje iz storitve %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Prenašanje (%1) ...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Preverjanje datoteke (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Nameščanje (%1) ...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Na voljo je posodobitev]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[V napravi je najnovejša programska oprema]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Nameščeno</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Nameščeno</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>ni nameščeno</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Prenašanje (%1) ... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Preverjanje datoteke (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Nazadnje povezano: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Registrirano: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Zadnja varnostna kopija: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Poišči posodobitve</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Poišči posodobitve</translation>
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
        <translation>&lt;b&gt;Različica ROM&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Različica programske opreme&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>Različica ROM: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Podatki o registraciji</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Zgodovina</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Vsa naložena zgodovina bo ostala v moji napravi.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Vsa naložena zgodovina bo izbrisana iz moje naprave.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Sledi</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Sledi v VurShare se bodo samodejno sinhronizirale z vašo napravo.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sinhronizacija z VurShare</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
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
        <translation>Poišči posodobitve</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Pogovorno okno</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Opombe ob izdaji</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Pozneje</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Posodobi</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazec</translation>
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
