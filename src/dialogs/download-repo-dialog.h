// Starts the sync of one server library (or of a folder made a sub-library)
// into a local folder: a new folder under a chosen parent, or an existing
// folder merged with it. Made for one modal run (on the heap, ModalDialog,
// where its parent may go meanwhile); accepted once the daemon took the
// clone task. Its boxes and chooser may outlive it: after each it goes on
// only if it is still there. GUI thread only.
//
// The library dialogs (SetRepoPasswordDialog, DownloadRepoDialog,
// CreateRepoDialog, CheckRepoRootDirPermDialog, InitVirtualDriveDialog) each
// keep their REST request in a QPointer, released with deleteLater before a new
// one and by the destructor; their daemon calls are synchronous. A plain
// library is handed to the daemon with a null password: the daemon takes any
// password, even an empty one, as an encrypted library's. This dialog refuses a
// library name that is empty, "." or ".." or holds a "/" before anything is
// made or sent: the name becomes a folder below the chosen one.
#pragma once

#include "account.h"
#include "server-api/server-repo.h"

#include <QDialog>
#include <QPointer>

class ApiError;
class DownloadRepoRequest;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RepoDownloadInfo;

// The daemon's refusals of a sync folder that name no path, turned into
// texts that name `path`; other texts unchanged.
QString translateCloneError(const QString &error, const QString &path);

class DownloadRepoDialog : public QDialog
{
    Q_OBJECT
public:
    DownloadRepoDialog(const Account &account, const ServerRepo &repo, const QString &password,
                       QWidget *parent = nullptr);
    ~DownloadRepoDialog() override;

    // Merges the library into `path` without asking whether to.
    void setMergeWithExisting(const QString &path);
    // Presses OK by itself a second after construction, inputs disabled.
    void setResyncMode();

private Q_SLOTS:
    void onOkBtnClicked();
    void chooseDirAction();
    void onDownloadRepoRequestSuccess(const RepoDownloadInfo &info);
    void onDownloadRepoRequestFailed(const ApiError &error);
    void switchMode();
    void startResync();

private:
    void setDirectoryText(const QString &text);
    void updateSyncMode();
    bool validateInputs();
    // A free folder next to the library's name in `parent`, made here; ""
    // when none could be made.
    QString makeAlternativeFolder(const QString &parent) const;
    void setInputsEnabled(bool enabled);
    // Boxes `text` from the event loop, then enables the inputs again.
    void warnThenEnableInputs(const QString &text);

    ServerRepo repo_;
    Account account_;
    bool merge_mode_ = false;
    bool sync_with_existing_ = false;
    bool merge_without_asking_ = false;
    QString existing_folder_;
    bool resync_mode_ = false;
    QPointer<DownloadRepoRequest> request_;

    QLabel *repo_icon_;
    QLabel *repo_name_;
    QLabel *operation_text_;
    QLineEdit *directory_;
    QPushButton *choose_dir_btn_;
    QLabel *password_label_;
    QLineEdit *password_;
    QFrame *switch_to_sync_frame_;
    QLabel *switch_mode_hint_;
    QPushButton *ok_btn_;
    QPushButton *cancel_btn_;
};
