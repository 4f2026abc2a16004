// The libraries tab and its tree against the real daemon and the test
// server: the pages, the filter, the per-library commands and menus, file
// drops (synthetic drag events) and the remembered categories. Boxes and
// dialogs go through the answer hook; opened addresses are caught.
#include "library-test-support.h"
#include "url-catcher.h"

#include "dialogs/check-repo-root-dir-perm-dialog.h"
#include "dialogs/download-repo-dialog.h"
#include "dialogs/set-repo-password-dialog.h"
#include "last-sync-error.h"
#include "settings-manager.h"

#include "views/repo-item.h"
#include "views/repo-tree-model.h"
#include "views/repo-tree-view.h"
#include "views/repos-tab.h"
#include "views/search-bar.h"
#include "views/sync-errors-dialog.h"
#include "file-browser/data-manager.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/progress-dialog.h"
#include "file-browser/tasks.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QEventLoop>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QUrlQuery>

#include <csignal>
#include <sys/resource.h>

namespace
{

// The tab shown with the server's list in its tree.
struct Tab {
    ReposTab tab;
    RepoTreeView *view;

    Tab()
    {
        view = tab.treeView();
        tab.resize(480, 900);
        tab.show();
    }
    bool loaded()
    {
        return QTest::qWaitForWindowExposed(&tab) &&
               waitUntil([&] { return tab.currentPage() == ReposTab::INDEX_REPOS_VIEW; },
                         kAnswerLimitMs);
    }
    QAbstractItemModel *proxy() { return view->model(); }
    QModelIndex category(const QString &title)
    {
        for (int row = 0; row < proxy()->rowCount(); ++row) {
            const QModelIndex index = proxy()->index(row, 0);
            if (index.data().toString() == title)
                return index;
        }
        return QModelIndex();
    }
    // The library row `name` under the category `title`, expanded.
    QModelIndex row(const QString &title, const QString &name)
    {
        const QModelIndex parent = category(title);
        view->expand(parent);
        for (int r = 0; r < proxy()->rowCount(parent); ++r) {
            if (proxy()->index(r, 0, parent).data().toString() == name)
                return proxy()->index(r, 0, parent);
        }
        return QModelIndex();
    }
    RepoItem *item(const QModelIndex &index)
    {
        auto *sort = static_cast<QSortFilterProxyModel *>(proxy());
        auto *model = static_cast<RepoTreeModel *>(sort->sourceModel());
        QStandardItem *i = model->itemFromIndex(sort->mapToSource(index));
        return i && i->type() == REPO_ITEM_TYPE ? static_cast<RepoItem *>(i) : nullptr;
    }
    QAction *action(const QString &text)
    {
        for (QAction *a : view->findChildren<QAction *>(Qt::FindDirectChildrenOnly))
            if (a->text() == text)
                return a;
        qFatal("no action %s", qPrintable(text));
    }
    // Selects the row and runs the command `text` of its menu.
    void run(const QModelIndex &index, const QString &text)
    {
        view->setCurrentIndex(index);
        action(text)->trigger();
    }
    // The entries of the menu opened on `index` ("-" before disabled ones),
    // or none when no menu opens.
    QStringList menu(const QModelIndex &index)
    {
        QStringList entries;
        QObject guard;
        QTimer::singleShot(0, &guard, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *a : menu->actions())
                if (!a->isSeparator() && a->isVisible())
                    entries << (a->isEnabled() ? "" : "-") + a->text();
            menu->close();
        });
        const QPoint pos = view->visualRect(index).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(view->viewport(), &event);
        return entries;
    }
    QStringList expandedTitles()
    {
        QStringList titles;
        for (int row = 0; row < proxy()->rowCount(); ++row)
            if (view->isExpanded(proxy()->index(row, 0)))
                titles << proxy()->index(row, 0).data().toString();
        return titles;
    }
};

// A drag of `urls` over the point `pos` of the view: whether the entry was
// accepted, and the action the move answered with.
struct Drag {
    QMimeData mime;
    bool entered = false;
    Qt::DropAction action = Qt::IgnoreAction;

    Drag(RepoTreeView *view, const QList<QUrl> &urls, const QPoint &pos, bool drop = false)
    {
        mime.setUrls(urls);
        QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &enter);
        entered = enter.isAccepted();
        if (!entered)
            return;
        QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        action = move.dropAction();
        if (!drop)
            return;
        QDropEvent event(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &event);
    }
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The files of `dir` whose names end in "~".
QStringList tildeFiles(const QString &dir)
{
    return QDir(dir).entryList({"*~"}, QDir::Files | QDir::Hidden);
}

// Answers the download dialog with OK and waits until it has ended.
void confirmDownload(QDialog *dialog)
{
    if (!qobject_cast<DownloadRepoDialog *>(dialog))
        return;
    dialog->findChild<QPushButton *>("mOkBtn")->click();
    waitUntil([&] { return dialog->result() != 0; }, kAnswerLimitMs);
}

QString expandedSetting(const Account &account)
{
    QSettings settings;
    return settings.value("RepoTreeView/expandedCategories-" + account.getSignature(), "<none>")
        .toString();
}

} // namespace

class ReposTabTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pages();
    void filter();
    void menus_data();
    void menus();
    void syncUseAndUnsync();
    void cancelHeldDownload();
    void browserActionText();
    void doubleClick();
    void resync();
    void syncInterval();
    void leaveShare();
    void viewOnWeb();
    void dragAcceptance();
    void dropCopies();
    void failedCopyKeepsTheOldFile();
    void dropUploads();
    void dropOnReadOnlyLibrary();
    void cancelledRootCheckUploadsNothing();
    void expansion();

private:
    bool isSynced(const QString &repo_id)
    {
        LocalRepo local;
        return f_->rpc()->getLocalRepo(repo_id, &local) == 0;
    }
    QString worktreeOf(const QString &repo_id)
    {
        LocalRepo local;
        f_->rpc()->getLocalRepo(repo_id, &local);
        return local.worktree;
    }
    // Syncs a library of the server through the download dialog.
    bool syncLibrary(const QString &repo_id, const QString &name);

    std::unique_ptr<LibraryFixture> f_;
    QString mine_, free_, shared_, readonly_, secret_, held_, vault_;
    QTemporaryDir files_;
};

void ReposTabTest::initTestCase()
{
    f_ = std::make_unique<LibraryFixture>();
    LibraryFixture &f = *f_;
    QVERIFY(f.makeUsers());
    mine_ = f.makeLibrary(kAlice, "mine");
    free_ = f.makeLibrary(kAlice, "free#1?x%41");
    secret_ = f.makeLibrary(kAlice, "secret", "right-pw");
    held_ = f.makeLibrary(kAlice, "held");
    vault_ = f.makeLibrary(kAlice, "vault", "vault-pw");
    shared_ = f.makeLibrary(kBob, "shared");
    f.server.control("POST", "/repos/" + shared_ + "/share",
                     compact({{"email", kAlice}, {"permission", "rw"}}));
    readonly_ = f.makeLibrary(kBob, "readonly");
    f.server.control("POST", "/repos/" + readonly_ + "/share",
                     compact({{"email", kAlice}, {"permission", "r"}}));
    QVERIFY(f.start({f.planted(mine_, "mine", kAlice), f.planted(shared_, "shared", kAlice),
                     f.planted(vault_, "vault", kAlice)}));
    QVERIFY(f.settle());
    QVERIFY(isSynced(mine_) && isSynced(shared_));
    QCOMPARE((*f.applet)->settingsManager()->setAutoSync(true), 0);
}

void ReposTabTest::init()
{
    f_->boxes.texts.clear();
    f_->boxes.titles.clear();
    f_->boxes.answers.clear();
    f_->boxes.dialogs = nullptr;
    f_->boxes.before = nullptr;
    f_->server.control("DELETE", "/faults");
}

void ReposTabTest::cleanupTestCase()
{
    QThreadPool::globalInstance()->waitForDone();
    f_.reset();
}

bool ReposTabTest::syncLibrary(const QString &repo_id, const QString &name)
{
    Tab t;
    if (!t.loaded())
        return false;
    f_->boxes.dialogs = confirmDownload;
    t.run(t.row("My Libraries", name), "&Sync this library");
    f_->boxes.dialogs = nullptr;
    return waitUntil([&] { return isSynced(repo_id); }, kAnswerLimitMs);
}

void ReposTabTest::pages()
{
    AccountManager *accounts = f_->manager();
    // A list that fails on the first load: the failure page with its link.
    f_->server.fault(compact({{"endpoint", "repos-list"}, {"status", 500}, {"times", 1}}));
    Tab t;
    QCOMPARE(t.tab.currentPage(), int(ReposTab::INDEX_LOADING_VIEW));
    QVERIFY(!t.tab.findChild<SearchBar *>()->isVisible());
    QVERIFY(waitUntil([&] { return t.tab.currentPage() == ReposTab::INDEX_LOADING_FAILED_VIEW; },
                      kAnswerLimitMs));
    auto *failed = t.tab.findChild<QLabel *>("loadingFailedText");
    QVERIFY(failed->text().contains("Failed to get libraries information<br/>Please "));
    QVERIFY(failed->text().contains("<a style=\"color:#777\" href=\"#\">retry</a>"));

    // "retry": the spinner, then the tree.
    Q_EMIT failed->linkActivated("#");
    QCOMPARE(t.tab.currentPage(), int(ReposTab::INDEX_LOADING_VIEW));
    QVERIFY(t.loaded());
    QVERIFY(t.tab.findChild<SearchBar *>()->isVisible());

    // A failed periodic refresh keeps the tree.
    f_->server.fault(compact({{"endpoint", "repos-list"}, {"status", 500}, {"times", 1}}));
    RefreshLog log;
    QVERIFY(log.refreshAndWait(true));
    QCOMPARE(log.reports.last(), QString("failed 500"));
    QCOMPARE(t.tab.currentPage(), int(ReposTab::INDEX_REPOS_VIEW));

    // Logged out: the logged-out page under the filter field, which keeps
    // its text.
    t.tab.findChild<SearchBar *>()->setText("kept");
    Account logged_out = f_->alice;
    logged_out.token.clear();
    accounts->setCurrentAccount(logged_out);
    t.tab.refresh();
    QCOMPARE(t.tab.currentPage(), int(ReposTab::INDEX_LOGOUT_VIEW));
    QCOMPARE(t.tab.findChild<SearchBar *>()->text(), QString("kept"));
    accounts->setCurrentAccount(f_->alice);
    t.tab.refresh();
    QVERIFY(t.loaded());
}

void ReposTabTest::filter()
{
    Tab t;
    QVERIFY(t.loaded());
    auto *bar = t.tab.findChild<SearchBar *>();
    QCOMPARE(bar->placeholderLabel()->text(), QString("Search libraries"));
    QCOMPARE(t.expandedTitles(), QStringList{"Recently Updated"});

    // Two spaces expand every category while nothing is filtered out.
    bar->setText("  ");
    QCOMPARE(t.expandedTitles().size(), t.proxy()->rowCount());
    QVERIFY(t.row("My Libraries", "mine").isValid());
    QVERIFY(t.row("My Libraries", "secret").isValid());
    // Cleared: the categories the user had.
    bar->clear();
    QCOMPARE(t.expandedTitles(), QStringList{"Recently Updated"});

    // A periodic list keeps the filter applied.
    bar->setText("secr");
    RefreshLog log;
    QVERIFY(log.refreshAndWait(true));
    QCOMPARE(bar->text(), QString("secr"));
    QCOMPARE(t.proxy()->rowCount(t.category("My Libraries")), 1);
    // A refresh of the tab clears it.
    t.tab.refresh();
    QCOMPARE(bar->text(), QString());
    QVERIFY(t.loaded());
}

void ReposTabTest::menus_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("name");
    // The download state set on the row: "" for none.
    QTest::addColumn<QString>("clone_state");
    QTest::addColumn<bool>("flagged");
    QTest::addColumn<bool>("daemon_auto_sync");
    QTest::addColumn<QStringList>("entries");

    const QStringList unsynced = {"&Sync this library", "&View on cloud",
                                  "&Open cloud file browser", "Show &details"};
    QTest::newRow("not synced") << "My Libraries"
                                << "secret"
                                << "" << false << true << unsynced;
    QTest::newRow("clone fetch") << "My Libraries"
                                 << "secret"
                                 << "fetch" << false << true
                                 << QStringList{"&View on cloud", "&Open cloud file browser",
                                                "Show &details", "&Cancel download"};
    QTest::newRow("clone check server")
        << "My Libraries"
        << "secret"
        << "check server" << false << true
        << QStringList{"&View on cloud", "&Open cloud file browser", "Show &details"};
    QTest::newRow("clone error") << "My Libraries"
                                 << "secret"
                                 << "error" << false << true
                                 << unsynced + QStringList{"&Cancel download"};
    const QStringList synced = {"&Open local folder", "&View on cloud", "&Open cloud file browser",
                                "Disable auto sync",  "Sync &now",      "Set sync &Interval",
                                "Show &details",      "&Unsync",        "&Resync this library"};
    QTest::newRow("synced") << "My Libraries"
                            << "mine"
                            << "" << false << true << synced;
    QTest::newRow("flagged error")
        << "My Libraries"
        << "free#1?x%41"
        << "" << true << true << synced + QStringList{"Show sync errors", "Discard sync errors"};
    QStringList off = synced;
    off[3] = "-Disable auto sync";
    QTest::newRow("daemon auto sync off") << "My Libraries"
                                          << "mine"
                                          << "" << false << false << off;
    QStringList srepo = synced;
    srepo.insert(3, "&Leave share");
    QTest::newRow("shared") << "Shared with me"
                            << "shared"
                            << "" << false << true << srepo;
}

void ReposTabTest::menus()
{
    QFETCH(QString, category);
    QFETCH(QString, name);
    QFETCH(QString, clone_state);
    QFETCH(bool, flagged);
    QFETCH(bool, daemon_auto_sync);
    QFETCH(QStringList, entries);

    // A flagged error shows only once synchronized: a library synced from
    // the server.
    if (flagged && !isSynced(free_))
        QVERIFY(syncLibrary(free_, name));
    Tab t;
    QVERIFY(t.loaded());
    // Waiting runs the event loop, where a fresh library list may rebuild
    // the tree and free its rows: the row is taken after the wait, and
    // only its library id is kept past the menus.
    if (flagged) {
        QVERIFY(waitUntil(
            [&] {
                LocalRepo local;
                f_->rpc()->getLocalRepo(free_, &local);
                return local.sync_state == LocalRepo::SYNC_STATE_SYNCHRONIZED;
            },
            kAnswerLimitMs));
        LastSyncError::instance()->flagRepoSyncError(free_, 7);
    }
    const QModelIndex index = t.row(category, name);
    RepoItem *item = t.item(index);
    QVERIFY(item);
    const QString repo_id = item->serverRepo().id;
    // The daemon's automatic sync of the library itself is on for the
    // synced rows: its entry reads "Disable".
    if (!item->daemonRepo().id.isEmpty())
        f_->rpc()->setRepoAutoSync(repo_id, true);
    if (!clone_state.isEmpty()) {
        CloneTask task;
        task.repo_id = repo_id;
        task.state = clone_state;
        item->setDownloadTask(task);
    }
    QCOMPARE((*f_->applet)->settingsManager()->setAutoSync(daemon_auto_sync), 0);

    t.view->setCurrentIndex(index);
    QCOMPARE(t.menu(index), entries);
    QCOMPARE(selected_repo.id, repo_id);

    // A category: no menu; selecting it leaves the library selected before.
    const QModelIndex cat = t.category("Shared with me");
    QCOMPARE(t.menu(cat), QStringList());
    t.view->setCurrentIndex(cat);
    QCOMPARE(selected_repo.id, repo_id);
    QVERIFY(!t.action("Show &details")->isEnabled());
    QVERIFY(!t.action("Show sync errors")->isVisible());

    LastSyncError::instance()->cleanRepoSyncErrors(free_);
    QCOMPARE((*f_->applet)->settingsManager()->setAutoSync(true), 0);
}

void ReposTabTest::syncUseAndUnsync()
{
    const QString free_name = "free#1?x%41";
    QVERIFY(syncLibrary(free_, free_name));
    Tab t;
    QVERIFY(t.loaded());
    const QModelIndex index = t.row("My Libraries", free_name);

    // Auto sync off and on again through the menu entry.
    f_->rpc()->setRepoAutoSync(free_, true);
    t.view->setCurrentIndex(QModelIndex());
    t.run(index, "Disable auto sync");
    QString value;
    QCOMPARE(f_->rpc()->getRepoProperty(free_, "auto-sync", &value), 0);
    QCOMPARE(value, QString("false"));
    QCOMPARE(t.action("Enable auto sync")->icon().isNull(), false);
    t.action("Enable auto sync")->trigger();
    QCOMPARE(f_->rpc()->getRepoProperty(free_, "auto-sync", &value), 0);
    QCOMPARE(value, QString("true"));

    // "Show sync errors" twice: one parentless window.
    LastSyncError::instance()->flagRepoSyncError(free_, 3);
    t.action("Show sync errors")->trigger();
    t.action("Show sync errors")->trigger();
    int shown = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<SyncErrorsDialog *>(w) && w->isVisible() && !w->parent())
            ++shown;
    QCOMPARE(shown, 1);
    LastSyncError::instance()->cleanRepoSyncErrors(free_);

    // Unsync: Cancel keeps it; Yes unsyncs after one question naming it.
    f_->boxes.answers = {"Cancel"};
    t.action("&Unsync")->trigger();
    QVERIFY(isSynced(free_));
    f_->boxes.answers = {"Yes"};
    t.action("&Unsync")->trigger();
    QCOMPARE(f_->boxes.texts,
             QStringList(2, QString("Are you sure to unsync the library \"%1\"?").arg(free_name)));
    QVERIFY(!isSynced(free_));
    QVERIFY(t.action("&Sync this library")->isEnabled());
    QVERIFY(!t.action("&Unsync")->isEnabled());
}

void ReposTabTest::cancelHeldDownload()
{
    Tab t;
    QVERIFY(t.loaded());
    // The server holds the download while it fetches the library's head.
    f_->server.fault(
        compact({{"endpoint", "commit-get"}, {"repo_id", held_}, {"delay", 60}, {"times", 1}}));
    f_->boxes.dialogs = confirmDownload;
    const QModelIndex index = t.row("My Libraries", "held");
    t.run(index, "&Sync this library");
    f_->boxes.dialogs = nullptr;
    CloneTask held;
    QVERIFY(waitUntil(
        [&] {
            std::vector<CloneTask> tasks;
            f_->rpc()->getCloneTasks(&tasks);
            for (const CloneTask &task : tasks)
                if (task.repo_id == held_ && task.state == "fetch")
                    held = task;
            return !held.repo_id.isEmpty();
        },
        kAnswerLimitMs));
    // The row as the model's refresh would show it; a refresh while waiting
    // may have rebuilt the rows, so it is looked up again.
    const QModelIndex row = t.row("My Libraries", "held");
    QVERIFY(t.item(row));
    t.item(row)->setDownloadTask(held);
    t.view->setCurrentIndex(QModelIndex());
    t.view->setCurrentIndex(row);
    QVERIFY(t.action("&Cancel download")->isEnabled());
    f_->boxes.texts.clear();
    t.action("&Cancel download")->trigger();
    QCOMPARE(f_->boxes.texts, QStringList{"The download has been canceled"});
    QString error;
    f_->rpc()->removeCloneTask(held_, &error);
}

namespace
{

// Turns the file browser's entry into one naming the brand.
class BrandTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "RepoTreeView" &&
            QByteArray(source) == "&Open cloud file browser")
            return "&Open %1 file browser";
        return QString();
    }
};

} // namespace

void ReposTabTest::browserActionText()
{
    const auto browserText = [] {
        RepoTreeView view;
        for (QAction *a : view.findChildren<QAction *>())
            if (a->statusTip() == "open this library in embedded Cloud File Browser")
                return a->text();
        return QString();
    };
    QCOMPARE(browserText(), QString("&Open cloud file browser"));
    BrandTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString text = browserText();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(text, QString("&Open Amberstrand file browser"));
}

void ReposTabTest::doubleClick()
{
    Tab t;
    QVERIFY(t.loaded());
    OpenedFiles opened;
    closeBrowserWindows();
    // Synced: its folder; not synced: the cloud file browser at "/"; a
    // category: nothing here.
    Q_EMIT t.view->doubleClicked(t.row("My Libraries", "mine"));
    Q_EMIT t.view->doubleClicked(t.row("My Libraries", "secret"));
    Q_EMIT t.view->doubleClicked(t.category("My Libraries"));
    QCOMPARE(opened.paths, QStringList{worktreeOf(mine_)});
    QCOMPARE(browserWindows(), QStringList{secret_ + " /"});
    closeBrowserWindows();
}

void ReposTabTest::resync()
{
    Tab t;
    QVERIFY(t.loaded());
    // A plain library's dialog starts the download into the old folder by
    // itself; an encrypted one's waits for its password (rejected here).
    const struct {
        QString name, id;
        QString dialog;
        bool synced_after;
    } rows[] = {
        {"mine", mine_, "starting", true},
        {"vault", vault_, "waiting", false},
    };
    for (const auto &row : rows) {
        const QString worktree = worktreeOf(row.id);
        QStringList seen;
        f_->boxes.texts.clear();
        f_->boxes.dialogs = [&](QDialog *dialog) {
            if (!qobject_cast<DownloadRepoDialog *>(dialog))
                return;
            auto *directory = dialog->findChild<QLineEdit *>("mDirectory");
            seen << directory->text() + (directory->isEnabled() ? " waiting" : " starting");
            if (!directory->isEnabled())
                waitUntil([&] { return dialog->result() != 0; }, kAnswerLimitMs);
        };
        f_->boxes.answers = {"Yes"};
        t.run(t.row("My Libraries", row.name), "&Resync this library");
        QCOMPARE(f_->boxes.texts.first(),
                 QString("Are you sure to resync the library \"%1\"?").arg(row.name));
        QCOMPARE(seen, QStringList{QFileInfo(worktree).absoluteFilePath() + " " + row.dialog});
        if (row.synced_after) {
            QVERIFY(waitUntil([&] { return isSynced(row.id); }, kAnswerLimitMs));
            QCOMPARE(worktreeOf(row.id), worktree);
        } else {
            QVERIFY(!isSynced(row.id));
        }
    }
    f_->boxes.dialogs = nullptr;
}

void ReposTabTest::syncInterval()
{
    Tab t;
    QVERIFY(t.loaded());
    t.view->setCurrentIndex(t.row("My Libraries", "mine"));
    QAction *action = t.action("Set sync &Interval");
    // The answer enters `value` after storing `behind` in the daemon, so
    // that a write shows.
    int preset = -1;
    int value = 0;
    QString behind;
    f_->boxes.inputs = [&](QInputDialog *input) {
        QCOMPARE(input->objectName(), QString("syncIntervalDialog"));
        QCOMPARE(input->windowTitle(), QString("Set Sync Interval For Library \"mine\""));
        preset = input->intValue();
        f_->rpc()->setRepoProperty(mine_, "sync-interval", behind);
        input->setIntValue(value);
        input->accept();
    };
    const struct {
        QString stored;
        int entered;
        int preset;
        QString after;
    } rows[] = {
        {"30", 30, 30, "45"}, // unchanged: nothing written
        {"30", 40, 30, "40"},
        {"30", 0, 30, "0"},
        {"x", 0, 0, "0"}, // unchanged but 0: written
    };
    for (const auto &row : rows) {
        f_->rpc()->setRepoProperty(mine_, "sync-interval", row.stored);
        behind = "45";
        value = row.entered;
        action->trigger();
        QCOMPARE(preset, row.preset);
        QString stored;
        f_->rpc()->getRepoProperty(mine_, "sync-interval", &stored);
        QCOMPARE(stored, row.after);
    }
    QCOMPARE(f_->boxes.texts, QStringList(4, "Sync Interval (In seconds):"));
    f_->boxes.inputs = nullptr;
}

void ReposTabTest::leaveShare()
{
    Tab t;
    QVERIFY(t.loaded());
    const QModelIndex index = t.row("Shared with me", "shared");

    // The server fails: one box, still shared and synced.
    f_->server.fault(compact({{"endpoint", "beshared-repos"}, {"status", 500}, {"times", 1}}));
    f_->boxes.answers = {"Yes"};
    t.run(index, "&Leave share");
    QVERIFY(waitUntil([&] { return f_->boxes.texts.size() == 2; }, kAnswerLimitMs));
    QCOMPARE(f_->boxes.texts, QStringList({"Are you sure you want to leave the share \"shared\"?",
                                           "Leaving share failed"}));
    QVERIFY(isSynced(shared_));

    // Success: the server forgets the share (it checks share_type=personal
    // and from=<owner>) and the library is unsynced with no second question.
    f_->boxes.texts.clear();
    f_->boxes.answers = {"Yes"};
    t.action("&Leave share")->trigger();
    QVERIFY(waitUntil([&] { return !isSynced(shared_); }, kAnswerLimitMs));
    QCOMPARE(f_->boxes.texts, QStringList{"Are you sure you want to leave the share \"shared\"?"});
    f_->server.control("POST", "/repos/" + shared_ + "/share",
                       compact({{"email", kAlice}, {"permission", "rw"}}));
}

void ReposTabTest::viewOnWeb()
{
    Tab t;
    QVERIFY(t.loaded());
    UrlCatcher urls({"http"});
    AccountManager *accounts = f_->manager();
    const auto atVersion = [&](const QString &version) {
        f_->server.control("POST", "/server-info", compact({{"version", version}}));
        accounts->updateAccountServerInfo(accounts->currentAccount());
        // The changed account reloads the main window's list, which rebuilds
        // this tree too: rows are taken once it is in.
        return waitUntil(
                   [&] {
                       return accounts->currentAccount().serverInfo.getVersionString() == version;
                   },
                   kAnswerLimitMs) &&
               mainWindowLibrariesLoaded(kAnswerLimitMs);
    };

    QVERIFY(atVersion("4.1.9"));
    t.run(t.row("My Libraries", "free#1?x%41"), "&View on cloud");
    QCOMPARE(urls.urls.value(0), f_->server.url("/repo/" + free_));

    // From 4.2.0 through a login token: the name is one segment of the
    // page's path, whatever it holds.
    QVERIFY(atVersion("4.2.0"));
    t.run(t.row("My Libraries", "free#1?x%41"), "&View on cloud");
    QVERIFY(waitUntil([&] { return urls.urls.size() == 2; }, kAnswerLimitMs));
    const QUrl next(QUrlQuery(urls.urls[1]).queryItemValue("next", QUrl::FullyDecoded));
    QCOMPARE(urls.urls[1].path(), QString("/client-login/"));
    QCOMPARE(next.path(QUrl::FullyEncoded), QString("/library/%1/free%231%3Fx%2541/").arg(free_));
    QVERIFY(!next.hasQuery() && !next.hasFragment());
    QCOMPARE(next.path().section('/', 3, 3), QString("free#1?x%41"));
    QVERIFY(atVersion("9.0.5"));
}

void ReposTabTest::dragAcceptance()
{
    Tab t;
    QVERIFY(t.loaded());
    const QString file = files_.filePath("one.txt");
    writeLocalFile(file, "one");
    const QUrl url = QUrl::fromLocalFile(file);
    const QModelIndex row = t.row("My Libraries", "mine");
    const QRect rect = t.view->visualRect(row);
    const QPoint middle = rect.center();

    // One local file only.
    const struct {
        const char *name;
        QList<QUrl> urls;
        bool entered;
    } entries[] = {
        {"one file", {url}, true},
        {"two files", {url, url}, false},
        {"folder", {QUrl::fromLocalFile(files_.path())}, false},
        {"web link", {QUrl("http://example.org/one.txt")}, false},
    };
    for (const auto &e : entries)
        QVERIFY2(Drag(t.view, e.urls, middle).entered == e.entered, e.name);

    // Over the row: copy and gray, except in the 2-pixel band at its
    // edges; a category answers ignore and keeps the target.
    const struct {
        QPoint pos;
        Qt::DropAction action;
        bool target;
    } moves[] = {
        {QPoint(middle.x(), rect.top() + 3), Qt::CopyAction, true},
        {QPoint(middle.x(), rect.top() + 2), Qt::IgnoreAction, false},
        {QPoint(middle.x(), rect.bottom() - 3), Qt::CopyAction, true},
        {QPoint(middle.x(), rect.bottom() - 2), Qt::IgnoreAction, false},
    };
    for (const auto &m : moves) {
        const Drag drag(t.view, {url}, m.pos);
        QCOMPARE(drag.action, m.action);
        QCOMPARE(t.view->dropTarget() == row, m.target);
    }
    Drag(t.view, {url}, middle);
    const Drag over_category(t.view, {url},
                             t.view->visualRect(t.category("My Libraries")).center());
    QCOMPARE(over_category.action, Qt::IgnoreAction);
    QCOMPARE(t.view->dropTarget(), row);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(t.view->viewport(), &leave);
    QVERIFY(!t.view->dropTarget().isValid());

    // However the drag ends, no row stays gray: also a drop on a category
    // row or on the empty area below the rows.
    const QPoint below(middle.x(), t.view->viewport()->height() - 2);
    QVERIFY(!t.view->indexAt(below).isValid());
    for (const QPoint &end : {t.view->visualRect(t.category("My Libraries")).center(), below}) {
        Drag(t.view, {url}, middle);
        QCOMPARE(t.view->dropTarget(), row);
        Drag(t.view, {url}, end, true);
        QVERIFY(!t.view->dropTarget().isValid());
    }
}

void ReposTabTest::dropCopies()
{
    Tab t;
    QVERIFY(t.loaded());
    const QString worktree = worktreeOf(mine_);
    const QString source = files_.filePath("report.txt");
    const QString target = QDir(worktree).filePath("report.txt");
    QFile::remove(target);
    // The row is found again for every drop: once the daemon has uploaded a
    // copy, the library also shows under "Recently Updated" and its row in
    // "My Libraries" moves down.
    const auto dropAndWait = [&](const QString &file) {
        const QPoint pos = t.view->visualRect(t.row("My Libraries", "mine")).center();
        Drag(t.view, {QUrl::fromLocalFile(file)}, pos, true);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    };

    // A new file: copied, nothing asked.
    writeLocalFile(source, "first");
    dropAndWait(source);
    QCOMPARE(readAll(target), QByteArray("first"));
    QCOMPARE(f_->boxes.texts, QStringList());

    // An existing one: asked; No keeps it, Yes replaces it.
    writeLocalFile(source, "second");
    f_->boxes.answers = {"No"};
    dropAndWait(source);
    QCOMPARE(readAll(target), QByteArray("first"));
    f_->boxes.answers = {"Yes"};
    dropAndWait(source);
    QCOMPARE(readAll(target), QByteArray("second"));
    QCOMPARE(f_->boxes.texts,
             QStringList(2, QString("Are you sure to overwrite the file \"report.txt\"")));

    // The worktree's own file onto its library.
    f_->boxes.texts.clear();
    dropAndWait(target);
    QCOMPARE(f_->boxes.texts, QStringList{"Unable to overwrite file \"report.txt\" with itself"});

    // A folder of that name where the file would go: it cannot be replaced.
    f_->boxes.texts.clear();
    const QString blocked = files_.filePath("blocked");
    writeLocalFile(blocked, "x");
    writeLocalFile(QDir(worktree).filePath("blocked/inside"), "kept");
    f_->boxes.answers = {"Yes"};
    dropAndWait(blocked);
    QCOMPARE(f_->boxes.texts, QStringList({"Are you sure to overwrite the file \"blocked\"",
                                           "Unable to delete file \"blocked\""}));
    QCOMPARE(readAll(QDir(worktree).filePath("blocked/inside")), QByteArray("kept"));
    QCOMPARE(tildeFiles(worktree), QStringList());
    QDir(QDir(worktree).filePath("blocked")).removeRecursively();
    QFile::remove(target);
}

void ReposTabTest::failedCopyKeepsTheOldFile()
{
    const QString worktree = worktreeOf(mine_);
    const QString source = files_.filePath("big.bin");
    const QString target = QDir(worktree).filePath("big.bin");
    writeLocalFile(source, QByteArray(2 * 1024 * 1024, 'n'));
    writeLocalFile(target, "old");

    // Files above 1 MiB cannot be written by this process (root too); the
    // signal that would end it is ignored, so the write fails instead.
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    const auto dropWithLimit = [&](Tab &t) {
        const QPoint pos = t.view->visualRect(t.row("My Libraries", "mine")).center();
        struct rlimit limit = saved;
        limit.rlim_cur = 1024 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        f_->boxes.answers = {"Yes"};
        Drag(t.view, {QUrl::fromLocalFile(source)}, pos, true);
    };

    {
        Tab t;
        QVERIFY(t.loaded());
        dropWithLimit(t);
        QVERIFY(waitUntil([&] { return f_->boxes.texts.size() == 2; }, kAnswerLimitMs));
        setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(f_->boxes.texts.last(), QString("copy failed"));
        QCOMPARE(readAll(target), QByteArray("old"));
        QCOMPARE(tildeFiles(worktree), QStringList());
    }

    // The view goes before the copy reports: the report is dropped.
    f_->boxes.texts.clear();
    {
        auto t = std::make_unique<Tab>();
        QVERIFY(t->loaded());
        dropWithLimit(*t);
    }
    QThreadPool::globalInstance()->waitForDone();
    setrlimit(RLIMIT_FSIZE, &saved);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(f_->boxes.texts, QStringList{"Are you sure to overwrite the file \"big.bin\""});
    QCOMPARE(readAll(target), QByteArray("old"));
    std::signal(SIGXFSZ, old_handler);
    QFile::remove(target);
}

namespace
{

// The progress dialog of the upload a drop started: the newest one.
FileBrowserProgressDialog *progressOf(RepoTreeView *view)
{
    const QList<FileBrowserProgressDialog *> dialogs =
        view->findChildren<FileBrowserProgressDialog *>();
    return dialogs.isEmpty() ? nullptr : dialogs.last();
}

// Waits until the dialog closed itself (and went: it deletes itself on
// close), which it does when its task ends.
bool closes(FileBrowserProgressDialog *dialog)
{
    QPointer<FileBrowserProgressDialog> watched(dialog);
    return waitUntil([&] { return watched.isNull(); }, kAnswerLimitMs);
}

} // namespace

void ReposTabTest::dropUploads()
{
    Tab t;
    QVERIFY(t.loaded());
    const QString source = files_.filePath("up.txt");
    writeLocalFile(source, "up");
    const auto centre_of = [&](const QString &name) {
        return t.view->visualRect(t.row("My Libraries", name)).center();
    };
    const auto stored = [&](const QString &repo_id, const QString &path,
                            const QString &password = QString()) {
        QJsonObject body{{"path", path}};
        if (!password.isEmpty())
            body["password"] = password;
        return f_->server.control("POST", "/repos/" + repo_id + "/read-file", compact(body));
    };

    // Not synced here: an upload to "/" with its progress dialog centred;
    // the file lands on the server.
    Drag(t.view, {QUrl::fromLocalFile(source)}, centre_of("free#1?x%41"), true);
    FileBrowserProgressDialog *progress = progressOf(t.view);
    QVERIFY(progress && progress->isVisible());
    auto *task = qobject_cast<FileUploadTask *>(progress->task());
    QVERIFY(task);
    QCOMPARE(QStringList({task->account().username, task->repoId(), task->path(),
                          task->localFilePath(), task->parentCommitId(), task->name()}),
             QStringList({kAlice, free_, "/", source, "", "up.txt"}));
    QVERIFY(task->useUpload() && task->acceptUserConfirmation());
    const QPoint centre = t.view->mapToGlobal(t.view->rect().center());
    QCOMPARE(progress->pos(), centre - QPoint(progress->width() / 2, progress->height() / 2));
    QVERIFY(closes(progress));
    QCOMPARE(stored(free_, "up.txt"), QByteArray("up"));
    QVERIFY(f_->boxes.texts.isEmpty());

    // Cancelled: nothing; another failure: a warning with its text.
    Drag(t.view, {QUrl::fromLocalFile(source)}, centre_of("free#1?x%41"), true);
    progress = progressOf(t.view);
    progress->cancel();
    QVERIFY(closes(progress));
    f_->server.fault(compact({{"endpoint", "upload-link"}, {"status", 500}, {"times", 1}}));
    Drag(t.view, {QUrl::fromLocalFile(source)}, centre_of("free#1?x%41"), true);
    QVERIFY(closes(progressOf(t.view)));
    QCOMPARE(f_->boxes.texts, QStringList{"Failed to upload file: Server Error"});
    QVERIFY(!f_->server.controlObject("GET", "/repos/" + free_ + "/tree")
                 .value("files")
                 .toObject()
                 .contains("up (1).txt"));

    // An encrypted library without its password on the server: the upload
    // link is refused (400), the password is asked, and the copy of the
    // upload lands. The copy's link is held until its dialog was seen.
    f_->boxes.texts.clear();
    f_->boxes.dialogs = [this](QDialog *dialog) {
        if (!qobject_cast<SetRepoPasswordDialog *>(dialog))
            return;
        dialog->findChild<QLineEdit *>("mPassword")->setText("right-pw");
        dialog->findChild<QPushButton *>("mOkBtn")->click();
        waitUntil([&] { return dialog->result() != 0; }, kAnswerLimitMs);
        f_->server.fault(compact({{"endpoint", "upload-link"}, {"delay", 60}, {"times", 1}}));
    };
    f_->server.control("DELETE", "/requests");
    Drag(t.view, {QUrl::fromLocalFile(source)}, centre_of("secret"), true);
    QVERIFY(closes(progressOf(t.view)));
    QCOMPARE(f_->boxes.texts, QStringList{"Please provide the library password"});
    FileBrowserProgressDialog *retry = progressOf(t.view);
    QVERIFY(retry && retry->isVisible());
    auto *copy = qobject_cast<FileUploadTask *>(retry->task());
    QCOMPARE(QStringList({copy->repoId(), copy->path(), copy->localFilePath(), copy->name(),
                          copy->parentCommitId()}),
             QStringList({secret_, "/", source, "up.txt", ""}));
    f_->server.control("DELETE", "/faults");
    QVERIFY(closes(retry));
    f_->boxes.dialogs = nullptr;
    QCOMPARE(stored(secret_, "up.txt", "right-pw"), QByteArray("up"));
    QCOMPARE(f_->boxes.texts, QStringList{"Please provide the library password"});
    int links = 0;
    for (const QJsonValue &entry : f_->server.requests())
        links += entry.toObject().value("endpoint").toString() == "upload-link";
    QCOMPARE(links, 2);
}

void ReposTabTest::dropOnReadOnlyLibrary()
{
    Tab t;
    QVERIFY(t.loaded());
    const QString source = files_.filePath("ro.txt");
    writeLocalFile(source, "ro");
    const QPoint pos = t.view->visualRect(t.row("Shared with me", "readonly")).center();
    Drag(t.view, {QUrl::fromLocalFile(source)}, pos, true);
    QVERIFY(t.view->findChild<CheckRepoRootDirPermDialog *>());
    QVERIFY(waitUntil(
        [&] {
            return f_->boxes.texts.contains("You do not have permission to upload to this folder");
        },
        kAnswerLimitMs));
    QVERIFY(!progressOf(t.view));
}

// The list says read-only, the root (by now) is writable. The check is
// cancelled while the root listing is held, and the listing answers while
// the "no permission" box is still open: one outcome, nothing uploaded.
void ReposTabTest::cancelledRootCheckUploadsNothing()
{
    Tab t;
    QVERIFY(t.loaded());
    f_->server.control("POST", "/repos/" + readonly_ + "/share",
                       compact({{"email", kAlice}, {"permission", "rw"}}));
    DirentsCache::instance()->expireCachedDirents(readonly_, "/");
    f_->server.fault(compact({{"endpoint", "dir-list"}, {"delay", 60}, {"times", 1}}));
    const int listings = f_->endpointCount("dir-list");
    const int uploads = f_->endpointCount("upload-link");
    const QString source = files_.filePath("late.txt");
    writeLocalFile(source, "late");
    const QPoint pos = t.view->visualRect(t.row("Shared with me", "readonly")).center();
    Drag(t.view, {QUrl::fromLocalFile(source)}, pos, true);
    QPointer<CheckRepoRootDirPermDialog> check = t.view->findChild<CheckRepoRootDirPermDialog *>();
    QVERIFY(check);
    QSignalSpy finished(check.data(), &QDialog::finished);
    QVERIFY(waitUntil([&] { return f_->endpointCount("dir-list") > listings; }, kAnswerLimitMs));

    // The box's own event loop.
    bool answered_late = false;
    f_->boxes.before = [&](QDialog *) {
        f_->boxes.before = nullptr;
        QEventLoop loop;
        connect(nimbApplet->dataManager(), &DataManager::getDirentsSuccess, &loop,
                [&](bool, const QList<NimbDirent> &, const QString &repo_id) {
                    answered_late = answered_late || repo_id == readonly_;
                    if (answered_late)
                        loop.quit();
                });
        QTimer::singleShot(kAnswerLimitMs, &loop, &QEventLoop::quit);
        f_->server.control("DELETE", "/faults");
        loop.exec();
    };
    // Pressed from the application's loop, as a user does: the dialog closed
    // there stays until that loop runs again.
    QEventLoop app_loop;
    QTimer::singleShot(0, &app_loop, [&] {
        check->findChild<QPushButton *>()->click();
        app_loop.quit();
    });
    app_loop.exec();
    QVERIFY(answered_late);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    QCOMPARE(f_->boxes.texts, QStringList{"You do not have permission to upload to this folder"});
    QVERIFY(!progressOf(t.view));
    QCOMPARE(f_->endpointCount("upload-link"), uploads);
    f_->server.control("POST", "/repos/" + readonly_ + "/share",
                       compact({{"email", kAlice}, {"permission", "r"}}));
}

void ReposTabTest::expansion()
{
    AccountManager *accounts = f_->manager();
    QSettings().remove("RepoTreeView");
    {
        // First start for the account: only "Recently Updated".
        Tab t;
        QVERIFY(t.loaded());
        QCOMPARE(t.expandedTitles(), QStringList{"Recently Updated"});
        QCOMPARE(expandedSetting(f_->alice), QString("<none>"));

        // A toggle through the pinned header changes nothing remembered:
        // scroll so a library row is at the top and press in the band.
        // The list may be refreshed whenever events run, so the row is
        // looked up again after each wait rather than kept.
        t.tab.resize(480, 200);
        QCoreApplication::processEvents();
        t.view->scrollTo(t.row("My Libraries", "mine"), QAbstractItemView::PositionAtTop);
        QVERIFY(t.view->indexAt(QPoint(0, 0)) == t.row("My Libraries", "mine"));
        QCursor::setPos(t.view->viewport()->mapToGlobal(QPoint(20, 5)));
        QTest::mousePress(t.view->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
        QTest::mouseRelease(t.view->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
        QVERIFY(!t.view->isExpanded(t.category("My Libraries")));
        QVERIFY(!t.view->selectionModel()->isSelected(t.row("My Libraries", "mine")));
        QCOMPARE(t.view->expandedCategories(), QSet<QString>{"Recently Updated"});

        // Clicks: every category collapsed, then saved before a switch of
        // account under the old account's key.
        QCursor::setPos(QPoint(-100, -100));
        for (const QString &title : t.expandedTitles())
            Q_EMIT t.view->clicked(t.category(title));
        QCOMPARE(t.expandedTitles(), QStringList());
        accounts->setCurrentAccount(f_->bob);
        QCOMPARE(expandedSetting(f_->alice), QString(""));
        QCOMPARE(t.view->expandedCategories(), QSet<QString>{"Recently Updated"});
        accounts->setCurrentAccount(f_->alice);
        QCOMPARE(t.view->expandedCategories(), QSet<QString>());
    }
    {
        // Stored empty: nothing expanded after the next load.
        Tab t;
        QVERIFY(t.loaded());
        QCOMPARE(t.expandedTitles(), QStringList());
        Q_EMIT t.view->clicked(t.category("My Libraries"));
        Q_EMIT t.view->clicked(t.category("Shared with me"));
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
        QStringList stored = expandedSetting(f_->alice).split('\t');
        stored.sort();
        QCOMPARE(stored, QStringList({"My Libraries", "Shared with me"}));
    }
    QSettings().remove("RepoTreeView");
}

QTEST_MAIN(ReposTabTest)
#include "test_repos_tab.moc"
