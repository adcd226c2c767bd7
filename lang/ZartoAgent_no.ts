<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Om ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) ZartoAgent-utviklerne. Med enerett.</translation>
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
        <translation>Sikkerhetskopiering pågår … Ikke koble fra enheten.</translation>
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
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Grunnleggende innstillinger</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logg av</translation>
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
        <translation>Ser etter oppdateringer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>Ser etter oppdateringer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Sist tilkoblet</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Registrert</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Avregistrer</translation>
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
        <translation>Dette kan ta litt tid. Vent, og ikke koble fra enheten.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Laster ned ...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Enhetsoppdatering</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvare</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Oppdatering av OSM-kart</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Oppdatering av TA-kart</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Oppdatering av IGN-kart</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logg på</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-postadressen eller passordet er feil. Prøv igjen.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-postadresse</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Skriv inn en gyldig e-postadresse.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Husk meg</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Ved å klikke på knappen godtar du &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;vilkårene for bruk &lt;/a&gt;og&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; personvernerklæringen &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Glemt passordet?&lt;/a&gt;</translation>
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
        <translation>Skjema</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tyskland, Østerrike og Sveits&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Kartoppdatering</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Oppdatering tilgjengelig]</translation>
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
        <translation>Skjema</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Kartnavn</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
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
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Kartnavn</translation>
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
        <translation>Skjema</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Kartlagring (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Henter kartdata ...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Hent kart</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstetikett</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registreringsinfo</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhetskopier</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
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
        <translation>Synkroniser igjen</translation>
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
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Se etter
oppdateringer</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>ROM-versjon</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Programvareversjon</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kart</translation>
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
        <translation>[Enhetens programvare er oppdatert]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Produktmerknader</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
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
        <translation>Ny oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Produktmerknader</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Sikkerhetskopier enheten før oppdatering</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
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
        <translation>Sikkerhetskopi av enhet</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Sikkerhetskopieringen er fullført</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Sikkerhetskopieringen mislyktes. Kontroller at %1 fortsatt er koblet til datamaskinen. Kontakt kundestøtten hos Vur hvis problemet vedvarer.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Gjenoppretting av enhet</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Gjenopprettingen er fullført</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Gjenopprettingen mislyktes. Kontroller at %1 fortsatt er koblet til datamaskinen. Kontakt kundestøtten hos Orbistan hvis problemet vedvarer.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Gjenopprettingen mislyktes. Kontroller at %1 fortsatt er koblet til datamaskinen. Kontakt kundestøtten hos Vur hvis problemet vedvarer.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Avregistrering av enhet</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Enheten er avregistrert.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Enheten er ikke avregistrert ennå.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Internett-tilkobling</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Kan ikke koble til OrbistanZarto-serveren. Kontroller Internett-tilkoblingen.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Kan ikke koble til VurShare-serveren. Kontroller Internett-tilkoblingen.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Oppdateringer</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Enhetens programvare er oppdatert.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Oppdateringen mislyktes. Kontroller at %1 fortsatt er koblet til datamaskinen. Kontakt kundestøtten hos %2 hvis problemet vedvarer.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Ikke nok lagringsplass på den tilkoblede enheten. %1 MB kreves for å fullføre oppdateringene.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Ikke nok lagringsplass på stasjonen %1. %2 MB kreves for å fullføre oppdateringene.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Reparer</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Enheten er reparert.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Enheten burde ha startet på nytt. Hvis den ikke har gjort det, kobler du fra enheten nå for å fullføre oppdateringen.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Oppdateringen er fullført. Enheten burde ha startet på nytt. Hvis den ikke har gjort det, kobler du fra enheten nå for å fullføre oppdateringen.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Skadede data</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Slett den skadede historikken</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Kan ikke behandle opptaket fordi enheten inneholder ugyldig informasjon. Fjern filen fra enheten for å unngå denne meldingen.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Ikke nok lagringsplass på enheten.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Synkroniseringen er ikke fullført. Slett noe historikk eller noen spor for å frigjøre lagringsplass.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Registrering av enhet</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Enheten er registrert.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Som en del av vårt arbeid med å forbedre tjenestene våre oppdaterer vi noen av retningslinjene våre. Fra og med 25. mai 2018 er den reviderte personvernerklæringen publisert på nettstedet vårt. Du må godta avtalen for å fortsette å bruke ZartoAgent. Følg instruksjonene for å lese og godta avtalen.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Om ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logg av</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logg på</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Åpne OrbistanZarto-nettstedet</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Åpne VurShare-nettstedet</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Åpne ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Kjør ved oppstart</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Avslutt ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Alle data er lastet opp til OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Alle data er lastet opp til VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Klikk her for å kontrollere</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Ny oppdatering tilgjengelig. Klikk her for mer informasjon.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>tilkoblet</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Koble fra enheten for å avregistrere den.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Er du sikker på at du vil avregistrere enheten?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Fjern sikkerhetskopien min hvis den finnes.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-postadresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-postadressen eller passordet er feil. Prøv igjen.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Husk meg</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>er tilkoblet</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrer</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Enheten er ikke registrert. Registrer enheten for å synkronisere historikk og spor med OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Enheten er ikke registrert. Registrer enheten for å synkronisere historikk og spor med VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Den tilkoblede enheten er ikke knyttet til gjeldende konto, men du kan fortsatt bruke oppdateringsfunksjonen.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registreringsinfo</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Sikkerhetskopier Zarto-dataene dine</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Produktmerknader</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>INGEN ENHET ER TILKOBLET</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Koble til enheten</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Reparer enheten</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Fungerer ikke enheten? Ingen fare – klikk på Reparer, så hjelper vi deg med å reparere den.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Lagret</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>OrbistanZarto-synkronisering</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Spor på OrbistanZarto synkroniseres automatisk med enheten.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare-synkronisering</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Spor på VurShare synkroniseres automatisk med enheten.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Slett historikk</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Er du sikker på at du vil slette all opplastet historikk fra enheten?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Er du sikker på at du vil forlate siden uten å lagre endringene?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Min enhet</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Kartbehandling</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Premiumtjeneste</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Kartoppdatering</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>OSM-kartet gir data om veier med og uten fast dekke.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>HERE-kartet gir kartdata med adresser.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>TA-kartet gir kartdata med adresser.</translation>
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
        <translation>Alle kart</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kart</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Mine kart</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Kartlagring</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Henter kartdata</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laster ned</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Hent kart</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Noen data kan ikke lastes opp til OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Noen data kan ikke lastes opp til VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Koble til Internett for å laste opp dataene dine til OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Koble til Internett for å laste opp dataene dine til VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Vis mine data</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Synkroniser igjen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Laster opp historikkelementer: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>%1 spor lastes ned</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Segmenter lastes ned</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhetskopier</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Sikkerhetskopiering pågår ... Ikke koble fra enheten.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Gjenoppretter ... Ikke koble fra enheten.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Nettleser</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Kan ikke åpne en nettleser. Åpne denne adressen i nettleseren din:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Ser etter oppdateringer</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Oppdatering av OSM-kart</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Oppdatering av TA-kart</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Oppdatering av landkart</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Oppdatering av grunnkart</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Oppdatering av HERE-kart</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Oppdatering av IGN-kart</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Enhetsoppdatering</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Dette kan ta noen minutter. Vent, og ikke koble fra enheten.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvare</translation>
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
        <translation>ZartoAgent-oppdatering (versjon: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>ROM-oppdatering (versjon: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Lastes ned fra %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Laster ned (%1) ...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Kontrollerer fil (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Installerer (%1) ...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Oppdatering tilgjengelig]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Enhetens programvare er oppdatert]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Installert</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Installert</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>ikke installert</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Laster ned (%1) ... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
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
        <translation>Sist tilkoblet: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Registrert: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Siste sikkerhetskopi: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Se etter
oppdateringer</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Se etter nye</translation>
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
        <translation>&lt;b&gt;ROM-versjon&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Programvareversjon&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>ROM-versjon: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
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
        <translation>Skjema</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historikk</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>All opplastet historikk beholdes på enheten.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>All opplastet historikk slettes fra enheten.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Spor</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Spor på VurShare synkroniseres automatisk med enheten.</translation>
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
        <translation>Skjema</translation>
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
        <translation>Se etter oppdateringer</translation>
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
        <translation>Produktmerknader</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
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
