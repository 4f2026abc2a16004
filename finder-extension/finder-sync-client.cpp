/*
 * Talks to the desktop client over a message port on behalf of the Finder extension. A request
 * connects if needed, is sent as one fixed-size message and, except for one-way commands, waits
 * for a reply whose id must fit. Results are posted to the main thread, where the owner receives
 * them if it still exists. Any failed exchange closes the port and tells the owner that there is
 * no watch set; the next request then starts with a new port.
 */
#include "finder-sync-client.h"

#include "extension-log.h"
#include "fm-host.h"

#include <atomic>
#include <cerrno>
#include <cstring>

namespace fmext
{

namespace
{

std::atomic<int> exchange_timeout_ms{100};
// Bounds a one-way command, which the platform this follows sent without a
// time-out: a client that stops reading must not hold the queue (and every
// badge, and the file manager's shutdown) for ever.
const int kOneWayTimeoutMs = 1000;
// Receive room: the buffer less the 8 bytes a trailer takes.
const size_t kWatchSetRoom = 4096 - 8;
const size_t kStatusRoom = kFinderSyncStatusReplySize;

std::string resultText(NimbFmResult r, int err)
{
    switch (r) {
    case NIMB_FM_TIMED_OUT:
        return "timed out";
    case NIMB_FM_TOO_LARGE:
        return "message too large";
    case NIMB_FM_INVALID_DEST:
        return "invalid destination";
    default:
        return nimb_fm_error_text(err);
    }
}

} // namespace

// Shared by all clients, so ids do not repeat between them until the counter wraps.
std::atomic<uint32_t> FinderSyncClient::message_id_{100};

void FinderSyncClient::setExchangeTimeoutForTesting(int ms)
{
    exchange_timeout_ms = ms;
}

FinderSyncClient::FinderSyncClient(std::weak_ptr<FinderSyncOwner> owner,
                                   FinderSyncController *controller)
    : owner_(std::move(owner)), controller_(controller)
{
}

FinderSyncClient::~FinderSyncClient()
{
    port_.reset();
    if (send_right_)
        extLog("disconnecting from Nimbrel Client");
}

FinderSyncClient::State FinderSyncClient::state() const
{
    if (!port_)
        return NoPorts;
    return send_right_ ? Connected : ReceivePortOnly;
}

// Two steps, each kept once done: our own port, then the way to the client. When the look-up fails
// the port stays, and the next call repeats only the look-up. That failure is not logged, since a
// client that is not running is an ordinary state.
bool FinderSyncClient::connect()
{
    if (!port_) {
        NimbFmResult r;
        port_ = NimbFmPeer::allocate(&r);
        if (!port_) {
            extLog("unable to create connection");
            return false;
        }
    }
    if (send_right_)
        return true;
    if (port_->lookUp() != NIMB_FM_OK)
        return false;
    send_right_ = true;
    extLog("connected to Nimbrel Client");
    return true;
}

void FinderSyncClient::connectionBecomeInvalid()
{
    // Closing our end also drops any reply that is still on its way.
    port_.reset();
    // The owner hears of a loss only if there was a connection.
    if (!send_right_)
        return;
    extLog("lost connection with Nimbrel Client");
    send_right_ = false;
    // The job runs later on the main thread, so it captures a copy of the weak pointer and not
    // `this`, which may be gone by then.
    std::weak_ptr<FinderSyncOwner> owner = owner_;
    controller_->postToMain([owner] {
        if (auto o = owner.lock())
            o->updateWatchSet(nullptr);
    });
}

// Requests may block until their time-out, which would freeze the file manager's interface.
// Callers test this before connect, so a refused call leaves the port alone.
bool FinderSyncClient::refusedOnMainThread(const char *signature)
{
    if (!controller_->isMainThread())
        return false;
    extLog("%s isn't supported to be called from main thread", signature);
    return true;
}

bool FinderSyncClient::sendExchange(const uint8_t *request)
{
    errno = 0;
    NimbFmResult r = port_->send(request, kFinderSyncRequestSize, exchange_timeout_ms.load());
    if (r == NIMB_FM_OK)
        return true;
    // Saved before logging, which may overwrite errno.
    int err = errno;
    // An invalid destination means that the client has gone; the lost-connection line says enough.
    if (r != NIMB_FM_INVALID_DEST) {
        extLog("failed to send request to Nimbrel Client");
        extLog("mach error %s", resultText(r, err).c_str());
    }
    connectionBecomeInvalid();
    return false;
}

bool FinderSyncClient::receiveReply(std::vector<uint8_t> *reply, size_t capacity, bool may_grow,
                                    uint32_t request_id)
{
    size_t real = 0;
    errno = 0;
    // A watch set may outgrow the buffer. The first attempt then reports the real size, and the
    // second makes room for it plus 8 bytes of trailer. A status reply has a fixed size and gets
    // no second attempt.
    NimbFmResult r = port_->receive(reply, capacity, exchange_timeout_ms.load(), &real, may_grow);
    if (r == NIMB_FM_TOO_LARGE && may_grow)
        r = port_->receive(reply, real + 8, exchange_timeout_ms.load(), &real, false);
    // A reply too short for its header cannot be matched to the request.
    if (r == NIMB_FM_OK && reply->size() < kFinderSyncHeaderSize)
        r = NIMB_FM_ERROR, errno = EBADMSG;
    if (r != NIMB_FM_OK) {
        int err = errno;
        extLog("failed to receive Nimbrel Client's reply");
        extLog("mach error %s", resultText(r, err).c_str());
        connectionBecomeInvalid();
        return false;
    }
    NimbFmHeader h = nimb_fm_read_header(*reply);
    // Request 100 expects reply 101, and the next exchange starts at 102. On any other id the port
    // is closed, so that a stray reply cannot be taken for the answer to a later request.
    if (h.id != request_id + 1) {
        extLog("mach error unmatched message id %d, expected %d", int(h.id), int(request_id + 1));
        connectionBecomeInvalid();
        return false;
    }
    return true;
}

void FinderSyncClient::getWatchSet()
{
    if (refusedOnMainThread("void FinderSyncClient::getWatchSet()") || !connect())
        return;
    // An exchange takes two ids: the request's and its reply's.
    uint32_t id = message_id_.fetch_add(2);
    uint8_t request[kFinderSyncRequestSize];
    buildRequest(GetWatchSet, id, true, nullptr, nullptr, request);
    if (!sendExchange(request))
        return;
    std::vector<uint8_t> reply;
    if (!receiveReply(&reply, kWatchSetRoom, true, id))
        return;
    // The payload ends where the header says, and never past what came.
    size_t size = nimb_fm_read_header(reply).size;
    if (size > reply.size())
        size = reply.size();
    // A size below the header's gives length 0; the unsigned subtraction would otherwise wrap to a
    // huge number.
    unsigned length = size > kFinderSyncHeaderSize ? unsigned(size - kFinderSyncHeaderSize) : 0;
    // Shared ownership keeps the list alive until the posted job has run.
    std::shared_ptr<std::vector<LocalRepo>> repos(deserializeWatchSet(
        reinterpret_cast<const char *>(reply.data()) + kFinderSyncHeaderSize, length));
    std::weak_ptr<FinderSyncOwner> owner = owner_;
    controller_->postToMain([owner, repos] {
        if (auto o = owner.lock())
            o->updateWatchSet(repos.get());
    });
}

void FinderSyncClient::doGetFileStatus(const char *repo_id, const char *path)
{
    if (refusedOnMainThread("void FinderSyncClient::doGetFileStatus(const char *, const char *)") ||
        !connect())
        return;
    uint8_t request[kFinderSyncRequestSize];
    uint32_t id = 0;
    // Built with id 0 first: a path that does not fit is refused before an id is used up. The real
    // id is then written at byte 20.
    if (!buildRequest(DoGetFileStatus, id, true, repo_id, path, request)) {
        extLog("path too long for a request, not sent: %s", path);
        return;
    }
    id = message_id_.fetch_add(2);
    nimb_fm_put_u32(request + 20, id);
    if (!sendExchange(request))
        return;
    std::vector<uint8_t> reply;
    if (!receiveReply(&reply, kStatusRoom, false, id))
        return;
    // A short reply or a value outside the known statuses becomes "none", so the owner never gets
    // a number it cannot map.
    uint32_t status = reply.size() >= kFinderSyncStatusReplySize
                          ? nimb_fm_get_u32(reply.data() + kFinderSyncStatusOffset)
                          : PATH_STATUS_NONE;
    if (status >= kPathStatusCount)
        status = PATH_STATUS_NONE;
    std::weak_ptr<FinderSyncOwner> owner = owner_;
    // Copied because the caller's strings may be gone when the job runs.
    std::string repo(repo_id), item(path);
    controller_->postToMain([owner, repo, item, status] {
        if (auto o = owner.lock())
            o->updateFileStatus(repo.c_str(), item.c_str(), status);
    });
}

void FinderSyncClient::doSendCommandWithPath(CommandType command, const char *path)
{
    if (refusedOnMainThread("void FinderSyncClient::doSendCommandWithPath(CommandType, const "
                            "char *)") ||
        !connect())
        return;
    uint8_t request[kFinderSyncRequestSize];
    if (!buildRequest(command, 0, false, nullptr, path, request)) {
        extLog("path too long for a request, not sent: %s", path);
        return;
    }
    // One id is enough, as no reply comes back.
    uint32_t id = message_id_.fetch_add(1);
    nimb_fm_put_u32(request + 20, id);
    errno = 0;
    // Success means only that the message was sent, not that the client acted on it.
    NimbFmResult r = port_->send(request, kFinderSyncRequestSize, kOneWayTimeoutMs);
    if (r == NIMB_FM_OK)
        return;
    int err = errno;
    if (r != NIMB_FM_INVALID_DEST) {
        extLog("failed to send sharing link request for %s", path);
        extLog("mach error %s from msg id %d", resultText(r, err).c_str(), int(id));
    }
    connectionBecomeInvalid();
}

} // namespace fmext
