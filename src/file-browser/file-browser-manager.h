// The open cloud file browser windows of the process: at most one per
// library of an account (same server URL and user name; the token plays no
// part). Opens a window or brings the open one forward, finds one, and
// closes an account's windows when it logs in again or out, and every
// window when the current account changes. The windows delete themselves
// when closed and leave the list as they close. GUI thread only.
//
// One process singleton. A window leaves the list through aboutToClose() from
// done().
#pragma once

#include "account.h"
#include "server-api/server-repo.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class FileBrowserDialog;

class FileBrowserManager : public QObject
{
    Q_OBJECT
public:
    // The one manager, made on first use (after the application object).
    static FileBrowserManager *getInstance();
    static FileBrowserManager *instance_;

    FileBrowserManager();
    // Windows still open go with it.
    ~FileBrowserManager() override;

    // The window of (account, library), shown, raised and active. `path` is
    // made to start and end with "/" ("" gives "/"); an open window shows it
    // unless it is empty, without touching its history.
    FileBrowserDialog *openOrActivateDialog(const Account &account, const ServerRepo &repo,
                                            const QString &path);
    // The first open window of the account's library `repo_id`, or null.
    FileBrowserDialog *getDialog(const Account &account, const QString &repo_id) const;
    // The open windows, oldest first.
    QList<FileBrowserDialog *> dialogs() const;

public Q_SLOTS:
    void closeAllDialogByAccount(const Account &account);
    void closeAllDialogs();
    void onAboutToClose();

private:
    QList<QPointer<FileBrowserDialog>> dialogs_;
};
