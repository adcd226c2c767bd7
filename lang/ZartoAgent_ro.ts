<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Despre ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) Dezvoltatorii ZartoAgent. Toate drepturile rezervate.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Se creează copia de rezervă… Nu deconectați dispozitivul.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Setări de bază</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Deconectare</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Se caută actualizări</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprire</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Se caută actualizări</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprire</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Ultima conectare</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Data înregistrării</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Anulare înregistrare</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Poate dura ceva timp. Așteptați și nu deconectați dispozitivul.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Se descarcă...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Actualizare dispozitiv</translation>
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
        <translation>Actualizare hartă OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Actualizare hartă TA</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Actualizare hartă IGN</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Conectare</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Adresa de e-mail sau parola este incorectă. Încercați din nou.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Adresă de e-mail</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Introduceți o adresă de e-mail validă.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ține-mă minte</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Dând clic pe buton, sunteți de acord cu &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;condițiile de utilizare &lt;/a&gt;și&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; politica de confidențialitate &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Ați uitat parola?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Informații hartă</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germania, Austria și Elveția&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Actualizare hartă</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Actualizare disponibilă]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>Cod dată OSM</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>Cod dată TA</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>Cod dată IGN</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Nume hartă</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nume grup</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Nume hartă</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Mărime</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Spațiu hărți (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Se preiau datele hărților...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Preluare hărți</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etichetă text</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informații înregistrare</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copie de rezervă</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurare</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>sincronizare</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Vizualizare date</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Resincronizare</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Căutare actualizări</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>Versiune ROM</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versiune software</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Hartă</translation>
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
        <translation>[Software-ul dispozitivului este actualizat]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Note de lansare</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Actualizare nouă disponibilă</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Note de lansare</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Creați o copie de rezervă a dispozitivului înainte de actualizare</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mai târziu</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizare</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Copie de rezervă dispozitiv</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Copia de rezervă a fost creată cu succes</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Copia de rezervă a eșuat. Asigurați-vă că %1 este încă conectat la computer. Dacă problema persistă, contactați asistența Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Restaurare dispozitiv</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Restaurare reușită</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Restaurarea a eșuat. Asigurați-vă că %1 este încă conectat la computer. Dacă problema persistă, contactați asistența Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Restaurarea a eșuat. Asigurați-vă că %1 este încă conectat la computer. Dacă problema persistă, contactați asistența Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Anularea înregistrării dispozitivului</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Înregistrarea dispozitivului a fost anulată cu succes.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Înregistrarea dispozitivului nu a fost încă anulată.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Conexiune la internet</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Nu s-a putut realiza conexiunea la serverul OrbistanZarto. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Nu s-a putut realiza conexiunea la serverul VurShare. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizări</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Software-ul dispozitivului este actualizat.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Actualizarea a eșuat. Asigurați-vă că %1 este încă conectat la computer. Dacă problema persistă, contactați asistența %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Spațiu de stocare insuficient pe dispozitivul conectat. Sunt necesari %1 MB pentru a finaliza actualizările.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Spațiu de stocare insuficient pe unitatea %1. Sunt necesari %2 MB pentru a finaliza actualizările.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperare</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Recuperare reușită.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Dispozitivul ar fi trebuit să repornească. Dacă nu a repornit, deconectați acum dispozitivul pentru a finaliza actualizarea.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Actualizare reușită. Dispozitivul ar fi trebuit să repornească. Dacă nu a repornit, deconectați acum dispozitivul pentru a finaliza actualizarea.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Date corupte</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Ștergeți istoricul corupt</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Această înregistrare nu poate fi procesată, deoarece dispozitivul conține informații nevalide. Pentru a evita acest mesaj, eliminați fișierul de pe dispozitiv.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Spațiu de stocare insuficient pe dispozitiv.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Sincronizarea nu este completă. Ștergeți o parte din istoric sau din trasee pentru a elibera spațiu.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Înregistrare dispozitiv</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Dispozitivul a fost înregistrat cu succes.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Ca parte a efortului nostru continuu de a ne îmbunătăți serviciile, actualizăm unele dintre politicile noastre. Începând cu 25 mai 2018, politica de confidențialitate revizuită este publicată pe site-ul nostru. Trebuie să acceptați acordul pentru a continua să utilizați ZartoAgent. Urmați instrucțiunile pentru a vizualiza și accepta acordul.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Despre ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Conectare</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Deschidere site OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Deschidere site VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Deschidere ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Pornire la inițializare</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Ieșire din ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Toate datele au fost încărcate cu succes în OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Toate datele au fost încărcate cu succes în VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Faceți clic aici pentru verificare</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Actualizare nouă disponibilă. Faceți clic aici pentru mai multe informații.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectat</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Deconectați dispozitivul pentru a-i anula înregistrarea.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Sigur doriți să anulați înregistrarea dispozitivului?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Șterge și fișierul meu de rezervă, dacă există.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Adresă de e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Adresa de e-mail sau parola este incorectă. Încercați din nou.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ține-mă minte</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>este conectat</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Acest dispozitiv nu este înregistrat. Înregistrați dispozitivul pentru a sincroniza istoricul și traseele cu OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Acest dispozitiv nu este înregistrat. Înregistrați dispozitivul pentru a sincroniza istoricul și traseele cu VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Dispozitivul conectat nu este asociat contului curent, dar puteți folosi în continuare funcția de actualizare.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informații înregistrare</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Creați o copie de rezervă a datelor Zarto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualizare disponibilă</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Note de lansare</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>NICIUN DISPOZITIV CONECTAT</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Conectați dispozitivul</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Recuperați dispozitivul</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Nu puteți folosi dispozitivul? Nicio grijă: dați clic pe butonul Recuperare și vă ajutăm să îl recuperați.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Salvat cu succes</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Sincronizare OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Traseele de pe OrbistanZarto vor fi sincronizate automat cu dispozitivul.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sincronizare VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Traseele de pe VurShare vor fi sincronizate automat cu dispozitivul.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Ștergere istoric</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Sigur doriți să ștergeți de pe dispozitiv toate datele de istoric încărcate?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Sigur doriți să părăsiți această pagină fără a salva modificările?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Dispozitivul meu</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Gestionare hărți</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Serviciu premium</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Actualizare hartă</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>Harta OSM oferă date despre drumuri asfaltate și neasfaltate.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>Harta HERE oferă date cartografice cu adrese.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>Harta TA oferă date cartografice cu adrese.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Instalare/eliminare</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Toate hărțile</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Hartă</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Hărțile mele</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Spațiu hărți</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Se preiau datele hărților</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Se descarcă</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Preluare hărți</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Unele date nu pot fi încărcate în OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Unele date nu pot fi încărcate în VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Conectați-vă la internet pentru a încărca datele în OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Conectați-vă la internet pentru a încărca datele în VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Vizualizare date</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Încercați din nou</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Resincronizare</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprire</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Se încarcă elemente din istoric: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Descărcare trasee: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Descărcare segmente</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copie de rezervă</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurare</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Se creează copia de rezervă... Nu deconectați dispozitivul.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Se restaurează... Nu deconectați dispozitivul.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Browser web</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Nu s-a putut deschide un browser web. Deschideți această adresă în browserul dvs.:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Se caută actualizări</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Actualizare hartă OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Actualizare hartă TA</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Actualizare hartă a țărilor</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Actualizare hartă de bază</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Actualizare hartă HERE</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Actualizare hartă IGN</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Actualizare dispozitiv</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Poate dura câteva minute. Așteptați și nu deconectați dispozitivul.</translation>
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
        <translation>Se instalează</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>Actualizare ZartoAgent (versiunea: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>Actualizare ROM (versiunea: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Descărcare de la %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Se descarcă (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Se verifică fișierul (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Se instalează (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Actualizare disponibilă]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Software-ul dispozitivului este actualizat]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Instalată</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Instalate</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>neinstalate</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Se descarcă (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Se verifică fișierul (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Ultima conectare: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Data înregistrării: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Ultima copie de rezervă: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Căutare actualizări</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Căutare actualizări</translation>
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
        <translation>&lt;b&gt;Versiune ROM&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Versiune software&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>Versiune ROM: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informații înregistrare</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istoric</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Tot istoricul încărcat va fi păstrat pe dispozitiv.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Tot istoricul încărcat va fi șters de pe dispozitiv.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Trasee</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Traseele de pe VurShare vor fi sincronizate automat cu dispozitivul.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sincronizare VurShare</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Căutare actualizări</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Note de lansare</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mai târziu</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizare</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
