/*
 * Checks the URL helpers urlJoin, buildFormData and includeQueryParams against exact encoded text.
 * Each _data slot fills a table, and Qt Test runs the slot of the same name once per row. The
 * parameter tests also decode the result with serverDecode, a separate decoder, so an encoding
 * must both match the expected bytes and give the original text back.
 */
#include "url-utils.h"

#include <QtTest>

class TestUrlUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void urlJoin_data();
    void urlJoin();
    void parameterEncoding_data();
    void parameterEncoding();
    void queryReplacesTheOldOne();
    void severalParameters();
};

// What a server makes of "k=v&k2=v2": split at "&" and "=", then percent-decode.
static QList<QPair<QString, QString>> serverDecode(const QByteArray &encoded)
{
    QList<QPair<QString, QString>> items;
    // split() on an empty array returns one empty element, which would come out as a pair of empty
    // strings instead of no pairs.
    if (encoded.isEmpty())
        return items;
    for (const QByteArray &item : encoded.split('&')) {
        // Splitting comes before decoding, so an escaped delimiter stays data:
        // "a%26b%3Dc=1%3D2%263" is cut at index 9 into key "a&b=c" and value "1=2&3".
        const qsizetype eq = item.indexOf('=');
        // fromPercentEncoding leaves "+" alone, so a blank encoded as "+" would fail the round
        // trip.
        items.append({QUrl::fromPercentEncoding(item.left(eq)),
                      QUrl::fromPercentEncoding(item.mid(eq + 1))});
    }
    return items;
}

void TestUrlUtils::urlJoin_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("joined");

    QTest::newRow("slash on both sides") << "https://files.example/"
                                         << "/api2/repos/"
                                         << "https://files.example/api2/repos/";
    QTest::newRow("slash on neither side") << "https://files.example"
                                           << "api2/ping/"
                                           << "https://files.example/api2/ping/";
    QTest::newRow("empty path") << "https://files.example/sub"
                                << ""
                                << "https://files.example/sub/";
    // All leading slashes of the path collapse into the single joining one.
    QTest::newRow("three slashes") << "https://files.example/"
                                   << "///x"
                                   << "https://files.example/x";
    // The "?" must still start the query, and "%2F" must not be escaped again to "%252F".
    QTest::newRow("path with a query") << "https://files.example:8000/s"
                                       << "api2/repos/?type=mine&p=%2Fa%20b"
                                       << "https://files.example:8000/s/api2/repos/"
                                          "?type=mine&p=%2Fa%20b";
    // Decoding "%2F" here would turn one path segment into two.
    QTest::newRow("escaped base") << "https://files.example/a%20b"
                                  << "c%2Fd"
                                  << "https://files.example/a%20b/c%2Fd";
    QTest::newRow("non-ASCII") << QString::fromUtf8("https://files.example/\u00e9") << "x"
                               << "https://files.example/%C3%A9/x";
}

void TestUrlUtils::urlJoin()
{
    QFETCH(QString, base);
    QFETCH(QString, path);
    QFETCH(QString, joined);
    // The "::" is needed because the slot of the same name hides the free function. FullyEncoded
    // keeps escapes such as "%20", which the default format would show decoded.
    QCOMPARE(::urlJoin(QUrl(base), path).toString(QUrl::FullyEncoded), joined);
}

void TestUrlUtils::parameterEncoding_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("encoded");

    QTest::newRow("blank and plus") << "v"
                                    << "a b+c" << QByteArray("v=a%20b%2Bc");
    QTest::newRow("e acute") << "v" << QString::fromUtf8("\u00e9") << QByteArray("v=%C3%A9");
    // QString holds this character as two UTF-16 units, which must become one four-byte UTF-8
    // sequence.
    QTest::newRow("astral") << "v" << QString::fromUtf8("\U0001F600")
                            << QByteArray("v=%F0%9F%98%80");
    QTest::newRow("delimiters in the key") << "a&b=c"
                                           << "1=2&3" << QByteArray("a%26b%3Dc=1%3D2%263");
    QTest::newRow("path") << "p"
                          << "/dir/x y" << QByteArray("p=%2Fdir%2Fx%20y");
    QTest::newRow("unreserved") << "k"
                                << "Az09-._~" << QByteArray("k=Az09-._~");
    QTest::newRow("percent and hash") << "k"
                                      << "100% #1?" << QByteArray("k=100%25%20%231%3F");
    QTest::newRow("empty value") << "k"
                                 << "" << QByteArray("k=");
}

void TestUrlUtils::parameterEncoding()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, encoded);
    const QHash<QString, QString> params{{key, value}};
    const QList<QPair<QString, QString>> decoded{{key, value}};

    const QByteArray form = buildFormData(params);
    QCOMPARE(form, encoded);
    QCOMPARE(serverDecode(form), decoded);

    const QUrl url = includeQueryParams(QUrl("https://files.example/api2/search/"), params);
    QCOMPARE(url.query(QUrl::FullyEncoded).toUtf8(), encoded);
    QCOMPARE(url.toEncoded(), "https://files.example/api2/search/?" + encoded);
    QCOMPARE(serverDecode(url.query(QUrl::FullyEncoded).toUtf8()), decoded);
}

void TestUrlUtils::queryReplacesTheOldOne()
{
    const QUrl base("https://files.example/p?a=1#top");
    const QUrl url = includeQueryParams(base, {{"b", "2"}});
    QCOMPARE(url.toString(QUrl::FullyEncoded), QString("https://files.example/p?b=2#top"));

    // Without parameters the "?" has to go too; hasQuery() would still be true for "p?#top".
    const QUrl bare = includeQueryParams(base, {});
    QVERIFY(!bare.hasQuery());
    QCOMPARE(bare.toString(QUrl::FullyEncoded), QString("https://files.example/p#top"));
    QVERIFY(buildFormData({}).isEmpty());
}

void TestUrlUtils::severalParameters()
{
    const QHash<QString, QString> params{
        {"username", "me@example.com"}, {"password", "p&ss=w rd"}, {"platform", "mac"}};
    for (const QByteArray &encoded :
         {buildFormData(params), includeQueryParams(QUrl("https://x.example/"), params)
                                     .query(QUrl::FullyEncoded)
                                     .toUtf8()}) {
        QHash<QString, QString> decoded;
        for (const auto &item : serverDecode(encoded))
            decoded.insert(item.first, item.second);
        // QHash has no fixed order, so the decoded pairs are compared and not the text.
        QCOMPARE(decoded, params);
        // Three pairs need two separators. The count also exposes a repeated pair, which the hash
        // would swallow.
        QCOMPARE(encoded.count('&'), 2);
    }
}

QTEST_GUILESS_MAIN(TestUrlUtils)
#include "test_url_utils.moc"
