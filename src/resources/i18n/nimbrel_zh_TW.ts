<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>檔案「%1」在「%2」中不存在</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>無法下載「%1」</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 找不到可以開啟檔案 %2 的應用程式</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;%1 客戶端 %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>無法開啟帳號資料庫</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>無法移除本機資料庫的同步令牌：%1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>授權已過期，請重新登入</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>無法從伺服器取得資料庫同步資訊：%1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>帳號設定</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>伺服器位址</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>請輸入伺服器位址</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 不是有效的伺服器位址</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>無法儲存帳號資訊</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>無法儲存修改：%1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>已成功更新目前帳號資訊</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>資料庫排序方式</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>資料庫名稱</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>未登入</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>帳號設定</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>新增帳號</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>點選開啟網站</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>專業版</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>沒有帳號</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>確定要移除帳號 %1 嗎？&lt;br&gt;&lt;br&gt;帳號只會從本機移除，所有同步設定也會一併移除。伺服器上的帳號不受影響。</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>無法取消同步此帳號的資料庫：%1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>檔案動態僅在 %1 Server 專業版中提供。</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>無法取得動態資訊。請%1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>無法建立頭像資料夾</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>無法開啟憑證資料庫</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>正在檢查權限</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>正在檢查伺服器資訊...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>正在下載檔案清單...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>正在下載檔案...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>正在取消</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>正在連線至伺服器...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>正在建立檔案索引...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>正在建立資料夾...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>正在合併檔案變更...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>或拖入資料夾以同步</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>目前下載速度</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>目前上傳速度</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>資料庫</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>星標</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>請選擇要同步的資料夾</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>所有伺服器已連線</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>沒有伺服器已連線</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>部分伺服器未連線</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>資料夾 %1 的路徑太長，無法存放 %2 的資料。請選擇路徑較短的資料夾。</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>建立 dovel 設定時發生錯誤</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>無法建立預先設定的資料夾「%1」</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>建立資料庫</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路徑：</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>出於安全考慮，加密資料庫的密碼不會儲存在伺服器上。如果忘記密碼，將無法找回。</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>確認密碼：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>請選擇一個目錄</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>請選擇要同步的目錄</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>資料夾 %1 不存在</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>請輸入名稱</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>兩次輸入的密碼不一致</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>正在建立...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>不支援建立加密版本低於 2 的資料庫</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>無法為此資料庫生成加密金鑰</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>無法新增下載任務：
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>無法在伺服器上建立資料庫：
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>%1 用戶端初始化失敗</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 意外結束</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>另一個複製或移動作業正在進行中。請等待其完成。</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>路徑「%1」與系統路徑衝突</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>路徑「%1」與已有資料庫衝突</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>資料庫名稱包含無效字元，如 &apos;:&apos;、&apos;*&apos;、&apos;|&apos;、&apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>同步資料夾「%1」</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>同步資料庫「%1」</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>將此資料夾同步到：</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>將此資料庫同步到：</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>選擇...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>此資料庫的密碼：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>建立新的同步資料夾</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>與此已有資料夾同步：</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>與已有資料夾同步</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>請選擇一個資料夾</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>請選擇要同步的資料夾。</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>你的組織不允許將資料庫放在 %1 資料夾之外。</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>資料夾不存在</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>與已有檔案「%1」衝突，請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>與已有資料庫「%1」衝突，請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>資料夾「%1」已存在。確定要與其同步嗎（內容將被合併）？</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>點選「否」改為與新資料夾同步</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>找不到可用的資料夾名稱</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>無法新增下載任務：
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>無法取得資料庫下載資訊：
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>修改詳情</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>開啟上級資料夾(&amp;P)</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>雲端檔案瀏覽器</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>搜尋檔案</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>上傳檔案</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>上傳目錄</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>建立資料夾</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>你沒有上傳檔案到此資料庫的權限</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>無法取得檔案資訊&lt;br/&gt;請%1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>你沒有上傳到此資料夾的權限</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>資料夾名稱</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>資料夾名稱無效！</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>名稱「%1」已被使用。</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>建立資料夾失敗</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>鎖定檔案失敗</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>重新命名失敗</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>確定要刪除資料夾「%1」嗎？</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>確定要刪除檔案「%1」嗎？</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>確定要刪除這些項目嗎？</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>刪除失敗</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>共享失敗</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>無法取得檔案「%1」的上傳連結資訊</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>無法取得連結</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>無法將檔案貼上到同一個資料夾</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>無法將資料夾貼上到其子資料夾</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>複製失敗</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>移動失敗</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>建立資料庫失敗！</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>授權已過期</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>權限錯誤！</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>找不到資料庫或資料夾。</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>檔案大小超出限制</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>檔案數量超出限制</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>檔案「%1」尚未同步</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>無法開啟檔案「%1」：其路徑指向資料庫資料夾之外</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>無法下載檔案：%1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>檔案「%1」正在下載，請稍後再試</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>無法刪除檔案「%1」</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>輸入要儲存的檔案名稱...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>輸入要儲存到的資料夾路徑...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>是否覆蓋現有檔案「%1」？</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>選擇要上傳的檔案</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>選擇要上傳的目錄</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>檔案 %1 已存在。&lt;br/&gt;是否覆蓋？&lt;br/&gt;&lt;small&gt;（選擇「否」將以其他名稱上傳。）&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>選擇用來更新 %1 的檔案</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>無法上傳檔案 %1：%2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>無法儲存檔案「%1」</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>無法重新上傳檔案「%1」：其本機版本正在被取代，請稍後再試</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>無法建立快取資料夾</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>無法開啟快取資料夾</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 個項目</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 個項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>無法將檔案「%1」儲存到用戶端自己的資料夾，請選擇其他資料夾</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>最後修改時間</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>在資料夾中顯示(&amp;S)</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在資料夾中顯示</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>無法開啟檔案快取資料庫</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>沒有建立共享連結的權限</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>無法取得共享連結：%1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>無法取得內部連結：%1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>檔案「%1」已被 %2 鎖定</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>無法取得檔案「%1」的鎖定資訊</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>無法取得檔案「%1」的上傳連結：</translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>本機副本在下載期間被修改，已保留</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>無法建立資料夾</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>無法建立暫存檔案</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>檔案路徑中有無效字元</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>無法將檔案寫入磁碟</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>無法刪除已下載檔案的舊版本</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>無法移動檔案</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>%1 初始化</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選擇...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>資料夾 %1 不存在</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>初始化尚未完成。確定要結束嗎？</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>選擇 %1 資料夾</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>請選擇一個資料夾。我們會在其中建立子資料夾 %1。下載的資料庫預設儲存在那裡。</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>請選擇一個目錄</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>下載預設資料庫</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳過</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>在背景執行</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 按資料庫組織檔案。
要下載你的預設資料庫嗎？</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>正在檢查你的預設資料庫...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>無法建立預設資料庫：

需要 2.1 或更高版本的伺服器。</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>無法取得預設資料庫：
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>正在建立預設資料庫...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>無法建立預設資料庫：
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>無法下載預設資料庫：
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>正在下載預設資料庫...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>無法下載預設資料庫：
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>下載預設資料庫時出錯：%1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>預設資料庫已下載。
點選「開啟」按鈕檢視。</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>無法開啟同步錯誤資料庫</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>載入更多</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>已同步</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>正在建立檔案索引</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>同步初始化</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>正在上傳</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>正在合併</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>等待同步</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>伺服器未連線</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>正在向伺服器驗證身分</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>自動同步已關閉</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>上傳記錄檔案失敗</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>上傳記錄檔案</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>記錄檔案上傳成功</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>授權已過期</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>找不到資料庫或資料夾。</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>權限錯誤！</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>上傳記錄檔案失敗：%1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>正在壓縮</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Add an account</source>
        <translation>新增帳號</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>例如：%1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>或 %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>計算機名稱：</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>例如：小明的筆記本</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>伺服器：</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>電子郵件 / 使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>單點登入</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>重新登入</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>請輸入伺服器位址</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 不是有效的伺服器位址</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>請輸入使用者名稱</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>請輸入計算機名稱</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>正在登入...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>網路錯誤：
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>伺服器內部錯誤</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>登入過於頻繁，請稍等一分鐘</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>電子郵件或密碼錯誤</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>登入失敗</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>登入失敗：%1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>%1 伺服器位址</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>伺服器位址不能為空</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 不是有效的伺服器位址，必須以 &apos;https://&apos; 開頭</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>無法取得伺服器資訊，請檢查伺服器位址。</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>無法取得客戶端單點登入連結。</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>單點登入失敗。</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>無法取得客戶端單點登入狀態。</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>你已登出。請</translation>
    </message>
    <message>
        <source>login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>新增帳號</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>無法同步檔案 %1
檔案被其他程式鎖定。關閉該程式後，此檔案將被更新。</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>無法同步資料夾 %1
此資料夾中的某個檔案被其他程式鎖定。關閉該程式後，此資料夾將被更新。</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>無法同步檔案 %1
檔案被其他使用者鎖定。對此檔案的修改不會上傳。</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>無法同步 %1
檔案路徑包含無效字元，不會同步到此計算機。</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>無法索引檔案 %1
請檢查檔案權限和磁碟空間。</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>無法同步 %1
檔案路徑以空格或句點結尾，無法在 Windows 上建立。</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>資料夾權限設定拒絕了對檔案 %1 的修改。</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>「僅雲端」權限設定不允許同步 %1。</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>只讀資料庫 %1 中的修改不會上傳。</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>檔案被同時修改。檔案 %1 已儲存為衝突檔案</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>資料夾 %1 包含尚未上傳的檔案，已移至 nimbrel-recycle-bin 資料夾。</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>檔案路徑 %1 包含 Windows 不支援的符號。</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>資料庫檔案過多，無法同步。</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>等待確認刪除檔案</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>由於檔案數量限制，無法上傳檔案至此資料庫。</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>無法下載檔案 %1。請檢查磁碟空間或資料夾權限</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>路徑與現有檔案或資料夾僅有大小寫之別，將不會下載</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>資料庫 %1 的資料夾已被刪除或移動，已取消同步該資料庫。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>「%1」已同步</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>檔案已上傳到「%1」</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>已刪除「%1」及另外 %2 個檔案。</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>要刪除資料庫「%1」中的檔案嗎？</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;警告：&lt;/b&gt;此伺服器的 SSL 憑證不受信任，仍要繼續嗎？</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>伺服器未能及時完成應答</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>無法初始化記錄檔：%s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>無法存取 %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>用戶端 ID 不正確</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>無法儲存用戶端 ID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>%1 內部連結</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>%1 內部連結：</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>%1 桌面訪問連結：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>NimbrelRpcClient</name>
    <message>
        <source>internal error: failed to connect to daemon</source>
        <translation>內部錯誤：無法連線至背景服務</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>正在上傳檔案清單</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>禁用自動同步</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>啟用自動同步</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(退出(&amp;Q)Q)</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>顯示主視窗</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>開啟 %1 資料夾(&amp;F)</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>開啟 %1 資料夾</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>開啟記錄資料夾(&amp;L)</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>開啟 %1 記錄資料夾</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>顯示檔案同步錯誤</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>顯示程式的「關於」對話方塊</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>線上幫助(&amp;O)</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>開啟 %1 線上幫助</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>自動同步已禁用</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>部分伺服器未連線</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>存在同步錯誤</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>正在上傳</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>共享給：</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>權限：</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>讀寫</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>只讀</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>共享 %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>輸入群組名稱</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>輸入使用者名稱或電子郵件位址</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>無法取得你的群組和聯絡人資訊</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>無法取得資料夾的共享資訊</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>請輸入群組名稱</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>請輸入使用者名稱</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>沒有名為「%1」的群組</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>已共享給群組 %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>已共享給使用者 %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>上一個操作仍在進行中</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>共享操作失敗：%1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>移除成功</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>已被 %1 鎖定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>最後修改時間</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>修改者</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>%1 用戶端已在執行</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>網路錯誤：%1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>儲存空間配額已用完</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>權限不足</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>伺服器錯誤</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>SSL 錯誤</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>新增了</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>新增或修改了</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>刪除了</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>移除了</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改了</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>重新命名了</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>移動了</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>新增了目錄</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>移除了目錄</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>重新命名了目錄</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>移動了目錄</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 個</translation>
    </message>
    <message>
        <source>files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>資料庫已還原至以下時間的狀態：</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>檔案「%1」已還原至 %2 的狀態。</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>復原了已刪除的目錄</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>修改了資料庫名稱或描述</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>由 %1 系統自動合併</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>建立了資料庫</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>重新命名了資料庫</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>刪除了資料庫</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>復原了資料庫</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>從垃圾桶移除了 %1 天前的項目</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>清空了垃圾桶</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>發佈了草稿</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>建立了草稿</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>建立了檔案</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>重新命名了檔案</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>刪除了草稿</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>刪除了檔案</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>復原了檔案</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>移動了檔案</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>更新了檔案</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>建立了資料夾</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>重新命名了資料夾</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>刪除了資料夾</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>復原了資料夾</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>移動了資料夾</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF 文件</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>圖片檔</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>文字文件</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>音訊檔</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>影片檔</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word 文件</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>PowerPoint 簡報</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Excel 活頁簿</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>唯讀資料夾</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>檔案被其他程式鎖定</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>資料夾被其他程式鎖定</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>檔案被其他使用者鎖定</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>路徑無效</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>建立索引時發生錯誤</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>路徑以空格或句點結尾</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>路徑包含無效字元，例如 &apos;|&apos; 或 &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>資料夾權限設定不允許修改此檔案</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>「僅雲端」權限設定不允許同步</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>在唯讀資料庫或資料夾中建立或修改了檔案</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>伺服器上權限不足</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>沒有此資料庫的寫入權限</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>儲存空間配額已滿</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>無法解析代理伺服器位址</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>無法解析伺服器位址</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>無法連線至伺服器</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>無法建立安全連線。請檢查伺服器的 SSL 憑證</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>資料傳輸中斷。請檢查網路或防火牆</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>資料傳輸逾時。請檢查網路或防火牆</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>伺服器傳回無法處理的 HTTP 重新導向。請檢查伺服器設定</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>伺服器錯誤</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>用戶端內部資料損毀。請嘗試重新同步資料庫</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>無法在用戶端寫入資料。請檢查磁碟空間或資料夾權限</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>資料庫已在伺服器上刪除</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>伺服器上的資料庫已損毀</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>檔案同時被修改，已儲存為衝突檔案</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>一個可能包含尚未上傳檔案的資料夾已移至 nimbrel-recycle-bin 資料夾。</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>檔案路徑包含 Windows 系統不支援的字元</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>資料庫檔案過多，無法同步。</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>等待確認刪除檔案</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>由於檔案數量限制，無法上傳檔案至此資料庫。</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>無法下載檔案。請檢查磁碟空間或資料夾權限</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>無法上傳檔案區塊。請檢查網路或防火牆</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>路徑與現有檔案或資料夾僅有大小寫之別，將不會下載</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>已因登出而停止同步。如有需要，請重新同步資料庫</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>加密金鑰已損毀。請建立新資料庫並重新上傳檔案</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>無法監視本機資料夾的變更。請檢查 Linux 的 inotify 限制或忽略規則</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>檔案被其他程式鎖定。按右鍵並選擇「顯示同步錯誤」以查看詳細資訊</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>建立索引時發生錯誤。按右鍵並選擇「顯示同步錯誤」以查看詳細資訊</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>路徑以空格或句點結尾。按右鍵並選擇「顯示同步錯誤」以查看詳細資訊</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>路徑包含無效字元，例如 &apos;|&apos; 或 &apos;:&apos;。按右鍵並選擇「顯示同步錯誤」以查看詳細資訊</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>在唯讀資料庫或資料夾中建立或修改了檔案。按右鍵並選擇「顯示同步錯誤」以查看詳細資訊</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>一個可能包含尚未上傳檔案的資料夾已移至 nimbrel-recycle-bin 資料夾。按右鍵並選擇「顯示同步錯誤」以查看詳細資訊</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>檔案路徑包含 Windows 系統不支援的字元。按右鍵並選擇「顯示同步錯誤」以查看詳細資訊</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>無法下載檔案。請檢查磁碟空間或資料夾權限。按右鍵並選擇「顯示同步錯誤」以查看詳細資訊</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>路徑與現有檔案或資料夾僅有大小寫之別，將不會下載。按右鍵並選擇「顯示同步錯誤」以查看詳細資訊</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 天前</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 分鐘前</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 小時前</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>上傳的檔案超出大小限制</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>伺服器內部錯誤</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>任務已取消</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>連線已關閉</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>檔案路徑中有無效字元</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>路徑或資料庫 ID 無效。</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>沒有建立上傳連結的權限</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>沒有建立內部連結的權限</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>找不到檔案、資料夾或資料庫。</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>伺服器內部錯誤</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>複製失敗</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>授權已過期</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>權限錯誤！</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>檔案大小超出限制</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>檔案數量超出限制</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>檔案「%1」
上傳失敗。</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>檔案已被 %1 鎖定，請稍後再試</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>上傳失敗：%1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>上傳成功</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>檔案「%1」
上傳成功。</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>將 %1 重新命名為</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n 分鐘前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n 小時前</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>檔案「%1」
將在您重新登入後上傳。</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>已保留本機副本</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>「%1」先前的本機副本已在本機快取資料夾中保留為「%2」</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>帳戶已移除</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>檔案 &quot;%1&quot;
未上傳：其帳戶已被移除。已變更的檔案保留在本機快取資料夾中。</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下載 %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>正在上傳 %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>上傳檔案「%1」失敗，要重試嗎？</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳過</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>重試上傳</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>刪除本機版本</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>本機版本另存新檔...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>另存新檔(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>產生 %1 下載連結(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>產生 %1 上傳連結(&amp;G)</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>產生 %1 內部連結(&amp;E)</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>共享給使用者</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>共享給群組</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>鎖定(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重新命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>取消下載(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>同步此資料夾(&amp;S)</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>開啟本機快取資料夾</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>此功能僅在專業版中提供
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>解除鎖定(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>儲存至(&amp;S)...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>無法移除只讀檔案</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>無法剪下只讀檔案</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>擁有者：</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>最後修改：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>本機路徑：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>同步間隔：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>資料庫「%1」</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>此資料庫尚未下載</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>錯誤：</translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>每秒</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>每 %n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>無法開啟不存在的資料庫「%2」中的檔案「%1」</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>最近更新</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>我的資料庫</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>共享給我的</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>共享給所有人的</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>共享給群組的</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>已同步的資料庫</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>同步初始化</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>顯示詳情(&amp;D)</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>顯示此資料庫的詳情</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>同步此資料庫(&amp;S)</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>同步此資料庫</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>立即同步(&amp;N)</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>立即同步此資料庫</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>取消下載(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>取消下載此資料庫</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>開啟本機資料夾(&amp;O)</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>開啟本機資料夾</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>取消同步(&amp;U)</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>取消同步此資料庫</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>啟用自動同步</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>在雲端檢視(&amp;V)</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>在 talvon 上檢視此資料庫</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>共享給使用者</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>將此資料庫共享給使用者</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>共享給群組</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>將此資料庫共享給群組</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>開啟雲端檔案瀏覽器(&amp;O)</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>在內建的雲端檔案瀏覽器中開啟此資料庫</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>離開共享(&amp;L)</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>離開共享</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>重新同步此資料庫(&amp;R)</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>取消同步並重新同步此資料庫</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>設定同步間隔(&amp;I)</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>設定此資料庫的同步間隔</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>顯示同步錯誤</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>清除同步錯誤</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>忽略此資料庫的同步錯誤</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>禁用自動同步</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>確定要離開共享「%1」嗎？</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>離開共享失敗</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>確定要取消同步資料庫「%1」嗎？</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>無法取消同步資料庫「%1」</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>無法取消此任務：

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>下載已取消</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>確定要重新同步資料庫「%1」嗎？</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>同步間隔（秒）：</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>設定資料庫「%1」的同步間隔</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>你沒有上傳到此資料夾的權限</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>無法用檔案「%1」覆蓋其自身</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>確定要覆蓋檔案「%1」嗎？</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>上傳檔案失敗：%1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>無法刪除檔案「%1」</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>最近更新</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>無法取得資料庫資訊&lt;br/&gt;請%1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>搜尋資料庫</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>在資料夾中顯示(&amp;S)</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在資料夾中顯示</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>搜尋檔案</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>搜尋失敗&lt;br/&gt;請%1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>伺服器連線狀態</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>已斷開</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>請提供資料庫密碼</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>請輸入資料庫 %1 的密碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>啟動時隱藏主視窗</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>資料庫同步完成時通知</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>同步 MS Office/LibreOffice 的暫存檔案</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>登入後自動啟動 %1</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>在程式塢中隱藏 %1 圖示</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>啟用 FinderSync 擴充套件</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>隱藏與 Windows 不相容路徑的提示</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>不同步符號連結</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>下載速度限制 (KB/s)：</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>上傳速度限制 (KB/s)：</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>不自動取消同步資料庫</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>即使資料庫的本機目錄被刪除或因其他原因無法訪問，也不自動取消同步。</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>資料庫在伺服器上找不到時不取消同步</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>資料庫在伺服器上找不到時不自動取消同步</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>HTTPS 同步時不驗證伺服器憑證</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>刪除檔案數超過以下數量時確認</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高階</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>語言（需要重啟）</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>代理型別：</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>主機：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>埠：</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>代理伺服器需要密碼</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- 系統 --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP 代理</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>SOCKS5 代理</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>系統代理</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>代理主機位址不能為空</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>代理埠不正確</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>代理使用者名稱不能為空</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>代理密碼不能為空</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>你已更改語言，要重啟以應用嗎？</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>讀寫</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>只讀</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>移除共享</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>只讀</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>讀寫</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>點選編輯</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>由 %1 建立</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>上一個操作仍在進行中</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>共享連結</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>有效天數</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>共享連結：</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>直接下載</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>生成連結</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>無法生成共享連結：%1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>單點登入</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>不受信任的連線</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>記住我的選擇</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 使用了無效的安全憑證，連線可能不安全。要繼續嗎？</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>目前 RSA 金鑰指紋為 %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>之前的 RSA 金鑰指紋為 %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>開啟此檔案</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>在網頁上檢視(&amp;W)</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>在網站上檢視此檔案</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>無法取得星標檔案資訊&lt;br/&gt;請%1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>你還沒有星標檔案。</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>檔案同步錯誤</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>沒有同步錯誤。</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>同步錯誤說明</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>雙擊開啟資料庫</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>資料庫</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>刪除檔案同步錯誤失敗</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>雙重認證</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>輸入雙重認證令牌</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>記住此裝置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>請輸入雙重認證令牌</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>解除安裝 %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>要移除 %1 的帳號資訊嗎？</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>正在移除帳號資訊...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>上傳連結</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>上傳連結：</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
</TS>
