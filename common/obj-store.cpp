/* Object store front: checks identifiers, then hands over to the back end.
 * See obj-store.h. */
#include "obj-store.h"

#include "log.h"
#include "store-env.h"
#include "utils.h"

#include <string.h>

// Gate for the calls that name a single object: read, write, exists and delete. Both ids must pass
// before the back end sees them, since they end up in file paths. Each caller turns a refusal into
// its own failure value.
static bool ids_valid(const char *repo_id, const char *obj_id)
{
    return is_uuid_valid(repo_id) && is_object_id_valid(obj_id);
}

// The returned store owns its back end, and nimb_obj_store_free releases the two together. A NULL
// session or type is a caller error and gives NULL as well.
NimbObjStore *nimb_obj_store_new(struct _NimbrelSession *nimb, const char *obj_type)
{
    g_return_val_if_fail(nimb != NULL && obj_type != NULL, NULL);

    const char *data_dir = nimb_store_env()->data_dir(nimb);
    // A missing data folder skips the back end's constructor, so both failures end in the one
    // warning and NULL below.
    ObjBackend *bend = data_dir ? obj_backend_fs_new(data_dir, obj_type) : NULL;
    if (!bend) {
        nimb_warning("[Object store] Failed to load backend.\n");
        return NULL;
    }
    // g_new0 aborts the process when memory runs out, so the back end made above cannot leak here.
    NimbObjStore *store = g_new0(NimbObjStore, 1);
    store->bend = bend;
    return store;
}

void nimb_obj_store_free(NimbObjStore *obj_store)
{
    if (!obj_store)
        return;
    // The operation table may leave `destroy` NULL. The back end has to go before the store, which
    // holds the pointer to it.
    if (obj_store->bend && obj_store->bend->destroy)
        obj_store->bend->destroy(obj_store->bend);
    g_free(obj_store);
}

// A store is ready for use once nimb_obj_store_new returns it; the arguments here are ignored.
int nimb_obj_store_init(NimbObjStore *obj_store, gboolean enable_async,
                        struct _CEventManager *ev_mgr)
{
    return 0;
}

int nimb_obj_store_read_obj(NimbObjStore *obj_store, const char *repo_id, int version,
                            const char *obj_id, void **data, int *len)
{
    // Refused ids leave `*data` and `*len` unwritten, so look at them only after a 0.
    if (!ids_valid(repo_id, obj_id))
        return -1;
    ObjBackend *bend = obj_store->bend;
    return bend->read(bend, repo_id, version, obj_id, data, len);
}

int nimb_obj_store_write_obj(NimbObjStore *obj_store, const char *repo_id, int version,
                             const char *obj_id, void *data, int len, gboolean need_sync)
{
    if (!ids_valid(repo_id, obj_id))
        return -1;
    ObjBackend *bend = obj_store->bend;
    return bend->write(bend, repo_id, version, obj_id, data, len, need_sync);
}

gboolean nimb_obj_store_obj_exists(NimbObjStore *obj_store, const char *repo_id, int version,
                                   const char *obj_id)
{
    // FALSE covers malformed ids too: a caller cannot tell them from an absent object.
    if (!ids_valid(repo_id, obj_id))
        return FALSE;
    ObjBackend *bend = obj_store->bend;
    return bend->exists(bend, repo_id, version, obj_id);
}

void nimb_obj_store_delete_obj(NimbObjStore *obj_store, const char *repo_id, int version,
                               const char *obj_id)
{
    if (!ids_valid(repo_id, obj_id))
        return;
    ObjBackend *bend = obj_store->bend;
    bend->delete_obj(bend, repo_id, version, obj_id);
}

// Also returns 0 when `process` ends the walk early; a caller that needs to know must record it in
// `user_data`.
int nimb_obj_store_foreach_obj(NimbObjStore *obj_store, const char *repo_id, int version,
                               NimbObjFunc process, void *user_data)
{
    ObjBackend *bend = obj_store->bend;
    bend->foreach_obj(bend, repo_id, version, process, user_data);
    return 0;
}

int nimb_obj_store_copy_obj(NimbObjStore *obj_store, const char *src_repo_id, int src_version,
                            const char *dst_repo_id, int dst_version, const char *objid)
{
    // strcmp cannot take NULL, hence the first test. A match returns before the back end is
    // called, so the source library needs no file for that id.
    if (objid && strcmp(objid, EMPTY_SHA1) == 0)
        return 0;
    ObjBackend *bend = obj_store->bend;
    return bend->copy(bend, src_repo_id, src_version, dst_repo_id, dst_version, objid);
}

int nimb_obj_store_remove_store(NimbObjStore *obj_store, const char *store_id)
{
    ObjBackend *bend = obj_store->bend;
    return bend->remove_store(bend, store_id);
}
