<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Over ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>© De ontwikkelaars van ZartoAgent. Alle rechten voorbehouden.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Back-up wordt gemaakt… Koppel uw apparaat niet los.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Basisinstellingen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Afmelden</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Er wordt gecontroleerd op updates</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Er wordt gecontroleerd op updates</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Laatst verbonden</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Geregistreerd op</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Registratie opheffen</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Dit kan even duren. Even geduld en koppel uw apparaat niet los</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloaden...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Apparaatupdate</translation>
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
        <translation>OSM-kaartupdate</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA-kaartupdate</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN-kaartupdate</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Het e-mailadres en het wachtwoord zijn onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Voer een geldig e-mailadres in.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Aangemeld blijven</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Door op de knop te klikken, gaat u akkoord met de &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;gebruiksvoorwaarden &lt;/a&gt;en&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; het privacybeleid &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Wachtwoord vergeten?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Kaartinfo</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Duitsland, Oostenrijk en Zwitserland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Kaartupdate</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Update beschikbaar]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>OSM-datumcode</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>TA-datumcode</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>IGN-datumcode</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Kaartnaam</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Groepsnaam</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Kaartnaam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Kaartopslag (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Kaartgegevens ophalen...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Kaarten ophalen</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registratiegegevens</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>synchronisatie</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Mijn gegevens bekijken</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Opnieuw synchroniseren</translation>
    </message>
    <message>
        <source>test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>MyDevVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>ROM-versie</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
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
        <translation>[De apparaatsoftware is up-to-date]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Releaseopmerking</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Nieuwe update beschikbaar</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Releaseopmerkingen</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Back-up van mijn apparaat maken vóór de update</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <translation>Apparaatback-up</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Back-up voltooid</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Back-up mislukt. Controleer of uw %1 nog met uw computer is verbonden. Neem contact op met Vur-support als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Apparaat herstellen</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Herstellen voltooid</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Herstellen mislukt. Controleer of uw %1 nog met uw computer is verbonden. Neem contact op met Orbistan-support als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Herstellen mislukt. Controleer of uw %1 nog met uw computer is verbonden. Neem contact op met Vur-support als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Apparaatregistratie opheffen</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>De registratie van uw apparaat is opgeheven.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>De registratie van uw apparaat is nog niet opgeheven.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Internetverbinding</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Kan geen verbinding maken met de OrbistanZarto-server. Controleer uw internetverbinding.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Kan geen verbinding maken met de VurShare-server. Controleer uw internetverbinding.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>De apparaatsoftware is up-to-date.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Update mislukt. Controleer of uw %1 nog met uw computer is verbonden. Neem contact op met %2-support als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Onvoldoende geheugenruimte op het verbonden apparaat. Er is %1 MB nodig om de updates te voltooien.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Onvoldoende geheugenruimte op station %1. Er is %2 MB nodig om de updates te voltooien.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Repareren</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Reparatie voltooid.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Uw apparaat zou opnieuw moeten zijn opgestart. Is dat niet zo, koppel het apparaat dan nu los om de update te voltooien.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Update voltooid. Het apparaat zou opnieuw moeten zijn opgestart. Is dat niet zo, koppel het apparaat dan nu los om de update te voltooien.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Beschadigde gegevens</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Verwijder de beschadigde geschiedenis</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Deze opname kan niet worden verwerkt omdat uw apparaat ongeldige gegevens bevat. Verwijder dit bestand van uw apparaat om deze melding te voorkomen.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Onvoldoende geheugenruimte op uw apparaat.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>De synchronisatie is niet voltooid. Verwijder enkele geschiedenis- of trackitems om geheugenruimte vrij te maken.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Apparaatregistratie</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Uw apparaat is geregistreerd.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Als onderdeel van onze voortdurende inspanningen om onze diensten te verbeteren, werken we een aantal van onze beleidsregels bij. Met ingang van 25 mei 2018 staat het herziene privacybeleid op onze website. U moet de overeenkomst accepteren om ZartoAgent te blijven gebruiken. Volg de aanwijzingen om de overeenkomst te bekijken en te accepteren.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Over ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>OrbistanZarto-website openen</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>VurShare-website openen</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>ZartoAgent openen</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Uitvoeren bij opstarten</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>ZartoAgent afsluiten</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Alle gegevens zijn geüpload naar OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Alle gegevens zijn geüpload naar VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Klik hier om te controleren</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Nieuwe update beschikbaar. Klik hier voor meer informatie.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbonden</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Koppel uw apparaat los om de registratie op te heffen.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Weet u zeker dat u de registratie van uw apparaat wilt opheffen?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Mijn back-upbestand verwijderen, indien aanwezig.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Het e-mailadres en het wachtwoord zijn onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Aangemeld blijven</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>is verbonden</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Dit apparaat is niet geregistreerd. Registreer uw apparaat om uw geschiedenis en tracks met OrbistanZarto te synchroniseren.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Dit apparaat is niet geregistreerd. Registreer uw apparaat om uw geschiedenis en tracks met VurShare te synchroniseren.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Het verbonden apparaat is niet gekoppeld aan het huidige account, maar u kunt de updatefunctie wel gebruiken.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registratiegegevens</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Maak een back-up van uw Zarto-gegevens</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Releaseopmerkingen</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>GEEN APPARAAT VERBONDEN</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Verbind uw apparaat</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Apparaat repareren</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Werkt uw apparaat niet? Geen zorgen: klik op de knop Repareren en wij helpen u het te repareren.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>OrbistanZarto-synchronisatie</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Tracks op OrbistanZarto worden automatisch met uw apparaat gesynchroniseerd.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare-synchronisatie</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Tracks op VurShare worden automatisch met uw apparaat gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Geschiedenis verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Weet u zeker dat u alle geüploade geschiedenisgegevens van uw apparaat wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Weet u zeker dat u deze pagina wilt verlaten zonder de wijzigingen op te slaan?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Mijn apparaat</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Kaartbeheer</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Premiumdienst</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Kaartupdate</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>De OSM-kaart bevat gegevens over verharde en onverharde wegen.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>De HERE-kaart bevat kaartgegevens met adressen.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>De TA-kaart bevat kaartgegevens met adressen.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Installeren/wissen</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Alle kaarten</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Mijn kaarten</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Kaartopslag</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Kaartgegevens ophalen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Kaarten ophalen</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Sommige gegevens kunnen niet naar OrbistanZarto worden geüpload.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Sommige gegevens kunnen niet naar VurShare worden geüpload.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Maak verbinding met internet om uw gegevens naar OrbistanZarto te uploaden.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Maak verbinding met internet om uw gegevens naar VurShare te uploaden.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Mijn gegevens bekijken</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Opnieuw synchroniseren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Geschiedenisitems worden geüpload: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Downloaden van tracks: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Segmenten worden gedownload</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Back-up wordt gemaakt... Koppel uw apparaat niet los.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Herstellen... Koppel uw apparaat niet los.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Er kon geen webbrowser worden geopend. Open dit adres in uw webbrowser:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Er wordt gecontroleerd op updates</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM-kaartupdate</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA-kaartupdate</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Landenkaartupdate</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Basiskaartupdate</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>HERE-kaartupdate</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN-kaartupdate</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Apparaatupdate</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Dit kan enkele minuten duren. Even geduld en koppel uw apparaat niet los.</translation>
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
        <translation>Installeren</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>ZartoAgent-update (versie: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>ROM-update (versie: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Wordt gedownload van %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Downloaden (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Bestand wordt gecontroleerd (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Installeren (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Update beschikbaar]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[De apparaatsoftware is up-to-date]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>niet geïnstalleerd</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Downloaden (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Bestand wordt gecontroleerd (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Laatst verbonden: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Geregistreerd op: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Laatste back-up: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Controleren op updates</translation>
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
        <translation>&lt;b&gt;ROM-versie&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Softwareversie&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>ROM-versie: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registratiegegevens</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Alle geüploade geschiedenis blijft op mijn apparaat bewaard.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Alle geüploade geschiedenis wordt van mijn apparaat verwijderd.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Tracks op VurShare worden automatisch met uw apparaat gesynchroniseerd.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare-synchronisatie</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <translation>Controleren op updates</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Releaseopmerkingen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
