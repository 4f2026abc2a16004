// Start-up of the application object: folders, first-run choice, client id,
// fatal errors and the shared message boxes.
#include "client-test-support.h"

#include "configurator.h"
#include "desktop-glue.h"
#include "dialogs/init-nimbrel-dialog.h"
#include "dialogs/pending-dialogs.h"
#include "nimbrel-applet.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

namespace
{

unsigned modeOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) < 0)
        return 01000;
    return st.st_mode & 0777;
}

// Finds the visible first-run dialog.
InitNimbrelDialog *openDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<InitNimbrelDialog *>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

} // namespace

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
    void messageBoxes();
    void fatalErrorShowsOneBox();
};

void AppletTest::firstStartMakesFoldersAndId()
{
    TestHome home("PreconfigureDirectory=~/sync\nPreconfigureBlockSize=abc\n");
    const QString brand = home.path("sync/Amberstrand");
    const QString data = brand + "/.amberstrand-data";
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
        QVERIFY(modeOf(brand) & 0055);
        QCOMPARE(TestHome::readFile(home.dovelDir() + "/amberstrand.ini"), data.toUtf8());
        QCOMPARE(modeOf(home.dovelDir() + "/amberstrand.ini"), 0600u);

        id = QString::fromUtf8(TestHome::readFile(data + "/id"));
        QVERIFY2(QRegularExpression("^[0-9a-f]{40}$").match(id).hasMatch(), qPrintable(id));
        QCOMPARE(modeOf(data + "/id"), 0600u);
        QCOMPARE(applet->getUniqueClientId(), id);
        // The system's unexpired CAs, for the daemon.
        const QList<QSslCertificate> bundle =
            QSslCertificate::fromPath(data + "/ca-bundle.pem", QSsl::Pem);
        QVERIFY(!bundle.isEmpty());
        QCOMPARE(size_t(bundle.size()), utils::mac::getSystemCaCertificates().size());
        QCOMPARE(modeOf(data + "/ca-bundle.pem"), 0600u);
        QCOMPARE(applet->readPreconfigureExpandedString("PreconfigureBlockSize"), QString("abc"));
        QCOMPARE(applet->readPreconfigureEntry("Missing", 7).toInt(), 7);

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
    QTest::addColumn<QByteArray>("idFile");
    QTest::addColumn<QByteArray>("dovelConf");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("id");
    const QByteArray id39(39, 'a');
    // A rejected id is kept: later calls return it.
    QTest::newRow("39 characters") << id39 << QByteArray() << "failed to read %1" << QString(id39);
    QTest::newRow("empty file") << QByteArray("") << QByteArray() << "incorrect client id"
                                << "";
    QTest::newRow("40 with line feed") << QByteArray(40, 'b') + "\n"
                                       << QByteArray() << "" << QString(40, 'b');
    QTest::newRow("adopted from dovel.conf")
        << QByteArray() << QByteArray("[General]\nID=0123abc\n") << ""
        << "0123abc";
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
    home.writeFile(".dovel/amberstrand.ini", data.toUtf8());
    if (!idFile.isNull())
        home.writeFile("data/id", idFile);
    if (!dovelConf.isNull())
        home.writeFile(".dovel/dovel.conf", dovelConf);

    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->start();
    QCOMPARE(applet->getUniqueClientId(), id);
    if (box.isEmpty()) {
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(QString::fromUtf8(TestHome::readFile(data + "/id")).trimmed(), id);
        QVERIFY(QFileInfo::exists(data + "/ca-bundle.pem"));
        QCOMPARE(runEventLoopOnce(), 0);
    } else {
        // One box, start-up stops there, and the client ends with status 1.
        QCOMPARE(boxes.texts, QStringList{box.contains("%1") ? box.arg(data + "/id") : box});
        QCOMPARE(boxes.titles, QStringList{"Amberstrand"});
        QVERIFY(!QFileInfo::exists(data + "/ca-bundle.pem"));
        QCOMPARE(runEventLoopOnce(), 1);
    }
}

void AppletTest::iniNamingMissingFolderChoosesAgain()
{
    TestHome home("PreconfigureDirectory=~/new\n");
    home.writeFile(".dovel/amberstrand.ini", home.path("gone/.amberstrand-data").toUtf8());
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->configurator()->checkInit();
    const QString data = home.path("new/Amberstrand/.amberstrand-data");
    QCOMPARE(applet->configurator()->nimbrelDir(), data);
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
    QCOMPARE(cfg->worktreeDir(), home.path("top"));
    QVERIFY(!cfg->isFirstUse());

    // An older layout kept the libraries in "nimbrel" beside the data folder.
    QDir().mkpath(home.path("top/nimbrel"));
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
    QCOMPARE(TestHome::readFile(home.dovelDir() + "/amberstrand.ini"), chosen.toUtf8());
    QCOMPARE(cfg->nimbrelDir(), chosen);
    cfg->checkInit();
    QCOMPARE(cfg->nimbrelDir(), env_dir);
    QCOMPARE(cfg->worktreeDir(), home.path(""));
}

void AppletTest::firstRunDialog()
{
    TestHome home; // no ~/.nimbrelrc: the user chooses
    QDir().mkpath(home.path("pick"));
    BoxAnswers boxes;
    boxes.answers = {"OK", "No"};
    TestApplet applet(&boxes);

    QStringList seen;
    QTimer::singleShot(0, [&] {
        InitNimbrelDialog *d = openDialog();
        if (!d)
            return;
        seen << d->windowTitle();
        auto *location = d->findChild<QLineEdit *>("mLocation");
        location->setText(home.path("missing"));
        d->findChild<QPushButton *>("mOkBtn")->click();     // warning, stays open
        d->findChild<QPushButton *>("mCancelBtn")->click(); // "No": stays open
        seen << (d->isVisible() ? "open" : "closed");
        location->setText(home.path("pick"));
        d->findChild<QPushButton *>("mOkBtn")->click();
    });
    applet->configurator()->checkInit();

    QCOMPARE(seen, (QStringList{"Amberstrand Initialization", "open"}));
    QCOMPARE(boxes.texts, (QStringList{"The folder " + home.path("missing") + " does not exist",
                                       "Initialization is not finished. Really quit?"}));
    const QString data = home.path("pick/Amberstrand/.amberstrand-data");
    Configurator *cfg = applet->configurator();
    QVERIFY(cfg->isFirstUse());
    QCOMPARE(cfg->nimbrelDir(), data);
    QCOMPARE(cfg->worktreeDir(), home.path("pick/Amberstrand"));
    QCOMPARE(modeOf(data), 0700u);
    QCOMPARE(TestHome::readFile(home.dovelDir() + "/amberstrand.ini"), data.toUtf8());
}

void AppletTest::messageBoxes()
{
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    NimbrelApplet *a = &applet.applet;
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
        boxes.answers = {c.click};
        QCOMPARE(c.run(), c.want);
    }
    QCOMPARE(boxes.titles.count("Amberstrand"), cases.size());
    // "Settings" opens the preferences.
    QVERIFY(a->settingsDialog()->isVisible());
    a->settingsDialog()->hide();

    // Default buttons follow the arguments.
    QStringList defaults;
    a->setMessageBoxAnswerer([&](QMessageBox *box) {
        defaults << (box->defaultButton() ? box->defaultButton()->text() : "-");
        box->buttons().first()->click();
    });
    a->yesOrNoBox("q", nullptr, false);
    a->yesOrCancelBox("q", nullptr, false);
    a->yesNoCancelBox("q", nullptr, QMessageBox::No);
    a->deletingConfirmationBox("q", "i");
    QCOMPARE(defaults, (QStringList{"No", "Cancel", "No", "No"}));
}

void AppletTest::fatalErrorShowsOneBox()
{
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    applet->errorAndExit("first");
    applet->errorAndExit("second");
    applet->restartApp(); // a fatal exit is under way: no restart
    QCOMPARE(boxes.texts, QStringList{"first"});
    QVERIFY(applet->closingDown());
    QCOMPARE(runEventLoopOnce(), 1);
}

QTEST_MAIN(AppletTest)
#include "test_applet.moc"
