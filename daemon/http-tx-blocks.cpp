/* Block transfer: the upload of the blocks a server lacks over three pooled
 * connections, the single block GET and the block map of the checkout, and
 * the byte counters and bandwidth limits the transfer callbacks apply.
 * Blocks are streamed from and to the block store, never loaded whole. */
#include "http-tx-mgr.h"

#include "block-mgr.h"
#include "log-macros.h"
#include "log.h"
#include "session-record.h"
#include "owned.h"
#include "sync-error.h"
#include "sync-mgr.h"

#include <curl/curl.h>
#include <jansson.h>
#include <string.h>
#include <unistd.h>

#include <memory>
#include <string>

// Moves blocks between the local block store and a server over HTTP. An upload gives each distinct
// block to a pool of worker threads; a worker borrows a connection, streams the block and hands
// its record back through a queue, where the calling thread counts it. A download streams into a
// block handle and commits the block once the body is complete. The callbacks of both count their
// bytes and hold their thread back while a bandwidth limit is exceeded. The task links the
// threads: a cancel or `all_stop` makes the callbacks abort, and `error` carries the cause.
#define BLOCK_TIMEOUT_SEC 300
#define LIMIT_SLEEP_USEC 100000

namespace
{

// With "block" as `what`, the path is repo/<repo_id>/block/<id>.
std::string block_url(HttpTxTask *task, const char *what, const char *id)
{
    return http_tx_server_url(task->host, task->use_fileserver_port,
                              std::string("repo/") + task->repo_id + "/" + what + "/" + id);
}

// A cancel ends the whole task. `all_stop` is set by multi_threaded_send_blocks() after a failed
// block, so the other workers give up although the task is not cancelled.
bool stopped(HttpTxTask *task)
{
    return task->state == HTTP_TASK_STATE_CANCELED || task->all_stop;
}

/* Sleeps in steps of 100 ms while a positive limit is exceeded; the
 * one-second rate tick of the sync manager resets the counter and releases
 * the sleepers. */
void apply_limit(HttpTxTask *task, gint *counter, const volatile gint64 *limit)
{
    // Limit, counter and stop flags are read again on each step, so lifting the limit or stopping
    // the task ends the wait within one sleep. At a limit of 1,000,000 a counter of 1,000,000
    // passes and 1,000,001 sleeps.
    while (*limit > 0 && g_atomic_int_get(counter) > *limit && !stopped(task))
        g_usleep(LIMIT_SLEEP_USEC);
}

/* Counts `n` bytes moved by the task and holds it back while the
 * direction's limit is exceeded. */
void count_bytes(HttpTxTask *task, gint n, bool upload)
{
    // Atomic because several upload workers add to the same task.
    g_atomic_int_add(&task->tx_bytes, n);
    NimbSyncManager *sm = task->manager->session->sync_mgr;
    if (!sm)
        return;
    gint *counter = upload ? &sm->sent_bytes : &sm->recv_bytes;
    // Added before the limit is tested, so the bytes just moved count too; a limit can be overshot
    // by what the running callbacks carry.
    g_atomic_int_add(counter, n);
    apply_limit(task, counter, upload ? &sm->upload_limit : &sm->download_limit);
}

// One worker fills the record in, and the calling thread reads it after taking it off the queue,
// whose locking orders the two, so the fields need no mutex. `block_id` holds 40 characters and
// the terminator; `block_size` stays 0 unless the block was sent.
struct BlockUploadTask {
    char block_id[41];
    int result;
    int block_size;
};

// Lives on the stack of multi_threaded_send_blocks(), which waits for its workers before it
// returns.
struct UploadShared {
    HttpTxTask *task;
    ConnectionPool *pool;
    GAsyncQueue *finished;
};

struct SendBlockData {
    HttpTxTask *task;
    BlockHandle *handle;
    const char *block_id;
};

// Read callback of the PUT. A read of 0 bytes is passed on as 0, which libcurl takes as the end of
// the body.
size_t send_block_callback(char *buf, size_t size, size_t nmemb, void *userp)
{
    auto *data = static_cast<SendBlockData *>(userp);
    HttpTxTask *task = data->task;
    if (stopped(task))
        return CURL_READFUNC_ABORT;
    NimbBlockManager *bm = task->manager->session->block_mgr;
    int n = nimb_block_manager_read_block(bm, data->handle, buf, (int) (size * nmemb));
    if (n < 0) {
        nimb_warning("Failed to read block %s in repo %.8s.\n", data->block_id, task->repo_id);
        // Set before the abort, so that send_one_block(), which replaces only "no error", keeps
        // this cause instead of the general one derived from curl.
        task->error = SYNC_ERROR_ID_LOCAL_DATA_CORRUPT;
        return CURL_READFUNC_ABORT;
    }
    count_bytes(task, n, true);
    return (size_t) n;
}

// libcurl calls this when it must send the body again, for example after a reused connection
// turned out to be closed. Without it such a retry would fail.
int rewind_block_callback(void *userp, int64_t offset, int origin)
{
    auto *data = static_cast<SendBlockData *>(userp);
    // The store can go back to the start and nowhere else, so other positions are refused.
    if (offset != 0 || origin != SEEK_SET)
        return CURL_SEEKFUNC_FAIL;
    if (nimb_block_manager_rewind_block(data->task->manager->session->block_mgr, data->handle) <
        0) {
        nimb_warning("Failed to rewind block %s in repo %s.\n", data->block_id,
                     data->task->repo_id);
        return CURL_SEEKFUNC_FAIL;
    }
    return CURL_SEEKFUNC_OK;
}

/* Sends one block and reports it through the finished queue; runs on one of
 * the three workers of a block upload. */
void send_one_block(BlockUploadTask *bt, UploadShared *shared, Connection *conn)
{
    HttpTxTask *task = shared->task;
    NimbBlockManager *bm = task->manager->session->block_mgr;
    // Set first, so that each early return below counts as a failure.
    bt->result = -1;
    std::unique_ptr<BlockMetadata, GFreeDeleter> md(
        nimb_block_manager_stat_block(bm, task->repo_id, task->repo_version, bt->block_id));
    if (!md) {
        nimb_warning("Failed to stat block %s in repo %s.\n", bt->block_id, task->repo_id);
        task->error = SYNC_ERROR_ID_LOCAL_DATA_CORRUPT;
        return;
    }
    BlockHandle *handle = nimb_block_manager_open_block(bm, task->repo_id, task->repo_version,
                                                        bt->block_id, BLOCK_READ);
    if (!handle) {
        nimb_warning("Failed to open block %s in repo %s.\n", bt->block_id, task->repo_id);
        task->error = SYNC_ERROR_ID_LOCAL_DATA_CORRUPT;
        return;
    }
    SendBlockData data{task, handle, bt->block_id};
    std::string url = block_url(task, "block", bt->block_id);
    int status = 0, curl_error = 0;
    // `md->size` announces the length of the body that the read callback then delivers from the
    // open handle.
    if (http_put(conn->handle, url.c_str(), task->token, NULL, md->size, send_block_callback, &data,
                 rewind_block_callback, &status, NULL, NULL, &curl_error) < 0) {
        // A cancel is no failure of the block: no error is recorded, and the calling thread checks
        // the task state itself.
        if (task->state == HTTP_TASK_STATE_CANCELED) {
            bt->result = 0;
        } else {
            // After a transport error the connection is marked for release instead of reuse; a bad
            // status code leaves it usable.
            conn->release = TRUE;
            // The first error wins. Workers aborted through `all_stop` arrive here as well and
            // must not hide the failure that stopped them.
            g_atomic_int_compare_and_exchange((gint *) &task->error, SYNC_ERROR_ID_NO_ERROR,
                                              curl_error_to_http_task_error(curl_error));
        }
    } else if (status != HTTP_OK) {
        nimb_warning("Bad response code for PUT %s: %d.\n", url.c_str(), status);
        task->error = http_error_to_http_task_error(status);
    } else {
        bt->block_size = (int) md->size;
        bt->result = 0;
    }
    // Clears the options of this PUT, such as pointers into this stack frame, while libcurl keeps
    // the live connection for the next block.
    if (!conn->release)
        curl_easy_reset(static_cast<CURL *>(conn->handle));
    nimb_block_manager_close_block(bm, handle);
    nimb_block_manager_block_handle_free(bm, handle);
}

void upload_block_thread_func(gpointer vtask, gpointer vshared)
{
    auto *bt = static_cast<BlockUploadTask *>(vtask);
    auto *shared = static_cast<UploadShared *>(vshared);
    Connection *conn = connection_pool_get_connection(shared->pool);
    if (!conn) {
        bt->result = -1;
        shared->task->error = SYNC_ERROR_ID_NOT_ENOUGH_MEMORY;
    } else {
        send_one_block(bt, shared, conn);
        connection_pool_return_connection(shared->pool, conn);
    }
    // Must happen on each path, because the calling thread blocks until a record arrives; a worker
    // that skipped it could leave that thread waiting forever.
    g_async_queue_push(shared->finished, bt);
}

// `write_failed` lets get_block() tell a local write error from a network error, since libcurl
// reports both as a failed transfer.
struct ReadToCaller {
    HttpTxTask *task;
    BlockHandle *handle;
    const char *block_id;
    bool write_failed;
};

// Returning fewer bytes than were offered makes libcurl end the transfer with an error; the 0
// returns below rely on that.
size_t get_block_callback(void *ptr, size_t size, size_t nmemb, void *userp)
{
    auto *data = static_cast<ReadToCaller *>(userp);
    HttpTxTask *task = data->task;
    if (stopped(task))
        return 0;
    size_t n = size * nmemb;
    int w = nimb_block_manager_write_block(task->manager->session->block_mgr, data->handle, ptr,
                                           (int) n);
    // A short write is treated like a failed one, otherwise the block would have a gap.
    if (w < 0 || (size_t) w != n) {
        nimb_warning("Failed to write block %s in repo %.8s.\n", data->block_id, task->repo_id);
        task->error = SYNC_ERROR_ID_WRITE_LOCAL_DATA;
        data->write_failed = true;
        return 0;
    }
    count_bytes(task, (gint) n, false);
    return n;
}

} // namespace

// Returns 0 for an empty list or when each distinct block was sent, and a negative value on
// failure. After a cancel it returns the result of the record last taken, which can be 0, so the
// caller must look at the task state too.
int multi_threaded_send_blocks(HttpTxTask *task, GList *block_list)
{
    if (!block_list)
        return 0;
    ConnectionPool *pool = find_connection_pool(task->manager, task->host);
    if (!pool) {
        nimb_warning("Failed to create connection pool for host %s.\n", task->host);
        task->error = SYNC_ERROR_ID_NOT_ENOUGH_MEMORY;
        return -1;
    }
    UploadShared shared{task, pool, g_async_queue_new()};
    GThreadPool *tpool = g_thread_pool_new(upload_block_thread_func, &shared, 3, FALSE, NULL);
    /* The table owns every BlockUploadTask, reported or not; the queue only
     * hands them back. */
    GHashTable *pending = g_hash_table_new_full(g_str_hash, g_str_equal, NULL, g_free);
    for (GList *p = block_list; p; p = p->next) {
        const char *id = static_cast<const char *>(p->data);
        // An id listed twice is sent once. A second insert would also free the first record while
        // a worker may be using it.
        if (g_hash_table_contains(pending, id))
            continue;
        auto *bt = g_new0(BlockUploadTask, 1);
        g_strlcpy(bt->block_id, id, sizeof(bt->block_id));
        // The key points into the record itself, so the table has no key destructor and the id
        // goes away with its value.
        g_hash_table_insert(pending, bt->block_id, bt);
        g_thread_pool_push(tpool, bt, NULL);
    }
    /* Nothing is reported once the first block failed, so the table is
     * never empty at the start of a round. */
    GHashTable *reported = g_hash_table_new(g_str_hash, g_str_equal);
    int ret = 0;
    // A list of five ids with one duplicate gives four records, and the loop ends after four
    // successful reports.
    while (g_hash_table_size(reported) < g_hash_table_size(pending)) {
        auto *bt = static_cast<BlockUploadTask *>(g_async_queue_pop(shared.finished));
        if (bt->result < 0 || task->state == HTTP_TASK_STATE_CANCELED) {
            // Set before the pool is freed, so that running transfers abort at their next callback
            // and the wait below stays short.
            task->all_stop = TRUE;
            ret = bt->result;
            break;
        }
        task->done_blocks++;
        nimb_sync_manager_add_uploaded_bytes(task->manager->session->sync_mgr, task->repo_id,
                                             bt->block_size);
        g_hash_table_add(reported, bt->block_id);
    }
    /* Drops the blocks not yet started and waits for the running ones. */
    g_thread_pool_free(tpool, TRUE, TRUE);
    // Comes after the wait because workers use their records and the queue until they finish.
    g_hash_table_destroy(reported);
    g_hash_table_destroy(pending);
    g_async_queue_unref(shared.finished);
    return ret;
}

// Works without a task, so the cause of a failure goes to `*error_id`, which is left alone on
// success. The body goes to `callback`, and byte counting and stopping are left to it.
int http_tx_manager_get_block(HttpTxManager *manager, const char *repo_id, const char *block_id,
                              const char *host, const char *token, gboolean use_fileserver_port,
                              int *error_id, HttpWriteCB callback, void *user_data)
{
    ConnectionPool *pool = find_connection_pool(manager, host);
    if (!pool) {
        nimb_warning("Failed to create connection pool for host %s.\n", host);
        *error_id = SYNC_ERROR_ID_NOT_ENOUGH_MEMORY;
        return -1;
    }
    Connection *conn = connection_pool_get_connection(pool);
    if (!conn) {
        *error_id = SYNC_ERROR_ID_NOT_ENOUGH_MEMORY;
        return -1;
    }
    std::string url = http_tx_server_url(host, use_fileserver_port,
                                         std::string("repo/") + repo_id + "/block/" + block_id);
    int status = 0, curl_error = 0, ret = 0;
    if (http_get(conn->handle, url.c_str(), token, &status, NULL, NULL, callback, user_data, TRUE,
                 BLOCK_TIMEOUT_SEC, &curl_error) < 0) {
        *error_id = curl_error_to_http_task_error(curl_error);
        conn->release = TRUE;
        ret = -1;
    } else if (status != HTTP_OK) {
        *error_id = http_error_to_http_task_error(status);
        nimb_warning("Bad response code for GET %s: %d.\n", url.c_str(), status);
        ret = -1;
    }
    connection_pool_return_connection(pool, conn);
    return ret;
}

// `*pblock_map` and `*n_blocks` are written on success only. The caller then owns the map and
// frees it with g_free().
int http_tx_manager_get_file_block_map(HttpTxManager *manager, const char *repo_id,
                                       const char *file_id, const char *host, const char *token,
                                       gboolean use_fileserver_port, gint64 **pblock_map,
                                       int *n_blocks)
{
    ConnectionPool *pool = find_connection_pool(manager, host);
    if (!pool) {
        nimb_warning("Failed to create connection pool for host %s.\n", host);
        return -1;
    }
    Connection *conn = connection_pool_get_connection(pool);
    if (!conn)
        return -1;
    std::string url = http_tx_server_url(host, use_fileserver_port,
                                         std::string("repo/") + repo_id + "/block-map/" + file_id);
    int status = 0, curl_error = 0, ret = -1;
    char *rsp = NULL;
    gint64 len = 0;
    if (http_get(conn->handle, url.c_str(), token, &status, &rsp, &len, NULL, NULL, TRUE,
                 BLOCK_TIMEOUT_SEC, &curl_error) < 0) {
        conn->release = TRUE;
    } else if (status != HTTP_OK) {
        nimb_warning("Bad response code for GET %s: %d.\n", url.c_str(), status);
    } else {
        json_error_t jerr;
        json_t *array = json_loadb(rsp, (size_t) len, 0, &jerr);
        if (!array) {
            nimb_warning("Failed to load json: %s\n", jerr.text);
        } else if (!json_is_array(array)) {
            nimb_warning("Response is not a json array.\n");
        } else {
            size_t n = json_array_size(array);
            // g_new0() returns NULL for zero elements; asking for at least one gives an empty
            // block list a valid pointer with `*n_blocks` 0.
            gint64 *map = g_new0(gint64, n ? n : 1);
            ret = 0;
            for (size_t i = 0; i < n; i++) {
                json_t *e = json_array_get(array, i);
                if (!json_is_integer(e)) {
                    nimb_warning("Block map element not an integer.\n");
                    // One bad element rejects the whole map, because a gap would leave a 0 in the
                    // place of a block's value.
                    ret = -1;
                    break;
                }
                map[i] = json_integer_value(e);
            }
            if (ret == 0) {
                *pblock_map = map;
                *n_blocks = (int) n;
            } else {
                g_free(map);
            }
        }
        // Accepts the NULL left by a failed parse.
        json_decref(array);
    }
    // Outside the branches, since a response with a bad status may carry a body too; NULL is fine.
    g_free(rsp);
    connection_pool_return_connection(pool, conn);
    return ret;
}

// Fetches one block into the store on a connection that stays with the caller; a transport error
// only marks it for release. 0 means the block is stored, whether by this call or by an earlier
// one.
int get_block(HttpTxTask *task, Connection *conn, const char *block_id)
{
    NimbBlockManager *bm = task->manager->session->block_mgr;
    BlockHandle *handle =
        nimb_block_manager_open_block(bm, task->repo_id, task->repo_version, block_id, BLOCK_WRITE);
    if (!handle) {
        nimb_warning("Failed to open block %s in repo %.8s.\n", block_id, task->repo_id);
        return -1;
    }
    ReadToCaller data{task, handle, block_id, false};
    std::string url = block_url(task, "block", block_id);
    int status = 0, curl_error = 0, ret = -1;
    if (http_get(conn->handle, url.c_str(), task->token, &status, NULL, NULL, get_block_callback,
                 &data, TRUE, BLOCK_TIMEOUT_SEC, &curl_error) < 0) {
        // A cancel records no error, and a failed local write has already set its own.
        if (task->state != HTTP_TASK_STATE_CANCELED && !data.write_failed)
            g_atomic_int_compare_and_exchange((gint *) &task->error, SYNC_ERROR_ID_NO_ERROR,
                                              curl_error_to_http_task_error(curl_error));
        conn->release = TRUE;
    } else if (status != HTTP_OK) {
        nimb_warning("Bad response code for GET %s: %d.\n", url.c_str(), status);
        task->error = http_error_to_http_task_error(status);
    } else {
        std::unique_ptr<BlockMetadata, GFreeDeleter> md(
            nimb_block_manager_stat_block_by_handle(bm, handle));
        // The handle is closed before the commit, so the commit works on a finished block.
        nimb_block_manager_close_block(bm, handle);
        if (!md) {
            nimb_warning("Failed to get block %s meta data in repo %.8s.\n", block_id,
                         task->repo_id);
        } else {
            // Covers the existence check, the commit and the count as one step. If two threads
            // fetch the same block, the first commits it and sets the count to 1; the second finds
            // it stored, skips the commit and raises the count to 2.
            MutexGuard guard(&task->ref_cnt_lock);
            task->done_download += md->size;
            ret = 0;
            if (!nimb_block_manager_block_exists(bm, task->repo_id, task->repo_version, block_id) &&
                nimb_block_manager_commit_block(bm, handle) < 0) {
                nimb_warning("Failed to commit block %s in repo %.8s.\n", block_id, task->repo_id);
                task->error = SYNC_ERROR_ID_WRITE_LOCAL_DATA;
                ret = -1;
            }
            if (ret == 0 && task->blk_ref_cnts) {
                auto *cnt = static_cast<int *>(g_hash_table_lookup(task->blk_ref_cnts, block_id));
                if (cnt) {
                    (*cnt)++;
                } else {
                    cnt = g_new(int, 1);
                    *cnt = 1;
                    // The key is copied because the table keeps it beyond this call, while
                    // `block_id` belongs to the caller.
                    g_hash_table_insert(task->blk_ref_cnts, g_strdup(block_id), cnt);
                }
            }
        }
        nimb_block_manager_block_handle_free(bm, handle);
        return ret;
    }
    // Reached after a failed transfer or a bad status: the handle is dropped without a commit, so
    // a partial body or an error page does not become a block.
    nimb_block_manager_close_block(bm, handle);
    nimb_block_manager_block_handle_free(bm, handle);
    return ret;
}

// With a task the bytes also count for it, and the call may sleep on the download limit. Without
// one there is no stop flag to end such a wait, so the bytes are added to the shared counter and
// the call returns at once.
void http_tx_count_recv_bytes(HttpTxTask *task, gint64 n)
{
    if (task) {
        count_bytes(task, (gint) n, false);
        return;
    }
    if (NimbSyncManager *sm = nimbrel->sync_mgr)
        g_atomic_int_add(&sm->recv_bytes, (gint) n);
}
