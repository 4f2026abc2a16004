/*
 * Gives the tree's rows their displayed text and answers two questions about them: whether a
 * library may be downloaded, and how many libraries a category holds under the current filter. A
 * library row pairs the server's record, handed to the constructor, with the daemon's record,
 * which is read there once and replaced later through the setters.
 */
#include "views/repo-item.h"

#include "nimbrel-applet.h"
#include "rpc/nimbrel-rpc-client.h"

namespace
{
const Qt::ItemFlags kItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
// QStandardItem keeps its flags as data of this role and reads them back
// through data(); without it every item would read as editable.
const int kFlagsRole = Qt::UserRole - 1;
} // namespace

NimbrelRepoBaseItem::NimbrelRepoBaseItem()
{
    setFlags(kItemFlags);
}

RepoItem::RepoItem(const ServerRepo &repo) : server_repo_(repo)
{
    LocalRepo local;
    const auto rpc = nimbApplet ? nimbApplet->rpcClient() : nullptr;
    if (rpc)
        rpc->getLocalRepo(repo.id, &local);
    setLocalRepo(local);
}

RepoItem::~RepoItem() = default;

QVariant RepoItem::data(int role) const
{
    if (role == Qt::DisplayRole)
        return server_repo_.name;
    if (role == kFlagsRole)
        return QStandardItem::data(role);
    return QVariant();
}

bool RepoItem::repoDownloadable() const
{
    if (!daemon_repo_.id.isEmpty())
        return false;
    if (download_task_.repo_id.isEmpty())
        return true;
    const QString &state = download_task_.state;
    return state == QLatin1String("canceled") || state == QLatin1String("error") ||
           state == QLatin1String("done");
}

RepoCategoryItem::RepoCategoryItem(int order_index, const QString &title, int group_id)
    : order_index_(order_index), title_(title), group_id_(group_id)
{
}

RepoCategoryItem::~RepoCategoryItem() = default;

QVariant RepoCategoryItem::data(int role) const
{
    if (role == Qt::DisplayRole)
        return title_;
    if (role == kFlagsRole)
        return QStandardItem::data(role);
    return QVariant();
}

int RepoCategoryItem::matchedReposCount() const
{
    // -1 means that no filter pass has run, so a count of 0 is a real result and must not fall
    // back to rowCount(). A category of 4 rows gives 4 at first, and 0 after a filter that matches
    // none of them.
    if (!isGroupContainer())
        return matched_count_ >= 0 ? matched_count_ : rowCount();
    int sum = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *group = child(row);
        if (group && group->type() == REPO_CATEGORY_ITEM_TYPE)
            sum += static_cast<const RepoCategoryItem *>(group)->matchedReposCount();
    }
    return sum;
}
