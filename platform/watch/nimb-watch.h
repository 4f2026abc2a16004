/* Folder-watch layer: one watcher instance reports changes in the folders
 * added to it, one folder per watch (not recursive), through a descriptor
 * the caller polls. The caller owns the instance (nimb_watch_close). One
 * thread uses an instance at a time; the table of operations is process-wide.
 *
 * What any implementation must provide:
 * - nimb_watch_add() watches one folder, never a file; a symbolic link as
 *   the last component is followed only when asked, so a walk never leaves
 *   its tree through one. Adding a folder already watched returns its
 *   existing id. Ids are non-negative integers, unique while the watch
 *   lives.
 * - Failures are mapped by one function to NIMB_WATCH_ERR_* results: the
 *   system's watch or memory limits give NIMB_WATCH_ERR_LIMIT, a folder that
 *   vanished or is not a folder NIMB_WATCH_ERR_GONE, anything else
 *   NIMB_WATCH_ERR_IO (errno is kept).
 * - Events of one read are delivered in the order the system produced them.
 *   Names are bytes as on disk (no Unicode conversion). The two halves of a
 *   move carry one cookie; a system that cannot pair them gives cookie 0.
 * - NIMB_WATCH_OVERFLOW (id -1, no name) says events were lost; the caller
 *   must rescan. NIMB_WATCH_GONE says a watch ended (its folder was removed
 *   or the watch was removed); the id may be reused afterwards.
 * - Interrupted calls are repeated; descriptors are close-on-exec and
 *   non-blocking. */
#ifndef NIMB_WATCH_H
#define NIMB_WATCH_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct NimbWatch NimbWatch;

enum {
    NIMB_WATCH_ERR_IO = -1,
    NIMB_WATCH_ERR_LIMIT = -2,
    NIMB_WATCH_ERR_GONE = -3,
};

/* Event flags; several may be set on one event. */
enum {
    NIMB_WATCH_CREATED = 1 << 0,    /* a name appeared in the folder */
    NIMB_WATCH_MODIFIED = 1 << 1,   /* content, metadata, or closed after writing */
    NIMB_WATCH_DELETED = 1 << 2,    /* a name was removed from the folder */
    NIMB_WATCH_MOVED_FROM = 1 << 3, /* a name left the folder by a move */
    NIMB_WATCH_MOVED_TO = 1 << 4,   /* a name entered the folder by a move */
    NIMB_WATCH_SELF_GONE = 1 << 5,  /* the watched folder itself was removed or moved */
    NIMB_WATCH_GONE = 1 << 6,       /* the watch ended */
    NIMB_WATCH_OVERFLOW = 1 << 7,   /* events were lost */
    NIMB_WATCH_IS_DIR = 1 << 8,     /* the named entry is a folder */
};

typedef struct NimbWatchEvent {
    int id;           /* watch id, -1 for an overflow */
    uint32_t flags;   /* NIMB_WATCH_* */
    uint32_t cookie;  /* pairs MOVED_FROM with MOVED_TO; 0 otherwise */
    const char *name; /* entry inside the folder; "" for the folder itself.
                       * Borrowed for the callback only. */
} NimbWatchEvent;

typedef void (*NimbWatchEventFunc)(const NimbWatchEvent *event, void *data);

/* A new watcher, or NULL with errno set. */
NimbWatch *nimb_watch_open(void);
/* Removes every watch and closes the descriptor. NULL is ignored. */
void nimb_watch_close(NimbWatch *watch);
/* The descriptor to poll for reading; owned by the watcher. */
int nimb_watch_fd(NimbWatch *watch);

/* Watches one folder; follow_link: a symbolic link as the last component
 * is followed (else it fails as NIMB_WATCH_ERR_GONE). The id (>= 0) or a
 * NIMB_WATCH_ERR_* result. */
int nimb_watch_add(NimbWatch *watch, const char *path, int follow_link);
/* Stops a watch; its NIMB_WATCH_GONE event follows. 0 or NIMB_WATCH_ERR_*. */
int nimb_watch_remove(NimbWatch *watch, int id);
/* Reads what is waiting without blocking and calls func for each event in
 * order. The number of events, 0 when none was waiting, or NIMB_WATCH_ERR_*. */
int nimb_watch_read(NimbWatch *watch, NimbWatchEventFunc func, void *data);

/* The operations as the layer makes them, so that a test can forward them and
 * inject a failure (a watch limit reached, events lost). */
typedef struct NimbWatchOps {
    int (*add)(NimbWatch *watch, const char *path, int follow_link);
    int (*remove)(NimbWatch *watch, int id);
    int (*read)(NimbWatch *watch, NimbWatchEventFunc func, void *data);
} NimbWatchOps;

/* The system's own operations; never NULL. */
const NimbWatchOps *nimb_watch_system_ops(void);
/* Makes the layer use `ops` (NULL: the system's own); the table must live
 * while it is in use. For tests, before any watcher is in use. */
void nimb_watch_set_ops(const NimbWatchOps *ops);

#ifdef __cplusplus
}
#endif

#endif
