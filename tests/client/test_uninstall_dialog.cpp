// The uninstall prompt in a temporary home: what each answer removes (the
// configuration folder, the data folder its ini names), the folders it
// refuses, links it does not follow, the style files it applies, and the
// whole remove-user-data command answered through the hook.
#include "client-test-support.h"

#include "application.h"
#include "command-line.h"
#include "desktop-glue.h"
#include "dialogs/uninstall-helper-dialog.h"
#include "modal.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace
{

// What the program writes to one of its descriptors (1 or 2) while it lives.
class OutputCapture
{
public:
    explicit OutputCapture(int fd) : fd_(fd)
    {
        std::fflush(nullptr);
        saved_ = ::dup(fd_);
        const int file = ::open(QFile::encodeName(file_.filePath("out")).constData(),
                                O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(file, fd_);
        ::close(file);
    }
    ~OutputCapture() { restore(); }
    QByteArray text()
    {
        restore();
        return TestHome::readFile(file_.filePath("out"));
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(nullptr);
        ::dup2(saved_, fd_);
        ::close(saved_);
        saved_ = -1;
    }
    int fd_;
    int saved_ = -1;
    QTemporaryDir file_;
};

// The user's answer to the prompt.
enum class Answer { Yes, No, CloseButton, Escape, Nothing };

} // namespace

Q_DECLARE_METATYPE(Answer)

namespace
{

// Runs the prompt as the command does, answered with `answer`; the loop's
// status, or -1 when it had to be stopped. `while_removing` sees the prompt
// right after "Yes".
int runPrompt(Answer answer, const std::function<void(QDialog *)> &while_removing = {})
{
    BoxAnswers boxes;
    boxes.dialogs = [&](QDialog *dialog) {
        switch (answer) {
        case Answer::Yes:
            dialog->findChild<QPushButton *>("mYesBtn")->click();
            if (while_removing)
                while_removing(dialog);
            break;
        case Answer::No:
            dialog->findChild<QPushButton *>("mNoBtn")->click();
            break;
        case Answer::CloseButton:
            dialog->close();
            break;
        case Answer::Escape:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        case Answer::Nothing:
            break;
        }
    };
    // Only bounds a broken run.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(60000);
    UninstallHelperDialog dialog;
    return runAsOnlyWindow(&dialog);
}

// A data folder the daemon used: it holds "repo.db".
void makeDataFolder(const TestHome &home, const QString &rel)
{
    home.writeFile(rel + "/repo.db", "db");
    home.writeFile(rel + "/storage/blocks/x", "block");
}

} // namespace

class UninstallDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qApp->setStyleSheet(QString()); }

    void form();
    void answers_data();
    void answers();
    void refusedFolders_data();
    void refusedFolders();
    void linksLoseOnlyTheLink();
    void noConfigurationFolder();
    void styleFileInWorkingFolderWins();
    void removeUserDataCommand();
};

void UninstallDialogTest::form()
{
    TestHome home;
    UninstallHelperDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Uninstall Amberstrand"));
    QCOMPARE(dialog.findChild<QLabel *>("mText")->text(),
             QString("Do you want to remove the Amberstrand account information?"));
    // The built-in style sheet gives the prompt its least width and its
    // height: about one line of text and the buttons, not the form's 453.
    dialog.ensurePolished();
    QCOMPARE(dialog.minimumSize(), QSize(400, 100));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.height(), 100);
    QVERIFY(dialog.findChild<QPushButton *>("mYesBtn")->geometry().bottom() < 100);
}

void UninstallDialogTest::answers_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("data_outside");
    QTest::newRow("yes, data folder outside") << Answer::Yes << true << true;
    QTest::newRow("yes, data folder inside") << Answer::Yes << true << false;
    QTest::newRow("no") << Answer::No << false << true;
    // The window's own ways out act as "No".
    QTest::newRow("close button") << Answer::CloseButton << false << true;
    QTest::newRow("escape") << Answer::Escape << false << true;
    QTest::newRow("left open") << Answer::Nothing << false << true;
}

void UninstallDialogTest::answers()
{
    QFETCH(Answer, answer);
    QFETCH(bool, removed);
    QFETCH(bool, data_outside);
    TestHome home;
    const QString data =
        home.path(data_outside ? "elsewhere/.amberstrand-data" : ".dovel/amberstrand-data");
    makeDataFolder(home, QDir(home.path()).relativeFilePath(data));
    home.writeFile(".dovel/amberstrand.ini", data.toUtf8());
    home.writeFile(".dovel/logs/applet.log", "log");
    home.writeFile("keep/file", "mine");

    QStringList seen;
    const int status = runPrompt(answer, [&seen](QDialog *dialog) {
        seen << dialog->findChild<QLabel *>("mText")->text();
        for (const char *name : {"mYesBtn", "mNoBtn"})
            seen << QString("%1 %2").arg(name).arg(
                dialog->findChild<QPushButton *>(name)->isEnabled() ? "on" : "off");
    });
    QCOMPARE(status, 0);
    QCOMPARE(QFileInfo::exists(home.dovelDir()), !removed);
    QCOMPARE(QFileInfo::exists(data), !removed);
    QCOMPARE(TestHome::readFile(home.path("keep/file")), QByteArray("mine"));
    if (removed) {
        QCOMPARE(seen,
                 (QStringList{"Removing account information...", "mYesBtn off", "mNoBtn off"}));
        QVERIFY(QFileInfo(home.path("elsewhere")).isDir() == data_outside);
    }
}

void UninstallDialogTest::refusedFolders_data()
{
    // Folders relative to the temporary folder; HOME is "home" inside it.
    QTest::addColumn<QString>("conf");
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("configuration folder is the home folder")
        << "home"
        << "home" << QStringList() << QStringList{"home/repo.db", "home/file"};
    QTest::newRow("configuration folder holds the home folder")
        << ""
        << "home" << QStringList() << QStringList{"home/repo.db", "other/file"};
    QTest::newRow("ini names the home folder")
        << "home/.dovel"
        << "home" << QStringList{"home/.dovel"} << QStringList{"home/repo.db", "home/file"};
    QTest::newRow("ini names an ancestor of the home folder")
        << "home/.dovel"
        << "" << QStringList{"home/.dovel"} << QStringList{"repo.db", "home/file", "other/file"};
    // What lies beside the home folder is not refused.
    QTest::newRow("data folder beside the home folder")
        << "home/.dovel"
        << "other" << QStringList{"home/.dovel", "other"} << QStringList{"home/file"};
}

void UninstallDialogTest::refusedFolders()
{
    QFETCH(QString, conf);
    QFETCH(QString, ini);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, kept);
    TestHome top;
    qputenv("HOME", QFile::encodeName(top.path("home")));
    qputenv("DOVEL_CONF_DIR", QFile::encodeName(top.path(conf)));
    for (const char *rel : {"home/file", "home/repo.db", "other/file", "other/repo.db", "repo.db"})
        top.writeFile(rel, "x");
    top.writeFile(QDir(conf).filePath("amberstrand.ini"), top.path(ini).toUtf8());

    QCOMPARE(runPrompt(Answer::Yes), 0);
    for (const QString &rel : gone)
        QVERIFY2(!QFileInfo::exists(top.path(rel)), qPrintable(rel));
    for (const QString &rel : kept)
        QVERIFY2(QFileInfo::exists(top.path(rel)), qPrintable(rel));
}

void UninstallDialogTest::linksLoseOnlyTheLink()
{
    // The configuration and data folders are links to folders elsewhere:
    // the links go, what they point at stays.
    TestHome home;
    makeDataFolder(home, "real-data");
    home.writeFile("real-conf/amberstrand.ini", home.path("data-link").toUtf8());
    QVERIFY(::symlink(qPrintable(home.path("real-conf")), qPrintable(home.dovelDir())) == 0);
    QVERIFY(::symlink(qPrintable(home.path("real-data")), qPrintable(home.path("data-link"))) == 0);

    QCOMPARE(runPrompt(Answer::Yes), 0);
    QVERIFY(!QFileInfo(home.dovelDir()).isSymLink());
    QVERIFY(!QFileInfo(home.path("data-link")).isSymLink());
    QVERIFY(QFileInfo::exists(home.path("real-conf/amberstrand.ini")));
    QVERIFY(QFileInfo::exists(home.path("real-data/storage/blocks/x")));
}

void UninstallDialogTest::noConfigurationFolder()
{
    TestHome home;
    makeDataFolder(home, "sync/.amberstrand-data");
    OutputCapture err(2);
    QCOMPARE(runPrompt(Answer::Yes), 0);
    QVERIFY2(err.text().contains("dovel dir not found"), err.text().constData());
    QVERIFY(QFileInfo::exists(home.path("sync/.amberstrand-data/repo.db")));
}

void UninstallDialogTest::styleFileInWorkingFolderWins()
{
    TestHome home;
    home.writeFile("work/qt.css", "UninstallHelperDialog { min-width: 222px; }");
    const QString was = QDir::currentPath();
    QVERIFY(QDir::setCurrent(home.path("work")));
    UninstallHelperDialog dialog;
    QDir::setCurrent(was);
    // The resource's other two sheets follow it, each after a line end.
    QByteArray expected = "\nUninstallHelperDialog { min-width: 222px; }";
    for (const char *name : {":/qt-custom.css", ":/qt-mac.css"})
        expected += "\n" + TestHome::readFile(name);
    QCOMPARE(qApp->styleSheet().toUtf8(), expected);
    dialog.ensurePolished();
    QCOMPARE(dialog.minimumWidth(), 222);

    QVERIFY(!dialog.loadQss(home.path("missing.css")));
    QCOMPARE(qApp->styleSheet().toUtf8(), expected);
}

void UninstallDialogTest::removeUserDataCommand()
{
    // The whole command: no running copy answers, the autostart entry goes
    // off, the settings store empties, and the prompt's "Yes" removes both
    // folders.
    TestHome home(kPreconfigure);
    makeDataFolder(home, "sync/Amberstrand/.amberstrand-data");
    home.writeFile(".dovel/amberstrand.ini",
                   home.path("sync/Amberstrand/.amberstrand-data").toUtf8());
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    set_nimbrel_auto_start(true);
    QCOMPARE(get_nimbrel_auto_start(), 1);
    QSettings().setValue("Settings/computerName", "box");
    QSettings().sync();

    boxes.dialogs = [](QDialog *dialog) {
        if (auto *yes = dialog->findChild<QPushButton *>("mYesBtn"))
            yes->click();
    };
    OutputCapture out(1);
    QCOMPARE(do_remove_user_data(), 0);
    // QtTest's own lines may follow on the same descriptor.
    QCOMPARE(out.text().split('\n').first(), QByteArray("failed to connect to applet rpc server"));
    QCOMPARE(boxes.titles, QStringList{"Uninstall Amberstrand"});
    QCOMPARE(get_nimbrel_auto_start(), 0);
    QVERIFY(QSettings().allKeys().isEmpty());
    QVERIFY(!QFileInfo::exists(home.dovelDir()));
    QVERIFY(!QFileInfo::exists(home.path("sync/Amberstrand/.amberstrand-data")));
    QVERIFY(QFileInfo::exists(home.path("sync/Amberstrand")));
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    UninstallDialogTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_uninstall_dialog.moc"
