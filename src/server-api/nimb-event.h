// One entry of the activity feed: plain value type, copied freely. Built on
// the GUI thread (its texts are translated with the translators installed
// there).
#pragma once

#include <QString>

#include <jansson.h>

#include <vector>

class NimbEvent
{
public:
    // One element of the feed's "events" array (borrowed), read by the
    // models' rules (texts only from JSON strings); the entry and operation
    // texts come from translateCommitDescV2. `error` is not used.
    static NimbEvent fromJSONV2(const json_t *object, json_error_t *error);
    // fromJSONV2 for each element, in order; empty when `array` is no array.
    static std::vector<NimbEvent> listFromJSON(const json_t *array, json_error_t *error);

    // The activities list opens an event's commit only when it names one.
    bool isDetailsDisplayable() const { return !commit_id.isEmpty(); }

    // E-mail of the acting user, or "anonymous".
    QString author;
    // Display name of the acting user, or "anonymous".
    QString nick;
    QString repo_id;
    QString repo_name;
    // Operation type as the server names it ("create", "rename", ...).
    QString etype;
    QString commit_id;
    // The entry text.
    QString desc;
    // The operation text ("Created file"); empty for an unknown pair of
    // object and operation types.
    QString op_desc;
    // Seconds since the epoch.
    qint64 time = 0;
    bool is_v2 = false;
    // The feed gave no author e-mail.
    bool anonymous = false;
};
