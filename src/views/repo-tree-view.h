// The libraries tree of the libraries tab: the per-library commands (menu,
// double-click), dropping one local file onto a library, and the expanded
// categories remembered per account. The tab owns the view; the view owns
// its actions and the one sync-errors dialog it opens. GUI thread only,
// except the copy of a dropped file, which runs on the global thread pool.
//
// DESIGN
// - Commands on the library on the server read `selected_repo`, the library
//   of the row last selected; commands on this computer read the LocalRepo
//   that updateRepoActions stored in their own action. So a menu's entries
//   follow the row under the pointer while their state follows the
//   selection.
// - A file dropped on a synced library is copied off the GUI thread into a
//   temporary name the daemon never syncs ("...~") and then renamed over
//   the target, so a failed copy leaves the old file and indexes nothing
//   half-written. The job posts its report to the application object, which
//   drops it when the view is gone: a copy may outlive the view at quit.
//
// - Sixteen library commands. Expanded categories are kept per account in
//   QSettings "RepoTreeView/expandedCategories-<signature>". A file dropped
//   on a library not synced here becomes a FileUploadTask with its progress
//   dialog; on a synced one the temporary name is a unique "<name>.XXXXXX~"
//   beside the target; the report travels through the application object and
//   a QPointer. "View on cloud" percent-encodes the library name as one path
//   segment.
#pragma once

#include "rpc/local-repo.h"
#include "server-api/server-repo.h"

#include <QModelIndex>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTreeView>

#include <memory>

class QStandardItem;

class ApiError;
class FileUploadTask;
class QAction;
class QMenu;
class RepoCategoryItem;
class RepoItem;
class SyncErrorsDialog;

class RepoTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit RepoTreeView(QWidget *parent = nullptr);
    ~RepoTreeView() override;

    // Expands the categories whose names are remembered and collapses the
    // others, the groups inside "Shared with groups" too. Changes nothing
    // remembered.
    void restoreExpandedCategries();

    // The view index of the library row under a drag; invalid when none.
    const QModelIndex &dropTarget() const { return drop_target_; }

    // `remember`: a user's toggle, which changes the remembered set.
    void expand(const QModelIndex &index, bool remember);
    void collapse(const QModelIndex &index, bool remember);
    using QTreeView::collapse;
    using QTreeView::expand;

    const QSet<QString> &expandedCategories() const { return expanded_categories_; }

private Q_SLOTS:
    void downloadRepo();
    void showRepoDetail();
    void openLocalFolder();
    void viewRepoOnWeb();
    void shareRepoToUser();
    void shareRepoToGroup();
    void unshareRepo();
    void onUnshareSuccess();
    void onUnshareFailed(const ApiError &error);
    void openInFileBrowser();
    void onItemClicked(const QModelIndex &index);
    void onItemDoubleClicked(const QModelIndex &index);
    void toggleRepoAutoSync();
    void unsyncRepo();
    void syncRepoImmediately();
    void cancelDownload();
    void loadExpandedCategries();
    void saveExpandedCategries();
    void resyncRepo();
    void setRepoSyncInterval();
    void viewRepoSyncErrors();
    void discardRepoSyncErrors();
    void checkRootPermDone();
    void uploadFileStart(FileUploadTask *task);
    void uploadFileFinished(bool success);
    void copyFileFailed();
    // The copy of a dropped file could not take the place of `name`.
    void replaceFileFailed(const QString &name);

protected:
    // Enables the actions, fills their data and names the auto-sync one
    // after the selected library; one daemon call.
    void updateRepoActions();
    // A new menu (parent this view) with the entries for the library of
    // `item`.
    QMenu *prepareContextMenu(const RepoItem *item);

    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

private:
    // The tree model's item behind a view index when it is a library or a
    // category row; null otherwise.
    QStandardItem *getRepoItem(const QModelIndex &index) const;
    void createActions();
    QAction *makeAction(const QString &text, const char *icon, const QString &tip,
                        bool icon_in_menu, void (RepoTreeView::*slot)());
    void unsyncRepoImpl(const LocalRepo &repo);
    void shareRepo(bool to_group);
    // The LocalRepo stored in the action that sent the running slot.
    LocalRepo actionLocalRepo(QAction *action) const;

    void uploadDroppedFile(const ServerRepo &repo, const QString &local_path);
    void updateDropTarget(const QModelIndex &index);
    void clearDropTarget();
    void updateBackground();
    bool changeGrayBackground(const QPoint &pos, const QRect &rect) const;
    void showRepoItemToolTip(const RepoItem *item, const QPoint &pos, const QRect &rect);
    void showRepoCategoryItemToolTip(const RepoCategoryItem *item, const QPoint &pos,
                                     const QRect &rect);
    // The "expandedCategories-<signature>" key of the current account.
    static QString expandedCategoriesKey();

    QAction *show_detail_action_;
    QAction *download_action_;
    QAction *sync_now_action_;
    QAction *cancel_download_action_;
    QAction *open_local_folder_action_;
    QAction *unsync_action_;
    QAction *toggle_auto_sync_action_;
    QAction *view_on_web_action_;
    QAction *share_to_user_action_;
    QAction *share_to_group_action_;
    QAction *open_in_filebrowser_action_;
    QAction *unshare_action_;
    QAction *resync_action_;
    QAction *set_sync_interval_action_;
    QAction *view_sync_errors_action_;
    QAction *discard_sync_errors_action_;

    QSet<QString> expanded_categories_;
    QModelIndex drop_target_;
    QModelIndex previous_drop_target_;
    // Opened on first use, without a parent; kept while the view lives.
    std::unique_ptr<SyncErrorsDialog> sync_errors_dialog_;
};

// The library of the library row last selected in a libraries tree.
extern ServerRepo selected_repo;
