// Conversion between parsed JSON objects (jansson) and QVariant maps, for
// REST replies and the extra information handed to the daemon. Free
// functions without state; safe on any thread.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include <jansson.h>

// The members of the object `json` (borrowed; the caller keeps it): objects
// become QVariantMap, arrays QVariantList without their null elements,
// strings QString, integers long long, reals double, booleans bool; null
// members are left out. Anything but an object gives an empty map. `error`
// is not read.
QMap<QString, QVariant> mapFromJSON(json_t *json, json_error_t *error);

// One-line JSON text of the members of `map` whose values are int or a
// non-null QString, in key order; values of any other type are dropped.
// {"a": 1, "b": "x"}
QString mapToJson(QMap<QString, QVariant> map);
