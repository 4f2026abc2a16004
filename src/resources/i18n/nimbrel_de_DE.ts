<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>Die Datei „%1“ existiert nicht in „%2“</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Element „%1“ kann nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 hat kein Programm zum Öffnen der Datei %2 gefunden</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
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
        <translation>Kontodatenbank konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Sync-Token der lokalen Bibliotheken konnten nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Anmeldung abgelaufen, bitte erneut anmelden</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Synchronisierungsinformationen der Bibliotheken konnten nicht vom Server abgerufen werden: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Kontoeinstellungen</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Bitte geben Sie die Serveradresse ein</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 ist keine gültige Serveradresse</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Kontoinformationen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Die Änderungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Kontoinformationen erfolgreich aktualisiert</translation>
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
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Bibliotheken sortieren nach</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Änderungszeit</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Bibliotheksname</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>nicht angemeldet</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Kontoeinstellungen</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>Klicken, um die Website zu öffnen</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Kein Konto</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Möchten Sie das Konto %1 wirklich entfernen?&lt;br&gt;&lt;br&gt;Das Konto wird nur lokal entfernt. Alle Synchronisierungseinstellungen werden ebenfalls entfernt. Das Konto auf dem Server bleibt unverändert.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Synchronisierung der Bibliotheken dieses Kontos konnte nicht aufgehoben werden: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Dateiaktivitäten gibt es nur in der %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>erneut versuchen</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Aktivitäten konnten nicht abgerufen werden. Bitte %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Avatar-Ordner konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>Zertifikatsdatenbank konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Berechtigungen werden geprüft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>Initialisierung...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>Serverinformationen werden geprüft...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Dateiliste wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Dateien werden heruntergeladen...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Wird abgebrochen</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>Verbindung zum Server wird hergestellt...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>Dateien werden indiziert...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Ordner wird erstellt...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Dateiänderungen werden zusammengeführt...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>oder Ordner hierher ziehen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>aktuelle Download-Rate</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>aktuelle Upload-Rate</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Bitte wählen Sie einen Ordner zum Synchronisieren</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>alle Server verbunden</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>kein Server verbunden</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>einige Server nicht verbunden</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>Der Pfad des Ordners %1 ist zu lang für die Daten von %2. Bitte wählen Sie einen Ordner mit kürzerem Pfad.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Fehler beim Erstellen der Dovel-Konfiguration</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Der vorkonfigurierte Ordner „%1“ kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Bibliothek erstellen</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>verschlüsselt</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Aus Sicherheitsgründen wird das Passwort einer verschlüsselten Bibliothek nicht auf dem Server gespeichert. Wenn Sie es vergessen, kann es nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Bitte wählen Sie einen Ordner</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Bitte wählen Sie den zu synchronisierenden Ordner</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Bitte geben Sie den Namen ein</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Bitte geben Sie das Passwort ein</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Wird erstellt...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Bibliotheken mit einer Verschlüsselungsversion unter 2 können nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Der Schlüssel für diese Bibliothek konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Download-Auftrag konnte nicht hinzugefügt werden:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Bibliothek konnte nicht auf dem Server erstellt werden:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>%1-Client konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 wurde unerwartet beendet</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Ein anderer Kopier- oder Verschiebevorgang läuft bereits. Bitte warten Sie, bis er abgeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>Der Pfad „%1“ steht im Konflikt mit einem Systempfad</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>Der Pfad „%1“ steht im Konflikt mit einer vorhandenen Bibliothek</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>Der Bibliotheksname enthält ungültige Zeichen wie &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Ordner „%1“ synchronisieren</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Bibliothek „%1“ synchronisieren</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Diesen Ordner synchronisieren nach:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Diese Bibliothek synchronisieren nach:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>auswählen...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Passwort dieser Bibliothek:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>neuen Sync-Ordner anlegen</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Mit diesem vorhandenen Ordner synchronisieren:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>mit einem vorhandenen Ordner synchronisieren</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Bitte wählen Sie einen Ordner</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Bitte wählen Sie den zu synchronisierenden Ordner.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Ihre Organisation erlaubt keine Bibliotheken außerhalb des Ordners %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Bitte geben Sie das Passwort ein</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Konflikt mit der vorhandenen Datei „%1“, bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Konflikt mit der vorhandenen Bibliothek „%1“, bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>Der Ordner „%1“ existiert bereits. Möchten Sie ihn wirklich synchronisieren (die Inhalte werden zusammengeführt)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Klicken Sie auf „Nein“, um stattdessen mit einem neuen Ordner zu synchronisieren</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Es wurde kein anderer Ordnername gefunden</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Download-Auftrag konnte nicht hinzugefügt werden:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Download-Informationen der Bibliothek konnten nicht abgerufen werden:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Änderungsdetails</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Übergeordneten &amp;Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Cloud-Dateibrowser</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Dateien durchsuchen</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Dateien hochladen</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Ordner hochladen</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>Sie haben keine Berechtigung, Dateien in diese Bibliothek hochzuladen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>erneut versuchen</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Dateiinformationen konnten nicht abgerufen werden&lt;br/&gt;Bitte %1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Sie haben keine Berechtigung, in diesen Ordner hochzuladen</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Ungültiger Ordnername!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>Der Name „%1“ ist bereits vergeben.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Ordner konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Sperren der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Möchten Sie den Ordner „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Möchten Sie die Datei „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Möchten Sie diese Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Freigabe fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Informationen zum Upload-Link der Datei „%1“ konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Link konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Dateien können nicht in denselben Ordner eingefügt werden</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Ein Ordner kann nicht in seinen eigenen Unterordner eingefügt werden</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Verschieben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Bibliothek konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Anmeldung abgelaufen</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Berechtigungsfehler!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Bibliothek/Ordner nicht gefunden.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Die Dateigröße überschreitet die Beschränkung</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Die Anzahl der Dateien überschreitet die Beschränkung</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>Die Datei „%1“ wurde noch nicht synchronisiert</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: Ihr Pfad führt aus dem Ordner der Bibliothek hinaus</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Die Datei konnte nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>Die Datei „%1“ wird gerade heruntergeladen, bitte versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Geben Sie den Namen der Datei ein, in die gespeichert werden soll...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Geben Sie den Pfad des Ordners ein, in den gespeichert werden soll...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Möchten Sie die vorhandene Datei „%1“ überschreiben?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Datei zum Hochladen auswählen</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Ordner zum Hochladen auswählen</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>Die Datei %1 ist bereits vorhanden.&lt;br/&gt;Möchten Sie sie überschreiben?&lt;br/&gt;&lt;small&gt;(Wählen Sie „Nein“, um sie unter einem anderen Namen hochzuladen.)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Datei auswählen, mit der %1 aktualisiert werden soll</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Die Datei %1 konnte nicht hochgeladen werden: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Die Datei „%1“ kann nicht erneut hochgeladen werden: Ihre lokale Version wird gerade ersetzt, bitte versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Der Cache-Ordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Der Cache-Ordner kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 Element</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Die Datei „%1“ kann nicht im eigenen Datenordner des Clients gespeichert werden, bitte wählen Sie einen anderen Ordner</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Im &amp;Ordner anzeigen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>Datei-Cache-Datenbank konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Keine Berechtigung zum Erstellen eines Freigabelinks</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Freigabelink konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Interner Link konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>Die Datei „%1“ ist von %2 gesperrt</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Sperrinformationen der Datei „%1“ konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Upload-Link für die Datei „%1“ konnte nicht abgerufen werden: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>Die lokale Kopie wurde während des Herunterladens geändert und wurde beibehalten</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Ordner konnten nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Temporäre Dateien konnten nicht erstellt werden</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Ungültige Zeichen im Dateipfad</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Datei konnte nicht auf die Festplatte geschrieben werden</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Die ältere Version der heruntergeladenen Datei konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Datei konnte nicht verschoben werden</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>%1-Initialisierung</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>Die Initialisierung ist nicht abgeschlossen. Wirklich beenden?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>%1-Ordner auswählen</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Bitte wählen Sie einen Ordner. Darin wird ein Unterordner %1 angelegt. Heruntergeladene Bibliotheken werden standardmäßig dort gespeichert.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Bitte wählen Sie einen Ordner</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Standardbibliothek herunterladen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Im Hintergrund ausführen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 ordnet Dateien in Bibliotheken.
Möchten Sie Ihre Standardbibliothek herunterladen?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Ihre Standardbibliothek wird geprüft...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Standardbibliothek konnte nicht erstellt werden:

Dazu ist Serverversion 2.1 oder höher nötig.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Standardbibliothek konnte nicht abgerufen werden:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Standardbibliothek wird erstellt...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Standardbibliothek konnte nicht erstellt werden:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Standardbibliothek konnte nicht heruntergeladen werden:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Standardbibliothek wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Standardbibliothek konnte nicht heruntergeladen werden:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Fehler beim Herunterladen der Standardbibliothek: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>Die Standardbibliothek wurde heruntergeladen.
Klicken Sie auf „Öffnen“, um sie anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>Datenbank der Synchronisierungsfehler konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>mehr laden</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>synchronisiert</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>Dateien werden indiziert</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>Synchronisierung wird vorbereitet</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>wartet auf Synchronisierung</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>Server nicht verbunden</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>Anmeldung am Server</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>automatische Synchronisierung ist ausgeschaltet</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Hochladen der Protokolldateien fehlgeschlagen</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Protokolldateien hochladen</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Protokolldateien erfolgreich hochgeladen</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Anmeldung abgelaufen</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Bibliothek/Ordner nicht gefunden.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Berechtigungsfehler!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Hochladen der Protokolldateien fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Wird komprimiert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Zum Beispiel: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>oder %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatische Anmeldung</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Computername:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>z. B. Jims Laptop</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>E-Mail / Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Single Sign-On</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Erneut anmelden</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Bitte geben Sie die Serveradresse ein</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 ist keine gültige Serveradresse</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Bitte geben Sie den Benutzernamen ein</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Bitte geben Sie das Passwort ein</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Bitte geben Sie den Computernamen ein</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Netzwerkfehler:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Interner Serverfehler</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Zu viele Anmeldeversuche, bitte warten Sie eine Minute</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>E-Mail oder Passwort falsch</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Anmeldung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>%1-Serveradresse</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>Die Serveradresse darf nicht leer sein</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 ist keine gültige Serveradresse. Sie muss mit &apos;https://&apos; beginnen</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Serverinformationen konnten nicht abgerufen werden. Bitte prüfen Sie die Serveradresse.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>SSO-Link für den Client konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>SSO-Anmeldung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>SSO-Status des Clients konnte nicht abgerufen werden.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Sie sind abgemeldet. Bitte </translation>
    </message>
    <message>
        <source>login</source>
        <translation>anmelden</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Konto hinzufügen</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Datei %1 konnte nicht synchronisiert werden
Die Datei ist von einer anderen Anwendung gesperrt. Sie wird aktualisiert, wenn Sie die Anwendung schließen.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Ordner %1 konnte nicht synchronisiert werden
Eine Datei in diesem Ordner ist von einer anderen Anwendung gesperrt. Der Ordner wird aktualisiert, wenn Sie die Anwendung schließen.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Datei %1 konnte nicht synchronisiert werden
Die Datei ist von einem anderen Benutzer gesperrt. Die Änderung an dieser Datei wird nicht hochgeladen.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>%1 konnte nicht synchronisiert werden
Der Dateipfad enthält ungültige Zeichen. Er wird nicht auf diesen Computer synchronisiert.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Datei %1 konnte nicht indiziert werden
Bitte prüfen Sie die Dateiberechtigungen und den freien Speicherplatz.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>%1 konnte nicht synchronisiert werden
Der Dateipfad endet mit einem Leerzeichen oder Punkt und kann unter Windows nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>Die Änderung an der Datei %1 wird durch die Berechtigungen des Ordners verweigert.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Synchronisierung durch Nur-Cloud-Berechtigungen verweigert: %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Änderungen in der schreibgeschützten Bibliothek %1 werden nicht hochgeladen.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Gleichzeitige Änderungen an der Datei. Die Datei %1 wurde als Konfliktdatei gespeichert</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>Der Ordner %1 wurde in den Ordner nimbrel-recycle-bin verschoben, da er noch nicht hochgeladene Dateien enthält.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>Der Dateipfad %1 enthält Zeichen, die Windows nicht unterstützt.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Die Bibliothek kann nicht synchronisiert werden, da sie zu viele Dateien enthält.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Warten auf Bestätigung zum Löschen von Dateien</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Wegen der Begrenzung der Dateianzahl können keine Dateien in diese Bibliothek hochgeladen werden.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Datei %1 konnte nicht heruntergeladen werden. Bitte prüfen Sie den freien Speicherplatz und die Ordnerberechtigungen</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Der Pfad unterscheidet sich von einer vorhandenen Datei oder einem Ordner nur in der Groß-/Kleinschreibung. Er wird nicht heruntergeladen</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>Der Ordner der Bibliothek %1 wurde entfernt oder verschoben. Die Synchronisierung der Bibliothek wurde aufgehoben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>„%1“ ist synchronisiert</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Dateien nach „%1“ hochgeladen</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>„%1“ und %2 weitere Dateien gelöscht.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Möchten Sie Dateien in der Bibliothek „%1“ löschen?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Warnung:&lt;/b&gt; Dem SSL-Zertifikat dieses Servers wird nicht vertraut. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>Der Server hat seine Antwort nicht rechtzeitig beendet</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Das Protokoll konnte nicht initialisiert werden: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>Zugriff auf %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>ungültige Client-ID</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>Client-ID konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>%1 interner Link</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>%1 interner Link:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>%1 Desktop-Zugriffslink:</translation>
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
        <translation>Interner Fehler: keine Verbindung zum Hintergrunddienst</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>Dateiliste wird hochgeladen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Automatische Synchronisierung ausschalten</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Automatische Synchronisierung einschalten</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Hauptfenster anzeigen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>%1-&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>%1-Ordner öffnen</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>&amp;Protokollordner öffnen</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>%1-Protokollordner öffnen</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Synchronisierungsfehler anzeigen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Informationen über das Programm anzeigen</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>Online-&amp;Hilfe</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>%1-Onlinehilfe öffnen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>automatische Synchronisierung ist ausgeschaltet</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>einige Server nicht verbunden</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>es gibt Synchronisierungsfehler</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Freigeben für:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Berechtigung:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lesen und Schreiben</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Nur lesen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>%1 freigeben</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Gruppennamen eingeben</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Benutzernamen oder E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Ihre Gruppen und Kontakte konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Freigabeinformationen des Ordners konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Bitte geben Sie den Gruppennamen ein</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Bitte geben Sie den Benutzernamen ein</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Keine Gruppe namens „%1“</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Bereits für die Gruppe %1 freigegeben</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Bereits für den Benutzer %1 freigegeben</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Der vorherige Vorgang läuft noch</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Freigabe fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Erfolgreich entfernt</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>gesperrt von %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Geändert von</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>%1-Client läuft bereits</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>SSL-Fehler</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Hinzugefügt oder geändert</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Umbenannt</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Ordner hinzugefügt</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Ordner entfernt</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Ordner umbenannt</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Ordner verschoben</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Bibliothek zurückgesetzt auf den Stand vom</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Datei „%1“ auf den Stand vom %2 zurückgesetzt.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Gelöschten Ordner wiederhergestellt</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Name oder Beschreibung der Bibliothek geändert</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Automatisch zusammengeführt vom %1-System</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Bibliothek erstellt</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Bibliothek umbenannt</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Bibliothek gelöscht</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Bibliothek wiederhergestellt</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Elemente älter als %1 Tage aus dem Papierkorb entfernt</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Alle Elemente aus dem Papierkorb entfernt</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Entwurf veröffentlicht</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Entwurf erstellt</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Datei erstellt</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Datei umbenannt</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Entwurf gelöscht</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Datei gelöscht</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Datei wiederhergestellt</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Datei verschoben</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Datei aktualisiert</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Ordner erstellt</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Ordner umbenannt</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Ordner gelöscht</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Ordner wiederhergestellt</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Ordner verschoben</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Textdokument</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Audiodatei</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Videodatei</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-Dokument</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>PowerPoint-Präsentation</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Excel-Tabelle</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Schreibgeschützter Ordner</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Die Datei ist von einer anderen Anwendung gesperrt</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>Der Ordner ist von einer anderen Anwendung gesperrt</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Die Datei ist von einem anderen Benutzer gesperrt</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Der Pfad ist ungültig</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Fehler beim Indizieren</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Der Pfad endet mit einem Leerzeichen oder Punkt</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Der Pfad enthält ungültige Zeichen wie &apos;|&apos; oder &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Änderung der Datei durch die Ordnerberechtigungen verweigert</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Synchronisierung durch Nur-Cloud-Berechtigungen verweigert</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Datei in einer schreibgeschützten Bibliothek oder einem schreibgeschützten Ordner erstellt oder geändert</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Zugriff auf dem Server verweigert</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Keine Schreibberechtigung für die Bibliothek</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Speicherkontingent erschöpft</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Proxy-Adresse kann nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Serveradresse kann nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Keine Verbindung zum Server möglich</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Sichere Verbindung fehlgeschlagen. Bitte prüfen Sie das SSL-Zertifikat des Servers</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Die Datenübertragung wurde unterbrochen. Bitte prüfen Sie Netzwerk oder Firewall</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Zeitüberschreitung bei der Datenübertragung. Bitte prüfen Sie Netzwerk oder Firewall</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Nicht behandelte HTTP-Weiterleitung vom Server. Bitte prüfen Sie die Serverkonfiguration</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Interne Daten auf dem Client beschädigt. Bitte synchronisieren Sie die Bibliothek erneut</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Daten konnten auf dem Client nicht geschrieben werden. Bitte prüfen Sie Speicherplatz oder Ordnerberechtigungen</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Bibliothek auf dem Server gelöscht</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Bibliothek auf dem Server beschädigt</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Gleichzeitige Änderungen an der Datei. Die Datei wurde als Konfliktdatei gespeichert</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Ein Ordner, der noch nicht hochgeladene Dateien enthalten kann, wurde in den Ordner nimbrel-recycle-bin verschoben.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Der Dateipfad enthält Zeichen, die Windows nicht unterstützt</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Die Bibliothek kann nicht synchronisiert werden, da sie zu viele Dateien enthält.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Warten auf Bestätigung zum Löschen von Dateien</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Wegen der Begrenzung der Dateianzahl können keine Dateien in diese Bibliothek hochgeladen werden.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Die Datei konnte nicht heruntergeladen werden. Bitte prüfen Sie Speicherplatz oder Ordnerberechtigungen</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Dateiblöcke konnten nicht hochgeladen werden. Bitte prüfen Sie Netzwerk oder Firewall</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Der Pfad unterscheidet sich von einer vorhandenen Datei oder einem Ordner nur in der Groß-/Kleinschreibung. Er wird nicht heruntergeladen</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>Die Synchronisierung wurde durch Abmelden beendet. Bitte synchronisieren Sie die Bibliothek bei Bedarf erneut</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>Der Verschlüsselungsschlüssel ist beschädigt. Bitte erstellen Sie eine neue Bibliothek und laden Sie die Dateien erneut hoch</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Änderungen im lokalen Ordner können nicht überwacht werden. Bitte prüfen Sie die inotify-Grenzen von Linux oder die Ignorierregeln</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Die Datei ist von einer anderen Anwendung gesperrt. Details: Rechtsklick und „Synchronisierungsfehler anzeigen“ wählen</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Fehler beim Indizieren. Details: Rechtsklick und „Synchronisierungsfehler anzeigen“ wählen</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Der Pfad endet mit einem Leerzeichen oder Punkt. Details: Rechtsklick und „Synchronisierungsfehler anzeigen“ wählen</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Der Pfad enthält ungültige Zeichen wie &apos;|&apos; oder &apos;:&apos;. Details: Rechtsklick und „Synchronisierungsfehler anzeigen“ wählen</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Datei in einer schreibgeschützten Bibliothek oder einem schreibgeschützten Ordner erstellt oder geändert. Details: Rechtsklick und „Synchronisierungsfehler anzeigen“ wählen</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Ein Ordner, der noch nicht hochgeladene Dateien enthalten kann, wurde in den Ordner nimbrel-recycle-bin verschoben. Details: Rechtsklick und „Synchronisierungsfehler anzeigen“ wählen</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Der Dateipfad enthält Zeichen, die Windows nicht unterstützt. Details: Rechtsklick und „Synchronisierungsfehler anzeigen“ wählen</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Die Datei konnte nicht heruntergeladen werden. Bitte prüfen Sie Speicherplatz oder Ordnerberechtigungen. Details: Rechtsklick und „Synchronisierungsfehler anzeigen“ wählen</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Der Pfad unterscheidet sich von einer vorhandenen Datei oder einem Ordner nur in der Groß-/Kleinschreibung und wird nicht heruntergeladen. Details: Rechtsklick und „Synchronisierungsfehler anzeigen“ wählen</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>vor 1 Tag</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>vor 1 Minute</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>vor 1 Stunde</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Die hochgeladene Datei überschreitet die Größenbeschränkung</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Interner Serverfehler</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>Auftrag abgebrochen</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Ungültige Zeichen im Dateipfad</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>ausstehend</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>Pfad oder Bibliotheks-ID ungültig.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>keine Berechtigung zum Erstellen eines Upload-Links</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>keine Berechtigung zum Erstellen eines internen Links</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>Die Datei, der Ordner oder die Bibliothek wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>Interner Serverfehler</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Anmeldung abgelaufen</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Berechtigungsfehler!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Die Dateigröße überschreitet die Beschränkung</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Die Anzahl der Dateien überschreitet die Beschränkung</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>Die Datei „%1“
konnte nicht hochgeladen werden.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Die Datei ist von %1 gesperrt, bitte versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Hochladen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Hochladen erfolgreich</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>Die Datei „%1“
wurde erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>%1 umbenennen in</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>Die Datei „%1“
wird hochgeladen, sobald Sie sich wieder anmelden.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Lokale Kopie behalten</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Eine frühere lokale Kopie von „%1“ wurde als „%2“ im lokalen Cache-Ordner behalten</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Konto entfernt</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>Die Datei „%1“
wurde nicht hochgeladen: Ihr Konto wurde entfernt. Die geänderte Datei bleibt im lokalen Cache-Ordner.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 wird hochgeladen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Die Datei „%1“ konnte nicht hochgeladen werden. Erneut versuchen?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Hochladen wiederholen</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Lokale Version löschen</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Lokale Version speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>%1-Download-Link er&amp;zeugen</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>%1-Upload-Link er&amp;zeugen</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Interne&amp;n %1-Link erzeugen</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Für Benutzer freigeben</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Für Gruppe freigeben</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>S&amp;perren</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>Download a&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>Diesen Ordner &amp;synchronisieren</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Lokalen Cache-Ordner öffnen</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Diese Funktion ist nur in der Pro-Version verfügbar
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>En&amp;tsperren</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>&amp;Speichern in...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Schreibgeschützte Dateien können nicht entfernt werden</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Schreibgeschützte Dateien können nicht ausgeschnitten werden</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Besitzer:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Zuletzt geändert:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Lokaler Pfad:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Sync-Intervall:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Bibliothek „%1“</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Diese Bibliothek ist noch nicht heruntergeladen</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>jede Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>alle %n Sekunde</numerusform>
            <numerusform>alle %n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden, die Bibliothek „%2“ existiert nicht</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Kürzlich aktualisiert</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Meine Bibliotheken</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Für mich freigegeben</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Für alle freigegeben</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Für Gruppen freigegeben</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Synchronisierte Bibliotheken</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>Synchronisierung wird vorbereitet</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>&amp;Details anzeigen</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Details dieser Bibliothek anzeigen</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>Diese Bibliothek &amp;synchronisieren</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Diese Bibliothek synchronisieren</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>&amp;Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Diese Bibliothek sofort synchronisieren</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>Download a&amp;bbrechen</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Download dieser Bibliothek abbrechen</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>Lokalen &amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>lokalen Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>Synchronisierung a&amp;ufheben</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>Synchronisierung dieser Bibliothek aufheben</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Automatische Synchronisierung einschalten</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>In der &amp;Cloud ansehen</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>diese Bibliothek auf talvon ansehen</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Für Benutzer freigeben</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Diese Bibliothek für einen Benutzer freigeben</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Für Gruppe freigeben</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Diese Bibliothek für eine Gruppe freigeben</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Im Cloud-Dateibrowser ö&amp;ffnen</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>diese Bibliothek im eingebetteten Cloud-Dateibrowser öffnen</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>Freigabe &amp;verlassen</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>Freigabe verlassen</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>Bibliothek &amp;neu synchronisieren</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>Synchronisierung aufheben und Bibliothek neu synchronisieren</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Synchronisierungs&amp;intervall festlegen</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>Synchronisierungsintervall dieser Bibliothek festlegen</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Synchronisierungsfehler anzeigen</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Synchronisierungsfehler verwerfen</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Synchronisierungsfehler dieser Bibliothek ignorieren</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Automatische Synchronisierung ausschalten</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Möchten Sie die Freigabe „%1“ wirklich verlassen?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Verlassen der Freigabe fehlgeschlagen</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Möchten Sie die Synchronisierung der Bibliothek „%1“ wirklich aufheben?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Synchronisierung der Bibliothek „%1“ konnte nicht aufgehoben werden</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Der Auftrag konnte nicht abgebrochen werden:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>Der Download wurde abgebrochen</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Möchten Sie die Bibliothek „%1“ wirklich neu synchronisieren?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Sync-Intervall (in Sekunden):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Sync-Intervall für die Bibliothek „%1“ festlegen</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Sie haben keine Berechtigung, in diesen Ordner hochzuladen</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Die Datei „%1“ kann nicht mit sich selbst überschrieben werden</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Möchten Sie die Datei „%1“ wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Datei konnte nicht hochgeladen werden: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Kürzlich aktualisiert</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>erneut versuchen</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Bibliotheken konnten nicht abgerufen werden&lt;br/&gt;Bitte %1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Bibliotheken durchsuchen</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Im &amp;Ordner anzeigen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Dateien durchsuchen</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>erneut versuchen</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Suche fehlgeschlagen&lt;br/&gt;Bitte %1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Verbindungsstatus der Server</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>getrennt</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Bitte geben Sie das Passwort der Bibliothek ein</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Geben Sie das Passwort der Bibliothek %1 ein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Bitte geben Sie das Passwort ein</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Hauptfenster beim Start ausblenden</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Benachrichtigen, wenn Bibliotheken synchronisiert sind</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Temporäre Dateien von MS Office/LibreOffice synchronisieren</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>%1 nach der Anmeldung automatisch starten</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>%1-Symbol im Dock ausblenden</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>FinderSync-Erweiterung aktivieren</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Meldung über mit Windows unverträgliche Pfade ausblenden</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Symbolische Links nicht synchronisieren</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Download-Limit (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Upload-Limit (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Synchronisierung einer Bibliothek nicht automatisch aufheben</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Synchronisierung einer Bibliothek nicht automatisch aufheben, wenn ihr lokaler Ordner entfernt wurde oder aus anderen Gründen nicht erreichbar ist.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Synchronisierung nicht aufheben, wenn die Bibliothek auf dem Server fehlt</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Synchronisierung einer Bibliothek nicht automatisch aufheben, wenn sie auf dem Server nicht gefunden wird</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Serverzertifikat bei der HTTPS-Synchronisierung nicht prüfen</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Vor dem Löschen nachfragen bei mehr Dateien als</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Sprache (Neustart nötig)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Proxy-Typ:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxyserver erfordert ein Passwort</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- System --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-Proxy</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>SOCKS5-Proxy</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>System-Proxy</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>Die Proxy-Adresse darf nicht leer sein</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>Der Proxy-Port ist ungültig</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>Der Proxy-Benutzername darf nicht leer sein</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>Das Proxy-Passwort darf nicht leer sein</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Sie haben die Sprache geändert. Jetzt neu starten, um sie zu übernehmen?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Lesen und Schreiben</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Nur lesen</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Freigabe entfernen</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Nur lesen</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Lesen und Schreiben</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Zum Bearbeiten klicken</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Erstellt von %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Berechtigung</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Der vorherige Vorgang läuft noch</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Freigabelink</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Gültigkeit in Tagen</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Freigabelink:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Direkter Download</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Link erzeugen</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Freigabelink konnte nicht erzeugt werden: %1</translation>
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
        <translation>Nicht vertrauenswürdige Verbindung</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Meine Auswahl merken</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 verwendet ein ungültiges Sicherheitszertifikat. Die Verbindung ist möglicherweise nicht sicher. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>Aktueller RSA-Schlüsselfingerabdruck: %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>Vorheriger RSA-Schlüsselfingerabdruck: %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Diese Datei öffnen</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Im &amp;Web ansehen</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>diese Datei auf der Website ansehen</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>erneut versuchen</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Favorisierte Dateien konnten nicht abgerufen werden&lt;br/&gt;Bitte %1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Sie haben noch keine Dateien als Favoriten markiert.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Synchronisierungsfehler von Dateien</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Keine Synchronisierungsfehler.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Beschreibungen der Synchronisierungsfehler</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Doppelklicken, um die Bibliothek zu öffnen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Synchronisierungsfehler konnte nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Zwei-Faktor-Authentifizierung</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Geben Sie den Code der Zwei-Faktor-Authentifizierung ein</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Dieses Gerät merken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Bitte geben Sie den Code der Zwei-Faktor-Authentifizierung ein</translation>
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 deinstallieren</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Möchten Sie die Kontoinformationen von %1 entfernen?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Kontoinformationen werden entfernt...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Upload-Link</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Upload-Link:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
