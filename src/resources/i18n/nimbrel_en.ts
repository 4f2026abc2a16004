<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pro version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>some servers not connected</source>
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
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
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
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 item</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to move file</source>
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
        <source>Choose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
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
    <message>
        <source>Choose folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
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
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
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
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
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
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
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
        <source>1 minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every second</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>every %n second</numerusform>
            <numerusform>every %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
