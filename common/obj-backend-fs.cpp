/* Filesystem back end of the object store: one file per object under
 * {data}/{store} (library version 0, shared by all such libraries) or
 * {data}/storage/{store}/{library} (version 1), sharded by the id's first two
 * digits. Objects are written without a flush (into an unnamed file linked
 * under its name where the file system allows, else "<final>.XXXXXX" renamed
 * into place): the commit that wrote them makes them durable at once. A
 * write that asks for a flush goes through a flushed "<final>.XXXXXX". */
#include "obj-store.h"

#include "log.h"
#include "sharded-dir.h"
#include "utils.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

namespace
{

// Both paths are set in obj_backend_fs_new and only read afterwards, so the functions below share
// them without a lock.
struct FsPriv {
    std::string v0_dir;
    std::string v1_dir;
};

FsPriv *priv_of(ObjBackend *bend)
{
    return static_cast<FsPriv *>(bend->priv);
}

bool obj_path(ObjBackend *bend, const char *repo_id, int version, const char *obj_id, char *path)
{
    FsPriv *priv = priv_of(bend);
    // A version 1 path needs a library id, so NULL fails here. In version 0 the id is ignored and
    // may be NULL.
    if (version > 0)
        return repo_id && sharded_path(path, NIMB_PATH_MAX, priv->v1_dir.c_str(), repo_id, obj_id);
    return sharded_path(path, NIMB_PATH_MAX, priv->v0_dir.c_str(), NULL, obj_id);
}

int fs_read(ObjBackend *bend, const char *repo_id, int version, const char *obj_id, void **data,
            int *len)
{
    char path[NIMB_PATH_MAX];
    if (!obj_path(bend, repo_id, version, obj_id, path))
        return -1;

    gchar *content = NULL;
    gsize size = 0;
    GError *error = NULL;
    // A missing object is logged at debug level only, and `data` and `len` are left unset. On
    // success the buffer comes from GLib, so it is released with g_free().
    if (!g_file_get_contents(path, &content, &size, &error)) {
        nimbrel_debug(NIMBREL_DEBUG_OTHER, "[obj backend] Failed to read object %s: %s.\n", obj_id,
                      error->message);
        g_clear_error(&error);
        return -1;
    }
    // The length is returned as an int; a larger file would wrap to a wrong or negative size.
    if (size > (gsize) G_MAXINT) {
        nimbrel_debug(NIMBREL_DEBUG_OTHER, "[obj backend] Failed to read object %s: %s.\n", obj_id,
                      "object too large");
        g_free(content);
        return -1;
    }
    *data = content;
    *len = (int) size;
    return 0;
}

/* The platform's strongest flush, where it has one. */
int flush_fd(int fd)
{
#ifdef F_FULLFSYNC
    // On macOS fsync() may leave data in the drive's own cache; this call asks the drive to write
    // that out too.
    return fcntl(fd, F_FULLFSYNC);
#else
    return fsync(fd);
#endif
}

/* A write that must be durable on its own: flushed before the rename, so
 * that a power cut leaves the old object or the whole new one. */
int write_flushed(const char *path, const void *data, int len)
{
    // The temporary file sits beside the final one, so the rename stays within one file system.
    // mkostemp() writes the chosen name into the string, which is why it gets a writable pointer.
    std::string tmpl = std::string(path) + ".XXXXXX";
    int fd = mkostemp(&tmpl[0], O_CLOEXEC);
    if (fd < 0) {
        nimb_warning("[obj backend] Failed to open tmp file %s: %s.\n", tmpl.c_str(),
                     strerror(errno));
        return -1;
    }
    const char *tmp_path = tmpl.c_str();

    bool ok = false;
    if (writen(fd, data, len) < 0) {
        nimb_warning("[obj backend] Failed to write obj %s: %s.\n", tmp_path, strerror(errno));
    } else if (flush_fd(fd) < 0) {
        nimb_warning("Failed to fsync: %s.\n", strerror(errno));
    } else {
        ok = true;
    }
    // close() comes first in the condition so that it runs even after a failed write. Its own
    // error is reported only if nothing failed earlier.
    if (close(fd) < 0 && ok) {
        nimb_warning("[obj backend Failed close obj %s: %s.\n", tmp_path, strerror(errno));
        ok = false;
    }
    if (ok && nimb_util_rename(tmp_path, path) < 0) {
        nimb_warning("Failed to rename from %s to %s: %s.\n", tmp_path, path, strerror(errno));
        ok = false;
    }
    // Each failure after the file was created ends here, so no partial temporary file is left
    // beside the objects.
    if (!ok) {
        nimb_util_unlink(tmp_path);
        return -1;
    }
    return 0;
}

int fs_write(ObjBackend *bend, const char *repo_id, int version, const char *obj_id, void *data,
             int len, gboolean need_sync)
{
    char path[NIMB_PATH_MAX];
    char parent[NIMB_PATH_MAX];
    // An empty object is allowed, even with NULL data; a negative length is not.
    if (len < 0 || (len > 0 && !data) || !obj_path(bend, repo_id, version, obj_id, path)) {
        nimb_warning("[obj backend] Failed to write obj %s:%s.\n", repo_id, obj_id);
        return -1;
    }
    int rc;
    if (need_sync) {
        if (!sharded_make_parent(path, parent, sizeof(parent))) {
            nimb_warning("Failed to create object parent path %s: %s.\n", parent, strerror(errno));
            nimb_warning("[obj backend] Failed to create path for obj %s:%s.\n", repo_id, obj_id);
            return -1;
        }
        rc = write_flushed(path, data, len);
    } else {
        rc = sharded_store_file(path, data, (size_t) len, NULL, false, "obj backend");
    }
    if (rc < 0) {
        nimb_warning("[obj backend] Failed to write obj %s:%s.\n", repo_id, obj_id);
        return -1;
    }
    return 0;
}

gboolean fs_exists(ObjBackend *bend, const char *repo_id, int version, const char *obj_id)
{
    char path[NIMB_PATH_MAX];
    struct stat st;
    if (!obj_path(bend, repo_id, version, obj_id, path))
        return FALSE;
    // Any stat failure, not just a missing file, counts as absent.
    return nimb_stat(path, &st) == 0;
}

void fs_delete(ObjBackend *bend, const char *repo_id, int version, const char *obj_id)
{
    char path[NIMB_PATH_MAX];
    // The result of the unlink is dropped, so a caller does not learn whether an object was there.
    if (obj_path(bend, repo_id, version, obj_id, path))
        nimb_util_unlink(path);
}

int fs_foreach_obj(ObjBackend *bend, const char *repo_id, int version, NimbObjFunc process,
                   void *user_data)
{
    FsPriv *priv = priv_of(bend);
    std::string folder;
    if (version > 0) {
        /* The library id becomes a folder name: only a real id may. */
        if (!is_uuid_valid(repo_id))
            return 0;
        folder = priv->v1_dir + "/" + repo_id;
    } else {
        folder = priv->v0_dir;
    }
    // In version 0 this walks the folder shared by all such libraries: `process` also sees objects
    // written for other libraries, each reported with the `repo_id` passed in.
    sharded_walk(folder.c_str(), "object",
                 [&](const char *id) -> bool { return process(repo_id, version, id, user_data); });
    return 0;
}

int fs_copy(ObjBackend *bend, const char *src_repo_id, int src_version, const char *dst_repo_id,
            int dst_version, const char *obj_id)
{
    char src_path[NIMB_PATH_MAX];
    char dst_path[NIMB_PATH_MAX];
    char parent[NIMB_PATH_MAX];

    /* Ids become path components; anything else could point outside the store. */
    if ((src_version > 0 && !is_uuid_valid(src_repo_id)) ||
        (dst_version > 0 && !is_uuid_valid(dst_repo_id)) || !is_object_id_valid(obj_id) ||
        !obj_path(bend, src_repo_id, src_version, obj_id, src_path) ||
        !obj_path(bend, dst_repo_id, dst_version, obj_id, dst_path)) {
        nimb_warning("[obj backend] Invalid ids for copying obj %s.\n", obj_id ? obj_id : "(null)");
        return -1;
    }
    // An object already at the destination counts as copied. Between two version 0 libraries both
    // paths are the same, so an existing object ends here with nothing to link.
    if (nimb_util_exists(dst_path))
        return 0;
    if (!sharded_make_parent(dst_path, parent, sizeof(parent))) {
        nimb_warning("Failed to create dst path %s for obj %s.\n", dst_path, obj_id);
        return -1;
    }
    // No earlier step looks at the source, so if it is missing, the destination's parent folder
    // has already been made by now.
    return sharded_link(src_path, dst_path);
}

int fs_remove_store(ObjBackend *bend, const char *store_id)
{
    // Only the version 1 tree is handled. Version 0 paths carry no library id, so one library's
    // objects could not be told from another's.
    return sharded_remove_store(priv_of(bend)->v1_dir.c_str(), store_id, "obj");
}

} // namespace

static void fs_destroy(ObjBackend *bend)
{
    // FsPriv was made with new and holds strings, so it needs delete; the ObjBackend came from
    // g_new0 and needs g_free. `priv` goes first because it is reached through `bend`.
    delete static_cast<FsPriv *>(bend->priv);
    g_free(bend);
}

ObjBackend *obj_backend_fs_new(const char *obj_dir, const char *obj_type)
{
    g_return_val_if_fail(obj_dir != NULL && obj_type != NULL, NULL);

    auto *priv = new FsPriv();
    // With "/d" and "commits" this gives "/d/commits" and, on the next line, "/d/storage/commits".
    // The arguments are copied into the strings and need not outlive the call.
    priv->v0_dir = std::string(obj_dir) + "/" + obj_type;
    priv->v1_dir = std::string(obj_dir) + "/storage/" + obj_type;
    // Both folders are created up front, whichever version is used later. If the second fails, the
    // first stays on disk.
    for (const std::string *dir : {&priv->v0_dir, &priv->v1_dir}) {
        if (checkdir_with_mkdir(dir->c_str()) < 0) {
            nimb_warning("[Obj Backend] Objects dir %s does not exist and is unable to create\n",
                         dir->c_str());
            delete priv;
            return NULL;
        }
    }

    // Allocated only once both folders exist, so the failure path above has just `priv` to
    // release.
    ObjBackend *bend = g_new0(ObjBackend, 1);
    bend->read = fs_read;
    bend->write = fs_write;
    bend->exists = fs_exists;
    bend->delete_obj = fs_delete;
    bend->foreach_obj = fs_foreach_obj;
    bend->copy = fs_copy;
    bend->remove_store = fs_remove_store;
    bend->destroy = fs_destroy;
    bend->priv = priv;
    return bend;
}
