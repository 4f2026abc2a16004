#include "nimb-event.h"

#include "commit-desc-text.h"
#include "json-utils.h"
#include "server-api/json-fields.h"

namespace
{

// A decimal int from a JSON string; 0 for anything else.
int decimalDays(const Json &json)
{
    bool ok = false;
    // "30" gives 30, while "", "abc" and a number too large for int give 0.
    const int days = json.getString("days").toInt(&ok, 10);
    return ok ? days : 0;
}

} // namespace

NimbEvent NimbEvent::fromJSONV2(const json_t *object, json_error_t *)
{
    const Json json(object);
    NimbEvent event;
    event.author = json.getString("author_email");
    // Must be decided before the placeholder is filled in, or the author would never be empty. The
    // nick falls back separately, so an event with an e-mail but no name is not anonymous yet
    // shows that nick.
    event.anonymous = event.author.isEmpty();
    if (event.anonymous)
        event.author = QStringLiteral("anonymous");
    event.nick = json.getString("author_name");
    if (event.nick.isEmpty())
        event.nick = QStringLiteral("anonymous");
    event.repo_id = json.getString("repo_id");
    event.repo_name = json.getString("repo_name");
    event.commit_id = json.getString("commit_id");
    event.etype = json.getString("op_type");
    event.is_v2 = true;
    event.time = isoTimeToSeconds(json.getString("time"));

    translateCommitDescV2(json.getString("path"), json.getString("name"), event.repo_name,
                          json.getString("obj_type"), event.etype, json.getString("old_repo_name"),
                          json.getString("old_path"), json.getString("old_name"), decimalDays(json),
                          &event.desc, &event.op_desc);
    return event;
}

std::vector<NimbEvent> NimbEvent::listFromJSON(const json_t *array, json_error_t *error)
{
    return modelsFromArray<NimbEvent>(array,
                                      [error](const json_t *e) { return fromJSONV2(e, error); });
}
