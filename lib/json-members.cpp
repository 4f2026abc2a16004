/* JSON members. See json-members.h. */
#include "json-members.h"

// Reads and writes single typed members, folding a missing member and one of the wrong type into
// the same default, NULL or 0. A caller that must tell absence from such a default asks
// json_object_has_member, which is also TRUE for a JSON null.
const char *json_object_get_string_member(json_t *object, const char *key)
{
    json_t *v = json_object_get(object, key);
    return json_is_string(v) ? json_string_value(v) : NULL;
}

gboolean json_object_has_member(json_t *object, const char *key)
{
    return json_object_get(object, key) != NULL;
}

gint64 json_object_get_int_member(json_t *object, const char *key)
{
    json_t *v = json_object_get(object, key);
    return json_is_integer(v) ? (gint64) json_integer_value(v) : 0;
}

int json_object_set_string_member(json_t *object, const char *key, const char *value)
{
    // json_object_set_new takes over the new value. For a NULL or non-UTF-8 string json_string
    // returns NULL, and the call fails with -1.
    return json_object_set_new(object, key, json_string(value));
}

int json_object_set_int_member(json_t *object, const char *key, gint64 value)
{
    return json_object_set_new(object, key, json_integer(value));
}
