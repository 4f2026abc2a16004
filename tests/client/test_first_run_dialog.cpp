// The first-run folder dialog: the folders it makes and reports, the checks
// it makes in order, a folder it cannot make, the chooser, and the question
// before quitting, up to the client's end with status 1.
#include "client-test-support.h"

#include "application.h"
#include "dialogs/init-nimbrel-dialog.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

QLineEdit *field(InitNimbrelDialog &dialog)
{
    return dialog.findChild<QLineEdit *>("mDirectory");
}

void click(InitNimbrelDialog &dialog, const char *button)
{
    dialog.findChild<QPushButton *>(button)->click();
}

// The dialog shown in a fresh home, its boxes answered, its signal recorded.
struct Shown {
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet{&boxes};
    InitNimbrelDialog dialog;
    QSignalSpy set{&dialog, &InitNimbrelDialog::nimbrelDirSet};

    Shown() { dialog.show(); }
    // Types `folder` (unless null) and clicks "Next".
    void next(const QString &folder)
    {
        if (!folder.isNull())
            field(dialog)->setText(folder);
        click(dialog, "mOkBtn");
    }
};

} // namespace

class FirstRunDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void form();
    void makesTheDataFolder_data();
    void makesTheDataFolder();
    void checksInOrder();
    void folderThatCannotBeMade();
    void chooser();
    void askBeforeQuitting_data();
    void askBeforeQuitting();
    void quittingEndsTheClient();
};

void FirstRunDialogTest::form()
{
    TestHome home;
    BoxAnswers boxes;
    TestApplet applet(&boxes);
    InitNimbrelDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Amberstrand Initialization"));
    QCOMPARE(dialog.size(), QSize(550, 350));
    QCOMPARE(dialog.findChild<QLabel *>("mTitle")->text(), QString("Choose Amberstrand folder"));
    QVERIFY(!dialog.findChild<QLabel *>("mLogo")->pixmap().isNull());
    QVERIFY(dialog.findChild<QLabel *>("mCentralText")->wordWrap());
    QCOMPARE(field(dialog)->text(), home.path());
    QCOMPARE(field(dialog)->minimumWidth(), 250);
    QCOMPARE(dialog.findChild<QPushButton *>("mOkBtn")->text(), QString("Next"));
    QCOMPARE(dialog.findChild<QPushButton *>("mChooseDirBtn")->text(), QString("Choose..."));
    QCOMPARE(dialog.findChild<QPushButton *>("mCancelBtn")->text(), QString("Cancel"));
}

void FirstRunDialogTest::makesTheDataFolder_data()
{
    QTest::addColumn<bool>("brand_folder_exists");
    QTest::newRow("new brand folder") << false;
    QTest::newRow("brand folder kept") << true;
}

void FirstRunDialogTest::makesTheDataFolder()
{
    QFETCH(bool, brand_folder_exists);
    Shown s;
    if (brand_folder_exists)
        s.home.writeFile("Amberstrand/Library/file", "mine");
    // The field starts at the home folder.
    s.next(QString());

    const QString data = s.home.path("Amberstrand/.amberstrand-data");
    QCOMPARE(s.set.count(), 1);
    QCOMPARE(s.set.first().first().toString(), data);
    QCOMPARE(s.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(modeOf(data), 0700u);
    QVERIFY(s.boxes.texts.isEmpty());
    if (brand_folder_exists)
        QCOMPARE(TestHome::readFile(s.home.path("Amberstrand/Library/file")), QByteArray("mine"));
}

void FirstRunDialogTest::checksInOrder()
{
    Shown s;
    s.home.writeFile("a-file", "x");
    for (const QString &text : {QString(""), s.home.path("missing"), s.home.path("a-file")})
        s.next(text);
    QCOMPARE(s.boxes.texts,
             (QStringList{"Please choose a directory",
                          "The folder " + s.home.path("missing") + " does not exist",
                          "The folder " + s.home.path("a-file") + " does not exist"}));
    QCOMPARE(s.set.count(), 0);
    QVERIFY(s.dialog.isVisible());
    QVERIFY(!QFileInfo::exists(s.home.path("Amberstrand")));
}

void FirstRunDialogTest::folderThatCannotBeMade()
{
    // A file takes the brand folder's name, so the folders cannot be made
    // (a folder without write permission would not stop root): the dialog
    // says so, reports nothing and stays open.
    Shown s;
    s.home.writeFile("pick/Amberstrand", "a file");
    s.next(s.home.path("pick"));
    QCOMPARE(s.boxes.texts, QStringList{"Failed to create the folder " +
                                        s.home.path("pick/Amberstrand/.amberstrand-data")});
    QCOMPARE(s.set.count(), 0);
    QVERIFY(s.dialog.isVisible());
}

void FirstRunDialogTest::chooser()
{
    TestHome home;
    QDir().mkpath(home.path("picked"));
    BoxAnswers boxes;
    QStringList seen;
    bool answer = false;
    boxes.dialogs = [&](QDialog *d) {
        auto *chooser = qobject_cast<QFileDialog *>(d);
        if (!chooser)
            return;
        seen << chooser->windowTitle() << chooser->directory().path();
        QVERIFY(chooser->testOption(QFileDialog::ShowDirsOnly));
        QVERIFY(chooser->testOption(QFileDialog::DontResolveSymlinks));
        QCOMPARE(chooser->fileMode(), QFileDialog::Directory);
        if (answer) {
            chooser->selectFile(home.path("picked"));
            QMetaObject::invokeMethod(chooser, "accept");
        }
    };
    TestApplet applet(&boxes);
    InitNimbrelDialog dialog;
    field(dialog)->setText(home.path("typed"));
    // Cancelled: the field keeps its text.
    click(dialog, "mChooseDirBtn");
    QCOMPARE(field(dialog)->text(), home.path("typed"));
    answer = true;
    click(dialog, "mChooseDirBtn");
    QCOMPARE(field(dialog)->text(), home.path("picked"));
    QCOMPARE(seen, (QStringList{"Please choose a directory", home.path(),
                                "Please choose a directory", home.path()}));
}

void FirstRunDialogTest::askBeforeQuitting_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("close button") << "close";
    QTest::newRow("escape") << "escape";
}

void FirstRunDialogTest::askBeforeQuitting()
{
    QFETCH(QString, how);
    TestHome home;
    BoxAnswers boxes;
    // No is the question's default.
    QList<bool> no_default;
    setModalAnswerer([&](QDialog *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        QVERIFY(box);
        boxes.texts << box->text();
        no_default << (box->defaultButton() && box->defaultButton()->text() == "No");
        const QString want = boxes.answers.takeFirst();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == want)
                button->click();
        }
    });
    TestApplet applet(&boxes);
    InitNimbrelDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto quit = [&] {
        if (how == "cancel")
            click(dialog, "mCancelBtn");
        else if (how == "close")
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    boxes.answers = {"No", "Yes"};
    quit();
    QVERIFY(dialog.isVisible());
    quit();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    const QString question = "Initialization is not finished. Really quit?";
    QCOMPARE(boxes.texts, (QStringList{question, question}));
    QCOMPARE(no_default, (QList<bool>{true, true}));
}

void FirstRunDialogTest::quittingEndsTheClient()
{
    // The configurator ends the process at once, so a child runs it.
    TestHome home;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The child ends with the status exit() gets, without the exit-time
        // work: a forked copy lacks the parent's other threads, so the leak
        // check would blame what only they hold.
        ::on_exit([](int status, void *) { ::_exit(status); }, nullptr);
        BoxAnswers boxes;
        boxes.answers = {"Yes"};
        boxes.dialogs = [](QDialog *d) {
            if (auto *first_run = qobject_cast<InitNimbrelDialog *>(d))
                first_run->findChild<QPushButton *>("mCancelBtn")->click();
        };
        TestApplet applet(&boxes);
        applet->configurator()->checkInit();
        ::_exit(0); // not reached when the client ends as it should
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1);
    QVERIFY(!QFileInfo::exists(home.dovelDir() + "/amberstrand.ini"));
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    FirstRunDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_first_run_dialog.moc"
