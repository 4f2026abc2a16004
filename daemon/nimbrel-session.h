/* The daemon's one session: creating, preparing, starting and tearing down
 * every manager. The record itself, which the managers reach, is
 * session-record.h; this wiring is the one place that knows every manager,
 * so it sits above all of them. Created, prepared and started on the main
 * thread.
 *
 * DESIGN
 * - main (nimb-daemon.cpp) parses the command line, sets up the global
 *   libraries (chunking tables, libcurl, libevent's thread support) before
 *   any thread exists, opens the log and events.log (in <config>/logs, which
 *   the daemon does not create), creates, prepares and starts the one session
 *   (the global nimbrel), registers the RPC services, serves the socket,
 *   stores Config "wktree" and runs the libevent loop on the main thread
 *   until killed or nimbrel_shutdown.
 * - The session owns the folders, the event base, "config.db" and every
 *   manager. What a lower manager must tell a higher one it announces instead
 *   of calling it: the repository manager tells its listeners (added here)
 *   that a library is being removed, has left the table or stopped syncing
 *   automatically, and this wiring passes that on to the sync manager and the
 *   notification client; the repository manager's office-lock worker runs its
 *   jobs through the runner handed in here (office-lock, above the transfer
 *   manager).
 * - Managers are created with the session, those with stored state
 *   initialised by prepare, and the active ones started when the start-up
 *   clean-up job (on the worker pool) completes on the loop; then started
 *   (atomic) is set. Until a library can be looked up, the clean-up job moves
 *   no store; it moves only the stores of libraries without a Repo row in
 *   "repo.db" (a library that failed to load keeps its stores), and nothing
 *   when "repo.db" cannot be read.
 * - The store layer's questions (common/store-env.h) are answered by the
 *   table nimbrel_session_new installs (nimbrel_session_set_store_env) before
 *   it creates a manager.
 * - The teardown (the last unref, which only tools and tests reach) first
 *   stops and joins the threads of the notification client, the repository
 *   manager and the work-tree monitor; the daemon itself leaves through
 *   _exit, so no destructor runs under a live thread. */
#ifndef NIMBREL_SESSION_H
#define NIMBREL_SESSION_H

#include "session-record.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NIMBREL_TYPE_SESSION (nimbrel_session_get_type())
#define NIMBREL_SESSION(obj)                                                                       \
    (G_TYPE_CHECK_INSTANCE_CAST((obj), NIMBREL_TYPE_SESSION, NimbrelSession))

GType nimbrel_session_get_type(void);

/* Expands the folders, creates them and the managers, opens config.db.
 * Returns the new session, or NULL after logging why. */
NimbrelSession *nimbrel_session_new(const char *nimbrel_dir, const char *worktree_dir,
                                    const char *config_dir);

/* Hands the store layer its view of the daemon (common/store-env.h): the
 * folders of the session it is given, and the managers, the settings and the
 * library table of the global session. nimbrel_session_new calls it first;
 * tools and tests that fill a session by hand call it themselves. */
void nimbrel_session_set_store_env(void);

/* Reads identity, Config values and proxy; initialises managers with stored
 * state. Never fails. */
void nimbrel_session_prepare(NimbrelSession *session);

/* Schedules the start-up clean-up job; its completion starts the managers and
 * sets `started`. Returns the scheduling result (0 or -1). */
int nimbrel_session_start(NimbrelSession *session);

#ifdef __cplusplus
}
#endif

#endif
