<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Tietoja ZartoAgentista</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) ZartoAgentin kehittäjät. Kaikki oikeudet pidätetään.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Valintaikkuna</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Varmuuskopiointi on käynnissä… Älä irrota laitetta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Perusasetukset</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Kirjaudu ulos</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Valintaikkuna</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Päivityksiä tarkistetaan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Valintaikkuna</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Päivityksiä tarkistetaan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Viimeksi yhdistetty</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Rekisteröity</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Poista rekisteröinti</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Valintaikkuna</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Tämä voi kestää hetken. Odota äläkä irrota laitetta.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Ladataan...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Laitepäivitys</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Ohjelmisto</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM-karttapäivitys</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA-karttapäivitys</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN-karttapäivitys</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Kirjaudu sisään</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Sähköpostiosoite tai salasana on virheellinen. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Sähköpostiosoite</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Anna kelvollinen sähköpostiosoite.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Muista minut</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Napsauttamalla painiketta hyväksyt &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;käyttöehdot &lt;/a&gt;ja&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; tietosuojakäytännön &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Unohditko salasanan?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Karttatiedot</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saksa, Itävalta ja Sveitsi&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Karttapäivitys</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Päivitys saatavilla]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>OSM-päivämääräkoodi</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>TA-päivämääräkoodi</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>IGN-päivämääräkoodi</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Kartan nimi</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Ryhmän nimi</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Kartan nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Karttojen tila (227 Mt / 500 Mt)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Karttatietoja haetaan...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Hae kartat</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Laite</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstiotsikko</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Rekisteröintitiedot</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Varmuuskopioi</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>synkronointi</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Näytä tietoni</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Synkronoi uudelleen</translation>
    </message>
    <message>
        <source>test</source>
        <translation>testi</translation>
    </message>
</context>
<context>
    <name>MyDevVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Laite</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>ROM-versio</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Ohjelmistoversio</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kartta</translation>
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
        <translation>[Laitteen ohjelmisto on ajan tasalla]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Julkaisutiedot</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Valintaikkuna</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Uusi päivitys saatavilla</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Julkaisutiedot</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Varmuuskopioi laite ennen päivitystä</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Myöhemmin</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MB</source>
        <translation>Mt</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Kt</translation>
    </message>
    <message>
        <source>Device backup</source>
        <translation>Laitteen varmuuskopiointi</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Varmuuskopiointi onnistui</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Varmuuskopiointi epäonnistui. Varmista, että %1 on yhä yhdistetty tietokoneeseen. Jos ongelma jatkuu, ota yhteyttä Vur-tukeen.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Laitteen palautus</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Palautus onnistui</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Palautus epäonnistui. Varmista, että %1 on yhä yhdistetty tietokoneeseen. Jos ongelma jatkuu, ota yhteyttä Orbistan-tukeen.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Palautus epäonnistui. Varmista, että %1 on yhä yhdistetty tietokoneeseen. Jos ongelma jatkuu, ota yhteyttä Vur-tukeen.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Laitteen rekisteröinnin poisto</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Laitteen rekisteröinti on poistettu.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Laitteen rekisteröintiä ei ole vielä poistettu.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Internet-yhteys</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Yhteyden muodostaminen OrbistanZarto-palvelimeen epäonnistui. Tarkista internet-yhteys.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Yhteyden muodostaminen VurShare-palvelimeen epäonnistui. Tarkista internet-yhteys.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Päivitykset</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Laitteen ohjelmisto on ajan tasalla.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Päivitys epäonnistui. Varmista, että %1 on yhä yhdistetty tietokoneeseen. Jos ongelma jatkuu, ota yhteyttä %2-tukeen.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Yhdistetyssä laitteessa ei ole tarpeeksi tilaa. Päivitysten viimeistelyyn tarvitaan %1 Mt.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Asemassa %1 ei ole tarpeeksi tilaa. Päivitysten viimeistelyyn tarvitaan %2 Mt.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Korjaa</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Laite korjattiin.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Laitteen olisi pitänyt käynnistyä uudelleen. Jos näin ei käynyt, irrota laite nyt päivityksen viimeistelemiseksi.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Päivitys onnistui. Laitteen olisi pitänyt käynnistyä uudelleen. Jos näin ei käynyt, irrota laite nyt päivityksen viimeistelemiseksi.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Vioittuneet tiedot</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Poista vioittunut historia</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Tallennetta ei voitu käsitellä, koska laitteessa on virheellisiä tietoja. Poista tiedosto laitteesta, jotta tätä ilmoitusta ei näytetä.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Laitteessa ei ole tarpeeksi tilaa.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Synkronointi ei ole valmis. Vapauta tilaa poistamalla historiaa tai reittejä.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Laitteen rekisteröinti</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Laite rekisteröitiin.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Osana jatkuvaa työtämme palvelujemme parantamiseksi päivitämme joitakin käytäntöjämme. Päivitetty tietosuojakäytäntö on julkaistu verkkosivustollamme, ja se on voimassa 25.5.2018 alkaen. Sinun on hyväksyttävä sopimus, jotta voit jatkaa ZartoAgentin käyttöä. Tarkastele ja hyväksy sopimus ohjeiden mukaan.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Tietoja ZartoAgentista</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Kirjaudu ulos</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Kirjaudu sisään</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Avaa OrbistanZarto-sivusto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Avaa VurShare-sivusto</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Avaa ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Käynnistä automaattisesti</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Lopeta ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Kaikki tiedot on ladattu OrbistanZarto-palveluun.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Kaikki tiedot on ladattu VurShare-palveluun.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Tarkista napsauttamalla tätä</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Uusi päivitys saatavilla. Lisätietoja saat napsauttamalla tätä.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>yhdistetty</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Irrota laite, jotta voit poistaa sen rekisteröinnin.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Haluatko varmasti poistaa laitteen rekisteröinnin?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Poista varmuuskopioni, jos sellainen on.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Sähköpostiosoite</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Sähköpostiosoite tai salasana on virheellinen. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Muista minut</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>on yhdistetty</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Rekisteröi</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Laitetta ei ole rekisteröity. Rekisteröi laite, jotta historia ja reitit synkronoidaan OrbistanZarto-palvelun kanssa.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Laitetta ei ole rekisteröity. Rekisteröi laite, jotta historia ja reitit synkronoidaan VurShare-palvelun kanssa.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Yhdistettyä laitetta ei ole liitetty nykyiseen tiliin, mutta voit silti käyttää päivitystoimintoa.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Rekisteröintitiedot</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Varmuuskopioi Zarto-tietosi</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Laite</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Päivitys saatavilla</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Julkaisutiedot</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>LAITETTA EI OLE YHDISTETTY</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Yhdistä laite</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Korjaa laite</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Eikö laite toimi? Ei hätää – napsauta Korjaa-painiketta, niin autamme korjaamaan sen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Tallennettu</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>OrbistanZarto-synkronointi</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>OrbistanZarto-palvelun reitit synkronoidaan automaattisesti laitteeseen.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare-synkronointi</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>VurShare-palvelun reitit synkronoidaan automaattisesti laitteeseen.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Poista historia</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Haluatko varmasti poistaa laitteesta kaikki palveluun ladatut historiatiedot?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Haluatko varmasti poistua sivulta tallentamatta muutoksia?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Oma laite</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Karttojen hallinta</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Premium-palvelu</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Karttapäivitys</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>OSM-kartassa on päällystettyjen ja päällystämättömien teiden tiedot.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>HERE-kartassa on karttatiedot osoitteineen.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>TA-kartassa on karttatiedot osoitteineen.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Asenna/poista</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Kaikki kartat</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kartta</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Omat kartat</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Karttojen tila</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Karttatietoja haetaan</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Ladataan</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Hae kartat</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Kaikkia tietoja ei voi ladata OrbistanZarto-palveluun.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Kaikkia tietoja ei voi ladata VurShare-palveluun.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Muodosta internet-yhteys, jotta voit ladata tietosi OrbistanZarto-palveluun.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Muodosta internet-yhteys, jotta voit ladata tietosi VurShare-palveluun.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Näytä tietoni</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Synkronoi uudelleen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Historiakohteita ladataan palveluun: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Ladataan reittejä: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Ladataan segmenttejä</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Varmuuskopioi</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Varmuuskopiointi on käynnissä... Älä irrota laitetta.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Palautetaan... Älä irrota laitetta.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Verkkoselain</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Verkkoselainta ei voitu avata. Avaa tämä osoite verkkoselaimessa:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Päivityksiä tarkistetaan</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM-karttapäivitys</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA-karttapäivitys</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Maakarttojen päivitys</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Peruskartan päivitys</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>HERE-karttapäivitys</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN-karttapäivitys</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Laitepäivitys</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Tämä voi kestää muutaman minuutin. Odota äläkä irrota laitetta.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Ohjelmisto</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Asennetaan</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>ZartoAgent-päivitys (versio: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>ROM-päivitys (versio: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Ladataan palvelusta %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Ladataan (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Tarkistetaan tiedostoa (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Asennetaan (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Päivitys saatavilla]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Laitteen ohjelmisto on ajan tasalla]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Asennettu</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Asennettu</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>ei asennettu</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Ladataan (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Tarkistetaan tiedostoa (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Viimeksi yhdistetty: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Rekisteröity: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Viimeisin varmuuskopio: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Tarkista päivitykset</translation>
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
        <translation>&lt;b&gt;ROM-versio&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Ohjelmistoversio&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>ROM-versio: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Rekisteröintitiedot</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Kaikki palveluun ladattu historia säilytetään laitteessa.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Kaikki palveluun ladattu historia poistetaan laitteesta.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Reitit</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>VurShare-palvelun reitit synkronoidaan automaattisesti laitteeseen.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare-synkronointi</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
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
        <translation>Tarkista päivitykset</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Valintaikkuna</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Julkaisutiedot</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Myöhemmin</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Lomake</translation>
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
