// Opens one file of a library that is not synced here: lists its folder on
// the server for the file's current id, opens a cached copy that is still
// good, or else downloads it into the file cache with a progress dialog
// (asking for the library password when the server wants it) and opens it.
// Its creator's parent object owns it. GUI thread only; the progress and
// password dialogs run nested event loops.
//
// Its boxes stand over the main window. One listing; the first entry of the
// exact name is taken: a folder goes to RepoService::openFolder, a file to the
// cache check, else a download task with the progress dialog, and the password
// dialog and a new attempt on 400 in an encrypted library. A helper made
// without a parent frees itself when done. Texts are in the empty (global)
// translation context. The file browser's parts it uses (transfer manager and
// tasks, progress dialog, browser manager) are the real ones; an opened file
// is reported to the image-file work-around (mac-image-files-work-around.h).
#pragma once

#include "account.h"
#include "server-api/api-error.h"
#include "server-api/nimb-dirent.h"
#include "server-api/server-repo.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class GetDirentsRequest;
class QWidget;

class FileDownloadHelper : public QObject
{
    Q_OBJECT
public:
    // `path` is the file's path inside the library, taken in its normal form
    // (normalizedLibraryPath), under which the file cache and the transfers
    // know it; `parent` (may be null) owns the helper and parents its
    // progress and password dialogs. Its message boxes stand over the main
    // window.
    FileDownloadHelper(const Account &account, const ServerRepo &repo, const QString &path,
                       QWidget *parent);
    ~FileDownloadHelper() override;

    // Sends the listing of the file's folder; nothing while one exists.
    void start();

    // Opens a local file or folder in its default program, else reveals it;
    // a warning box when it is missing or nothing could show it.
    static void openFile(const QString &path);

private Q_SLOTS:
    void onGetDirentsSuccess(bool current_readonly, const QList<NimbDirent> &dirents);
    void onGetDirentsFailure(const ApiError &error);

private:
    void downloadFile(const QString &file_id);

    Account account_;
    ServerRepo repo_;
    QString path_;
    QString file_name_;
    QPointer<QWidget> parent_;
    GetDirentsRequest *req_ = nullptr;
};
