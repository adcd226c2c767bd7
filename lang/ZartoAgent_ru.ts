<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>О программе ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>Copyright (C) Разработчики ZartoAgent. Все права защищены.</translation>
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
        <translation>Выполняется резервное копирование… Не отключайте устройство.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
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
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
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
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Последнее подключение</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Дата регистрации</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Отвязать</translation>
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
        <translation>Это может занять некоторое время. Подождите и не отключайте устройство</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Обновление устройства</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ПО</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Обновление карты OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Обновление карты TA</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Обновление карты IGN</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Неверный адрес электронной почты или пароль. Повторите попытку.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Адрес электронной почты</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Введите действительный адрес электронной почты.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Нажимая кнопку, вы принимаете &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;условия использования &lt;/a&gt;и&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; политику конфиденциальности &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Забыли пароль?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Сведения о карте</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Форма</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Обновление карт</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Доступно обновление]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>Код даты OSM</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>Код даты TA</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>Код даты IGN</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Название карты</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Название группы</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Название карты</translation>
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
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Память для карт (227 МБ / 500 МБ)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Получение карт...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Получить карты</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Текстовая метка</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Сведения о регистрации</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>синхронизация</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Мои данные</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Синхронизировать снова</translation>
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
        <translation>Форма</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить
обновления</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>Версия ROM</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Версия ПО</translation>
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
        <translation>[Установлена последняя версия ПО устройства]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Примечание к выпуску</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Доступно новое обновление</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Создать резервную копию устройства перед обновлением</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Резервное копирование устройства</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Резервное копирование успешно завершено</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Сбой резервного копирования. Убедитесь, что ваш %1 по-прежнему подключен к компьютеру. Если проблема не исчезнет, обратитесь в службу поддержки Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Восстановление устройства</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Восстановление успешно завершено</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Сбой восстановления. Убедитесь, что ваш %1 по-прежнему подключен к компьютеру. Если проблема не исчезнет, обратитесь в службу поддержки Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Сбой восстановления. Убедитесь, что ваш %1 по-прежнему подключен к компьютеру. Если проблема не исчезнет, обратитесь в службу поддержки Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Отвязка устройства</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Устройство успешно отвязано.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Пока не удалось отвязать устройство.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Подключение к Интернету</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>Не удалось подключиться к серверу OrbistanZarto. Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>Не удалось подключиться к серверу VurShare. Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>Установлена последняя версия ПО устройства.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Сбой обновления. Убедитесь, что ваш %1 по-прежнему подключен к компьютеру. Если проблема не исчезнет, обратитесь в службу поддержки %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Недостаточно памяти на подключенном устройстве. Для установки обновлений требуется %1 МБ.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Недостаточно места на диске %1. Для установки обновлений требуется %2 МБ.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>Устройство успешно исправлено.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Устройство должно было перезапуститься. Если этого не произошло, отключите устройство сейчас, чтобы завершить обновление.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Обновление выполнено. Устройство должно было перезапуститься. Если этого не произошло, отключите устройство сейчас, чтобы завершить обновление.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Повреждение данных</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Удалите поврежденную историю</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>Не удалось обработать эту запись: устройство содержит недопустимые данные. Чтобы это сообщение больше не появлялось, удалите этот файл с устройства.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>Недостаточно памяти на устройстве.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>Синхронизация не завершена. Удалите часть записей истории или треков, чтобы освободить память.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Регистрация устройства</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Устройство успешно зарегистрировано.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>В рамках постоянной работы по улучшению наших услуг мы обновляем некоторые наши правила. С 25 мая 2018 года на нашем веб-сайте опубликована новая редакция Политики конфиденциальности. Чтобы продолжить пользоваться ZartoAgent, необходимо принять соглашение. Следуйте указаниям, чтобы просмотреть и принять соглашение.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>О программе ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Открыть веб-сайт OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Открыть веб-сайт VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Открыть ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Запускать при старте системы</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Закрыть ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Все данные успешно выгружены в OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Все данные успешно выгружены в VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Нажмите здесь для проверки</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Доступно новое обновление. Нажмите здесь, чтобы узнать больше.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>подключен</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Отключите устройство, чтобы отвязать его.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>Отвязать устройство?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Удалить мой файл резервной копии, если он есть.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Адрес электронной почты</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>Неверный адрес электронной почты или пароль. Повторите попытку.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>подключен</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Зарегистрировать</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Это устройство не зарегистрировано. Зарегистрируйте устройство, чтобы синхронизировать историю и треки с OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Это устройство не зарегистрировано. Зарегистрируйте устройство, чтобы синхронизировать историю и треки с VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>Подключенное устройство не привязано к текущей учетной записи, но функция обновления по-прежнему доступна.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Сведения о регистрации</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Резервное копирование данных Zarto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>УСТРОЙСТВО НЕ ПОДКЛЮЧЕНО</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Подключите устройство</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Исправить устройство</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>Устройство не работает? Не волнуйтесь: нажмите кнопку «Исправить», и мы поможем его исправить.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Успешно сохранено</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Синхронизация с OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Треки в OrbistanZarto будут автоматически синхронизироваться с устройством.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Синхронизация с VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Треки в VurShare будут автоматически синхронизироваться с устройством.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Удалить историю</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>Удалить с устройства все выгруженные данные истории?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>Покинуть эту страницу без сохранения изменений?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Мое устройство</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Управление картами</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Премиум-услуга</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Обновление карт</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>Карта OSM содержит данные о дорогах с покрытием и без покрытия.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>Карта HERE содержит картографические данные с адресами.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>Карта TA содержит картографические данные с адресами.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Установить/удалить</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Все карты</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Мои карты</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Память для карт</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Получение карт</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Получить карты</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Не удалось выгрузить часть данных в OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Не удалось выгрузить часть данных в VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Подключитесь к Интернету, чтобы выгрузить данные в OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Подключитесь к Интернету, чтобы выгрузить данные в VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Мои данные</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Синхронизировать снова</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Выгрузка записей истории: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Загрузка треков: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Загрузка сегментов</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Выполняется резервное копирование... Не отключайте устройство.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Восстановление... Не отключайте устройство.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Веб-браузер</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>Не удалось открыть веб-браузер. Откройте этот адрес в браузере:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Обновление карты OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Обновление карты TA</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Обновление карты стран</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Обновление базовой карты</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Обновление карты HERE</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Обновление карты IGN</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Обновление устройства</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Это может занять несколько минут. Подождите и не отключайте устройство.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ПО</translation>
    </message>
    <message>
        <source>ROM</source>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>Обновление ZartoAgent (версия: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>Обновление ROM (версия: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Загрузка из сервиса %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Загрузка (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Проверка файла (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Установка (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Доступно обновление]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[Установлена последняя версия ПО устройства]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Установлена</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Установленные</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>неустановленные</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Загрузка (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Проверка файла (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Последнее подключение: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Дата регистрации: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Последняя резервная копия: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Проверить
обновления</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Проверить</translation>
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
        <translation>&lt;b&gt;Версия ROM&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Версия ПО&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>Версия ROM: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Сведения о регистрации</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Вся выгруженная история будет сохранена на устройстве.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Вся выгруженная история будет удалена с устройства.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Треки</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Треки в VurShare будут автоматически синхронизироваться с устройством.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Синхронизация с VurShare</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Проверить обновления</translation>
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
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
