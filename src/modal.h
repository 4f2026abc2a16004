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

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

// Gets the dialog, fully built and not shown, and answers it the way a user
// would: clicks one of a box's buttons, fills fields and accepts, rejects, or
// does nothing (the dialog then ends as rejected). It may run further dialogs.
using ModalAnswerer = std::function<void(QDialog *dialog)>;

// Runs `dialog` modally and returns its result (QDialog::exec, or, with an
// answerer set, the result the answerer left). The dialog stays owned by the
// caller. A dialog deleted while it runs (it went with its parent) gives
// QDialog::Rejected.
int runModal(QDialog *dialog);

// A dialog made on the heap for one modal run. Anything can happen in the
// run's event loop, among it the deletion of the dialog's parent (a browser
// window closed by its manager), which takes the dialog along: a dialog on
// the stack would then be freed twice. This one is freed by the holder only
// if it is still there; get() is null once it went, and run() then answers
// QDialog::Rejected. The caller checks its own objects after run() too.
template <typename T> class ModalDialog
{
public:
    template <typename... Args>
    explicit ModalDialog(Args &&...args) : dialog_(new T(std::forward<Args>(args)...))
    {
    }
    ~ModalDialog() { delete dialog_.data(); }
    ModalDialog(const ModalDialog &) = delete;
    ModalDialog &operator=(const ModalDialog &) = delete;

    int run() { return dialog_ ? runModal(dialog_.data()) : int(QDialog::Rejected); }
    T *get() const { return dialog_.data(); }
    T *operator->() const { return dialog_.data(); }
    explicit operator bool() const { return !dialog_.isNull(); }

private:
    QPointer<T> dialog_;
};

// Shows `dialog` raised and active as the process's only window, not modal,
// and runs the application's event loop until something ends it; returns the
// loop's status. With an answerer set, the answerer gets the dialog once the
// loop runs, in place of the user, and a dialog it leaves open is rejected,
// as a user closing it would. The dialog stays owned by the caller.
int runAsOnlyWindow(QDialog *dialog);

// A folder chooser of `parent` (folders only, links not followed) starting
// in `start`, run through runModal on the heap as ModalDialog: the chosen
// folder, or "" when the user cancelled or the chooser went with `parent`.
// A chosen folder means `parent`, the chooser's parent, is still there.
QString chooseFolder(QWidget *parent, const QString &title, const QString &start);

// Sets the process's answerer; an empty function restores exec(). Tests only.
void setModalAnswerer(ModalAnswerer answerer);
