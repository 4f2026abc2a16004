/* The server side of the fuzz targets that feed server answers to the
 * daemon's real code: a full session (not started: no pulse, no timers) whose
 * worker pool and event loop run as in the daemon, and a file server inside
 * the process that takes every request through the transfer manager's
 * transport seam and answers it from the input. The handler runs under one
 * mutex, whichever worker thread asks.
 *
 * The seam is http_tx_set_transport; answers come from the input whole, in
 * pieces, cut off, redirected or without end. The target runs the loop until
 * every job's done step ran. */
#ifndef NIMB_FUZZ_SERVER_H
#define NIMB_FUZZ_SERVER_H

#include "fuzz-support.h"

#include "http-tx-mgr.h"
#include "job-mgr.h"
#include "mq-mgr.h"
#include "nimbrel-session.h"
#include "owned.h"
#include "repo-mgr.h"
#include "repo-perms.h"

#include <curl/curl.h>
#include <event2/event.h>
#include <dirent.h>
#include <event2/thread.h>
#include <ftw.h>
#include <jansson.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace fuzz
{

/* Never connected to: every request reaches the handler. */
constexpr const char *SERVER = "http://127.0.0.1:1";

/* The daemon's session over data_dir()/data, with its folder data_dir()/wt,
 * created and prepared once; it becomes the global session. */
inline NimbrelSession *daemon_session()
{
    static NimbrelSession *s = [] {
        quiet_logs();
        evthread_use_pthreads();
        const std::string root = data_dir();
        g_mkdir_with_parents((root + "/conf").c_str(), 0700);
        g_mkdir_with_parents((root + "/wt").c_str(), 0700);
        NimbrelSession *n = nimbrel_session_new((root + "/data").c_str(), (root + "/wt").c_str(),
                                                (root + "/conf").c_str());
        FUZZ_CHECK(n);
        nimbrel = n;
        nimbrel_session_prepare(n);
        return n;
    }();
    return s;
}

/* Runs the loop until every scheduled job has had its done step. */
inline void run_jobs(NimbrelSession *s)
{
    while (nimb_job_manager_n_pending(s->job_mgr) > 0)
        event_base_loop(s->ev_base, EVLOOP_ONCE);
}

/* Removes a file or a folder with everything in it; what is missing is no
 * error. */
inline void remove_tree(const std::string &path)
{
    nftw(
        path.c_str(),
        [](const char *p, const struct stat *, int, struct FTW *) {
            remove(p);
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

/* The names in a folder (none when it cannot be read). */
inline std::set<std::string> listing(const std::string &dir)
{
    std::set<std::string> names;
    DIR *d = opendir(dir.c_str());
    if (!d)
        return names;
    while (struct dirent *de = readdir(d))
        if (strcmp(de->d_name, ".") != 0 && strcmp(de->d_name, "..") != 0)
            names.insert(de->d_name);
    closedir(d);
    return names;
}

/* Drops what the inputs so far told the client (queued notifications,
 * recorded file sync errors), so that no input pays for the ones before. */
inline void forget_notifications(NimbrelSession *s)
{
    while (json_t *msg = nimb_mq_manager_pop_message(s->mq_mgr))
        json_decref(msg);
    NimbRepoManager *mgr = s->repo_mgr;
    for (;;) {
        GList *errors = nimb_repo_manager_get_file_sync_errors(mgr, 0, 100);
        if (!errors)
            break;
        for (GList *p = errors; p; p = p->next) {
            gint id = 0;
            g_object_get(p->data, "id", &id, NULL);
            nimb_repo_manager_del_file_sync_error_by_id(mgr, id);
        }
        g_list_free_full(errors, g_object_unref);
    }
    MutexGuard lock(&mgr->sync_errors_lock);
    notified_sync_errors_free(mgr->sync_errors);
    mgr->sync_errors = NULL;
}

struct Request {
    std::string method;
    std::string origin; /* scheme://host:port of the hop */
    std::string path;   /* the rest of the URL, query included */
    std::string body;
};

struct Answer {
    int status = 200;
    std::string body;
    std::string location; /* the redirect target of a 3xx answer */
    /* A libcurl code that ends the exchange once `fail_after` bytes of the
     * body went out (0: the answer arrives whole). */
    int fail = 0;
    size_t fail_after = 0;
    size_t piece = 0; /* bytes per write of the body; 0: one write */
    /* Bytes of filler after the body, written a MiB at a time: an answer
     * that does not end. */
    size_t endless = 0;
};

using Handler = std::function<Answer(const Request &)>;

/* The origins the daemon itself may address: the server URL and the file
 * server's and notification service's ports of its host. A request anywhere
 * else followed a redirect it should have refused. */
inline bool own_origin(const std::string &origin)
{
    const std::string host = "http://127.0.0.1:";
    return origin == host + "1" || origin == host + "8082" || origin == host + "8083";
}

class Server
{
public:
    /* Answers every request of the process with `handler` from now on. */
    static void serve(Handler handler)
    {
        static const HttpTxTransport transport = {perform};
        std::lock_guard<std::mutex> lock(mutex());
        handler_() = std::move(handler);
        http_tx_set_transport(&transport);
    }

private:
    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }
    static Handler &handler_()
    {
        static Handler h;
        return h;
    }

    static bool split_url(const char *url, std::string *origin, std::string *path)
    {
        const char *scheme_end = strstr(url, "://");
        if (!scheme_end)
            return false;
        const char *slash = strchr(scheme_end + 3, '/');
        *origin = slash ? std::string(url, slash - url) : std::string(url);
        *path = slash ? std::string(slash) : std::string("/");
        std::transform(origin->begin(), origin->end(), origin->begin(), ::tolower);
        return true;
    }

    static int perform(const HttpTxExchange *ex, int *status, char **location)
    {
        Request req;
        req.method = ex->method;
        FUZZ_CHECK(split_url(ex->url, &req.origin, &req.path));
        FUZZ_CHECK(own_origin(req.origin));
        if (ex->read_body) {
            char buf[65536];
            while ((gint64) req.body.size() < ex->body_size) {
                size_t want = std::min(sizeof(buf), (size_t) ex->body_size - req.body.size());
                size_t n = ex->read_body(buf, 1, want, ex->read_data);
                if (n == CURL_READFUNC_ABORT)
                    return CURLE_ABORTED_BY_CALLBACK;
                FUZZ_CHECK(n <= want);
                if (n == 0)
                    return CURLE_SEND_ERROR;
                req.body.append(buf, n);
            }
        }
        Answer a;
        {
            std::lock_guard<std::mutex> lock(mutex());
            a = handler_()(req);
        }
        size_t end = a.fail ? std::min(a.fail_after, a.body.size()) : a.body.size();
        size_t piece = a.piece ? a.piece : std::max<size_t>(end, 1);
        for (size_t pos = 0; pos < end;) {
            size_t n = std::min(piece, end - pos);
            if (ex->write_body(a.body.data() + pos, n, a.status, ex->write_data) != n)
                return CURLE_WRITE_ERROR;
            pos += n;
        }
        const std::string filler(1 << 20, 'f');
        for (size_t sent = 0; sent < a.endless; sent += filler.size())
            if (ex->write_body(filler.data(), filler.size(), a.status, ex->write_data) !=
                filler.size())
                return CURLE_WRITE_ERROR;
        if (a.fail)
            return a.fail;
        *status = a.status;
        if (!a.location.empty())
            *location = g_strdup(a.location.c_str());
        return CURLE_OK;
    }
};

/* The statuses a server answers with, the usual ones more often. */
inline int pick_status(uint8_t b)
{
    static const int statuses[] = {200, 200, 200, 200, 301, 302, 400, 403, 404, 408, 443,
                                   444, 445, 446, 447, 500, 502, 503, 504, 201, 299, 0};
    return statuses[b % G_N_ELEMENTS(statuses)];
}

/* How an answer travels, from one input byte: bits 0-1 the piece size,
 * bits 2-4 a transport fault or a redirect (to the request's own URL, or to
 * the body as the target); 0x18-0x1b an answer of 3 GiB, rare because it
 * costs seconds. */
inline void apply_delivery(uint8_t mode, const Request &req, Answer *a)
{
    static const size_t pieces[] = {0, 1, 7, 1000};
    a->piece = pieces[mode & 3];
    switch ((mode >> 2) & 7) {
    case 1:
        a->fail = CURLE_COULDNT_CONNECT;
        a->fail_after = 0;
        break;
    case 2:
        a->fail = CURLE_RECV_ERROR;
        a->fail_after = a->body.size() / 2;
        break;
    case 3:
        a->status = 302;
        a->location = req.origin + req.path;
        break;
    case 4:
        a->status = 307;
        a->location = a->body;
        break;
    case 5:
        a->fail = CURLE_OPERATION_TIMEDOUT;
        a->fail_after = a->body.size();
        break;
    case 6:
        if (mode >> 5 == 0)
            a->endless = (size_t) 3 << 30;
        break;
    default:
        break;
    }
}

/* What a request asks for: the element after "/repo/<library>/" ("commit",
 * "block", "check-fs", ...; "commit/HEAD" for the branch head), else the
 * first element after the optional "/nimbhttp" ("protocol-version", "repo"
 * for the batch requests "head-commits-multi", "folder-perm" and
 * "locked-files", which come back as those names, "notification"). */
inline std::string endpoint(const Request &req)
{
    std::string p = req.path.substr(0, req.path.find('?'));
    if (p.compare(0, 10, "/nimbhttp/") == 0)
        p.erase(0, 9);
    if (p == "/ping" || p == "/notification/ping")
        return "ping";
    if (p.compare(0, 6, "/repo/") != 0) {
        size_t end = p.find('/', 1);
        return p.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    }
    std::string rest = p.substr(6);
    for (const char *batch : {"head-commits-multi", "folder-perm", "locked-files"})
        if (rest.compare(0, strlen(batch), batch) == 0)
            return batch;
    size_t slash = rest.find('/');
    if (slash == std::string::npos)
        return "";
    rest.erase(0, slash + 1);
    if (rest.compare(0, 11, "commit/HEAD") == 0)
        return "commit/HEAD";
    return rest.substr(0, rest.find('/'));
}

/* Replaces every "@<key>" of `text` by its value. */
inline std::string expand(std::string text,
                          std::initializer_list<std::pair<const char *, std::string>> values)
{
    for (const auto &kv : values) {
        const std::string key = std::string("@") + kv.first;
        for (size_t pos = 0; (pos = text.find(key, pos)) != std::string::npos;) {
            text.replace(pos, key.size(), kv.second);
            pos += kv.second.size();
        }
    }
    return text;
}

} // namespace fuzz

#endif
