// The client's command line, its file-open events and the folder helpers of
// the uninstall.
#include "api-test-support.h"
#include "client-test-support.h"

#include "application.h"
#include "command-line.h"
#include "configurator.h"
#include "data-dir-helpers.h"
#include "open-local-helper.h"

#include <QCommandLineParser>
#include <QFileOpenEvent>
#include <QProcess>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A chain of `levels` folders named `name` below `root` with a file at the
// bottom, made through descriptors: its deep end lies past the longest path
// the system takes, as a library's deep folders may.
bool makeDeepChain(const QString &root, const QByteArray &name, int levels)
{
    int fd = ::open(QFile::encodeName(root).constData(), O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; fd >= 0 && i < levels; ++i) {
        const int next = ::mkdirat(fd, name.constData(), 0755) == 0
                             ? ::openat(fd, name.constData(), O_DIRECTORY | O_CLOEXEC)
                             : -1;
        ::close(fd);
        fd = next;
    }
    if (fd < 0)
        return false;
    const int file = ::openat(fd, "bottom.txt", O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ::close(fd);
    return file >= 0 && ::close(file) == 0;
}

// Removes `name` in the folder `dir_fd` with everything below it, through
// descriptors, at any depth.
void removeThroughDescriptors(int dir_fd, const char *name)
{
    const int fd = ::openat(dir_fd, name, O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        ::unlinkat(dir_fd, name, 0);
        return;
    }
    DIR *dir = ::fdopendir(fd);
    QList<QByteArray> names;
    while (struct dirent *e = ::readdir(dir)) {
        if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
            names << e->d_name;
    }
    for (const QByteArray &n : std::as_const(names))
        removeThroughDescriptors(::dirfd(dir), n.constData());
    ::closedir(dir);
    ::unlinkat(dir_fd, name, AT_REMOVEDIR);
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void optionsMoveFoldersBeforeTheApplet();
    void oneShotActions_data();
    void oneShotActions();
    void secondCopyWarnsThroughTheAnswerHook();
    void fileOpenEvents();
    void deleteDirRecursively();
    void findFoldersForUninstall();
};

void CommandLineTest::optionsMoveFoldersBeforeTheApplet()
{
    // Preconfigured: looking for a running copy sets the folders up first.
    TestHome home(kPreconfigure);
    const QString conf = home.path("other-conf");
    const QString data = home.path("other-data");
    qunsetenv("LOG_STDOUT");
    QCommandLineParser parser;
    parseCommandLineOptions(&parser, {"amberstrand-client", "-c", conf, "--data-dir", data, "-l",
                                      "-f", "amberstrand://openfile?repo_id=x"});
    QCOMPARE(qEnvironmentVariable("DOVEL_CONF_DIR"), conf);
    QCOMPARE(qEnvironmentVariable("NIMBREL_DATA_DIR"), data);
    QVERIFY(qEnvironmentVariableIsSet("LOG_STDOUT"));
    QVERIFY(qEnvironmentVariableIsEmpty("LOG_STDOUT"));

    // The configurator takes the folder that -c named.
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    QCOMPARE(applet->configurator()->dovelDir(), conf);

    // -f with no running copy keeps the link for later and returns.
    runCommandLineActions(parser);
    QCOMPARE(OpenLocalHelper::instance()->pendingLink(),
             QString("amberstrand://openfile?repo_id=x"));
}

void CommandLineTest::oneShotActions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString no_client = "failed to connect to applet rpc server\n";
    // With no copy running each action reports once; only the first chosen one runs.
    // (-X waits for its prompt: test_uninstall_dialog runs it in process.)
    QTest::newRow("stop and ping") << QStringList{"-K", "-P"} << 0 << no_client << "";
    QTest::newRow("ping") << QStringList{"--ping"} << 0 << no_client << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << ""
                                    << "Unknown option 'bogus'.";
}

void CommandLineTest::oneShotActions()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    TestHome home(kPreconfigure);
    QProcess client;
    client.start(testClientProgram(home), args);
    QVERIFY(client.waitForFinished(60000));
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    const QString stderr_text = QString::fromUtf8(client.readAllStandardError());
    QVERIFY2(stderr_text.contains(err), qPrintable(stderr_text));
    // Standard output holds the action's report and nothing else: the
    // language chosen at start goes to the client's log.
    QCOMPARE(QString::fromUtf8(client.readAllStandardOutput()), out);
    QCOMPARE(client.exitCode(), status);
}

void CommandLineTest::secondCopyWarnsThroughTheAnswerHook()
{
    // Another copy was counted but its service does not answer: the box,
    // answered by the hook, and status -1.
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    QCOMPARE(handOverToRunningInstance(), -1);
    QCOMPARE(boxes.texts, QStringList{"Amberstrand Client is already running"});
    QCOMPARE(boxes.titles, QStringList{"Amberstrand"});
}

void CommandLineTest::fileOpenEvents()
{
    OpenLocalHelper *helper = OpenLocalHelper::instance();
    helper->setPendingLink("");
    QFileOpenEvent other(QUrl("https://example.org/a"));
    QCoreApplication::sendEvent(qApp, &other);
    QCOMPARE(helper->pendingLink(), QString(""));

    // Before start-up has passed the daemon step, a link is only kept; a
    // second one replaces it.
    QFileOpenEvent first(QUrl("amberstrand://openfile?repo_id=1&path=/a b"));
    QVERIFY(QCoreApplication::sendEvent(qApp, &first));
    QCOMPARE(helper->pendingLink(), QString("amberstrand://openfile?repo_id=1&path=/a%20b"));
    QFileOpenEvent second(QUrl("amberstrand://openfile?repo_id=2&path=/c"));
    QVERIFY(QCoreApplication::sendEvent(qApp, &second));
    QCOMPARE(helper->pendingLink(), QString("amberstrand://openfile?repo_id=2&path=/c"));
    // The scheme is compared exactly as Qt reports it.
    QFileOpenEvent upper(QUrl("AMBERSTRAND2://openfile"));
    QCoreApplication::sendEvent(qApp, &upper);
    QCOMPARE(helper->pendingLink(), QString("amberstrand://openfile?repo_id=2&path=/c"));
}

void CommandLineTest::deleteDirRecursively()
{
    TestHome home;
    home.writeFile("tree/a/b/file", "x");
    home.writeFile("tree/top", "y");
    home.writeFile("outside/keep", "z");
    QVERIFY(::symlink(qPrintable(home.path("outside")), qPrintable(home.path("tree/a/link"))) == 0);
    QVERIFY(::symlink("/nonexistent", qPrintable(home.path("tree/dangling"))) == 0);

    QCOMPARE(delete_dir_recursively(home.path("tree")), 0);
    QVERIFY(!QFileInfo::exists(home.path("tree")));
    QCOMPARE(TestHome::readFile(home.path("outside/keep")), QByteArray("z"));
    QCOMPARE(delete_dir_recursively(home.path("tree")), -1);

    // What cannot go fails the whole, and each entry that stayed is named;
    // the rest goes.
    home.writeFile("deep/plain.txt", "p");
    const QByteArray name(200, 'd');
    QVERIFY(makeDeepChain(home.path("deep"), name, 25));
    MessageLog log;
    QCOMPARE(delete_dir_recursively(home.path("deep")), -1);
    QVERIFY(!QFileInfo::exists(home.path("deep/plain.txt")));
    QVERIFY(QFileInfo::exists(home.path("deep/" + name)));
    QVERIFY(log.countStartingWith("failed to remove dir " + home.path("deep/" + name) + ":") == 1);
    QCOMPARE(log.count("removing folder " + home.path("deep") + " left the entries above behind"),
             1);
    removeThroughDescriptors(AT_FDCWD, QFile::encodeName(home.path("deep")).constData());
    QVERIFY(!QFileInfo::exists(home.path("deep")));
}

void CommandLineTest::findFoldersForUninstall()
{
    TestHome home;
    QString dir;
    QCOMPARE(get_dovel_dir(&dir), -1);
    QVERIFY(dir.isEmpty());
    QDir().mkpath(home.dovelDir());
    QCOMPARE(get_dovel_dir(&dir), 0);
    QCOMPARE(dir, home.dovelDir());

    QString data;
    QCOMPARE(get_nimbrel_data_dir(dir, &data), -1);
    QDir().mkpath(home.path("data"));
    home.writeFile(".dovel/amberstrand.ini", home.path("data").toUtf8());
    QCOMPARE(get_nimbrel_data_dir(dir, &data), -1); // no "repo.db" there
    home.writeFile("data/repo.db", "");
    QCOMPARE(get_nimbrel_data_dir(dir, &data), 0);
    QCOMPARE(data, home.path("data"));
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    CommandLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_command_line.moc"
