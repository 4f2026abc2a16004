/* Identifiers and hashing: hex coding of raw ids, SHA-1, UUIDs and the
 * validity of library and object ids. Pure functions; any thread. Newly
 * allocated results are freed with g_free(). */
#ifndef NIMB_IDS_H
#define NIMB_IDS_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

#define EMPTY_SHA1 "0000000000000000000000000000000000000000"

void rawdata_to_hex(const unsigned char *rawdata, char *hex_str, int n_bytes);
int hex_to_rawdata(const char *hex_str, unsigned char *rawdata, int n_bytes);
int calculate_sha1(unsigned char *sha1, const char *msg, int len);
guint dovel_sha1_hash(gconstpointer v);
gboolean dovel_sha1_equal(gconstpointer v1, gconstpointer v2);
char *gen_uuid(void);
void gen_uuid_inplace(char *buf);
gboolean is_uuid_valid(const char *uuid_str);
gboolean is_object_id_valid(const char *obj_id);

#ifdef __cplusplus
}
#endif

#endif
