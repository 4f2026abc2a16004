/* The RPC record types: names, kinds, order, defaults and accessors. */
#include <gtest/gtest.h>

#include "repo.h"
#include "task.h"

#include <sstream>
#include <string>
#include <vector>

namespace
{

// What one record type must look like. The position of an item in props is its expected property
// id, counted from 1.
struct TypeCase {
    GType (*get_type)(void);
    const char *type_name;
    /* "name:kind" in installation order; kinds s, i, l (int64), b */
    const char *props;
};

// Order matters: a property inserted in the middle shifts the id of each one after it. The
// compiler joins the pieces of a long list, so the space that ends a piece keeps two items apart.
const TypeCase kTypes[] = {
    {nimbrel_repo_get_type, "NimbrelRepo",
     "id:s name:s desc:s version:i last-modify:i size:l file-count:l head-cmmt-id:s root:s "
     "repo-id:s repo-name:s repo-desc:s last-modified:i encrypted:b magic:s enc-version:i "
     "random-key:s salt:s worktree:s relay-id:s last-sync-time:i auto-sync:b "
     "worktree-invalid:b is-virtual:b origin-repo-id:s origin-repo-name:s origin-path:s "
     "is-original-owner:b virtual-perm:s store-id:s is-corrupted:b repaired:b share-type:s "
     "permission:s user:s group-id:i is-shared:b"},
    {nimbrel_sync_task_get_type, "NimbrelSyncTask", "force-upload:b repo-id:s state:s error:i"},
    {nimbrel_session_info_get_type, "NimbrelSessionInfo", "datadir:s"},
    {nimbrel_diff_entry_get_type, "NimbrelDiffEntry", "status:s name:s new-name:s"},
    {nimbrel_encryption_info_get_type, "NimbrelEncryptionInfo",
     "repo-id:s passwd:s enc-version:i magic:s pwd-hash:s random-key:s salt:s"},
    {nimbrel_file_sync_error_get_type, "NimbrelFileSyncError",
     "id:i repo-id:s repo-name:s path:s err-id:i timestamp:l"},
    {nimbrel_task_get_type, "NimbrelTask",
     "ttype:s repo-id:s state:s rt-state:s block-total:l block-done:l fs-objects-total:i "
     "fs-objects-done:i rate:i"},
    {nimbrel_clone_task_get_type, "NimbrelCloneTask",
     "state:s error:i repo-id:s repo-name:s worktree:s"},
};

// Whatever is not s, i or l counts as boolean, so a mistyped letter is checked as b.
GType kind_type(char k)
{
    switch (k) {
    case 's':
        return G_TYPE_STRING;
    case 'i':
        return G_TYPE_INT;
    case 'l':
        return G_TYPE_INT64;
    default:
        return G_TYPE_BOOLEAN;
    }
}

// Filled by capture. The message is copied into last, so it can be read after the log call has
// returned.
struct Captured {
    int criticals = 0;
    std::string last;
};

void capture(const gchar *domain, GLogLevelFlags level, const gchar *message, gpointer data)
{
    auto *c = static_cast<Captured *>(data);
    c->criticals++;
    c->last = message;
}

} // namespace

TEST(RpcRecords, TablesMatchTheWireContract)
{
    for (const TypeCase &t : kTypes) {
        GType type = t.get_type();
        EXPECT_STREQ(g_type_name(type), t.type_name);
        EXPECT_EQ(g_type_parent(type), G_TYPE_OBJECT);
        // The reference initialises the class and keeps it alive for the property lookups; it is
        // given back at the end of the round.
        GObjectClass *klass = G_OBJECT_CLASS(g_type_class_ref(type));
        std::istringstream in(t.props);
        std::string item;
        guint id = 0;
        GObject *fresh = G_OBJECT(g_object_new(type, nullptr));
        while (in >> item) {
            ++id;
            // Cuts off the colon and the kind letter: "repo-id:s" has 9 characters, so the first 7
            // give "repo-id" and the last gives 's'.
            std::string name = item.substr(0, item.size() - 2);
            char kind = item.back();
            GParamSpec *spec = g_object_class_find_property(klass, name.c_str());
            // Has to be an ASSERT, since the checks below dereference spec.
            ASSERT_NE(spec, nullptr) << t.type_name << " " << name;
            EXPECT_EQ(spec->param_id, id) << name;
            EXPECT_EQ(G_PARAM_SPEC_VALUE_TYPE(spec), kind_type(kind)) << name;
            EXPECT_EQ(spec->flags & G_PARAM_READWRITE, G_PARAM_READWRITE);
            // A construct-only property could not be set once the record exists.
            EXPECT_FALSE(spec->flags & G_PARAM_CONSTRUCT_ONLY);
            EXPECT_STREQ(g_param_spec_get_nick(spec), name.c_str());
            EXPECT_STREQ(g_param_spec_get_blurb(spec), name.c_str());
            if (kind == 'i') {
                EXPECT_EQ(G_PARAM_SPEC_INT(spec)->minimum, G_MININT32);
            }
            if (kind == 'l') {
                EXPECT_EQ(G_PARAM_SPEC_INT64(spec)->maximum, G_MAXINT64);
            }

            /* A fresh record reads NULL, 0 and FALSE everywhere. */
            GValue v = G_VALUE_INIT;
            // The value needs its type before the property is read into it, and the unset below
            // releases a string it may hold.
            g_value_init(&v, kind_type(kind));
            g_object_get_property(fresh, name.c_str(), &v);
            EXPECT_TRUE(g_param_value_defaults(spec, &v)) << name;
            // The comparison with the default would also pass if that default were ""; this
            // demands NULL.
            if (kind == 's') {
                EXPECT_EQ(g_value_get_string(&v), nullptr) << name;
            }
            g_value_unset(&v);
        }
        guint n = 0;
        // Only the count is wanted, so the returned array is freed at once. Comparing n with id
        // catches a property that the class has and the table lacks.
        g_free(g_object_class_list_properties(klass, &n));
        EXPECT_EQ(n, id) << t.type_name;
        g_object_unref(fresh);
        g_type_class_unref(klass);
    }
}

TEST(RpcRecords, AccessorsAndGObjectShareStorage)
{
    NimbrelRepo *repo = nimbrel_repo_new();
    // GObject treats '_' and '-' in property names alike, so both spellings must reach the same
    // field. The extreme values show that the full 64-bit and 32-bit ranges get through.
    g_object_set(repo, "repo_id", "id-1", "last_modify", 1234, "size", G_MAXINT64, "encrypted",
                 TRUE, "group-id", G_MININT32, nullptr);
    EXPECT_STREQ(nimbrel_repo_get_repo_id(repo), "id-1");
    EXPECT_EQ(nimbrel_repo_get_last_modify(repo), 1234);
    EXPECT_EQ(nimbrel_repo_get_size(repo), G_MAXINT64);
    EXPECT_TRUE(nimbrel_repo_get_encrypted(repo));
    EXPECT_EQ(nimbrel_repo_get_group_id(repo), G_MININT32);

    nimbrel_repo_set_head_cmmt_id(repo, "abc");
    gchar *head = nullptr;
    // Starts at -1 so that the 0 expected below must come from the record.
    gint64 files = -1;
    g_object_get(repo, "head-cmmt-id", &head, "file_count", &files, nullptr);
    EXPECT_STREQ(head, "abc");
    EXPECT_EQ(files, 0);
    g_free(head);

    /* The record keeps its own copy of a string. */
    char buf[] = "worktree";
    nimbrel_repo_set_worktree(repo, buf);
    // If the record had kept the pointer, its value would now read "Xorktree".
    buf[0] = 'X';
    EXPECT_STREQ(nimbrel_repo_get_worktree(repo), "worktree");
    nimbrel_repo_set_worktree(repo, nullptr);
    EXPECT_EQ(nimbrel_repo_get_worktree(repo), nullptr);

    /* id keeps at most 36 characters. */
    const char *forty = "0123456789012345678901234567890123456789";
    nimbrel_repo_set_id(repo, forty);
    // The last four of the 40 characters, "6789", are dropped.
    EXPECT_STREQ(nimbrel_repo_get_id(repo), std::string(forty, 36).c_str());
    // A shorter id after a full one must leave nothing of the old text behind.
    g_object_set(repo, "id", "short", nullptr);
    EXPECT_STREQ(nimbrel_repo_get_id(repo), "short");
    g_object_unref(repo);

    // The cast matters: the value of a 64-bit property is read from the variable arguments as 64
    // bits, and a plain 7 is an int.
    NimbrelTask *task = NIMBREL_TASK(
        g_object_new(NIMBREL_TYPE_TASK, "block_done", (gint64) 7, "rt_state", "data", nullptr));
    EXPECT_EQ(nimbrel_task_get_block_done(task), 7);
    EXPECT_STREQ(nimbrel_task_get_rt_state(task), "data");
    g_object_unref(task);
}

TEST(RpcRecords, SettersNotifyOnlyOnChange)
{
    NimbrelCloneTask *task = nimbrel_clone_task_new();
    int notified = 0;
    // The "::state" detail limits the handler to that property, so the change of error below is
    // not counted. The swapped connection passes &notified as the first argument, which is the one
    // the lambda takes.
    g_signal_connect_swapped(task, "notify::state", G_CALLBACK(+[](int *n) { ++*n; }), &notified);
    nimbrel_clone_task_set_state(task, "fetch");
    nimbrel_clone_task_set_state(task, "fetch");
    nimbrel_clone_task_set_error(task, 3);
    EXPECT_EQ(notified, 1);
    // Going from "fetch" to NULL is a change as well, so the count rises to 2.
    nimbrel_clone_task_set_state(task, nullptr);
    EXPECT_EQ(notified, 2);
    g_object_unref(task);
}

TEST(RpcRecords, NullRecordIsReportedAndGivesFailureValues)
{
    Captured captured;
    // Catches critical messages logged without a domain. The handler holds the address of a local
    // variable, so it must be removed before the test returns.
    guint h = g_log_set_handler(nullptr, G_LOG_LEVEL_CRITICAL, capture, &captured);
    // The failure value follows the return type: -1 for numbers, NULL for strings and FALSE for
    // booleans.
    EXPECT_EQ(nimbrel_task_get_rate(nullptr), -1);
    EXPECT_NE(captured.last.find("nimbrel_task_get_rate"), std::string::npos) << captured.last;
    EXPECT_NE(captured.last.find("self != NULL"), std::string::npos);
    EXPECT_EQ(nimbrel_task_get_block_total(nullptr), -1);
    EXPECT_EQ(nimbrel_repo_get_name(nullptr), nullptr);
    EXPECT_FALSE(nimbrel_sync_task_get_force_upload(nullptr));
    nimbrel_repo_set_name(nullptr, "x");
    g_log_remove_handler(nullptr, h);
    // One message per call on a null record: four getters and one setter.
    EXPECT_EQ(captured.criticals, 5);
}
