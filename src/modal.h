// Every modal box and dialog the client shows runs through runModal, so that
// a test can answer it with one hook (setModalAnswerer) instead of a nested
// event loop. GUI thread only.
//
// Users: the application object's boxes, getText, the first-run and login
// dialogs, the folder chooser and main's "already running" box; the uninstall
// prompt, not modal, goes through runAsOnlyWindow. A new dialog is run with
// runModal(&dialog), never exec() or a static
// QMessageBox/QInputDialog/QFileDialog function.
#pragma once

#include <functional>

class QDialog;

// Gets the dialog, fully built and not shown, and answers it the way a user
// would: clicks one of a box's buttons, fills fields and accepts, rejects, or
// does nothing (the dialog then ends as rejected). It may run further dialogs.
using ModalAnswerer = std::function<void(QDialog *dialog)>;

// Runs `dialog` modally and returns its result (QDialog::exec, or, with an
// answerer set, the result the answerer left). The dialog stays owned by the
// caller.
int runModal(QDialog *dialog);

// Shows `dialog` raised and active as the process's only window, not modal,
// and runs the application's event loop until something ends it; returns the
// loop's status. With an answerer set, the answerer gets the dialog once the
// loop runs, in place of the user, and a dialog it leaves open is rejected,
// as a user closing it would. The dialog stays owned by the caller.
int runAsOnlyWindow(QDialog *dialog);

// Sets the process's answerer; an empty function restores exec(). Tests only.
void setModalAnswerer(ModalAnswerer answerer);
