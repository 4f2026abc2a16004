/*
 * Runs a chain in which each step starts from the answer to the one before: ask the server for the
 * default library, create it if there is none, fetch its download data, hand them to the daemon,
 * then poll the daemon's clone tasks. The chain begins when the user agrees, and a library that is
 * already on this computer skips to the end. repo_id_ carries the library from the server steps to
 * the polling, and worktree_ carries the local folder to the "Open" button. Success, a failed step
 * and a failed task each show a button that closes the dialog.
 */
#include "init-virtual-drive-dialog.h"

#include "configurator.h"
#include "nimbrel-applet.h"
#include "rpc/clone-task.h"
#include "rpc/local-repo.h"
#include "rpc/nimbrel-rpc-client.h"
#include "server-api/api-error.h"
#include "server-api/repo-download-info.h"
#include "server-api/repo-requests.h"
#include "utils/desktop-glue.h"
#include "utils/text-utils.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

// The end of a download is noticed up to about two seconds late.
const int kCheckDownloadIntervalMs = 2000;

QFrame *horizontalLine(const char *name, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

InitVirtualDriveDialog::InitVirtualDriveDialog(const Account &account, QWidget *parent)
    : QDialog(parent), account_(account)
{
    setObjectName("InitVirtualDriveDialog");
    setWindowTitle(tr("Download Default Library"));
    setWindowIcon(QIcon(":/images/nimbrel.png"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(566, 350);

    auto *band = new QWidget(this);
    band->setObjectName("widget");
    band->setStyleSheet("background: white;");
    band->setAttribute(Qt::WA_StyledBackground);
    title_ = new QLabel(tr("Download Default Library"), band);
    title_->setObjectName("mTitle");
    title_->setFont(QFont("Sans Serif", 11));
    logo_ = new QLabel(band);
    logo_->setObjectName("mLogo");
    logo_->setPixmap(QPixmap(":/images/nimbrel-32.png"));
    auto *band_layout = new QHBoxLayout(band);
    band_layout->addWidget(title_, 1);
    band_layout->addWidget(logo_);

    auto *wrapper = new QWidget(this);
    wrapper->setObjectName("mWrapper");
    status_icon_ = new QLabel(wrapper);
    status_icon_->setObjectName("mStatusIcon");
    status_text_ = new QLabel(wrapper);
    status_text_->setObjectName("mStatusText");
    // Error texts carry a daemon's or a server's words: never markup.
    status_text_->setTextFormat(Qt::PlainText);
    status_text_->setWordWrap(true);
    auto *wrapper_layout = new QHBoxLayout(wrapper);
    wrapper_layout->addWidget(status_icon_);
    wrapper_layout->addWidget(status_text_, 1);

    yes_btn_ = new QPushButton(tr("Yes"), this);
    yes_btn_->setObjectName("mYesBtn");
    no_btn_ = new QPushButton(tr("Skip"), this);
    no_btn_->setObjectName("mNoBtn");
    run_in_background_btn_ = new QPushButton(tr("Run in Background"), this);
    run_in_background_btn_->setObjectName("mRunInBackgroundBtn");
    open_btn_ = new QPushButton(tr("Open"), this);
    open_btn_->setObjectName("mOpenBtn");
    finish_btn_ = new QPushButton(tr("Finish"), this);
    finish_btn_->setObjectName("mFinishBtn");
    // These three belong to later stages and stay hidden until their stage shows them. "Finish" is
    // not connected here because its meaning depends on the outcome: finish() connects it to
    // accept, an error to reject.
    run_in_background_btn_->hide();
    open_btn_->hide();
    finish_btn_->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {yes_btn_, no_btn_, run_in_background_btn_, open_btn_, finish_btn_})
        buttons->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 9);
    layout->addWidget(band);
    layout->addWidget(horizontalLine("line", this));
    layout->addWidget(wrapper, 1);
    layout->addWidget(horizontalLine("line_2", this));
    auto *button_row = new QHBoxLayout;
    button_row->setContentsMargins(9, 0, 9, 0);
    button_row->addLayout(buttons);
    layout->addLayout(button_row);

    setStatusIcon(":/images/download-48.png");
    setStatusText(tr("%1 organizes files by libraries.\nDo you like to download your default "
                     "library?")
                      .arg(getBrand()));

    connect(yes_btn_, &QPushButton::clicked, this, &InitVirtualDriveDialog::start);
    connect(no_btn_, &QPushButton::clicked, this, &InitVirtualDriveDialog::onCancel);
}

InitVirtualDriveDialog::~InitVirtualDriveDialog()
{
    // The casts give the three request types one common pointer type for the list. A QPointer
    // whose request is already gone reads as null, hence the test.
    for (QObject *request : {static_cast<QObject *>(get_request_.data()),
                             static_cast<QObject *>(create_request_.data()),
                             static_cast<QObject *>(download_request_.data())})
        if (request)
            request->deleteLater();
}

void InitVirtualDriveDialog::setStatusText(const QString &text)
{
    status_text_->setText(text);
}

void InitVirtualDriveDialog::setStatusIcon(const QString &resource)
{
    status_icon_->setPixmap(QPixmap(resource));
}

// Brings the dialog to the front from any state, also after "Run in Background" has hidden it.
// Both the end of the polling and fail() rely on this to reach a user who has turned to other
// windows.
void InitVirtualDriveDialog::ensureVisible()
{
    show();
    raise();
    activateWindow();
}

// Both choice buttons go, so the chain cannot be started a second time. While the server requests
// run, no button is on show.
void InitVirtualDriveDialog::start()
{
    yes_btn_->hide();
    no_btn_->hide();
    getDefaultRepo();
}

void InitVirtualDriveDialog::onCancel()
{
    reject();
}

void InitVirtualDriveDialog::getDefaultRepo()
{
    setStatusText(tr("Checking your default library..."));
    if (get_request_)
        get_request_->deleteLater();
    get_request_ = new GetDefaultRepoRequest(account_);
    connect(get_request_, &GetDefaultRepoRequest::success, this,
            &InitVirtualDriveDialog::onGetDefaultRepoSuccess);
    connect(get_request_, &GetDefaultRepoRequest::failed, this,
            &InitVirtualDriveDialog::onGetDefaultRepoFailure);
    get_request_->send();
}

void InitVirtualDriveDialog::onGetDefaultRepoSuccess(bool exists, const QString &repo_id)
{
    if (exists)
        startDownload(repo_id);
    else
        createDefaultRepo();
}

void InitVirtualDriveDialog::onGetDefaultRepoFailure(const ApiError &error)
{
    // A missing default library is reported as success with `exists` false, so a 404 is taken to
    // mean that the server does not know the call at all. The text therefore speaks of the server
    // version.
    if (error.httpErrorCode() == 404) {
        fail(tr("Failed to create default library:\n\nThe server version must be 2.1 or higher "
                "to support this."));
        return;
    }
    fail(tr("Failed to get default library:\n%1").arg(error.toString()));
}

void InitVirtualDriveDialog::createDefaultRepo()
{
    setStatusText(tr("Creating the default library..."));
    if (create_request_)
        create_request_->deleteLater();
    create_request_ = new CreateDefaultRepoRequest(account_);
    connect(create_request_, &CreateDefaultRepoRequest::success, this,
            &InitVirtualDriveDialog::onCreateDefaultRepoSuccess);
    connect(create_request_, &CreateDefaultRepoRequest::failed, this,
            &InitVirtualDriveDialog::onCreateDefaultRepoFailure);
    create_request_->send();
}

void InitVirtualDriveDialog::onCreateDefaultRepoSuccess(const QString &repo_id)
{
    startDownload(repo_id);
}

void InitVirtualDriveDialog::onCreateDefaultRepoFailure(const ApiError &error)
{
    // Read as in onGetDefaultRepoFailure(): the server lacks the call.
    if (error.httpErrorCode() == 404) {
        fail(tr("Failed to create default library:\n\nThe server version must be 2.1 or higher "
                "to support this."));
        return;
    }
    fail(tr("Failed to create default library:\n%1").arg(error.toString()));
}

void InitVirtualDriveDialog::startDownload(const QString &repo_id)
{
    // Kept for checkDownloadProgress(), which finds its clone task by this id.
    repo_id_ = repo_id;
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    LocalRepo local;
    // The library counts as present only when the daemon answers and fills in an id. With no
    // client, a failed call or an empty id, the download goes ahead.
    if (rpc && rpc->getLocalRepo(repo_id, &local) >= 0 && !local.id.isEmpty()) {
        qDebug("The default library has already been downloaded");
        worktree_ = local.worktree;
        finish();
        return;
    }
    if (download_request_)
        download_request_->deleteLater();
    download_request_ = new DownloadRepoRequest(account_, repo_id, false);
    connect(download_request_, &DownloadRepoRequest::success, this,
            &InitVirtualDriveDialog::onDownloadRepoSuccess);
    connect(download_request_, &DownloadRepoRequest::failed, this,
            &InitVirtualDriveDialog::onDownloadRepoFailure);
    download_request_->send();
}

void InitVirtualDriveDialog::onDownloadRepoSuccess(const RepoDownloadInfo &info)
{
    QString error;
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    // No password: the default library is a plain one, and the daemon takes
    // any password given, even an empty one, as the sign of an encrypted
    // library.
    if (!rpc || rpc->downloadRepo(info.repo_id, info.repo_version, info.repo_name,
                                  nimbApplet->configurator()->worktreeDir(), info.token, QString(),
                                  info.magic, info.email, info.random_key, info.enc_version,
                                  info.more_info, &error) < 0) {
        fail(tr("Failed to download default library:\n %1").arg(error));
        return;
    }
    // Made only once the daemon has taken the task. checkDownloadProgress() uses the pointer
    // without a null test, which holds because this timer is what calls it. As a child of the
    // dialog the timer ends with it.
    progress_timer_ = new QTimer(this);
    connect(progress_timer_, &QTimer::timeout, this,
            &InitVirtualDriveDialog::checkDownloadProgress);
    progress_timer_->start(kCheckDownloadIntervalMs);
    setStatusText(tr("Downloading default library..."));
    run_in_background_btn_->show();
    // Only hides the window: the timer keeps running, and checkDownloadProgress() shows the dialog
    // again when the task ends.
    connect(run_in_background_btn_, &QPushButton::clicked, this, &QWidget::hide);
}

void InitVirtualDriveDialog::onDownloadRepoFailure(const ApiError &error)
{
    fail(tr("Failed to download default library:\n%1").arg(error.toString()));
}

void InitVirtualDriveDialog::checkDownloadProgress()
{
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet->rpcClient();
    std::vector<CloneTask> tasks;
    // A missing client or a failed call changes nothing; the next tick asks again. The same holds
    // when no task in the list has this library's id.
    if (!rpc || rpc->getCloneTasks(&tasks) < 0)
        return;
    for (const CloneTask &task : tasks) {
        if (task.repo_id != repo_id_)
            continue;
        // Every state other than these two counts as still running, so a state unknown to this
        // code keeps the polling going.
        if (task.state != "done" && task.state != "error")
            return;
        // Stopped before anything is shown: another tick would find the same ended task, run this
        // branch again and connect the buttons twice.
        progress_timer_->stop();
        run_in_background_btn_->hide();
        ensureVisible();
        if (task.state == "done") {
            LocalRepo local;
            // The folder comes from the daemon's entry for the library, as it does in
            // startDownload(), so "Open" gets its path from the same source on both ways into
            // finish().
            rpc->getLocalRepo(repo_id_, &local);
            worktree_ = local.worktree;
            finish();
        } else {
            setStatusText(tr("Error when downloading the default library: %1").arg(task.error_str));
            finish_btn_->show();
            connect(finish_btn_, &QPushButton::clicked, this, &QDialog::reject);
        }
        return;
    }
}

// Reached from startDownload() for a library already present, or from the polling, which has
// called ensureVisible() first. The former needs no such call, since the button that hides the
// dialog appears only after the daemon has taken the task. Meant to run once per dialog, because
// each call adds connections to the buttons.
void InitVirtualDriveDialog::finish()
{
    setStatusText(tr("The default library has been downloaded.\nYou can click the \"Open\" "
                     "button to view it."));
    setStatusIcon(":/images/sync/done@2x.png");
    finish_btn_->show();
    open_btn_->show();
    connect(finish_btn_, &QPushButton::clicked, this, &QDialog::accept);
    connect(open_btn_, &QPushButton::clicked, this, &InitVirtualDriveDialog::openVirtualDisk);
}

void InitVirtualDriveDialog::openVirtualDisk()
{
    // Built with fromLocalFile() rather than parsed from text, so special characters stay part of
    // the path: in "/data/a#b" a parser would take "b" for a fragment.
    openUrl(QUrl::fromLocalFile(worktree_));
    accept();
}

// The common end of the steps before the polling. No button restarts the chain afterwards:
// "Finish" closes the dialog as rejected, and another attempt needs a new dialog.
void InitVirtualDriveDialog::fail(const QString &text)
{
    ensureVisible();
    setStatusText(text);
    finish_btn_->show();
    connect(finish_btn_, &QPushButton::clicked, this, &QDialog::reject);
}
