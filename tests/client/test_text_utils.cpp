/*
 * Checks the client's text helpers for commit ages, file sizes, the order of names with digits in
 * them, and MD5 digests. Tables of rows feed short test bodies that compare exact strings or
 * orders. Commit ages are mostly measured against a fixed clock passed in by the test, so these
 * results do not drift with the real time. One test installs a translator for its own duration and
 * has to take it out again, because the other tests expect the plain English texts.
 */
#include "marking-translator.h"
#include "text-utils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QtTest>

#include <climits>

// Qt Test runs a slot once per row of the slot of the same name ending in _data, which it does not
// count as a test itself.
class TestTextUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commitTime_data();
    void commitTime();
    void commitTimeOfAbsurdTimes();
    void commitTimeIsTranslated();
    void fileSize_data();
    void fileSize();
    void digitalCompare_data();
    void digitalCompare();
    void md5OfUtf8();
};

// 2024-01-15 12:00:00 UTC (the tests run with TZ=UTC).
static const long long kNow = 1705320000;

void TestTextUtils::commitTime_data()
{
    QTest::addColumn<long long>("ago");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("text");

    // Typed as long long because a value streamed into a row must have exactly the column's type;
    // hence also the LL suffixes.
    const long long minute = 60, hour = 3600, day = 86400;
    QTest::newRow("now") << 0LL << false << "Just now";
    QTest::newRow("future") << -10LL << false << "Just now";
    QTest::newRow("59 s") << 59LL << false << "Just now";
    QTest::newRow("60 s") << 60LL << false << "1 minute ago";
    QTest::newRow("119 s") << 119LL << false << "1 minute ago";
    QTest::newRow("120 s") << 120LL << false << "2 minutes ago";
    QTest::newRow("59 min 59 s") << hour - 1 << false << "59 minutes ago";
    QTest::newRow("1 h") << hour << false << "1 hour ago";
    QTest::newRow("119 min") << 119 * minute << false << "1 hour ago";
    QTest::newRow("2 h") << 2 * hour << false << "2 hours ago";
    QTest::newRow("23 h 59 min") << day - minute << false << "23 hours ago";
    QTest::newRow("1 day") << day << false << "1 day ago";
    QTest::newRow("25 h") << 25 * hour << false << "1 day ago";
    QTest::newRow("2 days") << 2 * day << false << "2 days ago";
    QTest::newRow("13 days") << 13 * day << false << "13 days ago";
    QTest::newRow("14 days less 1 s") << 14 * day - 1 << false << "13 days ago";
    // At exactly 14 days the age gives way to a date; one second less still reads "13 days ago".
    QTest::newRow("14 days") << 14 * day << false << "2024-01-01";
    QTest::newRow("a year") << 365 * day << false << "2023-01-15";
    // 11:59:59 is cut to the minute, not rounded up to 12:00.
    QTest::newRow("full, 1 s") << 1LL << true << "2024-01-15 11:59";
    // Twenty days back is 2023-12-26 12:00; 90 seconds more give 11:58:30, shown as 11:58.
    QTest::newRow("full, 20 days") << 20 * day + 90 << true << "2023-12-26 11:58";
    // A time in the future wins over the full format.
    QTest::newRow("full, future") << -1LL << true << "Just now";
}

void TestTextUtils::commitTime()
{
    QFETCH(long long, ago);
    QFETCH(bool, full);
    QFETCH(QString, text);
    // The commit time is in seconds but "now" is in milliseconds, hence the factor of 1000.
    QCOMPARE(translateCommitTimeAt(kNow - ago, full, kNow * 1000), text);
}

void TestTextUtils::commitTimeOfAbsurdTimes()
{
    // Server times are not trusted to fit in milliseconds.
    QCOMPARE(translateCommitTimeAt(LLONG_MAX, false, kNow * 1000), QString("Just now"));
    QVERIFY(translateCommitTimeAt(LLONG_MIN, false, kNow * 1000) != QString("Just now"));
    // This value times 1000 still fits in 64 bits, but its distance from "now" does not.
    QVERIFY(translateCommitTimeAt(LLONG_MIN / 1000, true, kNow * 1000) != QString("Just now"));
    // The clock itself is consulted when no "now" is given.
    QCOMPARE(translateCommitTime(QDateTime::currentSecsSinceEpoch() + 3600, false),
             QString("Just now"));
}

void TestTextUtils::commitTimeIsTranslated()
{
    MarkingTranslator translator("QObject");
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(translateCommitTimeAt(kNow - 5 * 60, false, kNow * 1000), QString("[5 minutes ago]"));
    QCOMPARE(translateCommitTimeAt(kNow - 3 * 86400, false, kNow * 1000), QString("[3 days ago]"));
    QCOMPARE(translateCommitTimeAt(kNow, false, kNow * 1000), QString("[Just now]"));
    // The translator acts on the whole application. Should a comparison above return early, its
    // destructor removes it instead.
    QCoreApplication::removeTranslator(&translator);
}

void TestTextUtils::fileSize_data()
{
    QTest::addColumn<long long>("size");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0LL << "0B";
    QTest::newRow("negative") << -5LL << "-5B";
    QTest::newRow("999") << 999LL << "999B";
    QTest::newRow("1000") << 1000LL << "1KB";
    QTest::newRow("1499") << 1499LL << "1KB";
    // The unit is chosen before rounding: 999.999 rounds to 1000 but stays in KB.
    QTest::newRow("999999") << 999999LL << "1000KB";
    QTest::newRow("1000000") << 1000000LL << "1.0MB";
    QTest::newRow("1234567") << 1234567LL << "1.2MB";
    QTest::newRow("999999999") << 999999999LL << "1000.0MB";
    QTest::newRow("1000000000") << 1000000000LL << "1.0GB";
    QTest::newRow("5000000000") << 5000000000LL << "5.0GB";
    // GB is the largest unit, so the number grows instead.
    QTest::newRow("2 TB") << 2000000000000LL << "2000.0GB";
}

void TestTextUtils::fileSize()
{
    QFETCH(long long, size);
    QFETCH(QString, text);
    QCOMPARE(readableFileSize(size), text);
    // Both functions have to give the same text for every row.
    QCOMPARE(readableFileSizeV2(size), text);
}

void TestTextUtils::digitalCompare_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("order");

    QTest::newRow("numbers by value") << "file9"
                                      << "file10" << -1;
    QTest::newRow("letter case only") << "ReadMe"
                                      << "readme" << 0;
    // An order of 0 does not mean that the names are identical.
    QTest::newRow("leading zeros") << "a01"
                                   << "a1" << 0;
    QTest::newRow("empty left") << ""
                                << "a" << -1;
    QTest::newRow("empty both") << ""
                                << "" << 0;
    // The order is -1 although 10 is greater than 9: here the capital F decides, while rows
    // without digits, such as apple and Banana, ignore case.
    QTest::newRow("case before digits") << "File10"
                                        << "file9" << -1;
    QTest::newRow("second number") << "x2y10"
                                   << "x2y9" << 1;
    QTest::newRow("letters") << "apple"
                             << "Banana" << -1;
    QTest::newRow("prefix") << "file"
                            << "file10" << -1;
    QTest::newRow("number then text") << "v1.10.txt"
                                      << "v1.9.txt" << 1;
    QTest::newRow("2^32 reads as 0") << "n4294967296"
                                     << "n1" << -1;
    // Numbers more than 2^31 apart.
    QTest::newRow("0 and 2^32-1") << "n0"
                                  << "n4294967295" << -1;
    // As a signed 32-bit difference, 3000000000 - 1 would turn negative and reverse the order.
    QTest::newRow("3e9 and 1") << "n3000000000"
                               << "n1" << 1;
    // Digits beyond ASCII count like any other digits.
    QTest::newRow("arabic-indic") << QString::fromUtf8("a\u0661\u0660")
                                  << QString::fromUtf8("a\u0669") << 1;
    // Equal numbers leave the decision to the text after them, b before c.
    QTest::newRow("arabic-indic equal")
        << QString::fromUtf8("a\u0662b") << QString::fromUtf8("a\u0662c") << -1;
}

void TestTextUtils::digitalCompare()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, order);
    // The :: is needed because the test slot of the same name hides the global function.
    QCOMPARE(::digitalCompare(left, right), order);
    // Swapping the names must negate the order, as sorting relies on.
    QCOMPARE(::digitalCompare(right, left), -order);
}

void TestTextUtils::md5OfUtf8()
{
    QCOMPARE(md5(QString()), QString("d41d8cd98f00b204e9800998ecf8427e"));
    // This letter is two bytes in UTF-8 but one in Latin-1, so the digest tells which encoding was
    // hashed.
    QCOMPARE(md5(QString::fromUtf8("\u00e9")), QString("66ddcd97cfdeabb2f6fb8a999b4bc76f"));
}

QTEST_GUILESS_MAIN(TestTextUtils)
#include "test_text_utils.moc"
