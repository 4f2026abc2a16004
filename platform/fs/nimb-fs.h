/* File-system layer: the one door between the daemon's file wrappers
 * (lib/utils) and the operating system for path-based calls.
 * Results follow the system calls: -1 with errno set on failure. Strings it
 * returns are owned by the caller and freed with g_free(). Every function may
 * be called from any thread; the only state is the per-folder letter-case
 * cache, which is guarded internally.
 *
 * What any implementation must provide:
 * - Names. Library paths are in Unicode form C; names on disk may be in any
 *   form. A call given a path must reach an existing entry whose name is
 *   canonically equivalent to the given one (form C and form D of the same
 *   text are one name). New names are created in form C. A system whose file
 *   system folds Unicode forms itself may pass paths through unchanged.
 * - Interrupted calls are repeated; descriptors are opened close-on-exec.
 * - Extended attributes: a missing attribute fails with ENODATA. On a file
 *   system without user attributes reading fails with ENODATA and removing
 *   succeeds (there is nothing to remove), while setting fails with ENOTSUP:
 *   a caller that relies on the attribute being stored must know it is not.
 * - Letter case: nimb_fs_is_case_insensitive() answers for a folder's file
 *   system, probing once and remembering the answer per folder.
 *   nimb_fs_stored_path() gives a path as the file system stores its
 *   spelling (letter case and Unicode form), as found on disk.
 *
 * Where the layer is bypassed: calls that go straight to the system remain
 * where its name resolution has nothing to add or would be wrong: paths the
 * daemon makes itself in its data and configuration folders, all ASCII (ids,
 * fixed names: the stores, the index folder flushed after a commit, the logs,
 * SQLite files and their modes, the identity, proxy and certificate files, the
 * folder sizes of fs-util); work-tree names exactly as a listing or the kernel
 * gave them, where resolving another Unicode form after ENOENT would find a
 * different file (the descriptor-relative stats and opens of indexing, the
 * monitor's listings and lstats, the link target read while indexing); and one
 * mode change of the checkout, on the path as the index spells it.
 *
 * Linux specifics: a name that is not valid UTF-8 is equivalent only to itself
 * (checked before normalising: GLib would turn an overlong NUL into a cut-short
 * name); the table of resolved prefixes is process-wide and emptied past 32
 * MiB. Letter-case rules of the index, change sets, checkout and monitor apply
 * only where the probe (nimb_worktree_is_case_insensitive, per work tree)
 * answers TRUE, and all of them compare names by one key, nimb_name_case_key
 * (lib/case-key.h). A full flush is fsync; starting a file's writeback without
 * waiting is sync_file_range(SYNC_FILE_RANGE_WRITE); a rename that never
 * replaces is renameat2(RENAME_NOREPLACE), which claims the name as given in
 * one step, after a look through the folder's listing for an equivalent
 * spelling of a name that is not ASCII (ENOTSUP where the kernel or the file
 * system lacks the flag). */
#ifndef NIMB_FS_H
#define NIMB_FS_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct stat;

/* open(2); mode is used only with O_CREAT or O_TMPFILE. */
int nimb_fs_open(const char *path, int flags, int mode);
int nimb_fs_unlink(const char *path);
int nimb_fs_rmdir(const char *path);
int nimb_fs_mkdir(const char *path, int mode);
/* rename(2). An existing target under an equivalent spelling is replaced. */
int nimb_fs_rename(const char *from, const char *to);
/* Like nimb_fs_rename, but never replaces: fails with EEXIST when anything
 * (a file, a folder, a link) is at `to` under its own or an equivalent
 * spelling, and moves nothing. The name itself is claimed in the same step
 * as the move; equivalent spellings are looked for just before it, so a
 * look-alike name that another process makes in that instant stands beside
 * the moved file (neither is replaced). A new name is made in form C. Fails
 * with ENOTSUP, moving nothing, where the system cannot refuse to replace
 * (no such rename in the kernel or the file system), and with the folder's
 * error when its listing cannot be read. */
int nimb_fs_rename_noreplace(const char *from, const char *to);
/* A regular file without a name in folder `dir`, open for writing (mode as
 * for open), that gets a name only through nimb_fs_link_unnamed: a stop
 * before that leaves nothing behind. -1 with ENOTSUP where the folder's file
 * system or the system has no such files. */
int nimb_fs_open_unnamed(const char *dir, int mode);
/* Gives the unnamed file `fd` the name `to`, failing with EEXIST when
 * anything is there, in the same step. ENOTSUP, naming nothing, where that
 * cannot be told in one step (`to` could be spelt differently on disk: a
 * name that is not ASCII) or the file cannot be named at all. */
int nimb_fs_link_unnamed(int fd, const char *to);
/* 1 when the path exists (symbolic links followed), 0 otherwise. */
int nimb_fs_exists(const char *path);
/* stat(2), following symbolic links. */
int nimb_fs_stat(const char *path, struct stat *st);
/* lstat(2): a symbolic link itself is described, never its target. */
int nimb_fs_lstat(const char *path, struct stat *st);
/* chmod(2), following a symbolic link in the last component; callers that
 * must not reach outside a folder lstat the path first. */
int nimb_fs_chmod(const char *path, int mode);
int nimb_fs_fstat(int fd, struct stat *st);
int64_t nimb_fs_lseek(int fd, int64_t offset, int whence);
/* Sets the modification time (whole seconds), leaving the access time as it
 * is. */
int nimb_fs_set_mtime(const char *path, int64_t mtime);
/* The same on an open file. */
int nimb_fs_set_fd_mtime(int fd, int64_t mtime);
/* Flushes the file's data to stable storage (the strongest flush the system
 * offers). */
int nimb_fs_full_sync(int fd);
/* Starts writing the file's data to storage without waiting for it, so that
 * a later flush of many files finds most of it written. Where the system
 * cannot start a write without waiting, does nothing. 0, or -1 with errno. */
int nimb_fs_start_writeback(int fd);

/* Extended attributes, symbolic links followed. getxattr returns the
 * attribute's length. See the rules above for ENODATA and ENOTSUP. */
int64_t nimb_fs_getxattr(const char *path, const char *name, void *value, size_t size);
int nimb_fs_setxattr(const char *path, const char *name, const void *value, size_t size);
int nimb_fs_removexattr(const char *path, const char *name);
/* Sets an attribute on an open file (one without a name too), through the
 * same calls and rules as nimb_fs_setxattr. */
int nimb_fs_fsetxattr(int fd, const char *name, const void *value, size_t size);

/* The system's attribute calls as the layer makes them (the results and errno
 * of getxattr(2), setxattr(2) with flags 0, removexattr(2)), so that a test
 * can forward them and stand in for a file system without user attributes. */
typedef struct NimbFsXattrCalls {
    int64_t (*get)(const char *path, const char *name, void *value, size_t size);
    int (*set)(const char *path, const char *name, const void *value, size_t size);
    int (*remove)(const char *path, const char *name);
} NimbFsXattrCalls;

/* The calls in use; never NULL. */
const NimbFsXattrCalls *nimb_fs_xattr_calls(void);
/* Makes the layer use `calls` (NULL: the system's own); the table must live
 * while it is in use. For tests, before the calls are made from other
 * threads. */
void nimb_fs_set_xattr_calls(const NimbFsXattrCalls *calls);

/* 1 when the file system holding the folder ignores letter case, 0 when it
 * does not or when that cannot be found out (the probe is then repeated on
 * the next call). The folder must be writable for the probe. */
int nimb_fs_is_case_insensitive(const char *dir);

/* The relative path below root as the file system stores each component's
 * spelling, components joined by "/"; root itself is taken as given. NULL
 * with errno set when a component does not exist or cannot be read. */
char *nimb_fs_stored_path(const char *root, const char *relpath);

#ifdef __cplusplus
}
#endif

#endif
