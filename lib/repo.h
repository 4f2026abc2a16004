/* RPC record types of libraries: NimbrelRepo, NimbrelSyncTask,
 * NimbrelSessionInfo, NimbrelDiffEntry, NimbrelEncryptionInfo and
 * NimbrelFileSyncError. The type names, property names, kinds and defaults
 * are the wire contract with the client and must not change.
 * A record has one owner (g_object_unref frees it); string getters return the
 * record's own copy. Types may be used from any thread; a record from one at
 * a time. */
#ifndef NIMBREL_REPO_H
#define NIMBREL_REPO_H

#include "rpc-record.h"

/* Properties in installation order: (C name, property name, kind). */
#define NIMBREL_REPO_PROPERTIES(P, prefix, Type)                                                   \
    P(prefix, Type, id, "id", ID36)                                                                \
    P(prefix, Type, name, "name", STRING)                                                          \
    P(prefix, Type, desc, "desc", STRING)                                                          \
    P(prefix, Type, version, "version", INT)                                                       \
    P(prefix, Type, last_modify, "last-modify", INT)                                               \
    P(prefix, Type, size, "size", INT64)                                                           \
    P(prefix, Type, file_count, "file-count", INT64)                                               \
    P(prefix, Type, head_cmmt_id, "head-cmmt-id", STRING)                                          \
    P(prefix, Type, root, "root", STRING)                                                          \
    P(prefix, Type, repo_id, "repo-id", STRING)                                                    \
    P(prefix, Type, repo_name, "repo-name", STRING)                                                \
    P(prefix, Type, repo_desc, "repo-desc", STRING)                                                \
    P(prefix, Type, last_modified, "last-modified", INT)                                           \
    P(prefix, Type, encrypted, "encrypted", BOOLEAN)                                               \
    P(prefix, Type, magic, "magic", STRING)                                                        \
    P(prefix, Type, enc_version, "enc-version", INT)                                               \
    P(prefix, Type, random_key, "random-key", STRING)                                              \
    P(prefix, Type, salt, "salt", STRING)                                                          \
    P(prefix, Type, worktree, "worktree", STRING)                                                  \
    P(prefix, Type, relay_id, "relay-id", STRING)                                                  \
    P(prefix, Type, last_sync_time, "last-sync-time", INT)                                         \
    P(prefix, Type, auto_sync, "auto-sync", BOOLEAN)                                               \
    P(prefix, Type, worktree_invalid, "worktree-invalid", BOOLEAN)                                 \
    P(prefix, Type, is_virtual, "is-virtual", BOOLEAN)                                             \
    P(prefix, Type, origin_repo_id, "origin-repo-id", STRING)                                      \
    P(prefix, Type, origin_repo_name, "origin-repo-name", STRING)                                  \
    P(prefix, Type, origin_path, "origin-path", STRING)                                            \
    P(prefix, Type, is_original_owner, "is-original-owner", BOOLEAN)                               \
    P(prefix, Type, virtual_perm, "virtual-perm", STRING)                                          \
    P(prefix, Type, store_id, "store-id", STRING)                                                  \
    P(prefix, Type, is_corrupted, "is-corrupted", BOOLEAN)                                         \
    P(prefix, Type, repaired, "repaired", BOOLEAN)                                                 \
    P(prefix, Type, share_type, "share-type", STRING)                                              \
    P(prefix, Type, permission, "permission", STRING)                                              \
    P(prefix, Type, user, "user", STRING)                                                          \
    P(prefix, Type, group_id, "group-id", INT)                                                     \
    P(prefix, Type, is_shared, "is-shared", BOOLEAN)

/* The place of a row fixes both its property id and its storage: force_upload has id 1 and lives
   in props[0], error has id 4 and lives in props[3]. The enum, the property array and the struct
   size come from the same rows, so a row added here needs no second edit elsewhere. It does change
   the struct size, so code that includes this header has to be rebuilt together. */
#define NIMBREL_SYNC_TASK_PROPERTIES(P, prefix, Type)                                              \
    P(prefix, Type, force_upload, "force-upload", BOOLEAN)                                         \
    P(prefix, Type, repo_id, "repo-id", STRING)                                                    \
    P(prefix, Type, state, "state", STRING)                                                        \
    P(prefix, Type, error, "error", INT)

/* With a single row the count macro yields 0 +1, so the record has one slot, props[0], and its
   array of param specs has two entries, the first of which stays NULL. */
#define NIMBREL_SESSION_INFO_PROPERTIES(P, prefix, Type) P(prefix, Type, datadir, "datadir", STRING)

/* The third argument builds the C names and the fourth is the GObject name: new_name gives
   nimbrel_diff_entry_get_new_name(), while generic property access uses "new-name". The three
   strings start as NULL, so a reader must expect NULL for a value that was not set, for example
   new_name on an entry that has no second name. */
#define NIMBREL_DIFF_ENTRY_PROPERTIES(P, prefix, Type)                                             \
    P(prefix, Type, status, "status", STRING)                                                      \
    P(prefix, Type, name, "name", STRING)                                                          \
    P(prefix, Type, new_name, "new-name", STRING)

/* Here repo_id is a plain STRING and is kept at full length; in this header the cut to 36 applies
   only to the id row of NIMBREL_REPO_PROPERTIES. The strings are independent slots and nothing
   checks that they fit each other or enc_version, so whoever fills the record must set a matching
   group. An enc_version that was never set reads as 0. */
#define NIMBREL_ENCRYPTION_INFO_PROPERTIES(P, prefix, Type)                                        \
    P(prefix, Type, repo_id, "repo-id", STRING)                                                    \
    P(prefix, Type, passwd, "passwd", STRING)                                                      \
    P(prefix, Type, enc_version, "enc-version", INT)                                               \
    P(prefix, Type, magic, "magic", STRING)                                                        \
    P(prefix, Type, pwd_hash, "pwd-hash", STRING)                                                  \
    P(prefix, Type, random_key, "random-key", STRING)                                              \
    P(prefix, Type, salt, "salt", STRING)

/* In this table id is an INT, so nimbrel_file_sync_error_get_id() returns a gint, unlike
   nimbrel_repo_get_id(), which returns a string. The timestamp is INT64 and can pass 2147483647,
   the limit of the INT rows. When it is given through the variable arguments of g_object_new() or
   g_object_set(), the argument must really be a gint64, because a plain int literal has the wrong
   width there. */
#define NIMBREL_FILE_SYNC_ERROR_PROPERTIES(P, prefix, Type)                                        \
    P(prefix, Type, id, "id", INT)                                                                 \
    P(prefix, Type, repo_id, "repo-id", STRING)                                                    \
    P(prefix, Type, repo_name, "repo-name", STRING)                                                \
    P(prefix, Type, path, "path", STRING)                                                          \
    P(prefix, Type, err_id, "err-id", INT)                                                         \
    P(prefix, Type, timestamp, "timestamp", INT64)

#ifdef __cplusplus
extern "C" {
#endif

/* This is a function call and not a constant, so it cannot serve as a case label or a static
   initializer in C. The first call registers the type and later calls return the same id. The
   properties are installed later, when the class is first initialized, which happens at the latest
   when the first record is created. */
#define NIMBREL_TYPE_REPO (nimbrel_repo_get_type())
/* The cast checks the instance at run time and logs a GLib warning on a wrong type, but still
   returns the pointer; with G_DISABLE_CAST_CHECKS it is a plain cast. NULL passes through without
   a warning. The generated accessors test for NULL but not for the type, so this macro is the
   place where a wrong GObject pointer gets noticed. */
#define NIMBREL_REPO(obj) (G_TYPE_CHECK_INSTANCE_CAST((obj), NIMBREL_TYPE_REPO, NimbrelRepo))
/* The declarations stand inside the extern "C" block, which gives the generated functions C
   linkage in both languages. The table has 37 rows, so id is property 1 in props[0] and is_shared
   is property 37 in props[36]. Rows with similar names have separate slots: setting id leaves
   repo_id as it was, and the same holds for name and repo_name and for last_modify and
   last_modified. Code that fills a record must set each one its readers use. */
NIMBREL_RECORD_DECLARE(NimbrelRepo, nimbrel_repo, NIMBREL_REPO_PROPERTIES)

#define NIMBREL_TYPE_SYNC_TASK (nimbrel_sync_task_get_type())
#define NIMBREL_SYNC_TASK(obj)                                                                     \
    (G_TYPE_CHECK_INSTANCE_CAST((obj), NIMBREL_TYPE_SYNC_TASK, NimbrelSyncTask))
NIMBREL_RECORD_DECLARE(NimbrelSyncTask, nimbrel_sync_task, NIMBREL_SYNC_TASK_PROPERTIES)

#define NIMBREL_TYPE_SESSION_INFO (nimbrel_session_info_get_type())
#define NIMBREL_SESSION_INFO(obj)                                                                  \
    (G_TYPE_CHECK_INSTANCE_CAST((obj), NIMBREL_TYPE_SESSION_INFO, NimbrelSessionInfo))
NIMBREL_RECORD_DECLARE(NimbrelSessionInfo, nimbrel_session_info, NIMBREL_SESSION_INFO_PROPERTIES)

#define NIMBREL_TYPE_DIFF_ENTRY (nimbrel_diff_entry_get_type())
#define NIMBREL_DIFF_ENTRY(obj)                                                                    \
    (G_TYPE_CHECK_INSTANCE_CAST((obj), NIMBREL_TYPE_DIFF_ENTRY, NimbrelDiffEntry))
NIMBREL_RECORD_DECLARE(NimbrelDiffEntry, nimbrel_diff_entry, NIMBREL_DIFF_ENTRY_PROPERTIES)

#define NIMBREL_TYPE_ENCRYPTION_INFO (nimbrel_encryption_info_get_type())
#define NIMBREL_ENCRYPTION_INFO(obj)                                                               \
    (G_TYPE_CHECK_INSTANCE_CAST((obj), NIMBREL_TYPE_ENCRYPTION_INFO, NimbrelEncryptionInfo))
NIMBREL_RECORD_DECLARE(NimbrelEncryptionInfo, nimbrel_encryption_info,
                       NIMBREL_ENCRYPTION_INFO_PROPERTIES)

#define NIMBREL_TYPE_FILE_SYNC_ERROR (nimbrel_file_sync_error_get_type())
#define NIMBREL_FILE_SYNC_ERROR(obj)                                                               \
    (G_TYPE_CHECK_INSTANCE_CAST((obj), NIMBREL_TYPE_FILE_SYNC_ERROR, NimbrelFileSyncError))
NIMBREL_RECORD_DECLARE(NimbrelFileSyncError, nimbrel_file_sync_error,
                       NIMBREL_FILE_SYNC_ERROR_PROPERTIES)

#ifdef __cplusplus
}
#endif

#endif
