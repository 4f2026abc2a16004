// The extension's core: which folders the file manager watches (the work
// trees of the libraries the desktop client syncs), the badge of each item
// shown inside them, and the context menu with its commands. It learns
// everything from the desktop client through FinderSyncClient. Created and
// called on the main thread only; it owns the client and the serial command
// queue the client runs on.
//
// DESIGN: two tables live on the main thread without locks: the watch set
// (asked for every 5 s) and the status of every path the file manager
// showed (asked for every 2 s, one request per path). Exchanges run on the
// command queue with copies of what they need; their results come back as
// main-thread posts and are dropped when their path has left the table. The
// queue holds at most one status batch: a tick while the previous batch
// still waits queues nothing, so a slow client cannot make it grow without
// bound. The destructor stops the queue before it frees the client.
//
// The extension is C++17 and GLib, no Qt, since it runs inside Nautilus;
// everything is in namespace fmext, so that a program holding the client too
// has no second LocalRepo. The core asks the file manager and its process
// through FinderSyncController (directory filter, badge images and identifiers,
// selection, isDirectory, texts, the switch's flag, main-thread posts and
// timers); menus come back as a list of items.
#pragma once

#include "finder-sync-client.h"
#include "finder-sync-controller.h"
#include "finder-sync-wire.h"

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace fmext
{

class CommandQueue;

// The badge of each PathStatus; "" shows none.
extern const char *const kBadgetIdentifiers[kPathStatusCount];

enum FinderSyncMenuKind {
    FIMenuKindContextualMenuForItems = 0,
    FIMenuKindContextualMenuForContainer = 1,
    FIMenuKindContextualMenuForSidebar = 2,
    FIMenuKindToolbarItemMenu = 3,
};

enum class FinderSyncAction {
    ShareLink,
    InternalLink,
    LockFile,
    ShowHistory,
    ShowLockedBy,
    GetUploadLink,
    ShareToUser,
    ShareToGroup,
};

// One entry of a context menu: its translated title, what it runs, and the
// icon resource it shows.
struct FinderSyncMenuItem {
    std::string title;
    FinderSyncAction action;
    std::string icon;
};

struct FinderSyncIntervals {
    double watch_set = 5.0;
    double file_status = 2.0;
};

class FinderSync
{
public:
    // REQUIRES: `controller` outlives the object. Sends nothing yet: the
    // first watch set is asked for after one interval.
    explicit FinderSync(FinderSyncController *controller, FinderSyncIntervals intervals = {});
    ~FinderSync();
    FinderSync(const FinderSync &) = delete;
    FinderSync &operator=(const FinderSync &) = delete;

    // The file manager's calls; paths are absolute local paths.
    void beginObservingDirectoryAtURL(const std::string &path);
    void endObservingDirectoryAtURL(const std::string &path);
    void requestBadgeIdentifierForURL(const std::string &path);
    // For a file manager that tells when an item goes or moves: the item's
    // key (file or folder form) is polled no more. A library's root stays.
    void endObservingItemAtURL(const std::string &path);
    // False (nil) for other kinds, without a selection, or while turned off;
    // else *menu holds the items in order.
    bool menuForMenuKind(int kind, std::vector<FinderSyncMenuItem> *menu);

    // The menu's commands: each works on the first selected item.
    void shareLinkAction();
    void internalLinkAction();
    void lockFileAction();
    void showHistoryAction();
    void showLockedByAction();
    void shareToUserAction();
    void shareToGroupAction();
    void getUploadLinkAction();
    void performAction(FinderSyncAction action);

    // Timer ticks and the client's results.
    void requestUpdateWatchSet();
    void updateWatchSet(std::vector<LocalRepo> *repos);
    void requestUpdateFileStatus();
    void updateFileStatus(const char *repo_id, const char *path, uint32_t status);

    // Waits until the command queue has run what was queued so far.
    void flushCommandQueue();
    const std::unordered_map<std::string, PathStatus> &fileStatus() const { return file_status_; }
    const std::vector<LocalRepo> &watchedRepos() const { return watched_repos_; }

private:
    class Receiver;

    const LocalRepo *repoHolding(const std::string &path) const;
    void setBadgeIdentifierFor(const std::string &path, PathStatus status);
    bool firstSelection(std::string *path, bool *is_dir);
    void sendCommand(FinderSyncClient::CommandType command, const std::string &path);
    void queueFileStatus(const LocalRepo &repo, const std::string &inside,
                         std::shared_ptr<std::atomic<int>> batch);

    FinderSyncController *controller_;
    std::shared_ptr<Receiver> receiver_;
    std::unique_ptr<CommandQueue> client_command_queue_;
    std::unique_ptr<FinderSyncClient> client_;
    uint64_t update_watch_set_timer_ = 0;
    uint64_t update_file_status_timer_ = 0;
    std::vector<LocalRepo> watched_repos_;
    std::unordered_map<std::string, PathStatus> file_status_;
    bool badges_registered_ = false;
    // Requests of the last status tick that have not run yet.
    std::shared_ptr<std::atomic<int>> status_batch_left_;
};

// `path` in canonical precomposed form; false when it is no valid UTF-8.
bool precomposedPath(const std::string &path, std::string *out);

} // namespace fmext
