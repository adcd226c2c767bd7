<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>关于 ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>版权所有 © ZartoAgent 开发者。保留所有权利。</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>正在备份……请勿断开设备连接。</translation>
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
        <translation>窗体</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>正在检查更新</translation>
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
        <translation>对话框</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>正在检查更新</translation>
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
        <translation>窗体</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>上次连接</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID：</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>注册日期</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>取消注册</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>这可能需要一些时间，请耐心等待，不要断开设备连接</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载……</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>设备更新</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM 地图更新</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA 地图更新</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN 地图更新</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>电子邮件地址或密码不正确，请重试。</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>请输入有效的电子邮件地址。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>记住我</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>单击该按钮即表示您同意&lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;使用条款&lt;/a&gt;和&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;隐私政策&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;忘记密码？&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>地图信息</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;德国、奥地利和瑞士&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>地图更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>【有可用更新】</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>OSM 日期代码</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>TA 日期代码</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>IGN 日期代码</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>地图名称</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>组名称</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>地图名称</translation>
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
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>地图存储空间（227MB/500MB）</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>正在获取地图数据……</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>获取地图</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>注册信息</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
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
        <translation>查看我的数据</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>重新同步</translation>
    </message>
    <message>
        <source>test</source>
        <translation>测试</translation>
    </message>
</context>
<context>
    <name>MyDevVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>ROM 版本</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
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
        <translation>【设备软件已是最新版本】</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>发行说明</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>有新的可用更新</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>更新前备份我的设备</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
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
        <translation>窗体</translation>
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
        <translation>设备备份</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>备份成功完成</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>备份失败。请确保您的 %1 仍连接到计算机。如果问题仍然存在，请联系 Vur 技术支持。</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>设备恢复</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>恢复成功</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>恢复失败。请确保您的 %1 仍连接到计算机。如果问题仍然存在，请联系 Orbistan 技术支持。</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>恢复失败。请确保您的 %1 仍连接到计算机。如果问题仍然存在，请联系 Vur 技术支持。</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>取消设备注册</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>已成功取消您设备的注册。</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>尚未成功取消您设备的注册。</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>互联网连接</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>无法连接到 OrbistanZarto 服务器。请检查您的互联网连接。</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>无法连接到 VurShare 服务器。请检查您的互联网连接。</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>设备软件已是最新版本。</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>更新失败。请确保您的 %1 仍连接到计算机。如果问题仍然存在，请联系 %2 技术支持。</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>所连接设备的存储空间不足。完成更新需要 %1 MB。</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>%1 驱动器的存储空间不足。完成更新需要 %2 MB。</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>修复成功。</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>您的设备应已重新启动。如果没有，请立即断开设备连接以完成更新过程。</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>更新成功。设备应已重新启动。如果没有，请立即断开设备连接以完成更新过程。</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>数据损坏</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>删除损坏的历史记录</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>无法处理此记录，因为您的设备包含一些无效信息。为避免出现此消息，请从设备中删除此文件。</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>您的设备存储空间不足。</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>同步未完成。请删除一些历史记录或轨迹以释放存储空间。</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>设备注册</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>您的设备已成功注册。</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>为了不断改进我们的服务，我们正在更新部分政策。自 2018 年 5 月 25 日起，修订后的隐私政策已发布在我们的网站上。您需要接受该协议才能继续使用 ZartoAgent。请按照提示查看并接受该协议。</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>关于 ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>打开 OrbistanZarto 网站</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>打开 VurShare 网站</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>打开 ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>开机时运行</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>退出 ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>所有数据已成功上传到 OrbistanZarto。</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>所有数据已成功上传到 VurShare。</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>单击此处检查</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>有新的可用更新。单击此处了解详情。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID：%1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>请断开设备连接后再取消注册。</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>确定要取消您设备的注册吗？</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>删除我的备份文件（如有）。</translation>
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
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>电子邮件地址或密码不正确，请重试。</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>记住我</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>此设备尚未注册。请注册您的设备，以便将历史记录和轨迹与 OrbistanZarto 同步。</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>此设备尚未注册。请注册您的设备，以便将历史记录和轨迹与 VurShare 同步。</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>所连接的设备未关联到当前帐户，但您仍可使用更新功能。</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>注册信息</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>备份您的 Zarto 数据</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>未连接设备</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>请连接您的设备</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>修复您的设备</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>设备无法使用？别担心，单击“修复”按钮，我们可以帮您修复。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>OrbistanZarto 同步</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>OrbistanZarto 上的轨迹将自动与您的设备同步。</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare 同步</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>VurShare 上的轨迹将自动与您的设备同步。</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>删除历史记录</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>确定要从设备中删除所有已上传的历史记录数据吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>确定要离开此页面而不保存更改吗？</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>我的设备</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>地图管理</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>高级服务</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>地图更新</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>OSM 地图提供铺装或未铺装道路数据。</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>HERE 地图提供带地址的地图数据。</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>TA 地图提供带地址的地图数据。</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>安装/删除</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>所有地图</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>我的地图</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>地图存储空间</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>正在获取地图数据</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>获取地图</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>部分数据无法上传到 OrbistanZarto。</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>部分数据无法上传到 VurShare。</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>请连接互联网，将您的数据上传到 OrbistanZarto。</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>请连接互联网，将您的数据上传到 VurShare。</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>查看我的数据</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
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
        <translation>正在上传 %1 条历史记录</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>%1 条轨迹正在下载</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>正在下载路段</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>正在备份……请勿断开设备连接。</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>正在恢复……请勿断开设备连接。</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>网页浏览器</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>无法打开网页浏览器。请在浏览器中打开此地址：
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>正在检查更新</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM 地图更新</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA 地图更新</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>国家地图更新</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>基础地图更新</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>HERE 地图更新</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN 地图更新</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>设备更新</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>这可能需要几分钟，请耐心等待，不要断开设备连接。</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>正在安装</translation>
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
        <translation>正在从 %1 下载</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>正在下载（%1）……</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>正在检查文件（%1）</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>正在安装（%1）……</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>【有可用更新】</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>【设备软件已是最新版本】</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>已安装</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>正在下载（%1）……%2%3/%4%3（%5）</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>正在检查文件（%1）</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1（%2%3/%4%5）</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>上次连接：%1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>注册日期：%1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>上次备份：%1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>检查更新</translation>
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
        <translation>&lt;b&gt;软件版本&lt;/b&gt;：%1</translation>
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
        <translation>窗体</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>注册信息</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>所有已上传的历史记录将保留在我的设备上。</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>所有已上传的历史记录将从我的设备中删除。</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>VurShare 上的轨迹将自动与您的设备同步。</translation>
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
        <translation>窗体</translation>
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
        <translation>检查更新</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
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
        <translation>窗体</translation>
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
