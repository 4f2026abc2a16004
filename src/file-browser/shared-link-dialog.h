// A share link of a file or folder. With a link it shows it, with a choice
// of its direct-download form, and copies it; without one it is a form that
// makes new links (a password and days until expiry, both optional) through
// the current account, showing each new link as it comes. A top-level
// window kept above others: the parent given is not used. GUI thread only.
#pragma once

#include <QDialog>
#include <QString>

class ApiError;
class QCheckBox;
class QLineEdit;
class QPushButton;

class SharedLinkDialog : public QDialog
{
    Q_OBJECT
public:
    // `path`: the item's path in the library, as the share-link requests
    // take it (percent-encoded).
    SharedLinkDialog(const QString &link, const QString &repo_id, const QString &path,
                     QWidget *parent = nullptr);

private Q_SLOTS:
    // Copies what the link edit shows.
    void onCopyText();
    void onDownloadStateChanged(int state);
    // Asks the server for a new link; nothing without a logged-in account.
    void slotGenSharedLink();
    void onCreateSharedLinkSuccess(const QString &link);
    void onCreateSharedLinkFailed(const ApiError &error);
    void slotShowPasswordCheckBoxClicked(int state);

private:
    QString link_;
    QString repo_id_;
    QString path_;
    QLineEdit *link_edit_;
    QLineEdit *password_edit_;
    QLineEdit *expire_days_edit_;
    QPushButton *generate_btn_;
};
