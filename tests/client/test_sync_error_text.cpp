/*
 * Pins the messages for numeric sync error ids in two forms: the general text, and the per-file
 * text, which for some ids adds a hint on where to find details. Data-driven slots feed ids and
 * expected texts to translateSyncErrorCode() and translateFileSyncErrorCode(). Ids without a
 * message must give an empty string and a logged warning. The last slot installs a marking
 * translator to show that both functions look their texts up in the "QObject" context.
 */
#include "marking-translator.h"
#include "sync-error-text.h"

#include <QCoreApplication>
#include <QtTest>

class TestSyncErrorText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void syncError_data();
    void syncError();
    void unknownSyncError_data();
    void unknownSyncError();
    void fileSyncError_data();
    void fileSyncError();
    void translatedAsQObject();
};

void TestSyncErrorText::syncError_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    // The position in the array is the error id, so entries must stay in order and a gap needs a
    // nullptr to hold its place. Dropping the one at 29 would move the recycle-bin text from 30 to
    // 29 and shift each later id with it.
    const char *const texts[] = {
        "File is locked by another application",
        "Folder is locked by another application",
        "File is locked by another user",
        "Path is invalid",
        "Error when indexing",
        "Path ends with space or period character",
        "Path contains invalid characters like '|' or ':'",
        "Update to file denied by folder permission setting",
        "Syncing is denied by cloud-only permission settings",
        "Created or updated a file in a non-writable library or folder",
        "Permission denied on server",
        "Do not have write permission to the library",
        "Storage quota full",
        "Network error",
        "Cannot resolve proxy address",
        "Cannot resolve server address",
        "Cannot connect to server",
        "Failed to establish secure connection. Please check server SSL certificate",
        "Data transfer was interrupted. Please check network or firewall",
        "Data transfer timed out. Please check network or firewall",
        "Unhandled http redirect from server. Please check server cofiguration",
        "Server error",
        "Internal data corrupt on the client. Please try to resync the library",
        "Failed to write data on the client. Please check disk space or folder permissions",
        "Library deleted on server",
        "Library damaged on server",
        "Not enough memory",
        "Concurrent updates to file. File is saved as conflict file",
        "Unknown error",
        nullptr, // 29: no error
        "A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin folder.",
        "The file path contains symbols that are not supported by the Windows system",
        "Library cannot be synced since it has too many files.",
        "Waiting for confirmation to delete files",
        "Files cannot be uploaded to this library due to file number limit settings.",
        "Failed to download file. Please check disk space or folder permissions",
        "Failed to upload file blocks. Please check network or firewall",
        "Path has character case conflict with existing file or folder. Will not be downloaded",
        "Syncing is stopped by logout. Please re-sync the library if needed",
        "Encryption key is corrupted. Please create a new library and upload files again",
        "Failed to monitor local folder changes. Please check Linux inotify limits or ignore "
        "rules",
    };
    // Catches an added or lost entry, and also a missing comma, which would silently join two
    // neighbouring literals into one. The last entry is joined that way on purpose.
    static_assert(sizeof(texts) / sizeof(texts[0]) == 41, "ids 0 to 40");
    for (int code = 0; code <= 40; ++code) {
        // Id 29 gets no row here; unknownSyncError() covers it, since it expects a warning as well
        // as an empty text.
        if (texts[code])
            QTest::addRow("%d", code) << code << QString(texts[code]);
    }
}

void TestSyncErrorText::syncError()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(translateSyncErrorCode(code), text);
}

// These are the gap inside the range, the nearest ids on either side of 0 to 40, and the lowest
// int. Id 28 is not among them, because "Unknown error" is a real message of its own.
void TestSyncErrorText::unknownSyncError_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("no error") << 29;
    QTest::newRow("negative") << -1;
    QTest::newRow("41") << 41;
    QTest::newRow("INT_MIN") << INT_MIN;
}

void TestSyncErrorText::unknownSyncError()
{
    QFETCH(int, code);
    // ignoreMessage() covers a single message and fails the test if it never arrives. It is
    // therefore set up again before the second call, which proves that each function warns once by
    // itself.
    QTest::ignoreMessage(QtWarningMsg, "Unknown sync error");
    QCOMPARE(translateSyncErrorCode(code), QString());
    QTest::ignoreMessage(QtWarningMsg, "Unknown sync error");
    QCOMPARE(translateFileSyncErrorCode(code), QString());
}

// Ids with the hint are spelled out in full. The plain ones take their expected text from
// translateSyncErrorCode(), so those rows prove that the two functions agree, while syncError()
// checks the wording.
void TestSyncErrorText::fileSyncError_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    // The hint begins with a space and the rows add a full stop before it, so id 4 reads "Error
    // when indexing. Right click and choose ...".
    const QString details = " Right click and choose \"Show sync errors\" to find details";
    QTest::newRow("0") << 0 << "File is locked by another application." + details;
    QTest::newRow("4") << 4 << "Error when indexing." + details;
    QTest::newRow("5") << 5 << "Path ends with space or period character." + details;
    QTest::newRow("6") << 6 << "Path contains invalid characters like '|' or ':'." + details;
    QTest::newRow("9") << 9
                       << "Created or updated a file in a non-writable library or folder." +
                              details;
    QTest::newRow("30") << 30
                        << "A folder that may contain not-yet-uploaded files is moved to "
                           "nimbrel-recycle-bin folder." +
                               details;
    QTest::newRow("31")
        << 31
        << "The file path contains symbols that are not supported by the Windows system." + details;
    QTest::newRow("35")
        << 35
        << "Failed to download file. Please check disk space or folder permissions." + details;
    QTest::newRow("37") << 37
                        << "Path has character case conflict with existing file or folder. Will "
                           "not be downloaded." +
                               details;
    // Every other id has the plain message.
    for (int code : {1, 2, 3, 7, 8, 10, 28, 36, 40})
        QTest::addRow("%d", code) << code << translateSyncErrorCode(code);
}

void TestSyncErrorText::fileSyncError()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(translateFileSyncErrorCode(code), text);
}

void TestSyncErrorText::translatedAsQObject()
{
    // The translator puts brackets around what it translates, so the expected strings show which
    // piece of text went through one lookup.
    MarkingTranslator translator("QObject");
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(translateSyncErrorCode(13), QString("[Network error]"));
    // A single pair of brackets around message and hint means they are translated as one string.
    // Joining two translated parts would give two pairs, or leave the hint outside.
    QCOMPARE(translateFileSyncErrorCode(4),
             QString("[Error when indexing. Right click and choose \"Show sync errors\" to find "
                     "details]"));
    QCOMPARE(translateFileSyncErrorCode(1), QString("[Folder is locked by another application]"));
    // The other slots expect unmarked English, so the translator must not stay installed. If a
    // comparison above fails and returns early, the QTranslator destructor uninstalls it instead.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_GUILESS_MAIN(TestSyncErrorText)
#include "test_sync_error_text.moc"
