/* Conversions between bramix values and JSON, shared by the server and the
 * calling side. Results belong to the caller; any thread may call. */
#ifndef BRAMIX_VALUE_H
#define BRAMIX_VALUE_H

#include <glib-object.h>
#include <jansson.h>

/* A JSON string of `s` (invalid UTF-8 replaced by U+FFFD), or JSON null for
 * NULL. New reference. */
json_t *bramix_json_from_string(const char *s);

/* A JSON object of the readable string, int, int64 and boolean properties of
 * `object` by name, or JSON null for NULL. New reference. */
json_t *bramix_json_from_object(GObject *object);

/* A new instance of `type` with every member of `json` that names a
 * writable, non-construct-only property of a matching kind set; NULL when
 * `json` is not an object. */
GObject *bramix_object_from_json(json_t *json, GType type);

#endif
