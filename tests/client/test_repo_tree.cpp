// The libraries tree: its items, the model that places the server's list in
// categories and refreshes the rows from the real daemon, the filter proxy,
// and the row delegate's layout step. Lists come from the real
// ListReposRequest against the test server (its list answer forced where a
// case needs entries the server does not make); synced libraries are stored
// in the daemon's folders before it starts.
#include "api-test-support.h"
#include "client-test-support.h"
#include "daemon-test-support.h"
#include "rest-test-server.h"

#include "account-manager.h"
#include "last-sync-error.h"
#include "paint-utils.h"
#include "rpc/clone-task.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/repo-requests.h"
#include "settings-manager.h"
#include "sync-error-text.h"
#include "text-utils.h"
#include "views/main-window.h"

#include "views/repo-tree-view.h"
#include "views/repo-item-delegate.h"
#include "views/repo-item.h"
#include "views/repo-tree-model.h"

#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{

// This bounds a single wait on the daemon or the server. The waits end as soon as their condition
// holds, so a high value costs a passing run nothing. Steps that include a whole download or
// upload wait for three times as long.
const int kAnswerLimitMs = 60000;
const QString kAlice = "alice@example.com";
// The id that start() stores in the daemon's folders when the caller names no libraries. A row
// listed under this id is therefore expected to carry a daemon record. kOther is used for rows
// built by hand, which have none.
const char kSynced[] = "5a1e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6";
const char kOther[] = "6b2e2f3a-4b5c-4d6e-8f70-8192a3b4c5d6";

// A library as the server's list gives it.
QJsonObject entry(const QString &id, const QString &name, const QString &type,
                  const QString &permission, qint64 mtime = 1700000000,
                  const QJsonObject &more = {})
{
    QJsonObject o{{"id", id},           {"name", name},
                  {"type", type},       {"permission", permission},
                  {"mtime", mtime},     {"owner", "bob@example.com"},
                  {"owner_name", "Bob"}};
    // `more` goes in last because insert() replaces a value already present. It can therefore
    // change the defaults as well as add to them: {{"owner", kAlice}} turns bob's library into
    // alice's, and {{"virtual", true}} adds a new key.
    for (auto it = more.begin(); it != more.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

QJsonObject group(const QString &id, const QString &name, int group_id, const QString &group_name,
                  const QString &permission, qint64 mtime = 1700000000)
{
    // For a group's library "owner" holds the name of the group, not a person, and the person who
    // shared it stands in "share_from". A `group_id` of 0 means shared with everybody; such a
    // library gets the category "Shared with all" and no group of its own.
    return QJsonObject{{"id", id},
                       {"name", name},
                       {"type", "grepo"},
                       {"permission", permission},
                       {"mtime", mtime},
                       {"groupid", group_id},
                       {"owner", group_name},
                       {"share_from", "carol@example.com"},
                       {"share_from_name", "Carol"}};
}

ServerRepo repo(const QString &id, const QString &name, qint64 mtime, const QString &type = "repo")
{
    // Builds a list entry without asking the server, for tests about the tree alone. The group id
    // and group name are not set here, so a caller that passes the type "grepo" must fill them in
    // itself.
    ServerRepo r;
    r.id = id;
    r.name = name;
    r.mtime = mtime;
    r.type = type;
    r.permission = "rw";
    r.owner_name = "Bob";
    return r;
}

RepoItem *repoItem(QStandardItem *item)
{
    // The tree mixes categories and libraries, so the type is checked before the cast. A null item
    // or one of the other kind gives null, which lets callers use the result directly as a test.
    return item && item->type() == REPO_ITEM_TYPE ? static_cast<RepoItem *>(item) : nullptr;
}

RepoCategoryItem *category(QStandardItem *item)
{
    return item && item->type() == REPO_CATEGORY_ITEM_TYPE ? static_cast<RepoCategoryItem *>(item)
                                                           : nullptr;
}

// The tree as text: categories "Title[...]" (a group category "Title#id"),
// libraries "name(type,permission)" with "/d<depth>" when nested.
QString dump(QStandardItem *parent)
{
    // Goes down recursively, so one string fixes order, nesting and permissions together. Library
    // X in group 7 reads "Shared with groups[Seven#7[X(grepo,rw)/d2]]": the group has depth 1 and
    // gets "#7", the library has depth 2. An item that is neither a category nor a library adds
    // nothing.
    QStringList parts;
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *child = parent->child(row);
        if (RepoCategoryItem *c = category(child)) {
            QString title = c->title();
            if (c->depth() > 0)
                title += "#" + QString::number(c->groupId());
            parts << title + "[" + dump(c) + "]";
        } else if (RepoItem *r = repoItem(child)) {
            const ServerRepo &s = r->serverRepo();
            QString text =
                s.name + "(" + s.type + "," + s.permission + (s.readonly ? ",ro" : "") + ")";
            if (r->depth() > 0)
                text += "/d" + QString::number(r->depth());
            parts << text;
        }
    }
    return parts.join(' ');
}

// The names shown under each top-level row of the view's model, in view
// order: "Title: a b | Title: ...".
QString shown(QAbstractItemModel *proxy)
{
    // Reads through the proxy, so the text reflects both filter and sort order. It goes one level
    // down only: under "Shared with groups" the names are those of the groups, not of their
    // libraries. An empty category leaves just "Title:".
    QStringList parts;
    for (int row = 0; row < proxy->rowCount(); ++row) {
        const QModelIndex top = proxy->index(row, 0);
        QStringList names;
        for (int i = 0; i < proxy->rowCount(top); ++i)
            names << proxy->index(i, 0, top).data().toString();
        parts << top.data().toString() + ":" + (names.isEmpty() ? "" : " " + names.join(' '));
    }
    return parts.join(" | ");
}

// The libraries tree as the libraries tab puts it together.
struct Tree {
    // The model, the proxy and the delegate below are created with the view as their parent and go
    // away with it, so the plain pointers need no deletion and must not outlive this struct.
    RepoTreeView view;
    RepoTreeModel *model;
    RepoFilterProxyModel *proxy;
    RepoItemDelegate *delegate;

    Tree()
    {
        model = new RepoTreeModel(&view);
        // The model has to know the view because a refresh skips the rows of collapsed categories,
        // and only the view knows what is expanded.
        model->setDisplayView(&view);
        proxy = new RepoFilterProxyModel(&view);
        proxy->setSourceModel(model);
        proxy->setDynamicSortFilter(true);
        view.setModel(proxy);
        delegate = new RepoItemDelegate(&view);
        view.setItemDelegate(delegate);
        // As the libraries tab's view: the delegate indents nested rows.
        view.setHeaderHidden(true);
        // With an indentation of its own the view would already hand out narrower rectangles for
        // nested rows, and the delegate's 25 pixels would come on top. delegateRows() measures
        // positions inside the row's rectangle and relies on that rectangle starting at the same
        // place at each depth.
        view.setIndentation(0);
        view.resize(500, 700);
    }
    void setRepos(const std::vector<ServerRepo> &repos, const QString &filter = QString())
    {
        // The order matters: the rows must exist before they are filtered, and sorting comes last
        // because under a filter the categories are ordered by their match counts. The model gets
        // the text as typed while the proxy gets it trimmed.
        model->setRepos(repos);
        model->onFilterTextChanged(filter);
        proxy->setFilterText(filter.trimmed());
        proxy->sort(0, Qt::AscendingOrder);
    }
    QStandardItem *top(const QString &title)
    {
        // Searches the source model, so a category is found whatever the filter or the sort order
        // does to the view. An unknown title gives null.
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->item(row)->data(Qt::DisplayRole).toString() == title)
                return model->item(row);
        }
        return nullptr;
    }
    // `row` counts in the source model, in the order the list was given, not in the order shown.
    // The category must exist, since its pointer is used unchecked; a row past its end gives null.
    RepoItem *library(const QString &title, int row) { return repoItem(top(title)->child(row)); }
    // A row that the filter hides has no place in the proxy, so its index comes back invalid.
    QModelIndex viewIndex(const QStandardItem *item) { return proxy->mapFromSource(item->index()); }
    QStyleOptionViewItem option(const QStandardItem *item)
    {
        QStyleOptionViewItem opt;
        opt.initFrom(&view);
        opt.rect = view.visualRect(viewIndex(item));
        // Replaces whatever initFrom() read from the widget, such as focus or an active window.
        // Without this the computed colours could depend on whether the test window happens to be
        // in front.
        opt.state = QStyle::State_Enabled;
        return opt;
    }
    RepoItemDelegate::RepoRowLayout layout(const RepoItem *item)
    {
        return delegate->layoutRepoItem(view.font(), option(item), item);
    }
    // A drag moving over the middle of the row at `index`; an invalid index
    // leaves the view.
    void dragOver(const QModelIndex &index)
    {
        // Leaving needs an event of its own: the view remembers its drop target between events,
        // and a test that goes on without clearing it would see the row still highlighted.
        if (!index.isValid()) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(view.viewport(), &leave);
            return;
        }
        // A move reaches only a view that accepted the drag's entry: one
        // existing file.
        QMimeData mime;
        // The running test program serves as the dragged file, because its path is sure to exist.
        // sendEvent() returns after the event is handled, so the mime data may live on the stack.
        mime.setUrls({QUrl::fromLocalFile(QCoreApplication::applicationFilePath())});
        const QPoint pos = view.visualRect(index).center();
        QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &enter);
        QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
    }
    // Runs the model's refresh tick now.
    void tick() { QVERIFY(QMetaObject::invokeMethod(model, "refreshLocalRepos")); }
};

} // namespace

// Tests of two kinds share this class. Those that need the daemon call start() and take their
// lists from list(); the others build entries with repo() and hand them straight to a Tree. The
// server is created once for the whole run, so a test that leaves a lasting fault on it has to
// call reset() at its end.
class RepoTreeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void items();
    void categoryCounts();
    void placement_data();
    void placement();
    void readOnlyProperty();
    void proxyFilterAndCounts_data();
    void proxyFilterAndCounts();
    void proxyOrder();
    void refresh();
    void downloadRefreshedEveryTick();
    void uploadPercentShown();
    void delegateSizes();
    void delegateRows();
    void pinnedHeader();

private:
    // The application with its daemon, the library kSynced stored in it,
    // and alice as the current account, the main window's own list loaded.
    bool start(std::vector<PlantedLibrary> libraries = {});
    // The list the server answers with `entries` forced as its body.
    std::vector<ServerRepo> list(const QJsonArray &entries);
    // A new library of alice's on the server, handed to the daemon to
    // download into the worktree; its id, or an empty one on failure.
    QString startDownload(const QString &name);

    // Members are destroyed from the last to the first, so the application goes before the box
    // answers it points to, then the home folder, and the server last. start() lets go of them in
    // the same order.
    std::unique_ptr<RestTestServer> server_;
    Account alice_;
    std::unique_ptr<TestHome> home_;
    std::unique_ptr<BoxAnswers> boxes_;
    std::unique_ptr<TestApplet> applet_;
};

void RepoTreeTest::initTestCase()
{
    // The account must exist before a token is requested in its name. A failed check here makes Qt
    // Test skip the remaining tests, so they can rely on server_ and alice_ being set.
    server_ = std::make_unique<RestTestServer>();
    QVERIFY(server_->port > 0);
    server_->control("POST", "/accounts", compact({{"email", kAlice}, {"name", "Alice"}}));
    const QString token = server_->newToken(kAlice);
    alice_ = Account(server_->url("/"), kAlice, token);
}

bool RepoTreeTest::start(std::vector<PlantedLibrary> libraries)
{
    // Everything old is released before anything new is made. Assigning the new objects directly
    // would construct each while its predecessor still existed, and a second application would
    // meet the first one's daemon. Each call thus starts from a fresh home, and pointers taken
    // from an earlier applet_ are no longer valid.
    applet_.reset();
    boxes_.reset();
    home_.reset();
    home_ = std::make_unique<TestHome>(kPreconfigure);
    boxes_ = std::make_unique<BoxAnswers>();
    applet_ = std::make_unique<TestApplet>(boxes_.get());
    (*applet_)->configurator()->checkInit();
    // The main window's list from the server, which never holds kSynced,
    // would unsync it as a library taken from alice; under another name of
    // the server it is not hers there.
    if (libraries.empty())
        libraries.push_back(
            {kSynced, "Synced", server_->url("/", "localhost").toString(), kAlice, ""});
    // Storing must happen before the daemon starts, as it picks the libraries up from its folders
    // then. A result shorter than the request counts as a failure, so no test runs with half of
    // its libraries.
    if (plantLibraries((*applet_)->configurator(), libraries).size() != int(libraries.size()))
        return false;
    // The spy is set up before start(), so the signal has a listener from the first moment. wait()
    // then runs the event loop until the daemon reports itself, and the connection is checked
    // separately because the model reads through it.
    QSignalSpy started((*applet_)->daemonManager(), &DaemonManager::daemonStarted);
    (*applet_)->start();
    if (!started.wait(kAnswerLimitMs) || !(*applet_)->rpcClient()->isConnected())
        return false;
    (*applet_)->accountManager()->setCurrentAccount(alice_);
    // The current account is read back to make sure the switch took effect. Then the main window's
    // own first list has to be in, since a list request still on its way could take the answer
    // that list() prepares.
    if ((*applet_)->accountManager()->currentAccount().username != kAlice ||
        !mainWindowLibrariesLoaded(kAnswerLimitMs))
        return false;
    // The tests fault the list request once; every list request the client
    // sent on its own reaches the server before a request of ours answers.
    ListReposRequest request(alice_);
    // The content of the answer is of no interest here; what counts is that it came, and came as a
    // success.
    return runRequest(&request).ok;
}

std::vector<ServerRepo> RepoTreeTest::list(const QJsonArray &entries)
{
    // The forced answer applies to one request, the next one for the list, which is the one sent
    // below. The entries travel as text inside the fault's own JSON, and status 200 lets the
    // client parse them as an ordinary success.
    server_->fault(compact({{"endpoint", "repos-list"},
                            {"status", 200},
                            {"body", QString(QJsonDocument(entries).toJson())},
                            {"times", 1}}));
    std::vector<ServerRepo> repos;
    bool done = false;
    ListReposRequest request(alice_);
    connect(&request, &ListReposRequest::success, this, [&](const std::vector<ServerRepo> &r) {
        repos = r;
        done = true;
    });
    // A failure ends the wait as well and leaves the list empty. Only a request that never answers
    // runs to the limit and writes the warning.
    connect(&request, &NimbrelApiRequest::failed, this, [&](const ApiError &) { done = true; });
    request.send();
    if (!QTest::qWaitFor([&] { return done; }, kAnswerLimitMs))
        qWarning("the list request did not answer");
    return repos;
}

void RepoTreeTest::items()
{
    TestHome home;
    // No application: a new row asks no daemon and stays not synced.
    RepoItem item(repo(kOther, "Docs", 5));
    // 1000 is the first type number Qt leaves to applications (QStandardItem::UserType). Helpers
    // such as repoItem() cast by this number, so libraries and categories, with 1001 below, must
    // keep different ones.
    QCOMPARE(item.type(), 1000);
    // The comparison is exact: a row can be selected and is enabled, but cannot be edited,
    // dragged, dropped on or checked.
    QCOMPARE(item.flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(item.depth(), 0);
    QVERIFY(!item.syncNowPending());
    QVERIFY(item.daemonRepo().id.isEmpty() && item.downloadTask().repo_id.isEmpty());
    QCOMPARE(item.data(Qt::DisplayRole).toString(), QString("Docs"));
    // Writes through setData() must leave no trace. The display text keeps coming from the
    // server's record, and the other roles stay empty, so nothing stored in an item can disagree
    // with that record.
    item.setData("other", Qt::DisplayRole);
    item.setData("tip", Qt::ToolTipRole);
    item.setData(7, Qt::UserRole + 3);
    QCOMPARE(item.data(Qt::DisplayRole).toString(), QString("Docs"));
    for (int role : {int(Qt::DecorationRole), int(Qt::ToolTipRole), int(Qt::UserRole + 3)})
        QVERIFY2(!item.data(role).isValid(), qPrintable(QString::number(role)));

    // The last argument is the group id. -1 marks a category that has nothing to do with groups,
    // whereas 0 is a real value, used for the groups container and for libraries of an unknown
    // type.
    RepoCategoryItem cat(CATEGORY_MY_LIBRARIES, "My Libraries", -1);
    QCOMPARE(cat.type(), 1001);
    QCOMPARE(cat.flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(cat.data(Qt::DisplayRole).toString(), QString("My Libraries"));
    cat.setData("x", Qt::DecorationRole);
    QVERIFY(!cat.data(Qt::DecorationRole).isValid() && !cat.data(Qt::ToolTipRole).isValid());

    // Downloadable: not synced, and no download or one that ended (the
    // state words compared exactly).
    struct Case {
        bool synced;
        QString task_state;
        bool downloadable;
    };
    // Being synced outweighs the task: {true, "error"} is not downloadable although a failed
    // download alone would allow it. "Done" with a capital is not one of the words for an ended
    // task, so it counts as a download still running.
    const QList<Case> cases = {
        {false, QString(), true}, {true, QString(), false},   {true, "error", false},
        {false, "fetch", false},  {false, "checkout", false}, {false, "init", false},
        {false, "error", true},   {false, "done", true},      {false, "canceled", true},
        {false, "Done", false},
    };
    for (const Case &c : cases) {
        // Both records are set anew in each case, because the item is shared and would otherwise
        // keep the state of the case before. A filled id is what makes a record count: without one
        // the row is not synced, or has no task.
        LocalRepo local;
        if (c.synced)
            local.id = kOther;
        item.setLocalRepo(local);
        CloneTask task;
        if (!c.task_state.isNull()) {
            task.repo_id = kOther;
            task.state = c.task_state;
        }
        item.setDownloadTask(task);
        QVERIFY2(item.repoDownloadable() == c.downloadable,
                 qPrintable(QString("synced %1 task %2").arg(c.synced).arg(c.task_state)));
    }
}

void RepoTreeTest::categoryCounts()
{
    TestHome home;
    QStandardItemModel model;
    auto *container = new RepoCategoryItem(CATEGORY_SHARED_WITH_GROUPS, "Shared with groups", 0);
    auto *top = new RepoCategoryItem(CATEGORY_MY_LIBRARIES, "My Libraries", -1);
    model.appendRow(container);
    model.appendRow(top);
    // Gives each library an id of its own across all the groups.
    int n = 0;
    // Three groups of 2, 0 and 5 libraries, and the category of libraries
    // of an unknown type (group id 0) with 3: every row counts until a
    // filter pass sets a count.
    for (const auto &[gid, size] : {std::pair{12, 2}, {15, 0}, {20, 5}, {0, 3}}) {
        auto *g = new RepoCategoryItem(CATEGORY_SHARED_WITH_GROUPS, "g", gid);
        g->setDepth(1);
        container->appendRow(g);
        for (int i = 0; i < size; ++i)
            g->appendRow(new RepoItem(repo(QString::number(++n), "r", 1)));
        QCOMPARE(g->matchedReposCount(), size);
    }
    // The container adds up its groups, 2 + 0 + 5 + 3 = 10. Its own number of rows would be 4, the
    // groups themselves.
    QCOMPARE(container->matchedReposCount(), 10);
    top->appendRow(new RepoItem(repo("a", "a", 1)));
    top->appendRow(new RepoItem(repo("b", "b", 1)));
    QCOMPARE(top->matchedReposCount(), 2);
    // A count of 0 set by a filter pass is a result, not a missing value: it must win over the two
    // rows that are still there.
    top->setMatchedCount(0);
    QCOMPARE(top->matchedReposCount(), 0);
}

void RepoTreeTest::placement_data()
{
    QTest::addColumn<QJsonArray>("entries");
    QTest::addColumn<QString>("tree");

    // These categories exist even when the list is empty, and in this order. "Shared with all" is
    // not among them: it appears before "Shared with groups" once a library needs it.
    const QString five = "Recently Updated[] My Libraries[] Shared with me[] Shared with "
                         "groups[] Synced Libraries[]";
    QTest::newRow("empty") << QJsonArray() << five;
    // Writable through the group: both rows writable; the "srepo" listing
    // is the one kept for Recently Updated.
    QTest::newRow("shared twice")
        << QJsonArray{entry("x", "X", "srepo", "r"), group("x", "X", 7, "Seven", "rw")}
        << "Recently Updated[X(srepo,rw)] My Libraries[] Shared with me[X(srepo,rw)] Shared "
           "with groups[Seven#7[X(grepo,rw)/d2]] Synced Libraries[]";
    // Ownership beats the listed word: alice's own library says "r" and still ends up writable. In
    // the shared ones "cloud-edit" and "admin" both come out as read-only. The times 3, 2, 1 fix
    // the order under Recently Updated.
    QTest::newRow("permission words")
        << QJsonArray{entry("o", "Own", "repo", "r", 3, {{"owner", kAlice}}),
                      entry("c", "Edit", "srepo", "cloud-edit", 2),
                      entry("a", "Admin", "srepo", "admin", 1)}
        << "Recently Updated[Own(repo,rw) Edit(srepo,r,ro) Admin(srepo,r,ro)] My "
           "Libraries[Own(repo,rw)] Shared with me[Edit(srepo,r,ro) Admin(srepo,r,ro)] Shared "
           "with groups[] Synced Libraries[]";
    // Group id 0 places the library directly under "Shared with all", with no group level between,
    // hence no "/d2" after it.
    QTest::newRow("shared with all")
        << QJsonArray{group("p", "Pub", 0, "", "r")}
        << "Recently Updated[Pub(grepo,r,ro)] My Libraries[] Shared with me[] Shared with "
           "all[Pub(grepo,r,ro)] Shared with groups[] Synced Libraries[]";
    // Two entries of group 12 disagree on its name. They still share one category, found by the
    // id, and the name seen first, "Team", stays as its title.
    QTest::newRow("groups")
        << QJsonArray{group("t1", "T1", 12, "Team", "rw", 3),
                      group("t2", "T2", 12, "Other", "rw", 2),
                      group("f", "F", 15, "Fifteen", "r", 1)}
        << "Recently Updated[T1(grepo,rw) T2(grepo,rw) F(grepo,r,ro)] My Libraries[] Shared "
           "with me[] Shared with groups[Team#12[T1(grepo,rw)/d2 T2(grepo,rw)/d2] "
           "Fifteen#15[F(grepo,r,ro)/d2]] Synced Libraries[]";
    // Virtual: no category of its own, but synced here and recent.
    QTest::newRow("virtual")
        << QJsonArray{entry(kSynced, "Synced", "repo", "rw", 1, {{"virtual", true}})}
        << "Recently Updated[Synced(repo,rw)] My Libraries[] Shared with me[] Shared with "
           "groups[] Synced Libraries[Synced(repo,rw)]";
    // The same entry given twice must not double the row in any category. One library still takes
    // three rows in the tree, since Recently Updated and Synced Libraries repeat it.
    QTest::newRow("synced")
        << QJsonArray{entry(kSynced, "Synced", "repo", "rw", 1),
                      entry(kSynced, "Synced", "repo", "rw", 1)}
        << "Recently Updated[Synced(repo,rw)] My Libraries[Synced(repo,rw)] Shared with me[] "
           "Shared with groups[] Synced Libraries[Synced(repo,rw)]";
    // A type the client does not know is kept visible and not dropped: it goes into a group
    // without a title and with id 0, which dump() writes as "#0".
    QTest::newRow("unknown type")
        << QJsonArray{entry("u", "U", "future", "rw")}
        << "Recently Updated[U(future,rw)] My Libraries[] Shared with me[] Shared with "
           "groups[#0[U(future,rw)/d2]] Synced Libraries[]";
    // The times run from 101 to 112, and Recently Updated takes the ten newest, L12 down to L3. L1
    // and L2 are left out there but remain under My Libraries, which keeps the order of the list
    // because the model itself does not sort.
    QJsonArray twelve;
    QStringList newest;
    for (int i = 1; i <= 12; ++i) {
        twelve.append(entry(QString::number(i), "L" + QString::number(i), "repo", "rw", 100 + i));
        if (i > 2)
            newest.prepend("L" + QString::number(i) + "(repo,rw)");
    }
    QStringList all;
    for (int i = 1; i <= 12; ++i)
        all << "L" + QString::number(i) + "(repo,rw)";
    QTest::newRow("twelve") << twelve
                            << "Recently Updated[" + newest.join(' ') + "] My Libraries[" +
                                   all.join(' ') +
                                   "] Shared with me[] Shared with groups[] Synced Libraries[]";
}

void RepoTreeTest::placement()
{
    QFETCH(QJsonArray, entries);
    QFETCH(QString, tree);
    // One application for every row of the table.
    if (!applet_)
        QVERIFY(start());
    RepoTreeModel model;
    model.setRepos(list(entries));
    QCOMPARE(dump(model.invisibleRootItem()), tree);
    // The synced row carries the daemon's record; the others none.
    for (int row = 0; row < model.rowCount(); ++row) {
        // Looks at direct children only: a group inside a category is not a library, so repoItem()
        // passes over it. No refresh has run here, so the daemon's record must have been attached
        // while the rows were made.
        QStandardItem *c = model.item(row);
        for (int i = 0; i < c->rowCount(); ++i) {
            if (RepoItem *r = repoItem(c->child(i)))
                QCOMPARE(r->daemonRepo().id,
                         r->serverRepo().id == kSynced ? QString(kSynced) : QString());
        }
    }
}

void RepoTreeTest::readOnlyProperty()
{
    QVERIFY(start());
    const auto rpc = (*applet_)->rpcClient();
    RepoTreeModel model;
    MessageLog log;
    auto property = [&] {
        // Starts from a word that is neither "true" nor "false", so a call that leaves the value
        // untouched fails the comparison and is not taken for an answer.
        QString value = "unset";
        rpc->getRepoProperty(kSynced, "is-readonly", &value);
        return value;
    };
    const QString warning = QString("repo %1 Synced permission changed to ").arg(kSynced);

    struct Step {
        const char *permission;
        QString property;
        int warnings;
    };
    // Listed "r": the daemon learns it; "rw" later: back; the same again:
    // nothing is written.
    for (const Step &step :
         {Step{"r", "true", 1}, Step{"rw", "false", 1}, Step{"rw", "false", 0}}) {
        // Each step counts its own messages only. The daemon keeps the property between the steps,
        // so their order matters: "rw" is a change the first time, after "r", and no change the
        // second time.
        log.clear();
        model.setRepos(list({entry(kSynced, "Synced", "srepo", step.permission)}));
        QCOMPARE(property(), step.property);
        QCOMPARE(log.count(warning + (QString(step.permission) == "r" ? "r" : "rw")),
                 step.warnings);
        // The exact message was counted above; this wider count makes sure that no other line
        // beginning with "repo " was written, for instance one naming a different permission.
        QCOMPARE(log.countStartingWith("repo "), step.warnings);
    }
}

void RepoTreeTest::proxyFilterAndCounts_data()
{
    QTest::addColumn<QString>("filter");
    // The names under My Libraries come first, followed by those of group G. Without a filter that
    // makes five names and then two.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("painted");

    // Counts: the top-level categories in model order (Recently Updated,
    // My Libraries, Shared with me, Shared with groups, Synced Libraries).
    // Painted: their "synced/matching" texts and then the group G's, with
    // LIBDOC, a.b and Docs synced: both numbers count the rows shown.
    QTest::newRow("none") << ""
                          << "My library documents LIBDOC doc lib a.b axb Docs Team doc"
                          << "7 5 0 2 0"
                          << "3/7 2/5 0/0 1/2 0/0 1/2";
    // The group categories count their matches too, and the container adds
    // them up.
    QTest::newRow("words in order") << "lib doc"
                                    << "My library documents LIBDOC"
                                    << "2 2 0 0 0"
                                    << "1/2 1/2 0/0 0/0 0/0 0/0";
    // Outer spaces are dropped and several inner ones count as one gap. The words must follow in
    // this order with anything or nothing between them, in either case: "LIBDOC" matches, "doc
    // lib" does not.
    QTest::newRow("spaces around") << "  lib   doc "
                                   << "My library documents LIBDOC"
                                   << "2 2 0 0 0"
                                   << "1/2 1/2 0/0 0/0 0/0 0/0";
    // The dot stands for any character, so "axb" matches too. The painted text reads 1/2 because
    // a.b is synced and axb is not.
    QTest::newRow("expression dot") << "a.b"
                                    << "a.b axb"
                                    << "2 2 0 0 0"
                                    << "1/2 1/2 0/0 0/0 0/0 0/0";
    // Taken as an expression (a possessive "c+"), not as the letters.
    QTest::newRow("c++") << "c++"
                         << "My library documents LIBDOC doc lib Docs Team doc"
                         << "5 3 0 2 0"
                         << "2/5 1/3 0/0 1/2 0/0 1/2";
    // Not an expression: nothing matches.
    QTest::newRow("lone parenthesis") << "("
                                      << ""
                                      << "0 0 0 0 0"
                                      << "0/0 0/0 0/0 0/0 0/0 0/0";
}

void RepoTreeTest::proxyFilterAndCounts()
{
    QFETCH(QString, filter);
    QFETCH(QString, shown);
    QFETCH(QString, counts);
    QFETCH(QString, painted);
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    Tree tree;
    std::vector<ServerRepo> repos;
    int n = 0;
    for (const char *name : {"My library documents", "LIBDOC", "doc lib", "a.b", "axb"}) {
        ++n;
        // The times fall from 99 to 95, so the newest-first order of the view is the order in
        // which the names are written above. The expected strings depend on this.
        repos.push_back(repo(QString::number(n), name, 100 - n));
    }
    ServerRepo g1 = repo("g1", "Docs", 10, "grepo"), g2 = repo("g2", "Team doc", 9, "grepo");
    // Both entries need the same id to end up in one group category, which is then child 0 of
    // "Shared with groups".
    g1.group_id = g2.group_id = 4;
    g1.group_name = g2.group_name = "G";
    repos.push_back(g1);
    repos.push_back(g2);
    // Messages of an invalid expression would flood the log; none is
    // written.
    MessageLog log;
    tree.setRepos(repos, filter);

    QStringList names;
    const QModelIndex mine = tree.proxy->mapFromSource(tree.top("My Libraries")->index());
    for (int i = 0; i < tree.proxy->rowCount(mine); ++i)
        names << tree.proxy->index(i, 0, mine).data().toString();
    const QModelIndex groups = tree.proxy->mapFromSource(tree.top("Shared with groups")->index());
    const QModelIndex g = tree.proxy->index(0, 0, groups);
    // A category stays in the view even if nothing under it matches. With "(" the group G must
    // still be there, without rows.
    QVERIFY(g.isValid());
    for (int i = 0; i < tree.proxy->rowCount(g); ++i)
        names << tree.proxy->index(i, 0, g).data().toString();
    QCOMPARE(names.join(' '), shown);

    QStringList got;
    for (int row = 0; row < tree.model->rowCount(); ++row)
        got << QString::number(category(tree.model->item(row))->matchedReposCount());
    QCOMPARE(got.join(' '), counts);
    QCOMPARE(log.countContaining("QRegularExpression"), 0);

    // Every row of these libraries synced here, in whatever category.
    const QSet<QString> synced{"LIBDOC", "a.b", "Docs"};
    // A std::function, because the lambda calls itself to reach libraries inside groups. One
    // library has a separate item in each category that lists it, and each item needs its own
    // record: LIBDOC is marked under Recently Updated and under My Libraries.
    std::function<void(QStandardItem *)> markSynced = [&](QStandardItem *parent) {
        for (int row = 0; row < parent->rowCount(); ++row) {
            QStandardItem *child = parent->child(row);
            if (RepoItem *r = repoItem(child); r && synced.contains(r->serverRepo().name)) {
                LocalRepo local;
                local.id = r->serverRepo().id;
                r->setLocalRepo(local);
            }
            markSynced(child);
        }
    };
    markSynced(tree.model->invisibleRootItem());
    QStringList texts;
    auto countText = [&](QStandardItem *item) {
        RepoCategoryItem *c = category(item);
        texts << tree.delegate->layoutRepoCategoryItem(tree.option(c), c).count.text;
    };
    // The records were set after filtering, so the texts must be worked out from the rows shown
    // now. With "lib doc", My Libraries holds two synced libraries, LIBDOC and a.b, but a.b is
    // hidden, which gives "1/2" and not "2/2".
    for (int row = 0; row < tree.model->rowCount(); ++row)
        countText(tree.model->item(row));
    countText(tree.top("Shared with groups")->child(0));
    QCOMPARE(texts.join(' '), painted);
}

void RepoTreeTest::proxyOrder()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    Tree tree;
    auto grp = [](const QString &id, const QString &name, qint64 mtime, int gid,
                  const QString &gname) {
        ServerRepo r = repo(id, name, mtime, "grepo");
        r.group_id = gid;
        r.group_name = gname;
        return r;
    };
    // Ties in time and in name; group names "a" and "B" (B first: case
    // counts); one library for "Shared with all".
    const std::vector<ServerRepo> repos = {
        repo("1", "b", 5),        repo("2", "a", 5),       repo("3", "C", 9),
        repo("4", "a", 7),        repo("9", "Z", 1),       grp("5", "g", 1, 1, "a"),
        grp("6", "h", 1, 2, "B"), grp("7", "p", 1, 0, ""), repo("8", "doc1", 1, "srepo"),
    };
    // Names with their times under "My Libraries", in view order.
    auto mine = [&] {
        // Goes from the view's row back to the item to get at the time, which the display text
        // does not hold. Name and time together tell the two libraries called "a" apart, as "a7"
        // and "a5".
        const QModelIndex parent = tree.proxy->mapFromSource(tree.top("My Libraries")->index());
        QStringList out;
        for (int i = 0; i < tree.proxy->rowCount(parent); ++i) {
            const auto *r = repoItem(tree.model->itemFromIndex(
                tree.proxy->mapToSource(tree.proxy->index(i, 0, parent))));
            out << r->serverRepo().name + QString::number(r->serverRepo().mtime);
        }
        return out.join(' ');
    };

    tree.setRepos(repos);
    QCOMPARE(tree.model->item(3)->data(Qt::DisplayRole).toString(), QString("Shared with all"));
    // Five libraries share the time 1, so their order comes from the name alone, with capitals
    // before small letters: Z, doc1, g, h, p.
    QCOMPARE(shown(tree.proxy),
             QString("Recently Updated: C a a b Z doc1 g h p | My Libraries: C a a b Z | Shared "
                     "with me: doc1 | Shared with all: p | Shared with groups: B a | Synced "
                     "Libraries:"));
    // Newest first; equal times by name.
    QCOMPARE(mine(), QString("C9 a7 a5 b5 Z1"));

    // By name (capitals first); equal names newest first.
    applet->settingsManager()->setRepoSortOrder(1);
    // The list is set again because that is what sorts the proxy, and the new order setting is
    // used then.
    tree.setRepos(repos);
    QCOMPARE(mine(), QString("C9 Z1 a7 a5 b5"));
    QCOMPARE(shown(tree.proxy).section(" | ", 0, 0),
             QString("Recently Updated: C Z a a b doc1 g h p"));

    // Filtering orders categories by their matches (most first, ties in
    // model order); the group container counts its groups' matches.
    applet->settingsManager()->setRepoSortOrder(0);
    // Only doc1 matches. It counts once under Recently Updated and once under Shared with me, so
    // these two lead with 1 each, and the categories with 0 follow in the order they have in the
    // model.
    tree.setRepos(repos, "doc");
    QStringList titles;
    for (int row = 0; row < tree.proxy->rowCount(); ++row)
        titles << tree.proxy->index(row, 0).data().toString();
    QCOMPARE(titles.join(" | "),
             QString("Recently Updated | Shared with me | My Libraries | "
                     "Shared with all | Shared with groups | Synced Libraries"));
    // Editing is never offered.
    QVERIFY(!(tree.proxy->flags(tree.proxy->index(0, 0)) & Qt::ItemIsEditable));
}

void RepoTreeTest::refresh()
{
    QVERIFY(start());
    Tree tree;
    // The library gets a row in three categories. The test follows the one under My Libraries and
    // uses the others to show that rows are treated separately.
    tree.setRepos(list({entry(kSynced, "Synced", "repo", "rw")}));
    tree.view.expandAll();
    RepoItem *row = tree.library("My Libraries", 0);
    QVERIFY(row);
    const LocalRepo fresh = row->daemonRepo();
    QCOMPARE(fresh.id, QString(kSynced));
    LocalRepo stale = fresh;
    // One changed field is enough to tell whether the daemon was asked: a refresh that reads its
    // record puts the description back, and one that skips the row leaves "stale" in place.
    stale.description = "stale";

    QSignalSpy changed(tree.model, &RepoTreeModel::repoStatusChanged);
    QSignalSpy data(tree.model, &QAbstractItemModel::dataChanged);
    QSignalSpy proxy_data(tree.proxy, &QAbstractItemModel::dataChanged);
    // Counts the signals that concern this row alone. The same library's rows in other categories
    // are refreshed by the same tick and may send signals of their own.
    auto rowSignals = [&] {
        int n = 0;
        for (const QList<QVariant> &args : changed)
            n += args.at(0).toModelIndex() == row->index() ? 1 : 0;
        return n;
    };

    // Main window hidden: nothing is read.
    MainWindow *window = (*applet_)->mainWindow();
    QVERIFY(window);
    window->hide();
    row->setLocalRepo(stale);
    tree.tick();
    QCOMPARE(row->daemonRepo().description, QString("stale"));
    QCOMPARE(changed.count(), 0);

    // Shown, category collapsed: still nothing.
    window->show();
    tree.view.collapse(tree.viewIndex(tree.top("My Libraries")));
    tree.tick();
    QCOMPARE(row->daemonRepo().description, QString("stale"));
    // Only this row can be held to silence here: the other categories are still expanded, so their
    // rows are still read.
    QCOMPARE(rowSignals(), 0);

    // Expanded: the daemon's record, both signals, and the proxy's.
    tree.view.expand(tree.viewIndex(tree.top("My Libraries")));
    tree.tick();
    QVERIFY(row->daemonRepo() == fresh);
    QCOMPARE(rowSignals(), 1);
    QVERIFY(!data.isEmpty() && !proxy_data.isEmpty());
    // No other row had been made stale, so the last change that passed the proxy must be this one,
    // with its index translated to the proxy's.
    QCOMPARE(proxy_data.last().at(0).toModelIndex(), tree.viewIndex(row));
    // Unchanged: no signal.
    changed.clear();
    tree.tick();
    QCOMPARE(rowSignals(), 0);

    // A row the filter hides: the model reports it; the proxy has no row to
    // repaint and says nothing of it.
    tree.proxy->setFilterText("zzz");
    row->setLocalRepo(stale);
    // Changing the filter may itself have sent signals through the proxy; these are dropped so
    // that the loop below sees those of the tick.
    proxy_data.clear();
    tree.tick();
    QCOMPARE(rowSignals(), 1);
    for (const QList<QVariant> &args : std::as_const(proxy_data))
        QVERIFY(args.at(0).toModelIndex().isValid());
    tree.proxy->setFilterText(QString());
    tree.view.expandAll();
    changed.clear();

    // Sync now: every row of the library reads "sync initializing", and
    // the next pass over it leaves it alone once.
    tree.model->updateRepoItemAfterSyncNow(kSynced);
    int marked = 0;
    for (const char *title : {"Recently Updated", "My Libraries", "Synced Libraries"}) {
        // Each of these categories has the library as its first row. The mark is set by library
        // id, so one call has to reach all three items, expanded or not.
        RepoItem *r = tree.library(title, 0);
        QVERIFY(r->syncNowPending());
        QCOMPARE(r->daemonRepo().sync_state, LocalRepo::SYNC_STATE_IN_PROGRESS);
        QCOMPARE(r->daemonRepo().sync_state_str, QString("sync initializing"));
        ++marked;
    }
    QCOMPARE(marked, 3);
    tree.tick();
    QVERIFY(!row->syncNowPending());
    QCOMPARE(row->daemonRepo().sync_state_str, QString("sync initializing"));
    // The mark was used up by the tick before, so this one reads the daemon again, and its record
    // replaces the text set for "sync now".
    tree.tick();
    QVERIFY(row->daemonRepo() == fresh);

    // A pending mark stays while the category is collapsed.
    tree.model->updateRepoItemAfterSyncNow(kSynced);
    tree.view.collapse(tree.viewIndex(tree.top("My Libraries")));
    tree.tick();
    QVERIFY(row->syncNowPending());
    window->hide();
}

QString RepoTreeTest::startDownload(const QString &name)
{
    const QString id =
        server_->controlObject("POST", "/repos", compact({{"owner", kAlice}, {"name", name}}))
            .value("repo_id")
            .toString();
    RepoDownloadInfo info;
    DownloadRepoRequest request(alice_, id, false);
    bool done = false;
    connect(&request, &DownloadRepoRequest::success, this, [&](const RepoDownloadInfo &i) {
        info = i;
        done = true;
    });
    request.send();
    // An empty id returns at once without waiting. Only a success sets `done`, so a request that
    // fails shows as a wait that reached its limit.
    if (id.isEmpty() || !QTest::qWaitFor([&] { return done; }, kAnswerLimitMs))
        return QString();
    const auto rpc = (*applet_)->rpcClient();
    QString error;
    // Refused without an error until the daemon's start-up job is done.
    const bool taken = waitUntil(
        [&] {
            // Cleared before each attempt, because a message is what ends the loop as a refusal.
            // The attempts go on while the call fails without one, and stop on success or on the
            // first real error.
            error.clear();
            return rpc->downloadRepo(info.repo_id, info.repo_version, info.repo_name,
                                     (*applet_)->configurator()->worktreeDir(), info.token,
                                     QString(), info.magic, info.email, info.random_key,
                                     info.enc_version, info.more_info, &error) == 0 ||
                   !error.isEmpty();
        },
        kAnswerLimitMs);
    // Two endings are failures: time ran out while the daemon kept refusing silently, or it gave a
    // reason. In the first case the message printed is empty.
    if (!taken || !error.isEmpty()) {
        qWarning("download refused: %s", qPrintable(error));
        return QString();
    }
    return id;
}

void RepoTreeTest::downloadRefreshedEveryTick()
{
    QVERIFY(start());
    // The download waits at its first request to the server.
    server_->fault(compact({{"endpoint", "protocol-version"}, {"delay", 600}}));
    // The delay must be in place before this call, or the download could be over before the first
    // tick looks at it.
    const QString id = startDownload("Remote");
    QVERIFY(!id.isEmpty());
    const auto rpc = (*applet_)->rpcClient();
    QString error;

    Tree tree;
    tree.setRepos(list({entry(id, "Remote", "repo", "rw")}));
    tree.view.expandAll();
    (*applet_)->mainWindow()->show();
    RepoItem *row = tree.library("My Libraries", 0);
    // While the download is held, the daemon has no local library of this id yet. What the row
    // shows must therefore come from the clone task.
    QVERIFY(row->daemonRepo().id.isEmpty());
    QSignalSpy changed(tree.model, &RepoTreeModel::repoStatusChanged);
    for (int tick = 1; tick <= 3; ++tick) {
        tree.tick();
        QCOMPARE(row->downloadTask().repo_id, id);
        QVERIFY(!row->repoDownloadable());
        int n = 0;
        for (const QList<QVariant> &args : changed)
            n += args.at(0).toModelIndex() == row->index() ? 1 : 0;
        // The spy is not cleared between ticks, so the count grows with them: 1, 2, 3. A running
        // download sends a signal on each tick even when nothing changed, unlike the synced row in
        // refresh(), which stays silent.
        QCOMPARE(n, tick);
    }
    // The delegate shows the task's text and the unsynced icon.
    const RepoItemDelegate::RepoRowLayout layout = tree.layout(row);
    QCOMPARE(layout.status.text, row->downloadTask().state_str);
    QVERIFY(!layout.status.text.isEmpty());
    QCOMPARE(layout.sync_icon, QString("cloud-unsynced"));
    QCOMPARE(tree.delegate->repoItemToolTip(row), row->downloadTask().state_str);
    (*applet_)->mainWindow()->hide();
    // The task is still waiting for the delayed answer, so it is cancelled first. Then the delay
    // is taken off the server, which later tests go on using.
    rpc->cancelCloneTask(id, &error);
    server_->reset();
}

void RepoTreeTest::uploadPercentShown()
{
    QVERIFY(start());
    const auto rpc = (*applet_)->rpcClient();
    const QString id = startDownload("Up");
    QVERIFY(!id.isEmpty());
    // The library has to be fully downloaded before a file can be added to it. The call returns 0
    // once the daemon knows it as a local library, which covers the whole clone and so gets the
    // longer limit.
    QVERIFY(waitUntil(
        [&] {
            LocalRepo local;
            return rpc->getLocalRepo(id, &local) == 0;
        },
        kAnswerLimitMs * 3));

    // A new file whose blocks the server holds back.
    server_->fault(compact({{"endpoint", "block-put"}, {"delay", 600}}));
    QFile file((*applet_)->configurator()->worktreeDir() + "/Up/big.bin");
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray bytes(3 * 1024 * 1024, 0);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919) ^ (i >> 11));
    file.write(bytes);
    file.close();
    // Filled by the polling below and compared with the painted text at the end. The held-back
    // blocks keep the upload from advancing in between, so both readings give the same number.
    int percent = -1;
    QVERIFY(waitUntil(
        [&] {
            LocalRepo local;
            int rate = 0;
            // The checks run from left to right, so the transfer is asked for only when the
            // library is really uploading data. `percent` is then the value from the attempt that
            // ended the wait.
            return rpc->getLocalRepo(id, &local) == 0 && local.sync_state_str == "uploading" &&
                   local.has_data_transfer &&
                   rpc->getRepoTransferInfo(id, &rate, &percent, nullptr) == 0;
        },
        kAnswerLimitMs * 3, [&] { rpc->syncRepoImmediately(id); }));

    Tree tree;
    tree.setRepos(list({entry(id, "Up", "repo", "rw")}));
    tree.view.show();
    tree.view.expandAll();
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    RepoItem *row = tree.library("My Libraries", 0);
    QCOMPARE(row->daemonRepo().sync_state_str, QString("uploading"));
    QCOMPARE(tree.layout(row).status.text, QString("uploading, %1%").arg(percent));
    QCOMPARE(tree.layout(row).sync_icon, QString("cloud-sync"));
    server_->reset();
}

void RepoTreeTest::delegateSizes()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    Tree tree;
    tree.setRepos({repo("1", "One", 1)});
    tree.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));

    QStyleOptionViewItem option;
    option.initFrom(&tree.view);
    // Kept as the starting point for both passes below, so that the second size is not applied on
    // top of the first.
    QFont font = option.font;
    RepoItem *row = tree.library("My Libraries", 0);
    // A library row has a fixed size that depends neither on its name nor on the font.
    QCOMPARE(tree.delegate->sizeHint(option, tree.viewIndex(row)), QSize(270, 50));

    // A long title gives the widest hint; 20 is the least text height.
    RepoCategoryItem *mine = category(tree.top("My Libraries"));
    QCOMPARE(tree.model->headerRowHeight(),
             tree.delegate->sizeHintForRepoCategoryItem(option, mine).height());
    for (int pixels : {8, 30}) {
        option.font = font;
        option.font.setPixelSize(pixels);
        const QSize title = QFontMetrics(changeFontSize(option.font, 14)).size(0, mine->title());
        QVERIFY(title.width() > 20);
        const QSize hint = tree.delegate->sizeHint(option, tree.viewIndex(mine));
        // The title adds its width up to 20 pixels at most: 405 + 20 = 425. Its height counts with
        // at least 20, plus a margin of 20, so a title 16 high gives 40 and one 35 high gives 55.
        QCOMPARE(hint, QSize(425, std::max(title.height(), 20) + 20));
        // The model's header height follows the latest hint given for a category. Asking for a
        // hint with another font therefore changes it too, and the pinned header stays as high as
        // the rows.
        QCOMPARE(tree.model->headerRowHeight(), hint.height());
    }
    // A title narrower than 20 pixels.
    RepoCategoryItem narrow(CATEGORY_MY_LIBRARIES, "i", -1);
    const int w = QFontMetrics(changeFontSize(option.font, 14)).size(0, "i").width();
    QVERIFY(w < 20);
    // Below the limit of 20 the title's real width is used, so the hint is 405 plus the width of
    // "i".
    QCOMPARE(tree.delegate->sizeHintForRepoCategoryItem(option, &narrow).width(), 405 + w);

    // A plain item, and no index: the base hint.
    QStandardItemModel plain;
    plain.appendRow(new QStandardItem("plain"));
    QStyledItemDelegate base;
    // An item that is neither a library nor a category must be measured as Qt would do it. Both
    // delegates get the same option, including the large font left over from the loop.
    QCOMPARE(tree.delegate->sizeHint(option, plain.index(0, 0)),
             base.sizeHint(option, plain.index(0, 0)));
    QCOMPARE(tree.delegate->sizeHint(option, QModelIndex()), base.sizeHint(option, QModelIndex()));
}

void RepoTreeTest::delegateRows()
{
    QVERIFY(start());
    Tree tree;
    // The falling times put the synced library first under Recently Updated, where `recent_synced`
    // expects it. The three types spread the entries over Shared with me, a group and My
    // Libraries.
    tree.setRepos(list({entry(kSynced, "Synced", "srepo", "rw", 1000),
                        group("g", "InGroup", 3, "Team", "rw", 900),
                        entry("n", "Not synced", "repo", "rw", 800)}));
    tree.view.show();
    tree.view.expandAll();
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    RepoItem *synced = tree.library("Shared with me", 0);
    RepoItem *recent_synced = tree.library("Recently Updated", 0);
    RepoItem *plain = tree.library("My Libraries", 0);
    RepoItem *grouped = repoItem(tree.top("Shared with groups")->child(0)->child(0));
    QVERIFY(synced && recent_synced && plain && grouped);
    QCOMPARE(synced->daemonRepo().id, QString(kSynced));
    // The daemon's real record serves as the pattern for the cases below, so that only the fields
    // under test differ from it.
    const LocalRepo daemon = synced->daemonRepo();
    QCOMPARE(daemon.sync_state, LocalRepo::SYNC_STATE_AUTO_SYNC_OFF);

    // Icon and status by state; the icon chosen last is kept through
    // "initializing".
    struct Case {
        const char *name;
        LocalRepo::SyncState state;
        QString state_text;
        QString error_text;
        // An error code to flag for the library, or -1 for none. It is kept apart from the sync
        // state, because a flagged error can stand beside a state that looks fine.
        int flagged;
        QString icon;
        QString status;
        QString tooltip;
    };
    const QString when = translateCommitTime(1000, false);
    const QString file_error = translateFileSyncErrorCode(4);
    // The order of the cases is part of the test. "Initializing" has no icon of its own and keeps
    // the one before it: pause after off, waiting after waiting, cloud-sync after uploading.
    // Moving or removing a case changes what the next one must expect.
    const QList<Case> cases = {
        {"off", LocalRepo::SYNC_STATE_AUTO_SYNC_OFF, "auto sync is turned off", "", -1, "pause",
         when, "auto sync is turned off"},
        {"initializing first", LocalRepo::SYNC_STATE_INITIALIZING, "sync initializing", "", -1,
         "pause", when, "sync initializing"},
        {"waiting", LocalRepo::SYNC_STATE_WAITING, "waiting for sync", "", -1, "waiting", when,
         "waiting for sync"},
        {"initializing after waiting", LocalRepo::SYNC_STATE_INITIALIZING, "sync initializing", "",
         -1, "waiting", when, "sync initializing"},
        // No transfer the daemon can report: the state alone.
        {"uploading", LocalRepo::SYNC_STATE_IN_PROGRESS, "uploading", "", -1, "cloud-sync",
         "uploading", "uploading"},
        {"initializing after sync", LocalRepo::SYNC_STATE_INITIALIZING, "sync initializing", "", -1,
         "cloud-sync", when, "sync initializing"},
        {"synchronized", LocalRepo::SYNC_STATE_SYNCHRONIZED, "synchronized", "", -1, "cloud-synced",
         when, "synchronized"},
        {"flagged", LocalRepo::SYNC_STATE_SYNCHRONIZED, "synchronized", "", 4, "exclamation",
         file_error, file_error},
        {"flagged but syncing", LocalRepo::SYNC_STATE_IN_PROGRESS, "downloading", "", 4,
         "cloud-sync", "downloading", "downloading"},
        {"error", LocalRepo::SYNC_STATE_ERROR, "", "Bad thing", -1, "exclamation", "Bad thing",
         "Bad thing"},
        {"unknown", LocalRepo::SYNC_STATE_UNKNOWN, "unknown", "", -1, "question", when, "unknown"},
    };
    for (const Case &c : cases) {
        LocalRepo local = daemon;
        local.sync_state = c.state;
        local.sync_state_str = c.state_text;
        local.sync_error_str = c.error_text;
        local.has_data_transfer = c.state == LocalRepo::SYNC_STATE_IN_PROGRESS;
        synced->setLocalRepo(local);
        // Flagged errors live in an object shared by the whole program. Without this the error 4
        // of one case would still be there in the next and turn its icon into the exclamation
        // mark.
        LastSyncError::instance()->cleanRepoSyncErrors(kSynced);
        if (c.flagged >= 0)
            LastSyncError::instance()->flagRepoSyncError(kSynced, c.flagged);
        const RepoItemDelegate::RepoRowLayout layout = tree.layout(synced);
        QCOMPARE(layout.sync_icon + " | " + layout.status.text + " | " +
                     tree.delegate->repoItemToolTip(synced),
                 c.icon + " | " + c.status + " | " + c.tooltip);
    }
    LastSyncError::instance()->cleanRepoSyncErrors(kSynced);

    // Not synced: the unsynced icon whatever the task, the time, no tip.
    for (const char *state : {"", "error", "done"}) {
        CloneTask task;
        // The empty word stands for no task at all: the record keeps its empty id.
        if (*state) {
            task.repo_id = "n";
            task.state = state;
            task.error = 4;
            // Turns the state and the error number into the texts the delegate shows. Without this
            // call error_str would not be filled and the comparison below would have nothing to
            // compare.
            task.translateStateInfo();
        }
        plain->setDownloadTask(task);
        const RepoItemDelegate::RepoRowLayout layout = tree.layout(plain);
        QCOMPARE(layout.sync_icon, QString("cloud-unsynced"));
        if (QString(state) == "error") {
            QCOMPARE(layout.status.text, task.error_str);
            QCOMPARE(tree.delegate->repoItemToolTip(plain), task.error_str);
        } else {
            // A finished task has nothing more to tell, so "done" reads the same as no task: the
            // time in the status line and no tip.
            QCOMPARE(layout.status.text, translateCommitTime(800, false));
            QCOMPARE(tree.delegate->repoItemToolTip(plain), QString());
        }
    }
    plain->setDownloadTask(CloneTask());

    // Auto sync off: every synced row pauses; unsynced rows stay unsynced.
    LocalRepo synchronized = daemon;
    synchronized.sync_state = LocalRepo::SYNC_STATE_SYNCHRONIZED;
    synced->setLocalRepo(synchronized);
    // The setting works on what is painted, not on the row's record: `synced` still says
    // synchronized while its icon turns to pause, and the old icon returns once the setting is
    // back on.
    QCOMPARE((*applet_)->settingsManager()->setAutoSync(false), 0);
    QCOMPARE(tree.layout(synced).sync_icon, QString("pause"));
    QCOMPARE(tree.layout(plain).sync_icon, QString("cloud-unsynced"));
    QCOMPARE((*applet_)->settingsManager()->setAutoSync(true), 0);
    QCOMPARE(tree.layout(synced).sync_icon, QString("cloud-synced"));

    // Geometry: the owner follows the status line under "Shared with me"
    // only; a library in a group sits 25 pixels further in and narrower.
    const RepoItemDelegate::RepoRowLayout shared = tree.layout(synced);
    const RepoItemDelegate::RepoRowLayout recent = tree.layout(recent_synced);
    const RepoItemDelegate::RepoRowLayout nested = tree.layout(grouped);
    const RepoItemDelegate::RepoRowLayout top = tree.layout(plain);
    QCOMPARE(shared.owner.text, QString(", Bob"));
    // The owner begins where the measured status text ends, so it moves with the length of that
    // text.
    QCOMPARE(shared.owner.rect.topLeft(),
             QPoint(shared.status.bounds.right(), shared.status.bounds.top()));
    QCOMPARE(recent.owner.text, QString());
    const QRect r = tree.option(plain).rect;
    // The icon is centred in the row of 50 pixels: 13 above, 24 for the icon, 13 below. The name
    // then begins at 18 + 24 + 10 = 52.
    QCOMPARE(top.repo_icon_rect, QRect(r.x() + 18, r.y() + 13, 24, 24));
    QCOMPARE(top.name.rect.topLeft(), QPoint(r.x() + 52, r.y() + 8));
    // Leaves room for the sync icon on the right. In a row 500 wide that starts at 0, the name
    // takes 405 pixels and ends at 456, and the icon starts at 499 - 41 = 458. Changing one of
    // these numbers alone could make them overlap.
    QCOMPARE(top.name.rect.width(), r.width() - 95);
    QCOMPARE(top.status.rect.topLeft(),
             QPoint(top.name.bounds.left(), top.name.bounds.bottom() + 5));
    QCOMPARE(top.sync_icon_rect, QRect(r.right() - 41, (r.y() + r.bottom()) / 2 - 8, 16, 16));
    // The usual 18 plus the 25 of a nested row. The status line loses the same 25, so its right
    // end stays in line with the other rows.
    QCOMPARE(nested.repo_icon_rect.x() - tree.option(grouped).rect.x(), 43);
    QCOMPARE(nested.status.rect.width(), top.status.rect.width() - 25);
    QCOMPARE(top.name.pen, QColor("black"));
    QCOMPARE(top.status.pen, QColor("#959595"));

    // Background: selected beats the drop target.
    QCOMPARE(top.background, QColor("white"));
    tree.dragOver(tree.viewIndex(plain));
    QCOMPARE(tree.view.dropTarget(), tree.viewIndex(plain));
    QCOMPARE(tree.layout(plain).background, QColor("#EFEEEE"));
    QStyleOptionViewItem selected = tree.option(plain);
    // The row is still the drop target at this point, so the colour shows which of the two wins.
    // The drag leaves only after the check.
    selected.state |= QStyle::State_Selected;
    QCOMPARE(tree.delegate->layoutRepoItem(tree.view.font(), selected, plain).background,
             QColor("#eef3ff"));
    tree.dragOver(QModelIndex());

    // Category rows: the arrow by expansion, synced over matching.
    RepoCategoryItem *mine = category(tree.top("Shared with me"));
    RepoCategoryItem *groups = category(tree.top("Shared with groups"));
    QStyleOptionViewItem opt = tree.option(mine);
    RepoItemDelegate::CategoryRowLayout cat = tree.delegate->layoutRepoCategoryItem(opt, mine);
    QCOMPARE(cat.arrow, 0xF107);
    QCOMPARE(cat.arrow_color, QColor("#BBB"));
    QCOMPARE(cat.count.text, QString("1/1"));
    QCOMPARE(cat.count.rect.right(), opt.rect.right() - 20);
    QCOMPARE(cat.title.pen, QColor("#747474"));
    QCOMPARE(cat.arrow_rect.x(), opt.rect.x() + 20);
    // The same item must now show the other arrow, so its expansion is read at each layout and not
    // remembered. The option is taken again because collapsing can move rows.
    tree.view.collapse(tree.viewIndex(mine));
    QCOMPARE(tree.delegate->layoutRepoCategoryItem(tree.option(mine), mine).arrow, 0xF105);
    // The container has no library of its own; the 1 is the one inside its group, and the 0 says
    // that it is not synced here.
    QCOMPARE(tree.delegate->layoutRepoCategoryItem(tree.option(groups), groups).count.text,
             QString("0/1"));
    QStandardItem *team = groups->child(0);
    QCOMPARE(
        tree.delegate->layoutRepoCategoryItem(tree.option(team), category(team)).arrow_rect.x() -
            tree.option(team).rect.x(),
        45);
    QCOMPARE(tree.delegate
                 ->layoutRepoCategoryItem(tree.option(tree.top("Synced Libraries")),
                                          category(tree.top("Synced Libraries")))
                 .count.text,
             QString("1/1"));
}

void RepoTreeTest::pinnedHeader()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    Tree tree;
    std::vector<ServerRepo> repos;
    for (int i = 0; i < 30; ++i)
        repos.push_back(repo(QString::number(i), "L" + QString::number(i), 100 + i));
    tree.setRepos(repos);
    // Thirty rows of 50 pixels are far higher than the view, so a library can be scrolled to the
    // top while its category is out of sight.
    tree.view.resize(500, 300);
    // The step of 10 below needs scrolling by pixels; scrolling by items would move ten whole
    // rows.
    tree.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tree.view.show();
    tree.view.expandAll();
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));

    auto pinnedAtTop = [&]() -> QString {
        // The header is decided by the row at the very top of the viewport, so the option
        // describes that row, as it would be when the view paints it.
        const QModelIndex top = tree.view.indexAt(QPoint(0, 0));
        QStyleOptionViewItem option;
        option.initFrom(&tree.view);
        option.rect = tree.view.visualRect(top);
        RepoCategoryItem *c = tree.delegate->pinnedHeader(option);
        // A row lower down never paints the header.
        option.rect.translate(0, option.rect.height() + 5);
        // The same rectangle moved down past its own height is no longer at the top. If a header
        // were still returned, the view would paint it over rows further down as well, so this is
        // reported as a result of its own.
        if (tree.delegate->pinnedHeader(option))
            return "pinned below the top";
        return c ? c->title() : QString("none");
    };
    // Nothing is scrolled yet, and the top row is the category Recently Updated itself, which
    // needs no pinned copy.
    QCOMPARE(pinnedAtTop(), QString("none"));
    // The first visible row: a library of "My Libraries", partly scrolled.
    RepoItem *lib = tree.library("My Libraries", 4);
    tree.view.scrollTo(tree.viewIndex(lib), QAbstractItemView::PositionAtTop);
    // Ten pixels further the library is cut off at the top but still the first row, so the header
    // pinned over it must name its category.
    tree.view.verticalScrollBar()->setValue(tree.view.verticalScrollBar()->value() + 10);
    QCOMPARE(pinnedAtTop(), QString("My Libraries"));
    tree.view.scrollTo(tree.viewIndex(tree.top("My Libraries")), QAbstractItemView::PositionAtTop);
    // The category's own row is at the top now, so a pinned header would only cover it with the
    // same title.
    QCOMPARE(pinnedAtTop(), QString("none"));
}

QTEST_MAIN(RepoTreeTest)
#include "test_repo_tree.moc"
