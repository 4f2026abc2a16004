<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name></name>
    <message>
        <source>File &quot;%1&quot; doesn&apos;t exist in &quot;%2&quot;</source>
        <translation>&quot;%1&quot; dosyası &quot;%2&quot; içinde yok</translation>
    </message>
    <message>
        <source>Unable to download item &quot;%1&quot;</source>
        <translation>&quot;%1&quot; öğesi indirilemiyor</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find an application to open file %2</source>
        <translation>%1, %2 dosyasını açacak bir uygulama bulamadı</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 hakkında</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 Client %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;%1 İstemcisi %2&lt;/h2&gt;</translation>
    </message>
</context>
<context>
    <name>AccountManager</name>
    <message>
        <source>failed to open account database</source>
        <translation>hesap veritabanı açılamadı</translation>
    </message>
    <message>
        <source>Failed to remove local repos sync token: %1</source>
        <translation>Yerel kitaplıkların eşitleme belirteçleri kaldırılamadı: %1</translation>
    </message>
    <message>
        <source>Authorization expired, please re-login</source>
        <translation>Yetkinin süresi doldu, lütfen yeniden oturum açın</translation>
    </message>
    <message>
        <source>Failed to get repo sync information from server: %1</source>
        <translation>Kitaplıkların eşitleme bilgileri sunucudan alınamadı: %1</translation>
    </message>
</context>
<context>
    <name>AccountSettingsDialog</name>
    <message>
        <source>Account Settings</source>
        <translation>Hesap Ayarları</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Sunucu Adresi</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Lütfen sunucu adresini girin</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 geçerli bir sunucu adresi değil</translation>
    </message>
    <message>
        <source>Failed to save account information</source>
        <translation>Hesap bilgileri kaydedilemedi</translation>
    </message>
    <message>
        <source>Failed to save the changes: %1</source>
        <translation>Değişiklikler kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Successfully updated current account information</source>
        <translation>Hesap bilgileri güncellendi</translation>
    </message>
</context>
<context>
    <name>AccountView</name>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>email</source>
        <translation>e-posta</translation>
    </message>
    <message>
        <source>server</source>
        <translation>sunucu</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ayarlar</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>sırala</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>yenile</translation>
    </message>
    <message>
        <source>Sort libraries by</source>
        <translation>Kitaplıkları sıralama ölçütü</translation>
    </message>
    <message>
        <source>Modification time</source>
        <translation>Değiştirilme zamanı</translation>
    </message>
    <message>
        <source>Library names</source>
        <translation>Kitaplık adı</translation>
    </message>
    <message>
        <source>not logged in</source>
        <translation>oturum açılmadı</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Hesap ayarları</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Hesap ekle</translation>
    </message>
    <message>
        <source>click to open the website</source>
        <translation>web sitesini açmak için tıklayın</translation>
    </message>
    <message>
        <source>pro version</source>
        <translation>pro sürüm</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Hesap yok</translation>
    </message>
    <message>
        <source>Are you sure you want to remove account %1?&lt;br&gt;&lt;br&gt;The account will be removed locally. All syncing configuration will be removed too. The account at the server will not be affected.</source>
        <translation>%1 hesabını kaldırmak istediğinizden emin misiniz?&lt;br&gt;&lt;br&gt;Hesap yalnızca bu bilgisayardan, tüm eşitleme yapılandırmasıyla birlikte kaldırılır. Sunucudaki hesap etkilenmez.</translation>
    </message>
    <message>
        <source>Failed to unsync libraries of this account: %1</source>
        <translation>Bu hesabın kitaplıklarının eşitlemesi kaldırılamadı: %1</translation>
    </message>
</context>
<context>
    <name>ActivitiesTab</name>
    <message>
        <source>File Activities are only supported in %1 Server Professional Edition.</source>
        <translation>Dosya etkinlikleri yalnızca %1 Server Professional Edition&apos;da desteklenir.</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>yeniden deneyin</translation>
    </message>
    <message>
        <source>Failed to get actvities information. Please %1</source>
        <translation>Etkinlik bilgileri alınamadı. Lütfen %1</translation>
    </message>
</context>
<context>
    <name>AvatarService</name>
    <message>
        <source>Failed to create avatars folder</source>
        <translation>Avatar klasörü oluşturulamadı</translation>
    </message>
</context>
<context>
    <name>CertsManager</name>
    <message>
        <source>failed to open certs database</source>
        <translation>sertifika veritabanı açılamadı</translation>
    </message>
</context>
<context>
    <name>CheckRepoRootDirPermDialog</name>
    <message>
        <source>Checking Permission</source>
        <translation>İzinler denetleniyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>CloneTask</name>
    <message>
        <source>initializing...</source>
        <translation>hazırlanıyor...</translation>
    </message>
    <message>
        <source>checking server info...</source>
        <translation>sunucu bilgileri denetleniyor...</translation>
    </message>
    <message>
        <source>Downloading file list...</source>
        <translation>Dosya listesi indiriliyor...</translation>
    </message>
    <message>
        <source>Downloading files...</source>
        <translation>Dosyalar indiriliyor...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>İptal ediliyor</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>connecting server...</source>
        <translation>sunucuya bağlanılıyor...</translation>
    </message>
    <message>
        <source>indexing files...</source>
        <translation>dosyalar dizinleniyor...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Klasör oluşturuluyor...</translation>
    </message>
    <message>
        <source>Merge file changes...</source>
        <translation>Dosya değişiklikleri birleştiriliyor...</translation>
    </message>
</context>
<context>
    <name>CloudView</name>
    <message>
        <source>minimize</source>
        <translation>simge durumuna küçült</translation>
    </message>
    <message>
        <source>close</source>
        <translation>kapat</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>or Drop Folder to Sync</source>
        <translation>veya eşitlenecek klasörü sürükleyin</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>current download rate</source>
        <translation>geçerli indirme hızı</translation>
    </message>
    <message>
        <source>current upload rate</source>
        <translation>geçerli yükleme hızı</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Kitaplıklar</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Yıldızlı</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Etkinlikler</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Please Choose a folder to sync</source>
        <translation>Lütfen eşitlenecek bir klasör seçin</translation>
    </message>
    <message>
        <source>all servers connected</source>
        <translation>tüm sunuculara bağlı</translation>
    </message>
    <message>
        <source>no server connected</source>
        <translation>hiçbir sunucuya bağlı değil</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>bazı sunuculara bağlı değil</translation>
    </message>
</context>
<context>
    <name>Configurator</name>
    <message>
        <source>The path of the folder %1 is too long to hold the data of %2. Please choose a folder with a shorter path.</source>
        <translation>%1 klasörünün yolu %2 verilerini tutmak için çok uzun. Lütfen daha kısa yollu bir klasör seçin.</translation>
    </message>
    <message>
        <source>Error when creating dovel configuration</source>
        <translation>dovel yapılandırması oluşturulurken hata oluştu</translation>
    </message>
    <message>
        <source>Unable to create preconfigure directory &quot;%1&quot;</source>
        <translation>&quot;%1&quot; ön yapılandırma klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>failed to write %1</source>
        <translation>%1 yazılamadı</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>%1 okunamadı</translation>
    </message>
</context>
<context>
    <name>CreateRepoDialog</name>
    <message>
        <source>Create a library</source>
        <translation>Kitaplık oluştur</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Yol:</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>şifreli</translation>
    </message>
    <message>
        <source>For security reasons, the password for the encrypted library is not stored on the server. If you forget it, you will not be able to recover the password.</source>
        <translation>Güvenlik nedeniyle şifreli kitaplığın parolası sunucuda saklanmaz. Parolayı unutursanız kurtarılamaz.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Password Again:</source>
        <translation>Parola (tekrar):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Lütfen bir dizin seçin</translation>
    </message>
    <message>
        <source>Please choose the directory to sync</source>
        <translation>Lütfen eşitlenecek dizini seçin</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>%1 klasörü yok</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>Lütfen adı girin</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Lütfen parolayı girin</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation>Parolalar eşleşmiyor</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation>Oluşturuluyor...</translation>
    </message>
    <message>
        <source>Creating a library with encryption version less than 2 is not supported</source>
        <translation>Şifreleme sürümü 2&apos;den düşük kitaplık oluşturma desteklenmiyor</translation>
    </message>
    <message>
        <source>Failed to generate encryption key for this library</source>
        <translation>Bu kitaplık için şifreleme anahtarı oluşturulamadı</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>İndirme görevi eklenemedi:
 %1</translation>
    </message>
    <message>
        <source>Failed to create library on the server:
%1</source>
        <translation>Kitaplık sunucuda oluşturulamadı:
%1</translation>
    </message>
</context>
<context>
    <name>DaemonManager</name>
    <message>
        <source>%1 client failed to initialize</source>
        <translation>%1 istemcisi başlatılamadı</translation>
    </message>
    <message>
        <source>%1 exited unexpectedly</source>
        <translation>%1 beklenmedik şekilde kapandı</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Another copy or move operation is in progress. Please wait until it finishes.</source>
        <translation>Başka bir kopyalama veya taşıma işlemi sürüyor. Lütfen bitmesini bekleyin.</translation>
    </message>
</context>
<context>
    <name>DownloadRepoDialog</name>
    <message>
        <source>The path &quot;%1&quot; conflicts with system path</source>
        <translation>&quot;%1&quot; yolu bir sistem yoluyla çakışıyor</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; conflicts with an existing library</source>
        <translation>&quot;%1&quot; yolu mevcut bir kitaplıkla çakışıyor</translation>
    </message>
    <message>
        <source>Library name contains invalid characters such as &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos;</source>
        <translation>Kitaplık adı &apos;:&apos;, &apos;*&apos;, &apos;|&apos;, &apos;?&apos; gibi geçersiz karakterler içeriyor</translation>
    </message>
    <message>
        <source>Sync folder &quot;%1&quot;</source>
        <translation>&quot;%1&quot; klasörünü eşitle</translation>
    </message>
    <message>
        <source>Sync library &quot;%1&quot;</source>
        <translation>&quot;%1&quot; kitaplığını eşitle</translation>
    </message>
    <message>
        <source>Sync this folder to:</source>
        <translation>Bu klasörü şuraya eşitle:</translation>
    </message>
    <message>
        <source>Sync this library to:</source>
        <translation>Bu kitaplığı şuraya eşitle:</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>seç...</translation>
    </message>
    <message>
        <source>Password for this library:</source>
        <translation>Bu kitaplığın parolası:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>create a new sync folder</source>
        <translation>yeni bir eşitleme klasörü oluştur</translation>
    </message>
    <message>
        <source>Sync with this existing folder:</source>
        <translation>Bu mevcut klasörle eşitle:</translation>
    </message>
    <message>
        <source>sync with an existing folder</source>
        <translation>mevcut bir klasörle eşitle</translation>
    </message>
    <message>
        <source>or</source>
        <translation>veya</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Lütfen bir klasör seçin</translation>
    </message>
    <message>
        <source>Please choose the folder to sync.</source>
        <translation>Lütfen eşitlenecek klasörü seçin.</translation>
    </message>
    <message>
        <source>Your organization disables putting a library outside %1 folder.</source>
        <translation>Kuruluşunuz %1 klasörü dışına kitaplık konmasına izin vermiyor.</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Lütfen parolayı girin</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Klasör yok</translation>
    </message>
    <message>
        <source>Conflicting with existing file &quot;%1&quot;, please choose a different folder.</source>
        <translation>Mevcut &quot;%1&quot; dosyasıyla çakışıyor, lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>Conflicting with existing library &quot;%1&quot;, please choose a different folder.</source>
        <translation>Mevcut &quot;%1&quot; kitaplığıyla çakışıyor, lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; already exists. Are you sure to sync with it (contents will be merged)?</source>
        <translation>&quot;%1&quot; klasörü zaten var. Bu klasörle eşitlemek istediğinizden emin misiniz (içerikler birleştirilecek)?</translation>
    </message>
    <message>
        <source>Click No to sync with a new folder instead</source>
        <translation>Bunun yerine yeni bir klasörle eşitlemek için Hayır&apos;a tıklayın</translation>
    </message>
    <message>
        <source>Unable to find an alternative folder name</source>
        <translation>Başka bir klasör adı bulunamadı</translation>
    </message>
    <message>
        <source>Failed to add download task:
 %1</source>
        <translation>İndirme görevi eklenemedi:
 %1</translation>
    </message>
    <message>
        <source>Failed to get repo download information:
%1</source>
        <translation>Kitaplığın indirme bilgileri alınamadı:
%1</translation>
    </message>
</context>
<context>
    <name>EventDetailsDialog</name>
    <message>
        <source>Modification Details</source>
        <translation>Değişiklik Ayrıntıları</translation>
    </message>
</context>
<context>
    <name>EventDetailsListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>Open &amp;parent folder</source>
        <translation>Üst &amp;klasörü aç</translation>
    </message>
</context>
<context>
    <name>FileBrowserDialog</name>
    <message>
        <source>Cloud File Browser</source>
        <translation>Bulut Dosya Tarayıcısı</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Dosyalarda ara</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Dosyaları yükle</translation>
    </message>
    <message>
        <source>Upload a directory</source>
        <translation>Klasör yükle</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Klasör oluştur</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to upload files to this library</source>
        <translation>Bu kitaplığa dosya yükleme izniniz yok</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>yeniden deneyin</translation>
    </message>
    <message>
        <source>Failed to get files information&lt;br/&gt;Please %1</source>
        <translation>Dosya bilgileri alınamadı&lt;br/&gt;Lütfen %1</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Bu klasöre yükleme izniniz yok</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Klasör adı</translation>
    </message>
    <message>
        <source>Invalid folder name!</source>
        <translation>Geçersiz klasör adı!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken.</source>
        <translation>&quot;%1&quot; adı zaten kullanılıyor.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Klasör oluşturulamadı</translation>
    </message>
    <message>
        <source>Lock file failed</source>
        <translation>Dosya kilitlenemedi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Yeniden adlandırılamadı</translation>
    </message>
    <message>
        <source>Do you really want to delete folder &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; klasörünü silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Do you really want to delete file &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; dosyasını silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Do you really want to delete these items</source>
        <translation>Bu öğeleri silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation>Silinemedi</translation>
    </message>
    <message>
        <source>Share failed</source>
        <translation>Paylaşım başarısız</translation>
    </message>
    <message>
        <source>Failed to get upload link information for file &quot;%1&quot;</source>
        <translation>&quot;%1&quot; dosyası için yükleme bağlantısı bilgileri alınamadı</translation>
    </message>
    <message>
        <source>Failed to get link</source>
        <translation>Bağlantı alınamadı</translation>
    </message>
    <message>
        <source>Cannot paste files from the same folder</source>
        <translation>Dosyalar aynı klasöre yapıştırılamaz</translation>
    </message>
    <message>
        <source>Cannot paste the folder to its subfolder</source>
        <translation>Klasör kendi alt klasörüne yapıştırılamaz</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopyalama başarısız</translation>
    </message>
    <message>
        <source>Move failed</source>
        <translation>Taşıma başarısız</translation>
    </message>
    <message>
        <source>Create library failed!</source>
        <translation>Kitaplık oluşturulamadı!</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Yetkinin süresi doldu</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>İzin hatası!</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Kitaplık/klasör bulunamadı.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Dosya yok</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Dosya boyutu sınırı aşıyor</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Dosya sayısı sınırı aşıyor</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; haven&apos;t been synced</source>
        <translation>&quot;%1&quot; dosyası henüz eşitlenmedi</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: its path leads outside the library&apos;s folder</source>
        <translation>&quot;%1&quot; dosyası açılamıyor: yolu kitaplık klasörünün dışına çıkıyor</translation>
    </message>
    <message>
        <source>Failed to download file: %1</source>
        <translation>Dosya indirilemedi: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is being downloaded, please try again later</source>
        <translation>&quot;%1&quot; dosyası indiriliyor, lütfen daha sonra yeniden deneyin</translation>
    </message>
    <message>
        <source>Unable to remove file &quot;%1&quot;</source>
        <translation>&quot;%1&quot; dosyası kaldırılamıyor</translation>
    </message>
    <message>
        <source>Enter name of file to save to...</source>
        <translation>Kaydedilecek dosyanın adını girin...</translation>
    </message>
    <message>
        <source>Enter the path of the folder you want to save to...</source>
        <translation>Kaydetmek istediğiniz klasörün yolunu girin...</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file &quot;%1&quot;?</source>
        <translation>Mevcut &quot;%1&quot; dosyasının üzerine yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Select a file to upload</source>
        <translation>Yüklenecek bir dosya seçin</translation>
    </message>
    <message>
        <source>Select a directory to upload</source>
        <translation>Yüklenecek bir klasör seçin</translation>
    </message>
    <message>
        <source>File %1 already exists.&lt;br/&gt;Do you like to overwrite it?&lt;br/&gt;&lt;small&gt;(Choose No to upload using an alternative name).&lt;/small&gt;</source>
        <translation>%1 dosyası zaten var.&lt;br/&gt;Üzerine yazmak istiyor musunuz?&lt;br/&gt;&lt;small&gt;(Başka bir adla yüklemek için &quot;Hayır&quot; seçeneğini seçin.)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Select a file to update %1</source>
        <translation>%1 dosyasını güncellemek için bir dosya seçin</translation>
    </message>
    <message>
        <source>Failed to upload file %1: %2</source>
        <translation>%1 dosyası yüklenemedi: %2</translation>
    </message>
    <message>
        <source>Failed to save file &quot;%1&quot;</source>
        <translation>&quot;%1&quot; dosyası kaydedilemedi</translation>
    </message>
    <message>
        <source>Unable to upload file &quot;%1&quot; again: its local version is being replaced, please try again later</source>
        <translation>&quot;%1&quot; dosyası yeniden yüklenemiyor: yerel sürümü şu anda değiştiriliyor, lütfen daha sonra yeniden deneyin</translation>
    </message>
    <message>
        <source>Unable to create cache folder</source>
        <translation>Önbellek klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>Unable to open cache folder</source>
        <translation>Önbellek klasörü açılamıyor</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 öğe</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n öğe</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to save file &quot;%1&quot; into the client&apos;s own data folder, please choose another folder</source>
        <translation>&quot;%1&quot; dosyası istemcinin kendi veri klasörüne kaydedilemez, lütfen başka bir klasör seçin</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchModel</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Son değiştirilme</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
</context>
<context>
    <name>FileBrowserSearchView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>&amp;Klasörde göster</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Klasörde göster</translation>
    </message>
</context>
<context>
    <name>FileCache</name>
    <message>
        <source>failed to open file cache database</source>
        <translation>dosya önbelleği veritabanı açılamadı</translation>
    </message>
</context>
<context>
    <name>FinderSyncHost</name>
    <message>
        <source>No permissions to create a shared link</source>
        <translation>Paylaşım bağlantısı oluşturma izni yok</translation>
    </message>
    <message>
        <source>Failed to get shared link: %1</source>
        <translation>Paylaşım bağlantısı alınamadı: %1</translation>
    </message>
    <message>
        <source>Failed to get internal link: %1</source>
        <translation>İç bağlantı alınamadı: %1</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is locked by %2</source>
        <translation>&quot;%1&quot; dosyası %2 tarafından kilitlendi</translation>
    </message>
    <message>
        <source>Failed to get lock information for file &quot;%1&quot;</source>
        <translation>&quot;%1&quot; dosyasının kilit bilgileri alınamadı</translation>
    </message>
    <message>
        <source>Failed to get upload link for file &quot;%1&quot;: </source>
        <translation>&quot;%1&quot; dosyası için yükleme bağlantısı alınamadı: </translation>
    </message>
</context>
<context>
    <name>GetFileTask</name>
    <message>
        <source>The local copy was changed during the download and has been kept</source>
        <translation>Yerel kopya indirme sırasında değiştirildi ve korundu</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Klasörler oluşturulamadı</translation>
    </message>
    <message>
        <source>Failed to create temporary files</source>
        <translation>Geçici dosyalar oluşturulamadı</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Dosya yolunda geçersiz karakterler var</translation>
    </message>
    <message>
        <source>Failed to write file to disk</source>
        <translation>Dosya diske yazılamadı</translation>
    </message>
    <message>
        <source>Failed to remove the older version of the downloaded file</source>
        <translation>İndirilen dosyanın eski sürümü kaldırılamadı</translation>
    </message>
    <message>
        <source>Failed to move file</source>
        <translation>Dosya taşınamadı</translation>
    </message>
</context>
<context>
    <name>InitNimbrelDialog</name>
    <message>
        <source>%1 Initialization</source>
        <translation>%1 Kurulumu</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Seç...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>%1 klasörü yok</translation>
    </message>
    <message>
        <source>Failed to create the folder %1</source>
        <translation>%1 klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>Initialization is not finished. Really quit?</source>
        <translation>Kurulum tamamlanmadı. Yine de çıkılsın mı?</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Klasör seç</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Choose %1 folder</source>
        <translation>%1 klasörünü seç</translation>
    </message>
    <message>
        <source>Please choose a folder. We will create a %1 subfolder in it. When you download a library, it will be saved there by default.</source>
        <translation>Lütfen bir klasör seçin. İçinde %1 alt klasörü oluşturulacak. İndirdiğiniz kitaplıklar varsayılan olarak oraya kaydedilir.</translation>
    </message>
    <message>
        <source>Please choose a directory</source>
        <translation>Lütfen bir dizin seçin</translation>
    </message>
</context>
<context>
    <name>InitVirtualDriveDialog</name>
    <message>
        <source>Download Default Library</source>
        <translation>Varsayılan Kitaplığı İndir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Arka planda çalıştır</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>%1 organizes files by libraries.
Do you like to download your default library?</source>
        <translation>%1 dosyaları kitaplıklar halinde düzenler.
Varsayılan kitaplığınızı indirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Checking your default library...</source>
        <translation>Varsayılan kitaplığınız denetleniyor...</translation>
    </message>
    <message>
        <source>Failed to create default library:

The server version must be 2.1 or higher to support this.</source>
        <translation>Varsayılan kitaplık oluşturulamadı:

Bunun için sunucu sürümü 2.1 veya üstü gerekir.</translation>
    </message>
    <message>
        <source>Failed to get default library:
%1</source>
        <translation>Varsayılan kitaplık alınamadı:
%1</translation>
    </message>
    <message>
        <source>Creating the default library...</source>
        <translation>Varsayılan kitaplık oluşturuluyor...</translation>
    </message>
    <message>
        <source>Failed to create default library:
%1</source>
        <translation>Varsayılan kitaplık oluşturulamadı:
%1</translation>
    </message>
    <message>
        <source>Failed to download default library:
 %1</source>
        <translation>Varsayılan kitaplık indirilemedi:
 %1</translation>
    </message>
    <message>
        <source>Downloading default library...</source>
        <translation>Varsayılan kitaplık indiriliyor...</translation>
    </message>
    <message>
        <source>Failed to download default library:
%1</source>
        <translation>Varsayılan kitaplık indirilemedi:
%1</translation>
    </message>
    <message>
        <source>Error when downloading the default library: %1</source>
        <translation>Varsayılan kitaplık indirilirken hata oluştu: %1</translation>
    </message>
    <message>
        <source>The default library has been downloaded.
You can click the &quot;Open&quot; button to view it.</source>
        <translation>Varsayılan kitaplık indirildi.
Görüntülemek için &quot;Aç&quot; düğmesine tıklayın.</translation>
    </message>
</context>
<context>
    <name>LastSyncError</name>
    <message>
        <source>failed to open sync error id database</source>
        <translation>eşitleme hatası veritabanı açılamadı</translation>
    </message>
</context>
<context>
    <name>LoadMoreButton</name>
    <message>
        <source>load more</source>
        <translation>daha fazla yükle</translation>
    </message>
</context>
<context>
    <name>LocalRepo</name>
    <message>
        <source>synchronized</source>
        <translation>eşitlendi</translation>
    </message>
    <message>
        <source>indexing files</source>
        <translation>dosyalar dizinleniyor</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>eşitleme hazırlanıyor</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>indiriliyor</translation>
    </message>
    <message>
        <source>uploading</source>
        <translation>yükleniyor</translation>
    </message>
    <message>
        <source>sync merging</source>
        <translation>eşitleme birleştiriyor</translation>
    </message>
    <message>
        <source>waiting for sync</source>
        <translation>eşitleme bekleniyor</translation>
    </message>
    <message>
        <source>server not connected</source>
        <translation>sunucuya bağlı değil</translation>
    </message>
    <message>
        <source>server authenticating</source>
        <translation>sunucuda kimlik doğrulanıyor</translation>
    </message>
    <message>
        <source>auto sync is turned off</source>
        <translation>otomatik eşitleme kapalı</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>bilinmeyen hata</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>bilinmiyor</translation>
    </message>
</context>
<context>
    <name>LogDirUploader</name>
    <message>
        <source>Upload log files failed</source>
        <translation>Günlük dosyaları yüklenemedi</translation>
    </message>
    <message>
        <source>Upload log files</source>
        <translation>Günlük dosyalarını yükle</translation>
    </message>
    <message>
        <source>Successfully uploaded log files</source>
        <translation>Günlük dosyaları yüklendi</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Yetkinin süresi doldu</translation>
    </message>
    <message>
        <source>Library/Folder not found.</source>
        <translation>Kitaplık/klasör bulunamadı.</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>İzin hatası!</translation>
    </message>
    <message>
        <source>Upload log files failed :%1</source>
        <translation>Günlük dosyaları yüklenemedi: %1</translation>
    </message>
</context>
<context>
    <name>LogUploadProgressDialog</name>
    <message>
        <source>Compressing</source>
        <translation>Sıkıştırılıyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Hesap ekle</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Örneğin: %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>veya %1</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Otomatik oturum açma</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Bilgisayar adı:</translation>
    </message>
    <message>
        <source>e.g. Jim&apos;s laptop</source>
        <translation>örn. Ali&apos;nin dizüstü bilgisayarı</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>Email / Username:</source>
        <translation>E-posta / Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Single Sign On</source>
        <translation>Çoklu Oturum Açma</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Yeniden oturum aç</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Lütfen sunucu adresini girin</translation>
    </message>
    <message>
        <source>%1 is not a valid server address</source>
        <translation>%1 geçerli bir sunucu adresi değil</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Lütfen kullanıcı adını girin</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Lütfen parolayı girin</translation>
    </message>
    <message>
        <source>Please enter the computer name</source>
        <translation>Lütfen bilgisayar adını girin</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Oturum açılıyor...</translation>
    </message>
    <message>
        <source>Network Error:
 %1</source>
        <translation>Ağ hatası:
 %1</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Sunucu İç Hatası</translation>
    </message>
    <message>
        <source>Logging in too frequently, please wait a minute</source>
        <translation>Çok sık oturum açma denemesi, lütfen bir dakika bekleyin</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>E-posta veya parola yanlış</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Oturum açılamadı</translation>
    </message>
    <message>
        <source>Failed to login: %1</source>
        <translation>Oturum açılamadı: %1</translation>
    </message>
    <message>
        <source>%1 Server Address</source>
        <translation>%1 Sunucu Adresi</translation>
    </message>
    <message>
        <source>Server address must not be empty</source>
        <translation>Sunucu adresi boş olamaz</translation>
    </message>
    <message>
        <source>%1 is not a valid server address. It has to start with &apos;https://&apos;</source>
        <translation>%1 geçerli bir sunucu adresi değil. &apos;https://&apos; ile başlamalıdır</translation>
    </message>
    <message>
        <source>Failed to get server info. Please check the server address.</source>
        <translation>Sunucu bilgileri alınamadı. Lütfen sunucu adresini denetleyin.</translation>
    </message>
    <message>
        <source>Failed to get client sso link.</source>
        <translation>İstemci SSO bağlantısı alınamadı.</translation>
    </message>
    <message>
        <source>SSO login failed.</source>
        <translation>SSO ile oturum açılamadı.</translation>
    </message>
    <message>
        <source>Failed to get client sso status.</source>
        <translation>İstemci SSO durumu alınamadı.</translation>
    </message>
</context>
<context>
    <name>LogoutView</name>
    <message>
        <source>You are logout. Please </source>
        <translation>Oturumunuz kapatıldı. Lütfen </translation>
    </message>
    <message>
        <source>login</source>
        <translation>oturum açın</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Hesap ekle</translation>
    </message>
</context>
<context>
    <name>MessagePoller</name>
    <message>
        <source>Failed to sync file %1
File is locked by other application. This file will be updated when you close the application.</source>
        <translation>%1 dosyası eşitlenemedi
Dosya başka bir uygulama tarafından kilitlendi. Uygulamayı kapattığınızda dosya güncellenecek.</translation>
    </message>
    <message>
        <source>Failed to sync folder %1
Some file in this folder is locked by other application. This folder will be updated when you close the application.</source>
        <translation>%1 klasörü eşitlenemedi
Bu klasördeki bir dosya başka bir uygulama tarafından kilitlendi. Uygulamayı kapattığınızda klasör güncellenecek.</translation>
    </message>
    <message>
        <source>Failed to sync file %1
File is locked by another user. Update to this file is not uploaded.</source>
        <translation>%1 dosyası eşitlenemedi
Dosya başka bir kullanıcı tarafından kilitlendi. Bu dosyadaki değişiklikler yüklenmez.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path contains invalid characters. It is not synced to this computer.</source>
        <translation>%1 eşitlenemedi
Dosya yolu geçersiz karakterler içeriyor. Bu bilgisayara eşitlenmez.</translation>
    </message>
    <message>
        <source>Failed to index file %1
Please check file permission and disk space.</source>
        <translation>%1 dosyası dizinlenemedi
Lütfen dosya izinlerini ve disk alanını denetleyin.</translation>
    </message>
    <message>
        <source>Failed to sync %1
File path is ended with space or period and cannot be created on Windows.</source>
        <translation>%1 eşitlenemedi
Dosya yolu boşluk veya nokta ile bitiyor ve Windows&apos;ta oluşturulamaz.</translation>
    </message>
    <message>
        <source>Update to file %1 is denied by folder permission setting.</source>
        <translation>%1 dosyasındaki değişiklik klasör izin ayarı tarafından reddedildi.</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings %1.</source>
        <translation>Eşitleme yalnızca bulut izin ayarları tarafından reddedildi: %1.</translation>
    </message>
    <message>
        <source>Updates in read-only library %1 will not be uploaded.</source>
        <translation>Salt okunur %1 kitaplığındaki değişiklikler yüklenmeyecek.</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File %1 is saved as conflict file</source>
        <translation>Dosyada eş zamanlı değişiklik. %1 dosyası çakışma dosyası olarak kaydedildi</translation>
    </message>
    <message>
        <source>Folder %1 is moved to nimbrel-recycle-bin folder since it contains not-yet uploaded files.</source>
        <translation>%1 klasörü henüz yüklenmemiş dosyalar içerdiğinden nimbrel-recycle-bin klasörüne taşındı.</translation>
    </message>
    <message>
        <source>The file path %1 contains symbols that are not supported by the Windows system.</source>
        <translation>%1 dosya yolu Windows&apos;un desteklemediği simgeler içeriyor.</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Kitaplıkta çok fazla dosya olduğundan eşitlenemiyor.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Dosyaları silmek için onay bekleniyor</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Dosya sayısı sınırı ayarı nedeniyle bu kitaplığa dosya yüklenemiyor.</translation>
    </message>
    <message>
        <source>Failed to download file %1. Please check disk space or folder permissions</source>
        <translation>%1 dosyası indirilemedi. Lütfen disk alanını veya klasör izinlerini denetleyin</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Yol, mevcut bir dosya veya klasörden yalnızca büyük/küçük harf bakımından farklı. İndirilmeyecek</translation>
    </message>
    <message>
        <source>Folder for library %1 is removed or moved. The library is unsynced.</source>
        <translation>%1 kitaplığının klasörü kaldırıldı veya taşındı. Kitaplığın eşitlemesi kaldırıldı.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is synchronized</source>
        <translation>&quot;%1&quot; eşitlendi</translation>
    </message>
    <message>
        <source>Files uploaded to &quot;%1&quot;</source>
        <translation>Dosyalar &quot;%1&quot; içine yüklendi</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; and %2 more files.</source>
        <translation>&quot;%1&quot; ve %2 dosya daha silindi.</translation>
    </message>
    <message>
        <source>Do you want to delete files in library &quot;%1&quot; ?</source>
        <translation>&quot;%1&quot; kitaplığındaki dosyaları silmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>NimbrelApiClient</name>
    <message>
        <source>&lt;b&gt;Warning:&lt;/b&gt; The ssl certificate of this server is not trusted, proceed anyway?</source>
        <translation>&lt;b&gt;Uyarı:&lt;/b&gt; Bu sunucunun SSL sertifikasına güvenilmiyor. Yine de devam edilsin mi?</translation>
    </message>
    <message>
        <source>The server did not finish its answer in time</source>
        <translation>Sunucu yanıtını zamanında tamamlamadı</translation>
    </message>
</context>
<context>
    <name>NimbrelApplet</name>
    <message>
        <source>Failed to initialize log: %s</source>
        <translation>Günlük başlatılamadı: %s</translation>
    </message>
    <message>
        <source>failed to access %1</source>
        <translation>%1 erişilemedi</translation>
    </message>
    <message>
        <source>incorrect client id</source>
        <translation>istemci kimliği yanlış</translation>
    </message>
    <message>
        <source>failed to read %1</source>
        <translation>%1 okunamadı</translation>
    </message>
    <message>
        <source>failed to save client id</source>
        <translation>istemci kimliği kaydedilemedi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>NimbrelLinkDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
    <message>
        <source>%1 Internal Link</source>
        <translation>%1 İç Bağlantısı</translation>
    </message>
    <message>
        <source>%1 Internal Link:</source>
        <translation>%1 İç Bağlantısı:</translation>
    </message>
    <message>
        <source>%1 Desktop Access Link:</source>
        <translation>%1 Masaüstü Erişim Bağlantısı:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>NimbrelRpcClient</name>
    <message>
        <source>internal error: failed to connect to daemon</source>
        <translation>iç hata: hizmete bağlanılamadı</translation>
    </message>
    <message>
        <source>uploading file list</source>
        <translation>dosya listesi yükleniyor</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>NimbrelTrayIcon</name>
    <message>
        <source>Disable auto sync</source>
        <translation>Otomatik eşitlemeyi kapat</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Otomatik eşitlemeyi aç</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Ana pencereyi göster</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Open %1 &amp;folder</source>
        <translation>%1 &amp;klasörünü aç</translation>
    </message>
    <message>
        <source>open %1 folder</source>
        <translation>%1 klasörünü aç</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>&amp;Günlük klasörünü aç</translation>
    </message>
    <message>
        <source>open %1 log folder</source>
        <translation>%1 günlük klasörünü aç</translation>
    </message>
    <message>
        <source>Show file sync errors</source>
        <translation>Dosya eşitleme hatalarını göster</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Uygulama hakkında bilgileri göster</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>Çevrimiçi &amp;yardım</translation>
    </message>
    <message>
        <source>open %1 online help</source>
        <translation>%1 çevrimiçi yardımını aç</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>auto sync is disabled</source>
        <translation>otomatik eşitleme kapalı</translation>
    </message>
    <message>
        <source>some servers not connected</source>
        <translation>bazı sunuculara bağlı değil</translation>
    </message>
    <message>
        <source>have some sync error</source>
        <translation>eşitleme hataları var</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
</context>
<context>
    <name>PrivateShareDialog</name>
    <message>
        <source>Share To:</source>
        <translation>Paylaşılan:</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>Permission:</source>
        <translation>İzin:</translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Okuma-Yazma</translation>
    </message>
    <message>
        <source>Read-Only</source>
        <translation>Salt Okunur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Share %1</source>
        <translation>%1 paylaş</translation>
    </message>
    <message>
        <source>Enter the group name</source>
        <translation>Grup adını girin</translation>
    </message>
    <message>
        <source>Enter user name or email address</source>
        <translation>Kullanıcı adı veya e-posta adresi girin</translation>
    </message>
    <message>
        <source>Failed to get your groups and contacts information</source>
        <translation>Gruplarınızın ve kişilerinizin bilgileri alınamadı</translation>
    </message>
    <message>
        <source>Failed to get share information of the folder</source>
        <translation>Klasörün paylaşım bilgileri alınamadı</translation>
    </message>
    <message>
        <source>Please enter the group name</source>
        <translation>Lütfen grup adını girin</translation>
    </message>
    <message>
        <source>Please enter the username</source>
        <translation>Lütfen kullanıcı adını girin</translation>
    </message>
    <message>
        <source>No such group &quot;%1&quot;</source>
        <translation>&quot;%1&quot; adında bir grup yok</translation>
    </message>
    <message>
        <source>Already shared to group %1</source>
        <translation>%1 grubuyla zaten paylaşıldı</translation>
    </message>
    <message>
        <source>Already shared to user %1</source>
        <translation>%1 kullanıcısıyla zaten paylaşıldı</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Önceki işlem hâlâ sürüyor</translation>
    </message>
    <message>
        <source>Share Operation Failed: %1</source>
        <translation>Paylaşım işlemi başarısız: %1</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Güncellendi</translation>
    </message>
    <message>
        <source>Removed successfully</source>
        <translation>Kaldırıldı</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <source>locked by %1</source>
        <translation>%1 tarafından kilitlendi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Son değiştirilme</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Değiştiren</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Client is already running</source>
        <translation>%1 İstemcisi zaten çalışıyor</translation>
    </message>
    <message>
        <source>Network Error: %1</source>
        <translation>Ağ hatası: %1</translation>
    </message>
    <message>
        <source>The storage quota has been used up</source>
        <translation>Depolama kotası doldu</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>İzin reddedildi</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Sunucu Hatası</translation>
    </message>
    <message>
        <source>SSL Error</source>
        <translation>SSL Hatası</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Eklendi</translation>
    </message>
    <message>
        <source>Added or modified</source>
        <translation>Eklendi veya değiştirildi</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Silindi</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Kaldırıldı</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Değiştirildi</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Yeniden adlandırıldı</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Taşındı</translation>
    </message>
    <message>
        <source>Added directory</source>
        <translation>Dizin eklendi</translation>
    </message>
    <message>
        <source>Removed directory</source>
        <translation>Dizin kaldırıldı</translation>
    </message>
    <message>
        <source>Renamed directory</source>
        <translation>Dizin yeniden adlandırıldı</translation>
    </message>
    <message>
        <source>Moved directory</source>
        <translation>Dizin taşındı</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ve %1 tane daha</translation>
    </message>
    <message>
        <source>files</source>
        <translation>dosya</translation>
    </message>
    <message>
        <source>directories</source>
        <translation>dizin</translation>
    </message>
    <message>
        <source>Reverted library to status at</source>
        <translation>Kitaplık şu andaki durumuna döndürüldü:</translation>
    </message>
    <message>
        <source>Reverted file &quot;%1&quot; to status at %2.</source>
        <translation>&quot;%1&quot; dosyası %2 tarihindeki durumuna döndürüldü.</translation>
    </message>
    <message>
        <source>Recovered deleted directory</source>
        <translation>Silinen dizin kurtarıldı</translation>
    </message>
    <message>
        <source>Changed library name or description</source>
        <translation>Kitaplık adı veya açıklaması değiştirildi</translation>
    </message>
    <message>
        <source>Auto merge by %1 system</source>
        <translation>%1 sistemi tarafından otomatik birleştirme</translation>
    </message>
    <message>
        <source>Created library</source>
        <translation>Kitaplık oluşturuldu</translation>
    </message>
    <message>
        <source>Renamed library</source>
        <translation>Kitaplık yeniden adlandırıldı</translation>
    </message>
    <message>
        <source>Deleted library</source>
        <translation>Kitaplık silindi</translation>
    </message>
    <message>
        <source>Restored library</source>
        <translation>Kitaplık geri yüklendi</translation>
    </message>
    <message>
        <source>Removed items older than days %1 from trash</source>
        <translation>Çöp kutusundan %1 günden eski öğeler kaldırıldı</translation>
    </message>
    <message>
        <source>Removed all items from trash</source>
        <translation>Çöp kutusundaki tüm öğeler kaldırıldı</translation>
    </message>
    <message>
        <source>Published draft</source>
        <translation>Taslak yayımlandı</translation>
    </message>
    <message>
        <source>Created draft</source>
        <translation>Taslak oluşturuldu</translation>
    </message>
    <message>
        <source>Created file</source>
        <translation>Dosya oluşturuldu</translation>
    </message>
    <message>
        <source>Renamed file</source>
        <translation>Dosya yeniden adlandırıldı</translation>
    </message>
    <message>
        <source>Deleted draft</source>
        <translation>Taslak silindi</translation>
    </message>
    <message>
        <source>Deleted file</source>
        <translation>Dosya silindi</translation>
    </message>
    <message>
        <source>Restored file</source>
        <translation>Dosya geri yüklendi</translation>
    </message>
    <message>
        <source>Moved file</source>
        <translation>Dosya taşındı</translation>
    </message>
    <message>
        <source>Updated file</source>
        <translation>Dosya güncellendi</translation>
    </message>
    <message>
        <source>Created folder</source>
        <translation>Klasör oluşturuldu</translation>
    </message>
    <message>
        <source>Renamed folder</source>
        <translation>Klasör yeniden adlandırıldı</translation>
    </message>
    <message>
        <source>Deleted folder</source>
        <translation>Klasör silindi</translation>
    </message>
    <message>
        <source>Restored folder</source>
        <translation>Klasör geri yüklendi</translation>
    </message>
    <message>
        <source>Moved folder</source>
        <translation>Klasör taşındı</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF Belgesi</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Resim Dosyası</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Metin Belgesi</translation>
    </message>
    <message>
        <source>Audio File</source>
        <translation>Ses Dosyası</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Video Dosyası</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word Belgesi</translation>
    </message>
    <message>
        <source>PowerPoint Document</source>
        <translation>PowerPoint Belgesi</translation>
    </message>
    <message>
        <source>Excel Document</source>
        <translation>Excel Belgesi</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Belge</translation>
    </message>
    <message>
        <source>Readonly Folder</source>
        <translation>Salt Okunur Klasör</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>File is locked by another application</source>
        <translation>Dosya başka bir uygulama tarafından kilitlendi</translation>
    </message>
    <message>
        <source>Folder is locked by another application</source>
        <translation>Klasör başka bir uygulama tarafından kilitlendi</translation>
    </message>
    <message>
        <source>File is locked by another user</source>
        <translation>Dosya başka bir kullanıcı tarafından kilitlendi</translation>
    </message>
    <message>
        <source>Path is invalid</source>
        <translation>Yol geçersiz</translation>
    </message>
    <message>
        <source>Error when indexing</source>
        <translation>Dizinleme sırasında hata</translation>
    </message>
    <message>
        <source>Path ends with space or period character</source>
        <translation>Yol boşluk veya nokta karakteriyle bitiyor</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;</source>
        <translation>Yol &apos;|&apos; veya &apos;:&apos; gibi geçersiz karakterler içeriyor</translation>
    </message>
    <message>
        <source>Update to file denied by folder permission setting</source>
        <translation>Dosyadaki değişiklik klasör izin ayarı tarafından reddedildi</translation>
    </message>
    <message>
        <source>Syncing is denied by cloud-only permission settings</source>
        <translation>Eşitleme yalnızca bulut izin ayarları tarafından reddedildi</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder</source>
        <translation>Yazılamayan bir kitaplıkta veya klasörde dosya oluşturuldu ya da güncellendi</translation>
    </message>
    <message>
        <source>Permission denied on server</source>
        <translation>Sunucuda izin reddedildi</translation>
    </message>
    <message>
        <source>Do not have write permission to the library</source>
        <translation>Kitaplığa yazma izniniz yok</translation>
    </message>
    <message>
        <source>Storage quota full</source>
        <translation>Depolama kotası dolu</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Ağ hatası</translation>
    </message>
    <message>
        <source>Cannot resolve proxy address</source>
        <translation>Vekil sunucu adresi çözümlenemiyor</translation>
    </message>
    <message>
        <source>Cannot resolve server address</source>
        <translation>Sunucu adresi çözümlenemiyor</translation>
    </message>
    <message>
        <source>Cannot connect to server</source>
        <translation>Sunucuya bağlanılamıyor</translation>
    </message>
    <message>
        <source>Failed to establish secure connection. Please check server SSL certificate</source>
        <translation>Güvenli bağlantı kurulamadı. Lütfen sunucunun SSL sertifikasını denetleyin</translation>
    </message>
    <message>
        <source>Data transfer was interrupted. Please check network or firewall</source>
        <translation>Veri aktarımı kesildi. Lütfen ağı veya güvenlik duvarını denetleyin</translation>
    </message>
    <message>
        <source>Data transfer timed out. Please check network or firewall</source>
        <translation>Veri aktarımı zaman aşımına uğradı. Lütfen ağı veya güvenlik duvarını denetleyin</translation>
    </message>
    <message>
        <source>Unhandled http redirect from server. Please check server cofiguration</source>
        <translation>Sunucudan gelen HTTP yönlendirmesi işlenemedi. Lütfen sunucu yapılandırmasını denetleyin</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Sunucu hatası</translation>
    </message>
    <message>
        <source>Internal data corrupt on the client. Please try to resync the library</source>
        <translation>İstemcideki iç veriler bozuk. Lütfen kitaplığı yeniden eşitlemeyi deneyin</translation>
    </message>
    <message>
        <source>Failed to write data on the client. Please check disk space or folder permissions</source>
        <translation>İstemciye veri yazılamadı. Lütfen disk alanını veya klasör izinlerini denetleyin</translation>
    </message>
    <message>
        <source>Library deleted on server</source>
        <translation>Kitaplık sunucuda silindi</translation>
    </message>
    <message>
        <source>Library damaged on server</source>
        <translation>Kitaplık sunucuda bozuk</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Yeterli bellek yok</translation>
    </message>
    <message>
        <source>Concurrent updates to file. File is saved as conflict file</source>
        <translation>Dosyada eş zamanlı değişiklik. Dosya çakışma dosyası olarak kaydedildi</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.</source>
        <translation>Henüz yüklenmemiş dosyalar içerebilecek bir klasör nimbrel-recycle-bin klasörüne taşındı.</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system</source>
        <translation>Dosya yolu Windows&apos;un desteklemediği simgeler içeriyor</translation>
    </message>
    <message>
        <source>Library cannot be synced since it has too many files.</source>
        <translation>Kitaplıkta çok fazla dosya olduğundan eşitlenemiyor.</translation>
    </message>
    <message>
        <source>Waiting for confirmation to delete files</source>
        <translation>Dosyaları silmek için onay bekleniyor</translation>
    </message>
    <message>
        <source>Files cannot be uploaded to this library due to file number limit settings.</source>
        <translation>Dosya sayısı sınırı ayarı nedeniyle bu kitaplığa dosya yüklenemiyor.</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions</source>
        <translation>Dosya indirilemedi. Lütfen disk alanını veya klasör izinlerini denetleyin</translation>
    </message>
    <message>
        <source>Failed to upload file blocks. Please check network or firewall</source>
        <translation>Dosya blokları yüklenemedi. Lütfen ağı veya güvenlik duvarını denetleyin</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded</source>
        <translation>Yol, mevcut bir dosya veya klasörden yalnızca büyük/küçük harf bakımından farklı. İndirilmeyecek</translation>
    </message>
    <message>
        <source>Syncing is stopped by logout. Please re-sync the library if needed</source>
        <translation>Eşitleme, oturum kapatıldığı için durdu. Gerekirse kitaplığı yeniden eşitleyin</translation>
    </message>
    <message>
        <source>Encryption key is corrupted. Please create a new library and upload files again</source>
        <translation>Şifreleme anahtarı bozuk. Lütfen yeni bir kitaplık oluşturup dosyaları yeniden yükleyin</translation>
    </message>
    <message>
        <source>Failed to monitor local folder changes. Please check Linux inotify limits or ignore rules</source>
        <translation>Yerel klasör değişiklikleri izlenemedi. Lütfen Linux inotify sınırlarını veya yoksayma kurallarını denetleyin</translation>
    </message>
    <message>
        <source>File is locked by another application. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Dosya başka bir uygulama tarafından kilitlendi. Ayrıntılar için sağ tıklayıp &quot;Eşitleme hatalarını göster&quot;i seçin</translation>
    </message>
    <message>
        <source>Error when indexing. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Dizinleme sırasında hata. Ayrıntılar için sağ tıklayıp &quot;Eşitleme hatalarını göster&quot;i seçin</translation>
    </message>
    <message>
        <source>Path ends with space or period character. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Yol boşluk veya nokta karakteriyle bitiyor. Ayrıntılar için sağ tıklayıp &quot;Eşitleme hatalarını göster&quot;i seçin</translation>
    </message>
    <message>
        <source>Path contains invalid characters like &apos;|&apos; or &apos;:&apos;. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Yol &apos;|&apos; veya &apos;:&apos; gibi geçersiz karakterler içeriyor. Ayrıntılar için sağ tıklayıp &quot;Eşitleme hatalarını göster&quot;i seçin</translation>
    </message>
    <message>
        <source>Created or updated a file in a non-writable library or folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Yazılamayan bir kitaplıkta veya klasörde dosya oluşturuldu ya da güncellendi. Ayrıntılar için sağ tıklayıp &quot;Eşitleme hatalarını göster&quot;i seçin</translation>
    </message>
    <message>
        <source>A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Henüz yüklenmemiş dosyalar içerebilecek bir klasör nimbrel-recycle-bin klasörüne taşındı. Ayrıntılar için sağ tıklayıp &quot;Eşitleme hatalarını göster&quot;i seçin</translation>
    </message>
    <message>
        <source>The file path contains symbols that are not supported by the Windows system. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Dosya yolu Windows&apos;un desteklemediği simgeler içeriyor. Ayrıntılar için sağ tıklayıp &quot;Eşitleme hatalarını göster&quot;i seçin</translation>
    </message>
    <message>
        <source>Failed to download file. Please check disk space or folder permissions. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Dosya indirilemedi. Lütfen disk alanını veya klasör izinlerini denetleyin. Ayrıntılar için sağ tıklayıp &quot;Eşitleme hatalarını göster&quot;i seçin</translation>
    </message>
    <message>
        <source>Path has character case conflict with existing file or folder. Will not be downloaded. Right click and choose &quot;Show sync errors&quot; to find details</source>
        <translation>Yol, mevcut bir dosya veya klasörden yalnızca büyük/küçük harf bakımından farklı. İndirilmeyecek. Ayrıntılar için sağ tıklayıp &quot;Eşitleme hatalarını göster&quot;i seçin</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Az önce</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>1 gün önce</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 dakika önce</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 saat önce</translation>
    </message>
    <message>
        <source>The uploaded file exceeds the size limit</source>
        <translation>Yüklenen dosya boyut sınırını aşıyor</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Sunucu İç Hatası</translation>
    </message>
    <message>
        <source>task cancelled</source>
        <translation>görev iptal edildi</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Bağlantı kapandı</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>İşlem iptal edildi</translation>
    </message>
    <message>
        <source>Invalid characters in file path</source>
        <translation>Dosya yolunda geçersiz karakterler var</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>bekliyor</translation>
    </message>
    <message>
        <source>path or repo_id invalid.</source>
        <translation>yol veya kitaplık kimliği geçersiz.</translation>
    </message>
    <message>
        <source>no permissions to create an upload link</source>
        <translation>yükleme bağlantısı oluşturma izni yok</translation>
    </message>
    <message>
        <source>no permissions to create an internal link</source>
        <translation>iç bağlantı oluşturma izni yok</translation>
    </message>
    <message>
        <source>the file or folder or library could not be found.</source>
        <translation>dosya, klasör veya kitaplık bulunamadı.</translation>
    </message>
    <message>
        <source>internal Server Error</source>
        <translation>sunucu iç hatası</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>bilinmeyen hata</translation>
    </message>
    <message>
        <source>copy failed</source>
        <translation>kopyalama başarısız</translation>
    </message>
    <message>
        <source>Authorization expired</source>
        <translation>Yetkinin süresi doldu</translation>
    </message>
    <message>
        <source>Permission Error!</source>
        <translation>İzin hatası!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Dosya yok</translation>
    </message>
    <message>
        <source>File size exceeds limit</source>
        <translation>Dosya boyutu sınırı aşıyor</translation>
    </message>
    <message>
        <source>Number of file exceeds limit</source>
        <translation>Dosya sayısı sınırı aşıyor</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
failed to upload.</source>
        <translation>&quot;%1&quot; dosyası
yüklenemedi.</translation>
    </message>
    <message>
        <source>The file is locked by %1, please try again later</source>
        <translation>Dosya %1 tarafından kilitlendi, lütfen daha sonra yeniden deneyin</translation>
    </message>
    <message>
        <source>Upload Failure: %1</source>
        <translation>Yükleme başarısız: %1</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Yükleme başarılı</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
uploaded successfully.</source>
        <translation>&quot;%1&quot; dosyası
başarıyla yüklendi.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>%1 için yeni ad</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n dakika önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n saat önce</numerusform>
        </translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
will be uploaded once you log in again.</source>
        <translation>&quot;%1&quot; dosyası
yeniden oturum açtığınızda yüklenecek.</translation>
    </message>
    <message>
        <source>Local copy kept</source>
        <translation>Yerel kopya saklandı</translation>
    </message>
    <message>
        <source>An earlier local copy of &quot;%1&quot; was kept as &quot;%2&quot; in the local cache folder</source>
        <translation>&quot;%1&quot; dosyasının önceki yerel kopyası, yerel önbellek klasöründe &quot;%2&quot; olarak saklandı</translation>
    </message>
    <message>
        <source>Account removed</source>
        <translation>Hesap kaldırıldı</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
was not uploaded: its account was removed. The changed file stays in the local cache folder.</source>
        <translation>&quot;%1&quot; dosyası
yüklenmedi: hesabı kaldırıldı. Değiştirilen dosya yerel önbellek klasöründe kalır.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Pending</source>
        <translation>Bekliyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndirme</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Yükleme</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 indiriliyor</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 yükleniyor</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Failed to upload file &quot;%1&quot;, do you want to retry?</source>
        <translation>&quot;%1&quot; dosyası yüklenemedi. Yeniden denemek ister misiniz?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
</context>
<context>
    <name>QTableView</name>
    <message>
        <source>Retry Upload</source>
        <translation>Yüklemeyi yeniden dene</translation>
    </message>
    <message>
        <source>Delete Local Version</source>
        <translation>Yerel sürümü sil</translation>
    </message>
    <message>
        <source>Local Version Save As...</source>
        <translation>Yerel sürümü farklı kaydet...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Farklı kaydet...</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Download Link</source>
        <translation>%1 indirme bağlantısı &amp;oluştur</translation>
    </message>
    <message>
        <source>&amp;Generate %1 Upload Link</source>
        <translation>%1 yükleme bağlantısı &amp;oluştur</translation>
    </message>
    <message>
        <source>G&amp;enerate %1 Internal Link</source>
        <translation>%1 &amp;iç bağlantısı oluştur</translation>
    </message>
    <message>
        <source>Share to User</source>
        <translation>Kullanıcıyla paylaş</translation>
    </message>
    <message>
        <source>Share to Group</source>
        <translation>Grupla paylaş</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Kopy&amp;ala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Yapıştır</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>Ki&amp;litle</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Ye&amp;niden adlandır</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Canc&amp;el Download</source>
        <translation>İndirmeyi i&amp;ptal et</translation>
    </message>
    <message>
        <source>&amp;Sync this folder</source>
        <translation>Bu klasörü &amp;eşitle</translation>
    </message>
    <message>
        <source>Open Local Cache Folder</source>
        <translation>Yerel önbellek klasörünü aç</translation>
    </message>
    <message>
        <source>This feature is available in pro version only
</source>
        <translation>Bu özellik yalnızca pro sürümde kullanılabilir
</translation>
    </message>
    <message>
        <source>Un&amp;lock</source>
        <translation>Kili&amp;di aç</translation>
    </message>
    <message>
        <source>&amp;Save As To...</source>
        <translation>&amp;Farklı konuma kaydet...</translation>
    </message>
    <message>
        <source>Unable to remove readonly files</source>
        <translation>Salt okunur dosyalar kaldırılamıyor</translation>
    </message>
    <message>
        <source>Unable to cut readonly files</source>
        <translation>Salt okunur dosyalar kesilemiyor</translation>
    </message>
</context>
<context>
    <name>ReliablePostFileTask</name>
    <message>
        <source>File does not exist</source>
        <translation>Dosya yok</translation>
    </message>
</context>
<context>
    <name>RepoDetailDialog</name>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Sahibi:</translation>
    </message>
    <message>
        <source>Last Modified:</source>
        <translation>Son Değiştirme:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>Local Path:</source>
        <translation>Yerel Yol:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Sync Interval:</source>
        <translation>Eşitleme Aralığı:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Library &quot;%1&quot;</source>
        <translation>&quot;%1&quot; kitaplığı</translation>
    </message>
    <message>
        <source>This library is not downloaded yet</source>
        <translation>Bu kitaplık henüz indirilmedi</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Hata: </translation>
    </message>
    <message>
        <source>%1 kB/s</source>
        <translation>%1 kB/sn</translation>
    </message>
    <message>
        <source>every second</source>
        <translation>her saniye</translation>
    </message>
    <message numerus="yes">
        <source>every %n seconds</source>
        <translation>
            <numerusform>her %n saniyede</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepoService</name>
    <message>
        <source>Unable to open file &quot;%1&quot; from nonexistent library &quot;%2&quot;</source>
        <translation>Var olmayan &quot;%2&quot; kitaplığındaki &quot;%1&quot; dosyası açılamıyor</translation>
    </message>
</context>
<context>
    <name>RepoTreeModel</name>
    <message>
        <source>Recently Updated</source>
        <translation>Son Güncellenenler</translation>
    </message>
    <message>
        <source>My Libraries</source>
        <translation>Kitaplıklarım</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Benimle paylaşılanlar</translation>
    </message>
    <message>
        <source>Shared with all</source>
        <translation>Herkesle paylaşılanlar</translation>
    </message>
    <message>
        <source>Shared with groups</source>
        <translation>Gruplarla paylaşılanlar</translation>
    </message>
    <message>
        <source>Synced Libraries</source>
        <translation>Eşitlenen Kitaplıklar</translation>
    </message>
    <message>
        <source>sync initializing</source>
        <translation>eşitleme hazırlanıyor</translation>
    </message>
</context>
<context>
    <name>RepoTreeView</name>
    <message>
        <source>Show &amp;details</source>
        <translation>&amp;Ayrıntıları göster</translation>
    </message>
    <message>
        <source>Show details of this library</source>
        <translation>Bu kitaplığın ayrıntılarını göster</translation>
    </message>
    <message>
        <source>&amp;Sync this library</source>
        <translation>Bu kitaplığı &amp;eşitle</translation>
    </message>
    <message>
        <source>Sync this library</source>
        <translation>Bu kitaplığı eşitle</translation>
    </message>
    <message>
        <source>Sync &amp;now</source>
        <translation>&amp;Şimdi eşitle</translation>
    </message>
    <message>
        <source>Sync this library immediately</source>
        <translation>Bu kitaplığı hemen eşitle</translation>
    </message>
    <message>
        <source>&amp;Cancel download</source>
        <translation>İndirmeyi &amp;iptal et</translation>
    </message>
    <message>
        <source>Cancel download of this library</source>
        <translation>Bu kitaplığın indirilmesini iptal et</translation>
    </message>
    <message>
        <source>&amp;Open local folder</source>
        <translation>&amp;Yerel klasörü aç</translation>
    </message>
    <message>
        <source>open local folder</source>
        <translation>yerel klasörü aç</translation>
    </message>
    <message>
        <source>&amp;Unsync</source>
        <translation>Eşitlemeyi &amp;kaldır</translation>
    </message>
    <message>
        <source>unsync this library</source>
        <translation>bu kitaplığın eşitlemesini kaldır</translation>
    </message>
    <message>
        <source>Enable auto sync</source>
        <translation>Otomatik eşitlemeyi aç</translation>
    </message>
    <message>
        <source>&amp;View on cloud</source>
        <translation>&amp;Bulutta görüntüle</translation>
    </message>
    <message>
        <source>view this library on talvon</source>
        <translation>bu kitaplığı talvon&apos;da görüntüle</translation>
    </message>
    <message>
        <source>Share to user</source>
        <translation>Kullanıcıyla paylaş</translation>
    </message>
    <message>
        <source>Share this library to a user</source>
        <translation>Bu kitaplığı bir kullanıcıyla paylaş</translation>
    </message>
    <message>
        <source>Share to group</source>
        <translation>Grupla paylaş</translation>
    </message>
    <message>
        <source>Share this library to a group</source>
        <translation>Bu kitaplığı bir grupla paylaş</translation>
    </message>
    <message>
        <source>&amp;Open cloud file browser</source>
        <translation>Bulut dosya &amp;tarayıcısında aç</translation>
    </message>
    <message>
        <source>open this library in embedded Cloud File Browser</source>
        <translation>bu kitaplığı yerleşik bulut dosya tarayıcısında aç</translation>
    </message>
    <message>
        <source>&amp;Leave share</source>
        <translation>Paylaşım&amp;dan ayrıl</translation>
    </message>
    <message>
        <source>leave share</source>
        <translation>paylaşımdan ayrıl</translation>
    </message>
    <message>
        <source>&amp;Resync this library</source>
        <translation>Bu kitaplığı yeniden eşit&amp;le</translation>
    </message>
    <message>
        <source>unsync and resync this library</source>
        <translation>bu kitaplığın eşitlemesini kaldırıp yeniden eşitle</translation>
    </message>
    <message>
        <source>Set sync &amp;Interval</source>
        <translation>Eşitleme aralığı&amp;nı ayarla</translation>
    </message>
    <message>
        <source>set sync interval for this library</source>
        <translation>bu kitaplığın eşitleme aralığını ayarla</translation>
    </message>
    <message>
        <source>Show sync errors</source>
        <translation>Eşitleme hatalarını göster</translation>
    </message>
    <message>
        <source>Discard sync errors</source>
        <translation>Eşitleme hatalarını temizle</translation>
    </message>
    <message>
        <source>Ignore sync errors from this library</source>
        <translation>Bu kitaplıktaki eşitleme hatalarını yoksay</translation>
    </message>
    <message>
        <source>Disable auto sync</source>
        <translation>Otomatik eşitlemeyi kapat</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the share &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; paylaşımından ayrılmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Leaving share failed</source>
        <translation>Paylaşımdan ayrılınamadı</translation>
    </message>
    <message>
        <source>Are you sure to unsync the library &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; kitaplığının eşitlemesini kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Failed to unsync library &quot;%1&quot;</source>
        <translation>&quot;%1&quot; kitaplığının eşitlemesi kaldırılamadı</translation>
    </message>
    <message>
        <source>Failed to cancel this task:

 %1</source>
        <translation>Bu görev iptal edilemedi:

 %1</translation>
    </message>
    <message>
        <source>The download has been canceled</source>
        <translation>İndirme iptal edildi</translation>
    </message>
    <message>
        <source>Are you sure to resync the library &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; kitaplığını yeniden eşitlemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Sync Interval (In seconds):</source>
        <translation>Eşitleme aralığı (saniye):</translation>
    </message>
    <message>
        <source>Set Sync Interval For Library &quot;%1&quot;</source>
        <translation>&quot;%1&quot; kitaplığı için eşitleme aralığını ayarla</translation>
    </message>
    <message>
        <source>You do not have permission to upload to this folder</source>
        <translation>Bu klasöre yükleme izniniz yok</translation>
    </message>
    <message>
        <source>Unable to overwrite file &quot;%1&quot; with itself</source>
        <translation>&quot;%1&quot; dosyasının üzerine kendisi yazılamaz</translation>
    </message>
    <message>
        <source>Are you sure to overwrite the file &quot;%1&quot;</source>
        <translation>&quot;%1&quot; dosyasının üzerine yazmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Failed to upload file: %1</source>
        <translation>Dosya yüklenemedi: %1</translation>
    </message>
    <message>
        <source>Unable to delete file &quot;%1&quot;</source>
        <translation>&quot;%1&quot; dosyası silinemiyor</translation>
    </message>
    <message>
        <source>Recently Updated</source>
        <translation>Son Güncellenenler</translation>
    </message>
</context>
<context>
    <name>ReposTab</name>
    <message>
        <source>retry</source>
        <translation>yeniden deneyin</translation>
    </message>
    <message>
        <source>Failed to get libraries information&lt;br/&gt;Please %1</source>
        <translation>Kitaplık bilgileri alınamadı&lt;br/&gt;Lütfen %1</translation>
    </message>
    <message>
        <source>Search libraries</source>
        <translation>Kitaplıklarda ara</translation>
    </message>
</context>
<context>
    <name>SearchResultListView</name>
    <message>
        <source>&amp;Show in folder</source>
        <translation>&amp;Klasörde göster</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Klasörde göster</translation>
    </message>
</context>
<context>
    <name>SearchTab</name>
    <message>
        <source>Search files</source>
        <translation>Dosyalarda ara</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>yeniden deneyin</translation>
    </message>
    <message>
        <source>Failed to search&lt;br/&gt;Please %1</source>
        <translation>Arama başarısız&lt;br/&gt;Lütfen %1</translation>
    </message>
</context>
<context>
    <name>ServerStatusDialog</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Servers connection status</source>
        <translation>Sunucuların bağlantı durumu</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>bağlı</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>bağlı değil</translation>
    </message>
</context>
<context>
    <name>SetRepoPasswordDialog</name>
    <message>
        <source>Please provide the library password</source>
        <translation>Lütfen kitaplık parolasını girin</translation>
    </message>
    <message>
        <source>Provide the password for library %1</source>
        <translation>%1 kitaplığının parolasını girin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>Lütfen parolayı girin</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Parola yanlış</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Hide main window when started</source>
        <translation>Başlangıçta ana pencereyi gizle</translation>
    </message>
    <message>
        <source>Notify when libraries are synchronized</source>
        <translation>Kitaplıklar eşitlendiğinde bildir</translation>
    </message>
    <message>
        <source>Enable sync temporary files of MSOffice/Libreoffice</source>
        <translation>MS Office/LibreOffice geçici dosyalarını eşitle</translation>
    </message>
    <message>
        <source>Auto start %1 after login</source>
        <translation>Oturum açtıktan sonra %1 uygulamasını otomatik başlat</translation>
    </message>
    <message>
        <source>Hide %1 Icon from the dock</source>
        <translation>%1 simgesini Dock&apos;ta gizle</translation>
    </message>
    <message>
        <source>Enable FinderSync Extension</source>
        <translation>FinderSync uzantısını etkinleştir</translation>
    </message>
    <message>
        <source>Hide Windows incompatibility paths Message</source>
        <translation>Windows ile uyumsuz yol iletisini gizle</translation>
    </message>
    <message>
        <source>Don&apos;t sync symbolic links</source>
        <translation>Sembolik bağlantıları eşitleme</translation>
    </message>
    <message>
        <source>Download speed limit (KB/s):</source>
        <translation>İndirme hızı sınırı (KB/sn):</translation>
    </message>
    <message>
        <source>Upload speed limit (KB/s):</source>
        <translation>Yükleme hızı sınırı (KB/sn):</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library</source>
        <translation>Kitaplığın eşitlemesini otomatik kaldırma</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when its local directory is removed or unaccessible for other reasons.</source>
        <translation>Yerel dizini kaldırıldığında veya başka nedenlerle erişilemez olduğunda kitaplığın eşitlemesini otomatik olarak kaldırma.</translation>
    </message>
    <message>
        <source>Do not unsync a library when not found on server</source>
        <translation>Sunucuda bulunmayan kitaplığın eşitlemesini kaldırma</translation>
    </message>
    <message>
        <source>Do not automatically unsync a library when it&apos;s not found on server</source>
        <translation>Kitaplık sunucuda bulunamadığında eşitlemesini otomatik olarak kaldırma</translation>
    </message>
    <message>
        <source>Do not verify server certificate in HTTPS syncing</source>
        <translation>HTTPS eşitlemesinde sunucu sertifikasını doğrulama</translation>
    </message>
    <message>
        <source>Confirm before deleting files more than</source>
        <translation>Şu sayıdan fazla dosya silinmeden önce onay iste</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Language (need restart)</source>
        <translation>Dil (yeniden başlatma gerekir)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Vekil Sunucu Türü:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Ana Makine:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı Noktası:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Vekil sunucu parola gerektiriyor</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>-- System --</source>
        <translation>-- Sistem --</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP Vekil Sunucusu</translation>
    </message>
    <message>
        <source>Socks5 Proxy</source>
        <translation>SOCKS5 Vekil Sunucusu</translation>
    </message>
    <message>
        <source>System Proxy</source>
        <translation>Sistem Vekil Sunucusu</translation>
    </message>
    <message>
        <source>The proxy host address can&apos;t be empty</source>
        <translation>Vekil sunucu adresi boş olamaz</translation>
    </message>
    <message>
        <source>The proxy port is incorrect</source>
        <translation>Vekil sunucu bağlantı noktası yanlış</translation>
    </message>
    <message>
        <source>Proxy username can&apos;t be empty</source>
        <translation>Vekil sunucu kullanıcı adı boş olamaz</translation>
    </message>
    <message>
        <source>Proxy password can&apos;t be empty</source>
        <translation>Vekil sunucu parolası boş olamaz</translation>
    </message>
    <message>
        <source>You have changed languange. Restart to apply it?</source>
        <translation>Dili değiştirdiniz. Uygulamak için yeniden başlatılsın mı?</translation>
    </message>
</context>
<context>
    <name>SharedItemDelegate</name>
    <message>
        <source>Read Write</source>
        <translation>Okuma Yazma</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Salt Okunur</translation>
    </message>
    <message>
        <source>Remove Share</source>
        <translation>Paylaşımı Kaldır</translation>
    </message>
</context>
<context>
    <name>SharedItemsTableModel</name>
    <message>
        <source>Read Only</source>
        <translation>Salt Okunur</translation>
    </message>
    <message>
        <source>Read Write</source>
        <translation>Okuma Yazma</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Düzenlemek için tıklayın</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Oluşturan: %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>İzin</translation>
    </message>
    <message>
        <source>The previous operation is still in progres</source>
        <translation>Önceki işlem hâlâ sürüyor</translation>
    </message>
</context>
<context>
    <name>SharedLinkDialog</name>
    <message>
        <source>Share Link</source>
        <translation>Paylaşım Bağlantısı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Parolayı göster</translation>
    </message>
    <message>
        <source>Expire days</source>
        <translation>Geçerlilik (gün)</translation>
    </message>
    <message>
        <source>Share link:</source>
        <translation>Paylaşım bağlantısı:</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Doğrudan İndirme</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
    <message>
        <source>Generate link</source>
        <translation>Bağlantı oluştur</translation>
    </message>
    <message>
        <source>Failed to generate share link: %1</source>
        <translation>Paylaşım bağlantısı oluşturulamadı: %1</translation>
    </message>
</context>
<context>
    <name>ShibLoginDialog</name>
    <message>
        <source>Single Sign On</source>
        <translation>Çoklu Oturum Açma</translation>
    </message>
</context>
<context>
    <name>SslConfirmDialog</name>
    <message>
        <source>Untrusted Connection</source>
        <translation>Güvenilmeyen Bağlantı</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Seçimimi hatırla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>%1 uses an invalid security certificate. The connection may be insecure. Do you want to continue?</source>
        <translation>%1 geçersiz bir güvenlik sertifikası kullanıyor. Bağlantı güvenli olmayabilir. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Current RSA key fingerprint is %1</source>
        <translation>Geçerli RSA anahtarı parmak izi: %1</translation>
    </message>
    <message>
        <source>Previous RSA key fingerprint is %1</source>
        <translation>Önceki RSA anahtarı parmak izi: %1</translation>
    </message>
</context>
<context>
    <name>StarredFilesListView</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>Open this file</source>
        <translation>Bu dosyayı aç</translation>
    </message>
    <message>
        <source>view on &amp;Web</source>
        <translation>&amp;Web&apos;de görüntüle</translation>
    </message>
    <message>
        <source>view this file on website</source>
        <translation>bu dosyayı web sitesinde görüntüle</translation>
    </message>
</context>
<context>
    <name>StarredFilesTab</name>
    <message>
        <source>retry</source>
        <translation>yeniden deneyin</translation>
    </message>
    <message>
        <source>Failed to get starred files information&lt;br/&gt;Please %1</source>
        <translation>Yıldızlı dosya bilgileri alınamadı&lt;br/&gt;Lütfen %1</translation>
    </message>
    <message>
        <source>You have no starred files yet.</source>
        <translation>Henüz yıldızlı dosyanız yok.</translation>
    </message>
</context>
<context>
    <name>SyncErrorsDialog</name>
    <message>
        <source>File Sync Errors</source>
        <translation>Dosya Eşitleme Hataları</translation>
    </message>
    <message>
        <source>No sync errors.</source>
        <translation>Eşitleme hatası yok.</translation>
    </message>
    <message>
        <source>Descriptions for sync errors</source>
        <translation>Eşitleme hatalarının açıklamaları</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableModel</name>
    <message>
        <source>Double click to open the library</source>
        <translation>Kitaplığı açmak için çift tıklayın</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Kitaplık</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
</context>
<context>
    <name>SyncErrorsTableView</name>
    <message>
        <source>delete</source>
        <translation>sil</translation>
    </message>
    <message>
        <source>Delete file sync error failed</source>
        <translation>Dosya eşitleme hatası silinemedi</translation>
    </message>
</context>
<context>
    <name>TwoFactorDialog</name>
    <message>
        <source>Two Factor Authentication</source>
        <translation>İki Adımlı Doğrulama</translation>
    </message>
    <message>
        <source>Enter the two factor authentication token</source>
        <translation>İki adımlı doğrulama kodunu girin</translation>
    </message>
    <message>
        <source>Remember this device</source>
        <translation>Bu cihazı hatırla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Please enter the two factor authentication token</source>
        <translation>Lütfen iki adımlı doğrulama kodunu girin</translation>
    </message>
</context>
<context>
    <name>UninstallHelperDialog</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 Kaldır</translation>
    </message>
    <message>
        <source>Do you want to remove the %1 account information?</source>
        <translation>%1 hesap bilgilerini kaldırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Removing account information...</source>
        <translation>Hesap bilgileri kaldırılıyor...</translation>
    </message>
</context>
<context>
    <name>UploadLinkDialog</name>
    <message>
        <source>Upload Link</source>
        <translation>Yükleme Bağlantısı</translation>
    </message>
    <message>
        <source>Upload link:</source>
        <translation>Yükleme bağlantısı:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
</TS>
