// Reading rules the server data models share beyond those of Json: a flag
// that only the JSON value true sets, an ISO 8601 time as seconds, and a
// list of models from an array. Free functions without state; any thread.
//
// The models (server-repo, nimb-event, starred-item, commit-details, and plain
// headers for users, groups, shares and search hits) read texts only from JSON
// strings, numbers only from JSON integers, flags only from JSON true, and an
// ISO time that does not parse as 0.
#pragma once

#include <QDateTime>
#include <QString>

#include <jansson.h>

#include <vector>

// True only when the member `key` of `object` is the JSON value true (a
// number, a text or a missing member is false; so is any `object` that is
// no JSON object).
inline bool jsonIsTrue(const json_t *object, const char *key)
{
    return json_is_true(json_object_get(object, key));
}

// The ISO 8601 date and time `text` as seconds since the epoch (the
// milliseconds divided by 1000); 0 when it does not parse.
inline qint64 isoTimeToSeconds(const QString &text)
{
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    return time.isValid() ? time.toMSecsSinceEpoch() / 1000 : 0;
}

// `parse(element)` for each element of `array` (borrowed), in order; empty
// when `array` is no JSON array.
template <typename Model, typename Parse>
std::vector<Model> modelsFromArray(const json_t *array, Parse parse)
{
    std::vector<Model> models;
    if (!json_is_array(array))
        return models;
    models.reserve(json_array_size(array));
    for (size_t i = 0; i < json_array_size(array); ++i)
        models.push_back(parse(json_array_get(array, i)));
    return models;
}
