/* Linux file-system layer. See nimb-fs.h.
 *
 * DESIGN
 * Linux names are bytes: the kernel neither normalises Unicode nor, except on
 * vfat, exfat and casefolded ext4 folders, folds letter case. Users' files
 * are in form C, so paths pass through unchanged; converting them to form D
 * would make every name with a composed character unreachable.
 * - Names: only when a call fails with ENOENT and the path holds non-ASCII
 *   bytes is it resolved component by component against the folder listings
 *   (an entry whose form-C spelling equals the component's), so a form-D name
 *   made by another program is still found. Resolved prefixes are remembered
 *   (checked by one lstat before use), so each folder of a deep path is
 *   resolved once, not once per path below it. Calls that create a name first
 *   look for an equivalent entry (so no second, look-alike name appears) and
 *   otherwise create the name in form C. ASCII paths never pay for this.
 * - Never replacing: renameat2(RENAME_NOREPLACE) refuses only the name as
 *   given, so a name that is not ASCII is first looked for under every
 *   equivalent spelling (an unreadable listing fails the call rather than
 *   count as empty). The look and the move are two steps: a look-alike name
 *   made in between by another process is not seen, and neither file is
 *   replaced. The kernel offers no step that does both.
 * - Letter case: a probe per folder (a temporary name that the ignore rules
 *   always skip, then a stat of its case-flipped twin) decides whether the
 *   file system ignores case. The answer is cached per folder under a mutex;
 *   the probe itself runs outside the lock, so two threads may probe one
 *   folder at the same time and both reach the same answer. A failed probe
 *   (read-only folder) is not cached and counts as case-sensitive.
 * - Stored spelling: there is no F_GETPATH; on a case-insensitive file system
 *   the parent folder's listing is read and the entry that is the same file
 *   (device and inode) is taken, preferring one whose name matches when case
 *   is ignored (hard links on casefolded ext4).
 * - Extended attributes: ENOTSUP (tmpfs without user attributes, vfat, some
 *   network file systems) means "no attribute" when reading or removing, and
 *   is passed up when setting (see map_xattr_result). The system calls go
 *   through a replaceable table (nimb_fs_set_xattr_calls) for tests.
 * - Every call repeats on EINTR; descriptors are opened with O_CLOEXEC
 *   (opendir does so itself). */
#include "nimb-fs.h"

#include <glib.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{

template <typename F> auto retry_eintr(F f) -> decltype(f())
{
    decltype(f()) rc;
    do {
        rc = f();
    } while (rc < 0 && errno == EINTR);
    return rc;
}

bool has_non_ascii(const char *p)
{
    for (; *p; ++p)
        if ((unsigned char) *p >= 0x80)
            return true;
    return false;
}

bool has_non_ascii(const std::string &s)
{
    return has_non_ascii(s.c_str());
}

/* Form C of a name, or nullopt when it is not valid UTF-8 (such a name is
 * equivalent only to itself). */
std::optional<std::string> form_c(const std::string &s)
{
    if (!has_non_ascii(s))
        return s;
    /* GLib normalises invalid bytes without complaint: an overlong "\xc0\x80"
     * becomes a NUL that cuts the name short, so "src\xc0\x80x" would match
     * an entry "src". */
    if (!g_utf8_validate(s.data(), (gssize) s.size(), NULL))
        return std::nullopt;
    gchar *n = g_utf8_normalize(s.data(), (gssize) s.size(), G_NORMALIZE_NFC);
    if (!n)
        return std::nullopt;
    std::string r(n);
    g_free(n);
    return r;
}

/* Form C folded for comparison without regard to letter case. */
std::string case_key(const std::string &s)
{
    auto c = form_c(s);
    if (!c)
        return s;
    gchar *f = g_utf8_casefold(c->data(), (gssize) c->size());
    std::string r(f);
    g_free(f);
    return r;
}

std::string join(const std::string &dir, const std::string &name)
{
    if (dir.empty())
        return name;
    if (dir.back() == '/')
        return dir + name;
    return dir + "/" + name;
}

struct DirCloser {
    void operator()(DIR *d) const { closedir(d); }
};

/* The entry of dir whose name is canonically equivalent to name. nullopt with
 * errno set: ENOENT when the whole listing was read and none is, the error
 * of opening or reading the folder otherwise. */
std::optional<std::string> find_equivalent(const std::string &dir, const std::string &name)
{
    auto want = form_c(name);
    if (!want) {
        errno = ENOENT;
        return std::nullopt;
    }
    std::unique_ptr<DIR, DirCloser> d(opendir(dir.empty() ? "." : dir.c_str()));
    if (!d)
        return std::nullopt;
    struct dirent *e;
    /* readdir answers NULL at the end and on an error alike; only an error
     * sets errno. */
    errno = 0;
    while ((e = readdir(d.get())) != nullptr) {
        auto c = form_c(e->d_name);
        if (c && *c == *want)
            return std::string(e->d_name);
        errno = 0;
    }
    if (errno == 0)
        errno = ENOENT;
    return std::nullopt;
}

bool lexists(const std::string &path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

/* The components of a path; runs of "/" separate, empty ones are dropped. */
std::vector<std::string> components(const std::string &path)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < path.size()) {
        size_t end = path.find('/', i);
        if (end == std::string::npos)
            end = path.size();
        if (end > i)
            out.push_back(path.substr(i, end - i));
        i = end + 1;
    }
    return out;
}

/* Prefixes already resolved: a path as asked for (components joined by one
 * "/") -> the existing path found for it. A checkout asks for every missing
 * folder of a deep path in turn; without this each question walks and stats
 * every component above it again (a chain of 1000 non-ASCII folders cost
 * seconds per level). An entry is used only after one lstat of what it
 * found, so a folder renamed or removed meanwhile is resolved afresh; the
 * table is emptied when it grows past its bound. */
class PrefixCache
{
public:
    std::optional<std::string> get(const std::string &asked)
    {
        std::lock_guard<std::mutex> guard(lock_);
        auto it = map_.find(asked);
        if (it == map_.end())
            return std::nullopt;
        return it->second;
    }
    void put(const std::string &asked, const std::string &found)
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (bytes_ > MAX_BYTES) {
            map_.clear();
            bytes_ = 0;
        }
        if (map_.emplace(asked, found).second)
            bytes_ += asked.size() + found.size();
    }
    void forget(const std::string &asked)
    {
        std::lock_guard<std::mutex> guard(lock_);
        auto it = map_.find(asked);
        if (it == map_.end())
            return;
        bytes_ -= it->first.size() + it->second.size();
        map_.erase(it);
    }

private:
    /* Every prefix of a path of the system's longest length takes ~8 MiB. */
    static constexpr size_t MAX_BYTES = 32u << 20;
    std::mutex lock_;
    std::unordered_map<std::string, std::string> map_;
    size_t bytes_ = 0;
};

PrefixCache &prefix_cache()
{
    static PrefixCache *cache = new PrefixCache; /* lives as long as the process */
    return *cache;
}

/* The existing path equivalent to path, component by component, from the
 * longest prefix resolved before that still exists. Only non-ASCII
 * components that are absent under their own spelling are looked up in
 * their folder's listing. nullopt with errno set. */
std::optional<std::string> resolve_existing(const std::string &path)
{
    bool absolute = !path.empty() && path[0] == '/';
    std::vector<std::string> comps = components(path);
    /* asked[i]: the first i components as asked for. */
    std::vector<size_t> ends(comps.size() + 1);
    std::string asked = absolute ? "/" : "";
    ends[0] = asked.size();
    for (size_t i = 0; i < comps.size(); i++) {
        asked = join(asked, comps[i]);
        ends[i + 1] = asked.size();
    }
    PrefixCache &cache = prefix_cache();
    std::string cur = absolute ? "/" : "";
    size_t start = 0;
    for (size_t i = comps.size(); i > 0; i--) {
        std::string key = asked.substr(0, ends[i]);
        auto found = cache.get(key);
        if (!found)
            continue;
        if (lexists(*found)) {
            cur = *found;
            start = i;
            break;
        }
        cache.forget(key);
    }
    for (size_t i = start; i < comps.size(); i++) {
        const std::string &comp = comps[i];
        std::string cand = join(cur, comp);
        if (!has_non_ascii(comp)) {
            cur = cand;
            continue;
        }
        if (lexists(cand)) {
            cur = cand;
        } else {
            if (errno != ENOENT)
                return std::nullopt;
            auto eq = find_equivalent(cur, comp);
            if (!eq)
                return std::nullopt;
            cur = join(cur, *eq);
        }
        /* Only what was seen to exist goes into the table. */
        cache.put(asked.substr(0, ends[i + 1]), cur);
    }
    if (path.size() > 1 && path.back() == '/')
        cur += '/';
    return cur;
}

/* What target_for_create found at the path it gives. */
enum class AtTarget {
    /* No entry under another spelling (an ASCII path is not looked at: the
     * call itself sees its one spelling). */
    free,
    /* An entry is there, and the path names it. */
    taken,
    /* The folder's listing could not be read; errno says why. */
    unknown,
};

/* The path under which a call that creates path should act: an existing
 * equivalent entry when there is one, otherwise the resolved parent and the
 * last component in form C. *at, when given, tells which. */
std::string target_for_create(const char *path, AtTarget *at = nullptr)
{
    AtTarget ignored;
    if (!at)
        at = &ignored;
    *at = AtTarget::free;
    if (!has_non_ascii(path))
        return path;
    if (lexists(path)) {
        *at = AtTarget::taken;
        return path;
    }
    std::string s(path);
    size_t end = s.find_last_not_of('/');
    if (end == std::string::npos)
        return s;
    size_t slash = s.rfind('/', end);
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    std::string parent = s.substr(0, start);
    std::string last = s.substr(start, end + 1 - start);
    if (has_non_ascii(parent)) {
        /* An unresolvable parent is left as given: the call then fails as
         * the system says. */
        if (auto r = resolve_existing(parent))
            parent = *r;
    }
    if (has_non_ascii(last)) {
        if (lexists(join(parent, last))) {
            *at = AtTarget::taken;
            return join(parent, last);
        }
        if (auto eq = find_equivalent(parent, last)) {
            *at = AtTarget::taken;
            return join(parent, *eq);
        }
        if (errno != ENOENT)
            *at = AtTarget::unknown;
        int err = errno;
        if (auto c = form_c(last))
            last = *c;
        errno = err;
    }
    return join(parent, last);
}

/* Runs op on the path; when that fails because the path is absent and the
 * path holds non-ASCII bytes, runs it again on the equivalent existing path. */
template <typename Op> auto on_path(const char *path, Op op) -> decltype(op(path))
{
    auto rc = retry_eintr([&] { return op(path); });
    if (rc < 0 && errno == ENOENT && has_non_ascii(path)) {
        auto r = resolve_existing(path);
        if (r && *r != path)
            return retry_eintr([&] { return op(r->c_str()); });
        errno = ENOENT;
    }
    return rc;
}

enum class XattrOp { get, set, remove };

/* Our one mapping of system results for attributes: a file system without
 * user attributes holds none, so reading finds "no attribute" (ENODATA) and
 * removing has nothing to do; setting fails with ENOTSUP, since a caller that
 * sets an attribute means to find it again. */
template <typename T> T map_xattr_result(T rc, XattrOp op)
{
    if (rc < 0 && (errno == ENOTSUP || errno == EOPNOTSUPP)) {
        switch (op) {
        case XattrOp::get:
            errno = ENODATA;
            return -1;
        case XattrOp::set:
            errno = ENOTSUP;
            return -1;
        case XattrOp::remove:
            return 0;
        }
    }
    return rc;
}

int64_t system_getxattr(const char *path, const char *name, void *value, size_t size)
{
    return getxattr(path, name, value, size);
}

int system_setxattr(const char *path, const char *name, const void *value, size_t size)
{
    return setxattr(path, name, value, size, 0);
}

int system_removexattr(const char *path, const char *name)
{
    return removexattr(path, name);
}

const NimbFsXattrCalls system_xattr_calls = {system_getxattr, system_setxattr, system_removexattr};
std::atomic<const NimbFsXattrCalls *> xattr_calls{&system_xattr_calls};

std::string folder_key(const char *dir)
{
    std::string k(dir);
    while (k.size() > 1 && k.back() == '/')
        k.pop_back();
    return k;
}

std::optional<bool> probe_case_insensitive(const std::string &dir)
{
    /* Ends in "~": a default ignore pattern, so the monitor and the indexer
     * never pick the probe up. */
    gchar *name = g_strdup_printf(".Nimb-Case-Probe-%d-%08x%08x~", (int) getpid(), g_random_int(),
                                  g_random_int());
    std::string probe = join(dir, name);
    std::string twin = probe.substr(0, probe.size() - strlen(name));
    for (const char *p = name; *p; ++p)
        twin += g_ascii_isupper(*p) ? g_ascii_tolower(*p) : g_ascii_toupper(*p);
    g_free(name);

    int fd = retry_eintr(
        [&] { return open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); });
    if (fd < 0)
        return std::nullopt;
    close(fd);
    struct stat a, b;
    std::optional<bool> answer;
    if (lstat(probe.c_str(), &a) == 0) {
        /* Same file under the twin name: the file system folded the case. A
         * different file that happens to carry the twin name does not count. */
        answer = lstat(twin.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    }
    unlink(probe.c_str());
    return answer;
}

/* The stored spelling of name in dir on a case-insensitive file system: the
 * listing's entry that is the same file as want. Entries whose names match
 * ignoring case are tried first; only when none is the file (the file system
 * folds differently from us) is every entry examined. */
std::optional<std::string> stored_name(const std::string &dir, const std::string &name,
                                       const struct stat &want)
{
    std::unique_ptr<DIR, DirCloser> d(opendir(dir.c_str()));
    if (!d)
        return std::nullopt;
    int dfd = dirfd(d.get());
    std::string key = case_key(name);
    for (int pass = 0; pass < 2; pass++) {
        if (pass == 1)
            rewinddir(d.get());
        struct dirent *e;
        while ((e = readdir(d.get())) != nullptr) {
            if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0)
                continue;
            if (pass == 0 && case_key(e->d_name) != key)
                continue;
            struct stat st;
            if (fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                st.st_dev == want.st_dev && st.st_ino == want.st_ino)
                return std::string(e->d_name);
        }
    }
    errno = ENOENT;
    return std::nullopt;
}

/* The entry a rename moves: `from` as given, or the equivalent existing
 * spelling. */
std::string rename_source(const char *from)
{
    std::string src = from;
    if (has_non_ascii(from) && !lexists(src) && errno == ENOENT) {
        if (auto r = resolve_existing(src))
            src = *r;
    }
    return src;
}

/* utimensat/futimens times: the access time kept, mtime in whole seconds. */
void mtime_only(struct timespec times[2], int64_t mtime)
{
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = (time_t) mtime;
    times[1].tv_nsec = 0;
}

} // namespace

extern "C" {

int nimb_fs_open(const char *path, int flags, int mode)
{
    flags |= O_CLOEXEC;
    if (flags & O_CREAT) {
        std::string target = target_for_create(path);
        return retry_eintr([&] { return open(target.c_str(), flags, mode); });
    }
    return on_path(path, [&](const char *p) { return open(p, flags, mode); });
}

int nimb_fs_unlink(const char *path)
{
    return on_path(path, [](const char *p) { return unlink(p); });
}

int nimb_fs_rmdir(const char *path)
{
    return on_path(path, [](const char *p) { return rmdir(p); });
}

int nimb_fs_mkdir(const char *path, int mode)
{
    std::string target = target_for_create(path);
    return retry_eintr([&] { return mkdir(target.c_str(), (mode_t) mode); });
}

int nimb_fs_rename(const char *from, const char *to)
{
    std::string src = rename_source(from);
    std::string dst = target_for_create(to);
    return retry_eintr([&] { return rename(src.c_str(), dst.c_str()); });
}

int nimb_fs_rename_noreplace(const char *from, const char *to)
{
    std::string src = rename_source(from);
    /* The system sees only the name as given: an entry under an equivalent
     * spelling is looked for in the listing first, and the name is then
     * claimed in the same step as the move. */
    AtTarget at;
    std::string dst = target_for_create(to, &at);
    if (at == AtTarget::taken) {
        errno = EEXIST;
        return -1;
    }
    if (at == AtTarget::unknown)
        return -1;
    /* A file another process names under an equivalent spelling between the
     * look and the move is not seen: the two names then stand side by side,
     * and neither file is replaced. */
    int rc = retry_eintr(
        [&] { return renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE); });
    if (rc < 0 && (errno == EINVAL || errno == ENOSYS))
        errno = ENOTSUP; /* a file system or kernel without the flag */
    return rc;
}

int nimb_fs_open_unnamed(const char *dir, int mode)
{
#ifdef O_TMPFILE
    /* Such a file is named through its /proc link: without /proc it could
     * never be named. */
    static const bool can_name = access("/proc/self/fd", F_OK) == 0;
    if (!can_name) {
        errno = ENOTSUP;
        return -1;
    }
    int fd = on_path(
        dir, [&](const char *p) { return open(p, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); });
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        errno = ENOTSUP; /* a file system or kernel without unnamed files */
    return fd;
#else
    (void) dir;
    (void) mode;
    errno = ENOTSUP;
    return -1;
#endif
}

int nimb_fs_link_unnamed(int fd, const char *to)
{
    /* The system would miss an equivalent spelling at the target. */
    if (has_non_ascii(to)) {
        errno = ENOTSUP;
        return -1;
    }
    /* Naming a file by its descriptor alone needs a privilege; its /proc
     * link does not. */
    char proc[64];
    snprintf(proc, sizeof(proc), "/proc/self/fd/%d", fd);
    int rc = retry_eintr([&] { return linkat(AT_FDCWD, proc, AT_FDCWD, to, AT_SYMLINK_FOLLOW); });
    if (rc < 0 && errno == ENOENT && access(proc, F_OK) < 0)
        errno = ENOTSUP; /* no /proc */
    return rc;
}

int nimb_fs_exists(const char *path)
{
    return on_path(path, [](const char *p) { return access(p, F_OK); }) == 0;
}

int nimb_fs_stat(const char *path, struct stat *st)
{
    return on_path(path, [&](const char *p) { return stat(p, st); });
}

int nimb_fs_lstat(const char *path, struct stat *st)
{
    return on_path(path, [&](const char *p) { return lstat(p, st); });
}

int nimb_fs_chmod(const char *path, int mode)
{
    return on_path(path, [&](const char *p) { return chmod(p, (mode_t) mode); });
}

int nimb_fs_fstat(int fd, struct stat *st)
{
    return retry_eintr([&] { return fstat(fd, st); });
}

int64_t nimb_fs_lseek(int fd, int64_t offset, int whence)
{
    return (int64_t) lseek(fd, (off_t) offset, whence);
}

int nimb_fs_set_mtime(const char *path, int64_t mtime)
{
    struct timespec times[2];
    mtime_only(times, mtime);
    return on_path(path, [&](const char *p) { return utimensat(AT_FDCWD, p, times, 0); });
}

int nimb_fs_set_fd_mtime(int fd, int64_t mtime)
{
    struct timespec times[2];
    mtime_only(times, mtime);
    return retry_eintr([&] { return futimens(fd, times); });
}

int nimb_fs_full_sync(int fd)
{
    return retry_eintr([&] { return fsync(fd); });
}

int nimb_fs_start_writeback(int fd)
{
    return retry_eintr([&] { return sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); });
}

int64_t nimb_fs_getxattr(const char *path, const char *name, void *value, size_t size)
{
    const NimbFsXattrCalls *calls = xattr_calls.load();
    int64_t n = on_path(path, [&](const char *p) { return calls->get(p, name, value, size); });
    return map_xattr_result(n, XattrOp::get);
}

int nimb_fs_setxattr(const char *path, const char *name, const void *value, size_t size)
{
    const NimbFsXattrCalls *calls = xattr_calls.load();
    int rc = on_path(path, [&](const char *p) { return calls->set(p, name, value, size); });
    return map_xattr_result(rc, XattrOp::set);
}

int nimb_fs_removexattr(const char *path, const char *name)
{
    const NimbFsXattrCalls *calls = xattr_calls.load();
    int rc = on_path(path, [&](const char *p) { return calls->remove(p, name); });
    return map_xattr_result(rc, XattrOp::remove);
}

int nimb_fs_fsetxattr(int fd, const char *name, const void *value, size_t size)
{
    char proc[64];
    snprintf(proc, sizeof(proc), "/proc/self/fd/%d", fd);
    const NimbFsXattrCalls *calls = xattr_calls.load();
    return map_xattr_result(calls->set(proc, name, value, size), XattrOp::set);
}

const NimbFsXattrCalls *nimb_fs_xattr_calls(void)
{
    return xattr_calls.load();
}

void nimb_fs_set_xattr_calls(const NimbFsXattrCalls *calls)
{
    xattr_calls.store(calls ? calls : &system_xattr_calls);
}

int nimb_fs_is_case_insensitive(const char *dir)
{
    static std::mutex mu;
    static std::unordered_map<std::string, bool> cache;

    if (!dir || !*dir)
        return 0;
    std::string key = folder_key(dir);
    {
        std::lock_guard<std::mutex> lock(mu);
        auto it = cache.find(key);
        if (it != cache.end())
            return it->second ? 1 : 0;
    }
    auto answer = probe_case_insensitive(key);
    if (!answer)
        return 0;
    std::lock_guard<std::mutex> lock(mu);
    cache[key] = *answer;
    return *answer ? 1 : 0;
}

char *nimb_fs_stored_path(const char *root, const char *relpath)
{
    bool folds_case = nimb_fs_is_case_insensitive(root) == 1;
    std::string cur = root;
    std::string out;
    for (const std::string &comp : components(relpath)) {
        std::string name = comp;
        struct stat st;
        if (lstat(join(cur, comp).c_str(), &st) < 0) {
            if (errno != ENOENT || !has_non_ascii(comp))
                return nullptr;
            auto eq = find_equivalent(cur, comp);
            if (!eq)
                return nullptr;
            name = *eq;
        } else if (folds_case && comp != "." && comp != "..") {
            auto stored = stored_name(cur, comp, st);
            if (!stored)
                return nullptr;
            name = *stored;
        }
        cur = join(cur, name);
        if (!out.empty())
            out += '/';
        out += name;
    }
    return g_strdup(out.c_str());
}

} // extern "C"
