/* Storage and property plumbing shared by the RPC record types. */
#include "rpc-record.h"

#include <string.h>

// Installs the properties of a record class from its table and moves values between GValues, typed
// setters and the union slots of a record. The generated class_init calls the install step once
// per type, which also fills pspecs for later notifications. Generic property writes are sent on
// by kind to the same typed setters that the generated accessors call, so both routes copy,
// compare and notify alike. Those setters end in two helpers, one for strings and one for scalars,
// and the clear step frees the strings when a record is finalized.
void nimbrel_record_install(GObjectClass *klass, const NimbrelRecordProp *props, guint n,
                            GParamSpec **pspecs)
{
    // Without G_PARAM_CONSTRUCT no default is written at creation; a new record relies on
    // GObject's zero-filled memory, which matches the defaults below (NULL, 0, FALSE). Without
    // G_PARAM_EXPLICIT_NOTIFY, g_object_set() notifies even for an unchanged value, while the
    // typed setters called directly do not.
    const GParamFlags flags = static_cast<GParamFlags>(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    for (guint i = 0; i < n; i++) {
        const char *name = props[i].name;
        GParamSpec *spec = nullptr;
        switch (props[i].kind) {
        case NIMBREL_RECORD_STRING:
        // ID36 looks like an ordinary string property from outside; its length limit is applied in
        // the setter.
        case NIMBREL_RECORD_ID36:
            spec = g_param_spec_string(name, name, name, nullptr, flags);
            break;
        case NIMBREL_RECORD_INT:
            spec = g_param_spec_int(name, name, name, G_MININT32, G_MAXINT32, 0, flags);
            break;
        case NIMBREL_RECORD_INT64:
            spec = g_param_spec_int64(name, name, name, G_MININT64, G_MAXINT64, 0, flags);
            break;
        case NIMBREL_RECORD_BOOLEAN:
            spec = g_param_spec_boolean(name, name, name, FALSE, flags);
            break;
        }
        // GObject reserves property id 0, so pspecs[0] stays unused and the array needs n + 1
        // entries: the row at i = 0 becomes property 1.
        pspecs[i + 1] = spec;
        g_object_class_install_property(klass, i + 1, spec);
    }
}

void nimbrel_record_get_value(const NimbrelRecordValue *slot, NimbrelRecordKind kind, GValue *value)
{
    switch (kind) {
    case NIMBREL_RECORD_STRING:
    case NIMBREL_RECORD_ID36:
        // The GValue gets its own copy of the string, so it stays valid after the record changes
        // or is freed.
        g_value_set_string(value, slot->s);
        break;
    case NIMBREL_RECORD_INT:
        g_value_set_int(value, slot->i);
        break;
    case NIMBREL_RECORD_INT64:
        g_value_set_int64(value, slot->l);
        break;
    case NIMBREL_RECORD_BOOLEAN:
        g_value_set_boolean(value, slot->b);
        break;
    }
}

void nimbrel_record_set_value(GObject *object, NimbrelRecordValue *slot, NimbrelRecordKind kind,
                              const GValue *value, GParamSpec *pspec)
{
    switch (kind) {
    case NIMBREL_RECORD_STRING:
        // The string is still owned by the GValue here; the setter duplicates it before storing.
        nimbrel_record_set_STRING(object, slot, g_value_get_string(value), pspec);
        break;
    case NIMBREL_RECORD_ID36:
        nimbrel_record_set_ID36(object, slot, g_value_get_string(value), pspec);
        break;
    case NIMBREL_RECORD_INT:
        nimbrel_record_set_INT(object, slot, g_value_get_int(value), pspec);
        break;
    case NIMBREL_RECORD_INT64:
        nimbrel_record_set_INT64(object, slot, g_value_get_int64(value), pspec);
        break;
    case NIMBREL_RECORD_BOOLEAN:
        nimbrel_record_set_BOOLEAN(object, slot, g_value_get_boolean(value), pspec);
        break;
    }
}

// The kind must be tested first, because a scalar slot shares its bytes with the pointer and would
// be freed as an address. Cleared pointers become NULL, and no notification is sent.
void nimbrel_record_clear(NimbrelRecordValue *slots, const NimbrelRecordProp *props, guint n)
{
    for (guint i = 0; i < n; i++) {
        if (props[i].kind == NIMBREL_RECORD_STRING || props[i].kind == NIMBREL_RECORD_ID36)
            g_clear_pointer(&slots[i].s, g_free);
    }
}

namespace
{

/* Takes ownership of `copy`. */
void store_string(GObject *object, NimbrelRecordValue *slot, gchar *copy, GParamSpec *pspec)
{
    // The comparison sees the finished copy, so a 40-character id whose first 36 characters equal
    // the stored id is no change. NULL equals NULL but differs from "", so going from one to the
    // other notifies.
    if (g_strcmp0(slot->s, copy) == 0) {
        g_free(copy);
        return;
    }
    // The copy was made before the old string is freed, so a caller may pass back the pointer it
    // got from the getter. The slot is updated before the notification so that handlers read the
    // new value.
    g_free(slot->s);
    slot->s = copy;
    g_object_notify_by_pspec(object, pspec);
}

template <typename T> void store_scalar(GObject *object, T *field, T value, GParamSpec *pspec)
{
    if (*field != value) {
        *field = value;
        g_object_notify_by_pspec(object, pspec);
    }
}

} // namespace

void nimbrel_record_set_STRING(GObject *object, NimbrelRecordValue *slot, const gchar *value,
                               GParamSpec *pspec)
{
    // g_strdup(NULL) is NULL, so passing NULL unsets the property.
    store_string(object, slot, g_strdup(value), pspec);
}

void nimbrel_record_set_ID36(GObject *object, NimbrelRecordValue *slot, const gchar *value,
                             GParamSpec *pspec)
{
    /* A library id has 36 characters; a longer text keeps its first 36, and
     * nothing past the end of a shorter one is read. */
    store_string(object, slot, value ? g_strndup(value, 36) : nullptr, pspec);
}

void nimbrel_record_set_INT(GObject *object, NimbrelRecordValue *slot, gint value,
                            GParamSpec *pspec)
{
    store_scalar(object, &slot->i, value, pspec);
}

void nimbrel_record_set_INT64(GObject *object, NimbrelRecordValue *slot, gint64 value,
                              GParamSpec *pspec)
{
    store_scalar(object, &slot->l, value, pspec);
}

void nimbrel_record_set_BOOLEAN(GObject *object, NimbrelRecordValue *slot, gboolean value,
                                GParamSpec *pspec)
{
    // Any nonzero value is folded to TRUE first; otherwise setting 2 over a stored 1 would count
    // as a change and the getter would return 2.
    store_scalar(object, &slot->b, value ? TRUE : FALSE, pspec);
}
