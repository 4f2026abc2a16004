// The client's records of daemon state and the commit changes, built from
// real RPC records: sync-state words, clone-task texts, property names, and
// the diff entries filed by status.
#include "repo.h"
#include "rpc/clone-task.h"
#include "rpc/local-repo.h"
#include "rpc/sync-error.h"
#include "rpc/transfer-percent.h"
#include "server-api/commit-details.h"
#include "sync-error-text.h"
#include "task.h"

#include <QVariant>
#include <QtTest>

#include <functional>
#include <limits>

#include <glib-object.h>

namespace
{

// The caller owns the returned reference. The test below hands that ownership to its list, which
// drops it through g_list_free_full. A null new_name stands for an entry that was not moved, and a
// null status is passed on as it is, which the last entry of the list relies on.
GObject *diffEntry(const char *status, const char *name, const char *new_name = nullptr)
{
    NimbrelDiffEntry *e = nimbrel_diff_entry_new();
    nimbrel_diff_entry_set_status(e, status);
    nimbrel_diff_entry_set_name(e, name);
    nimbrel_diff_entry_set_new_name(e, new_name);
    return G_OBJECT(e);
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row it added. A column's name and type must match the QFETCH that reads it, so change both
// together.
class DaemonRecordsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void syncStateWords_data();
    void syncStateWords();
    void cloneTaskTexts_data();
    void cloneTaskTexts();
    void transferPercentages_data();
    void transferPercentages();
    void recordsReadByPropertyName();
    void diffEntriesFiledByStatus();
    void localRepoEquality();
};

// Each row gives the inputs word, error and autoSync, then what setSyncState must leave in the
// record. The state column holds the plain number of the sync_state enum, so reordering that enum
// breaks these rows even when the texts stay right.
void DaemonRecordsTest::syncStateWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("autoSync");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("stateText");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<bool>("dataTransfer");

    QTest::newRow("synchronized") << "synchronized" << 0 << true << 4 << "synchronized"
                                  << "" << false;
    // Shares state 3 with downloading and uploading but moves no data, so has_data_transfer has to
    // come from the word and cannot be derived from the state.
    QTest::newRow("committing") << "committing" << 0 << true << 3 << "indexing files"
                                << "" << false;
    QTest::newRow("downloading") << "downloading" << 0 << true << 3 << "downloading"
                                 << "" << true;
    QTest::newRow("relay not connected")
        << "relay not connected" << 0 << true << 1 << "server not connected"
        << "" << false;
    QTest::newRow("cancel pending") << "cancel pending" << 0 << true << 2 << "sync initializing"
                                    << "" << false;
    // Code 29 means "no error": never its own text.
    QTest::newRow("error 29") << "error" << 29 << true << 5 << ""
                              << "unknown error" << false;
    // The expected text comes from the translation function itself, so the row checks that code 12
    // reaches it and does not fix the wording. The state text stays empty because the message is
    // read through getErrorString.
    QTest::newRow("error 12") << "error" << 12 << true << 5 << "" << translateSyncErrorCode(12)
                              << false;
    // Differs from the first row only by its capital letter: words are matched by exact case, and
    // one that does not match becomes state 6 without an error text.
    QTest::newRow("unknown word") << "Synchronized" << 0 << true << 6 << "unknown"
                                  << "" << false;
    // Without automatic sync only work in progress shows as such.
    QTest::newRow("uploading, auto sync off") << "uploading" << 0 << false << 3 << "uploading"
                                              << "" << true;
    QTest::newRow("synchronized, auto sync off")
        << "synchronized" << 0 << false << 0 << "auto sync is turned off"
        << "" << false;
    // Turning automatic sync off hides the error state behind state 0, but the error text is still
    // there. Code that shows errors cannot take a non-empty getErrorString to mean state 5.
    QTest::newRow("error, auto sync off")
        << "error" << 12 << false << 0 << "auto sync is turned off" << translateSyncErrorCode(12)
        << false;
}

void DaemonRecordsTest::syncStateWords()
{
    QFETCH(QString, word);
    QFETCH(int, error);
    QFETCH(bool, autoSync);
    QFETCH(int, state);
    QFETCH(QString, stateText);
    QFETCH(QString, errorText);
    QFETCH(bool, dataTransfer);

    LocalRepo repo;
    // Must be set before setSyncState, which has only the word and the code as arguments and takes
    // the switch from the record. With "synchronized" the result is 4 when it is on and 0 when it
    // is off.
    repo.auto_sync = autoSync;
    repo.setSyncState(word, error);
    QCOMPARE(int(repo.sync_state), state);
    QCOMPARE(repo.sync_state_str, stateText);
    QCOMPARE(repo.getErrorString(), errorText);
    QCOMPARE(repo.has_data_transfer, dataTransfer);
}

void DaemonRecordsTest::cloneTaskTexts_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("stateText");
    QTest::addColumn<QString>("errorText");
    // An upper-case C, R or D means yes and a lower-case c, n or d means no. "CnD" is a task that
    // can be canceled, cannot be removed and is displayed.
    QTest::addColumn<QString>("flags"); // cancelable, removable, displayable

    // 1 of 3 is 33.3 percent, and the fraction is cut off.
    QTest::newRow("files, a third") << "fetch"
                                    << "data" << qint64(1) << qint64(3) << "Downloading files...33%"
                                    << ""
                                    << "CnD";
    // A total of 0 leaves the percentage out of the text altogether, where the "a third" row gets
    // "33%" appended.
    QTest::newRow("files, no total yet")
        << "fetch"
        << "data" << qint64(0) << qint64(0) << "Downloading files..."
        << ""
        << "CnD";
    // Counts near the top of 64 bits: no overflow, and never past 100%.
    QTest::newRow("files, huge counts") << "fetch"
                                        << "data" << qint64(4611686018427387904)
                                        << qint64(9223372036854775807) << "Downloading files...50%"
                                        << ""
                                        << "CnD";
    // Done is slightly more than 100 times the total here, so an unlimited result would read
    // 10000%.
    QTest::newRow("files, done above total")
        << "fetch"
        << "data" << qint64(9223372036854775807) << qint64(92233720368547758)
        << "Downloading files...100%"
        << ""
        << "CnD";
    QTest::newRow("file list") << "fetch"
                               << "fs" << qint64(5) << qint64(10) << "Downloading file list...50%"
                               << ""
                               << "CnD";
    // With an empty phase there is no text to choose, so the "old" put in by the test body must
    // survive the call.
    QTest::newRow("other phase keeps the text") << "fetch"
                                                << "" << qint64(0) << qint64(0) << "old"
                                                << ""
                                                << "CnD";
    // Only the error text changes in this state; the state text keeps its earlier value. The code
    // 3 is set in the test body for every row.
    QTest::newRow("error") << "error"
                           << "" << qint64(0) << qint64(0) << "old" << translateSyncErrorCode(3)
                           << "CnD";
    QTest::newRow("check server") << "check server"
                                  << "" << qint64(0) << qint64(0) << "checking server info..."
                                  << ""
                                  << "cnD";
    // Done and canceled tasks swap all three answers compared with a running one: they can be
    // removed, but no longer canceled or displayed.
    QTest::newRow("done") << "done"
                          << "" << qint64(0) << qint64(0) << "Done"
                          << ""
                          << "cRd";
    QTest::newRow("canceled") << "canceled"
                              << "" << qint64(0) << qint64(0) << "Canceled"
                              << ""
                              << "cRd";
}

void DaemonRecordsTest::cloneTaskTexts()
{
    QFETCH(QString, state);
    QFETCH(QString, phase);
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(QString, stateText);
    QFETCH(QString, errorText);
    QFETCH(QString, flags);

    CloneTask task;
    task.state = state;
    task.rt_state = phase;
    // Every row carries this code, yet only the "error" state may show it. The other rows expect
    // an empty error text, which also proves that the "stale" text below is cleared and not left
    // over from an earlier state.
    task.error = 3;
    task.state_str = "old";
    task.error_str = "stale";
    // The file-list counts are int fields while the block counts take 64 bits. Rows with huge
    // counts therefore have to use the "data" phase, as the casts here would cut them short.
    if (phase == "fs") {
        task.fs_objects_done = int(done);
        task.fs_objects_total = int(total);
    } else {
        task.block_done = done;
        task.block_total = total;
    }
    // Works on the fields set above, so it has to come after them, and rewrites state_str and
    // error_str in place.
    task.translateStateInfo();
    QCOMPARE(task.state_str, stateText);
    QCOMPARE(task.error_str, errorText);
    const QString got = QString(task.isCancelable() ? "C" : "c") +
                        (task.isRemovable() ? "R" : "n") + (task.isDisplayable() ? "D" : "d");
    QCOMPARE(got, flags);
}

void DaemonRecordsTest::transferPercentages_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("percent");
    const qint64 max = std::numeric_limits<qint64>::max();
    // A zero total must give 0 without dividing by it.
    QTest::newRow("nothing yet") << qint64(0) << qint64(0) << 0;
    QTest::newRow("a third") << qint64(1) << qint64(3) << 33;
    QTest::newRow("all") << qint64(7) << qint64(7) << 100;
    // Results are rounded down, so 100 appears only once done has reached the total, even when a
    // single byte or block is left.
    QTest::newRow("just below all") << max - 1 << max << 99;
    // The largest value is odd, so its integer half is just under 50 percent and comes out as 49.
    QTest::newRow("half of the largest") << max / 2 << max << 49;
    QTest::newRow("above int range") << qint64(30000000000) << qint64(60000000000) << 50;
    // Done times 100 would be about 9.2e19, ten times what a qint64 holds. Both divisions round
    // down and twice done is one less than the total, hence 49 and not 50.
    QTest::newRow("product beyond 64 bits") << max / 10 << max / 5 << 49;
    QTest::newRow("done above total") << max << qint64(10) << 100;
    QTest::newRow("negative done") << qint64(-5) << qint64(10) << 0;
    QTest::newRow("negative total") << qint64(5) << qint64(-10) << 0;
    // The smallest qint64 has no positive counterpart, so negating it would overflow; it has to be
    // caught as a negative count.
    QTest::newRow("smallest done") << std::numeric_limits<qint64>::min() << max << 0;
}

void DaemonRecordsTest::transferPercentages()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(int, percent);
    QCOMPARE(transferPercent(done, total), percent);
}

// For each record type, fills a GObject, converts it with fromGObject and releases the object
// before any check. The converted record must therefore hold its own copies of the strings and may
// not point into the object.
void DaemonRecordsTest::recordsReadByPropertyName()
{
    NimbrelRepo *r = nimbrel_repo_new();
    nimbrel_repo_set_id(r, "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11");
    nimbrel_repo_set_name(r, "Fotos é");
    nimbrel_repo_set_desc(r, "d");
    nimbrel_repo_set_worktree(r, "/home/u/Fotos");
    nimbrel_repo_set_encrypted(r, TRUE);
    nimbrel_repo_set_auto_sync(r, TRUE);
    nimbrel_repo_set_version(r, 1);
    nimbrel_repo_set_last_sync_time(r, 1700000000);
    LocalRepo repo = LocalRepo::fromGObject(G_OBJECT(r));
    g_object_unref(r);
    QCOMPARE(repo.id, QString("0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11"));
    QCOMPARE(repo.name, QString("Fotos é"));
    QCOMPARE(repo.description, QString("d"));
    QCOMPARE(repo.worktree, QString("/home/u/Fotos"));
    QVERIFY(repo.encrypted && repo.auto_sync && !repo.worktree_invalid);
    QCOMPARE(repo.version, 1);
    QVERIFY(repo.relay_id.isEmpty());
    QCOMPARE(repo.last_sync_time, qint64(1700000000));
    // The conversion does not work out a sync state: auto_sync is true, yet the value is still 0.
    // It is setSyncState that later derives it from the daemon's word.
    QCOMPARE(int(repo.sync_state), 0);
    QVERIFY(!repo.account.isValid());

    NimbrelCloneTask *c = nimbrel_clone_task_new();
    nimbrel_clone_task_set_state(c, "fetch");
    nimbrel_clone_task_set_error(c, 29);
    nimbrel_clone_task_set_repo_id(c, "id");
    nimbrel_clone_task_set_repo_name(c, "lib");
    nimbrel_clone_task_set_worktree(c, "/wt");
    CloneTask task = CloneTask::fromGObject(G_OBJECT(c));
    g_object_unref(c);
    QCOMPARE(task.state, QString("fetch"));
    QCOMPARE(task.error, 29);
    QCOMPARE(task.repo_id + task.repo_name + task.worktree, QString("idlib/wt"));
    QVERIFY(task.state_str.isEmpty() && task.block_total == 0);

    NimbrelFileSyncError *e = nimbrel_file_sync_error_new();
    nimbrel_file_sync_error_set_id(e, 7);
    nimbrel_file_sync_error_set_repo_id(e, "rid");
    nimbrel_file_sync_error_set_repo_name(e, "lib");
    nimbrel_file_sync_error_set_path(e, "/a.txt");
    nimbrel_file_sync_error_set_err_id(e, 12);
    // Above the 32-bit range, so a timestamp narrowed to int anywhere on the way would fail the
    // check below.
    nimbrel_file_sync_error_set_timestamp(e, G_GINT64_CONSTANT(5000000000));
    SyncError err = SyncError::fromGObject(G_OBJECT(e));
    g_object_unref(e);
    QCOMPARE(err.id, 7);
    QCOMPARE(err.repo_id + err.repo_name + err.path, QString("ridlib/a.txt"));
    QCOMPARE(err.timestamp, qint64(5000000000));
    QCOMPARE(err.error_id, 12);
    // SyncError gets its text during the conversion, whereas a CloneTask's texts are written by
    // translateStateInfo.
    QCOMPARE(err.error_str, translateSyncErrorCode(12));

    // A record of another type reads as empty, not as a crash.
    NimbrelSyncTask *t = nimbrel_sync_task_new();
    LocalRepo other = LocalRepo::fromGObject(G_OBJECT(t));
    g_object_unref(t);
    QVERIFY(other.id.isEmpty() && other.name.isEmpty() && !other.auto_sync);
}

void DaemonRecordsTest::diffEntriesFiledByStatus()
{
    GList *list = nullptr;
    // g_list_append returns the head of the list, and the first call creates it from null, so the
    // result has to be stored each time.
    list = g_list_append(list, diffEntry("add", "a.txt"));
    list = g_list_append(list, diffEntry("mov", "old.txt", "new.txt"));
    list = g_list_append(list, diffEntry("del", "gone.txt"));
    list = g_list_append(list, diffEntry("mod", "m.txt"));
    list = g_list_append(list, diffEntry("newdir", "d"));
    list = g_list_append(list, diffEntry("deldir", "e"));
    list = g_list_append(list, diffEntry("add", "b.txt"));
    // The status for a renamed file is "mov". "rename" is not known, and like the null status
    // after it the entry is dropped without ending the walk; the size checks below would show it
    // if it were filed.
    list = g_list_append(list, diffEntry("rename", "skipped"));
    list = g_list_append(list, diffEntry(nullptr, "no status"));
    const CommitDetails d = CommitDetails::fromObjList(list);
    // Frees the nodes and the one reference held on each entry. The details are checked
    // afterwards, so they must not depend on the entries.
    g_list_free_full(list, g_object_unref);

    // Files of one status keep their order in the list, even with other entries between them.
    QCOMPARE(d.added_files, (std::vector<QString>{"a.txt", "b.txt"}));
    QCOMPARE(d.deleted_files, std::vector<QString>{"gone.txt"});
    QCOMPARE(d.modified_files, std::vector<QString>{"m.txt"});
    QCOMPARE(d.added_dirs, std::vector<QString>{"d"});
    QCOMPARE(d.deleted_dirs, std::vector<QString>{"e"});
    QCOMPARE(d.renamed_files.size(), size_t(1));
    QCOMPARE(d.renamed_files[0].first, QString("old.txt"));
    QCOMPARE(d.renamed_files[0].second, QString("new.txt"));

    const CommitDetails empty = CommitDetails::fromObjList(nullptr);
    QVERIFY(empty.added_files.empty() && empty.renamed_files.empty());
}

void DaemonRecordsTest::localRepoEquality()
{
    QCOMPARE(QByteArray(QMetaType::fromType<LocalRepo>().name()), QByteArray("LocalRepo"));
    // Each change: whether two records that differ by it still compare equal.
    struct Change {
        const char *field;
        std::function<void(LocalRepo &)> apply;
        bool equal;
    };
    // Pins which fields take part in LocalRepo's comparison. Rows marked true are fields whose
    // change goes unnoticed by ==, so code that compares records to detect changes will miss them.
    // A field added to the comparison needs a row here.
    const QList<Change> changes = {
        {"id", [](LocalRepo &r) { r.id = "other"; }, false},
        {"name", [](LocalRepo &r) { r.name = "other"; }, false},
        {"description", [](LocalRepo &r) { r.description = "other"; }, false},
        {"worktree", [](LocalRepo &r) { r.worktree = "/other"; }, false},
        {"encrypted", [](LocalRepo &r) { r.encrypted = true; }, false},
        {"auto_sync", [](LocalRepo &r) { r.auto_sync = false; }, false},
        {"sync_state", [](LocalRepo &r) { r.sync_state = LocalRepo::SYNC_STATE_ERROR; }, false},
        {"rt_state", [](LocalRepo &r) { r.rt_state = "data"; }, false},
        {"sync_state_str", [](LocalRepo &r) { r.sync_state_str = "other"; }, false},
        {"sync_error_str", [](LocalRepo &r) { r.sync_error_str = "other"; }, false},
        {"transfer_rate", [](LocalRepo &r) { r.transfer_rate = 7; }, false},
        {"transfer_percentage", [](LocalRepo &r) { r.transfer_percentage = 7; }, false},
        {"worktree_invalid", [](LocalRepo &r) { r.worktree_invalid = true; }, true},
        {"version", [](LocalRepo &r) { r.version = 9; }, true},
        {"relay_id", [](LocalRepo &r) { r.relay_id = "other"; }, true},
        {"account", [](LocalRepo &r) { r.account.username = "other"; }, true},
        {"last_sync_time", [](LocalRepo &r) { r.last_sync_time = 9; }, true},
        {"has_data_transfer", [](LocalRepo &r) { r.has_data_transfer = true; }, true},
    };
    // Each change must set a value that differs from this record, or its row proves nothing. That
    // is why auto_sync starts as true and rt_state as "fs", where the changes set false and
    // "data".
    LocalRepo base;
    base.id = "id";
    base.name = "name";
    base.auto_sync = true;
    base.sync_state = LocalRepo::SYNC_STATE_IN_PROGRESS;
    base.rt_state = "fs";
    for (const Change &change : changes) {
        // A fresh copy for each change keeps the difference to a single field.
        LocalRepo changed = base;
        change.apply(changed);
        // Checks that != is the exact opposite of == as well. A failed QVERIFY2 leaves the
        // function, so the field it names is the first wrong one and later ones have not been
        // tried.
        QVERIFY2((changed == base) == change.equal && (changed != base) == !change.equal,
                 change.field);
        // A QVariant compares the records the same way.
        QVERIFY2((QVariant::fromValue(changed) == QVariant::fromValue(base)) == change.equal,
                 change.field);
    }
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(DaemonRecordsTest)
#include "test_daemon_records.moc"
