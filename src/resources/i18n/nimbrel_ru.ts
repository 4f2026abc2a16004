<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>Файл «%1» не существует в «%2»</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Не удалось скачать «%1»</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 не нашёл приложение для открытия файла %2</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Клиент %1 %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>не удалось открыть базу данных учётных записей</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Не удалось удалить токены синхронизации локальных библиотек: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Срок авторизации истёк, войдите снова</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Не удалось получить с сервера сведения о синхронизации библиотек: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Настройки учётной записи</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Введите адрес сервера</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 — недопустимый адрес сервера</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Не удалось сохранить сведения об учётной записи</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Не удалось сохранить изменения: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Сведения об учётной записи обновлены</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>email</source>
        <translation>эл. почта</translation>
    </message>
    <message>
        <source>server</source>
        <translation>сервер</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>настройки</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>сортировка</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>обновить</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Сортировать библиотеки по</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Время изменения</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Название библиотеки</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>вход не выполнен</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Настройки учётной записи</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Добавить учётную запись</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>нажмите, чтобы открыть сайт</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>версия Pro</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Нет учётной записи</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Удалить учётную запись %1?&lt;br&gt;&lt;br&gt;Учётная запись будет удалена только на этом компьютере вместе со всеми настройками синхронизации. Учётная запись на сервере не изменится.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Не удалось отключить синхронизацию библиотек этой учётной записи: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>События файлов доступны только в %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>повторите попытку</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Не удалось получить события. Пожалуйста, %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Не удалось создать папку аватаров</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>не удалось открыть базу данных сертификатов</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Проверка прав доступа</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>инициализация...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>проверка сведений о сервере...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Скачивание списка файлов...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Скачивание файлов...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Отмена...</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>подключение к серверу...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>индексирование файлов...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Создание папки...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Объединение изменений файлов...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>свернуть</translation>
    </message>
    <message>
        <source>close</source>
        <translation>закрыть</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>или перетащите папку для синхронизации</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>текущая скорость скачивания</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>текущая скорость отправки</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Библиотеки</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Выберите папку для синхронизации</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>все серверы подключены</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>нет подключённых серверов</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>некоторые серверы не подключены</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>Путь к папке %1 слишком длинный для хранения данных %2. Выберите папку с более коротким путём.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Ошибка при создании конфигурации dovel</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Не удалось создать папку предварительной настройки «%1»</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>не удалось записать %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>не удалось прочитать %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Создать библиотеку</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>зашифрованная</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>В целях безопасности пароль зашифрованной библиотеки не хранится на сервере. Если вы его забудете, восстановить его будет невозможно.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Повторите пароль:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Выберите папку для синхронизации</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Папка %1 не существует</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Введите название</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Создание...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Создание библиотек с версией шифрования ниже 2 не поддерживается</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Не удалось создать ключ шифрования для этой библиотеки</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Не удалось добавить задачу скачивания:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Не удалось создать библиотеку на сервере:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>Не удалось инициализировать клиент %1</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 неожиданно завершил работу</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Выполняется другая операция копирования или перемещения. Дождитесь её завершения.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>Путь «%1» конфликтует с системным путём</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>Путь «%1» конфликтует с существующей библиотекой</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>Название библиотеки содержит недопустимые символы, например &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Синхронизировать папку «%1»</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Синхронизировать библиотеку «%1»</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Синхронизировать эту папку в:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Синхронизировать эту библиотеку в:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>выбрать...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Пароль этой библиотеки:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>создать новую папку синхронизации</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Синхронизировать с этой существующей папкой:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>синхронизировать с существующей папкой</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Выберите папку для синхронизации.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Ваша организация запрещает размещать библиотеки вне папки %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Папка не существует</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Конфликт с существующим файлом «%1», выберите другую папку.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Конфликт с существующей библиотекой «%1», выберите другую папку.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>Папка «%1» уже существует. Синхронизировать с ней (содержимое будет объединено)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Нажмите «Нет», чтобы синхронизировать с новой папкой</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Не удалось подобрать другое имя папки</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Не удалось добавить задачу скачивания:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Не удалось получить сведения для скачивания библиотеки:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Подробности изменения</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Открыть &amp;родительскую папку</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Файловый браузер облака</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домой</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Отправить файлы</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Отправить папку</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>У вас нет прав на отправку файлов в эту библиотеку</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>повторите попытку</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Не удалось получить сведения о файлах&lt;br/&gt;Пожалуйста, %1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>У вас нет прав на отправку файлов в эту папку</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Имя папки</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Недопустимое имя папки!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>Имя «%1» уже занято.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Не удалось создать папку</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Не удалось заблокировать файл</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Не удалось переименовать</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Действительно удалить папку «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Действительно удалить файл «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Действительно удалить эти элементы?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Не удалось открыть общий доступ</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Не удалось получить сведения о ссылке для отправки файла «%1»</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Не удалось получить ссылку</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Нельзя вставить файлы в ту же папку</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Нельзя вставить папку в её собственную подпапку</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Не удалось скопировать</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Не удалось переместить</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Не удалось создать библиотеку!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Срок авторизации истёк</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Ошибка прав доступа!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Библиотека или папка не найдена.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Размер файла превышает ограничение</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Количество файлов превышает ограничение</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>Файл «%1» ещё не синхронизирован</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Не удаётся открыть файл «%1»: его путь ведёт за пределы папки библиотеки</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Не удалось скачать файл: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>Файл «%1» сейчас скачивается, повторите попытку позже</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Не удалось удалить файл «%1»</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Введите имя файла для сохранения...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Введите путь к папке, в которую нужно сохранить...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Заменить существующий файл «%1»?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Выберите файл для отправки</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Выберите папку для отправки</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>Файл %1 уже существует.&lt;br/&gt;Заменить его?&lt;br/&gt;&lt;small&gt;(Выберите «Нет», чтобы отправить его под другим именем.)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Выберите файл для обновления %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Не удалось отправить файл %1: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Не удалось сохранить файл «%1»</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Не удаётся повторно отправить файл «%1»: его локальная версия сейчас заменяется, повторите попытку позже</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Не удалось создать папку кэша</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Не удалось открыть папку кэша</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 элемент</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n элемент</numerusform>
            <numerusform>%n элемента</numerusform>
            <numerusform>%n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Невозможно сохранить файл «%1» в собственную папку данных клиента, выберите другую папку</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Последнее изменение</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Показать в &amp;папке</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>не удалось открыть базу данных кэша файлов</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Нет прав на создание ссылки общего доступа</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Не удалось получить ссылку общего доступа: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Не удалось получить внутреннюю ссылку: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>Файл «%1» заблокирован пользователем %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Не удалось получить сведения о блокировке файла «%1»</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Не удалось получить ссылку для отправки файла «%1»: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>Локальная копия была изменена во время загрузки и сохранена</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Не удалось создать папки</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Не удалось создать временные файлы</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Недопустимые символы в пути к файлу</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Не удалось записать файл на диск</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Не удалось удалить старую версию скачанного файла</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Не удалось переместить файл</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Инициализация %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Папка %1 не существует</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>Инициализация не завершена. Всё равно выйти?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Выберите папку %1</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Выберите папку. В ней будет создана подпапка %1. Скачанные библиотеки по умолчанию сохраняются туда.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Выберите папку</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Скачать библиотеку по умолчанию</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Работать в фоне</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 упорядочивает файлы по библиотекам.
Скачать вашу библиотеку по умолчанию?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Проверка библиотеки по умолчанию...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Не удалось создать библиотеку по умолчанию:

Нужен сервер версии 2.1 или новее.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Не удалось получить библиотеку по умолчанию:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Создание библиотеки по умолчанию...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Не удалось создать библиотеку по умолчанию:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Не удалось скачать библиотеку по умолчанию:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Скачивание библиотеки по умолчанию...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Не удалось скачать библиотеку по умолчанию:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Ошибка при скачивании библиотеки по умолчанию: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>Библиотека по умолчанию скачана.
Нажмите кнопку «Открыть», чтобы просмотреть её.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>не удалось открыть базу данных ошибок синхронизации</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>загрузить ещё</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>синхронизировано</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>индексирование файлов</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>подготовка синхронизации</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>скачивание</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>отправка</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>объединение</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>ожидание синхронизации</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>сервер не подключён</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>проверка подлинности на сервере</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>автосинхронизация выключена</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Не удалось отправить файлы журналов</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Отправить файлы журналов</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Файлы журналов отправлены</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Срок авторизации истёк</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Библиотека или папка не найдена.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Ошибка прав доступа!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Не удалось отправить файлы журналов: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Добавить учётную запись</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Например: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>или %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Автоматический вход</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Имя компьютера:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>напр., ноутбук Ивана</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>Эл. почта / имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Единый вход (SSO)</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Войти снова</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Введите адрес сервера</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 — недопустимый адрес сервера</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Введите имя пользователя</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Введите имя компьютера</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Вход...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Ошибка сети:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Внутренняя ошибка сервера</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Слишком частые попытки входа, подождите минуту</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Неверный адрес эл. почты или пароль</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Не удалось войти</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Не удалось войти: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>Адрес сервера %1</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>Адрес сервера не может быть пустым</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 — недопустимый адрес сервера. Он должен начинаться с &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Не удалось получить сведения о сервере. Проверьте адрес сервера.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>Не удалось получить ссылку SSO для клиента.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>Не удалось выполнить вход через SSO.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>Не удалось получить состояние SSO клиента.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Вы вышли из системы. Пожалуйста, </translation>
    </message>
    <message>
        <source>login</source>
        <translation>войдите</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Добавить учётную запись</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Не удалось синхронизировать файл %1
Файл заблокирован другим приложением. Он будет обновлён, когда вы закроете это приложение.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Не удалось синхронизировать папку %1
Один из файлов в папке заблокирован другим приложением. Папка будет обновлена, когда вы закроете это приложение.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Не удалось синхронизировать файл %1
Файл заблокирован другим пользователем. Изменения этого файла не отправляются.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>Не удалось синхронизировать %1
Путь содержит недопустимые символы. Он не синхронизируется на этот компьютер.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Не удалось проиндексировать файл %1
Проверьте права доступа к файлу и свободное место на диске.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>Не удалось синхронизировать %1
Путь заканчивается пробелом или точкой и не может быть создан в Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>Изменение файла %1 запрещено правами доступа папки.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Синхронизация запрещена правами «только в облаке» %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Изменения в библиотеке только для чтения %1 не будут отправлены.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Одновременные изменения файла. Файл %1 сохранён как конфликтный</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>Папка %1 перемещена в папку nimbrel-recycle-bin, так как содержит ещё не отправленные файлы.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>Путь %1 содержит символы, которые не поддерживает Windows.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Библиотеку нельзя синхронизировать: в ней слишком много файлов.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Ожидание подтверждения удаления файлов</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>В эту библиотеку нельзя отправлять файлы из-за ограничения количества файлов.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Не удалось скачать файл %1. Проверьте свободное место на диске и права доступа к папке</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Путь отличается от существующего файла или папки только регистром букв. Он не будет скачан</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>Папка библиотеки %1 удалена или перемещена. Синхронизация библиотеки отключена.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>«%1» синхронизирована</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Файлы отправлены в «%1»</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>Удалено: «%1» и ещё файлов: %2.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Удалить файлы в библиотеке «%1»?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Внимание:&lt;/b&gt; SSL-сертификат этого сервера не является доверенным. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>Сервер не завершил ответ вовремя</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Не удалось инициализировать журнал: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>нет доступа к %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>неверный идентификатор клиента</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>не удалось прочитать %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>не удалось сохранить идентификатор клиента</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Внутренняя ссылка %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Внутренняя ссылка %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Ссылка для доступа из настольного приложения %1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>NimbrelRpcClient</name>
    <message>
        <source>internal error: failed to connect to daemon</source>
        <translation>внутренняя ошибка: не удалось подключиться к службе</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>отправка списка файлов</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Выключить автосинхронизацию</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Включить автосинхронизацию</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Показать главное окно</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Открыть &amp;папку %1</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>открыть папку %1</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Открыть папку &amp;журналов</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>открыть папку журналов %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Показать ошибки синхронизации файлов</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Показать сведения о программе</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Справка в Интернете</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>открыть справку %1 в Интернете</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>автосинхронизация выключена</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>некоторые серверы не подключены</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>есть ошибки синхронизации</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Предоставить доступ:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Права:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Чтение и запись</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Поделиться %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Введите название группы</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Введите имя пользователя или адрес эл. почты</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Не удалось получить ваши группы и контакты</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Не удалось получить сведения об общем доступе к папке</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Введите название группы</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Введите имя пользователя</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Группа «%1» не найдена</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Уже предоставлен доступ группе %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Уже предоставлен доступ пользователю %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Предыдущая операция ещё выполняется</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Не удалось изменить общий доступ: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Обновлено</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Удалено</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>заблокировано пользователем %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Последнее изменение</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Изменил</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>Клиент %1 уже запущен</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Ошибка сети: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Квота хранилища исчерпана</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Ошибка сервера</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>Ошибка SSL</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Добавлено или изменено</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Убрано</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Переименовано</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Перемещено</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Добавлен каталог</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Удалён каталог</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Переименован каталог</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Перемещён каталог</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>files</source>
        <translation>файлов</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>каталогов</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Библиотека возвращена к состоянию на</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Файл «%1» возвращён к состоянию на %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Восстановлен удалённый каталог</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Изменены название или описание библиотеки</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Автоматическое объединение системой %1</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Создана библиотека</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Переименована библиотека</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Удалена библиотека</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Восстановлена библиотека</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Из корзины удалены элементы старше %1 дн.</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Из корзины удалены все элементы</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Опубликован черновик</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Создан черновик</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Создан файл</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Переименован файл</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Удалён черновик</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Удалён файл</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Восстановлен файл</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Перемещён файл</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Обновлён файл</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Создана папка</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Переименована папка</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Удалена папка</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Восстановлена папка</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Перемещена папка</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Текстовый документ</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Аудиофайл</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Видеофайл</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Документ Word</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>Презентация PowerPoint</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Таблица Excel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Папка только для чтения</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Файл заблокирован другим приложением</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>Папка заблокирована другим приложением</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Файл заблокирован другим пользователем</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Недопустимый путь</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Ошибка индексирования</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Путь заканчивается пробелом или точкой</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Путь содержит недопустимые символы, например &apos;|&apos; или &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Изменение файла запрещено правами доступа папки</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Синхронизация запрещена правами «только в облаке»</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Файл создан или изменён в библиотеке или папке без права записи</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Доступ запрещён на сервере</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Нет права записи в библиотеку</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Квота хранилища заполнена</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Ошибка сети</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Не удалось определить адрес прокси-сервера</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Не удалось определить адрес сервера</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Не удалось подключиться к серверу</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Не удалось установить защищённое соединение. Проверьте SSL-сертификат сервера</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Передача данных прервана. Проверьте сеть или брандмауэр</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Время передачи данных истекло. Проверьте сеть или брандмауэр</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Необработанное HTTP-перенаправление от сервера. Проверьте настройки сервера</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Ошибка сервера</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Внутренние данные клиента повреждены. Попробуйте заново синхронизировать библиотеку</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Не удалось записать данные на клиенте. Проверьте свободное место на диске и права доступа к папке</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Библиотека удалена на сервере</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Библиотека на сервере повреждена</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Одновременные изменения файла. Файл сохранён как конфликтный</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Папка, которая может содержать ещё не отправленные файлы, перемещена в папку nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Путь к файлу содержит символы, которые не поддерживает Windows</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Библиотеку нельзя синхронизировать: в ней слишком много файлов.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Ожидание подтверждения удаления файлов</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>В эту библиотеку нельзя отправлять файлы из-за ограничения количества файлов.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Не удалось скачать файл. Проверьте свободное место на диске и права доступа к папке</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Не удалось отправить блоки файла. Проверьте сеть или брандмауэр</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Путь отличается от существующего файла или папки только регистром букв. Он не будет скачан</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>Синхронизация остановлена из-за выхода из системы. При необходимости синхронизируйте библиотеку заново</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>Ключ шифрования повреждён. Создайте новую библиотеку и отправьте файлы заново</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Не удалось отслеживать изменения локальной папки. Проверьте ограничения inotify в Linux или правила исключения</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Файл заблокирован другим приложением. Подробности: щёлкните правой кнопкой и выберите «Показать ошибки синхронизации»</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Ошибка индексирования. Подробности: щёлкните правой кнопкой и выберите «Показать ошибки синхронизации»</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Путь заканчивается пробелом или точкой. Подробности: щёлкните правой кнопкой и выберите «Показать ошибки синхронизации»</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Путь содержит недопустимые символы, например &apos;|&apos; или &apos;:&apos;. Подробности: щёлкните правой кнопкой и выберите «Показать ошибки синхронизации»</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Файл создан или изменён в библиотеке или папке без права записи. Подробности: щёлкните правой кнопкой и выберите «Показать ошибки синхронизации»</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Папка, которая может содержать ещё не отправленные файлы, перемещена в папку nimbrel-recycle-bin. Подробности: щёлкните правой кнопкой и выберите «Показать ошибки синхронизации»</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Путь к файлу содержит символы, которые не поддерживает Windows. Подробности: щёлкните правой кнопкой и выберите «Показать ошибки синхронизации»</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Не удалось скачать файл. Проверьте свободное место на диске и права доступа к папке. Подробности: щёлкните правой кнопкой и выберите «Показать ошибки синхронизации»</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Путь отличается от существующего файла или папки только регистром букв. Он не будет скачан. Подробности: щёлкните правой кнопкой и выберите «Показать ошибки синхронизации»</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Только что</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 день назад</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 минуту назад</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 час назад</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Отправленный файл превышает допустимый размер</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Внутренняя ошибка сервера</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>задача отменена</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Соединение закрыто</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Операция отменена</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Недопустимые символы в пути к файлу</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>ожидание</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>недопустимый путь или идентификатор библиотеки.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>нет прав на создание ссылки для отправки</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>нет прав на создание внутренней ссылки</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>файл, папка или библиотека не найдены.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>внутренняя ошибка сервера</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>не удалось скопировать</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Срок авторизации истёк</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Ошибка прав доступа!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Размер файла превышает ограничение</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Количество файлов превышает ограничение</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>Файл «%1»
не удалось отправить.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Файл заблокирован пользователем %1, повторите попытку позже</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Ошибка отправки: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Отправка выполнена</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>Файл «%1»
успешно отправлен.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Переименовать %1 в</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n день назад</numerusform>
            <numerusform>%n дня назад</numerusform>
            <numerusform>%n дней назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n минуту назад</numerusform>
            <numerusform>%n минуты назад</numerusform>
            <numerusform>%n минут назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n час назад</numerusform>
            <numerusform>%n часа назад</numerusform>
            <numerusform>%n часов назад</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>Файл «%1»
будет отправлен, как только вы снова войдёте.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Локальная копия сохранена</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Прежняя локальная копия «%1» сохранена как «%2» в папке локального кэша</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Учётная запись удалена</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>Файл «%1»
не был загружен: его учётная запись удалена. Изменённый файл остаётся в папке локального кэша.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Скачивание %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Отправка %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Не удалось отправить файл «%1». Повторить попытку?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Повторить отправку</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Удалить локальную версию</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Сохранить локальную версию как...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Сохранить как...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>Со&amp;здать ссылку для скачивания %1</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>Со&amp;здать ссылку для отправки %1</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Создать &amp;внутреннюю ссылку %1</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Поделиться с пользователем</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Поделиться с группой</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Вы&amp;резать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>Забл&amp;окировать</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>Отм&amp;енить скачивание</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>&amp;Синхронизировать эту папку</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Открыть локальную папку кэша</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Эта функция доступна только в версии Pro
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>Разбл&amp;окировать</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>&amp;Сохранить в...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Невозможно удалить файлы только для чтения</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Невозможно вырезать файлы только для чтения</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Файл не существует</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Владелец:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Последнее изменение:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Локальный путь:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Интервал синхронизации:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Библиотека «%1»</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Эта библиотека ещё не скачана</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Ошибка: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 КБ/с</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>каждую секунду</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>каждую %n секунду</numerusform>
            <numerusform>каждые %n секунды</numerusform>
            <numerusform>каждые %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Не удалось открыть файл «%1» из несуществующей библиотеки «%2»</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Недавно обновлённые</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Мои библиотеки</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Доступные мне</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Доступные всем</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Доступные группам</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Синхронизированные библиотеки</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>подготовка синхронизации</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Показать &amp;подробности</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Показать подробности этой библиотеки</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>&amp;Синхронизировать эту библиотеку</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Синхронизировать эту библиотеку</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Синхронизировать се&amp;йчас</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Синхронизировать эту библиотеку немедленно</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>&amp;Отменить скачивание</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Отменить скачивание этой библиотеки</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>Открыть &amp;локальную папку</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>открыть локальную папку</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>Отключить си&amp;нхронизацию</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>отключить синхронизацию этой библиотеки</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Включить автосинхронизацию</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>Открыть в о&amp;блаке</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>открыть эту библиотеку в talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Поделиться с пользователем</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Предоставить доступ к этой библиотеке пользователю</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Поделиться с группой</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Предоставить доступ к этой библиотеке группе</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Открыть в &amp;файловом браузере облака</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>открыть эту библиотеку во встроенном файловом браузере облака</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>&amp;Выйти из общего доступа</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>выйти из общего доступа</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>Синх&amp;ронизировать заново</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>отключить и заново включить синхронизацию этой библиотеки</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Задать &amp;интервал синхронизации</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>задать интервал синхронизации этой библиотеки</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Показать ошибки синхронизации</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Сбросить ошибки синхронизации</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Игнорировать ошибки синхронизации этой библиотеки</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Выключить автосинхронизацию</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Выйти из общего доступа к «%1»?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Не удалось выйти из общего доступа</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Отключить синхронизацию библиотеки «%1»?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Не удалось отключить синхронизацию библиотеки «%1»</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Не удалось отменить задачу:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>Скачивание отменено</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Синхронизировать библиотеку «%1» заново?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Интервал синхронизации (в секундах):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Интервал синхронизации библиотеки «%1»</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>У вас нет прав на отправку файлов в эту папку</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Нельзя заменить файл «%1» им самим</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Заменить файл «%1»?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Не удалось отправить файл: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Не удалось удалить файл «%1»</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Недавно обновлённые</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>повторите попытку</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Не удалось получить сведения о библиотеках&lt;br/&gt;Пожалуйста, %1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Поиск библиотек</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Показать в &amp;папке</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>повторите попытку</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Поиск не удался&lt;br/&gt;Пожалуйста, %1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Состояние подключения к серверам</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>подключён</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>отключён</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Введите пароль библиотеки</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Введите пароль библиотеки %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Скрывать главное окно при запуске</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Уведомлять о завершении синхронизации библиотек</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Синхронизировать временные файлы MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Запускать %1 автоматически после входа в систему</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Скрыть значок %1 с панели Dock</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Включить расширение FinderSync</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Скрыть сообщение о путях, несовместимых с Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Не синхронизировать символические ссылки</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Ограничение скачивания (КБ/с):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Ограничение отправки (КБ/с):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Не отключать синхронизацию библиотеки автоматически</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Не отключать синхронизацию библиотеки автоматически, если её локальная папка удалена или недоступна по другой причине.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Не отключать синхронизацию, если библиотеки нет на сервере</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Не отключать синхронизацию библиотеки автоматически, если она не найдена на сервере</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Не проверять сертификат сервера при синхронизации по HTTPS</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Запрашивать подтверждение при удалении файлов больше, чем</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Язык (нужен перезапуск)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Тип прокси:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Узел:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Прокси-сервер требует пароль</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Системный --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-прокси</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>SOCKS5-прокси</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>Системный прокси</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>Адрес прокси-сервера не может быть пустым</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>Неверный порт прокси-сервера</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>Имя пользователя прокси не может быть пустым</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>Пароль прокси не может быть пустым</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Вы сменили язык. Перезапустить, чтобы применить?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Чтение и запись</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Закрыть доступ</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Чтение и запись</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Нажмите, чтобы изменить</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Создано: %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Предыдущая операция ещё выполняется</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Ссылка общего доступа</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Срок действия (дней)</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Ссылка общего доступа:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Прямое скачивание</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Создать ссылку</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Не удалось создать ссылку общего доступа: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Единый вход (SSO)</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Ненадёжное соединение</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Запомнить мой выбор</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 использует недействительный сертификат безопасности. Соединение может быть небезопасным. Продолжить?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>Текущий отпечаток ключа RSA: %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>Предыдущий отпечаток ключа RSA: %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Открыть этот файл</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Открыть на &amp;сайте</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>открыть этот файл на сайте</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>повторите попытку</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Не удалось получить избранные файлы&lt;br/&gt;Пожалуйста, %1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>У вас пока нет избранных файлов.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Ошибки синхронизации файлов</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Ошибок синхронизации нет.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Описания ошибок синхронизации</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Дважды щёлкните, чтобы открыть библиотеку</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>удалить</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Не удалось удалить ошибку синхронизации</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Двухфакторная аутентификация</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Введите код двухфакторной аутентификации</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Запомнить это устройство</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Введите код двухфакторной аутентификации</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Удаление %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Удалить сведения об учётной записи %1?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Удаление сведений об учётной записи...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Ссылка для отправки</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Ссылка для отправки:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
</TS>
