<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Om ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) ZartoAgent-utvecklarna. Med ensamrätt.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Säkerhetskopiering pågår… Koppla inte från enheten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Grundinställningar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logga ut</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Söker efter uppdateringar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Söker efter uppdateringar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Senast ansluten</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Registrerad</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Avregistrera</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Det kan ta en stund. Vänta och koppla inte från enheten.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Hämtar...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Enhetsuppdatering</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvara</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Uppdatering av OSM-karta</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Uppdatering av TA-karta</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Uppdatering av IGN-karta</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-postadressen eller lösenordet är felaktigt. Försök igen.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Ange en giltig e-postadress.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Kom ihåg mig</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Genom att klicka på knappen godkänner du &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;användarvillkoren &lt;/a&gt;och&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; integritetspolicyn &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Glömt lösenordet?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Kartinfo</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tyskland, Österrike och Schweiz&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Kartuppdatering</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Uppdatering tillgänglig]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>OSM-datumkod</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>TA-datumkod</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>IGN-datumkod</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Kartnamn</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppnamn</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Kartnamn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Kartlagring (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Hämtar kartdata...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Hämta kartor</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textetikett</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registreringsinfo</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopiera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>synkronisering</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Visa mina data</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Synkronisera igen</translation>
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
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök uppdateringar</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>ROM-version</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Programversion</translation>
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
        <translation>[Enhetens programvara är uppdaterad]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Versionsinformation</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Ny uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionsinformation</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Säkerhetskopiera enheten före uppdatering</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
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
        <translation>kB</translation>
    </message>
    <message>
        <source>Device backup</source>
        <translation>Säkerhetskopiering av enhet</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Säkerhetskopieringen är klar</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Säkerhetskopieringen misslyckades. Kontrollera att din %1 fortfarande är ansluten till datorn. Kontakta Vur-supporten om problemet kvarstår.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Återställning av enhet</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Återställningen är klar</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Återställningen misslyckades. Kontrollera att din %1 fortfarande är ansluten till datorn. Kontakta Orbistan-supporten om problemet kvarstår.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Återställningen misslyckades. Kontrollera att din %1 fortfarande är ansluten till datorn. Kontakta Vur-supporten om problemet kvarstår.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Avregistrering av enhet</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Enheten har avregistrerats.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Enheten har inte avregistrerats ännu.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Internetanslutning</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Det gick inte att ansluta till OrbistanZarto-servern. Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Det gick inte att ansluta till VurShare-servern. Kontrollera internetanslutningen.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Enhetens programvara är uppdaterad.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Uppdateringen misslyckades. Kontrollera att din %1 fortfarande är ansluten till datorn. Kontakta %2-supporten om problemet kvarstår.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Otillräckligt lagringsutrymme på den anslutna enheten. %1 MB krävs för att slutföra uppdateringarna.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Otillräckligt lagringsutrymme på disken %1. %2 MB krävs för att slutföra uppdateringarna.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Reparera</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Enheten har reparerats.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Enheten borde ha startats om. Om inte, koppla från enheten nu för att slutföra uppdateringen.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Uppdateringen är klar. Enheten borde ha startats om. Om inte, koppla från enheten nu för att slutföra uppdateringen.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Skadade data</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Ta bort den skadade historiken</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Det gick inte att bearbeta inspelningen eftersom enheten innehåller ogiltig information. Ta bort filen från enheten för att undvika meddelandet.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Inte tillräckligt med lagringsutrymme på enheten.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Synkroniseringen är inte klar. Ta bort historik eller spår för att frigöra lagringsutrymme.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Registrering av enhet</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Enheten har registrerats.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Som en del av vårt arbete med att förbättra våra tjänster uppdaterar vi några av våra policyer. Från och med den 25 maj 2018 finns den reviderade integritetspolicyn på vår webbplats. Du måste godkänna avtalet för att fortsätta använda ZartoAgent. Följ anvisningarna för att läsa och godkänna avtalet.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Om ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Öppna OrbistanZarto-webbplatsen</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Öppna VurShare-webbplatsen</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Öppna ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Starta vid systemstart</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Avsluta ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Alla data har laddats upp till OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Alla data har laddats upp till VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Klicka här för att kontrollera</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Ny uppdatering tillgänglig. Klicka här för mer information.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>ansluten</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Koppla från enheten för att avregistrera den.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Vill du avregistrera enheten?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Ta bort min säkerhetskopia om det finns en.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-postadressen eller lösenordet är felaktigt. Försök igen.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Kom ihåg mig</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>är ansluten</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrera</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Enheten är inte registrerad. Registrera enheten för att synkronisera historik och spår med OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Enheten är inte registrerad. Registrera enheten för att synkronisera historik och spår med VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Den anslutna enheten är inte kopplad till det aktuella kontot, men du kan fortfarande använda uppdateringsfunktionen.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registreringsinfo</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Säkerhetskopiera dina Zarto-data</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionsinformation</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>INGEN ENHET ÄR ANSLUTEN</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Anslut enheten</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Reparera enheten</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Fungerar inte enheten? Ingen fara – klicka på Reparera så hjälper vi dig att reparera den.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Sparat</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>OrbistanZarto-synkronisering</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Spår på OrbistanZarto synkroniseras automatiskt med enheten.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare-synkronisering</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Spår på VurShare synkroniseras automatiskt med enheten.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Ta bort historik</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Vill du ta bort all uppladdad historik från enheten?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Vill du lämna sidan utan att spara ändringarna?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Min enhet</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Karthantering</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Premiumtjänst</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Kartuppdatering</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>OSM-kartan innehåller data om belagda och obelagda vägar.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>HERE-kartan innehåller kartdata med adresser.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>TA-kartan innehåller kartdata med adresser.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Installera/ta bort</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Alla kartor</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karta</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Mina kartor</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Kartlagring</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Hämtar kartdata</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Hämtar</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Hämta kartor</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Vissa data kan inte laddas upp till OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Vissa data kan inte laddas upp till VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Anslut till internet för att ladda upp dina data till OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Anslut till internet för att ladda upp dina data till VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Visa mina data</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Synkronisera igen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Laddar upp historikposter: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>%1 spår hämtas</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Segment hämtas</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopiera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Säkerhetskopiering pågår... Koppla inte från enheten.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Återställer... Koppla inte från enheten.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Webbläsare</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Det gick inte att öppna någon webbläsare. Öppna den här adressen i din webbläsare:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Söker efter uppdateringar</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Uppdatering av OSM-karta</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Uppdatering av TA-karta</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Uppdatering av landskarta</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Uppdatering av baskarta</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Uppdatering av HERE-karta</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Uppdatering av IGN-karta</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Enhetsuppdatering</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Det kan ta några minuter. Vänta och koppla inte från enheten.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvara</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installerar</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>ZartoAgent-uppdatering (version: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>ROM-uppdatering (version: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Hämtas från %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Hämtar (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Kontrollerar fil (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Installerar (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Uppdatering tillgänglig]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Enhetens programvara är uppdaterad]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Installerad</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Installerade</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>inte installerade</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Hämtar (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Kontrollerar fil (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Senast ansluten: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Registrerad: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Senaste säkerhetskopia: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Sök uppdateringar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Sök uppdateringar</translation>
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
        <translation>&lt;b&gt;ROM-version&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Programversion&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>ROM-version: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registreringsinfo</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>All uppladdad historik sparas på enheten.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>All uppladdad historik tas bort från enheten.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Spår</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Spår på VurShare synkroniseras automatiskt med enheten.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare-synkronisering</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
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
        <translation>Sök efter uppdateringar</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionsinformation</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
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
