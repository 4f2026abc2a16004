<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>正在检查服务器信息...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>正在下载文件列表...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>正在下载文件...</translation>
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
        <translation>正在连接服务器...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>正在索引文件...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>正在创建文件夹...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>正在合并文件修改...</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>文件夹 %1 的路径太长，无法存放 %2 的数据。请选择路径较短的文件夹。</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>创建 dovel 配置时出错</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>无法创建预配置的文件夹“%1”</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>无法读取 %1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>%1 客户端初始化失败</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 意外退出</translation>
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
        <translation>请选择一个文件夹，将在其中创建 %1 文件夹。</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>初始化尚未完成。确定要退出吗？</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>加载更多</translation>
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
        <translation>正在索引文件</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>同步初始化</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>正在上传</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>正在合并</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>等待同步</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>服务器未连接</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>正在向服务器验证身份</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>自动同步已关闭</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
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
        <translation>&lt;b&gt;警告：&lt;/b&gt;此服务器的 SSL 证书不受信任，仍要继续吗？</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>无法初始化日志：%s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>无法访问 %1</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>客户端 ID 不正确</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>无法保存客户端 ID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>NimbrelRpcClient</name>
    <message>
        <source>internal error: failed to connect to daemon</source>
        <translation>内部错误：无法连接后台服务</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>正在上传文件列表</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>%1 客户端已在运行</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>网络错误：%1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>存储空间配额已用完</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>服务器错误</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>SSL 错误</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>添加了</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>添加或修改了</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>删除了</translation>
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
        <translation>重命名了</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>移动了</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>添加了目录</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>移除了目录</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>重命名了目录</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>移动了目录</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 个</translation>
    </message>
    <message>
        <source>files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>资料库已还原到以下时间的状态：</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>文件“%1”已还原到 %2 的状态。</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>恢复了已删除的目录</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>修改了资料库名称或描述</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>由 %1 系统自动合并</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>创建了资料库</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>重命名了资料库</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>删除了资料库</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>恢复了资料库</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>从回收站移除了 %1 天前的项目</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>清空了回收站</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>发布了草稿</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>创建了草稿</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>创建了文件</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>重命名了文件</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>删除了草稿</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>删除了文件</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>恢复了文件</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>移动了文件</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>更新了文件</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>创建了文件夹</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>重命名了文件夹</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>删除了文件夹</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>恢复了文件夹</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>移动了文件夹</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>文本文档</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>音频文件</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>视频文件</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word 文档</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>PowerPoint 演示文稿</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Excel 工作簿</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>只读文件夹</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>文件被其他程序锁定</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>文件夹被其他程序锁定</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>文件被其他用户锁定</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>路径无效</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>索引时出错</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>路径以空格或句点结尾</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>路径包含无效字符，如 &apos;|&apos; 或 &apos;:&apos;</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>文件夹权限设置不允许修改此文件</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>“仅云端”权限设置不允许同步</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>在只读资料库或文件夹中创建或修改了文件</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>服务器上权限不足</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>没有此资料库的写入权限</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>存储空间配额已满</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>无法解析代理地址</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>无法解析服务器地址</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>无法连接服务器</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>无法建立安全连接。请检查服务器的 SSL 证书</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>数据传输中断。请检查网络或防火墙</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>数据传输超时。请检查网络或防火墙</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>服务器返回了无法处理的 HTTP 重定向。请检查服务器配置</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>服务器错误</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>客户端内部数据损坏。请尝试重新同步资料库</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>无法在客户端写入数据。请检查磁盘空间或文件夹权限</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>资料库已在服务器上删除</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>服务器上的资料库已损坏</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>文件被同时修改，已保存为冲突文件</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>一个可能包含尚未上传文件的文件夹已移至 nimbrel-recycle-bin 文件夹。</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>文件路径包含 Windows 系统不支持的字符</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>资料库文件过多，无法同步。</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>等待确认删除文件</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>由于文件数量限制，无法向此资料库上传文件。</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>无法下载文件。请检查磁盘空间或文件夹权限</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>无法上传文件块。请检查网络或防火墙</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>路径与已有文件或文件夹仅有大小写之别，将不会下载</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>已因退出登录而停止同步。如有需要，请重新同步资料库</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>加密密钥已损坏。请新建资料库并重新上传文件</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>无法监视本地文件夹的变化。请检查 Linux 的 inotify 限制或忽略规则</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>文件被其他程序锁定。右键单击并选择“显示同步错误”以查看详情</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>索引时出错。右键单击并选择“显示同步错误”以查看详情</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>路径以空格或句点结尾。右键单击并选择“显示同步错误”以查看详情</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>路径包含无效字符，如 &apos;|&apos; 或 &apos;:&apos;。右键单击并选择“显示同步错误”以查看详情</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>在只读资料库或文件夹中创建或修改了文件。右键单击并选择“显示同步错误”以查看详情</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>一个可能包含尚未上传文件的文件夹已移至 nimbrel-recycle-bin 文件夹。右键单击并选择“显示同步错误”以查看详情</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>文件路径包含 Windows 系统不支持的字符。右键单击并选择“显示同步错误”以查看详情</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>无法下载文件。请检查磁盘空间或文件夹权限。右键单击并选择“显示同步错误”以查看详情</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>路径与已有文件或文件夹仅有大小写之别，将不会下载。右键单击并选择“显示同步错误”以查看详情</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>刚刚</translation>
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
        <translation>1 分钟前</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 小时前</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 小时前</translation>
    </message>
</context>
</TS>
