/* The daemon's one session: creating, preparing, starting and tearing down
 * every manager. The record itself, which the managers reach, is
 * session-record.h; this wiring is the one place that knows every manager,
 * so it sits above all of them. Created, prepared and started on the main
 * thread. */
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
