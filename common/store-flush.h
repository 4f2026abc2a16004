/* Durability of a unit of work over the stores. Objects and blocks are
 * written without a flush each; the unit that wrote them (a commit) makes
 * everything durable at once before it publishes its result. */
#ifndef NIMB_STORE_FLUSH_H
#define NIMB_STORE_FLUSH_H

#ifdef __cplusplus
extern "C" {
#endif

/* Flushes the file systems holding the given folders to stable storage, one
 * flush per file system (syncfs where the system has it), with the folders'
 * own entries. Missing folders are skipped. 0, or -1 after a warning when a
 * flush failed: what was written may not survive a power cut. */
int nimb_store_flush(const char *const *folders, int n_folders);

#ifdef __cplusplus
}
#endif

#endif
