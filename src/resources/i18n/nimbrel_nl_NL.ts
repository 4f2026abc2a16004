<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>Bestand &quot;%1&quot; bestaat niet in &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Kan item &quot;%1&quot; niet downloaden</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 heeft geen toepassing gevonden om bestand %2 te openen</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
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
        <translation>kan de accountdatabase niet openen</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Kan de synchronisatietokens van lokale bibliotheken niet verwijderen: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Autorisatie verlopen, meld u opnieuw aan</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Kan de synchronisatiegegevens van bibliotheken niet van de server ophalen: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Accountinstellingen</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradres</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Voer het serveradres in</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 is geen geldig serveradres</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Kan de accountgegevens niet opslaan</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Kan de wijzigingen niet opslaan: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Accountgegevens bijgewerkt</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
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
        <translation>instellingen</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>sorteren</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>vernieuwen</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Bibliotheken sorteren op</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Wijzigingstijd</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Bibliotheeknaam</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>niet aangemeld</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Accountinstellingen</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Account toevoegen</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>klik om de website te openen</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>pro-versie</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Geen account</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Weet u zeker dat u account %1 wilt verwijderen?&lt;br&gt;&lt;br&gt;Het account wordt alleen op deze computer verwijderd, samen met alle synchronisatie-instellingen. Het account op de server blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Kan de synchronisatie van de bibliotheken van dit account niet stoppen: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Bestandsactiviteiten zijn alleen beschikbaar in %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>opnieuw proberen</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Kan de activiteiten niet ophalen. %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Kan de map voor avatars niet maken</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>kan de certificaatdatabase niet openen</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Rechten controleren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>initialiseren...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>servergegevens controleren...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Bestandslijst downloaden...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Bestanden downloaden...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Annuleren...</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>verbinden met server...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>bestanden indexeren...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Map maken...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Bestandswijzigingen samenvoegen...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>minimaliseren</translation>
    </message>
    <message>
        <source>close</source>
        <translation>sluiten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>of sleep een map hierheen om te synchroniseren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>huidige downloadsnelheid</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>huidige uploadsnelheid</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Met ster</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Activiteiten</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Kies een map om te synchroniseren</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>alle servers verbonden</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>geen server verbonden</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>sommige servers niet verbonden</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>Het pad van map %1 is te lang voor de gegevens van %2. Kies een map met een korter pad.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Fout bij het maken van de dovel-configuratie</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Kan de voorconfiguratiemap &quot;%1&quot; niet maken</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>kan %1 niet lezen</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Bibliotheek maken</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>versleuteld</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Om veiligheidsredenen wordt het wachtwoord van een versleutelde bibliotheek niet op de server opgeslagen. Als u het vergeet, kan het niet worden hersteld.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Wachtwoord herhalen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Kies een map</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Kies de map om te synchroniseren</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Map %1 bestaat niet</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Voer de naam in</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Voer het wachtwoord in</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Maken...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Bibliotheken met een versleutelingsversie lager dan 2 worden niet ondersteund</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Kan de versleutelingssleutel voor deze bibliotheek niet genereren</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Kan de downloadtaak niet toevoegen:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Kan de bibliotheek niet op de server maken:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>Kan de %1-client niet initialiseren</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 is onverwacht afgesloten</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Er is al een andere kopieer- of verplaatsbewerking bezig. Wacht tot die voltooid is.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>Het pad &quot;%1&quot; conflicteert met een systeempad</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>Het pad &quot;%1&quot; conflicteert met een bestaande bibliotheek</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>De bibliotheeknaam bevat ongeldige tekens zoals &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Map &quot;%1&quot; synchroniseren</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Bibliotheek &quot;%1&quot; synchroniseren</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Deze map synchroniseren naar:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Deze bibliotheek synchroniseren naar:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>kiezen...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Wachtwoord van deze bibliotheek:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>nieuwe synchronisatiemap maken</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Synchroniseren met deze bestaande map:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>synchroniseren met een bestaande map</translation>
    </message>
    <message>
        <source>or</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Kies een map</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Kies de map om te synchroniseren.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Uw organisatie staat geen bibliotheken buiten de map %1 toe.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Voer het wachtwoord in</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>De map bestaat niet</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Conflict met bestaand bestand &quot;%1&quot;, kies een andere map.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Conflict met bestaande bibliotheek &quot;%1&quot;, kies een andere map.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>De map &quot;%1&quot; bestaat al. Weet u zeker dat u ermee wilt synchroniseren (de inhoud wordt samengevoegd)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Klik op Nee om in plaats daarvan met een nieuwe map te synchroniseren</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Kan geen andere mapnaam vinden</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Kan de downloadtaak niet toevoegen:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Kan de downloadgegevens van de bibliotheek niet ophalen:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Details van de wijziging</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>&amp;Bovenliggende map openen</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Cloud-bestandsbrowser</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Bestanden zoeken</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Bestanden uploaden</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Een map uploaden</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Een map maken</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>U hebt geen rechten om bestanden naar deze bibliotheek te uploaden</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>opnieuw proberen</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Kan de bestandsgegevens niet ophalen&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>U hebt geen rechten om naar deze map te uploaden</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mapnaam</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Ongeldige mapnaam!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>De naam &quot;%1&quot; is al in gebruik.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Kan de map niet maken</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Kan het bestand niet vergrendelen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Naam wijzigen mislukt</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u map &quot;%1&quot; wilt verwijderen?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u bestand &quot;%1&quot; wilt verwijderen?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Weet u zeker dat u deze items wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Verwijderen mislukt</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Delen mislukt</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Kan de gegevens van de uploadlink voor bestand &quot;%1&quot; niet ophalen</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Kan de link niet ophalen</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Kan bestanden niet in dezelfde map plakken</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Kan de map niet in een van zijn eigen submappen plakken</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopiëren mislukt</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Verplaatsen mislukt</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Kan de bibliotheek niet maken!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorisatie verlopen</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Rechtenfout!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Bibliotheek/map niet gevonden.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Bestandsgrootte overschrijdt de limiet</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Aantal bestanden overschrijdt de limiet</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>Bestand &quot;%1&quot; is nog niet gesynchroniseerd</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Kan bestand &quot;%1&quot; niet openen: het pad leidt buiten de map van de bibliotheek</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Kan bestand niet downloaden: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>Bestand &quot;%1&quot; wordt gedownload, probeer het later opnieuw</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Kan bestand &quot;%1&quot; niet verwijderen</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Voer de naam in van het bestand om in op te slaan...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Voer het pad in van de map waarin u wilt opslaan...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Wilt u het bestaande bestand &quot;%1&quot; overschrijven?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Selecteer een bestand om te uploaden</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Selecteer een map om te uploaden</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>Bestand %1 bestaat al.&lt;br/&gt;Wilt u het overschrijven?&lt;br/&gt;&lt;small&gt;(Kies &quot;Nee&quot; om het onder een andere naam te uploaden).&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Selecteer een bestand om %1 mee bij te werken</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Kan bestand %1 niet uploaden: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Kan bestand &quot;%1&quot; niet opslaan</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Kan bestand &quot;%1&quot; niet opnieuw uploaden: de lokale versie wordt vervangen, probeer het later opnieuw</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Kan de cachemap niet maken</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Kan de cachemap niet openen</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Kan het bestand ‘%1’ niet opslaan in de eigen gegevensmap van de client, kies een andere map</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Laatst gewijzigd</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>In &amp;map tonen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>In map tonen</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>kan de database van de bestandscache niet openen</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Geen rechten om een deellink te maken</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Kan de deellink niet ophalen: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Kan de interne link niet ophalen: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>Bestand &quot;%1&quot; is vergrendeld door %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Kan de vergrendelingsgegevens van bestand &quot;%1&quot; niet ophalen</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Kan de uploadlink voor bestand &quot;%1&quot; niet ophalen: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>De lokale kopie is tijdens het downloaden gewijzigd en is behouden</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Kan de mappen niet maken</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Kan de tijdelijke bestanden niet maken</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Ongeldige tekens in bestandspad</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Kan het bestand niet naar schijf schrijven</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Kan de oudere versie van het gedownloade bestand niet verwijderen</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Kan het bestand niet verplaatsen</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>%1 initialiseren</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Map %1 bestaat niet</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Kan de map %1 niet maken</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>De initialisatie is niet voltooid. Toch afsluiten?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>%1-map kiezen</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Kies een map. Daarin wordt een submap %1 gemaakt. Gedownloade bibliotheken worden daar standaard opgeslagen.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Kies een map</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Standaardbibliotheek downloaden</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Op de achtergrond uitvoeren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 ordent bestanden in bibliotheken.
Wilt u uw standaardbibliotheek downloaden?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Uw standaardbibliotheek controleren...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Kan de standaardbibliotheek niet maken:

Daarvoor is serverversie 2.1 of hoger nodig.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Kan de standaardbibliotheek niet ophalen:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Standaardbibliotheek maken...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Kan de standaardbibliotheek niet maken:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Kan de standaardbibliotheek niet downloaden:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Standaardbibliotheek downloaden...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Kan de standaardbibliotheek niet downloaden:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Fout bij het downloaden van de standaardbibliotheek: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>De standaardbibliotheek is gedownload.
Klik op de knop &quot;Openen&quot; om hem te bekijken.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>kan de database met synchronisatiefouten niet openen</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>meer laden</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>gesynchroniseerd</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>bestanden indexeren</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>synchronisatie voorbereiden</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>downloaden</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>uploaden</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>samenvoegen</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>wachten op synchronisatie</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>server niet verbonden</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>authenticeren bij server</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>automatische synchronisatie staat uit</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Uploaden van logbestanden mislukt</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Logbestanden uploaden</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Logbestanden geüpload</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorisatie verlopen</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Bibliotheek/map niet gevonden.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Rechtenfout!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Uploaden van logbestanden mislukt: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Comprimeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Account toevoegen</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Bijvoorbeeld: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Computernaam:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>bijv. laptop van Jim</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>E-mail / gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Eenmalige aanmelding</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Opnieuw aanmelden</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Voer het serveradres in</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 is geen geldig serveradres</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Voer de gebruikersnaam in</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Voer het wachtwoord in</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Voer de computernaam in</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Aanmelden...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Netwerkfout:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Interne serverfout</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Te vaak aangemeld, wacht een minuut</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Onjuist e-mailadres of wachtwoord</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Aanmelden mislukt</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Aanmelden mislukt: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>%1-serveradres</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>Het serveradres mag niet leeg zijn</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 is geen geldig serveradres. Het moet beginnen met &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Kan de servergegevens niet ophalen. Controleer het serveradres.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>Kan de SSO-link van de client niet ophalen.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>SSO-aanmelding mislukt.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>Kan de SSO-status van de client niet ophalen.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>U bent afgemeld. </translation>
    </message>
    <message>
        <source>login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Account toevoegen</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Kan bestand %1 niet synchroniseren
Het bestand is vergrendeld door een andere toepassing. Het wordt bijgewerkt wanneer u die toepassing sluit.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Kan map %1 niet synchroniseren
Een bestand in deze map is vergrendeld door een andere toepassing. De map wordt bijgewerkt wanneer u die toepassing sluit.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Kan bestand %1 niet synchroniseren
Het bestand is vergrendeld door een andere gebruiker. Wijzigingen in dit bestand worden niet geüpload.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>Kan %1 niet synchroniseren
Het pad bevat ongeldige tekens. Het wordt niet naar deze computer gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Kan bestand %1 niet indexeren
Controleer de bestandsrechten en de vrije schijfruimte.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>Kan %1 niet synchroniseren
Het pad eindigt op een spatie of punt en kan niet worden gemaakt in Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>Wijziging van bestand %1 is geweigerd door de maprechten.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Synchronisatie geweigerd door alleen-in-de-cloud-rechten %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Wijzigingen in de alleen-lezen bibliotheek %1 worden niet geüpload.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Gelijktijdige wijzigingen aan het bestand. Bestand %1 is opgeslagen als conflictbestand</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>Map %1 is verplaatst naar de map nimbrel-recycle-bin, omdat er nog niet geüploade bestanden in staan.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>Het pad %1 bevat symbolen die Windows niet ondersteunt.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>De bibliotheek kan niet worden gesynchroniseerd omdat ze te veel bestanden bevat.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Wachten op bevestiging om bestanden te verwijderen</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Er kunnen geen bestanden naar deze bibliotheek worden geüpload vanwege de limiet op het aantal bestanden.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Kan bestand %1 niet downloaden. Controleer de vrije schijfruimte of de maprechten</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Het pad verschilt alleen in hoofdletters van een bestaand bestand of een bestaande map. Het wordt niet gedownload</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>De map van bibliotheek %1 is verwijderd of verplaatst. De synchronisatie van de bibliotheek is gestopt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>&quot;%1&quot; is gesynchroniseerd</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Bestanden geüpload naar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>&quot;%1&quot; en %2 andere bestanden verwijderd.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Wilt u bestanden in bibliotheek &quot;%1&quot; verwijderen?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Waarschuwing:&lt;/b&gt; het SSL-certificaat van deze server wordt niet vertrouwd. Toch doorgaan?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>De server heeft zijn antwoord niet op tijd afgerond</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Kan het logboek niet initialiseren: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>geen toegang tot %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>onjuiste client-ID</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>kan %1 niet lezen</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>kan de client-ID niet opslaan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Interne link van %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Interne link van %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Desktoptoegangslink van %1:</translation>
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
        <translation>interne fout: kan geen verbinding maken met de dienst</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>bestandslijst uploaden</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Automatische synchronisatie uitschakelen</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Automatische synchronisatie inschakelen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Hoofdvenster tonen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>%1-&amp;map openen</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>%1-map openen</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>&amp;Logboekmap openen</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>logboekmap van %1 openen</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Synchronisatiefouten van bestanden tonen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Informatie over de toepassing tonen</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>Online &amp;hulp</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>online hulp van %1 openen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>automatische synchronisatie is uitgeschakeld</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>sommige servers niet verbonden</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>er zijn synchronisatiefouten</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Delen met:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Rechten:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lezen en schrijven</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Alleen lezen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>%1 delen</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Voer de groepsnaam in</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Voer een gebruikersnaam of e-mailadres in</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Kan uw groepen en contactpersonen niet ophalen</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Kan de deelgegevens van de map niet ophalen</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Voer de groepsnaam in</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Voer de gebruikersnaam in</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Geen groep met de naam &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Al gedeeld met groep %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Al gedeeld met gebruiker %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>De vorige bewerking is nog bezig</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Delen mislukt: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Verwijderd</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>vergrendeld door %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Laatst gewijzigd</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Gewijzigd door</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>De %1-client draait al</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Netwerkfout: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Het opslagquotum is opgebruikt</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Serverfout</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>SSL-fout</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Toegevoegd of gewijzigd</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Weggehaald</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Hernoemd</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Verplaatst</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Map toegevoegd</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Map weggehaald</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Map hernoemd</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Map verplaatst</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>files</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>mappen</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Bibliotheek teruggezet naar de toestand van</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Bestand &quot;%1&quot; teruggezet naar de toestand van %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Verwijderde map hersteld</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Naam of beschrijving van de bibliotheek gewijzigd</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Automatisch samengevoegd door het %1-systeem</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Bibliotheek gemaakt</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Bibliotheek hernoemd</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Bibliotheek verwijderd</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Bibliotheek hersteld</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Items ouder dan %1 dagen uit de prullenbak verwijderd</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Alle items uit de prullenbak verwijderd</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Concept gepubliceerd</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Concept gemaakt</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Bestand gemaakt</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Bestand hernoemd</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Concept verwijderd</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Bestand verwijderd</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Bestand hersteld</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Bestand verplaatst</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Bestand bijgewerkt</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Map gemaakt</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Map hernoemd</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Map verwijderd</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Map hersteld</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Map verplaatst</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-document</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Tekstdocument</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Audiobestand</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Videobestand</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-document</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>PowerPoint-document</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Excel-document</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Alleen-lezen map</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Het bestand is vergrendeld door een andere toepassing</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>De map is vergrendeld door een andere toepassing</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Het bestand is vergrendeld door een andere gebruiker</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Ongeldig pad</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Fout bij het indexeren</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Het pad eindigt op een spatie of punt</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Het pad bevat ongeldige tekens zoals &apos;|&apos; of &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Wijziging van het bestand geweigerd door de maprechten</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Synchronisatie geweigerd door alleen-in-de-cloud-rechten</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Bestand gemaakt of gewijzigd in een bibliotheek of map zonder schrijfrechten</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Toegang geweigerd op de server</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Geen schrijfrechten voor de bibliotheek</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Opslagquotum vol</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netwerkfout</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Kan het proxyadres niet omzetten</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Kan het serveradres niet omzetten</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Kan geen verbinding maken met de server</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Kan geen beveiligde verbinding maken. Controleer het SSL-certificaat van de server</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>De gegevensoverdracht is onderbroken. Controleer het netwerk of de firewall</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Time-out bij de gegevensoverdracht. Controleer het netwerk of de firewall</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Onverwerkte HTTP-omleiding van de server. Controleer de serverconfiguratie</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Serverfout</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Interne gegevens van de client zijn beschadigd. Probeer de bibliotheek opnieuw te synchroniseren</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Kan geen gegevens op de client schrijven. Controleer de vrije schijfruimte of de maprechten</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Bibliotheek verwijderd op de server</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Bibliotheek beschadigd op de server</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Gelijktijdige wijzigingen aan het bestand. Het bestand is opgeslagen als conflictbestand</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Een map die nog niet geüploade bestanden kan bevatten, is verplaatst naar de map nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Het bestandspad bevat symbolen die Windows niet ondersteunt</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>De bibliotheek kan niet worden gesynchroniseerd omdat ze te veel bestanden bevat.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Wachten op bevestiging om bestanden te verwijderen</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Er kunnen geen bestanden naar deze bibliotheek worden geüpload vanwege de limiet op het aantal bestanden.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Kan het bestand niet downloaden. Controleer de vrije schijfruimte of de maprechten</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Kan de bestandsblokken niet uploaden. Controleer het netwerk of de firewall</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Het pad verschilt alleen in hoofdletters van een bestaand bestand of een bestaande map. Het wordt niet gedownload</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>Synchronisatie gestopt door afmelden. Synchroniseer de bibliotheek zo nodig opnieuw</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>De versleutelingssleutel is beschadigd. Maak een nieuwe bibliotheek en upload de bestanden opnieuw</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Kan wijzigingen in de lokale map niet volgen. Controleer de inotify-limieten van Linux of de negeerregels</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Het bestand is vergrendeld door een andere toepassing. Klik met de rechtermuisknop en kies &quot;Synchronisatiefouten tonen&quot; voor details</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Fout bij het indexeren. Klik met de rechtermuisknop en kies &quot;Synchronisatiefouten tonen&quot; voor details</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Het pad eindigt op een spatie of punt. Klik met de rechtermuisknop en kies &quot;Synchronisatiefouten tonen&quot; voor details</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Het pad bevat ongeldige tekens zoals &apos;|&apos; of &apos;:&apos;. Klik met de rechtermuisknop en kies &quot;Synchronisatiefouten tonen&quot; voor details</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Bestand gemaakt of gewijzigd in een bibliotheek of map zonder schrijfrechten. Klik met de rechtermuisknop en kies &quot;Synchronisatiefouten tonen&quot; voor details</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Een map die nog niet geüploade bestanden kan bevatten, is verplaatst naar de map nimbrel-recycle-bin. Klik met de rechtermuisknop en kies &quot;Synchronisatiefouten tonen&quot; voor details</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Het bestandspad bevat symbolen die Windows niet ondersteunt. Klik met de rechtermuisknop en kies &quot;Synchronisatiefouten tonen&quot; voor details</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Kan het bestand niet downloaden. Controleer de vrije schijfruimte of de maprechten. Klik met de rechtermuisknop en kies &quot;Synchronisatiefouten tonen&quot; voor details</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Het pad verschilt alleen in hoofdletters van een bestaand bestand of een bestaande map. Het wordt niet gedownload. Klik met de rechtermuisknop en kies &quot;Synchronisatiefouten tonen&quot; voor details</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Zojuist</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 dag geleden</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 minuut geleden</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 uur geleden</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Het geüploade bestand overschrijdt de maximale grootte</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Interne serverfout</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>taak geannuleerd</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Verbinding gesloten</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Bewerking geannuleerd</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Ongeldige tekens in bestandspad</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>in wachtrij</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>ongeldig pad of bibliotheek-ID.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>geen rechten om een uploadlink te maken</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>geen rechten om een interne link te maken</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>het bestand, de map of de bibliotheek is niet gevonden.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>interne serverfout</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>kopiëren mislukt</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorisatie verlopen</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Rechtenfout!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Bestandsgrootte overschrijdt de limiet</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Aantal bestanden overschrijdt de limiet</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>Bestand &quot;%1&quot;
kon niet worden geüpload.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Het bestand is vergrendeld door %1, probeer het later opnieuw</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Uploaden mislukt: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Uploaden gelukt</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>Bestand &quot;%1&quot;
is geüpload.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Naam van %1 wijzigen in</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minuut geleden</numerusform>
            <numerusform>%n minuten geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n uur geleden</numerusform>
            <numerusform>%n uur geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>Het bestand ‘%1’
wordt geüpload zodra je opnieuw inlogt.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Lokale kopie bewaard</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Een eerdere lokale kopie van ‘%1’ is bewaard als ‘%2’ in de lokale cachemap</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Account verwijderd</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>Bestand &quot;%1&quot;
is niet geüpload: het account ervan is verwijderd. Het gewijzigde bestand blijft in de lokale cachemap.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 downloaden</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 uploaden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Kan bestand &quot;%1&quot; niet uploaden. Opnieuw proberen?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Upload opnieuw proberen</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Lokale versie verwijderen</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Lokale versie opslaan als...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Op&amp;slaan als...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>Downloadlink voor %1 &amp;genereren</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>Uploadlink voor %1 &amp;genereren</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>&amp;Interne link voor %1 genereren</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Delen met gebruiker</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Delen met groep</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Vergrendelen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Naam &amp;wijzigen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>Download &amp;annuleren</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>Deze map &amp;synchroniseren</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Lokale cachemap openen</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Deze functie is alleen beschikbaar in de pro-versie
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>&amp;Ontgrendelen</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>Op&amp;slaan in...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Kan alleen-lezenbestanden niet verwijderen</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Kan alleen-lezenbestanden niet knippen</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Eigenaar:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Laatst gewijzigd:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Lokaal pad:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Synchronisatie-interval:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Bibliotheek &quot;%1&quot;</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Deze bibliotheek is nog niet gedownload</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fout: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>elke seconde</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>elke %n seconde</numerusform>
            <numerusform>elke %n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Kan bestand &quot;%1&quot; niet openen uit de niet-bestaande bibliotheek &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Recent bijgewerkt</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Mijn bibliotheken</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Met mij gedeeld</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Met iedereen gedeeld</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Met groepen gedeeld</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Gesynchroniseerde bibliotheken</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>synchronisatie voorbereiden</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>&amp;Details tonen</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Details van deze bibliotheek tonen</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>Deze bibliotheek &amp;synchroniseren</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Deze bibliotheek synchroniseren</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>&amp;Nu synchroniseren</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Deze bibliotheek meteen synchroniseren</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>Download &amp;annuleren</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Download van deze bibliotheek annuleren</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>Lokale map &amp;openen</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>lokale map openen</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>Synchronisatie s&amp;toppen</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>synchronisatie van deze bibliotheek stoppen</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Automatische synchronisatie inschakelen</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>In de &amp;cloud bekijken</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>deze bibliotheek bekijken op talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Delen met gebruiker</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Deze bibliotheek delen met een gebruiker</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Delen met groep</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Deze bibliotheek delen met een groep</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Openen in cloud-&amp;bestandsbrowser</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>deze bibliotheek openen in de ingebouwde cloud-bestandsbrowser</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>Deling &amp;verlaten</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>deling verlaten</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>&amp;Resynchroniseren</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>synchronisatie van deze bibliotheek stoppen en opnieuw starten</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Sync&amp;interval instellen</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>synchronisatie-interval van deze bibliotheek instellen</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Synchronisatiefouten tonen</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Synchronisatiefouten wissen</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Synchronisatiefouten van deze bibliotheek negeren</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Automatische synchronisatie uitschakelen</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u de deling &quot;%1&quot; wilt verlaten?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Deling verlaten mislukt</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u de synchronisatie van bibliotheek &quot;%1&quot; wilt stoppen?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Kan de synchronisatie van bibliotheek &quot;%1&quot; niet stoppen</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Kan deze taak niet annuleren:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>De download is geannuleerd</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Weet u zeker dat u bibliotheek &quot;%1&quot; opnieuw wilt synchroniseren?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Synchronisatie-interval (in seconden):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Synchronisatie-interval voor bibliotheek &quot;%1&quot; instellen</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>U hebt geen rechten om naar deze map te uploaden</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Kan bestand &quot;%1&quot; niet door zichzelf vervangen</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Weet u zeker dat u bestand &quot;%1&quot; wilt overschrijven?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Kan bestand niet uploaden: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Kan bestand &quot;%1&quot; niet verwijderen</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Recent bijgewerkt</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>opnieuw proberen</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Kan de bibliotheken niet ophalen&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Bibliotheken zoeken</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>In &amp;map tonen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>In map tonen</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Bestanden zoeken</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>opnieuw proberen</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Zoeken mislukt&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Verbindingsstatus van de servers</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbonden</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>niet verbonden</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Geef het wachtwoord van de bibliotheek op</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Geef het wachtwoord van bibliotheek %1 op</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Voer het wachtwoord in</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Onjuist wachtwoord</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Hoofdvenster verbergen bij het starten</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Melden wanneer bibliotheken gesynchroniseerd zijn</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Tijdelijke bestanden van MS Office/LibreOffice synchroniseren</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>%1 automatisch starten na aanmelden</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>%1-pictogram verbergen in het Dock</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>FinderSync-extensie inschakelen</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Melding over paden die niet compatibel zijn met Windows verbergen</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Symbolische koppelingen niet synchroniseren</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Downloadlimiet (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Uploadlimiet (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Synchronisatie van een bibliotheek niet automatisch stoppen</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Synchronisatie van een bibliotheek niet automatisch stoppen wanneer de lokale map is verwijderd of om een andere reden niet toegankelijk is.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Synchronisatie niet stoppen als de bibliotheek niet op de server staat</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Synchronisatie van een bibliotheek niet automatisch stoppen als ze niet op de server wordt gevonden</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Servercertificaat niet controleren bij synchroniseren via HTTPS</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Bevestigen voor het verwijderen van meer bestanden dan</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Taal (herstart nodig)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Proxytype:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxyserver vereist een wachtwoord</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Systeem --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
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
        <translation>Systeemproxy</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>Het proxyadres mag niet leeg zijn</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>De proxypoort is onjuist</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>De proxygebruikersnaam mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>Het proxywachtwoord mag niet leeg zijn</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>U hebt de taal gewijzigd. Nu herstarten om die toe te passen?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Lezen en schrijven</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Alleen lezen</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Delen opheffen</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Alleen lezen</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Lezen en schrijven</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Klik om te bewerken</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Gemaakt door %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Rechten</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>De vorige bewerking is nog bezig</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Deellink</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Wachtwoord tonen</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Geldig (dagen)</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Deellink:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Directe download</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Link genereren</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Kan de deellink niet genereren: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Eenmalige aanmelding</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Niet-vertrouwde verbinding</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Mijn keuze onthouden</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 gebruikt een ongeldig beveiligingscertificaat. De verbinding is mogelijk niet veilig. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>Huidige vingerafdruk van de RSA-sleutel is %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>Vorige vingerafdruk van de RSA-sleutel is %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Dit bestand openen</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Op het &amp;web bekijken</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>dit bestand op de website bekijken</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>opnieuw proberen</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Kan de bestanden met ster niet ophalen&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>U hebt nog geen bestanden met een ster.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Synchronisatiefouten van bestanden</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Geen synchronisatiefouten.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Beschrijvingen van synchronisatiefouten</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Dubbelklik om de bibliotheek te openen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>verwijderen</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Kan de synchronisatiefout niet verwijderen</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Tweestapsverificatie</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Voer de code voor tweestapsverificatie in</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Dit apparaat onthouden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Voer de code voor tweestapsverificatie in</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Wilt u de accountgegevens van %1 verwijderen?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Accountgegevens verwijderen...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Uploadlink</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Uploadlink:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiëren naar klembord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
