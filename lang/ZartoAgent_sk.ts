<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>O aplikácii ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) Vývojári aplikácie ZartoAgent. Všetky práva vyhradené.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialóg</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Prebieha zálohovanie… Neodpájajte zariadenie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Základné nastavenia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásiť sa</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialóg</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Vyhľadávanie aktualizácií</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialóg</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Vyhľadávanie aktualizácií</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Naposledy pripojené</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Zaregistrované</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Zrušiť registráciu</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialóg</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Môže to chvíľu trvať. Počkajte a neodpájajte zariadenie.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Sťahovanie...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Aktualizácia zariadenia</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softvér</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Aktualizácia mapy OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Aktualizácia mapy TA</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Aktualizácia mapy IGN</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prihlásiť sa</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-mailová adresa alebo heslo nie sú správne. Skúste to znova.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-mailová adresa</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Zadajte platnú e-mailovú adresu.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamätať si ma</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Kliknutím na tlačidlo súhlasíte s &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;podmienkami používania &lt;/a&gt;a&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; zásadami ochrany osobných údajov &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Zabudli ste heslo?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Informácie o mape</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nemecko, Rakúsko a Švajčiarsko&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Aktualizácia mapy</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[K dispozícii je aktualizácia]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>Kód dátumu OSM</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>Kód dátumu TA</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>Kód dátumu IGN</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Názov mapy</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Názov skupiny</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Názov mapy</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Úložisko máp (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Načítavanie máp...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Načítať mapy</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zariadenie</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textový popis</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informácie o registrácii</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnoviť</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>synchronizácia</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Zobraziť moje údaje</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Znova synchronizovať</translation>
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
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzia</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Vyhľadať aktualizácie</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zariadenie</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>Verzia ROM</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Verzia softvéru</translation>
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
        <translation>[Softvér zariadenia je aktuálny]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Poznámky k vydaniu</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialóg</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>K dispozícii je nová aktualizácia</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Poznámky k vydaniu</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Pred aktualizáciou zálohovať zariadenie</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Neskôr</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovať</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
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
        <translation>Záloha zariadenia</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Zálohovanie sa úspešne dokončilo</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Zálohovanie zlyhalo. Skontrolujte, či je zariadenie %1 stále pripojené k počítaču. Ak problém pretrváva, obráťte sa na podporu Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Obnovenie zariadenia</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Obnovenie prebehlo úspešne</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Obnovenie zlyhalo. Skontrolujte, či je zariadenie %1 stále pripojené k počítaču. Ak problém pretrváva, obráťte sa na podporu Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Obnovenie zlyhalo. Skontrolujte, či je zariadenie %1 stále pripojené k počítaču. Ak problém pretrváva, obráťte sa na podporu Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Zrušenie registrácie zariadenia</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Registrácia zariadenia bola úspešne zrušená.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Registrácia zariadenia ešte nebola zrušená.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Pripojenie na internet</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Nepodarilo sa pripojiť k serveru OrbistanZarto. Skontrolujte pripojenie na internet.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Nepodarilo sa pripojiť k serveru VurShare. Skontrolujte pripojenie na internet.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizácie</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Softvér zariadenia je aktuálny.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Aktualizácia zlyhala. Skontrolujte, či je zariadenie %1 stále pripojené k počítaču. Ak problém pretrváva, obráťte sa na podporu %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>V pripojenom zariadení nie je dostatok miesta. Na dokončenie aktualizácií je potrebných %1 MB.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Na jednotke %1 nie je dostatok miesta. Na dokončenie aktualizácií je potrebných %2 MB.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Opraviť</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Zariadenie bolo úspešne opravené.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Zariadenie sa malo reštartovať. Ak sa tak nestalo, odpojte teraz zariadenie, aby sa aktualizácia dokončila.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Aktualizácia prebehla úspešne. Zariadenie sa malo reštartovať. Ak sa tak nestalo, odpojte teraz zariadenie, aby sa aktualizácia dokončila.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Poškodené údaje</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Odstráňte poškodenú históriu</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Tento záznam nemožno spracovať, pretože zariadenie obsahuje neplatné údaje. Ak sa chcete tejto správe vyhnúť, odstráňte tento súbor zo zariadenia.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>V zariadení nie je dostatok miesta.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Synchronizácia nie je dokončená. Odstráňte časť histórie alebo trás a uvoľnite tak miesto.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Registrácia zariadenia</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Zariadenie bolo úspešne zaregistrované.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>V rámci nášho neustáleho úsilia o zlepšovanie služieb aktualizujeme niektoré naše zásady. S účinnosťou od 25. mája 2018 sú na našej webovej lokalite zverejnené revidované zásady ochrany osobných údajov. Ak chcete aplikáciu ZartoAgent naďalej používať, musíte zmluvu prijať. Zmluvu si zobrazíte a prijmete podľa pokynov.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>O aplikácii ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásiť sa</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prihlásiť sa</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Otvoriť web OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Otvoriť web VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Otvoriť ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Spúšťať pri štarte systému</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Ukončiť ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Všetky údaje boli úspešne nahrané do OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Všetky údaje boli úspešne nahrané do VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Kliknutím sem skontrolujete</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>K dispozícii je nová aktualizácia. Ďalšie informácie získate kliknutím sem.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>pripojené</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Ak chcete zrušiť registráciu, odpojte zariadenie.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Naozaj chcete zrušiť registráciu zariadenia?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Odstrániť moju zálohu, ak existuje.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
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
        <translation>E-mailová adresa alebo heslo nie sú správne. Skúste to znova.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamätať si ma</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>je pripojené</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrovať</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Toto zariadenie nie je zaregistrované. Zaregistrujte zariadenie, aby sa história a trasy synchronizovali s OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Toto zariadenie nie je zaregistrované. Zaregistrujte zariadenie, aby sa história a trasy synchronizovali s VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Pripojené zariadenie nie je prepojené s aktuálnym účtom, funkciu aktualizácie však môžete naďalej používať.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informácie o registrácii</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Zálohujte svoje údaje Zarto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zariadenie</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>K dispozícii je aktualizácia</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Poznámky k vydaniu</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>NIE JE PRIPOJENÉ ŽIADNE ZARIADENIE</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Pripojte zariadenie</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Oprava zariadenia</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Zariadenie nemožno použiť? Nevadí – kliknite na tlačidlo Opraviť a pomôžeme vám ho opraviť.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Úspešne uložené</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Synchronizácia s OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Trasy na OrbistanZarto sa budú automaticky synchronizovať so zariadením.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Synchronizácia s VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Trasy na VurShare sa budú automaticky synchronizovať so zariadením.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Odstrániť históriu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Naozaj chcete zo zariadenia odstrániť všetky nahrané údaje histórie?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Naozaj chcete opustiť túto stránku bez uloženia zmien?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Moje zariadenie</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Správa máp</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Prémiová služba</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Aktualizácia mapy</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>Mapa OSM poskytuje údaje o spevnených aj nespevnených cestách.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>Mapa HERE poskytuje mapové údaje s adresami.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>Mapa TA poskytuje mapové údaje s adresami.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Inštalovať/odstrániť</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Všetky mapy</translation>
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
        <translation>Úložisko máp</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Načítavanie máp</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Sťahovanie</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Načítať mapy</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Niektoré údaje nemožno nahrať do OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Niektoré údaje nemožno nahrať do VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Pripojte sa na internet a nahrajte svoje údaje do OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Pripojte sa na internet a nahrajte svoje údaje do VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Zobraziť moje údaje</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Znova synchronizovať</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Nahrávajú sa záznamy histórie: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Sťahovanie trás: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Sťahovanie segmentov</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Prebieha zálohovanie... Neodpájajte zariadenie.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Obnovovanie... Neodpájajte zariadenie.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Webový prehliadač</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Nepodarilo sa otvoriť webový prehliadač. Otvorte túto adresu vo webovom prehliadači:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Vyhľadávanie aktualizácií</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Aktualizácia mapy OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Aktualizácia mapy TA</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Aktualizácia mapy krajín</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Aktualizácia základnej mapy</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Aktualizácia mapy HERE</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Aktualizácia mapy IGN</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Aktualizácia zariadenia</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Môže to trvať niekoľko minút. Počkajte a neodpájajte zariadenie.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softvér</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Inštalácia</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>Aktualizácia programu ZartoAgent (verzia: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>Aktualizácia ROM (verzia: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Sťahovanie zo služby %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Sťahovanie (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Kontrola súboru (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Inštalácia (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[K dispozícii je aktualizácia]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Softvér zariadenia je aktuálny]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Nainštalované</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Nainštalované</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>nenainštalované</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Sťahovanie (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Kontrola súboru (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Naposledy pripojené: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Zaregistrované: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Posledná záloha: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Vyhľadať aktualizácie</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Vyhľadať aktualizácie</translation>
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
        <translation>&lt;b&gt;Verzia ROM&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Verzia softvéru&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>Verzia ROM: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informácie o registrácii</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Celá nahraná história zostane v zariadení.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Celá nahraná história bude zo zariadenia odstránená.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Trasy</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Trasy na VurShare sa budú automaticky synchronizovať so zariadením.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Synchronizácia s VurShare</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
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
        <translation>Vyhľadať aktualizácie</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialóg</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Poznámky k vydaniu</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Neskôr</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovať</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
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
