/* Commits: ids, the JSON form, loading checks, the store round trip and the
 * history walks. Known ids and JSON texts were computed independently with
 * /usr/bin/python3 (hashlib.sha1 over the fields as described in commit-mgr.h,
 * ctime packed with struct.pack(">q"); json.dumps(dict, ensure_ascii=False)
 * with members in insertion order) and pasted here. */
#include <gtest/gtest.h>

#include "commit-mgr.h"
#include "nimbrel-session.h"
#include "obj-store.h"
#include "test-support.h"
#include "utils.h"

#include <string.h>
#include <time.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

const char *REPO = "5f3c2a1e-8b7d-4c6a-9e2f-1a2b3c4d5e6f";
const char *ROOT = "3fa1c6e0b2d4f6a8c0e2b4d6f8a0c2e4b6d8f0a1";
const char *CREATOR = "0123456789abcdef0123456789abcdef01234567";
const char *P1 = "1111111111111111111111111111111111111111";
const char *P2 = "2222222222222222222222222222222222222222";
const char *DESC = "Added \"a.txt\".";

// Builds long hex values by length: rep("cd", 48) is 96 characters, the size of a key, and
// rep("ab", 32) is 64, the size of a version 3 magic.
std::string rep(const char *two, int n)
{
    std::string s;
    for (int i = 0; i < n; i++)
        s += two;
    return s;
}

/* Unencrypted, no creator name, no parents, version 0. */
const char *JSON_A =
    R"({"commit_id": "02b9ee70d0fa3a23c76a14cec76dc4e76749eebb", "root_id": "3fa1c6e0b2d4f6a8c0e2b4d6f8a0c2e4b6d8f0a1", "repo_id": "5f3c2a1e-8b7d-4c6a-9e2f-1a2b3c4d5e6f", "creator": "0123456789abcdef0123456789abcdef01234567", "description": "Added \"a.txt\".", "ctime": 1700000000, "parent_id": null, "second_parent_id": null, "repo_name": "lib é", "repo_desc": "", "repo_category": null})";

/* Every optional member: encryption version 3 with magic, all flags, version 1. */
const char *JSON_B =
    R"({"commit_id": "84d9504c38383e32998df4bfffe34dba0876ccca", "root_id": "3fa1c6e0b2d4f6a8c0e2b4d6f8a0c2e4b6d8f0a1", "repo_id": "5f3c2a1e-8b7d-4c6a-9e2f-1a2b3c4d5e6f", "creator_name": "alice@example.com", "creator": "0123456789abcdef0123456789abcdef01234567", "description": "Added \"a.txt\".", "ctime": 1700000000, "parent_id": "1111111111111111111111111111111111111111", "second_parent_id": "2222222222222222222222222222222222222222", "repo_name": "lib", "repo_desc": "my files", "repo_category": "work", "device_name": "laptop", "client_version": "9.0.21", "encrypted": "true", "enc_version": 3, "magic": "abababababababababababababababababababababababababababababababab", "key": "cdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcd", "salt": "efefefefefefefefefefefefefefefefefefefefefefefefefefefefefefefef", "no_local_history": 1, "version": 1, "conflict": 1, "new_merge": 1, "repaired": 1})";

/* Version 4 verified through a password hash: magic is left out. */
const char *JSON_C =
    R"({"commit_id": "02b9ee70d0fa3a23c76a14cec76dc4e76749eebb", "root_id": "3fa1c6e0b2d4f6a8c0e2b4d6f8a0c2e4b6d8f0a1", "repo_id": "5f3c2a1e-8b7d-4c6a-9e2f-1a2b3c4d5e6f", "creator": "0123456789abcdef0123456789abcdef01234567", "description": "Added \"a.txt\".", "ctime": 1700000000, "parent_id": "1111111111111111111111111111111111111111", "second_parent_id": null, "repo_name": "lib", "repo_desc": "", "repo_category": null, "encrypted": "true", "enc_version": 4, "key": "cdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcd", "salt": "efefefefefefefefefefefefefefefefefefefefefefefefefefefefefefefef", "pwd_hash": "3434343434343434343434343434343434343434343434343434343434343434", "pwd_hash_algo": "pbkdf2_sha256", "pwd_hash_params": "iterations=1000", "version": 1})";

/* Version 1: magic only, no key or salt. */
const char *JSON_D =
    R"({"commit_id": "02b9ee70d0fa3a23c76a14cec76dc4e76749eebb", "root_id": "3fa1c6e0b2d4f6a8c0e2b4d6f8a0c2e4b6d8f0a1", "repo_id": "5f3c2a1e-8b7d-4c6a-9e2f-1a2b3c4d5e6f", "creator": "0123456789abcdef0123456789abcdef01234567", "description": "Added \"a.txt\".", "ctime": 1700000000, "parent_id": "1111111111111111111111111111111111111111", "second_parent_id": null, "repo_name": "lib", "repo_desc": "", "repo_category": null, "encrypted": "true", "enc_version": 1, "magic": "12121212121212121212121212121212"})";

// Changes the first match only. A text that is not found fails the test, since otherwise a
// mistyped pattern would leave the JSON as it was and the case would check nothing.
std::string replace(std::string s, const std::string &from, const std::string &to)
{
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        s.replace(at, from.size(), to);
    return s;
}

// Copies by the length reported and not up to a zero byte, so a stray terminator in the output
// would show up in a comparison. A null result becomes "".
std::string to_data(NimbCommit *c)
{
    gsize len = 0;
    char *data = nimb_commit_to_data(c, &len);
    std::string s(data ? data : "", data ? len : 0);
    g_free(data);
    return s;
}

NimbCommit *from_data(const std::string &json, const char *id = P2)
{
    return nimb_commit_from_data(id, json.data(), json.size());
}

/* Managers live as long as the process, like the daemon's. */
NimbCommitManager *manager()
{
    static testsupport::TempDir dir;
    static NimbrelSession session;
    // The lambda runs once, on the first call, and later calls get the same manager. Its store is
    // thus shared by the tests of one process: what one test stores, another can find. The folder
    // path is put into the session before the manager is created from it.
    static NimbCommitManager *mgr = [] {
        nimbrel_session_set_store_env();
        session.nimb_dir = g_strdup(dir.path().c_str());
        return nimb_commit_manager_new(&session);
    }();
    return mgr;
}

} // namespace

TEST(CommitId, KnownAnswers)
{
    // Passing nullptr as the id makes nimb_commit_new compute it. The first three rows differ only
    // in the creator name, so they show that a real name, a null one and an empty one give three
    // different ids. The last ctime has eight different bytes, so a wrong byte order cannot give
    // the same id by accident.
    struct Case {
        const char *creator_name;
        const char *desc;
        gint64 ctime;
        const char *id;
    } cases[] = {
        {"alice@example.com", DESC, 1700000000, "84d9504c38383e32998df4bfffe34dba0876ccca"},
        {nullptr, DESC, 1700000000, "02b9ee70d0fa3a23c76a14cec76dc4e76749eebb"},
        /* An empty name still adds its zero byte. */
        {"", DESC, 1700000000, "53092b467ac214365d78428031900e437b6bf04f"},
        /* Byte order of ctime: 0x0102030405060708. */
        {"Ünïcode", "", 72623859790382856LL, "902bde4fdcf1f9d38aa432eaf30001255e49e4a6"},
    };
    for (const auto &c : cases) {
        NimbCommit *commit =
            nimb_commit_new(nullptr, REPO, ROOT, c.creator_name, CREATOR, c.desc, c.ctime);
        ASSERT_NE(commit, nullptr);
        EXPECT_STREQ(commit->commit_id, c.id);
        nimb_commit_unref(commit);
    }

    /* Neither the parents nor the library enter the id. */
    NimbCommit *a = nimb_commit_new(nullptr, REPO, ROOT, nullptr, CREATOR, DESC, 1700000000);
    NimbCommit *b = nimb_commit_new(nullptr, "00000000-0000-0000-0000-000000000000", ROOT, nullptr,
                                    CREATOR, DESC, 1700000000);
    b->parent_id = g_strdup(P1);
    EXPECT_STREQ(a->commit_id, b->commit_id);
    nimb_commit_unref(a);
    nimb_commit_unref(b);

    /* A given id is taken as it is; ctime 0 means now. */
    gint64 before = time(nullptr);
    NimbCommit *c = nimb_commit_new(P1, REPO, ROOT, nullptr, CREATOR, "", 0);
    EXPECT_STREQ(c->commit_id, P1);
    // The clock is read before and after the call, so the test holds even if a second passes in
    // between.
    EXPECT_GE(c->ctime, before);
    EXPECT_LE(c->ctime, (gint64) time(nullptr));
    EXPECT_EQ(nimb_commit_ref(c), c);
    nimb_commit_unref(c);
    nimb_commit_unref(c);
    nimb_commit_unref(nullptr);
}

// Each call leaves out one required argument in turn: library id, root id, creator, description.
// The creator name is null in all four and is not the cause, as KnownAnswers accepts it. An empty
// description is fine, a null one is not.
TEST(CommitId, MissingArgumentsRefused)
{
    EXPECT_EQ(nimb_commit_new(nullptr, nullptr, ROOT, nullptr, CREATOR, "", 1), nullptr);
    EXPECT_EQ(nimb_commit_new(nullptr, REPO, nullptr, nullptr, CREATOR, "", 1), nullptr);
    EXPECT_EQ(nimb_commit_new(nullptr, REPO, ROOT, nullptr, nullptr, "", 1), nullptr);
    EXPECT_EQ(nimb_commit_new(nullptr, REPO, ROOT, nullptr, CREATOR, nullptr, 1), nullptr);
}

// Commits are filled field by field and compared as whole text, so a moved member, other spacing
// or a null written where a member should be left out makes the test fail.
TEST(CommitJson, MemberOrderAndPresence)
{
    NimbCommit *a = nimb_commit_new(nullptr, REPO, ROOT, nullptr, CREATOR, DESC, 1700000000);
    a->repo_name = g_strdup("lib é");
    a->repo_desc = g_strdup("");
    // Absent values come in two forms: parents and repo_category are written as null, while
    // creator_name, the encryption members, the flags and version 0 are left out. The "é" is
    // written as it is and not as an escape.
    EXPECT_EQ(to_data(a), JSON_A);
    nimb_commit_unref(a);

    NimbCommit *b =
        nimb_commit_new(nullptr, REPO, ROOT, "alice@example.com", CREATOR, DESC, 1700000000);
    b->parent_id = g_strdup(P1);
    b->second_parent_id = g_strdup(P2);
    b->repo_name = g_strdup("lib");
    b->repo_desc = g_strdup("my files");
    b->repo_category = g_strdup("work");
    b->device_name = g_strdup("laptop");
    b->client_version = g_strdup("9.0.21");
    b->encrypted = TRUE;
    b->enc_version = 3;
    b->magic = g_strdup(rep("ab", 32).c_str());
    b->key = g_strdup(rep("cd", 48).c_str());
    b->salt = g_strdup(rep("ef", 32).c_str());
    b->no_local_history = b->conflict = b->new_merge = b->repaired = 1;
    b->version = 1;
    EXPECT_EQ(to_data(b), JSON_B);
    nimb_commit_unref(b);

    NimbCommit *c = nimb_commit_new(nullptr, REPO, ROOT, nullptr, CREATOR, DESC, 1700000000);
    c->parent_id = g_strdup(P1);
    c->repo_name = g_strdup("lib");
    c->repo_desc = g_strdup("");
    c->encrypted = TRUE;
    c->enc_version = 4;
    c->magic = g_strdup(rep("ab", 32).c_str()); /* replaced by the hash */
    c->key = g_strdup(rep("cd", 48).c_str());
    c->salt = g_strdup(rep("ef", 32).c_str());
    // The three pwd_hash fields go together: the loader refuses a hash that lacks its algorithm or
    // its parameters.
    c->pwd_hash = g_strdup(rep("34", 32).c_str());
    c->pwd_hash_algo = g_strdup("pbkdf2_sha256");
    c->pwd_hash_params = g_strdup("iterations=1000");
    c->version = 1;
    EXPECT_EQ(to_data(c), JSON_C);
    nimb_commit_unref(c);

    NimbCommit *d = nimb_commit_new(nullptr, REPO, ROOT, nullptr, CREATOR, DESC, 1700000000);
    d->parent_id = g_strdup(P1);
    d->repo_name = g_strdup("lib");
    d->repo_desc = g_strdup("");
    d->encrypted = TRUE;
    d->enc_version = 1;
    d->magic = g_strdup(rep("12", 16).c_str());
    d->key = g_strdup(rep("cd", 48).c_str()); /* not written below version 2 */
    EXPECT_EQ(to_data(d), JSON_D);
    nimb_commit_unref(d);
}

TEST(CommitJson, LoadKeepsEveryMember)
{
    /* Each text loads and dumps back to itself byte for byte. */
    const char *ID_B = "84d9504c38383e32998df4bfffe34dba0876ccca";
    // The texts A, C and D share this id although their contents differ, because the fields the id
    // depends on are the same in all three. Parents, encryption and library data do not enter it.
    const char *ID_OTHER = "02b9ee70d0fa3a23c76a14cec76dc4e76749eebb";
    const std::pair<const char *, const char *> texts[] = {
        {JSON_A, ID_OTHER}, {JSON_B, ID_B}, {JSON_C, ID_OTHER}, {JSON_D, ID_OTHER}};
    for (const auto &t : texts) {
        NimbCommit *c = from_data(t.first, t.second);
        ASSERT_NE(c, nullptr) << t.first;
        // Dumping writes the id that was passed to the loader, so each text must be loaded with
        // its own commit_id to come back equal.
        EXPECT_EQ(to_data(c), t.first);
        // Loading from text alone attaches no manager; a commit read with
        // nimb_commit_manager_get_commit has one, as the store test checks.
        EXPECT_EQ(c->manager, nullptr);
        nimb_commit_unref(c);
    }

    /* The stored "commit_id" is never read: the id asked for wins. */
    NimbCommit *c = from_data(JSON_B, P1);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->commit_id, P1);
    EXPECT_STREQ(c->creator_name, "alice@example.com");
    EXPECT_STREQ(c->second_parent_id, P2);
    EXPECT_EQ(c->enc_version, 3);
    EXPECT_EQ(c->version, 1);
    EXPECT_EQ(c->ctime, 1700000000);
    nimb_commit_unref(c);
}

TEST(CommitJson, LoadingRefusals)
{
    const std::string b = JSON_B, c = JSON_C, d = JSON_D;
    const std::string key = rep("cd", 48), salt = rep("ef", 32), magic = rep("ab", 32);
    // Apart from the first two, the cases start from texts that load and change no more than
    // needed, so the refusal comes from what the label names. A "missing" member is renamed, for
    // example to "creatorX", which keeps the JSON valid. Lengths are missed by one: key.substr(1)
    // turns 96 characters into 95.
    struct Case {
        const char *what;
        std::string json;
    } cases[] = {
        {"not JSON", "{\"root_id\": "},
        {"not an object", "[1, 2]"},
        {"creator of 39", replace(b, CREATOR, std::string(CREATOR, 39))},
        {"creator of 41", replace(b, CREATOR, std::string(CREATOR) + "8")},
        {"missing creator", replace(b, "\"creator\":", "\"creatorX\":")},
        {"upper-case parent", replace(b, P1, std::string("A") + std::string(P1 + 1))},
        {"short second parent", replace(b, P2, std::string(P2, 39))},
        {"bad library id", replace(b, REPO, "5f3c2a1e-8b7d-4c6a-9e2f-1a2b3c4d5e6")},
        {"missing library id", replace(b, "\"repo_id\":", "\"repo_idX\":")},
        {"bad root id", replace(b, ROOT, std::string(ROOT, 39) + "g")},
        {"v1 magic of 31", replace(d, rep("12", 16), rep("12", 16).substr(1))},
        {"v1 without magic", replace(d, "\"magic\":", "\"magicX\":")},
        {"v2 key of 95",
         replace(replace(b, "\"enc_version\": 3", "\"enc_version\": 2"), key, key.substr(1))},
        {"v3 salt of 63", replace(b, salt, salt.substr(1))},
        {"v3 magic of 63", replace(b, magic, magic.substr(1))},
        {"v4 without salt",
         replace(replace(b, "\"enc_version\": 3", "\"enc_version\": 4"), "\"salt\":", "\"x\":")},
        {"v5", replace(b, "\"enc_version\": 3", "\"enc_version\": 5")},
        {"v-1", replace(b, "\"enc_version\": 3", "\"enc_version\": -1")},
        {"v2^32+3", replace(b, "\"enc_version\": 3", "\"enc_version\": 4294967299")},
        /* Written without magic, this would be refused when read back. */
        {"short password hash beside magic",
         replace(b, "\"no_local_history\"",
                 "\"pwd_hash\": \"12\", \"pwd_hash_algo\": \"pbkdf2_sha256\", "
                 "\"pwd_hash_params\": \"1000\", \"no_local_history\"")},
        {"password hash without algorithm", replace(c, "\"pwd_hash_algo\":", "\"x\":")},
        {"password hash without parameters", replace(c, "\"pwd_hash_params\":", "\"x\":")},
        {"PBKDF2 with 2^31-1 iterations", replace(c, "iterations=1000", "2147483647")},
        {"unknown algorithm falling back to 10^7+1 iterations",
         replace(replace(c, "pbkdf2_sha256", "md5"), "iterations=1000", "10000001")},
        {"Argon2id with 2 GiB",
         replace(replace(c, "pbkdf2_sha256", "argon2id"), "iterations=1000", "2,2097152,8")},
    };
    // Some values above sit at an edge. 4294967299 is 2^32 + 3 and would become the valid version
    // 3 if it were cut to 32 bits before the check. 10000001 iterations is one more than the
    // 10000000 that AcceptedCommitsReadBackUnchanged loads. The middle Argon2id parameter is
    // memory in KiB, and 2097152 KiB is 2 GiB.
    for (const auto &c : cases) {
        NimbCommit *commit = from_data(c.json);
        EXPECT_EQ(commit, nullptr) << c.what;
        nimb_commit_unref(commit);
    }

    testsupport::LogCapture log;
    EXPECT_EQ(from_data(replace(b, "\"enc_version\": 3", "\"enc_version\": 5")), nullptr);
    EXPECT_TRUE(log.contains("Unknown encryption version 5."));
    EXPECT_EQ(from_data("nonsense"), nullptr);
    EXPECT_TRUE(log.contains("Failed to load commit json: "));
    EXPECT_EQ(from_data(replace(c, "iterations=1000", "2147483647")), nullptr);
    EXPECT_TRUE(log.contains("are out of bounds: pbkdf2_sha256 2147483647."));
}

/* What is accepted is written so that it reads back the same. */
TEST(CommitJson, AcceptedCommitsReadBackUnchanged)
{
    const std::string b = JSON_B, c = JSON_C;
    const std::string both_checks =
        replace(b, "\"no_local_history\"",
                "\"pwd_hash\": \"" + rep("34", 32) +
                    "\", \"pwd_hash_algo\": \"argon2id\", \"pwd_hash_params\": \"2,102400,8\", "
                    "\"no_local_history\"");
    for (const std::string &json : {std::string(JSON_A), b, c, std::string(JSON_D), both_checks,
                                    replace(c, "iterations=1000", "10000000")}) {
        NimbCommit *first = from_data(json);
        ASSERT_NE(first, nullptr) << json;
        // The second output is compared with the first and not with the input, since both_checks
        // loses its magic on the way: the password hash is written in its place. What matters is
        // that the written form loads and stays stable.
        std::string written = to_data(first);
        NimbCommit *second = from_data(written);
        ASSERT_NE(second, nullptr) << written;
        EXPECT_EQ(to_data(second), written);
        nimb_commit_unref(first);
        nimb_commit_unref(second);
    }
}

TEST(CommitJson, LoadingLeniency)
{
    const std::string a = JSON_A, b = JSON_B, c = JSON_C;

    /* Only the string "true" means encrypted. */
    NimbCommit *commit = from_data(replace(b, "\"encrypted\": \"true\"", "\"encrypted\": true"));
    ASSERT_NE(commit, nullptr);
    // JSON true is a boolean and not a string, so the commit counts as unencrypted, and version,
    // magic and key are ignored though the text still has them.
    EXPECT_FALSE(commit->encrypted);
    EXPECT_EQ(commit->enc_version, 0);
    EXPECT_EQ(commit->magic, nullptr);
    EXPECT_EQ(commit->key, nullptr);
    nimb_commit_unref(commit);

    /* Encrypted without a version: nothing else is read. */
    commit = from_data(replace(b, "\"enc_version\": 3, ", ""));
    ASSERT_NE(commit, nullptr);
    EXPECT_TRUE(commit->encrypted);
    // Such a commit is accepted with encrypted set and version 0, so a set flag alone does not
    // promise that magic is there.
    EXPECT_EQ(commit->enc_version, 0);
    EXPECT_EQ(commit->magic, nullptr);
    nimb_commit_unref(commit);

    /* ASCII letters of the creator name are lowered, others kept. */
    commit = from_data(replace(b, "alice@example.com", "ÄLICE@Example.COM"));
    ASSERT_NE(commit, nullptr);
    // "Ä" is two bytes in UTF-8, both outside the range A to Z, so ASCII lowering leaves it whole.
    EXPECT_STREQ(commit->creator_name, "Älice@example.com");
    nimb_commit_unref(commit);

    /* Missing ctime: now. Non-string parents and category: absent. Missing
     * description and library name: empty. */
    gint64 before = time(nullptr);
    std::string loose = replace(a, "\"ctime\": 1700000000, ", "");
    loose = replace(loose, "\"parent_id\": null", "\"parent_id\": 7");
    // The JSON text holds the backslashes that escape the quotes of DESC, so the pattern has to
    // spell out both backslash and quote.
    loose = replace(loose, "\"description\": \"Added \\\"a.txt\\\".\", ", "");
    loose = replace(loose, "\"repo_name\": \"lib é\", ", "");
    commit = from_data(loose);
    ASSERT_NE(commit, nullptr);
    EXPECT_GE(commit->ctime, before);
    EXPECT_EQ(commit->parent_id, nullptr);
    EXPECT_EQ(commit->repo_category, nullptr);
    EXPECT_STREQ(commit->desc, "");
    EXPECT_STREQ(commit->repo_name, "");
    EXPECT_EQ(commit->creator_name, nullptr);
    nimb_commit_unref(commit);

    /* A password hash stands in for magic as the check value. */
    commit = from_data(replace(c, "\"enc_version\": 4", "\"enc_version\": 2"));
    ASSERT_NE(commit, nullptr);
    EXPECT_EQ(commit->magic, nullptr);
    EXPECT_STREQ(commit->pwd_hash, rep("34", 32).c_str());
    // The text has a salt, but at version 2 it is not read, while the key is.
    EXPECT_EQ(commit->salt, nullptr);
    EXPECT_STREQ(commit->key, rep("cd", 48).c_str());
    nimb_commit_unref(commit);

    /* One trailing zero byte is dropped. */
    commit = from_data(a + std::string(1, '\0'));
    ASSERT_NE(commit, nullptr);
    nimb_commit_unref(commit);

    /* Bytes that are not UTF-8 become "?". */
    commit = from_data(replace(a, "a.txt", "a\xff\xfe.txt"));
    ASSERT_NE(commit, nullptr);
    // Each of the two bad bytes gives one "?", and the rest of the text is kept.
    EXPECT_STREQ(commit->desc, "Added \"a??.txt\".");
    nimb_commit_unref(commit);
}

// Follows one commit from text to store and back, then tries the lookups by version, the delete
// and a damaged object. The 1 passed in the calls is the version member of JSON_B, which
// nimb_commit_manager_add_commit takes from the commit itself.
TEST(CommitStore, RoundTripThroughStore)
{
    NimbCommitManager *mgr = manager();
    ASSERT_NE(mgr, nullptr);
    ASSERT_EQ(nimb_commit_manager_init(mgr), 0);

    NimbCommit *b = from_data(JSON_B, "84d9504c38383e32998df4bfffe34dba0876ccca");
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(nimb_commit_manager_add_commit(mgr, b), 0);

    /* Stored without a trailing zero byte, exactly the JSON form. */
    void *raw = nullptr;
    int len = 0;
    // Reads from the object store below the commit layer, so the stored bytes are seen before a
    // loader can tidy them. The string is built with len, so an extra zero byte would fail the
    // comparison.
    ASSERT_EQ(nimb_obj_store_read_obj(mgr->obj_store, REPO, 1, b->commit_id, &raw, &len), 0);
    EXPECT_EQ(std::string((char *) raw, len), JSON_B);
    g_free(raw);

    NimbCommit *loaded = nimb_commit_manager_get_commit(mgr, REPO, 1, b->commit_id);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->manager, mgr);
    EXPECT_EQ(to_data(loaded), JSON_B);
    nimb_commit_unref(loaded);

    EXPECT_TRUE(nimb_commit_manager_commit_exists(mgr, REPO, 1, b->commit_id));
    // The version is part of the address: the same library and id are not found under version 0.
    EXPECT_FALSE(nimb_commit_manager_commit_exists(mgr, REPO, 0, b->commit_id));
    EXPECT_EQ(nimb_commit_manager_get_commit(mgr, REPO, 0, b->commit_id), nullptr);
    loaded = nimb_commit_manager_get_commit_compatible(mgr, REPO, b->commit_id);
    ASSERT_NE(loaded, nullptr);
    nimb_commit_unref(loaded);

    /* A version-0 commit is found by the compatible read too. */
    NimbCommit *a = from_data(JSON_A, "02b9ee70d0fa3a23c76a14cec76dc4e76749eebb");
    // JSON_A has no version member, so it is loaded and stored as version 0.
    ASSERT_EQ(nimb_commit_manager_add_commit(mgr, a), 0);
    loaded = nimb_commit_manager_get_commit_compatible(mgr, REPO, a->commit_id);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(to_data(loaded), JSON_A);
    nimb_commit_unref(loaded);

    /* Ids of the wrong length are refused before the store is asked. */
    EXPECT_EQ(nimb_commit_manager_get_commit(mgr, REPO, 1, nullptr), nullptr);
    EXPECT_EQ(nimb_commit_manager_get_commit(mgr, REPO, 1, "84d9"), nullptr);

    nimb_commit_manager_del_commit(mgr, REPO, 1, b->commit_id);
    EXPECT_FALSE(nimb_commit_manager_commit_exists(mgr, REPO, 1, b->commit_id));
    nimb_commit_unref(a);
    nimb_commit_unref(b);

    /* A stored commit that is not JSON is logged and refused. */
    testsupport::LogCapture log;
    const char junk[] = "{not json";
    // Written straight into the object store, because a commit added through the manager is stored
    // as valid JSON. The size leaves out the closing zero of the literal. P1 has the right length
    // for an id, so the read gets as far as the parser.
    ASSERT_EQ(nimb_obj_store_write_obj(mgr->obj_store, REPO, 1, P1, (void *) junk, sizeof(junk) - 1,
                                       FALSE),
              0);
    EXPECT_EQ(nimb_commit_manager_get_commit(mgr, REPO, 1, P1), nullptr);
    EXPECT_TRUE(log.contains("Failed to load commit json object: "));
}

/* ---- walks ---- */

namespace
{

// A library of its own, so the history commits stay apart from those of the store test in the
// shared manager.
const char *WALK_REPO = "9a8b7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d";

// Carries a walk's instructions in and its trace out through the callback's void pointer. Commits
// are named by description, which is easier to compare than ids.
struct Walk {
    std::vector<std::string> seen;
    std::vector<std::string> stop_at;
    // Left unset, it matches none of the history's commits, whose descriptions are A, B, C and M.
    std::string fail_at;
};

// The commit is noted before the outcome is decided, so one that stops or fails the walk still
// appears in seen. A FALSE return reports failure; *stop is a separate signal that is set on a
// match and never cleared here.
gboolean record(NimbCommit *commit, void *data, gboolean *stop)
{
    Walk *w = static_cast<Walk *>(data);
    w->seen.push_back(commit->desc);
    for (const auto &s : w->stop_at)
        if (s == commit->desc)
            *stop = TRUE;
    return w->fail_at != commit->desc;
}

/* A <- B, A <- C, M merges B and C; B and C have the same ctime.
 * Returns the id of M; ids of the others in *ids by description. */
std::string store_history(NimbCommitManager *mgr, std::map<std::string, std::string> *ids)
{
    // Parents stand before their children, because a child's parent ids are looked up in *ids,
    // which fills up as the loop goes. In another order operator[] would quietly hand out an empty
    // id.
    struct Node {
        const char *desc;
        gint64 ctime;
        const char *p1;
        const char *p2;
    } nodes[] = {{"A", 100, nullptr, nullptr},
                 {"B", 200, "A", nullptr},
                 {"C", 200, "A", nullptr},
                 {"M", 300, "B", "C"}};
    for (const auto &n : nodes) {
        NimbCommit *c =
            nimb_commit_new(nullptr, WALK_REPO, ROOT, nullptr, CREATOR, n.desc, n.ctime);
        if (n.p1)
            c->parent_id = g_strdup((*ids)[n.p1].c_str());
        if (n.p2)
            c->second_parent_id = g_strdup((*ids)[n.p2].c_str());
        // The walks ask for version 1, so the commits must be stored under it; nimb_commit_new
        // leaves the version at 0.
        c->version = 1;
        EXPECT_EQ(nimb_commit_manager_add_commit(mgr, c), 0);
        (*ids)[n.desc] = c->commit_id;
        nimb_commit_unref(c);
    }
    // With fixed fields the ids come out the same each time this is called. B and C share a ctime
    // but differ in description, which keeps their ids apart.
    return (*ids)["M"];
}

} // namespace

TEST(CommitWalk, NewestFirstAndStops)
{
    NimbCommitManager *mgr = manager();
    std::map<std::string, std::string> ids;
    std::string head = store_history(mgr, &ids);
    using V = std::vector<std::string>;

    /* Equal ctimes: the second parent arrived later and comes first. */
    Walk w;
    EXPECT_TRUE(nimb_commit_manager_traverse_commit_tree(mgr, WALK_REPO, 1, head.c_str(), record,
                                                         &w, FALSE));
    // M is visited first and queues B and C, both with ctime 200. A is the parent of both but is
    // visited once.
    EXPECT_EQ(w.seen, (V{"M", "C", "B", "A"}));

    /* Stop keeps the walk out of the parents, queued commits still come. */
    Walk s;
    s.stop_at = {"B", "C"};
    EXPECT_TRUE(nimb_commit_manager_traverse_commit_tree(mgr, WALK_REPO, 1, head.c_str(), record,
                                                         &s, FALSE));
    // A is missing because both of its children stop. B was queued by M before C stopped, so it is
    // still visited.
    EXPECT_EQ(s.seen, (V{"M", "C", "B"}));

    /* A failing callback ends the walk unless errors are skipped. */
    testsupport::LogCapture log;
    Walk f;
    f.fail_at = "C";
    EXPECT_FALSE(nimb_commit_manager_traverse_commit_tree(mgr, WALK_REPO, 1, head.c_str(), record,
                                                          &f, FALSE));
    // C is recorded and then fails, so B, though queued, is not reached.
    EXPECT_EQ(f.seen, (V{"M", "C"}));
    EXPECT_TRUE(log.contains("[comit-mgr] CommitTraverseFunc failed"));
    Walk fs;
    fs.fail_at = "C";
    EXPECT_TRUE(nimb_commit_manager_traverse_commit_tree(mgr, WALK_REPO, 1, head.c_str(), record,
                                                         &fs, TRUE));
    EXPECT_EQ(fs.seen, (V{"M", "C", "B", "A"}));

    /* With a limit. */
    Walk l;
    EXPECT_TRUE(nimb_commit_manager_traverse_commit_tree_with_limit(mgr, WALK_REPO, 1, head.c_str(),
                                                                    record, 2, &l, FALSE));
    // The limit counts visited commits: M and C use up the 2, and B stays unvisited. Ending by the
    // limit is a success.
    EXPECT_EQ(l.seen, (V{"M", "C"}));
    Walk lf;
    lf.fail_at = "M";
    EXPECT_FALSE(nimb_commit_manager_traverse_commit_tree_with_limit(
        mgr, WALK_REPO, 1, head.c_str(), record, 0, &lf, FALSE));

    /* Missing head. */
    Walk m;
    // P1 is well formed but not stored in WALK_REPO; what the store test writes under P1 belongs
    // to REPO. The walk fails before the callback runs.
    EXPECT_FALSE(
        nimb_commit_manager_traverse_commit_tree(mgr, WALK_REPO, 1, P1, record, &m, FALSE));
    EXPECT_TRUE(m.seen.empty());
    EXPECT_TRUE(log.contains(std::string("Failed to find commit ") + P1 + "."));
}

TEST(CommitWalk, TruncatedHistory)
{
    NimbCommitManager *mgr = manager();
    std::map<std::string, std::string> ids;
    std::string head = store_history(mgr, &ids);
    nimb_commit_manager_del_commit(mgr, WALK_REPO, 1, ids["A"].c_str());
    using V = std::vector<std::string>;

    testsupport::LogCapture log;
    Walk n;
    EXPECT_FALSE(nimb_commit_manager_traverse_commit_tree(mgr, WALK_REPO, 1, head.c_str(), record,
                                                          &n, FALSE));
    // C reaches the callback before its parents are looked up, so it is recorded; then A fails to
    // load and the walk ends with B still queued.
    EXPECT_EQ(n.seen, (V{"M", "C"}));
    EXPECT_TRUE(log.contains("[comit-mgr] insert parent commit failed"));

    Walk skip;
    EXPECT_TRUE(nimb_commit_manager_traverse_commit_tree(mgr, WALK_REPO, 1, head.c_str(), record,
                                                         &skip, TRUE));
    // B and C both lack their parent A; with errors skipped, the walk passes over it and returns
    // TRUE.
    EXPECT_EQ(skip.seen, (V{"M", "C", "B"}));

    Walk t;
    EXPECT_TRUE(nimb_commit_manager_traverse_commit_tree_truncated(mgr, WALK_REPO, 1, head.c_str(),
                                                                   record, &t, FALSE));
    // Errors are not skipped here, yet the missing A does not fail the walk: the truncated form
    // takes it as the end of the history.
    EXPECT_EQ(t.seen, (V{"M", "C", "B"}));
}
