// Scenes of the cloud file browser's transfers: the question asked before an
// upload replaces a file of the same name, and the window while a file of
// its folder downloads (the bar in its row) beside the progress dialog of an
// upload into that folder. The window lists a cached folder; the transfers'
// reports are handed to the table and the dialog as they would come, and
// nothing is sent.
#include "scenes.h"

#include "account.h"
#include "file-browser/dirents-cache.h"
#include "file-browser/file-browser-dialog.h"
#include "file-browser/file-table.h"
#include "file-browser/progress-dialog.h"
#include "file-browser/tasks.h"
#include "server-api/server-repo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace
{

const QString kRepoId = QStringLiteral("6d2b8e41-9c7a-4f3e-8b1d-0a5c7e9f2b34");
const qint64 kNow = 1767225600; // 2026-01-01 00:00 UTC
const QString kTaken = QStringLiteral("Meeting notes of the quarterly planning review.docx");
const QString kDownloading = QStringLiteral("Quarterly report 2026 (final draft).pdf");

NimbDirent entry(const QString &name, bool folder, quint64 size, qint64 age)
{
    NimbDirent d = folder ? NimbDirent::dir(name) : NimbDirent::file(name, size);
    d.mtime = kNow - age;
    d.modifier_name = QStringLiteral("Alice Example");
    d.id = "id-" + name;
    return d;
}

QList<NimbDirent> listing()
{
    return {entry("Contracts", true, 0, 86400 * 9),
            entry("Minutes", true, 0, 86400 * 2),
            entry(kTaken, false, 18811, 600),
            entry(kDownloading, false, 5300000, 86400),
            entry("Site plan.pdf", false, 734003, 86400 * 30),
            entry("Budget 2026.xlsx", false, 48213, 3600 * 5)};
}

// The table's model with the download queue's answer fixed: the report is
// a third done.
class DownloadingModel : public FileTableModel
{
public:
    using FileTableModel::FileTableModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole && index.column() == FILE_COLUMN_PROGRESS &&
            dirents().value(index.row()).name == kDownloading)
            return QStringLiteral("37%");
        return FileTableModel::data(index, role);
    }
};

// A window on the library's "/Projects/", listed from the listing cache.
class ProjectsWindow : public FileBrowserDialog
{
public:
    explicit ProjectsWindow(bool downloading)
        : FileBrowserDialog(cachedAccount(), repo(), QStringLiteral("/Projects/"))
    {
        if (downloading) {
            auto *model = new DownloadingModel(this);
            tableView()->setModel(model);
            model->setDirents(listing());
        }
        resize(720, 400);
    }
    // Runs the event loop until the table shows (at most 20 s).
    void waitForTable()
    {
        QElapsedTimer clock;
        clock.start();
        while (currentPage() != TABLE_VIEW && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

private:
    // The account, once the folder's listing is in the cache.
    static Account cachedAccount()
    {
        DirentsCache::instance()->saveCachedDirents(kRepoId, "/Projects/", false, listing());
        Account account(QUrl("https://cloud.example.org/"), QStringLiteral("alice@example.com"),
                        QStringLiteral("token"));
        account.serverInfo.setVersionFromString("4.2.0");
        return account;
    }
    static ServerRepo repo()
    {
        ServerRepo r;
        r.id = kRepoId;
        r.name = QStringLiteral("Project Documents");
        r.owner = QStringLiteral("alice@example.com");
        return r;
    }
};

// The upload of three files into the folder, on its second file.
FileBrowserProgressDialog *uploadDialog(QWidget *window)
{
    auto *task = new FileUploadMultipleTask(
        Account(QUrl("https://cloud.example.org/"), QStringLiteral("alice@example.com"),
                QStringLiteral("token")),
        kRepoId, "/Projects/", "/home/alice/Documents",
        {"Minutes 2026-01-05.docx", "Minutes 2026-01-12 with the supplier.docx", "Agenda.docx"},
        true);
    auto *dialog = new FileBrowserProgressDialog(task, window);
    task->setParent(dialog);
    dialog->onProgressUpdate(1843200, 4915200);
    dialog->onCurrentNameUpdate("Minutes 2026-01-12 with the supplier.docx");
    return dialog;
}

} // namespace

void addFileTransferScenes(QList<Scene> *scenes)
{
    // Asked by the real window when a dropped file's name is taken.
    scenes->append({"file-browser-upload-overwrite",
                    [] {
                        return boxOf([] {
                            QTemporaryDir dir;
                            QFile file(dir.filePath(kTaken));
                            if (file.open(QIODevice::WriteOnly))
                                file.write("notes");
                            file.close();
                            auto *window = new ProjectsWindow(false);
                            window->waitForTable();
                            QMetaObject::invokeMethod(window, "uploadOrUpdateMutipleFile",
                                                      Q_ARG(QList<QString>, {file.fileName()}));
                            delete window;
                        });
                    },
                    {}});
    scenes->append({"file-browser-download-and-upload", [] { return new ProjectsWindow(true); },
                    [](QWidget *window) {
                        static_cast<ProjectsWindow *>(window)->waitForTable();
                        FileBrowserProgressDialog *dialog = uploadDialog(window);
                        dialog->move(window->frameGeometry().right() + 24, window->y() + 90);
                        dialog->show();
                        (void) QTest::qWaitForWindowExposed(dialog, 5000);
                        dialog->repaint();
                    },
                    [](QWidget *window) {
                        QRect area = window->frameGeometry();
                        for (auto *dialog : window->findChildren<FileBrowserProgressDialog *>())
                            area = area.united(dialog->frameGeometry());
                        return area.adjusted(-8, -8, 8, 8);
                    }});
}
