/* Folder permissions, locked files and file sync errors of the repository
 * manager, on a real repo.db. */
#include "mq-mgr.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "repo.h"
#include "session-fixture.h"

#include <jansson.h>

using namespace testsupport;

namespace
{

// Every test works on this one library id, so rows written before a restart() are found again by
// the managers opened after it.
const char *const REPO = "0b2a6a4c-1f2e-4c3d-9e8f-0123456789ab";

// Fixture holding one registered, initially empty library. Tests change state through the
// managers, then call restart() to check that the same answers come back from the database rather
// than from memory.
class RepoPerms : public SessionTest
{
protected:
    void SetUp() override { restart(); }
    // Also serves as SetUp, so a test begins in the state a later restart produces. The session is
    // replaced, so mgr, repo and the global nimbrel must be fetched again; pointers kept from
    // before the call must not be used.
    void restart()
    {
        ASSERT_NE(open_prepared(), nullptr);
        nimbrel = session_;
        mgr = session_->repo_mgr;
        repo = nimb_repo_new(REPO, "lib", "");
        ASSERT_EQ(nimb_repo_manager_add_repo(mgr, repo), 0);
        nimb_repo_unref(repo); /* borrowed from the table from here on */
        /* What initialisation does for every library it loads (a library
         * without a head commit, like this one, is not loaded). */
        nimb_repo_manager_load_folder_perms(mgr, REPO, FOLDER_PERM_TYPE_USER);
        nimb_repo_manager_load_folder_perms(mgr, REPO, FOLDER_PERM_TYPE_GROUP);
    }
    // Replaces the whole list for one type. An empty vector passes a NULL list, which clears what
    // an earlier case stored. The list stays the caller's and is freed here once the manager has
    // used it.
    void set_perms(int type, std::vector<std::pair<const char *, const char *>> perms)
    {
        GList *list = NULL;
        for (auto &p : perms)
            list = g_list_append(list, folder_perm_new(p.first, p.second));
        ASSERT_EQ(nimb_repo_manager_update_folder_perms(mgr, REPO, type, list), 0);
        g_list_free_full(list, (GDestroyNotify) folder_perm_free);
    }
    bool writable(const char *path) { return nimb_repo_manager_is_path_writable(mgr, REPO, path); }
    /* The "sync.error" messages queued since the last call. */
    std::vector<std::string> announced()
    {
        // Drains the queue completely, dropping messages of other types, so a second call reports
        // only what was queued in between. The content is copied into a std::string before
        // json_decref releases the message that owns it.
        std::vector<std::string> out;
        while (json_t *m = nimb_mq_manager_pop_message(session_->mq_mgr)) {
            const char *type = json_string_value(json_object_get(m, "type"));
            if (g_strcmp0(type, "sync.error") == 0)
                out.push_back(json_string_value(json_object_get(m, "content")));
            json_decref(m);
        }
        return out;
    }

    NimbRepoManager *mgr = nullptr;
    NimbRepo *repo = nullptr;
};

TEST_F(RepoPerms, WritabilityFollowsFolderPermissions)
{
    // A user entry that matches decides before any group entry, even a deeper one: "/docs" r for
    // the user beats "/docs/team" rw for the group. Within one type the deepest folder wins
    // whatever the list order, so with "/a" r and "/a/b" rw, a/b/c.txt is writable and a/x.txt is
    // not. With no match, the library's read-only flag decides. "RW" does not count as "rw".
    struct Case {
        std::vector<std::pair<const char *, const char *>> user, group;
        bool readonly;
        // Given without a leading slash, unlike the folders in the permission entries. A folder's
        // entry also covers the folder itself, as the case with path "a" shows.
        const char *path;
        bool writable;
    } cases[] = {
        {{{"/docs", "r"}}, {{"/docs/team", "rw"}}, false, "docs/team/a.txt", false},
        {{{"/docs", "r"}}, {{"/docs/team", "rw"}}, false, "other.txt", true},
        {{{"/docs", "r"}}, {{"/docs/team", "rw"}}, true, "other.txt", false},
        {{}, {{"/docs/team", "rw"}}, true, "docs/team/x", true},
        {{{"/a", "r"}, {"/a/b", "rw"}}, {}, false, "a/b/c.txt", true},
        {{{"/a/b", "rw"}, {"/a", "r"}}, {}, false, "a/x.txt", false},
        {{{"/a", "r"}, {"/a/b", "rw"}}, {}, false, "a", false},
        {{{"/ab", "r"}}, {}, false, "a/x", true},
        {{{"/", "r"}}, {}, false, "any/path", false},
        {{{"/", "rw"}}, {}, true, "any/path", true},
        {{{"/a", "RW"}}, {}, false, "a/x", false},
        {{}, {}, true, "x", false},
        {{}, {}, false, "x", true},
    };
    for (const Case &c : cases) {
        // Both types are set for every case, even when empty, or entries of the previous case
        // would still take part.
        set_perms(FOLDER_PERM_TYPE_USER, c.user);
        set_perms(FOLDER_PERM_TYPE_GROUP, c.group);
        // This reaches the manager because repo is the very object in its table, not a copy.
        repo->is_readonly = c.readonly;
        EXPECT_EQ(writable(c.path), c.writable) << c.path << " readonly " << c.readonly;
        // The free function gets the read-only flag as an argument instead of reading it from the
        // library, and must agree with the manager.
        EXPECT_EQ(is_path_writable(REPO, c.readonly, c.path), c.writable) << c.path;
    }
    EXPECT_FALSE(nimb_repo_manager_is_path_writable(mgr, "unknown", "x"));
}

TEST_F(RepoPerms, SingleEntriesAndRestart)
{
    // Both entries live on the stack and point at string literals, so ownership never passes to
    // the manager.
    FolderPerm r = {(char *) "/a", (char *) "r"};
    FolderPerm rw = {(char *) "/a/b", (char *) "rw"};
    EXPECT_EQ(nimb_repo_manager_update_folder_perm(mgr, REPO, FOLDER_PERM_TYPE_GROUP, &r), 0);
    EXPECT_EQ(nimb_repo_manager_update_folder_perm(mgr, REPO, FOLDER_PERM_TYPE_GROUP, &rw), 0);
    // A type other than user or group is refused, while a NULL entry on the next line succeeds and
    // changes no answer below.
    EXPECT_EQ(nimb_repo_manager_update_folder_perm(mgr, REPO, 2, &rw), -1);
    EXPECT_EQ(nimb_repo_manager_update_folder_perm(mgr, REPO, FOLDER_PERM_TYPE_USER, NULL), 0);
    // The value does not fit in 32 bits, so a truncated timestamp would show up after the restart.
    EXPECT_EQ(nimb_repo_manager_update_folder_perm_timestamp(mgr, REPO, 1234567890123), 0);
    EXPECT_EQ(nimb_repo_manager_get_folder_perm_timestamp(mgr, "no-such"), -1);
    EXPECT_TRUE(writable("a/b/c"));
    EXPECT_FALSE(writable("a/c"));

    restart();
    EXPECT_TRUE(writable("a/b/c"));
    EXPECT_FALSE(writable("a/c"));
    EXPECT_EQ(nimb_repo_manager_get_folder_perm_timestamp(mgr, REPO), 1234567890123);

    // Same folder and type as rw, so its permission is replaced: a/b/c goes from writable to not
    // writable.
    FolderPerm changed = {(char *) "/a/b", (char *) "r"};
    EXPECT_EQ(nimb_repo_manager_update_folder_perm(mgr, REPO, FOLDER_PERM_TYPE_GROUP, &changed), 0);
    EXPECT_FALSE(writable("a/b/c"));
    EXPECT_EQ(nimb_repo_manager_delete_folder_perm(mgr, REPO, FOLDER_PERM_TYPE_GROUP, &r), 0);
    // With "/a" gone, nothing matches a/c and the library's flag, not read-only, decides. The
    // "/a/b" entry is still there.
    EXPECT_TRUE(writable("a/c"));
    FolderPerm all = {(char *) "", NULL};
    // This removes the remaining "/a/b" entry, and the restart below shows that it left the
    // database too.
    EXPECT_EQ(nimb_repo_manager_delete_folder_perm(mgr, REPO, FOLDER_PERM_TYPE_GROUP, &all), 0);
    EXPECT_TRUE(writable("a/b/c"));
    restart();
    EXPECT_TRUE(writable("a/b/c"));
}

using LockedFilePtr = std::unique_ptr<LockedFile, void (*)(LockedFile *)>;

// Ties the returned copy to its free function. A missing entry gives an empty pointer, for which
// unique_ptr does not call the deleter.
LockedFilePtr lookup(LockedFileSet *set, const char *path)
{
    return LockedFilePtr(locked_file_set_lookup(set, path), locked_file_free);
}

/* A looked-up entry is the caller's copy: another worker changing or
 * removing the set's entry does not pull it away. */
TEST_F(RepoPerms, LockedFileLookupIsACopy)
{
    LockedFileSet *set = nimb_repo_manager_get_locked_file_set(mgr, REPO);
    ASSERT_EQ(locked_file_set_add_update(set, "a.docx", "delete", 100, NULL), 0);
    LockedFilePtr a = lookup(set, "a.docx");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(locked_file_set_add_update(set, "a.docx", "update", 200, NULL), 0);
    EXPECT_STREQ(a->operation, "delete");
    ASSERT_EQ(locked_file_set_remove(set, "a.docx", FALSE), 0);
    EXPECT_STREQ(a->operation, "delete");
    EXPECT_EQ(a->old_mtime, 100);
    EXPECT_EQ(lookup(set, "a.docx"), nullptr);
    locked_file_set_free(set);
}

TEST_F(RepoPerms, LockedFileSetWritesThrough)
{
    const char *fid = "0123456789abcdef0123456789abcdef01234567";
    LockedFileSet *set = nimb_repo_manager_get_locked_file_set(mgr, REPO);
    EXPECT_EQ(locked_file_set_add_update(set, "a.docx", "delete", 100, NULL), 0);
    // Updating an existing entry changes operation and file id but keeps old_mtime at 100; the 200
    // passed here is not stored.
    EXPECT_EQ(locked_file_set_add_update(set, "a.docx", "update", 200, fid), 0);
    EXPECT_EQ(locked_file_set_add_update(set, "b.docx", "delete", 300, NULL), 0);
    EXPECT_EQ(locked_file_set_add_update(set, "c.docx", "delete", 400, NULL), 0);
    EXPECT_EQ(locked_file_set_remove(set, "c.docx", FALSE), 0);
    // Removing a path that was never recorded counts as success.
    EXPECT_EQ(locked_file_set_remove(set, "never.docx", FALSE), 0);
    EXPECT_FALSE(locked_file_set_contains(set, "c.docx"));
    locked_file_set_free(set);

    restart();
    set = nimb_repo_manager_get_locked_file_set(mgr, REPO);
    // a.docx and b.docx remain; c.docx was removed with FALSE, which takes it out of the database
    // as well as the set.
    EXPECT_EQ(g_hash_table_size(set->locked_files), 2u);
    LockedFilePtr a = lookup(set, "a.docx");
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->operation, "update");
    EXPECT_EQ(a->old_mtime, 100); /* the first recording's */
    EXPECT_STREQ(a->file_id, fid);
    LockedFilePtr b = lookup(set, "b.docx");
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->file_id, "");
    EXPECT_EQ(locked_file_set_remove(set, "b.docx", TRUE), 0);
    EXPECT_TRUE(locked_file_set_contains(set, "b.docx")); /* db only */
    locked_file_set_free(set);
    // Each set is read from the database when fetched, so a new one shows the deletion that the
    // old one did not.
    set = nimb_repo_manager_get_locked_file_set(mgr, REPO);
    EXPECT_FALSE(locked_file_set_contains(set, "b.docx"));

    /* An update without a file id clears the stored one, in memory too:
     * the set says what a restart reads back. */
    EXPECT_EQ(locked_file_set_add_update(set, "a.docx", "delete", 500, NULL), 0);
    // The assignment frees the earlier copy, which had outlived the set it came from.
    a = lookup(set, "a.docx");
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->file_id, "");
    locked_file_set_free(set);
    set = nimb_repo_manager_get_locked_file_set(mgr, REPO);
    a = lookup(set, "a.docx");
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->operation, "delete");
    EXPECT_STREQ(a->file_id, "");
    locked_file_set_free(set);
}

TEST_F(RepoPerms, SyncErrorsRecordedListedAndAnnouncedOnChange)
{
    send_file_sync_error_notification(REPO, NULL, "a.txt", 0);
    send_file_sync_error_notification(REPO, NULL, "a.txt", 0);  /* same: no message */
    send_file_sync_error_notification(REPO, "lib", "a.txt", 2); /* changed */
    send_file_sync_error_notification(REPO, NULL, NULL, 12);    /* whole library */
    send_file_sync_error_notification(REPO, NULL, "/", 12);     /* another pair */
    // This library is not registered with the manager, so it yields neither a message nor a row.
    send_file_sync_error_notification("9c3b7b5d-2a3f-4d4e-8f9a-123456789abc", NULL, "x", 1);

    std::vector<std::string> msgs = announced();
    // Six calls, four messages: the repeated a.txt error and the unknown library add none.
    ASSERT_EQ(msgs.size(), 4u);
    // The name was passed as NULL, so "lib" comes from the registered library. Comparing the full
    // text also fixes key order and spacing.
    EXPECT_EQ(msgs[0], std::string("{\"repo_id\": \"") + REPO +
                           "\", \"repo_name\": \"lib\", \"path\": \"a.txt\", \"err_id\": 0}");
    EXPECT_NE(msgs[1].find("\"err_id\": 2"), std::string::npos);
    // A NULL path leaves the key out altogether, which keeps a library-wide error distinct from
    // one on "/".
    EXPECT_EQ(msgs[2].find("\"path\""), std::string::npos);
    EXPECT_NE(msgs[3].find("\"path\": \"/\""), std::string::npos);

    /* One row per (library, path), newest first. */
    GList *all = nimb_repo_manager_get_file_sync_errors(mgr, 0, 10);
    // The a.txt row was updated in place from error 0 to 2, so it counts once beside the NULL and
    // "/" rows.
    ASSERT_EQ(g_list_length(all), 3u);
    auto *newest = NIMBREL_FILE_SYNC_ERROR(all->data);
    EXPECT_STREQ(nimbrel_file_sync_error_get_path(newest), "/");
    auto *oldest = NIMBREL_FILE_SYNC_ERROR(g_list_last(all)->data);
    EXPECT_STREQ(nimbrel_file_sync_error_get_path(oldest), "a.txt");
    EXPECT_EQ(nimbrel_file_sync_error_get_err_id(oldest), 2);
    EXPECT_STREQ(nimbrel_file_sync_error_get_repo_name(oldest), "lib");
    EXPECT_GT(nimbrel_file_sync_error_get_timestamp(oldest), 1600000000);
    // Taken before the list is freed, since that releases the objects.
    int oldest_id = nimbrel_file_sync_error_get_id(oldest);
    g_list_free_full(all, g_object_unref);

    // Skips one row and returns at most one: after "/" comes the library-wide error, whose path
    // reads back as NULL.
    GList *page = nimb_repo_manager_get_file_sync_errors(mgr, 1, 1);
    ASSERT_EQ(g_list_length(page), 1u);
    EXPECT_EQ(nimbrel_file_sync_error_get_path(NIMBREL_FILE_SYNC_ERROR(page->data)), nullptr);
    g_list_free_full(page, g_object_unref);

    EXPECT_EQ(nimb_repo_manager_del_file_sync_error_by_id(mgr, oldest_id), 0);
    all = nimb_repo_manager_get_file_sync_errors(mgr, 0, 10);
    EXPECT_EQ(g_list_length(all), 2u);
    g_list_free_full(all, g_object_unref);
}

} // namespace
