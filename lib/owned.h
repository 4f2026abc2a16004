/* Owning pointers for memory that C interfaces hand out, for use inside C++
 * function bodies: GStr/GBuf release with g_free, CStr with free (strdup,
 * dovel_expand_path, json_dumps). Header only; no state. */
#ifndef NIMB_OWNED_H
#define NIMB_OWNED_H

#include <glib.h>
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

#endif
