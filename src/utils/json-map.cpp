/*
 * Converts jansson objects to QVariant maps and flat maps back to JSON text. On the way in,
 * objectFromJson and fromJson call each other, down to the deepest nested value. The way out is
 * narrower: mapToJson writes only int and QString values, so nested maps, and integers read by
 * mapFromJSON as long long, are not written back.
 */
#include "json-map.h"

#include <QList>

#include <cstdlib>
#include <memory>

namespace
{

QVariant fromJson(json_t *value);

QMap<QString, QVariant> objectFromJson(json_t *object)
{
    QMap<QString, QVariant> map;
    const char *key;
    size_t keyLen;
    json_t *value;
    json_object_keylen_foreach(object, key, keyLen, value)
    {
        if (json_is_null(value))
            continue;
        // The explicit length keeps a key whole even if it contains a zero byte.
        map.insert(QString::fromUtf8(key, static_cast<qsizetype>(keyLen)), fromJson(value));
    }
    return map;
}

QVariant fromJson(json_t *value)
{
    switch (json_typeof(value)) {
    case JSON_OBJECT:
        return objectFromJson(value);
    case JSON_ARRAY: {
        QList<QVariant> list;
        size_t i;
        json_t *element;
        json_array_foreach(value, i, element)
        {
            // Dropping nulls shifts the later elements: [1, null, 2] becomes a list of two, with 2
            // at index 1.
            if (!json_is_null(element))
                list.append(fromJson(element));
        }
        return list;
    }
    case JSON_STRING:
        return QString::fromUtf8(json_string_value(value),
                                 static_cast<qsizetype>(json_string_length(value)));
    case JSON_INTEGER:
        return static_cast<long long>(json_integer_value(value));
    case JSON_REAL:
        return json_real_value(value);
    case JSON_TRUE:
        return true;
    case JSON_FALSE:
        return false;
    case JSON_NULL:
        // The object and array loops filter nulls out before they call fromJson.
        break;
    }
    return QVariant();
}

struct JsonUnref {
    void operator()(json_t *json) const { json_decref(json); }
};

} // namespace

QMap<QString, QVariant> mapFromJSON(json_t *json, json_error_t *error)
{
    if (!json_is_object(json))
        return {};
    return objectFromJson(json);
}

QString mapToJson(QMap<QString, QVariant> map)
{
    std::unique_ptr<json_t, JsonUnref> object(json_object());
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        json_t *value = nullptr;
        const QVariant &v = it.value();
        if (v.typeId() == QMetaType::Int) {
            value = json_integer(v.toInt());
        } else if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString();
            // A null QString leaves its key out, while an empty one is written as "".
            if (s.isNull())
                continue;
            const QByteArray bytes = s.toUtf8();
            value = json_stringn(bytes.constData(), static_cast<size_t>(bytes.size()));
        } else {
            continue;
        }
        const QByteArray key = it.key().toUtf8();
        // The object takes over the reference to value, so value needs no json_decref here.
        json_object_setn_new(object.get(), key.constData(), static_cast<size_t>(key.size()), value);
    }
    char *text = json_dumps(object.get(), 0);
    if (!text)
        return QString();
    const QString result = QString::fromUtf8(text);
    // json_dumps allocates the text with malloc by default, and the caller must free it.
    free(text);
    return result;
}
