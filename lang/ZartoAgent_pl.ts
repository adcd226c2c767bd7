<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>O programie ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) Twórcy ZartoAgent. Wszelkie prawa zastrzeżone.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Trwa tworzenie kopii zapasowej… Nie odłączaj urządzenia.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj się</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Ostatnie połączenie</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Data rejestracji</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Wyrejestruj</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>To może chwilę potrwać. Zaczekaj i nie odłączaj urządzenia</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Aktualizacja urządzenia</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Aktualizacja mapy OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Aktualizacja mapy TA</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Aktualizacja mapy IGN</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Adres e-mail i hasło są nieprawidłowe. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Wprowadź prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamiętaj mnie</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Klikając przycisk, akceptujesz &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;warunki użytkowania &lt;/a&gt;i&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; politykę prywatności &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Nie pamiętasz hasła?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Informacje o mapie</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Niemcy, Austria i Szwajcaria&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Aktualizacja map</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Dostępna aktualizacja]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>Kod daty OSM</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>Kod daty TA</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>Kod daty IGN</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Nazwa mapy</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nazwa grupy</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Nazwa mapy</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Pamięć map (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Pobieranie danych map...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Pobierz mapy</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Dane rejestracji</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>synchronizacja</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Wyświetl moje dane</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Synchronizuj ponownie</translation>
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
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>Wersja ROM</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Wersja oprogramowania</translation>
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
        <translation>[Oprogramowanie urządzenia jest aktualne]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Informacja o wersji</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Dostępna nowa aktualizacja</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Informacje o wersji</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Utwórz kopię zapasową urządzenia przed aktualizacją</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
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
        <translation>Kopia zapasowa urządzenia</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Kopia zapasowa została utworzona</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Nie udało się utworzyć kopii zapasowej. Upewnij się, że urządzenie %1 jest nadal podłączone do komputera. Jeśli problem będzie się powtarzał, skontaktuj się z pomocą techniczną Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Przywracanie urządzenia</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Przywrócono pomyślnie</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Przywracanie nie powiodło się. Upewnij się, że urządzenie %1 jest nadal podłączone do komputera. Jeśli problem będzie się powtarzał, skontaktuj się z pomocą techniczną Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Przywracanie nie powiodło się. Upewnij się, że urządzenie %1 jest nadal podłączone do komputera. Jeśli problem będzie się powtarzał, skontaktuj się z pomocą techniczną Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Wyrejestrowanie urządzenia</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Urządzenie zostało wyrejestrowane.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Nie udało się jeszcze wyrejestrować urządzenia.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Połączenie internetowe</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Nie można połączyć się z serwerem OrbistanZarto. Sprawdź połączenie internetowe.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Nie można połączyć się z serwerem VurShare. Sprawdź połączenie internetowe.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Oprogramowanie urządzenia jest aktualne.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Aktualizacja nie powiodła się. Upewnij się, że urządzenie %1 jest nadal podłączone do komputera. Jeśli problem będzie się powtarzał, skontaktuj się z pomocą techniczną %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Za mało miejsca w pamięci podłączonego urządzenia. Do ukończenia aktualizacji potrzeba %1 MB.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Za mało miejsca na dysku %1. Do ukończenia aktualizacji potrzeba %2 MB.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Napraw</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Naprawa zakończona pomyślnie.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Urządzenie powinno było uruchomić się ponownie. Jeśli tak się nie stało, odłącz teraz urządzenie, aby ukończyć aktualizację.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Aktualizacja zakończona pomyślnie. Urządzenie powinno było uruchomić się ponownie. Jeśli tak się nie stało, odłącz teraz urządzenie, aby ukończyć aktualizację.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Uszkodzone dane</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Usuń uszkodzoną historię</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Nie można przetworzyć tego zapisu, ponieważ urządzenie zawiera nieprawidłowe informacje. Aby uniknąć tego komunikatu, usuń ten plik z urządzenia.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Za mało miejsca w pamięci urządzenia.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Synchronizacja nie została ukończona. Usuń część historii lub śladów, aby zwolnić miejsce w pamięci.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Rejestracja urządzenia</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Urządzenie zostało zarejestrowane.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>W ramach stałych starań o ulepszanie naszych usług aktualizujemy niektóre z naszych zasad. Od 25 maja 2018 r. zmieniona Polityka prywatności jest opublikowana w naszej witrynie. Aby nadal korzystać z ZartoAgent, musisz zaakceptować umowę. Postępuj zgodnie z instrukcjami, aby wyświetlić i zaakceptować umowę.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>O programie ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Otwórz witrynę OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Otwórz witrynę VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Otwórz ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Uruchamiaj przy starcie</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Zakończ ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Wszystkie dane zostały przesłane do OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Wszystkie dane zostały przesłane do VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Kliknij tutaj, aby sprawdzić</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Dostępna nowa aktualizacja. Kliknij tutaj, aby uzyskać więcej informacji.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>(podłączone)</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Odłącz urządzenie, aby je wyrejestrować.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Czy na pewno chcesz wyrejestrować urządzenie?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Usuń mój plik kopii zapasowej, jeśli istnieje.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Adres e-mail i hasło są nieprawidłowe. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamiętaj mnie</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>jest podłączone</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Zarejestruj</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>To urządzenie nie jest zarejestrowane. Zarejestruj urządzenie, aby synchronizować historię i ślady z OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>To urządzenie nie jest zarejestrowane. Zarejestruj urządzenie, aby synchronizować historię i ślady z VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Podłączone urządzenie nie jest powiązane z bieżącym kontem, ale nadal możesz korzystać z funkcji aktualizacji.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Dane rejestracji</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Utwórz kopię zapasową danych Zarto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Informacje o wersji</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>NIE PODŁĄCZONO URZĄDZENIA</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Podłącz urządzenie</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Napraw urządzenie</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Nie możesz korzystać z urządzenia? Bez obaw: kliknij przycisk Napraw, a pomożemy je naprawić.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Zapisano pomyślnie</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Synchronizacja z OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Ślady z OrbistanZarto będą automatycznie synchronizowane z urządzeniem.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Synchronizacja z VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Ślady z VurShare będą automatycznie synchronizowane z urządzeniem.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Usuń historię</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Czy na pewno chcesz usunąć z urządzenia wszystkie przesłane dane historii?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Czy na pewno chcesz opuścić tę stronę bez zapisania zmian?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Moje urządzenie</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Zarządzanie mapami</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Usługa Premium</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Aktualizacja map</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>Mapa OSM zawiera dane dróg utwardzonych i nieutwardzonych.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>Mapa HERE zawiera dane kartograficzne z adresami.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>Mapa TA zawiera dane kartograficzne z adresami.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Zainstaluj/usuń</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Wszystkie mapy</translation>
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
        <translation>Pamięć map</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Pobieranie danych map</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Pobierz mapy</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Nie można przesłać części danych do OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Nie można przesłać części danych do VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Połącz się z internetem, aby przesłać dane do OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Połącz się z internetem, aby przesłać dane do VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Wyświetl moje dane</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Synchronizuj ponownie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Przesyłanie elementów historii: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Pobieranie śladów: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Pobieranie segmentów</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Trwa tworzenie kopii zapasowej... Nie odłączaj urządzenia.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Przywracanie... Nie odłączaj urządzenia.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Przeglądarka internetowa</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Nie można otworzyć przeglądarki internetowej. Otwórz ten adres w przeglądarce:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Aktualizacja mapy OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Aktualizacja mapy TA</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Aktualizacja mapy krajów</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Aktualizacja mapy podstawowej</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Aktualizacja mapy HERE</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Aktualizacja mapy IGN</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Aktualizacja urządzenia</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>To może potrwać kilka minut. Zaczekaj i nie odłączaj urządzenia.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalowanie</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>Aktualizacja programu ZartoAgent (wersja: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>Aktualizacja ROM (wersja: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Pobieranie z serwisu %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Pobieranie (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Sprawdzanie pliku (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Instalowanie (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Dostępna aktualizacja]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Oprogramowanie urządzenia jest aktualne]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Zainstalowana</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Zainstalowane</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>niezainstalowane</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Pobieranie (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Sprawdzanie pliku (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Ostatnie połączenie: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Data rejestracji: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Ostatnia kopia zapasowa: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Sprawdź aktualizacje</translation>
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
        <translation>&lt;b&gt;Wersja ROM&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Wersja oprogramowania&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>Wersja ROM: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Dane rejestracji</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Cała przesłana historia zostanie zachowana na urządzeniu.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Cała przesłana historia zostanie usunięta z urządzenia.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Ślady</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Ślady z VurShare będą automatycznie synchronizowane z urządzeniem.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Synchronizacja z VurShare</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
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
        <translation>Sprawdź dostępność aktualizacji</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Informacje o wersji</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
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
