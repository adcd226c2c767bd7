<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>O programu ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Autorska prava (C) Programeri ZartoAgenta. Sva prava zadržana.</translation>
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
        <translation>Pravljenje rezervne kopije je u toku… Ne isključujte uređaj.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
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
        <translation>Osnovna podešavanja</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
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
        <translation>Odjavi se</translation>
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
        <translation>Poslednje povezivanje</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Registrovan</translation>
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
        <translation>Ovo može potrajati. Sačekajte i ne isključujte uređaj.</translation>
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
        <translation>Ažuriranje OSM mape</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Ažuriranje TA mape</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Ažuriranje IGN mape</translation>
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
        <translation>Prijavi se</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Adresa e-pošte ili lozinka nisu ispravne. Pokušajte ponovo.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Adresa e-pošte</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Unesite važeću adresu e-pošte.</translation>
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
        <translation>Klikom na dugme prihvatate &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;uslove korišćenja &lt;/a&gt;i&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; politiku privatnosti &lt;/a&gt;</translation>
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
        <translation>Informacije o mapi</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nemačka, Austrija i Švajcarska&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Ažuriranje mape</translation>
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
        <translation>Naziv mape</translation>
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
        <translation>Naziv mape</translation>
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
        <translation>Prostor za mape (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Preuzimanje mapa...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Preuzmi mape</translation>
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
        <translation>Tekstualna oznaka</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informacije o registraciji</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Rezervna kopija</translation>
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
        <translation>sinhronizacija</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Prikaži moje podatke</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Ponovo sinhronizuj</translation>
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
        <translation>Napravi rezervnu kopiju uređaja pre ažuriranja</translation>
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
        <translation>Rezervna kopija uređaja</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Rezervna kopija je uspešno napravljena</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Pravljenje rezervne kopije nije uspelo. Proverite da li je %1 i dalje povezan sa računarom. Ako se problem nastavi, obratite se podršci kompanije Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Vraćanje uređaja</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Vraćanje je uspelo</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Vraćanje nije uspelo. Proverite da li je %1 i dalje povezan sa računarom. Ako se problem nastavi, obratite se podršci kompanije Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Vraćanje nije uspelo. Proverite da li je %1 i dalje povezan sa računarom. Ako se problem nastavi, obratite se podršci kompanije Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Poništavanje registracije uređaja</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Registracija uređaja je uspešno poništena.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Registracija uređaja još nije poništena.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Internet veza</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Povezivanje sa serverom OrbistanZarto nije uspelo. Proverite internet vezu.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Povezivanje sa serverom VurShare nije uspelo. Proverite internet vezu.</translation>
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
        <translation>Ažuriranje nije uspelo. Proverite da li je %1 i dalje povezan sa računarom. Ako se problem nastavi, obratite se podršci kompanije %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Na povezanom uređaju nema dovoljno prostora. Za dovršavanje ažuriranja potrebno je %1 MB.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Na disku %1 nema dovoljno prostora. Za dovršavanje ažuriranja potrebno je %2 MB.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Popravi</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Uređaj je uspešno popravljen.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Uređaj je trebalo da se ponovo pokrene. Ako nije, isključite uređaj sada da biste dovršili ažuriranje.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Ažuriranje je uspelo. Uređaj je trebalo da se ponovo pokrene. Ako nije, isključite uređaj sada da biste dovršili ažuriranje.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Oštećeni podaci</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Izbrišite oštećenu istoriju</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Ovaj snimak nije moguće obraditi jer uređaj sadrži nevažeće podatke. Da biste izbegli ovu poruku, uklonite datoteku sa uređaja.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Na uređaju nema dovoljno prostora.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Sinhronizacija nije dovršena. Izbrišite deo istorije ili staza da biste oslobodili prostor.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Registracija uređaja</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Uređaj je uspešno registrovan.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>U okviru stalnog unapređivanja naših usluga ažuriramo neke od naših politika. Od 25. maja 2018. izmenjena politika privatnosti objavljena je na našem veb-sajtu. Da biste nastavili da koristite ZartoAgent, morate prihvatiti ugovor. Pratite uputstva da biste pregledali i prihvatili ugovor.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>O programu ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odjavi se</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prijavi se</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Otvori veb-sajt OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Otvori veb-sajt VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Otvori ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Pokreni pri pokretanju sistema</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Izađi iz ZartoAgenta</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Svi podaci su uspešno otpremljeni na OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Svi podaci su uspešno otpremljeni na VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Kliknite ovde da biste proverili</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Dostupno je novo ažuriranje. Kliknite ovde za više informacija.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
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
        <translation>Isključite uređaj da biste poništili registraciju.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Da li ste sigurni da želite da poništite registraciju uređaja?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Ukloni moju rezervnu kopiju ako postoji.</translation>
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
        <translation>Adresa e-pošte ili lozinka nisu ispravne. Pokušajte ponovo.</translation>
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
        <translation>Registruj</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Ovaj uređaj nije registrovan. Registrujte uređaj da bi se istorija i staze sinhronizovale sa OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Ovaj uređaj nije registrovan. Registrujte uređaj da bi se istorija i staze sinhronizovale sa VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Povezani uređaj nije vezan za trenutni nalog, ali i dalje možete da koristite funkciju ažuriranja.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informacije o registraciji</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Napravite rezervnu kopiju Zarto podataka</translation>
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
        <translation>NIJEDAN UREĐAJ NIJE POVEZAN</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Povežite uređaj</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Popravka uređaja</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Ne možete da koristite uređaj? Bez brige – kliknite na dugme Popravi i pomoći ćemo vam da ga popravite.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Uspešno sačuvano</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Sinhronizacija sa OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Staze na OrbistanZarto će se automatski sinhronizovati sa vašim uređajem.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sinhronizacija sa VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Staze na VurShare će se automatski sinhronizovati sa vašim uređajem.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Izbriši istoriju</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Da li ste sigurni da želite da izbrišete sve otpremljene podatke istorije sa uređaja?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Da li ste sigurni da želite da napustite stranicu bez čuvanja promena?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Moj uređaj</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Upravljanje mapama</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Premijum usluga</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Ažuriranje mape</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>OSM mapa sadrži podatke o asfaltiranim i neasfaltiranim putevima.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>HERE mapa sadrži podatke mape sa adresama.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>TA mapa sadrži podatke mape sa adresama.</translation>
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
        <translation>Sve mape</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Moje mape</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Prostor za mape</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Preuzimanje mapa</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Preuzimanje</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Preuzmi mape</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Neke podatke nije moguće otpremiti na OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Neke podatke nije moguće otpremiti na VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Povežite se na internet da biste otpremili podatke na OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Povežite se na internet da biste otpremili podatke na VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Prikaži moje podatke</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Pokušaj ponovo</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Ponovo sinhronizuj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Otpremanje stavki istorije: %1</translation>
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
        <translation>Rezervna kopija</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Pravljenje rezervne kopije je u toku... Ne isključujte uređaj.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Vraćanje... Ne isključujte uređaj.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Veb-pregledač</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Nije moguće otvoriti veb-pregledač. Otvorite ovu adresu u svom veb-pregledaču:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Traženje ažuriranja</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Ažuriranje OSM mape</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Ažuriranje TA mape</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Ažuriranje mape država</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Ažuriranje osnovne mape</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Ažuriranje HERE mape</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Ažuriranje IGN mape</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Ažuriranje uređaja</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Ovo može potrajati nekoliko minuta. Sačekajte i ne isključujte uređaj.</translation>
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
        <translation>Preuzimanje sa usluge %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Preuzimanje (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Provera datoteke (%1)</translation>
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
        <translation>Provera datoteke (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Poslednje povezivanje: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Registrovan: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Poslednja rezervna kopija: %1</translation>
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
        <translation>Informacije o registraciji</translation>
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
        <translation>Istorija</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Sva otpremljena istorija ostaće na mom uređaju.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Sva otpremljena istorija biće izbrisana sa mog uređaja.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Staze</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Staze na VurShare će se automatski sinhronizovati sa vašim uređajem.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sinhronizacija sa VurShare</translation>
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
