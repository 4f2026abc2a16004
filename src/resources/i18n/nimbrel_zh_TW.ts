<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>%1 初始化</translation>
    </message>
    <message>
        <source>Choose a folder. The %1 folder will be created in it.</source>
        <translation>請選擇一個資料夾，將在其中建立 %1 資料夾。</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選擇...</translation>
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
        <source>Choose a folder</source>
        <translation>選擇資料夾</translation>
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
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;警告：&lt;/b&gt;此伺服器的 SSL 憑證不受信任，仍要繼續嗎？</translation>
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
        <source>%1 days ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 分鐘前</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 分鐘前</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 小時前</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 小時前</translation>
    </message>
</context>
</TS>
