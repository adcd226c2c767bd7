<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>ZartoAgent Hakkında</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Telif Hakkı (C) ZartoAgent geliştiricileri. Tüm hakları saklıdır.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Yedekleme sürüyor… Lütfen cihazınızın bağlantısını kesmeyin.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Temel ayarlar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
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
        <translation>Oturumu kapat</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Güncellemeler denetleniyor</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Güncellemeler denetleniyor</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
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
        <translation>Son bağlantı</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Kayıt tarihi</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Kaydı sil</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Bu işlem biraz sürebilir. Lütfen bekleyin ve cihazınızın bağlantısını kesmeyin.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>İndiriliyor...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Cihaz güncellemesi</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM harita güncellemesi</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA harita güncellemesi</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN harita güncellemesi</translation>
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
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-posta adresi veya parola yanlış. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Lütfen geçerli bir e-posta adresi girin.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Beni hatırla</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Düğmeye tıklayarak &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;kullanım koşullarını &lt;/a&gt;ve&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; gizlilik politikasını &lt;/a&gt; kabul etmiş olursunuz</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Parolanızı mı unuttunuz?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Harita bilgisi</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Almanya, Avusturya ve İsviçre&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Harita güncellemesi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Güncelleme var]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>OSM tarih kodu</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>TA tarih kodu</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>IGN tarih kodu</translation>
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
        <translation>Harita adı</translation>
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
        <translation>Grup adı</translation>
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
        <translation>Harita adı</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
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
        <translation>Harita depolama alanı (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Harita verileri alınıyor...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Haritaları al</translation>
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
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Metin etiketi</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Kayıt bilgileri</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedekle</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>eşitleme</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Verilerimi görüntüle</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Yeniden eşitle</translation>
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
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri
denetle</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>ROM sürümü</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Yazılım sürümü</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Harita</translation>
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
        <translation>[Cihaz yazılımı güncel]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Sürüm notları</translation>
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
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Yeni güncelleme var</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Sürüm notları</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Güncellemeden önce cihazımı yedekle</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sonra</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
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
        <translation>Cihaz yedeklemesi</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Yedekleme başarıyla tamamlandı</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Yedekleme başarısız oldu. Lütfen %1 cihazınızın bilgisayarınıza hâlâ bağlı olduğundan emin olun. Sorun devam ederse Vur destek ekibine başvurun.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Cihaz geri yüklemesi</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Geri yükleme başarılı</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Geri yükleme başarısız oldu. Lütfen %1 cihazınızın bilgisayarınıza hâlâ bağlı olduğundan emin olun. Sorun devam ederse Orbistan destek ekibine başvurun.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Geri yükleme başarısız oldu. Lütfen %1 cihazınızın bilgisayarınıza hâlâ bağlı olduğundan emin olun. Sorun devam ederse Vur destek ekibine başvurun.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Cihaz kaydının silinmesi</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Cihazınızın kaydı başarıyla silindi.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Cihazınızın kaydı henüz silinemedi.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>İnternet bağlantısı</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>OrbistanZarto sunucusuna bağlanılamadı. Lütfen internet bağlantınızı denetleyin.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>VurShare sunucusuna bağlanılamadı. Lütfen internet bağlantınızı denetleyin.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Cihaz yazılımı güncel.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Güncelleme başarısız oldu. Lütfen %1 cihazınızın bilgisayarınıza hâlâ bağlı olduğundan emin olun. Sorun devam ederse %2 destek ekibine başvurun.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Bağlı cihazda yeterli depolama alanı yok. Güncellemeleri tamamlamak için %1 MB gerekiyor.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>%1 sürücüsünde yeterli depolama alanı yok. Güncellemeleri tamamlamak için %2 MB gerekiyor.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Kurtar</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Kurtarma başarılı.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Cihazınız yeniden başlatılmış olmalı. Başlatılmadıysa güncelleme işlemini tamamlamak için lütfen cihazın bağlantısını şimdi kesin.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Güncelleme başarılı. Cihazınız yeniden başlatılmış olmalı. Başlatılmadıysa güncelleme işlemini tamamlamak için lütfen cihazın bağlantısını şimdi kesin.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Bozuk veri</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Bozuk geçmişi silin</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Cihazınız geçersiz bilgiler içerdiğinden bu kayıt işlenemedi. Bu iletiyi görmemek için dosyayı cihazınızdan kaldırın.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Cihazınızda yeterli depolama alanı yok.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Eşitleme tamamlanmadı. Yer açmak için lütfen bazı geçmiş veya iz öğelerini silin.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Cihaz kaydı</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Cihazınız başarıyla kaydedildi.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Hizmetlerimizi geliştirme çalışmalarımızın bir parçası olarak bazı politikalarımızı güncelliyoruz. 25 Mayıs 2018 tarihinden itibaren geçerli olan güncellenmiş Gizlilik Politikası web sitemizde yayımlanmıştır. ZartoAgent&apos;ı kullanmaya devam etmek için sözleşmeyi kabul etmeniz gerekir. Sözleşmeyi görüntülemek ve kabul etmek için yönergeleri izleyin.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>ZartoAgent Hakkında</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>OrbistanZarto web sitesini aç</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>VurShare web sitesini aç</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>ZartoAgent&apos;ı aç</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Başlangıçta çalıştır</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>ZartoAgent&apos;tan çık</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Tüm veriler OrbistanZarto&apos;ya başarıyla yüklendi.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Tüm veriler VurShare&apos;e başarıyla yüklendi.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Denetlemek için buraya tıklayın</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Yeni güncelleme var. Daha fazla bilgi için buraya tıklayın.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>bağlı</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Kaydı silmek için lütfen cihazınızın bağlantısını kesin.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Cihazınızın kaydını silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Varsa yedek dosyamı kaldır.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>E-posta adresi veya parola yanlış. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Beni hatırla</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>bağlı</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Cihazı kaydet</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Bu cihaz kayıtlı değil. Geçmişinizin ve izlerinizin OrbistanZarto ile eşitlenmesi için lütfen cihazınızı kaydedin.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Bu cihaz kayıtlı değil. Geçmişinizin ve izlerinizin VurShare ile eşitlenmesi için lütfen cihazınızı kaydedin.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Bağlı cihaz geçerli hesapla ilişkilendirilmemiş, ancak güncelleme işlevini yine de kullanabilirsiniz.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Kayıt bilgileri</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Zarto verilerinizi yedekleyin</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Güncelleme var</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Sürüm notları</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>BAĞLI CİHAZ YOK</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Lütfen cihazınızı bağlayın</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Cihazınızı kurtarın</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Cihazınızı kullanamıyor musunuz? Endişelenmeyin: Kurtar düğmesine tıklayın, cihazınızı kurtarmanıza yardımcı olalım.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Başarıyla kaydedildi</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>OrbistanZarto eşitlemesi</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>OrbistanZarto&apos;daki izler cihazınızla otomatik olarak eşitlenecek.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare eşitlemesi</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>VurShare&apos;deki izler cihazınızla otomatik olarak eşitlenecek.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Geçmişi sil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Yüklenen tüm geçmiş verilerini cihazınızdan silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Bu sayfadan yeni değişiklikleri kaydetmeden çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Cihazım</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Harita Yönetimi</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Premium hizmet</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Harita güncellemesi</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>OSM haritası asfalt ve asfaltsız yol verileri sağlar.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>HERE haritası adresli harita verileri sağlar.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>TA haritası adresli harita verileri sağlar.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Yükle/Kaldır</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Tüm haritalar</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Harita</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Haritalarım</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Harita depolama alanı</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Harita verileri alınıyor</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Haritaları al</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Bazı veriler OrbistanZarto&apos;ya yüklenemiyor.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Bazı veriler VurShare&apos;e yüklenemiyor.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Verilerinizi OrbistanZarto&apos;ya yüklemek için internete bağlanın.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Verilerinizi VurShare&apos;e yüklemek için internete bağlanın.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Verilerimi görüntüle</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Yeniden eşitle</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>%1 geçmiş öğesi yükleniyor</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>%1 iz indiriliyor</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Segmentler indiriliyor</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedekle</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Yedekleme sürüyor... Lütfen cihazınızın bağlantısını kesmeyin.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Geri yükleniyor... Lütfen cihazınızın bağlantısını kesmeyin.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Web tarayıcısı</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Web tarayıcısı açılamadı. Lütfen bu adresi web tarayıcınızda açın:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Güncellemeler denetleniyor</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>OSM harita güncellemesi</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>TA harita güncellemesi</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Ülke haritası güncellemesi</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Temel harita güncellemesi</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>HERE harita güncellemesi</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>IGN harita güncellemesi</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Cihaz güncellemesi</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Bu işlem birkaç dakika sürebilir. Lütfen bekleyin ve cihazınızın bağlantısını kesmeyin.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>ZartoAgent güncellemesi (sürüm: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>ROM güncellemesi (sürüm: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>%1 hizmetinden indiriliyor</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>İndiriliyor (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Dosya denetleniyor (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Yükleniyor (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Güncelleme var]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Cihaz yazılımı güncel]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Yüklü</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Yüklü</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>yüklü değil</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>İndiriliyor (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Dosya denetleniyor (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Son bağlantı: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Kayıt tarihi: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Son yedekleme: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Güncellemeleri
denetle</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Denetle</translation>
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
        <translation>&lt;b&gt;ROM sürümü&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Yazılım sürümü&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>ROM sürümü: %1</translation>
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
        <translation>Kayıt bilgileri</translation>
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
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Yüklenen tüm geçmiş cihazımda tutulacak.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Yüklenen tüm geçmiş cihazımdan silinecek.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>İzler</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>VurShare&apos;deki izler cihazınızla otomatik olarak eşitlenecek.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>VurShare eşitlemesi</translation>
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
        <translation>Güncellemeleri denetle</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Sürüm notları</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sonra</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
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
