/* Scope-owned resources for use inside C++ function bodies: owning pointers
 * for memory that C interfaces hand out (GStr/GBuf release with g_free, CStr
 * with free: strdup, dovel_expand_path, json_dumps; JsonRef a JSON value's
 * reference, GStrvPtr a string array), a holder of a pthread
 * mutex and the two halves of a string field shared under one. Header only;
 * no state.
 *
 * The scope holders of a record type sit beside it: RepoRef in repo-mgr.h;
 * CommitRef, BranchRef, NimbDirPtr, NimbDirentPtr and NimbFileRef in the store
 * headers. */
#ifndef NIMB_OWNED_H
#define NIMB_OWNED_H

#include <glib.h>
#include <jansson.h>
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

/* A NULL-terminated string array released with g_strfreev. */
struct GStrvFree {
    void operator()(char **v) const { g_strfreev(v); }
};
using GStrvPtr = std::unique_ptr<char *, GStrvFree>;

/* One reference to a JSON value, released with json_decref. */
struct JsonDecref {
    void operator()(json_t *j) const { json_decref(j); }
};
using JsonRef = std::unique_ptr<json_t, JsonDecref>;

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

/* A string field that other threads copy under `m`: the replacement is copied
 * before the lock and the old string freed after it, so neither allocation
 * runs while the lock is held and no reader sees a freed string. */
inline void replace_string_locked(pthread_mutex_t *m, char **field, const char *value)
{
    char *copy = g_strdup(value);
    char *old;
    {
        MutexGuard lock(m);
        old = *field;
        *field = copy;
    }
    g_free(old);
}

/* A new copy (g_free) of such a field, or NULL. */
inline char *copy_string_locked(pthread_mutex_t *m, char *const *field)
{
    MutexGuard lock(m);
    return g_strdup(*field);
}

#endif
