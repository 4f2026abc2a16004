<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>文件“%1”在“%2”中不存在</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>无法下载“%1”</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 找不到可以打开文件 %2 的应用程序</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;%1 客户端 %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>无法打开账户数据库</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>无法移除本地资料库的同步令牌：%1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>授权已过期，请重新登录</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>无法从服务器获取资料库同步信息：%1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>账户设置</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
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
        <source>Please enter the server address</source>
        <translation>请输入服务器地址</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 不是有效的服务器地址</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>无法保存账户信息</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>无法保存修改：%1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>已成功更新当前账户信息</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>资料库排序方式</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>资料库名称</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>账户设置</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>添加账户</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>点击打开网站</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>专业版</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>没有账户</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>确定要移除账户 %1 吗？&lt;br&gt;&lt;br&gt;账户只会从本机移除，所有同步配置也会一并移除。服务器上的账户不受影响。</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>无法取消同步此账户的资料库：%1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>文件动态仅在 %1 Server 专业版中提供。</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>无法获取动态信息。请%1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>无法创建头像文件夹</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>无法打开证书数据库</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>正在检查权限</translation>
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
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>或拖入文件夹以同步</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>当前下载速度</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>当前上传速度</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>资料库</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>星标</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>请选择要同步的文件夹</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>所有服务器已连接</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>没有服务器已连接</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>部分服务器未连接</translation>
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
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>创建资料库</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>出于安全考虑，加密资料库的密码不会保存在服务器上。如果忘记密码，将无法找回。</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>确认密码：</translation>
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
        <source>Please choose a directory</source>
        <translation>请选择一个目录</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>请选择要同步的目录</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>正在创建...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>不支持创建加密版本低于 2 的资料库</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>无法为此资料库生成加密密钥</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>无法添加下载任务：
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>无法在服务器上创建资料库：
%1</translation>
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
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>另一个复制或移动操作正在进行中。请等待其完成。</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>路径“%1”与系统路径冲突</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>路径“%1”与已有资料库冲突</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>资料库名称包含无效字符，如 &apos;:&apos;、&apos;*&apos;、&apos;|&apos;、&apos;?&apos;</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>同步文件夹“%1”</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>同步资料库“%1”</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>将此文件夹同步到：</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>将此资料库同步到：</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>此资料库的密码：</translation>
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
        <source>create a new sync folder</source>
        <translation>创建新的同步文件夹</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>与此已有文件夹同步：</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>与已有文件夹同步</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>请选择一个文件夹</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>请选择要同步的文件夹。</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>你的组织不允许将资料库放在 %1 文件夹之外。</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>与已有文件“%1”冲突，请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>与已有资料库“%1”冲突，请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>文件夹“%1”已存在。确定要与其同步吗（内容将被合并）？</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>点击“否”改为与新文件夹同步</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>找不到可用的文件夹名称</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>无法添加下载任务：
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>无法获取资料库下载信息：
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>修改详情</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>打开上级文件夹(&amp;P)</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>云端文件浏览器</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>搜索文件</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>上传文件</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>上传目录</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>创建文件夹</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>你没有上传文件到此资料库的权限</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>无法获取文件信息&lt;br/&gt;请%1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>你没有上传到此文件夹的权限</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>文件夹名称</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>文件夹名称无效！</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>名称“%1”已被占用。</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>创建文件夹失败</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>锁定文件失败</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>重命名失败</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>确定要删除文件夹“%1”吗？</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>确定要删除文件“%1”吗？</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>确定要删除这些项目吗？</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>删除失败</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>共享失败</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>无法获取文件“%1”的上传链接信息</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>无法获取链接</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>不能将文件粘贴到同一文件夹中</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>不能将文件夹粘贴到其子文件夹中</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>复制失败</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>移动失败</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>创建资料库失败！</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>授权已过期</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>权限错误！</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>找不到资料库或文件夹。</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>文件大小超出限制</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>文件数量超出限制</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>文件“%1”尚未同步</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>无法打开文件“%1”：其路径指向资料库文件夹之外</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>无法下载文件：%1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>文件“%1”正在下载，请稍后再试</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>无法删除文件“%1”</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>输入要保存到的文件名...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>输入要保存到的文件夹路径...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>是否覆盖已有文件“%1”？</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>选择要上传的文件</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>选择要上传的目录</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>文件 %1 已存在。&lt;br/&gt;是否覆盖？&lt;br/&gt;&lt;small&gt;（选择“否”将以其他名称上传。）&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>选择用于更新 %1 的文件</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>无法上传文件 %1：%2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>无法保存文件“%1”</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>无法重新上传文件“%1”：其本地版本正在被替换，请稍后再试</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>无法创建缓存文件夹</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>无法打开缓存文件夹</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 个项目</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>无法将文件“%1”保存到客户端自己的数据文件夹，请选择其他文件夹</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>最后修改时间</translation>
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
        <translation>在文件夹中显示(&amp;S)</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>无法打开文件缓存数据库</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>没有创建共享链接的权限</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>无法获取共享链接：%1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>无法获取内部链接：%1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>文件“%1”已被 %2 锁定</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>无法获取文件“%1”的锁定信息</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>无法获取文件“%1”的上传链接：</translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>本地副本在下载期间被修改，已保留</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>无法创建临时文件</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>文件路径中有无效字符</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>无法将文件写入磁盘</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>无法删除已下载文件的旧版本</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>无法移动文件</translation>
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
        <translation>选择...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
    <message>
        <source>Choose folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>选择 %1 文件夹</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>请选择一个文件夹。我们会在其中创建子文件夹 %1。下载的资料库默认保存在那里。</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>请选择一个目录</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>下载默认资料库</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>在后台运行</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 按资料库组织文件。
要下载你的默认资料库吗？</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>正在检查你的默认资料库...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>无法创建默认资料库：

需要 2.1 或更高版本的服务器。</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>无法获取默认资料库：
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>正在创建默认资料库...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>无法创建默认资料库：
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>无法下载默认资料库：
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>正在下载默认资料库...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>无法下载默认资料库：
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>下载默认资料库时出错：%1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>默认资料库已下载。
点击“打开”按钮查看。</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>无法打开同步错误数据库</translation>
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
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>上传日志文件失败</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>上传日志文件</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>日志文件上传成功</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>授权已过期</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>找不到资料库或文件夹。</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>权限错误！</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>上传日志文件失败：%1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>正在压缩</translation>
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
        <translation>添加账户</translation>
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
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>计算机名称：</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>例如：小明的笔记本</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>邮箱 / 用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>单点登录</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>重新登录</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>请输入服务器地址</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 不是有效的服务器地址</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>请输入用户名</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>请输入计算机名称</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>正在登录...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>网络错误：
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>服务器内部错误</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>登录过于频繁，请稍等一分钟</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>邮箱或密码错误</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>登录失败：%1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>%1 服务器地址</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>服务器地址不能为空</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 不是有效的服务器地址，必须以 &apos;https://&apos; 开头</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>无法获取服务器信息，请检查服务器地址。</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>无法获取客户端单点登录链接。</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>单点登录失败。</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>无法获取客户端单点登录状态。</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>你已退出登录。请</translation>
    </message>
    <message>
        <source>login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>添加账户</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>无法同步文件 %1
文件被其他程序锁定。关闭该程序后，此文件将被更新。</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>无法同步文件夹 %1
此文件夹中的某个文件被其他程序锁定。关闭该程序后，此文件夹将被更新。</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>无法同步文件 %1
文件被其他用户锁定。对此文件的修改不会上传。</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>无法同步 %1
文件路径包含无效字符，不会同步到此计算机。</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>无法索引文件 %1
请检查文件权限和磁盘空间。</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>无法同步 %1
文件路径以空格或句点结尾，无法在 Windows 上创建。</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>文件夹权限设置拒绝了对文件 %1 的修改。</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>“仅云端”权限设置不允许同步 %1。</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>只读资料库 %1 中的修改不会上传。</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>文件被同时修改。文件 %1 已保存为冲突文件</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>文件夹 %1 包含尚未上传的文件，已移至 nimbrel-recycle-bin 文件夹。</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>文件路径 %1 包含 Windows 不支持的符号。</translation>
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
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>无法下载文件 %1。请检查磁盘空间或文件夹权限</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>路径与已有文件或文件夹仅有大小写之别，将不会下载</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>资料库 %1 的文件夹已被删除或移动，已取消同步该资料库。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>“%1”已同步</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>文件已上传到“%1”</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>已删除“%1”及另外 %2 个文件。</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>要删除资料库“%1”中的文件吗？</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;警告：&lt;/b&gt;此服务器的 SSL 证书不受信任，仍要继续吗？</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>服务器未能及时完成应答</translation>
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
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>%1 内部链接</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>%1 内部链接：</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>%1 桌面访问链接：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>禁用自动同步</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>启用自动同步</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>显示主窗口</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>打开 %1 文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>打开 %1 文件夹</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>打开日志文件夹(&amp;L)</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>打开 %1 日志文件夹</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>显示文件同步错误</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>显示程序的“关于”对话框</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>打开 %1 在线帮助</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>自动同步已禁用</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>部分服务器未连接</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>存在同步错误</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>正在上传</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>共享给：</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>权限：</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>共享 %1</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>输入群组名称</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>输入用户名或邮箱地址</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>无法获取你的群组和联系人信息</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>无法获取文件夹的共享信息</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>请输入群组名称</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>请输入用户名</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>没有名为“%1”的群组</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>已共享给群组 %1</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>已共享给用户 %1</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>上一个操作仍在进行中</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>共享操作失败：%1</translation>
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
        <translation>已被 %1 锁定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>最后修改时间</translation>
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
        <source>1 minute ago</source>
        <translation>1 分钟前</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 小时前</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>上传的文件超出大小限制</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>服务器内部错误</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>任务已取消</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>连接已关闭</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>文件路径中有无效字符</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>路径或资料库 ID 无效。</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>没有创建上传链接的权限</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>没有创建内部链接的权限</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>找不到文件、文件夹或资料库。</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>服务器内部错误</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>复制失败</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>授权已过期</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>权限错误！</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>文件大小超出限制</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>文件数量超出限制</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>文件“%1”
上传失败。</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>文件已被 %1 锁定，请稍后再试</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>上传失败：%1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>上传成功</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>文件“%1”
上传成功。</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>将 %1 重命名为</translation>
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
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>文件“%1”
将在您重新登录后上传。</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>已保留本地副本</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>“%1”之前的本地副本已在本地缓存文件夹中保留为“%2”</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>账户已移除</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>文件 &quot;%1&quot;
未上传：其账户已被移除。已更改的文件保留在本地缓存文件夹中。</translation>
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
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下载 %1</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>正在上传 %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>上传文件“%1”失败，要重试吗？</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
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
        <translation>重试上传</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>删除本地版本</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>本地版本另存为...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>生成 %1 下载链接(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>生成 %1 上传链接(&amp;G)</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>生成 %1 内部链接(&amp;E)</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>共享给用户</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>共享给群组</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>锁定(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>取消下载(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>同步此文件夹(&amp;S)</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>打开本地缓存文件夹</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>此功能仅在专业版中可用
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>解锁(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>保存到(&amp;S)...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>无法删除只读文件</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>无法剪切只读文件</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>所有者：</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>最后修改：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>本地路径：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>同步间隔：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>资料库“%1”</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>此资料库尚未下载</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>错误：</translation>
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
        <translation>无法打开不存在的资料库“%2”中的文件“%1”</translation>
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
        <translation>我的资料库</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>共享给我的</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>共享给所有人的</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>共享给群组的</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>已同步的资料库</translation>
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
        <translation>显示详情(&amp;D)</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>显示此资料库的详情</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>同步此资料库(&amp;S)</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>同步此资料库</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>立即同步(&amp;N)</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>立即同步此资料库</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>取消下载(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>取消下载此资料库</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>打开本地文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>打开本地文件夹</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>取消同步(&amp;U)</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>取消同步此资料库</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>启用自动同步</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>在云端查看(&amp;V)</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>在 talvon 上查看此资料库</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>共享给用户</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>将此资料库共享给用户</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>共享给群组</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>将此资料库共享给群组</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>打开云端文件浏览器(&amp;O)</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>在内置的云端文件浏览器中打开此资料库</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>退出共享(&amp;L)</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>退出共享</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>重新同步此资料库(&amp;R)</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>取消同步并重新同步此资料库</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>设置同步间隔(&amp;I)</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>设置此资料库的同步间隔</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>显示同步错误</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>清除同步错误</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>忽略此资料库的同步错误</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>禁用自动同步</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>确定要退出共享“%1”吗？</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>退出共享失败</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>确定要取消同步资料库“%1”吗？</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>无法取消同步资料库“%1”</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>无法取消此任务：

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>下载已取消</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>确定要重新同步资料库“%1”吗？</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>同步间隔（秒）：</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>设置资料库“%1”的同步间隔</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>你没有上传到此文件夹的权限</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>无法用文件“%1”覆盖其自身</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>确定要覆盖文件“%1”吗？</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>上传文件失败：%1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>无法删除文件“%1”</translation>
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
        <translation>重试</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>无法获取资料库信息&lt;br/&gt;请%1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>搜索资料库</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>在文件夹中显示(&amp;S)</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>搜索文件</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>搜索失败&lt;br/&gt;请%1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>服务器连接状态</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>已断开</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>请提供资料库密码</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>请输入资料库 %1 的密码</translation>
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
        <source>Please enter the password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>启动时隐藏主窗口</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>资料库同步完成时通知</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>同步 MS Office/LibreOffice 的临时文件</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>登录后自动启动 %1</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>在程序坞中隐藏 %1 图标</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>启用 FinderSync 扩展</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>隐藏与 Windows 不兼容路径的提示</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>不同步符号链接</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>下载速度限制 (KB/s)：</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>上传速度限制 (KB/s)：</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>不自动取消同步资料库</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>即使资料库的本地目录被删除或因其他原因无法访问，也不自动取消同步。</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>资料库在服务器上找不到时不取消同步</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>资料库在服务器上找不到时不自动取消同步</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>HTTPS 同步时不验证服务器证书</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>删除文件数超过以下数量时确认</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>语言（需要重启）</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>代理类型：</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>主机：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>代理服务器需要密码</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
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
        <source>-- System --</source>
        <translation>-- 系统 --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>系统代理</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>代理主机地址不能为空</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>代理端口不正确</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>代理用户名不能为空</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>代理密码不能为空</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>你已更改语言，要重启以应用吗？</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>只读</translation>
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
        <translation>只读</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>点击编辑</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>由 %1 创建</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群组</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>上一个操作仍在进行中</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>共享链接</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>有效天数</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>共享链接：</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>直接下载</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>生成链接</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>无法生成共享链接：%1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>单点登录</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>不受信任的连接</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>记住我的选择</translation>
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
        <translation>%1 使用了无效的安全证书，连接可能不安全。要继续吗？</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>当前 RSA 密钥指纹为 %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>之前的 RSA 密钥指纹为 %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>打开此文件</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>在网页上查看(&amp;W)</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>在网站上查看此文件</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>无法获取星标文件信息&lt;br/&gt;请%1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>你还没有星标文件。</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>文件同步错误</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>没有同步错误。</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>同步错误说明</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>双击打开资料库</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>资料库</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>删除文件同步错误失败</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>双重认证</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>输入双重认证令牌</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>记住此设备</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>请输入双重认证令牌</translation>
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
        <translation>卸载 %1</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>要移除 %1 的账户信息吗？</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>正在移除账户信息...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>上传链接</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>上传链接：</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
