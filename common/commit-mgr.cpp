/* Commits and the commit manager. See commit-mgr.h.
 *
 * The id and the JSON form are shared with the server and every other
 * computer holding the library, so both must come out the same byte for byte
 * everywhere: the id hashes the ids with their terminating zero bytes and
 * ctime big-endian; the JSON form is jansson's default dump (members in the
 * order they are set, ", " and ": " separators). */
#include "commit-mgr.h"

#include "log.h"
#include "password-hash.h"
#include "utils.h"

#include <jansson.h>
#include <string.h>
#include <time.h>

#include <list>
#include <string>
#include <unordered_set>

namespace
{

// Hashes root_id, creator_id, creator_name, desc and ctime, and stores the hex digest in
// commit_id. Parents, library names and encryption fields are not hashed, so setting them after
// nimb_commit_new() leaves the id unchanged. A change to the order or the set of inputs would give
// different ids for the same commit.
void compute_commit_id(NimbCommit *commit)
{
    GChecksum *sum = g_checksum_new(G_CHECKSUM_SHA1);
    g_checksum_update(sum, (const guchar *) commit->root_id, 41);
    g_checksum_update(sum, (const guchar *) commit->creator_id, 41);
    // A NULL name adds nothing, not even a zero byte, so it hashes differently from an empty name.
    if (commit->creator_name)
        g_checksum_update(sum, (const guchar *) commit->creator_name,
                          strlen(commit->creator_name) + 1);
    g_checksum_update(sum, (const guchar *) commit->desc, strlen(commit->desc) + 1);
    guint64 ctime_be = GUINT64_TO_BE((guint64) commit->ctime);
    g_checksum_update(sum, (const guchar *) &ctime_be, sizeof(ctime_be));
    g_strlcpy(commit->commit_id, g_checksum_get_string(sum), sizeof(commit->commit_id));
    g_checksum_free(sum);
}

/* A missing string leaves the member out: jansson refuses a NULL string. */
void set_string_or_null(json_t *object, const char *key, const char *value)
{
    // A NULL value is written as an explicit JSON null, so parent_id, second_parent_id and
    // repo_category show up as null instead of disappearing.
    if (value)
        json_object_set_string_member(object, key, value);
    else
        json_object_set_new(object, key, json_null());
}

// Returns a new object that the caller must json_decref(). The sequence of set calls is the member
// order of the dump, so moving a line changes the stored bytes.
json_t *commit_to_json_object(NimbCommit *commit)
{
    json_t *object = json_object();
    if (!object)
        return NULL;

    json_object_set_string_member(object, "commit_id", commit->commit_id);
    json_object_set_string_member(object, "root_id", commit->root_id);
    json_object_set_string_member(object, "repo_id", commit->repo_id);
    if (commit->creator_name)
        json_object_set_string_member(object, "creator_name", commit->creator_name);
    json_object_set_string_member(object, "creator", commit->creator_id);
    json_object_set_string_member(object, "description", commit->desc);
    json_object_set_int_member(object, "ctime", commit->ctime);
    set_string_or_null(object, "parent_id", commit->parent_id);
    set_string_or_null(object, "second_parent_id", commit->second_parent_id);
    // These two are set without a NULL test. commit_from_json_object() defaults them to empty
    // strings, but a commit fresh from nimb_commit_new() has neither until its maker sets them.
    json_object_set_string_member(object, "repo_name", commit->repo_name);
    json_object_set_string_member(object, "repo_desc", commit->repo_desc);
    set_string_or_null(object, "repo_category", commit->repo_category);
    if (commit->device_name)
        json_object_set_string_member(object, "device_name", commit->device_name);
    if (commit->client_version)
        json_object_set_string_member(object, "client_version", commit->client_version);

    // The members grow with enc_version. With version 2 and a magic, the dump gets encrypted,
    // enc_version, magic and key; with a password hash instead, magic is dropped and the three
    // pwd_hash members follow key.
    if (commit->encrypted) {
        /* A string, not a JSON boolean: that is what every reader expects. */
        json_object_set_string_member(object, "encrypted", "true");
        json_object_set_int_member(object, "enc_version", commit->enc_version);
        if (commit->enc_version >= 1 && !commit->pwd_hash)
            json_object_set_string_member(object, "magic", commit->magic);
        if (commit->enc_version >= 2)
            json_object_set_string_member(object, "key", commit->key);
        if (commit->enc_version >= 3)
            json_object_set_string_member(object, "salt", commit->salt);
        if (commit->pwd_hash) {
            json_object_set_string_member(object, "pwd_hash", commit->pwd_hash);
            json_object_set_string_member(object, "pwd_hash_algo", commit->pwd_hash_algo);
            json_object_set_string_member(object, "pwd_hash_params", commit->pwd_hash_params);
        }
    }
    // From here on a value of 0 is left out altogether, so a plain commit of version 0 has none of
    // these members.
    if (commit->no_local_history)
        json_object_set_int_member(object, "no_local_history", 1);
    if (commit->version != 0)
        json_object_set_int_member(object, "version", commit->version);
    if (commit->conflict)
        json_object_set_int_member(object, "conflict", 1);
    if (commit->new_merge)
        json_object_set_int_member(object, "new_merge", 1);
    if (commit->repaired)
        json_object_set_int_member(object, "repaired", 1);
    return object;
}

// Counts NULL as length 0, so a missing key or salt fails the length tests below without being
// dereferenced.
size_t str_len(const char *s)
{
    return s ? strlen(s) : 0;
}

/* The check value of a password is magic, or the password hash in its place. */
gboolean enc_values_valid(int enc_version, const char *magic, const char *pwd_hash, const char *key,
                          const char *salt)
{
    // magic wins when both are given. To test the password hash itself, pass NULL for magic.
    const char *check = magic ? magic : pwd_hash;
    switch (enc_version) {
    case 0:
        return TRUE;
    case 1:
        return check && strlen(check) == 32;
    case 2:
        return check && strlen(check) == 64 && str_len(key) == 96;
    default: /* 3 and 4 */
        // Every number other than 0, 1 and 2 lands here, so the caller has to limit enc_version to
        // 0..4 first.
        return check && strlen(check) == 64 && str_len(key) == 96 && str_len(salt) == 64;
    }
}

// Reads all members, validates them, and only then builds the commit, so a rejected object leaves
// nothing to free. The strings kept are duplicated, since load_commit() releases the JSON object
// right after this returns.
NimbCommit *commit_from_json_object(const char *commit_id, json_t *object)
{
    const char *root_id = json_object_get_string_member(object, "root_id");
    const char *repo_id = json_object_get_string_member(object, "repo_id");
    const char *creator = json_object_get_string_member(object, "creator");
    const char *desc = json_object_get_string_member(object, "description");
    if (!desc)
        desc = "";
    const char *creator_name = json_object_get_string_member(object, "creator_name");
    gint64 ctime = json_object_get_int_member(object, "ctime");
    const char *parent_id = json_object_get_string_member(object, "parent_id");
    const char *second_parent_id = json_object_get_string_member(object, "second_parent_id");
    const char *repo_category = json_object_get_string_member(object, "repo_category");
    const char *device_name = json_object_get_string_member(object, "device_name");
    const char *client_version = json_object_get_string_member(object, "client_version");
    const char *repo_name = json_object_get_string_member(object, "repo_name");
    if (!repo_name)
        repo_name = "";
    const char *repo_desc = json_object_get_string_member(object, "repo_desc");
    if (!repo_desc)
        repo_desc = "";

    const char *encrypted_str = json_object_get_string_member(object, "encrypted");
    // Any text other than exactly "true" leaves the commit unencrypted, and the encryption members
    // below are then not read.
    gboolean encrypted = encrypted_str && strcmp(encrypted_str, "true") == 0;
    gint64 enc_version = 0;
    const char *magic = NULL, *key = NULL, *salt = NULL;
    const char *pwd_hash = NULL, *pwd_hash_algo = NULL, *pwd_hash_params = NULL;
    // An encrypted commit without enc_version stays at version 0 with no check value, which
    // enc_values_valid() accepts.
    if (encrypted && json_object_has_member(object, "enc_version")) {
        enc_version = json_object_get_int_member(object, "enc_version");
        magic = json_object_get_string_member(object, "magic");
        pwd_hash = json_object_get_string_member(object, "pwd_hash");
        pwd_hash_algo = json_object_get_string_member(object, "pwd_hash_algo");
        pwd_hash_params = json_object_get_string_member(object, "pwd_hash_params");
        // key and salt are read from the same versions at which commit_to_json_object() writes
        // them; a salt in a version 2 commit is ignored.
        if (enc_version >= 2)
            key = json_object_get_string_member(object, "key");
        if (enc_version >= 3)
            salt = json_object_get_string_member(object, "salt");
    }

    // The four flags are reduced to 0 or 1, so a stored 5 is written back as 1.
    int no_local_history = json_object_get_int_member(object, "no_local_history") != 0;
    int new_merge = json_object_get_int_member(object, "new_merge") != 0;
    int conflict = json_object_get_int_member(object, "conflict") != 0;
    int repaired = json_object_get_int_member(object, "repaired") != 0;
    int version = (int) json_object_get_int_member(object, "version");

    // repo_id, root_id and creator are mandatory. A parent may be absent, as in a first commit,
    // but one that is present must be a valid object id.
    if (!repo_id || !is_uuid_valid(repo_id) || !root_id || !is_object_id_valid(root_id) ||
        !creator || strlen(creator) != 40 || (parent_id && !is_object_id_valid(parent_id)) ||
        (second_parent_id && !is_object_id_valid(second_parent_id)))
        return NULL;

    // Tested while still 64 bits wide. Cast to int first, 4294967298 would typically turn into 2
    // and pass as a known version.
    if (enc_version < 0 || enc_version > 4) {
        nimb_warning("Unknown encryption version %" G_GINT64_FORMAT ".\n", enc_version);
        return NULL;
    }
    if (!enc_values_valid((int) enc_version, magic, pwd_hash, key, salt))
        return NULL;
    /* A commit is stored as it is written, and the written form drops magic
     * when a password hash is present: that hash is then the check value a
     * later read tests, so it must pass the same test now. */
    if (encrypted && pwd_hash) {
        // At version 2, a 64-character magic with a 32-character pwd_hash passes the test above on
        // magic and is refused here.
        if (!enc_values_valid((int) enc_version, NULL, pwd_hash, key, salt)) {
            nimb_warning("Commit %s has a password hash of the wrong length.\n", commit_id);
            return NULL;
        }
        // The writer emits all three pwd_hash members whenever pwd_hash is set, without testing
        // the other two for NULL, so they must arrive together.
        if (!pwd_hash_algo || !pwd_hash_params) {
            nimb_warning("Commit %s has a password hash without its algorithm or parameters.\n",
                         commit_id);
            return NULL;
        }
        // Checked at load time, so no commit built by this function carries parameters beyond the
        // limits.
        if (!pwd_hash_params_within_limits(pwd_hash_algo, pwd_hash_params)) {
            nimb_warning("Password hash parameters of commit %s are out of bounds: %s %s.\n",
                         commit_id, pwd_hash_algo, pwd_hash_params);
            return NULL;
        }
    }

    // Lowercases ASCII letters and leaves other bytes alone. nimb_commit_new() makes its own copy,
    // so this one is freed whether or not the call succeeds.
    char *creator_lower = creator_name ? g_ascii_strdown(creator_name, -1) : NULL;
    NimbCommit *commit =
        nimb_commit_new(commit_id, repo_id, root_id, creator_lower, creator, desc, ctime);
    g_free(creator_lower);
    if (!commit)
        return NULL;

    // g_strdup(NULL) gives NULL, so absent optional members stay NULL and need no test of their
    // own.
    commit->parent_id = g_strdup(parent_id);
    commit->second_parent_id = g_strdup(second_parent_id);
    commit->repo_name = g_strdup(repo_name);
    commit->repo_desc = g_strdup(repo_desc);
    commit->repo_category = g_strdup(repo_category);
    commit->device_name = g_strdup(device_name);
    commit->client_version = g_strdup(client_version);
    commit->encrypted = encrypted;
    if (encrypted) {
        commit->enc_version = (int) enc_version;
        // Mirrors the writer: with a password hash present, magic is not kept, even if the JSON
        // had both.
        if (!pwd_hash && enc_version != 0)
            commit->magic = g_strdup(magic);
        if (enc_version >= 2)
            commit->key = g_strdup(key);
        if (enc_version >= 3)
            commit->salt = g_strdup(salt);
        if (pwd_hash) {
            commit->pwd_hash = g_strdup(pwd_hash);
            commit->pwd_hash_algo = g_strdup(pwd_hash_algo);
            commit->pwd_hash_params = g_strdup(pwd_hash_params);
        }
    }
    commit->no_local_history = no_local_history;
    commit->new_merge = new_merge;
    commit->conflict = conflict;
    commit->repaired = repaired;
    commit->version = version;
    return commit;
}

/* Parses stored or received commit bytes. One trailing zero byte is dropped:
 * some writers store one and jansson refuses it. Text that is not valid
 * UTF-8 is mended ("?" for every bad byte) and parsed a second time.
 * `what` completes the failure line: " object" when read from the store. */
NimbCommit *load_commit(const char *id, const char *data, gsize len, const char *what)
{
    // Trimming and mending both alter the text, so they work on a copy and leave the caller's
    // buffer untouched.
    std::string text(data, len);
    if (!text.empty() && text.back() == '\0')
        text.pop_back();

    json_error_t error;
    json_t *object = json_loadb(text.data(), text.size(), 0, &error);
    if (!object) {
        // Reached after any parse failure, not just bad UTF-8. Text that is broken in another way
        // fails the second parse too, and that error is the one logged.
        clean_utf8_data(&text[0], (int) text.size());
        object = json_loadb(text.data(), text.size(), 0, &error);
    }
    if (!object) {
        nimb_warning("Failed to load commit json%s: %s.\n", what, error.text);
        return NULL;
    }
    NimbCommit *commit = commit_from_json_object(id, object);
    // Needed whether or not a commit came out; the commit holds no pointer into the object.
    json_decref(object);
    return commit;
}

} // namespace

/* ---- commits ---- */

NimbCommit *nimb_commit_new(const char *commit_id, const char *repo_id, const char *root_id,
                            const char *creator_name, const char *creator_id, const char *desc,
                            gint64 ctime)
{
    // commit_id and creator_name may be NULL. The other strings are required, and a NULL among
    // them yields NULL.
    g_return_val_if_fail(repo_id != NULL, NULL);
    g_return_val_if_fail(root_id != NULL && creator_id != NULL, NULL);
    g_return_val_if_fail(desc != NULL, NULL);

    // Zero filling also means version 0, not encrypted, and every optional string NULL, which the
    // writer and nimb_commit_unref() rely on.
    NimbCommit *commit = g_new0(NimbCommit, 1);
    commit->ref = 1;
    /* The buffers start zeroed, so a short id still hashes fixed bytes. */
    g_strlcpy(commit->repo_id, repo_id, sizeof(commit->repo_id));
    g_strlcpy(commit->root_id, root_id, sizeof(commit->root_id));
    g_strlcpy(commit->creator_id, creator_id, sizeof(commit->creator_id));
    commit->creator_name = g_strdup(creator_name);
    commit->desc = g_strdup(desc);
    // A ctime of 0 stands for now, also for a commit loaded from JSON. It has to be settled before
    // the id is computed, because the id covers it.
    commit->ctime = ctime != 0 ? ctime : (gint64) time(NULL);
    // A given id is taken as it is. Without one the id is computed last, from the fields filled in
    // above.
    if (commit_id)
        g_strlcpy(commit->commit_id, commit_id, sizeof(commit->commit_id));
    else
        compute_commit_id(commit);
    return commit;
}

// Returns its argument. A traversal callback that wants to keep a commit must take a reference
// here, because the walk drops its own once it has dealt with the commit.
NimbCommit *nimb_commit_ref(NimbCommit *commit)
{
    commit->ref++;
    return commit;
}

// Accepts NULL. The last reference frees the strings and the struct; the ids are arrays inside the
// struct, and the manager pointer is borrowed. A new string field needs its own g_free() here.
void nimb_commit_unref(NimbCommit *commit)
{
    if (!commit)
        return;
    g_assert(commit->ref > 0);
    if (--commit->ref > 0)
        return;
    g_free(commit->desc);
    g_free(commit->creator_name);
    g_free(commit->parent_id);
    g_free(commit->second_parent_id);
    g_free(commit->repo_name);
    g_free(commit->repo_desc);
    g_free(commit->repo_category);
    g_free(commit->device_name);
    g_free(commit->client_version);
    g_free(commit->magic);
    g_free(commit->key);
    g_free(commit->salt);
    g_free(commit->pwd_hash);
    g_free(commit->pwd_hash_algo);
    g_free(commit->pwd_hash_params);
    g_free(commit);
}

// Returns a buffer to be released with g_free(). *len leaves out the terminating zero, and on
// failure it is not written.
char *nimb_commit_to_data(NimbCommit *commit, gsize *len)
{
    json_t *object = commit_to_json_object(commit);
    if (!object)
        return NULL;
    char *dumped = json_dumps(object, 0);
    json_decref(object);
    if (!dumped)
        return NULL;
    // jansson's dump comes from its own allocator and is released with free(), while callers use
    // g_free(); the copy keeps the two apart.
    char *data = g_strdup(dumped);
    free(dumped);
    *len = strlen(data);
    return data;
}

NimbCommit *nimb_commit_from_data(const char *id, const char *data, gsize len)
{
    // The empty text keeps the failure line free of the word "object", which marks commits read
    // from the store.
    return load_commit(id, data, len, "");
}

/* ---- manager ---- */

NimbCommitManager *nimb_commit_manager_new(struct _NimbrelSession *session)
{
    // The store is created first, so a failure here has no half-built manager to undo. The manager
    // owns the store but just borrows the session.
    NimbObjStore *store = nimb_obj_store_new(session, "commits");
    if (!store)
        return NULL;
    NimbCommitManager *mgr = g_new0(NimbCommitManager, 1);
    mgr->session = session;
    mgr->obj_store = store;
    return mgr;
}

// Accepts NULL. Commits read through this manager keep an uncounted pointer to it, so that pointer
// dangles once the manager is freed.
void nimb_commit_manager_free(NimbCommitManager *mgr)
{
    if (!mgr)
        return;
    nimb_obj_store_free(mgr->obj_store);
    g_free(mgr);
}

int nimb_commit_manager_init(NimbCommitManager *mgr)
{
    // On failure the manager is not freed; that stays with the caller.
    if (nimb_obj_store_init(mgr->obj_store, FALSE, NULL) < 0) {
        nimb_warning("[commit mgr] Failed to init commit object store.\n");
        return -1;
    }
    return 0;
}

// Files the commit under its own repo_id, version and commit_id, so these and all other fields
// must be final before the call. No reference is kept, and the commit still belongs to the caller.
int nimb_commit_manager_add_commit(NimbCommitManager *mgr, NimbCommit *commit)
{
    gsize len = 0;
    char *data = nimb_commit_to_data(commit, &len);
    if (!data)
        return -1;
    int ret = nimb_obj_store_write_obj(mgr->obj_store, commit->repo_id, commit->version,
                                       commit->commit_id, data, (int) len, FALSE);
    g_free(data);
    return ret < 0 ? -1 : 0;
}

void nimb_commit_manager_del_commit(NimbCommitManager *mgr, const char *repo_id, int version,
                                    const char *id)
{
    // A NULL id is refused before the store is asked. The function returns nothing, so a caller
    // does not learn whether the deletion worked.
    g_return_if_fail(id != NULL);
    nimb_obj_store_delete_obj(mgr->obj_store, repo_id, version, id);
}

NimbCommit *nimb_commit_manager_get_commit(NimbCommitManager *mgr, const char *repo_id, int version,
                                           const char *id)
{
    // Also catches a NULL head passed to a history walk, which then ends with "(null)" in its
    // warning.
    if (!id || strlen(id) != 40)
        return NULL;

    void *data = NULL;
    int len = 0;
    // An object that cannot be read and one that does not parse both give NULL, so the caller
    // cannot tell them apart by the result.
    if (nimb_obj_store_read_obj(mgr->obj_store, repo_id, version, id, &data, &len) < 0)
        return NULL;
    NimbCommit *commit = load_commit(id, (const char *) data, (gsize) len, " object");
    g_free(data);
    if (commit)
        commit->manager = mgr;
    return commit;
}

// For callers that do not know the library's version: tries version 1, then 0. Any failure at
// version 1, including an unreadable commit, leads to the second attempt.
NimbCommit *nimb_commit_manager_get_commit_compatible(NimbCommitManager *mgr, const char *repo_id,
                                                      const char *id)
{
    NimbCommit *commit = nimb_commit_manager_get_commit(mgr, repo_id, 1, id);
    if (!commit)
        commit = nimb_commit_manager_get_commit(mgr, repo_id, 0, id);
    return commit;
}

gboolean nimb_commit_manager_commit_exists(NimbCommitManager *mgr, const char *repo_id, int version,
                                           const char *id)
{
    // Asks the store without parsing the commit, so TRUE is no promise that
    // nimb_commit_manager_get_commit() will succeed.
    return nimb_obj_store_obj_exists(mgr->obj_store, repo_id, version, id);
}

int nimb_commit_manager_remove_store(NimbCommitManager *mgr, const char *store_id)
{
    return nimb_obj_store_remove_store(mgr->obj_store, store_id);
}

/* ---- history walks ---- */

namespace
{

// Decides how a walk treats a missing parent and the limit. Normal reports the parent and fails
// unless skip_errors is set; Truncated quietly ends that branch; Limited acts like Normal with
// fewer log lines, and alone heeds the limit.
enum class WalkMode { Normal, Truncated, Limited };

/* The queue of a walk: commits ordered by ctime, newest first. It holds one
 * reference to each queued commit and drops what is left when the walk ends
 * early. */
class CommitQueue
{
public:
    CommitQueue() = default;
    // A copy would hold the same pointers and drop each reference a second time.
    CommitQueue(const CommitQueue &) = delete;
    CommitQueue &operator=(const CommitQueue &) = delete;
    ~CommitQueue()
    {
        for (NimbCommit *c : queue_)
            nimb_commit_unref(c);
    }

    bool empty() const { return queue_.empty(); }
    // Ids stay in the set after their commit is popped, so a commit reachable through two branches
    // of a merge is visited once.
    bool seen(const char *id) const { return seen_.count(id) != 0; }

    /* Before the first commit that is not newer, so among equal ctimes the
     * later arrival comes first. Takes the caller's reference. */
    void insert(NimbCommit *commit)
    {
        // With ctimes 30, 20, 10 queued, a new 20 passes the 30 and stops at the old 20, giving
        // 30, new 20, old 20, 10.
        auto it = queue_.begin();
        while (it != queue_.end() && (*it)->ctime > commit->ctime)
            ++it;
        queue_.insert(it, commit);
        seen_.insert(commit->commit_id);
    }

    /* Hands the first commit and its reference to the caller. */
    NimbCommit *pop()
    {
        // The queue must not be empty; traverse() tests empty() before each call.
        NimbCommit *commit = queue_.front();
        queue_.pop_front();
        return commit;
    }

private:
    std::list<NimbCommit *> queue_;
    std::unordered_set<std::string> seen_;
};

// Shared body of the three public walks. It visits the newest queued commit, then queues its
// unseen parents. A parent is queued only after one of its children was visited, so with uneven
// clocks it may still come before another child. The callback borrows the commit.
gboolean traverse(NimbCommitManager *mgr, const char *repo_id, int version, const char *head,
                  CommitTraverseFunc func, int limit, void *data, gboolean skip_errors,
                  WalkMode mode)
{
    NimbCommit *commit = nimb_commit_manager_get_commit(mgr, repo_id, version, head);
    // A missing head fails the walk in every mode, even with skip_errors set.
    if (!commit) {
        nimb_warning("Failed to find commit %s.\n", head ? head : "(null)");
        return FALSE;
    }

    CommitQueue queue;
    queue.insert(commit);
    int count = 0;

    while (!queue.empty()) {
        commit = queue.pop();
        // Reset for each commit. Setting it keeps the walk from queuing this commit's parents;
        // commits already queued are still visited.
        gboolean stop = FALSE;
        gboolean ok = func(commit, data, &stop);
        ++count;
        if (!ok) {
            if (mode != WalkMode::Limited)
                nimb_warning("[comit-mgr] CommitTraverseFunc failed\n");
            if (!skip_errors) {
                nimb_commit_unref(commit);
                return FALSE;
            }
        }
        // A limit of 0 or less means no limit. With limit 3 on a straight line of five commits,
        // the callback runs three times and the third commit's parent is not loaded. Commits still
        // queued are released by the queue's destructor.
        if (mode == WalkMode::Limited && limit > 0 && count >= limit) {
            nimb_commit_unref(commit);
            return TRUE;
        }

        // These point into the commit, so its reference must be held until the loop is done.
        const char *parents[2] = {commit->parent_id, commit->second_parent_id};
        for (int i = 0; i < 2 && !stop; i++) {
            const char *parent_id = parents[i];
            // Checking before the load saves a store read, and also covers a second parent equal
            // to the first.
            if (!parent_id || queue.seen(parent_id))
                continue;
            NimbCommit *parent = nimb_commit_manager_get_commit(mgr, repo_id, version, parent_id);
            if (parent) {
                queue.insert(parent);
                continue;
            }
            // Comes before the warnings and the error return, so a history that is only partly
            // present is walked to its end and still yields TRUE.
            if (mode == WalkMode::Truncated)
                continue;
            nimb_warning("Failed to find commit %s\n", parent_id);
            if (mode == WalkMode::Normal) {
                if (i == 0)
                    nimb_warning("[comit-mgr] insert parent commit failed\n");
                else
                    nimb_warning("[comit-mgr]insert second parent commit failed\n");
            }
            // The popped commit is no longer in the queue, so its reference is dropped here by
            // hand; the destructor takes care of the rest.
            if (!skip_errors) {
                nimb_commit_unref(commit);
                return FALSE;
            }
        }
        nimb_commit_unref(commit);
    }
    // Also reached when skip_errors passed over failures, so TRUE does not mean that every
    // callback or load succeeded.
    return TRUE;
}

} // namespace

gboolean nimb_commit_manager_traverse_commit_tree(NimbCommitManager *mgr, const char *repo_id,
                                                  int version, const char *head,
                                                  CommitTraverseFunc func, void *data,
                                                  gboolean skip_errors)
{
    // The 0 fills the limit parameter, which Normal and Truncated walks do not look at.
    return traverse(mgr, repo_id, version, head, func, 0, data, skip_errors, WalkMode::Normal);
}

gboolean nimb_commit_manager_traverse_commit_tree_truncated(NimbCommitManager *mgr,
                                                            const char *repo_id, int version,
                                                            const char *head,
                                                            CommitTraverseFunc func, void *data,
                                                            gboolean skip_errors)
{
    return traverse(mgr, repo_id, version, head, func, 0, data, skip_errors, WalkMode::Truncated);
}

gboolean nimb_commit_manager_traverse_commit_tree_with_limit(NimbCommitManager *mgr,
                                                             const char *repo_id, int version,
                                                             const char *head,
                                                             CommitTraverseFunc func, int limit,
                                                             void *data, gboolean skip_errors)
{
    // Reaching the limit returns TRUE, just like reaching the end of the history, so a caller that
    // needs to know which it was has to count in its callback.
    return traverse(mgr, repo_id, version, head, func, limit, data, skip_errors, WalkMode::Limited);
}
