<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Om ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) ZartoAgent-udviklerne. Alle rettigheder forbeholdes.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogboks</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Sikkerhedskopiering i gang… Frakobl ikke enheden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Grundindstillinger</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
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
        <translation>Log ud</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogboks</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Søger efter opdateringer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogboks</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Søger efter opdateringer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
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
        <translation>Sidst tilsluttet</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Registreringsdato</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Afregistrer</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogboks</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Det kan tage et stykke tid. Vent, og frakobl ikke enheden.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Henter...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Enhedsopdatering</translation>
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
        <translation>Opdatering af OSM-kort</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Opdatering af TA-kort</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Opdatering af IGN-kort</translation>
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
        <translation>Log ind</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-mailadressen eller adgangskoden er forkert. Prøv igen.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-mailadresse</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Angiv en gyldig e-mailadresse.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Husk mig</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Ved at klikke på knappen accepterer du &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;vilkårene for brug &lt;/a&gt;og&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privatlivspolitikken &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Glemt adgangskode?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Kortinfo</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tyskland, Østrig og Schweiz&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Kortopdatering</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Opdatering tilgængelig]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>OSM-datokode</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>TA-datokode</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>IGN-datokode</translation>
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
        <translation>Kortnavn</translation>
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
        <translation>Gruppenavn</translation>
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
        <translation>Kortnavn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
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
        <translation>Kortlager (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Henter kortdata...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Hent kort</translation>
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
        <translation>Enhed</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstetiket</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registreringsinfo</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhedskopier</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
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
        <translation>Vis mine data</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Synkroniser igen</translation>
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
        <translation>Version</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>ROM-version</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kort</translation>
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
        <translation>[Enhedens software er opdateret]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Versionsnoter</translation>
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
        <translation>Dialogboks</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Ny opdatering tilgængelig</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionsnoter</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Sikkerhedskopier enheden før opdatering</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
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
        <translation>Sikkerhedskopi af enhed</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Sikkerhedskopieringen er fuldført</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Sikkerhedskopieringen mislykkedes. Kontrollér, at din %1 stadig er tilsluttet computeren. Kontakt supporten hos Vur, hvis problemet fortsætter.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Gendannelse af enhed</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Gendannelsen er fuldført</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Gendannelsen mislykkedes. Kontrollér, at din %1 stadig er tilsluttet computeren. Kontakt supporten hos Orbistan, hvis problemet fortsætter.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Gendannelsen mislykkedes. Kontrollér, at din %1 stadig er tilsluttet computeren. Kontakt supporten hos Vur, hvis problemet fortsætter.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Afregistrering af enhed</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Enheden er afregistreret.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Enheden er endnu ikke afregistreret.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Internetforbindelse</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Der kunne ikke oprettes forbindelse til OrbistanZarto-serveren. Kontrollér din internetforbindelse.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Der kunne ikke oprettes forbindelse til VurShare-serveren. Kontrollér din internetforbindelse.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Opdateringer</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Enhedens software er opdateret.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Opdateringen mislykkedes. Kontrollér, at din %1 stadig er tilsluttet computeren. Kontakt supporten hos %2, hvis problemet fortsætter.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Der er ikke nok lagerplads på den tilsluttede enhed. Der kræves %1 MB for at fuldføre opdateringerne.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Der er ikke nok lagerplads på drevet %1. Der kræves %2 MB for at fuldføre opdateringerne.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Genopret enhed</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Enheden er genoprettet.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Enheden burde være genstartet. Hvis ikke, skal du frakoble enheden nu for at fuldføre opdateringen.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Opdateringen er fuldført. Enheden burde være genstartet. Hvis ikke, skal du frakoble enheden nu for at fuldføre opdateringen.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Beskadigede data</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Slet den beskadigede historik</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Optagelsen kunne ikke behandles, fordi enheden indeholder ugyldige oplysninger. Fjern filen fra enheden for at undgå denne meddelelse.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Der er ikke nok lagerplads på enheden.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Synkroniseringen er ikke fuldført. Slet noget historik eller nogle spor for at frigøre lagerplads.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Registrering af enhed</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Enheden er registreret.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Som led i vores løbende arbejde med at forbedre vores tjenester opdaterer vi nogle af vores politikker. Med virkning fra 25. maj 2018 er den reviderede privatlivspolitik offentliggjort på vores websted. Du skal acceptere aftalen for at fortsætte med at bruge ZartoAgent. Følg vejledningen for at se og acceptere aftalen.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Om ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Log ind</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Åbn OrbistanZarto-webstedet</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Åbn VurShare-webstedet</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Åbn ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Kør ved opstart</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Afslut ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Alle data er uploadet til OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Alle data er uploadet til VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Klik her for at kontrollere</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Ny opdatering tilgængelig. Klik her for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>tilsluttet</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Frakobl enheden for at afregistrere den.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Er du sikker på, at du vil afregistrere enheden?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Fjern min sikkerhedskopi, hvis den findes.</translation>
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
        <translation>E-mailadresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-mailadressen eller adgangskoden er forkert. Prøv igen.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Husk mig</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>er tilsluttet</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrer</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Enheden er ikke registreret. Registrer enheden for at synkronisere din historik og dine spor med OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Enheden er ikke registreret. Registrer enheden for at synkronisere din historik og dine spor med VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Den tilsluttede enhed er ikke knyttet til den aktuelle konto, men du kan stadig bruge opdateringsfunktionen.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registreringsinfo</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Sikkerhedskopier dine Zarto-data</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Opdatering tilgængelig</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionsnoter</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>INGEN ENHED ER TILSLUTTET</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Tilslut enheden</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Genopret enheden</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Virker enheden ikke? Bare rolig – klik på knappen &quot;Genopret enhed&quot;, så hjælper vi dig med at genoprette den.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Gemt</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>OrbistanZarto-synkronisering</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Spor på OrbistanZarto synkroniseres automatisk med enheden.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare-synkronisering</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Spor på VurShare synkroniseres automatisk med enheden.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Slet historik</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Er du sikker på, at du vil slette alle uploadede historikdata fra enheden?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Er du sikker på, at du vil forlade siden uden at gemme ændringerne?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Min enhed</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Korthåndtering</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Premiumtjeneste</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Kortopdatering</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>OSM-kortet indeholder data om befæstede og ubefæstede veje.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>HERE-kortet indeholder kortdata med adresser.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>TA-kortet indeholder kortdata med adresser.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Installer/fjern</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Alle kort</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Mine kort</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Kortlager</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Henter kortdata</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Henter</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Hent kort</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Nogle data kan ikke uploades til OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Nogle data kan ikke uploades til VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Opret forbindelse til internettet for at uploade dine data til OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Opret forbindelse til internettet for at uploade dine data til VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Vis mine data</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Synkroniser igen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Uploader historikelementer: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Henter %1 spor</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Henter segmenter</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhedskopier</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Sikkerhedskopiering i gang... Frakobl ikke enheden.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Gendanner... Frakobl ikke enheden.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Der kunne ikke åbnes en webbrowser. Åbn denne adresse i din webbrowser:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Søger efter opdateringer</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Opdatering af OSM-kort</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Opdatering af TA-kort</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Opdatering af landekort</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Opdatering af basiskort</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Opdatering af HERE-kort</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Opdatering af IGN-kort</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Enhedsopdatering</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Det kan tage et par minutter. Vent, og frakobl ikke enheden.</translation>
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
        <translation>Installerer</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>ZartoAgent-opdatering (version: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>ROM-opdatering (version: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Henter fra %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Henter (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Kontrollerer fil (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Installerer (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Opdatering tilgængelig]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Enhedens software er opdateret]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Installeret</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Installeret</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>ikke installeret</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Henter (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Kontrollerer fil (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Sidst tilsluttet: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Registreringsdato: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Seneste sikkerhedskopi: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Søg efter opdateringer</translation>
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
        <translation>&lt;b&gt;Softwareversion&lt;/b&gt;: %1</translation>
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
        <translation>Formular</translation>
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
        <translation>Historik</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Al uploadet historik bevares på enheden.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Al uploadet historik slettes fra enheden.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Spor</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Spor på VurShare synkroniseres automatisk med enheden.</translation>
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
        <translation>Søg efter opdateringer</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogboks</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionsnoter</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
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
