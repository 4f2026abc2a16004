<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>Filen «%1» finnes ikke i «%2»</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Kan ikke laste ned elementet «%1»</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 fant ikke noe program som kan åpne filen %2</translation>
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
        <translation>kunne ikke åpne kontodatabasen</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Kunne ikke fjerne synkroniseringstokener for lokale biblioteker: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Autorisasjonen er utløpt, logg inn på nytt</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Kunne ikke hente synkroniseringsinformasjon for biblioteker fra serveren: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Kontoinnstillinger</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradresse</translation>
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
        <translation>Skriv inn serveradressen</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 er ikke en gyldig serveradresse</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Kunne ikke lagre kontoinformasjonen</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Kunne ikke lagre endringene: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Kontoinformasjonen er oppdatert</translation>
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
        <translation>innstillinger</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>sorter</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>oppdater</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Sorter biblioteker etter</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Endringstidspunkt</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Biblioteksnavn</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>ikke logget inn</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Kontoinnstillinger</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logg ut</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logg inn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Legg til konto</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>klikk for å åpne nettstedet</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>pro-versjon</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Ingen konto</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Er du sikker på at du vil fjerne kontoen %1?&lt;br&gt;&lt;br&gt;Kontoen fjernes bare fra denne datamaskinen, sammen med alle synkroniseringsinnstillinger. Kontoen på serveren påvirkes ikke.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Kunne ikke stoppe synkroniseringen av bibliotekene til denne kontoen: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Filaktiviteter støttes bare i %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>prøv igjen</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Kunne ikke hente aktiviteter. %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Kunne ikke opprette mappen for avatarer</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>kunne ikke åpne sertifikatdatabasen</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Kontrollerer tillatelser</translation>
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
        <translation>initialiserer...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>kontrollerer serverinformasjon...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Laster ned fillisten...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Laster ned filer...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Avbryter</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Avbrutt</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>kobler til serveren...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>indekserer filer...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Oppretter mappe...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Slår sammen filendringer...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>minimer</translation>
    </message>
    <message>
        <source>close</source>
        <translation>lukk</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>eller slipp en mappe for å synkronisere</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>gjeldende nedlastingshastighet</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>gjeldende opplastingshastighet</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteker</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Stjernemerket</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktiviteter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Velg en mappe som skal synkroniseres</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>alle servere tilkoblet</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>ingen server tilkoblet</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>noen servere er ikke tilkoblet</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>Banen til mappen %1 er for lang til å romme dataene til %2. Velg en mappe med kortere bane.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Feil ved oppretting av dovel-konfigurasjonen</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Kan ikke opprette forhåndskonfigurasjonsmappen «%1»</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>kunne ikke skrive %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>kunne ikke lese %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Opprett et bibliotek</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Bane:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>kryptert</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Av sikkerhetshensyn lagres ikke passordet til et kryptert bibliotek på serveren. Hvis du glemmer det, kan det ikke gjenopprettes.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Gjenta passordet:</translation>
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
        <translation>Velg en katalog</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Velg katalogen som skal synkroniseres</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Mappen %1 finnes ikke</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Skriv inn navnet</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Skriv inn passordet</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Passordene er ikke like</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukjent feil</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Oppretter...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Biblioteker med krypteringsversjon lavere enn 2 støttes ikke</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Kunne ikke lage krypteringsnøkkel for dette biblioteket</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Kunne ikke legge til nedlastingsoppgaven:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Kunne ikke opprette biblioteket på serveren:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>Kunne ikke initialisere %1-klienten</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 ble avsluttet uventet</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>En annen kopierings- eller flytteoperasjon pågår. Vent til den er ferdig.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>Banen «%1» er i konflikt med en systembane</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>Banen «%1» er i konflikt med et eksisterende bibliotek</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>Biblioteksnavnet inneholder ugyldige tegn som &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Synkroniser mappen «%1»</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Synkroniser biblioteket «%1»</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Synkroniser denne mappen til:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Synkroniser dette biblioteket til:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>velg...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Passord for dette biblioteket:</translation>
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
        <translation>opprett en ny synkroniseringsmappe</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Synkroniser med denne eksisterende mappen:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>synkroniser med en eksisterende mappe</translation>
    </message>
    <message>
        <source>or</source>
        <translation>eller</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Velg en mappe</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Velg mappen som skal synkroniseres.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Organisasjonen din tillater ikke biblioteker utenfor mappen %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Skriv inn passordet</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Mappen finnes ikke</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Konflikt med den eksisterende filen «%1», velg en annen mappe.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Konflikt med det eksisterende biblioteket «%1», velg en annen mappe.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>Mappen «%1» finnes allerede. Er du sikker på at du vil synkronisere med den (innholdet slås sammen)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Klikk Nei for å synkronisere med en ny mappe i stedet</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Fant ikke noe annet mappenavn</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Kunne ikke legge til nedlastingsoppgaven:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Kunne ikke hente nedlastingsinformasjon for biblioteket:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Endringsdetaljer</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Åpne</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Åpne &amp;overordnet mappe</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Filutforsker i skyen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Fremover</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Søk etter filer</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Last opp filer</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Last opp en mappe</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Opprett en mappe</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>Du har ikke tillatelse til å laste opp filer til dette biblioteket</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>prøv igjen</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Kunne ikke hente filinformasjon&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Du har ikke tillatelse til å laste opp til denne mappen</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mappenavn</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Ugyldig mappenavn!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>Navnet «%1» er allerede i bruk.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Kunne ikke opprette mappen</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Kunne ikke låse filen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Kunne ikke gi nytt navn</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil slette mappen «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil slette filen «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Er du sikker på at du vil slette disse elementene?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Kunne ikke slette</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Delingen mislyktes</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Kunne ikke hente informasjon om opplastingslenken for filen «%1»</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Kunne ikke hente lenken</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Kan ikke lime inn filer i samme mappe</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Kan ikke lime inn mappen i en av sine egne undermapper</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopieringen mislyktes</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Flyttingen mislyktes</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Kunne ikke opprette biblioteket!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorisasjonen er utløpt</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Tillatelsesfeil!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Fant ikke biblioteket/mappen.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finnes ikke</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Filstørrelsen overskrider grensen</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Antall filer overskrider grensen</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>Filen «%1» er ikke synkronisert ennå</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Kan ikke åpne filen «%1»: stien fører ut av bibliotekets mappe</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Kunne ikke laste ned filen: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>Filen «%1» lastes ned nå, prøv igjen senere</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Kan ikke fjerne filen «%1»</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Skriv inn navnet på filen det skal lagres til...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Skriv inn stien til mappen du vil lagre i...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Vil du overskrive den eksisterende filen «%1»?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Velg en fil som skal lastes opp</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Velg en mappe som skal lastes opp</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>Filen %1 finnes allerede.&lt;br/&gt;Vil du overskrive den?&lt;br/&gt;&lt;small&gt;(Velg «Nei» for å laste den opp med et annet navn).&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Velg en fil som skal oppdatere %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Kunne ikke laste opp filen %1: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Kunne ikke lagre filen «%1»</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Kan ikke laste opp filen «%1» på nytt: den lokale versjonen blir erstattet nå, prøv igjen senere</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Kan ikke opprette hurtigbuffermappen</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Kan ikke åpne hurtigbuffermappen</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 element</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n element</numerusform>
            <numerusform>%n elementer</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Kan ikke lagre filen «%1» i klientens egen datamappe, velg en annen mappe</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Sist endret</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Vis i &amp;mappen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Vis i mappen</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>kunne ikke åpne databasen for filhurtigbufferen</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Mangler tillatelse til å opprette en delingslenke</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Kunne ikke hente delingslenken: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Kunne ikke hente den interne lenken: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>Filen «%1» er låst av %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Kunne ikke hente låseinformasjon for filen «%1»</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Kunne ikke hente opplastingslenke for filen «%1»: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>Den lokale kopien ble endret under nedlastingen og er beholdt</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Kunne ikke opprette mapper</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Kunne ikke opprette midlertidige filer</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Ugyldige tegn i filbanen</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Kunne ikke skrive filen til disken</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Kunne ikke fjerne den eldre versjonen av den nedlastede filen</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Kunne ikke flytte filen</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Initialisering av %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Velg...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Mappen %1 finnes ikke</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Kunne ikke opprette mappen %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>Initialiseringen er ikke ferdig. Avslutte likevel?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Velg mappe</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Velg %1-mappe</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Velg en mappe. En undermappe %1 opprettes i den. Nedlastede biblioteker lagres der som standard.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Velg en katalog</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Last ned standardbiblioteket</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp over</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Kjør i bakgrunnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fullfør</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 ordner filer i biblioteker.
Vil du laste ned standardbiblioteket ditt?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Kontrollerer standardbiblioteket ditt...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Kunne ikke opprette standardbiblioteket:

Serverversjon 2.1 eller nyere kreves.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Kunne ikke hente standardbiblioteket:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Oppretter standardbiblioteket...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Kunne ikke opprette standardbiblioteket:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Kunne ikke laste ned standardbiblioteket:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Laster ned standardbiblioteket...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Kunne ikke laste ned standardbiblioteket:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Feil ved nedlasting av standardbiblioteket: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>Standardbiblioteket er lastet ned.
Klikk på knappen «Åpne» for å vise det.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>kunne ikke åpne databasen over synkroniseringsfeil</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>last inn flere</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>synkronisert</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>indekserer filer</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>forbereder synkronisering</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>laster ned</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>laster opp</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>slår sammen</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>venter på synkronisering</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>serveren er ikke tilkoblet</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>autentiserer mot serveren</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>automatisk synkronisering er slått av</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>ukjent feil</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ukjent</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Kunne ikke laste opp loggfilene</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Last opp loggfiler</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Loggfilene er lastet opp</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorisasjonen er utløpt</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Fant ikke biblioteket/mappen.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Tillatelsesfeil!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Kunne ikke laste opp loggfilene: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Komprimerer</translation>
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
        <translation>Legg til konto</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>For eksempel: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>eller %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatisk innlogging</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Datamaskinnavn:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>f.eks. Jims bærbare</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>E-post / brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Enkel pålogging</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logg inn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Logg inn på nytt</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Skriv inn serveradressen</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 er ikke en gyldig serveradresse</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Skriv inn brukernavnet</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Skriv inn passordet</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Skriv inn datamaskinnavnet</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Logger inn...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Nettverksfeil:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Intern serverfeil</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>For mange innloggingsforsøk, vent et minutt</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Feil e-post eller passord</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Innloggingen mislyktes</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Innloggingen mislyktes: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>%1-serveradresse</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>Serveradressen kan ikke være tom</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 er ikke en gyldig serveradresse. Den må begynne med &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Kunne ikke hente serverinformasjon. Kontroller serveradressen.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>Kunne ikke hente klientens SSO-lenke.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>SSO-innloggingen mislyktes.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>Kunne ikke hente klientens SSO-status.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Du er logget ut. </translation>
    </message>
    <message>
        <source>login</source>
        <translation>Logg inn</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Legg til konto</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Kunne ikke synkronisere filen %1
Filen er låst av et annet program. Den oppdateres når du lukker programmet.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Kunne ikke synkronisere mappen %1
En fil i mappen er låst av et annet program. Mappen oppdateres når du lukker programmet.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Kunne ikke synkronisere filen %1
Filen er låst av en annen bruker. Endringer i filen lastes ikke opp.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>Kunne ikke synkronisere %1
Banen inneholder ugyldige tegn. Den synkroniseres ikke til denne datamaskinen.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Kunne ikke indeksere filen %1
Kontroller filtillatelsene og ledig diskplass.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>Kunne ikke synkronisere %1
Banen slutter med mellomrom eller punktum og kan ikke opprettes i Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>Endringen av filen %1 er avvist av mappens tillatelser.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Synkronisering avvist av tillatelsen «bare i skyen» %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Endringer i det skrivebeskyttede biblioteket %1 lastes ikke opp.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Samtidige endringer av filen. Filen %1 er lagret som konfliktfil</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>Mappen %1 er flyttet til mappen nimbrel-recycle-bin fordi den inneholder filer som ikke er lastet opp ennå.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>Banen %1 inneholder symboler som Windows ikke støtter.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Biblioteket kan ikke synkroniseres fordi det har for mange filer.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Venter på bekreftelse for å slette filer</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Filer kan ikke lastes opp til dette biblioteket på grunn av grensen for antall filer.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Kunne ikke laste ned filen %1. Kontroller diskplassen eller mappetillatelsene</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Banen skiller seg bare i store/små bokstaver fra en eksisterende fil eller mappe. Den lastes ikke ned</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>Mappen til biblioteket %1 er fjernet eller flyttet. Synkroniseringen av biblioteket er stoppet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>«%1» er synkronisert</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Filer lastet opp til «%1»</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>Slettet «%1» og %2 filer til.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Vil du slette filer i biblioteket «%1»?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Advarsel:&lt;/b&gt; SSL-sertifikatet til denne serveren er ikke klarert. Fortsette likevel?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>Serveren fullførte ikke svaret i tide</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Kunne ikke initialisere loggen: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>ingen tilgang til %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>feil klient-ID</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>kunne ikke lese %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>kunne ikke lagre klient-ID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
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
        <translation>Innstillinger</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopier til utklippstavlen</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Intern lenke for %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Intern lenke for %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Skrivebordslenke for %1:</translation>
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
        <translation>intern feil: kunne ikke koble til tjenesten</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>laster opp fillisten</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukjent feil</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Slå av automatisk synkronisering</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Slå på automatisk synkronisering</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Vis hovedvinduet</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Åpne %1-&amp;mappen</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>åpne %1-mappen</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Åpne &amp;loggmappen</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>åpne loggmappen for %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Vis synkroniseringsfeil for filer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Vis informasjon om programmet</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Hjelp på nett</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>åpne hjelpen for %1 på nett</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>automatisk synkronisering er slått av</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>noen servere er ikke tilkoblet</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>det finnes synkroniseringsfeil</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Laster opp</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laster ned</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Del med:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Tillatelse:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lese og skrive</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Bare lese</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Del %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Skriv inn gruppenavnet</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Skriv inn brukernavn eller e-postadresse</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Kunne ikke hente gruppene og kontaktene dine</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Kunne ikke hente delingsinformasjonen for mappen</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Skriv inn gruppenavnet</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Skriv inn brukernavnet</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Ingen gruppe heter «%1»</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Allerede delt med gruppen %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Allerede delt med brukeren %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Den forrige operasjonen pågår fortsatt</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Delingen mislyktes: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Oppdatert</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Fjernet</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Sist endret</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Endret av</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>%1-klienten kjører allerede</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Nettverksfeil: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Lagringskvoten er brukt opp</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Tilgang nektet</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Serverfeil</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>SSL-feil</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>La til</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>La til eller endret</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettet</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Fjernet</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Endret</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Ga nytt navn til</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Flyttet</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>La til katalogen</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Fjernet katalogen</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Ga nytt navn til katalogen</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Flyttet katalogen</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>og %1 til</translation>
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
        <translation>Biblioteket tilbakestilt til tilstanden per</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Filen «%1» tilbakestilt til tilstanden per %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Gjenopprettet slettet katalog</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Endret bibliotekets navn eller beskrivelse</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Automatisk sammenslåing av %1-systemet</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Opprettet bibliotek</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Ga nytt navn til bibliotek</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Slettet bibliotek</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Gjenopprettet bibliotek</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Fjernet elementer eldre enn %1 dager fra papirkurven</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Tømte papirkurven</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Publiserte utkast</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Opprettet utkast</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Opprettet fil</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Ga nytt navn til fil</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Slettet utkast</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Slettet fil</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Gjenopprettet fil</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Flyttet fil</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Oppdaterte fil</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Opprettet mappe</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Ga nytt navn til mappe</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Slettet mappe</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Gjenopprettet mappe</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Flyttet mappe</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-dokument</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Bildefil</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Tekstdokument</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Lydfil</translation>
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
        <translation>Skrivebeskyttet mappe</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Filen er låst av et annet program</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>Mappen er låst av et annet program</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Filen er låst av en annen bruker</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Ugyldig bane</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Feil ved indeksering</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Banen slutter med mellomrom eller punktum</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Banen inneholder ugyldige tegn som &apos;|&apos; eller &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Endringen av filen er avvist av mappens tillatelser</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Synkronisering avvist av tillatelsen «bare i skyen»</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>En fil ble opprettet eller endret i et bibliotek eller en mappe uten skrivetilgang</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Tilgang nektet på serveren</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Mangler skrivetilgang til biblioteket</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Lagringskvoten er full</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Nettverksfeil</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Kan ikke slå opp proxyadressen</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Kan ikke slå opp serveradressen</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Kan ikke koble til serveren</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Kunne ikke opprette en sikker tilkobling. Kontroller serverens SSL-sertifikat</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Dataoverføringen ble avbrutt. Kontroller nettverket eller brannmuren</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Tidsavbrudd for dataoverføringen. Kontroller nettverket eller brannmuren</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Uhåndtert HTTP-omdirigering fra serveren. Kontroller serverkonfigurasjonen</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Serverfeil</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Klientens interne data er skadet. Prøv å synkronisere biblioteket på nytt</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Kunne ikke skrive data på klienten. Kontroller diskplassen eller mappetillatelsene</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Biblioteket er slettet på serveren</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Biblioteket er skadet på serveren</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Ikke nok minne</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Samtidige endringer av filen. Filen er lagret som konfliktfil</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukjent feil</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>En mappe som kan inneholde filer som ikke er lastet opp ennå, er flyttet til mappen nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Filbanen inneholder symboler som Windows ikke støtter</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Biblioteket kan ikke synkroniseres fordi det har for mange filer.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Venter på bekreftelse for å slette filer</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Filer kan ikke lastes opp til dette biblioteket på grunn av grensen for antall filer.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Kunne ikke laste ned filen. Kontroller diskplassen eller mappetillatelsene</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Kunne ikke laste opp filblokker. Kontroller nettverket eller brannmuren</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Banen skiller seg bare i store/små bokstaver fra en eksisterende fil eller mappe. Den lastes ikke ned</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>Synkroniseringen ble stoppet av utlogging. Synkroniser biblioteket på nytt ved behov</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>Krypteringsnøkkelen er skadet. Opprett et nytt bibliotek og last opp filene på nytt</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Kunne ikke overvåke endringer i den lokale mappen. Kontroller inotify-grensene i Linux eller ignoreringsreglene</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Filen er låst av et annet program. Høyreklikk og velg «Vis synkroniseringsfeil» for detaljer</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Feil ved indeksering. Høyreklikk og velg «Vis synkroniseringsfeil» for detaljer</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Banen slutter med mellomrom eller punktum. Høyreklikk og velg «Vis synkroniseringsfeil» for detaljer</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Banen inneholder ugyldige tegn som &apos;|&apos; eller &apos;:&apos;. Høyreklikk og velg «Vis synkroniseringsfeil» for detaljer</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>En fil ble opprettet eller endret i et bibliotek eller en mappe uten skrivetilgang. Høyreklikk og velg «Vis synkroniseringsfeil» for detaljer</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>En mappe som kan inneholde filer som ikke er lastet opp ennå, er flyttet til mappen nimbrel-recycle-bin. Høyreklikk og velg «Vis synkroniseringsfeil» for detaljer</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Filbanen inneholder symboler som Windows ikke støtter. Høyreklikk og velg «Vis synkroniseringsfeil» for detaljer</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Kunne ikke laste ned filen. Kontroller diskplassen eller mappetillatelsene. Høyreklikk og velg «Vis synkroniseringsfeil» for detaljer</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Banen skiller seg bare i store/små bokstaver fra en eksisterende fil eller mappe. Den lastes ikke ned. Høyreklikk og velg «Vis synkroniseringsfeil» for detaljer</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Akkurat nå</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>For 1 dag siden</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>For 1 minutt siden</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>For 1 time siden</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Den opplastede filen overskrider størrelsesgrensen</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Intern serverfeil</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>oppgaven ble avbrutt</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Tilkoblingen ble lukket</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operasjonen ble avbrutt</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Ugyldige tegn i filbanen</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>venter</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>ugyldig bane eller biblioteks-ID.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>mangler tillatelse til å opprette en opplastingslenke</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>mangler tillatelse til å opprette en intern lenke</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>fant ikke filen, mappen eller biblioteket.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>intern serverfeil</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>ukjent feil</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>kopieringen mislyktes</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorisasjonen er utløpt</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Tillatelsesfeil!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finnes ikke</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Filstørrelsen overskrider grensen</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Antall filer overskrider grensen</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>Filen «%1»
kunne ikke lastes opp.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Filen er låst av %1, prøv igjen senere</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Opplasting mislyktes: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Opplasting fullført</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>Filen «%1»
ble lastet opp.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Gi nytt navn til %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>For %n dag siden</numerusform>
            <numerusform>For %n dager siden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>For %n minutt siden</numerusform>
            <numerusform>For %n minutter siden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>For %n time siden</numerusform>
            <numerusform>For %n timer siden</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>Filen «%1»
lastes opp så snart du logger inn igjen.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Lokal kopi beholdt</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>En tidligere lokal kopi av «%1» ble beholdt som «%2» i den lokale hurtigbuffermappen</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Konto fjernet</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>Filen «%1»
ble ikke lastet opp: kontoen ble fjernet. Den endrede filen blir liggende i den lokale hurtigbuffermappen.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Venter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nedlasting</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Opplasting</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Laster ned %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Laster opp %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Kunne ikke laste opp filen «%1». Vil du prøve igjen?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp over</translation>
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
        <translation>Prøv opplasting igjen</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Slett lokal versjon</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Lagre lokal versjon som...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Lagre som...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>&amp;Generer nedlastingslenke for %1</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>&amp;Generer opplastingslenke for %1</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Generer &amp;intern lenke for %1</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Del med bruker</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Del med gruppe</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Klipp ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Li&amp;m inn</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>L&amp;ås</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Gi nytt &amp;navn</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>&amp;Avbryt nedlasting</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>S&amp;ynkroniser denne mappen</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Åpne lokal hurtigbuffermappe</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Denne funksjonen er bare tilgjengelig i pro-versjonen
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>Lås o&amp;pp</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>Lagre &amp;til...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Kan ikke fjerne skrivebeskyttede filer</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Kan ikke klippe ut skrivebeskyttede filer</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Filen finnes ikke</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Eier:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Sist endret:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Lokal bane:</translation>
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
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Biblioteket «%1»</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Dette biblioteket er ikke lastet ned ennå</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Feil: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>hvert sekund</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>hvert %n. sekund</numerusform>
            <numerusform>hvert %n. sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Kan ikke åpne filen «%1» fra det ikke-eksisterende biblioteket «%2»</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Nylig oppdatert</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Mine biblioteker</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Delt med meg</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Delt med alle</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Delt med grupper</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Synkroniserte biblioteker</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>forbereder synkronisering</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Vis &amp;detaljer</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Vis detaljer om dette biblioteket</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>&amp;Synkroniser dette biblioteket</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Synkroniser dette biblioteket</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Synkroniser &amp;nå</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Synkroniser dette biblioteket med en gang</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Avbryt nedlasting</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Avbryt nedlastingen av dette biblioteket</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>&amp;Åpne lokal mappe</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>åpne lokal mappe</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>S&amp;topp synkronisering</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>stopp synkroniseringen av dette biblioteket</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Slå på automatisk synkronisering</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>Vis i sk&amp;yen</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>vis dette biblioteket på talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Del med bruker</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Del dette biblioteket med en bruker</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Del med gruppe</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Del dette biblioteket med en gruppe</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Åpne i &amp;filutforskeren i skyen</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>åpne dette biblioteket i den innebygde filutforskeren i skyen</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>For&amp;lat deling</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>forlat deling</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>&amp;Resynkroniser biblioteket</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>stopp og start synkroniseringen av dette biblioteket på nytt</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Angi synkroniserings&amp;intervall</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>angi synkroniseringsintervall for dette biblioteket</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Vis synkroniseringsfeil</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Fjern synkroniseringsfeil</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Ignorer synkroniseringsfeil fra dette biblioteket</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Slå av automatisk synkronisering</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil forlate delingen «%1»?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Kunne ikke forlate delingen</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil stoppe synkroniseringen av biblioteket «%1»?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Kunne ikke stoppe synkroniseringen av biblioteket «%1»</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Kunne ikke avbryte oppgaven:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>Nedlastingen er avbrutt</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Er du sikker på at du vil synkronisere biblioteket «%1» på nytt?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Synkroniseringsintervall (i sekunder):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Angi synkroniseringsintervall for biblioteket «%1»</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Du har ikke tillatelse til å laste opp til denne mappen</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Kan ikke overskrive filen «%1» med seg selv</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Er du sikker på at du vil overskrive filen «%1»?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Kunne ikke laste opp filen: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Kan ikke slette filen «%1»</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Nylig oppdatert</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>prøv igjen</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Kunne ikke hente bibliotekene&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Søk i biblioteker</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Vis i &amp;mappen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Vis i mappen</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Søk etter filer</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>prøv igjen</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Søket mislyktes&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Tilkoblingsstatus for serverne</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>tilkoblet</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>frakoblet</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Oppgi passordet til biblioteket</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Oppgi passordet til biblioteket %1</translation>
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
        <translation>Skriv inn passordet</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Feil passord</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukjent feil</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Skjul hovedvinduet ved oppstart</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Varsle når biblioteker er synkronisert</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Synkroniser midlertidige filer fra MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Start %1 automatisk etter innlogging</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Skjul %1-ikonet i Dock</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Slå på FinderSync-utvidelsen</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Skjul meldingen om baner som ikke fungerer i Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Ikke synkroniser symbolske lenker</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Nedlastingsgrense (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Opplastingsgrense (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Ikke stopp synkroniseringen av et bibliotek automatisk</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Ikke stopp synkroniseringen av et bibliotek automatisk når den lokale katalogen er fjernet eller utilgjengelig av andre grunner.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Ikke stopp synkroniseringen når biblioteket mangler på serveren</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Ikke stopp synkroniseringen av et bibliotek automatisk når det ikke finnes på serveren</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Ikke bekreft serversertifikatet ved HTTPS-synkronisering</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Bekreft før sletting av flere filer enn</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avansert</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Språk (krever omstart)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Proxytype:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Vert:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxyserveren krever passord</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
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
        <translation>Proxyadressen kan ikke være tom</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>Proxyporten er feil</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>Proxybrukernavnet kan ikke være tomt</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>Proxypassordet kan ikke være tomt</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Du har endret språk. Starte på nytt for å bruke det?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Lese og skrive</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Bare lese</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Fjern deling</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Bare lese</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Lese og skrive</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Klikk for å redigere</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Opprettet av %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Tillatelse</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Den forrige operasjonen pågår fortsatt</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Delingslenke</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Vis passord</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Gyldig i dager</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Delingslenke:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Direkte nedlasting</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopier til utklippstavlen</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Lag lenke</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Kunne ikke lage delingslenken: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Enkel pålogging</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Ikke-klarert tilkobling</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Husk valget mitt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 bruker et ugyldig sikkerhetssertifikat. Tilkoblingen er kanskje ikke sikker. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>Gjeldende fingeravtrykk for RSA-nøkkelen er %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>Forrige fingeravtrykk for RSA-nøkkelen er %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Åpne</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Åpne denne filen</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Vis på &amp;nettet</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>vis denne filen på nettstedet</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>prøv igjen</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Kunne ikke hente stjernemerkede filer&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Du har ingen stjernemerkede filer ennå.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Synkroniseringsfeil for filer</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Ingen synkroniseringsfeil.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Beskrivelser av synkroniseringsfeil</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Dobbeltklikk for å åpne biblioteket</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotek</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Bane</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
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
        <translation>slett</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Kunne ikke slette synkroniseringsfeilen</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Tofaktorautentisering</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Skriv inn koden for tofaktorautentisering</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Husk denne enheten</translation>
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
        <translation>Skriv inn koden for tofaktorautentisering</translation>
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
        <translation>Nei</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Avinstaller %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Vil du fjerne kontoinformasjonen for %1?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Fjerner kontoinformasjon...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Opplastingslenke</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Opplastingslenke:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopier til utklippstavlen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
