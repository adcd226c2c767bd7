<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Über ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) Die ZartoAgent-Entwickler. Alle Rechte vorbehalten.</translation>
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
        <translation>Sicherung läuft … Bitte trennen Sie Ihr Gerät nicht.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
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
        <translation>Abmelden</translation>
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
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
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
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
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
        <translation>Zuletzt verbunden</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Registrierungsdatum</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Registrierung aufheben</translation>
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
        <translation>Dies kann eine Weile dauern. Bitte warten Sie und trennen Sie Ihr Gerät nicht.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Geräte-Update</translation>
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
        <translation>OSM-Kartenupdate</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA-Kartenupdate</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN-Kartenupdate</translation>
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
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-Mail-Adresse und Passwort sind falsch. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Mit einem Klick auf die Schaltfläche stimmen Sie den &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Nutzungsbedingungen &lt;/a&gt;und&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; der Datenschutzerklärung &lt;/a&gt; zu</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Passwort vergessen?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Karteninfo</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Deutschland, Österreich und die Schweiz&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Kartenupdate</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Update verfügbar]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>OSM-Datumscode</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>TA-Datumscode</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>IGN-Datumscode</translation>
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
        <translation>Kartenname</translation>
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
        <translation>Gruppenname</translation>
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
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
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
        <translation>Kartenspeicher (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Abruf der Kartendaten …</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Karten abrufen</translation>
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
        <translation>Gerät</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registrierungsinfo</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Meine Daten ansehen</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Erneut synchronisieren</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>ROM-Version</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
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
        <translation>[Die Gerätesoftware ist aktuell]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Versionshinweis</translation>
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
        <translation>Neues Update verfügbar</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Gerät vor dem Update sichern</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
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
        <translation>Gerätesicherung</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Sicherung erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Sicherung fehlgeschlagen. Bitte stellen Sie sicher, dass Ihr %1 noch mit dem Computer verbunden ist. Besteht das Problem weiterhin, wenden Sie sich an den Vur-Support.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Gerätewiederherstellung</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Erfolgreich wiederhergestellt</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Wiederherstellung fehlgeschlagen. Bitte stellen Sie sicher, dass Ihr %1 noch mit dem Computer verbunden ist. Besteht das Problem weiterhin, wenden Sie sich an den Orbistan-Support.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Wiederherstellung fehlgeschlagen. Bitte stellen Sie sicher, dass Ihr %1 noch mit dem Computer verbunden ist. Besteht das Problem weiterhin, wenden Sie sich an den Vur-Support.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Geräteregistrierung aufheben</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Die Registrierung Ihres Geräts wurde aufgehoben.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Die Registrierung Ihres Geräts konnte noch nicht aufgehoben werden.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Internetverbindung</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Verbindung zum OrbistanZarto-Server fehlgeschlagen. Bitte überprüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Verbindung zum VurShare-Server fehlgeschlagen. Bitte überprüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Die Gerätesoftware ist aktuell.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Update fehlgeschlagen. Bitte stellen Sie sicher, dass Ihr %1 noch mit dem Computer verbunden ist. Besteht das Problem weiterhin, wenden Sie sich an den %2-Support.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Nicht genügend Speicherplatz auf dem verbundenen Gerät. Für die Updates werden %1 MB benötigt.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Nicht genügend Speicherplatz auf Laufwerk %1. Für die Updates werden %2 MB benötigt.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Reparatur erfolgreich.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Ihr Gerät sollte neu gestartet worden sein. Falls nicht, trennen Sie das Gerät jetzt, um das Update abzuschließen.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Update erfolgreich. Das Gerät sollte neu gestartet worden sein. Falls nicht, trennen Sie das Gerät jetzt, um das Update abzuschließen.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Beschädigte Daten</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Beschädigten Verlauf löschen</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Diese Aufzeichnung konnte nicht verarbeitet werden, da Ihr Gerät ungültige Daten enthält. Entfernen Sie diese Datei von Ihrem Gerät, um diese Meldung zu vermeiden.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Nicht genügend Speicherplatz auf Ihrem Gerät.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Die Synchronisierung ist nicht abgeschlossen. Bitte löschen Sie Verlaufs- oder Streckeneinträge, um Speicherplatz freizugeben.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Geräteregistrierung</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Ihr Gerät wurde erfolgreich registriert.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Im Rahmen unserer fortlaufenden Bemühungen, unsere Dienste zu verbessern, aktualisieren wir einige unserer Richtlinien. Mit Wirkung zum 25. Mai 2018 ist die überarbeitete Datenschutzerklärung auf unserer Website veröffentlicht. Sie müssen der Vereinbarung zustimmen, um ZartoAgent weiter zu verwenden. Folgen Sie den Anweisungen, um die Vereinbarung anzusehen und ihr zuzustimmen.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Über ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>OrbistanZarto-Website öffnen</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>VurShare-Website öffnen</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>ZartoAgent öffnen</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>ZartoAgent beenden</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Alle Daten wurden erfolgreich auf OrbistanZarto hochgeladen.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Alle Daten wurden erfolgreich auf VurShare hochgeladen.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Zum Prüfen hier klicken</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Neues Update verfügbar. Klicken Sie hier für weitere Informationen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Bitte trennen Sie Ihr Gerät, um die Registrierung aufzuheben.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Möchten Sie die Registrierung Ihres Geräts wirklich aufheben?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Meine Sicherungsdatei entfernen, falls vorhanden.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-Mail-Adresse und Passwort sind falsch. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>ist verbunden</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Dieses Gerät ist nicht registriert. Registrieren Sie Ihr Gerät, damit Verlauf und Strecken mit OrbistanZarto synchronisiert werden.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Dieses Gerät ist nicht registriert. Registrieren Sie Ihr Gerät, damit Verlauf und Strecken mit VurShare synchronisiert werden.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Das verbundene Gerät ist nicht mit dem aktuellen Konto verknüpft, Sie können die Update-Funktion aber trotzdem verwenden.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Registrierungsinfo</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Ihre Zarto-Daten sichern</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>KEIN GERÄT VERBUNDEN</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Bitte verbinden Sie Ihr Gerät</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Gerät reparieren</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Ihr Gerät funktioniert nicht? Keine Sorge: Mit der Schaltfläche „Reparieren“ helfen wir Ihnen, es zu reparieren.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>OrbistanZarto-Synchronisierung</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Strecken auf OrbistanZarto werden automatisch mit Ihrem Gerät synchronisiert.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare-Synchronisierung</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Strecken auf VurShare werden automatisch mit Ihrem Gerät synchronisiert.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Möchten Sie wirklich alle hochgeladenen Verlaufsdaten von Ihrem Gerät löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Möchten Sie diese Seite wirklich verlassen, ohne die Änderungen zu speichern?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Mein Gerät</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Kartenverwaltung</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Premium-Dienst</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Kartenupdate</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>Die OSM-Karte enthält Daten zu befestigten und unbefestigten Straßen.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>Die HERE-Karte enthält Kartendaten mit Adressen.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>Die TA-Karte enthält Kartendaten mit Adressen.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Installieren/Löschen</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Alle Karten</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Meine Karten</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Kartenspeicher</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Abruf der Kartendaten</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Karten abrufen</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Einige Daten konnten nicht auf OrbistanZarto hochgeladen werden.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Einige Daten konnten nicht auf VurShare hochgeladen werden.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Stellen Sie eine Internetverbindung her, um Ihre Daten auf OrbistanZarto hochzuladen.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Stellen Sie eine Internetverbindung her, um Ihre Daten auf VurShare hochzuladen.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Meine Daten ansehen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Erneut synchronisieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Verlaufseinträge werden hochgeladen: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Strecken werden heruntergeladen: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Segmente werden heruntergeladen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Sicherung läuft … Bitte trennen Sie Ihr Gerät nicht.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Wiederherstellung läuft … Bitte trennen Sie Ihr Gerät nicht.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Es konnte kein Webbrowser geöffnet werden. Bitte öffnen Sie diese Adresse in Ihrem Webbrowser:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM-Kartenupdate</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA-Kartenupdate</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Länderkarten-Update</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Basiskarten-Update</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>HERE-Kartenupdate</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN-Kartenupdate</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Geräte-Update</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Dies kann einige Minuten dauern. Bitte warten Sie und trennen Sie Ihr Gerät nicht.</translation>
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
        <translation>Wird installiert</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>ZartoAgent-Update (Version: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>ROM-Update (Version: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Wird von %1 heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Wird heruntergeladen (%1) …</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Datei wird geprüft (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Wird installiert (%1) …</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Update verfügbar]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Die Gerätesoftware ist aktuell]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>nicht installiert</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Wird heruntergeladen (%1) … %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Datei wird geprüft (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Zuletzt verbunden: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Registrierungsdatum: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Letzte Sicherung: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Nach Updates suchen</translation>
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
        <translation>&lt;b&gt;ROM-Version&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Softwareversion&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>ROM-Version: %1</translation>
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
        <translation>Registrierungsinfo</translation>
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
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Der gesamte hochgeladene Verlauf bleibt auf meinem Gerät.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Der gesamte hochgeladene Verlauf wird von meinem Gerät gelöscht.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Strecken auf VurShare werden automatisch mit Ihrem Gerät synchronisiert.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare-Synchronisierung</translation>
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
        <translation>Nach Updates suchen</translation>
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
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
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
