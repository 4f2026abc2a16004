// Scenes of the libraries tree: the model, filter proxy and row delegate in
// the tree view, with fixed libraries in every sync state (the
// daemon's records set on the rows, as no daemon runs here).
#include "scenes.h"

#include "account-manager.h"
#include "nimbrel-applet.h"
#include "repo-service.h"
#include "rpc/clone-task.h"
#include "rpc/local-repo.h"
#include "server-api/api-error.h"
#include "views/repo-tree-view.h"
#include "views/repo-item-delegate.h"
#include "views/repo-item.h"
#include "views/repo-tree-model.h"
#include "views/repos-tab.h"

#include <QAction>
#include <QDateTime>
#include <QDragMoveEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <vector>

namespace
{

ServerRepo library(const QString &id, const QString &name, const QString &type, qint64 age_s,
                   const std::function<void(ServerRepo *)> &more = {})
{
    ServerRepo r;
    r.id = id;
    r.name = name;
    r.type = type;
    r.permission = "rw";
    r.mtime = QDateTime::currentSecsSinceEpoch() - age_s;
    r.owner = "bob@example.com";
    r.owner_name = "Bob Builder";
    if (more)
        more(&r);
    return r;
}

// A library as the daemon reports it: its state word and error id, read by
// the client into the state and the text it shows in the run's language.
LocalRepo local(const QString &id, const QString &state_word, int error = 29)
{
    LocalRepo l;
    l.id = id;
    l.name = id;
    l.auto_sync = true;
    l.setSyncState(state_word, error);
    return l;
}

// The daemon's view of the libraries: what each synced one is doing.
void applyLocalState(QStandardItem *parent, const QHash<QString, LocalRepo> &states,
                     const CloneTask &download)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *child = parent->child(row);
        if (child->type() == REPO_CATEGORY_ITEM_TYPE) {
            applyLocalState(child, states, download);
            continue;
        }
        auto *item = static_cast<RepoItem *>(child);
        const QString id = item->serverRepo().id;
        if (states.contains(id))
            item->setLocalRepo(states.value(id));
        if (id == download.repo_id)
            item->setDownloadTask(download);
    }
}

class RepoTreeScene : public RepoTreeView
{
public:
    RepoTreeScene(const QString &filter, int height)
    {
        model = new RepoTreeModel(this);
        model->setDisplayView(this);
        proxy = new RepoFilterProxyModel(this);
        proxy->setSourceModel(model);
        proxy->setDynamicSortFilter(true);
        setModel(proxy);
        setItemDelegate(new RepoItemDelegate(this));
        setHeaderHidden(true);
        setIndentation(0);

        const std::vector<ServerRepo> repos = {
            library("synced", "Project documents", "repo", 300),
            library("syncing", "Photos 2024", "repo", 7200),
            library("error", "Shared budget", "repo", 3 * 86400),
            library("encrypted", "Private notes", "repo", 5 * 86400,
                    [](ServerRepo *r) { r->encrypted = true; }),
            library("waiting", "Music", "repo", 20 * 86400),
            library("paused", "Old archive with a rather long name that does not fit", "repo",
                    40 * 86400),
            library("shared", "Design drafts", "srepo", 600,
                    [](ServerRepo *r) { r->permission = "r"; }),
            library("unknown", "Team wiki", "srepo", 9000),
            library("download", "Conference talks", "repo", 60),
            library("group1", "Marketing plans", "grepo", 1800,
                    [](ServerRepo *r) {
                        r->group_id = 12;
                        r->group_name = "Marketing";
                    }),
            library("group2", "Campaign docs", "grepo", 2400,
                    [](ServerRepo *r) {
                        r->group_id = 12;
                        r->group_name = "Marketing";
                    }),
            library("public", "Handbook", "grepo", 4000, [](ServerRepo *r) { r->group_id = 0; }),
            library("virtual", "Sub folder of photos", "repo", 100,
                    [](ServerRepo *r) { r->is_virtual = true; }),
        };
        model->setRepos(repos);

        // "Synced Libraries" from the daemon's list, which no daemon gives
        // here.
        QStandardItem *synced = model->item(model->rowCount() - 1);
        for (const ServerRepo &r : repos) {
            if (r.id != "download" && r.id != "shared" && r.id != "group2" && r.id != "public")
                synced->appendRow(new RepoItem(r));
        }
        QHash<QString, LocalRepo> states;
        states.insert("synced", local("synced", "synchronized"));
        states.insert("syncing", local("syncing", "uploading"));
        states.insert("error", local("error", "error", 21));
        states.insert("encrypted", local("encrypted", "synchronized"));
        states.insert("waiting", local("waiting", "waiting for sync"));
        states.insert("paused", local("paused", "auto sync is turned off"));
        states.insert("unknown", local("unknown", "unknown"));
        states.insert("group1", local("group1", "synchronized"));
        states.insert("virtual", local("virtual", "initializing"));
        CloneTask download;
        download.repo_id = "download";
        download.state = "fetch";
        download.rt_state = "data";
        download.block_done = 30;
        download.block_total = 100;
        download.translateStateInfo();
        applyLocalState(model->invisibleRootItem(), states, download);

        model->onFilterTextChanged(filter);
        proxy->setFilterText(filter.trimmed());
        proxy->sort(0, Qt::AscendingOrder);
        expandAll();
        resize(460, height);
    }

    // Opens the menu of the library row `index` below the row, as a right
    // click there would; `synced`: the daemon's answers that no daemon gives
    // here (every local entry enabled, errors flagged).
    void openMenu(const QModelIndex &index, bool synced)
    {
        setCurrentIndex(index);
        auto *item = static_cast<RepoItem *>(model->itemFromIndex(proxy->mapToSource(index)));
        if (synced) {
            item->setLocalRepo(local(item->serverRepo().id, "synchronized"));
            for (QAction *action : findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
                action->setEnabled(true);
                action->setVisible(true);
            }
            QAction *toggle = findChildren<QAction *>(Qt::FindDirectChildrenOnly).at(6);
            toggle->setText(tr("Disable auto sync"));
            toggle->setIcon(QIcon(":/images/pause-gray.png"));
        }
        QMenu *menu = prepareContextMenu(item);
        menu->popup(viewport()->mapToGlobal(visualRect(index).center()));
        (void) QTest::qWaitForWindowExposed(menu, 5000);
    }

    RepoTreeModel *model;
    RepoFilterProxyModel *proxy;
};

// The libraries tab of a logged-in account with the server's list given
// (no server answers here) or failing.
QWidget *reposTab(bool fails)
{
    nimbApplet->accountManager()->setCurrentAccount(
        Account(QUrl("https://files.example.org"), "ann@example.org", "token"));
    auto *tab = new ReposTab;
    tab->setObjectName("CloudView");
    tab->resize(460, 640);
    if (fails) {
        Q_EMIT RepoService::instance()->refreshFailed(ApiError());
    } else {
        fillLibraries();
    }
    return tab;
}

} // namespace

void fillLibraries()
{
    std::vector<ServerRepo> repos = {
        library("a", "Project documents", "repo", 300),
        library("b", "Photos 2024", "repo", 7200),
        library("c", "Design drafts", "srepo", 600),
        library("d", "Private notes", "repo", 5 * 86400,
                [](ServerRepo *r) { r->encrypted = true; }),
    };
    Q_EMIT RepoService::instance()->refreshSuccess(repos);
}

void addRepoTreeScenes(QList<Scene> *scenes)
{
    // Every category expanded, one row selected and one under a drag.
    scenes->append(
        {"repo-tree", [] { return new RepoTreeScene(QString(), 760); },
         [](QWidget *window) {
             auto *tree = static_cast<RepoTreeScene *>(window);
             tree->setCurrentIndex(tree->proxy->index(0, 0, tree->proxy->index(1, 0)));
             const QModelIndex target = tree->proxy->index(1, 0, tree->proxy->index(1, 0));
             // A file dragged over the middle of the row.
             QMimeData mime;
             mime.setUrls({QUrl::fromLocalFile(QCoreApplication::applicationFilePath())});
             const QPoint pos = tree->visualRect(target).center();
             QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(tree->viewport(), &enter);
             QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(tree->viewport(), &move);
         }});
    // Scrolled into "My Libraries": its header pinned over the top row.
    scenes->append({"repo-tree-pinned", [] { return new RepoTreeScene(QString(), 420); },
                    [](QWidget *window) {
                        auto *tree = static_cast<RepoTreeScene *>(window);
                        tree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
                        const QModelIndex row = tree->proxy->index(2, 0, tree->proxy->index(1, 0));
                        tree->scrollTo(row, QAbstractItemView::PositionAtTop);
                        tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->value() +
                                                            18);
                    }});
    // The menus of a library synced here and of one that is not.
    scenes->append({"repo-tree-menu-synced", [] { return new RepoTreeScene(QString(), 760); },
                    [](QWidget *window) {
                        auto *tree = static_cast<RepoTreeScene *>(window);
                        tree->openMenu(tree->proxy->index(2, 0, tree->proxy->index(0, 0)), true);
                    }});
    scenes->append({"repo-tree-menu-unsynced", [] { return new RepoTreeScene(QString(), 760); },
                    [](QWidget *window) {
                        auto *tree = static_cast<RepoTreeScene *>(window);
                        const QModelIndex recent = tree->proxy->index(0, 0);
                        for (int row = 0; row < tree->proxy->rowCount(recent); ++row) {
                            const QModelIndex index = tree->proxy->index(row, 0, recent);
                            if (index.data().toString() == "Conference talks")
                                tree->openMenu(index, false);
                        }
                    }});
    // The libraries tab with its list, and after a failed first load.
    scenes->append({"repos-tab", [] { return reposTab(false); }, {}});
    scenes->append({"repos-tab-failed", [] { return reposTab(true); }, {}});
    // Filtered by "doc": categories by their matches.
    scenes->append({"repo-tree-filtered", [] { return new RepoTreeScene("doc", 600); }, {}});
}
