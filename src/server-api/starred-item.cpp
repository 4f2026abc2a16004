/*
 * Turns either JSON shape of a starred entry into one value type. listFromJSON runs the parser
 * chosen by second_form over the array, and is_v2, set by the second parser alone, later tells
 * name() where the display name is.
 */
#include "starred-item.h"

#include "json-utils.h"
#include "server-api/json-fields.h"

StarredItem StarredItem::fromJSON(const json_t *object, json_error_t *)
{
    const Json json(object);
    StarredItem item;
    item.repo_id = json.getString("repo_id");
    if (item.repo_id.isEmpty())
        item.repo_id = json.getString("repo");
    item.repo_name = json.getString("repo_name");
    item.path = json.getString("path");
    item.mtime = json.getLong("mtime");
    item.size = json.getLong("size");
    return item;
}

StarredItem StarredItem::fromJSONV2(const json_t *object, json_error_t *)
{
    const Json json(object);
    StarredItem item;
    item.repo_id = json.getString("repo_id");
    item.repo_name = json.getString("repo_name");
    item.path = json.getString("path");
    item.obj_name = json.getString("obj_name");
    // Needs item.path, so it follows the path's read: "/" gives REPO and "/docs" gives DIR.
    if (jsonIsTrue(object, "is_dir"))
        item.kind = item.path == QLatin1String("/") ? REPO : DIR;
    item.mtime = isoTimeToSeconds(json.getString("mtime"));
    item.is_v2 = true;
    return item;
}

std::vector<StarredItem> StarredItem::listFromJSON(const json_t *array, json_error_t *error,
                                                   bool second_form)
{
    return modelsFromArray<StarredItem>(array, [error, second_form](const json_t *e) {
        return second_form ? fromJSONV2(e, error) : fromJSON(e, error);
    });
}

QString StarredItem::name() const
{
    if (is_v2)
        return obj_name;
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole path; "/a/b.txt" gives
    // mid(3), "b.txt".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}
