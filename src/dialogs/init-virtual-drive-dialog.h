// Offers, on the first use with an account, to download the account's
// default library (made on the server when the user has none) into the
// worktree folder, and follows the daemon's download until it ends. Shown
// non-modal without a parent; it may be sent to the background and comes
// back when the download ends. GUI thread only.
#pragma once

#include "account.h"

#include <QDialog>
#include <QPointer>

class ApiError;
class CreateDefaultRepoRequest;
class DownloadRepoRequest;
class GetDefaultRepoRequest;
class QLabel;
class QPushButton;
class QTimer;
class RepoDownloadInfo;

class InitVirtualDriveDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InitVirtualDriveDialog(const Account &account, QWidget *parent = nullptr);
    ~InitVirtualDriveDialog() override;

private Q_SLOTS:
    void onGetDefaultRepoSuccess(bool exists, const QString &repo_id);
    void onGetDefaultRepoFailure(const ApiError &error);
    void onCreateDefaultRepoSuccess(const QString &repo_id);
    void onCreateDefaultRepoFailure(const ApiError &error);
    void onDownloadRepoSuccess(const RepoDownloadInfo &info);
    void onDownloadRepoFailure(const ApiError &error);
    void checkDownloadProgress();
    void start();
    void onCancel();
    void openVirtualDisk();

private:
    void getDefaultRepo();
    void createDefaultRepo();
    void startDownload(const QString &repo_id);
    void finish();
    void fail(const QString &text);
    void ensureVisible();
    void setStatusText(const QString &text);
    void setStatusIcon(const QString &resource);

    QPointer<GetDefaultRepoRequest> get_request_;
    QPointer<CreateDefaultRepoRequest> create_request_;
    QPointer<DownloadRepoRequest> download_request_;
    QString repo_id_;
    QString worktree_;
    Account account_;
    QTimer *progress_timer_ = nullptr;

    QLabel *title_;
    QLabel *logo_;
    QLabel *status_icon_;
    QLabel *status_text_;
    QPushButton *yes_btn_;
    QPushButton *no_btn_;
    QPushButton *run_in_background_btn_;
    QPushButton *open_btn_;
    QPushButton *finish_btn_;
};
