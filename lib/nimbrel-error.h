/* The daemon's error domain "nimbrel" and its codes, as RPC callers see them
 * (GError code and message). Header only; usable from any thread. */
#ifndef NIMBREL_ERROR_H
#define NIMBREL_ERROR_H

#include <glib.h>

#define NIMBREL_DOMAIN g_quark_from_string("nimbrel")

#define NIMB_ERR_GENERAL 500 /* also: the asked Config key is absent */
#define NIMBREL_ERR_CONFIG_NOT_EXISTS 500
#define NIMBREL_ERR_REPO_NOT_FOUND 501
#define NIMBREL_ERR_BAD_ARGS 503
#define NIMBREL_ERR_INTERNAL 504
#define NIMB_ERR_DIR_MISSING 515
#define NIMB_ERR_PATH_NO_EXIST 516

#endif
