// The transfer progress dialog offscreen, over real tasks against the test
// server: what the bar and the sizes show (no length, above the bar's
// range), a retry taking it back to busy, the question about a failed file
// (its buttons, and the answers Retry, Skip and Abort through the answer
// hook), an upload whose dialog went before its question, a cancel after
// the end, a cancel from elsewhere closing it, and names shown as plain text.
#include "transfer-test-support.h"

#include "file-browser/progress-dialog.h"
#include "modal.h"
#include "utils/text-utils.h"

#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

namespace
{

// What the question box showed, and the answer to click.
struct Question {
    // Label of the button to click, set by the test; answerQuestions() fills in the other fields.
    QString answer;
    QStringList buttons;
    QString default_button;
    QString text;
    QString title;
    // Starts as something other than the expected PlainText, so a box that was never read cannot
    // pass.
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Counts all the boxes, while the other fields describe the latest one.
    int asked = 0;
};

// Answers the question boxes with `q->answer`; other dialogs stay closed.
void answerQuestions(Question *q)
{
    // The hook keeps the bare pointer, so the Question has to outlive any box that may still open.
    setModalAnswerer([q](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return;
        ++q->asked;
        // Without this a second box would add its buttons to those of the first.
        q->buttons.clear();
        for (QAbstractButton *b : box->buttons())
            q->buttons << b->text();
        // In the order of the platform's button layout, not of their making.
        q->buttons.sort();
        // A box may have no default button, which is recorded as an empty string.
        q->default_button = box->defaultButton() ? box->defaultButton()->text() : QString();
        q->text = box->text();
        q->title = box->windowTitle();
        q->format = box->textFormat();
        q->icon = box->icon();
        // The click closes the box and hands the answer to the code that asked. A label that
        // matches no button clicks nothing.
        for (QAbstractButton *b : box->buttons())
            if (b->text() == q->answer)
                b->click();
    });
}

// Takes the second label, so it depends on the order of the dialog's children. A missing label
// yields a marker text, because an empty string is a value the tests expect and would hide the
// loss.
QString detail(FileBrowserProgressDialog *dialog)
{
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    return labels.size() > 1 ? labels[1]->text() : QString("<no detail label>");
}

// The first label is the description; a label placed ahead of it would break this and detail().
QString description(FileBrowserProgressDialog *dialog)
{
    return dialog->findChildren<QLabel *>().value(0)->text();
}

QProgressBar *bar(FileBrowserProgressDialog *dialog)
{
    return dialog->findChild<QProgressBar *>();
}

// Waits until the dialog closed itself.
bool closed(FileBrowserProgressDialog *dialog)
{
    // A dialog that was never shown is invisible too and would pass at once, so call show() first.
    return waitUntil([dialog] { return !dialog->isVisible(); }, kReplyLimitMs);
}

} // namespace

// The tests share one server but get a fresh local ground each. Tasks are owned by the tests,
// which therefore switch off auto-delete on those they run, and each dialog is destroyed before
// its task.
class TransferDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void waitingThenProgress_data();
    void waitingThenProgress();
    void retriedBackToBusy();
    void question_data();
    void question();
    void abortCancelsAndRejects();
    void nobodyLeftToAsk();
    void cancelAfterTheEnd();
    void closesWhenCancelledElsewhere_data();
    void closesWhenCancelledElsewhere();
    void namesArePlainText();

private:
    std::unique_ptr<TransferServer> s_;
    std::unique_ptr<TransferGround> g_;
    // Numbers the files of question(), so that a row cannot find the upload of an earlier row on
    // the server and take it for its own.
    int files_ = 0;
};

void TransferDialogTest::initTestCase()
{
    s_ = std::make_unique<TransferServer>();
    // A failure here makes Qt Test skip all the tests instead of letting each run into its time
    // limit.
    QVERIFY(s_->server.port > 0);
}

void TransferDialogTest::init()
{
    // Tests compare exact request counts, such as 4 upload posts, so requests of an earlier test
    // must not be included.
    s_->server.reset();
    g_ = std::make_unique<TransferGround>();
}

void TransferDialogTest::cleanup()
{
    // Runs after the test function has returned, when its local tasks and dialogs no longer use
    // the ground.
    g_.reset();
}

void TransferDialogTest::waitingThenProgress_data()
{
    QTest::addColumn<qint64>("processed");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<qint64>("shown_total");
    // The server sent no length.
    QTest::newRow("no length") << qint64(500) << qint64(-1) << 501 << 500 << qint64(501);
    // A total of 0 would give the bar a maximum of 0, which Qt draws as busy. As with no length,
    // the total becomes processed + 1: here 0 + 1 = 1, above 500 + 1 = 501.
    QTest::newRow("nothing yet") << qint64(0) << qint64(0) << 1 << 0 << qint64(1);
    // The bar counts in int, so 5000000000 is scaled down to the largest int, 2147483647, while
    // the text keeps the real size.
    QTest::newRow("5 GB, started")
        << qint64(0) << qint64(5000000000) << 2147483647 << 0 << qint64(5000000000);
    // Half of 2147483647 is 1073741823.5, cut to 1073741823.
    QTest::newRow("5 GB, half") << qint64(2500000000) << qint64(5000000000) << 2147483647
                                << 1073741823 << qint64(5000000000);
}

void TransferDialogTest::waitingThenProgress()
{
    QFETCH(qint64, processed);
    QFETCH(qint64, total);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(qint64, shown_total);
    // The task is not started; the progress is fed to the dialog by hand below.
    FileDownloadTask task(s_->account, s_->lib, "/a.txt", g_->home.path("cache/a.txt"), false);
    FileBrowserProgressDialog dialog(&task);
    QCOMPARE(dialog.windowTitle(), QString("Download"));
    QCOMPARE(description(&dialog), QString("Downloading a.txt"));
    QCOMPARE(detail(&dialog), QString());
    // With minimum and maximum both 0 the bar is busy, as nothing is known yet.
    QCOMPARE(bar(&dialog)->maximum(), 0);
    QVERIFY(!dialog.isModal());
    dialog.onProgressUpdate(processed, total);
    QCOMPARE(bar(&dialog)->maximum(), maximum);
    QCOMPARE(bar(&dialog)->value(), value);
    // Without a length the text follows the bar: 500 processed gives "500B of 501B".
    QCOMPARE(
        detail(&dialog),
        QString("%1 of %2").arg(readableFileSizeV2(processed), readableFileSizeV2(shown_total)));
}

// A post that fails is retried; the retry takes the dialog back to a busy
// bar without sizes, then the upload lands and the dialog is accepted.
void TransferDialogTest::retriedBackToBusy()
{
    // One failure only, so the automatic retry succeeds and no question comes up.
    s_->server.fault(compact({{"endpoint", "upload-post"}, {"status", 500}, {"times", 1}}));
    g_->home.writeFile("r.txt", "retried");
    FileUploadTask task(s_->account, s_->lib, "/docs", g_->home.path("r.txt"), "", "r.txt", true,
                        true);
    // The task lives on the stack and must not delete itself at its end.
    task.setAutoDelete(false);
    FileBrowserProgressDialog dialog(&task);
    QCOMPARE(dialog.windowTitle(), QString("Upload"));
    QCOMPARE(description(&dialog), QString("Uploading r.txt"));
    QStringList before, after;
    // Qt calls slots in the order they were connected. Connecting after the dialog is built lets
    // the dialog react first, so this records the state it left behind.
    connect(&task, &FileNetworkTask::retried, this,
            [&] { after << QString("%1 %2").arg(bar(&dialog)->maximum()).arg(detail(&dialog)); });
    connect(&task, &FileNetworkTask::progressUpdate, this, [&] { before << detail(&dialog); });
    dialog.show();
    task.start();
    QVERIFY(closed(&dialog));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // One entry means one retry; "0 " is a bar maximum of 0, the space and an empty detail text.
    QCOMPARE(after, QStringList{"0 "});
    // Shows that progress does put sizes on display, so the empty text above was not just a label
    // that is never filled.
    QVERIFY(!before.isEmpty() && !before.first().isEmpty());
    QCOMPARE(s_->read(s_->lib, "docs/r.txt"), QByteArray("retried"));
}

void TransferDialogTest::question_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("buttons");
    // Skip is offered only for a list, where other files remain. The labels are in alphabetical
    // order because answerQuestions() sorts them.
    QTest::newRow("one file: retried") << false << "Retry" << QStringList{"Abort", "Retry"};
    QTest::newRow("a list: skipped") << true << "Skip" << QStringList{"Abort", "Retry", "Skip"};
}

void TransferDialogTest::question()
{
    QFETCH(bool, list);
    QFETCH(QString, answer);
    QFETCH(QStringList, buttons);
    const QString name = QString("q%1.txt").arg(++files_);
    g_->home.writeFile("q/" + name, "q");
    std::unique_ptr<FileUploadTask> task;
    if (list) {
        // missing.txt is never written to the folder, so it fails without any server fault, and
        // the file after it shows that Skip carries on with the list.
        task = std::make_unique<FileUploadMultipleTask>(s_->account, s_->lib, "/docs",
                                                        g_->home.path("q"),
                                                        QStringList{"missing.txt", name}, true);
    } else {
        // The task posts 4 times before it asks. All 4 fail, so the post made after Retry is the
        // first to succeed.
        s_->server.fault(compact({{"endpoint", "upload-post"}, {"status", 500}, {"times", 4}}));
        task = std::make_unique<FileUploadTask>(s_->account, s_->lib, "/docs",
                                                g_->home.path("q/" + name), "", name, true, true);
    }
    task->setAutoDelete(false);
    Question q{answer};
    answerQuestions(&q);
    FileBrowserProgressDialog dialog(task.get());
    dialog.show();
    task->start();
    QVERIFY(closed(&dialog));
    QCOMPARE(q.asked, 1);
    QCOMPARE(q.buttons, buttons);
    QCOMPARE(q.default_button, QString("Retry"));
    QCOMPARE(q.title, getBrand());
    QCOMPARE(q.format, Qt::PlainText);
    QCOMPARE(q.icon, QMessageBox::Question);
    QCOMPARE(q.text, QString("Failed to upload file \"%1\", do you want to retry?")
                         .arg(list ? "missing.txt" : name));
    // Skipping a file still counts as success for the whole transfer.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(s_->read(s_->lib, "docs/" + name), QByteArray("q"));
}

void TransferDialogTest::abortCancelsAndRejects()
{
    s_->server.fault(compact({{"endpoint", "upload-post"}, {"status", 500}, {"times", 4}}));
    g_->home.writeFile("a.txt", "aborted");
    FileUploadTask task(s_->account, s_->lib, "/docs", g_->home.path("a.txt"), "", "aborted.txt",
                        true, true);
    task.setAutoDelete(false);
    TransferRecord out;
    // Connected before the start, so that no signal of the task is missed.
    recordTransfer(&task, &out);
    Question q{"Abort"};
    answerQuestions(&q);
    FileBrowserProgressDialog dialog(&task);
    dialog.show();
    task.start();
    QVERIFY(closed(&dialog));
    QCOMPARE(q.asked, 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(out.finished, 1);
    // The error is the cancel, not the failed request that led to the question; compare
    // nobodyLeftToAsk(), which ends with RequestError.
    QCOMPARE(out.error, FileNetworkTask::TaskCanceled);
    QVERIFY(task.isCanceled());
    // The 4 automatic attempts and no more: Abort must not post again.
    QCOMPARE(s_->count("upload-post"), 4);
    QVERIFY(!s_->files(s_->lib).contains("docs/aborted.txt"));
}

// The dialog goes (with its window) while the folder upload runs on; when a
// file then fails for good there is nobody to ask: the task ends with the
// file's error instead of waiting for ever.
void TransferDialogTest::nobodyLeftToAsk()
{
    s_->server.fault(compact({{"endpoint", "upload-post"}, {"status", 500}, {"times", 4}}));
    g_->home.writeFile("nobody/one.txt", "one");
    FileUploadDirectoryTask task(s_->account, s_->lib, "/docs", g_->home.path("nobody"), "nobody");
    task.setAutoDelete(false);
    // Starts as true, so that only the signal can make it false.
    bool ended = false, success = true;
    connect(&task, &FileNetworkTask::finished, this, [&](bool ok) {
        ended = true;
        success = ok;
    });
    // Building the dialog ties it to the task; deleting it at once must undo that, or the task
    // would count on an answer that cannot come.
    delete new FileBrowserProgressDialog(&task);
    task.start();
    QVERIFY(waitUntil([&] { return ended; }, kReplyLimitMs));
    QVERIFY(!success);
    QCOMPARE(task.error(), FileNetworkTask::RequestError);
    QCOMPARE(task.httpErrorCode(), 500);
    // The path is relative to the uploaded folder.
    QCOMPARE(task.failedPath(), QString("one.txt"));
    QCOMPARE(s_->count("upload-post"), 4);
    QVERIFY(!s_->files(s_->lib).contains("docs/nobody/one.txt"));
}

void TransferDialogTest::cancelAfterTheEnd()
{
    FileDownloadTask *task = TransferManager::instance()->addDownloadTask(
        s_->account, s_->lib, "/a.txt", g_->home.path("cache/a.txt"), false);
    // Set before events are processed, so the task cannot finish and delete itself; the unique_ptr
    // on the next line then is its sole owner.
    task->setAutoDelete(false);
    std::unique_ptr<FileDownloadTask> owned(task);
    FileBrowserProgressDialog dialog(task);
    dialog.show();
    QVERIFY(closed(&dialog));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // isHidden() is true only for a widget hidden itself. The closed dialog makes every child
    // invisible, so isVisible() would prove nothing.
    QVERIFY(dialog.findChild<QPushButton *>()->isHidden());
    // The button, Escape and closing the window all emit canceled().
    Q_EMIT dialog.canceled();
    dialog.close();
    QVERIFY(!task->isCanceled());
    QCOMPARE(task->error(), FileNetworkTask::NoError);
    // The late cancel must not turn the accepted dialog into a rejected one, nor touch the
    // downloaded file.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(TestHome::readFile(g_->home.path("cache/a.txt")), s_->content);
}

void TransferDialogTest::closesWhenCancelledElsewhere_data()
{
    QTest::addColumn<bool>("download");
    // As log-out and quit end the downloads.
    QTest::newRow("download, by the queue") << true;
    // As the data manager's end does.
    QTest::newRow("upload, by its owner") << false;
}

// A task that somebody else cancels leaves no dialog whose Cancel does
// nothing.
void TransferDialogTest::closesWhenCancelledElsewhere()
{
    QFETCH(bool, download);
    // Holds back the reply to the link request, the first step of the transfer, so that the task
    // is still running when it is cancelled.
    s_->server.fault(compact(
        {{"endpoint", download ? "file-link" : "upload-link"}, {"delay", 60}, {"times", 1}}));
    g_->home.writeFile("u.txt", "u");
    std::unique_ptr<FileNetworkTask> owned;
    FileNetworkTask *task = nullptr;
    if (download) {
        task = TransferManager::instance()->addDownloadTask(s_->account, s_->lib, "/a.txt",
                                                            g_->home.path("cache/a.txt"), false);
    } else {
        task = new FileUploadTask(s_->account, s_->lib, "/docs", g_->home.path("u.txt"), "",
                                  "u.txt", true, true);
        // The upload is started by hand, whereas the transfer manager runs the download itself.
        task->start();
    }
    owned.reset(task);
    task->setAutoDelete(false);
    FileBrowserProgressDialog dialog(task);
    dialog.show();
    // Waits for the request to reach the server, so the cancel meets a task at work and not one
    // yet to begin.
    QVERIFY(waitUntil([&] { return s_->count(download ? "file-link" : "upload-link") == 1; },
                      kReplyLimitMs));
    if (download)
        TransferManager::instance()->cancelAllDownloadTasks();
    else
        task->cancel();
    // Nobody touches the dialog: it has to close on the task's end alone.
    QVERIFY(closed(&dialog));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(task->isCanceled());
}

void TransferDialogTest::namesArePlainText()
{
    // The markup is in the local path only, which is where the dialog takes the name from; the
    // file in the library is a.txt.
    FileDownloadTask task(s_->account, s_->lib, "/a.txt", g_->home.path("cache/<b>bold&amp;.txt"),
                          false);
    FileBrowserProgressDialog dialog(&task);
    // Under the default AutoText a label would take the <b> for rich text. The format is checked
    // by itself because text() returns the same string either way.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(description(&dialog), QString("Downloading <b>bold&amp;.txt"));
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TransferDialogTest)
#include "test_transfer_dialog.moc"
