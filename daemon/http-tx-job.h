/* What the upload and the download job share: their task, the one pooled
 * connection a job holds for its own requests, the request URL of the task's
 * library and the handling of an answer. C++ only, for the jobs' own files;
 * a job object lives on its worker thread for the job's duration. */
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
