// The uninstall and library password dialogs as far as their
// callers use them before their own code is written. GUI thread only.
#pragma once

#include "account.h"
#include "server-api/server-repo.h"

#include <QCoreApplication>
#include <QDialog>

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
