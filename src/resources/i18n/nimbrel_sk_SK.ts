<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>Súbor „%1“ v „%2“ neexistuje</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Položku „%1“ nemožno stiahnuť</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 nenašiel aplikáciu na otvorenie súboru %2</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O aplikácii %1</translation>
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
        <translation>nemožno otvoriť databázu účtov</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Nemožno odstrániť synchronizačné tokeny miestnych knižníc: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Platnosť prihlásenia vypršala, prihláste sa znova</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Nemožno získať zo servera informácie o synchronizácii knižníc: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Nastavenia účtu</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Adresa servera</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Zadajte adresu servera</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 nie je platná adresa servera</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Nemožno uložiť informácie o účte</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Nemožno uložiť zmeny: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Informácie o účte boli aktualizované</translation>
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
        <translation>nastavenia</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>zoradiť</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>obnoviť</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Zoradiť knižnice podľa</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Čas zmeny</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Názov knižnice</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>neprihlásený</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Nastavenia účtu</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Odhlásiť</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlásiť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Pridať účet</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>kliknutím otvoríte web</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>verzia pro</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Žiadny účet</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Naozaj odstrániť účet %1?&lt;br&gt;&lt;br&gt;Účet bude odstránený len z tohto počítača spolu s celým nastavením synchronizácie. Účet na serveri zostane bez zmeny.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Nemožno zrušiť synchronizáciu knižníc tohto účtu: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Aktivity súborov sú k dispozícii len v %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>skúsiť znova</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Nemožno získať aktivity. %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Nemožno vytvoriť priečinok avatarov</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>nemožno otvoriť databázu certifikátov</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Kontrola oprávnení</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>inicializácia...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>kontrola informácií o serveri...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Sťahovanie zoznamu súborov...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Sťahovanie súborov...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Rušenie</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Zrušené</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>pripájanie k serveru...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>indexovanie súborov...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Vytváranie priečinka...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Zlučovanie zmien súborov...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>minimalizovať</translation>
    </message>
    <message>
        <source>close</source>
        <translation>zavrieť</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>alebo sem presuňte priečinok na synchronizáciu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovať</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>aktuálna rýchlosť sťahovania</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>aktuálna rýchlosť nahrávania</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Knižnice</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>S hviezdičkou</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivity</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Vyberte priečinok na synchronizáciu</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>všetky servery pripojené</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>žiadny server nie je pripojený</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>niektoré servery nie sú pripojené</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>Cesta k priečinku %1 je príliš dlhá na uloženie údajov %2. Vyberte priečinok s kratšou cestou.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Chyba pri vytváraní konfigurácie dovel</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Nemožno vytvoriť priečinok predkonfigurácie „%1“</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>nemožno zapísať %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>nemožno prečítať %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Vytvoriť knižnicu</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Cesta:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>šifrovaná</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Z bezpečnostných dôvodov sa heslo šifrovanej knižnice neukladá na server. Ak ho zabudnete, nebude ho možné obnoviť.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Heslo znova:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Vyberte adresár</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Vyberte adresár na synchronizáciu</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Priečinok %1 neexistuje</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Zadajte názov</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Zadajte heslo</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Heslá sa nezhodujú</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznáma chyba</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Vytváranie...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Vytváranie knižníc s verziou šifrovania nižšou ako 2 nie je podporované</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Nemožno vygenerovať šifrovací kľúč pre túto knižnicu</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Nemožno pridať úlohu sťahovania:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Nemožno vytvoriť knižnicu na serveri:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>Klienta %1 nemožno inicializovať</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 sa neočakávane ukončil</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Prebieha iná operácia kopírovania alebo presúvania. Počkajte, kým sa skončí.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>Cesta „%1“ je v konflikte so systémovou cestou</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>Cesta „%1“ je v konflikte s existujúcou knižnicou</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>Názov knižnice obsahuje neplatné znaky, napríklad &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Synchronizovať priečinok „%1“</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Synchronizovať knižnicu „%1“</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Synchronizovať tento priečinok do:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Synchronizovať túto knižnicu do:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>vybrať...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Heslo tejto knižnice:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>vytvoriť nový synchronizovaný priečinok</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Synchronizovať s týmto existujúcim priečinkom:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>synchronizovať s existujúcim priečinkom</translation>
    </message>
    <message>
        <source>or</source>
        <translation>alebo</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Vyberte priečinok</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Vyberte priečinok na synchronizáciu.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Vaša organizácia nepovoľuje umiestniť knižnicu mimo priečinka %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Zadajte heslo</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Priečinok neexistuje</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Konflikt s existujúcim súborom „%1“, vyberte iný priečinok.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Konflikt s existujúcou knižnicou „%1“, vyberte iný priečinok.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>Priečinok „%1“ už existuje. Naozaj s ním synchronizovať (obsah bude zlúčený)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Kliknite na Nie, ak chcete namiesto toho synchronizovať s novým priečinkom</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Nemožno nájsť iný názov priečinka</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Nemožno pridať úlohu sťahovania:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Nemožno získať informácie na stiahnutie knižnice:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Podrobnosti zmeny</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Otvoriť &amp;nadradený priečinok</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Prehliadač súborov v cloude</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dopredu</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Hľadať súbory</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Nahrať súbory</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Nahrať priečinok</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Vytvoriť priečinok</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>Nemáte oprávnenie nahrávať súbory do tejto knižnice</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>skúsiť znova</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Nemožno získať informácie o súboroch&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Nemáte oprávnenie nahrávať do tohto priečinka</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Názov priečinka</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Neplatný názov priečinka!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>Názov „%1“ sa už používa.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Priečinok nemožno vytvoriť</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Súbor nemožno zamknúť</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Premenovanie zlyhalo</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Naozaj odstrániť priečinok „%1“?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Naozaj odstrániť súbor „%1“?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Naozaj odstrániť tieto položky?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Odstránenie zlyhalo</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Zdieľanie zlyhalo</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Nemožno získať informácie o odkaze na nahrávanie súboru „%1“</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Nemožno získať odkaz</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Súbory nemožno vložiť do toho istého priečinka</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Priečinok nemožno vložiť do jeho vlastného podpriečinka</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopírovanie zlyhalo</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Presunutie zlyhalo</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Knižnicu nemožno vytvoriť!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Platnosť prihlásenia vypršala</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Chyba oprávnení!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Knižnica/priečinok sa nenašli.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Súbor neexistuje</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Veľkosť súboru prekračuje limit</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Počet súborov prekračuje limit</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>Súbor „%1“ ešte nebol synchronizovaný</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Súbor „%1“ nemožno otvoriť: jeho cesta vedie mimo priečinka knižnice</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Súbor nemožno stiahnuť: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>Súbor „%1“ sa práve sťahuje, skúste to znova neskôr</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Súbor „%1“ nemožno odstrániť</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Zadajte názov súboru, do ktorého sa má uložiť...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Zadajte cestu k priečinku, do ktorého chcete uložiť...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Chcete prepísať existujúci súbor „%1“?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Vyberte súbor na nahranie</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Vyberte priečinok na nahranie</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>Súbor %1 už existuje.&lt;br/&gt;Chcete ho prepísať?&lt;br/&gt;&lt;small&gt;(Zvoľte „Nie“, ak ho chcete nahrať pod iným názvom).&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Vyberte súbor, ktorým sa aktualizuje %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Súbor %1 nemožno nahrať: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Súbor „%1“ nemožno uložiť</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Súbor „%1“ nemožno znova nahrať: jeho miestna verzia sa práve nahrádza, skúste to znova neskôr</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Nemožno vytvoriť priečinok vyrovnávacej pamäte</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Nemožno otvoriť priečinok vyrovnávacej pamäte</translation>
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
            <numerusform>%n položiek</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Súbor „%1“ nemožno uložiť do vlastného dátového priečinka klienta, vyberte iný priečinok</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Posledná zmena</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Zobraziť v &amp;priečinku</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Zobraziť v priečinku</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>nemožno otvoriť databázu vyrovnávacej pamäte súborov</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Nemáte oprávnenie vytvoriť odkaz na zdieľanie</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Nemožno získať odkaz na zdieľanie: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Nemožno získať interný odkaz: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>Súbor „%1“ je uzamknutý používateľom %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Nemožno získať informácie o zámku súboru „%1“</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Nemožno získať odkaz na nahrávanie súboru „%1“: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>Miestna kópia bola počas sťahovania zmenená a bola ponechaná</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Nemožno vytvoriť priečinky</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Nemožno vytvoriť dočasné súbory</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Neplatné znaky v ceste k súboru</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Súbor nemožno zapísať na disk</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Nemožno odstrániť staršiu verziu stiahnutého súboru</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Súbor nemožno presunúť</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Inicializácia %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Vybrať...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Priečinok %1 neexistuje</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Nemožno vytvoriť priečinok %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>Inicializácia nie je dokončená. Napriek tomu ukončiť?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Vybrať priečinok</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Vyberte priečinok %1</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Vyberte priečinok. Vytvorí sa v ňom podpriečinok %1. Stiahnuté knižnice sa doň budú predvolene ukladať.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Vyberte adresár</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Stiahnuť predvolenú knižnicu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskočiť</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Bežať na pozadí</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončiť</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 usporadúva súbory do knižníc.
Chcete stiahnuť svoju predvolenú knižnicu?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Kontrola predvolenej knižnice...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Nemožno vytvoriť predvolenú knižnicu:

Je potrebný server verzie 2.1 alebo novší.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Nemožno získať predvolenú knižnicu:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Vytváranie predvolenej knižnice...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Nemožno vytvoriť predvolenú knižnicu:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Nemožno stiahnuť predvolenú knižnicu:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Sťahovanie predvolenej knižnice...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Nemožno stiahnuť predvolenú knižnicu:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Chyba pri sťahovaní predvolenej knižnice: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>Predvolená knižnica bola stiahnutá.
Kliknutím na tlačidlo „Otvoriť“ ju zobrazíte.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>nemožno otvoriť databázu chýb synchronizácie</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>načítať ďalšie</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>synchronizované</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>indexovanie súborov</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>príprava synchronizácie</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>sťahovanie</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>nahrávanie</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>zlučovanie</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>čaká na synchronizáciu</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>server nie je pripojený</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>overovanie na serveri</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>automatická synchronizácia je vypnutá</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>neznáma chyba</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznámy</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Nahranie súborov denníka zlyhalo</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Nahrať súbory denníka</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Súbory denníka boli nahrané</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Platnosť prihlásenia vypršala</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Knižnica/priečinok sa nenašli.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Chyba oprávnení!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Nahranie súborov denníka zlyhalo: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Komprimácia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Pridať účet</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Napríklad: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>alebo %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatické prihlásenie</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Názov počítača:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>napr. Jurkov notebook</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>E-mail / používateľské meno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Jednotné prihlásenie</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlásiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Prihlásiť znova</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Zadajte adresu servera</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 nie je platná adresa servera</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Zadajte používateľské meno</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Zadajte heslo</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Zadajte názov počítača</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Prihlasovanie...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Chyba siete:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Interná chyba servera</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Príliš časté pokusy o prihlásenie, počkajte minútu</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Nesprávny e-mail alebo heslo</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Prihlásenie zlyhalo</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Prihlásenie zlyhalo: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>Adresa servera %1</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>Adresa servera nesmie byť prázdna</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 nie je platná adresa servera. Musí začínať &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Nemožno získať informácie o serveri. Skontrolujte adresu servera.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>Nemožno získať odkaz SSO klienta.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>Prihlásenie SSO zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>Nemožno získať stav SSO klienta.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Ste odhlásení. </translation>
    </message>
    <message>
        <source>login</source>
        <translation>Prihláste sa</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Pridať účet</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Súbor %1 nemožno synchronizovať
Súbor je uzamknutý inou aplikáciou. Bude aktualizovaný, keď túto aplikáciu zavriete.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Priečinok %1 nemožno synchronizovať
Niektorý súbor v priečinku je uzamknutý inou aplikáciou. Priečinok bude aktualizovaný, keď túto aplikáciu zavriete.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Súbor %1 nemožno synchronizovať
Súbor je uzamknutý iným používateľom. Zmeny tohto súboru sa nenahrávajú.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>%1 nemožno synchronizovať
Cesta obsahuje neplatné znaky. Do tohto počítača sa nesynchronizuje.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Súbor %1 nemožno indexovať
Skontrolujte oprávnenia súboru a voľné miesto na disku.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>%1 nemožno synchronizovať
Cesta končí medzerou alebo bodkou a vo Windows ju nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>Zmena súboru %1 je zamietnutá oprávnením priečinka.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Synchronizácia zamietnutá oprávnením „len v cloude“ %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Zmeny v knižnici len na čítanie %1 sa nenahrajú.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Súbežné zmeny súboru. Súbor %1 bol uložený ako konfliktný súbor</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>Priečinok %1 bol presunutý do priečinka nimbrel-recycle-bin, pretože obsahuje ešte nenahrané súbory.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>Cesta %1 obsahuje symboly, ktoré Windows nepodporuje.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Knižnicu nemožno synchronizovať, pretože obsahuje príliš veľa súborov.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Čaká sa na potvrdenie odstránenia súborov</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Do tejto knižnice nemožno nahrávať súbory pre obmedzenie počtu súborov.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Súbor %1 nemožno stiahnuť. Skontrolujte miesto na disku alebo oprávnenia priečinka</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Cesta sa od existujúceho súboru alebo priečinka líši len veľkosťou písmen. Nebude stiahnutá</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>Priečinok knižnice %1 bol odstránený alebo presunutý. Synchronizácia knižnice bola zrušená.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>„%1“ je synchronizovaná</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Súbory nahrané do „%1“</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>Odstránené „%1“ a ďalšie súbory (%2).</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Chcete odstrániť súbory v knižnici „%1“?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Upozornenie:&lt;/b&gt; SSL certifikát tohto servera nie je dôveryhodný. Napriek tomu pokračovať?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>Server nedokončil odpoveď včas</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Nemožno inicializovať denník: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>nemožno pristúpiť k %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>nesprávne ID klienta</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>nemožno prečítať %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>nemožno uložiť ID klienta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovať do schránky</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Interný odkaz %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Interný odkaz %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Odkaz na prístup z počítača %1:</translation>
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
        <translation>interná chyba: nemožno sa pripojiť k službe</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>nahrávanie zoznamu súborov</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznáma chyba</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Vypnúť automatickú synchronizáciu</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Zapnúť automatickú synchronizáciu</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončiť</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Zobraziť hlavné okno</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Otvoriť &amp;priečinok %1</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>otvoriť priečinok %1</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Otvoriť priečinok &amp;denníkov</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>otvoriť priečinok denníkov %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Zobraziť chyby synchronizácie súborov</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O aplikácii</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Zobraziť informácie o aplikácii</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>Pomocník o&amp;nline</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>otvoriť online pomocníka %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>automatická synchronizácia je vypnutá</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>niektoré servery nie sú pripojené</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>vyskytli sa chyby synchronizácie</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Nahrávanie</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Sťahovanie</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Zdieľať s:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Zdieľať</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Oprávnenie:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Čítanie a zápis</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Len na čítanie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Zdieľať %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Zadajte názov skupiny</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Zadajte používateľské meno alebo e-mailovú adresu</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Nemožno získať informácie o vašich skupinách a kontaktoch</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Nemožno získať informácie o zdieľaní priečinka</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Zadajte názov skupiny</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Zadajte používateľské meno</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Skupina „%1“ neexistuje</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Už zdieľané so skupinou %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Už zdieľané s používateľom %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Predchádzajúca operácia stále prebieha</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Zdieľanie zlyhalo: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Aktualizované</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Odstránené</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>uzamknuté používateľom %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Posledná zmena</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Zmenil</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>Klient %1 už beží</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Chyba siete: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Kvóta úložiska je vyčerpaná</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Prístup zamietnutý</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Chyba servera</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>Chyba SSL</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Pridané</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Pridané alebo zmenené</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Odstránené</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Vyradené</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmenené</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Premenované</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Presunuté</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Pridaný adresár</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Vyradený adresár</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Premenovaný adresár</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Presunutý adresár</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>a ďalšie (%1)</translation>
    </message>
    <message>
        <source>files</source>
        <translation>súbory</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>adresáre</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Knižnica vrátená do stavu k</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Súbor „%1“ vrátený do stavu k %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Obnovený odstránený adresár</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Zmenený názov alebo popis knižnice</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Automatické zlúčenie systémom %1</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Vytvorená knižnica</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Premenovaná knižnica</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Odstránená knižnica</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Obnovená knižnica</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Z koša odstránené položky staršie ako %1 dní</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Z koša odstránené všetky položky</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Zverejnený koncept</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Vytvorený koncept</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Vytvorený súbor</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Premenovaný súbor</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Odstránený koncept</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Odstránený súbor</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Obnovený súbor</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Presunutý súbor</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Aktualizovaný súbor</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Vytvorený priečinok</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Premenovaný priečinok</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Odstránený priečinok</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Obnovený priečinok</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Presunutý priečinok</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Obrázok</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Textový dokument</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Zvukový súbor</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Videosúbor</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Dokument Word</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>Prezentácia PowerPoint</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Zošit Excel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Priečinok len na čítanie</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Súbor je uzamknutý inou aplikáciou</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>Priečinok je uzamknutý inou aplikáciou</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Súbor je uzamknutý iným používateľom</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Neplatná cesta</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Chyba pri indexovaní</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Cesta končí medzerou alebo bodkou</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Cesta obsahuje neplatné znaky, napríklad &apos;|&apos; alebo &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Zmena súboru zamietnutá oprávnením priečinka</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Synchronizácia zamietnutá oprávnením „len v cloude“</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Súbor vytvorený alebo zmenený v knižnici či priečinku bez práva zápisu</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Prístup na serveri zamietnutý</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Nemáte právo zápisu do knižnice</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Kvóta úložiska je plná</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Chyba siete</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Nemožno preložiť adresu proxy</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Nemožno preložiť adresu servera</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Nemožno sa pripojiť k serveru</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Nemožno nadviazať zabezpečené spojenie. Skontrolujte SSL certifikát servera</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Prenos údajov bol prerušený. Skontrolujte sieť alebo bránu firewall</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Vypršal časový limit prenosu údajov. Skontrolujte sieť alebo bránu firewall</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Neošetrené presmerovanie HTTP zo servera. Skontrolujte konfiguráciu servera</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Chyba servera</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Interné údaje klienta sú poškodené. Skúste knižnicu synchronizovať znova</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Nemožno zapísať údaje v klientovi. Skontrolujte miesto na disku alebo oprávnenia priečinka</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Knižnica bola na serveri odstránená</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Knižnica na serveri je poškodená</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nedostatok pamäte</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Súbežné zmeny súboru. Súbor bol uložený ako konfliktný súbor</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznáma chyba</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Priečinok, ktorý môže obsahovať ešte nenahrané súbory, bol presunutý do priečinka nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Cesta k súboru obsahuje symboly, ktoré Windows nepodporuje</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Knižnicu nemožno synchronizovať, pretože obsahuje príliš veľa súborov.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Čaká sa na potvrdenie odstránenia súborov</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Do tejto knižnice nemožno nahrávať súbory pre obmedzenie počtu súborov.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Súbor nemožno stiahnuť. Skontrolujte miesto na disku alebo oprávnenia priečinka</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Nemožno nahrať bloky súboru. Skontrolujte sieť alebo bránu firewall</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Cesta sa od existujúceho súboru alebo priečinka líši len veľkosťou písmen. Nebude stiahnutá</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>Synchronizácia bola zastavená odhlásením. V prípade potreby knižnicu synchronizujte znova</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>Šifrovací kľúč je poškodený. Vytvorte novú knižnicu a nahrajte súbory znova</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Nemožno sledovať zmeny miestneho priečinka. Skontrolujte limity inotify v Linuxe alebo pravidlá ignorovania</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Súbor je uzamknutý inou aplikáciou. Podrobnosti: kliknite pravým tlačidlom a zvoľte „Zobraziť chyby synchronizácie“</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Chyba pri indexovaní. Podrobnosti: kliknite pravým tlačidlom a zvoľte „Zobraziť chyby synchronizácie“</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Cesta končí medzerou alebo bodkou. Podrobnosti: kliknite pravým tlačidlom a zvoľte „Zobraziť chyby synchronizácie“</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Cesta obsahuje neplatné znaky, napríklad &apos;|&apos; alebo &apos;:&apos;. Podrobnosti: kliknite pravým tlačidlom a zvoľte „Zobraziť chyby synchronizácie“</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Súbor vytvorený alebo zmenený v knižnici či priečinku bez práva zápisu. Podrobnosti: kliknite pravým tlačidlom a zvoľte „Zobraziť chyby synchronizácie“</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Priečinok, ktorý môže obsahovať ešte nenahrané súbory, bol presunutý do priečinka nimbrel-recycle-bin. Podrobnosti: kliknite pravým tlačidlom a zvoľte „Zobraziť chyby synchronizácie“</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Cesta k súboru obsahuje symboly, ktoré Windows nepodporuje. Podrobnosti: kliknite pravým tlačidlom a zvoľte „Zobraziť chyby synchronizácie“</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Súbor nemožno stiahnuť. Skontrolujte miesto na disku alebo oprávnenia priečinka. Podrobnosti: kliknite pravým tlačidlom a zvoľte „Zobraziť chyby synchronizácie“</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Cesta sa od existujúceho súboru alebo priečinka líši len veľkosťou písmen. Nebude stiahnutá. Podrobnosti: kliknite pravým tlačidlom a zvoľte „Zobraziť chyby synchronizácie“</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Práve teraz</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>Pred 1 dňom</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>Pred 1 minútou</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>Pred 1 hodinou</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Nahraný súbor prekračuje limit veľkosti</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Interná chyba servera</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>úloha zrušená</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Spojenie ukončené</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operácia zrušená</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Neplatné znaky v ceste k súboru</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>čaká</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>neplatná cesta alebo ID knižnice.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>nemáte oprávnenie vytvoriť odkaz na nahrávanie</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>nemáte oprávnenie vytvoriť interný odkaz</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>súbor, priečinok ani knižnica sa nenašli.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>interná chyba servera</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>neznáma chyba</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>kopírovanie zlyhalo</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Platnosť prihlásenia vypršala</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Chyba oprávnení!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Súbor neexistuje</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Veľkosť súboru prekračuje limit</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Počet súborov prekračuje limit</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>Súbor „%1“
sa nepodarilo nahrať.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Súbor je uzamknutý používateľom %1, skúste to znova neskôr</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Nahrávanie zlyhalo: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Nahrávanie bolo úspešné</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>Súbor „%1“
bol úspešne nahraný.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Premenovať %1 na</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>Pred %n dňom</numerusform>
            <numerusform>Pred %n dňami</numerusform>
            <numerusform>Pred %n dňami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>Pred %n minútou</numerusform>
            <numerusform>Pred %n minútami</numerusform>
            <numerusform>Pred %n minútami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>Pred %n hodinou</numerusform>
            <numerusform>Pred %n hodinami</numerusform>
            <numerusform>Pred %n hodinami</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>Súbor „%1“
sa nahrá, hneď ako sa znova prihlásite.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Miestna kópia ponechaná</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Staršia miestna kópia súboru „%1“ bola ponechaná ako „%2“ v priečinku miestnej vyrovnávacej pamäte</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Účet odstránený</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>Súbor „%1“
nebol nahraný: jeho účet bol odstránený. Zmenený súbor zostáva v miestnom priečinku vyrovnávacej pamäte.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Čaká</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Sťahovanie</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrávanie</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Sťahovanie %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Nahrávanie %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Súbor „%1“ nemožno nahrať. Skúsiť znova?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskočiť</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prerušiť</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Zopakovať nahrávanie</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Odstrániť miestnu verziu</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Uložiť miestnu verziu ako...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Uložiť ako...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>&amp;Vytvoriť odkaz na stiahnutie %1</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>&amp;Vytvoriť odkaz na nahrávanie %1</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Vytvoriť &amp;interný odkaz %1</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Zdieľať s používateľom</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Zdieľať so skupinou</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vys&amp;trihnúť</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložiť</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Zamknúť</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Premenovať</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>O&amp;dstrániť</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>Zrušiť sťa&amp;hovanie</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>&amp;Synchronizovať tento priečinok</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Otvoriť miestny priečinok vyrovnávacej pamäte</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Táto funkcia je dostupná iba vo verzii pro
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>&amp;Odomknúť</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>&amp;Uložiť do...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Súbory len na čítanie nemožno odstrániť</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Súbory len na čítanie nemožno vystrihnúť</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Súbor neexistuje</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Vlastník:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Posledná zmena:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Veľkosť:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Miestna cesta:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Interval synchronizácie:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Knižnica „%1“</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Táto knižnica ešte nebola stiahnutá</translation>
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
        <translation>každú sekundu</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>každú %n sekundu</numerusform>
            <numerusform>každé %n sekundy</numerusform>
            <numerusform>každých %n sekúnd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Súbor „%1“ z neexistujúcej knižnice „%2“ nemožno otvoriť</translation>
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
        <translation>Moje knižnice</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Zdieľané so mnou</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Zdieľané so všetkými</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Zdieľané so skupinami</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Synchronizované knižnice</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>príprava synchronizácie</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Zobraziť &amp;podrobnosti</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Zobraziť podrobnosti tejto knižnice</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>&amp;Synchronizovať túto knižnicu</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Synchronizovať túto knižnicu</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Synchronizovať &amp;teraz</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Synchronizovať túto knižnicu okamžite</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>Zrušiť sťa&amp;hovanie</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Zrušiť sťahovanie tejto knižnice</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>&amp;Otvoriť miestny priečinok</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>otvoriť miestny priečinok</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>Zrušiť synchroni&amp;záciu</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>zrušiť synchronizáciu tejto knižnice</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Zapnúť automatickú synchronizáciu</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>Zobraziť v &amp;cloude</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>zobraziť túto knižnicu na talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Zdieľať s používateľom</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Zdieľať túto knižnicu s používateľom</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Zdieľať so skupinou</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Zdieľať túto knižnicu so skupinou</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Otvoriť v prehliadači sú&amp;borov v cloude</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>otvoriť túto knižnicu vo vstavanom prehliadači súborov v cloude</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>Opustiť zdie&amp;ľanie</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>opustiť zdieľanie</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>Znova synch&amp;ronizovať</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>zrušiť synchronizáciu a znova synchronizovať túto knižnicu</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Nastaviť &amp;interval synchronizácie</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>nastaviť interval synchronizácie tejto knižnice</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Zobraziť chyby synchronizácie</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Zahodiť chyby synchronizácie</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Ignorovať chyby synchronizácie tejto knižnice</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Vypnúť automatickú synchronizáciu</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Naozaj opustiť zdieľanie „%1“?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Zdieľanie sa nepodarilo opustiť</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Naozaj zrušiť synchronizáciu knižnice „%1“?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Synchronizáciu knižnice „%1“ nemožno zrušiť</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Túto úlohu nemožno zrušiť:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>Sťahovanie bolo zrušené</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Naozaj znova synchronizovať knižnicu „%1“?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Interval synchronizácie (v sekundách):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Nastaviť interval synchronizácie knižnice „%1“</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Nemáte oprávnenie nahrávať do tohto priečinka</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Súbor „%1“ nemožno prepísať ním samým</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Naozaj prepísať súbor „%1“?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Súbor nemožno nahrať: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Súbor „%1“ nemožno odstrániť</translation>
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
        <translation>skúsiť znova</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Nemožno získať informácie o knižniciach&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Hľadať knižnice</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Zobraziť v &amp;priečinku</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Zobraziť v priečinku</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Hľadať súbory</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>skúsiť znova</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Hľadanie zlyhalo&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Stav pripojenia k serverom</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>pripojené</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>odpojené</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Zadajte heslo knižnice</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Zadajte heslo knižnice %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Zadajte heslo</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Nesprávne heslo</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznáma chyba</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Pri spustení skryť hlavné okno</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Upozorniť na dokončenie synchronizácie knižníc</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Synchronizovať dočasné súbory MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Spúšťať %1 automaticky po prihlásení</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Skryť ikonu %1 v Docku</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Zapnúť rozšírenie FinderSync</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Skryť správu o cestách nekompatibilných s Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Nesynchronizovať symbolické odkazy</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Limit sťahovania (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Limit nahrávania (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Základné</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Nerušiť synchronizáciu knižnice automaticky</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Nerušiť automaticky synchronizáciu knižnice, keď je jej miestny adresár odstránený alebo z iného dôvodu nedostupný.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Nerušiť synchronizáciu knižnice, ktorá na serveri chýba</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Nerušiť automaticky synchronizáciu knižnice, ktorá sa na serveri nenašla</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Neoverovať certifikát servera pri synchronizácii cez HTTPS</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Potvrdiť pred odstránením viac súborov ako</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Rozšírené</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Jazyk (vyžaduje reštart)</translation>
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
        <translation>Hostiteľ:</translation>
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
        <translation>Používateľské meno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Systémový --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadny</translation>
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
        <translation>Adresa proxy nesmie byť prázdna</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>Port proxy je nesprávny</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>Používateľské meno proxy nesmie byť prázdne</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>Heslo proxy nesmie byť prázdne</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Zmenili ste jazyk. Reštartovať na jeho použitie?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Čítanie a zápis</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Len na čítanie</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Zrušiť zdieľanie</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Len na čítanie</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Čítanie a zápis</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Kliknutím upravíte</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Vytvoril(a) %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Používateľ</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Oprávnenie</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Predchádzajúca operácia stále prebieha</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Odkaz na zdieľanie</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Zobraziť heslo</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Platnosť (dni)</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Odkaz na zdieľanie:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Priame stiahnutie</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovať do schránky</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Vytvoriť odkaz</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Nemožno vytvoriť odkaz na zdieľanie: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Jednotné prihlásenie</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Nedôveryhodné spojenie</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Zapamätať si moju voľbu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 používa neplatný bezpečnostný certifikát. Spojenie nemusí byť bezpečné. Chcete pokračovať?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>Aktuálny odtlačok kľúča RSA je %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>Predchádzajúci odtlačok kľúča RSA je %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Otvoriť tento súbor</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Zobraziť na &amp;webe</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>zobraziť tento súbor na webe</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>skúsiť znova</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Nemožno získať súbory s hviezdičkou&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Zatiaľ nemáte žiadne súbory s hviezdičkou.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Chyby synchronizácie súborov</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Žiadne chyby synchronizácie.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Popisy chýb synchronizácie</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Dvojitým kliknutím otvoríte knižnicu</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Knižnica</translation>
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
        <translation>odstrániť</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Chybu synchronizácie nemožno odstrániť</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Dvojstupňové overenie</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Zadajte kód dvojstupňového overenia</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Zapamätať si toto zariadenie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Zadajte kód dvojstupňového overenia</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Odinštalovať %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Chcete odstrániť informácie o účte %1?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Odstraňovanie informácií o účte...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Odkaz na nahrávanie</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Odkaz na nahrávanie:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovať do schránky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
