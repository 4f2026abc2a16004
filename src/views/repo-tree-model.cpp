/*
 * Builds the tree from a server list, keeps its rows in step with the daemon, and filters and
 * sorts it for the view. setRepos places the listings in categories once a first pass has settled
 * the permissions; from then on a timer walks the rows, stores what the daemon reports and emits
 * repoStatusChanged, which the proxy turns into a dataChanged of its own. For a search,
 * onFilterTextChanged has to run before setFilterText, because the proxy orders categories by the
 * counts stored in the items. The items are the shared state: the proxy reads names, times and
 * counts straight from them.
 */
#include "views/repo-tree-model.h"

#include "account-manager.h"
#include "daemon-manager.h"
#include "nimbrel-applet.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"
#include "settings-manager.h"
#include "views/main-window.h"

#include "views/repo-tree-view.h"
#include "views/repo-item.h"

#include <QHash>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace
{

const int kRefreshIntervalMs = 1000;
const int kMaxRecentlyUpdated = 10;
const char kReadOnlyProperty[] = "is-readonly";

std::shared_ptr<NimbrelRpcClient> rpcClient()
{
    return nimbApplet ? nimbApplet->rpcClient() : nullptr;
}

bool hasLocalRepo(NimbrelRpcClient *rpc, const QString &repo_id)
{
    return rpc && rpc->hasLocalRepo(repo_id);
}

// The static_cast is valid because type() is checked first; a null item or a category gives null,
// so callers can pass the result of child() unchecked.
RepoItem *repoItemOf(QStandardItem *item)
{
    return item && item->type() == REPO_ITEM_TYPE ? static_cast<RepoItem *>(item) : nullptr;
}

RepoCategoryItem *categoryOf(QStandardItem *item)
{
    return item && item->type() == REPO_CATEGORY_ITEM_TYPE ? static_cast<RepoCategoryItem *>(item)
                                                           : nullptr;
}

} // namespace

RepoTreeModel::RepoTreeModel(QObject *parent) : QStandardItemModel(parent)
{
    initialize();
    refresh_timer_ = new QTimer(this);
    connect(refresh_timer_, &QTimer::timeout, this, &RepoTreeModel::refreshLocalRepos);
    refresh_timer_->start(kRefreshIntervalMs);
}

RepoTreeModel::~RepoTreeModel()
{
    deleteDetachedCategories();
}

// Deletes "Shared with all" only while it is outside the tree, since the model's item tree deletes
// the rows it holds. Resetting both members makes a second call harmless. It relies on
// public_in_tree_ still describing the old category, so initialize() calls it before making the
// new one.
void RepoTreeModel::deleteDetachedCategories()
{
    if (!public_in_tree_)
        delete public_repos_category_;
    public_repos_category_ = nullptr;
    public_in_tree_ = false;
}

void RepoTreeModel::initialize()
{
    deleteDetachedCategories();
    recent_updated_category_ =
        new RepoCategoryItem(CATEGORY_RECENTLY_UPDATED, tr("Recently Updated"), -1);
    my_repos_category_ = new RepoCategoryItem(CATEGORY_MY_LIBRARIES, tr("My Libraries"), -1);
    shared_repos_category_ =
        new RepoCategoryItem(CATEGORY_SHARED_WITH_ME, tr("Shared with me"), -1);
    public_repos_category_ =
        new RepoCategoryItem(CATEGORY_SHARED_WITH_ALL, tr("Shared with all"), -1);
    group_repos_category_ =
        new RepoCategoryItem(CATEGORY_SHARED_WITH_GROUPS, tr("Shared with groups"), 0);
    synced_repos_category_ =
        new RepoCategoryItem(CATEGORY_SYNCED_LIBRARIES, tr("Synced Libraries"), -1);

    // public_repos_category_ is left out here on purpose; checkSharedWithAll inserts it at row 3,
    // which is the place between "Shared with me" (row 2) and the groups. Changing the order of
    // these calls means changing that row number too.
    appendRow(recent_updated_category_);
    appendRow(my_repos_category_);
    appendRow(shared_repos_category_);
    appendRow(group_repos_category_);
    appendRow(synced_repos_category_);

    if (display_view_)
        display_view_->restoreExpandedCategries();
}

void RepoTreeModel::setRepos(const std::vector<ServerRepo> &repos)
{
    // The categories in the tree go with clear(); a "Shared with all" left
    // out of it is still ours and goes in initialize().
    clear();
    initialize();

    const QString username =
        nimbApplet ? nimbApplet->accountManager()->currentAccount().username : QString();
    const auto rpc = rpcClient();

    // A library listed more than once (shared to the user and to a group)
    // is writable when any listing makes it so; the owner can always write.
    QHash<QString, QString> permissions;
    // This pass has to finish before any row is made, because a later listing can raise the
    // permission of an earlier one. Listings "r", "rw", "r" of one library store "r", then "rw",
    // and the third keeps "rw" because the stored value is looked at as well. A permission word
    // other than "rw" ends up as "r" unless another listing is writable.
    for (const ServerRepo &repo : repos) {
        QString permission = repo.permission;
        if (repo.owner == username && permission == QLatin1String("r"))
            permission = QStringLiteral("rw");
        const bool writable =
            permission == QLatin1String("rw") || permissions.value(repo.id) == QLatin1String("rw");
        permissions.insert(repo.id, writable ? QStringLiteral("rw") : QStringLiteral("r"));
    }

    // Distinct libraries in the order first met; a group listing never
    // replaces another listing of the same library.
    QHash<QString, ServerRepo> distinct;
    QStringList distinct_order;
    for (const ServerRepo &listed : repos) {
        ServerRepo repo = listed;
        repo.permission = permissions.value(repo.id);
        repo.readonly = repo.permission == QLatin1String("r");

        if (repo.type == QLatin1String("repo")) {
            // A virtual library of the user gets no row under "My Libraries", but it still goes
            // through the synced and recently updated steps below.
            if (!repo.is_virtual)
                addRepoToCategory(my_repos_category_, repo);
        } else if (repo.type == QLatin1String("srepo")) {
            addRepoToCategory(shared_repos_category_, repo);
        } else if (repo.type == QLatin1String("grepo") && repo.group_id == 0) {
            checkSharedWithAll();
            addRepoToCategory(public_repos_category_, repo);
        } else {
            addGroupRepo(repo);
        }

        // This is in addition to the category chosen above, so one library can have several
        // RepoItems. Code that updates a library by id therefore has to walk the tree and not stop
        // at the first match.
        if (hasLocalRepo(rpc.get(), repo.id))
            addRepoToCategory(synced_repos_category_, repo);

        auto it = distinct.find(repo.id);
        if (it == distinct.end()) {
            distinct.insert(repo.id, repo);
            distinct_order << repo.id;
        } else if (repo.type != QLatin1String("grepo")) {
            *it = repo;
        }
    }

    std::vector<ServerRepo> newest_first;
    newest_first.reserve(distinct_order.size());
    for (const QString &id : std::as_const(distinct_order))
        newest_first.push_back(distinct.value(id));
    // The stable sort keeps libraries of equal mtime in the order they were first met. With 12
    // distinct libraries the 10 newest get a row and the other 2 are left out of this category.
    std::stable_sort(newest_first.begin(), newest_first.end(),
                     [](const ServerRepo &a, const ServerRepo &b) { return a.mtime > b.mtime; });
    const size_t n = std::min(newest_first.size(), size_t(kMaxRecentlyUpdated));
    for (size_t i = 0; i < n; ++i)
        recent_updated_category_->appendRow(new RepoItem(newest_first[i]));

    // newest_first holds the whole list of distinct libraries, not just the ten shown, so the
    // read-only flag is checked for older ones as well.
    updateLocalReposPerm(newest_first);
}

void RepoTreeModel::checkSharedWithAll()
{
    // item(3) is the group category until the insertion and this category afterwards, so repeated
    // calls for further public libraries insert it once. Setting public_in_tree_ hands ownership
    // to the tree; without it the category would be deleted twice.
    if (item(3) == public_repos_category_)
        return;
    insertRow(3, public_repos_category_);
    public_in_tree_ = true;
}

RepoItem *RepoTreeModel::addRepoToCategory(RepoCategoryItem *category, const ServerRepo &repo)
{
    // A linear search by id keeps one row per library within the category. When the row exists
    // only its server record is replaced, so its daemon record, download and pending mark survive.
    for (int row = 0; row < category->rowCount(); ++row) {
        RepoItem *item = repoItemOf(category->child(row));
        if (item && item->serverRepo().id == repo.id) {
            item->setRepo(repo);
            return item;
        }
    }
    auto *item = new RepoItem(repo);
    category->appendRow(item);
    return item;
}

void RepoTreeModel::addGroupRepo(const ServerRepo &repo)
{
    RepoCategoryItem *group = nullptr;
    for (int row = 0; row < group_repos_category_->rowCount() && !group; ++row) {
        RepoCategoryItem *candidate = categoryOf(group_repos_category_->child(row));
        if (candidate && candidate->groupId() == repo.group_id)
            group = candidate;
    }
    // The first library of a group creates the group's header, so a group without libraries has no
    // row. Groups are told apart by id, and the title is the group name of the listing that came
    // first.
    if (!group) {
        group = new RepoCategoryItem(CATEGORY_SHARED_WITH_GROUPS, repo.group_name, repo.group_id);
        group->setDepth(1);
        group_repos_category_->appendRow(group);
    }
    addRepoToCategory(group, repo)->setDepth(2);
}

void RepoTreeModel::updateLocalReposPerm(const std::vector<ServerRepo> &repos)
{
    const auto rpc = rpcClient();
    if (!rpc)
        return;
    for (const ServerRepo &repo : repos) {
        if (!rpc->hasLocalRepo(repo.id))
            continue;
        QString value;
        // A property that cannot be read leaves the library as it is until the next server list. A
        // value other than "true", the empty one included, counts as writable: an empty value and
        // a read-only server record differ, so "true" is written. Equal states cost no write call.
        if (rpc->getRepoProperty(repo.id, kReadOnlyProperty, &value) < 0)
            continue;
        const bool local_readonly = value == QLatin1String("true");
        if (local_readonly == repo.readonly)
            continue;
        rpc->setRepoProperty(repo.id, kReadOnlyProperty,
                             repo.readonly ? QStringLiteral("true") : QStringLiteral("false"));
        qWarning("repo %s %s permission changed to %s", repo.id.toUtf8().constData(),
                 repo.name.left(40).toUtf8().constData(), repo.permission.toUtf8().constData());
    }
}

// The operation runs while the rows are being walked by number, so it may change an item or emit
// signals for it but must not add or remove rows. `data` is handed through untouched; its type is
// an agreement between the caller and the operation.
void RepoTreeModel::forEachRepoItem(RepoItemOperation op, void *data, QStandardItem *item)
{
    if (!item)
        item = invisibleRootItem();
    if (RepoItem *repo = repoItemOf(item))
        (this->*op)(repo, data);
    for (int row = 0; row < item->rowCount(); ++row) {
        if (QStandardItem *child = item->child(row))
            forEachRepoItem(op, data, child);
    }
}

void RepoTreeModel::refreshLocalRepos()
{
    if (!nimbApplet || !nimbApplet->mainWindow() || !nimbApplet->mainWindow()->isVisible())
        return;
    // The clone tasks are fetched once per pass and shared by the rows through this member, rather
    // than asked for again at each row. The list is emptied again after the walk, so it has no
    // meaning between passes.
    clone_tasks_.clear();
    const auto rpc = rpcClient();
    if (rpc && !nimbApplet->daemonManager()->backgroundCall(
                   [&] { return rpc->getCloneTasks(&clone_tasks_); }))
        return;
    forEachRepoItem(&RepoTreeModel::refreshRepoItem, nullptr);
    clone_tasks_.clear();
}

// Expansion is kept by the view under the indexes of the model it shows, so a source index has to
// be mapped through the proxy first. Only the given category is looked at, not the category around
// it. Without a view, or for a row without a parent, the answer is false and the refresh skips the
// row.
bool RepoTreeModel::categoryExpanded(const QStandardItem *category) const
{
    if (!display_view_ || !category)
        return false;
    QModelIndex index = category->index();
    if (auto *proxy = qobject_cast<QSortFilterProxyModel *>(display_view_->model()))
        index = proxy->mapFromSource(index);
    return display_view_->isExpanded(index);
}

void RepoTreeModel::refreshRepoItem(RepoItem *item, void *)
{
    if (!categoryExpanded(item->parent()))
        return;
    // The mark is used up here and not in a collapsed category, where the function has already
    // returned. Skipping one pass keeps the "sync initializing" text from being replaced at once
    // by the daemon's earlier state.
    if (item->syncNowPending()) {
        item->setSyncNowPending(false);
        return;
    }

    const QModelIndex index = item->index();
    LocalRepo local;
    const auto rpc = rpcClient();
    // Unanswered (or skipped after an earlier row's call went unanswered):
    // the row is not news, it stays as it was.
    if (rpc && !nimbApplet->daemonManager()->backgroundCall(
                   [&] { return rpc->getLocalRepo(item->serverRepo().id, &local); }))
        return;
    // Comparing first avoids a repaint every second for rows whose state has not moved.
    if (local != item->daemonRepo()) {
        item->setLocalRepo(local);
        Q_EMIT dataChanged(index, index);
        Q_EMIT repoStatusChanged(index);
    }

    // The old task is dropped before the search, so a download missing from the daemon's list does
    // not linger on the row. A library with a daemon record needs no search. If several tasks name
    // the library, the last one in the list stays.
    item->setDownloadTask(CloneTask());
    if (!local.id.isEmpty())
        return;
    for (const CloneTask &task : clone_tasks_) {
        if (task.repo_id != item->serverRepo().id)
            continue;
        item->setDownloadTask(task);
        Q_EMIT dataChanged(index, index);
        Q_EMIT repoStatusChanged(index);
    }
}

void RepoTreeModel::updateRepoItemAfterSyncNow(const QString &repo_id)
{
    // The walk passes a plain void pointer, so a local non-const copy is needed. It outlives the
    // walk because forEachRepoItem returns only after the last row.
    QString id = repo_id;
    forEachRepoItem(&RepoTreeModel::markSyncNow, &id);
}

void RepoTreeModel::markSyncNow(RepoItem *item, void *data)
{
    const QString &repo_id = *static_cast<const QString *>(data);
    const LocalRepo &current = item->daemonRepo();
    if (current.id.isEmpty() || current.id != repo_id)
        return;
    // `current` refers to the item's own record, so the change is made on a copy and stored back.
    // Nothing is sent to the daemon here: the state is shown ahead of its answer.
    LocalRepo repo = current;
    repo.sync_state = LocalRepo::SYNC_STATE_IN_PROGRESS;
    repo.sync_state_str = tr("sync initializing");
    item->setLocalRepo(repo);
    item->setSyncNowPending(true);
}

QRegularExpression RepoTreeModel::filterPattern(const QString &text)
{
    // "foo bar" becomes "foo.*bar", which matches "my Foo and bar" but not "bar foo", since the
    // words must come in the order typed. Text that is empty or all spaces gives an empty pattern,
    // which matches each name.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts, Qt::CaseSensitive);
    return QRegularExpression(words.join(QStringLiteral(".*")),
                              QRegularExpression::CaseInsensitiveOption);
}

void RepoTreeModel::onFilterTextChanged(const QString &text)
{
    const QRegularExpression pattern = filterPattern(text);
    auto count = [&pattern](RepoCategoryItem *category) {
        // An invalid expression matches nothing (and would warn per name).
        int matched = 0;
        for (int i = 0; i < category->rowCount() && pattern.isValid(); ++i) {
            RepoItem *repo = repoItemOf(category->child(i));
            if (repo && pattern.match(repo->serverRepo().name).hasMatch())
                ++matched;
        }
        category->setMatchedCount(matched);
    };
    for (int row = 0; row < rowCount(); ++row) {
        RepoCategoryItem *category = categoryOf(item(row));
        if (!category)
            continue;
        // The counts are taken from the source items and not from the proxy, so they do not depend
        // on whether the proxy has filtered yet. An id of 0 at the top level marks the group
        // container, whose children are categories rather than libraries.
        if (category->groupId() != 0) {
            count(category);
            continue;
        }
        // The group container adds up what its group categories match.
        for (int i = 0; i < category->rowCount(); ++i) {
            if (RepoCategoryItem *group = categoryOf(category->child(i)))
                count(group);
        }
    }
}

RepoFilterProxyModel::RepoFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

Qt::ItemFlags RepoFilterProxyModel::flags(const QModelIndex &index) const
{
    return QSortFilterProxyModel::flags(index) & ~Qt::ItemIsEditable;
}

void RepoFilterProxyModel::setSourceModel(QAbstractItemModel *source_model)
{
    // The old source has to be read before the base call replaces it. Without the disconnect, a
    // former model that is still alive would keep sending indexes that do not belong to the new
    // source.
    if (auto *old = qobject_cast<RepoTreeModel *>(sourceModel()))
        disconnect(old, &RepoTreeModel::repoStatusChanged, this,
                   &RepoFilterProxyModel::onRepoStatusChanged);
    QSortFilterProxyModel::setSourceModel(source_model);
    if (auto *model = qobject_cast<RepoTreeModel *>(source_model))
        connect(model, &RepoTreeModel::repoStatusChanged, this,
                &RepoFilterProxyModel::onRepoStatusChanged);
}

void RepoFilterProxyModel::setFilterText(const QString &text)
{
    filter_active_ = !text.isEmpty();
    setFilterRegularExpression(RepoTreeModel::filterPattern(text));
    // The categories' order depends on the filter and on the counts the
    // model has just taken; a later sort() on the same column is a no-op
    // in Qt, so sort again here.
    invalidate();
}

bool RepoFilterProxyModel::filterAcceptsRow(int source_row, const QModelIndex &source_parent) const
{
    auto *model = static_cast<RepoTreeModel *>(sourceModel());
    const QStandardItem *item = model->itemFromIndex(model->index(source_row, 0, source_parent));
    if (!item)
        return false;
    if (item->type() == REPO_CATEGORY_ITEM_TYPE)
        return true;
    if (item->type() != REPO_ITEM_TYPE)
        return false;
    // The base test would say the same of an invalid expression, with a
    // warning for every row.
    if (!filterRegularExpression().isValid())
        return false;
    return QSortFilterProxyModel::filterAcceptsRow(source_row, source_parent);
}

bool RepoFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    auto *model = static_cast<RepoTreeModel *>(sourceModel());
    const QStandardItem *l = model->itemFromIndex(left);
    const QStandardItem *r = model->itemFromIndex(right);
    if (!l || !r)
        return false;

    if (l->type() == REPO_CATEGORY_ITEM_TYPE && r->type() == REPO_CATEGORY_ITEM_TYPE) {
        const auto *lc = static_cast<const RepoCategoryItem *>(l);
        const auto *rc = static_cast<const RepoCategoryItem *>(r);
        // While filtering, a category with 5 matches comes before one with 2, whatever their order
        // indexes; without a filter the order index decides and the title separates groups, which
        // share one index. The comparisons are written for an ascending sort, so "less" here means
        // "shown first".
        if (filter_active_)
            return lc->matchedReposCount() > rc->matchedReposCount();
        if (lc->orderIndex() != rc->orderIndex())
            return lc->orderIndex() < rc->orderIndex();
        return lc->title().compare(rc->title(), Qt::CaseSensitive) < 0;
    }
    if (l->type() != REPO_ITEM_TYPE || r->type() != REPO_ITEM_TYPE)
        return false;

    const ServerRepo &lr = static_cast<const RepoItem *>(l)->serverRepo();
    const ServerRepo &rr = static_cast<const RepoItem *>(r)->serverRepo();
    const int by_name = lr.name.compare(rr.name, Qt::CaseSensitive);
    const int sort_order = nimbApplet ? nimbApplet->settingsManager()->repoSortOrder() : 0;
    // Setting 1 orders by name, with the newer library first among equal names. Other values order
    // by time: mtime 200 comes before 100, and the name breaks a tie.
    if (sort_order == 1) {
        if (by_name != 0)
            return by_name < 0;
        return lr.mtime > rr.mtime;
    }
    if (lr.mtime != rr.mtime)
        return lr.mtime > rr.mtime;
    return by_name < 0;
}

void RepoFilterProxyModel::onRepoStatusChanged(const QModelIndex &source_index)
{
    // A row the filter hides has nothing to repaint.
    const QModelIndex index = mapFromSource(source_index);
    if (index.isValid())
        Q_EMIT dataChanged(index, index);
}
