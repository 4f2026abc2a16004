// The libraries tree: category headers with one row per library of the
// current account as the server lists it, joined with what the daemon knows
// of each library here (RepoTreeModel), and the filter and order between it
// and the view (RepoFilterProxyModel). The libraries tab owns both. GUI
// thread only; every daemon call is a synchronous call of the application's
// RPC client.
//
// Roles: only Qt::DisplayRole (library name, category title); everything
// else is read from the items (repo-item.h).
//
// DESIGN
// - setRepos rebuilds the whole tree from each server list; a library listed
//   twice in one category is shown once with the data of its last listing.
// - A timer refreshes the rows' daemon records once a second for the model's
//   whole life, but does work only while the main window is visible and only
//   for rows whose category is expanded: every row costs one daemon call.
//   These calls go through the daemon manager's background calls: a daemon
//   that does not answer ends the pass and leaves the rows as they were, and
//   later ticks do nothing until it answers again.
// - "Shared with all" exists with every rebuild but joins the tree only once
//   a library is placed in it; until then the model owns it.
//
// - The tree holds categories, groups and the ten most recent, keeping the
//   daemon's "is-readonly" in step. A library of an unknown type word lands
//   in a group category of id 0, which counts its own rows.
//   RepoFilterProxyModel filters by the search words taken as a regular
//   expression (an invalid one hides every library).
#pragma once

#include "rpc/clone-task.h"
#include "server-api/server-repo.h"

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <vector>

class QTimer;
class RepoCategoryItem;
class RepoItem;
class RepoTreeView;

class RepoTreeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit RepoTreeModel(QObject *parent = nullptr);
    ~RepoTreeModel() override;

    // Makes the categories and puts the standing ones in the tree, then lets
    // the view restore its expanded categories.
    // REQUIRES: the model is empty (made, or just cleared).
    void initialize();

    // Rebuilds the tree from the server's list and tells the daemon which
    // synced libraries are read-only.
    void setRepos(const std::vector<ServerRepo> &repos);

    // The user just asked the daemon to sync `repo_id` now: its synced rows
    // read "sync initializing" until the refresh has passed them once.
    void updateRepoItemAfterSyncNow(const QString &repo_id);

    // Counts, per category (group categories included), the libraries whose
    // names match `text` (filterPattern): the rows the filter shows.
    void onFilterTextChanged(const QString &text);

    // The view showing the model through the filter proxy (not owned).
    void setDisplayView(RepoTreeView *view) { display_view_ = view; }

    // Height of a category header as the row delegate last measured it.
    int headerRowHeight() const { return header_row_height_; }
    void setHeaderRowHeight(int height) { header_row_height_ = height; }

    using RepoItemOperation = void (RepoTreeModel::*)(RepoItem *item, void *data);
    // Calls `op` with every library row under `item` (the whole tree when
    // null), depth first, a parent before its children, in row order.
    void forEachRepoItem(RepoItemOperation op, void *data, QStandardItem *item = nullptr);

    // The words of `text` (split at spaces) joined by ".*", matched without
    // regard to case. The words stay regular-expression text as typed, so a
    // text that is no valid expression matches nothing.
    static QRegularExpression filterPattern(const QString &text);

Q_SIGNALS:
    // A library row whose daemon record or download the refresh replaced
    // (source index); always right after dataChanged for the same row.
    void repoStatusChanged(const QModelIndex &index);

private Q_SLOTS:
    void refreshLocalRepos();

private:
    void deleteDetachedCategories();
    void checkSharedWithAll();
    // The category's row of the library: the existing one updated, or a new
    // last row.
    RepoItem *addRepoToCategory(RepoCategoryItem *category, const ServerRepo &repo);
    void addGroupRepo(const ServerRepo &repo);
    void updateLocalReposPerm(const std::vector<ServerRepo> &repos);
    // forEachRepoItem operations.
    void refreshRepoItem(RepoItem *item, void *data);
    void markSyncNow(RepoItem *item, void *data);
    bool categoryExpanded(const QStandardItem *category) const;

    RepoCategoryItem *recent_updated_category_ = nullptr;
    RepoCategoryItem *my_repos_category_ = nullptr;
    RepoCategoryItem *shared_repos_category_ = nullptr;
    RepoCategoryItem *public_repos_category_ = nullptr;
    RepoCategoryItem *group_repos_category_ = nullptr;
    RepoCategoryItem *synced_repos_category_ = nullptr;
    // Whether public_repos_category_ joined the tree (and so belongs to it).
    bool public_in_tree_ = false;

    QTimer *refresh_timer_ = nullptr;
    RepoTreeView *display_view_ = nullptr;
    int header_row_height_ = 0;
    // The daemon's clone tasks of the refresh pass under way.
    std::vector<CloneTask> clone_tasks_;
};

// Hides libraries whose names do not match the filter (categories always
// stay) and orders categories and libraries. Its source is a RepoTreeModel.
class RepoFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit RepoFilterProxyModel(QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void setSourceModel(QAbstractItemModel *source_model) override;

    // The filter of the tab's search words (RepoTreeModel::filterPattern);
    // a text that is not empty also orders the categories by their matches.
    void setFilterText(const QString &text);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex &source_parent) const override;
    // Categories by order index and then title, or by matches while
    // filtering; libraries by the sort setting (time or name).
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private Q_SLOTS:
    void onRepoStatusChanged(const QModelIndex &source_index);

private:
    bool filter_active_ = false;
};
