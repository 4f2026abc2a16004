// Every way of opening a cached copy watches it from what its download
// placed, for its account as it is now, against the test server and the
// real daemon: the browser's double click and Retry Upload, the download
// helper as search results, starred files and activity events call it, and
// an open-file link; each crossed with the copy's state (just downloaded,
// edited while unwatched, edited before a re-login, after an address change,
// edited while the library fetch after its download is held). In each case
// the edit made before, and a save after the opening, reach the server with
// the account's current token, and nothing else there changes.
#include "library-test-support.h"

#include "file-browser/auto-update-manager.h"
#include "file-browser/data-manager.h"
#include "file-browser/file-cache.h"
#include "file-browser/file-table.h"
#include "file-browser/progress-dialog.h"
#include "file-browser/transfer-manager.h"
#include "open-local-helper.h"

#include <QScopeGuard>

namespace
{

enum class Way { DoubleClick, RetryUpload, Helper, Link };
enum class State {
    JustDownloaded,
    EditedUnwatched,
    EditedBeforeRelogin,
    AddressChanged,
    HeldFetch
};

NimbDirent row(FileBrowserDialog *w, const QString &name)
{
    for (const NimbDirent &d : w->tableModel()->dirents())
        if (d.name == name)
            return d;
    return NimbDirent();
}

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(State)

class CopyWatchTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyOpeningWatches_data();
    void everyOpeningWatches();

private:
    FileBrowserDialog *window(const QString &repo_id)
    {
        ServerRepo repo;
        repo.id = repo_id;
        repo.name = "lib";
        QPointer<FileBrowserDialog> w =
            FileBrowserManager::getInstance()->openOrActivateDialog(f_->alice, repo, "/");
        const bool listed = waitUntil(
            [&] { return w && w->currentPage() == FileBrowserDialog::TABLE_VIEW; }, kAnswerLimitMs);
        return listed ? w.data() : nullptr;
    }
    QJsonObject files(const QString &repo_id)
    {
        return f_->server.controlObject("GET", "/repos/" + repo_id + "/tree")
            .value("files")
            .toObject();
    }
    QByteArray serverFile(const QString &repo_id, const QString &path)
    {
        return f_->server.control("POST", "/repos/" + repo_id + "/read-file",
                                  compact({{"path", path}}));
    }
    bool serverHolds(const QString &repo_id, const QByteArray &bytes)
    {
        return waitUntil([&] { return serverFile(repo_id, "/f.txt") == bytes; }, kAnswerLimitMs);
    }
    // The last request for an update address.
    QJsonObject lastUpdateLink()
    {
        QJsonObject link;
        for (const QJsonValue &v : f_->server.requests())
            if (v.toObject().value("endpoint").toString() == "update-link")
                link = v.toObject();
        return link;
    }
    bool watched(const QString &local)
    {
        AutoUpdateManager::WatchInfo info;
        return waitUntil(
            [&] {
                return AutoUpdateManager::instance()->watchInfo(local, &info) && !info.uploading;
            },
            kAnswerLimitMs);
    }
    // A log-out as the account view makes it.
    void logOut()
    {
        AutoUpdateManager::instance()->cleanCachedFile(f_->alice);
        FileBrowserManager::getInstance()->closeAllDialogByAccount(f_->alice);
        f_->manager()->clearAccountToken(f_->alice);
    }

    std::unique_ptr<LibraryFixture> f_;
    std::unique_ptr<OpenedFiles> opened_;
};

void CopyWatchTest::initTestCase()
{
    f_ = std::make_unique<LibraryFixture>();
    QVERIFY(f_->makeUsers());
    QVERIFY(f_->start() && f_->settle());
    // The server information arriving later would close the windows as an
    // account switch does.
    QVERIFY(waitUntil([&] { return f_->manager()->currentAccount().serverInfo.majorVersion > 0; },
                      kAnswerLimitMs));
    // The helper's downloads run in a progress dialog, which closes itself
    // once the download ended.
    f_->boxes.dialogs = [](QDialog *dialog) {
        if (!qobject_cast<FileBrowserProgressDialog *>(dialog))
            return;
        bool closed = false;
        QObject::connect(dialog, &QDialog::finished, dialog, [&closed] { closed = true; });
        QVERIFY(waitUntil([&] { return closed; }, kAnswerLimitMs));
    };
}

void CopyWatchTest::cleanupTestCase()
{
    closeBrowserWindows();
    f_.reset();
}

void CopyWatchTest::everyOpeningWatches_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<State>("state");
    const QList<std::pair<const char *, Way>> ways = {{"double click", Way::DoubleClick},
                                                      {"retry upload", Way::RetryUpload},
                                                      {"search, starred, activity", Way::Helper},
                                                      {"link", Way::Link}};
    const QList<std::pair<const char *, State>> states = {
        {"just downloaded", State::JustDownloaded},
        {"edited while unwatched", State::EditedUnwatched},
        {"edited before a re-login", State::EditedBeforeRelogin},
        {"after an address change", State::AddressChanged},
        {"during a held library fetch", State::HeldFetch}};
    for (const auto &[way_name, way] : ways)
        for (const auto &[state_name, state] : states)
            QTest::addRow("%s, %s", way_name, state_name) << way << state;
}

void CopyWatchTest::everyOpeningWatches()
{
    QFETCH(Way, way);
    QFETCH(State, state);
    AccountManager *accounts = f_->manager();
    // One catcher at a time: the one that goes unsets the handler.
    opened_.reset();
    opened_ = std::make_unique<OpenedFiles>();
    const QString lib = f_->makeLibrary(kAlice, "lib");
    f_->commitTree(lib, {{{"f.txt"}, "placed"}, {{"other.txt"}, "other"}});
    RefreshLog refresh;
    QVERIFY(refresh.refreshAndWait(true));
    const QJsonObject before = files(lib);
    const QString local = DataManager::getLocalCacheFilePath(lib, "/f.txt");
    f_->server.reset();

    // A window opened now holds the account as it is now.
    QPointer<FileBrowserDialog> w = window(lib);
    QVERIFY(w);
    Account moved = f_->alice;
    moved.serverUrl = f_->server.url("/", "localhost");
    const auto back = qScopeGuard([&] {
        f_->server.control("DELETE", "/faults");
        if (accounts->currentAccount() == moved)
            accounts->replaceAccount(moved, f_->alice);
        closeBrowserWindows();
    });

    if (state == State::HeldFetch)
        f_->server.fault(compact({{"endpoint", "repo-get"}, {"delay", 60}, {"times", 1}}));
    nimbApplet->dataManager()->createDownloadTask(lib, "/f.txt");
    QByteArray edited_before;
    switch (state) {
    case State::JustDownloaded:
        QVERIFY(watched(local));
        break;
    case State::EditedUnwatched:
        // As a restart leaves it: the copy and its row, no watch.
        QVERIFY(watched(local));
        AutoUpdateManager::instance()->removeWatch(local);
        edited_before = "edited while unwatched";
        writeLocalFile(local, edited_before);
        break;
    case State::EditedBeforeRelogin: {
        // The server refused the token; the edit waits, the user logs out
        // and in again.
        QVERIFY(watched(local));
        const QString refused = f_->alice.token;
        f_->server.control("DELETE", "/api-tokens/" + refused);
        edited_before = "edited before the re-login";
        writeLocalFile(local, edited_before);
        QVERIFY(waitUntil([&] { return f_->endpointCount("update-link") == 1; }, kAnswerLimitMs));
        logOut();
        f_->alice.token = f_->server.newToken(kAlice);
        accounts->setCurrentAccount(f_->alice);
        // Its server information, once in, closes the windows as a switch
        // does.
        QVERIFY(waitUntil([&] { return accounts->currentAccount().serverInfo.majorVersion > 0; },
                          kAnswerLimitMs));
        w = window(lib);
        QVERIFY(w);
        break;
    }
    case State::AddressChanged:
        // The window stays open with the address it was opened with.
        QVERIFY(watched(local));
        accounts->replaceAccount(f_->alice, moved);
        break;
    case State::HeldFetch: {
        QVERIFY(waitUntil([&] { return f_->endpointCount("repo-get") >= 1; }, kAnswerLimitMs));
        FileCache::CacheEntry placed;
        QVERIFY(FileCache::instance()->getCacheEntry(lib, "/f.txt", &placed));
        QVERIFY(placed.commit_id.isEmpty());
        edited_before = "edited while the fetch is held";
        writeLocalFile(local, edited_before);
        break;
    }
    }

    const int opens = opened_->paths.size();
    switch (way) {
    case Way::DoubleClick:
        Q_EMIT w->tableView()->direntClicked(row(w, "f.txt"));
        QVERIFY(waitUntil([&] { return opened_->paths.size() > opens; }, kAnswerLimitMs));
        break;
    case Way::RetryUpload:
        w->onGetDirentReupload(row(w, "f.txt"));
        break;
    case Way::Helper:
        RepoService::instance()->openLocalFile(lib, "/f.txt", nullptr);
        QVERIFY(waitUntil([&] { return opened_->paths.size() > opens; }, kAnswerLimitMs));
        break;
    case Way::Link:
        QVERIFY(OpenLocalHelper::instance()->openLocalFile(
            QUrl(QString::fromUtf8(OpenLocalHelper::instance()
                                       ->generateLocalFileNimbrelUrl(lib, Account(), "/f.txt")
                                       .toEncoded(QUrl::FullyEncoded)))));
        QVERIFY(waitUntil([&] { return opened_->paths.size() > opens; }, kAnswerLimitMs));
        break;
    }
    if (state == State::HeldFetch)
        f_->server.control("DELETE", "/faults");
    if (!edited_before.isEmpty())
        QVERIFY(serverHolds(lib, edited_before));
    if (way == Way::RetryUpload && edited_before.isEmpty())
        QVERIFY(waitUntil([&] { return f_->endpointCount("update-post") == 1; }, kAnswerLimitMs));
    QVERIFY(watched(local));

    writeLocalFile(local, "saved after the opening");
    QVERIFY(serverHolds(lib, "saved after the opening"));
    const Account now = accounts->currentAccount();
    const QJsonObject link = lastUpdateLink();
    QCOMPARE(receivedHeader(link, "Authorization"), "Token " + now.token);
    QVERIFY(link.value("host").toString().startsWith(now.serverUrl.host()));
    // An edit based on the version downloaded: no conflict copy, no other
    // file touched.
    const QJsonObject after = files(lib);
    QCOMPARE(after.keys(), before.keys());
    QCOMPARE(after.value("other.txt"), before.value("other.txt"));
    for (const QJsonValue &v : f_->server.requests()) {
        const QJsonObject entry = v.toObject();
        if (entry.value("endpoint").toString() == "update-post" && way != Way::RetryUpload)
            QVERIFY(!entry.value("query").toObject().value("head").toString().isEmpty());
    }
    AutoUpdateManager::instance()->removeWatch(local);
}

QTEST_MAIN(CopyWatchTest)
#include "test_copy_watch.moc"
