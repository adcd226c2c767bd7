<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>A ZartoAgent névjegye</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) A ZartoAgent fejlesztői. Minden jog fenntartva.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Biztonsági mentés folyamatban… Ne válassza le az eszközt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Alapbeállítások</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Kijelentkezés</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Utoljára csatlakoztatva</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Regisztrálva</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Regisztráció törlése</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Ez eltarthat egy ideig. Várjon, és ne válassza le az eszközt.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Letöltés...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Eszközfrissítés</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Szoftver</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM-térkép frissítése</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA-térkép frissítése</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN-térkép frissítése</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Az e-mail-cím vagy a jelszó helytelen. Próbálja újra.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-mail-cím</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Adjon meg egy érvényes e-mail-címet.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Emlékezzen rám</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>A gombra kattintva elfogadja a &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;felhasználási feltételeket &lt;/a&gt;és&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; az adatvédelmi irányelveket &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Elfelejtette a jelszavát?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Térképadatok</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Németország, Ausztria és Svájc&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Térképfrissítés</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Frissítés érhető el]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>OSM-dátumkód</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>TA-dátumkód</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>IGN-dátumkód</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Térkép neve</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Csoport neve</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Térkép neve</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Térképtárhely (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Térképadatok lekérése...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Térképek lekérése</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Eszköz</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Szövegcímke</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Regisztrációs adatok</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Biztonsági mentés</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>szinkronizálás</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Adataim megtekintése</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Újraszinkronizálás</translation>
    </message>
    <message>
        <source>test</source>
        <translation>teszt</translation>
    </message>
</context>
<context>
    <name>MyDevVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Eszköz</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>ROM-verzió</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Szoftververzió</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Térkép</translation>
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
        <translation>[Az eszköz szoftvere naprakész]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Kiadási megjegyzések</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Új frissítés érhető el</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Kiadási megjegyzések</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Biztonsági mentés az eszközről frissítés előtt</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Később</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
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
        <translation>Eszköz biztonsági mentése</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>A biztonsági mentés sikeresen befejeződött</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>A biztonsági mentés sikertelen. Ellenőrizze, hogy a(z) %1 továbbra is csatlakozik-e a számítógéphez. Ha a probléma továbbra is fennáll, forduljon a Vur ügyfélszolgálatához.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Eszköz visszaállítása</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>A visszaállítás sikeres</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>A visszaállítás sikertelen. Ellenőrizze, hogy a(z) %1 továbbra is csatlakozik-e a számítógéphez. Ha a probléma továbbra is fennáll, forduljon az Orbistan ügyfélszolgálatához.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>A visszaállítás sikertelen. Ellenőrizze, hogy a(z) %1 továbbra is csatlakozik-e a számítógéphez. Ha a probléma továbbra is fennáll, forduljon a Vur ügyfélszolgálatához.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Eszköz regisztrációjának törlése</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Az eszköz regisztrációja sikeresen törölve.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Az eszköz regisztrációja még nincs törölve.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Internetkapcsolat</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Nem sikerült csatlakozni az OrbistanZarto-kiszolgálóhoz. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Nem sikerült csatlakozni a VurShare-kiszolgálóhoz. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Frissítések</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Az eszköz szoftvere naprakész.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>A frissítés sikertelen. Ellenőrizze, hogy a(z) %1 továbbra is csatlakozik-e a számítógéphez. Ha a probléma továbbra is fennáll, forduljon a(z) %2 ügyfélszolgálatához.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Nincs elég tárhely a csatlakoztatott eszközön. A frissítések befejezéséhez %1 MB szükséges.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Nincs elég tárhely a(z) %1 meghajtón. A frissítések befejezéséhez %2 MB szükséges.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Helyreállítás</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Az eszköz helyreállítása sikeres.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Az eszköznek újra kellett indulnia. Ha nem indult újra, a frissítés befejezéséhez most válassza le az eszközt.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>A frissítés sikeres. Az eszköznek újra kellett indulnia. Ha nem indult újra, a frissítés befejezéséhez most válassza le az eszközt.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Sérült adatok</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>A sérült előzmények törlése</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>A felvétel nem dolgozható fel, mert az eszköz érvénytelen adatokat tartalmaz. Az üzenet elkerüléséhez távolítsa el ezt a fájlt az eszközről.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Nincs elég tárhely az eszközön.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>A szinkronizálás nem fejeződött be. Tárhely felszabadításához töröljön néhány előzményt vagy nyomvonalat.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Eszköz regisztrációja</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Az eszköz regisztrációja sikeres.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Szolgáltatásaink folyamatos fejlesztésének részeként frissítjük egyes irányelveinket. 2018. május 25-i hatállyal a módosított adatvédelmi irányelvek elérhetők webhelyünkön. A ZartoAgent további használatához el kell fogadnia a megállapodást. A megállapodás megtekintéséhez és elfogadásához kövesse az utasításokat.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>A ZartoAgent névjegye</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Az OrbistanZarto-webhely megnyitása</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>A VurShare-webhely megnyitása</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>A ZartoAgent megnyitása</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Indítás a rendszerrel</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Kilépés a ZartoAgentből</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Minden adat sikeresen feltöltve az OrbistanZarto szolgáltatásba.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Minden adat sikeresen feltöltve a VurShare szolgáltatásba.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Kattintson ide az ellenőrzéshez</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Új frissítés érhető el. További információért kattintson ide.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>csatlakoztatva</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>A regisztráció törléséhez válassza le az eszközt.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Biztosan törli az eszköz regisztrációját?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>A biztonsági mentésem eltávolítása, ha van.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-mail-cím</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Az e-mail-cím vagy a jelszó helytelen. Próbálja újra.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Emlékezzen rám</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>csatlakoztatva</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Regisztráció</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Az eszköz nincs regisztrálva. Regisztrálja az eszközt, hogy előzményei és nyomvonalai szinkronizálódjanak az OrbistanZarto szolgáltatással.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Az eszköz nincs regisztrálva. Regisztrálja az eszközt, hogy előzményei és nyomvonalai szinkronizálódjanak a VurShare szolgáltatással.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>A csatlakoztatott eszköz nincs az aktuális fiókhoz társítva, de a frissítési funkciót továbbra is használhatja.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Regisztrációs adatok</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Készítsen biztonsági mentést Zarto-adatairól</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Eszköz</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Frissítés érhető el</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Kiadási megjegyzések</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>NINCS CSATLAKOZTATOTT ESZKÖZ</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Csatlakoztassa az eszközt</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Eszköz helyreállítása</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Nem tudja használni az eszközt? Semmi gond – kattintson a Helyreállítás gombra, és segítünk helyreállítani.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Sikeresen mentve</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>OrbistanZarto-szinkronizálás</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Az OrbistanZarto nyomvonalai automatikusan szinkronizálódnak az eszközzel.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare-szinkronizálás</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>A VurShare nyomvonalai automatikusan szinkronizálódnak az eszközzel.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Előzmények törlése</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Biztosan törli az összes feltöltött előzményadatot az eszközről?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Biztosan elhagyja az oldalt a módosítások mentése nélkül?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Saját eszköz</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Térképkezelés</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Prémium szolgáltatás</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Térképfrissítés</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>Az OSM-térkép burkolt és burkolatlan utak adatait tartalmazza.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>A HERE-térkép címeket is tartalmazó térképadatokat nyújt.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>A TA-térkép címeket is tartalmazó térképadatokat nyújt.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Telepítés/eltávolítás</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Minden térkép</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Térkép</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Saját térképek</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Térképtárhely</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Térképadatok lekérése</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Térképek lekérése</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Egyes adatok nem tölthetők fel az OrbistanZarto szolgáltatásba.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Egyes adatok nem tölthetők fel a VurShare szolgáltatásba.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Csatlakozzon az internethez, hogy feltölthesse adatait az OrbistanZarto szolgáltatásba.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Csatlakozzon az internethez, hogy feltölthesse adatait a VurShare szolgáltatásba.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Adataim megtekintése</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Újrapróbálkozás</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Újraszinkronizálás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>%1 előzményelem feltöltése folyamatban</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>%1 nyomvonal letöltése</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Szakaszok letöltése</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Biztonsági mentés</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Biztonsági mentés folyamatban... Ne válassza le az eszközt.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Visszaállítás... Ne válassza le az eszközt.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Webböngésző</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Nem sikerült webböngészőt megnyitni. Nyissa meg ezt a címet a webböngészőjében:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM-térkép frissítése</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA-térkép frissítése</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Országtérkép frissítése</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Alaptérkép frissítése</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>HERE-térkép frissítése</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN-térkép frissítése</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Eszközfrissítés</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Ez néhány percig is eltarthat. Várjon, és ne válassza le az eszközt.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Szoftver</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Telepítés</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>ZartoAgent-frissítés (verzió: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>ROM-frissítés (verzió: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Letöltés innen: %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Letöltés (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Fájl ellenőrzése (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Telepítés (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Frissítés érhető el]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Az eszköz szoftvere naprakész]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Telepítve</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Telepítve</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>nincs telepítve</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Letöltés (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Fájl ellenőrzése (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Utoljára csatlakoztatva: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Regisztrálva: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Utolsó biztonsági mentés: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Frissítések keresése</translation>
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
        <translation>&lt;b&gt;ROM-verzió&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Szoftververzió&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>ROM-verzió: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Regisztrációs adatok</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Minden feltöltött előzmény megmarad az eszközön.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Minden feltöltött előzmény törlődik az eszközről.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Nyomvonalak</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>A VurShare nyomvonalai automatikusan szinkronizálódnak az eszközzel.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare-szinkronizálás</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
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
        <translation>Frissítések keresése</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Kiadási megjegyzések</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Később</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Űrlap</translation>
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
