/*
 * Fills the form once from the library record it was given, then keeps the status and
 * sync-interval rows current. An update has two halves: the reader gathers a StatusRecords, and
 * showRepoStatus turns it into label text without asking the daemon for anything more. The
 * constructor calls the reader directly, while timer ticks go through the daemon manager's
 * background call when there is one. The timer starts last, when the form is filled.
 */
#include "repo-detail-dialog.h"

#include "daemon-manager.h"
#include "nimbrel-applet.h"
#include "rpc/nimbrel-rpc-client.h"
#include "text-utils.h"

#include <QDir>
#include <QTimer>

namespace
{

const int kRefreshIntervalMs = 1000;
const int kIconSize = 24;

} // namespace

RepoDetailDialog::RepoDetailDialog(const ServerRepo &repo, QWidget *parent)
    : RepoDetailDialog(repo, &RepoDetailDialog::readFromDaemon, parent)
{
}

// The reader is called unconditionally during construction, so it must not be empty: calling an
// empty std::function throws. The timer is a child of the dialog and ends with it, so no tick
// reaches a destroyed dialog.
RepoDetailDialog::RepoDetailDialog(const ServerRepo &repo, StatusReader reader, QWidget *parent)
    : QDialog(parent), repo_(repo), reader_(std::move(reader)), timer_(new QTimer(this))
{
    setupUi(this);

    setWindowTitle(tr("Library \"%1\"").arg(repo_.name));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/images/nimbrel.png")));

    // Names come from the server: shown as typed, never as markup.
    mRepoName->setTextFormat(Qt::PlainText);
    mOwnerLabel->setTextFormat(Qt::PlainText);
    mLpathLabel->setTextFormat(Qt::PlainText);

    mTimeLabel->setText(translateCommitTime(repo_.mtime, false));
    mOwnerLabel->setText(QStringLiteral("%1 (%2)").arg(repo_.owner_name, repo_.owner));
    mSizeLabel->setText(readableFileSize(repo_.size));

    // The local-path rows are decided here once: a library that becomes
    // synchronised while the dialog is open does not get them.
    const LocalRepo local = reader_(repo_.id).local;
    if (local.id.isEmpty()) {
        mStatus->setText(tr("This library is not downloaded yet"));
        lpathLabel->hide();
        mLpathLabel->hide();
    } else {
        lpathLabel->show();
        mLpathLabel->show();
        mLpathLabel->setText(QDir::toNativeSeparators(local.worktree));
        mStatus->setText(local.sync_state == LocalRepo::SYNC_STATE_ERROR ? local.sync_error_str
                                                                         : local.sync_state_str);
    }

    mRepoIcon->setPixmap(repo_.getPixmap(kIconSize));
    mRepoName->setText(repo_.name);

    layout()->setContentsMargins(8, 9, 9, 4);
    layout()->setSpacing(5);
    resize(sizeHint());

    // The opening read is the user's: it keeps the long time-out.
    showRepoStatus(reader_(repo_.id));
    connect(timer_, &QTimer::timeout, this, &RepoDetailDialog::updateRepoStatus);
    timer_->start(kRefreshIntervalMs);
}

// Without an applet or a client the default records go back, and their empty local id makes
// showRepoStatus treat the library as not downloaded.
RepoDetailDialog::StatusRecords RepoDetailDialog::readFromDaemon(const QString &repo_id)
{
    StatusRecords records;
    const std::shared_ptr<NimbrelRpcClient> rpc = nimbApplet ? nimbApplet->rpcClient() : nullptr;
    if (!rpc)
        return records;
    // Read into a temporary and copied on success, so a failed call leaves the id empty, which the
    // branches below test.
    LocalRepo local;
    if (rpc->getLocalRepo(repo_id, &local) == 0)
        records.local = local;
    if (records.local.id.isEmpty()) {
        std::vector<CloneTask> tasks;
        if (rpc->getCloneTasks(&tasks) == 0)
            records.clone_tasks = std::move(tasks);
        return records;
    }
    // A failed transfer call leaves has_transfer false, and the status is then shown without
    // percentage and rate.
    if (records.local.sync_state == LocalRepo::SYNC_STATE_IN_PROGRESS)
        records.has_transfer = rpc->getRepoTransferInfo(repo_id, &records.transfer_rate,
                                                        &records.transfer_percent) == 0;
    records.has_sync_interval =
        rpc->getRepoProperty(repo_id, QStringLiteral("sync-interval"), &records.sync_interval) == 0;
    return records;
}

void RepoDetailDialog::updateRepoStatus()
{
    // The timer's reads wait for nobody: background calls, and a daemon that
    // does not answer leaves the status shown.
    DaemonManager *daemon = nimbApplet ? nimbApplet->daemonManager() : nullptr;
    // The direct read is wrapped in an optional to give both arms one type. It always holds a
    // value, so without a daemon manager every tick refreshes the labels.
    const std::optional<StatusRecords> records =
        daemon ? daemon->backgroundCall([this] { return reader_(repo_.id); })
               : std::optional<StatusRecords>(reader_(repo_.id));
    if (records)
        showRepoStatus(*records);
}

void RepoDetailDialog::showRepoStatus(const StatusRecords &records)
{
    const LocalRepo &local = records.local;
    QString status;
    if (local.id.isEmpty()) {
        // Points into records.clone_tasks, which outlives this call. The first task with the
        // library's id wins.
        const CloneTask *task = nullptr;
        for (const CloneTask &t : records.clone_tasks) {
            if (t.repo_id == repo_.id) {
                task = &t;
                break;
            }
        }
        if (task && task->isDisplayable())
            status = task->error_str.isEmpty() ? task->state_str : task->error_str;
        else
            status = tr("This library is not downloaded yet");
        mSyncIntervalLabel->hide();
        mSyncInterval->hide();
    } else {
        if (local.sync_state == LocalRepo::SYNC_STATE_ERROR) {
            // The paragraph tag makes this text markup, so the daemon's message is escaped: a "<"
            // in it must show as a character.
            status = QStringLiteral("<p style='color:red'>") + tr("Error: ") +
                     local.sync_error_str.toHtmlEscaped() + QStringLiteral("</p>");
        } else {
            status = local.sync_state_str;
            // Integer division drops the remainder: 20480 bytes per second at 45 percent adds ",
            // 45%, 20 kB/s", and a rate below 1024 shows as 0 kB/s.
            if (local.sync_state == LocalRepo::SYNC_STATE_IN_PROGRESS && records.has_transfer)
                status += QStringLiteral(", ") + QString::number(records.transfer_percent) +
                          QStringLiteral("%, ") + tr("%1 kB/s").arg(records.transfer_rate / 1024);
        }
        // When the property could not be read, the interval rows keep what they showed before.
        if (records.has_sync_interval) {
            bool ok = false;
            // Text that is not a number counts as 0 and hides the rows, as a zero or negative
            // interval does; "30" gives "every 30 seconds".
            int interval = records.sync_interval.toInt(&ok);
            if (!ok)
                interval = 0;
            // Once hidden the rows stay hidden: nothing shows them again.
            if (interval >= 1) {
                mSyncInterval->setText(interval == 1 ? tr("every second")
                                                     : tr("every %n seconds", "", interval));
            } else {
                mSyncIntervalLabel->hide();
                mSyncInterval->hide();
            }
        }
    }
    mStatus->setText(status);
}
