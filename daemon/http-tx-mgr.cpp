/* HTTP transfer manager: tasks, connection pools, request set-up and the
 * error tables.
 *
 * DESIGN
 * - Tasks live in two tables guarded by `tasks_lock`; they are added,
 *   replaced, timed and ended on the event-loop thread. A task's job runs on
 *   the worker pool and touches only its own task; `state`, `runtime_state`
 *   and `error` are single words read on the loop thread without a lock.
 * - A task ends exactly once, in its job's done step (`ended` is set before
 *   the end signal). A cancel before the job started only marks the task;
 *   the job sees the mark at its first check and its done step reports it.
 *   A task replaced while its job is still queued or running is detached
 *   from the table and freed by that done step, so no job runs on a freed
 *   task.
 * - Connections are pooled per host string, oldest idle one first; a
 *   transport failure destroys the connection, and the third in a row of one
 *   host empties that host's idle connections.
 * - Redirects are followed by hand and only within the same scheme, host and
 *   port: the token headers must never reach another host or travel in the
 *   clear. Any other redirect ends the request as an unhandled redirect.
 * - With the "Curl" debug flag the protocol trace goes to the log with the
 *   values of the token headers masked. */
#include "http-tx-mgr.h"

#include "filelock-mgr.h"
#include "job-mgr.h"
#include "log.h"
#include "log-macros.h"
#include "nimbrel-error.h"
#include "session-record.h"
#include "owned.h"
#include "repo-mgr.h"
#include "sync-error.h"

#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sqlite3.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>

#include <atomic>
#include <string>

// Queues one upload or download per library on the worker pool and performs the HTTP requests
// those jobs make. An add call replaces the library's earlier task, puts the new one in its table
// and schedules the job; the done step settles the final state and sends the end signal. Inside a
// job, a request takes a handle from the host's pool, and the http_get, http_put and http_post
// variants fill a Request that one shared loop runs hop by hop through the current transport. The
// body passes through a sink that collects, forwards or drops it, and libcurl codes and HTTP
// statuses are then mapped to sync error ids.
#define USER_AGENT "User-Agent: Nimbrel/9.0.21 (Apple OS X)"
#define DEFAULT_TIMEOUT_SEC 300
#define MAX_REDIRECTS 10
#define RECV_BUFFER_SIZE (256L * 1024)

namespace
{

/* ---- request set-up ---- */

bool header_is_secret(const char *line, size_t len)
{
    // The colon is part of each name, so a longer header that merely starts with the same letters
    // does not match, and debug_cb can rely on finding a colon in a matching line.
    static const char *const secret[] = {"Nimbrel-Repo-Token:", "Authorization:"};
    for (const char *name : secret) {
        size_t n = strlen(name);
        // The line is not NUL-terminated, so its length is checked before the prefix is compared.
        // Header names are case-insensitive, hence the ASCII case-folding comparison.
        if (len >= n && g_ascii_strncasecmp(line, name, n) == 0)
            return true;
    }
    return false;
}

/* Logs the trace of one request, masking token header values. */
int debug_cb(CURL *, curl_infotype type, char *data, size_t size, void *)
{
    // Body data and raw TLS records also arrive at this callback; leaving them out keeps file
    // contents out of the log.
    if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return 0;
    const char *dir = type == CURLINFO_TEXT ? "*" : (type == CURLINFO_HEADER_IN ? "<" : ">");
    size_t pos = 0;
    // One call can carry several header lines, as libcurl hands over outgoing headers as one
    // block. Splitting at newlines lets the mask be decided for each line; a last line without a
    // newline runs to the end of the data.
    while (pos < size) {
        const char *line = data + pos;
        const char *nl = static_cast<const char *>(memchr(line, '\n', size - pos));
        size_t len = nl ? (size_t) (nl - line) : size - pos;
        pos += len + (nl ? 1 : 0);
        size_t shown = len;
        while (shown > 0 && (line[shown - 1] == '\r'))
            shown--;
        if (shown == 0)
            continue;
        if (header_is_secret(line, shown)) {
            const char *colon = static_cast<const char *>(memchr(line, ':', shown));
            // The printed length is colon - line + 1, so the header name and its colon are logged
            // and the value is replaced by ***.
            nimbrel_debug(NIMBREL_DEBUG_CURL, "curl %s %.*s ***\n", dir, (int) (colon - line + 1),
                          line);
        } else {
            nimbrel_debug(NIMBREL_DEBUG_CURL, "curl %s %.*s\n", dir, (int) shown, line);
        }
    }
    return 0;
}

} // namespace

// Adds the certificates stored as base64 PEM text in the Certs table to an OpenSSL store. Each row
// stands alone: one that cannot be decoded or parsed is logged and skipped, and the rows after it
// are still read. Only the first certificate in a row's text is taken, because the PEM reader is
// called once per row.
void http_tx_add_certs_from_db(void *x509_store, const char *db_path)
{
    auto *store = static_cast<X509_STORE *>(x509_store);
    sqlite3 *db = NULL;
    if (sqlite3_open_v2(db_path, &db, SQLITE_OPEN_READONLY, NULL) != SQLITE_OK) {
        nimb_warning("Failed to open certs.db\n");
        // SQLite usually hands back a handle even when opening fails, so it has to be closed on
        // this path too; closing NULL does nothing.
        sqlite3_close(db);
        return;
    }
    // Waits up to 500 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(db, 500);
    sqlite3_stmt *stmt = NULL;
    bool has_table = false;
    // Looking in sqlite_master first lets a database without a Certs table count as one with no
    // certificates, with no failing query.
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='Certs';",
                           -1, &stmt, NULL) == SQLITE_OK)
        has_table = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    stmt = NULL;
    if (has_table &&
        sqlite3_prepare_v2(db, "SELECT cert FROM Certs;", -1, &stmt, NULL) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // The text belongs to the statement and stays valid only until the next step, so it is
            // decoded within this pass of the loop.
            const char *b64 = (const char *) sqlite3_column_text(stmt, 0);
            if (!b64)
                continue;
            gsize len = 0;
            GStr pem((char *) g_base64_decode(b64, &len));
            if (!pem || len == 0) {
                nimb_warning("Failed to decode base64.\n");
                continue;
            }
            BIO *bio = BIO_new(BIO_s_mem());
            if (!bio) {
                nimb_warning("Failed to alloc BIO\n");
                continue;
            }
            if (BIO_write(bio, pem.get(), (int) len) <= 0) {
                nimb_warning("Failed to write pem to BIO\n");
                BIO_free(bio);
                continue;
            }
            X509 *cert = PEM_read_bio_X509(bio, NULL, NULL, NULL);
            BIO_free(bio);
            if (!cert) {
                nimb_warning("Failed to read PEM from BIO\n");
                continue;
            }
            X509_STORE_add_cert(store, cert); /* a duplicate is harmless */
            // The store takes its own reference when it adds the certificate, so the one held here
            // must be released whether or not the add succeeded.
            X509_free(cert);
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

namespace
{

// libcurl calls this while it sets up the TLS context of a new connection, before the handshake,
// so the extra certificates are in place when the peer is checked. It returns CURLE_OK even when
// the database is absent or unreadable; the request then goes on with the certificates already in
// the store.
CURLcode ssl_ctx_cb(CURL *, void *ssl_ctx, void *userp)
{
    auto *mgr = static_cast<HttpTxManager *>(userp);
    X509_STORE *store = SSL_CTX_get_cert_store(static_cast<SSL_CTX *>(ssl_ctx));
    if (store && mgr->certs_db_path && g_file_test(mgr->certs_db_path, G_FILE_TEST_EXISTS))
        http_tx_add_certs_from_db(store, mgr->certs_db_path);
    return CURLE_OK;
}

// Copies the session's proxy settings into the handle. If the proxy is off, has no type or
// address, or is of another type, no option is set, and libcurl falls back on its own rules, which
// include the proxy environment variables.
void set_proxy(CURL *curl, const char *url)
{
    NimbrelProxy proxy{};
    nimbrel_session_get_proxy(nimbrel, &proxy);
    if (proxy.use && proxy.type && proxy.addr) {
        if (strcmp(proxy.type, "http") == 0) {
            curl_easy_setopt(curl, CURLOPT_PROXYTYPE, (long) CURLPROXY_HTTP);
            // An HTTPS request must pass an HTTP proxy through a CONNECT tunnel, so that TLS runs
            // end to end with the server.
            if (g_ascii_strncasecmp(url, "https", 5) == 0)
                curl_easy_setopt(curl, CURLOPT_HTTPPROXYTUNNEL, 1L);
            curl_easy_setopt(curl, CURLOPT_PROXY, proxy.addr);
            curl_easy_setopt(curl, CURLOPT_PROXYPORT, (long) (proxy.port > 0 ? proxy.port : 80));
            // Credentials are set for an HTTP proxy only when both parts exist; CURLAUTH_ANY lets
            // libcurl choose a method from those the proxy offers.
            if (proxy.username && proxy.password) {
                curl_easy_setopt(curl, CURLOPT_PROXYAUTH, CURLAUTH_ANY);
                curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxy.username);
                curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxy.password);
            }
        } else if (strcmp(proxy.type, "socks") == 0 && proxy.port >= 0) {
            // The _HOSTNAME variant leaves name resolution to the SOCKS proxy, so a server name
            // that only the proxy can resolve still works.
            curl_easy_setopt(curl, CURLOPT_PROXYTYPE, (long) CURLPROXY_SOCKS5_HOSTNAME);
            curl_easy_setopt(curl, CURLOPT_PROXY, proxy.addr);
            curl_easy_setopt(curl, CURLOPT_PROXYPORT, (long) proxy.port);
            if (proxy.username && *proxy.username)
                curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxy.username);
            if (proxy.password && *proxy.password)
                curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxy.password);
        }
    }
    // Runs on every path, since the getter may have filled the fields even if the proxy was not
    // used.
    nimbrel_proxy_clear(&proxy);
}

void set_tls(CURL *curl)
{
    HttpTxManager *mgr = nimbrel->http_tx_mgr;
    // CURLOPT_CAINFO replaces libcurl's default bundle, so it is set only if the file exists;
    // naming a missing file would make verification fail.
    if (g_file_test(mgr->ca_bundle_path, G_FILE_TEST_EXISTS))
        curl_easy_setopt(curl, CURLOPT_CAINFO, mgr->ca_bundle_path);
    // Without peer verification the extra certificates have no part to play, so this branch
    // returns before the store callback is installed.
    if (nimbrel->disable_verify_certificate) {
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        return;
    }
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes libcurl match the certificate's names against the host in the URL, in
    // addition to the chain check of VERIFYPEER.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, ssl_ctx_cb);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, mgr);
}

/* Where an answer's body goes: the caller's buffer, the caller's callback
 * (only the body of a 200 answer: a block streamed into a file never gets
 * that of a redirect hop or an error) or nowhere (never to stdout, libcurl's
 * default). */
struct BodySink {
    // Decides first: when set, the body goes into data and cb is not called.
    bool want_body;
    std::string data;
    gint64 limit;
    // Remembers that the sink itself stopped the body, so perform can report a write error even if
    // the transport returned success.
    bool failed = false;
    HttpWriteCB cb;
    void *cb_data;
};

// Returns the number of bytes taken. libcurl treats any count other than len as a failed write and
// aborts the transfer, which is how the return of 0 stops a body that is too large.
size_t sink_body(const char *ptr, size_t len, int status, void *userp)
{
    auto *sink = static_cast<BodySink *>(userp);
    if (sink->want_body) {
        /* A body that goes on without end must not take all memory: past the
         * limit of its kind the transfer stops as a failed write. */
        if ((gint64) (sink->data.size() + len) > sink->limit) {
            nimb_warning("Answer body exceeds %" G_GINT64_FORMAT " bytes, transfer stopped.\n",
                         sink->limit);
            sink->failed = true;
            return 0;
        }
        // This runs inside libcurl's C code, which an exception must not cross, so a failed
        // allocation is turned into a short write.
        try {
            sink->data.append(ptr, len);
        } catch (const std::bad_alloc &) {
            nimb_warning("Not enough memory.\n");
            sink->failed = true;
            return 0;
        }
        return len;
    }
    // An unwanted body is counted as taken. The transfer then ends normally and the caller gets
    // the status, where a short count would hide it behind a transport error.
    if (!sink->cb || status != HTTP_OK)
        return len;
    // With an element size of 1 the callback's result is a byte count, directly comparable with
    // len.
    return sink->cb(const_cast<char *>(ptr), 1, len, sink->cb_data);
}

/* ---- the libcurl transport ---- */

struct CurlAnswer {
    CURL *curl;
    const HttpTxExchange *exchange;
};

// Adapts libcurl's write callback to the exchange's write_body. The response headers come before
// the body, so the status is already known at the first chunk, and the sink can tell a 200 body
// from others.
size_t curl_body(char *ptr, size_t size, size_t nmemb, void *userp)
{
    auto *answer = static_cast<CurlAnswer *>(userp);
    long status = 0;
    curl_easy_getinfo(answer->curl, CURLINFO_RESPONSE_CODE, &status);
    return answer->exchange->write_body(ptr, size * nmemb, (int) status,
                                        answer->exchange->write_data);
}

// Runs one hop on a handle that perform has prepared, setting only the URL and the body callback.
// Returns a CURLcode; status and location are left as they were if the transfer failed.
int curl_perform(const HttpTxExchange *ex, int *status, char **location)
{
    CURL *curl = static_cast<CURL *>(ex->handle);
    CurlAnswer answer{curl, ex};
    curl_easy_setopt(curl, CURLOPT_URL, ex->url);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, curl_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    CURLcode rc = curl_easy_perform(curl);
    if (rc != CURLE_OK)
        return rc;
    long code = 0;
    if (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK)
        code = 0;
    *status = (int) code;
    char *target = NULL;
    // libcurl reports here the absolute URL it would have followed, with a relative Location
    // already resolved. The string belongs to the handle, so it is copied for the caller, who
    // frees it with g_free.
    if (code >= 300 && code < 400 &&
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &target) == CURLE_OK && target)
        *location = g_strdup(target);
    return CURLE_OK;
}

const HttpTxTransport curl_transport = {curl_perform};
// Atomic because the pointer can be swapped while worker threads make requests. perform loads it
// once per request, so the hops of one request all go through the same transport.
std::atomic<const HttpTxTransport *> transport{&curl_transport};

struct SendBuf {
    const char *data;
    size_t size;
    size_t pos;
};

// Feeds a request body from memory. Once pos reaches size it returns 0, which libcurl takes as the
// end of the body.
size_t send_cb(char *out, size_t size, size_t nmemb, void *userp)
{
    auto *buf = static_cast<SendBuf *>(userp);
    size_t n = MIN(size * nmemb, buf->size - buf->pos);
    memcpy(out, buf->data + buf->pos, n);
    buf->pos += n;
    return n;
}

// libcurl calls this when it has to send a body again, for instance after an authentication
// challenge or when a reused connection turned out dead. Only a rewind to the start is supported;
// any other seek fails.
int rewind_cb(void *userp, curl_off_t offset, int origin)
{
    auto *buf = static_cast<SendBuf *>(userp);
    if (offset != 0 || origin != SEEK_SET)
        return CURL_SEEKFUNC_FAIL;
    buf->pos = 0;
    return CURL_SEEKFUNC_OK;
}

/* Scheme, host and port of a URL, for the same-origin rule of redirects. */
bool url_origin(const char *url, std::string *origin)
{
    CURLU *u = curl_url();
    if (!u)
        return false;
    bool ok = false;
    if (curl_url_set(u, CURLUPART_URL, url, 0) == CURLUE_OK) {
        char *scheme = NULL, *host = NULL, *port = NULL;
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
            // Host names are case-insensitive, so they are lowered before the origins are compared
            // as strings.
            GStr lower(g_ascii_strdown(host, -1));
            *origin = std::string(scheme) + "://" + lower.get() + ":" + port;
            ok = true;
        }
        // Runs after a partial failure as well: a part that was not obtained is still NULL, which
        // curl_free accepts.
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(u);
    return ok;
}

// One request as the public functions describe it. The pointers are borrowed and must stay valid
// until perform returns. Either mem_body or read_cb supplies a body, and with both NULL nothing is
// sent, as for a GET.
struct Request {
    const char *method;
    const char *url;
    const char *token;
    bool expect;         /* PUT and POST: no interim 100 response */
    // Becomes CURLOPT_LOW_SPEED_TIME: the seconds a transfer may crawl before it is aborted, not a
    // limit on its total time.
    long low_speed_time; /* 0: no low-speed abort */
    /* request body: memory, or the caller's callbacks */
    SendBuf *mem_body;
    HttpReadCB read_cb;
    void *read_data;
    // Gets read_data as its argument, so the reader and the rewind work on the same state.
    HttpSeekCB caller_rewind;
    curl_off_t body_size;
    /* answer */
    bool want_body;
    gint64 max_body; /* of a body collected in memory */
    HttpWriteCB write_cb;
    void *write_data;
};

/* Performs one request with its redirects; see http_get for the results. */
int perform(CURL *curl, const Request &req, int *rsp_status, char **rsp_content, gint64 *rsp_size,
            int *transport_error)
{
    // A list entry is a copy of the string passed in, so the token strings need not outlive this
    // function; the list itself must last until the transfer is over.
    curl_slist *hl = curl_slist_append(NULL, USER_AGENT);
    // An empty Expect header stops libcurl from announcing the body with "Expect: 100-continue"
    // and waiting for the server's interim answer.
    if (req.expect)
        hl = curl_slist_append(hl, "Expect:");
    std::string tok1, tok2;
    // The token goes out under two header names. Both are in the list of header_is_secret, which
    // must be extended if another header ever carries it.
    if (req.token) {
        tok1 = std::string("Nimbrel-Repo-Token: ") + req.token;
        tok2 = std::string("Authorization: Token ") + req.token;
        hl = curl_slist_append(hl, tok1.c_str());
        hl = curl_slist_append(hl, tok2.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, hl);
    // Keeps libcurl from using signals for its timeouts; signals affect the whole process, while
    // these requests run on several worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // libcurl would follow redirects with the custom headers attached, so following is left to the
    // loop below, which compares origins first.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Together the two options abort a transfer that stays below 1 byte per second for
    // low_speed_time seconds. With 300, a stalled PUT ends after five minutes as
    // CURLE_OPERATION_TIMEDOUT, while a slow one that keeps moving may take as long as it needs.
    if (req.low_speed_time > 0) {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, req.low_speed_time);
    }
    // A GET sets no method option and relies on the defaults, so the handle must arrive reset;
    // options left by an earlier PUT would otherwise still apply.
    if (strcmp(req.method, "PUT") == 0) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, req.body_size);
    } else if (strcmp(req.method, "POST") == 0) {
        // No POSTFIELDS pointer is set, so libcurl reads the body through the read function set
        // below, for the size given here.
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, req.body_size);
        curl_easy_setopt(curl, CURLOPT_POSTREDIR, (long) CURL_REDIR_POST_ALL);
    }
    if (req.mem_body) {
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, send_cb);
        curl_easy_setopt(curl, CURLOPT_READDATA, req.mem_body);
        curl_easy_setopt(curl, CURLOPT_SEEKFUNCTION, rewind_cb);
        curl_easy_setopt(curl, CURLOPT_SEEKDATA, req.mem_body);
    } else if (req.read_cb) {
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, req.read_cb);
        curl_easy_setopt(curl, CURLOPT_READDATA, req.read_data);
        if (req.caller_rewind) {
            curl_easy_setopt(curl, CURLOPT_SEEKFUNCTION, req.caller_rewind);
            curl_easy_setopt(curl, CURLOPT_SEEKDATA, req.read_data);
        }
    }
    BodySink sink{req.want_body, {}, req.max_body, false, req.write_cb, req.write_data};
    /* An announced length past the limit fails before the body comes; a
     * pooled handle keeps no limit of an earlier request. */
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                     req.want_body ? (curl_off_t) req.max_body : (curl_off_t) 0);
    // Describes the request for whichever transport runs it. curl_perform uses the handle, the URL
    // and the write side, since the handle already has the read callbacks; the read side is
    // repeated here for a transport that does not drive libcurl.
    HttpTxExchange exchange{};
    exchange.handle = curl;
    exchange.method = req.method;
    if (req.mem_body) {
        exchange.read_body = send_cb;
        exchange.read_data = req.mem_body;
    } else if (req.read_cb) {
        exchange.read_body = req.read_cb;
        exchange.read_data = req.read_data;
    }
    exchange.body_size = req.body_size;
    exchange.write_body = sink_body;
    exchange.write_data = &sink;
    if (nimbrel_debug_flag_is_set(NIMBREL_DEBUG_CURL)) {
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, debug_cb);
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    }
    // Set once for all hops. Followed redirects keep the first URL's scheme, host and port, so the
    // choices made from req.url here and for TLS below stay valid.
    set_proxy(curl, req.url);
    /* Redirects stay within the scheme, so plain HTTP never needs TLS. */
    if (g_ascii_strncasecmp(req.url, "https:", 6) == 0)
        set_tls(curl);
    /* Blocks arrive in few large reads and writes instead of many 16 KiB
     * ones. */
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, RECV_BUFFER_SIZE);

    std::string url = req.url;
    // Stays the origin of the first URL for the whole chain. If that URL cannot be parsed,
    // have_origin is false and the first redirect is refused.
    std::string origin;
    bool have_origin = url_origin(req.url, &origin);
    const HttpTxTransport *via = transport.load();
    // Stays -1 on each early break, and those paths write nothing but transport_error. It becomes
    // 0 once a final answer arrived, whatever its status: a 404 also returns 0, so callers must
    // check the status themselves.
    int ret = -1;
    for (int hop = 0;; hop++) {
        // Assigned again on every pass because giving url a new value can move its buffer.
        exchange.url = url.c_str();
        // Drops what a redirect answer left in the buffer, so the caller receives only the final
        // answer's body.
        sink.data.clear();
        int status = 0;
        GStr location;
        char *target = NULL;
        int rc = via->perform(&exchange, &status, &target);
        location.reset(target);
        if (rc != CURLE_OK) {
            nimb_warning("libcurl failed to %s %s: %s.\n", req.method, url.c_str(),
                         curl_easy_strerror((CURLcode) rc));
            if (transport_error)
                *transport_error = rc;
            break;
        }
        // No status means no usable HTTP answer. The transport error is set to 0, which
        // curl_error_to_http_task_error maps to the general network error.
        if (status == 0) {
            nimb_warning("Failed to get status code for %s %s.\n", req.method, url.c_str());
            if (transport_error)
                *transport_error = 0;
            break;
        }
        // A 3xx answer without a target is not followed; it falls through and is returned to the
        // caller with its status.
        if (status >= 300 && status < 400 && location) {
            std::string target_origin;
            // hop counts the redirects already followed. At hop 9 the tenth is still accepted, at
            // hop 10 the next is refused, so one call makes at most MAX_REDIRECTS + 1 = 11
            // requests.
            if (!have_origin || !url_origin(location.get(), &target_origin) ||
                target_origin != origin || hop >= MAX_REDIRECTS) {
                nimb_warning("Refused redirect of %s %s to %s.\n", req.method, url.c_str(),
                             location.get());
                if (transport_error)
                    *transport_error = CURLE_TOO_MANY_REDIRECTS;
                break;
            }
            url = location.get();
            // The hop just made may have consumed the body, so it is rewound before the next;
            // otherwise the new request would announce the full size and have nothing left to
            // send.
            if (req.mem_body)
                req.mem_body->pos = 0;
            else if (req.caller_rewind && req.caller_rewind(req.read_data, 0, SEEK_SET) != 0) {
                if (transport_error)
                    *transport_error = CURLE_SEND_FAIL_REWIND;
                break;
            }
            continue;
        }
        // libcurl already fails such a transfer by itself; the check covers a transport that
        // ignores the sink's short count, so a truncated body is not handed out as complete.
        if (sink.failed) {
            if (transport_error)
                *transport_error = CURLE_WRITE_ERROR;
            break;
        }
        if (rsp_status)
            *rsp_status = status;
        // The extra byte holds a NUL, so a text answer can be used as a C string, while rsp_size
        // leaves it out and stays right for binary data. The caller owns the buffer and frees it
        // with g_free.
        if (req.want_body && rsp_content) {
            *rsp_content = (char *) g_malloc(sink.data.size() + 1);
            memcpy(*rsp_content, sink.data.data(), sink.data.size());
            (*rsp_content)[sink.data.size()] = '\0';
            if (rsp_size)
                *rsp_size = (gint64) sink.data.size();
        }
        ret = 0;
        break;
    }
    // The handle stores only the pointer to the header list, so it is cleared before the list is
    // freed; a pooled handle would otherwise keep a dangling one.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, NULL);
    curl_slist_free_all(hl);
    return ret;
}

/* ---- tasks ---- */

const char *const state_words[] = {"normal", "canceled", "finished", "error"};
// Indexed by the runtime state value, like the table above by the state value. The order must
// follow the enums, and a new value needs a word here, since the lookup functions check only
// against the N_ constants.
const char *const rt_state_words[] = {"init", "check",         "commit",  "fs",
                                      "data", "update-branch", "finished"};

// Only logs. It must be called before the fields are written, because it reads the old pair from
// the task.
void log_transition(HttpTxTask *task, int state, int rt)
{
    nimb_message("Transfer repo '%.8s': ('%s', '%s') --> ('%s', '%s')\n", task->repo_id,
                 http_task_state_to_str(task->state),
                 http_task_rt_state_to_str(task->runtime_state), http_task_state_to_str(state),
                 http_task_rt_state_to_str(rt));
}

/* Removes the library's tasks of both tables. A task whose job has not
 * finished is detached and freed by the job's done step. Loop thread. */
void remove_repo_tasks(HttpTxManager *mgr, const char *repo_id)
{
    MutexGuard guard(&mgr->tasks_lock);
    for (GHashTable *table : {mgr->download_tasks, mgr->upload_tasks}) {
        gpointer key = NULL, task = NULL;
        // Stealing hands over key and value without running the table's destructors, so the key is
        // freed here and the task is free to outlive its entry.
        if (g_hash_table_steal_extended(table, repo_id, &key, &task)) {
            g_free(key);
            auto *t = static_cast<HttpTxTask *>(task);
            if (t->job_pending)
                t->detached = TRUE;
            else
                http_tx_task_free(t);
        }
    }
}

// The same signal reports success, error and cancel; its name tells only the direction, and the
// outcome is in the task's state and error.
void end_task(HttpTxTask *task)
{
    task->ended = TRUE;
    g_signal_emit_by_name(
        task->manager->session,
        task->type == HTTP_TASK_TYPE_UPLOAD ? "repo-http-uploaded" : "repo-http-fetched", task);
}

// Runs after the job and settles the task. A detached task is freed without a signal, since
// another has taken its place. Otherwise an error outranks a cancel: a task that was canceled and
// also has an error set ends in the error state.
void transfer_done(void *vdata)
{
    auto *task = static_cast<HttpTxTask *>(vdata);
    task->job_pending = FALSE;
    task->manager->n_pending_jobs--;
    if (task->detached) {
        http_tx_task_free(task);
        return;
    }
    if (task->error == SYNC_ERROR_ID_NO_ERROR) {
        // Kept apart from the success path because transition_state would store "finished" over
        // the cancel and, for a download, clear the head that a later run resumes from.
        if (task->state == HTTP_TASK_STATE_CANCELED) {
            log_transition(task, HTTP_TASK_STATE_CANCELED, HTTP_TASK_RT_STATE_FINISHED);
            task->runtime_state = HTTP_TASK_RT_STATE_FINISHED;
        } else {
            transition_state(task, HTTP_TASK_STATE_FINISHED, HTTP_TASK_RT_STATE_FINISHED);
        }
    } else {
        log_transition(task, HTTP_TASK_STATE_ERROR, HTTP_TASK_RT_STATE_FINISHED);
        task->state = HTTP_TASK_STATE_ERROR;
        task->runtime_state = HTTP_TASK_RT_STATE_FINISHED;
    }
    // Must stay the last step. A signal handler may add a new task for the same library, and as
    // job_pending is already clear, that frees this one at once.
    end_task(task);
}

bool canceled(HttpTxTask *task)
{
    return g_atomic_int_get(&task->state) == HTTP_TASK_STATE_CANCELED;
}

/* The transfer job: the upload or the download of the task. */
void *transfer_job(void *vdata)
{
    auto *task = static_cast<HttpTxTask *>(vdata);
    // The job of a task canceled while queued returns here with no error set, so the done step
    // reports it as canceled and no request is made.
    if (canceled(task))
        return task;
    if (task->type == HTTP_TASK_TYPE_UPLOAD)
        return http_upload_thread(task);
    return http_download_thread(task);
}

int schedule_task(HttpTxManager *mgr, HttpTxTask *task)
{
    GHashTable *table =
        task->type == HTTP_TASK_TYPE_UPLOAD ? mgr->upload_tasks : mgr->download_tasks;
    {
        // The table has no destructor for its values, so inserting over an existing entry would
        // lose the old task. The add functions therefore call remove_repo_tasks first.
        MutexGuard guard(&mgr->tasks_lock);
        g_hash_table_insert(table, g_strdup(task->repo_id), task);
    }
    // While this is set, a replacement detaches the task instead of freeing it under its job. The
    // done step clears it again.
    task->job_pending = TRUE;
    mgr->n_pending_jobs++;
    if (nimb_job_manager_schedule_job(mgr->session->job_mgr, transfer_job, transfer_done, task) <
        0) {
        task->job_pending = FALSE;
        mgr->n_pending_jobs--;
        remove_repo_tasks(mgr, task->repo_id);
        return -1;
    }
    return 0;
}

bool check_arg(const char *value, const char *name, GError **error)
{
    if (value)
        return true;
    g_set_error(error, NIMBREL_DOMAIN, 503, "Empty argument(%s)", name);
    return false;
}

NimbRepo *lookup_repo(const char *repo_id)
{
    return nimb_repo_manager_get_repo(nimbrel->repo_mgr, repo_id);
}

// Timer callback that closes one measuring interval for the tasks in both tables. Holding the lock
// keeps them from being removed and freed during the walk.
int reset_bytes(void *vdata)
{
    auto *mgr = static_cast<HttpTxManager *>(vdata);
    MutexGuard guard(&mgr->tasks_lock);
    for (GHashTable *table : {mgr->download_tasks, mgr->upload_tasks}) {
        GHashTableIter iter;
        gpointer value;
        g_hash_table_iter_init(&iter, table);
        while (g_hash_table_iter_next(&iter, NULL, &value))
            http_tx_task_roll_rate(static_cast<HttpTxTask *>(value));
    }
    return 1;
}

// Returns NULL, after logging, for a pattern that does not compile, so whoever uses the manager's
// regex fields has to allow for NULL.
GRegex *compile_regex(const char *pattern)
{
    GError *error = NULL;
    GRegex *re = g_regex_new(pattern, (GRegexCompileFlags) 0, (GRegexMatchFlags) 0, &error);
    if (!re) {
        nimb_warning("Failed to create regex '%s': %s\n", pattern, error->message);
        g_clear_error(&error);
    }
    return re;
}

// Cleaning up the handle also closes the network connections it keeps open. The connection must
// not be in a pool's queue any more.
void destroy_connection(Connection *conn)
{
    curl_easy_cleanup(static_cast<CURL *>(conn->handle));
    g_free(conn);
}

} // namespace

/* ---- manager ---- */

HttpTxManager *http_tx_manager_new(NimbrelSession *session)
{
    HttpTxManager *mgr = g_new0(HttpTxManager, 1);
    mgr->session = session;
    // Only the keys get a destructor. A task that leaves its table may still be in use by its job,
    // so its release is decided in remove_repo_tasks and the done step.
    mgr->download_tasks = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, NULL);
    mgr->upload_tasks = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, NULL);
    pthread_mutex_init(&mgr->tasks_lock, NULL);
    mgr->connection_pools = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, NULL);
    pthread_mutex_init(&mgr->pools_lock, NULL);
    // Only the paths are built here. Whether the two files exist is tested when a request needs
    // them, so they may appear after the manager was created.
    mgr->ca_bundle_path = g_build_filename(session->nimb_dir, "ca-bundle.pem", NULL);
    mgr->certs_db_path = g_build_filename(session->nimb_dir, "certs.db", NULL);
    mgr->locked_regex = compile_regex("File (.+) is locked");
    mgr->folder_perm_regex =
        compile_regex("Update to path (.+) is not allowed by folder permission settings");
    mgr->too_many_files_regex = compile_regex("Too many files in library");
    return mgr;
}

int http_tx_manager_start(HttpTxManager *manager)
{
    // Starts the tick that rolls the byte counters. Until it first fires, the rate of a task reads
    // as 0.
    manager->reset_timer = nimb_timer_new(reset_bytes, manager, 1000);
    return 0;
}

// Destroys the idle connections and the pool. One that a job has taken out is not in the queue and
// is not reached here, so the jobs must have returned theirs before.
static void free_pool(gpointer vpool)
{
    auto *pool = static_cast<ConnectionPool *>(vpool);
    Connection *conn;
    while ((conn = static_cast<Connection *>(g_queue_pop_head(pool->queue))) != NULL)
        destroy_connection(conn);
    g_queue_free(pool->queue);
    pthread_mutex_destroy(&pool->lock);
    g_free(pool->host);
    g_free(pool);
}

void http_tx_manager_free(HttpTxManager *manager)
{
    if (!manager)
        return;
    // The timer goes first because its callback walks the task tables that are freed next.
    nimb_timer_free(&manager->reset_timer);
    for (GHashTable *table : {manager->download_tasks, manager->upload_tasks}) {
        GHashTableIter iter;
        gpointer value;
        g_hash_table_iter_init(&iter, table);
        // The tables own only their keys, so the tasks are freed by hand before the tables are
        // destroyed.
        while (g_hash_table_iter_next(&iter, NULL, &value))
            http_tx_task_free(static_cast<HttpTxTask *>(value));
        g_hash_table_destroy(table);
    }
    GHashTableIter iter;
    gpointer value;
    g_hash_table_iter_init(&iter, manager->connection_pools);
    while (g_hash_table_iter_next(&iter, NULL, &value))
        free_pool(value);
    g_hash_table_destroy(manager->connection_pools);
    pthread_mutex_destroy(&manager->tasks_lock);
    pthread_mutex_destroy(&manager->pools_lock);
    g_free(manager->ca_bundle_path);
    g_free(manager->certs_db_path);
    for (GRegex *re :
         {manager->locked_regex, manager->folder_perm_regex, manager->too_many_files_regex})
        if (re)
            g_regex_unref(re);
    g_free(manager);
}

// Starts an upload for a library that exists locally. The arguments and the library are checked
// before anything is changed, so a refused call leaves an earlier task of that library in place.
// Returns 0 once the job is queued; how the transfer went is known only from the end signal.
int http_tx_manager_add_upload(HttpTxManager *manager, const char *repo_id, int repo_version,
                               const char *host, const char *token, int protocol_version,
                               gboolean use_fileserver_port, GError **error)
{
    if (!check_arg(repo_id, "repo_id", error) || !check_arg(token, "token", error) ||
        !check_arg(host, "host", error))
        return -1;
    NimbRepo *repo = lookup_repo(repo_id);
    if (!repo) {
        g_set_error(error, NIMBREL_DOMAIN, 503, "Repo not found");
        return -1;
    }
    remove_repo_tasks(manager, repo_id);
    HttpTxTask *task = http_tx_task_new(manager, repo_id, repo_version, HTTP_TASK_TYPE_UPLOAD,
                                        FALSE, host, token, NULL, NULL);
    task->protocol_version = protocol_version;
    task->use_fileserver_port = use_fileserver_port;
    task->repo_name = nimb_repo_get_name(repo);
    nimb_repo_unref(repo);
    return schedule_task(manager, task);
}

int http_tx_manager_add_download(HttpTxManager *manager, const char *repo_id, int repo_version,
                                 const char *host, const char *token, const char *server_head_id,
                                 gboolean is_clone, const char *passwd, const char *worktree,
                                 int protocol_version, const char *email, const char *username,
                                 gboolean use_fileserver_port, const char *repo_name,
                                 GError **error)
{
    if (!check_arg(repo_id, "repo_id", error) || !check_arg(token, "token", error) ||
        !check_arg(host, "host", error) || !check_arg(server_head_id, "server_head_id", error) ||
        !check_arg(email, "email", error))
        return -1;
    // A clone has no local library yet, so only a sync of an existing one requires the lookup to
    // succeed. The record is needed just for this check and its reference is dropped at once.
    if (!is_clone) {
        NimbRepo *repo = lookup_repo(repo_id);
        if (!repo) {
            g_set_error(error, NIMBREL_DOMAIN, 503, "Repo not found");
            return -1;
        }
        nimb_repo_unref(repo);
    }
    remove_repo_tasks(manager, repo_id);
    HttpTxTask *task = http_tx_task_new(manager, repo_id, repo_version, HTTP_TASK_TYPE_DOWNLOAD,
                                        is_clone, host, token, passwd, worktree);
    // Copies into a fixed array: an id too long for it would be cut, and the result is always
    // NUL-terminated.
    g_strlcpy(task->head, server_head_id, sizeof(task->head));
    task->protocol_version = protocol_version;
    task->email = g_strdup(email);
    task->username = g_strdup(username);
    task->use_fileserver_port = use_fileserver_port;
    task->repo_name = g_strdup(repo_name);
    return schedule_task(manager, task);
}

// The list is new and the caller frees it with g_list_free, but its elements are the live tasks
// themselves. The lock covers only the making of the list, not later use of the tasks.
static GList *task_list(HttpTxManager *manager, GHashTable *table)
{
    MutexGuard guard(&manager->tasks_lock);
    return g_hash_table_get_values(table);
}

GList *http_tx_manager_get_upload_tasks(HttpTxManager *manager)
{
    return task_list(manager, manager->upload_tasks);
}

GList *http_tx_manager_get_download_tasks(HttpTxManager *manager)
{
    return task_list(manager, manager->download_tasks);
}

// Looks among the uploads first, then the downloads. The task returned is not protected once the
// lock is released; a thread that only wants figures should use http_tx_manager_get_task_progress.
HttpTxTask *http_tx_manager_find_task(HttpTxManager *manager, const char *repo_id)
{
    MutexGuard guard(&manager->tasks_lock);
    auto *task = static_cast<HttpTxTask *>(g_hash_table_lookup(manager->upload_tasks, repo_id));
    if (!task)
        task = static_cast<HttpTxTask *>(g_hash_table_lookup(manager->download_tasks, repo_id));
    return task;
}

gboolean http_tx_manager_get_task_progress(HttpTxManager *manager, const char *repo_id,
                                           HttpTxTaskProgress *out)
{
    /* Copied under the lock: a task leaves its table under it before it can
     * be freed, so no field is read from a freed task. */
    MutexGuard guard(&manager->tasks_lock);
    auto *task = static_cast<HttpTxTask *>(g_hash_table_lookup(manager->upload_tasks, repo_id));
    if (!task)
        task = static_cast<HttpTxTask *>(g_hash_table_lookup(manager->download_tasks, repo_id));
    if (!task)
        return FALSE;
    out->type = task->type;
    out->state = task->state;
    out->runtime_state = task->runtime_state;
    out->n_fs_objs = task->n_fs_objs;
    out->done_fs_objs = task->done_fs_objs;
    out->n_blocks = task->n_blocks;
    out->done_blocks = task->done_blocks;
    out->total_download = task->total_download;
    out->done_download = task->done_download;
    out->rate = http_tx_task_get_rate(task);
    return TRUE;
}

// Only marks the task; the job stops when it next looks at the state. A type other than download
// is looked up among the uploads, and an unknown library is ignored silently.
void http_tx_manager_cancel_task(HttpTxManager *manager, const char *repo_id, int type)
{
    HttpTxTask *task;
    {
        MutexGuard guard(&manager->tasks_lock);
        task = static_cast<HttpTxTask *>(g_hash_table_lookup(
            type == HTTP_TASK_TYPE_DOWNLOAD ? manager->download_tasks : manager->upload_tasks,
            repo_id));
    }
    if (!task)
        return;
    // Covers a second cancel as well as a task that has already ended, so a final state is not
    // overwritten by "canceled".
    if (task->state != HTTP_TASK_STATE_NORMAL) {
        nimb_warning("Cannot cancel task not in NORMAL state.\n");
        return;
    }
    if (task->runtime_state == HTTP_TASK_RT_STATE_INIT) {
        /* The job has not started: it stops at its first check, and its
         * done step sends the one end signal. */
        log_transition(task, HTTP_TASK_STATE_CANCELED, HTTP_TASK_RT_STATE_FINISHED);
        g_atomic_int_set(&task->state, HTTP_TASK_STATE_CANCELED);
        task->runtime_state = HTTP_TASK_RT_STATE_FINISHED;
        return;
    }
    // The job is under way, so the runtime state stays as it is until the done step sets it to
    // finished.
    log_transition(task, HTTP_TASK_STATE_CANCELED, task->runtime_state);
    g_atomic_int_set(&task->state, HTTP_TASK_STATE_CANCELED);
}

void http_tx_task_roll_rate(HttpTxTask *task)
{
    /* One exchange: bytes a transfer callback adds between a read and a
     * separate reset would be counted in neither second. */
    task->last_tx_bytes = __atomic_exchange_n(&task->tx_bytes, 0, __ATOMIC_SEQ_CST);
}

// Returns the bytes of the last full interval, not those of the running one, so the value changes
// only when the timer ticks.
int http_tx_task_get_rate(HttpTxTask *task)
{
    return task->last_tx_bytes;
}

const char *http_task_state_to_str(int state)
{
    if (state < 0 || state >= N_HTTP_TASK_STATE)
        return "unknown";
    return state_words[state];
}

const char *http_task_rt_state_to_str(int runtime_state)
{
    if (runtime_state < 0 || runtime_state >= N_HTTP_TASK_RT_STATE)
        return "unknown";
    return rt_state_words[runtime_state];
}

// Builds a task in state "normal" and "init" without adding it to a table. The strings are copied,
// and NULL is allowed for those that do not apply, such as passwd and worktree for an upload.
HttpTxTask *http_tx_task_new(HttpTxManager *manager, const char *repo_id, int repo_version,
                             int type, gboolean is_clone, const char *host, const char *token,
                             const char *passwd, const char *worktree)
{
    HttpTxTask *task = g_new0(HttpTxTask, 1);
    task->manager = manager;
    g_strlcpy(task->repo_id, repo_id, sizeof(task->repo_id));
    task->repo_version = repo_version;
    task->type = type;
    task->is_clone = is_clone;
    task->host = g_strdup(host);
    task->token = g_strdup(token);
    task->passwd = g_strdup(passwd);
    task->worktree = g_strdup(worktree);
    task->state = HTTP_TASK_STATE_NORMAL;
    task->runtime_state = HTTP_TASK_RT_STATE_INIT;
    task->error = SYNC_ERROR_ID_NO_ERROR;
    // Only a download gets the table and its lock. http_tx_task_free decides by the same type, so
    // a task's type must not change after this point.
    if (type == HTTP_TASK_TYPE_DOWNLOAD) {
        task->blk_ref_cnts = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
        pthread_mutex_init(&task->ref_cnt_lock, NULL);
    }
    return task;
}

void http_tx_task_free(HttpTxTask *task)
{
    if (!task)
        return;
    g_free(task->repo_name);
    g_free(task->token);
    g_free(task->host);
    g_free(task->email);
    g_free(task->username);
    if (task->passwd)
        memset(task->passwd, 0, strlen(task->passwd));
    g_free(task->passwd);
    g_free(task->worktree);
    if (task->type == HTTP_TASK_TYPE_DOWNLOAD) {
        g_hash_table_destroy(task->blk_ref_cnts);
        pthread_mutex_destroy(&task->ref_cnt_lock);
    }
    g_free(task);
}

void transition_state(HttpTxTask *task, int state, int runtime_state)
{
    /* A job passes the state it read before a step; a cancel from the loop
     * thread may have come since. A transition never writes "normal": the
     * job's own steps change only the runtime state, so a cancel is never
     * undone. */
    int current = g_atomic_int_get(&task->state);
    if (state == HTTP_TASK_STATE_NORMAL)
        state = current;
    // Logged before the fields change, so the line shows the old pair beside the new one.
    log_transition(task, state, runtime_state);
    if (state != current)
        g_atomic_int_set(&task->state, state);
    task->runtime_state = runtime_state;
    // Only a download that finished clears its saved head. The done step handles cancels and
    // errors without coming here, so the property then keeps the commit to resume from.
    if (runtime_state == HTTP_TASK_RT_STATE_FINISHED && state == HTTP_TASK_STATE_FINISHED &&
        task->type == HTTP_TASK_TYPE_DOWNLOAD)
        nimb_repo_manager_set_repo_property(nimbrel->repo_mgr, task->repo_id, "download-head",
                                            std::string(40, '0').c_str());
}

// NULL restores the libcurl transport. The structure is not copied, so it must stay valid while a
// request may still use it; a request already running keeps the one it loaded.
void http_tx_set_transport(const HttpTxTransport *t)
{
    transport.store(t ? t : &curl_transport);
}

/* ---- connection pools ---- */

ConnectionPool *find_connection_pool(HttpTxManager *manager, const char *host)
{
    // The lookup and the insert share one lock, so two jobs asking for a new host at the same time
    // get the same pool.
    MutexGuard guard(&manager->pools_lock);
    // The match is on the exact string: the same host written with and without a trailing slash
    // gets two pools, each with its own error count.
    auto *pool =
        static_cast<ConnectionPool *>(g_hash_table_lookup(manager->connection_pools, host));
    if (!pool) {
        pool = g_try_new0(ConnectionPool, 1);
        if (!pool) {
            nimb_warning("Failed to create connection pool for host %s.\n", host);
            return NULL;
        }
        pool->host = g_strdup(host);
        pool->queue = g_queue_new();
        pthread_mutex_init(&pool->lock, NULL);
        // The table gets its own copy of the host because it frees its key itself, while free_pool
        // frees the pool's copy.
        g_hash_table_insert(manager->connection_pools, g_strdup(host), pool);
    }
    return pool;
}

// Takes the connection that has been idle longest, or makes a new one when none is idle. There is
// no upper limit; the caller owns the result and gives it back with
// connection_pool_return_connection. NULL means that no handle could be created.
Connection *connection_pool_get_connection(ConnectionPool *pool)
{
    {
        MutexGuard guard(&pool->lock);
        auto *conn = static_cast<Connection *>(g_queue_pop_head(pool->queue));
        if (conn)
            return conn;
    }
    // Made outside the lock, so other threads can use the pool in the meantime.
    CURL *curl = curl_easy_init();
    if (!curl)
        return NULL;
    Connection *conn = g_new0(Connection, 1);
    conn->handle = curl;
    conn->ctime = (gint64) time(NULL);
    return conn;
}

// Takes the connection over from the caller, who must not use it afterwards. One marked release is
// destroyed; any other is reset and queued for reuse.
void connection_pool_return_connection(ConnectionPool *pool, Connection *conn)
{
    if (!conn)
        return;
    if (conn->release) {
        destroy_connection(conn);
        GList *drained = NULL;
        {
            MutexGuard guard(&pool->lock);
            // The old count is compared: two failures in a row see 0 and 1, and the third sees 2
            // and empties the queue. The count is not cleared by that, so further failures empty
            // it again until a connection comes back in working order.
            if (pool->error_count++ >= 2) {
                // The list is unhooked under the lock and destroyed after it, because closing
                // connections can take time and would hold up other threads at the pool.
                drained = pool->queue->head;
                pool->queue->head = pool->queue->tail = NULL;
                pool->queue->length = 0;
            }
        }
        for (GList *l = drained; l; l = l->next)
            destroy_connection(static_cast<Connection *>(l->data));
        g_list_free(drained);
        return;
    }
    // A reset drops the options of the last request, with their pointers to its buffers, but keeps
    // the open network connections, which is what makes pooling worthwhile. It has to come before
    // the push, after which another thread may take the handle.
    curl_easy_reset(static_cast<CURL *>(conn->handle));
    MutexGuard guard(&pool->lock);
    // A connection returned in order ends the run of failures, so only failures in direct
    // succession add up to three.
    pool->error_count = 0;
    g_queue_push_tail(pool->queue, conn);
}

/* ---- requests ---- */

int http_get(void *handle, const char *url, const char *token, int *rsp_status, char **rsp_content,
             gint64 *rsp_size, HttpWriteCB write_cb, void *cb_data, gboolean timeout,
             int timeout_sec, int *transport_error)
{
    // Limits a collected body to HTTP_MAX_JSON_BODY; a caller that expects a larger answer uses
    // http_get_limited.
    return http_get_limited(handle, url, token, rsp_status, rsp_content, rsp_size, write_cb,
                            cb_data, timeout, timeout_sec, transport_error, HTTP_MAX_JSON_BODY);
}

int http_get_limited(void *handle, const char *url, const char *token, int *rsp_status,
                     char **rsp_content, gint64 *rsp_size, HttpWriteCB write_cb, void *cb_data,
                     gboolean timeout, int timeout_sec, int *transport_error, gint64 max_body)
{
    Request req{};
    req.method = "GET";
    req.url = url;
    req.token = token;
    // With timeout off this is 0 and a stalled transfer is not aborted. Otherwise timeout_sec is
    // the time allowed without progress, not for the whole request.
    req.low_speed_time = timeout ? timeout_sec : 0;
    // Passing rsp_content selects collection in memory, and write_cb is then not called. With
    // neither given, the body is read and dropped.
    req.want_body = rsp_content != NULL;
    req.max_body = max_body;
    req.write_cb = write_cb;
    req.write_data = cb_data;
    return perform(static_cast<CURL *>(handle), req, rsp_status, rsp_content, rsp_size,
                   transport_error);
}

int http_put(void *handle, const char *url, const char *token, const char *req_content,
             gint64 req_size, HttpReadCB read_cb, void *cb_data, HttpSeekCB rewind_cb,
             int *rsp_status, char **rsp_content, gint64 *rsp_size, int *transport_error)
{
    // Lives on this stack frame, which is enough because perform returns only after the transfer
    // has ended.
    SendBuf body{req_content, req_content ? (size_t) req_size : 0, 0};
    Request req{};
    req.method = "PUT";
    req.url = url;
    req.token = token;
    req.expect = true;
    req.low_speed_time = DEFAULT_TIMEOUT_SEC;
    // A body in memory takes precedence over the callback. With neither, an empty memory body is
    // sent, so the PUT announces a length of 0.
    if (req_content) {
        req.mem_body = &body;
        req.body_size = req_size;
    } else if (read_cb) {
        req.read_cb = read_cb;
        req.read_data = cb_data;
        req.caller_rewind = rewind_cb;
        req.body_size = req_size;
    } else {
        req.mem_body = &body;
        req.body_size = 0;
    }
    req.want_body = rsp_content != NULL;
    req.max_body = HTTP_MAX_JSON_BODY;
    return perform(static_cast<CURL *>(handle), req, rsp_status, rsp_content, rsp_size,
                   transport_error);
}

int http_post(void *handle, const char *url, const char *token, const char *req_content,
              gint64 req_size, int *rsp_status, char **rsp_content, gint64 *rsp_size,
              int *transport_error)
{
    return http_post_limited(handle, url, token, req_content, req_size, rsp_status, rsp_content,
                             rsp_size, transport_error, HTTP_MAX_JSON_BODY);
}

int http_post_limited(void *handle, const char *url, const char *token, const char *req_content,
                      gint64 req_size, int *rsp_status, char **rsp_content, gint64 *rsp_size,
                      int *transport_error, gint64 max_body)
{
    // A POST needs a body pointer even when req_size is 0. Without one it returns -1 before any
    // request, and transport_error stays untouched.
    g_return_val_if_fail(req_content != NULL, -1);
    SendBuf body{req_content, (size_t) req_size, 0};
    Request req{};
    req.method = "POST";
    req.url = url;
    req.token = token;
    req.expect = true;
    req.low_speed_time = DEFAULT_TIMEOUT_SEC;
    req.mem_body = &body;
    req.body_size = req_size;
    req.want_body = rsp_content != NULL;
    req.max_body = max_body;
    return perform(static_cast<CURL *>(handle), req, rsp_status, rsp_content, rsp_size,
                   transport_error);
}

// Maps a transport failure to the error shown for the task. Codes not listed become the general
// network error, for instance CURLE_WRITE_ERROR after a body passed its size limit, or the 0 that
// perform sets when there was no status.
int curl_error_to_http_task_error(int code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
        return SYNC_ERROR_ID_RESOLVE_PROXY;
    case CURLE_COULDNT_RESOLVE_HOST:
        return SYNC_ERROR_ID_RESOLVE_HOST;
    case CURLE_COULDNT_CONNECT:
        return SYNC_ERROR_ID_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
        return SYNC_ERROR_ID_TX_TIMEOUT;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return SYNC_ERROR_ID_SSL;
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return SYNC_ERROR_ID_TX;
    case CURLE_SEND_FAIL_REWIND:
    case CURLE_TOO_MANY_REDIRECTS: /* also a redirect this client refuses */
        return SYNC_ERROR_ID_UNHANDLED_REDIRECT;
    default:
        return SYNC_ERROR_ID_NETWORK;
    }
}

// Maps an HTTP status to the task's error. It has no case for success, so 200 would come out as a
// general error; callers must check for it first, as TransferJob::answered does.
int http_error_to_http_task_error(int status)
{
    switch (status) {
    case HTTP_FORBIDDEN:
        return SYNC_ERROR_ID_ACCESS_DENIED;
    case HTTP_NOT_FOUND:
    case HTTP_INTERNAL_SERVER_ERROR:
        return SYNC_ERROR_ID_SERVER;
    case 408:
    case 447:
        return SYNC_ERROR_ID_TOO_MANY_FILES;
    case HTTP_NO_QUOTA:
        return SYNC_ERROR_ID_QUOTA_FULL;
    case HTTP_REPO_DELETED:
        return SYNC_ERROR_ID_SERVER_REPO_DELETED;
    case HTTP_REPO_CORRUPTED:
        return SYNC_ERROR_ID_SERVER_REPO_CORRUPT;
    // Gateway statuses say that the server behind a proxy could not be reached in time or at all,
    // so they count as a network error and not as a fault of the library.
    case 502:
    case 503:
    case 504:
        return SYNC_ERROR_ID_NETWORK;
    default:
        return SYNC_ERROR_ID_GENERAL_ERROR;
    }
}

// Joins the parts without checking them: host has to include the scheme and end without a slash,
// and path has to start without one. For host H and path "repo/R/x" the result is
// "H/nimbhttp/repo/R/x", or "H/repo/R/x" with the file server port.
std::string http_tx_server_url(const char *host, gboolean use_fileserver_port,
                               const std::string &path)
{
    return std::string(host) + (use_fileserver_port ? "/" : "/nimbhttp/") + path;
}
