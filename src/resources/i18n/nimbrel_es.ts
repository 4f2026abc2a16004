<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>iniciando...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>comprobando la información del servidor...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Descargando la lista de archivos...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Descargando archivos...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Cancelando</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>conectando con el servidor...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>indexando archivos...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Creando la carpeta...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Combinando los cambios...</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>La ruta de la carpeta %1 es demasiado larga para guardar los datos de %2. Elija una carpeta con una ruta más corta.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Error al crear la configuración de dovel</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>No se puede crear la carpeta preconfigurada «%1»</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>no se pudo escribir %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>no se pudo leer %1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>No se pudo iniciar el cliente de %1</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 se cerró inesperadamente</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Configuración inicial de %1</translation>
    </message>
    <message>
        <source>Choose a folder. The %1 folder will be created in it.</source>
        <translation>Elija una carpeta. La carpeta %1 se creará dentro de ella.</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Elija una carpeta</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>La carpeta %1 no existe</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>La configuración inicial no ha terminado. ¿Salir de todos modos?</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>cargar más</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>sincronizado</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>indexando archivos</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>iniciando la sincronización</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>descargando</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>subiendo</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>combinando</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>esperando la sincronización</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>servidor no conectado</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>autenticando con el servidor</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>la sincronización automática está desactivada</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Advertencia:&lt;/b&gt; el certificado SSL de este servidor no es de confianza. ¿Continuar de todos modos?</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>No se pudo iniciar el registro: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>no se pudo acceder a %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>identificador de cliente incorrecto</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>no se pudo leer %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>no se pudo guardar el identificador de cliente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>NimbrelRpcClient</name>
    <message>
        <source>internal error: failed to connect to daemon</source>
        <translation>error interno: no se pudo conectar con el servicio en segundo plano</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>subiendo la lista de archivos</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>El cliente de %1 ya se está ejecutando</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Error de red: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Se ha agotado la cuota de almacenamiento</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Error del servidor</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>Error de SSL</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadido</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Añadido o modificado</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Quitado</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renombrado</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Movido</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Carpeta añadida</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Carpeta quitada</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Carpeta renombrada</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Carpeta movida</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>files</source>
        <translation>archivos</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>carpetas</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Biblioteca restaurada al estado del</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Archivo «%1» restaurado al estado del %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Carpeta eliminada recuperada</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Nombre o descripción de la biblioteca cambiados</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Combinación automática del sistema %1</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Biblioteca creada</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Biblioteca renombrada</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Biblioteca eliminada</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Biblioteca restaurada</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Elementos de más de %1 días quitados de la papelera</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Todos los elementos quitados de la papelera</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Borrador publicado</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Borrador creado</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Archivo creado</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Archivo renombrado</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Borrador eliminado</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Archivo eliminado</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Archivo restaurado</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Archivo movido</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Archivo actualizado</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Carpeta creada</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Carpeta renombrada</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Carpeta eliminada</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Carpeta restaurada</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Carpeta movida</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Documento de texto</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Archivo de audio</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Archivo de vídeo</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Documento de Word</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>Presentación de PowerPoint</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Hoja de cálculo de Excel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Carpeta de solo lectura</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>El archivo está bloqueado por otra aplicación</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>La carpeta está bloqueada por otra aplicación</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>El archivo está bloqueado por otro usuario</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>La ruta no es válida</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Error al indexar</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>La ruta termina en un espacio o un punto</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>La ruta contiene caracteres no válidos como &apos;|&apos; o &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Los permisos de la carpeta no permiten modificar el archivo</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Los permisos de solo nube no permiten la sincronización</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Se creó o modificó un archivo en una biblioteca o carpeta de solo lectura</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Permiso denegado en el servidor</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>No tiene permiso de escritura en la biblioteca</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Cuota de almacenamiento llena</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>No se puede resolver la dirección del proxy</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>No se puede resolver la dirección del servidor</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>No se puede conectar con el servidor</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>No se pudo establecer una conexión segura. Compruebe el certificado SSL del servidor</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Se interrumpió la transferencia de datos. Compruebe la red o el cortafuegos</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Se agotó el tiempo de la transferencia de datos. Compruebe la red o el cortafuegos</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Redirección HTTP del servidor no admitida. Compruebe la configuración del servidor</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Error del servidor</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Datos internos del cliente dañados. Vuelva a sincronizar la biblioteca</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>No se pudieron escribir los datos en el cliente. Compruebe el espacio en disco o los permisos de la carpeta</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Biblioteca eliminada en el servidor</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Biblioteca dañada en el servidor</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Cambios simultáneos en el archivo. Se guardó como archivo en conflicto</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Una carpeta que puede contener archivos aún no subidos se movió a la carpeta nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>La ruta del archivo contiene caracteres que Windows no admite</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>La biblioteca no se puede sincronizar porque tiene demasiados archivos.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Esperando confirmación para eliminar archivos</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>No se pueden subir archivos a esta biblioteca por el límite de número de archivos.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>No se pudo descargar el archivo. Compruebe el espacio en disco o los permisos de la carpeta</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>No se pudieron subir los bloques del archivo. Compruebe la red o el cortafuegos</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>La ruta solo se distingue de un archivo o carpeta existente en mayúsculas y minúsculas. No se descargará</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>La sincronización se detuvo al cerrar la sesión. Vuelva a sincronizar la biblioteca si es necesario</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>La clave de cifrado está dañada. Cree una biblioteca nueva y vuelva a subir los archivos</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>No se pueden vigilar los cambios de la carpeta local. Compruebe los límites de inotify de Linux o las reglas de exclusión</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>El archivo está bloqueado por otra aplicación. Haga clic con el botón derecho y elija «Mostrar errores de sincronización» para ver los detalles</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Error al indexar. Haga clic con el botón derecho y elija «Mostrar errores de sincronización» para ver los detalles</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>La ruta termina en un espacio o un punto. Haga clic con el botón derecho y elija «Mostrar errores de sincronización» para ver los detalles</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>La ruta contiene caracteres no válidos como &apos;|&apos; o &apos;:&apos;. Haga clic con el botón derecho y elija «Mostrar errores de sincronización» para ver los detalles</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Se creó o modificó un archivo en una biblioteca o carpeta de solo lectura. Haga clic con el botón derecho y elija «Mostrar errores de sincronización» para ver los detalles</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Una carpeta que puede contener archivos aún no subidos se movió a la carpeta nimbrel-recycle-bin. Haga clic con el botón derecho y elija «Mostrar errores de sincronización» para ver los detalles</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>La ruta del archivo contiene caracteres que Windows no admite. Haga clic con el botón derecho y elija «Mostrar errores de sincronización» para ver los detalles</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>No se pudo descargar el archivo. Compruebe el espacio en disco o los permisos de la carpeta. Haga clic con el botón derecho y elija «Mostrar errores de sincronización» para ver los detalles</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>La ruta solo se distingue de un archivo o carpeta existente en mayúsculas y minúsculas. No se descargará. Haga clic con el botón derecho y elija «Mostrar errores de sincronización» para ver los detalles</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Ahora mismo</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>hace 1 día</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>hace %1 días</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>hace 1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>hace %1 minutos</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>hace 1 hora</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>hace %1 horas</translation>
    </message>
</context>
</TS>
