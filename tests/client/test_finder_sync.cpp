// The file-manager extension's host: the byte formats (tables of replies and
// status words), the listener over its real socket, answering from the
// real daemon with a library synced from the test server, and the host's
// commands against that library, the test server and the daemon.
#include "account-info-service.h"
#include "account-manager.h"
#include "api-test-support.h"
#include "client-test-support.h"
#include "configurator.h"
#include "daemon-manager.h"
#include "file-browser/nimbrel-link-dialog.h"
#include "file-browser/shared-link-dialog.h"
#include "file-browser/upload-link-dialog.h"
#include "finder-sync/finder-sync-host.h"
#include "finder-sync/finder-sync-listener.h"
#include "finder-sync/finder-sync-protocol.h"
#include "finder-world.h"
#include "fm-host.h"
#include "rest-test-server.h"
#include "rpc/clone-task.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"
#include "url-catcher.h"

#include "views/private-share-dialog.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <QSignalSpy>
#include <QtTest>

#include <unistd.h>

namespace
{

// Exactly 36 characters, the width of the id field in a watch-set record, so rows built with it
// need no padding between id and path.
const char kRepoId[] = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";

// The one link dialog of type Dialog the host has open: a free window, shown;
// null until there is exactly one.
template <typename Dialog> Dialog *openLinkDialog()
{
    // Two visible dialogs of one type also give null, so a test has to close each link dialog
    // before it waits for the next of that type.
    QList<Dialog *> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<Dialog *>(w); d && d->isVisible())
            open << d;
    return open.size() == 1 ? open.first() : nullptr;
}

// Does no bounds check: callers compare the size of the reply first, or know it, before they read
// a word at a byte offset.
uint32_t u32(const QByteArray &b, int at)
{
    return nimb_fm_get_u32(reinterpret_cast<const uint8_t *>(b.constData()) + at);
}

// A request as the extension builds it; `reply` puts a reply port in it.
QByteArray request(uint32_t command, const QByteArray &repo_id, const QByteArray &path,
                   bool reply = true, uint32_t version = kFinderSyncProtocolVersion,
                   int size = kFinderSyncRequestSize)
{
    // Zero-filled, so a repo id or path shorter than its field is followed by zero bytes. A path
    // that fills its field gets no terminator, which is what the "no zero byte" row relies on.
    QByteArray r(size, '\0');
    auto *p = reinterpret_cast<uint8_t *>(r.data());
    NimbFmHeader h;
    h.bits = 0x1513;
    // The header states the regular size even when `size` makes the buffer shorter or longer, so
    // in the wrong-size cases the header and the bytes really sent disagree.
    h.size = uint32_t(kFinderSyncRequestSize);
    // Port 0 asks for no answer. The listener then stays silent, yet a command sent this way is
    // still carried out, as the share command in commandsWithDaemon shows.
    h.local_port = reply ? 77 : 0;
    // A reply carries the request's id plus one, hence the 501 expected at offset 20 in the reply
    // checks.
    h.id = 500;
    nimb_fm_write_header(p, h);
    // A short buffer has no room for the fields below, so it gets the header alone and the rest
    // stays zero.
    if (size >= kFinderSyncRequestSize) {
        nimb_fm_put_u32(p + 24, version);
        nimb_fm_put_u32(p + 28, command);
        // Copies at most the field's size, so an overlong id or path is cut instead of running
        // into what follows it.
        memcpy(p + kFinderSyncRepoIdOffset, repo_id.constData(),
               size_t(qMin(repo_id.size(), kFinderSyncRepoIdSize)));
        memcpy(p + kFinderSyncPathOffset, path.constData(),
               size_t(qMin(path.size(), kFinderSyncPathSize)));
    }
    return r;
}

// The server version matters because it picks the flag written after the work tree: 6.3.0 gives
// internal-link-supported, 6.2.9 gives internal-link-unsupported.
LocalRepo repoAt(const QString &id, const QString &worktree, int major, int minor, int patch,
                 LocalRepo::SyncState state = LocalRepo::SYNC_STATE_SYNCHRONIZED)
{
    LocalRepo repo;
    repo.id = id;
    repo.worktree = worktree;
    repo.sync_state = state;
    repo.account.serverInfo.majorVersion = major;
    repo.account.serverInfo.minorVersion = minor;
    repo.account.serverInfo.patchVersion = patch;
    return repo;
}

// The extension's side of one exchange: sends `req` and reads the answer
// (empty when none came within `wait_ms`).
QByteArray exchange(NimbFmPeer *peer, const QByteArray &req, int wait_ms = 30000)
{
    // A failed send returns text rather than an empty array, so a test that expects silence cannot
    // mistake a request that never left for one that was dropped. `wait_ms` applies to the send
    // and to the receive separately.
    if (peer->send(reinterpret_cast<const uint8_t *>(req.constData()), size_t(req.size()),
                   wait_ms) != NIMB_FM_OK)
        return QByteArray("send failed");
    std::vector<uint8_t> got;
    size_t real = 0;
    if (peer->receive(&got, kNimbFmMaxMessage, wait_ms, &real) != NIMB_FM_OK)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(got.data()), int(got.size()));
}

// Stands in for the peer lookup behind nimb_fm_peer_uid. It reports success with a uid one above
// our own, so a refusal comes from the uid differing and not from a failed lookup.
int poseAsOther(int, unsigned *uid)
{
    *uid = getuid() + 1;
    return 0;
}

} // namespace

// Lets QtTest keep the vector in a data column; it has to stand at global scope and before the
// first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(std::vector<LocalRepo>)

class FinderSyncTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs the slots in the order declared here and feeds each test from the slot of the
    // same name ending in _data.
    void watchSetBytes_data();
    void watchSetBytes();
    void statusWords();
    void requestFields_data();
    void requestFields();
    void statusReplyHeader();
    // Ends with the listener stopped, so the test after it needs a FinderWorld of its own to get a
    // host again.
    void listenerWithDaemon();
    void commandsWithDaemon();
};

// Each expected record is a 36-byte id, the work tree, a tab and the flag, a zero byte, the sync
// state byte and another zero byte; the whole reply is then filled with zeros to a multiple of
// four.
void FinderSyncTest::watchSetBytes_data()
{
    QTest::addColumn<std::vector<LocalRepo>>("repos");
    QTest::addColumn<QByteArray>("want");

    const QByteArray id(kRepoId);
    QTest::newRow("empty") << std::vector<LocalRepo>{} << QByteArray(24, '\0');
    // Counted out: 24 header bytes, 36 of id, 12 of path, 1 tab and 23 of flag make 96; zero,
    // state 4 and zero make 99, and one byte of padding makes 100.
    QTest::newRow("6.3.0, 99 bytes to 100")
        << std::vector<LocalRepo>{repoAt(kRepoId, "/Users/a/Lib", 6, 3, 0)}
        << QByteArray(24, '\0') + id + "/Users/a/Lib\tinternal-link-supported" + '\0' + '\4' +
               '\0' + '\0';
    // Here 24 + 36 + 2 + 1 + 25 + 3 is 91, so a single padding byte brings it to 92.
    QTest::newRow("6.2.9 unsupported")
        << std::vector<LocalRepo>{repoAt(kRepoId, "/L", 6, 2, 9, LocalRepo::SYNC_STATE_ERROR)}
        << QByteArray(24, '\0') + id + "/L\tinternal-link-unsupported" + '\0' + '\5' + '\0' +
               QByteArray(1, '\0');
    // A three-character id is filled with 33 zeros to keep the path at its fixed place. The sum is
    // 24 + 36 + 2 + 1 + 23 + 3 = 89, which takes three padding bytes to reach 92.
    QTest::newRow("7.0.0, short id padded")
        << std::vector<LocalRepo>{repoAt("abc", "/L", 7, 0, 0, LocalRepo::SYNC_STATE_AUTO_SYNC_OFF)}
        << QByteArray(24, '\0') + "abc" + QByteArray(33, '\0') + "/L\tinternal-link-supported" +
               '\0' + '\0' + '\0' + QByteArray(3, '\0');
}

void FinderSyncTest::watchSetBytes()
{
    QFETCH(std::vector<LocalRepo>, repos);
    QFETCH(QByteArray, want);
    // The second argument reserves that many zero bytes at the front for the message header; with
    // -1 as the third, all the records are written.
    const QByteArray got = finderSyncWatchSetRecords(repos, 24, -1);
    // Compared as hex so that a mismatch stays readable despite the zero bytes inside the records.
    QCOMPARE(got.toHex(), want.toHex());
    QCOMPARE(got.size() % 4, 0);
    // With 0 as the last argument no record is written and only the reserved header space remains.
    if (!repos.empty())
        QCOMPARE(finderSyncWatchSetRecords(repos, 24, 0).size(), 24);
}

void FinderSyncTest::statusWords()
{
    // The position of a word is its numeric status, the number that goes out in the reply:
    // "locked_by_me" is at index 8, the value statusReplyHeader reads at offset 32. Reordering
    // this list or the enum breaks the match.
    const QStringList words{"none",     "syncing", "error",  "ignored",     "synced",
                            "readonly", "paused",  "locked", "locked_by_me"};
    for (int i = 0; i < words.size(); ++i)
        QCOMPARE(int(finderSyncPathStatusFromWord(words[i])), i);
    // The match is exact: another case, a trailing space, an empty word or an unknown one all fall
    // back to no status.
    for (const char *other : {"Synced", "SYNCED", "", "synced ", "unknown"})
        QCOMPARE(int(finderSyncPathStatusFromWord(other)), int(PATH_STATUS_NONE));
}

void FinderSyncTest::requestFields_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("want");

    QTest::newRow("plain") << QByteArray("docs/a.txt") << true << "docs/a.txt";
    // The trailing slash of a folder is kept, not trimmed.
    QTest::newRow("folder") << QByteArray("/home/a/Lib/docs/") << true << "/home/a/Lib/docs/";
    QTest::newRow("utf-8") << QByteArray("d\xc3\xa9j\xc3\xa0.txt") << true << "d\u00e9j\u00e0.txt";
    // A component that is exactly ".." or "." makes the whole path invalid; it is not resolved.
    QTest::newRow("dot-dot") << QByteArray("/home/a/Lib/../x") << false << "";
    QTest::newRow("dot") << QByteArray("docs/./a") << false << "";
    // 1024 bytes leave no zero byte to end the path, so it is refused rather than cut.
    QTest::newRow("no zero byte") << QByteArray(1024, 'a') << false << "";
    // Dots are refused only as a whole "." or ".." component; "a..b" and "..." are ordinary names.
    QTest::newRow("dots in a name") << QByteArray("a..b/...") << true << "a..b/...";
}

void FinderSyncTest::requestFields()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, ok);
    QFETCH(QString, want);
    QString got;
    QCOMPARE(finderSyncRequestPath(request(2, kRepoId, path), &got), ok);
    if (ok)
        QCOMPARE(got, want);
    // The repo id is read independently of the path, so it comes out even in the rows whose path
    // is refused.
    QCOMPARE(finderSyncRequestRepoId(request(2, kRepoId, path)), QString(kRepoId));
    // An id shorter than its field ends at the first zero byte.
    QCOMPARE(finderSyncRequestRepoId(request(2, "short", path)), QString("short"));
}

void FinderSyncTest::statusReplyHeader()
{
    QByteArray req = request(2, kRepoId, "a");
    // Offset 8 is overwritten with a recognisable port number, because the reply has to carry that
    // word back in the same place.
    nimb_fm_put_u32(reinterpret_cast<uint8_t *>(req.data()) + 8, 31);
    const QByteArray reply = finderSyncStatusReply(req, PATH_STATUS_LOCKED_BY_ME);
    QCOMPARE(reply.size(), 36);
    QCOMPARE(u32(reply, 0), 0x13u);
    QCOMPARE(u32(reply, 4), 36u);
    QCOMPARE(u32(reply, 8), 31u);
    QCOMPARE(u32(reply, 12), 0u);
    QCOMPARE(u32(reply, 16), 0u);
    QCOMPARE(u32(reply, 20), 501u);
    QCOMPARE(reply.mid(24, 8), QByteArray(8, '\0'));
    // The status is the last word: 24 header bytes, 8 zero bytes and these 4 make the 36 of the
    // reply.
    QCOMPARE(u32(reply, 32), 8u);
}

void FinderSyncTest::listenerWithDaemon()
{
    FinderWorld world;
    QVERIFY(world.start());
    NimbFmResult r;
    // Declared outside the predicate because the connection made by the successful attempt is kept
    // and used for the exchanges that follow.
    std::unique_ptr<NimbFmPeer> peer;
    // The listener thread registers its port on its own.
    QVERIFY(waitUntil([&] { return (peer = NimbFmPeer::connect(&r)) != nullptr; }, kLimitMs));

    // No library yet: the header alone.
    QByteArray reply = exchange(peer.get(), request(0, "", ""));
    QCOMPARE(reply.size(), 24);
    QCOMPARE(u32(reply, 4), 24u);
    QCOMPARE(u32(reply, 0), kNimbFmReplyBits);
    QCOMPARE(u32(reply, 20), 501u);

    const QString id = world.addLibrary({{"a.txt", "a"}, {"docs/b.txt", "b"}});
    QVERIFY(!id.isEmpty());
    const QByteArray id8 = id.toUtf8();
    reply = exchange(peer.get(), request(0, "", ""));
    const QByteArray text = world.folder.toUtf8() + "\tinternal-link-unsupported";
    QCOMPARE(int(u32(reply, 4)), reply.size());
    // The first 3 stands for the zero, state and zero bytes after the text, the second rounds up
    // to a multiple of four. For a text of 36 bytes, 102 / 4 * 4 gives 100.
    QCOMPARE(reply.size(), (24 + 36 + text.size() + 3 + 3) / 4 * 4);
    QCOMPARE(reply.mid(24, 36), id8);
    QCOMPARE(reply.mid(60, text.size()), text);

    // Statuses, as the daemon words them.
    auto status = [&](const QByteArray &path) {
        // A missing answer or one of the wrong size becomes -1, which equals none of the statuses,
        // so a waiting predicate tries again and a comparison fails.
        const QByteArray got = exchange(peer.get(), request(2, id8, path));
        return got.size() == 36 ? int(u32(got, 32)) : -1;
    };
    // The library may still be syncing its first round a moment after the
    // clone: every path settles to synced.
    QVERIFY(waitUntil(
        [&] {
            return status("a.txt") == PATH_STATUS_SYNCED && status("docs/") == PATH_STATUS_SYNCED &&
                   status("/") == PATH_STATUS_SYNCED;
        },
        kLimitMs));
    // A path that is refused still gets a full reply with no status; silence is kept for malformed
    // requests.
    QCOMPARE(status("../a.txt"), int(PATH_STATUS_NONE));
    // Switching auto sync off gives a status that differs from the settled one, so the later
    // checks can tell a live answer from an old one.
    world.rpc()->setRepoAutoSync(id, false);
    QVERIFY(waitUntil([&] { return status("/") == PATH_STATUS_PAUSED; }, kLimitMs));

    // Dropped unanswered: wrong sizes, an unknown command, no reply port.
    for (const QByteArray &bad :
         {request(0, "", "", true, 4, 1091), request(0, "", "", true, 4, 1093), request(11, "", ""),
          request(0, "", "", false), request(2, id8, "a.txt", false)})
        QCOMPARE(exchange(peer.get(), bad, 300), QByteArray());
    // ... and the listener still answers.
    QCOMPARE(status("/"), int(PATH_STATUS_PAUSED));

    // A daemon restart swaps the host's client; answers go on.
    Q_EMIT world.applet->daemonManager()->daemonRestarted();
    // The connection opened before the restart is still the one in use: only the host's RPC client
    // changes, not the socket.
    QCOMPARE(status("/"), int(PATH_STATUS_PAUSED));

    // A peer of another user is refused.
    nimb_fm_peer_uid = poseAsOther;
    QVERIFY(!NimbFmPeer::connect(&r));
    // The hook is global to the process. Left in place, it would make the final check that nobody
    // can connect pass for the wrong reason.
    nimb_fm_peer_uid = nimb_fm_peer_uid_real;

    // A live listener keeps its socket: a second host cannot take it.
    int err = 0;
    QVERIFY(!NimbFmHost::open(&err));
    QCOMPARE(err, EADDRINUSE);

    // Version 3 stops the listener: the flag drops, the host goes, the
    // service disappears.
    QCOMPARE(exchange(peer.get(), request(0, "", "", true, 3), 300), QByteArray());
    // The stop happens on the listener's side after the request was read, so the test has to wait
    // for it. The flag is read once after that, which requires it to have dropped by the time the
    // host is gone.
    QVERIFY(waitUntil([] { return finderSyncCurrentHost() == nullptr; }, kLimitMs));
    QCOMPARE(finderSyncListenerRunning(), 0);
    QVERIFY(waitUntil([&] { return !NimbFmPeer::connect(&r); }, kLimitMs));
}

void FinderSyncTest::commandsWithDaemon()
{
    FinderWorld world;
    QVERIFY(world.start());
    // The names are chosen for the steps below: b.txt and B.txt differ only in case for the lock
    // owner lookup, and the spaces in "My Docs/a b.txt" test the encoding of links.
    const QString id = world.addLibrary({{"a.txt", "a"},
                                         {"docs/b.txt", "b"},
                                         {"docs/B.txt", "B"},
                                         {"My Docs/a b.txt", "ab"},
                                         {"Photos/p.txt", "p"}});
    QVERIFY(!id.isEmpty());
    const QString token =
        world.server.controlObject("POST", "/api-tokens", json({{"email", kEmail}}))
            .value("token")
            .toString();
    const Account account(world.server.url("/"), kEmail, token);
    world.applet->accountManager()->setCurrentAccount(account);
    FinderSyncHost *host = finderSyncCurrentHost();
    QVERIFY(host);
    // The host looks paths up in its watch set, so the new library and the account set just above
    // have to be in it before the first lookup.
    host->updateWatchSet();
    const QString lib = world.folder;

    // Full path -> library and path inside it.
    const QList<QPair<QString, QString>> lookups = {
        {lib, "/"},
        {lib + "/", "/"},
        {lib + "/docs/", "/docs"},
        {lib + "/docs/b.txt", "/docs/b.txt"},
        {lib + "//docs//b.txt", "/docs/b.txt"},
        {lib + "rary/x.txt", "invalid"},
        {"/elsewhere/x.txt", "invalid"},
    };
    // The work tree itself maps to "/", doubled and trailing slashes are dropped, and a sibling
    // whose name merely starts with the library's name is outside it.
    for (const auto &[path, want] : lookups) {
        QString repo_id, in_repo;
        Account found;
        const bool ok = host->lookUpFileInformation(path, &repo_id, &found, &in_repo);
        QCOMPARE(ok ? in_repo : QString("invalid"), want);
        if (ok)
            QVERIFY(repo_id == id && found == account && found.token == token);
    }

    // Created before the invalid paths are tried, since their warnings are counted in it at the
    // end.
    MessageLog log;
    // The server's record keeps growing in order of arrival, so callers take last() for the newest
    // request, and only after a wait has shown that one was made.
    auto requestsOf = [&](const QString &endpoint) {
        QList<QJsonObject> out;
        for (const QJsonValue &v : world.server.requests())
            if (v.toObject().value("endpoint").toString() == endpoint)
                out << v.toObject();
        return out;
    };
    // The fault applies to one request only, so the next call to the same endpoint gets the real
    // answer again.
    auto fault = [&](const QString &endpoint, int status) {
        world.server.fault(json({{"endpoint", endpoint}, {"status", status}, {"times", 1}}));
    };
    // A missing field yields a marker text instead of an empty string, so the check for "no link
    // yet" cannot pass because the field was renamed.
    auto linkOf = [](QWidget *dialog, const char *name) {
        auto *edit = dialog->findChild<QLineEdit *>(name);
        return edit ? edit->text() : QString("<no %1>").arg(name);
    };
    // Deletion after close is deferred to the event loop, hence the retrying check on the guarded
    // pointer.
    auto closeDialog = [](QWidget *dialog) {
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QPointer<QWidget> gone(dialog);
        dialog->close();
        QTRY_VERIFY(gone.isNull());
    };
    // Puts the icon in front of the text so that one comparison covers both; anything but a
    // warning icon counts as info.
    auto lastBox = [&] {
        return world.boxes.texts.isEmpty()
                   ? QString()
                   : QString(world.boxes.icons.last() == QMessageBox::Warning ? "warning: "
                                                                              : "info: ") +
                         world.boxes.texts.last();
    };

    // Share link: the path inside the library, percent-encoded; the dialog
    // opens as the form (no link yet) and makes the link of that item.
    host->doShareLink(lib + "/My Docs/a b.txt");
    SharedLinkDialog *share = nullptr;
    QVERIFY(waitUntil([&] { return (share = openLinkDialog<SharedLinkDialog>()); }, kLimitMs));
    QCOMPARE(requestsOf("share-links").last().value("raw_query").toString(),
             "repo_id=" + id + "&path=%2FMy%20Docs%2Fa%20b.txt");
    QCOMPARE(linkOf(share, "mLink"), QString());
    share->findChild<QPushButton *>("mGenerateBtn")->click();
    QVERIFY(waitUntil([&] { return !linkOf(share, "mLink").isEmpty(); }, kLimitMs));
    QCOMPARE(requestsOf("share-link-create").last().value("form").toObject(),
             QJsonObject({{"repo_id", id}, {"path", "/My Docs/a b.txt"}}));
    closeDialog(share);
    // Now it has one: shown as it is.
    host->doShareLink(lib + "/My Docs/a b.txt");
    QVERIFY(waitUntil([&] { return (share = openLinkDialog<SharedLinkDialog>()); }, kLimitMs));
    QVERIFY(linkOf(share, "mLink").contains("/d/"));
    QVERIFY(share->findChild<QCheckBox *>("mDirectDownload")->isVisible());
    closeDialog(share);
    const QList<QPair<int, QString>> share_failures = {
        {403, "warning: No permissions to create a shared link"},
        {404, "warning: Failed to get shared link: " + ApiError::fromHttpError(404).toString()},
    };
    for (const auto &[status, want] : share_failures) {
        // Earlier boxes stay in the list, so the new one is recognised by the list growing past
        // this count.
        const int before = world.boxes.texts.size();
        fault("share-links", status);
        host->doShareLink(lib + "/a.txt");
        QVERIFY(waitUntil([&] { return world.boxes.texts.size() > before; }, kLimitMs));
        QCOMPARE(lastBox(), want);
    }

    // Internal link of a folder; the local link opens the same entry.
    host->doInternalLink(lib + "/Photos/");
    NimbrelLinkDialog *internal = nullptr;
    QVERIFY(waitUntil([&] { return (internal = openLinkDialog<NimbrelLinkDialog>()); }, kLimitMs));
    // The folder was given with a trailing slash, but both links name it without one; that it is a
    // folder travels separately as is_dir.
    QVERIFY(linkOf(internal, "mWebLink").endsWith("/Photos"));
    QCOMPARE(linkOf(internal, "mProtocolLink"),
             QString("amberstrand://openfile?repo_id=%1&path=/Photos").arg(id));
    closeDialog(internal);
    QCOMPARE(requestsOf("smart-link").last().value("query").toObject().value("is_dir"),
             QJsonValue("true"));

    // Upload link: the path given to the request starts with two slashes.
    host->doGetUploadLink(lib + "/Photos/");
    UploadLinkDialog *upload = nullptr;
    QVERIFY(waitUntil([&] { return (upload = openLinkDialog<UploadLinkDialog>()); }, kLimitMs));
    QVERIFY(linkOf(upload, "mLink").startsWith(world.server.url("/").toString()));
    closeDialog(upload);
    QCOMPARE(requestsOf("upload-link-create").last().value("form").toObject().value("path"),
             QJsonValue("//Photos"));

    const QList<std::tuple<QString, int, QString>> link_failures = {
        {"smart-link", 403,
         "warning: Failed to get internal link: no permissions to create an internal link"},
        {"smart-link", 418, "warning: Failed to get internal link: unknown error"},
        {"upload-link-create", 500,
         "warning: Failed to get upload link for file \"Photos\": internal Server Error"},
        {"upload-link-create", 400,
         "warning: Failed to get upload link for file \"Photos\": path or repo_id invalid."},
    };
    for (const auto &[endpoint, status, want] : link_failures) {
        const int before = world.boxes.texts.size();
        fault(endpoint, status);
        if (endpoint == "smart-link")
            host->doInternalLink(lib + "/Photos/");
        else
            host->doGetUploadLink(lib + "/Photos/");
        QVERIFY(waitUntil([&] { return world.boxes.texts.size() > before; }, kLimitMs));
        QCOMPARE(lastBox(), want);
    }

    // Locks reach the server and the daemon's mark.
    auto status = [&](const QString &path) {
        QString word;
        world.rpc()->getRepoFileStatus(id, path, false, &word);
        return word;
    };
    host->doLockFile(lib + "/docs/b.txt", true);
    QVERIFY(waitUntil([&] { return status("docs/b.txt") == "locked_by_me"; }, kLimitMs));
    QCOMPARE(requestsOf("file-lock").last().value("form").toObject(),
             QJsonObject({{"p", "/docs/b.txt"}, {"operation", "lock"}}));

    // Who locks: information boxes, also when the owner is unknown.
    const QList<QPair<QString, QString>> owners = {
        {"/docs/b.txt", "info: File \"b.txt\" is locked by a"},
        {"/docs/B.txt", "info: Failed to get lock information for file \"B.txt\""},
        {"/docs/none.txt", "info: Failed to get lock information for file \"none.txt\""},
    };
    // Only b.txt is locked. B.txt exists without a lock and none.txt does not exist, and both give
    // the same message; the first also shows that names are matched with their case.
    for (const auto &[path, want] : owners) {
        const int before = world.boxes.texts.size();
        host->doShowFileLockedBy(lib + path);
        QVERIFY(waitUntil([&] { return world.boxes.texts.size() > before; }, kLimitMs));
        QCOMPARE(lastBox(), want);
    }
    QCOMPARE(requestsOf("dir-list").last().value("query").toObject().value("p"),
             QJsonValue("//docs"));
    {
        const int before = world.boxes.texts.size();
        // A failed listing ends in the same information box as an unknown owner, even though b.txt
        // is locked.
        fault("dir-list", 500);
        host->doShowFileLockedBy(lib + "/docs/b.txt");
        QVERIFY(waitUntil([&] { return world.boxes.texts.size() > before; }, kLimitMs));
        QCOMPARE(lastBox(), QString("info: Failed to get lock information for file \"b.txt\""));
    }

    // A second lock replaces the first while it waits: only the second marks.
    world.server.fault(json({{"endpoint", "file-lock"},
                             {"delay", 600},
                             {"status", 200},
                             {"body", "{}"},
                             {"times", 1}}));
    host->doLockFile(lib + "/a.txt", true);
    // The count runs over the whole test: one request for docs/b.txt above and one for a.txt.
    // Waiting for the second makes sure the delayed lock is already at the server when the next
    // one replaces it.
    QVERIFY(waitUntil(
        [&] {
            return world.server.counters()
                       .value("endpoints")
                       .toObject()
                       .value("file-lock")
                       .toInt() == 2;
        },
        kLimitMs));
    host->doLockFile(lib + "/docs/B.txt", true);
    QVERIFY(waitUntil([&] { return status("docs/B.txt") == "locked_by_me"; }, kLimitMs));
    world.server.control("DELETE", "/faults");
    // A third complete lock gives the delayed answer for a.txt time to show up before its status
    // is checked.
    host->doLockFile(lib + "/Photos/p.txt", true);
    QVERIFY(waitUntil([&] { return status("Photos/p.txt") == "locked_by_me"; }, kLimitMs));
    QCOMPARE(status("a.txt"), QString("synced"));

    // History opens the file's revisions page through the auto-login.
    {
        // Has to exist before the call, since it catches the address that would otherwise be
        // opened.
        UrlCatcher catcher;
        host->doShowFileHistory(lib + "/My Docs/a b.txt");
        QTRY_VERIFY_WITH_TIMEOUT(!catcher.urls.isEmpty(), kLimitMs);
        const QUrl opened = catcher.urls.first();
        QCOMPARE(opened.path(), QString("/client-login/"));
        // One round of decoding undoes only the outer query; the slashes of the path stay as %2F
        // because they were encoded within the `next` value.
        QCOMPARE(QUrlQuery(opened).queryItemValue("next", QUrl::FullyDecoded),
                 "/repo/file_revisions/" + id + "/?p=%2FMy Docs%2Fa b.txt");
    }

    // Private shares open the share dialog for the folder, titled with the
    // library's name from the daemon for the whole library; each loads the
    // folder's shares and is closed here.
    auto shareDialogs = [] {
        QStringList out;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *d = qobject_cast<PrivateShareDialog *>(w);
            if (d && d->isVisible() && d->testAttribute(Qt::WA_DeleteOnClose))
                out << d->windowTitle() +
                           (d->mInputStack->currentIndex() == 1 ? " group" : " user");
        }
        // Qt promises no order for the top-level widgets, so the titles are sorted. Capitals sort
        // before small letters, which puts "Share Lib" ahead of "Share docs".
        out.sort();
        return out;
    };
    auto closeShareDialogsWhenLoaded = [] {
        return waitUntil(
            [] {
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    auto *d = qobject_cast<PrivateShareDialog *>(w);
                    if (d && d->isVisible()) {
                        // A disabled cancel button means the dialog is still loading. Dialogs
                        // closed earlier in the same pass are no longer visible, so starting over
                        // does no harm. With no dialog open this is true at once, so callers check
                        // shareDialogs first.
                        if (!d->mCancelBtn->isEnabled())
                            return false;
                        d->close();
                    }
                }
                return true;
            },
            kLimitMs);
    };
    auto sharesAsked = [&] {
        QStringList out;
        // The fourth piece between slashes is the library's id, the leading slash making the first
        // one empty: "/x/y/ID/z" gives "ID".
        for (const QJsonObject &r : requestsOf("shared-items"))
            out << r.value("path").toString().section('/', 3, 3) + " " +
                       r.value("query").toObject().value("p").toString();
        return out;
    };
    // Clears the record so that sharesAsked lists only the two requests made below, in the order
    // of the calls.
    world.server.control("DELETE", "/requests");
    const int boxes_before = int(world.boxes.texts.size());
    host->doShareToUser(lib + "/docs/");
    host->doShareToGroup(lib);
    QCOMPARE(shareDialogs(), QStringList({"Share Lib group", "Share docs user"}));
    QVERIFY(closeShareDialogsWhenLoaded());
    QCOMPARE(sharesAsked(), QStringList({id + " /docs", id + " /"}));

    // The extension's command arrives over the socket.
    NimbFmResult r;
    std::unique_ptr<NimbFmPeer> peer;
    QVERIFY(waitUntil([&] { return (peer = NimbFmPeer::connect(&r)) != nullptr; }, kLimitMs));
    // Carries a full local path and no repo id, so the host has to find the library from the path.
    // Without a reply port the exchange below ends empty after its 300 ms.
    const QByteArray command =
        request(FinderSyncClient::DoShareToGroup, "", (lib + "/Photos/").toUtf8(), false);
    QCOMPARE(exchange(peer.get(), command, 300), QByteArray());
    QVERIFY(
        waitUntil([&] { return shareDialogs() == QStringList({"Share Photos group"}); }, kLimitMs));
    QVERIFY(closeShareDialogsWhenLoaded());
    QCOMPARE(world.boxes.texts.mid(boxes_before), QStringList());

    // Paths outside every library, or of a logged-out account: a warning
    // and nothing else.
    const int requests_before = int(world.server.requests().size());
    host->doShareLink("/elsewhere/x.txt");
    QCOMPARE(log.count("[FinderSync] invalid path /elsewhere/x.txt"), 1);
    // Without a token the path no longer resolves to a usable account, so a file inside the
    // library now ends in the same warning as one outside.
    world.applet->accountManager()->clearAccountToken(account);
    host->doLockFile(lib + "/a.txt", true);
    QCOMPARE(log.count("[FinderSync] invalid path " + lib + "/a.txt"), 1);
    QCOMPARE(int(world.server.requests().size()), requests_before);
    // Hidden windows are let through; only a link dialog that is actually shown counts as a
    // failure.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible() ||
                     !(qobject_cast<SharedLinkDialog *>(w) ||
                       qobject_cast<NimbrelLinkDialog *>(w) || qobject_cast<UploadLinkDialog *>(w)),
                 qPrintable(w->windowTitle()));
}

// Supplies a main with a QApplication, which the dialogs and the topLevelWidgets calls need.
QTEST_MAIN(FinderSyncTest)
#include "test_finder_sync.moc"
