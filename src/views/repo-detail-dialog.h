// The details of one library of the library tree: icon, name, owner, last
// change, size and, for a library synchronised here, its folder, its sync
// status and its sync interval; for one that is not, the state of its
// download. The status is read from the daemon again every second while the
// dialog lives (as background calls of the daemon manager: skipped, leaving
// the status shown, while the daemon does not answer). Created per request
// and run modally by its opener, which destroys it. GUI thread only; the
// daemon calls are synchronous.
//
// Its reads go through one StatusReader, so pictures hand it fixed records. The
// two forms of the views (this and the sync-errors window) are designer files
// (.ui, AUTOUIC); nimb_client's generated headers are public because this
// header includes its form. The help link's hosts are the cache settings
// AMBERSTRAND_CLOUD_SITE and AMBERSTRAND_HELP_SITE.
#pragma once

#include "rpc/clone-task.h"
#include "rpc/local-repo.h"
#include "server-api/server-repo.h"
#include "ui_repo-detail-dialog.h"

#include <QDialog>

#include <functional>
#include <vector>

class QTimer;

class RepoDetailDialog : public QDialog, public Ui::RepoDetailDialog
{
    Q_OBJECT
public:
    // What one status update reads from the daemon. The later members are
    // read only where the earlier ones call for them: the clone tasks for a
    // library that is not synchronised here, the transfer for one in
    // progress, the sync interval for a synchronised one.
    struct StatusRecords {
        // Its id is empty when the library is not synchronised here or the
        // daemon did not answer.
        LocalRepo local;
        std::vector<CloneTask> clone_tasks;
        bool has_transfer = false;
        // Bytes per second.
        int transfer_rate = 0;
        int transfer_percent = 0;
        bool has_sync_interval = false;
        QString sync_interval;
    };
    using StatusReader = std::function<StatusRecords(const QString &repo_id)>;

    // Reads its records from the application's daemon.
    RepoDetailDialog(const ServerRepo &repo, QWidget *parent);
    // Reads them through `reader` instead (fixed records for pictures).
    RepoDetailDialog(const ServerRepo &repo, StatusReader reader, QWidget *parent);

    // The daemon's records of `repo_id`; a call that fails leaves its part
    // empty.
    static StatusRecords readFromDaemon(const QString &repo_id);

private Q_SLOTS:
    void updateRepoStatus();

private:
    void showRepoStatus(const StatusRecords &records);

    ServerRepo repo_;
    StatusReader reader_;
    QTimer *timer_;
};
