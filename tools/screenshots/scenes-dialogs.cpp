// Scenes of the dialogs: the sync errors window empty and with rows (widened
// and at its own size), the
// library details of a synchronised library in error and of one not
// synchronised, and the About window. No daemon runs here: the pictures get
// fixed records.
#include "scenes.h"

#include "rpc/sync-error.h"
#include "utils/sync-error-text.h"
#include "views/about-dialog.h"
#include "views/repo-detail-dialog.h"
#include "views/sync-errors-dialog.h"

#include <QDateTime>

namespace
{

const char kRepoId[] = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";

// A record as the daemon gives it, with the client's message of its error
// id in the language of the run.
SyncError syncError(int id, const QString &path, int error_id, qint64 age_seconds)
{
    SyncError error;
    error.id = id;
    error.repo_id = kRepoId;
    error.repo_name = QStringLiteral("Project Documents");
    error.path = path;
    error.error_id = error_id;
    error.error_str = translateSyncErrorCode(error_id);
    error.timestamp = QDateTime::currentSecsSinceEpoch() - age_seconds;
    return error;
}

SyncErrorsDialog *syncErrorsWithRows()
{
    auto *dialog = new SyncErrorsDialog;
    dialog->model()->applyErrors({syncError(4, QStringLiteral("reports/2026/summary.docx"), 2, 30),
                                  syncError(3, QStringLiteral("drafts/plan.txt"), 3, 600),
                                  syncError(2, QStringLiteral("budget.xlsx"), 7, 3 * 3600),
                                  syncError(1, QStringLiteral("old/notes.md"), 4, 20 * 86400)});
    return dialog;
}

ServerRepo library()
{
    ServerRepo repo;
    repo.id = kRepoId;
    repo.name = QStringLiteral("Project Documents");
    repo.owner_name = QStringLiteral("Alice Example");
    repo.owner = QStringLiteral("alice@example.com");
    repo.size = 734003200;
    repo.mtime = QDateTime::currentSecsSinceEpoch() - 3 * 3600;
    return repo;
}

RepoDetailDialog *repoDetails(const RepoDetailDialog::StatusRecords &records)
{
    return new RepoDetailDialog(
        library(), [records](const QString &) { return records; }, nullptr);
}

} // namespace

void addDialogScenes(QList<Scene> *scenes)
{
    scenes->append({QStringLiteral("sync-errors-empty"), [] { return new SyncErrorsDialog; }, {}});
    // Widened by the user, and at its own size as the tray opens it.
    scenes->append({QStringLiteral("sync-errors"),
                    [] {
                        SyncErrorsDialog *dialog = syncErrorsWithRows();
                        dialog->resize(760, 320);
                        return dialog;
                    },
                    {}});
    scenes->append(
        {QStringLiteral("sync-errors-natural-size"), [] { return syncErrorsWithRows(); }, {}});
    scenes->append({QStringLiteral("repo-detail-error"),
                    [] {
                        RepoDetailDialog::StatusRecords records;
                        records.local.id = kRepoId;
                        records.local.worktree =
                            QStringLiteral("/home/alice/Amberstrand/Project Documents");
                        records.local.auto_sync = true;
                        records.local.setSyncState(QStringLiteral("error"), 2);
                        records.has_sync_interval = true;
                        records.sync_interval = QStringLiteral("30");
                        return repoDetails(records);
                    },
                    {}});
    scenes->append({QStringLiteral("repo-detail-not-synced"),
                    [] { return repoDetails(RepoDetailDialog::StatusRecords()); },
                    {}});
    scenes->append({QStringLiteral("about"), [] { return new AboutDialog; }, {}});
}
