<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="is_IS">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>Skráin „%1“ er ekki til í „%2“</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Ekki tókst að sækja „%1“</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 fann ekkert forrit til að opna skrána %2</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Um %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;%1 biðlari %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>ekki tókst að opna aðgangagagnagrunninn</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Ekki tókst að fjarlægja samstillingarauðkenni staðbundinna safna: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Heimild er útrunnin, skráðu þig inn aftur</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Ekki tókst að sækja samstillingarupplýsingar safna frá þjóninum: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Stillingar aðgangs</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Vistfang þjóns</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Netfang</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Sláðu inn vistfang þjónsins</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 er ekki gilt vistfang þjóns</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Ekki tókst að vista upplýsingar um aðgang</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Ekki tókst að vista breytingarnar: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Upplýsingar um aðgang uppfærðar</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>Aðgangur</translation>
    </message>
    <message>
        <source>email</source>
        <translation>netfang</translation>
    </message>
    <message>
        <source>server</source>
        <translation>þjónn</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>stillingar</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>raða</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>endurnýja</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Raða söfnum eftir</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Breytingartíma</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Heiti safns</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>ekki innskráð(ur)</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Velja</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Stillingar aðgangs</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Skrá út</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Skrá inn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eyða</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Bæta við aðgangi</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>smelltu til að opna vefsvæðið</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>pro-útgáfa</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Enginn aðgangur</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Viltu örugglega fjarlægja aðganginn %1?&lt;br&gt;&lt;br&gt;Aðgangurinn verður aðeins fjarlægður af þessari tölvu, ásamt öllum samstillingarstillingum. Aðgangurinn á þjóninum breytist ekki.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Ekki tókst að hætta samstillingu safna þessa aðgangs: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Skráavirkni er aðeins studd í %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>reyndu aftur</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Ekki tókst að sækja virkni. %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Ekki tókst að búa til möppu fyrir notandamyndir</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>ekki tókst að opna skilríkjagagnagrunninn</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Athuga heimildir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>frumstilli...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>athuga upplýsingar um þjón...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Sæki skráalista...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Sæki skrár...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Lokið</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Hætti við</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Hætt við</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>tengist þjóni...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>skrái skrár í atriðaskrá...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Bý til möppu...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Sameina skráabreytingar...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>lágmarka</translation>
    </message>
    <message>
        <source>close</source>
        <translation>loka</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velja</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>eða slepptu möppu hér til að samstilla</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Lágmarka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Loka</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>núverandi niðurhalshraði</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>núverandi upphleðsluhraði</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Söfn</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Stjörnumerkt</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Virkni</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Leita</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Veldu möppu til að samstilla</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>allir þjónar tengdir</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>enginn þjónn tengdur</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>sumir þjónar ekki tengdir</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>Slóð möppunnar %1 er of löng fyrir gögn %2. Veldu möppu með styttri slóð.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Villa við að búa til stillingar dovel</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Ekki tókst að búa til forstillingamöppuna „%1“</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>ekki tókst að skrifa %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>ekki tókst að lesa %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Búa til safn</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Slóð:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Velja</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Heiti:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>dulritað</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Af öryggisástæðum er lykilorð dulritaðs safns ekki geymt á þjóninum. Ef þú gleymir því er ekki hægt að endurheimta það.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lykilorð:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Lykilorð aftur:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Veldu möppu</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Veldu möppuna sem á að samstilla</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Mappan %1 er ekki til</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Sláðu inn heitið</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Sláðu inn lykilorðið</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Lykilorðin stemma ekki</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Óþekkt villa</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Bý til...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Ekki er stutt að búa til söfn með dulritunarútgáfu lægri en 2</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Ekki tókst að búa til dulritunarlykil fyrir þetta safn</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Ekki tókst að bæta við niðurhalsverki:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Ekki tókst að búa til safnið á þjóninum:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>Ekki tókst að frumstilla %1-biðlarann</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 hætti óvænt</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Önnur afritunar- eða flutningsaðgerð er í gangi. Bíddu þar til henni lýkur.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>Slóðin „%1“ rekst á kerfisslóð</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>Slóðin „%1“ rekst á safn sem er til</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>Heiti safnsins inniheldur ógild tákn eins og &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Samstilla möppuna „%1“</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Samstilla safnið „%1“</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Samstilla þessa möppu í:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Samstilla þetta safn í:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>velja...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Lykilorð þessa safns:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>búa til nýja samstillingarmöppu</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Samstilla við þessa möppu sem er til:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>samstilla við möppu sem er til</translation>
    </message>
    <message>
        <source>or</source>
        <translation>eða</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Veldu möppu</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Veldu möppuna sem á að samstilla.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Fyrirtækið þitt leyfir ekki söfn utan möppunnar %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Sláðu inn lykilorðið</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Mappan er ekki til</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Rekst á skrána „%1“ sem er til, veldu aðra möppu.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Rekst á safnið „%1“ sem er til, veldu aðra möppu.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>Mappan „%1“ er þegar til. Viltu örugglega samstilla við hana (efnið verður sameinað)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Smelltu á Nei til að samstilla frekar við nýja möppu</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Ekki fannst annað möppuheiti</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Ekki tókst að bæta við niðurhalsverki:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Ekki tókst að sækja niðurhalsupplýsingar safnsins:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Upplýsingar um breytingu</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Opna</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Opna &amp;yfirmöppu</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Skráavafri skýsins</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Til baka</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Áfram</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Leita að skrám</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Senda inn skrár</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Senda inn möppu</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Búa til möppu</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>Þú hefur ekki heimild til að senda skrár inn í þetta safn</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Endurnýja</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>reyndu aftur</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Ekki tókst að sækja upplýsingar um skrár&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Þú hefur ekki heimild til að senda inn í þessa möppu</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Heiti möppu</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Ógilt möppuheiti!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>Heitið „%1“ er þegar í notkun.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Ekki tókst að búa til möppu</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Ekki tókst að læsa skrá</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Endurnefna</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Ekki tókst að endurnefna</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Viltu örugglega eyða möppunni „%1“?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Viltu örugglega eyða skránni „%1“?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Viltu örugglega eyða þessum atriðum?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Ekki tókst að eyða</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Deiling mistókst</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Ekki tókst að sækja upplýsingar um upphleðslutengil fyrir skrána „%1“</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Ekki tókst að sækja tengil</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Ekki er hægt að líma skrár í sömu möppu</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Ekki er hægt að líma möppu inn í eigin undirmöppu</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Afritun mistókst</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Flutningur mistókst</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Ekki tókst að búa til safn!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Heimild er útrunnin</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Heimildavilla!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Safn/mappa fannst ekki.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Skráin er ekki til</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Skráarstærð fer yfir mörkin</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Fjöldi skráa fer yfir mörkin</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>Skráin „%1“ hefur ekki enn verið samstillt</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Ekki er hægt að opna skrána „%1“: slóð hennar liggur út fyrir möppu safnsins</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Ekki tókst að sækja skrána: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>Verið er að sækja skrána „%1“, reyndu aftur síðar</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Ekki er hægt að fjarlægja skrána „%1“</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Sláðu inn heiti skrárinnar sem vista á í...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Sláðu inn slóð möppunnar sem þú vilt vista í...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Viltu skrifa yfir fyrirliggjandi skrá „%1“?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Veldu skrá til að senda inn</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Veldu möppu til að senda inn</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>Skráin %1 er þegar til.&lt;br/&gt;Viltu skrifa yfir hana?&lt;br/&gt;&lt;small&gt;(Veldu „Nei“ til að senda hana inn undir öðru heiti).&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Veldu skrá til að uppfæra %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Ekki tókst að senda inn skrána %1: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Ekki tókst að vista skrána „%1“</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Ekki er hægt að hlaða skránni „%1“ upp aftur: verið er að skipta út staðbundinni útgáfu hennar, reyndu aftur síðar</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Ekki er hægt að búa til skyndiminnismöppuna</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Ekki er hægt að opna skyndiminnismöppuna</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 atriði</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n atriði</numerusform>
            <numerusform>%n atriði</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Ekki er hægt að vista skrána „%1“ í eigin gagnamöppu biðlarans, veldu aðra möppu</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Heiti</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Síðast breytt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Stærð</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Sýna í &amp;möppu</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Sýna í möppu</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>ekki tókst að opna gagnagrunn skráaskyndiminnis</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Engar heimildir til að búa til deilitengil</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Ekki tókst að sækja deilitengil: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Ekki tókst að sækja innri tengil: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>Skráin „%1“ er læst af %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Ekki tókst að sækja upplýsingar um læsingu skrárinnar „%1“</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Ekki tókst að sækja upphleðslutengil fyrir skrána „%1“: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>Staðbundna afritinu var breytt á meðan niðurhal stóð yfir og það var varðveitt</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Ekki tókst að búa til möppur</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Ekki tókst að búa til bráðabirgðaskrár</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Ógild tákn í skráarslóð</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Ekki tókst að skrifa skrána á disk</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Ekki tókst að fjarlægja eldri útgáfu sóttu skrárinnar</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Ekki tókst að færa skrána</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Frumstilling %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Velja...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Mappan %1 er ekki til</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Ekki tókst að búa til möppuna %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>Frumstillingu er ekki lokið. Hætta samt?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Velja möppu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Áfram</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Velja %1-möppu</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Veldu möppu. Undirmappan %1 verður búin til í henni. Sótt söfn verða sjálfgefið vistuð þar.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Veldu möppu</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Sækja sjálfgefið safn</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Já</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sleppa</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Keyra í bakgrunni</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Opna</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ljúka</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 skipuleggur skrár í söfn.
Viltu sækja sjálfgefna safnið þitt?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Athuga sjálfgefna safnið þitt...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Ekki tókst að búa til sjálfgefið safn:

Þjónn af útgáfu 2.1 eða nýrri er nauðsynlegur.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Ekki tókst að sækja sjálfgefið safn:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Bý til sjálfgefið safn...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Ekki tókst að búa til sjálfgefið safn:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Ekki tókst að sækja sjálfgefið safn:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Sæki sjálfgefið safn...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Ekki tókst að sækja sjálfgefið safn:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Villa við að sækja sjálfgefið safn: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>Sjálfgefna safnið hefur verið sótt.
Smelltu á hnappinn „Opna“ til að skoða það.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>ekki tókst að opna gagnagrunn samstillingarvillna</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>hlaða fleiri</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>samstillt</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>skrái skrár í atriðaskrá</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>undirbý samstillingu</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>sæki</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>sendi inn</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>sameina</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>bíð eftir samstillingu</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>þjónn ekki tengdur</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>auðkenni við þjón</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>sjálfvirk samstilling er óvirk</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>óþekkt villa</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>óþekkt</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Ekki tókst að senda inn annálaskrár</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Senda inn annálaskrár</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Annálaskrár sendar inn</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Heimild er útrunnin</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Safn/mappa fannst ekki.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Heimildavilla!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Ekki tókst að senda inn annálaskrár: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Þjappa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 af %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Bæta við aðgangi</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Til dæmis: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>eða %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Sjálfvirk innskráning</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Heiti tölvu:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>t.d. fartölva Jóns</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Þjónn:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>Netfang / notandanafn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lykilorð:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Einföld innskráning</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Skrá inn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Skrá inn aftur</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Sláðu inn vistfang þjónsins</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 er ekki gilt vistfang þjóns</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Sláðu inn notandanafnið</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Sláðu inn lykilorðið</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Sláðu inn heiti tölvunnar</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Skrái inn...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Netvilla:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Innri villa á þjóni</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Of margar innskráningartilraunir, bíddu í mínútu</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Rangt netfang eða lykilorð</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Innskráning mistókst</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Innskráning mistókst: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>Vistfang %1-þjóns</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>Vistfang þjóns má ekki vera autt</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 er ekki gilt vistfang þjóns. Það verður að byrja á &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Ekki tókst að sækja upplýsingar um þjóninn. Athugaðu vistfang þjónsins.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>Ekki tókst að sækja SSO-tengil biðlarans.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>SSO-innskráning mistókst.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>Ekki tókst að sækja SSO-stöðu biðlarans.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Þú ert útskráð(ur). </translation>
    </message>
    <message>
        <source>login</source>
        <translation>Skrá inn</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Bæta við aðgangi</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Ekki tókst að samstilla skrána %1
Skráin er læst af öðru forriti. Hún verður uppfærð þegar þú lokar forritinu.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Ekki tókst að samstilla möppuna %1
Skrá í möppunni er læst af öðru forriti. Mappan verður uppfærð þegar þú lokar forritinu.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Ekki tókst að samstilla skrána %1
Skráin er læst af öðrum notanda. Breytingar á henni eru ekki sendar inn.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>Ekki tókst að samstilla %1
Slóðin inniheldur ógild tákn. Hún er ekki samstillt á þessa tölvu.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Ekki tókst að skrá skrána %1 í atriðaskrá
Athugaðu heimildir skrárinnar og laust diskpláss.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>Ekki tókst að samstilla %1
Slóðin endar á bili eða punkti og ekki er hægt að búa hana til í Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>Breytingu á skránni %1 er hafnað af heimildum möppunnar.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Samstillingu hafnað af heimildinni „aðeins í skýinu“ %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Breytingar í skrifvarða safninu %1 verða ekki sendar inn.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Samtímis breytingar á skránni. Skráin %1 var vistuð sem árekstrarskrá</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>Mappan %1 var færð í möppuna nimbrel-recycle-bin þar sem hún inniheldur skrár sem ekki hafa verið sendar inn.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>Slóðin %1 inniheldur tákn sem Windows styður ekki.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Ekki er hægt að samstilla safnið þar sem það inniheldur of margar skrár.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Bíð eftir staðfestingu á eyðingu skráa</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Ekki er hægt að senda skrár inn í þetta safn vegna takmörkunar á fjölda skráa.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Ekki tókst að sækja skrána %1. Athugaðu diskpláss eða heimildir möppunnar</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Slóðin er aðeins frábrugðin skrá eða möppu sem er til í há- og lágstöfum. Hún verður ekki sótt</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>Mappa safnsins %1 var fjarlægð eða færð. Samstillingu safnsins er hætt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>„%1“ er samstillt</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Skrár sendar inn í „%1“</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>„%1“ og %2 skrám til viðbótar eytt.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Viltu eyða skrám í safninu „%1“?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Aðvörun:&lt;/b&gt; SSL-skilríki þessa þjóns eru ekki treyst. Halda samt áfram?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>Þjónninn lauk ekki svari sínu í tæka tíð</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Ekki tókst að frumstilla annál: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>enginn aðgangur að %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>rangt auðkenni biðlara</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>ekki tókst að lesa %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>ekki tókst að vista auðkenni biðlara</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Já</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Stillingar</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Afrita á klippispjald</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Innri tengill %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Innri tengill %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Skjáborðstengill %1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
</context>
<context>
    <name>NimbrelRpcClient</name>
    <message>
        <source>internal error: failed to connect to daemon</source>
        <translation>innri villa: ekki tókst að tengjast þjónustunni</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>sendi inn skráalista</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Óþekkt villa</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Slökkva á sjálfvirkri samstillingu</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Kveikja á sjálfvirkri samstillingu</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Hætta</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Sýna aðalglugga</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Stillingar</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Opna %1-&amp;möppu</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>opna %1-möppu</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Opna &amp;annálamöppu</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>opna annálamöppu %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Sýna samstillingarvillur skráa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Um</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Sýna upplýsingar um forritið</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>Hjálp á &amp;netinu</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>opna hjálp %1 á netinu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Skrá</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>sjálfvirk samstilling er óvirk</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>sumir þjónar ekki tengdir</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>það eru samstillingarvillur</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Sendi inn</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Sæki</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Sýna</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Deila með:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Deila</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Heimild:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lesa og skrifa</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Aðeins lesa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Loka</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Deila %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Sláðu inn heiti hóps</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Sláðu inn notandanafn eða netfang</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Ekki tókst að sækja hópa þína og tengiliði</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Ekki tókst að sækja deiliupplýsingar möppunnar</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Sláðu inn heiti hópsins</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Sláðu inn notandanafnið</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Enginn hópur heitir „%1“</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Þegar deilt með hópnum %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Þegar deilt með notandanum %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Fyrri aðgerð er enn í gangi</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Deiling mistókst: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Uppfært</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Fjarlægt</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>læst af %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Heiti</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Síðast breytt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Stærð</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Breytt af</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>%1-biðlarinn er þegar í gangi</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Netvilla: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Geymslukvótinn er uppurinn</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Aðgangi hafnað</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Villa á þjóni</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>SSL-villa</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Bætti við</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Bætti við eða breytti</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eyddi</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Fjarlægði</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Breytti</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Endurnefndi</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Færði</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Bætti við möppu</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Fjarlægði möppu</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Endurnefndi möppu</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Færði möppu</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>og %1 í viðbót</translation>
    </message>
    <message>
        <source>files</source>
        <translation>skrár</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>möppur</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Safn fært aftur í stöðu frá</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Skráin „%1“ færð aftur í stöðu frá %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Endurheimti eydda möppu</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Breytti heiti eða lýsingu safns</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Sjálfvirk sameining af %1-kerfinu</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Bjó til safn</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Endurnefndi safn</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Eyddi safni</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Endurheimti safn</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Fjarlægði atriði eldri en %1 daga úr ruslinu</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Fjarlægði öll atriði úr ruslinu</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Birti drög</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Bjó til drög</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Bjó til skrá</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Endurnefndi skrá</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Eyddi drögum</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Eyddi skrá</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Endurheimti skrá</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Færði skrá</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Uppfærði skrá</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Bjó til möppu</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Endurnefndi möppu</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Eyddi möppu</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Endurheimti möppu</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Færði möppu</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-skjal</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Myndskrá</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Textaskjal</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Hljóðskrá</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Myndskeiðsskrá</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-skjal</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>PowerPoint-skjal</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Excel-skjal</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Skjal</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Skrifvarin mappa</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Skráin er læst af öðru forriti</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>Mappan er læst af öðru forriti</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Skráin er læst af öðrum notanda</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Slóðin er ógild</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Villa við skráningu í atriðaskrá</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Slóðin endar á bili eða punkti</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Slóðin inniheldur ógild tákn eins og &apos;|&apos; eða &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Breytingu á skrá hafnað af heimildum möppunnar</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Samstillingu hafnað af heimildinni „aðeins í skýinu“</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Skrá búin til eða breytt í safni eða möppu án skrifheimildar</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Aðgangi hafnað á þjóni</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Engin skrifheimild í safnið</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Geymslukvótinn er fullur</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netvilla</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Ekki tókst að fletta upp vistfangi milliþjóns</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Ekki tókst að fletta upp vistfangi þjóns</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Ekki tókst að tengjast þjóni</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Ekki tókst að koma á öruggri tengingu. Athugaðu SSL-skilríki þjónsins</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Gagnaflutningur rofnaði. Athugaðu netið eða eldvegginn</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Tímamörk gagnaflutnings runnu út. Athugaðu netið eða eldvegginn</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Ómeðhöndluð HTTP-framsending frá þjóni. Athugaðu stillingar þjónsins</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Villa á þjóni</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Innri gögn biðlarans eru skemmd. Reyndu að samstilla safnið aftur</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Ekki tókst að skrifa gögn í biðlaranum. Athugaðu diskpláss eða heimildir möppunnar</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Safninu var eytt á þjóninum</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Safnið er skemmt á þjóninum</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Ekki nóg minni</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Samtímis breytingar á skránni. Skráin var vistuð sem árekstrarskrá</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Óþekkt villa</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Mappa sem gæti innihaldið skrár sem ekki hafa verið sendar inn var færð í möppuna nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Skráarslóðin inniheldur tákn sem Windows styður ekki</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Ekki er hægt að samstilla safnið þar sem það inniheldur of margar skrár.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Bíð eftir staðfestingu á eyðingu skráa</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Ekki er hægt að senda skrár inn í þetta safn vegna takmörkunar á fjölda skráa.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Ekki tókst að sækja skrána. Athugaðu diskpláss eða heimildir möppunnar</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Ekki tókst að senda inn skráarblokkir. Athugaðu netið eða eldvegginn</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Slóðin er aðeins frábrugðin skrá eða möppu sem er til í há- og lágstöfum. Hún verður ekki sótt</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>Samstilling stöðvaðist við útskráningu. Samstilltu safnið aftur ef þörf er á</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>Dulritunarlykillinn er skemmdur. Búðu til nýtt safn og sendu skrárnar inn aftur</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Ekki tókst að fylgjast með breytingum í staðbundnu möppunni. Athugaðu inotify-takmörk Linux eða hunsunarreglur</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Skráin er læst af öðru forriti. Hægrismelltu og veldu „Sýna samstillingarvillur“ til að sjá nánar</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Villa við skráningu í atriðaskrá. Hægrismelltu og veldu „Sýna samstillingarvillur“ til að sjá nánar</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Slóðin endar á bili eða punkti. Hægrismelltu og veldu „Sýna samstillingarvillur“ til að sjá nánar</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Slóðin inniheldur ógild tákn eins og &apos;|&apos; eða &apos;:&apos;. Hægrismelltu og veldu „Sýna samstillingarvillur“ til að sjá nánar</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Skrá búin til eða breytt í safni eða möppu án skrifheimildar. Hægrismelltu og veldu „Sýna samstillingarvillur“ til að sjá nánar</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Mappa sem gæti innihaldið skrár sem ekki hafa verið sendar inn var færð í möppuna nimbrel-recycle-bin. Hægrismelltu og veldu „Sýna samstillingarvillur“ til að sjá nánar</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Skráarslóðin inniheldur tákn sem Windows styður ekki. Hægrismelltu og veldu „Sýna samstillingarvillur“ til að sjá nánar</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Ekki tókst að sækja skrána. Athugaðu diskpláss eða heimildir möppunnar. Hægrismelltu og veldu „Sýna samstillingarvillur“ til að sjá nánar</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Slóðin er aðeins frábrugðin skrá eða möppu sem er til í há- og lágstöfum. Hún verður ekki sótt. Hægrismelltu og veldu „Sýna samstillingarvillur“ til að sjá nánar</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Rétt í þessu</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>Fyrir 1 degi</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>Fyrir 1 mínútu</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>Fyrir 1 klukkustund</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Innsenda skráin fer yfir stærðarmörkin</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Innri villa á þjóni</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>hætt við verk</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Tengingu lokað</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Hætt við aðgerð</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Ógild tákn í skráarslóð</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>í bið</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>ógild slóð eða auðkenni safns.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>engar heimildir til að búa til upphleðslutengil</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>engar heimildir til að búa til innri tengil</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>skráin, mappan eða safnið fannst ekki.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>innri villa á þjóni</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>óþekkt villa</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>afritun mistókst</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Heimild er útrunnin</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Heimildavilla!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Skráin er ekki til</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Skráarstærð fer yfir mörkin</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Fjöldi skráa fer yfir mörkin</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>Ekki tókst að senda inn
skrána „%1“.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Skráin er læst af %1, reyndu aftur síðar</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Innsending mistókst: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Innsending tókst</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>Skráin „%1“
var send inn.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Endurnefna %1 sem</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>Fyrir %n degi</numerusform>
            <numerusform>Fyrir %n dögum</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>Fyrir %n mínútu</numerusform>
            <numerusform>Fyrir %n mínútum</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>Fyrir %n klukkustund</numerusform>
            <numerusform>Fyrir %n klukkustundum</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>Skráin „%1“
verður send inn þegar þú skráir þig aftur inn.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Staðbundið afrit geymt</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Eldra staðbundið afrit af „%1“ var geymt sem „%2“ í staðbundnu skyndiminnismöppunni</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Aðgangur fjarlægður</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>Skráin „%1“
var ekki send upp: aðgangur hennar var fjarlægður. Breytta skráin verður áfram í staðbundnu skyndiminnismöppunni.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Í bið</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Niðurhal</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upphleðsla</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Sæki %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Sendi inn %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 af %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Ekki tókst að senda inn skrána „%1“. Viltu reyna aftur?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reyna aftur</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sleppa</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Hætta</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Reyna upphleðslu aftur</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Eyða staðbundinni útgáfu</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Vista staðbundna útgáfu sem...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Vista sem...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>&amp;Búa til niðurhalstengil fyrir %1</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>&amp;Búa til upphleðslutengil fyrir %1</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Búa til &amp;innri tengil fyrir %1</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Deila með notanda</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Deila með hópi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Klippa</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Afrita</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Líma</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>Læ&amp;sa</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Endurnefna</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;yða</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>&amp;Hætta við niðurhal</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>Sa&amp;mstilla þessa möppu</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Opna staðbundna skyndiminnismöppu</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Þessi eiginleiki er aðeins í boði í pro-útgáfunni
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>Aflæ&amp;sa</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>&amp;Vista í...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Ekki er hægt að fjarlægja skrár sem eru aðeins til lestrar</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Ekki er hægt að klippa skrár sem eru aðeins til lestrar</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Skráin er ekki til</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Heiti:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Eigandi:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Síðast breytt:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Stærð:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Staðbundin slóð:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Staða:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Samstillingarbil:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Loka</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Safnið „%1“</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Þetta safn hefur ekki verið sótt enn</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Villa: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>á hverri sekúndu</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>á %n sekúndu fresti</numerusform>
            <numerusform>á %n sekúndna fresti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Ekki er hægt að opna skrána „%1“ úr safninu „%2“ sem er ekki til</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Nýlega uppfært</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Söfnin mín</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Deilt með mér</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Deilt með öllum</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Deilt með hópum</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Samstillt söfn</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>undirbý samstillingu</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Sýna &amp;nánar</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Sýna nánari upplýsingar um þetta safn</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>&amp;Samstilla þetta safn</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Samstilla þetta safn</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Samstilla s&amp;trax</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Samstilla þetta safn strax</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Hætta við niðurhal</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Hætta við niðurhal þessa safns</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>&amp;Opna staðbundna möppu</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>opna staðbundna möppu</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>Hætta samst&amp;illingu</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>hætta samstillingu þessa safns</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Kveikja á sjálfvirkri samstillingu</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>S&amp;koða í skýinu</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>skoða þetta safn á talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Deila með notanda</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Deila þessu safni með notanda</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Deila með hópi</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Deila þessu safni með hópi</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Opna í skráa&amp;vafra skýsins</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>opna þetta safn í innbyggðum skráavafra skýsins</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>&amp;Yfirgefa deilingu</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>yfirgefa deilingu</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>Samstilla &amp;aftur</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>hætta samstillingu og samstilla þetta safn aftur</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Stilla samstillingar&amp;bil</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>stilla samstillingarbil þessa safns</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Sýna samstillingarvillur</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Hreinsa samstillingarvillur</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Hunsa samstillingarvillur úr þessu safni</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Slökkva á sjálfvirkri samstillingu</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Viltu örugglega yfirgefa deilinguna „%1“?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Ekki tókst að yfirgefa deilingu</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Viltu örugglega hætta samstillingu safnsins „%1“?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Ekki tókst að hætta samstillingu safnsins „%1“</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Ekki tókst að hætta við verkið:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>Hætt var við niðurhalið</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Viltu örugglega samstilla safnið „%1“ aftur?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Samstillingarbil (í sekúndum):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Stilla samstillingarbil safnsins „%1“</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Þú hefur ekki heimild til að senda inn í þessa möppu</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Ekki er hægt að skrifa yfir skrána „%1“ með henni sjálfri</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Viltu örugglega skrifa yfir skrána „%1“?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Ekki tókst að senda inn skrá: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Ekki er hægt að eyða skránni „%1“</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Nýlega uppfært</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>reyndu aftur</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Ekki tókst að sækja upplýsingar um söfn&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Leita í söfnum</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Sýna í &amp;möppu</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Sýna í möppu</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Leita að skrám</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>reyndu aftur</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Leit mistókst&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Loka</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Tengistaða þjóna</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>tengt</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>aftengt</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Gefðu upp lykilorð safnsins</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Gefðu upp lykilorð safnsins %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Sláðu inn lykilorðið</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Rangt lykilorð</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Óþekkt villa</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Stillingar</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Fela aðalglugga við ræsingu</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Láta vita þegar söfn eru samstillt</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Samstilla bráðabirgðaskrár MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Ræsa %1 sjálfkrafa eftir innskráningu</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Fela %1-táknið í Dock</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Virkja FinderSync-viðbótina</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Fela skilaboð um slóðir sem virka ekki í Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Ekki samstilla tákntengla</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Hámark niðurhals (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Hámark upphleðslu (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Almennt</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Ekki hætta sjálfkrafa samstillingu safns</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Ekki hætta sjálfkrafa samstillingu safns þegar staðbundna mappan þess er fjarlægð eða óaðgengileg af öðrum ástæðum.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Ekki hætta samstillingu safns sem vantar á þjóninn</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Ekki hætta sjálfkrafa samstillingu safns sem finnst ekki á þjóninum</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Ekki sannreyna skilríki þjóns við HTTPS-samstillingu</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Staðfesta áður en fleiri skrám er eytt en</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Ítarlegt</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Tungumál (krefst endurræsingar)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Tungumál</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Gerð milliþjóns:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hýsill:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Gátt:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Milliþjónn krefst lykilorðs</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Notandanafn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lykilorð:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Kerfi --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ekkert</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-milliþjónn</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>SOCKS5-milliþjónn</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>Milliþjónn kerfisins</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>Vistfang milliþjóns má ekki vera autt</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>Gátt milliþjóns er röng</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>Notandanafn milliþjóns má ekki vera autt</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>Lykilorð milliþjóns má ekki vera autt</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Þú hefur skipt um tungumál. Endurræsa til að virkja það?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Lesa og skrifa</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Aðeins lesa</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Fjarlægja deilingu</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Aðeins lesa</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Lesa og skrifa</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Smelltu til að breyta</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Búið til af %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Hópur</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Notandi</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Heimild</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Fyrri aðgerð er enn í gangi</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Deilitengill</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lykilorð</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Sýna lykilorð</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Gildistími í dögum</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Deilitengill:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Beint niðurhal</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Afrita á klippispjald</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Búa til tengil</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Ekki tókst að búa til deilitengil: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Einföld innskráning</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Ótraust tenging</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Muna val mitt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Já</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 notar ógild öryggisskilríki. Tengingin gæti verið óörugg. Viltu halda áfram?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>Núverandi fingrafar RSA-lykils er %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>Fyrra fingrafar RSA-lykils er %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Opna</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Opna þessa skrá</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Skoða á &amp;vefnum</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>skoða þessa skrá á vefsvæðinu</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>reyndu aftur</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Ekki tókst að sækja stjörnumerktar skrár&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Þú átt engar stjörnumerktar skrár enn.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Samstillingarvillur skráa</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Engar samstillingarvillur.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Lýsingar á samstillingarvillum</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Tvísmelltu til að opna safnið</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Safn</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Slóð</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Villa</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tími</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>eyða</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Ekki tókst að eyða samstillingarvillu</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Tveggja þátta auðkenning</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Sláðu inn kóða tveggja þátta auðkenningar</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Muna þetta tæki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Sláðu inn kóða tveggja þátta auðkenningar</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Já</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Fjarlægja %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Viltu fjarlægja upplýsingar um aðgang %1?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Fjarlægi upplýsingar um aðgang...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Upphleðslutengill</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Upphleðslutengill:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Afrita á klippispjald</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
</context>
</TS>
