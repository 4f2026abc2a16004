/*
 * Checks the plain-text dumps of TLS data: hex digits set out in pairs, certificate fingerprints,
 * whole certificates, lists of SSL errors and ciphers. The certificate cases parse one embedded
 * PEM text through a shared helper, so fingerprints can be compared with fixed strings and the
 * dump with the PEM itself. Null or empty Qt objects are passed too, which pins what the dump
 * functions return when there is nothing to describe.
 */
#include "ssl-dump.h"

#include <QtTest>

class TestSslDump : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hexPresentation_data();
    void hexPresentation();
    void fingerprint();
    void certificate();
    void sslErrors();
    void cipher();
};

// A self-signed certificate; its fingerprints as another tool prints them.
static const char kCertPem[] = R"(-----BEGIN CERTIFICATE-----
MIIBvzCCAWWgAwIBAgIUHOqdmKY67ArJDSAESd5c9o71TN0wCgYIKoZIzj0EAwIw
NDEbMBkGA1UEAwwSZmlsZXMuZXhhbXBsZS50ZXN0MRUwEwYDVQQKDAxUZXN0IEZp
eHR1cmUwIBcNMjYxMjE2MTEyMzU3WhgPMjEyNjExMjIxMTIzNTdaMDQxGzAZBgNV
BAMMEmZpbGVzLmV4YW1wbGUudGVzdDEVMBMGA1UECgwMVGVzdCBGaXh0dXJlMFkw
EwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEudrJgKRvDv2T6c9Uz58FE1MmOakvOJBq
fd4lnRXSmXjfdjimEiHNmqjXtbQT3el61VDjRyD4HTLwT9GG+9XLrKNTMFEwHQYD
VR0OBBYEFDRvWjEFnmPEPz80qUjXvYmm4uCVMB8GA1UdIwQYMBaAFDRvWjEFnmPE
Pz80qUjXvYmm4uCVMA8GA1UdEwEB/wQFMAMBAf8wCgYIKoZIzj0EAwIDSAAwRQIg
IhRxAG9/o5ROUeQpAKXdGAbjS4EwCuC3adx0a6Vou9gCIQCHYBn7Phk511OiZ690
euOABS8/PFL+119k/OccYLzvSw==
-----END CERTIFICATE-----
)";
static const char kSha256[] = "F6:AB:68:51:C8:E0:0A:96:A6:EC:1C:7F:07:27:18:A4:7E:90:FB:62:94:24:"
                              "26:A4:79:18:E7:7A:8A:CA:70:87";
static const char kSha1[] = "0D:33:43:B6:6D:E5:F7:38:45:71:09:54:DF:73:D8:49:B1:C0:D6:A7";

static QSslCertificate fixtureCertificate()
{
    return QSslCertificate(QByteArray(kCertPem), QSsl::Pem);
}

// Pairs are counted from the left, so an odd digit count leaves the single digit last: "abc" gives
// "AB:C", not "A:BC". No colon leads or trails.
void TestSslDump::hexPresentation_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("one") << QByteArray("a") << "A";
    QTest::newRow("one pair") << QByteArray("ab") << "AB";
    QTest::newRow("odd") << QByteArray("abc") << "AB:C";
    QTest::newRow("three pairs") << QByteArray("a1b2c3") << "A1:B2:C3";
}

void TestSslDump::hexPresentation()
{
    QFETCH(QByteArray, hex);
    QFETCH(QString, text);
    QCOMPARE(dumpHexPresentation(hex), text);
}

void TestSslDump::fingerprint()
{
    const QSslCertificate cert = fixtureCertificate();
    // A PEM text that fails to parse gives a null certificate, so this stops the test before the
    // comparisons mislead.
    QVERIFY(!cert.isNull());
    QCOMPARE(dumpCertificateFingerprint(cert, QCryptographicHash::Sha256), QString(kSha256));
    QCOMPARE(dumpCertificateFingerprint(cert, QCryptographicHash::Sha1), QString(kSha1));
    QCOMPARE(dumpCertificateFingerprint(QSslCertificate(), QCryptographicHash::Sha256), QString());
}

void TestSslDump::certificate()
{
    // A null certificate still gives a dash between two newlines, not an empty string.
    QCOMPARE(dumpCertificate(QSslCertificate()), QString("\n-\n"));

    const QString text = dumpCertificate(fixtureCertificate());
    QVERIFY(text.startsWith('\n'));
    QVERIFY(text.contains("files.example.test"));
    QVERIFY(text.endsWith("\n\n" + QString(kCertPem)));
}

void TestSslDump::sslErrors()
{
    QCOMPARE(dumpSslErrors({}), QString());
    const QSslError expired(QSslError::CertificateExpired);
    const QSslError selfSigned(QSslError::SelfSignedCertificate, fixtureCertificate());
    // The expected text is built from errorString(), so the test does not depend on Qt's wording.
    // Each error ends with a newline, the last one included.
    QCOMPARE(dumpSslErrors({expired, selfSigned}),
             expired.errorString() + "\n" + selfSigned.errorString() + "\n");
}

void TestSslDump::cipher()
{
    // A null cipher keeps its labels: names are blank, bit counts are 0, and values start at
    // column 17, so blank lines end in padding spaces.
    QCOMPARE(dumpCipher(QSslCipher()), QString("\n"
                                               "Authentication:  \n"
                                               "Encryption:      \n"
                                               "Key Exchange:    \n"
                                               "Cipher Name:     \n"
                                               "Protocol:        \n"
                                               "Supported Bits:  0\n"
                                               "Used Bits:       0\n"));
}

QTEST_GUILESS_MAIN(TestSslDump)
#include "test_ssl_dump.moc"
