// The library details dialog: against the real daemon and the test server (a
// library not synced here, a download held by the server, the sync interval
// property, a library in error), and the status it makes of fixed records.
#include "client-test-support.h"
#include "sync-world.h"

#include "rpc/local-repo.h"
#include "sync-error-text.h"
#include "text-utils.h"
#include "views/repo-detail-dialog.h"

#include <QUuid>

namespace
{

// Size, time and owner are fixed, so the label texts can be compared exactly; only the id and the
// name vary between the tests.
ServerRepo serverRepo(const QString &id, const QString &name)
{
    ServerRepo repo;
    repo.id = id;
    repo.name = name;
    repo.owner_name = "Alice";
    repo.owner = "a@example.com";
    repo.size = 12345678;
    repo.mtime = 1700000000;
    return repo;
}

// Runs one status update now, as the dialog's timer does.
void tick(RepoDetailDialog *dialog)
{
    // The slot is looked up by name at run time, so renaming it in the dialog breaks this call
    // without a compile error. Within one thread the call is direct, and the status is up to date
    // on return.
    QMetaObject::invokeMethod(dialog, "updateRepoStatus");
}

// The state text of the daemon's clone task of `repo_id` ("" when none).
QString cloneTaskText(SyncWorld &world, const QString &repo_id)
{
    std::vector<CloneTask> tasks;
    world.rpc()->getCloneTasks(&tasks);
    for (const CloneTask &task : tasks) {
        // An error text takes precedence over the state text, the same choice the "task with an
        // error" row expects of the dialog.
        if (task.repo_id == repo_id)
            return task.error_str.isEmpty() ? task.state_str : task.error_str;
    }
    return QString();
}

// A record of a library that is synced to a folder here. The state and its text are passed
// separately, because the dialog chooses by the state and shows the text.
LocalRepo syncedRepo(const QString &id, LocalRepo::SyncState state, const QString &state_text)
{
    LocalRepo local;
    local.id = id;
    local.worktree = "/home/alice/Amberstrand/Docs";
    local.auto_sync = true;
    local.sync_state = state;
    local.sync_state_str = state_text;
    return local;
}

CloneTask cloneTask(const QString &repo_id, const QString &state, const QString &state_text,
                    const QString &error_text)
{
    CloneTask task;
    task.repo_id = repo_id;
    task.state = state;
    task.state_str = state_text;
    task.error_str = error_text;
    return task;
}

// Shared by the server's record and the local ones, so the dialog finds them to be about the same
// library.
const QString kFixedId = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";

} // namespace

// Lets the records travel as a QVariant through the columns of the test table.
Q_DECLARE_METATYPE(RepoDetailDialog::StatusRecords)

class RepoDetailDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void followsTheDaemon();
    void statusOfRecords_data();
    void statusOfRecords();
    void serverTextsShownAsTyped();
};

// Goes through the dialog's cases in order against one running daemon, and each part builds on
// what the part before left behind. The held download must finish before its rows are checked
// again, and the library in error is the one that the interval cases used.
void RepoDetailDialogTest::followsTheDaemon()
{
    SyncWorld world;
    QVERIFY(world.start());

    // Not synced here and no download: no local rows, no interval rows.
    {
        // A fresh random id, so the daemon cannot know the library.
        RepoDetailDialog dialog(
            serverRepo(QUuid::createUuid().toString(QUuid::WithoutBraces), "Elsewhere"), nullptr);
        QCOMPARE(dialog.windowTitle(), QString("Library \"Elsewhere\""));
        QCOMPARE(dialog.mStatus->text(), QString("This library is not downloaded yet"));
        QCOMPARE(dialog.mOwnerLabel->text(), QString("Alice (a@example.com)"));
        QCOMPARE(dialog.mSizeLabel->text(), readableFileSize(12345678));
        QCOMPARE(dialog.mTimeLabel->text(), translateCommitTime(1700000000, false));
        // `isHidden()` tells the state of the widget itself, while `isVisible()` would also be
        // false for a mere lack of a visible window.
        for (QWidget *w : {(QWidget *) dialog.lpathLabel, (QWidget *) dialog.mLpathLabel,
                           (QWidget *) dialog.mSyncIntervalLabel, (QWidget *) dialog.mSyncInterval})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        auto *timer = dialog.findChild<QTimer *>();
        QVERIFY(timer && timer->isActive());
        // One status update per second.
        QCOMPARE(timer->interval(), 1000);
    }

    // A download held by the server: the task's text on every tick; once
    // done, the library's state, and the rows decided at the start stay
    // hidden.
    const QJsonObject held = world.createLibrary("Held", {{"a.txt", "a"}});
    const QString held_id = held.value("repo_id").toString();
    // Delays the server's answer to an early request of the clone, so the task stays in one state
    // while the dialog is looked at.
    world.server.fault(json({{"endpoint", "protocol-version"}, {"delay", 600}}));
    QVERIFY2(world.startClone(held, "Held"), qPrintable(world.clone_failure));
    // The dialog must find the task when it is constructed. Made any earlier, it would say that
    // the library is not downloaded yet.
    QVERIFY(waitFor([&] { return !cloneTaskText(world, held_id).isEmpty(); }));
    RepoDetailDialog dialog(serverRepo(held_id, "Held"), nullptr);
    QCOMPARE(dialog.mStatus->text(), QString("checking server info..."));
    tick(&dialog);
    // The text is compared with the daemon's own, read just after the tick. The two agree because
    // the held task does not move on in between.
    QCOMPARE(dialog.mStatus->text(), cloneTaskText(world, held_id));
    // Removes the delay, and the clone runs to its end.
    world.server.control("DELETE", "/faults");
    LocalRepo local;
    QVERIFY(waitFor([&] {
        // Starts each attempt from an empty record, so nothing from an earlier poll is taken for
        // the present state.
        local = LocalRepo();
        return world.rpc()->getLocalRepo(held_id, &local) == 0 &&
               local.sync_state == LocalRepo::SYNC_STATE_SYNCHRONIZED;
    }));
    // Gives the library a valid interval, so that the hidden interval rows checked below cannot be
    // put down to a missing one.
    QCOMPARE(world.rpc()->setRepoProperty(held_id, "sync-interval", "30"), 0);
    // The new interval may start a sync round of its own: its state shows
    // until the round ends.
    QVERIFY(waitFor([&] {
        tick(&dialog);
        return dialog.mStatus->text() == QString("synchronized");
    }));
    // The library now has a folder and an interval, yet this dialog began during the download and
    // does not bring the rows back.
    for (QWidget *w : {(QWidget *) dialog.lpathLabel, (QWidget *) dialog.mLpathLabel,
                       (QWidget *) dialog.mSyncIntervalLabel, (QWidget *) dialog.mSyncInterval})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));

    // The sync interval: shown for a positive number, hidden for good
    // otherwise.
    const Library docs = world.addLibrary("Docs", {{"a.txt", "a"}});
    QVERIFY2(!docs.folder.isEmpty(), qPrintable(world.clone_failure));
    // One value of the property, whether the rows appear for it, and the text they then show.
    struct IntervalCase {
        QString value;
        bool shown;
        QString text;
    };
    // "1" has a wording of its own, without a number. An empty value, zero and a text that is no
    // number all count as no interval.
    const QList<IntervalCase> intervals{{"30", true, "every 30 seconds"},
                                        {"1", true, "every second"},
                                        {"", false, ""},
                                        {"0", false, ""},
                                        {"x", false, ""}};
    for (const IntervalCase &c : intervals) {
        // Set before the dialog is made, because the constructor decides whether the rows are
        // shown.
        QCOMPARE(world.rpc()->setRepoProperty(docs.id, "sync-interval", c.value), 0);
        RepoDetailDialog details(serverRepo(docs.id, "Docs"), nullptr);
        // The library is synced here, so the folder is shown whatever the interval is.
        QVERIFY(!details.mLpathLabel->isHidden());
        QCOMPARE(details.mLpathLabel->text(), QDir::toNativeSeparators(docs.folder));
        QCOMPARE(!details.mSyncInterval->isHidden(), c.shown);
        QCOMPARE(!details.mSyncIntervalLabel->isHidden(), c.shown);
        if (c.shown) {
            QCOMPARE(details.mSyncInterval->text(), c.text);
            // Hidden once, never shown again.
            QCOMPARE(world.rpc()->setRepoProperty(docs.id, "sync-interval", ""), 0);
            // The empty value reaches the dialog with this tick and hides the rows. The next tick
            // sees 30 again and must leave them hidden.
            tick(&details);
            QVERIFY(details.mSyncInterval->isHidden());
            QCOMPARE(world.rpc()->setRepoProperty(docs.id, "sync-interval", "30"), 0);
            tick(&details);
            QVERIFY(details.mSyncInterval->isHidden());
            QVERIFY(details.mSyncIntervalLabel->isHidden());
        }
    }
    // Clears the interval before the error case, as the loop may leave any of its values behind.
    QCOMPARE(world.rpc()->setRepoProperty(docs.id, "sync-interval", ""), 0);

    // A library in error (its sync token dropped): the red line, kept up to
    // date by the dialog's own timer.
    RepoDetailDialog in_error(serverRepo(docs.id, "Docs"), nullptr);
    QString error;
    // Without its token the library can no longer sync, and the daemon comes to report an error
    // for it.
    QCOMPARE(world.rpc()->removeSyncTokensByAccount(world.server.url(""), kEmail, &error), 0);
    // The wording comes from the client's own translation of the code, so only the markup around
    // it is fixed here.
    const QString red = "<p style='color:red'>Error: " + translateSyncErrorCode(38) + "</p>";
    // There is no call of `tick` in this wait, so the red line can only come from the dialog's own
    // timer.
    QVERIFY(waitFor([&] { return in_error.mStatus->text() == red; }));
}

void RepoDetailDialogTest::statusOfRecords_data()
{
    using Records = RepoDetailDialog::StatusRecords;
    QTest::addColumn<Records>("records");
    QTest::addColumn<QString>("status");

    // Empty records: no local library and no clone task. The rows that follow change one thing at
    // a time from a base like this.
    Records none;
    QTest::newRow("not synced, no task") << none << "This library is not downloaded yet";
    Records other = none;
    // The task is in progress but has another id, so it must not be taken for this library's
    // download.
    other.clone_tasks = {cloneTask("another", "fetch", "Downloading files...", "")};
    QTest::newRow("a task of another library") << other << "This library is not downloaded yet";
    Records failed = none;
    failed.clone_tasks = {cloneTask(kFixedId, "error", "", "Server error")};
    QTest::newRow("task with an error") << failed << "Server error";
    Records done = none;
    // A finished task no longer counts as a download, so its text "Done" is not shown. Without a
    // local library the status is the same as with no task.
    done.clone_tasks = {cloneTask(kFixedId, "done", "Done", "")};
    QTest::newRow("finished task") << done << "This library is not downloaded yet";

    Records transfer;
    transfer.local = syncedRepo(kFixedId, LocalRepo::SYNC_STATE_IN_PROGRESS, "uploading");
    transfer.has_transfer = true;
    // Bytes per second: 12345 is shown as 12 kB/s, with the fraction dropped.
    transfer.transfer_rate = 12345;
    transfer.transfer_percent = 7;
    QTest::newRow("a running transfer") << transfer << "uploading, 7%, 12 kB/s";
    Records no_transfer = transfer;
    // Rate and percentage are still set in the copy, but they must be ignored without this flag.
    no_transfer.has_transfer = false;
    QTest::newRow("transfer unknown") << no_transfer << "uploading";
    Records waiting = transfer;
    // The transfer numbers are still there, but they belong to the status only while the state is
    // "in progress".
    waiting.local = syncedRepo(kFixedId, LocalRepo::SYNC_STATE_WAITING, "waiting for sync");
    QTest::newRow("no progress outside a transfer") << waiting << "waiting for sync";
    Records error;
    error.local = syncedRepo(kFixedId, LocalRepo::SYNC_STATE_ERROR, "");
    // The state text is empty here, so the message can only come from this field.
    error.local.sync_error_str = "unknown error";
    QTest::newRow("error") << error << "<p style='color:red'>Error: unknown error</p>";
}

void RepoDetailDialogTest::statusOfRecords()
{
    QFETCH(RepoDetailDialog::StatusRecords, records);
    QFETCH(QString, status);
    // The function given here stands in for the daemon, so no server is started. It holds its own
    // copy of the records, and the constructor already makes the first status from them.
    RepoDetailDialog dialog(
        serverRepo(kFixedId, "Docs"), [records](const QString &) { return records; }, nullptr);
    QCOMPARE(dialog.mStatus->text(), status);
    // The folder row depends on the local record alone: an empty id means not synced here, even
    // when there is a clone task.
    QCOMPARE(dialog.mLpathLabel->isHidden(), records.local.id.isEmpty());
}

void RepoDetailDialogTest::serverTextsShownAsTyped()
{
    RepoDetailDialog::StatusRecords records;
    records.local = syncedRepo(kFixedId, LocalRepo::SYNC_STATE_SYNCHRONIZED, "synchronized");
    // Markup in a folder name, a library name and an owner name covers the three labels whose text
    // comes from outside the client.
    records.local.worktree = "/home/alice/<i>lib</i>";
    ServerRepo repo = serverRepo(kFixedId, "<b>x</b>");
    repo.owner_name = "<u>Bob</u>";
    RepoDetailDialog dialog(
        repo, [records](const QString &) { return records; }, nullptr);
    // Plain text: the label shows the characters, not markup.
    for (QLabel *label : {dialog.mRepoName, dialog.mOwnerLabel, dialog.mLpathLabel})
        QCOMPARE(label->textFormat(), Qt::PlainText);
    // The text alone would be the same with markup switched on, so this check counts only together
    // with the plain format checked above.
    QCOMPARE(dialog.mRepoName->text(), QString("<b>x</b>"));
    QCOMPARE(dialog.mOwnerLabel->text(), QString("<u>Bob</u> (a@example.com)"));
    QCOMPARE(dialog.mLpathLabel->text(), QString("/home/alice/<i>lib</i>"));
    QCOMPARE(dialog.windowTitle(), QString("Library \"<b>x</b>\""));
}

QTEST_MAIN(RepoDetailDialogTest)
#include "test_repo_detail_dialog.moc"
