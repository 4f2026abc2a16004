#include "finder-sync/finder-sync-host.h"

#include "daemon-manager.h"
#include "nimbrel-applet.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"

namespace
{

std::unique_ptr<NimbrelRpcClient> connectedRpcClient()
{
    std::unique_ptr<NimbrelRpcClient> rpc = nimbApplet->newRpcClient();
    rpc->connectDaemon(false);
    return rpc;
}

} // namespace

FinderSyncCore::FinderSyncCore(std::unique_ptr<NimbrelRpcClient> rpc) : rpc_(std::move(rpc)) {}

FinderSyncCore::~FinderSyncCore() = default;

void FinderSyncCore::updateWatchSetLocked()
{
    if (!rpc_ || rpc_->listLocalRepos(&watch_set_) < 0) {
        qWarning("[FinderSync] update watch set failed");
        watch_set_.clear();
        return;
    }
    // The library list already carries each library's account.
    for (LocalRepo &repo : watch_set_)
        rpc_->getSyncStatus(repo);
}

void FinderSyncCore::updateWatchSet()
{
    std::lock_guard<std::mutex> lock(mutex_);
    updateWatchSetLocked();
}

QByteArray FinderSyncCore::getWatchSet(int header_size, int max_entries)
{
    updateWatchSet();
    std::lock_guard<std::mutex> lock(mutex_);
    return finderSyncWatchSetRecords(watch_set_, header_size, max_entries);
}

PathStatus FinderSyncCore::getFileStatus(const QByteArray &request)
{
    const QString repo_id = finderSyncRequestRepoId(request);
    QString path;
    if (!finderSyncRequestPath(request, &path)) {
        qWarning("[FinderSync] invalid path %s", path.toUtf8().constData());
        return PATH_STATUS_NONE;
    }
    bool is_folder = path.endsWith(QLatin1Char('/'));
    if (is_folder)
        path.chop(1);
    std::lock_guard<std::mutex> lock(mutex_);
    QString word;
    if (!rpc_ || rpc_->getRepoFileStatus(repo_id, path, is_folder, &word) < 0)
        return PATH_STATUS_NONE;
    return finderSyncPathStatusFromWord(word);
}

void FinderSyncCore::replaceRpcClient(std::unique_ptr<NimbrelRpcClient> rpc)
{
    std::unique_ptr<NimbrelRpcClient> old;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        old = std::move(rpc_);
        rpc_ = std::move(rpc);
    }
}

FinderSyncHost::FinderSyncHost(QObject *parent)
    : QObject(parent), core_(std::make_shared<FinderSyncCore>(connectedRpcClient()))
{
    connect(nimbApplet->daemonManager(), &DaemonManager::daemonRestarted, this,
            &FinderSyncHost::onDaemonRestarted);
}

FinderSyncHost::~FinderSyncHost() = default;

void FinderSyncHost::onDaemonRestarted()
{
    qDebug("reviving rpc client when daemon is restarted");
    core_->replaceRpcClient(connectedRpcClient());
}

void FinderSyncHost::updateWatchSet()
{
    core_->updateWatchSet();
}
