// The browser window's commands on the entries it shows, against the test
// server and the real data manager and daemon: new folders (refused names,
// a failure boxed in every open window), locks, renames, deletes of one and
// many, share, upload and internal links and sharing to groups, copy, cut
// and paste between windows, and a folder made a synced sub-library, of a
// plain and of an encrypted library; commands acting only on the entries
// chosen while the rows change under their question, and a window closed
// under its own prompts or under those of the share and sync dialogs it
// opened. Boxes, prompts and dialogs are answered through the answer hook;
// each test case works on libraries of its own.
#include "library-test-support.h"

#include "dialogs/download-repo-dialog.h"
#include "file-browser/data-manager.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/file-server-task.h"
#include "file-browser/file-table.h"
#include "file-browser/progress-dialog.h"
#include "file-browser/tasks.h"
#include "file-browser/transfer-manager.h"
#include "file-browser/nimbrel-link-dialog.h"
#include "file-browser/shared-link-dialog.h"
#include "file-browser/upload-link-dialog.h"
#include "server-api/file-browser-requests.h"
#include "views/private-share-dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace
{

QStringList rowNames(FileBrowserDialog *w)
{
    QStringList names;
    for (const NimbDirent &d : w->tableModel()->dirents())
        names << d.name;
    names.sort();
    return names;
}

// A copy of the row named `name`.
NimbDirent row(FileBrowserDialog *w, const QString &name)
{
    for (const NimbDirent &d : w->tableModel()->dirents())
        if (d.name == name)
            return d;
    return NimbDirent();
}

// The proxy index of the row named `name` in the window's table.
QModelIndex rowIndex(FileBrowserDialog *w, const QString &name)
{
    QAbstractItemModel *model = w->tableView()->model();
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString() == name)
            return model->index(r, 0);
    return QModelIndex();
}

// Selects the rows named `names` in the window's table, and nothing else.
void select(FileBrowserDialog *w, const QStringList &names)
{
    QItemSelectionModel *selection = w->tableView()->selectionModel();
    selection->clearSelection();
    for (const QString &name : names)
        selection->select(rowIndex(w, name),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QString lineText(QWidget *dialog, const char *name)
{
    auto *edit = dialog->findChild<QLineEdit *>(name);
    return edit ? edit->text() : QString("(no %1)").arg(name);
}

} // namespace

class FileActionsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void newFolder_data();
    void newFolder();
    void newFolderFailureInEveryWindow();
    void lockAndUnlock();
    void rename();
    void deleteOneAndMany();
    void pasteRefusals();
    void copyAcrossLibraries();
    void cutRefreshesTheSourceWindow();
    void moveKeepsItsSourceAndNames();
    void shareLinks();
    void uploadAndInternalLinks();
    void subLibrary();
    void encryptedSubLibrary();
    void chosenEntriesOnly_data();
    void chosenEntriesOnly();
    void closedUnderItsQuestions_data();
    void closedUnderItsQuestions();
    void closedUnderItsDialogsBoxes_data();
    void closedUnderItsDialogsBoxes();

private:
    // A plain library of Alice holding docs/a/x.txt, docs/d.txt, a/f.txt
    // and top.txt.
    QString plainLibrary(const QString &name = "lib")
    {
        const QString id = f_->makeLibrary(kAlice, name);
        f_->commitTree(id, {{{"docs", "a", "x.txt"}, "x"},
                            {{"docs", "d.txt"}, "d"},
                            {{"a", "f.txt"}, "f"},
                            {{"top.txt"}, "t"}});
        return id;
    }
    // The library's window at `path` through the manager, once listed.
    FileBrowserDialog *open(const QString &repo_id, const QString &path, bool encrypted = false)
    {
        ServerRepo repo;
        repo.id = repo_id;
        repo.name = "lib";
        repo.encrypted = encrypted;
        FileBrowserDialog *w =
            FileBrowserManager::getInstance()->openOrActivateDialog(f_->alice, repo, path);
        listed(w);
        return w;
    }
    bool listed(FileBrowserDialog *w)
    {
        return waitUntil([&] { return w->currentPage() == FileBrowserDialog::TABLE_VIEW; },
                         kAnswerLimitMs);
    }
    bool boxes(int count)
    {
        return waitUntil([&] { return f_->boxes.texts.size() >= count; }, kAnswerLimitMs);
    }
    QJsonObject files(const QString &repo_id)
    {
        return f_->server.controlObject("GET", "/repos/" + repo_id + "/tree")
            .value("files")
            .toObject();
    }
    QStringList dirs(const QString &repo_id)
    {
        QStringList out;
        for (const QJsonValue &v :
             f_->server.controlObject("GET", "/repos/" + repo_id + "/tree").value("dirs").toArray())
            out << v.toString();
        return out;
    }
    QByteArray serverFile(const QString &repo_id, const QString &path)
    {
        return f_->server.control("POST", "/repos/" + repo_id + "/read-file",
                                  compact({{"path", path}}));
    }
    void fault(const char *endpoint, int status = 500)
    {
        f_->server.fault(compact({{"endpoint", endpoint}, {"status", status}, {"times", 1}}));
    }
    // Answers the library password prompt with `password` and a sync
    // dialog with a folder in `parent`; records the sync dialog's password.
    void answerDialogs(const QString &password, const QString &parent, QString *sync_password)
    {
        f_->boxes.dialogs = [=](QDialog *dialog) {
            if (qobject_cast<DownloadRepoDialog *>(dialog)) {
                *sync_password = lineText(dialog, "mPassword");
                dialog->findChild<QLineEdit *>("mDirectory")->setText(parent);
            } else {
                dialog->findChild<QLineEdit *>("mPassword")->setText(password);
            }
            dialog->findChild<QPushButton *>("mOkBtn")->click();
            waitUntil([&] { return dialog->result() == QDialog::Accepted; }, kAnswerLimitMs);
        };
    }
    bool synced(const QString &parent, const QString &path, const QByteArray &content)
    {
        return waitUntil([&] { return TestHome::readFile(parent + "/" + path) == content; },
                         kAnswerLimitMs);
    }
    std::unique_ptr<LibraryFixture> f_;
};

void FileActionsTest::initTestCase()
{
    f_ = std::make_unique<LibraryFixture>();
    QVERIFY(f_->makeUsers());
    QVERIFY(f_->start() && f_->settle());
    RefreshLog log;
    QVERIFY(log.refreshAndWait(true));
    // The server information arriving later would close the windows as an
    // account switch does.
    QVERIFY(waitUntil([&] { return f_->manager()->currentAccount().serverInfo.majorVersion > 0; },
                      kAnswerLimitMs));
}

void FileActionsTest::init()
{
    if (!f_)
        return;
    f_->boxes.texts.clear();
    f_->boxes.parents.clear();
    f_->boxes.answers.clear();
    f_->boxes.dialogs = nullptr;
    f_->boxes.inputs = nullptr;
    f_->boxes.before = nullptr;
    f_->server.reset();
    FileBrowserDialog::file_names_to_be_pasted_.clear();
}

void FileActionsTest::cleanup()
{
    if (f_)
        closeBrowserWindows();
}

void FileActionsTest::cleanupTestCase()
{
    f_.reset();
}

void FileActionsTest::newFolder_data()
{
    QTest::addColumn<QString>("answer");
    // The folder the window goes to while the prompt is open, if any.
    QTest::addColumn<QString>("moved_to");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("made");
    QTest::newRow("slash") << "x/y"
                           << ""
                           << "Invalid folder name!"
                           << "";
    // The folder itself and its parent are no new folders.
    QTest::newRow("dot") << "."
                         << ""
                         << "Invalid folder name!"
                         << "";
    QTest::newRow("dot dot") << " .. "
                             << ""
                             << "Invalid folder name!"
                             << "";
    QTest::newRow("taken") << " docs "
                           << ""
                           << "The name \"docs\" is already taken."
                           << "";
    // Names differ by letter case on the server.
    QTest::newRow("other case") << "Docs"
                                << ""
                                << ""
                                << "Docs";
    QTest::newRow("cancelled") << ""
                               << ""
                               << ""
                               << "";
    // The name is checked against the folder it is made in.
    QTest::newRow("taken, window moved") << "docs"
                                         << "/docs/"
                                         << "The name \"docs\" is already taken."
                                         << "";
    QTest::newRow("taken only where the window went") << "d.txt"
                                                      << "/docs/"
                                                      << ""
                                                      << "d.txt";
}

void FileActionsTest::newFolder()
{
    QFETCH(QString, answer);
    QFETCH(QString, moved_to);
    QFETCH(QString, box);
    QFETCH(QString, made);
    const QString lib = plainLibrary();
    FileBrowserDialog *w = open(lib, "/");
    if (!answer.isEmpty())
        f_->boxes.answers = {answer};
    if (!moved_to.isEmpty()) {
        f_->boxes.before = [&](QDialog *) {
            f_->boxes.before = nullptr;
            w->enterPath(moved_to);
            QVERIFY(listed(w));
        };
    }
    w->uploadMenu()->actions().at(2)->trigger();
    QStringList texts{"Folder name"};
    if (!box.isEmpty())
        texts << box;
    QCOMPARE(f_->boxes.texts, texts);
    if (made.isEmpty()) {
        QCOMPARE(f_->endpointCount("dir-change"), 0);
        return;
    }
    QVERIFY(waitUntil([&] { return dirs(lib).contains(made); }, kAnswerLimitMs));
    if (!moved_to.isEmpty()) {
        // Made in the folder the prompt was for; the folder shown now keeps
        // its rows.
        QCOMPARE(rowNames(w), (QStringList{"a", "d.txt"}));
        QCOMPARE(f_->boxes.texts, texts);
        return;
    }
    QVERIFY(waitUntil([&] { return w->tableModel()->rowCount() == 4; }, kAnswerLimitMs));
    // The new folder comes first, counted.
    QCOMPARE(w->tableModel()->dirents().first().name, made);
    QVERIFY(w->tableModel()->dirents().first().isDir());
    QCOMPARE(w->itemCountLabel()->text(), QString("4 items"));
    QCOMPARE(f_->boxes.texts, texts);
}

void FileActionsTest::newFolderFailureInEveryWindow()
{
    FileBrowserDialog *w = open(plainLibrary(), "/");
    FileBrowserDialog *other = open(plainLibrary("other"), "/docs/");
    QVERIFY(w != other);
    fault("dir-change");
    f_->boxes.answers = {"new"};
    w->uploadMenu()->actions().at(2)->trigger();
    QVERIFY(boxes(3));
    QCOMPARE(f_->boxes.texts,
             (QStringList{"Folder name", "Create folder failed", "Create folder failed"}));
    QCOMPARE(rowNames(w), (QStringList{"a", "docs", "top.txt"}));
}

void FileActionsTest::lockAndUnlock()
{
    const QString lib = plainLibrary();
    FileBrowserDialog *w = open(lib, "/");
    Q_EMIT w->tableView()->direntLock(row(w, "top.txt"));
    QVERIFY(waitUntil([&] { return row(w, "top.txt").is_locked; }, kAnswerLimitMs));
    const NimbDirent locked = row(w, "top.txt");
    QVERIFY(locked.locked_by_me);
    QCOMPARE(locked.lock_owner, kAlice);
    QCOMPARE(locked.lock_owner_name, QString("Alice"));
    QVERIFY(f_->server.controlObject("GET", "/repos/" + lib)
                .value("locks")
                .toObject()
                .contains("top.txt"));

    Q_EMIT w->tableView()->direntLock(locked);
    QVERIFY(waitUntil([&] { return !row(w, "top.txt").is_locked; }, kAnswerLimitMs));
    QVERIFY(!row(w, "top.txt").locked_by_me);
    QVERIFY(f_->server.controlObject("GET", "/repos/" + lib).value("locks").toObject().isEmpty());

    fault("file-lock");
    Q_EMIT w->tableView()->direntLock(row(w, "top.txt"));
    QVERIFY(boxes(1));
    QCOMPARE(f_->boxes.texts, QStringList{"Lock file failed"});
    QCOMPARE(f_->boxes.parents.first(), QPointer<QWidget>(w));
}

void FileActionsTest::rename()
{
    const QString lib = plainLibrary();
    FileBrowserDialog *w = open(lib, "/");
    // The old name, or blanks: nothing sent.
    for (const QString &answer : {"top.txt", "  "}) {
        f_->boxes.answers = {answer};
        Q_EMIT w->tableView()->direntRename(row(w, "top.txt"));
    }
    QCOMPARE(f_->endpointCount("file-change"), 0);
    f_->boxes.inputs = [](QInputDialog *input) {
        // The prompt starts from the old name.
        input->setTextValue(input->textValue() == "top.txt" ? " renamed.txt " : "wrong");
        input->accept();
    };
    Q_EMIT w->tableView()->direntRename(row(w, "top.txt"));
    f_->boxes.inputs = nullptr;
    QVERIFY(waitUntil([&] { return rowNames(w).contains("renamed.txt"); }, kAnswerLimitMs));
    QCOMPARE(rowNames(w), (QStringList{"a", "docs", "renamed.txt"}));
    QVERIFY(files(lib).contains("renamed.txt"));
    QCOMPARE(f_->boxes.texts, QStringList(3, "Rename top.txt to"));

    fault("dir-change");
    f_->boxes.answers = {"b"};
    Q_EMIT w->tableView()->direntRename(row(w, "a"));
    QVERIFY(boxes(5));
    QCOMPARE(f_->boxes.texts.mid(3), (QStringList{"Rename a to", "Rename failed"}));
    QCOMPARE(rowNames(w), (QStringList{"a", "docs", "renamed.txt"}));
}

void FileActionsTest::deleteOneAndMany()
{
    const QString lib = plainLibrary();
    FileBrowserDialog *w = open(lib, "/");
    f_->boxes.answers = {"No"};
    Q_EMIT w->tableView()->direntRemove(row(w, "top.txt"));
    QCOMPARE(f_->boxes.texts, QStringList{"Do you really want to delete file \"top.txt\"?"});
    QCOMPARE(f_->endpointCount("file-delete"), 0);

    f_->boxes.answers = {"Yes"};
    Q_EMIT w->tableView()->direntRemove(row(w, "a"));
    QCOMPARE(f_->boxes.texts.last(), QString("Do you really want to delete folder \"a\"?"));
    QVERIFY(waitUntil([&] { return !rowNames(w).contains("a"); }, kAnswerLimitMs));
    QCOMPARE(w->itemCountLabel()->text(), QString("2 items"));
    QVERIFY(!files(lib).contains("a/f.txt"));

    const NimbDirent docs = row(w, "docs"), top = row(w, "top.txt");
    f_->boxes.answers = {"Yes"};
    Q_EMIT w->tableView()->direntRemove(QList<NimbDirent>{top, docs});
    QCOMPARE(f_->boxes.texts.last(), QString("Do you really want to delete these items"));
    QVERIFY(waitUntil([&] { return w->tableModel()->rowCount() == 0; }, kAnswerLimitMs));
    QCOMPARE(w->itemCountLabel()->text(), QString("0 items"));
    QVERIFY(files(lib).isEmpty());

    const int before = f_->boxes.texts.size();
    fault("file-delete");
    f_->boxes.answers = {"Yes"};
    f_->commitTree(lib, {{{"z.txt"}, "z"}});
    w->fetchDirents(true);
    QVERIFY(listed(w));
    Q_EMIT w->tableView()->direntRemove(row(w, "z.txt"));
    QVERIFY(boxes(before + 2));
    QCOMPARE(f_->boxes.texts.last(), QString("Remove failed"));
    QCOMPARE(rowNames(w), QStringList{"z.txt"});
}

void FileActionsTest::pasteRefusals()
{
    FileBrowserDialog *w = open(plainLibrary(), "/docs/");
    w->setFilesToBePasted(true, {{"d.txt", 0}});
    Q_EMIT w->tableView()->direntPaste();
    w->setFilesToBePasted(false, {{"a", 1}});
    w->enterPath("/docs/a/");
    QVERIFY(listed(w));
    Q_EMIT w->tableView()->direntPaste();
    QCOMPARE(f_->boxes.texts, (QStringList{"Cannot paste files from the same folder",
                                           "Cannot paste the folder to its subfolder"}));
    QCOMPARE(f_->endpointCount("sync-batch-copy") + f_->endpointCount("sync-batch-move"), 0);
}

void FileActionsTest::copyAcrossLibraries()
{
    const QString lib = plainLibrary(), other = plainLibrary("other");
    FileBrowserDialog *source = open(lib, "/docs/");
    FileBrowserDialog *target = open(other, "/a/");
    source->setFilesToBePasted(true, {{"d.txt", 0}, {"a", 1}});
    Q_EMIT target->tableView()->direntPaste();
    QVERIFY(waitUntil([&] { return rowNames(target).contains("d.txt"); }, kAnswerLimitMs));
    QCOMPARE(rowNames(target), (QStringList{"a", "d.txt", "f.txt"}));
    QCOMPARE(files(other).value("a/a/x.txt").toObject().isEmpty(), false);
    QVERIFY(files(lib).contains("docs/d.txt"));
    // A copy can be pasted again.
    QVERIFY(target->hasFilesToBePasted());
    QCOMPARE(f_->boxes.texts, QStringList());
}

void FileActionsTest::cutRefreshesTheSourceWindow()
{
    const QString lib = plainLibrary(), other = plainLibrary("other");
    FileBrowserDialog *source = open(lib, "/a/");
    FileBrowserDialog *target = open(other, "/");
    source->setFilesToBePasted(false, {{"f.txt", 0}});
    Q_EMIT target->tableView()->direntPaste();
    QVERIFY(waitUntil([&] { return rowNames(target).contains("f.txt"); }, kAnswerLimitMs));
    QVERIFY(waitUntil([&] { return rowNames(source).isEmpty(); }, kAnswerLimitMs));
    QVERIFY(!files(lib).contains("a/f.txt"));
    QVERIFY(files(other).contains("f.txt"));
    QVERIFY(!source->hasFilesToBePasted() && !target->hasFilesToBePasted());

    // The move's record ended with it: a later move into this library that
    // the window did not ask for lists the folder again and leaves a file
    // of the same name cut again from the same folder on the clipboard.
    source->setFilesToBePasted(false, {{"f.txt", 0}});
    nimbApplet->dataManager()->moveDirents(lib, "/docs/", {{"d.txt", 0}}, other, "/");
    QVERIFY(waitUntil([&] { return rowNames(target).contains("d.txt"); }, kAnswerLimitMs));
    QVERIFY(source->hasFilesToBePasted());

    fault("sync-batch-move");
    target->setFilesToBePasted(false, {{"top.txt", 0}});
    target->enterPath("/docs/");
    QVERIFY(listed(target));
    Q_EMIT target->tableView()->direntPaste();
    // Every open window tells of the failure.
    QVERIFY(boxes(2));
    QCOMPARE(f_->boxes.texts, (QStringList{"Move failed", "Move failed"}));
    QVERIFY(target->hasFilesToBePasted());
}

// The clipboard is replaced while a move runs: the move's end leaves the
// newer clipboard alone and lists the window of its own source again, not
// the window the newer clipboard came from.
void FileActionsTest::moveKeepsItsSourceAndNames()
{
    const QString lib = plainLibrary(), other = plainLibrary("other"),
                  third = plainLibrary("third");
    FileBrowserDialog *source = open(lib, "/a/");
    FileBrowserDialog *target = open(other, "/");
    FileBrowserDialog *newer = open(third, "/docs/");
    source->setFilesToBePasted(false, {{"f.txt", 0}});
    Q_EMIT target->tableView()->direntPaste();
    newer->setFilesToBePasted(true, {{"d.txt", 0}});
    QSignalSpy pages(newer->pageStack(), &QStackedWidget::currentChanged);

    QVERIFY(waitUntil([&] { return rowNames(target).contains("f.txt"); }, kAnswerLimitMs));
    QVERIFY(waitUntil([&] { return rowNames(source).isEmpty(); }, kAnswerLimitMs));
    QVERIFY(files(other).contains("f.txt") && !files(lib).contains("a/f.txt"));
    QCOMPARE(FileBrowserDialog::file_names_to_be_pasted_, (QMap<QString, int>{{"d.txt", 0}}));
    QCOMPARE(FileBrowserDialog::repo_id_to_be_pasted_from_, third);
    QVERIFY(FileBrowserDialog::is_copyed_when_pasted_);
    // The window of the newer clipboard was not listed again: it never
    // showed its loading page.
    QCOMPARE(pages.size(), 0);
    QCOMPARE(f_->boxes.texts, QStringList());
}

void FileActionsTest::shareLinks()
{
    const QString lib = plainLibrary();
    FileBrowserDialog *w = open(lib, "/");
    QStringList shown;
    f_->boxes.dialogs = [&](QDialog *dialog) {
        shown << QString(dialog->metaObject()->className()) + " " + lineText(dialog, "mLink");
    };
    // Without a link: the form that makes one.
    Q_EMIT w->tableView()->direntShare(row(w, "top.txt"));
    QVERIFY(waitUntil([&] { return !shown.isEmpty(); }, kAnswerLimitMs));
    CreateSharedLinkRequest create(f_->alice, lib, "/top.txt", QString(), QString());
    QSignalSpy made(&create, &CreateSharedLinkRequest::success);
    create.send();
    QVERIFY(made.wait(kAnswerLimitMs));
    const QString link = made.first().first().toString();
    Q_EMIT w->tableView()->direntShare(row(w, "top.txt"));
    QVERIFY(waitUntil([&] { return shown.size() == 2; }, kAnswerLimitMs));
    QCOMPARE(shown, (QStringList{"SharedLinkDialog ", "SharedLinkDialog " + link}));

    f_->boxes.dialogs = [&](QDialog *dialog) {
        shown << QString(dialog->metaObject()->className()) + " " + dialog->windowTitle();
    };
    Q_EMIT w->tableView()->direntShareToUserOrGroup(row(w, "docs"), true);
    QCOMPARE(shown.size(), 3);
    QVERIFY(shown.last().startsWith("PrivateShareDialog "));

    f_->boxes.texts.clear();
    fault("share-links");
    Q_EMIT w->tableView()->direntShare(row(w, "top.txt"));
    QVERIFY(boxes(1));
    QCOMPARE(f_->boxes.texts.last(), QString("Share failed"));
}

void FileActionsTest::uploadAndInternalLinks()
{
    const QString lib = plainLibrary();
    FileBrowserDialog *w = open(lib, "/");
    // An upload link: a window of its own, not modal, for the folder path
    // with its "/".
    Q_EMIT w->tableView()->direntUploadLink(row(w, "docs"));
    UploadLinkDialog *upload = nullptr;
    QVERIFY(waitUntil(
        [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if ((upload = qobject_cast<UploadLinkDialog *>(top)) && top->isVisible())
                    return true;
            return false;
        },
        kAnswerLimitMs));
    QVERIFY(!upload->isModal() && !upload->parentWidget());
    QVERIFY(lineText(upload, "mLink").startsWith("http"));
    QVERIFY(upload->testAttribute(Qt::WA_DeleteOnClose));
    upload->close();
    QStringList posts;
    for (const QJsonValue &v : f_->server.requests())
        if (v.toObject().value("endpoint").toString() == "upload-link-create")
            posts << receivedLine(v.toObject());
    QCOMPARE(posts.size(), 1);
    QVERIFY2(posts.first().contains("path=/docs/&"), qPrintable(posts.first()));

    QStringList shown;
    f_->boxes.dialogs = [&](QDialog *dialog) {
        shown << QString(dialog->metaObject()->className()) + " " + lineText(dialog, "mWebLink");
    };
    Q_EMIT w->tableView()->direntShareNimbrel(row(w, "top.txt"));
    QVERIFY(waitUntil([&] { return !shown.isEmpty(); }, kAnswerLimitMs));
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith("NimbrelLinkDialog http"), qPrintable(shown.first()));

    f_->boxes.texts.clear();
    f_->boxes.parents.clear();
    fault("upload-link-create");
    Q_EMIT w->tableView()->direntUploadLink(row(w, "docs"));
    QVERIFY(boxes(1));
    fault("smart-link");
    Q_EMIT w->tableView()->direntShareNimbrel(row(w, "top.txt"));
    QVERIFY(boxes(2));
    QCOMPARE(f_->boxes.texts,
             (QStringList{"Failed to get upload link information for file \"docs\"",
                          "Failed to get link"}));
    // Neither failure box belongs to the window.
    QVERIFY(f_->boxes.parents[0] != w && f_->boxes.parents[1] != w);
    // The requests went once they reported.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w->findChildren<NimbrelApiRequest *>().size(), 0);
}

void FileActionsTest::subLibrary()
{
    const QString lib = plainLibrary();
    FileBrowserDialog *w = open(lib, "/");
    QTemporaryDir parent;
    QString sync_password = "(none)";
    answerDialogs(QString(), parent.path(), &sync_password);
    QString sub;
    int made = 0;
    // Connected after the window: its handler has run when this one runs.
    connect(nimbApplet->dataManager(), &DataManager::createSubrepoSuccess, w,
            [&](const ServerRepo &repo) {
                sub = repo.id;
                ++made;
            });
    Q_EMIT w->tableView()->syncSubdirectory("docs");
    QVERIFY(waitUntil([&] { return made == 1; }, kAnswerLimitMs));
    QCOMPARE(f_->boxes.texts, QStringList{"Sync folder \"/docs\""});
    QCOMPARE(sync_password, QString());
    QVERIFY(!sub.isEmpty());
    QVERIFY(waitUntil([&] { return f_->rpc()->hasLocalRepo(sub); }, kAnswerLimitMs));
    QVERIFY(synced(parent.path(), "docs/a/x.txt", "x"));
    // Recorded as a folder of its library.
    const ServerRepo recorded = RepoService::instance()->getRepo(sub);
    QCOMPARE(recorded.parent_repo_id, lib);
    QCOMPARE(recorded.parent_path, QString("/docs"));

    // Synced already: recorded again without a dialog.
    Q_EMIT w->tableView()->syncSubdirectory("docs");
    QVERIFY(waitUntil([&] { return made == 2; }, kAnswerLimitMs));
    QCOMPARE(f_->boxes.texts.size(), 1);

    fault("sub-repo");
    Q_EMIT w->tableView()->syncSubdirectory("a");
    QVERIFY(boxes(2));
    QCOMPARE(f_->boxes.texts.last(), QString("Create library failed!"));
}

void FileActionsTest::encryptedSubLibrary()
{
    const QString secret = f_->makeLibrary(kAlice, "secret", "pw-secret");
    QTemporaryDir content;
    writeLocalFile(content.filePath("docs/s.txt"), "sealed");
    f_->server.control("POST", "/repos/" + secret + "/commit-folder",
                       compact({{"folder", content.path()}, {"password", "pw-secret"}}));
    QTemporaryDir parent;
    QString sync_password = "(none)";
    answerDialogs("pw-secret", parent.path(), &sync_password);
    FileBrowserDialog *w = open(secret, "/", true);
    QCOMPARE(rowNames(w), (QStringList{"docs"}));
    QString sub;
    connect(nimbApplet->dataManager(), &DataManager::createSubrepoSuccess, w,
            [&](const ServerRepo &repo) { sub = repo.id; });
    Q_EMIT w->tableView()->syncSubdirectory("docs");
    // The library's password goes to the sub-library's sync, given already.
    QVERIFY(waitUntil([&] { return sync_password != "(none)"; }, kAnswerLimitMs));
    QCOMPARE(sync_password, QString("pw-secret"));
    QVERIFY(synced(parent.path(), "docs/s.txt", "sealed"));
    QVERIFY(f_->server.controlObject("GET", "/repos/" + sub).value("encrypted").toBool());
}

// A command takes the entries chosen, their names and their folder when it
// is given; while its question, prompt or chooser is open, an earlier
// delete ends, a new folder comes first, the folder is listed again, or
// the window goes to another folder (a link opened elsewhere). The server
// (or the save folder) ends with exactly the chosen entries acted on: an
// upload goes into the folder shown when it was asked for, and its
// overwrite question is about that folder.
void FileActionsTest::chosenEntriesOnly_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("change");
    const char *moved = "window moved to another folder";
    for (const char *command : {"delete one", "delete several", "rename", "save as"})
        for (const char *change : {"earlier row removed", "row inserted", "listed again", moved})
            QTest::newRow(qPrintable(QString("%1, %2").arg(command, change)))
                << QString(command) << QString(change);
    for (const char *command : {"upload overwrite", "upload chosen file", "upload chosen folder",
                                "update from chosen file"})
        QTest::newRow(qPrintable(QString("%1, %2").arg(command, moved)))
            << QString(command) << QString(moved);
}

void FileActionsTest::chosenEntriesOnly()
{
    QFETCH(QString, command);
    QFETCH(QString, change);
    const QStringList letters{"a", "b", "c", "d", "e", "f"};
    const QString lib = f_->makeLibrary(kAlice, "rows");
    // "sub" holds a file of a chosen name: the window goes there.
    QList<std::pair<QStringList, QString>> tree{{{"sub", "c.txt"}, "S"}};
    for (const QString &l : letters)
        tree.append({{l + ".txt"}, l.toUpper()});
    f_->commitTree(lib, tree);
    FileBrowserDialog *w = open(lib, "/");
    QCOMPARE(rowNames(w).size(), 7);
    FileTableView *view = w->tableView();
    QTemporaryDir saved, local;
    const bool upload = command.startsWith("up");

    // The command's own answers from the data manager, counted once the
    // change is over.
    int answers = 0;
    DataManager *data = nimbApplet->dataManager();
    for (auto signal : {&DataManager::removeDirentFailed, &DataManager::removeDirentsFailed,
                        &DataManager::renameDirentFailed})
        connect(data, signal, w, [&] { ++answers; });
    connect(data, &DataManager::removeDirentSuccess, w, [&] { ++answers; });
    connect(data, &DataManager::removeDirentsSuccess, w, [&] { ++answers; });
    connect(data, &DataManager::renameDirentSuccess, w, [&] { ++answers; });

    bool changed = false;
    f_->boxes.before = [&](QDialog *) {
        if (changed)
            return;
        changed = true;
        if (change == "earlier row removed") {
            data->removeDirent(lib, "/b.txt", true);
            QVERIFY(waitUntil([&] { return !rowNames(w).contains("b.txt"); }, kAnswerLimitMs));
        } else if (change == "row inserted") {
            data->createDirectory(lib, "/0new");
            QVERIFY(waitUntil([&] { return rowNames(w).contains("0new"); }, kAnswerLimitMs));
        } else if (change == "listed again") {
            w->fetchDirents(true);
            QVERIFY(listed(w));
        } else {
            w->enterPath("/sub/");
            QVERIFY(listed(w));
            QCOMPARE(rowNames(w), QStringList{"c.txt"});
        }
        answers = 0;
    };
    // A chooser picks the save folder, or the local file or folder to
    // upload.
    QString pick = saved.path();
    if (command == "upload chosen folder") {
        writeLocalFile(local.filePath("up/n.txt"), "N");
        pick = local.filePath("up");
    } else if (upload) {
        writeLocalFile(local.filePath("c.txt"), "new");
        pick = local.filePath("c.txt");
    }
    f_->boxes.dialogs = [&](QDialog *dialog) {
        if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            chooser->selectFile(pick);
            QMetaObject::invokeMethod(chooser, "accept");
        }
    };

    QStringList chosen{"c.txt"};
    if (command == "delete several" || command == "save as")
        chosen << "d.txt";
    select(w, chosen);
    // Delete one from the context menu (the view's own copy of the row); the
    // others from the selection (the rows of the model).
    if (command == "delete one")
        QVERIFY(view->prepareContextMenu(view->visualRect(rowIndex(w, "c.txt")).center()));
    if (command.startsWith("delete")) {
        f_->boxes.answers = {"Yes"};
        view->onRemove();
    } else if (command == "rename") {
        f_->boxes.answers = {"renamed.txt"};
        view->onRename();
    } else if (command == "save as") {
        view->onSaveAs();
    } else if (command == "upload overwrite") {
        f_->boxes.answers = {"Yes"};
        dropOnBrowser(w, {pick});
    } else if (command == "upload chosen file") {
        f_->boxes.answers = {"Yes"};
        w->uploadMenu()->actions().at(0)->trigger();
    } else if (command == "upload chosen folder") {
        w->uploadMenu()->actions().at(1)->trigger();
    } else {
        QVERIFY(
            QMetaObject::invokeMethod(w, "onGetDirentUpdate", Q_ARG(NimbDirent, row(w, "c.txt"))));
    }
    QVERIFY(changed);

    QStringList expected{"sub/c.txt"};
    for (const QString &l : letters)
        expected << l + ".txt";
    if (change == "earlier row removed")
        expected.removeAll("b.txt");
    if (command == "save as") {
        QVERIFY(waitUntil(
            [&] {
                return TestHome::readFile(saved.filePath("c.txt")) == "C" &&
                       TestHome::readFile(saved.filePath("d.txt")) == "D" &&
                       !TransferManager::instance()->getDownloadTask(lib, "/d.txt");
            },
            kAnswerLimitMs));
        QCOMPARE(QDir(saved.path()).entryList(QDir::Files), (QStringList{"c.txt", "d.txt"}));
    } else if (upload) {
        QVERIFY(waitUntil([&] { return w->findChildren<FileBrowserProgressDialog *>().isEmpty(); },
                          kAnswerLimitMs));
        if (command == "upload chosen folder")
            expected << "up/n.txt";
        QCOMPARE(serverFile(lib, "/c.txt"),
                 QByteArray(command == "upload chosen folder" ? "C" : "new"));
    } else {
        QVERIFY(waitUntil([&] { return answers > 0; }, kAnswerLimitMs));
        for (const QString &name : chosen)
            expected.removeAll(name);
        if (command == "rename")
            expected << "renamed.txt";
    }
    QStringList on_server = files(lib).keys();
    on_server.sort();
    expected.sort();
    QCOMPARE(on_server, expected);
    QCOMPARE(serverFile(lib, "/sub/c.txt"), QByteArray("S"));
    QVERIFY(!f_->boxes.texts.contains("Remove failed"));
    QVERIFY(!f_->boxes.texts.contains("Rename failed"));
}

// A window closed (the account has to log in again) while its library
// password prompt, its delete question or its upload's retry question is
// open: the prompt goes with it, nothing is sent, and the upload that can
// ask nobody any more ends cancelled.
void FileActionsTest::closedUnderItsQuestions_data()
{
    QTest::addColumn<QString>("question");
    QTest::newRow("password prompt") << "password prompt";
    QTest::newRow("delete question") << "delete question";
    QTest::newRow("retry question") << "retry question";
}

void FileActionsTest::closedUnderItsQuestions()
{
    QFETCH(QString, question);
    FileServerTask::setRetryDelay(10);
    const bool encrypted = question == "password prompt";
    const QString lib = encrypted ? f_->makeLibrary(kAlice, "secret", "pw-secret") : plainLibrary();
    ServerRepo repo;
    repo.id = lib;
    repo.name = "lib";
    repo.encrypted = encrypted;
    QPointer<FileBrowserDialog> w =
        FileBrowserManager::getInstance()->openOrActivateDialog(f_->alice, repo, "/");

    QPointer<FileNetworkTask> task;
    FileNetworkTask::TaskError upload_error = FileNetworkTask::NoError;
    int asked = 0;
    f_->boxes.before = [&](QDialog *dialog) {
        if (auto *progress = qobject_cast<FileBrowserProgressDialog *>(dialog->parentWidget())) {
            task = progress->task();
            connect(task, &FileNetworkTask::finished, task, [&] { upload_error = task->error(); });
        }
        ++asked;
        Q_EMIT f_->manager()->accountAboutToRelogin(f_->alice);
        QVERIFY(waitUntil([&] { return w.isNull(); }, kAnswerLimitMs));
    };
    // Were any of them answered, it would be with Yes.
    f_->boxes.answers = {"Yes"};

    if (question == "delete question") {
        QVERIFY(listed(w));
        select(w, {"top.txt"});
        QVERIFY(w->tableView()->prepareContextMenu(
            w->tableView()->visualRect(rowIndex(w, "top.txt")).center()));
        w->tableView()->onRemove();
    } else if (question == "retry question") {
        QVERIFY(listed(w));
        f_->server.fault(compact({{"endpoint", "upload-post"}, {"status", 500}, {"times", 4}}));
        const QString local = f_->home.path("up/retried.txt");
        writeLocalFile(local, "r");
        dropOnBrowser(w, {local});
        QVERIFY(
            waitUntil([&] { return upload_error != FileNetworkTask::NoError; }, kAnswerLimitMs));
        QCOMPARE(upload_error, FileNetworkTask::TaskCanceled);
        QCOMPARE(f_->endpointCount("upload-post"), 4);
        QVERIFY(!files(lib).contains("retried.txt"));
    }
    QVERIFY(waitUntil([&] { return w.isNull(); }, kAnswerLimitMs));
    QCOMPARE(asked, 1);
    QVERIFY(FileBrowserManager::getInstance()->dialogs().isEmpty());
    // Nothing was asked of the server after the question.
    QCOMPARE(f_->endpointCount("file-delete"), 0);
    QCOMPARE(f_->endpointCount("dir-list"), encrypted ? 0 : 1);
    if (!encrypted)
        QVERIFY(files(lib).contains("top.txt"));
}

// A window closed (the account has to log in again) while a dialog it opened
// shows the box of its failed request, or its folder chooser: the dialog
// goes with the window, and nothing of it is used afterwards.
void FileActionsTest::closedUnderItsDialogsBoxes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("shown");
    QTest::newRow("share to user") << "share to user"
                                   << "shared-items"
                                   << "Failed to get share information of the folder";
    QTest::newRow("share to group") << "share to group"
                                    << "groups"
                                    << "Failed to get your groups and contacts information";
    QTest::newRow("sync this folder") << "sync this folder"
                                      << "download-info"
                                      << "Failed to get repo download information:";
    QTest::newRow("sync this folder, its folder chooser") << "choose folder"
                                                          << ""
                                                          << "Please choose a folder";
}

void FileActionsTest::closedUnderItsDialogsBoxes()
{
    QFETCH(QString, command);
    QFETCH(QString, endpoint);
    QFETCH(QString, shown);
    const QString lib = plainLibrary();
    QPointer<FileBrowserDialog> w = open(lib, "/");
    QVERIFY(w);
    QTemporaryDir parent;
    if (!endpoint.isEmpty())
        fault(qPrintable(endpoint), 401);

    // The dialog the window opened waits for what its request brings (a sync
    // dialog filled in, its OK or folder button pressed).
    QStringList dialogs;
    f_->boxes.dialogs = [&](QDialog *dialog) {
        const QPointer<QDialog> alive(dialog);
        dialogs << dialog->metaObject()->className();
        if (qobject_cast<DownloadRepoDialog *>(dialog)) {
            dialog->findChild<QLineEdit *>("mDirectory")->setText(parent.path());
            dialog
                ->findChild<QPushButton *>(command == "choose folder" ? "mChooseDirBtn" : "mOkBtn")
                ->click();
        }
        QVERIFY(waitUntil([&] { return alive.isNull(); }, kAnswerLimitMs));
    };
    // Its box or chooser: the window closes while it is open.
    QStringList asked;
    f_->boxes.before = [&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box && !qobject_cast<QFileDialog *>(dialog))
            return;
        asked << (box ? box->text() : dialog->windowTitle());
        Q_EMIT f_->manager()->accountAboutToRelogin(f_->alice);
        QVERIFY(waitUntil([&] { return w.isNull(); }, kAnswerLimitMs));
    };

    if (command.startsWith("share"))
        Q_EMIT w->tableView()->direntShareToUserOrGroup(row(w, "docs"), command.endsWith("group"));
    else
        Q_EMIT w->tableView()->syncSubdirectory("docs");
    QVERIFY(waitUntil([&] { return w.isNull(); }, kAnswerLimitMs));
    QCOMPARE(dialogs, QStringList{command.startsWith("share") ? "PrivateShareDialog"
                                                              : "DownloadRepoDialog"});
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().startsWith(shown), qPrintable(asked.first()));
    QVERIFY(FileBrowserManager::getInstance()->dialogs().isEmpty());
    if (!endpoint.isEmpty())
        QCOMPARE(f_->endpointCount(endpoint), 1);
    QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(FileActionsTest)
#include "test_file_actions.moc"
