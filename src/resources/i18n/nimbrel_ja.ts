<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>ファイル「%1」が「%2」にありません</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>項目「%1」をダウンロードできません</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1 はファイル %2 を開くアプリケーションを見つけられませんでした</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;%1 クライアント %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>アカウントデータベースを開けませんでした</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>ローカルライブラリの同期トークンを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>認証の有効期限が切れました。再度ログインしてください</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>サーバーからライブラリの同期情報を取得できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>アカウント設定</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>サーバーアドレス</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>サーバーアドレスを入力してください</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 は有効なサーバーアドレスではありません</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>アカウント情報を保存できませんでした</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>変更を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>アカウント情報を更新しました</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>ライブラリの並べ替え</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>ライブラリ名</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>ログインしていません</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>アカウント設定</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>アカウントを追加</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>クリックして Web サイトを開く</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>Pro 版</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>アカウントがありません</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>アカウント %1 を削除しますか?&lt;br&gt;&lt;br&gt;アカウントはこのコンピューターから削除され、同期の設定もすべて削除されます。サーバー上のアカウントには影響しません。</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>このアカウントのライブラリの同期を解除できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>ファイルのアクティビティは %1 Server Professional Edition でのみ利用できます。</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>アクティビティ情報を取得できませんでした。%1 してください</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>アバターフォルダーを作成できませんでした</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>証明書データベースを開けませんでした</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>アクセス権を確認しています</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>初期化しています...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>サーバー情報を確認しています...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>ファイル一覧をダウンロードしています...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>ファイルをダウンロードしています...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>キャンセルしています</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>サーバーに接続しています...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>ファイルをインデックスしています...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>フォルダーを作成しています...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>ファイルの変更をマージしています...</translation>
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
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>または同期するフォルダーをドロップ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>現在のダウンロード速度</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>現在のアップロード速度</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>スター付き</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>同期するフォルダーを選択してください</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>すべてのサーバーに接続済み</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>どのサーバーにも接続していません</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>一部のサーバーに接続していません</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>フォルダー %1 のパスが長すぎるため、%2 のデータを保存できません。もっと短いパスのフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>dovel の設定の作成中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>事前設定フォルダー「%1」を作成できません</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>%1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>%1 を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>ライブラリを作成</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>セキュリティのため、暗号化ライブラリのパスワードはサーバーに保存されません。忘れると復元できません。</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>パスワード (確認):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>フォルダーを選択してください</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>同期するフォルダーを選択してください</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>フォルダー %1 は存在しません</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>作成しています...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>暗号化バージョン 2 未満のライブラリは作成できません</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>このライブラリの暗号化キーを生成できませんでした</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>ダウンロードタスクを追加できませんでした:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>サーバーにライブラリを作成できませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>%1 クライアントを初期化できませんでした</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 が予期せず終了しました</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>別のコピーまたは移動の操作を実行中です。終了するまでお待ちください。</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>パス「%1」はシステムのパスと競合しています</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>パス「%1」は既存のライブラリと競合しています</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>ライブラリ名に &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos; などの使用できない文字が含まれています</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>フォルダー「%1」を同期</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>ライブラリ「%1」を同期</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>このフォルダーの同期先:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>このライブラリの同期先:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>このライブラリのパスワード:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>新しい同期フォルダーを作成</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>この既存のフォルダーと同期:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>既存のフォルダーと同期</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>フォルダーを選択してください</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>同期するフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>組織の設定により、ライブラリを %1 フォルダーの外に置くことはできません。</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>既存のファイル「%1」と競合しています。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>既存のライブラリ「%1」と競合しています。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>フォルダー「%1」はすでに存在します。このフォルダーと同期しますか (内容はマージされます)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>代わりに新しいフォルダーと同期するには「いいえ」をクリックしてください</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>別のフォルダー名が見つかりません</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>ダウンロードタスクを追加できませんでした:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>ライブラリのダウンロード情報を取得できませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>変更の詳細</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>親フォルダーを開く(&amp;P)</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>クラウドファイルブラウザー</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>ファイルを検索</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>ファイルをアップロード</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>フォルダーをアップロード</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>フォルダーを作成</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>このライブラリにファイルをアップロードする権限がありません</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>ファイル情報を取得できませんでした&lt;br/&gt;%1 してください</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>このフォルダーにアップロードする権限がありません</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>フォルダー名が無効です!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>名前「%1」はすでに使用されています。</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>フォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>ファイルをロックできませんでした</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>名前を変更できませんでした</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>フォルダー「%1」を本当に削除しますか?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>ファイル「%1」を本当に削除しますか?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>これらの項目を本当に削除しますか?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>削除できませんでした</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>共有できませんでした</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>ファイル「%1」のアップロードリンク情報を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>リンクを取得できませんでした</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>同じフォルダーにファイルを貼り付けることはできません</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>フォルダーをそのサブフォルダーに貼り付けることはできません</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>コピーできませんでした</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>移動できませんでした</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>ライブラリを作成できませんでした</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>認証の有効期限が切れました</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>アクセス権のエラーです!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>ライブラリ/フォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>ファイルサイズが上限を超えています</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>ファイル数が上限を超えています</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>ファイル「%1」はまだ同期されていません</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>ファイル「%1」を開けません。パスがライブラリのフォルダーの外を指しています</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>ファイルをダウンロードできませんでした: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>ファイル「%1」はダウンロード中です。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>ファイル「%1」を削除できません</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>保存先のファイル名を入力してください...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>保存先のフォルダーのパスを入力してください...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>既存のファイル「%1」を上書きしますか?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>アップロードするファイルを選択</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>アップロードするフォルダーを選択</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>ファイル %1 はすでに存在します。&lt;br/&gt;上書きしますか?&lt;br/&gt;&lt;small&gt;(別の名前でアップロードするには「いいえ」を選択してください)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>%1 の更新に使うファイルを選択</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>ファイル %1 をアップロードできませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>ファイル「%1」を保存できませんでした</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>ファイル「%1」を再アップロードできません。ローカル版が置き換え中です。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>キャッシュフォルダーを作成できません</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>キャッシュフォルダーを開けません</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 個の項目</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 個の項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>ファイル「%1」はクライアント自身のデータフォルダーには保存できません。別のフォルダーを選んでください</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>最終更新日時</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>フォルダーに表示(&amp;S)</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーに表示</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>ファイルキャッシュデータベースを開けませんでした</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>共有リンクを作成する権限がありません</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>共有リンクを取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>内部リンクを取得できませんでした: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>ファイル「%1」は %2 によってロックされています</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>ファイル「%1」のロック情報を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>ファイル「%1」のアップロードリンクを取得できませんでした: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>ダウンロード中にローカルコピーが変更されたため、ローカルコピーを保持しました</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>フォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>一時ファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>ファイルパスに使用できない文字があります</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>ファイルをディスクに書き込めませんでした</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>ダウンロードしたファイルの古いバージョンを削除できませんでした</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>ファイルを移動できませんでした</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>%1 の初期化</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>フォルダー %1 は存在しません</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>初期化が完了していません。終了しますか?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>%1 フォルダーを選択</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>フォルダーを選択してください。その中に %1 サブフォルダーが作成されます。ダウンロードしたライブラリは、既定でそこに保存されます。</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>フォルダーを選択してください</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>既定のライブラリをダウンロード</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>バックグラウンドで実行</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 はファイルをライブラリ単位で管理します。
既定のライブラリをダウンロードしますか?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>既定のライブラリを確認しています...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>既定のライブラリを作成できませんでした:

サーバーのバージョン 2.1 以降が必要です。</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>既定のライブラリを取得できませんでした:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>既定のライブラリを作成しています...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>既定のライブラリを作成できませんでした:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>既定のライブラリをダウンロードできませんでした:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>既定のライブラリをダウンロードしています...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>既定のライブラリをダウンロードできませんでした:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>既定のライブラリのダウンロード中にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>既定のライブラリをダウンロードしました。
「開く」ボタンをクリックすると表示できます。</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>同期エラー ID データベースを開けませんでした</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>さらに読み込む</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>同期済み</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>ファイルをインデックス中</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>同期を初期化中</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>アップロード中</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>同期でマージ中</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>同期待ち</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>サーバーに接続していません</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>サーバーで認証中</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>自動同期はオフです</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>ログファイルをアップロードできませんでした</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>ログファイルをアップロード</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>ログファイルをアップロードしました</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>認証の有効期限が切れました</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>ライブラリ/フォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>アクセス権のエラーです!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>ログファイルをアップロードできませんでした: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>圧縮しています</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>アカウントを追加</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>例: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>または %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>自動ログイン</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>コンピューター名:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>例: 太郎のノート PC</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>サーバー:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>メールアドレス / ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>シングルサインオン</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>再ログイン</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>サーバーアドレスを入力してください</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 は有効なサーバーアドレスではありません</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>ユーザー名を入力してください</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>コンピューター名を入力してください</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>ログインしています...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>ネットワークエラー:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>サーバー内部エラー</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>ログインの試行が多すぎます。1 分ほど待ってください</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>メールアドレスまたはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>ログインできませんでした</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>ログインできませんでした: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>%1 サーバーアドレス</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>サーバーアドレスを入力してください</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 は有効なサーバーアドレスではありません。&apos;https://&apos; で始まる必要があります</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>サーバー情報を取得できませんでした。サーバーアドレスを確認してください。</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>クライアントの SSO リンクを取得できませんでした。</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>SSO ログインに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>クライアントの SSO の状態を取得できませんでした。</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>ログアウトしました。</translation>
    </message>
    <message>
        <source>login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>アカウントを追加</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>ファイル %1 を同期できませんでした
ファイルが他のアプリケーションによってロックされています。アプリケーションを閉じるとファイルが更新されます。</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>フォルダー %1 を同期できませんでした
このフォルダー内のファイルが他のアプリケーションによってロックされています。アプリケーションを閉じるとフォルダーが更新されます。</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>ファイル %1 を同期できませんでした
ファイルが他のユーザーによってロックされています。このファイルへの変更はアップロードされません。</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>%1 を同期できませんでした
ファイルパスに使用できない文字が含まれているため、このコンピューターには同期されません。</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>ファイル %1 をインデックスできませんでした
ファイルのアクセス権とディスクの空き容量を確認してください。</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>%1 を同期できませんでした
ファイルパスの末尾が空白またはピリオドのため、Windows では作成できません。</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>ファイル %1 への変更はフォルダーのアクセス権の設定により拒否されました。</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>クラウドのみのアクセス権の設定により同期が拒否されました: %1。</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>読み取り専用ライブラリ %1 での変更はアップロードされません。</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>ファイルが同時に更新されました。ファイル %1 は競合ファイルとして保存されました</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>フォルダー %1 には未アップロードのファイルが含まれているため、nimbrel-recycle-bin フォルダーに移動しました。</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>ファイルパス %1 には Windows でサポートされていない記号が含まれています。</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>ファイル数が多すぎるため、ライブラリを同期できません。</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>ファイル削除の確認を待っています</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>ファイル数の制限設定により、このライブラリにファイルをアップロードできません。</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>ファイル %1 をダウンロードできませんでした。ディスクの空き容量とフォルダーのアクセス権を確認してください</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>パスが既存のファイルまたはフォルダーと大文字・小文字だけ異なるため、ダウンロードされません</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>ライブラリ %1 のフォルダーが削除または移動されました。ライブラリの同期を解除しました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>「%1」を同期しました</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>「%1」にファイルをアップロードしました</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>「%1」とその他 %2 個のファイルを削除しました。</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>ライブラリ「%1」のファイルを削除しますか?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;警告:&lt;/b&gt; このサーバーの SSL 証明書は信頼されていません。続行しますか?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>サーバーの応答が時間内に終わりませんでした</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>ログを初期化できませんでした: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>%1 にアクセスできませんでした</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>クライアント ID が正しくありません</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>%1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>クライアント ID を保存できませんでした</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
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
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>%1 内部リンク</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>%1 内部リンク:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>%1 デスクトップアクセスリンク:</translation>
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
        <translation>内部エラー: デーモンに接続できませんでした</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>ファイル一覧をアップロード中</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>自動同期を無効にする</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>自動同期を有効にする</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>メインウィンドウを表示</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>%1 フォルダーを開く(&amp;F)</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>%1 フォルダーを開く</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>ログフォルダーを開く(&amp;L)</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>%1 のログフォルダーを開く</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>ファイルの同期エラーを表示</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>情報(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>このアプリケーションの情報を表示</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>オンラインヘルプ(&amp;O)</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>%1 のオンラインヘルプを開く</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>自動同期は無効です</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>一部のサーバーに接続していません</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>同期エラーがあります</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>アップロード中</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>共有先:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>アクセス権:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>読み書き</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>%1 を共有</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>グループ名を入力</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>ユーザー名またはメールアドレスを入力</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>グループと連絡先の情報を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>フォルダーの共有情報を取得できませんでした</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>グループ名を入力してください</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>ユーザー名を入力してください</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>グループ「%1」はありません</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>グループ %1 とはすでに共有しています</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>ユーザー %1 とはすでに共有しています</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>前の操作がまだ実行中です</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>共有の操作に失敗しました: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>更新しました</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>削除しました</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>%1 によってロック中</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>最終更新日時</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>更新者</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>%1 クライアントはすでに実行中です</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>ネットワークエラー: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>ストレージの容量を使い切りました</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>サーバーエラー</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>SSL エラー</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>追加または変更</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>ディレクトリを追加</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>ディレクトリを削除</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>ディレクトリの名前を変更</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>ディレクトリを移動</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 個の</translation>
    </message>
    <message>
        <source>files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>ライブラリを次の時点の状態に戻しました:</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>ファイル「%1」を %2 の状態に戻しました。</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>削除したディレクトリを復元しました</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>ライブラリの名前または説明を変更しました</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>%1 システムによる自動マージ</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>ライブラリを作成</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>ライブラリの名前を変更</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>ライブラリを削除</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>ライブラリを復元</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>ごみ箱から %1 日より古い項目を削除しました</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>ごみ箱からすべての項目を削除しました</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>下書きを公開</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>下書きを作成</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>ファイルを作成</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>ファイルの名前を変更</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>下書きを削除</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>ファイルを削除</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>ファイルを復元</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>ファイルを移動</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>ファイルを更新</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>フォルダーを作成</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>フォルダーの名前を変更</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>フォルダーを復元</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>フォルダーを移動</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF 文書</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>テキスト文書</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>音声ファイル</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>動画ファイル</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word 文書</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>PowerPoint 文書</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Excel 文書</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文書</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>読み取り専用フォルダー</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>ファイルが他のアプリケーションによってロックされています</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>フォルダーが他のアプリケーションによってロックされています</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>ファイルが他のユーザーによってロックされています</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>パスが無効です</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>インデックス作成中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>パスの末尾が空白またはピリオドです</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>パスに &apos;|&apos; や &apos;:&apos; などの使用できない文字が含まれています</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>フォルダーのアクセス権の設定によりファイルの更新が拒否されました</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>クラウドのみのアクセス権の設定により同期が拒否されました</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>書き込みできないライブラリまたはフォルダーでファイルを作成または更新しました</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>サーバーでアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>ライブラリへの書き込み権限がありません</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>ストレージの容量がいっぱいです</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>プロキシのアドレスを解決できません</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>サーバーのアドレスを解決できません</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>サーバーに接続できません</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>安全な接続を確立できませんでした。サーバーの SSL 証明書を確認してください</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>データ転送が中断されました。ネットワークまたはファイアウォールを確認してください</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>データ転送がタイムアウトしました。ネットワークまたはファイアウォールを確認してください</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>サーバーからの HTTP リダイレクトを処理できません。サーバーの設定を確認してください</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>サーバーエラー</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>クライアントの内部データが壊れています。ライブラリを再同期してください</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>クライアントにデータを書き込めませんでした。ディスクの空き容量とフォルダーのアクセス権を確認してください</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>ライブラリはサーバーで削除されました</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>サーバー上のライブラリが壊れています</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>ファイルが同時に更新されました。ファイルは競合ファイルとして保存されました</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>未アップロードのファイルを含む可能性のあるフォルダーを nimbrel-recycle-bin フォルダーに移動しました。</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>ファイルパスに Windows でサポートされていない記号が含まれています</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>ファイル数が多すぎるため、ライブラリを同期できません。</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>ファイル削除の確認を待っています</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>ファイル数の制限設定により、このライブラリにファイルをアップロードできません。</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>ファイルをダウンロードできませんでした。ディスクの空き容量とフォルダーのアクセス権を確認してください</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>ファイルのブロックをアップロードできませんでした。ネットワークまたはファイアウォールを確認してください</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>パスが既存のファイルまたはフォルダーと大文字・小文字だけ異なるため、ダウンロードされません</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>ログアウトにより同期が停止しました。必要であればライブラリを再同期してください</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>暗号化キーが壊れています。新しいライブラリを作成し、ファイルをもう一度アップロードしてください</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>ローカルフォルダーの変更を監視できませんでした。Linux の inotify の上限または除外ルールを確認してください</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>ファイルが他のアプリケーションによってロックされています。右クリックして「同期エラーを表示」を選ぶと詳細を確認できます</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>インデックス作成中にエラーが発生しました。右クリックして「同期エラーを表示」を選ぶと詳細を確認できます</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>パスの末尾が空白またはピリオドです。右クリックして「同期エラーを表示」を選ぶと詳細を確認できます</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>パスに &apos;|&apos; や &apos;:&apos; などの使用できない文字が含まれています。右クリックして「同期エラーを表示」を選ぶと詳細を確認できます</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>書き込みできないライブラリまたはフォルダーでファイルを作成または更新しました。右クリックして「同期エラーを表示」を選ぶと詳細を確認できます</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>未アップロードのファイルを含む可能性のあるフォルダーを nimbrel-recycle-bin フォルダーに移動しました。右クリックして「同期エラーを表示」を選ぶと詳細を確認できます</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>ファイルパスに Windows でサポートされていない記号が含まれています。右クリックして「同期エラーを表示」を選ぶと詳細を確認できます</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>ファイルをダウンロードできませんでした。ディスクの空き容量とフォルダーのアクセス権を確認してください。右クリックして「同期エラーを表示」を選ぶと詳細を確認できます</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>パスが既存のファイルまたはフォルダーと大文字・小文字だけ異なるため、ダウンロードされません。右クリックして「同期エラーを表示」を選ぶと詳細を確認できます</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 日前</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 分前</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 時間前</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>アップロードしたファイルがサイズの上限を超えています</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>サーバー内部エラー</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>タスクはキャンセルされました</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>接続が閉じられました</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>操作はキャンセルされました</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>ファイルパスに使用できない文字があります</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>パスまたはライブラリ ID が無効です。</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>アップロードリンクを作成する権限がありません</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>内部リンクを作成する権限がありません</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>ファイル、フォルダー、またはライブラリが見つかりませんでした。</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>サーバー内部エラー</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>コピーできませんでした</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>認証の有効期限が切れました</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>アクセス権のエラーです!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>ファイルサイズが上限を超えています</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>ファイル数が上限を超えています</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>ファイル「%1」を
アップロードできませんでした。</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>ファイルは %1 によってロックされています。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>アップロードできませんでした: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>アップロードに成功しました</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>ファイル「%1」を
アップロードしました。</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>%1 の新しい名前</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>ファイル「%1」は
再度ログインするとアップロードされます。</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>ローカルコピーを保持しました</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>「%1」の以前のローカルコピーを、ローカルキャッシュフォルダーに「%2」として保持しました</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>アカウントが削除されました</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>ファイル &quot;%1&quot;
はアップロードされませんでした: アカウントが削除されました。変更されたファイルはローカルキャッシュフォルダーに残ります。</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 をダウンロード中</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 をアップロード中</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>ファイル「%1」をアップロードできませんでした。再試行しますか?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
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
        <translation>アップロードを再試行</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>ローカル版を削除</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>ローカル版に名前を付けて保存...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>名前を付けて保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>%1 ダウンロードリンクを生成(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>%1 アップロードリンクを生成(&amp;G)</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>%1 内部リンクを生成(&amp;E)</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>ユーザーと共有</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>グループと共有</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>ロック(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>ダウンロードをキャンセル(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>このフォルダーを同期(&amp;S)</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>ローカルキャッシュフォルダーを開く</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>この機能は Pro 版でのみ利用できます
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>ロック解除(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>保存先を指定して保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>読み取り専用ファイルは削除できません</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>読み取り専用ファイルは切り取りできません</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>所有者:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>最終更新:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>ローカルパス:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>同期間隔:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>ライブラリ「%1」</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>このライブラリはまだダウンロードされていません</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>エラー: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/s</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>毎秒</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>%n 秒ごと</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>存在しないライブラリ「%2」のファイル「%1」は開けません</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>最近の更新</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>マイライブラリ</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>自分と共有</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>全員と共有</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>グループと共有</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>同期中のライブラリ</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>同期を初期化中</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>詳細を表示(&amp;D)</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>このライブラリの詳細を表示</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>このライブラリを同期(&amp;S)</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>このライブラリを同期</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>今すぐ同期(&amp;N)</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>このライブラリを今すぐ同期</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>ダウンロードをキャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>このライブラリのダウンロードをキャンセル</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>ローカルフォルダーを開く(&amp;O)</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>ローカルフォルダーを開く</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>同期を解除(&amp;U)</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>このライブラリの同期を解除</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>自動同期を有効にする</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>クラウドで表示(&amp;V)</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>このライブラリを talvon で表示</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>ユーザーと共有</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>このライブラリをユーザーと共有</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>グループと共有</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>このライブラリをグループと共有</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>クラウドファイルブラウザーで開く(&amp;O)</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>このライブラリを内蔵のクラウドファイルブラウザーで開く</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>共有から抜ける(&amp;L)</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>共有から抜ける</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>このライブラリを再同期(&amp;R)</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>このライブラリの同期を解除して再同期</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>同期間隔を設定(&amp;I)</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>このライブラリの同期間隔を設定</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>同期エラーを表示</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>同期エラーを破棄</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>このライブラリの同期エラーを無視</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>自動同期を無効にする</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>共有「%1」から抜けますか?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>共有から抜けられませんでした</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>ライブラリ「%1」の同期を解除しますか?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>ライブラリ「%1」の同期を解除できませんでした</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>このタスクをキャンセルできませんでした:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>ダウンロードはキャンセルされました</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>ライブラリ「%1」を再同期しますか?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>同期間隔 (秒):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>ライブラリ「%1」の同期間隔を設定</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>このフォルダーにアップロードする権限がありません</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>ファイル「%1」をそれ自体で上書きすることはできません</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>ファイル「%1」を上書きしますか?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>ファイルをアップロードできませんでした: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>ファイル「%1」を削除できません</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>最近の更新</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>ライブラリ情報を取得できませんでした&lt;br/&gt;%1 してください</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>ライブラリを検索</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>フォルダーに表示(&amp;S)</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーに表示</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>ファイルを検索</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>検索できませんでした&lt;br/&gt;%1 してください</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>サーバーの接続状態</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>切断</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>ライブラリのパスワードを入力してください</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>ライブラリ %1 のパスワードを入力してください</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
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
        <translation>起動時にメインウィンドウを隠す</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>ライブラリの同期が完了したら通知する</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>MS Office/LibreOffice の一時ファイルを同期する</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>ログイン後に %1 を自動的に起動する</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>Dock から %1 のアイコンを隠す</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>FinderSync 拡張機能を有効にする</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Windows と互換性のないパスのメッセージを隠す</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>シンボリックリンクを同期しない</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>ダウンロード速度の上限 (KB/s):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>アップロード速度の上限 (KB/s):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>ライブラリの同期を自動的に解除しない</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>ローカルのフォルダーが削除されたり、その他の理由でアクセスできなくなったりしても、ライブラリの同期を自動的に解除しない。</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>サーバーに見つからないライブラリの同期を解除しない</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>サーバーにライブラリが見つからなくても、同期を自動的に解除しない</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>HTTPS の同期でサーバー証明書を検証しない</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>次の数より多いファイルを削除する前に確認する</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>言語 (再起動が必要)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>プロキシの種類:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>ホスト:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>プロキシサーバーにパスワードが必要</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- システム --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP プロキシ</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>SOCKS5 プロキシ</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>システムのプロキシ</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>プロキシのホストアドレスを入力してください</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>プロキシのポートが正しくありません</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>プロキシのユーザー名を入力してください</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>プロキシのパスワードを入力してください</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>言語を変更しました。再起動して適用しますか?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>読み書き</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>共有を解除</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>読み書き</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>クリックして編集</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>作成者: %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>アクセス権</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>前の操作がまだ実行中です</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>共有リンク</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>有効日数</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>共有リンク:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>直接ダウンロード</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>リンクを生成</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>共有リンクを生成できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>シングルサインオン</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>信頼されていない接続</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>この選択を記憶する</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 は無効なセキュリティ証明書を使用しています。接続が安全でない可能性があります。続行しますか?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>現在の RSA 鍵のフィンガープリントは %1 です</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>以前の RSA 鍵のフィンガープリントは %1 です</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>このファイルを開く</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>Web で表示(&amp;W)</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>このファイルを Web サイトで表示</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>スター付きファイルの情報を取得できませんでした&lt;br/&gt;%1 してください</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>スター付きのファイルはまだありません。</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>ファイルの同期エラー</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>同期エラーはありません。</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>同期エラーの説明</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>ダブルクリックしてライブラリを開く</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>ファイルの同期エラーを削除できませんでした</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>2 要素認証</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>2 要素認証のトークンを入力</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>このデバイスを記憶する</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>2 要素認証のトークンを入力してください</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 のアンインストール</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>%1 のアカウント情報を削除しますか?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>アカウント情報を削除しています...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>アップロードリンク</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>アップロードリンク:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
