<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>Filen &quot;%1&quot; finns inte i &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Det gick inte att hämta objektet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 hittade inget program för att öppna filen %2</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;%1-klient %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>det gick inte att öppna kontodatabasen</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Det gick inte att ta bort synkroniseringstoken för lokala bibliotek: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Behörigheten har gått ut, logga in igen</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Det gick inte att hämta bibliotekens synkroniseringsinformation från servern: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Kontoinställningar</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradress</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Ange serveradressen</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 är ingen giltig serveradress</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Det gick inte att spara kontoinformationen</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Det gick inte att spara ändringarna: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Kontoinformationen har uppdaterats</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>email</source>
        <translation>e-post</translation>
    </message>
    <message>
        <source>server</source>
        <translation>server</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>inställningar</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>sortera</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>uppdatera</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Sortera bibliotek efter</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Ändringstid</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Biblioteksnamn</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>inte inloggad</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Kontoinställningar</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Lägg till konto</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>klicka för att öppna webbplatsen</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>pro-version</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Inget konto</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Vill du verkligen ta bort kontot %1?&lt;br&gt;&lt;br&gt;Kontot tas bara bort från den här datorn, tillsammans med alla synkroniseringsinställningar. Kontot på servern påverkas inte.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Det gick inte att sluta synkronisera bibliotek för det här kontot: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Filaktiviteter stöds bara i %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>försök igen</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Det gick inte att hämta aktiviteter. %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Det gick inte att skapa mappen för avatarer</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>det gick inte att öppna certifikatdatabasen</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Kontrollerar behörighet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>initierar...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>kontrollerar serverinformation...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Hämtar fillistan...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Hämtar filer...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Avbryter</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Avbruten</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>ansluter till servern...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>indexerar filer...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Skapar mapp...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Sammanfogar filändringar...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>minimera</translation>
    </message>
    <message>
        <source>close</source>
        <translation>stäng</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>eller släpp en mapp för att synkronisera</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>aktuell hämtningshastighet</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>aktuell uppladdningshastighet</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotek</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Stjärnmärkta</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktiviteter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Välj en mapp att synkronisera</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>alla servrar anslutna</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>ingen server ansluten</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>vissa servrar inte anslutna</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>Sökvägen till mappen %1 är för lång för att rymma data för %2. Välj en mapp med kortare sökväg.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Fel när dovel-konfigurationen skapades</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Det gick inte att skapa förkonfigurationsmappen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>det gick inte att skriva %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>det gick inte att läsa %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Skapa ett bibliotek</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sökväg:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>krypterat</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Av säkerhetsskäl lagras inte lösenordet för ett krypterat bibliotek på servern. Om du glömmer det kan det inte återställas.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Upprepa lösenordet:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Välj en katalog</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Välj katalogen att synkronisera</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Mappen %1 finns inte</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Ange namnet</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Ange lösenordet</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Lösenorden stämmer inte överens</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Skapar...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Det går inte att skapa bibliotek med krypteringsversion lägre än 2</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Det gick inte att skapa krypteringsnyckeln för biblioteket</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Det gick inte att lägga till hämtningsuppgiften:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Det gick inte att skapa biblioteket på servern:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>Det gick inte att initiera %1-klienten</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 avslutades oväntat</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>En annan kopierings- eller flyttåtgärd pågår. Vänta tills den är klar.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>Sökvägen &quot;%1&quot; krockar med en systemsökväg</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>Sökvägen &quot;%1&quot; krockar med ett befintligt bibliotek</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>Biblioteksnamnet innehåller ogiltiga tecken som &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Synkronisera mappen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Synkronisera biblioteket &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Synkronisera den här mappen till:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Synkronisera det här biblioteket till:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>välj...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Lösenord för biblioteket:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>skapa en ny synkroniseringsmapp</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Synkronisera med den här befintliga mappen:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>synkronisera med en befintlig mapp</translation>
    </message>
    <message>
        <source>or</source>
        <translation>eller</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Välj en mapp</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Välj mappen att synkronisera.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Din organisation tillåter inte bibliotek utanför mappen %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Ange lösenordet</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Mappen finns inte</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Krockar med den befintliga filen &quot;%1&quot;, välj en annan mapp.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Krockar med det befintliga biblioteket &quot;%1&quot;, välj en annan mapp.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>Mappen &quot;%1&quot; finns redan. Vill du verkligen synkronisera med den (innehållet slås ihop)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Klicka på Nej för att synkronisera med en ny mapp i stället</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Det gick inte att hitta ett annat mappnamn</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Det gick inte att lägga till hämtningsuppgiften:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Det gick inte att hämta bibliotekets hämtningsinformation:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Ändringsdetaljer</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öppna</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Öppna &amp;föräldermapp</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Filbläddrare i molnet</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Sök filer</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Ladda upp filer</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Ladda upp en mapp</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Skapa en mapp</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>Du har inte behörighet att ladda upp filer till det här biblioteket</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>försök igen</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Det gick inte att hämta filinformationen&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Du har inte behörighet att ladda upp till den här mappen</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mappnamn</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Ogiltigt mappnamn!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>Namnet &quot;%1&quot; används redan.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Det gick inte att skapa mappen</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Det gick inte att låsa filen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Det gick inte att byta namn</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Vill du verkligen ta bort mappen &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Vill du verkligen ta bort filen &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Vill du verkligen ta bort dessa objekt?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Det gick inte att ta bort</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Delningen misslyckades</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Det gick inte att hämta information om uppladdningslänken för filen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Det gick inte att hämta länken</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Det går inte att klistra in filer i samma mapp</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Det går inte att klistra in mappen i en av dess undermappar</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopieringen misslyckades</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Flytten misslyckades</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Det gick inte att skapa biblioteket!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Behörigheten har gått ut</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Behörighetsfel!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Biblioteket/mappen hittades inte.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Filstorleken överskrider gränsen</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Antalet filer överskrider gränsen</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>Filen &quot;%1&quot; har inte synkroniserats än</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Det går inte att öppna filen &quot;%1&quot;: sökvägen leder utanför bibliotekets mapp</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Det gick inte att hämta filen: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>Filen &quot;%1&quot; hämtas just nu, försök igen senare</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Det går inte att ta bort filen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Ange namnet på filen att spara till...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Ange sökvägen till mappen du vill spara i...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Vill du skriva över den befintliga filen &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Välj en fil att ladda upp</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Välj en mapp att ladda upp</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>Filen %1 finns redan.&lt;br/&gt;Vill du skriva över den?&lt;br/&gt;&lt;small&gt;(Välj &quot;Nej&quot; för att ladda upp den med ett annat namn).&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Välj en fil att uppdatera %1 med</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Det gick inte att ladda upp filen %1: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Det gick inte att spara filen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Det går inte att ladda upp filen &quot;%1&quot; igen: den lokala versionen ersätts just nu, försök igen senare</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Det går inte att skapa cachemappen</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Det går inte att öppna cachemappen</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 objekt</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n objekt</numerusform>
            <numerusform>%n objekt</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Det går inte att spara filen ”%1” i klientens egen datamapp, välj en annan mapp</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Senast ändrad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Visa i &amp;mappen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Visa i mappen</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>det gick inte att öppna databasen för filcachen</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Behörighet saknas för att skapa en delningslänk</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Det gick inte att hämta delningslänken: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Det gick inte att hämta den interna länken: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>Filen &quot;%1&quot; är låst av %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Det gick inte att hämta låsinformation för filen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Det gick inte att hämta uppladdningslänk för filen &quot;%1&quot;: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>Den lokala kopian ändrades under nedladdningen och har behållits</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Det gick inte att skapa mappar</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Det gick inte att skapa temporära filer</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Ogiltiga tecken i filsökvägen</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Det gick inte att skriva filen till disken</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Det gick inte att ta bort den äldre versionen av den hämtade filen</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Det gick inte att flytta filen</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Initiering av %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Välj...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Mappen %1 finns inte</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Det gick inte att skapa mappen %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>Initieringen är inte klar. Avsluta ändå?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Välj %1-mapp</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Välj en mapp. En undermapp %1 skapas i den. Hämtade bibliotek sparas där som standard.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Välj en katalog</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Hämta standardbiblioteket</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Kör i bakgrunden</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Slutför</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 ordnar filer i bibliotek.
Vill du hämta ditt standardbibliotek?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Kontrollerar ditt standardbibliotek...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Det gick inte att skapa standardbiblioteket:

Serverversion 2.1 eller senare krävs.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Det gick inte att hämta standardbiblioteket:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Skapar standardbiblioteket...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Det gick inte att skapa standardbiblioteket:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Det gick inte att hämta standardbiblioteket:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Hämtar standardbiblioteket...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Det gick inte att hämta standardbiblioteket:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Fel vid hämtning av standardbiblioteket: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>Standardbiblioteket har hämtats.
Klicka på knappen &quot;Öppna&quot; för att visa det.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>det gick inte att öppna databasen med synkroniseringsfel</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>läs in fler</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>synkroniserat</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>indexerar filer</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>förbereder synkronisering</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>hämtar</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>laddar upp</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>sammanfogar</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>väntar på synkronisering</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>servern är inte ansluten</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>autentiserar mot servern</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>automatisk synkronisering är avstängd</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>okänt fel</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>okänt</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Det gick inte att ladda upp loggfilerna</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Ladda upp loggfiler</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Loggfilerna har laddats upp</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Behörigheten har gått ut</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Biblioteket/mappen hittades inte.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Behörighetsfel!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Det gick inte att ladda upp loggfilerna: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Komprimerar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Lägg till konto</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Till exempel: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>eller %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatisk inloggning</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Datornamn:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>t.ex. Jims bärbara</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>E-post / användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Enkel inloggning</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Logga in igen</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Ange serveradressen</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 är ingen giltig serveradress</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Ange användarnamnet</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Ange lösenordet</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Ange datornamnet</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Loggar in...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Nätverksfel:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Internt serverfel</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>För många inloggningsförsök, vänta en minut</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Fel e-postadress eller lösenord</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Inloggningen misslyckades</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Inloggningen misslyckades: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>%1-serveradress</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>Serveradressen får inte vara tom</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 är ingen giltig serveradress. Den måste börja med &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Det gick inte att hämta serverinformation. Kontrollera serveradressen.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>Det gick inte att hämta klientens SSO-länk.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>SSO-inloggningen misslyckades.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>Det gick inte att hämta klientens SSO-status.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Du är utloggad. </translation>
    </message>
    <message>
        <source>login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Lägg till konto</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Det gick inte att synkronisera filen %1
Filen är låst av ett annat program. Den uppdateras när du stänger programmet.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Det gick inte att synkronisera mappen %1
En fil i mappen är låst av ett annat program. Mappen uppdateras när du stänger programmet.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Det gick inte att synkronisera filen %1
Filen är låst av en annan användare. Ändringar i filen laddas inte upp.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>Det gick inte att synkronisera %1
Sökvägen innehåller ogiltiga tecken. Den synkroniseras inte till den här datorn.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Det gick inte att indexera filen %1
Kontrollera filbehörigheterna och diskutrymmet.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>Det gick inte att synkronisera %1
Sökvägen slutar med mellanslag eller punkt och kan inte skapas i Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>Ändringen av filen %1 nekas av mappens behörighetsinställning.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Synkronisering nekas av behörigheten endast i molnet %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Ändringar i det skrivskyddade biblioteket %1 laddas inte upp.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Samtidiga ändringar av filen. Filen %1 sparades som konfliktfil</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>Mappen %1 har flyttats till mappen nimbrel-recycle-bin eftersom den innehåller filer som ännu inte laddats upp.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>Sökvägen %1 innehåller symboler som Windows inte stöder.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Biblioteket kan inte synkroniseras eftersom det har för många filer.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Väntar på bekräftelse att ta bort filer</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Filer kan inte laddas upp till biblioteket på grund av gränsen för antal filer.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Det gick inte att hämta filen %1. Kontrollera diskutrymmet eller mappbehörigheterna</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Sökvägen skiljer sig bara i skiftläge från en befintlig fil eller mapp. Den hämtas inte</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>Mappen för biblioteket %1 har tagits bort eller flyttats. Biblioteket synkroniseras inte längre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>&quot;%1&quot; är synkroniserat</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Filer uppladdade till &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>&quot;%1&quot; och %2 filer till har tagits bort.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Vill du ta bort filer i biblioteket &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Varning:&lt;/b&gt; Serverns SSL-certifikat är inte betrott. Fortsätta ändå?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>Servern slutförde inte sitt svar i tid</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Det gick inte att initiera loggen: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>ingen åtkomst till %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>felaktigt klient-ID</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>det gick inte att läsa %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>det gick inte att spara klient-ID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Intern länk för %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Intern länk för %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Skrivbordslänk för %1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NimbrelRpcClient</name>
    <message>
        <source>internal error: failed to connect to daemon</source>
        <translation>internt fel: det gick inte att ansluta till tjänsten</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>laddar upp fillistan</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Stäng av automatisk synkronisering</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Slå på automatisk synkronisering</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Visa huvudfönstret</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Öppna %1-&amp;mappen</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>öppna %1-mappen</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Öppna &amp;loggmappen</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>öppna loggmappen för %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Visa synkroniseringsfel för filer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Visa information om programmet</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Hjälp på nätet</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>öppna hjälpen för %1 på nätet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>automatisk synkronisering är avstängd</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>vissa servrar inte anslutna</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>det finns synkroniseringsfel</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Laddar upp</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Hämtar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Dela med:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Behörighet:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Läsa och skriva</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Endast läsa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Dela %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Ange gruppnamnet</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Ange användarnamn eller e-postadress</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Det gick inte att hämta dina grupper och kontakter</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Det gick inte att hämta mappens delningsinformation</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Ange gruppnamnet</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Ange användarnamnet</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Det finns ingen grupp som heter &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Redan delat med gruppen %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Redan delat med användaren %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Föregående åtgärd pågår fortfarande</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Delningen misslyckades: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Uppdaterat</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Borttaget</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>låst av %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Senast ändrad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Ändrad av</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>%1-klienten körs redan</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Nätverksfel: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Lagringskvoten är förbrukad</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Åtkomst nekad</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Serverfel</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>SSL-fel</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Lade till</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Lade till eller ändrade</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Tog bort</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Flyttade bort</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Ändrade</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Bytte namn på</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Flyttade</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Lade till katalogen</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Tog bort katalogen</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Bytte namn på katalogen</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Flyttade katalogen</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>och %1 till</translation>
    </message>
    <message>
        <source>files</source>
        <translation>filer</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>kataloger</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Biblioteket återställt till läget vid</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Filen &quot;%1&quot; återställd till läget vid %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Återställde borttagen katalog</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Bibliotekets namn eller beskrivning ändrades</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Automatisk sammanfogning av %1-systemet</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Skapade bibliotek</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Bytte namn på bibliotek</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Tog bort bibliotek</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Återställde bibliotek</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Tog bort objekt äldre än %1 dagar från papperskorgen</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Tömde papperskorgen</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Publicerade utkast</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Skapade utkast</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Skapade fil</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Bytte namn på fil</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Tog bort utkast</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Tog bort fil</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Återställde fil</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Flyttade fil</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Uppdaterade fil</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Skapade mapp</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Bytte namn på mapp</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Tog bort mapp</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Återställde mapp</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Flyttade mapp</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-dokument</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Bildfil</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Textdokument</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Ljudfil</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Videofil</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-dokument</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>PowerPoint-dokument</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Excel-dokument</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Skrivskyddad mapp</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Filen är låst av ett annat program</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>Mappen är låst av ett annat program</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Filen är låst av en annan användare</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Ogiltig sökväg</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Fel vid indexering</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Sökvägen slutar med mellanslag eller punkt</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Sökvägen innehåller ogiltiga tecken som &apos;|&apos; eller &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Ändringen av filen nekas av mappens behörighetsinställning</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Synkronisering nekas av behörigheten endast i molnet</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>En fil skapades eller ändrades i ett bibliotek eller en mapp utan skrivrätt</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Åtkomst nekad på servern</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Skrivrätt till biblioteket saknas</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Lagringskvoten är full</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Nätverksfel</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Det går inte att slå upp proxyadressen</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Det går inte att slå upp serveradressen</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Det går inte att ansluta till servern</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Det gick inte att upprätta en säker anslutning. Kontrollera serverns SSL-certifikat</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Dataöverföringen avbröts. Kontrollera nätverket eller brandväggen</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Tidsgränsen för dataöverföringen överskreds. Kontrollera nätverket eller brandväggen</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Ohanterad HTTP-omdirigering från servern. Kontrollera serverns konfiguration</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Serverfel</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Klientens interna data är skadade. Försök synkronisera om biblioteket</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Det gick inte att skriva data på klienten. Kontrollera diskutrymmet eller mappbehörigheterna</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Biblioteket har tagits bort på servern</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Biblioteket är skadat på servern</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Inte tillräckligt med minne</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Samtidiga ändringar av filen. Filen sparades som konfliktfil</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>En mapp som kan innehålla filer som ännu inte laddats upp har flyttats till mappen nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Filsökvägen innehåller symboler som Windows inte stöder</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Biblioteket kan inte synkroniseras eftersom det har för många filer.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Väntar på bekräftelse att ta bort filer</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Filer kan inte laddas upp till biblioteket på grund av gränsen för antal filer.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Det gick inte att hämta filen. Kontrollera diskutrymmet eller mappbehörigheterna</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Det gick inte att ladda upp filblock. Kontrollera nätverket eller brandväggen</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Sökvägen skiljer sig bara i skiftläge från en befintlig fil eller mapp. Den hämtas inte</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>Synkroniseringen stoppades av utloggning. Synkronisera om biblioteket vid behov</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>Krypteringsnyckeln är skadad. Skapa ett nytt bibliotek och ladda upp filerna igen</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Det gick inte att bevaka ändringar i den lokala mappen. Kontrollera inotify-gränserna i Linux eller ignoreringsreglerna</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Filen är låst av ett annat program. Högerklicka och välj &quot;Visa synkroniseringsfel&quot; för detaljer</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Fel vid indexering. Högerklicka och välj &quot;Visa synkroniseringsfel&quot; för detaljer</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Sökvägen slutar med mellanslag eller punkt. Högerklicka och välj &quot;Visa synkroniseringsfel&quot; för detaljer</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Sökvägen innehåller ogiltiga tecken som &apos;|&apos; eller &apos;:&apos;. Högerklicka och välj &quot;Visa synkroniseringsfel&quot; för detaljer</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>En fil skapades eller ändrades i ett bibliotek eller en mapp utan skrivrätt. Högerklicka och välj &quot;Visa synkroniseringsfel&quot; för detaljer</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>En mapp som kan innehålla filer som ännu inte laddats upp har flyttats till mappen nimbrel-recycle-bin. Högerklicka och välj &quot;Visa synkroniseringsfel&quot; för detaljer</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Filsökvägen innehåller symboler som Windows inte stöder. Högerklicka och välj &quot;Visa synkroniseringsfel&quot; för detaljer</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Det gick inte att hämta filen. Kontrollera diskutrymmet eller mappbehörigheterna. Högerklicka och välj &quot;Visa synkroniseringsfel&quot; för detaljer</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Sökvägen skiljer sig bara i skiftläge från en befintlig fil eller mapp. Den hämtas inte. Högerklicka och välj &quot;Visa synkroniseringsfel&quot; för detaljer</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Just nu</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>För 1 dag sedan</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>För 1 minut sedan</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>För 1 timme sedan</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Den uppladdade filen överskrider storleksgränsen</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Internt serverfel</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>uppgiften avbröts</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Anslutningen stängdes</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Åtgärden avbröts</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Ogiltiga tecken i filsökvägen</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>väntar</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>ogiltig sökväg eller biblioteks-ID.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>behörighet saknas för att skapa en uppladdningslänk</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>behörighet saknas för att skapa en intern länk</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>filen, mappen eller biblioteket hittades inte.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>internt serverfel</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>okänt fel</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>kopieringen misslyckades</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Behörigheten har gått ut</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Behörighetsfel!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Filstorleken överskrider gränsen</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Antalet filer överskrider gränsen</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>Filen &quot;%1&quot;
kunde inte laddas upp.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Filen är låst av %1, försök igen senare</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Uppladdningen misslyckades: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Uppladdningen lyckades</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>Filen &quot;%1&quot;
har laddats upp.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Byt namn på %1 till</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>För %n dag sedan</numerusform>
            <numerusform>För %n dagar sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>För %n minut sedan</numerusform>
            <numerusform>För %n minuter sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>För %n timme sedan</numerusform>
            <numerusform>För %n timmar sedan</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>Filen ”%1”
laddas upp så snart du loggar in igen.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Lokal kopia behållen</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>En tidigare lokal kopia av ”%1” behölls som ”%2” i den lokala cachemappen</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Kontot har tagits bort</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>Filen &quot;%1&quot;
laddades inte upp: dess konto har tagits bort. Den ändrade filen ligger kvar i den lokala cachemappen.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hämtning</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uppladdning</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Hämtar %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Laddar upp %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Det gick inte att ladda upp filen &quot;%1&quot;. Vill du försöka igen?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Försök ladda upp igen</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Ta bort lokal version</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Spara lokal version som...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Spara som...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>&amp;Generera hämtningslänk för %1</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>&amp;Generera uppladdningslänk för %1</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Generera &amp;intern länk för %1</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Dela med användare</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Dela med grupp</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>K&amp;listra in</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>L&amp;ås</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Byt namn</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>&amp;Avbryt hämtning</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>S&amp;ynkronisera denna mapp</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Öppna lokal cachemapp</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Den här funktionen är endast tillgänglig i pro-versionen
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>Lås u&amp;pp</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>Spa&amp;ra till...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Det går inte att ta bort skrivskyddade filer</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Det går inte att klippa ut skrivskyddade filer</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Ägare:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Senast ändrad:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Lokal sökväg:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Synkroniseringsintervall:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Biblioteket &quot;%1&quot;</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Biblioteket har inte hämtats än</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fel: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>varje sekund</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>var %n:e sekund</numerusform>
            <numerusform>var %n:e sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Det går inte att öppna filen &quot;%1&quot; från det obefintliga biblioteket &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Nyligen uppdaterade</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Mina bibliotek</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Delade med mig</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Delade med alla</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Delade med grupper</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Synkroniserade bibliotek</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>förbereder synkronisering</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Visa &amp;detaljer</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Visa detaljer om biblioteket</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>&amp;Synkronisera detta bibliotek</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Synkronisera detta bibliotek</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Synkronisera &amp;nu</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Synkronisera biblioteket direkt</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Avbryt hämtning</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Avbryt hämtningen av biblioteket</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>&amp;Öppna lokal mapp</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>öppna lokal mapp</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>Sl&amp;uta synkronisera</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>sluta synkronisera biblioteket</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Slå på automatisk synkronisering</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>Visa i &amp;molnet</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>visa biblioteket på talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Dela med användare</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Dela biblioteket med en användare</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Dela med grupp</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Dela biblioteket med en grupp</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Öppna i &amp;filbläddraren i molnet</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>öppna biblioteket i den inbyggda filbläddraren i molnet</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>&amp;Lämna delning</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>lämna delning</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>Synkronisera &amp;om biblioteket</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>sluta synkronisera och synkronisera om biblioteket</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Ange synkroniserings&amp;intervall</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>ange synkroniseringsintervall för biblioteket</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Visa synkroniseringsfel</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Rensa synkroniseringsfel</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Ignorera synkroniseringsfel från biblioteket</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Stäng av automatisk synkronisering</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Vill du verkligen lämna delningen &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Det gick inte att lämna delningen</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Vill du verkligen sluta synkronisera biblioteket &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Det gick inte att sluta synkronisera biblioteket &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Det gick inte att avbryta uppgiften:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>Hämtningen har avbrutits</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Vill du verkligen synkronisera om biblioteket &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Synkroniseringsintervall (i sekunder):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Ange synkroniseringsintervall för biblioteket &quot;%1&quot;</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Du har inte behörighet att ladda upp till den här mappen</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Det går inte att skriva över filen &quot;%1&quot; med sig själv</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Vill du verkligen skriva över filen &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Det gick inte att ladda upp filen: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Det går inte att ta bort filen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Nyligen uppdaterade</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>försök igen</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Det gick inte att hämta biblioteken&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Sök bibliotek</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Visa i &amp;mappen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Visa i mappen</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Sök filer</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>försök igen</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Sökningen misslyckades&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Servrarnas anslutningsstatus</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>ansluten</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>frånkopplad</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Ange bibliotekets lösenord</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Ange lösenordet för biblioteket %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Ange lösenordet</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Fel lösenord</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Dölj huvudfönstret vid start</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Meddela när bibliotek har synkroniserats</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Synkronisera temporära filer från MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Starta %1 automatiskt efter inloggning</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Dölj %1-ikonen i Dock</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Aktivera FinderSync-tillägget</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Dölj meddelandet om sökvägar som inte fungerar i Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Synkronisera inte symboliska länkar</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Hämtningsgräns (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Uppladdningsgräns (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Sluta inte synkronisera ett bibliotek automatiskt</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Sluta inte synkronisera ett bibliotek automatiskt när dess lokala katalog tas bort eller är oåtkomlig av andra skäl.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Sluta inte synkronisera ett bibliotek som saknas på servern</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Sluta inte synkronisera ett bibliotek automatiskt när det inte hittas på servern</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Verifiera inte servercertifikatet vid HTTPS-synkronisering</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Bekräfta innan fler filer tas bort än</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Språk (kräver omstart)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Proxytyp:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Värd:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxyservern kräver lösenord</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- System --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-proxy</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>SOCKS5-proxy</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>Systemets proxy</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>Proxyadressen får inte vara tom</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>Proxyporten är felaktig</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>Proxyanvändarnamnet får inte vara tomt</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>Proxylösenordet får inte vara tomt</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Du har bytt språk. Starta om för att tillämpa det?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Läsa och skriva</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Endast läsa</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Ta bort delning</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Endast läsa</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Läsa och skriva</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Klicka för att redigera</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Skapad av %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Behörighet</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Föregående åtgärd pågår fortfarande</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Delningslänk</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Visa lösenord</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Giltig i dagar</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Delningslänk:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Direkt hämtning</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Skapa länk</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Det gick inte att skapa delningslänken: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Enkel inloggning</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Ej betrodd anslutning</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Kom ihåg mitt val</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 använder ett ogiltigt säkerhetscertifikat. Anslutningen kan vara osäker. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>Aktuellt fingeravtryck för RSA-nyckeln är %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>Tidigare fingeravtryck för RSA-nyckeln är %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öppna</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Öppna filen</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Visa på &amp;webben</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>visa filen på webbplatsen</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>försök igen</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Det gick inte att hämta stjärnmärkta filer&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Du har inga stjärnmärkta filer än.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Synkroniseringsfel för filer</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Inga synkroniseringsfel.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Beskrivningar av synkroniseringsfel</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Dubbelklicka för att öppna biblioteket</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotek</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>ta bort</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Det gick inte att ta bort synkroniseringsfelet</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Tvåfaktorsautentisering</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Ange koden för tvåfaktorsautentisering</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Kom ihåg den här enheten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Ange koden för tvåfaktorsautentisering</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Avinstallera %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Vill du ta bort kontoinformationen för %1?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Tar bort kontoinformation...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Uppladdningslänk</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Uppladdningslänk:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
