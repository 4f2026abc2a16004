/* Machinery of the RPC record types (repo.h, task.h): each type is described
 * by one table of its properties, and the macros below turn a table into the
 * GObject type, its storage, its getters and its setters.
 * A record has one owner at a time; type registration is safe from any thread.
 *
 * A table is a macro TABLE(P, prefix, Type) that expands P once per property,
 * in installation order (property ids count from 1 in that order):
 *     P(prefix, Type, c_name, "dash-name", KIND)
 * KIND is STRING, ID36 (a string that keeps at most 36 characters), INT
 * (32-bit), INT64 or BOOLEAN. Getters are prefix_get_<c_name>, setters
 * prefix_set_<c_name>; a string getter returns the record's own copy. */
#ifndef NIMBREL_RPC_RECORD_H
#define NIMBREL_RPC_RECORD_H

#include <glib-object.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Storage of one property; strings are owned by the record. */
typedef union {
    /* NULL means unset. Other values come from g_strdup() or g_strndup() and are released with
       g_free(), so a string literal or borrowed pointer must not be put here directly. The union
       carries no tag: the kind in the property row with the same index tells which member is
       valid. */
    gchar *s;
    gint i;
    gint64 l;
    gboolean b;
} NimbrelRecordValue;

/* The macros paste these names together from the KIND column, so STRING in a table becomes
   NIMBREL_RECORD_STRING. A new kind needs an enumerator here, its CTYPE, FAIL and MEMBER macros, a
   nimbrel_record_set_ function with the same suffix, and a case in the install, get and set
   switches. If it owns memory, nimbrel_record_clear() must know it too. */
typedef enum {
    NIMBREL_RECORD_STRING,
    /* Uses the same slot member, param spec and cleanup as STRING; the difference lies in
       nimbrel_record_set_ID36(). */
    NIMBREL_RECORD_ID36,
    NIMBREL_RECORD_INT,
    NIMBREL_RECORD_INT64,
    NIMBREL_RECORD_BOOLEAN,
} NimbrelRecordKind;

/* One row of a type's static property array. Row id - 1 describes property id and the slot with
   that same index in the record. */
typedef struct {
    /* The name is registered with G_PARAM_STATIC_STRINGS, so GObject may keep this pointer instead
       of a copy and it must live as long as the type. The tables supply string literals, which do. */
    const char *name; /* dash form, static */
    NimbrelRecordKind kind;
} NimbrelRecordProp;

/* The C type of both the getter's result and the setter's argument. A string from a getter is
   borrowed: it is valid until the property is set to a different value or the record is finalized,
   so a caller that needs it longer must duplicate it. */
#define NIMBREL_RECORD_CTYPE_STRING const gchar *
#define NIMBREL_RECORD_CTYPE_ID36 const gchar *
#define NIMBREL_RECORD_CTYPE_INT gint
#define NIMBREL_RECORD_CTYPE_INT64 gint64
#define NIMBREL_RECORD_CTYPE_BOOLEAN gboolean

/* ------------------------------------------------------------ declaring */

#define NIMBREL_RECORD_COUNT(prefix, Type, name, wire, kind) +1

/* Turns one row into two prototypes. The row (size, "size", INT64) of NimbrelRepo becomes gint64
   nimbrel_repo_get_size(NimbrelRepo *self) and void nimbrel_repo_set_size(NimbrelRepo *self,
   gint64 value). As kind is used here just as an operand of ##, it is pasted before macro
   expansion, so a macro that happens to be called BOOLEAN or INT64 does not disturb it. */
#define NIMBREL_RECORD_DECLARE_ACCESSORS(prefix, Type, name, wire, kind)                           \
    NIMBREL_RECORD_CTYPE_##kind prefix##_get_##name(Type *self);                                   \
    void prefix##_set_##name(Type *self, NIMBREL_RECORD_CTYPE_##kind value);

/* The instance and class structs, the property count prefix_N_PROPERTIES,
 * the type function, the constructors and every accessor of a type. */
#define NIMBREL_RECORD_DECLARE(Type, prefix, TABLE)                                                \
    typedef struct _##Type Type;                                                                   \
    typedef struct _##Type##Class Type##Class;                                                     \
    enum { prefix##_N_PROPERTIES = 0 TABLE(NIMBREL_RECORD_COUNT, prefix, Type) };                  \
    struct _##Type {                                                                               \
        GObject parent_instance;                                                                   \
        NimbrelRecordValue props[prefix##_N_PROPERTIES];                                           \
    };                                                                                             \
    struct _##Type##Class {                                                                        \
        GObjectClass parent_class;                                                                 \
    };                                                                                             \
    GType prefix##_get_type(void) G_GNUC_CONST;                                                    \
    /* A new record with every property at its default; g_object_unref frees it. */                \
    Type *prefix##_new(void);                                                                      \
    Type *prefix##_construct(GType object_type);                                                   \
    TABLE(NIMBREL_RECORD_DECLARE_ACCESSORS, prefix, Type)

/* ------------------------------------------------- helpers of the macros */

void nimbrel_record_install(GObjectClass *klass, const NimbrelRecordProp *props, guint n,
                            GParamSpec **pspecs);
/* The slot and the kind must belong to the same property, since the kind alone decides which union
   member is read. The GValue must already be initialized with the matching type; GObject does this
   before it calls the generated get_property. */
void nimbrel_record_get_value(const NimbrelRecordValue *slot, NimbrelRecordKind kind,
                              GValue *value);
/* Here pspec must be the one installed for this property on the object's class, because it names
   the property in the notification. */
void nimbrel_record_set_value(GObject *object, NimbrelRecordValue *slot, NimbrelRecordKind kind,
                              const GValue *value, GParamSpec *pspec);
/* The generated finalize calls this before it chains up to the parent's finalize, while the
   record's fields may still be used. The slots and props must be parallel arrays of n entries. */
void nimbrel_record_clear(NimbrelRecordValue *slots, const NimbrelRecordProp *props, guint n);

/* Store a value; notify `pspec` when it differs from the stored one. */
void nimbrel_record_set_STRING(GObject *object, NimbrelRecordValue *slot, const gchar *value,
                               GParamSpec *pspec);
/* The limit counts bytes, as g_strndup() does, and NULL is stored as NULL. The text is not checked
   to be an id: a shorter one is kept as it is. */
void nimbrel_record_set_ID36(GObject *object, NimbrelRecordValue *slot, const gchar *value,
                             GParamSpec *pspec);
/* The notification needs the type's param specs, which class initialization fills in. The
   accessors work on an existing record, so that has already happened by the time they get here. */
void nimbrel_record_set_INT(GObject *object, NimbrelRecordValue *slot, gint value,
                            GParamSpec *pspec);
void nimbrel_record_set_INT64(GObject *object, NimbrelRecordValue *slot, gint64 value,
                              GParamSpec *pspec);
/* The stored value is exactly TRUE or FALSE, whatever nonzero value came in. */
void nimbrel_record_set_BOOLEAN(GObject *object, NimbrelRecordValue *slot, gboolean value,
                                GParamSpec *pspec);

/* ------------------------------------------------------------- defining */

#define NIMBREL_RECORD_FAIL_STRING NULL
/* The same value as an unset string, so the result alone does not tell a NULL record from an empty
   property; the logged message does. */
#define NIMBREL_RECORD_FAIL_ID36 NULL
/* A new record reads 0 here, so -1 differs from the default. It is still a value that the property
   can hold, so it proves nothing by itself. */
#define NIMBREL_RECORD_FAIL_INT (-1)
#define NIMBREL_RECORD_FAIL_INT64 (-1)
#define NIMBREL_RECORD_FAIL_BOOLEAN FALSE

/* The getters use these names to pick the union member. The typed setters and
   nimbrel_record_get_value() name the member in their own code, so a change here has to be made
   there as well, or a value would be written to one member and read from another. */
#define NIMBREL_RECORD_MEMBER_STRING s
#define NIMBREL_RECORD_MEMBER_ID36 s
#define NIMBREL_RECORD_MEMBER_INT i
#define NIMBREL_RECORD_MEMBER_INT64 l
#define NIMBREL_RECORD_MEMBER_BOOLEAN b

/* The enum begins with PROP_0 = 0, so the first row gets 1 and the last gets the value of
   prefix_N_PROPERTIES. For NimbrelSyncTask, state is 3: its accessors use props[2] for the storage
   and pspecs[3] for the notification. Mixing up the two bases would notify the neighbouring
   property. */
#define NIMBREL_RECORD_PROP_ENUM(prefix, Type, name, wire, kind) prefix##_PROP_##name,
/* Gives one initializer per row, such as {"error", NIMBREL_RECORD_INT}. It comes from the same
   table as the enum, so the order of the array matches the ids and the generic property functions
   can look up the kind at id - 1. */
#define NIMBREL_RECORD_PROP_DEF(prefix, Type, name, wire, kind) {wire, NIMBREL_RECORD_##kind},

/* A NULL record is a caller's bug: report it like g_return_val_if_fail does,
 * naming the function, and give the kind's failure value. */
#define NIMBREL_RECORD_DEFINE_ACCESSORS(prefix, Type, name, wire, kind)                            \
    NIMBREL_RECORD_CTYPE_##kind prefix##_get_##name(Type *self)                                    \
    {                                                                                              \
        if (G_UNLIKELY(self == NULL)) {                                                            \
            g_return_if_fail_warning(G_LOG_DOMAIN, __func__, "self != NULL");                      \
            return NIMBREL_RECORD_FAIL_##kind;                                                     \
        }                                                                                          \
        return self->props[prefix##_PROP_##name - 1].NIMBREL_RECORD_MEMBER_##kind;                 \
    }                                                                                              \
    void prefix##_set_##name(Type *self, NIMBREL_RECORD_CTYPE_##kind value)                        \
    {                                                                                              \
        if (G_UNLIKELY(self == NULL)) {                                                            \
            g_return_if_fail_warning(G_LOG_DOMAIN, __func__, "self != NULL");                      \
            return;                                                                                \
        }                                                                                          \
        nimbrel_record_set_##kind(G_OBJECT(self), &self->props[prefix##_PROP_##name - 1], value,   \
                                  prefix##_pspecs[prefix##_PROP_##name]);                          \
    }

/* Defines everything NIMBREL_RECORD_DECLARE declared. Expanded in the type's
 * own source unit, so GObject's invalid-property warning names that unit. */
#define NIMBREL_RECORD_DEFINE(Type, prefix, TABLE)                                                 \
    enum { prefix##_PROP_0, TABLE(NIMBREL_RECORD_PROP_ENUM, prefix, Type) };                       \
    static const NimbrelRecordProp prefix##_props[] = {                                            \
        TABLE(NIMBREL_RECORD_PROP_DEF, prefix, Type)};                                             \
    static GParamSpec *prefix##_pspecs[prefix##_N_PROPERTIES + 1];                                 \
    G_DEFINE_TYPE(Type, prefix, G_TYPE_OBJECT)                                                     \
    static void prefix##_get_property(GObject *object, guint id, GValue *value, GParamSpec *pspec) \
    {                                                                                              \
        if (id == 0 || id > prefix##_N_PROPERTIES) {                                               \
            G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);                                  \
            return;                                                                                \
        }                                                                                          \
        nimbrel_record_get_value(&((Type *) object)->props[id - 1], prefix##_props[id - 1].kind,   \
                                 value);                                                           \
    }                                                                                              \
    static void prefix##_set_property(GObject *object, guint id, const GValue *value,              \
                                      GParamSpec *pspec)                                           \
    {                                                                                              \
        if (id == 0 || id > prefix##_N_PROPERTIES) {                                               \
            G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);                                  \
            return;                                                                                \
        }                                                                                          \
        nimbrel_record_set_value(object, &((Type *) object)->props[id - 1],                        \
                                 prefix##_props[id - 1].kind, value, pspec);                       \
    }                                                                                              \
    static void prefix##_finalize(GObject *object)                                                 \
    {                                                                                              \
        nimbrel_record_clear(((Type *) object)->props, prefix##_props, prefix##_N_PROPERTIES);     \
        G_OBJECT_CLASS(prefix##_parent_class)->finalize(object);                                   \
    }                                                                                              \
    static void prefix##_class_init(Type##Class *klass)                                            \
    {                                                                                              \
        GObjectClass *object_class = G_OBJECT_CLASS(klass);                                        \
        object_class->get_property = prefix##_get_property;                                        \
        object_class->set_property = prefix##_set_property;                                        \
        object_class->finalize = prefix##_finalize;                                                \
        nimbrel_record_install(object_class, prefix##_props, prefix##_N_PROPERTIES,                \
                               prefix##_pspecs);                                                   \
    }                                                                                              \
    static void prefix##_init(Type *self) {}                                                       \
    Type *prefix##_construct(GType object_type)                                                    \
    {                                                                                              \
        return (Type *) g_object_new(object_type, NULL);                                           \
    }                                                                                              \
    Type *prefix##_new(void)                                                                       \
    {                                                                                              \
        return prefix##_construct(prefix##_get_type());                                            \
    }                                                                                              \
    TABLE(NIMBREL_RECORD_DEFINE_ACCESSORS, prefix, Type)

#ifdef __cplusplus
}
#endif

#endif
