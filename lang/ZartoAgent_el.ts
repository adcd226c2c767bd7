<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Πληροφορίες για το ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>© Οι δημιουργοί του ZartoAgent. Με επιφύλαξη παντός δικαιώματος.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Δημιουργία αντιγράφου ασφαλείας σε εξέλιξη… Μην αποσυνδέετε τη συσκευή.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Βασικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Αποσύνδεση</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Τελευταία σύνδεση</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Ημερομηνία εγγραφής</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Απεγγραφή</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Αυτό μπορεί να διαρκέσει λίγο. Περιμένετε και μην αποσυνδέετε τη συσκευή.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Λήψη...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Ενημέρωση συσκευής</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Λογισμικό</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Ενημέρωση χάρτη OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Ενημέρωση χάρτη TA</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Ενημέρωση χάρτη IGN</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Η διεύθυνση email ή ο κωδικός πρόσβασης δεν είναι σωστά. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Διεύθυνση email</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Εισαγάγετε μια έγκυρη διεύθυνση email.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Να με θυμάσαι</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Κάνοντας κλικ στο κουμπί, αποδέχεστε τους &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;όρους χρήσης &lt;/a&gt;και&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; την πολιτική απορρήτου &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Ξεχάσατε τον κωδικό;&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Πληροφορίες χάρτη</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Γερμανία, Αυστρία και Ελβετία&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Ενημέρωση χάρτη</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Υπάρχει ενημέρωση]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>Κωδικός ημερομηνίας OSM</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>Κωδικός ημερομηνίας TA</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>Κωδικός ημερομηνίας IGN</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Όνομα χάρτη</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Όνομα ομάδας</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Όνομα χάρτη</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Χώρος χαρτών (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Ανάκτηση χαρτών...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Ανάκτηση χαρτών</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Ετικέτα κειμένου</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Στοιχεία εγγραφής</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>συγχρονισμός</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Προβολή των δεδομένων μου</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Νέος συγχρονισμός</translation>
    </message>
    <message>
        <source>test</source>
        <translation>δοκιμή</translation>
    </message>
</context>
<context>
    <name>MyDevVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Έλεγχος για
ενημερώσεις</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>Έκδοση ROM</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Έκδοση λογισμικού</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Χάρτης</translation>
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
        <translation>[Το λογισμικό της συσκευής είναι ενημερωμένο]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Σημειώσεις έκδοσης</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Υπάρχει νέα ενημέρωση</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Σημειώσεις έκδοσης</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Αντίγραφο ασφαλείας της συσκευής πριν από την ενημέρωση</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Αργότερα</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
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
        <translation>Αντίγραφο ασφαλείας συσκευής</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Το αντίγραφο ασφαλείας δημιουργήθηκε με επιτυχία</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Η δημιουργία αντιγράφου ασφαλείας απέτυχε. Βεβαιωθείτε ότι η συσκευή %1 είναι ακόμα συνδεδεμένη στον υπολογιστή. Αν το πρόβλημα παραμένει, επικοινωνήστε με την υποστήριξη της Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Επαναφορά συσκευής</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Η επαναφορά ολοκληρώθηκε με επιτυχία</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Η επαναφορά απέτυχε. Βεβαιωθείτε ότι η συσκευή %1 είναι ακόμα συνδεδεμένη στον υπολογιστή. Αν το πρόβλημα παραμένει, επικοινωνήστε με την υποστήριξη της Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Η επαναφορά απέτυχε. Βεβαιωθείτε ότι η συσκευή %1 είναι ακόμα συνδεδεμένη στον υπολογιστή. Αν το πρόβλημα παραμένει, επικοινωνήστε με την υποστήριξη της Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Απεγγραφή συσκευής</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Η απεγγραφή της συσκευής ολοκληρώθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Η απεγγραφή της συσκευής δεν έχει ολοκληρωθεί ακόμα.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Σύνδεση στο Internet</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Αποτυχία σύνδεσης με τον διακομιστή OrbistanZarto. Ελέγξτε τη σύνδεσή σας στο Internet.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Αποτυχία σύνδεσης με τον διακομιστή VurShare. Ελέγξτε τη σύνδεσή σας στο Internet.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Ενημερώσεις</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Το λογισμικό της συσκευής είναι ενημερωμένο.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Η ενημέρωση απέτυχε. Βεβαιωθείτε ότι η συσκευή %1 είναι ακόμα συνδεδεμένη στον υπολογιστή. Αν το πρόβλημα παραμένει, επικοινωνήστε με την υποστήριξη της %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Ο χώρος στη συνδεδεμένη συσκευή δεν επαρκεί. Απαιτούνται %1 MB για την ολοκλήρωση των ενημερώσεων.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Ο χώρος στη μονάδα %1 δεν επαρκεί. Απαιτούνται %2 MB για την ολοκλήρωση των ενημερώσεων.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Ανάκτηση</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Η ανάκτηση ολοκληρώθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Η συσκευή θα έπρεπε να έχει επανεκκινηθεί. Αν όχι, αποσυνδέστε τώρα τη συσκευή για να ολοκληρωθεί η ενημέρωση.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Η ενημέρωση ολοκληρώθηκε με επιτυχία. Η συσκευή θα έπρεπε να έχει επανεκκινηθεί. Αν όχι, αποσυνδέστε τώρα τη συσκευή για να ολοκληρωθεί η ενημέρωση.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Κατεστραμμένα δεδομένα</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Διαγραφή του κατεστραμμένου ιστορικού</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Δεν ήταν δυνατή η επεξεργασία αυτής της καταγραφής, επειδή η συσκευή περιέχει μη έγκυρες πληροφορίες. Για να μην εμφανίζεται αυτό το μήνυμα, αφαιρέστε το αρχείο από τη συσκευή.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Ο χώρος στη συσκευή δεν επαρκεί.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Ο συγχρονισμός δεν ολοκληρώθηκε. Διαγράψτε μέρος του ιστορικού ή των διαδρομών για να ελευθερώσετε χώρο.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Εγγραφή συσκευής</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Η συσκευή σας εγγράφηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Στο πλαίσιο της συνεχούς προσπάθειάς μας να βελτιώνουμε τις υπηρεσίες μας, ενημερώνουμε ορισμένες από τις πολιτικές μας. Από τις 25 Μαΐου 2018, η αναθεωρημένη πολιτική απορρήτου έχει δημοσιευτεί στον ιστότοπό μας. Πρέπει να αποδεχτείτε τη συμφωνία για να συνεχίσετε να χρησιμοποιείτε το ZartoAgent. Ακολουθήστε τις οδηγίες για να δείτε και να αποδεχτείτε τη συμφωνία.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Πληροφορίες για το ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Άνοιγμα ιστότοπου OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Άνοιγμα ιστότοπου VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Άνοιγμα ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Εκτέλεση κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Έξοδος από το ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Όλα τα δεδομένα μεταφορτώθηκαν με επιτυχία στο OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Όλα τα δεδομένα μεταφορτώθηκαν με επιτυχία στο VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Κάντε κλικ εδώ για έλεγχο</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Υπάρχει νέα ενημέρωση. Κάντε κλικ εδώ για περισσότερες πληροφορίες.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>συνδεδεμένη</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Για την απεγγραφή, αποσυνδέστε τη συσκευή.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να προχωρήσετε στην απεγγραφή της συσκευής;</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Διαγραφή του αντιγράφου ασφαλείας μου, αν υπάρχει.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Διεύθυνση email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Η διεύθυνση email ή ο κωδικός πρόσβασης δεν είναι σωστά. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Να με θυμάσαι</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>είναι συνδεδεμένη</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Αυτή η συσκευή δεν έχει εγγραφεί. Εγγράψτε τη συσκευή για να συγχρονίζονται το ιστορικό και οι διαδρομές σας με το OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Αυτή η συσκευή δεν έχει εγγραφεί. Εγγράψτε τη συσκευή για να συγχρονίζονται το ιστορικό και οι διαδρομές σας με το VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Η συνδεδεμένη συσκευή δεν είναι συσχετισμένη με τον τρέχοντα λογαριασμό, αλλά μπορείτε ακόμα να χρησιμοποιήσετε τη λειτουργία ενημέρωσης.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Στοιχεία εγγραφής</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Δημιουργήστε αντίγραφο ασφαλείας των δεδομένων Zarto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Υπάρχει ενημέρωση</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Σημειώσεις έκδοσης</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>ΔΕΝ ΕΙΝΑΙ ΣΥΝΔΕΔΕΜΕΝΗ ΚΑΜΙΑ ΣΥΣΚΕΥΗ</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Συνδέστε τη συσκευή σας</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Ανάκτηση της συσκευής</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Δεν μπορείτε να χρησιμοποιήσετε τη συσκευή; Μην ανησυχείτε: κάντε κλικ στο κουμπί Ανάκτηση και θα σας βοηθήσουμε να την ανακτήσετε.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Αποθηκεύτηκε με επιτυχία</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Συγχρονισμός με το OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Οι διαδρομές στο OrbistanZarto θα συγχρονίζονται αυτόματα με τη συσκευή σας.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Συγχρονισμός με το VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Οι διαδρομές στο VurShare θα συγχρονίζονται αυτόματα με τη συσκευή σας.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Διαγραφή ιστορικού</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε από τη συσκευή όλα τα μεταφορτωμένα δεδομένα ιστορικού;</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να φύγετε από τη σελίδα χωρίς να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Η συσκευή μου</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Διαχείριση χαρτών</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Υπηρεσία premium</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Ενημέρωση χάρτη</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>Ο χάρτης OSM παρέχει δεδομένα για ασφαλτοστρωμένους δρόμους και χωματόδρομους.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>Ο χάρτης HERE παρέχει δεδομένα χάρτη με διευθύνσεις.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>Ο χάρτης TA παρέχει δεδομένα χάρτη με διευθύνσεις.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Προσθήκη/Αφαίρεση</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Όλοι οι χάρτες</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Χάρτης</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Οι χάρτες μου</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Χώρος χαρτών</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Ανάκτηση χαρτών</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Ανάκτηση χαρτών</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Ορισμένα δεδομένα δεν μπορούν να μεταφορτωθούν στο OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Ορισμένα δεδομένα δεν μπορούν να μεταφορτωθούν στο VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Συνδεθείτε στο Internet για να μεταφορτώσετε τα δεδομένα σας στο OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Συνδεθείτε στο Internet για να μεταφορτώσετε τα δεδομένα σας στο VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Προβολή των δεδομένων μου</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Νέος συγχρονισμός</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Μεταφόρτωση στοιχείων ιστορικού: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Λήψη διαδρομών: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Λήψη τμημάτων</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Δημιουργία αντιγράφου ασφαλείας σε εξέλιξη... Μην αποσυνδέετε τη συσκευή.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Επαναφορά... Μην αποσυνδέετε τη συσκευή.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Πρόγραμμα περιήγησης</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Δεν ήταν δυνατό να ανοίξει πρόγραμμα περιήγησης. Ανοίξτε αυτή τη διεύθυνση στο πρόγραμμα περιήγησής σας:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Ενημέρωση χάρτη OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Ενημέρωση χάρτη TA</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Ενημέρωση χάρτη χωρών</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Ενημέρωση βασικού χάρτη</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Ενημέρωση χάρτη HERE</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Ενημέρωση χάρτη IGN</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Ενημέρωση συσκευής</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Αυτό μπορεί να διαρκέσει μερικά λεπτά. Περιμένετε και μην αποσυνδέετε τη συσκευή.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Λογισμικό</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Εγκατάσταση</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>Ενημέρωση του ZartoAgent (έκδοση: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>Ενημέρωση ROM (έκδοση: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Λήψη από το %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Λήψη (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Έλεγχος αρχείου (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Εγκατάσταση (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Υπάρχει ενημέρωση]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Το λογισμικό της συσκευής είναι ενημερωμένο]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Εγκατεστημένος</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Εγκατεστημένοι</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>μη εγκατεστημένοι</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Λήψη (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Έλεγχος αρχείου (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Τελευταία σύνδεση: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Ημερομηνία εγγραφής: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Τελευταίο αντίγραφο ασφαλείας: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Έλεγχος για
ενημερώσεις</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Έλεγχος</translation>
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
        <translation>&lt;b&gt;Έκδοση ROM&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Έκδοση λογισμικού&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>Έκδοση ROM: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Στοιχεία εγγραφής</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Όλο το μεταφορτωμένο ιστορικό θα διατηρείται στη συσκευή μου.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Όλο το μεταφορτωμένο ιστορικό θα διαγράφεται από τη συσκευή μου.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Διαδρομές</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Οι διαδρομές στο VurShare θα συγχρονίζονται αυτόματα με τη συσκευή σας.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Συγχρονισμός με το VurShare</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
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
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Σημειώσεις έκδοσης</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Αργότερα</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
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
