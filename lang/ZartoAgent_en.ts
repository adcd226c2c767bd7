<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>About ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) The ZartoAgent developers. All rights reserved.</translation>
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
        <translation>Back up in progress… Please do not disconnect your device.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sign out</translation>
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
        <translation>Checking for update</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Checking for update</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Last connected</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Registered on</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Deregister</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don't disconnect your device</source>
        <translation>It may take a while, please wait and don't disconnect your device</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Device update</translation>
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
        <translation>OSM Map update</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA Map update</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN Map update</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>The e-mail address and the password are incorrect. Please try again.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-Mail Address</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Please enter a vaild e-mail address.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href="https://share.vur.example/tos" style="color:#F05A1E; text-decoration:none;"&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href="https://share.vur.example/policies" style="color:#F05A1E; text-decoration:none;"&gt; privacy policy &lt;/a&gt;</source>
        <translation>By clicking the button ,you agree to the &lt;a href="https://share.vur.example/tos" style="color:#F05A1E; text-decoration:none;"&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href="https://share.vur.example/policies" style="color:#F05A1E; text-decoration:none;"&gt; privacy policy &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href="#" style="color:#F05A1E; text-decoration:none;"&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href="#" style="color:#F05A1E; text-decoration:none;"&gt;Forgot password?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>MapInfo</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Map Update</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Update available]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>OSM Date code</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>TA Date code</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>IGN Date code</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Map name</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Map name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Map Storage (227MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Retrieving map data...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>RetrieveMaps</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Register info</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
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
        <translation>View my data</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sync again</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>ROM version</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Map</translation>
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
        <translation>[The software of device is up-to-date]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Release note</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>New update available</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Release notes</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Backup my device before update</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Device backup</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Backup completed successfully</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Device restore</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Restored successfully</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Device Deregisteration</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Your device is successfully deregistered.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Your device is not deregistered successfully yet.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Internet connection</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Failed to connect to the VurShare Server. Please check your internet connection.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>The device software is up-to-date.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Recover successfully.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Data Corruption</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Delete the corrupted History</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Not enough memory space on your device.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>The synchronisation is not complete. Please delete some history or track items to free up memory space.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Device Registration</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Your device is successfully registered.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>About ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Launch OrbistanZarto website</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Launch VurShare website</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Open ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Run at Startup</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Exit ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>All data has been uploaded to OrbistanZarto successfully.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>All data has been uploaded to VurShare successfully.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Click here to check</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>New update available. Click here for more information.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Please disconnect your device to deregister.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Are you sure you want to deregister your device?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Remove my backup file if any.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-Mail Address</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>The e-mail address and the password are incorrect. Please try again.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>is connected</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>The connected device is not linked to the current account, but you can still use the update function.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Register info</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Back up your Zarto data</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update available</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Release notes</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>NO DEVICE IS CONNECTED</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Please connect your device</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Recover your device</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>OrbistanZarto synchronisation</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Tracks on OrbistanZarto will be automatically synchronised with your device.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare synchronisation</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Tracks on VurShare will be automatically synchronised with your device.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Delete History</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Are you sure you want to delete all uploaded History data from your device?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Are you sure you want to leave this page without saving new changes?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>My Device</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Map Management</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Premium service</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Map update</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>OSM map provides paved or unpaved road data.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>HERE map provides map data with addresses.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>TA map provides map data with addresses.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Install/Remove</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>All maps</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>My Maps</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Map Storage</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Retrieving map data</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Retrieve maps</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Some data cannot be uploaded to OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Some data cannot be uploaded to VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Connect to the Internet to upload your data to OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Connect to the Internet to upload your data to VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>View my data</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sync again</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>%1 Uploading history items</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>%1 tracks downloading</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>segments downloading</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Back up in progress... Please do not disconnect your device.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Restoring... Please do not disconnect your device.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Web browser</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>No web browser could be opened. Please open this address in your web browser:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Checking for updates</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM Map update</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA Map update</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Countries Map update</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Base Map update</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>HERE Map update</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN Map update</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Device update</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>This may take a few minutes. Please wait and do not disconnect your device.</translation>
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
        <translation>Installing</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>ZartoAgent update (version: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>ROM update (version: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service's packages</comment>
        <translation>%1 downloading</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Downloading (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Checking file (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Installing (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Update available]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[The device software is up-to-date.]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map's name</comment>
        <translation>Installed</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Installed</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>not installed</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Downloading(%1)..%2%3/%4%3(%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Checking file(%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1(%2%3/%4%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Last connected: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Registered on: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Last backup: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>%1%2/%3%2</source>
        <comment>a size done of a size in all: number, unit, number</comment>
        <translation>%1%2/%3%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;:%2</source>
        <comment>a map vendor and its date code</comment>
        <translation>&lt;b&gt;%1&lt;/b&gt;:%2</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a size: number and unit</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;ROM version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;ROM version&lt;/b&gt; : %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Software version&lt;/b&gt; : %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>ROM version: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Register info</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>All uploaded history will be kept on my device.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>All uploaded history will be deleted from my device.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Tracks on VurShare will be automatically synchronised with your device.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare synchronisation</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Check for Updates</translation>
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
        <translation>Release notes</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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