/* The requests of the sync protocol that are not part of an upload or
 * download job: protocol version, notification ping, head commits, folder
 * permissions, locked files, file locks, the plain file-server GET and the
 * permission check of a transfer.
 *
 * Every answer is outside input: ids must be well-formed object or library
 * ids, and paths are checked before anything stores or uses them (no "..",
 * no NUL, no empty element). A malformed answer fails the request as a whole
 * and changes nothing the caller holds. */
#include "http-tx-mgr.h"

#include "job-mgr.h"
#include "log-macros.h"
#include "session-record.h"
#include "owned.h"
#include "repo-perms.h"
#include "sync-error.h"
#include "utils.h"

#include <curl/curl.h>
#include <jansson.h>
#include <string.h>

#include <string>

// Handed to each http_get here as its time limit; the http_post and http_put calls take no such
// argument.
#define TIMEOUT_SEC 300

namespace
{

/* Percent-encodes everything but ASCII letters, digits and "-._~". */
std::string escape(const char *s)
{
    // NULL leaves no reserved character unescaped, so a slash is encoded too, and FALSE turns
    // non-ASCII bytes into escapes. "a b/c&d" becomes "a%20b%2Fc%26d", so a path or a client name
    // stays within one query parameter.
    GStr e(g_uri_escape_string(s, NULL, FALSE));
    return e.get();
}

/* A connection of the host's pool, returned (or dropped) on scope exit. */
class PooledConnection
{
public:
    // A missing pool and a missing connection both leave conn_ NULL, so callers have one test to
    // make. handle() and drop() dereference conn_ and may be called only after that test has
    // succeeded.
    PooledConnection(HttpTxManager *mgr, const char *host)
    {
        pool_ = find_connection_pool(mgr, host);
        if (pool_)
            conn_ = connection_pool_get_connection(pool_);
        else
            nimb_warning("Failed to create connection pool for host %s.\n", host);
    }
    ~PooledConnection()
    {
        // This also runs after drop(): the connection still goes back to the pool, but with its
        // release mark set.
        if (conn_)
            connection_pool_return_connection(pool_, conn_);
    }
    // Copying is disabled because two owners would hand the same connection back twice.
    PooledConnection(const PooledConnection &) = delete;
    PooledConnection &operator=(const PooledConnection &) = delete;
    explicit operator bool() const { return conn_ != NULL; }
    void *handle() const { return conn_->handle; }
    // Only marks the connection; the destructor does the handing back. Call it after a transport
    // failure, when the state of the connection is unknown. A bad HTTP status is no reason to
    // drop, since the exchange itself was completed.
    void drop() { conn_->release = TRUE; }

private:
    ConnectionPool *pool_ = NULL;
    Connection *conn_ = NULL;
};

// Turns a body of known length into a JSON value; the body needs no terminating NUL.
// failure_format must contain exactly one %s, which receives the parser's message or "empty body"
// when body is NULL. On failure the result is an empty JsonRef. Pointers obtained through
// json_object_get or json_string_value are borrowed from the returned value and die with it.
JsonRef parse(const char *body, gint64 len, const char *failure_format)
{
    json_error_t jerr;
    json_t *j = body ? json_loadb(body, (size_t) len, 0, &jerr) : NULL;
    if (!j)
        g_warning(failure_format, body ? jerr.text : "empty body");
    return JsonRef(j);
}

/* A path inside a library as the server reports it: relative or absolute
 * by `absolute`, without empty, "." or ".." elements, NUL or backslash
 * tricks. "/" alone is the root. */
bool server_path_valid(const char *path, size_t len)
{
    // The counted length matters: a C string function would stop at an embedded NUL and approve
    // only the part before it.
    if (len == 0 || memchr(path, '\0', len))
        return false;
    if (len == 1 && path[0] == '/')
        return true;
    std::string p(path, len);
    size_t start = p[0] == '/' ? 1 : 0;
    // One leading and one trailing slash are tolerated and cut off before the elements are
    // checked. "/a/b/" has size 5, start 1 and end 4, which leaves "a/b". For "//" start and end
    // are both 1, so it is rejected rather than taken for the root.
    size_t end = p.size() - (p.size() > 1 && p.back() == '/' ? 1 : 0);
    if (start >= end)
        return false;
    std::string body = p.substr(start, end - start);
    size_t pos = 0;
    // Walks the elements between slashes. In "a//b" the second element is empty and in "a/../b" it
    // is "..", so both fail; names such as "..a" or "a.b" pass because whole elements are
    // compared.
    for (;;) {
        size_t slash = body.find('/', pos);
        std::string elem =
            body.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (elem.empty() || elem == "." || elem == "..")
            return false;
        if (slash == std::string::npos)
            return true;
        pos = slash + 1;
    }
}

/* ---- protocol version ---- */

struct ProtoVersionData {
    // Created by the public function and handed through the scheduler: the job fills result, then
    // the done function reports it and frees host and the struct. The callback borrows result,
    // which is gone once it returns.
    HttpTxManager *mgr;
    char *host;
    gboolean use_fileserver_port;
    HttpProtocolVersionCallback callback;
    void *user_data;
    HttpProtocolVersion result;
};

// Separates "could not ask" from "asked, but no usable version". Without a connection or after a
// transport failure check_success stays FALSE and error_code tells why. Once any HTTP answer has
// arrived check_success is TRUE, and not_supported marks a bad status, unparsable JSON or a
// version that is not an integer.
void *check_protocol_version_job(void *vdata)
{
    auto *data = static_cast<ProtoVersionData *>(vdata);
    HttpProtocolVersion *r = &data->result;
    PooledConnection conn(data->mgr, data->host);
    if (!conn) {
        r->error_code = SYNC_ERROR_ID_NOT_ENOUGH_MEMORY;
        return data;
    }
    std::string url = http_tx_server_url(data->host, data->use_fileserver_port, "protocol-version");
    int status = 0, curl_error = 0;
    char *rsp = NULL;
    gint64 len = 0;
    if (http_get(conn.handle(), url.c_str(), NULL, &status, &rsp, &len, NULL, NULL, TRUE,
                 TIMEOUT_SEC, &curl_error) < 0) {
        conn.drop();
        r->error_code = curl_error_to_http_task_error(curl_error);
        return data;
    }
    // Takes ownership of the response buffer before the status is looked at, so that the early
    // return for a bad status frees it as well.
    GStr body(rsp);
    r->check_success = TRUE;
    if (status != HTTP_OK) {
        nimb_warning("Bad response code for GET %s: %d.\n", url.c_str(), status);
        r->not_supported = TRUE;
        r->error_code = http_error_to_http_task_error(status);
        return data;
    }
    JsonRef j = parse(body.get(), len, "Parse response failed: %s.\n");
    // With no parsed document there is nothing to look up, so the failed parse is tested first
    // below; parse has already logged it.
    json_t *version = j ? json_object_get(j.get(), "version") : NULL;
    if (!j) {
        r->not_supported = TRUE;
    } else if (!json_is_integer(version)) {
        nimb_warning("Response doesn't contain protocol version.\n");
        r->not_supported = TRUE;
    } else {
        r->version = (int) json_integer_value(version);
    }
    return data;
}

void check_protocol_version_done(void *vdata)
{
    auto *data = static_cast<ProtoVersionData *>(vdata);
    data->callback(&data->result, data->user_data);
    g_free(data->host);
    delete data;
}

/* ---- notification ping ---- */

struct NotifData {
    // alive starts as FALSE and is the whole outcome, so the callback cannot tell a refused
    // connection from a bad status.
    HttpTxManager *mgr;
    // Stays the server's own address even when url points to the notification port, so the ping
    // draws from the same pool as other requests to that host.
    char *host; /* the pool's key */
    char *url;
    HttpNotifServerCallback callback;
    void *user_data;
    gboolean alive;
};

void *check_notif_server_job(void *vdata)
{
    auto *data = static_cast<NotifData *>(vdata);
    PooledConnection conn(data->mgr, data->host);
    if (!conn)
        return data;
    int status = 0, curl_error = 0;
    // The body is not asked for, since the status alone decides, and the NULL token means that the
    // ping is sent without one.
    if (http_get(conn.handle(), data->url, NULL, &status, NULL, NULL, NULL, NULL, TRUE, TIMEOUT_SEC,
                 &curl_error) < 0) {
        conn.drop();
        return data;
    }
    data->alive = status == HTTP_OK;
    return data;
}

void check_notif_server_done(void *vdata)
{
    auto *data = static_cast<NotifData *>(vdata);
    data->callback(data->alive, data->user_data);
    g_free(data->host);
    g_free(data->url);
    delete data;
}

/* ---- head commit ---- */

struct HeadCommitData {
    // repo_id has room for a 36-character id and its NUL. host and token are copies owned by this
    // struct, so the caller may free its own strings as soon as the request is scheduled.
    HttpTxManager *mgr;
    char repo_id[37];
    char *host;
    char *token;
    gboolean use_fileserver_port;
    HttpHeadCommitCallback callback;
    void *user_data;
    HttpHeadCommit result;
};

// Asks for the newest commit of one library. check_success means that the server gave a definite
// answer, which includes "deleted" and "corrupt"; in those two cases head_commit stays empty. A
// caller therefore has to look at is_deleted and is_corrupt before it uses the id.
void *check_head_commit_job(void *vdata)
{
    auto *data = static_cast<HeadCommitData *>(vdata);
    HttpHeadCommit *r = &data->result;
    PooledConnection conn(data->mgr, data->host);
    if (!conn) {
        r->error_code = SYNC_ERROR_ID_NOT_ENOUGH_MEMORY;
        return data;
    }
    std::string url = http_tx_server_url(data->host, data->use_fileserver_port,
                                         std::string("repo/") + data->repo_id + "/commit/HEAD");
    int status = 0, curl_error = 0;
    char *rsp = NULL;
    gint64 len = 0;
    if (http_get(conn.handle(), url.c_str(), data->token, &status, &rsp, &len, NULL, NULL, TRUE,
                 TIMEOUT_SEC, &curl_error) < 0) {
        conn.drop();
        r->error_code = curl_error_to_http_task_error(curl_error);
        return data;
    }
    GStr body(rsp);
    // Has to come before the general status test, which would otherwise report a deleted library
    // as a failed request.
    if (status == HTTP_REPO_DELETED) {
        r->is_deleted = TRUE;
        r->check_success = TRUE;
        return data;
    }
    if (status != HTTP_OK) {
        nimb_warning("Bad response code for GET %s: %d.\n", url.c_str(), status);
        r->error_code = http_error_to_http_task_error(status);
        return data;
    }
    JsonRef j = parse(body.get(), len, "Parse response failed: %s.\n");
    if (!j) {
        r->error_code = SYNC_ERROR_ID_NETWORK;
        return data;
    }
    // Examined before the head id, so an answer that reports corruption is accepted without one.
    // Only a non-zero integer counts: {"is_corrupted": 1} ends here, while a missing field or 0
    // goes on to the id.
    json_t *corrupt = json_object_get(j.get(), "is_corrupted");
    if (json_is_integer(corrupt) && json_integer_value(corrupt) != 0) {
        r->is_corrupt = TRUE;
        r->check_success = TRUE;
        return data;
    }
    const char *head = json_string_value(json_object_get(j.get(), "head_commit_id"));
    if (!head) {
        nimb_warning("Check head commit for repo %s failed. "
                     "Response doesn't contain head commit id.\n",
                     data->repo_id);
        r->error_code = SYNC_ERROR_ID_NETWORK;
        return data;
    }
    // The id must pass this test before the copy below, which moves a fixed 41 bytes, 40 digits
    // and the NUL, without looking at the string's length.
    if (!is_object_id_valid(head)) {
        nimb_warning("Check head commit for repo %s failed. "
                     "Response contains invalid head commit id.\n",
                     data->repo_id);
        r->error_code = SYNC_ERROR_ID_NETWORK;
        return data;
    }
    memcpy(r->head_commit, head, 41);
    r->check_success = TRUE;
    return data;
}

void check_head_commit_done(void *vdata)
{
    auto *data = static_cast<HeadCommitData *>(vdata);
    data->callback(&data->result, data->user_data);
    g_free(data->host);
    g_free(data->token);
    delete data;
}

/* ---- folder permissions and locked files ---- */

/* {"repo_id", "token", "ts"} per request; the tokens travel in the body. */
template <typename Req> char *requests_to_json(GList *requests)
{
    // The *_new calls take over the reference they are given, so only the array itself needs an
    // owner. An empty request list yields "[]".
    JsonRef array(json_array());
    for (GList *l = requests; l; l = l->next) {
        auto *req = static_cast<Req *>(l->data);
        json_t *obj = json_object();
        json_object_set_new(obj, "repo_id", json_string(req->repo_id));
        // json_string returns NULL for a NULL argument, which would leave the key out of the
        // object; the empty string keeps "token" present in each element.
        json_object_set_new(obj, "token", json_string(req->token ? req->token : ""));
        json_object_set_new(obj, "ts", json_integer(req->timestamp));
        json_array_append_new(array.get(), obj);
    }
    // The text is handed to the caller, and a NULL result is passed on as it is, because
    // post_requests accepts it and then gives up without contacting the server.
    char *out = json_dumps(array.get(), 0);
    if (!out)
        nimb_warning("Faile to json_dumps.\n");
    return out;
}

/* POSTs the requests to `endpoint`; the parsed array answer, or NULL. */
JsonRef post_requests(HttpTxManager *mgr, const char *host, gboolean use_fileserver_port,
                      const char *endpoint, char *body)
{
    // Takes ownership of body, so the caller must not free or reuse it, whatever the outcome. The
    // URL carries no token and the http_post call gets none, as each element of the body brings
    // its own.
    GStr req(body);
    if (!req)
        return JsonRef();
    PooledConnection conn(mgr, host);
    if (!conn)
        return JsonRef();
    std::string url =
        http_tx_server_url(host, use_fileserver_port, std::string("repo/") + endpoint);
    int status = 0, curl_error = 0;
    char *rsp = NULL;
    gint64 len = 0;
    if (http_post(conn.handle(), url.c_str(), NULL, req.get(), (gint64) strlen(req.get()), &status,
                  &rsp, &len, &curl_error) < 0) {
        conn.drop();
        return JsonRef();
    }
    GStr answer(rsp);
    if (status != HTTP_OK) {
        nimb_warning("Bad response code for GET %s: %d.\n", url.c_str(), status);
        return JsonRef();
    }
    JsonRef j = parse(answer.get(), len, "Parse response failed: %s.\n");
    // A valid document of another type, such as an error object, counts as a failure, so the
    // parsers that follow can rely on having an array. An empty array is a valid answer.
    if (j && !json_is_array(j.get()))
        return JsonRef();
    return j;
}

/* "repo_id" (a library id) and "ts" of one answer element. */
bool read_repo_entry(json_t *elem, char *repo_id, gint64 *ts, const char *what)
{
    json_t *id = json_object_get(elem, "repo_id");
    if (!id) {
        nimb_warning("Invalid %s response format: no repo_id.\n", what);
        return false;
    }
    const char *s = json_string_value(id);
    // The length is tested explicitly because exactly 37 bytes, the id and its NUL, are copied
    // below.
    if (!s || strlen(s) != 36 || !is_uuid_valid(s)) {
        nimb_warning("Invalid %s response format: invalid repo_id.\n", what);
        return false;
    }
    json_t *t = json_object_get(elem, "ts");
    if (!t) {
        nimb_warning("Invalid %s response format: no timestamp.\n", what);
        return false;
    }
    memcpy(repo_id, s, 37);
    *ts = json_integer_value(t);
    return true;
}

/* A permission list; false on any format error. */
bool parse_perm_list(json_t *list, GList **out)
{
    if (!json_is_array(list)) {
        nimb_warning("Invalid folder perm response format: invalid permission list.\n");
        return false;
    }
    size_t i;
    json_t *item;
    json_array_foreach(list, i, item)
    {
        json_t *path = json_object_get(item, "path");
        if (!path) {
            nimb_warning("Invalid folder perm response format: no path.\n");
            return false;
        }
        const char *p = json_string_value(path);
        size_t plen = p ? json_string_length(path) : 0;
        if (!p || !server_path_valid(p, plen)) {
            nimb_warning("Invalid folder perm response format: invalid path.\n");
            return false;
        }
        json_t *perm = json_object_get(item, "permission");
        if (!perm) {
            nimb_warning("Invalid folder perm response format: no permission.\n");
            return false;
        }
        if (!json_is_string(perm)) {
            nimb_warning("Invalid folder perm response format: invalid permission.\n");
            return false;
        }
        // Brings the accepted spellings to one form, with a leading slash and no trailing one:
        // "docs", "docs/" and "/docs/" all become "/docs". The root "/" has size 1 and is left
        // alone. norm[0] exists because server_path_valid has refused empty paths.
        std::string norm(p, plen);
        if (norm.size() > 1 && norm.back() == '/')
            norm.pop_back();
        if (norm[0] != '/')
            norm.insert(0, "/");
        *out = g_list_append(*out, folder_perm_new(norm.c_str(), json_string_value(perm)));
    }
    return true;
}

void free_perm_results(GList *results)
{
    g_list_free_full(results, (GDestroyNotify) http_folder_perm_res_free);
}

void free_lock_results(GList *results)
{
    g_list_free_full(results, (GDestroyNotify) http_locked_files_res_free);
}

// Fills *results element by element and returns false at the first error, leaving what was built
// so far for the caller to free. An empty array succeeds with a NULL list, so success cannot be
// judged from the list alone.
bool parse_folder_perms(json_t *array, GList **results)
{
    size_t i;
    json_t *elem;
    json_array_foreach(array, i, elem)
    {
        // The zeroed element joins the list before anything is parsed into it. An early return
        // thus leaks nothing: the list owns the element, and its unfilled permission lists are
        // NULL, which the free function accepts.
        HttpFolderPermRes *res = g_new0(HttpFolderPermRes, 1);
        *results = g_list_append(*results, res);
        if (!read_repo_entry(elem, res->repo_id, &res->timestamp, "folder perm"))
            return false;
        json_t *user = json_object_get(elem, "user_perms");
        if (!user) {
            nimb_warning("Invalid folder perm response format: no user_perms.\n");
            return false;
        }
        json_t *group = json_object_get(elem, "group_perms");
        if (!group) {
            nimb_warning("Invalid folder perm response format: no group_perms.\n");
            return false;
        }
        if (!parse_perm_list(user, &res->user_perms) || !parse_perm_list(group, &res->group_perms))
            return false;
    }
    return true;
}

// Works like parse_folder_perms, including the partly filled list after an error. Each element
// owns a table from path to a by_me flag.
bool parse_locked_files(json_t *array, GList **results)
{
    size_t i;
    json_t *elem;
    json_array_foreach(array, i, elem)
    {
        HttpLockedFilesRes *res = g_new0(HttpLockedFilesRes, 1);
        // The table owns its keys but has no free function for the values, which are plain
        // integers stored in the pointer.
        res->locked_files = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, NULL);
        *results = g_list_append(*results, res);
        if (!read_repo_entry(elem, res->repo_id, &res->timestamp, "locked files"))
            return false;
        json_t *files = json_object_get(elem, "locked_files");
        if (!files) {
            nimb_warning("Invalid locked files response format: no locked_files.\n");
            return false;
        }
        if (!json_is_array(files))
            return false;
        size_t k;
        json_t *item;
        json_array_foreach(files, k, item)
        {
            json_t *path = json_object_get(item, "path");
            json_t *by_me = json_object_get(item, "by_me");
            if (!json_is_string(path) || !json_is_integer(by_me))
                return false;
            const char *p = json_string_value(path);
            if (!server_path_valid(p, json_string_length(path))) {
                nimb_warning("Invalid locked files response format: invalid path.\n");
                return false;
            }
            // A path reported twice keeps its last flag. For by_me 0 the stored value equals NULL,
            // so g_hash_table_lookup cannot tell "locked by somebody else" from "not locked";
            // readers need g_hash_table_contains or g_hash_table_lookup_extended. Paths keep the
            // server's spelling and are not brought to the form used for permissions.
            g_hash_table_replace(res->locked_files, g_strdup(p),
                                 GINT_TO_POINTER(json_integer_value(by_me) ? 1 : 0));
        }
    }
    return true;
}

// Serves both list requests. perms decides the type behind requests and results and which of the
// two callbacks is set, so every cast and every free has to follow it; the other callback is NULL.
struct ListData {
    HttpTxManager *mgr;
    char *host;
    gboolean use_fileserver_port;
    GList *requests;
    bool perms; /* folder permissions, else locked files */
    HttpGetFolderPermsCallback perm_cb;
    HttpGetLockedFilesCallback lock_cb;
    void *user_data;
    gboolean success;
    GList *results;
};

// Runs serialise, post and parse in turn. success is set at the very end, so each early return
// reports a failure with an empty result list.
void *list_job(void *vdata)
{
    auto *data = static_cast<ListData *>(vdata);
    char *body = data->perms ? requests_to_json<HttpFolderPermReq>(data->requests)
                             : requests_to_json<HttpLockedFilesReq>(data->requests);
    JsonRef array = post_requests(data->mgr, data->host, data->use_fileserver_port,
                                  data->perms ? "folder-perm" : "locked-files", body);
    if (!array)
        return data;
    bool ok = data->perms ? parse_folder_perms(array.get(), &data->results)
                          : parse_locked_files(array.get(), &data->results);
    if (!ok) {
        // A half-parsed answer is thrown away as a whole. Resetting results is essential, because
        // list_done frees the same field again and would otherwise free the elements twice.
        data->perms ? free_perm_results(data->results) : free_lock_results(data->results);
        data->results = NULL;
        return data;
    }
    data->success = TRUE;
    return data;
}

// Callback first, cleanup second: the callback sees the result through a struct on this stack
// frame, and the list behind it is freed right afterwards. A receiver that wants to keep
// permissions or lock tables has to copy them or take them out of their element.
void list_done(void *vdata)
{
    auto *data = static_cast<ListData *>(vdata);
    if (data->perms) {
        GetFolderPermsResult r{data->success, data->results};
        data->perm_cb(&r, data->user_data);
        free_perm_results(data->results);
        g_list_free_full(data->requests, (GDestroyNotify) http_folder_perm_req_free);
    } else {
        GetLockedFilesResult r{data->success, data->results};
        data->lock_cb(&r, data->user_data);
        free_lock_results(data->results);
        g_list_free_full(data->requests, (GDestroyNotify) http_locked_files_req_free);
    }
    g_free(data->host);
    delete data;
}

/* ---- plain GET ---- */

struct ApiGetData {
    // The caller supplies the complete URL; host serves to pick the connection pool.
    HttpTxManager *mgr;
    char *host;
    char *url;
    char *token;
    HttpAPIGetCallback callback;
    void *user_data;
    HttpAPIGetResult result;
};

void *api_get_job(void *vdata)
{
    auto *data = static_cast<ApiGetData *>(vdata);
    HttpAPIGetResult *r = &data->result;
    PooledConnection conn(data->mgr, data->host);
    if (!conn) {
        r->error_code = SYNC_ERROR_ID_NOT_ENOUGH_MEMORY;
        return data;
    }
    int status = 0, curl_error = 0;
    // The body goes straight into result, so it is there for the callback after a bad status too.
    // api_get_done frees it once the callback has returned.
    if (http_get(conn.handle(), data->url, data->token, &status, &r->body, &r->rsp_size, NULL, NULL,
                 TRUE, TIMEOUT_SEC, &curl_error) < 0) {
        conn.drop();
        r->error_code = curl_error_to_http_task_error(curl_error);
        return data;
    }
    // http_status is filled in only for an answer other than HTTP_OK. It stays 0 on success and
    // when no answer arrived, where error_code holds the transport error instead.
    if (status == HTTP_OK) {
        r->success = TRUE;
    } else {
        nimb_warning("Bad response code for GET %s: %d.\n", data->url, status);
        r->error_code = http_error_to_http_task_error(status);
        r->http_status = status;
    }
    return data;
}

void api_get_done(void *vdata)
{
    auto *data = static_cast<ApiGetData *>(vdata);
    data->callback(&data->result, data->user_data);
    g_free(data->result.body);
    g_free(data->host);
    g_free(data->url);
    g_free(data->token);
    delete data;
}

// A negative return means that the job was not accepted: the caller still owns data and must free
// it. Otherwise the done function frees it, possibly before the caller looks again, so data must
// not be touched after success.
int schedule(HttpTxManager *mgr, NimbJobFunc func, NimbJobDoneFunc done, void *data)
{
    return nimb_job_manager_schedule_job(mgr->session->job_mgr, func, done, data);
}

// Runs the request on the calling thread and returns after the answer, unlike the scheduled
// requests. op is the last part of the URL path, and the file goes into the query: "docs/a b.txt"
// gives "lock-file?p=docs%2Fa%20b.txt". The result is 0 for HTTP_OK and -1 for everything else,
// with no error code for the caller.
int lock_request(HttpTxManager *mgr, const char *host, gboolean use_fileserver_port,
                 const char *token, const char *repo_id, const char *path, const char *op)
{
    PooledConnection conn(mgr, host);
    if (!conn)
        return -1;
    std::string url =
        http_tx_server_url(host, use_fileserver_port,
                           std::string("repo/") + repo_id + "/" + op + "?p=" + escape(path));
    int status = 0, curl_error = 0;
    if (http_put(conn.handle(), url.c_str(), token, NULL, 0, NULL, NULL, NULL, &status, NULL, NULL,
                 &curl_error) < 0) {
        conn.drop();
        return -1;
    }
    if (status != HTTP_OK) {
        nimb_warning("Bad response code for PUT %s: %d.\n", url.c_str(), status);
        return -1;
    }
    return 0;
}

/* A GET of a transfer job on the job's connection, reset afterwards for the
 * job's next request; a transport failure drops the connection and sets the
 * task's error. */
int job_get(HttpTxTask *task, Connection *conn, const std::string &url, int *status, char **body,
            gint64 *len)
{
    int curl_error = 0;
    int rc = http_get(conn->handle, url.c_str(), task->token, status, body, len, NULL, NULL, TRUE,
                      TIMEOUT_SEC, &curl_error);
    if (rc < 0) {
        conn->release = TRUE;
        task->error = curl_error_to_http_task_error(curl_error);
        return -1;
    }
    // Clears the options http_get has set, so they cannot leak into the job's next request, while
    // libcurl keeps the open network connection for reuse. After a failure this is skipped,
    // because the connection is marked for release anyway.
    curl_easy_reset(static_cast<CURL *>(conn->handle));
    return 0;
}

} // namespace

char *http_fileserver_url(const char *url, int port)
{
    size_t len = strlen(url);
    if (len <= 7)
        return g_strdup(url);
    const char *colon = strrchr(url + 7, ':');
    size_t keep = colon ? (size_t) (colon - url) : len;
    return g_strdup_printf("%.*s:%d", (int) keep, url, port);
}

void http_folder_perm_req_free(HttpFolderPermReq *req)
{
    if (!req)
        return;
    g_free(req->token);
    g_free(req);
}

// Accepts elements that were only partly filled, which the parsers rely on after a format error.
void http_folder_perm_res_free(HttpFolderPermRes *res)
{
    if (!res)
        return;
    g_list_free_full(res->user_perms, (GDestroyNotify) folder_perm_free);
    g_list_free_full(res->group_perms, (GDestroyNotify) folder_perm_free);
    g_free(res);
}

void http_locked_files_req_free(HttpLockedFilesReq *req)
{
    if (!req)
        return;
    g_free(req->token);
    g_free(req);
}

void http_locked_files_res_free(HttpLockedFilesRes *res)
{
    if (!res)
        return;
    if (res->locked_files)
        g_hash_table_destroy(res->locked_files);
    g_free(res);
}

// Returns 0 once the job is scheduled; the outcome then comes through the callback. On -1 the
// callback is not called and the copies made here are freed again. The other scheduling functions
// below follow the same pattern.
int http_tx_manager_check_protocol_version(HttpTxManager *manager, const char *host,
                                           gboolean use_fileserver_port,
                                           HttpProtocolVersionCallback callback, void *user_data)
{
    auto *data =
        new ProtoVersionData{manager, g_strdup(host), use_fileserver_port, callback, user_data, {}};
    if (schedule(manager, check_protocol_version_job, check_protocol_version_done, data) < 0) {
        g_free(data->host);
        delete data;
        return -1;
    }
    return 0;
}

int http_tx_manager_check_notif_server(HttpTxManager *manager, const char *host,
                                       gboolean use_notif_server_port,
                                       HttpNotifServerCallback callback, void *user_data)
{
    char *url;
    if (use_notif_server_port) {
        GStr base(http_fileserver_url(host, HTTP_NOTIF_SERVER_PORT));
        url = g_strdup_printf("%s/ping", base.get());
    } else {
        url = g_strdup_printf("%s/notification/ping", host);
    }
    // url was allocated above and is handed over rather than copied, so both the failure path and
    // the done function have to free it.
    auto *data = new NotifData{manager, g_strdup(host), url, callback, user_data, FALSE};
    if (schedule(manager, check_notif_server_job, check_notif_server_done, data) < 0) {
        g_free(data->host);
        g_free(data->url);
        delete data;
        return -1;
    }
    return 0;
}

int http_tx_manager_check_head_commit(HttpTxManager *manager, const char *repo_id, int repo_version,
                                      const char *host, const char *token,
                                      gboolean use_fileserver_port, HttpHeadCommitCallback callback,
                                      void *user_data)
{
    (void) repo_version;
    // Value-initialised and then filled field by field, because a char array member cannot be
    // initialised from a pointer. The zeroing also gives result its defaults: no success, no flags
    // and an empty head_commit.
    auto *data = new HeadCommitData{};
    data->mgr = manager;
    g_strlcpy(data->repo_id, repo_id, sizeof(data->repo_id));
    data->host = g_strdup(host);
    data->token = g_strdup(token);
    data->use_fileserver_port = use_fileserver_port;
    data->callback = callback;
    data->user_data = user_data;
    if (schedule(manager, check_head_commit_job, check_head_commit_done, data) < 0) {
        g_free(data->host);
        g_free(data->token);
        delete data;
        return -1;
    }
    return 0;
}

// Cleans up after a failed schedule except for the requests, whose element type is known to the
// two callers; they free the list themselves.
static int schedule_list(ListData *data)
{
    if (schedule(data->mgr, list_job, list_done, data) < 0) {
        g_free(data->host);
        delete data;
        return -1;
    }
    return 0;
}

// Takes ownership of requests, the list and its elements, even when it returns -1. The caller must
// not use them after this call.
int http_tx_manager_get_folder_perms(HttpTxManager *manager, const char *host,
                                     gboolean use_fileserver_port, GList *requests,
                                     HttpGetFolderPermsCallback callback, void *user_data)
{
    auto *data = new ListData{manager,  g_strdup(host), use_fileserver_port, requests, true,
                              callback, NULL,           user_data,           FALSE,    NULL};
    if (schedule_list(data) < 0) {
        g_list_free_full(requests, (GDestroyNotify) http_folder_perm_req_free);
        return -1;
    }
    return 0;
}

// The same ownership rule holds for requests here; only the element type, the flag and the
// callback slot differ.
int http_tx_manager_get_locked_files(HttpTxManager *manager, const char *host,
                                     gboolean use_fileserver_port, GList *requests,
                                     HttpGetLockedFilesCallback callback, void *user_data)
{
    auto *data = new ListData{manager, g_strdup(host), use_fileserver_port, requests, false,
                              NULL,    callback,       user_data,           FALSE,    NULL};
    if (schedule_list(data) < 0) {
        g_list_free_full(requests, (GDestroyNotify) http_locked_files_req_free);
        return -1;
    }
    return 0;
}

int http_tx_manager_fileserver_api_get(HttpTxManager *manager, const char *host, const char *url,
                                       const char *token, HttpAPIGetCallback callback,
                                       void *user_data)
{
    auto *data = new ApiGetData{
        manager, g_strdup(host), g_strdup(url), g_strdup(token), callback, user_data, {}};
    if (schedule(manager, api_get_job, api_get_done, data) < 0) {
        g_free(data->host);
        g_free(data->url);
        g_free(data->token);
        delete data;
        return -1;
    }
    return 0;
}

// Fetches the heads of many libraries in one blocking POST. The caller owns the returned map of
// library id to commit id and frees it with g_hash_table_destroy; keys and values are copies. NULL
// means failure, while an empty map is a valid answer. repo_id_list is only read.
GHashTable *http_tx_manager_get_head_commit_ids(HttpTxManager *manager, const char *host,
                                                gboolean use_fileserver_port, GList *repo_id_list,
                                                int *ret_status)
{
    JsonRef ids(json_array());
    for (GList *l = repo_id_list; l; l = l->next)
        json_array_append_new(ids.get(), json_string(static_cast<const char *>(l->data)));
    GStr req(json_dumps(ids.get(), JSON_COMPACT));
    if (!req)
        return NULL;
    PooledConnection conn(manager, host);
    if (!conn)
        return NULL;
    std::string url = http_tx_server_url(host, use_fileserver_port, "repo/head-commits-multi/");
    int status = 0, curl_error = 0;
    char *rsp = NULL;
    gint64 len = 0;
    if (http_post(conn.handle(), url.c_str(), NULL, req.get(), (gint64) strlen(req.get()), &status,
                  &rsp, &len, &curl_error) < 0) {
        conn.drop();
        return NULL;
    }
    GStr body(rsp);
    // Written as soon as an HTTP answer exists, so a caller can read the status even when NULL is
    // returned for it. After an earlier failure *ret_status is left untouched, so it needs a
    // starting value.
    if (ret_status)
        *ret_status = status;
    if (status != HTTP_OK) {
        nimb_warning("Bad response code for POST %s: %d\n", url.c_str(), status);
        return NULL;
    }
    json_error_t jerr;
    JsonRef j(json_loadb(body.get(), (size_t) len, 0, &jerr));
    if (!j) {
        nimb_warning("Failed to load json: %s\n", jerr.text);
        return NULL;
    }
    GHashTable *map = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
    const char *key;
    json_t *value;
    json_object_foreach(j.get(), key, value)
    {
        const char *head = json_string_value(value);
        // One bad pair discards the whole map, so a caller does not mistake a damaged answer for a
        // list in which some libraries are missing.
        if (!head || !is_uuid_valid(key) || !is_object_id_valid(head)) {
            nimb_warning("Bad json object format when parsing head commit id map.\n");
            g_hash_table_destroy(map);
            return NULL;
        }
        g_hash_table_replace(map, g_strdup(key), g_strdup(head));
    }
    return map;
}

int http_tx_manager_lock_file(HttpTxManager *manager, const char *host,
                              gboolean use_fileserver_port, const char *token, const char *repo_id,
                              const char *path)
{
    return lock_request(manager, host, use_fileserver_port, token, repo_id, path, "lock-file");
}

int http_tx_manager_unlock_file(HttpTxManager *manager, const char *host,
                                gboolean use_fileserver_port, const char *token,
                                const char *repo_id, const char *path)
{
    return lock_request(manager, host, use_fileserver_port, token, repo_id, path, "unlock-file");
}

// Asks whether the task may carry out op on its library. Returns 0 if so, otherwise -1 with
// task->error set: by job_get for a transport failure, by the branches below for a refusal. It
// uses the job's own connection, which must stay valid during the call.
int http_check_permission(HttpTxTask *task, Connection *conn, const char *op)
{
    GStr client_name(nimbrel_session_get_client_name(task->manager->session));
    std::string url =
        http_tx_server_url(task->host, task->use_fileserver_port,
                           std::string("repo/") + task->repo_id + "/permission-check/?op=" + op);
    // The client's identity is added only when both parts are known. The name is escaped because
    // it may contain spaces or "&", which would break up the query.
    if (client_name && task->manager->session->client_id)
        url += std::string("&client_id=") + task->manager->session->client_id +
               "&client_name=" + escape(client_name.get());
    int status = 0;
    char *rsp = NULL;
    gint64 len = 0;
    int ret = 0;
    if (job_get(task, conn, url, &status, &rsp, &len) < 0)
        return -1;
    GStr body(rsp);
    if (status != HTTP_OK) {
        nimb_warning("Bad response code for GET %s: %d.\n", url.c_str(), status);
        ret = -1;
        // A refusal may carry a JSON reason that narrows the error down. Unparsable JSON, a
        // missing reason and an unknown one all end as SYNC_ERROR_ID_ACCESS_DENIED; a refusal
        // without a body gets the general mapping from its status.
        if (status == HTTP_FORBIDDEN && len > 0) {
            JsonRef j = parse(body.get(), len, "Parse check permission response failed: %s.\n");
            const char *reason = j ? json_string_value(json_object_get(j.get(), "reason")) : NULL;
            if (reason && strcmp(reason, "no write permission") == 0) {
                task->error = SYNC_ERROR_ID_NO_WRITE_PERMISSION;
            } else if (reason && strcmp(reason, "unsyncable share permission") == 0) {
                task->error = SYNC_ERROR_ID_PERM_NOT_SYNCABLE;
                json_t *path = json_object_get(j.get(), "unsyncable_path");
                const char *p = json_string_value(path);
                // The path comes from the server and is passed on only if it is well-formed. A bad
                // or missing path suppresses the notification but not the error, which has been
                // set already.
                if (p && server_path_valid(p, json_string_length(path)))
                    send_file_sync_error_notification(task->repo_id, task->repo_name, p,
                                                      SYNC_ERROR_ID_PERM_NOT_SYNCABLE);
            } else {
                task->error = SYNC_ERROR_ID_ACCESS_DENIED;
            }
        } else {
            task->error = http_error_to_http_task_error(status);
        }
    }
    return ret;
}

// Asks whether the library's quota has room for delta more bytes; 1048576 is sent as
// "?delta=1048576". The status alone is the answer, so no body is fetched. As in
// http_check_permission, -1 comes with task->error set.
int http_check_quota(HttpTxTask *task, Connection *conn, gint64 delta)
{
    std::string url =
        http_tx_server_url(task->host, task->use_fileserver_port,
                           std::string("repo/") + task->repo_id +
                               "/quota-check/?delta=" + std::to_string((long long) delta));
    int status = 0;
    if (job_get(task, conn, url, &status, NULL, NULL) < 0)
        return -1;
    if (status != HTTP_OK) {
        nimb_warning("Bad response code for GET %s: %d.\n", url.c_str(), status);
        task->error = http_error_to_http_task_error(status);
        return -1;
    }
    return 0;
}
