// Json: a read-only view of one parsed jansson object with getters that never
// fail (a missing or mistyped member reads as the empty value of its type).
// It takes no reference: the caller owns the parsed value and keeps it alive
// while the view is used. Copied freely; any thread.
#pragma once

#include <QString>

#include <jansson.h>

class Json
{
public:
    Json(const json_t *root) : root_(root) {}

    // The member's text from UTF-8; a null string when missing or no string.
    QString getString(const char *key) const;
    // The member's integer; 0 when missing or no integer (also for a real).
    qint64 getLong(const char *key) const;
    // true/false for JSON booleans, else the member's integer read as
    // non-zero (a string, a real or a missing member is false).
    bool getBool(const char *key) const;
    // The member when it is an object (borrowed from the root), else null.
    json_t *getObject(const char *key) const;

private:
    json_t *member(const char *key) const;

    const json_t *root_;
};
