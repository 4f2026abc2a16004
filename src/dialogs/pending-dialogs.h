// The login, settings and untrusted-connection dialogs as far as the
// client's core uses them before their own code is written. GUI thread only.
#pragma once

#include "account.h"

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
