/* The letter-case key of a name: two names that a file system ignoring
 * letter case takes for one get the same key. Every table and comparison that
 * asks "do these names collide?" uses this one key, so the index, a change set
 * and the work-tree checks always agree. Pure function; any thread. */
#ifndef NIMB_CASE_KEY_H
#define NIMB_CASE_KEY_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A new string (g_free): the name case-folded when it is valid UTF-8; a name
 * that is not (names from servers and old disks need not be) has its ASCII
 * letters lowered and every other byte kept, so it never collides with a
 * name that differs in other bytes. */
char *nimb_name_case_key(const char *name);

#ifdef __cplusplus
}
#endif

#endif
