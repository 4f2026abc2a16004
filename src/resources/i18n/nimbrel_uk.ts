<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>Файл «%1» не існує в «%2»</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>Не вдалося завантажити «%1»</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 не знайшов програму для відкриття файлу %2</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Про %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Клієнт %1 %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>не вдалося відкрити базу даних облікових записів</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Не вдалося вилучити токени синхронізації локальних бібліотек: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Термін авторизації минув, увійдіть знову</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Не вдалося отримати з сервера відомості про синхронізацію бібліотек: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Налаштування облікового запису</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адреса сервера</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Ел. пошта</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Введіть адресу сервера</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 — неприпустима адреса сервера</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Не вдалося зберегти відомості облікового запису</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Не вдалося зберегти зміни: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Відомості облікового запису оновлено</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>email</source>
        <translation>ел. пошта</translation>
    </message>
    <message>
        <source>server</source>
        <translation>сервер</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>налаштування</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>сортування</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>оновити</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Упорядкувати бібліотеки за</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Час зміни</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Назва бібліотеки</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>вхід не виконано</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Налаштування облікового запису</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Додати обліковий запис</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>натисніть, щоб відкрити сайт</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>версія Pro</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Немає облікового запису</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>Вилучити обліковий запис %1?&lt;br&gt;&lt;br&gt;Обліковий запис буде вилучено лише на цьому комп&apos;ютері разом з усіма налаштуваннями синхронізації. Обліковий запис на сервері не зміниться.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Не вдалося вимкнути синхронізацію бібліотек цього облікового запису: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Події файлів доступні лише в %1 Server Professional Edition.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>спробуйте ще раз</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Не вдалося отримати події. Будь ласка, %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Не вдалося створити теку аватарів</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>не вдалося відкрити базу даних сертифікатів</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>Перевірка прав доступу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>ініціалізація...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>перевірка відомостей про сервер...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Завантаження списку файлів...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Завантаження файлів...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Скасування...</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>з&apos;єднання з сервером...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>індексування файлів...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Створення теки...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Об&apos;єднання змін файлів...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>згорнути</translation>
    </message>
    <message>
        <source>close</source>
        <translation>закрити</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>або перетягніть теку для синхронізації</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>поточна швидкість завантаження</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>поточна швидкість вивантаження</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Бібліотеки</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Обране</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Події</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Виберіть теку для синхронізації</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>усі сервери з&apos;єднано</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>жоден сервер не з&apos;єднано</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>деякі сервери не з&apos;єднано</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>Шлях до теки %1 задовгий для зберігання даних %2. Виберіть теку з коротшим шляхом.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>Помилка під час створення конфігурації dovel</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>Не вдалося створити теку попереднього налаштування «%1»</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>не вдалося записати %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>не вдалося прочитати %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Створити бібліотеку</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Шлях:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>зашифрована</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>З міркувань безпеки пароль зашифрованої бібліотеки не зберігається на сервері. Якщо ви його забудете, відновити його буде неможливо.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Повторіть пароль:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Виберіть теку</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Виберіть теку для синхронізації</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Тека %1 не існує</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Введіть назву</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Паролі не збігаються</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Створення...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Створення бібліотек з версією шифрування нижче 2 не підтримується</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Не вдалося створити ключ шифрування для цієї бібліотеки</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Не вдалося додати завдання завантаження:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Не вдалося створити бібліотеку на сервері:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>Не вдалося ініціалізувати клієнт %1</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 несподівано завершив роботу</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Виконується інша операція копіювання або переміщення. Зачекайте, доки вона завершиться.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>Шлях «%1» конфліктує із системним шляхом</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>Шлях «%1» конфліктує з наявною бібліотекою</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>Назва бібліотеки містить неприпустимі символи, наприклад &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>Синхронізувати теку «%1»</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>Синхронізувати бібліотеку «%1»</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Синхронізувати цю теку в:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Синхронізувати цю бібліотеку в:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>вибрати...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Пароль цієї бібліотеки:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>створити нову теку синхронізації</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Синхронізувати з цією наявною текою:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>синхронізувати з наявною текою</translation>
    </message>
    <message>
        <source>or</source>
        <translation>або</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Виберіть теку</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Виберіть теку для синхронізації.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Ваша організація забороняє розміщувати бібліотеки поза текою %1.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Тека не існує</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Конфлікт із наявним файлом «%1», виберіть іншу теку.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Конфлікт із наявною бібліотекою «%1», виберіть іншу теку.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>Тека «%1» вже існує. Синхронізувати з нею (вміст буде об&apos;єднано)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Натисніть «Ні», щоб синхронізувати з новою текою</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Не вдалося дібрати іншу назву теки</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>Не вдалося додати завдання завантаження:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Не вдалося отримати відомості для завантаження бібліотеки:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Подробиці зміни</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Відкрити &amp;батьківську теку</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Файловий браузер хмари</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Додому</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Пошук файлів</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Вивантажити файли</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Вивантажити теку</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Створити теку</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>У вас немає прав на вивантаження файлів до цієї бібліотеки</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>спробуйте ще раз</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Не вдалося отримати відомості про файли&lt;br/&gt;Будь ласка, %1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>У вас немає прав на вивантаження файлів до цієї теки</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Назва теки</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Неприпустима назва теки!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>Назва «%1» вже зайнята.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Не вдалося створити теку</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Не вдалося заблокувати файл</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Не вдалося перейменувати</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>Справді видалити теку «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>Справді видалити файл «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Справді видалити ці елементи?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Не вдалося видалити</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Не вдалося надати спільний доступ</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>Не вдалося отримати відомості про посилання для вивантаження файлу «%1»</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Не вдалося отримати посилання</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Не можна вставити файли в ту саму теку</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Не можна вставити теку в її власну підтеку</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Не вдалося скопіювати</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Не вдалося перемістити</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Не вдалося створити бібліотеку!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Термін авторизації минув</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Помилка прав доступу!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Бібліотеку або теку не знайдено.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Файл не існує</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Розмір файлу перевищує обмеження</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Кількість файлів перевищує обмеження</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>Файл «%1» ще не синхронізовано</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>Не вдається відкрити файл «%1»: його шлях веде за межі теки бібліотеки</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Не вдалося завантажити файл: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>Файл «%1» зараз завантажується, спробуйте пізніше</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>Не вдалося вилучити файл «%1»</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Введіть назву файлу для збереження...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Введіть шлях до теки, в яку потрібно зберегти...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Замінити наявний файл «%1»?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Виберіть файл для вивантаження</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Виберіть теку для вивантаження</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>Файл %1 вже існує.&lt;br/&gt;Замінити його?&lt;br/&gt;&lt;small&gt;(Виберіть «Ні», щоб вивантажити його під іншою назвою.)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>Виберіть файл для оновлення %1</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>Не вдалося вивантажити файл %1: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>Не вдалося зберегти файл «%1»</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>Не вдається повторно вивантажити файл «%1»: його локальна версія зараз замінюється, спробуйте пізніше</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Не вдалося створити теку кешу</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Не вдалося відкрити теку кешу</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 елемент</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n елемент</numerusform>
            <numerusform>%n елементи</numerusform>
            <numerusform>%n елементів</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>Неможливо зберегти файл «%1» у власну теку даних клієнта, виберіть іншу теку</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Останні зміни</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Показати в &amp;теці</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показати в теці</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>не вдалося відкрити базу даних кешу файлів</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Немає прав на створення спільного посилання</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Не вдалося отримати спільне посилання: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>Не вдалося отримати внутрішнє посилання: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>Файл «%1» заблоковано користувачем %2</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>Не вдалося отримати відомості про блокування файлу «%1»</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>Не вдалося отримати посилання для вивантаження файлу «%1»: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>Локальну копію було змінено під час завантаження, її збережено</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Не вдалося створити теки</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Не вдалося створити тимчасові файли</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Неприпустимі символи в шляху до файлу</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Не вдалося записати файл на диск</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>Не вдалося вилучити стару версію завантаженого файлу</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Не вдалося перемістити файл</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>Ініціалізація %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Вибрати...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Тека %1 не існує</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>Не вдалося створити теку %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>Ініціалізацію не завершено. Усе одно вийти?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>Виберіть теку %1</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Виберіть теку. У ній буде створено підтеку %1. Завантажені бібліотеки типово зберігатимуться там.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Виберіть теку</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Завантажити типову бібліотеку</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Працювати у фоні</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 упорядковує файли за бібліотеками.
Завантажити вашу типову бібліотеку?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Перевірка типової бібліотеки...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Не вдалося створити типову бібліотеку:

Потрібен сервер версії 2.1 або новішої.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Не вдалося отримати типову бібліотеку:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Створення типової бібліотеки...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Не вдалося створити типову бібліотеку:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Не вдалося завантажити типову бібліотеку:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Завантаження типової бібліотеки...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Не вдалося завантажити типову бібліотеку:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Помилка під час завантаження типової бібліотеки: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>Типову бібліотеку завантажено.
Натисніть кнопку «Відкрити», щоб переглянути її.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>не вдалося відкрити базу даних помилок синхронізації</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>завантажити ще</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>синхронізовано</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>індексування файлів</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>підготовка синхронізації</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>завантаження</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>вивантаження</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>об&apos;єднання</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>очікування синхронізації</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>сервер не з&apos;єднано</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>автентифікація на сервері</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>автосинхронізацію вимкнено</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>невідома помилка</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Не вдалося вивантажити файли журналів</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Вивантажити файли журналів</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Файли журналів вивантажено</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Термін авторизації минув</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Бібліотеку або теку не знайдено.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Помилка прав доступу!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Не вдалося вивантажити файли журналів: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Стиснення</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>Додати обліковий запис</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Наприклад: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>або %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Автоматичний вхід</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Назва комп&apos;ютера:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>напр., ноутбук Івана</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>Ел. пошта / ім&apos;я користувача:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Єдиний вхід (SSO)</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Увійти знову</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Введіть адресу сервера</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 — неприпустима адреса сервера</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Введіть ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Введіть назву комп&apos;ютера</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Вхід...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Помилка мережі:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Внутрішня помилка сервера</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Забагато спроб входу, зачекайте хвилину</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Неправильна адреса ел. пошти або пароль</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Не вдалося увійти</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Не вдалося увійти: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>Адреса сервера %1</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>Адреса сервера не може бути порожньою</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 — неприпустима адреса сервера. Вона має починатися з &apos;https://&apos;</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Не вдалося отримати відомості про сервер. Перевірте адресу сервера.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>Не вдалося отримати посилання SSO для клієнта.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>Не вдалося увійти через SSO.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>Не вдалося отримати стан SSO клієнта.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Ви вийшли з системи. Будь ласка, </translation>
    </message>
    <message>
        <source>login</source>
        <translation>увійдіть</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Додати обліковий запис</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>Не вдалося синхронізувати файл %1
Файл заблоковано іншою програмою. Його буде оновлено, коли ви закриєте цю програму.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>Не вдалося синхронізувати теку %1
Один із файлів теки заблоковано іншою програмою. Теку буде оновлено, коли ви закриєте цю програму.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>Не вдалося синхронізувати файл %1
Файл заблоковано іншим користувачем. Зміни цього файлу не вивантажуються.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>Не вдалося синхронізувати %1
Шлях містить неприпустимі символи. Його не синхронізовано на цей комп&apos;ютер.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>Не вдалося проіндексувати файл %1
Перевірте права доступу до файлу та вільне місце на диску.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>Не вдалося синхронізувати %1
Шлях закінчується пробілом або крапкою, і його не можна створити у Windows.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>Зміну файлу %1 заборонено правами доступу теки.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Синхронізацію заборонено правами «лише в хмарі» %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Зміни в бібліотеці лише для читання %1 не буде вивантажено.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Одночасні зміни файлу. Файл %1 збережено як конфліктний</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>Теку %1 переміщено до теки nimbrel-recycle-bin, бо вона містить ще не вивантажені файли.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>Шлях %1 містить символи, які не підтримує Windows.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Бібліотеку не можна синхронізувати: у ній забагато файлів.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Очікування підтвердження видалення файлів</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>До цієї бібліотеки не можна вивантажувати файли через обмеження кількості файлів.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>Не вдалося завантажити файл %1. Перевірте вільне місце на диску та права доступу до теки</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Шлях відрізняється від наявного файлу чи теки лише регістром літер. Його не буде завантажено</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>Теку бібліотеки %1 вилучено або переміщено. Синхронізацію бібліотеки вимкнено.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>«%1» синхронізовано</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Файли вивантажено до «%1»</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>Видалено: «%1» і ще файлів: %2.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>Видалити файли в бібліотеці «%1»?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Увага:&lt;/b&gt; SSL-сертифікат цього сервера не є довіреним. Усе одно продовжити?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>Сервер не завершив відповідь вчасно</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Не вдалося ініціалізувати журнал: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>немає доступу до %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>неправильний ідентифікатор клієнта</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>не вдалося прочитати %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>не вдалося зберегти ідентифікатор клієнта</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копіювати до буфера обміну</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>Внутрішнє посилання %1</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>Внутрішнє посилання %1:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>Посилання для доступу з настільної програми %1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>NimbrelRpcClient</name>
    <message>
        <source>internal error: failed to connect to daemon</source>
        <translation>внутрішня помилка: не вдалося з&apos;єднатися зі службою</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>вивантаження списку файлів</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Вимкнути автосинхронізацію</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Увімкнути автосинхронізацію</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Показати головне вікно</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>Відкрити &amp;теку %1</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>відкрити теку %1</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Відкрити теку &amp;журналів</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>відкрити теку журналів %1</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Показати помилки синхронізації файлів</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Показати відомості про програму</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Довідка в Інтернеті</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>відкрити довідку %1 в Інтернеті</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>автосинхронізацію вимкнено</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>деякі сервери не з&apos;єднано</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>є помилки синхронізації</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Вивантаження</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Надати доступ:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>Права:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Читання і запис</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Лише читання</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>Поділитися %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Введіть назву групи</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Введіть ім&apos;я користувача або адресу ел. пошти</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Не вдалося отримати ваші групи та контакти</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Не вдалося отримати відомості про спільний доступ до теки</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Введіть назву групи</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Введіть ім&apos;я користувача</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>Групу «%1» не знайдено</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>Уже надано доступ групі %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>Уже надано доступ користувачу %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Попередня операція ще виконується</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Не вдалося змінити спільний доступ: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Оновлено</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Вилучено</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>заблоковано користувачем %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Останні зміни</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Змінив</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>Клієнт %1 вже запущено</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Помилка мережі: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Квоту сховища вичерпано</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ заборонено</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Помилка сервера</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>Помилка SSL</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Додано</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Додано або змінено</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Видалено</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Вилучено</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Змінено</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Перейменовано</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Переміщено</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Додано каталог</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Вилучено каталог</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Перейменовано каталог</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Переміщено каталог</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>і ще %1</translation>
    </message>
    <message>
        <source>files</source>
        <translation>файлів</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>каталогів</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Бібліотеку повернуто до стану на</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>Файл «%1» повернуто до стану на %2.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Відновлено видалений каталог</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Змінено назву або опис бібліотеки</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>Автоматичне об&apos;єднання системою %1</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Створено бібліотеку</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Перейменовано бібліотеку</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Видалено бібліотеку</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Відновлено бібліотеку</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>З кошика вилучено елементи, старші за %1 дн.</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>З кошика вилучено всі елементи</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Опубліковано чернетку</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Створено чернетку</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Створено файл</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Перейменовано файл</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Видалено чернетку</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Видалено файл</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Відновлено файл</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Переміщено файл</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Оновлено файл</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Створено теку</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Перейменовано теку</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Видалено теку</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Відновлено теку</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Переміщено теку</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Текстовий документ</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Аудіофайл</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Відеофайл</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Документ Word</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>Презентація PowerPoint</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Таблиця Excel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Тека лише для читання</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Файл заблоковано іншою програмою</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>Теку заблоковано іншою програмою</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Файл заблоковано іншим користувачем</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Неприпустимий шлях</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Помилка індексування</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Шлях закінчується пробілом або крапкою</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Шлях містить неприпустимі символи, наприклад &apos;|&apos; або &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Зміну файлу заборонено правами доступу теки</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Синхронізацію заборонено правами «лише в хмарі»</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Файл створено або змінено в бібліотеці чи теці без права запису</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Доступ заборонено на сервері</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Немає права запису до бібліотеки</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Квоту сховища заповнено</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Помилка мережі</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Не вдалося визначити адресу проксі-сервера</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Не вдалося визначити адресу сервера</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Не вдалося з&apos;єднатися із сервером</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Не вдалося встановити захищене з&apos;єднання. Перевірте SSL-сертифікат сервера</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Передавання даних перервано. Перевірте мережу або брандмауер</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Час передавання даних вичерпано. Перевірте мережу або брандмауер</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Необроблене HTTP-перенаправлення від сервера. Перевірте налаштування сервера</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Помилка сервера</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>Внутрішні дані клієнта пошкоджено. Спробуйте синхронізувати бібліотеку заново</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>Не вдалося записати дані на клієнті. Перевірте вільне місце на диску та права доступу до теки</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Бібліотеку видалено на сервері</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Бібліотеку на сервері пошкоджено</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Недостатньо пам&apos;яті</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Одночасні зміни файлу. Файл збережено як конфліктний</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Теку, що може містити ще не вивантажені файли, переміщено до теки nimbrel-recycle-bin.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Шлях до файлу містить символи, які не підтримує Windows</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Бібліотеку не можна синхронізувати: у ній забагато файлів.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Очікування підтвердження видалення файлів</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>До цієї бібліотеки не можна вивантажувати файли через обмеження кількості файлів.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Не вдалося завантажити файл. Перевірте вільне місце на диску та права доступу до теки</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Не вдалося вивантажити блоки файлу. Перевірте мережу або брандмауер</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Шлях відрізняється від наявного файлу чи теки лише регістром літер. Його не буде завантажено</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>Синхронізацію зупинено через вихід із системи. За потреби синхронізуйте бібліотеку заново</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>Ключ шифрування пошкоджено. Створіть нову бібліотеку та вивантажте файли знову</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Не вдалося стежити за змінами локальної теки. Перевірте обмеження inotify у Linux або правила винятків</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Файл заблоковано іншою програмою. Подробиці: клацніть правою кнопкою і виберіть «Показати помилки синхронізації»</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Помилка індексування. Подробиці: клацніть правою кнопкою і виберіть «Показати помилки синхронізації»</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Шлях закінчується пробілом або крапкою. Подробиці: клацніть правою кнопкою і виберіть «Показати помилки синхронізації»</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Шлях містить неприпустимі символи, наприклад &apos;|&apos; або &apos;:&apos;. Подробиці: клацніть правою кнопкою і виберіть «Показати помилки синхронізації»</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Файл створено або змінено в бібліотеці чи теці без права запису. Подробиці: клацніть правою кнопкою і виберіть «Показати помилки синхронізації»</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Теку, що може містити ще не вивантажені файли, переміщено до теки nimbrel-recycle-bin. Подробиці: клацніть правою кнопкою і виберіть «Показати помилки синхронізації»</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Шлях до файлу містить символи, які не підтримує Windows. Подробиці: клацніть правою кнопкою і виберіть «Показати помилки синхронізації»</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Не вдалося завантажити файл. Перевірте вільне місце на диску та права доступу до теки. Подробиці: клацніть правою кнопкою і виберіть «Показати помилки синхронізації»</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Шлях відрізняється від наявного файлу чи теки лише регістром літер. Його не буде завантажено. Подробиці: клацніть правою кнопкою і виберіть «Показати помилки синхронізації»</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Щойно</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 день тому</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 хвилину тому</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 годину тому</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Вивантажений файл перевищує допустимий розмір</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Внутрішня помилка сервера</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>завдання скасовано</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>З&apos;єднання закрито</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Операцію скасовано</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Неприпустимі символи в шляху до файлу</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>очікування</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>неприпустимий шлях або ідентифікатор бібліотеки.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>немає прав на створення посилання для вивантаження</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>немає прав на створення внутрішнього посилання</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>файл, теку або бібліотеку не знайдено.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>внутрішня помилка сервера</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>невідома помилка</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>не вдалося скопіювати</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Термін авторизації минув</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>Помилка прав доступу!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Файл не існує</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Розмір файлу перевищує обмеження</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Кількість файлів перевищує обмеження</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>Файл «%1»
не вдалося вивантажити.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Файл заблоковано користувачем %1, спробуйте пізніше</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Помилка вивантаження: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Вивантаження успішне</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>Файл «%1»
успішно вивантажено.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Перейменувати %1 на</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n день тому</numerusform>
            <numerusform>%n дні тому</numerusform>
            <numerusform>%n днів тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n хвилину тому</numerusform>
            <numerusform>%n хвилини тому</numerusform>
            <numerusform>%n хвилин тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n годину тому</numerusform>
            <numerusform>%n години тому</numerusform>
            <numerusform>%n годин тому</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>Файл «%1»
буде вивантажено, щойно ви знову ввійдете.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Локальну копію збережено</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>Попередню локальну копію «%1» збережено як «%2» у теці локального кешу</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Обліковий запис вилучено</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>Файл «%1»
не вивантажено: його обліковий запис вилучено. Змінений файл лишається в теці локального кешу.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Очікування</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Вивантаження</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Завантаження %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Вивантаження %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>Не вдалося вивантажити файл «%1». Спробувати ще раз?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Перервати</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Повторити вивантаження</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Видалити локальну версію</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Зберегти локальну версію як...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>З&amp;берегти як...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>С&amp;творити посилання для завантаження %1</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>С&amp;творити посилання для вивантаження %1</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>Створити в&amp;нутрішнє посилання %1</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Поділитися з користувачем</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Поділитися з групою</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вирізати</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авити</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Заблокувати</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Перейменувати</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Вида&amp;лити</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>Ска&amp;сувати завантаження</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>Син&amp;хронізувати цю теку</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Відкрити локальну теку кешу</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Ця функція доступна лише у версії Pro
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>&amp;Розблокувати</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>Зберегти &amp;до...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Неможливо видалити файли лише для читання</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Неможливо вирізати файли лише для читання</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Файл не існує</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Власник:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Остання зміна:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Розмір:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Локальний шлях:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Інтервал синхронізації:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>Бібліотека «%1»</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Цю бібліотеку ще не завантажено</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Помилка: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 КБ/с</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>щосекунди</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>кожну %n секунду</numerusform>
            <numerusform>кожні %n секунди</numerusform>
            <numerusform>кожні %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Не вдалося відкрити файл «%1» з неіснуючої бібліотеки «%2»</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Нещодавно оновлені</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Мої бібліотеки</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Доступні мені</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Доступні всім</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Доступні групам</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Синхронізовані бібліотеки</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>підготовка синхронізації</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>Показати &amp;подробиці</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Показати подробиці цієї бібліотеки</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>&amp;Синхронізувати цю бібліотеку</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Синхронізувати цю бібліотеку</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>Синхронізувати &amp;зараз</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Синхронізувати цю бібліотеку негайно</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>С&amp;касувати завантаження</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Скасувати завантаження цієї бібліотеки</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>Відкрити &amp;локальну теку</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>відкрити локальну теку</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>Вимкнути си&amp;нхронізацію</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>вимкнути синхронізацію цієї бібліотеки</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Увімкнути автосинхронізацію</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>Переглянути в &amp;хмарі</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>переглянути цю бібліотеку в talvon</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Поділитися з користувачем</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Надати доступ до цієї бібліотеки користувачу</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Поділитися з групою</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Надати доступ до цієї бібліотеки групі</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Відкрити у &amp;файловому браузері хмари</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>відкрити цю бібліотеку у вбудованому файловому браузері хмари</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>&amp;Вийти зі спільного доступу</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>вийти зі спільного доступу</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>Синх&amp;ронізувати заново</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>вимкнути й заново увімкнути синхронізацію цієї бібліотеки</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Задати &amp;інтервал синхронізації</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>задати інтервал синхронізації цієї бібліотеки</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Показати помилки синхронізації</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Скинути помилки синхронізації</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Ігнорувати помилки синхронізації цієї бібліотеки</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Вимкнути автосинхронізацію</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>Вийти зі спільного доступу до «%1»?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Не вдалося вийти зі спільного доступу</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>Вимкнути синхронізацію бібліотеки «%1»?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>Не вдалося вимкнути синхронізацію бібліотеки «%1»</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Не вдалося скасувати завдання:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>Завантаження скасовано</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>Синхронізувати бібліотеку «%1» заново?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Інтервал синхронізації (у секундах):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>Інтервал синхронізації бібліотеки «%1»</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>У вас немає прав на вивантаження файлів до цієї теки</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>Не можна замінити файл «%1» ним самим</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>Замінити файл «%1»?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Не вдалося вивантажити файл: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>Не вдалося видалити файл «%1»</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Нещодавно оновлені</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>спробуйте ще раз</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Не вдалося отримати відомості про бібліотеки&lt;br/&gt;Будь ласка, %1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Пошук бібліотек</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>Показати в &amp;теці</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показати в теці</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Пошук файлів</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>спробуйте ще раз</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Пошук не вдався&lt;br/&gt;Будь ласка, %1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Стан з&apos;єднання із серверами</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>з&apos;єднано</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>роз&apos;єднано</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Введіть пароль бібліотеки</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>Введіть пароль бібліотеки %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Неправильний пароль</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Приховувати головне вікно під час запуску</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Сповіщати про завершення синхронізації бібліотек</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>Синхронізувати тимчасові файли MS Office/LibreOffice</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Запускати %1 автоматично після входу в систему</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Приховати значок %1 з панелі Dock</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>Увімкнути розширення FinderSync</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Приховати повідомлення про шляхи, несумісні з Windows</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Не синхронізувати символічні посилання</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>Обмеження завантаження (КБ/с):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Обмеження вивантаження (КБ/с):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Основні</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Не вимикати синхронізацію бібліотеки автоматично</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Не вимикати синхронізацію бібліотеки автоматично, якщо її локальну теку вилучено або вона недоступна з іншої причини.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Не вимикати синхронізацію, якщо бібліотеки немає на сервері</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Не вимикати синхронізацію бібліотеки автоматично, якщо її не знайдено на сервері</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>Не перевіряти сертифікат сервера під час синхронізації через HTTPS</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Просити підтвердження під час видалення файлів, більше ніж</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Мова (потрібен перезапуск)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Тип проксі:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Вузол:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Проксі-сервер вимагає пароль</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Ім&apos;я користувача:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Системна --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-проксі</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>SOCKS5-проксі</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>Системний проксі</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>Адреса проксі-сервера не може бути порожньою</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>Неправильний порт проксі-сервера</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>Ім&apos;я користувача проксі не може бути порожнім</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>Пароль проксі не може бути порожнім</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Ви змінили мову. Перезапустити, щоб застосувати?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Читання і запис</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Лише читання</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Закрити доступ</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Лише читання</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Читання і запис</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Натисніть, щоб змінити</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Створено: %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Група</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Попередня операція ще виконується</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Спільне посилання</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показати пароль</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Термін дії (днів)</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Спільне посилання:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Пряме завантаження</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копіювати до буфера обміну</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Створити посилання</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Не вдалося створити спільне посилання: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Єдиний вхід (SSO)</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Ненадійне з&apos;єднання</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Запам&apos;ятати мій вибір</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 використовує недійсний сертифікат безпеки. З&apos;єднання може бути небезпечним. Продовжити?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>Поточний відбиток ключа RSA: %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>Попередній відбиток ключа RSA: %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Відкрити цей файл</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Переглянути на &amp;сайті</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>переглянути цей файл на сайті</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>спробуйте ще раз</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Не вдалося отримати обрані файли&lt;br/&gt;Будь ласка, %1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>У вас ще немає обраних файлів.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Помилки синхронізації файлів</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Помилок синхронізації немає.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Описи помилок синхронізації</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Двічі клацніть, щоб відкрити бібліотеку</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Бібліотека</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Шлях</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>видалити</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Не вдалося видалити помилку синхронізації</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>Двофакторна автентифікація</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>Введіть код двофакторної автентифікації</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Запам&apos;ятати цей пристрій</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Введіть код двофакторної автентифікації</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Видалення %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>Вилучити відомості облікового запису %1?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Вилучення відомостей облікового запису...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Посилання для вивантаження</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Посилання для вивантаження:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копіювати до буфера обміну</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
</TS>
