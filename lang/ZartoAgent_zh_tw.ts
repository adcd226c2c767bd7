<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>關於 ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>版權所有 © ZartoAgent 開發者。保留一切權利。</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>正在備份……請勿中斷裝置連線。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>正在檢查更新</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>正在檢查更新</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>上次連線</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID：</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>註冊日期</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>取消註冊</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>這可能需要一些時間，請耐心等候，不要中斷裝置連線</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下載……</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>裝置更新</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM 地圖更新</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA 地圖更新</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN 地圖更新</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>電子郵件地址或密碼不正確，請再試一次。</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>請輸入有效的電子郵件地址。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>記住我</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>按下此按鈕即表示您同意&lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;使用條款&lt;/a&gt;與&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;隱私權政策&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;忘記密碼？&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>地圖資訊</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;德國、奧地利與瑞士&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>地圖更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>【有可用的更新】</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>OSM 日期代碼</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>TA 日期代碼</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>IGN 日期代碼</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>地圖名稱</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>群組名稱</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>地圖名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>地圖儲存空間（227MB/500MB）</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>正在擷取地圖資料……</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>擷取地圖</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文字標籤</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>註冊資訊</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>檢視我的資料</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>重新同步</translation>
    </message>
    <message>
        <source>test</source>
        <translation>測試</translation>
    </message>
</context>
<context>
    <name>MyDevVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>ROM 版本</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>軟體版本</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地圖</translation>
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
        <translation>【裝置軟體已是最新版本】</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>版本資訊</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>有新的可用更新</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>版本資訊</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>更新前備份我的裝置</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>裝置備份</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>備份已成功完成</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>備份失敗。請確認您的 %1 仍連接至電腦。如果問題持續發生，請聯絡 Vur 技術支援。</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>裝置還原</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>還原成功</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>還原失敗。請確認您的 %1 仍連接至電腦。如果問題持續發生，請聯絡 Orbistan 技術支援。</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>還原失敗。請確認您的 %1 仍連接至電腦。如果問題持續發生，請聯絡 Vur 技術支援。</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>取消裝置註冊</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>已成功取消您裝置的註冊。</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>尚未成功取消您裝置的註冊。</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>網際網路連線</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>無法連線至 OrbistanZarto 伺服器。請檢查您的網際網路連線。</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>無法連線至 VurShare 伺服器。請檢查您的網際網路連線。</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>裝置軟體已是最新版本。</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>更新失敗。請確認您的 %1 仍連接至電腦。如果問題持續發生，請聯絡 %2 技術支援。</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>所連接裝置的儲存空間不足。完成更新需要 %1 MB。</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>%1 磁碟機的儲存空間不足。完成更新需要 %2 MB。</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>修復成功。</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>您的裝置應已重新啟動。如果沒有，請立即中斷裝置連線以完成更新程序。</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>更新成功。裝置應已重新啟動。如果沒有，請立即中斷裝置連線以完成更新程序。</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>資料損毀</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>刪除損毀的歷史記錄</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>無法處理此記錄，因為您的裝置含有無效的資訊。若要避免出現此訊息，請從裝置中移除此檔案。</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>您的裝置儲存空間不足。</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>同步未完成。請刪除部分歷史記錄或軌跡以釋放儲存空間。</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>裝置註冊</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>您的裝置已成功註冊。</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>為了持續改善我們的服務，我們正在更新部分政策。自 2018 年 5 月 25 日起，修訂後的隱私權政策已公布於我們的網站。您必須接受此協議才能繼續使用 ZartoAgent。請依照提示檢視並接受此協議。</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>關於 ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>開啟 OrbistanZarto 網站</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>開啟 VurShare 網站</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>開啟 ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>開機時執行</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>結束 ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>所有資料已成功上傳至 OrbistanZarto。</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>所有資料已成功上傳至 VurShare。</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>按一下這裡檢查</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>有新的可用更新。按一下這裡以取得詳細資訊。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID：%1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>請先中斷裝置連線再取消註冊。</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>確定要取消您裝置的註冊嗎？</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>移除我的備份檔案（如有）。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>電子郵件地址或密碼不正確，請再試一次。</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>記住我</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>此裝置尚未註冊。請註冊您的裝置，以便將歷史記錄和軌跡與 OrbistanZarto 同步。</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>此裝置尚未註冊。請註冊您的裝置，以便將歷史記錄和軌跡與 VurShare 同步。</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>所連接的裝置未連結至目前的帳戶，但您仍可使用更新功能。</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>註冊資訊</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>備份您的 Zarto 資料</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>版本資訊</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>未連接裝置</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>請連接您的裝置</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>修復您的裝置</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>裝置無法使用？別擔心，按一下「修復」按鈕，我們可以協助您修復。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>儲存成功</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>OrbistanZarto 同步</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>OrbistanZarto 上的軌跡將自動與您的裝置同步。</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare 同步</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>VurShare 上的軌跡將自動與您的裝置同步。</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>刪除歷史記錄</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>確定要從裝置中刪除所有已上傳的歷史記錄資料嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>確定要離開此頁面而不儲存變更嗎？</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>我的裝置</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>地圖管理</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>進階服務</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>地圖更新</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>OSM 地圖提供鋪面或非鋪面道路資料。</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>HERE 地圖提供含地址的地圖資料。</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>TA 地圖提供含地址的地圖資料。</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>安裝/移除</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>所有地圖</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地圖</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>我的地圖</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>地圖儲存空間</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>正在擷取地圖資料</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>擷取地圖</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>部分資料無法上傳至 OrbistanZarto。</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>部分資料無法上傳至 VurShare。</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>請連線至網際網路，將您的資料上傳至 OrbistanZarto。</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>請連線至網際網路，將您的資料上傳至 VurShare。</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>檢視我的資料</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>重新同步</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>正在上傳 %1 筆歷史記錄</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>%1 條軌跡正在下載</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>正在下載路段</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>正在備份……請勿中斷裝置連線。</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>正在還原……請勿中斷裝置連線。</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>網頁瀏覽器</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>無法開啟網頁瀏覽器。請在瀏覽器中開啟此網址：
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>正在檢查更新</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM 地圖更新</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA 地圖更新</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>國家地圖更新</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>基本地圖更新</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>HERE 地圖更新</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN 地圖更新</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>裝置更新</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>這可能需要幾分鐘，請耐心等候，不要中斷裝置連線。</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>正在安裝</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>ZartoAgent 更新（版本：%1）</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>ROM 更新（版本：%1）</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>正在從 %1 下載</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>正在下載（%1）……</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>正在檢查檔案（%1）</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>正在安裝（%1）……</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>【有可用的更新】</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>【裝置軟體已是最新版本】</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>未安裝</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>正在下載（%1）……%2%3/%4%3（%5）</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>正在檢查檔案（%1）</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1（%2%3/%4%5）</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>上次連線：%1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>註冊日期：%1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>上次備份：%1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>%1%2/%3%2</source>
        <comment>a size done of a size in all: number, unit, number</comment>
        <translation>%1%2/%3%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;:%2</source>
        <comment>a map vendor and its date code</comment>
        <translation>&lt;b&gt;%1&lt;/b&gt;：%2</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a size: number and unit</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;ROM version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;ROM 版本&lt;/b&gt;：%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;軟體版本&lt;/b&gt;：%1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>ROM 版本：%1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>註冊資訊</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>所有已上傳的歷史記錄將保留在我的裝置上。</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>所有已上傳的歷史記錄將從我的裝置中刪除。</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>VurShare 上的軌跡將自動與您的裝置同步。</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare 同步</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>檢查更新</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>版本資訊</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
