// The process list, the login item, the system's CA certificates and the
// desktop calls, on real processes and files.
#include "desktop-glue.h"
#include "process-utils.h"
#include "url-catcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QClipboard>
#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QWidget>
#include <QTimer>
#include <QtTest>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <thread>
#include <unistd.h>

namespace
{

// DER bytes of a self-signed certificate valid until `days` from now.
QByteArray makeCertificate(long days)
{
    EVP_PKEY *key = EVP_EC_gen("P-256");
    X509 *x = X509_new();
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -10L * 86400);
    X509_gmtime_adj(X509_getm_notAfter(x), days * 86400);
    X509_set_pubkey(x, key);
    X509_NAME *name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>("test"), -1, -1, 0);
    X509_set_issuer_name(x, name);
    X509_sign(x, key, EVP_sha256());
    unsigned char *der = nullptr;
    const int len = i2d_X509(x, &der);
    QByteArray bytes(reinterpret_cast<const char *>(der), len);
    OPENSSL_free(der);
    X509_free(x);
    EVP_PKEY_free(key);
    return bytes;
}

bool expired(const QByteArray &der)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(der.constData());
    return utils::mac::isCertExpired(&p, der.size());
}

} // namespace

class DesktopGlueTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void countAndStopByDataFolder();
    void autostartOnAndOff();
    void systemCaCertificates();
    void openRevealClipboardWindow();

private:
    QProcess *startProgram(const QStringList &args, const QString &cwd);

    QTemporaryDir tmp_;
    QString program_; // the helper under a daemon-like name, unique to this run
    std::vector<std::unique_ptr<QProcess>> procs_;
};

void DesktopGlueTest::initTestCase()
{
    // Longer than 16 characters, its first 15 unique to this run, so parallel
    // runs and real daemons are never counted or stopped.
    const QString name = QString("amb%1-daemon-stand-in").arg(getpid(), 7, 10, QChar('0'));
    QVERIFY(name.length() > 16);
    program_ = tmp_.filePath(name);
    QVERIFY(QFile::copy(IDLE_PROGRAM_PATH, program_));
    QVERIFY(QFile::setPermissions(program_, QFile::ReadOwner | QFile::ExeOwner));
}

QProcess *DesktopGlueTest::startProgram(const QStringList &args, const QString &cwd)
{
    auto proc = std::make_unique<QProcess>();
    proc->setWorkingDirectory(cwd);
    proc->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc->start(program_, args);
    proc->waitForStarted();
    procs_.push_back(std::move(proc));
    return procs_.back().get();
}

void DesktopGlueTest::countAndStopByDataFolder()
{
    const QString a = tmp_.filePath("a");
    const QString b = tmp_.filePath("b");
    QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
    QVERIFY(QFile::link(a, tmp_.filePath("link-to-a")));
    const QByteArray name = QFileInfo(program_).fileName().toUtf8();

    // Every spelling of data folder a, and one process on folder b.
    const QList<QStringList> on_a = {
        {"-c", "conf", "-d", a, "-w", "wt"},
        {"-d" + a},
        {"--nimbdir=" + a},
        {"--nimbdir", a},
        {"-c", "conf", "-d", "a"},
        {"-d", tmp_.filePath("x/../a")},
        {"-d", tmp_.filePath("link-to-a")},
    };
    QList<QProcess *> victims;
    for (const QStringList &args : on_a)
        victims << startProgram(args, tmp_.path());
    QProcess *other = startProgram({"-c", "conf", "-d", b, "-w", "wt"}, tmp_.path());
    for (QProcess *p : victims)
        QCOMPARE(p->state(), QProcess::Running);

    QCOMPARE(count_process(name.constData()), on_a.size() + 1);
    QCOMPARE(count_process("amb-no-such-program-name"), 0);

    shutdown_process_in_data_dir(name.constData(), a.toUtf8().constData());
    for (QProcess *p : victims) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);
    }
    QCOMPARE(other->state(), QProcess::Running);
    QCOMPARE(count_process(name.constData()), 1);

    // The plain form stops every other process of the name, never the caller.
    QProcess *stopper = startProgram({"--stop-own-name"}, tmp_.path());
    QVERIFY(stopper->waitForFinished(60000));
    QCOMPARE(stopper->exitStatus(), QProcess::NormalExit);
    QCOMPARE(stopper->exitCode(), 0);
    QCOMPARE(stopper->readAllStandardOutput(), QByteArray("2\n"));
    QVERIFY(other->waitForFinished(60000));
    QCOMPARE(other->exitStatus(), QProcess::CrashExit);
}

void DesktopGlueTest::autostartOnAndOff()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp_.filePath("config")));
    const QString entry = tmp_.filePath("config/autostart/amberstrand-client.desktop");
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(get_nimbrel_auto_start(), 0);
        QCOMPARE(set_nimbrel_auto_start(true), 1);
        QCOMPARE(set_nimbrel_auto_start(true), 1);
        QCOMPARE(get_nimbrel_auto_start(), 1);
        QFile f(entry);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.contains("\nName=Nimbrel Client\n"));
        // The program's icon as the build installs it into the icon theme.
        QVERIFY(text.contains("\nIcon=amberstrand\n"));
        QVERIFY(
            text.contains("\nExec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\"\n"));
        QCOMPARE(QDir(tmp_.filePath("config/autostart")).entryList(QDir::Files).size(), 1);
        QCOMPARE(set_nimbrel_auto_start(false), 0);
        QVERIFY(!QFileInfo::exists(entry));
        QCOMPARE(set_nimbrel_auto_start(false), 0);
    }

    // An entry that is hidden, or that starts another program, is not ours:
    // it reads as off, and turning off leaves the other program's entry.
    auto write = [&](const QByteArray &text) {
        QFile f(entry);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    write("[Desktop Entry]\nExec=\"" + QCoreApplication::applicationFilePath().toUtf8() +
          "\"\nHidden=true\n");
    QCOMPARE(get_nimbrel_auto_start(), 0);
    write("[Desktop Entry]\nExec=/usr/bin/other\n");
    QCOMPARE(get_nimbrel_auto_start(), 0);
    utils::mac::set_auto_start(false);
    QVERIFY(QFileInfo::exists(entry));
}

void DesktopGlueTest::systemCaCertificates()
{
    const std::vector<QByteArray> certs = utils::mac::getSystemCaCertificates();
    QVERIFY(!certs.empty());
    for (const QByteArray &der : certs) {
        const QSslCertificate cert(der, QSsl::Der);
        QVERIFY(!cert.isNull());
        QVERIFY(cert.expiryDate() > QDateTime::currentDateTimeUtc());
    }
    QVERIFY(!expired(certs.front()));
    QVERIFY(!expired(makeCertificate(1)));
    QVERIFY(expired(makeCertificate(-1)));
    QVERIFY(expired(QByteArray("not a certificate")));
}

void DesktopGlueTest::openRevealClipboardWindow()
{
    // Opening a file goes to its default program, revealing it (here without
    // a file manager on the bus, and from another thread) to its folder.
    UrlCatcher catcher({"file"});
    const QString file = tmp_.filePath("a/doc.txt");
    QVERIFY(openInNativeExtension(file));
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(file)});
    bool shown = false;
    std::thread worker([&] { shown = showInGraphicalShell(file); });
    worker.join();
    QVERIFY(shown);
    QTRY_COMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls.last(), QUrl::fromLocalFile(tmp_.filePath("a")));

    utils::mac::copyTextToPasteboard("copied link");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("copied link"));

    QWidget window;
    utils::mac::orderFrontRegardless(window.winId(), true);
    QTRY_VERIFY(window.isVisible());
    // Brought forward and closed by the user before it came forward: it
    // stays closed (a later timer fires after the deferred step).
    QWidget closed;
    closed.show();
    utils::mac::orderFrontRegardless(closed.winId(), false);
    closed.close();
    bool later = false;
    QTimer::singleShot(200, &closed, [&later] { later = true; });
    QTRY_VERIFY(later);
    QVERIFY(!closed.isVisible());
    QCOMPARE(set_nimbrel_dock_icon_style(true), 0);
    QCOMPARE(utils::mac::mainBundlePath(), QCoreApplication::applicationDirPath());
}

QTEST_MAIN(DesktopGlueTest)
#include "test_desktop_glue.moc"
