<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>Il file &quot;%1&quot; non esiste in &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Impossibile scaricare l&apos;elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 non ha trovato un&apos;applicazione per aprire il file %2</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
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
        <translation>impossibile aprire il database degli account</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Impossibile rimuovere i token di sincronizzazione delle librerie locali: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Autorizzazione scaduta, accedi di nuovo</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Impossibile ottenere dal server le informazioni di sincronizzazione delle librerie: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Impostazioni account</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Inserisci l&apos;indirizzo del server</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 non è un indirizzo del server valido</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Impossibile salvare le informazioni dell&apos;account</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Impossibile salvare le modifiche: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Informazioni dell&apos;account aggiornate</translation>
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
        <translation>email</translation>
    </message>
    <message>
        <source>server</source>
        <translation>server</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>impostazioni</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>ordina</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>aggiorna</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Ordina le librerie per</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Nome della libreria</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>non connesso</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Impostazioni account</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Esci dall&apos;account</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Aggiungi un account</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>fai clic per aprire il sito web</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>versione pro</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Nessun account</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Vuoi davvero rimuovere l&apos;account %1?&lt;br&gt;&lt;br&gt;L&apos;account verrà rimosso solo da questo computer, insieme a tutte le impostazioni di sincronizzazione. L&apos;account sul server non verrà modificato.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Impossibile interrompere la sincronizzazione delle librerie di questo account: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Le attività dei file sono disponibili solo in %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>riprova</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Impossibile ottenere le attività. %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Impossibile creare la cartella degli avatar</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>impossibile aprire il database dei certificati</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Verifica dei permessi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>inizializzazione...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>verifica delle informazioni del server...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Download dell&apos;elenco dei file...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Download dei file...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Annullamento</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>connessione al server...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>indicizzazione dei file...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Creazione della cartella...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Unione delle modifiche ai file...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>riduci a icona</translation>
    </message>
    <message>
        <source>close</source>
        <translation>chiudi</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>o trascina qui una cartella da sincronizzare</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>velocità di download attuale</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>velocità di caricamento attuale</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Librerie</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Scegli una cartella da sincronizzare</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>tutti i server connessi</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>nessun server connesso</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>alcuni server non connessi</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>Il percorso della cartella %1 è troppo lungo per contenere i dati di %2. Scegli una cartella con un percorso più corto.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Errore durante la creazione della configurazione di dovel</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Impossibile creare la cartella di preconfigurazione &quot;%1&quot;</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>impossibile scrivere %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>impossibile leggere %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Crea una libreria</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>cifrata</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Per motivi di sicurezza, la password di una libreria cifrata non viene salvata sul server. Se la dimentichi, non potrà essere recuperata.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Ripeti la password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Scegli la cartella da sincronizzare</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>La cartella %1 non esiste</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Inserisci il nome</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Creazione...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Non è possibile creare librerie con una versione di cifratura inferiore a 2</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Impossibile generare la chiave di cifratura di questa libreria</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Impossibile aggiungere l&apos;attività di download:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Impossibile creare la libreria sul server:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>Impossibile inizializzare il client %1</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 si è chiuso in modo imprevisto</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>È in corso un&apos;altra operazione di copia o spostamento. Attendi che termini.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>Il percorso &quot;%1&quot; è in conflitto con un percorso di sistema</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>Il percorso &quot;%1&quot; è in conflitto con una libreria esistente</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>Il nome della libreria contiene caratteri non validi come &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Sincronizza la cartella &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Sincronizza la libreria &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Sincronizza questa cartella in:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Sincronizza questa libreria in:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>scegli...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Password di questa libreria:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>crea una nuova cartella di sincronizzazione</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Sincronizza con questa cartella esistente:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>sincronizza con una cartella esistente</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Scegli la cartella da sincronizzare.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>La tua organizzazione non consente librerie fuori dalla cartella %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>La cartella non esiste</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Conflitto con il file esistente &quot;%1&quot;, scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Conflitto con la libreria esistente &quot;%1&quot;, scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>La cartella &quot;%1&quot; esiste già. Vuoi davvero sincronizzarla (i contenuti verranno uniti)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Fai clic su No per sincronizzare invece con una nuova cartella</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Impossibile trovare un nome di cartella alternativo</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Impossibile aggiungere l&apos;attività di download:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Impossibile ottenere le informazioni di download della libreria:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Dettagli della modifica</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Apri cartella &amp;superiore</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Browser file cloud</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Cerca file</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Carica file</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Carica una cartella</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Crea una cartella</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>Non hai il permesso di caricare file in questa libreria</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>riprova</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Impossibile ottenere le informazioni sui file&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Non hai il permesso di caricare in questa cartella</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nome della cartella</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Nome della cartella non valido!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>Il nome &quot;%1&quot; è già in uso.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Impossibile creare la cartella</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Impossibile bloccare il file</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Impossibile rinominare</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Vuoi davvero eliminare la cartella &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Vuoi davvero eliminare il file &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Vuoi davvero eliminare questi elementi?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Impossibile eliminare</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Condivisione non riuscita</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Impossibile ottenere le informazioni sul link di caricamento per il file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Impossibile ottenere il link</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Impossibile incollare i file nella stessa cartella</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Impossibile incollare la cartella in una sua sottocartella</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Copia non riuscita</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Spostamento non riuscito</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Impossibile creare la libreria!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorizzazione scaduta</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Errore di permessi!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Libreria/cartella non trovata.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>La dimensione del file supera il limite</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Il numero di file supera il limite</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>Il file &quot;%1&quot; non è ancora stato sincronizzato</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Impossibile aprire il file &quot;%1&quot;: il suo percorso porta fuori dalla cartella della libreria</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Impossibile scaricare il file: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>Il file &quot;%1&quot; è in fase di download, riprova più tardi</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Impossibile rimuovere il file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Inserisci il nome del file in cui salvare...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Inserisci il percorso della cartella in cui vuoi salvare...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Vuoi sovrascrivere il file esistente &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Seleziona un file da caricare</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Seleziona una cartella da caricare</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>Il file %1 esiste già.&lt;br/&gt;Vuoi sovrascriverlo?&lt;br/&gt;&lt;small&gt;(Scegli &quot;No&quot; per caricarlo con un nome alternativo).&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Seleziona un file con cui aggiornare %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Impossibile caricare il file %1: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Impossibile salvare il file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Impossibile caricare di nuovo il file &quot;%1&quot;: la sua versione locale è in fase di sostituzione, riprova più tardi</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Impossibile creare la cartella della cache</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Impossibile aprire la cartella della cache</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Impossibile salvare il file «%1» nella cartella dati del client stesso, scegli un&apos;altra cartella</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Mostra nella &amp;cartella</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>impossibile aprire il database della cache dei file</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Nessun permesso per creare un link di condivisione</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Impossibile ottenere il link di condivisione: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Impossibile ottenere il link interno: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>Il file &quot;%1&quot; è bloccato da %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Impossibile ottenere le informazioni di blocco del file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Impossibile ottenere il link di caricamento per il file &quot;%1&quot;: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>La copia locale è stata modificata durante il download ed è stata mantenuta</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Impossibile creare le cartelle</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Impossibile creare i file temporanei</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Caratteri non validi nel percorso del file</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Impossibile scrivere il file sul disco</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Impossibile rimuovere la versione precedente del file scaricato</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Impossibile spostare il file</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Inizializzazione di %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>La cartella %1 non esiste</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>L&apos;inizializzazione non è terminata. Uscire comunque?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Scegli la cartella</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Scegli la cartella di %1</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Scegli una cartella. Al suo interno verrà creata una sottocartella %1. Le librerie scaricate verranno salvate lì per impostazione predefinita.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Scegli una cartella</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Scarica la libreria predefinita</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Esegui in background</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 organizza i file in librerie.
Vuoi scaricare la tua libreria predefinita?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Verifica della libreria predefinita...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Impossibile creare la libreria predefinita:

Serve un server in versione 2.1 o successiva.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Impossibile ottenere la libreria predefinita:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Creazione della libreria predefinita...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Impossibile creare la libreria predefinita:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Impossibile scaricare la libreria predefinita:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Download della libreria predefinita...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Impossibile scaricare la libreria predefinita:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Errore durante il download della libreria predefinita: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>La libreria predefinita è stata scaricata.
Fai clic sul pulsante &quot;Apri&quot; per visualizzarla.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>impossibile aprire il database degli errori di sincronizzazione</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>carica altri</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>sincronizzata</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>indicizzazione dei file</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>inizializzazione della sincronizzazione</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>download</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>caricamento</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>unione in corso</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>in attesa di sincronizzazione</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>server non connesso</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>autenticazione sul server</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>la sincronizzazione automatica è disattivata</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Caricamento dei file di log non riuscito</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Carica i file di log</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>File di log caricati</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorizzazione scaduta</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Libreria/cartella non trovata.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Errore di permessi!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Caricamento dei file di log non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Aggiungi un account</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Ad esempio: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>o %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Nome del computer:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>es. il portatile di Jim</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>Email / nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Single Sign-On</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Accedi di nuovo</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Inserisci l&apos;indirizzo del server</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 non è un indirizzo del server valido</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Inserisci il nome utente</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Inserisci il nome del computer</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Accesso in corso...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Errore di rete:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Errore interno del server</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Troppi tentativi di accesso, attendi un minuto</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Email o password errate</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Accesso non riuscito: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>Indirizzo del server %1</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>L&apos;indirizzo del server non può essere vuoto</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 non è un indirizzo del server valido. Deve iniziare con &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Impossibile ottenere le informazioni del server. Controlla l&apos;indirizzo del server.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>Impossibile ottenere il link SSO del client.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>Accesso SSO non riuscito.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>Impossibile ottenere lo stato SSO del client.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Sei disconnesso. </translation>
    </message>
    <message>
        <source>login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Aggiungi un account</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Impossibile sincronizzare il file %1
Il file è bloccato da un&apos;altra applicazione. Verrà aggiornato quando chiuderai l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Impossibile sincronizzare la cartella %1
Un file in questa cartella è bloccato da un&apos;altra applicazione. La cartella verrà aggiornata quando chiuderai l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Impossibile sincronizzare il file %1
Il file è bloccato da un altro utente. Le modifiche a questo file non vengono caricate.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>Impossibile sincronizzare %1
Il percorso contiene caratteri non validi. Non viene sincronizzato su questo computer.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Impossibile indicizzare il file %1
Controlla i permessi del file e lo spazio su disco.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>Impossibile sincronizzare %1
Il percorso termina con uno spazio o un punto e non può essere creato su Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>La modifica del file %1 è negata dai permessi della cartella.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Sincronizzazione negata dai permessi solo cloud %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Le modifiche nella libreria di sola lettura %1 non verranno caricate.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Modifiche simultanee al file. Il file %1 è stato salvato come file in conflitto</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>La cartella %1 è stata spostata nella cartella nimbrel-recycle-bin perché contiene file non ancora caricati.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>Il percorso %1 contiene simboli non supportati da Windows.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>La libreria non può essere sincronizzata perché contiene troppi file.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>In attesa di conferma per eliminare i file</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Non è possibile caricare file in questa libreria a causa del limite sul numero di file.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Impossibile scaricare il file %1. Controlla lo spazio su disco o i permessi della cartella</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Il percorso differisce solo per maiuscole/minuscole da un file o una cartella esistente. Non verrà scaricato</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>La cartella della libreria %1 è stata rimossa o spostata. La sincronizzazione della libreria è stata interrotta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>&quot;%1&quot; è sincronizzata</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>File caricati in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>Eliminati &quot;%1&quot; e altri %2 file.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Vuoi eliminare i file nella libreria &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Attenzione:&lt;/b&gt; il certificato SSL di questo server non è attendibile. Continuare comunque?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>Il server non ha completato la risposta in tempo</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Impossibile inizializzare il log: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>impossibile accedere a %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>ID client non corretto</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>impossibile leggere %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>impossibile salvare l&apos;ID client</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Link interno di %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Link interno di %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Link di accesso desktop di %1:</translation>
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
        <translation>errore interno: impossibile connettersi al demone</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>caricamento dell&apos;elenco dei file</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Disattiva la sincronizzazione automatica</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Attiva la sincronizzazione automatica</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Mostra la finestra principale</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Apri &amp;cartella %1</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>apri la cartella %1</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Apri cartella dei &amp;log</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>apri la cartella dei log di %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Mostra gli errori di sincronizzazione dei file</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostra le informazioni sull&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Guida online</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>apri la guida online di %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>la sincronizzazione automatica è disattivata</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>alcuni server non connessi</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>ci sono errori di sincronizzazione</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download</translation>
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
        <translation>Condividi con:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Permesso:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lettura e scrittura</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Condividi %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Inserisci il nome del gruppo</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Inserisci nome utente o indirizzo email</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Impossibile ottenere i tuoi gruppi e contatti</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Impossibile ottenere le informazioni di condivisione della cartella</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Inserisci il nome del gruppo</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Inserisci il nome utente</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Nessun gruppo chiamato &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Già condiviso con il gruppo %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Già condiviso con l&apos;utente %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>L&apos;operazione precedente è ancora in corso</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Condivisione non riuscita: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Rimosso</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>bloccato da %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificato da</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>Il client %1 è già in esecuzione</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Errore di rete: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>La quota di spazio è esaurita</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Errore del server</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>Errore SSL</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Aggiunto o modificato</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Rimosso</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Rinominato</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Spostato</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Cartella aggiunta</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Cartella rimossa</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Cartella rinominata</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Cartella spostata</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>files</source>
        <translation>file</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>cartelle</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Libreria ripristinata allo stato del</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>File &quot;%1&quot; ripristinato allo stato del %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Cartella eliminata recuperata</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Nome o descrizione della libreria modificati</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Unione automatica del sistema %1</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Libreria creata</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Libreria rinominata</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Libreria eliminata</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Libreria ripristinata</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Rimossi dal cestino gli elementi più vecchi di %1 giorni</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Rimossi tutti gli elementi dal cestino</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Bozza pubblicata</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Bozza creata</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>File creato</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>File rinominato</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Bozza eliminata</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>File eliminato</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>File ripristinato</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>File spostato</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>File aggiornato</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Cartella creata</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Cartella rinominata</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Cartella eliminata</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Cartella ripristinata</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Cartella spostata</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Documento di testo</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Documento Word</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>Documento PowerPoint</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Documento Excel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Cartella di sola lettura</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Il file è bloccato da un&apos;altra applicazione</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>La cartella è bloccata da un&apos;altra applicazione</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Il file è bloccato da un altro utente</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Percorso non valido</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Errore durante l&apos;indicizzazione</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Il percorso termina con uno spazio o un punto</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Il percorso contiene caratteri non validi come &apos;|&apos; o &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Modifica del file negata dai permessi della cartella</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Sincronizzazione negata dai permessi solo cloud</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>File creato o modificato in una libreria o cartella non scrivibile</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Permesso negato sul server</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Nessun permesso di scrittura sulla libreria</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Quota di spazio piena</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Impossibile risolvere l&apos;indirizzo del proxy</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Impossibile risolvere l&apos;indirizzo del server</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Impossibile connettersi al server</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Impossibile stabilire una connessione sicura. Controlla il certificato SSL del server</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Il trasferimento dei dati è stato interrotto. Controlla la rete o il firewall</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Tempo scaduto per il trasferimento dei dati. Controlla la rete o il firewall</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Reindirizzamento HTTP del server non gestito. Controlla la configurazione del server</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Errore del server</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Dati interni del client danneggiati. Prova a risincronizzare la libreria</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Impossibile scrivere i dati sul client. Controlla lo spazio su disco o i permessi della cartella</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Libreria eliminata sul server</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Libreria danneggiata sul server</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Modifiche simultanee al file. Il file è stato salvato come file in conflitto</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Una cartella che potrebbe contenere file non ancora caricati è stata spostata nella cartella nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Il percorso contiene simboli non supportati da Windows</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>La libreria non può essere sincronizzata perché contiene troppi file.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>In attesa di conferma per eliminare i file</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Non è possibile caricare file in questa libreria a causa del limite sul numero di file.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Impossibile scaricare il file. Controlla lo spazio su disco o i permessi della cartella</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Impossibile caricare i blocchi del file. Controlla la rete o il firewall</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Il percorso differisce solo per maiuscole/minuscole da un file o una cartella esistente. Non verrà scaricato</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>La sincronizzazione è stata interrotta dalla disconnessione. Risincronizza la libreria se necessario</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>La chiave di cifratura è danneggiata. Crea una nuova libreria e carica di nuovo i file</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Impossibile monitorare le modifiche della cartella locale. Controlla i limiti inotify di Linux o le regole di esclusione</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Il file è bloccato da un&apos;altra applicazione. Fai clic con il tasto destro e scegli &quot;Mostra errori di sincronizzazione&quot; per i dettagli</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Errore durante l&apos;indicizzazione. Fai clic con il tasto destro e scegli &quot;Mostra errori di sincronizzazione&quot; per i dettagli</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Il percorso termina con uno spazio o un punto. Fai clic con il tasto destro e scegli &quot;Mostra errori di sincronizzazione&quot; per i dettagli</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Il percorso contiene caratteri non validi come &apos;|&apos; o &apos;:&apos;. Fai clic con il tasto destro e scegli &quot;Mostra errori di sincronizzazione&quot; per i dettagli</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>File creato o modificato in una libreria o cartella non scrivibile. Fai clic con il tasto destro e scegli &quot;Mostra errori di sincronizzazione&quot; per i dettagli</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Una cartella che potrebbe contenere file non ancora caricati è stata spostata nella cartella nimbrel-recycle-bin. Fai clic con il tasto destro e scegli &quot;Mostra errori di sincronizzazione&quot; per i dettagli</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Il percorso contiene simboli non supportati da Windows. Fai clic con il tasto destro e scegli &quot;Mostra errori di sincronizzazione&quot; per i dettagli</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Impossibile scaricare il file. Controlla lo spazio su disco o i permessi della cartella. Fai clic con il tasto destro e scegli &quot;Mostra errori di sincronizzazione&quot; per i dettagli</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Il percorso differisce solo per maiuscole/minuscole da un file o una cartella esistente. Non verrà scaricato. Fai clic con il tasto destro e scegli &quot;Mostra errori di sincronizzazione&quot; per i dettagli</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Proprio ora</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 giorno fa</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 minuto fa</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 ora fa</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Il file caricato supera il limite di dimensione</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Errore interno del server</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>attività annullata</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connessione chiusa</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operazione annullata</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Caratteri non validi nel percorso del file</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>percorso o ID della libreria non validi.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>nessun permesso per creare un link di caricamento</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>nessun permesso per creare un link interno</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>file, cartella o libreria non trovati.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>errore interno del server</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>copia non riuscita</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autorizzazione scaduta</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Errore di permessi!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>La dimensione del file supera il limite</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Il numero di file supera il limite</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>Caricamento del file &quot;%1&quot;
non riuscito.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Il file è bloccato da %1, riprova più tardi</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Caricamento non riuscito: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Caricamento riuscito</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>Il file &quot;%1&quot;
è stato caricato correttamente.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Rinomina %1 in</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n ora fa</numerusform>
            <numerusform>%n ore fa</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>Il file «%1»
verrà caricato non appena accederai di nuovo.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Copia locale conservata</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Una copia locale precedente di «%1» è stata conservata come «%2» nella cartella della cache locale</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Account rimosso</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>Il file &quot;%1&quot;
non è stato caricato: il suo account è stato rimosso. Il file modificato resta nella cartella della cache locale.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Download di %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Caricamento di %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Impossibile caricare il file &quot;%1&quot;. Riprovare?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Riprova caricamento</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Elimina versione locale</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Salva versione locale come...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Salva come...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>&amp;Genera link di download di %1</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>&amp;Genera link di caricamento di %1</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Genera link &amp;interno di %1</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Condividi con un utente</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Condividi con un gruppo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Inco&amp;lla</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Blocca</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>&amp;Annulla download</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>&amp;Sincronizza questa cartella</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Apri cartella cache locale</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Questa funzione è disponibile solo nella versione pro
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>Sbl&amp;occa</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>Salva i&amp;n...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Impossibile rimuovere file di sola lettura</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Impossibile tagliare file di sola lettura</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Proprietario:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Ultima modifica:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Percorso locale:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Intervallo di sincronizzazione:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Libreria &quot;%1&quot;</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Questa libreria non è ancora stata scaricata</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Errore: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>ogni secondo</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>ogni %n secondo</numerusform>
            <numerusform>ogni %n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Impossibile aprire il file &quot;%1&quot; della libreria inesistente &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Aggiornate di recente</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Le mie librerie</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Condivise con me</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Condivise con tutti</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Condivise con i gruppi</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Librerie sincronizzate</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>inizializzazione della sincronizzazione</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Mostra &amp;dettagli</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Mostra i dettagli di questa libreria</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>&amp;Sincronizza questa libreria</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Sincronizza questa libreria</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Sincronizza &amp;ora</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Sincronizza subito questa libreria</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Annulla download</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Annulla il download di questa libreria</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>Apri cartella &amp;locale</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>apri la cartella locale</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>&amp;Interrompi sincronizzazione</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>interrompi la sincronizzazione di questa libreria</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Attiva la sincronizzazione automatica</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>&amp;Visualizza nel cloud</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>visualizza questa libreria su talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Condividi con un utente</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Condividi questa libreria con un utente</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Condividi con un gruppo</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Condividi questa libreria con un gruppo</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Apri nel &amp;browser file cloud</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>apri questa libreria nel browser file cloud integrato</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>&amp;Esci dalla condivisione</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>esci dalla condivisione</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>&amp;Risincronizza questa libreria</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>interrompi e riavvia la sincronizzazione di questa libreria</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Imposta in&amp;tervallo di sincronizzazione</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>imposta l&apos;intervallo di sincronizzazione di questa libreria</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Mostra errori di sincronizzazione</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Scarta errori di sincronizzazione</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Ignora gli errori di sincronizzazione di questa libreria</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Disattiva la sincronizzazione automatica</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Vuoi davvero uscire dalla condivisione &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Impossibile uscire dalla condivisione</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Vuoi davvero interrompere la sincronizzazione della libreria &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Impossibile interrompere la sincronizzazione della libreria &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Impossibile annullare questa attività:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>Il download è stato annullato</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Vuoi davvero risincronizzare la libreria &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Intervallo di sincronizzazione (in secondi):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Imposta l&apos;intervallo di sincronizzazione della libreria &quot;%1&quot;</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Non hai il permesso di caricare in questa cartella</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Impossibile sovrascrivere il file &quot;%1&quot; con se stesso</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Vuoi davvero sovrascrivere il file &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Impossibile caricare il file: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Impossibile eliminare il file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Aggiornate di recente</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>riprova</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Impossibile ottenere le librerie&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Cerca nelle librerie</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Mostra nella &amp;cartella</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Cerca file</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>riprova</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Ricerca non riuscita&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Stato di connessione dei server</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connesso</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>disconnesso</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Inserisci la password della libreria</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Inserisci la password della libreria %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Nascondi la finestra principale all&apos;avvio</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Notifica quando le librerie sono sincronizzate</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Sincronizza i file temporanei di MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Avvia %1 automaticamente dopo l&apos;accesso</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Nascondi l&apos;icona di %1 dal Dock</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Attiva l&apos;estensione FinderSync</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Nascondi il messaggio sui percorsi incompatibili con Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Non sincronizzare i collegamenti simbolici</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Limite di download (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Limite di caricamento (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Non interrompere automaticamente la sincronizzazione di una libreria</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Non interrompere automaticamente la sincronizzazione di una libreria quando la sua cartella locale viene rimossa o non è accessibile per altri motivi.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Non interrompere la sincronizzazione se la libreria non è sul server</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Non interrompere automaticamente la sincronizzazione di una libreria non trovata sul server</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Non verificare il certificato del server nella sincronizzazione HTTPS</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Chiedi conferma prima di eliminare più file di</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Lingua (richiede il riavvio)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Tipo di proxy:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Il server proxy richiede una password</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Sistema --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Proxy di sistema</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>L&apos;indirizzo del proxy non può essere vuoto</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>La porta del proxy non è corretta</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>Il nome utente del proxy non può essere vuoto</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>La password del proxy non può essere vuota</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Hai cambiato lingua. Riavviare per applicarla?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Lettura e scrittura</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Rimuovi condivisione</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Lettura e scrittura</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Fai clic per modificare</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Creato da %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permesso</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>L&apos;operazione precedente è ancora in corso</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Link di condivisione</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Giorni di validità</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Link di condivisione:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Download diretto</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Genera link</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Impossibile generare il link di condivisione: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Single Sign-On</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Connessione non attendibile</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Ricorda la mia scelta</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 usa un certificato di sicurezza non valido. La connessione potrebbe non essere sicura. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>L&apos;impronta attuale della chiave RSA è %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>L&apos;impronta precedente della chiave RSA è %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Apri questo file</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Visualizza sul &amp;web</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>visualizza questo file sul sito web</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>riprova</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Impossibile ottenere i file preferiti&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Non hai ancora file preferiti.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Errori di sincronizzazione dei file</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Nessun errore di sincronizzazione.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Descrizioni degli errori di sincronizzazione</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Doppio clic per aprire la libreria</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>elimina</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Impossibile eliminare l&apos;errore di sincronizzazione</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Autenticazione a due fattori</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Inserisci il codice di autenticazione a due fattori</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Ricorda questo dispositivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Inserisci il codice di autenticazione a due fattori</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Disinstalla %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Vuoi rimuovere le informazioni dell&apos;account di %1?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Rimozione delle informazioni dell&apos;account...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Link di caricamento</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Link di caricamento:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
