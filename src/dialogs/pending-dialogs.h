// The library password dialog as far as its callers use it before its own
// code is written. GUI thread only.
#pragma once

#include "account.h"
#include "server-api/server-repo.h"

#include <QCoreApplication>
#include <QDialog>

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
