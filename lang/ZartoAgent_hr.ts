<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>O programu ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Autorska prava (C) Programeri ZartoAgenta. Sva prava pridržana.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Dijalog</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Izrada sigurnosne kopije u tijeku… Ne odspajajte uređaj.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Osnovne postavke</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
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
        <translation>Dijalog</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Traženje ažuriranja</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dijalog</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Traženje ažuriranja</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Zadnje povezivanje</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Registriran</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Poništi registraciju</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dijalog</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Ovo može potrajati. Pričekajte i ne odspajajte uređaj.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Preuzimanje...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Ažuriranje uređaja</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softver</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Ažuriranje OSM karte</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Ažuriranje TA karte</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Ažuriranje IGN karte</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Adresa e-pošte ili lozinka nisu točni. Pokušajte ponovno.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Adresa e-pošte</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Unesite valjanu adresu e-pošte.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamti me</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Klikom na gumb prihvaćate &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;uvjete korištenja &lt;/a&gt;i&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; pravila o privatnosti &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Zaboravili ste lozinku?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Podaci o karti</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Njemačka, Austrija i Švicarska&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Ažuriranje karte</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Dostupno je ažuriranje]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>OSM kod datuma</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>TA kod datuma</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>IGN kod datuma</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Naziv karte</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Naziv grupe</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Naziv karte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Prostor za karte (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Dohvaćanje karata...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Dohvati karte</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Uređaj</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstna oznaka</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Podaci o registraciji</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sigurnosna kopija</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>sinkronizacija</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Prikaži moje podatke</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sinkroniziraj opet</translation>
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
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzija</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Potraži ažuriranja</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Uređaj</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>Verzija ROM-a</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Verzija softvera</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karta</translation>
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
        <translation>[Softver uređaja je ažuran]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Napomene o izdanju</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dijalog</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Dostupno je novo ažuriranje</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Napomene o izdanju</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Izradi sigurnosnu kopiju uređaja prije ažuriranja</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Kasnije</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ažuriraj</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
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
        <translation>Sigurnosna kopija uređaja</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Sigurnosna kopija uspješno je izrađena</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Izrada sigurnosne kopije nije uspjela. Provjerite je li %1 i dalje povezan s računalom. Ako se problem nastavi, obratite se podršci tvrtke Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Vraćanje uređaja</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Vraćanje je uspjelo</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Vraćanje nije uspjelo. Provjerite je li %1 i dalje povezan s računalom. Ako se problem nastavi, obratite se podršci tvrtke Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Vraćanje nije uspjelo. Provjerite je li %1 i dalje povezan s računalom. Ako se problem nastavi, obratite se podršci tvrtke Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Poništavanje registracije uređaja</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Registracija uređaja uspješno je poništena.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Registracija uređaja još nije poništena.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Internetska veza</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Povezivanje s poslužiteljem OrbistanZarto nije uspjelo. Provjerite internetsku vezu.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Povezivanje s poslužiteljem VurShare nije uspjelo. Provjerite internetsku vezu.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Ažuriranja</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Softver uređaja je ažuran.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Ažuriranje nije uspjelo. Provjerite je li %1 i dalje povezan s računalom. Ako se problem nastavi, obratite se podršci tvrtke %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Na povezanom uređaju nema dovoljno prostora. Za dovršetak ažuriranja potrebno je %1 MB.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Na pogonu %1 nema dovoljno prostora. Za dovršetak ažuriranja potrebno je %2 MB.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Popravi</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Uređaj je uspješno popravljen.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Uređaj se trebao ponovno pokrenuti. Ako nije, odspojite uređaj sada kako biste dovršili ažuriranje.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Ažuriranje je uspjelo. Uređaj se trebao ponovno pokrenuti. Ako nije, odspojite uređaj sada kako biste dovršili ažuriranje.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Oštećeni podaci</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Izbriši oštećenu povijest</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Ovu snimku nije moguće obraditi jer uređaj sadrži nevažeće podatke. Da biste izbjegli ovu poruku, uklonite datoteku s uređaja.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Na uređaju nema dovoljno prostora.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Sinkronizacija nije dovršena. Izbrišite dio povijesti ili staza kako biste oslobodili prostor.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Registracija uređaja</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Uređaj je uspješno registriran.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>U sklopu stalnog poboljšavanja naših usluga ažuriramo neka od naših pravila. Od 25. svibnja 2018. izmijenjena pravila o privatnosti objavljena su na našem web-mjestu. Da biste nastavili koristiti ZartoAgent, morate prihvatiti ugovor. Slijedite upute da biste pregledali i prihvatili ugovor.</translation>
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
        <translation>Otvori web-mjesto OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Otvori web-mjesto VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Otvori ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Pokreni pri pokretanju sustava</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Izađi iz ZartoAgenta</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Svi su podaci uspješno preneseni na OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Svi su podaci uspješno preneseni na VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Kliknite ovdje za provjeru</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Dostupno je novo ažuriranje. Kliknite ovdje za više informacija.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>povezan</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Odspojite uređaj da biste poništili registraciju.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Jeste li sigurni da želite poništiti registraciju uređaja?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Ukloni moju sigurnosnu kopiju ako postoji.</translation>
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
        <translation>Adresa e-pošte</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Adresa e-pošte ili lozinka nisu točni. Pokušajte ponovno.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamti me</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>je povezan</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registriraj</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Ovaj uređaj nije registriran. Registrirajte uređaj kako bi se povijest i staze sinkronizirale s uslugom OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Ovaj uređaj nije registriran. Registrirajte uređaj kako bi se povijest i staze sinkronizirale s uslugom VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Povezani uređaj nije pridružen trenutačnom računu, ali i dalje možete upotrebljavati funkciju ažuriranja.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Podaci o registraciji</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Izradite sigurnosnu kopiju podataka uređaja Zarto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Uređaj</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Dostupno je ažuriranje</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Napomene o izdanju</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>NIJE POVEZAN NIJEDAN UREĐAJ</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Povežite uređaj</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Popravak uređaja</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Ne možete koristiti uređaj? Bez brige – kliknite gumb Popravi i pomoći ćemo vam da ga popravite.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Uspješno spremljeno</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Sinkronizacija s uslugom OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Staze s usluge OrbistanZarto automatski će se sinkronizirati s vašim uređajem.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sinkronizacija s uslugom VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Staze s usluge VurShare automatski će se sinkronizirati s vašim uređajem.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Izbriši povijest</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Jeste li sigurni da želite izbrisati sve prenesene podatke povijesti s uređaja?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Jeste li sigurni da želite napustiti stranicu bez spremanja promjena?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Moj uređaj</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Upravljanje kartama</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Premium usluga</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Ažuriranje karte</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>OSM karta sadrži podatke o asfaltiranim i neasfaltiranim cestama.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>HERE karta sadrži kartografske podatke s adresama.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>TA karta sadrži kartografske podatke s adresama.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Instaliraj/ukloni</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Sve karte</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karta</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Moje karte</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Prostor za karte</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Dohvaćanje karata</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Preuzimanje</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Dohvati karte</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Neke podatke nije moguće prenijeti na OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Neke podatke nije moguće prenijeti na VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Povežite se s internetom da biste prenijeli podatke na OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Povežite se s internetom da biste prenijeli podatke na VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Prikaži moje podatke</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Pokušaj ponovno</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sinkroniziraj opet</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Prijenos stavki povijesti: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Preuzimanje staza: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Preuzimanje segmenata</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sigurnosna kopija</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Izrada sigurnosne kopije u tijeku... Ne odspajajte uređaj.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Vraćanje... Ne odspajajte uređaj.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Web-preglednik</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Nije moguće otvoriti web-preglednik. Otvorite ovu adresu u svojem web-pregledniku:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Traženje ažuriranja</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Ažuriranje OSM karte</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Ažuriranje TA karte</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Ažuriranje karte država</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Ažuriranje osnovne karte</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Ažuriranje HERE karte</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Ažuriranje IGN karte</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Ažuriranje uređaja</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Ovo može potrajati nekoliko minuta. Pričekajte i ne odspajajte uređaj.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softver</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instaliranje</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>Ažuriranje programa ZartoAgent (verzija: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>Ažuriranje ROM-a (verzija: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Preuzimanje s usluge %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Preuzimanje (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Provjera datoteke (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Instaliranje (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Dostupno je ažuriranje]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Softver uređaja je ažuran]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Instalirano</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Instalirano</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>nije instalirano</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Preuzimanje (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Provjera datoteke (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Zadnje povezivanje: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Registriran: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Zadnja sigurnosna kopija: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Potraži ažuriranja</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Potraži ažuriranja</translation>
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
        <translation>&lt;b&gt;Verzija ROM-a&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Verzija softvera&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>Verzija ROM-a: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Podaci o registraciji</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Povijest</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Sva prenesena povijest ostat će na mojem uređaju.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Sva prenesena povijest bit će izbrisana s mojeg uređaja.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Staze</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Staze s usluge VurShare automatski će se sinkronizirati s vašim uređajem.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sinkronizacija s uslugom VurShare</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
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
        <translation>Potraži ažuriranja</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dijalog</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Napomene o izdanju</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Kasnije</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ažuriraj</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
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
