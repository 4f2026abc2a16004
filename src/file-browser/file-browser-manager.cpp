/*
 * Keeps the list of open browser windows and decides whether a request makes a new window or
 * reuses one. A lookup by account and library id comes first; a new window is shown, centred and
 * listed, and from then on its closing signal takes it off the list. Account events close windows
 * through the same path, so the list shrinks while those loops run, which is why they walk copies.
 * Entries are guarded pointers, so a window destroyed some other way reads as null and is skipped.
 */
#include "file-browser-manager.h"

#include "account-manager.h"
#include "file-browser/file-browser-dialog.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "utils/paint-utils.h"

FileBrowserManager *FileBrowserManager::instance_ = nullptr;

FileBrowserManager *FileBrowserManager::getInstance()
{
    return processInstance<FileBrowserManager>();
}

FileBrowserManager::FileBrowserManager()
{
    instance_ = this;
    AccountManager *accounts = nimbApplet->accountManager();
    connect(accounts, &AccountManager::accountAboutToRelogin, this,
            &FileBrowserManager::closeAllDialogByAccount);
    connect(accounts, &AccountManager::beforeAccountSwitched, this,
            &FileBrowserManager::closeAllDialogs);
}

FileBrowserManager::~FileBrowserManager()
{
    // The list is emptied before the windows are deleted, so a lookup made during their
    // destruction finds none of them.
    const QList<QPointer<FileBrowserDialog>> open = dialogs_;
    dialogs_.clear();
    for (const QPointer<FileBrowserDialog> &dialog : open)
        delete dialog.data();
    if (instance_ == this)
        instance_ = nullptr;
}

FileBrowserDialog *FileBrowserManager::openOrActivateDialog(const Account &account,
                                                            const ServerRepo &repo,
                                                            const QString &path)
{
    FileBrowserDialog *dialog = getDialog(account, repo.id);
    // "a/b" becomes "/a/b/"; an empty path becomes "/", which the second test leaves alone.
    QString p = path;
    if (!p.startsWith('/'))
        p.prepend('/');
    if (!p.endsWith('/'))
        p.append('/');

    if (!dialog) {
        dialog = new FileBrowserDialog(account, repo, p);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        // On a 1920x1080 screen at the origin, an 800x600 window goes to (959,539) - (399,299) =
        // (560,240).
        dialog->move(getScreenSize(0).center() - dialog->rect().center());
        dialogs_.append(dialog);
        connect(dialog, &FileBrowserDialog::aboutToClose, this,
                &FileBrowserManager::onAboutToClose);
    } else {
        // Tests the caller's `path`, since `p` holds at least "/" by now.
        if (!path.isEmpty())
            dialog->enterPath(p);
        // A minimised window comes back as it was before, maximised or not.
        if (dialog->isMinimized())
            dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
        dialog->show();
    }
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

FileBrowserDialog *FileBrowserManager::getDialog(const Account &account,
                                                 const QString &repo_id) const
{
    for (const QPointer<FileBrowserDialog> &dialog : dialogs_) {
        if (dialog && dialog->account() == account && dialog->repo().id == repo_id)
            return dialog;
    }
    return nullptr;
}

QList<FileBrowserDialog *> FileBrowserManager::dialogs() const
{
    QList<FileBrowserDialog *> out;
    for (const QPointer<FileBrowserDialog> &dialog : dialogs_) {
        if (dialog)
            out.append(dialog);
    }
    return out;
}

void FileBrowserManager::closeAllDialogByAccount(const Account &account)
{
    QList<FileBrowserDialog *> of_account;
    for (FileBrowserDialog *dialog : dialogs()) {
        if (dialog->account() == account)
            of_account.append(dialog);
    }
    for (FileBrowserDialog *dialog : of_account)
        dialog->close();
}

void FileBrowserManager::closeAllDialogs()
{
    for (FileBrowserDialog *dialog : dialogs())
        dialog->close();
}

void FileBrowserManager::onAboutToClose()
{
    // Works only as a slot: called directly, sender() is null and just the entries of vanished
    // windows would go.
    auto *dialog = qobject_cast<FileBrowserDialog *>(sender());
    dialogs_.removeAll(dialog);
}
