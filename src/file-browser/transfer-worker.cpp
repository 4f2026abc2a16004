#include "file-browser/transfer-worker.h"

#include <QCoreApplication>
#include <QThread>

namespace
{

QThread *g_worker = nullptr;

// Runs while the application object is destroyed: every event loop of the
// process ends with it, so the thread is joined here rather than left
// running into the process's exit.
void joinWorker()
{
    if (!g_worker)
        return;
    g_worker->quit();
    g_worker->wait();
    delete g_worker;
    g_worker = nullptr;
}

} // namespace

QThread *fileTransferWorkerThread()
{
    Q_ASSERT(QCoreApplication::instance() &&
             QThread::currentThread() == QCoreApplication::instance()->thread());
    if (!g_worker) {
        g_worker = new QThread;
        g_worker->setObjectName("file transfer");
        g_worker->start();
        qAddPostRoutine(joinWorker);
    }
    return g_worker;
}
