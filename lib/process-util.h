/* Threads, memory and time of the process: detached threads, giving freed
 * memory back to the system, the clock. Any thread. */
#ifndef NIMB_PROCESS_UTIL_H
#define NIMB_PROCESS_UTIL_H

#include <glib.h>
#include <pthread.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- threads ---- */
/* Starts func(data) on a detached thread: 0, or the error number when no
 * thread could be made (data is then still the caller's). */
int nimb_start_detached_thread(void *(*func)(void *), void *data);
/* Starts func(data) on a joinable thread named `name` in the process's
 * thread list (at most 15 characters): 0, or the error number when no thread
 * could be made. The caller joins it. */
int nimb_start_named_thread(pthread_t *thread, const char *name, void *(*func)(void *), void *data);

/* ---- memory ---- */
/* Hands memory freed by a large job (a commit of a large library, a
 * transfer) back to the system when much of it lies free in the allocator's
 * arenas, so that an idle daemon does not keep its peak size. Any thread;
 * does nothing where the allocator cannot do it. */
void nimb_util_release_free_memory(void);

/* ---- time and processes ---- */
gint64 get_current_time(void);
gboolean process_is_running(const char *name);

#ifdef __cplusplus
}
#endif

#endif
