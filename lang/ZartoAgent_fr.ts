<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>À propos de ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) Les développeurs de ZartoAgent. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Sauvegarde en cours… Ne déconnectez pas votre appareil.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Paramètres de base</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Dernière connexion</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID&#xa0;:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Date d&apos;inscription</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Désinscrire</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Cela peut prendre un moment. Veuillez patienter et ne pas déconnecter votre appareil.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Mise à jour de l&apos;appareil</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Mise à jour de la carte OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Mise à jour de la carte TA</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Mise à jour de la carte IGN</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>L&apos;adresse e-mail et le mot de passe sont incorrects. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>En cliquant sur le bouton, vous acceptez les &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;conditions d&apos;utilisation &lt;/a&gt;et&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; la politique de confidentialité &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Mot de passe oublié&#xa0;?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Informations sur la carte</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allemagne, Autriche et Suisse&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Mise à jour des cartes</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Mise à jour disponible]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>Code de date OSM</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>Code de date TA</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>Code de date IGN</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Nom de la carte</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Nom de la carte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Stockage des cartes (227 Mo / 500 Mo)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Chargement des cartes…</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Récupérer les cartes</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informations d&apos;inscription</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>synchronisation</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Voir mes données</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Synchroniser à nouveau</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des
mises à jour</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>Version ROM</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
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
        <translation>[Le logiciel de l&apos;appareil est à jour]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Note de version</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Nouvelle mise à jour disponible</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Sauvegarder mon appareil avant la mise à jour</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>Device backup</source>
        <translation>Sauvegarde de l&apos;appareil</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Sauvegarde terminée avec succès</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Échec de la sauvegarde. Vérifiez que votre %1 est toujours connecté à votre ordinateur. Si le problème persiste, contactez l&apos;assistance Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Restauration de l&apos;appareil</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Restauration réussie</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Échec de la restauration. Vérifiez que votre %1 est toujours connecté à votre ordinateur. Si le problème persiste, contactez l&apos;assistance Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Échec de la restauration. Vérifiez que votre %1 est toujours connecté à votre ordinateur. Si le problème persiste, contactez l&apos;assistance Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Désinscription de l&apos;appareil</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Votre appareil a bien été désinscrit.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Votre appareil n&apos;a pas encore pu être désinscrit.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Connexion Internet</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Impossible de se connecter au serveur OrbistanZarto. Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Impossible de se connecter au serveur VurShare. Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Le logiciel de l&apos;appareil est à jour.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Échec de la mise à jour. Vérifiez que votre %1 est toujours connecté à votre ordinateur. Si le problème persiste, contactez l&apos;assistance %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Espace mémoire insuffisant sur l&apos;appareil connecté. %1 Mo sont nécessaires pour effectuer les mises à jour.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Espace mémoire insuffisant sur le lecteur %1. %2 Mo sont nécessaires pour effectuer les mises à jour.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Réparation réussie.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Votre appareil devrait avoir redémarré. Sinon, déconnectez-le maintenant pour terminer la mise à jour.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Mise à jour réussie. L&apos;appareil devrait avoir redémarré. Sinon, déconnectez-le maintenant pour terminer la mise à jour.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Données corrompues</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Supprimer l&apos;historique corrompu</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Impossible de traiter cet enregistrement, car votre appareil contient des informations non valides. Pour ne plus voir ce message, supprimez ce fichier de votre appareil.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Espace mémoire insuffisant sur votre appareil.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>La synchronisation n&apos;est pas terminée. Supprimez des éléments de l&apos;historique ou des parcours pour libérer de l&apos;espace mémoire.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Inscription de l&apos;appareil</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Votre appareil a bien été inscrit.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Dans le cadre de nos efforts constants pour améliorer nos services, nous mettons à jour certaines de nos politiques. À compter du 25 mai 2018, la politique de confidentialité révisée est publiée sur notre site web. Vous devez accepter l&apos;accord pour continuer à utiliser ZartoAgent. Suivez les instructions pour consulter et accepter l&apos;accord.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>À propos de ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Ouvrir le site web OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Ouvrir le site web VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Ouvrir ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Lancer au démarrage</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Quitter ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Toutes les données ont été envoyées vers OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Toutes les données ont été envoyées vers VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Cliquez ici pour vérifier</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Nouvelle mise à jour disponible. Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID&#xa0;: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Déconnectez votre appareil pour le désinscrire.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Voulez-vous vraiment désinscrire votre appareil&#xa0;?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Supprimer mon fichier de sauvegarde s&apos;il existe.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>L&apos;adresse e-mail et le mot de passe sont incorrects. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>est connecté</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Inscrire</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Cet appareil n&apos;est pas inscrit. Inscrivez votre appareil pour synchroniser votre historique et vos parcours avec OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Cet appareil n&apos;est pas inscrit. Inscrivez votre appareil pour synchroniser votre historique et vos parcours avec VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>L&apos;appareil connecté n&apos;est pas lié au compte actuel, mais vous pouvez tout de même utiliser la fonction de mise à jour.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informations d&apos;inscription</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Sauvegardez vos données Zarto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>AUCUN APPAREIL CONNECTÉ</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Veuillez connecter votre appareil</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Réparer votre appareil</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Votre appareil ne fonctionne plus&#xa0;? Pas d&apos;inquiétude&#xa0;: cliquez sur le bouton Réparer et nous vous aiderons à le réparer.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Enregistré avec succès</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Synchronisation avec OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Les parcours d&apos;OrbistanZarto seront automatiquement synchronisés avec votre appareil.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Synchronisation avec VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Les parcours de VurShare seront automatiquement synchronisés avec votre appareil.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Supprimer l&apos;historique</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Voulez-vous vraiment supprimer de votre appareil toutes les données d&apos;historique envoyées&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Voulez-vous vraiment quitter cette page sans enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Mon appareil</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Gestion des cartes</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Service Premium</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Mise à jour des cartes</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>La carte OSM fournit les routes revêtues et non revêtues.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>La carte HERE fournit des données cartographiques avec adresses.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>La carte TA fournit des données cartographiques avec adresses.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Installer/Supprimer</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Toutes les cartes</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Mes cartes</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Stockage des cartes</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Chargement des cartes</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Récupérer les cartes</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Certaines données n&apos;ont pas pu être envoyées vers OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Certaines données n&apos;ont pas pu être envoyées vers VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Connectez-vous à Internet pour envoyer vos données vers OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Connectez-vous à Internet pour envoyer vos données vers VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Voir mes données</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Synchroniser à nouveau</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Envoi des éléments d&apos;historique&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>%1 parcours en cours de téléchargement</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Téléchargement des segments</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Sauvegarde en cours... Ne déconnectez pas votre appareil.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Restauration en cours... Ne déconnectez pas votre appareil.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Navigateur web</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu être ouvert. Veuillez ouvrir cette adresse dans votre navigateur&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Mise à jour de la carte OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Mise à jour de la carte TA</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Mise à jour de la carte des pays</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Mise à jour de la carte de base</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Mise à jour de la carte HERE</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Mise à jour de la carte IGN</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Mise à jour de l&apos;appareil</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Cela peut prendre quelques minutes. Veuillez patienter et ne pas déconnecter votre appareil.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>Mise à jour de ZartoAgent (version&#xa0;: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>Mise à jour de la ROM (version&#xa0;: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Téléchargement depuis %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Téléchargement (%1)…</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Vérification du fichier (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Installation (%1)…</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Mise à jour disponible]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Le logiciel de l&apos;appareil est à jour]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Installée</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Installées</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>non installées</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Téléchargement (%1)… %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Vérification du fichier (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Dernière connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Date d&apos;inscription&#xa0;: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Dernière sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Rechercher des
mises à jour</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>%1%2/%3%2</source>
        <comment>a size done of a size in all: number, unit, number</comment>
        <translation>%1&#xa0;%2/%3&#xa0;%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;:%2</source>
        <comment>a map vendor and its date code</comment>
        <translation>&lt;b&gt;%1&lt;/b&gt;&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a size: number and unit</comment>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;ROM version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Version ROM&lt;/b&gt;&#xa0;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Version du logiciel&lt;/b&gt;&#xa0;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>Version ROM&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Informations d&apos;inscription</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Tout l&apos;historique envoyé sera conservé sur mon appareil.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Tout l&apos;historique envoyé sera supprimé de mon appareil.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Les parcours de VurShare seront automatiquement synchronisés avec votre appareil.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Synchronisation avec VurShare</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Rechercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
