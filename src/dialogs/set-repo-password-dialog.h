// Asks for the password of an encrypted library and hands it to the server;
// accepted only once the server took it. Created on the caller's stack for
// one modal run; the caller may then read the accepted password. GUI thread
// only.
#pragma once

#include "server-api/server-repo.h"

#include <QDialog>
#include <QPointer>

class ApiError;
class QLabel;
class QLineEdit;
class QPushButton;
class SetRepoPasswordRequest;

class SetRepoPasswordDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SetRepoPasswordDialog(const ServerRepo &repo, QWidget *parent = nullptr);
    ~SetRepoPasswordDialog() override;

    // The trimmed password last sent; after acceptance the one the server
    // accepted.
    QString password() const { return password_; }
    const ServerRepo &repo() const { return repo_; }

private Q_SLOTS:
    void onOkBtnClicked();
    void requestFailed(const ApiError &error);

private:
    void setInputsEnabled(bool enabled);

    QString password_;
    QPointer<SetRepoPasswordRequest> request_;
    ServerRepo repo_;

    QLabel *hint_text_;
    QLineEdit *password_edit_;
    QLabel *error_text_;
    QPushButton *ok_btn_;
    QPushButton *cancel_btn_;
};
