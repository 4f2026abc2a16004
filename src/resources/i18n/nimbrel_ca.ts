<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>El fitxer «%1» no existeix a «%2»</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>No es pot baixar l&apos;element «%1»</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 no ha trobat cap aplicació per obrir el fitxer %2</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Quant a %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>no s&apos;ha pogut obrir la base de dades de comptes</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>No s&apos;han pogut suprimir els testimonis de sincronització de les biblioteques locals: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>L&apos;autorització ha caducat, torneu a iniciar la sessió</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>No s&apos;ha pogut obtenir del servidor la informació de sincronització de les biblioteques: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Paràmetres del compte</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Adreça del servidor</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correu electrònic</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Introduïu l&apos;adreça del servidor</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 no és una adreça de servidor vàlida</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>No s&apos;ha pogut desar la informació del compte</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>No s&apos;han pogut desar els canvis: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>S&apos;ha actualitzat la informació del compte</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>email</source>
        <translation>correu electrònic</translation>
    </message>
    <message>
        <source>server</source>
        <translation>servidor</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>paràmetres</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>ordena</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>actualitza</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Ordena les biblioteques per</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Data de modificació</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Nom de la biblioteca</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>sense sessió iniciada</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Tria</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Paràmetres del compte</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Tanca la sessió</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inicia la sessió</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Afegeix un compte</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>feu clic per obrir el lloc web</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>versió pro</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Cap compte</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Segur que voleu suprimir el compte %1?&lt;br&gt;&lt;br&gt;El compte se suprimirà només d&apos;aquest ordinador, juntament amb tota la configuració de sincronització. El compte del servidor no es veurà afectat.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>No s&apos;ha pogut deixar de sincronitzar les biblioteques d&apos;aquest compte: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Les activitats dels fitxers només estan disponibles a %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>torneu-ho a provar</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>No s&apos;ha pogut obtenir la informació de les activitats. %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>No s&apos;ha pogut crear la carpeta dels avatars</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>no s&apos;ha pogut obrir la base de dades de certificats</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>S&apos;estan comprovant els permisos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>s&apos;està inicialitzant...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>s&apos;està comprovant la informació del servidor...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>S&apos;està baixant la llista de fitxers...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>S&apos;estan baixant els fitxers...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>S&apos;està cancel·lant</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancel·lat</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>s&apos;està connectant al servidor...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>s&apos;estan indexant els fitxers...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>S&apos;està creant la carpeta...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>S&apos;estan fusionant els canvis dels fitxers...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>minimitza</translation>
    </message>
    <message>
        <source>close</source>
        <translation>tanca</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Tria</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>o deixeu anar una carpeta per sincronitzar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimitza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>velocitat de baixada actual</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>velocitat de pujada actual</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteques</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Destacats</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Activitats</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Trieu una carpeta per sincronitzar</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>tots els servidors connectats</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>cap servidor connectat</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>alguns servidors no estan connectats</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>El camí de la carpeta %1 és massa llarg per contenir les dades de %2. Trieu una carpeta amb un camí més curt.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>S&apos;ha produït un error en crear la configuració de dovel</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>No es pot crear la carpeta de preconfiguració «%1»</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>no s&apos;ha pogut escriure %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>no s&apos;ha pogut llegir %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Crea una biblioteca</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Camí:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Tria</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>xifrada</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Per seguretat, la contrasenya d&apos;una biblioteca xifrada no es desa al servidor. Si l&apos;oblideu, no es podrà recuperar.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contrasenya:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Repetiu la contrasenya:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Trieu un directori</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Trieu el directori que voleu sincronitzar</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>La carpeta %1 no existeix</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Introduïu el nom</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Introduïu la contrasenya</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Les contrasenyes no coincideixen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconegut</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>S&apos;està creant...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>No es poden crear biblioteques amb una versió de xifratge inferior a 2</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>No s&apos;ha pogut generar la clau de xifratge d&apos;aquesta biblioteca</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>No s&apos;ha pogut afegir la tasca de baixada:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>No s&apos;ha pogut crear la biblioteca al servidor:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>No s&apos;ha pogut inicialitzar el client %1</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 s&apos;ha tancat inesperadament</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Hi ha una altra operació de còpia o de moviment en curs. Espereu que acabi.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>El camí «%1» entra en conflicte amb un camí del sistema</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>El camí «%1» entra en conflicte amb una biblioteca existent</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>El nom de la biblioteca conté caràcters no vàlids com &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Sincronitza la carpeta «%1»</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Sincronitza la biblioteca «%1»</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Sincronitza aquesta carpeta a:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Sincronitza aquesta biblioteca a:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>tria...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Contrasenya d&apos;aquesta biblioteca:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>crea una carpeta de sincronització nova</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Sincronitza amb aquesta carpeta existent:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>sincronitza amb una carpeta existent</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Trieu una carpeta</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Trieu la carpeta que voleu sincronitzar.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>La vostra organització no permet posar una biblioteca fora de la carpeta %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Introduïu la contrasenya</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>La carpeta no existeix</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Hi ha un conflicte amb el fitxer existent «%1»; trieu una altra carpeta.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Hi ha un conflicte amb la biblioteca existent «%1»; trieu una altra carpeta.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>La carpeta «%1» ja existeix. Segur que voleu sincronitzar-hi (els continguts es fusionaran)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Feu clic a No per sincronitzar amb una carpeta nova</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>No s&apos;ha trobat cap altre nom de carpeta</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>No s&apos;ha pogut afegir la tasca de baixada:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>No s&apos;ha pogut obtenir la informació de baixada de la biblioteca:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Detalls de la modificació</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Obre la carpeta &amp;pare</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Navegador de fitxers del núvol</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Endavant</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inici</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Cerca fitxers</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Puja fitxers</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Puja una carpeta</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Crea una carpeta</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>No teniu permís per pujar fitxers a aquesta biblioteca</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualitza</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>torneu-ho a provar</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>No s&apos;ha pogut obtenir la informació dels fitxers&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>No teniu permís per pujar fitxers a aquesta carpeta</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nom de la carpeta</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>El nom de la carpeta no és vàlid!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>El nom «%1» ja està en ús.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>No s&apos;ha pogut crear la carpeta</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>No s&apos;ha pogut blocar el fitxer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Canvia el nom</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>No s&apos;ha pogut canviar el nom</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Segur que voleu suprimir la carpeta «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Segur que voleu suprimir el fitxer «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Segur que voleu suprimir aquests elements?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>No s&apos;ha pogut suprimir</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Ha fallat la compartició</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>No s&apos;ha pogut obtenir la informació de l&apos;enllaç de pujada del fitxer «%1»</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>No s&apos;ha pogut obtenir l&apos;enllaç</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>No es poden enganxar els fitxers a la mateixa carpeta</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>No es pot enganxar la carpeta dins d&apos;una subcarpeta seva</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Ha fallat la còpia</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Ha fallat el moviment</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>No s&apos;ha pogut crear la biblioteca!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>L&apos;autorització ha caducat</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Error de permisos!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>No s&apos;ha trobat la biblioteca o carpeta.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>El fitxer no existeix</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>La mida del fitxer supera el límit</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>El nombre de fitxers supera el límit</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>El fitxer «%1» encara no s&apos;ha sincronitzat</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>No es pot obrir el fitxer «%1»: el camí surt de la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>No s&apos;ha pogut baixar el fitxer: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>S&apos;està baixant el fitxer «%1», torneu-ho a provar més tard</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>No es pot suprimir el fitxer «%1»</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Introduïu el nom del fitxer on desar...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Introduïu el camí de la carpeta on voleu desar...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Voleu sobreescriure el fitxer existent «%1»?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Seleccioneu un fitxer per pujar</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Seleccioneu una carpeta per pujar</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>El fitxer %1 ja existeix.&lt;br/&gt;Voleu sobreescriure&apos;l?&lt;br/&gt;&lt;small&gt;(Trieu «No» per pujar-lo amb un altre nom).&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Seleccioneu un fitxer per actualitzar %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>No s&apos;ha pogut pujar el fitxer %1: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>No s&apos;ha pogut desar el fitxer «%1»</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>No es pot tornar a pujar el fitxer «%1»: se n&apos;està substituint la versió local, torneu-ho a provar més tard</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>No es pot crear la carpeta de la memòria cau</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>No es pot obrir la carpeta de la memòria cau</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 element</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n element</numerusform>
            <numerusform>%n elements</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>No es pot desar el fitxer «%1» a la carpeta de dades pròpia del client; trieu una altra carpeta</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Darrera modificació</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Mida</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Mostra a la &amp;carpeta</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra a la carpeta</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>no s&apos;ha pogut obrir la base de dades de la memòria cau de fitxers</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>No teniu permís per crear un enllaç per compartir</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>No s&apos;ha pogut obtenir l&apos;enllaç per compartir: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>No s&apos;ha pogut obtenir l&apos;enllaç intern: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>El fitxer «%1» està blocat per %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>No s&apos;ha pogut obtenir la informació de blocatge del fitxer «%1»</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>No s&apos;ha pogut obtenir l&apos;enllaç de pujada del fitxer «%1»: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>La còpia local s&apos;ha modificat durant la baixada i s&apos;ha conservat</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>No s&apos;han pogut crear les carpetes</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>No s&apos;han pogut crear els fitxers temporals</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Caràcters no vàlids al camí del fitxer</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>No s&apos;ha pogut escriure el fitxer al disc</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>No s&apos;ha pogut suprimir la versió anterior del fitxer baixat</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>No s&apos;ha pogut moure el fitxer</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Inicialització de %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Tria...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>La carpeta %1 no existeix</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>No s&apos;ha pogut crear la carpeta %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>La inicialització no ha acabat. Voleu sortir igualment?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Tria la carpeta</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Següent</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Tria la carpeta de %1</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Trieu una carpeta. S&apos;hi crearà una subcarpeta %1. Les biblioteques que baixeu s&apos;hi desaran per defecte.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Trieu un directori</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Baixa la biblioteca per defecte</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omet</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Executa en segon pla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Obre</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Acaba</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 organitza els fitxers en biblioteques.
Voleu baixar la vostra biblioteca per defecte?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>S&apos;està comprovant la vostra biblioteca per defecte...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>No s&apos;ha pogut crear la biblioteca per defecte:

Cal la versió 2.1 del servidor o posterior.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>No s&apos;ha pogut obtenir la biblioteca per defecte:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>S&apos;està creant la biblioteca per defecte...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>No s&apos;ha pogut crear la biblioteca per defecte:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>No s&apos;ha pogut baixar la biblioteca per defecte:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>S&apos;està baixant la biblioteca per defecte...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>No s&apos;ha pogut baixar la biblioteca per defecte:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>S&apos;ha produït un error en baixar la biblioteca per defecte: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>S&apos;ha baixat la biblioteca per defecte.
Feu clic al botó «Obre» per veure-la.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>no s&apos;ha pogut obrir la base de dades d&apos;errors de sincronització</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>carrega&apos;n més</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>sincronitzada</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>s&apos;estan indexant els fitxers</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>s&apos;està preparant la sincronització</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>s&apos;està baixant</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>s&apos;està pujant</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>s&apos;està fusionant</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>en espera de sincronització</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>servidor no connectat</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>s&apos;està autenticant al servidor</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>la sincronització automàtica està desactivada</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconegut</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconegut</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>No s&apos;han pogut pujar els fitxers de registre</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Puja els fitxers de registre</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>S&apos;han pujat els fitxers de registre</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>L&apos;autorització ha caducat</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>No s&apos;ha trobat la biblioteca o carpeta.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Error de permisos!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>No s&apos;han pogut pujar els fitxers de registre: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>S&apos;està comprimint</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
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
        <translation>Afegeix un compte</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Per exemple: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>o %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Inici de sessió automàtic</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Nom de l&apos;ordinador:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>p. ex., el portàtil d&apos;en Jordi</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>Correu electrònic / nom d&apos;usuari:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contrasenya:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Inici de sessió únic</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inicia la sessió</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Torna a iniciar la sessió</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Introduïu l&apos;adreça del servidor</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 no és una adreça de servidor vàlida</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Introduïu el nom d&apos;usuari</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Introduïu la contrasenya</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Introduïu el nom de l&apos;ordinador</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>S&apos;està iniciant la sessió...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Error de xarxa:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Error intern del servidor</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Massa intents d&apos;inici de sessió; espereu un minut</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Correu electrònic o contrasenya incorrectes</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>No s&apos;ha pogut iniciar la sessió</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>No s&apos;ha pogut iniciar la sessió: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>Adreça del servidor de %1</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>L&apos;adreça del servidor no pot estar buida</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 no és una adreça de servidor vàlida. Ha de començar per &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>No s&apos;ha pogut obtenir la informació del servidor. Comproveu l&apos;adreça del servidor.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>No s&apos;ha pogut obtenir l&apos;enllaç SSO del client.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>Ha fallat l&apos;inici de sessió SSO.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>No s&apos;ha pogut obtenir l&apos;estat SSO del client.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Heu tancat la sessió. </translation>
    </message>
    <message>
        <source>login</source>
        <translation>Inicieu la sessió</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Afegeix un compte</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>No s&apos;ha pogut sincronitzar el fitxer %1
El fitxer està blocat per una altra aplicació. S&apos;actualitzarà quan tanqueu aquesta aplicació.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>No s&apos;ha pogut sincronitzar la carpeta %1
Un fitxer d&apos;aquesta carpeta està blocat per una altra aplicació. La carpeta s&apos;actualitzarà quan tanqueu aquesta aplicació.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>No s&apos;ha pogut sincronitzar el fitxer %1
El fitxer està blocat per un altre usuari. Els canvis d&apos;aquest fitxer no es pugen.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>No s&apos;ha pogut sincronitzar %1
El camí conté caràcters no vàlids. No se sincronitza en aquest ordinador.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>No s&apos;ha pogut indexar el fitxer %1
Comproveu els permisos del fitxer i l&apos;espai de disc.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>No s&apos;ha pogut sincronitzar %1
El camí acaba amb un espai o un punt i no es pot crear a Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>Els permisos de la carpeta no permeten modificar el fitxer %1.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Els permisos de només al núvol no permeten la sincronització: %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Els canvis a la biblioteca de només lectura %1 no es pujaran.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Canvis simultanis al fitxer. El fitxer %1 s&apos;ha desat com a fitxer en conflicte</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>La carpeta %1 s&apos;ha mogut a la carpeta nimbrel-recycle-bin perquè conté fitxers encara no pujats.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>El camí %1 conté símbols que Windows no admet.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>La biblioteca no es pot sincronitzar perquè té massa fitxers.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>S&apos;espera confirmació per suprimir fitxers</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>No es poden pujar fitxers a aquesta biblioteca pel límit del nombre de fitxers.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>No s&apos;ha pogut baixar el fitxer %1. Comproveu l&apos;espai de disc o els permisos de la carpeta</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>El camí només difereix en majúscules i minúscules d&apos;un fitxer o carpeta existent. No es baixarà</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>La carpeta de la biblioteca %1 s&apos;ha suprimit o mogut. La biblioteca ja no se sincronitza.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>«%1» està sincronitzada</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Fitxers pujats a «%1»</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>S&apos;han suprimit «%1» i %2 fitxers més.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Voleu suprimir fitxers de la biblioteca «%1»?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Avís:&lt;/b&gt; el certificat SSL d&apos;aquest servidor no és de confiança. Voleu continuar igualment?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>El servidor no ha acabat la resposta a temps</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>No s&apos;ha pogut inicialitzar el registre: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>no s&apos;ha pogut accedir a %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>identificador de client incorrecte</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>no s&apos;ha pogut llegir %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>no s&apos;ha pogut desar l&apos;identificador de client</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paràmetres</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia al porta-retalls</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Enllaç intern de %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Enllaç intern de %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Enllaç d&apos;accés d&apos;escriptori de %1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>NimbrelRpcClient</name>
    <message>
        <source>internal error: failed to connect to daemon</source>
        <translation>error intern: no s&apos;ha pogut connectar amb el servei</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>s&apos;està pujant la llista de fitxers</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconegut</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Desactiva la sincronització automàtica</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Activa la sincronització automàtica</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Mostra la finestra principal</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paràmetres</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Obre la &amp;carpeta de %1</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>obre la carpeta de %1</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Obre la carpeta de &amp;registres</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>obre la carpeta de registres de %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Mostra els errors de sincronització dels fitxers</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Quant a</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostra la informació de l&apos;aplicació</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Ajuda en línia</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>obre l&apos;ajuda en línia de %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fitxer</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>la sincronització automàtica està desactivada</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>alguns servidors no estan connectats</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>hi ha errors de sincronització</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>S&apos;està pujant</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>S&apos;està baixant</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Comparteix amb:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Comparteix</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Permís:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lectura i escriptura</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Només lectura</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Comparteix %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Introduïu el nom del grup</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Introduïu el nom d&apos;usuari o l&apos;adreça electrònica</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>No s&apos;ha pogut obtenir la informació dels vostres grups i contactes</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>No s&apos;ha pogut obtenir la informació de compartició de la carpeta</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Introduïu el nom del grup</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Introduïu el nom d&apos;usuari</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>No hi ha cap grup anomenat «%1»</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Ja s&apos;ha compartit amb el grup %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Ja s&apos;ha compartit amb l&apos;usuari %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>L&apos;operació anterior encara està en curs</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Ha fallat la compartició: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>S&apos;ha actualitzat</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>S&apos;ha suprimit</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>blocat per %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Darrera modificació</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Mida</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificat per</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>El client %1 ja s&apos;està executant</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Error de xarxa: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>S&apos;ha exhaurit la quota d&apos;emmagatzematge</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permís denegat</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Error del servidor</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>Error SSL</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Afegit</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Afegit o modificat</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Suprimit</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Tret</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificat</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Canviat de nom</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Mogut</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Directori afegit</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Directori tret</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Directori canviat de nom</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Directori mogut</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i %1 més</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fitxers</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>directoris</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Biblioteca revertida a l&apos;estat de</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Fitxer «%1» revertit a l&apos;estat de %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Directori suprimit recuperat</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>S&apos;ha canviat el nom o la descripció de la biblioteca</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Fusió automàtica del sistema %1</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Biblioteca creada</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Biblioteca canviada de nom</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Biblioteca suprimida</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Biblioteca restaurada</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>S&apos;han tret de la paperera els elements de més de %1 dies</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>S&apos;han tret tots els elements de la paperera</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Esborrany publicat</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Esborrany creat</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Fitxer creat</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Fitxer canviat de nom</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Esborrany suprimit</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Fitxer suprimit</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Fitxer restaurat</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Fitxer mogut</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Fitxer actualitzat</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Carpeta creada</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Carpeta canviada de nom</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Carpeta suprimida</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Carpeta restaurada</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Carpeta moguda</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Fitxer d&apos;imatge</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Document de text</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Fitxer d&apos;àudio</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Fitxer de vídeo</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Document de Word</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>Document de PowerPoint</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Document d&apos;Excel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Carpeta de només lectura</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>El fitxer està blocat per una altra aplicació</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>La carpeta està blocada per una altra aplicació</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>El fitxer està blocat per un altre usuari</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>El camí no és vàlid</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Error en indexar</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>El camí acaba amb un espai o un punt</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>El camí conté caràcters no vàlids com &apos;|&apos; o &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Els permisos de la carpeta no permeten modificar el fitxer</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Els permisos de només al núvol no permeten la sincronització</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>S&apos;ha creat o modificat un fitxer en una biblioteca o carpeta sense permís d&apos;escriptura</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Permís denegat al servidor</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>No teniu permís d&apos;escriptura a la biblioteca</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Quota d&apos;emmagatzematge plena</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Error de xarxa</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>No es pot resoldre l&apos;adreça del servidor intermediari</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>No es pot resoldre l&apos;adreça del servidor</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>No es pot connectar amb el servidor</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>No s&apos;ha pogut establir una connexió segura. Comproveu el certificat SSL del servidor</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>S&apos;ha interromput la transferència de dades. Comproveu la xarxa o el tallafoc</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>La transferència de dades ha esgotat el temps. Comproveu la xarxa o el tallafoc</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Redirecció HTTP del servidor no gestionada. Comproveu la configuració del servidor</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Error del servidor</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Les dades internes del client estan malmeses. Proveu de tornar a sincronitzar la biblioteca</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>No s&apos;han pogut escriure dades al client. Comproveu l&apos;espai de disc o els permisos de la carpeta</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Biblioteca suprimida al servidor</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Biblioteca malmesa al servidor</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>No hi ha prou memòria</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Canvis simultanis al fitxer. El fitxer s&apos;ha desat com a fitxer en conflicte</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconegut</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Una carpeta que pot contenir fitxers encara no pujats s&apos;ha mogut a la carpeta nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>El camí del fitxer conté símbols que Windows no admet</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>La biblioteca no es pot sincronitzar perquè té massa fitxers.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>S&apos;espera confirmació per suprimir fitxers</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>No es poden pujar fitxers a aquesta biblioteca pel límit del nombre de fitxers.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>No s&apos;ha pogut baixar el fitxer. Comproveu l&apos;espai de disc o els permisos de la carpeta</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>No s&apos;han pogut pujar els blocs del fitxer. Comproveu la xarxa o el tallafoc</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>El camí només difereix en majúscules i minúscules d&apos;un fitxer o carpeta existent. No es baixarà</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>La sincronització s&apos;ha aturat en tancar la sessió. Torneu a sincronitzar la biblioteca si cal</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>La clau de xifratge està malmesa. Creeu una biblioteca nova i torneu a pujar els fitxers</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>No s&apos;han pogut vigilar els canvis de la carpeta local. Comproveu els límits d&apos;inotify de Linux o les regles d&apos;exclusió</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>El fitxer està blocat per una altra aplicació. Feu clic amb el botó dret i trieu «Mostra els errors de sincronització» per veure&apos;n els detalls</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Error en indexar. Feu clic amb el botó dret i trieu «Mostra els errors de sincronització» per veure&apos;n els detalls</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>El camí acaba amb un espai o un punt. Feu clic amb el botó dret i trieu «Mostra els errors de sincronització» per veure&apos;n els detalls</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>El camí conté caràcters no vàlids com &apos;|&apos; o &apos;:&apos;. Feu clic amb el botó dret i trieu «Mostra els errors de sincronització» per veure&apos;n els detalls</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>S&apos;ha creat o modificat un fitxer en una biblioteca o carpeta sense permís d&apos;escriptura. Feu clic amb el botó dret i trieu «Mostra els errors de sincronització» per veure&apos;n els detalls</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Una carpeta que pot contenir fitxers encara no pujats s&apos;ha mogut a la carpeta nimbrel-recycle-bin. Feu clic amb el botó dret i trieu «Mostra els errors de sincronització» per veure&apos;n els detalls</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>El camí del fitxer conté símbols que Windows no admet. Feu clic amb el botó dret i trieu «Mostra els errors de sincronització» per veure&apos;n els detalls</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>No s&apos;ha pogut baixar el fitxer. Comproveu l&apos;espai de disc o els permisos de la carpeta. Feu clic amb el botó dret i trieu «Mostra els errors de sincronització» per veure&apos;n els detalls</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>El camí només difereix en majúscules i minúscules d&apos;un fitxer o carpeta existent. No es baixarà. Feu clic amb el botó dret i trieu «Mostra els errors de sincronització» per veure&apos;n els detalls</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Ara mateix</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>Fa 1 dia</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>Fa 1 minut</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>Fa 1 hora</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>El fitxer pujat supera el límit de mida</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Error intern del servidor</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>tasca cancel·lada</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connexió tancada</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operació cancel·lada</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Caràcters no vàlids al camí del fitxer</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>pendent</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>camí o identificador de biblioteca no vàlids.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>no teniu permís per crear un enllaç de pujada</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>no teniu permís per crear un enllaç intern</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>no s&apos;ha trobat el fitxer, la carpeta o la biblioteca.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>error intern del servidor</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconegut</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>ha fallat la còpia</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>L&apos;autorització ha caducat</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Error de permisos!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>El fitxer no existeix</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>La mida del fitxer supera el límit</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>El nombre de fitxers supera el límit</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>El fitxer «%1»
no s&apos;ha pogut pujar.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>El fitxer està blocat per %1, torneu-ho a provar més tard</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Error en la pujada: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Pujada correcta</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>El fitxer «%1»
s&apos;ha pujat correctament.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Canvia el nom de %1 a</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>Fa %n dia</numerusform>
            <numerusform>Fa %n dies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>Fa %n minut</numerusform>
            <numerusform>Fa %n minuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>Fa %n hora</numerusform>
            <numerusform>Fa %n hores</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>El fitxer «%1»
es pujarà quan torneu a iniciar la sessió.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>S&apos;ha conservat la còpia local</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Una còpia local anterior de «%1» s&apos;ha conservat com a «%2» a la carpeta de la memòria cau local</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Compte eliminat</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>El fitxer &quot;%1&quot;
no s&apos;ha pujat: el seu compte s&apos;ha eliminat. El fitxer modificat es queda a la carpeta de la memòria cau local.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Pendent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixada</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Pujada</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>S&apos;està baixant %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>S&apos;està pujant %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>No s&apos;ha pogut pujar el fitxer «%1». Voleu tornar-ho a provar?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Torna-ho a provar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omet</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromp</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Torna a provar la pujada</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Suprimeix la versió local</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Desa la versió local com a...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Desa com a...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>&amp;Genera l&apos;enllaç de baixada de %1</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>&amp;Genera l&apos;enllaç de pujada de %1</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Genera l&apos;enllaç &amp;intern de %1</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Comparteix amb un usuari</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Comparteix amb un grup</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Re&amp;talla</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>B&amp;loca</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Canvia el &amp;nom</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Suprimeix</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>Cancel·la la &amp;baixada</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>Sincronitza a&amp;questa carpeta</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Obre la carpeta de la memòria cau local</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Aquesta funció només està disponible a la versió pro
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>Desb&amp;loca</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>&amp;Desa a...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>No es poden suprimir els fitxers de només lectura</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>No es poden retallar els fitxers de només lectura</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>El fitxer no existeix</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propietari:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Darrera modificació:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Mida:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Camí local:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estat:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Interval de sincronització:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Biblioteca «%1»</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Aquesta biblioteca encara no s&apos;ha baixat</translation>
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
        <translation>cada segon</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>cada %n segon</numerusform>
            <numerusform>cada %n segons</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>No es pot obrir el fitxer «%1» de la biblioteca inexistent «%2»</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Actualitzades recentment</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Les meves biblioteques</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Compartides amb mi</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Compartides amb tothom</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Compartides amb grups</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Biblioteques sincronitzades</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>s&apos;està preparant la sincronització</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Mostra els &amp;detalls</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Mostra els detalls d&apos;aquesta biblioteca</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>&amp;Sincronitza aquesta biblioteca</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Sincronitza aquesta biblioteca</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Sincronitza &amp;ara</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Sincronitza aquesta biblioteca immediatament</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Cancel·la la baixada</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Cancel·la la baixada d&apos;aquesta biblioteca</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>&amp;Obre la carpeta local</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>obre la carpeta local</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>Deixa de si&amp;ncronitzar</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>deixa de sincronitzar aquesta biblioteca</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Activa la sincronització automàtica</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>&amp;Visualitza al núvol</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>visualitza aquesta biblioteca a talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Comparteix amb un usuari</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Comparteix aquesta biblioteca amb un usuari</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Comparteix amb un grup</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Comparteix aquesta biblioteca amb un grup</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Obre al nave&amp;gador de fitxers del núvol</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>obre aquesta biblioteca al navegador de fitxers del núvol integrat</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>Abandona la co&amp;mpartició</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>abandona la compartició</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>&amp;Resincronitza aquesta biblioteca</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>deixa de sincronitzar i torna a sincronitzar aquesta biblioteca</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Defineix l&apos;&amp;interval de sincronització</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>defineix l&apos;interval de sincronització d&apos;aquesta biblioteca</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Mostra els errors de sincronització</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Descarta els errors de sincronització</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Ignora els errors de sincronització d&apos;aquesta biblioteca</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Desactiva la sincronització automàtica</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Segur que voleu abandonar la compartició «%1»?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>No s&apos;ha pogut abandonar la compartició</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Segur que voleu deixar de sincronitzar la biblioteca «%1»?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>No s&apos;ha pogut deixar de sincronitzar la biblioteca «%1»</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>No s&apos;ha pogut cancel·lar aquesta tasca:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>S&apos;ha cancel·lat la baixada</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Segur que voleu resincronitzar la biblioteca «%1»?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Interval de sincronització (en segons):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Defineix l&apos;interval de sincronització de la biblioteca «%1»</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>No teniu permís per pujar fitxers a aquesta carpeta</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>No es pot sobreescriure el fitxer «%1» amb ell mateix</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Segur que voleu sobreescriure el fitxer «%1»?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>No s&apos;ha pogut pujar el fitxer: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>No es pot suprimir el fitxer «%1»</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Actualitzades recentment</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>torneu-ho a provar</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>No s&apos;ha pogut obtenir la informació de les biblioteques&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Cerca biblioteques</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Mostra a la &amp;carpeta</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra a la carpeta</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Cerca fitxers</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>torneu-ho a provar</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Ha fallat la cerca&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Estat de connexió dels servidors</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connectat</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>desconnectat</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Proporcioneu la contrasenya de la biblioteca</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Proporcioneu la contrasenya de la biblioteca %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Introduïu la contrasenya</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Contrasenya incorrecta</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconegut</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paràmetres</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Amaga la finestra principal en iniciar</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Notifica quan les biblioteques estiguin sincronitzades</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Sincronitza els fitxers temporals de MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Inicia %1 automàticament després d&apos;iniciar la sessió</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Amaga la icona de %1 del Dock</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Activa l&apos;extensió FinderSync</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Amaga el missatge de camins incompatibles amb Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>No sincronitzis els enllaços simbòlics</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Límit de baixada (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Límit de pujada (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Bàsic</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>No deixis de sincronitzar una biblioteca automàticament</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>No deixis de sincronitzar automàticament una biblioteca quan el seu directori local s&apos;hagi suprimit o no sigui accessible per altres motius.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>No deixis de sincronitzar una biblioteca que no és al servidor</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>No deixis de sincronitzar automàticament una biblioteca quan no es trobi al servidor</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>No verifiquis el certificat del servidor en la sincronització HTTPS</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Confirma abans de suprimir més fitxers que</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançat</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Idioma (cal reiniciar)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Tipus de servidor intermediari:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Amfitrió:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>El servidor intermediari requereix contrasenya</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;usuari:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contrasenya:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Xarxa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Sistema --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Servidor intermediari HTTP</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>Servidor intermediari SOCKS5</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>Servidor intermediari del sistema</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>L&apos;adreça del servidor intermediari no pot estar buida</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>El port del servidor intermediari no és correcte</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>El nom d&apos;usuari del servidor intermediari no pot estar buit</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>La contrasenya del servidor intermediari no pot estar buida</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Heu canviat l&apos;idioma. Voleu reiniciar per aplicar-lo?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Lectura i escriptura</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Només lectura</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Deixa de compartir</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Només lectura</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Lectura i escriptura</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Feu clic per editar</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Creat per %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuari</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permís</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>L&apos;operació anterior encara està en curs</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Enllaç per compartir</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contrasenya</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra la contrasenya</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Dies de validesa</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Enllaç per compartir:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Baixada directa</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia al porta-retalls</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Genera l&apos;enllaç</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>No s&apos;ha pogut generar l&apos;enllaç per compartir: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Inici de sessió únic</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Connexió no fiable</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Recorda la meva elecció</translation>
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
        <translation>%1 fa servir un certificat de seguretat no vàlid. Pot ser que la connexió no sigui segura. Voleu continuar?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>L&apos;empremta actual de la clau RSA és %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>L&apos;empremta anterior de la clau RSA és %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Obre aquest fitxer</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Visualitza al &amp;web</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>visualitza aquest fitxer al lloc web</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>torneu-ho a provar</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>No s&apos;ha pogut obtenir la informació dels fitxers destacats&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Encara no teniu fitxers destacats.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Errors de sincronització dels fitxers</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>No hi ha errors de sincronització.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Descripció dels errors de sincronització</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Feu doble clic per obrir la biblioteca</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Camí</translation>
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
        <translation>suprimeix</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>No s&apos;ha pogut suprimir l&apos;error de sincronització</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Autenticació en dos passos</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Introduïu el codi d&apos;autenticació en dos passos</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Recorda aquest dispositiu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Introduïu el codi d&apos;autenticació en dos passos</translation>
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
        <translation>Desinstal·la %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Voleu suprimir la informació del compte de %1?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>S&apos;està suprimint la informació del compte...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Enllaç de pujada</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Enllaç de pujada:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia al porta-retalls</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
</TS>
