// The notification poller: what each kind of message becomes (a table of
// messages handed to it), and the real daemon's messages reaching the tray
// while it syncs libraries of the test server: a sync, a read-only edit, a
// removed folder, deletions to confirm, a box held open, a killed daemon.
#include "client-test-support.h"
#include "sync-world.h"

#include "configurator.h"
#include "last-sync-error.h"
#include "message-poller.h"
#include "rest-test-server.h"
#include "rpc/clone-task.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"
#include "views/tray-icon.h"

#include <QJsonArray>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

namespace
{

// Goes into the hand-written JSON of the sync error rows and is the key the flag is read back
// with, so both sides use this one constant. The table test adds no library with this id.
const char kRepo[] = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";

// f0.txt = "0", f1.txt = "1", ...: `count` files.
QMap<QString, QString> numberedFiles(int count)
{
    // Name and content come from the same index, so a file that was deleted and restored can be
    // checked by content too: index 4 gives f4.txt holding "4". A count of 0 gives an empty map.
    QMap<QString, QString> files;
    for (int i = 0; i < count; ++i)
        files.insert(QString("f%1.txt").arg(i), QString::number(i));
    return files;
}

// Removes f0.txt to f<count - 1>.txt from `folder`.
bool removeNumberedFiles(const QString &folder, int count)
{
    // The remove call stands left of `&& ok`, so the remaining files are still removed after one
    // failure, and the result still reports it.
    bool ok = true;
    for (int i = 0; i < count; ++i)
        ok = QFile::remove(QDir(folder).filePath(QString("f%1.txt").arg(i))) && ok;
    return ok;
}

} // namespace

// Tests the poller in two ways. The table test calls processNotification directly and collects
// what comes out; the others let a real daemon produce the messages and wait until they arrive.
// Each test builds its own home or world, but LastSyncError is reached through a singleton.
class MessagePollerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds a `_data` slot by its name and runs it before the slot it belongs to, which
    // then runs once per row.
    void processNotification_data();
    void processNotification();
    void syncAndRemovedFolder();
    void readOnlyEditIsFlagged();
    void deletionsToConfirm_data();
    void deletionsToConfirm();
    void boxHeldOpenFetchesNothing();
    void pausedWhileTheDaemonIsDown();
};

void MessagePollerTest::processNotification_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("content");
    // An empty `warning` means that no warning is expected. `want` lists the results in the order
    // they are collected: messages and boxes first, the flag last.
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("want");

    // The first arg() fills %1 with the id and leaves %2 for each row, so error_text.arg(9) ends
    // in `"err_id": 9`, a JSON number and not a string.
    const QString error_text =
        QString(R"({"repo_id": "%1", "repo_name": "Docs", "path": "a b.txt", "err_id": %2})")
            .arg(kRepo);
    // Takes the box's text as %1; the question after the bar is its informative text.
    const QString ask = R"(box: %1 | Do you want to delete files in library "Docs" ?)";

    // Five tab-separated parts: library name, library id, new commit, its parent and the
    // description. The description moves ahead of the ids in the expected text and loses its
    // trailing newline.
    QTest::newRow("sync.done")
        << "sync.done"
        << "Docs\tR\tC\tP\tAdded \"a.txt\".\n"
        << ""
        << QStringList{"message: \"Docs\" is synchronized | Added \"a.txt\". | R | C | P | -"};
    QTest::newRow("multipart upload: ids trimmed, name not")
        << "sync.multipart_upload"
        << " Docs \t R \t C \t P \t x "
        << "" << QStringList{"message: Files uploaded to \" Docs \" | x | R | C | P | -"};
    // The empty id still counts as one of the five parts. If empty parts were dropped, only four
    // would be left and the message would be refused as malformed.
    QTest::newRow("an empty part counts")
        << "sync.done"
        << "Docs\t\tC\tP\tx"
        << "" << QStringList{"message: \"Docs\" is synchronized | x |  | C | P | -"};
    // Anything but five parts gives a warning and no message. The warning names sync.done for the
    // multipart type as well, as the next row shows.
    QTest::newRow("four parts") << "sync.done"
                                << "Docs\tR\tC\tx"
                                << "Bad sync.done message format" << QStringList();
    QTest::newRow("six parts") << "sync.multipart_upload"
                               << "Docs\tR\tC\tP\tx\ty"
                               << "Bad sync.done message format" << QStringList();

    // Two separate effects: the tray message, and the error stored for the library. The commit
    // fields are empty because an error carries no commits.
    QTest::newRow("sync error 9: flagged and shown")
        << "sync.error" << error_text.arg(9) << ""
        << QStringList{QString("message: Docs | Updates in read-only library a b.txt will not be "
                               "uploaded. | %1 |  |  | error")
                           .arg(kRepo),
                       "flag: 9"};
    QTest::newRow("sync error 1: shown, not flagged")
        << "sync.error" << error_text.arg(1) << ""
        << QStringList{QString("message: Docs | Failed to sync folder a b.txt\nSome file in this "
                               "folder is locked by other application. This folder will be "
                               "updated when you close the application. | %1 |  |  | error")
                           .arg(kRepo)};
    // Storing the error does not depend on having a text for it: id 40 is stored although the text
    // lookup only yields a warning.
    QTest::newRow("sync error 40: flagged, no text")
        << "sync.error" << error_text.arg(40) << "Unknown sync error id 40"
        << QStringList{"flag: 40"};
    QTest::newRow("sync error 29: nothing")
        << "sync.error" << error_text.arg(29) << "Unknown sync error id 29" << QStringList();
    // Missing name and path become empty strings and a missing err_id becomes 0. That is an error
    // id with its own text, so it is both shown and stored.
    QTest::newRow("sync error without members: id 0")
        << "sync.error" << QString(R"({"repo_id": "%1"})").arg(kRepo) << ""
        << QStringList{QString("message:  | Failed to sync file \nFile is locked by other "
                               "application. This file will be updated when you close the "
                               "application. | %1 |  |  | error")
                           .arg(kRepo),
                       "flag: 0"};
    QTest::newRow("sync error, bad JSON")
        << "sync.error"
        << "{\"repo_id\": "
        << "Failed to parse json: unexpected token near end of file" << QStringList();

    // The whole content is the library name. The ids are null strings here, which the description
    // prints as <null>, unlike the empty ones of a sync error.
    QTest::newRow("repo.removed")
        << "repo.removed"
        << "Docs"
        << ""
        << QStringList{"message: Amberstrand | Folder for library Docs is removed or moved. The "
                       "library is unsynced. | <null> | <null> | <null> | -"};
    QTest::newRow("transfer") << "transfer"
                              << "anything"
                              << "" << QStringList();
    QTest::newRow("unknown type") << "sync.other"
                                  << "anything"
                                  << "" << QStringList();

    // The name is trimmed for the question, unlike in the multipart row, and the newline at the
    // end of the deletion text is dropped.
    QTest::newRow("deletions to confirm")
        << "sync.del_confirmation"
        << R"({"repo_name": " Docs ", "delete_files": "Deleted \"a.txt\" and 3 more files.\n", "confirmation_id": "c"})"
        << "" << QStringList{ask.arg("Deleted \"a.txt\" and 3 more files.")};
    // Text that does not match the expected pattern leaves the first part of the box empty, but
    // the user is still asked.
    QTest::newRow("deletions, text without the pattern")
        << "sync.del_confirmation"
        << R"({"repo_name": "Docs", "delete_files": "Removed a.txt", "confirmation_id": "c"})"
        << "" << QStringList{ask.arg("")};
    QTest::newRow("deletions, bad JSON")
        << "sync.del_confirmation"
        << "{\"repo_name\""
        << "Failed to parse json: unterminated string" << QStringList();
    // Valid JSON that is not an object is refused with its own warning, which quotes the content;
    // no box opens.
    QTest::newRow("deletions, no object") << "sync.del_confirmation"
                                          << "[1]"
                                          << "Malformed json string: [1]" << QStringList();
}

void MessagePollerTest::processNotification()
{
    QFETCH(QString, type);
    QFETCH(QString, content);
    QFETCH(QString, warning);
    QFETCH(QStringList, want);

    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    // The applet is given a pointer to `boxes`, so `boxes` is declared first and is destroyed
    // after it.
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();
    // The flag is read from this store at the end, so it is started before the notification is
    // handled.
    LastSyncError::instance()->start();

    QStringList got;
    // Errors use the Information icon too; only the last field of the description tells them
    // apart. A failed QCOMPARE in here leaves just the lambda, but still marks the test as failed.
    applet->trayIcon()->setMessageHook([&](const TrayMessage &m) {
        QCOMPARE(m.icon, QSystemTrayIcon::Information);
        got << describe(m);
    });
    setModalAnswerer([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        got << "box: " + box->text() + " | " + box->informativeText();
    });
    // Must be registered before the call. Qt Test fails the row if the announced warning never
    // comes.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    applet->messagePoller()->processNotification(SyncNotification{type, content});
    // -1 stands for no stored error. 0 cannot, because it is a valid error id.
    const int flag = LastSyncError::instance()->getRepoSyncError(kRepo);
    if (flag != -1)
        got << "flag: " + QString::number(flag);
    QCOMPARE(got, want);
}

void MessagePollerTest::syncAndRemovedFolder()
{
    SyncWorld world;
    QVERIFY(world.start());
    const Library docs = world.addLibrary("Docs", {{"a.txt", "a"}});
    QVERIFY2(!docs.folder.isEmpty(), qPrintable(world.clone_failure));
    const QString &id = docs.id, &folder = docs.folder, &first_head = docs.head;

    // A local change is uploaded: one message for it.
    writeAt(folder + "/b.txt", "b");
    QVERIFY(waitFor([&] { return !world.messages.isEmpty(); }, world.nudge(id)));
    // Asked from the server after the message came, so the commit named in the message is checked
    // against what was really uploaded.
    const QString head =
        world.server.controlObject("GET", "/repos/" + id).value("head_commit_id").toString();
    // A head equal to the first one would mean that nothing was uploaded.
    QVERIFY(head != first_head);
    QCOMPARE(
        world.described(),
        QStringList{QString("message: \"Docs\" is synchronized | Added or modified \"b.txt\". | "
                            "%1 | %2 | %3 | -")
                        .arg(id, head, first_head)});

    // The folder goes: the library is unsynced and the user told.
    world.messages.clear();
    // The messages are cleared before this, or the next wait would end at once on the earlier sync
    // message.
    QVERIFY(QDir(folder).removeRecursively());
    // No nudge is passed here, unlike in the wait for the upload.
    QVERIFY(waitFor([&] { return !world.messages.isEmpty(); }));
    QCOMPARE(world.described(),
             QStringList{"message: Amberstrand | Folder for library Docs is removed or moved. The "
                         "library is unsynced. | <null> | <null> | <null> | -"});
}

void MessagePollerTest::readOnlyEditIsFlagged()
{
    SyncWorld world;
    QVERIFY(world.start());
    // The last argument makes the library read-only for this client, so the edit below is answered
    // with error 9.
    const Library shared = world.addLibrary("Shared", {{"a.txt", "a"}}, true);
    QVERIFY2(!shared.folder.isEmpty(), qPrintable(world.clone_failure));
    const QString &id = shared.id, &folder = shared.folder;

    writeAt(folder + "/a.txt", "edited");
    QVERIFY(waitFor([&] { return !world.messages.isEmpty(); }, world.nudge(id)));
    QCOMPARE(world.described().first(),
             QString("message: Shared | Updates in read-only library a.txt will not be uploaded. "
                     "| %1 |  |  | error")
                 .arg(id));
    // The tray's start opened the store the flag went to.
    QCOMPARE(LastSyncError::instance()->getRepoSyncError(id), 9);
}

void MessagePollerTest::deletionsToConfirm_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("server_after");
    // Local files are compared as name=content, so a file that comes back must also have its old
    // content; on the server only the names count.
    QTest::addColumn<QStringList>("local_after");
    const QStringList all{"f0.txt", "f1.txt", "f2.txt", "f3.txt", "f4.txt", "f5.txt"};
    QTest::newRow("Yes: the deletions are uploaded")
        << "Yes" << QStringList{"f4.txt", "f5.txt"} << QStringList{"f4.txt=4", "f5.txt=5"};
    QTest::newRow("No: synced again, the files come back")
        << "No" << all
        << QStringList{"f0.txt=0", "f1.txt=1", "f2.txt=2", "f3.txt=3", "f4.txt=4", "f5.txt=5"};
}

void MessagePollerTest::deletionsToConfirm()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, server_after);
    QFETCH(QStringList, local_after);

    SyncWorld world;
    QVERIFY(world.start());
    // Set before any file is deleted. The four deletions below exceed the threshold of 3, so the
    // daemon asks first.
    QCOMPARE(world.rpc()->nimbrelSetConfigInt("delete_confirm_threshold", 3), 0);
    const Library docs = world.addLibrary("Docs", numberedFiles(6));
    QVERIFY2(!docs.folder.isEmpty(), qPrintable(world.clone_failure));
    const QString &id = docs.id, &folder = docs.folder;

    // The answer has to be in place before the deletions, since the box opens inside the wait that
    // follows.
    world.boxes.answers = QStringList{answer};
    // Of the four deleted files the box names one and counts the rest: "and 3 more files". f4.txt
    // and f5.txt stay.
    QVERIFY(removeNumberedFiles(folder, 4));
    QVERIFY(waitFor([&] { return !world.boxes.texts.isEmpty(); }, world.nudge(id)));
    QCOMPARE(world.boxes.texts.size(), 1);
    // The first deleted file in the daemon's diff order names them.
    QVERIFY2(QRegularExpression("^Deleted \"f[0-3]\\.txt\" and 3 more files\\.$")
                 .match(world.boxes.texts.first())
                 .hasMatch(),
             qPrintable(world.boxes.texts.first()));

    // Both sides are needed. After Yes the folder already matches and the server has to catch up;
    // after No the server list never had to change and the folder has to be refilled.
    QVERIFY(waitFor(
        [&] {
            return serverFiles(world.server, id) == server_after &&
                   folderFiles(folder) == local_after;
        },
        world.nudge(id)));
}

void MessagePollerTest::boxHeldOpenFetchesNothing()
{
    SyncWorld world;
    QVERIFY(world.start());
    QCOMPARE(world.rpc()->nimbrelSetConfigInt("delete_confirm_threshold", 3), 0);
    const Library docs = world.addLibrary("Docs", numberedFiles(4));
    const QString other = world.addLibrary("Other", {{"o.txt", "o"}}).folder;
    QVERIFY2(!docs.folder.isEmpty() && !other.isEmpty(), qPrintable(world.clone_failure));
    const QString &id = docs.id, &folder = docs.folder;

    MessagePoller *poller = world.applet->messagePoller();
    // -1 until the box has been handled, so that the wait below can tell "not yet" from "no
    // messages shown".
    int shown_during_box = -1;
    // Answers the box here and not through world.boxes.answers, because work has to happen while
    // it is open.
    setModalAnswerer([&](QDialog *dialog) {
        // While the box is open: the daemon comes back (the poller's timer
        // starts anew and fires in this event loop) and another message
        // waits in the queue; none of it is fetched.
        poller->onDaemonRestarted();
        QVERIFY(QDir(other).removeRecursively());
        // Going from two libraries to one shows that the daemon has noticed the removed folder, so
        // a count of 0 is not just due to the daemon being late.
        waitFor([&] {
            std::vector<LocalRepo> repos;
            return world.rpc()->listLocalRepos(&repos) == 0 && repos.size() == 1;
        });
        // qWait keeps the event loop running, so the restarted timer can fire during these three
        // seconds.
        QTest::qWait(3000);
        // Counted before the click, because the waiting messages may be fetched once the box
        // closes.
        shown_during_box = int(world.messages.size());
        for (QAbstractButton *button : qobject_cast<QMessageBox *>(dialog)->buttons()) {
            if (button->text() == "Yes")
                button->click();
        }
    });
    QVERIFY(removeNumberedFiles(folder, 4));
    QVERIFY(waitFor([&] { return shown_during_box != -1; }, world.nudge(id)));
    QCOMPARE(shown_during_box, 0);

    // Then the waiting messages come (the library's error state, then the
    // removed folder), and the answer went through the poller's new client:
    // the deletions reach the server.
    const QString removed = "message: Amberstrand | Folder for library Other is removed or "
                            "moved. The library is unsynced. | <null> | <null> | <null> | -";
    // Searches the whole list, since the error state message arrives ahead of this one.
    QVERIFY(waitFor([&] { return world.described().contains(removed); }));
    // All four files of the library were deleted, so after Yes the server has none left.
    QVERIFY(waitFor([&] { return serverFiles(world.server, id).isEmpty(); }, world.nudge(id)));
}

void MessagePollerTest::pausedWhileTheDaemonIsDown()
{
    SyncWorld world;
    QVERIFY(world.start());
    const Library docs = world.addLibrary("Docs", {{"a.txt", "a"}});
    QVERIFY2(!docs.folder.isEmpty(), qPrintable(world.clone_failure));
    const QString &id = docs.id, &folder = docs.folder;

    // Whether the poller polls, seen right after it handled each signal.
    auto *timer = world.applet->messagePoller()->findChild<QTimer *>();
    QVERIFY(timer && timer->isActive());
    QStringList polling;
    DaemonManager *daemon = world.applet->daemonManager();
    // Qt calls direct connections in the order they were made, so this lambda runs after the
    // poller's own slot and sees the timer as the poller left it. The bool is printed as 0 or 1.
    QObject::connect(daemon, &DaemonManager::daemonDead, timer,
                     [&] { polling << QString("dead: %1").arg(timer->isActive()); });
    QObject::connect(daemon, &DaemonManager::daemonRestarted, timer,
                     [&] { polling << QString("restarted: %1").arg(timer->isActive()); });

    const std::vector<int> daemons = daemonsOf(world.dataDir());
    QCOMPARE(int(daemons.size()), 1);
    // SIGKILL cannot be caught, so the daemon gets no chance to shut down in order.
    QCOMPARE(::kill(daemons.front(), SIGKILL), 0);
    QVERIFY(waitFor([&] { return polling.size() == 2; }));
    // The order counts as well: polling has stopped when the death is reported and runs again once
    // the restart is.
    QCOMPARE(polling, (QStringList{"dead: 0", "restarted: 1"}));

    // Messages flow again, through the new client.
    writeAt(folder + "/b.txt", "b");
    QVERIFY(waitFor([&] { return !world.messages.isEmpty(); }, world.nudge(id)));
    QVERIFY2(world.described().first().startsWith("message: \"Docs\" is synchronized | "
                                                  "Added or modified \"b.txt\"."),
             qPrintable(world.described().first()));
}

// With Qt Widgets this macro creates a QApplication, which the message boxes and the tray need.
QTEST_MAIN(MessagePollerTest)
#include "test_message_poller.moc"
