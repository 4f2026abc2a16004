/* JSON members: typed reads and writes of one member of a JSON object.
 * Any thread; strings read are borrowed from the object. */
#ifndef NIMB_JSON_MEMBERS_H
#define NIMB_JSON_MEMBERS_H

#include <glib.h>
#include <jansson.h>

#ifdef __cplusplus
extern "C" {
#endif

const char *json_object_get_string_member(json_t *object, const char *key);
gboolean json_object_has_member(json_t *object, const char *key);
gint64 json_object_get_int_member(json_t *object, const char *key);
int json_object_set_string_member(json_t *object, const char *key, const char *value);
int json_object_set_int_member(json_t *object, const char *key, gint64 value);

#ifdef __cplusplus
}
#endif

#endif
