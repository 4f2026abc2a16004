/* Records and strings as JSON values. */
#include "bramix-value.h"
#include "bramix.h"

#include <stdint.h>

GQuark bramix_error_quark(void)
{
    return g_quark_from_static_string("bramix");
}

json_t *bramix_json_from_string(const char *s)
{
    if (!s)
        return json_null();
    if (g_utf8_validate(s, -1, nullptr))
        return json_string(s);
    /* A name from a foreign file system may not be UTF-8; JSON cannot carry
     * it, and an answer with a replacement character beats no answer. */
    gchar *valid = g_utf8_make_valid(s, -1);
    json_t *j = json_string(valid);
    g_free(valid);
    return j;
}

json_t *bramix_json_from_object(GObject *object)
{
    if (!object)
        return json_null();
    json_t *j = json_object();
    guint n = 0;
    GParamSpec **specs = g_object_class_list_properties(G_OBJECT_GET_CLASS(object), &n);
    for (guint i = 0; i < n; i++) {
        GParamSpec *spec = specs[i];
        if (!(spec->flags & G_PARAM_READABLE))
            continue;
        GType vt = G_PARAM_SPEC_VALUE_TYPE(spec);
        if (vt != G_TYPE_STRING && vt != G_TYPE_INT && vt != G_TYPE_INT64 && vt != G_TYPE_BOOLEAN)
            continue; /* not a kind the wire carries */
        GValue v = G_VALUE_INIT;
        g_value_init(&v, vt);
        g_object_get_property(object, spec->name, &v);
        json_t *member;
        if (vt == G_TYPE_STRING)
            member = bramix_json_from_string(g_value_get_string(&v));
        else if (vt == G_TYPE_INT)
            member = json_integer(g_value_get_int(&v));
        else if (vt == G_TYPE_INT64)
            member = json_integer(g_value_get_int64(&v));
        else
            member = json_boolean(g_value_get_boolean(&v));
        json_object_set_new(j, spec->name, member);
        g_value_unset(&v);
    }
    g_free(specs);
    return j;
}

namespace
{

/* Fills `v` (initialised to the property's type) from `member`; false when
 * the JSON kind does not fit. */
bool value_from_json(json_t *member, GValue *v)
{
    GType vt = G_VALUE_TYPE(v);
    if (vt == G_TYPE_STRING) {
        if (json_is_null(member))
            g_value_set_string(v, nullptr);
        else if (json_is_string(member))
            g_value_set_string(v, json_string_value(member));
        else
            return false;
    } else if (vt == G_TYPE_INT) {
        if (!json_is_integer(member))
            return false;
        g_value_set_int(v, static_cast<int32_t>(static_cast<uint32_t>(json_integer_value(member))));
    } else if (vt == G_TYPE_INT64) {
        if (!json_is_integer(member))
            return false;
        g_value_set_int64(v, json_integer_value(member));
    } else if (vt == G_TYPE_BOOLEAN) {
        if (!json_is_boolean(member))
            return false;
        g_value_set_boolean(v, json_is_true(member));
    } else {
        return false;
    }
    return true;
}

} // namespace

GObject *bramix_object_from_json(json_t *json, GType type)
{
    if (!json_is_object(json))
        return nullptr;
    GObject *object = G_OBJECT(g_object_new(type, nullptr));
    GObjectClass *klass = G_OBJECT_GET_CLASS(object);
    const char *key;
    json_t *member;
    g_object_freeze_notify(object);
    json_object_foreach(json, key, member)
    {
        GParamSpec *spec = g_object_class_find_property(klass, key);
        /* Unknown members come from a newer peer: ignore them. */
        if (!spec || !(spec->flags & G_PARAM_WRITABLE) || (spec->flags & G_PARAM_CONSTRUCT_ONLY))
            continue;
        GValue v = G_VALUE_INIT;
        g_value_init(&v, G_PARAM_SPEC_VALUE_TYPE(spec));
        /* Validation clamps a value outside a narrower property range
         * instead of letting GObject refuse it with a warning. */
        if (value_from_json(member, &v)) {
            g_param_value_validate(spec, &v);
            g_object_set_property(object, spec->name, &v);
        }
        g_value_unset(&v);
    }
    g_object_thaw_notify(object);
    return object;
}
