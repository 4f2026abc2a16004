// The rows of the libraries tree: a library (RepoItem) or a category header
// (RepoCategoryItem), told apart by type(). Items in the tree belong to the
// model's item tree; the model owns the category items it keeps outside it.
// GUI thread only: making a RepoItem asks the daemon for its local record.
//
// Both kinds answer data() for Qt::DisplayRole only (the library name or
// the category title), besides the flags QStandardItem keeps as data;
// nothing given to setData comes back.
//
// RepoItem is type 1000, RepoCategoryItem 1001; making a RepoItem is one
// getLocalRepo call.
#pragma once

#include "rpc/clone-task.h"
#include "rpc/local-repo.h"
#include "server-api/server-repo.h"

#include <QStandardItem>
#include <QString>
#include <QVariant>

enum {
    REPO_ITEM_TYPE = QStandardItem::UserType,
    REPO_CATEGORY_ITEM_TYPE = QStandardItem::UserType + 1,
};

// The order of the categories; the delegate also reads it to know which
// rows show an owner. 2 is not used.
enum RepoCategoryOrder {
    CATEGORY_RECENTLY_UPDATED = 0,
    CATEGORY_MY_LIBRARIES = 1,
    CATEGORY_SHARED_WITH_ME = 3,
    CATEGORY_SHARED_WITH_ALL = 4,
    CATEGORY_SHARED_WITH_GROUPS = 5,
    CATEGORY_SYNCED_LIBRARIES = 6,
};

class NimbrelRepoBaseItem : public QStandardItem
{
public:
    // 0: a top-level category or a library right under one; 1: a group
    // category; 2: a library inside a group category.
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }

protected:
    NimbrelRepoBaseItem();

private:
    int depth_ = 0;
};

class RepoItem : public NimbrelRepoBaseItem
{
public:
    // Reads the library's local record from the daemon (one call); a library
    // the daemon does not have, or a failed call, leaves it empty.
    explicit RepoItem(const ServerRepo &repo);
    ~RepoItem() override;

    QVariant data(int role = Qt::UserRole + 1) const override;
    int type() const override { return REPO_ITEM_TYPE; }

    const ServerRepo &serverRepo() const { return server_repo_; }
    // The daemon's record; its id is empty when the library is not synced
    // on this computer.
    const LocalRepo &daemonRepo() const { return daemon_repo_; }
    // The daemon's download of the library; an empty id when there is none.
    const CloneTask &downloadTask() const { return download_task_; }

    // The setters emit nothing: the model decides about repaints.
    void setRepo(const ServerRepo &repo) { server_repo_ = repo; }
    void setLocalRepo(const LocalRepo &repo) { daemon_repo_ = repo; }
    void setDownloadTask(const CloneTask &task) { download_task_ = task; }

    // Set after the user asked to sync now; the next refresh pass that
    // reaches the row leaves it alone once.
    bool syncNowPending() const { return sync_now_pending_; }
    void setSyncNowPending(bool pending) { sync_now_pending_ = pending; }

    // Not synced here, and no download under way (none, or one that
    // ended: "canceled", "error" or "done").
    bool repoDownloadable() const;

private:
    ServerRepo server_repo_;
    LocalRepo daemon_repo_;
    CloneTask download_task_;
    bool sync_now_pending_ = false;
};

class RepoCategoryItem : public NimbrelRepoBaseItem
{
public:
    // `group_id`: -1 for a top-level category, 0 for the group container,
    // the group's id for a group category.
    RepoCategoryItem(int order_index, const QString &title, int group_id);
    ~RepoCategoryItem() override;

    QVariant data(int role = Qt::UserRole + 1) const override;
    int type() const override { return REPO_CATEGORY_ITEM_TYPE; }

    int orderIndex() const { return order_index_; }
    const QString &title() const { return title_; }
    int groupId() const { return group_id_; }
    // Set by the model's filter pass; -1 until then.
    void setMatchedCount(int count) { matched_count_ = count; }

    // How many of the category's libraries match the filter: the count the
    // filter pass set, else every row. The group container sums its group
    // categories. A group category of id 0 (libraries of an unknown type)
    // holds libraries, so it counts like any other category.
    int matchedReposCount() const;

private:
    bool isGroupContainer() const { return group_id_ == 0 && depth() == 0; }

    int order_index_;
    QString title_;
    int group_id_;
    int matched_count_ = -1;
};
