// The library dialogs against the test server and the real daemon: the
// password prompt, syncing a server library into a folder and turning a
// folder into a new library. Boxes, prompts and folder choosers are answered
// through the answer hook; most cases fill the folder field instead.
#include "library-test-support.h"

#include "dialogs/check-repo-root-dir-perm-dialog.h"
#include "dialogs/create-repo-dialog.h"
#include "dialogs/download-repo-dialog.h"
#include "dialogs/init-virtual-drive-dialog.h"
#include "dialogs/set-repo-password-dialog.h"
#include "repo-service.h"
#include "rpc/clone-task.h"
#include "rpc/local-repo.h"
#include "server-api/file-browser-requests.h"
#include "utils/text-utils.h"
#include "views/repos-tab.h"
#include "views/search-bar.h"
#include "file-browser/data-manager.h"
#include "file-browser/dirents-cache.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// The class is part of the search, so a widget of that name but another type counts as missing. A
// missing child ends the whole run through qFatal, so callers use the result without a null check.
template <typename T> T *child(QObject *parent, const char *name)
{
    T *widget = parent->findChild<T *>(name);
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// QPushButton::click() runs the directly connected slots before it returns and does nothing on a
// disabled button. A box opened by such a slot is therefore answered by the time this returns.
void click(QObject *dialog, const char *name = "mOkBtn")
{
    child<QPushButton>(dialog, name)->click();
}

// Looks for a label first and then for a line edit, so one helper reads both hints and input
// fields. A name that is neither ends the run in child().
QString text(QObject *dialog, const char *name)
{
    if (auto *label = dialog->findChild<QLabel *>(name))
        return label->text();
    return child<QLineEdit>(dialog, name)->text();
}

// Waits until the dialog has finished (accepted or rejected) or until its
// OK button is enabled again after a request.
bool settle(QDialog *dialog)
{
    // result() is 0 while a dialog is open, and QDialog::Rejected is 0 as well. A refusal made
    // inside the click leaves OK enabled and so meets the condition from the start; a request in
    // progress keeps OK disabled until the answer.
    return waitUntil(
        [&] { return dialog->result() != 0 || child<QPushButton>(dialog, "mOkBtn")->isEnabled(); },
        kAnswerLimitMs);
}

// Sets just the fields the tests vary and leaves the others at their defaults. The name need not
// be the one on the server: syncRefusals puts names such as ".." on the id of a real library.
ServerRepo serverRepo(const QString &id, const QString &name, bool encrypted = false)
{
    ServerRepo repo;
    repo.id = id;
    repo.name = name;
    repo.encrypted = encrypted;
    return repo;
}

// Every refresh of the libraries tab clears its filter field, so a text put
// there shows whether the tab was refreshed since.
void markFilter(ReposTab &tab)
{
    tab.findChild<SearchBar *>()->setText("marker");
}

bool refreshed(ReposTab &tab)
{
    return tab.findChild<SearchBar *>()->text().isEmpty();
}

} // namespace

// One LibraryFixture with its server and daemon serves all the tests, so server state carries over
// from one test to the next. init() clears the recorded boxes, faults and counts, and cleanup()
// drops the syncs of the three libraries used most. What a test changes beyond that, such as the
// server information, a planted cache entry or the sync of a library it created, it has to undo
// itself.
class LibraryDialogsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void passwordDialog();
    void passwordDialogWaitsForTheServer();
    void syncIntoNewFolder();
    void syncIntoExistingFolder_data();
    void syncIntoExistingFolder();
    void syncRefusals_data();
    void syncRefusals();
    void syncEncryptedLibrary();
    void syncMergeIntoAnotherLibrarysFolder();
    void resyncOfMissingFolder();
    void syncPinnedToNewFolders();
    void createLibrary_data();
    void createLibrary();
    void createRefusals();
    void createRetriesOnlyTheSync();
    void folderChoosers();
    void rootPermission_data();
    void rootPermission();
    void rootPermissionTakesAnyListingOfTheLibrary();
    void rootPermissionFromTheCache();
    void rootPermissionCancel();
    void defaultLibrary();
    void defaultLibraryFailures_data();
    void defaultLibraryFailures();

private:
    // The dialog run to its end with OK pressed once; boxes answered by
    // `answers`. The dialog's result.
    int pressOk(QDialog *dialog, const QStringList &answers = {});
    QString worktreeOf(const QString &repo_id);

    // Made in initTestCase and released in cleanupTestCase; the tests in between use it without a
    // check.
    std::unique_ptr<LibraryFixture> f_;
    // Ids of the libraries on the server. The first three belong to kAlice, and secret_ is
    // encrypted with "right-pw"; shared_ belongs to kBob and is shared with kAlice for reading.
    QString plain_, secret_, other_, shared_;
};

void LibraryDialogsTest::initTestCase()
{
    f_ = std::make_unique<LibraryFixture>();
    LibraryFixture &f = *f_;
    QVERIFY(f.makeUsers());
    plain_ = f.makeLibrary(kAlice, "plain");
    // The syncs of this library wait for docs/a.txt to appear on disk, which shows that the daemon
    // has downloaded content and not just registered the folder.
    f.commitTree(plain_, {{{"docs", "a.txt"}, "plain bytes"}});
    secret_ = f.makeLibrary(kAlice, "secret", "right-pw");
    other_ = f.makeLibrary(kAlice, "other");
    shared_ = f.makeLibrary(kBob, "shared");
    // Permission "r" is what makes the "read-only share" row of rootPermission report no write
    // permission.
    f.server.control("POST", "/repos/" + shared_ + "/share",
                     compact({{"email", kAlice}, {"permission", "r"}}));
    QVERIFY(f.start());
}

void LibraryDialogsTest::init()
{
    if (!f_)
        return;
    // Tests compare the whole list of box texts, so a text left from an earlier test would fail
    // the next one.
    f_->boxes.texts.clear();
    f_->boxes.titles.clear();
    f_->boxes.answers.clear();
    // The hook that folderChoosers installs captures that test's locals by reference, so it must
    // be gone before another test opens a dialog.
    f_->boxes.dialogs = nullptr;
    // defaultLibraryFailures leaves its fault in place and relies on this call to drop it.
    f_->server.control("DELETE", "/faults");
    f_->server.control("DELETE", "/requests");
    // Tests compare endpointCount() with exact numbers, so counting starts anew for each of them.
    f_->server.control("DELETE", "/counters");
}

void LibraryDialogsTest::cleanup()
{
    // Each test syncs afresh.
    for (const QString &id : {plain_, secret_, other_}) {
        QString error;
        // A test may leave a library still in its clone task or already synced, so both are undone
        // without looking at the results. shared_ is not in the list, as no test syncs it.
        f_->rpc()->removeCloneTask(id, &error);
        f_->rpc()->unsync(id);
    }
}

void LibraryDialogsTest::cleanupTestCase()
{
    f_.reset();
}

// The answers are set before the click because a box can open inside it. The result of settle() is
// dropped, so 0 means refused, rejected or still busy at the time limit; callers that expect 0
// check the box or the error text as well.
int LibraryDialogsTest::pressOk(QDialog *dialog, const QStringList &answers)
{
    f_->boxes.answers = answers;
    click(dialog);
    settle(dialog);
    return dialog->result();
}

// The daemon may know the library only some time after the dialog was accepted, and getLocalRepo
// is negative until then. If the time runs out, the string returned is empty, so the caller's
// comparison fails.
QString LibraryDialogsTest::worktreeOf(const QString &repo_id)
{
    QString worktree;
    waitUntil(
        [&] {
            LocalRepo local;
            if (f_->rpc()->getLocalRepo(repo_id, &local) < 0)
                return false;
            worktree = local.worktree;
            return true;
        },
        kAnswerLimitMs);
    return worktree;
}

// One dialog goes through four attempts: blanks, a wrong password, a server failure and the right
// password. It has to stay usable after each of the first three.
void LibraryDialogsTest::passwordDialog()
{
    SetRepoPasswordDialog dialog(serverRepo(secret_, "secret", true));
    QCOMPARE(dialog.windowTitle(), QString("Please provide the library password"));
    QCOMPARE(text(&dialog, "mHintText"), QString("Provide the password for library <b>secret</b>"));
    auto *field = child<QLineEdit>(&dialog, "mPassword");

    // Blanks are no password: a box, and nothing reaches the server.
    field->setText("   ");
    click(&dialog);
    QCOMPARE(f_->boxes.texts, QStringList{"Please enter the password"});
    QCOMPARE(f_->server.requests().size(), 0);

    field->setText("wrong-pw");
    QCOMPARE(pressOk(&dialog), 0);
    QCOMPARE(text(&dialog, "mErrorText"), QString("Incorrect password"));
    QVERIFY(field->isEnabled());
    QVERIFY(child<QPushButton>(&dialog, "mCancelBtn")->isEnabled());

    // A failure other than 400 is no wrong password.
    f_->server.fault(compact({{"endpoint", "repo-password"}, {"status", 500}, {"times", 1}}));
    // The fault is set for one request, so the attempt after this one gets the server's real
    // answer.
    QCOMPARE(pressOk(&dialog), 0);
    QCOMPARE(text(&dialog, "mErrorText"), QString("Unknown error"));

    // The blanks around the password are trimmed, both for the check and in what password()
    // returns.
    field->setText(" right-pw ");
    QCOMPARE(pressOk(&dialog), int(QDialog::Accepted));
    QCOMPARE(dialog.password(), QString("right-pw"));
    // Still the one box from the blank password: what the server refuses is shown in mErrorText
    // inside the dialog, not in a box.
    QCOMPARE(f_->boxes.texts.size(), 1);

    // The server now opens the library's files for this user.
    GetDirentsRequest list(f_->alice, secret_, "/");
    QSignalSpy listed(&list, &GetDirentsRequest::success);
    list.send();
    QVERIFY(listed.wait(kAnswerLimitMs));
}

void LibraryDialogsTest::passwordDialogWaitsForTheServer()
{
    SetRepoPasswordDialog dialog(serverRepo(secret_, "secret", true));
    f_->server.fault(compact({{"endpoint", "repo-password"}, {"delay", 60}, {"times", 1}}));
    child<QLineEdit>(&dialog, "mPassword")->setText("right-pw");
    click(&dialog);
    // Once the counter has moved, the request is at the server and held there, so the locked state
    // below is that of a dialog waiting for its answer. Looking right after the click would not
    // show that the request was sent.
    QVERIFY(waitUntil([&] { return f_->endpointCount("repo-password") > 0; }, kAnswerLimitMs));
    for (const char *name : {"mOkBtn", "mCancelBtn"})
        QVERIFY(!child<QPushButton>(&dialog, name)->isEnabled());
    QVERIFY(!child<QLineEdit>(&dialog, "mPassword")->isEnabled());
    // Waking the held request lets the server answer.
    f_->server.control("DELETE", "/faults");
    QVERIFY(settle(&dialog));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void LibraryDialogsTest::syncIntoNewFolder()
{
    const QString parent = f_->home.path("new-parent");
    QDir().mkpath(parent);
    DownloadRepoDialog dialog(f_->alice, serverRepo(plain_, "plain"), QString());
    QCOMPARE(dialog.windowTitle(), QString("Sync library \"plain\""));
    QCOMPARE(text(&dialog, "mDirectory"), f_->cfg()->worktreeDir());
    // The trailing slash must not matter: the worktree expected below is the parent joined with
    // "plain" by a single slash.
    child<QLineEdit>(&dialog, "mDirectory")->setText(parent + "/");
    QCOMPARE(pressOk(&dialog), int(QDialog::Accepted));
    QCOMPARE(f_->boxes.texts, QStringList());
    QCOMPARE(worktreeOf(plain_), QDir(parent).filePath("plain"));
    // Accepting the dialog only hands the download to the daemon, so the file appears later and
    // has to be waited for.
    QVERIFY(
        waitUntil([&] { return QFileInfo::exists(parent + "/plain/docs/a.txt"); }, kAnswerLimitMs));
    QCOMPARE(TestHome::readFile(parent + "/plain/docs/a.txt"), QByteArray("plain bytes"));
}

// answer is the button for the box about the existing folder, taken lists folders made beforehand
// beside "plain", and target is the folder the library ends up in. With "plain" and "plain-1" both
// there, No leads to "plain-2". An empty target means that the dialog stays open.
void LibraryDialogsTest::syncIntoExistingFolder_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("target");
    QTest::newRow("yes merges") << "Yes" << QStringList() << "plain";
    QTest::newRow("no makes name-1") << "No" << QStringList() << "plain-1";
    QTest::newRow("no skips a taken name-1") << "No" << QStringList{"plain-1"} << "plain-2";
    QTest::newRow("cancel stays") << "Cancel" << QStringList() << "";
}

void LibraryDialogsTest::syncIntoExistingFolder()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, taken);
    QFETCH(QString, target);
    QTemporaryDir parent;
    QDir(parent.path()).mkdir("plain");
    // Gives the existing folder content of its own; the last check wants it kept, whether the
    // library was merged into the folder or put beside it.
    writeLocalFile(parent.filePath("plain/mine.txt"), "mine");
    for (const QString &name : taken)
        QDir(parent.path()).mkdir(name);
    DownloadRepoDialog dialog(f_->alice, serverRepo(plain_, "plain"), QString());
    child<QLineEdit>(&dialog, "mDirectory")->setText(parent.path());
    const int result = pressOk(&dialog, {answer});
    QCOMPARE(f_->boxes.texts.size(), 1);
    QVERIFY(f_->boxes.texts[0].startsWith(
        QString("The folder \"%1\" already exists.").arg(parent.filePath("plain"))));
    QVERIFY(
        f_->boxes.texts[0].endsWith("<small>Click No to sync with a new folder instead</small>"));
    // After Cancel the dialog can be used again, and neither the server nor the daemon has heard
    // of the sync.
    if (target.isEmpty()) {
        QCOMPARE(result, 0);
        QVERIFY(child<QPushButton>(&dialog, "mOkBtn")->isEnabled());
        QCOMPARE(f_->endpointCount("download-info"), 0);
        QVERIFY(!f_->rpc()->hasLocalRepo(plain_));
        return;
    }
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(worktreeOf(plain_), parent.filePath(target));
    QVERIFY(waitUntil([&] { return QFileInfo::exists(parent.filePath(target + "/docs/a.txt")); },
                      kAnswerLimitMs));
    QCOMPARE(QFileInfo::exists(parent.filePath("plain/mine.txt")), true);
}

// name is the library's name. folder is the path typed: "/" is taken as it is, an empty one means
// the temporary parent, and any other is a path below it. entry "file" puts a file where the
// library's folder would go, and %1 in message stands for the parent's path.
void LibraryDialogsTest::syncRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    const QString invalid = "Library name contains invalid characters such as ':', '*', '|', '?'";
    QTest::newRow("root folder empties the field") << "plain"
                                                   << "/"
                                                   << ""
                                                   << "Please choose the folder to sync.";
    QTest::newRow("missing folder") << "plain"
                                    << "missing"
                                    << ""
                                    << "The folder does not exist";
    QTest::newRow("a file takes the name")
        << "plain"
        << ""
        << "file"
        << "Conflicting with existing file \"%1/plain\", please choose a different folder.";
    // The library's name becomes a folder name. Joined to the chosen folder, ".." would mean the
    // folder above it, "." the folder itself and "../.ssh" a folder beside it, so the dialog
    // refuses all three with the same text.
    QTest::newRow("name climbs out") << ".."
                                     << ""
                                     << "" << invalid;
    QTest::newRow("name is the folder") << "."
                                        << ""
                                        << "" << invalid;
    QTest::newRow("name with a slash") << "../.ssh"
                                       << ""
                                       << "" << invalid;
}

void LibraryDialogsTest::syncRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QTemporaryDir parent;
    if (entry == "file")
        writeLocalFile(parent.filePath(name), "a file");
    DownloadRepoDialog dialog(f_->alice, serverRepo(plain_, name), QString());
    // "missing" is joined to the parent but not created, so the dialog meets a path that is not
    // there.
    const QString dir = folder == "/"      ? folder
                        : folder.isEmpty() ? parent.path()
                                           : parent.filePath(folder);
    child<QLineEdit>(&dialog, "mDirectory")->setText(dir);
    QCOMPARE(pressOk(&dialog), 0);
    // QString::arg() warns when the text has no place marker, so it is called just for the row
    // that has %1.
    QCOMPARE(f_->boxes.texts,
             QStringList{message.contains("%1") ? message.arg(parent.path()) : message});
    QCOMPARE(f_->endpointCount("download-info"), 0);
    // A refused sync leaves nothing new in the folder. QDir::Hidden is needed for entries whose
    // names start with a dot to be listed as well.
    QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             entry.isEmpty() ? QStringList() : QStringList{name});
    QVERIFY(!f_->rpc()->hasLocalRepo(plain_));
}

void LibraryDialogsTest::syncEncryptedLibrary()
{
    QTemporaryDir parent;
    {
        // A password of blanks is none.
        DownloadRepoDialog dialog(f_->alice, serverRepo(secret_, "secret", true), QString());
        // The dialog is not shown in this test, so isVisible() would be false for each of its
        // children. isVisibleTo() tells whether the field would show together with the dialog.
        QVERIFY(child<QLineEdit>(&dialog, "mPassword")->isVisibleTo(&dialog));
        QVERIFY(!child<QLineEdit>(&dialog, "mPassword")->isReadOnly());
        child<QLineEdit>(&dialog, "mDirectory")->setText(parent.path());
        child<QLineEdit>(&dialog, "mPassword")->setText("  ");
        QCOMPARE(pressOk(&dialog), 0);
        QCOMPARE(f_->boxes.texts, QStringList{"Please enter the password"});
    }
    // A password handed to the constructor fills the field and locks it; with an empty one, as
    // above, the user has to type it.
    DownloadRepoDialog dialog(f_->alice, serverRepo(secret_, "secret", true), "right-pw");
    QCOMPARE(text(&dialog, "mPassword"), QString("right-pw"));
    QVERIFY(child<QLineEdit>(&dialog, "mPassword")->isReadOnly());
    child<QLineEdit>(&dialog, "mDirectory")->setText(parent.path());
    QCOMPARE(pressOk(&dialog), int(QDialog::Accepted));
    QCOMPARE(worktreeOf(secret_), parent.filePath("secret"));
}

void LibraryDialogsTest::syncMergeIntoAnotherLibrarysFolder()
{
    QTemporaryDir parent;
    DownloadRepoDialog first(f_->alice, serverRepo(other_, "other"), QString());
    child<QLineEdit>(&first, "mDirectory")->setText(parent.path());
    QCOMPARE(pressOk(&first), int(QDialog::Accepted));
    const QString taken = worktreeOf(other_);
    // The folder has to be on disk before the merge below. A missing one is refused by the dialog
    // itself with another text, and the daemon would not be reached.
    QVERIFY(waitUntil([&] { return QFileInfo(taken).isDir(); }, kAnswerLimitMs));

    // A new folder that would be a local library's folder is refused here.
    DownloadRepoDialog named(f_->alice, serverRepo(plain_, "other"), QString());
    // This dialog has the id of plain_ but the name "other", so its target is the folder that the
    // first sync took.
    child<QLineEdit>(&named, "mDirectory")->setText(parent.path());
    QCOMPARE(pressOk(&named), 0);
    QCOMPARE(f_->boxes.texts,
             QStringList{
                 "Conflicting with existing library \"other\", please choose a different folder."});

    // Merging asks nothing; the daemon refuses and its text names the path.
    f_->boxes.texts.clear();
    DownloadRepoDialog merge(f_->alice, serverRepo(plain_, "plain"), QString());
    // The path is given with a trailing slash and shown without it.
    merge.setMergeWithExisting(taken + "/");
    QCOMPARE(text(&merge, "mDirectory"), taken);
    QCOMPARE(text(&merge, "mOperationText"), QString("Sync with this existing folder:"));
    QCOMPARE(pressOk(&merge), 0);
    QCOMPARE(f_->boxes.texts,
             QStringList{QString("Failed to add download task:\n The path \"%1\" conflicts with "
                                 "an existing library")
                             .arg(taken)});
    // After the daemon's refusal the folder can be edited again, so the user can try another one
    // in the same dialog.
    QVERIFY(child<QLineEdit>(&merge, "mDirectory")->isEnabled());
}

void LibraryDialogsTest::resyncOfMissingFolder()
{
    DownloadRepoDialog dialog(f_->alice, serverRepo(plain_, "plain"), QString());
    dialog.setMergeWithExisting(f_->home.path("gone"));
    // Nothing is clicked in this test: setResyncMode() starts the sync itself, with the folder set
    // just before. The box may open after the call has returned, hence the wait.
    dialog.setResyncMode();
    QVERIFY(waitUntil([&] { return !f_->boxes.texts.isEmpty(); }, kAnswerLimitMs));
    QCOMPARE(f_->boxes.texts, QStringList{"The folder does not exist"});
    // In this mode OK and the folder field stay locked after the failure, unlike in an ordinary
    // sync, where the user can correct the folder and press OK again.
    QVERIFY(!child<QPushButton>(&dialog, "mOkBtn")->isEnabled());
    QVERIFY(!child<QLineEdit>(&dialog, "mDirectory")->isEnabled());
}

void LibraryDialogsTest::syncPinnedToNewFolders()
{
    // The flag is set on a copy, so f_->alice stays unrestricted for the other tests.
    Account pinned = f_->alice;
    pinned.serverInfo.disableSyncWithAnyFolder = true;
    const QString worktree = f_->cfg()->worktreeDir();
    const QString refusal =
        QString("Your organization disables putting a library outside %1 folder.").arg(getBrand());
    // The hidden folder has to exist, so that its refusal cannot be one for a missing folder.
    QDir(worktree).mkpath(".hidden");
    QTemporaryDir outside;
    // Being below the worktree folder is not enough: a hidden folder in it is refused with the
    // same text as a folder elsewhere.
    for (const QString &dir : {outside.path(), worktree + "/.hidden"}) {
        f_->boxes.texts.clear();
        DownloadRepoDialog dialog(pinned, serverRepo(plain_, "plain"), QString());
        QVERIFY(!child<QLabel>(&dialog, "mSwitchModeHint")->isVisibleTo(&dialog));
        child<QLineEdit>(&dialog, "mDirectory")->setText(dir);
        QCOMPARE(pressOk(&dialog), 0);
        QCOMPARE(f_->boxes.texts, QStringList{refusal});
    }
    DownloadRepoDialog dialog(pinned, serverRepo(plain_, "plain"), QString());
    // The field is left as the dialog filled it, with the worktree folder itself, and that is
    // accepted.
    QCOMPARE(pressOk(&dialog), int(QDialog::Accepted));
    QCOMPARE(worktreeOf(plain_), QDir(worktree).filePath("plain"));
}

namespace
{

// The current account takes the test server's server information with
// `version` and `enc_version`.
bool setServerInfo(LibraryFixture &f, const QString &version, int enc_version)
{
    // The server's answer is changed first, then the client is told to fetch it. The account is
    // updated later, so the lambda reads currentAccount() anew at each look until both values have
    // arrived. The setting outlasts the test, which is why the callers end with "9.0.5" and 2.
    f.server.control("POST", "/server-info",
                     compact({{"version", version}, {"encrypted_library_version", enc_version}}));
    f.manager()->updateAccountServerInfo(f.manager()->currentAccount());
    return waitUntil(
        [&] {
            const ServerInfo info = f.manager()->currentAccount().serverInfo;
            return info.getVersionString() == version &&
                   info.encryptedLibraryVersion == enc_version;
        },
        kAnswerLimitMs);
}

// The form of the last library creation the server saw.
QJsonObject lastCreateForm(LibraryFixture &f)
{
    QJsonObject form;
    // Each match replaces the one before, so the last creation wins. Without any the form is
    // empty, and contains() is false for each key.
    for (const QJsonValue &entry : f.server.requests())
        if (entry["endpoint"].toString() == "repo-create")
            form = entry["form"].toObject();
    return form;
}

} // namespace

void LibraryDialogsTest::createLibrary_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("enc_version");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("not_sent");
    // The fields sent when the client prepares the encryption itself. The password must then stay
    // out of the form, so the rows that want these fields list "passwd" as not sent.
    const QStringList client_side{"enc_version", "repo_id", "magic", "random_key"};
    QTest::newRow("unchecked sends no password")
        << "4.4.0" << 2 << false << QStringList{"name", "desc"}
        << QStringList{"passwd", "enc_version", "magic"};
    // The server's version decides who encrypts: 4.3.9 still gets the password, 4.4.0 gets the
    // client's fields. The encryption version then decides about the salt, which version 2 goes
    // without and version 3 adds.
    QTest::newRow("4.3.9 encrypts on the server")
        << "4.3.9" << 2 << true << QStringList{"passwd"} << client_side;
    QTest::newRow("4.4.0 version 2 without salt")
        << "4.4.0" << 2 << true << client_side << QStringList{"passwd", "salt"};
    QTest::newRow("4.4.0 version 3 with salt")
        << "4.4.0" << 3 << true << client_side + QStringList{"salt"} << QStringList{"passwd"};
}

void LibraryDialogsTest::createLibrary()
{
    QFETCH(QString, version);
    QFETCH(int, enc_version);
    QFETCH(bool, encrypted);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, not_sent);
    QVERIFY(setServerInfo(*f_, version, enc_version));
    QTemporaryDir home;
    // The row's name is part of the folder, and the dialog takes the library's name from the
    // folder, so each row creates a library with a name of its own.
    const QString folder =
        QDir(home.path()).filePath(QString("made %1").arg(QTest::currentDataTag()));
    writeLocalFile(folder + "/up.txt", "up bytes");

    ReposTab tab;
    markFilter(tab);
    auto *dialog = new CreateRepoDialog(f_->manager()->currentAccount(), folder, &tab);
    QPointer<CreateRepoDialog> guard(dialog);
    QCOMPARE(text(dialog, "mName"), QFileInfo(folder).fileName());
    child<QLineEdit>(dialog, "mPassword")->setText("pw1");
    // The two fields are compared without the blanks around them, and the form must carry "pw1"
    // without them too.
    child<QLineEdit>(dialog, "mPasswordAgain")->setText(" pw1 ");
    // The password fields are filled in each row, so the unchecked row shows that the box alone
    // decides whether anything about a password is sent.
    child<QCheckBox>(dialog, "mEncrypteCheckBox")->setChecked(encrypted);
    QCOMPARE(pressOk(dialog), int(QDialog::Accepted));
    QCOMPARE(f_->boxes.texts, QStringList());
    QVERIFY(refreshed(tab));
    const QJsonObject form = lastCreateForm(*f_);
    for (const QString &key : sent)
        QVERIFY2(form.contains(key), qPrintable(key));
    for (const QString &key : not_sent)
        QVERIFY2(!form.contains(key), qPrintable(key));
    if (form.contains("passwd"))
        QCOMPARE(form["passwd"].toString(), QString("pw1"));
    // The id is made on the client, and it has to be in lower case.
    if (form.contains("repo_id"))
        QCOMPARE(form["repo_id"].toString(), form["repo_id"].toString().toLower());

    QString repo_id;
    std::vector<LocalRepo> locals;
    // The test does not get the new library's id from the dialog, so it looks for the local
    // library whose worktree is this folder. QFileInfo compares the files meant rather than the
    // spelling of the paths.
    QVERIFY(waitUntil(
        [&] {
            f_->rpc()->listLocalRepos(&locals);
            for (const LocalRepo &l : locals)
                if (QFileInfo(l.worktree) == QFileInfo(folder))
                    repo_id = l.id;
            return !repo_id.isEmpty();
        },
        kAnswerLimitMs));
    // cleanup() knows the three fixed libraries only, so the one made here has to be unsynced by
    // its own id.
    f_->rpc()->unsync(repo_id);
    delete dialog;
    QVERIFY(setServerInfo(*f_, "9.0.5", 2));
}

void LibraryDialogsTest::createRefusals()
{
    // Encryption version 1 matters to the last row alone; the rows before it fail on their input
    // although the version is just as unsupported.
    QVERIFY(setServerInfo(*f_, "4.4.0", 1));
    QTemporaryDir folder;
    ReposTab tab;
    markFilter(tab);
    CreateRepoDialog dialog(f_->manager()->currentAccount(), folder.path(), &tab);
    auto *name = child<QLineEdit>(&dialog, "mName");
    auto *check = child<QCheckBox>(&dialog, "mEncrypteCheckBox");
    auto *pw = child<QLineEdit>(&dialog, "mPassword");
    auto *again = child<QLineEdit>(&dialog, "mPasswordAgain");
    const struct {
        QString name, pw, again;
        QString message;
    } rows[] = {
        {"  ", "", "", "Please enter the name"},
        {"n", "  ", "  ", "Please enter the password"},
        {"n", "a", "b", "Passwords don't match"},
        // Version 1 is refused before anything is sent; the dialog edits again.
        {"n", "a", " a", "Creating a library with encryption version less than 2 is not supported"},
    };
    // The rows follow the order of the dialog's checks: the name, a password being there, both
    // being equal, the version. Each row passes the checks of those before it; the last one has
    // "a" and " a", which are equal once trimmed.
    check->setChecked(true);
    for (const auto &row : rows) {
        f_->boxes.texts.clear();
        name->setText(row.name);
        pw->setText(row.pw);
        again->setText(row.again);
        QCOMPARE(pressOk(&dialog), 0);
        QCOMPARE(f_->boxes.texts, QStringList{row.message});
        QVERIFY(name->isEnabled() && pw->isEnabled());
        // The status text has to be empty again, or the dialog would look as if it were still
        // creating the library.
        QCOMPARE(text(&dialog, "mStatusText"), QString());
    }
    QCOMPARE(f_->endpointCount("repo-create"), 0);
    QVERIFY(setServerInfo(*f_, "9.0.5", 2));

    // A library's folder is refused by the daemon before the server hears.
    f_->boxes.texts.clear();
    DownloadRepoDialog sync(f_->alice, serverRepo(other_, "other"), QString());
    child<QLineEdit>(&sync, "mDirectory")->setText(folder.path());
    QCOMPARE(pressOk(&sync), int(QDialog::Accepted));
    // The library's folder below the temporary one, once the daemon knows it; the creation dialog
    // is then opened on exactly that path.
    const QString taken = worktreeOf(other_);
    CreateRepoDialog again_dialog(f_->alice, taken, &tab);
    QCOMPARE(pressOk(&again_dialog), 0);
    QCOMPARE(f_->boxes.texts,
             QStringList{QString("The path \"%1\" conflicts with an existing library").arg(taken)});
    QCOMPARE(f_->endpointCount("repo-create"), 0);
    // The marker has survived all the refusals in this test: the tab is not refreshed when no
    // library was made.
    QVERIFY(!refreshed(tab));
}

void LibraryDialogsTest::createRetriesOnlyTheSync()
{
    // The folder becomes another library's while the server creates ours:
    // the daemon refuses the sync; OK again with a free folder syncs the
    // library already made, and the server holds one.
    QTemporaryDir home;
    const QString folder = home.filePath("twice");
    const QString free_folder = home.filePath("free");
    QDir().mkpath(folder);
    QDir().mkpath(free_folder);
    ReposTab tab;
    markFilter(tab);
    CreateRepoDialog dialog(f_->alice, folder, &tab);
    // Holds the creation at the server, which leaves time to give the folder to other_ before the
    // dialog goes on to the sync.
    f_->server.fault(compact({{"endpoint", "repo-create"}, {"delay", 60}, {"times", 1}}));
    // A plain click, as pressOk() would wait for the very answer that is being held back.
    click(&dialog);
    QVERIFY(waitUntil([&] { return f_->endpointCount("repo-create") > 0; }, kAnswerLimitMs));
    QCOMPARE(text(&dialog, "mStatusText"), QString("Creating..."));
    DownloadRepoDialog sync(f_->alice, serverRepo(other_, "other"), QString());
    sync.setMergeWithExisting(folder);
    QCOMPARE(pressOk(&sync), int(QDialog::Accepted));
    // Cleared before the held request is let go, so the list below has just what the creation
    // dialog reports.
    f_->boxes.texts.clear();
    f_->server.control("DELETE", "/faults");
    QVERIFY(settle(&dialog));
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(f_->boxes.texts,
             QStringList{QString("Failed to add download task:\n The path \"%1\" conflicts with "
                                 "an existing library")
                             .arg(folder)});
    // The library exists on the server under this name by now, so the name is locked and just the
    // folder can still be changed.
    QVERIFY(!child<QLineEdit>(&dialog, "mName")->isEnabled());
    QVERIFY(child<QLineEdit>(&dialog, "mDirectory")->isEnabled());

    child<QLineEdit>(&dialog, "mDirectory")->setText(free_folder);
    QCOMPARE(pressOk(&dialog), int(QDialog::Accepted));
    // Still one creation after two presses of OK: the second press went straight to the sync.
    QCOMPARE(f_->endpointCount("repo-create"), 1);
    QVERIFY(refreshed(tab));
    // The library syncs once its download is done.
    LocalRepo synced;
    QVERIFY(waitUntil(
        [&] {
            std::vector<LocalRepo> locals;
            f_->rpc()->listLocalRepos(&locals);
            for (const LocalRepo &l : locals)
                if (QFileInfo(l.worktree) == QFileInfo(free_folder))
                    synced = l;
            return !synced.id.isEmpty();
        },
        kAnswerLimitMs));
    // cleanup() does not know this id. The copy in synced keeps the name for the check below.
    f_->rpc()->unsync(synced.id);
    // The name comes from the folder the dialog was opened with, although the library now syncs
    // into "free".
    QCOMPARE(synced.name, QString("twice"));
}

// The folder buttons of both dialogs: a chooser of folders, links not
// followed, starting at the folder in use; a chosen folder fills the field
// (and names a new library), a cancelled chooser leaves it.
void LibraryDialogsTest::folderChoosers()
{
    QTemporaryDir home;
    const QString start = home.filePath("start");
    const QString picked = home.filePath("picked");
    QDir().mkpath(start);
    QDir().mkpath(picked);
    ReposTab tab;
    DownloadRepoDialog sync(f_->alice, serverRepo(plain_, "plain"), QString());
    CreateRepoDialog create(f_->alice, start, &tab);
    QStringList seen;
    QString answer;
    // Runs for each dialog that opens while this test is active. An empty answer leaves the
    // chooser unaccepted, which stands for a cancel; otherwise the folder is selected and
    // accepted.
    f_->boxes.dialogs = [&](QDialog *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        // In a lambda QVERIFY returns from the lambda alone. The failure is recorded, but the test
        // function goes on.
        QVERIFY(chooser);
        seen << chooser->windowTitle() + " " + chooser->directory().path();
        QCOMPARE(chooser->fileMode(), QFileDialog::Directory);
        QVERIFY(chooser->testOption(QFileDialog::ShowDirsOnly));
        QVERIFY(chooser->testOption(QFileDialog::DontResolveSymlinks));
        if (!answer.isEmpty()) {
            chooser->selectFile(answer);
            // QFileDialog declares accept() protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(chooser, "accept");
        }
    };
    for (QDialog *dialog : {static_cast<QDialog *>(&sync), static_cast<QDialog *>(&create)}) {
        const QString before = text(dialog, "mDirectory");
        // Each dialog is cancelled first and answered second. The start folder recorded is the
        // same both times, since the cancel left the field as it was.
        answer.clear();
        click(dialog, "mChooseDirBtn");
        QCOMPARE(text(dialog, "mDirectory"), before);
        answer = picked;
        click(dialog, "mChooseDirBtn");
        QCOMPARE(text(dialog, "mDirectory"), picked);
    }
    // Only the creation dialog takes its name from the folder, so the name has changed from
    // "start" to "picked".
    QCOMPARE(text(&create, "mName"), QString("picked"));
    const QString worktree = f_->cfg()->worktreeDir();
    QCOMPARE(
        seen,
        (QStringList{"Please choose a folder " + worktree, "Please choose a folder " + worktree,
                     "Please choose a directory " + start, "Please choose a directory " + start}));
}

namespace
{

// Runs the check to its end; the finished() result.
int runCheck(CheckRepoRootDirPermDialog *dialog)
{
    // The spy sees only what is emitted after it is made. A dialog that has already finished would
    // use up the whole wait and give -1, so callers pass one that is still running.
    QSignalSpy finished(dialog, &QDialog::finished);
    if (finished.isEmpty())
        finished.wait(kAnswerLimitMs);
    return finished.isEmpty() ? -1 : finished.first().first().toInt();
}

} // namespace

// fault is the HTTP status forced on the listing, 0 for none. A listing that fails and a library
// the server does not know both count as not writable.
void LibraryDialogsTest::rootPermission_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("writable");
    QTest::newRow("own library") << "plain" << 0 << true;
    QTest::newRow("read-only share") << "shared" << 0 << false;
    QTest::newRow("listing fails") << "plain" << 500 << false;
    QTest::newRow("no such library") << "unknown" << 0 << false;
}

void LibraryDialogsTest::rootPermission()
{
    QFETCH(QString, library);
    QFETCH(int, fault);
    QFETCH(bool, writable);
    if (fault)
        f_->server.fault(compact({{"endpoint", "dir-list"}, {"status", fault}, {"times", 1}}));
    const QString id = library == "plain"    ? plain_
                       : library == "shared" ? shared_
                                             : "ffffffff-ffff-4fff-8fff-ffffffffffff";
    // Each row asks the server: a listing of an earlier row would answer
    // from the listing cache for a minute.
    DirentsCache::instance()->expireCachedDirents(id, "/");
    CheckRepoRootDirPermDialog dialog(f_->alice, serverRepo(id, library), "/tmp/dropped.txt");
    // Accepted in each row, the failing ones too: it says that the check has ended, and the answer
    // itself is in hasWritePerm(). Failures open no box.
    QCOMPARE(runCheck(&dialog), int(QDialog::Accepted));
    QCOMPARE(dialog.hasWritePerm(), writable);
    QCOMPARE(dialog.localPath(), QString("/tmp/dropped.txt"));
    QCOMPARE(f_->boxes.texts, QStringList());
    QCOMPARE(f_->server.requests().last()["query"]["p"].toString(), QString("/"));
}

void LibraryDialogsTest::rootPermissionTakesAnyListingOfTheLibrary()
{
    // Whatever listing of the library arrives first answers: here a
    // read-only one of a sub-folder, before the root's own.
    CheckRepoRootDirPermDialog dialog(f_->alice, serverRepo(plain_, "plain"), "/tmp/x");
    CheckRepoRootDirPermDialog other(f_->alice, serverRepo(other_, "other"), "/tmp/y");
    // The first argument marks the listing as read-only. The signal comes from the data manager
    // that both dialogs listen to, and its slots run within the emit, so the result can be read on
    // the next line without a wait.
    Q_EMIT nimbApplet->dataManager()->getDirentsSuccess(true, {}, plain_, "/sub");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.hasWritePerm());
    // The listing was of another library, so this dialog goes on waiting for its own.
    QCOMPARE(other.result(), 0);
    QCOMPARE(runCheck(&other), int(QDialog::Accepted));
    QVERIFY(other.hasWritePerm());
}

void LibraryDialogsTest::rootPermissionFromTheCache()
{
    // A root listed less than a minute ago answers without asking the server.
    DirentsCache::instance()->saveCachedDirents(plain_, "/", true, {});
    f_->server.reset();
    CheckRepoRootDirPermDialog dialog(f_->alice, serverRepo(plain_, "plain"), "/tmp/x");
    QCOMPARE(runCheck(&dialog), int(QDialog::Accepted));
    // The planted listing is read-only, while the server reports this library as writable, so the
    // answer can only have come from the cache.
    QVERIFY(!dialog.hasWritePerm());
    QCOMPARE(f_->endpointCount("dir-list"), 0);
    QCOMPARE(f_->server.requests().size(), 0);
    // Takes the planted entry out again; otherwise it would answer later checks of this library
    // with the wrong permission.
    DirentsCache::instance()->expireCachedDirents(plain_, "/");
}

void LibraryDialogsTest::rootPermissionCancel()
{
    f_->server.fault(compact({{"endpoint", "dir-list"}, {"delay", 60}, {"times", 1}}));
    // A listing still in the cache would answer at once, and the request that this test waits for
    // would not be sent.
    DirentsCache::instance()->expireCachedDirents(plain_, "/");
    CheckRepoRootDirPermDialog dialog(f_->alice, serverRepo(plain_, "plain"), "/tmp/x");
    QSignalSpy finished(&dialog, &QDialog::finished);
    QVERIFY(waitUntil([&] { return f_->endpointCount("dir-list") > 0; }, kAnswerLimitMs));
    // Not shown yet: the answer has not taken long.
    QVERIFY(!dialog.isVisible());
    // Takes the first push button found in the dialog. click() works on a hidden dialog as well,
    // so the cancel needs no window.
    dialog.findChild<QPushButton *>()->click();
    // The dialog ends within the click while the server still holds the request.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    QVERIFY(!dialog.hasWritePerm());
    f_->server.control("DELETE", "/faults");
}

namespace
{

QString statusOf(QDialog *dialog)
{
    return child<QLabel>(dialog, "mStatusText")->text();
}

bool shown(QDialog *dialog, const char *button)
{
    // Tells the button's own state even while the dialog is hidden, as it is once the offer runs
    // in the background.
    return child<QPushButton>(dialog, button)->isVisibleTo(dialog);
}

// Presses Yes and waits until Finish shows: the offer's end, good or bad.
bool runOffer(InitVirtualDriveDialog *dialog)
{
    click(dialog, "mYesBtn");
    return waitUntil([&] { return shown(dialog, "mFinishBtn"); }, kAnswerLimitMs);
}

} // namespace

void LibraryDialogsTest::defaultLibrary()
{
    // Bob has none: the server makes it, the daemon downloads it into the
    // worktree folder while the offer runs in the background.
    OpenedFiles opened;
    QString repo_id;
    {
        InitVirtualDriveDialog dialog(f_->bob);
        // Shown as a user would see it, because the test goes on to check that the dialog hides
        // and comes back.
        dialog.show();
        QVERIFY(statusOf(&dialog).endsWith("Do you like to download your default library?"));
        click(&dialog, "mYesBtn");
        QVERIFY(waitUntil([&] { return shown(&dialog, "mRunInBackgroundBtn"); }, kAnswerLimitMs));
        QCOMPARE(statusOf(&dialog), QString("Downloading default library..."));
        QCOMPARE(f_->endpointCount("default-repo-create"), 1);
        click(&dialog, "mRunInBackgroundBtn");
        // Hidden but not finished: the same dialog goes on following the download and shows itself
        // again at the end.
        QVERIFY(!dialog.isVisible());
        QVERIFY(waitUntil([&] { return shown(&dialog, "mOpenBtn"); }, kAnswerLimitMs));
        QVERIFY(dialog.isVisible());
        QVERIFY(!shown(&dialog, "mRunInBackgroundBtn"));
        QVERIFY(statusOf(&dialog).startsWith("The default library has been downloaded."));
        click(&dialog, "mOpenBtn");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QString worktree = QDir(f_->cfg()->worktreeDir()).filePath("My Library");
        QCOMPARE(opened.paths, QStringList{worktree});
        // The server made this library, so its id is found through the worktree; it is needed to
        // undo the sync at the end.
        std::vector<LocalRepo> locals;
        f_->rpc()->listLocalRepos(&locals);
        for (const LocalRepo &l : locals)
            if (l.worktree == worktree)
                repo_id = l.id;
        QVERIFY(!repo_id.isEmpty());
    }
    // Synced already: finished at once, without a download request.
    f_->server.control("DELETE", "/counters");
    InitVirtualDriveDialog again(f_->bob);
    QVERIFY(runOffer(&again));
    QVERIFY(shown(&again, "mOpenBtn"));
    QCOMPARE(f_->endpointCount("download-info"), 0);
    QCOMPARE(f_->endpointCount("default-repo-create"), 0);
    QString error;
    // cleanup() leaves this library alone, so its task and its sync are removed here.
    f_->rpc()->removeCloneTask(repo_id, &error);
    f_->rpc()->unsync(repo_id);
}

// The rows follow the offer's steps: asking for the default library, creating it, fetching the
// download information and the daemon's download. A 404 in the first two is read as a server too
// old for this; another status names the step that failed. text is just the start of the message,
// as more may follow.
void LibraryDialogsTest::defaultLibraryFailures_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    const QString old = "Failed to create default library:\n\nThe server version must be 2.1 or "
                        "higher to support this.";
    QTest::newRow("query 404") << "default-repo" << 404 << old;
    QTest::newRow("creation 404") << "default-repo-create" << 404 << old;
    QTest::newRow("query 500") << "default-repo" << 500 << "Failed to get default library:\n";
    QTest::newRow("creation 500") << "default-repo-create" << 500
                                  << "Failed to create default library:\n";
    QTest::newRow("download information 500")
        << "download-info" << 500 << "Failed to download default library:\n";
    // This endpoint belongs to the download itself, so the offer gets past its own requests and
    // learns of the failure from the daemon.
    QTest::newRow("the daemon's download fails")
        << "head-commit" << 403 << "Error when downloading the default library: ";
}

void LibraryDialogsTest::defaultLibraryFailures()
{
    QFETCH(QString, endpoint);
    QFETCH(int, status);
    QFETCH(QString, text);
    // Alice has no default library yet: each run asks and tries to make it.
    f_->server.fault(compact({{"endpoint", endpoint}, {"status", status}}));
    InitVirtualDriveDialog dialog(f_->alice);
    QVERIFY(runOffer(&dialog));
    QVERIFY2(statusOf(&dialog).startsWith(text), qPrintable(statusOf(&dialog)));
    QVERIFY(!shown(&dialog, "mOpenBtn"));
    // The test does not call show(), so the dialog has made itself visible.
    QVERIFY(dialog.isVisible());
    click(&dialog, "mFinishBtn");
    // Finish rejects the dialog after a failure, whereas Open accepts it after a success.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    std::vector<CloneTask> tasks;
    f_->rpc()->getCloneTasks(&tasks);
    // A row that gets as far as the daemon can leave a clone task behind. Its library's id is not
    // known here, so whatever tasks there are get removed.
    for (const CloneTask &task : tasks) {
        QString error;
        f_->rpc()->removeCloneTask(task.repo_id, &error);
        f_->rpc()->unsync(task.repo_id);
    }
}

QTEST_MAIN(LibraryDialogsTest)
#include "test_library_dialogs.moc"
