// The extension's client of the desktop client: asks for the watch set and
// for the status of one path, and sends the one-way menu commands, over the
// per-user message port (platform/fmhost). Results go to the owner on the
// main thread. Owned by the extension's core; every call runs on its serial
// command queue, and calls on the main thread are refused.
//
// DESIGN: one exchange at a time (the queue is serial), so one connection
// carries every reply and a reply always answers the request just sent; a
// wrong id means the stream is out of step and the connection is dropped
// (a late reply dies with it). The owner is held weakly: a post that runs
// after the owner went does nothing. Sends and receives are bounded, so a
// client that stops reading cannot stall the queue for long.
//
// The end (over NimbFmPeer) is allocated once and looks the service up on each
// call until it is there, so "no ports", "receive port only" and "connected"
// stay distinct; a reply too large for 4088 bytes stays queued for a second
// receive of its size. Exchanges are bounded by 100 ms each way, one-way
// commands by 1 s; a path that does not fit its field with its zero is logged
// and not sent.
#pragma once

#include "finder-sync-controller.h"
#include "finder-sync-wire.h"

#include <atomic>
#include <memory>

class NimbFmPeer;

namespace fmext
{

// The receiver of the client's results, on the main thread.
class FinderSyncOwner
{
public:
    virtual ~FinderSyncOwner() = default;
    // `repos` null means an empty watch set; the caller frees it afterwards.
    virtual void updateWatchSet(std::vector<LocalRepo> *repos) = 0;
    virtual void updateFileStatus(const char *repo_id, const char *path, uint32_t status) = 0;
};

class FinderSyncClient
{
public:
    enum CommandType : uint32_t {
        GetWatchSet = 0,
        DoShareLink = 1,
        DoGetFileStatus = 2,
        DoInternalLink = 3,
        DoLockFile = 4,
        DoUnlockFile = 5,
        DoShowFileHistory = 6,
        DoShowFileLockedBy = 7,
        DoGetUploadLink = 8,
        DoShareToUser = 9,
        DoShareToGroup = 10,
    };
    enum State { NoPorts, ReceivePortOnly, Connected };

    // REQUIRES: `controller` outlives the client.
    FinderSyncClient(std::weak_ptr<FinderSyncOwner> owner, FinderSyncController *controller);
    ~FinderSyncClient();
    FinderSyncClient(const FinderSyncClient &) = delete;
    FinderSyncClient &operator=(const FinderSyncClient &) = delete;

    // Makes sure both ends exist; true when they do.
    bool connect();
    // The answer goes to the owner's updateWatchSet().
    void getWatchSet();
    // The answer goes to the owner's updateFileStatus() with copies of both
    // strings.
    void doGetFileStatus(const char *repo_id, const char *path);
    void doSendCommandWithPath(CommandType command, const char *path);
    // Drops the connection after a failure; empties the owner's watch set
    // when one had been made.
    void connectionBecomeInvalid();

    State state() const;

    // An exchange waits 100 ms for the client's reply. Tests whose host is
    // a thread of their own raise it, so that a loaded machine cannot turn
    // a slow answer into a lost connection; a test of the time-out itself
    // sets it back. Process-wide.
    static void setExchangeTimeoutForTesting(int ms);

private:
    bool refusedOnMainThread(const char *signature);
    // Sends `request` for an exchange; false after a failure (handled).
    bool sendExchange(const uint8_t *request);
    // Receives into `reply`; false after a failure (handled).
    bool receiveReply(std::vector<uint8_t> *reply, size_t capacity, bool may_grow,
                      uint32_t request_id);

    std::weak_ptr<FinderSyncOwner> owner_;
    FinderSyncController *controller_;
    std::unique_ptr<NimbFmPeer> port_; // the receive port; also the way out on Linux
    bool send_right_ = false;

    static std::atomic<uint32_t> message_id_;
};

} // namespace fmext
