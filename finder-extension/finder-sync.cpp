/*
 * Keeps the watched libraries and the last known status of each path of interest, and turns them
 * into badges, menu entries and commands. Timers and file manager callbacks run on the main thread
 * and queue jobs for the client; answers return on the main thread through the receiver, so the
 * maps need no lock. A path must be in file_status_ before its answer arrives, or the answer is
 * dropped. Keys are absolute NFC paths under a work tree, and a folder's key ends in "/" while a
 * file's does not.
 */
#include "finder-sync.h"

#include "command-queue.h"
#include "extension-log.h"

#include <glib.h>

namespace fmext
{

// Indexed by PathStatus, so the order must follow that enum. Ignored items share the empty
// identifier with PATH_STATUS_NONE, and read-only items share "paused", which is why neither has
// an image of its own below.
const char *const kBadgetIdentifiers[kPathStatusCount] = {
    "", "syncing", "error", "", "synced", "paused", "paused", "locked", "locked_by_me",
};

namespace
{

// One badge to register: `index` selects the identifier in kBadgetIdentifiers, and `label` is an
// English title that is translated at registration.
struct BadgeImage {
    PathStatus index;
    const char *image;
    const char *label;
};

// Registered in this order, once.
const BadgeImage kBadgeImages[] = {
    {PATH_STATUS_SYNCING, "status-syncing.icns", "Syncing"},
    {PATH_STATUS_ERROR, "status-error.icns", "Error"},
    {PATH_STATUS_SYNCED, "status-done.icns", "Finished"},
    {PATH_STATUS_PAUSED, "status-ignored.icns", "Paused"},
    {PATH_STATUS_LOCKED, "status-locked.icns", "Locked"},
    {PATH_STATUS_LOCKED_BY_ME, "status-locked-by-me.icns", "Locked"},
};

const char kMenuIcon[] = "nimbrel.icns";

bool endsWithSlash(const std::string &s)
{
    return !s.empty() && s.back() == '/';
}

// A folder's path as a URL gives it, without the trailing "/".
std::string withoutSlash(std::string s)
{
    // The size check keeps "/" itself from becoming an empty path.
    if (s.size() > 1 && endsWithSlash(s))
        s.pop_back();
    return s;
}

} // namespace

// Brings a path to composed form, so that "e" followed by a combining accent and the single
// accented letter give the same key. Stored keys, work trees and answers are compared byte by byte
// and would otherwise miss each other. GLib returns null for invalid UTF-8; `out` is then left
// alone and callers skip the item.
bool precomposedPath(const std::string &path, std::string *out)
{
    gchar *nfc = g_utf8_normalize(path.data(), gssize(path.size()), G_NORMALIZE_NFC);
    if (!nfc)
        return false;
    out->assign(nfc);
    g_free(nfc);
    return true;
}

// The client's weak owner: it goes first in the destructor, so a result
// posted after that finds nobody.
class FinderSync::Receiver : public FinderSyncOwner
{
public:
    explicit Receiver(FinderSync *core) : core_(core) {}
    void updateWatchSet(std::vector<LocalRepo> *repos) override { core_->updateWatchSet(repos); }
    void updateFileStatus(const char *repo_id, const char *path, uint32_t status) override
    {
        core_->updateFileStatus(repo_id, path, status);
    }

private:
    // Not owned: the core owns this receiver and drops it before tearing down the rest of itself.
    FinderSync *core_;
};

// Starts both polls and shows no folders until the first watch set arrives. The batch counter is
// shared because queued jobs hold it too.
FinderSync::FinderSync(FinderSyncController *controller, FinderSyncIntervals intervals)
    : controller_(controller), receiver_(std::make_shared<Receiver>(this)),
      client_command_queue_(new CommandQueue()),
      client_(new FinderSyncClient(receiver_, controller)),
      status_batch_left_(std::make_shared<std::atomic<int>>(0))
{
    extLog("%s launched from %s ; compiled at %s", "FinderSync::FinderSync",
           controller_->bundlePath().c_str(), __DATE__);
    update_watch_set_timer_ =
        controller_->addTimer(intervals.watch_set, [this] { requestUpdateWatchSet(); });
    update_file_status_timer_ =
        controller_->addTimer(intervals.file_status, [this] { requestUpdateFileStatus(); });
    controller_->setDirectoryURLs(nullptr);
}

FinderSync::~FinderSync()
{
    receiver_.reset();
    // The timer callbacks capture `this`, so they must be gone before the core is.
    controller_->removeTimer(update_watch_set_timer_);
    controller_->removeTimer(update_file_status_timer_);
    // No job may run once the client is gone.
    client_command_queue_->stop();
    client_.reset();
}

void FinderSync::flushCommandQueue()
{
    client_command_queue_->flush();
}

// Finds the first library whose work tree is `path` or a parent of it. The result points into
// watched_repos_ and is good only until updateWatchSet() replaces that vector.
const LocalRepo *FinderSync::repoHolding(const std::string &path) const
{
    for (const LocalRepo &repo : watched_repos_) {
        const std::string &w = repo.worktree;
        // An empty work tree would hold every path: a malformed record.
        if (w.empty() || path.compare(0, w.size(), w) != 0)
            continue;
        // The match must end at a name boundary: "/a/lib" holds "/a/lib" and "/a/lib/x" but not
        // "/a/library".
        if (path.size() == w.size() || path[w.size()] == '/')
            return &repo;
    }
    return nullptr;
}

// Takes a key in the file_status_ form: the trailing "/" says folder and is removed before the
// controller sees the path. A status out of range shows no badge.
void FinderSync::setBadgeIdentifierFor(const std::string &path, PathStatus status)
{
    bool folder = endsWithSlash(path);
    controller_->setBadgeIdentifier(
        kBadgetIdentifiers[status < kPathStatusCount ? uint32_t(status) : 0],
        folder ? withoutSlash(path) : path, folder);
}

void FinderSync::beginObservingDirectoryAtURL(const std::string &url_path)
{
    std::string path;
    if (!precomposedPath(withoutSlash(url_path), &path) || !repoHolding(path))
        return;
    // Makes the next poll ask about this folder. emplace() leaves a status that is already known
    // untouched.
    file_status_.emplace(path + "/", PATH_STATUS_NONE);
}

// Forgets the folder and its direct children but not deeper items, which may belong to a subfolder
// still on view. Closing "/a/lib" drops "/a/lib/", "/a/lib/x" and "/a/lib/d/", and keeps
// "/a/lib/d/y".
void FinderSync::endObservingDirectoryAtURL(const std::string &url_path)
{
    std::string folder;
    if (!precomposedPath(withoutSlash(url_path), &folder))
        return;
    folder += "/";
    for (auto it = file_status_.begin(); it != file_status_.end();) {
        const std::string &key = it->first;
        bool direct = false;
        if (key.compare(0, folder.size(), folder) == 0) {
            size_t slash = key.find('/', folder.size());
            direct = slash == std::string::npos || slash == key.size() - 1;
        }
        it = direct ? file_status_.erase(it) : std::next(it);
    }
}

void FinderSync::endObservingItemAtURL(const std::string &url_path)
{
    std::string path;
    if (!precomposedPath(withoutSlash(url_path), &path))
        return;
    const LocalRepo *repo = repoHolding(path);
    // A library's root stays in the map, since its badge is refreshed only by the poll.
    if (repo && repo->worktree == path)
        return;
    // The item may no longer exist to be asked for its kind, so both the file key and the folder
    // key are removed.
    file_status_.erase(path);
    file_status_.erase(path + "/");
}

void FinderSync::requestBadgeIdentifierForURL(const std::string &url_path)
{
    std::string path;
    if (!precomposedPath(withoutSlash(url_path), &path))
        return;
    const LocalRepo *repo = repoHolding(path);
    if (!repo)
        return;
    bool is_dir = false;
    if (controller_->isDirectory(path, &is_dir) && is_dir)
        path += "/";
    // With the work tree "/a/lib" of 6 characters, both "/a/lib" and "/a/lib/" stop here, while
    // "/a/lib/x" goes on with "x" as the path inside the library.
    if (path.size() <= repo->worktree.size() + 1)
        return; // the root: its badge comes from the poll
    std::string inside = path.substr(repo->worktree.size() + 1);
    // The entry comes before the request, because updateFileStatus() ignores paths it does not
    // find. The badge is then blank until the answer arrives.
    file_status_.emplace(path, PATH_STATUS_NONE);
    setBadgeIdentifierFor(path, PATH_STATUS_NONE);
    if (!controller_->disabled())
        queueFileStatus(*repo, inside, nullptr);
}

// Queues one status request. The strings are copied because the library record may be replaced
// before the job runs; the bare client pointer holds because the destructor stops the queue before
// freeing the client. `batch` is null for a single request outside the poll.
void FinderSync::queueFileStatus(const LocalRepo &repo, const std::string &inside,
                                 std::shared_ptr<std::atomic<int>> batch)
{
    FinderSyncClient *client = client_.get();
    std::string repo_id = repo.repo_id;
    client_command_queue_->async([client, repo_id, inside, batch] {
        if (client)
            client->doGetFileStatus(repo_id.c_str(), inside.c_str());
        // Counts down whether or not an answer came, so a failed exchange cannot block later
        // polls. This runs on the queue's thread, hence the atomic.
        if (batch)
            --*batch;
    });
}

void FinderSync::requestUpdateWatchSet()
{
    if (controller_->disabled())
        return;
    FinderSyncClient *client = client_.get();
    client_command_queue_->async([client] {
        if (client)
            client->getWatchSet();
    });
}

// Replaces the watch set and adjusts badges and entries to the difference. Null counts as an empty
// set, so every library is dropped. The contents are moved out, but the vector object stays the
// caller's to free.
void FinderSync::updateWatchSet(std::vector<LocalRepo> *repos)
{
    std::vector<LocalRepo> next;
    if (repos)
        next = std::move(*repos);
    // Libraries are matched by id alone, so a changed sync state neither clears badges nor adds
    // entries.
    auto holds = [](const std::vector<LocalRepo> &set, const std::string &id) {
        for (const LocalRepo &r : set)
            if (r.repo_id == id)
                return true;
        return false;
    };
    for (const LocalRepo &old : watched_repos_) {
        if (holds(next, old.repo_id))
            continue;
        controller_->setBadgeIdentifier(kBadgetIdentifiers[PATH_STATUS_NONE], old.worktree, true);
        const std::string &w = old.worktree;
        for (auto it = file_status_.begin(); it != file_status_.end();) {
            const std::string &key = it->first;
            bool inside = !w.empty() && key.compare(0, w.size(), w) == 0 &&
                          (key.size() == w.size() || key[w.size()] == '/');
            if (inside) {
                // `key` refers into the map entry, so the badge is cleared before the entry is
                // erased.
                setBadgeIdentifierFor(key, PATH_STATUS_NONE);
                it = file_status_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // New roots get an entry so that the poll asks for their badge. This has to run while
    // watched_repos_ still holds the old set, or no library would look new.
    for (const LocalRepo &repo : next)
        if (!holds(watched_repos_, repo.repo_id) && !repo.worktree.empty())
            file_status_.emplace(repo.worktree + "/", PATH_STATUS_NONE);
    watched_repos_ = std::move(next);

    std::vector<std::string> folders;
    for (const LocalRepo &repo : watched_repos_)
        folders.push_back(repo.worktree);
    controller_->setDirectoryURLs(&folders);

    // Badges are registered with the first watch set, even an empty one, and not again.
    if (!badges_registered_) {
        badges_registered_ = true;
        for (const BadgeImage &b : kBadgeImages)
            controller_->setBadgeImage(kBadgetIdentifiers[b.index], b.image,
                                       controller_->localizedString(b.label));
    }
}

// Asks again for every known path that lies in a library. A new round is skipped while jobs of the
// last one are left, so a slow client does not make the queue grow with each tick.
void FinderSync::requestUpdateFileStatus()
{
    if (controller_->disabled() || *status_batch_left_ > 0)
        return;
    std::vector<std::pair<const LocalRepo *, std::string>> batch;
    for (const auto &entry : file_status_) {
        const LocalRepo *repo = repoHolding(entry.first);
        if (!repo)
            continue;
        // For the work tree "/a/lib", the key "/a/lib/d/" is sent as "d/", and the root's key
        // "/a/lib/" as "/".
        std::string inside = entry.first.size() > repo->worktree.size() + 1
                                 ? entry.first.substr(repo->worktree.size() + 1)
                                 : std::string("/");
        batch.emplace_back(repo, inside);
    }
    *status_batch_left_ = int(batch.size());
    // The counter already holds the full batch size here, since the first job may finish and count
    // down before the last is queued.
    for (const auto &request : batch)
        queueFileStatus(*request.first, request.second, status_batch_left_);
}

// Stores an answer and shows its badge. An answer for a library or path dropped in the meantime is
// ignored, so it cannot bring an entry back.
void FinderSync::updateFileStatus(const char *repo_id, const char *path, uint32_t status)
{
    const LocalRepo *repo = nullptr;
    for (const LocalRepo &r : watched_repos_)
        if (r.repo_id == repo_id) {
            repo = &r;
            break;
        }
    if (!repo)
        return;
    // Rebuilds the key from the path as it was sent: "d/" gives "/a/lib/d/", and the root's "/"
    // gives "/a/lib/" without a doubled slash.
    std::string key = repo->worktree + (path[0] == '/' ? "" : "/") + path;
    auto it = file_status_.find(key);
    if (it == file_status_.end())
        return;
    it->second = status < kPathStatusCount ? PathStatus(status) : PATH_STATUS_NONE;
    setBadgeIdentifierFor(key, it->second);
}

// Only the first selected item counts. Its path comes back without a trailing "/", and an item
// whose kind cannot be told is treated as a file.
bool FinderSync::firstSelection(std::string *path, bool *is_dir)
{
    std::vector<std::string> selected = controller_->selectedItemURLs();
    if (selected.empty() || !precomposedPath(withoutSlash(selected.front()), path))
        return false;
    *is_dir = false;
    bool known = controller_->isDirectory(*path, is_dir);
    *is_dir = known && *is_dir;
    return true;
}

// Fills the menu for the current selection; whenever it returns false the menu is empty.
bool FinderSync::menuForMenuKind(int kind, std::vector<FinderSyncMenuItem> *menu)
{
    menu->clear();
    if (kind != FIMenuKindContextualMenuForItems && kind != FIMenuKindContextualMenuForContainer)
        return false;
    if (controller_->disabled())
        return false;
    auto add = [&](const char *title, FinderSyncAction action) {
        menu->push_back({controller_->localizedString(title), action, kMenuIcon});
    };
    add("Get Download Link", FinderSyncAction::ShareLink);
    std::string path;
    bool is_dir = false;
    if (!firstSelection(&path, &is_dir)) {
        // The download link entry was added before the selection was checked, so it has to be
        // taken out again.
        menu->clear();
        return false;
    }
    const LocalRepo *repo = repoHolding(path);
    if (repo && repo->internal_link_supported)
        add("Get Internal Link", FinderSyncAction::InternalLink);
    if (is_dir) {
        add("Share to a user", FinderSyncAction::ShareToUser);
        add("Share to a group", FinderSyncAction::ShareToGroup);
        add("Get Upload Link", FinderSyncAction::GetUploadLink);
        return true;
    }
    // `path` has no trailing "/", so this finds file keys. A file with no entry gets no lock item
    // at all, and neither does a read-only one.
    auto it = file_status_.find(path);
    if (it != file_status_.end()) {
        switch (it->second) {
        case PATH_STATUS_READONLY:
            break;
        case PATH_STATUS_LOCKED:
            add("Locked by ...", FinderSyncAction::ShowLockedBy);
            break;
        case PATH_STATUS_LOCKED_BY_ME:
            // Locking and unlocking share one action; performAction() picks the command from the
            // status.
            add("Unlock This File", FinderSyncAction::LockFile);
            break;
        default:
            add("Lock This File", FinderSyncAction::LockFile);
        }
    }
    add("View File History", FinderSyncAction::ShowHistory);
    return true;
}

// Queues a one-way command with a copy of the absolute path, unlike a status request, which sends
// a library id and a path inside it.
void FinderSync::sendCommand(FinderSyncClient::CommandType command, const std::string &path)
{
    if (controller_->disabled())
        return;
    FinderSyncClient *client = client_.get();
    client_command_queue_->async([client, command, path] {
        if (client)
            client->doSendCommandWithPath(command, path.c_str());
    });
}

// Reads the selection afresh, so it acts on what is selected now, not on what the menu was built
// for.
void FinderSync::performAction(FinderSyncAction action)
{
    std::string path;
    bool is_dir = false;
    if (!firstSelection(&path, &is_dir))
        return;
    switch (action) {
    case FinderSyncAction::ShareLink:
        // The two link commands mark a folder by a trailing "/"; the other commands send its path
        // without one.
        sendCommand(FinderSyncClient::DoShareLink, is_dir ? path + "/" : path);
        break;
    case FinderSyncAction::InternalLink:
        sendCommand(FinderSyncClient::DoInternalLink, is_dir ? path + "/" : path);
        break;
    case FinderSyncAction::LockFile: {
        auto it = file_status_.find(path);
        // The status may have changed since the menu was shown, so it is checked again: folders,
        // unknown files and files with status PATH_STATUS_LOCKED send nothing.
        if (is_dir || it == file_status_.end() || it->second == PATH_STATUS_LOCKED)
            break;
        sendCommand(it->second == PATH_STATUS_LOCKED_BY_ME ? FinderSyncClient::DoUnlockFile
                                                           : FinderSyncClient::DoLockFile,
                    path);
        break;
    }
    case FinderSyncAction::ShowHistory:
        sendCommand(FinderSyncClient::DoShowFileHistory, path);
        break;
    case FinderSyncAction::ShowLockedBy:
        sendCommand(FinderSyncClient::DoShowFileLockedBy, path);
        break;
    case FinderSyncAction::GetUploadLink:
        sendCommand(FinderSyncClient::DoGetUploadLink, path);
        break;
    case FinderSyncAction::ShareToUser:
        sendCommand(FinderSyncClient::DoShareToUser, path);
        break;
    case FinderSyncAction::ShareToGroup:
        sendCommand(FinderSyncClient::DoShareToGroup, path);
        break;
    }
}

void FinderSync::shareLinkAction()
{
    performAction(FinderSyncAction::ShareLink);
}
void FinderSync::internalLinkAction()
{
    performAction(FinderSyncAction::InternalLink);
}
// Serves both the lock and the unlock entry.
void FinderSync::lockFileAction()
{
    performAction(FinderSyncAction::LockFile);
}
void FinderSync::showHistoryAction()
{
    performAction(FinderSyncAction::ShowHistory);
}
void FinderSync::showLockedByAction()
{
    performAction(FinderSyncAction::ShowLockedBy);
}
void FinderSync::shareToUserAction()
{
    performAction(FinderSyncAction::ShareToUser);
}
void FinderSync::shareToGroupAction()
{
    performAction(FinderSyncAction::ShareToGroup);
}
void FinderSync::getUploadLinkAction()
{
    performAction(FinderSyncAction::GetUploadLink);
}

} // namespace fmext
