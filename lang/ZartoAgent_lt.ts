<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Apie ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Autorių teisės (C) ZartoAgent kūrėjai. Visos teisės saugomos.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogas</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Kuriama atsarginė kopija… Neatjunkite įrenginio.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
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
        <translation>Pagrindiniai nustatymai</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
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
        <translation>Atsijungti</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogas</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Ieškoma naujinių</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stabdyti</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogas</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Ieškoma naujinių</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stabdyti</translation>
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
        <translation>Paskutinį kartą prijungtas</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Užregistruotas</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Išregistruoti</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogas</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Tai gali užtrukti. Palaukite ir neatjunkite įrenginio.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Atsisiunčiama...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Įrenginio naujinimas</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programinė įranga</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM žemėlapio naujinimas</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA žemėlapio naujinimas</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN žemėlapio naujinimas</translation>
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
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Neteisingas el. pašto adresas arba slaptažodis. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>El. pašto adresas</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Įveskite galiojantį el. pašto adresą.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Įsiminti mane</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Spustelėdami mygtuką sutinkate su &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;naudojimo sąlygomis &lt;/a&gt;ir&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privatumo politika &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Pamiršote slaptažodį?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Žemėlapio informacija</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vokietija, Austrija ir Šveicarija&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Žemėlapio naujinimas</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Naujinti</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Yra naujinys]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>OSM datos kodas</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>TA datos kodas</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>IGN datos kodas</translation>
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
        <translation>Žemėlapio pavadinimas</translation>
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
        <translation>Grupės pavadinimas</translation>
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
        <translation>Žemėlapio pavadinimas</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dydis</translation>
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
        <translation>Žemėlapių saugykla (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Gaunami žemėlapiai...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Gauti žemėlapius</translation>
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
        <translation>Įrenginys</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Teksto žymė</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registracija</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Atsarginė kopija</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atkurti</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>sinchronizavimas</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Mano duomenys</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sinchronizuoti vėl</translation>
    </message>
    <message>
        <source>test</source>
        <translation>testas</translation>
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
        <translation>Ieškoti naujinių</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Įrenginys</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>ROM versija</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Programinės įrangos versija</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Žemėlapis</translation>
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
        <translation>[Įrenginio programinė įranga naujausia]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Laidos pastabos</translation>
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
        <translation>Dialogas</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Yra naujas naujinys</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Laidos pastabos</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Prieš naujinant sukurti įrenginio atsarginę kopiją</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Vėliau</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Naujinti</translation>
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
        <translation>Įrenginio atsarginė kopija</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Atsarginė kopija sėkmingai sukurta</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Nepavyko sukurti atsarginės kopijos. Įsitikinkite, kad %1 vis dar prijungtas prie kompiuterio. Jei problema kartojasi, kreipkitės į Vur palaikymo tarnybą.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Įrenginio atkūrimas</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Sėkmingai atkurta</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Nepavyko atkurti. Įsitikinkite, kad %1 vis dar prijungtas prie kompiuterio. Jei problema kartojasi, kreipkitės į Orbistan palaikymo tarnybą.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Nepavyko atkurti. Įsitikinkite, kad %1 vis dar prijungtas prie kompiuterio. Jei problema kartojasi, kreipkitės į Vur palaikymo tarnybą.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Įrenginio išregistravimas</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Įrenginys sėkmingai išregistruotas.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Įrenginys dar neišregistruotas.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Interneto ryšys</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Nepavyko prisijungti prie OrbistanZarto serverio. Patikrinkite interneto ryšį.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Nepavyko prisijungti prie VurShare serverio. Patikrinkite interneto ryšį.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Naujiniai</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Įrenginio programinė įranga naujausia.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Naujinimas nepavyko. Įsitikinkite, kad %1 vis dar prijungtas prie kompiuterio. Jei problema kartojasi, kreipkitės į %2 palaikymo tarnybą.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Prijungtame įrenginyje nepakanka vietos. Naujinimams užbaigti reikia %1 MB.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Diske %1 nepakanka vietos. Naujinimams užbaigti reikia %2 MB.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Pataisyti</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Įrenginys sėkmingai pataisytas.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Įrenginys turėjo būti paleistas iš naujo. Jei ne, dabar atjunkite įrenginį, kad užbaigtumėte naujinimą.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Naujinimas baigtas sėkmingai. Įrenginys turėjo būti paleistas iš naujo. Jei ne, dabar atjunkite įrenginį, kad užbaigtumėte naujinimą.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Sugadinti duomenys</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Ištrinti sugadintą istoriją</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Nepavyko apdoroti šio įrašo, nes įrenginyje yra netinkamos informacijos. Kad šis pranešimas nebebūtų rodomas, pašalinkite šį failą iš įrenginio.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Įrenginyje nepakanka vietos.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Sinchronizavimas neužbaigtas. Ištrinkite dalį istorijos arba trasų, kad atlaisvintumėte vietos.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Įrenginio registracija</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Įrenginys sėkmingai užregistruotas.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Nuolat tobulindami savo paslaugas atnaujiname kai kurias savo politikas. Nuo 2018 m. gegužės 25 d. mūsų svetainėje paskelbta peržiūrėta privatumo politika. Norėdami toliau naudoti ZartoAgent, turite sutikti su sutartimi. Vykdykite nurodymus, kad peržiūrėtumėte sutartį ir su ja sutiktumėte.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Apie ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Atsijungti</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Atidaryti OrbistanZarto svetainę</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Atidaryti VurShare svetainę</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Atidaryti ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Paleisti kartu su sistema</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Išeiti iš ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Visi duomenys sėkmingai įkelti į OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Visi duomenys sėkmingai įkelti į VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Spustelėkite čia, kad patikrintumėte</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Yra naujas naujinys. Spustelėkite čia, kad sužinotumėte daugiau.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>prijungtas</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Norėdami išregistruoti įrenginį, atjunkite jį.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Ar tikrai norite išregistruoti įrenginį?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Pašalinti mano atsarginę kopiją, jei yra.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>El. pašto adresas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Neteisingas el. pašto adresas arba slaptažodis. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Įsiminti mane</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>prijungtas</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registruoti</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Šis įrenginys neužregistruotas. Užregistruokite įrenginį, kad istorija ir trasos būtų sinchronizuojamos su OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Šis įrenginys neužregistruotas. Užregistruokite įrenginį, kad istorija ir trasos būtų sinchronizuojamos su VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Prijungtas įrenginys nesusietas su dabartine paskyra, tačiau vis tiek galite naudoti naujinimo funkciją.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registracija</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Sukurkite Zarto duomenų atsarginę kopiją</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Įrenginys</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Yra naujinys</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Laidos pastabos</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>NEPRIJUNGTAS JOKS ĮRENGINYS</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Prijunkite įrenginį</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Pataisyti įrenginį</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Negalite naudoti įrenginio? Nesijaudinkite – spustelėkite mygtuką Pataisyti ir mes padėsime jį pataisyti.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Sėkmingai įrašyta</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>OrbistanZarto sinchronizavimas</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>OrbistanZarto trasos bus automatiškai sinchronizuojamos su jūsų įrenginiu.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare sinchronizavimas</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>VurShare trasos bus automatiškai sinchronizuojamos su jūsų įrenginiu.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Ištrinti istoriją</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Ar tikrai norite ištrinti visus įkeltus istorijos duomenis iš įrenginio?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Ar tikrai norite išeiti iš šio puslapio neįrašę pakeitimų?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Mano įrenginys</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Žemėlapių tvarkymas</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Mokama paslauga</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Žemėlapio naujinimas</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>OSM žemėlapyje yra asfaltuotų ir neasfaltuotų kelių duomenys.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>HERE žemėlapyje yra žemėlapio duomenys su adresais.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>TA žemėlapyje yra žemėlapio duomenys su adresais.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Įdiegti / šalinti</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Visi žemėlapiai</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Žemėlapis</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Mano žemėlapiai</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Žemėlapių saugykla</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Gaunami žemėlapiai</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Atsisiunčiama</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Gauti žemėlapius</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Kai kurių duomenų nepavyksta įkelti į OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Kai kurių duomenų nepavyksta įkelti į VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Prisijunkite prie interneto, kad įkeltumėte duomenis į OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Prisijunkite prie interneto, kad įkeltumėte duomenis į VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Mano duomenys</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Bandyti dar kartą</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sinchronizuoti vėl</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stabdyti</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Įkeliami istorijos įrašai: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Atsisiunčiamos trasos: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Atsisiunčiami segmentai</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Atsarginė kopija</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atkurti</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Kuriama atsarginė kopija... Neatjunkite įrenginio.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Atkuriama... Neatjunkite įrenginio.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Žiniatinklio naršyklė</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Nepavyko atidaryti žiniatinklio naršyklės. Atidarykite šį adresą savo naršyklėje:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Ieškoma naujinių</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM žemėlapio naujinimas</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA žemėlapio naujinimas</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Šalių žemėlapio naujinimas</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Bazinio žemėlapio naujinimas</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>HERE žemėlapio naujinimas</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN žemėlapio naujinimas</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Įrenginio naujinimas</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Tai gali užtrukti kelias minutes. Palaukite ir neatjunkite įrenginio.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programinė įranga</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Diegiama</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>ZartoAgent naujinys (versija: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>ROM naujinys (versija: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Atsisiunčiama iš paslaugos %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Atsisiunčiama (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Tikrinamas failas (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Diegiama (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Yra naujinys]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Įrenginio programinė įranga naujausia]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Įdiegta</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Įdiegta</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>neįdiegta</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Atsisiunčiama (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Tikrinamas failas (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Paskutinį kartą prijungtas: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Užregistruotas: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Paskutinė atsarginė kopija: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Ieškoti naujinių</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Ieškoti naujinių</translation>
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
        <translation>&lt;b&gt;Programinės įrangos versija&lt;/b&gt;: %1</translation>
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
        <translation>Registracijos informacija</translation>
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
        <translation>Istorija</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Visa įkelta istorija bus paliekama įrenginyje.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Visa įkelta istorija bus ištrinama iš įrenginio.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Trasos</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>VurShare trasos bus automatiškai sinchronizuojamos su jūsų įrenginiu.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare sinchronizavimas</translation>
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
        <translation>Ieškoti naujinių</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogas</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Laidos pastabos</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Vėliau</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Naujinti</translation>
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
