#include "record-props.h"

#include <glib-object.h>

namespace
{

// The property's value transformed to `want` in *out (initialised here; the
// caller unsets it). False, with *out untouched, when the record has no
// readable property of that name or it does not convert.
bool readProperty(GObject *record, const char *name, GType want, GValue *out)
{
    if (!record || !name)
        return false;
    GParamSpec *spec = g_object_class_find_property(G_OBJECT_GET_CLASS(record), name);
    if (!spec || !(spec->flags & G_PARAM_READABLE))
        return false;
    // Texts are only read from string properties: a number must not turn
    // into its decimal text, nor a text into a number.
    const bool is_string = spec->value_type == G_TYPE_STRING;
    if (is_string != (want == G_TYPE_STRING) || !g_value_type_transformable(spec->value_type, want))
        return false;
    GValue raw = G_VALUE_INIT;
    g_value_init(&raw, spec->value_type);
    g_object_get_property(record, name, &raw);
    g_value_init(out, want);
    const bool ok = g_value_transform(&raw, out);
    g_value_unset(&raw);
    if (!ok)
        g_value_unset(out);
    return ok;
}

// The property as a `want` value read with `get`, or `fallback`.
template <typename T, typename Get>
T readAs(GObject *record, const char *name, GType want, Get get, T fallback)
{
    GValue v = G_VALUE_INIT;
    if (!readProperty(record, name, want, &v))
        return fallback;
    const T value = get(&v);
    g_value_unset(&v);
    return value;
}

} // namespace

QString recordString(GObject *record, const char *name)
{
    GValue v = G_VALUE_INIT;
    if (!readProperty(record, name, G_TYPE_STRING, &v))
        return QString();
    const char *s = g_value_get_string(&v);
    QString text = s ? QString::fromUtf8(s) : QString();
    g_value_unset(&v);
    return text;
}

int recordInt(GObject *record, const char *name, int fallback)
{
    return readAs<int>(record, name, G_TYPE_INT, g_value_get_int, fallback);
}

qint64 recordInt64(GObject *record, const char *name, qint64 fallback)
{
    return readAs<qint64>(record, name, G_TYPE_INT64, g_value_get_int64, fallback);
}

bool recordBool(GObject *record, const char *name, bool fallback)
{
    return readAs<gboolean>(record, name, G_TYPE_BOOLEAN, g_value_get_boolean, fallback);
}
