/* The deleted store ("deleted_store" in the data folder): the stores of
 * removed libraries wait there, one folder per kind ("commits", "fs",
 * "blocks"), until a background clean-up empties them. The repository
 * manager moves stores in and owns the clean-up thread, which it starts and
 * stops with itself. */
#ifndef NIMB_DELETED_STORE_H
#define NIMB_DELETED_STORE_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct DeletedStoreCleanup DeletedStoreCleanup;

/* One clean-up pass over the deleted store's folder of `type`: removes every
 * moved store in it. `pause(seconds, data)` is called whenever the pass rests
 * (after every 1,001 deleted files); the clean-up thread sleeps there, and a
 * FALSE return ends the pass at once (the thread is stopping).
 * Returns the number of files deleted. */
guint64 cleanup_deleted_stores_by_type(const char *deleted_store, const char *type,
                                       gboolean (*pause)(int seconds, void *data), void *data);

/* Starts the clean-up thread over the folder `deleted_store`: a pass every
 * 60 s. NULL, after a warning, when no thread could be made. */
DeletedStoreCleanup *deleted_store_cleanup_start(const char *deleted_store);
/* Stops the thread (a sleeping one at once, a pass at its next rest), joins
 * it and frees the handle. NULL is ignored. */
void deleted_store_cleanup_stop(DeletedStoreCleanup *cleanup);

#ifdef __cplusplus
}
#endif

#endif
