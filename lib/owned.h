/* Scope-owned resources for use inside C++ function bodies: owning pointers
 * for memory that C interfaces hand out (GStr/GBuf release with g_free, CStr
 * with free: strdup, dovel_expand_path, json_dumps) and a holder of a pthread
 * mutex. Header only; no state. */
#ifndef NIMB_OWNED_H
#define NIMB_OWNED_H

#include <glib.h>
#include <pthread.h>
#include <stdlib.h>

#include <memory>

struct GFreeDeleter {
    void operator()(void *p) const { g_free(p); }
};
using GStr = std::unique_ptr<char, GFreeDeleter>;
using GBuf = std::unique_ptr<guint8, GFreeDeleter>;

struct FreeDeleter {
    void operator()(void *p) const { free(p); }
};
using CStr = std::unique_ptr<char, FreeDeleter>;

/* Holds a pthread mutex for a scope. */
class MutexGuard
{
public:
    explicit MutexGuard(pthread_mutex_t *m) : m_(m) { pthread_mutex_lock(m_); }
    ~MutexGuard() { pthread_mutex_unlock(m_); }
    MutexGuard(const MutexGuard &) = delete;
    MutexGuard &operator=(const MutexGuard &) = delete;

private:
    pthread_mutex_t *m_;
};

#endif
