/* Durability of a unit of work over the stores. Objects and blocks are
 * written without a flush each; the unit that wrote them (a commit) makes
 * everything durable at once before it publishes its result.
 *
 * nimb_store_flush flushes the file systems of the store folders once each
 * (syncfs; sync where the system has none) after the commit object is written
 * and before the branch row moves. A failed flush fails the commit (head and
 * index stay). A crash before the flush leaves the old branch and index; the
 * next commit reads the files again and stores what is missing or cut short.
 * The flush also writes back other programs' unwritten data on that file
 * system. An upload stores nothing locally: it moves "master" only after the
 * server took the commit and moved its branch, so it needs no flush. A download
 * stores the commit and fs objects and writes the work tree, and flushes the
 * stores and the library folder once before it moves a branch (flushes in the
 * background while it runs only give that one a head start). */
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
