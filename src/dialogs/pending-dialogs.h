// The login, settings and uninstall dialogs as far as the client's core uses
// them before their own code is written. GUI thread only.
#pragma once

#include "account.h"
#include "server-api/server-repo.h"

#include <QCoreApplication>
#include <QDialog>
#include <QSslCertificate>
#include <QUrl>

// Stand-in until the login dialog lands: exec() shows nothing and returns
// rejected, so no account is made or logged in again; initFromAccount
// prepares nothing.
class LoginDialog : public QDialog
{
public:
    explicit LoginDialog(QWidget *parent = nullptr) : QDialog(parent) {}
    void initFromAccount(const Account &account) {}
    int exec() override { return QDialog::Rejected; }
};

// Stand-in until the preferences dialog lands: an empty dialog; selecting a
// tab does nothing.
class SettingsDialog : public QDialog
{
public:
    explicit SettingsDialog(QWidget *parent = nullptr) : QDialog(parent) {}
    void setCurrentTab(int index) {}
};

// Stand-in until the uninstall prompt lands: removes nothing and, like the
// prompt's "No", ends the event loop with 0 as soon as it runs.
class UninstallHelperDialog : public QDialog
{
public:
    explicit UninstallHelperDialog(QWidget *parent = nullptr) : QDialog(parent)
    {
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
};

// Stand-in until the untrusted-connection dialog lands: shows nothing and
// answers No, so a server whose certificate differs from the trusted one is
// refused.
class SslConfirmDialog : public QDialog
{
public:
    SslConfirmDialog(const QUrl &url, const QSslCertificate &certificate,
                     const QSslCertificate &previous_certificate, QWidget *parent = nullptr)
        : QDialog(parent)
    {
    }
    int exec() override { return QDialog::Rejected; }
    bool rememberChoice() const { return false; }
};

// Stand-in until the library password dialog lands: asks nothing and, run
// without an answerer, returns rejected as if the user gave up, so no
// password reaches the server.
class SetRepoPasswordDialog : public QDialog
{
public:
    SetRepoPasswordDialog(const ServerRepo &repo, QWidget *parent = nullptr)
        : QDialog(parent), repo_(repo)
    {
        setWindowTitle(QCoreApplication::translate("SetRepoPasswordDialog",
                                                   "Provide the password for library %1")
                           .arg(repo.name));
    }
    const ServerRepo &repo() const { return repo_; }
    int exec() override { return QDialog::Rejected; }

private:
    ServerRepo repo_;
};
