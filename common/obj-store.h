/* Object store: content-addressed commits and file/directory objects of the
 * libraries, one store per kind ("commits", "fs"), over a back end reached
 * through a table of operations. Read data is newly allocated (g_free).
 * Thread-safe without locks: every write is a temporary file renamed in place.
 *
 * Layout: version 0 is {data}/{commits|fs}/xx/rest, version 1 is
 * {data}/storage/{commits|fs}/{repo}/xx/rest; files are written as
 * sharded-dir.h says. Library and object ids name files only after
 * is_uuid_valid / is_object_id_valid, checked at every entry that names a file. */
#ifndef NIMB_OBJ_STORE_H
#define NIMB_OBJ_STORE_H

#include <glib.h>

struct _NimbrelSession;
struct _CEventManager;

#ifdef __cplusplus
extern "C" {
#endif

/* Called for every object of a walk; FALSE stops the walk. */
typedef gboolean (*NimbObjFunc)(const char *repo_id, int version, const char *obj_id,
                                void *user_data);

typedef struct _ObjBackend ObjBackend;

/* A back end: its operations, then its private data. `delete_obj` is the
 * delete operation (`delete` is a reserved word of C++). */
struct _ObjBackend {
    int (*read)(ObjBackend *bend, const char *repo_id, int version, const char *obj_id, void **data,
                int *len);
    int (*write)(ObjBackend *bend, const char *repo_id, int version, const char *obj_id, void *data,
                 int len, gboolean need_sync);
    gboolean (*exists)(ObjBackend *bend, const char *repo_id, int version, const char *obj_id);
    void (*delete_obj)(ObjBackend *bend, const char *repo_id, int version, const char *obj_id);
    int (*foreach_obj)(ObjBackend *bend, const char *repo_id, int version, NimbObjFunc process,
                       void *user_data);
    int (*copy)(ObjBackend *bend, const char *src_repo_id, int src_version, const char *dst_repo_id,
                int dst_version, const char *obj_id);
    int (*remove_store)(ObjBackend *bend, const char *store_id);
    /* Optional: frees the back end and its private data. */
    void (*destroy)(ObjBackend *bend);

    void *priv;
};

/* Filesystem back end over {obj_dir}/{obj_type} (version 0) and
 * {obj_dir}/storage/{obj_type} (version 1); creates both folders. NULL after
 * logging when either cannot be created. */
ObjBackend *obj_backend_fs_new(const char *obj_dir, const char *obj_type);

typedef struct _NimbObjStore NimbObjStore;

struct _NimbObjStore {
    ObjBackend *bend;
};

/* A store named `obj_type` over the session's data folder; NULL when its back
 * end cannot be created. Stores live as long as the process. */
NimbObjStore *nimb_obj_store_new(struct _NimbrelSession *nimb, const char *obj_type);

/* Frees the store and its back end (the daemon keeps its stores for life;
 * short-lived sessions of tools and tests give them back). NULL is ignored. */
void nimb_obj_store_free(NimbObjStore *obj_store);

/* Does nothing; kept for the managers' start-up order. Returns 0. */
int nimb_obj_store_init(NimbObjStore *obj_store, gboolean enable_async,
                        struct _CEventManager *ev_mgr);

/* 0 with `*data` (caller g_free()s) and `*len`; -1 for invalid ids, a missing
 * or unreadable object. */
int nimb_obj_store_read_obj(NimbObjStore *obj_store, const char *repo_id, int version,
                            const char *obj_id, void **data, int *len);

/* Stores the bytes under the id, replacing any earlier object. 0 or -1. */
int nimb_obj_store_write_obj(NimbObjStore *obj_store, const char *repo_id, int version,
                             const char *obj_id, void *data, int len, gboolean need_sync);

gboolean nimb_obj_store_obj_exists(NimbObjStore *obj_store, const char *repo_id, int version,
                                   const char *obj_id);

void nimb_obj_store_delete_obj(NimbObjStore *obj_store, const char *repo_id, int version,
                               const char *obj_id);

/* Calls `process` for every object of the library (version 0: of every
 * version-0 library). Returns 0. */
int nimb_obj_store_foreach_obj(NimbObjStore *obj_store, const char *repo_id, int version,
                               NimbObjFunc process, void *user_data);

/* Hard-links the object into the destination library; an existing
 * destination and the all-zero id are success. 0 or -1. */
int nimb_obj_store_copy_obj(NimbObjStore *obj_store, const char *src_repo_id, int src_version,
                            const char *dst_repo_id, int dst_version, const char *objid);

/* Removes the version-1 folder of one library. 0 or -1. */
int nimb_obj_store_remove_store(NimbObjStore *obj_store, const char *store_id);

#ifdef __cplusplus
}
#endif

#endif
