/* The work-tree monitor on the folder-watch layer. See wt-monitor.h.
 *
 * DESIGN
 * - One joinable thread of the monitor's own polls the watcher's descriptor
 *   and a wake-up pipe; nimb_wt_monitor_stop (the session's teardown) ends
 *   and joins it. Everything below "monitor thread only" is touched by that
 *   thread alone; the table of WtStatus per library is also read by other
 *   threads, so it changes only under `lock`.
 * - Commands: a caller queues its command under `cmd_lock`, writes one
 *   wake-up byte and waits on the command's own condition until the thread
 *   has answered. No lock is held while the thread reads the disk, and
 *   answers cannot be handed to the wrong caller.
 * - A library is watched folder by folder (the layer is not recursive): a
 *   watch is added before its folder is listed, so an entry made meanwhile
 *   is reported by that watch. A folder that appears (made or moved in) gets
 *   its watches first and then one create/update event, which makes the
 *   commit walk whatever it already holds.
 * - One system watch may belong to several libraries (a library folder
 *   inside another one gets the same watch id): each id keeps its list of
 *   (library, relative folder) owners and is removed when the last one goes.
 *   Relative folders are kept as the bytes on disk; events are queued in
 *   form C (add_event_to_queue).
 * - Moves: a "moved from" waits for the "moved to" of the same cookie,
 *   across other events: writers on other threads (the checkout's workers)
 *   get their events queued between the two halves of a move. It waits
 *   until a short grace period after the read that brought it has passed,
 *   or until another event names the path it left (a newcomer there must
 *   not be taken for it). A half left unpaired is judged by what is at its
 *   path when it is resolved: a delete when nothing is there under exactly
 *   its name, else a create/update; so a file replaced by a move into its
 *   place is never reported deleted. A folder moved within a library keeps
 *   its watches under the new paths.
 * - Lost events (overflow) queue "scan dir" for every library and re-walk
 *   its folders, so folders made meanwhile are watched too.
 * - The watch limit: a library that cannot have all its folders watched
 *   keeps none of them (they would only hide changes in the others) and
 *   records sync error 40; it is left to full-scan commits.
 * - The library folder itself moved or removed is not followed: the sync
 *   manager's folder check invalidates the library and unwatches it. */
#include "wt-monitor.h"

#include "log.h"
#include "nimb-watch.h"
#include "session-record.h"
#include "owned.h"
#include "repo-ignore.h"
#include "repo-perms.h"
#include "sync-error.h"
#include "utils.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace
{

enum CommandType { CMD_WATCH, CMD_UNWATCH, CMD_REFRESH, CMD_STOP };

/* How long a "moved from" that ended a read waits for its other half. */
const int MOVE_GRACE_MS = 200;

struct Command {
    CommandType type;
    std::string repo_id;
    std::string worktree;
    int result = -1;
    bool done = false;
};

struct Library {
    std::string id;
    std::string worktree;
    WtStatus *status = nullptr; /* the monitor's reference */
    GList *ignore = nullptr;
    std::map<std::string, int> dirs; /* relative folder ("" the root) -> watch id */
    bool touched = false;            /* an event was queued in this read */

    ~Library()
    {
        nimb_repo_free_ignore_files(ignore);
        wt_status_unref(status);
    }
    std::string abs(const std::string &rel) const
    {
        return rel.empty() ? worktree : worktree + "/" + rel;
    }
};

struct Owner {
    Library *lib;
    std::string rel; /* the watched folder, relative */
};

struct WatchEvent {
    int id;
    uint32_t flags;
    uint32_t cookie;
    std::string name;
};

/* The first half of a move, waiting for its second half. */
struct PendingMove {
    WatchEvent from;
    std::chrono::steady_clock::time_point deadline;
};

std::string join(const std::string &dir, const std::string &name)
{
    return dir.empty() ? name : dir + "/" + name;
}

bool is_at_or_below(const std::string &path, const std::string &prefix)
{
    if (prefix.empty())
        return true;
    return path.compare(0, prefix.size(), prefix) == 0 &&
           (path.size() == prefix.size() || path[prefix.size()] == '/');
}

} // namespace

struct WtMonitorPriv {
    /* Library id -> WtStatus (the monitor's reference is the Library's). */
    std::mutex lock;
    std::map<std::string, WtStatus *> statuses;

    std::mutex cmd_lock;
    std::condition_variable cmd_done;
    std::deque<Command *> commands;
    nimb_pipe_t wake[2] = {-1, -1};
    std::thread thread;
    bool running = false; /* under cmd_lock */

    /* ---- monitor thread only ---- */
    NimbWatch *watch = nullptr;
    std::map<std::string, std::unique_ptr<Library>> libs;
    std::unordered_map<int, std::vector<Owner>> owners;
    std::vector<PendingMove> pending_moves; /* oldest first */

    /* ---- watches ---- */

    void register_dir(Library &lib, const std::string &rel, int id)
    {
        lib.dirs[rel] = id;
        std::vector<Owner> &list = owners[id];
        for (const Owner &o : list)
            if (o.lib == &lib && o.rel == rel)
                return;
        list.push_back(Owner{&lib, rel});
    }

    /* Forgets one folder of a library; the system watch goes with its last
     * owner. */
    void release_dir(Library &lib, const std::string &rel, int id, bool remove_watch)
    {
        auto it = owners.find(id);
        if (it == owners.end())
            return;
        std::vector<Owner> &list = it->second;
        for (size_t i = 0; i < list.size(); i++) {
            if (list[i].lib == &lib && list[i].rel == rel) {
                list.erase(list.begin() + i);
                break;
            }
        }
        if (list.empty()) {
            owners.erase(it);
            if (remove_watch)
                nimb_watch_remove(watch, id);
        }
    }

    /* Releases the library's folders at or below rel. */
    void release_tree(Library &lib, const std::string &rel)
    {
        for (auto it = lib.dirs.begin(); it != lib.dirs.end();) {
            if (!is_at_or_below(it->first, rel)) {
                ++it;
                continue;
            }
            release_dir(lib, it->first, it->second, true);
            it = lib.dirs.erase(it);
        }
    }

    /* The folder rel was moved to new_rel inside the library: its watches
     * stay, under the new paths. */
    void move_tree(Library &lib, const std::string &rel, const std::string &new_rel)
    {
        std::vector<std::pair<std::string, int>> moved;
        for (auto it = lib.dirs.begin(); it != lib.dirs.end();) {
            if (!is_at_or_below(it->first, rel)) {
                ++it;
                continue;
            }
            moved.emplace_back(new_rel + it->first.substr(rel.size()), it->second);
            release_dir(lib, it->first, it->second, false);
            it = lib.dirs.erase(it);
        }
        for (const auto &m : moved)
            register_dir(lib, m.first, m.second);
    }

    bool ignored_name(Library &lib, const std::string &parent_rel, const std::string &name)
    {
        return should_ignore(lib.abs(parent_rel).c_str(), name.c_str(), lib.ignore);
    }

    /* Watches rel and every folder below it that the rules keep; `seen`
     * collects the folders watched. NIMB_WATCH_ERR_LIMIT when the system's
     * limit was reached, else 0 (a folder that vanished or cannot be read is
     * passed over; the root failing gives its error). */
    int watch_tree(Library &lib, const std::string &rel, std::set<std::string> *seen)
    {
        std::vector<std::string> todo{rel};
        while (!todo.empty()) {
            std::string dir = todo.back();
            todo.pop_back();
            std::string abs = lib.abs(dir);
            int id = nimb_watch_add(watch, abs.c_str(), dir.empty());
            if (id == NIMB_WATCH_ERR_LIMIT)
                return id;
            if (id < 0) {
                if (dir.empty())
                    return id;
                nimbrel_debug(NIMBREL_DEBUG_WATCH, "[wt mon] cannot watch %s: %s\n", abs.c_str(),
                              strerror(errno));
                continue;
            }
            register_dir(lib, dir, id);
            if (seen)
                seen->insert(dir);

            GDir *gdir = g_dir_open(abs.c_str(), 0, NULL);
            if (!gdir)
                continue;
            const char *name;
            while ((name = g_dir_read_name(gdir)) != NULL) {
                std::string child_abs = abs + "/" + name;
                struct stat st;
                if (lstat(child_abs.c_str(), &st) < 0 || !S_ISDIR(st.st_mode))
                    continue;
                if (should_ignore(abs.c_str(), name, lib.ignore))
                    continue;
                todo.push_back(join(dir, name));
            }
            g_dir_close(gdir);
        }
        return 0;
    }

    /* A folder appeared at rel (parent_rel/name): watched unless ignored.
     * false when the watch limit was reached (the library is dropped). */
    bool watch_new_dir(Library &lib, const std::string &parent_rel, const std::string &name)
    {
        if (ignored_name(lib, parent_rel, name))
            return true;
        if (watch_tree(lib, join(parent_rel, name), NULL) == NIMB_WATCH_ERR_LIMIT) {
            limit_reached(lib.id);
            return false;
        }
        return true;
    }

    /* Takes the id by value: callers pass the library's own id, which
     * drop_library frees. */
    void limit_reached(const std::string repo_id)
    {
        nimb_warning("[wt mon] watch limit reached for repo %s; its changes are found by full "
                     "scans.\n",
                     repo_id.c_str());
        drop_library(repo_id);
        send_file_sync_error_notification(repo_id.c_str(), NULL, "/", SYNC_ERROR_ID_WATCH_FAILED);
    }

    void drop_library(const std::string &repo_id)
    {
        auto it = libs.find(repo_id);
        if (it == libs.end())
            return;
        release_tree(*it->second, "");
        {
            std::lock_guard<std::mutex> guard(lock);
            statuses.erase(repo_id);
        }
        libs.erase(it);
    }

    /* ---- commands ---- */

    int do_watch(const std::string &repo_id, const std::string &worktree)
    {
        if (libs.count(repo_id))
            return 0;
        auto lib = std::make_unique<Library>();
        lib->id = repo_id;
        lib->worktree = worktree;
        while (lib->worktree.size() > 1 && lib->worktree.back() == '/')
            lib->worktree.pop_back();
        lib->ignore = nimb_repo_load_ignore_files(lib->worktree.c_str());
        /* The letter-case probe (kept for later looks at paths) writes a
         * file: before the first watch it makes no event. */
        nimb_worktree_is_case_insensitive(lib->worktree.c_str());
        int rc = watch_tree(*lib, "", NULL);
        if (rc < 0) {
            release_tree(*lib, "");
            nimb_warning("[wt mon] failed to watch worktree of repo %s.\n", repo_id.c_str());
            if (rc == NIMB_WATCH_ERR_LIMIT)
                send_file_sync_error_notification(repo_id.c_str(), NULL, "/",
                                                  SYNC_ERROR_ID_WATCH_FAILED);
            return -1;
        }
        lib->status = create_wt_status(repo_id.c_str());
        {
            std::lock_guard<std::mutex> guard(lock);
            statuses[repo_id] = lib->status;
        }
        WtStatus *status = lib->status;
        libs[repo_id] = std::move(lib);
        add_event_to_queue(status, WT_EVENT_SCAN_DIR, "", NULL);
        nimbrel_debug(NIMBREL_DEBUG_WATCH, "[wt mon] add watch for repo %s\n", repo_id.c_str());
        return 0;
    }

    int do_refresh(const std::string &repo_id)
    {
        auto it = libs.find(repo_id);
        if (it == libs.end())
            return 0;
        Library &lib = *it->second;
        nimb_repo_free_ignore_files(lib.ignore);
        lib.ignore = nimb_repo_load_ignore_files(lib.worktree.c_str());
        std::set<std::string> keep;
        if (watch_tree(lib, "", &keep) == NIMB_WATCH_ERR_LIMIT) {
            nimb_warning("[wt mon] watch limit reached for repo %s; its changes are found by "
                         "full scans.\n",
                         repo_id.c_str());
            drop_library(repo_id);
            return -1;
        }
        for (auto d = lib.dirs.begin(); d != lib.dirs.end();) {
            if (keep.count(d->first)) {
                ++d;
                continue;
            }
            release_dir(lib, d->first, d->second, true);
            d = lib.dirs.erase(d);
        }
        return 0;
    }

    int run_command(Command &cmd)
    {
        nimbrel_debug(NIMBREL_DEBUG_WATCH, "[wt mon] %ld receive command type=%d, repo=%s\n",
                      (long) time(NULL), (int) cmd.type, cmd.repo_id.c_str());
        switch (cmd.type) {
        case CMD_WATCH:
            return do_watch(cmd.repo_id, cmd.worktree);
        case CMD_UNWATCH:
            drop_library(cmd.repo_id);
            return 0;
        case CMD_REFRESH:
            return do_refresh(cmd.repo_id);
        case CMD_STOP:
            return 0;
        }
        return -1;
    }

    /* Answers every waiting command; false once a stop was among them. */
    bool take_commands()
    {
        char buf[64];
        while (read(wake[0], buf, sizeof(buf)) > 0) /* non-blocking */
            ;
        std::deque<Command *> batch;
        {
            std::lock_guard<std::mutex> guard(cmd_lock);
            batch.swap(commands);
        }
        bool go_on = true;
        for (Command *cmd : batch) {
            int result = run_command(*cmd);
            if (cmd->type == CMD_STOP)
                go_on = false;
            std::lock_guard<std::mutex> guard(cmd_lock);
            cmd->result = result;
            cmd->done = true;
        }
        cmd_done.notify_all();
        return go_on;
    }

    /* ---- events ---- */

    void queue(Library &lib, int type, const std::string &path, const char *new_path = NULL)
    {
        lib.touched = true;
        if (type == WT_EVENT_CREATE_OR_UPDATE && is_repeat(lib.status, path))
            return;
        add_event_to_queue(lib.status, type, path.c_str(), new_path);
    }

    /* The queue still ends with a create/update of this path, which the
     * commit has not taken yet: a second one adds nothing. */
    static bool is_repeat(WtStatus *status, const std::string &path)
    {
        GStr nfc(normalize_utf8_path(path.c_str()));
        const char *p = nfc ? nfc.get() : path.c_str();
        pthread_mutex_lock(&status->q_lock);
        auto *last = static_cast<WtEvent *>(g_queue_peek_tail(status->event_q));
        bool repeat = last && last->ev_type == WT_EVENT_CREATE_OR_UPDATE && last->path &&
                      strcmp(last->path, p) == 0;
        pthread_mutex_unlock(&status->q_lock);
        return repeat;
    }

    /* The owners of a watch id, copied: handling an event may change them. */
    std::vector<Owner> owners_of(int id)
    {
        auto it = owners.find(id);
        return it == owners.end() ? std::vector<Owner>() : it->second;
    }

    bool alive(Library *lib)
    {
        for (const auto &l : libs)
            if (l.second.get() == lib)
                return true;
        return false;
    }

    /* Nothing is at rel under exactly that name: lstat finds nothing, or,
     * where the file system ignores letter case, finds it only under another
     * spelling. Something that is there but cannot be looked at counts as
     * present. */
    static bool absent(const Library &lib, const std::string &rel)
    {
        struct stat st;
        if (lstat(lib.abs(rel).c_str(), &st) < 0)
            return errno == ENOENT || errno == ENOTDIR;
        return is_path_case_conflict(lib.worktree.c_str(), rel.c_str(), NULL, NULL);
    }

    /* One half of a move that has no other half in this library: the path
     * is judged by what is there now. A folder that left took its files and
     * its watches along, so it is a delete even when another stands in its
     * place (which then is also a create/update, and is watched through its
     * own event). */
    void unpaired(Library &lib, const std::string &parent_rel, const WatchEvent &ev)
    {
        std::string rel = join(parent_rel, ev.name);
        bool folder_left = (ev.flags & NIMB_WATCH_MOVED_FROM) && (ev.flags & NIMB_WATCH_IS_DIR);
        if (folder_left)
            release_tree(lib, rel);
        bool gone = absent(lib, rel);
        if (gone || folder_left) {
            nimbrel_debug(NIMBREL_DEBUG_WATCH, "Delete renamed file %s\n", rel.c_str());
            queue(lib, WT_EVENT_DELETE, rel);
            if (gone)
                return;
        }
        nimbrel_debug(NIMBREL_DEBUG_WATCH, "Create renamed file %s\n", rel.c_str());
        if ((ev.flags & NIMB_WATCH_MOVED_TO) && (ev.flags & NIMB_WATCH_IS_DIR) &&
            !watch_new_dir(lib, parent_rel, ev.name))
            return;
        queue(lib, WT_EVENT_CREATE_OR_UPDATE, rel);
    }

    /* A name left its folder and did not arrive anywhere we watch. */
    void moved_out(const WatchEvent &ev)
    {
        for (const Owner &o : owners_of(ev.id))
            if (alive(o.lib))
                unpaired(*o.lib, o.rel, ev);
    }

    void moved(const WatchEvent &from, const WatchEvent &to)
    {
        std::vector<Owner> to_owners = owners_of(to.id);
        bool is_dir = (to.flags & NIMB_WATCH_IS_DIR) != 0;
        for (const Owner &f : owners_of(from.id)) {
            if (!alive(f.lib))
                continue;
            const Owner *t = NULL;
            for (const Owner &o : to_owners)
                if (o.lib == f.lib)
                    t = &o;
            if (!t) {
                unpaired(*f.lib, f.rel, from);
                continue;
            }
            Library &lib = *f.lib;
            std::string old_rel = join(f.rel, from.name);
            std::string new_rel = join(t->rel, to.name);
            nimbrel_debug(NIMBREL_DEBUG_WATCH, "Rename dir %s to %s\n", old_rel.c_str(),
                          new_rel.c_str());
            if (is_dir) {
                bool was_watched = lib.dirs.count(old_rel) != 0;
                move_tree(lib, old_rel, new_rel);
                if (ignored_name(lib, t->rel, to.name))
                    release_tree(lib, new_rel);
                else if (!was_watched && !watch_new_dir(lib, t->rel, to.name))
                    continue;
            }
            queue(lib, WT_EVENT_RENAME, old_rel, new_rel.c_str());
        }
        for (const Owner &t : to_owners) {
            bool paired = false;
            for (const Owner &f : owners_of(from.id))
                paired = paired || f.lib == t.lib;
            if (!paired && alive(t.lib))
                unpaired(*t.lib, t.rel, to);
        }
    }

    /* Resolves the waiting first halves that `done` selects, oldest first. */
    template <typename Pred> void resolve_moves(Pred done)
    {
        std::vector<WatchEvent> ready;
        for (auto it = pending_moves.begin(); it != pending_moves.end();) {
            if (!done(*it)) {
                ++it;
                continue;
            }
            ready.push_back(it->from);
            it = pending_moves.erase(it);
        }
        for (const WatchEvent &from : ready)
            moved_out(from);
    }

    void resolve_expired_moves()
    {
        auto now = std::chrono::steady_clock::now();
        resolve_moves([&](const PendingMove &m) { return m.deadline <= now; });
    }

    void overflow()
    {
        nimb_warning("[wt mon] change events were lost; rescanning every watched library.\n");
        std::vector<std::string> ids;
        for (const auto &l : libs)
            ids.push_back(l.first);
        for (const std::string &id : ids) {
            auto it = libs.find(id);
            if (it == libs.end())
                continue;
            Library &lib = *it->second;
            std::set<std::string> keep;
            if (watch_tree(lib, "", &keep) == NIMB_WATCH_ERR_LIMIT) {
                limit_reached(id);
                continue;
            }
            queue(lib, WT_EVENT_SCAN_DIR, "");
        }
    }

    void handle(const WatchEvent &ev)
    {
        if (ev.flags & NIMB_WATCH_OVERFLOW) {
            resolve_moves([](const PendingMove &) { return true; });
            overflow();
            return;
        }
        /* Something new at a path a waiting move left: the move is settled
         * first, so that its folder's watches are not taken for the
         * newcomer's. */
        if (!ev.name.empty())
            resolve_moves([&](const PendingMove &m) {
                return m.from.id == ev.id && m.from.name == ev.name && m.from.cookie != ev.cookie;
            });
        if (ev.flags & NIMB_WATCH_GONE) {
            for (const Owner &o : owners_of(ev.id)) {
                auto d = o.lib->dirs.find(o.rel);
                if (d != o.lib->dirs.end() && d->second == ev.id)
                    o.lib->dirs.erase(d);
            }
            owners.erase(ev.id);
            return;
        }
        if (ev.flags & NIMB_WATCH_MOVED_FROM) {
            if (ev.cookie == 0) {
                moved_out(ev);
                return;
            }
            pending_moves.push_back(PendingMove{ev, std::chrono::steady_clock::now() +
                                                        std::chrono::milliseconds(MOVE_GRACE_MS)});
            return;
        }
        if (ev.flags & NIMB_WATCH_MOVED_TO) {
            for (auto it = pending_moves.begin(); ev.cookie && it != pending_moves.end(); ++it) {
                if (it->from.cookie != ev.cookie)
                    continue;
                WatchEvent from = it->from;
                pending_moves.erase(it);
                moved(from, ev);
                return;
            }
            for (const Owner &o : owners_of(ev.id))
                if (alive(o.lib))
                    unpaired(*o.lib, o.rel, ev);
            return;
        }
        if (ev.name.empty()) /* the folder itself: its parent reports it */
            return;
        for (const Owner &o : owners_of(ev.id)) {
            if (!alive(o.lib))
                continue;
            std::string rel = join(o.rel, ev.name);
            nimbrel_debug(NIMBREL_DEBUG_WATCH, "%ld Change in %s, flags %x\n", (long) time(NULL),
                          rel.c_str(), ev.flags);
            if (ev.flags & NIMB_WATCH_DELETED) {
                if (ev.flags & NIMB_WATCH_IS_DIR)
                    release_tree(*o.lib, rel);
                queue(*o.lib, WT_EVENT_DELETE, rel);
            } else if (ev.flags & (NIMB_WATCH_CREATED | NIMB_WATCH_MODIFIED)) {
                if ((ev.flags & NIMB_WATCH_CREATED) && (ev.flags & NIMB_WATCH_IS_DIR) &&
                    !watch_new_dir(*o.lib, o.rel, ev.name))
                    continue;
                queue(*o.lib, WT_EVENT_CREATE_OR_UPDATE, rel);
            }
        }
    }

    static void collect(const NimbWatchEvent *ev, void *data)
    {
        auto *batch = static_cast<std::vector<WatchEvent> *>(data);
        batch->push_back(WatchEvent{ev->id, ev->flags, ev->cookie, ev->name ? ev->name : ""});
    }

    void read_events()
    {
        std::vector<WatchEvent> batch;
        int n = nimb_watch_read(watch, collect, &batch);
        if (n < 0) {
            nimb_warning("[wt mon] failed to read change events: %s.\n", strerror(errno));
            return;
        }
        for (const WatchEvent &ev : batch)
            handle(ev);
        /* Only between reads: a long batch does not expire the first half
         * of a move whose second half it still holds. */
        resolve_expired_moves();
        mark_changed();
    }

    void mark_changed()
    {
        gint now = (gint) time(NULL);
        for (auto &l : libs) {
            if (!l.second->touched)
                continue;
            l.second->touched = false;
            g_atomic_int_set(&l.second->status->last_changed, now);
        }
    }

    void run()
    {
        for (;;) {
            struct pollfd fds[2] = {{wake[0], POLLIN, 0}, {nimb_watch_fd(watch), POLLIN, 0}};
            int timeout = -1;
            if (!pending_moves.empty()) {
                /* The oldest waits longest: deadlines grow with the list. */
                auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                pending_moves.front().deadline - std::chrono::steady_clock::now())
                                .count();
                timeout = left > 0 ? (int) left : 0;
            }
            int rc = poll(fds, 2, timeout);
            if (rc < 0 && errno != EINTR) {
                nimb_warning("[wt mon] poll failed: %s.\n", strerror(errno));
                break;
            }
            if (rc == 0 && !pending_moves.empty()) {
                resolve_expired_moves();
                mark_changed();
                continue;
            }
            if (rc > 0 && (fds[1].revents & POLLIN))
                read_events();
            if (rc > 0 && (fds[0].revents & POLLIN) && !take_commands())
                return;
        }
        /* Broken poll: every command from now on is answered with -1. */
        {
            std::lock_guard<std::mutex> guard(cmd_lock);
            running = false;
        }
        cmd_done.notify_all();
    }
};

namespace
{

void *monitor_thread(WtMonitorPriv *priv)
{
    priv->run();
    return NULL;
}

int send_command(NimbWtMonitor *monitor, CommandType type, const char *repo_id,
                 const char *worktree)
{
    static const char *const WORDS[] = {"a watch", "an unwatch", "a refresh", "a stop"};
    nimbrel_debug(NIMBREL_DEBUG_WATCH, "send %s command, repo %s\n", WORDS[type],
                  repo_id ? repo_id : "");
    if (!monitor) {
        nimb_warning("[wt mon] fail to write command pipe.\n");
        return -1;
    }
    WtMonitorPriv *priv = monitor->priv;
    Command cmd;
    cmd.type = type;
    cmd.repo_id = repo_id ? repo_id : "";
    cmd.worktree = worktree ? worktree : "";

    std::unique_lock<std::mutex> guard(priv->cmd_lock);
    if (!priv->running) {
        nimb_warning("[wt mon] fail to write command pipe.\n");
        return -1;
    }
    priv->commands.push_back(&cmd);
    /* One byte per command: the thread empties the pipe and takes every
     * queued command per wake-up, so the pipe never fills. */
    char byte = 0;
    if (nimb_pipe_writen(priv->wake[1], &byte, 1) < 0) {
        priv->commands.pop_back();
        nimb_warning("[wt mon] fail to write command pipe.\n");
        return -1;
    }
    priv->cmd_done.wait(guard, [&] { return cmd.done || !priv->running; });
    if (!cmd.done) {
        for (auto it = priv->commands.begin(); it != priv->commands.end(); ++it)
            if (*it == &cmd) {
                priv->commands.erase(it);
                break;
            }
        nimb_warning("[wt mon] fail to read result pipe.\n");
        return -1;
    }
    return cmd.result;
}

} // namespace

NimbWtMonitor *nimb_wt_monitor_new(NimbrelSession *session)
{
    auto *monitor = g_new0(NimbWtMonitor, 1);
    monitor->session = session;
    monitor->priv = new WtMonitorPriv;
    return monitor;
}

int nimb_wt_monitor_start(NimbWtMonitor *monitor)
{
    WtMonitorPriv *priv = monitor->priv;
    if (priv->thread.joinable())
        return 0;
    priv->watch = nimb_watch_open();
    if (!priv->watch) {
        nimb_warning("[wt mon] failed to create the watcher: %s.\n", strerror(errno));
        return -1;
    }
    if (nimb_pipe(priv->wake) < 0) {
        nimb_warning("[wt mon] failed to create command pipe: %s.\n", strerror(errno));
        nimb_watch_close(priv->watch);
        priv->watch = nullptr;
        return -1;
    }
    fcntl(priv->wake[0], F_SETFL, fcntl(priv->wake[0], F_GETFL) | O_NONBLOCK);
    priv->running = true;
    try {
        priv->thread = std::thread(monitor_thread, priv);
    } catch (const std::system_error &) {
        nimb_warning("[wt mon] failed to start monitor thread.\n");
        priv->running = false;
        nimb_watch_close(priv->watch);
        priv->watch = nullptr;
        nimb_pipe_close(priv->wake[0]);
        nimb_pipe_close(priv->wake[1]);
        priv->wake[0] = priv->wake[1] = -1;
        return -1;
    }
    return 0;
}

void nimb_wt_monitor_stop(NimbWtMonitor *monitor)
{
    if (!monitor || !monitor->priv->thread.joinable())
        return;
    WtMonitorPriv *priv = monitor->priv;
    send_command(monitor, CMD_STOP, NULL, NULL);
    priv->thread.join();
    {
        std::lock_guard<std::mutex> guard(priv->cmd_lock);
        priv->running = false;
    }
    priv->cmd_done.notify_all();
    std::vector<std::string> ids;
    for (const auto &l : priv->libs)
        ids.push_back(l.first);
    for (const std::string &id : ids)
        priv->drop_library(id);
    nimb_watch_close(priv->watch);
    priv->watch = nullptr;
    nimb_pipe_close(priv->wake[0]);
    nimb_pipe_close(priv->wake[1]);
    priv->wake[0] = priv->wake[1] = -1;
}

void nimb_wt_monitor_free(NimbWtMonitor *monitor)
{
    if (!monitor)
        return;
    nimb_wt_monitor_stop(monitor);
    delete monitor->priv;
    g_free(monitor);
}

int nimb_wt_monitor_watch_repo(NimbWtMonitor *monitor, const char *repo_id, const char *worktree)
{
    g_return_val_if_fail(repo_id && worktree, -1);
    return send_command(monitor, CMD_WATCH, repo_id, worktree);
}

int nimb_wt_monitor_unwatch_repo(NimbWtMonitor *monitor, const char *repo_id)
{
    g_return_val_if_fail(repo_id, -1);
    return send_command(monitor, CMD_UNWATCH, repo_id, NULL);
}

int nimb_wt_monitor_refresh_repo(NimbWtMonitor *monitor, const char *repo_id)
{
    g_return_val_if_fail(repo_id, -1);
    return send_command(monitor, CMD_REFRESH, repo_id, NULL);
}

WtStatus *nimb_wt_monitor_get_worktree_status(NimbWtMonitor *monitor, const char *repo_id)
{
    if (!monitor || !repo_id)
        return NULL;
    std::lock_guard<std::mutex> guard(monitor->priv->lock);
    auto it = monitor->priv->statuses.find(repo_id);
    return it == monitor->priv->statuses.end() ? NULL : wt_status_ref(it->second);
}
