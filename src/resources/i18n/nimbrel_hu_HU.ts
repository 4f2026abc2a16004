<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a folder. The %1 folder will be created in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation type="unfinished"></translation>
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
        <source>Choose a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation type="unfinished"></translation>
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
    <name>NimbrelRpcClient</name>
    <message>
        <source>internal error: failed to connect to daemon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
