/*
 * Gathers the changes of one commit into per-kind lists of paths, from either of two sources. Both
 * builders start from an empty value and append, so order is kept within a kind but not between
 * kinds. Missing or oddly typed JSON shortens or blanks the result and is not reported as an
 * error.
 */
#include "commit-details.h"

#include "rpc/record-props.h"

#include <glib-object.h>

namespace
{

// The element's text; empty for an element that is no string.
QString elementText(const json_t *array, size_t i)
{
    const json_t *v = json_array_get(array, i);
    // json_array_get gives null past the end and json_is_string is false for null, so an index out
    // of range also ends as empty text.
    return json_is_string(v)
               ? QString::fromUtf8(json_string_value(v), qsizetype(json_string_length(v)))
               : QString();
}

void appendTexts(const json_t *object, const char *key, std::vector<QString> *out)
{
    // A missing key gives null, whose array size is 0, so nothing is appended.
    const json_t *array = json_object_get(object, key);
    for (size_t i = 0; i < json_array_size(array); ++i)
        out->push_back(elementText(array, i));
}

} // namespace

CommitDetails CommitDetails::fromJSON(const json_t *object, json_error_t *)
{
    CommitDetails details;
    appendTexts(object, "added_files", &details.added_files);
    appendTexts(object, "deleted_files", &details.deleted_files);
    appendTexts(object, "modified_files", &details.modified_files);
    appendTexts(object, "added_dirs", &details.added_dirs);
    appendTexts(object, "deleted_dirs", &details.deleted_dirs);
    // For three elements the loop runs at 0 and 2; the second round asks for index 3, past the
    // end, and gets an empty new path.
    const json_t *renamed = json_object_get(object, "renamed_files");
    // json_array_size is 0 for anything but an array.
    for (size_t i = 0; i < json_array_size(renamed); i += 2)
        details.renamed_files.emplace_back(elementText(renamed, i), elementText(renamed, i + 1));
    return details;
}

CommitDetails CommitDetails::fromObjList(const GList *entries)
{
    CommitDetails details;
    for (const GList *ptr = entries; ptr; ptr = ptr->next) {
        // The cast is unchecked: the list's data pointers must be GObjects.
        auto *entry = static_cast<GObject *>(ptr->data);
        const QString status = recordString(entry, "status");
        const QString name = recordString(entry, "name");
        if (status == "add") {
            details.added_files.push_back(name);
        } else if (status == "del") {
            details.deleted_files.push_back(name);
        } else if (status == "mov") {
            details.renamed_files.emplace_back(name, recordString(entry, "new_name"));
        } else if (status == "mod") {
            details.modified_files.push_back(name);
        } else if (status == "newdir") {
            details.added_dirs.push_back(name);
        } else if (status == "deldir") {
            details.deleted_dirs.push_back(name);
        }
    }
    return details;
}
