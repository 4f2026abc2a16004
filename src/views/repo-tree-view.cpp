/*
 * Runs the user's side of the libraries tree: it turns the selected row into enabled or disabled
 * actions, carries the actions out through the daemon or the server, takes dropped files and
 * remembers which categories are open. updateRepoActions is the hub: it stores the selected
 * library in selected_repo and the daemon's record in the actions, and the action slots read these
 * later instead of asking the row again. Several slots that change the daemon's state call it
 * again so that the actions follow. A dropped file goes to a worker thread or an upload task,
 * whose result comes back to a slot of the view.
 */
#include "views/repo-tree-view.h"

#include "account-info-service.h"
#include "account-manager.h"
#include "daemon-manager.h"
#include "desktop-glue.h"
#include "dialogs/check-repo-root-dir-perm-dialog.h"
#include "dialogs/download-repo-dialog.h"
#include "dialogs/set-repo-password-dialog.h"
#include "file-browser/file-browser-manager.h"
#include "file-browser/progress-dialog.h"
#include "file-browser/tasks.h"
#include "last-sync-error.h"
#include "modal.h"
#include "nimbrel-applet.h"
#include "repo-service.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/api-error.h"
#include "server-api/share-requests.h"
#include "settings-manager.h"
#include "text-utils.h"
#include "views/private-share-dialog.h"

#include "views/repo-detail-dialog.h"
#include "views/repo-item-delegate.h"
#include "views/repo-item.h"
#include "views/repo-tree-model.h"
#include "views/sync-errors-dialog.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QRunnable>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QToolTip>
#include <QUrl>

#include <cstdio>
#include <memory>

// The library the actions work on, copied from the row by updateRepoActions. It is a copy, so it
// stays usable when a rebuild of the tree deletes the row. An empty selection does not clear it:
// it then still holds the library selected last, and the disabled actions keep it from being used.
ServerRepo selected_repo;

namespace
{

const char kSettingsGroup[] = "RepoTreeView";
const char kExpandedCategoriesKey[] = "expandedCategories";
const char kSyncIntervalProperty[] = "sync-interval";
// The edge band of a library row, in pixels, where a drag does not target
// the row.
const int kDropEdge = 3;

std::shared_ptr<NimbrelRpcClient> rpcClient()
{
    return nimbApplet ? nimbApplet->rpcClient() : nullptr;
}

Account currentAccount()
{
    return nimbApplet && nimbApplet->accountManager()
               ? nimbApplet->accountManager()->currentAccount()
               : Account();
}

RepoItem *repoItemOf(QStandardItem *item)
{
    return item && item->type() == REPO_ITEM_TYPE ? static_cast<RepoItem *>(item) : nullptr;
}

RepoCategoryItem *categoryOf(QStandardItem *item)
{
    return item && item->type() == REPO_CATEGORY_ITEM_TYPE ? static_cast<RepoCategoryItem *>(item)
                                                           : nullptr;
}

// The server version from which its pages are opened through a login token.
constexpr unsigned kLoginTokenVersion = (4u << 20) + (2u << 10);

// Packs a version into one number so that versions compare with a plain "<". Version 4.1.9 gives
// 4194304 + 1024 + 9 = 4195337, which is below 4196352, the number for 4.2.0. The order holds
// while the minor and patch numbers stay below 1024; a larger one would carry into the next part.
unsigned versionNumber(const ServerInfo &info)
{
    return (unsigned(info.majorVersion) << 20) + (unsigned(info.minorVersion) << 10) +
           unsigned(info.patchVersion);
}

// Copies a dropped file into a synced library's folder. The copy is written
// under a unique name ending in "~", which the daemon never syncs, and only
// a complete copy is renamed over the target: a failed copy neither loses
// the file it was to replace nor hands the daemon half a file to upload.
class FileCopyHelper : public QRunnable
{
public:
    FileCopyHelper(const QString &source, const QString &target, RepoTreeView *view)
        : source_(source), target_(target), view_(view)
    {
        // The thread pool deletes the job after run() returns, so whoever starts it must not keep
        // or delete the pointer. For the same reason run() hands copies to the queued report and
        // not a reference to its own members.
        setAutoDelete(true);
    }

    void run() override
    {
        const Result result = copyIntoPlace();
        if (result == Result::Done)
            return;
        // The view may be gone by the time the report arrives (a copy still
        // running at quit): the application object outlives it and checks.
        const QString name = QFileInfo(target_).fileName();
        // run() is on a pool thread, and widgets may be touched on the GUI thread only. Queuing
        // the report to the application object moves it there, which is also where the view is
        // destroyed, so the test of the QPointer and the call after it cannot be split by the
        // view's deletion. The slots are called by name: renaming one of them compiles but breaks
        // the report at run time.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [view = view_, result, name] {
                if (!view)
                    return;
                if (result == Result::CopyFailed)
                    QMetaObject::invokeMethod(view, "copyFileFailed");
                else
                    QMetaObject::invokeMethod(view, "replaceFileFailed", Q_ARG(QString, name));
            },
            Qt::QueuedConnection);
    }

private:
    enum class Result { Done, CopyFailed, ReplaceFailed };

    Result copyIntoPlace()
    {
        QFile in(source_);
        if (!in.open(QIODevice::ReadOnly)) {
            qWarning("failed to open %s to copy it", qPrintable(source_));
            return Result::CopyFailed;
        }
        const QFileInfo target(target_);
        // Beside the target, so that the rename stays in one file system.
        QTemporaryFile copy(target.dir().filePath(target.fileName() + ".XXXXXX~"));
        if (!copy.open()) {
            qWarning("failed to create a copy of %s: %s", qPrintable(source_),
                     qPrintable(copy.errorString()));
            return Result::CopyFailed;
        }
        QByteArray buffer(64 * 1024, Qt::Uninitialized);
        // Copies in blocks of 64 KiB, so memory use does not grow with the file. A negative count
        // is a read error and 0 is the end of the file; they must be told apart, or a failed read
        // would pass for a complete copy. A write shorter than the block counts as a failure.
        for (;;) {
            const qint64 n = in.read(buffer.data(), buffer.size());
            if (n < 0) {
                qWarning("failed to read %s: %s", qPrintable(source_),
                         qPrintable(in.errorString()));
                return Result::CopyFailed;
            }
            if (n == 0)
                break;
            if (copy.write(buffer.constData(), n) != n) {
                qWarning("failed to write %s: %s", qPrintable(copy.fileName()),
                         qPrintable(copy.errorString()));
                return Result::CopyFailed;
            }
        }
        // Part of the data may still sit in Qt's buffer after the last write() succeeded. Flushing
        // it here brings a late error, such as a full disk, to light while the old target is still
        // untouched.
        if (!copy.flush()) {
            qWarning("failed to write %s: %s", qPrintable(copy.fileName()),
                     qPrintable(copy.errorString()));
            return Result::CopyFailed;
        }
        // A temporary file is created readable and writable by its owner alone. Taking over the
        // source's permissions keeps the copy from ending up more closed than the file that was
        // dropped.
        copy.setPermissions(in.permissions());
        copy.close();
        // QFile::rename refuses to replace an existing file, so the C function is used; on POSIX
        // systems it swaps the target in one step, and a reader sees either the old file or the
        // complete new one. It works on the encoded file names, as the file system expects them.
        if (std::rename(QFile::encodeName(copy.fileName()).constData(),
                        QFile::encodeName(target_).constData()) != 0) {
            qWarning("failed to move the copy over %s", qPrintable(target_));
            return Result::ReplaceFailed;
        }
        // The file now belongs to the library under the target's name, so the automatic removal is
        // switched off. This must not come earlier, since a failed rename still needs it.
        copy.setAutoRemove(false);
        return Result::Done;
    }

    QString source_;
    QString target_;
    QPointer<RepoTreeView> view_;
};

} // namespace

RepoTreeView::RepoTreeView(QWidget *parent) : QTreeView(parent)
{
    qRegisterMetaType<LocalRepo>("LocalRepo");

    header()->hide();
    createActions();
    setIndentation(0);
    // A single click on a category already toggles it in onItemClicked. Qt's own toggle on a
    // double click would come on top of that and could undo it.
    setExpandsOnDoubleClick(false);

    connect(this, &QTreeView::clicked, this, &RepoTreeView::onItemClicked);
    connect(this, &QTreeView::doubleClicked, this, &RepoTreeView::onItemDoubleClicked);

    setAttribute(Qt::WA_MacShowFocusRect, false);

    // This only fills the set of remembered titles; there are no rows to open yet.
    // restoreExpandedCategries applies the set once the model has made its categories.
    loadExpandedCategries();

    connect(qApp, &QCoreApplication::aboutToQuit, this, &RepoTreeView::saveExpandedCategries);
    if (nimbApplet && nimbApplet->accountManager()) {
        AccountManager *accounts = nimbApplet->accountManager();
        // The settings key is built from the current account, so the state has to be saved before
        // the switch, while the old account is still current. The state of the new account is read
        // after the change.
        connect(accounts, &AccountManager::beforeAccountSwitched, this,
                &RepoTreeView::saveExpandedCategries);
        connect(accounts, &AccountManager::accountsChanged, this,
                &RepoTreeView::loadExpandedCategries);
    }
    if (nimbApplet && nimbApplet->settingsManager())
        connect(nimbApplet->settingsManager(), &SettingsManager::autoSyncChanged, this,
                qOverload<>(&QWidget::update));

    setAcceptDrops(true);
    setDefaultDropAction(Qt::CopyAction);
    setDropIndicatorShown(true);
}

RepoTreeView::~RepoTreeView() = default;

// Makes one action as a child of the view, which deletes it. The icon may be null for an action
// that gets its icon later. With `icon_in_menu` false the action keeps the platform's default for
// icons in menus and does not forbid them.
QAction *RepoTreeView::makeAction(const QString &text, const char *icon, const QString &tip,
                                  bool icon_in_menu, void (RepoTreeView::*slot)())
{
    auto *action = new QAction(text, this);
    if (icon)
        action->setIcon(QIcon(QString::fromLatin1(icon)));
    action->setStatusTip(tip);
    if (icon_in_menu)
        action->setIconVisibleInMenu(true);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void RepoTreeView::createActions()
{
    show_detail_action_ =
        makeAction(tr("Show &details"), ":/images/info-gray.png",
                   tr("Show details of this library"), true, &RepoTreeView::showRepoDetail);
    download_action_ = makeAction(tr("&Sync this library"), ":/images/toolbar/download-gray.png",
                                  tr("Sync this library"), true, &RepoTreeView::downloadRepo);
    sync_now_action_ =
        makeAction(tr("Sync &now"), ":/images/sync_now-gray.png",
                   tr("Sync this library immediately"), true, &RepoTreeView::syncRepoImmediately);
    cancel_download_action_ =
        makeAction(tr("&Cancel download"), ":/images/remove-gray.png",
                   tr("Cancel download of this library"), true, &RepoTreeView::cancelDownload);
    open_local_folder_action_ =
        makeAction(tr("&Open local folder"), ":/images/toolbar/file-gray.png",
                   tr("open local folder"), true, &RepoTreeView::openLocalFolder);
    unsync_action_ = makeAction(tr("&Unsync"), ":/images/minus-gray.png", tr("unsync this library"),
                                true, &RepoTreeView::unsyncRepo);
    // Text and icon here are placeholders: updateRepoActions sets both from the selected library's
    // auto sync state, which is why no icon is given.
    toggle_auto_sync_action_ = makeAction(tr("Enable auto sync"), nullptr, tr("Enable auto sync"),
                                          true, &RepoTreeView::toggleRepoAutoSync);
    view_on_web_action_ =
        makeAction(tr("&View on cloud"), ":/images/cloud-gray.png",
                   tr("view this library on talvon"), true, &RepoTreeView::viewRepoOnWeb);
    share_to_user_action_ =
        makeAction(tr("Share to user"), ":/images/share.png", tr("Share this library to a user"),
                   true, &RepoTreeView::shareRepoToUser);
    share_to_group_action_ =
        makeAction(tr("Share to group"), ":/images/share.png", tr("Share this library to a group"),
                   true, &RepoTreeView::shareRepoToGroup);
    QString browser_text = tr("&Open cloud file browser");
    // A translation may hold a place for the brand name while the source text has none.
    // QString::arg() prints a warning when it finds no place marker, hence the test.
    if (browser_text.contains('%'))
        browser_text = browser_text.arg(getBrand());
    open_in_filebrowser_action_ = makeAction(browser_text, ":/images/cloud-gray.png",
                                             tr("open this library in embedded Cloud File Browser"),
                                             true, &RepoTreeView::openInFileBrowser);
    unshare_action_ = makeAction(tr("&Leave share"), ":/images/leave-share.png", tr("leave share"),
                                 false, &RepoTreeView::unshareRepo);
    resync_action_ =
        makeAction(tr("&Resync this library"), ":/images/resync.png",
                   tr("unsync and resync this library"), false, &RepoTreeView::resyncRepo);
    set_sync_interval_action_ = makeAction(tr("Set sync &Interval"), ":/images/clock.png",
                                           tr("set sync interval for this library"), false,
                                           &RepoTreeView::setRepoSyncInterval);
    view_sync_errors_action_ =
        makeAction(tr("Show sync errors"), ":/images/info-gray.png", tr("Show sync errors"), false,
                   &RepoTreeView::viewRepoSyncErrors);
    discard_sync_errors_action_ = makeAction(tr("Discard sync errors"), ":/images/minus-gray.png",
                                             tr("Ignore sync errors from this library"), false,
                                             &RepoTreeView::discardRepoSyncErrors);
}

// Accepts an index of the proxy or of the source model, so callers need not know whether a filter
// sits in between. A proxy index has to be mapped first, because itemFromIndex() gives null for an
// index of another model. Empty space, as indexAt() reports it by an invalid index, also gives
// null.
QStandardItem *RepoTreeView::getRepoItem(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    auto *proxy = qobject_cast<const QSortFilterProxyModel *>(index.model());
    auto *source = qobject_cast<QStandardItemModel *>(proxy ? proxy->sourceModel() : model());
    if (!source)
        return nullptr;
    QStandardItem *item = source->itemFromIndex(proxy ? proxy->mapToSource(index) : index);
    if (repoItemOf(item) || categoryOf(item))
        return item;
    return nullptr;
}

// Reads the daemon's record that updateRepoActions stored in the action. It is a snapshot from the
// last update, so a slot acts on the library the action was prepared for, even if the row has been
// rebuilt since.
LocalRepo RepoTreeView::actionLocalRepo(QAction *action) const
{
    // A QVariant holding anything else yields an empty record.
    return action->data().value<LocalRepo>();
}

// Brings the actions in line with the first selected row. There are three cases: no library
// selected, a library without a daemon record, and a synced one, which also gets its record stored
// in the actions. It has side effects beyond the actions: the record read here replaces the one in
// the row, and selected_repo is set for the slots.
void RepoTreeView::updateRepoActions()
{
    // A view without a model has no selection model, and the first show event may come before a
    // model is set.
    const QModelIndexList indexes =
        selectionModel() ? selectionModel()->selection().indexes() : QModelIndexList();
    RepoItem *item = indexes.isEmpty() ? nullptr : repoItemOf(getRepoItem(indexes.first()));
    if (!item) {
        for (QAction *action :
             {download_action_, sync_now_action_, open_local_folder_action_, unsync_action_,
              resync_action_, set_sync_interval_action_, toggle_auto_sync_action_,
              view_on_web_action_, open_in_filebrowser_action_, show_detail_action_})
            action->setEnabled(false);
        // The two sync error actions are hidden rather than disabled, so a menu that contains them
        // shows no entry for a library without errors.
        view_sync_errors_action_->setVisible(false);
        discard_sync_errors_action_->setVisible(false);
        return;
    }

    // Every selection change reads the daemon, so the read is a background
    // call: a daemon that does not answer leaves the row's record as it was.
    LocalRepo local;
    const std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    // Without an RPC client the empty record is stored and the row reads as not synced. With one,
    // an unanswered call goes to the else branch, and the actions are set from what the row knew
    // before.
    if (!rpc || nimbApplet->daemonManager()->backgroundCall(
                    [&] { return rpc->getLocalRepo(item->serverRepo().id, &local); }))
        item->setLocalRepo(local);
    else
        local = item->daemonRepo();

    if (local.id.isEmpty()) {
        download_action_->setEnabled(item->repoDownloadable());
        for (QAction *action :
             {sync_now_action_, open_local_folder_action_, unsync_action_, resync_action_,
              set_sync_interval_action_, toggle_auto_sync_action_})
            action->setEnabled(false);
        view_sync_errors_action_->setVisible(false);
        discard_sync_errors_action_->setVisible(false);
    } else {
        // One QVariant with the whole record is shared by the actions, so their slots can use the
        // id, name and folder without another daemon call.
        const QVariant data = QVariant::fromValue(local);
        download_action_->setEnabled(false);
        for (QAction *action : {sync_now_action_, open_local_folder_action_, unsync_action_,
                                resync_action_, set_sync_interval_action_}) {
            action->setData(data);
            action->setEnabled(true);
        }
        // An error is offered when the library has come to rest as synchronized and an error
        // number of 0 or above is recorded for it. While a sync is running, or in another state,
        // the entries stay hidden.
        const bool flagged = local.sync_state == LocalRepo::SYNC_STATE_SYNCHRONIZED &&
                             LastSyncError::instance()->getRepoSyncError(local.id) >= 0;
        for (QAction *action : {view_sync_errors_action_, discard_sync_errors_action_}) {
            action->setVisible(flagged);
            if (flagged)
                action->setData(data);
        }
        // The library's own switch has an effect to offer only while auto sync is on as a whole.
        // With the general setting off the action is disabled and its stored record is left as it
        // was, which is harmless because the slot cannot be triggered then.
        const bool daemon_auto_sync = nimbApplet && nimbApplet->settingsManager() &&
                                      nimbApplet->settingsManager()->autoSync();
        toggle_auto_sync_action_->setEnabled(daemon_auto_sync);
        if (daemon_auto_sync)
            toggle_auto_sync_action_->setData(data);
        // The action names what a click will do, not the present state: a library with auto sync
        // on reads "Disable auto sync" and shows the pause icon.
        const QString text = local.auto_sync ? tr("Disable auto sync") : tr("Enable auto sync");
        toggle_auto_sync_action_->setText(text);
        toggle_auto_sync_action_->setToolTip(text);
        toggle_auto_sync_action_->setIcon(
            QIcon(local.auto_sync ? ":/images/pause-gray.png" : ":/images/play-gray.png"));
    }

    // This is reached for synced and unsynced libraries alike, because the web, browser and detail
    // actions work from the server's record and need no local folder.
    selected_repo = item->serverRepo();
    view_on_web_action_->setEnabled(true);
    open_in_filebrowser_action_->setEnabled(true);
    show_detail_action_->setEnabled(true);
    cancel_download_action_->setEnabled(item->downloadTask().isCancelable());
    // Calls the view's own slot to repaint the row, since setLocalRepo() emits no signal. The
    // empty role list means that anything may have changed.
    dataChanged(indexes.first(), indexes.first(), {});
}

void RepoTreeView::selectionChanged(const QItemSelection &, const QItemSelection &)
{
    updateRepoActions();
}

void RepoTreeView::showEvent(QShowEvent *)
{
    updateRepoActions();
}

// Turns these actions off while the tree is hidden, so that a button or shortcut elsewhere does
// not act on a selection the user cannot see. showEvent works out their state afresh when the tree
// comes back.
void RepoTreeView::hideEvent(QHideEvent *)
{
    for (QAction *action : {download_action_, open_local_folder_action_, unsync_action_,
                            resync_action_, set_sync_interval_action_, toggle_auto_sync_action_,
                            view_on_web_action_, open_in_filebrowser_action_, show_detail_action_})
        action->setEnabled(false);
}

void RepoTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    const QPoint pos = event->pos();
    RepoItem *item = repoItemOf(getRepoItem(indexAt(pos)));
    if (!item)
        return;
    // This has to come before the menu is built: it refreshes the daemon record in the row, and
    // prepareContextMenu reads that record to decide which entries to add.
    updateRepoActions();
    QMenu *menu = prepareContextMenu(item);
    menu->exec(viewport()->mapToGlobal(pos));
    // The menu is a child of the view and would otherwise stay until the view is destroyed, adding
    // one with each right click. The actions belong to the view and outlive it.
    menu->deleteLater();
}

// Chooses the entries from the row, while the enabled and visible states come from
// updateRepoActions. An unsynced library without a download gets the sync entry; a synced one gets
// the folder, sync and unsync entries instead. The caller owns the menu's end of life.
QMenu *RepoTreeView::prepareContextMenu(const RepoItem *item)
{
    auto *menu = new QMenu(this);
    const bool synced = !item->daemonRepo().id.isEmpty();
    if (synced)
        menu->addAction(open_local_folder_action_);
    if (item->repoDownloadable())
        menu->addAction(download_action_);
    menu->addAction(view_on_web_action_);
    menu->addAction(open_in_filebrowser_action_);
    if (item->serverRepo().type == "srepo")
        menu->addAction(unshare_action_);
    const Account account = currentAccount();
    // Sharing is offered for the account's own libraries on a server that reports the professional
    // edition; on other servers the entries are left out rather than disabled.
    if (account.serverInfo.proEdition && account.username == item->serverRepo().owner) {
        menu->addSeparator();
        menu->addAction(share_to_user_action_);
        menu->addAction(share_to_group_action_);
        menu->addSeparator();
    }
    if (synced) {
        menu->addSeparator();
        menu->addAction(toggle_auto_sync_action_);
        menu->addAction(sync_now_action_);
        menu->addAction(set_sync_interval_action_);
        menu->addSeparator();
    }
    menu->addAction(show_detail_action_);
    if (item->downloadTask().isCancelable())
        menu->addAction(cancel_download_action_);
    if (synced) {
        menu->addAction(unsync_action_);
        menu->addAction(resync_action_);
        // These two are added for a synced library in general; whether they can be seen was
        // settled by setVisible() in updateRepoActions.
        menu->addAction(view_sync_errors_action_);
        menu->addAction(discard_sync_errors_action_);
    }
    return menu;
}

void RepoTreeView::downloadRepo()
{
    DownloadRepoDialog dialog(currentAccount(), selected_repo, QString(), this);
    runModal(&dialog);
    // The dialog may have started a download, so the actions are worked out again once it closes,
    // whether it was accepted or not.
    updateRepoActions();
}

void RepoTreeView::showRepoDetail()
{
    RepoDetailDialog dialog(selected_repo, this);
    runModal(&dialog);
}

void RepoTreeView::openLocalFolder()
{
    openUrl(QUrl::fromLocalFile(actionLocalRepo(open_local_folder_action_).worktree));
}

void RepoTreeView::viewRepoOnWeb()
{
    const Account account = currentAccount();
    if (!account.isValid())
        return;
    // Servers below 4.2.0 are opened at the plain library address, where the browser may ask for a
    // login. From 4.2.0 on, the login service gets a path on the server instead of a full address.
    if (versionNumber(account.serverInfo) < kLoginTokenVersion) {
        openUrl(account.getAbsoluteUrl("repo/" + selected_repo.id));
        return;
    }
    // The name is one path segment: a "#", "?" or "%" in it would otherwise
    // end the path or start an escape and lead to another page.
    const QString name = QString::fromLatin1(QUrl::toPercentEncoding(selected_repo.name));
    // A library named "a/b#c" gives the segment "a%2Fb%23c". The encoded form is pure ASCII, so
    // the conversion from Latin-1 above loses nothing, even for names in other scripts.
    AutoLoginService::instance()->startAutoLogin("/library/" + selected_repo.id + "/" + name + "/");
}

void RepoTreeView::shareRepoToUser()
{
    shareRepo(false);
}

void RepoTreeView::shareRepoToGroup()
{
    shareRepo(true);
}

// One dialog serves both kinds of sharing, told apart by `to_group`. The path "/" shares the
// library from its root.
void RepoTreeView::shareRepo(bool to_group)
{
    PrivateShareDialog dialog(currentAccount(), selected_repo.id, selected_repo.name, "/", to_group,
                              this);
    runModal(&dialog);
}

void RepoTreeView::unshareRepo()
{
    if (!nimbApplet->yesOrNoBox(
            tr("Are you sure you want to leave the share \"%1\"?").arg(selected_repo.name), this,
            false))
        return;
    auto *request = new UnshareRepoRequest(currentAccount(), selected_repo.id, selected_repo.owner);
    // The request outlives this function. Its parent deletes it if the view goes first; otherwise
    // the success or failure slot releases it.
    request->setParent(this);
    connect(request, &UnshareRepoRequest::success, this, &RepoTreeView::onUnshareSuccess);
    connect(request, &NimbrelApiRequest::failed, this, &RepoTreeView::onUnshareFailed);
    request->send();
}

void RepoTreeView::onUnshareSuccess()
{
    RepoService::instance()->refresh(true);
    auto *request = qobject_cast<UnshareRepoRequest *>(sender());
    if (!request)
        return;
    // deleteLater() acts when control is back in the event loop, so the request can still be read
    // below. The id comes from the request and not from selected_repo, because the user may have
    // selected another library while the server was answering.
    request->deleteLater();
    LocalRepo local;
    std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    // A library that was shared but not synced here has no local record and needs nothing more.
    // For a synced one, leaving the share also ends the sync on this computer.
    if (rpc && rpc->getLocalRepo(request->repoId(), &local) == 0)
        unsyncRepoImpl(local);
}

void RepoTreeView::onUnshareFailed(const ApiError &)
{
    nimbApplet->warningBox(tr("Leaving share failed"), this);
    if (QObject *request = sender())
        request->deleteLater();
}

void RepoTreeView::openInFileBrowser()
{
    const Account account = currentAccount();
    if (account.isValid())
        FileBrowserManager::getInstance()->openOrActivateDialog(account, selected_repo, "/");
}

// Opens the local folder of a synced library and the cloud browser for another one. It works from
// the row that was clicked and not from selected_repo. A double click on a category does nothing
// here.
void RepoTreeView::onItemDoubleClicked(const QModelIndex &index)
{
    RepoItem *item = repoItemOf(getRepoItem(index));
    if (!item)
        return;
    if (!item->daemonRepo().id.isEmpty())
        openUrl(QUrl::fromLocalFile(item->daemonRepo().worktree));
    else
        FileBrowserManager::getInstance()->openOrActivateDialog(currentAccount(),
                                                                item->serverRepo(), "/");
}

void RepoTreeView::toggleRepoAutoSync()
{
    const LocalRepo local = actionLocalRepo(toggle_auto_sync_action_);
    // The new value is the opposite of the stored snapshot, so the snapshot has to be renewed
    // after the call. updateRepoActions does that; without it a second click would send the same
    // value again.
    if (std::shared_ptr<NimbrelRpcClient> rpc = rpcClient())
        rpc->setRepoAutoSync(local.id, !local.auto_sync);
    updateRepoActions();
}

void RepoTreeView::unsyncRepo()
{
    const LocalRepo local = actionLocalRepo(unsync_action_);
    if (nimbApplet->yesOrCancelBox(tr("Are you sure to unsync the library \"%1\"?").arg(local.name),
                                   this, false))
        unsyncRepoImpl(local);
}

// Shared by the unsync action and by leaving a share. It asks no question itself: unsyncRepo has
// already asked, and in the other case the share is already gone. Callers pass the record by value
// of its id and name, so the row may have changed in the meantime.
void RepoTreeView::unsyncRepoImpl(const LocalRepo &repo)
{
    std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    if (!rpc || rpc->unsync(repo.id) < 0)
        nimbApplet->warningBox(tr("Failed to unsync library \"%1\"").arg(repo.name), this);
    const ServerRepo server_repo = RepoService::instance()->getRepo(repo.id);
    if (!server_repo.id.isEmpty() && server_repo.isSubfolder())
        RepoService::instance()->removeSyncedSubfolder(repo.id);
    updateRepoActions();
}

void RepoTreeView::syncRepoImmediately()
{
    const LocalRepo local = actionLocalRepo(sync_now_action_);
    if (std::shared_ptr<NimbrelRpcClient> rpc = rpcClient())
        rpc->syncRepoImmediately(local.id);
    // The view may show the model directly or through the filter proxy, so both cases lead to the
    // tree model. Marking the rows gives the user an immediate sign, as the next timer pass may be
    // up to a second away.
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(model());
    if (auto *tree_model = qobject_cast<RepoTreeModel *>(proxy ? proxy->sourceModel() : model()))
        tree_model->updateRepoItemAfterSyncNow(local.id);
}

void RepoTreeView::cancelDownload()
{
    QString error;
    std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    // A library still being downloaded has no daemon record for an action to carry, so the id
    // comes from selected_repo. Without an RPC client the warning is shown with an empty reason.
    if (!rpc || rpc->cancelCloneTask(selected_repo.id, &error) < 0)
        nimbApplet->warningBox(tr("Failed to cancel this task:\n\n %1").arg(error), this);
    else
        nimbApplet->messageBox(tr("The download has been canceled"), this);
}

void RepoTreeView::resyncRepo()
{
    const LocalRepo local = actionLocalRepo(resync_action_);
    const ServerRepo server_repo = RepoService::instance()->getRepo(local.id);
    // The question comes before the first change. After it the order matters: the old sync has to
    // end before the dialog can set up a new one, and a failed unsync stops here with the library
    // still as it was.
    if (!nimbApplet->yesOrNoBox(
            tr("Are you sure to resync the library \"%1\"?").arg(server_repo.name), this, true))
        return;
    std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    if (!rpc || rpc->unsync(server_repo.id) < 0) {
        nimbApplet->warningBox(tr("Failed to unsync library \"%1\"").arg(server_repo.name));
        return;
    }
    DownloadRepoDialog dialog(currentAccount(), RepoService::instance()->getRepo(server_repo.id),
                              QString(), this);
    // `local` was copied before the unsync, so the old folder is still known although the daemon
    // has dropped its record. The new download is merged into that folder instead of starting in
    // an empty one.
    dialog.setMergeWithExisting(QFileInfo(local.worktree).absoluteFilePath());
    if (!server_repo.encrypted)
        dialog.setResyncMode();
    runModal(&dialog);
    updateRepoActions();
}

void RepoTreeView::setRepoSyncInterval()
{
    const LocalRepo local = actionLocalRepo(set_sync_interval_action_);
    // 0 stands for "no interval known": it remains when the property cannot be read, and toInt()
    // also gives 0 for text that is not a number.
    int current = 0;
    QString value;
    std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    if (rpc && rpc->getRepoProperty(local.id, kSyncIntervalProperty, &value) == 0)
        current = value.toInt();

    QInputDialog dialog(this);
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(0, 2147483647);
    dialog.setIntStep(10);
    dialog.setIntValue(current);
    dialog.setObjectName("syncIntervalDialog");
    dialog.setLabelText(tr("Sync Interval (In seconds):"));
    dialog.setWindowTitle(tr("Set Sync Interval For Library \"%1\"").arg(local.name));
    dialog.setWindowIcon(QIcon(":/images/nimbrel.png"));
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.resize(400, 100);
    if (runModal(&dialog) != QDialog::Accepted)
        return;
    const int interval = dialog.intValue();
    // With 30 stored, accepting 30 sends nothing and accepting 45 sends "45". A 0 is sent even
    // though it equals `current`, because `current` is also 0 when no value could be read, and the
    // two cases look the same here.
    if ((interval == 0 || interval != current) && rpc)
        rpc->setRepoProperty(local.id, kSyncIntervalProperty, QString::number(interval));
}

void RepoTreeView::viewRepoSyncErrors()
{
    // The dialog is made at the first use and then reused, so it keeps its place on the screen. It
    // has no parent widget; the view's smart pointer owns it. It is not modal, which is why it is
    // refreshed and raised when it may already be open.
    if (!sync_errors_dialog_)
        sync_errors_dialog_ = std::make_unique<SyncErrorsDialog>();
    sync_errors_dialog_->updateErrors();
    sync_errors_dialog_->show();
    sync_errors_dialog_->raise();
    sync_errors_dialog_->activateWindow();
    updateRepoActions();
}

void RepoTreeView::discardRepoSyncErrors()
{
    LastSyncError::instance()->cleanRepoSyncErrors(actionLocalRepo(discard_sync_errors_action_).id);
    updateRepoActions();
}

// ---- drag and drop -------------------------------------------------------

void RepoTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *mime = event->mimeData();
    // Takes a drag of exactly one local file, since dropEvent reads just the first URL. Folders
    // and addresses that are not files are turned down here, so the later steps can treat the path
    // as a file.
    if (!mime->hasUrls() || mime->urls().size() != 1)
        return;
    const QUrl url = mime->urls().first();
    if (url.scheme() != "file" || !QFileInfo(url.toLocalFile()).isFile())
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// Tells whether the pointer is inside the row and away from its edges. For a row with top 100 and
// height 40 the bottom is 139, so y from 103 to 136 is inside and 102 or 137 is not. A row lower
// than 7 pixels has no inside at all.
bool RepoTreeView::changeGrayBackground(const QPoint &pos, const QRect &rect) const
{
    const int bottom = rect.top() + rect.height() - 1;
    return pos.y() - rect.top() >= kDropEdge && bottom - pos.y() >= kDropEdge;
}

void RepoTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    const QPoint pos(qRound(event->position().x()), qRound(event->position().y()));
    const QModelIndex index = indexAt(pos);
    Qt::DropAction action = Qt::IgnoreAction;
    // Dropping is offered on the inner part of a library row. In the edge band the gray is taken
    // away and the action becomes "ignore"; the move itself is still accepted, so the pointer can
    // go on to another row.
    if (repoItemOf(getRepoItem(index))) {
        if (changeGrayBackground(pos, visualRect(index))) {
            updateDropTarget(index);
            action = Qt::CopyAction;
        } else {
            clearDropTarget();
        }
    }
    event->setDropAction(action);
    event->accept();
}

void RepoTreeView::updateDropTarget(const QModelIndex &index)
{
    // The old target is saved before it is replaced, because updateBackground has to repaint both
    // rows: the new one to turn gray and the old one to lose it. While the pointer stays on one
    // row nothing is repainted.
    previous_drop_target_ = drop_target_;
    if (!index.isValid() || index != drop_target_) {
        drop_target_ = index;
        updateBackground();
    }
}

void RepoTreeView::clearDropTarget()
{
    previous_drop_target_ = drop_target_;
    drop_target_ = QModelIndex();
    updateBackground();
}

void RepoTreeView::updateBackground()
{
    // No data changes in the model; the view is told that the background differs so that it paints
    // the rows again. An index may be invalid at the start or end of a drag and is passed over.
    for (const QModelIndex &index :
         {QModelIndex(drop_target_), QModelIndex(previous_drop_target_)}) {
        if (index.isValid())
            dataChanged(index, index, {Qt::BackgroundRole});
    }
}

void RepoTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    clearDropTarget();
    QAbstractItemView::dragLeaveEvent(event);
}

void RepoTreeView::dropEvent(QDropEvent *event)
{
    // However the drag ends, no row stays gray: a drop on a category row or
    // below the rows follows a move that left the last library row gray.
    clearDropTarget();
    const QPoint pos(qRound(event->position().x()), qRound(event->position().y()));
    RepoItem *item = repoItemOf(getRepoItem(indexAt(pos)));
    if (!item)
        return;
    event->accept();
    // value(0) gives an empty URL, and so an empty path, if the list is empty, where first() would
    // not be allowed.
    const QString path = event->mimeData()->urls().value(0).toLocalFile();
    if (item->serverRepo().readonly) {
        // A library that is read-only as a whole may still allow writing in its root folder, so
        // the dialog looks into that before the file is refused. It carries the library and the
        // path along, as the answer arrives later in checkRootPermDone.
        auto *dialog =
            new CheckRepoRootDirPermDialog(currentAccount(), item->serverRepo(), path, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QDialog::finished, this, &RepoTreeView::checkRootPermDone);
        return;
    }
    uploadDroppedFile(item->serverRepo(), path);
}

void RepoTreeView::checkRootPermDone()
{
    // WA_DeleteOnClose deletes the dialog through the event loop, so it can still be read while
    // its finished signal is being handled.
    auto *dialog = qobject_cast<CheckRepoRootDirPermDialog *>(sender());
    if (!dialog)
        return;
    if (dialog->hasWritePerm())
        uploadDroppedFile(dialog->repo(), dialog->localPath());
    else
        nimbApplet->warningBox(tr("You do not have permission to upload to this folder"));
}

// Chooses the way into the library. Without a local copy the file is uploaded to the root folder
// through the server; with one it is copied into the synced folder, and the daemon takes it from
// there. The daemon is asked anew and the row's record is not used, since that one may be out of
// date in a collapsed category.
void RepoTreeView::uploadDroppedFile(const ServerRepo &repo, const QString &local_path)
{
    const QString name = QFileInfo(local_path).fileName();
    LocalRepo local;
    std::shared_ptr<NimbrelRpcClient> rpc = rpcClient();
    if (!rpc || rpc->getLocalRepo(repo.id, &local) < 0) {
        auto *task = new FileUploadTask(currentAccount(), repo.id, "/", local_path, QString(), name,
                                        true, true);
        uploadFileStart(task);
        return;
    }

    const QString target = QDir(local.worktree).absoluteFilePath(name);
    // QFileInfo compares the files behind the paths, so a link or a different spelling of the same
    // path is caught too. It has to precede the overwrite question, which would make no sense for
    // a file dropped onto itself.
    if (QFileInfo(target) == QFileInfo(local_path)) {
        nimbApplet->warningBox(tr("Unable to overwrite file \"%1\" with itself").arg(name));
        return;
    }
    if (QFileInfo::exists(target) &&
        !nimbApplet->yesOrNoBox(tr("Are you sure to overwrite the file \"%1\"").arg(name), nullptr,
                                true))
        return;
    // The job replaces an existing target only once its copy is complete.
    QThreadPool::globalInstance()->start(new FileCopyHelper(local_path, target, this), 0);
}

void RepoTreeView::uploadFileStart(FileUploadTask *task)
{
    // The signal is connected and the dialog is made before start(), so a task that ends quickly
    // cannot finish unnoticed.
    connect(task, &FileNetworkTask::finished, this, &RepoTreeView::uploadFileFinished);
    auto *dialog = new FileBrowserProgressDialog(task, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    // The dialog is shown first because its final size is known only then. With the view's centre
    // at (500, 400) and a dialog of 300 by 100, its corner goes to (350, 350).
    const QPoint centre = mapToGlobal(rect().center());
    dialog->move(centre - QPoint(dialog->width() / 2, dialog->height() / 2));
    dialog->raise();
    dialog->activateWindow();
    task->start();
}

void RepoTreeView::uploadFileFinished(bool success)
{
    auto *task = qobject_cast<FileUploadTask *>(sender());
    // A cancelled upload was the user's own wish and gets no message; a successful one is left to
    // the progress dialog.
    if (success || !task || task->error() == FileNetworkTask::TaskCanceled)
        return;
    const ServerRepo repo = RepoService::instance()->getRepo(task->repoId());
    // For an encrypted library the answer 400 is taken to mean that the server needs the password.
    // Once it is set, a copy of the task starts through uploadFileStart, which connects this slot
    // again, so a further failure is handled the same way. Declining the password ends the upload
    // without another warning.
    if (repo.encrypted && task->httpErrorCode() == 400) {
        SetRepoPasswordDialog dialog(repo, this);
        if (runModal(&dialog) == QDialog::Accepted)
            uploadFileStart(new FileUploadTask(*task));
        return;
    }
    nimbApplet->warningBox(tr("Failed to upload file: %1").arg(task->errorString()), this);
}

void RepoTreeView::copyFileFailed()
{
    nimbApplet->warningBox(QObject::tr("copy failed"));
}

// Called by name from FileCopyHelper when the finished copy could not be moved over the target.
// The file that was there before is still in place, and the temporary copy has been removed.
void RepoTreeView::replaceFileFailed(const QString &name)
{
    nimbApplet->warningBox(tr("Unable to delete file \"%1\"").arg(name));
}

// ---- expansion -----------------------------------------------------------

void RepoTreeView::onItemClicked(const QModelIndex &index)
{
    // Works on categories; a click on a library is left to the selection. Passing true records the
    // choice, so it survives a rebuild of the tree and a restart.
    if (!index.isValid() || !categoryOf(getRepoItem(index)))
        return;
    if (isExpanded(index))
        collapse(index, true);
    else
        expand(index, true);
}

// Adds a memory to QTreeView::expand. Categories are remembered by their displayed title, because
// indexes do not survive a rebuild; two categories with the same title therefore share one state.
// With `remember` false the set is left alone.
void RepoTreeView::expand(const QModelIndex &index, bool remember)
{
    QTreeView::expand(index);
    if (remember && categoryOf(getRepoItem(index)))
        expanded_categories_.insert(index.data(Qt::DisplayRole).toString());
}

void RepoTreeView::collapse(const QModelIndex &index, bool remember)
{
    QTreeView::collapse(index);
    if (remember && categoryOf(getRepoItem(index)))
        expanded_categories_.remove(index.data(Qt::DisplayRole).toString());
}

// The account's signature is part of the key, so accounts on one computer keep separate states.
QString RepoTreeView::expandedCategoriesKey()
{
    return QString(kExpandedCategoriesKey) + "-" + currentAccount().getSignature();
}

void RepoTreeView::loadExpandedCategries()
{
    // Without a valid account the set stays as it is, and no key is built from an empty account.
    if (!currentAccount().isValid())
        return;
    expanded_categories_.clear();
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    const QString key = expandedCategoriesKey();
    // A missing key and an empty value differ. The first means that nothing was saved for this
    // account yet, and "Recently Updated" is opened as a default; the second means that the user
    // closed every category, and that choice is kept.
    if (settings.contains(key)) {
        const QStringList names =
            settings.value(key, QString()).toString().split('\t', Qt::SkipEmptyParts);
        expanded_categories_ = QSet<QString>(names.begin(), names.end());
    } else {
        expanded_categories_ = {tr("Recently Updated")};
    }
}

void RepoTreeView::saveExpandedCategries()
{
    if (!currentAccount().isValid())
        return;
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    // The titles are joined by tabs, the separator that loadExpandedCategries splits at. Their
    // order in the set is arbitrary and carries no meaning.
    settings.setValue(expandedCategoriesKey(),
                      QStringList(expanded_categories_.values()).join('\t'));
}

void RepoTreeView::restoreExpandedCategries()
{
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(model());
    auto *source = qobject_cast<QStandardItemModel *>(proxy ? proxy->sourceModel() : model());
    if (!source)
        return;
    // Calls the base class directly, so applying the remembered state does not write to the set
    // that is being read. Collapsing the others matters as well, because after an account switch a
    // category may still be open from before.
    const auto apply = [this](const QModelIndex &index) {
        if (expanded_categories_.contains(index.data(Qt::DisplayRole).toString()))
            QTreeView::expand(index);
        else
            QTreeView::collapse(index);
    };
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, 0);
        apply(index);
        RepoCategoryItem *category = categoryOf(getRepoItem(index));
        if (!category || category->groupId() != 0)
            continue;
        // The rows are taken from the source items, so each index has to be mapped to the proxy
        // before the view can use it. The proxy may order the groups differently, but the mapping
        // takes care of that.
        for (int n = 0; n < category->rowCount(); ++n) {
            const QModelIndex child_source = source->indexFromItem(category->child(n));
            apply(proxy ? proxy->mapFromSource(child_source) : child_source);
        }
    }
}

// ---- tool tips and the pinned header --------------------------------------

bool RepoTreeView::viewportEvent(QEvent *event)
{
    const QEvent::Type type = event->type();
    // Other events go straight to the base class. Those listed need to know which row is under the
    // pointer.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::ToolTip && type != QEvent::WhatsThis)
        return QTreeView::viewportEvent(event);

    const QPoint global = QCursor::pos();
    const QPoint pos = viewport()->mapFromGlobal(global);
    const QModelIndex index = indexAt(pos);
    QStandardItem *item = getRepoItem(index);
    if (!item)
        return true;

    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        const QModelIndex top = indexAt(QPoint(0, 0));
        auto *proxy = qobject_cast<QSortFilterProxyModel *>(model());
        auto *tree_model = qobject_cast<RepoTreeModel *>(proxy ? proxy->sourceModel() : model());
        // When the top visible row lies inside a category, the strip at the top stands for that
        // category's header. A click there, on the topmost row and no lower than the header's
        // height, is meant for the category and not for the library underneath.
        if (tree_model && top == index && top.parent().isValid() &&
            pos.y() <= tree_model->headerRowHeight()) {
            // buttons() lists the buttons still held down, so the left one is present at the press
            // and gone at its release. The category is thus toggled once per click, while both
            // events are swallowed so that the library underneath is not selected.
            if (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)
                setExpanded(top.parent(), !isExpanded(top.parent()));
            return true;
        }
        return QTreeView::viewportEvent(event);
    }

    const QRect rect = visualRect(index);
    // getRepoItem gives nothing but libraries and categories, so an item that is not a library can
    // be passed on as a category without a further null check.
    if (RepoItem *repo_item = repoItemOf(item))
        showRepoItemToolTip(repo_item, global, rect);
    else
        showRepoCategoryItemToolTip(categoryOf(item), global, rect);
    return true;
}

void RepoTreeView::showRepoItemToolTip(const RepoItem *item, const QPoint &pos, const QRect &rect)
{
    // The delegate draws the row and so also knows its tip. With another kind of delegate
    // installed no tip appears.
    if (auto *delegate = qobject_cast<RepoItemDelegate *>(itemDelegate()))
        delegate->showRepoItemToolTip(item, pos, viewport(), rect);
}

void RepoTreeView::showRepoCategoryItemToolTip(const RepoCategoryItem *item, const QPoint &pos,
                                               const QRect &rect)
{
    // The tip disappears when the pointer leaves `rect`, the category's row. The value -1 lets Qt
    // choose the display time from the length of the text.
    QToolTip::showText(pos, item->title(), viewport(), rect, -1);
}
