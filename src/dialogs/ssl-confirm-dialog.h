// The question whether to go on with a server whose TLS certificate is not
// the one remembered for it, with both fingerprints, and whether to remember
// the answer. Created on the stack by the API client while the request waits
// on its TLS errors. GUI thread only.
#pragma once

#include <QDialog>
#include <QSslCertificate>
#include <QUrl>

class QCheckBox;
class QLabel;
class QPushButton;

class SslConfirmDialog : public QDialog
{
    Q_OBJECT
public:
    // `previous_certificate` may be null: the "Previous" line is left out.
    SslConfirmDialog(const QUrl &url, const QSslCertificate &certificate,
                     const QSslCertificate &previous_certificate, QWidget *parent = nullptr);

    bool rememberChoice() const;

private:
    QLabel *hint_;
    QCheckBox *remember_choice_;
    QPushButton *yes_btn_;
    QPushButton *no_btn_;
    QUrl url_;
};
