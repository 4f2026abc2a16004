// Start-up of the application object: folders, first-run choice, client id,
// fatal errors and the shared message boxes.
#include "client-test-support.h"

#include "configurator.h"
#include "desktop-glue.h"
#include "dialogs/init-nimbrel-dialog.h"
#include "dialogs/settings-dialog.h"
#include "nimbrel-applet.h"
#include "open-local-helper.h"
#include "server-status-service.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSslCertificate>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{

// A folder below `home` whose path is `length` characters long, made of
// components a file system takes (the whole path stays below the system's
// limit, so the folder itself can be made).
QString deepFolder(const TestHome &home, int length)
{
    // The path is only computed here, and nothing is created. Callers decide whether the folder
    // exists.
    QString path = home.path("deep");
    // Each pass adds a slash and at most 200 letters, and the -1 leaves room for that slash. From
    // a 30-character start, a length of 4060 takes 20 passes of 201 characters to reach 4050, then
    // a slash and 9 letters. If just one character is missing, the result ends in a slash.
    while (path.size() < length)
        path += "/" + QString(qMin(200, length - int(path.size()) - 1), 'd');
    return path;
}

// Runs `fn` with every file write of this process limited to 0 bytes (a full
// disk: writes fail with EFBIG instead of raising SIGXFSZ).
template <typename Fn> void withFullDisk(Fn fn)
{
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    // Copying the saved limits keeps the hard limit. Only the soft one drops to 0, so the process
    // may raise it again afterwards without privileges.
    struct rlimit none = saved;
    none.rlim_cur = 0;
    // The signal has to be ignored before the limit drops, since its default action ends the
    // process at the first write.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    // `fn` has to return normally, because an exception would skip both restoring steps and leave
    // the whole process unable to write files. The limit covers file contents only, so folders can
    // still be made meanwhile.
    fn();
    // Undone in reverse order, so that no write meets the zero limit with the old signal handler
    // back in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
}

} // namespace

// Qt Test runs each private slot as a case, and a slot ending in _data supplies the rows for its
// namesake. There is no shared fixture: cases keep their state in locals. BoxAnswers is declared
// before the TestApplet that is given its address, so it is destroyed after it.
class AppletTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstStartMakesFoldersAndId();
    void idFile_data();
    void idFile();
    void iniNamingMissingFolderChoosesAgain();
    void worktreeFromDataFolder();
    void dataDirVariableDecidesAfterFirstChoice();
    void firstRunDialog();
    void tooDeepFolderIsRefused();
    void unwritableIniEndsTheClient();
    void messageBoxes();
    void inputDialogThroughTheHook();
    void fatalErrorShowsOneBox();
    void settingsAndSingletonsFreshPerCase();
    void reportAfterTheAppletEnded();
};

void AppletTest::firstStartMakesFoldersAndId()
{
    // The preconfigured folder is only the parent. The worktree becomes ~/sync/Amberstrand, and
    // the data folder lies inside that. The block size is deliberately not a number, for the raw
    // string read further down.
    TestHome home("PreconfigureDirectory=~/sync\nPreconfigureBlockSize=abc\n");
    const QString brand = home.path("sync/Amberstrand");
    const QString data = brand + "/.amberstrand-data";
    // Declared outside the blocks, as is `home`, so that the second start can be compared with the
    // first after the first applet is destroyed.
    QString id;
    {
        BoxAnswers boxes;
        TestApplet applet(&boxes);
        applet->start();
        QVERIFY(boxes.texts.isEmpty());
        auto *cfg = applet->configurator();
        QVERIFY(cfg->isFirstUse());
        QCOMPARE(cfg->dovelDir(), home.dovelDir());
        QCOMPARE(cfg->nimbrelDir(), data);
        QCOMPARE(cfg->worktreeDir(), brand);

        // Folders that will hold secrets are private; the user's are not.
        QCOMPARE(modeOf(home.dovelDir()), 0700u);
        QCOMPARE(modeOf(data), 0700u);
        // True when group or others have at least one read or execute bit: 0755 & 0055 gives 0055,
        // while 0700 & 0055 gives 0.
        QVERIFY(modeOf(brand) & 0055);
        // The ini has no keys or sections. Its entire content is the path of the data folder,
        // without a final line feed.
        QCOMPARE(TestHome::readFile(home.dovelDir() + "/amberstrand.ini"), data.toUtf8());
        QCOMPARE(modeOf(home.dovelDir() + "/amberstrand.ini"), 0600u);

        id = QString::fromUtf8(TestHome::readFile(data + "/id"));
        QVERIFY2(QRegularExpression("^[0-9a-f]{40}$").match(id).hasMatch(), qPrintable(id));
        QCOMPARE(modeOf(data + "/id"), 0600u);
        QCOMPARE(applet->getUniqueClientId(), id);
        // The system's unexpired CAs, for the daemon, each once.
        const QList<QSslCertificate> bundle =
            QSslCertificate::fromPath(data + "/ca-bundle.pem", QSsl::Pem);
        QVERIFY(!bundle.isEmpty());
        QSet<QByteArray> in_bundle;
        for (const QSslCertificate &cert : bundle)
            in_bundle.insert(cert.toDer());
        // A set drops duplicates, so equal sizes mean that no certificate is in the bundle twice.
        QCOMPARE(in_bundle.size(), bundle.size());
        QSet<QByteArray> system;
        for (const QByteArray &der : utils::mac::getSystemCaCertificates())
            system.insert(der);
        // Comparing sets of DER bytes ignores order and PEM formatting, yet fails on a missing
        // certificate as well as on an extra one.
        QCOMPARE(in_bundle, system);
        QCOMPARE(modeOf(data + "/ca-bundle.pem"), 0600u);
        QCOMPARE(applet->readPreconfigureExpandedString("PreconfigureBlockSize"), QString("abc"));
        // The second argument is the fallback for a key that is not there.
        QCOMPARE(applet->readPreconfigureEntry("Missing", 7).toInt(), 7);

        // The value is the exit status of the event loop: 0 for a normal end, and 1 in the cases
        // where start-up failed.
        QCOMPARE(runEventLoopOnce(), 0);
        QVERIFY(applet->closingDown());
    }
    {
        // The next start finds everything in place.
        BoxAnswers boxes;
        TestApplet applet(&boxes);
        applet->start();
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(!applet->configurator()->isFirstUse());
        QCOMPARE(applet->configurator()->nimbrelDir(), data);
        QCOMPARE(applet->configurator()->worktreeDir(), brand);
        QCOMPARE(applet->getUniqueClientId(), id);
        QCOMPARE(runEventLoopOnce(), 0);
    }
}

void AppletTest::idFile_data()
{
    // In the first two columns a null array means that the file is not written at all, while an
    // empty one means a file of 0 bytes. An empty "box" marks a row whose start-up succeeds.
    QTest::addColumn<QByteArray>("idFile");
    QTest::addColumn<QByteArray>("dovelConf");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("id");
    // One character short of the 40 that an id needs.
    const QByteArray id39(39, 'a');
    // A rejected id is kept: later calls return it.
    QTest::newRow("39 characters") << id39 << QByteArray() << "failed to read %1" << QString(id39);
    // QByteArray("") is empty but not null, so this row does write a file, unlike the rows that
    // pass QByteArray().
    QTest::newRow("empty file") << QByteArray("") << QByteArray() << "incorrect client id"
                                << "";
    // The file holds 41 bytes, and the id comes back without the line feed.
    QTest::newRow("40 with line feed") << QByteArray(40, 'b') + "\n"
                                       << QByteArray() << "" << QString(40, 'b');
    // 40 hexadecimal digits in mixed case. An adopted id is returned unchanged, although the ids
    // that the client makes itself are lower case.
    const QString other_id = "0123456789abcdefABCDEF0123456789abcdef01";
    QTest::newRow("adopted from dovel.conf")
        << QByteArray() << "[General]\nID=" + other_id.toUtf8() + "\n"
        << "" << other_id;
    // Only an id of the client's own form is adopted; else a new one is made
    // ("new" stands for a fresh id of 40 hexadecimal digits).
    QTest::newRow("7 characters in dovel.conf")
        << QByteArray() << QByteArray("[General]\nID=0123abc\n") << ""
        << "new";
    // The length is right, so only the check of the digits can reject this one: "g" is the first
    // letter past the hexadecimal range.
    QTest::newRow("40 characters, not hexadecimal")
        << QByteArray() << "ID=" + QByteArray(40, 'g') + "\n"
        << ""
        << "new";
}

void AppletTest::idFile()
{
    QFETCH(QByteArray, idFile);
    QFETCH(QByteArray, dovelConf);
    QFETCH(QString, box);
    QFETCH(QString, id);

    TestHome home("PreconfigureDirectory=" + QFile::encodeName(QDir::tempPath()) + "\n");
    const QString data = home.path("data");
    QDir().mkpath(data);
    // The ini already names an existing data folder, so start-up gets past the choice of a folder
    // and reaches the id, which is what the rows vary.
    home.writeFile(".dovel/amberstrand.ini", data.toUtf8());
    // This has to test for null, not for empty, or the "empty file" row would run without a file.
    if (!idFile.isNull())
        home.writeFile("data/id", idFile);
    if (!dovelConf.isNull())
        home.writeFile(".dovel/dovel.conf", dovelConf);

    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->start();
    if (id == "new") {
        // A fresh id can't be known in advance, so once its form is checked it replaces the
        // placeholder, and the checks below then compare real values.
        id = applet->getUniqueClientId();
        QVERIFY2(QRegularExpression("^[0-9a-f]{40}$").match(id).hasMatch(), qPrintable(id));
    }
    // This is a further call after start-up. In the failing rows it also shows that asking again
    // opens no second box, since the list of boxes is compared afterwards.
    QCOMPARE(applet->getUniqueClientId(), id);
    if (box.isEmpty()) {
        QVERIFY(boxes.texts.isEmpty());
        // Trimmed because the file may still end in the line feed that its row wrote.
        QCOMPARE(QString::fromUtf8(TestHome::readFile(data + "/id")).trimmed(), id);
        QVERIFY(QFileInfo::exists(data + "/ca-bundle.pem"));
        QCOMPARE(runEventLoopOnce(), 0);
        // The next start reads the same id back.
        BoxAnswers next_boxes;
        TestApplet next(&next_boxes);
        next->start();
        QCOMPARE(next->getUniqueClientId(), id);
        QVERIFY(next_boxes.texts.isEmpty());
        QCOMPARE(runEventLoopOnce(), 0);
    } else {
        // One box, start-up stops there, and the client ends with status 1.
        QCOMPARE(boxes.texts, QStringList{box.contains("%1") ? box.arg(data + "/id") : box});
        QCOMPARE(boxes.titles, QStringList{"Amberstrand"});
        // The bundle is made after the id is read, so its absence shows that start-up went no
        // further.
        QVERIFY(!QFileInfo::exists(data + "/ca-bundle.pem"));
        QCOMPARE(runEventLoopOnce(), 1);
    }
}

void AppletTest::iniNamingMissingFolderChoosesAgain()
{
    TestHome home("PreconfigureDirectory=~/new\n");
    // Neither "gone" nor the data folder below it was made, so the ini points nowhere.
    home.writeFile(".dovel/amberstrand.ini", home.path("gone/.amberstrand-data").toUtf8());
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    // checkInit() settles the folders without the rest of start-up, so no id or daemon is
    // involved.
    applet->configurator()->checkInit();
    const QString data = home.path("new/Amberstrand/.amberstrand-data");
    QCOMPARE(applet->configurator()->nimbrelDir(), data);
    // An ini whose folder is missing counts as no choice at all, so this is a first use again, and
    // the ini is overwritten with the new path.
    QVERIFY(applet->configurator()->isFirstUse());
    QCOMPARE(TestHome::readFile(home.dovelDir() + "/amberstrand.ini"), data.toUtf8());
}

void AppletTest::worktreeFromDataFolder()
{
    TestHome home;
    const QString data = home.path("top/.amberstrand-data");
    QDir().mkpath(data);
    home.writeFile(".dovel/amberstrand.ini", data.toUtf8());
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    Configurator *cfg = applet->configurator();
    cfg->checkInit();
    QCOMPARE(cfg->nimbrelDir(), data);
    // The worktree is not stored anywhere. It is derived from the place of the data folder, here
    // its parent.
    QCOMPARE(cfg->worktreeDir(), home.path("top"));
    QVERIFY(!cfg->isFirstUse());

    // An older layout kept the libraries in "nimbrel" beside the data folder.
    QDir().mkpath(home.path("top/nimbrel"));
    // A second call works the folders out afresh, so the folder made in between changes the
    // result.
    cfg->checkInit();
    QCOMPARE(cfg->worktreeDir(), home.path("top/nimbrel"));
    QVERIFY(boxes.texts.isEmpty());
}

void AppletTest::dataDirVariableDecidesAfterFirstChoice()
{
    TestHome home("PreconfigureDirectory=~/pre\n");
    const QString env_dir = home.path("elsewhere");
    QDir().mkpath(env_dir);
    qputenv("NIMBREL_DATA_DIR", QFile::encodeName(env_dir));
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    Configurator *cfg = applet->configurator();
    cfg->checkInit();
    const QString chosen = home.path("pre/Amberstrand/.amberstrand-data");
    // With no ini yet, the first call makes the normal choice and records it, even though the
    // variable is already set.
    QCOMPARE(TestHome::readFile(home.dovelDir() + "/amberstrand.ini"), chosen.toUtf8());
    QCOMPARE(cfg->nimbrelDir(), chosen);
    // Now that the ini exists, the variable overrides the folder it names. The worktree follows
    // from the parent of the new folder, which is the home itself.
    cfg->checkInit();
    QCOMPARE(cfg->nimbrelDir(), env_dir);
    QCOMPARE(cfg->worktreeDir(), home.path(""));
}

void AppletTest::firstRunDialog()
{
    TestHome home; // no ~/.nimbrelrc: the user chooses
    QDir().mkpath(home.path("pick"));
    BoxAnswers boxes;
    // "OK" closes the warning about the missing folder, and "No" declines to quit. The dialog
    // itself is driven by the function below.
    boxes.answers = {"OK", "No"};
    boxes.dialogs = [&](QDialog *dialog) {
        auto *d = qobject_cast<InitNimbrelDialog *>(dialog);
        if (!d)
            return;
        // The widgets are found by object name. Renaming one in the dialog makes findChild()
        // return null, and the test would crash on it.
        auto *location = d->findChild<QLineEdit *>("mDirectory");
        location->setText(home.path("missing"));
        d->findChild<QPushButton *>("mOkBtn")->click();     // warning, stays
        d->findChild<QPushButton *>("mCancelBtn")->click(); // "No": stays
        location->setText(home.path("pick"));
        d->findChild<QPushButton *>("mOkBtn")->click();
    };
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();

    // The dialog comes first because the two boxes open from clicks made while it is being
    // handled.
    QCOMPARE(boxes.texts, (QStringList{"Amberstrand Initialization",
                                       "The folder " + home.path("missing") + " does not exist",
                                       "Initialization is not finished. Really quit?"}));
    const QString data = home.path("pick/Amberstrand/.amberstrand-data");
    Configurator *cfg = applet->configurator();
    QVERIFY(cfg->isFirstUse());
    QCOMPARE(cfg->nimbrelDir(), data);
    QCOMPARE(cfg->worktreeDir(), home.path("pick/Amberstrand"));
    QCOMPARE(modeOf(data), 0700u);
    QCOMPARE(TestHome::readFile(home.dovelDir() + "/amberstrand.ini"), data.toUtf8());
}

void AppletTest::tooDeepFolderIsRefused()
{
    // Deep enough that the sockets' paths pass the system's path limit, while
    // the folder itself can still be made.
    const int kDepth = 4060;
    const QString refusal = "The path of the folder %1 is too long to hold the data of "
                            "Amberstrand. Please choose a folder with a shorter path.";
    {
        // The first-run dialog refuses it and stays open for another choice.
        TestHome home;
        const QString deep = deepFolder(home, kDepth);
        QVERIFY(QDir().mkpath(deep));
        QDir().mkpath(home.path("pick"));
        BoxAnswers boxes;
        boxes.dialogs = [&](QDialog *dialog) {
            auto *d = qobject_cast<InitNimbrelDialog *>(dialog);
            if (!d)
                return;
            d->findChild<QLineEdit *>("mDirectory")->setText(deep);
            d->findChild<QPushButton *>("mOkBtn")->click();
            // This has to be checked while the dialog is open, since the accepted choice below
            // writes the ini.
            QVERIFY(!QFileInfo::exists(home.dovelDir() + "/amberstrand.ini"));
            QVERIFY(!QFileInfo::exists(deep + "/Amberstrand"));
            d->findChild<QLineEdit *>("mDirectory")->setText(home.path("pick"));
            d->findChild<QPushButton *>("mOkBtn")->click();
        };
        TestApplet applet(&boxes);
        applet->configurator()->checkInit();
        QCOMPARE(boxes.texts, (QStringList{"Amberstrand Initialization", refusal.arg(deep)}));
        QCOMPARE(applet->configurator()->nimbrelDir(),
                 home.path("pick/Amberstrand/.amberstrand-data"));
    }
    {
        // A preconfigured one ends the client with the message; nothing is
        // made or written.
        TestHome home;
        const QString deep = deepFolder(home, kDepth);
        // Written by hand because the path depends on where the home is, which is known only once
        // `home` exists.
        home.writeFile(".nimbrelrc",
                       "[preconfigure]\nPreconfigureDirectory=" + QFile::encodeName(deep) + "\n");
        BoxAnswers boxes;
        TestApplet applet(&boxes);
        applet->start();
        QCOMPARE(boxes.texts, QStringList{refusal.arg(deep)});
        QCOMPARE(applet->daemonManager()->state(), DaemonManager::DAEMON_INIT);
        QCOMPARE(runEventLoopOnce(), 1);
        QVERIFY(!QFileInfo::exists(home.dovelDir() + "/amberstrand.ini"));
        // This time the deep folder was not made beforehand. Looking for its topmost part is
        // enough, since no deeper part can exist without it.
        QVERIFY(!QFileInfo::exists(home.path("deep")));
    }
}

void AppletTest::unwritableIniEndsTheClient()
{
    TestHome home(kPreconfigure);
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    // Only start() runs under the limit, so the checks below work with normal file access.
    withFullDisk([&] { applet->start(); });
    const QString ini = home.dovelDir() + "/amberstrand.ini";
    QCOMPARE(boxes.texts, QStringList{"failed to write " + ini});
    QCOMPARE(applet->daemonManager()->state(), DaemonManager::DAEMON_INIT);
    QCOMPARE(runEventLoopOnce(), 1);
    // Start-up stopped there: no id, no bundle, no daemon, all of which would
    // have gone to the working folder.
    QVERIFY(!QFileInfo::exists(ini));
    QCOMPARE(applet->configurator()->nimbrelDir(), QString());
    // A relative name, resolved against the working folder, so a stray file called "id" where the
    // tests run would fail this check.
    QVERIFY(!QFileInfo::exists("id"));
    QVERIFY(!QFileInfo::exists("ca-bundle.pem"));
}

void AppletTest::messageBoxes()
{
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    NimbrelApplet *a = &applet.applet;
    // `run` turns every result into an int, so that boxes returning yes or no and those returning
    // a QMessageBox button fit one table.
    struct Case {
        QString click;
        std::function<int()> run;
        int want;
    };
    const QList<Case> cases = {
        {"Yes", [a] { return int(a->yesOrNoBox("q")); }, 1},
        {"No", [a] { return int(a->yesOrNoBox("q")); }, 0},
        {"Yes", [a] { return int(a->yesOrCancelBox("q", nullptr, false)); }, 1},
        {"Cancel", [a] { return int(a->yesOrCancelBox("q", nullptr, true)); }, 0},
        {"No", [a] { return int(a->yesNoCancelBox("q", nullptr, QMessageBox::Yes)); },
         int(QMessageBox::No)},
        {"Cancel", [a] { return int(a->yesNoCancelBox("q", nullptr, QMessageBox::Yes)); },
         int(QMessageBox::Cancel)},
        {"Yes", [a] { return int(a->detailedYesOrNoBox("q", "details", nullptr)); }, 1},
        {"No", [a] { return int(a->detailedYesOrNoBox("q", "details", nullptr)); }, 0},
        {"Yes", [a] { return int(a->deletingConfirmationBox("q", "i")); }, 1},
        {"Settings", [a] { return int(a->deletingConfirmationBox("q", "i")); }, 0},
    };
    for (const Case &c : cases) {
        // The list is replaced rather than extended, so an answer left over from one case can't
        // reach the next.
        boxes.answers = {c.click};
        QCOMPARE(c.run(), c.want);
    }
    // As many titles as cases means that each call opened one box under the program's name.
    QCOMPARE(boxes.titles.count("Amberstrand"), cases.size());
    // "Settings" opens the preferences.
    QVERIFY(a->settingsDialog()->isVisible());
    a->settingsDialog()->hide();

    // Default buttons follow the arguments.
    QStringList defaults;
    // This handler records the default button and then clicks the first button merely to close the
    // box. The return values of the four calls below don't matter.
    setModalAnswerer([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        defaults << (box->defaultButton() ? box->defaultButton()->text() : "-");
        box->buttons().first()->click();
    });
    a->yesOrNoBox("q", nullptr, false);
    a->yesOrCancelBox("q", nullptr, false);
    a->yesNoCancelBox("q", nullptr, QMessageBox::No);
    a->deletingConfirmationBox("q", "i");
    // The first three follow the argument passed. The deletion box takes none and defaults to
    // "No", so pressing Enter by accident deletes nothing.
    QCOMPARE(defaults, (QStringList{"No", "Cancel", "No", "No"}));
}

void AppletTest::inputDialogThroughTheHook()
{
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    bool ok = false;
    // A single answer for two calls: the first uses it up, and the second finds the list empty.
    boxes.answers = {"typed"};
    QCOMPARE(applet->getText(nullptr, "Title", "Name:", QLineEdit::Normal, "x", &ok),
             QString("typed"));
    QVERIFY(ok);
    // No answer: the dialog is rejected.
    QCOMPARE(applet->getText(nullptr, "Title", "Again:", QLineEdit::Normal, "x", &ok), QString());
    // A rejected dialog gives an empty string, not the initial "x", so `ok` is what tells a
    // cancelled input from an empty one.
    QVERIFY(!ok);
    QCOMPARE(boxes.texts, (QStringList{"Name:", "Again:"}));
    QCOMPARE(boxes.titles, (QStringList{"Title", "Title"}));
}

void AppletTest::fatalErrorShowsOneBox()
{
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->errorAndExit("first");
    // Only the first fatal error gets a box. The later calls return without showing anything or
    // changing the exit status.
    applet->errorAndExit("second");
    applet->restartApp(); // a fatal exit is under way: no restart
    QCOMPARE(boxes.texts, QStringList{"first"});
    // Already true before the event loop has run, so other code can tell at once that the client
    // is ending.
    QVERIFY(applet->closingDown());
    QCOMPARE(runEventLoopOnce(), 1);
}

void AppletTest::settingsAndSingletonsFreshPerCase()
{
    QString first_file;
    {
        TestHome home;
        QSettings settings;
        settings.setValue("key", "first case");
        // Forces the value onto disk, so that the second block would find it if both cases shared
        // a settings file.
        settings.sync();
        first_file = settings.fileName();
        QVERIFY2(first_file.startsWith(home.path()), qPrintable(first_file));
        // State kept in a singleton rather than a file, to show that the services are renewed
        // along with the home.
        OpenLocalHelper::instance()->setPendingLink("amberstrand://first");
    }
    {
        // The next case sees nothing of the first one's settings or services.
        TestHome home;
        QSettings settings;
        QVERIFY2(settings.fileName().startsWith(home.path()), qPrintable(settings.fileName()));
        QVERIFY(!settings.contains("key"));
        QCOMPARE(OpenLocalHelper::instance()->pendingLink(), QString());
    }
    // The file went away with the home of the first block.
    QVERIFY(!QFileInfo::exists(first_file));
}

void AppletTest::reportAfterTheAppletEnded()
{
    // The program's application object ends before the application, whose
    // network objects then abort the requests still in flight; their
    // reports find no application object rather than a destroyed one.
    TestHome home(kPreconfigure);
    // Made directly rather than through TestApplet, because the case has to destroy the applet
    // itself while the Qt application goes on.
    auto *applet = new NimbrelApplet;
    nimbApplet = applet;
    delete applet;
    // The destructor clears the global pointer, which is what lets later code notice that the
    // applet is gone.
    QVERIFY(nimbApplet == nullptr);
    // No check follows: the case passes if this call returns without touching the deleted applet.
    ServerStatusService::instance()->updateOnFailedRequest(QUrl("http://127.0.0.1:1/"));
}

// Supplies main() with the Qt application object that the cases run under. The moc file is
// included below because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_MAIN(AppletTest)
#include "test_applet.moc"
