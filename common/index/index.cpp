/* Work-tree index: in-memory sorted entries, name tables and the index file.
 * See index.h.
 *
 * DESIGN: the entries are an array of pointers sorted by (name bytes, length,
 * stage); every positional operation is a binary search plus at most one
 * block move. The two name tables give constant-time lookups and must hold
 * exactly the entries of the array: every path that puts an entry into the
 * array or takes it out goes through add_name_hash/remove_name_hash.
 *
 * Reading trusts nothing in the file but its SHA-1: every length (entry
 * count, name, padding, extension) is checked against the bytes that remain
 * before the trailing digest, so a damaged or hostile file is refused and
 * never read past its end. */
#include "index.h"

#include "byte-order.h"
#include "case-key.h"
#include "log-macros.h"
#include "utils.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include <openssl/evp.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace
{

const size_t INDEX_HEADER_SIZE = 12;
const size_t INDEX_SHA1_SIZE = 20;
const size_t ONDISK_V4_FIXED = 82; /* bytes before the name in a version-4 entry */
const size_t ONDISK_V3_FIXED = 66; /* the same for versions 2 and 3 */
const guint32 EXT_MODIFIERS = 1;
const size_t WRITE_BUFFER_SIZE = 8192;

/* Entry length on disk: the name is followed by 1 to 8 zero bytes. */
size_t ondisk_entry_size(size_t fixed, size_t namelen)
{
    return (fixed + namelen + 8) & ~(size_t) 7;
}

IndexCacheEntry *alloc_entry(const char *name, size_t len)
{
    auto *ce = static_cast<IndexCacheEntry *>(g_malloc0(sizeof(IndexCacheEntry) + len + 1));
    memcpy(ce->name, name, len);
    ce->name[len] = '\0';
    return ce;
}

/* Hash of a name over several bytes per step: the tables hold every path of
 * a library and a walk looks each one up. */
guint name_hash_func(gconstpointer key)
{
    return (guint) std::hash<std::string_view>()(std::string_view(static_cast<const char *>(key)));
}

/* SHA-1 through libcrypto, which uses the processor's SHA instructions where
 * there are some: the whole index is hashed on every read and write. */
class Sha1
{
public:
    Sha1() : ctx_(EVP_MD_CTX_new())
    {
        ok_ = ctx_ && EVP_DigestInit_ex(ctx_, EVP_sha1(), nullptr) == 1;
    }
    ~Sha1() { EVP_MD_CTX_free(ctx_); }
    Sha1(const Sha1 &) = delete;
    Sha1 &operator=(const Sha1 &) = delete;

    void update(const void *data, size_t n) { ok_ = ok_ && EVP_DigestUpdate(ctx_, data, n) == 1; }
    /* False when libcrypto failed (out of memory): no digest then. */
    bool finish(unsigned char digest[INDEX_SHA1_SIZE])
    {
        unsigned int len = 0;
        ok_ = ok_ && EVP_DigestFinal_ex(ctx_, digest, &len) == 1 && len == INDEX_SHA1_SIZE;
        return ok_;
    }

private:
    EVP_MD_CTX *ctx_;
    bool ok_;
};

/* A modifier is one line of the "\n"-separated modifiers extension; a line
 * break inside it would shift every later modifier and make the file
 * unreadable. */
void sanitize_modifier(char *modifier)
{
    if (!modifier)
        return;
    for (char *p = modifier; *p; p++) {
        if (*p == '\n' || *p == '\r')
            *p = ' ';
    }
}

int compare_names(const char *n1, size_t l1, const char *n2, size_t l2)
{
    int cmp = memcmp(n1, n2, std::min(l1, l2));
    if (cmp)
        return cmp;
    if (l1 < l2)
        return -1;
    return l1 > l2 ? 1 : 0;
}

int compare_with_entry(const char *name, size_t len, unsigned int stage, const IndexCacheEntry *ce)
{
    int cmp = compare_names(name, len, ce->name, ce_namelen(ce));
    if (cmp)
        return cmp;
    unsigned int s2 = ce_stage(ce);
    if (stage < s2)
        return -1;
    return stage > s2 ? 1 : 0;
}

int name_pos(const IndexState *istate, const char *name, size_t len, unsigned int stage)
{
    unsigned int first = 0, last = istate->cache_nr;
    while (last > first) {
        unsigned int next = first + (last - first) / 2;
        int cmp = compare_with_entry(name, len, stage, istate->cache[next]);
        if (cmp == 0)
            return (int) next;
        if (cmp < 0)
            last = next;
        else
            first = next + 1;
    }
    return -(int) first - 1;
}

bool has_prefix(const IndexCacheEntry *ce, const char *prefix, size_t plen)
{
    return ce_namelen(ce) >= plen && memcmp(ce->name, prefix, plen) == 0;
}

/* [start, end) of the entries whose names begin with prefix: they sort
 * together, starting where prefix itself would be inserted. */
void prefix_run(const IndexState *istate, const std::string &prefix, unsigned int *start,
                unsigned int *end)
{
    int pos = name_pos(istate, prefix.c_str(), prefix.size(), 0);
    unsigned int s = pos >= 0 ? (unsigned int) pos : (unsigned int) (-pos - 1);
    unsigned int e = s;
    while (e < istate->cache_nr && has_prefix(istate->cache[e], prefix.c_str(), prefix.size()))
        e++;
    *start = s;
    *end = e;
}

bool has_entries_below(const IndexState *istate, const char *path)
{
    unsigned int start, end;
    prefix_run(istate, std::string(path) + "/", &start, &end);
    return end > start;
}

/* The exact table borrows each entry's own name as its key (an entry leaves
 * the table before it is freed, and g_hash_table_replace moves the key to the
 * entry that takes a name over). */
void ensure_tables(IndexState *istate)
{
    if (!istate->name_hash)
        istate->name_hash = g_hash_table_new(name_hash_func, g_str_equal);
}

/* The table that ignores letter case, which owns lower-cased copies. It is
 * made when first needed: a lookup ignoring case (only work trees that
 * ignore case ask) or the first change after reading. Until then the entries
 * were inserted in array order, so made from the array it is the table that
 * inserting them one by one gives. */
GHashTable *lower_table(IndexState *istate)
{
    if (!istate->i_name_hash) {
        istate->i_name_hash = g_hash_table_new_full(name_hash_func, g_str_equal, g_free, nullptr);
        for (unsigned int i = 0; i < istate->cache_nr; i++)
            g_hash_table_replace(istate->i_name_hash, nimb_name_case_key(istate->cache[i]->name),
                                 istate->cache[i]);
    }
    return istate->i_name_hash;
}

void grow_if_full(IndexState *istate, unsigned int extra)
{
    if (istate->cache_nr + (size_t) extra <= istate->cache_alloc)
        return;
    size_t alloc = istate->cache_alloc;
    while (istate->cache_nr + (size_t) extra > alloc)
        alloc = (alloc * 3 + 48) / 2;
    g_assert(alloc <= UINT_MAX);
    istate->cache = g_renew(IndexCacheEntry *, istate->cache, alloc);
    istate->cache_alloc = (unsigned int) alloc;
}

/* REQUIRES: pos keeps the array sorted. Takes ownership of ce. */
void insert_entry_at(IndexState *istate, unsigned int pos, IndexCacheEntry *ce)
{
    grow_if_full(istate, 1);
    memmove(istate->cache + pos + 1, istate->cache + pos,
            (istate->cache_nr - pos) * sizeof(IndexCacheEntry *));
    istate->cache[pos] = ce;
    istate->cache_nr++;
    add_name_hash(istate, ce);
    istate->cache_changed = TRUE;
}

/* Frees the entries [start, end) and closes the gap. */
void remove_run(IndexState *istate, unsigned int start, unsigned int end)
{
    if (end <= start)
        return;
    for (unsigned int i = start; i < end; i++) {
        remove_name_hash(istate, istate->cache[i]);
        cache_entry_free(istate->cache[i]);
    }
    memmove(istate->cache + start, istate->cache + end,
            (istate->cache_nr - end) * sizeof(IndexCacheEntry *));
    istate->cache_nr -= end - start;
    istate->cache_changed = TRUE;
}

void init_empty_index(IndexState *istate)
{
    ensure_tables(istate);
    istate->initialized = TRUE;
}

/* Removes the entry that differs from path only in letter case, if any. */
void remove_case_variant(IndexState *istate, const char *path)
{
    IndexCacheEntry *alias = index_name_exists(istate, path, TRUE);
    if (!alias || strcmp(alias->name, path) == 0)
        return;
    std::string name(alias->name);
    remove_file_from_index(istate, name.c_str());
}

IndexCacheEntry *renamed_copy(const IndexCacheEntry *ce, const std::string &name)
{
    IndexCacheEntry *copy = alloc_entry(name.data(), name.size());
    copy->ce_ctime = ce->ce_ctime;
    copy->ce_mtime = ce->ce_mtime;
    copy->ce_dev = ce->ce_dev;
    copy->ce_ino = ce->ce_ino;
    copy->ce_mode = ce->ce_mode;
    copy->ce_uid = ce->ce_uid;
    copy->ce_gid = ce->ce_gid;
    copy->ce_size = ce->ce_size;
    copy->ce_flags = create_ce_flags(name.size(), 0);
    memcpy(copy->sha1, ce->sha1, sizeof(copy->sha1));
    copy->modifier = g_strdup(ce->modifier);
    return copy;
}

/* ---- reading ---- */

bool read_modifiers(IndexState *istate, const unsigned char *payload, size_t size)
{
    const char *p = reinterpret_cast<const char *>(payload);
    const char *end = p + size;
    unsigned int idx = 0;
    auto skip_folders = [&]() {
        while (idx < istate->cache_nr && S_ISDIR(istate->cache[idx]->ce_mode))
            idx++;
    };
    while (p < end) {
        const char *nl = static_cast<const char *>(memchr(p, '\n', end - p));
        if (!nl)
            break; /* text after the last line break is ignored */
        skip_folders();
        if (idx >= istate->cache_nr) {
            nimb_warning("More modifiers than cache entries.\n");
            return false;
        }
        IndexCacheEntry *ce = istate->cache[idx++];
        g_free(ce->modifier);
        ce->modifier = g_strndup(p, nl - p);
        /* As the writer would write it, so that a read, write and read
         * again gives the same modifier. */
        sanitize_modifier(ce->modifier);
        p = nl + 1;
    }
    skip_folders();
    if (idx < istate->cache_nr) {
        nimb_warning("Less modifiers than cached entries.\n");
        return false;
    }
    istate->has_modifier = TRUE;
    return true;
}

/* Decodes the mapped file into the (empty) state. false: damaged. */
bool parse_index(IndexState *istate, const unsigned char *data, size_t size)
{
    if (memcmp(data, "DIRC", 4) != 0) {
        g_critical("bad signature\n");
        return false;
    }
    guint32 version = nimb_get_be32(data + 4);
    if (version < 2 || version > 4) {
        g_critical("bad index version\n");
        return false;
    }
    unsigned char digest[INDEX_SHA1_SIZE];
    Sha1 ctx;
    ctx.update(data, size - INDEX_SHA1_SIZE);
    if (!ctx.finish(digest) ||
        memcmp(digest, data + size - INDEX_SHA1_SIZE, INDEX_SHA1_SIZE) != 0) {
        g_critical("bad index file sha1 signature\n");
        return false;
    }

    const size_t fixed = version == 4 ? ONDISK_V4_FIXED : ONDISK_V3_FIXED;
    const size_t end = size - INDEX_SHA1_SIZE;
    guint32 count = nimb_get_be32(data + 8);
    /* Every entry takes at least ondisk_entry_size(fixed, 0) bytes; a larger
     * count cannot fit and must not size the allocation. */
    if (count > (end - INDEX_HEADER_SIZE) / ondisk_entry_size(fixed, 0))
        return false;

    istate->version = version;
    size_t alloc = ((size_t) count * 3 + 48) / 2;
    istate->cache = g_new0(IndexCacheEntry *, alloc);
    istate->cache_alloc = (unsigned int) alloc;
    istate->cache_nr = 0;
    init_empty_index(istate);

    size_t off = INDEX_HEADER_SIZE;
    for (guint32 i = 0; i < count; i++) {
        if (end - off < fixed)
            return false;
        const unsigned char *p = data + off;
        guint16 flags = nimb_get_be16(p + fixed - 2);
        const unsigned char *namep = p + fixed;
        size_t avail = end - off - fixed;
        size_t len = flags & CE_NAMEMASK;
        if (len < CE_NAMEMASK) {
            if (len > avail || memchr(namep, 0, len))
                return false;
        } else {
            const void *zero = memchr(namep, 0, avail);
            if (!zero)
                return false;
            len = static_cast<const unsigned char *>(zero) - namep;
        }
        size_t esize = ondisk_entry_size(fixed, len);
        if (esize > end - off)
            return false;

        IndexCacheEntry *ce = alloc_entry(reinterpret_cast<const char *>(namep), len);
        if (version == 4) {
            ce->ce_ctime = (gint64) nimb_get_be64(p + 0);
            ce->ce_mtime = (gint64) nimb_get_be64(p + 16);
            ce->ce_dev = nimb_get_be32(p + 32);
            ce->ce_ino = nimb_get_be32(p + 36);
            ce->ce_mode = nimb_get_be32(p + 40);
            ce->ce_uid = nimb_get_be32(p + 44);
            ce->ce_gid = nimb_get_be32(p + 48);
            ce->ce_size = nimb_get_be64(p + 52);
            memcpy(ce->sha1, p + 60, 20);
        } else {
            ce->ce_ctime = nimb_get_be32(p + 0);
            ce->ce_mtime = nimb_get_be32(p + 8);
            ce->ce_dev = nimb_get_be32(p + 16);
            ce->ce_ino = nimb_get_be32(p + 20);
            ce->ce_mode = nimb_get_be32(p + 24);
            ce->ce_uid = nimb_get_be32(p + 28);
            ce->ce_gid = nimb_get_be32(p + 32);
            ce->ce_size = nimb_get_be64(p + 36);
            memcpy(ce->sha1, p + 44, 20);
        }
        ce->ce_flags = (flags & ~CE_NAMEMASK) | create_ce_flags(len, 0);
        istate->cache[istate->cache_nr++] = ce;
        /* Only the exact table: see lower_table. */
        g_hash_table_replace(istate->name_hash, ce->name, ce);
        off += esize;
    }

    bool modifiers_read = false;
    while (end - off >= 8) {
        guint32 id = nimb_get_be32(data + off);
        guint32 ext_size = nimb_get_be32(data + off + 4);
        if (ext_size > end - off - 8)
            return false;
        if (id == EXT_MODIFIERS) {
            if (!read_modifiers(istate, data + off + 8, ext_size))
                return false;
            modifiers_read = true;
        } else {
            g_critical("unknown extension %u.\n", id);
        }
        off += 8 + (size_t) ext_size;
    }
    /* A library that keeps modifiers but an index without them (written
     * before the library's upgrade, or by another program): every write
     * would fail for want of a modifier. The modifier of a file nobody
     * changed since is not known; an empty one lets the index be saved. */
    if (istate->has_modifier && !modifiers_read) {
        for (unsigned int i = 0; i < istate->cache_nr; i++) {
            IndexCacheEntry *ce = istate->cache[i];
            if (!S_ISDIR(ce->ce_mode) && !ce->modifier)
                ce->modifier = g_strdup("");
        }
    }
    return true;
}

/* ---- writing ---- */

/* Streams the file through one buffer, hashing each part as it leaves. */
class IndexWriter
{
public:
    explicit IndexWriter(int fd) : fd_(fd) {}
    IndexWriter(const IndexWriter &) = delete;
    IndexWriter &operator=(const IndexWriter &) = delete;

    bool write(const void *data, size_t n)
    {
        const unsigned char *p = static_cast<const unsigned char *>(data);
        while (n > 0) {
            size_t take = std::min(n, WRITE_BUFFER_SIZE - len_);
            memcpy(buf_ + len_, p, take);
            len_ += take;
            p += take;
            n -= take;
            if (len_ == WRITE_BUFFER_SIZE) {
                ctx_.update(buf_, len_);
                if (!flush())
                    return false;
            }
        }
        return true;
    }

    /* Hashes what is left and appends the digest. */
    bool finish()
    {
        ctx_.update(buf_, len_);
        unsigned char digest[INDEX_SHA1_SIZE];
        if (!ctx_.finish(digest))
            return false;
        if (WRITE_BUFFER_SIZE - len_ < INDEX_SHA1_SIZE && !flush())
            return false;
        memcpy(buf_ + len_, digest, INDEX_SHA1_SIZE);
        len_ += INDEX_SHA1_SIZE;
        return flush();
    }

private:
    bool flush()
    {
        if (writen(fd_, buf_, len_) != (ssize_t) len_)
            return false;
        len_ = 0;
        return true;
    }

    int fd_;
    Sha1 ctx_;
    unsigned char buf_[WRITE_BUFFER_SIZE];
    size_t len_ = 0;
};

bool write_entry(IndexWriter &w, const IndexCacheEntry *ce)
{
    size_t len = ce_namelen(ce);
    unsigned char fixed[ONDISK_V4_FIXED] = {0};
    nimb_put_be64(fixed + 0, (guint64) ce->ce_ctime);
    /* 8..15: ctime nanoseconds, always 0 */
    nimb_put_be64(fixed + 16, (guint64) ce->ce_mtime);
    /* 24..31: mtime nanoseconds, always 0 */
    nimb_put_be32(fixed + 32, ce->ce_dev);
    nimb_put_be32(fixed + 36, ce->ce_ino);
    nimb_put_be32(fixed + 40, ce->ce_mode);
    nimb_put_be32(fixed + 44, ce->ce_uid);
    nimb_put_be32(fixed + 48, ce->ce_gid);
    nimb_put_be64(fixed + 52, ce->ce_size);
    memcpy(fixed + 60, ce->sha1, 20);
    /* The length field follows the name actually written, so that a reader
     * always finds the same entry boundaries. */
    nimb_put_be16(fixed + 80, (guint16) ((ce->ce_flags & 0xF000) | create_ce_flags(len, 0)));
    static const unsigned char zeros[8] = {0};
    size_t pad = ondisk_entry_size(ONDISK_V4_FIXED, len) - ONDISK_V4_FIXED - len;
    return w.write(fixed, sizeof(fixed)) && w.write(ce->name, len) && w.write(zeros, pad);
}

} // namespace

/* ---- the state and its file ---- */

int read_index_from(IndexState *istate, const char *path, int repo_version)
{
    if (istate->initialized)
        return (int) istate->cache_nr;

    istate->version = 4;
    istate->has_modifier = repo_version >= 1;
    istate->timestamp = 0;

    int fd = nimb_util_open(path, O_RDONLY);
    if (fd < 0) {
        if (errno == ENOENT) {
            init_empty_index(istate);
            return 0;
        }
        g_critical("index file open failed\n");
        return -1;
    }
    struct stat st;
    if (nimb_fstat(fd, &st) < 0) {
        close(fd);
        g_critical("cannot stat the open index\n");
        return -1;
    }
    if (st.st_size < (off_t) (INDEX_HEADER_SIZE + INDEX_SHA1_SIZE)) {
        close(fd);
        g_critical("index file smaller than expected\n");
        return -1;
    }
    size_t size = (size_t) st.st_size;
    void *map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (map == MAP_FAILED) {
        g_critical("unable to map index file\n");
        return -1;
    }

    bool ok = parse_index(istate, static_cast<const unsigned char *>(map), size);
    munmap(map, size);
    if (!ok) {
        discard_index(istate);
        g_critical("index file corrupt\n");
        return -1;
    }
    istate->timestamp = st.st_mtime;
    return (int) istate->cache_nr;
}

int write_index(IndexState *istate, int newfd)
{
    /* The extension is built first so that a missing modifier fails the
     * call before anything reaches the descriptor. */
    guint32 entries = 0;
    std::string modifiers;
    for (unsigned int i = 0; i < istate->cache_nr; i++) {
        const IndexCacheEntry *ce = istate->cache[i];
        if (ce->ce_flags & CE_REMOVE)
            continue;
        entries++;
        if (!istate->has_modifier || S_ISDIR(ce->ce_mode))
            continue;
        if (!ce->modifier) {
            nimb_warning("BUG: index entry %s doesn't have modifier info.\n", ce->name);
            return -1;
        }
        size_t start = modifiers.size();
        modifiers += ce->modifier;
        /* An entry whose modifier was changed in place after it was added. */
        for (size_t k = start; k < modifiers.size(); k++) {
            if (modifiers[k] == '\n' || modifiers[k] == '\r')
                modifiers[k] = ' ';
        }
        modifiers += '\n';
    }
    if (modifiers.size() > G_MAXUINT32) {
        nimb_warning("Modifiers of the index are too large.\n");
        return -1;
    }

    IndexWriter w(newfd);
    unsigned char header[INDEX_HEADER_SIZE];
    memcpy(header, "DIRC", 4);
    nimb_put_be32(header + 4, 4);
    nimb_put_be32(header + 8, entries);
    if (!w.write(header, sizeof(header)))
        return -1;
    for (unsigned int i = 0; i < istate->cache_nr; i++) {
        const IndexCacheEntry *ce = istate->cache[i];
        if (ce->ce_flags & CE_REMOVE)
            continue;
        if (!write_entry(w, ce))
            return -1;
    }
    if (istate->has_modifier) {
        unsigned char ext[8];
        nimb_put_be32(ext, EXT_MODIFIERS);
        nimb_put_be32(ext + 4, (guint32) modifiers.size());
        if (!w.write(ext, sizeof(ext)) || !w.write(modifiers.data(), modifiers.size()))
            return -1;
    }
    if (!w.finish())
        return -1;

    /* The caller renames this file over the old index next; without the
     * flush a crash could leave an empty or partial index in its place. */
    if (fsync(newfd) < 0) {
        nimb_warning("Failed to flush index file: %s.\n", strerror(errno));
        return -1;
    }
    struct stat st;
    if (nimb_fstat(newfd, &st) < 0)
        return -1;
    istate->timestamp = st.st_mtime;
    return 0;
}

int discard_index(IndexState *istate)
{
    for (unsigned int i = 0; i < istate->cache_nr; i++)
        cache_entry_free(istate->cache[i]);
    g_free(istate->cache);
    istate->cache = nullptr;
    istate->cache_nr = 0;
    istate->cache_alloc = 0;
    if (istate->name_hash)
        g_hash_table_destroy(istate->name_hash);
    if (istate->i_name_hash)
        g_hash_table_destroy(istate->i_name_hash);
    istate->name_hash = nullptr;
    istate->i_name_hash = nullptr;
    istate->initialized = FALSE;
    istate->cache_changed = FALSE;
    istate->timestamp = 0;
    return 0;
}

gboolean is_index_unborn(IndexState *istate)
{
    return istate->cache_nr == 0 && istate->timestamp == 0;
}

gboolean unmerged_index(IndexState *istate)
{
    for (unsigned int i = 0; i < istate->cache_nr; i++) {
        if (ce_stage(istate->cache[i]))
            return TRUE;
    }
    return FALSE;
}

/* ---- lookups ---- */

IndexCacheEntry *index_name_exists(IndexState *istate, const char *name, gboolean igncase)
{
    if (!igncase) {
        if (!istate->name_hash)
            return nullptr;
        return static_cast<IndexCacheEntry *>(g_hash_table_lookup(istate->name_hash, name));
    }
    if (!istate->name_hash)
        return nullptr;
    char *lower = nimb_name_case_key(name);
    auto *ce = static_cast<IndexCacheEntry *>(g_hash_table_lookup(lower_table(istate), lower));
    g_free(lower);
    return ce;
}

int index_name_pos(IndexState *istate, const char *name, int flags)
{
    return name_pos(istate, name, strlen(name), (flags & CE_STAGEMASK) >> CE_STAGESHIFT);
}

int cache_name_compare(const char *name1, int flags1, const char *name2, int flags2)
{
    size_t len1 = flags1 & CE_NAMEMASK;
    size_t len2 = flags2 & CE_NAMEMASK;
    /* The field saturates at 0xFFF; longer names carry their length in the
     * terminating zero. */
    if (len1 == CE_NAMEMASK)
        len1 = strlen(name1);
    if (len2 == CE_NAMEMASK)
        len2 = strlen(name2);
    int cmp = compare_names(name1, len1, name2, len2);
    if (cmp)
        return cmp;
    int s1 = flags1 & CE_STAGEMASK, s2 = flags2 & CE_STAGEMASK;
    if (s1 < s2)
        return -1;
    return s1 > s2 ? 1 : 0;
}

int df_name_compare(const char *name1, int len1, int mode1, const char *name2, int len2, int mode2)
{
    int len = len1 < len2 ? len1 : len2;
    int cmp = memcmp(name1, name2, len);
    if (cmp)
        return cmp;
    if (len1 == len2)
        return 0;
    unsigned char c1 = len < len1 ? (unsigned char) name1[len] : 0;
    if (!c1 && S_ISDIR(mode1))
        c1 = '/';
    unsigned char c2 = len < len2 ? (unsigned char) name2[len] : 0;
    if (!c2 && S_ISDIR(mode2))
        c2 = '/';
    if (c1 == '/' && !c2)
        return 0;
    if (c2 == '/' && !c1)
        return 0;
    return c1 - c2;
}

gboolean ce_same_name(const IndexCacheEntry *a, const IndexCacheEntry *b)
{
    size_t len = ce_namelen(a);
    return ce_namelen(b) == len && memcmp(a->name, b->name, len) == 0;
}

gboolean ce_path_match(const IndexCacheEntry *ce, const char **pathspec)
{
    if (!pathspec)
        return TRUE;
    size_t len = ce_namelen(ce);
    const char *name = ce->name;
    for (const char *match; (match = *pathspec++) != nullptr;) {
        size_t matchlen = strlen(match);
        if (matchlen > len || memcmp(name, match, matchlen) != 0)
            continue;
        if (matchlen == 0 || match[matchlen - 1] == '/')
            return TRUE;
        if (name[matchlen] == '/' || name[matchlen] == '\0')
            return TRUE;
    }
    return FALSE;
}

gboolean verify_path(const char *path)
{
    const char *p = path;
    for (;;) {
        const char *slash = strchr(p, '/');
        size_t n = slash ? (size_t) (slash - p) : strlen(p);
        if (n == 0 || (n == 1 && p[0] == '.') || (n == 2 && memcmp(p, "..", 2) == 0) ||
            (n == 4 && memcmp(p, ".git", 4) == 0))
            return FALSE;
        if (!slash)
            return TRUE;
        p = slash + 1;
    }
}

/* ---- name tables ---- */

void add_name_hash(IndexState *istate, IndexCacheEntry *ce)
{
    ensure_tables(istate);
    /* Made first, from the array as it was before this change. */
    GHashTable *lower = lower_table(istate);
    g_hash_table_replace(istate->name_hash, ce->name, ce);
    g_hash_table_replace(lower, nimb_name_case_key(ce->name), ce);
}

void remove_name_hash(IndexState *istate, IndexCacheEntry *ce)
{
    if (istate->name_hash && g_hash_table_lookup(istate->name_hash, ce->name) == ce)
        g_hash_table_remove(istate->name_hash, ce->name);
    if (istate->name_hash) {
        char *lower = nimb_name_case_key(ce->name);
        g_hash_table_remove(lower_table(istate), lower);
        g_free(lower);
    }
}

/* ---- changing the index ---- */

int remove_index_entry_at(IndexState *istate, int pos)
{
    if (pos < 0 || (unsigned int) pos >= istate->cache_nr)
        return 0;
    remove_run(istate, (unsigned int) pos, (unsigned int) pos + 1);
    return (unsigned int) pos < istate->cache_nr ? 1 : 0;
}

int remove_file_from_index(IndexState *istate, const char *path)
{
    size_t len = strlen(path);
    int pos = name_pos(istate, path, len, 0);
    unsigned int start = pos >= 0 ? (unsigned int) pos : (unsigned int) (-pos - 1);
    unsigned int end = start;
    while (end < istate->cache_nr && ce_namelen(istate->cache[end]) == len &&
           memcmp(istate->cache[end]->name, path, len) == 0)
        end++;
    remove_run(istate, start, end);
    return 0;
}

void remove_empty_parent_dir_entry(IndexState *istate, const char *path)
{
    std::string parent(path);
    for (;;) {
        size_t slash = parent.rfind('/');
        if (slash == std::string::npos)
            return;
        parent.resize(slash);
        if (index_name_exists(istate, parent.c_str(), FALSE)) {
            remove_file_from_index(istate, parent.c_str());
            return;
        }
    }
}

int add_index_entry(IndexState *istate, IndexCacheEntry *ce, int option)
{
    sanitize_modifier(ce->modifier);

    if (option & ADD_CACHE_JUST_APPEND) {
        insert_entry_at(istate, istate->cache_nr, ce);
        return 0;
    }

    remove_empty_parent_dir_entry(istate, ce->name);

    size_t len = ce_namelen(ce);
    int pos = name_pos(istate, ce->name, len, ce_stage(ce));
    if (pos >= 0) {
        if (option & ADD_CACHE_NEW_ONLY)
            return 0;
        IndexCacheEntry *old = istate->cache[pos];
        remove_name_hash(istate, old);
        cache_entry_free(old);
        istate->cache[pos] = ce;
        add_name_hash(istate, ce);
        istate->cache_changed = TRUE;
        return 0;
    }

    unsigned int ipos = (unsigned int) (-pos - 1);
    bool ok_to_add = (option & ADD_CACHE_OK_TO_ADD) != 0;
    if (ce_stage(ce) == 0) {
        while (ipos < istate->cache_nr && ce_same_name(istate->cache[ipos], ce)) {
            ok_to_add = true;
            remove_run(istate, ipos, ipos + 1);
        }
    }
    if (!ok_to_add)
        return -1;
    insert_entry_at(istate, ipos, ce);
    return 0;
}

void fill_stat_cache_info(IndexCacheEntry *ce, struct stat *st)
{
    ce->ce_ctime = st->st_ctime;
    ce->ce_mtime = st->st_mtime;
    ce->ce_dev = (guint32) st->st_dev;
    ce->ce_ino = (guint32) st->st_ino;
    ce->ce_uid = st->st_uid;
    ce->ce_gid = st->st_gid;
    ce->ce_size = (guint64) st->st_size;
}

int add_to_index(const char *repo_id, int version, IndexState *istate, const char *path,
                 const char *full_path, struct stat *st, struct NimbrelCrypt *crypt,
                 IndexCB index_cb, const char *modifier, gboolean *added, void *user_data,
                 gboolean ignore_case)
{
    *added = FALSE;
    if (!S_ISREG(st->st_mode) && !S_ISLNK(st->st_mode) && !S_ISDIR(st->st_mode)) {
        nimb_warning("%s: can only add regular files, symbolic links or git-directories\n", path);
        return -1;
    }

    size_t len = strlen(path);
    IndexCacheEntry *ce = alloc_entry(path, len);
    ce->ce_flags = create_ce_flags(len, 0);
    fill_stat_cache_info(ce, st);
    ce->ce_mode = create_ce_mode(st->st_mode);

    IndexCacheEntry *alias = index_name_exists(istate, path, FALSE);
    if (alias) {
        if (ce_stage(alias) == 0 &&
            ie_match_stat(alias, st,
                          CE_MATCH_IGNORE_VALID | CE_MATCH_RACY_IS_DIRTY |
                              CE_MATCH_IGNORE_SKIP_WORKTREE) == 0 &&
            !ie_is_racily_clean(istate, alias)) {
            cache_entry_free(ce);
            return 0;
        }
    } else if (ignore_case) {
        /* Only a file system that ignores letter case makes Readme and README
         * the same file; elsewhere they are two files and both stay. */
        remove_case_variant(istate, path);
    }

    unsigned char sha1[20] = {0};
    if (index_cb(repo_id, version, full_path, sha1, crypt, TRUE, user_data) < 0) {
        cache_entry_free(ce);
        return -1;
    }
    memcpy(ce->sha1, sha1, 20);
    ce->ce_flags |= CE_ADDED;
    ce->modifier = g_strdup(modifier);

    if (add_index_entry(istate, ce, ADD_CACHE_OK_TO_ADD | ADD_CACHE_OK_TO_REPLACE) < 0) {
        nimb_warning("unable to add %s to index\n", path);
        cache_entry_free(ce);
        return -1;
    }
    *added = TRUE;
    return 0;
}

namespace
{

IndexCacheEntry *empty_dir_entry(const char *path, struct stat *st)
{
    size_t len = strlen(path);
    IndexCacheEntry *ce = alloc_entry(path, len);
    ce->ce_flags = create_ce_flags(len, 0);
    ce->ce_mtime = st->st_mtime;
    ce->ce_ctime = st->st_ctime;
    ce->ce_mode = S_IFDIR;
    return ce;
}

} // namespace

int add_empty_dir_to_index(IndexState *istate, const char *path, struct stat *st,
                           gboolean ignore_case)
{
    if (index_name_exists(istate, path, FALSE) || has_entries_below(istate, path))
        return 0;

    IndexCacheEntry *ce = empty_dir_entry(path, st);
    if (ignore_case)
        remove_case_variant(istate, path);
    ce->ce_flags |= CE_ADDED;
    if (add_index_entry(istate, ce, ADD_CACHE_OK_TO_ADD | ADD_CACHE_OK_TO_REPLACE) < 0) {
        nimb_warning("unable to add %s to index\n", path);
        cache_entry_free(ce);
        return -1;
    }
    return 1;
}

int add_empty_dir_to_index_with_check(IndexState *istate, const char *path, struct stat *st)
{
    if (index_name_exists(istate, path, FALSE) || has_entries_below(istate, path))
        return 0;
    IndexCacheEntry *ce = empty_dir_entry(path, st);
    int pos = name_pos(istate, path, strlen(path), 0);
    insert_entry_at(istate, pos >= 0 ? (unsigned int) pos : (unsigned int) (-pos - 1), ce);
    return 0;
}

int remove_from_index_with_prefix(IndexState *istate, const char *path_prefix, gboolean *not_found)
{
    if (not_found)
        *not_found = FALSE;
    if (index_name_exists(istate, path_prefix, FALSE)) {
        remove_file_from_index(istate, path_prefix);
        return 0;
    }
    unsigned int start, end;
    prefix_run(istate, std::string(path_prefix) + "/", &start, &end);
    if (end == start) {
        if (not_found)
            *not_found = TRUE;
        return 0;
    }
    remove_run(istate, start, end);
    return 0;
}

int rename_index_entries(IndexState *istate, const char *src, const char *dst, gboolean *not_found,
                         IndexEntryRenameCB cb, void *cb_data)
{
    if (not_found)
        *not_found = FALSE;

    const std::string dst_name(dst);
    std::vector<IndexCacheEntry *> copies;
    auto free_copies = [&]() {
        for (IndexCacheEntry *c : copies)
            cache_entry_free(c);
    };

    IndexCacheEntry *single = index_name_exists(istate, src, FALSE);
    if (single) {
        copies.push_back(renamed_copy(single, dst_name));
        /* The old name must go, as it does for a folder. */
        remove_file_from_index(istate, src);
    } else {
        const std::string prefix = std::string(src) + "/";
        unsigned int start, end;
        prefix_run(istate, prefix, &start, &end);
        if (end == start) {
            if (not_found)
                *not_found = TRUE;
            return 0;
        }
        const size_t srclen = prefix.size() - 1;
        for (unsigned int i = start; i < end; i++) {
            const IndexCacheEntry *ce = istate->cache[i];
            IndexCacheEntry *copy = renamed_copy(ce, dst_name + (ce->name + srclen));
            if (cb)
                cb(copy, cb_data);
            copies.push_back(copy);
        }
        remove_run(istate, start, end);
    }

    remove_from_index_with_prefix(istate, dst, nullptr);
    remove_empty_parent_dir_entry(istate, dst);

    if (index_name_exists(istate, dst, FALSE)) {
        nimb_warning("BUG: %s should not exist in index after remove.\n", dst);
        free_copies();
        return -1;
    }
    /* Room for the copies, so that the block insertion below cannot fail. */
    grow_if_full(istate, (unsigned int) copies.size());
    if (istate->cache_alloc - istate->cache_nr < copies.size()) {
        nimb_warning("BUG: not enough room to insert renamed entries.\n"
                     "cache_alloc: %u, cache_nr: %u, n_entries: %d.\n",
                     istate->cache_alloc, istate->cache_nr, (int) copies.size());
        free_copies();
        return -1;
    }

    /* A single entry goes where dst sorts; a folder's entries where dst + "/"
     * sorts, so that dst.txt stays in front of the block. */
    const std::string key = single ? dst_name : dst_name + "/";
    int pos = name_pos(istate, key.c_str(), key.size(), 0);
    unsigned int ipos = pos >= 0 ? (unsigned int) pos : (unsigned int) (-pos - 1);
    lower_table(istate); /* from the array while it is whole */
    memmove(istate->cache + ipos + copies.size(), istate->cache + ipos,
            (istate->cache_nr - ipos) * sizeof(IndexCacheEntry *));
    for (size_t i = 0; i < copies.size(); i++) {
        istate->cache[ipos + i] = copies[i];
        add_name_hash(istate, copies[i]);
    }
    istate->cache_nr += (unsigned int) copies.size();
    istate->cache_changed = TRUE;
    return 0;
}

void remove_marked_cache_entries(IndexState *istate)
{
    unsigned int j = 0;
    for (unsigned int i = 0; i < istate->cache_nr; i++) {
        IndexCacheEntry *ce = istate->cache[i];
        if (ce->ce_flags & CE_REMOVE) {
            remove_name_hash(istate, ce);
            cache_entry_free(ce);
            continue;
        }
        istate->cache[j++] = ce;
    }
    if (j != istate->cache_nr) {
        istate->cache_nr = j;
        istate->cache_changed = TRUE;
    }
}

void mark_all_ce_unused(IndexState *istate)
{
    for (unsigned int i = 0; i < istate->cache_nr; i++)
        istate->cache[i]->ce_flags &= ~(CE_ADDED | CE_UNUSED_1 | CE_UNUSED_2);
}

/* ---- entries ---- */

int ie_match_stat(IndexCacheEntry *ce, struct stat *st, unsigned int options)
{
    if (ce->ce_flags & CE_REMOVE)
        return MODE_CHANGED | DATA_CHANGED | TYPE_CHANGED;
    if (!(options & CE_MATCH_IGNORE_SKIP_WORKTREE) && (ce->ce_flags & CE_SKIP_WORKTREE))
        return 0;
    if (!(options & CE_MATCH_IGNORE_VALID) && (ce->ce_flags & CE_VALID))
        return 0;

    int changed = 0;
    switch (ce->ce_mode & S_IFMT) {
    case S_IFREG:
        if (!S_ISREG(st->st_mode))
            changed |= TYPE_CHANGED;
        if ((ce->ce_mode ^ st->st_mode) & 0100)
            changed |= MODE_CHANGED;
        break;
    case S_IFLNK:
        if (!S_ISLNK(st->st_mode))
            changed |= TYPE_CHANGED;
        break;
    default:
        nimb_warning("internal error: ce_mode is %o\n", ce->ce_mode);
        return -1;
    }
    /* Mail clients rewrite the time of .eml files they merely read. */
    if (!is_eml_file(ce->name) && ce->ce_mtime != (gint64) st->st_mtime)
        changed |= MTIME_CHANGED;
    if (ce->ce_size != (guint64) st->st_size)
        changed |= DATA_CHANGED;
    /* Another file moved or written in place of this one can carry the same
     * size and second; only its inode tells. */
    if (ce->ce_ino != (guint32) st->st_ino)
        changed |= INODE_CHANGED;
    return changed;
}

gboolean ie_is_racily_clean(const IndexState *istate, const IndexCacheEntry *ce)
{
    return istate->timestamp != 0 && ce->ce_mtime >= istate->timestamp;
}

IndexCacheEntry *make_cache_entry(unsigned int mode, const unsigned char *sha1, const char *path,
                                  const char *full_path, int stage, int refresh)
{
    size_t len = strlen(path);
    IndexCacheEntry *ce = alloc_entry(path, len);
    if (sha1)
        memcpy(ce->sha1, sha1, 20);
    ce->ce_flags = create_ce_flags(len, (unsigned int) stage);
    ce->ce_mode = create_ce_mode(mode);
    if (refresh) {
        struct stat st;
        if (nimb_stat(full_path, &st) < 0) {
            nimb_warning("Failed to stat %s.\n", full_path);
            cache_entry_free(ce);
            return nullptr;
        }
        fill_stat_cache_info(ce, &st);
    }
    return ce;
}

void cache_entry_free(IndexCacheEntry *ce)
{
    if (!ce)
        return;
    g_free(ce->modifier);
    g_free(ce);
}

/* ---- folder listing ---- */

GList *list_dirents_from_index(IndexState *istate, const char *dir)
{
    std::string prefix;
    if (dir[0] != '\0') {
        if (index_name_exists(istate, dir, FALSE))
            return nullptr;
        prefix = std::string(dir) + "/";
    }
    unsigned int pos, end;
    prefix_run(istate, prefix, &pos, &end);

    std::vector<IndexDirent *> dents;
    while (pos < end) {
        IndexCacheEntry *ce = istate->cache[pos];
        const char *rest = ce->name + prefix.size();
        const char *slash = strchr(rest, '/');
        auto *dent = g_new0(IndexDirent, 1);
        if (slash) {
            dent->dname = g_strndup(rest, slash - rest);
            dent->is_dir = TRUE;
            unsigned int sub_start, sub_end;
            prefix_run(istate, prefix + dent->dname + "/", &sub_start, &sub_end);
            pos = std::max(sub_end, pos + 1);
        } else {
            dent->dname = g_strdup(rest);
            dent->is_dir = S_ISDIR(ce->ce_mode);
            dent->ce = dent->is_dir ? nullptr : ce;
            pos++;
        }
        dents.push_back(dent);
    }

    /* The array sorts "a.txt" before "a/x"; the listing is by child name. */
    std::stable_sort(dents.begin(), dents.end(), [](const IndexDirent *a, const IndexDirent *b) {
        return strcmp(a->dname, b->dname) < 0;
    });
    GList *list = nullptr;
    for (auto it = dents.rbegin(); it != dents.rend(); ++it) {
        /* An empty-folder entry beside entries below it (a damaged index)
         * would list the folder twice. */
        if (list && strcmp(static_cast<IndexDirent *>(list->data)->dname, (*it)->dname) == 0) {
            index_dirent_free(*it);
            continue;
        }
        list = g_list_prepend(list, *it);
    }
    return list;
}

void index_dirent_free(IndexDirent *dent)
{
    if (!dent)
        return;
    g_free(dent->dname);
    g_free(dent);
}

/* ---- content hashing ---- */

int index_fd(unsigned char *sha1, int fd, const char *path, struct stat *st)
{
    /* Read in chunks rather than through a memory map: a file that shrinks
     * while it is hashed must give a short read, not SIGBUS. */
    const size_t chunk = 32768;
    size_t remaining = (size_t) st->st_size;
    std::vector<unsigned char> buf(std::min(remaining, chunk));
    GChecksum *ctx = g_checksum_new(G_CHECKSUM_SHA1);
    while (remaining > 0) {
        size_t n = std::min(remaining, chunk);
        if (readn(fd, buf.data(), n) != (ssize_t) n) {
            nimb_warning("short read %s\n", path);
            g_checksum_free(ctx);
            return -1;
        }
        g_checksum_update(ctx, buf.data(), n);
        remaining -= n;
    }
    gsize len = 20;
    g_checksum_get_digest(ctx, sha1, &len);
    g_checksum_free(ctx);
    return 0;
}

int index_path(unsigned char *sha1, const char *path, struct stat *st)
{
    switch (st->st_mode & S_IFMT) {
    case S_IFREG: {
        int fd = nimb_util_open(path, O_RDONLY);
        if (fd < 0) {
            nimb_warning("g_open (\"%s\"): %s\n", path, strerror(errno));
            return -1;
        }
        int ret = index_fd(sha1, fd, path, st);
        close(fd);
        return ret;
    }
    case S_IFLNK: {
        if (st->st_size < 0 || st->st_size > NIMB_PATH_MAX) {
            nimb_warning("readlink(\"%s\"): %s\n", path, strerror(ENAMETOOLONG));
            return -1;
        }
        std::vector<char> target((size_t) st->st_size + 1);
        ssize_t n = readlink(path, target.data(), target.size());
        if (n != (ssize_t) st->st_size) {
            nimb_warning("readlink(\"%s\"): %s\n", path, n < 0 ? strerror(errno) : "size changed");
            return -1;
        }
        calculate_sha1(sha1, target.data(), (int) n);
        return 0;
    }
    default:
        nimb_warning("%s: unsupported file type\n", path);
        return -1;
    }
}
