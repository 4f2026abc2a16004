// The cloud file browser window and its manager against the test server and
// the real data manager: the path bar and its buttons, the navigation
// history, the library password prompt, cached and server listings and
// their failures, answers for a folder no longer shown, the search field,
// drops, the cached copies made writable again, and one window per library
// of an account.
#include "library-test-support.h"

#include "file-browser/data-manager.h"
#include "file-browser/dirents-cache.h"
#include "server-api/activity-requests.h"
#include "views/search-bar.h"
#include "file-browser/auto-update-manager.h"
#include "file-browser/file-browser-dialog.h"
#include "file-browser/file-browser-manager.h"
#include "file-browser/file-table.h"
#include "file-browser/search-view.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

namespace
{

using Page = FileBrowserDialog::Page;

// The names the window's table holds, sorted.
QStringList rowNames(FileBrowserDialog *w)
{
    QStringList names;
    QAbstractItemModel *model = w->tableModel();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    names.sort();
    return names;
}

// The path bar as text: "[name:id]" for a button, "<" for a separator,
// "name" for a label.
QString pathBar(FileBrowserDialog *w)
{
    QStringList parts;
    auto *bar = qobject_cast<QToolBar *>(w->backButton()->parentWidget());
    for (QAction *action : bar->actions()) {
        QWidget *widget = bar->widgetForAction(action);
        auto *b = qobject_cast<QPushButton *>(widget);
        if (b && w->pathButtons()->buttons().contains(b))
            parts << QString("[%1:%2]").arg(b->text()).arg(w->pathButtons()->id(b));
        else if (w->pathLabels().contains(widget)) {
            auto *l = qobject_cast<QLabel *>(widget);
            parts << (l->pixmap().isNull() ? l->text() : "<");
        }
    }
    // Nothing but the path and the fixed buttons is left on the bar.
    if (bar->actions().size() != 3 + parts.size())
        parts << QString("(%1 actions)").arg(bar->actions().size());
    return parts.join(' ');
}

NimbDirent entry(const QString &name, NimbDirent::Type type, bool locked = false)
{
    NimbDirent d;
    d.name = name;
    d.type = type;
    d.is_locked = locked;
    return d;
}

} // namespace

class FileBrowserTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pathBar();
    void history();
    void encryptedLibraryAsksOnce();
    void cachedAndServerListings();
    void listingFailures();
    void answerForAnotherFolderIsDropped();
    void search();
    void searchAnswersOfThePast();
    void noSearchWithoutPro();
    void drops();
    void unlockedCopiesWritable();
    void managerOneWindowPerLibrary();
    void managerClosesWindows();
    // Last: Alice stays logged out.
    void refreshWithoutAccount();

private:
    // A window of the library opened through the manager at `path`, once
    // its first listing is shown (or its prompt answered).
    FileBrowserDialog *open(const QString &repo_id, const QString &path,
                            const Account *account = nullptr, bool wait = true)
    {
        ServerRepo repo = RepoService::instance()->getRepo(repo_id);
        if (repo.id.isEmpty()) {
            repo.id = repo_id;
            repo.name = repo_id == lib_ ? "lib" : "secret";
            repo.encrypted = repo_id == secret_;
        }
        FileBrowserDialog *w = FileBrowserManager::getInstance()->openOrActivateDialog(
            account ? *account : f_->alice, repo, path);
        if (wait)
            waitForTable(w);
        return w;
    }
    bool waitForTable(FileBrowserDialog *w)
    {
        return waitUntil([&] { return w->currentPage() == FileBrowserDialog::TABLE_VIEW; },
                         kAnswerLimitMs);
    }
    // The current account's server information has come: its arrival
    // would close every window as an account switch does.
    bool serverInfoKnown()
    {
        return waitUntil(
            [&] { return f_->manager()->currentAccount().serverInfo.majorVersion > 0; },
            kAnswerLimitMs);
    }
    Account pro()
    {
        Account a = f_->alice;
        a.serverInfo.proEdition = true;
        return a;
    }

    std::unique_ptr<LibraryFixture> f_;
    QString lib_, secret_;
};

void FileBrowserTest::initTestCase()
{
    f_ = std::make_unique<LibraryFixture>();
    QVERIFY(f_->makeUsers());
    lib_ = f_->makeLibrary(kAlice, "<i>lib</i> & co");
    secret_ = f_->makeLibrary(kAlice, "secret", "pw-secret");
    f_->commitTree(lib_, {{{"docs", "a", "x.txt"}, "x"},
                          {{"docs", "d.txt"}, "d"},
                          {{"a", "f.txt"}, "f"},
                          {{"a", "report one.txt"}, "r"},
                          {{"top.txt"}, "t"}});
    QVERIFY(f_->start() && f_->settle());
    RefreshLog log;
    QVERIFY(log.refreshAndWait(true));
    QVERIFY(serverInfoKnown());
}

void FileBrowserTest::init()
{
    if (!f_)
        return;
    f_->boxes.texts.clear();
    f_->boxes.dialogs = nullptr;
    f_->server.reset();
    for (const QString &folder : {"/", "/a", "/a/", "/docs", "/docs/", "/docs/a", "/docs/a/"})
        DirentsCache::instance()->expireCachedDirents(lib_, folder);
    DirentsCache::instance()->expireCachedDirents(secret_, "/");
    DataManager::passwords_cache_.clear();
}

void FileBrowserTest::cleanup()
{
    if (f_)
        closeBrowserWindows();
}

void FileBrowserTest::cleanupTestCase()
{
    f_.reset();
}

void FileBrowserTest::pathBar()
{
    FileBrowserDialog *w = open(lib_, "docs/a");
    QCOMPARE(w->currentPath(), QString("/docs/a/"));
    QCOMPARE(w->windowTitle(), QString("Cloud File Browser"));
    // The library's name and the folders' show as themselves, never as markup.
    QCOMPARE(::pathBar(w), QString("[<i>lib</i> && co:0] < [docs:1] < a"));
    QCOMPARE(w->pathButtons()->button(0)->objectName(), QString("homeButton"));
    for (QWidget *label : w->pathLabels())
        QCOMPARE(qobject_cast<QLabel *>(label)->textFormat(), Qt::PlainText);
    QCOMPARE(rowNames(w), QStringList{"x.txt"});
    QCOMPARE(w->itemCountLabel()->text(), QString("1 item"));
    QVERIFY(w->homeAction()->isEnabled());

    w->pathButtons()->button(1)->click();
    QVERIFY(waitForTable(w));
    QCOMPARE(w->currentPath(), QString("/docs/"));
    QCOMPARE(w->backwardHistory(), QStringList{"/docs/a/"});
    QVERIFY(w->forwardHistory().isEmpty());
    QCOMPARE(rowNames(w), (QStringList{"a", "d.txt"}));

    w->pathButtons()->button(0)->click();
    QVERIFY(waitForTable(w));
    QCOMPARE(w->currentPath(), QString("/"));
    QCOMPARE(::pathBar(w), QString("<i>lib</i> & co"));
    QVERIFY(w->pathButtons()->buttons().isEmpty());
    QVERIFY(!w->homeAction()->isEnabled());
}

void FileBrowserTest::history()
{
    FileBrowserDialog *w = open(lib_, "/");
    QVERIFY(!w->backButton()->isEnabled());
    auto typeQuietly = [&](const QString &text) {
        QSignalBlocker quiet(w->searchBar());
        w->searchBar()->setText(text);
    };

    // A folder of the table: kept in the history, the search text stays.
    typeQuietly("kept");
    Q_EMIT w->tableView()->direntClicked(entry("docs", NimbDirent::Folder));
    QVERIFY(waitForTable(w));
    QCOMPARE(w->currentPath(), QString("/docs"));
    QCOMPARE(w->searchBar()->text(), QString("kept"));
    QVERIFY(w->backButton()->isEnabled());
    QVERIFY(!w->forwardButton()->isEnabled());

    // Back and forward return, each clearing the search.
    w->backButton()->click();
    QVERIFY(waitForTable(w));
    QCOMPARE(w->currentPath(), QString("/"));
    QCOMPARE(w->searchBar()->text(), QString());
    QVERIFY(w->forwardButton()->isEnabled());
    typeQuietly("gone");
    w->forwardButton()->click();
    QVERIFY(waitForTable(w));
    QCOMPARE(w->currentPath(), QString("/docs"));
    QCOMPARE(w->searchBar()->text(), QString());

    // Back, then another folder: nothing to go forward to.
    w->backButton()->click();
    QVERIFY(waitForTable(w));
    Q_EMIT w->tableView()->direntClicked(entry("a", NimbDirent::Folder));
    QVERIFY(waitForTable(w));
    QCOMPARE(w->currentPath(), QString("/a"));
    QVERIFY(w->forwardHistory().isEmpty());
    QVERIFY(!w->forwardButton()->isEnabled());
    QCOMPARE(w->backwardHistory(), (QStringList{"/"}));

    // Home clears the search too, and keeps where it came from.
    typeQuietly("gone");
    w->homeAction()->trigger();
    QVERIFY(waitForTable(w));
    QCOMPARE(w->currentPath(), QString("/"));
    QCOMPARE(w->searchBar()->text(), QString());
    QCOMPARE(w->backwardHistory(), (QStringList{"/", "/a"}));
}

void FileBrowserTest::encryptedLibraryAsksOnce()
{
    int prompts = 0;
    // Cancel: the window closes and leaves the manager.
    f_->boxes.dialogs = [&](QDialog *) { ++prompts; };
    QPointer<FileBrowserDialog> w = open(secret_, "/", nullptr, false);
    QVERIFY(waitUntil([&] { return w.isNull(); }, kAnswerLimitMs));
    QCOMPARE(prompts, 1);
    QVERIFY(FileBrowserManager::getInstance()->dialogs().isEmpty());
    QCOMPARE(f_->endpointCount("dir-list"), 0);

    // The right password: listed; recorded for the next window.
    f_->boxes.dialogs = [&](QDialog *dialog) {
        ++prompts;
        dialog->findChild<QLineEdit *>("mPassword")->setText("pw-secret");
        dialog->findChild<QPushButton *>("mOkBtn")->click();
        QVERIFY(waitUntil([&] { return dialog->result() == QDialog::Accepted; }, kAnswerLimitMs));
    };
    w = open(secret_, "/");
    QCOMPARE(prompts, 2);
    QVERIFY(DataManager::passwords_cache_.contains(secret_));
    w->close();
    QVERIFY(w->isHidden());
    w = open(secret_, "/");
    QCOMPARE(prompts, 2);
    QCOMPARE(w->currentPage(), FileBrowserDialog::TABLE_VIEW);
}

void FileBrowserTest::cachedAndServerListings()
{
    DirentsCache::instance()->saveCachedDirents(lib_, "/a/", false,
                                                {entry("cached.txt", NimbDirent::File)});
    FileBrowserDialog *w = open(lib_, "/a/", nullptr, false);
    QSignalSpy pages(w->pageStack(), &QStackedWidget::currentChanged);
    QVERIFY(waitForTable(w));
    // Shown at once: the loading page never came.
    QVERIFY(!pages.contains(QVariantList{int(FileBrowserDialog::LOADING_VIEW)}));
    QCOMPARE(rowNames(w), QStringList{"cached.txt"});
    QCOMPARE(f_->endpointCount("dir-list"), 0);

    // Refresh asks the server.
    w->refreshButton()->click();
    QCOMPARE(w->currentPage(), FileBrowserDialog::LOADING_VIEW);
    QVERIFY(waitForTable(w));
    QCOMPARE(f_->endpointCount("dir-list"), 1);
    QCOMPARE(rowNames(w), (QStringList{"f.txt", "report one.txt"}));
    QCOMPARE(w->itemCountLabel()->text(), QString("2 items"));

    // So does any account's new information.
    Q_EMIT f_->manager()->accountInfoUpdated(f_->bob);
    QVERIFY(waitForTable(w));
    QCOMPARE(f_->endpointCount("dir-list"), 2);

    // And a new version of one of its library's files sent from a cached
    // copy; another library's does not.
    Q_EMIT AutoUpdateManager::instance()->fileUpdated("another-library", "/f.txt");
    QCOMPARE(w->currentPage(), FileBrowserDialog::TABLE_VIEW);
    Q_EMIT AutoUpdateManager::instance()->fileUpdated(w->repo().id, "/f.txt");
    QCOMPARE(w->currentPage(), FileBrowserDialog::LOADING_VIEW);
    QVERIFY(waitForTable(w));
    QCOMPARE(f_->endpointCount("dir-list"), 3);
}

void FileBrowserTest::listingFailures()
{
    FileBrowserDialog *w = open(lib_, "/");
    auto waitPage = [&](Page page) {
        return waitUntil([&] { return w->currentPage() == page; }, kAnswerLimitMs);
    };
    f_->server.fault(compact({{"endpoint", "dir-list"}, {"status", 401}, {"times", 1}}));
    w->refreshButton()->click();
    QVERIFY(waitPage(FileBrowserDialog::LOGOUT_VIEW));
    // A page without a list counts nothing, and the logged-out page offers
    // to log the window's account in again.
    QCOMPARE(w->itemCountLabel()->text(), QString("0 items"));
    QVERIFY(w->pageStack()->currentWidget()->findChild<QLabel *>()->text().contains(">login</a>"));

    f_->server.fault(compact({{"endpoint", "dir-list"}, {"status", 500}, {"times", 1}}));
    w->refreshButton()->click();
    QVERIFY(waitPage(FileBrowserDialog::LOADING_FAILED_VIEW));
    QCOMPARE(w->itemCountLabel()->text(), QString("0 items"));
    QVERIFY(w->loadingFailedPage()->text().contains(">retry</a>"));
    Q_EMIT w->loadingFailedPage()->linkActivated("#");
    QVERIFY(waitForTable(w));
    QVERIFY(rowNames(w).contains("top.txt"));
}

void FileBrowserTest::answerForAnotherFolderIsDropped()
{
    // The listing of /a/ is held while the user goes on to /docs/.
    f_->server.fault(compact({{"endpoint", "dir-list"}, {"delay", 60}, {"times", 1}}));
    QSignalSpy answers(nimbApplet->dataManager(), &DataManager::getDirentsSuccess);
    FileBrowserDialog *w = open(lib_, "/a/", nullptr, false);
    QVERIFY(waitUntil([&] { return f_->endpointCount("dir-list") == 1; }, kAnswerLimitMs));
    w->enterPath("/docs/");
    QVERIFY(waitUntil([&] { return answers.size() == 1; }, kAnswerLimitMs));
    QCOMPARE(rowNames(w), (QStringList{"a", "d.txt"}));
    f_->server.control("DELETE", "/faults");
    QVERIFY(waitUntil([&] { return answers.size() == 2; }, kAnswerLimitMs));
    QCOMPARE(answers.last().at(3).toString(), QString("/a/"));
    QCOMPARE(w->currentPath(), QString("/docs/"));
    QCOMPARE(rowNames(w), (QStringList{"a", "d.txt"}));
}

void FileBrowserTest::search()
{
    const Account account = pro();
    FileBrowserDialog *w = open(lib_, "/", &account);
    QVERIFY(!w->searchToolBar()->isHidden());
    SearchBar *field = w->searchBar();

    // Two characters: the table, nothing asked.
    field->setText("re");
    QCOMPARE(w->currentPage(), FileBrowserDialog::TABLE_VIEW);
    QVERIFY(!w->searchRequest());

    // Three: asked once typing rests, for this library, one page of 10000.
    field->setText("rep");
    QVERIFY(!w->searchRequest());
    QVERIFY(waitUntil([&] { return w->currentPage() == FileBrowserDialog::SEARCH_VIEW; },
                      kAnswerLimitMs));
    QCOMPARE(w->searchModel()->rowCount(), 1);
    QCOMPARE(w->searchModel()->index(0, 0).data().toString(), QString("report one.txt"));
    QCOMPARE(w->itemCountLabel()->text(), QString("1 item"));
    // The count is that of the results shown, however they came.
    std::vector<FileSearchResult> results(3);
    for (size_t i = 0; i < results.size(); ++i)
        results[i].name = results[i].fullpath = QString("/r%1.txt").arg(i);
    w->searchModel()->setSearchResult(results);
    QCOMPARE(w->itemCountLabel()->text(), QString("3 items"));
    w->pageStack()->setCurrentIndex(FileBrowserDialog::TABLE_VIEW);
    QCOMPARE(w->itemCountLabel()->text(), QString("%1 items").arg(w->tableModel()->rowCount()));
    w->pageStack()->setCurrentIndex(FileBrowserDialog::SEARCH_VIEW);
    QCOMPARE(w->itemCountLabel()->text(), QString("3 items"));
    const QJsonObject query = f_->server.requests().last().toObject()["query"].toObject();
    QCOMPARE(query["search_repo"].toString(), lib_);
    QCOMPARE(query["per_page"].toString(), QString("10000"));

    // The end of editing asks at once; a failure shows the failed page, and
    // its retry searches again.
    f_->server.fault(compact({{"endpoint", "search"}, {"status", 500}, {"times", 1}}));
    field->setText("repo");
    Q_EMIT field->editingFinished();
    QVERIFY(w->searchRequest());
    QCOMPARE(w->currentPage(), FileBrowserDialog::LOADING_VIEW);
    QVERIFY(waitUntil([&] { return w->currentPage() == FileBrowserDialog::LOADING_FAILED_VIEW; },
                      kAnswerLimitMs));
    Q_EMIT w->loadingFailedPage()->linkActivated("#");
    QVERIFY(waitUntil([&] { return w->currentPage() == FileBrowserDialog::SEARCH_VIEW; },
                      kAnswerLimitMs));
    QCOMPARE(f_->endpointCount("search"), 3);
}

void FileBrowserTest::searchAnswersOfThePast()
{
    const Account account = pro();
    FileBrowserDialog *w = open(lib_, "/", &account);
    SearchBar *field = w->searchBar();
    f_->server.fault(compact({{"endpoint", "search"}, {"delay", 60}, {"times", 1}}));
    {
        QSignalBlocker quiet(field);
        field->setText("report");
    }
    Q_EMIT field->editingFinished();
    QPointer<FileSearchRequest> held = w->searchRequest();
    QVERIFY(held);
    QSignalSpy answered(held.data(), &FileSearchRequest::success);
    QVERIFY(waitUntil([&] { return f_->endpointCount("search") == 1; }, kAnswerLimitMs));
    // Shortened to two characters: back to the table; the late answer is
    // not shown.
    field->setText("re");
    QCOMPARE(w->currentPage(), FileBrowserDialog::TABLE_VIEW);
    f_->server.control("DELETE", "/faults");
    QVERIFY(waitUntil([&] { return answered.size() == 1; }, kAnswerLimitMs));
    QCOMPARE(w->currentPage(), FileBrowserDialog::TABLE_VIEW);
    QCOMPARE(w->searchModel()->rowCount(), 0);

    // An answer of an earlier request than the current one is not shown.
    {
        QSignalBlocker quiet(field);
        field->setText("report");
    }
    QMetaObject::invokeMethod(w, "onSearchSuccess", Q_ARG(std::vector<FileSearchResult>, {}),
                              Q_ARG(bool, false), Q_ARG(bool, false));
    QCOMPARE(w->currentPage(), FileBrowserDialog::TABLE_VIEW);
}

void FileBrowserTest::noSearchWithoutPro()
{
    FileBrowserDialog *w = open(lib_, "/");
    QVERIFY(w->searchToolBar()->isHidden());
}

void FileBrowserTest::drops()
{
    const QString local = f_->home.path("dropped.txt");
    writeLocalFile(local, "d");

    // A read-only folder: the box, nothing sent.
    DirentsCache::instance()->saveCachedDirents(lib_, "/docs/", true, {});
    FileBrowserDialog *w = open(lib_, "/docs/");
    QVERIFY(w->currentReadonly());
    QCOMPARE(dropOnBrowser(w, {local}), (std::pair{true, true}));
    QCOMPARE(f_->boxes.texts, QStringList{"You do not have permission to upload to this folder"});

    // While the loading page shows, drops are not taken.
    f_->boxes.texts.clear();
    f_->server.fault(compact({{"endpoint", "dir-list"}, {"delay", 60}, {"times", 1}}));
    w->refreshButton()->click();
    QCOMPARE(w->currentPage(), FileBrowserDialog::LOADING_VIEW);
    QCOMPARE(dropOnBrowser(w, {local}), (std::pair{false, false}));
    QVERIFY(f_->boxes.texts.isEmpty());
    f_->server.control("DELETE", "/faults");
    QVERIFY(waitForTable(w));
}

void FileBrowserTest::unlockedCopiesWritable()
{
    const QString outside = f_->home.path("outside.txt");
    writeLocalFile(outside, "o");
    QFile::setPermissions(outside, QFile::ReadOwner);
    auto copy = [&](const QString &name) {
        const QString path = DataManager::getLocalCacheFilePath(lib_, "/a/" + name);
        writeLocalFile(path, "c");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        return path;
    };
    const QString unlocked = copy("free.txt");
    const QString locked = copy("locked.txt");
    const QString link = DataManager::getLocalCacheFilePath(lib_, "/a/link.txt");
    QVERIFY(QFile::link(outside, link));
    DirentsCache::instance()->saveCachedDirents(
        lib_, "/a/", false,
        {entry("free.txt", NimbDirent::File), entry("locked.txt", NimbDirent::File, true),
         entry("link.txt", NimbDirent::File), entry("../../../../outside.txt", NimbDirent::File)});
    open(lib_, "/a/");
    QCOMPARE(modeOf(unlocked), 0644u);
    QCOMPARE(modeOf(locked), 0444u);
    QCOMPARE(modeOf(outside), 0400u);
}

void FileBrowserTest::managerOneWindowPerLibrary()
{
    FileBrowserManager *m = FileBrowserManager::getInstance();
    FileBrowserDialog *w = open(lib_, "/");
    QVERIFY(w->isVisible());
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(m->openOrActivateDialog(f_->alice, w->repo(), "docs"), w);
    QCOMPARE(w->currentPath(), QString("/docs/"));
    // The manager's path changes no history.
    QVERIFY(w->backwardHistory().isEmpty());
    QCOMPARE(m->openOrActivateDialog(f_->alice, w->repo(), ""), w);
    QCOMPARE(w->currentPath(), QString("/docs/"));
    QCOMPARE(m->getDialog(f_->alice, lib_), w);

    // A minimised window comes back, as it was: maximised stays maximised.
    for (const Qt::WindowStates before :
         {Qt::WindowStates(Qt::WindowNoState), Qt::WindowStates(Qt::WindowMaximized)}) {
        w->setWindowState(before | Qt::WindowMinimized);
        QVERIFY(w->isMinimized());
        QCOMPARE(m->openOrActivateDialog(f_->alice, w->repo(), ""), w);
        QVERIFY(!w->isMinimized());
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowState(), before);
    }
    w->setWindowState(Qt::WindowNoState);

    // Another account's window of the same library is another window; the
    // token plays no part.
    Account other_token = f_->alice;
    other_token.token = "other";
    QCOMPARE(m->getDialog(other_token, lib_), w);
    FileBrowserDialog *bobs = m->openOrActivateDialog(f_->bob, w->repo(), "/");
    QVERIFY(bobs != w);
    QCOMPARE(m->dialogs().size(), 2);

    // A window closed by hand leaves the list; the next open makes a new one.
    QSignalSpy closing(w, &FileBrowserDialog::aboutToClose);
    w->close();
    QCOMPARE(closing.size(), 1);
    QCOMPARE(m->dialogs(), QList<FileBrowserDialog *>{bobs});
    QVERIFY(!m->getDialog(f_->alice, lib_));
}

void FileBrowserTest::managerClosesWindows()
{
    FileBrowserManager *m = FileBrowserManager::getInstance();
    FileBrowserDialog *alices = open(lib_, "/");
    FileBrowserDialog *bobs = m->openOrActivateDialog(f_->bob, alices->repo(), "/");
    // Alice logs in again: her windows go.
    Q_EMIT f_->manager()->accountAboutToRelogin(f_->alice);
    QCOMPARE(m->dialogs(), QList<FileBrowserDialog *>{bobs});
    // Another current account: every window goes.
    open(lib_, "/");
    QCOMPARE(m->dialogs().size(), 2);
    f_->manager()->setCurrentAccount(f_->bob);
    QVERIFY(m->dialogs().isEmpty());
    f_->manager()->setCurrentAccount(f_->alice);
    QVERIFY(serverInfoKnown());
}

void FileBrowserTest::refreshWithoutAccount()
{
    FileBrowserDialog *w = open(lib_, "/");
    const int asked = f_->endpointCount("dir-list");
    f_->manager()->clearAccountToken(f_->alice);
    w->refreshButton()->click();
    QCOMPARE(w->currentPage(), FileBrowserDialog::LOGOUT_VIEW);
    QCOMPARE(f_->endpointCount("dir-list"), asked);
}

QTEST_MAIN(FileBrowserTest)
#include "test_file_browser.moc"
