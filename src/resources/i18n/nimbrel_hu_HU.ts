<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>A(z) „%1” fájl nem létezik itt: „%2”</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>A(z) „%1” elem nem tölthető le</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>A(z) %1 nem talált alkalmazást a(z) %2 fájl megnyitásához</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>A(z) %1 névjegye</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;%1 kliens %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>a fiókadatbázis nem nyitható meg</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>A helyi könyvtárak szinkronizálási tokenjei nem távolíthatók el: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>A hitelesítés lejárt, jelentkezzen be újra</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>A könyvtárak szinkronizálási adatai nem kérhetők le a kiszolgálóról: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Fiókbeállítások</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Kiszolgáló címe</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Adja meg a kiszolgáló címét</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>A(z) %1 nem érvényes kiszolgálócím</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>A fiókadatok nem menthetők</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>A módosítások nem menthetők: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>A fiókadatok frissítve</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>email</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>server</source>
        <translation>kiszolgáló</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>beállítások</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>rendezés</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>frissítés</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Könyvtárak rendezése</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Módosítás ideje</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Könyvtárnév</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>nincs bejelentkezve</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Fiókbeállítások</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Fiók hozzáadása</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>kattintson a webhely megnyitásához</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>pro verzió</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Nincs fiók</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Biztosan eltávolítja a(z) %1 fiókot?&lt;br&gt;&lt;br&gt;A fiók csak erről a számítógépről törlődik, az összes szinkronizálási beállítással együtt. A kiszolgálón lévő fiókot ez nem érinti.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>A fiók könyvtárainak szinkronizálása nem szüntethető meg: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>A fájltevékenységek csak a(z) %1 Server Professional Editionben érhetők el.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>próbálja újra</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>A tevékenységek nem kérhetők le. %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Az avatarmappa nem hozható létre</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>a tanúsítványadatbázis nem nyitható meg</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Jogosultságok ellenőrzése</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>előkészítés...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>kiszolgálóadatok ellenőrzése...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Fájllista letöltése...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Fájlok letöltése...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Megszakítva</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>kapcsolódás a kiszolgálóhoz...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>fájlok indexelése...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Mappa létrehozása...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Fájlmódosítások egyesítése...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>kis méret</translation>
    </message>
    <message>
        <source>close</source>
        <translation>bezárás</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>vagy húzzon ide egy mappát a szinkronizáláshoz</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Kis méret</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>jelenlegi letöltési sebesség</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>jelenlegi feltöltési sebesség</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Könyvtárak</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Csillagozott</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Tevékenységek</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Válasszon mappát a szinkronizáláshoz</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>minden kiszolgáló csatlakoztatva</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>nincs csatlakoztatott kiszolgáló</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>néhány kiszolgáló nincs csatlakoztatva</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>A(z) %1 mappa elérési útja túl hosszú a(z) %2 adatainak tárolásához. Válasszon rövidebb elérési utú mappát.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Hiba a dovel-beállítások létrehozásakor</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Az előbeállítási mappa („%1”) nem hozható létre</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>a(z) %1 nem írható</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>a(z) %1 nem olvasható</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Könyvtár létrehozása</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Elérési út:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>titkosított</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Biztonsági okokból a titkosított könyvtár jelszava nincs a kiszolgálón tárolva. Ha elfelejti, nem lehet visszaállítani.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Jelszó újra:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Válasszon könyvtárat a lemezen</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Válassza ki a szinkronizálandó mappát a lemezen</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>A(z) %1 mappa nem létezik</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Adja meg a nevet</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>A jelszavak nem egyeznek</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Létrehozás...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>2-esnél régebbi titkosítási verziójú könyvtár nem hozható létre</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>A könyvtár titkosítási kulcsa nem állítható elő</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>A letöltési feladat nem adható hozzá:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>A könyvtár nem hozható létre a kiszolgálón:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>A(z) %1 kliens nem indítható el</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>A(z) %1 váratlanul kilépett</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Egy másik másolási vagy áthelyezési művelet van folyamatban. Várjon, amíg befejeződik.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>A(z) „%1” elérési út ütközik egy rendszerúttal</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>A(z) „%1” elérési út ütközik egy meglévő könyvtárral</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>A könyvtár neve érvénytelen karaktereket tartalmaz, például &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>A(z) „%1” mappa szinkronizálása</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>A(z) „%1” könyvtár szinkronizálása</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>A mappa szinkronizálása ide:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>A könyvtár szinkronizálása ide:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>kiválasztás...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>A könyvtár jelszava:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>új szinkronizálási mappa létrehozása</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Szinkronizálás ezzel a meglévő mappával:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>szinkronizálás egy meglévő mappával</translation>
    </message>
    <message>
        <source>or</source>
        <translation>vagy</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Válasszon mappát</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Válassza ki a szinkronizálandó mappát.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>A szervezete nem engedi, hogy könyvtár a(z) %1 mappán kívül legyen.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>A mappa nem létezik</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Ütközés a meglévő „%1” fájllal, válasszon másik mappát.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Ütközés a meglévő „%1” könyvtárral, válasszon másik mappát.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>A(z) „%1” mappa már létezik. Biztosan szinkronizál vele (a tartalmak egyesülnek)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Kattintson a Nem gombra, ha inkább új mappával szinkronizálna</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Nem található másik mappanév</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>A letöltési feladat nem adható hozzá:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>A könyvtár letöltési adatai nem kérhetők le:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>A módosítás részletei</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Megnyitás</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>&amp;Szülőmappa megnyitása</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Felhő-fájlböngésző</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Előre</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Kezdőlap</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Keresés a fájlokban</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Fájlok feltöltése</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Mappa feltöltése</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Mappa létrehozása</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>Nincs jogosultsága fájlokat feltölteni ebbe a könyvtárba</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>próbálja újra</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>A fájlok adatai nem kérhetők le&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Nincs jogosultsága feltölteni ebbe a mappába</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mappa neve</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Érvénytelen mappanév!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>A(z) „%1” név már foglalt.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>A mappa nem hozható létre</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>A fájl nem zárolható</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Az átnevezés sikertelen</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Biztosan törli a(z) „%1” mappát?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Biztosan törli a(z) „%1” fájlt?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Biztosan törli ezeket az elemeket?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>A törlés sikertelen</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>A megosztás sikertelen</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>A(z) „%1” fájl feltöltési hivatkozásának adatai nem kérhetők le</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>A hivatkozás nem kérhető le</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>A fájlok nem illeszthetők be ugyanabba a mappába</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>A mappa nem illeszthető be a saját almappájába</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>A másolás sikertelen</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Az áthelyezés sikertelen</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>A könyvtár nem hozható létre!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>A hitelesítés lejárt</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Jogosultsági hiba!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>A könyvtár/mappa nem található.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>A fájl nem létezik</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>A fájlméret meghaladja a korlátot</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>A fájlok száma meghaladja a korlátot</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>A(z) „%1” fájl még nincs szinkronizálva</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>A(z) „%1” fájl nem nyitható meg: az elérési útja a könyvtár mappáján kívülre vezet</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>A fájl nem tölthető le: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>A(z) „%1” fájl letöltése folyamatban van, próbálja újra később</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>A(z) „%1” fájl nem távolítható el</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Adja meg a mentéshez használt fájl nevét...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Adja meg a mappa elérési útját, ahová menteni szeretne...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Felülírja a meglévő „%1” fájlt?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Válassza ki a feltöltendő fájlt</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Válassza ki a feltöltendő mappát</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>A(z) %1 fájl már létezik.&lt;br/&gt;Felülírja?&lt;br/&gt;&lt;small&gt;(Válassza a „Nem” gombot, ha más néven szeretné feltölteni.)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Válassza ki a fájlt, amellyel frissíti ezt: %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>A(z) %1 fájl nem tölthető fel: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>A(z) „%1” fájl nem menthető</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>A(z) „%1” fájl nem tölthető fel újra: a helyi változata éppen cserélődik, próbálja újra később</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>A gyorsítótármappa nem hozható létre</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>A gyorsítótármappa nem nyitható meg</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 elem</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elem</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>A(z) „%1” fájl nem menthető a kliens saját adatmappájába, válasszon másik mappát</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Utolsó módosítás</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Megjelenítés a &amp;mappában</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Megjelenítés a mappában</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>a fájlgyorsítótár-adatbázis nem nyitható meg</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Nincs jogosultsága megosztási hivatkozás létrehozásához</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>A megosztási hivatkozás nem kérhető le: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>A belső hivatkozás nem kérhető le: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>A(z) „%1” fájlt %2 zárolta</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>A(z) „%1” fájl zárolási adatai nem kérhetők le</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>A(z) „%1” fájl feltöltési hivatkozása nem kérhető le: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>A helyi másolat a letöltés közben megváltozott, ezért megtartottuk</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>A mappák nem hozhatók létre</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Az ideiglenes fájlok nem hozhatók létre</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Érvénytelen karakterek a fájl elérési útjában</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>A fájl nem írható a lemezre</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>A letöltött fájl régebbi verziója nem távolítható el</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>A fájl nem helyezhető át</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>A(z) %1 előkészítése</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Kiválasztás...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>A(z) %1 mappa nem létezik</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>A(z) %1 mappa nem hozható létre</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>Az előkészítés nem fejeződött be. Biztosan kilép?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Mappa kiválasztása</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>A(z) %1 mappa kiválasztása</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Válasszon mappát. Ebben létrejön egy %1 almappa. A letöltött könyvtárak alapértelmezés szerint ide kerülnek.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Válasszon könyvtárat a lemezen</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Alapértelmezett könyvtár letöltése</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Futtatás a háttérben</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>A(z) %1 könyvtárakba rendezi a fájlokat.
Letölti az alapértelmezett könyvtárát?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Az alapértelmezett könyvtár ellenőrzése...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Az alapértelmezett könyvtár nem hozható létre:

Ehhez 2.1-es vagy újabb kiszolgáló szükséges.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Az alapértelmezett könyvtár nem kérhető le:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Az alapértelmezett könyvtár létrehozása...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Az alapértelmezett könyvtár nem hozható létre:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Az alapértelmezett könyvtár nem tölthető le:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Az alapértelmezett könyvtár letöltése...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Az alapértelmezett könyvtár nem tölthető le:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Hiba az alapértelmezett könyvtár letöltésekor: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>Az alapértelmezett könyvtár letöltődött.
A megtekintéséhez kattintson a „Megnyitás” gombra.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>a szinkronizálási hibák adatbázisa nem nyitható meg</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>továbbiak betöltése</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>szinkronizálva</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>fájlok indexelése</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>szinkronizálás előkészítése</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>letöltés</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>feltöltés</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>egyesítés</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>várakozás a szinkronizálásra</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>a kiszolgáló nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>hitelesítés a kiszolgálón</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>az automatikus szinkronizálás ki van kapcsolva</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>ismeretlen hiba</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ismeretlen</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>A naplófájlok feltöltése sikertelen</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Naplófájlok feltöltése</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>A naplófájlok feltöltve</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>A hitelesítés lejárt</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>A könyvtár/mappa nem található.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Jogosultsági hiba!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>A naplófájlok feltöltése sikertelen: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Tömörítés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Fiók hozzáadása</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Például: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>vagy %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatikus bejelentkezés</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Számítógép neve:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>pl. Jani laptopja</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Kiszolgáló:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>E-mail / felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Egyszeri bejelentkezés</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Újra bejelentkezés</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Adja meg a kiszolgáló címét</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>A(z) %1 nem érvényes kiszolgálócím</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Adja meg a felhasználónevet</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Adja meg a számítógép nevét</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Bejelentkezés...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Hálózati hiba:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Belső kiszolgálóhiba</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Túl gyakori bejelentkezés, várjon egy percet</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Hibás e-mail-cím vagy jelszó</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>A bejelentkezés sikertelen</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>A bejelentkezés sikertelen: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>%1 kiszolgáló címe</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>A kiszolgáló címe nem lehet üres</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>A(z) %1 nem érvényes kiszolgálócím. &apos;https://&apos; előtaggal kell kezdődnie</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>A kiszolgáló adatai nem kérhetők le. Ellenőrizze a kiszolgáló címét.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>A kliens SSO-hivatkozása nem kérhető le.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>Az SSO-bejelentkezés sikertelen.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>A kliens SSO-állapota nem kérhető le.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Kijelentkezett. </translation>
    </message>
    <message>
        <source>login</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Fiók hozzáadása</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>A(z) %1 fájl nem szinkronizálható
A fájlt egy másik alkalmazás zárolta. A fájl frissül, amikor bezárja az alkalmazást.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>A(z) %1 mappa nem szinkronizálható
A mappa egyik fájlját egy másik alkalmazás zárolta. A mappa frissül, amikor bezárja az alkalmazást.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>A(z) %1 fájl nem szinkronizálható
A fájlt egy másik felhasználó zárolta. A fájl módosításai nem töltődnek fel.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>A(z) %1 nem szinkronizálható
Az elérési út érvénytelen karaktereket tartalmaz. Nem szinkronizálódik erre a számítógépre.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>A(z) %1 fájl nem indexelhető
Ellenőrizze a fájl jogosultságait és a szabad lemezterületet.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>A(z) %1 nem szinkronizálható
Az elérési út szóközre vagy pontra végződik, és Windowson nem hozható létre.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>A(z) %1 fájl módosítását a mappa jogosultsági beállítása elutasította.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>A szinkronizálást a „csak felhőben” jogosultsági beállítás elutasította: %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>A(z) %1 csak olvasható könyvtár módosításai nem töltődnek fel.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>A fájl egyidejűleg módosult. A(z) %1 fájl ütközési fájlként lett mentve</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>A(z) %1 mappa a nimbrel-recycle-bin mappába került, mert még fel nem töltött fájlokat tartalmaz.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>A(z) %1 elérési út a Windows által nem támogatott szimbólumokat tartalmaz.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>A könyvtár nem szinkronizálható, mert túl sok fájlt tartalmaz.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Várakozás a fájlok törlésének megerősítésére</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>A fájlszám-korlát miatt nem tölthetők fel fájlok ebbe a könyvtárba.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>A(z) %1 fájl nem tölthető le. Ellenőrizze a lemezterületet vagy a mappa jogosultságait</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Az elérési út csak kis- és nagybetűben tér el egy meglévő fájltól vagy mappától. Nem töltődik le</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>A(z) %1 könyvtár mappája törlődött vagy áthelyeződött. A könyvtár szinkronizálása megszűnt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>„%1” szinkronizálva</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Fájlok feltöltve ide: „%1”</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>„%1” és további %2 fájl törölve.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Törli a fájlokat a(z) „%1” könyvtárban?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Figyelem:&lt;/b&gt; a kiszolgáló SSL-tanúsítványa nem megbízható. Mégis folytatja?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>A kiszolgáló nem fejezte be időben a válaszát</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>A napló nem indítható el: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>a(z) %1 nem érhető el</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>hibás kliensazonosító</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>a(z) %1 nem olvasható</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>a kliensazonosító nem menthető</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>%1 belső hivatkozás</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>%1 belső hivatkozás:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>%1 asztali elérési hivatkozás:</translation>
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
        <translation>belső hiba: nem lehet kapcsolódni a szolgáltatáshoz</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>fájllista feltöltése</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Automatikus szinkronizálás kikapcsolása</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Automatikus szinkronizálás bekapcsolása</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Főablak megjelenítése</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>%1 &amp;mappa megnyitása</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>%1 mappa megnyitása</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>&amp;Naplómappa megnyitása</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>%1 naplómappa megnyitása</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Fájlszinkronizálási hibák megjelenítése</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Né&amp;vjegy</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Az alkalmazás névjegyének megjelenítése</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Online súgó</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>%1 online súgó megnyitása</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>az automatikus szinkronizálás ki van kapcsolva</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>néhány kiszolgáló nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>szinkronizálási hibák vannak</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Megjelenítés</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Megosztás vele:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Jogosultság:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Olvasás és írás</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Csak olvasás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>%1 megosztása</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Adja meg a csoport nevét</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Adja meg a felhasználónevet vagy e-mail-címet</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>A csoportjai és névjegyei nem kérhetők le</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>A mappa megosztási adatai nem kérhetők le</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Adja meg a csoport nevét</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Adja meg a felhasználónevet</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Nincs „%1” nevű csoport</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Már meg van osztva a(z) %1 csoporttal</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Már meg van osztva a(z) %1 felhasználóval</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Az előző művelet még folyamatban van</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>A megosztás sikertelen: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Frissítve</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Eltávolítva</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>zárolta: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Utolsó módosítás</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Módosító</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>A(z) %1 kliens már fut</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Hálózati hiba: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>A tárhelykvóta elfogyott</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Kiszolgálóhiba</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>SSL-hiba</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hozzáadva</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Hozzáadva vagy módosítva</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Törölve</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eltávolítva</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Módosítva</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Átnevezve</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Áthelyezve</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Könyvtár hozzáadva</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Könyvtár eltávolítva</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Könyvtár átnevezve</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Könyvtár áthelyezve</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>és további %1</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fájl</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>könyvtár</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Könyvtár visszaállítva erre az állapotra:</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>A(z) „%1” fájl visszaállítva erre az állapotra: %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Törölt könyvtár helyreállítva</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>A könyvtár neve vagy leírása módosult</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Automatikus egyesítés a(z) %1 rendszer által</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Könyvtár létrehozva</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Könyvtár átnevezve</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Könyvtár törölve</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Könyvtár visszaállítva</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>A(z) %1 napnál régebbi elemek eltávolítva a kukából</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Minden elem eltávolítva a kukából</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Piszkozat közzétéve</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Piszkozat létrehozva</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Fájl létrehozva</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Fájl átnevezve</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Piszkozat törölve</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Fájl törölve</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Fájl visszaállítva</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Fájl áthelyezve</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Fájl frissítve</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Mappa létrehozva</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Mappa átnevezve</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Mappa törölve</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Mappa visszaállítva</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Mappa áthelyezve</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-dokumentum</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Képfájl</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Szöveges dokumentum</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Hangfájl</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Videofájl</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-dokumentum</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>PowerPoint-dokumentum</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Excel-dokumentum</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumentum</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Csak olvasható mappa</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>A fájlt egy másik alkalmazás zárolta</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>A mappát egy másik alkalmazás zárolta</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>A fájlt egy másik felhasználó zárolta</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Érvénytelen elérési út</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Hiba indexeléskor</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Az elérési út szóközre vagy pontra végződik</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Az elérési út érvénytelen karaktereket tartalmaz, például &apos;|&apos; vagy &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>A fájl módosítását a mappa jogosultsági beállítása elutasította</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>A szinkronizálást a „csak felhőben” jogosultsági beállítás elutasította</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Fájl létrehozása vagy módosítása írásvédett könyvtárban vagy mappában</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Hozzáférés megtagadva a kiszolgálón</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Nincs írási jogosultsága a könyvtárhoz</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>A tárhelykvóta megtelt</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Hálózati hiba</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>A proxy címe nem oldható fel</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>A kiszolgáló címe nem oldható fel</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Nem lehet kapcsolódni a kiszolgálóhoz</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Nem hozható létre biztonságos kapcsolat. Ellenőrizze a kiszolgáló SSL-tanúsítványát</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Az adatátvitel megszakadt. Ellenőrizze a hálózatot vagy a tűzfalat</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Az adatátvitel túllépte az időkorlátot. Ellenőrizze a hálózatot vagy a tűzfalat</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Kezeletlen HTTP-átirányítás a kiszolgálótól. Ellenőrizze a kiszolgáló beállításait</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Kiszolgálóhiba</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>A kliens belső adatai sérültek. Próbálja újraszinkronizálni a könyvtárat</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Nem írhatók adatok a kliensen. Ellenőrizze a lemezterületet vagy a mappa jogosultságait</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>A könyvtár törölve lett a kiszolgálón</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>A könyvtár sérült a kiszolgálón</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nincs elég memória</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>A fájl egyidejűleg módosult. A fájl ütközési fájlként lett mentve</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Egy mappa, amely még fel nem töltött fájlokat tartalmazhat, a nimbrel-recycle-bin mappába került.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>A fájl elérési útja a Windows által nem támogatott szimbólumokat tartalmaz</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>A könyvtár nem szinkronizálható, mert túl sok fájlt tartalmaz.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Várakozás a fájlok törlésének megerősítésére</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>A fájlszám-korlát miatt nem tölthetők fel fájlok ebbe a könyvtárba.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>A fájl nem tölthető le. Ellenőrizze a lemezterületet vagy a mappa jogosultságait</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>A fájlblokkok nem tölthetők fel. Ellenőrizze a hálózatot vagy a tűzfalat</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Az elérési út csak kis- és nagybetűben tér el egy meglévő fájltól vagy mappától. Nem töltődik le</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>A szinkronizálás a kijelentkezés miatt leállt. Szükség esetén szinkronizálja újra a könyvtárat</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>A titkosítási kulcs sérült. Hozzon létre új könyvtárat, és töltse fel újra a fájlokat</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>A helyi mappa változásai nem figyelhetők. Ellenőrizze a Linux inotify-korlátait vagy a kizárási szabályokat</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>A fájlt egy másik alkalmazás zárolta. A részletekért kattintson a jobb gombbal, és válassza a „Szinkronizálási hibák megjelenítése” lehetőséget</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Hiba indexeléskor. A részletekért kattintson a jobb gombbal, és válassza a „Szinkronizálási hibák megjelenítése” lehetőséget</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Az elérési út szóközre vagy pontra végződik. A részletekért kattintson a jobb gombbal, és válassza a „Szinkronizálási hibák megjelenítése” lehetőséget</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Az elérési út érvénytelen karaktereket tartalmaz, például &apos;|&apos; vagy &apos;:&apos;. A részletekért kattintson a jobb gombbal, és válassza a „Szinkronizálási hibák megjelenítése” lehetőséget</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Fájl létrehozása vagy módosítása írásvédett könyvtárban vagy mappában. A részletekért kattintson a jobb gombbal, és válassza a „Szinkronizálási hibák megjelenítése” lehetőséget</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Egy mappa, amely még fel nem töltött fájlokat tartalmazhat, a nimbrel-recycle-bin mappába került. A részletekért kattintson a jobb gombbal, és válassza a „Szinkronizálási hibák megjelenítése” lehetőséget</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>A fájl elérési útja a Windows által nem támogatott szimbólumokat tartalmaz. A részletekért kattintson a jobb gombbal, és válassza a „Szinkronizálási hibák megjelenítése” lehetőséget</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>A fájl nem tölthető le. Ellenőrizze a lemezterületet vagy a mappa jogosultságait. A részletekért kattintson a jobb gombbal, és válassza a „Szinkronizálási hibák megjelenítése” lehetőséget</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Az elérési út csak kis- és nagybetűben tér el egy meglévő fájltól vagy mappától. Nem töltődik le. A részletekért kattintson a jobb gombbal, és válassza a „Szinkronizálási hibák megjelenítése” lehetőséget</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Az imént</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 napja</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 perce</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 órája</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>A feltöltött fájl meghaladja a méretkorlátot</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Belső kiszolgálóhiba</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>feladat megszakítva</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>A kapcsolat lezárult</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Művelet megszakítva</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Érvénytelen karakterek a fájl elérési útjában</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>függőben</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>érvénytelen elérési út vagy könyvtárazonosító.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>nincs jogosultsága feltöltési hivatkozás létrehozásához</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>nincs jogosultsága belső hivatkozás létrehozásához</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>a fájl, a mappa vagy a könyvtár nem található.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>belső kiszolgálóhiba</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>ismeretlen hiba</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>a másolás sikertelen</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>A hitelesítés lejárt</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Jogosultsági hiba!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>A fájl nem létezik</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>A fájlméret meghaladja a korlátot</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>A fájlok száma meghaladja a korlátot</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>A(z) „%1” fájl
feltöltése sikertelen.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>A fájlt %1 zárolta, próbálja újra később</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Sikertelen feltöltés: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Sikeres feltöltés</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>A(z) „%1” fájl
sikeresen feltöltve.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>%1 átnevezése erre:</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n napja</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n perce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n órája</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>A(z) „%1” fájl
feltöltődik, amint újra bejelentkezik.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>A helyi másolat megmaradt</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>A(z) „%1” egy korábbi helyi másolata „%2” néven megmaradt a helyi gyorsítótár mappájában</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Fiók eltávolítva</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>A(z) „%1” fájl
nem lett feltöltve: a fiókja el lett távolítva. A módosított fájl a helyi gyorsítótár mappájában marad.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Függőben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 letöltése</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 feltöltése</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>A(z) „%1” fájl feltöltése sikertelen. Újrapróbálja?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Feltöltés újrapróbálása</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Helyi verzió törlése</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Helyi verzió mentése másként...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Mentés másként...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>%1 letöltési hivatkozás &amp;generálása</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>%1 feltöltési hivatkozás &amp;generálása</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>%1 &amp;belső hivatkozás generálása</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Megosztás felhasználóval</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Megosztás csoporttal</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Máso&amp;lás</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Beilles&amp;ztés</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>Zár&amp;olás</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Átnevezés</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>Letöltés megsz&amp;akítása</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>A mappa &amp;szinkronizálása</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Helyi gyorsítótármappa megnyitása</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Ez a funkció csak a pro verzióban érhető el
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>Zárolás &amp;feloldása</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>Me&amp;ntés ide...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Csak olvasható fájlok nem távolíthatók el</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Csak olvasható fájlok nem vághatók ki</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>A fájl nem létezik</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Tulajdonos:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Utolsó módosítás:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Méret:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Helyi elérési út:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Állapot:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Szinkronizálási időköz:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>„%1” könyvtár</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Ez a könyvtár még nincs letöltve</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Hiba: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>másodpercenként</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>%n másodpercenként</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>A(z) „%1” fájl nem nyitható meg a nem létező „%2” könyvtárból</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Nemrég frissített</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Saját könyvtárak</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Velem megosztott</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Mindenkivel megosztott</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Csoportokkal megosztott</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Szinkronizált könyvtárak</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>szinkronizálás előkészítése</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>&amp;Részletek megjelenítése</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>A könyvtár részleteinek megjelenítése</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>A könyvtár &amp;szinkronizálása</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>A könyvtár szinkronizálása</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Szinkronizálás &amp;most</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>A könyvtár azonnali szinkronizálása</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Letöltés megszakítása</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>A könyvtár letöltésének megszakítása</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>&amp;Helyi mappa megnyitása</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>helyi mappa megnyitása</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>Szinkronizálás megs&amp;züntetése</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>a könyvtár szinkronizálásának megszüntetése</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Automatikus szinkronizálás bekapcsolása</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>Megtekintés a &amp;felhőben</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>a könyvtár megtekintése a talvon oldalon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Megosztás felhasználóval</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>A könyvtár megosztása egy felhasználóval</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Megosztás csoporttal</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>A könyvtár megosztása egy csoporttal</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Megnyitás a felhő fájl&amp;böngészőben</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>a könyvtár megnyitása a beépített felhő-fájlböngészőben</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>&amp;Kilépés a megosztásból</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>kilépés a megosztásból</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>Könyvtár ú&amp;jraszinkronizálása</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>a könyvtár szinkronizálásának megszüntetése és újraszinkronizálása</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Szinkronizálási &amp;időköz beállítása</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>a könyvtár szinkronizálási időközének beállítása</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Szinkronizálási hibák megjelenítése</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Szinkronizálási hibák elvetése</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>A könyvtár szinkronizálási hibáinak figyelmen kívül hagyása</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Automatikus szinkronizálás kikapcsolása</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Biztosan kilép a(z) „%1” megosztásból?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>A megosztásból való kilépés sikertelen</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Biztosan megszünteti a(z) „%1” könyvtár szinkronizálását?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>A(z) „%1” könyvtár szinkronizálása nem szüntethető meg</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>A feladat nem szakítható meg:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>A letöltés megszakadt</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Biztosan újraszinkronizálja a(z) „%1” könyvtárat?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Szinkronizálási időköz (másodperc):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>A(z) „%1” könyvtár szinkronizálási időközének beállítása</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Nincs jogosultsága feltölteni ebbe a mappába</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>A(z) „%1” fájl nem írható felül önmagával</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Biztosan felülírja a(z) „%1” fájlt?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>A fájl feltöltése sikertelen: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>A(z) „%1” fájl nem törölhető</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Nemrég frissített</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>próbálja újra</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>A könyvtárak nem kérhetők le&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Keresés a könyvtárakban</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Megjelenítés a &amp;mappában</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Megjelenítés a mappában</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Keresés a fájlokban</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>próbálja újra</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>A keresés sikertelen&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Kiszolgálók kapcsolati állapota</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>csatlakoztatva</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>nincs csatlakoztatva</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Adja meg a könyvtár jelszavát</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Adja meg a(z) %1 könyvtár jelszavát</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Hibás jelszó</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Főablak elrejtése indításkor</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Értesítés a könyvtárak szinkronizálásakor</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>MS Office/LibreOffice ideiglenes fájlok szinkronizálása</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>A(z) %1 automatikus indítása bejelentkezés után</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>A(z) %1 ikon elrejtése a Dockból</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>FinderSync bővítmény engedélyezése</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>A Windowszal nem kompatibilis útvonalakról szóló üzenet elrejtése</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Szimbolikus hivatkozások kihagyása</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Letöltési sebességkorlát (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Feltöltési sebességkorlát (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Alapvető</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Könyvtár szinkronizálását ne szüntesse meg automatikusan</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Ne szüntesse meg automatikusan a könyvtár szinkronizálását, ha a helyi mappája törlődött vagy más okból elérhetetlen.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Ne szüntesse meg a szinkronizálást, ha a könyvtár nincs a kiszolgálón</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Ne szüntesse meg automatikusan a könyvtár szinkronizálását, ha a kiszolgálón nem található</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Ne ellenőrizze a kiszolgáló tanúsítványát HTTPS-szinkronizáláskor</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Megerősítés kérése ennél több fájl törlése előtt:</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Speciális</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Nyelv (újraindítás szükséges)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Proxy típusa:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Gazdagép:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>A proxykiszolgáló jelszót kér</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Rendszer --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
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
        <translation>Rendszerproxy</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>A proxy címe nem lehet üres</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>A proxy portja hibás</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>A proxy felhasználóneve nem lehet üres</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>A proxy jelszava nem lehet üres</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Megváltoztatta a nyelvet. Újraindítja az alkalmazáshoz?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Olvasás és írás</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Csak olvasás</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Megosztás megszüntetése</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Csak olvasás</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Olvasás és írás</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Kattintson a szerkesztéshez</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Létrehozta: %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Jogosultság</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Az előző művelet még folyamatban van</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Megosztási hivatkozás</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Jelszó megjelenítése</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Érvényesség (nap)</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Megosztási hivatkozás:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Közvetlen letöltés</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Hivatkozás létrehozása</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>A megosztási hivatkozás nem hozható létre: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Egyszeri bejelentkezés</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Nem megbízható kapcsolat</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Választás megjegyzése</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>A(z) %1 érvénytelen biztonsági tanúsítványt használ. Lehet, hogy a kapcsolat nem biztonságos. Folytatja?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>Az RSA-kulcs jelenlegi ujjlenyomata: %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>Az RSA-kulcs előző ujjlenyomata: %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Megnyitás</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>A fájl megnyitása</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Megtekintés a &amp;weben</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>a fájl megtekintése a webhelyen</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>próbálja újra</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>A csillagozott fájlok nem kérhetők le&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Még nincsenek csillagozott fájljai.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Fájlszinkronizálási hibák</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Nincsenek szinkronizálási hibák.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>A szinkronizálási hibák leírása</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Dupla kattintással megnyithatja a könyvtárat</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Könyvtár</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Elérési út</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>törlés</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>A szinkronizálási hiba nem törölhető</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Kétlépcsős hitelesítés</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Adja meg a kétlépcsős hitelesítés kódját</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Az eszköz megjegyzése</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Adja meg a kétlépcsős hitelesítés kódját</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>A(z) %1 eltávolítása</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Eltávolítja a(z) %1 fiókadatait?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Fiókadatok eltávolítása...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Feltöltési hivatkozás</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Feltöltési hivatkozás:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
