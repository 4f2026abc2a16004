/* Office-document locks on the server: what the repository manager's
 * office-lock worker does with each job that indexing queues. It sits above
 * the transfer manager, whose requests it makes, and the session's wiring
 * hands it to the repository manager at creation.
 *
 * Indexing queues a job when a document's lock file appears or goes on a
 * professional server; the worker locks or unlocks the document on the server
 * with no lock of the repository manager held. */
#ifndef NIMB_OFFICE_LOCK_H
#define NIMB_OFFICE_LOCK_H

#include "repo-mgr.h"

/* One job, on the office-lock worker thread: the document must still be a
 * regular file of a library that is known; only a document nobody holds is
 * locked, and only one the auto-lock took is unlocked (a lock taken by hand
 * stays). Failures are logged; the job stays the caller's. */
void nimb_office_lock_run_job(NimbRepoManager *mgr, OfficeLockJob *job);

#endif
