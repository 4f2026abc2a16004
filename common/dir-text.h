/* The JSON text of version-1 folder objects, read and written without a
 * general JSON tree: a large commit reads and writes thousands of folders,
 * and building a tree of JSON values for each cost most of its time.
 * The writer gives byte for byte the text of the sorted-keys dump of the
 * JSON library (the folder's id is the SHA-1 of that text, shared with
 * servers); the reader takes the folders of the usual shape and hands
 * anything else back to the general reader, so that both accept, refuse and
 * report alike. Stateless; any thread.
 *
 * A fuzz target compares the two readers. */
#ifndef NIMB_DIR_TEXT_H
#define NIMB_DIR_TEXT_H

#include <glib.h>

#include <string>

/* Reads `text` (`len` bytes, not necessarily NUL-terminated) when it is an
 * object of exactly the members "dirents", "type" 3 and "version" above 0,
 * each entry an object of the members "id" (a valid object id), "name",
 * "mode", "mtime", and for a regular file "modifier" and "size", strings
 * without escapes and integers: true with the entries (NimbDirEntry, new,
 * owned by the caller, in stored order) and the version. false, with
 * nothing allocated, for any other text, which the general reader then
 * decides on (a name with an escape, a repeated or unknown member, a text
 * that is no JSON at all). */
bool dir_text_read(const char *text, size_t len, int *version, GList **entries);

/* Appends the text of a folder with these entries (NimbDirEntry, borrowed)
 * to `out`; false (`out` then undefined) when an entry cannot be written in
 * full: an id, a name or a regular file's modifier that is absent or not
 * UTF-8. */
bool dir_text_write(GList *entries, int version, std::string *out);

/* dir_text_write into an empty `text`, and the folder's id (the SHA-1 of the
 * text, 40 hexadecimal digits and a NUL) into `dir_id`; false, after a
 * warning, when an entry cannot be written. */
bool dir_text_with_id(GList *entries, int version, std::string *text, char *dir_id);

#endif
