// The removal behind the uninstall prompt's "Yes": the client's configuration
// folder, then the daemon's data folder that "amberstrand.ini" names. Runs
// on its own thread; the prompt owns the thread and joins it.
//
// DESIGN: the data folder is looked up before the configuration folder,
// which holds "amberstrand.ini", is removed. Only these two folders are
// touched, and neither is removed when it is "/", the home folder or one of
// the home folder's ancestors (a configuration variable or an ini line may
// name any folder). The walk follows no symbolic link: a folder that is
// itself a link loses the link only. The data folder counts as the daemon's
// only while it holds "repo.db".
//
// Refusals are logged; the walk does not cross into another mounted file
// system.
#pragma once

#include <QThread>

class RemoveNimbrelDataThread : public QThread
{
    Q_OBJECT
protected:
    // Failures are logged ("dovel dir not found" on standard error when the
    // configuration folder does not exist); the thread always finishes.
    void run() override;
};
