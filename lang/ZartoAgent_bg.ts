<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Относно ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>© Разработчиците на ZartoAgent. Всички права запазени.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Създава се резервно копие… Не прекъсвайте връзката с устройството.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Основни настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запиши</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Изход</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Проверка за актуализации</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Спри</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Проверка за актуализации</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Спри</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Последна връзка</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Дата на регистрация</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Отрегистрирай</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Това може да отнеме известно време. Изчакайте и не прекъсвайте връзката с устройството</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Изтегляне...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Актуализация на устройството</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Софтуер</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Актуализация на карта OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Актуализация на карта TA</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Актуализация на карта IGN</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Грешен имейл адрес или парола. Опитайте отново.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Имейл адрес</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Въведете валиден имейл адрес.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомни ме</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>С натискането на бутона приемате &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;условията за ползване &lt;/a&gt;и&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; политиката за поверителност &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Забравена парола?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Информация за картата</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Германия, Австрия и Швейцария&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Актуализация на карти</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Актуализирай</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Налична е актуализация]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>Код на датата на OSM</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>Код на датата на TA</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>Код на датата на IGN</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Име на картата</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Име на групата</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Име на картата</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Памет за карти (227 МБ / 500 МБ)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Извличане на карти...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Извлечи карти</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Текстов етикет</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Данни за регистрация</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервно копие</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Възстанови</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>синхронизиране</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Покажи моите данни</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Синхронизирай отново</translation>
    </message>
    <message>
        <source>test</source>
        <translation>Тест</translation>
    </message>
</context>
<context>
    <name>MyDevVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Провери за
актуализации</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>Версия на ROM</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Версия на софтуера</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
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
        <translation>[Софтуерът на устройството е актуален]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Бележка към версията</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Налична е нова актуализация</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Бележки към версията</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Резервно копие на устройството преди актуализацията</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>По-късно</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Актуализирай</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>Device backup</source>
        <translation>Резервно копие на устройството</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Резервното копие е създадено успешно</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Неуспешно резервно копиране. Уверете се, че вашият %1 все още е свързан с компютъра. Ако проблемът продължава, свържете се с поддръжката на Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Възстановяване на устройството</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Възстановяването е успешно</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Неуспешно възстановяване. Уверете се, че вашият %1 все още е свързан с компютъра. Ако проблемът продължава, свържете се с поддръжката на Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Неуспешно възстановяване. Уверете се, че вашият %1 все още е свързан с компютъра. Ако проблемът продължава, свържете се с поддръжката на Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Отрегистриране на устройството</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Устройството ви е отрегистрирано успешно.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Устройството ви все още не е отрегистрирано.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Интернет връзка</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Неуспешно свързване със сървъра на OrbistanZarto. Проверете интернет връзката си.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Неуспешно свързване със сървъра на VurShare. Проверете интернет връзката си.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Актуализации</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Софтуерът на устройството е актуален.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Неуспешна актуализация. Уверете се, че вашият %1 все още е свързан с компютъра. Ако проблемът продължава, свържете се с поддръжката на %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Недостатъчно памет на свързаното устройство. За завършване на актуализациите са необходими %1 МБ.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Недостатъчно място на диск %1. За завършване на актуализациите са необходими %2 МБ.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Поправи</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Поправката е успешна.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Устройството ви би трябвало да се е рестартирало. Ако не е, прекъснете връзката с устройството сега, за да завърши актуализацията.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Актуализацията е успешна. Устройството би трябвало да се е рестартирало. Ако не е, прекъснете връзката с устройството сега, за да завърши актуализацията.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Повредени данни</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Изтрий повредената история</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Записът не може да бъде обработен, защото устройството съдържа невалидна информация. За да избегнете това съобщение, премахнете файла от устройството.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Недостатъчно памет на устройството.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Синхронизирането не е завършено. Изтрийте част от историята или трасетата, за да освободите памет.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Регистрация на устройството</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Устройството ви е регистрирано успешно.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Като част от постоянните ни усилия да подобряваме услугите си, актуализираме някои от нашите правила. От 25 май 2018 г. преработената Политика за поверителност е публикувана на нашия уебсайт. Трябва да приемете споразумението, за да продължите да използвате ZartoAgent. Следвайте указанията, за да прегледате и приемете споразумението.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Относно ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Отвори уебсайта на OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Отвори уебсайта на VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Отвори ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Стартирай при включване</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Затвори ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Всички данни са качени успешно в OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Всички данни са качени успешно във VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Щракнете тук за проверка</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Налична е нова актуализация. Щракнете тук за повече информация.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>свързан</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Прекъснете връзката с устройството, за да го отрегистрирате.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Наистина ли искате да отрегистрирате устройството?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Премахни файла с резервното ми копие, ако има такъв.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Имейл адрес</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Грешен имейл адрес или парола. Опитайте отново.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомни ме</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>е свързан</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Регистрирай</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Това устройство не е регистрирано. Регистрирайте устройството, за да синхронизирате историята и трасетата си с OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Това устройство не е регистрирано. Регистрирайте устройството, за да синхронизирате историята и трасетата си с VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Свързаното устройство не е обвързано с текущия акаунт, но все пак можете да използвате функцията за актуализиране.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Данни за регистрация</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Резервно копие на данните ви от Zarto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Налична е актуализация</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Бележки към версията</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>НЯМА СВЪРЗАНО УСТРОЙСТВО</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Свържете устройството си</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Поправяне на устройството</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Не можете да използвате устройството си? Не се притеснявайте: с бутона „Поправи“ ще ви помогнем да го поправите.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Записано успешно</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Синхронизиране с OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Трасетата в OrbistanZarto ще се синхронизират автоматично с устройството ви.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Синхронизиране с VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Трасетата във VurShare ще се синхронизират автоматично с устройството ви.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Изтрий историята</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Наистина ли искате да изтриете от устройството всички качени данни от историята?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Наистина ли искате да напуснете страницата, без да запишете промените?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Моето устройство</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Управление на карти</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Премиум услуга</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Актуализация на карти</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>Картата OSM съдържа данни за пътища с и без настилка.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>Картата HERE съдържа картни данни с адреси.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>Картата TA съдържа картни данни с адреси.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Инсталирай/изтрий</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Всички карти</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Моите карти</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Памет за карти</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Извличане на карти</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Изтегляне</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Извлечи карти</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Някои данни не могат да бъдат качени в OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Някои данни не могат да бъдат качени във VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Свържете се с интернет, за да качите данните си в OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Свържете се с интернет, за да качите данните си във VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Покажи моите данни</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Опитай отново</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Синхронизирай отново</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Спри</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Качване на записи от историята: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Изтегляне на трасета: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Изтегляне на сегменти</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервно копие</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Възстанови</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Създава се резервно копие... Не прекъсвайте връзката с устройството.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Възстановяване... Не прекъсвайте връзката с устройството.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Уеб браузър</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Не може да се отвори уеб браузър. Отворете този адрес в уеб браузъра си:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Проверка за актуализации</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Актуализация на карта OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Актуализация на карта TA</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Актуализация на картата на държавите</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Актуализация на основната карта</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Актуализация на карта HERE</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Актуализация на карта IGN</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Актуализация на устройството</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Това може да отнеме няколко минути. Изчакайте и не прекъсвайте връзката с устройството.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Софтуер</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Инсталиране</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>Актуализация на ZartoAgent (версия: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>Актуализация на ROM (версия: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Изтегляне от %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Изтегляне (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Проверка на файла (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Инсталиране (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Налична е актуализация]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Софтуерът на устройството е актуален]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Инсталирана</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Инсталирани</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>неинсталирани</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Изтегляне (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Проверка на файла (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Последна връзка: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Дата на регистрация: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Последно резервно копие: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Провери за
актуализации</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Провери</translation>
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
        <translation>&lt;b&gt;Версия на ROM&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Версия на софтуера&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>Версия на ROM: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Данни за регистрация</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Цялата качена история ще остане на устройството ми.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Цялата качена история ще бъде изтрита от устройството ми.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Трасета</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Трасетата във VurShare ще се синхронизират автоматично с устройството ви.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Синхронизиране с VurShare</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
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
        <translation>Провери за актуализации</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Бележки към версията</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>По-късно</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Актуализирай</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Формуляр</translation>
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
