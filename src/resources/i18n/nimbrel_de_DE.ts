<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>%1-Initialisierung</translation>
    </message>
    <message>
        <source>Choose a folder. The %1 folder will be created in it.</source>
        <translation>Wählen Sie einen Ordner. Der Ordner %1 wird darin erstellt.</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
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
        <source>Choose a folder</source>
        <translation>Ordner auswählen</translation>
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
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Warnung:&lt;/b&gt; Dem SSL-Zertifikat dieses Servers wird nicht vertraut. Trotzdem fortfahren?</translation>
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
        <source>%1 days ago</source>
        <translation>vor %1 Tagen</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>vor 1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>vor %1 Minuten</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>vor 1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>vor %1 Stunden</translation>
    </message>
</context>
</TS>
