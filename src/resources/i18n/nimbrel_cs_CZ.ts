<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>Soubor „%1“ v „%2“ neexistuje</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Položku „%1“ nelze stáhnout</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 nenašel aplikaci pro otevření souboru %2</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O aplikaci %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Klient %1 %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>nelze otevřít databázi účtů</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Nelze odebrat synchronizační tokeny místních knihoven: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Platnost přihlášení vypršela, přihlaste se znovu</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Nelze získat ze serveru informace o synchronizaci knihoven: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Nastavení účtu</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Adresa serveru</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Zadejte adresu serveru</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 není platná adresa serveru</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Nelze uložit informace o účtu</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Nelze uložit změny: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Informace o účtu byly aktualizovány</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>email</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>server</source>
        <translation>server</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>nastavení</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>řadit</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>obnovit</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Řadit knihovny podle</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Čas změny</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Název knihovny</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>nepřihlášen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Nastavení účtu</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Přidat účet</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>klikněte pro otevření webu</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>verze pro</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Žádný účet</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Opravdu odebrat účet %1?&lt;br&gt;&lt;br&gt;Účet bude odebrán jen z tohoto počítače spolu s veškerým nastavením synchronizace. Účet na serveru zůstane beze změny.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Nelze zrušit synchronizaci knihoven tohoto účtu: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Aktivity souborů jsou k dispozici jen v %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>zkusit znovu</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Nelze získat aktivity. %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Nelze vytvořit složku avatarů</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>nelze otevřít databázi certifikátů</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Kontrola oprávnění</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>inicializace...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>kontrola informací o serveru...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Stahování seznamu souborů...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Stahování souborů...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Rušení</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>připojování k serveru...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>indexování souborů...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Vytváření složky...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Slučování změn souborů...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>minimalizovat</translation>
    </message>
    <message>
        <source>close</source>
        <translation>zavřít</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>nebo sem přetáhněte složku k synchronizaci</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>aktuální rychlost stahování</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>aktuální rychlost nahrávání</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Knihovny</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>S hvězdičkou</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivity</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Vyberte složku k synchronizaci</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>všechny servery připojeny</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>žádný server není připojen</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>některé servery nejsou připojeny</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>Cesta ke složce %1 je příliš dlouhá pro uložení dat %2. Vyberte složku s kratší cestou.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Chyba při vytváření konfigurace dovel</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Nelze vytvořit složku předkonfigurace „%1“</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>nelze zapsat %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>nelze přečíst %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Vytvořit knihovnu</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Cesta:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>šifrovaná</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Z bezpečnostních důvodů se heslo šifrované knihovny neukládá na server. Pokud ho zapomenete, nepůjde obnovit.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Heslo znovu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Vyberte adresář</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Vyberte adresář k synchronizaci</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Složka %1 neexistuje</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Zadejte název</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Hesla se neshodují</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Vytváření...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Vytváření knihoven s verzí šifrování nižší než 2 není podporováno</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Nelze vygenerovat šifrovací klíč pro tuto knihovnu</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Nelze přidat úlohu stahování:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Nelze vytvořit knihovnu na serveru:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>Klienta %1 nelze inicializovat</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 neočekávaně skončil</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Probíhá jiná operace kopírování nebo přesunu. Počkejte prosím, až skončí.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>Cesta „%1“ je v konfliktu se systémovou cestou</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>Cesta „%1“ je v konfliktu s existující knihovnou</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>Název knihovny obsahuje neplatné znaky, například &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Synchronizovat složku „%1“</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Synchronizovat knihovnu „%1“</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Synchronizovat tuto složku do:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Synchronizovat tuto knihovnu do:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>vybrat...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Heslo této knihovny:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>vytvořit novou synchronizovanou složku</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Synchronizovat s touto existující složkou:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>synchronizovat s existující složkou</translation>
    </message>
    <message>
        <source>or</source>
        <translation>nebo</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Vyberte složku</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Vyberte složku k synchronizaci.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Vaše organizace nepovoluje umístit knihovnu mimo složku %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Složka neexistuje</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Konflikt s existujícím souborem „%1“, vyberte jinou složku.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Konflikt s existující knihovnou „%1“, vyberte jinou složku.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>Složka „%1“ již existuje. Opravdu s ní synchronizovat (obsah bude sloučen)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Klikněte na Ne, chcete-li místo toho synchronizovat s novou složkou</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Nelze najít jiný název složky</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Nelze přidat úlohu stahování:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Nelze získat informace pro stažení knihovny:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Podrobnosti změny</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Otevřít &amp;nadřazenou složku</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Prohlížeč souborů v cloudu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Hledat soubory</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Nahrát soubory</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Nahrát složku</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Vytvořit složku</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>Nemáte oprávnění nahrávat soubory do této knihovny</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>zkusit znovu</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Nelze získat informace o souborech&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Nemáte oprávnění nahrávat do této složky</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Název složky</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Neplatný název složky!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>Název „%1“ je již použit.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Složku nelze vytvořit</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Soubor nelze zamknout</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Přejmenování se nezdařilo</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Opravdu smazat složku „%1“?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Opravdu smazat soubor „%1“?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Opravdu smazat tyto položky?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Smazání se nezdařilo</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Sdílení se nezdařilo</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Nelze získat informace o odkazu pro nahrání souboru „%1“</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Nelze získat odkaz</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Soubory nelze vložit do stejné složky</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Složku nelze vložit do její vlastní podsložky</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopírování se nezdařilo</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Přesun se nezdařil</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Knihovnu nelze vytvořit!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Platnost přihlášení vypršela</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Chyba oprávnění!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Knihovna/složka nenalezena.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Soubor neexistuje</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Velikost souboru překračuje limit</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Počet souborů překračuje limit</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>Soubor „%1“ ještě nebyl synchronizován</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Soubor „%1“ nelze otevřít: jeho cesta vede mimo složku knihovny</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Nelze stáhnout soubor: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>Soubor „%1“ se právě stahuje, zkuste to prosím později</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Soubor „%1“ nelze odstranit</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Zadejte název souboru, do kterého se má uložit...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Zadejte cestu ke složce, do které chcete uložit...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Chcete přepsat existující soubor „%1“?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Vyberte soubor k nahrání</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Vyberte složku k nahrání</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>Soubor %1 již existuje.&lt;br/&gt;Chcete jej přepsat?&lt;br/&gt;&lt;small&gt;(Zvolte „Ne“ pro nahrání pod jiným názvem).&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Vyberte soubor, kterým se aktualizuje %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Nelze nahrát soubor %1: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Nelze uložit soubor „%1“</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Soubor „%1“ nelze znovu nahrát: jeho místní verze se právě nahrazuje, zkuste to prosím později</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Nelze vytvořit složku mezipaměti</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Nelze otevřít složku mezipaměti</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 položka</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n položka</numerusform>
            <numerusform>%n položky</numerusform>
            <numerusform>%n položek</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Soubor „%1“ nelze uložit do vlastní datové složky klienta, zvolte prosím jinou složku</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Naposledy změněno</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Zobrazit ve &amp;složce</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Zobrazit ve složce</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>nelze otevřít databázi mezipaměti souborů</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Nemáte oprávnění vytvořit odkaz pro sdílení</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Nelze získat odkaz pro sdílení: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Nelze získat interní odkaz: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>Soubor „%1“ je uzamčen uživatelem %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Nelze získat informace o zámku souboru „%1“</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Nelze získat odkaz pro nahrání souboru „%1“: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>Místní kopie byla během stahování změněna a byla ponechána</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Nelze vytvořit složky</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Nelze vytvořit dočasné soubory</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Neplatné znaky v cestě k souboru</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Soubor nelze zapsat na disk</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Nelze odebrat starší verzi staženého souboru</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Soubor nelze přesunout</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Inicializace %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Vybrat...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Složka %1 neexistuje</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Nelze vytvořit složku %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>Inicializace není dokončena. Přesto ukončit?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Vyberte složku %1</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Vyberte složku. Vytvoří se v ní podsložka %1. Stažené knihovny se do ní budou ve výchozím stavu ukládat.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Vyberte adresář</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Stáhnout výchozí knihovnu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Běžet na pozadí</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 uspořádává soubory do knihoven.
Chcete stáhnout svou výchozí knihovnu?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Kontrola výchozí knihovny...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Nelze vytvořit výchozí knihovnu:

Je třeba server verze 2.1 nebo novější.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Nelze získat výchozí knihovnu:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Vytváření výchozí knihovny...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Nelze vytvořit výchozí knihovnu:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Nelze stáhnout výchozí knihovnu:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Stahování výchozí knihovny...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Nelze stáhnout výchozí knihovnu:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Chyba při stahování výchozí knihovny: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>Výchozí knihovna byla stažena.
Klikněte na tlačítko „Otevřít“ pro její zobrazení.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>nelze otevřít databázi chyb synchronizace</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>načíst další</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>synchronizováno</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>indexování souborů</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>příprava synchronizace</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>stahování</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>nahrávání</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>slučování</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>čeká na synchronizaci</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>server není připojen</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>ověřování na serveru</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>automatická synchronizace je vypnutá</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>neznámá chyba</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámý</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Nahrání souborů protokolu se nezdařilo</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Nahrát soubory protokolu</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Soubory protokolu byly nahrány</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Platnost přihlášení vypršela</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Knihovna/složka nenalezena.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Chyba oprávnění!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Nahrání souborů protokolu se nezdařilo: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Komprimace</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Přidat účet</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Například: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>nebo %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatické přihlášení</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Název počítače:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>např. Jirkův notebook</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>E-mail / uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Jednotné přihlášení</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Přihlásit znovu</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Zadejte adresu serveru</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 není platná adresa serveru</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Zadejte uživatelské jméno</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Zadejte název počítače</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Přihlašování...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Chyba sítě:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Interní chyba serveru</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Příliš časté pokusy o přihlášení, počkejte minutu</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Nesprávný e-mail nebo heslo</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Přihlášení se nezdařilo</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Přihlášení se nezdařilo: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>Adresa serveru %1</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>Adresa serveru nesmí být prázdná</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 není platná adresa serveru. Musí začínat &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Nelze získat informace o serveru. Zkontrolujte adresu serveru.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>Nelze získat odkaz SSO klienta.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>Přihlášení SSO se nezdařilo.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>Nelze získat stav SSO klienta.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Jste odhlášeni. </translation>
    </message>
    <message>
        <source>login</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Přidat účet</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Soubor %1 nelze synchronizovat
Soubor je uzamčen jinou aplikací. Bude aktualizován, až tuto aplikaci zavřete.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Složku %1 nelze synchronizovat
Některý soubor ve složce je uzamčen jinou aplikací. Složka bude aktualizována, až tuto aplikaci zavřete.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Soubor %1 nelze synchronizovat
Soubor je uzamčen jiným uživatelem. Změny tohoto souboru se nenahrávají.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>%1 nelze synchronizovat
Cesta obsahuje neplatné znaky. Do tohoto počítače se nesynchronizuje.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Soubor %1 nelze indexovat
Zkontrolujte oprávnění souboru a volné místo na disku.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>%1 nelze synchronizovat
Cesta končí mezerou nebo tečkou a ve Windows ji nelze vytvořit.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>Změna souboru %1 je zamítnuta oprávněním složky.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Synchronizace zamítnuta oprávněním „jen v cloudu“ %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Změny v knihovně jen pro čtení %1 nebudou nahrány.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Souběžné změny souboru. Soubor %1 byl uložen jako konfliktní soubor</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>Složka %1 byla přesunuta do složky nimbrel-recycle-bin, protože obsahuje dosud nenahrané soubory.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>Cesta %1 obsahuje symboly, které Windows nepodporuje.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Knihovnu nelze synchronizovat, protože obsahuje příliš mnoho souborů.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Čeká se na potvrzení smazání souborů</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Do této knihovny nelze nahrávat soubory kvůli omezení počtu souborů.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Soubor %1 nelze stáhnout. Zkontrolujte místo na disku nebo oprávnění složky</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Cesta se od existujícího souboru nebo složky liší jen velikostí písmen. Nebude stažena</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>Složka knihovny %1 byla odebrána nebo přesunuta. Synchronizace knihovny byla zrušena.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>„%1“ je synchronizována</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Soubory nahrány do „%1“</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>Smazáno „%1“ a další soubory (%2).</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Chcete smazat soubory v knihovně „%1“?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Upozornění:&lt;/b&gt; SSL certifikát tohoto serveru není důvěryhodný. Přesto pokračovat?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>Server nedokončil odpověď včas</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Nelze inicializovat protokol: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>nelze přistoupit k %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>nesprávné ID klienta</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>nelze přečíst %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>nelze uložit ID klienta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Interní odkaz %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Interní odkaz %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Odkaz pro přístup z počítače %1:</translation>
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
        <translation>interní chyba: nelze se připojit ke službě</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>nahrávání seznamu souborů</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Vypnout automatickou synchronizaci</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Zapnout automatickou synchronizaci</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Zobrazit hlavní okno</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Otevřít &amp;složku %1</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>otevřít složku %1</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Otevřít složku &amp;protokolů</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>otevřít složku protokolů %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Zobrazit chyby synchronizace souborů</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O aplikaci</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Zobrazit informace o aplikaci</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Nápověda online</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>otevřít online nápovědu %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>automatická synchronizace je vypnutá</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>některé servery nejsou připojeny</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>vyskytly se chyby synchronizace</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Sdílet s:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Oprávnění:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Čtení a zápis</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Jen pro čtení</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Sdílet %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Zadejte název skupiny</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Zadejte uživatelské jméno nebo e-mailovou adresu</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Nelze získat informace o vašich skupinách a kontaktech</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Nelze získat informace o sdílení složky</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Zadejte název skupiny</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Zadejte uživatelské jméno</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Skupina „%1“ neexistuje</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Již sdíleno se skupinou %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Již sdíleno s uživatelem %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Předchozí operace stále probíhá</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Sdílení se nezdařilo: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Aktualizováno</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Odebráno</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>uzamčeno uživatelem %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Naposledy změněno</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Změnil</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>Klient %1 již běží</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Chyba sítě: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Kvóta úložiště je vyčerpána</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Chyba serveru</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>Chyba SSL</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Přidáno</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Přidáno nebo změněno</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Smazáno</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Odebráno</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Přejmenováno</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Přesunuto</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Přidán adresář</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Odebrán adresář</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Přejmenován adresář</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Přesunut adresář</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>a další (%1)</translation>
    </message>
    <message>
        <source>files</source>
        <translation>soubory</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>adresáře</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Knihovna vrácena do stavu k</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Soubor „%1“ vrácen do stavu k %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Obnoven smazaný adresář</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Změněn název nebo popis knihovny</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Automatické sloučení systémem %1</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Vytvořena knihovna</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Přejmenována knihovna</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Smazána knihovna</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Obnovena knihovna</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Z koše odebrány položky starší než %1 dní</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Z koše odebrány všechny položky</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Zveřejněn koncept</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Vytvořen koncept</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Vytvořen soubor</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Přejmenován soubor</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Smazán koncept</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Smazán soubor</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Obnoven soubor</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Přesunut soubor</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Aktualizován soubor</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Vytvořena složka</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Přejmenována složka</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Smazána složka</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Obnovena složka</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Přesunuta složka</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Textový dokument</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Zvukový soubor</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Videosoubor</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Dokument Word</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>Prezentace PowerPoint</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Sešit Excel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Složka jen pro čtení</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Soubor je uzamčen jinou aplikací</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>Složka je uzamčena jinou aplikací</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Soubor je uzamčen jiným uživatelem</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Neplatná cesta</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Chyba při indexování</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Cesta končí mezerou nebo tečkou</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Cesta obsahuje neplatné znaky, například &apos;|&apos; nebo &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Změna souboru zamítnuta oprávněním složky</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Synchronizace zamítnuta oprávněním „jen v cloudu“</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Soubor vytvořen nebo změněn v knihovně či složce bez práva zápisu</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Přístup na serveru odepřen</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Nemáte právo zápisu do knihovny</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Kvóta úložiště je plná</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Chyba sítě</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Nelze přeložit adresu proxy</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Nelze přeložit adresu serveru</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Nelze se připojit k serveru</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Nelze navázat zabezpečené spojení. Zkontrolujte SSL certifikát serveru</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Přenos dat byl přerušen. Zkontrolujte síť nebo bránu firewall</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Vypršel časový limit přenosu dat. Zkontrolujte síť nebo bránu firewall</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Neošetřené přesměrování HTTP ze serveru. Zkontrolujte konfiguraci serveru</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Chyba serveru</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Interní data klienta jsou poškozena. Zkuste knihovnu znovu synchronizovat</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Nelze zapsat data v klientovi. Zkontrolujte místo na disku nebo oprávnění složky</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Knihovna byla na serveru smazána</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Knihovna na serveru je poškozena</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Souběžné změny souboru. Soubor byl uložen jako konfliktní soubor</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Složka, která může obsahovat dosud nenahrané soubory, byla přesunuta do složky nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Cesta k souboru obsahuje symboly, které Windows nepodporuje</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Knihovnu nelze synchronizovat, protože obsahuje příliš mnoho souborů.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Čeká se na potvrzení smazání souborů</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Do této knihovny nelze nahrávat soubory kvůli omezení počtu souborů.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Soubor nelze stáhnout. Zkontrolujte místo na disku nebo oprávnění složky</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Nelze nahrát bloky souboru. Zkontrolujte síť nebo bránu firewall</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Cesta se od existujícího souboru nebo složky liší jen velikostí písmen. Nebude stažena</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>Synchronizace byla zastavena odhlášením. V případě potřeby knihovnu znovu synchronizujte</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>Šifrovací klíč je poškozen. Vytvořte novou knihovnu a nahrajte soubory znovu</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Nelze sledovat změny místní složky. Zkontrolujte limity inotify v Linuxu nebo pravidla ignorování</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Soubor je uzamčen jinou aplikací. Podrobnosti: klikněte pravým tlačítkem a zvolte „Zobrazit chyby synchronizace“</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Chyba při indexování. Podrobnosti: klikněte pravým tlačítkem a zvolte „Zobrazit chyby synchronizace“</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Cesta končí mezerou nebo tečkou. Podrobnosti: klikněte pravým tlačítkem a zvolte „Zobrazit chyby synchronizace“</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Cesta obsahuje neplatné znaky, například &apos;|&apos; nebo &apos;:&apos;. Podrobnosti: klikněte pravým tlačítkem a zvolte „Zobrazit chyby synchronizace“</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Soubor vytvořen nebo změněn v knihovně či složce bez práva zápisu. Podrobnosti: klikněte pravým tlačítkem a zvolte „Zobrazit chyby synchronizace“</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Složka, která může obsahovat dosud nenahrané soubory, byla přesunuta do složky nimbrel-recycle-bin. Podrobnosti: klikněte pravým tlačítkem a zvolte „Zobrazit chyby synchronizace“</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Cesta k souboru obsahuje symboly, které Windows nepodporuje. Podrobnosti: klikněte pravým tlačítkem a zvolte „Zobrazit chyby synchronizace“</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Soubor nelze stáhnout. Zkontrolujte místo na disku nebo oprávnění složky. Podrobnosti: klikněte pravým tlačítkem a zvolte „Zobrazit chyby synchronizace“</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Cesta se od existujícího souboru nebo složky liší jen velikostí písmen. Nebude stažena. Podrobnosti: klikněte pravým tlačítkem a zvolte „Zobrazit chyby synchronizace“</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Právě teď</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>Před 1 dnem</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>Před 1 minutou</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>Před 1 hodinou</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Nahraný soubor překračuje limit velikosti</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Interní chyba serveru</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>úloha zrušena</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Spojení ukončeno</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operace zrušena</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Neplatné znaky v cestě k souboru</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>čeká</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>neplatná cesta nebo ID knihovny.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>nemáte oprávnění vytvořit odkaz pro nahrání</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>nemáte oprávnění vytvořit interní odkaz</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>soubor, složka ani knihovna nebyly nalezeny.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>interní chyba serveru</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>neznámá chyba</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>kopírování se nezdařilo</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Platnost přihlášení vypršela</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Chyba oprávnění!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Soubor neexistuje</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Velikost souboru překračuje limit</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Počet souborů překračuje limit</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>Soubor „%1“
se nepodařilo nahrát.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Soubor je uzamčen uživatelem %1, zkuste to prosím později</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Nahrání se nezdařilo: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Nahrání proběhlo úspěšně</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>Soubor „%1“
byl úspěšně nahrán.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Přejmenovat %1 na</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>Před %n dnem</numerusform>
            <numerusform>Před %n dny</numerusform>
            <numerusform>Před %n dny</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>Před %n minutou</numerusform>
            <numerusform>Před %n minutami</numerusform>
            <numerusform>Před %n minutami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>Před %n hodinou</numerusform>
            <numerusform>Před %n hodinami</numerusform>
            <numerusform>Před %n hodinami</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>Soubor „%1“
bude nahrán, jakmile se znovu přihlásíte.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Místní kopie ponechána</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Dřívější místní kopie souboru „%1“ byla ponechána jako „%2“ ve složce místní mezipaměti</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Účet odebrán</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>Soubor &quot;%1&quot;
nebyl nahrán: jeho účet byl odebrán. Změněný soubor zůstává v místní složce mezipaměti.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Čeká</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Stahování %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Nahrávání %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Soubor „%1“ nelze nahrát. Zkusit znovu?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Zopakovat nahrání</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Smazat místní verzi</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Uložit místní verzi jako...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Uložit jako...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>&amp;Vytvořit odkaz ke stažení %1</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>&amp;Vytvořit odkaz pro nahrání %1</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Vytvořit &amp;interní odkaz %1</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Sdílet s uživatelem</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Sdílet se skupinou</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyjmou&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Zamknout</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Přejmenovat</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>Zru&amp;šit stahování</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>Synchronizovat tuto složk&amp;u</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Otevřít místní složku mezipaměti</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Tato funkce je dostupná pouze ve verzi pro
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>&amp;Odemknout</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>Uložit &amp;do...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Soubory jen pro čtení nelze odstranit</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Soubory jen pro čtení nelze vyjmout</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Soubor neexistuje</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Vlastník:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Poslední změna:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Místní cesta:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Interval synchronizace:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Knihovna „%1“</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Tato knihovna ještě nebyla stažena</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Chyba: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>každou sekundu</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>každou %n sekundu</numerusform>
            <numerusform>každé %n sekundy</numerusform>
            <numerusform>každých %n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Soubor „%1“ z neexistující knihovny „%2“ nelze otevřít</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Nedávno aktualizované</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Moje knihovny</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Sdíleno se mnou</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Sdíleno se všemi</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Sdíleno se skupinami</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Synchronizované knihovny</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>příprava synchronizace</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Zobrazit &amp;podrobnosti</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Zobrazit podrobnosti této knihovny</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>&amp;Synchronizovat tuto knihovnu</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Synchronizovat tuto knihovnu</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Synchronizovat &amp;nyní</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Synchronizovat tuto knihovnu okamžitě</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>Zrušit s&amp;tahování</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Zrušit stahování této knihovny</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>&amp;Otevřít místní složku</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>otevřít místní složku</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>Zrušit synchroni&amp;zaci</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>zrušit synchronizaci této knihovny</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Zapnout automatickou synchronizaci</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>Zobrazit v &amp;cloudu</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>zobrazit tuto knihovnu na talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Sdílet s uživatelem</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Sdílet tuto knihovnu s uživatelem</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Sdílet se skupinou</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Sdílet tuto knihovnu se skupinou</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Otevřít v prohlížeči so&amp;uborů v cloudu</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>otevřít tuto knihovnu ve vestavěném prohlížeči souborů v cloudu</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>Opustit sdí&amp;lení</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>opustit sdílení</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>Znovu synch&amp;ronizovat</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>zrušit synchronizaci a znovu synchronizovat tuto knihovnu</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Nastavit &amp;interval synchronizace</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>nastavit interval synchronizace této knihovny</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Zobrazit chyby synchronizace</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Zahodit chyby synchronizace</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Ignorovat chyby synchronizace této knihovny</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Vypnout automatickou synchronizaci</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Opravdu opustit sdílení „%1“?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Sdílení se nepodařilo opustit</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Opravdu zrušit synchronizaci knihovny „%1“?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Synchronizaci knihovny „%1“ nelze zrušit</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Tuto úlohu nelze zrušit:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>Stahování bylo zrušeno</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Opravdu znovu synchronizovat knihovnu „%1“?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Interval synchronizace (v sekundách):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Nastavit interval synchronizace knihovny „%1“</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Nemáte oprávnění nahrávat do této složky</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Soubor „%1“ nelze přepsat sám sebou</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Opravdu přepsat soubor „%1“?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Soubor nelze nahrát: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Soubor „%1“ nelze smazat</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Nedávno aktualizované</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>zkusit znovu</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Nelze získat informace o knihovnách&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Hledat knihovny</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Zobrazit ve &amp;složce</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Zobrazit ve složce</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Hledat soubory</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>zkusit znovu</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Hledání se nezdařilo&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Stav připojení k serverům</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>připojeno</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>odpojeno</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Zadejte heslo knihovny</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Zadejte heslo knihovny %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Nesprávné heslo</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Při spuštění skrýt hlavní okno</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Upozornit na dokončení synchronizace knihoven</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Synchronizovat dočasné soubory MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Spouštět %1 automaticky po přihlášení</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Skrýt ikonu %1 v Docku</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Zapnout rozšíření FinderSync</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Skrýt zprávu o cestách nekompatibilních s Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Nesynchronizovat symbolické odkazy</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Limit stahování (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Limit nahrávání (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Základní</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Nerušit synchronizaci knihovny automaticky</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Nerušit automaticky synchronizaci knihovny, když je její místní adresář odebrán nebo z jiného důvodu nedostupný.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Nerušit synchronizaci knihovny, která na serveru chybí</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Nerušit automaticky synchronizaci knihovny, která nebyla na serveru nalezena</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Neověřovat certifikát serveru při synchronizaci přes HTTPS</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Potvrdit před smazáním více souborů než</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Pokročilé</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Jazyk (vyžaduje restart)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Typ proxy:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hostitel:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxy server vyžaduje heslo</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Systémový --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP proxy</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>SOCKS5 proxy</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>Systémová proxy</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>Adresa proxy nesmí být prázdná</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>Port proxy je nesprávný</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>Uživatelské jméno proxy nesmí být prázdné</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>Heslo proxy nesmí být prázdné</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Změnili jste jazyk. Restartovat pro jeho použití?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Čtení a zápis</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Jen pro čtení</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Zrušit sdílení</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Jen pro čtení</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Čtení a zápis</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Klikněte pro úpravu</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Vytvořil(a) %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Oprávnění</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Předchozí operace stále probíhá</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Odkaz pro sdílení</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Zobrazit heslo</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Platnost (dny)</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Odkaz pro sdílení:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Přímé stažení</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Vytvořit odkaz</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Nelze vytvořit odkaz pro sdílení: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Jednotné přihlášení</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Nedůvěryhodné spojení</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Zapamatovat moji volbu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 používá neplatný bezpečnostní certifikát. Spojení nemusí být bezpečné. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>Aktuální otisk klíče RSA je %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>Předchozí otisk klíče RSA je %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Otevřít tento soubor</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Zobrazit na &amp;webu</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>zobrazit tento soubor na webu</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>zkusit znovu</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Nelze získat soubory s hvězdičkou&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Zatím nemáte žádné soubory s hvězdičkou.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Chyby synchronizace souborů</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Žádné chyby synchronizace.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Popisy chyb synchronizace</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Dvojitým kliknutím otevřete knihovnu</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Knihovna</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>smazat</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Chybu synchronizace nelze smazat</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Dvoufázové ověření</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Zadejte kód dvoufázového ověření</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Zapamatovat toto zařízení</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Zadejte kód dvoufázového ověření</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Odinstalovat %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Chcete odebrat informace o účtu %1?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Odebírání informací o účtu...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Odkaz pro nahrání</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Odkaz pro nahrání:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
