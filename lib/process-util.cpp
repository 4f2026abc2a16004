/* Threads, memory and time of the process. See process-util.h. */
#include "process-util.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <pthread.h>
#include <sys/time.h>

/* ---- threads ---- */

int nimb_start_detached_thread(void *(*func)(void *), void *data)
{
    pthread_t tid;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    int rc = pthread_create(&tid, &attr, func, data);
    pthread_attr_destroy(&attr);
    return rc;
}

int nimb_start_named_thread(pthread_t *thread, const char *name, void *(*func)(void *), void *data)
{
    int rc = pthread_create(thread, NULL, func, data);
    if (rc == 0)
        pthread_setname_np(*thread, name);
    return rc;
}

/* ---- time ---- */

gint64 get_current_time(void)
{
    struct timeval tv;
    gettimeofday(&tv, NULL);
    return (gint64) tv.tv_sec * 1000000 + tv.tv_usec;
}

gboolean process_is_running(const char *name)
{
    return FALSE;
}

/* ---- memory ---- */

void nimb_util_release_free_memory(void)
{
#ifdef __GLIBC__
    /* glibc keeps freed memory in each thread's arena (there is one per
     * worker thread that allocated) and returns only the top of the main
     * heap by itself; malloc_trim walks every arena and gives back the free
     * pages inside them too. Below the threshold the walk is not worth it. */
    const size_t RELEASE_FROM = 8 << 20;
    struct mallinfo2 info = mallinfo2();
    if (info.fordblks >= RELEASE_FROM)
        malloc_trim(0);
#endif
}
