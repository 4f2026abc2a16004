/* File and directory objects of both formats as the store holds them
 * (version 1 compressed): decoding through the fs manager and the generic
 * decoder, verification, and the round trip of what decodes through the
 * writers. The first byte picks the library version (bit 0) and, for version
 * 1, whether the target compresses the rest (bit 1). */
#include "fuzz-support.h"

#include "owned.h"
#include "utils.h"

#include <jansson.h>
#include <string.h>
#include <sys/stat.h>

#include <string>

namespace
{

void check_same_entries(NimbDir *a, NimbDir *b)
{
    GList *p = a->entries, *q = b->entries;
    for (; p && q; p = p->next, q = q->next) {
        auto *x = static_cast<NimbDirEntry *>(p->data);
        auto *y = static_cast<NimbDirEntry *>(q->data);
        FUZZ_CHECK(strcmp(x->name, y->name) == 0 && strcmp(x->id, y->id) == 0);
        FUZZ_CHECK(x->mode == y->mode && x->mtime == y->mtime && x->size == y->size);
        FUZZ_CHECK(g_strcmp0(x->modifier, y->modifier) == 0);
    }
    FUZZ_CHECK(!p && !q);
}

/* The sorted-keys dump of the JSON library for these entries, or "" when it
 * refuses one: what the folder writer must give byte for byte. */
std::string library_dump(GList *entries, int version)
{
    json_t *obj = json_object(), *array = json_array();
    json_object_set_new(obj, "dirents", array);
    bool ok = true;
    for (GList *p = entries; p && ok; p = p->next) {
        auto *d = static_cast<NimbDirEntry *>(p->data);
        json_t *e = json_object();
        json_array_append_new(array, e);
        json_t *id = json_string(d->id), *name = json_string(d->name);
        ok = id && name;
        json_object_set_new(e, "id", id ? id : json_null());
        json_object_set_new(e, "name", name ? name : json_null());
        json_object_set_new(e, "mode", json_integer(d->mode));
        json_object_set_new(e, "mtime", json_integer(d->mtime));
        if (S_ISREG(d->mode)) {
            json_t *modifier = d->modifier ? json_string(d->modifier) : nullptr;
            ok = ok && modifier;
            json_object_set_new(e, "modifier", modifier ? modifier : json_null());
            json_object_set_new(e, "size", json_integer(d->size));
        }
    }
    json_object_set_new(obj, "type", json_integer(NIMB_METADATA_TYPE_DIR));
    json_object_set_new(obj, "version", json_integer(version));
    char *text = ok ? json_dumps(obj, JSON_SORT_KEYS) : nullptr;
    json_decref(obj);
    std::string out = text ? text : "";
    free(text);
    return out;
}

/* A loaded directory, written again by nimb_dir_new, decodes to the same
 * entries (when the writer accepts them), and its text is the JSON
 * library's dump. */
void round_trip_dir(NimbDir *dir, int version)
{
    GList *copy = nullptr;
    for (GList *p = dir->entries; p; p = p->next)
        copy = g_list_prepend(copy, nimb_dirent_dup(static_cast<NimbDirEntry *>(p->data)));
    copy = g_list_reverse(copy);
    std::string expected = version > 0 ? library_dump(copy, dir->version) : "";
    NimbDir *built = nimb_dir_new(nullptr, copy, dir->version);
    FUZZ_CHECK(version == 0 || (built != nullptr) == !expected.empty());
    if (!built || !built->ondisk) {
        nimb_dir_free(built);
        return;
    }
    if (version > 0) {
        guint8 *text = nullptr;
        int len = 0;
        FUZZ_CHECK(nimb_decompress((guint8 *) built->ondisk, built->ondisk_size, &text, &len) == 0);
        FUZZ_CHECK(std::string((const char *) text, len) == expected);
        g_free(text);
    }
    NimbFSObject *obj = nimb_fs_object_from_data(built->dir_id, (const uint8_t *) built->ondisk,
                                                 built->ondisk_size, version > 0);
    FUZZ_CHECK(obj && obj->type == NIMB_METADATA_TYPE_DIR);
    auto *back = reinterpret_cast<NimbDir *>(obj);
    /* Names cut on reading are written cut: the entries match as read. */
    check_same_entries(dir, back);
    nimb_fs_object_free(obj);
    nimb_dir_free(built);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    NimbrelSession *s = fuzz::session();
    if (size < 1)
        return 0;
    const int version = data[0] & 1;
    const uint8_t *body = data + 1;
    int len = (int) (size - 1);
    GBuf compressed;
    if (version == 1 && (data[0] & 2)) {
        /* Compressed here, so that changes reach the JSON reader instead of
         * breaking the zlib stream. */
        guint8 *out = nullptr;
        int out_len = 0;
        if (nimb_compress((guint8 *) body, len, &out, &out_len) < 0)
            return 0;
        compressed.reset(out);
        body = out;
        len = out_len;
    }
    const char *id = "00112233445566778899aabbccddeeff00112233";
    NimbFsManager *mgr = s->fs_mgr;

    int type = nimb_metadata_type_from_data(id, body, len, version > 0);
    NimbFSObject *obj = nimb_fs_object_from_data(id, body, len, version > 0);
    FUZZ_CHECK(!obj || obj->type == type);

    if (nimb_obj_store_write_obj(mgr->obj_store, fuzz::REPO, version, id, (void *) body, len,
                                 FALSE) < 0) {
        nimb_fs_object_free(obj);
        return 0;
    }
    /* The folder reader of the store, which reads the usual layout without a
     * JSON tree, reads exactly what the general decoder reads. */
    NimbDir *plain = nimb_fs_manager_get_nimbdir(mgr, fuzz::REPO, version, id);
    bool is_dir = obj && obj->type == NIMB_METADATA_TYPE_DIR;
    FUZZ_CHECK(is_dir == (plain != nullptr));
    if (is_dir && plain)
        check_same_entries(reinterpret_cast<NimbDir *>(obj), plain);
    nimb_dir_free(plain);
    nimb_fs_object_free(obj);
    gboolean io_error = FALSE;
    nimb_fs_manager_verify_object(mgr, fuzz::REPO, version, id, TRUE, &io_error);
    FUZZ_CHECK(!io_error);

    if (NimbDir *dir = nimb_fs_manager_get_nimbdir_sorted(mgr, fuzz::REPO, version, id)) {
        round_trip_dir(dir, version);
        nimb_dir_free(dir);
    }
    if (NimbFile *file = nimb_fs_manager_get_nimbrel(mgr, fuzz::REPO, version, id)) {
        /* Written again under its own id and read back: same size and blocks. */
        NimbFile *copy = nimbrel_new(file->version, file->file_id, file->file_size, file->n_blocks,
                                     file->blk_sha1s);
        if (nimbrel_save(mgr, fuzz::REPO, version, copy) == 0) {
            NimbFile *back = nimb_fs_manager_get_nimbrel(mgr, fuzz::REPO, version, copy->file_id);
            FUZZ_CHECK(back && back->file_size == file->file_size &&
                       back->n_blocks == file->n_blocks);
            for (guint32 i = 0; i < file->n_blocks; i++)
                FUZZ_CHECK(strcmp(back->blk_sha1s[i], file->blk_sha1s[i]) == 0);
            nimbrel_unref(back);
            nimb_fs_manager_delete_object(mgr, fuzz::REPO, version, copy->file_id);
        }
        nimbrel_unref(copy);
        nimbrel_unref(file);
    }
    nimb_fs_manager_delete_object(mgr, fuzz::REPO, version, id);
    return 0;
}
