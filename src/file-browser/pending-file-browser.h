// The file browser's services as far as the client's core uses them before
// the file browser is written. GUI thread only.
#pragma once

#include "account-manager.h"
#include "account.h"
#include "configurator.h"
#include "file-browser/data-manager.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/file-cache.h"
#include "file-browser/progress-dialog.h"
#include "file-browser/tasks.h"
#include "file-browser/transfer-manager.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "server-api/api-error.h"
#include "server-api/file-browser-requests.h"
#include "server-api/nimb-dirent.h"
#include "server-api/server-repo.h"
#include "utils/paths.h"

#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// Stand-in until the file browser window lands: relays the data manager's
// listing answers for one library only; the other operations it will relay
// do not exist yet.
class DataManagerNotify : public QObject
{
    Q_OBJECT
public:
    explicit DataManagerNotify(const QString &repo_id)
        : data_mgr_(nimbApplet->dataManager()), repo_id_(repo_id)
    {
        connect(data_mgr_, &DataManager::getDirentsSuccess, this,
                &DataManagerNotify::onGetDirentsSuccess);
        connect(data_mgr_, &DataManager::getDirentsFailed, this,
                &DataManagerNotify::onGetDirentsFailed);
    }

Q_SIGNALS:
    // The listed folder comes last, so a window tells its own folder's
    // answer from another's.
    void getDirentsSuccess(bool readonly, const QList<NimbDirent> &dirents, const QString &path);
    void getDirentsFailed(const ApiError &error, const QString &path);

private Q_SLOTS:
    void onGetDirentsSuccess(bool readonly, const QList<NimbDirent> &dirents,
                             const QString &repo_id, const QString &path)
    {
        if (repo_id == repo_id_)
            Q_EMIT getDirentsSuccess(readonly, dirents, path);
    }
    void onGetDirentsFailed(const ApiError &error, const QString &repo_id, const QString &path)
    {
        if (repo_id == repo_id_)
            Q_EMIT getDirentsFailed(error, path);
    }

private:
    DataManager *data_mgr_;
    QString repo_id_;
};

// What the stand-in below was asked to close, oldest first, so
// tests can see the order of an account's logout.
inline QStringList &pendingFileBrowserCalls()
{
    static QStringList calls;
    return calls;
}

// Stand-in until the file browser lands: opens no window; each request is
// kept as (library id, folder) so that the caller's choice can be seen.
// With no window open there is none of an account to close.
class FileBrowserManager
{
public:
    static FileBrowserManager *getInstance() { return processInstance<FileBrowserManager>(); }
    void openOrActivateDialog(const Account &account, const ServerRepo &repo, const QString &path)
    {
        Q_UNUSED(account);
        requests_.append(repo.id + " " + path);
    }
    const QStringList &requests() const { return requests_; }
    void closeAllDialogByAccount(const Account &account)
    {
        pendingFileBrowserCalls() << "closeAllDialogByAccount " + account.username;
    }

private:
    QStringList requests_;
};

// Stand-in until the cloud file browser window lands: holds what its file
// table and search results read of it (account, library, folder shown and
// whether it is read-only) and the paste clipboard all windows share; it
// lists nothing, and the commands the table and the search view call on it
// are only recorded in calls(), oldest first.
class FileBrowserDialog : public QDialog
{
    Q_OBJECT
public:
    FileBrowserDialog(const Account &account, const ServerRepo &repo, const QString &path,
                      QWidget *parent = nullptr)
        : QDialog(parent), account_(account), repo_(repo), current_path_(path),
          current_readonly_(repo.readonly)
    {
    }

    const Account &account() const { return account_; }
    const ServerRepo &repo() const { return repo_; }
    const QString &currentPath() const { return current_path_; }
    bool currentReadOnly() const { return current_readonly_; }
    // What a listing of the folder would set.
    void setCurrentReadOnly(bool readonly) { current_readonly_ = readonly; }

    void enterPath(const QString &path)
    {
        current_path_ = path;
        calls_ << "enterPath " + path;
    }
    bool hasFilesToBePasted() const { return !file_names_to_be_pasted_.isEmpty(); }
    void setFilesToBePasted(bool is_copy, const QMap<QString, int> &names)
    {
        is_copyed_when_pasted_ = is_copy;
        dir_path_to_be_pasted_from_ = current_path_;
        file_names_to_be_pasted_ = names;
        repo_id_to_be_pasted_from_ = repo_.id;
        account_to_be_pasted_from_ = account_;
    }
    void onGetDirentReupload(const NimbDirent &dirent) { calls_ << "reupload " + dirent.name; }
    void onOpenLocalCacheFolder() { calls_ << "openLocalCacheFolder"; }
    const QStringList &calls() const { return calls_; }

    void done(int r) override
    {
        Q_EMIT aboutToClose();
        QDialog::done(r);
    }

    // The paste clipboard of every window.
    static inline bool is_copyed_when_pasted_ = false;
    static inline QString dir_path_to_be_pasted_from_;
    static inline QMap<QString, int> file_names_to_be_pasted_;
    static inline QString repo_id_to_be_pasted_from_;
    static inline Account account_to_be_pasted_from_;

Q_SIGNALS:
    void aboutToClose();

private:
    Account account_;
    ServerRepo repo_;
    QString current_path_;
    bool current_readonly_;
    QStringList calls_;
};
