// Scenes of the transfer progress dialog over tasks that are never started
// (their reports are handed to the dialog as a transfer would send them),
// and of its question about a failed file.
#include "scenes.h"

#include "account.h"
#include "file-browser/progress-dialog.h"
#include "file-browser/tasks.h"

#include <QUrl>

namespace
{

// Every task in these scenes names this library; as none is started, it need not exist anywhere.
const QString kLibrary = QStringLiteral("0f5c2b9e-6a41-4d7e-9c3b-2e8f1a7d4b60");

Account sceneAccount()
{
    // A loopback host, so that even a request sent by mistake would stay on this machine.
    return Account(QUrl("http://127.0.0.1:9/"), "user@example.com", "token");
}

// The dialog of `task`, which it keeps as its child.
FileBrowserProgressDialog *dialogOf(FileNetworkTask *task)
{
    auto *dialog = new FileBrowserProgressDialog(task);
    // Done after the dialog is built around the task. From here on, deleting the dialog deletes
    // the task too, so callers must not delete it themselves.
    task->setParent(dialog);
    return dialog;
}

FileBrowserProgressDialog *download(const QString &name)
{
    // The name ends both the path in the library and the local path, so the two always agree. No
    // file is written, as the task does not run.
    return dialogOf(new FileDownloadTask(sceneAccount(), kLibrary, "/Reports/" + name,
                                         "/home/user/.cache/file-cache/" + name, false));
}

// The question of a failed file, as the dialog of `task` asks it.
QWidget *question(FileUploadTask *task, const QString &name, bool single_file)
{
    // Captures by value, so the lambda does not depend on the arguments of question() still being
    // alive when it runs.
    return boxOf([task, name, single_file] {
        FileBrowserProgressDialog *dialog = dialogOf(task);
        dialog->onOneFileUploadFailed(name, single_file);
        // Leaves the deletion to the event loop instead of destroying the dialog right here; its
        // child task goes with it.
        dialog->deleteLater();
    });
}

} // namespace

void addTransferScenes(QList<Scene> *scenes)
{
    // No progress is reported, so the dialog appears just as its constructor leaves it.
    scenes->append(
        {"transfer-download-waiting", [] { return download("Quarterly summary 2026.pdf"); }, {}});
    scenes->append({"transfer-download-half",
                    [] {
                        FileBrowserProgressDialog *dialog = download("Quarterly summary 2026.pdf");
                        // Bytes done, then the total: 12 MiB of 24 MiB, exactly half.
                        dialog->onProgressUpdate(12582912, 25165824);
                        return dialog;
                    },
                    {}});
    scenes->append({"transfer-folder-upload",
                    [] {
                        FileBrowserProgressDialog *dialog = dialogOf(new FileUploadDirectoryTask(
                            sceneAccount(), kLibrary, "/Photos", "/home/user/Pictures/Holiday 2026",
                            "Holiday 2026"));
                        // 46 MiB of 125 MiB, about 37 percent. The byte counts and the name of the
                        // current file are separate reports, so both are needed to fill the
                        // dialog.
                        dialog->onProgressUpdate(48234496, 131072000);
                        dialog->onCurrentNameUpdate("IMG_2041 at the harbour.jpg");
                        return dialog;
                    },
                    {}});
    scenes->append({"transfer-5gb",
                    [] {
                        FileBrowserProgressDialog *dialog = download("Site backup.tar");
                        // Half again, but with counts beyond a 32-bit int (at most 2147483647),
                        // hence the LL suffixes; the total would not fit an unsigned one either.
                        // Shows how the dialog copes with sizes that need 64 bits.
                        dialog->onProgressUpdate(2500000000LL, 5000000000LL);
                        return dialog;
                    },
                    {}});
    scenes->append({"transfer-question-file",
                    [] {
                        // The failing name is the task's only file, so single_file is true.
                        return question(new FileUploadTask(sceneAccount(), kLibrary, "/",
                                                           "/home/user/Budget 2026.xlsx", QString(),
                                                           "Budget 2026.xlsx", true, true),
                                        "Budget 2026.xlsx", true);
                    },
                    {}});
    scenes->append({"transfer-question-list",
                    [] {
                        // Here the second of two files fails, and false asks for the question as
                        // put within a list.
                        return question(new FileUploadMultipleTask(
                                            sceneAccount(), kLibrary, "/", "/home/user/Documents",
                                            {"Budget 2026.xlsx", "Minutes.docx"}, true),
                                        "Minutes.docx", false);
                    },
                    {}});
}
