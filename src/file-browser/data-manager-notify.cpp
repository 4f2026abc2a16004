/*
 * Narrows the application-wide data manager's signals to one library. Every object hears every
 * result, compares the library id that came with it to its own, and either emits its own signal or
 * drops the result. No request is started or remembered here, so a result is relayed whichever
 * part of the program asked for it, and two objects for the same library both relay it.
 */
#include "data-manager-notify.h"

#include "file-browser/data-manager.h"
#include "nimbrel-applet.h"

// The data manager is fetched once, here, so the applet and its data manager must exist before the
// first object is made.
DataManagerNotify::DataManagerNotify(const QString &repo_id)
    : data_mgr_(nimbApplet->dataManager()), repo_id_(repo_id)
{
    // With this object as receiver, Qt drops the connections when it is destroyed, so no
    // disconnect is needed.
    connect(data_mgr_, &DataManager::getDirentsSuccess, this,
            &DataManagerNotify::onGetDirentsSuccess);
    connect(data_mgr_, &DataManager::getDirentsFailed, this,
            &DataManagerNotify::onGetDirentsFailed);
    connect(data_mgr_, &DataManager::createDirectorySuccess, this,
            &DataManagerNotify::onDirectoryCreateSuccess);
    connect(data_mgr_, &DataManager::lockFileSuccess, this, &DataManagerNotify::onFileLockSuccess);
    connect(data_mgr_, &DataManager::renameDirentSuccess, this,
            &DataManagerNotify::onDirentRenameSuccess);
    connect(data_mgr_, &DataManager::removeDirentSuccess, this,
            &DataManagerNotify::onDirentRemoveSuccess);
    connect(data_mgr_, &DataManager::removeDirentsSuccess, this,
            &DataManagerNotify::onDirentsRemoveSuccess);
    connect(data_mgr_, &DataManager::sigShareDirentSuccess, this,
            &DataManagerNotify::onDirentShareSuccess);
    connect(data_mgr_, &DataManager::createSubrepoSuccess, this,
            &DataManagerNotify::onCreateSubrepoSuccess);
    connect(data_mgr_, &DataManager::copyDirentsSuccess, this,
            &DataManagerNotify::onDirentsCopySuccess);
    connect(data_mgr_, &DataManager::moveDirentsSuccess, this,
            &DataManagerNotify::onDirentsMoveSuccess);
}

// The library id is left out of the relayed signal, as it can only be this object's own; the path
// stays, so that a listener can tell which folder the listing belongs to.
void DataManagerNotify::onGetDirentsSuccess(bool readonly, const QList<NimbDirent> &dirents,
                                            const QString &repo_id, const QString &path)
{
    if (repo_id == repo_id_)
        Q_EMIT getDirentsSuccess(readonly, dirents, path);
}

// Of the failures, only that of a listing is relayed; a listener waiting for the end of another
// operation hears only of its success.
void DataManagerNotify::onGetDirentsFailed(const ApiError &error, const QString &repo_id,
                                           const QString &path)
{
    if (repo_id == repo_id_)
        Q_EMIT getDirentsFailed(error, path);
}

void DataManagerNotify::onDirectoryCreateSuccess(const QString &path, const QString &repo_id)
{
    if (repo_id == repo_id_)
        Q_EMIT createDirectorySuccess(path);
}

void DataManagerNotify::onFileLockSuccess(const QString &path, bool lock, const QString &repo_id)
{
    if (repo_id == repo_id_)
        Q_EMIT lockFileSuccess(path, lock);
}

void DataManagerNotify::onDirentRenameSuccess(const QString &path, const QString &new_name,
                                              const QString &repo_id)
{
    if (repo_id == repo_id_)
        Q_EMIT renameDirentSuccess(path, new_name);
}

void DataManagerNotify::onDirentRemoveSuccess(const QString &path, const QString &repo_id)
{
    if (repo_id == repo_id_)
        Q_EMIT removeDirentSuccess(path);
}

// A removal of several entries arrives as one signal with the parent folder and the list of names,
// not as one signal per entry.
void DataManagerNotify::onDirentsRemoveSuccess(const QString &parent_path, const QStringList &names,
                                               const QString &repo_id)
{
    if (repo_id == repo_id_)
        Q_EMIT removeDirentsSuccess(parent_path, names);
}

// Unlike the other relays, this one passes the library id on along with the link and path.
void DataManagerNotify::onDirentShareSuccess(const QString &link, const QString &repo_id,
                                             const QString &path)
{
    if (repo_id == repo_id_)
        Q_EMIT shareDirentSuccess(link, repo_id, path);
}

// The id compared is the separate argument, not one read from the repo object, which is passed on
// unexamined.
void DataManagerNotify::onCreateSubrepoSuccess(const ServerRepo &repo, const QString &repo_id)
{
    if (repo_id == repo_id_)
        Q_EMIT createSubrepoSuccess(repo);
}

// The match is on the destination: for a copy from library A to library B, the object for B emits
// and the one for A stays silent.
void DataManagerNotify::onDirentsCopySuccess(const QString &dst_repo_id)
{
    if (dst_repo_id == repo_id_)
        Q_EMIT copyDirentsSuccess();
}

// As with a copy, only the destination's object emits, so a view of the source library learns
// nothing here of the entries that left it.
void DataManagerNotify::onDirentsMoveSuccess(const QString &dst_repo_id)
{
    if (dst_repo_id == repo_id_)
        Q_EMIT moveDirentsSuccess();
}
