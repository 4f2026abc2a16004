/*
 * Looks up members of a borrowed jansson object and checks their type before reading them. Each
 * getter goes through member, whose null result for a null root or a missing key fails the jansson
 * type tests.
 */
#include "json-utils.h"

json_t *Json::member(const char *key) const
{
    return root_ ? json_object_get(root_, key) : nullptr;
}

QString Json::getString(const char *key) const
{
    json_t *v = member(key);
    if (!json_is_string(v))
        return QString();
    return QString::fromUtf8(json_string_value(v), int(json_string_length(v)));
}

qint64 Json::getLong(const char *key) const
{
    json_t *v = member(key);
    return json_is_integer(v) ? qint64(json_integer_value(v)) : 0;
}

bool Json::getBool(const char *key) const
{
    json_t *v = member(key);
    if (json_is_boolean(v))
        return json_is_true(v);
    // Integers count as flags: 1 and -1 are true, 0 is false.
    return json_is_integer(v) && json_integer_value(v) != 0;
}

json_t *Json::getObject(const char *key) const
{
    json_t *v = member(key);
    return json_is_object(v) ? v : nullptr;
}
