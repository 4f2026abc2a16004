<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_AR">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>El archivo «%1» no existe en «%2»</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>No se puede descargar el elemento «%1»</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 no encontró ninguna aplicación para abrir el archivo %2</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Cliente de %1 %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>no se pudo abrir la base de datos de cuentas</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>No se pudieron quitar los tokens de sincronización de las bibliotecas locales: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>La autorización caducó; vuelva a iniciar sesión</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>No se pudo obtener del servidor la información de sincronización de las bibliotecas: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Configuración de la cuenta</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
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
        <source>Please enter the server address</source>
        <translation>Introduzca la dirección del servidor</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 no es una dirección de servidor válida</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>No se pudo guardar la información de la cuenta</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>No se pudieron guardar los cambios: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>La información de la cuenta se actualizó correctamente</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>email</source>
        <translation>correo electrónico</translation>
    </message>
    <message>
        <source>server</source>
        <translation>servidor</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>configuración</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>ordenar</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>actualizar</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Ordenar bibliotecas por</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Nombre de la biblioteca</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>sin sesión iniciada</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Configuración de la cuenta</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Agregar una cuenta</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>haga clic para abrir el sitio web</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>versión pro</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Ninguna cuenta</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>¿Seguro que desea quitar la cuenta %1?&lt;br&gt;&lt;br&gt;La cuenta se quitará solo de este equipo, junto con toda su configuración de sincronización. La cuenta en el servidor no se verá afectada.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>No se pudo dejar de sincronizar las bibliotecas de esta cuenta: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Las actividades de archivos solo están disponibles en %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>reintentar</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>No se pudo obtener la información de actividades. Por favor, %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>No se pudo crear la carpeta de avatares</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>no se pudo abrir la base de datos de certificados</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Comprobando los permisos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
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
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>minimizar</translation>
    </message>
    <message>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>o arrastre una carpeta para sincronizar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>velocidad de descarga actual</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>velocidad de subida actual</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotecas</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Destacados</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Elija una carpeta para sincronizar</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>todos los servidores conectados</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>ningún servidor conectado</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>algunos servidores no están conectados</translation>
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
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Crear una biblioteca</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>cifrada</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Por seguridad, la contraseña de una biblioteca cifrada no se guarda en el servidor. Si la olvida, no podrá recuperarla.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Repita la contraseña:</translation>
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
        <source>Please choose a directory</source>
        <translation>Elija una carpeta</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Elija la carpeta que desea sincronizar</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>La carpeta %1 no existe</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Introduzca el nombre</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Creando...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>No se admite crear bibliotecas con una versión de cifrado inferior a 2</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>No se pudo generar la clave de cifrado de esta biblioteca</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>No se pudo agregar la tarea de descarga:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>No se pudo crear la biblioteca en el servidor:
%1</translation>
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
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Hay otra operación de copia o traslado en curso. Espere a que termine.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>La ruta «%1» entra en conflicto con una ruta del sistema</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>La ruta «%1» entra en conflicto con una biblioteca existente</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>El nombre de la biblioteca contiene caracteres no válidos como &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Sincronizar la carpeta «%1»</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Sincronizar la biblioteca «%1»</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Sincronizar esta carpeta en:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Sincronizar esta biblioteca en:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>elegir...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Contraseña de esta biblioteca:</translation>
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
        <source>create a new sync folder</source>
        <translation>crear una carpeta de sincronización nueva</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Sincronizar con esta carpeta existente:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>sincronizar con una carpeta existente</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Elija una carpeta</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Elija la carpeta que desea sincronizar.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Su organización no permite colocar una biblioteca fuera de la carpeta %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Hay un conflicto con el archivo existente «%1»; elija otra carpeta.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Hay un conflicto con la biblioteca existente «%1»; elija otra carpeta.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>La carpeta «%1» ya existe. ¿Seguro que desea sincronizarla (los contenidos se combinarán)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Haga clic en No para sincronizar con una carpeta nueva</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>No se encontró otro nombre de carpeta</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>No se pudo agregar la tarea de descarga:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>No se pudo obtener la información de descarga de la biblioteca:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Detalles de la modificación</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Abrir la carpeta &amp;superior</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Explorador de archivos en la nube</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Buscar archivos</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Subir archivos</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Subir una carpeta</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Crear una carpeta</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>No tiene permiso para subir archivos a esta biblioteca</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>reintentar</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>No se pudo obtener la información de los archivos&lt;br/&gt;Por favor, %1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>No tiene permiso para subir archivos a esta carpeta</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>¡Nombre de carpeta no válido!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>El nombre «%1» ya está en uso.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>No se pudo crear la carpeta</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>No se pudo bloquear el archivo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>No se pudo renombrar</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>¿Seguro que desea eliminar la carpeta «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>¿Seguro que desea eliminar el archivo «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>¿Seguro que desea eliminar estos elementos?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>No se pudo eliminar</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>No se pudo compartir</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>No se pudo obtener la información del enlace de subida del archivo «%1»</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>No se pudo obtener el enlace</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>No se pueden pegar archivos en la misma carpeta</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>No se puede pegar la carpeta en una de sus subcarpetas</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Falló la copia</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>No se pudo mover</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>¡No se pudo crear la biblioteca!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>La autorización caducó</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>¡Error de permisos!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>No se encontró la biblioteca o carpeta.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>El tamaño del archivo supera el límite</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>El número de archivos supera el límite</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>El archivo «%1» aún no se ha sincronizado</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>No se puede abrir el archivo «%1»: su ruta sale de la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>No se pudo descargar el archivo: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>El archivo «%1» se está descargando; vuelva a intentarlo más tarde</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>No se puede eliminar el archivo «%1»</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Introduzca el nombre del archivo en el que guardar...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Introduzca la ruta de la carpeta en la que desea guardar...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>¿Desea sobrescribir el archivo existente «%1»?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Seleccione un archivo para subir</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Seleccione una carpeta para subir</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>El archivo %1 ya existe.&lt;br/&gt;¿Desea sobrescribirlo?&lt;br/&gt;&lt;small&gt;(Elija «No» para subirlo con otro nombre).&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Seleccione un archivo para actualizar %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>No se pudo subir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>No se pudo guardar el archivo «%1»</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>No se puede volver a subir el archivo «%1»: su versión local se está reemplazando; vuelva a intentarlo más tarde</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>No se puede crear la carpeta de caché</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>No se puede abrir la carpeta de caché</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>No se puede guardar el archivo «%1» en la carpeta de datos propia del cliente, elegí otra carpeta</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Última modificación</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Mostrar en la &amp;carpeta</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>no se pudo abrir la base de datos de la caché de archivos</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>No tiene permiso para crear un enlace compartido</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>No se pudo obtener el enlace compartido: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>No se pudo obtener el enlace interno: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>El archivo «%1» está bloqueado por %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>No se pudo obtener la información de bloqueo del archivo «%1»</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>No se pudo obtener el enlace de subida del archivo «%1»: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>La copia local se modificó durante la descarga y se conservó</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>No se pudieron crear las carpetas</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>No se pudieron crear los archivos temporales</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Caracteres no válidos en la ruta del archivo</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>No se pudo escribir el archivo en el disco</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>No se pudo quitar la versión anterior del archivo descargado</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>No se pudo mover el archivo</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Configuración inicial de %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
    <message>
        <source>Choose folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Elegir la carpeta de %1</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Elija una carpeta. Dentro se creará una subcarpeta %1. Las bibliotecas que descargue se guardarán allí de forma predeterminada.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Elija una carpeta</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Descargar la biblioteca predeterminada</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Ejecutar en segundo plano</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 organiza los archivos en bibliotecas.
¿Desea descargar su biblioteca predeterminada?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Comprobando su biblioteca predeterminada...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>No se pudo crear la biblioteca predeterminada:

Se necesita la versión 2.1 del servidor o una posterior.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>No se pudo obtener la biblioteca predeterminada:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Creando la biblioteca predeterminada...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>No se pudo crear la biblioteca predeterminada:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>No se pudo descargar la biblioteca predeterminada:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Descargando la biblioteca predeterminada...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>No se pudo descargar la biblioteca predeterminada:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Error al descargar la biblioteca predeterminada: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>La biblioteca predeterminada se descargó.
Haga clic en el botón «Abrir» para verla.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>no se pudo abrir la base de datos de errores de sincronización</translation>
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
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>No se pudieron subir los archivos de registro</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Subir los archivos de registro</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Los archivos de registro se subieron correctamente</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>La autorización caducó</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>No se encontró la biblioteca o carpeta.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>¡Error de permisos!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>No se pudieron subir los archivos de registro: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Comprimiendo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Agregar una cuenta</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Por ejemplo: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>o %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Inicio de sesión automático</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Nombre del equipo:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>p. ej., el laptop de Jim</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>Correo electrónico / usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Inicio de sesión único</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Introduzca la dirección del servidor</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 no es una dirección de servidor válida</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Introduzca el nombre de usuario</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Introduzca el nombre del equipo</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Error de red:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Error interno del servidor</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Demasiados inicios de sesión; espere un minuto</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Correo electrónico o contraseña incorrectos</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>No se pudo iniciar sesión</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>No se pudo iniciar sesión: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>Dirección del servidor de %1</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>La dirección del servidor no puede estar vacía</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 no es una dirección de servidor válida. Debe empezar por &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>No se pudo obtener la información del servidor. Compruebe la dirección del servidor.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>No se pudo obtener el enlace SSO del cliente.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>Falló el inicio de sesión SSO.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>No se pudo obtener el estado SSO del cliente.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Cerró la sesión. Por favor, </translation>
    </message>
    <message>
        <source>login</source>
        <translation>inicie sesión</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Agregar una cuenta</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>No se pudo sincronizar el archivo %1
El archivo está bloqueado por otra aplicación. Se actualizará cuando cierre esa aplicación.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>No se pudo sincronizar la carpeta %1
Un archivo de esta carpeta está bloqueado por otra aplicación. La carpeta se actualizará cuando cierre esa aplicación.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>No se pudo sincronizar el archivo %1
El archivo está bloqueado por otro usuario. Los cambios en este archivo no se suben.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>No se pudo sincronizar %1
La ruta contiene caracteres no válidos. No se sincroniza en este equipo.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>No se pudo indexar el archivo %1
Compruebe los permisos del archivo y el espacio en disco.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>No se pudo sincronizar %1
La ruta termina en espacio o punto y no se puede crear en Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>Los permisos de la carpeta no permiten actualizar el archivo %1.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Los permisos de solo nube no permiten la sincronización: %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Los cambios en la biblioteca de solo lectura %1 no se subirán.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Actualizaciones simultáneas del archivo. El archivo %1 se guardó como archivo en conflicto</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>La carpeta %1 se movió a la carpeta nimbrel-recycle-bin porque contiene archivos aún no subidos.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>La ruta %1 contiene símbolos que Windows no admite.</translation>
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
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>No se pudo descargar el archivo %1. Compruebe el espacio en disco o los permisos de la carpeta</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>La ruta solo se distingue de un archivo o carpeta existente en mayúsculas y minúsculas. No se descargará</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>La carpeta de la biblioteca %1 se eliminó o movió. La biblioteca ya no se sincroniza.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>«%1» está sincronizado</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Archivos subidos a «%1»</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>Se eliminaron «%1» y %2 archivos más.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>¿Desea eliminar archivos de la biblioteca «%1»?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Advertencia:&lt;/b&gt; el certificado SSL de este servidor no es de confianza. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>El servidor no terminó su respuesta a tiempo</translation>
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
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Enlace interno de %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Enlace interno de %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Enlace de acceso de escritorio de %1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Desactivar la sincronización automática</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Activar la sincronización automática</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Mostrar la ventana principal</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Abrir la &amp;carpeta de %1</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>abrir la carpeta de %1</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Abrir la carpeta de &amp;registros</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>abrir la carpeta de registros de %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Mostrar los errores de sincronización de archivos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar el cuadro «Acerca de» de la aplicación</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Ayuda en línea</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>abrir la ayuda en línea de %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>la sincronización automática está desactivada</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>algunos servidores no están conectados</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>hay errores de sincronización</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Subiendo</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Compartir con:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Permiso:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lectura y escritura</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Compartir %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Introduzca el nombre del grupo</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Introduzca el nombre de usuario o el correo electrónico</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>No se pudo obtener la información de sus grupos y contactos</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>No se pudo obtener la información de uso compartido de la carpeta</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Introduzca el nombre del grupo</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Introduzca el nombre de usuario</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>No existe el grupo «%1»</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Ya se compartió con el grupo %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Ya se compartió con el usuario %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>La operación anterior sigue en curso</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Falló la operación de compartir: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Actualizado correctamente</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Quitado correctamente</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>bloqueado por %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Última modificación</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificado por</translation>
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
        <translation>Archivo de video</translation>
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
        <translation>Se interrumpió la transferencia de datos. Compruebe la red o el firewall</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Se agotó el tiempo de la transferencia de datos. Compruebe la red o el firewall</translation>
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
        <translation>No se pudieron subir los bloques del archivo. Compruebe la red o el firewall</translation>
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
        <source>1 minute ago</source>
        <translation>hace 1 minuto</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>hace 1 hora</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>El archivo subido supera el límite de tamaño</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Error interno del servidor</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>tarea cancelada</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Conexión cerrada</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Caracteres no válidos en la ruta del archivo</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>ruta o identificador de biblioteca no válidos.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>no tiene permiso para crear un enlace de subida</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>no tiene permiso para crear un enlace interno</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>no se encontró el archivo, la carpeta o la biblioteca.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>error interno del servidor</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>falló la copia</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>La autorización caducó</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>¡Error de permisos!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>El tamaño del archivo supera el límite</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>El número de archivos supera el límite</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>El archivo «%1»
no se pudo subir.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>El archivo está bloqueado por %1; vuelva a intentarlo más tarde</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Error al subir: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Subida correcta</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>El archivo «%1»
se subió correctamente.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Renombrar %1 como</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>El archivo «%1»
se va a subir cuando vuelvas a iniciar sesión.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Copia local conservada</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Una copia local anterior de «%1» se conservó como «%2» en la carpeta de caché local</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Cuenta eliminada</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>El archivo &quot;%1&quot;
no se subió: su cuenta se eliminó. El archivo modificado queda en la carpeta de la caché local.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Subiendo %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>No se pudo subir el archivo «%1». ¿Desea reintentarlo?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Reintentar subida</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Eliminar versión local</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Guardar versión local como...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>Ge&amp;nerar enlace de descarga de %1</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>Ge&amp;nerar enlace de subida de %1</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Generar enlace &amp;interno de %1</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Compartir con un usuario</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Compartir con un grupo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>B&amp;loquear</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>Cancelar &amp;descarga</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>&amp;Sincronizar esta carpeta</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Abrir carpeta de caché local</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Esta función solo está disponible en la versión pro
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>Desb&amp;loquear</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>&amp;Guardar en...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>No se pueden eliminar archivos de solo lectura</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>No se pueden cortar archivos de solo lectura</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propietario:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Última modificación:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Ruta local:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Intervalo de sincronización:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Biblioteca «%1»</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Esta biblioteca aún no se ha descargado</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>cada segundo</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>cada %n segundo</numerusform>
            <numerusform>cada %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>No se puede abrir el archivo «%1» de la biblioteca inexistente «%2»</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Actualizadas recientemente</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Mis bibliotecas</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Compartidas conmigo</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Compartidas con todos</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Compartidas con grupos</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Bibliotecas sincronizadas</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>iniciando la sincronización</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Mostrar &amp;detalles</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Mostrar los detalles de esta biblioteca</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>&amp;Sincronizar esta biblioteca</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Sincronizar esta biblioteca</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Sincronizar a&amp;hora</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Sincronizar esta biblioteca inmediatamente</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Cancelar descarga</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Cancelar la descarga de esta biblioteca</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>&amp;Abrir carpeta local</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>abrir la carpeta local</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>Dejar de si&amp;ncronizar</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>dejar de sincronizar esta biblioteca</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Activar la sincronización automática</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>&amp;Ver en la nube</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>ver esta biblioteca en talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Compartir con un usuario</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Compartir esta biblioteca con un usuario</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Compartir con un grupo</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Compartir esta biblioteca con un grupo</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Abrir el &amp;explorador de archivos en la nube</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>abrir esta biblioteca en el explorador de archivos en la nube integrado</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>Sa&amp;lir del recurso compartido</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>salir del recurso compartido</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>&amp;Resincronizar esta biblioteca</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>dejar de sincronizar y volver a sincronizar esta biblioteca</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Definir el &amp;intervalo de sincronización</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>definir el intervalo de sincronización de esta biblioteca</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Mostrar errores de sincronización</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Descartar errores de sincronización</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Ignorar los errores de sincronización de esta biblioteca</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Desactivar la sincronización automática</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>¿Seguro que desea salir del recurso compartido «%1»?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>No se pudo salir del recurso compartido</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>¿Seguro que desea dejar de sincronizar la biblioteca «%1»?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>No se pudo dejar de sincronizar la biblioteca «%1»</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>No se pudo cancelar esta tarea:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>La descarga se canceló</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>¿Seguro que desea resincronizar la biblioteca «%1»?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Intervalo de sincronización (en segundos):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Definir el intervalo de sincronización de la biblioteca «%1»</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>No tiene permiso para subir archivos a esta carpeta</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>No se puede sobrescribir el archivo «%1» consigo mismo</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>¿Seguro que desea sobrescribir el archivo «%1»?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>No se pudo subir el archivo: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>No se puede eliminar el archivo «%1»</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Actualizadas recientemente</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>reintentar</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>No se pudo obtener la información de las bibliotecas&lt;br/&gt;Por favor, %1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Buscar bibliotecas</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Mostrar en la &amp;carpeta</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Buscar archivos</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>reintentar</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Falló la búsqueda&lt;br/&gt;Por favor, %1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Estado de conexión de los servidores</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>desconectado</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Proporcione la contraseña de la biblioteca</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Proporcione la contraseña de la biblioteca %1</translation>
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
        <source>Please enter the password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Ocultar la ventana principal al iniciar</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Avisar cuando se sincronicen las bibliotecas</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Sincronizar los archivos temporales de MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Iniciar %1 automáticamente al iniciar sesión</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Ocultar el icono de %1 del Dock</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Activar la extensión FinderSync</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Ocultar el mensaje de rutas incompatibles con Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>No sincronizar enlaces simbólicos</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Límite de descarga (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Límite de subida (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>No dejar de sincronizar una biblioteca automáticamente</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>No dejar de sincronizar una biblioteca automáticamente cuando su carpeta local se elimina o no es accesible por otros motivos.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>No dejar de sincronizar una biblioteca que no está en el servidor</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>No dejar de sincronizar automáticamente una biblioteca cuando no se encuentra en el servidor</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>No verificar el certificado del servidor en la sincronización HTTPS</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Confirmar antes de eliminar más archivos que</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Idioma (requiere reiniciar)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Tipo de proxy:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>El servidor proxy requiere contraseña</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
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
        <source>-- System --</source>
        <translation>-- Sistema --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>Proxy SOCKS5</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>Proxy del sistema</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>La dirección del proxy no puede estar vacía</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>El puerto del proxy no es correcto</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>El usuario del proxy no puede estar vacío</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>La contraseña del proxy no puede estar vacía</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Cambió el idioma. ¿Reiniciar para aplicarlo?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Lectura y escritura</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Dejar de compartir</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Lectura y escritura</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Haga clic para editar</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Creado por %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permiso</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>La operación anterior sigue en curso</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Enlace compartido</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar la contraseña</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Días de validez</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Enlace compartido:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Descarga directa</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Generar enlace</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>No se pudo generar el enlace compartido: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Inicio de sesión único</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Conexión no confiable</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Recordar mi elección</translation>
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
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 usa un certificado de seguridad no válido. Es posible que la conexión no sea segura. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>La huella de la clave RSA actual es %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>La huella de la clave RSA anterior es %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Abrir este archivo</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Ver en la &amp;web</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>ver este archivo en el sitio web</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>reintentar</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>No se pudo obtener la información de los archivos destacados&lt;br/&gt;Por favor, %1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Aún no tiene archivos destacados.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Errores de sincronización de archivos</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>No hay errores de sincronización.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Descripción de los errores de sincronización</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Doble clic para abrir la biblioteca</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>eliminar</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>No se pudo eliminar el error de sincronización</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Autenticación en dos pasos</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Introduzca el código de autenticación en dos pasos</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Recordar este dispositivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Introduzca el código de autenticación en dos pasos</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Desinstalar %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>¿Desea quitar la información de la cuenta de %1?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Quitando la información de la cuenta...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Enlace de subida</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Enlace de subida:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
