// The data manager's answers for one library: a browser window or the root
// permission check listens here instead of to the data manager itself, and
// hears nothing of other libraries. The failures of file operations name no
// library, so they are not relayed; listeners take those from the data
// manager. GUI thread only.
#pragma once

#include "server-api/api-error.h"
#include "server-api/nimb-dirent.h"
#include "server-api/server-repo.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class DataManager;

class DataManagerNotify : public QObject
{
    Q_OBJECT
public:
    // Bound to `repo_id` (compared exactly) on the application's data manager.
    explicit DataManagerNotify(const QString &repo_id);

Q_SIGNALS:
    // The listed folder comes last, so a listener can tell an answer for its
    // own folder from one for another; a listener may ignore it.
    void getDirentsSuccess(bool readonly, const QList<NimbDirent> &dirents, const QString &path);
    void getDirentsFailed(const ApiError &error, const QString &path);
    void createDirectorySuccess(const QString &path);
    void lockFileSuccess(const QString &path, bool lock);
    void renameDirentSuccess(const QString &path, const QString &new_name);
    void removeDirentSuccess(const QString &path);
    void removeDirentsSuccess(const QString &parent_path, const QStringList &names);
    void shareDirentSuccess(const QString &link, const QString &repo_id, const QString &path);
    void createSubrepoSuccess(const ServerRepo &repo);
    // Copies and moves count for the library they went into.
    void copyDirentsSuccess();
    void moveDirentsSuccess();

private Q_SLOTS:
    void onGetDirentsSuccess(bool readonly, const QList<NimbDirent> &dirents,
                             const QString &repo_id, const QString &path);
    void onGetDirentsFailed(const ApiError &error, const QString &repo_id, const QString &path);
    void onDirectoryCreateSuccess(const QString &path, const QString &repo_id);
    void onFileLockSuccess(const QString &path, bool lock, const QString &repo_id);
    void onDirentRenameSuccess(const QString &path, const QString &new_name,
                               const QString &repo_id);
    void onDirentRemoveSuccess(const QString &path, const QString &repo_id);
    void onDirentsRemoveSuccess(const QString &parent_path, const QStringList &names,
                                const QString &repo_id);
    void onDirentShareSuccess(const QString &link, const QString &repo_id, const QString &path);
    void onCreateSubrepoSuccess(const ServerRepo &repo, const QString &repo_id);
    void onDirentsCopySuccess(const QString &dst_repo_id);
    void onDirentsMoveSuccess(const QString &dst_repo_id);

private:
    DataManager *data_mgr_;
    QString repo_id_;
};
