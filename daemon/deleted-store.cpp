/* The deleted store. See deleted-store.h.
 *
 * DESIGN: one joinable thread makes a pass over the three folders every 60 s
 * and rests 5 s after every 1,001 deleted files, so that a large store does
 * not keep the disk busy. Its sleeps and rests wait on a condition variable
 * that the stop signals, and a stop ends a pass at its next rest, so a stop
 * never waits for more than 1,001 file removals. */
#include "deleted-store.h"

#include "log.h"
#include "owned.h"
#include "utils.h"

#include <errno.h>
#include <string.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

struct DeletedStoreCleanup {
    std::mutex mutex;
    std::condition_variable wake; /* signalled when stopping is set */
    bool stopping = false;
    std::string deleted_store;
    pthread_t thread{};
};

namespace
{

std::string build_path(const char *a, const char *b)
{
    GStr p(g_build_filename(a, b, NULL));
    return p.get();
}

/* Removes one file of a moved store; false when it could not be removed. */
bool remove_store_file(const std::string &path)
{
    if (nimb_util_unlink(path.c_str()) < 0) {
        nimb_warning("Failed to remove %s: %s.\n", path.c_str(), strerror(errno));
        return false;
    }
    return true;
}

/* A clean-up rest: waits `seconds` or until the clean-up stops. FALSE once it
 * is stopping. */
gboolean rest(int seconds, void *vdata)
{
    auto *threads = static_cast<DeletedStoreCleanup *>(vdata);
    std::unique_lock<std::mutex> lock(threads->mutex);
    threads->wake.wait_for(lock, std::chrono::seconds(seconds),
                           [threads] { return threads->stopping; });
    return !threads->stopping;
}

bool stopping(DeletedStoreCleanup *threads)
{
    std::lock_guard<std::mutex> lock(threads->mutex);
    return threads->stopping;
}

void *cleanup_deleted_stores(void *vdata)
{
    auto *threads = static_cast<DeletedStoreCleanup *>(vdata);
    do {
        for (const char *type : {"commits", "fs", "blocks"}) {
            if (stopping(threads))
                return NULL;
            cleanup_deleted_stores_by_type(threads->deleted_store.c_str(), type, rest, threads);
        }
    } while (rest(60, threads));
    return NULL;
}

} // namespace

DeletedStoreCleanup *deleted_store_cleanup_start(const char *deleted_store)
{
    auto *cleanup = new DeletedStoreCleanup;
    cleanup->deleted_store = deleted_store;
    int rc =
        nimb_start_named_thread(&cleanup->thread, "nimb-store-gc", cleanup_deleted_stores, cleanup);
    if (rc != 0) {
        g_warning("%s(%d): Failed to start cleanup thread: %s\n", NIMB_FILE, __LINE__,
                  strerror(rc));
        delete cleanup;
        return NULL;
    }
    return cleanup;
}

void deleted_store_cleanup_stop(DeletedStoreCleanup *cleanup)
{
    if (!cleanup)
        return;
    {
        std::lock_guard<std::mutex> lock(cleanup->mutex);
        cleanup->stopping = true;
    }
    cleanup->wake.notify_all();
    pthread_join(cleanup->thread, NULL);
    delete cleanup;
}

guint64 cleanup_deleted_stores_by_type(const char *deleted_store, const char *type,
                                       gboolean (*pause)(int seconds, void *data), void *data)
{
    std::string top = build_path(deleted_store, type);
    GError *error = NULL;
    GDir *dir = g_dir_open(top.c_str(), 0, &error);
    if (!dir) {
        nimb_warning("Failed to open store dir %s: %s.\n", top.c_str(), error->message);
        g_clear_error(&error);
        return 0;
    }

    guint64 deleted = 0;
    int count = 0;
    bool stop = false;
    const char *store_name;
    while (!stop && (store_name = g_dir_read_name(dir)) != NULL) {
        std::string store = build_path(top.c_str(), store_name);
        GDir *store_dir = g_dir_open(store.c_str(), 0, NULL);
        if (!store_dir)
            continue; /* not a folder */
        nimb_message("Removing store %s\n", store.c_str());

        bool complete = true;
        const char *sub_name;
        while (!stop && (sub_name = g_dir_read_name(store_dir)) != NULL) {
            std::string sub = build_path(store.c_str(), sub_name);
            GDir *obj_dir = g_dir_open(sub.c_str(), 0, NULL);
            if (!obj_dir) {
                nimb_warning("Failed to open obj dir %s.\n", sub.c_str());
                complete = false;
                break;
            }
            const char *obj_name;
            while (!stop && (obj_name = g_dir_read_name(obj_dir)) != NULL) {
                if (!remove_store_file(build_path(sub.c_str(), obj_name)))
                    continue;
                ++deleted;
                /* Rest after every 1,001 files so that a large store does not
                 * keep the disk busy for the whole pass. */
                if (count == 1000) {
                    if (pause && !pause(5, data))
                        stop = true; /* what is left waits for the next pass */
                    count = 0;
                } else {
                    ++count;
                }
            }
            g_dir_close(obj_dir);
            if (!stop)
                nimb_util_rmdir(sub.c_str());
        }
        g_dir_close(store_dir);
        if (complete && !stop)
            nimb_util_rmdir(store.c_str());
    }
    g_dir_close(dir);
    return deleted;
}
