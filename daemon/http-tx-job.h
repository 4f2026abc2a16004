/* What the upload and the download job share: their task, the one pooled
 * connection a job holds for its own requests, the request URL of the task's
 * library and the handling of an answer. C++ only, for the jobs' own files;
 * a job object lives on its worker thread for the job's duration.
 *
 * DESIGN
 * - The upload job walks the two trees once for the size delta, the changed
 *   paths and the fs list; the block list (a walk that reads every changed
 *   file object) is made on a helper thread while the commit and the fs
 *   objects travel, and the next fs package is read while the server takes
 *   the one before it. Requests keep the order the job would make them in; a
 *   job that ends early stops the walk and waits for it.
 * - The download job: permission check, the head commit (stored only when it
 *   parses and names the task's library), the fs-id list filtered against the
 *   store, then pack-fs batches of at most 100 ids; up to three batches are
 *   verified and stored on helper threads at once while the next is asked
 *   for, and are taken back in order, so the first failure is the one
 *   reported (ids left out go into a later batch). Once 1,000 or more fs
 *   objects were stored, a background flush of their file system
 *   (background-flush.h) writes them while the checkout runs. Every fs object
 *   is verified against its id (version 1: SHA-1 of the decompressed text)
 *   before it is written; a mismatch, a cut package, a batch that brings none
 *   of the requested ids or an id left out three times (MAX_OMISSIONS) ends
 *   the job with error 21, keeping what was stored before. The file objects
 *   are kept parsed as they are stored (up to 64 MiB of them) and handed to
 *   the checkout, which reads only the others back; a clone walks its store
 *   once to learn which listed objects it holds. "download-head" is set
 *   before the checkout and back to forty zeros only by a finished task, so
 *   an interrupted download is resumed from it. After the checkout the stores
 *   and the folder are flushed once, then "master" and "local" move (a clone
 *   creates the library record and both branches instead). */
#ifndef NIMB_HTTP_TX_JOB_H
#define NIMB_HTTP_TX_JOB_H

#include "http-tx-mgr.h"
#include "log-macros.h"
#include "session-record.h"
#include "sync-error.h"

#include <curl/curl.h>

#include <string>

class TransferJob
{
public:
    TransferJob(const TransferJob &) = delete;
    TransferJob &operator=(const TransferJob &) = delete;

protected:
    explicit TransferJob(HttpTxTask *task)
        : task_(task), session_(task->manager->session), version_(task->repo_version)
    {
    }
    ~TransferJob()
    {
        if (conn_)
            connection_pool_return_connection(pool_, conn_);
    }

    /* Takes the job's connection from the pool of the task's host; false
     * (logged, error 26) when none can be had. */
    bool take_connection()
    {
        pool_ = find_connection_pool(task_->manager, task_->host);
        if (pool_)
            conn_ = connection_pool_get_connection(pool_);
        if (!conn_) {
            nimb_warning("Failed to create connection pool for host %s.\n", task_->host);
            fail(SYNC_ERROR_ID_NOT_ENOUGH_MEMORY);
            return false;
        }
        return true;
    }
    /* Hands the connection back before a long step that needs none. */
    void return_connection()
    {
        if (conn_)
            connection_pool_return_connection(pool_, conn_);
        conn_ = NULL;
    }
    bool canceled() const { return g_atomic_int_get(&task_->state) == HTTP_TASK_STATE_CANCELED; }
    void fail(int error) { task_->error = error; }
    std::string url(const std::string &path) const
    {
        return http_tx_server_url(task_->host, task_->use_fileserver_port,
                                  std::string("repo/") + task_->repo_id + "/" + path);
    }
    void reset_handle()
    {
        if (!conn_->release)
            curl_easy_reset(static_cast<CURL *>(conn_->handle));
    }
    /* A transport failure drops the connection and sets the error; a status
     * other than 200 is logged and mapped. 0 only for 200. */
    int answered(int rc, int curl_error, int status, const char *method, const std::string &u)
    {
        if (rc < 0) {
            conn_->release = TRUE;
            fail(curl_error_to_http_task_error(curl_error));
            return -1;
        }
        if (status != HTTP_OK) {
            nimb_warning("Bad response code for %s %s: %d.\n", method, u.c_str(), status);
            fail(http_error_to_http_task_error(status));
            return -1;
        }
        return 0;
    }

    HttpTxTask *task_;
    NimbrelSession *session_;
    int version_;
    ConnectionPool *pool_ = NULL;
    Connection *conn_ = NULL;
};

#endif
