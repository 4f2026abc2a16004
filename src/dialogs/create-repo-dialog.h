// Turns a local folder into a new library: creates it on the server
// (encrypted on request, on the server or on this computer by the server's
// version) and has the daemon sync it with that folder. Shown non-modal and
// deleted on close; nobody waits for it. GUI thread only.
//
// It keeps the server's answer once the library exists: a refused sync is
// retried with OK on its own (folder checked again), never with a second
// library; closing it releases a running request unheard. A plain library goes
// to the daemon with a null password.
#pragma once

#include "account.h"
#include "server-api/repo-download-info.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class ApiError;
class CreateRepoRequest;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ReposTab;

class CreateRepoDialog : public QDialog
{
    Q_OBJECT
public:
    CreateRepoDialog(const Account &account, const QString &path, ReposTab *repos_tab,
                     QWidget *parent = nullptr);
    ~CreateRepoDialog() override;

    void done(int result) override;

private Q_SLOTS:
    void chooseDirAction();
    void createAction();
    void createSuccess(const RepoDownloadInfo &info);
    void createFailed(const ApiError &error);

private:
    bool validateInputs();
    QString translateErrorMsg(const QString &error) const;
    // Back to editing; once the server made the library only the folder can
    // change.
    void setInputsEnabled(bool enabled);
    void releaseRequest();

    QString path_;
    QString name_;
    QString password_;
    QPointer<CreateRepoRequest> request_;
    Account account_;
    ReposTab *repos_tab_;
    // The library the server made for this dialog when the daemon then
    // refused to sync it: OK retries only the sync, never a second library.
    std::optional<RepoDownloadInfo> created_;

    QLineEdit *directory_;
    QPushButton *choose_dir_btn_;
    QLineEdit *name_edit_;
    QCheckBox *encrypted_;
    QLineEdit *password_edit_;
    QLineEdit *password_again_;
    QLabel *status_text_;
    QPushButton *ok_btn_;
    QPushButton *cancel_btn_;
};
