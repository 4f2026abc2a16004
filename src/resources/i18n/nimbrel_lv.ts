<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>Fails “%1” nepastāv mapē “%2”</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Nevar lejupielādēt vienumu “%1”</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 neatrada lietotni faila %2 atvēršanai</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Par programmu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;%1 klients %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>neizdevās atvērt kontu datubāzi</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Neizdevās noņemt lokālo bibliotēku sinhronizācijas marķierus: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Autorizācijas derīgums beidzies, piesakieties vēlreiz</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Neizdevās iegūt no servera bibliotēku sinhronizācijas informāciju: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Konta iestatījumi</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Servera adrese</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pasts</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Ievadiet servera adresi</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 nav derīga servera adrese</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Neizdevās saglabāt konta informāciju</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Neizdevās saglabāt izmaiņas: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Konta informācija atjaunināta</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>Konts</translation>
    </message>
    <message>
        <source>email</source>
        <translation>e-pasts</translation>
    </message>
    <message>
        <source>server</source>
        <translation>serveris</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>iestatījumi</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>kārtot</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>atsvaidzināt</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Kārtot bibliotēkas pēc</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Izmaiņu laika</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Bibliotēkas nosaukuma</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>nav pieteicies</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Izvēlēties</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Konta iestatījumi</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Atteikties</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Pieteikties</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Pievienot kontu</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>noklikšķiniet, lai atvērtu tīmekļa vietni</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>pro versija</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Nav konta</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Vai tiešām noņemt kontu %1?&lt;br&gt;&lt;br&gt;Konts tiks noņemts tikai no šī datora kopā ar visiem sinhronizācijas iestatījumiem. Konts serverī netiks ietekmēts.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Neizdevās pārtraukt šī konta bibliotēku sinhronizāciju: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Failu aktivitātes pieejamas tikai %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>mēģiniet vēlreiz</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Neizdevās iegūt aktivitātes. %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Neizdevās izveidot avatāru mapi</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>neizdevās atvērt sertifikātu datubāzi</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Pārbauda atļaujas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>inicializē...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>pārbauda servera informāciju...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Lejupielādē failu sarakstu...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Lejupielādē failus...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gatavs</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Atceļ</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Atcelts</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>savienojas ar serveri...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>indeksē failus...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Izveido mapi...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Apvieno failu izmaiņas...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>minimizēt</translation>
    </message>
    <message>
        <source>close</source>
        <translation>aizvērt</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Izvēlēties</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>vai ievelciet mapi sinhronizēšanai</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizēt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>pašreizējais lejupielādes ātrums</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>pašreizējais augšupielādes ātrums</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotēkas</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Ar zvaigznīti</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitātes</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Izvēlieties mapi sinhronizēšanai</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>visi serveri savienoti</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>neviens serveris nav savienots</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>daži serveri nav savienoti</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>Mapes %1 ceļš ir par garu, lai glabātu %2 datus. Izvēlieties mapi ar īsāku ceļu.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Kļūda, veidojot dovel konfigurāciju</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Nevar izveidot priekškonfigurācijas mapi “%1”</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>neizdevās ierakstīt %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>neizdevās nolasīt %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Izveidot bibliotēku</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ceļš:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Izvēlēties</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nosaukums:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>šifrēta</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Drošības nolūkā šifrētas bibliotēkas parole netiek glabāta serverī. Ja to aizmirsīsiet, to nevarēs atgūt.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parole:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Parole atkārtoti:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Izvēlieties direktoriju</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Izvēlieties direktoriju sinhronizēšanai</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Mape %1 nepastāv</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Ievadiet nosaukumu</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Ievadiet paroli</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Paroles nesakrīt</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nezināma kļūda</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Izveido...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Bibliotēku ar šifrēšanas versiju zem 2 nevar izveidot</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Neizdevās ģenerēt šīs bibliotēkas šifrēšanas atslēgu</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Neizdevās pievienot lejupielādes uzdevumu:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Neizdevās izveidot bibliotēku serverī:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>Neizdevās inicializēt %1 klientu</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 negaidīti beidza darbu</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Notiek cita kopēšanas vai pārvietošanas darbība. Lūdzu, uzgaidiet, līdz tā beidzas.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>Ceļš “%1” konfliktē ar sistēmas ceļu</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>Ceļš “%1” konfliktē ar esošu bibliotēku</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>Bibliotēkas nosaukumā ir nederīgas rakstzīmes, piemēram, &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Sinhronizēt mapi “%1”</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Sinhronizēt bibliotēku “%1”</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Sinhronizēt šo mapi uz:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Sinhronizēt šo bibliotēku uz:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>izvēlēties...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Šīs bibliotēkas parole:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>izveidot jaunu sinhronizācijas mapi</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Sinhronizēt ar šo esošo mapi:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>sinhronizēt ar esošu mapi</translation>
    </message>
    <message>
        <source>or</source>
        <translation>vai</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Izvēlieties mapi</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Izvēlieties mapi sinhronizēšanai.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Jūsu organizācija neatļauj novietot bibliotēku ārpus mapes %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Ievadiet paroli</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Mape nepastāv</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Konflikts ar esošo failu “%1”, izvēlieties citu mapi.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Konflikts ar esošo bibliotēku “%1”, izvēlieties citu mapi.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>Mape “%1” jau pastāv. Vai tiešām sinhronizēt ar to (saturs tiks apvienots)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Noklikšķiniet uz Nē, lai sinhronizētu ar jaunu mapi</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Neizdevās atrast citu mapes nosaukumu</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Neizdevās pievienot lejupielādes uzdevumu:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Neizdevās iegūt bibliotēkas lejupielādes informāciju:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Izmaiņu detaļas</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Atvērt</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Atvērt &amp;vecākmapi</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Mākoņa failu pārlūks</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atpakaļ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Uz priekšu</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Sākums</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Meklēt failus</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Augšupielādēt failus</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Augšupielādēt mapi</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Izveidot mapi</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>Jums nav atļaujas augšupielādēt failus šajā bibliotēkā</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atsvaidzināt</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>mēģiniet vēlreiz</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Neizdevās iegūt failu informāciju&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Jums nav atļaujas augšupielādēt šajā mapē</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mapes nosaukums</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Nederīgs mapes nosaukums!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>Nosaukums “%1” jau ir aizņemts.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Neizdevās izveidot mapi</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Neizdevās bloķēt failu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Pārdēvēt</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Neizdevās pārdēvēt</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Vai tiešām dzēst mapi “%1”?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Vai tiešām dzēst failu “%1”?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Vai tiešām dzēst šos vienumus?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Neizdevās dzēst</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Koplietošana neizdevās</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Neizdevās iegūt augšupielādes saites informāciju failam “%1”</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Neizdevās iegūt saiti</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Failus nevar ielīmēt tajā pašā mapē</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Mapi nevar ielīmēt tās apakšmapē</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopēšana neizdevās</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Pārvietošana neizdevās</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Neizdevās izveidot bibliotēku!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorizācijas derīgums beidzies</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Atļauju kļūda!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Bibliotēka/mape nav atrasta.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Fails nepastāv</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Faila izmērs pārsniedz ierobežojumu</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Failu skaits pārsniedz ierobežojumu</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>Fails “%1” vēl nav sinhronizēts</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Nevar atvērt failu “%1”: tā ceļš ved ārpus bibliotēkas mapes</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Neizdevās lejupielādēt failu: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>Fails “%1” tiek lejupielādēts, lūdzu, mēģiniet vēlreiz vēlāk</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Nevar noņemt failu “%1”</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Ievadiet faila nosaukumu, kurā saglabāt...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Ievadiet tās mapes ceļu, kurā vēlaties saglabāt...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Vai pārrakstīt esošo failu “%1”?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Izvēlieties augšupielādējamo failu</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Izvēlieties augšupielādējamo mapi</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>Fails %1 jau pastāv.&lt;br/&gt;Vai to pārrakstīt?&lt;br/&gt;&lt;small&gt;(Izvēlieties “Nē”, lai augšupielādētu ar citu nosaukumu).&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Izvēlieties failu, ar kuru atjaunināt %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Neizdevās augšupielādēt failu %1: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Neizdevās saglabāt failu “%1”</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Nevar vēlreiz augšupielādēt failu “%1”: tā lokālā versija tiek aizstāta, lūdzu, mēģiniet vēlreiz vēlāk</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Nevar izveidot kešatmiņas mapi</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Nevar atvērt kešatmiņas mapi</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 vienums</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n vienums</numerusform>
            <numerusform>%n vienumi</numerusform>
            <numerusform>%n vienumu</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Failu “%1” nevar saglabāt paša klienta datu mapē, lūdzu, izvēlieties citu mapi</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Pēdējās izmaiņas</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Izmērs</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Rādīt &amp;mapē</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Rādīt mapē</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>neizdevās atvērt failu kešatmiņas datubāzi</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Nav atļaujas izveidot koplietošanas saiti</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Neizdevās iegūt koplietošanas saiti: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Neizdevās iegūt iekšējo saiti: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>Failu “%1” ir bloķējis %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Neizdevās iegūt faila “%1” bloķēšanas informāciju</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Neizdevās iegūt augšupielādes saiti failam “%1”: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>Lokālā kopija lejupielādes laikā tika mainīta un tika saglabāta</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Neizdevās izveidot mapes</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Neizdevās izveidot pagaidu failus</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Nederīgas rakstzīmes faila ceļā</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Neizdevās ierakstīt failu diskā</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Neizdevās noņemt lejupielādētā faila vecāko versiju</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Neizdevās pārvietot failu</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>%1 inicializācija</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Izvēlēties...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Mape %1 nepastāv</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Neizdevās izveidot mapi %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>Inicializācija nav pabeigta. Tomēr iziet?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Izvēlēties mapi</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tālāk</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Izvēlēties %1 mapi</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Izvēlieties mapi. Tajā tiks izveidota apakšmape %1. Lejupielādētās bibliotēkas pēc noklusējuma tiks saglabātas tur.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Izvēlieties direktoriju</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Lejupielādēt noklusējuma bibliotēku</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Izlaist</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Darbināt fonā</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atvērt</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Pabeigt</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 kārto failus bibliotēkās.
Vai lejupielādēt jūsu noklusējuma bibliotēku?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Pārbauda jūsu noklusējuma bibliotēku...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Neizdevās izveidot noklusējuma bibliotēku:

Nepieciešama servera versija 2.1 vai jaunāka.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Neizdevās iegūt noklusējuma bibliotēku:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Izveido noklusējuma bibliotēku...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Neizdevās izveidot noklusējuma bibliotēku:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Neizdevās lejupielādēt noklusējuma bibliotēku:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Lejupielādē noklusējuma bibliotēku...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Neizdevās lejupielādēt noklusējuma bibliotēku:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Kļūda, lejupielādējot noklusējuma bibliotēku: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>Noklusējuma bibliotēka ir lejupielādēta.
Noklikšķiniet uz pogas “Atvērt”, lai to apskatītu.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>neizdevās atvērt sinhronizācijas kļūdu datubāzi</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>ielādēt vairāk</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>sinhronizēta</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>indeksē failus</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>sagatavo sinhronizāciju</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>lejupielādē</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>augšupielādē</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>apvieno</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>gaida sinhronizāciju</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>serveris nav savienots</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>autentificējas serverī</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>automātiskā sinhronizācija ir izslēgta</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nezināma kļūda</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nezināms</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Neizdevās augšupielādēt žurnālfailus</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Augšupielādēt žurnālfailus</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Žurnālfaili augšupielādēti</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorizācijas derīgums beidzies</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Bibliotēka/mape nav atrasta.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Atļauju kļūda!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Neizdevās augšupielādēt žurnālfailus: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Saspiež</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 no %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Pievienot kontu</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Piemēram: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>vai %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automātiska pieteikšanās</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Datora nosaukums:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>piem., Jāņa klēpjdators</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveris:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>E-pasts / lietotājvārds:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parole:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Vienotā pieteikšanās</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Pieteikties</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Pieteikties vēlreiz</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Ievadiet servera adresi</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 nav derīga servera adrese</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Ievadiet lietotājvārdu</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Ievadiet paroli</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Ievadiet datora nosaukumu</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Piesakās...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Tīkla kļūda:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Servera iekšēja kļūda</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Pārāk bieži pieteikšanās mēģinājumi, uzgaidiet minūti</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Nepareizs e-pasts vai parole</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Pieteikšanās neizdevās</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Pieteikšanās neizdevās: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>%1 servera adrese</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>Servera adrese nedrīkst būt tukša</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 nav derīga servera adrese. Tai jāsākas ar &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Neizdevās iegūt servera informāciju. Pārbaudiet servera adresi.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>Neizdevās iegūt klienta SSO saiti.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>SSO pieteikšanās neizdevās.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>Neizdevās iegūt klienta SSO stāvokli.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Jūs esat atteicies. </translation>
    </message>
    <message>
        <source>login</source>
        <translation>Pieteikties</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Pievienot kontu</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Neizdevās sinhronizēt failu %1
Failu ir bloķējusi cita lietotne. Tas tiks atjaunināts, kad aizvērsiet šo lietotni.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Neizdevās sinhronizēt mapi %1
Kādu failu šajā mapē ir bloķējusi cita lietotne. Mape tiks atjaunināta, kad aizvērsiet šo lietotni.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Neizdevās sinhronizēt failu %1
Failu ir bloķējis cits lietotājs. Šī faila izmaiņas netiek augšupielādētas.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>Neizdevās sinhronizēt %1
Ceļā ir nederīgas rakstzīmes. Tas netiek sinhronizēts uz šo datoru.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Neizdevās indeksēt failu %1
Pārbaudiet faila atļaujas un brīvo vietu diskā.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>Neizdevās sinhronizēt %1
Ceļš beidzas ar atstarpi vai punktu, un to nevar izveidot operētājsistēmā Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>Faila %1 izmaiņas noraida mapes atļauju iestatījums.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Sinhronizāciju noraida atļauja “tikai mākonī” %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Izmaiņas tikai lasāmajā bibliotēkā %1 netiks augšupielādētas.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Vienlaicīgas faila izmaiņas. Fails %1 saglabāts kā konflikta fails</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>Mape %1 pārvietota uz mapi nimbrel-recycle-bin, jo tajā ir vēl neaugšupielādēti faili.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>Ceļā %1 ir simboli, ko Windows neatbalsta.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Bibliotēku nevar sinhronizēt, jo tajā ir pārāk daudz failu.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Gaida apstiprinājumu failu dzēšanai</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Šajā bibliotēkā nevar augšupielādēt failus failu skaita ierobežojuma dēļ.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Neizdevās lejupielādēt failu %1. Pārbaudiet vietu diskā vai mapes atļaujas</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Ceļš atšķiras no esoša faila vai mapes tikai ar burtu reģistru. Tas netiks lejupielādēts</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>Bibliotēkas %1 mape ir noņemta vai pārvietota. Bibliotēkas sinhronizācija pārtraukta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>“%1” ir sinhronizēta</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Faili augšupielādēti uz “%1”</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>Izdzēsts “%1” un vēl citi faili (%2).</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Vai dzēst failus bibliotēkā “%1”?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Brīdinājums:&lt;/b&gt; šī servera SSL sertifikāts nav uzticams. Tomēr turpināt?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>Serveris laikā nepabeidza atbildi</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Neizdevās inicializēt žurnālu: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>nav piekļuves %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>nepareizs klienta ID</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>neizdevās nolasīt %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>neizdevās saglabāt klienta ID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopēt starpliktuvē</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>%1 iekšējā saite</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>%1 iekšējā saite:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>%1 darbvirsmas piekļuves saite:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
</context>
<context>
    <name>NimbrelRpcClient</name>
    <message>
        <source>internal error: failed to connect to daemon</source>
        <translation>iekšēja kļūda: neizdevās savienoties ar pakalpojumu</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>augšupielādē failu sarakstu</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nezināma kļūda</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Izslēgt automātisko sinhronizāciju</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Ieslēgt automātisko sinhronizāciju</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Rādīt galveno logu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Atvērt %1 &amp;mapi</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>atvērt %1 mapi</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Atvērt ž&amp;urnālu mapi</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>atvērt %1 žurnālu mapi</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Rādīt failu sinhronizācijas kļūdas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>P&amp;ar programmu</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Rādīt informāciju par lietotni</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>Tiešsaistes &amp;palīdzība</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>atvērt %1 tiešsaistes palīdzību</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fails</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>automātiskā sinhronizācija ir izslēgta</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>daži serveri nav savienoti</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>ir sinhronizācijas kļūdas</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Augšupielādē</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Lejupielādē</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Rādīt</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Koplietot ar:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Koplietot</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Atļauja:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lasīt un rakstīt</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Tikai lasīt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Koplietot %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Ievadiet grupas nosaukumu</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Ievadiet lietotājvārdu vai e-pasta adresi</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Neizdevās iegūt jūsu grupu un kontaktu informāciju</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Neizdevās iegūt mapes koplietošanas informāciju</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Ievadiet grupas nosaukumu</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Ievadiet lietotājvārdu</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Nav grupas ar nosaukumu “%1”</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Jau koplietots ar grupu %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Jau koplietots ar lietotāju %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Iepriekšējā darbība vēl notiek</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Koplietošana neizdevās: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Atjaunināts</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Noņemts</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>bloķējis %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Pēdējās izmaiņas</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Mainīja</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>%1 klients jau darbojas</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Tīkla kļūda: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Krātuves kvota ir izsmelta</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Atļauja liegta</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Servera kļūda</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>SSL kļūda</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Pievienots</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Pievienots vai mainīts</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Dzēsts</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Noņemts</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Mainīts</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Pārdēvēts</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Pārvietots</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Pievienota direktorija</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Noņemta direktorija</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Pārdēvēta direktorija</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Pārvietota direktorija</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>un vēl %1</translation>
    </message>
    <message>
        <source>files</source>
        <translation>faili</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>direktorijas</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Bibliotēka atjaunota stāvoklī uz</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Fails “%1” atjaunots stāvoklī uz %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Atgūta dzēsta direktorija</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Mainīts bibliotēkas nosaukums vai apraksts</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Automātiska apvienošana, ko veica %1 sistēma</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Izveidota bibliotēka</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Pārdēvēta bibliotēka</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Dzēsta bibliotēka</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Atjaunota bibliotēka</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>No atkritnes noņemti vienumi, kas vecāki par %1 dienām</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>No atkritnes noņemti visi vienumi</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Publicēts melnraksts</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Izveidots melnraksts</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Izveidots fails</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Pārdēvēts fails</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Dzēsts melnraksts</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Dzēsts fails</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Atjaunots fails</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Pārvietots fails</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Atjaunināts fails</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Izveidota mape</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Pārdēvēta mape</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Dzēsta mape</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Atjaunota mape</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Pārvietota mape</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF dokuments</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Attēla fails</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Teksta dokuments</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Audio fails</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Video fails</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word dokuments</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>PowerPoint dokuments</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Excel dokuments</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokuments</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Tikai lasāma mape</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mape</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Failu ir bloķējusi cita lietotne</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>Mapi ir bloķējusi cita lietotne</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Failu ir bloķējis cits lietotājs</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Ceļš nav derīgs</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Kļūda indeksējot</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Ceļš beidzas ar atstarpi vai punktu</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Ceļā ir nederīgas rakstzīmes, piemēram, &apos;|&apos; vai &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Faila izmaiņas noraida mapes atļauju iestatījums</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Sinhronizāciju noraida atļauja “tikai mākonī”</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Fails izveidots vai mainīts bibliotēkā vai mapē bez rakstīšanas tiesībām</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Atļauja serverī liegta</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Nav rakstīšanas atļaujas bibliotēkā</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Krātuves kvota ir pilna</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Tīkla kļūda</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Nevar atrisināt starpniekservera adresi</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Nevar atrisināt servera adresi</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Nevar savienoties ar serveri</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Neizdevās izveidot drošu savienojumu. Pārbaudiet servera SSL sertifikātu</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Datu pārsūtīšana pārtraukta. Pārbaudiet tīklu vai ugunsmūri</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Datu pārsūtīšanai beidzās laiks. Pārbaudiet tīklu vai ugunsmūri</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Neapstrādāta HTTP pāradresācija no servera. Pārbaudiet servera konfigurāciju</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Servera kļūda</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Klienta iekšējie dati ir bojāti. Mēģiniet bibliotēku sinhronizēt vēlreiz</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Neizdevās ierakstīt datus klientā. Pārbaudiet vietu diskā vai mapes atļaujas</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Bibliotēka serverī ir dzēsta</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Bibliotēka serverī ir bojāta</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nepietiek atmiņas</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Vienlaicīgas faila izmaiņas. Fails saglabāts kā konflikta fails</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nezināma kļūda</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Mape, kurā var būt vēl neaugšupielādēti faili, pārvietota uz mapi nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Faila ceļā ir simboli, ko Windows neatbalsta</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Bibliotēku nevar sinhronizēt, jo tajā ir pārāk daudz failu.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Gaida apstiprinājumu failu dzēšanai</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Šajā bibliotēkā nevar augšupielādēt failus failu skaita ierobežojuma dēļ.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Neizdevās lejupielādēt failu. Pārbaudiet vietu diskā vai mapes atļaujas</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Neizdevās augšupielādēt faila blokus. Pārbaudiet tīklu vai ugunsmūri</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Ceļš atšķiras no esoša faila vai mapes tikai ar burtu reģistru. Tas netiks lejupielādēts</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>Sinhronizācija apturēta atteikšanās dēļ. Ja nepieciešams, sinhronizējiet bibliotēku vēlreiz</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>Šifrēšanas atslēga ir bojāta. Izveidojiet jaunu bibliotēku un augšupielādējiet failus vēlreiz</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Neizdevās sekot lokālās mapes izmaiņām. Pārbaudiet Linux inotify ierobežojumus vai ignorēšanas kārtulas</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Failu ir bloķējusi cita lietotne. Lai redzētu detaļas, ar peles labo pogu izvēlieties “Rādīt sinhronizācijas kļūdas”</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Kļūda indeksējot. Lai redzētu detaļas, ar peles labo pogu izvēlieties “Rādīt sinhronizācijas kļūdas”</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Ceļš beidzas ar atstarpi vai punktu. Lai redzētu detaļas, ar peles labo pogu izvēlieties “Rādīt sinhronizācijas kļūdas”</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Ceļā ir nederīgas rakstzīmes, piemēram, &apos;|&apos; vai &apos;:&apos;. Lai redzētu detaļas, ar peles labo pogu izvēlieties “Rādīt sinhronizācijas kļūdas”</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Fails izveidots vai mainīts bibliotēkā vai mapē bez rakstīšanas tiesībām. Lai redzētu detaļas, ar peles labo pogu izvēlieties “Rādīt sinhronizācijas kļūdas”</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Mape, kurā var būt vēl neaugšupielādēti faili, pārvietota uz mapi nimbrel-recycle-bin. Lai redzētu detaļas, ar peles labo pogu izvēlieties “Rādīt sinhronizācijas kļūdas”</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Faila ceļā ir simboli, ko Windows neatbalsta. Lai redzētu detaļas, ar peles labo pogu izvēlieties “Rādīt sinhronizācijas kļūdas”</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Neizdevās lejupielādēt failu. Pārbaudiet vietu diskā vai mapes atļaujas. Lai redzētu detaļas, ar peles labo pogu izvēlieties “Rādīt sinhronizācijas kļūdas”</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Ceļš atšķiras no esoša faila vai mapes tikai ar burtu reģistru. Tas netiks lejupielādēts. Lai redzētu detaļas, ar peles labo pogu izvēlieties “Rādīt sinhronizācijas kļūdas”</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Tikko</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>Pirms 1 dienas</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>Pirms 1 minūtes</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>Pirms 1 stundas</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Augšupielādētais fails pārsniedz izmēra ierobežojumu</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Servera iekšēja kļūda</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>uzdevums atcelts</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Savienojums slēgts</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Darbība atcelta</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Nederīgas rakstzīmes faila ceļā</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>gaida</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>nederīgs ceļš vai bibliotēkas ID.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>nav atļaujas izveidot augšupielādes saiti</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>nav atļaujas izveidot iekšējo saiti</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>fails, mape vai bibliotēka netika atrasta.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>servera iekšēja kļūda</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nezināma kļūda</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>kopēšana neizdevās</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorizācijas derīgums beidzies</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Atļauju kļūda!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Fails nepastāv</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Faila izmērs pārsniedz ierobežojumu</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Failu skaits pārsniedz ierobežojumu</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>Failu “%1”
neizdevās augšupielādēt.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Failu ir bloķējis %1, lūdzu, mēģiniet vēlreiz vēlāk</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Augšupielāde neizdevās: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Augšupielāde izdevās</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>Fails “%1”
veiksmīgi augšupielādēts.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Pārdēvēt %1 par</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>Pirms %n dienas</numerusform>
            <numerusform>Pirms %n dienām</numerusform>
            <numerusform>Pirms %n dienām</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>Pirms %n minūtes</numerusform>
            <numerusform>Pirms %n minūtēm</numerusform>
            <numerusform>Pirms %n minūtēm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>Pirms %n stundas</numerusform>
            <numerusform>Pirms %n stundām</numerusform>
            <numerusform>Pirms %n stundām</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>Fails “%1”
tiks augšupielādēts, tiklīdz jūs atkal pieteiksieties.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Lokālā kopija saglabāta</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Iepriekšējā “%1” lokālā kopija tika saglabāta kā “%2” lokālās kešatmiņas mapē</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Konts noņemts</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>Fails &quot;%1&quot;
netika augšupielādēts: tā konts tika noņemts. Mainītais fails paliek lokālās kešatmiņas mapē.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Gaida</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lejupielāde</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Augšupielāde</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Lejupielādē %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Augšupielādē %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 no %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Neizdevās augšupielādēt failu “%1”. Vai mēģināt vēlreiz?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Mēģināt vēlreiz</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Izlaist</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Pārtraukt</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Atkārtot augšupielādi</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Dzēst lokālo versiju</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Saglabāt lokālo versiju kā...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Saglabāt kā...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>&amp;Ģenerēt %1 lejupielādes saiti</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>&amp;Ģenerēt %1 augšupielādes saiti</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Ģenerēt %1 &amp;iekšējo saiti</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Koplietot ar lietotāju</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Koplietot ar grupu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Izgriez&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopēt</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ie&amp;līmēt</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Bloķēt</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Pārdēvēt</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Dzēst</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>&amp;Atcelt lejupielādi</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>&amp;Sinhronizēt šo mapi</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Atvērt lokālo kešatmiņas mapi</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Šī funkcija ir pieejama tikai pro versijā
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>Atbl&amp;oķēt</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>Saglabāt &amp;uz...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Nevar noņemt tikai lasāmus failus</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Nevar izgriezt tikai lasāmus failus</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Fails nepastāv</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nosaukums:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Īpašnieks:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Pēdējās izmaiņas:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Izmērs:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Lokālais ceļš:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Statuss:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Sinhronizācijas intervāls:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Bibliotēka “%1”</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Šī bibliotēka vēl nav lejupielādēta</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Kļūda: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>ik pēc sekundes</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>ik pēc %n sekundes</numerusform>
            <numerusform>ik pēc %n sekundēm</numerusform>
            <numerusform>ik pēc %n sekundēm</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Nevar atvērt failu “%1” no neesošas bibliotēkas “%2”</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Nesen atjauninātās</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Manas bibliotēkas</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Koplietotas ar mani</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Koplietotas ar visiem</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Koplietotas ar grupām</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Sinhronizētās bibliotēkas</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>sagatavo sinhronizāciju</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Rādīt &amp;detaļas</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Rādīt šīs bibliotēkas detaļas</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>&amp;Sinhronizēt šo bibliotēku</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Sinhronizēt šo bibliotēku</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Sinhronizēt &amp;tagad</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Sinhronizēt šo bibliotēku nekavējoties</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Atcelt lejupielādi</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Atcelt šīs bibliotēkas lejupielādi</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>Atvērt &amp;lokālo mapi</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>atvērt lokālo mapi</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>&amp;Pārtraukt sinhronizāciju</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>pārtraukt šīs bibliotēkas sinhronizāciju</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Ieslēgt automātisko sinhronizāciju</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>Skatīt &amp;mākonī</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>skatīt šo bibliotēku talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Koplietot ar lietotāju</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Koplietot šo bibliotēku ar lietotāju</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Koplietot ar grupu</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Koplietot šo bibliotēku ar grupu</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Atvērt mākoņa &amp;failu pārlūkā</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>atvērt šo bibliotēku iebūvētajā mākoņa failu pārlūkā</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>&amp;Iziet no koplietošanas</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>iziet no koplietošanas</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>Sinhronizēt &amp;vēlreiz</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>pārtraukt un no jauna sinhronizēt šo bibliotēku</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Iestatīt sinhronizācijas i&amp;ntervālu</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>iestatīt šīs bibliotēkas sinhronizācijas intervālu</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Rādīt sinhronizācijas kļūdas</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Atmest sinhronizācijas kļūdas</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Ignorēt šīs bibliotēkas sinhronizācijas kļūdas</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Izslēgt automātisko sinhronizāciju</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Vai tiešām iziet no koplietošanas “%1”?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Neizdevās iziet no koplietošanas</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Vai tiešām pārtraukt bibliotēkas “%1” sinhronizāciju?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Neizdevās pārtraukt bibliotēkas “%1” sinhronizāciju</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Neizdevās atcelt šo uzdevumu:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>Lejupielāde atcelta</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Vai tiešām sinhronizēt bibliotēku “%1” vēlreiz?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Sinhronizācijas intervāls (sekundēs):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Iestatīt bibliotēkas “%1” sinhronizācijas intervālu</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Jums nav atļaujas augšupielādēt šajā mapē</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Failu “%1” nevar pārrakstīt ar to pašu</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Vai tiešām pārrakstīt failu “%1”?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Neizdevās augšupielādēt failu: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Nevar dzēst failu “%1”</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Nesen atjauninātās</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>mēģiniet vēlreiz</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Neizdevās iegūt bibliotēku informāciju&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Meklēt bibliotēkās</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Rādīt &amp;mapē</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Rādīt mapē</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Meklēt failus</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>mēģiniet vēlreiz</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Meklēšana neizdevās&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Serveru savienojuma statuss</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>savienots</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>atvienots</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Ievadiet bibliotēkas paroli</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Ievadiet bibliotēkas %1 paroli</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Ievadiet paroli</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Nepareiza parole</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nezināma kļūda</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Slēpt galveno logu startējot</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Paziņot, kad bibliotēkas ir sinhronizētas</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Sinhronizēt MS Office/LibreOffice pagaidu failus</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Automātiski startēt %1 pēc pieteikšanās</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Slēpt %1 ikonu no Dock</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Ieslēgt FinderSync paplašinājumu</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Slēpt ziņojumu par ar Windows nesaderīgiem ceļiem</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Nesinhronizēt simboliskās saites</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Lejupielādes ierobežojums (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Augšupielādes ierobežojums (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Pamata</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Automātiski nepārtraukt bibliotēkas sinhronizāciju</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Automātiski nepārtraukt bibliotēkas sinhronizāciju, ja tās lokālā direktorija ir noņemta vai citu iemeslu dēļ nav pieejama.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Nepārtraukt sinhronizāciju, ja bibliotēkas serverī nav</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Automātiski nepārtraukt bibliotēkas sinhronizāciju, ja tā serverī nav atrasta</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Nepārbaudīt servera sertifikātu HTTPS sinhronizācijā</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Apstiprināt pirms vairāk failu dzēšanas nekā</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Papildu</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Valoda (nepieciešama restartēšana)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Starpniekservera tips:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Resursdators:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Ports:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Starpniekserveris pieprasa paroli</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Lietotājvārds:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parole:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Tīkls</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Sistēmas --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nav</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP starpniekserveris</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>SOCKS5 starpniekserveris</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>Sistēmas starpniekserveris</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>Starpniekservera adrese nedrīkst būt tukša</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>Starpniekservera ports nav pareizs</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>Starpniekservera lietotājvārds nedrīkst būt tukšs</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>Starpniekservera parole nedrīkst būt tukša</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Jūs mainījāt valodu. Restartēt, lai to lietotu?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Lasīt un rakstīt</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Tikai lasīt</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Noņemt koplietošanu</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Tikai lasīt</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Lasīt un rakstīt</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Noklikšķiniet, lai rediģētu</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Izveidoja %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Lietotājs</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Atļauja</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Iepriekšējā darbība vēl notiek</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Koplietošanas saite</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Rādīt paroli</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Derīguma dienas</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Koplietošanas saite:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Tieša lejupielāde</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopēt starpliktuvē</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Ģenerēt saiti</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Neizdevās ģenerēt koplietošanas saiti: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Vienotā pieteikšanās</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Neuzticams savienojums</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Atcerēties manu izvēli</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 izmanto nederīgu drošības sertifikātu. Savienojums var nebūt drošs. Vai turpināt?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>Pašreizējais RSA atslēgas pirkstu nospiedums ir %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>Iepriekšējais RSA atslēgas pirkstu nospiedums ir %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Atvērt</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Atvērt šo failu</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Skatīt &amp;tīmeklī</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>skatīt šo failu tīmekļa vietnē</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>mēģiniet vēlreiz</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Neizdevās iegūt failus ar zvaigznīti&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Jums vēl nav failu ar zvaigznīti.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Failu sinhronizācijas kļūdas</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Nav sinhronizācijas kļūdu.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Sinhronizācijas kļūdu apraksti</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Veiciet dubultklikšķi, lai atvērtu bibliotēku</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotēka</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ceļš</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kļūda</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laiks</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>dzēst</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Neizdevās dzēst sinhronizācijas kļūdu</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Divpakāpju autentifikācija</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Ievadiet divpakāpju autentifikācijas kodu</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Atcerēties šo ierīci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Ievadiet divpakāpju autentifikācijas kodu</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Atinstalēt %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Vai noņemt %1 konta informāciju?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Noņem konta informāciju...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Augšupielādes saite</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Augšupielādes saite:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopēt starpliktuvē</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
</context>
</TS>
