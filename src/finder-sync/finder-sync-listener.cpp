#include "finder-sync/finder-sync-listener.h"

#include "finder-sync/finder-sync-host.h"
#include "fm-host.h"
#include "nimbrel-applet.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <syslog.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace
{

// One listener thread and the transport port it owns. stop() may run on any
// thread; the port is reachable for wake-ups only while the thread holds it.
class FinderSyncListener
{
public:
    void start();
    void stop();

private:
    void handleMessage(NimbFmHost *port, const NimbFmMessage &msg);

    std::atomic<bool> stopped_{false};
    std::mutex port_mutex_;
    NimbFmHost *port_ = nullptr;
};

struct ListenerState {
    std::atomic<int> running{0};
    // Guards `host` for the listener thread, which reads it to queue a
    // command or to take the host's core for a request.
    std::mutex host_mutex;
    FinderSyncHost *host = nullptr;
    std::shared_ptr<FinderSyncListener> listener;
    std::thread thread;

    ~ListenerState() { joinThread(); }
    void joinThread()
    {
        if (listener)
            listener->stop();
        if (thread.joinable())
            thread.join();
        listener.reset();
    }
};

ListenerState &state()
{
    static ListenerState s;
    return s;
}

void postToGui(std::function<void()> fn)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

// Clears the current host and deletes it through the event loop.
void dropHostLater()
{
    postToGui([] {
        FinderSyncHost *host;
        {
            std::lock_guard<std::mutex> lock(state().host_mutex);
            host = state().host;
            state().host = nullptr;
        }
        if (host)
            host->deleteLater();
    });
}

// Lowers the running flag once: the GUI thread's stop and a bad request on
// the listener thread may both try.
bool lowerRunningFlag()
{
    int one = 1;
    return state().running.compare_exchange_strong(one, 0);
}

const char *const kCommandSlots[] = {
    nullptr,
    "doShareLink",
    nullptr,
    "doInternalLink",
    "doLockFile",
    "doLockFile",
    "doShowFileHistory",
    "doShowFileLockedBy",
    "doGetUploadLink",
    "doShareToUser",
    "doShareToGroup",
};

void FinderSyncListener::start()
{
    int err = 0;
    std::unique_ptr<NimbFmHost> port = NimbFmHost::open(&err);
    if (!port) {
        qWarning("[FinderSync] failed to register mach port");
        qDebug("[FinderSync] mach error %s", nimb_fm_error_text(err).c_str());
        return;
    }
    {
        std::lock_guard<std::mutex> lock(port_mutex_);
        port_ = port.get();
    }
    qDebug("[FinderSync] mach port registered");
    while (!stopped_ && state().running) {
        NimbFmMessage msg;
        if (port->receive(&msg) == NIMB_FM_OK)
            handleMessage(port.get(), msg);
    }
    {
        std::lock_guard<std::mutex> lock(port_mutex_);
        port_ = nullptr;
    }
    port.reset();
    qDebug("[FinderSync] mach port unregistered");
}

void FinderSyncListener::stop()
{
    stopped_ = true;
    std::lock_guard<std::mutex> lock(port_mutex_);
    if (port_)
        port_->wake();
}

void FinderSyncListener::handleMessage(NimbFmHost *port, const NimbFmMessage &msg)
{
    const QByteArray request(reinterpret_cast<const char *>(msg.bytes.data()),
                             int(msg.bytes.size()));
    if (msg.header.size != uint32_t(kFinderSyncRequestSize)) {
        qWarning("[FinderSync] received msg with bad size %u", msg.header.size);
        return;
    }
    const uint32_t version = nimb_fm_get_u32(msg.bytes.data() + 24);
    if (version != kFinderSyncProtocolVersion) {
        syslog(LOG_WARNING, "FinderSync incompatible message protocol version %u", version);
        qWarning("[FinderSync] incompatible message protocol version %u", version);
        if (lowerRunningFlag()) {
            stopped_ = true;
            dropHostLater();
        }
        return;
    }
    const uint32_t command = nimb_fm_get_u32(msg.bytes.data() + 28);
    if (command > FinderSyncClient::DoShareToGroup) {
        qWarning("[FinderSync] received unknown command %u", command);
        return;
    }

    if (command == FinderSyncClient::GetWatchSet || command == FinderSyncClient::DoGetFileStatus) {
        if (msg.header.remote_port == 0)
            return;
        std::shared_ptr<FinderSyncCore> core;
        {
            std::lock_guard<std::mutex> lock(state().host_mutex);
            if (state().host)
                core = state().host->core();
        }
        if (!core)
            return;
        QByteArray reply = command == FinderSyncClient::GetWatchSet
                               ? core->getWatchSet(kFinderSyncHeaderSize, -1)
                               : finderSyncStatusReply(request, core->getFileStatus(request));
        finderSyncWriteReplyHeader(request, &reply);
        int err = 0;
        if (port->send(msg.header.remote_port, reinterpret_cast<const uint8_t *>(reply.constData()),
                       size_t(reply.size()), &err) != NIMB_FM_OK)
            qDebug("[FinderSync] mach error %s", nimb_fm_error_text(err).c_str());
        return;
    }

    QString path;
    if (!finderSyncRequestPath(request, &path)) {
        qWarning("[FinderSync] invalid path %s", path.toUtf8().constData());
        return;
    }
    // Posting holds the host mutex, so the host cannot be deleted between
    // the read and the post; the event itself dies with the host.
    std::lock_guard<std::mutex> lock(state().host_mutex);
    FinderSyncHost *host = state().host;
    if (!host)
        return;
    const char *slot = kCommandSlots[command];
    if (command == FinderSyncClient::DoLockFile || command == FinderSyncClient::DoUnlockFile)
        QMetaObject::invokeMethod(host, slot, Qt::QueuedConnection, Q_ARG(QString, path),
                                  Q_ARG(bool, command == FinderSyncClient::DoLockFile));
    else
        QMetaObject::invokeMethod(host, slot, Qt::QueuedConnection, Q_ARG(QString, path));
}

} // namespace

void finderSyncListenerStart()
{
    ListenerState &s = state();
    if (s.running)
        return;
    ++s.running;
    postToGui([] {
        ListenerState &s = state();
        // A listener ended by a bad request or an earlier stop is done or
        // about to be: join it before its successor starts.
        s.joinThread();
        // Stopped (the application object gone) before this turn came.
        if (!s.running || !nimbApplet)
            return;
        FinderSyncHost *old;
        {
            std::lock_guard<std::mutex> lock(s.host_mutex);
            old = s.host;
            // Parented to the application, so a host that no event loop
            // turn deletes any more goes with it at exit.
            s.host = new FinderSyncHost(QCoreApplication::instance());
        }
        if (old)
            old->deleteLater();
        s.listener = std::make_shared<FinderSyncListener>();
        s.thread = std::thread([listener = s.listener] { listener->start(); });
    });
}

void finderSyncListenerStop()
{
    ListenerState &s = state();
    if (!s.running)
        return;
    if (!lowerRunningFlag())
        return;
    dropHostLater();
    s.joinThread();
}

int finderSyncListenerRunning()
{
    return state().running;
}

FinderSyncHost *finderSyncCurrentHost()
{
    std::lock_guard<std::mutex> lock(state().host_mutex);
    return state().host;
}
