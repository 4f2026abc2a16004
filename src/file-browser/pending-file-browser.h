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
#include <QList>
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
