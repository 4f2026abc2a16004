<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>Plik „%1” nie istnieje w „%2”</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Nie można pobrać elementu „%1”</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 nie znalazł aplikacji do otwarcia pliku %2</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Klient %1 %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>nie można otworzyć bazy danych kont</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Nie można usunąć tokenów synchronizacji lokalnych bibliotek: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Autoryzacja wygasła, zaloguj się ponownie</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Nie można pobrać z serwera informacji o synchronizacji bibliotek: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Ustawienia konta</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Adres serwera</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Wpisz adres serwera</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 nie jest prawidłowym adresem serwera</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Nie można zapisać informacji o koncie</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Nie można zapisać zmian: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Informacje o koncie zostały zaktualizowane</translation>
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
        <translation>e-mail</translation>
    </message>
    <message>
        <source>server</source>
        <translation>serwer</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ustawienia</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>sortuj</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>odśwież</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Sortuj biblioteki według</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Czas modyfikacji</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Nazwa biblioteki</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>niezalogowany</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Ustawienia konta</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Dodaj konto</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>kliknij, aby otworzyć stronę internetową</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>wersja pro</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Brak konta</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Czy na pewno usunąć konto %1?&lt;br&gt;&lt;br&gt;Konto zostanie usunięte tylko z tego komputera wraz z całą konfiguracją synchronizacji. Konto na serwerze pozostanie bez zmian.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Nie można wyłączyć synchronizacji bibliotek tego konta: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Aktywność plików jest dostępna tylko w %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>spróbuj ponownie</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Nie można pobrać informacji o aktywności. %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Nie można utworzyć folderu awatarów</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>nie można otworzyć bazy danych certyfikatów</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Sprawdzanie uprawnień</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>inicjowanie...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>sprawdzanie informacji o serwerze...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Pobieranie listy plików...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Pobieranie plików...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Anulowanie</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>łączenie z serwerem...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>indeksowanie plików...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Tworzenie folderu...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Scalanie zmian w plikach...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>minimalizuj</translation>
    </message>
    <message>
        <source>close</source>
        <translation>zamknij</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>lub upuść folder do synchronizacji</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>bieżąca szybkość pobierania</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>bieżąca szybkość wysyłania</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteki</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Oznaczone gwiazdką</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktywność</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Wybierz folder do synchronizacji</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>wszystkie serwery połączone</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>brak połączonych serwerów</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>niektóre serwery nie są połączone</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>Ścieżka folderu %1 jest za długa, by przechowywać dane %2. Wybierz folder o krótszej ścieżce.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Błąd podczas tworzenia konfiguracji dovel</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Nie można utworzyć folderu wstępnej konfiguracji „%1”</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>nie można zapisać %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>nie można odczytać %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Utwórz bibliotekę</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ścieżka:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>zaszyfrowana</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Ze względów bezpieczeństwa hasło zaszyfrowanej biblioteki nie jest przechowywane na serwerze. Jeśli je zapomnisz, nie będzie można go odzyskać.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Powtórz hasło:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Wybierz katalog do synchronizacji</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Wpisz nazwę</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Tworzenie...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Tworzenie bibliotek z wersją szyfrowania niższą niż 2 nie jest obsługiwane</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Nie można wygenerować klucza szyfrowania dla tej biblioteki</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Nie można dodać zadania pobierania:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Nie można utworzyć biblioteki na serwerze:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>Nie można zainicjować klienta %1</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 nieoczekiwanie zakończył działanie</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Trwa inna operacja kopiowania lub przenoszenia. Poczekaj, aż się zakończy.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>Ścieżka „%1” koliduje ze ścieżką systemową</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>Ścieżka „%1” koliduje z istniejącą biblioteką</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>Nazwa biblioteki zawiera niedozwolone znaki, np. &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Synchronizuj folder „%1”</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Synchronizuj bibliotekę „%1”</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Synchronizuj ten folder do:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Synchronizuj tę bibliotekę do:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>wybierz...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Hasło tej biblioteki:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>utwórz nowy folder synchronizacji</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Synchronizuj z tym istniejącym folderem:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>synchronizuj z istniejącym folderem</translation>
    </message>
    <message>
        <source>or</source>
        <translation>lub</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Wybierz folder do synchronizacji.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Twoja organizacja nie pozwala umieszczać bibliotek poza folderem %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Folder nie istnieje</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Konflikt z istniejącym plikiem „%1”, wybierz inny folder.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Konflikt z istniejącą biblioteką „%1”, wybierz inny folder.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>Folder „%1” już istnieje. Czy na pewno zsynchronizować z nim (zawartość zostanie scalona)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Kliknij Nie, aby zamiast tego synchronizować z nowym folderem</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Nie można znaleźć innej nazwy folderu</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Nie można dodać zadania pobierania:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Nie można pobrać informacji o pobieraniu biblioteki:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Szczegóły zmiany</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Otwórz folder &amp;nadrzędny</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Przeglądarka plików w chmurze</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Szukaj plików</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Wyślij pliki</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Wyślij folder</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Utwórz folder</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>Nie masz uprawnień do wysyłania plików do tej biblioteki</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>spróbuj ponownie</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Nie można pobrać informacji o plikach&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Nie masz uprawnień do wysyłania plików do tego folderu</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nazwa folderu</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Nieprawidłowa nazwa folderu!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>Nazwa „%1” jest już zajęta.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Nie można utworzyć folderu</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Nie można zablokować pliku</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Nie można zmienić nazwy</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Czy na pewno usunąć folder „%1”?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Czy na pewno usunąć plik „%1”?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Czy na pewno usunąć te elementy?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Nie można usunąć</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Udostępnianie nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Nie można pobrać informacji o linku do przesyłania dla pliku „%1”</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Nie można pobrać linku</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Nie można wkleić plików do tego samego folderu</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Nie można wkleić folderu do jego własnego podfolderu</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopiowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Przenoszenie nie powiodło się</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Nie można utworzyć biblioteki!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autoryzacja wygasła</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Błąd uprawnień!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Nie znaleziono biblioteki/folderu.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Rozmiar pliku przekracza limit</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Liczba plików przekracza limit</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>Plik „%1” nie został jeszcze zsynchronizowany</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Nie można otworzyć pliku „%1”: jego ścieżka prowadzi poza folder biblioteki</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Nie można pobrać pliku: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>Plik „%1” jest właśnie pobierany, spróbuj ponownie później</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Nie można usunąć pliku „%1”</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Wprowadź nazwę pliku, do którego zapisać...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Wprowadź ścieżkę folderu, w którym chcesz zapisać...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Czy zastąpić istniejący plik „%1”?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Wybierz plik do wysłania</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Wybierz folder do wysłania</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>Plik %1 już istnieje.&lt;br/&gt;Czy chcesz go zastąpić?&lt;br/&gt;&lt;small&gt;(Wybierz „Nie”, aby wysłać go pod inną nazwą).&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Wybierz plik, którym zaktualizować %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Nie można wysłać pliku %1: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Nie można zapisać pliku „%1”</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Nie można ponownie przesłać pliku „%1”: jego lokalna wersja jest właśnie zastępowana, spróbuj ponownie później</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Nie można utworzyć folderu pamięci podręcznej</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Nie można otworzyć folderu pamięci podręcznej</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 element</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n element</numerusform>
            <numerusform>%n elementy</numerusform>
            <numerusform>%n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Nie można zapisać pliku „%1” we własnym folderze danych klienta, wybierz inny folder</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Ostatnia modyfikacja</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Pokaż w &amp;folderze</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>nie można otworzyć bazy danych pamięci podręcznej plików</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Brak uprawnień do utworzenia linku udostępniania</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Nie można pobrać linku udostępniania: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Nie można pobrać linku wewnętrznego: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>Plik „%1” jest zablokowany przez %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Nie można pobrać informacji o blokadzie pliku „%1”</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Nie można pobrać linku do przesyłania dla pliku „%1”: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>Kopia lokalna została zmieniona podczas pobierania i została zachowana</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Nie można utworzyć folderów</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Nie można utworzyć plików tymczasowych</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Niedozwolone znaki w ścieżce pliku</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Nie można zapisać pliku na dysku</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Nie można usunąć starszej wersji pobranego pliku</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Nie można przenieść pliku</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Inicjowanie %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>Inicjowanie nie zostało zakończone. Na pewno zakończyć?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Wybierz folder %1</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Wybierz folder. Zostanie w nim utworzony podfolder %1. Pobrane biblioteki będą domyślnie zapisywane w nim.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Wybierz katalog</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Pobierz domyślną bibliotekę</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Działaj w tle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 porządkuje pliki w biblioteki.
Czy pobrać domyślną bibliotekę?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Sprawdzanie domyślnej biblioteki...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Nie można utworzyć domyślnej biblioteki:

Wymagany jest serwer w wersji 2.1 lub nowszej.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Nie można pobrać domyślnej biblioteki:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Tworzenie domyślnej biblioteki...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Nie można utworzyć domyślnej biblioteki:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Nie można pobrać domyślnej biblioteki:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Pobieranie domyślnej biblioteki...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Nie można pobrać domyślnej biblioteki:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Błąd podczas pobierania domyślnej biblioteki: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>Domyślna biblioteka została pobrana.
Kliknij przycisk „Otwórz”, aby ją wyświetlić.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>nie można otworzyć bazy danych błędów synchronizacji</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>wczytaj więcej</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>zsynchronizowana</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>indeksowanie plików</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>przygotowanie synchronizacji</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>pobieranie</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>wysyłanie</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>scalanie</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>oczekiwanie na synchronizację</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>brak połączenia z serwerem</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>uwierzytelnianie na serwerze</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>automatyczna synchronizacja jest wyłączona</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Nie udało się wysłać plików dziennika</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Wyślij pliki dziennika</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Pliki dziennika zostały wysłane</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autoryzacja wygasła</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Nie znaleziono biblioteki/folderu.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Błąd uprawnień!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Nie udało się wysłać plików dziennika: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Kompresowanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Dodaj konto</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Na przykład: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>lub %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatyczne logowanie</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Nazwa komputera:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>np. laptop Janka</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>E-mail / nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Logowanie jednokrotne</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Zaloguj ponownie</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Wpisz adres serwera</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 nie jest prawidłowym adresem serwera</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Wpisz nazwę użytkownika</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Wpisz nazwę komputera</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Logowanie...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Błąd sieci:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Wewnętrzny błąd serwera</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Zbyt wiele prób logowania, odczekaj minutę</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Nieprawidłowy e-mail lub hasło</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Logowanie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>Adres serwera %1</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>Adres serwera nie może być pusty</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 nie jest prawidłowym adresem serwera. Musi zaczynać się od &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Nie można pobrać informacji o serwerze. Sprawdź adres serwera.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>Nie można pobrać linku SSO klienta.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>Logowanie SSO nie powiodło się.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>Nie można pobrać stanu SSO klienta.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Wylogowano. </translation>
    </message>
    <message>
        <source>login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Dodaj konto</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Nie można zsynchronizować pliku %1
Plik jest zablokowany przez inną aplikację. Zostanie zaktualizowany po zamknięciu tej aplikacji.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Nie można zsynchronizować folderu %1
Plik w tym folderze jest zablokowany przez inną aplikację. Folder zostanie zaktualizowany po zamknięciu tej aplikacji.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Nie można zsynchronizować pliku %1
Plik jest zablokowany przez innego użytkownika. Zmiany w tym pliku nie są wysyłane.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>Nie można zsynchronizować %1
Ścieżka zawiera niedozwolone znaki. Nie jest synchronizowana na ten komputer.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Nie można zaindeksować pliku %1
Sprawdź uprawnienia pliku i wolne miejsce na dysku.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>Nie można zsynchronizować %1
Ścieżka kończy się spacją lub kropką i nie może zostać utworzona w systemie Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>Zmiana pliku %1 jest zabroniona przez uprawnienia folderu.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Synchronizacja zabroniona przez uprawnienia „tylko w chmurze” %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Zmiany w bibliotece tylko do odczytu %1 nie zostaną wysłane.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Równoczesne zmiany pliku. Plik %1 zapisano jako plik konfliktu</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>Folder %1 przeniesiono do folderu nimbrel-recycle-bin, ponieważ zawiera jeszcze niewysłane pliki.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>Ścieżka %1 zawiera symbole nieobsługiwane przez system Windows.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Biblioteki nie można zsynchronizować, ponieważ zawiera zbyt wiele plików.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Oczekiwanie na potwierdzenie usunięcia plików</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Nie można wysyłać plików do tej biblioteki z powodu limitu liczby plików.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Nie można pobrać pliku %1. Sprawdź wolne miejsce na dysku lub uprawnienia folderu</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Ścieżka różni się od istniejącego pliku lub folderu tylko wielkością liter. Nie zostanie pobrana</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>Folder biblioteki %1 został usunięty lub przeniesiony. Synchronizacja biblioteki została wyłączona.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>„%1” jest zsynchronizowana</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Pliki wysłane do „%1”</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>Usunięto „%1” i inne pliki (%2).</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Czy usunąć pliki w bibliotece „%1”?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Ostrzeżenie:&lt;/b&gt; certyfikat SSL tego serwera nie jest zaufany. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>Serwer nie zakończył odpowiedzi na czas</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Nie można zainicjować dziennika: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>brak dostępu do %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>nieprawidłowy identyfikator klienta</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>nie można odczytać %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>nie można zapisać identyfikatora klienta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Link wewnętrzny %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Link wewnętrzny %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Link dostępu z pulpitu %1:</translation>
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
        <translation>błąd wewnętrzny: nie można połączyć się z usługą</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>wysyłanie listy plików</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Wyłącz automatyczną synchronizację</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Włącz automatyczną synchronizację</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Pokaż okno główne</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Otwórz &amp;folder %1</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>otwórz folder %1</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Otwórz folder &amp;dzienników</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>otwórz folder dzienników %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Pokaż błędy synchronizacji plików</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Pokaż informacje o programie</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Pomoc online</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>otwórz pomoc online %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>automatyczna synchronizacja jest wyłączona</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>niektóre serwery nie są połączone</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>wystąpiły błędy synchronizacji</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Udostępnij dla:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Uprawnienia:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Odczyt i zapis</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Tylko odczyt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Udostępnij %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Wpisz nazwę grupy</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Wpisz nazwę użytkownika lub adres e-mail</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Nie można pobrać informacji o Twoich grupach i kontaktach</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Nie można pobrać informacji o udostępnieniu folderu</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Wpisz nazwę grupy</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Wpisz nazwę użytkownika</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Brak grupy „%1”</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Już udostępniono grupie %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Już udostępniono użytkownikowi %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Poprzednia operacja nadal trwa</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Udostępnianie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Zaktualizowano</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Usunięto</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>zablokowane przez %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Ostatnia modyfikacja</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Autor zmiany</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>Klient %1 jest już uruchomiony</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Błąd sieci: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Limit przestrzeni dyskowej został wyczerpany</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Odmowa dostępu</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Błąd serwera</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>Błąd SSL</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Dodano lub zmieniono</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Usunięto</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Usunięto</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmieniono</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Zmieniono nazwę</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Przeniesiono</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Dodano katalog</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Usunięto katalog</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Zmieniono nazwę katalogu</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Przeniesiono katalog</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i jeszcze %1</translation>
    </message>
    <message>
        <source>files</source>
        <translation>plików</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>katalogów</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Przywrócono bibliotekę do stanu z</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Przywrócono plik „%1” do stanu z %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Odzyskano usunięty katalog</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Zmieniono nazwę lub opis biblioteki</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Automatyczne scalenie przez system %1</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Utworzono bibliotekę</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Zmieniono nazwę biblioteki</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Usunięto bibliotekę</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Przywrócono bibliotekę</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Usunięto z kosza elementy starsze niż %1 dni</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Usunięto wszystkie elementy z kosza</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Opublikowano wersję roboczą</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Utworzono wersję roboczą</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Utworzono plik</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Zmieniono nazwę pliku</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Usunięto wersję roboczą</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Usunięto plik</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Przywrócono plik</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Przeniesiono plik</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Zaktualizowano plik</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Utworzono folder</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Zmieniono nazwę folderu</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Usunięto folder</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Przywrócono folder</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Przeniesiono folder</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Dokument PDF</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Plik obrazu</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Dokument tekstowy</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Plik dźwiękowy</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Plik wideo</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Dokument Word</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>Prezentacja PowerPoint</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Arkusz Excel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Folder tylko do odczytu</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Plik jest zablokowany przez inną aplikację</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>Folder jest zablokowany przez inną aplikację</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Plik jest zablokowany przez innego użytkownika</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Nieprawidłowa ścieżka</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Błąd podczas indeksowania</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Ścieżka kończy się spacją lub kropką</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Ścieżka zawiera niedozwolone znaki, np. &apos;|&apos; lub &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Zmiana pliku zabroniona przez uprawnienia folderu</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Synchronizacja zabroniona przez uprawnienia „tylko w chmurze”</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Utworzono lub zmieniono plik w bibliotece lub folderze bez prawa zapisu</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Odmowa dostępu na serwerze</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Brak prawa zapisu do biblioteki</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Limit przestrzeni dyskowej jest pełny</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Nie można rozwiązać adresu serwera proxy</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Nie można rozwiązać adresu serwera</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Nie można połączyć się z serwerem</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Nie można nawiązać bezpiecznego połączenia. Sprawdź certyfikat SSL serwera</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Przesyłanie danych zostało przerwane. Sprawdź sieć lub zaporę</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Upłynął limit czasu przesyłania danych. Sprawdź sieć lub zaporę</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Nieobsłużone przekierowanie HTTP z serwera. Sprawdź konfigurację serwera</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Błąd serwera</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Dane wewnętrzne klienta są uszkodzone. Spróbuj ponownie zsynchronizować bibliotekę</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Nie można zapisać danych na kliencie. Sprawdź wolne miejsce na dysku lub uprawnienia folderu</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Biblioteka została usunięta na serwerze</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Biblioteka na serwerze jest uszkodzona</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Za mało pamięci</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Równoczesne zmiany pliku. Plik zapisano jako plik konfliktu</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Folder, który może zawierać jeszcze niewysłane pliki, przeniesiono do folderu nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Ścieżka pliku zawiera symbole nieobsługiwane przez system Windows</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Biblioteki nie można zsynchronizować, ponieważ zawiera zbyt wiele plików.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Oczekiwanie na potwierdzenie usunięcia plików</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Nie można wysyłać plików do tej biblioteki z powodu limitu liczby plików.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Nie można pobrać pliku. Sprawdź wolne miejsce na dysku lub uprawnienia folderu</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Nie można wysłać bloków pliku. Sprawdź sieć lub zaporę</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Ścieżka różni się od istniejącego pliku lub folderu tylko wielkością liter. Nie zostanie pobrana</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>Synchronizacja zatrzymana z powodu wylogowania. W razie potrzeby zsynchronizuj bibliotekę ponownie</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>Klucz szyfrowania jest uszkodzony. Utwórz nową bibliotekę i wyślij pliki ponownie</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Nie można monitorować zmian w folderze lokalnym. Sprawdź limity inotify systemu Linux lub reguły ignorowania</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Plik jest zablokowany przez inną aplikację. Kliknij prawym przyciskiem i wybierz „Pokaż błędy synchronizacji”, aby zobaczyć szczegóły</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Błąd podczas indeksowania. Kliknij prawym przyciskiem i wybierz „Pokaż błędy synchronizacji”, aby zobaczyć szczegóły</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Ścieżka kończy się spacją lub kropką. Kliknij prawym przyciskiem i wybierz „Pokaż błędy synchronizacji”, aby zobaczyć szczegóły</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Ścieżka zawiera niedozwolone znaki, np. &apos;|&apos; lub &apos;:&apos;. Kliknij prawym przyciskiem i wybierz „Pokaż błędy synchronizacji”, aby zobaczyć szczegóły</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Utworzono lub zmieniono plik w bibliotece lub folderze bez prawa zapisu. Kliknij prawym przyciskiem i wybierz „Pokaż błędy synchronizacji”, aby zobaczyć szczegóły</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Folder, który może zawierać jeszcze niewysłane pliki, przeniesiono do folderu nimbrel-recycle-bin. Kliknij prawym przyciskiem i wybierz „Pokaż błędy synchronizacji”, aby zobaczyć szczegóły</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Ścieżka pliku zawiera symbole nieobsługiwane przez system Windows. Kliknij prawym przyciskiem i wybierz „Pokaż błędy synchronizacji”, aby zobaczyć szczegóły</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Nie można pobrać pliku. Sprawdź wolne miejsce na dysku lub uprawnienia folderu. Kliknij prawym przyciskiem i wybierz „Pokaż błędy synchronizacji”, aby zobaczyć szczegóły</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Ścieżka różni się od istniejącego pliku lub folderu tylko wielkością liter. Nie zostanie pobrana. Kliknij prawym przyciskiem i wybierz „Pokaż błędy synchronizacji”, aby zobaczyć szczegóły</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Przed chwilą</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 dzień temu</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 minutę temu</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 godzinę temu</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Wysłany plik przekracza limit rozmiaru</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Wewnętrzny błąd serwera</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>zadanie anulowane</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Połączenie zamknięte</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operacja anulowana</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Niedozwolone znaki w ścieżce pliku</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>oczekuje</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>nieprawidłowa ścieżka lub identyfikator biblioteki.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>brak uprawnień do utworzenia linku do przesyłania</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>brak uprawnień do utworzenia linku wewnętrznego</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>nie znaleziono pliku, folderu ani biblioteki.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>wewnętrzny błąd serwera</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>kopiowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Autoryzacja wygasła</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Błąd uprawnień!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Rozmiar pliku przekracza limit</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Liczba plików przekracza limit</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>Pliku „%1”
nie udało się wysłać.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Plik jest zablokowany przez %1, spróbuj ponownie później</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Błąd wysyłania: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Wysłano pomyślnie</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>Plik „%1”
został wysłany.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Zmień nazwę %1 na</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dzień temu</numerusform>
            <numerusform>%n dni temu</numerusform>
            <numerusform>%n dni temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minutę temu</numerusform>
            <numerusform>%n minuty temu</numerusform>
            <numerusform>%n minut temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n godzinę temu</numerusform>
            <numerusform>%n godziny temu</numerusform>
            <numerusform>%n godzin temu</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>Plik „%1”
zostanie wysłany po ponownym zalogowaniu.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Zachowano kopię lokalną</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Wcześniejszą kopię lokalną „%1” zachowano jako „%2” w folderze lokalnej pamięci podręcznej</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Konto usunięte</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>Plik „%1”
nie został wysłany: jego konto zostało usunięte. Zmieniony plik pozostaje w lokalnym folderze pamięci podręcznej.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Oczekuje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Pobieranie %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Wysyłanie %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Nie można wysłać pliku „%1”. Spróbować ponownie?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Ponów przesyłanie</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Usuń wersję lokalną</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Zapisz wersję lokalną jako...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Zapisz jako...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>&amp;Generuj link do pobrania %1</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>&amp;Generuj link do przesyłania %1</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Generuj link &amp;wewnętrzny %1</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Udostępnij użytkownikowi</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Udostępnij grupie</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>Za&amp;blokuj</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Zmień &amp;nazwę</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>&amp;Anuluj pobieranie</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>&amp;Synchronizuj ten folder</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Otwórz lokalny folder pamięci podręcznej</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Ta funkcja jest dostępna tylko w wersji pro
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>&amp;Odblokuj</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>Zapisz &amp;do...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Nie można usunąć plików tylko do odczytu</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Nie można wyciąć plików tylko do odczytu</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Właściciel:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Ostatnia zmiana:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Ścieżka lokalna:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Interwał synchronizacji:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Biblioteka „%1”</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Ta biblioteka nie została jeszcze pobrana</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Błąd: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>co sekundę</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>co %n sekundę</numerusform>
            <numerusform>co %n sekundy</numerusform>
            <numerusform>co %n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Nie można otworzyć pliku „%1” z nieistniejącej biblioteki „%2”</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Ostatnio zaktualizowane</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Moje biblioteki</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Udostępnione mi</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Udostępnione wszystkim</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Udostępnione grupom</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Zsynchronizowane biblioteki</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>przygotowanie synchronizacji</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Pokaż &amp;szczegóły</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Pokaż szczegóły tej biblioteki</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>Synchroni&amp;zuj tę bibliotekę</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Synchronizuj tę bibliotekę</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Synchronizuj &amp;teraz</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Synchronizuj tę bibliotekę natychmiast</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Anuluj pobieranie</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Anuluj pobieranie tej biblioteki</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>&amp;Otwórz folder lokalny</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>otwórz folder lokalny</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>&amp;Wyłącz synchronizację</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>wyłącz synchronizację tej biblioteki</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Włącz automatyczną synchronizację</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>Pokaż w &amp;chmurze</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>pokaż tę bibliotekę w talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Udostępnij użytkownikowi</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Udostępnij tę bibliotekę użytkownikowi</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Udostępnij grupie</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Udostępnij tę bibliotekę grupie</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Otwórz w &amp;przeglądarce plików w chmurze</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>otwórz tę bibliotekę we wbudowanej przeglądarce plików w chmurze</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>Opuść &amp;udostępnienie</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>opuść udostępnienie</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>Zsynch&amp;ronizuj ponownie</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>wyłącz i ponownie włącz synchronizację tej biblioteki</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Ustaw &amp;interwał synchronizacji</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>ustaw interwał synchronizacji tej biblioteki</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Pokaż błędy synchronizacji</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Odrzuć błędy synchronizacji</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Ignoruj błędy synchronizacji tej biblioteki</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Wyłącz automatyczną synchronizację</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Czy na pewno opuścić udostępnienie „%1”?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Nie można opuścić udostępnienia</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Czy na pewno wyłączyć synchronizację biblioteki „%1”?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Nie można wyłączyć synchronizacji biblioteki „%1”</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Nie można anulować tego zadania:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>Pobieranie zostało anulowane</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Czy na pewno ponownie zsynchronizować bibliotekę „%1”?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Interwał synchronizacji (w sekundach):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Ustaw interwał synchronizacji biblioteki „%1”</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Nie masz uprawnień do wysyłania plików do tego folderu</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Nie można zastąpić pliku „%1” nim samym</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Czy na pewno zastąpić plik „%1”?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Nie można wysłać pliku: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Nie można usunąć pliku „%1”</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Ostatnio zaktualizowane</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>spróbuj ponownie</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Nie można pobrać informacji o bibliotekach&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Szukaj bibliotek</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Pokaż w &amp;folderze</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Szukaj plików</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>spróbuj ponownie</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Wyszukiwanie nie powiodło się&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Stan połączenia z serwerami</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>połączony</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>rozłączony</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Podaj hasło biblioteki</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Podaj hasło biblioteki %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Ukryj okno główne po uruchomieniu</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Powiadamiaj o zsynchronizowaniu bibliotek</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Synchronizuj pliki tymczasowe MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Uruchamiaj %1 automatycznie po zalogowaniu</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Ukryj ikonę %1 w Docku</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Włącz rozszerzenie FinderSync</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Ukryj komunikat o ścieżkach niezgodnych z systemem Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Nie synchronizuj dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Limit pobierania (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Limit wysyłania (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Nie wyłączaj automatycznie synchronizacji biblioteki</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Nie wyłączaj automatycznie synchronizacji biblioteki, gdy jej folder lokalny zostanie usunięty lub jest niedostępny z innych powodów.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Nie wyłączaj synchronizacji, gdy biblioteki nie ma na serwerze</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Nie wyłączaj automatycznie synchronizacji biblioteki, której nie znaleziono na serwerze</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Nie weryfikuj certyfikatu serwera podczas synchronizacji HTTPS</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Potwierdzaj usunięcie większej liczby plików niż</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Język (wymaga ponownego uruchomienia)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Typ proxy:</translation>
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
        <translation>Serwer proxy wymaga hasła</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Systemowy --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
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
        <translation>Proxy systemowe</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>Adres proxy nie może być pusty</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>Port proxy jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>Nazwa użytkownika proxy nie może być pusta</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>Hasło proxy nie może być puste</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Zmieniono język. Uruchomić ponownie, aby go zastosować?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Odczyt i zapis</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Tylko odczyt</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Usuń udostępnienie</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Tylko odczyt</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Odczyt i zapis</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Kliknij, aby edytować</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Utworzone przez %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Poprzednia operacja nadal trwa</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Link udostępniania</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Ważność (dni)</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Link udostępniania:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Bezpośrednie pobieranie</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Generuj link</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Nie można wygenerować linku udostępniania: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Logowanie jednokrotne</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Niezaufane połączenie</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Zapamiętaj mój wybór</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 używa nieprawidłowego certyfikatu bezpieczeństwa. Połączenie może nie być bezpieczne. Kontynuować?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>Bieżący odcisk klucza RSA to %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>Poprzedni odcisk klucza RSA to %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Otwórz ten plik</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Pokaż w &amp;internecie</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>pokaż ten plik na stronie internetowej</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>spróbuj ponownie</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Nie można pobrać informacji o plikach oznaczonych gwiazdką&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Nie masz jeszcze plików oznaczonych gwiazdką.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Błędy synchronizacji plików</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Brak błędów synchronizacji.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Opisy błędów synchronizacji</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Kliknij dwukrotnie, aby otworzyć bibliotekę</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>usuń</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Nie można usunąć błędu synchronizacji</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Uwierzytelnianie dwuskładnikowe</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Wpisz kod uwierzytelniania dwuskładnikowego</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Zapamiętaj to urządzenie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Wpisz kod uwierzytelniania dwuskładnikowego</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Odinstaluj %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Czy usunąć informacje o koncie %1?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Usuwanie informacji o koncie...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Link do przesyłania</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Link do przesyłania:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
