<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About ZartoAgent</source>
        <translation>Acerca de ZartoAgent</translation>
    </message>
    <message>
        <source>Copyright (C) The ZartoAgent developers. All rights reserved.</source>
        <translation>© Los desarrolladores de ZartoAgent. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>BacukupRestoreDailog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Back up in progress… Please do not disconnect your device.</source>
        <translation>Copia de seguridad en curso… No desconecte su dispositivo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>BasicSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Configuración básica</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>CheckZartoAgentUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Checking for update</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>DevSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Last connected</source>
        <translation>Última conexión</translation>
    </message>
    <message>
        <source>UUID:</source>
        <translation>UUID:</translation>
    </message>
    <message>
        <source>Registered on</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Deregister</source>
        <translation>Anular registro</translation>
    </message>
</context>
<context>
    <name>InstallUpdateDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>It may take a while, please wait and don&apos;t disconnect your device</source>
        <translation>Esto puede tardar un rato. Espere y no desconecte su dispositivo.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Actualización del dispositivo</translation>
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
        <translation>Actualización de mapa OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Actualización de mapa TA</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Actualización de mapa IGN</translation>
    </message>
</context>
<context>
    <name>Login_fbWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>La dirección de correo electrónico y la contraseña no son correctas. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Please enter a vaild e-mail address.</source>
        <translation>Introduzca una dirección de correo electrónico válida.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>By clicking the button ,you agree to the &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;term of use &lt;/a&gt;&amp;amp;&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; privacy policy &lt;/a&gt;</source>
        <translation>Al hacer clic en el botón, acepta las &lt;a href=&quot;https://share.vur.example/tos&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;condiciones de uso &lt;/a&gt;y&lt;a href=&quot;https://share.vur.example/policies&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt; la política de privacidad &lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;Forgot password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#F05A1E; text-decoration:none;&quot;&gt;¿Ha olvidado la contraseña?&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoHeaderWidget</name>
    <message>
        <source>MapInfo</source>
        <translation>Información del mapa</translation>
    </message>
</context>
<context>
    <name>MapInfoItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Germany,Austria &amp;amp; Switzerland&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alemania, Austria y Suiza&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MapInfoVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Map Update</source>
        <translation>Actualización de mapas</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Actualización disponible]</translation>
    </message>
    <message>
        <source>OSM Date code</source>
        <translation>Código de fecha OSM</translation>
    </message>
    <message>
        <source>TA Date code</source>
        <translation>Código de fecha TA</translation>
    </message>
    <message>
        <source>IGN Date code</source>
        <translation>Código de fecha IGN</translation>
    </message>
</context>
<context>
    <name>MapListHeadWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>MapListSubItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Nombre del mapa</translation>
    </message>
</context>
<context>
    <name>MapListSubTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
</context>
<context>
    <name>MapListTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Map name</source>
        <translation>Nombre del mapa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>MapListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>MapManagementWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>MapSizeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Map Storage (227MB / 500 MB)</source>
        <translation>Almacenamiento de mapas (227 MB / 500 MB)</translation>
    </message>
    <message>
        <source>Retrieving map data...</source>
        <translation>Obteniendo mapas...</translation>
    </message>
    <message>
        <source>RetrieveMaps</source>
        <translation>Obtener mapas</translation>
    </message>
</context>
<context>
    <name>MyDevRegWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Información de registro</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>MyDevShareSyncWidget</name>
    <message>
        <source>synchronisation</source>
        <translation>sincronización</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Ver mis datos</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sincronizar de nuevo</translation>
    </message>
    <message>
        <source>test</source>
        <translation>Prueba</translation>
    </message>
</context>
<context>
    <name>MyDevVersionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>ROM version</source>
        <translation>Versión de ROM</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versión de software</translation>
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
        <translation>[El software del dispositivo está actualizado]</translation>
    </message>
    <message>
        <source>Release note</source>
        <translation>Nota de la versión</translation>
    </message>
</context>
<context>
    <name>MyDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>NewUpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>New update available</source>
        <translation>Nueva actualización disponible</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Backup my device before update</source>
        <translation>Hacer copia de seguridad del dispositivo antes de actualizar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>NoDeviceWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Copia de seguridad del dispositivo</translation>
    </message>
    <message>
        <source>Backup completed successfully</source>
        <translation>Copia de seguridad completada correctamente</translation>
    </message>
    <message>
        <source>Backup failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Error en la copia de seguridad. Asegúrese de que su %1 sigue conectado al ordenador. Si el problema persiste, póngase en contacto con el servicio de asistencia de Vur.</translation>
    </message>
    <message>
        <source>Device restore</source>
        <translation>Restauración del dispositivo</translation>
    </message>
    <message>
        <source>Restored successfully</source>
        <translation>Restaurado correctamente</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Orbistan support.</source>
        <translation>Error en la restauración. Asegúrese de que su %1 sigue conectado al ordenador. Si el problema persiste, póngase en contacto con el servicio de asistencia de Orbistan.</translation>
    </message>
    <message>
        <source>Restore failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact Vur support.</source>
        <translation>Error en la restauración. Asegúrese de que su %1 sigue conectado al ordenador. Si el problema persiste, póngase en contacto con el servicio de asistencia de Vur.</translation>
    </message>
    <message>
        <source>Device Deregisteration</source>
        <translation>Anulación del registro del dispositivo</translation>
    </message>
    <message>
        <source>Your device is successfully deregistered.</source>
        <translation>Se ha anulado correctamente el registro de su dispositivo.</translation>
    </message>
    <message>
        <source>Your device is not deregistered successfully yet.</source>
        <translation>Todavía no se ha podido anular el registro de su dispositivo.</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <translation>Conexión a Internet</translation>
    </message>
    <message>
        <source>Failed to connect to the OrbistanZarto Server. Please check your internet connection.</source>
        <translation>No se pudo conectar con el servidor de OrbistanZarto. Compruebe su conexión a Internet.</translation>
    </message>
    <message>
        <source>Failed to connect to the VurShare Server. Please check your internet connection.</source>
        <translation>No se pudo conectar con el servidor de VurShare. Compruebe su conexión a Internet.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>The device software is up-to-date.</source>
        <translation>El software del dispositivo está actualizado.</translation>
    </message>
    <message>
        <source>Update failed. Please ensure that your %1 is still connected to your computer. If this problem persists, contact %2 support.</source>
        <translation>Error en la actualización. Asegúrese de que su %1 sigue conectado al ordenador. Si el problema persiste, póngase en contacto con el servicio de asistencia de %2.</translation>
    </message>
    <message>
        <source>Insufficient memory space on the connected device. %1 MB is required to complete the updates.</source>
        <translation>Espacio de memoria insuficiente en el dispositivo conectado. Se necesitan %1 MB para completar las actualizaciones.</translation>
    </message>
    <message>
        <source>Insufficient memory space in %1 drive. %2 MB is required to complete the updates.</source>
        <translation>Espacio de memoria insuficiente en la unidad %1. Se necesitan %2 MB para completar las actualizaciones.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Recover successfully.</source>
        <translation>El dispositivo se ha reparado correctamente.</translation>
    </message>
    <message>
        <source>Your device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>Su dispositivo debería haberse reiniciado. Si no es así, desconecte ahora el dispositivo para completar la actualización.</translation>
    </message>
    <message>
        <source>Update successfully. Device should have been restarted. If not, please disconnect the device now in order to complete the update process.</source>
        <translation>La actualización se ha completado correctamente. El dispositivo debería haberse reiniciado. Si no es así, desconecte ahora el dispositivo para completar la actualización.</translation>
    </message>
    <message>
        <source>Data Corruption</source>
        <translation>Datos dañados</translation>
    </message>
    <message>
        <source>Delete the corrupted History</source>
        <translation>Eliminar el historial dañado</translation>
    </message>
    <message>
        <source>Failed to process this recording as your device contains some invalid information. To avoid this message, remove this file from your device.</source>
        <translation>No se pudo procesar esta grabación porque su dispositivo contiene información no válida. Para evitar este mensaje, elimine este archivo del dispositivo.</translation>
    </message>
    <message>
        <source>Not enough memory space on your device.</source>
        <translation>No hay suficiente espacio de memoria en su dispositivo.</translation>
    </message>
    <message>
        <source>The synchronisation is not complete. Please delete some history or track items to free up memory space.</source>
        <translation>La sincronización no se ha completado. Elimine elementos del historial o recorridos para liberar espacio de memoria.</translation>
    </message>
    <message>
        <source>Device Registration</source>
        <translation>Registro del dispositivo</translation>
    </message>
    <message>
        <source>Your device is successfully registered.</source>
        <translation>Su dispositivo se ha registrado correctamente.</translation>
    </message>
    <message>
        <source>As part of our ongoing effort to improve our services, we are updating some of our policies. Effective as of May 25, 2018, the revised Privacy Policy is posted on our website. You need to accept the agreement to continue using ZartoAgent. Follow the prompt to view and accept the agreement.</source>
        <translation>Como parte de nuestro esfuerzo continuo por mejorar nuestros servicios, estamos actualizando algunas de nuestras políticas. Con efecto a partir del 25 de mayo de 2018, la Política de privacidad revisada está publicada en nuestro sitio web. Debe aceptar el acuerdo para seguir usando ZartoAgent. Siga las indicaciones para ver y aceptar el acuerdo.</translation>
    </message>
    <message>
        <source>About ZartoAgent</source>
        <translation>Acerca de ZartoAgent</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Launch OrbistanZarto website</source>
        <translation>Abrir el sitio web de OrbistanZarto</translation>
    </message>
    <message>
        <source>Launch VurShare website</source>
        <translation>Abrir el sitio web de VurShare</translation>
    </message>
    <message>
        <source>Open ZartoAgent</source>
        <translation>Abrir ZartoAgent</translation>
    </message>
    <message>
        <source>Run at Startup</source>
        <translation>Ejecutar al iniciar el sistema</translation>
    </message>
    <message>
        <source>Exit ZartoAgent</source>
        <translation>Salir de ZartoAgent</translation>
    </message>
    <message>
        <source>All data has been uploaded to OrbistanZarto successfully.</source>
        <translation>Todos los datos se han subido correctamente a OrbistanZarto.</translation>
    </message>
    <message>
        <source>All data has been uploaded to VurShare successfully.</source>
        <translation>Todos los datos se han subido correctamente a VurShare.</translation>
    </message>
    <message>
        <source>Click here to check</source>
        <translation>Haga clic aquí para comprobar</translation>
    </message>
    <message>
        <source>New update available. Click here for more information.</source>
        <translation>Nueva actualización disponible. Haga clic aquí para obtener más información.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>Please disconnect your device to deregister.</source>
        <translation>Desconecte su dispositivo para anular el registro.</translation>
    </message>
    <message>
        <source>Are you sure you want to deregister your device?</source>
        <translation>¿Seguro que desea anular el registro de su dispositivo?</translation>
    </message>
    <message>
        <source>Remove my backup file if any.</source>
        <translation>Eliminar mi archivo de copia de seguridad, si existe.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>The e-mail address and the password are incorrect. Please try again.</source>
        <translation>La dirección de correo electrónico y la contraseña no son correctas. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>is connected</source>
        <translation>está conectado</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with OrbistanZarto.</source>
        <translation>Este dispositivo no está registrado. Registre su dispositivo para sincronizar su historial y sus recorridos con OrbistanZarto.</translation>
    </message>
    <message>
        <source>This device has not been registered. Please register your device to get your History and Tracks synchronised with VurShare.</source>
        <translation>Este dispositivo no está registrado. Registre su dispositivo para sincronizar su historial y sus recorridos con VurShare.</translation>
    </message>
    <message>
        <source>The connected device is not linked to the current account, but you can still use the update function.</source>
        <translation>El dispositivo conectado no está vinculado a la cuenta actual, pero puede seguir usando la función de actualización.</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Información de registro</translation>
    </message>
    <message>
        <source>Back up your Zarto data</source>
        <translation>Haga una copia de seguridad de sus datos de Zarto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>NO DEVICE IS CONNECTED</source>
        <translation>NO HAY NINGÚN DISPOSITIVO CONECTADO</translation>
    </message>
    <message>
        <source>Please connect your device</source>
        <translation>Conecte su dispositivo</translation>
    </message>
    <message>
        <source>Recover your device</source>
        <translation>Reparar el dispositivo</translation>
    </message>
    <message>
        <source>Cannot use your device? No worry, by clicking the Recover button, we can help you recover it.</source>
        <translation>¿No puede usar su dispositivo? No se preocupe: haga clic en el botón Reparar y le ayudaremos a repararlo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>OrbistanZarto synchronisation</source>
        <translation>Sincronización con OrbistanZarto</translation>
    </message>
    <message>
        <source>Tracks on OrbistanZarto will be automatically synchronised with your device.</source>
        <translation>Los recorridos de OrbistanZarto se sincronizarán automáticamente con su dispositivo.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sincronización con VurShare</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Los recorridos de VurShare se sincronizarán automáticamente con su dispositivo.</translation>
    </message>
    <message>
        <source>Delete History</source>
        <translation>Eliminar historial</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all uploaded History data from your device?</source>
        <translation>¿Seguro que desea eliminar de su dispositivo todos los datos del historial ya subidos?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this page without saving new changes?</source>
        <translation>¿Seguro que desea salir de esta página sin guardar los cambios?</translation>
    </message>
    <message>
        <source>My Device</source>
        <translation>Mi dispositivo</translation>
    </message>
    <message>
        <source>Map Management</source>
        <translation>Gestión de mapas</translation>
    </message>
    <message>
        <source>Premium service</source>
        <translation>Servicio premium</translation>
    </message>
    <message>
        <source>Map update</source>
        <translation>Actualización de mapas</translation>
    </message>
    <message>
        <source>OSM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>OSM map provides paved or unpaved road data.</source>
        <translation>El mapa OSM ofrece datos de carreteras asfaltadas y sin asfaltar.</translation>
    </message>
    <message>
        <source>HERE</source>
        <translation>HERE</translation>
    </message>
    <message>
        <source>HERE map provides map data with addresses.</source>
        <translation>El mapa HERE ofrece datos cartográficos con direcciones.</translation>
    </message>
    <message>
        <source>Tele Atlas</source>
        <translation>Tele Atlas</translation>
    </message>
    <message>
        <source>TA map provides map data with addresses.</source>
        <translation>El mapa TA ofrece datos cartográficos con direcciones.</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>IGN</translation>
    </message>
    <message>
        <source>Install/Remove</source>
        <translation>Instalar/Quitar</translation>
    </message>
    <message>
        <source>All maps</source>
        <translation>Todos los mapas</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>My Maps</source>
        <translation>Mis mapas</translation>
    </message>
    <message>
        <source>Map Storage</source>
        <translation>Almacenamiento de mapas</translation>
    </message>
    <message>
        <source>Retrieving map data</source>
        <translation>Obteniendo mapas</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Retrieve maps</source>
        <translation>Obtener mapas</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to OrbistanZarto.</source>
        <translation>Algunos datos no se pudieron subir a OrbistanZarto.</translation>
    </message>
    <message>
        <source>Some data cannot be uploaded to VurShare.</source>
        <translation>Algunos datos no se pudieron subir a VurShare.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to OrbistanZarto.</source>
        <translation>Conéctese a Internet para subir sus datos a OrbistanZarto.</translation>
    </message>
    <message>
        <source>Connect to the Internet to upload your data to VurShare.</source>
        <translation>Conéctese a Internet para subir sus datos a VurShare.</translation>
    </message>
    <message>
        <source>View my data</source>
        <translation>Ver mis datos</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Sync again</source>
        <translation>Sincronizar de nuevo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>%1 Uploading history items</source>
        <translation>Subiendo elementos del historial: %1</translation>
    </message>
    <message>
        <source>%1 tracks downloading</source>
        <translation>Descargando recorridos: %1</translation>
    </message>
    <message>
        <source>segments downloading</source>
        <translation>Descargando segmentos</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Back up in progress... Please do not disconnect your device.</source>
        <translation>Copia de seguridad en curso... No desconecte su dispositivo.</translation>
    </message>
    <message>
        <source>Restoring... Please do not disconnect your device.</source>
        <translation>Restaurando... No desconecte su dispositivo.</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>Navegador web</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please open this address in your web browser:
%1</source>
        <translation>No se pudo abrir ningún navegador web. Abra esta dirección en su navegador:
%1</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>OSM Map update</source>
        <translation>Actualización de mapa OSM</translation>
    </message>
    <message>
        <source>TA Map update</source>
        <translation>Actualización de mapa TA</translation>
    </message>
    <message>
        <source>Countries Map update</source>
        <translation>Actualización del mapa de países</translation>
    </message>
    <message>
        <source>Base Map update</source>
        <translation>Actualización del mapa base</translation>
    </message>
    <message>
        <source>HERE Map update</source>
        <translation>Actualización del mapa HERE</translation>
    </message>
    <message>
        <source>IGN Map update</source>
        <translation>Actualización de mapa IGN</translation>
    </message>
    <message>
        <source>Device update</source>
        <translation>Actualización del dispositivo</translation>
    </message>
    <message>
        <source>This may take a few minutes. Please wait and do not disconnect your device.</source>
        <translation>Esto puede tardar unos minutos. Espere y no desconecte su dispositivo.</translation>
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
        <translation>Instalando</translation>
    </message>
    <message>
        <source>ZartoAgent update (version: %1)</source>
        <translation>Actualización de ZartoAgent (versión: %1)</translation>
    </message>
    <message>
        <source>ROM update (version: %1)</source>
        <translation>Actualización de ROM (versión: %1)</translation>
    </message>
    <message>
        <source>%1 downloading</source>
        <comment>a route service&apos;s packages</comment>
        <translation>Descargando desde %1</translation>
    </message>
    <message>
        <source>Downloading (%1)...</source>
        <translation>Descargando (%1)...</translation>
    </message>
    <message>
        <source>Checking file (%1)</source>
        <translation>Comprobando archivo (%1)</translation>
    </message>
    <message>
        <source>Installing (%1)...</source>
        <translation>Instalando (%1)...</translation>
    </message>
    <message>
        <source>[Update available]</source>
        <translation>[Actualización disponible]</translation>
    </message>
    <message>
        <source>[The device software is up-to-date.]</source>
        <translation>[El software del dispositivo está actualizado]</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>after one map&apos;s name</comment>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Installed</source>
        <comment>map filter: the maps on the device</comment>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>not installed</source>
        <comment>map filter: the maps not on the device</comment>
        <translation>no instalado</translation>
    </message>
    <message>
        <source>Downloading(%1)..%2%3/%4%3(%5)</source>
        <comment>map download on the storage line: file, MB read, unit, MB in all, time left</comment>
        <translation>Descargando (%1)... %2&#xa0;%3/%4&#xa0;%3 (%5)</translation>
    </message>
    <message>
        <source>Checking file(%1)</source>
        <comment>on the storage line</comment>
        <translation>Comprobando archivo (%1)</translation>
    </message>
    <message>
        <source>%1(%2%3/%4%5)</source>
        <comment>map storage: title, MB in use or chosen, unit, capacity, unit</comment>
        <translation>%1 (%2&#xa0;%3/%4&#xa0;%5)</translation>
    </message>
    <message>
        <source>Last connected: %1</source>
        <translation>Última conexión: %1</translation>
    </message>
    <message>
        <source>Registered on: %1</source>
        <translation>Fecha de registro: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Última copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>device page button, two lines of 150 pixels</comment>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>map page button, one line of 150 pixels</comment>
        <translation>Buscar actualizaciones</translation>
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
        <translation>&lt;b&gt;Versión de ROM&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Software version&lt;/b&gt; : %1</source>
        <translation>&lt;b&gt;Versión de software&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>ROM version: %1</source>
        <translation>Versión de ROM: %1</translation>
    </message>
</context>
<context>
    <name>RegSettingTitieWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Register info</source>
        <translation>Información de registro</translation>
    </message>
</context>
<context>
    <name>SettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>SyncSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>All uploaded history will be kept on my device.</source>
        <translation>Todo el historial subido se conservará en mi dispositivo.</translation>
    </message>
    <message>
        <source>All uploaded history will be deleted from my device.</source>
        <translation>Todo el historial subido se eliminará de mi dispositivo.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Recorridos</translation>
    </message>
    <message>
        <source>Tracks on VurShare will be automatically synchronised with your device.</source>
        <translation>Los recorridos de VurShare se sincronizarán automáticamente con su dispositivo.</translation>
    </message>
    <message>
        <source>VurShare synchronisation</source>
        <translation>Sincronización con VurShare</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>VurAgentInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
