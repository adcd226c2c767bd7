<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>O aplikaci ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) Vývojáři aplikace ZartoAgent. Všechna práva vyhrazena.</translation>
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
        <translation>Probíhá zálohování… Neodpojujte zařízení.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Základní nastavení</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásit se</translation>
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
        <translation>Vyhledávání aktualizací</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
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
        <translation>Vyhledávání aktualizací</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Naposledy připojeno</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Registrováno</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Zrušit registraci</translation>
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
        <translation>Může to chvíli trvat. Počkejte prosím a neodpojujte zařízení.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Stahování...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Aktualizace zařízení</translation>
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
        <translation>Aktualizace mapy OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Aktualizace mapy TA</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Aktualizace mapy IGN</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-mailová adresa nebo heslo nejsou správné. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-mailová adresa</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Zadejte platnou e-mailovou adresu.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamatovat si mě</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Kliknutím na tlačítko souhlasíte s &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;podmínkami použití &lt;/a&gt;a&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; zásadami ochrany osobních údajů &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Zapomněli jste heslo?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Informace o mapě</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Německo, Rakousko a Švýcarsko&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Aktualizace mapy</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[K dispozici je aktualizace]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>Kód data OSM</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>Kód data TA</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>Kód data IGN</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Název mapy</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Název skupiny</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Název mapy</translation>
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
        <translation>Formulář</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Úložiště map (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Načítání dat map...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Načíst mapy</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textový popisek</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informace o registraci</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovat</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>synchronizace</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Zobrazit moje data</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Znovu synchronizovat</translation>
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
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Vyhledat aktualizace</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>Verze ROM</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Verze softwaru</translation>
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
        <translation>[Software zařízení je aktuální]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Poznámky k verzi</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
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
        <translation>K dispozici je nová aktualizace</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Poznámky k verzi</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Před aktualizací zálohovat zařízení</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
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
        <translation>Záloha zařízení</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Zálohování bylo úspěšně dokončeno</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Zálohování se nezdařilo. Ověřte, že je zařízení %1 stále připojeno k počítači. Pokud potíže přetrvávají, obraťte se na podporu Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Obnovení zařízení</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Obnovení proběhlo úspěšně</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Obnovení se nezdařilo. Ověřte, že je zařízení %1 stále připojeno k počítači. Pokud potíže přetrvávají, obraťte se na podporu Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Obnovení se nezdařilo. Ověřte, že je zařízení %1 stále připojeno k počítači. Pokud potíže přetrvávají, obraťte se na podporu Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Zrušení registrace zařízení</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Registrace zařízení byla úspěšně zrušena.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Registrace zařízení zatím nebyla zrušena.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Připojení k internetu</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Nepodařilo se připojit k serveru OrbistanZarto. Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Nepodařilo se připojit k serveru VurShare. Zkontrolujte připojení k internetu.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Software zařízení je aktuální.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Aktualizace se nezdařila. Ověřte, že je zařízení %1 stále připojeno k počítači. Pokud potíže přetrvávají, obraťte se na podporu %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>V připojeném zařízení není dostatek místa. K dokončení aktualizací je potřeba %1 MB.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Na jednotce %1 není dostatek místa. K dokončení aktualizací je potřeba %2 MB.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Opravit</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Zařízení bylo úspěšně opraveno.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Zařízení se mělo restartovat. Pokud se tak nestalo, odpojte nyní zařízení, aby se aktualizace dokončila.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Aktualizace proběhla úspěšně. Zařízení se mělo restartovat. Pokud se tak nestalo, odpojte nyní zařízení, aby se aktualizace dokončila.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Poškozená data</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Odstranit poškozenou historii</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Tento záznam nelze zpracovat, protože zařízení obsahuje neplatné údaje. Chcete-li se této zprávě vyhnout, odeberte tento soubor ze zařízení.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>V zařízení není dostatek místa.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Synchronizace není dokončena. Odstraňte část historie nebo tras a uvolněte tak místo.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Registrace zařízení</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Zařízení bylo úspěšně zaregistrováno.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>V rámci našeho neustálého úsilí o zlepšování služeb aktualizujeme některé naše zásady. S účinností od 25. května 2018 jsou na našem webu zveřejněny revidované zásady ochrany osobních údajů. Chcete-li nadále používat aplikaci ZartoAgent, musíte smlouvu přijmout. Smlouvu si zobrazíte a přijmete podle pokynů.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>O aplikaci ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Otevřít web OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Otevřít web VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Otevřít ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Spouštět při startu systému</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Ukončit ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Všechna data byla úspěšně nahrána do OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Všechna data byla úspěšně nahrána do VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Kliknutím sem spustíte kontrolu</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>K dispozici je nová aktualizace. Další informace získáte kliknutím sem.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>připojeno</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Chcete-li zrušit registraci, odpojte zařízení.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Opravdu chcete zrušit registraci zařízení?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Odstranit moji zálohu, pokud existuje.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-mailová adresa</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-mailová adresa nebo heslo nejsou správné. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamatovat si mě</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>je připojeno</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrovat</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Toto zařízení není registrované. Zaregistrujte zařízení, aby se historie a trasy synchronizovaly s OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Toto zařízení není registrované. Zaregistrujte zařízení, aby se historie a trasy synchronizovaly s VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Připojené zařízení není propojeno s aktuálním účtem, funkci aktualizace však můžete používat i nadále.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informace o registraci</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Zálohujte svá data Zarto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>K dispozici je aktualizace</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Poznámky k verzi</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>NENÍ PŘIPOJENO ŽÁDNÉ ZAŘÍZENÍ</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Připojte zařízení</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Oprava zařízení</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Zařízení nelze použít? Nic se neděje – klikněte na tlačítko Opravit a pomůžeme vám ho opravit.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Úspěšně uloženo</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Synchronizace s OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Trasy na OrbistanZarto se budou automaticky synchronizovat se zařízením.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Synchronizace s VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Trasy na VurShare se budou automaticky synchronizovat se zařízením.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Odstranit historii</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Opravdu chcete ze zařízení odstranit všechna nahraná data historie?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Opravdu chcete opustit tuto stránku bez uložení změn?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Moje zařízení</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Správa map</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Prémiová služba</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Aktualizace mapy</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>Mapa OSM poskytuje údaje o zpevněných i nezpevněných cestách.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>Mapa HERE poskytuje mapová data s adresami.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>Mapa TA poskytuje mapová data s adresami.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Instalovat/odebrat</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Všechny mapy</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Moje mapy</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Úložiště map</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Načítání dat map</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Načíst mapy</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Některá data nelze nahrát do OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Některá data nelze nahrát do VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Připojte se k internetu a nahrajte svá data do OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Připojte se k internetu a nahrajte svá data do VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Zobrazit moje data</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Znovu synchronizovat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Nahrávají se záznamy historie: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Stahování tras: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Stahování segmentů</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovat</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Probíhá zálohování... Neodpojujte zařízení.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Obnovování... Neodpojujte zařízení.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Webový prohlížeč</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Nepodařilo se otevřít webový prohlížeč. Otevřete tuto adresu ve webovém prohlížeči:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Vyhledávání aktualizací</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Aktualizace mapy OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Aktualizace mapy TA</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Aktualizace mapy zemí</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Aktualizace základní mapy</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Aktualizace mapy HERE</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Aktualizace mapy IGN</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Aktualizace zařízení</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Může to trvat několik minut. Počkejte prosím a neodpojujte zařízení.</translation>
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
        <translation>Instalace</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>Aktualizace programu ZartoAgent (verze: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>Aktualizace ROM (verze: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Stahování ze služby %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Stahování (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Kontrola souboru (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Instalace (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[K dispozici je aktualizace]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Software zařízení je aktuální]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Nainstalováno</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Nainstalováno</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>nenainstalováno</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Stahování (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Kontrola souboru (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Naposledy připojeno: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Registrováno: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Poslední záloha: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Vyhledat aktualizace</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Vyhledat aktualizace</translation>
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
        <translation>&lt;b&gt;Verze ROM&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Verze softwaru&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>Verze ROM: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informace o registraci</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Veškerá nahraná historie zůstane v zařízení.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Veškerá nahraná historie bude ze zařízení odstraněna.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Trasy</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Trasy na VurShare se budou automaticky synchronizovat se zařízením.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Synchronizace s VurShare</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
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
        <translation>Vyhledat aktualizace</translation>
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
        <translation>Poznámky k verzi</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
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
