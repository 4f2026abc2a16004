/*
 * Checks how commit descriptions are turned into translated text, once from a ready-made English
 * sentence and once from separate object type, operation and name values. Each test is a table:
 * the _data slot fills the rows and the slot of the same name without the suffix runs once per
 * row. A marking translator is shared by both tables, put in place before the first row and taken
 * out after the last. In an expected text, what stands inside brackets went through translation,
 * and what stands outside was copied from the input or added around it.
 */
#include "commit-desc-text.h"
#include "marking-translator.h"

#include <QCoreApplication>
#include <QtTest>

// Every test here runs with a translator that writes each text of the context
// "QObject" as "[text]", installed before the first translation, so the
// results show which parts were translated and which were carried over.
class TestCommitDescText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void commitDesc_data();
    void commitDesc();
    void commitDescV2_data();
    void commitDescV2();

private:
    // A member, because the application keeps a pointer to an installed translator and does not
    // own it: it has to live from initTestCase() to cleanupTestCase(). Texts looked up in a
    // context other than "QObject" would come back without brackets and fail the rows.
    MarkingTranslator m_translator{"QObject"};
};

void TestCommitDescText::initTestCase()
{
    QCoreApplication::installTranslator(&m_translator);
}

void TestCommitDescText::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void TestCommitDescText::commitDesc_data()
{
    // Both columns hold QString; QTest converts the plain literals streamed into a row. The values
    // of a row must follow the order in which the columns are added.
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("text");

    // The old word "repo" is expected to come out as "library", while the time stays outside the
    // brackets, copied as it is.
    QTest::newRow("reverted repo") << "Reverted repo to status at 2024-01-01 10:00:00"
                                   << "[Reverted library to status at] 2024-01-01 10:00:00";
    QTest::newRow("reverted library") << "Reverted library to status at 2024-01-01"
                                      << "[Reverted library to status at] 2024-01-01";
    // Here name and time are inside the brackets: the whole sentence is one translated text with
    // both values filled in, and it gains a final period.
    QTest::newRow("reverted file") << "Reverted file \"a\" to status at 2024-01-01"
                                   << "[Reverted file \"a\" to status at 2024-01-01.]";
    // A name that looks like placeholders must come through intact. Were the name filled in first
    // and the time by a second arg() call, that call would replace the "%1" inside the name and
    // leave the sentence's own marker standing.
    QTest::newRow("reverted file, % in name") << "Reverted file \"%2%1\" to status at x"
                                              << "[Reverted file \"%2%1\" to status at x.]";
    // Without the quoted name the sentence does not have the expected form, so it stays
    // untranslated and gets no period.
    QTest::newRow("reverted file, no match") << "Reverted file a"
                                             << "Reverted file a";
    // Unlike the rows for "Added" and the other verbs below, no period is added after the name.
    QTest::newRow("recovered") << "Recovered deleted directory \"d\""
                               << "[Recovered deleted directory] \"d\"";
    QTest::newRow("library renamed") << "Changed library name or description"
                                     << "[Changed library name or description]";
    QTest::newRow("other library change") << "Changed library permissions"
                                          << "Changed library permissions";
    // This row and the next expect one fixed text; whatever followed in the input, such as the
    // branch name, is dropped.
    QTest::newRow("merged") << "Merged branch x"
                            << "[Auto merge by Amberstrand system]";
    QTest::newRow("auto merge") << "Auto merge by anything"
                                << "[Auto merge by Amberstrand system]";
    QTest::newRow("added") << "Added \"a\""
                           << "[Added] \"a\".";
    // The longer verb has to win: matching only "Added" would not leave a quoted name right after
    // it.
    QTest::newRow("added or modified") << "Added or modified \"a b\""
                                       << "[Added or modified] \"a b\".";
    // The count phrase and the noun are translated separately. The input's own period is not
    // doubled, and the next row, which has none, ends in one as well.
    QTest::newRow("more files") << "Added \"a\" and 3 more files."
                                << "[Added] \"a\" [and 3 more] [files].";
    QTest::newRow("more directories") << "Removed directory \"d\" and 12 more directories"
                                      << "[Removed directory] \"d\" [and 12 more] [directories].";
    QTest::newRow("renamed directory") << "Renamed directory \"x\""
                                       << "[Renamed directory] \"x\".";
    // Text in front of a known verb is dropped, not carried over.
    QTest::newRow("text before the verb") << "x Deleted \"b\""
                                          << "[Deleted] \"b\".";
    // The name runs from the first quote to the last, so "a" and "b" are kept together as one
    // piece.
    QTest::newRow("name to the last quote") << "Modified \"a\" and \"b\""
                                            << "[Modified] \"a\" and \"b\".";
    QTest::newRow("% in name") << "Moved \"50%1 %2\""
                               << "[Moved] \"50%1 %2\".";
    QTest::newRow("unknown verb") << "Changed \"x\""
                                  << "Changed \"x\"";
    QTest::newRow("lower-case verb") << "added \"x\""
                                     << "added \"x\"";
    // Lines are translated one by one: the blank line survives and an unknown line passes through
    // unchanged beside translated ones.
    QTest::newRow("lines") << "Added \"a\"\n\nDeleted \"b\"\nsomething else"
                           << "[Added] \"a\".\n\n[Deleted] \"b\".\nsomething else";
    QTest::newRow("empty") << ""
                           << "";
}

void TestCommitDescText::commitDesc()
{
    QFETCH(QString, desc);
    QFETCH(QString, text);
    QCOMPARE(translateCommitDesc(desc), text);
}

void TestCommitDescText::commitDescV2_data()
{
    QTest::addColumn<QString>("objType");
    QTest::addColumn<QString>("opType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("operation");

    // "kept" is the operation text the caller passed in.
    QTest::newRow("repo create") << "repo"
                                 << "create"
                                 << "n" << 0 << "r"
                                 << "[Created library]";
    QTest::newRow("repo rename") << "repo"
                                 << "rename"
                                 << "n" << 0 << "or => r"
                                 << "[Renamed library]";
    QTest::newRow("repo delete") << "repo"
                                 << "delete"
                                 << "n" << 0 << "r"
                                 << "[Deleted library]";
    QTest::newRow("repo recover") << "repo"
                                  << "recover"
                                  << "n" << 0 << "r"
                                  << "[Restored library]";
    // The number of days picks the text: 30 gives the "older than" form with the number filled in,
    // and 0 in the next row means all items.
    QTest::newRow("trash older") << "repo"
                                 << "clean_up_trash"
                                 << "n" << 30 << "r"
                                 << "[Removed items older than days 30 from trash]";
    QTest::newRow("trash all") << "repo"
                               << "clean_up_trash"
                               << "n" << 0 << "r"
                               << "[Removed all items from trash]";
    // An unhandled operation leaves the operation text alone, yet the entry is still set, here to
    // the library name "r".
    QTest::newRow("repo other") << "repo"
                                << "edit"
                                << "n" << 0 << "r"
                                << "kept";
    // For a draft the operation type does not matter, and the entry is the object's name.
    QTest::newRow("draft") << "draft"
                           << "anything"
                           << "n" << 0 << "n"
                           << "[Published draft]";
    QTest::newRow("file create draft") << "file"
                                       << "create"
                                       << "plan(draft).md" << 0 << "plan(draft).md"
                                       << "[Created draft]";
    // The draft ending is matched by case: "(draft).MD" counts as an ordinary file, whereas
    // "(draft).md" above is a draft.
    QTest::newRow("file create .MD") << "file"
                                     << "create"
                                     << "plan(draft).MD" << 0 << "plan(draft).MD"
                                     << "[Created file]";
    QTest::newRow("file rename") << "file"
                                 << "rename"
                                 << "n" << 0 << "on => n"
                                 << "[Renamed file]";
    QTest::newRow("file delete draft") << "file"
                                       << "delete"
                                       << "x(draft).md" << 0 << "x(draft).md"
                                       << "[Deleted draft]";
    QTest::newRow("file delete") << "file"
                                 << "delete"
                                 << "n" << 0 << "n"
                                 << "[Deleted file]";
    QTest::newRow("file recover") << "file"
                                  << "recover"
                                  << "n" << 0 << "n"
                                  << "[Restored file]";
    QTest::newRow("file move") << "file"
                               << "move"
                               << "n" << 0 << "n"
                               << "[Moved file]";
    QTest::newRow("file edit") << "file"
                               << "edit"
                               << "n" << 0 << "n"
                               << "[Updated file]";
    QTest::newRow("file other") << "file"
                                << "share"
                                << "n" << 0 << "n"
                                << "kept";
    QTest::newRow("dir create") << "dir"
                                << "create"
                                << "n" << 0 << "p"
                                << "[Created folder]";
    QTest::newRow("dir rename") << "dir"
                                << "rename"
                                << "n" << 0 << "op => p"
                                << "[Renamed folder]";
    QTest::newRow("dir delete") << "dir"
                                << "delete"
                                << "n" << 0 << "p"
                                << "[Deleted folder]";
    QTest::newRow("dir recover") << "dir"
                                 << "recover"
                                 << "n" << 0 << "p"
                                 << "[Restored folder]";
    QTest::newRow("dir move") << "dir"
                              << "move"
                              << "n" << 0 << "p"
                              << "[Moved folder]";
    // "edit" has a text for files but none for folders, so the passed-in operation stays.
    QTest::newRow("dir edit") << "dir"
                              << "edit"
                              << "n" << 0 << "p"
                              << "kept";
    // The object type is compared by case too: "Repo" is not taken as "repo" but gets the folder
    // texts and the folder's entry "p".
    QTest::newRow("Repo is a folder") << "Repo"
                                      << "create"
                                      << "n" << 0 << "p"
                                      << "[Created folder]";
}

void TestCommitDescText::commitDescV2()
{
    QFETCH(QString, objType);
    QFETCH(QString, opType);
    QFETCH(QString, name);
    QFETCH(int, days);
    QFETCH(QString, entry);
    QFETCH(QString, operation);

    // No row expects "stale", so a case that forgets to write the entry fails. The operation
    // starts as "kept" so that rows can tell an untouched text from a translated one.
    QString gotEntry = "stale", gotOperation = "kept";
    // The fixed arguments are all different, so the entry shows which one was used: a file rename
    // gives "on => n", a folder rename "op => p" and a library rename "or => r".
    translateCommitDescV2("p", name, "r", objType, opType, "or", "op", "on", days, &gotEntry,
                          &gotOperation);
    QCOMPARE(gotEntry, entry);
    QCOMPARE(gotOperation, operation);
}

// Runs with a QCoreApplication only, so no display is needed; that object must exist before
// initTestCase() can install the translator.
QTEST_GUILESS_MAIN(TestCommitDescText)
#include "test_commit_desc_text.moc"
