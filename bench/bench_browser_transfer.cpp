// Times one transfer of the cloud file browser's engine against a server,
// from start() to finished: a download through FileDownloadTask, a whole or
// resumable upload through FileUploadTask (resumable above 100 MiB), or a
// folder through FileUploadDirectoryTask. Prints "wall_s", "cpu_s" (the
// process's user and system time meanwhile, every thread) and "ok".
// Run it with HOME, DOVEL_CONF_DIR and a ~/.nimbrelrc preconfiguring the
// client's folders in a folder of its own: the downloads' temporary files
// go below the data folder.
// Usage: bench_browser_transfer SERVER_URL API_TOKEN REPO_ID MODE LOCAL REMOTE
//   download: REMOTE the file in the library, LOCAL the target
//   upload:   LOCAL the file, REMOTE the receiving library folder
//   folder:   LOCAL the folder, REMOTE the receiving library folder
#include "configurator.h"
#include "file-browser/tasks.h"
#include "file-browser/transfer-manager.h"
#include "nimbrel-applet.h"
#include "utils/paths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QUrl>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace
{

double cpuSeconds()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: %s SERVER_URL API_TOKEN REPO_ID download|upload|folder LOCAL REMOTE\n",
                     argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    NimbrelApplet applet;
    nimbApplet = &applet;
    applet.configurator()->checkInit();

    Account account(QUrl(QString::fromUtf8(argv[1])), "bench@example.com",
                    QString::fromUtf8(argv[2]));
    account.serverInfo.setVersionFromString("9.0.0");
    const QString repo_id = QString::fromUtf8(argv[3]);
    const char *mode = argv[4];
    const QString local = QString::fromUtf8(argv[5]);
    const QString remote = QString::fromUtf8(argv[6]);

    QElapsedTimer clock;
    const double cpu_before = cpuSeconds();
    clock.start();
    FileNetworkTask *task = nullptr;
    if (std::strcmp(mode, "download") == 0) {
        task = TransferManager::instance()->addDownloadTask(account, repo_id, remote, local, false);
    } else if (std::strcmp(mode, "upload") == 0) {
        task = new FileUploadTask(account, repo_id, remote, local, QString(), getBaseName(local),
                                  true, false);
    } else if (std::strcmp(mode, "folder") == 0) {
        task = new FileUploadDirectoryTask(account, repo_id, remote, local, getBaseName(local));
    } else {
        std::fprintf(stderr, "unknown mode %s\n", mode);
        return 2;
    }
    task->setAutoDelete(false);
    bool ok = false;
    QObject::connect(task, &FileNetworkTask::finished, &app, [&ok](bool success) {
        ok = success;
        QCoreApplication::quit();
    });
    if (auto *upload = qobject_cast<FileUploadTask *>(task)) {
        // Nobody answers: a failed file ends the run.
        QObject::connect(upload, &FileUploadTask::oneFileFailed, &app, [](const QString &name) {
            std::fprintf(stderr, "failed: %s\n", qPrintable(name));
            QCoreApplication::quit();
        });
    }

    // A download is started by the queue as it is added.
    if (task->type() == FileNetworkTask::Upload)
        task->start();
    QCoreApplication::exec();
    const double wall = double(clock.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpu_before;
    if (!ok)
        std::fprintf(stderr, "transfer failed: %s (%d)\n", qPrintable(task->errorString()),
                     task->httpErrorCode());
    std::printf("wall_s %.3f\ncpu_s %.3f\nok %d\n", wall, cpu, ok ? 1 : 0);
    delete task;
    nimbApplet = nullptr;
    return ok ? 0 : 1;
}
