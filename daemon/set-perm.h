/* Owner-write permission of files in the work tree: how server file locks are
 * mirrored onto local files (a file locked by another user loses its owner
 * write bit). Stateless; any thread may call it.
 *
 * A mode change never leaves the library folder and never follows links. */
#ifndef NIMB_SET_PERM_H
#define NIMB_SET_PERM_H

#ifdef __cplusplus
extern "C" {
#endif

enum {
    PATH_READ_ONLY = 1,
    PATH_WRITABLE = 2,
};

/* Sets (PATH_WRITABLE) or clears (PATH_READ_ONLY) the owner-write bit of
 * `path`; any other request chmods the path to its own mode. Group and other
 * bits never change. A symbolic link is left alone (0): its target may lie
 * anywhere. -1 when the path cannot be stat'ed or chmod-ed (logged). */
int nimb_set_path_permission(const char *path, int request);

/* nimb_set_path_permission() on `path` inside the library folder `worktree`,
 * for paths that servers and clients hand in. Only a plain relative library
 * path is accepted: not empty, no leading "/", no "." or ".." component, no
 * empty component, no backslash. Every folder on the way must be a real
 * folder (a symbolic link could lead out of the library) and the file itself
 * is not followed if it is a link. So nothing outside `worktree` changes.
 * 0 when done, and when the file or a folder above it does not exist; -1 when
 * the path is refused (logged) or the change fails. */
int nimb_set_wt_path_permission(const char *worktree, const char *path, int request);

#ifdef __cplusplus
}
#endif

#endif
