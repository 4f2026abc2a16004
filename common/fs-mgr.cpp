/* File and directory objects. See fs-mgr.h. */
#include "fs-mgr.h"
#include "owned.h"

#include "byte-order.h"
#include "cdc/cdc.h"
#include "dir-cache.h"
#include "dir-text.h"
#include "log.h"
#include "store-env.h"
#include "utils.h"

#include <jansson.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace
{

/* json_dumps() allocates with malloc. */
using JsonText = CStr;

/* Version-0 directory entry header: mode, 40 id characters, name length. */
const int DIRENT_V0_HEADER = 48;
/* Version-0 file object header: type and size. */
const int FILE_V0_HEADER = 12;
/* Longest name kept from a version-0 directory entry. */
const guint32 DIRENT_NAME_MAX = 255;

// The id of an empty file or directory stands for content that is never looked up: loading,
// verifying and nimb_dir_save settle it here before they reach the store. The id must not be NULL,
// so callers check that first.
bool is_empty_id(const char *id)
{
    return strcmp(id, EMPTY_SHA1) == 0;
}

// Version 0 means the big-endian binary layout, anything above it compressed JSON with sorted
// keys. The loaders pass the repository version, nimbrel_save and nimb_dir_new the object's own;
// the two agree because the mappings below turn 0 into 0 and every other version into 1.
bool is_json_version(int version)
{
    return version > 0;
}

// `hex` needs room for 41 bytes: two digits for each of the 20 hash bytes and the closing NUL,
// which the strcmp calls on the result rely on.
void sha1_hex(const void *data, size_t len, char *hex)
{
    unsigned char sha1[20];
    calculate_sha1(sha1, (const char *) data, (int) len);
    rawdata_to_hex(sha1, hex, 20);
}

/* Sorted-key JSON text exactly as the object formats fix it. */
JsonText dump_sorted(json_t *obj)
{
    // The id is the hash of this text, so the order of keys must not depend on the order in which
    // they were set; a change of the dump flags would give every file object a new id.
    return JsonText(json_dumps(obj, JSON_SORT_KEYS));
}

// json_object_set_new takes over the new integer even when it fails, so no branch has to release
// it.
bool set_int(json_t *obj, const char *key, gint64 value)
{
    return json_object_set_new(obj, key, json_integer(value)) == 0;
}

/* ---- file objects ---- */

NimbFile *nimbrel_alloc(int version, const char *file_id, gint64 file_size, guint32 n_blocks)
{
    // The caller gets the first reference. The block id array starts out as NULLs, so a parser
    // that gives up halfway can drop the object and nimbrel_unref frees just the ids already set.
    // Without a `file_id` the id stays an empty string until nimbrel_save fills it in.
    NimbFile *f = g_new0(NimbFile, 1);
    f->type = NIMB_METADATA_TYPE_FILE;
    f->version = version;
    if (file_id)
        g_strlcpy(f->file_id, file_id, sizeof(f->file_id));
    f->file_size = file_size;
    f->n_blocks = n_blocks;
    f->blk_sha1s = n_blocks ? g_new0(char *, n_blocks) : NULL;
    f->ref = 1;
    return f;
}

/* {"block_ids": [...], "size": ..., "type": 1, "version": ...}; NULL when a
 * block id is not a valid object id. */
JsonRef nimbrel_json(char *const *blk_ids, guint32 n_blocks, gint64 size, int version)
{
    JsonRef obj(json_object());
    json_t *ids = json_array();
    // The object takes over the array here; `ids` stays usable as a borrowed pointer for as long
    // as `obj` lives, so it is filled afterwards and must not be released separately.
    json_object_set_new(obj.get(), "block_ids", ids);
    for (guint32 i = 0; i < n_blocks; i++) {
        if (!is_object_id_valid(blk_ids[i]))
            return nullptr;
        json_array_append_new(ids, json_string(blk_ids[i]));
    }
    if (!set_int(obj.get(), "size", size) || !set_int(obj.get(), "type", NIMB_METADATA_TYPE_FILE) ||
        !set_int(obj.get(), "version", version))
        return nullptr;
    return obj;
}

// Lays out a 4-byte type, an 8-byte size and 20 raw bytes per block, so a file of two blocks takes
// 12 + 40 = 52 bytes. Bad block ids are not reported from here, which is why nimbrel_save checks
// them beforehand.
std::string nimbrel_v0_data(const NimbFile *f)
{
    std::string out;
    nimb_append_be32(out, NIMB_METADATA_TYPE_FILE);
    nimb_append_be64(out, (guint64) f->file_size);
    for (guint32 i = 0; i < f->n_blocks; i++) {
        unsigned char raw[20] = {0};
        hex_to_rawdata(f->blk_sha1s[i], raw, 20);
        out.append((const char *) raw, 20);
    }
    return out;
}

// Parses the layout of nimbrel_v0_data. All checks on length and type come before the allocation,
// so once the object exists nothing can fail and a plain pointer is enough.
NimbFile *nimbrel_from_v0_data(const char *file_id, const uint8_t *data, int len)
{
    if (len < FILE_V0_HEADER) {
        nimb_warning("[fs mgr] Corrupt nimbrel object %s.\n", file_id);
        return NULL;
    }
    if (nimb_get_be32(data) != NIMB_METADATA_TYPE_FILE) {
        nimb_warning("[fd mgr] %s is not a file.\n", file_id);
        return NULL;
    }
    if ((len - FILE_V0_HEADER) % 20 != 0) {
        nimb_warning("[fs mgr] Corrupt nimbrel object %s.\n", file_id);
        return NULL;
    }
    // The block count is not stored but follows from the length: 72 bytes give (72 - 12) / 20 = 3
    // blocks, and a bare 12-byte header gives none.
    guint32 n_blocks = (guint32) ((len - FILE_V0_HEADER) / 20);
    NimbFile *f = nimbrel_alloc(0, file_id, (gint64) nimb_get_be64(data + 4), n_blocks);
    for (guint32 i = 0; i < n_blocks; i++) {
        f->blk_sha1s[i] = (char *) g_malloc(41);
        rawdata_to_hex(data + FILE_V0_HEADER + 20 * i, f->blk_sha1s[i], 20);
    }
    return f;
}

// Builds the file object from an already parsed tree, shared by the load by id and the generic
// decoding. `obj` is only borrowed. The version kept is the one written in the text, not that of
// the repository.
NimbFile *nimbrel_from_json_object(const char *file_id, json_t *obj)
{
    int type = (int) json_object_get_int_member(obj, "type");
    if (type != NIMB_METADATA_TYPE_FILE) {
        nimbrel_debug(NIMBREL_DEBUG_OTHER, "Object %s is not a file.\n", file_id);
        return NULL;
    }
    int version = (int) json_object_get_int_member(obj, "version");
    if (version <= 0) {
        nimbrel_debug(NIMBREL_DEBUG_OTHER,
                      "Nimbrel object %s version should be > 0, version is %d.\n", file_id,
                      version);
        return NULL;
    }
    json_t *ids = json_object_get(obj, "block_ids");
    if (!json_is_array(ids)) {
        nimbrel_debug(NIMBREL_DEBUG_OTHER, "No block id array in nimbrel object %s.\n", file_id);
        return NULL;
    }
    gint64 size = json_object_get_int_member(obj, "size");
    size_t n_blocks = json_array_size(ids);
    // The count is held in 32 bits; a longer array would be cut silently by the cast below and the
    // loop would then write past the allocated ids.
    if (n_blocks > G_MAXUINT32)
        return NULL;
    // Held by an owner until the end, so that a bad id in the middle of the list releases the
    // object together with the ids copied so far.
    NimbFileRef f(nimbrel_alloc(version, file_id, size, (guint32) n_blocks));
    for (size_t i = 0; i < n_blocks; i++) {
        const char *id = json_string_value(json_array_get(ids, i));
        if (!is_object_id_valid(id))
            return NULL;
        f->blk_sha1s[i] = g_strdup(id);
    }
    return f.release();
}

/* Decompresses and parses a stored JSON object; NULL after a warning. */
JsonRef load_json(const char *obj_id, const uint8_t *data, int len, const char *decompress_msg,
                  const char *parse_msg)
{
    guint8 *out = NULL;
    int outlen = 0;
    if (nimb_decompress((guint8 *) data, len, &out, &outlen) < 0) {
        g_warning("%s(%d): %s %s.\n", NIMB_FILE, __LINE__, decompress_msg, obj_id);
        return nullptr;
    }
    // Freed on either outcome. The parsed tree has its own copies of the strings and does not need
    // the text after this function returns.
    GBuf text(out);
    json_error_t err;
    JsonRef obj(json_loadb((const char *) out, (size_t) outlen, 0, &err));
    if (!obj)
        g_warning("%s(%d): %s: %s.\n", NIMB_FILE, __LINE__, parse_msg, err.text);
    return obj;
}

NimbFile *nimbrel_from_json_data(const char *file_id, const uint8_t *data, int len)
{
    JsonRef obj = load_json(file_id, data, len, "Failed to decompress nimbrel object",
                            "Failed to load nimbrel json object");
    return obj ? nimbrel_from_json_object(file_id, obj.get()) : NULL;
}

/* ---- directory objects ---- */

std::string dir_v0_data(GList *entries)
{
    // Each entry takes 48 bytes plus its name: mode 4, id 40, name length 4. An entry named
    // "a.txt" is 53 bytes long. Entries are written in list order, so the caller settles the order
    // beforehand.
    std::string out;
    nimb_append_be32(out, NIMB_METADATA_TYPE_DIR);
    for (GList *p = entries; p; p = p->next) {
        auto *dent = (NimbDirEntry *) p->data;
        nimb_append_be32(out, dent->mode);
        // Unlike the block ids of a file object, the id goes in as its 40 hex characters, without
        // the closing NUL.
        out.append(dent->id, 40);
        nimb_append_be32(out, dent->name_len);
        out.append(dent->name, dent->name_len);
    }
    return out;
}

/* SHA-1 over each entry's 40 id characters, name bytes and little-endian mode;
 * the all-zero id for no entries. */
void dir_v0_id(GList *entries, char *hex)
{
    if (!entries) {
        memcpy(hex, EMPTY_SHA1, 41);
        return;
    }
    GChecksum *ctx = g_checksum_new(G_CHECKSUM_SHA1);
    // The hash depends on the order of the entries: the same entries in another order give another
    // id. The name length is not hashed, and neither are the type word and the big-endian mode as
    // they are stored.
    for (GList *p = entries; p; p = p->next) {
        auto *dent = (NimbDirEntry *) p->data;
        g_checksum_update(ctx, (const guchar *) dent->id, 40);
        g_checksum_update(ctx, (const guchar *) dent->name, dent->name_len);
        // The bytes are picked out by shifting, so the result does not depend on the machine's
        // byte order. Mode 0100644 is 0x81a4 and is hashed as a4 81 00 00.
        guchar mode[4] = {(guchar) (dent->mode & 0xff), (guchar) ((dent->mode >> 8) & 0xff),
                          (guchar) ((dent->mode >> 16) & 0xff),
                          (guchar) ((dent->mode >> 24) & 0xff)};
        g_checksum_update(ctx, mode, 4);
    }
    guint8 sha1[20];
    gsize sha1_len = sizeof(sha1);
    g_checksum_get_digest(ctx, sha1, &sha1_len);
    g_checksum_free(ctx);
    rawdata_to_hex(sha1, hex, 20);
}

// With no `dir_id` the id stays an empty string for the caller to fill in. Entries and stored form
// start out empty, so the result can be freed at any point.
NimbDir *dir_alloc(int type, int version, const char *dir_id)
{
    NimbDir *dir = g_new0(NimbDir, 1);
    dir->type = type;
    dir->version = version;
    if (dir_id)
        g_strlcpy(dir->dir_id, dir_id, sizeof(dir->dir_id));
    return dir;
}

/* Parses a version-0 directory. Names are cut to 255 bytes for use, but kept
 * whole when the object is parsed to check its id. */
NimbDir *dir_from_v0_data(const char *dir_id, const uint8_t *data, int len, bool cut_names)
{
    if (len < 4) {
        nimb_warning("[fs mgr] Corrupt nimbdir object %s.\n", dir_id);
        return NULL;
    }
    if (nimb_get_be32(data) != NIMB_METADATA_TYPE_DIR) {
        nimb_warning("Data does not contain a directory.\n");
        return NULL;
    }
    NimbDirPtr dir(dir_alloc(NIMB_METADATA_TYPE_DIR, 0, dir_id));
    const uint8_t *p = data + 4;
    // Cannot wrap, since data shorter than the type word was refused above.
    size_t remain = (size_t) len - 4;
    /* An entry with an empty name is exactly 48 bytes; anything shorter left
     * over is a cut object, refused rather than read as fewer entries. */
    while (remain >= (size_t) DIRENT_V0_HEADER) {
        guint32 mode = nimb_get_be32(p);
        guint32 stored_len = nimb_get_be32(p + 44);
        // Compared by subtraction because the loop condition guarantees at least 48 bytes, while
        // adding 48 to a stored length near the 32-bit limit could overflow. With 60 bytes left a
        // name may have 12 bytes; 13 is refused.
        if (stored_len > remain - DIRENT_V0_HEADER) {
            nimb_warning("Bad data format for dir objcet %s.\n", dir_id);
            return NULL;
        }
        // A stored length of 300 keeps 255 bytes of the name for use, while the step below still
        // moves on by 48 + 300 = 348 bytes.
        guint32 name_len = cut_names ? MIN(stored_len, DIRENT_NAME_MAX) : stored_len;
        NimbDirEntry *dent = g_new0(NimbDirEntry, 1);
        dent->version = 0;
        dent->mode = mode;
        memcpy(dent->id, p + 4, 40);
        dent->id[40] = '\0';
        dent->name_len = name_len;
        /* Padded with zeros after an embedded NUL, which name checks catch. */
        dent->name = g_strndup((const char *) p + DIRENT_V0_HEADER, name_len);
        // Prepending and reversing once at the end keeps the stored order without walking the list
        // for every entry.
        dir->entries = g_list_prepend(dir->entries, dent);
        /* Move by the stored length, not the kept one, or every later entry
         * would be read from the middle of this name. */
        p += DIRENT_V0_HEADER + stored_len;
        remain -= DIRENT_V0_HEADER + stored_len;
    }
    dir->entries = g_list_reverse(dir->entries);
    if (remain != 0) {
        nimb_warning("Bad data format for dir objcet %s.\n", dir_id);
        return NULL;
    }
    return dir.release();
}

// Builds the directory from a parsed tree, which it only borrows. One bad entry refuses the whole
// directory: dropping just that entry would make its file look deleted to whoever compares
// directories.
NimbDir *dir_from_json_object(const char *dir_id, json_t *obj)
{
    int type = (int) json_object_get_int_member(obj, "type");
    if (type != NIMB_METADATA_TYPE_DIR) {
        nimbrel_debug(NIMBREL_DEBUG_OTHER, "Object %s is not a dir.\n", dir_id);
        return NULL;
    }
    int version = (int) json_object_get_int_member(obj, "version");
    if (version <= 0) {
        nimbrel_debug(NIMBREL_DEBUG_OTHER, "Dir object %s version should be > 0, version is %d.\n",
                      dir_id, version);
        return NULL;
    }
    json_t *dirents = json_object_get(obj, "dirents");
    if (!json_is_array(dirents)) {
        nimbrel_debug(NIMBREL_DEBUG_OTHER, "No dirents in dir object %s.\n", dir_id);
        return NULL;
    }
    NimbDirPtr dir(dir_alloc(NIMB_METADATA_TYPE_DIR, version, dir_id));
    size_t n = json_array_size(dirents);
    for (size_t i = 0; i < n; i++) {
        json_t *e = json_array_get(dirents, i);
        guint32 mode = (guint32) json_object_get_int_member(e, "mode");
        gint64 mtime = json_object_get_int_member(e, "mtime");
        const char *id = json_object_get_string_member(e, "id");
        if (!id) {
            nimbrel_debug(NIMBREL_DEBUG_OTHER, "Dirent id not set for dir object %s.\n", dir_id);
            return NULL;
        }
        if (!is_object_id_valid(id)) {
            nimbrel_debug(NIMBREL_DEBUG_OTHER, "Dirent id is invalid for dir object %s.\n", dir_id);
            return NULL;
        }
        const char *name = json_object_get_string_member(e, "name");
        if (!name) {
            nimbrel_debug(NIMBREL_DEBUG_OTHER, "Dirent name not set for dir object %s.\n", dir_id);
            return NULL;
        }
        const char *modifier = NULL;
        gint64 size = 0;
        // Only regular files carry a modifier and a size. For other entries the modifier stays
        // NULL and the size 0, even when the text has such members.
        if (S_ISREG(mode)) {
            modifier = json_object_get_string_member(e, "modifier");
            if (!modifier) {
                nimbrel_debug(NIMBREL_DEBUG_OTHER, "Dirent modifier not set for dir object %s.\n",
                              dir_id);
                return NULL;
            }
            size = json_object_get_int_member(e, "size");
        }
        NimbDirEntry *dent = g_new0(NimbDirEntry, 1);
        dent->version = version;
        dent->mode = mode;
        // Takes the 40 characters and the closing NUL in one go, which relies on the id check
        // above.
        memcpy(dent->id, id, 41);
        dent->name = g_strdup(name);
        dent->name_len = (guint32) strlen(name);
        dent->mtime = mtime;
        dent->modifier = g_strdup(modifier);
        dent->size = size;
        dir->entries = g_list_prepend(dir->entries, dent);
    }
    dir->entries = g_list_reverse(dir->entries);
    return dir.release();
}

// Tries the dedicated reader of directory text first and falls back to the general JSON parser
// when that declines, so a text is given up as broken only after jansson has refused it too.
NimbDir *dir_from_json_data(const char *dir_id, const uint8_t *data, int len)
{
    guint8 *out = NULL;
    int outlen = 0;
    if (nimb_decompress((guint8 *) data, len, &out, &outlen) < 0) {
        g_warning("%s(%d): %s %s.\n", NIMB_FILE, __LINE__, "Failed to decompress dir object",
                  dir_id);
        return NULL;
    }
    // The text is freed when this function returns, so the entries of either parser must not point
    // into it.
    GBuf text(out);
    int version = 0;
    GList *entries = NULL;
    // On success the entry list belongs to the new directory, and the version is the one found in
    // the text.
    if (dir_text_read((const char *) out, (size_t) outlen, &version, &entries)) {
        NimbDir *dir = dir_alloc(NIMB_METADATA_TYPE_DIR, version, dir_id);
        dir->entries = entries;
        return dir;
    }
    json_error_t err;
    JsonRef obj(json_loadb((const char *) out, (size_t) outlen, 0, &err));
    if (!obj) {
        g_warning("%s(%d): %s: %s.\n", NIMB_FILE, __LINE__, "Failed to load nimbdir json object",
                  err.text);
        return NULL;
    }
    return dir_from_json_object(dir_id, obj.get());
}

// Reads a stored object as raw bytes, still compressed for JSON versions. On success `data` owns
// the buffer; on failure it keeps what it held and the function returns false.
bool read_object(NimbFsManager *mgr, const char *repo_id, int version, const char *id, GBuf &data,
                 int &len)
{
    void *out = NULL;
    len = 0;
    if (nimb_obj_store_read_obj(mgr->obj_store, repo_id, version, id, &out, &len) < 0)
        return false;
    data.reset((guint8 *) out);
    return true;
}

} // namespace

/* ---- versions ---- */

int dir_version_from_repo_version(int repo_version)
{
    // There are just two object formats: repository version 0 keeps the binary one, and 1, 2 and
    // later share object version 1.
    return repo_version == 0 ? 0 : 1;
}

int nimbrel_version_from_repo_version(int repo_version)
{
    return repo_version == 0 ? 0 : 1;
}

/* ---- file objects ---- */

NimbFile *nimbrel_new(int version, const char *file_id, gint64 file_size, guint32 n_blocks,
                      char **blk_sha1s)
{
    // Copies the ids, 40 characters each, so the caller keeps its own array. The result carries
    // one reference, to be dropped with nimbrel_unref.
    g_return_val_if_fail(n_blocks == 0 || blk_sha1s != NULL, NULL);
    NimbFile *f = nimbrel_alloc(version, file_id, file_size, n_blocks);
    for (guint32 i = 0; i < n_blocks; i++)
        f->blk_sha1s[i] = g_strndup(blk_sha1s[i], 40);
    return f;
}

// The caller must already hold a reference; taking one on an object whose count may drop to zero
// meanwhile would revive freed memory.
NimbFile *nimbrel_ref(NimbFile *nimbrel)
{
    g_atomic_int_inc(&nimbrel->ref);
    return nimbrel;
}

void nimbrel_unref(NimbFile *nimbrel)
{
    if (!nimbrel)
        return;
    g_assert(g_atomic_int_get(&nimbrel->ref) > 0);
    // The decrement and the test are one atomic step, so of several threads dropping their
    // references exactly one sees zero and frees the object.
    if (!g_atomic_int_dec_and_test(&nimbrel->ref))
        return;
    for (guint32 i = 0; i < nimbrel->n_blocks; i++)
        g_free(nimbrel->blk_sha1s[i]);
    g_free(nimbrel->blk_sha1s);
    g_free(nimbrel);
}

// The object's own version chooses the format; `version` is only handed to the store. Version 0 is
// written under the id the caller has put into the object, while for JSON the id is computed here
// and overwrites `file_id`, so a caller reads it after the call.
int nimbrel_save(NimbFsManager *fs_mgr, const char *repo_id, int version, NimbFile *nimbrel)
{
    g_return_val_if_fail(fs_mgr && nimbrel, -1);
    if (!is_json_version(nimbrel->version)) {
        // The binary form has no way to report a bad id, so the whole list is checked before
        // anything is written. The JSON form makes the same check inside nimbrel_json.
        for (guint32 i = 0; i < nimbrel->n_blocks; i++) {
            if (!is_object_id_valid(nimbrel->blk_sha1s[i])) {
                nimb_warning("Invalid block id in file object %s.\n", nimbrel->file_id);
                return -1;
            }
        }
        std::string data = nimbrel_v0_data(nimbrel);
        return nimb_obj_store_write_obj(fs_mgr->obj_store, repo_id, version, nimbrel->file_id,
                                        data.data(), (int) data.size(), FALSE);
    }

    JsonRef obj =
        nimbrel_json(nimbrel->blk_sha1s, nimbrel->n_blocks, nimbrel->file_size, nimbrel->version);
    JsonText text = obj ? dump_sorted(obj.get()) : nullptr;
    if (!text) {
        nimb_warning("Failed to serialise file object of repo %.8s.\n", repo_id);
        return -1;
    }
    size_t text_len = strlen(text.get());
    // The id covers the text before compression, just as verify_json_object recomputes it after
    // decompression. Another compression level therefore leaves ids unchanged. The id is already
    // set when a later step fails.
    sha1_hex(text.get(), text_len, nimbrel->file_id);

    guint8 *out = NULL;
    int outlen = 0;
    if (nimb_compress((guint8 *) text.get(), (int) text_len, &out, &outlen) < 0) {
        nimb_warning("Failed to compress file object %s.\n", nimbrel->file_id);
        return -1;
    }
    GBuf compressed(out);
    return nimb_obj_store_write_obj(fs_mgr->obj_store, repo_id, version, nimbrel->file_id, out,
                                    outlen, FALSE);
}

int nimb_fs_manager_calculate_nimbrel_id_json(int repo_version, CdcFileDescriptor *cdc,
                                              guint8 *file_id_sha1)
{
    g_return_val_if_fail(cdc && file_id_sha1, -1);
    // One slot more than there are blocks: the list is released as a NULL-terminated string array,
    // so three blocks need four slots. The zero fill also ends the list correctly while it is
    // still being built.
    GStrvPtr ids(g_new0(char *, cdc->block_nr + 1));
    for (guint32 i = 0; i < cdc->block_nr; i++) {
        ids.get()[i] = (char *) g_malloc(41);
        // The raw ids lie back to back, 20 bytes each, so the id of block 2 starts at byte 40.
        rawdata_to_hex(cdc->blk_sha1s + 20 * i, ids.get()[i], 20);
    }
    // Goes through the same JSON builder and dump as nimbrel_save. That is what makes the id
    // computed without storing equal to the id of a saved object; a change to the text has to
    // reach both.
    JsonRef obj =
        nimbrel_json(ids.get(), cdc->block_nr, (gint64) cdc->file_size, repo_version != 0 ? 1 : 0);
    JsonText text = obj ? dump_sorted(obj.get()) : nullptr;
    if (!text)
        return -1;
    // The result is the raw 20-byte hash, not hex text.
    calculate_sha1(file_id_sha1, text.get(), (int) strlen(text.get()));
    return 0;
}

/* ---- directory entries and directories ---- */

gboolean nimb_dirent_name_is_valid(const char *name, guint32 name_len)
{
    if (!name || name_len == 0)
        return FALSE;
    // The NUL test must look at the full length: "a", NUL, "b" has length 3 but every C string
    // function would see just "a". Once it has passed, the strcmp calls below do compare the whole
    // name.
    if (memchr(name, '\0', name_len) || memchr(name, '/', name_len))
        return FALSE;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
        return FALSE;
    return TRUE;
}

// Accepts what nimb_dirent_name_is_valid accepts and also "." and "..". Empty names and names with
// a slash or a NUL are still refused.
gboolean nimb_dirent_name_fits_path(const char *name, guint32 name_len)
{
    if (nimb_dirent_name_is_valid(name, name_len))
        return TRUE;
    return name && ((name_len == 1 && name[0] == '.') ||
                    (name_len == 2 && name[0] == '.' && name[1] == '.'));
}

// Makes text for display, not a path to open. The name follows `prefix` directly, so the prefix
// has to bring its own slash. The caller frees the result with g_free.
char *nimb_dirent_shown_path(const char *prefix, const NimbDirEntry *dent)
{
    std::string path(prefix);
    for (guint32 i = 0; dent->name && i < dent->name_len; i++) {
        // A NUL inside the name becomes the UTF-8 form of U+FFFD; otherwise the C string handed on
        // below would end there and hide the rest of the name.
        if (dent->name[i])
            path += dent->name[i];
        else
            path += "\xef\xbf\xbd";
    }
    return g_utf8_make_valid(path.c_str(), (gssize) path.size());
}

// Compares by length as well as bytes, so an entry with an embedded NUL does not match the shorter
// name before it: "a", NUL, "b" has length 3 and differs from "a".
gboolean nimb_dirent_name_equals(const NimbDirEntry *dent, const char *name)
{
    size_t len = strlen(name);
    return dent->name && dent->name_len == len && memcmp(dent->name, name, len) == 0;
}

NimbDirEntry *nimb_dirent_new(int version, const char *id, guint32 mode, const char *name,
                              gint64 mtime, const char *modifier, gint64 size)
{
    g_return_val_if_fail(id && name, NULL);
    NimbDirEntry *dent = g_new0(NimbDirEntry, 1);
    dent->version = version;
    // Regular files get at least mode 0644: 0600 becomes 0644 and 0700 becomes 0744, so execute
    // bits survive. The mode is part of the directory's hash, so differing private permissions of
    // the local file do not lead to differing ids.
    if (S_ISREG(mode))
        mode |= S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    dent->mode = mode;
    g_strlcpy(dent->id, id, sizeof(dent->id));
    dent->name = g_strdup(name);
    dent->name_len = (guint32) strlen(name);
    // The version-0 format has no place for time, modifier and size. They stay empty here, so a
    // new entry looks the same as one read back from the store.
    if (version > 0) {
        dent->mtime = mtime;
        if (S_ISREG(mode)) {
            dent->modifier = g_strdup(modifier);
            dent->size = size;
        }
    }
    return dent;
}

NimbDirEntry *nimb_dirent_dup(NimbDirEntry *dent)
{
    // The flat copy still shares both strings with the original; they must be replaced before
    // either entry is freed, or the same memory would be freed twice.
    NimbDirEntry *copy = (NimbDirEntry *) g_memdup2(dent, sizeof(*dent));
    copy->name = g_strndup(dent->name, dent->name_len);
    copy->modifier = g_strdup(dent->modifier);
    return copy;
}

void nimb_dirent_free(NimbDirEntry *dent)
{
    if (!dent)
        return;
    g_free(dent->name);
    g_free(dent->modifier);
    g_free(dent);
}

// Sorts in descending byte order, as the swapped arguments show: "b" comes before "a".
int compare_dirents(gconstpointer a, gconstpointer b)
{
    auto *ea = (const NimbDirEntry *) a;
    auto *eb = (const NimbDirEntry *) b;
    return strcmp(eb->name, ea->name);
}

// Takes over `entries`, on the failing return too, so the caller must not free them afterwards.
// Besides the id it prepares the stored form in `ondisk`, which nimb_dir_save later writes as it
// is.
NimbDir *nimb_dir_new(const char *id, GList *entries, int version)
{
    NimbDirPtr dir(dir_alloc(0, version, id));
    dir->entries = entries;
    // An empty directory gets the empty id whatever `id` says and has no stored form;
    // nimb_dir_save accepts it without writing.
    if (!entries) {
        memcpy(dir->dir_id, EMPTY_SHA1, 41);
        return dir.release();
    }
    if (!is_json_version(version)) {
        // Only version 0 honours a given id. For JSON the id is always taken from the text built
        // below, so an object cannot end up under an id that its text does not hash to.
        if (!id)
            dir_v0_id(entries, dir->dir_id);
        std::string data = dir_v0_data(entries);
        dir->ondisk = (char *) g_memdup2(data.data(), data.size());
        dir->ondisk_size = (int) data.size();
        return dir.release();
    }

    std::string text;
    if (!dir_text_with_id(entries, version, &text, dir->dir_id))
        return NULL;
    guint8 *out = NULL;
    int outlen = 0;
    // A failure to compress still returns a usable directory with id and entries, but without a
    // stored form, which nimb_dir_save then refuses to write.
    if (nimb_compress((guint8 *) text.data(), (int) text.size(), &out, &outlen) < 0) {
        nimb_warning("Failed to compress dir object %s.\n", dir->dir_id);
        return dir.release();
    }
    dir->ondisk = (char *) out;
    dir->ondisk_size = outlen;
    return dir.release();
}

void nimb_dir_sort_v0(NimbDir *dir, int version)
{
    if (!dir || is_json_version(version))
        return;
    // One pass looks for a neighbouring pair in ascending order and sorts only when it finds one:
    // "c", "b", "a" is left alone, "b", "c" triggers the sort. Equal neighbours do not count as
    // out of order.
    for (GList *p = dir->entries; p && p->next; p = p->next) {
        auto *a = (NimbDirEntry *) p->data;
        auto *b = (NimbDirEntry *) p->next->data;
        if (strcmp(a->name, b->name) < 0) {
            dir->entries = g_list_sort(dir->entries, compare_dirents);
            return;
        }
    }
}

void nimb_dir_free(NimbDir *dir)
{
    if (!dir)
        return;
    g_list_free_full(dir->entries, (GDestroyNotify) nimb_dirent_free);
    g_free(dir->ondisk);
    g_free(dir);
}

int nimb_dir_save(NimbFsManager *fs_mgr, const char *repo_id, int version, NimbDir *dir)
{
    g_return_val_if_fail(fs_mgr && dir, -1);
    // Must come before the check of the stored form, which an empty directory never has.
    if (is_empty_id(dir->dir_id))
        return 0;
    /* A directory whose stored form could not be made must not leave an empty
     * object under its id. */
    if (!dir->ondisk) {
        nimb_warning("Dir object %s has no stored form.\n", dir->dir_id);
        return -1;
    }
    // The directory is offered to the cache only after this write has succeeded, so a failed save
    // leaves nothing there for a later load to find.
    if (nimb_obj_store_write_obj(fs_mgr->obj_store, repo_id, version, dir->dir_id, dir->ondisk,
                                 dir->ondisk_size, FALSE) < 0)
        return -1;
    /* A version-0 load cuts long names: only the JSON form reads back as
     * it was built. */
    if (is_json_version(version))
        nimb_dir_cache_keep(repo_id, version, dir);
    return 0;
}

/* ---- the manager ---- */

NimbFsManager *nimb_fs_manager_new(struct _NimbrelSession *nimb, const char *nimb_dir)
{
    (void) nimb_dir; /* the store takes the data folder from the session */
    // Files and directories share this one store, which is why the existence, delete and generic
    // verify calls take just an id and no kind.
    NimbObjStore *store = nimb_obj_store_new(nimb, "fs");
    if (!store)
        return NULL;
    NimbFsManager *mgr = g_new0(NimbFsManager, 1);
    mgr->nimb = nimb;
    mgr->obj_store = store;
    return mgr;
}

void nimb_fs_manager_free(NimbFsManager *mgr)
{
    // Frees the object store but not the session, which the manager merely points to.
    if (!mgr)
        return;
    nimb_obj_store_free(mgr->obj_store);
    g_free(mgr);
}

int nimb_fs_manager_init(NimbFsManager *mgr)
{
    if (nimb_obj_store_init(mgr->obj_store, FALSE, NULL) < 0) {
        nimb_warning("[fs mgr] Failed to init fs object store.\n");
        return -1;
    }
    return 0;
}

// Answers the empty id first, then asks the cache and reads the store last. The repository version
// picks the parser, and version-0 names arrive cut to 255 bytes. NULL means the object could not
// be read or parsed.
NimbDir *nimb_fs_manager_get_nimbdir(NimbFsManager *mgr, const char *repo_id, int version,
                                     const char *dir_id)
{
    g_return_val_if_fail(dir_id != NULL, NULL);
    if (is_empty_id(dir_id))
        return nimb_dir_new(EMPTY_SHA1, NULL, dir_version_from_repo_version(version));
    if (NimbDir *cached = nimb_dir_cache_lookup(repo_id, version, dir_id))
        return cached;
    GBuf data;
    int len = 0;
    if (!read_object(mgr, repo_id, version, dir_id, data, len)) {
        nimb_warning("[fs mgr] Failed to read dir %s.\n", dir_id);
        return NULL;
    }
    NimbDir *dir = is_json_version(version) ? dir_from_json_data(dir_id, data.get(), len)
                                            : dir_from_v0_data(dir_id, data.get(), len, true);
    // Only a directory that parsed completely is cached, so a damaged object is read again on the
    // next call and can succeed once it has been replaced.
    if (dir)
        nimb_dir_cache_keep(repo_id, version, dir);
    return dir;
}

NimbDir *nimb_fs_manager_get_nimbdir_sorted(NimbFsManager *mgr, const char *repo_id, int version,
                                            const char *dir_id)
{
    NimbDir *dir = nimb_fs_manager_get_nimbdir(mgr, repo_id, version, dir_id);
    // Reorders the loaded list in place, and only for version 0; JSON directories keep their
    // stored order. A failed load passes through as NULL.
    nimb_dir_sort_v0(dir, version);
    return dir;
}

// The caller owns one reference to the result. File objects do not go through the directory cache,
// so each call with a non-empty id reads and parses the object again.
NimbFile *nimb_fs_manager_get_nimbrel(NimbFsManager *mgr, const char *repo_id, int version,
                                      const char *file_id)
{
    g_return_val_if_fail(file_id != NULL, NULL);
    if (is_empty_id(file_id))
        return nimbrel_alloc(nimbrel_version_from_repo_version(version), EMPTY_SHA1, 0, 0);
    GBuf data;
    int len = 0;
    if (!read_object(mgr, repo_id, version, file_id, data, len)) {
        nimb_warning("[fs mgr] Failed to read file %s.\n", file_id);
        return NULL;
    }
    if (is_json_version(version))
        return nimbrel_from_json_data(file_id, data.get(), len);
    return nimbrel_from_v0_data(file_id, data.get(), len);
}

gboolean nimb_fs_manager_object_exists(NimbFsManager *mgr, const char *repo_id, int version,
                                       const char *id)
{
    // The empty id counts as present although nothing is stored under it; otherwise a caller that
    // collects missing objects would ask for one that is never written.
    if (id && is_empty_id(id))
        return TRUE;
    return nimb_obj_store_obj_exists(mgr->obj_store, repo_id, version, id);
}

void nimb_fs_manager_delete_object(NimbFsManager *mgr, const char *repo_id, int version,
                                   const char *id)
{
    nimb_obj_store_delete_obj(mgr->obj_store, repo_id, version, id);
}

int nimb_fs_manager_remove_store(NimbFsManager *mgr, const char *store_id)
{
    return nimb_obj_store_remove_store(mgr->obj_store, store_id);
}

/* ---- generic decoding ---- */

NimbFSObject *nimb_fs_object_from_data(const char *obj_id, const uint8_t *data, int len,
                                       gboolean is_json)
{
    // The kind is read from the object itself, so a caller with just bytes and an id can decode
    // either. The JSON text is parsed once and the tree handed to the matching builder.
    if (is_json) {
        JsonRef obj = load_json(obj_id, data, len, "Failed to decompress fs object",
                                "Failed to load fs json object");
        if (!obj)
            return NULL;
        int type = (int) json_object_get_int_member(obj.get(), "type");
        if (type == NIMB_METADATA_TYPE_FILE)
            return (NimbFSObject *) nimbrel_from_json_object(obj_id, obj.get());
        if (type == NIMB_METADATA_TYPE_DIR)
            return (NimbFSObject *) dir_from_json_object(obj_id, obj.get());
        nimb_warning("Invalid fs type %d.\n", type);
        return NULL;
    }
    // Fewer than 4 bytes cannot hold the type word; they count as invalid, so nothing is read past
    // the end.
    int type = len >= 4 ? (int) nimb_get_be32(data) : NIMB_METADATA_TYPE_INVALID;
    if (type == NIMB_METADATA_TYPE_FILE)
        return (NimbFSObject *) nimbrel_from_v0_data(obj_id, data, len);
    if (type == NIMB_METADATA_TYPE_DIR)
        return (NimbFSObject *) dir_from_v0_data(obj_id, data, len, true);
    nimb_warning("Invalid object type %d.\n", type);
    return NULL;
}

// Reports only the type word or member. A valid type says nothing about the rest of the object,
// which neither branch checks.
int nimb_metadata_type_from_data(const char *obj_id, const uint8_t *data, int len, gboolean is_json)
{
    if (!is_json)
        return len >= 4 ? (int) nimb_get_be32(data) : NIMB_METADATA_TYPE_INVALID;
    JsonRef obj = load_json(obj_id, data, len, "Failed to decompress fs object",
                            "Failed to load fs json object");
    return obj ? (int) json_object_get_int_member(obj.get(), "type") : NIMB_METADATA_TYPE_INVALID;
}

void nimb_fs_object_free(NimbFSObject *obj)
{
    if (!obj)
        return;
    // Works because both structures can be read through the common type field. A file object
    // merely loses one reference and may live on elsewhere; a directory is not counted and is
    // freed at once. Directories made by nimb_dir_new carry type 0 and also end in the second
    // branch.
    if (obj->type == NIMB_METADATA_TYPE_FILE)
        nimbrel_unref((NimbFile *) obj);
    else
        nimb_dir_free((NimbDir *) obj);
}

/* ---- block lists ---- */

BlockList *block_list_new(void)
{
    BlockList *bl = g_new0(BlockList, 1);
    // The table has no free function because its keys are the very strings the array owns. The
    // array gives the order, the table a quick test for duplicates.
    bl->block_hash = g_hash_table_new(g_str_hash, g_str_equal);
    bl->block_ids = g_ptr_array_new_with_free_func(g_free);
    return bl;
}

void block_list_free(BlockList *bl)
{
    if (!bl)
        return;
    // The table goes first, while the strings it borrows from the array still exist.
    g_hash_table_destroy(bl->block_hash);
    g_ptr_array_free(bl->block_ids, TRUE);
    g_free(bl);
}

// Keeps the order of first insertion and ignores repeats, so `n_blocks` counts distinct ids. The
// list makes its own copy of the id.
void block_list_insert(BlockList *bl, const char *block_id)
{
    if (g_hash_table_contains(bl->block_hash, block_id))
        return;
    char *copy = g_strdup(block_id);
    g_ptr_array_add(bl->block_ids, copy);
    g_hash_table_add(bl->block_hash, copy);
    bl->n_blocks++;
}

// Gives the ids of `bl1` that are not in `bl2`, in the order of `bl1`: a, b, c without b leaves a,
// c. The ids are copied, so both inputs stay unchanged and may be freed independently of the
// result.
BlockList *block_list_difference(BlockList *bl1, BlockList *bl2)
{
    BlockList *bl = block_list_new();
    for (guint i = 0; i < bl1->block_ids->len; i++) {
        auto *id = (const char *) g_ptr_array_index(bl1->block_ids, i);
        if (!g_hash_table_contains(bl2->block_hash, id))
            block_list_insert(bl, id);
    }
    return bl;
}

/* ---- verification ---- */

namespace
{

/* Version 1: the id is the SHA-1 of the JSON text, whatever it holds. The
 * text goes to `text` when given, for a caller that reads it too. */
gboolean verify_json_object(const char *obj_id, const uint8_t *data, int len, GBuf *text = nullptr,
                            int *text_len = nullptr)
{
    guint8 *out = NULL;
    int outlen = 0;
    if (nimb_decompress((guint8 *) data, len, &out, &outlen) < 0) {
        nimb_warning("Failed to decompress fs object %s.\n", obj_id);
        return FALSE;
    }
    GBuf owned(out);
    char hex[41];
    sha1_hex(out, (size_t) outlen, hex);
    // A wrong id is reported by the result alone, while data that cannot be decompressed also
    // leaves a warning in the log.
    if (strcmp(hex, obj_id) != 0)
        return FALSE;
    // Hands the buffer over to the caller; without `text` it is freed on return. `text_len` must
    // be given whenever `text` is.
    if (text) {
        *text = std::move(owned);
        *text_len = outlen;
    }
    return TRUE;
}

gboolean check_dir_v0(const char *dir_id, const uint8_t *data, int len, gboolean verify_id)
{
    /* Names are kept whole here: the id covers the stored bytes. */
    NimbDirPtr dir(dir_from_v0_data(dir_id, data, len, false));
    if (!dir)
        return FALSE;
    // Without the id check a complete parse is enough, which covers the type word, every name
    // length and leftover bytes at the end.
    if (!verify_id)
        return TRUE;
    char hex[41];
    dir_v0_id(dir->entries, hex);
    return strcmp(hex, dir_id) == 0;
}

gboolean check_file_v0(const char *file_id, const uint8_t *data, int len, gboolean verify_id)
{
    if (len < FILE_V0_HEADER) {
        nimb_warning("[fs mgr] Corrupt nimbrel object %s.\n", file_id);
        return FALSE;
    }
    if (nimb_get_be32(data) != NIMB_METADATA_TYPE_FILE) {
        nimb_warning("[fd mgr] %s is not a file.\n", file_id);
        return FALSE;
    }
    int blocks_len = len - FILE_V0_HEADER;
    if (blocks_len % 20 != 0) {
        nimb_warning("[fs mgr] Bad nimbrel id list length %d.\n", blocks_len);
        return FALSE;
    }
    if (!verify_id)
        return TRUE;
    char hex[41];
    // The id covers only the raw block ids, not the 12-byte header: of a 52-byte object the last
    // 40 bytes are hashed.
    sha1_hex(data + FILE_V0_HEADER, (size_t) blocks_len, hex);
    return strcmp(hex, file_id) == 0;
}

// Dir and File insist on that type word in version-0 data, while Any goes by the type found there.
// Under JSON versions the kind only selects the wording of a failed read.
enum class VerifyKind { Any, Dir, File };

gboolean verify_data(int version, const char *obj_id, const uint8_t *data, int len,
                     gboolean verify_id, VerifyKind kind)
{
    // For JSON the id is always checked, whatever `verify_id` says, since the hash is the whole
    // test. `verify_id` and `kind` take effect only for version 0 below.
    if (is_json_version(version))
        return verify_json_object(obj_id, data, len);
    if (kind == VerifyKind::Dir)
        return check_dir_v0(obj_id, data, len, verify_id);
    if (kind == VerifyKind::File)
        return check_file_v0(obj_id, data, len, verify_id);

    int type = len >= 4 ? (int) nimb_get_be32(data) : NIMB_METADATA_TYPE_INVALID;
    if (type == NIMB_METADATA_TYPE_DIR)
        return check_dir_v0(obj_id, data, len, verify_id);
    if (type == NIMB_METADATA_TYPE_FILE)
        return check_file_v0(obj_id, data, len, verify_id);
    nimb_warning("Invalid meta data type: %d.\n", type);
    return FALSE;
}

// Reads an object and checks it with verify_data. `io_error` tells an unreadable object from a
// damaged one: it is set to TRUE when the read fails and not touched otherwise, so the caller must
// set it to FALSE first.
gboolean verify(NimbFsManager *mgr, const char *repo_id, int version, const char *obj_id,
                gboolean verify_id, gboolean *io_error, VerifyKind kind)
{
    g_return_val_if_fail(obj_id != NULL, FALSE);
    if (is_empty_id(obj_id))
        return TRUE;
    GBuf data;
    int len = 0;
    if (!read_object(mgr, repo_id, version, obj_id, data, len)) {
        if (kind == VerifyKind::Dir)
            nimb_warning("[fs mgr] Failed to read dir %s:%s.\n", repo_id, obj_id);
        else if (kind == VerifyKind::File)
            nimb_warning("[fs mgr] Failed to read file %s:%s.\n", repo_id, obj_id);
        else
            nimb_warning("[fs mgr] Failed to read object %s:%s.\n", repo_id, obj_id);
        if (io_error)
            *io_error = TRUE;
        return FALSE;
    }
    return verify_data(version, obj_id, data.get(), len, verify_id, kind);
}

} // namespace

// For bytes already in memory, before or without storing them; the id is always checked, so the
// result is TRUE only when the data belongs to `obj_id`.
gboolean nimb_fs_object_data_is_valid(int version, const char *obj_id, const uint8_t *data, int len)
{
    g_return_val_if_fail(obj_id && data, FALSE);
    return verify_data(version, obj_id, data, len, TRUE, VerifyKind::Any);
}

// Makes the same check and in addition returns the file object, so the caller can go on to its
// blocks without parsing again. TRUE with `*file` left NULL means the data matches its id but gave
// no file object, as for a directory. The caller drops the reference.
gboolean nimb_fs_object_data_check(int version, const char *obj_id, const uint8_t *data, int len,
                                   NimbFile **file)
{
    g_return_val_if_fail(obj_id && data && file, FALSE);
    *file = NULL;
    if (!is_json_version(version)) {
        if (!verify_data(version, obj_id, data, len, TRUE, VerifyKind::Any))
            return FALSE;
        // The type word is certain to be there, since verify_data has already refused anything
        // shorter than 4 bytes.
        if (nimb_get_be32(data) == NIMB_METADATA_TYPE_FILE)
            *file = nimbrel_from_v0_data(obj_id, data, len);
        return TRUE;
    }
    /* One decompression serves the id check and the parse. */
    GBuf text;
    int text_len = 0;
    if (!verify_json_object(obj_id, data, len, &text, &text_len))
        return FALSE;
    /* Only a file object names its blocks: a folder is not parsed here. */
    static const char key[] = "\"block_ids\"";
    // The key is searched with its quotes, 11 characters without the closing NUL that sizeof
    // counts. This spares large directories a full JSON parse.
    if (!memmem(text.get(), (size_t) text_len, key, sizeof(key) - 1))
        return TRUE;
    JsonRef obj(json_loadb((const char *) text.get(), (size_t) text_len, 0, NULL));
    // The search can also hit a directory, for instance one with an entry named block_ids, so the
    // type member has the last word.
    if (obj && json_object_get_int_member(obj.get(), "type") == NIMB_METADATA_TYPE_FILE)
        *file = nimbrel_from_json_object(obj_id, obj.get());
    return TRUE;
}

gboolean nimb_fs_manager_verify_object(NimbFsManager *mgr, const char *repo_id, int version,
                                       const char *obj_id, gboolean verify_id, gboolean *io_error)
{
    return verify(mgr, repo_id, version, obj_id, verify_id, io_error, VerifyKind::Any);
}

gboolean nimb_fs_manager_verify_nimbdir(NimbFsManager *mgr, const char *repo_id, int version,
                                        const char *dir_id, gboolean verify_id, gboolean *io_error)
{
    // For version 0 a file object under this id is refused, which the generic check above would
    // accept.
    return verify(mgr, repo_id, version, dir_id, verify_id, io_error, VerifyKind::Dir);
}

gboolean nimb_fs_manager_verify_nimbrel(NimbFsManager *mgr, const char *repo_id, int version,
                                        const char *file_id, gboolean verify_id, gboolean *io_error)
{
    return verify(mgr, repo_id, version, file_id, verify_id, io_error, VerifyKind::File);
}
