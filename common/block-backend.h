/* Block back ends: a table of operations followed by private data, and the
 * handle and metadata records they hand out. Handles and metadata are owned
 * by the caller (block_handle_free / g_free). A handle is used by one thread
 * at a time; the back end itself takes no locks. */
#ifndef NIMB_BLOCK_BACKEND_H
#define NIMB_BLOCK_BACKEND_H

#include <glib.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    BLOCK_READ = 0,
    BLOCK_WRITE = 1,
};

typedef struct _BlockHandle BlockHandle;

struct _BlockHandle {
    char *repo_id; /* copy; NULL when none was given */
    int version;
    char block_id[41];
    int fd;
    int rw_type;
    char *tmp_file; /* BLOCK_WRITE only, until the commit moves it */
};

typedef struct _BlockMetadata BlockMetadata;

struct _BlockMetadata {
    char id[41];
    uint32_t size; /* low 32 bits of the file size */
};

/* Called for every block of a walk; FALSE stops the walk. */
typedef gboolean (*NimbBlockFunc)(const char *repo_id, int version, const char *block_id,
                                  void *user_data);

typedef struct _BlockBackend BlockBackend;

struct _BlockBackend {
    BlockHandle *(*open_block)(BlockBackend *bend, const char *repo_id, int version,
                               const char *block_id, int rw_type);
    int (*read_block)(BlockBackend *bend, BlockHandle *handle, void *buf, int len);
    int (*write_block)(BlockBackend *bend, BlockHandle *handle, const void *buf, int len);
    int (*commit_block)(BlockBackend *bend, BlockHandle *handle);
    int (*close_block)(BlockBackend *bend, BlockHandle *handle);
    gboolean (*block_exists)(BlockBackend *bend, const char *repo_id, int version,
                             const char *block_id);
    int (*remove_block)(BlockBackend *bend, const char *repo_id, int version, const char *block_id);
    BlockMetadata *(*stat_block)(BlockBackend *bend, const char *repo_id, int version,
                                 const char *block_id);
    BlockMetadata *(*stat_block_by_handle)(BlockBackend *bend, BlockHandle *handle);
    void (*block_handle_free)(BlockBackend *bend, BlockHandle *handle);
    int (*foreach_block)(BlockBackend *bend, const char *repo_id, int version,
                         NimbBlockFunc process, void *user_data);
    int (*copy)(BlockBackend *bend, const char *src_repo_id, int src_version,
                const char *dst_repo_id, int dst_version, const char *block_id);
    int (*remove_store)(BlockBackend *bend, const char *store_id);
    gint64 (*rewind_block)(BlockBackend *bend, BlockHandle *handle);
    /* Optional: a whole block stored under its id in one step (see
     * nimb_block_manager_store_block). */
    int (*store_block)(BlockBackend *bend, const char *repo_id, int version, const char *block_id,
                       const void *buf, int len);
    /* Optional: frees the back end and its private data. */
    void (*destroy)(BlockBackend *bend);

    void *priv;
};

/* Filesystem back end: blocks under `block_dir`, blocks being written under
 * `tmp_dir`; creates both. NULL after logging when either cannot be made. */
BlockBackend *block_backend_fs_new(const char *block_dir, const char *tmp_dir);

/* The back end named in the key file's group "block_backend" ("name",
 * "block_dir", "tmp_dir"); only "filesystem" is known. NULL after logging. */
BlockBackend *load_block_backend(GKeyFile *config);

#ifdef __cplusplus
}
#endif

#endif
