<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pl">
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
    <name>VurAgentMainDialog</name>
    <message>
        <source> ZartoAgent </source>
        <translation> ZartoAgent </translation>
    </message>
</context>
</TS>