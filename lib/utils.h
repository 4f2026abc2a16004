/* Daemon utilities, one header per concern: ids and hashing (ids.h), paths
 * (paths.h), file-system wrappers (fs-util.h), exact-length I/O
 * (exact-io.h), zlib framing (compress.h), text and lists (text-list.h),
 * JSON members (json-members.h) and threads, memory and time
 * (process-util.h). Include the one a file needs; this header brings all of
 * them for the files that use several. */
#ifndef NIMB_UTILS_H
#define NIMB_UTILS_H

#include "compress.h"
#include "exact-io.h"
#include "fs-util.h"
#include "ids.h"
#include "json-members.h"
#include "paths.h"
#include "process-util.h"
#include "text-list.h"

#endif
